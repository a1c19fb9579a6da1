// The flat column-list report: a logo and three titles on top of every page,
// numbered columns (a title label over a data label whose hint names the
// field to print) and, when asked, a text field printed in full below each
// row. Listings of every module fill it from one query and hand its report
// to the shared print and preview entry.
#pragma once

#include <QLabel>
#include <QFont>
#include <QPixmap>
#include <QRectF>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "platform/impressora_relatorio.h"

class TCampo;
class TConsulta;

// The pages of a column list: which rows each page holds, given the height
// of the page's body, the height of one row line and the extra height of
// each row (its text below). A row never splits across pages, except a row
// taller than a whole body, which takes a page of its own.
std::vector<std::vector<int>> DistribuirLinhas(double alturaCorpo, const std::vector<double>& alturas);

// The printable text of a field: dates as dd/mm/yyyy, date-times with the
// time, amounts with two decimals and thousands dots, the rest as stored.
QString TextoCampoRelatorio(const TConsulta& dados, const QString& campo);
// The same for a field of the current row, and the column of a field found
// once for a walk over many rows (-1: no such field). `formatoData`, when
// given, is the picture a date or date-time field is printed with
// ("dd/MM/yy"); other fields ignore it.
QString TextoCampoRelatorio(const TCampo& campo, const QString& formatoData = QString());
int ColunaCampoRelatorio(const TConsulta& dados, const QString& campo);
// The sum of a field over every row, to the centavo (the row stays where it was).
double SomaCampoRelatorio(TConsulta& dados, const QString& campo, int casas = 2);

// What the heading of every page of a list shows, kept by the layout for
// pages drawn later: the scale and font size, the logo, the three titles
// and the time of issue (taken now).
struct TCabecalhoLista {
  double Escala = 1;
  int TamanhoFonte = 9;
  QPixmap Logo;
  QString Titulos[3];
  QString Emissao;
  // The page/date/operator/version block: the module's version, the date
  // and time shown by the system, the logged user's short name.
  QString Versao, DataHora, Operador;
  void Tomar(double escala, int tamanhoFonte, const QLabel* imagem, const QLabel* principal, const QLabel* secundario,
             const QLabel* terciario);
  void TomarSistema();
};

// A font of `pontos` points for the lists, which lay out in report pixels
// (the family as `FonteRelatorio` maps it).
QFont FonteLista(const QString& familia, double pontos, bool negrito = false);
// The heading of a list's page, in report pixels from the body's top-left
// corner: the logo in its box, the two titles, the page/date/operator/version
// block at the right (x 640; landscape 966) and, when `linhaTerciario` is
// not negative, a line there with the third title under it (17 high).
void PintarCabecalhoLista(QPainter& pintor, const TCabecalhoLista& cabecalho, double largura, int pagina,
                          int paginas, bool paisagem, const QRectF& caixaLogo, double linhaTerciario);
// The heading of the second engine's lists (`TImpGenerico01`-`04`), in
// report pixels from the band's top-left corner, `largura` the band's width:
// the logo (87 x 49), the two titles centred, a line at 56 with the third
// title under it, and the "Página:"/"Data:"/"Hora:"/"Versão:" block at the
// band's right edge (captions at width - 99, values at width - 57).
void PintarCabecalhoQuick(QPainter& pintor, const TCabecalhoLista& cabecalho, double largura, int pagina);

class TRelatorioLista : public TRelatorio {
  Q_OBJECT
public:
  explicit TRelatorioLista(QWidget* parent = nullptr);
  // The data source, walked from its first row.
  TConsulta* Dados = nullptr;

