// The report engines' small layer: a laid-out report (`TRelatorio`) whose
// pages are prepared once into stored pages (`TPaginasRelatorio`) and then
// painted on the screen, into PDF files or on the drawn printer, and a report
// template (`TModeloRelatorio`) loaded from a file with the values the
// program hands to it. Report windows build on these.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "platform/folha_relatorio.h"
#include <functional>
#include <memory>
#include <vector>

class QPainter;

class TRelatorio : public QWidget {
  Q_OBJECT
public:
  explicit TRelatorio(QWidget* parent = nullptr);

  // The page: paper, orientation and left margin (in the report's pixels).
  QPageSize TamanhoPapel{QPageSize::A4};
  QPageLayout::Orientation Orientacao = QPageLayout::Portrait;
  int MargemEsquerda = 0;
  // The page-footer band, when the report has one.
  QWidget* RodapePagina = nullptr;

  // Lays the report out and stores its pages (`Paginas`); the pages are
  // kept until the next call.
  void Prepare();
  bool Preparado() const { return m_preparado; }
  const TPaginasRelatorio& Paginas();
  // Moves the data the report walks to a record (from 1; 0: the first), when
  // the report has data; the preview does it as it closes.
  std::function<void(int registro)> PosicionarDados;
  // The texts the last preparation could not print whole in their cells
  // (amounts, dates, numbers that are never cut): the print entry tells
  // the user.
  QStringList NaoImpressos;
  // First and last page that `Print` prints (0: from the first / to the last).
  int PaginaInicial = 0, PaginaFinal = 0;

  // Prints the stored pages (preparing them first when needed) on the drawn
  // printer; false when it was not printed. The pages are laid out again for
  // the next print.
  bool Print();
  // Shows the report in the program's report preview (set by the printing
  // services at start-up).
  void Preview();
  static std::function<void(TRelatorio&)>& Visualizador();

  // Paints the report on one page of the painter's device.
  void PintarPagina(QPainter& pintor);

  // Reports that run over several pages lay their rows out for the painter's
  // page first (the number of pages) and then paint one page at a time; a
  // laid-out band report is one page.
  virtual int PrepararPaginas(QPainter& pintor);
  virtual void PintarFolha(QPainter& pintor, int pagina);
  // A report whose pages depend only on their number and on what its layout
  // kept returns the painting of a page on its own (holding no reference to
  // the report): the page is then recorded when it is first shown or
  // printed. Empty (the default): every page is painted as it is prepared.
  virtual std::function<void(QPainter&)> FolhaAdiada(int pagina);

private:
  TPaginasRelatorio m_paginas;
  bool m_preparado = false;
};

// Plays stored pages de..ate (numbers from 1, clamped to the report) on the
// drawn printer as one job; false (with the printer's reason) when not printed.
bool ImprimirPaginas(const TPaginasRelatorio& paginas, int de, int ate, QString* erro = nullptr);

class TModeloRelatorio {
public:
  // Loads a template file. A missing or unreadable file is an error only
  // when `erroSeFaltar` is set (raised as std::runtime_error); otherwise the
  // result is false and the template stays empty.
  bool LoadFromFile(const QString& arquivo, bool erroSeFaltar = true);
  QString Arquivo;
  QByteArray Conteudo;
  // The values the program hands to the template, by data set name.
  QMap<QString, QString> Valores;
};
