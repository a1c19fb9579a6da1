// The scratch instalments of the payment split (`pagartmp`, scratch database
// `Tmp` of the workstation): read, append, change and delete rows. Throws
// ErroBanco.
#pragma once

#include <vector>

#include "payment/regras/planos_pagamento.h"
#include "platform/banco.h"

class TPagarTmpDados {
public:
  explicit TPagarTmpDados(TConexao& tmp) : m_conexao(tmp) {}

  std::vector<TParcela> Ler();
  // Appends the row and returns its record number.
  qint64 Inserir(const TParcela& linha);
  void Atualizar(const TParcela& linha);
  void Apagar(qint64 recno);
  void AtualizarPrevisto(qint64 recno, double valor);
  void Esvaziar();
  double Soma();

private:
  TConexao& m_conexao;
  void ligar(TConsulta& c, const TParcela& l);
};
