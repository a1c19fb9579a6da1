// Reads the movement-by-ECF file of a period and a printer from the tables
// the register and the fiscal printer layer fill (sint60a, venda, vendadet,
// caixapaf, empresa, cliente), never from the printer: R01, the days' R02
// and R03, every R04 followed by every R05, then R06 and R07. Integrity
// marks come from the rows' stored digests against the server's own
// digest of their columns.
#pragma once

#include <QString>
#include <QStringList>

#include "paf/regras/movimento_ecf.h"

class TConexao;

struct TPedidoMovimentoEcf {
  // The printer's identity and the program's, with the period; `Serie` is
  // the printer chosen, or the configured one when none was chosen.
  TR01Movimento Identificacao;
  QString NumeroUsuario;
  // The company whose CNPJ is the user's (its `descricao`).
  QString Empresa;
  // The printer's rate table (the place of each rate in the R03 codes).
  QStringList Aliquotas;
  // Decimals of quantities and unit values.
  int Decimais = 2;
  // False when the terminal switches the row checks of coupons, items'
  // headers and other documents off; the Z and item checks still run.
  bool VerificarRegistros = true;
};

class TMovimentoEcfDados {
public:
  explicit TMovimentoEcfDados(TConexao& conexao) : m_conexao(conexao) {}
  // The file's lines (without the signature). Throws ErroBanco.
  QStringList Linhas(const TPedidoMovimentoEcf& pedido);
  // How many coupons the last run wrote (for the progress shown).
  int Cupons() const { return m_cupons; }

private:
  TConexao& m_conexao;
  int m_cupons = 0;
};
