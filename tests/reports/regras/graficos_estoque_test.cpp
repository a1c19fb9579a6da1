// The rules of the management charts: the Estoque filter's condition and
// title, the slice count, the pies' cut into "Aglutinados" and the shares.
#include <gtest/gtest.h>

#include "reports/regras/graficos_estoque.h"

using namespace RegrasGraficos;

namespace {

// Feeds the stock-chart rules with hand-made filters and rows and compares exact texts and sums.
// The filter tests fill an EntradaFiltro, pass it through MontarFiltro and read both the SQL and
// the title from the one FiltroGrafico. The pie tests build rows with linhaRegra, compute shares,
// cut the list and check which slices remain. An unusable slice count becomes 1000, which leaves
// the short lists here uncut. The remaining tests tie kinds to their options and series.
LinhaGrafico linhaRegra(const char* rotulo, double entrada, double saldo) {
  LinhaGrafico l;
  l.CustoPrincipal = QString::fromUtf8(rotulo);
  l.Entrada = entrada;
  l.Saldo = saldo;
  return l;
}

QStringList rotulosRegra(const std::vector<LinhaGrafico>& linhas) {
  QStringList r;
  for (const auto& l : linhas) r << l.CustoPrincipal;
  return r;
}

// No tick adds nothing, one of several gives its name to the title, two of three give Varias and
// all give Todas. The ticked names share one pair of parentheses because "and" binds tighter than
// "or" in SQL; without it, FILIAL rows would escape the kind and date limits.
TEST(FiltroGraficos, EmpresasMarcadasNaCondicaoENoTitulo) {
  const struct {
    std::vector<EmpresaMarcada> empresas;
    const char* condicao;  // the company part
    const char* titulo;
  } casos[] = {
      {{{"MATRIZ", false}, {"FILIAL", false}}, "", "(Venda + Pedido + O.S. + O.P.)"},
      {{{"MATRIZ", true}, {"FILIAL", false}}, " and (Empresa='MATRIZ')", "(Venda + Pedido + O.S. + O.P.)(Emp:MATRIZ)"},
      {{{"MATRIZ", true}, {"FILIAL", true}, {"LOJA 3", false}},
       " and (Empresa='MATRIZ' or Empresa='FILIAL')",
       "(Venda + Pedido + O.S. + O.P.)(Emp:Varias)"},
      {{{"MATRIZ", true}, {"D'ÁVILA", true}}, " and (Empresa='MATRIZ' or Empresa='D\\'ÁVILA')",
       "(Venda + Pedido + O.S. + O.P.)(Emp:Todas)"},
      // A list of one company, ticked: all of them, and the one.
      {{{"MATRIZ", true}}, " and (Empresa='MATRIZ')", "(Venda + Pedido + O.S. + O.P.)(Emp:Todas)(Emp:MATRIZ)"},
  };
  for (const auto& c : casos) {
    EntradaFiltro e;
    e.Tipo = TipoEstoque::Grupo;
    e.Inicio = QDate(2026, 3, 1);
    e.Fim = QDate(2026, 3, 31);
    e.EmpresasVisiveis = true;
    e.Empresas = c.empresas;
    const FiltroGrafico f = MontarFiltro(e);
    EXPECT_EQ(f.FiltroMovimento(),
              QStringLiteral(" where ((tipo='1' or tipo='0' or tipo='6')) and Data>='2026-03-01' and Data<='2026-03-31'") +
                  QString::fromUtf8(c.condicao));
    EXPECT_EQ(f.TituloGrafico, QString::fromUtf8(c.titulo));
  }
}

TEST(FiltroGraficos, TiposVendedorEDadosAProcessar) {
  EntradaFiltro e;
  e.Inicio = QDate(2026, 1, 1);
  e.Fim = QDate(2026, 1, 31);
  // The comparison admits every kind but budgets and supplier orders.
  e.Tipo = TipoEstoque::Comparativo;
  EXPECT_EQ(MontarFiltro(e).Condicao(QStringLiteral("h.")),
            "((h.tipo<>'9' and h.tipo<>'3')) and h.Data>='2026-01-01' and h.Data<='2026-01-31'");
  // A seller, quoted; the companies hidden add nothing.
  e.Tipo = TipoEstoque::Atividade;
  e.Vendedor = QStringLiteral("O'HARA");
  e.Empresas = {{QStringLiteral("MATRIZ"), true}};
  FiltroGrafico f = MontarFiltro(e);
  // The quote is escaped for the SQL text alone; the title keeps O'HARA as typed, so the two need
  // separate strings.
  EXPECT_TRUE(f.Condicao().endsWith(" and Vendedor='O\\'HARA'")) << f.Condicao().toStdString();
  EXPECT_EQ(f.TituloGrafico, "(Venda + Pedido + O.S. + O.P.)(Vendedor=O'HARA)");
  // The month-linear chart: the ticked kinds, "Tratamento" apart.
  e = {};
  e.Tipo = TipoEstoque::MesLinear;
  e.Inicio = e.Fim = QDate(2026, 1, 1);
  e.DadosVisiveis = true;
  e.DadosMarcados = {QStringLiteral("Pedido de Cliente"), QStringLiteral("Venda"), QStringLiteral("Tratamento")};
  f = MontarFiltro(e);
  // Three ticks give two terms, as Tratamento adds none. This group follows the dates, whereas the
  // Grupo filter puts its kinds before them.
  EXPECT_EQ(f.CondicaoGrafico, "(Tipo=1 or Tipo=6)");
  EXPECT_EQ(f.FiltroMovimento(), " where Data>='2026-01-01' and Data<='2026-01-01' and (Tipo=1 or Tipo=6)");
  // A date that is not one reads nothing.
  e.Inicio = QDate();
  // In SQL a comparison with null is never true, so no row matches although the end date is still
  // valid.
  EXPECT_TRUE(MontarFiltro(e).Condicao().startsWith("Data>=null"));
}

TEST(OpcoesGraficos, CadaTipoMostraAsSuasOpcoes) {
  EXPECT_EQ(ItensEstoque().size(), 8);
  EXPECT_EQ(ItensEstoque().first(), "Comparativo entre Entrada e Saída");
  for (const QString& item : ItensEstoque()) EXPECT_EQ(ItemDoTipo(TipoDoItem(item)), item);
  EXPECT_TRUE(OpcoesDoTipo(TipoEstoque::Grupo).Alvo && OpcoesDoTipo(TipoEstoque::Grupo).Foco);
  EXPECT_TRUE(OpcoesDoTipo(TipoEstoque::MelhorVendedor).ClienteDiario);
  EXPECT_TRUE(OpcoesDoTipo(TipoEstoque::Midia).Dados && !OpcoesDoTipo(TipoEstoque::Midia).Filtro);
  const std::pair<const char*, int> pedacos[] = {{"10", 10}, {"3", 3}, {"0", 1000}, {"", 1000}, {"x", 1000}, {"-2", 1000}};
  for (const auto& [texto, n] : pedacos) EXPECT_EQ(QtdePedacos(QString::fromLatin1(texto)), n) << texto;
}

// By falling Entrada, A 700, B 500 and C 300 are kept, while D 100, E 50, F 20 and G 10 merge into
// 180. Descontos neither takes one of the three places nor is merged; its -30 would otherwise
// lower the 180 to 150.
TEST(PizzaGraficos, TresPedacosDeSeteGruposEDescontosAParte) {
  std::vector<LinhaGrafico> l = {linhaRegra("E", 50, 1),    linhaRegra("A", 700, 7), linhaRegra("Descontos", -30, 2),
                                 linhaRegra("C", 300, 3),   linhaRegra("G", 10, 1),  linhaRegra("B", 500, 5),
                                 linhaRegra("D", 100, 1),   linhaRegra("F", 20, 0)};
  // The quantities add up to 1 + 7 + 2 + 3 + 1 + 5 + 1 + 0 = 20, with the 2 of Descontos counted
  // in.
  PercentuaisDeQuantidade(l);
  const auto r = CortarPorEntrada(l, 3);
  EXPECT_EQ(rotulosRegra(r), QStringList({"A", "B", "C", "Descontos", "Aglutinados"}));
  EXPECT_DOUBLE_EQ(r.back().Entrada, 180);
  EXPECT_DOUBLE_EQ(r.back().Saldo, 3);
  // Its share of the quantity before the cut (3 of 20).
  EXPECT_DOUBLE_EQ(r.back().Percentual1, 15);
  EXPECT_DOUBLE_EQ(r.back().Percentual, 85);
  // Nothing to merge: no "Aglutinados".
  EXPECT_EQ(CortarPorEntrada(l, 1000).size(), l.size());
}

// Saldo falls from 12 to 1 while Entrada rises from 10 to 120. The two merged rows have the
// largest Entrada, so this cut doesn't rank by it as CortarPorEntrada does.
TEST(PizzaGraficos, DozeVendedoresComDezPedacos) {
  std::vector<LinhaGrafico> l;
  for (int i = 1; i <= 12; ++i) l.push_back(linhaRegra(QByteArray::number(i).constData(), 10.0 * i, 13 - i));
  const auto r = AglutinarApos(l, 10);
  ASSERT_EQ(r.size(), 11u);
  EXPECT_EQ(r.back().CustoPrincipal, "Aglutinados");
  EXPECT_DOUBLE_EQ(r.back().Entrada, 110 + 120);
  EXPECT_DOUBLE_EQ(r.back().Saldo, 2 + 1);
  EXPECT_EQ(AglutinarApos(l, 1000).size(), 12u);
}

TEST(PizzaGraficos, ParticipacaoSobreSomaZeroEZero) {
  std::vector<LinhaGrafico> l = {linhaRegra("A", 0, 0), linhaRegra("B", 0, 0)};
  PercentuaisDeValor(l);
  PercentuaisDeQuantidade(l);
  for (const auto& x : l) {
    EXPECT_EQ(x.Percentual1, 0);
    EXPECT_EQ(x.Percentual, 100);  // the rank key: 100 − the share
  }
  EXPECT_EQ(Participacao(5, 0), 0);
  EXPECT_DOUBLE_EQ(Participacao(1, 4), 25);
  // Zero values merged make no "Aglutinados".
  EXPECT_EQ(AglutinarApos(l, 1).size(), 1u);
}

// "Maria da Conceição Albuquerque" has exactly 30 characters, so both surnames fall outside the
// key and the amounts meet in one row: 1 + 2 = 3. The trailing space of "Ana " is ignored too,
// giving 4 + 8 = 12. The first spelling, cut to 30, stays as the label.
TEST(PizzaGraficos, RotuloPelosTrintaPrimeirosSemCaixa) {
  std::vector<LinhaGrafico> l;
  // The result refers to a row inside the vector, so it is used at once: a later call may add a
  // row and move the storage.
  LinhaDoRotulo(l, QStringLiteral("Maria da Conceição Albuquerque Silva")).Entrada += 1;
  LinhaDoRotulo(l, QStringLiteral("MARIA DA CONCEIÇÃO ALBUQUERQUE SOUZA")).Entrada += 2;
  LinhaDoRotulo(l, QStringLiteral("Ana ")).Entrada += 4;
  LinhaDoRotulo(l, QStringLiteral("ana")).Entrada += 8;
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0].CustoPrincipal, QStringLiteral("Maria da Conceição Albuquerque"));
  EXPECT_EQ(l[0].Entrada, 3);
  EXPECT_EQ(l[1].Entrada, 12);
}

