// The recording of a fuel sale's payment on the network database. The sale
// is already stored (header, lines, fuelling) when it is paid; the payment
// completes it in one business write: the header's discount and net total,
// the cash rows each after its PAF copy ("-F01".., the discount stored once,
// on the first, and the change row "-T0" when other forms joined an
// overpaid cash), the ledger titles of the plan in `pagartmp` with their
// card fees, the fuelling's printer serial, plate and odometer, and, with a
// coupon, its number on the fuelling, the titles' history (" CP=n") and the
// header, the nozzle free again. The write's first statement locks the sale's header: a sale paid
// elsewhere meanwhile (a coupon other than this one, or cash rows of its
// own) is refused and nothing is written; a paid sale carries cash rows, so
// it leaves its nozzle's pending list also without a coupon.
//
// With a fiscal printer the screen first reserves the sale (its discount set
// for the coupon, the sale still pending), keeps what the recording needs in
// the terminal's pending-closing mark, prints, and records only a coupon
// that closed. Throws ErroBanco after the retries of a conflicting write.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include "pos/regras/fechamento_caixa.h"

// Everything the recording needs, kept as text in the pending-closing mark.
struct TPagamentoLume {
  QString Numero, Empresa, NumeroCaixa, Operador, Maquina;
  QDate Data;
  QDateTime Emissao;
  QString Cliente, Vendedor;  // trimmed
  bool MultiEmpresa = false;
  // Ledger titles (`LancarAutomatico`).
  bool LancarRecPag = false, EnviarPagamentosAvista = false, CentroCartao = false;
  QString CustoPrincipal, CustoSecundario;
  // Cash rows: goods amount, discount, the four amounts, forms 2 to 4, change.
  TEntradaCaixaVenda Caixa;
  QString Placa, Hodometro, NumeroFabricacao;
  // The nozzle the sale was fuelled at: free again once the sale is paid.
  QString Bico;
  // The coupon's number; empty without a fiscal printer.
  QString Cupom;

  QString ParaTexto() const;
  static TPagamentoLume DeTexto(const QString& texto);
};

enum class TEstadoPagamentoLume { Gravado, JaPago, NaoEncontrado };

// The sale reserved for its coupon: still pending (no coupon, no cash rows)
// and its discount set for the coupon's closing.
TEstadoPagamentoLume ReservarPagamentoLume(const QString& empresa, const QString& numero, double desconto);
// A coupon that did not close: the sale pending again (no coupon number,
// no discount), when the number on it is that coupon's.
void DesfazerReservaLume(const QString& empresa, const QString& numero, const QString& cupom);
// The whole recording (see above).
TEstadoPagamentoLume GravarPagamentoLume(const TPagamentoLume& p);

// The change row of a payment that had other forms with the cash (the cash
// row then holds what was handed over): "-T0", minus the change, form
// "( - ) Troco", with the sale's customer and seller.
bool ComLinhaDeTroco(const TEntradaCaixaVenda& e);
