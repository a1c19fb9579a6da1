// Block C beside the invoices: consumer notes (C300, C350), the children of a
// reduction Z (C410, C425, C460, C470), utility bills (C500, C600, C700) and
// electronic coupons (C800, C860): their lines, the profile checks, the item
// and model checks, and a whole file of every family through the layout
// checker.
#include <gtest/gtest.h>

#include "fiscal_files/sped/arquivo_sped_teste.h"
#include "fiscal_files/sped/erro_sped.h"
#include "fiscal_files/sped/vnl_sped_fiscal.h"
#include "support/efd/verificador_efd.h"

namespace {

TMoeda ReaisCc(double v) { return TMoeda::DeReal(v); }

// One register of every family of the consumer, printer, utility and coupon
// registers, with values that pass the layout.
void PreencherFamiliasConsumidor(TBloco_C& c, const QDate& dia) {
  // The caller must have filled block 0: the registers below name its participant "F1", its items
  // "1" to "3" and its unit "UN". `dia` and the day after it, used by C700, must lie within the
  // period of the file.
  c.RegistroC001().IND_MOV = 0;
  TRegistroC300& resumo = c.RegistroC001().RegistroC300.Novo();
  resumo.COD_MOD = QStringLiteral("02");
  resumo.SER = QStringLiteral("D1");
  resumo.NUM_DOC_INI = QStringLiteral("10");
  resumo.NUM_DOC_FIN = QStringLiteral("20");
  resumo.DT_DOC = dia;
  resumo.VL_DOC = ReaisCc(100);
  resumo.RegistroC310.Novo().NUM_DOC_CANC = QStringLiteral("15");
  TRegistroC320& r320 = resumo.RegistroC320.Novo();
  r320.CST_ICMS = QStringLiteral("0");
  r320.CFOP = QStringLiteral("5102");
  r320.ALIQ_ICMS = ReaisCc(18);
  r320.VL_OPR = r320.VL_BC_ICMS = ReaisCc(100);
  r320.VL_ICMS = ReaisCc(18);
  // The item repeats the figures of its C320 parent, 100.00 with 18.00 of ICMS, so the detail adds
  // up to the summary.
  TRegistroC321& r321 = r320.RegistroC321.Novo();
  r321.COD_ITEM = QStringLiteral("1");
  r321.QTD = 4;
  r321.UNID = QStringLiteral("UN");
  r321.VL_ITEM = r321.VL_BC_ICMS = ReaisCc(100);
  r321.VL_ICMS = ReaisCc(18);

  TRegistroC350& nota = c.NovoRegistroC350();
  nota.SER = QStringLiteral("02");
  nota.NUM_DOC = QStringLiteral("321");
  nota.DT_DOC = dia;
  nota.VL_MERC = nota.VL_DOC = ReaisCc(30);
  // The Novo methods called on the block take no parent: a C370 or C390 goes under the last C350
  // created. The note must therefore come first, and another note would change where they land.
  TRegistroC370& item = c.NovoRegistroC370();
  item.NUM_ITEM = QStringLiteral("1");
  item.COD_ITEM = QStringLiteral("2");
  item.QTD = 3;
  item.UNID = QStringLiteral("UN");
  item.VL_ITEM = ReaisCc(30);
  TRegistroC390& a390 = c.NovoRegistroC390();
  a390.CST_ICMS = QStringLiteral("060");
  a390.CFOP = QStringLiteral("5405");
  a390.VL_OPR = ReaisCc(30);

  TRegistroC400& ecf = c.NovoRegistroC400();
  ecf.COD_MOD = QStringLiteral("2D");
  ecf.ECF_MOD = QStringLiteral("IF 500");
  ecf.ECF_FAB = QStringLiteral("BE0001");
  ecf.ECF_CX = QStringLiteral("1");
  // The reduction Z hangs from the last C400, and the C420 and C490 made through the block hang
  // from this C405. Its C410 and C460 are added through `z` itself.
  TRegistroC405& z = c.NovoRegistroC405();
  z.DT_DOC = dia;
  z.CRO = 1;
  z.CRZ = 25;
  z.NUM_COO_FIN = 1234;
  z.GT_FIN = ReaisCc(5000);
  z.VL_BRT = ReaisCc(50);
  z.RegistroC410.Novo().VL_PIS = ReaisCc(0.33);
  // The same 50.00 runs through the whole reduction Z: gross sales, totalizer, its item, the
  // coupon, the coupon's item and the C490, where 18 % of it gives 9.00.
  TRegistroC420& t = c.NovoRegistroC420();
  t.COD_TOT_PAR = QStringLiteral("T1800");
  t.VLR_ACUM_TOT = ReaisCc(50);
  t.NR_TOT = 18;
  t.DESCR_NR_TOT = QStringLiteral("Aliquota 18,00%");
  TRegistroC425& i425 = t.RegistroC425.Novo();
  i425.COD_ITEM = QStringLiteral("3");
  i425.QTD = 2.5;
  i425.UNID = QStringLiteral("UN");
  i425.VL_ITEM = ReaisCc(50);
  TRegistroC460& cupom = z.RegistroC460.Novo();
  cupom.COD_MOD = QStringLiteral("2D");
  cupom.NUM_DOC = QStringLiteral("1234");
  cupom.DT_DOC = dia;
  cupom.VL_DOC = ReaisCc(50);
  TRegistroC470& i470 = cupom.RegistroC470.Novo();
  i470.COD_ITEM = QStringLiteral("3");
  i470.QTD = 2.5;
  i470.UNID = QStringLiteral("UN");
  i470.VL_ITEM = ReaisCc(50);
  i470.CST_ICMS = QStringLiteral("000");
  i470.CFOP = QStringLiteral("5102");
  i470.ALIQ_ICMS = ReaisCc(18);
  TRegistroC490& a490 = c.NovoRegistroC490();
  a490.CST_ICMS = QStringLiteral("000");
  a490.CFOP = QStringLiteral("5102");
  a490.ALIQ_ICMS = ReaisCc(18);
  a490.VL_OPR = a490.VL_BC_ICMS = ReaisCc(50);
  a490.VL_ICMS = ReaisCc(9);

  // The utility registers are reached through RegistroC001 and each parent's own list, so their
  // children do not depend on which register was created last.
  TRegistroC500& conta = c.RegistroC001().RegistroC500.Novo();
  conta.IND_EMIT = 1;
  conta.COD_PART = QStringLiteral("F1");
  conta.COD_MOD = QStringLiteral("06");
  conta.COD_CONS = QStringLiteral("02");
  conta.NUM_DOC = QStringLiteral("4567");
  conta.DT_DOC = conta.DT_E_S = dia;
  conta.VL_DOC = conta.VL_FORN = ReaisCc(120);
  conta.TP_LIGACAO = 3;
  conta.COD_GRUPO_TENSAO = 14;
  TRegistroC510& luz = conta.RegistroC510.Novo();
  luz.NUM_ITEM = QStringLiteral("1");
  luz.COD_ITEM = QStringLiteral("1");
  luz.COD_CLASS = QStringLiteral("101");
  luz.VL_ITEM = ReaisCc(120);
  luz.CST_ICMS = QStringLiteral("090");
  luz.CFOP = QStringLiteral("1253");
  TRegistroC590& a590 = conta.RegistroC590.Novo();
  a590.CST_ICMS = QStringLiteral("090");
  a590.CFOP = QStringLiteral("1253");
  a590.VL_OPR = ReaisCc(120);

  TRegistroC600& consolidado = c.RegistroC001().RegistroC600.Novo();
  consolidado.COD_MOD = QStringLiteral("06");
  consolidado.COD_MUN = QStringLiteral("3550308");
  consolidado.SER = QStringLiteral("1");
  consolidado.SUB = QStringLiteral("1");
  consolidado.COD_CONS = QStringLiteral("01");
  consolidado.QTD_CONS = ReaisCc(12);
  consolidado.DT_DOC = dia;
  consolidado.VL_DOC = consolidado.VL_FORN = ReaisCc(900);
  consolidado.CONS = ReaisCc(1500);
  consolidado.RegistroC601.Novo().NUM_DOC_CANC = QStringLiteral("77");
  TRegistroC610& i610 = consolidado.RegistroC610.Novo();
  i610.COD_CLASS = QStringLiteral("0101");
  i610.COD_ITEM = QStringLiteral("1");
  i610.QTD = 1500;
  i610.UNID = QStringLiteral("UN");
  i610.VL_ITEM = ReaisCc(900);
  i610.CST_ICMS = QStringLiteral("000");
  i610.CFOP = QStringLiteral("5258");
  TRegistroC690& a690 = consolidado.RegistroC690.Novo();
  a690.CST_ICMS = QStringLiteral("000");
  a690.CFOP = QStringLiteral("5258");
  a690.VL_OPR = ReaisCc(900);

  TRegistroC700& unica = c.RegistroC001().RegistroC700.Novo();
  unica.COD_MOD = QStringLiteral("06");
  unica.SER = QStringLiteral("1");
  unica.NRO_ORD_INI = 1;
  unica.NRO_ORD_FIN = 15;
  unica.DT_DOC_INI = dia;
  unica.DT_DOC_FIN = dia.addDays(1);
  // The name is 2 + 31 = 33 characters and the code below 32, and the expected C700 line spells
  // both out in full.
  unica.NOM_MEST = QStringLiteral("SP") + QString(31, QLatin1Char('A'));
  unica.CHV_COD_DIG = QString(32, QLatin1Char('F'));
  TRegistroC790& a790 = unica.RegistroC790.Novo();
  a790.CST_ICMS = QStringLiteral("010");
  a790.CFOP = QStringLiteral("5258");
  a790.VL_OPR = ReaisCc(900);
  TRegistroC791& uf = a790.RegistroC791.Novo();
  uf.UF = QStringLiteral("RJ");
  uf.VL_BC_ICMS_ST = ReaisCc(100);
  uf.VL_ICMS_ST = ReaisCc(18);

  TRegistroC800& cfe = c.RegistroC001().RegistroC800.Novo();
  cfe.COD_MOD = QStringLiteral("59");
  cfe.NUM_CFE = QStringLiteral("88");
  cfe.DT_DOC = dia;
  cfe.VL_CFE = ReaisCc(10);
  cfe.NR_SAT = QStringLiteral("900001234");
  cfe.CHV_CFE = QString(44, QLatin1Char('3'));
  TRegistroC850& a850 = cfe.RegistroC850.Novo();
  a850.CST_ICMS = QStringLiteral("000");
  a850.CFOP = QStringLiteral("5102");
  a850.VL_OPR = ReaisCc(10);
  TRegistroC860& sat = c.RegistroC001().RegistroC860.Novo();
  sat.COD_MOD = QStringLiteral("59");
  sat.NR_SAT = QStringLiteral("900001234");
  sat.DT_DOC = dia;
  sat.DOC_INI = QStringLiteral("1");
  sat.DOC_FIM = QStringLiteral("88");
  // The C890 copies the totals of the C850, 10.00 under CST 000 and CFOP 5102. That agrees with
  // the C860, whose range 1 to 88 takes in coupon 88 of the same equipment.
  sat.RegistroC890.Novo() = a850;
}

class BlocoCConsumidor : public ArquivoSpedTeste {
protected:
  // A line opens with the delimiter, so piece 0 is empty and piece 1 is the register code. The
  // list shows the order in which lines were written, lines from hooks included.
  QStringList Registros(const TBloco_C& c) const {
    QStringList r;
    for (const QString& l : c.Conteudo()) r << l.section(QLatin1Char('|'), 1, 1);
    return r;
  }
  // Sets by hand what the block needs when its lines are generated directly, without GerarArquivo:
  // delimiter, number mask, trimming and the collector of messages. Block 0 is filled too, because
  // the item check looks codes up in its 0200.
  void PrepararBloco(int perfil) {
    TBloco_C& c = sped.Bloco_C();
    c.SetDelimitador(QStringLiteral("|"));
    c.SetCurMascara(QStringLiteral("#0.00"));
    c.SetTrimString(true);
    c.SetOnError([this](const QString& m) { erros << m; });
    PreencherBloco0(sped);
    // The profile belongs to register 0000, so block C reads it from outside itself.
    sped.Bloco_0().Registro0000().IND_PERFIL = perfil;
  }
};

TEST_F(BlocoCConsumidor, TodasAsFamiliasSeguemOLeiaute) {
  PreencherEntidade(sped, QDate(2012, 7, 1));
  PreencherBloco0(sped);
  // PreencherEntidade has set profile A, so this line must follow it. Profile C is the one that
  // accepts every family at once; under A or B the empty list of messages expected below would
  // fail.
  sped.Bloco_0().Registro0000().IND_PERFIL = pfPerfilC;
  PreencherFamiliasConsumidor(sped.Bloco_C(), QDate(2012, 7, 10));
  sped.GerarArquivo();
  // The checker returns the problems it finds, so an empty list is a pass, and a failure prints
  // the problems themselves.
  EXPECT_EQ(VerificadorEfd::VerificarArquivo(Caminho()), QStringList());
  EXPECT_EQ(erros, QStringList());
  const QStringList linhas = LinhasSped(Caminho());
  // The lines are compared whole because the form matters as much as the value: dates as ddmmyyyy,
  // decimal commas, quantities with three places, and numbers filled with zeros, such as CRZ 25
  // written as 000025. The 12 of QTD_CONS and the 1500 of CONS are held as money but written
  // without decimals.
  for (const char* esperada :
       {"|C370|001|2|3,000|UN|30,00|0,00|", "|C405|10072012|001|000025|001234|5000,00|50,00|",
        "|C410|0,33|0,00|", "|C425|3|2,500|UN|50,00|0,00|0,00|",
        "|C460|2D|00|001234|10072012|50,00|||||", "|C470|3|2,500|0,000|UN|50,00|000|5102|18,00|0,00|0,00|",
        "|C600|06|3550308|0001|001|01|12|0|10072012|900,00|0,00|1500|900,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|"
        "0,00|0,00|",
        "|C690|000|5258|0,00|900,00|0,00|0,00|0,00|0,00|0,00||",
        "|C700|06|0001|000000001|000000015|10072012|11072012|SPAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA|"
        "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF|",
        "|C800|59|00|000088|10072012|10,00|0,00|0,00||900001234|33333333333333333333333333333333333333333333|"
        "0,00|0,00|0,00|0,00|0,00|0,00|",
        "|C860|59|900001234|10072012|1|88|"})
    EXPECT_TRUE(linhas.contains(QString::fromUtf8(esperada))) << esperada;
  // The bill ends with its connection type and voltage group.
  const QString c500 = linhas.filter(QStringLiteral("|C500|")).value(0);
  // If no C500 line was written, value(0) gives an empty text and both checks fail without reading
  // past the list.
  EXPECT_TRUE(c500.startsWith(QLatin1String("|C500|0|1|F1|06|00|||02|000004567|10072012|"))) << c500.toStdString();
  EXPECT_TRUE(c500.endsWith(QLatin1String("|3|14|"))) << c500.toStdString();
  // Block 9 lists each register of the families with its count.
  for (const char* codigo : {"C300", "C310", "C320", "C321", "C350", "C370", "C390", "C410", "C425", "C460",
                             "C470", "C500", "C510", "C590", "C600", "C601", "C610", "C690", "C700", "C790",
                             "C791", "C800", "C850", "C860", "C890"})
    EXPECT_TRUE(linhas.contains(QStringLiteral("|9900|%1|1|").arg(QLatin1String(codigo)))) << codigo;
}

// Each profile reports the lists meant for the other one, once per parent,
// and writes them all the same.
TEST_F(BlocoCConsumidor, PerfilRelataAsListasDoOutroPerfil) {
  // The two message forms differ in more than wording: the one built by `ambas` has a blank before
  // the comma that follows the profile. Both are compared exactly.
  const auto saida = [](const char* r, const char* p) {
    return QStringLiteral("O Registro%1, não deve ser gerado em movimentações de saída, no %2, conforme ATO COTEPE 09/08")
        .arg(QLatin1String(r), QLatin1String(p));
  };
  const auto ambas = [](const char* r, const char* p) {
    return QStringLiteral("O Registro%1, não deve ser gerado em movimentações de entrada nem saída, no %2 , conforme "
                          "ATO COTEPE 09/08")
        .arg(QLatin1String(r), QLatin1String(p));
  };
  // The messages are expected in the order in which the registers are generated, parent before
  // child: C300, C310, C320, then C321. Profile C is listed with none, which shows that the same
  // data passes there.
  const struct {
    int perfil;
    QStringList mensagens;
  } casos[] = {
      {pfPerfilA,
       {saida("C300", "PerfilA"), saida("C310", "PerfilA"), saida("C320", "PerfilA"), saida("C321", "PerfilA"),
        saida("C425", "PerfilA"), ambas("C600", "PerfilA"), ambas("C601", "PerfilA"), ambas("C610", "PerfilA"),
        ambas("C690", "PerfilA")}},
      {pfPerfilB,
       {saida("C350", "PerfilB"), saida("C370", "PerfilB"), saida("C390", "PerfilB"), saida("C460", "PerfilB"),
        saida("C470", "PerfilB"), ambas("C510", "PerfilB")}},
      {pfPerfilC, {}},
  };
  for (const auto& caso : casos) {
    // All three profiles run on one component, so the registers of the previous round must go
    // first. Otherwise they would be written again and the counts at the end of the loop would
    // grow.
    sped.Bloco_C().LimparRegistros();
    erros.clear();
    PrepararBloco(caso.perfil);
    TBloco_C& c = sped.Bloco_C();
    PreencherFamiliasConsumidor(c, QDate(2012, 7, 10));
    c.NovoRegistroC350().NUM_DOC = QStringLiteral("322");  // a second note: still one message
    c.GerarRegistroC001();
    EXPECT_EQ(erros, caso.mensagens) << caso.perfil;
    // The C350 count is 2 under profile B as well, where the list was reported: the message does
    // not hold back the lines.
    EXPECT_EQ(c.QtdRegistro(QStringLiteral("C350")), 2);
    EXPECT_EQ(c.QtdRegistro(QStringLiteral("C600")), 1);
  }
}

TEST_F(BlocoCConsumidor, ItemDoTotalizadorEModeloDaContaSaoVerificados) {
  // Under profile B neither C425 nor C500 brings a profile message, so the errors listed below
  // come from the item and model checks alone.
  PrepararBloco(pfPerfilB);
  TBloco_C& c = sped.Bloco_C();
  c.RegistroC001().IND_MOV = 0;
  c.NovoRegistroC400();
  c.NovoRegistroC405();
  TRegistroC420& t = c.NovoRegistroC420();
  t.COD_TOT_PAR = QStringLiteral("F1");
  t.RegistroC425.Novo().COD_ITEM = QStringLiteral("1");   // in 0200
  t.RegistroC425.Novo().COD_ITEM = QStringLiteral("1a");  // not, by case too
  TRegistroC420& t5 = c.NovoRegistroC420();
  // This totalizer has a number but no code, the reverse of the first one. Together they show that
  // NR_TOT 5 is written as 05 and an unset number as an empty field, not 00.
  t5.NR_TOT = 5;
  TRegistroC500& conta = c.RegistroC001().RegistroC500.Novo();
  // One wrong model brings two messages: "01" is not in the model list, and COD_CONS "01", valid
  // for 06 or 28, cannot be accepted for a model that is none of the three.
  conta.COD_MOD = QStringLiteral("01");
  conta.COD_CONS = QStringLiteral("01");
  c.GerarRegistroC001();
  EXPECT_EQ(erros, QStringList({
                       "(C-C425) ITENS: O código do item \"1a\" não existe no registro 0200!",
                       "Registro C500 : O código do modelo \"01\" não está na lista de valores válidos \"[06, 28, 29]\" !",
                       "Registro C500 : Se o modelo for 06 (energia elétrica) ou 28 (gás canalizado), os valores "
                       "válidos são \"[01, 02, 03, 04, 05, 06, 07, 08]\". Se o modelo for 29 (água canalizada), o "
                       "valor deve constar da Tabela 4.4.2 do Ato COTEPE/ICMS nº 09, de 18 de abril de 2008. !",
                   }));
  // The registers with errors are written all the same, the C425 with the unknown item among them.
  EXPECT_EQ(Registros(c), QStringList({"C001", "C400", "C405", "C420", "C425", "C425", "C420", "C500"}));
  const QStringList& l = c.Conteudo();
  EXPECT_EQ(l[3], QStringLiteral("|C420|F1|0,00|||"));
  EXPECT_EQ(l[6], QStringLiteral("|C420||0,00|05||"));
  // With neither connection type nor voltage group the bill ends with two empty fields.
  EXPECT_TRUE(l[7].endsWith(QLatin1String("|0,00|0,00|||"))) << l[7].toStdString();
}

TEST_F(BlocoCConsumidor, CupomCanceladoSemValorEGanchosDoItem) {
  PrepararBloco(pfPerfilA);
  TBloco_C& c = sped.Bloco_C();
  c.RegistroC001().IND_MOV = 0;
  c.NovoRegistroC400();
  TRegistroC405& z = c.NovoRegistroC405();
  TRegistroC460& cancelado = z.RegistroC460.Novo();
  // The cancelled status alone must empty the amount: the line has "02" and a blank where the
  // coupon sold shows "00" and 10,00. No item is added, which also gives the hook below a coupon
  // without a C470.
  cancelado.COD_SIT = sdCancelado;
  TRegistroC460& vendido = z.RegistroC460.Novo();
  vendido.VL_DOC = ReaisCc(10);
  vendido.RegistroC470.Novo().COD_ITEM = QStringLiteral("A");
  TGanchosRegistro& g = c.Ganchos(QStringLiteral("C470"));
  // OnBefore supplies a line of its own, written ahead of the C470 group. OnWrite receives the
  // finished C470 line and may change it, so item "A" comes out as "B" although the register still
  // holds "A".
  g.OnBefore = [](QString& l) { l = QStringLiteral("|ANTES"); };
  g.OnWrite = [](QString& l) { l.replace(QLatin1String("|A|"), QLatin1String("|B|")); };
  c.GerarRegistroC001();
  // The closing register must be generated last, since it counts the lines before it and itself.
  c.GerarRegistroC990();
  // The before hook runs once per coupon, also without items; hook lines are not counted.
  EXPECT_EQ(Registros(c), QStringList({"C001", "C400", "C405", "C460", "ANTES", "C460", "ANTES", "C470", "C990"}));
  EXPECT_EQ(c.Conteudo()[3], QStringLiteral("|C460||02|000000|||||||"));
  EXPECT_EQ(c.Conteudo()[5], QStringLiteral("|C460||00|000000||10,00|||||"));
  EXPECT_TRUE(c.Conteudo()[7].startsWith(QLatin1String("|C470|B|")));
  // Nine lines were written, and the two "ANTES" are left out: C001, C400, C405, two C460, C470
  // and the C990 itself make 7.
  EXPECT_EQ(c.Conteudo().last(), QStringLiteral("|C990|7|"));
}

TEST_F(BlocoCConsumidor, FilhosDaNotaPedemANota) {
  TBloco_C& c = sped.Bloco_C();
  // With no C350 there is no parent to take the child, so both calls throw. The count afterwards
  // shows that the refused calls did not create an empty note on the way.
  EXPECT_THROW(c.NovoRegistroC370(), ErroSped);
  EXPECT_THROW(c.NovoRegistroC390(), ErroSped);
  EXPECT_EQ(c.RegistroC001().RegistroC350.Count(), 0);
  c.NovoRegistroC350();
  c.NovoRegistroC370();
  c.NovoRegistroC390();
  // Once a note exists, the same two calls succeed and each child is found under the last note.
  EXPECT_EQ(c.RegistroC001().RegistroC350.Ultimo().RegistroC370.Count(), 1);
  EXPECT_EQ(c.RegistroC001().RegistroC350.Ultimo().RegistroC390.Count(), 1);
}

}  // namespace
