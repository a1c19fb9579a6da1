// varnel-microterminal <gertec|rodiri|rodiri485|tr100> PROGRAM_FOLDER [PORT]
// Emulated waiters' micro-terminals for runs by hand. Writes the family's
// configuration in the program folder (Cf100.ini, WTechLpt.ini; for Gertec
// it reads the port of PMTG.ini, writing 127.0.0.1:5800 when there is none,
// or 127.0.0.1:PORT when a port is given),
// then reads lines from its standard input:
//   N KEYS      keys typed on terminal N ("\r" Enter, "\e" Esc, "\b" Backspace)
//   conectar N  (Gertec) terminal N connects to the program
//   quebrar     (TR100) the line is cut and laid again
//   sair        ends (as does the end of the input)
// and prints a terminal's display whenever it changes.
#include <QCoreApplication>
#include <QSettings>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdio>
#include <iostream>
#include <map>
#include <memory>
#include <string>

#include "platform/fuso_horario.h"
#include "platform/microterminal_emulado.h"

namespace {

QByteArray teclas(QString texto) {
  texto.replace(QLatin1String("\\r"), QLatin1String("\r"));
  texto.replace(QLatin1String("\\e"), QString(QChar(27)));
  texto.replace(QLatin1String("\\b"), QString(QChar(8)));
  return texto.toLatin1();
}

}  // namespace

int main(int argc, char** argv) {
  PrepararFusoHorario();
  QCoreApplication app(argc, argv);
  const QStringList a = app.arguments();
  if (a.size() < 3) {
    std::fprintf(stderr, "usage: varnel-microterminal <gertec|rodiri|rodiri485|tr100> PROGRAM_FOLDER [PORT]\n");
    return 2;
  }
  const QString familia = a[1], pasta = a[2];
  std::unique_ptr<IMicroTerminalEmulado> emulado;
  TTr100Emulado* tr100 = nullptr;
  TGertecEmulado* gertec = nullptr;
  quint16 portaGertec = 0;
  if (familia == QLatin1String("tr100")) {
    auto e = std::make_unique<TTr100Emulado>(4);
    if (!e->GravarCf100(pasta)) return 1;
    std::printf("Cf100.ini -> %s\n", qPrintable(e->Linha().Porta()));
    tr100 = e.get();
    emulado = std::move(e);
  } else if (familia == QLatin1String("rodiri") || familia == QLatin1String("rodiri485")) {
    auto e = familia == QLatin1String("rodiri") ? std::make_unique<TRodiriEmulado>()
                                                : std::make_unique<TRodiriEmulado>(true);
    if (!e->GravarWTechLpt(pasta)) return 1;
    std::printf("WTechLpt.ini written\n");
    emulado = std::move(e);
  } else if (familia == QLatin1String("gertec")) {
    QSettings cfg(pasta + QStringLiteral("/PMTG.ini"), QSettings::IniFormat);
    if (a.size() > 3)
      cfg.setValue(QStringLiteral("Servidor/Endereco"), QStringLiteral("127.0.0.1:") + a[3]);
    else if (!cfg.contains(QStringLiteral("Servidor/Endereco")))
      cfg.setValue(QStringLiteral("Servidor/Endereco"), QStringLiteral("127.0.0.1:5800"));
    cfg.sync();
    portaGertec = quint16(cfg.value(QStringLiteral("Servidor/Endereco")).toString().section(':', -1).toUInt());
    auto e = std::make_unique<TGertecEmulado>();
    gertec = e.get();
    emulado = std::move(e);
  } else {
    std::fprintf(stderr, "unknown family %s\n", qPrintable(familia));
    return 2;
  }
  std::fflush(stdout);

  std::map<int, QString> vistos;
  QTimer passo;
  QObject::connect(&passo, &QTimer::timeout, [&] {
    emulado->Processar();
    for (int t = 0; t < 32; ++t) {
      const QString v = emulado->Visor(t);
      if (v.trimmed().isEmpty() || vistos[t] == v) continue;
      vistos[t] = v;
      std::printf("[%d] %s\n", t, qPrintable(QString(v).replace(QLatin1Char('\n'), QLatin1String(" | "))));
      std::fflush(stdout);
    }
  });
  passo.start(50);

  QSocketNotifier entrada(0, QSocketNotifier::Read);
  QObject::connect(&entrada, &QSocketNotifier::activated, [&] {
    std::string linha;
    if (!std::getline(std::cin, linha)) {
      app.quit();
      return;
    }
    const QString l = QString::fromStdString(linha).trimmed();
    const QString c = l.section(' ', 0, 0);
    if (c == QLatin1String("sair")) {
      app.quit();
    } else if (c == QLatin1String("conectar") && gertec) {
      const int n = l.section(' ', 1, 1).toInt();
      std::printf("%s\n", gertec->Conectar(n, portaGertec) ? "connected" : "could not connect");
    } else if (c == QLatin1String("quebrar") && tr100) {
      tr100->Linha().Quebrar();
    } else if (!c.isEmpty()) {
      emulado->Teclar(c.toInt(), teclas(l.section(' ', 1)));
    }
    std::fflush(stdout);
  });
  return app.exec();
}
