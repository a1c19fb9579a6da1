// The hand-off rules of the movement form, the grid colours and the PIS/COFINS
// calculation rules, as tables of cases.
#include <gtest/gtest.h>

#include "stock/regras/repasses_movimento.h"
#include "stock/regras/tributo_piscofins.h"

namespace {

TEST(RepassesMovimento, TabelaDeSeriesPorTipo) {
  using namespace RegrasRepasses;
  for (const char* l : {"Compra", "Entrada Interna", "Devolução do Cliente", "Transferência Entrada"})
    EXPECT_EQ(TabelaSerieDoTipo(QString::fromUtf8(l)), "seriecp") << l;
  for (const char* l : {"Venda", "Compra Consignada", "Orçamento", "Saída Interna"})
    EXPECT_EQ(TabelaSerieDoTipo(QString::fromUtf8(l)), "serievn") << l;
}

TEST(RepassesMovimento, ProximoSerialESequencia) {
  using namespace RegrasRepasses;
  const struct {
    std::optional<QString> maior;
    int tamanho;
    const char* inicial;
  } casos[] = {{std::nullopt, 6, "000001"}, {QStringLiteral("000123"), 6, "000124"}, {QStringLiteral("ABC"), 3, "001"},
               {QStringLiteral(" 0099 "), 4, "0100"}};
  for (const auto& c : casos) {
    const SugestaoSerial s = ProximoSerial(c.maior);
    EXPECT_EQ(s.Tamanho, c.tamanho) << c.inicial;
    EXPECT_EQ(s.CodigoInicial, c.inicial);
  }
  EXPECT_EQ(SeriaisEmSequencia("000124", 3, 6), QStringList({"000124", "000125", "000126"}));
  EXPECT_EQ(SeriaisEmSequencia("98", 3, 0), QStringList({"98", "99", "100"}));
  EXPECT_TRUE(SeriaisEmSequencia("1", 0, 6).isEmpty());
}

TEST(RepassesMovimento, NumeroDaNfeEEnderecos) {
  using namespace RegrasRepasses;
  EXPECT_EQ(NumeroTextoNfe("123A"), "00000123A");
  EXPECT_EQ(NumeroTextoNfe("000456/1"), "00004561");  // the slash is no series letter
  EXPECT_EQ(NumeroTextoNfe("123A", false), "00000123");
  EXPECT_EQ(NumeroTextoNfe("ABC"), std::nullopt);
  EXPECT_EQ(NumeroTextoNfe("1234567890123456789012"), std::nullopt);
  for (const char* n : {"S/N", "s/n", "12", "SN"}) EXPECT_TRUE(NumeroEnderecoFornecedorAceito(n)) << n;
  for (const char* n : {"0", "", " 000 ", "X"}) EXPECT_FALSE(NumeroEnderecoFornecedorAceito(n)) << n;
  EXPECT_TRUE(NumeroEnderecoClienteAceito("0"));
  EXPECT_FALSE(NumeroEnderecoClienteAceito("  "));
  EXPECT_TRUE(DocumentoDeFornecedor("CP-00000001/26"));
  EXPECT_TRUE(DocumentoDeFornecedor("EI-00000001/26"));
  EXPECT_FALSE(DocumentoDeFornecedor("VN-00000001/26"));
  EXPECT_FALSE(DocumentoDeFornecedor("P,"));
  EXPECT_FALSE(DocumentoDeFornecedor("C"));
}

TEST(RepassesMovimento, CoresDaGradeDeItens) {
  using namespace RegrasRepasses;
  CoresCelula removidaMarcada{Cor::Aqua, Cor::Preto, true, true, true};
  const struct {
    CelulaItem celula;
    CoresCelula cores;
  } casos[] = {
      {{"R", "", "", false, false, false}, {Cor::Branco, Cor::Vermelho, true, true, true}},
      {{"R", "*", "", false, false, false}, removidaMarcada},
      {{"", "M", "", false, false, false}, {Cor::Branco, Cor::Vermelho}},
      {{"", "S", "", false, false, false}, {Cor::Branco, Cor::Azul}},
      {{"X", "", "", false, false, false}, {Cor::Aqua, Cor::Preto}},
      {{"", "", "cabo [Troca]", false, false, false}, {Cor::Aqua, Cor::Preto}},
      {{"", "G", "", false, false, false}, {Cor::Branco, Cor::Verde}},
      {{"", "R", "", false, false, false}, {Cor::Branco, Cor::Vermelho}},
      {{"", "G", "", true, false, false}, {Cor::Prata, Cor::Preto}},
      {{"R", "*", "", false, true, false}, {Cor::Prata, Cor::Preto, true, true, true}},
      {{"", "S", "", false, true, true}, {Cor::Amarelo, Cor::Preto}},
  };
  for (const auto& c : casos) EXPECT_EQ(CorItem(c.celula), c.cores) << c.celula.Tipo.toStdString() << c.celula.Converte.toStdString();
}

TEST(RepassesMovimento, CoresDaGradeDoFinanceiro) {
  using namespace RegrasRepasses;
  const QDate hoje(2026, 5, 10), ontem = hoje.addDays(-1), amanha = hoje.addDays(1);
  const struct {
    CelulaParcela parcela;
    CoresCelula cores;
  } casos[] = {
      {{false, ontem, {}, "2"}, {Cor::Branco, Cor::Vermelho}},
      {{false, ontem, ontem, "4"}, {Cor::Branco, Cor::Azul}},
      {{false, amanha, {}, "2"}, {Cor::Branco, Cor::Verde}},
      {{false, hoje, {}, "2"}, {Cor::Branco, Cor::Preto}},
      {{false, ontem, {}, "8"}, {Cor::Preto, Cor::Branco}},
      {{false, amanha, {}, "0"}, {Cor::Branco, Cor::Magenta}},
      {{false, ontem, {}, "2", true}, {Cor::Amarelo, Cor::Preto}},
      {{false, ontem, {}, "1", true}, {Cor::Branco, Cor::Vermelho}},
      {{true, hoje, {}, "2"}, {Cor::Prata, Cor::Preto}},
      {{false, ontem, {}, "2", false, true}, {Cor::Amarelo, Cor::Preto}},
  };
  for (const auto& c : casos) EXPECT_EQ(CorParcela(c.parcela, hoje), c.cores) << c.parcela.Tipo.toStdString();
}

TEST(PisCofins, TiposDeCalculo) {
  using namespace RegrasPisCofins;
  // Percentual: the line total as base when the base is 0; a base kept.
  Grupo g{QStringLiteral("Percentual"), 0.0, 1.65, 0.5, 3.3};
  Campos c;
  EXPECT_TRUE(AplicarTipo(Tributo::Cofins, g, c, 200));
  EXPECT_EQ(g.Base, 200);
  EXPECT_EQ(g.PorUnidade, std::nullopt);
  EXPECT_EQ(c, (Campos{true, true, false, true, true}));
  g.Base = 150;
  AplicarTipo(Tributo::Cofins, g, c, 200);
  EXPECT_EQ(g.Base, 150);
  // Em Valor and Isento blank what they do not use; for PIS they lock the box.
  g = {QStringLiteral("Em Valor"), 100.0, 1.0, 0.1, 1.0};
  c = {};
  EXPECT_TRUE(AplicarTipo(Tributo::Pis, g, c, 200));
  EXPECT_EQ(g, (Grupo{QStringLiteral("Em Valor"), std::nullopt, std::nullopt, 0.1, 1.0}));
  EXPECT_EQ(c, (Campos{false, false, true, true, false}));
  c = {};
  AplicarTipo(Tributo::Cofins, g, c, 200);
  EXPECT_TRUE(c.Caixa);
  g = {QStringLiteral("Isento"), 100.0, 1.0, 0.1, 1.0};
  c = {};
  EXPECT_TRUE(AplicarTipo(Tributo::Pis, g, c, 200));
  EXPECT_EQ(g, (Grupo{QStringLiteral("Isento"), std::nullopt, std::nullopt, std::nullopt, std::nullopt}));
  EXPECT_EQ(c, (Campos{false, false, false, false, false}));
  // Blank and the ST groups write nothing.
  g = {QString(), 5.0, 1.0, 0.1, 1.0};
  const Grupo antes = g;
  c = {};
  EXPECT_FALSE(AplicarTipo(Tributo::Pis, g, c, 200));
  EXPECT_FALSE(AplicarTipo(Tributo::PisSt, g, c, 200));
  g.Tipo = QStringLiteral("Percentual");
  c = {};
  EXPECT_FALSE(AplicarTipo(Tributo::CofinsSt, g, c, 200));
  EXPECT_EQ(g.Base, antes.Base);
  EXPECT_EQ(c, (Campos{true, true, false, true, true}));
  EXPECT_EQ(TabelaDaLinha("3"), "osdet");
  EXPECT_EQ(TabelaDaLinha("0"), "osdet");
  EXPECT_EQ(TabelaDaLinha("1"), "vendadet");
  EXPECT_EQ(TabelaDaLinha("lumenegrocompra"), "movdet");
}

TEST(PisCofins, CodigosDaTabela) {
  using namespace RegrasPisCofins;
  Grupo g;
  Campos c;
  // A PIS rate of 1.65 on 200.00.
  AplicarCodigo(Tributo::Pis, {"01", "", "", 0, 1.65}, g, c, 2, 200);
  EXPECT_EQ(g, (Grupo{QStringLiteral("Percentual"), 200.0, 1.65, 0.0, 3.3}));
  EXPECT_FALSE(c.Caixa);
  EXPECT_FALSE(c.PorUnidade);
  // COFINS 0.10 a unit on 37 units.
  AplicarCodigo(Tributo::Cofins, {"02", "", "", 0.10, 0}, g, c, 37, 200);
  EXPECT_EQ(g, (Grupo{QStringLiteral("Em Valor"), 0.0, 0.0, 0.10, 3.7}));
  EXPECT_FALSE(c.Base);
  EXPECT_TRUE(c.PorUnidade);
  // Exempt, in any case and by the table's one-letter mark; never for COFINS.
  for (const char* isento : {"isento", "ISENTO", "S"}) {
    g = {QString(), 10.0, 1.0, 1.0, 1.0};
    AplicarCodigo(Tributo::Pis, {"07", "", isento, 0, 1.65}, g, c, 1, 200);
    EXPECT_EQ(g, (Grupo{QStringLiteral("Isento"), std::nullopt, 1.0, std::nullopt, std::nullopt})) << isento;
  }
  AplicarCodigo(Tributo::Cofins, {"07", "", "isento", 0, 0}, g, c, 1, 200);
  EXPECT_EQ(g.Tipo, "");
  // Neither value nor rate: blank type, rate and value 0, box free.
  g = {QStringLiteral("Percentual"), 10.0, 1.0, 1.0, 1.0};
  c.Caixa = false;
  AplicarCodigo(Tributo::Pis, {"99", "", "", 0, 0}, g, c, 1, 200);
  EXPECT_EQ(g, (Grupo{QString(), 10.0, 0.0, 1.0, 0.0}));
  EXPECT_TRUE(c.Caixa);
}

}  // namespace
