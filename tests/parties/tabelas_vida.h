// The tables and session of the customer account tests: a connected hub,
// the ledger, cash, payment forms, accounts and the work tables, operator
// ANA on register 01 of company MATRIZ, working date 20/03/2024.
#pragma once

#include "support/texto_teste.h"

#include <QDate>
#include <ostream>

#include "schema/carga_configuracao.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"


// Gives the customer account tests a known start and clears the global settings afterwards. The
// setup creates the tables, puts in the few rows the tests rely on, then fills the session fields
// and the globals; the cleanup resets the globals alone, leaving tables and session fields as they
// are.
inline const QDate kHojeVida(2024, 3, 20);

inline void PrepararVida(TFormProceda& p) {
  p.VarnelRede.Garantir();
  TGenericoDb db;
  // A call through a member pointer cannot use default arguments, hence the explicit nullptr.
  for (auto cria : {&TGenericoDb::CriaCliente, &TGenericoDb::CriaRecPag, &TGenericoDb::CriaCaixa,
                    &TGenericoDb::CriaConta, &TGenericoDb::CriaLocFormaPag, &TGenericoDb::CriaClienteFidelidade,
                    &TGenericoDb::CriaTmpPagarTmp, &TGenericoDb::CriaTmpRecPagTp, &TGenericoDb::CriaTmpMarca})
    (db.*cria)(nullptr);
  ExecutaSqlSemReplicacao(QStringLiteral("delete from cliente"));
  ExecutaSqlSemReplicacao(QStringLiteral("delete from formapag"));
  // The card has dias 30 with p1 to p3 at zero; the cheque has dias 0, its 30, 60 and 90 in p1 to
  // p3, and no account.
  ExecutaSqlSemReplicacao(QStringLiteral(
      "insert into formapag (descricao,clienteconta,dias,administracao,qtdediv,p1,p2,p3) values "
      "('DINHEIRO','CAIXA',0,0,0,0,0,0),('CARTAO 3X','BANCO',30,3,3,0,0,0),('CHEQUE 3X','',0,0,3,30,60,90)"));
  ExecutaSqlSemReplicacao(QStringLiteral("insert into conta (clienteconta,tipo,limite) values ('BANCO','C','0')"));
  p.ApelidoUsuario.Text = QStringLiteral("ANA");
  p.EmpresaPadrao.Text = QStringLiteral("MATRIZ");
  p.NumeroCaixa.Text = QStringLiteral("01");
  // Must stay the same day as kHojeVida; nothing ties them together.
  p.DataDisplay.Text = QStringLiteral("20/03/2024");
  p.DataHoraDisplay.Text = QStringLiteral("20/03/2024 10:00:00");
  p.Decimais.Text = QStringLiteral("2");
  VendaContaCliente = QStringLiteral("CAIXA");
  // Reset here too, so a value left by an earlier test cannot carry over.
  DiasAtrasoBloqueio = 0;
  AtividadeBloqueio.clear();
  MultaAtraso.clear();
  CartaoPrincipal.clear();
}

inline void LimparConfiguracaoVida() {
  VendaContaCliente.clear();
  DiasAtrasoBloqueio = 0;
  AtividadeBloqueio.clear();
  MultaAtraso.clear();
  CartaoPrincipal.clear();
}
