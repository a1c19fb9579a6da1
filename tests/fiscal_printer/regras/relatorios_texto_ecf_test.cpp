// The text reports of the fiscal day line by line.
#include <gtest/gtest.h>

#include "fiscal_printer/regras/relatorios_texto_ecf.h"

namespace {

// Builds the report lines from plain structures, without a printer or database, and compares them
// with the expected text. Accents are removed, and long fields are cut to fit 48 columns. Empty
// input is covered too, because the reports differ in what they print then.
TEST(RelatoriosTextoEcf, NotaExpedicaoLinhaALinha) {
  TNotaExpedicao n;
  n.NomeEmpresa = QStringLiteral("AUTO POSTO SÃO JOÃO");
  n.Endereco1 = QStringLiteral("RUA A, 10");
  n.Endereco2 = QString(60, QLatin1Char('X'));
  n.Data = QStringLiteral("15/03/2024");
  n.Hora = QStringLiteral("18:00");
  n.Moeda = QStringLiteral("R$");
  n.Decimais = 2;
  // The outer spaces go before the cut: "JOSE " and 34 letters make 39, which with the 9 of
  // "Vendedor:" fills 48 columns.
  n.Vendedor = QStringLiteral("  JOSÉ ") + QString(50, QLatin1Char('V'));
  n.Numero = QStringLiteral("VN-00000001/24");
  n.Cliente = QStringLiteral(" MARIA  ");
  n.Total = 1234.5;
  // The printed unit price is net of the discount: 1300 - 65,50 = 1.234,50. The quantity is cut to
  // 5 characters and the code to 10.
  n.Itens << TItemNotaExpedicao{QStringLiteral("ÓLEO 1L"), QStringLiteral("123456"), QStringLiteral("ABCDEFGHIJKL"),
                                QStringLiteral("UN"), 1300, 65.5, 1234.5};
  const QString tracos(48, QLatin1Char('-'));
  QStringList esperado;
  for (int i = 0; i < 6; ++i) esperado << QStringLiteral(" ");
  esperado << QString(14, ' ') + "AUTO POSTO SAO JOAO" << QString(19, ' ') + "RUA A, 10" << QString(48, 'X') << " "
           << QString(14, ' ') + "Nota para Expedicao" << " " << tracos << "Data    :15/03/2024  Hora : 18:00"
           << "Vendedor:JOSE " + QString(34, 'V') << "Numero :VN-00000001/24" << "Cliente:MARIA" << tracos
           << "ITEM    CODIGO     P.UNIT     DESCRI.  R$  TOTAL" << tracos << "OLEO 1L"
           << "12345 ABCDEFGHIJ UN  1.234,50   1.234,50" << tracos << "   Total = R$:1.234,50";
  for (int i = 0; i < 9; ++i) esperado << QString();
  EXPECT_EQ(LinhasNotaExpedicao(n), esperado);

  // Payments, each on its own line before the total.
  n.Pagamentos << TPagamentoNotaExpedicao{QStringLiteral("Cartão"), 1000} << TPagamentoNotaExpedicao{"Dinheiro", 234.5};
  const QStringList l = LinhasNotaExpedicao(n);
  ASSERT_EQ(l.size(), esperado.size() + 2);
  // Index 23 held the total before, so the two payments push it to 25.
  EXPECT_EQ(l[23], "  Em Cartao R$:1.000,00");
  EXPECT_EQ(l[24], "  Em Dinheiro R$:234,50");
}

// Only the left side is padded, by half the free width rounded down: 47 characters get none and 2
// characters get 23.
TEST(RelatoriosTextoEcf, CentralizarLinha) {
  const struct {
    QString texto, linha;
  } casos[] = {
      {QString(48, 'A'), QString(48, 'A')},
      {QString(47, 'A'), QString(47, 'A')},
      {QString(50, 'A'), QString(48, 'A')},
      {"AB", QString(23, ' ') + "AB"},
      {"", QString(24, ' ')},
  };
  for (const auto& c : casos) EXPECT_EQ(CentralizarLinhaEcf(c.texto), c.linha) << c.texto.toStdString();
}

// Without rows the meter and table reports still print their frame, 48 and 46 asterisks wide,
// while the DAV list has no lines at all.
TEST(RelatoriosTextoEcf, MolduraSemLinhas) {
  EXPECT_EQ(LinhasEncerrantes({}), (QStringList{" ", QString(48, '*'), " "}));
  EXPECT_EQ(LinhasMesasAbertas({}), (QStringList{" ", QString(46, '*'), " "}));
  EXPECT_TRUE(LinhasDavsEmitidos({}).isEmpty());
}

}  // namespace
