// The SPED Fiscal file as a whole: blocks 0, 1 and 9, the 9900 counts and
// the totals, the initial checks, the hooks and the output file. Every file
// written here goes through the layout checker of support/efd.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "fiscal_files/sped/erro_sped.h"
#include "fiscal_files/sped/vnl_sped_fiscal.h"
#include "support/efd/digitos_publicados.h"
#include "support/texto_teste.h"
#include "support/efd/verificador_efd.h"
#include "fiscal_files/sped/arquivo_sped_teste.h"

namespace {

// Adds nothing to the base class; it only gives these tests a suite name of their own. The
// component, the temporary folder and the list of criticisms in erros come from the base.
class SpedFiscal : public ArquivoSpedTeste {};

// The smallest file, compared line by line. Its 33 lines are 0000, an opening and a closing line
// for each of the six blocks 0, C, D, E, H and 1 (13 so far), then 9001, seventeen 9900 lines,
// 9990 and 9999.
TEST_F(SpedFiscal, ArquivoSemMovimentoAntesEDepoisDoBlocoG) {
  PreencherEntidade(sped, QDate(2010, 1, 1));
  sped.GerarArquivo();
  const QStringList linhas = LinhasSped(Caminho());
  // An ASSERT, because the next check indexes the list and must not run on an empty one.
  ASSERT_EQ(linhas.size(), 33);
  EXPECT_EQ(linhas[0], QStringLiteral("|0000|003|0|01012010|31012010|LOJA DO TESTE LTDA|11222333000181||SP|"
                                      "110042490114|3550308|||A|1|"));
  // The 9900 lines count themselves and the closing lines still to come: one for each of the 17
  // registers in the file. 9990 gives 20, which is 9001, those 17, itself and 9999.
  const QStringList esperadas = {
      "|0001|1|", "|0990|3|", "|C001|1|", "|C990|2|", "|D001|1|", "|D990|2|", "|E001|1|", "|E990|2|",
      "|H001|1|", "|H990|2|", "|1001|1|", "|1990|2|", "|9001|0|", "|9900|0000|1|", "|9900|0001|1|",
      "|9900|0990|1|", "|9900|C001|1|", "|9900|C990|1|", "|9900|D001|1|", "|9900|D990|1|", "|9900|E001|1|",
      "|9900|E990|1|", "|9900|H001|1|", "|9900|H990|1|", "|9900|1001|1|", "|9900|1990|1|", "|9900|9001|1|",
      "|9900|9900|17|", "|9900|9990|1|", "|9900|9999|1|", "|9990|20|", "|9999|33|"};
  EXPECT_EQ(linhas.mid(1), esperadas);
  EXPECT_EQ(VerificadorEfd::VerificarArquivo(Caminho()), QStringList());
  EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
  // The text is gathered under this hidden name first; once the file is complete the temporary one
  // must be gone.
  EXPECT_FALSE(QFile::exists(pasta.filePath(QStringLiteral(".SpedFiscal.txt.parcial"))));

  // The same component again, from 2011: block G is written and counted,
  // and the earlier file is replaced.
  PreencherEntidade(sped, QDate(2011, 1, 1));
  sped.GerarArquivo();
  const QStringList de2011 = LinhasSped(Caminho());
  // Four lines more than in 2010: G001, G990 and a 9900 line for each of them.
  EXPECT_EQ(de2011.size(), 37);
  EXPECT_TRUE(de2011.contains(QStringLiteral("|G001|1|")));
  EXPECT_TRUE(de2011.contains(QStringLiteral("|9900|G990|1|")));
  EXPECT_EQ(de2011.last(), QStringLiteral("|9999|37|"));
  EXPECT_EQ(VerificadorEfd::VerificarArquivo(Caminho()), QStringList());
}

// The totals when registers repeat. Block 0 has 11 lines, but 9900 grows only by register kind:
// the 17 of an empty file plus 0005, 0100, 0150, 0190 and 0200 make 22. With 9001, 9990 and 9999,
// block 9 has 25 lines. The other five blocks add 10, so the file has 11 + 10 + 25 = 46.
TEST_F(SpedFiscal, ContagemDoBloco0ComRegistros) {
  PreencherEntidade(sped, QDate(2010, 3, 1));
  PreencherBloco0(sped);
  sped.GerarArquivo();
  const QStringList linhas = LinhasSped(Caminho());
  EXPECT_TRUE(linhas.contains(QStringLiteral("|0990|11|")));
  EXPECT_TRUE(linhas.contains(QStringLiteral("|9900|0150|2|")));
  EXPECT_TRUE(linhas.contains(QStringLiteral("|9900|0200|3|")));
  EXPECT_TRUE(linhas.contains(QStringLiteral("|9900|9900|22|")));
  EXPECT_TRUE(linhas.contains(QStringLiteral("|9990|25|")));
  EXPECT_EQ(linhas.last(), QStringLiteral("|9999|46|"));
  EXPECT_EQ(linhas.size(), 46);
  EXPECT_TRUE(linhas.contains(QStringLiteral("|0005|LOJA DO TESTE|01001000|PRACA DA SE|||SE||||")));
  EXPECT_TRUE(linhas.contains(QStringLiteral("|0200|1|PRODUTO 1|||UN|00|22071000||||18,00|")));
  EXPECT_EQ(VerificadorEfd::VerificarArquivo(Caminho()), QStringList());
  EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
}

// A sized field too narrow for its value: the register and the field's
// number are told and no file is left, the earlier one kept.
TEST_F(SpedFiscal, CampoQueNaoCabeNaoDeixaArquivo) {
  {
    // The inner scope closes this file, so its text is on disk before the component tries to
    // replace it.
    QFile anterior(Caminho());
    ASSERT_TRUE(anterior.open(QIODevice::WriteOnly));
    anterior.write("anterior\r\n");
  }
  PreencherEntidade(sped, QDate(2013, 3, 1));
  // Eight digits for a field of seven positions. The value must be refused, neither cut nor
  // written wider.
  sped.Bloco_0().Registro0000().COD_MUN = 35503080;
  try {
    sped.GerarArquivo();
    // ADD_FAILURE does not leave the test, so the state of the folder is still checked when
    // nothing was thrown.
    ADD_FAILURE() << "not refused";
  } catch (const ErroCampoFixo& e) {
    EXPECT_EQ(e.Mensagem(), "O valor 35503080 não cabe no campo 11 (7 posições) do registro 0000: o arquivo não foi "
                            "gravado.");
  }
  EXPECT_EQ(LerArquivoSped(Caminho()), QByteArray("anterior\r\n"));
  // Hidden files are listed too, otherwise a leftover temporary file, whose name starts with a
  // dot, would go unseen.
  EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"SpedFiscal.txt"});
}

