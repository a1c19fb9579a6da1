// The rules of paying a fuel sale, over values: the instalment plan of the
// payment panel (cash and forms 2 to 4 with their fees, due dates and
// deposit accounts, the change), the coupon's closing message lines, the
// texts of the payment vouchers and the checks the panel runs before the
// coupon. No database, no widgets: the screen reads the panel, the forms and
// the settings into these values, shows the refusals and writes the rows.
//
// Amounts are rounded with the hub's two-decimal rounding and compared at
// centavos.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

#include "pos/regras/plano_caixa.h"

// --- the plan (`PagarAVistaClick`) ---------------------------------------------
// The rows of `pagartmp` for a fuel sale: "-F01".. numbered across the whole
// payment (a cash row above what is due is "-F0" and carries the amount due);
// form 2 counts its start date against the computer's date, forms 3 and 4
// against the working date; a form's fee (`ADMINISTRACAO`) lowers its
// instalments (form 2 and 4 also take a negative rate: form 2 then raises
// its amount, `Pagamento2`); each row carries fee / count in `taxacartao`
// and amount / count in `valororiginal`. Without a fee the last instalment
// takes what the rounded instalments leave, short or over, so the rows add
// up to the amount typed: 100 in 3 is 33,33 33,33 33,34; 2505,55 in 12 is
// 11 x 208,80 and 208,75.
TResultadoPlanoCaixa PlanoPagamentoLume(const TEntradaPlano& e, const BuscaFormaPlano& forma);

// --- the checks of the panel (`ExecutarPagamentoClick`) --------------------------
// An instalment count typed in a slot (tolerant reading; "" is 0): below 1
// is refused, used or not.
bool ParcelasRecusadas(const QString& texto);
// The start date of a used form lies before the working date.
bool ContagemNoPassado(const QDate& contagem, const QDate& hoje);
// The four form names as the releases name them: "DINHEIRO VISA  " (blank-joined).
QString NomesDasFormas(const QString (&formas)[4]);
// A form listed in a setting among the used ones (`FormaPagamentoSenha`):
// form 1 counts when its amount is above 0, forms 2 to 4 with an amount and
// a name.
bool FormaUsadaListada(const QString& lista, const QString (&formas)[4], const double (&valores)[4]);
// Any named form listed (`FormaPagamentoPessoaFisica`), whatever its amount.
bool FormaNomeadaListada(const QString& lista, const QString (&formas)[4]);
// The customer's usual form (`FormaPagamentoObrigatorio`): a used form
// other than it needs a release (cash differs unless it is "DINHEIRO").
bool FormaDiferenteDaUsual(const QString& usual, const QString (&formas)[4], const double (&valores)[4]);
// A form paid at once is free of the credit check: no days, the start date
// today and one instalment.
bool FormaPagaNaHora(int dias, const QDate& contagem, const QDate& hoje, int parcelas);

// --- the coupon's closing lines ------------------------------------------------------
struct TClienteCupomLume {
  QString Cgc, Nome, Fantasia, Cpf, InscricaoEstadual;
};
// `MensagemCupom1`, 2 and 4: a company ("R.Social:", "CNPJ: .. I.E.:") or a
// person ("Nome:", "CPF:"), and "Placa:.. Hodometro:..".
QStringList MensagensClienteLume(const TClienteCupomLume& c, const QString& placa, const QString& hodometro);
// `MensagemCupom3`: "Bomba:11 Bico:01 EI:900 EF:1000".
QString MensagemBombaLume(const QString& bombaMecanica, const QString& bico, double encerranteInicial,
                          double encerranteFinal);

// --- vouchers (`ComprovanteImpressao`) ----------------------------------------------
// An instalment gets a voucher when it is still to be received and its form
// is named in the setting (a piece of its text).
bool ParcelaComComprovante(const QString& formasComprovante, const QString& forma, double valorReal);
// The remaining credit on a voucher: available less the instalment's
// original amount, "380,00".
QString CreditoRestanteLume(double disponivel, double valorOriginal, int decimais);
// How a voucher prints for the configured identification.
enum class TRotaComprovanteLume { Nenhuma, Raw, Vinculado };
TRotaComprovanteLume RotaComprovanteLume(const QString& identificacao);

// `ValorTroco`: the change with the company's decimals, "0,00" when there
// is none (whatever the decimals).
QString TextoTrocoLume(double troco, int decimais);

// `ValorTotal`: "Total R$ 80,00".
QString TextoValorTotalLume(const QString& moeda, double valor, int decimais);
