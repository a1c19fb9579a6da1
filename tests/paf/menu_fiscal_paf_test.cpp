// The fiscal menu: its buttons by edition, the X reading by model and
// brand, the reports on the fiscal printer, the forms it opens, and the
// road of a person who writes the movement file with the keyboard.
#include "paf_teste.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "fiscal_printer/emulador/dll1efc3.h"
#include "fiscal_printer/emulador/dll32phi.h"
#include "fiscal_printer/emulador/mp20fi32.h"
#include "fiscal_printer/identidade_ecf.h"
#include "paf/telas/formularios_paf.h"
#include "paf/telas/menu_fiscal_paf.h"
#include "paf/telas/movimento_por_ecf.h"
#include "shell/teclado_teste.h"

namespace {

class MenuFiscal : public TestePaf {
protected:
  // A menu prepared for the edition and shown without its own loop.
  std::unique_ptr<TMenuFiscalPAF> Menu(const QString& sistema = QString()) {
    Variaveis->SistemaAtivo = sistema;
    auto m = std::make_unique<TMenuFiscalPAF>();
    m->MostrarModal = [p = m.get()] {
      Ativar(p);
      return 0;
    };
    m->Executar("x");
    return m;
  }
  // X readings through the Bematech library and the MP-20 FI's own.
  int LeiturasX() const {
    return int(Bemafi32Chamadas().filter("LeituraX").size() + Mp20fi32Chamadas().filter("|06|").size());
  }
  QString Log(const QString& detalhe) {
    return V("select count(*) from " + TFormProceda::TabelaLogDoMes(agora_.date()) +
             " where operacao='Fiscal' and detalhe like '%" + detalhe + "'");
  }
};

TEST_F(MenuFiscal, BotoesPorEdicao) {
  PrepararPaf("Bematech - MP4000 TH FI");
  EXPECT_EQ(Entradas, (QStringList{"TMenuFiscalPAF.Executar", "TMenuPafMemoriaFiscal.ShowModal",
                                   "TMenuPafArqMFD.ShowModal", "TMenuPafEspelhoMFD.ShowModal",
                                   "TCaixaGeralNotaPaulistaCat52.executar",
                                   "TCaixaGeralCapturarFitaDetalhe.Executar"}));
  const QStringList grupo{"BtnRelDav",  "BtnEncerrante",    "BtnAbastecimentoPendente", "BtnBomba",
                          "BtnTransferencia", "BtnMesas", "BtnConferencia"};
  const struct {
    const char* sistema;
    QStringList mostrados;
  } casos[] = {
      {"Melvora", {"BtnTransferencia", "BtnMesas", "BtnConferencia"}},
      {"Lume Negro", {"BtnRelDav", "BtnEncerrante", "BtnAbastecimentoPendente", "BtnBomba"}},
      {"Oficina", {"BtnRelDav"}},
  };
  for (const auto& c : casos) {
    auto m = Menu(c.sistema);
    QStringList mostrados;
    for (const QString& b : grupo)
      if (!m->findChild<QPushButton*>(b)->isHidden()) mostrados << b;
    EXPECT_EQ(mostrados, c.mostrados) << c.sistema;
    EXPECT_FALSE(m->BtMovimentoECF->isHidden());
    EXPECT_EQ(m->windowTitle(), "Menu Fiscal");
  }
}

TEST_F(MenuFiscal, LeituraXPorModeloEMarca) {
  PrepararPaf("Bematech - MP20-FI");
  Mp20fi32Chamadas().clear();
  auto m = Menu();
  // Answered "NAO": nothing printed, nothing logged.
  Roteiro.Responder("NAO");
  m->BtnPafLeituraXClick();
  EXPECT_EQ(LeiturasX(), 0);
  EXPECT_EQ(Log("Leitura X"), "0");
  // The MP-20 FI runs its own row and the row of its brand.
  Roteiro.Responder("SIM");
  m->BtnPafLeituraXClick();
  EXPECT_EQ(LeiturasX(), 2) << Bemafi32Chamadas().join(',').toStdString();
  EXPECT_EQ(Log("Leitura X"), "1");
}

TEST_F(MenuFiscal, LeituraXSchalterComRetornoDeFalha) {
  PrepararPaf("Schalter 5SFI 1E");
  auto m = Menu();
  Dll32phiChamadas().clear();
  Dll32phiFalha() = 7;
  Roteiro.Responder("SIM");
  m->BtnPafLeituraXClick();
  Dll32phiFalha() = 0;
  EXPECT_EQ(Dll32phiChamadas(), QStringList{"ecfLeituraX:"});
  EXPECT_TRUE(Roteiro.Mostrou("Retorno Emitindo Leitura (X): 7")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Log("Leitura X"), "1");
}

TEST_F(MenuFiscal, LeituraXUranoComRetornoDeFalhaNaoRegistra) {
  PrepararPaf("Urano 1EFC");
  auto m = Menu();
  Dll1efc3Chamadas().clear();
  Dll1efc3Falha() = 12;
  Roteiro.Responder("SIM");
  m->BtnPafLeituraXClick();
  Dll1efc3Falha() = 0;
  // The layer starts the library on its port, then asks the reading.
  EXPECT_EQ(Dll1efc3Chamadas(), (QStringList{"InicializaDLL:Emul", "Relatorio_XZ:0"}));
  EXPECT_TRUE(Roteiro.Mostrou("retorno 12")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Log("Leitura X"), "0");
  // Answered 33, the reading is done and logged.
  Roteiro.Responder("SIM");
  m->BtnPafLeituraXClick();
  EXPECT_EQ(Log("Leitura X"), "1");
}

TEST_F(MenuFiscal, RelatoriosNaImpressora) {
  PrepararPaf("Bematech - MP4000 TH FI");
  Sql("delete from impfiscal", Nome());
  Sql("insert into impfiscal (numeroserie,empresa) values ('S1','LOJA'),('S2','LOJA'),('S3','LOJA')", Nome());
  auto m = Menu();
  Bemafi32Chamadas().clear();
  m->btnParametroConfiguracaoClick();
  EXPECT_EQ(Proceda->MemoApoio.size(), 103);
  EXPECT_FALSE(Bemafi32Chamadas().filter("Gerencial").isEmpty()) << Bemafi32Chamadas().join(',').toStdString();

  Roteiro.Responder("SIM");
  m->BtnIdentificacaoPafClick();
  const QStringList& memo = Proceda->MemoApoio;
  ASSERT_GE(memo.size(), 21);
  EXPECT_EQ(memo[18], "ECF s Autorizados: " + EcfEmulada().NumeroFabricacao);
  EXPECT_EQ(memo.mid(19, 2), (QStringList{"  S2", "  S3"}));
  EXPECT_EQ(memo[0], QString::fromUtf8("IDENTIFICAÇÃO DO PAF-ECF"));

  // The restaurant's reports with no table open.
  db->CriaMesas();
  m->BtnMesasClick();
  EXPECT_EQ(Proceda->MemoApoio, (QStringList{" ", "**********************************************", " "}));
}

TEST_F(MenuFiscal, FormulariosAbertosComOMenuNoLugar) {
  PrepararPaf("Bematech - MP4000 TH FI");
  auto m = Menu("Melvora");
  const int y = m->y();
  m->move(10, y);
  m->BtnPafLmfcClick();
  m->BtnConferenciaClick();
  m->Button14Click();
  EXPECT_EQ(Modulos, (QStringList{"TMenuPafMemoriaFiscal.ShowModal|LMFC", "TMelvoraPreconta.Executar|001,1,,,LOJA,,",
                                  "TMenuPafArqMFD.ShowModal|"}));
  // The menu stayed where it was, on the screen.
  EXPECT_EQ(m->pos(), QPoint(10, y));
}

TEST_F(MenuFiscal, RelatoriosSemImpressoraDizemPorque) {
  // No printer configured on the terminal: the identification (which still
  // writes the list of the program's files) and the payment-forms report
  // tell why nothing was printed.
  PrepararPaf("Bematech - MP4000 TH FI");
  auto m = Menu();
  const QString modelo = IdentidadeEcf().ImpressoraFiscal, marca = CodigoMarcaEcf;
  IdentidadeEcf().ImpressoraFiscal.clear();
  CodigoMarcaEcf.clear();
  QFile::remove(Proceda->PastaPrograma() + "/ArqMD5.txt");
  Roteiro.Responder("SIM");
  m->BtnIdentificacaoPafClick();
  EXPECT_TRUE(Roteiro.Mostrou(", Nenhuma Impressora Fiscal configurada neste terminal: o relatório não foi impresso"))
      << Roteiro.Textos().toStdString();
  EXPECT_TRUE(QFile::exists(Proceda->PastaPrograma() + "/ArqMD5.txt"));
  EXPECT_FALSE(Roteiro.Mostrou("PAF-ECP"));
  Roteiro.Limpar();
  db->CriaCaixaPaf();
  TMenuPafMeiosPagamentos meios;
  meios.InicioRelFormaPag->setText("01/03/2024");
  meios.FinalRelFormaPag->setText("15/03/2024");
  meios.BtnPafFormaPagamentoSigaClick();
  EXPECT_TRUE(Roteiro.Mostrou(", Nenhuma Impressora Fiscal configurada neste terminal")) << Roteiro.Textos().toStdString();
  IdentidadeEcf().ImpressoraFiscal = modelo;
  CodigoMarcaEcf = marca;
}

TEST_F(MenuFiscal, EntradaDoModulo) {
  PrepararPaf("Bematech - MP4000 TH FI");
  ASSERT_TRUE(EntradaMenuFiscalPaf({"x"}));
  TMenuFiscalPAF* m = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* menu = qobject_cast<TMenuFiscalPAF*>(w); menu && menu->isVisible()) m = menu;
  ASSERT_NE(m, nullptr);
  QPointer<TMenuFiscalPAF> vivo(m);
  Ativar(m);
  m->BtnPafLeituraX->setFocus();
  Tecla(Qt::Key_Escape);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(vivo.isNull());
}