// Tests the checker itself: the other tests rely on its empty answer, so it has to be shown that
// it complains when one thing in a good file is changed.
TEST_F(SpedFiscal, VerificadorRecusaCopiasAlteradas) {
  PreencherEntidade(sped, QDate(2010, 3, 1));
  PreencherBloco0(sped);
  sped.GerarArquivo();
  const QByteArray original = LerArquivoSped(Caminho());
  // The untouched file must pass first, or a complaint about a copy would say nothing about the
  // change made to it.
  ASSERT_TRUE(VerificadorEfd::Verificar(original).isEmpty());
  struct Alteracao {
    const char* de;
    const char* para;
    const char* antesDe;  // where the removed line goes back, when moved
  };
  const Alteracao alteracoes[] = {
      {"|0190|UN|UNIDADE|", "|0190|UN|", nullptr},                  // a field removed
      {"|9900|0200|3|", "|9900|0200|2|", nullptr},                  // a wrong 9900 count
      {"|11222333000181|", "|11222333000182|", nullptr},            // a bad CNPJ digit
      {"|0990|11|", "|0990|12|", nullptr},                          // a wrong block count
      {"|0000|003|", "|0000|004|", nullptr},                        // a layout not in force in 2010
      {"|31032010|", "|30032010|", nullptr},                        // a period short of the month
      {"|0190|UN|UNIDADE|\r\n", "", "|0990|"},                      // 0190 after the 0200s
  };
  for (const Alteracao& a : alteracoes) {
    QByteArray copia = original;
    // If the text were not in the file, replace() would change nothing and the failure would be
    // blamed on the checker.
    ASSERT_TRUE(copia.contains(a.de)) << a.de;
    // Replaces each occurrence, not only the first.
    copia.replace(a.de, a.para);
    // For the moved line: it was cut out just above and goes back before the first "|0990|", which
    // is the closing line of block 0 and not its 9900 count further down. The counts stay right
    // and only the order is wrong.
    if (a.antesDe) copia.insert(copia.indexOf(a.antesDe), a.de);
    EXPECT_FALSE(VerificadorEfd::Verificar(copia).isEmpty()) << a.de;
  }
}

