// Blocks D (transport and communication documents) and G (CIAP credits):
// a whole file with every register through the layout checker, the code
// tables and widths, the hooks, the profile rule of D600 and the forms of
// block G by layout version.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include "fiscal_files/sped/arquivo_sped_teste.h"
#include "fiscal_files/sped/erro_sped.h"
#include "fiscal_files/sped/vnl_sped_fiscal.h"
#include "support/efd/verificador_efd.h"

namespace {

// Fills blocks D and G with small chains of registers, writes them and compares selected lines or
// whole blocks with literal text. Gerar puts the entity and block 0 in place first, then both
// blocks dated on the tenth day of the period, writes the file, runs the checker and returns the
// lines, which De narrows to one register. Tests that need another layout version, another profile
// or hooks do these steps by hand. One of them skips the file and reads the lines straight from
// the block.
TMoeda ReaisDg(double v) { return TMoeda::DeReal(v); }

// Many fields stay at their defaults and still reach the file. D510, D530 and the D600 family are
// not filled here: the first two appear in the hook test, and D600 depends on the profile of the
// entity.
void PreencherBlocoDCompleto(TBloco_D& bd, const QDate& dia) {
  TRegistroD001& d = bd.RegistroD001();
  d.IND_MOV = 0;
  TRegistroD100& ct = d.RegistroD100.Novo();
  ct.IND_EMIT = 1;
  ct.COD_PART = QStringLiteral("F1");
  ct.COD_MOD = QStringLiteral("08");
  ct.SER = QStringLiteral("1");
  ct.NUM_DOC = QStringLiteral("55");
  ct.DT_DOC = ct.DT_A_P = dia;
  // The amounts repeat further down and belong together: 100 is also the item, the freight and the
  // D190 operation, and the ICMS of 12 is 12% of it.
  ct.VL_DOC = ct.VL_SERV = ReaisDg(100);
  ct.IND_FRT = 3;
  ct.VL_BC_ICMS = ReaisDg(100);
  ct.VL_ICMS = ReaisDg(12);
  TRegistroD110& item = ct.RegistroD110.Novo();
  item.NUM_ITEM = 1;
  item.COD_ITEM = QStringLiteral("1");
  item.VL_SERV = ReaisDg(100);
  // Assigned by position, so the values depend on the order in which the struct declares its
  // fields. These are all strings, and a reordering there would swap them without a compile error.
  item.RegistroD120.Novo() = {QStringLiteral("3550308"), QStringLiteral("3304557"), QStringLiteral("ABC1234"),
                              QStringLiteral("SP")};
  TRegistroD130& rod = ct.RegistroD130.Novo();
  rod.COD_MUN_ORIG = QStringLiteral("3550308");
  rod.COD_MUN_DEST = QStringLiteral("3304557");
  rod.VL_LIQ_FRT = rod.VL_FRT = ReaisDg(100);
  TRegistroD160& carga = ct.RegistroD160.Novo();
  carga.COD_MUN_ORI = QStringLiteral("3550308");
  carga.COD_MUN_DEST = QStringLiteral("3304557");
  TRegistroD161& local = carga.RegistroD161.Novo();
  local.IND_CARGA = 7;
  local.COD_MUN_COL = QStringLiteral("3550308");
  local.COD_MUN_ENTG = QStringLiteral("3304557");
  TRegistroD162& nota = carga.RegistroD162.Novo();
  nota.COD_MOD = QStringLiteral("01");
  nota.NUM_DOC = QStringLiteral("9");
  nota.DT_DOC = dia;
  nota.VL_DOC = nota.VL_MERC = ReaisDg(500);
  nota.QTD_VOL = 3;
  TRegistroD190& a190 = ct.RegistroD190.Novo();
  a190.CST_ICMS = QStringLiteral("000");
  a190.CFOP = QStringLiteral("1352");
  a190.ALIQ_ICMS = ReaisDg(12);
  a190.VL_OPR = a190.VL_BC_ICMS = ReaisDg(100);
  a190.VL_ICMS = ReaisDg(12);
  TRegistroD195& obs = ct.RegistroD195.Novo();
  obs.COD_OBS = QStringLiteral("1");
  TRegistroD197& aj = obs.RegistroD197.Novo();
  aj.COD_AJ = QStringLiteral("SP10090001");

  TRegistroD300& bilhetes = d.RegistroD300.Novo();
  bilhetes.COD_MOD = QStringLiteral("13");
  bilhetes.NUM_DOC_INI = QStringLiteral("1");
  bilhetes.NUM_DOC_FIN = QStringLiteral("50");
  bilhetes.CST_ICMS = QStringLiteral("000");
  bilhetes.CFOP = QStringLiteral("5357");
  bilhetes.DT_DOC = dia;
  bilhetes.VL_OPR = bilhetes.VL_SERV = ReaisDg(1000);
  bilhetes.RegistroD301.Novo().NUM_DOC_CANC = QStringLiteral("7");
  // Positional as well: the municipality comes first, then the 1000 that matches VL_SERV of the
  // D300.
  bilhetes.RegistroD310.Novo() = {QStringLiteral("3550308"), ReaisDg(1000), TMoeda(), TMoeda()};

  TRegistroD350& ecf = d.RegistroD350.Novo();
  ecf.COD_MOD = QStringLiteral("2E");
  ecf.ECF_MOD = QStringLiteral("IF 500");
  ecf.ECF_FAB = QStringLiteral("BE0001");
  ecf.ECF_CX = QStringLiteral("1");
  TRegistroD355& z = ecf.RegistroD355.Novo();
  z.DT_DOC = dia;
  z.CRO = 1;
  z.CRZ = 12;
  z.NUM_COO_FIN = 300;
  z.RegistroD360.Novo();
  TRegistroD365& tot = z.RegistroD365.Novo();
  tot.COD_TOT_PAR = QStringLiteral("T1200");
  tot.NR_TOT = QStringLiteral("12");
  TRegistroD370& trecho = tot.RegistroD370.Novo();
  trecho.COD_MUN_ORIG = QStringLiteral("3550308");
  trecho.QTD_BILH = ReaisDg(40);
  TRegistroD390& a390 = z.RegistroD390.Novo();
  a390.CST_ICMS = QStringLiteral("000");
  a390.CFOP = QStringLiteral("5357");

  TRegistroD400& agencia = d.RegistroD400.Novo();
  agencia.COD_PART = QStringLiteral("F1");
  agencia.COD_MOD = QStringLiteral("13");
  agencia.NUM_DOC = QStringLiteral("1");
  agencia.DT_DOC = dia;
  TRegistroD410& r410 = agencia.RegistroD410.Novo();
  r410.COD_MOD = QStringLiteral("13");
  r410.SER = QStringLiteral("1");
  r410.NUM_DOC_INI = QStringLiteral("1");
  r410.NUM_DOC_FIN = QStringLiteral("9");
  r410.DT_DOC = dia;
  r410.CST_ICMS = QStringLiteral("000");
  r410.CFOP = QStringLiteral("5357");
  r410.RegistroD411.Novo().NUM_DOC_CANC = QStringLiteral("4");
  agencia.RegistroD420.Novo().COD_MUN_ORIG = QStringLiteral("3550308");

  TRegistroD500& tel = d.RegistroD500.Novo();
  tel.IND_EMIT = 1;
  tel.COD_PART = QStringLiteral("F1");
  tel.COD_MOD = QStringLiteral("22");
  tel.NUM_DOC = QStringLiteral("8");
  tel.DT_DOC = dia;
  TRegistroD590& a590 = tel.RegistroD590.Novo();
  // One digit short, like the CFOP below it; the file has 090 and 0303.
  a590.CST_ICMS = QStringLiteral("90");
  a590.CFOP = QStringLiteral("303");

  TRegistroD695& unica = d.RegistroD695.Novo();
  unica.COD_MOD = QStringLiteral("22");
  unica.SER = QStringLiteral("1");
  unica.NRO_ORD_INI = 15;
  unica.NRO_ORD_FIN = 20;
  unica.DT_DOC_INI = unica.DT_DOC_FIN = dia;
  // Built to exact lengths, 2 + 31 = 33 characters here and 32 in the next field.
  unica.NOM_MEST = QStringLiteral("SP") + QString(31, QLatin1Char('B'));
  unica.CHV_COD_DIG = QString(32, QLatin1Char('C'));
  TRegistroD696& a696 = unica.RegistroD696.Novo();
  a696.CST_ICMS = QStringLiteral("000");
  a696.CFOP = QStringLiteral("5303");
  a696.RegistroD697.Novo().UF = QStringLiteral("RJ");
}

void PreencherBlocoGCompleto(TBloco_G& bg, const QDate& dia) {
  bg.RegistroG001().IND_MOV = 0;
  TRegistroG110& r = bg.RegistroG001().RegistroG110.Novo();
  // Shows up in the layout 003 form alone; the layout 006 line leaves the mode out.
  r.MODO_CIAP = QStringLiteral("C");
  // The figures follow the CIAP arithmetic: a credit of 480 over 48 months gives a parcel of 10,
  // the exit ratio is 1000 / 1000 = 1, and 10 times 1 leaves 10 to appropriate. The G125 below
  // repeats the 480 and the 10.
  r.SALDO_IN_ICMS = ReaisDg(480);
  r.SOM_PARC = ReaisDg(10);
  r.VL_TRIB_EXP = r.VL_TOTAL = ReaisDg(1000);
  r.IND_PER_SAI = 1;
  r.ICMS_APROP = ReaisDg(10);
  TRegistroG125& bem = r.RegistroG125.Novo();
  bem.COD_IND_BEM = QStringLiteral("BEM1");
  bem.DT_MOV = dia;
  // An ordinal, not the text of the file: 1 is written as IM.
  bem.TIPO_MOV = 1;
  bem.VL_IMOB_ICMS_OP = ReaisDg(480);
  bem.NUM_PARC = 1;
  bem.VL_PARC_PASS = ReaisDg(10);
  TRegistroG126& outro = bem.RegistroG126.Novo();
  outro.DT_INI = dia;
  outro.DT_FIN = dia;
  outro.NUM_PARC = 1;
  outro.IND_PER_SAI = 0.5;
  TRegistroG130& doc = bem.RegistroG130.Novo();
  doc.IND_EMIT = 1;
  doc.COD_PART = QStringLiteral("F1");
  doc.COD_MOD = QStringLiteral("01");
  doc.NUM_DOC = QStringLiteral("123");
  doc.DT_DOC = dia;
  // Item number and item code, by position. The number "7" is written as 007.
  doc.RegistroG140.Novo() = {QStringLiteral("7"), QStringLiteral("1")};
}

class BlocosDG : public ArquivoSpedTeste {
protected:
  // The entity comes first because it carries the period. The checker result is an EXPECT because
  // an ASSERT can only be used in a function returning void; a finding therefore marks the test as
  // failed but the lines are still returned.
  QStringList Gerar(const QDate& inicio) {
    PreencherEntidade(sped, inicio);
    PreencherBloco0(sped);
    PreencherBlocoDCompleto(sped.Bloco_D(), inicio.addDays(9));
    PreencherBlocoGCompleto(sped.Bloco_G(), inicio.addDays(9));
    sped.GerarArquivo();
    EXPECT_EQ(VerificadorEfd::VerificarArquivo(Caminho()), QStringList()) << inicio.toString().toStdString();
    return LinhasSped(Caminho());
  }
  // The anchor and the delimiter after the code keep out lines that merely mention the register,
  // such as "|9900|D100|1|". Callers take value(0), which is empty text when the register is
  // absent, so a missing line fails the comparison instead of indexing past the end.
  static QStringList De(const QStringList& linhas, const char* reg) {
    return linhas.filter(QRegularExpression(QStringLiteral("^\\|%1\\|").arg(QLatin1String(reg))));
  }
};

TEST_F(BlocosDG, ArquivoCompletoSegueOLeiauteComCodigosELarguras) {
  const QStringList l = Gerar(QDate(2013, 5, 1));
  EXPECT_EQ(erros, QStringList());
  EXPECT_EQ(De(l, "D001"), QStringList{"|D001|0|"});
  // Freight ordinal 3 is "9"; the item has three digits; the place of
  // loading outside the table is 9; tickets are counted whole.
  EXPECT_EQ(De(l, "D100").value(0).section('|', 16, 17), "0,00|9");
  EXPECT_EQ(De(l, "D110"), QStringList{"|D110|001|1|100,00|0,00|"});
  EXPECT_EQ(De(l, "D161").value(0).section('|', 2, 2), "9");
  // Widths differ by field: 1 becomes 001, 12 becomes 000012 and 300 becomes 000300.
  EXPECT_EQ(De(l, "D355"), QStringList{"|D355|10052013|001|000012|000300|0,00|0,00|"});
  EXPECT_EQ(De(l, "D370"), QStringList{"|D370|3550308|0,00|40|0,00|0,00|"});
  // The subscriber type ordinal 0 is 1; a CFOP of three digits gets its zero.
  EXPECT_TRUE(De(l, "D500").value(0).endsWith(QLatin1String("||1|")));
  EXPECT_EQ(De(l, "D590").value(0).section('|', 2, 3), "090|0303");
  EXPECT_EQ(De(l, "D695").value(0).section('|', 4, 5), "000000015|000000020");
  EXPECT_EQ(De(l, "D697"), QStringList{"|D697|RJ|0,00|0,00|"});
  // Layout 006: G110 without the CIAP mode, G125 without the appropriated
  // parcel and followed by its G126 before its G130.
  EXPECT_EQ(De(l, "G110"), QStringList{"|G110|01052013|31052013|480,00|10,00|1000,00|1000,00|1,0000|10,00|0,00|"});
  EXPECT_EQ(De(l, "G125"), QStringList{"|G125|BEM1|10052013|IM|480,00|0,00|0,00|0,00|001|10,00|"});
  // indexOf with a regular expression matches the whole string, hence the closing ".*".
  const qsizetype g126 = l.indexOf(QRegularExpression("^\\|G126\\|.*"));
  EXPECT_GT(g126, 0);
  EXPECT_TRUE(l.value(g126 + 1).startsWith(QLatin1String("|G130|")));
  EXPECT_EQ(De(l, "G140"), QStringList{"|G140|007|1|"});
  for (const char* e : {"|9900|D100|1|", "|9900|D697|1|", "|9900|G126|1|", "|9900|G140|1|"})
    EXPECT_TRUE(l.contains(QString::fromLatin1(e))) << e;
}

// A file declared in layout 003 (the block itself is due from 2011, under
// layout 004) writes the CIAP in that layout's form.
TEST_F(BlocosDG, CiapNaFormaDoLeiaute003) {
  const QDate inicio(2011, 3, 1);
  PreencherEntidade(sped, inicio);
  // The declared version, not the date, selects the form of G110 and G125, so it must be in place
  // before GerarArquivo. The steps are written out because Gerar has no point at which to set it.
  sped.Bloco_0().Registro0000().COD_VER = vlVersao102;
  PreencherBloco0(sped);
  PreencherBlocoGCompleto(sped.Bloco_G(), inicio.addDays(9));
  sped.GerarArquivo();
  const QStringList l = LinhasSped(Caminho());
  // Field 4 is the mode. After the balance comes an amount the filling leaves at zero, where
  // layout 006 has the 10,00 of SOM_PARC.
  EXPECT_EQ(De(l, "G110").value(0).section('|', 4, 6), "C|480,00|0,00");
  // Reads from field 11 to the end. In layout 006 the line stops at field 10, so this is the extra
  // parcel amount.
  EXPECT_EQ(De(l, "G125").value(0).section('|', 11), "0,00|");
  EXPECT_TRUE(De(l, "G126").isEmpty());
  // A register that is filled but not written gets no 9900 line, not even one with a zero count.
  EXPECT_FALSE(l.contains(QStringLiteral("|9900|G126|0|")));
}

TEST_F(BlocosDG, ConhecimentoCanceladoEGanchos) {
  TBloco_D& bd = sped.Bloco_D();
  // GerarArquivo is not called in this test, so the block gets its delimiter, mask and trimming
  // here.
  bd.SetDelimitador(QStringLiteral("|"));
  bd.SetCurMascara(QStringLiteral("#0.00"));
  bd.SetTrimString(true);
  bd.RegistroD001().IND_MOV = 0;
  TRegistroD100& cancelado = bd.RegistroD001().RegistroD100.Novo();
  // Ordinals 2 and 5 are written as 02 and 05 and blank the line differently. The 02 keeps the key
  // and loses the freight code and amounts; the 05 loses the key and amounts but keeps a freight
  // 0.
  cancelado.COD_SIT = 2;
  cancelado.CHV_CTE = QStringLiteral("123");
  cancelado.IND_FRT = 4;
  TRegistroD100& inutilizado = bd.RegistroD001().RegistroD100.Novo();
  inutilizado.COD_SIT = 5;
  inutilizado.CHV_CTE = QStringLiteral("123");
  TRegistroD100& regular = bd.RegistroD001().RegistroD100.Novo();
  regular.RegistroD110.Novo().NUM_ITEM = 7;
  TRegistroD500& conta = bd.RegistroD001().RegistroD500.Novo();
  // Ordinals outside their tables fall back to a fixed code: 9 becomes 6 here, and the 6 and 7
  // below both become 9.
  conta.TP_ASSINANTE = 9;
  conta.RegistroD510.Novo().IND_REC = 6;
  conta.RegistroD530.Novo().IND_SERV = 7;
  bd.Ganchos(QStringLiteral("D110")).OnBefore = [](QString& l) { l = QStringLiteral("|ANTES110"); };
  bd.Ganchos(QStringLiteral("D100")).OnAfter = [](QString& l) { l = QStringLiteral("|DEPOIS100"); };
  // The hook sees the line before its closing delimiter is added, so the X joins the last field
  // and gives "9X|".
  bd.Ganchos(QStringLiteral("D510")).OnWrite = [](QString& l) { l += QStringLiteral("X"); };
  bd.GerarRegistroD001();
  // Of the 13 lines, the three ANTES110 and the DEPOIS100 are not counted, which leaves 9.
  bd.GerarRegistroD990();
  const QStringList& l = bd.Conteudo();
  // The before hook of D110 runs once per bill, also without items.
  EXPECT_EQ(l, (QStringList{
                   "|D001|0|",
                   "|D100|0|0|||02||||123||||||||||||||",
                   "|ANTES110|",
                   "|D100|0|0|||05|||||||||||0|||||||",
                   "|ANTES110|",
                   "|D100|0|0|||00|||||||||0,00|0,00|0|0,00|0,00|0,00|0,00|||",
                   "|ANTES110|",
                   "|D110|007||0,00|0,00|",
                   "|DEPOIS100|",
                   "|D500|0|0|||00||||||0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00||0,00|0,00||6|",
                   "|D510|9X|",
                   "|D530|9|",
                   "|D990|9|",
               }));
  EXPECT_EQ(bd.QtdRegistro(QStringLiteral("D100")), 3);
}

TEST_F(BlocosDG, ConsolidacaoDeComunicacaoSoForaDoPerfilA) {
  PreencherEntidade(sped, QDate(2013, 5, 1));
  PreencherBloco0(sped);
  TBloco_D& bd = sped.Bloco_D();
  bd.RegistroD001().IND_MOV = 0;
  TRegistroD600& c = bd.RegistroD001().RegistroD600.Novo();
  c.RegistroD610.Novo();
  c.RegistroD690.Novo();
  sped.Bloco_0().Registro0000().IND_PERFIL = pfPerfilA;
  // Unlike the direction checks of block C, which report and go on, this rule throws. ADD_FAILURE
  // catches the case where nothing is thrown, and the check after the block shows that no file is
  // left at the path.
  try {
    sped.GerarArquivo();
    ADD_FAILURE() << "profile A wrote a D600";
  } catch (const ErroSped& e) {
    EXPECT_EQ(e.Texto(),
              QStringLiteral("O RegistroD600, não deve ser gerado em movimentações de entrada nem saída, no PerfilA"));
  }
  EXPECT_FALSE(QFile::exists(Caminho()));
  // The second run fills the block again because the failed one leaves nothing in it. Had the
  // first D600 and its two children stayed, D990 would say 8 instead of 5.
  PreencherEntidade(sped, QDate(2013, 5, 1));
  sped.Bloco_0().Registro0000().IND_PERFIL = pfPerfilB;
  TRegistroD600& b = sped.Bloco_D().RegistroD001().RegistroD600.Novo();
  sped.Bloco_D().RegistroD001().IND_MOV = 0;
  b.RegistroD610.Novo();
  b.RegistroD690.Novo();
  sped.GerarArquivo();
  const QStringList l = LinhasSped(Caminho());
  const qsizetype i = l.indexOf(QStringLiteral("|D600|"));
  ASSERT_GT(i, 0);
  EXPECT_EQ(l.mid(i, 4), (QStringList{"|D600|", "|D610|", "|D690|", "|D990|5|"}));
}

}  // namespace
