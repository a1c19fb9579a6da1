// The stock and movement routines every sale screen, the movement documents,
// the fiscal printer layer and the restaurant call: move a balance by a
// document type, check a product or its raw materials before selling, write
// off the raw materials of a sale, write and remove movement headers and
// items. Each call is one business write on the network database; called
// while another business write is open (a sale being recorded), it joins
// that write, and a failure then fails the whole of it. Standalone, a
// failure is logged (and shown where the routine says so) and rolls back
// only what the call wrote.
#pragma once

#include <QString>

#include "stock/dados/rotinas_movimento.h"

// The type lists of the company configuration (defaults until it is loaded).
ListasTipoEstoque ListasTipoAtuais();

// Moves a product's balance by a quantity ("1,5") as the document type says;
// `estorno` not empty reverses the direction. With a record number that row
// moves whatever it is; otherwise the product found by `coluna` = `valor`
// (and company, when given) moves unless it is a service.
void AtualizaSaldoEstoque(const QString& recno, const QString& empresa, const QString& coluna, const QString& valor,
                          const QString& quantidade, const QString& tipo, const QString& estorno);

// Whether the product (by record number, else company and code) may be sold
// in that quantity: it exists, is active and has the balance, unless
// negative stock is allowed; a short balance offers a recount. Tells the
// user why not.
bool VerificaSaldoProduto(const QString& recno, const QString& empresa, const QString& codigo,
                          const QString& quantidade, const QString& naoUsado = QString());
// The same for a caller that has just read the product by its code
// (`produto`; none: not found by `recno`, else `empresa` and `codigo`) and
// checked `CodigoSemVerificacaoSaldo`.
bool VerificaSaldoProdutoLido(const std::optional<TProdutoSaldo>& produto, const QString& recno,
                              const QString& empresa, const QString& codigo, const QString& quantidade);

// Whether every raw material of the product's technical sheet has the
// balance selling `quantidade` units takes; one message per raw material
// short of it.
bool VerificaSaldoMateriaPrima(const QString& empresa, const QString& codigo, double quantidade = 1);

// Writes off the raw materials of the sale header's items as internal exit
// documents (one per item with a technical sheet).
void BaixaMateriaPrima(const QString& tabela, qint64 recnoCabecalho);

// A movement header with a new number of its kind; returns the number
// (empty when it could not be written, after the message).
QString GravaCabecalhoMovimento(const TCabecalhoGravacao& cabecalho);
// One item row; with `estoque` "S" the company's balance then moves by the
// item's type. False when it could not be written (after the message).
bool GravaItemMovimento(const QString& tabela, const QString& estoque, const QString& empresa, const QString& numero,
                        const QString& maquina, const TItemGravacao& item);

// The number of the cancelled-sale document the item copies of a
// cancellation share; emptied by ExcluirMovimento.
extern QString NumeroVendaCancelada;
void GravaItemCancelado(const QString& tabela, qint64 recno);
void EstornaItemEstoque(const QString& tabela, qint64 recno);
void ExcluirMovimento(const QString& tabela, qint64 recno, const QString& motivo);
void ExcluirVendasGeradas(const QString& referencia);
void ExcluirMovimentacao(const QString& empresa, const QString& numero);
void ExcluirDevolucao(const QString& numero, const QString& empresa, const QString& numeroVenda);

// Hands the fiscal layer's last-coupon cancellation the routines above that
// reverse a sale.
void LigarEstornoCupomFiscal();
