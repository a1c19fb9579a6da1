// Blocks 1, E and H filled from the database: the fuel tanks of a station,
// the ICMS apuration with its stored obligations and the inventory. Every
// file goes through the layout checker of the published EFD layout.
#include <QDir>

#include "fiscal_files/dados/preenchimento_sped_dados.h"
#include "fiscal_files/dados/sped_banco_teste.h"
#include "fiscal_files/sped/vnl_sped_fiscal.h"
#include "platform/banco.h"
#include "platform/sonda_banco.h"

namespace {

class ApuracaoSped : public SpedBancoTeste {
protected:
  void SetUp() override {
    SpedBancoTeste::SetUp();
    Rede("update tanque set nome='T1'");
    Local("delete from registroe116");
    Local("delete from registroe250");
    CriarIcmsStTemp();
  }
  void Local(const QString& sql) { Proceda->VarnelLocal.Executar(sql); }

  // Writes the file of June 2012 after `preencher` filled the blocks.
  QStringList Gerar(const std::function<void(TPreenchimentoSpedDados&, TExecucaoSped&)>& preencher,
                    const QDate& inicio = QDate(2012, 6, 1), QStringList* problemas = nullptr) {
    TExecucaoSped execucao;
    execucao.Inicio = inicio;
    execucao.Fim = inicio.addMonths(1).addDays(-1);
    execucao.Tipos = QStringLiteral("1");
    return GerarSped(
        execucao, [&](TPreenchimentoSpedDados& dados, TVnlSPEDFiscal&) { preencher(dados, execucao); }, problemas);
  }
  static const std::function<void(TPreenchimentoSpedDados&, TExecucaoSped&)> Apuracao(qint64 debitos,
                                                                                     qint64 creditos, bool e116,
                                                                                     bool paf) {
    return [=](TPreenchimentoSpedDados& d, TExecucaoSped& e) {
      e.Acumuladores.IcmsSaidas = debitos;
      e.Acumuladores.IcmsEntradas = creditos;
      d.PreencherBlocoE(e116, true, paf);
    };
  }
  void Obrigacao(const char* tabela, const char* uf, const char* empresa, double valor, const char* vencimento,
                 const char* codigo, const char* processo = "") {
    Local(QStringLiteral("insert into %1 (%2empresa,cod_or,vl_or,dt_vcto,cod_rec,mes_ref,ind_proc,txt_compl) values "
                         "(%3'%4','%5',%6,'%7','%8','06/2012','%9',' OBS ')")
              .arg(QLatin1String(tabela), *uf ? QStringLiteral("uf,") : QString(),
                   *uf ? QStringLiteral("'%1',").arg(QLatin1String(uf)) : QString(), QLatin1String(empresa))
              .arg(QLatin1String(codigo == nullptr ? "" : codigo), QString::number(valor),
                   QLatin1String(vencimento), QStringLiteral("1234"), QLatin1String(processo)));
  }
};

TEST_F(ApuracaoSped, SaldoDoPeriodoEObrigacoes) {
  // Credit to carry: nothing to pay, no E116 even with stored rows.
  Obrigacao("registroe116", "", "LOJA", 0, "2012-07-09", "000");
  QStringList l = Gerar(Apuracao(10000, 15000, true, false));
  EXPECT_EQ(Registros(l, "E110").value(0),
            "|E110|100,00|0,00|0,00|0,00|150,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|50,00|0,00|");
  EXPECT_TRUE(Registros(l, "E116").isEmpty());

  // Of two stored rows (and one of another company), the one without a
  // value takes the whole obligation: they pass what is owed, which the
  // run reports and the published validation refuses.
  Obrigacao("registroe116", "", "LOJA", 30, "2012-07-05", "003", "1- Justiça Federal ");
  Obrigacao("registroe116", "", "OUTRA", 99, "2012-07-01", "006");
  TObrigacoesIcmsSped o;
  QStringList problemas;
  const auto apurar = [&](bool e116) {
    return [&o, e116](TPreenchimentoSpedDados& d, TExecucaoSped& e) {
      e.Acumuladores.IcmsSaidas = 20000;
      e.Acumuladores.IcmsEntradas = 5000;
      o = d.PreencherBlocoE(e116, true, false);
    };
  };
  l = Gerar(apurar(true), QDate(2012, 6, 1), &problemas);
  EXPECT_EQ(Registros(l, "E116"), (QStringList{"|E116|003|30,00|05072012|1234||1||OBS|062012|",
                                               "|E116|000|150,00|09072012|1234||0||OBS|062012|"}));
  EXPECT_EQ(o.ARecolher, TMoeda::DeReal(150));
  EXPECT_EQ(o.Obrigacoes, TMoeda::DeReal(180));
  EXPECT_EQ(o.Registros, 2);
  EXPECT_FALSE(o.Conferem());
  EXPECT_TRUE(problemas.join('\n').contains("E116 somam 18000 centavos, o E110 tem 15000 a recolher"))
      << problemas.join('\n').toStdString();
  // Unticked in an ordinary run: none, and the file would be refused.
  EXPECT_TRUE(Registros(Gerar(apurar(false), QDate(2012, 6, 1), &problemas), "E116").isEmpty());
  EXPECT_EQ(o.Registros, 0);
  EXPECT_FALSE(o.Conferem());
  EXPECT_TRUE(problemas.join('\n').contains("E116 somam 0 centavos")) << problemas.join('\n').toStdString();
}

// ICMS to pay from 2008 to 2013: where the layout has E116, the obligation
// of the whole with the configured revenue code and due date (the 10th of
// the next month) makes the file pass the published rules; without ICMS to
// pay no E116 is needed; 2008 and 2009 have no E116 at all.
TEST_F(ApuracaoSped, ObrigacaoDoIcmsDeCadaLeiaute) {
  Rede("update configsped set SpedCodigoReceitaIcms='0759',SpedDiaVencimentoIcms='10'");
  for (int ano = 2008; ano <= 2013; ++ano) {
    for (const bool devido : {true, false}) {
      SCOPED_TRACE(std::to_string(ano) + (devido ? " com ICMS" : " sem ICMS"));
      TObrigacoesIcmsSped o;
      const QStringList l = Gerar(
          [&](TPreenchimentoSpedDados& d, TExecucaoSped& e) {
            e.Acumuladores.IcmsSaidas = devido ? 123456 : 0;
            o = d.PreencherBlocoE(false, false, false);
            if (!o.Conferem()) d.AcrescentarE116(o.ARecolher, d.LerReceitaIcms());
          },
          QDate(ano, 2, 1));
      EXPECT_EQ(o.LeiauteComE116, ano >= 2010);
      EXPECT_EQ(o.Conferem(), !devido || ano < 2010);
      // Layout 003 (2010) has no MES_REF.
      const QString e116 = QStringLiteral("|E116|000|1234,56|1003%1|0759|||||").arg(ano) +
                           (ano >= 2011 ? QStringLiteral("02%1|").arg(ano) : QString());
      EXPECT_EQ(Registros(l, "E116"), devido && ano >= 2010 ? QStringList{e116} : QStringList{});
    }
  }
}

TEST_F(ApuracaoSped, ExecucaoPafSemObrigacaoGravada) {
  const QStringList l = Gerar(Apuracao(12345, 0, false, true));
  EXPECT_EQ(Registros(l, "E116"), QStringList{"|E116|000|123,45|30062012|CodEstadual|062012|9|06/2012|062012|062012|"});
}

TEST_F(ApuracaoSped, IcmsStPorEstado) {
  Local("insert into icmssttemp (uf,vlentrada,vlsaida) values ('BA',10,40),('SP',0,5)");
  Obrigacao("registroe250", "BA", "LOJA", 30, "2012-07-09", "002");
  Obrigacao("registroe250", "SP", "LOJA", 5, "2012-07-09", "002");
  const QStringList l = Gerar([](TPreenchimentoSpedDados& d, TExecucaoSped& e) {
    e.Acumuladores.StDevolvido = 200;
    d.PreencherBlocoE(false, true, false);
  });
  EXPECT_EQ(Registros(l, "E200"), (QStringList{"|E200|BA|01062012|30062012|", "|E200|SP|01062012|30062012|"}));
  EXPECT_EQ(Registros(l, "E210").value(0),
            "|E210|1|0,00|2,00|0,00|10,00|0,00|40,00|0,00|0,00|28,00|0,00|28,00|0,00|0,00|");
  EXPECT_EQ(Registros(l, "E210").value(1),
            "|E210|1|0,00|2,00|0,00|0,00|0,00|5,00|0,00|0,00|3,00|0,00|3,00|0,00|0,00|");
  EXPECT_EQ(Registros(l, "E250").size(), 2);
  EXPECT_TRUE(Registros(l, "E116").isEmpty());
}

TEST_F(ApuracaoSped, InventarioDoQueTemSaldo) {
  Produto("PAT", "UND", "Patrimonio");
  Produto("ZERO", "UND");
  Rede("update estoque set saldo=2.5,precocusto=1.23456 where codigo='A'");
  Rede("update estoque set saldo=4,precocusto=0,customedio=10 where codigo='B'");
  Rede("update estoque set saldo=3,precocusto=5 where codigo in ('PAT','SERV')");
  Rede("update estoque set saldo=0,precocusto=5 where codigo='ZERO'");
  Rede("insert into estoque (empresa,codigo,descricao,unidade,saldo,precocusto) values ('OUTRA','X','X','UN',9,1)");
  for (const QDate& inicio : {QDate(2012, 1, 1), QDate(2012, 7, 1)}) {
    SCOPED_TRACE(inicio.toString().toStdString());
    QString filtroRecontado;
    const QStringList l = Gerar(
        [&](TPreenchimentoSpedDados& d, TExecucaoSped& e) {
          d.PreencherBlocoH(e.Inicio.addDays(-1), [&](const QDate&, const QString& filtro, TConexao&) {
            filtroRecontado = filtro;
            // The balances stored, as a recount would give them.
            return QStringLiteral("select codigo as scodigo,empresa as sempresa,saldo as ssaldo from estoque");
          });
        },
        inicio);
    // The recount counts the company's products, assets left out.
    EXPECT_TRUE(filtroRecontado.contains("empresa='LOJA'")) << filtroRecontado.toStdString();
    EXPECT_TRUE(filtroRecontado.contains("Patrimonio")) << filtroRecontado.toStdString();
    const QStringList h010 = Registros(l, "H010");
    ASSERT_EQ(h010.size(), 2);
    EXPECT_EQ(h010.value(0).section('|', 2, 2), "A");
    EXPECT_EQ(h010.value(0).section('|', 4), "2,500|1,234600|3,09|0||PRODUTO A|12345|");
    EXPECT_EQ(h010.value(1).section('|', 2, 2), "B");
    EXPECT_EQ(h010.value(1).section('|', 4), "4,000|10,000000|40,00|0||PRODUTO B|12345|");
    EXPECT_EQ(Campo(Registros(l, "H005").value(0), 2), "43,09");
    EXPECT_EQ(Registros(l, "H005").value(0).count('|') - 1, inicio.month() == 7 ? 4 : 3);
    EXPECT_TRUE(Registros(l, "0200").filter("|PAT|").isEmpty());
  }
  // The shared table of other workstations is not touched.
  EXPECT_EQ(ValorRede("select count(*) from information_schema.tables where table_name='spedinventario'"), "0");
}

TEST_F(ApuracaoSped, TanquesBicosEBombasDeUmPosto) {
  Rede("insert into bomba (nome,tanque,bombamecanica,serie,fabricante,modelo,tipo_medicao,num_lacre,dt_aplicacao) "
       "values ('01','T1','B1','S1','FABRICA','M1','1','L1','2012-01-10'),('02','T1','B1','S1',"
       "'FABRICA','M1','1','',null)");
  Rede("insert into tanque (nome,codigo,empresa) values ('T9','GAS','OUTRA')");
  // 15,000 bought before the period, 2,500 sold before it: 12,500 at the start.
  Rede("insert into movdet (empresa,numero,tanque,data,tipo,totallitros) values ('LOJA','CP1','T1',"
       "'2012-05-20','2',15000),('LOJA','CP2','T1','2012-06-03','2',1000),('OUTRA','CP3','T9',"
       "'2012-06-03','2',1000)");
  const auto abastecimento = [this](const char* bomba, const char* dia, double inicio, double fim,
                                    const char* status = "", const char* tanque = "T1") {
    Rede(QStringLiteral("insert into moviment (empresa,numero,tanque,bomba,data,tipo,totallitros,iniciolitros,"
                        "fimlitros,statusabastecimento) values ('LOJA','AB','%1','%2','%3','1',%4,%5,%6,'%7')")
             .arg(QLatin1String(tanque), QLatin1String(bomba), QLatin1String(dia), QString::number(fim - inicio),
                  QString::number(inicio), QString::number(fim), QString::fromUtf8(status)));
  };
  abastecimento("01", "2012-05-31", 0, 2500);
  abastecimento("01", "2012-06-02", 2500, 2540);
  abastecimento("01", "2012-06-02", 2540, 2560);
  abastecimento("01", "2012-06-05", 2560, 2580);
  abastecimento("01", "2012-06-05", 2580, 2600, "AFERIÇÃO");
  abastecimento("02", "2012-06-09", 100, 130);
  abastecimento("02", "2012-06-09", 100, 130, "", "T9");
  Rede("insert into afere (empresa,bomba,data,litros,numinterv,motinterv,nominterv,cnpjinterv,cpfinterv) values "
       "('LOJA','01','2012-06-05 10:00:00',20,'77','AFERICAO','INMETRO','11222333000181','')");
  const QStringList l = Gerar([](TPreenchimentoSpedDados& d, TExecucaoSped&) { d.PreencherBloco1(); });
  EXPECT_EQ(Registros(l, "1300"),
            (QStringList{"|1300|GAS|02062012|12500,000|0,000|12500,000|60,000|12440,000|0,000|0,000|0,000|",
                         "|1300|GAS|05062012|13440,000|0,000|13440,000|40,000|13400,000|0,000|0,000|0,000|",
                         "|1300|GAS|09062012|13400,000|0,000|13400,000|30,000|13370,000|0,000|0,000|0,000|"}));
  EXPECT_EQ(Registros(l, "1310").size(), 3);
  EXPECT_EQ(Registros(l, "1320"),
            (QStringList{"|1320|01||||||2560,000|2500,000|0,000|60,000|",
                         "|1320|01||||||2600,000|2560,000|0,000|40,000|",
                         "|1320|01|77|AFERICAO|INMETRO|11222333000181||2600,000|2560,000|20,000|20,000|",
                         "|1320|02||||||130,000|100,000|0,000|30,000|"}));
  EXPECT_EQ(Registros(l, "1350"), QStringList{"|1350|S1|FABRICA|M1|1|"});
  EXPECT_EQ(Registros(l, "1360"), QStringList{"|1360|L1|10012012|"});
  EXPECT_EQ(Registros(l, "1370"), (QStringList{"|1370|01|GAS|T1|", "|1370|02|GAS|T1|"}));
}

TEST_F(ApuracaoSped, PostoSemAbastecimentoNoPeriodo) {
  Rede("insert into bomba (nome,tanque,bombamecanica,serie) values ('01','T1','B1','S1')");
  const QStringList l = Gerar([](TPreenchimentoSpedDados& d, TExecucaoSped&) { d.PreencherBloco1(); });
  EXPECT_TRUE(Registros(l, "1300").isEmpty());
  EXPECT_TRUE(Registros(l, "1350").isEmpty());
  // A block without registers stays without movement.
  EXPECT_EQ(Registros(l, "1001"), QStringList{"|1001|1|"});
}

}  // namespace

