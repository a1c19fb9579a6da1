// The stock transfer between companies, without a database: which products
// of the origin company are suggested for a destination company below its
// minimum and how many units, whether a row is to be transferred, the
// weight of what goes, and the check of a quantity typed. Nothing here
// raises.
#pragma once

#include <QString>
#include <optional>
#include <vector>

// A row of the suggestion (one product of the origin company).
struct TLinhaTransfere {
  qint64 Recno = 0;  // the origin product's record number
  QString Codigo, Transfere, Descricao, CodigoFornecedor, Unidade, Fornecedor;
  double PrecoCusto = 0, MinimoOrigem = 0, SaldoOrigem = 0, DisponivelOrigem = 0, MinimoDestino = 0,
         SaldoDestino = 0, Sugestao = 0, Peso = 0;
  // Posted: marked "S" with a quantity above zero.
  bool Vai() const { return Transfere == QLatin1String("S") && Sugestao > 0; }
};

// The destination company's row of the same product code, when it has one.
struct TDestinoTransfere {
  std::optional<double> Saldo, Minimo;
};

// The suggested row for an origin product (`base`: its register columns,
// `Transfere` holding the product's `ativo`): none when the origin has no
// stock, the destination lacks the product or its minimum, or has no
// shortfall. The quantity is the destination's shortfall (minimum -
// balance) capped at the origin's balance; a row that would take the origin
// below its own minimum stays listed, marked "N".
std::optional<TLinhaTransfere> LinhaSugerida(TLinhaTransfere base, const std::optional<TDestinoTransfere>& destino);

// The weight of the rows marked "S": sum of weight x quantity.
double PesoTransferido(const std::vector<TLinhaTransfere>& linhas);
// True when some row is to be posted.
bool TemAlgoATransferir(const std::vector<TLinhaTransfere>& linhas);

// The line total of a posted row, to the centavo: quantity x cost.
double TotalLinhaTransfere(const TLinhaTransfere& linha);