// The fuel station registers of block 1. Each NovoRegistro call hangs the new record on the latest
// parent of the level above, so the order of the calls decides the tree, and a call with no such
// parent must throw.
TEST_F(SpedFiscal, Bloco1DoPostoEOsFilhosSemPai) {
  PreencherEntidade(sped, QDate(2010, 3, 1));
  TBloco_1& b = sped.Bloco_1();
  EXPECT_THROW(b.NovoRegistro1310(), ErroSped);
  b.Registro1001().IND_MOV = 0;
  TRegistro1300& p = b.NovoRegistro1300();
  p.COD_ITEM = QStringLiteral("1");
  p.DT_FECH = QDate(2010, 3, 31);
  p.ESTQ_ABERT = 12.5;
  b.NovoRegistro1310().NUM_TANQUE = QStringLiteral("1");
  b.NovoRegistro1310().NUM_TANQUE = QStringLiteral("2");
  // All three go under tank 2, the latest 1310, as the expected order of the lines shows: both
  // 1310 come first, then the three 1320.
  for (int i = 1; i <= 3; ++i) {
    TRegistro1320& bico = b.NovoRegistro1320();
    bico.NUM_BICO = QString::number(i);
    bico.VOL_VENDAS = 100.25;
  }
  // A second 1300 without tanks. The 1320 asked for next is refused although the first 1300 has
  // two tanks, because the parent is looked for only under the latest 1300.
  b.NovoRegistro1300().COD_ITEM = QStringLiteral("2");
  b.Registro1001().Registro1300.Ultimo().DT_FECH = QDate(2010, 3, 31);
  try {
    b.NovoRegistro1320();
    // FAIL leaves the test at once, unlike ADD_FAILURE.
    FAIL();
  } catch (const ErroSped& e) {
    EXPECT_EQ(e.Texto(), QStringLiteral("O registro 1320 deve ser filho do registro 1310, e não existe nenhum 1310 pai!"));
  }
  try {
    b.NovoRegistro1360();
    FAIL();
  } catch (const ErroSped& e) {
    EXPECT_EQ(e.Texto(), QStringLiteral("O registro 1360 deve ser filho do registro 1350, e não existe nenhum 1350 pai!"));
  }
  TRegistro1350& bomba = b.NovoRegistro1350();
  bomba.SERIE = QStringLiteral("B1");
  bomba.FABRICANTE = QStringLiteral("FABRICA");
  bomba.MODELO = QStringLiteral("M1");
  bomba.TIPO_MEDICAO = 1;
  // Accepted now that a 1350 exists; the same call was refused a few lines above.
  TRegistro1360& lacre = b.NovoRegistro1360();
  lacre.NUM_LACRE = QStringLiteral("L1");
  lacre.DT_APLICACAO = QDate(2009, 5, 2);
  TRegistro1370& bicoBomba = b.NovoRegistro1370();
  bicoBomba.NUM_BICO = QStringLiteral("1");
  bicoBomba.COD_ITEM = QStringLiteral("1");
  bicoBomba.NUM_TANQUE = QStringLiteral("1");

  sped.IniciaGeracao();
  // Only block 9 is asked for, yet the file must hold the others too: closing writes the blocks
  // that were not generated one by one.
  sped.GerarBloco_9();
  // The counts can still be read after the file is closed, and they add up the children over all
  // parents.
  EXPECT_EQ(b.QtdRegistro(QStringLiteral("1310")), 2);
  EXPECT_EQ(b.QtdRegistro(QStringLiteral("1320")), 3);
  sped.GerarArquivo();  // writes nothing more: every block is written
  const QStringList linhas = LinhasSped(Caminho());
  QStringList doPosto;
  // Collects the register codes in file order. "|1300|" has six characters, and the 9900 lines
  // stay out because they start with another code.
  for (const QString& l : linhas)
    if (l.startsWith(QLatin1String("|13"))) doPosto << l.left(6);
  EXPECT_EQ(doPosto, (QStringList{"|1300|", "|1310|", "|1310|", "|1320|", "|1320|", "|1320|", "|1300|", "|1350|",
                                  "|1360|", "|1370|"}));
  EXPECT_TRUE(linhas.contains(QStringLiteral("|1300|1|31032010|12,500|0,000|0,000|0,000|0,000|0,000|0,000|0,000|")));
  EXPECT_TRUE(linhas.contains(QStringLiteral("|1350|B1|FABRICA|M1|1|")));
  EXPECT_TRUE(linhas.contains(QStringLiteral("|9900|1320|3|")));
  EXPECT_EQ(VerificadorEfd::VerificarArquivo(Caminho()), QStringList());
}

