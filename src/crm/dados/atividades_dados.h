// Reads and writes of the activity organizer on the network database: the
// users and lookup lists its window offers, the checks of a new activity's
// client, an activity with its progress entries, the seen mark, and the
// inclusion of a new activity as one write. Table names come from the
// organizer's views (code); values go bound. Throws ErroBanco.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "crm/regras/organizador.h"

class TConexao;
class TConsulta;
class QVariant;

// An activity as the window shows it (a row of `atendcli` or `concluid`).
struct TAtividade {
  qint64 Recno = 0;
  QString Numero, Empresa, Setor, Privado, Atendente, Cliente, Contato, Sistema, Versao, Assunto, Perfil,
      Prioridade, Responsavel, ResumoProblema, Problema, Situacao, Objeto, Solucao;
  QDateTime Inicio, PrazoConclusao, PrevisaoConclusao, Fim, RetornoCliente, Alerta;
  double Total = 0;
  int Avisos = 0;  // `cobradokelvar`
};

// A progress entry (a row of `andamat` or `andamhs`).
struct TAndamento {
  qint64 Recno = 0;
  QString Atendente, Andamento;
  QDateTime Inicio, Lido, Ciente, Fim, Prazo, Alerta;
};

// Where a new activity's client was found.
enum class OrigemCliente { Nenhuma, Cliente, ClientePotencial, Revenda, Fornecedor };

// A registered customer as the inclusion reads it.
struct TClienteAtividade {
  QString Apelido, FoneComercial, Historico;
};

class TAtividadesDados {
public:
  explicit TAtividadesDados(TConexao& conexao) : m_conexao(conexao) {}

  // --- lists of the window ----------------------------------------------------------
  // Active users (not the maker's "KELVAR" accounts, not dismissed, with a
  // password right), in the table's order.
  std::vector<RegrasOrganizador::TUsuario> Usuarios();
  QStringList NomesAtividades();  // every `icatividade.nomeatividade`
  QStringList Assuntos();         // every `assunto.assunto`
  QStringList Prioridades();      // `priori.prioridade`, ascending, once each
  QStringList Sistemas();         // `versao.NomeResumido`, ascending
  // `icatividade.prazo` of an activity name, in whole days (0: none).
  int PrazoDaAtividade(const QString& nome);
  // `vendedor.setor` of a nickname, trimmed; empty when none.
  QString SetorDoUsuario(const QString& apelido);
  // The active users of the sectors.
  QStringList ApelidosDosSetores(const QStringList& setores);

  // --- the client of a new activity -------------------------------------------------
  // Where a name is registered: customers, then potential clients,
  // resellers, suppliers (by `Fantasia`).
  OrigemCliente ProcurarCliente(const QString& nome);
  std::optional<TClienteAtividade> Cliente(const QString& fantasia);
  // Whether an open activity has this client.
  bool TemAtividadeAberta(const QString& cliente);
  // The client's profile text (`clicont.perfil`); none when it has none.
  std::optional<QString> PerfilDoCliente(const QString& cliente);

  // --- an activity and its entries ----------------------------------------------------
  std::optional<TAtividade> Atividade(const RegrasOrganizador::TTabelas& tabelas, const QString& numero);
  // Ordered by one of the entry's columns (from code).
  std::vector<TAndamento> Andamentos(const RegrasOrganizador::TTabelas& tabelas, const QString& numero,
                                     const QString& ordem);

private:
  TConexao& m_conexao;
  QStringList coluna(const QString& sql);
  // Opens `q` on the statement with its one value bound to ":v"; true when
  // it found a row.
  bool abrir(TConsulta& q, const QString& sql, const QVariant& valor);
};

// The writes below are business writes on the network database (shared/
// escrita_rede.h): one transaction each, queued for replication once
// committed.

// The addressee's first look at an entry: `Lido` = now and the seen line
// appended (the whole text when it held nothing but line breaks), only while
// the entry is still unseen. True when this call marked it. One statement,
// its own transaction (inside an open write, one of its statements).
bool MarcarVisto(const RegrasOrganizador::TTabelas& tabelas, qint64 recno, const QString& apelido,
                 const QDateTime& agora, const QString& agoraTexto);

// A new activity as the inclusion panel gives it.
struct TNovaAtividade {
  QString SetorResponsavel;  // `setor`
  QString SetorCriador;      // `Empresa`: the creator's sector, or the default company
  bool Privado = false;
  QString Criador, Cliente, Contato, Sistema, Assunto, Perfil, Versao, Prioridade, Responsavel, Atividade,
      Descricao, Situacao, Documento, Observacao;
  QDateTime Agora, Prazo;  // an invalid deadline is written as none
  double Total = 0;
  // The followers ticked other than the responsible: one open entry each.
  QStringList Seguidores;
  // Option `tessarareplicarprazo`: the deadline also in the new entries.
  bool ReplicarPrazo = false;
};

// Numbers and writes a new activity with its creator's, responsible's and
// followers' entries as one write on the network database: all of it or,
// on any failure, nothing (the counter step included). `proximoNumero`
// takes the activity number inside the write. Returns the number; throws
// ErroBanco.
QString GravarNovaAtividade(const TNovaAtividade& nova, const std::function<QString()>& proximoNumero);
