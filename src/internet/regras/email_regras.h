// The rules of the e-mail composer, its recipient suggestions, the dial-up
// chooser and the restricted browser: plain functions over values. Nothing
// here raises or touches the database.
#pragma once

#include <QString>
#include <QStringList>

#include "platform/cliente_smtp.h"

// --- the company's e-mail settings (row of `configgeral`) -------------------
struct TConfigEmail {
  QString Conta, Senha, Servidor, Porta, Protocolo;
};
// The three TLS texts of the settings tab, in the order of its list.
inline const char* const kTlsNaoUsar = "Não usar";
inline const char* const kTlsImplicito = "Implicit (TLS Connection)";
inline const char* const kTlsExplicito = "Explicit (STARTTLS)";
QStringList ModosTlsEmail();
// "" and "Não usar" give none, the two TLS texts theirs (matched exactly);
// any other text keeps `anterior` (the mode of the form's previous send).
ModoTlsSmtp ModoTlsDoTexto(const QString& texto, ModoTlsSmtp anterior);

// The logged user's own e-mail values (filled at login).
struct TEmailUsuario {
  QString Assinatura, Usuario, Senha;
};
// The account a send uses: the user's own user and password when filled,
// else the company's; "" port gives 25.
QString UsuarioDoEnvio(const TConfigEmail& c, const TEmailUsuario& u);
QString SenhaDoEnvio(const TConfigEmail& c, const TEmailUsuario& u);
int PortaDoEnvio(const TConfigEmail& c);
// True when the account, password, server, port and sender are all known
// (the account or the password may be the user's own).
bool ConfiguracaoEmailCompleta(const TConfigEmail& c, const TEmailUsuario& u);

// The send's checks, in the order the composer runs them; `Nenhuma` when
// the message may go.
enum class RecusaEnvio { Nenhuma, DestinoVazio, AssuntoVazio, SemAssinatura, ConfiguracaoIncompleta };
RecusaEnvio ConferirEnvio(const QString& destino, const QString& assunto, const TConfigEmail& c,
                          const TEmailUsuario& u);
// The messages of the refusals (the first two begin with nothing, the
// configuration one names what is missing in general).
QString MensagemRecusaEnvio(RecusaEnvio recusa);

// The status line while a send runs: "Bytes enviados: 1234 ...".
QString TextoBytesEnviados(qint64 bytes);

// --- recipients ------------------------------------------------------------
// A suggestion line: the name in capitalised words, the tag, the address in
// lower case and " >" ("Loja Ab [email principal] < ab@x >").
QString ItemSugestao(const QString& nome, const QString& tag, const QString& email);
// The contact's name part: "Ana - Compras".
QString NomeContato(const QString& contato, const QString& setor);
// The address of a suggestion: between the first "<" and the first ">",
// trimmed; a bare address (no "<") is the address itself.
QString EnderecoDaSugestao(const QString& item);
// A memo's text with one more address: the address alone when the memo is
// empty (blank), else the text, ";" and the address.
QString AcrescentarEndereco(const QString& memo, const QString& endereco);
// The address book's search pattern: the text in capitals, without the SQL
// signs, followed by "%".
QString PadraoPesquisaLista(const QString& texto);

// --- dial-up -------------------------------------------------------------
// An active connection's status: "Connected" or "conectado", any case.
bool StatusConectado(const QString& status);
// A dialling status that ends the dial: a busy line, no answer, the modem's
// undetermined error, port or authentication trouble, no response.
bool StatusDeFalhaDiscagem(const QString& status);
// A dial error that marks the dial as failed ("The port is already open.").
bool ErroPortaAberta(const QString& texto);

// --- restricted browser -----------------------------------------------------
constexpr int kAbasNavegador = 9;
// A browsing tab's caption: the first 30 characters of its address.
QString TituloAbaNavegador(const QString& endereco);
// The home and current address of one tab (they outlive the window).
struct TAbaNavegador {
  QString Inicial, Atual;
};
// Opening an address in a tab: its first address becomes its home, later
// ones its current address.
void AbrirEnderecoAba(TAbaNavegador& aba, const QString& endereco);
// The combo's item for a tab: its current address, else its home, else -1.
int ItemDaAba(const QStringList& itens, const TAbaNavegador& aba);
// The allowed sites of a user's `homepage`: one address a line, blanks
// trimmed, empty lines dropped.
QStringList SitesPermitidos(const QString& homepage);
