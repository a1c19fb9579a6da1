// varnel-farmacia [--programa PROGRAM_FOLDER]
// The emulated pharmacy programme web service for runs by hand: HTTPS on
// 127.0.0.1 with a CA of its own, both the production and the homologation
// path. Prints the host, the namespace and the CA to type on the company's
// pharmacy page, then every request taken. With "--programa" the CA is
// also written in that program folder ("farmacia-ca.pem"). Ends with Ctrl+C or
// SIGTERM, removing its temporary folder.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <csignal>
#include <cstdio>

#include "platform/farmacia_emulada.h"
#include "platform/fuso_horario.h"

namespace {

// Set by Ctrl+C or SIGTERM; the event loop's timer sees it and quits, so the
// emulated service's temporary folder (its certificates) goes with it.
volatile std::sig_atomic_t g_parar = 0;

void pedirParada(int) { g_parar = 1; }

}  // namespace

int main(int argc, char** argv) {
  PrepararFusoHorario();
  QCoreApplication app(argc, argv);
  std::signal(SIGINT, pedirParada);
  std::signal(SIGTERM, pedirParada);
  const QStringList a = app.arguments();
  QString programa;
  if (const qsizetype i = a.indexOf(QStringLiteral("--programa")); i >= 0) {
    programa = a.value(i + 1);
    if (programa.isEmpty() || !QDir(programa).exists()) {
      std::fprintf(stderr, "usage: varnel-farmacia [--programa PROGRAM_FOLDER]\n");
      return 2;
    }
  }
  TFarmaciaEmulada farmacia;
  QString ca = farmacia.ArquivoCA();
  if (!programa.isEmpty()) {
    const QString destino = QDir(programa).absoluteFilePath(QStringLiteral("farmacia-ca.pem"));
    QFile::remove(destino);
    if (!QFile::copy(ca, destino)) {
      std::fprintf(stderr, "cannot write into %s\n", qPrintable(programa));
      return 1;
    }
    ca = destino;
  }
  std::printf("host: %s\nnamespace: %s\nca: %s\n", qPrintable(farmacia.Host()), qPrintable(TFarmaciaEmulada::EspacoNomes()),
              qPrintable(ca));
  std::fflush(stdout);
  qsizetype mostradas = 0;
  QTimer relogio;
  QObject::connect(&relogio, &QTimer::timeout, [&] {
    if (g_parar) {
      QCoreApplication::quit();
      return;
    }
    const auto pedidos = farmacia.Requisicoes();
    for (; mostradas < pedidos.size(); ++mostradas)
      std::printf("%s %s\n", qPrintable(pedidos[mostradas].Caminho), qPrintable(pedidos[mostradas].Operacao));
    std::fflush(stdout);
  });
  relogio.start(100);
  return app.exec();
}
