/*
 * Compares a row before and after editing, once to word the change log and once to choose the
 * columns to write.
 */
#include "parties/regras/linha_cadastro.h"

QStringList LinhasAlteracao(const QStringList& colunas, const QMap<QString, QString>& antes,
                            const QMap<QString, QString>& depois, const QString& tabela, qint64 recno) {
  QStringList linhas;
  for (const QString& c : colunas) {
    const QString coluna = c.toLower();
    // A missing column reads as empty text, so missing and blank count as equal.
    const QString de = antes.value(coluna), para = depois.value(coluna);
    if (de != para)
      linhas << QStringLiteral("Campo [") + coluna + QStringLiteral("] (") + de + QStringLiteral(") ==>  (") + para +
                    QLatin1Char(')');
  }
  if (linhas.isEmpty()) return linhas;
  // "FORNECEDOR" is written as "Fornecedor".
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
    // A column missing from `depois` is skipped, whereas LinhasAlteracao would log it as emptied.
    if (depois.contains(coluna) && depois.value(coluna) != antes.value(coluna)) mudadas << coluna;
  }
  return mudadas;
}
