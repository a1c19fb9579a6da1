/*
 * Reads the invoice layout row and computes what the product invoices print. The layout is held as
 * texts by lower-case column name, and Numero, Inteiro and QtdeFaturas convert them at each call,
 * falling back to 0 on unreadable text. Paper sizes go through one millimetre factor, and the line
 * and page functions depend on their arguments alone.
 */
#include "printing/regras/layout_nota_fiscal.h"

#include <algorithm>
#include <cmath>

#include "shared/rotinas_numero.h"

namespace {

// The lambdas append the Left, Top and Width columns of a prefix, in that order. The sequence of
// calls is the column order, so moving one changes the list ColunasLayoutNotaFiscal gives.
QStringList montarColunasLayoutNf() {
  QStringList c{QStringLiteral("FonteLetra"),   QStringLiteral("CabecalhoTam"), QStringLiteral("RodapeTam"),
                QStringLiteral("PapelAlt"),     QStringLiteral("PapelLargura"), QStringLiteral("FonteSize"),
                QStringLiteral("ServicoTam")};
  const auto ltw = [&c](const QString& p) { c << p + QStringLiteral("Left") << p + QStringLiteral("Top") << p + QStringLiteral("Width"); };
  const auto lt = [&c](const QString& p) { c << p + QStringLiteral("Left") << p + QStringLiteral("Top"); };
  const auto lw = [&c](const QString& p) { c << p + QStringLiteral("Left") << p + QStringLiteral("Width"); };
  ltw(QStringLiteral("Obs1Cab"));
  for (int n = 2; n <= 6; ++n) lt(QStringLiteral("Obs%1Cab").arg(n));
  for (const char* p : {"Ent", "Sai", "Num", "Nat", "CFO", "Cli", "CPF", "Emt", "DtSE", "HrSE", "End", "Bai", "CEP",
                        "Mun", "Fax", "UF", "Ins", "FT1", "VF1", "PF1"})
    ltw(QLatin1String(p));
  for (int n = 2; n <= 6; ++n)
    for (const char* p : {"FT", "VF", "PF"}) lt(QLatin1String(p) + QString::number(n));
  c << QStringLiteral("Atualizado") << QStringLiteral("QtdeFaturas");
  for (const char* p : {"CCD", "CDE", "CST", "CUN", "CQT", "CUT", "CF", "CVT", "CIC", "IPIP", "IPIV"})
    lw(QLatin1String(p));
  for (const char* p : {"Bic", "Icm", "BIS", "VIS", "VLP", "VLF", "VLS", "OUT", "IPI", "VLT", "TNM", "TEN", "TMN",
                        "TEM", "TPL", "TUA", "TUB", "TCG", "TIN", "TQT", "TES", "TMA", "TNU", "TPB", "TPS", "NNB", "Ob1"})
    ltw(QLatin1String(p));
  for (int n = 2; n <= 6; ++n) lt(QStringLiteral("Ob%1").arg(n));
  lt(QStringLiteral("RodEmi"));
  c << QStringLiteral("ImprimeServico") << QStringLiteral("ImprimeDocumentoNFiscal")
    << QStringLiteral("ImprimeObservacaoSuperior");
  ltw(QStringLiteral("CodSer1"));
  lw(QStringLiteral("DescSer1"));
  lw(QStringLiteral("ValSer1"));
  lw(QStringLiteral("TotSer1"));
  c << QStringLiteral("QtdSer1Left") << QStringLiteral("UndSer1Left") << QStringLiteral("CodSer2Top")
    << QStringLiteral("CodSer3Top") << QStringLiteral("CodSer4Top");
  ltw(QStringLiteral("BaseIss"));
  lt(QStringLiteral("AliqIss"));
  ltw(QStringLiteral("Iss"));
  ltw(QStringLiteral("TotalServico"));
  return c;
}

}  // namespace

const QStringList& ColunasLayoutNotaFiscal() {
  // Built at the first call and shared afterwards, so callers may keep the reference.
  static const QStringList colunas = montarColunasLayoutNf();
  return colunas;
}

// The keys of Valores must be stored in lower case, or the column reads as empty.
QString TLayoutNotaFiscal::Texto(const QString& coluna) const { return Valores.value(coluna.toLower()); }

