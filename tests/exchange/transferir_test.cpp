// The file-transfer window over a loopback FTP server: a `tabupload` key
// and its absence, no internet, "Parar" by keys in the middle of a download;
// and the tablet window and the transfer window on the two screens.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "exchange/modulo_exchange.h"
#include "exchange/telas/frm_tablet.h"
#include "exchange/telas/painel_transferencia.h"
#include "exchange/telas/transferir.h"
#include "platform/dispositivos_restaurante.h"
#include "schema/generico_db.h"
#include "shared/dados/configuracao.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"
#include "support/sem_internet.h"
#include "support/servidor_ftp.h"
#include "support/teclas_teste.h"
#include "support/teste.h"

namespace {

class Transferir : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    // The destinations table on the network database.
    Sql("create table tabupload (recno int auto_increment primary key, objeto varchar(30), destinocaminho "
        "varchar(100), destinohost varchar(100), destinouser varchar(50), destinosenha varchar(50), "
        "destinonomearquivo varchar(100), destinolocal varchar(200), Obs text) engine=InnoDB",
        Nome());
    Proceda->ApelidoUsuario.Text = "ANA";
    QDir().mkpath(Pasta() + "/ftp/public/curso");
    Gravar(Pasta() + "/ftp/public/curso/aula.avi", 3000);
    m_ftp = std::make_unique<ServidorFtpTeste>(Pasta() + "/ftp", "fabricante", "tuvqa+mk");
    ASSERT_FALSE(m_ftp->Endereco().isEmpty());
  }
  void TearDown() override {
    m_ftp.reset();
    TesteComBanco::TearDown();
  }
  static void Gravar(const QString& arquivo, int bytes) {
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(bytes, 'v'));
  }
  // One call as the callers make it: the window made, shown, called, freed.
  void Receber(const QString& pasta, const QString& caminho, const QString& arquivo, const QString& host,
               const QString& chave, const std::function<void(TTransferir&)>& antes = {}) {
    auto* t = new TTransferir;
    m_janela = t;
    if (antes) antes(*t);
    t->show();
    t->InternetReceber(pasta, caminho, arquivo, "utilitario", host, "fabricante", "tuvqa+mk", chave);
    EXPECT_FALSE(t->isVisible());  // closed at the end of the call
    delete t;
  }
  std::unique_ptr<ServidorFtpTeste> m_ftp;
  QPointer<TTransferir> m_janela;
};

TEST_F(Transferir, ChaveDeDestinoTrocaOsArgumentos) {
  const QString baixados = Pasta() + "/baixados/";
  Sql("insert into tabupload (objeto,destinolocal,destinohost,destinouser,destinosenha,destinocaminho,"
      "destinonomearquivo) values ('CURSO','" + baixados + "','" + m_ftp->Endereco() +
          "','fabricante','tuvqa+mk','/public/curso','padrao.avi')",
      Nome());
  // Folder, host and file name replaced; the path follows the key's start.
  Receber(Pasta() + "/outra/", "/aula.avi", "", "ninguem.invalid:1", "CURSO");
  EXPECT_EQ(QFileInfo(baixados + "padrao.avi").size(), 3000);
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
  // A key without a row leaves every argument as given.
  Receber(Pasta() + "/curso/", "/public/curso/aula.avi", "aula.avi", m_ftp->Endereco(), "NENHUMA");
  EXPECT_EQ(QFileInfo(Pasta() + "/curso/aula.avi").size(), 3000);
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
  // A file the server lacks: its own failure, shown.
  Receber(Pasta() + "/curso/", "/public/curso/falta.avi", "falta.avi", m_ftp->Endereco(), "");
  EXPECT_EQ(Roteiro.Mensagens().size(), 1u);
  EXPECT_FALSE(QFile::exists(Pasta() + "/curso/falta.avi"));
}

TEST_F(Transferir, SemInternetAvisaEFecha) {
  DesligarInternetTeste(*Proceda);
  Receber(Pasta() + "/curso/", "/public/curso/aula.avi", "aula.avi", m_ftp->Endereco(), "");
  ASSERT_EQ(Roteiro.Mensagens().size(), 1u);
  EXPECT_EQ(Roteiro.Mensagens()[0].Texto, "ANA, você não está conectado a internet !!!");
  EXPECT_FALSE(QFile::exists(Pasta() + "/curso/aula.avi"));
}

