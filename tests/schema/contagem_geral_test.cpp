// The full stock recount run from the upgrade's question, with its repairs
// and closing message, and the fuel tank recount.
#include "schema/teste_contagem.h"

namespace {

using ContagemGeral = TesteComModulo;

TEST_F(ContagemGeral, PerguntaDaAtualizacaoEContagemComReparos) {
  Proceda->TipoMicro.Text = QStringLiteral("UNICO");
  // A sale to count (a database without any document line is not asked).
  Declarar({&TGenericoDb::CriaVenda, &TGenericoDb::CriaVendaDet, &TGenericoDb::CriaEstoque});
  S("insert into estoque (empresa,codigo,unidade) values ('MATRIZ','P0','UN')");
  S("insert into venda (empresa,numero,tipo,data) values ('MATRIZ','VN-0','1','2026-01-04')");
  S("insert into vendadet (empresa,numero,codigo,tipo,qtde,unidade) values ('MATRIZ','VN-0','P0','',1,'UN')");
  Roteiro.Responder(QStringLiteral("SIM"));
  ASSERT_TRUE(db->AtualizaVersao(QStringLiteral("VarnelPAF"), QStringLiteral("4.60.000-7"), QStringLiteral("configgrl"),
                                 QStringLiteral("VersaoVarnelFi"), QStringLiteral("configversao"),
                                 QStringLiteral("VersaoVarnelFi"), 400));
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("deseja fazer contagem de estoque automatica ?")));
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("ANA, contagem concluída com sucesso !!! duração da contagem = ")));
  EXPECT_EQ(Proceda->Decimais.Text, QStringLiteral("2"));

  S("delete from venda");
  S("delete from vendadet");
  S("delete from estoque");
  S("insert into estoque (empresa,codigo,unidade,saldo,tipoproduto,cobraricms,tributaria,ativo,estoqueextra1,"
    "tributarapenassaida,cobraricmssubstituicao,peso,indic_producao,indic_arredondamento) values "
    "('MATRIZ','P1','UN',99,'Produto','','','', 'AZUL',null,'',null,null,'Q'),"
    "('MATRIZ','P2','UN',0,'Produto','T','',null,'AZUL','T','T',2.5,'A','X'),"
    "('MATRIZ','P3','UN',0,'Produto','F',null,'N','D''AGUA','',null,null,null,null)");
  S("insert into venda (empresa,numero,tipo,data) values ('MATRIZ','CP-1','2','2026-01-05'),"
    "('MATRIZ','VN-1','1','2026-01-06')");
  S("insert into vendadet (empresa,numero,codigo,tipo,qtde,unidade,precovenda) values "
    "('MATRIZ','CP-1','P1','',10,'UN',1),('MATRIZ','VN-1','P1','',3,'UN',2),('MATRIZ','VN-9','P1','1',1,'UN',1234.5)");
  S("insert into seriecp (empresa,numero,codigo,codigobarra) values ('MATRIZ','CP-1','P1','S-OK'),"
    "('MATRIZ','CP-1','P1','S-VENDIDO'),('MATRIZ','CP-7','P1','S-PERDIDO')");
  S("insert into serievn (empresa,numero,codigo,codigobarra) values ('MATRIZ','VN-1','P1','S-VENDIDO')");
  db->ContagemEstoque();

  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("ANA, foram detectados registros perdidos em seus arquivos, estes registros "
                                             "foram colocados no arquivo de Log, Qtde=2 !!! Duração da Contagem = ")));
  EXPECT_TEXTO(V("select group_concat(numero order by recno) from vendadet"), "CP-1,VN-1");
  EXPECT_TEXTO(V("select group_concat(concat(codigo,':',saldo,':',cobraricms,':',ifnull(tributaria,'-'),':',ativo) "
                 "order by codigo) from estoque"),
               "P1:7.0000:F::S,P2:0.0000:T:000:S,P3:0.0000:F:-:N");
  // The other flags, the weight and the production marks.
  EXPECT_TEXTO(V("select group_concat(concat_ws(':',codigo,tributarapenassaida,cobraricmssubstituicao,peso,"
                 "indic_producao,indic_arredondamento) order by codigo) from estoque"),
               "P1:F:F:0.0000:T:T,P2:T:T:2.5000:A:X,P3:F:F:0.0000:T:T");
  EXPECT_TEXTO(V("select group_concat(descricao order by descricao) from extra1"), "AZUL,D'AGUA");
  EXPECT_TEXTO(V("select group_concat(codigobarra order by codigobarra) from seriecp"), "S-OK,S-VENDIDO");
  EXPECT_TEXTO(V("select group_concat(codigobarra order by codigobarra) from serie"), "S-OK");
  const QString log = Valor(QStringLiteral("select group_concat(detalhe separator '|') from ") + Log() +
                                QStringLiteral(" where operacao='Fragmento'"),
                            Nome());
  EXPECT_TRUE(log.contains(QStringLiteral("Cod:P1  Empresa:MATRIZ   Numero:VN-9  Qtde:1")) &&
              log.contains(QStringLiteral("Valor Unitario:1.234,500000")))
      << log.toStdString();
  EXPECT_TRUE(log.contains(QStringLiteral("Serial Entrada:S-PERDIDO\r\n Código:P1"))) << log.toStdString();
  EXPECT_EQ(Proceda->Decimais.Text, QStringLiteral("2"));
}