namespace {

class CuponsSped : public ApuracaoSped {
protected:
  void SetUp() override {
    ApuracaoSped::SetUp();
    Rede("delete from impfiscal");
    Rede("delete from sint60a");
    Rede("insert into impfiscal (empresa,numeroserie,numerofabricacao,modelo_ecf,numero_usuario) values "
         "('LOJA','S1','BE0001',' MP-2100 ','1'),('LOJA','S2','BE0002','MP-2100','2'),"
         "('LOJA','S3','BE0003','MP-4000','3')");
  }
  QStringList GerarCupons(const QString& tipos, TExecucaoSped* saida = nullptr) {
    TExecucaoSped execucao;
    execucao.Inicio = QDate(2012, 6, 1);
    execucao.Fim = QDate(2012, 6, 30);
    execucao.Tipos = tipos;
    const QStringList l = GerarSped(execucao, [](TPreenchimentoSpedDados& d, TVnlSPEDFiscal& sped) {
      sped.IniciaGeracao();
      d.PreencherBlocoC();
      d.PreencherCuponsFiscais();
      ApurarComObrigacao(d);
    });
    if (saida) *saida = execucao;
    return l;
  }
};

TEST_F(CuponsSped, ImpressorasReducoesEVendasDeCadaUma) {
  Reducao("S1", "2012-06-10", 25, 1234, 100, 5);
  Reducao("S2", "2012-06-10", 7, 80, 50, 0);
  Cupom("VN-0101", "2012-06-10", 60, "BE0001");
  Cupom("VN-0102", "2012-06-10", 40, "BE0001", true);
  Cupom("VN-0103", "2012-06-10", 50, "BE0002");
  // Brackets holding more than a serial's 20 characters name no printer,
  // not even the one their text begins with.
  Cupom("VN-0104", "2012-06-10", 30, "BE0001 BE0001 BE0001 BE0001", true);
  // A line that names its unit (another than its product's): no value, so
  // the printers' days stay as they are.
  Rede("insert into vendadet (empresa,numero,codigo,qtde,total,icms,sittrib,tipo,data,unidade) values "
       "('LOJA','VN-0103','B',2,0,18,'000','1','2012-06-10','LT')");
  const QStringList l = GerarCupons("1");
  EXPECT_EQ(Registros(l, "C400"), (QStringList{"|C400|2D|MP-2100|BE0001|1|", "|C400|2D|MP-2100|BE0002|2|",
                                               "|C400|2D|MP-4000|BE0003|3|"}));
  EXPECT_EQ(Registros(l, "C405"), (QStringList{"|C405|10062012|001|000025|001234|123456,78|105,00|",
                                               "|C405|10062012|001|000007|000080|123456,78|50,00|"}));
  EXPECT_EQ(Registros(l, "C420"), (QStringList{"|C420|T1800|100,00|18|Aliquota 18,00%|", "|C420|Can-T|5,00|||",
                                               "|C420|T1800|50,00|18|Aliquota 18,00%|"}));
  // Each printer's day holds its own coupons only, CFOP 5102 by default.
  EXPECT_EQ(Registros(l, "C490"), (QStringList{"|C490|000|5102|18,00|100,00|100,00|18,00||",
                                               "|C490|000|5102|18,00|50,00|50,00|9,00||"}));
  // Their ICMS is debited in the apuration.
  EXPECT_EQ(Campo(Registros(l, "E110").value(0), 1), "27,00");
  // A shop of Bahia sums the month's coupon sales by item and rate (those
  // of no printer too).
  const QStringList c495 = Registros(l, "C495");
  ASSERT_EQ(c495.size(), 2);
  EXPECT_EQ(c495.value(0).section('|', 2, 5), "18,00|A|4,000|0,000");
  EXPECT_EQ(c495.value(0).section('|', 7), "180,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|");
  // The unit of the item's lines, or its product's when they carry none.
  EXPECT_EQ(c495.value(0).section('|', 6, 6), ValorRede("select recno from unidade where descricao='UND'"));
  EXPECT_EQ(c495.value(1).section('|', 2, 6),
            "18,00|B|2,000|0,000|" + ValorRede("select recno from unidade where descricao='LT'"));
  // Without the printer kinds there is no printer at all.
  EXPECT_TRUE(Registros(GerarCupons("2"), "C400").isEmpty());
  // Elsewhere there is no item summary.
  Rede("update configgeral set SiglaEstado='SP',CidadeEmpresa='SAO PAULO',InscricaoEstadualEmpresa='110042490114'");
  Rede("update empresa set SiglaEstado='SP',Cidade='SAO PAULO',InscricaoEstadual='110042490114'");
  const QStringList sp = GerarCupons("1");
  EXPECT_EQ(Registros(sp, "C400").size(), 3);
  EXPECT_TRUE(Registros(sp, "C495").isEmpty());
}

}  // namespace

