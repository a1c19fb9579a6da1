// The rules by which the issuing screen reads a movement's document number,
// recipient and CFOP.
#include <gtest/gtest.h>

#include "nfe/regras/nfe_emissao_regras.h"

TEST(NfeEmissaoRegras, DocumentoDecideTabelasImportacaoEDestinatario) {
  struct Caso {
    const char* numero;
    const char* tabela;
    bool importacao;
    bool fornecedor;
  } casos[] = {
      {"OS000123", "os", false, false}, {"VNOS1", "os", false, false},    {"VN-00000001/26", "venda", false, false},
      {"CP000010", "venda", true, true}, {"DF000010", "venda", true, true}, {"CC000010", "venda", true, true},
      {"EI000010", "venda", false, true}, {"FR000010", "venda", false, true}, {"", "venda", false, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.numero);
    const QString n = QString::fromLatin1(c.numero);
    EXPECT_EQ(NfeEmissao::TabelaDoDocumento(n), QLatin1String(c.tabela));
    EXPECT_EQ(NfeEmissao::DocumentoDeImportacao(n), c.importacao);
    EXPECT_EQ(NfeEmissao::DestinatarioFornecedor(n), c.fornecedor);
  }
}

TEST(NfeEmissaoRegras, ClienteBaseCfopEVolumes) {
  EXPECT_EQ(NfeEmissao::ClienteBase(QStringLiteral(" A&B COMERCIO ")), QStringLiteral("A%B COMERCIO"));
  EXPECT_EQ(NfeEmissao::ClienteBase(QStringLiteral("A&B&C")), QStringLiteral("A%B&C"));
  EXPECT_EQ(NfeEmissao::ClienteBase(QStringLiteral("MERCADINHO")), QStringLiteral("MERCADINHO"));
  EXPECT_TRUE(NfeEmissao::CfopDeExportacao(QStringLiteral("7101")));
  EXPECT_FALSE(NfeEmissao::CfopDeExportacao(QStringLiteral("5102")));
  EXPECT_EQ(NfeEmissao::QuantidadeVolumes(2.9), 2);
  EXPECT_EQ(NfeEmissao::QuantidadeVolumes(0.4), 0);
}