// Each line takes its document's kind and date, or is lost without one; a
// second run finds everything in place but a document's date changed since.
TEST_F(ContagemGeral, TipoDataEMarcaDasLinhas) {
  Declarar({&TGenericoDb::CriaVenda, &TGenericoDb::CriaVendaDet, &TGenericoDb::CriaMoviHst, &TGenericoDb::CriaDetHst,
            &TGenericoDb::CriaEstoque});
  S("insert into venda (empresa,numero,tipo,data) values ('MATRIZ','PD-1','6','2026-02-01'),"
    "('MATRIZ','PD-2','A','2026-02-02'),('MATRIZ','PD-3',null,null),('MATRIZ','VN-7','7','2026-02-03'),"
    "('MATRIZ','VN-8','6','2026-02-04'),('MATRIZ','CP-8','6','2026-02-05'),('MATRIZ','','1','2026-02-06'),"
    "('FILIAL','PD-1','2','2026-02-07')");
  // A line: its document, its kind and date before the run, and after it
  // (lost: removed).
  struct Caso {
    const char *numero, *empresa, *tipo, *data, *depois;
  };
  const Caso casos[] = {
      {"PD-1", "MATRIZ", "1", "2025-01-01", "6:2026-02-01"},  // the document's kind and date
      {"PD-1", "MATRIZ", "R", "2026-02-01", "R:2026-02-01"},  // an R or X line keeps its kind
      {"PD-1", "MATRIZ", "X", nullptr, "X:2026-02-01"},
      {"PD-2", "MATRIZ", "a", "2026-02-02", "A:2026-02-02"},  // another case is another kind
      {"PD-3", "MATRIZ", "1", "2025-01-01", "-:-"},           // the document has neither
      {"VN-7", "MATRIZ", "1", nullptr, "7:2026-02-03"},       // a sale's number keeps 7
      {"VN-8", "MATRIZ", "", nullptr, "1:2026-02-04"},        // and makes the others a sale
      {"CP-8", "MATRIZ", "1", nullptr, "2:2026-02-05"},       // a purchase's number
      {"CP-8", "MATRIZ", "R", nullptr, "R:2026-02-05"},
      {"PD-1", "FILIAL", "", nullptr, "2:2026-02-07"},  // the document of its company
      {"", "MATRIZ", "1", "2026-02-06", "lost"},        // a document without a number is removed
      {"PD-9", "MATRIZ", "1", "2026-02-01", "lost"},
  };
  QStringList linhas, esperado;
  const auto sqlOuNulo = [](const char* v) { return v ? TextoSql(QString::fromUtf8(v)) : QStringLiteral("null"); };
  for (const Caso& c : casos) {
    linhas << QStringLiteral("(%1,%2,%3,%4,'P1',1,'UN')")
                  .arg(sqlOuNulo(c.empresa), sqlOuNulo(c.numero), sqlOuNulo(c.tipo), sqlOuNulo(c.data));
    if (QLatin1String(c.depois) != QLatin1String("lost"))
      esperado << QString::fromUtf8(c.numero) + QLatin1Char(':') + QString::fromUtf8(c.empresa) + QLatin1Char(':') +
                      QString::fromUtf8(c.depois) + QStringLiteral(":[ ]");
  }
  Sql(QStringLiteral("insert into vendadet (empresa,numero,tipo,data,codigo,qtde,unidade) values ") +
          linhas.join(QLatin1Char(',')),
      Nome());
  S("insert into movihst (empresa,numero,tipo,data) values ('MATRIZ','VH-1','1','2025-05-05')");
  S("insert into dethst (empresa,numero,tipo,data,codigo,qtde,unidade) values ('MATRIZ','VH-1','1',null,'P1',1,'UN'),"
    "('MATRIZ','VH-9','1','2025-05-05','P1',1,'UN')");
  S("insert into estoque (empresa,codigo,unidade,tipoproduto) values ('MATRIZ','P1','UN','Produto')");

  QString depois = esperado.join(QLatin1Char(','));
  for (int vez = 0; vez < 2; ++vez) {
    SCOPED_TRACE(vez);
    if (vez == 1) {
      S("update venda set data='2026-03-01' where numero='PD-2'");
      depois.replace(QStringLiteral("PD-2:MATRIZ:A:2026-02-02"), QStringLiteral("PD-2:MATRIZ:A:2026-03-01"));
    }
    db->ContagemEstoque();
    EXPECT_TRUE(Roteiro.Mostrou(
        vez == 0 ? QStringLiteral("ANA, foram detectados registros perdidos em seus arquivos, estes registros foram "
                                  "colocados no arquivo de Log, Qtde=3 !!! Duração da Contagem = ")
                 : QStringLiteral("ANA, contagem concluída com sucesso !!! duração da contagem = ")));
    EXPECT_TEXTO(V("select group_concat(concat(numero,':',empresa,':',ifnull(tipo,'-'),':',ifnull(data,'-'),':[',"
                   "contagem,']') order by recno) from vendadet"),
                 depois);
    EXPECT_TEXTO(V("select group_concat(concat(numero,':',data,':[',contagem,']')) from dethst"),
                 "VH-1:2025-05-05:[ ]");
    EXPECT_TEXTO(V("select count(*) from venda where numero=''"), "0");
  }
}