TEST_F(Transferir, PararPeloTecladoNoMeioDoDownload) {
  Gravar(Pasta() + "/ftp/public/curso/grande.avi", 16 * 1024 * 1024);
  Receber(Pasta() + "/curso/", "/public/curso/grande.avi", "grande.avi", m_ftp->Endereco(), "",
          [](TTransferir& t) {
            QTimer::singleShot(0, &t, [&t] {
              t.Painel->CancelBtn->setFocus();
              TeclaTeste(t.Painel->CancelBtn, Qt::Key_Space, " ");
            });
          });
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
  EXPECT_FALSE(QFile::exists(Pasta() + "/curso/grande.avi"));
  EXPECT_TRUE(QDir(Pasta() + "/curso").entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(Transferir, EnvioEDownloadDoHubPelaContaConfigurada) {
  // The accounts come from "ftp.ini"; a server not given is the service host.
  EscreverArquivo("sitevarnel.ini", "servicos.exemplo\r\n");
  EscreverArquivo("ftp.ini", "[arquivos]\r\nservidor=" + m_ftp->Endereco().toUtf8() +
                                 "\r\nusuario=fabricante\r\nsenha=tuvqa+mk\r\n[tablet]\r\nusuario=vendas\r\n");
  Proceda->CarregaPerfilPais();
  EXPECT_EQ(Proceda->ServidorArquivos, m_ftp->Endereco());
  EXPECT_EQ(Proceda->SenhaServidorArquivos, "tuvqa+mk");
  EXPECT_EQ(Proceda->ServidorTablet, "servicos.exemplo");
  EXPECT_EQ(Proceda->UsuarioTablet, "vendas");
  EXPECT_EQ(Proceda->SenhaTablet, "");

  // The hub's download of a missing file goes through the window.
  const ServicosVizinhos antes = Vizinhos();
  QMap<QString, std::function<bool(const QStringList&)>> entradas;
  RegistrarModuloExchange([&](const QString& e, std::function<bool(const QStringList&)> f) { entradas[e] = f; });
  EXPECT_TRUE(entradas.contains("TTransferir.InternetReceber"));
  Vizinhos().InternetReceber(Pasta() + "/util/", "/public/curso/aula.avi", "aula.avi");
  Vizinhos() = antes;
  CriacaoFrmTablet() = nullptr;
  LiberacaoFrmTablet() = nullptr;
  EXPECT_EQ(QFileInfo(Pasta() + "/util/aula.avi").size(), 3000);

  // The upload, with the same account.
  EscreverArquivo("envio.txt", "linha\r\n");
  auto* t = new TTransferir;
  t->show();
  t->InternetEnviar(Pasta(), "/public", "envio.txt");
  EXPECT_FALSE(t->isVisible());
  delete t;
  QFile enviado(Pasta() + "/ftp/public/envio.txt");
  ASSERT_TRUE(enviado.open(QIODevice::ReadOnly));
  EXPECT_EQ(enviado.readAll(), "linha\r\n");
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
}

TEST_F(Transferir, JanelasCabemNaTelaPeloTeclado) {
  const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
  Configuracao().Empresa.PastaUsoTablet = "/tablet";
  auto* tablet = new TFrmTablet;
  ASSERT_TRUE(tablet->FormCreate());
  tablet->show();
  tablet->TimerTablet->stop();
  EXPECT_TRUE(tela.contains(tablet->frameGeometry()) || tela.contains(tablet->geometry()))
      << tela.width() << "x" << tela.height();
  EXPECT_EQ(tablet->windowTitle(), "Tablet venda externa");
  delete tablet;
  Configuracao().Empresa.PastaUsoTablet.clear();

  auto* t = new TTransferir;
  t->show();
  EXPECT_TRUE(tela.contains(t->geometry()));
  EXPECT_EQ(t->windowTitle(), "Transferência ");
  if (qEnvironmentVariableIsSet("VARNEL_CAPTURAS")) {
    t->Painel->IdFTP1Status("Conectado ao Servidor");
    t->Painel->TamanhoEsperado = 3 * 1024 * 1024;
    t->Painel->Agora = [] { return QDateTime(QDate(2026, 12, 14), QTime(10, 0, 0)); };
    t->Painel->IdFTP1WorkBegin();
    t->Painel->Agora = [] { return QDateTime(QDate(2026, 12, 14), QTime(10, 0, 4)); };
    t->Painel->IdFTP1Work(1024 * 1024);
    t->grab().save(qEnvironmentVariable("VARNEL_CAPTURAS") + "/transferir.png");
  }
  // "Parar" takes the focus and a key press sets the stop request.
  t->Painel->CancelBtn->setFocus();
  TeclaTeste(t->Painel->CancelBtn, Qt::Key_Space, " ");
  EXPECT_TRUE(t->Painel->PedidoParada);
  delete t;
}

TEST(PainelTransferencia, VelocidadeDecorridoEConclusao) {
  TPainelTransferencia p;
  QDateTime agora(QDate(2026, 12, 14), QTime(10, 0, 0));
  p.Agora = [&] { return agora; };
  p.TamanhoEsperado = 3 * 1024 * 1024;
  p.IdFTP1WorkBegin();
  p.TempoConclusao->setText("antes");
  // The first event, no time gone: the speed is still 0 and the remaining time keeps its text.
  EXPECT_TRUE(p.IdFTP1Work(1024));
  EXPECT_EQ(p.TempoConclusao->text(), "antes");
  EXPECT_EQ(p.VelocidadeMedia->text(), "0.00 kb/s");
  agora = agora.addSecs(4);
  EXPECT_TRUE(p.IdFTP1Work(1024 * 1024));
  EXPECT_EQ(p.VelocidadeMedia->text(), "256.00 kb/s");
  EXPECT_EQ(p.TempoConclusao->text(), "00:08");
  EXPECT_EQ(p.TempoDecorrido->text(), "00:00:04");
  EXPECT_EQ(p.Progresso->value(), 1024 * 1024);
  p.IdFTP1WorkEnd();
  EXPECT_EQ(p.DebugListBox->currentItem()->text(), " Transferência completa.");
  EXPECT_EQ(p.TamanhoEsperado, 0);
  // A stop request ends the transfer at its next event.
  bool parou = false;
  p.AoParar = [&] { parou = true; };
  p.PedidoParada = true;
  EXPECT_FALSE(p.IdFTP1Work(10));
  EXPECT_TRUE(parou);
  for (int i = 0; i < TPainelTransferencia::kLinhasDepuracao + 20; ++i) p.IdFTP1Status("linha");
  EXPECT_EQ(p.DebugListBox->count(), TPainelTransferencia::kLinhasDepuracao);
}

}  // namespace
