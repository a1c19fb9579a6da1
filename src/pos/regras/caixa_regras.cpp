/*
 * Turns setting texts, typed fields and amounts into decisions and totals for the sale screens.
 * Nothing is kept between calls and each result depends on the arguments alone, so the functions
 * can be called in any order. Setting and tier texts are compared exactly, accents and case
 * included, and a text that matches nothing gets a neutral result instead of an error.
 */
#include "pos/regras/caixa_regras.h"

#include "shared/rotinas_numero.h"

GrupoTela GrupoDaTela(const QString& s) {
  if (s == QStringLiteral("Frente de Caixa") || s == QStringLiteral("Ótica") || s == QStringLiteral("Mirel"))
    return GrupoTela::Caixa;
  if (s == QStringLiteral("Balcão") || s == QStringLiteral("Mirel Balcão") || s == QStringLiteral("Ótica Balcão"))
    return GrupoTela::Balcao;
  if (s == QStringLiteral("Expedição")) return GrupoTela::Expedicao;
  return GrupoTela::Nenhum;
}

QString ClausulaOrdemItens(const QString& ordemProdutos) {
  // Outer blanks are forgiven but case and accents are not: "descrição" ends at "recno".
  const QString o = ordemProdutos.trimmed();
  if (o == QStringLiteral("CÓDIGO INTERNO")) return QStringLiteral("codigo");
  if (o == QStringLiteral("DESCRIÇÃO")) return QStringLiteral("descricao");
  if (o == QStringLiteral("CÓDIGO DE FÁBRICA")) return QStringLiteral("codigofornecedor");
  // "CRONOLÓGICA", empty, and a text of no known order: entry order, so the
  // statement that opens the item list is always complete.
  return QStringLiteral("recno");
}

EscolhaTipoPreco TipoPrecoDoCaixa(const QString& t) {
  EscolhaTipoPreco e;
  // "0", or a text without the digits 1 to 5, matches nothing here or below and keeps -1 with the
  // combo enabled.
  if (t.isEmpty() || t == QStringLiteral("1")) e.Indice = 0;
  // The later test wins: "25" shows the first tier.
  const struct {
    QChar Digito;
    int Indice;
  } passos[] = {{QLatin1Char('5'), 4}, {QLatin1Char('4'), 3}, {QLatin1Char('3'), 2}, {QLatin1Char('2'), 1}};
  for (const auto& p : passos)
    if (t.contains(p.Digito)) {
      e.Indice = p.Indice;
      e.Habilitado = false;
    }
  return e;
}

LayoutTelaCaixa LayoutPelaLargura(int larguraTela) {
  LayoutTelaCaixa l;
  if (larguraTela > 1024) {
    l.Ajustar = true;
    l.Produtos = l.ImTotal = 60;
    l.Grade = l.Total = 75;
  } else if (larguraTela == 1024) {
    l.Ajustar = true;
    l.Produtos = l.ImTotal = 20;
    l.Grade = 27;
    l.Total = 24;
    l.PercentualProdutos = 93;
    l.ReducaoGrade = 25;
    l.FonteGrade = 9;
  } else if (larguraTela == 800) {
    l.Ajustar = true;
    l.Produtos = l.ImTotal = l.Grade = l.Total = 20;
  }
  // Widths such as 900 or 1280 differ: 900 matches no branch and returns zeros that are not
  // positions, so test Ajustar before using them.
  return l;
}

bool ValorNegativo(const QString& texto) { return RotinasNumero::TextoParaValor(texto) < 0; }

bool DescontoRecusadoPeloPreco(bool restricaoPromocao, const QString& tipoPreco) {
  return restricaoPromocao && (tipoPreco == QStringLiteral("R") || tipoPreco == QStringLiteral("P"));
}

Percentual PercentualAcrescimo(double vlAcrescimo, double precoVenda) {
  // Guards the division. The 0 returned here is not a percentage, which is why Ok must be read
  // first; 2.50 on a price of 50 gives 5 with Ok true.
  if (precoVenda == 0) return {};
  return {vlAcrescimo * 100.0 / precoVenda, true};
}

double PrecoPelaUnidade(double precoCatalogo, double relacao) { return precoCatalogo * relacao; }

bool UnidadeEmConflito(const QString& digitada, const QString& base, const QString& doProduto) {
  // Either match is enough: "CX" with base "UN" passes for a product in "UN", while "CX" with base
  // "KG" conflicts.
  return digitada != doProduto && base != doProduto;
}

bool DataVaziaMascara(const QString& texto) {
  // An empty text counts as empty too, since the loop finds nothing to object to.
  for (const QChar c : texto)
    if (c != QLatin1Char(' ') && c != QLatin1Char('/')) return false;
  return true;
}

bool VencimentoAlemDoLimite(const QString& forma, int maxDias, const QDate& vencimento, const QDate& hoje) {
  if (forma == QStringLiteral("DINHEIRO") || maxDias <= 0 || !vencimento.isValid()) return false;
  // The last permitted day still passes: with a limit of 30, day 30 is accepted and day 31 is not.
  return hoje.daysTo(vencimento) > maxDias;
}

double TotalLinhaMovimento(double q, double p, double d, double a, bool truncar, bool paf) {
  auto T = [](double x) { return RotinasNumero::TruncarDecimais(2, x); };
  auto R = [](double x) { return RotinasNumero::Arredonda2(x); };
  // Truncation wins when both flags are set. For 3 x 1.119 = 3.357 without discount or surcharge,
  // this and the PAF branch give 3.35, the last one 3.36.
  if (truncar) return T(T(q * p) - q * d + q * a);
  if (paf) return T(T(q * p) - R(q * d) + R(q * a));
  return R(q * p - q * d + q * a);
}
