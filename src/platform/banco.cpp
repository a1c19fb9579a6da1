#include "platform/banco.h"
#include "platform/nome_sql.h"
#include "platform/catalogo_banco.h"
#include "platform/leitura_linhas.h"
#include "platform/antes_do_comando.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <type_traits>

#include "platform/no_de_cluster.h"
#include "platform/sonda_banco.h"

#include <mysql.h>

#include <QLocale>
#include <QRegularExpression>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include <poll.h>

namespace {

std::mutex g_mutexLocal;
EnderecoServidor g_servidorLocal;

bool ehHostLocal(const QString& host) {
  const QString h = host.trimmed().toLower();
  return h.isEmpty() || h == QLatin1String("localhost") || h == QLatin1String("127.0.0.1");
}

bool erroDoCliente(unsigned codigo) { return codigo >= 2000 && codigo < 3000; }

QString erroDe(st_mysql* m) {
  const unsigned codigo = mysql_errno(m);
  return MensagemErroBanco(codigo, QByteArray(mysql_error(m)), erroDoCliente(codigo));
}

// The reason of a failed system call, as the client library puts its number
// in parentheses: "(111)" or "(111 \"Connection refused\")".
QString motivoDoSistema(const QString& texto) {
  static const QRegularExpression re(QStringLiteral("\\((\\d+)[^)]*\\)\\s*$"));
  const QRegularExpressionMatch m = re.match(texto);
  if (!m.hasMatch()) return {};
  switch (m.captured(1).toInt()) {
    case 2: return QStringLiteral("o arquivo de conexão (socket) não existe; o servidor não está ativo");
    case 13: return QStringLiteral("permissão negada");
    case 104: return QStringLiteral("a conexão foi interrompida pelo servidor");
    case 110: return QStringLiteral("o servidor não respondeu a tempo");
    case 111: return QStringLiteral("conexão recusada; o servidor não está ativo ou não aceita conexões de rede");
    case 113: return QStringLiteral("não há caminho na rede até o servidor");
    default: return QStringLiteral("erro %1 do sistema").arg(m.captured(1));
  }
}


bool tipoNumerico(int t) {
  switch (t) {
    case MYSQL_TYPE_DECIMAL: case MYSQL_TYPE_NEWDECIMAL: case MYSQL_TYPE_TINY:
    case MYSQL_TYPE_SHORT: case MYSQL_TYPE_LONG: case MYSQL_TYPE_FLOAT:
    case MYSQL_TYPE_DOUBLE: case MYSQL_TYPE_LONGLONG: case MYSQL_TYPE_INT24:
    case MYSQL_TYPE_YEAR:
      return true;
    default:
      return false;
  }
}

bool tipoFracionario(int t) {
  return t == MYSQL_TYPE_DECIMAL || t == MYSQL_TYPE_NEWDECIMAL || t == MYSQL_TYPE_FLOAT ||
         t == MYSQL_TYPE_DOUBLE;
}

// The statement's text as `trimmed().toLower()` gives it, up to its first
// `n` characters: what tells its kind, without copying a long statement
// (a batch of rows, say) whole.
QByteArray inicioDoComando(const QByteArray& sql, qsizetype n) {
  const auto branco = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  qsizetype i = 0, fim = sql.size();
  while (i < fim && branco(sql[i])) ++i;
  while (fim > i && branco(sql[fim - 1])) --fim;
  return sql.mid(i, std::min(n, fim - i)).toLower();
}

// A statement that only reads: its failure leaves an open transaction sound.
bool somenteLeitura(const QByteArray& sql) {
  const QByteArray t = inicioDoComando(sql, 8);
  for (const char* p : {"select", "show", "describe", "desc ", "explain", "("})
    if (t.startsWith(p)) return true;
  return false;
}

// Whether the statement opens a transaction: nothing of it is on the server
// until its statements follow.
bool abreTransacao(const QByteArray& sql) {
  const QByteArray t = inicioDoComando(sql, 17);
  return t.startsWith("start transaction") || t == "begin" || t.startsWith("begin ") || t.startsWith("begin;");
}

// Whether the statement whose failure is being handled only read (set by
// the routine that sent it, read by the failure handler).
thread_local bool t_falhaDeLeitura = false;

// Why a transaction fails after one of its statements failed; its later
// statements are refused with this text (and no connection error code).
const QString kFalhaDeComando = QStringLiteral("Um comando da gravação falhou e nada dela foi mantido: ");

// An idle connection has nothing to read: a readable socket means the server
// closed it (restarted, timed out or killed it) since the last statement.
bool fechadaPeloServidor(st_mysql* m) {
  const int fd = int(mysql_get_socket(m));
  if (fd < 0) return false;
  pollfd p{fd, short(POLLIN | POLLRDHUP), 0};
  return ::poll(&p, 1, 0) > 0 && (p.revents & (POLLIN | POLLHUP | POLLERR | POLLRDHUP)) != 0;
}

bool tipoData(int t) { return t == MYSQL_TYPE_DATE || t == MYSQL_TYPE_NEWDATE; }
bool tipoDataHora(int t) { return t == MYSQL_TYPE_DATETIME || t == MYSQL_TYPE_TIMESTAMP; }

// The date of the server's 'yyyy-mm-dd...'; invalid for zero dates. Read
// digit by digit: a month of rows is read without the text parser.
QDate dataDoServidor(QByteArrayView b) {
  const auto digitos = [&b](int de, int n) {
    int v = 0;
    for (int i = de; i < de + n; ++i) {
      if (b[i] < '0' || b[i] > '9') return -1;
      v = v * 10 + (b[i] - '0');
    }
    return v;
  };
  const int ano = b.size() >= 10 && b[4] == '-' && b[7] == '-' ? digitos(0, 4) : -1;
  const int mes = ano < 0 ? -1 : digitos(5, 2), dia = mes < 0 ? -1 : digitos(8, 2);
  // Anything else as the text parser reads it.
  if (dia < 0)
    return QDate::fromString(QString::fromLatin1(b.first(std::min<qsizetype>(10, b.size()))), QStringLiteral("yyyy-MM-dd"));
  return QDate(ano, mes, dia);
}

// Parses the server's 'yyyy-mm-dd[ hh:mm:ss[.ffffff]]'; invalid for zero dates.
QDateTime dataHoraDoServidor(QByteArrayView b) {
  const QDate d = dataDoServidor(b);
  if (!d.isValid()) return {};
  QTime t(0, 0);
  if (b.size() >= 19) {
    // Digit by digit as the date; anything else as the text parser reads it.
    const auto dois = [&b](int de) {
      return b[de] < '0' || b[de] > '9' || b[de + 1] < '0' || b[de + 1] > '9' ? -1 : (b[de] - '0') * 10 + (b[de + 1] - '0');
    };
    const int h = dois(11), m = dois(14), s = dois(17);
    if (h >= 0 && m >= 0 && s >= 0 && b[13] == ':' && b[16] == ':')
      t = QTime(h, m, s);
    else
      t = QTime::fromString(QString::fromLatin1(b.sliced(11, 8)), QStringLiteral("hh:mm:ss"));
  }
  if (!t.isValid()) t = QTime(0, 0);
  return QDateTime(d, t);
}

// A number as the server writes one (a sign, digits, a point, an exponent,
// nothing around it), read by the standard library's conversion, which
// gives the same value as Qt's several times faster; false for anything
// else (blanks, a comma, a plus sign, an infinity, a value out of range),
// which the caller reads as it always did.
template <typename T>
bool numeroDoServidor(QByteArrayView b, T& v) {
  if (b.isEmpty()) return false;
  const char* fim = b.data() + b.size();
  const auto r = std::from_chars(b.data(), fim, v);
  if (r.ec != std::errc() || r.ptr != fim) return false;
  if constexpr (std::is_floating_point_v<T>) return std::isfinite(v);
  return true;
}

// A field's bytes as the program reads them (`tipo` the server's column
// type, -1 when unknown): dates and fractions as the program shows them,
// "dd/mm/yyyy" and a decimal comma; any other value as its text.
QString textoDoCampo(int tipo, QByteArrayView b) {
  if (tipoData(tipo)) {
    const QDate d = dataDoServidor(b);
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
  }
  if (tipoDataHora(tipo)) {
    const QDateTime d = dataHoraDoServidor(b);
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) : QString();
  }
  if (tipoFracionario(tipo)) {
    double v = 0;
    bool ok = numeroDoServidor(b, v);
    if (!ok) v = b.toDouble(&ok);
    if (ok) return QString::number(v, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
  }
  return QString::fromLatin1(b);
}

// A number read tolerantly: blanks around it and a decimal comma allowed,
// 0 for anything else.
double numeroDoCampo(QByteArrayView b) {
  b = b.trimmed();
  bool ok = false;
  double v = 0;
  if (numeroDoServidor(b, v)) return v;
  if (b.contains(',')) {
    QByteArray c = b.toByteArray();
    c.replace(',', '.');
    v = c.toDouble(&ok);
  } else {
    v = b.toDouble(&ok);
  }
  return ok ? v : 0.0;
}

// A whole number, else the whole part of the number read tolerantly.
qint64 inteiroDoCampo(QByteArrayView b) {
  b = b.trimmed();
  qint64 v = 0;
  if (numeroDoServidor(b, v)) return v;
  bool ok = false;
  v = b.toLongLong(&ok);
  return ok ? v : qint64(numeroDoCampo(b));
}

}  // namespace

