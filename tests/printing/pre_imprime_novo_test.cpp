// The report preview driven as a user does: its tool bar and keys, the print
// panel on file printers, the save panel and mailing; and the shared entry's
// modes, stop flag and return record.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QToolButton>

#include "platform/aplicacao.h"
#include "platform/impressora_desenho.h"
#include "platform/impressora_sistema.h"
#include "printing/pre_imprime.h"
#include "printing/pre_impressao_relatorio.h"
#include "printing/relatorio_layout.h"
#include "printing/telas/paineis_previa.h"
#include "printing/telas/pre_imprime_novo.h"
#include "printing/telas/visor_paginas.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"
#include "support/teclas_teste.h"
#include "support/teste.h"

namespace {

// Runs the pdftotext program, which must be installed; "-" sends the text to standard output. It
// waits up to 30 seconds, and when the file is missing the result is an empty string.
QString textoPdf(const QString& pdf) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

// pdftotext ends each page with a form feed, so counting them counts the pages: 3 for a three-page
// file, 0 when there is no output.
int paginasPdf(const QString& pdf) { return int(textoPdf(pdf).count(QLatin1Char('\f'))); }

// Keys as a person types them, to the widget that has the focus.
void teclar(int tecla, const QString& texto = QString()) {
  // A failed ASSERT returns from this function only, and the calling test goes on. ASSERT also
  // needs the function to return void.
  QWidget* alvo = QApplication::focusWidget();
  ASSERT_NE(alvo, nullptr);
  QKeyEvent aperta(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
  QApplication::sendEvent(alvo, &aperta);
  // The release goes to the widget that took the press, even if the press moved the focus. That
  // widget must still exist here, so a key that closes its window has to leave the deletion for
  // later.
  QKeyEvent solta(QEvent::KeyRelease, tecla, Qt::NoModifier, texto);
  QApplication::sendEvent(alvo, &solta);
}
void digitar(const QString& texto) {
  // A digit gets its own key code, so "2" is Key_0 + 2. Other characters, the slash included,
  // share Key_A and are told apart by their text.
  for (QChar c : texto) teclar(c.isDigit() ? Qt::Key_0 + c.digitValue() : Qt::Key_A, QString(c));
}

// A report of `n` pages, one row a page ("Linha k"), and an optional picture.
class RelatorioDePaginas : public TRelatorioLayout {
public:
  // The detail band is 1000 high, so one row takes a page and n rows give n pages.
  RelatorioDePaginas(int n, const QString& figura = QString()) {
    QString texto = QStringLiteral("relatorio margens=38,38,38,38\nbanda tipo=detalhe altura=1000\n"
                                   "texto left=0 top=0 width=300 height=20 campo=LINHA\n");
    if (!figura.isEmpty())
      texto += QStringLiteral("imagem left=0 top=40 width=60 height=40 arquivo=\"%1\"\n").arg(figura);
    Layout = LerLayoutRelatorio(texto);
    std::vector<QStringList> linhas;
    for (int i = 1; i <= n; ++i) linhas.push_back({QStringLiteral("Linha %1").arg(i)});
    m_dados = std::make_unique<TDadosTabelaRelatorio>(QStringList{QStringLiteral("LINHA")}, linhas);
    // The base class gets a plain pointer while m_dados keeps ownership. m_dados is destroyed
    // before the base part of the object, so the data must not be used from the base's destructor.
    Dados = m_dados.get();
    PosicionarDados = [this](int r) { Posicoes << r; };
  }
  // The positions the report was asked to move to, in order; it stays empty when none was asked
  // for.
  QList<int> Posicoes;

private:
  std::unique_ptr<TDadosTabelaRelatorio> m_dados;
};

class PreviaRelatorio : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    SistemaImpressao::DefinirPasta(Pasta());
    // lp and lpstat are pointed at names in the test's folder that the fixture does not create,
    // which keeps the tests away from the machine's print queues. These are shared settings, so
    // TearDown puts the usual names back.
    SistemaImpressao::ProgramaLp() = Pasta() + QStringLiteral("/sem-lp");
    SistemaImpressao::ProgramaLpstat() = Pasta() + QStringLiteral("/sem-lpstat");
    QSettings ini(SistemaImpressao::ArquivoConfiguracao(), QSettings::IniFormat);
    // Two printers that write to files, with A as the default. The first field of the device entry
    // is the printer's name, which Dispositivo() reads back.
    ini.setValue(QStringLiteral("impressoras/A"), QStringLiteral("a.prn"));
    ini.setValue(QStringLiteral("impressoras/B"), QStringLiteral("b.prn"));
    ini.setValue(QStringLiteral("windows/device"), QStringLiteral("A,ARQUIVO,a.prn"));
    // The settings are written out before the printer object starts again and the hub stores the
    // default printer.
    ini.sync();
    ImpressoraDesenho().Reiniciar();
    Proceda->GuardarImpressoraPadrao();
    Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
    RegistrarJanelasImpressao();
    // The save panel writes into these three folders. A later test relies on pdf/falta not being
    // among them.
    for (const char* p : {"txt", "pdf", "htm"}) QDir(Pasta()).mkpath(QString::fromLatin1(p));
  }
  void TearDown() override {
    // A preview that a failed test left open is removed first. The pointer clears itself when the
    // window is deleted, so a test that already closed it is fine.
    if (PreImprimeNovo) delete PreImprimeNovo.data();
    // Both globals may still refer to things local to a finished test, a widget and a function
    // that captures a local list, so they are cleared.
    FocoAposImpressao = nullptr;
    Vizinhos().ChamarModulo = nullptr;
    SistemaImpressao::ProgramaLp() = QStringLiteral("lp");
    SistemaImpressao::ProgramaLpstat() = QStringLiteral("lpstat");
    ImpressoraDesenho().Reiniciar();
    TesteComBanco::TearDown();
  }
  QString Dispositivo() const { return SistemaImpressao::LerDispositivo().section(QLatin1Char(','), 0, 0); }
  // Opens the preview in mode "V" and returns it. The reference holds only while the window is
  // open, and the report must outlive the window.
  TPreImprimeNovo& Previa(TRelatorio& r, const QString& registro = QString()) {
    PreImpressaoRelatorio(nullptr, &r, QStringLiteral("N"), true, QStringLiteral("V"), registro);
    EXPECT_TRUE(PreImprimeNovo && PreImprimeNovo->isVisible());
    // No window manager here: the preview is made the active window by hand.
    QApplication::setActiveWindow(PreImprimeNovo);
    PreImprimeNovo->setFocus();
    return *PreImprimeNovo;
  }
};

