// varnel-tef ROOT [--recusar]
// The scripted TEF client for runs by hand: watches the TEF request folders
// under ROOT (the program folder, or the exchange root set for the terminal)
// and answers every request as the card networks' clients do, approving card
// sales (declining them with --recusar). Each request taken is printed.
// Ends with Ctrl+C.
#include <QCoreApplication>
#include <QTimer>
#include <cstdio>

#include "platform/fuso_horario.h"
#include "platform/tef_cliente_emulado.h"

int main(int argc, char** argv) {
  PrepararFusoHorario();
  QCoreApplication app(argc, argv);
  const QStringList a = app.arguments();
  if (a.size() < 2) {
    std::fprintf(stderr, "usage: varnel-tef ROOT [--recusar]\n");
    return 2;
  }
  TClienteTefEmulado cliente(a[1]);
  const bool recusar = a.contains(QStringLiteral("--recusar"));
  qsizetype vistos = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    if (recusar)
      for (const char* tipo : {"CRT", "CHQ", "SP"}) cliente.Roteirizar(QLatin1String(tipo), TRoteiroTef(TRoteiroTef::Acao::Recusar));
    cliente.Processar();
    const QList<TRequisicaoTef> r = cliente.Recebidas();
    for (; vistos < r.size(); ++vistos) {
      std::printf("%s %s\n", qPrintable(r[vistos].Arquivo), qPrintable(r[vistos].Linhas.join(QStringLiteral(" | "))));
      std::fflush(stdout);
    }
    if (recusar) cliente.LimparRoteiros();
  });
  timer.start(50);
  return app.exec();
}
