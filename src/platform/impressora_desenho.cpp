/*
 * Runs one print job at a time with a painter over a lazily built QPrinter. `BeginDoc` turns the
 * selected printer into a real queue or a PDF, `NewPage` and `DesenharLinhas` paint, and `EndDoc`
 * closes the job and moves a finished PDF to its final name. Title, PDF target and paper are set
 * for the next job and consumed when it begins, while the selection and orientation persist.
 * Changing the selection drops the QPrinter, so it belongs outside an active job.
 */
#include "platform/impressora_desenho.h"
#include "platform/papel_trabalho.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPrinter>
#include <algorithm>
#include <cmath>

namespace {
// Device units of a drawn job: dots per inch of the page painted on.
constexpr int Resolucao = 200;
}  // namespace

TImpressoraDesenho::TImpressoraDesenho() = default;
TImpressoraDesenho::~TImpressoraDesenho() {
  // The painter must finish while the printer it paints on still exists.
  if (m_pintor.isActive()) m_pintor.end();
}

TImpressoraDesenho& ImpressoraDesenho() {
  static TImpressoraDesenho p;
  return p;
}

QStringList TImpressoraDesenho::Printers() const { return SistemaImpressao::Nomes(); }

// Uses the chosen index while it is in range, otherwise the default printer's name, the first
// comma-separated field of the device text. A default not in the list falls to index 0; with no
// printers the result is false and `indice` stays untouched.
bool TImpressoraDesenho::LerIndice(int& indice) const {
  const QStringList nomes = Printers();
  if (nomes.isEmpty()) return false;
  if (m_indice >= 0 && m_indice < nomes.size()) {
    indice = m_indice;
  } else {
    QString padrao = SistemaImpressao::LerDispositivo().section(QLatin1Char(','), 0, 0);
    while (padrao.startsWith(QLatin1Char(' '))) padrao.remove(0, 1);
    indice = std::max<int>(0, int(nomes.indexOf(padrao)));
  }
  return true;
}

void TImpressoraDesenho::DefinirIndice(int indice) {
  // Any negative index is kept as -1, which means following the default printer.
  m_indice = indice < 0 ? -1 : indice;
  m_impressora.reset();
}

ImpressoraInstalada TImpressoraDesenho::Selecionada() const {
  const QList<ImpressoraInstalada> lista = SistemaImpressao::Instaladas();
  int i = -1;
  // The index comes from the list of names, so both lists must keep the same order; one out of
  // range gives an empty printer, recognised by its empty name.
  if (!LerIndice(i) || i >= lista.size()) return {};
  return lista.at(i);
}

// Selects a printer by name for this object's lifetime, ignoring case and outer blanks. An empty
// name keeps the current selection; an unknown one keeps it too and clears `m_instalada`. The
// object has to be created before `BeginDoc` and outlive `EndDoc`, as both switching and restoring
// discard the QPrinter.
TImpressoraDoTrabalho::TImpressoraDoTrabalho(const QString& nome) {
  TImpressoraDesenho& impressora = ImpressoraDesenho();
  m_antes = impressora.IndiceSelecionado();
  if (nome.trimmed().isEmpty()) return;
  const QStringList nomes = impressora.Printers();
  for (int i = 0; i < nomes.size(); ++i)
    if (nomes.at(i).trimmed().compare(nome.trimmed(), Qt::CaseInsensitive) == 0) {
      impressora.DefinirIndice(i);
      m_trocou = true;
      return;
    }
  m_instalada = false;
}

TImpressoraDoTrabalho::~TImpressoraDoTrabalho() {
  if (m_trocou) ImpressoraDesenho().DefinirIndice(m_antes);
}

void TImpressoraDesenho::Reiniciar() {
  m_indice = -1;
  m_impressora.reset();
}

