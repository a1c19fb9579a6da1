// The companies of the group: the tables that store a company's short name,
// the checks of a name, the rename carried into every table that holds it,
// the adoption of the rows without a company by a new company, and the
// guard that keeps a company in use from being deleted.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "platform/banco.h"

// The tables whose `empresa` column follows a renamed company, in the order
// they are walked (`oshst` is listed twice, as the installations always did).
const QStringList& TabelasComEmpresa();
// The tables whose `EmpresaBaixa` (company the stock leaves from) follows too.
const QStringList& TabelasComEmpresaBaixa();

// One table of the delete guard and the words shown after the user's name.
struct GuardaEmpresa {
  QString Tabela;
  QString Mensagem;
};
const std::vector<GuardaEmpresa>& GuardasEmpresa();

// Why a short name cannot be saved; empty when it can. `existe` tells that
// another row already has that name.
QString RecusaNomeEmpresa(const QString& nome, bool existe);

class TEmpresasGrupo {
public:
  explicit TEmpresasGrupo(TConexao& conexao) : m_conexao(conexao) {}

  // True when a row other than `recno` (0: none) has that short name.
  bool NomeExiste(const QString& nome, qint64 recno);
  qint64 Quantidade();
  // The first table of the guard that still holds a row of the company;
  // always asked of the server, whatever machine holds its files.
  std::optional<GuardaEmpresa> EmUso(const QString& nome);
  // The statements that carry a rename (`antigo` not empty) or adopt the rows
  // without a company (`antigo` empty) into `novo`: only tables that exist,
  // have the column and hold a row; each with its values bound.
  std::vector<QString> Cascata(const QString& antigo, const QString& novo);

private:
  TConexao& m_conexao;
  QHash<QString, QString> tabelasComColuna(const QString& coluna);
};
