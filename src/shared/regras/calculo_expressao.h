// The arithmetic expression evaluator (numbers, + - * / ^, a postfix
// factorial, brackets, PI and named functions) and the number masks. An
// evaluation never raises: it reports a numbered error and the value 0.
#pragma once

#include <QString>

// Error codes of the evaluator.
namespace ErroExpressao {
constexpr int Nenhum = 0;
constexpr int CaractereInvalido = 1;
constexpr int CaractereInesperado = 2;
constexpr int Parenteses = 3;
constexpr int NumeroMalFormado = 4;
constexpr int NomeDesconhecido = 5;
constexpr int Fatorial = 6;
constexpr int Estouro = 7;
constexpr int ForaDoDominio = 8;
constexpr int DivisaoPorZero = 9;
}  // namespace ErroExpressao

// Evaluates `texto` (case ignored); 0 with the error code when it fails.
double AvaliarExpressao(const QString& texto, int& erro);

// A value in a number mask ("#,##0.00" style) with the program's separators;
// an empty mask gives the general format.
QString FormatarComMascara(double valor, const QString& mascara);
