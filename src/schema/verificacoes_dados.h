// The reads and writes behind three checks of the schema module, kept apart
// from their rules (regras_estoque.h, credito_cliente.h): each takes its
// connection, throws ErroBanco and shows nothing; the caller tells the user.
#pragma once

#include <QString>
#include <QStringList>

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

// The group margin check of a product sold at `precoUnitario`: true when
// the price earns less than the margin of the product's group.
bool MargemDoGrupoNaoAlcancada(TConexao& conexao, const QString& codigo, const QString& empresa,
                               double precoUnitario);

// The debit check of a customer: the warning of AvisoDeDebito over the kinds
// of the customer's ledger titles; empty when there is nothing to say.
QString DebitoDoCliente(TConexao& conexao, const QString& cliente);
