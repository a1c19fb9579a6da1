// The tables the employee and supplier registers read and write, on a
// connected hub whose network database is empty, without the seed rows.
#pragma once

#include "parties/tabelas_cliente.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"

inline void CriarTabelasDePessoas() {
  CriarTabelasDoCadastro();
  TGenericoDb db;
  db.CriaVendedor();
  db.CriaVendaDet();
  db.CriaOsDet();
  db.CriaVendedorCom();
  db.CriaMoviHst();
  db.CriaDetHst();
  db.CriaOsHst();
  db.CriaOsDetHst();
  db.CriaVisiEmp();
  db.CriaFornec();
  db.CriaFornecContato();
  db.CriaFornecAvaliacao();
  db.CriaEstoque();
  db.CriaCotacao();
  db.CriaEstado();
  ExecutaSqlSemReplicacao(QStringLiteral("delete from vendedor"));
  ExecutaSqlSemReplicacao(QStringLiteral("delete from fornec"));
  ExecutaSqlSemReplicacao(QStringLiteral("delete from estoque"));
}
