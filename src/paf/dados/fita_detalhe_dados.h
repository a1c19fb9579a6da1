// Rebuilding the items of sales from the detail tape of the fiscal printer:
// for a coupon of the tape whose sale (its coupon number, the printer's
// serial in its observation) was recorded without item rows, the tape's
// items are written to `vendadet` with the product's registration, and the
// items the tape shows cancelled are removed, in one transaction per coupon.
#pragma once

#include <QHash>
#include <QString>

#include "paf/regras/fita_detalhe.h"

class TConexao;

struct TResultadoFitaPaf {
  bool Capturado = false;  // false: no such sale, or it already had items
  int Inseridos = 0, Cancelados = 0;
};

class TFitaDetalheDados {
public:
  explicit TFitaDetalheDados(TConexao& conexao) : m_conexao(conexao) {}
  // One coupon of the printer `serie`. An item whose code is no product's
  // (`codigo`, then `codigofornecedor`, which wins) is left out. Throws
  // ErroBanco: the coupon's rows are then all rolled back.
  TResultadoFitaPaf Capturar(const QString& serie, const TCupomFitaPaf& cupom);

private:
  struct TProdutoFita {
    bool Achado = false, PeloFornecedor = false;
    QString Codigo, CodigoFornecedor, Descricao, Detalhada, Unidade, Tributaria;
  };
  TConexao& m_conexao;
  // The products read so far, by the tape's code.
  QHash<QString, TProdutoFita> m_produtos;
  const TProdutoFita& produto(const QString& codigo);
};
