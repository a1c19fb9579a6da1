// varnel-concentrador [PORTS_FOLDER PORT]
// The emulated pump concentrator for runs by hand: prints the device of its
// pseudo-terminal (and, with a folder of port links and a number, makes
// "COM<n>" there point to it: run the program with VARNEL_PORTAS_SERIAIS set
// to that folder and "COM<n>" as the concentrator's port). Then reads
// commands from its standard input, one a line:
//   abastecer CODE LITRES VALUE   a finished fuelling (decimal point)
//   silencio | fala               stop and start answering
//   danificar N                   the next N answers damaged
//   estado                        queue and counters (fuellings given back
//                                 by the program included)
//   sair                          ends (as does the end of the input)
#include <QCoreApplication>
#include <cstdio>
#include <iostream>
#include <string>

#include "platform/concentrador_emulado.h"
#include "platform/fuso_horario.h"

int main(int argc, char** argv) {
  PrepararFusoHorario();
  QCoreApplication app(argc, argv);
  const QStringList a = app.arguments();
  TConcentradorEmulado emulado;
  if (emulado.Dispositivo().isEmpty()) {
    std::fprintf(stderr, "no pseudo-terminal could be made\n");
    return 1;
  }
  std::printf("%s\n", qPrintable(emulado.Dispositivo()));
  if (a.size() >= 3) {
    if (!emulado.LigarPorta(a[1], a[2].toInt())) {
      std::fprintf(stderr, "could not link COM%s in %s\n", qPrintable(a[2]), qPrintable(a[1]));
      return 1;
    }
    std::printf("COM%s -> %s\n", qPrintable(a[2]), qPrintable(emulado.Dispositivo()));
  }
  std::fflush(stdout);
  std::string linha;
  while (std::getline(std::cin, linha)) {
    const QStringList p = QString::fromStdString(linha).simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (p.isEmpty()) continue;
    const QString c = p[0];
    if (c == QLatin1String("abastecer") && p.size() == 4)
      emulado.Abastecer(p[1], p[2].toDouble(), p[3].toDouble());
    else if (c == QLatin1String("silencio"))
      emulado.Silenciar(true);
    else if (c == QLatin1String("fala"))
      emulado.Silenciar(false);
    else if (c == QLatin1String("danificar") && p.size() == 2)
      emulado.Danificar(p[1].toInt());
    else if (c == QLatin1String("sair"))
      break;
    else if (c != QLatin1String("estado")) {
      std::printf("?\n");
      std::fflush(stdout);
      continue;
    }
    std::printf("fila=%d pedidos=%d entregues=%d repeticoes=%d danificadas=%d devolvidos=%d\n", emulado.NaFila(),
                emulado.Pedidos(), emulado.Entregues(), emulado.Repeticoes(), emulado.Danificadas(),
                emulado.Devolvidos());
    std::fflush(stdout);
  }
  return 0;
}
