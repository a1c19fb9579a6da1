// The e-mail composer against a loopback SMTP server (aiosmtpd): STARTTLS
// and AUTH, implicit TLS, a refused STARTTLS, the send's checks, the
// settings, the suggestions and the address book, a document's note, and
// the composer walked by keys.
#include "support/teste.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QSettings>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTimer>

#include "exchange/modulo_exchange.h"
#include "platform/impressora_desenho.h"
#include "platform/impressora_sistema.h"
#include "printing/pre_imprime.h"
#include "printing/pre_impressao_relatorio.h"
#include "printing/regras/layout_relatorio.h"
#include "printing/relatorio_layout.h"
#include "printing/telas/pre_imprime_novo.h"
#include "shared/vizinhos.h"
#include "exchange/telas/form_internet.h"
#include "platform/cliente_smtp.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "support/servidor_smtp_teste.h"
#include "support/teclas_teste.h"
#include "support/texto_teste.h"

namespace {

// Sends mail from the composer to a local test server and checks the message as the server
// received it, not just the status on the form. A test stores the mail settings with Configurar,
// opens the form with Composer, fills its fields and calls Enviar, which runs an event loop until
// the SMTP session ends. Roteiro collects the message boxes shown on the way, and the server
// returns each delivery as JSON with its envelope, headers and parts. Proceda, the static members
// of TFormInternet and the printing settings are shared between tests, so they are set afresh in
// the setup or put back by whoever changes them.
class Composicao : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    TGenericoDb db;
    // The loop variable is a pointer to member function, so the listed methods must share one
    // signature; one that took other arguments would stop the braced list from compiling.
    for (auto cria : {&TGenericoDb::CriaConfigGeral, &TGenericoDb::CriaCliente, &TGenericoDb::CriaVendedor,
                      &TGenericoDb::CriaContat, &TGenericoDb::CriaRevenda, &TGenericoDb::CriaCliPot,
                      &TGenericoDb::CriaFornec, &TGenericoDb::CriaIndica, &TGenericoDb::CriaAmigos,
                      &TGenericoDb::CriaEmail, &TGenericoDb::CriaVenda, &TGenericoDb::CriaVendaDet,
                      &TGenericoDb::CriaRecPag, &TGenericoDb::CriaVeiculos, &TGenericoDb::CriaConfigOficina,
                      &TGenericoDb::CriaEmpresa})
      (db.*cria)(nullptr);
    // These values live in the shared Proceda object and would otherwise carry over from the test
    // before. The user is a supervisor by default because the settings tab is hidden from other
    // users.
    Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
    Proceda->TipoUsuario.Text = QStringLiteral("SUPERVISOR");
    Proceda->EmailAssinatura.Text = QStringLiteral("loja@varnel.test");
    Proceda->EmailUsuario.Text.clear();
    Proceda->EmailSenha.Text.clear();
    Proceda->ClienteEmail.Text.clear();
    Proceda->VendedorEmail.Text.clear();
    // TipoLista is static and outlives each form, so it is put back to customers before every
    // test.
    TFormInternet::TipoLista = QStringLiteral("cliente");
  }
  void TearDown() override {
    // The pointer is a QPointer, so it is already null when a test or the form itself has deleted
    // the window, and nothing is deleted twice. The form goes before the base class tears down the
    // database.
    if (m_form) delete m_form.data();
    TFormInternet::AutoridadesSmtp.clear();
    TesteComBanco::TearDown();
  }
  void Configurar(const QString& servidor, quint16 porta, const QString& conta, const QString& senha,
                  const QString& protocolo) {
    // The last three values are filled in by one arg() call, so a percent sign followed by a digit
    // inside an account or password is not taken for another placeholder.
    Sql(QStringLiteral("update configgeral set servidor='%1',emailporta='%2',conta='%3',senha='%4',"
                       "emailprotocolossl='%5'")
            .arg(servidor)
            .arg(porta)
            .arg(conta, senha, protocolo),
        Nome());
  }
  // A composer on a ready HTML file, shown without blocking.
  TFormInternet* Composer(const QString& html = QStringLiteral("<html><body><p>Relat&oacute;rio</p></body></html>")) {
    // The page must be on disk before PrepararEmailUnico is given its path.
    EscreverArquivo(QStringLiteral("webrel.htm"), html.toUtf8());
    // m_form remembers one form only. A test that wants a second one deletes the first before
    // calling this again, or the teardown would lose track of it.
    m_form = new TFormInternet;
    m_form->PrepararEmailUnico(Pasta() + QStringLiteral("/webrel.htm"));
    m_form->show();
    // The window has to be active for QApplication::focusWidget() to report its fields, which the
    // focus checks and the key tests depend on.
    QApplication::setActiveWindow(m_form);
    return m_form;
  }
  // Sends (by `enviar`) and waits for the send to end; the form's status
  // then. The form is kept to be read: `Fechou` tells whether it closed.
  QString Enviar(TFormInternet* f, const std::function<void()>& enviar = {}) {
    // A successful send closes the form. Without this the close could delete it, and its status
    // could no longer be read below. The teardown deletes it instead.
    f->setAttribute(Qt::WA_DeleteOnClose, false);
    bool fim = false;
    QEventLoop laco;
    // The connection is made before the send starts, so that even a session that ends at once is
    // noticed. The loop is its context object, so the connection dies with this call; a second
    // Enviar on the same form does not reach the locals of the first.
    QObject::connect(f->Cliente(), &TClienteSmtp::SessaoEncerrada, &laco, [&] {
      fim = true;
      laco.quit();
    });
    if (enviar)
      enviar();
    else
      f->BtEnviarClick();
    // When one of the form's checks stops the send, or the session is already over, the client is
    // not busy and nothing would ever quit the loop, so it is not entered. The timer limits the
    // wait for a server that never answers to 30 seconds.
    if (f->Cliente()->Ocupado()) {
      QTimer::singleShot(30000, &laco, &QEventLoop::quit);
      laco.exec();
    }
    // Events still queued when the session ended, such as those of a closing window, are handled
    // before the visibility is read.
    QCoreApplication::processEvents();
    Fechou = !f->isVisible();
    // A send that never opened a session, or ran out of time, gives a text no form status uses in
    // these tests, so it cannot pass for a result.
    return fim ? f->Status->text() : QStringLiteral("(não terminou)");
  }
  bool Fechou = false;
  QPointer<TFormInternet> m_form;
};

