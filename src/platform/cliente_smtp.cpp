/*
 * Sends mail with curl: an HTML body, its pictures and attachments become one MIME message in
 * memory, which a worker thread hands to the server. Enviar composes it on the calling thread, so
 * an unreadable file is reported before any connection, then starts the worker, whose curl
 * callbacks read the message, log the dialogue and watch for cancellation. Client and worker share
 * an Estado; while a send runs, its parar flag is how the client asks the worker to stop. The end
 * is told by Concluido and then SessaoEncerrada, which readies the client for the next send.
 */
#include "platform/cliente_smtp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMimeDatabase>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUrl>
#include <curl/curl.h>
#include <vector>

namespace {

// Accepts codes 32 to 126 and the tab. Line breaks count as not plain, so a header text holding
// one is encoded instead of breaking the header in two.
bool smtpSoAscii(const QString& texto) {
  for (const QChar c : texto)
    if (c.unicode() > 126 || (c.unicode() < 32 && c != QLatin1Char('\t'))) return false;
  return true;
}

// Base64 cut in lines of 76 characters.
QByteArray smtpBase64Linhas(const QByteArray& dados) {
  const QByteArray b = dados.toBase64();
  QByteArray r;
  // Room for two line-end bytes per started line: 100 bytes give 136 Base64 characters, cut as 76
  // + 60, and 136 + 2 + 2 = 140 is reserved, exactly what is used.
  r.reserve(b.size() + b.size() / 76 * 2 + 2);
  for (qsizetype i = 0; i < b.size(); i += 76) r += b.mid(i, 76) + "\r\n";
  return r;
}

// One address of a header: the name encoded when it has accents.
QByteArray smtpEnderecoCabecalho(const QString& item) {
  const QString t = item.trimmed();
  const qsizetype abre = t.indexOf(QLatin1Char('<'));
  // With no angle bracket, or with one at the very start, there is no display name and the bare
  // address is enough.
  if (abre <= 0) return EnderecoSmtp(t).toUtf8();
  QString nome = t.left(abre).trimmed();
  if (nome.size() >= 2 && nome.startsWith(QLatin1Char('"')) && nome.endsWith(QLatin1Char('"')))
    nome = nome.mid(1, nome.size() - 2);
  const QByteArray endereco = EnderecoSmtp(t).toUtf8();
  if (nome.isEmpty()) return endereco;
  QByteArray n = CabecalhoCodificado(nome);
  // An unchanged name is plain ASCII and goes in quotes, so that a comma or a dot in it is not
  // read as syntax. Backslashes are doubled before quotes are escaped; in the other order the
  // escaping backslashes would be doubled as well. An encoded name stays outside quotes, where
  // mail readers decode it.
  if (n == nome.toUtf8()) n = '"' + QByteArray(n).replace('\\', "\\\\").replace('"', "\\\"") + '"';
  return n + " <" + endereco + ">";
}

// The input separates addresses with semicolons, the header with commas. Blank items, as after a
// trailing semicolon, are dropped; nothing but blanks gives an empty result, which the Cc header
// relies on.
QByteArray smtpListaCabecalho(const QString& texto) {
  QByteArrayList partes;
  for (const QString& item : texto.split(QLatin1Char(';')))
    if (!item.trimmed().isEmpty()) partes << smtpEnderecoCabecalho(item);
  return partes.join(", ");
}

QByteArray smtpFronteira() {
  // The underscore is not in the Base64 alphabet, so no encoded part can contain the boundary; the
  // random number keeps the boundaries of one message apart.
  return "=_varnel_" + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
}

// The RFC 2822 date, in English whatever the system's language.
QByteArray smtpDataCompleta(const QDateTime& data) {
  // The sign is written on its own and the parts come from the absolute value: -210 minutes gives
  // "-0330", where plain division would carry the minus into both parts.
  const int minutos = data.offsetFromUtc() / 60;
  const QByteArray fuso = QByteArray(minutos < 0 ? "-" : "+") +
                          QString::asprintf("%02d%02d", std::abs(minutos) / 60, std::abs(minutos) % 60).toLatin1();
  return QLocale::c().toString(data, QStringLiteral("ddd, dd MMM yyyy hh:mm:ss ")).toLatin1() + fuso;
}

// The Latin-1 letters' entity names (the only ones the notes use).
const struct {
  const char* nome;
  char16_t c;
} kSmtpEntidades[] = {
    {"amp", u'&'},      {"lt", u'<'},       {"gt", u'>'},       {"quot", u'"'},     {"apos", u'\''},
    {"nbsp", u' '},     {"aacute", u'á'},   {"Aacute", u'Á'},   {"agrave", u'à'},   {"Agrave", u'À'},
    {"acirc", u'â'},    {"Acirc", u'Â'},    {"atilde", u'ã'},   {"Atilde", u'Ã'},   {"eacute", u'é'},
    {"Eacute", u'É'},   {"ecirc", u'ê'},    {"Ecirc", u'Ê'},    {"iacute", u'í'},   {"Iacute", u'Í'},
    {"oacute", u'ó'},   {"Oacute", u'Ó'},   {"ocirc", u'ô'},    {"Ocirc", u'Ô'},    {"otilde", u'õ'},
    {"Otilde", u'Õ'},   {"uacute", u'ú'},   {"Uacute", u'Ú'},   {"uuml", u'ü'},     {"Uuml", u'Ü'},
    {"ccedil", u'ç'},   {"Ccedil", u'Ç'},   {"ordm", u'º'},     {"ordf", u'ª'},     {"reg", u'®'},
    {"copy", u'©'},
};

// Takes the name between the ampersand and the semicolon. Numbers may be decimal or hexadecimal:
// "#233" and "#xE9" both give é. An empty result means unknown, and the caller then leaves the
// source text as it was.
QString smtpEntidade(const QString& nome) {
  if (nome.startsWith(QLatin1Char('#'))) {
    bool ok = false;
    const uint n = nome.startsWith(QLatin1String("#x"), Qt::CaseInsensitive) ? nome.mid(2).toUInt(&ok, 16)
                                                                              : nome.mid(1).toUInt(&ok);
    if (ok && n > 0) return QString::fromUcs4(reinterpret_cast<const char32_t*>(&n), 1);
    return QString();
  }
  // The comparison respects case, which tells aacute from Aacute.
  for (const auto& e : kSmtpEntidades)
    if (nome == QLatin1String(e.nome)) return QString(QChar(e.c));
  return QString();
}

}  // namespace

