// The fiscal coupon of the sale screens: the values a sale hands the
// printer drivers for its closing, the hooks to the windows and services of
// higher modules the coupon needs, and the coupon-open marker.
//
// The road of a register sale: `TGrImpFiscal::AbrirCupom` at the first item,
// `ImprimaItem` per item, `CancelaItem` for a removed item,
// `FecharCupom` with the payments (gr_imp_fiscal.h, cupom_fiscal.cpp).
#pragma once

#include <QDate>
#include <QString>
#include <functional>

class QWidget;

// --- values of the coupon being closed, set by the sale screens ---------
extern double ValorTroca;   // exchange credit used as a payment
extern double TotalVenda;   // total to pay
extern QString ObservacaoCupomFiscal;  // the sale's note line
// The state-programme footer line ("Minas Legal:"); kept between closings
// of companies of other states.
extern QString LinhaMinasLegal;
// "MD-5:" and the digest of the list of executables, 48 columns; rebuilt by
// every closing.
extern QString LinhaMd5Cupom;
extern QString NumeroPreVendaCapturada, NumeroDavCapturado, NumeroOrcamentoCapturado;
// The number of the coupon last opened on the printer, six digits.
extern QString NumeroCupomFiscal;
// The item code sent is the supplier's when it has one (fiscal functions panel).
extern bool usecodigofabricante;
// The port parameters a Daruma model opens its port with ("COM" + the fiscal
// port + ":9600,n,8,1"); the register writes it when it opens.
extern QString ParametroPortaFiscal;

// Waits of the drivers, in milliseconds (the devices need them; tests and
// the benchmark set 0).
extern int EsperaItemCupomMs;      // after each item sold
extern int EsperaDataHoraMs;       // after the printer's clock is read
extern int EsperaUranoMs;          // the Urano FIT's pauses in a supply and a capture

// --- hooks to the windows and services of higher modules ---------------------
// The consumer-document window (`TCaixaGeralNotaPaulista.Executar`): asks
// the consumer's CPF for a customer name and writes name and CPF into the
// sale header `cfbalcao`. Unset: the question is not asked.
extern std::function<void(const QString& cliente)> PedirDocumentoConsumidor;
// The pending card-transaction check of the TEF unit
// (`TGrTef.verificarcancelamentoTEF`). Unset: nothing to check.
extern std::function<void(int)> VerificarCancelamentoTef;
// One card of a whole coupon on the card form the TEF unit made for it
// (owned by these functions: freed with the last copy of them): its
// transaction (`TGrTef.Transacao`: approved, or the operation ended after its
// message) and the printing of its receipt in the linked receipt
// (`TGrTef.ImprimeImagemTEF`: `outroCartao` keeps the receipt open for the
// next card, `abrir` opens it).
struct TCartaoTef {
  std::function<bool(const QString& cupom, double valor, const QString& forma)> Transacao;
  std::function<bool(const QString& forma, const QString& cupom, double valor, bool outroCartao, bool abrir)>
      ImprimirComprovante;
};
// The card payments of a whole coupon through the TEF unit (set by it): a
// card of a network, on a form of its own. Unset: the coupon is closed
// without card transactions.
struct TCartaoTefCupom {
  std::function<TCartaoTef(const QString& rede)> Cartao;
};
TCartaoTefCupom& CartaoTefCupom();
// The stock routines the last-coupon cancellation reverses its sale with
// (set by the stock module); each joins the business write open on the
// network connection. Unset: the sale cannot be reversed here.
struct TRotinasEstornoVenda {
  std::function<void(const QString& tabela, qint64 recno)> EstornaItemEstoque;
  std::function<void(const QString& referencia)> ExcluirVendasGeradas;
  std::function<void(const QString& empresa, const QString& numero)> ExcluirMovimentacao;
  std::function<void(const QString& numero, const QString& empresa, const QString& numeroVenda)> ExcluirDevolucao;
  std::function<void(const QString& tabela, qint64 recno, const QString& motivo)> ExcluirMovimento;
  bool Ligadas() const {
    return EstornaItemEstoque && ExcluirVendasGeradas && ExcluirMovimentacao && ExcluirDevolucao && ExcluirMovimento;
  }
};
TRotinasEstornoVenda& RotinasEstornoVenda();

// --- the coupon-open marker "txt/cupom.txt" of the program folder ---------
QString ArquivoMarcaCupom();
bool CupomMarcadoAberto();

// The state-programme footer line: "Minas Legal:", the company's CNPJ digits
// (filled with blanks to 14), the date as ddmmyyyy, the total "#,##0.00",
// blank-separated, cut or filled to 48 columns.
QString MontarLinhaMinasLegal(const QString& cnpj, const QDate& data, double total);
// A text's first `largura` characters, filled with blanks to `largura`.
QString LinhaColunas(const QString& texto, int largura = 48);
