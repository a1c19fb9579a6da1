// The filling rules of the SPED file: item and group taxes, the operation
// value of the analytic groups, and the codes taken from stored texts.
#include <gtest/gtest.h>

#include "fiscal_files/regras/preenchimento_sped.h"
#include "fiscal_files/sped/bloco_0.h"
#include "fiscal_files/sped/bloco_e.h"

namespace {

QString ReaisPreenchimento(const TMoeda& m) { return m.Texto(2); }

// Each row gives one line of a document and the six amounts expected for it. Rates and base
// reduction are percentages, while the ST margin is a fraction, 0.40 for 40 %.
TEST(PreenchimentoSped, ImpostosDoItem) {
  struct Caso {
    const char* nome;
    LinhaImpostoSped linha;
    double importacao, totalDocumento;
    bool retido;
    const char* bc;
    const char* aliq;
    const char* icms;
    const char* bcSt;
    const char* aliqSt;
    const char* st;
  };
  // ST works on the base with its margin: 100 x 1.40 = 140, and 18 % of it is 25.20; when it was
  // retained, the line's own 18.00 comes off and leaves 7.20. A reduction of 20 % takes 200 to
  // 160. For the import, the goods are 250 - 50 = 200, so the line takes 25 of the 50, and 125 /
  // 0.82 = 152.44. A reduction without a rate gives no base at all.
  const Caso casos[] = {
      {"ICMS 18", {100, 0, 18, 0, 0, 0, 0}, 0, 100, false, "100.00", "18.00", "18.00", "0.00", "0.00", "0.00"},
      {"ST 18 com margem 0,40", {100, 0, 0, 0, 18, 0.40, 0}, 0, 100, false, "0.00", "0.00", "0.00", "140.00", "18.00",
       "25.20"},
      {"sem ICMS", {100, 0, 0, 10, 0, 0, 0}, 0, 100, false, "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"},
      {"base reduzida 20 %", {200, 0, 12, 20, 0, 0, 0}, 0, 200, false, "160.00", "12.00", "19.20", "0.00", "0.00",
       "0.00"},
      // The line is half of the goods: half of the import value, grossed up.
      {"importação", {100, 0, 18, 0, 0, 0, 0}, 50, 250, false, "152.44", "18.00", "27.44", "0.00", "0.00", "0.00"},
      {"ST retido menos o ICMS próprio", {100, 0, 18, 0, 18, 0.40, 0}, 0, 100, true, "100.00", "18.00", "18.00",
       "140.00", "18.00", "7.20"},
  };
  for (const Caso& c : casos) {
    const ImpostosSped r = ImpostosItemSped(c.linha, c.importacao, c.totalDocumento, c.retido);
    // The six amounts are compared as one list, so a failure shows them side by side and a wrong
    // base can be told from a wrong rate.
    EXPECT_EQ(QStringList({ReaisPreenchimento(r.VL_BC_ICMS), ReaisPreenchimento(r.ALIQ_ICMS),
                           ReaisPreenchimento(r.VL_ICMS), ReaisPreenchimento(r.VL_BC_ICMS_ST),
                           ReaisPreenchimento(r.ALIQ_ST), ReaisPreenchimento(r.VL_ICMS_ST)}),
              QStringList({c.bc, c.aliq, c.icms, c.bcSt, c.aliqSt, c.st}))
        << c.nome;
  }
  // Registers hold four decimals.
  EXPECT_EQ(ValorSped(1.23456).DezMilesimos, 12346);
  // DezMilesimos is the amount times 10,000, so 25.2 is stored as 252000. Rounding to that whole
  // number removes the error a double carries.
  EXPECT_EQ(ValorSped(18.0 * 140 / 100).DezMilesimos, 252000);
}

TEST(PreenchimentoSped, GruposSomamOValorDoDocumento) {
  // Two situations: 100 taxed, 60 under ST with 10,80 of ST and 3 of IPI;
  // a surcharge of 10 shared by the lines' totals.
  const std::vector<TMoeda> r = ValoresOperacaoSped(TMoeda::DeReal(183.8), 10, {{100, 0, 0, 0}, {60, 3, 0, 10.8}});
  // The surcharge is shared by the first figure of each group, 100 and 60: 10 x 100 / 160 = 6.25
  // for the first and 3.75 for the second. The second group is then 60 + 3 + 10.80 + 3.75 = 77.55,
  // and both add up to the 183.80 of the document.
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].Texto(2), QStringLiteral("106.25"));
  EXPECT_EQ(r[1].Texto(2), QStringLiteral("77.55"));
  // A surcharge that does not split evenly: the centavo left goes to the last group.
  const std::vector<TMoeda> terco = ValoresOperacaoSped(TMoeda::DeReal(31), 1, {{10, 0, 0, 0}, {10, 0, 0, 0}, {10, 0, 0, 0}});
  // Each share of 1 / 3 is cut to 0.33. The last group takes what remains of the document, 31 -
  // 20.66 = 10.34, so the sum stays exact.
  EXPECT_EQ(QStringList({terco[0].Texto(2), terco[1].Texto(2), terco[2].Texto(2)}),
            QStringList({"10.33", "10.33", "10.34"}));
  // Without groups there is nobody to receive the remainder, so the result is empty even though
  // the document has a value.
  EXPECT_TRUE(ValoresOperacaoSped(TMoeda::DeReal(5), 0, {}).empty());
}

