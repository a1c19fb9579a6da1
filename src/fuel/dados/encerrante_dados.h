// The nozzle closings (`encerra`): one per nozzle, attendant and day, its
// figures worked out from the fuellings and calibrations of that day when it
// is saved. A save (the closing with the real reading reaching the nozzle's
// `marcalitros`) is one business write that refuses, in its own statement,
// a second closing of the same nozzle, attendant and day. Failures throw
// ErroBanco; nothing of a failed write remains.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

#include "fuel/regras/encerrante_regras.h"

class TConexao;

struct TEncerra {
  qint64 Recno = 0;
  QString Bomba, Funcionario, Tanque, Material, AtualizadoQuem;
  QDate Data;
  double FimLitrosReal = 0;
  TContaEncerrante Conta;
  QDateTime AtualizadoDataHora;
};

class TEncerranteDados {
public:
  explicit TEncerranteDados(TConexao& rede) : m_rede(rede) {}

  // The rows of "select * from encerra <resto>" (`resto`: where/order/limit
  // built from code, values bound as `valores`).
  std::vector<TEncerra> Listar(const QString& resto, const std::vector<std::pair<QString, QVariant>>& valores = {});

  // The nozzle typed: its tank and the tank's material; the message (after
  // the user's name) when the nozzle or its tank is not registered.
  struct Bico {
    QString Tanque, Material, Erro;
  };
  Bico ConferirBico(const QString& bomba);

  // `SemAbastecimento`: no fuelling of the nozzle that day, and its
  // totalizer did not move past the last closing (or there is none): saved
  // unworked. `EncerranteSemAbastecimento`: no fuelling, but the real
  // reading is past the last closing's: saved with that movement as its
  // difference, and said (`Detalhe`). `AbastecimentoDeOutro`: the nozzle's
  // fuellings that day are other attendants' (or none's): refused, nothing
  // saved; `Detalhe` names them.
  enum class Resultado {
    Gravado,
    SemAbastecimento,
    EncerranteSemAbastecimento,
    AbastecimentoDeOutro,
    BicoVazio,
    Duplicado
  };
  // Saves the closing (a new one when `Recno` is 0), working out its figures
  // when nozzle, day and attendant are filled; the row gets its figures,
  // stamp and record number back. Refused rows write nothing.
  Resultado Gravar(TEncerra& e, const QString& quem, const QDateTime& agora);
  // What the last save found, for its message (after the user's name).
  const QString& Detalhe() const { return m_detalhe; }
  void Excluir(qint64 recno);

private:
  TConexao& m_rede;
  QString m_detalhe;
};