// Records may still be added to block 0 after later blocks were generated. They must be counted,
// and block 0 must still come first in the file.
TEST_F(SpedFiscal, ItensAcrescentadosDepoisDosBlocosSeguintesEntramNoBloco0) {
  PreencherEntidade(sped, QDate(2010, 3, 1));
  PreencherBloco0(sped);
  // The smallest buffer that still holds a line, so that blocks C and H are not merely waiting in
  // memory when the late item arrives.
  sped.SetLinhasBuffer(1);
  sped.IniciaGeracao();
  sped.GerarBloco_C(true);
  sped.GerarBloco_H();
  // Items found while the later blocks were written.
  TRegistro0200& tarde = sped.Bloco_0().NovoRegistro0200();
  tarde.COD_ITEM = QStringLiteral("99");
  tarde.DESCR_ITEM = QStringLiteral("ACHADO NO INVENTARIO");
  tarde.UNID_INV = QStringLiteral("UN");
  sped.GerarBloco_9();
  const QStringList linhas = LinhasSped(Caminho());
  // The three items of PreencherBloco0 and the late one.
  EXPECT_TRUE(linhas.contains(QStringLiteral("|9900|0200|4|")));
  // C001 must follow 0990 directly. A missing 0990 would give -1 + 1 = 0, which cannot match here,
  // because the first line is 0000.
  EXPECT_EQ(linhas.indexOf(QStringLiteral("|0990|12|")) + 1, linhas.indexOf(QStringLiteral("|C001|1|")));
  EXPECT_EQ(VerificadorEfd::VerificarArquivo(Caminho()), QStringList());
  EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("SpedFiscal.txt")});
}

// Fills the registers of block 1 that the station test leaves out, children included. Three lines
// are compared in full; the rest rely on the layout checker and on the list of criticisms staying
// empty.
TEST_F(SpedFiscal, Bloco1ComCadaRegistroSegueOLeiaute) {
  PreencherEntidade(sped, QDate(2012, 5, 1));
  TRegistro1001& r = sped.Bloco_1().Registro1001();
  r.IND_MOV = 0;
  TRegistro1010& ind = r.Registro1010.Novo();
  // The indicators are separate members, so the loop goes over their addresses to give each one
  // the same answer.
  for (QString* s : {&ind.IND_EXP, &ind.IND_CCRF, &ind.IND_COMB, &ind.IND_USINA, &ind.IND_VA, &ind.IND_EE,
                     &ind.IND_CART, &ind.IND_FORM, &ind.IND_AER})
    *s = QStringLiteral("N");
  const QDate dia(2012, 5, 10);
  // The literal has 43 digits; an NF-e key has 44, the last of them a check digit worked out from
  // the others.
  const QString chave = DigitosPublicados::CompletarChaveNfe(QStringLiteral("3512051122233300018155001000000123100000123"));
  TRegistro1100& exp = r.Registro1100.Novo();
  exp.IND_DOC = 0;
  exp.NRO_DE = QStringLiteral("1234567890");
  exp.DT_DE = dia;
  exp.NAT_EXP = 0;
  exp.DT_AVB = dia;
  // The number given here is not the text written: the expected 1100 line has 99 in this field.
  exp.TP_CHC = 21;
  exp.PAIS = QStringLiteral("249");
  TRegistro1105& nota = exp.Registro1105.Novo();
  nota.COD_MOD = QStringLiteral("55");
  nota.NUM_DOC = QStringLiteral("1231");
  nota.CHV_NFE = chave;
  nota.DT_DOC = dia;
  nota.COD_ITEM = QStringLiteral("1");
  TRegistro1110& rem = nota.Registro1110.Novo();
  rem.COD_PART = QStringLiteral("F1");
  rem.COD_MOD = QStringLiteral("55");
  rem.NUM_DOC = QStringLiteral("77");
  rem.DT_DOC = dia;
  rem.CHV_NFE = chave;
  rem.QTD = 2.5;
  rem.UNID = QStringLiteral("UN");
  TRegistro1200& cred = r.Registro1200.Novo();
  cred.COD_AJ_APUR = QStringLiteral("SP020001");
  TRegistro1210& uso = cred.Registro1210.Novo();
  uso.TIPO_UTIL = QStringLiteral("SP01");
  r.Registro1390.Novo().COD_PROD = QStringLiteral("01");
  TRegistro1400& ipm = r.Registro1400.Novo();
  ipm.COD_ITEM_IPM = QStringLiteral("SPDIPAM11");
  ipm.MUN = QStringLiteral("3550308");
  ipm.VALOR = TMoeda::DeReal(10.5);
  TRegistro1500& luz = r.Registro1500.Novo();
  luz.IND_OPER = QStringLiteral("0");
  luz.IND_EMIT = QStringLiteral("1");
  luz.COD_PART = QStringLiteral("F1");
  luz.COD_MOD = QStringLiteral("06");
  luz.NUM_DOC = QStringLiteral("5");
  luz.DT_DOC = dia;
  luz.DT_E_S = dia;
  luz.VL_DOC = TMoeda::DeReal(100);
  TRegistro1510& item = luz.Registro1510.Novo();
  item.NUM_ITEM = QStringLiteral("1");
  item.COD_ITEM = QStringLiteral("1");
  item.COD_CLASS = QStringLiteral("0101");
  item.VL_ITEM = TMoeda::DeReal(100);
  // Written with three positions: "0" becomes "000" in the expected 1510 line.
  item.CST_ICMS = QStringLiteral("0");
  item.CFOP = QStringLiteral("1253");
  TRegistro1600& cartao = r.Registro1600.Novo();
  cartao.COD_PART = QStringLiteral("F1");
  TRegistro1700& disp = r.Registro1700.Novo();
  disp.COD_DISP = 0;
  disp.COD_MOD = QStringLiteral("2");
  disp.NUM_DOC_INI = QStringLiteral("1");
  disp.NUM_DOC_FIN = QStringLiteral("9");
  disp.NUM_AUT = QStringLiteral("123");
  TRegistro1710& canc = disp.Registro1710.Novo();
  canc.NUM_DOC_INI = QStringLiteral("3");
  canc.NUM_DOC_FIN = QStringLiteral("3");
  TRegistro1800& aereo = r.Registro1800.Novo();
  // IND_RAT is in this list of amounts because it has the same money type, and it is written as
  // 1,00 like the others.
  for (TMoeda* m : {&aereo.VL_CARGA, &aereo.VL_PASS, &aereo.VL_FAT, &aereo.IND_RAT, &aereo.VL_ICMS_ANT,
                    &aereo.VL_BC_ICMS, &aereo.VL_ICMS_APUR, &aereo.VL_BC_ICMS_APUR, &aereo.VL_DIF})
    *m = TMoeda::DeReal(1);
  sped.GerarArquivo();
  const QStringList linhas = LinhasSped(Caminho());
  EXPECT_TRUE(linhas.contains(QStringLiteral("|1510|1|1|0101|0,000||100,00|0,00|000|1253|0,00|0,00|0,00|0,00|0,00|"
                                             "0,00|0||0,00|0,00||")));
  EXPECT_TRUE(linhas.contains(QStringLiteral("|1100|0|1234567890|10052012|0|||||10052012|99|249|")));
  EXPECT_TRUE(linhas.contains(QStringLiteral("|1800|1,00|1,00|1,00|1,00|1,00|1,00|1,00|1,00|1,00|")));
  EXPECT_EQ(VerificadorEfd::VerificarArquivo(Caminho()), QStringList());
  EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
}

