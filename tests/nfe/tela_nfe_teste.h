// The tables the NF-e issuing screen reads and writes, for its tests.
#pragma once

#include "schema/generico_db.h"
#include "shared/proceda.h"

inline void CriarTabelasTelaNfe(TFormProceda& hub) {
  TGenericoDb db;
  db.CriaLocDadosNF(&hub);
  db.CriaVenda();
  db.CriaVendaDet();
  db.CriaOs();
  db.CriaOsDet();
  db.CriaEstoque();
  db.CriaCliente();
  db.CriaFornec();
  db.CriaTranspor();
  db.CriaDanfe();
  db.CriaDanfecc();
  db.CriaConfigGeral();
  db.CriaCidade();
}