void TImpressoraDesenho::prepararImpressora() const {
  // Built at first need and then reused, so paper queries before a job and the job itself see the
  // same printer.
  if (m_impressora) return;
  m_impressora = std::make_unique<QPrinter>(QPrinter::HighResolution);
  const ImpressoraInstalada sel = Selecionada();
  // With no printer, or one that prints to a file, there is no queue to ask for a paper, so a PDF
  // on A4 stands in.
  if (sel.Nome.isEmpty() || sel.EhArquivo()) {
    m_impressora->setOutputFormat(QPrinter::PdfFormat);
    m_impressora->setPageSize(QPageSize(QPageSize::A4));
  } else {
    m_impressora->setPrinterName(sel.Porta);
  }
  m_impressora->setResolution(Resolucao);
  // Stored report pages place everything from the paper's corner.
  m_impressora->setFullPage(true);
  // An orientation chosen before the printer existed takes effect here.
  m_impressora->setPageOrientation(m_orientacao);
}

namespace {

QPageSize& papelDoTrabalho() {
  // A default-constructed QPageSize is invalid and stands for "no paper requested".
  static QPageSize papel;
  return papel;
}

}  // namespace

void PapelDoProximoTrabalho(const QPageSize& papel) { papelDoTrabalho() = papel; }

bool TImpressoraDesenho::BeginDoc() {
  m_erro.clear();
  m_paginas = 0;
  prepararImpressora();
  if (QPageSize& papel = papelDoTrabalho(); papel.isValid()) {
    m_impressora->setPageSize(papel);
    // Cleared once used, so the job after this one goes back to its printer's own paper.
    papel = QPageSize();
  }
  const ImpressoraInstalada sel = Selecionada();
  QString saida = m_pdf;
  m_pdf.clear();
  // An explicit PDF target wins over the printer's own file, and only the latter makes `EndDoc`
  // keep the job before: port "caixa.prn" prints to "caixa.prn.pdf".
  m_saidaDaImpressora = saida.isEmpty() && sel.EhArquivo();
  if (m_saidaDaImpressora) saida = sel.Porta + QStringLiteral(".pdf");
  if (saida.isEmpty() && sel.Nome.isEmpty()) {
    m_erro = QStringLiteral("Nenhuma impressora instalada");
    return false;
  }
  // Left empty for a real queue; `EndDoc` reads that as having no file to put in place.
  m_saida = saida;
  m_impressora->setDocName(m_titulo);
  m_titulo.clear();
  if (!saida.isEmpty()) {
    // The pages are written beside the target and take its place only whole.
    m_impressora->setOutputFormat(QPrinter::PdfFormat);
    m_impressora->setOutputFileName(saida + QStringLiteral(".parcial"));
  }
  if (!m_pintor.begin(m_impressora.get())) {
    m_erro = QStringLiteral("Não foi possível iniciar a impressão em ") + (saida.isEmpty() ? sel.Nome : saida);
    // The next attempt builds a new printer instead of inheriting this one's output settings.
    m_impressora.reset();
    return false;
  }
  m_paginas = 1;
  return true;
}

bool TImpressoraDesenho::NewPage() {
  // The active painter is tested first because `m_impressora` may be null outside a job.
  if (!m_pintor.isActive() || !m_impressora->newPage()) return false;
  ++m_paginas;
  return true;
}

namespace {

// A line wider than `largura` broken at its last blank that fits (the
// first part keeps its spacing, the rest goes on without leading blanks); a
// word wider than the line stays whole on a line of its own.
QStringList quebrarLinhaDesenho(QString linha, const QFontMetricsF& m, double largura) {
  QStringList r;
  while (m.horizontalAdvance(linha) > largura) {
    int n = int(linha.size());
    while (n > 0 && m.horizontalAdvance(linha.left(n)) > largura) --n;
    // Searching from n, not n - 1, finds a blank just after the part that fits. With equal letters
    // and room for 7, "aaa bbb ccc" has n = 7 and is cut there into "aaa bbb" and "ccc".
    int corte = int(linha.lastIndexOf(QLatin1Char(' '), n));
    while (corte > 0 && linha.at(corte - 1) == QLatin1Char(' ')) --corte;
    if (corte <= 0) {
      // No blank inside: the word goes whole up to the next blank.
      corte = int(linha.indexOf(QLatin1Char(' '), n));
      if (corte < 0) break;
    }
    r << linha.left(corte);
    linha = linha.mid(corte);
    while (linha.startsWith(QLatin1Char(' '))) linha.remove(0, 1);
    // Only blanks were left over, so no empty line is added.
    if (linha.isEmpty()) return r;
  }
  r << linha;
  return r;
}

}  // namespace

