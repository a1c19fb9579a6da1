// Rules of the counter station: the state the counter's handlers share
// while a sale is keyed, and the plain decisions its opening takes from the
// terminal settings (item order, reader speed, the totals
// shown under the grid).
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// What the counter keeps between its handlers. The settings part is
// refreshed at every opening; the running totals by `SomaTotal`.
struct TEstadoBalcao {
  double QuantidadeMultiplicar = 1;  // pending quantity of the next item
  double TotalItensVenda = 0;        // sold rows (not "D", not cancelled "E")
  double TotalDevolucao = 0;         // returned rows ("D")
  double DescontoItens = 0;          // sum of VlDesconto x Qtde of the sold rows
  double IcmsEstadoCliente = 0;      // ICMS rate of the default customer's state
  QString OrdemProdutos = QStringLiteral("recno");
  QString OrdemImpressao = QStringLiteral("recno");
  QString ClientePadrao, VendedorPadrao;
  QString CodigoFilizola, CodigoToledo, CodigoPesagemAutomatico;
  QString LeitorSerial;
  QString TipoPreco = QStringLiteral("0");  // index in the tier list, as text
  QString FormasPreDatadas;                 // "(FORMA A)(FORMA B)"
  QString NumeroDocumentoBalcao, NumeroTransitoEnviado;
};

// The order column named by an order setting (the register's mapping);
// a text of no known order keeps `anterior`.
QString OrdemItensBalcao(const QString& ajuste, const QString& anterior);

// The reader's speed: 1200, 2400, 4800 or 9600; any other text gives 9600.
int VelocidadeLeitorBalcao(const QString& ajuste);

// The pre-dated forms list: each description in parentheses, joined.
QString FormasPreDatadasBalcao(const QStringList& descricoes);

// The totals under the grid from the two sums of the items.
struct TTotaisBalcao {
  QString TotalDisplay, TotalItens, PreviaTotal, PreviaLiquido;
  QString DescontoConcedido;  // empty when nothing was sold (the field keeps its text)
};
TTotaisBalcao TotaisBalcao(double qtdeVendida, double totalVendido, double descontoItens, double totalDevolvido,
                           int decimais);

// The sums under the grid, row by row, as the totals' statement takes them:
// a sold row (kind not "D", mark not "E") adds its quantity, total and
// discount x quantity, a returned row (kind "D") its total. Kind and mark
// compare as the database compares them (case and trailing blanks aside);
// a row without a kind, or a sold kind without a mark, adds nothing there.
struct TSomasBalcao {
  double Qtde = 0, Vendido = 0, Desconto = 0, Devolvido = 0;
};
void SomarLinhaBalcao(TSomasBalcao& somas, const std::optional<QString>& tipo, const std::optional<QString>& imprimiu,
                      double qtde, double total, double vlDesconto);

// The amount the next preview payment form takes when the seller leaves an
// amount: the sold items at the money decimals, less the discount, the
// returned goods and the amounts typed so far; never below 0, and an amount
// below 0.001 is 0.
double ProximoPagamentoBalcao(double totalItens, int decimais, double desconto, double devolucao,
                              const QList<double>& pagos);