TEST_F(PreviaRelatorio, PaginasDoisATresNaImpressoraBEAPadraoDeVolta) {
  RelatorioDePaginas rel(3);
  TPreImprimeNovo& v = Previa(rel);
  EXPECT_EQ(v.windowTitle(), QStringLiteral("Visualizador de Relatório"));
  EXPECT_EQ(v.LblPreviewPage->text(), QStringLiteral("Pág. 1/3"));
  teclar(Qt::Key_PageDown);
  EXPECT_EQ(v.LblPreviewPage->text(), QStringLiteral("Pág. 2/3"));

  v.ImprimirPreImpressao->click();
  TPainelImpressao& p = *v.EscolherImpressora;
  ASSERT_TRUE(p.isVisible());
  EXPECT_EQ(p.Todas->text(), QStringLiteral("Todas as 3 páginas"));
  EXPECT_EQ(p.PaginaFim->text(), QStringLiteral("3"));
  p.NomeImpressora->setCurrentIndex(p.NomeImpressora->findText(QStringLiteral("B")));
  p.PaginaInicio->setFocus();
  // The text is selected so that the typed 2 replaces the first page instead of joining it. Typing
  // here also has to choose the page range option.
  p.PaginaInicio->selectAll();
  digitar(QStringLiteral("2"));
  EXPECT_TRUE(p.FaixaPagina->isChecked());
  teclar(Qt::Key_Return);
  EXPECT_FALSE(p.isVisible());
  // The output takes the printer's file name with .pdf added. Pages 2 to 3 make two pages, and a
  // missing a.prn.pdf shows that the default printer got nothing.
  const QString pdf = Pasta() + QStringLiteral("/b.prn.pdf");
  EXPECT_EQ(paginasPdf(pdf), 2);
  const QString texto = textoPdf(pdf);
  EXPECT_TRUE(texto.contains(QStringLiteral("Linha 2")) && texto.contains(QStringLiteral("Linha 3")));
  EXPECT_FALSE(texto.contains(QStringLiteral("Linha 1")));
  EXPECT_FALSE(QFile::exists(Pasta() + QStringLiteral("/a.prn.pdf")));
  EXPECT_EQ(Dispositivo(), QStringLiteral("A"));
  EXPECT_TRUE(Roteiro.Mensagens().empty());

  // An end below the start, or a start that is not a number: the message, nothing printed.
  for (const char* inicio : {"3", "x"}) {
    // 3 to 2 runs backwards, and "x" is no number; both give the same message. The panel stays
    // open after it, so Esc must close it before the next round.
    v.ImprimirPreImpressao->click();
    p.PaginaInicio->setText(QString::fromLatin1(inicio));
    p.PaginaFim->setText(QStringLiteral("2"));
    p.SigaImpressao->click();
    EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral(
        "ANA, a página final da faixa não pode ser menor que a Inicial., por favor Verifique !!!")));
    EXPECT_TRUE(p.isVisible());
    teclar(Qt::Key_Escape);
    EXPECT_FALSE(p.isVisible());
  }
  EXPECT_EQ(paginasPdf(pdf), 2);
}

