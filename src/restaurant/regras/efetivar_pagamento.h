// What a table's payment turns into, as plain functions over values: the
// instalments of the payment panel (`PagarAVistaClick`), the cash entries of
// the paid sale (`LancarCaixa`, table and fast-food modes), the service
// charge taken down by a short payment, the waiters' commission following
// the service charge, and the slips printed after a payment (the receipt,
// the voucher, the product and entry tickets). No database, no widgets,
// nothing raises.
//
// "The bill" below is the sale's total without the tip item: the tip is an
// item of the sale ("REPIQUE") and is counted apart, as the tip.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "payment/regras/planos_pagamento.h"

namespace EfetivarPagamento {

// --- the instalments ---------------------------------------------------------------
// A payment form as the table `formapag` holds it.
struct TFormaMesa {
  bool Existe = false;
  QString Conta;
  int Dias = 0;
  double Administracao = 0;  // card fee, percent
};
using TBuscaFormaMesa = std::function<TFormaMesa(const QString& descricao)>;

struct TEntradaPlanoMesa {
  QString Numero;
  double Total = 0;  // the bill
  // Index 1 to 12 (0 unused); the start dates of forms 2 to 4.
  QString Forma[13];
  double Pagamento[13] = {};
  QDate Contagem[5];
  double Repique = 0, ContraVale = 0;
  QString Doc, Banco, Agencia, NumeroCartao;
  QString ContaVenda;  // the company's deposit account of sales (wins when set)
  QDate Hoje, HojeComputador;
  // The decimals of amounts the shop works in (the change keeps them).
  int Decimais = 2;
};

struct TPlanoMesa {
  std::vector<TParcela> Linhas;
  // Payments − tip − voucher − bill, in the shop's decimals (a bill of
  // 9,995 paid with 10,00 leaves 0,005 with three decimals).
  double Troco = 0;
  // A form missing from `formapag` (1 to 12; 0: none): the payment stops.
  int FormaAusente = 0;
};
TPlanoMesa PlanoPagamentoMesa(const TEntradaPlanoMesa& e, const TBuscaFormaMesa& forma);
// One instalment: paid at `pagamento` (its value real) or open (invalid date).
TParcela ParcelaMesa(const QDate& vencimento, double previsto, const QDate& pagamento, const QString& forma,
                     const QString& documento, const QString& conta, const QString& numeroDocumento,
                     const QString& historico);
// ", Forma de Pagamento [CARTAO] não encontrada na Tabela de Forma de Pagamento !!!"
// (the third form's own wording).
QString TextoFormaAusente(int posicao, const QString& forma);
// The change: Σ payments − tip − voucher − bill, at the shop's `decimais`
// (15,00 on 14,994 gives 0,006 with three, 0,01 with two).
double TrocoMesa(const double pagamento[13], double repique, double contraVale, double total, int decimais);

// --- the cash entries --------------------------------------------------------------------
struct TEntradaCaixaMesa {
  bool Food = false;  // four forms, no tip entry
  double Devido = 0;  // the bill
  QString Forma[13];
  double Pagamento[13] = {};
  double Troco = 0;
  double Repique = 0;
};
struct TLinhaCaixaMesa {
  QString Sufixo;  // "-F01".."-F12", "-F00" (tip)
  QString Forma;
  double Valor = 0;
  // The fiscal-document payment record beside it (none for the tip).
  std::optional<double> Paf;
};
std::vector<TLinhaCaixaMesa> LinhasCaixaMesa(const TEntradaCaixaMesa& e);
// A form counts as used when its amount, in 2 decimals, is above 0.001.
bool FormaUsada(double valor);

// --- the service charge and the commission -----------------------------------------------
// A short payment taken out of the service charge: the new service amount
// (2 decimals), or none when the shortfall is larger than the service
// (the payment is refused, never a negative service row).
std::optional<double> ServicoAbatido(double servico, double total, double entregue);
// The commission percent that follows the service charge: (sale − items) ×
// 100 / items, when both are above 0; none otherwise.
std::optional<double> ComissaoDoServico(double totalVenda, double itens);

// --- the exit stamp ------------------------------------------------------------------------
struct TSaida {
  QString Observacao;
  std::optional<int> Minutos;  // none: the entry stamp could not be read
};
// "Saida:[dd/mm/yyyy hh:mm:ss]" appended (an earlier exit stamp replaced),
// and the minutes since the entry stamp, 0 at least.
TSaida CarimboSaida(const QString& observacao, const QDateTime& agora);

// --- the slips --------------------------------------------------------------------------------
struct TLinhaComprovante {
  QString Forma;
  double Valor = 0;
};
struct TComprovante {
  int Topo = 0, Rodape = 0;
  QString Data, Hora, Mesa, Garcom, Operador, Numero, Total;
  std::vector<TLinhaComprovante> Lancamentos;
  double Repique = 0, Troco = 0, ContraVale = 0;
  QString RepiqueTexto;
};
// The receipt as the shared print buffer holds it.
QStringList LinhasComprovante(const TComprovante& c);
// The receipt as raw lines for the pre-bill printer: the print buffer's
// lines with the condensed and double-width bytes, the date of `hoje`.
QStringList LinhasComprovanteRaw(const TComprovante& c, const QString& hoje);
// The receipt as the "Procomp" page draws it: plain lines, the entries
// between empty lines, two empty lines at the end.
QStringList LinhasComprovanteProcomp(const TComprovante& c, const QString& hoje);
// One cash-entry line: the form, blanks to column 30, a blank, the value.
QString LinhaLancamento(const QString& forma, double valor);

struct TContraVale {
  int Topo = 0, Rodape = 0;
  QString Empresa, Endereco1, Endereco2, Data, Hora, Operador, Numero;
  double Valor = 0;
};
// The voucher ticket's raw lines (ESC/P bytes inside).
QStringList LinhasContraVale(const TContraVale& v);
bool ModeloBematechTermico(const QString& papel);

// The tickets of a quantity: a whole quantity above 0 gives that many,
// a quantity with decimals none.
int TicketsDaQuantidade(double qtde);
struct TTicket {
  int Topo = 0, Rodape = 0;
  QString Empresa, Numero, DataHora, Descricao, Fiscal01, Fiscal02;
};
// One product ticket ("V A L E") and one raw entry ticket ("I N G R E S S O").
QStringList LinhasTicketProduto(const TTicket& t);
QStringList LinhasIngresso(const TTicket& t);
// "|" + the text cut or padded to 47 + "|".
QString LinhaCaixa47(const QString& texto);

}  // namespace EfetivarPagamento
