#include "parties/regras/linha_cadastro.h"

QStringList LinhasAlteracao(const QStringList& colunas, const QMap<QString, QString>& antes,
                            const QMap<QString, QString>& depois, const QString& tabela, qint64 recno) {
  QStringList linhas;
  for (const QString& c : colunas) {
    const QString coluna = c.toLower();
    const QString de = antes.value(coluna), para = depois.value(coluna);
    if (de != para)
      linhas << QStringLiteral("Campo [") + coluna + QStringLiteral("] (") + de + QStringLiteral(") ==>  (") + para +
                    QLatin1Char(')');
  }
  if (linhas.isEmpty()) return linhas;
  const QString nome = tabela.toLower();
  linhas << QStringLiteral("Alteração ") + nome.left(1).toUpper() + nome.mid(1) + QStringLiteral(" (Registro=") +
                QString::number(recno) + QLatin1Char(')');
  return linhas;
}

QStringList ColunasMudadas(const QStringList& colunas, const QMap<QString, QString>& antes,
                           const QMap<QString, QString>& depois) {
  QStringList mudadas;
  for (const QString& c : colunas) {
    const QString coluna = c.toLower();
    if (depois.contains(coluna) && depois.value(coluna) != antes.value(coluna)) mudadas << coluna;
  }
  return mudadas;
}

QStringList ColunasEmChoque(const QStringList& mudadas, const QMap<QString, QString>& antes,
                            const QMap<QString, QString>& gravado, const QMap<QString, QString>& depois) {
  QStringList choques;
  for (const QString& c : mudadas) {
    const QString coluna = c.toLower(), agora = gravado.value(coluna);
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
