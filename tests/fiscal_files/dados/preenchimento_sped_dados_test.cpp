// Block 0 and the invoices of block C filled from a shop's month: every
// file goes through the layout checker of the published EFD layout.
#include <QDir>
#include <QRegularExpression>

#include "fiscal_files/dados/preenchimento_sped_dados.h"
#include "fiscal_files/sped/vnl_sped_fiscal.h"
#include "fiscal_files/dados/sped_banco_teste.h"
#include "platform/sonda_banco.h"

namespace {

class PreenchimentoSped : public SpedBancoTeste {
protected:
  // Blocks 0 and C of June 2012 for the kinds given, written to a file;
  // gives its lines.
  QStringList Gerar(const QString& tipos, TExecucaoSped* saida = nullptr) {
    TExecucaoSped execucao;
    execucao.Inicio = QDate(2012, 6, 1);
    execucao.Fim = QDate(2012, 6, 30);
    execucao.Tipos = tipos;
    Proceda->VarnelLocal.Executar(QStringLiteral(
        "create table if not exists icmssttemp (recno int auto_increment primary key, uf varchar(2), vlentrada "
        "double(14,4), vlsaida double(14,4))"));
    const QStringList linhas = GerarSped(execucao, [](TPreenchimentoSpedDados& dados, TVnlSPEDFiscal& sped) {
      dados.LoteC100 = 2;  // several batches even in a small month
      sped.IniciaGeracao();
      dados.PreencherBlocoC();
    });
    if (saida) *saida = execucao;
    return linhas;
  }
};

TEST_F(PreenchimentoSped, MesDeUmaLoja) {
  // Sales, a service order, a purchase, a fuel purchase, an own NF-e, a
  // sale with a service, a coupon without invoice and a cancelled invoice.
  Documento("VN-0001", "1", "MARIA", "101", "5102", 90);
  Linha("VN-0001", "A", 3, 90, 18, "000", QString(), 2);
  Documento("VN-0002", "1", "JOSE", "102", "5102", 200, "2012-06-11", 10);
  Linha("VN-0002", "A", 1, 150, 18, "000", "5102");
  Linha("VN-0002", "B", 1, 50, 0, "060", "5102");
  Rede("insert into danfe (empresa,numero,danfe,autorizacao) values "
       "('LOJA','VN-0002','29120611222333000181550010000001021000001024','Autorizada')");
  Documento("OS-0001", "0", "MARIA", "103", "5102", 40);
  Linha("OS-0001", "B", 1, 40, 0, "040");
  Documento("CP-0001", "2", "DISTRIBUIDORA", "555", "1102", 80);
  Linha("CP-0001", "B", 4, 80, 18, "000", "1102");
  Documento("CP-0002", "2", "DISTRIBUIDORA", "556", "1102", 100);
  Rede("insert into vendadet (empresa,numero,codigo,qtde,total,icms,icmssubstituicao,mva,sittrib,natureza,unidade,"
       "tipo) values ('LOJA','CP-0002','B',1,100,18,18,0.40,'010','1102','UN','2')");
  Documento("VN-0003", "1", "MARIA", "104", "5102", 30);
  Linha("VN-0003", "SERV", 1, 30, 0, "040");
  Rede("insert into venda (empresa,numero,tipo,cliente,cupomfiscal,nf,natureza,total,data) values "
       "('LOJA','VN-0004','1','MARIA','000123','','5102',10,'2012-06-12')");
  Linha("VN-0004", "A", 1, 10, 18);
  Documento("VN-0005", "C", "MARIA", "105", "5102", 150);
  Linha("VN-0005", "A", 1, 150, 18);
  Rede("insert into danfe (empresa,numero,danfe,autorizacao) values "
       "('LOJA','VN-0005','29120611222333000181550010000001051000001050-nfe','Cancelada')");
  // A printed invoice cancelled with its movement.
  Documento("VN-0006", "C", "MARIA", "106", "5102", 60);
  Linha("VN-0006", "A", 1, 60, 18);
  // A sale with no invoice number at all (null, not blank): no document of
  // block C, and its customer no participant.
  Rede("insert into cliente (fantasia,cpf,uf,cidade) values ('PEDRO','529.982.247-25','BA','SALVADOR')");
  Rede(
      "insert into venda (empresa,numero,tipo,cliente,nf,natureza,total,data) values "
      "('LOJA','VN-0007','1','PEDRO',null,'5102',20,'2012-06-13')");
  Linha("VN-0007", "A", 1, 20, 18);
  Rede("insert into moviment (empresa,numero,tipo,cliente,nf,natureza,total,data,serie) values "
       "('LOJA','MV-0001','2','DISTRIBUIDORA','777','1652',300,'2012-06-15','1')");
  Rede("insert into movdet (empresa,numero,tanque,qtde,totallitros,total,icms,sittrib,natureza,tipo) values "
       "('LOJA','MV-0001','TANQUE 1',100,100,300,0,'060','1652','2')");
  Rede("insert into recpag (empresa,documento,tipo,valorprevisto) values ('LOJA','VN-0001-1/2','2',45),"
       "('LOJA','VN-0001-2/2','2',45),('LOJA','VN-0002','1',210)");

  TExecucaoSped execucao;
  // The cancelled invoices come with the sales they numbered.
  const QStringList linhas = Gerar("120", &execucao);
  ASSERT_FALSE(linhas.isEmpty());

  // 0000: the layout in force in June 2012, the company and its city.
  const QString r0000 = Registros(linhas, "0000").value(0);
  EXPECT_EQ(Campo(r0000, 1), "005");
  EXPECT_EQ(Campo(r0000, 5), "LOJA DE TESTE LTDA");
  EXPECT_EQ(Campo(r0000, 6), "11222333000181");
  EXPECT_EQ(Campo(r0000, 10), "2927408");
  EXPECT_EQ(Campo(Registros(linhas, "0100").value(0), 12), "contador@loja.com");

  // One participant each, numbered by position; the city code of the
  // party's own state.
  const QStringList p0150 = Registros(linhas, "0150");
  ASSERT_EQ(p0150.size(), 3);
  EXPECT_EQ(Campo(p0150[0], 1) + Campo(p0150[0], 2), "1MARIA");
  EXPECT_EQ(Campo(p0150[0], 7), "2927408");
  EXPECT_EQ(Campo(p0150[1], 1) + Campo(p0150[1], 2) + Campo(p0150[1], 7), "2JOSE3550308");
  EXPECT_EQ(Campo(p0150[2], 2), "DISTRIBUIDORA");
  // Each unit, item and nature once; the service item never.
  QStringList unidades, itens, naturezas;
  for (const QString& l : Registros(linhas, "0190")) unidades << Campo(l, 2);
  for (const QString& l : Registros(linhas, "0200")) itens << Campo(l, 1);
  for (const QString& l : Registros(linhas, "0400")) naturezas << Campo(l, 1);
  unidades.sort();
  itens.sort();
  naturezas.sort();
  EXPECT_EQ(unidades, QStringList({"LT", "UN", "UND"}));
  EXPECT_EQ(itens, QStringList({"A", "B", "GAS"}));
  EXPECT_EQ(naturezas, QStringList({"1102", "1652", "5102"}));
  EXPECT_EQ(Registros(linhas, "0206").size(), 1);

  // A sale: its discount per unit times the quantity, the document's nature
  // on a line without one, on credit by its two titles.
  const QStringList vn1 = DoDocumento(linhas, "101");
  ASSERT_GE(vn1.size(), 3);
  EXPECT_EQ(Campo(vn1[0], 3), Campo(DoDocumento(linhas, "103").value(0), 3));  // same COD_PART as the order
  EXPECT_EQ(Campo(vn1[0], 12), "1");    // IND_PGTO
  EXPECT_EQ(Campo(vn1[0], 13), "6,00");  // VL_DESC
  const QString c170 = Registros(vn1, "C170").value(0);
  EXPECT_EQ(Campo(c170, 7), "6,00");
  EXPECT_EQ(Campo(c170, 10), "5102");
  EXPECT_EQ(Campo(c170, 11), "5102");

  // The own NF-e: model 55 with its key, no items, one analytic line per
  // situation whose operation values add up to the document.
  const QStringList vn2 = DoDocumento(linhas, "102");
  EXPECT_EQ(Campo(vn2.value(0), 4), "55");
  EXPECT_EQ(Campo(vn2.value(0), 8), "29120611222333000181550010000001021000001024");
  EXPECT_TRUE(Registros(vn2, "C170").isEmpty());
  const QStringList c190 = Registros(vn2, "C190");
  ASSERT_EQ(c190.size(), 2);
  EXPECT_EQ(Campo(c190[0], 1), "000");
  EXPECT_EQ(Campo(c190[1], 1), "060");
  const auto valor = [](const QString& t) { return QString(t).replace(',', '.').toDouble(); };
  EXPECT_DOUBLE_EQ(valor(Campo(c190[0], 4)) + valor(Campo(c190[1], 4)), 210.0);
  EXPECT_EQ(Campo(vn2.value(0), 11), "210,00");

  // The purchase: a third party's invoice with its items.
  const QStringList cp1 = DoDocumento(linhas, "555");
  EXPECT_EQ(Campo(cp1.value(0), 1) + Campo(cp1.value(0), 2), "01");
  EXPECT_EQ(Registros(cp1, "C170").size(), 1);
  // ST on a purchase: base with the margin, and the state's incoming ST.
  const QString st = Registros(DoDocumento(linhas, "556"), "C170").value(0);
  EXPECT_EQ(Campo(st, 15) + " " + Campo(st, 17), "140,00 25,20");
  const QString c100St = DoDocumento(linhas, "556").value(0);
  TConsulta icmsSt(&Proceda->VarnelLocal);
  icmsSt.SetSQL("select uf,vlentrada,vlsaida from icmssttemp");
  icmsSt.Open();
  ASSERT_FALSE(icmsSt.Eof());
  EXPECT_EQ(icmsSt.Fields(0).AsString(), "BA");
  EXPECT_DOUBLE_EQ(icmsSt.Fields(1).AsFloat(), valor(Campo(c100St, 23)));
  EXPECT_GT(icmsSt.Fields(1).AsFloat(), 0);

  // The fuel purchase: the tank's product and its tank's record number.
  const QStringList mv = DoDocumento(linhas, "777");
  EXPECT_EQ(Campo(Registros(mv, "C170").value(0), 2), "GAS");
  EXPECT_EQ(Campo(Registros(mv, "C171").value(0), 1).toInt(),
            ValorRede("select recno from tanque where nome='TANQUE 1'").toInt());

  // The cancelled invoices go as cancelled, with their model, number and
  // key alone and nothing under them; the service sale and the coupon do
  // not go at all; the service sale is criticised.
  const QString vazios(21, QLatin1Char('|'));
  EXPECT_EQ(DoDocumento(linhas, "105"),
            QStringList{"|C100|1|0||55|02|1|105|29120611222333000181550010000001051000001050" + vazios});
  EXPECT_EQ(DoDocumento(linhas, "106"), QStringList{"|C100|1|0||01|02|1|106|" + vazios});
  EXPECT_TRUE(DoDocumento(linhas, "104").isEmpty());
  EXPECT_EQ(Registros(linhas, "C100").size(), 8);
  EXPECT_TRUE(execucao.Criticas.join('\n').contains(" numero=\"VN-0003 existe serviço incluído nesse movimento"));
  EXPECT_TRUE(execucao.MostrarObs);
}

TEST_F(PreenchimentoSped, NotaEletronicaNaoAutorizadaFicaDeFora) {
  // Two NF-e of the month: one authorised, one the authority never
  // authorised; only the first is a fiscal document, the other is listed.
  Documento("VN-0001", "1", "MARIA", "201", "5102", 90);
  Linha("VN-0001", "A", 3, 90, 18);
  Documento("VN-0002", "1", "MARIA", "202", "5102", 50);
  Linha("VN-0002", "A", 1, 50, 18);
  Rede("insert into danfe (empresa,numero,danfe,autorizacao) values "
       "('LOJA','VN-0001','29120611222333000181550010000002011000002010','Autorizado'),"
       "('LOJA','VN-0002','29120611222333000181550010000002021000002026','Pendente Autorização')");
  TExecucaoSped execucao;
  const QStringList linhas = Gerar("1", &execucao);
  ASSERT_FALSE(linhas.isEmpty());
  const QStringList c100 = Registros(linhas, "C100");
  ASSERT_EQ(c100.size(), 1) << c100.join('\n').toStdString();
  EXPECT_EQ(Campo(c100[0], 5) + "|" + Campo(c100[0], 7), "00|201");  // COD_SIT, NUM_DOC
  EXPECT_TRUE(execucao.Criticas.join('\n').contains(
      "VN-0002 nota fiscal eletrônica não autorizada pela SEFAZ: fora do arquivo"))
      << execucao.Criticas.join('\n').toStdString();
}

// The company's state registration typed with its mask goes as digits, and
// an NF-e's series is the one its key carries, whatever the movement's own
// series column holds.
TEST_F(PreenchimentoSped, InscricaoSoDigitosESerieDaChave) {
  Rede("update configgeral set InscricaoEstadualEmpresa='1234566-3'");
  Documento("VN-0001", "1", "MARIA", "301", "5102", 90);
  Linha("VN-0001", "A", 3, 90, 18);
  Rede("update venda set serie='' where numero='VN-0001'");
  Rede("insert into danfe (empresa,numero,danfe,autorizacao) values "
       "('LOJA','VN-0001','29120611222333000181550020000003011000003019','Autorizado')");
  const QStringList linhas = Gerar("1");
  ASSERT_FALSE(linhas.isEmpty());
  EXPECT_EQ(Campo(Registros(linhas, "0000").value(0), 9), "12345663") << Registros(linhas, "0000").join('\n').toStdString();
  const QStringList c100 = Registros(linhas, "C100");
  ASSERT_EQ(c100.size(), 1) << c100.join('\n').toStdString();
  EXPECT_EQ(Campo(c100[0], 6) + "|" + Campo(c100[0], 7), "2|301") << c100[0].toStdString();  // SER, NUM_DOC
}

TEST_F(PreenchimentoSped, VersaoDoLeiauteEEmpresaSemCadastro) {
  // The layout version in force on the first day (the published table).
  const struct {
    QDate inicio;
    const char* versao;
  } casos[] = {{QDate(2008, 5, 1), "001"}, {QDate(2009, 1, 1), "002"}, {QDate(2010, 12, 1), "003"},
               {QDate(2011, 1, 1), "004"}, {QDate(2012, 6, 1), "005"}, {QDate(2012, 6, 29), "005"},
               {QDate(2012, 6, 30), "006"}, {QDate(2012, 7, 1), "006"}, {QDate(2013, 3, 1), "007"},
               {QDate(2015, 1, 1), "007"}};
  for (const auto& c : casos) {
    TExecucaoSped execucao;
    execucao.Inicio = c.inicio;
    execucao.Fim = c.inicio.addMonths(1).addDays(-1);
    execucao.EmpresaCaixa = "LOJA";
    TVnlSPEDFiscal sped;
    TPreenchimentoSpedDados dados(Proceda->VarnelRede, Proceda->VarnelLocal, sped, execucao);
    dados.PreencherBloco0();
    EXPECT_EQ(CodVerTexto(sped.Bloco_0().Registro0000().COD_VER), c.versao) << c.inicio.toString().toStdString();
  }
  // Without the company's row block 0 has no movement.
  Rede("delete from configgeral");
  TExecucaoSped execucao;
  execucao.Inicio = QDate(2012, 6, 1);
  TVnlSPEDFiscal sped;
  TPreenchimentoSpedDados dados(Proceda->VarnelRede, Proceda->VarnelLocal, sped, execucao);
  EXPECT_FALSE(dados.PreencherBloco0());
  EXPECT_EQ(sped.Bloco_0().Registro0001().IND_MOV, 1);
  // A party with both documents is criticised; a name with a quote is read as typed.
  Rede("insert into configgeral (RazaoSocial) values ('LOJA')");
  Rede("insert into cliente (fantasia,cpf,cgc,uf,cidade) values ('D''AVILA','111.444.777-35','11444777000161','BA',"
       "'SALVADOR')");
  Documento("VN-0009", "1", "D''AVILA", "109", "5102", 10);
  TExecucaoSped comCritica;
  comCritica.Inicio = QDate(2012, 6, 1);
  comCritica.Fim = QDate(2012, 6, 30);
  comCritica.Tipos = "1";
  comCritica.EmpresaCaixa = "LOJA";
  TVnlSPEDFiscal sped2;
  TPreenchimentoSpedDados dados2(Proceda->VarnelRede, Proceda->VarnelLocal, sped2, comCritica);
  EXPECT_TRUE(dados2.PreencherBloco0());
  ASSERT_EQ(sped2.Bloco_0().Registro0001().Registro0150.Count(), 1);
  EXPECT_EQ(sped2.Bloco_0().Registro0001().Registro0150.Items(0).NOME, "D'AVILA");
  EXPECT_EQ(comCritica.Criticas,
            QStringList({"D'AVILA - Registro com CPF(11144477735) e CNPJ(11444777000161) preeenchido "}));
}

// A month of more invoices and products than a statement's list ever held:
// each table of their lines, the electronic notes, the titles and the
// products are read by one statement whatever the month's size, and every
// invoice, line and product is in the file; one of them is an authorised
// NF-e, its key found among the others.
TEST_F(PreenchimentoSped, MesGrandeLidoPorTabelaEmUmComando) {
  constexpr int kNotas = 1100;
  Rede(QStringLiteral("insert into venda (empresa,numero,tipo,cliente,nf,natureza,total,data,serie) select 'LOJA',"
                      "concat('VN-',lpad(seq,5,'0')),'1','MARIA',seq,'5102',10,'2012-06-10','1' from seq_1_to_%1")
           .arg(kNotas));
  Rede("insert into estoque (empresa,codigo,descricao,unidade,icms,ncm,tipoproduto) select 'LOJA',"
       "concat('P',lpad(seq,4,'0')),concat('PRODUTO ',seq),'UND',18,'22021000','Produto' from seq_1_to_600");
  Rede(QStringLiteral("insert into vendadet (empresa,numero,codigo,qtde,total,icms,sittrib,tipo,data,unidade) select "
                      "'LOJA',concat('VN-',lpad(seq,5,'0')),concat('P',lpad(1+seq mod 600,4,'0')),1,10,18,'000','1',"
                      "'2012-06-10','UND' from seq_1_to_%1")
           .arg(kNotas));
  Rede("insert into danfe (empresa,numero,danfe,autorizacao) values "
       "('LOJA','VN-00201','29120611222333000181550010000002011000002010','Autorizado')");
  QStringList enviados;
  SondaDoBanco().AoEnviar = [&enviados](const TConexao&, const QByteArray& sql) {
    enviados << QString::fromLatin1(sql);
  };
  const QStringList linhas = Gerar("1");
  SondaDoBanco().AoEnviar = nullptr;
  for (const char* tabela : {"vendadet", "osdet", "movdet", "danfe", "recpag", "estoque"})
    EXPECT_EQ(enviados.filter(QRegularExpression(QStringLiteral("^select [^(]* from %1 ").arg(QLatin1String(tabela)))).size(),
              1)
        << tabela;
  const QStringList c100 = Registros(linhas, "C100");
  EXPECT_EQ(c100.size(), kNotas);
  // The own NF-e's sale goes without its items.
  EXPECT_EQ(Registros(linhas, "C170").size(), kNotas - 1);
  EXPECT_EQ(c100.filter("29120611222333000181550010000002011000002010").size(), 1);
  EXPECT_EQ(Registros(linhas, "0200").filter("|P").size(), 600);
}

}  // namespace