TEST_F(Composicao, StartTlsAutenticacaoDoisDestinosCopiaEAnexo) {
  ServidorSmtpTeste smtp;
  ASSERT_TRUE(smtp.Iniciar(QStringLiteral("starttls"), QStringLiteral("loja"), QStringLiteral("s3nha")));
  // The server's own certificate is made an accepted authority, so the TLS handshake succeeds with
  // the certificate check still on. The teardown clears this list again.
  TFormInternet::AutoridadesSmtp = smtp.Certificado();
  Configurar(QStringLiteral("127.0.0.1"), smtp.Porta, QStringLiteral("loja"), QStringLiteral("s3nha"),
             QStringLiteral("Explicit (STARTTLS)"));
  EscreverArquivo(QStringLiteral("orçamento.txt"), "linha 1\r\nlinha 2\r\n");
  TFormInternet* f = Composer(QStringLiteral("<html><body><p>Or&ccedil;amento de Jo&atilde;o</p></body></html>"));
  EXPECT_EQ(f->windowTitle(), "Enviar E-mail");
  EXPECT_EQ(f->EmailAssinatura->text(), "loja@varnel.test");
  // email.htm belongs to the document note, which PrepararEmail writes; a composer opened on a
  // ready page must not create it.
  EXPECT_FALSE(QFile::exists(Pasta() + QStringLiteral("/email.htm")));
  f->Destino->setPlainText(QStringLiteral("a@x;b@y"));
  f->Copia->setPlainText(QStringLiteral("c@z"));
  f->Assunto->setText(QStringLiteral("Orçamento nº 5 – ação"));
  // The same path is given twice on purpose: the list keeps one entry.
  f->IncluirAnexos({Pasta() + QStringLiteral("/orçamento.txt"), Pasta() + QStringLiteral("/orçamento.txt")});
  EXPECT_EQ(f->lstAnexos->count(), 1);
  EXPECT_EQ(Enviar(f), "Envio completado !");
  EXPECT_TRUE(Fechou) << "the form closes after the send";
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();

  const QJsonObject m = smtp.Mensagem(1);
  ASSERT_FALSE(m.isEmpty()) << smtp.Erros().toStdString();
  EXPECT_EQ(m["mail_from"].toString(), "loja@varnel.test");
  // The envelope holds the To addresses, split at the semicolon, followed by the Cc address, in
  // the order typed.
  EXPECT_EQ(m["rcpt_tos"].toArray().toVariantList(), (QVariantList{"a@x", "b@y", "c@z"}));
  EXPECT_TRUE(m["autenticado"].toBool());
  EXPECT_TRUE(m["tls"].toBool());
  EXPECT_EQ(m["subject"].toString(), QString::fromUtf8("Orçamento nº 5 – ação"));
  EXPECT_EQ(m["from"].toString(), "loja@varnel.test");
  EXPECT_EQ(m["reply_to"].toString(), "loja@varnel.test");
  EXPECT_EQ(m["cc"].toString(), "c@z");
  QStringList tipos;
  QString html, texto, anexo;
  // The parts come as a flat list with the containers included. Two of them are text/plain, so the
  // file name tells them apart: the body has none and the attachment has one.
  for (const QJsonValue& v : m["partes"].toArray()) {
    const QJsonObject p = v.toObject();
    tipos << p["tipo"].toString();
    if (p["tipo"] == "text/html") html = p["texto"].toString();
    if (p["tipo"] == "text/plain" && p["arquivo"].isNull()) texto = p["texto"].toString();
    if (!p["arquivo"].isNull()) anexo = p["arquivo"].toString() + ":" + QString::number(p["tamanho"].toInt());
  }
  // Read as a tree: mixed holds alternative and the attachment, and alternative holds the plain
  // text before the HTML.
  EXPECT_EQ(tipos, (QStringList{"multipart/mixed", "multipart/alternative", "text/plain", "text/html", "text/plain"}));
  EXPECT_TRUE(html.contains(QStringLiteral("Or&ccedil;amento de Jo&atilde;o"))) << html.toStdString();
  // The HTML part keeps its entities as written, while the plain text made from it has them
  // decoded.
  EXPECT_EQ(texto.trimmed(), QString::fromUtf8("Orçamento de João"));
  // The size after the colon is in bytes: two lines of 7 characters, each with its CR and LF, make
  // 2 × 9 = 18.
  EXPECT_EQ(anexo, QString::fromUtf8("orçamento.txt:18"));
}

