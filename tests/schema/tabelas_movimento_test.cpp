// Document and movement tables: payment methods of a new table, issue times
// from the cash rows, NF-e environment and fuel lines.
#include "support/teste.h"

// Failures show the texts themselves.
#define EXPECT_TEXTO(a, b) EXPECT_EQ(QString(a).toStdString(), QString(b).toStdString())

#include "schema/generico_db.h"
#include "shared/proceda.h"

namespace {

TEST_F(TesteComBanco, FormasDePagamentoSemeadasEmOrdem) {
  Conectar();
  TGenericoDb db;
  db.CriaLocFormaPag(Proceda.get());
  db.CriaLocFormaPag(Proceda.get());
  EXPECT_TEXTO(Valor(QStringLiteral("select count(*) from information_schema.columns where table_schema='") + Nome() +
                  QStringLiteral("' and table_name='formapag'")),
            QStringLiteral("51"));
  EXPECT_TEXTO(Valor(QStringLiteral("select group_concat(concat(descricao,':',administracao,':',tarifa,':',dias) "
                                 "order by recno separator ' ') from formapag"),
                  Nome()),
            QStringLiteral("DINHEIRO:0.00:0.00:0 VISA:3.50:0.00:30 REDESHOP:2.20:0.00:2 CREDICARD:4.00:0.00:30 "
                           "AMERICAN:3.00:0.00:30 MASTER DINNER:4.00:0.00:30 BOLETO:0.00:0.00:0 TROCA:0.00:0.00:0 "
                           "CHEQUE:0.00:0.00:0 TICKET ELETRONICO:0.00:0.00:0"));
}

TEST_F(TesteComBanco, DocumentosNotasECombustivelAcertados) {
  Conectar();
  TGenericoDb db;
  db.CriaCaixa();
  db.CriaVenda();
  db.CriaDanfe();
  db.CriaTanque();
  db.CriaMovDet();
  Sql(QStringLiteral("insert into caixa (empresa,documento,datahoraemissao) values "
                     "('E1','VN-00000001/26-1','2026-03-05 10:11:12'),('E2','VN-00000002/26','2026-03-06 08:00:00')"),
      Nome());
  Sql(QStringLiteral("insert into venda (empresa,numero,emissao) values ('E1','VN-00000001/26',null),"
                     "('E1','VN-00000003/26','2026-01-01 00:00:00'),('E1','VN-00000002/26',null)"),
      Nome());
  Sql(QStringLiteral("insert into danfe (danfe,ambiente) values ('A',null),('B','Homologacao')"), Nome());
  Sql(QStringLiteral("insert into tanque (nome,empresa,codigo) values ('T1','E1','GAS')"), Nome());
  Sql(QStringLiteral("insert into movdet (tanque,empresa,codigo,tipo) values ('T1','E1','X',''),('T9','E1','Y',null),"
                     "('T1','E1','Z','1')"),
      Nome());
  // An older fuel table with a four-decimal margin.
  Sql(QStringLiteral("alter table movdet change mva mva double(16,4)"), Nome());
  db.CriaVenda();
  db.CriaDanfe();
  db.CriaMovDet();
  EXPECT_TEXTO(Valor(QStringLiteral("select group_concat(ifnull(emissao,'-') order by numero) from venda"), Nome()),
            QStringLiteral("2026-03-05 10:11:12,-,2026-01-01 00:00:00"));
  EXPECT_TEXTO(Valor(QStringLiteral("select group_concat(ambiente order by danfe) from danfe"), Nome()),
            QStringLiteral("Producao,Homologacao"));
  EXPECT_TEXTO(Valor(QStringLiteral("select group_concat(concat(tanque,codigo,tipo) order by recno) from movdet"), Nome()),
            QStringLiteral("T1GAS2,T9Y2,T1GAS1"));
  EXPECT_TEXTO(Valor(QStringLiteral("select numeric_scale from information_schema.columns where table_schema='") +
                  Nome() + QStringLiteral("' and table_name='movdet' and column_name='mva'")),
            QStringLiteral("7"));
}

}  // namespace