// The screen that opened the menu stays under it: when a form of the menu
// closes, left with Esc or closed by its own work, the menu has the keys
// again on the item that opened it (on the real display the window system
// gave them to the screen under it). On the screen the run gives.
TEST_F(MenuFiscal, TecladoDeVoltaAoMenuDepoisDoFormulario) {
  PrepararPaf("Bematech - MP4000 TH FI");
  QWidget caixa;
  caixa.setWindowTitle("Frente de Caixa");
  Ativar(&caixa);
  auto m = Menu();
  const struct {
    const char* botao;
    QList<int> teclas;  // in the form
  } casos[] = {
      {"Button4", {Qt::Key_Escape}},
      {"BtMovimentoECF", {Qt::Key_Return, Qt::Key_Return, Qt::Key_Return, Qt::Key_Return}},
      {"btnVendasdoPeriodo", {Qt::Key_Escape}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.botao);
    for (int i = 0; i < 20 && NomeFocado() != c.botao; ++i) Tecla(Qt::Key_Down);
    ASSERT_EQ(NomeFocado(), c.botao);
    QDialog* formulario = nullptr;
    int tentativas = 0;
    std::function<void()> dirigir = [&] {
      auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!d) {
        if (++tentativas < 200) QTimer::singleShot(0, dirigir);
        return;
      }
      formulario = d;
      for (int tecla : c.teclas) Tecla(tecla, tecla == Qt::Key_Return ? QStringLiteral("\r") : QString());
      if (d->isVisible()) d->close();
    };
    QTimer::singleShot(0, dirigir);
    Tecla(Qt::Key_Return, "\r");
    ASSERT_NE(formulario, nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), m.get());
    EXPECT_EQ(NomeFocado(), c.botao);
  }
  EXPECT_EQ(FalhasArquivo(ArquivoMovimento()), QStringList{}) << Roteiro.Textos().toStdString();
}