TEST_F(PreviaRelatorio, UmaPaginaSoDesabilitaAsFaixas) {
  RelatorioDePaginas rel(1);
  TPreImprimeNovo& v = Previa(rel);
  v.ImprimirPreImpressao->click();
  TPainelImpressao& p = *v.EscolherImpressora;
  EXPECT_EQ(p.Todas->text(), QStringLiteral("Só tem uma Página"));
  EXPECT_FALSE(p.FaixaPagina->isEnabled() || p.PaginaInicio->isEnabled() || p.PaginaFim->isEnabled());
  // The print panel is closed before the save panel is opened, which has to show the same limits
  // for a single page.
  v.CancelaImpressaoClick();
  v.BtPdf->click();
  TPainelGravar& g = *v.PnGravar;
  EXPECT_EQ(g.GravarTodas->text(), QStringLiteral("Só tem uma Página"));
  EXPECT_FALSE(g.FaixaGravar->isEnabled() || g.GravarInicio->isEnabled() || g.GravarFim->isEnabled());
}

TEST_F(PreviaRelatorio, ModosParadaERegistroDeRetorno) {
  // "P" with the flag false: nothing shown, every page printed, the last page kept.
  RelatorioDePaginas rel(3);
  PreImpressaoRelatorio(nullptr, &rel, QString(), false, QStringLiteral("P"), QString());
  EXPECT_FALSE(PreImprimeNovo);
  EXPECT_EQ(paginasPdf(Pasta() + QStringLiteral("/a.prn.pdf")), 3);
  // The number of the last page printed is left in the hub for the caller.
  EXPECT_EQ(Proceda->NotaFim.Text, QStringLiteral("3"));

  // "S": the caller's next statement does not run, the preview stays open.
  bool seguiu = false;
  // The lambda plays the calling routine: the assignment after the call would run if the stop flag
  // did not throw EAbort.
  auto chamador = [&] {
    PreImpressaoRelatorio(nullptr, &rel, QStringLiteral("S"), true, QStringLiteral("V"), QString());
    seguiu = true;
  };
  EXPECT_THROW(chamador(), EAbort);
  EXPECT_FALSE(seguiu);
  ASSERT_TRUE(PreImprimeNovo && PreImprimeNovo->isVisible());
  // The preview survives the exception, so it is deleted by hand before the next cases open
  // theirs.
  delete PreImprimeNovo.data();

  // The return record moves the report's data as the preview closes.
  const struct {
    // "N" asks for no move, "7" moves to 7, and both an empty text and "abc" come out as 0.
    const char* registro;
    QList<int> posicoes;
  } casos[] = {{"N", {}}, {"", {0}}, {"7", {7}}, {"abc", {0}}};
  for (const auto& c : casos) {
    RelatorioDePaginas r(2);
    QWidget tela;
    auto* outro = new QLineEdit(&tela);
    auto* foco = new QLineEdit(&tela);
    tela.show();
    // The focus starts on the other field, so finding it on foco at the end proves that closing
    // the preview moved it.
    outro->setFocus();
    FocoAposImpressao = foco;
    Previa(r, QString::fromLatin1(c.registro)).BtSair->click();
    // Closing posts the deletion of the window. It is carried out here, while the report and the
    // widgets of this round still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(PreImprimeNovo);
    EXPECT_EQ(r.Posicoes, c.posicoes) << c.registro;
    // The window's own focus widget is asked, which is kept even when the window is not the active
    // one.
    EXPECT_EQ(tela.focusWidget(), foco);
  }
}

