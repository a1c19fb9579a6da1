// What the closing of a register sale writes after the header and items, in
// the same recording unit (one transaction): the receivables of the plan,
// the raw materials, the pre-sale clean-up, the cash rows each after its PAF
// copy, the coupon number on the documents, the envelope, the return of
// goods taken back in an exchange and the voucher's cash rows. Throws
// ErroBanco; the unit then rolls back whole.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <functional>

#include "pos/dados/captura_dados.h"
#include "pos/regras/fechamento_caixa.h"

class TGravacaoVenda;
class TRotinasMovimento;

struct TFechamentoVenda {
  QString Numero;  // the sale (LastBuy)
  QString Empresa, NumeroCaixa, Operador;
  QDate Data;                 // working date
  QDateTime Emissao;          // working date and time
  QString Cliente, Vendedor;  // trimmed
  bool MultiEmpresa = false;
  // Receivables (`LancarRecPag`).
  bool LancarRecPag = false, EnviarPagamentosAvista = false;
  QString CustoPrincipal, CustoSecundario;
  bool CentroCartao = false;
  // Cash rows of the payment (`LancarCaixa` "PRODUTO"); off for a detailed payment.
  bool LancarCaixa = true;
  TEntradaCaixaVenda Caixa;
  // The captured pre-sale or quote whose transit rows go ("PV..." / "OR...").
  QString PreVenda;
  // Coupon number on the documents.
  bool CarimbarCupom = false;
  QString Cupom;  // "OK" for a service order closed without a known coupon
  QString NumeroDavCupom, MaquinaCapturado, UsuarioEcf;
  bool OrdemServico = false;
  // Documents of other stations the sale brought in: completed with it.
  TCapturasDaVenda Capturas;
  // Envelope number of the sale (empty: none).
  QString Envelope;
  // Exchange return.
  QString OrdemItens = QStringLiteral("recno");
  bool ExisteSerie = false;
  // The computer's clock (rows of cash handed over above what is due).
  std::function<QDateTime()> Relogio;
};

// The PAF copy of a cash row (form, document kind, amount); by default the
// fiscal printer layer's, or a row without counters when there is none.
extern std::function<void(const QString& forma, const QString& denominacao, double valor)> CopiaCaixaPaf;

// Steps after the items, in order, inside the recording unit's write. Returns the total of the goods taken
// back when a return was written (negative: none).
double CompletarFechamento(TRotinasMovimento& r, const TFechamentoVenda& f);

// The ledger titles of the plan in `pagartmp` (the scratch database).
void LancarRecPag(TRotinasMovimento& r, const TFechamentoVenda& f);
// The cash rows of one pass, each after its PAF copy.
void LancarCaixa(TRotinasMovimento& r, const TFechamentoVenda& f, const TEntradaCaixaVenda& e);
// The goods taken back as a return document "DV" of type "7": stock given
// back, grid rows and serials moved to it, its cash row, the sale pointing
// to it. Returns their total, or -1 when the sale has none.
double LancarDevolucao(TRotinasMovimento& r, const TFechamentoVenda& f);
