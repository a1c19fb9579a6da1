// The restricted browser: the e-mail deposit alone without the right, the
// allowed sites of the user's record on a loopback web server, the
// supervisor's typed address, and the window by keys.
#include "support/teste.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <algorithm>

#include "internet/telas/web_varnel.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "support/teclas_teste.h"
#include "support/texto_teste.h"

namespace {

// A web site on loopback (Python's own HTTP server, in a process of its
// own: the window fetches its pages while the test waits): every page
// names its path and links to "/outra".
class SiteTeste {
public:
  SiteTeste() {
    for (const char* caminho : {"loja", "outra", "nova", "banco/pagina/muito/longa"}) {
      const QString arquivo = m_pasta.filePath(QString::fromLatin1(caminho));
      QDir().mkpath(QFileInfo(arquivo).absolutePath());
      QFile f(arquivo);
      f.open(QIODevice::WriteOnly);
      f.write(QByteArray("<html><body><h1>Pagina /") + caminho + "</h1><a href=\"/outra\">outra</a></body></html>");
    }
    m_processo.setProcessChannelMode(QProcess::MergedChannels);
    // Not the process's current folder: an earlier test's, gone by now.
    m_processo.setWorkingDirectory(m_pasta.path());
    m_processo.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral("-u"), QStringLiteral("-m"), QStringLiteral("http.server"), QStringLiteral("0"),
                      QStringLiteral("--bind"), QStringLiteral("127.0.0.1"), QStringLiteral("--directory"),
                      m_pasta.path()});
    static const QRegularExpression porta(QStringLiteral("port (\\d+)"));
    QByteArray saida;
    while (m_porta == 0 && m_processo.waitForReadyRead(10000)) {
      saida += m_processo.readAll();
      const auto m = porta.match(QString::fromLatin1(saida));
      if (m.hasMatch()) m_porta = m.captured(1).toUShort();
    }
  }
  ~SiteTeste() {
    m_processo.kill();
    m_processo.waitForFinished(2000);
  }
  QString Endereco(const QString& caminho) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_porta).arg(caminho);
  }

private:
  QTemporaryDir m_pasta;
  QProcess m_processo;
  quint16 m_porta = 0;
};

class Navegador : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    TGenericoDb db;
    db.CriaVendedor(nullptr);
    db.CriaEmail(nullptr);
    Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
    Proceda->TipoUsuario.Text = QStringLiteral("VENDEDOR");
    for (TAbaNavegador& a : TWebVarnel::Abas) a = {};
  }
  void TearDown() override {
    if (TWebVarnel* w = TWebVarnel::Aberta()) delete w;
    Sessao().ListaDireitos.clear();
    TesteComBanco::TearDown();
  }
  void DarDireito() {
    Sessao().ListaDireitos << QStringLiteral("webacesso");
    std::sort(Sessao().ListaDireitos.begin(), Sessao().ListaDireitos.end());
  }
  TWebVarnel* Abrir() {
    TWebVarnel* w = TWebVarnel::Mostrar();
    QApplication::setActiveWindow(w);
    return w;
  }
};

TEST_F(Navegador, SemDireitoSoODepositoQuinhentosMaisNovos) {
  // 503 messages of ANA and one of another user.
  QString valores;
  for (int i = 1; i <= 503; ++i)
    valores += QStringLiteral("%1('ANA','2026-01-01 00:00:00' + interval %2 minute,'Assunto %2','a@x','loja@x','',"
                              "'<p>Corpo %2</p>')")
                   .arg(i == 1 ? QString() : QStringLiteral(","))
                   .arg(i);
  Sql(QStringLiteral("insert into email (usuario,datahora,assunto,destino,assinatura,copia,corpo) values ") + valores,
      Nome());
  Sql(QStringLiteral("insert into email (usuario,datahora,assunto,corpo) values ('BETO',now(),'De outro','x')"), Nome());
  TWebVarnel* w = Abrir();
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Varnel ® Web Browser"));
  EXPECT_EQ(w->WebPage->currentWidget(), w->PgEmail);
  for (int i = 0; i <= kAbasNavegador; ++i) EXPECT_FALSE(w->WebPage->isTabVisible(i)) << i;
  for (QPushButton* b : {w->Principal, w->Retornar, w->Avancar, w->Stop, w->Seguranca, w->Refresh})
    EXPECT_FALSE(b->isVisible());
  EXPECT_FALSE(w->CbPage->isVisible());
  ASSERT_EQ(w->DbgEmail->rowCount(), 500);
  EXPECT_EQ(w->DbgEmail->item(0, 2)->text(), "Assunto 503");
  EXPECT_EQ(w->DbgEmail->item(499, 2)->text(), "Assunto 4");
  EXPECT_EQ(w->DbgEmail->item(0, 0)->text(), "01/01/26 08:23");
  EXPECT_EQ(w->Conteudo->tabText(0), "loja@x");
  EXPECT_TRUE(w->WebMail->toPlainText().contains(QStringLiteral("Corpo 503")));
  // The message read is written beside the program.
  EXPECT_TRUE(QFile::exists(Pasta() + QStringLiteral("/depemail.htm")));
  w->DbgEmail->setCurrentCell(1, 0);
  EXPECT_TRUE(w->WebMail->toPlainText().contains(QStringLiteral("Corpo 502")));
  // The same window again: brought forward, not a second one.
  EXPECT_EQ(TWebVarnel::Mostrar(), w);
}

