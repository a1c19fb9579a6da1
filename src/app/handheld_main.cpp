// varnel-handheld PROGRAM_FOLDER tablet|pocket DEVICE CODE [LINE...]
// A waiter's handheld for runs by hand: writes the request of CODE ("ii",
// "tm", "ti", "ei"...) with its lines into the exchange folder of the
// program folder, then waits up to 30 seconds for the workstation's answer
// and prints it, line by line. Exit code 0 with an answer, 1 without.
#include <QCoreApplication>
#include <QThread>
#include <cstdio>

#include "platform/fuso_horario.h"
#include "platform/handheld_emulado.h"

int main(int argc, char** argv) {
  PrepararFusoHorario();
  QCoreApplication app(argc, argv);
  const QStringList a = app.arguments();
  if (a.size() < 5) {
    std::fprintf(stderr, "usage: varnel-handheld PROGRAM_FOLDER tablet|pocket DEVICE CODE [LINE...]\n");
    return 2;
  }
  THandheldEmulado aparelho(a[1],
                            a[2] == QLatin1String("pocket") ? THandheldEmulado::TVariante::Pocket
                                                           : THandheldEmulado::TVariante::Tablet,
                            a[3]);
  aparelho.ApagarResposta(a[4]);
  if (!aparelho.Pedir(a[4], a.mid(5))) {
    std::fprintf(stderr, "the request could not be written in %s\n", qPrintable(aparelho.Pasta()));
    return 1;
  }
  for (int i = 0; i < 300; ++i) {
    if (const auto r = aparelho.Resposta(a[4])) {
      for (const QString& l : *r) std::printf("%s\n", l.toLocal8Bit().constData());
      return 0;
    }
    QThread::msleep(100);
  }
  std::fprintf(stderr, "no answer\n");
  return 1;
}
