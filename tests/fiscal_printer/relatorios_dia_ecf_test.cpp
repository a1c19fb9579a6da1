// The fiscal day's text reports, the fuel remainder and the CAT-52 file on
// the emulated printer and the private server.
#include "dia_fiscal_teste.h"

#include <QDir>

#include "fiscal_printer/emulador/convecf.h"
#include "fiscal_printer/emulador/daruma32.h"
#include "fiscal_printer/emulador/elgin_dll.h"
#include "shared/dados/configuracao.h"

namespace {

// Runs the day's reports, the fuel remainder and the CAT-52 export against the emulated printer
// and a test database. Each test picks a printer model, fills the tables, calls one operation of
// camada, and then looks at what it left behind: the lines in MemoApoio, the printer's counters
// and tape, the changed rows, the recorded library calls and the messages shown. PrepararTabelas
// has to run first, and it can run again within a test to change the model while the rows stay.
// The emulated printer is shared, so a test that silences it also gives its voice back.
class RelatoriosDiaEcf : public TesteDiaFiscal {
protected:
  // The printer of a model and the tables of the reports and of a whole
  // coupon, once.
  void PrepararTabelas(const QString& modelo) {
    // Runs on each call, before the guard, so that a later call still switches the printer's
    // model. The clock is set to 18:00 of the current day.
    Preparar(modelo, QDateTime(QDate::currentDate(), QTime(18, 0)));
    // The tables are created once: a second "create table" or "alter table add" would fail, and
    // the rows a test has inserted must survive a change of model.
    if (tabelas) return;
    tabelas = true;
    db->CriaContador();
    db->CriaVenda();
    db->CriaVendaDet();
    db->CriaMoviment();
    db->CriaBomba();
    db->CriaTanque();
    db->CriaEncerra();
    db->CriaEstoque();
    db->CriaRecPag();
    db->CriaOs();
    db->CriaMesas();
    db->CriaLocCfBalcao();
    for (const char* s :
         {"alter table configgrl add caixacliente varchar(40)",
          "update configgrl set caixacliente='CONSUMIDOR'",
          "create table tributo (codigo varchar(3), codigofiscal varchar(5))",
          "insert into tributo values ('01','1700')",
          "create table formapag (Descricao varchar(30), CodigoFormaPagamento varchar(16))",
          "insert into formapag values ('Dinheiro','Dinheiro')",
          "create table cliente (recno int auto_increment primary key, fantasia varchar(40), cpf varchar(14), "
          "cgc varchar(20), endereco varchar(60), numero varchar(10), bairro varchar(30), cidade varchar(30), "
          "uf varchar(2))",
          "insert into configgeral (siglaestado,cnpjempresa) values ('SP','11.222.333/0001-81')",
          "create table grademovimento (id_vendadet varchar(20))"})
      Sql(QString::fromLatin1(s), Nome());
  }
  // ISO text, the form in which the SQL literals below take a date.
  QString Dia() const { return agora_.date().toString(Qt::ISODate); }
  // A fuelling of `litros` on nozzle `bico` sold on a coupon today.
  void Abastecimento(const QString& numero, const QString& bico, double litros, const QString& empresa = "LOJA") {
    // The price is fixed at 5, so 80 litres are stored with a total of 400. The sale row holds the
    // fuel and the litres, the moviment row holds the nozzle, and the shared company and number
    // tie them together.
    Sql(QStringLiteral("insert into vendadet (empresa,numero,data,codigo,codigofornecedor,descricao,sittrib,"
                       "unidade,tipo,qtde,precovenda,total) values ('%1','%2','%3','GAS01','789','GASOLINA','01',"
                       "'LT','1',%4,5,%5)")
            .arg(empresa, numero, Dia())
            .arg(litros)
            .arg(litros * 5),
        Nome());
    Sql(QStringLiteral("insert into moviment (numero,empresa,bomba,cupom,data) values ('%1','%2','%3','000009','%4')")
            .arg(numero, empresa, bico, Dia()),
        Nome());
  }
  // Stores the nozzle's meter readings for today. Their difference is the volume that the day's
  // documents have to account for.
  void Encerrante(const QString& bico, double inicio, double fim) {
    Sql(QStringLiteral("insert into encerra (bomba,data,iniciolitros,fimlitros) values ('%1','%2',%3,%4)")
            .arg(bico, Dia())
            .arg(inicio)
            .arg(fim),
        Nome());
  }
  double N(const QString& sql) { return TFormProceda::TextoParaValor(V(sql)); }
  // Counts rows in the log table of the working date's month. The count comes back as text, so it
  // is compared with "2" and not with 2.
  QString Log(const QString& condicao) {
    return V("select count(*) from " + TFormProceda::TabelaLogDoMes(agora_.date()) + " where " + condicao);
  }
  // GoogleTest builds a new fixture object for each test, so this only spans repeated calls inside
  // one test.
  bool tabelas = false;
};

// ---------------------------------------------------------------------------
// Reports

TEST_F(RelatoriosDiaEcf, NotaExpedicaoDaEmpresaDaVendaDuasViasOuUmaNaBematechTh) {
  PrepararTabelas(QStringLiteral("Daruma FS600"));
  Proceda->NomeEmpresa.Text = QStringLiteral("POSTO AVENIDA");
  // The FILIAL rows reuse the number VN-1 on purpose: a lookup by number alone would bring in the
  // other company's item and its cheque.
  for (const char* s :
       {"insert into venda (empresa,numero,vendedor,cliente,total) values ('LOJA','VN-1','JOSÉ',' MARIA ',31.5)",
        "insert into vendadet (empresa,numero,codigo,descricao,unidade,qtde,precovenda,vldesconto,total) values "
        "('LOJA','VN-1','A1','CAFÉ','UN',1.5,10,1,13.5),('LOJA','VN-1','B2','AÇÚCAR','KG',2,9,0,18),"
        "('FILIAL','VN-1','X9','OUTRA LOJA','UN',1,1,0,1)",
        "insert into recpag (empresa,documento,formapagamento,valorprevisto) values ('LOJA','VN-1-F01','Dinheiro',"
        "31.5),('FILIAL','VN-1-F01','Cheque',1)"})
    Sql(QString::fromUtf8(s), Nome());
  TEcfEmulada& e = EcfEmulada();
  // Read before printing, since the test cares about how far the counter moves: two copies on the
  // Daruma and one on the Bematech TH.
  const int grg = e.Grg();
  camada->ImprimirNotaExpedicao("select * from venda where numero='VN-1'");
  EXPECT_EQ(e.Grg(), grg + 2) << Roteiro.Textos().toStdString();
  const QStringList& m = Proceda->MemoApoio;
  // 20 lines down to the rule under the column titles, two for each of the two items, a rule, one
  // payment, the total and nine blank lines.
  ASSERT_EQ(m.size(), 20 + 4 + 1 + 1 + 1 + 9) << m.join('\n').toStdString();
  // The name has 13 characters, so (48 - 13) / 2 leaves 17 spaces before it.
  EXPECT_EQ(m[6], QString(17, ' ') + "POSTO AVENIDA");
  EXPECT_EQ(m[14], "Vendedor:JOSE");
  EXPECT_EQ(m[16], "Cliente:MARIA");
  EXPECT_EQ(m[20], "CAFE");
  // The price is net of the discount per unit, 10 - 1 = 9,00, and 1,5 x 9 gives 13,50.
  EXPECT_EQ(m[21], "  1,5         A1 UN  9,00   13,50");
  EXPECT_EQ(m[22], "ACUCAR");
  EXPECT_EQ(m[25], "  Em Dinheiro R$:31,50");
  EXPECT_EQ(m[26], "   Total = R$:31,50");
  EXPECT_FALSE(m.join('\n').contains("OUTRA LOJA"));
  EXPECT_FALSE(m.join('\n').contains("Cheque"));

  PrepararTabelas(QStringLiteral("Bematech - MP4000 TH FI"));
  // Read again after the change of model, so that the difference covers this one report.
  const int grgBematech = e.Grg();
  camada->ImprimirNotaExpedicao("select * from venda where numero='VN-1'");
  EXPECT_EQ(e.Grg(), grgBematech + 1) << Roteiro.Textos().toStdString();
  // Looks at the printer's tape rather than MemoApoio, which shows that the text reached the
  // paper.
  EXPECT_TRUE(e.Fita().contains("  Em Dinheiro R$:31,50"));
}

TEST_F(RelatoriosDiaEcf, EncerrantesMesasEDavsEmitidos) {
  PrepararTabelas(QStringLiteral("Daruma FS600"));
  TEcfEmulada& e = EcfEmulada();
  const QStringList moldura{" ", QString(48, '*'), " "};
  // The pump table is still empty, so the frame alone is printed.
  camada->ImprimirEncerrantes();
  EXPECT_EQ(Proceda->MemoApoio, moldura);

  // B2 goes in before B1, yet the report must list B1 first. The fuel's name comes from the tank's
  // row, and whole readings print without decimals.
  Sql("insert into bomba (nome,tanque,bombamecanica,encerranteinicial,encerrantefinal,marcalitros) values "
      "('B2','T1','4',10,20.5,10.5),('B1','T1','3',100,150,50)",
      Nome());
  Sql("insert into tanque (nome,material) values ('T1','GASOLINA')", Nome());
  const int grg = e.Grg();
  camada->ImprimirEncerrantes();
  EXPECT_EQ(e.Grg(), grg + 1);
  EXPECT_EQ(Proceda->MemoApoio,
            (QStringList{" ", "            CONTROLE DE ENCERRANTES           ", " ",
                         "Tanque:T1 Bomba:3 Bico:B1 GASOLINA  EI:100 EF:150 Vol.:50",
                         "Tanque:T1 Bomba:4 Bico:B2 GASOLINA  EI:10 EF:20,5 Vol.:10,5"} +
             moldura));

  // Three tables are open, but the report shows the one linked to a sale: an empty and a null sale
  // number are both left out. The value shown, 42,5, is the total of that sale.
  Sql("insert into mesas (mesa,abertura,numerovenda) values ('2','2024-03-15 19:00:00','VN-7'),"
      "('1','2024-03-15 18:30:00',''),('3','2024-03-15 20:10:00',null)",
      Nome());
  Sql("insert into venda (empresa,numero,total) values ('LOJA','VN-7',42.5)", Nome());
  camada->ImprimirMesasAbertas();
  EXPECT_EQ(Proceda->MemoApoio, (QStringList{" ", "                MESAS EM ABERTO               ", " ",
                                             "Mesa:2 Abertura:15/03/2024 19:00:00 Valor:42,5", " ", QString(46, '*'), " "}));

  // The printer gives no last movement date: the working date's DAVs, the
  // ones with a PAF number.
  const QString hoje = agora_.date().toString("dd/MM/yyyy");
  // OS-3 has no PAF number and OS-4 has another date, so both stay out. OS-2 is inserted before
  // OS-1 and must still come second.
  Sql("insert into os (numero,numeropaf,data,total,cupomfiscal) values ('OS-2','0000000002','" + Dia() +
          "',1234.5,'000012'),('OS-1','0000000001','" + Dia() + "',10,''),('OS-3','','" + Dia() +
          "',5,''),('OS-4','0000000004','2020-01-01',7,'')",
      Nome());
  camada->ImprimirDavsEmitidos();
  EXPECT_EQ(Proceda->MemoApoio, (QStringList{"0000000001 " + hoje + " DAV-OS     10,00  ",
                                             "0000000002 " + hoje + " DAV-OS     1.234,50 000012 "}));
  // With no DAV left, the operator gets a message instead of a report.
  Sql("delete from os", Nome());
  camada->ImprimirDavsEmitidos();
  EXPECT_TRUE(Roteiro.Mostrou("Não Existe Movimento neste Periodo, para os Dav´s Emitidos !!!"));
}

// ---------------------------------------------------------------------------
// Fuel remainder

TEST_F(RelatoriosDiaEcf, RemanescenteVendeOQueOEncerranteMostraAlemDosDocumentos) {
  PrepararTabelas(QStringLiteral("Bematech - MP4000 TH FI"));
  // The closing reading is listed before the opening one: B1 goes from 400 to 1000.
  Sql("insert into bomba (nome,tanque,preco,encerrantefinal,encerranteinicial,bombamecanica) values "
      "('B1','T1',5,1000,400,'3'),('B2','T1',5,2000,100,'4'),('B3','T1',5,300,0,'5')",
      Nome());
  Sql("insert into estoque (empresa,codigo,descricao,saldo) values ('LOJA','GAS01','GASOLINA',500)", Nome());
  // B1's meter shows 100 litres for the day and this sale explains 80, so 20 remain. For B2 it is
  // 10 less 5. Counting FILIAL's 7 litres would wrongly bring B1 down to 13.
  Abastecimento("VN-A", "B1", 80);
  Abastecimento("VN-B", "B2", 5);
  // Another company's fuelling of the nozzle does not count.
  Abastecimento("VN-C", "B1", 7, "FILIAL");
  Encerrante("B1", 900, 1000);  // 20 litres left
  Encerrante("B2", 50, 60);     // 5 left
  Encerrante("B3", 10, 10);     // none
  TEcfEmulada& e = EcfEmulada();
  const int coo = e.Coo();
  ASSERT_TRUE(camada->EmitirRemanescente(agora_.date())) << Roteiro.Textos().toStdString();
  // One coupon for each nozzle with a remainder, so B3 adds none.
  EXPECT_EQ(e.Coo(), coo + 2);
  EXPECT_EQ(e.GrandeTotal(), 12500);  // 25 litres at 5,00
  // 20 and 5 litres at 5,00 give the totals of 100 and 25.
  EXPECT_EQ(V("select count(*) from venda where modelo='2D' and cliente='CONSUMIDOR' and total in (100,25)"), "2");
  EXPECT_EQ(V("select count(distinct numero) from venda where modelo='2D'"), "2");
  EXPECT_EQ(V("select group_concat(round(qtde) order by qtde) from vendadet where numero in (select numero from venda where "
              "modelo='2D')"),
            "5,20");
  EXPECT_EQ(V("select count(distinct cupom) from moviment where StatusAbastecimento='EMITIDO CF'"), "2");
  // Each movement must carry the coupon number of its own sale; two swapped numbers would still
  // pass the distinct count above.
  EXPECT_EQ(V("select count(*) from moviment m join venda v on v.numero=m.numero and v.cupomfiscal=m.cupom "
              "where m.StatusAbastecimento='EMITIDO CF'"),
            "2");
  // The pump's closing reading moves on by the litres sold, 1000 + 20.
  EXPECT_DOUBLE_EQ(N("select encerrantefinal from bomba where nome='B1'"), 1020);
  // The volume follows the new reading: 1020 - 400 = 620.
  EXPECT_DOUBLE_EQ(N("select marcalitros from bomba where nome='B1'"), 620);
  EXPECT_DOUBLE_EQ(N("select fimlitros from moviment where bomba='B1' and StatusAbastecimento='EMITIDO CF'"), 1020);
  EXPECT_DOUBLE_EQ(N("select encerrantefinal from bomba where nome='B3'"), 300);
  // Both coupons leave the stock: 500 - 20 - 5 = 475.
  EXPECT_DOUBLE_EQ(N("select saldo from estoque where codigo='GAS01'"), 475);
  // The text of the last nozzle handled: B2 on pump 4, from 2000 to 2005.
  EXPECT_EQ(Fiscal01, "Bomba:4 Bico:B2 EI:2000 EF:2005");
  EXPECT_EQ(Log("operacao='Cupom automático' and detalhe like '%venda remanescente lume negro [VN-%'"), "2");
}

TEST_F(RelatoriosDiaEcf, RemanescenteRecusadoNadaGrava) {
  PrepararTabelas(QStringLiteral("Bematech - MP4000 TH FI"));
  Sql("insert into bomba (nome,tanque,preco,encerrantefinal,encerranteinicial,bombamecanica) values "
      "('B4','T1',5,50,0,'6'),('B1','T1',5,1000,400,'3')",
      Nome());
  // B1 has 20 litres left and a sale that tells its fuel. B4 has a remainder of 8 litres but no
  // such sale.
  Abastecimento("VN-A", "B1", 80);
  Encerrante("B1", 900, 1000);
  // A nozzle with a remainder and no sale of its fuel: told by name, skipped.
  Encerrante("B4", 0, 8);
  const auto remanescentes = [this] { return V("select count(*) from venda where modelo='2D'"); };

  // No default customer: told, and the Z must stop.
  Sql("update configgrl set caixacliente='  '", Nome());
  EXPECT_FALSE(camada->EmitirRemanescente(agora_.date()));
  EXPECT_TRUE(Roteiro.Mostrou("Defina um cliente padrão para impressão do Remanescente!"));
  // The nozzle without a sale is named in the same run that stops for the missing customer.
  EXPECT_TRUE(Roteiro.Mostrou("[B4]"));
  EXPECT_EQ(remanescentes(), "0");

  // A coupon the printer did not print: no remainder row, the meter kept,
  // the Z stopped with the message.
  Sql("update configgrl set caixacliente='CONSUMIDOR'", Nome());
  // The printer is silent just for this call and answers again before the checks, because later
  // tests use the same one.
  EcfEmulada().DefinirSemResposta(true);
  EXPECT_FALSE(camada->EmitirRemanescente(agora_.date()));
  EcfEmulada().DefinirSemResposta(false);
  EXPECT_EQ(remanescentes(), "0");
  // The one row left is the fuelling inserted above, so the failed coupon added no item. The
  // movement count below shows the same.
  EXPECT_EQ(V("select count(*) from vendadet where data='" + Dia() + "'"), "1");
  EXPECT_EQ(V("select count(*) from moviment"), "1");
  // The reading stays at 1000. Had it moved to 1020, the unsold litres would no longer show as a
  // remainder.
  EXPECT_DOUBLE_EQ(N("select encerrantefinal from bomba where nome='B1'"), 1000);
  EXPECT_TRUE(Roteiro.Mostrou("não foi emitido, nada foi gravado"));
}

// ---------------------------------------------------------------------------
// CAT-52

TEST_F(RelatoriosDiaEcf, Cat52ConformeOModelo) {
  PrepararTabelas(QStringLiteral("Elgin FIT"));
  // The list of calls is cleared first, so that a match can only come from this report. The other
  // libraries' lists below are handled in the same way.
  ElginDllChamadas().clear();
  camada->RelatorioCAT52("C:/CAT", "01/02/2024", "29/02/2024");
  EXPECT_TRUE(ElginDllChamadas().join(',').contains("Elgin_LeituraX")) << ElginDllChamadas().join(',').toStdString();

  PrepararTabelas(QStringLiteral("Daruma FS600"));
  Daruma32Chamadas().clear();
  // The answers are queued before the call, since the dialogs are answered while the report runs.
  Roteiro.Responder("SIM");
  Roteiro.Responder("SIM");
  camada->RelatorioCAT52("C:/CAT", "01/02/2024", "29/02/2024");
  // The Daruma call receives both ends of the period, whereas the Sweda check below looks at the
  // start date.
  EXPECT_TRUE(Daruma32Chamadas().contains("Daruma_RFD_GerarArquivo:01/02/2024|29/02/2024"))
      << Daruma32Chamadas().join(',').toStdString();

  PrepararTabelas(QStringLiteral("Sweda IF ST200"));
  ConvecfChamadas().clear();
  camada->RelatorioCAT52("C:/CAT", "01/02/2024", "29/02/2024");
  EXPECT_TRUE(ConvecfChamadas().contains("ECF_GeraRegistrosCAT52MFD:|01/02/2024"))
      << ConvecfChamadas().join(',').toStdString();

  // The Bematech models, the MP-20 FI 2 among them: the start date's
  // records from the detail memory.
  for (const char* modelo : {"Bematech - MP4000 TH FI", "Bematech - MP20-FI 2"}) {
    SCOPED_TRACE(modelo);
    PrepararTabelas(QString::fromLatin1(modelo));
    const QString cat52 = QDir(Proceda->PastaPrograma()).filePath("CAT52.txt");
    // Removed before each model, or the second one could pass on the file left by the first.
    QFile::remove(cat52);
    const QString mfd = QDir(Proceda->PastaPrograma()).filePath("cat52.mfd");
    camada->RelatorioCAT52(mfd, "14/03/2024", "15/03/2024");
    QFile f(cat52);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << Roteiro.Textos().toStdString();
    EXPECT_TRUE(f.readLine().startsWith("CAT52 14/03/2024"));
  }

  // A port that does not open.
  PrepararTabelas(QStringLiteral("Daruma FS600"));
  Daruma32Chamadas().clear();
  // The connection is dropped before the printer goes silent, so the report has to open the port
  // again and fails there.
  EcfEmulada().Desconectar();
  EcfEmulada().DefinirSemResposta(true);
  camada->RelatorioCAT52("C:/CAT", "01/02/2024", "29/02/2024");
  EcfEmulada().DefinirSemResposta(false);
  EXPECT_TRUE(Roteiro.Mostrou("ANA, erro ao inicializar porta da impressora !!!"));
  // After the message no export is attempted. The list was cleared above, so the earlier
  // successful call cannot be mistaken for one.
  EXPECT_FALSE(Daruma32Chamadas().join(',').contains("Daruma_RFD_GerarArquivo"));
}

}  // namespace
