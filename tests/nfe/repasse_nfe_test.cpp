// The NF-e component's hand-over values reach the session variables the
// screens read, each value on its own change.
#include <gtest/gtest.h>

#include "nfe/modulo_nfe.h"
#include "nfe/servicos/nfe_repasse.h"
#include "shared/variaveis.h"

TEST(RepasseNFe, ValoresChegamAsVariaveisDaSessao) {
  TVariaveis variaveis;
  TVariaveis* anterior = Variaveis;
  Variaveis = &variaveis;
  RegistrarModuloNfe([](const QString&, std::function<bool(const QStringList&)>) {});

  TRepasseNFe& r = RepasseNFe();
  r.LimparErros();
  r.AdicionarErro(QStringLiteral("Falha na validação dos dados da nota 1"));
  r.AdicionarErro(QStringLiteral("Falha na validação dos dados da nota 2"));
  EXPECT_EQ(variaveis.NfeErroZ, QStringLiteral("Falha na validação dos dados da nota 1\r\n"
                                               "Falha na validação dos dados da nota 2"));
  r.DefinirNumeroDanfe(QStringLiteral("NFe35120311222333000181550010000001231123456786"));
  r.DefinirDuplicidade(QStringLiteral("S"));
  EXPECT_EQ(static_cast<const QString&>(variaveis.NumeroDanfeZ),
            QStringLiteral("NFe35120311222333000181550010000001231123456786"));
  EXPECT_EQ(static_cast<const QString&>(variaveis.NfeDuplicidadeZ), QStringLiteral("S"));

  // The screen clears the key after an emission; a later error leaves it so.
  variaveis.NumeroDanfeZ = QString();
  r.LimparErros();
  EXPECT_TRUE(variaveis.NfeErroZ.isEmpty());
  EXPECT_TRUE(variaveis.NumeroDanfeZ.isEmpty());

  Variaveis = anterior;
}