void DefinirServidorLocal(const EnderecoServidor& endereco) {
  std::lock_guard<std::mutex> l(g_mutexLocal);
  g_servidorLocal = endereco;
}

EnderecoServidor ServidorLocal() {
  std::lock_guard<std::mutex> l(g_mutexLocal);
  return g_servidorLocal;
}

EnderecoRede SepararEndereco(const QString& texto, unsigned portaPadrao) {
  EnderecoRede r;
  r.Porta = portaPadrao;
  const QString t = texto.trimmed();
  QString porta;
  bool temPorta = false;
  if (t.startsWith(QLatin1Char('['))) {
    const int fim = int(t.indexOf(QLatin1Char(']')));
    if (fim < 0) return r;
    r.Host = t.mid(1, fim - 1).trimmed();
    const QString resto = t.mid(fim + 1).trimmed();
    if (!resto.isEmpty()) {
      if (!resto.startsWith(QLatin1Char(':'))) return r;
      porta = resto.mid(1).trimmed();
      temPorta = true;
    }
  } else if (t.count(QLatin1Char(':')) == 1) {
    const int p = int(t.indexOf(QLatin1Char(':')));
    r.Host = t.left(p).trimmed();
    porta = t.mid(p + 1).trimmed();
    temPorta = true;
  } else {
    r.Host = t;  // a name, an IPv4 address or a bare IPv6 address
  }
  if (temPorta) {
    bool ok = false;
    const uint n = porta.toUInt(&ok);
    if (!ok || n == 0 || n > 65535) return r;
    r.Porta = n;
  }
  r.Valido = !r.Host.isEmpty() && !r.Host.contains(QLatin1Char(' '));
  return r;
}

bool ErroDeConexao(unsigned codigo) {
  switch (codigo) {
    case CodigoErro::ConexaoPerdida:
    case CodigoErro::ServidorSumiu:
    case CodigoErro::SemConexaoLocal:
    case CodigoErro::SemConexaoHost:
    case 1053:  // server shutdown in progress
    case 1927:  // connection was killed
    case 2005:  // unknown host
    case 2055:  // lost connection (system error)
      return true;
    default:
      return false;
  }
}

bool ConflitoDeEscrita(unsigned codigo) {
  return codigo == CodigoErro::Impasse || codigo == CodigoErro::EsperaEsgotada ||
         codigo == CodigoErro::AutoIncrementoIlegivel || codigo == CodigoErro::NoNaoPronto;
}

QString MensagemErroBanco(unsigned codigo, const QByteArray& textoOriginal, bool doCliente) {
  // A conflict is not the user's business: its number goes to the event
  // log, the server's English text nowhere.
  if (ConflitoDeEscrita(codigo))
    return QStringLiteral("Outra estação gravava os mesmos dados no mesmo instante e o servidor desfez esta gravação; "
                          "nada dela ficou gravado (conflito %1)")
        .arg(codigo);
  if (!doCliente) {
    const QString texto = QString::fromLatin1(textoOriginal);
    if (codigo == CodigoErro::AcessoNegado)
      return QStringLiteral("Acesso negado pelo servidor de banco de dados: login ou senha incorretos (") + texto +
             QLatin1Char(')');
    return texto;
  }
  const QString texto = QString::fromLocal8Bit(textoOriginal);
  QString frase;
  // The client names the server it could not reach ("... on '10.0.0.5'"),
  // with either code: a workstation's server is another machine, and only a
  // socket is this machine's own.
  static const QRegularExpression servidor(QStringLiteral("on '([^']+)'"));
  const QRegularExpressionMatch nomeado = servidor.match(texto);
  switch (codigo) {
    case CodigoErro::SemConexaoLocal:
    case CodigoErro::SemConexaoHost:
      if (nomeado.hasMatch())
        frase = QStringLiteral("Não consegui conectar ao servidor de banco de dados ") + nomeado.captured(1);
      else if (codigo == CodigoErro::SemConexaoLocal &&
               (texto.contains(QLatin1String("local server"), Qt::CaseInsensitive) ||
                texto.contains(QLatin1String("socket"), Qt::CaseInsensitive)))
        frase = QStringLiteral("Não consegui conectar ao servidor de banco de dados desta máquina");
      else
        frase = QStringLiteral("Não consegui conectar ao servidor de banco de dados");
      break;
    case 2005:
      frase = QStringLiteral("O endereço do servidor de banco de dados não foi encontrado na rede");
      break;
    case CodigoErro::ServidorSumiu:
      frase = QStringLiteral("O servidor de banco de dados não está mais respondendo (conexão perdida)");
      break;
    case CodigoErro::ConexaoPerdida:
    case 2055:
      frase = QStringLiteral("A conexão com o servidor de banco de dados caiu durante a operação");
      break;
    default:
      frase = QStringLiteral("Erro na conexão com o servidor de banco de dados");
  }
  const QString motivo = motivoDoSistema(texto);
  if (!motivo.isEmpty()) frase += QStringLiteral(": ") + motivo;
  return frase + QStringLiteral(" [") + texto + QLatin1Char(']');
}

QString SemSenhas(const QString& sql) {
  // Every form the pattern takes names one of these words: a text without
  // them (nearly every statement logged) is not searched.
  if (!sql.contains(QLatin1String("PASSWORD"), Qt::CaseInsensitive) &&
      !sql.contains(QLatin1String("IDENTIFIED"), Qt::CaseInsensitive))
    return sql;
  static const QRegularExpression re(
      QStringLiteral("((?:IDENTIFIED\\s+(?:VIA\\s+\\w+\\s+USING|BY(?:\\s+PASSWORD)?)|PASSWORD\\s*\\(|PASSWORD\\s*=)\\s*)"
                     "'(?:[^'\\\\]|\\\\.|'')*'"),
      QRegularExpression::CaseInsensitiveOption);
  QString r = sql;
  r.replace(re, QStringLiteral("\\1'***'"));
  return r;
}