TEST_F(Composicao, TlsImplicitoNaPortaPropriaEContaDoUsuario) {
  ServidorSmtpTeste smtp;
  ASSERT_TRUE(smtp.Iniciar(QStringLiteral("implicito"), QStringLiteral("ana"), QStringLiteral("dela")));
  // The user's own account stands for the company's empty one.
  Configurar(QStringLiteral("127.0.0.1"), smtp.Porta, QString(), QString(), QStringLiteral("Implicit (TLS Connection)"));
  Proceda->EmailUsuario.Text = QStringLiteral("ana");
  Proceda->EmailSenha.Text = QStringLiteral("dela");
  // The server's certificate is checked: a self-signed one nobody trusts
  // stops the send before anything is sent.
  TFormInternet* f = Composer();
  f->Destino->setPlainText(QStringLiteral("a@x"));
  f->Assunto->setText(QStringLiteral("Relatório"));
  // AutoridadesSmtp is left empty in this test, so the server's certificate is unknown to the
  // client. The handshake fails, and the empty login list below shows that no password was sent.
  EXPECT_EQ(Enviar(f), "Desconectado.");
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("certificate"))) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(smtp.Autenticacoes().isEmpty());
  // The shop's option accepts it.
  Proceda->ListaConfigRede << QStringLiteral("emailnaoconferircertificado");
  // The option list is put back in order after the append, as the other tests that add an option
  // also do.
  std::sort(Proceda->ListaConfigRede.begin(), Proceda->ListaConfigRede.end());
  // The form stayed open after the failure, so the same one is sent again with its fields
  // untouched.
  EXPECT_EQ(Enviar(f), "Envio completado !");
  // Messages are counted from 1. The refused attempt delivered none, so the first one is that of
  // the second attempt.
  const QJsonObject m = smtp.Mensagem(1);
  ASSERT_FALSE(m.isEmpty()) << smtp.Erros().toStdString();
  EXPECT_TRUE(m["tls"].toBool());
  EXPECT_TRUE(m["autenticado"].toBool());
}

TEST_F(Composicao, StartTlsRecusadoNaoAutenticaEMantemAJanela) {
  ServidorSmtpTeste smtp;
  // This server mode offers no STARTTLS although the settings below demand it. The form has to
  // give up rather than go on in clear text.
  ASSERT_TRUE(smtp.Iniciar(QStringLiteral("simples"), QStringLiteral("loja"), QStringLiteral("s3nha")));
  Configurar(QStringLiteral("127.0.0.1"), smtp.Porta, QStringLiteral("loja"), QStringLiteral("s3nha"),
             QStringLiteral("Explicit (STARTTLS)"));
  TFormInternet* f = Composer();
  f->Destino->setPlainText(QStringLiteral("a@x"));
  f->Assunto->setText(QStringLiteral("Nota"));
  // The reason told, the form open with everything typed.
  EXPECT_EQ(Enviar(f), "Desconectado.");
  EXPECT_FALSE(Fechou);
  EXPECT_EQ(f->Destino->toPlainText(), "a@x");
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("STARTTLS"))) << Roteiro.Textos().toStdString();
  // No login attempt reached the server, so the password did not travel over the unencrypted
  // connection.
  EXPECT_TRUE(smtp.Autenticacoes().isEmpty());
  EXPECT_TRUE(smtp.Mensagem(1).isEmpty());

  // The server's own reason of a refusal: a wrong password, in clear.
  Configurar(QStringLiteral("127.0.0.1"), smtp.Porta, QStringLiteral("loja"), QStringLiteral("errada"),
             QStringLiteral("Não usar"));
  // The new settings are picked up by opening a new form, and the old one is deleted first because
  // m_form can hold only one.
  delete f;
  f = Composer();
  f->Destino->setPlainText(QStringLiteral("a@x"));
  f->Assunto->setText(QStringLiteral("Nota"));
  // The messages of the first attempt are dropped, so the next check can only be met by the
  // second.
  Roteiro.Limpar();
  EXPECT_EQ(Enviar(f), "Desconectado.");
  // 535 is the SMTP reply for rejected credentials; finding it in the box shows that the server's
  // answer is passed on to the user.
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("535"))) << Roteiro.Textos().toStdString();
  // With encryption switched off in the settings the login is attempted in clear, unlike in the
  // first half of this test.
  EXPECT_FALSE(smtp.Autenticacoes().isEmpty());
}

// Each step supplies what the step before lacked and takes something else away, so that the next
// check is reached. BtEnviarClick is called directly, not through Enviar, because no session is
// expected to start and there is nothing to wait for.
TEST_F(Composicao, ConferenciasDoEnvio) {
  Configurar(QStringLiteral("smtp.x"), 25, QStringLiteral("loja"), QString(), QString());
  TFormInternet* f = Composer();
  f->Assunto->setText(QStringLiteral("Nota"));
  f->BtEnviarClick();
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("o destino deve ser preenchido !!!")));
  // Besides the message, the form puts the cursor in the field that has to be filled.
  EXPECT_EQ(QApplication::focusWidget(), f->Destino);
  EXPECT_FALSE(f->Cliente()->Ocupado());

  Roteiro.Limpar();
  f->Destino->setPlainText(QStringLiteral("a@x"));
  f->Assunto->clear();
  f->BtEnviarClick();
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("O Assunto deve ser Preenchido !!!")));

  // No mail server.
  Roteiro.Limpar();
  f->Assunto->setText(QStringLiteral("Nota"));
  // Only the field on the form is emptied; the table still holds the server name. The check
  // therefore has to look at what the form shows.
  f->DbServidor->clear();
  f->BtEnviarClick();
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("você tem que cadastrar os dados da configuração do email")));
  // The settings page is brought to the front first, since a field on a hidden page could not take
  // the focus.
  EXPECT_EQ(f->Setup->currentWidget(), f->Config);
  EXPECT_EQ(QApplication::focusWidget(), f->DbServidor);
  EXPECT_FALSE(f->Cliente()->Ocupado());

  // No sender address.
  Roteiro.Limpar();
  // The form took its reply address from Proceda when it opened, so both the shared value and the
  // field are emptied. The server field is still empty from the step above, and the missing sender
  // is reported all the same.
  Proceda->EmailAssinatura.Text.clear();
  f->EmailAssinatura->clear();
  f->BtEnviarClick();
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("email de retorno")));
}

