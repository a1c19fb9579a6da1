#include "printing/regras/nota_a5.h"

#include <utility>

#include "shared/rotinas_numero.h"

namespace NotaA5 {

std::optional<QString> TituloDoTipo(const QString& tipo, const Titulos& t) {
  const std::vector<std::pair<const char*, QString>> tabela = {
      {"Venda", t.Venda},
      {"Cancelada", QStringLiteral("Venda Cancelada")},
      {"Venda Consignada", QStringLiteral("Venda Consignada")},
      {"Locação", QString::fromUtf8("Locação")},
      {"Ordem de Serviço", t.OrdemServico},
      {"Adesão", t.OrdemServico},
      {"Compra", t.Compra},
      {"Frete / Remessa", QStringLiteral("Nota de Frete")},
      {"Transportes", QStringLiteral("Nota Transporte")},
      {"Orçamento", t.Orcamento},
      {"Pré-Pedido", QString::fromUtf8("Pré-Pedido")},
      {"Nova Versão", QString::fromUtf8("Nova Versão")},
      {"Entrada Interna", t.EntInterna},
      {"Transferência Entrada", QString::fromUtf8("Transferência Entrada")},
      {"Transferência Saída", QString::fromUtf8("Transferência Saída")},
      {"Saída Interna", t.SaiInterna},
      {"Pedido para Fornecedor", QStringLiteral("Pedido Fornecedor")},
      {"Pedido Cliente", t.Pedido},
      {"Desenvolvimento", t.Pedido},
      {"Devolução do Cliente", t.DevCliente},
      {"Devolução Venda Consignada", QString::fromUtf8("Consignação Devolvida")},
      {"Devolução para Fornecedor", t.DevFornecedor},
      {"Perdas", QStringLiteral("Perda")},
  };
  for (const auto& [nome, titulo] : tabela)
    if (tipo == QString::fromUtf8(nome)) return titulo;
  return std::nullopt;
}

bool TipoFornecedor(const QString& tipo) {
  static const char* const clientes[] = {
      "Venda",          "Cancelada",           "Venda Consignada", "Locação",         "Devolução do Cliente",
      "Devolução Venda Consignada", "Orçamento", "Pré-Pedido",     "Nova Versão",     "Saída Interna",
      "Transferência Saída", "Perdas",        "Ordem de Serviço", "Adesão",          "Pedido Cliente",
      "Desenvolvimento"};
  for (const char* c : clientes)
    if (tipo == QString::fromUtf8(c)) return false;
  return true;
}

bool TituloListado(const QString& tipoDocumento, const QString& tipoTitulo) {
  const auto em = [](const QString& codigo, std::initializer_list<const char*> codigos) {
    for (const char* c : codigos)
      if (codigo == QLatin1String(c)) return true;
    return false;
  };
  return (em(tipoDocumento, {"1", "5", "6"}) && em(tipoTitulo, {"2", "4"})) ||
         (em(tipoDocumento, {"2", "4"}) && em(tipoTitulo, {"1", "3"})) ||
         em(tipoDocumento, {"0", "3", "7", "8", "9", "D"});
}

QStringList LinhasPagamento(const std::vector<Titulo>& titulos, const Documento& d, const QString& moeda,
                            int decimais) {
  const auto valor = [decimais](double v) { return RotinasNumero::TextoAgrupado(v, decimais, 9); };
  QStringList l;
  for (const Titulo& t : titulos) {
    if (t.Empresa != d.Empresa) break;
    const bool daNota = !d.Nf.isEmpty() && t.Documento.contains(d.Nf + QStringLiteral("-F")) &&
                        !t.Documento.startsWith(QStringLiteral("VN"));
    if (!t.Documento.contains(d.Numero) && !daNota) break;
    if (!TituloListado(d.TipoCodigo, t.Tipo)) continue;
    if (t.ValorReal > 0) {
      const double pago = t.FormaPagamento.contains(QString::fromUtf8("CARTÃO")) ? t.ValorPrevisto : t.ValorReal;
      l << QStringLiteral("Pag Efetivado :") + t.Documento + QStringLiteral("  Venc:") + t.Vencimento +
               QStringLiteral("  ") + moeda + QLatin1Char(':') + valor(t.ValorPrevisto) + QStringLiteral("  Pago:") +
               t.Pagamento + QStringLiteral("  ") + moeda + QLatin1Char(':') + valor(pago) + QStringLiteral("  ") +
               t.FormaPagamento + QStringLiteral("  Num Doc.:") + t.NumeroDocumento;
    } else {
      l << QStringLiteral("Pag a Vencer  :") + t.Documento + QStringLiteral("  Venc:") + t.Vencimento +
               QStringLiteral("  ") + moeda + QLatin1Char(':') + valor(t.ValorPrevisto) + QStringLiteral("  ") +
               t.FormaPagamento + QStringLiteral("  Doc.:") + t.NumeroDocumento;
    }
  }
  return l;
}

Totais TotaisNota(double total, double descontoTotal, double acrescimoTotal) {
  Totais t;
  t.Soma = total + descontoTotal - acrescimoTotal;
  t.Liquido = total;
  if (descontoTotal > 0) {
    t.MostraDesconto = true;
    t.Desconto = descontoTotal;
  } else if (acrescimoTotal > 0) {
    t.MostraDesconto = t.Acrescimo = true;
    t.Desconto = acrescimoTotal;
  }
  return t;
}

std::optional<Alturas> AlturasRodape(int linhasObservacao, int titulosListados, bool observacaoVazia,
                                     int alturaMoldura) {
  if (observacaoVazia && titulosListados == 0) return std::nullopt;
  const int l = observacaoVazia ? 0 : linhasObservacao;
  const int n = titulosListados + 1;
  Alturas a;
  a.Memo = n > 6 ? 24 * l + 24 * n : 12 * l + 30 * n;
  a.Rodape = a.Memo + alturaMoldura + 15;
  return a;
}

}  // namespace NotaA5
