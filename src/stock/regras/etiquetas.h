// Barcode labels without a window or a database: the workstation's label
// settings as values, the label types, the packing of the label queue into
// rows of label slots, the instalment prices of "Vários Preços", the test
// sheet and the statements of the register's label batch.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <functional>
#include <utility>
#include <vector>

namespace RegrasEtiquetas {

// The label types (column `ImpressoraBarra` of the terminal row).
inline const QString kJet2Colunas = QStringLiteral("JetForm - 2 colunas");
inline const QString kJet3Linhas = QStringLiteral("JetForm - 3 Linhas");
inline const QString kJet3LinhasII = QStringLiteral("JetForm - 3 Linhas II");
inline const QString kJet2Linhas = QStringLiteral("JetForm - 2 Linhas");
inline const QString kJet3LinhasGrade = QStringLiteral("JetForm - 3 Linhas Grade");
inline const QString kJet3BarrasGrade = QStringLiteral("JetForm - 3 BARRAS Grade");
inline const QString kGenerica = QStringLiteral("Genérica");
inline const QString kVariosPrecos = QStringLiteral("Vários Preços");
// The symbologies of "Genérica" (column `tipoeancodbarra`).
inline const QString kCode39 = QStringLiteral("bcCode39");
inline const QString kI25 = QStringLiteral("bcCode2OF5Interleaved");

// The items of the settings window's type list (an empty one first and last).
QStringList ItensTipoEtiqueta();
// The fixed sheets that take none of the size settings.
bool SemTamanhos(const QString& tipo);
// The symbology list belongs to "Genérica" only.
bool MostraSimbologia(const QString& tipo);
// The types whose batch panel offers one label per grid cell.
bool TipoDeGrade(const QString& tipo);
// The layout a type prints on ("TImpCodigoBarra", "TImpCodigoBarra1" ...);
// empty for a type typed by hand that no layout knows (nothing prints).
QString LayoutDoTipo(const QString& tipo);

// The label columns of the terminal row, as the label window holds them.
struct TConfigEtiqueta {
  QString Tipo;  // `ImpressoraBarra`
  int QtdeColunas = 0, AlturaBarra = 0, ComprimentoBarra = 0, DistanciaBarras = 0, TopoBarra = 0, LeftBarra = 0,
      DistanciaLinhas = 0, AlturaEtiqueta = 0, AlturaRodape = 0;
  double AlturaPapelBarra = 0;  // mm; applied only above 0
  bool ImprimePreco = false, ImprimeNomeBarra = false, ImprimePrecoDireitaBarra = false, ImprimePrecoAcima = true,
       ImprimePrecoAbaixo = true;
  QString FontePreco, Fonte;  // points; empty keeps the window's 7
  QString TipoEan;
};
// The columns the settings window edits (and the label window reads).
const QStringList& ColunasConfig();
// From the columns' texts by lower-case name; a text that is no number
// counts as 0, a flag is on only when "T" (the above/below prices are on
// unless "F").
TConfigEtiqueta LerConfig(const QMap<QString, QString>& colunas);

// The labels a queue row asks for: its quantity when whole, else none.
int QuantidadeEtiquetas(double qtde);
// Label slots in one row of the sheet.
int SlotsPorLinha(const QString& tipo, int qtdeColunas);

// One row of the label queue (`detalhe`).
struct TItemEtiqueta {
  QString Codigo, CodigoFornecedor, Descricao, Local, Extra1, Extra2, Extra3, Grupo, GradeDesc1, GradeDesc2;
  std::array<double, 4> Precos{};  // `precovenda`, `precounitario`, `desconto`, `acrescimo`
  double Qtde = 0;
};

// One label slot and one printed label row (slot table `codbarra`).
struct TSlotEtiqueta {
  QString Cod, Descricao, Fab, Local, Extra1, Extra2, Extra3, Grupo, GradeDesc1, GradeDesc2;
  std::array<double, 4> Precos{};
};
struct TLinhaEtiquetas {
  std::array<TSlotEtiqueta, 7> Slots;
  int Usados = 0;
  QString Fantasia;
};

// The queue packed into label rows: each row repeated for its labels, the
// slots of a row filled in order, a new row when the type's row is full; a
// last row holding no label is not kept. For "Vários Preços" each price p
// of slots 1 to 6 whose instalment count `parcelas[p]` is above 0 is divided
// by it (four decimals, as stored).
std::vector<TLinhaEtiquetas> MontarLinhas(const std::vector<TItemEtiqueta>& fila, const QString& tipo,
                                          int qtdeColunas, const QString& fantasia,
                                          const std::array<int, 4>& parcelas = {1, 1, 1, 1});

// The slot table's columns of a label row and their values, in the table's
// column order (slots 1 to 7; prices a to c for slots 1 to 6; extra text 3,
// group and grid descriptions for slots A to D).
std::vector<std::pair<QString, QVariant>> ColunasLinha(const TLinhaEtiquetas& linha);

// The sample sheet of the settings' test: seven rows of seven slots, codes
// from `aleatorio()` (0 to 999999998) plus an offset per slot.
std::vector<TLinhaEtiquetas> LinhasTeste(const std::function<qint64()>& aleatorio);

// "JetForm - 2 colunas" prints a description on two lines: characters 1 to
// 25, then 26 to 50 trimmed.
std::pair<QString, QString> LinhasDescricao(const QString& descricao);

// The register's label batch: the statement of the products to label from
// the list's statement (`anterior`, "select <columns> from estoque [where
// <condition>] [order by ...] [limit ...]"): the products whose count is
// above 0 under the list's whole condition, in its order, without its row
// limit.
QString SqlProdutosEtiqueta(const QString& anterior, const QString& colunas);
// The list's condition (between "where" and the order or limit), empty when
// it has none.
QString CondicaoLista(const QString& anterior);
// The condition on the document headers ("venda" as `v`): purchases (type
// 2), internal entries (type 4) or both, within the period (a date not
// valid sets no bound). Empty when neither kind is chosen.
QString CondicaoDocumentos(bool compras, bool entradasInternas, const QString& inicio, const QString& fim);
// The labels a product bought in the period gets: the whole units summed
// over its lines, at least one.
int EtiquetasDaCompra(double somaQtde);

}  // namespace RegrasEtiquetas