namespace {

// The escape of a character inside a quoted literal; null when it stands as it is.
const char* escapeSql(char16_t c) {
  switch (c) {
    case 0: return "\\0";
    case '\n': return "\\n";
    case '\r': return "\\r";
    case '\\': return "\\\\";
    case '\'': return "\\'";
    case '"': return "\\\"";
    case 0x1a: return "\\Z";
    default: return nullptr;
  }
}

}  // namespace

QString EscaparSql(const QString& texto) {
  QString r;
  r.reserve(texto.size() + 8);
  for (QChar c : texto) {
    if (const char* e = escapeSql(c.unicode())) r += QLatin1String(e);
    else r += c;
  }
  return r;
}

void AnexarTextoSql(QByteArray& sql, const QString& texto) {
  sql += '\'';
  for (QChar c : texto) {
    if (const char* e = escapeSql(c.unicode())) sql += e;
    else sql += c.unicode() < 0x100 ? char(c.unicode()) : '?';  // as QString::toLatin1
  }
  sql += '\'';
}

void AnexarLiteralSql(QByteArray& sql, double numero) { sql += QByteArray::number(numero, 'g', 15); }

namespace {

// A date or time of a year of four digits written as its literal
// ('2024-03-05', '2024-03-05 14:07:09', '14:07:09') into `r`, without the
// format parser of `toString`: its length, or 0 for any other, which
// `toString` writes.
int literalDeData(char (&r)[24], const QDate* data, const QTime* hora) {
  if ((data && (!data->isValid() || data->year() < 1000 || data->year() > 9999)) || (hora && !hora->isValid()))
    return 0;
  int n = 0;
  const auto digitos = [&](int v, int quantos) {
    for (int i = quantos - 1; i >= 0; --i, v /= 10) r[n + i] = char('0' + v % 10);
    n += quantos;
  };
  // Three numbers between separators, the first `largura` digits wide.
  const auto tres = [&](int a, int largura, int b, int c, char separador) {
    digitos(a, largura);
    r[n++] = separador;
    digitos(b, 2);
    r[n++] = separador;
    digitos(c, 2);
  };
  r[n++] = '\'';
  if (data) tres(data->year(), 4, data->month(), data->day(), '-');
  if (data && hora) r[n++] = ' ';
  if (hora) tres(hora->hour(), 2, hora->minute(), hora->second(), ':');
  r[n++] = '\'';
  return n;
}

}  // namespace

void AnexarLiteralSql(QByteArray& sql, const QDate& data) {
  if (!data.isValid()) {
    sql += "NULL";
    return;
  }
  char direto[24];
  if (const int n = literalDeData(direto, &data, nullptr)) {
    sql.append(direto, n);
    return;
  }
  sql += '\'';
  sql += data.toString(QStringLiteral("yyyy-MM-dd")).toLatin1();
  sql += '\'';
}

QString TextoSql(const QString& texto) { return QLatin1Char('\'') + EscaparSql(texto) + QLatin1Char('\''); }

bool NomeSqlSimples(QStringView nome) {
  if (nome.isEmpty()) return false;
  for (qsizetype i = 0; i < nome.size(); ++i) {
    const char16_t c = nome[i].unicode();
    const bool letra = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
    if (!letra && (i == 0 || c < u'0' || c > u'9')) return false;
  }
  return true;
}

QString NomeEmMinusculas(const QString& nome) {
  const qsizetype n = nome.size();
  const QChar* de = nome.constData();
  qsizetype i = 0;
  for (; i < n; ++i) {
    const char16_t c = de[i].unicode();
    if (c >= 0x80) return nome.toLower();
    if (c >= u'A' && c <= u'Z') break;
  }
  // Already in lower case: the same text, shared.
  if (i == n) return nome;
  QString r(n, Qt::Uninitialized);
  QChar* para = r.data();
  std::copy(de, de + i, para);
  for (; i < n; ++i) {
    const char16_t c = de[i].unicode();
    if (c >= 0x80) return nome.toLower();
    para[i] = c >= u'A' && c <= u'Z' ? QChar(char16_t(c + (u'a' - u'A'))) : de[i];
  }
  return r;
}

QString NomeEmMinusculas(QByteArrayView latin1) {
  const qsizetype n = latin1.size();
  QString r(n, Qt::Uninitialized);
  QChar* para = r.data();
  for (qsizetype i = 0; i < n; ++i) {
    const char c = latin1[i];
    if (uchar(c) >= 0x80) return QString::fromLatin1(latin1).toLower();
    para[i] = QChar(char16_t(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c));
  }
  return r;
}

QString TextosSql(const QStringList& textos) {
  QStringList literais;
  literais.reserve(textos.size());
  for (const QString& t : textos) literais << TextoSql(t);
  return literais.join(QLatin1Char(','));
}

QString LiteralSql(const QVariant& valor) {
  if (!valor.isValid() || valor.isNull()) return QStringLiteral("NULL");
  switch (valor.typeId()) {
    case QMetaType::Bool:
      return valor.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong:
    case QMetaType::ULongLong: case QMetaType::Short: case QMetaType::UShort:
    case QMetaType::Long: case QMetaType::ULong:
      return valor.toString();
    case QMetaType::Double: case QMetaType::Float:
      return QString::number(valor.toDouble(), 'g', 15);
    case QMetaType::QDate: {
      const QDate d = valor.toDate();
      char direto[24];
      if (const int n = literalDeData(direto, &d, nullptr)) return QString::fromLatin1(direto, n);
      return QLatin1Char('\'') + d.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('\'');
    }
    case QMetaType::QDateTime: {
      const QDateTime dh = valor.toDateTime();
      const QDate d = dh.date();
      const QTime h = dh.time();
      char direto[24];
      if (const int n = literalDeData(direto, &d, &h)) return QString::fromLatin1(direto, n);
      return QLatin1Char('\'') + dh.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) + QLatin1Char('\'');
    }
    case QMetaType::QTime: {
      const QTime h = valor.toTime();
      char direto[24];
      if (const int n = literalDeData(direto, nullptr, &h)) return QString::fromLatin1(direto, n);
      return QLatin1Char('\'') + h.toString(QStringLiteral("hh:mm:ss")) + QLatin1Char('\'');
    }
    case QMetaType::QByteArray:
      return TextoSql(QString::fromLatin1(valor.toByteArray()));
    default:
      return TextoSql(valor.toString());
  }
}

// ---------------------------------------------------------------------------
// TConexao

TConexao::TConexao(QString nome) : Name(std::move(nome)) {}

namespace {
// The open connections whose server is a cluster node.
std::mutex g_mutexCluster;
std::set<const st_mysql*> g_noDeCluster;

void marcarNoDeCluster(const st_mysql* m, bool no) {
  std::lock_guard<std::mutex> trava(g_mutexCluster);
  if (no)
    g_noDeCluster.insert(m);
  else
    g_noDeCluster.erase(m);
}

// The servers, by the address a connection dialled, found not to be cluster
// nodes: their later sessions need not ask again. An address is asked anew
// once a connection to it was lost (the server there may have been started
// again in another way).
std::set<QByteArray> g_foraDeCluster;

QByteArray enderecoDaSessao(const st_mysql* m) {
  const char* host = m->host ? m->host : "";
  const char* socket = m->unix_socket ? m->unix_socket : "";
  return QByteArray(host) + ':' + QByteArray::number(m->port) + ':' + socket;
}

void esquecerForaDeCluster(const st_mysql* m) {
  if (!m) return;
  std::lock_guard<std::mutex> trava(g_mutexCluster);
  g_foraDeCluster.erase(enderecoDaSessao(m));
}

}  // namespace

