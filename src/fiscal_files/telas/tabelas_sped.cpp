#include "fiscal_files/telas/tabelas_sped.h"

#include "schema/generico_db.h"

void CriarTabelasLidasPeloSped() {
  TGenericoDb db;
  for (void (TGenericoDb::*cria)(QObject*) :
       {&TGenericoDb::CriaConfigGeral, &TGenericoDb::CriaConfigSped, &TGenericoDb::CriaEmpresa,
        &TGenericoDb::CriaCidade, &TGenericoDb::CriaPais, &TGenericoDb::CriaCliente, &TGenericoDb::CriaFornec,
        &TGenericoDb::CriaVenda, &TGenericoDb::CriaOs, &TGenericoDb::CriaMoviment, &TGenericoDb::CriaVendaDet,
        &TGenericoDb::CriaOsDet, &TGenericoDb::CriaMovDet, &TGenericoDb::CriaTanque, &TGenericoDb::CriaEstoque,
        &TGenericoDb::CriaUnidade, &TGenericoDb::CriaNatureza, &TGenericoDb::CriaDanfe, &TGenericoDb::CriaRecPag,
        &TGenericoDb::CriaEstado, &TGenericoDb::CriaBomba, &TGenericoDb::CriaAfere, &TGenericoDb::CriaRegistroE116,
        &TGenericoDb::CriaRegistroE250, &TGenericoDb::CriaImpFiscal, &TGenericoDb::CriaSint60A})
    (db.*cria)(nullptr);
}
