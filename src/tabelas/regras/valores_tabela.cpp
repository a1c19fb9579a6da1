#include "tabelas/regras/valores_tabela.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>

TipoColuna TipoDaColuna(int tipoServidor) {
  switch (tipoServidor) {
    case 1: case 2: case 3: case 8: case 9: case 13: case 16: return TipoColuna::Inteiro;
    case 0: case 4: case 5: case 246: return TipoColuna::Decimal;
    case 10: case 14: return TipoColuna::Data;
    case 7: case 12: return TipoColuna::DataHora;
    default: return TipoColuna::Texto;
  }
}

QString TextoDaGrade(TipoColuna tipo, const QString& valor) {
  if (valor.isEmpty()) return valor;
  switch (tipo) {
    case TipoColuna::Decimal: {
      bool ok = false;
      const double v = valor.toDouble(&ok);
      if (!ok) return valor;
      QString t = QString::number(v, 'f', 4);
      while (t.endsWith(QLatin1Char('0'))) t.chop(1);
      if (t.endsWith(QLatin1Char('.'))) t.chop(1);
      return t.replace(QLatin1Char('.'), QLatin1Char(','));
    }
    case TipoColuna::Data: {
      const QDate d = QDate::fromString(valor.left(10), Qt::ISODate);
      return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    }
    case TipoColuna::DataHora: {
      const QDateTime d = QDateTime::fromString(valor.left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
      return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) : QString();
    }
    default: return valor;
  }
}

QVariant ValorDigitado(TipoColuna tipo, const QString& texto, bool* ok) {
  const QString t = texto.trimmed();
  if (ok) *ok = true;
  if (tipo == TipoColuna::Texto) return texto;
  if (t.isEmpty()) return QVariant();
  bool lido = false;
  QVariant r;
  switch (tipo) {
    case TipoColuna::Inteiro: {
      const qint64 v = t.toLongLong(&lido);
      if (lido) r = v;
      break;
    }
    case TipoColuna::Decimal: {
      // Thousands dots dropped, the comma is the decimal mark.
      static const QRegularExpression numero(QStringLiteral("^-?[0-9.]*(,[0-9]*)?$"));
      if (!numero.match(t).hasMatch()) break;
      QString n = t;
      n.remove(QLatin1Char('.'));
      n.replace(QLatin1Char(','), QLatin1Char('.'));
      const double v = n.toDouble(&lido);
      if (lido) r = v;
      break;
    }
    case TipoColuna::Data: {
      const QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
      lido = d.isValid();
      if (lido) r = d.toString(Qt::ISODate);
      break;
    }
    case TipoColuna::DataHora: {
      QDateTime d = QDateTime::fromString(t, QStringLiteral("dd/MM/yyyy HH:mm:ss"));
      if (!d.isValid()) d = QDateTime(QDate::fromString(t, QStringLiteral("dd/MM/yyyy")), QTime(0, 0));
      lido = d.isValid();
      if (lido) r = d.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
      break;
    }
    case TipoColuna::Texto: break;
  }
  if (ok) *ok = lido;
  return r;
}
