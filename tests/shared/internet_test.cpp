// The internet test, the file on the maker's server and the course menu of
// the screens' help controls, driven by keys as a user opens it.
#include "support/teste.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QTcpServer>
#include <QTemporaryDir>

#include "shared/proceda.h"
#include "shared/vizinhos.h"

namespace {

class Internet : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
    m_vizinhos = Vizinhos();
    Vizinhos().ChamarModulo = [this](const QString& e, const QStringList& a) {
      Chamadas << e + "(" + a.join(',') + ")";
      return true;
    };
    Vizinhos().MontaHelp = [this](const QString& topico) { Chamadas << "Ajuda(" + topico + ")"; };
    Vizinhos().Aviso = [](const QString&) {};
    // The site of the test: a listener on this machine.
    ASSERT_TRUE(m_site.listen(QHostAddress::LocalHost));
    Proceda->SiteInternet = QStringLiteral("127.0.0.1");
    Proceda->PortaSiteInternet = m_site.serverPort();
    // The maker's file server: a folder.
    QDir(m_servidor.path()).mkpath("public/curso/avi");
    Proceda->IdFTP1 = std::make_unique<TTransferenciaPasta>(m_servidor.path());
    QDir(Proceda->PastaPrograma()).mkpath("curso");
  }
  void TearDown() override {
    Vizinhos() = m_vizinhos;
    TesteComBanco::TearDown();
  }
  void Gravar(const QString& arquivo, int bytes) {
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(bytes, 'x'));
  }
  // Opens the course menu from a help control and picks the n-th item by keys.
  void Escolher(QWidget* controle, int item) {
    Proceda->MostrarCursoMenu(controle, QPoint(10, 10));
    QMenu* menu = Proceda->CursoMenu;
    ASSERT_TRUE(menu->isVisible());
    for (int i = 0; i < item; ++i) {
      QKeyEvent baixo(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
      QCoreApplication::sendEvent(menu, &baixo);
    }
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(menu, &enter);
    QCoreApplication::processEvents();
  }

  QStringList Chamadas;
  ServicosVizinhos m_vizinhos;
  QTcpServer m_site;
  QTemporaryDir m_servidor;
};

TEST_F(Internet, TesteForcadoOuPelaOpcao) {
  const quint16 aberta = Proceda->PortaSiteInternet;
  QTcpServer fechado;
  ASSERT_TRUE(fechado.listen(QHostAddress::LocalHost));
  const quint16 semNinguem = fechado.serverPort();
  fechado.close();
  const struct {
    bool opcao, forcar;
    quint16 porta;
    bool ligada;
  } casos[] = {
      {false, false, semNinguem, true},  // no test without the option
      {false, true, semNinguem, false},  {false, true, aberta, true},
      {true, false, semNinguem, false},  {true, false, aberta, true},
  };
  for (const auto& c : casos) {
    Proceda->ListaConfigRede = c.opcao ? QStringList{"testeinternetligada"} : QStringList{};
    Proceda->PortaSiteInternet = c.porta;
    EXPECT_EQ(Proceda->InternetLigada(c.forcar), c.ligada) << c.opcao << c.forcar << c.porta;
  }
}

TEST_F(Internet, ArquivoNoServidorDoFabricante) {
  Gravar(m_servidor.path() + "/public/curso/avi/btgravar.avi", 300);
  EXPECT_EQ(Proceda->ExisteArquivoInternet("/public/curso/avi/BtGravar.avi", true), 300);
  EXPECT_EQ(Proceda->ExisteArquivoInternet("/public/curso/avi/outro.avi", false), 0);
  EXPECT_TRUE(Roteiro.Mensagens().empty());
  Proceda->IdFTP1 = std::make_unique<TTransferenciaPasta>(m_servidor.path() + "/naoexiste");
  EXPECT_EQ(Proceda->ExisteArquivoInternet("/public/curso/avi/btgravar.avi", false), 0);
  EXPECT_TRUE(Roteiro.Mostrou("Não foi possível conectar ao Provedor de Internet"));
}

TEST_F(Internet, MenuDeCursosPorTeclas) {
  QPushButton ajuda("?");
  ajuda.setObjectName("BtGravar");
  ajuda.setToolTip("Gravar o documento");
  ajuda.show();
  Proceda->MontaCursoMenu();
  QStringList itens;
  for (QAction* a : Proceda->CursoMenu->actions()) itens << a->text();
  EXPECT_EQ(itens, (QStringList{"Como funciona ?", "Curso Áudio-visual", "Download versão nova do Curso Áudio-visual",
                                "Ver todos os cursos", "Manual Varnel Fi"}));

  Escolher(&ajuda, 1);
  EXPECT_EQ(Chamadas, QStringList{"Ajuda(BtGravar)"});
  EXPECT_EQ(Proceda->Comofunciona1->toolTip(), "BtGravar");

  // A damaged (50-byte) course file goes, and the download is offered.
  const QString curso = Proceda->PastaPrograma() + "/curso/BtGravar.avi";
  Gravar(curso, 50);
  Gravar(m_servidor.path() + "/public/curso/avi/btgravar.avi", 300);
  Chamadas.clear();
  Roteiro.Responder("SIM");
  Escolher(&ajuda, 2);
  EXPECT_FALSE(QFile::exists(curso));
  EXPECT_TRUE(Roteiro.Mostrou("ANA curso áudio-visual está disponível no site da Talcor, gostaría de fazer download agora ?"));
  ASSERT_EQ(Chamadas.size(), 1);
  EXPECT_TRUE(Chamadas[0].startsWith("TTransferir.InternetReceber(" + Proceda->PastaPrograma() +
                                     "/curso/,/public/curso/avi/BtGravar.avi,BtGravar.avi,Curso,"));

  // A course file in place plays in the course window.
  Gravar(curso, 300);
  Chamadas.clear();
  Escolher(&ajuda, 2);
  EXPECT_EQ(Chamadas, QStringList{"TProfessor.Mostrar(,0,Gravar o documento,BtGravar)"});
  Chamadas.clear();
  Escolher(&ajuda, 4);
  EXPECT_EQ(Chamadas, QStringList{"TProfessor.Mostrar(Estoque,0,,)"});

  // Declined, or while a download runs: told, nothing starts.
  QWidget transferindo;
  transferindo.setObjectName("TTransferir");
  transferindo.show();
  Chamadas.clear();
  Roteiro.Responder("SIM");
  Escolher(&ajuda, 3);
  EXPECT_TRUE(Roteiro.Mostrou("ANA existe um download em andamento aguarde conclusão !!!"));
  Escolher(&ajuda, 3);  // answered "NAO"
  EXPECT_TRUE(Roteiro.Mostrou("ANA curso áudio visual não disponível no momento."));
  EXPECT_TRUE(Chamadas.isEmpty());

  // Without the internet the course cannot be fetched.
  Proceda->PortaSiteInternet = 1;
  Escolher(&ajuda, 3);
  EXPECT_TRUE(Roteiro.Mostrou("se conecte e volte a tentar ouvir o curso !!!"));

  // A picture of the menu for the manual, when asked for (under a display).
  const QByteArray captura = qgetenv("VARNEL_CAPTURA_CURSO");
  if (!captura.isEmpty()) {
    Proceda->MostrarCursoMenu(&ajuda, ajuda.mapToGlobal(QPoint(ajuda.width(), ajuda.height())));
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
    Proceda->CursoMenu->grab().save(QString::fromLocal8Bit(captura));
    Proceda->CursoMenu->hide();
  }
}

}  // namespace