// A shop's own mail server with no login and no internet behind it: the
// connection test asks that server, no password is asked, the reply address
// typed in the composer is the sender's, and the body's picture goes with
// the message (one whose file is missing leaves the body).
TEST_F(Composicao, ServidorDaLojaSemSenhaRemetenteDigitadoEFiguraDoCorpo) {
  ServidorSmtpTeste smtp;
  ASSERT_TRUE(smtp.Iniciar(QStringLiteral("simples")));
  Configurar(QStringLiteral("127.0.0.1"), smtp.Porta, QStringLiteral("loja"), QString(), QStringLiteral("Não usar"));
  // These two settings are shared by all tests. They are put back right after the send and before
  // any ASSERT, because a failed ASSERT leaves the test at once and would skip the restoring.
  const QString site = Proceda->SiteInternet;
  const quint16 portaSite = Proceda->PortaSiteInternet;
  // "The internet" answers nowhere; the mail server does.
  Proceda->SiteInternet = QStringLiteral("127.0.0.1");
  Proceda->PortaSiteInternet = 9;
  Proceda->ListaConfigRede << QStringLiteral("testeinternetligada");
  std::sort(Proceda->ListaConfigRede.begin(), Proceda->ListaConfigRede.end());
  // Two letters and 60 zero bytes make the 62 bytes expected of the picture part further down.
  EscreverArquivo(QStringLiteral("logo.bmp"), QByteArray("BM") + QByteArray(60, '\0'));
  TFormInternet* f = Composer(QStringLiteral("<html><body><img src=\"logo.bmp\" width=\"80\"><img src=\"falta.bmp\">"
                                            "<p>Nota</p></body></html>"));
  // The reply address must be able to take the focus, that is, be a field the user can type in.
  f->EmailAssinatura->setFocus();
  EXPECT_EQ(QApplication::focusWidget(), f->EmailAssinatura);
  f->EmailAssinatura->setText(QStringLiteral("vendas@loja.test"));
  f->Destino->setPlainText(QStringLiteral("a@x"));
  f->Assunto->setText(QStringLiteral("Nota"));
  // The status is kept in a local so that it can be judged after the shared settings are back in
  // place.
  const QString status = Enviar(f);
  Proceda->SiteInternet = site;
  Proceda->PortaSiteInternet = portaSite;
  EXPECT_EQ(status, "Envio completado !") << Roteiro.Textos().toStdString();
  const QJsonObject m = smtp.Mensagem(1);
  ASSERT_FALSE(m.isEmpty()) << smtp.Erros().toStdString();
  EXPECT_EQ(m["mail_from"].toString(), "vendas@loja.test");
  EXPECT_EQ(m["reply_to"].toString(), "vendas@loja.test");
  // An account name is stored but the password is empty and the server wants no login, so the
  // message goes without one.
  EXPECT_FALSE(m["autenticado"].toBool());
  QString html, imagem;
  for (const QJsonValue& v : m["partes"].toArray()) {
    const QJsonObject p = v.toObject();
    if (p["tipo"] == "text/html") html = p["texto"].toString();
    // The part's content id and size are joined by a colon, for instance <abc>:62, so that one
    // string carries both to the checks.
    if (p["tipo"] == "image/bmp") imagem = p["id"].toString() + ":" + QString::number(p["tamanho"].toInt());
  }
  ASSERT_TRUE(imagem.startsWith("<")) << imagem.toStdString();
  EXPECT_TRUE(imagem.endsWith(">:62")) << imagem.toStdString();
  // Takes the text before the colon and strips the angle brackets: <abc>:62 becomes <abc>, then
  // abc> and finally abc. The header carries the id in brackets, but a cid: address in the HTML
  // must be written without them.
  const QString cid = imagem.section(':', 0, 0).mid(1).chopped(1);
  // Only the source of the picture is rewritten; its other attributes, here the width, stay as
  // they were.
  EXPECT_TRUE(html.contains("<img src=\"cid:" + cid + "\" width=\"80\">")) << html.toStdString();
  EXPECT_FALSE(html.contains("logo.bmp")) << html.toStdString();
  EXPECT_FALSE(html.contains("falta.bmp")) << html.toStdString();
}

