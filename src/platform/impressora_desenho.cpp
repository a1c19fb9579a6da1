#include "platform/impressora_desenho.h"
#include "platform/papel_trabalho.h"

#include <QFile>
#include <QPrinter>

namespace {
// Device units of a drawn job: dots per inch of the page painted on.
constexpr int Resolucao = 200;
}  // namespace

TImpressoraDesenho::TImpressoraDesenho() = default;
TImpressoraDesenho::~TImpressoraDesenho() {
  if (m_pintor.isActive()) m_pintor.end();
}

TImpressoraDesenho& ImpressoraDesenho() {
  static TImpressoraDesenho p;
  return p;
}

QStringList TImpressoraDesenho::Printers() const {
  QStringList nomes;
  for (const ImpressoraInstalada& i : SistemaImpressao::Instaladas()) nomes.append(i.Nome);
  return nomes;
}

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
  m_indice = indice < 0 ? -1 : indice;
  m_impressora.reset();
}

ImpressoraInstalada TImpressoraDesenho::Selecionada() const {
  const QList<ImpressoraInstalada> lista = SistemaImpressao::Instaladas();
  int i = -1;
  if (!LerIndice(i) || i >= lista.size()) return {};
  return lista.at(i);
}

void TImpressoraDesenho::Reiniciar() {
  m_indice = -1;
  m_impressora.reset();
}

void TImpressoraDesenho::prepararImpressora() const {
  if (m_impressora) return;
  m_impressora = std::make_unique<QPrinter>(QPrinter::HighResolution);
  const ImpressoraInstalada sel = Selecionada();
  if (sel.Nome.isEmpty() || sel.EhArquivo()) {
    m_impressora->setOutputFormat(QPrinter::PdfFormat);
    m_impressora->setPageSize(QPageSize(QPageSize::A4));
  } else {
    m_impressora->setPrinterName(sel.Porta);
  }
  m_impressora->setResolution(Resolucao);
  // Stored report pages place everything from the paper's corner.
  m_impressora->setFullPage(true);
  m_impressora->setPageOrientation(m_orientacao);
}

namespace {

QPageSize& papelDoTrabalho() {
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
    papel = QPageSize();
  }
  const ImpressoraInstalada sel = Selecionada();
  QString saida = m_pdf;
  m_pdf.clear();
  if (saida.isEmpty() && sel.EhArquivo()) saida = sel.Porta + QStringLiteral(".pdf");
  if (saida.isEmpty() && sel.Nome.isEmpty()) {
    m_erro = QStringLiteral("Nenhuma impressora instalada");
    return false;
  }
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
    m_impressora.reset();
    return false;
  }
  m_paginas = 1;
  return true;
}

bool TImpressoraDesenho::NewPage() {
  if (!m_pintor.isActive() || !m_impressora->newPage()) return false;
  ++m_paginas;
  return true;
}

bool TImpressoraDesenho::EndDoc() {
  if (!m_pintor.isActive()) return false;
  const bool fechou = m_pintor.end();
  const QString parcial = m_saida + QStringLiteral(".parcial");
  m_impressora.reset();
  if (m_saida.isEmpty()) return fechou;
  QFile f(parcial);
  if (!fechou || !f.exists() || f.size() == 0) {
    f.remove();
    m_erro = QStringLiteral("Não foi possível gravar o arquivo ") + m_saida;
    return false;
  }
  QFile::remove(m_saida);
  if (!f.rename(m_saida)) {
    m_erro = f.errorString();
    f.remove();
    return false;
  }
  return true;
}

QPageSize TImpressoraDesenho::TamanhoPapel() const {
  prepararImpressora();
  return m_impressora->pageLayout().pageSize();
}

int TImpressoraDesenho::LarguraPapel() const {
  return qRound(TamanhoPapel().size(QPageSize::Millimeter).width() * 10);
}
int TImpressoraDesenho::AlturaPapel() const {
  return qRound(TamanhoPapel().size(QPageSize::Millimeter).height() * 10);
}

QPageLayout::Orientation TImpressoraDesenho::Orientacao() const { return m_orientacao; }

void TImpressoraDesenho::DefinirOrientacao(QPageLayout::Orientation o) {
  m_orientacao = o;
  if (m_impressora) m_impressora->setPageOrientation(o);
}
