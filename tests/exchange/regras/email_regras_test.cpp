// The composer's rules: the TLS mode, the account a send uses and its
// checks, the recipients, the dial-up statuses and the browser's tabs.
#include <gtest/gtest.h>

#include "exchange/regras/email_regras.h"
#include "platform/cliente_smtp.h"
#include "support/texto_teste.h"

namespace {

// Passing the previous mode in is what lets an unknown text leave it alone. The first four rows
// start from a mode other than the expected one, so code that just handed back the previous mode
// would fail them.
TEST(EmailRegras, ModoTlsPeloTextoExato) {
  const struct {
    const char* texto;
    ModoTlsSmtp anterior, esperado;
  } casos[] = {
      {"", ModoTlsSmtp::Explicito, ModoTlsSmtp::Nenhum},
      {"Não usar", ModoTlsSmtp::Implicito, ModoTlsSmtp::Nenhum},
      {"Implicit (TLS Connection)", ModoTlsSmtp::Nenhum, ModoTlsSmtp::Implicito},
      {"Explicit (STARTTLS)", ModoTlsSmtp::Nenhum, ModoTlsSmtp::Explicito},
      // Any other text keeps the mode of the previous send.
      {"explicit (starttls)", ModoTlsSmtp::Implicito, ModoTlsSmtp::Implicito},
      {"SSL", ModoTlsSmtp::Nenhum, ModoTlsSmtp::Nenhum},
  };
  for (const auto& c : casos)
    EXPECT_EQ(ModoTlsDoTexto(QString::fromUtf8(c.texto), c.anterior), c.esperado) << c.texto;
}

TEST(EmailRegras, ContaDoEnvioEConferencias) {
  // Filled by position: account, password, server, port. They are text values, so a swapped pair
  // would still compile and show up here as wrong results.
  const TConfigEmail empresa{QStringLiteral("loja"), QStringLiteral("segredo"), QStringLiteral("smtp.x"),
                             QStringLiteral("587"), QString()};
  // The signature address comes first, then the user's own account and password. With those two
  // filled the send uses "ana" and "dela"; left empty, it falls back to the company's "loja" and
  // "segredo".
  const TEmailUsuario comConta{QStringLiteral("ana@x"), QStringLiteral("ana"), QStringLiteral("dela")};
  const TEmailUsuario semConta{QStringLiteral("ana@x"), QString(), QString()};
  EXPECT_EQ(UsuarioDoEnvio(empresa, comConta), "ana");
  EXPECT_EQ(SenhaDoEnvio(empresa, comConta), "dela");
  EXPECT_EQ(UsuarioDoEnvio(empresa, semConta), "loja");
  EXPECT_EQ(SenhaDoEnvio(empresa, semConta), "segredo");
  EXPECT_EQ(PortaDoEnvio(empresa), 587);
  // A port text of blanks gives 25. That default does not excuse an empty field: ConferirEnvio
  // refuses an empty port as ConfiguracaoIncompleta in the table below.
  EXPECT_EQ(PortaDoEnvio({QString(), QString(), QString(), QStringLiteral("  "), QString()}), 25);

  const QString destino = QStringLiteral("a@x"), assunto = QStringLiteral("Nota");
  // The row without a port equals the row before it in everything else, so its refusal comes from
  // the port. In the same way the SemAssinatura row differs from the first one just in the user's
  // signature address.
  const struct {
    QString destino, assunto;
    TConfigEmail config;
    TEmailUsuario usuario;
    RecusaEnvio esperada;
  } casos[] = {
      {destino, assunto, empresa, semConta, RecusaEnvio::Nenhuma},
      {QStringLiteral("  "), assunto, empresa, semConta, RecusaEnvio::DestinoVazio},
      {destino, QString(), empresa, semConta, RecusaEnvio::AssuntoVazio},
      {destino, assunto, empresa, {QString(), QString(), QString()}, RecusaEnvio::SemAssinatura},
      // A server without authentication: no password (nor account) asked;
      // the message goes without a login.
      {destino, assunto, {QStringLiteral("loja"), QString(), QStringLiteral("smtp.x"), QStringLiteral("25"), {}},
       semConta, RecusaEnvio::Nenhuma},
      {destino, assunto, {QString(), QString(), QStringLiteral("smtp.x"), QStringLiteral("25"), {}}, semConta,
       RecusaEnvio::Nenhuma},
      {destino, assunto, {QString(), QString(), QStringLiteral("smtp.x"), QString(), {}}, semConta,
       RecusaEnvio::ConfiguracaoIncompleta},
      // The user's own account and password stand for the company's.
      {destino, assunto, {QString(), QString(), QStringLiteral("smtp.x"), QStringLiteral("25"), {}}, comConta,
       RecusaEnvio::Nenhuma},
      {destino, assunto, {QStringLiteral("loja"), QStringLiteral("s"), QString(), QStringLiteral("25"), {}}, semConta,
       RecusaEnvio::ConfiguracaoIncompleta},
  };
  for (const auto& c : casos) EXPECT_EQ(ConferirEnvio(c.destino, c.assunto, c.config, c.usuario), c.esperada);
  EXPECT_EQ(MensagemRecusaEnvio(RecusaEnvio::DestinoVazio), "o destino deve ser preenchido !!!");
  EXPECT_EQ(TextoBytesEnviados(1234), "Bytes enviados: 1234 ...");
}

TEST(EmailRegras, SugestoesEEnderecos) {
  // The middle argument brings its own " < " and the function adds the closing " >".
  // EnderecoDaSugestao relies on these brackets to take the address back out, so the two must
  // change together.
  EXPECT_EQ(ItemSugestao(QStringLiteral("LOJA AB"), QStringLiteral(" [email principal] < "), QStringLiteral("AB@X.COM")),
            "Loja Ab [email principal] < ab@x.com >");
  EXPECT_EQ(NomeContato(QStringLiteral("ANA"), QStringLiteral("COMPRAS")), "Ana - Compras");
  const struct {
    const char* item;
    const char* endereco;
  } casos[] = {
      {"Loja Ab [email principal] < ab@x.com >", "ab@x.com"},
      {"Ana - Compras [Contato Cliente] < ana@x >", "ana@x"},
      {"cliente@potencial.com", "cliente@potencial.com"},  // a caller's bare address
      {"", ""},
  };
  // Text between the angle brackets comes back without its blanks; an item without brackets comes
  // back whole, and an empty one stays empty.
  for (const auto& c : casos) EXPECT_EQ(EnderecoDaSugestao(QString::fromUtf8(c.item)), c.endereco) << c.item;
  EXPECT_EQ(AcrescentarEndereco(QString(), QStringLiteral("a@x")), "a@x");
  // Duplicates are kept: nothing looks for the address among those already typed.
  EXPECT_EQ(AcrescentarEndereco(QStringLiteral("a@x"), QStringLiteral("a@x")), "a@x;a@x");
  // The typed text is trimmed before the ";" goes in, or the line break would end up in the middle
  // of the list.
  EXPECT_EQ(AcrescentarEndereco(QStringLiteral(" a@x \n"), QStringLiteral("b@y")), "a@x;b@y");
  // The quote is dropped, the letters go to upper case and the pattern ends in a single "%", which
  // makes it a search by prefix. Empty input therefore matches everything.
  EXPECT_EQ(PadraoPesquisaLista(QStringLiteral("ab'%")), "AB%");
  EXPECT_EQ(PadraoPesquisaLista(QString()), "%");
}

TEST(EmailRegras, DestinatariosECabecalhosDaMensagem) {
  EXPECT_EQ(DestinatariosSmtp(QStringLiteral("a@x;b@y"), QStringLiteral("c@z")),
            (QStringList{"a@x", "b@y", "c@z"}));
  // Both fields become one list of bare addresses: the display name is cut away, and blank pieces
  // between semicolons are skipped rather than passed on as empty recipients.
  EXPECT_EQ(DestinatariosSmtp(QStringLiteral(" Ana <a@x> ; ;b@y;"), QString()), (QStringList{"a@x", "b@y"}));
  EXPECT_EQ(CabecalhoCodificado(QStringLiteral("Nota 5")), "Nota 5");
  // Plain ASCII stays readable, while other text becomes an encoded word: the UTF-8 bytes of
  // "Ação" give =?UTF-8?B?QcOnw6Nv?=.
  EXPECT_EQ(CabecalhoCodificado(QStringLiteral("Ação")), "=?UTF-8?B?" + QStringLiteral("Ação").toUtf8().toBase64() + "?=");
  // The title in the head must not leak into the text. Tags have to go before entities are
  // decoded, otherwise the decoded <Cia> would be removed as if it were a tag.
  EXPECT_EQ(TextoDoHtml(QStringLiteral("<html><head><title>T</title></head><body>Raz&atilde;o<br>A &amp; B "
                                       "&lt;Cia&gt;</body></html>")),
            QStringLiteral("Razão\nA & B <Cia>"));
}

TEST(EmailRegras, StatusDaDiscagem) {
  // A text may be neither connected nor a failure: "Dialing..." is progress and sets no flag. The
  // open port is a failure with a flag of its own, so it sets two.
  const struct {
    const char* texto;
    bool conectado, falha, portaAberta;
  } casos[] = {
      {"Connected", true, false, false},
      {"conectado", true, false, false},
      {"Dialing...", false, false, false},
      {"Line is busy.", false, true, false},
      {"There is no answer.", false, true, false},
      {"Unknown error.", false, true, false},
      {"The port is already open.", false, true, true},
      {"Authentication error", false, true, false},
      {"The remote computer is not responding", false, true, false},
  };
  for (const auto& c : casos) {
    const QString t = QString::fromUtf8(c.texto);
    EXPECT_EQ(StatusConectado(t), c.conectado) << c.texto;
    EXPECT_EQ(StatusDeFalhaDiscagem(t), c.falha) << c.texto;
    EXPECT_EQ(ErroPortaAberta(t), c.portaAberta) << c.texto;
  }
}

TEST(EmailRegras, AbasDoNavegador) {
  const QString longo = QStringLiteral("http://127.0.0.1:8080/pagina/muito/longa/demais.html");
  EXPECT_EQ(TituloAbaNavegador(longo), longo.left(30));
  // The size is checked too because left(30) would also equal a sample shorter than 30 characters.
  EXPECT_EQ(TituloAbaNavegador(longo).size(), 30);
  TAbaNavegador aba;
  AbrirEnderecoAba(aba, QStringLiteral("http://a"));
  EXPECT_EQ(aba.Inicial, "http://a");
  EXPECT_TRUE(aba.Atual.isEmpty());
  // The first address opened becomes Inicial and stays there; a later one goes to Atual.
  AbrirEnderecoAba(aba, QStringLiteral("http://b"));
  EXPECT_EQ(aba.Inicial, "http://a");
  EXPECT_EQ(aba.Atual, "http://b");
  const QStringList itens{QStringLiteral("http://a"), QStringLiteral("http://b")};
  EXPECT_EQ(ItemDaAba(itens, aba), 1);
  // Atual is looked up first. When it is not in the list, as here, the item of Inicial is used;
  // with neither found the result is -1, no selection.
  EXPECT_EQ(ItemDaAba(itens, {QStringLiteral("http://a"), QStringLiteral("http://c")}), 0);
  EXPECT_EQ(ItemDaAba(itens, {}), -1);
  EXPECT_EQ(SitesPermitidos(QStringLiteral("http://a\r\n\r\n  http://b  \n")), itens);
}

}  // namespace
