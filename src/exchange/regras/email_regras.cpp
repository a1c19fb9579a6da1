/*
 * Holds the decisions behind sending e-mail and browsing, as functions that touch neither window
 * nor network. For a message, the user's own login is combined with the shared configuration, and
 * ConferirEnvio returns the first reason to refuse, which MensagemRecusaEnvio turns into text.
 * Other functions build suggestion items and take the address back out of them, interpret dial-up
 * status texts, and track which address a browser tab shows.
 */
#include "exchange/regras/email_regras.h"

#include "shared/rotinas_texto.h"

QStringList ModosTlsEmail() {
  return {QString::fromUtf8(kTlsNaoUsar), QString::fromUtf8(kTlsImplicito), QString::fromUtf8(kTlsExplicito)};
}

// A text that is none of the three known modes keeps the previous mode, whereas an empty one turns
// TLS off.
ModoTlsSmtp ModoTlsDoTexto(const QString& texto, ModoTlsSmtp anterior) {
  if (texto.isEmpty() || texto == QString::fromUtf8(kTlsNaoUsar)) return ModoTlsSmtp::Nenhum;
  if (texto == QString::fromUtf8(kTlsImplicito)) return ModoTlsSmtp::Implicito;
  if (texto == QString::fromUtf8(kTlsExplicito)) return ModoTlsSmtp::Explicito;
  return anterior;
}

// Blanks alone count as no user name, but a filled one is returned as typed, without trimming.
QString UsuarioDoEnvio(const TConfigEmail& c, const TEmailUsuario& u) {
  return u.Usuario.trimmed().isEmpty() ? c.Conta : u.Usuario;
}

QString SenhaDoEnvio(const TConfigEmail& c, const TEmailUsuario& u) { return u.Senha.isEmpty() ? c.Senha : u.Senha; }

// Gives a port from 1 to 65535 in every case: "587" stays 587, while "abc", "0" and "70000" all
// fall back to 25.
int PortaDoEnvio(const TConfigEmail& c) {
  bool ok = false;
  const int p = RotinasTexto::TextoOuPadrao(c.Porta.trimmed(), QStringLiteral("25")).toInt(&ok);
  return ok && p > 0 && p < 65536 ? p : 25;
}

bool ConfiguracaoEmailCompleta(const TConfigEmail& c, const TEmailUsuario& u) {
  // The account and its password are asked only of a server that wants a
  // login: without them the message goes without one (a shop's own relay).
  return !c.Servidor.isEmpty() && !u.Assinatura.isEmpty() && !c.Porta.isEmpty();
}

RecusaEnvio ConferirEnvio(const QString& destino, const QString& assunto, const TConfigEmail& c,
                          const TEmailUsuario& u) {
  if (destino.trimmed().isEmpty()) return RecusaEnvio::DestinoVazio;
  if (assunto.trimmed().isEmpty()) return RecusaEnvio::AssuntoVazio;
  // Tested before the whole configuration, since ConfiguracaoEmailCompleta also refuses an empty
  // signature and would hide this more precise message.
  if (u.Assinatura.isEmpty()) return RecusaEnvio::SemAssinatura;
  if (!ConfiguracaoEmailCompleta(c, u)) return RecusaEnvio::ConfiguracaoIncompleta;
  return RecusaEnvio::Nenhuma;
}

QString MensagemRecusaEnvio(RecusaEnvio recusa) {
  switch (recusa) {
    case RecusaEnvio::DestinoVazio:
      return QStringLiteral("o destino deve ser preenchido !!!");
    case RecusaEnvio::AssuntoVazio:
      return QStringLiteral("O Assunto deve ser Preenchido !!!");
    case RecusaEnvio::SemAssinatura:
      return QStringLiteral(
          "Você tem que definir em direitos do usuário o email de retorno em caso do destinatário do email queira "
          "retornar [assinatura do email], fale com seu supervisor !!!");
    case RecusaEnvio::ConfiguracaoIncompleta:
      return QStringLiteral(
          "você tem que cadastrar os dados da configuração do email [servidor SMTP, conta, porta e senha de acesso "
          "ao provedor de email global ou do usuário em direitos] antes de Enviar !!!");
    // Listed without a default branch, so a compiler can warn when a new reason has no message. No
    // refusal gives an empty text.
    case RecusaEnvio::Nenhuma:
      break;
  }
  return QString();
}