// Makes the plain-text version of the body. The order of the steps matters: hidden blocks go
// first, with their contents; white space is collapsed before tags become line breaks, so that
// line ends in the source do not count; and tags are stripped before entities are decoded, so that
// an escaped less-than sign is not taken for the start of a tag.
QString TextoDoHtml(const QString& html) {
  static const QRegularExpression oculto(QStringLiteral("<(head|style|script)\\b.*?</\\1\\s*>"),
                                         QRegularExpression::CaseInsensitiveOption |
                                             QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression quebra(QStringLiteral("<(br|/p|/tr|/div|/table|/h[1-6]|/li)\\b[^>]*>"),
                                         QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression celula(QStringLiteral("</t[dh]\\s*>"), QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression marca(QStringLiteral("<[^>]*>"));
  static const QRegularExpression entidade(QStringLiteral("&(#?[A-Za-z0-9]+);"));
  QString t = html;
  t.remove(oculto);
  t.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
  t.replace(quebra, QStringLiteral("\n"));
  t.replace(celula, QStringLiteral(" "));
  t.remove(marca);
  QString r;
  qsizetype de = 0;
  // One pass over the text, so decoded output is not decoded again: an escaped ampersand followed
  // by "lt;" stays as the visible text of an entity. Each round copies the stretch since the last
  // match, then the character.
  for (auto it = entidade.globalMatch(t); it.hasNext();) {
    const auto m = it.next();
    const QString c = smtpEntidade(m.captured(1));
    r += t.mid(de, m.capturedStart() - de) + (c.isEmpty() ? m.captured(0) : c);
    de = m.capturedEnd();
  }
  r += t.mid(de);
  QStringList linhas;
  // Trims every line and collapses its inner spaces. Blank lines at both ends are then removed,
  // while those in the middle remain as paragraph gaps.
  for (const QString& l : r.split(QLatin1Char('\n'))) linhas << l.simplified();
  while (!linhas.isEmpty() && linhas.first().isEmpty()) linhas.removeFirst();
  while (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
  return linhas.join(QLatin1Char('\n'));
}

QString EnderecoSmtp(const QString& texto) {
  const QString t = texto.trimmed();
  const qsizetype abre = t.indexOf(QLatin1Char('<'));
  if (abre < 0) return t;
  const qsizetype fecha = t.indexOf(QLatin1Char('>'), abre);
  // Without a closing bracket the length is -1, which makes mid take everything to the end of the
  // text.
  return t.mid(abre + 1, fecha < 0 ? -1 : fecha - abre - 1).trimmed();
}

// The envelope's recipients, from To and Cc alike, without display names. Empty items are skipped;
// an address given twice is listed twice.
QStringList DestinatariosSmtp(const QString& para, const QString& copia) {
  QStringList r;
  for (const QString& texto : {para, copia})
    for (const QString& item : texto.split(QLatin1Char(';'))) {
      const QString e = EnderecoSmtp(item);
      if (!e.isEmpty()) r << e;
    }
  return r;
}

// Plain text returns unchanged, which smtpEnderecoCabecalho uses to tell whether encoding took
// place.
QByteArray CabecalhoCodificado(const QString& texto) {
  if (smtpSoAscii(texto)) return texto.toUtf8();
  // Encoded words of at most 75 characters, cut between characters.
  QByteArrayList palavras;
  QByteArray atual;
  for (qsizetype i = 0; i < texto.size(); ++i) {
    QString c(texto[i]);
    // A character outside the basic plane is two QChars; they are joined before conversion so that
    // its UTF-8 bytes stay in one encoded word.
    if (texto[i].isHighSurrogate() && i + 1 < texto.size()) c += texto[++i];
    const QByteArray b = c.toUtf8();
    // The left side is the Base64 length with the next character added. At 45 bytes it is 47 / 3 *
    // 4 = 60 and fits; at 46 it is 64, so the word is closed first. With the 12 characters of
    // wrapping, a word reaches 72 at most.
    if ((atual.size() + b.size() + 2) / 3 * 4 > 60) {
      palavras << "=?UTF-8?B?" + atual.toBase64() + "?=";
      atual.clear();
    }
    atual += b;
  }
  if (!atual.isEmpty()) palavras << "=?UTF-8?B?" + atual.toBase64() + "?=";
  // The line break and space fold the header. Readers drop white space between neighbouring
  // encoded words, so the text joins up without a gap.
  return palavras.join("\r\n ");
}

namespace {

// The pictures of the body: each one its src names as a file (relative to
// `pasta`, or "file:") goes with the message, its src turned into "cid:";
// one whose file is not there is taken out of the body, so the body never
// points at a picture the message lacks. Web, "cid:" and "data:" sources
// stay as they are.
struct TImagemSmtp {
  QByteArray Id;
  QString Caminho;
};
// Rebuilds the body tag by tag, copying the text between pictures, and appends to imagens in order
// of appearance. A file used twice is attached twice, each time under its own Id.
QString smtpImagensDoCorpo(const QString& html, const QString& pasta, std::vector<TImagemSmtp>& imagens) {
  static const QRegularExpression tag(QStringLiteral("<img\\b[^>]*>"), QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression fonte(QStringLiteral("(\\bsrc\\s*=\\s*)([\"'])([^\"']*)\\2"),
                                        QRegularExpression::CaseInsensitiveOption);
  QString r;
  qsizetype desde = 0;
  for (auto it = tag.globalMatch(html); it.hasNext();) {
    const QRegularExpressionMatch t = it.next();
    r += html.mid(desde, t.capturedStart() - desde);
    // Moved past the tag before any decision, so leaving the loop body early without appending
    // drops the tag from the result.
    desde = t.capturedEnd();
    const QString img = t.captured(0);
    const QRegularExpressionMatch f = fonte.match(img);
    const QString src = f.hasMatch() ? f.captured(3).trimmed() : QString();
    const QString baixo = src.toLower();
    // An empty src also covers a tag with no src or with one not in quotes; such tags pass through
    // untouched.
    if (src.isEmpty() || baixo.startsWith(QLatin1String("cid:")) || baixo.startsWith(QLatin1String("data:")) ||
        baixo.startsWith(QLatin1String("http:")) || baixo.startsWith(QLatin1String("https:"))) {
      r += img;
      continue;
    }
    const QString caminho = baixo.startsWith(QLatin1String("file:")) ? QUrl(src).toLocalFile()
                            : QFileInfo(src).isAbsolute()             ? src
                                                                      : QDir(pasta.isEmpty() ? QDir::currentPath() : pasta).filePath(src);
    if (!QFileInfo(caminho).isFile() || !QFileInfo(caminho).isReadable()) continue;  // no picture, no reference
    // The running number makes Ids unique within the message and the random part across messages:
    // the first picture is "img1." and a base-36 number.
    TImagemSmtp i{"img" + QByteArray::number(qulonglong(imagens.size() + 1)) + "." +
                      QByteArray::number(QRandomGenerator::global()->generate64(), 36) + "@varnel",
                  caminho};
    // Only the value of src is swapped, by the position of capture 3; the quotes and the other
    // attributes keep their text.
    r += img.left(f.capturedStart(3)) + QStringLiteral("cid:") + QString::fromLatin1(i.Id) + img.mid(f.capturedEnd(3));
    imagens.push_back(i);
  }
  r += html.mid(desde);
  return r;
}

}  // namespace

// The nesting is mixed, holding alternative and then the attachments; alternative holds the plain
// text and the HTML; with pictures, the HTML sits inside a related part together with them. On a
// file that cannot be opened it returns false, fills erro when given, and leaves saida untouched.
bool MontarMensagemSmtp(const TMensagemSmtp& m, const QDateTime& data, QByteArray& saida, QString* erro) {
  // Each container needs its own boundary, or a reader would end the outer one at a line meant for
  // the inner one.
  const QByteArray misto = smtpFronteira() + "_m", alternativo = smtpFronteira() + "_a",
                   relacionado = smtpFronteira() + "_r";
  std::vector<TImagemSmtp> imagens;
  const QString html = smtpImagensDoCorpo(m.Html, m.PastaImagens, imagens);
  QByteArray r;
  r += "Date: " + smtpDataCompleta(data) + "\r\n";
  r += "From: " + smtpEnderecoCabecalho(m.Remetente) + "\r\n";
  r += "Reply-To: " + smtpEnderecoCabecalho(m.Remetente) + "\r\n";
  r += "To: " + smtpListaCabecalho(m.Para) + "\r\n";
  if (!smtpListaCabecalho(m.Copia).isEmpty()) r += "Cc: " + smtpListaCabecalho(m.Copia) + "\r\n";
  r += "Subject: " + CabecalhoCodificado(m.Assunto) + "\r\n";
  // The part after the first @ of the sender gives the Message-ID its domain; "varnel" stands in
  // when there is none.
  const QString dominio = EnderecoSmtp(m.Remetente).section(QLatin1Char('@'), 1);
  r += "Message-ID: <" + QByteArray::number(data.toMSecsSinceEpoch()) + "." +
       QByteArray::number(QRandomGenerator::global()->generate64(), 36) + "@" +
       (dominio.isEmpty() ? QByteArray("varnel") : dominio.toUtf8()) + ">\r\n";
  r += "MIME-Version: 1.0\r\n";
  r += "Content-Type: multipart/mixed; boundary=\"" + misto + "\"\r\n\r\n";
  r += "This is a multi-part message in MIME format.\r\n";
  r += "--" + misto + "\r\n";
  r += "Content-Type: multipart/alternative; boundary=\"" + alternativo + "\"\r\n\r\n";
  r += "--" + alternativo + "\r\n";
  r += "Content-Type: text/plain; charset=utf-8\r\nContent-Transfer-Encoding: base64\r\n\r\n";
  // Plain text comes before the HTML because readers of an alternative part prefer the last
  // version they can show.
  r += smtpBase64Linhas(TextoDoHtml(html).toUtf8());
  r += "--" + alternativo + "\r\n";
  QMimeDatabase tipos;
  if (!imagens.empty()) {
    // The body with its pictures, each named by its Content-ID.
    r += "Content-Type: multipart/related; boundary=\"" + relacionado + "\"\r\n\r\n";
    r += "--" + relacionado + "\r\n";
  }
  // These headers serve both layouts: inside the related part as its first member, to which the
  // pictures belong, or directly in the alternative part when there are none.
  r += "Content-Type: text/html; charset=utf-8\r\nContent-Transfer-Encoding: base64\r\n\r\n";
  r += smtpBase64Linhas(html.toUtf8());
  for (const TImagemSmtp& i : imagens) {
    QFile f(i.Caminho);
    // The picture was readable when the body was rewritten but may be gone by now. The body
    // already refers to it, so the whole message is given up.
    if (!f.open(QIODevice::ReadOnly)) {
      if (erro) *erro = QStringLiteral("Não foi possível ler a figura %1: %2").arg(i.Caminho, f.errorString());
      return false;
    }
    const QByteArray nome = QFileInfo(i.Caminho).fileName().toUtf8();
    r += "--" + relacionado + "\r\n";
    r += "Content-Type: " + tipos.mimeTypeForFile(i.Caminho).name().toLatin1() + "\r\n";
    r += "Content-Transfer-Encoding: base64\r\n";
    r += "Content-ID: <" + i.Id + ">\r\n";
    r += "Content-Disposition: inline; filename=\"" + nome + "\"\r\n\r\n";
    r += smtpBase64Linhas(f.readAll());
  }
  // Inner containers close before outer ones, and this one exists only when there are pictures.
  if (!imagens.empty()) r += "--" + relacionado + "--\r\n";
  r += "--" + alternativo + "--\r\n";
  for (const QString& anexo : m.Anexos) {
    QFile f(anexo);
    if (!f.open(QIODevice::ReadOnly)) {
      if (erro) *erro = QStringLiteral("Não foi possível ler o anexo %1: %2").arg(anexo, f.errorString());
      return false;
    }
    const QString nome = QFileInfo(anexo).fileName();
    QByteArray nomeCabecalho = CabecalhoCodificado(nome);
    // A long accented name comes back folded over several lines; the folds become single spaces so
    // that the quoted name stays on one line.
    nomeCabecalho = '"' + nomeCabecalho.replace("\r\n ", " ").replace('"', "\\\"") + '"';
    r += "--" + misto + "\r\n";
    r += "Content-Type: " + tipos.mimeTypeForFile(anexo).name().toLatin1() + "; name=" + nomeCabecalho + "\r\n";
    r += "Content-Transfer-Encoding: base64\r\n";
    r += "Content-Disposition: attachment; filename=" + nomeCabecalho + "\r\n\r\n";
    r += smtpBase64Linhas(f.readAll());
  }
  r += "--" + misto + "--\r\n";
  saida = r;
  return true;
}

// ---------------------------------------------------------------------------

struct TClienteSmtp::Estado {
  // Atomic because the client's destructor sets it while the worker reads it. The remaining fields
  // are filled before the thread starts and belong to the worker from then on.
  std::atomic<bool> parar{false};
  TClienteSmtp* cliente = nullptr;
  QByteArray mensagem;
  qsizetype lido = 0;
  QString ultimaRecusa;  // the last answer of the server with a 4xx/5xx code
  QByteArray pendente;   // a line of the server not yet ended
};

namespace {

// Hands curl the next piece of the message, at most the size of its buffer, and moves lido
// forward. Once everything has been read it returns 0, which curl takes as the end of the upload.
size_t smtpLer(char* destino, size_t tamanho, size_t quantos, void* dados) {
  auto* e = static_cast<TClienteSmtp::Estado*>(dados);
  const qsizetype livre = qsizetype(tamanho * quantos);
  const qsizetype n = std::min(livre, e->mensagem.size() - e->lido);
  memcpy(destino, e->mensagem.constData() + e->lido, size_t(n));
  e->lido += n;
  return size_t(n);
}

// A non-zero return makes curl abort the transfer; that is how the destructor's request reaches a
// running send.
int smtpProgresso(void* dados, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<TClienteSmtp::Estado*>(dados)->parar ? 1 : 0;
}

}  // namespace

// Friend-free access to the state's emitter from the C callbacks.
static void smtpExibir(TClienteSmtp::Estado* e, const QString& linha);

// Turns curl's trace into lines for the Exibir signal, "> " for what is sent and "< " for what
// arrives. Kinds not listed, such as curl's own remarks, are ignored.
static int smtpDepurar(CURL*, curl_infotype tipo, char* dados, size_t tamanho, void* usuario) {
  auto* e = static_cast<TClienteSmtp::Estado*>(usuario);
  const QByteArray bloco(dados, qsizetype(tamanho));
  switch (tipo) {
    case CURLINFO_HEADER_OUT:
      for (const QByteArray& l : bloco.split('\n'))
        if (!l.trimmed().isEmpty()) smtpExibir(e, QStringLiteral("> ") + QString::fromUtf8(l.trimmed()));
      break;
    case CURLINFO_DATA_OUT:
      smtpExibir(e, QStringLiteral("> ") + QString::fromLatin1(bloco));
      break;
    case CURLINFO_HEADER_IN: {
      // An answer may arrive in pieces, so lines are cut only at a line end: "55" and then "0 No
      // such user" with its line end are joined into one refusal with code 550. The unfinished
      // rest waits in pendente.
      e->pendente += bloco;
      qsizetype fim;
      while ((fim = e->pendente.indexOf('\n')) >= 0) {
        const QByteArray l = e->pendente.left(fim).trimmed();
        e->pendente.remove(0, fim + 1);
        if (l.isEmpty()) continue;
        // Keeps the latest 4xx or 5xx answer, which Enviar later reports as the reason. The cast
        // to uchar is needed because isdigit is undefined for negative char values.
        if (l.size() >= 3 && (l[0] == '4' || l[0] == '5') && std::isdigit(uchar(l[1])) && std::isdigit(uchar(l[2])))
          e->ultimaRecusa = QString::fromUtf8(l);
        smtpExibir(e, QStringLiteral("< ") + QString::fromUtf8(l));
      }
      break;
    }
    default:
      break;
  }
  return 0;
}

// Runs on the worker thread; with Qt's default connection, a receiver living in another thread
// gets the line through its event loop.
static void smtpExibir(TClienteSmtp::Estado* e, const QString& linha) { emit e->cliente->Exibir(linha); }

TClienteSmtp::TClienteSmtp(QObject* parent) : QObject(parent) {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  // SessaoEncerrada comes from the worker, and with this object as context the reset is queued to
  // the client's own thread. m_ocupado therefore needs no lock as long as Enviar is called there,
  // but that thread must run an event loop for the client to become free again.
  connect(this, &TClienteSmtp::SessaoEncerrada, this, [this] { m_ocupado = false; });
}

TClienteSmtp::~TClienteSmtp() {
  // The flag is set before the join so that the wait ends at curl's next progress call. The join
  // cannot be left out: the worker emits through a raw pointer to this object, and destroying a
  // joinable std::thread ends the program.
  if (m_estado) m_estado->parar = true;
  if (m_linha.joinable()) m_linha.join();
}

// True means the send has started, not that the mail was accepted; the outcome comes with
// Concluido. On false no signal follows and erro, when given, holds the reason.
bool TClienteSmtp::Enviar(const TContaSmtp& conta, const TMensagemSmtp& mensagem, QString* erro) {
  if (m_ocupado) {
    if (erro) *erro = QStringLiteral("Um envio já está em andamento.");
    return false;
  }
  // The previous worker has finished or is about to, yet its thread object stays joinable, and
  // assigning a new thread over it would end the program.
  if (m_linha.joinable()) m_linha.join();
  auto estado = std::make_shared<Estado>();
  estado->cliente = this;
  // Composed before m_ocupado is set, so a failure here leaves the client free for another
  // attempt.
  if (!MontarMensagemSmtp(mensagem, QDateTime::currentDateTime(), estado->mensagem, erro)) return false;
  const QStringList destinatarios = DestinatariosSmtp(mensagem.Para, mensagem.Copia);
  const QString remetente = EnderecoSmtp(mensagem.Remetente);
  m_estado = estado;
  m_ocupado = true;
  // The worker captures copies of the account and the addresses, so the caller's objects may go
  // away, and its own share of the Estado.
  m_linha = std::thread([estado, conta, destinatarios, remetente] {
    CURL* c = curl_easy_init();
    QString motivo;
    bool ok = false;
    if (!c) {
      motivo = QStringLiteral("o cliente SMTP não pôde ser iniciado");
    } else {
      // The smtps scheme speaks TLS from the first byte; smtp starts in the clear and may be
      // upgraded by the STARTTLS option below.
      const QByteArray url = QStringLiteral("%1://%2:%3")
                                 .arg(conta.Tls == ModoTlsSmtp::Implicito ? QStringLiteral("smtps")
                                                                          : QStringLiteral("smtp"),
                                      conta.Servidor.trimmed())
                                 .arg(conta.Porta)
                                 .toUtf8();
      const QByteArray de = "<" + remetente.toUtf8() + ">";
      const QByteArray usuario = conta.Usuario.toUtf8(), senha = conta.Senha.toUtf8(), ca = conta.ArquivoCa.toUtf8();
      curl_slist* rcpt = nullptr;
      QList<QByteArray> guardados;
      for (const QString& d : destinatarios) {
        guardados << "<" + d.toUtf8() + ">";
        rcpt = curl_slist_append(rcpt, guardados.last().constData());
      }
      // curl copies the option strings but not this buffer or the recipient list, so both must
      // outlive the transfer.
      char textoErro[CURL_ERROR_SIZE] = {0};
      curl_easy_setopt(c, CURLOPT_URL, url.constData());
      curl_easy_setopt(c, CURLOPT_ERRORBUFFER, textoErro);
      curl_easy_setopt(c, CURLOPT_MAIL_FROM, de.constData());
      curl_easy_setopt(c, CURLOPT_MAIL_RCPT, rcpt);
      curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
      curl_easy_setopt(c, CURLOPT_READFUNCTION, smtpLer);
      curl_easy_setopt(c, CURLOPT_READDATA, estado.get());
      // The size is known up front, which lets curl announce it to servers that support the SIZE
      // extension.
      curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, curl_off_t(estado->mensagem.size()));
      // Progress calls are off by default; without this line smtpProgresso would not run and a
      // send could not be cancelled.
      curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
      curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, smtpProgresso);
      curl_easy_setopt(c, CURLOPT_XFERINFODATA, estado.get());
      // The debug callback is called only in verbose mode; the log and the refusal text both
      // depend on it.
      curl_easy_setopt(c, CURLOPT_VERBOSE, 1L);
      curl_easy_setopt(c, CURLOPT_DEBUGFUNCTION, smtpDepurar);
      curl_easy_setopt(c, CURLOPT_DEBUGDATA, estado.get());
      curl_easy_setopt(c, CURLOPT_IPRESOLVE, CURL_IPRESOLVE_V4);
      curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, long(conta.TempoLimite));
      curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
      // Together with the limit of 1 byte per second, this gives up when the line stays below that
      // for TempoLimite seconds. There is no limit on the total time, so a large attachment on a
      // slow line can still finish.
      curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, long(conta.TempoLimite));
      // Sets the lowest version accepted; newer ones may still be negotiated.
      curl_easy_setopt(c, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
      curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, conta.ConferirCertificado ? 1L : 0L);
      curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, conta.ConferirCertificado ? 2L : 0L);
      if (!ca.isEmpty()) curl_easy_setopt(c, CURLOPT_CAINFO, ca.constData());
      // CURLUSESSL_ALL makes the transfer fail when the server does not offer the upgrade, instead
      // of going on in the clear.
      if (conta.Tls == ModoTlsSmtp::Explicito) curl_easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
      // With either one empty no login is set up, as for a relay that takes mail without one.
      if (!usuario.isEmpty() && !senha.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_USERNAME, usuario.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, senha.constData());
      }
      const CURLcode r = curl_easy_perform(c);
      ok = r == CURLE_OK;
      if (!ok) {
        // From the most specific reason to the least: missing STARTTLS, the server's last refusal,
        // curl's detailed text, and curl's general text for the code when the buffer is empty.
        if (r == CURLE_USE_SSL_FAILED)
          motivo = QStringLiteral("o servidor não oferece STARTTLS; nada foi enviado sem criptografia");
        else if (!estado->ultimaRecusa.isEmpty())
          motivo = estado->ultimaRecusa;
        else
          motivo = QString::fromUtf8(*textoErro ? textoErro : curl_easy_strerror(r));
      }
      curl_slist_free_all(rcpt);
      curl_easy_cleanup(c);
    }
    // For receivers in the client's thread, Concluido arrives while m_ocupado is still true, so an
    // Enviar called from its handler is refused. The next send can start from SessaoEncerrada,
    // whose first connection, made in the constructor, clears the flag.
    emit estado->cliente->Concluido(ok, motivo);
    emit estado->cliente->SessaoEncerrada();
  });
  return true;
}
