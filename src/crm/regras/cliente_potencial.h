// Rules of the potential-client register: the checks a prospect passes
// before it is saved (mandatory fields by network option, taxpayer check
// digits, e-mail, duplicate trade name), the birthday kept beside the birth
// date, and the window's caption. Plain
// values; the duplicate test and the e-mail check come in as values and a
// function, so nothing here reads the database or shows a window.
#pragma once

#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace RegrasClientePotencial {

// A prospect's columns by their `clipot` names ("Fantasia", "CPF", ...).
using TCampos = QMap<QString, QString>;

struct TContextoGravacao {
  QString Usuario;  // the logged user's nickname, which opens most messages
  std::function<bool(const QString& opcao)> Opcao;  // network option on
  bool MultiEmpresa = false;
  QStringList EmpresasDoUsuario;  // the company names the user may use
  bool FantasiaDuplicada = false;  // another row holds the trade name
  // The e-mail check, which tells the user itself; true when it may be saved.
  std::function<bool(const QString& email)> EmailValido;
};

struct TRecusa {
  int Numero = 0;      // the check that refused (1-26)
  QString Mensagem;    // empty: the check told the user itself
  QString Campo;       // the column whose control takes the focus
  bool NaGrade = false;  // that column on the grid (else its edit on the data page)
};

// The first check the prospect fails, in the register's order; none when it
// may be saved.
std::optional<TRecusa> ConferirGravacao(const TCampos& campos, const TContextoGravacao& c);

// The birthday "dd/mm" of a birth date; empty without one (07/03/1990 -> "07/03").
QString Aniversario(const QDate& nascimento);

// The caption of the list: "1234 Cliente(s) Potencial(is) Mostrado apenas
// 100 - use Filtro" for the first hundred, "12 Cliente(s) Potencial(is)" for
// a filtered list; the clinic says "Paciente(s)"/"Pacientes(s)".
QString Legenda(qint64 total, bool limitada, bool clinica);
constexpr int kLimiteLista = 100;

}  // namespace RegrasClientePotencial
