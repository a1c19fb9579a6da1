// The stock listings: the catalogue of listing texts, the product statement
// restricted to one company, and the column layouts of the column lists.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace ListagensEstoque {

// The captions that stand for configured names in the listing texts and
// column titles (price names already cleaned of "&" and blanks).
struct Rotulos {
  QString Moeda = QStringLiteral("R$");
  QString Venda, Promocao, Revenda, PromRevenda, Extra1, Extra2, Extra3;
  QString Compra() const { return Moeda + QStringLiteral(" Compra"); }
  QString Custo() const { return Moeda + QStringLiteral(" Custo"); }
  QString CustoMedio() const { return Moeda + QStringLiteral(" Custo Médio"); }
};

// The captions from the configured names: an empty price name falls back
// to the currency and the tier ("R$ Venda").
Rotulos MontarRotulos(const QString& moeda, const QString& venda, const QString& promocao, const QString& revenda,
                      const QString& promRevenda, const QString& extra1, const QString& extra2, const QString& extra3);

// The 43 texts of the listing list, in catalogue order ("Tipo 01 ..." to
// "Tipo 43 ...").
QStringList TextosListagens(const Rotulos& r);

// The type key of a list text: its first seven characters ("Tipo 02").
inline int TipoDoTexto(const QString& texto) { return texto.left(7).mid(5).toInt(); }

// The product statement for one company: the condition goes before the
// first "order" (" where empresa='C' " or " and empresa='C' " when the
// statement has a where), the company escaped and the order clause kept
// whole. Without a company the statement is returned unchanged; without an
// order clause the condition goes at the end.
QString SqlComEmpresa(const QString& sql, const QString& empresa);

// Puts computed columns into the select list of a product statement, named
// "Formula1", "Formula2", ... in the order given.
QString SqlComFormulas(const QString& sql, const QStringList& formulas);

// The third title of the grouped and analytic listings.
QString TituloOrdenado(const QString& filtro, const QString& campoOrdem);

// One printed column of a column list: caption, source field (or formula,
// placed in the statement as "FormulaN") and its alignment.
struct Coluna {
  QString Titulo;
  QString Campo;
  QString Formula;
  bool Numero = false;
  bool Centro = false;
};

// Where the rows of a column list come from.
enum class Fonte { Produtos, Moviment, VendaDet };

// One sum of the totals line, printed under column `Coluna` (from 1): of a
// field, or of an expression over the row (placed in the statement as
// "FormulaN" after the columns' own formulas, or the column's own computed
// column when the expression is the column's).
struct TotalColuna {
  int Coluna = 0;
  QString Campo;
  QString Formula;
};

struct LayoutColunas {
  QString Titulo;
  Fonte Origem = Fonte::Produtos;
  std::vector<Coluna> Colunas;
  QString TextoAbaixo;  // field printed in full below each row
  // The totals line: its caption, the column it starts at (0: the left
  // edge) and its sums; no sums, no totals line.
  QString RotuloTotais{};
  int ColunaRotulo = 0;
  std::vector<TotalColuna> Totais{};
};

// The computed columns a layout puts into the product statement, in the
// order of their "FormulaN" names.
QStringList FormulasDoLayout(const LayoutColunas& layout);

// The layout of a column-list type (02 to 10, 13 to 21, 25 to 27, 29, 31,
// 32, 34 to 36, 38 to 42); an empty title for any other type.
LayoutColunas LayoutDoTipo(int tipo, const Rotulos& r);

// Whether a type is a column list, a grouped listing, the analytic card or
// the monthly count sheet.
bool TipoColunas(int tipo);
bool TipoAgrupado(int tipo);

// The serial list of a product: "(S V) " per serial number with an expiry V,
// "(S) " without.
QString ListaSeriais(const std::vector<std::pair<QString, QString>>& seriaisValidades);

// The ICMS rate of a product: its own rate when not blank, else the rate of
// its tax code (empty when the code is unknown).
QString AliquotaProduto(const QString& icmsProprio, const QString& icmsDoCodigo);

// The statement of the listing with photos: the photo columns of the
// products, restricted by the handed-over statement from its first "where"
// on (kept whole), or ordered by the sort column when it has none.
QString SqlFotos(const QString& sqlProdutos, const QString& campoOrdem);

}  // namespace ListagensEstoque
