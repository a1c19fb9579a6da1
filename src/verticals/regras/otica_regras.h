// The optical register's rules: the customer list's filter, sort and
// caption, the checks before this window saves a customer, the uses that
// stop a customer's removal, and the eyeglass prescription (its 28
// measures in the order the "Receita" panel shows them, the checks before
// a save). No widgets and no database here.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>

#include "parties/regras/cliente_regras.h"

namespace RegrasOtica {

// The 28 measure columns, row by row (far right, far left, near right,
// near left), each row: esferico, cilindrico, eixo, dnp, pelicula,
// alturapupilar, adicao.
const QStringList& ColunasMedidas();
// "Esférico" .. "Adição", the panel's column titles.
const QStringList& TitulosMedidas();
inline constexpr int kTamanhoMedida = 14;

// The list filter: "Cliente" on the trade name's beginning, replaced by
// "Animal" on the legal name's; the text bound as typed ("D'ÁVILA").
RegrasCliente::TClausula Filtro(const QString& cliente, const QString& animal);

// The customer grid's columns: the field, the title ("Nome Fantasia",
// "Empresa (F3)", "Fone Comercial", "Fone Residencial", "Fax").
const QStringList& ColunasGrade();
const QStringList& TitulosGrade();
// The sort field of a grid column; empty for a column the customer table
// does not have (the prescription grid's, for one).
QString CampoOrdem(const QString& coluna);

// The customer's fields this window checks before a save.
struct TClienteOtica {
  QString Fantasia, Nome, Empresa;
  qint64 Recno = 0;
};
struct TRecusaOtica {
  QString Texto;   // without the user's name when `SemApelido`
  QString Coluna;  // the grid column or page field to select
  bool SemApelido = false;
};
struct TOpcoesOtica {
  bool MultiEmpresa = false;   // the hub's setting "S"
  bool ColunaEmpresa = false;  // the company column shown
  QStringList EmpresasVisiveis;
};
// The five checks in their order; the first failure stands. `especial`
// is the hub's check for quote, double quote, slash, backslash or
// back-quote; `fantasiaDeOutro` another customer holding the trade name.
std::optional<TRecusaOtica> ChecarCliente(const TClienteOtica& c, const TOpcoesOtica& opcoes,
                                          const std::function<bool(const QString&)>& especial,
                                          const std::function<bool(const QString& fantasia, qint64 recno)>& fantasiaDeOutro);

// The uses that stop a removal: sales, the ledger kinds of the customer's
// titles (in the order met) and prescriptions. Empty when free;
// otherwise "Impossível Excluir. Registro Usado em " + the uses + " !!!".
QString RecusaExclusao(bool vendas, const QStringList& tiposTitulos, bool receitas);

// The prescription's checks before a save, in order: the customer's trade
// name, the doctor, the date.
struct TRecusaReceita {
  QString Texto;
  bool Cliente = false;  // the customer grid takes the focus
};
std::optional<TRecusaReceita> ChecarReceita(const QString& fantasia, qint64 medico, bool temData);

inline const QString kSemReceitas =
    QStringLiteral(", não existe dados de registro de receita para ser impresso !!!");
inline const QString kModeloHistorico = QStringLiteral("ListOticaRegistrosDeReceita.fr3");

}  // namespace RegrasOtica
