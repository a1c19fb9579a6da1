// The maker's contact list: the window sized to its picture, the hover
// pictures, and a missing picture downloaded from the loopback FTP server
// (again while it fails, until the user says no).
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTimer>

#include "crm/telas/telefones_varnel.h"
#include "exchange/modulo_exchange.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"
#include "support/servidor_ftp.h"
#include "support/teste.h"

namespace {

class TelefonesVarnel : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
  }
  void Figura(const QString& caminho, int largura, int altura) {
    QImage i(largura, altura, QImage::Format_RGB32);
    i.fill(Qt::white);
    ASSERT_TRUE(i.save(caminho, "BMP"));
  }
};

TEST_F(TelefonesVarnel, JanelaDoTamanhoDaFiguraEBotoesSobOMouse) {
  Figura(Proceda->PastaPrograma() + "/telefonevarnel.bmp", 300, 200);
  auto* t = new TFrmTelefonesVarnel;
  t->ImMenuTelefoneClick();
  const int botao = t->BtAtualizarTelefone->height();
  EXPECT_EQ(t->PnTelefoneVarnel->width(), 350);
  EXPECT_EQ(t->width(), 350);
  EXPECT_EQ(t->height(), 200 + botao + 20 + 30);
  EXPECT_EQ(t->ImContatoVarnel->geometry(), QRect(10, 10, 300, 200));
  EXPECT_EQ(t->BtAtualizarTelefone->pos(), QPoint(10, 210));
  EXPECT_EQ(t->BtTelefoneVarnelSaida->x(), 330 - t->BtTelefoneVarnelSaida->width() - 10);
  // From the update button to the exit button.
  t->BotaoMove(t->BtAtualizarTelefone);
  EXPECT_EQ(t->BtAtualizarTelefone->pixmap().toImage(), t->Atualiza1.toImage());
  t->BotaoMove(t->BtTelefoneVarnelSaida);
  EXPECT_EQ(t->BtAtualizarTelefone->pixmap().toImage(), t->Atualiza0.toImage());
  EXPECT_EQ(t->BtTelefoneVarnelSaida->pixmap().toImage(), t->ImUtilSair1.toImage());
  EXPECT_EQ(t->BtTelefoneVarnelSaida->property("Tag").toInt(), 1);
  EXPECT_EQ(t->BtAtualizarTelefone->property("Tag").toInt(), 0);
  delete t;
}

TEST_F(TelefonesVarnel, ArquivoQueFaltaBaixadoDoServidor) {
  QTemporaryDir servidor;
  QDir().mkpath(servidor.path() + "/public/util");
  ServidorFtpTeste ftp(servidor.path(), QStringLiteral("varnel"), QStringLiteral("s3nha"));
  ASSERT_FALSE(ftp.Endereco().isEmpty());
  Proceda->ServidorArquivos = ftp.Endereco();
  Proceda->UsuarioServidorArquivos = QStringLiteral("varnel");
  Proceda->SenhaServidorArquivos = QStringLiteral("s3nha");
  QMap<QString, std::function<bool(const QStringList&)>> entradas;
  RegistrarModuloExchange([&](const QString& e, std::function<bool(const QStringList&)> f) { entradas[e] = f; });
  QStringList chamadas;
  Vizinhos().ChamarModulo = [&](const QString& e, const QStringList& a) {
    chamadas << e;
    return entradas.contains(e) && entradas[e](a);
  };
  // The server has no picture yet: the download fails, the question comes
  // again; then the picture is there and is shown.
  // Every box takes an answer: the missing file, the question, the transfer's
  // own failure notice.
  for (const char* resposta : {"OK", "SIM", "OK", "OK", "SIM", "OK", "OK", "NAO"}) Roteiro.Responder(resposta);
  auto* t = new TFrmTelefonesVarnel;
  t->ImMenuTelefoneClick();
  EXPECT_EQ(chamadas.size(), 2) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, não encontrei o arquivo de contatos da Varnel !!!"));
  EXPECT_TRUE(Roteiro.Mostrou("Remote file not found"));
  EXPECT_TRUE(t->ImContatoVarnel->pixmap().isNull());
  Figura(servidor.path() + "/public/util/telefonevarnel.bmp", 120, 80);
  Roteiro.Limpar();
  Roteiro.Responder("SIM");
  t->BtAtualizarTelefoneClick();
  Vizinhos().ChamarModulo = nullptr;
  EXPECT_TRUE(QFile::exists(Proceda->PastaPrograma() + "/telefonevarnel.bmp")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(t->ImContatoVarnel->pixmap().size(), QSize(120, 80));
  EXPECT_EQ(t->width(), 120 + 30 + 20);
  delete t;
}

}  // namespace
