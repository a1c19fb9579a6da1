// What leaves a prepared report besides the screen: PDF files, the plain text
// of a page (10 characters an inch, 6 lines an inch) for text files and raw
// dot-matrix queues, web pages with their pictures and JPEG page images.
//
// Every file is written under a temporary name beside the target and renamed
// only when whole; a failure leaves no file and tells the system's reason.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/folha_relatorio.h"

// The texts, pictures and rules a stored page draws, in report units.
struct TConteudoFolha {
  struct Texto {
    QPointF Posicao;  // top-left corner of the text line
    double Largura = 0, Altura = 0;
    QString Texto;
  };
  struct Imagem {
    QRectF Area;
    QImage Figura;
  };
  std::vector<Texto> Textos;
  std::vector<Imagem> Imagens;
  // The filled bars of rules and frames.
  std::vector<QRectF> Barras;
};
TConteudoFolha LerConteudo(const TFolhaRelatorio& folha);

// The dot-matrix printer codes of the text renderer (ESC/P).
namespace ComandosEscP {
extern const QByteArray Reset, Cpp10, Cpp12, Cpp17, Cpp20, ExpandOn, ExpandOff, BoldOn, BoldOff;
}

// A page as lines of text at 10 characters and 6 lines an inch: every text
// starts at the column and line nearest its position (a later text over an
// earlier one wins); accents folded; no trailing blanks; trailing empty
// lines left out.
QStringList LinhasTexto(const TFolhaRelatorio& folha);
// Pages de..ate as a dot-matrix job: lines ending in CR LF, a form feed after
// each page; with `comandos` the job starts with the printer reset and
// 10 characters an inch.
QByteArray TextoRascunho(const TPaginasRelatorio& paginas, int de, int ate, bool comandos);

// The plain-text copy of a draft job's line: printer residue and other signs
// blanked, the engine's leftover code letters taken out; empty when nothing
// is left (such lines are not written).
QString AjustarLinhaTexto(const QString& linha);
// A web page's line with every recorded picture name + ".bmp" (first
// occurrence each) turned into name + ".jpg".
QString AjustarLinhaHtml(QString linha, const QStringList& nomesImagens);

// Writes `dados` to `arquivo` through a temporary file; false with the
// system's reason.
bool GravarArquivoRelatorio(const QString& arquivo, const QByteArray& dados, QString* erro);

bool ExportarPdf(const TPaginasRelatorio& paginas, int de, int ate, const QString& arquivo, QString* erro);
// The text file: the draft job (without the printer's set-up codes, which
// a file has no use for) adjusted line by line: no empty line, no control
// byte, Latin-1, lines ending in CR LF.
bool ExportarTexto(const TPaginasRelatorio& paginas, int de, int ate, const QString& arquivo, QString* erro);
// The web page: each page a block of positioned texts and pictures. Every
// picture is written as "<page file>_<n>.bmp", turned into a JPEG of quality
// 100 named "<page file>_<n>.jpg" (lower case: this system tells cases apart,
// and the page must find it) and its name (without extension) recorded in
// `nomesImagens`; the page still names ".bmp" until its lines go through
// AjustarLinhaHtml.
bool ExportarHtml(const TPaginasRelatorio& paginas, int de, int ate, const QString& arquivo,
                  QStringList* nomesImagens, QString* erro);
// One JPEG per page: "<base>.jpg" for a single page, "<base>_<n>.jpg" for more.
bool ExportarJpeg(const TPaginasRelatorio& paginas, const QString& base, QString* erro);
