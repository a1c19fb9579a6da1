// The print previews behind the hub's report set-up and template runs.
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProgressBar>
#include <QSettings>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "platform/impressora_desenho.h"
#include "platform/impressora_sistema.h"
#include "printing/pre_imprime.h"
#include "printing/regras/saida_relatorio.h"
#include "printing/relatorio_layout.h"
#include "printing/telas/paineis_previa.h"
#include "printing/telas/visor_paginas.h"
#include "shared/print_dos.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"
#include "support/teclas_teste.h"
#include "support/teste.h"

namespace {

// Gives each test one configured printer and the registered preview windows, then undoes the
// process-wide state they leave: the modal script, the preview window, the hub's hooks and the
// lpstat program name. Hooks that a single test installs, such as MontaHelp, are put back by that
// test.
class Previas : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    // Nothing here creates this file, so the machine's own printers cannot leak into the results
    // through lpstat.
    SistemaImpressao::ProgramaLpstat() = Pasta() + QStringLiteral("/sem-lpstat");
    // The temporary QSettings writes its value out when it is destroyed at the end of this
    // statement, so the printer is on file before Reiniciar runs.
    QSettings(SistemaImpressao::ArquivoConfiguracao(), QSettings::IniFormat)
        .setValue(QStringLiteral("impressoras/LASER"), QStringLiteral("laser.prn"));
    ImpressoraDesenho().Reiniciar();
    RegistrarJanelasImpressao();
  }
  void TearDown() override {
    // The scripts capture locals of the test body, which are gone by now, so the script is dropped
    // before anything below could run a dialog.
    DefinirRoteiroModal(nullptr);
    // PreImprime turns null when its window is destroyed, so after a test that already closed the
    // window this deletes a null pointer, which does nothing.
    delete PreImprime.data();
    ServicosVizinhos& v = Vizinhos();
    v.AbrirPreImprime = nullptr;
    v.PreImprimeFormOrigem = nullptr;
    v.ExecutarModeloRelatorio = nullptr;
    SistemaImpressao::ProgramaLpstat() = QStringLiteral("lpstat");
    TesteComBanco::TearDown();
  }
};

TEST_F(Previas, PreviaDeRelatorioPassaPelaJanelaDePreImpressao) {
  QWidget origem;
  TRelatorio relatorio;
  relatorio.resize(300, 200);
  // The hub hands the calling form and the report over first, the gauge at 0.
  Vizinhos().PreImprimeFormOrigem(&origem, &relatorio);
  // An ASSERT, because the lines below dereference the window.
  ASSERT_TRUE(PreImprime);
  EXPECT_EQ(PreImprime->Origem, &origem);
  EXPECT_EQ(PreImprime->Relatorio, &relatorio);
  EXPECT_FALSE(PreImprime->PnProgresso->isHidden());
  EXPECT_EQ(PreImprime->ProgressoPreview->value(), 0);

  Proceda->PrepararRelatorio(&origem, &relatorio, nullptr, nullptr, nullptr, QStringLiteral("V"));
  EXPECT_TRUE(PreImprime->isVisible());
  EXPECT_EQ(PreImprime->windowTitle(), QStringLiteral("Pré Impressão"));
  EXPECT_EQ(PreImprime->TotalPagina->text(), QStringLiteral("1"));
  EXPECT_TRUE(PreImprime->PnProgresso->isHidden());

  // The same window serves the next report.
  TPreImprime* janela = PreImprime;
  // Comparing the pointers shows that the window was kept, not replaced by another with the same
  // content.
  Proceda->PrepararImpressoras();
  EXPECT_EQ(PreImprime, janela);
}

