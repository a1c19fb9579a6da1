// The task alerts of a workstation (`quorelalerta`, local database): made
// for the logged user from the organizer's open activities and progress
// entries, counted and listed by situation, and answered ("Siga",
// "Descartar") on the network database. Values go bound. Throws ErroBanco.
#pragma once

#include <QDateTime>
#include <QString>
#include <vector>

class TConexao;

struct TAlertaTarefa {
  qint64 Recno = 0, RecnoRelacionado = 0;
  QString Aplicativo, ClienteAssunto, Atividade, Situacao, Responsavel, Usuario, Documento;
  QDateTime Aviso, Criacao;
};

namespace AlertasDados {

// The user's reminders at `agora`, one row per item and situation:
// - activities of the user's responsibility ("Tessara"): alert due
//   ("Andamento Alerta"), past the deadline ("Atrasado"); activities the
//   user created whose entries are all concluded ("Pendente Conclusão");
// - the user's open entries ("Andamento"): unseen ("Não Visto"), seen and
//   not acknowledged ("Não Ciente"), past their deadline ("Atrasado"),
//   alert due ("Andamento Alerta").
std::vector<TAlertaTarefa> Pendencias(TConexao& rede, const QString& apelido, const QDateTime& agora);
// Replaces the workstation's reminders with these, in one transaction.
void Gravar(TConexao& local, const std::vector<TAlertaTarefa>& alertas);

// Rows of a situation (empty: all), in the order the window lists them.
std::vector<TAlertaTarefa> Listar(TConexao& local, const QString& situacao = QString());
int Contar(TConexao& local, const QString& situacao);
void Apagar(TConexao& local, qint64 recno);
void ApagarTodos(TConexao& local);

// "Siga": the item's alert moves to `momento`. "Descartar": to the item's
// own deadline. Both on the network database.
void Remarcar(const TAlertaTarefa& alerta, const QDateTime& momento);
void Descartar(const TAlertaTarefa& alerta);

}  // namespace AlertasDados