TEST_F(Composicao, ConfiguracaoGravadaPortaPadraoEAnexoDoRelatorio) {
  // An empty port is the starting point: opening the form fills in 25 both in the table and in the
  // field.
  Sql(QStringLiteral("update configgeral set emailporta=''"), Nome());
  EscreverArquivo(QStringLiteral("pdfrel.pdf"), "%PDF-1.4\n");
  // With this option on, the pdfrel.pdf in the working folder is attached as soon as the form
  // opens, under its absolute path.
  Proceda->ListaConfigRede << QStringLiteral("emailenviarpdf");
  std::sort(Proceda->ListaConfigRede.begin(), Proceda->ListaConfigRede.end());
  TFormInternet* f = Composer();
  EXPECT_EQ(Valor(QStringLiteral("select emailporta from configgeral"), Nome()), "25");
  EXPECT_EQ(f->DbPorta->text(), "25");
  ASSERT_EQ(f->lstAnexos->count(), 1);
  EXPECT_EQ(f->lstAnexos->item(0)->text(), QFileInfo(Pasta() + QStringLiteral("/pdfrel.pdf")).absoluteFilePath());
  // The delete button works on the selected row, so one has to be selected first.
  f->lstAnexos->setCurrentRow(0);
  f->btnExcluirAnexoClick();
  EXPECT_EQ(f->lstAnexos->count(), 0);

  // Values with quotes are stored as typed (bound), the TLS mode too.
  f->DbServidor->setText(QStringLiteral("smtp.o'reilly.com"));
  // In the source the backslash is doubled; the value typed is conta, one backslash and x. It
  // would be lost or changed if the value were pasted into the SQL text.
  f->DBEdit2->setText(QStringLiteral("conta\\x"));
  f->DBEdit3->setText(QStringLiteral("se'nha"));
  f->DbPorta->setText(QStringLiteral("587"));
  f->SmtpSslModeCombobox->setCurrentText(QStringLiteral("Explicit (STARTTLS)"));
  f->GravarClick();
  // concat_ws leaves out NULL columns, so a value that was not stored would shorten the string and
  // fail the comparison.
  EXPECT_EQ(Valor(QStringLiteral("select concat_ws('|',servidor,conta,senha,emailporta,emailprotocolossl) from configgeral"),
                  Nome()),
            "smtp.o'reilly.com|conta\\x|se'nha|587|Explicit (STARTTLS)");
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();

  // A user who is not a supervisor never sees the settings.
  Proceda->TipoUsuario.Text = QStringLiteral("VENDEDOR");
  // The user's type is looked at when the form is built, so a new form is opened after the change.
  delete f;
  f = Composer();
  EXPECT_FALSE(f->Setup->isTabVisible(f->Setup->indexOf(f->Config)));
}

TEST_F(Composicao, SugestoesNaOrdemELivroDeEnderecos) {
  Sql(QStringLiteral("insert into cliente (fantasia,nome,email,vendedor,indicacao) values "
                     "('ABC MODAS','ABC MODAS LTDA','Compras@ABC.com','JOAO','AMIGO PEDRO'),"
                     "('ABRIL LIVROS','ABRIL','abril@x.com','',''),('BETA','BETA','beta@x.com','','')"),
      Nome());
  Sql(QStringLiteral("insert into vendedor (nome,apelido,email) values ('JOAO','JOAO','joao@loja.com')"), Nome());
  Sql(QStringLiteral("insert into contat (fantasia,contato,setor,email) values "
                     "('ABC MODAS','MARIA','FINANCEIRO','maria@abc.com'),('ABC MODAS','JOSE','COMPRAS','jose@abc.com'),"
                     "('ABC MODAS','SEM EMAIL','X','')"),
      Nome());
  Sql(QStringLiteral("insert into indica (indicacao,email) values ('AMIGO PEDRO','pedro@x.com')"), Nome());
  Proceda->ClienteEmail.Text = QStringLiteral("ABC MODAS");
  TFormInternet* f = Composer();
  EXPECT_EQ(f->EdFoco->text(), "ABC MODAS");
  QStringList itens;
  for (int i = 0; i < f->ListaDestino->count(); ++i) itens << f->ListaDestino->itemText(i);
  // The customer's own address comes first, then the seller, the contacts and the person who
  // referred the customer. Names are shown with capital initials and addresses in lower case,
  // whatever the tables hold. The contact without an address is left out, which leaves five
  // entries.
  EXPECT_EQ(itens, (QStringList{"Abc Modas [email principal] < compras@abc.com >",
                                "Joao [vendedor cad cliente] < joao@loja.com >",
                                "Maria - Financeiro [Contato Cliente] < maria@abc.com >",
                                "Jose - Compras [Contato Cliente] < jose@abc.com >",
                                "Amigo Pedro [Indicador] < pedro@x.com >"}));
  EXPECT_EQ(f->ListaCopia->count(), 5);
  // Picking one twice puts it twice.
  emit f->ListaDestino->activated(0);
  emit f->ListaDestino->activated(0);
  EXPECT_EQ(f->Destino->toPlainText(), "compras@abc.com;compras@abc.com");
  emit f->ListaCopia->activated(2);
  EXPECT_EQ(f->Copia->toPlainText(), "maria@abc.com");

  // The address book lists every customer; "AB" narrows it.
  f->BtListaClick();
  EXPECT_TRUE(f->PnLista->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), f->NomePesquisa);
  // The expected count is read from the table, so the check holds whatever rows it contains.
  EXPECT_EQ(f->DbgLista->rowCount(), Valor(QStringLiteral("select count(*) from cliente"), Nome()).toInt());
  // The search field turns the letters into capitals. AB matches ABC MODAS and ABRIL LIVROS and
  // leaves BETA out.
  DigitarTeste(f->NomePesquisa, QStringLiteral("ab"));
  EXPECT_EQ(f->NomePesquisa->text(), "AB");
  ASSERT_EQ(f->DbgLista->rowCount(), 2);
  EXPECT_EQ(f->DbgLista->item(0, 0)->text(), "ABC MODAS");
  EXPECT_EQ(f->DbgLista->item(1, 0)->text(), "ABRIL LIVROS");
  // The address book shows the address as stored, while the suggestions above put it in lower
  // case.
  EXPECT_EQ(f->DbEmail->text(), "Compras@ABC.com");
  // The contact without an address is listed here too, although the suggestions skip it; the
  // message further down depends on that row.
  EXPECT_EQ(f->DbgContato->rowCount(), 3);
  f->Destino->clear();
  f->DbgLista->setCurrentCell(1, 0);
  f->TransfereClick(false);
  // The customer is selected before the contact because the contact grid belongs to the current
  // customer: row 1 of ABC MODAS is JOSE.
  f->DbgLista->setCurrentCell(0, 0);
  f->DbgContato->setCurrentCell(1, 0);
  f->TransfereContatoClick(false);
  // ABRIL LIVROS was row 1 of the customers and JOSE row 1 of the contacts; each transfer adds to
  // the end of the field.
  EXPECT_EQ(f->Destino->toPlainText(), "abril@x.com;jose@abc.com");
  // Row 2 is the contact stored with an empty address, so there is nothing to transfer and the
  // user is told so by name.
  f->DbgContato->setCurrentCell(2, 0);
  f->TransfereContatoClick(true);
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("ANA, não existe email para Transferir !!!")));
  // Other kinds: the employees.
  f->BtVendedor->click();
  EXPECT_EQ(f->LbPesquisa->text(), "Nome para pesquisa de Vendedor");
  // Only customers have contacts in this book, so the panel goes away for employees.
  EXPECT_FALSE(f->PnContato->isVisible());
  DigitarTeste(f->NomePesquisa, QStringLiteral("joao"));
  ASSERT_GE(f->DbgLista->rowCount(), 1);
  EXPECT_EQ(f->DbgLista->item(0, 0)->text(), "JOAO");
  EXPECT_EQ(f->DbEmail->text(), "joao@loja.com");
  // The first Esc closes the address book only; the composer behind it stays open.
  TeclaTeste(f->NomePesquisa, Qt::Key_Escape);
  EXPECT_FALSE(f->PnLista->isVisible());
  EXPECT_TRUE(f->isVisible());
}

