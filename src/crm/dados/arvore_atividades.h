// The activity tree of the organizer read from the filter: the filtered
// activities copied once into a work table, the counts per sector and per
// responsible grouped from it, the late activities of each sector and the
// activities of each responsible.
//
// The work tables are session temporary tables on a connection of the
// window's own (so they reach neither the replication queue nor other
// cluster nodes and vanish with the connection); each build drops the
// previous build's. Throws ErroBanco.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class TConexao;

struct TAtividadeArvore {
  QString Numero, Cliente;
  QDateTime Inicio;  // as the server's clock reads it
  bool Privada = false, Concluida = false;
  bool Vencida = false;  // its deadline passed
};

struct TResponsavelArvore {
  QString Nome;
  int Quantidade = 0;
  std::vector<TAtividadeArvore> Atividades;  // all of them, whatever their sector, by opening
};

struct TSetorArvore {
  QString Setor;
  int Quantidade = 0;
  std::vector<TAtividadeArvore> Atrasadas;  // deadline passed, by opening
  // Each responsible under one of their sectors, by name.
  std::vector<TResponsavelArvore> Responsaveis;
};

struct TArvoreAtividades {
  int Total = 0;
  std::vector<TSetorArvore> Setores;  // by name
};

class TMontagemArvore {
public:
  // `conexao` is the window's private connection; `nomeTabela` gives fresh
  // work-table names.
  TMontagemArvore(TConexao& conexao, std::function<QString()> nomeTabela)
      : m_conexao(conexao), m_nomeTabela(std::move(nomeTabela)) {}

  // The tree of the activities of table `tabela` ("atendcli" or "concluid")
  // under the filter's text (`CondicaoFiltro`); late means a deadline
  // before `agora`.
  TArvoreAtividades Montar(const QString& tabela, const QString& condicao, const QDateTime& agora);
  // Drops the work tables of the last build (errors ignored: a lost
  // connection took them along).
  void Descartar();

private:
  TConexao& m_conexao;
  std::function<QString()> m_nomeTabela;
  QStringList m_tabelas;
};