TEST_F(ContagemGeral, TanquesDeCombustivel) {
  Declarar({&TGenericoDb::CriaEstoque, &TGenericoDb::CriaMoviment, &TGenericoDb::CriaMovDet, &TGenericoDb::CriaTanque,
            &TGenericoDb::CriaEncerra, &TGenericoDb::CriaBomba, &TGenericoDb::CriaLocMovTanque});
  db->ContagemLumeNegroNova(QStringLiteral("estoque"));  // no fuelling: nothing happens
  S("delete from estoque");
  S("insert into estoque (empresa,codigo,unidade,saldo) values ('MATRIZ','GAS','L',0)");
  S("insert into tanque (nome,empresa,codigo,ocupacao) values ('T1','MATRIZ','GAS',77),('T2','','',0)");
  S("insert into moviment (numero,empresa,tanque,tipo,totallitros,total,descontototal,data) values "
    "('C-1','MATRIZ','T2','2',5000,25000,100,'2026-03-01'),('C-2','MATRIZ','T1','2',9999,1,0,'2026-03-01'),"
    "('A-1','MATRIZ','T1','1',100,500,0,'2026-03-02'),('A-2','5102','T1','1',50,250,0,'2026-03-02')");
  S("insert into movdet (numero,empresa,tanque,tipo,totallitros,total,data) values "
    "('C-2','MATRIZ','T1','2',1000,5000,'2026-03-01'),('C-2','MATRIZ','T1','2',500,2500,'2026-03-01')");
  Sql(QStringLiteral("insert into movtanque (nome) values ('VELHO')"), Proceda->VarnelLocal.Database);
  for (int vez = 0; vez < 2; ++vez) {
    db->ContagemLumeNegroNova(QStringLiteral("estoque"));
    SCOPED_TRACE(vez);
    EXPECT_TEXTO(V("select group_concat(concat(nome,':',ocupacao) order by nome) from tanque"),
                 "T1:1350.0000,T2:5000.0000");
    EXPECT_TEXTO(V("select concat(saldo) from estoque"), "1350.0000");
    EXPECT_TEXTO(V("select group_concat(concat_ws(':',numero,empresa,ifnull(natureza,'-'),totallitros,total) order by "
                   "recno) from moviment"),
                 "C-1:MATRIZ:-:5000.0000:25000.0000,C-2:MATRIZ:-:1500.0000:7500.0000,A-1:MATRIZ:-:100.0000:500.0000,"
                 "A-2::5102:50.0000:250.0000");
    EXPECT_TEXTO(Valor(QStringLiteral("select group_concat(concat_ws(':',nome,data,entrada,saida,saldo) order by nome,data) "
                                      "from movtanque"),
                       Proceda->VarnelLocal.Database),
                 "T1:2026-03-01:1500.0000:0.0000:1500.0000,T1:2026-03-02:0.0000:150.0000:-150.0000,"
                 "T2:2026-03-01:5000.0000:0.0000:5000.0000");
    S("update estoque set saldo=0");
  }
}

}  // namespace
