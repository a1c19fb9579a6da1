// The checks of a register payment that are rules over values: the sums of
// the payment lines against the sale, the credit ceiling of a customer, the
// code of a payment form on the fiscal printer and the texts of the refused
// payment forms. Amounts are compared at centavos; the register reads the
// panel and the tables and shows the messages.
#pragma once

#include <QString>
#include <optional>

// Step "sums": the text of the refusal (after the user's nickname), or
// nullopt when the payment passes. Change is given in cash only, so the
// payments other than cash together never pass what is due (the total
// shown less the discount). With a fiscal printer, moreover, cash alone may
// exceed the total (the excess is change) but a mixed or non-cash payment
// may not.
std::optional<QString> RecusaSomaPagamentos(bool impressoraFiscal, double totalMostrado, double desconto,
                                            const double (&valores)[4]);

// The payments (plus the discount) do not reach the items' total.
bool PagamentoNaoCobre(double totalItens, const double (&valores)[4], double desconto);

// A customer's credit against one payment.
enum class CreditoPagamento {
  Livre,       // fits the available credit, or no limit
  Teto,        // above the available credit plus the allowed percentage of the limit: never released here
  Liberacao,   // above the available credit: a supervisor may release it
};
CreditoPagamento AvaliarCreditoPagamento(double limite, double disponivel, double percentualTeto, double valor);

// The models whose payment forms must carry their own code on the printer.
bool ModeloExigeCodigoForma(const QString& modelo);

// The code sent to the fiscal printer for a payment form: the code of the
// form, or the form's name when it has none (cash: "DINHEIRO", always so
// on a Sweda). `Recusado` when the model requires a code and there is none.
struct CodigoFormaCupom {
  QString Codigo;
  bool Recusado = false;
};
CodigoFormaCupom CodigoDaFormaNoCupom(const QString& modelo, bool sweda, bool dinheiro, const QString& forma,
                                      const QString& codigo);

// The text of a form missing its printer code, for payment 1 to 4.
QString TextoFormaSemCodigo(int pagamento);

// A form name listed in a setting list (substring test); empty never is.
bool FormaListada(const QString& lista, const QString& forma);

// The exchange voucher: the goods taken back exceed the purchase by the
// total shown below zero.
double ValeTrocaDoTotal(double totalMostrado);