// Looks at how single fields become text. The two blocks are generated straight into their
// Conteudo() lists, so no file is written and the layout checker has no part here.
TEST_F(SpedFiscal, FormatosDosRegistros) {
  TBloco_0& b0 = sped.Bloco_0();
  // The text is one ahead of the number, 3 giving "004". A number without a version gives an empty
  // string, not an error.
  EXPECT_EQ(CodVerTexto(3), QStringLiteral("004"));
  EXPECT_EQ(CodVerTexto(7), QString());
  try {
    b0.NovoRegistro0206();
    FAIL();
  } catch (const ErroSped& e) {
    EXPECT_EQ(e.Texto(), QStringLiteral("O registro 0206 deve ser filho do registro 0200, e não existe nenhum 0200 pai!"));
  }
  b0.Registro0001().IND_MOV = 0;
  // This reference is read again after a second 0200 was added and the block generated, so the
  // list must not move its records when it grows.
  TRegistro0200& item = b0.NovoRegistro0200();
  item.COD_ITEM = QStringLiteral("G1");
  item.TIPO_ITEM = tiOutras;
  // One digit is padded to "07", in the line and also in the record itself: generating changes the
  // caller's data, as the check on item further down shows.
  item.COD_ZIZ = QStringLiteral("7");
  TRegistro0220& conv = item.Registro0220.Novo();
  conv.UNID_CONV = QStringLiteral("CX");
  conv.FAT_CONV = 12;
  TRegistro0150& fora = b0.NovoRegistro0150();
  fora.COD_PART = QStringLiteral("X");
  fora.NOME = QStringLiteral("FOREIGN");
  fora.COD_PAIS = QStringLiteral("02496");
  // Given but not written: for this foreign country the expected 0150 line leaves the city field
  // empty.
  fora.COD_MUN = 3550308;
  fora.END = QStringLiteral("STREET");
  b0.NovoRegistro0200().COD_ITEM = QStringLiteral("G2");
  // Goes under G2, the latest 0200, and not under G1.
  b0.NovoRegistro0206().COD_COMB = QStringLiteral("910101001");
  // Postal codes are brought to eight digits: the dash is dropped here, and the "1001" of the next
  // line gets zeros on the left, "00001001".
  b0.Registro0005().CEP = QStringLiteral("01001-000");
  b0.Registro0100().CEP = QStringLiteral("1001");
  // The period is set on the block itself, since no file generation is started here. The 0175
  // dates are checked against it.
  b0.DT_INI = QDate(2010, 3, 1);
  b0.DT_FIN = QDate(2010, 3, 31);
  // The last day still belongs to the period, so only the next record, dated 1 April, is
  // criticised. The filter below expects exactly one message.
  fora.Registro0175.Novo().DT_ALT = QDate(2010, 3, 31);
  fora.Registro0175.Novo().DT_ALT = QDate(2010, 4, 1);
  b0.GerarRegistro0001();
  const QStringList& l0 = b0.Conteudo();
  EXPECT_TRUE(l0[1].startsWith(QLatin1String("|0005||01001000|")));
  EXPECT_TRUE(l0[2].startsWith(QLatin1String("|0100|||||00001001|")));
  EXPECT_EQ(erros.filter(QStringLiteral("(0-0175)")),
            QStringList{QStringLiteral("(0-0175) ALTERAÇÃO NO CADASTRO DE CLIENTES/FORNECEDORES: A data da alteração "
                                       "deve estar no intervalo de: 01/03/2010 a 31/03/2010!")});
  EXPECT_TRUE(l0.contains(QStringLiteral("|0200|G1|||||99|||07||0,00|")));
  EXPECT_EQ(item.COD_ZIZ, QStringLiteral("07"));
  EXPECT_TRUE(l0.contains(QStringLiteral("|0220|CX|12,000000|")));
  EXPECT_TRUE(l0.contains(QStringLiteral("|0150|X|FOREIGN|02496||||||STREET||||")));
  EXPECT_TRUE(l0.contains(QStringLiteral("|0206|910101001|")));
  EXPECT_TRUE(b0.Registro0001().Registro0200.ExisteItem(QStringLiteral("G2")));
  // Item codes are compared with case.
  EXPECT_FALSE(b0.Registro0001().Registro0200.ExisteItem(QStringLiteral("g2")));

  TBloco_1& b1 = sped.Bloco_1();
  b1.Registro1001().IND_MOV = 0;
  TRegistro1700& d = b1.Registro1001().Registro1700.Novo();
  d.COD_MOD = QStringLiteral("2");
  d.NUM_DOC_INI = QStringLiteral("1");
  d.NUM_DOC_FIN = QStringLiteral("50");
  // Not a number, which brings a criticism but does not stop the line: the text is still filled
  // with zeros on the left to 60 positions, 57 zeros and the three letters.
  d.NUM_AUT = QStringLiteral("ABC");
  // Only one of the nine amounts is set. The others come out empty and not as 0,00, so an amount
  // never given is told apart from zero.
  b1.Registro1001().Registro1800.Novo().VL_CARGA = TMoeda::DeReal(3);
  b1.GerarRegistro1001();
  EXPECT_TRUE(b1.Conteudo().contains(QStringLiteral("|1700|00|02|0000|000|000000000001|000000000050|") +
                                     QString(57, QLatin1Char('0')) + QStringLiteral("ABC|")));
  EXPECT_TRUE(b1.Conteudo().contains(QStringLiteral("|1800|3,00|||||||||")));
  // (after the messages of the empty 0005 and 0100)
  EXPECT_EQ(erros.last(), QStringLiteral("(1-1700) Documento Fiscal: Numeração incorreta \"ABC\" para Número Autorização"));
}