TConexao::~TConexao() { Disconnect(); }

// A loopback address with a port of its own names another server of this
// machine, not the program's local one.
bool TConexao::NoServidorLocal() const {
  const EnderecoRede endereco = SepararEndereco(HostName, Port == 0 ? 3306 : Port);
  const QString nomeHost = endereco.Valido ? endereco.Host : HostName.trimmed();
  const unsigned porta = endereco.Valido ? endereco.Porta : Port;
  return UsarServidorLocal && ehHostLocal(nomeHost) && (porta == 3306 || porta == 0 || porta == ::ServidorLocal().Porta);
}

QString TConexao::EnderecoDestino() const {
  const EnderecoRede endereco = SepararEndereco(HostName, Port == 0 ? 3306 : Port);
  if (endereco.Valido) return endereco.Host + QLatin1Char(':') + QString::number(endereco.Porta);
  return (HostName.trimmed().isEmpty() ? QStringLiteral("localhost") : HostName.trimmed()) + QLatin1Char(':') +
         QString::number(Port == 0 ? 3306 : Port);
}

bool TConexao::Connected() const { return m_mysql != nullptr; }

namespace {
// The fields a connection is opened with, and the local server they reach.
QString dadosDeConexao(const TConexao& c) {
  const EnderecoServidor local = ServidorLocal();
  return QStringList{c.HostName, QString::number(c.Port), c.User, c.Password, c.Database,
                     c.UsarServidorLocal ? QStringLiteral("1") : QStringLiteral("0"), local.Socket,
                     QString::number(local.Porta)}
      .join(QChar(0));
}
}  // namespace

bool TConexao::ConectadaComoEsta() const { return m_mysql && m_conectadaComo == dadosDeConexao(*this); }

void TConexao::Disconnect() {
  if (m_mysql) {
    // Closing the connection ends its transaction on the server: what it
    // wrote is undone, and what follows must not run outside it.
    if (m_emTransacao && m_falhaTransacao.isEmpty())
      m_falhaTransacao = QStringLiteral("A conexão com o servidor caiu no meio de uma transação; nada do que ela "
                                        "gravou foi mantido");
    m_emTransacao = false;
    marcarNoDeCluster(m_mysql, false);
    mysql_close(m_mysql);
    m_mysql = nullptr;
    m_conectadaComo.clear();
    m_trocarBanco = false;
  }
}

void TConexao::CopiarDe(const TConexao& o) {
  HostName = o.HostName;
  Database = o.Database;
  User = o.User;
  Password = o.Password;
  Port = o.Port;
  Protocol = o.Protocol;
  UsarServidorLocal = o.UsarServidorLocal;
}

void TConexao::ApontarPara(const TConexao& o) {
  // The program's own server is one server, however its address is written.
  const bool mesmoServidor =
      (NoServidorLocal() && o.NoServidorLocal()) ||
      (HostName == o.HostName && Port == o.Port && Protocol == o.Protocol && UsarServidorLocal == o.UsarServidorLocal);
  const bool manter = m_mysql && !m_emTransacao && m_falhaTransacao.isEmpty() && mesmoServidor && User == o.User &&
                      Password == o.Password;
  const bool outroBanco = Database != o.Database;
  if (!manter) Disconnect();
  CopiarDe(o);
  if (!manter) return;
  m_conectadaComo = dadosDeConexao(*this);
  m_trocarBanco = m_trocarBanco || outroBanco;
}

void TConexao::tomarBanco() {
  m_trocarBanco = false;
  if (!m_mysql) return;
  // A database the server refuses (not there, or not yet on this node of a
  // cluster) is left to a new connection, which knows what to do.
  const QByteArray banco = Database.toLatin1();
  if (banco.isEmpty() || mysql_select_db(m_mysql, banco.constData()) != 0) Disconnect();
}

TConexao& ConexaoIrma(const TConexao& origem, const QString& nome) {
  // Never destroyed: the process's last statements may still need them.
  static std::mutex mutex;
  static auto* irmas = new std::map<QString, TConexao*>;
  TConexao* c = nullptr;
  {
    std::lock_guard<std::mutex> trava(mutex);
    TConexao*& guardada = (*irmas)[nome];
    if (!guardada) guardada = new TConexao(nome);
    c = guardada;
  }
  if (c->HostName != origem.HostName || c->Database != origem.Database || c->Port != origem.Port ||
      c->User != origem.User || c->Password != origem.Password || c->UsarServidorLocal != origem.UsarServidorLocal) {
    c->Disconnect();
    c->CopiarDe(origem);
  }
  c->Garantir();
  return *c;
}

namespace {
// A node of a Galera cluster answers from what it has applied so far: a
// write another node committed a moment ago (another workstation's, or this
// program's on another connection the proxy sent elsewhere) may not be there
// yet. On such a node the session's reads, updates, deletes and inserts
// first wait until every commit of the cluster before them is applied here.
// A server without the cluster (or without the variable) is left as it is,
// and is not asked again at its next sessions.
bool prepararSessaoDeCluster(st_mysql* m) {
  const QByteArray endereco = enderecoDaSessao(m);
  {
    std::lock_guard<std::mutex> trava(g_mutexCluster);
    if (g_foraDeCluster.count(endereco)) return false;
  }
  static const char pergunta[] = "show variables like 'wsrep_on'";
  if (mysql_real_query(m, pergunta, sizeof pergunta - 1) != 0) return false;
  MYSQL_RES* r = mysql_store_result(m);
  if (!r) return false;
  MYSQL_ROW linha = mysql_fetch_row(r);
  const bool ligado = linha && linha[1] && qstricmp(linha[1], "ON") == 0;
  mysql_free_result(r);
  if (!ligado) {
    std::lock_guard<std::mutex> trava(g_mutexCluster);
    g_foraDeCluster.insert(endereco);
    return false;
  }
  static const char causal[] = "SET SESSION wsrep_sync_wait=7";
  return mysql_real_query(m, causal, sizeof causal - 1) == 0;
}
}  // namespace

bool NoDeCluster(const TConexao& conexao) {
  std::lock_guard<std::mutex> trava(g_mutexCluster);
  return conexao.Handle() && g_noDeCluster.count(conexao.Handle()) > 0;
}

