// What a printed chart lists: the year-on-year percentage of the annual
// comparison, and the columns and sums of the kinds whose print differs
// from the form's own.
#include <gtest/gtest.h>

#include "reports/regras/graficos_impressao.h"

using namespace RegrasGraficos;

namespace {

LinhaGrafico anoImpressao(const char* empresa, double liquida) {
  LinhaGrafico l;
  l.Empresa = QString::fromLatin1(empresa);
  l.ReceitaLiquida = liquida;
  return l;
}

std::string ativas(const ImpressaoGrafico& i) {
  QStringList r;
  for (const auto& c : i.Colunas)
    if (c.Ativa && !c.Titulo.isEmpty()) r << c.Titulo + QLatin1Char('=') + c.Campo;
  QStringList s;
  for (const auto& soma : i.Somas)
    if (soma.Ativa) s << soma.Campo;
  return (r.join(QLatin1Char(' ')) + QStringLiteral(" | ") + s.join(QLatin1Char(' '))).toStdString();
}

TEST(ImpressaoGraficos, PercentualAnualPorEmpresa) {
  // One company, 2010 to 2012: 100, 150, 0; a second company starts again;
  // after a base of 0 the share is 0.
  std::vector<LinhaGrafico> anos = {anoImpressao("MATRIZ", 100), anoImpressao("MATRIZ", 150), anoImpressao("MATRIZ", 0),
                                    anoImpressao("MATRIZ", 40), anoImpressao("FILIAL", 80), anoImpressao("FILIAL", 40)};
  PercentualAnual(anos);
  QStringList p;
  for (const auto& l : anos) p << QString::number(l.Percentual1);
  EXPECT_EQ(p.join(QLatin1Char(' ')).toStdString(), "0 50 -100 0 0 -50");
}

TEST(ImpressaoGraficos, ColunasESomasPorTipo) {
  EXPECT_EQ(ativas(ImpressaoFinanceira(TipoFinanceiro::SaldoLiquido, AlvoFinanceiro::TodosCentros, "R$")),
            "Mês / Ano=MesAno Receita Bruta=ReceitaBruta Despesas Diversas=Despesas Comissões Pagas=Comissoes "
            "Saldo Líquido=ReceitaLiquida  = | ReceitaBruta Despesas Comissoes ReceitaLiquida Percentual1");
  EXPECT_EQ(ativas(ImpressaoEstoque(TipoEstoque::Midia, true, true, "R$")), "Mídia=indicacao Total=Entrada %=Percentual | Entrada");
  const ImpressaoGrafico grupos = ImpressaoEstoque(TipoEstoque::Grupo, true, false, "R$");
  EXPECT_EQ(ativas(grupos), "Sub Grupo=CustoPrincipal Vendas/Pedidos/O.S.=Entrada Qtde=Saldo %=Percentual1 | Entrada Saldo");
  EXPECT_FALSE(grupos.Separadores);
  // No column runs into the next.
  for (const ImpressaoGrafico& i : {grupos, ImpressaoPadrao(), ImpressaoEstoque(TipoEstoque::Midia, true, true, "R$")}) {
    int fim = 0;
    for (const auto& c : i.Colunas)
      if (c.Ativa) {
        EXPECT_GE(c.Esquerda, fim) << c.Titulo.toStdString();
        fim = c.Esquerda + c.Largura;
      }
    EXPECT_LE(fim, 716);
  }
  // The month-linear chart: the form's own columns, no series.
  EXPECT_TRUE(ImpressaoEstoque(TipoEstoque::MesLinear, true, true, "R$").Desenho.Series.empty());
}

}  // namespace
