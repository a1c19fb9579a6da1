// The flat column-list report: a logo and three titles on top of every page,
// numbered columns (a title label over a data label whose hint names the
// field to print) and, when asked, a text field printed in full below each
// row. Listings of every module fill it from one query and hand its report
// to the shared print and preview entry.
#pragma once

#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "platform/impressora_relatorio.h"

class QLabel;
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
  void Tomar(double escala, int tamanhoFonte, const QLabel* imagem, const QLabel* principal, const QLabel* secundario,
             const QLabel* terciario);
};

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

class TGenerico01 : public QWidget {
  Q_OBJECT
public:
  explicit TGenerico01(QWidget* parent = nullptr);

  QLabel* Imagem;
  QLabel* TituloPrincipal;
  QLabel* TituloSecundario;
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
  // The font size of titles and rows.
  int TamanhoFonte = 9;

  // Column n (from 1): its title label `Lb<nn>` and data label `Db<nn>`,
  // created on first use. A column prints when its data label's hint holds
  // a field name.
  QLabel* Lb(int n);
  QLabel* Db(int n);
  // Sets column n in one call: title, width (report pixels, 96 per inch),
  // field, alignment and, for a date column, the picture its dates print
  // with (empty: the field's own text).
  void DefinirColuna(int n, const QString& titulo, int largura, const QString& campo,
                     Qt::Alignment alinhamento = Qt::AlignLeft, const QString& formatoData = QString());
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
  };
  std::vector<Soma> Somas;
  // Lines printed below the totals on the last page (signature lines).
  QString Rodape;
  // Hides every column and clears the titles, the picture, the text field
  // and the totals.
  void Limpar();
  // The printed columns, in number order.
  struct Coluna {
    QString Titulo;
    QString Campo;
    double Largura;
    Qt::Alignment Alinhamento;
    QString FormatoData;
  };
  std::vector<Coluna> Colunas() const;

private:
  std::vector<std::pair<QLabel*, QLabel*>> m_colunas;
};

// Created on demand by `CriarGenerico01()` and kept.
extern QPointer<TGenerico01> Generico01;
TGenerico01& CriarGenerico01();
