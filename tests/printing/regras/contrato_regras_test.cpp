// The customer contract: the heading each caller prints per contract, and
// the company heading's CPF or CNPJ by the digits of the CGC.
#include <gtest/gtest.h>

#include "printing/regras/contrato_regras.h"

namespace {

// The heading depends on contract, caller and type together. Contract 3 gives heading 3 for every
// caller, while contracts 1 and 2 give 0 from Movimento. For contract 1 from Configuracao, type
// "2" gives 2, and an empty type counts like "1". The " 2" row shows that a leading space does not
// matter.
TEST(ContratoRegras, CabecalhoPorChamadorEContrato) {
  using O = TOrigemContrato;
  struct Caso {
    int contrato;
    O origem;
    const char* tipo;
    int cabecalho;
  } casos[] = {
      {1, O::Configuracao, "2", 2}, {1, O::Configuracao, "", 1},   {1, O::Configuracao, "1", 1},
      {2, O::Configuracao, "2", 3}, {3, O::Configuracao, "", 3},   {1, O::CadastroCliente, " 2", 2},
      {2, O::CadastroCliente, "2", 1}, {3, O::CadastroCliente, "", 3}, {1, O::Movimento, "2", 0},
      {2, O::Movimento, "", 0},     {3, O::Movimento, "", 3},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(CabecalhoContratoGeral(c.contrato, c.origem, QString::fromLatin1(c.tipo)), c.cabecalho)
        << c.contrato << " " << int(c.origem) << " " << c.tipo;
}

// Digits decide, not emptiness: "  ./- " is a mask without a digit and falls back to the CPF.
// Values keep their punctuation, and only the CNPJ label carries a colon.
TEST(ContratoRegras, CpfQuandoCgcSemDigito) {
  struct Caso {
    const char* cgc;
    const char* rotulo;
    const char* valor;
  } casos[] = {{"", "CPF", "111.222.333-96"},
               {"  ./- ", "CPF", "111.222.333-96"},
               {"12.345.678/0001-95", "CNPJ:", "12.345.678/0001-95"}};
  for (const Caso& c : casos) {
    const TDocumentoContrato d = DocumentoContrato(QString::fromLatin1(c.cgc), QStringLiteral("111.222.333-96"));
    EXPECT_EQ(d.Rotulo, QString::fromLatin1(c.rotulo)) << c.cgc;
    EXPECT_EQ(d.Valor, QString::fromLatin1(c.valor)) << c.cgc;
  }
}

}  // namespace