// The initial checks only report. However wrong the period is, the messages go to the error hook
// and the file is still written to its last line.
TEST_F(SpedFiscal, ChecagensIniciaisVaoAoOnErrorEOArquivoSaiInteiro) {
  // One pair of dates that breaks four rules: the start is not a first day, the end is before the
  // start, after today, and not the last day of its month.
  sped.SetDT_INI(QDate(2030, 3, 15));
  sped.SetDT_FIN(QDate(2030, 2, 10));
  sped.GerarArquivo();
  const QString c = QStringLiteral("CHECAGEM INICIAL: ");
  // Only the first four messages are compared, and in order, so later criticisms about the records
  // may follow them.
  EXPECT_EQ(erros.mid(0, 4),
            (QStringList{c + "A data inicial deve corresponder ao primeiro dia do mês informado!",
                         c + "A data final deve se maior que a data inicial!",
                         c + QStringLiteral("A data final \"10/02/2030\" não pode ser superior a data atual \"%1\"!")
                                 .arg(QDate::currentDate().toString("dd/MM/yyyy")),
                         c + "A data final deve corresponder ao último dia do mês informado!"}));
  EXPECT_EQ(LinhasSped(Caminho()).last(), QStringLiteral("|9999|37|"));  // a 2030 period has block G

  erros.clear();
  // Null dates bring only the "not informed" messages first, and the file has the 33 lines of a
  // period without block G.
  sped.SetDT_INI(QDate());
  sped.SetDT_FIN(QDate());
  sped.GerarArquivo();
  EXPECT_EQ(erros.mid(0, 2), (QStringList{c + "Informe a data inicial das informações contidas no arquivo!",
                                          c + "Informe a data final das informações contidas no arquivo!"}));
  EXPECT_EQ(LinhasSped(Caminho()).size(), 33);
}