TEST_F(Composicao, SugestoesDeClienteSemEnderecoPotencialEFornecedor) {
  // A customer with neither address nor seller: the potential client of that name.
  Sql(QStringLiteral("insert into cliente (fantasia,email,vendedor) values ('GAMA','',''),('DELTA','','')"), Nome());
  Sql(QStringLiteral("insert into clipot (fantasia,email,vendedor) values ('GAMA','gama@x.com','JOAO')"), Nome());
  Sql(QStringLiteral("insert into vendedor (nome,apelido,email) values ('JOAO','JOAO','joao@loja.com')"), Nome());
  Sql(QStringLiteral("insert into fornec (fantasia,email) values ('DELTA','delta@f.com'),('OMEGA','omega@f.com')"),
      Nome());
  // The suggestions are asked for directly, without a form, as they depend only on the database
  // and the two names passed in.
  TEmailDados dados(Proceda->VarnelRede);
  // GAMA is a customer without an address, so the address and the seller both come from clipot.
  EXPECT_EQ(dados.Sugestoes(QStringLiteral("GAMA"), QString()),
            (QStringList{"Gama [email principal] < gama@x.com >", "Joao [vendedor] < joao@loja.com >"}));
  // DELTA has no potential client, so its address comes from the supplier table. The seller given
  // as the second argument is listed first, under a label of its own.
  EXPECT_EQ(dados.Sugestoes(QStringLiteral("DELTA"), QStringLiteral("JOAO")),
            (QStringList{"Joao [vendedor associado] < joao@loja.com >", "Delta [email principal] < delta@f.com >"}));
  // Not a customer: nothing, although a supplier of that name exists.
  EXPECT_TRUE(dados.Sugestoes(QStringLiteral("OMEGA"), QString()).isEmpty());
}

TEST_F(Composicao, NotaDeUmaVendaComTitulos) {
  Sql(QStringLiteral("insert into venda (empresa,numero,cliente,data,vendedor,total,descontototal,observacao,tipo) "
                     "values ('LOJA','VN-00000007/26','A & B <Cia>','2026-12-14','JOAO',90,10,'Entregar à tarde','1')"),
      Nome());
  // The line's amount is 50 × 2 = 100, and the sale takes off its discount of 10 to reach the 90
  // stored above. The term of 3 dias is there to show that a sale leaves it out.
  Sql(QStringLiteral("insert into vendadet (empresa,numero,codigo,detalhada,precovenda,qtde,desconto,total,unidade,lote) "
                     "values ('LOJA','VN-00000007/26','001','PARAFUSO',50,2,0,100,'UN','3 dias')"),
      Nome());
  Sql(QStringLiteral("insert into cliente (fantasia,nome) values ('A & B <Cia>','A & B <Cia>')"), Nome());
  // Titles carry the sale number with a suffix. The second one has the same document number but
  // another company, which gives the note a wrong title to pick if it ignored the company.
  Sql(QStringLiteral("insert into recpag (empresa,documento,valorreal,valorprevisto,formapagamento,datavencimento,"
                     "datapagamento,numerodocumento) values "
                     "('LOJA','VN-00000007/26-1',87.3,90,'CARTÃO VISA','2027-01-14','2027-01-14','55'),"
                     "('OUTRA','VN-00000007/26-1',1,1,'DINHEIRO','2027-01-14',null,'')"),
      Nome());
  m_form = new TFormInternet;
  TPedidoNotaEmail p;
  p.Tabela = QStringLiteral("VENDA");
  p.Empresa = QStringLiteral("LOJA");
  p.Numero = QStringLiteral("VN-00000007/26");
  p.OrdemCampo = QStringLiteral("codigo");
  p.Titulo = QStringLiteral("Pedido");
  p.Cliente = QStringLiteral("A & B <Cia>");
  p.Tipo = QStringLiteral("1");
  m_form->PrepararEmail(p);
  EXPECT_EQ(m_form->windowTitle(), "Enviar Email");
  const QString arquivo = Pasta() + QStringLiteral("/email.htm");
  ASSERT_TRUE(QFile::exists(arquivo));
  // Reads the written page with xmllint, so the checks follow the parsed HTML rather than its
  // exact text. If the program cannot be started the output is empty and the comparisons fail.
  const auto ler = [&arquivo](const QString& xpath) {
    QProcess x;
    x.start(QStringLiteral("xmllint"), {QStringLiteral("--html"), QStringLiteral("--xpath"), xpath, arquivo});
    x.waitForFinished(10000);
    return QString::fromUtf8(x.readAllStandardOutput()).trimmed();
  };
  // XPath counts from 1 and the list from 0. The three values are the gross amount, the discount
  // and what is left: 100 - 10 = 90.
  for (int i = 1; i <= 3; ++i)
    EXPECT_EQ(ler(QStringLiteral("normalize-space(//td[@width='210']/font[%1])").arg(i)),
              QStringList({"100,00", "10,00", "90,00"})[i - 1]);
  // The name holds an ampersand and angle brackets. It reads back whole only if the page escapes
  // them; otherwise the parser would take <Cia> for a tag.
  EXPECT_EQ(ler(QStringLiteral("normalize-space(//table[2]//td[1])")), "Nome: A & B <Cia>");
  // A sale's line shows no term; the paid card title its expected value.
  EXPECT_EQ(ler(QStringLiteral("normalize-space(//td[@width='260' and @align='left'])")), "PARAFUSO");
  // The title was paid with 87.30 but 90.00 was expected, and both amounts on the line show 90,00.
  // The dates change from year first to day first.
  EXPECT_EQ(ler(QStringLiteral("normalize-space(//font[@size='1' and starts-with(.,'Pag')])")),
            QString::fromUtf8("Pag Efetivado :VN-00000007/26-1 Venc:14/01/2027 R$:90,00 Pago:14/01/2027 R$:90,00 "
                              "CARTÃO VISA Num Doc.:55"));
  EXPECT_TRUE(ler(QStringLiteral("string(//body)")).contains(QStringLiteral("Observação:Entregar à tarde")));
}

