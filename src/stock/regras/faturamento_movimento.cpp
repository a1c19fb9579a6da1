#include "stock/regras/faturamento_movimento.h"

#include <QStringList>

#include "shared/rotinas_numero.h"

namespace RegrasFaturamento {

namespace {
bool umDosFaturamento(const QString& legenda, std::initializer_list<const char*> tipos) {
  for (const char* t : tipos)
    if (legenda == QString::fromUtf8(t)) return true;
  return false;
}
}  // namespace

bool PagamentoAReceber(const QString& legenda) {
  // The customer kinds of the counter ("Orçamento", "Pré-Pedido", "Nova
  // Versão") are owed by a customer too.
  return umDosFaturamento(legenda, {"Venda", "Ordem de Serviço", "Adesão", "Venda Consignada", "Locação",
                                    "Pedido Cliente", "Desenvolvimento", "Saída Interna", "Devolução para Fornecedor",
                                    "Transferência Saída", "Orçamento", "Pré-Pedido", "Nova Versão"});
}

bool VendaParaLucro(const QString& legenda) {
  return umDosFaturamento(legenda, {"Venda", "Ordem de Serviço", "Adesão", "Venda Consignada", "Orçamento",
                                    "Pedido Cliente", "Desenvolvimento", "Locação"});
}

bool OfereceFormaPagamento(const QString& legenda) {
  return umDosFaturamento(legenda, {"Venda", "Venda Consignada", "Locação", "Saída Interna", "Transferência Saída",
                                    "Entrada Interna", "Transferência Entrada", "Frete / Remessa", "Transportes",
                                    "Compra", "Ordem de Serviço", "Adesão", "Pedido Cliente", "Desenvolvimento"});
}

QString TabelaPagamento(const QString& legenda) {
  return umDosFaturamento(legenda, {"Ordem de Serviço", "Adesão", "Orçamento"}) ? QStringLiteral("os")
                                                                                 : QStringLiteral("venda");
}

QString LegendaDistribuir(bool receber) {
  return receber ? QStringLiteral("F8 - distribua os valores acima para contas a receber / recebidas")
                 : QStringLiteral("F8 - distribua os valores acima para contas a pagar / pagas");
}

bool PagamentoLivre(const QString& documentoPrimeiraLinha) {
  return documentoPrimeiraLinha.contains(QLatin1String("-FR"));
}

TPrecosFormula PrecosPorFormula(const TFormulas& f, const RegrasFormulaPreco::TValoresPreco& v, double precoAntigo,
                                int decimais) {
  namespace FP = RegrasFormulaPreco;
  // The commission goes in with two decimals whatever the setting: put it
  // in before the other letters (digits are never replaced again).
  const QString comissao = RotinasNumero::TextoAgrupado(v.ComissaoProduto, 2, 10).remove(QLatin1Char('.'));
  const auto substituir = [&](const QString& formula) {
    QString t = formula;
    t.replace(QLatin1Char('S'), comissao);
    return FP::SubstituirLetras(t, v, decimais);
  };
  TPrecosFormula r;
  const auto positivo = [](double x) { return x > 0 ? std::optional<double>(x) : std::nullopt; };
  if (!f.Venda.isEmpty()) {
    const FP::TPartesFormula partes = FP::PartesVendaRevenda(substituir(f.Venda));
    const double venda = FP::AvaliarFormula(QString(partes.Venda).remove(QLatin1Char(' ')), decimais);
    const double revenda =
        partes.Revenda ? FP::AvaliarFormula(QString(*partes.Revenda).remove(QLatin1Char(' ')), decimais) : 0;
    r.GuardarAntigo = !(precoAntigo != 0 && v.PrecoVenda == venda);
    r.Venda = positivo(venda);
    r.Revenda = positivo(revenda);
  }
  if (!f.Promocao.isEmpty())
    r.Promocao = positivo(FP::AvaliarFormula(FP::ParteMarcada(substituir(f.Promocao), QStringLiteral("X=")), decimais));
  if (!f.PromocaoRevenda.isEmpty())
    r.PromocaoRevenda =
        positivo(FP::AvaliarFormula(FP::ParteMarcada(substituir(f.PromocaoRevenda), QStringLiteral("Z=")), decimais));
  return r;
}

QString ComplementoBoleto(const TSacado& s) {
  const QString crlf = QStringLiteral("\r\n");
  QString linha;
  if (!s.Cgc.trimmed().isEmpty()) {
    const QString cgc = s.Cgc.left(2) + QLatin1Char('.') + s.Cgc.mid(2, 3) + QLatin1Char('.') + s.Cgc.mid(5, 3) +
                        s.Cgc.mid(8, 8);
    if (s.Nome != s.Fantasia)
      linha = s.Nome + QStringLiteral(" (") + s.Fantasia.left(10) + QStringLiteral(")   CNPJ:") + cgc;
    else
      linha = s.Nome + QStringLiteral("  CNPJ:") + cgc;
  } else {
    linha = s.Nome + QStringLiteral("   CPF:") + s.Cpf;
  }
  linha += crlf;
  if (!s.EnderecoCob.trimmed().isEmpty())
    return linha + s.EnderecoCob + QLatin1Char(' ') + s.BairroCob + crlf + s.CidadeCob + QStringLiteral(" - ") +
           s.UfCob + QStringLiteral(" - Cep:") + s.CepCob;
  return linha + s.Logradouro + QLatin1Char(' ') + s.Endereco + QLatin1Char(' ') + s.Numero + QLatin1Char(' ') +
         s.Bairro + crlf + s.Cidade + QStringLiteral(" - ") + s.Uf + QStringLiteral(" - Cep:") + s.Cep;
}

TNumeroMantido NumeroMantido(const QString& legenda) {
  static const struct {
    const char *Legenda, *Prefixo, *Tabela;
  } kPrefixos[] = {
      {"Venda", "VN", "Venda"},
      {"Pedido Cliente", "PD", "Venda"},
      {"Desenvolvimento", "PD", "Venda"},
      {"Pré-Pedido", "PP", "Venda"},
      {"Nova Versão", "PP", "Venda"},
      {"Transportes", "TR", "Venda"},
      {"Devolução para Fornecedor", "DF", "Venda"},
      {"Devolução do Cliente", "DV", "Venda"},
      {"Saída Interna", "SI", "Venda"},
      {"Transferência Saída", "SI", "Venda"},
      {"Ordem de Serviço", "OS", "os"},
      {"Adesão", "OS", "os"},
  };
  for (const auto& p : kPrefixos)
    if (legenda == QString::fromUtf8(p.Legenda))
      return {QString::fromLatin1(p.Prefixo), QString::fromLatin1(p.Tabela)};
  return {};
}

QString DocumentoRenumerado(const QString& antigo, const QString& novoNumero) {
  const qsizetype f = antigo.indexOf(QLatin1String("-F"));
  return novoNumero + antigo.mid(f >= 0 ? f : 0, 4);
}

QList<TLinhaRateio> RatearDesconto(const QList<TLinhaRateio>& linhas, double d, double b, double f) {
  QList<TLinhaRateio> novas;
  if (b <= 0) return novas;
  double soma = 0;
  const double limite = RotinasNumero::Arredonda2(f);
  for (TLinhaRateio l : linhas) {
    const double u = l.VlDesconto + d / b * l.PrecoVenda;
    const double candidato =
        RotinasNumero::Arredonda2(l.Qtde * (l.PrecoVenda - u + l.Acrescimo / 100 * l.PrecoVenda));
    // Compared in centavos: a float sum a hair above the total is the total.
    const bool passa = RotinasNumero::Arredonda2(soma + candidato) > limite;
    if (passa) {
      l.Total = RotinasNumero::Arredonda2(limite - soma);
      l.VlDesconto = l.Qtde != 0 ? l.PrecoVenda - l.Total / l.Qtde : l.VlDesconto;
    } else {
      l.VlDesconto = u;
      l.Total =
          RotinasNumero::Arredonda2((l.PrecoVenda - l.VlDesconto + l.Acrescimo / 100 * l.PrecoVenda) * l.Qtde);
    }
    l.Desconto = l.PrecoVenda != 0 ? l.VlDesconto * 100 / l.PrecoVenda : 0;
    novas << l;
    soma += l.Total;
    if (passa) break;
  }
  return novas;
}

}  // namespace RegrasFaturamento