void TConexao::conectarInterno() {
  st_mysql* m = mysql_init(nullptr);
  if (!m) throw ErroBanco(QStringLiteral("Sem memória para a conexão"));
  unsigned int timeout = TempoLimite == 0 ? 5 : TempoLimite;
  auto opcoes = [&timeout](st_mysql* h) {
    mysql_options(h, MYSQL_OPT_CONNECT_TIMEOUT, &timeout);
    mysql_options(h, MYSQL_SET_CHARSET_NAME, "latin1");
    mysql_options(h, MYSQL_INIT_COMMAND, "SET sql_mode=''");
  };
  opcoes(m);

  // The host may carry its port ("192.168.0.10:3307").
  const EnderecoRede endereco = SepararEndereco(HostName, Port == 0 ? 3306 : Port);
  QString nomeHost = endereco.Valido ? endereco.Host : HostName.trimmed();
  unsigned porta = endereco.Valido ? endereco.Porta : Port;
  QByteArray socket;
  if (NoServidorLocal()) {
    const EnderecoServidor local = ServidorLocal();
    if (!local.Socket.isEmpty()) {
      nomeHost = QStringLiteral("localhost");
      socket = local.Socket.toLocal8Bit();
    } else if (local.Porta != 0) {
      nomeHost = QStringLiteral("127.0.0.1");
      porta = local.Porta;
    } else if (nomeHost.isEmpty()) {
      nomeHost = QStringLiteral("localhost");
    }
  }
  if (socket.isEmpty() && !UsarServidorLocal) {
    // The address as written, over the network ("localhost" would otherwise
    // mean the library's default socket).
    unsigned tcp = MYSQL_PROTOCOL_TCP;
    mysql_options(m, MYSQL_OPT_PROTOCOL, &tcp);
    if (nomeHost.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) nomeHost = QStringLiteral("127.0.0.1");
  }
  const QByteArray host = nomeHost.toLatin1();
  const QByteArray user = User.toLatin1();
  const QByteArray senha = Password.toLatin1();
  const QByteArray banco = Database.toLatin1();
  unsigned long flags = CLIENT_MULTI_RESULTS | CLIENT_FOUND_ROWS;

  auto conectar = [&](const char* db) {
    return mysql_real_connect(m, host.constData(), user.constData(), senha.constData(), db, porta,
                              socket.isEmpty() ? nullptr : socket.constData(), flags) != nullptr;
  };
  if (!conectar(banco.isEmpty() ? nullptr : banco.constData())) {
    const unsigned codigo = mysql_errno(m);
    if (codigo == CodigoErro::BancoDesconhecido && !banco.isEmpty()) {
      mysql_close(m);
      m = mysql_init(nullptr);
      opcoes(m);
      if (conectar(nullptr)) {
        // A cluster's node may not have applied yet a database another
        // node created a moment ago: a read of the session waits for what
        // the cluster committed before it, then the database is taken.
        const bool cluster = prepararSessaoDeCluster(m);
        if (cluster) {
          static const char espera[] = "select count(*) from information_schema.schemata";
          if (mysql_real_query(m, espera, sizeof espera - 1) == 0) mysql_free_result(mysql_store_result(m));
        }
        bool pronto = mysql_select_db(m, banco.constData()) == 0;
        if (!pronto && CriarBanco) {
          // Our own database on our own server: create it and go on.
          const QByteArray criar = "CREATE DATABASE IF NOT EXISTS `" + banco + "` CHARACTER SET latin1";
          pronto = mysql_real_query(m, criar.constData(), criar.size()) == 0 &&
                   mysql_select_db(m, banco.constData()) == 0;
        }
        if (pronto) {
          m_mysql = m;
          m_conectadaComo = dadosDeConexao(*this);
          m_emTransacao = false;
          marcarNoDeCluster(m, cluster);
          return;
        }
      }
    }
    ErroBanco erro(erroDe(m), mysql_errno(m));
    erro.Servidor = EnderecoDestino();
    mysql_close(m);
    throw erro;
  }
  m_mysql = m;
  m_conectadaComo = dadosDeConexao(*this);
  m_emTransacao = false;
  marcarNoDeCluster(m, prepararSessaoDeCluster(m));
}

void TConexao::Connect() {
  Disconnect();
  conectarInterno();
  if (AfterConnect) AfterConnect();
}

void TConexao::Garantir() {
  if (m_mysql) return;
  try {
    Connect();
  } catch (const ErroBanco& e) {
    if (ErroDeConexao(e.Codigo) && AoPerderConexao) AoPerderConexao(e);
    throw;
  }
}

void TConexao::notarTransacao(const QByteArray& sql) {
  const QByteArray t = inicioDoComando(sql, 17);
  if (abreTransacao(sql))
    m_emTransacao = true;
  else if (t.startsWith("commit") || (t.startsWith("rollback") && !inicioDoComando(sql, sql.size()).contains(" to ")))
    m_emTransacao = false;
}

void TConexao::falhar() {
  const unsigned codigo = mysql_errno(m_mysql);
  ErroBanco erro(erroDe(m_mysql), codigo);
  if (ErroDeConexao(codigo)) {
    erro.Servidor = EnderecoDestino();
    // Dead: the next use opens it again (inside a transaction, only once
    // the transaction has ended).
    esquecerForaDeCluster(m_mysql);
    Disconnect();
    if (AoPerderConexao) AoPerderConexao(erro);
  } else if (m_emTransacao && (!t_falhaDeLeitura || ConflitoDeEscrita(codigo)) && m_falhaTransacao.isEmpty()) {
    // The server keeps the transaction and would commit the rest without
    // this statement: the write as a whole fails instead. A conflict (a
    // locking read's too) may have undone the transaction on the server
    // already, so that what followed would be written piecemeal.
    m_falhaTransacao = kFalhaDeComando + erro.Mensagem;
    m_codigoFalhaTransacao = codigo;
  }
  throw erro;
}

SondaBanco& SondaDoBanco() {
  static SondaBanco s;
  return s;
}

namespace {
// The probe's counts and hook are shared by every thread that sends (a file
// reads some of its rows ahead on a thread of its own); a hook may itself
// send a statement.
std::recursive_mutex& mutexDaSonda() {
  static std::recursive_mutex m;
  return m;
}

// Counts one statement and the time until the server answered it.
struct MedidaComando {
  std::chrono::steady_clock::time_point Inicio = std::chrono::steady_clock::now();
  ~MedidaComando() {
    const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - Inicio).count();
    std::lock_guard<std::recursive_mutex> trava(mutexDaSonda());
    SondaBanco& s = SondaDoBanco();
    ++s.Comandos;
    s.Segundos += segundos;
  }
};
}  // namespace

namespace {
bool fimDeTransacao(const QByteArray& sql, bool* confirma) {
  const QByteArray t = sql.trimmed().toLower();
  *confirma = t.startsWith("commit");
  return *confirma || (t.startsWith("rollback") && !t.contains(" to "));
}
}  // namespace

namespace {
thread_local std::function<void()> t_antesDoComando;
}  // namespace

void AntesDoProximoComando(std::function<void()> passo) { t_antesDoComando = std::move(passo); }

void TConexao::Enviar(const QByteArray& sql) {
  if (t_antesDoComando) {
    const std::function<void()> passo = std::move(t_antesDoComando);
    t_antesDoComando = nullptr;
    passo();
  }
  if (!m_falhaTransacao.isEmpty()) {
    // A failed transaction: only its end goes through. A rollback then runs
    // (on a connection opened again, where nothing is left to undo); a
    // commit fails, since nothing of the transaction can be kept.
    bool confirma = false;
    const bool fim = fimDeTransacao(sql, &confirma);
    const ErroBanco falha(m_falhaTransacao, m_falhaTransacao.startsWith(kFalhaDeComando) ? m_codigoFalhaTransacao
                                                                                          : CodigoErro::ConexaoPerdida);
    if (!fim) throw falha;
    m_falhaTransacao.clear();
    m_codigoFalhaTransacao = 0;
    if (confirma) {
      // Nothing of it may be kept: a connection still open undoes it on
      // the server (a lost one has been undone there already).
      if (m_mysql && m_emTransacao) {
        static const QByteArray desfazer("rollback");
        mysql_real_query(m_mysql, desfazer.constData(), desfazer.size());
      }
      m_emTransacao = false;
      throw falha;
    }
  }
  const MedidaComando medida;
  {
    std::lock_guard<std::recursive_mutex> trava(mutexDaSonda());
    if (SondaDoBanco().AoEnviar) SondaDoBanco().AoEnviar(*this, sql);
  }
  // Outside a transaction an idle connection the server closed meanwhile is
  // opened again before the statement is sent, so it reaches the server.
  if (m_mysql && !m_emTransacao && fechadaPeloServidor(m_mysql)) {
    esquecerForaDeCluster(m_mysql);
    Disconnect();
  }
  if (m_trocarBanco) tomarBanco();
  const bool jaAberta = m_mysql != nullptr;
  Garantir();
  if (mysql_real_query(m_mysql, sql.constData(), sql.size()) == 0) {
    notarTransacao(sql);
    return;
  }
  // "Gone away" on a connection opened earlier: the server closed it between
  // the check above and the statement, which never reached it; a lost
  // connection during a read, or at the start of a transaction (a cluster's
  // node dying as a write begins), changed nothing. Outside a transaction
  // either is sent once more on a new connection. (A write whose connection
  // was lost during the statement may have been applied: it is not sent
  // again.)
  const unsigned codigo = mysql_errno(m_mysql);
  if (jaAberta && !m_emTransacao &&
      (codigo == CodigoErro::ServidorSumiu ||
       (codigo == CodigoErro::ConexaoPerdida && (somenteLeitura(sql) || abreTransacao(sql))))) {
    esquecerForaDeCluster(m_mysql);
    Disconnect();
    Garantir();
    if (mysql_real_query(m_mysql, sql.constData(), sql.size()) == 0) {
      notarTransacao(sql);
      return;
    }
  }
  t_falhaDeLeitura = somenteLeitura(sql);
  falhar();
}

