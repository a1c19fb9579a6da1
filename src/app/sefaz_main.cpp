// varnel-sefaz CLIENT_CA SCHEMAS HOST... [--programa PROGRAM_FOLDER]
// The emulated tax authority for runs by hand: listens on 127.0.0.1, one
// port per host key ("SP.homologacao", "SCAN.homologacao", ...), accepting
// clients with a certificate of CLIENT_CA and checking bodies against the
// schemas of SCHEMAS (and the municipal NFS-e batches against the ABRASF
// package beside it). Prints the hosts file to use and the CA of its server
// certificate, then every request taken. The national portal's full
// consultation is emulated beside it (plain HTTP on 127.0.0.1) with the
// printable pages of the folder "portal_nfe" beside the schemas' folder;
// its addresses join the hosts file. With "--programa", the hosts file and
// the server's CA are also written in that program folder
// ("nfe_servidores.ini", which the program reads, and "sefaz-ca.pem", to be
// named on the NF-e settings page). Ends with Ctrl+C or SIGTERM, removing
// its folder of certificates and hosts.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <algorithm>
#include <csignal>
#include <cstdio>

#include "platform/fuso_horario.h"
#include "platform/portal_emulado.h"
#include "platform/sefaz_emulada.h"

namespace {

// Set by Ctrl+C or SIGTERM; the event loop's timer sees it and quits, so the
// emulator's temporary folder goes with it.
volatile std::sig_atomic_t g_parar = 0;

void pedirParada(int) { g_parar = 1; }

}  // namespace

int main(int argc, char** argv) {
  PrepararFusoHorario();
  QCoreApplication app(argc, argv);
  std::signal(SIGINT, pedirParada);
  std::signal(SIGTERM, pedirParada);
  QStringList a = app.arguments();
  QString programa;
  bool pastaValida = true;
  if (const qsizetype i = a.indexOf(QStringLiteral("--programa")); i >= 0) {
    programa = a.value(i + 1);
    pastaValida = !programa.isEmpty() && QDir(programa).exists();
    a.remove(i, std::min<qsizetype>(2, a.size() - i));
  }
  if (a.size() < 4 || !pastaValida) {
    std::fprintf(stderr, "usage: varnel-sefaz CLIENT_CA SCHEMAS HOST... [--programa PROGRAM_FOLDER]\n");
    return 2;
  }
  TSefazEmulada sefaz(a[1], a[2]);
  // The municipal NFS-e service checks its batches with the ABRASF schema
  // when its package sits beside the NF-e one.
  const QString nfse = QDir(a[2]).absoluteFilePath(QStringLiteral("../nfse-abrasf-1.00"));
  if (QFile::exists(nfse + QStringLiteral("/nfse.xsd"))) sefaz.DefinirEsquemasNfse(nfse);
  for (qsizetype i = 3; i < a.size(); ++i) sefaz.AdicionarHost(a[i]);
  const QString hosts = sefaz.GravarArquivoServidores();
  TPortalEmulado portal;
  const int paginas = portal.CarregarPaginas(QDir(a[2]).absoluteFilePath(QStringLiteral("../../portal_nfe")));
  QFile arquivoHosts(hosts);
  if (arquivoHosts.open(QIODevice::Append))
    arquivoHosts.write(("PORTAL.http=" + portal.Endereco() + "\nPORTAL.https=" + portal.Endereco() + "\n").toUtf8());
  arquivoHosts.close();
  std::printf("hosts: %s\nca: %s\nportal: %s (%d pages, captcha %s)\n", qPrintable(hosts), qPrintable(sefaz.ArquivoCA()),
              qPrintable(portal.Endereco()), paginas, qPrintable(portal.Captcha()));
  if (!programa.isEmpty()) {
    const QDir pasta(programa);
    const QString destinoHosts = pasta.absoluteFilePath(QStringLiteral("nfe_servidores.ini"));
    const QString destinoCa = pasta.absoluteFilePath(QStringLiteral("sefaz-ca.pem"));
    QFile::remove(destinoHosts);
    QFile::remove(destinoCa);
    if (!QFile::copy(hosts, destinoHosts) || !QFile::copy(sefaz.ArquivoCA(), destinoCa)) {
      std::fprintf(stderr, "cannot write into %s\n", qPrintable(pasta.absolutePath()));
      return 1;
    }
    std::printf("program hosts: %s\nprogram ca (NF-e settings, WebService, \"CA dos servidores\"): %s\n",
                qPrintable(destinoHosts), qPrintable(destinoCa));
  }
  std::fflush(stdout);
  qsizetype vistos = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    if (g_parar) {
      QCoreApplication::quit();
      return;
    }
    const QList<TSefazEmulada::Requisicao> r = sefaz.Requisicoes();
    for (; vistos < r.size(); ++vistos) {
      std::printf("%s %s %s\n", qPrintable(r[vistos].Host), qPrintable(r[vistos].Caminho), qPrintable(r[vistos].SoapAction));
      std::fflush(stdout);
    }
  });
  timer.start(100);
  return app.exec();
}