// With a warning hook, a period that ends after today is told there and
// nowhere else; the checks that make the file wrong stay criticisms, and
// the file is written whole either way.
TEST_F(SpedFiscal, PeriodoAindaAbertoVaiAoAviso) {
  QStringList avisos;
  // Setting this hook is what moves the message about a future end date away from the error list;
  // in the test above, without it, the same message is a criticism.
  sped.SetOnAviso([&avisos](const QString& m) { avisos << m; });
  const QDate hoje = QDate::currentDate();
  // The first day of this month next year, so it lies after today whenever the test runs.
  const QDate inicio(hoje.year() + 1, hoje.month(), 1);
  // A whole future month gives a warning only; a future period cut at the 10th gives the warning
  // and one criticism; a past month gives neither.
  const struct {
    QDate ini, fin;
    int criticas;  // "CHECAGEM INICIAL" criticisms
    bool aviso;
  } casos[] = {{inicio, inicio.addMonths(1).addDays(-1), 0, true},
               {inicio, inicio.addDays(9), 1, true},  // not the month's last day
               {QDate(2012, 6, 1), QDate(2012, 6, 30), 0, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.fin.toString(Qt::ISODate).toStdString());
    erros.clear();
    avisos.clear();
    PreencherEntidade(sped, c.ini);
    // Has to come after PreencherEntidade, which sets both dates of the period itself.
    sped.SetDT_FIN(c.fin);
    sped.GerarArquivo();
    EXPECT_EQ(erros.filter(QStringLiteral("CHECAGEM INICIAL")).size(), c.criticas) << erros.join('\n').toStdString();
    // Looks for the wording itself, so that the message cannot reach both hooks.
    EXPECT_TRUE(erros.filter(QStringLiteral("superior a data atual")).isEmpty());
    EXPECT_EQ(avisos, c.aviso ? QStringList{QStringLiteral("CHECAGEM INICIAL: A data final \"%1\" não pode ser superior "
                                                           "a data atual \"%2\"!")
                                                .arg(c.fin.toString("dd/MM/yyyy"), hoje.toString("dd/MM/yyyy"))}
                              : QStringList());
    const QStringList linhas = LinhasSped(Caminho());
    ASSERT_FALSE(linhas.isEmpty());
    EXPECT_TRUE(linhas.last().startsWith(QStringLiteral("|9999|")));
  }
}