TEST_F(Composicao, ConectarSemDiscagemNoSistema) {
  TFormInternet* f = Composer();
  f->SpeedButton1Click();
  EXPECT_TRUE(f->PnConexao->isVisible());
  EXPECT_EQ(f->ConexaoEncontrada->count(), 0);
  EXPECT_TRUE(f->SemConexao->isVisible());
  EXPECT_EQ(f->ConexaoAtiva->text(), "NAO");
  // As in the address book, Esc leaves the panel and not the composer.
  TeclaTeste(f->ConexaoEncontrada, Qt::Key_Escape);
  EXPECT_FALSE(f->PnConexao->isVisible());
  EXPECT_TRUE(f->isVisible());
}

// The composer by keys, on the screen of the run: To, Cc and subject typed,
// " Enviar" reached by Tab and pressed with its key, Alt+E.
TEST_F(Composicao, EnvioPeloTeclado) {
  ServidorSmtpTeste smtp;
  ASSERT_TRUE(smtp.Iniciar(QStringLiteral("simples"), QStringLiteral("loja"), QStringLiteral("s3nha")));
  Configurar(QStringLiteral("127.0.0.1"), smtp.Porta, QStringLiteral("loja"), QStringLiteral("s3nha"),
             QStringLiteral("Não usar"));
  TFormInternet* f = Composer();
  const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
  // The whole window, frame included, must fit the free area of the screen, or some of its
  // controls could not be reached.
  EXPECT_TRUE(tela.contains(f->frameGeometry())) << tela.width() << "x" << tela.height();
  // Keys go to whichever widget has the focus, so a wrong starting point would make every later
  // step type into the wrong place. That is why the focus checks between the fields are ASSERTs.
  ASSERT_EQ(QApplication::focusWidget(), f->Destino);
  DigitarTeste(QApplication::focusWidget(), QStringLiteral("a@x;b@y"));
  // Two Tabs are needed because one other control stands between To and Cc, and likewise between
  // Cc and the subject.
  TeclaTeste(QApplication::focusWidget(), Qt::Key_Tab);
  TeclaTeste(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), f->Copia);
  DigitarTeste(QApplication::focusWidget(), QStringLiteral("c@z"));
  TeclaTeste(QApplication::focusWidget(), Qt::Key_Tab);
  TeclaTeste(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), f->Assunto);
  DigitarTeste(QApplication::focusWidget(), QStringLiteral("Relatorio"));
  // The address book opened and left by keys; the reply address, editable,
  // is on the way.
  bool passouAssinatura = false;
  // The number of Tabs is limited, so a broken tab order ends in a failed check and not in an
  // endless loop. The loop also notes whether the reply address took the focus on the way.
  for (int i = 0; i < 4 && QApplication::focusWidget() != f->BtLista; ++i) {
    TeclaTeste(QApplication::focusWidget(), Qt::Key_Tab);
    passouAssinatura = passouAssinatura || QApplication::focusWidget() == f->EmailAssinatura;
  }
  ASSERT_EQ(QApplication::focusWidget(), f->BtLista);
  EXPECT_TRUE(passouAssinatura);
  TeclaTeste(QApplication::focusWidget(), Qt::Key_Space, QStringLiteral(" "));
  ASSERT_TRUE(f->PnLista->isVisible());
  // The panel opens over the form and must lie wholly inside it.
  EXPECT_TRUE(QRect(QPoint(), f->size()).contains(f->PnLista->geometry()));
  EXPECT_EQ(QApplication::focusWidget(), f->NomePesquisa);
  TeclaTeste(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_FALSE(f->PnLista->isVisible());
  // Closing the book returns the focus to the To field, with the text typed earlier still in it.
  ASSERT_EQ(QApplication::focusWidget(), f->Destino);
  EXPECT_EQ(f->Destino->toPlainText(), "a@x;b@y");
  for (int i = 0; i < 8 && QApplication::focusWidget() != f->BtEnviar; ++i)
    TeclaTeste(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), f->BtEnviar);
  // A button's key clicks it a moment later, as its pressed look ends.
  EXPECT_EQ(Enviar(f,
                   [f] {
                     TeclaTeste(QApplication::focusWidget(), Qt::Key_E, QString(), Qt::AltModifier);
                     QElapsedTimer espera;
                     espera.start();
                     // Enviar looks at Ocupado() as soon as this function returns, so it must not
                     // return before the click has taken effect; otherwise the send would be
                     // reported as unfinished. The wait also ends when the form has already
                     // closed, or after two seconds.
                     while (!f->Cliente()->Ocupado() && f->isVisible() && espera.elapsed() < 2000)
                       QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
                   }),
            "Envio completado !");
  EXPECT_TRUE(Fechou);
  const QJsonObject m = smtp.Mensagem(1);
  EXPECT_EQ(m["rcpt_tos"].toArray().toVariantList(), (QVariantList{"a@x", "b@y", "c@z"}));
  EXPECT_EQ(m["subject"].toString(), "Relatorio");
}

