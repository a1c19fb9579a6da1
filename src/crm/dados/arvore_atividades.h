// The activity tree of the organizer read from the filter in one select:
// the filtered activities, each with the server's rank of its sector and of
// its responsible (so the groups and their order are the server's, whatever
// the case and trailing blanks of a name) and whether it repeats an earlier
// one; the counts per sector and per responsible, the late activities of
// each sector and the activities of each responsible are made from those
// rows. A plain read: nothing is written, on any connection. Throws
// ErroBanco.
#pragma once

#include <QDateTime>
#include <QString>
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

// The tree of the activities of table `tabela` ("atendcli" or "concluid")
// under the filter's text (`CondicaoFiltro`, which may end in a limit);
// late means a deadline before `agora`.
TArvoreAtividades MontarArvoreAtividades(TConexao& conexao, const QString& tabela, const QString& condicao,
                                         const QDateTime& agora);