// Default values, how the setters tidy what they get, and the two refusals that come before
// anything is written.
TEST_F(SpedFiscal, PropriedadesEErrosAntesDeEscrever) {
  TVnlSPEDFiscal novo;
  EXPECT_EQ(TVnlSPEDFiscal::About(), QStringLiteral("VnlSpedFiscal Ver: 1.01"));
  EXPECT_EQ(novo.LinhasBuffer(), 1000);
  EXPECT_EQ(novo.Delimitador(), QStringLiteral("|"));
  EXPECT_EQ(novo.CurMascara(), QStringLiteral("#0.00"));
  EXPECT_TRUE(novo.TrimString());
  EXPECT_TRUE(novo.Path().endsWith(QLatin1Char('/')));
  // A negative size is taken as 0.
  novo.SetLinhasBuffer(-1);
  EXPECT_EQ(novo.LinhasBuffer(), 0);
  // A full path is split: the folder goes to Path() with its final slash and the name to
  // Arquivo().
  novo.SetArquivo(QStringLiteral("/tmp/fiscal/ARQ.txt"));
  EXPECT_EQ(novo.Arquivo(), QStringLiteral("ARQ.txt"));
  EXPECT_EQ(novo.Path(), QStringLiteral("/tmp/fiscal/"));
  // Spaces around the path are dropped and the missing final slash is added.
  novo.SetPath(QStringLiteral(" /tmp/outra "));
  novo.SetArquivo(QStringLiteral("ARQ.txt"));  // the same name: nothing changes
  EXPECT_EQ(novo.Path(), QStringLiteral("/tmp/outra/"));

  try {
    // The blocks cannot be generated one by one until IniciaGeracao() has run.
    sped.GerarBloco_0();
    FAIL();
  } catch (const ErroSped& e) {
    EXPECT_EQ(e.Texto(), QStringLiteral("Métodos \"IniciaGeracao\" não foi executado"));
  }

  // No file name: nothing is touched, the earlier file stays.
  QFile anterior(Caminho());
  ASSERT_TRUE(anterior.open(QIODevice::WriteOnly));
  anterior.write("anterior\r\n");
  anterior.close();
  // A name made only of a space counts as no name.
  sped.SetArquivo(QStringLiteral(" "));
  try {
    sped.GerarArquivo();
    FAIL();
  } catch (const ErroSped& e) {
    EXPECT_EQ(e.Texto(), QStringLiteral("Caminho ou nome do arquivo não informado!"));
  }
  // The refusal has to come before the old file is replaced or emptied.
  EXPECT_EQ(LerArquivoSped(Caminho()), QByteArray("anterior\r\n"));
}

// A hook that throws late in the run must leave the earlier file byte for byte, no temporary file,
// and a component that can be used again.
TEST_F(SpedFiscal, GanchosEFalhaNoMeioGuardaOArquivoAnterior) {
  PreencherEntidade(sped, QDate(2010, 3, 1));
  sped.SetLinhasBuffer(2);  // block 0 reaches the temporary file before the failure
  // A good first run makes the earlier file that the failing one must not touch.
  sped.GerarArquivo();
  const QByteArray anterior = LerArquivoSped(Caminho());

  PreencherEntidade(sped, QDate(2010, 3, 1));
  PreencherBloco0(sped);
  // Antes supplies a line of its own: the text set here is written ahead of the registers, and the
  // bar missing at its end is added.
  sped.EventsBloco_0().Definir(TTipoGanchoSped::Antes, QStringLiteral("0200"),
                               [](QString& l) { l = QStringLiteral("|0200|EXTRA"); });
  // Escrever receives the finished line and may change it before it is written.
  sped.EventsBloco_0().Definir(TTipoGanchoSped::Escrever, QStringLiteral("0200"),
                               [](QString& l) { l.replace(QLatin1String("PRODUTO"), QLatin1String("ITEM")); });
  // Not every register offers each kind of hook; asking for one that is not there throws at once
  // instead of never being called.
  EXPECT_THROW(sped.EventsBloco_0().Definir(TTipoGanchoSped::Antes, QStringLiteral("0190"), {}), ErroSped);
  // By E990, blocks 0, C and D and the lines of E are already generated, so the failure comes with
  // part of the text on disk.
  sped.EventsBloco_E().Definir(TTipoGanchoSped::Depois, QStringLiteral("E990"),
                               [](QString&) { throw ErroSped(QStringLiteral("falha no meio")); });
  EXPECT_THROW(sped.GerarArquivo(), ErroSped);
  EXPECT_EQ(LerArquivoSped(Caminho()), anterior);
  EXPECT_FALSE(QFile::exists(pasta.filePath(QStringLiteral(".SpedFiscal.txt.parcial"))));
  // The failure also ends the generation, so the next GerarArquivo() starts afresh.
  EXPECT_FALSE(sped.Inicializado());

  // Without the failing hook: the hook line is written but not counted.
  sped.EventsBloco_E().Definir(TTipoGanchoSped::Depois, QStringLiteral("E990"), {});
  PreencherEntidade(sped, QDate(2010, 3, 1));
  PreencherBloco0(sped);
  sped.GerarArquivo();
  const QStringList linhas = LinhasSped(Caminho());
  EXPECT_TRUE(linhas.contains(QStringLiteral("|0200|EXTRA|")));
  EXPECT_TRUE(linhas.contains(QStringLiteral("|0200|1|ITEM 1|||UN|00|22071000||||18,00|")));
  EXPECT_TRUE(linhas.contains(QStringLiteral("|0990|11|")));
  EXPECT_TRUE(linhas.contains(QStringLiteral("|9900|0200|3|")));
  // The 46 lines of the same data without hooks, plus one. Antes therefore ran once for the
  // register and not for each of its three records, while 0990 and 9900 keep the counts of 11 and
  // 3.
  EXPECT_EQ(linhas.size(), 47);
}

}  // namespace