QString TextoBytesEnviados(qint64 bytes) {
  return QStringLiteral("Bytes enviados: ") + QString::number(bytes) + QStringLiteral(" ...");
}

// The opening "<" has to come inside tag; only the closing " >" is added here. EnderecoDaSugestao
// relies on that pair.
QString ItemSugestao(const QString& nome, const QString& tag, const QString& email) {
  return RotinasTexto::PrimeiraMaiuscula(nome) + tag + email.toLower() + QStringLiteral(" >");
}

QString NomeContato(const QString& contato, const QString& setor) {
  return RotinasTexto::PrimeiraMaiuscula(contato) + QStringLiteral(" - ") + RotinasTexto::PrimeiraMaiuscula(setor);
}

// Takes what lies between the brackets: in "Ana < conta >" they sit at 4 and 12, so 7 characters
// from position 5 are cut and trimmed to "conta". An item without "<" is taken whole as the
// address.
QString EnderecoDaSugestao(const QString& item) {
  const qsizetype abre = item.indexOf(QLatin1Char('<'));
  if (abre < 0) return item.trimmed();
  const qsizetype fecha = item.indexOf(QLatin1Char('>'));
  // Also covers a missing ">", where fecha is -1: the rest of the text is used.
  if (fecha < abre) return item.mid(abre + 1).trimmed();
  return item.mid(abre + 1, fecha - abre - 1).trimmed();
}

QString AcrescentarEndereco(const QString& memo, const QString& endereco) {
  const QString atual = memo.trimmed();
  return atual.isEmpty() ? endereco : atual + QLatin1Char(';') + endereco;
}

// The wildcard stands only at the end, so the search matches beginnings; an empty text becomes "%"
// and matches any non-null value.
QString PadraoPesquisaLista(const QString& texto) {
  return RotinasTexto::TextoMaiusculo(texto) + QLatin1Char('%');
}

bool StatusConectado(const QString& status) {
  const QString s = status.trimmed().toUpper();
  // Compared whole, because "DESCONECTADO" and "DISCONNECTED" contain the very words looked for.
  return s == QLatin1String("CONECTADO") || s == QLatin1String("CONNECTED");
}

bool StatusDeFalhaDiscagem(const QString& status) {
  const QString s = status.toUpper();
  return s == QLatin1String("LINE IS BUSY.") || s == QLatin1String("THERE IS NO ANSWER.") ||
         s == QLatin1String("UNKNOWN ERROR.") || s.contains(QLatin1String("THE PORT")) ||
         s.contains(QLatin1String("AUTHENTICATION ERRO")) || s.contains(QLatin1String("NOT RESPONDING"));
}

bool ErroPortaAberta(const QString& texto) { return texto.toUpper() == QLatin1String("THE PORT IS ALREADY OPEN."); }

QString TituloAbaNavegador(const QString& endereco) { return endereco.left(30); }

// The first address stays in Inicial; each later one replaces Atual, so the tab still knows where
// it began.
void AbrirEnderecoAba(TAbaNavegador& aba, const QString& endereco) {
  if (aba.Inicial.isEmpty())
    aba.Inicial = endereco;
  else
    aba.Atual = endereco;
}

// Prefers the current address and falls back to the initial one when the current is not in the
// list; -1 means neither was found.
int ItemDaAba(const QStringList& itens, const TAbaNavegador& aba) {
  if (!aba.Atual.isEmpty()) {
    const int i = int(itens.indexOf(aba.Atual));
    if (i >= 0) return i;
  }
  return aba.Inicial.isEmpty() ? -1 : int(itens.indexOf(aba.Inicial));
}

QStringList SitesPermitidos(const QString& homepage) {
  QStringList r;
  // Turning each CR into LF handles all line endings alike; the empty piece a CR LF pair leaves is
  // dropped below.
  for (const QString& l : QString(homepage).replace(QLatin1Char('\r'), QLatin1Char('\n')).split(QLatin1Char('\n'))) {
    const QString t = l.trimmed();
    if (!t.isEmpty()) r << t;
  }
  return r;
}
