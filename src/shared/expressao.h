// The expression edit: an edit box that computes the arithmetic expression
// written in it (numbers, + - * / ^, a postfix factorial, brackets, PI and
// named functions). An evaluation never raises: it reports a numbered error
// and the value 0.
#pragma once

#include <QLineEdit>
#include <QString>

#include "shared/regras/calculo_expressao.h"

class QTableWidget;

class TEditExp : public QLineEdit {
  Q_OBJECT
public:
  explicit TEditExp(QWidget* owner = nullptr);

  // Number format of the result; empty gives the general format.
  QString Mask;
  // Variables: column 1 the names, column 2 the values, row 0 a header.
  QTableWidget* VarGrid = nullptr;
  bool UseVar = false;

  double ValorExpressao = 0;
  int ErroExpressao = 0;
  // The upper-case text last evaluated, after the variables were replaced.
  QString TextoExpressao;

  void Calcular();
  // Replaces each "[NAME]" of the expression text by the grid's value; an
  // inserted value is not searched again.
  void SubstituirVariaveis();
  // Calcular, then the value in the mask.
  void ValorFormatado(QString& saida);
  QString ValorFormatado();
};
