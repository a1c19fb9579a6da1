// The optical register's reads and writes on the network connection: the
// customer list (every customer at opening, a sorted or filtered read with
// the 100-row limit), the eyeglass prescriptions of a customer (`otica`)
// with their doctor's name, a prescription's save, the customer's save
// (a new trade name carried into every table that names the customer, in
// the same write) and the customer's removal (refused while a sale, a title
// or a prescription names him, checked inside the write; his service
// contracts go with him). Failures throw ErroBanco; nothing of a failed
// write remains.
#pragma once

#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "parties/regras/cliente_regras.h"

class TConexao;
class TConsulta;

struct TLinhaClienteOtica {
  qint64 Recno = 0;
  QString Fantasia, Empresa, FoneComercial, FoneResidencial, Fax;
};

struct TReceita {
  qint64 Recno = 0, Cliente = 0, Medico = 0;
  QDate Data;
  QString Obs, NomeMedico;
  QMap<QString, QString> Medidas;  // by column, see RegrasOtica::ColunasMedidas
};

class TOticaDados {
public:
  explicit TOticaDados(TConexao& rede) : m_rede(rede) {}

  // Every customer, in the table's order: the rows as read (recno,
  // fantasia, empresa, fonecomercial, foneresidencial, fax), turned into
  // text only when shown (`Linha`).
  std::shared_ptr<TConsulta> Abrir();
  int Contar();
  // Customers meeting the clause, ordered by `campo` (a grid column's
  // field), at most `limite` of them (0: all).
  std::shared_ptr<TConsulta> Ler(const RegrasCliente::TClausula& filtro, const QString& campo, int limite);
  // Row `i` (from 0) of such a list.
  static TLinhaClienteOtica Linha(TConsulta& lista, int i);

  std::vector<TReceita> Receitas(qint64 cliente);
  // Saves the prescription (new when `Recno` is 0); returns its number.
  // Given the prescription as the window read it (`lidas`, `ColunasReceita`
  // of it), a change writes the columns changed since, refused when another
  // station changed one of them meanwhile (see GravarRegistro).
  qint64 GravarReceita(const TReceita& r, std::vector<std::pair<QString, QVariant>>* lidas = nullptr);
  // The columns a prescription's save writes and their values.
  static std::vector<std::pair<QString, QVariant>> ColunasReceita(const TReceita& r);
  // The doctor's name by record number; empty when there is none.
  QString NomeMedico(qint64 medico);

  // Saves the customer (new when `Recno` is 0); an edited customer whose
  // trade name changed from `fantasiaAntiga` takes it into every table in
  // the same write. Only the columns changed from `lido` (the row as the
  // window read it) are written; one another station changed since is an
  // `ErroBanco` that names it, nothing written. Returns the record number.
  qint64 GravarCliente(const RegrasCliente::TCliente& lido, const RegrasCliente::TCliente& c,
                       const QString& fantasiaAntiga,
                       const std::function<void(const QString&)>& aviso = {});
  // Empty when the customer was deleted (with his service contracts when
  // table `software` holds rows); otherwise the refusal, nothing deleted.
  QString ExcluirCliente(qint64 recno, const QString& fantasia);

private:
  TConexao& m_rede;
};
