// Block C's invoice family: the line of each register, the cancelled
// document, the indicator codes by period, writing in batches, the checks
// and the write hooks. Whole files go through the layout checker.
#include <gtest/gtest.h>

#include <QSet>

#include "fiscal_files/sped/arquivo_sped_teste.h"
#include "fiscal_files/sped/erro_sped.h"
#include "fiscal_files/sped/vnl_sped_fiscal.h"
#include "support/efd/digitos_publicados.h"
#include "support/efd/verificador_efd.h"

namespace {

// Fills block C in memory and compares what comes out with lines spelled out field by field. The
// BlocoCArquivo tests go through sped.GerarArquivo() and read the finished file back, so they also
// see the 9900 counts and can give damaged copies to the checker. The BlocoC tests drive a
// TBloco_C directly: they add documents, call GerarRegistroC001 and, where the closing count
// matters, GerarRegistroC990, then read Conteudo(), QtdRegistro() and the collected messages. A
// table test covers the two code functions, which need no block.
TMoeda ReaisC(double v) { return TMoeda::DeReal(v); }

// An entry of supplier "F1": one taxed item, one fuel item under ST with its
// tank, and the two analytic lines that add up to the document.
void PreencherCompraBlocoC(TBloco_C& c) {
  // Documents are written when IND_MOV is 0. Left at its default, C001 comes out as 1 and the
  // documents are skipped, as SemMovimentoOuVazioSoAbreEFecha shows.
  c.RegistroC001().IND_MOV = 0;
  TRegistroC100& d = c.RegistroC001().RegistroC100.Novo();
  d.IND_OPER = 0;
  d.IND_EMIT = 1;
  d.COD_PART = QStringLiteral("F1");
  d.COD_MOD = QStringLiteral("01");
  d.SER = QStringLiteral("1");
  d.NUM_DOC = QStringLiteral("123");
  d.DT_DOC = d.DT_E_S = QDate(2012, 7, 10);
  // The amounts hang together and must be changed together: 240 is the 100 + 140 of the two C190
  // lines, 18 is 18% of 100, and 25.2 is 18% of 140. The checker reports a document whose analytic
  // lines give another total.
  d.VL_DOC = ReaisC(240);
  d.IND_PGTO = tpSemPagamento;
  d.VL_MERC = ReaisC(240);
  d.IND_FRT = tfSemCobrancaFrete;
  d.VL_BC_ICMS = ReaisC(100);
  d.VL_ICMS = ReaisC(18);
  d.VL_BC_ICMS_ST = ReaisC(140);
  d.VL_ICMS_ST = ReaisC(25.2);
  TRegistroC170& i1 = d.RegistroC170.Novo();
  i1.NUM_ITEM = QStringLiteral("001");
  i1.COD_ITEM = QStringLiteral("1");
  i1.DESCR_COMPL = QStringLiteral("NF000000123 -> ITEM 1");
  i1.QTD = 2;
  i1.UNID = QStringLiteral("UN");
  i1.VL_ITEM = ReaisC(100);
  // Given short on purpose of the padding: "0" is written as 000 here, and the "60" of the second
  // item as 060.
  i1.CST_ICMS = QStringLiteral("0");
  i1.CFOP = QStringLiteral("1102");
  i1.COD_NAT = QStringLiteral("11020");
  i1.VL_BC_ICMS = ReaisC(100);
  i1.ALIQ_ICMS = ReaisC(18);
  i1.VL_ICMS = ReaisC(18);
  TRegistroC170& i2 = d.RegistroC170.Novo();
  i2.NUM_ITEM = QStringLiteral("002");
  i2.COD_ITEM = QStringLiteral("2");
  i2.QTD = 1.5;
  i2.UNID = QStringLiteral("UN");
  i2.VL_ITEM = ReaisC(140);
  i2.VL_DESC = ReaisC(6);
  i2.IND_MOV = 1;
  i2.CST_ICMS = QStringLiteral("60");
  i2.CFOP = QStringLiteral("1403");
  i2.VL_BC_ICMS_ST = ReaisC(140);
  i2.ALIQ_ST = ReaisC(18);
  i2.VL_ICMS_ST = ReaisC(25.2);
  // NovoRegistroC171 takes no parent. It hangs the tank on the last item added, so this call has
  // to come after i2 and before any further item or document. In the file the tank "1" becomes 001
  // and the quantity has three decimals, 1,500.
  TRegistroC171& t = c.NovoRegistroC171();
  t.NUM_TANQUE = QStringLiteral("1");
  t.QTDE = 1.5;
  TRegistroC190& a1 = d.RegistroC190.Novo();
  a1.CST_ICMS = QStringLiteral("000");
  a1.CFOP = QStringLiteral("1102");
  a1.ALIQ_ICMS = ReaisC(18);
  a1.VL_OPR = a1.VL_BC_ICMS = ReaisC(100);
  a1.VL_ICMS = ReaisC(18);
  TRegistroC190& a2 = d.RegistroC190.Novo();
  a2.CST_ICMS = QStringLiteral("60");
  a2.CFOP = QStringLiteral("1403");
  a2.VL_OPR = a2.VL_BC_ICMS_ST = ReaisC(140);
  a2.VL_ICMS_ST = ReaisC(25.2);
}

// Adds nothing to the base fixture, which supplies sped, erros and Caminho(); the derived name
// gives these tests a suite of their own.
class BlocoCArquivo : public ArquivoSpedTeste {};

TEST_F(BlocoCArquivo, CompraECanceladaSeguemOLeiaute) {
  // The period start decides the indicator codes in the expected lines. From 1 July 2012
  // tpSemPagamento is written as 2; one day earlier the C100 of the purchase would carry 9.
  PreencherEntidade(sped, QDate(2012, 7, 1));
  PreencherBloco0(sped);
  TBloco_C& c = sped.Bloco_C();
  PreencherCompraBlocoC(c);
  TRegistroC100& cancelada = c.RegistroC001().RegistroC100.Novo();
  cancelada.IND_OPER = 1;
  cancelada.COD_MOD = QStringLiteral("01");
  cancelada.COD_SIT = sdCancelado;
  cancelada.SER = QStringLiteral("1");
  cancelada.NUM_DOC = QStringLiteral("124");
  // The date and the payment term are set although the document is cancelled. The expected line
  // has both empty, which shows that the writer drops them, while the 150 of VL_DOC gets through.
  cancelada.DT_DOC = QDate(2012, 7, 11);
  cancelada.VL_DOC = ReaisC(150);
  cancelada.IND_PGTO = tpPrazo;
  sped.GerarArquivo();

  const QStringList linhas = LinhasSped(Caminho());
  const qsizetype inicio = linhas.indexOf(QStringLiteral("|C001|0|"));
  // indexOf gives -1 when the opening line is absent. ASSERT ends the test here, before that value
  // is used as a start position in mid.
  ASSERT_GE(inicio, 0);
  // A C100 has 29 fields. In the cancelled one VL_DOC is the twelfth, and the 17 delimiters after
  // it close the 17 empty fields that remain. C990 counts itself: one opening, two C100, two C170,
  // one C171, two C190 and the closing line make 9.
  const QStringList esperadas = {
      "|C001|0|",
      "|C100|0|1|F1|01|00|1|123||10072012|10072012|240,00|2|0,00|0,00|240,00|9|0,00|0,00|0,00|100,00|18,00|"
      "140,00|25,20|0,00|0,00|0,00|0,00|0,00|",
      "|C170|001|1|NF000000123 -> ITEM 1|2,00000|UN|100,00|0,00|0|000|1102|11020|100,00|18,00|18,00|0,00|0,00|"
      "0,00|0|||0,00|0,00|0,00||0,00|0,00|0,000|0,0000|0,00||0,00|0,00|0,000|0,0000|0,00||",
      "|C170|002|2||1,50000|UN|140,00|6,00|1|060|1403||0,00|0,00|0,00|140,00|18,00|25,20|0|||0,00|0,00|0,00||"
      "0,00|0,00|0,000|0,0000|0,00||0,00|0,00|0,000|0,0000|0,00||",
      "|C171|001|1,500|",
      "|C190|000|1102|18,00|100,00|100,00|18,00|0,00|0,00|0,00|0,00||",
      "|C190|060|1403|0,00|140,00|0,00|0,00|140,00|25,20|0,00|0,00||",
      QStringLiteral("|C100|1|0||01|02|1|124||||150,00|") + QString(17, QLatin1Char('|')),
      "|C990|9|"};
  EXPECT_EQ(linhas.mid(inicio, esperadas.size()), esperadas);
  for (const char* contagem : {"|9900|C100|2|", "|9900|C170|2|", "|9900|C171|1|", "|9900|C190|2|"})
    EXPECT_TRUE(linhas.contains(QString::fromLatin1(contagem))) << contagem;
  // The writer keeps the value it was given for a cancelled document; the
  // layout wants none there (the filling gives none).
  const QStringList achados = VerificadorEfd::VerificarArquivo(Caminho());
  // ASSERT rather than EXPECT, since the next line reads achados[0], which must exist.
  ASSERT_EQ(achados.size(), 1) << achados.join('\n').toStdString();
  EXPECT_TRUE(achados[0].contains("C100.VL_DOC preenchido em documento cancelado")) << achados[0].toStdString();
  EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();

  // Copies broken the way the layout forbids: analytic lines that do not add
  // up to the document, a cancelled document with its date or with an
  // analytic line, an unknown party.
  QByteArray original = LerArquivoSped(Caminho());
  // Takes out the 150 and keeps the number of delimiters, so the starting copy has no findings.
  // Otherwise the finding above would be counted in each of the broken copies below.
  original.replace("|C100|1|0||01|02|1|124||||150,00|", "|C100|1|0||01|02|1|124|||||");
  ASSERT_EQ(VerificadorEfd::Verificar(original), QStringList());
  // Each replacement leaves the number of fields alone, so one rule breaks at a time. The first
  // turns the analytic sum into 100 + 240 = 340 against a document of 240. The second puts a date
  // into the tenth field of the cancelled document.
  const std::pair<QByteArray, QByteArray> quebras[] = {
      {"|C190|060|1403|0,00|140,00|", "|C190|060|1403|0,00|240,00|"},
      {"|C100|1|0||01|02|1|124||||", "|C100|1|0||01|02|1|124||11072012||"},
      {"|C100|0|1|F1|", "|C100|0|1|F9|"},
  };
  for (const auto& [de, para] : quebras) {
    QByteArray copia = original;
    // A pattern that no longer matches leaves the copy unchanged, with no findings, and the
    // expected count of 1 then fails. Changes to the written lines therefore cannot silently
    // disable these cases.
    copia.replace(de, para);
    EXPECT_EQ(VerificadorEfd::Verificar(copia).size(), 1) << para.constData();
  }
  QByteArray comAnalitico = original;
  // The cancelled document is the last C100, so a line put just before C990 falls under it. C990
  // still says 9 although the block now has ten lines, which is why the test looks for the message
  // instead of expecting a single finding.
  comAnalitico.replace("|C990|", "|C190|000|5102|18,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00||\r\n|C990|");
  EXPECT_TRUE(VerificadorEfd::Verificar(comAnalitico).join('\n').contains("C190 sob documento cancelado"));
}

TEST_F(BlocoCArquivo, CadaRegistroDaFamiliaSegueOLeiaute) {
  PreencherEntidade(sped, QDate(2012, 7, 1));
  PreencherBloco0(sped);
  TBloco_C& c = sped.Bloco_C();
  PreencherCompraBlocoC(c);
  // Ultimo() is the purchase only as long as no other document has been added, so this comes
  // before venda is created.
  TRegistroC100& compra = c.RegistroC001().RegistroC100.Ultimo();
  TRegistroC110& inf = compra.RegistroC110.Novo();
  inf.COD_INF = QStringLiteral("1");
  inf.RegistroC111.Novo().NUM_PROC = QStringLiteral("123");
  TRegistroC112& da = inf.RegistroC112.Novo();
  da.UF = QStringLiteral("SP");
  da.VL_DA = ReaisC(10);
  da.DT_VCTO = da.DT_PGTO = QDate(2012, 7, 5);
  TRegistroC113& ref = inf.RegistroC113.Novo();
  ref.COD_PART = QStringLiteral("F1");
  ref.COD_MOD = QStringLiteral("01");
  ref.NUM_DOC = QStringLiteral("77");
  ref.DT_DOC = QDate(2012, 6, 1);
  TRegistroC114& cupom = inf.RegistroC114.Novo();
  cupom.COD_MOD = QStringLiteral("2D");
  cupom.ECF_FAB = QStringLiteral("BE0000000000000001");
  cupom.ECF_CX = QStringLiteral("001");
  cupom.NUM_DOC = QStringLiteral("456");
  cupom.DT_DOC = QDate(2012, 7, 2);
  TRegistroC115& carga = inf.RegistroC115.Novo();
  carga.COD_MUN_COL = carga.COD_MUN_ENTG = QStringLiteral("3550308");
  TRegistroC116& cfe = inf.RegistroC116.Novo();
  cfe.COD_MOD = QStringLiteral("59");
  cfe.NR_SAT = QStringLiteral("900001234");
  cfe.CHV_CFE = QString(44, QLatin1Char('3'));
  cfe.NUM_CFE = QStringLiteral("000123");
  cfe.DT_DOC = QDate(2012, 7, 3);
  TRegistroC120& imp = compra.RegistroC120.Novo();
  imp.NUM_DOC__IMP = QStringLiteral("1234567890");
  TRegistroC140& fat = compra.RegistroC140.Novo();
  fat.IND_EMIT = 1;
  fat.NUM_TIT = QStringLiteral("123");
  fat.QTD_PARC = 1;
  fat.VL_TIT = ReaisC(240);
  TRegistroC141& parc = fat.RegistroC141.Novo();
  parc.NUM_PARC = QStringLiteral("1");
  parc.DT_VCTO = QDate(2012, 8, 10);
  parc.VL_PARC = ReaisC(240);
  // The children below go under the first item; the C171 from the filling stays under the second.
  TRegistroC170& item = compra.RegistroC170.Items(0);
  item.RegistroC172.Novo().ALIQ_ISSQN = ReaisC(5);
  TRegistroC173& med = item.RegistroC173.Novo();
  med.LOTE_MED = QStringLiteral("L1");
  med.QTD_ITEM = 2;
  med.DT_FAB = QDate(2012, 1, 1);
  med.DT_VAL = QDate(2014, 1, 1);
  TRegistroC174& arma = item.RegistroC174.Novo();
  arma.NUM_ARM = QStringLiteral("X1");
  arma.DESCR_COMPL = QStringLiteral("ARMA");
  TRegistroC175& veic = item.RegistroC175.Novo();
  veic.CNPJ = DigitosPublicados::CompletarCnpj(QStringLiteral("045997418000"));
  veic.UF = QStringLiteral("SP");
  veic.CHASSI_VEIC = QStringLiteral("9BWZZZ377VT004251");
  TRegistroC176& ult = item.RegistroC176.Novo();
  ult.COD_MOD_ULT_E = QStringLiteral("01");
  ult.NUM_DOC_ULT_E = QStringLiteral("55");
  ult.DT_ULT_E = QDate(2012, 6, 2);
  ult.COD_PART_ULT_E = QStringLiteral("F1");
  TRegistroC177& selo = item.RegistroC177.Novo();
  selo.COD_SELO_IPI = QStringLiteral("971001");
  selo.QT_SELO_IPI = ReaisC(5);
  item.RegistroC178.Novo().CL_ENQ = QStringLiteral("00001");
  item.RegistroC179.Novo();
  TRegistroC195& obs = compra.RegistroC195.Novo();
  obs.COD_OBS = QStringLiteral("1");
  obs.RegistroC197.Novo().COD_AJ = QStringLiteral("SP10090718");

  // A second document is needed because direction matters. C130 and C160 are reported on an entry
  // and C120 on an exit, so no single C100 could hold the whole family and still leave erros
  // empty.
  TRegistroC100& venda = c.RegistroC001().RegistroC100.Novo();
  venda.IND_OPER = 1;
  venda.COD_PART = QStringLiteral("C2");
  venda.COD_MOD = QStringLiteral("01");
  venda.NUM_DOC = QStringLiteral("9");
  venda.DT_DOC = venda.DT_E_S = QDate(2012, 7, 20);
  venda.VL_DOC = ReaisC(50);
  venda.RegistroC105.Novo().UF = QStringLiteral("RJ");
  venda.RegistroC130.Novo();
  venda.RegistroC160.Novo();
  TRegistroC165& comb = venda.RegistroC165.Novo();
  comb.COD_PART = QStringLiteral("C2");
  comb.VEIC_ID = QStringLiteral("ABC1234");
  comb.HORA = QStringLiteral("101500");
  TRegistroC190& a = venda.RegistroC190.Novo();
  a.CST_ICMS = QStringLiteral("040");
  a.CFOP = QStringLiteral("5102");
  // The one analytic line carries the whole 50 of the document, so the totals agree here too.
  a.VL_OPR = ReaisC(50);
  sped.GerarArquivo();

  EXPECT_EQ(VerificadorEfd::VerificarArquivo(Caminho()), QStringList());
  EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
  const QStringList linhas = LinhasSped(Caminho());
  // The set collapses repeated registers. mid(1, 4) skips the leading delimiter and takes the
  // code, "|C170|001|" giving C170; a count line such as "|9900|C170|2|" fails the "|C" test and
  // stays out.
  QSet<QString> registros;
  for (const QString& l : linhas)
    if (l.startsWith(QLatin1String("|C"))) registros.insert(l.mid(1, 4));
  EXPECT_EQ(registros.size(), 30);  // C001, C990 and the 28 of the invoice family
  // QT_SELO_IPI has a money type but is written whole, 5 and not 5,00. In the C140 below, the
  // parcel count 1 gets two digits.
  EXPECT_TRUE(linhas.contains(QStringLiteral("|C177|971001|5|")));
  EXPECT_TRUE(linhas.contains(QStringLiteral("|C140|1|00||123|01|240,00|")));
}

TEST(BlocoCIndicadores, CodigosPeloInicioDoPeriodo) {
  struct Caso {
    // Chooses the function under test: IndFrtTextoSped when true, IndPgtoTextoSped when false.
    bool frete;
    int ordinal;
    QDate inicio;
    const char* codigo;
  };
  // Rows come in pairs on either side of a change: 1 January 2012 for freight, 1 July 2012 for
  // payment. The same digit can change meaning: "0" is tfPorContaTerceiros at the end of 2011 and
  // tfPorContaEmitente from 2012. The Nenhum ordinals give empty text, not a digit.
  const Caso casos[] = {
      {true, tfPorContaTerceiros, QDate(2011, 12, 31), "0"}, {true, tfPorContaTerceiros, QDate(2012, 1, 1), "2"},
      {true, tfPorContaEmitente, QDate(2011, 12, 1), "1"},   {true, tfPorContaEmitente, QDate(2012, 1, 1), "0"},
      {true, tfSemCobrancaFrete, QDate(2011, 1, 1), "9"},    {true, tfSemCobrancaFrete, QDate(2013, 1, 1), "9"},
      {true, tfNenhum, QDate(2013, 1, 1), ""},               {false, tpSemPagamento, QDate(2012, 6, 30), "9"},
      {false, tpSemPagamento, QDate(2012, 7, 1), "2"},       {false, tpPrazo, QDate(2010, 1, 1), "1"},
      {false, tpNenhum, QDate(2012, 7, 1), ""},
  };
  for (const Caso& c : casos)
    EXPECT_EQ((c.frete ? IndFrtTextoSped : IndPgtoTextoSped)(c.ordinal, c.inicio), QString::fromLatin1(c.codigo))
        << c.frete << " " << c.ordinal << " " << c.inicio.toString().toStdString();
}

// Runs the block without a file or the other blocks. SetUp supplies the formatting and the period
// start, and each test calls the generators itself.
class BlocoC : public ::testing::Test {
protected:
  TBloco_C c{nullptr};
  QStringList erros;

