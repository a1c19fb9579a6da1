#include "paf/regras/leituras_ecf.h"

#include <QStringList>

#include "shared/rotinas_texto.h"

bool ModeloBematechLeituraPaf(const QString& modelo) {
  static const QStringList modelos{QStringLiteral("Yanco 8000"),           QStringLiteral("Bematech - MP2000 TH FI"),
                                   QStringLiteral("Bematech - MP3000 TH FI"), QStringLiteral("Bematech - MP20-FI 2"),
                                   QStringLiteral("Bematech - MP25-FI 2"),   QStringLiteral("Bematech - MP2100 TH FI"),
                                   QStringLiteral("Bematech - MP6000 TH FI")};
  return modelos.contains(modelo);
}

bool ModeloSwedaLeituraPaf(const QString& modelo, bool soSt) {
  const QString lista = soSt ? QStringLiteral("Sweda IF ST200,Sweda IF ST100,Sweda IF ST120,Sweda IF ST1000")
                             : QStringLiteral("Sweda IF ST200,Sweda IF ST100,Sweda IF ST120,Sweda IF ST1000,Sweda IFS-7000 I");
  return !modelo.isEmpty() && lista.contains(modelo);
}

bool ModeloComLeituraMemoriaPaf(const QString& modelo, const QString& marca) {
  static const QStringList modelos{QStringLiteral("Urano 1EFC"),         QStringLiteral("Epson TM-T81FII"),
                                   QStringLiteral("Elgin FIT"),          QStringLiteral("Urano FIT"),
                                   QStringLiteral("Elgin ECF IF 500 1E"), QStringLiteral("Mecaf"),
                                   QStringLiteral("Bematech - MP20-FI"), QStringLiteral("Schalter 5SFI 1E")};
  return marca == QLatin1String("25") || modelos.contains(modelo) || ModeloSwedaLeituraPaf(modelo) ||
         ModeloBematechLeituraPaf(modelo);
}

bool ModeloComEspelhoMfdPaf(const QString& modelo) {
  static const QStringList daruma{QStringLiteral("Daruma FS345"), QStringLiteral("Daruma FS600"),
                                  QStringLiteral("Daruma FS700")};
  return daruma.contains(modelo) || ModeloBematechLeituraPaf(modelo);
}

QString NomeArquivoLeituraPaf(const QString& prefixo, const QString& serial, const QDateTime& momento) {
  return prefixo + serial + QLatin1Char('_') + momento.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('_') +
         momento.toString(QStringLiteral("hhmmss")) + QStringLiteral(".txt");
}

QString DataCurtaLeituraPaf(const QString& data) { return data.mid(0, 2) + data.mid(3, 2) + data.mid(8, 2); }

QString DataLongaLeituraPaf(const QString& data) { return data.mid(0, 2) + data.mid(3, 2) + data.mid(6, 4); }

QString DigitosLeituraPaf(const QString& texto) { return RotinasTexto::SoNumeros(texto, 8).trimmed(); }