// A report preview's "Enviar Email" opens the composer on its HTML page,
// the report's PDF attached (the option on).
TEST_F(Composicao, EmailDaPreviaAbreOComposerNaPaginaDoRelatorio) {
  std::map<QString, std::function<bool(const QStringList&)>> entradas;
  // The module registers its entry points by name; here they go into a local map, so the call from
  // the preview can be routed to them without the main program.
  RegistrarModuloExchange([&](const QString& e, std::function<bool(const QStringList&)> f) { entradas[e] = f; });
  ASSERT_TRUE(entradas.count(QStringLiteral("TFormInternet.CriarEmail")));
  // The shared hook refers to the local map, so it is cleared at the end of the test, before the
  // map goes away. A name that is not registered answers false.
  Vizinhos().ChamarModulo = [&](const QString& e, const QStringList& a) {
    return entradas.count(e) ? entradas[e](a) : false;
  };
  SistemaImpressao::DefinirPasta(Pasta());
  // Both printing commands point at names inside the test folder, so the system's own lp and
  // lpstat are not run. They are put back at the end.
  SistemaImpressao::ProgramaLp() = Pasta() + QStringLiteral("/sem-lp");
  SistemaImpressao::ProgramaLpstat() = Pasta() + QStringLiteral("/sem-lpstat");
  QSettings ini(SistemaImpressao::ArquivoConfiguracao(), QSettings::IniFormat);
  ini.setValue(QStringLiteral("impressoras/A"), QStringLiteral("a.prn"));
  ini.setValue(QStringLiteral("windows/device"), QStringLiteral("A,ARQUIVO,a.prn"));
  // The settings are written to disk before the printer object is restarted and the default
  // printer is noted, so both can find printer A.
  ini.sync();
  ImpressoraDesenho().Reiniciar();
  Proceda->GuardarImpressoraPadrao();
  RegistrarJanelasImpressao();
  Proceda->ListaConfigRede << QStringLiteral("emailenviarpdf");
  std::sort(Proceda->ListaConfigRede.begin(), Proceda->ListaConfigRede.end());
  TRelatorioLayout rel;
  rel.Layout = LerLayoutRelatorio(QStringLiteral("relatorio margens=38,38,38,38\nbanda tipo=detalhe altura=40\n"
                                                 "texto left=0 top=0 width=300 height=20 campo=LINHA\n"));
  TDadosTabelaRelatorio dados(QStringList{QStringLiteral("LINHA")}, {{QStringLiteral("Vendas de dezembro")}});
  // The report keeps only a pointer to the data. Both are locals, so the preview that uses them is
  // deleted at the end while they still exist.
  rel.Dados = &dados;
  PreImpressaoRelatorio(nullptr, &rel, QStringLiteral("N"), true, QStringLiteral("V"), QString());
  ASSERT_TRUE(PreImprimeNovo && PreImprimeNovo->isVisible());
  QString visto;
  // The timer is set before the click because the composer runs its own event loop inside it: the
  // test gets no control back until the composer is closed. The function fires in that loop, notes
  // what the window shows and closes it.
  QTimer::singleShot(0, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = qobject_cast<TFormInternet*>(w); f && f->isVisible()) {
        // The two content checks are written as digits, so a page with the report's text gives 1
        // for the browser view and 1 for the memo.
        visto = f->windowTitle() + "|" + QString::number(f->WebBrowser1->toPlainText().contains(QStringLiteral("dezembro"))) +
                "|" + QString::number(f->Memo1->toPlainText().contains(QStringLiteral("dezembro"))) + "|" +
                (f->lstAnexos->count() ? QFileInfo(f->lstAnexos->item(0)->text()).fileName() : QString());
        f->close();
      }
  });
  PreImprimeNovo->BtEmail->click();
  EXPECT_EQ(visto, "Enviar E-mail|1|1|pdfrel.pdf");
  delete PreImprimeNovo.data();
  // The program names and the hook are global, so they are put back for the tests that follow, and
  // the printer object is restarted to drop what it took from this test's settings.
  Vizinhos().ChamarModulo = nullptr;
  SistemaImpressao::ProgramaLp() = QStringLiteral("lp");
  SistemaImpressao::ProgramaLpstat() = QStringLiteral("lpstat");
  ImpressoraDesenho().Reiniciar();
}

}  // namespace