TEST(PreenchimentoSped, CodigosDosTextos) {
  // Only the digits of the first text are kept, and they are not cut to four. The second text
  // counts only when the first is blank.
  EXPECT_EQ(CfopSped(QStringLiteral("5.102-0"), QStringLiteral("6102")), QStringLiteral("51020"));
  EXPECT_EQ(CfopSped(QString(), QStringLiteral("5102")), QStringLiteral("5102"));
  EXPECT_EQ(CfopSped(QStringLiteral("  "), QString()), QString());
  EXPECT_EQ(DescricaoItemSped(QStringLiteral("123"), QString(), QStringLiteral("7")), QStringLiteral("NF000000123 -> ITEM 7"));
  // A number "0" is treated as absent, and the second number takes its place.
  EXPECT_EQ(DescricaoItemSped(QStringLiteral("0"), QStringLiteral("45"), QStringLiteral("A1")),
            QStringLiteral("NF000000045 -> ITEM A1"));
  const std::pair<const char*, int> tipos[] = {{"Matéria Prima", tiMateriaPrima},  {"Produto", tiProdutoAcabado},
                                               {"Consumo", tiMaterialConsumo}, {"Serviço", tiServicos},
                                               {"Locação", tiOutras},          {"Outro", tiMercadoriaRevenda}};
  // A text that matches none of the known types falls back to tiMercadoriaRevenda, as "Outro"
  // shows.
  for (const auto& [tipo, ordinal] : tipos) EXPECT_EQ(TipoItemSped(QString::fromUtf8(tipo)), ordinal) << tipo;
  for (const char* t : {"1", "5", "6", "A", "U", "P", "L", "H", "0", "7"}) EXPECT_TRUE(TipoComClienteSped(t)) << t;
  for (const char* t : {"2", "8", "4", "F", "S"}) EXPECT_FALSE(TipoComClienteSped(t)) << t;
  EXPECT_EQ(IndPgtoDosTitulosSped(0, QString()), 0);
  EXPECT_EQ(IndPgtoDosTitulosSped(1, QStringLiteral("1")), 0);
  EXPECT_EQ(IndPgtoDosTitulosSped(1, QStringLiteral("2")), 1);
  // With two titles the answer is 1 even for the text "1", which gives 0 for a single title.
  EXPECT_EQ(IndPgtoDosTitulosSped(2, QStringLiteral("1")), 1);
  // Cancelled invoices go with the sales and service orders they numbered.
  const std::pair<const char*, const char*> filtros[] = {{"12", "12C"}, {"0", "0C"},   {"2", "2"},
                                                         {"F1C", "F1C"}, {"C", "C"}, {"", ""}};
  // A filter that already ends in "C" does not get a second one, and the empty filter stays empty.
  for (const auto& [filtro, lidos] : filtros) EXPECT_EQ(TiposDocumentosSped(filtro), lidos) << filtro;
}