double TLayoutNotaFiscal::Numero(const QString& coluna) const {
  // Fractions come from the database with a decimal comma.
  bool ok = false;
  // "3,5" reads as 3.5, but "1.234,5" becomes "1.234.5", which is no number and gives 0. Stored
  // values must carry no thousands points.
  const double v = Texto(coluna).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
  return ok ? v : 0;
}

int TLayoutNotaFiscal::Inteiro(const QString& coluna) const { return int(std::lround(Numero(coluna))); }

int TLayoutNotaFiscal::QtdeFaturas() const {
  bool ok = false;
  // Whole numbers alone count: "3,0" gives 0, while "9" is held to 6 and "-1" to 0.
  const int n = Texto(QStringLiteral("QtdeFaturas")).trimmed().toInt(&ok);
  return ok ? std::clamp(n, 0, 6) : 0;
}

double UnidadesDeMm(double mm) { return mm * kUnidadesPorMm; }
double MmDeUnidades(double unidades) { return unidades / kUnidadesPorMm; }
double AlturaPapelDeMm(double mm) { return UnidadesDeMm(mm); }
// 210 mm is 793.7055 units and becomes 794.
int LarguraPapelDeMm(double mm) { return int(std::lround(UnidadesDeMm(mm))); }

TipoPapelNota TipoPapelDoLayout(double papelAlt) {
  // The comparison is exact, so a height of 297 mm from AlturaPapelDeMm (about 1122.53) counts as
  // a custom paper, not as A4.
  if (papelAlt == 1122) return TipoPapelNota::A4;
  if (papelAlt == 1056) return TipoPapelNota::Carta;
  if (papelAlt == 1344) return TipoPapelNota::Oficio;
  return TipoPapelNota::Personalizado;
}

int LinhasProdutoPorPagina(int notaFiscalQtdeItens) {
  // A setting of zero or less still gives one line, which keeps the page division valid.
  return std::clamp(notaFiscalQtdeItens, 1, kLinhasProdutoPagina);
}

int PaginasNotaProdutosServicos(int produtos, int servicos, int linhasPorPagina) {
  // Guards the division below against a zero or negative line count.
  const int linhas = std::max(1, linhasPorPagina);
  // Rounds up: 45 products at 20 a page give 64 / 20 = 3 pages, and 9 services at 4 give 12 / 4 =
  // 3. Two empty lists give 0 pages.
  const int p = (std::max(0, produtos) + linhas - 1) / linhas;
  const int s = (std::max(0, servicos) + kLinhasServicoPagina - 1) / kLinhasServicoPagina;
  return std::max(p, s);
}

QString RotuloPaginaNota(const QString& numeroNota, int pagina, int paginas) {
  return QStringLiteral("%1(%2/%3)").arg(numeroNota).arg(pagina).arg(paginas);
}

QString ValorNota(double valor, int decimais) { return RotinasNumero::TextoAgrupado(valor, decimais, 10); }

double PrecoComAcrescimo(const TItemNota& item) { return item.PrecoVenda + item.PrecoVenda * item.Acrescimo / 100; }

TLinhaNota LinhaProdutoServico(const TItemNota& item, int decimais) {
  TLinhaNota l;
  l.Codigo = item.Codigo;
  l.Descricao = item.Descricao;
  l.SitTrib = item.SitTrib;
  l.Unidade = item.Unidade;
  l.Classificacao = item.Classificacao;
  l.Qtde = RotinasNumero::TextoGeral(item.Qtde);
  // A rate or amount that is not above zero leaves its text empty, so the cell prints blank.
  if (item.Icms > 0) l.Icms = RotinasNumero::TextoGeral(item.Icms);
  if (item.Ipi > 0) l.Ipi = RotinasNumero::TextoGeral(item.Ipi);
  if (item.VlIpi > 0) l.IpiValor = ValorNota(item.VlIpi, 2);
  // The price is built from PrecoVenda and the surcharge; the item's own PrecoUnitario holds
  // another value and must not be used here.
  l.PrecoUnitario = ValorNota(PrecoComAcrescimo(item), decimais);
  // The total follows the price the customer reads on the line.
  l.Total = ValorNota((RotinasNumero::TextoParaValor(l.PrecoUnitario) - item.Desconto) * item.Qtde, decimais);
  return l;
}

double ImpostoIss(double aliquota, double base) { return aliquota * base / 100; }
