// The rules of the column lists that need no page: how a text column turns
// its field into the text it prints (by the column's format keyword and the
// format the list's query gives the field), and the value of a formula over
// one row ("PrecoVenda*saldo", "if(precovenda=0,0,(PrecoVenda-precocusto)/precovenda*100)").
#pragma once

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

namespace RegrasColunasLista {

// The two flat lists: portrait (`TGenerico01`) and landscape (`TGenerico05`).
enum class Modelo { Retrato, Paisagem };

enum class Regra {
  Dinheiro,    // "#,##0.00": a number with thousands points and the decimals
  Quantidade,  // "#,##0.000": the same with 3 decimals (portrait only)
  Hora,        // "hh:mm" (a field's format only): the first 5 characters
  Data,        // "DD/MM/AA": dd/mm/yy
  DataHora,    // "dd/mm/yy hh:mm" (keyword of the portrait list's column 01)
  DataAno4,    // "DD/MM/AA" in column 12: dd/mm/yyyy
  Texto        // the field's text as it is
};

struct RegraColuna {
  Regra Qual = Regra::Texto;
  // The column is centred from then on (else it keeps the caller's alignment).
  bool Centraliza = false;
};

// The first rule of column `coluna` (from 1) that the keyword `chave` or
// the field's format `origem` call for. Columns that print their field
// without a format chain give the text rule.
RegraColuna RegraDaColuna(Modelo modelo, int coluna, const QString& chave, const QString& origem);

// Whether a column is filled by the list itself, row by row (a text column);
// the others print their field or formula as the report engine does.
bool ColunaDeTexto(Modelo modelo, int coluna);

// The text printed by a rule, from the field's text as the program shows it
// and, for the date rules, the field's value as a date; `decimais` are the
// money rule's decimals.
QString AplicarRegra(Regra regra, const QString& texto, const QDate& data, int decimais = 2);

// The value of a formula over a row: numbers (decimal point), names read
// through `campo` (a name that is not a field reads 0), + - * /, brackets,
// comparisons = <> < > <= >= (1 or 0) and if(condition, then, else), case
// ignored. A division by zero or a formula that cannot be read gives 0.
double AvaliarFormula(const QString& formula, const std::function<std::optional<double>(const QString&)>& campo);

}  // namespace RegrasColunasLista
