// The product invoice layout of the workstation (`confignf`) as one value,
// read once per print, and the rules of the two product invoice print forms
// that need no page: units and paper, the page list of the
// products-and-services invoice, its line values and the ISS box.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// The 255 layout columns in the order they are declared (the table also has
// its `recno`).
const QStringList& ColunasLayoutNotaFiscal();

// One layout row. Columns are found without regard to case; a column that is
// missing or NULL reads as 0 (numbers) or empty (texts).
struct TLayoutNotaFiscal {
  QHash<QString, QString> Valores;  // lower-case column name -> stored text
  bool Vazio = true;                // no row in the table

  QString Texto(const QString& coluna) const;
  int Inteiro(const QString& coluna) const;
  double Numero(const QString& coluna) const;
  bool Ligado(const QString& coluna) const { return Texto(coluna).trimmed() == QLatin1String("T"); }

  double PapelAlt() const { return Numero(QStringLiteral("PapelAlt")); }
  int PapelLargura() const { return Inteiro(QStringLiteral("PapelLargura")); }
  // Instalment slots printed, 0 to 6 (a text that is no number: 0).
  int QtdeFaturas() const;
};

// Layout units (1/96 inch) and millimetres.
constexpr double kUnidadesPorMm = 3.77955;
double UnidadesDeMm(double mm);
double MmDeUnidades(double unidades);
// The stored paper: the height unrounded, the width to a whole unit.
double AlturaPapelDeMm(double mm);
int LarguraPapelDeMm(double mm);

enum class TipoPapelNota { A4, Carta, Oficio, Personalizado };
// The paper kind is told by the stored height alone.
TipoPapelNota TipoPapelDoLayout(double papelAlt);

// --- products-and-services invoice --------------------------------------
constexpr int kLinhasProdutoPagina = 20;
constexpr int kLinhasServicoPagina = 4;
// Product lines of a page: the company setting, never above the 20 slots.
int LinhasProdutoPorPagina(int notaFiscalQtdeItens);
// Pages: the longer of the product and service lists.
int PaginasNotaProdutosServicos(int produtos, int servicos, int linhasPorPagina);
// "1234(2/3)"
QString RotuloPaginaNota(const QString& numeroNota, int pagina, int paginas);

// An item line as the work tables hold it.
struct TItemNota {
  QString Codigo, Descricao, SitTrib, Unidade, Classificacao;
  double Qtde = 0, PrecoVenda = 0, Acrescimo = 0, Desconto = 0, Total = 0, Icms = 0, Ipi = 0, VlIpi = 0;
  // Where the movement fill puts the item's substitution rate.
  double PrecoUnitario = 0;
};
// The texts of a printed product line.
struct TLinhaNota {
  QString Codigo, Descricao, SitTrib, Unidade, Qtde, PrecoUnitario, Total, Classificacao, Icms, Ipi, IpiValor;
};
// Amounts of the invoices: thousands points, decimal comma, `decimais`
// decimals, at most 10 significant digits.
QString ValorNota(double valor, int decimais);
// The unit price with the surcharge percentage.
double PrecoComAcrescimo(const TItemNota& item);
// A line of the products-and-services invoice: the total is the printed unit
// price less the discount, times the quantity; zero rates and IPI stay blank.
TLinhaNota LinhaProdutoServico(const TItemNota& item, int decimais);
// The ISS of the services amount at a rate (percent).
double ImpostoIss(double aliquota, double base);
