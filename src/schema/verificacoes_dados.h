// The reads and writes behind three checks of the schema module, kept apart
// from their rules (regras_estoque.h, credito_cliente.h): each takes its
// connection, throws ErroBanco and shows nothing; the caller tells the user.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class EscritaRede;
class TConexao;

// Moves the product's balance by one posted line (kind, unit and quantity)
// in one relative update on the server, so that two terminals moving the
// same product never lose each other's change. False, moving nothing, when
// the product is not registered or the line's unit (other than the
// product's own) has no conversion row. The row's fiscal digest is stamped
// right after it (PAF edition). `comandos` receives the update run and its
// stamp (for a write that queues its statements for replication).
bool MoverSaldoEstoque(TConexao& conexao, const QString& empresa, const QString& codigo, const QString& tipo,
                       const QString& unidade, double quantidade, QStringList* comandos = nullptr);

// One posted line's move of a product's balance, as MoverSaldoEstoque takes it.
struct TMovimentoSaldo {
  QString Codigo, Tipo, Unidade;
  double Quantidade = 0;
};
// Moves the company's balances by many posted lines inside the write, each
// line as MoverSaldoEstoque moves it (the same products found by their code,
// the same conversion when the line's unit is not its product's, the same
// lines moving nothing), in a few statements whatever their number: one read
// of the products' rows, one of the conversions only when some line's unit
// is not its product's, and one relative update by product code (a few when
// the codes are many) that writes each row's digest itself (PAF edition).
// Lines of one product add up in that update. Returns the rows it changed;
// throws ErroBanco (the write's statement routine fails the write).
quint64 MoverSaldosEstoque(EscritaRede& escrita, const QString& empresa, const std::vector<TMovimentoSaldo>& movimentos);

// The group margin check of a product sold at `precoUnitario`: true when
// the price earns less than the margin of the product's group.
bool MargemDoGrupoNaoAlcancada(TConexao& conexao, const QString& codigo, const QString& empresa,
                               double precoUnitario);

// The debit check of a customer: the warning of AvisoDeDebito over the kinds
// of the customer's ledger titles; empty when there is nothing to say.
QString DebitoDoCliente(TConexao& conexao, const QString& cliente);
