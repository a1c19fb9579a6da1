// The recording of a table's payment on the network database, one business
// write after the fiscal coupon: the earlier postings of the sale replaced
// when the payment redoes them, the fiscal identity, the ledger titles of the
// instalments as they were built, the cash entries each after its fiscal
// payment record, the voucher's entry, the closing and exit stamps with the
// stay, the waiters' commission following the service charge, the table
// freed, and the sale's pending payment row dropped.
//
// With a fiscal printer the screen first reserves the sale: a pending row
// keyed by company and sale (`pagamentomesa`) is committed before the coupon,
// so a second terminal paying the same sale is refused and prints nothing;
// what the recording needs is kept in the terminal's pending-closing mark
// (fiscal_printer/dados/fechamento_pendente.h), and only a coupon that closed is
// recorded (at once, or at the hall's next opening). Without a printer the
// recording is the one write. Throws ErroBanco after the retries of a
// conflicting write.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

#include "payment/regras/planos_pagamento.h"
#include "restaurant/regras/efetivar_pagamento.h"

struct TPagamentoMesa {
  QString Numero, Empresa, Mesa, Placa, Maquina, NumeroCaixa, Operador;
  QDate Data;
  QDateTime Emissao;
  QString Cliente, Vendedor;
  bool MultiEmpresa = false;
  // A delivery order: no table to free.
  bool Delivery = false;
  // A sale written from the workstation's fast-food order for this payment:
  // dropped when its coupon did not close.
  bool PedidoFast = false;
  // The sale's earlier postings are replaced (the operator said so).
  bool Refazer = false;
  // Ledger titles (empty: not posted), their cost centres.
  std::vector<TParcela> Titulos;
  QString CustoPrincipal, CustoSecundario;
  // Cash entries (empty: none), with the bill discount on each.
  std::vector<EfetivarPagamento::TLinhaCaixaMesa> Caixa;
  double Desconto = 0;
  // The voucher given instead of change, under "Mesa " + this table.
  double ContraVale = 0;
  QString MesaFocada;
  // The exit stamp, and the stay in minutes (delivery: the change when the
  // stay is not known).
  QString Observacao;
  std::optional<double> IcmsFrete;
  // The coupon (empty without a fiscal printer) and the printer's identity.
  QString Cupom, NumeroFabricacao, NumeroUsuario, MfAdicional, ModeloEcf;
  QString Ccf, Gnf, Grg, Cdc;

  QString ParaTexto() const;
  static TPagamentoMesa DeTexto(const QString& texto);
};

// The screen's name in the pending-closing mark.
const QString& OrigemPagamentoMesa();

enum class TEstadoPagamentoMesa {
  Gravado,
  // Another terminal paid the sale or is paying it: nothing written.
  JaPago,
  // An earlier title was settled since: the postings cannot be redone.
  Quitado,
};

// The pending row of the sale for this terminal's coupon, and the service
// charge taken down first when `servico` is given (the sale's total then
// becomes `totalAbatido`). JaPago when another terminal holds the sale or
// the table no longer holds it.
TEstadoPagamentoMesa ReservarPagamentoMesa(const TPagamentoMesa& p);
// The service charge of a short payment taken down: the service row to
// `Servico` and the sale's total to `Total`, while they hold what the
// operator confirmed (`ServicoLido`, `TotalLido`). False, nothing written,
// when another terminal changed either since (an item ordered meanwhile).
struct TServicoAbatido {
  QString Empresa, Numero;
  double ServicoLido = 0, TotalLido = 0, Servico = 0, Total = 0;
};
bool AbaterServicoMesa(const TServicoAbatido& abatido);
// The pending row of this terminal dropped (a coupon that did not close),
// and the sale no longer names that coupon (`cupom`, when given).
void DesfazerReservaMesa(const QString& empresa, const QString& numero, const QString& maquina,
                         const QString& cupom = QString());
TEstadoPagamentoMesa GravarPagamentoMesa(const TPagamentoMesa& p);
