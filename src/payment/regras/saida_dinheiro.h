// Rules of the withdrawal ("Retirada de dinheiro do Caixa"): what the
// operator's drawer holds in one payment form, the row's code, when a
// withdrawal is a bleed to the safe ("SANGRIA") with its two ledger titles,
// and the 52-column receipt "Comprovante de Retirada".
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace RegrasSaidaDinheiro {

// One cash row of the drawer as the balance reads it.
struct TLinhaGaveta {
  QString FormaPagamento, Vendedor;
  double Valor = 0;
};

// The payment form a row's money counts under for a withdrawal: the
// `Vendedor` of a cash in or withdrawal ("( +", "( -"), "$TROCA$" for an
// exchange credit ("( #", never a form), "DINHEIRO" for the opening balance,
// else the row's own form.
QString ChaveDaLinha(const QString& formaPagamento, const QString& vendedor);
// The sum of the rows whose key equals the form exactly (no case folding).
double SaldoDaForma(const std::vector<TLinhaGaveta>& linhas, const QString& forma);
// True when the amount is above the balance, both taken to the centavo.
bool AcimaDoSaldo(double valor, double saldo);

// "( - ) " and the first 34 characters of the purpose.
QString CodigoRetirada(const QString& finalidade);
// A purpose holding "SANGRIA" anywhere moves the money in the ledger too.
bool EhSangria(const QString& finalidade);
// The ledger titles' history and operator.
QString HistoricoSangria(const QString& numeroCaixa, const QString& operador, const QString& dataHora);
QString OperadorTitulo(const QString& operador, const QString& numeroCaixa);

struct TComprovante {
  QString NomeEmpresa, Data, DataHora, Valor, Caixa, Forma, Operador, Motivo;
};
// The receipt's lines (52 columns; the company line starts with the
// condensed-print byte 15).
QStringList LinhasComprovante(const TComprovante& c);

}  // namespace RegrasSaidaDinheiro