TEST(PreenchimentoSped, AcumuladoresDoBlocoE) {
  struct Caso {
    const char* cfop;
    const char* natureza;
    double icms, st;
  };
  const Caso casos[] = {
      {"1102", "1102", 18, 0},     {"2102", "2.102", 1.005, 0}, {"5102", "5102", 36, 4},
      {"6102", "6102", 0.1, 0},    {"1410", "1410", 2, 7.5},    {"2603", "2603", 0, 3},
      {"", "", 99, 99},  // neither an entry nor an exit: nothing
  };
  // One accumulator takes all the rows, so the totals below also prove that entries and exits do
  // not mix.
  AcumuladoresSped a;
  for (const Caso& c : casos)
    a.SomarAnalitico(QString::fromLatin1(c.cfop), QString::fromLatin1(c.natureza), TMoeda::DeReal(c.icms),
                     TMoeda::DeReal(c.st));
  // The totals are whole centavos: 18.00 gives 1800, 1.005 rounds up to 101 and 2.00 gives 200.
  // The ICMS of 1410 counts here as well as its ST below.
  EXPECT_EQ(a.IcmsEntradas, 1800 + 101 + 200);
  EXPECT_EQ(a.IcmsSaidas, 3600 + 10);
  // Only the ST of 1410 lands here, 7.50, and that of 2603 in the next total, 3.00. The 4.00 of ST
  // on the 5102 sale is in neither.
  EXPECT_EQ(a.StDevolvido, 750);
  EXPECT_EQ(a.StRessarcido, 300);
}

TEST(PreenchimentoSped, CadastrosEntramUmaVez) {
  TBloco_0 bloco0;
  TCadastrosSped c(bloco0);
  QStringList criticas;
  ParticipanteSped joao;
  joao.Nome = QStringLiteral(" JOAO ");
  joao.Cpf = QStringLiteral("111.444.777-35");
  ParticipanteSped dist;
  dist.Nome = QStringLiteral("DISTRIBUIDORA");
  dist.CodigoPais = QStringLiteral("01058");
  dist.Cnpj = QStringLiteral("11.222.333/0001-81");
  dist.Cpf = QStringLiteral("11144477735");
  // An unknown name gives "-1". Once added, " JOAO " and its blanks do not keep the participant
  // from being found again.
  EXPECT_EQ(c.CodPart(QStringLiteral("JOAO")), QStringLiteral("-1"));
  EXPECT_EQ(c.AdicionarParticipante(joao, criticas), QStringLiteral("1"));
  EXPECT_EQ(c.AdicionarParticipante(dist, criticas), QStringLiteral("2"));
  // The same customer again (a service order after a sale): the same code, no new 0150.
  EXPECT_EQ(c.AdicionarParticipante(joao, criticas), QStringLiteral("1"));
  const auto& partes = bloco0.Registro0001().Registro0150;
  ASSERT_EQ(partes.Count(), 2);
  EXPECT_EQ(partes.Items(0).COD_PAIS, QStringLiteral("1058"));
  EXPECT_EQ(partes.Items(0).CPF, QStringLiteral("11144477735"));
  // Having both numbers is reported but does not stop the registration: the distributor already
  // has code 2. The text is compared whole, including its final blank.
  EXPECT_EQ(criticas, QStringList({"DISTRIBUIDORA - Registro com CPF(11144477735) e CNPJ(11222333000181) preeenchido "}));

  ItemSped un{QStringLiteral("1"), QStringLiteral("ARROZ"), {}, QStringLiteral("UNID"), QStringLiteral("3")};
  ItemSped un2{QStringLiteral("2"), QStringLiteral("FEIJAO"), {}, QStringLiteral("UN"), QStringLiteral("4")};
  ItemSped gasolina{QStringLiteral("3"), QStringLiteral("GASOLINA"), {}, QStringLiteral("UN"), QStringLiteral("4")};
  gasolina.CodigoAnp = QStringLiteral("320102001");
  // Four calls bring three different items, since "1" comes twice, and two units, since FEIJAO and
  // GASOLINA share unit "4".
  for (const ItemSped& i : {un, un2, un, gasolina}) c.AdicionarItem(i);
  c.AdicionarNatureza(QStringLiteral("5102"), QStringLiteral("VENDA"));
  c.AdicionarNatureza(QStringLiteral("5102"), QStringLiteral("VENDA"));
  const auto& b = bloco0.Registro0001();
  EXPECT_EQ(b.Registro0200.Count(), 3);
  ASSERT_EQ(b.Registro0190.Count(), 2);
  EXPECT_EQ(b.Registro0190.Items(1).UNID, QStringLiteral("4"));
  EXPECT_EQ(b.Registro0190.Items(1).DESCR, QStringLiteral("UN"));
  // The third item is the fuel, and its ANP code is what creates the 0206 below it.
  EXPECT_EQ(b.Registro0200.Items(2).Registro0206.Count(), 1);
  EXPECT_EQ(b.Registro0400.Count(), 1);
}

}  // namespace