quint64 TConexao::Executar(const QString& sql) { return ExecutarLatin1(sql.toLatin1()); }

quint64 TConexao::ExecutarLatin1(const QByteArray& texto) {
  Enviar(texto);
  quint64 afetadas = 0;
  // Drain every result so the connection stays usable.
  do {
    MYSQL_RES* r = mysql_store_result(m_mysql);
    if (r) {
      afetadas = mysql_num_rows(r);
      mysql_free_result(r);
    } else if (mysql_field_count(m_mysql) == 0) {
      afetadas = mysql_affected_rows(m_mysql);
      m_lastInsertId = mysql_insert_id(m_mysql);
    } else {
      t_falhaDeLeitura = somenteLeitura(texto);
      falhar();
    }
  } while (mysql_next_result(m_mysql) == 0);
  t_falhaDeLeitura = somenteLeitura(texto);
  if (mysql_errno(m_mysql) != 0) falhar();
  return afetadas;
}

quint64 TConexao::LastInsertId() const { return m_lastInsertId; }

namespace {

// A statement's answer that could not be read: its error thrown, the
// connection closed (and its owner told) when the server is out of reach.
// (A statement refused by the server fails in `Enviar`, which fails an open
// transaction for it; what fails here is the reading of the answer.)
[[noreturn]] void falharLeitura(TConexao& conexao) {
  st_mysql* m = conexao.Handle();
  const unsigned codigo = mysql_errno(m);
  ErroBanco erro(erroDe(m), codigo);
  if (ErroDeConexao(codigo)) {
    erro.Servidor = conexao.EnderecoDestino();
    esquecerForaDeCluster(m);
    conexao.Disconnect();
    if (conexao.AoPerderConexao) conexao.AoPerderConexao(erro);
  }
  throw erro;
}

}  // namespace

// ---------------------------------------------------------------------------
// TCampo

QByteArray TCampo::AsBytes() const { return IsNull() ? QByteArray() : **m_valor; }

QString TCampo::AsString() const {
  if (IsNull()) return {};
  return textoDoCampo(m_info ? m_info->Tipo : -1, **m_valor);
}

double TCampo::AsFloat() const { return IsNull() ? 0.0 : numeroDoCampo(**m_valor); }

qint64 TCampo::AsInteger() const { return IsNull() ? 0 : inteiroDoCampo(**m_valor); }

QDateTime TCampo::AsDateTime() const {
  if (IsNull()) return {};
  return dataHoraDoServidor(**m_valor);
}

QDate TCampo::AsDate() const { return IsNull() ? QDate() : dataDoServidor(**m_valor); }

QVariant TCampo::Value() const {
  if (IsNull()) return {};
  if (m_info) {
    if (tipoData(m_info->Tipo)) return AsDate();
    if (tipoDataHora(m_info->Tipo)) return AsDateTime();
    if (tipoFracionario(m_info->Tipo)) return AsFloat();
    if (m_info->Numerico) return AsInteger();
  }
  return QString::fromLatin1(**m_valor);
}

// ---------------------------------------------------------------------------
// TConsulta

TConsulta::TConsulta(TConexao* conexao, QString nome) : Name(std::move(nome)), Connection(conexao) {}

void TConsulta::SetSQL(const QString& sql) {
  Close();
  m_sql = sql;
  m_params.clear();
}

QVariant& TConsulta::ParamByName(const QString& nome) { return m_params[nome.toLower()]; }

QString TConsulta::TextoFinal() const {
  if (m_params.empty()) return m_sql;
  QString r;
  r.reserve(m_sql.size() + 16 * qsizetype(m_params.size()) + 32);
  const int n = int(m_sql.size());
  const QStringView sql(m_sql);
  // The text between parameters goes over in whole stretches; a parameter
  // used more than once is written as a literal once.
  int copiado = 0;
  std::vector<std::pair<const QString*, QString>> literais;
  literais.reserve(m_params.size());
  for (int i = 0; i < n; ++i) {
    const QChar c = sql[i];
    if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`')) {
      // A quoted part stays untouched.
      ++i;
      while (i < n) {
        const QChar d = sql[i];
        if (d == QLatin1Char('\\') && c != QLatin1Char('`') && i + 1 < n)
          ++i;
        else if (d == c)
          break;
        ++i;
      }
      continue;
    }
    if (c == QLatin1Char(':') && i + 1 < n && (sql[i + 1].isLetter() || sql[i + 1] == QLatin1Char('_')) &&
        (i == 0 || sql[i - 1] != QLatin1Char(':'))) {
      int j = i + 1;
      while (j < n && (sql[j].isLetterOrNumber() || sql[j] == QLatin1Char('_'))) ++j;
      // Names are kept in lower case: a name written so is looked up as it
      // stands, without a copy.
      const QStringView nome = sql.mid(i + 1, j - i - 1);
      const bool minusculo = std::none_of(nome.begin(), nome.end(), [](QChar ch) { return ch.isUpper(); });
      const auto it = minusculo ? m_params.find(nome) : m_params.find(nome.toString().toLower());
      if (it != m_params.end()) {
        auto literal =
            std::find_if(literais.begin(), literais.end(), [&it](const auto& l) { return l.first == &it->first; });
        if (literal == literais.end()) literal = literais.insert(literal, {&it->first, LiteralSql(it->second)});
        r += sql.mid(copiado, i - copiado);
        r += literal->second;
        copiado = j;
        i = j - 1;
      }
    }
  }
  r += sql.mid(copiado);
  return r;
}

void TConsulta::Close() {
  m_ativa = false;
  m_campos.clear();
  m_linhas.clear();
  m_linha = 0;
}

namespace {

// A column's name as a text shared with every result that named it before:
// a wide table's read (a whole header) names each of its columns again and
// again, and a shared text is a count raised, not a copy made.
QString nomeDaColuna(const char* nome) {
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view v) const { return std::hash<std::string_view>()(v); }
  };
  thread_local std::unordered_map<std::string, QString, Hash, std::equal_to<>> nomes;
  const std::string_view v(nome);
  if (const auto it = nomes.find(v); it != nomes.end()) return it->second;
  // Names made up by statements (aliases, expressions) are many: the kept
  // ones start over rather than grow without end.
  if (nomes.size() >= 4096) nomes.clear();
  return nomes.emplace(std::string(v), QString::fromLatin1(nome)).first->second;
}

}  // namespace