// The menu stays on top (as the register under it does): the forms its
// module entries open, with no parent of their own, stand over it in the
// window manager's upper layer, modal, with the keys, and give the keys
// back to the menu when they close.
TEST_F(MenuFiscal, FormulariosDasEntradasSobreOMenu) {
  PrepararPaf("Bematech - MP4000 TH FI");
  QMap<QString, std::function<bool(const QStringList&)>> entradas;
  RegistrarModuloPaf([&](const QString& e, std::function<bool(const QStringList&)> f) { entradas[e] = std::move(f); });
  auto m = Menu();
  ASSERT_TRUE(m->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  const struct {
    const char* entrada;
    const char* argumento;
    const char* titulo;
  } casos[] = {
      {"TMenuPafMemoriaFiscal.ShowModal", "LMFC", "Relatório da Memória Fiscal"},
      {"TMenuPafMemoriaFiscal.ShowModal", "LMFS", "Relatório da Memória Fiscal"},
      {"TMenuPafEspelhoMFD.ShowModal", "", "Espelho da MFD"},
      {"TMenuPafArqMFD.ShowModal", "", "Rel. Arq MFD"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.entrada) + " " + c.argumento);
    Ativar(m.get());
    ASSERT_TRUE(entradas.contains(c.entrada));
    bool visto = false;
    int tentativas = 0;
    std::function<void()> olhar = [&] {
      auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!d) {
        if (++tentativas < 200) QTimer::singleShot(0, olhar);
        return;
      }
      visto = true;
      EXPECT_EQ(d->windowTitle(), QString::fromUtf8(c.titulo));
      EXPECT_EQ(d->windowModality(), Qt::ApplicationModal);
      ASSERT_NE(d->windowHandle(), nullptr);
      EXPECT_EQ(d->windowHandle()->transientParent(), m->windowHandle());
      EXPECT_TRUE(d->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
      Ativar(d);
      EXPECT_EQ(QApplication::activeWindow(), d);
      Tecla(Qt::Key_Escape);
      if (d->isVisible()) d->close();
    };
    QTimer::singleShot(0, olhar);
    entradas[c.entrada](c.argumento[0] ? QStringList{c.argumento} : QStringList{});
    EXPECT_TRUE(visto);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), m.get());
  }
}

