// What the payment split reads on the network database (payment methods,
// bank accounts, parties, the customer's open account title) and the posting
// itself: every title, cash row and card fee title of the split written in
// one transaction. Throws ErroBanco.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "payment/regras/lancamento_pagamento.h"
#include "platform/banco.h"

// The customer's receivable titles on the account tab.
struct TContaCliente {
  bool TemTitulos = false;
  qint64 RecnoAberto = 0;  // the open "C.CLIENTE" title (the last one read)
  double Saldo = 0;        // the sum of the open account titles
  QString UltimoCliente;   // the customer of the last title read
};

class TLancamentoDados {
public:
  // `formas`: the payment forms' database.
  TLancamentoDados(TConexao& rede, TConexao& formas) : m_conexao(rede), m_formas(formas) {}

  // The payment method by description, without regard to case, on the
  // payment forms' database.
  std::optional<TRedeCartao> Rede(const QString& descricao);
  bool ContaExiste(const QString& conta);
  // A customer, a potential client or a reseller of that trade name.
  bool ClienteCadastrado(const QString& fantasia);
  bool FornecedorCadastrado(const QString& fantasia);
  TContaCliente ContaDoCliente(const QString& fantasia);
  // The planned value of a title (0 when it is gone).
  double ValorPrevisto(qint64 recno);

private:
  TConexao& m_conexao;
  TConexao& m_formas;
  bool existe(const QString& sql, const QString& valor);
};

// Writes the titles in order, each after its cash row and followed by its
// card fee titles, then the customer's usual payment method (receivables,
// `cliente` not blank). All or nothing.
void GravarLancamento(const std::vector<TLancamentoTitulo>& titulos, const QString& cliente, const QString& forma);
