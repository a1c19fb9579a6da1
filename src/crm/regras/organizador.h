// Rules of the activity organizer: the two views (open and archived), the
// users its lists offer, the durations it shows, the texts and pictures of
// the activity tree, the seen mark of a progress entry and the checks of a
// new activity. Plain values; nothing here reads the database or raises.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

namespace RegrasOrganizador {

// The maker's software-house edition (`NomeModulo`, compared upper-cased):
// only there do activities carry the client's system and version, the
// profile page and the contract checks.
inline const QString kModuloSoftwareHouse = QStringLiteral("KELVAR");
bool ModuloSoftwareHouse(const QString& nomeModulo);

// The table pair a view shows: open activities with their entries, or the
// archive.
struct TTabelas {
  QString Atividade;  // `TabelaAtividade`
  QString Andamento;  // `TabelaAndamento`
};
inline const TTabelas kTabelasAbertas{QStringLiteral("atendcli"), QStringLiteral("andamat")};
inline const TTabelas kTabelasArquivo{QStringLiteral("concluid"), QStringLiteral("andamhs")};

// --- users offered ------------------------------------------------------------------
struct TUsuario {
  QString Apelido, Setor;
  QDate FeriasInicio, FeriasFim;  // null: not given
};
// On vacation today: today is not after the end and not before the start
// (a date not given counts as the earliest date, so without an end nobody
// is on vacation).
bool EmFerias(const QDate& hoje, const QDate& inicio, const QDate& fim);
struct TListasUsuarios {
  QStringList Setores;       // every sector named, once, sorted
  QStringList Listados;      // the users not on vacation, sorted: forwarding and filter lists
  QStringList Seguidores;    // inclusion followers: the listed and the logged user, sorted
  QStringList Responsaveis;  // inclusion responsible: the same
};
TListasUsuarios ListasDeUsuarios(const std::vector<TUsuario>& usuarios, const QDate& hoje, const QString& logado);

// --- durations ----------------------------------------------------------------------
// The time from one moment to another as the organizer writes it
// ("01d 02h 03m 04s"), by calendar second counts; empty when a moment is
// missing.
QString Duracao(const QDateTime& de, const QDateTime& ate);

// --- the activity tree ------------------------------------------------------------
// Pictures of the tree (indexes of the hub's 32-pixel list).
enum ImagemArvore {
  kImagemSetor = 4,        // the root and the sectors
  kImagemResponsavel = 5,  // a responsible user
  kImagemEmDia = 6,        // an activity on time
  kImagemAtrasada = 7,     // the late node and late activities
  kImagemPrivada = 8,      // a private activity
  kImagemConcluida = 9,    // a concluded activity
};
// "Suporte ( 3 )", "Atrasado ( 0 )", "Ana ( 2 )".
QString TextoSetor(const QString& setor, int quantidade);
QString TextoAtrasado(int quantidade);
QString TextoResponsavel(const QString& responsavel, int quantidade);
// A node's text with its count less one activity: "Ana ( 2 )" gives
// "Ana ( 1 )"; a count never goes below 0; a text without one stays.
QString TextoComUmaMenos(const QString& texto);
// "AT-00000043/25 - Padaria Sol ( 01d 02h 03m 04s )": number, client in word
// capitals and the time open.
QString TextoAtividade(const QString& numero, const QString& cliente, const QDateTime& inicio,
                       const QDateTime& agora);
// A private activity shows as private, else a concluded one as concluded;
// under the late node the rest are late; under its responsible an activity
// is late when its deadline passed (`vencida`).
int ImagemAtividade(bool privada, bool concluida, bool sobAtrasado, bool vencida);
// The activity number a node names: the 14 characters from "AT-"; empty for
// any other node (and for the older "TX-" numbers, which cannot be opened).
QString NumeroDoNo(const QString& texto);
// The window caption after a tree build: " 12 Atividade(s) [Cliente = ABC]".
QString LegendaJanela(int quantidade, const QString& legenda);

// --- progress entries ---------------------------------------------------------------
// The line the addressee's first look appends: "-- Visto --> ANA - 05/03/2025 10:00:00)".
QString LinhaVisto(const QString& apelido, const QString& agora);
// Whether an entry is the logged user's (nicknames compared in capitals).
bool MesmoUsuario(const QString& a, const QString& b);

// --- a new activity -------------------------------------------------------------------
// The deadline an activity name gives: now plus its days, none without days.
QDateTime PrazoDaAtividade(int dias, const QDateTime& agora);
// A date-time field ("dd/mm/yyyy hh:mm", seconds optional; a two-digit year
// is 20yy; no time is 00:00); invalid when it holds no date.
QDateTime LerPrazo(const QString& texto);

// The rows of the inclusion panel the options show.
struct TLinhasInclusao {
  bool Contato = true, Prioridade = true, Assunto = true, Atividade = true, Prazo = true, Valor = true;
  bool Sistema = false, Versao = false, Perfil = false;  // the software-house edition's
};
// What the panel holds when "&Siga" checks it.
struct TCamposInclusao {
  QString Contato, Prioridade, Assunto, Sistema, Versao, Atividade, Perfil, Prazo, Descricao, Responsavel;
};
enum class CampoInclusao { Nenhum, Contato, Prioridade, Assunto, Sistema, Versao, Atividade, Perfil, Prazo,
                           Descricao, Responsavel };
// The first check the panel fails, with the message that follows the
// nickname (", Prioridade não pode ficar em branco !!!"); `Campo` Nenhum
// when it passes.
struct TRecusa {
  CampoInclusao Campo = CampoInclusao::Nenhum;
  QString Mensagem;
};
TRecusa ChecarInclusao(const TCamposInclusao& campos, const TLinhasInclusao& linhas);

}  // namespace RegrasOrganizador
