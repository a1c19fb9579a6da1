// The Sintegra file of a period from the database: every file written goes
// through the layout checker of support/sintegra; the records' values are
// read at their published positions.
#include <QRegularExpression>

#include "fiscal_files/dados/gerador_sintegra.h"
#include "fiscal_printer/emulador/bemafi32.h"
#include "fiscal_printer/emulador/ecf_emulada.h"
#include "fiscal_files/telas/frm_rel_sintegra_atual.h"
#include "fiscal_files/dados/sped_banco_teste.h"
#include "platform/sonda_banco.h"
#include "support/sintegra/verificador_sintegra.h"

namespace {

class SintegraBanco : public SpedBancoTeste {
protected:
  void SetUp() override {
    SpedBancoTeste::SetUp();
    TGenericoDb().CriaTributo();
    Rede("delete from tributo");
    Rede("delete from sint60a");
    op.Inicio = QDate(2012, 6, 1);
    op.Fim = QDate(2012, 6, 30);
  }

  // Writes the file of `op`, checks it against the layout, gives its lines.
  QStringList Gerar(bool verificar = true) {
    gerador = std::make_unique<TGeradorSintegra>(Proceda->VarnelRede, Proceda->Tmp, op);
    gerador->PrepararLinhasDeTrabalho = [this] { PrepararTabelasSintegra(Proceda->Tmp); };
    gerador->CalcularIcms = [](const QString& tabela, const QString& parte, const QString& empresa,
                               const QString& numero, double acrescimo, double importacao, TConexao& conexao) {
      return TGenericoDb().CalcularIcms(tabela, parte, empresa, numero, QString::number(acrescimo),
                                        QString::number(importacao), QString(), &conexao);
    };
    gerador->Saldos = [](const QDate& data, const QString& filtro, TConexao& conexao) {
      return TGenericoDb().SaldosRecontados(data.toString(Qt::ISODate), filtro, QStringLiteral("FISCAL"), &conexao);
    };
    const QString arquivo = Pasta() + "/sintegra.txt";
    EXPECT_TRUE(gerador->Gerar(arquivo));
    if (verificar) {
      EXPECT_EQ(VerificadorSintegra::VerificarArquivo(arquivo).join('\n'), QString());
    }
    return Linhas(arquivo);
  }
  static QStringList Tipo(const QStringList& linhas, const QString& prefixo) {
    QStringList r;
    for (const QString& l : linhas)
      if (l.startsWith(prefixo)) r << l;
    return r;
  }
  // A field at its published position (from 1).
  static QString Em(const QString& linha, int posicao, int largura) { return linha.mid(posicao - 1, largura); }
  static qint64 Centavos(const QString& campo) { return campo.toLongLong(); }
  // The coupons of `Cupom` carry their document number; the printer's
  // counter is its digits.
  void CuponsNumericos() { Rede("update venda set cupomfiscal=right(numero,4) where cupomfiscal like 'VN-%'"); }