// The keyboard road: from the menu to the movement file and back out, on
// the screen the run gives (the suite runs it at 1024x768 and 1366x768).
TEST_F(MenuFiscal, MovimentoPorEcfPeloTeclado) {
  PrepararPaf("Bematech - MP4000 TH FI");
  auto m = Menu();
  const QRect tela = QGuiApplication::primaryScreen()->geometry();
  EXPECT_TRUE(tela.contains(m->frameGeometry())) << m->width() << "x" << m->height();
  // The picture of the menu, when the run asks for it.
  if (const QByteArray destino = qgetenv("VARNEL_TELA_MENU_PAF"); !destino.isEmpty())
    m->grab().save(QString::fromLocal8Bit(destino));
  EXPECT_EQ(NomeFocado(), "BtnPafLeituraX");
  for (int i = 0; i < 9 && NomeFocado() != "BtMovimentoECF"; ++i) Tecla(Qt::Key_Down);
  ASSERT_EQ(NomeFocado(), "BtMovimentoECF");
  bool aberto = false;
  const QPoint lugar = m->pos();
  m->MostrarSubFormulario = [&](QDialog& d) {
    aberto = true;
    // The menu stays on the screen; its form opens over it.
    EXPECT_EQ(m->pos(), lugar);
    EXPECT_TRUE(tela.contains(m->frameGeometry()));
    EXPECT_EQ(d.parentWidget(), m.get());
    Ativar(&d);
    d.findChild<QLineEdit*>("DtInicioArqEletMovimento")->setFocus();
    Tecla(Qt::Key_Home);
    DigitarEnter("15032024");
    Tecla(Qt::Key_Home);
    DigitarEnter("15032024");
    EXPECT_EQ(NomeFocado(), "NumImpArqEletMovimento");
    Tecla(Qt::Key_Return, "\r");
    EXPECT_EQ(NomeFocado(), "ArqEletMovimentoSiga");
    Tecla(Qt::Key_Return, "\r");
    return 0;
  };
  Tecla(Qt::Key_Return, "\r");
  EXPECT_TRUE(aberto);
  EXPECT_EQ(FalhasArquivo(ArquivoMovimento()), QStringList{}) << Roteiro.Textos().toStdString();
  EXPECT_EQ(m->pos(), lugar);
  Ativar(m.get());
  m->BtnPafLeituraX->setFocus();
  Tecla(Qt::Key_Escape);
  EXPECT_FALSE(m->isVisible());
}

}  // namespace