TEST_F(PreviaRelatorio, ZoomNaoDesceDeDezENaoAceitaDigitacao) {
  RelatorioDePaginas rel(2);
  TPreImprimeNovo& v = Previa(rel);
  v.spZoom->setFocus();
  digitar(QStringLiteral("55"));
  EXPECT_NE(v.spZoom->text(), QStringLiteral("55"));
  // setText goes around the refusal of typed digits, and Enter then applies the value.
  v.spZoom->setText(QStringLiteral("10 %"));
  teclar(Qt::Key_Return);
  EXPECT_EQ(v.rlViewer->Zoom(), 10);
  // At 10 the minus button changes nothing, and the plus key then goes up by 10 to 20.
  v.BtZoomMenus->click();
  EXPECT_EQ(v.rlViewer->Zoom(), 10);
  EXPECT_EQ(v.spZoom->text(), QStringLiteral("10 %"));
  teclar(Qt::Key_Plus);
  EXPECT_EQ(v.rlViewer->Zoom(), 20);
  // Several pages, then one page 40 points larger.
  v.BtVarias->click();
  EXPECT_EQ(v.rlViewer->PaginasVisiveis(), 2);
  // The zoom that fits two pages is kept, because the return to one page is measured from it.
  const int encaixe = v.rlViewer->Zoom();
  v.BtVarias->click();
  EXPECT_EQ(v.rlViewer->PaginasVisiveis(), 1);
  EXPECT_EQ(v.rlViewer->Zoom(), encaixe + 40);
  // Esc in the zoom box closes the preview.
  v.spZoom->setFocus();
  teclar(Qt::Key_Escape);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(PreImprimeNovo);
}

