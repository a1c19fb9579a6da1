// The column lists' formats by column, keyword and field format, and the
// formulas of their computed columns.
#include <gtest/gtest.h>

#include <map>

#include "reports/regras/colunas_lista.h"

namespace {

using namespace RegrasColunasLista;

TEST(ColunasLista, CadaColunaSegueSuaCadeiaDeFormatos) {
  const auto R = Modelo::Retrato, P = Modelo::Paisagem;
  const struct {
    Modelo modelo;
    int coluna;
    const char *chave, *origem;
    Regra regra;
    bool centraliza;
  } casos[] = {
      {R, 1, "", "#,##0.00", Regra::Dinheiro, false},
      {R, 1, "dd/mm/yy hh:mm", "", Regra::DataHora, true},
      {R, 1, "", "DD/MM/AA", Regra::Data, true},
      {R, 2, "", "hh:mm", Regra::Hora, true},
      {R, 2, "#,##0.000", "", Regra::Quantidade, false},
      {R, 2, "dd/mm/yy hh:mm", "", Regra::Texto, false},  // date and time: column 01 only
      {R, 3, "DD/MM/AA", "DD/MM/AA", Regra::Texto, false},  // no date in 03
      {R, 4, "", "DD/MM/AA", Regra::Texto, false},          // 04: the keyword only
      {R, 4, "DD/MM/AA", "", Regra::Data, false},
      {R, 8, "#,##0.00", "DD/MM/AA", Regra::Data, true},    // 08 tries the date first
      {R, 12, "DD/MM/AA", "", Regra::DataAno4, false},
      {R, 12, "", "DD/MM/AA", Regra::Texto, false},
      {R, 6, "#,##0.00", "#,##0.00", Regra::Texto, false},  // a column the report prints itself
      {P, 2, "", "#,##0.000", Regra::Texto, false},         // no quantity on the landscape list
      {P, 2, "DD/MM/AA", "", Regra::Data, false},           // dates keep their alignment there
      {P, 12, "DD/MM/AA", "", Regra::DataAno4, false},
      {P, 8, "", "hh:mm", Regra::Hora, true},
  };
  for (const auto& c : casos) {
    const RegraColuna r = RegraDaColuna(c.modelo, c.coluna, QString::fromLatin1(c.chave), QString::fromLatin1(c.origem));
    EXPECT_EQ(r.Qual, c.regra) << c.coluna << " " << c.chave << " " << c.origem;
    EXPECT_EQ(r.Centraliza, c.centraliza) << c.coluna << " " << c.chave << " " << c.origem;
  }
  EXPECT_TRUE(ColunaDeTexto(R, 12));
  EXPECT_FALSE(ColunaDeTexto(R, 6));
  EXPECT_FALSE(ColunaDeTexto(P, 1));
}

TEST(ColunasLista, TextoDeCadaFormato) {
  const QDate d(2024, 3, 5);
  const struct {
    Regra regra;
    const char* texto;
    QDate data;
    int decimais;
    const char* esperado;
  } casos[] = {
      {Regra::Dinheiro, "1234,5", {}, 2, "1.234,50"},
      {Regra::Dinheiro, "12.345.678,906", {}, 2, "12.345.678,91"},
      {Regra::Dinheiro, "abc", {}, 2, "0,00"},  // not a number: zero
      {Regra::Dinheiro, "7", {}, 3, "7,000"},   // the shop's decimals
      {Regra::Quantidade, "2,5", {}, 2, "2,500"},
      {Regra::Hora, "14:07:09", {}, 2, "14:07"},
      {Regra::Data, "05/03/2024", d, 2, "05/03/24"},
      {Regra::DataHora, "05/03/2024 14:07:09", d, 2, "05/03/24 14:07"},
      {Regra::DataAno4, "05/03/2024", d, 2, "05/03/2024"},
      {Regra::Data, "", {}, 2, ""},  // a date left blank stays blank
      {Regra::Texto, "D'Ávila", {}, 2, "D'Ávila"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(AplicarRegra(c.regra, QString::fromUtf8(c.texto), c.data, c.decimais), QString::fromUtf8(c.esperado))
        << c.texto;
}

TEST(ColunasLista, FormulasSobreOsCamposDaLinha) {
  const std::map<QString, double> linha{{"precovenda", 10}, {"saldo", 3}, {"precocusto", 6}};
  const auto campo = [&linha](const QString& n) -> std::optional<double> {
    const auto i = linha.find(n.toLower());
    if (i == linha.end()) return std::nullopt;
    return i->second;
  };
  const std::pair<const char*, double> casos[] = {
      {"PrecoVenda*saldo", 30},
      {"if(precovenda=0,0,(PrecoVenda-precocusto)/precovenda*100)", 40},
      {"if(saldo<>3,1,2)", 2},
      {"(saldo >= 3) + (saldo < 3)", 1},
      {"Estoque.Saldo * -2", -6},
      {"saldo / 0", 0},          // a division by zero reads 0
      {"naoexiste + 1", 1},      // a name that is no field reads 0
      {"saldo +", 0},            // unreadable: 0
      {"", 0},
  };
  for (const auto& [formula, valor] : casos)
    EXPECT_DOUBLE_EQ(AvaliarFormula(QString::fromLatin1(formula), campo), valor) << formula;
}

}  // namespace