namespace {

TEST(PreenchimentoSped, ApuracaoDoIcms) {
  struct Caso {
    double debitos, creditos;
    const char* apurado;
    const char* transportar;
    const char* obrigacao;
  };
  // The balance is debits less credits. When it is negative, as in 100 - 150, nothing is due and
  // the 50.00 is carried forward as a positive credit.
  const Caso casos[] = {
      {100, 150, "0.00", "50.00", "0.00"},
      {100.009, 0, "100.00", "0.00", "100.00"},  // cut, not rounded
      {250.5, 100.25, "150.25", "0.00", "150.25"},
      {0, 0, "0.00", "0.00", "0.00"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.debitos);
    TRegistroE110 e;
    // The call does two things: it fills the register and returns the amount of the obligation to
    // pay, which must agree with the register.
    const TMoeda obrigacao = ApurarIcmsSped(e, TMoeda::DeReal(c.debitos), TMoeda::DeReal(c.creditos));
    EXPECT_EQ(e.VL_SLD_APURADO.Texto(2), c.apurado);
    EXPECT_EQ(e.VL_ICMS_RECOLHER.Texto(2), c.apurado);
    EXPECT_EQ(e.VL_SLD_CREDOR_TRANSPORTAR.Texto(2), c.transportar);
    EXPECT_EQ(obrigacao.Texto(2), c.obrigacao);
  }
}

TEST(PreenchimentoSped, ApuracaoDoIcmsStDeUmEstado) {
  TRegistroE210 devedor;
  // The first three amounts are taken from the fourth: 40 - (5 + 2 + 10) = 23.
  ApurarIcmsStSped(devedor, TMoeda::DeReal(5), TMoeda::DeReal(2), TMoeda::DeReal(10), TMoeda::DeReal(40));
  EXPECT_EQ(devedor.IND_MOV_ST, 1);
  EXPECT_EQ(devedor.VL_SLD_DEV_ANT_ST.Texto(2), "23.00");
  EXPECT_EQ(devedor.VL_ICMS_RECOL_ST.Texto(2), "23.00");
  EXPECT_EQ(devedor.VL_SLD_CRED_ST_TRANSPORTAR.Texto(2), "0.00");
  TRegistroE210 credor;
  ApurarIcmsStSped(credor, TMoeda(), TMoeda(), TMoeda::DeReal(30.005), TMoeda::DeReal(10));
  EXPECT_EQ(credor.VL_SLD_DEV_ANT_ST.Texto(2), "0.00");
  // Four decimals are shown on purpose: 30.005 - 10 = 20.005 must already be cut to 20.0000 in the
  // register, not merely printed with two places.
  EXPECT_EQ(credor.VL_SLD_CRED_ST_TRANSPORTAR.Texto(4), "20.0000");
}

TEST(PreenchimentoSped, OrigemDoProcesso) {
  // The leading digit decides and the words after it are ignored, so a bare "2" is enough. An
  // empty text or one without a digit gives Sefaz.
  const std::pair<const char*, TOrigemProcesso> casos[] = {
      {"1- Justiça Federal ", TOrigemProcesso::JusticaFederal}, {"9- Outros", TOrigemProcesso::Outros},
      {"2", TOrigemProcesso::JusticaEstadual}, {"3 - Secex", TOrigemProcesso::Secex},
      {"", TOrigemProcesso::Sefaz}, {"x", TOrigemProcesso::Sefaz}};
  for (const auto& [texto, origem] : casos) EXPECT_EQ(OrigemProcessoSped(QString::fromUtf8(texto)), origem) << texto;
}

}  // namespace