  int PrepararPaginas(QPainter& pintor) override;
  void PintarFolha(QPainter& pintor, int pagina) override;
  // A page is drawn when first shown or printed, from what the layout kept
  // (titles, columns, the rows' texts and pictures, totals and the time of
  // issue).
  std::function<void(QPainter&)> FolhaAdiada(int pagina) override;
  // The sum of a field over the rows (the totals line prints it).
  double Soma(const QString& campo, int casas = 2) const;
  // The rows of each page of the last layout (for the caller's checks).
  const std::vector<std::vector<int>>& Folhas() const { return m_folhas; }

private:
  friend class TGenerico01;
  class TGenerico01* m_modelo = nullptr;
  std::vector<std::vector<int>> m_folhas;
  // What the pages of the last layout show, apart from the report and its data.
  struct Desenho;
  std::shared_ptr<const Desenho> m_desenho;
  static void pintarDesenho(const Desenho& d, QPainter& pintor, int pagina);
  // The data font of column `coluna` (its own, or the list's `fonte`).
  static QFont fonteColuna(const Desenho& d, size_t coluna, const QFont& fonte);
  // Which of the laid-out texts are written straight on one line, and their widths.
  static void medirRetos(Desenho& d, const QFont& fonte);
  // Where column `coluna` of row `linha` prints, the row's top at `y`.
  static QRectF celulaLinha(const Desenho& d, size_t coluna, size_t linha, double y);
  // Where the callers' total `n` prints its label (or its sum, `soma`) on
  // the totals line at `y`, `linha` high; where cell `n` of the totals band
  // at `y` prints.
  static QRectF lugarTotal(const Desenho& d, size_t n, double y, double linha, bool soma);
  static QRectF lugarTotalizador(const Desenho& d, size_t n, double y);
};

// Hands a list's data to its report for one print: the report reads it while
// it is laid out, and lets go of it when the print's caller ends (also when
// the caller is ended by the preview's stop flag).
class TDadosDaLista {
public:
  TDadosDaLista(TRelatorioLista& relatorio, TConsulta& dados) : m_relatorio(relatorio) { relatorio.Dados = &dados; }
  ~TDadosDaLista() { m_relatorio.Dados = nullptr; }
  TDadosDaLista(const TDadosDaLista&) = delete;
  TDadosDaLista& operator=(const TDadosDaLista&) = delete;

private:
  TRelatorioLista& m_relatorio;
};

// A cell of the column lists: a label that also names what it prints. A
// text column names its field in its hint (`toolTip()`) and its format in
// `HelpKeyword` ("#,##0.00", "#,##0.000", "DD/MM/AA", "dd/mm/yy hh:mm"); a
// column the report prints as the field stands names it in `DataField`, or
// a formula over the row's fields in `DataFormula`, with its number mask in
// `DisplayMask`. Sums name the field or formula they add up the same way.
class TCelulaLista : public QLabel {
public:
  using QLabel::QLabel;
  QString DataField, DataFormula, DisplayMask, HelpKeyword;
  // A column's own data: its font size in points (0: the list's), and
  // whether its text grows with its content (printed whole, wrapped in the
  // column, the row as tall as it needs) instead of keeping to one line.
  int TamanhoFonte = 0;
  bool Cresce = false;
  // The rows a sum adds up (none: the list's own); `Tag` 1 right-justifies
  // a master value.
  TConsulta* DataSource = nullptr;
  int Tag = 0;
};

// A cell names a field when its `DataField` is neither empty nor the cell's
// own name (a placeholder left from the design).
bool CampoUsado(const TCelulaLista* celula);
// A label's caption counts when it is neither blank nor the label's own name.
bool RotuloUsado(const QLabel* rotulo);
// The number a cell's formula or field reads on the row the data stands on.
double ValorCelulaLista(const TConsulta& dados, const TCelulaLista* celula);

class TGenerico01 : public QWidget {
  Q_OBJECT
public:
  explicit TGenerico01(QWidget* parent = nullptr);

  QLabel* Imagem;
  QLabel* TituloPrincipal;
  QLabel* TituloSecundario;
  // The filter or order of the list; empty, the heading is 80 high instead
  // of 98 (no third title line).
  QLabel* TituloTerciario;
  TRelatorioLista* PrGenerico01;
  // The text printed in full below each row: its hint names the field
  // (empty: no text). Rich text is printed as its plain text.
  QLabel* DbTexto;
  // The picture column after the last column: its hint names the field
  // holding a picture (empty: none), printed in a box `LarguraFoto` wide on
  // rows at least `AlturaFoto` high (report pixels).
  QLabel* DbFoto;
  int LarguraFoto = 74, AlturaFoto = 43;
  // The font size of titles and rows, in points.
  int TamanhoFonte = 8;

