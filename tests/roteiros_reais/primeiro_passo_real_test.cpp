// The program's first start on an empty folder, on a real display: the
// data-location window answered by keys, the first login making the owner
// the supervisor, the main menu with the keys (the messenger's panel beside
// it takes none), and one setting of the configuration window saved and
// found in the database. The shortest road a new shop walks before any
// other.
#include "roteiros_reais/roteiro_loja.h"

namespace {

class PrimeiroPassoReal : public RoteiroLoja {};

TEST_F(PrimeiroPassoReal, LocalDosDadosLoginMenuEConfiguracao) {
  AbrirLojaNova(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
  ASSERT_FALSE(HasFatalFailure());
  // The messenger's panel stands at the screen's right edge, on it.
  ASSERT_TRUE(JanelaAberta(QStringLiteral("Quorel")));
  EXPECT_TRUE(TodasNaTela());

  // Utilities, Configuration, page "Frente de Caixa": the machine's number
  // typed in its field (the page's tab, "Tipo do Papel", then the field).
  Passo(QStringLiteral("número do caixa"));
  AbrirConfiguracao();
  ASSERT_FALSE(HasFatalFailure());
  PaginaDaConfiguracao(QStringLiteral("Frente de Caixa"));
  for (int i = 0; i < 3; ++i) Teclas(QStringLiteral("Tab"));
  Digitar(QStringLiteral("07"));
  Teclas(QStringLiteral("Tab"));
  SalvarConfiguracao(QStringLiteral("select numerocaixa from configgrl"), QStringLiteral("07"));
  ASSERT_TRUE(JanelaFechada(QStringLiteral("Configuração Global")));
}

}  // namespace
