// The after-save step of the product data module that carries a saved
// product's changes into the rows that copy it (see
// stock/regras/propagacao_estoque.h): asks the price questions, runs every
// statement in one transaction with the hub's notices, and queues the
// network statements for replication once they are committed.
#pragma once

class TEstoqueArquivos;

// Fills the module's `PropagarAlteracoes`.
void InstalarPropagacao(TEstoqueArquivos& modulo);
