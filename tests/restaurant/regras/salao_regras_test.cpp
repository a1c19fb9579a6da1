// The hall's rules: the table typed, the map's icons, counters and idle
// rule, the settings' limits, the kitchen note, the payment and fast-food
// suggestions, the pizza codes, and the keys of the options and rights the
// hall reads, each one in the catalogue the windows that set it are built on.
#include <gtest/gtest.h>

#include "restaurant/dados/salao_dados.h"
#include "restaurant/regras/salao_regras.h"
#include "shared/catalogos.h"

namespace {

using namespace RegrasSalao;

TEST(RegrasSalao, MesaDigitadaEDefinida) {
  const struct {
    const char* digitado;
    const char* mesa;
  } casos[] = {{"7", "007"}, {" 12 ", "012"}, {"999", "999"}, {"blc", "BLC"}, {"  ", ""}, {"ab", "000"}};
  for (const auto& c : casos) EXPECT_EQ(RegrasSalao::MesaDigitada(c.digitado), QString::fromLatin1(c.mesa)) << c.digitado;
  EXPECT_TRUE(MesaDefinida("007"));
  EXPECT_TRUE(MesaDefinida("BLC"));
  EXPECT_FALSE(MesaDefinida("000"));
  EXPECT_FALSE(MesaDefinida(""));
  EXPECT_EQ(RotuloProdutos("007"), "Mesa 007 &Produtos");
  EXPECT_EQ(RotuloProdutos(""), "&Produtos");
  EXPECT_EQ(MesaDoCampo("012", ""), "012");
  EXPECT_EQ(MesaDoCampo("   ", "005"), "005");
}

TEST(RegrasSalao, IconesContagemEInatividade) {
  TContagemMesas contagem;
  for (const char* s : {"F", "C", "L", "L", "D", "A", ""}) contagem.Contar(IconeMesa(s));
  EXPECT_EQ(IconeMesa("Fechada"), 0);
  EXPECT_EQ(IconeMesa("X"), -1);
  const auto legendas = contagem.Legendas();
  EXPECT_EQ(legendas[0], "Ativo=1");
  EXPECT_EQ(legendas[1], "Conta=1");
  EXPECT_EQ(legendas[2], "Livre=2");
  EXPECT_EQ(legendas[3], "Inativo=1");

  const QDateTime pedido(QDate(2025, 3, 14), QTime(12, 0, 0));
  const struct {
    const char* situacao;
    int segundos;
    qint64 limite;
    bool ociosa;
  } casos[] = {{"F", 60, 60, false},  {"F", 61, 60, true},   {"F", 86400, 0, false}, {"C", 999, 60, false},
               {"D", 999, 60, false}, {"L", 999, 60, false}, {"A", 999, 60, false}};
  for (const auto& c : casos)
    EXPECT_EQ(MesaFicaOciosa(c.situacao, pedido, pedido.addSecs(c.segundos), c.limite), c.ociosa)
        << c.situacao << " " << c.segundos;
  // An open table with neither an order nor an opening time never turns idle.
  EXPECT_FALSE(MesaFicaOciosa("F", QDateTime(), pedido, 60));
  EXPECT_EQ(LimiteOcioso(1), 60);
  EXPECT_EQ(LimiteOcioso(0), 0);
  for (const auto& [configuradas, linhas] : {std::pair{0, 1}, {-2, 1}, {3, 3}})
    EXPECT_EQ(RegrasSalao::LinhasEmBranco(configuradas), linhas);
  EXPECT_EQ(DeslocamentoFumante(640), 3);
  EXPECT_EQ(DeslocamentoFumante(1024), 10);
  EXPECT_EQ(DeslocamentoFumante(700), std::nullopt);
}

// The map's order as the server gives it (state, last order with none
// first, table; texts without case or trailing spaces), and an item's
// table moved in the rows held to where a fresh read would put it.
TEST(RegrasSalao, LugarNoMapaEPedidoNoLugar) {
  const QDateTime t0(QDate(2025, 3, 14), QTime(12, 0));
  const auto t = [&](int minutos) { return t0.addSecs(60 * minutos); };
  const struct {
    TLugarNoMapa a, b;
    bool antes;
  } ordem[] = {{{"C", t(9), "009"}, {"F", t(0), "001"}, true},
               {{"F", t(1), "005"}, {"F", t(2), "003"}, true},
               {{"F", {}, "009"}, {"F", t(0), "001"}, true},
               {{"F", t(0), "001"}, {"F", {}, "009"}, false},
               {{"F", t(0), "004"}, {"f", t(0), "005"}, true},
               {{"f", t(0), "005"}, {"F ", t(0), "004"}, false},
               {{"F", t(0), "abc"}, {"F", t(0), "ABD"}, true},
               {{"F", t(0), "005"}, {"F", t(0), "005 "}, false},
               {{"L", {}, "001"}, {"F", t(5), "099"}, false}};
  for (const auto& c : ordem)
    EXPECT_EQ(AntesNoMapa(c.a, c.b), c.antes) << qPrintable(c.a.Situacao + c.a.Mesa + " " + c.b.Situacao + c.b.Mesa);

  // Rows in the server's order: two pre-bills, three open, two free.
  const std::vector<TMesaMapa> lidas = {{1, "C", "002", t(1), t(1)}, {2, "C", "007", t(3), t(3)},
                                        {3, "F", "004", t(0), {}},   {4, "F", "001", t(2), t(2)},
                                        {5, "F", "003", t(2), t(2)}, {6, "L", "005", {}, {}},
                                        {7, "L", "006", {}, {}}};
  const struct {
    qint64 recno;
    QDateTime pedido;
    std::vector<qint64> ordem;
  } pedidos[] = {
      // A free table taken goes to the open ones' end, an open one too.
      {6, t(4), {1, 2, 3, 4, 5, 6, 7}},
      {3, t(4), {1, 2, 4, 5, 3, 6, 7}},
      // At the same minute as two others: among them by table number.
      {3, t(2), {1, 2, 4, 5, 3, 6, 7}},
      {4, t(2), {1, 2, 3, 4, 5, 6, 7}},
      {7, t(2).addMSecs(700), {1, 2, 3, 4, 5, 7, 6}},
      // A pre-bill table ordered on again: open, before those ordered later.
      {2, t(1), {1, 3, 2, 4, 5, 6, 7}},
  };
  for (const auto& c : pedidos) {
    SCOPED_TRACE(c.recno);
    std::vector<TMesaMapa> mesas = lidas;
    ASSERT_TRUE(DadosSalao::PedidoNoMapa(mesas, c.recno, c.pedido));
    std::vector<qint64> ordemFinal;
    for (const TMesaMapa& m : mesas) ordemFinal.push_back(m.Recno);
    EXPECT_EQ(ordemFinal, c.ordem);
    const auto m = std::find_if(mesas.begin(), mesas.end(), [&](const TMesaMapa& x) { return x.Recno == c.recno; });
    EXPECT_EQ(m->Situacao, "F");
    // Whole seconds, as the column keeps them; the idle rule's time too.
    EXPECT_EQ(m->Pedido, c.pedido.addMSecs(-c.pedido.time().msec()));
    EXPECT_EQ(m->UltimoPedido, m->Pedido);
  }
  std::vector<TMesaMapa> mesas = lidas;
  EXPECT_FALSE(DadosSalao::PedidoNoMapa(mesas, 99, t(4)));
  EXPECT_EQ(mesas.size(), lidas.size());
}

TEST(RegrasSalao, NotaDaCozinha) {
  EXPECT_EQ(NotaCozinha("HAMBURGUER { SEM CEBOLA }"), "SEM CEBOLA");
  EXPECT_EQ(NotaCozinha("SUCO { GELO } { SEM ACUCAR }"), "GELO  { SEM ACUCAR");
  EXPECT_EQ(NotaCozinha("AGUA"), "");
  EXPECT_EQ(NotaCozinha("X {" + QString(600, 'a') + "}").size(), 500);
}

TEST(RegrasSalao, CascataDoPagamentoDaMesa) {
  const auto v = [](std::initializer_list<double> l) {
    std::array<double, 12> a{};
    std::copy(l.begin(), l.end(), a.begin());
    return a;
  };
  // Leaving Forma1: 100 less 60 suggests 40; leaving value 2 (40) leaves 0.
  EXPECT_EQ(CascataPagamento(100, v({60}), 0, 1)[1], 40);
  EXPECT_EQ(CascataPagamento(100, v({60, 40}), 0, 2)[2], 0);
  // 30 and 30 with a tip of 10: 30 more.
  EXPECT_EQ(CascataPagamento(100, v({30, 30}), 10, 2)[2], 30);
  // More than the total: never below 0.
  EXPECT_EQ(CascataPagamento(100, v({80, 50}), 0, 2)[2], 0);
  // Value 2 empty: value 3 is left alone (an old centavo fraction zeroed).
  EXPECT_EQ(CascataPagamento(100, v({60, 0, 0.0004}), 0, 2)[2], 0);
  // Up to value 4 at 2 decimals, later ones as they come.
  EXPECT_DOUBLE_EQ(CascataPagamento(100, v({33.333, 33.333}), 0, 2)[2], 33.33);
  const auto quinto = CascataPagamento(10, v({1, 1, 1, 1.001}), 0, 4)[4];
  EXPECT_NEAR(quinto, 5.999, 1e-9);
  // Other fields change nothing.
  EXPECT_EQ(CascataPagamento(100, v({60}), 0, 12), v({60}));
}

TEST(RegrasSalao, DescontoECascataDoFastFood) {
  const TDescontoFast d = PercentualFast(55, 10);
  EXPECT_FALSE(d.Recusado);
  EXPECT_DOUBLE_EQ(d.Desconto, 5.5);
  EXPECT_DOUBLE_EQ(d.Pagamento1, 49.5);
  EXPECT_TRUE(PercentualFast(55, 100).Recusado);
  EXPECT_TRUE(DescontoFast(55, 55).Recusado);
  EXPECT_DOUBLE_EQ(DescontoFast(55, 5).Pagamento1, 50);

  const std::array<double, 4> p{20, 0, 0, 0};
  EXPECT_EQ(CascataFast(50, 5, p, 1)[1], 25);
  EXPECT_EQ(CascataFast(50, 5, {20, 10, 0, 0}, 2)[2], 15);
  EXPECT_EQ(CascataFast(50, 5, {20, 0, 9, 0.0001}, 2), (std::array<double, 4>{20, 0, 9, 0}));
  EXPECT_EQ(CascataFast(50, 5, {20, 10, 10, 0}, 3)[3], 5);
  EXPECT_EQ(CascataFast(50, 5, {40, 10, 0, 0}, 2)[2], 0);
}

TEST(RegrasSalao, CamposSimples) {
  EXPECT_FALSE(QuantidadeAceita(0));
  EXPECT_TRUE(QuantidadeAceita(0.5));
  EXPECT_TRUE(ContraValeAceito(10, 10.001));
  EXPECT_FALSE(ContraValeAceito(10.01, 10));
  EXPECT_EQ(PessoasDigitadas("3,5"), 3);
  EXPECT_EQ(PessoasDigitadas(""), 0);
  EXPECT_EQ(CodigosPizza("12"), (QStringList{"12", "012", "0012", "00012", "000012", "0000012"}));
}

// The configuration window's option trees and the employee register's
// rights tree are built from the catalogues: every key the hall reads is
// set there.
TEST(RegrasSalao, ChavesDoSalaoEstaoNosCatalogos) {
  const auto conferir = [](const std::vector<TChaveAjuste>& chaves, const QStringList& catalogo, const char* nome) {
    const QString texto = catalogo.join(QLatin1Char('\n')).toLower();
    for (const TChaveAjuste& c : chaves)
      EXPECT_TRUE(texto.contains(QLatin1Char('{') + QLatin1String(c.Chave) + QLatin1Char('}')))
          << nome << " " << c.Chave;
  };
  conferir(OpcoesLocaisSalao(), CatalogoConfigLocal(), "local");
  conferir(OpcoesRedeSalao(), CatalogoConfigRede(), "rede");
  conferir(DireitosSalao(), CatalogoDireitos(), "direitos");
}

}  // namespace