TEST(ComparativoGraficos, EntradasESaidasPeloTipo) {
  for (const char* t : {"0", "1", "5", "6"}) EXPECT_TRUE(TipoSaida(QString::fromLatin1(t))) << t;
  for (const char* t : {"2", "4", "7"}) EXPECT_TRUE(TipoEntrada(QString::fromLatin1(t))) << t;
  // These kinds count on neither side, so a false from one function doesn't imply a true from the
  // other.
  for (const char* t : {"3", "9", "", "8"})
    EXPECT_FALSE(TipoSaida(QString::fromLatin1(t)) || TipoEntrada(QString::fromLatin1(t))) << t;
}

TEST(DesenhoGraficos, SeriesDeCadaTipo) {
  auto d = DesenhoDoTipo(TipoEstoque::Dia, true);
  ASSERT_EQ(d.Series.size(), 1u);
  EXPECT_EQ(d.Series[0].Valor, "ReceitaBruta");
  // The flag picks the value drawn for Dia: ReceitaBruta when true, Entrada when false.
  EXPECT_EQ(DesenhoDoTipo(TipoEstoque::Dia, false).Series[0].Valor, "Entrada");
  d = DesenhoDoTipo(TipoEstoque::Comparativo, false);
  ASSERT_EQ(d.Series.size(), 2u);
  EXPECT_EQ(d.Series[0].Titulo, "Saída");
  EXPECT_EQ(d.Series[1].Valor, "MediaEntrada");
  EXPECT_TRUE(DesenhoDoTipo(TipoEstoque::Midia, true).Series[0].Pizza);
  EXPECT_EQ(DesenhoDoTipo(TipoEstoque::Midia, true).Series[0].Rotulo, "indicacao");
  EXPECT_EQ(DesenhoDoTipo(TipoEstoque::MesAno, false).Series[0].Valor, "Saldo");
  EXPECT_EQ(SubTitulo(QDate(2026, 3, 1), QDate(2026, 3, 31), true, QStringLiteral("R$"), 1234.5),
            "(De 01/03/2026 até 31/03/2026 Total R$ 1.234,50)");
}

}  // namespace
