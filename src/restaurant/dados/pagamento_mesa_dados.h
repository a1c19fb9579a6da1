// What the payment panel reads of an earlier posting of a sale, and its
// removal: the cash rows and ledger titles whose document is the sale's
// payment (the sale number, "-F" and two digits; another sale whose number
// merely begins the same is never touched). The panel only asks; the rows
// go inside the next payment's own write (`RemoverLancamentosAnteriores`),
// so opening and leaving the panel deletes nothing. Failures throw
// ErroBanco; nothing here shows a window.
#pragma once

#include <QString>

#include "restaurant/regras/efetivar_pagamento.h"

class EscritaRede;
class TConexao;

struct TLancamentosAnteriores {
  int Caixa = 0, Titulos = 0;
  // Titles settled or reconciled since the posting: the posting may not be redone.
  int Quitados = 0;
  bool Existem() const { return Caixa + Titulos > 0; }
};

class TPagamentoMesaDados {
 public:
  explicit TPagamentoMesaDados(TConexao& rede) : m_rede(rede) {}
  TLancamentosAnteriores Lancamentos(const QString& numero, const QString& empresa);

 private:
  TConexao& m_rede;
};

// Inside a payment's write: the sale's earlier cash rows and titles removed,
// each title only while it is still as the payment left it (checked with
// the rows held). False (nothing removed) when one was settled or
// reconciled since.
bool RemoverLancamentosAnteriores(EscritaRede& escrita, const QString& numero, const QString& empresa);

// A payment form of `formapag` by its description (`Existe` false when
// there is none), and its fiscal-printer code (empty when none is set).
EfetivarPagamento::TFormaMesa LerFormaMesa(TConexao& conexao, const QString& descricao);
QString CodigoFiscalForma(TConexao& conexao, const QString& descricao);
