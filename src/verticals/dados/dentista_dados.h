// The dentist register (`dentista`) and the weekday agenda tables
// (`segunda` .. `domingo`) on the network connection. A dentist's save with
// its rename in the treatment and agenda tables, a dentist's removal
// (refused while the agenda names him, checked in the statement itself),
// and a generation of free slots for a period are each one business write:
// a failure throws ErroBanco and leaves nothing of that write. A generation
// holds the dentist's row for its time, so two stations generating the same
// dentist take turns and never exceed the chairs.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "verticals/regras/agenda_dentista.h"

class TConexao;

struct TDentista {
  qint64 Recno = 0;
  // The general columns the register writes, by their declared names
  // ("Nome", "CRO", "Especialidade" ...), as text; dates "dd/mm/yyyy".
  QMap<QString, QString> Campos;
  AgendaDentista::TSemana Semana{};
  QString Nome() const { return Campos.value(QStringLiteral("Nome")); }
};

struct TLinhaAgenda {
  qint64 Recno = 0;
  QDateTime Data, DataHoraGerou;
  QString Paciente, QuemGerou;
};

struct TResultadoGeracao {
  int Excluidas = 0, Criadas = 0;
};

class TDentistasDados {
public:
  explicit TDentistasDados(TConexao& rede) : m_rede(rede) {}

  // The general columns the window writes, in the order it shows them.
  static const QStringList& ColunasGerais();
  // The tables a rename rewrites, in order: `radiog`, `radiogdt` and the
  // seven weekday tables; none when the name did not change or the row is new.
  static QStringList TabelasRenomeadas(const QString& antigo, const QString& novo);

  // Every dentist, by name.
  std::vector<TDentista> Listar();
  bool EspecialidadeExiste(const QString& descricao);
  // Saves the dentist (new when `Recno` is 0) and, when it was being
  // edited under another name, that name in the tables that hold it.
  // Returns its record number.
  // Given the dentist as the window read it (`lidos`, `Colunas` of it), a
  // change writes the columns changed since, refused when another station
  // changed one of them meanwhile (see GravarRegistro).
  qint64 Gravar(const TDentista& d, const QString& nomeAntigo,
                const std::function<void(const QString&)>& aviso = {},
                std::vector<std::pair<QString, QVariant>>* lidos = nullptr);
  // The columns a save writes and their values.
  static std::vector<std::pair<QString, QVariant>> Colunas(const TDentista& d);
  // False (nothing deleted) while a weekday table names the dentist.
  bool Excluir(qint64 recno);

  std::vector<TLinhaAgenda> Agenda(int dia, const QString& dentista);
  void ExcluirAgenda(int dia, qint64 recno);

  // The free slots of the period made anew from the schedule: the free
  // rows of the period deleted, then every start given as many rows as it
  // has chairs, its booked rows counted. `dia` is told each date.
  TResultadoGeracao Gerar(const QString& dentista, const AgendaDentista::TSemana& semana, const QDate& inicio,
                          const QDate& fim, const QString& usuario, const QDateTime& agora,
                          const std::function<void(const QDate&)>& dia = {});

private:
  TConexao& m_rede;
};
