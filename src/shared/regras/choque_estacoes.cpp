/*
 * Compares the texts of a row as read, as stored now and as about to be saved, and words the
 * refusal.
 */
#include "shared/regras/choque_estacoes.h"

QStringList ColunasEmChoque(const QStringList& mudadas, const QMap<QString, QString>& antes,
                            const QMap<QString, QString>& gravado, const QMap<QString, QString>& depois) {
  QStringList choques;
  for (const QString& c : mudadas) {
    // A column absent from a map reads as empty text.
    const QString coluna = c.toLower(), agora = gravado.value(coluna);
    // Read "A", stored "B": writing "C" clashes, writing "B" does not, since both stations agree.
    if (agora != antes.value(coluna) && agora != depois.value(coluna)) choques << coluna;
  }
  return choques;
}

QString TextoChoque(const QStringList& choques, const QMap<QString, QString>& gravado) {
  QStringList partes;
  for (const QString& c : choques) partes << c + QStringLiteral(" [") + gravado.value(c.toLower()) + QLatin1Char(']');
  return QStringLiteral("o registro foi alterado em outra estação enquanto você o editava: ") +
         partes.join(QStringLiteral(", "));
}

QString TextoExcluidoEmOutraEstacao() {
  return QStringLiteral("o registro foi excluído em outra estação enquanto você o editava");
}