  OpcoesSintegra op;
  std::unique_ptr<TGeradorSintegra> gerador;
};

TEST_F(SintegraBanco, PeriodoVazioTemTresLinhas) {
  const QStringList l = Gerar();
  ASSERT_EQ(l.size(), 3);
  EXPECT_EQ(l[2], "90" "11222333000181" "12345663      " "99" "00000003" + QString(85, ' ') + "1");
  EXPECT_EQ(Em(l[0], 31, 35).trimmed(), "LOJA DE TESTE LTDA");
  EXPECT_EQ(Em(l[1], 37, 5), "00010");
  EXPECT_EQ(Em(l[1], 115, 12), "007133334444");
}

TEST_F(SintegraBanco, Registro50PorAliquotaSomaODocumento) {
  // Lines at 17 % and 7 %, a discount of 10.01 and a surcharge of 3.
  Documento("VN-0001", "1", "JOSE", "1234567", "5102", 290, "2012-06-10", 3);
  Rede("update venda set descontototal=10.01 where numero='VN-0001'");
  Linha("VN-0001", "A", 1, 200, 17);
  Linha("VN-0001", "B", 1, 100, 7);
  const QStringList l = Gerar();
  const QStringList r50 = Tipo(l, "50");
  ASSERT_EQ(r50.size(), 2);
  qint64 contabil = 0;
  QStringList aliquotas;
  for (const QString& r : r50) {
    contabil += Centavos(Em(r, 57, 13));
    aliquotas << Em(r, 122, 4);
    EXPECT_EQ(Em(r, 3, 14), "11444777000161");
    EXPECT_EQ(Em(r, 17, 14), "110042490114  ");
    EXPECT_EQ(Em(r, 46, 6), "234567");
    EXPECT_EQ(Em(r, 56, 1), "P");
  }
  aliquotas.sort();
  EXPECT_EQ(aliquotas, (QStringList{"0700", "1700"}));
  EXPECT_EQ(contabil, 30000 - 1001 + 300);
  // ICMS of each group at its own rate.
  for (const QString& r : r50)
    EXPECT_EQ(Centavos(Em(r, 83, 13)), Em(r, 122, 4) == "1700" ? 3400 : 700);
  EXPECT_TRUE(Tipo(l, "51").isEmpty());  // no IPI
}

// The period's invoices cost no statement each: the same statements for 2
// invoices as for 12, none of them on the tmp database (the documents were
// copied into its work tables, read back in pages and grouped there).
TEST_F(SintegraBanco, NotasDoPeriodoNaoSomamComandos) {
  int feitas = 0;
  const auto comandos = [&](int notas) {
    for (; feitas < notas; ++feitas) {
      const QString numero = QStringLiteral("VN-%1").arg(feitas + 1, 4, 10, QLatin1Char('0'));
      Documento(numero, "1", "JOSE", QString::number(1000 + feitas), "5102", 300);
      Linha(numero, "A", 1, 200, 17);
      Linha(numero, "B", 1, 100, 7);
    }
    int rede = 0, tmp = 0;
    SondaDoBanco().AoEnviar = [&](const TConexao& c, const QByteArray&) { ++(&c == &Proceda->Tmp ? tmp : rede); };
    const QStringList l = Gerar();
    SondaDoBanco().AoEnviar = nullptr;
    EXPECT_EQ(Tipo(l, "50").size(), 2 * notas);
    EXPECT_EQ(Tipo(l, "54").size(), 2 * notas);
    EXPECT_EQ(tmp, 0);
    return rede;
  };
  const int duas = comandos(2);
  EXPECT_EQ(comandos(12), duas);
}

TEST_F(SintegraBanco, SituacoesBaseFixaEReducao) {
  // A CPF customer; CST 060 and 040 without rate; a fixed base.
  Documento("VN-0001", "1", "MARIA", "101", "5102", 210);
  Linha("VN-0001", "A", 1, 60, 0, "060");
  Linha("VN-0001", "B", 1, 50, 0, "040", "5405");
  Rede("update estoque set basecalculoicmsfixa=50 where codigo='SERV'");
  Linha("VN-0001", "SERV", 2, 100, 18, "000", "5933");
  // A reduction of 33.33 % for situation 020, ignored by a company in the
  // normal regime; the line's own reduction of 10 % still applies.
  Documento("VN-0002", "1", "JOSE", "102", "5102", 200);
  Rede("insert into tributo (codigo,reducao) values ('020',33.33)");
  Linha("VN-0002", "A", 1, 100, 10, "020");
  Linha("VN-0002", "B", 1, 100, 12, "020");
  Rede("update vendadet set reducaobase=10 where numero='VN-0002' and codigo='B'");
  const auto grupo = [](const QStringList& l, const QString& nf, const QString& cfop) {
    for (const QString& r : Tipo(l, "50"))
      if (Em(r, 46, 6) == nf && Em(r, 52, 4) == cfop) return r;
    return QString();
  };
  QStringList l = Gerar();
  const QString r5102 = grupo(l, "000101", "5102"), r5405 = grupo(l, "000101", "5405"),
                r5933 = grupo(l, "000101", "5933");
  EXPECT_EQ(Em(r5102, 3, 14), "00011144477735");
  EXPECT_EQ(Em(r5102, 17, 14), "Isento        ");
  EXPECT_EQ(Centavos(Em(r5102, 109, 13)), 6000);  // outras
  EXPECT_EQ(Centavos(Em(r5405, 96, 13)), 5000);   // exempt
  EXPECT_EQ(Centavos(Em(r5933, 70, 13)), 5000);   // fixed base, not by quantity
  EXPECT_EQ(Centavos(Em(r5933, 83, 13)), 900);
  const auto base = [&](const QStringList& linhas, const QString& aliquota) {
    for (const QString& r : Tipo(linhas, "50"))
      if (Em(r, 46, 6) == "000102" && Em(r, 122, 4) == aliquota) return Centavos(Em(r, 70, 13));
    return qint64(-1);
  };
  EXPECT_EQ(base(l, "1000"), 6667);
  EXPECT_EQ(base(l, "1200"), 9000);
  op.EmpresaNormal = true;
  l = Gerar();
  EXPECT_EQ(base(l, "1000"), 10000);
  EXPECT_EQ(base(l, "1200"), 9000);
}

TEST_F(SintegraBanco, CompraComIpiESubstituicao) {
  // A purchase from the supplier: issuer "T" in 50, "P" in 53; IPI in 51.
  Documento("CP-0001", "2", "DISTRIBUIDORA", "555", "1403", 130);
  Linha("CP-0001", "A", 10, 100, 18, "010");
  Rede("update vendadet set ipi=10,icmssubstituicao=18,mva=0.4,precovenda=10,tipo='2' where numero='CP-0001'");
  const QStringList l = Gerar();
  const QStringList r50 = Tipo(l, "50"), r51 = Tipo(l, "51"), r53 = Tipo(l, "53"), r54 = Tipo(l, "54");
  ASSERT_EQ(r50.size(), 1);
  EXPECT_EQ(Em(r50[0], 3, 14), "60746948000112");
  EXPECT_EQ(Em(r50[0], 56, 1), "T");
  ASSERT_EQ(r51.size(), 1);
  EXPECT_EQ(Centavos(Em(r51[0], 67, 13)), 1000);
  ASSERT_EQ(r53.size(), 1);
  EXPECT_EQ(Em(r53[0], 56, 1), "P");
  EXPECT_GT(Centavos(Em(r53[0], 57, 13)), 0);
  ASSERT_EQ(r54.size(), 1);
  EXPECT_EQ(Em(r54[0], 3, 14), "60746948000112");  // the purchase's participant is the supplier
  EXPECT_EQ(Centavos(Em(r54[0], 99, 12)), 1400);    // ST base: price + price x margin
}

TEST_F(SintegraBanco, ServicosDeForaERegistro61) {
  Documento("VN-0001", "1", "MARIA", "301", "5102", 150);
  Linha("VN-0001", "A", 1, 100, 18);
  Linha("VN-0001", "SERV", 1, 50, 0);
  // Consumer notes of series D1: numbers 20 and then 15 on one day, at 7 %.
  for (const char* n : {"20", "15"}) {
    const QString numero = QStringLiteral("VN-D%1").arg(n);
    Documento(numero, "1", "MARIA", n, "5102", 10);
    Rede("update venda set serie='D1' where numero='" + numero + "'");
    Linha(numero, "B", 1, 10, 7);
  }
  op.SemServicos = true;
  const QStringList l = Gerar();
  // The service is out of the invoice's record 50 and of its 54.
  const QStringList r50 = Tipo(l, "50");
  ASSERT_EQ(r50.size(), 1);
  EXPECT_EQ(Centavos(Em(r50[0], 57, 13)), 10000);
  EXPECT_EQ(Tipo(l, "54").size(), 1);
  const QStringList r61 = Tipo(l, "61");
  ASSERT_EQ(r61.size(), 2);
  EXPECT_EQ(Em(r61[0], 46, 12), "000015000020");
  EXPECT_EQ(Centavos(Em(r61[0], 58, 13)), 2000);
  EXPECT_EQ(Em(r61[1], 1, 3), "61R");
  EXPECT_EQ(Em(r61[1], 69, 4), "0700");
  // No 54 for the D1 notes; their product has its 75.
  for (const QString& r : Tipo(l, "54")) {
    EXPECT_EQ(Em(r, 22, 6), "000301");
  }
}

TEST_F(SintegraBanco, Registro60DosCuponsDaReducao) {
  Rede("update estoque set tipoproduto='Produto'");
  Rede("insert into tributo (codigo,icms,codigofiscal) values ('000',18,''),('060',0,'FF')");
  // Coupons of 3 and 2 items on one printer-day; a coupon of another printer.
  Cupom("VN-0101", "2012-06-10", 30, "BE0001");
  Rede("insert into vendadet (empresa,numero,codigo,qtde,total,icms,sittrib,tipo,data) values "
       "('LOJA','VN-0101','B',2,20,0,'060','1','2012-06-10'),('LOJA','VN-0101','A',1,5,18,'000','1','2012-06-10')");
  Cupom("VN-0102", "2012-06-10", 20, "BE0001", true);
  Rede("insert into vendadet (empresa,numero,codigo,qtde,total,icms,sittrib,tipo,data) values "
       "('LOJA','VN-0102','B',1,10,0,'060','1','2012-06-10')");
  Cupom("VN-0103", "2012-06-10", 40, "BE0002");
  Rede("insert into sint60a (empresa,numeroserie,datamovimento,numerosequencial,primeirocupom,ultimocupom,contadorz,"
       "contadorreinicio,vendabruta,totalizadorgeral,imp18,impsubs,impcancelamento) values "
       "('LOJA','BE0001','2012-06-10','1','101','102',25,1,123456789.12,223456789.34,55,30,0)");
  CuponsNumericos();
  const QStringList l = Gerar();
  const QStringList m = Tipo(l, "60M"), a = Tipo(l, "60A"), d = Tipo(l, "60D"), i = Tipo(l, "60I"),
                    r = Tipo(l, "60R");
  ASSERT_EQ(m.size(), 1);
  EXPECT_EQ(Em(m[0], 58, 16), "0000012345678912");  // the cents kept
  EXPECT_EQ(Em(m[0], 37, 18), "000101000102000025");
  ASSERT_EQ(a.size(), 2);  // 18 % and substitution, not the zero cancellations
  EXPECT_EQ(Em(a[0], 32, 4), "1800");
  EXPECT_EQ(Em(a[1], 32, 4), "F   ");
  EXPECT_EQ(d.size(), 5);
  QStringList itens;
  for (const QString& x : i) itens << Em(x, 34, 9);
  EXPECT_EQ(itens, (QStringList{"000101001", "000101002", "000101003", "000102001", "000102002"}));
  EXPECT_EQ(Em(i[1], 95, 4), "F   ");
  EXPECT_EQ(Em(i[0], 95, 4), "1800");
  EXPECT_EQ(Centavos(Em(i[0], 99, 12)), 540);
  // One 60R per product of the period's coupons (both printers).
  ASSERT_EQ(r.size(), 2);
  EXPECT_EQ(Em(r[0], 4, 6), "062012");
}

// A coupon line's value wider than its field of record 60I refuses the
// file, naming the record and the field's position (record 60D's wider
// field takes it).
TEST_F(SintegraBanco, Registro60ValorQueNaoCabe) {
  Rede("update estoque set tipoproduto='Produto'");
  Cupom("VN-0101", "2012-06-10", 100000000000, "BE0001", false, 0);
  Rede("insert into sint60a (empresa,numeroserie,datamovimento,numerosequencial,primeirocupom,ultimocupom,contadorz,"
       "contadorreinicio,vendabruta,totalizadorgeral) values ('LOJA','BE0001','2012-06-10','1','101','101',25,1,1,1)");
  CuponsNumericos();
  try {
    Gerar(false);
    ADD_FAILURE() << "the file was written";
  } catch (const ErroCampoFixo& e) {
    EXPECT_EQ(e.Onde.Registro, "60I");
    EXPECT_EQ(e.Onde.Campo, "da posição 70");
    EXPECT_EQ(e.Valor, "100.000.000.000,00");
  }
}

// Record 60R gives each product of the coupons its last taxed line's rate,
// else the code of its first line: substitution, exempt, not taxed, ISS
// of a service whose lines carry it, or the zero rate.
TEST_F(SintegraBanco, Registro60RCodigoDeCadaProduto) {
  Produto("C", "UN");
  Produto("D", "UN");
  Produto("E", "UN");
  Cupom("VN-0201", "2012-06-10", 30, "BE0001");
  Cupom("VN-0202", "2012-06-11", 20, "BE0001");
  Rede("insert into vendadet (empresa,numero,codigo,qtde,total,icms,sittrib,tipo,data,iss) values "
       "('LOJA','VN-0201','B',1,10,0,'060','1','2012-06-10',0),('LOJA','VN-0202','B',1,10,12,'000','1','2012-06-11',0),"
       "('LOJA','VN-0201','C',1,10,0,'040','1','2012-06-10',0),('LOJA','VN-0202','C',1,10,0,'040','1','2012-06-11',0),"
       "('LOJA','VN-0201','D',1,10,0,'000','1','2012-06-10',0),('LOJA','VN-0202','D',1,10,0,'060','1','2012-06-11',0),"
       "('LOJA','VN-0201','E',1,10,0,'041','1','2012-06-10',0),"
       "('LOJA','VN-0201','SERV',1,10,0,'','1','2012-06-10',5),('LOJA','VN-0202','SERV',1,10,0,'','1','2012-06-11',5)");
  CuponsNumericos();
  QStringList codigos;
  for (const QString& r : Tipo(Gerar(), "60R")) codigos << Em(r, 10, 14).trimmed() + QLatin1Char('=') + Em(r, 69, 4);
  codigos.sort();
  EXPECT_EQ(codigos, (QStringList{"A=1800", "B=1200", "C=I   ", "D=0000", "E=N   ", "SERV=ISS "}));
}

TEST_F(SintegraBanco, Registros54E74E75) {
  Documento("VN-0001", "1", "JOSE", "401", "5102", 30);
  Linha("VN-0001", "A", 1, 10, 18);
  Linha("VN-0001", "B", 1, 20, 18);
  Documento("VN-0002", "1", "JOSE", "402", "5102", 10);
  Linha("VN-0002", "A", 1, 10, 18);
  // A foreign customer: fourteen zeros.
  Rede("insert into cliente (fantasia,uf,cgc) values ('ACME','EX','')");
  Documento("VN-0003", "7", "ACME", "403", "1202", 10);
  Linha("VN-0003", "B", 1, 10, 0, "040");
  // The inventory: A with 5 in stock at 2.00, B counted to nothing.
  Rede("update estoque set precocusto=2, ativo='S'");
  Rede("insert into vendadet (empresa,numero,codigo,qtde,total,tipo,data) values "
       "('LOJA','CP-0009','A',7,14,'2','2012-06-01'),('LOJA','CP-0009','B',1,1,'2','2012-06-01'),"
       "('LOJA','CP-0009','C',3,6,'2','2012-06-01')");
  // C is only in stock: its 74 and a 75 without rates.
  Produto("C", "UND");
  Rede("insert into venda (empresa,numero,tipo,cliente,nf,natureza,data) values ('LOJA','CP-0009','2','DISTRIBUIDORA',"
       "'77','1102','2012-06-01')");
  Rede("update vendadet d inner join estoque p on p.codigo=d.codigo set d.tipo='2',d.unidade=p.unidade where "
       "d.numero='CP-0009'");
  op.Inventario = true;
  op.DataInventario = QDate(2012, 6, 15);
  // Rows never marked for production and rounding, as a live table holds
  // them until its own full recount.
  Rede("update estoque set indic_producao=null,indic_arredondamento=null");
  const QStringList l = Gerar();
  // The inventory reads the live stock table and writes nothing to it.
  EXPECT_EQ(ValorRede("select count(*) from estoque where indic_producao is not null or indic_arredondamento is not "
                      "null"),
            "0");
  QStringList itens;
  for (const QString& r : Tipo(l, "54")) itens << Em(r, 22, 6) + Em(r, 35, 3);
  EXPECT_TRUE(itens.contains("000401001") && itens.contains("000401002") && itens.contains("000402001")) << itens.join(',').toStdString();
  for (const QString& r : Tipo(l, "54"))
    if (Em(r, 22, 6) == "000403") {
      EXPECT_EQ(Em(r, 3, 14), "00000000000000");
    }
  const QStringList r74 = Tipo(l, "74");
  for (const QString& r : r74) {
    EXPECT_EQ(Em(r, 3, 8), "20120630");
    EXPECT_GT(Centavos(Em(r, 25, 13)), 0);
  }
  QStringList produtos75;
  for (const QString& r : Tipo(l, "75")) {
    produtos75 << Em(r, 19, 14).trimmed();
    EXPECT_EQ(Em(r, 33, 8), "00000000");
  }
  for (const QString& r : r74) {
    EXPECT_TRUE(produtos75.contains(Em(r, 11, 14).trimmed()));
  }
  EXPECT_TRUE(produtos75.contains("A") && produtos75.contains("B"));
  const QStringList c74 = r74.filter(QRegularExpression("^74.{8}C "));
  ASSERT_EQ(c74.size(), 1);
  EXPECT_EQ(Em(c74[0], 25, 13), "0000000003000");
  const QStringList c75 = Tipo(l, "75").filter(QRegularExpression("^75.{16}C "));
  ASSERT_EQ(c75.size(), 1);
  EXPECT_EQ(Em(c75[0], 100, 27), "00000" "0000" "00000" "0000000000000");
}

// A document's items go by their nature descending, a line without one
// last, and by the order they were written within a nature; the numbers
// follow that order and a line with no nature takes the document's.
TEST_F(SintegraBanco, Registro54NaOrdemDasNaturezas) {
  for (const char* codigo : {"C", "D", "E"}) Produto(codigo, "UN");
  Documento("VN-0001", "1", "JOSE", "401", "5102", 50);
  Linha("VN-0001", "A", 1, 10, 18, "000", "5102");
  Linha("VN-0001", "B", 1, 10, 18, "000", "5405");
  Linha("VN-0001", "C", 1, 10, 18, "000");
  Linha("VN-0001", "D", 1, 10, 18, "000", "5405");
  Linha("VN-0001", "E", 1, 10, 18, "000");
  Rede("update vendadet set natureza=null where codigo='C'");
  QStringList itens;
  for (const QString& r : Tipo(Gerar(), "54"))
    itens << Em(r, 35, 3) + ' ' + Em(r, 38, 14).trimmed() + ' ' + Em(r, 28, 4);
  EXPECT_EQ(itens.join(','), "001 B 5405,002 D 5405,003 A 5102,004 E 5102,005 C 5102");
}

// The coupons' products join record 75 as the invoices': a product an
// invoice describes keeps the invoice's rate whatever its coupons say; one
// sold on coupons only is described by its coupon line. Both sum in 60R.
TEST_F(SintegraBanco, Registro75DasNotasEDosCupons) {
  Produto("D", "UND");
  Documento("VN-0001", "1", "JOSE", "401", "5102", 10);
  Linha("VN-0001", "A", 1, 10, 18);
  Cupom("VN-0101", "2012-06-10", 30, "BE0001");
  Rede("insert into vendadet (empresa,numero,codigo,qtde,total,icms,sittrib,tipo,data) values "
       "('LOJA','VN-0101','A',2,20,0,'060','1','2012-06-10'),('LOJA','VN-0101','D',1,10,7,'000','1','2012-06-10')");
  CuponsNumericos();
  const QStringList l = Gerar();
  const auto registro75 = [&](const char* codigo) {
    const QStringList r = Tipo(l, "75").filter(QRegularExpression(QStringLiteral("^75.{16}%1 ").arg(codigo)));
    return r.size() == 1 ? r[0] : QString();
  };
  ASSERT_FALSE(registro75("A").isEmpty());
  EXPECT_EQ(Em(registro75("A"), 105, 4), "1800");
  ASSERT_FALSE(registro75("D").isEmpty());
  EXPECT_EQ(Em(registro75("D"), 105, 4), "0700");
  QStringList resumos;
  for (const QString& r : Tipo(l, "60R")) resumos << Em(r, 10, 14).trimmed() + QLatin1Char('=') + Em(r, 24, 13);
  EXPECT_EQ(resumos, (QStringList{"A=0000000003000", "D=0000000001000"}));  // the coupon's own line of A and ours
}

TEST_F(SintegraBanco, TransportesRegistros70E71) {
  // A freight document without invoice: no 70.
  Documento("FR-0001", "S", "DISTRIBUIDORA", "", "1352", 50);
  // A transport document with one bracketed invoice and one classified item.
  Documento("TR-0001", "T", "JOSE", "9001", "5352", 80);
  Rede("update venda set placa='08U  000123',serie='1',cupomfiscal='01 1  ',"
       "observacao='[NF 123456][10/05/2012][1.234,56]' where numero='TR-0001'");
  Linha("TR-0001", "A", 1, 80, 12);
  Rede("update vendadet set classificacaofiscal='777' where numero='TR-0001'");
  // Two bracketed invoices and two items: two 71.
  Documento("TR-0002", "T", "JOSE", "9002", "5352", 40);
  Rede("update venda set placa='08U  000124',serie='1',observacao='[NF 1][11/05/2012][10,00]\r\n[NF 2][12/05/2012][30,00]' "
       "where numero='TR-0002'");
  Linha("TR-0002", "A", 1, 10, 0);
  Linha("TR-0002", "B", 1, 30, 0);
  Rede("update vendadet set classificacaofiscal='1' where numero='TR-0002'");
  const QStringList l = Gerar();
  const QStringList r70 = Tipo(l, "70"), r71 = Tipo(l, "71");
  ASSERT_EQ(r70.size(), 2);
  EXPECT_EQ(Em(r70[0], 41, 11), "08U  000123");
  ASSERT_EQ(r71.size(), 3);
  EXPECT_EQ(Em(r71[0], 95, 6), "123456");
  EXPECT_EQ(Em(r71[0], 82, 8), "20120510");
  EXPECT_EQ(Em(r71[0], 101, 14), "00000000123456");
  EXPECT_EQ(Em(r71[1], 95, 6) + Em(r71[2], 95, 6), "000001000002");
  EXPECT_EQ(Centavos(Em(r71[2], 101, 14)), 3000);
  // Freight paid by the customer himself: his own data as the sender.
  EXPECT_EQ(Em(r71[0], 52, 16), "SP11444777000161");
}

TEST_F(SintegraBanco, ParticipanteAusenteFicaEmBrancoComAviso) {
  Documento("VN-0001", "1", "JOSE", "501", "5102", 10);
  Linha("VN-0001", "A", 1, 10, 18);
  Documento("VN-0002", "1", "NINGUEM", "502", "", 10);
  Linha("VN-0002", "A", 1, 10, 18);
  const QStringList l = Gerar(false);
  EXPECT_TRUE(gerador->Memo.contains("Doc=VN-0002  Cliente não existe = NINGUEM !!!"));
  EXPECT_TRUE(gerador->Memo.contains("Doc=VN-0002 Natureza da Operação não pode ficar em Branco !!!"));
  for (const QString& r : Tipo(l, "50"))
    if (Em(r, 46, 6) == "000502") {
      EXPECT_EQ(Em(r, 3, 28), "00000000000000" + QString(14, ' '));
    }
}

TEST_F(SintegraBanco, NotaEletronicaNaoAutorizadaFicaDeFora) {
  // An authorised NF-e, one the authority never authorised and a note on
  // paper: the second stays out of record 50 and is listed.
  for (const char* numero : {"VN-0001", "VN-0002", "VN-0003"}) {
    Documento(numero, "1", "JOSE", QString("60") + numero[6], "5102", 10);
    Linha(numero, "A", 1, 10, 18);
  }
  Rede("insert into danfe (empresa,numero,autorizacao) values ('LOJA','VN-0001','Autorizado'),"
       "('LOJA','VN-0002','Pendente Autorização')");
  const QStringList l = Gerar();
  QStringList notas;
  for (const QString& r : Tipo(l, "50")) notas << Em(r, 46, 6);
  notas.removeDuplicates();
  notas.sort();
  EXPECT_EQ(notas, (QStringList{"000601", "000603"}));
  EXPECT_TRUE(gerador->Memo.contains("Doc=VN-0002 Nota fiscal eletrônica não autorizada pela SEFAZ: fora do arquivo !!!"))
      << gerador->Memo.join('\n').toStdString();
}

TEST_F(SintegraBanco, MesInteiroDoSped) {
  MesInteiro();
  CuponsNumericos();
  op.Inicio = QDate(2013, 5, 1);
  op.Fim = QDate(2013, 5, 31);
  op.Inventario = true;
  op.DataInventario = QDate(2013, 5, 31);
  const QStringList l = Gerar();
  // Record 90 gives, per type, what counting the lines gives.
  std::map<QString, int> declarados;
  for (const QString& r : Tipo(l, "90"))
    for (int p = 31; p + 10 <= 121 && !Em(r, p, 2).trimmed().isEmpty(); p += 10)
      declarados[Em(r, p, 2)] = Em(r, p + 2, 8).toInt();
  for (const auto& [tipo, quantidade] : declarados)
    if (tipo != "99") {
      EXPECT_EQ(quantidade, Tipo(l, tipo).size()) << tipo.toStdString();
    }
  EXPECT_EQ(declarados["99"], l.size());
  for (const char* t : {"50", "54", "60", "61", "74", "75"}) {
    EXPECT_GT(declarados[t], 0) << t;
  }
  // Each printer's reduction of each day, under its manufacturing serial,
  // with its coupons.
  const QStringList m = Tipo(l, "60M");
  ASSERT_EQ(m.size(), 3);
  QStringList series;
  for (const QString& r : m) series << Em(r, 12, 20).trimmed();
  series.removeDuplicates();
  series.sort();
  EXPECT_EQ(series.join(','), ValorRede("select group_concat(numerofabricacao order by numerofabricacao) from impfiscal"));
  EXPECT_EQ(series.size(), 2);
  EXPECT_EQ(Tipo(l, "60I").size(), 4);
  // The month's purchase is the supplier's: issuer "T".
  EXPECT_EQ(Tipo(l, "50").filter(QRegularExpression("^50.{43}000010")).value(0).mid(55, 1), "T");
  // The own NF-e (model 55): the sale on credit as issued, the cancelled
  // note in situation "S".
  const auto notaFiscal = [&](const QString& numero) {
    const QString nf = ValorRede("select nf from venda where numero='" + numero + "'").right(6);
    return Tipo(l, "50").filter(QRegularExpression("^50.{43}" + nf)).value(0);
  };
  const QString vendida = notaFiscal(VendaNfe), cancelada = notaFiscal(VendaCancelada);
  EXPECT_EQ(Em(vendida, 41, 2) + Em(vendida, 56, 1) + Em(vendida, 126, 1), "55PN") << vendida.toStdString();
  EXPECT_EQ(Centavos(Em(vendida, 57, 13)), 2000);
  EXPECT_EQ(Centavos(Em(vendida, 83, 13)), 360);
  EXPECT_EQ(Em(cancelada, 41, 2) + Em(cancelada, 126, 1), "55S") << cancelada.toStdString();
}

// A day on the emulated printer: two coupons and the reduction Z, its row
// of `sint60a` as the fiscal memory holds it; records 60M and 60A agree
// with the printer's own month file.
TEST_F(SintegraBanco, Registro60ConfereComOArquivoDaImpressora) {
  TEcfEmulada& ecf = EcfEmulada();
  ecf.UsarArquivo(QString());
  ecf.Zerar();
  ecf.Desconectar();
  ecf.DefinirModelo("Bematech - MP4000 TH FI");
  ecf.Relogio = [] { return QDateTime(QDate(2013, 5, 10), QTime(18, 0)); };
  Bemafi32DefinirPasta(Pasta());
  Bemafi32DefinirPorta("Emul");
  const auto cupom = [](const std::vector<std::pair<const char*, const char*>>& itens) {
    ASSERT_EQ(Bematech_FI_AbreCupom(""), 1);
    for (const auto& [aliquota, valor] : itens)
      ASSERT_EQ(Bematech_FI_VendeItem("A", "PRODUTO A", aliquota, "I", "1", 2, valor, "$", "0000"), 1);
    ASSERT_EQ(Bematech_FI_IniciaFechamentoCupom("D", "$", "0"), 1);
    ASSERT_EQ(Bematech_FI_EfetuaFormaPagamento("Dinheiro", "100000"), 1);
    ASSERT_EQ(Bematech_FI_TerminaFechamentoCupom(""), 1);
  };
  cupom({{"1700", "1000"}, {"1700", "1000"}, {"1700", "1000"}});
  cupom({{"1700", "1250"}, {"FF", "750"}});
  ASSERT_EQ(Bematech_FI_ReducaoZ("", ""), 1);
  const TReducaoEcf z = ecf.MemoriaFiscal().last();
  const auto reais = [](qint64 centavos) { return QString::number(double(centavos) / 100, 'f', 2); };
  Rede(QStringLiteral("insert into sint60a (empresa,numeroserie,numerofabricacao,datamovimento,numerosequencial,"
                      "primeirocupom,ultimocupom,contadorz,contadorreinicio,vendabruta,totalizadorgeral,imp17,impsubs,"
                      "impcancelamento,impdesconto) values ('LOJA','%1','%2','%3','%4',%5,%6,%7,%8,%9,%10,%11,%12,%13,%14)")
           .arg(ecf.NumeroSerie, ecf.NumeroFabricacao, z.DataMovimento.toString(Qt::ISODate), ecf.NumeroUsuario)
           .arg(z.CooInicial)
           .arg(z.CooFinal)
           .arg(z.Crz)
           .arg(z.Cro)
           .arg(reais(z.VendaBruta), reais(z.GrandeTotal), reais(z.Totais.value("T1700")), reais(z.Totais.value("FF")),
                reais(z.Cancelamentos), reais(z.Descontos)));
  Cupom("VN-0201", "2013-05-10", 30, ecf.NumeroFabricacao.toLatin1().constData());
  CuponsNumericos();
  op.Inicio = QDate(2013, 5, 1);
  op.Fim = QDate(2013, 5, 31);
  const QStringList nossas = Gerar();
  ASSERT_EQ(Bematech_FI_RelatorioSintegraMFD(3, "impressora.txt", "05", "2013", "LOJA", "RUA A", "10", "", "CENTRO",
                                             "SALVADOR/BA", "40000000", "7133334444", "", "ANA"),
            1);
  const QStringList daImpressora = Linhas(Pasta() + "/impressora.txt");
  EXPECT_EQ(Tipo(nossas, "60M"), Tipo(daImpressora, "60M"));
  QStringList a1 = Tipo(nossas, "60A"), a2 = Tipo(daImpressora, "60A");
  a1.sort();
  a2.sort();
  EXPECT_EQ(a1, a2);
  EXPECT_EQ(a1.size(), 2);
  ecf.Relogio = nullptr;
}

}  // namespace
