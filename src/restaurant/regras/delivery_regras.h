// Rules of the delivery orders, without windows or data: the phones an
// order carries, the customer's history written into a new order, the
// amounts of the delivery payment panel, and the delivery slip in its two
// layouts (the plain buffer and the ESC/P dot-matrix "Lx 300").
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace RegrasDelivery {

// The states of an order (`venda.nf`).
inline const char* const kFazendo = "FAZENDO";
inline const char* const kViajando = "VIAJANDO";

// "home/work" when both phones exist, else the one there is.
QString PlacaDelivery(const QString& foneResidencial, const QString& foneComercial);

// One item of an earlier sale of the customer: its date and description.
struct TItemHistorico {
  QString Data, Descricao;
};
// The customer's own history followed by one line per item of the last
// sales ("date - description"), lines separated by CR LF.
QString HistoricoDelivery(const QString& historico, const std::vector<TItemHistorico>& itens);

// What leaving an amount of the delivery panel changes: the second amount
// (the rest of the order when the first is short and the second is 0) and
// the change (what both pay beyond the order).
struct TValoresDelivery {
  std::optional<double> Valor2, Troco;
};
TValoresDelivery ValoresDelivery(double total, double valor1, double valor2);

// Enter on the change field: the message (after the user's nickname) of the
// first check that fails and the field it concerns (1, 2: the forms, 3: the
// first amount), or none.
struct TRecusaDelivery {
  QString Texto;
  int Campo = 0;
};
std::optional<TRecusaDelivery> ConferirDelivery(double total, const QString& forma1, double valor1,
                                                const QString& forma2, double valor2);

// "HH:MM" of the expected arrival: now (in minutes) plus the delivery time,
// without turning over at midnight ("24:10").
QString ChegadaPrevista(int hora, int minuto, int tempoEntrega);

// One row of the order on the slip.
struct TItemSlip {
  double Qtde = 0, Preco = 0, Total = 0;
  QString Descricao, Detalhada, Lote;
  // The product's subgroup (the head row of a pizza of several flavours).
  QString SubGrupo;
};
struct TPagamentoSlip {
  double Valor = 0;
  QString Forma;
};

// Everything one copy of the slip shows.
struct TSlipDelivery {
  bool Lx300 = false;
  int Topo = 0, Rodape = 0;
  QString Empresa, Endereco1, Endereco2;
  // The customer (empty values when not found).
  QString Cliente, FoneResidencial, FoneComercial, Endereco, EnderecoCob, Bairro, Referencia, Historico;
  QString MotoBoy, Data, Hora, Operador, Numero;
  // Empty: no expected arrival.
  QString Chegada;
  bool FracaoPizza = false, MaiorValorPizza = false;
  int Decimais = 2;
  std::vector<TItemSlip> Itens;
  double Total = 0, IcmsFrete = 0;
  // The order number typed in the panel (buffer) or the sale in focus
  // (Lx 300): with one, the cash rows of the order come first.
  bool ComPedido = false;
  std::vector<TPagamentoSlip> Caixa;
  QString Forma1, Forma2;
  double Valor1 = 0, Valor2 = 0, Troco = 0;
  QStringList Rodape3;  // Fiscal01..Fiscal03
  int Via = 1, Vias = 1;
};
QStringList LinhasSlipDelivery(const TSlipDelivery& s);

// The item's quantity column (4 characters): the pizza fraction when the
// option is on and the quantity below 1.
QString QuantidadeSlip(double qtde, bool fracaoPizza);

}  // namespace RegrasDelivery
