// The tables the customer register reads and writes, on a connected hub
// whose network database is empty, without the seed customer.
#pragma once

#include "schema/generico_db.h"
#include "shared/proceda.h"

inline void CriarTabelasDoCadastro() {
  TGenericoDb db;
  db.CriaCliente();
  db.CriaRecPag();
  db.CriaHstConta();
  db.CriaVenda();
  db.CriaOs();
  db.CriaCep();
  db.CriaLogradouro();
  ExecutaSqlSemReplicacao(
      QStringLiteral("create table if not exists bairro (recno int auto_increment primary key, bairro varchar(30))"));
  ExecutaSqlSemReplicacao(QStringLiteral("delete from cliente"));
}
