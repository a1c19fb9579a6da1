// The program's report layouts: bands of fields at whole report units
// (1/96 inch) relative to their band, prepared into stored pages with the
// last page known.
//
// Bands: the title (first page only), the page header, the detail (one per
// data row; it grows to hold its memos), the column footer (under the last
// detail of each page), the summary (after the data, pushed to the bottom of
// the last page), the page footer (at the bottom of every page) and the child
// (printed right after the band before it).
//
// Texts of labels and memos may hold expressions in brackets: "[Pagina]",
// "[TotalPaginas]", "[Data]", "[Hora]", "[campo]" and "[Conjunto."campo"]"
// (a value handed to the report under that name, else the data row's field).
// "[Conjunto.campo]" reads the current row of the data set handed to the
// report under that name (a one-row set: its only row). A detail band that
// names a data set ("conjunto=") prints once per row of that set, and its
// data fields read it; every detail band prints, in the layout's order.
//
// The same layout is kept as a text file (templates in "frp"):
//
//   relatorio nome="Vendas" papel=A4 orientacao=retrato margens=38,38,38,38 fonte="Arial" tamanho=10
//   banda tipo=cabecalho altura=40
//   rotulo left=0 top=0 width=718 height=20 texto="[TituloPrincipal]" alinhamento=centro tamanho=14 negrito=S
//   banda tipo=detalhe altura=18 conjunto="Itens"
//   texto left=0 top=0 width=300 height=16 campo=NOME
//   texto left=300 top=0 width=100 height=16 campo=TOTAL mascara="#,##0.00" alinhamento=direita
//   memo left=0 top=16 width=718 height=16 campo=OBS
//
//   banda tipo=sumario altura=60 nabase=S
//   linha left=0 top=0 width=718 height=1 forma=horizontal
//   linha left=300 top=0 width=1 height=18 forma=vertical acompanha=S
//   linha left=0 top=20 width=718 height=40 forma=retangulo espessura=2
//
// Field kinds: rotulo, texto (a data field), memo (wraps at its width and
// grows its band), imagem (a picture file), rico (rich text, printed as its
// text), sistema (texto="[Pagina]/[TotalPaginas]" and the like), linha (a
// rule or frame: see `TFormaLinha`).
#pragma once

#include <QFont>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/folha_relatorio.h"
#include "printing/regras/texto_celula.h"

enum class TipoBandaRelatorio { Titulo, CabecalhoPagina, Detalhe, RodapeColuna, Sumario, RodapePagina, Filha };
enum class TipoCampoRelatorio { Rotulo, Texto, Memo, Imagem, Rico, Sistema, Linha };

// What a line field draws, `Espessura` units thick: a horizontal rule along
// the middle of its area's height, a vertical rule along the middle of its
// width, or a frame just inside its area.
enum class TFormaLinha { Horizontal, Vertical, Retangulo };

struct TCampoRelatorio {
  TipoCampoRelatorio Tipo = TipoCampoRelatorio::Rotulo;
  QString Nome;
  int Left = 0, Top = 0, Width = 100, Height = 16;
  QString Texto;    // label, memo or system text (expressions allowed)
  QString Campo;    // the data field of data texts and memos
  QString Mascara;  // "#,##0.00", "0000", "dd/mm/yyyy"
  QString Imagem;   // picture file (relative names from the layout's folder)
  Qt::Alignment Alinhamento = Qt::AlignLeft;
  QString Fonte;  // empty: the report's font
  double Tamanho = 0;
  bool Negrito = false, Italico = false;
  bool Riscado = false;  // struck out (set in code, not kept in the text file)
  // How the text fits its cell (see texto_celula.h): a masked field is never
  // cut; otherwise one word holding a digit is taken as a value.
  TConteudoCelula Conteudo = TConteudoCelula::Automatico;
  bool Visivel = true;
  // Line fields.
  TFormaLinha Forma = TFormaLinha::Horizontal;
  int Espessura = 1;
  // A vertical rule or frame that runs down to the band's bottom when the
  // band grows (a memo taller than the band).
  bool AcompanharBanda = false;
};

// A field of one line's height (16) built in code.
TCampoRelatorio CampoRelatorio(TipoCampoRelatorio tipo, int left, int top, int width, const QString& texto,
                               const QString& campo = QString(), bool negrito = false);

// A label of a given size, weight and alignment built in code.
TCampoRelatorio RotuloRelatorio(int left, int top, int width, const QString& texto, double tamanho = 8,
                                bool negrito = false, Qt::Alignment alinhamento = Qt::AlignLeft);

