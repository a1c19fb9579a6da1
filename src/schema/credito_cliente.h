// The checks that guard a sale before it is saved or paid, as rules over
// values: the customer's credit limit, the tolerance of overdue debt and the
// average mark-up of the sale's lines. The data routines of `TGenericoDb`
// (VerificarLimiteCredito, BloqueioCliente, LiberarLucroBaixo) read the
// ledger and the products and ask for the releases.
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The ledger kind of the titles sent to lost funds.
inline constexpr const char* kTipoFundosPerdidos = "8";
// The debit check: the warning for a customer whose titles are of these
// kinds; empty when none of them is in lost funds.
QString AvisoDeDebito(const QStringList& tiposDosTitulos);

// A customer's register row as the credit check reads it: whether it was
// found, its price kind and its credit limit.
struct CadastroCredito {
  bool Achado = false;
  QString Preco;
  double Limite = 0;
};

// What the credit limit says of a sale.
enum class SituacaoCredito {
  Livre,      // within the limit, or no limit (0)
  Estourado,  // open debt plus the sale above a positive limit
  Negativo,   // a negative limit blocks the customer
};

// Compared in centavos, so that sums of stored amounts never refuse a sale
// that reaches the limit exactly.
SituacaoCredito AvaliarLimiteCredito(double limite, double dividaAberta, double valorVenda);

// The tolerance in days of overdue debt: the days given when above 0, else
// the configured ones; 0 (or less) means none is configured.
int ToleranciaAtraso(int diasInformados, int diasConfigurados);

// Titles due before this date block the customer (today less the tolerance).
QDate LimiteVencimento(const QDate& hoje, int tolerancia);

// One line of a sale for the mark-up: the product's purchase cost when the
// product exists.
struct LinhaMargem {
  double Total = 0;
  double Quantidade = 0;
  std::optional<double> Custo;
};

// The average mark-up in percent over the lines whose product exists with a
// cost above 0 and whose quantity is above 0; 0 with no such line.
double MargemMedia(const QList<LinhaMargem>& linhas);

// The detail of the low-profit release: customer, number and profit with two
// decimals and the program's decimal comma.
QString DetalheLucroBaixo(const QString& cliente, const QString& numero, double margemMedia);
