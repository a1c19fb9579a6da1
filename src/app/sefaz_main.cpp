// varnel-sefaz CLIENT_CA SCHEMAS HOST...
// The emulated tax authority for runs by hand: listens on 127.0.0.1, one
// port per host key ("SP.homologacao", "SCAN.homologacao", ...), accepting
// clients with a certificate of CLIENT_CA and checking bodies against the
// schemas of SCHEMAS (and the municipal NFS-e batches against the ABRASF
// package beside it). Prints the hosts file to use and the CA of its server
// certificate, then every request taken. The national portal's full
// consultation is emulated beside it (plain HTTP on 127.0.0.1) with the
// printable pages of the folder "portal_nfe" beside the schemas' folder;
// its addresses join the hosts file. Ends with Ctrl+C.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <cstdio>

#include "platform/portal_emulado.h"
#include "platform/sefaz_emulada.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList a = app.arguments();
  if (a.size() < 4) {
    std::fprintf(stderr, "usage: varnel-sefaz CLIENT_CA SCHEMAS HOST...\n");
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
  std::fflush(stdout);
  qsizetype vistos = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    const QList<TSefazEmulada::Requisicao> r = sefaz.Requisicoes();
    for (; vistos < r.size(); ++vistos) {
      std::printf("%s %s %s\n", qPrintable(r[vistos].Host), qPrintable(r[vistos].Caminho), qPrintable(r[vistos].SoapAction));
      std::fflush(stdout);
    }
  });
  timer.start(100);
  return app.exec();
}
