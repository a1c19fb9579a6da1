// The writes of the medicines price import into `estoque`: a medicine of
// the list found by its barcode (`codigofornecedor`) in the company (or in
// any company of a single-company installation) gets its prices; one not
// found is registered with the next product code, read once per import and
// carried from one new product to the next. Each line is one write. Throws
// ErroBanco.
#pragma once

#include <QSet>
#include <QString>

#include "verticals/regras/importacao_abcfarma.h"

class TConexao;

// The next product code as a new product takes it: from the codes above 0
// of the company (of every company when `multiEmpresa` is false), in text
// order; the codes read are left in `codigos` when given.
QString ProximoCodigoEstoque(TConexao& rede, const QString& empresa, bool multiEmpresa,
                             QSet<QString>* codigos = nullptr);

class TImportacaoAbcFarma {
public:
  // `empresa` is the chosen company of a multi-company installation; empty
  // in a single-company one (the products of all companies are matched).
  TImportacaoAbcFarma(TConexao& rede, const QString& empresa, bool multiEmpresa, bool atualizarCusto);
  // Registers or updates one medicine of the list; true when it was new. A
  // line without barcode is passed over.
  bool Importar(const TMedicamentoAbcFarma& m);

private:
  QString proximoCodigo();
  TConexao& m_rede;
  QString m_empresa;
  bool m_multi, m_custo;
  QSet<QString> m_codigos;
  QString m_proximo;
};
