// Blocks E and H of the SPED file as the layout version of the period
// writes them; every file goes through the layout checker.
#include "fiscal_files/sped/arquivo_sped_teste.h"
#include "support/efd/verificador_efd.h"

#include <QRegularExpression>

#include "fiscal_files/sped/erro_sped.h"

namespace {

// Fixture for both blocks: a test fills the component, calls Gerar() and then compares single
// lines. The component, the folder and the path behind Caminho() come from the base class.
class BlocosEH : public ArquivoSpedTeste {
protected:
  // Writes the file, checks it and hands back its lines. A complaint from the checker is an
  // EXPECT, so the lines still come back and the later comparisons run; comparing with an empty
  // list makes the failure print the messages.
  QStringList Gerar() {
    sped.GerarArquivo();
    EXPECT_EQ(VerificadorEfd::VerificarArquivo(Caminho()), QStringList());
    return LinhasSped(Caminho());
  }
  // The register goes into the pattern unescaped, so a pattern such as "E[0-9]{3}" picks a whole
  // block. The start anchor keeps out the 9900 lines, which carry the same code in their second
  // field.
  static QStringList Do(const QStringList& linhas, const QString& reg) {
    return linhas.filter(QRegularExpression(QStringLiteral("^\\|") + reg + QStringLiteral("\\|")));
  }
  // Fields of a line, its code included.
  static int Campos(const QString& linha) { return int(linha.count(QLatin1Char('|'))) - 1; }
};

// The same records are written for three periods, and only the layout version changes which lines
// come out and how wide they are. A register that the version lacks must be dropped without a
// trace, even though its record is filled.
TEST_F(BlocosEH, ApuracaoPelaVersaoDoLeiaute) {
  struct Caso {
    QDate inicio;
    const char* versao;
    int e113, e116, e240, e250;  // fields of each line (0: no line)
  };
  const Caso casos[] = {
      {QDate(2009, 3, 1), "002", 0, 0, 10, 0},
      {QDate(2010, 3, 1), "003", 10, 9, 10, 9},
      {QDate(2013, 3, 1), "007", 9, 10, 9, 10},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.versao);
    // The one component serves all three passes. The single line expected per register holds only
    // if nothing from the pass before is left in it.
    PreencherEntidade(sped, c.inicio);
    PreencherBloco0(sped);
    sped.SetCurMascara(QStringLiteral("#0.00"));
    TBloco_E& e = sped.Bloco_E();
    e.RegistroE001().IND_MOV = 0;
    TRegistroE100& e100 = e.NovoRegistroE100();
    e100.DT_INI = c.inicio;
    // Last day of the month whatever its length: 1 March plus a month is 1 April, less a day is 31
    // March.
    e100.DT_FIN = c.inicio.addMonths(1).addDays(-1);
    TRegistroE110& e110 = e.NovoRegistroE110();
    e110.VL_TOT_DEBITOS = TMoeda::DeReal(100);
    e110.VL_SLD_APURADO = e110.VL_ICMS_RECOLHER = TMoeda::DeReal(100);
    // This adjustment of 1,00 does not move the E110 totals: the line expected below keeps 0,00
    // there, so the totals are written as given and not summed from the children.
    TRegistroE111& aj = e110.RegistroE111.Novo();
    aj.COD_AJ_APUR = QStringLiteral("SP000207");
    aj.VL_AJ_APUR = TMoeda::DeReal(1);
    TRegistroE112& pr = aj.RegistroE112.Novo();
    pr.NUM_PROC = QStringLiteral("1");
    pr.IND_PROC = TOrigemProcesso::Nenhum;
    TRegistroE113& doc = aj.RegistroE113.Novo();
    doc.COD_PART = QStringLiteral("F1");
    doc.COD_MOD = QStringLiteral("01");
    doc.NUM_DOC = QStringLiteral("12");
    doc.DT_DOC = c.inicio;
    doc.VL_AJ_ITEM = TMoeda::DeReal(1);
    TRegistroE116& o = e.NovoRegistroE116();
    o.COD_OR = QStringLiteral("000");
    o.VL_OR = TMoeda::DeReal(100);
    o.DT_VCTO = e100.DT_FIN;
    o.COD_REC = QStringLiteral("046-2");
    o.IND_PROC = TOrigemProcesso::Nenhum;
    o.MES_REF = e100.DT_FIN.toString(QStringLiteral("MMyyyy"));
    TRegistroE200& e200 = e.NovoRegistroE200();
    e200.UF = QStringLiteral("SP");
    e200.DT_INI = e100.DT_INI;
    e200.DT_FIN = e100.DT_FIN;
    TRegistroE210& e210 = e.NovoRegistroE210();
    TRegistroE220& aj2 = e210.RegistroE220.Novo();
    aj2.COD_AJ_APUR = QStringLiteral("SP100001");
    // The record under E220 has the E113 type but comes out as an E240 line. In 2009 that line
    // exists although E113 itself does not.
    aj2.RegistroE113.Novo() = doc;
    TRegistroE250& o2 = e.NovoRegistroE250();
    o2 = o;
    const QStringList linhas = Gerar();
    // The line opens with a bar, so section 0 is empty, section 1 is the register code and section
    // 2 the version.
    EXPECT_EQ(Do(linhas, "0000").value(0).section('|', 2, 2), QString::fromLatin1(c.versao));
    // Checks that the line and its 9900 count agree: with 0 fields both must be absent, otherwise
    // there is one line of that width and one count of 1.
    const auto confere = [&](const char* reg, int campos) {
      SCOPED_TRACE(reg);
      const QStringList l = Do(linhas, reg);
      EXPECT_EQ(l.size(), campos ? 1 : 0);
      if (campos) { EXPECT_EQ(Campos(l.value(0)), campos); }
      EXPECT_EQ(linhas.contains(QStringLiteral("|9900|%1|1|").arg(QLatin1String(reg))), campos > 0);
    };
    confere("E113", c.e113);
    confere("E116", c.e116);
    confere("E240", c.e240);
    confere("E250", c.e250);
    // E112 writes the sixth origin "9"; E116 leaves it empty.
    EXPECT_EQ(Do(linhas, "E112").value(0).section('|', 4, 4), QStringLiteral("9"));
    // Without E116, as in 2009, value(0) gives an empty string and the comparison would pass
    // without proving anything.
    if (c.e116) { EXPECT_EQ(Do(linhas, "E116").value(0).section('|', 7, 7), QString()); }
    EXPECT_EQ(Do(linhas, "E110").value(0),
              "|E110|100,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|100,00|0,00|100,00|0,00|0,00|");
    EXPECT_TRUE(linhas.contains(QStringLiteral("|9900|E100|1|")));
  }
}