TEST_F(Previas, ModeloRodaNumaJanelaPropriaQueSeDesfazDepois) {
  QDir(Pasta()).mkpath(QStringLiteral("frp"));
  // The test compares these bytes as loaded, so they need not form a real layout.
  EscreverArquivo(QStringLiteral("frp/caixa.fr3"), "<modelo/>");
  Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
  QStringList vistos;
  QByteArray carregado;
  // The script plays the user while the dialog is modal. It must collect everything now, since the
  // window no longer exists once ImprimirFastReport returns. The cast to a reference throws if
  // some other dialog turns up.
  DefinirRoteiroModal([&](QDialog& d) {
    auto& janela = dynamic_cast<TPreImprimeFast&>(d);
    carregado = janela.frxReport1->Conteudo;
    for (const char* conjunto : {"TituloPrincipal", "TituloSecundario", "TituloTerciario", "Operador"})
      vistos << TPreImprimeFast::ValorUsuario(QString::fromLatin1(conjunto));
    return 1;
  });
  EXPECT_TRUE(ImprimirFastReport(QStringLiteral("caixa.fr3"), QStringLiteral("Caixa"), QStringLiteral("Dia"),
                                 QString(), nullptr));
  EXPECT_EQ(carregado, QByteArray("<modelo/>"));
  // The third title was passed as a null QString, which compares equal to the empty text.
  EXPECT_EQ(vistos, (QStringList{"Caixa", "Dia", "", "ANA"}));
  EXPECT_FALSE(PreImprimeFast);
}


// A report of three pages, one row a page.
class TresPaginas : public TRelatorioLayout {
public:
  TresPaginas()
      : m_dados({QStringLiteral("L")}, {{QStringLiteral("Um")}, {QStringLiteral("Dois")}, {QStringLiteral("Tres")}}) {
    // At a height of 1000 the detail band leaves room for one row a page, so the three rows give
    // the three pages the test counts.
    Layout = LerLayoutRelatorio(QStringLiteral("relatorio\nbanda tipo=detalhe altura=1000\n"
                                               "texto left=0 top=0 width=200 height=20 campo=L\n"));
    // This points into the object itself, so a copy would still refer to the original's rows. It
    // is set in the body, once m_dados has been built.
    Dados = &m_dados;
  }

private:
  TDadosTabelaRelatorio m_dados;
};

// sendEvent delivers the key straight to the target and returns after it is handled, so no focus
// is needed and the caller can check the effect on its next line.
void teclarPreImprime(QWidget* alvo, int tecla) {
  QKeyEvent e(QEvent::KeyPress, tecla, Qt::NoModifier);
  QApplication::sendEvent(alvo, &e);
}