  // The data row: its height (16 by design; it grows with a larger font).
  QWidget* BandaDados;
  // The memo under every row (`DataField`; hint "help" prints it as rich
  // text), a rich-text field under every row (`DataField`), and the picture
  // at the row's right edge (`DataField`, width; the caller sets the row's
  // height).
  TCelulaLista* MbDetalhada;
  TCelulaLista* MbRich;
  TCelulaLista* DbImagem;
  // The totals band after the last row: shown by itself when `Soma1` sums
  // something, or when the caller shows it. Labels print when their caption
  // is neither blank nor their own name; each sum (field or formula) prints
  // right-aligned in its place, in its mask ("#,##0.00"; `Soma5` ",0.00"),
  // over the list's rows or the rows of its own `DataSource`.
  QWidget* Totalizador;
  QLabel* SomaLabel1;
  QLabel* SomaLabel2;
  QLabel* SomaLabel3;
  QLabel* SomaLabel4;
  TCelulaLista* Soma1;
  TCelulaLista* Soma2;
  TCelulaLista* Soma3;
  TCelulaLista* Soma4;
  TCelulaLista* Soma5;
  QLabel* SomaLabel(int n);   // 1 to 4
  TCelulaLista* SomaN(int n); // 1 to 5
  // Text printed once after the totals (portrait list only).
  QStringList QrMemo1;
  // Lines printed after the totals on the last page (signature lines).
  QString Rodape;

  // Column n (from 1): its title label `Lb<nn>` and cell `Db<nn>`. A column
  // prints when its cell names a field in its hint, or (a column the report
  // prints itself) in `DataField` or `DataFormula`. The used columns pack
  // from the left, one separator between two of them: a caption's left
  // edge (`x()`) is where the column prints, once its width is set.
  QLabel* Lb(int n);
  TCelulaLista* Db(int n);
  int ColunasDoModelo() const { return m_paisagem ? 15 : 14; }
  // Sets column n in one call: title, width (report pixels, 96 per inch),
  // field, alignment and, for a date column, the picture its dates print
  // with (empty: the field's own text).
  void DefinirColuna(int n, const QString& titulo, int largura, const QString& campo,
                     Qt::Alignment alinhamento = Qt::AlignLeft, const QString& formatoData = QString());
  // Packs the captions of the used columns from the left (done again by
  // every column set and by the print).
  void Empacotar();
  // The totals line under the last row: each entry a label at its left and,
  // when a field is named, the sum of that field over the rows at its own
  // left and width (report pixels from the left margin).
  struct Soma {
    QString Rotulo;
    int EsquerdaRotulo = 0;
    QString Campo;
    int EsquerdaSoma = 0;
    int Largura = 100;
    // When set (from 1), the sum takes that column's place and width, and
    // the label starts at the left of column `ColunaRotulo`, both shrunk
    // with the columns when they don't fit the page.
    int ColunaSoma = 0;
    int ColunaRotulo = 0;
    // The decimals the sum is rounded and shown to.
    int Casas = 2;
    // Pixels the sum is moved to the right of its place (negative: left).
    int Deslocamento = 0;
  };
  std::vector<Soma> Somas;
  // Hides every column and clears the titles, the picture, the texts under
  // the rows and the totals.
  void Limpar();
  // The printed columns, in number order.
  struct Coluna {
    QString Titulo;
    QString Campo;
    double Largura;
    Qt::Alignment Alinhamento;
    QString FormatoData;
    int Numero = 0;
    int TamanhoFonte = 0;  // the cell's own (0: the list's)
    bool Cresce = false;
  };
  std::vector<Coluna> Colunas() const;
  // Whether column n prints (see `Lb`).
  bool ColunaVisivel(int n) const;
  bool Paisagem() const { return m_paisagem; }

protected:
  // The landscape list: 15 columns, its own formats, no text after the totals.
  void TornarPaisagem();

private:
  std::vector<std::pair<QLabel*, TCelulaLista*>> m_colunas;
  bool m_paisagem = false;
};

// Created on demand by `CriarGenerico01()` and kept.
extern QPointer<TGenerico01> Generico01;
TGenerico01& CriarGenerico01();