TEST_F(BlocosEH, BlocoESemMovimentoEPaisQueFaltam) {
  PreencherEntidade(sped, QDate(2013, 3, 1));
  PreencherBloco0(sped);
  EXPECT_THROW(sped.Bloco_E().NovoRegistroE116(), ErroSped);
  EXPECT_THROW(sped.Bloco_E().NovoRegistroE210(), ErroSped);
  // An E200 alone is not enough for E250, whose direct parent is E210.
  sped.Bloco_E().NovoRegistroE200();
  try {
    sped.Bloco_E().NovoRegistroE250();
    ADD_FAILURE();
  } catch (const ErroSped& e) {
    EXPECT_EQ(e.Texto(), QStringLiteral("O registro E250 deve ser filho do registro E210, e não existe nenhum E210 pai!"));
  }
  // Drops the E200 added above, so the block comes out as having no movement. E990 counts itself
  // and E001, which makes 2.
  sped.Bloco_E().LimparRegistros();
  const QStringList linhas = Gerar();
  EXPECT_EQ(Do(linhas, "E[0-9]{3}"), (QStringList{"|E001|1|", "|E990|2|"}));
}

TEST_F(BlocosEH, InventarioPelaDataEVersao) {
  struct Caso {
    QDate inicio;
    int camposH005;
    bool h020;
  };
  for (const Caso& c : {Caso{QDate(2012, 1, 1), 3, false}, Caso{QDate(2012, 7, 1), 4, true}}) {
    SCOPED_TRACE(c.inicio.toString().toStdString());
    PreencherEntidade(sped, c.inicio);
    PreencherBloco0(sped);
    sped.SetCurMascara(QStringLiteral("#0.00"));
    TBloco_H& h = sped.Bloco_H();
    EXPECT_THROW(h.NovoRegistroH010(), ErroSped);
    // H001 exists once: asking for it again gives the same object, not a second record.
    EXPECT_EQ(&h.NovoRegistroH001(), &h.NovoRegistroH001());
    h.RegistroH001().IND_MOV = 0;
    TRegistroH005& h005 = h.NovoRegistroH005();
    h005.DT_INV = c.inicio.addDays(-1);
    // 2,5 units at 1,23456 make 3,0864, rounded to 3,09 here and in VL_ITEM.
    h005.VL_INV = TMoeda::DeReal(3.09);
    TRegistroH010& i = h.NovoRegistroH010();
    i.COD_ITEM = sped.Bloco_0().Registro0001().Registro0200.Items(0).COD_ITEM;
    i.UNID = QStringLiteral("UN");
    i.QTD = 2.5;
    i.VL_UNIT = 1.23456;
    i.VL_ITEM = TMoeda::DeReal(3.09);
    i.COD_CTA = QStringLiteral("12345");
    // The H020 is filled in both periods. In January 2012 neither its line nor its 9900 count may
    // appear.
    TRegistroH020& t = i.RegistroH020.Novo();
    t.CST_ICMS = QStringLiteral("000");
    const QStringList linhas = Gerar();
    EXPECT_EQ(Campos(Do(linhas, "H005").value(0)), c.camposH005);
    // The test never sets the fourth field, so "01" is what the component writes by default.
    if (c.camposH005 == 4) { EXPECT_TRUE(Do(linhas, "H005").value(0).endsWith(QStringLiteral("|01|"))); }
    // Quantity and unit price keep 3 and 6 decimals despite the two-decimal mask set above.
    EXPECT_EQ(Do(linhas, "H010").value(0).section('|', 4, 5), QStringLiteral("2,500|1,234560"));
    EXPECT_EQ(Do(linhas, "H020").size(), c.h020 ? 1 : 0);
    EXPECT_EQ(linhas.contains(QStringLiteral("|9900|H020|1|")), c.h020);
  }
}

}  // namespace