void TConsulta::executar(bool comResultado) {
  if (!Connection) throw ErroBanco(QStringLiteral("Consulta sem conexão: ") + Name);
  Close();
  Connection->Enviar(TextoFinal().toLatin1());
  st_mysql* m = Connection->Handle();
  auto falha = [&] { falharLeitura(*Connection); };
  bool primeiro = true;
  do {
    MYSQL_RES* res = mysql_store_result(m);
    if (res) {
      if (primeiro) {
        const unsigned nc = mysql_num_fields(res);
        MYSQL_FIELD* fs = mysql_fetch_fields(res);
        m_campos.resize(nc);
        for (unsigned i = 0; i < nc; ++i) {
          TCampoInfo& ci = m_campos[i];
          ci.Nome = nomeDaColuna(fs[i].name);
          ci.Tipo = int(fs[i].type);
          ci.Tamanho = fs[i].length;
          ci.Decimais = fs[i].decimals;
          ci.Numerico = tipoNumerico(ci.Tipo);
        }
        m_linhas.reserve(mysql_num_rows(res));
        while (MYSQL_ROW row = mysql_fetch_row(res)) {
          unsigned long* lens = mysql_fetch_lengths(res);
          std::vector<std::optional<QByteArray>> linha(nc);
          for (unsigned i = 0; i < nc; ++i) {
            if (row[i]) linha[i] = QByteArray(row[i], qsizetype(lens[i]));
          }
          m_linhas.push_back(std::move(linha));
        }
        m_afetadas = m_linhas.size();
        primeiro = false;
      }
      mysql_free_result(res);
    } else if (mysql_field_count(m) == 0) {
      if (primeiro) m_afetadas = mysql_affected_rows(m);
    } else {
      falha();
    }
  } while (mysql_next_result(m) == 0);
  if (mysql_errno(m) != 0) falha();
  m_ativa = comResultado;
  m_linha = 0;
}

void TConsulta::Open() { executar(true); }

quint64 TConsulta::ExecSQL() {
  executar(false);
  const quint64 n = m_afetadas;
  m_linhas.clear();
  m_campos.clear();
  return n;
}

int TConsulta::indiceCampo(const QString& nome) const {
  for (size_t i = 0; i < m_campos.size(); ++i)
    if (MesmoNomeSql(m_campos[i].Nome, nome)) return int(i);
  return -1;
}

TCampo TConsulta::Fields(int i) const {
  static const std::optional<QByteArray> nulo;
  if (i < 0 || size_t(i) >= m_campos.size()) throw ErroBanco(QStringLiteral("Campo inexistente"));
  if (Eof()) return TCampo(&m_campos[size_t(i)], &nulo);
  return TCampo(&m_campos[size_t(i)], &m_linhas[m_linha][size_t(i)]);
}

TCampo TConsulta::FieldByName(const QString& nome) const {
  const int i = indiceCampo(nome);
  if (i < 0) throw ErroBanco(Name + QStringLiteral(": Campo ") + nome + QStringLiteral(" não encontrado"));
  return Fields(i);
}

std::optional<TCampo> TConsulta::FindField(const QString& nome) const {
  const int i = indiceCampo(nome);
  if (i < 0) return std::nullopt;
  return Fields(i);
}

QStringList TConsulta::FieldNames() const {
  QStringList r;
  for (const auto& c : m_campos) r << c.Nome;
  return r;
}

bool TConsulta::Locate(const QString& campo, const QString& valor, bool semCaixa) {
  const int i = indiceCampo(campo);
  if (i < 0) return false;
  for (size_t l = 0; l < m_linhas.size(); ++l) {
    const auto& v = m_linhas[l][size_t(i)];
    const QString s = v ? QString::fromLatin1(*v) : QString();
    if (s.compare(valor, semCaixa ? Qt::CaseInsensitive : Qt::CaseSensitive) == 0) {
      m_linha = l;
      return true;
    }
  }
  return false;
}

void TConsulta::SetValor(const QString& campo, const QVariant& valor) {
  const int i = indiceCampo(campo);
  if (i < 0) throw ErroBanco(Name + QStringLiteral(": Campo ") + campo + QStringLiteral(" não encontrado"));
  if (Eof()) throw ErroBanco(Name + QStringLiteral(": sem registro atual"));
  auto& celula = m_linhas[m_linha][size_t(i)];
  if (!valor.isValid() || valor.isNull()) {
    celula.reset();
    return;
  }
  switch (valor.typeId()) {
    case QMetaType::QDate:
      celula = valor.toDate().toString(QStringLiteral("yyyy-MM-dd")).toLatin1();
      break;
    case QMetaType::QDateTime:
      celula = valor.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toLatin1();
      break;
    case QMetaType::Double: case QMetaType::Float:
      celula = QByteArray::number(valor.toDouble(), 'g', 15);
      break;
    case QMetaType::QByteArray:
      // Bytes (a picture of a blob column) are kept as they are.
      celula = valor.toByteArray();
      break;
    default:
      celula = valor.toString().toLatin1();
  }
}

bool TConsulta::mesmasColunas(const TConsulta& outra) const {
  if (outra.m_campos.size() != m_campos.size()) return false;
  // The same statement's columns come back in the same case: compared as
  // they are first, without case only when they differ.
  for (size_t i = 0; i < m_campos.size(); ++i) {
    const TCampoInfo &a = outra.m_campos[i], &b = m_campos[i];
    if (a.Tipo != b.Tipo || (a.Nome != b.Nome && a.Nome.compare(b.Nome, Qt::CaseInsensitive) != 0)) return false;
  }
  return true;
}

bool TConsulta::TrocarLinha(const TConsulta& origem) {
  if (!m_ativa || Eof() || origem.Eof() || !mesmasColunas(origem)) return false;
  m_linhas[m_linha] = origem.m_linhas[origem.m_linha];
  return true;
}

bool TConsulta::InserirLinha(const TConsulta& origem, int antes) {
  if (!m_ativa || origem.Eof() || !mesmasColunas(origem)) return false;
  const size_t posicao = antes < 1 ? 0 : std::min(size_t(antes - 1), m_linhas.size());
  m_linhas.insert(m_linhas.begin() + qsizetype(posicao), origem.m_linhas[origem.m_linha]);
  m_linha = posicao;
  return true;
}