// Shrinks the font until the words of the lines that must break fit the page, then draws the
// lines, breaking them and turning pages as needed. A false result can mean no active job or a
// failed new page, but also that a word was still too wide at the smallest size, in which case all
// the lines were drawn.
bool TImpressoraDesenho::DesenharLinhas(const QStringList& linhas, QFont fonte, double x, double topo, double passo,
                                        int naMargem) {
  if (!m_pintor.isActive()) return false;
  const QPaintDevice* folha = m_pintor.device();
  const double largura = folha->width(), altura = folha->height();
  // A font set in pixels has no point size: 25 pixels at 200 dpi are 25 * 72 / 200 = 9 points.
  const double pontos = fonte.pointSizeF() > 0 ? fonte.pointSizeF() : fonte.pixelSize() * 72.0 / folha->logicalDpiY();
  // A font already below 6 points is its own minimum and is not reduced.
  const double minimo = std::min(pontos, 6.0);
  // The last `naMargem` lines start at the paper's edge instead of at x: of 10 lines with 2 such,
  // indexes 8 and 9.
  const auto margem = [&](int i) { return i >= linhas.size() - naMargem ? 0.0 : x; };
  // The widest word of a line that must break (a word is never broken).
  const auto maisLarga = [&](const QFont& f) {
    const QFontMetricsF m(f, folha);
    double r = 0;
    for (int i = 0; i < linhas.size(); ++i) {
      if (m.horizontalAdvance(linhas.at(i)) + margem(i) <= largura) continue;
      for (const QString& palavra : linhas.at(i).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        r = std::max(r, m.horizontalAdvance(palavra) + margem(i));
    }
    return r;
  };
  double tamanho = pontos;
  bool cabe = maisLarga(fonte) <= largura;
  // The 0.001 absorbs rounding, so the minimum itself is tried: 7, 6.5, 6.
  while (!cabe && tamanho - 0.5 >= minimo - 0.001) {
    tamanho -= 0.5;
    fonte.setPointSizeF(tamanho);
    cabe = maisLarga(fonte) <= largura;
  }
  // Line spacing shrinks with the font: a step of 30 at 9 points becomes 25 at 7.5.
  passo *= tamanho / pontos;
  m_pintor.setFont(fonte);
  const QFontMetricsF m(fonte, folha);
  const double linha = std::max(passo, m.height());
  double y = topo;
  for (int i = 0; i < linhas.size(); ++i)
    for (const QString& parte : quebrarLinhaDesenho(linhas.at(i), m, largura - margem(i))) {
      // The taller of step and font height decides, so letters are not cut at the foot. On a fresh
      // page the line is drawn even if it does not fit; otherwise pages would turn without end.
      if (y + linha > altura && y > topo) {
        if (!NewPage()) return false;
        y = topo;
      }
      // drawText places the baseline, so the ascent is added to make y the top of the line.
      m_pintor.drawText(QPointF(margem(i), y + m.ascent()), parte);
      y += passo;
    }
  return cabe;
}

bool TImpressoraDesenho::EndDoc() {
  if (!m_pintor.isActive()) return false;
  const bool fechou = m_pintor.end();
  const QString parcial = m_saida + QStringLiteral(".parcial");
  // Dropped after each job, so its output format, file name and paper do not reach the next one.
  m_impressora.reset();
  if (m_saida.isEmpty()) return fechou;
  QFile f(parcial);
  // A failed or empty result is removed, and a PDF already under the target name stays as it was.
  if (!fechou || !f.exists() || f.size() == 0) {
    f.remove();
    m_erro = QStringLiteral("Não foi possível gravar o arquivo ") + m_saida;
    return false;
  }
  // A file printer keeps every job, as a printer's tray keeps every sheet:
  // the job before is kept under the next number before this one takes
  // the printer's name.
  if (m_saidaDaImpressora && QFile::exists(m_saida)) {
    const QString guardado = ProximoPdfGuardado(m_saida);
    if (!QFile::rename(m_saida, guardado)) {
      m_erro = QStringLiteral("Não foi possível guardar o trabalho anterior em ") + guardado;
      f.remove();
      return false;
    }
  }
  // The rename below does not overwrite, so the target name has to be free.
  QFile::remove(m_saida);
  if (!f.rename(m_saida)) {
    m_erro = f.errorString();
    f.remove();
    return false;
  }
  return true;
}

namespace {

// The number of a job kept beside a file printer's PDF ("caixa.prn.3.pdf"
// beside "caixa.prn.pdf"), 0 for a file that is not one.
int numeroDoGuardado(const QString& nome, const QString& base) {
  if (!nome.startsWith(base + QLatin1Char('.')) || !nome.endsWith(QStringLiteral(".pdf"))) return 0;
  bool ok = false;
  // The 5 is the dot before the number plus ".pdf": "caixa.prn.3.pdf" has 15 characters and its
  // base 9, leaving 1, the "3".
  const int n = nome.mid(base.size() + 1, nome.size() - base.size() - 5).toInt(&ok);
  return ok && n > 0 ? n : 0;
}

}  // namespace

// Takes one more than the highest number, not the first gap: with 1 and 4 kept the next is 5, so
// higher numbers are later jobs.
QString ProximoPdfGuardado(const QString& pdf) {
  const QFileInfo info(pdf);
  const QString base = info.completeBaseName();
  int ultimo = 0;
  for (const QString& nome : info.dir().entryList({base + QStringLiteral(".*.pdf")}, QDir::Files))
    ultimo = std::max(ultimo, numeroDoGuardado(nome, base));
  return info.dir().filePath(base + QLatin1Char('.') + QString::number(ultimo + 1) + QStringLiteral(".pdf"));
}

// Lists the jobs oldest first: the kept ones in numeric order, so 10 follows 9, then the current
// PDF if it exists.
QStringList PdfsDaImpressora(const QString& pdf) {
  const QFileInfo info(pdf);
  const QString base = info.completeBaseName();
  QList<QPair<int, QString>> guardados;
  for (const QString& nome : info.dir().entryList({base + QStringLiteral(".*.pdf")}, QDir::Files))
    if (const int n = numeroDoGuardado(nome, base)) guardados.append({n, info.dir().filePath(nome)});
  std::sort(guardados.begin(), guardados.end());
  QStringList r;
  for (const auto& g : guardados) r << g.second;
  if (info.exists()) r << info.filePath();
  return r;
}

QPageSize TImpressoraDesenho::TamanhoPapel() const {
  prepararImpressora();
  return m_impressora->pageLayout().pageSize();
}

int TImpressoraDesenho::LarguraPapel() const {
  // In tenths of a millimetre: A4 gives 2100 here and 2970 for the height, in landscape too, since
  // a QPageSize is not turned with the layout.
  return qRound(TamanhoPapel().size(QPageSize::Millimeter).width() * 10);
}
int TImpressoraDesenho::AlturaPapel() const {
  return qRound(TamanhoPapel().size(QPageSize::Millimeter).height() * 10);
}

QPageLayout::Orientation TImpressoraDesenho::Orientacao() const { return m_orientacao; }

void TImpressoraDesenho::DefinirOrientacao(QPageLayout::Orientation o) {
  m_orientacao = o;
  // Without a printer yet, the stored value is applied when one is built.
  if (m_impressora) m_impressora->setPageOrientation(o);
}
