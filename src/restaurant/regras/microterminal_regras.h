// Rules of the waiters' micro-terminals that need no database: the TR100's
// order record read into its parts, the table number as the terminals write
// it (a typed product code is tried by `CodigosComZeros` of pos/regras).
#pragma once

#include <QString>
#include <QStringList>

// A TR100 order line "table;product:quantity" (the record's 250 characters).
struct TPedidoTr100 {
  QString Mesa;        // three digits ("000" when no number)
  QString Produto;     // as typed, trimmed
  QString Quantidade;  // trimmed, its first "." made the decimal comma
};
TPedidoTr100 LerPedidoTr100(const QString& registro);

// The table as the terminals write it: the text as an integer (0 when it is
// no number) with three digits.
QString MesaDoTerminal(const QString& texto);

// The answers a TR100 terminal receives (16 characters but "OK").
namespace RespostaTr100 {
inline const QString Ok = QStringLiteral("OK");
inline const QString EmPreConta = QStringLiteral("Em Pre-Conta    ");
inline const QString MesaNaoExiste = QStringLiteral("Mesa nao Existe ");
inline const QString ProdutoInexiste = QStringLiteral("Produto inexiste");
// The line was checked but the sale could not be written.
inline const QString NaoLancado = QStringLiteral("Nao Lancado     ");
}  // namespace RespostaTr100
