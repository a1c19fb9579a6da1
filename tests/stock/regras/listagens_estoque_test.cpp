// The stock listings' rules: the company put into the product statement, the
// catalogue texts, the serial list and the ICMS rate of a product.
#include <gtest/gtest.h>

#include "stock/regras/listagens_estoque.h"

namespace ListagensEstoque {
namespace {

TEST(ListagensEstoque, EmpresaAntesDaOrdemEscapadaEOrdemInteira) {
  const QString longa = QStringLiteral(" order by Descricao,Codigo,Grupo,SubGrupo,Fornecedor limit 0,100");
  const struct {
    const char* sql;
    const char* empresa;
    QString esperado;
  } casos[] = {
      {"select * from estoque where Grupo='A' order by Codigo", "C",
       QStringLiteral("select * from estoque where Grupo='A'  and empresa='C' order by Codigo")},
      {"select * from estoque order by Codigo limit 0,100", "C",
       QStringLiteral("select * from estoque  where empresa='C' order by Codigo limit 0,100")},
      {"select * from estoque order by Codigo", "", QStringLiteral("select * from estoque order by Codigo")},
      {"select * from estoque", "C", QStringLiteral("select * from estoque where empresa='C' ")},
      {"select * from estoque order by x", "D'ÁGUA", QStringLiteral("select * from estoque  where empresa='D\\'ÁGUA' order by x")},
  };
  for (const auto& c : casos)
    EXPECT_EQ(SqlComEmpresa(QString::fromUtf8(c.sql), QString::fromUtf8(c.empresa)), c.esperado) << c.sql;
  // An order clause longer than 50 characters is kept whole.
  EXPECT_TRUE(SqlComEmpresa(QStringLiteral("select * from estoque") + longa, QStringLiteral("C")).endsWith(longa));
}

TEST(ListagensEstoque, CatalogoComRotulosNaOrdem) {
  const Rotulos r = MontarRotulos(QStringLiteral("R$"), QStringLiteral(" &Varejo "), QString(), QString(), QString(),
                                  QStringLiteral("Cor"), QStringLiteral("Marca"), QStringLiteral("Linha"));
  EXPECT_EQ(r.Venda, QStringLiteral("Varejo"));
  EXPECT_EQ(r.Promocao, QStringLiteral("R$ Promoção"));
  const QStringList t = TextosListagens(r);
  ASSERT_EQ(t.size(), 43);
  for (int i = 0; i < 43; ++i) EXPECT_EQ(TipoDoTexto(t[i]), i + 1) << t[i].toStdString();
  EXPECT_EQ(t[24], QStringLiteral("Tipo 25 ( Código + Descrição + Aliquota + % Icms +Varejo )"));
  EXPECT_EQ(t[29], QStringLiteral("Tipo 30 [por Grupo] ( Código + Descrição + Und R$ Custo  Varejo R$ Promoção % Icms + Cod Fiscal )"));
  EXPECT_EQ(t[6], QStringLiteral("Tipo 07 ( Código + Cód Fab + Descrição + Cor + Und + Grupo + Varejo )"));
}

TEST(ListagensEstoque, TitulosSeriaisEAliquota) {
  EXPECT_EQ(TituloOrdenado(QString(), QStringLiteral("Codigo")), QStringLiteral("Todo o Arquivo Ordenado por Codigo"));
  EXPECT_EQ(TituloOrdenado(QStringLiteral(" (Grupo: A)"), QStringLiteral("Codigo")),
            QStringLiteral(" (Grupo: A) Ordenado por Codigo"));
  EXPECT_EQ(ListaSeriais({{"S1", "10/2027"}, {"S2", ""}}), QStringLiteral("(S1 10/2027) (S2) "));
  const struct {
    const char *proprio, *doCodigo, *esperado;
  } casos[] = {{"", "18", "18"}, {"12", "18", "12"}, {"0", "18", "0"}, {" ", "", ""}};
  for (const auto& c : casos)
    EXPECT_EQ(AliquotaProduto(QString::fromLatin1(c.proprio), QString::fromLatin1(c.doCodigo)), QString::fromLatin1(c.esperado));
}

TEST(ListagensEstoque, FormulasNaListaDeColunas) {
  const LayoutColunas l = LayoutDoTipo(3, Rotulos{});
  QStringList formulas;
  for (const Coluna& c : l.Colunas)
    if (!c.Formula.isEmpty()) formulas << c.Formula;
  EXPECT_EQ(formulas, (QStringList{"minimo-saldo", "Peso*Saldo"}));
  EXPECT_EQ(SqlComFormulas(QStringLiteral("select a,b from estoque order by a"), formulas),
            QStringLiteral("select a,b, (minimo-saldo) as Formula1, (Peso*Saldo) as Formula2 from estoque order by a"));
  for (int tipo = 2; tipo <= 43; ++tipo)
    EXPECT_EQ(LayoutDoTipo(tipo, Rotulos{}).Titulo.isEmpty(), !TipoColunas(tipo)) << tipo;
}

TEST(ListagensEstoque, FormulasDasSomasDepoisDasColunas) {
  // Type 06: its column's own expression is summed from that column, the
  // other expression gets a computed column of its own.
  const LayoutColunas l = LayoutDoTipo(6, Rotulos{});
  EXPECT_EQ(FormulasDoLayout(l), (QStringList{"CustoMedio*Saldo", "PrecoCusto*Saldo"}));
  ASSERT_EQ(l.Totais.size(), 3u);
  EXPECT_EQ(l.Totais[1].Campo, QStringLiteral("Formula2"));
  EXPECT_EQ(l.Totais[2].Campo, QStringLiteral("Formula1"));
}

TEST(ListagensEstoque, ConsultaDasFotosComFiltroInteiro) {
  const QString base = QStringLiteral("select recno,empresa,fotoproduto,precovenda,localfotoproduto,codigo,descricao,"
                                      "unidade,codigofornecedor,saldo from estoque ");
  const QString longo = QStringLiteral("where Grupo='A' and Descricao like '%") + QString(160, QLatin1Char('x')) +
                        QStringLiteral("%' order by Codigo");
  EXPECT_EQ(SqlFotos(QStringLiteral("select * from estoque ") + longo, QStringLiteral("Codigo")), base + longo);
  EXPECT_EQ(SqlFotos(QStringLiteral("select * from estoque"), QStringLiteral("Descricao")),
            base + QStringLiteral("order by Descricao"));
}

}  // namespace
}  // namespace ListagensEstoque
