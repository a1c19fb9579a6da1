// The rules of the customer account screen as plain functions: fine and
// interest on an open title, the credit analysis of the balance panel, the
// status texts of the account lists, the kind of a settlement, card
// instalments, the documents of the titles a settlement writes, the split of
// a distribution line and what is left to distribute, and the texts of the
// prolongation receipt. No widgets and no database here.
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

namespace RegrasVida {

// --- fine and interest -------------------------------------------------------

// The value due of an open title on `hoje`: the value itself when both rates
// are 0, when the title is not overdue, or when the grace days (not 0) cover
// the days overdue; otherwise value + fine once + interest per day overdue.
// Not rounded. Single settlements and multiple settlements (total and the
// values written) all use this one rule.
double ValorCorrigido(double valor, const QDate& vencimento, const QDate& hoje, double multa, double juros,
                      int carencia);

// The value a projection writes into the ledger, computed from the title's
// original value (so projecting twice charges once): fine and interest per
// day when overdue and a rate is above 0, else the fine alone; no grace days.
double ValorProjetado(double original, const QDate& vencimento, const QDate& hoje, double multa, double juros);

// The rate an edit shows after the reset of the credit analysis: the
// customer's own rate when above 0; the company's when the customer's is 0
// and the edit reads 0 (else the edit keeps its text); 0 when negative.
double TaxaMostrada(double doCliente, double naTela, double daEmpresa);

// --- credit analysis -----------------------------------------------------------

struct TTituloAberto {
  double Valor = 0;
  QDate Vencimento;
};

struct TAnaliseCredito {
  int Titulos = 0;
  double Divida = 0;            // open debt: every title of kind 2 or 8
  double DividaCorrigida = 0;   // with fine and interest on titles late by at least the grace days
  double Disponivel = 0;        // credit limit minus the corrected debt
  bool Vermelho = false;        // open debt above a positive limit: refusal allowed
};

TAnaliseCredito AnalisarCredito(const QList<TTituloAberto>& titulos, const QDate& hoje, double multa, double juros,
                                int diasJuros, double limite);

// --- status texts ---------------------------------------------------------------

// "Lista Negra" (kind 8), "Vencido", "Vence Hoje" or "A Vencer".
QString SituacaoTitulo(const QString& tipo, const QDate& vencimento, const QDate& hoje);
// "Ótimo   = 0002", "Pontual = 0000" or "Atraso  = 0005".
QString StatusPagamento(const QDate& pagamento, const QDate& vencimento);

// --- credit rules of the selection ----------------------------------------------------

enum class Restricao {
  Nenhuma,
  LimiteNegativo,   // refused
  FundosPerdidos,   // written-off titles: supervisor release
  Atraso,           // titles overdue beyond the tolerance: release
};

// Which check the selection runs: without a tolerance only written-off
// titles count; with one, titles of kind 2 or 8 due before today minus the
// tolerance. `tolerancia` receives the tolerance in days (0 = none).
struct TChecagemAtraso {
  int Tolerancia = 0;
  QDate VencidosAntesDe;  // invalid when only written-off titles count
};
TChecagemAtraso ChecagemAtraso(int diasCliente, int diasEmpresa, const QDate& hoje);

// --- settlements ------------------------------------------------------------------------

enum class TipoBaixa { Total, Parcial };
// Full when the amount reaches the corrected value or falls short by at most
// one cent; partial when it falls short by more.
TipoBaixa ClassificarBaixa(double corrigido, double pago);
// True when the corrected value exceeds the amount by more than one cent.
bool FaltaMaisQueUmCentavo(double corrigido, double pago);

// The card amounts of a payment: the net amount (the amount less the fee,
// cut to the company's decimals) and the instalments, each the net amount
// over their number cut to the decimals, the last one taking the remainder
// so that they sum to the net amount. Without a fee the net amount is the
// amount cut.
struct TValoresCartao {
  double Liquido = 0;
  std::vector<double> Parcelas;
  double TaxaPorParcela = 0;  // fee of one instalment: amount / instalments x fee / 100
};
TValoresCartao ValoresCartao(double valor, double taxa, int parcelas, int decimais);

// Splits an amount into `partes` parts cut to the decimals, the last taking
// the remainder.
std::vector<double> Dividir(double valor, int partes, int decimais);

// The document of distributed line n: the first 17 characters of the title's
// document, "D" and n as two digits.
QString DocumentoDistribuido(const QString& documento, int n);
// The document of card instalment i of a full payment: the first 17
// characters of the document + "D", then "F" and i as two digits; with
// `prefixoCartao` the first two characters become "CC".
QString DocumentoParcela(const QString& documento, int i, bool prefixoCartao);
// The sale number of a title: its document up to "-F"; empty without "-F".
QString NumeroVenda(const QString& documento);

// --- distribution lines -------------------------------------------------------------------------

struct TLinhaDistribuicao {
  QDate Vencimento;
  double Valor = 0;
  QDate Pagamento;           // invalid: not paid now
  double Recebido = 0;
  QString Forma;
  QString Referencia;
  QString Conta;
  QString TipoLancamento = QStringLiteral("NORMAL");
  double TaxaCartao = 0;
  bool Paga() const { return Pagamento.isValid(); }
};

// What is left to distribute: the greater of 0 and the amount less what the
// lines bring (received amount, or the line's amount when nothing is
// received), cut to the decimals.
double RestaDistribuir(double valorAtual, const std::vector<TLinhaDistribuicao>& linhas, int decimais);

// A line whose payment form divides into `qtdediv` instalments at the day
// offsets `dias` (those above 0): one line per offset, the amount split with
// the remainder on the last, dated the line's due date + offset, the fee
// split alike.
std::vector<TLinhaDistribuicao> DividirLinha(const TLinhaDistribuicao& linha, int qtdediv, const QList<int>& dias,
                                             double administracao, const QString& contaDaForma, int decimais);

// --- receipts --------------------------------------------------------------------------------------

// "<n blanks>" with none when n is not positive.
QString Brancos(int n);
// A text centred on the 46-column receipt: a blank, then (46 - length) / 2
// blanks, then the text.
QString Centralizado(const QString& texto);

struct TLinhaRecibo {
  QString Documento;
  QDate Emissao;
  QDate Vencimento;
  double Valor = 0;
  QString TipoLancamento;
};

// One line of an instalment block: " " + document padded to 15 + " " +
// emission + " " + due date (dd/mm/yy) + " " + the value right-aligned in 8.
QString LinhaBloco(const TLinhaRecibo& linha, int decimais);

struct TCabecalhoRecibo {
  QString Empresa, Endereco, Usuario, Caixa, Cliente, Cidade, Moeda;
  QDate Data;
  QString Hora;
  double Limite = 0;
  double Saldo = 0;
  int Decimais = 2;
};

enum class ModoProrrogacao { Unico, Distribuido };

// The lines of one print job of the prolongation receipt: the customer's
// copy and the cashier's copy.
QStringList ReciboProrrogacao(const TCabecalhoRecibo& c, const std::vector<TLinhaRecibo>& linhas, ModoProrrogacao modo);

// The lines of one copy of the payment receipt for `valorPago`: the partial
// wording when the amount differs from a multiple settlement's total
// (`totalMultiplo` not 0), else the full wording; `c.Saldo` is the debt
// left. The settled titles, then the payment documents ("DISTRIBUIDOR"),
// each by due date.
QStringList ReciboPagamento(const TCabecalhoRecibo& c, const std::vector<TLinhaRecibo>& linhas, double valorPago,
                            double totalMultiplo);

}  // namespace RegrasVida