namespace {

TEST_F(ApuracaoSped, InventarioRecontadoNaData) {
  // Bought 5 and sold 2 with invoices before the date; sold 1 after it.
  Rede("update estoque set saldo=99,precocusto=2 where codigo='A'");
  Documento("CP-0001", "2", "DISTRIBUIDORA", "10", "1102", 10, "2012-05-10");
  Linha("CP-0001", "A", 5, 10, 18);
  Rede("update vendadet set data='2012-05-10',tipo='2' where numero='CP-0001'");
  Documento("VN-0001", "1", "MARIA", "101", "5102", 4, "2012-05-20");
  Linha("VN-0001", "A", 2, 4, 18);
  Rede("update vendadet set data='2012-05-20' where numero='VN-0001'");
  Documento("VN-0002", "1", "MARIA", "102", "5102", 2, "2012-06-20");
  Linha("VN-0002", "A", 1, 2, 18);
  // Rows never marked for production and rounding, as a live table holds
  // them until its own full recount.
  Rede("update estoque set indic_producao=null,indic_arredondamento=null");
  // The inventory's statements, with one product bought and then with 40.
  const auto inventario = [&] {
    QList<QByteArray> enviados;
    const QStringList l = Gerar([&](TPreenchimentoSpedDados& d, TExecucaoSped&) {
      SondaDoBanco().AoEnviar = [&](const TConexao&, const QByteArray& sql) { enviados << sql.trimmed(); };
      d.PreencherBlocoH(QDate(2012, 5, 31), [](const QDate& data, const QString& filtro, TConexao& c) {
        return TGenericoDb().SaldosRecontados(data.toString(Qt::ISODate), filtro, QStringLiteral("FISCAL"), &c);
      });
      SondaDoBanco().AoEnviar = nullptr;
    });
    // Only reads: no work table is made and no row is written.
    for (const QByteArray& sql : enviados)
      EXPECT_TRUE(sql.toLower().startsWith("select")) << sql.toStdString();
    // The balances and the inventory in one statement, the products block
    // 0 lacks in another, the units and natures block C did not read, and
    // the tables the recount reads (before, the inventory was copied into a
    // work table, recounted there and read back in some fifteen statements,
    // one of them writing the live table).
    EXPECT_LE(enviados.size(), 5);
    return std::make_pair(l, enviados.size());
  };
  const auto [l, umProduto] = inventario();
  EXPECT_EQ(Registros(l, "H010").filter("|A|").value(0).section('|', 4, 4), "3,000");
  // The stored balance is the shop's, untouched, and so are its marks.
  EXPECT_EQ(ValorRede("select saldo from estoque where codigo='A'"), "99");
  EXPECT_EQ(ValorRede("select count(*) from estoque where indic_producao is not null or indic_arredondamento is not "
                      "null"),
            "0");
  for (int i = 1; i <= 40; ++i) {
    const QString codigo = QStringLiteral("P%1").arg(i);
    Produto(codigo, "UND");
    Linha("CP-0001", codigo, i, 10, 18);
  }
  Rede("update vendadet set data='2012-05-10',tipo='2' where numero='CP-0001'");
  const auto [todos, quarentaProdutos] = inventario();
  EXPECT_EQ(Registros(todos, "H010").size(), 41);
  EXPECT_EQ(Registros(todos, "H010").filter("|P40|").value(0).section('|', 4, 4), "40,000");
  EXPECT_EQ(quarentaProdutos, umProduto);
}

}  // namespace
