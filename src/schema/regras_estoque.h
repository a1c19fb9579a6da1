// Rules of the stock recounts and of the stock return: which movement kinds
// move stock, and how stored document numbers give back their counters.
// Plain functions over values, with no database.
#pragma once

#include <QString>

// The kinds (`tipo`, one character) that the recount adds to stock and those
// it takes out of stock on movement and production lines.
inline constexpr const char* kTiposQueSomam = "247BZF";
inline constexpr const char* kTiposQueSubtraem = "1568UPA";
// The kinds that never count when no configuration says otherwise.
inline constexpr const char* kTiposSemEstoquePadrao = "39DEGSNRTXVYK";

// What a movement or production line of that kind does to the balance in a
// recount: +1 adds, -1 takes out, 0 never counts (kinds listed in
// `tiposSemEstoque`, removed lines "R", budgets "3" and unknown kinds).
int EfeitoNaRecontagem(const QString& tipo, const QString& tiposSemEstoque = QLatin1String(kTiposSemEstoquePadrao));

// The same for a service-order or raw-material line: only kind "0" counts,
// taking out of stock.
int EfeitoNaRecontagemServico(const QString& tipo,
                              const QString& tiposSemEstoque = QLatin1String(kTiposSemEstoquePadrao));

// What cancelling a line of that kind does to the balance: +1 gives back what
// an exit had taken ("06158PALU"), -1 takes out again what an entry had
// brought (the kinds the recount adds), 0 nothing.
int EfeitoNoEstorno(const QString& tipo);

// What a movement line of that kind does to the product's balance when it is
// posted: the kinds "27BZF" add, every other kind (an empty one too) takes
// out. +1 or -1.
int EfeitoNoSaldo(const QString& tipo);
// The change of the balance for a posted quantity in a unit `fator` times
// the product's own.
double VariacaoDoSaldo(const QString& tipo, double quantidade, double fator);

// The group margin check: true when selling at `precoUnitario` earns less
// over the purchase cost, in percent, than the product's group asks for. A
// group without a margin (0 or less) or a product without a cost asks for
// nothing.
bool MargemAbaixoDoGrupo(double precoUnitario, double custo, double margemGrupo);

// Every kind character (digits and capital letters) for which `efeito`
// answers `valor`, as a quoted SQL list ("'2','4'"); empty when none.
QString TiposSql(int (*efeito)(const QString&, const QString&), int valor, const QString& tiposSemEstoque);

// The counter a stored document number gives: "OR-00000123/14" gives 123
// (its characters 4 to 11), "DAV0000000123" and "PV0000000045" with
// `largura` 10 give 123 and 45 (characters 4 to 13). Text that holds no
// number gives -1.
qint64 NumeroDoDocumento(const QString& numero, int largura = 8);
