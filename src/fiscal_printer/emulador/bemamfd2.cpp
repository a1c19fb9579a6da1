#include "fiscal_printer/emulador/bemamfd2.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "fiscal_printer/emulador/ato_cotepe_ecf.h"
#include "fiscal_printer/emulador/ecf_emulada.h"

namespace {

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

  // The reductions of the period as the download carries them.
  QList<TReducaoEcf> reducoes;
  for (const QString& l : linhas) {
    const QStringList c = l.split(QLatin1Char('|'));
    if (c.value(0) == QLatin1String("RZ") && c.size() >= 8) {
      TReducaoEcf z;
      z.Crz = c[1].toInt();
      z.DataMovimento = QDate::fromString(c[2], QStringLiteral("yyyyMMdd"));
      z.GrandeTotal = c[3].toLongLong();
      z.Cro = c[4].toInt();
      z.CooInicial = c[5].toInt();
      z.CooFinal = c[6].toInt();
      z.VendaBruta = c[7].toLongLong();
      if (z.DataMovimento >= inicio && z.DataMovimento <= fim) reducoes << z;
    } else if (c.value(0) == QLatin1String("TZ") && c.size() >= 4) {
      for (TReducaoEcf& z : reducoes)
        if (z.Crz == c[1].toInt()) z.Totais[c[2]] = c[3].toLongLong();
    }
  }
  const QStringList saida = FachadaEcf::RegistrosMemoriaCotepe(
      {id[1], id[2], id[3], id[4], id[5], id[6], id[7]}, inicio, fim, QString::fromLatin1(razaoSocial),
      QString::fromLatin1(endereco), reducoes);

  QDir().mkpath(QFileInfo(destinoArq).absolutePath());
  QFile out(destinoArq);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return -3;
  for (const QString& l : saida) out.write(l.toLatin1() + "\r\n");
  return 1;
}
