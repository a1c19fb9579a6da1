#include "platform/portal_emulado.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QUrl>
#include <arpa/inet.h>
#include <atomic>
#include <mutex>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

const char* const kCampoChavePortal = "ctl00$ContentPlaceHolder1$txtChaveAcessoCompleta";
const char* const kCampoCaptchaPortal = "ctl00$ContentPlaceHolder1$txtCaptcha";

struct RespostaPortal {
  int Codigo = 200;
  QByteArray Tipo = "text/html; charset=utf-8";
  QByteArray Corpo;
  QByteArray Local;   // a redirect's target
  QByteArray Cookie;  // a cookie set
};

QByteArray paginaPortal(const QString& titulo, const QString& corpo) {
  return (QStringLiteral("<html><head><title>") + titulo + QStringLiteral("</title></head><body>\n") + corpo +
          QStringLiteral("\n</body></html>\n"))
      .toUtf8();
}

}  // namespace

struct TPortalEmulado::Estado {
  int Soquete = -1;
  quint16 Porta = 0;
  std::thread Servidor;
  std::atomic<bool> Parar{false};
  mutable std::mutex Trava;
  QMap<QString, QByteArray> Paginas;  // key -> printable result
  QMap<QString, QString> ChaveDaSessao;
  int Sessoes = 0;
  int Postagens = 0;
  QByteArray Imagem;
  QString Captcha = QStringLiteral("K7P2Q");

  QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(Porta); }
  RespostaPortal responder(const QByteArray& metodo, const QString& alvo, const QByteArray& cookie,
                           const QByteArray& corpo);
  void atender(int cliente);
};

const QString& TPortalEmulado::TokenConteudo() {
  static const QString token = QStringLiteral("XbSeqxE8pl8=");
  return token;
}

RespostaPortal TPortalEmulado::Estado::responder(const QByteArray& metodo, const QString& alvo, const QByteArray& cookie,
                                                 const QByteArray& corpo) {
  const QUrl url(alvo);
  const QString caminho = url.path();
  RespostaPortal r;
  std::lock_guard<std::mutex> g(Trava);
  QString sessao = QString::fromLatin1(cookie).section(QStringLiteral("ASP.NET_SessionId="), 1).section(QLatin1Char(';'), 0, 0);
  if (caminho == QLatin1String("/portal/consulta.aspx") && metodo == "GET") {
    sessao = QString::number(++Sessoes);
    r.Cookie = "ASP.NET_SessionId=" + sessao.toLatin1() + "; path=/";
    r.Corpo = paginaPortal(
        QStringLiteral("Consulta Completa"),
        QStringLiteral("<form method=\"post\" action=\"%1/portal/consulta.aspx?tipoConsulta=completa&amp;tipoConteudo=%2\">"
                       "<img src=\"%1/scripts/srf/intercepta/captcha.aspx?opt=image\" />"
                       "<input name=\"%3\" /><input name=\"%4\" />"
                       "<input type=\"submit\" name=\"ctl00$ContentPlaceHolder1$btnConsultar\" value=\"Continuar\" /></form>")
            .arg(base(), TokenConteudo(), QLatin1String(kCampoChavePortal), QLatin1String(kCampoCaptchaPortal)));
  } else if (caminho == QLatin1String("/scripts/srf/intercepta/captcha.aspx")) {
    r.Tipo = "image/png";
    r.Corpo = Imagem;
  } else if (caminho == QLatin1String("/portal/consulta.aspx")) {
    ++Postagens;
    QMap<QString, QString> campos;
    for (QByteArray par : corpo.split('&')) {
      par.replace('+', ' ');
      const qsizetype igual = par.indexOf('=');
      campos[QUrl::fromPercentEncoding(par.left(igual))] = QUrl::fromPercentEncoding(par.mid(igual + 1));
    }
    const QString chave = campos.value(QLatin1String(kCampoChavePortal));
    const QString texto = campos.value(QLatin1String(kCampoCaptchaPortal));
    r.Codigo = 302;
    if (sessao.isEmpty() || texto.compare(Captcha, Qt::CaseInsensitive) != 0) {
      r.Local = (base() + QStringLiteral("/portal/erro.aspx?codigo=captcha")).toLatin1();
    } else if (!Paginas.contains(chave)) {
      r.Local = (base() + QStringLiteral("/portal/inexistente_completa.aspx")).toLatin1();
    } else {
      ChaveDaSessao[sessao] = chave;
      r.Local = (base() + QStringLiteral("/portal/visualizacaoNFe/completa/Default.aspx")).toLatin1();
    }
  } else if (caminho == QLatin1String("/portal/visualizacaoNFe/completa/Default.aspx")) {
    r.Corpo = paginaPortal(QStringLiteral("NF-e"), QStringLiteral("<a href=\"impressao.aspx\">Imprimir</a>"));
  } else if (caminho == QLatin1String("/PORTAL/visualizacaoNFe/completa/impressao.aspx")) {
    r.Codigo = 302;
    r.Local = (base() + QStringLiteral("/portal/consultaCompleta.aspx?tipoConteudo=") + TokenConteudo()).toLatin1();
  } else if (caminho == QLatin1String("/portal/consultaCompleta.aspx") && ChaveDaSessao.contains(sessao)) {
    r.Corpo = Paginas.value(ChaveDaSessao.value(sessao));
  } else if (caminho == QLatin1String("/portal/inexistente_completa.aspx")) {
    r.Corpo = paginaPortal(QStringLiteral("NF-e inexistente"), QStringLiteral("NF-e INEXISTENTE na base nacional"));
  } else {
    r.Codigo = 404;
    r.Corpo = paginaPortal(QStringLiteral("Erro"), QStringLiteral("Página não encontrada"));
  }
  return r;
}

