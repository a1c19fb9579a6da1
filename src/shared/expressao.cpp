/*
 * Evaluates the box's text on demand: upper-cases it, substitutes grid variables, and keeps value
 * and error number in the object for formatting.
 */
#include "shared/expressao.h"

#include <QTableWidget>

TEditExp::TEditExp(QWidget* owner) : QLineEdit(owner) {}

void TEditExp::SubstituirVariaveis() {
  if (!VarGrid || VarGrid->columnCount() <= 2 || VarGrid->rowCount() <= 1) return;
  for (int linha = 1; linha < VarGrid->rowCount(); ++linha) {
    const QTableWidgetItem* nome = VarGrid->item(linha, 1);
    // The first blank name ends the list; rows below are ignored.
    if (!nome || nome->text().isEmpty()) break;
    const QTableWidgetItem* celula = VarGrid->item(linha, 2);
    const QString valor = celula ? celula->text() : QString();
    // Upper case matches the text Calcular prepared, as the search is case-sensitive.
    const QString padrao = QLatin1Char('[') + nome->text().toUpper() + QLatin1Char(']');
    // Resuming past the inserted value stops A = "[A]+1" from looping forever.
    for (int i = TextoExpressao.indexOf(padrao); i >= 0; i = TextoExpressao.indexOf(padrao, i + valor.size()))
      TextoExpressao.replace(i, padrao.size(), valor);
  }
}

void TEditExp::Calcular() {
  TextoExpressao = text().toUpper();
  if (UseVar && VarGrid) SubstituirVariaveis();
  int erro = 0;
  ValorExpressao = AvaliarExpressao(TextoExpressao, erro);
  if (erro != 0) ValorExpressao = 0;
  ErroExpressao = erro;
}

// Recalculates at each call, overwriting the stored result and error.
void TEditExp::ValorFormatado(QString& saida) {
  Calcular();
  saida = FormatarComMascara(ValorExpressao, Mask);
}

QString TEditExp::ValorFormatado() {
  QString s;
  ValorFormatado(s);
  return s;
}
