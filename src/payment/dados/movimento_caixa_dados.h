// The cash rows of the movement browser, read a page at a time: a list of
// any length (the whole table after a filter) keeps only a few pages in
// memory. Changes by hand are logged: an edited row field by field (and
// replicated), a new row and a deleted row with their own entries.
#pragma once

#include <QString>
#include <QVariantMap>
#include <list>
#include <utility>
#include <vector>

#include "payment/dados/fechamento_dados.h"
#include "platform/banco.h"

class TPaginasCaixa {
public:
  // `condicao`: an SQL condition built by the code (typed texts escaped),
  // `ordem` a column list of the code; `limite` 0 for every row.
  TPaginasCaixa(TConexao& conexao, const QString& tabela, const QString& condicao, const QString& ordem,
                int limite);
  // Throws ErroBanco.
  int Quantidade();
  // The row at a position (0 first); throws ErroBanco.
  const TRegistro& Linha(int indice);
  // Forgets the pages and the count read (the rows changed).
  void Esquecer() {
    m_paginas.clear();
    m_quantidade = -1;
  }
  static constexpr int kTamanhoPagina = 100;
  static constexpr int kPaginasGuardadas = 4;

private:
  TConexao& m_conexao;
  QString m_sql;
  int m_limite, m_quantidade = -1;
  QString m_contagem;
  std::list<std::pair<int, std::vector<TRegistro>>> m_paginas;  // newest first
};

// A row edited by hand: the new values of the changed fields are logged and
// written (the update queued by the keys "empresa,documento,numerodocumento,
// numerocaixa"). Throws ErroBanco.
void AlterarLinhaCaixa(const QString& tabela, qint64 recno, const QVariantMap& valores);
// A row added by hand (column names in lower case): written and logged
// ("Inclusão de Caixa"); its record number. Throws ErroBanco.
qint64 IncluirLinhaCaixa(const QString& tabela, const QVariantMap& valores);
// A row deleted by hand, after its log entry ("Arquivo Caixa"). Throws ErroBanco.
void ExcluirLinhaCaixa(const QString& tabela, const TRegistro& linha);
