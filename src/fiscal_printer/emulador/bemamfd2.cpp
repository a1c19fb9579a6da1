#include "fiscal_printer/emulador/bemamfd2.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringList>

namespace {

QString texto(const QString& t, int largura) { return t.left(largura).leftJustified(largura, QLatin1Char(' ')); }
QString numero(qint64 n, int largura) {
  return QStringLiteral("%1").arg(n, largura, 10, QLatin1Char('0')).right(largura);
}

QDate dataDe(const char* t) {
  const QString s = QString::fromLatin1(t).trimmed();
  const QDate d = QDate::fromString(s, QStringLiteral("dd/MM/yyyy"));
  return d.isValid() ? d : QDate::fromString(s, QStringLiteral("ddMMyyyy"));
}

}  // namespace

int BemaGeraRegistrosTipoE(const char* origem, const char* destino, const char* dataInicial, const char* dataFinal,
                           const char* razaoSocial, const char* endereco, int, const char* comando, int, int, int,
                           int, int, int, int, int, int, int, int, int, int) {
  const QDate inicio = dataDe(dataInicial), fim = dataDe(dataFinal);
  const QString destinoArq = QString::fromLocal8Bit(destino).trimmed();
  if (!inicio.isValid() || !fim.isValid() || fim < inicio || QByteArray(comando) != "2" || destinoArq.isEmpty())
    return -2;

  QFile f(QString::fromLocal8Bit(origem));
  if (!f.open(QIODevice::ReadOnly)) return -1;
  const QStringList linhas = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  QStringList id;
  for (const QString& l : linhas)
    if (l.startsWith(QLatin1String("ID|"))) id = l.split(QLatin1Char('|'));
  if (id.size() < 8) return -1;
  const QString fab = texto(id[1], 20);

  QStringList saida{QStringLiteral("E01") + fab + texto(id[2], 1) + texto(id[3], 7) + texto(id[4], 20) +
                        texto(id[5], 20) + inicio.toString(QStringLiteral("yyyyMMdd")) +
                        fim.toString(QStringLiteral("yyyyMMdd")),
                    QStringLiteral("E02") + fab + numero(id[6].toLongLong(), 14) + texto(id[7], 14) +
                        texto(QString::fromLatin1(razaoSocial), 40) + texto(QString::fromLatin1(endereco), 120)};
  QStringList totais;
  QSet<QString> reducoes;
  for (const QString& l : linhas) {
    const QStringList c = l.split(QLatin1Char('|'));
    if (c.value(0) != QLatin1String("RZ") || c.size() < 8) continue;
    const QDate dia = QDate::fromString(c[2], QStringLiteral("yyyyMMdd"));
    if (dia < inicio || dia > fim) continue;
    reducoes.insert(c[1]);
    saida << QStringLiteral("E12") + fab + numero(c[1].toLongLong(), 6) + numero(c[4].toLongLong(), 6) +
                 numero(c[5].toLongLong(), 6) + numero(c[6].toLongLong(), 6) + c[2] + numero(c[7].toLongLong(), 14) +
                 numero(c[3].toLongLong(), 18);
  }
  for (const QString& l : linhas) {
    const QStringList c = l.split(QLatin1Char('|'));
    if (c.value(0) == QLatin1String("TZ") && c.size() >= 4 && reducoes.contains(c[1]))
      saida << QStringLiteral("E13") + fab + numero(c[1].toLongLong(), 6) + texto(c[2], 7) +
                   numero(c[3].toLongLong(), 13);
  }

  QDir().mkpath(QFileInfo(destinoArq).absolutePath());
  QFile out(destinoArq);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return -3;
  for (const QString& l : saida) out.write(l.toLatin1() + "\r\n");
  return 1;
}