TEST_F(Navegador, SitesPermitidosCaracterDescartadoEAbaNova) {
  SiteTeste site;
  DarDireito();
  Sql(QStringLiteral("insert into vendedor (apelido,nome,homepage) values ('ANA','ANA','%1\r\n%2')")
          .arg(site.Endereco(QStringLiteral("/loja")), site.Endereco(QStringLiteral("/banco/pagina/muito/longa"))),
      Nome());
  TWebVarnel* w = Abrir();
  EXPECT_TRUE(w->WebPage->isTabVisible(1));
  EXPECT_EQ(w->CbPage->count(), 2);
  w->WebPage->setCurrentIndex(1);
  ASSERT_TRUE(w->CbPage->isVisible());
  // A character typed by a user who is not a supervisor is dropped.
  w->CbPage->setFocus();
  DigitarTeste(QApplication::focusWidget(), QStringLiteral("http"));
  EXPECT_EQ(w->CbPage->currentText(), "");
  // Choosing from the list opens the address at once.
  w->CbPage->setCurrentIndex(0);
  emit w->CbPage->activated(0);
  const QString longo = site.Endereco(QStringLiteral("/banco/pagina/muito/longa"));
  EXPECT_TRUE(w->Navegador[0]->toPlainText().contains(QStringLiteral("Pagina /banco"))) << w->Navegador[0]->toPlainText().toStdString();
  EXPECT_EQ(w->WebPage->tabText(1), longo.left(30));
  EXPECT_EQ(TWebVarnel::Abas[0].Inicial, longo);
  EXPECT_EQ(w->StatusBar->text(), QString::fromUtf8("Concluído"));
  // A link inside the page opens in the same tab; back and home return.
  emit w->Navegador[0]->anchorClicked(QUrl(QStringLiteral("/outra")));
  EXPECT_TRUE(w->Navegador[0]->toPlainText().contains(QStringLiteral("Pagina /outra")));
  w->Retornar->click();
  EXPECT_TRUE(w->Navegador[0]->toPlainText().contains(QStringLiteral("Pagina /banco")));
  w->Avancar->click();
  EXPECT_TRUE(w->Navegador[0]->toPlainText().contains(QStringLiteral("Pagina /outra")));
  w->Principal->click();
  EXPECT_TRUE(w->Navegador[0]->toPlainText().contains(QStringLiteral("Pagina /banco")));
  // Another tab is a new one; coming back selects the first tab's address.
  w->WebPage->setCurrentIndex(2);
  EXPECT_EQ(w->CbPage->currentIndex(), -1);
  w->WebPage->setCurrentIndex(1);
  EXPECT_EQ(w->CbPage->currentText(), longo);
  w->Seguranca->click();
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("ANA, o objetivo deste Web Browser")));
}

// A supervisor types an address and Enter, by keys, on the screen of the run.
TEST_F(Navegador, SupervisorDigitaEnderecoPeloTeclado) {
  SiteTeste site;
  DarDireito();
  Proceda->TipoUsuario.Text = QStringLiteral("SUPERVISOR");
  TWebVarnel* w = Abrir();
  const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_LE(w->minimumSizeHint().width(), tela.width());
  w->WebPage->setCurrentIndex(3);
  w->CbPage->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), w->CbPage);
  DigitarTeste(QApplication::focusWidget(), site.Endereco(QStringLiteral("/nova")));
  TeclaTeste(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_TRUE(w->Navegador[2]->toPlainText().contains(QStringLiteral("Pagina /nova")));
  EXPECT_EQ(w->CbPage->findText(site.Endereco(QStringLiteral("/nova"))), 0);
  EXPECT_EQ(TWebVarnel::Abas[2].Inicial, site.Endereco(QStringLiteral("/nova")));
  // Escape closes the window.
  QPointer<TWebVarnel> aberta(w);
  TeclaTeste(QApplication::focusWidget(), Qt::Key_Escape);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(aberta.isNull());
}

}  // namespace
