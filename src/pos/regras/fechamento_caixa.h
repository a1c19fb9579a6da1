// The money side and the receipts of a finished register sale, as values:
// the cash rows of a payment pass, the ledger titles of the instalment plan,
// the delivery receipt, the debt acknowledgement receipt and the change
// receipt. The closing writes and prints what these give.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

#include "payment/regras/planos_pagamento.h"

// Kinds of a cash pass (`NumeroDocumento` of its rows).
namespace PassoCaixa {
inline const QString Produto = QStringLiteral("PRODUTO");
inline const QString ValeTroca = QStringLiteral("VALE TROCA");
}  // namespace PassoCaixa

// What one cash pass reads: the kind, the amount A, the header's discount D
// and payments P1..P4 (line 1 is cash), the forms of lines 2 to 4 as their
// boxes show them, the voucher, the goods taken back and the change due.
struct TEntradaCaixaVenda {
  QString Tipo = PassoCaixa::Produto;
  double Valor = 0;
  double Desconto = 0;
  double Pagamento[4] = {0, 0, 0, 0};
  QString Forma[3];  // lines 2, 3, 4
  double ValorValeTroca = 0;
  double TotalTroca = 0;
  double Troco = 0;
  // The discount on every row of the pass (the fuel sale's), not on the
  // first only.
  bool DescontoEmCadaLinha = false;
  // The change given back on a row of its own ("-T0", form "( - ) Troco",
  // minus the change) when other lines joined the cash above what is due;
  // the cash row then holds all the cash handed over (the fuel sale's).
  bool TrocoNaLinhaT0 = false;
};

// One cash row of a pass: its form, whether it carries the seller, the
// amount, the discount and whether it takes the computer's clock (cash
// handed over above what is due) rather than the working date and time.
struct TLinhaCaixaVenda {
  QString Forma;
  bool ComVendedor = false;
  double Valor = 0;
  double Desconto = 0;
  bool HoraDoComputador = false;
  QString Sufixo;  // "-F01", "-F02" ... within the pass
};

// The rows of one pass: cash first (when r2(P1) is above 0,001 or P1 is
// negative), then lines 2, 3 and 4 with an amount. Only the first row of
// the pass carries the discount (every row with `DescontoEmCadaLinha`).
std::vector<TLinhaCaixaVenda> LinhasCaixaDaVenda(const TEntradaCaixaVenda& e);
// The change in centavos that `TrocoNaLinhaT0` puts on a row of its own (0: none).
qint64 TrocoEmLinhaPropria(const TEntradaCaixaVenda& e);

// A ledger title of the instalment plan; `Recebido` marks the shape of a
// row received at the counter (type "4", payment date and amount written).
struct TTituloVenda {
  QString Documento, Tipo, Historico, Forma, NumeroDocumento, ClienteConta, Conciliado;
  QDate Vencimento, Pagamento;
  double ValorPrevisto = 0, ValorOriginal = 0, ValorReal = 0;
  bool Recebido = false;
};
// A card fee of an instalment (`LancarTaxaCartao`).
struct TTaxaVenda {
  QString Documento, Forma, ClienteConta;
  QDate Vencimento;
  double ValorPrevisto = 0, Taxa = 0;
};
struct TTitulosVenda {
  std::vector<TTituloVenda> Titulos;
  std::vector<TTaxaVenda> Taxas;
};
// The titles of the plan: every row with `enviarAvista`, else only those
// still to be received; the card fees of every row with a fee when the card
// cost centre is set.
TTitulosVenda TitulosDoPlano(const std::vector<TParcela>& plano, const QString& numeroVenda, bool enviarAvista,
                             bool comCentroCartao);
// `Operador` of the titles: the user, followed by "(" terminal ")" when the
// terminal number is set.
QString OperadorTitulo(const QString& apelido, const QString& numeroCaixa);

// --- receipts ----------------------------------------------------------------

QString Centralizado(const QString& texto, int largura);

struct TReciboDelivery {
  QString Empresa, Endereco1, Endereco2, Data, Hora, Operador, Numero;
  QString Cliente, Endereco, Complemento, Bairro, Cidade, Uf, Cep, Fone;
  QStringList Quantidades, Descricoes;
  QString Fiscal[3];
};
// The 48-column delivery receipt, 39 lines plus one per item.
QStringList LinhasDelivery(const TReciboDelivery& r);

struct TReciboDebito {
  QString Numero, Cliente, Vencimento, Valor, Credito, CodigoCliente, Atividade;
};
// The debt acknowledgement on the raw receipt printer ("BEMATECH - MP20MI"):
// `brancosAssinatura` blank lines before the signature line and
// `brancosFim` after the customer's lines (the fuel sale's voucher has 3
// and 11, 27 lines in all).
QStringList LinhasComprovanteRaw(const TReciboDebito& r, int brancosAssinatura = 2, int brancosFim = 8);
// The same as a management report of the fiscal printer.
QStringList LinhasComprovanteGerencial(const TReciboDebito& r);

// The 46-column change receipt (19 lines).
QStringList LinhasReciboTroco(const QString& empresa, const QString& data, const QString& moeda, double troco);