TEST_F(Previas, PreImpressaoPaginasZoomImpressaoEAjuda) {
  QSettings ini(SistemaImpressao::ArquivoConfiguracao(), QSettings::IniFormat);
  ini.setValue(QStringLiteral("impressoras/OUTRA"), QStringLiteral("outra.prn"));
  ini.setValue(QStringLiteral("windows/device"), QStringLiteral("LASER,ARQUIVO,laser.prn"));
  // Unlike the temporary in SetUp, this object lives until the test ends, so its values must be
  // flushed before Reiniciar and GuardarImpressoraPadrao run.
  ini.sync();
  ImpressoraDesenho().Reiniciar();
  Proceda->GuardarImpressoraPadrao();
  Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
  QStringList ajudas;
  Vizinhos().MontaHelp = [&](const QString& topico) { ajudas << topico; };

  TresPaginas relatorio;
  Proceda->PrepararRelatorio(nullptr, &relatorio, nullptr, nullptr, nullptr, QStringLiteral("V"));
  ASSERT_TRUE(PreImprime && PreImprime->isVisible());
  TPreImprime& v = *PreImprime;
  EXPECT_EQ(v.TotalPagina->text(), QStringLiteral("3"));
  EXPECT_TRUE(v.PnProgresso->isHidden());
  // Pages arriving while the report is generated: the gauge from the second on.
  v.MyPrevFormPageAvailable(2);
  EXPECT_FALSE(v.PnProgresso->isHidden());
  // Page 3 is the last of the total of 3, so the gauge goes away again.
  v.MyPrevFormPageAvailable(3);
  EXPECT_TRUE(v.PnProgresso->isHidden());

  teclarPreImprime(&v, Qt::Key_PageDown);
  EXPECT_EQ(v.PaginaAtual->text(), QStringLiteral("2"));
  v.Fim->click();
  EXPECT_EQ(v.PaginaAtual->text(), QStringLiteral("3"));
  // The steps are checked against the starting zoom, whatever it is: plus adds 30 and ZoomMenus
  // takes the same 30 off.
  const int zoom = v.MyPrevForm->Zoom();
  teclarPreImprime(&v, Qt::Key_Plus);
  EXPECT_EQ(v.MyPrevForm->Zoom(), zoom + 30);
  v.ZoomMenus->click();
  EXPECT_EQ(v.MyPrevForm->Zoom(), zoom);

  // A range the wrong way round: the message captioned "Erro".
  v.ImprimirPreImpressao->click();
  TPainelImpressao& p = *v.EscolherImpressora;
  ASSERT_TRUE(p.isVisible());
  EXPECT_EQ(p.Todas->text(), QStringLiteral("Todas as 3 páginas"));
  p.PaginaInicio->setText(QStringLiteral("3"));
  p.PaginaFim->setText(QStringLiteral("1"));
  p.SigaImpressao->click();
  ASSERT_EQ(Roteiro.Mensagens().size(), 1u);
  EXPECT_EQ(Roteiro.Mensagens()[0].Titulo, QStringLiteral("Erro"));
  // Pages 2 to 3 on the other printer, which stays the default until the preview closes.
  p.NomeImpressora->setCurrentIndex(p.NomeImpressora->findText(QStringLiteral("OUTRA")));
  p.PaginaInicio->setText(QStringLiteral("2"));
  p.PaginaFim->setText(QStringLiteral("3"));
  // The key goes to the preview window, not to the panel, and still confirms the panel's choices.
  teclarPreImprime(&v, Qt::Key_Return);
  EXPECT_FALSE(p.isVisible());
  EXPECT_EQ(SistemaImpressao::LerDispositivo().section(QLatin1Char(','), 0, 0), QStringLiteral("OUTRA"));
  // The output takes the printer's configured file name and adds the extension: OUTRA is set to
  // outra.prn, hence outra.prn.pdf.
  QFile pdf(Pasta() + QStringLiteral("/outra.prn.pdf"));
  EXPECT_TRUE(pdf.exists());

  // Right click on a part: help on the part's name.
  QMouseEvent direito(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
  QApplication::sendEvent(v.ImprimirPreImpressao, &direito);
  EXPECT_EQ(ajudas, QStringList{QStringLiteral("ImprimirPreImpressao")});

  v.Sair->click();
  // Deferred deletions wait for an event loop, which the test does not run here, so they are
  // delivered by hand. Otherwise PreImprime could still be set on the next line.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(PreImprime);
  EXPECT_EQ(SistemaImpressao::LerDispositivo().section(QLatin1Char(','), 0, 0), QStringLiteral("LASER"));
  Vizinhos().MontaHelp = nullptr;
}

// The report's preview prints by its key: Alt+P ("Imprimir", as the other
// preview's "Imprima") sends its pages to the default printer at once.
TEST_F(Previas, ModeloImpressoPeloTeclado) {
  QDir(Pasta()).mkpath(QStringLiteral("frp"));
  EscreverArquivo(QStringLiteral("frp/caixa.fr3"), "relatorio nome=\"Caixa\"\nbanda tipo=cabecalho altura=40\n"
                                                   "rotulo left=0 top=0 width=400 height=20 texto=\"IMPRESSO\"\n");
  const QString pdf = Pasta() + QStringLiteral("/impresso.pdf");
  ImpressoraDesenho().SaidaPdf(pdf);
  DefinirRoteiroModal([&](QDialog& d) {
    d.show();
    d.activateWindow();
    // Alt+P is sent to the focused widget, so the dialog is made active first. If nothing takes
    // the focus, the key goes to the dialog itself.
    QApplication::setActiveWindow(&d);
    QCoreApplication::processEvents();
    TeclaTeste(QApplication::focusWidget() ? QApplication::focusWidget() : &d, Qt::Key_P, QString(), Qt::AltModifier);
    // The wait ends as soon as the file appears. After 2 seconds it gives up, so a failed print
    // ends in the check below instead of hanging the run.
    QElapsedTimer espera;
    espera.start();
    while (!QFile::exists(pdf) && espera.elapsed() < 2000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return 0;
  });
  EXPECT_TRUE(ImprimirFastReport(QStringLiteral("caixa.fr3"), QStringLiteral("Caixa"), QString(), QString(), nullptr));
  ImpressoraDesenho().SaidaPdf(QString());
  EXPECT_TRUE(QFile::exists(pdf)) << Roteiro.Textos().toStdString();
}

TEST_F(Previas, ModeloComTitulosZoomPdfJpegEEmail) {
  QDir(Pasta()).mkpath(QStringLiteral("frp"));
  QDir(Pasta()).mkpath(QStringLiteral("pdf"));
  EscreverArquivo(QStringLiteral("frp/caixa.fr3"),
                  "relatorio nome=\"Caixa\"\nbanda tipo=cabecalho altura=40\n"
                  "rotulo left=0 top=0 width=400 height=20 texto=\"[TituloPrincipal.\\\"TituloPrincipal\\\"] por "
                  "[Operador.\\\"Operador\\\"]\"\n");
  Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
  QStringList chamadas;
  // Stands in for the hub's module call: it records which entry was asked for and reports success,
  // so no mail form has to open.
  Vizinhos().ChamarModulo = [&](const QString& entrada, const QStringList&) {
    chamadas << entrada;
    return true;
  };
  QStringList textos, zooms;
  DefinirRoteiroModal([&](QDialog& d) {
    auto& j = dynamic_cast<TPreImprimeFast&>(d);
    EXPECT_EQ(j.windowTitle(), QStringLiteral("Talcor®"));
    // Reads the texts as laid out on page 1, where both placeholders have been replaced: the main
    // title gives "Caixa" and the operator gives "ANA".
    for (const auto& t : LerConteudo(*j.Paginas().Pagina(1)).Textos) textos << t.Texto;
    zooms << QString::number(j.FatorZoom());
    j.BtZoomMenus->click();
    j.BtZoomMenus->click();
    zooms << QString::number(j.FatorZoom());
    j.spZoom->setText(QStringLiteral("abc"));
    // Setting the text from code moves no focus, so the event for leaving the field is sent by
    // hand to have the typed value taken up.
    QFocusEvent saiu(QEvent::FocusOut);
    QApplication::sendEvent(j.spZoom, &saiu);
    zooms << QString::number(j.FatorZoom());
    // PDF: the extension only when the name has none; an empty name is refused.
    for (const char* nome : {"", "x", "y.pdf"}) {
      j.BtPdf->click();
      EXPECT_TRUE(j.PnGravar->LbGravar->text().startsWith(QStringLiteral("Defina o Nome e Local de Gravação do Arquivo PDF")));
      j.PnGravar->FileName->setText(QString::fromLatin1(nome));
      j.PnGravar->BtGravar->click();
    }
    j.jpg->click();
    j.BtEmail->click();
    return 0;
  });
  EXPECT_TRUE(ImprimirFastReport(QStringLiteral("caixa.fr3"), QStringLiteral("Caixa"), QString(), QString(), nullptr));
  EXPECT_EQ(textos, QStringList{QStringLiteral("Caixa por ANA")});
  EXPECT_EQ(zooms, (QStringList{"1", "0.25", "100"}));
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("ANA, Define o Nome do Arquivos que será Gravado !!!")));
  // The exact listing also proves what was not written: nothing for the empty name, and no second
  // extension on y.pdf.
  EXPECT_EQ(QDir(Pasta() + QStringLiteral("/pdf")).entryList(QDir::Files), (QStringList{"x.pdf", "y.pdf"}));
  EXPECT_TRUE(QFile::exists(Pasta() + QStringLiteral("/jpg/caixa.jpg")));
  EXPECT_TRUE(QFile::exists(Pasta() + QStringLiteral("/pdfrel.pdf")));
  EXPECT_TRUE(QFile::exists(Pasta() + QStringLiteral("/webrel.htm")));
  // The e-mail button reaches the mail form through the ChamarModulo hook, and exactly once.
  EXPECT_EQ(chamadas, QStringList{QStringLiteral("TFormInternet.CriarEmailUnico")});
  Vizinhos().ChamarModulo = nullptr;
}

}  // namespace