TEST_F(PreviaRelatorio, GravaTextoPdfEPaginaWeb) {
  QImage figura(30, 20, QImage::Format_RGB32);
  figura.fill(Qt::red);
  figura.save(Pasta() + QStringLiteral("/logo.png"));
  RelatorioDePaginas rel(2, Pasta() + QStringLiteral("/logo.png"));
  TPreImprimeNovo& v = Previa(rel);
  // Each format by its button's key (Alt and its letter), the page having
  // the keys.
  const struct {
    int tecla;
    const char* arquivo;
  } casos[] = {{Qt::Key_T, "txt/relat.txt"}, {Qt::Key_P, "pdf/relat.pdf"}, {Qt::Key_H, "htm/relat.htm"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.arquivo);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    TeclaTeste(QApplication::focusWidget(), c.tecla, QString(), Qt::AltModifier);
    // A key's click comes as the button's animated click.
    QElapsedTimer t;
    // The click arrives from a timer, so events are processed until the panel shows, for 2 seconds
    // at most; the check after the loop reports a panel that did not open.
    for (t.start(); !v.PnGravar->isVisible() && t.elapsed() < 2000;) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(v.PnGravar->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), v.PnGravar->FileName);
    // The name is typed without an extension; the file found below must have the right one and be
    // in its format's folder.
    digitar(QStringLiteral("relat"));
    teclar(Qt::Key_Return);
    EXPECT_FALSE(v.PnGravar->isVisible()) << Roteiro.Textos().toStdString();
    EXPECT_TRUE(QFile::exists(Pasta() + QLatin1Char('/') + QLatin1String(c.arquivo))) << c.arquivo;
  }
  QFile txt(Pasta() + QStringLiteral("/txt/relat.txt"));
  ASSERT_TRUE(txt.open(QIODevice::ReadOnly));
  const QList<QByteArray> linhas = txt.readAll().split('\n');
  QStringList lidas;
  // The text ends with a line break, so the split leaves an empty last piece, which is dropped.
  // The other pieces must end in a carriage return, hold some text and have no control characters.
  for (const QByteArray& l : linhas.mid(0, linhas.size() - 1)) {
    ASSERT_TRUE(l.endsWith('\r'));
    const QByteArray conteudo = l.chopped(1);
    EXPECT_FALSE(conteudo.trimmed().isEmpty());
    // The cast matters where char is signed: an accented Latin-1 letter would be negative and fail
    // the comparison.
    for (char ch : conteudo) EXPECT_GE(uchar(ch), 32);
    lidas << QString::fromLatin1(conteudo).trimmed();
  }
  EXPECT_EQ(lidas, (QStringList{QStringLiteral("Linha 1"), QStringLiteral("Linha 2")}));
  EXPECT_EQ(paginasPdf(Pasta() + QStringLiteral("/pdf/relat.pdf")), 2);

  // The web page names its pictures ".jpg", and every one of them is there.
  QFile html(Pasta() + QStringLiteral("/htm/relat.htm"));
  ASSERT_TRUE(html.open(QIODevice::ReadOnly));
  const QString pagina = QString::fromUtf8(html.readAll());
  EXPECT_FALSE(pagina.contains(QStringLiteral(".bmp")));
  const auto figuras = QRegularExpression(QStringLiteral("src=\"([^\"]+)\"")).globalMatch(pagina);
  int n = 0;
  for (auto it = figuras; it.hasNext(); ++n) {
    const QString nome = it.next().captured(1);
    EXPECT_TRUE(nome.endsWith(QStringLiteral(".jpg")));
    EXPECT_TRUE(QFile::exists(Pasta() + QStringLiteral("/htm/") + nome)) << nome.toStdString();
  }
  // Two pages with one picture each. Without this count the loop would also pass on a page with no
  // pictures.
  EXPECT_EQ(n, 2);
  EXPECT_TRUE(QDir(Pasta() + QStringLiteral("/htm")).entryList({QStringLiteral("*.bmp")}).isEmpty());
  EXPECT_TRUE(Roteiro.Mensagens().empty());

  // An empty name, and a folder that cannot be written: the message and no file.
  v.BtPdf->click();
  // Enter on the empty name leaves the panel open, so the next name is typed into the same panel.
  teclar(Qt::Key_Return);
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("ANA, Define o Nome do Arquivos que será Gravado !!!")));
  digitar(QStringLiteral("falta/relat"));
  teclar(Qt::Key_Return);
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("ANA, não foi possível gravar o arquivo")));
  EXPECT_FALSE(QFile::exists(Pasta() + QStringLiteral("/pdf/falta/relat.pdf")));
  // The file saved earlier is still the only one in the folder, so neither failed attempt left a
  // partial file there.
  EXPECT_TRUE(QDir(Pasta() + QStringLiteral("/pdf")).entryList(QDir::Files) == QStringList{QStringLiteral("relat.pdf")});
}

TEST_F(PreviaRelatorio, EmailComPdfEPaginaWeb) {
  QStringList chamadas;
  Vizinhos().ChamarModulo = [&](const QString& entrada, const QStringList& argumentos) {
    chamadas << entrada + QLatin1Char(' ') + argumentos.join(QLatin1Char(','));
    return true;
  };
  RelatorioDePaginas rel(2);
  Previa(rel).BtEmail->click();
  EXPECT_EQ(paginasPdf(Pasta() + QStringLiteral("/pdfrel.pdf")), 2);
  EXPECT_TRUE(QFile::exists(Pasta() + QStringLiteral("/webrel.htm")));
  EXPECT_FALSE(QFile::exists(Pasta() + QStringLiteral("/webrelt.htm")));
  // Both files are written, but the mail entry is called once and receives the web page alone.
  EXPECT_EQ(chamadas, QStringList{QStringLiteral("TFormInternet.CriarEmailUnico ") + Pasta() + QStringLiteral("/webrel.htm")});
}

}  // namespace
