// The dispatch station's rules: the item check with the multiplier, the
// number typed at the capture, and the 62-column raw notes.
#include "pos/regras/expedicao_regras.h"

#include <gtest/gtest.h>

namespace {

using S = SituacaoConferencia;

// The check starts from the product of the current row and may settle on another row of the same
// product. A row is accepted when what it has delivered plus the quantity does not pass what is
// due: 2 of 3 plus 1 fits, 2 of 3 plus 2 does not. With no row large enough the answer stays on
// the current row, so the caller still has a row to report.
TEST(ExpedicaoRegras, ConferenciaComMultiplicador) {
  const struct {
    const char* caso;
    std::vector<TLinhaConferencia> linhas;
    int atual;
    double qtde;
    S situacao;
    // Zero-based index into linhas. With A at 1 of 1, then B, then A at 0 of 2, a check started on
    // row 0 ends on row 2, passing over the other product.
    int linha;
    // The row's running total after the check, not the amount just added: 2 already out plus 1
    // gives 3. A refused check returns the total it found, so 2 of 3 with 2 more stays 2.
    double entregue;
    // True only when this very check fills the row. A row already at 3 of 3 answers JaExpedido
    // with false, so completion is not announced twice.
    bool completo;
  } casos[] = {
      {"2 de 3", {{"A", 3, 0}}, 0, 2, S::Entregue, 0, 2, false},
      {"o terceiro completa", {{"A", 3, 2}}, 0, 1, S::Entregue, 0, 3, true},
      {"já expedido", {{"A", 3, 3}}, 0, 1, S::JaExpedido, 0, 3, false},
      {"maior que o devido", {{"A", 3, 2}}, 0, 2, S::MaiorQueDevido, 0, 2, false},
      {"segunda linha do produto", {{"A", 1, 1}, {"B", 1, 0}, {"A", 2, 0}}, 0, 1, S::Entregue, 2, 1, false},
      {"nenhuma linha com o bastante: a atual", {{"A", 2, 1}, {"A", 1, 0}}, 0, 2, S::MaiorQueDevido, 0, 1, false},
      {"fração lida inteira na escolha", {{"A", 1, 0}}, 0, 1.5, S::MaiorQueDevido, 0, 0, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const TResultadoConferencia r = ConferirItemExpedicao(c.linhas, c.atual, c.qtde);
    EXPECT_EQ(r.Situacao, c.situacao);
    EXPECT_EQ(r.Linha, c.linha);
    EXPECT_DOUBLE_EQ(r.Entregue, c.entregue);
    EXPECT_EQ(r.Completo, c.completo);
  }
}

// A bare number is padded to eight digits and given a prefix and a suffix: 123 becomes
// VN-00000123/05, or EX-00000123/05 when romaneio is set. A suffix typed with the number wins over
// the register's, and a complete reference passes unchanged even with romaneio set.
TEST(ExpedicaoRegras, NumeroDigitadoNaCaptura) {
  const struct {
    const char *digitado, *caixa;
    bool romaneio;
    // pendente has no suffix, and is filled only when the user typed none. With 123/24 or a full
    // reference it is empty, since the suffix is then already decided.
    const char *texto, *pendente;
    bool placaNumero;
  } casos[] = {
      {"123", "05", false, "VN-00000123/05", "EX-00000123", true},
      {"123", "", false, "VN-00000123/26", "EX-00000123", true},
      {"123/24", "05", false, "VN-00000123/24", "", true},
      {"VN-00000007/26", "05", false, "VN-00000007/26", "", true},
      {"123", "05", true, "EX-00000123/05", "EX-00000123", false},
      {"VN-00000007/26", "05", true, "VN-00000007/26", "", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.digitado);
    // The last argument, 26, is the suffix used when the register's is empty, as in the second
    // case; otherwise 05 is taken.
    const TBuscaCapturaExpedicao b = PlanoBuscaCaptura(c.digitado, c.romaneio, c.caixa, QStringLiteral("26"));
    EXPECT_EQ(b.Texto, c.texto);
    EXPECT_EQ(b.PendenteInicio, c.pendente);
    EXPECT_EQ(b.PorPlacaENumero, c.placaNumero);
  }
  // A DV- reference gives way to the second argument. In the next call both arguments are equal,
  // so the result must come back unchanged.
  EXPECT_EQ(ReferenciaCapturaExpedicao("DV-00000001/26", "VN-00000002/26"), "VN-00000002/26");
  EXPECT_EQ(ReferenciaCapturaExpedicao("VN-00000002/26", "VN-00000002/26"), "VN-00000002/26");
  // Of the three prefixes tried, EX- alone counts as custody; the number and the suffix are the
  // same in all of them.
  EXPECT_TRUE(ReferenciaDeCustodia("EX-00000003/26"));
  EXPECT_FALSE(ReferenciaDeCustodia("VN-00000003/26"));
  EXPECT_FALSE(ReferenciaDeCustodia("OR-00000003/26"));
}

// Both roll tests share this note, so a change here moves the expected columns of each. The
// accents are there to be stripped, and the row is made too wide for its columns on purpose: a
// code of 15 characters under a heading of 12, a unit of 4 under one of 3.
TNotaBobinaExpedicao notaDeTeste() {
  TNotaBobinaExpedicao n;
  n.Empresa = QStringLiteral("LOJA DE TESTE NOME 1");  // 20 characters
  n.Endereco1 = QStringLiteral("Rua São João, 10");
  n.Numero = QStringLiteral("EX-00000002/26");
  n.Cliente = QStringLiteral("JOSÉ");
  n.Cidade = QStringLiteral("São Paulo");
  n.Uf = QStringLiteral("SP");
  n.Venda = QStringLiteral("VN-00000001/26");
  n.DataHora = QStringLiteral("13/12/2026 10:00:00");
  n.Linhas = {{QStringLiteral("1234567890ABCDE"), QString(40, QLatin1Char('D')), QStringLiteral("UNID"),
               QStringLiteral("5"), 5, 2}};
  n.TotalItens = 1234.5;
  n.TotalVenda = 99.9;
  n.Pagamentos = {{QStringLiteral("CARTÃO"), 99.9}};
  return n;
}

TEST(ExpedicaoRegras, NotaBobinaDeEntrega) {
  const QStringList l = BobinaExpedicao(notaDeTeste());
  // Three blank lines, then the company centred: 20 characters after 21 blanks.
  EXPECT_EQ(l.mid(0, 3), QStringList({" ", " ", " "}));
  EXPECT_EQ(l[3], QString(21, QLatin1Char(' ')) + "LOJA DE TESTE NOME 1");
  EXPECT_EQ(l[4], QString(23, QLatin1Char(' ')) + "Rua Sao Joao, 10");
  // The title keeps its own accents while the values of the note lose theirs. It has 31
  // characters, and (62 - 31) / 2 rounds down to 15 blanks.
  EXPECT_EQ(l[7], QString(15, QLatin1Char(' ')) + "Expedição Numero:EX-00000002/26");
  EXPECT_EQ(l[8], QString(61, QLatin1Char('-')));
  EXPECT_EQ(l[9], "Cliente :JOSE");
  EXPECT_EQ(l[13], "Cidade  :Sao Paulo UF:SP");
  EXPECT_EQ(l[16], "Venda   :VN-00000001/26  Data Hora:13/12/2026 10:00:00");
  EXPECT_EQ(l[18], "   Codigo   |          Descricao              |Und|   Qtde   ");
  // The 15-character code and the unit whole (their columns wider on the
  // row), the description wrapped in its column, the quantity that no
  // longer fits the roll against its right edge.
  EXPECT_EQ(l[20], "1234567890ABCDE|" + QString(33, QLatin1Char('D')) + "|UNID|");
  // The row above already takes 15+1+33+1+4+1 = 55 columns, and the ten of the quantity would make
  // 65. The figure therefore goes to a line of its own, ending in column 62.
  EXPECT_EQ(l[21], QString(61, QLatin1Char(' ')) + "5");
  // The 40 characters of the description leave 7 after the first 33, padded with 26 blanks so that
  // the bars stay under those of the row.
  EXPECT_EQ(l[22], QString(15, QLatin1Char(' ')) + "|" + QString(7, QLatin1Char('D')) + QString(26, QLatin1Char(' ')) +
                       "|    |");
  EXPECT_EQ(l[24], "Total de Itens: 1.234,50");
  EXPECT_EQ(l[26], "Total da Venda: 99,90");
  EXPECT_EQ(l[28], "Forma de Pagamento");
  EXPECT_EQ(l[29], "  Em CARTAO R$:   99,90");
  EXPECT_EQ(l[34], "------------------ ------------------  ---------------------");
  EXPECT_EQ(l.size(), 47);
  // Every line must fit the 62 columns, including the ones not compared above.
  for (const QString& linha : l) EXPECT_LE(linha.size(), 62) << linha.toStdString();
}

TEST(ExpedicaoRegras, NotaBobinaDeCustodia) {
  TNotaBobinaExpedicao n = notaDeTeste();
  // Replaces the total of the shared note, so this test checks 2,00 at the foot instead of
  // 1.234,50.
  n.TotalItens = 2;
  const QStringList l = BobinaCustodia(n);
  EXPECT_EQ(l[7], QString(16, QLatin1Char(' ')) + "Custódia Numero:EX-00000002/26");
  EXPECT_EQ(l[9], "Cliente:JOSE");
  EXPECT_EQ(l[18], "   Codigo   |        Descricao         |Und|Entregue|Custodia");
  // 5 sold, 2 delivered: 2 under "Entregue", 3 under "Custodia".
  EXPECT_EQ(l[20], "1234567890ABCDE|" + QString(26, QLatin1Char('D')) + "|UNID|       2|");
  // Code, description, unit and the delivered column take 57 columns with their bars; eight more
  // would make 65, so the custody figure 5 - 2 = 3 drops to the next line.
  EXPECT_EQ(l[21], QString(61, QLatin1Char(' ')) + "3");
  // The description column is 26 wide here against 33 on the delivery note, so 14 of the 40
  // characters wrap, followed by 12 blanks.
  EXPECT_EQ(l[22], QString(15, QLatin1Char(' ')) + "|" + QString(14, QLatin1Char('D')) + QString(12, QLatin1Char(' ')) +
                       "|    |        |");
  EXPECT_EQ(l[24], "Total de Itens: 2,00");
  EXPECT_EQ(l[30], "------------------ ------------------  ---------------------");
}

}  // namespace