// Rules and frames built in code: a horizontal rule from (left, top) `width`
// long, a vertical one from (left, top) `height` long, a frame of the area.
TCampoRelatorio LinhaHorizontalRelatorio(int left, int top, int width, int espessura = 1);
TCampoRelatorio LinhaVerticalRelatorio(int left, int top, int height, int espessura = 1);
TCampoRelatorio MolduraRelatorio(int left, int top, int width, int height, int espessura = 1);

struct TBandaRelatorio {
  TipoBandaRelatorio Tipo = TipoBandaRelatorio::Detalhe;
  QString Nome;
  int Altura = 16;
  // The named data set a detail band runs over (empty: the report's rows).
  QString Conjunto;
  // A summary that sits on the bottom of the last page, whatever room the
  // data left above it.
  bool AlinharNaBase = false;
  std::vector<TCampoRelatorio> Campos;
  // Before printing: may change this printing's copy of the band; false
  // leaves the band out. After printing: told the band as printed.
  std::function<bool(TBandaRelatorio&)> AntesImprimir;
  std::function<void(const TBandaRelatorio&)> DepoisImprimir;
  TCampoRelatorio* Campo(const QString& nome);
};

struct TLayoutRelatorio {
  QString Nome;
  QPageSize Papel{QPageSize::A4};
  QPageLayout::Orientation Orientacao = QPageLayout::Portrait;
  int MargemEsquerda = 38, MargemTopo = 38, MargemDireita = 38, MargemInferior = 38;
  QString Fonte = QStringLiteral("Arial");
  double Tamanho = 10;
  QString Pasta;  // where relative picture names are read from
  std::vector<TBandaRelatorio> Bandas;
  TBandaRelatorio* Banda(const QString& nome);
};

// The rows that feed a detail band.
class TDadosRelatorio {
public:
  virtual ~TDadosRelatorio() = default;
  // To the first row; false when there is none.
  virtual bool Primeiro() = 0;
  virtual bool Proximo() = 0;
  virtual QString Valor(const QString& campo) const = 0;
};

// Rows held in memory (field names, then one list of values per row).
class TDadosTabelaRelatorio : public TDadosRelatorio {
public:
  TDadosTabelaRelatorio(QStringList campos, std::vector<QStringList> linhas)
      : m_campos(std::move(campos)), m_linhas(std::move(linhas)) {}
  bool Primeiro() override { return !m_linhas.empty() && (m_atual = 0, true); }
  bool Proximo() override { return ++m_atual < m_linhas.size(); }
  QString Valor(const QString& campo) const override;

private:
  QStringList m_campos;
  std::vector<QStringList> m_linhas;
  size_t m_atual = 0;
};

class ErroLayoutRelatorio : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// Reads a layout text; throws ErroLayoutRelatorio naming the line at fault.
TLayoutRelatorio LerLayoutRelatorio(const QString& texto);
QString GravarLayoutRelatorio(const TLayoutRelatorio& layout);

// The program's font for a layout's font name: "Arial" and "MS Sans Serif"
// are Liberation Sans, "MS Serif" Liberation Serif, "Courier New"
// Liberation Mono (the same widths, so texts wrap alike).
QFont FonteRelatorio(const QString& nome, double pontos, bool negrito = false, bool italico = false);

// A value through a mask: "#,##0.00" (Brazilian separators, as many decimals
// as zeros after the point), "0000" (zeros on the left), "dd/mm/yyyy" (for
// dates stored as yyyy-mm-dd); no mask or a value that does not fit it: as is.
QString AplicarMascara(const QString& valor, const QString& mascara);

// Lays a layout out over its rows and paints its pages.
class TMotorRelatorio {
public:
  TMotorRelatorio();
  ~TMotorRelatorio();
  // Lays the pages out (the values are the expressions' named values); the
  // number of pages. The layout and rows are read only during this call.
  int Preparar(const TLayoutRelatorio& layout, TDadosRelatorio* dados, const QMap<QString, QString>& valores,
               const QMap<QString, TDadosRelatorio*>& conjuntos = {});
  // Paints page `pagina` (from 0) of the last layout. Every text is fitted
  // to its field's area (texto_celula.h).
  void Pintar(QPainter& pintor, int pagina) const;
  // Paints page `pagina` and adds to `naoImpressos` (once each) the values
  // that did not fit, for the print entry to tell the user.
  void Pintar(QPainter& pintor, int pagina, QStringList& naoImpressos) const;
  // The values (field name: text) that must not be cut and did not fit their
  // area even at the smallest size, in the pages painted since the last
  // preparation.
  QStringList NaoCouberam() const;
  int Paginas() const;

private:
  struct Estado;
  std::unique_ptr<Estado> m;
};

// Lays out and records every page.
TPaginasRelatorio PrepararLayout(const TLayoutRelatorio& layout, TDadosRelatorio* dados,
                                 const QMap<QString, QString>& valores,
                                 const QMap<QString, TDadosRelatorio*>& conjuntos = {});