void TPortalEmulado::Estado::atender(int cliente) {
  QByteArray pedido;
  char bloco[4096];
  qsizetype fimCabecalho = -1;
  qsizetype tamanho = 0;
  for (;;) {
    const ssize_t n = ::recv(cliente, bloco, sizeof bloco, 0);
    if (n <= 0) break;
    pedido.append(bloco, n);
    if (fimCabecalho < 0 && (fimCabecalho = pedido.indexOf("\r\n\r\n")) >= 0) {
      const QByteArray cabecalho = pedido.left(fimCabecalho).toLower();
      const qsizetype p = cabecalho.indexOf("content-length:");
      if (p >= 0) tamanho = cabecalho.mid(p + 15, cabecalho.indexOf("\r\n", p) - p - 15).trimmed().toLongLong();
    }
    if (fimCabecalho >= 0 && pedido.size() >= fimCabecalho + 4 + tamanho) break;
  }
  if (fimCabecalho < 0) {
    ::close(cliente);
    return;
  }
  const QList<QByteArray> linhas = pedido.left(fimCabecalho).split('\n');
  const QList<QByteArray> primeira = linhas.value(0).trimmed().split(' ');
  QByteArray cookie;
  for (const QByteArray& l : linhas)
    if (l.toLower().startsWith("cookie:")) cookie = l.mid(7).trimmed();
  const RespostaPortal r = responder(primeira.value(0), QString::fromLatin1(primeira.value(1)), cookie,
                                     pedido.mid(fimCabecalho + 4, tamanho));
  QByteArray resposta = "HTTP/1.1 " + QByteArray::number(r.Codigo) + (r.Codigo == 302 ? " Found" : r.Codigo == 404 ? " Not Found" : " OK") +
                        "\r\nContent-Type: " + r.Tipo + "\r\nContent-Length: " + QByteArray::number(r.Corpo.size()) +
                        "\r\nConnection: close\r\n";
  if (!r.Local.isEmpty()) resposta += "Location: " + r.Local + "\r\n";
  if (!r.Cookie.isEmpty()) resposta += "Set-Cookie: " + r.Cookie + "\r\n";
  resposta += "\r\n" + r.Corpo;
  for (qsizetype enviado = 0; enviado < resposta.size();) {
    const ssize_t n = ::send(cliente, resposta.constData() + enviado, size_t(resposta.size() - enviado), MSG_NOSIGNAL);
    if (n <= 0) break;
    enviado += n;
  }
  ::close(cliente);
}

TPortalEmulado::TPortalEmulado() : m(std::make_unique<Estado>()) {
  // The image: a noise pattern of its own (no fonts, so the emulator runs
  // without a display); the text it stands for is `Captcha()`.
  QImage figura(120, 40, QImage::Format_RGB32);
  figura.fill(Qt::white);
  for (int x = 0; x < figura.width(); ++x)
    for (int y = 0; y < figura.height(); ++y)
      if ((x * 7 + y * 13 + (x / 24) * 5) % 11 < 4) figura.setPixel(x, y, qRgb(20, 40, 140));
  QBuffer buffer(&m->Imagem);
  buffer.open(QIODevice::WriteOnly);
  figura.save(&buffer, "PNG");

  m->Soquete = ::socket(AF_INET, SOCK_STREAM, 0);
  const int sim = 1;
  ::setsockopt(m->Soquete, SOL_SOCKET, SO_REUSEADDR, &sim, sizeof sim);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = 0;
  ::bind(m->Soquete, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t t = sizeof a;
  ::getsockname(m->Soquete, reinterpret_cast<sockaddr*>(&a), &t);
  m->Porta = ntohs(a.sin_port);
  ::listen(m->Soquete, 16);
  m->Servidor = std::thread([e = m.get()] {
    while (!e->Parar) {
      const int cliente = ::accept(e->Soquete, nullptr, nullptr);
      if (cliente < 0) break;
      if (e->Parar) {
        ::close(cliente);
        break;
      }
      e->atender(cliente);
    }
  });
}

TPortalEmulado::~TPortalEmulado() {
  m->Parar = true;
  ::shutdown(m->Soquete, SHUT_RDWR);
  ::close(m->Soquete);
  if (m->Servidor.joinable()) m->Servidor.join();
}

QString TPortalEmulado::Endereco() const { return m->base(); }
QString TPortalEmulado::Captcha() const { return m->Captcha; }

void TPortalEmulado::DefinirPagina(const QString& chave, const QByteArray& html) {
  std::lock_guard<std::mutex> g(m->Trava);
  m->Paginas[chave] = html;
}

int TPortalEmulado::Postagens() const {
  std::lock_guard<std::mutex> g(m->Trava);
  return m->Postagens;
}

int TPortalEmulado::CarregarPaginas(const QString& pasta) {
  static const QRegularExpression chave(QStringLiteral("Chave de acesso\\s*([0-9 .-]{44,60})"));
  int quantas = 0;
  const QDir dir(pasta);
  for (const QString& nome : dir.entryList({QStringLiteral("*.html")}, QDir::Files)) {
    QFile f(dir.filePath(nome));
    if (!f.open(QIODevice::ReadOnly)) continue;
    const QByteArray html = f.readAll();
    const QRegularExpressionMatch m = chave.match(QString::fromUtf8(html));
    if (!m.hasMatch()) continue;
    QString digitos = m.captured(1);
    digitos.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    DefinirPagina(digitos.left(44), html);
    ++quantas;
  }
  return quantas;
}
