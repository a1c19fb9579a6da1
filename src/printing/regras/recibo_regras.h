// The rules of the receipt for ledger titles: who signs it, the principal,
// fine and daily interest of overdue open titles up to the payment date,
// the kind a title takes when the receipt settles it, the share of the
// receipt's extras each settled title carries, and the receipt sentence.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

// A kind contained in "1356" (to pay, paid, commission to pay, commission
// paid) makes a payment receipt of the company; any other a receipt from a
// customer.
bool ReciboDePagamento(const QString& tipo);

// The kind of a settled title: to pay 1 becomes paid 3, to receive 2
// received 4, commission to pay 5 commission paid 6; other kinds are not
// settled by a receipt (empty).
QString TipoQuitadoRecibo(const QString& tipo);

// A title as the receipt reads it.
struct TTituloRecibo {
  qint64 Recno = 0;
  QString Tipo, Documento, NumeroDocumento, Nf, Historico, Cliente, Empresa, FormaPagamento;
  double ValorReal = 0, ValorPrevisto = 0;
  double Bruto = 0;  // the value due grossed up for the card fee of its payment form
  QDate Vencimento, Pagamento;
  bool Quitado() const { return ValorReal > 0; }
};

// Days from the due date to the payment date (0 when not overdue).
int DiasAtrasoRecibo(const QDate& vencimento, const QDate& pagamento);
// The fine of a base at a percentage; the interest of a base at a daily
// percentage over the days overdue. Both rounded to centavos.
double MultaRecibo(double base, double percentual);
double JurosRecibo(double base, double percentualDia, int dias);

// The amounts the window opens with.
struct TValoresRecibo {
  double Principal = 0, Multa = 0, Juros = 0;
  bool SomenteLeitura = false;  // several titles, or a settled one among them
};
// The principal is the sum of every chosen title (the paid value of a
// settled one, the gross value of an open one); fine and interest come from
// the open titles overdue at the payment date.
TValoresRecibo CalcularRecibo(const std::vector<TTituloRecibo>& titulos, double multa, double juros,
                              const QDate& pagamento);

// What each open title is settled with: its gross value plus its share of
// the receipt's extras (fine, interest, fees, others, protest), in
// proportion to the gross values and to the centavo; the last title takes
// what rounding leaves, so the shares add up to the extras.
std::vector<double> ValoresQuitacaoRecibo(const std::vector<double>& brutos, double acrescimos);

// "Recebemos de ... referente a ..." or "Eu, ..., Recebi de ...".
QString FraseRecibo(bool pagamento, const QString& parte, const QString& cliente, const QString& empresa,
                    const QString& moeda, const QString& total, const QString& extenso, const QString& historico);

// The serial numbers a run generates: `quantidade` numbers from `inicial`,
// left-padded with zeros to `tamanho` digits when it is above 0.
QStringList SeriaisGerados(qint64 inicial, int quantidade, int tamanho);
