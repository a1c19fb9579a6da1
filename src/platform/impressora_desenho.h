// Drawn printing: pages painted with Qt's printing, sent to the selected
// printer (a CUPS queue) or, for a file printer, written as a PDF file beside
// the printer's file ("<file>.pdf").
//
// `ImpressoraDesenho()` is the program's one printer object: it holds the
// selected printer (index into the installed printers; -1 selects the
// default printer) and runs one drawn job at a time.
#pragma once

#include <QPageLayout>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <memory>

#include "platform/impressora_sistema.h"

class QPrinter;

class TImpressoraDesenho {
public:
  TImpressoraDesenho();
  ~TImpressoraDesenho();

  // The installed printers' names, in the system's order.
  QStringList Printers() const;
  // The selected printer's index. Selecting -1 takes the default printer.
  // False when the system has no printer at all.
  bool LerIndice(int& indice) const;
  void DefinirIndice(int indice);
  // The index as selected (-1: the default printer, whichever it is).
  int IndiceSelecionado() const { return m_indice; }
  // Device, driver and port of the selected printer.
  ImpressoraInstalada Selecionada() const;

  // A drawn job: `BeginDoc`, painting on `Canvas()` with `NewPage` between
  // pages, `EndDoc`. False (with `UltimoErro`) when the job could not start
  // or the output was not written.
  bool BeginDoc();
  QPainter& Canvas() { return m_pintor; }
  bool NewPage();
  bool EndDoc();
  // Inside a job: draws the lines of a text laid out in columns one under
  // another, `passo` device units apart, from `x` (the last `naMargem` lines
  // from the paper's edge) and `topo` on every page. A line wider than the
  // paper goes on under itself, broken at a blank; when a word (an amount, a
  // number) is wider than the paper, the font (and the step with it) is made
  // smaller, never below 6 points, so nothing is lost at the paper's edge. A
  // line that would pass the paper's foot goes on the next page. False when
  // even at 6 points a word is wider than the paper (it prints, cut at the
  // edge).
  bool DesenharLinhas(const QStringList& linhas, QFont fonte, double x, double topo, double passo, int naMargem = 0);
  int Paginas() const { return m_paginas; }
  QString UltimoErro() const { return m_erro; }

  // Sends the next job to this PDF file instead of the selected printer.
  void SaidaPdf(const QString& arquivo) { m_pdf = arquivo; }
  // The next job's document name (the print queue's, a PDF's title).
  void DefinirTituloDocumento(const QString& titulo) { m_titulo = titulo; }

  // Paper and orientation of the selected printer; the paper in tenths of a
  // millimetre (2100 x 2970 for A4).
  int LarguraPapel() const;
  int AlturaPapel() const;
  QPageLayout::Orientation Orientacao() const;
  void DefinirOrientacao(QPageLayout::Orientation o);
  QPageSize TamanhoPapel() const;

  // Takes up the selected default printer again (after it changed).
  void Reiniciar();

private:
  void prepararImpressora() const;
  int m_indice = -1;
  QPageLayout::Orientation m_orientacao = QPageLayout::Portrait;
  mutable std::unique_ptr<QPrinter> m_impressora;
  QPainter m_pintor;
  QString m_pdf;
  QString m_titulo;
  QString m_erro;
  QString m_saida;
  bool m_saidaDaImpressora = false;
  int m_paginas = 0;
};

TImpressoraDesenho& ImpressoraDesenho();

// A file printer's drawn jobs: the latest is the PDF beside the printer's
// file ("caixa.prn.pdf"), each earlier one kept beside it under its number
// in the order printed ("caixa.prn.1.pdf", "caixa.prn.2.pdf", ...).
// The name the job now in `pdf` is kept under when the next one comes.
QString ProximoPdfGuardado(const QString& pdf);
// Every job of that printer, the first printed first, the latest last.
QStringList PdfsDaImpressora(const QString& pdf);

// Selects the installed printer named `nome` (blanks and case aside) for the
// drawn jobs run while it lives, and the printer selected before again when
// it ends: a slip for one printer leaves the default as it was. An empty
// name keeps the selection; `Instalada()` is false (nothing changed) when no
// installed printer has the name.
class TImpressoraDoTrabalho {
public:
  explicit TImpressoraDoTrabalho(const QString& nome);
  ~TImpressoraDoTrabalho();
  TImpressoraDoTrabalho(const TImpressoraDoTrabalho&) = delete;
  TImpressoraDoTrabalho& operator=(const TImpressoraDoTrabalho&) = delete;
  bool Instalada() const { return m_instalada; }

private:
  int m_antes = -1;
  bool m_trocou = false, m_instalada = true;
};
