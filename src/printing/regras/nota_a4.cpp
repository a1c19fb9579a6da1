#include "printing/regras/nota_a4.h"

#include "printing/regras/nota_a5.h"
#include "shared/rotinas_numero.h"

namespace {

bool umDosNotaA4(const QString& texto, std::initializer_list<const char*> nomes) {
  for (const char* n : nomes)
    if (texto == QString::fromUtf8(n)) return true;
  return false;
}

}  // namespace

namespace NotaA4Regras {

Grupo GrupoDoModelo(const QString& modelo) {
  if (umDosNotaA4(modelo, {"Nota Simples A4", "Nota Simples Carta", "Nota Simples A4 sem Preço nos Itens",
                           "Nota Simples A4 com Localização", "Nota Simples A4 com Localização Preço Venda",
                           "Nota Simples A4 Preço de Custo", "Carta / A4 com Dolar",
                           "Nota Simples A4 Restante da Venda", "Recibo", "Nota Expedição", "Nota Custódia"}))
    return Grupo::Trabalho;
  if (umDosNotaA4(modelo, {"Nota Simples A4 sem Preços", "Nota Simples A4 sem Código de Fábrica",
                           "Nota Simples sem Preço Formulário Customizado", "Nota Simples Formulário Customizado"}))
    return Grupo::Direto;
  return Grupo::Nenhum;
}

bool ModeloExpedicao(const QString& modelo) { return umDosNotaA4(modelo, {"Nota Expedição", "Nota Custódia"}); }

bool TipoFornecedor(const QString& tipo) {
  return tipo != QString::fromUtf8("Expedição") && NotaA5::TipoFornecedor(tipo);
}

bool TipoComItem(const QString& tipo) { return umDosNotaA4(tipo, {"Orçamento", "Pré-Pedido", "Nova Versão"}); }

Resultado MontarLinhas(const std::vector<Item>& itens, const Entrada& e) {
  Resultado r;
  const Grupo grupo = GrupoDoModelo(e.Modelo);
  const bool expedicao = e.Modelo == QString::fromUtf8("Nota Expedição");
  const bool custodia = e.Modelo == QString::fromUtf8("Nota Custódia");
  const bool restante = e.Modelo == QStringLiteral("Nota Simples A4 Restante da Venda");
  const bool dolar = e.Modelo == QStringLiteral("Carta / A4 com Dolar");
  const bool custo = e.Modelo == QStringLiteral("Nota Simples A4 Preço de Custo");
  const bool despacho = e.TipoNome == QString::fromUtf8("Expedição");
  const double cambio = e.Cambio == 0 ? 1 : e.Cambio;
  for (const Item& i : itens) {
    if (i.Tipo == QLatin1String("R")) continue;
    if (i.Produto) {
      r.Peso += i.Peso * i.Qtde;
      r.Soma += i.Total;
      r.Ipi += i.VlIpi;
    }
    if (!expedicao && !custodia && !restante) r.QtdeItens += i.Qtde;
    if (grupo != Grupo::Trabalho) continue;
    if (expedicao && i.Entregue == 0) continue;
    if (custodia && !(i.Qtde > i.Entregue)) continue;
    if (!i.Produto) continue;
    Linha l;
    l.Numero = i.Numero;
    l.Codigo = i.Codigo;
    l.Descricao = i.Descricao;
    l.PrecoVenda = i.PrecoVenda;
    l.CodigoFornecedor = i.CodigoFornecedor;
    if (i.Tipo == QLatin1String("X") && !i.Detalhada.contains(QStringLiteral("[Troca]"))) {
      l.Detalhada = i.Detalhada + QStringLiteral(" [ Troca ]");
    } else if (e.Modelo == QString::fromUtf8("Nota Simples A4 com Localização")) {
      l.Detalhada = i.Detalhada;
      l.Lote = i.Localizacao.left(10);
    } else if (e.Modelo == QString::fromUtf8("Nota Simples A4 com Localização Preço Venda")) {
      l.Detalhada = i.Detalhada + QStringLiteral(" [ Local ") + i.Localizacao + QStringLiteral(" ] ") +
                    QStringLiteral(" [Venda R$ ") + RotinasNumero::TextoAgrupado(i.PrecoVendaProduto, 2, 15) +
                    QStringLiteral(" ]");
    } else if (e.ImprimeLote && !i.Lote.trimmed().isEmpty()) {
      l.Detalhada = i.Detalhada + QStringLiteral(" Lote ") + i.Lote;
    } else {
      l.Detalhada = i.Detalhada;
    }
    l.Unidade = i.Unidade;
    if (despacho && (expedicao || custodia)) {
      l.Qtde = expedicao ? i.Entregue : i.Qtde - i.Entregue;
      r.QtdeItens += l.Qtde;
    } else if (restante) {
      l.Qtde = i.Qtde - i.Devolvido;
      r.QtdeItens += l.Qtde;
    } else {
      l.Qtde = i.Qtde;
    }
    l.Ipi = i.Ipi;
    l.Desconto = i.Desconto;
    if (l.Lote.isEmpty()) l.Lote = i.Lote;
    l.Acrescimo = dolar ? i.PrecoVenda / cambio : i.Acrescimo;
    if (restante) {
      l.Total = l.Qtde * (i.PrecoVenda - i.VlDesconto);
      l.Lote = i.GrupoProduto;
    } else {
      l.Total = i.Total;
    }
    if (custo) {
      l.PrecoVenda = i.PrecoCustoAntigo;
      l.Desconto = i.PrecoCusto;
      l.Acrescimo = i.PrecoVendaAntigo;
      l.Total = i.PrecoVendaProduto;
    }
    r.Linhas.push_back(l);
  }
  return r;
}

QStringList LinhasPagamento(const std::vector<Titulo>& titulos, const QString& tipoDocumento, const QString& moeda,
                            int decimais) {
  const auto valor = [decimais](double v) { return RotinasNumero::TextoAgrupado(v, decimais, 15); };
  QStringList l;
  for (const Titulo& t : titulos) {
    if (!NotaA5::TituloListado(tipoDocumento, t.Tipo)) continue;
    const qsizetype f = t.Documento.indexOf(QStringLiteral("-F"));
    const QString doc = !t.Nf.isEmpty() ? t.Nf + (f >= 0 ? t.Documento.mid(f, 4) : QString()) : t.Documento;
    QString linha;
    if (t.ValorReal > 0)
      linha = QStringLiteral("Pag Efetivado :") + doc + QStringLiteral("  Venc:") + t.Vencimento + QStringLiteral("  ") +
              moeda + QLatin1Char(':') + valor(t.ValorPrevisto) + QStringLiteral("  Pago:") + t.Pagamento +
              QStringLiteral("  ") + moeda + QLatin1Char(':') + valor(t.ValorReal) + QStringLiteral("  ") +
              t.FormaPagamento + QStringLiteral("  Num Doc.:") + t.NumeroDocumento;
    else
      linha = QStringLiteral("Pag a Vencer  :") + doc + QStringLiteral("  Venc:") + t.Vencimento + QStringLiteral("  ") +
              moeda + QLatin1Char(':') + valor(t.ValorPrevisto) + QStringLiteral("  ") + t.FormaPagamento +
              QStringLiteral("  Doc.:") + t.NumeroDocumento;
    linha = linha.trimmed();
    if (!linha.isEmpty()) l << linha;
  }
  return l;
}

QStringList MemoRecibo(double total, const QString& extenso, int decimais, const QString& documentoFinanceiro) {
  const QString traco(92, QLatin1Char('-'));
  QStringList l{QStringLiteral(" Valor deste Recibo")};
  if (!documentoFinanceiro.isEmpty()) l << QStringLiteral(" Documento Financeiro:") + documentoFinanceiro;
  l << traco << RotinasNumero::TextoAgrupado(total, decimais, 15) + QStringLiteral(" -  ") + extenso << traco
    << QStringLiteral("Este Recibo foi feito em duas vias de igual teor.") << QString()
    << QString::fromUtf8("Servindo assim como comprovante de quitação.");
  return l;
}

}  // namespace NotaA4Regras