void TConsulta::TomarColunas(const TConsulta& origem, int de, int ate, const QString& chave) {
  de = std::max(de, 0);
  ate = std::min(ate, origem.FieldCount());
  int k = -1;
  for (int i = de; i < ate && k < 0; ++i)
    if (origem.m_campos[size_t(i)].Nome.compare(chave, Qt::CaseInsensitive) == 0) k = i;
  if (k < 0) throw ErroBanco(origem.Name + QStringLiteral(": Campo ") + chave + QStringLiteral(" não encontrado"));
  std::vector<std::pair<qint64, size_t>> ordem;
  std::set<qint64> vistos;
  for (size_t l = 0; l < origem.m_linhas.size(); ++l) {
    const std::optional<QByteArray>& v = origem.m_linhas[l][size_t(k)];
    if (!v) continue;
    const qint64 n = v->toLongLong();
    if (vistos.insert(n).second) ordem.emplace_back(n, l);
  }
  std::stable_sort(ordem.begin(), ordem.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  Close();
  m_sql.clear();
  m_params.clear();
  m_campos.assign(origem.m_campos.begin() + de, origem.m_campos.begin() + ate);
  m_linhas.reserve(ordem.size());
  for (const auto& o : ordem) {
    const auto& linha = origem.m_linhas[o.second];
    m_linhas.emplace_back(linha.begin() + de, linha.begin() + ate);
  }
  m_afetadas = m_linhas.size();
  m_ativa = true;
}

void TConsulta::RemoverLinha() {
  if (Eof()) return;
  m_linhas.erase(m_linhas.begin() + qsizetype(m_linha));
  if (m_linha >= m_linhas.size() && !m_linhas.empty()) m_linha = m_linhas.size() - 1;
}

TTransacao::TTransacao(TConexao& conexao) : m_conexao(conexao) {
  if (conexao.m_transacao) {
    m_externa = conexao.m_transacao;
    return;
  }
  m_conexao.Executar(QStringLiteral("start transaction"));
  m_conexao.m_transacao = this;
}

TTransacao::~TTransacao() {
  if (m_externa) {
    // Given up inside the outer transaction: the outer one fails with it.
    if (!m_confirmada && m_conexao.m_transacao == m_externa) {
      m_externa->m_retidos.clear();
      if (m_conexao.m_falhaTransacao.isEmpty())
        m_conexao.m_falhaTransacao = QStringLiteral("Transação desfeita por uma falha anterior");
    }
    return;
  }
  if (m_conexao.m_transacao == this) m_conexao.m_transacao = nullptr;
  if (m_confirmada) return;
  try {
    m_conexao.Executar(QStringLiteral("rollback"));
  } catch (const ErroBanco&) {
    // A lost connection has rolled the transaction back on the server already.
  }
}

void TTransacao::ConfirmarSemFila() {
  if (m_externa) {
    m_confirmada = true;  // the outer transaction commits
    return;
  }
  m_conexao.Executar(QStringLiteral("commit"));
  m_confirmada = true;
  if (m_conexao.m_transacao == this) m_conexao.m_transacao = nullptr;
}

void TTransacao::Confirmar() {
  if (!m_externa && !m_retidos.isEmpty() && m_conexao.FilaReplicacao)
    m_conexao.FilaReplicacao(m_retidos, [this] { ConfirmarSemFila(); });
  if (!m_confirmada) ConfirmarSemFila();
}

void TTransacao::Reter(const QString& sql) {
  if (m_externa)
    m_externa->Reter(sql);
  else
    m_retidos << sql;
}

const QStringList& TTransacao::Retidos() const { return m_externa ? m_externa->Retidos() : m_retidos; }

// ---------------------------------------------------------------------------
// TLeituraLinhas

TLeituraLinhas::TLeituraLinhas(TConexao& conexao, const QString& sql, Modo modo)
    : m_conexao(&conexao), m_fluxo(modo == Modo::EmFluxo) {
  conexao.Enviar(sql.toLatin1());
  st_mysql* m = conexao.Handle();
  if (m_fluxo) {
    // One result, its rows fetched as they are walked.
    m_res = mysql_use_result(m);
    if (!m_res) {
      if (mysql_field_count(m) != 0 || mysql_errno(m) != 0) falharLeitura(conexao);
      m_fim = true;
      return;
    }
    lerColunas(m_res);
    m_total = ~0ull;
    m_posicao = ~0ull;  // the first Next reads row 0
    try {
      Ir(0);
    } catch (const ErroBanco&) {
      // A statement that fails on its first row: no reading is made, and
      // its result is let go here (no destructor runs for it).
      mysql_free_result(m_res);
      m_res = nullptr;
      throw;
    }
    return;
  }
  bool primeiro = true;
  do {
    MYSQL_RES* res = mysql_store_result(m);
    if (res) {
      if (primeiro) {
        m_res = res;
        lerColunas(res);
        m_total = mysql_num_rows(res);
        primeiro = false;
      } else {
        mysql_free_result(res);
      }
    } else if (mysql_field_count(m) != 0) {
      falharLeitura(conexao);
    }
  } while (mysql_next_result(m) == 0);
  if (mysql_errno(m) != 0) falharLeitura(conexao);
  First();
}

void TLeituraLinhas::lerColunas(st_mysql_res* res) {
  const unsigned nc = mysql_num_fields(res);
  const MYSQL_FIELD* fs = mysql_fetch_fields(res);
  m_tipos.resize(nc);
  m_nomes.resize(nc);
  for (unsigned i = 0; i < nc; ++i) {
    m_tipos[i] = int(fs[i].type);
    m_nomes[i] = QByteArray(fs[i].name).toLower();
  }
}

TLeituraLinhas::~TLeituraLinhas() {
  if (m_res) mysql_free_result(m_res);
}

void TLeituraLinhas::Ir(unsigned long long posicao) {
  if (m_fluxo) {
    // A stream only goes forward, a row at a time; its end is known when
    // the server has no more.
    if (m_fim) return;
    if (posicao != m_posicao + 1) throw ErroBanco(QStringLiteral("Uma leitura em fluxo só avança uma linha por vez"));
    m_posicao = posicao;
    m_linha = mysql_fetch_row(m_res);
    m_tamanhos = m_linha ? mysql_fetch_lengths(m_res) : nullptr;
    if (!m_linha) {
      m_fim = true;
      m_total = m_posicao;
      if (mysql_errno(m_conexao->Handle()) != 0) falharLeitura(*m_conexao);
    }
    return;
  }
  // Rows are read in order; only a jump seeks.
  const bool seguinte = m_linha && posicao == m_posicao + 1;
  m_posicao = std::min(posicao, m_total);
  m_linha = nullptr;
  m_tamanhos = nullptr;
  if (m_posicao >= m_total) return;
  if (!seguinte) mysql_data_seek(m_res, m_posicao);
  m_linha = mysql_fetch_row(m_res);
  m_tamanhos = m_linha ? mysql_fetch_lengths(m_res) : nullptr;
}

int TLeituraLinhas::Coluna(const char* nome) const {
  for (const auto& [n, i] : m_indice)
    if (n == nome) return i;
  int achada = -1;
  const QByteArray procurado = QByteArray(nome).toLower();
  for (size_t i = 0; i < m_nomes.size() && achada < 0; ++i)
    if (m_nomes[i] == procurado) achada = int(i);
  m_indice.emplace_back(nome, achada);
  return achada;
}

bool TLeituraLinhas::IsNull(int coluna) const {
  return coluna < 0 || size_t(coluna) >= m_tipos.size() || !m_linha || !m_linha[coluna];
}

QByteArrayView TLeituraLinhas::Bytes(int coluna) const {
  if (IsNull(coluna)) return {};
  return QByteArrayView(m_linha[coluna], qsizetype(m_tamanhos[coluna]));
}

QString TLeituraLinhas::Texto(int coluna) const {
  return IsNull(coluna) ? QString() : textoDoCampo(m_tipos[size_t(coluna)], Bytes(coluna));
}

double TLeituraLinhas::Numero(int coluna) const { return IsNull(coluna) ? 0.0 : numeroDoCampo(Bytes(coluna)); }

qint64 TLeituraLinhas::Inteiro(int coluna) const { return IsNull(coluna) ? 0 : inteiroDoCampo(Bytes(coluna)); }

QDate TLeituraLinhas::Data(int coluna) const { return IsNull(coluna) ? QDate() : dataDoServidor(Bytes(coluna)); }

QDateTime TLeituraLinhas::DataHora(int coluna) const {
  return IsNull(coluna) ? QDateTime() : dataHoraDoServidor(Bytes(coluna));
}

QStringList TabelasNoBanco(TConexao& conexao, const QStringList& nomes) {
  if (nomes.isEmpty()) return {};
  TConsulta q(&conexao);
  q.SetSQL(QStringLiteral("select lower(table_name) from information_schema.tables where table_schema=database() and "
                          "table_name in (") +
           TextosSql(nomes) + QLatin1Char(')'));
  q.Open();
  QStringList presentes;
  for (; !q.Eof(); q.Next()) presentes << q.Fields(0).AsString();
  return presentes;
}