  void SetUp() override {
    c.SetDelimitador(QStringLiteral("|"));
    c.SetCurMascara(QStringLiteral("#0.00"));
    c.SetTrimString(true);
    c.DT_INI = QDate(2012, 7, 1);
    // Messages are gathered in the order they are raised, so a test can compare the whole list.
    // The lambda holds this, which works because the block is a member of the same fixture.
    c.SetOnError([this](const QString& m) { erros << m; });
  }
  // Returns the new document for the test to complete. IND_OPER keeps its default, which the
  // checks treat as an entry, and IND_MOV is left to the caller.
  TRegistroC100& Documento(const QString& numero) {
    TRegistroC100& d = c.RegistroC001().RegistroC100.Novo();
    d.COD_MOD = QStringLiteral("01");
    d.NUM_DOC = numero;
    d.SER = QStringLiteral("1");
    d.DT_DOC = QDate(2012, 7, 10);
    return d;
  }
  QStringList Registros() const {
    QStringList r;
    // Lines begin with the delimiter, so section 0 is empty and section 1 is the register:
    // "|C100|0|" gives C100.
    for (const QString& l : c.Conteudo()) r << l.section(QLatin1Char('|'), 1, 1);
    return r;
  }
};

TEST_F(BlocoC, SemMovimentoOuVazioSoAbreEFecha) {
  Documento(QStringLiteral("1"));
  c.GerarRegistroC001();
  c.GerarRegistroC990();
  EXPECT_EQ(c.Conteudo(), QStringList({"|C001|1|", "|C990|2|"}));

  // Has to drop the written lines, the count and the unwritten document together. With IND_MOV now
  // 0, a document left over would appear after C001, and a count carried on would end above 2.
  c.LimparRegistros();
  c.RegistroC001().IND_MOV = 0;
  c.GerarRegistroC001();
  c.GerarRegistroC990();
  EXPECT_EQ(c.Conteudo(), QStringList({"|C001|0|", "|C990|2|"}));
  EXPECT_EQ(c.RegistroC990().QTD_LIN_C, 2);
}

TEST_F(BlocoC, LotesEscrevemUmaAberturaEContamTudo) {
  c.RegistroC001().IND_MOV = 0;
  Documento(QStringLiteral("1")).RegistroC190.Novo();
  // Writing a batch empties the document list, and the block remembers that C001 is already out.
  // The second call below therefore adds just its two C100 lines, and the counts run on to 1 + 3 +
  // 1 + 1 = 6.
  c.GerarRegistroC001();
  EXPECT_TRUE(c.RegistroC001().RegistroC100.Vazia());
  Documento(QStringLiteral("2"));
  Documento(QStringLiteral("3"));
  c.GerarRegistroC001();
  c.GerarRegistroC990();
  EXPECT_EQ(Registros(), QStringList({"C001", "C100", "C190", "C100", "C100", "C990"}));
  EXPECT_EQ(c.QtdRegistro(QStringLiteral("C100")), 3);
  EXPECT_EQ(c.QtdRegistro(QStringLiteral("C190")), 1);
  EXPECT_EQ(c.Conteudo().last(), QStringLiteral("|C990|6|"));
}

TEST_F(BlocoC, VerificacoesRelatamEEscrevemMesmoAssim) {
  c.RegistroC001().IND_MOV = 0;
  TRegistroC100& nfe = Documento(QStringLiteral("9"));
  nfe.COD_MOD = QStringLiteral("55");
  // Three blanks count as no key, yet the message shows the key as it was given, blanks included.
  nfe.CHV_NFE = QStringLiteral("   ");
  Documento(QStringLiteral("10"));  // model 01 without a key: no message
  TRegistroC100& saida = Documento(QStringLiteral("11"));
  saida.IND_OPER = 1;
  saida.RegistroC105.Novo().UF = QStringLiteral("XX");
  saida.RegistroC120.Novo();
  TRegistroC100& entrada = Documento(QStringLiteral("12"));
  entrada.RegistroC130.Novo();
  entrada.RegistroC160.Novo();
  c.GerarRegistroC001();
  // Messages follow the order of writing: documents 9, 11 and 12, with none for 10. None of them
  // stops a line, as the registers compared below include the reported ones.
  EXPECT_EQ(erros, QStringList({
                       "(C-C100) Nota: 9\r\n         Série: 1\r\n         Emitida no dia: 10/07/2012\r\n"
                       "         Modelo: 55\r\n         ChaveNF:    \r\n",
                       "(C-C105) UF DESTINO: A UF \"XX\" informada é inválida!",
                       "O RegistroC120, não deve ser gerado em movimentações de saída, no PerfilA e no PerfilB, "
                       "conforme ATO COTEPE 09/08",
                       "O RegistroC130, não deve ser gerado em movimentações de entrada, no PerfilA e no PerfilB, "
                       "conforme ATO COTEPE 09/08",
                       "O RegistroC160, não deve ser gerado em movimentações de entrada, no PerfilA e no PerfilB, "
                       "conforme ATO COTEPE 09/08",
                   }));
  EXPECT_EQ(Registros(), QStringList({"C001", "C100", "C100", "C100", "C105", "C120", "C100", "C130", "C160"}));
}

TEST_F(BlocoC, GanchosDoItemMudamOuTiramALinha) {
  c.RegistroC001().IND_MOV = 0;
  TRegistroC100& d = Documento(QStringLiteral("1"));
  d.RegistroC170.Novo().COD_ITEM = QStringLiteral("A");
  d.RegistroC170.Novo().COD_ITEM = QStringLiteral("B");
  // OnBefore and OnAfter run once around the group of items, so two items give one ANTES and one
  // DEPOIS. OnWrite runs for each item line, and clearing the text removes that line from the
  // output.
  TGanchosRegistro& g = c.Ganchos(QStringLiteral("C170"));
  g.OnBefore = [](QString& l) { l = QStringLiteral("|ANTES"); };
  g.OnWrite = [](QString& l) {
    if (l.contains(QLatin1String("|A|"))) l.clear();
  };
  g.OnAfter = [](QString& l) { l = QStringLiteral("|DEPOIS"); };
  c.GerarRegistroC001();
  c.GerarRegistroC990();
  EXPECT_EQ(Registros(), QStringList({"C001", "C100", "ANTES", "C170", "DEPOIS", "C990"}));
  EXPECT_TRUE(c.Conteudo()[3].startsWith(QLatin1String("|C170||B|")));
  // The counts follow the lines in the file, so C990 and 9900 agree with it.
  EXPECT_EQ(c.QtdRegistro(QStringLiteral("C170")), 1);
  // The 4 is C001, C100, the remaining C170 and C990 itself. The lines put in by OnBefore and
  // OnAfter are not counted.
  EXPECT_EQ(c.Conteudo().last(), QStringLiteral("|C990|4|"));
}

TEST_F(BlocoC, TanqueSoSobUmItem) {
  // Fails in two stages, first with no document and then with a document that has no item. Once an
  // item exists, the tank lands under the last item of the last document.
  EXPECT_THROW(c.NovoRegistroC171(), ErroSped);
  Documento(QStringLiteral("1"));
  EXPECT_THROW(c.NovoRegistroC171(), ErroSped);
  c.RegistroC001().RegistroC100.Ultimo().RegistroC170.Novo();
  c.NovoRegistroC171().NUM_TANQUE = QStringLiteral("2");
  EXPECT_EQ(c.RegistroC001().RegistroC100.Ultimo().RegistroC170.Ultimo().RegistroC171.Count(), 1);
}

}  // namespace
