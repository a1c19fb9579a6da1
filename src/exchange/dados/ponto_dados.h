// The time clock's reads and writes on the network database: the employees
// who punch, their schedule and passwords, the day rows of `ponto` (built
// from the weekly schedule, one row per employee and day, the table's
// unique key making sure two workstations building the same day at once
// leave one row), the punches, the planned times and the corrections with
// their log event. Every value is bound; failures throw ErroBanco.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "exchange/regras/ponto_regras.h"

class TConexao;

struct TFuncionarioPonto {
  QString Apelido, Senha, DireitoSenha, RegistraPonto;
  QByteArray Foto;
  // The weekly schedule, by weekday prefix ("Seg" ... "Dom") and slot.
  std::array<std::array<QString, 4>, 7> Agenda;
  bool Registra() const { return RegistraPonto == QLatin1String("S"); }
  // The four planned times of a day's weekday.
  std::array<QString, 4> AgendaDo(const QDate& dia) const { return Agenda[size_t(dia.dayOfWeek() - 1)]; }
};

class TPontoDados {
public:
  explicit TPontoDados(TConexao& rede) : m_c(rede) {}

  // The names of the employees on the time clock who are not dismissed
  // (sorted, no repeats).
  QStringList Funcionarios();
  std::optional<TFuncionarioPonto> Funcionario(const QString& apelido);
  // The reasons a correction may give (`pontooco`).
  QStringList Motivos();

  std::optional<TDiaPonto> Dia(const QString& usuario, const QDate& data);
  std::vector<TDiaPonto> Periodo(const QString& usuario, const QDate& inicio, const QDate& fim);

  // Builds the employee's day rows from `inicio` to `fim` (the start day even
  // when the end is earlier), as one write: a flagged employee's days take
  // the planned times of his weekday (an empty one "00:00"); a row that
  // exists keeps everything and gets the planned times only when it had none;
  // an employee not on the time clock gets days without planned times.
  // Nothing is built when today's row already has a planned time.
  // Returns the rows created.
  int MontarDias(const QString& usuario, const QDate& inicio, const QDate& fim, const QDate& hoje);

  // Records a punch in its slot, only while the slot is still empty (a
  // second workstation may have punched it since); false when it was not.
  bool GravarBatida(qint64 recno, int slot, const QString& hora);
  void GravarPrevistos(qint64 recno, const std::array<QString, 4>& previstos);
  // Saves the corrections, the reason and its detail with the user who
  // saved them, and logs "Ponto Ocorrência" in the same write.
  void GravarCorrecao(const TDiaPonto& dia, const QString& usuarioLogado);

private:
  TConexao& m_c;
};
