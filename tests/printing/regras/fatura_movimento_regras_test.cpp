// The movement document's bills and labels: bill numbers, the complete
// bill's retained taxes and net amount, the billing address and the label
// rows of the listed documents.
#include <gtest/gtest.h>

#include "printing/regras/fatura_movimento_regras.h"

namespace {

namespace R = RegrasFaturaMovimento;

TEST(FaturaMovimento, NumerosDaFatura) {
  struct Caso {
    const char* documento;
    const char* tipo;
    const char* numeroFatura;
    const char* fatura;
  } casos[] = {{"VN-00000012/25-F02", "Venda", "VN-00000012/25-F02", "VN-00000012/25"},
               {"VN-00000012/25", "Venda", "VN-00000012/25", "VN-00000012/25"},
               {"OS-00000012/25-F01", "Ordem de Serviço", "00000012/25-F01", "00000012"},
               {"OS-00000012/25", "Adesão", "00000012/25", "OS-00000012/25"}};
  for (const Caso& c : casos) {
    const R::TNumerosFatura n = R::NumerosFaturaCompleta(QString::fromUtf8(c.documento), QString::fromUtf8(c.tipo));
    EXPECT_EQ(n.NumeroFatura, QString::fromUtf8(c.numeroFatura)) << c.documento;
    EXPECT_EQ(n.Fatura, QString::fromUtf8(c.fatura)) << c.documento;
  }
  EXPECT_EQ(R::NumeroFatura(QStringLiteral("VN-00000012/25-F02")), QStringLiteral("VN-00000012/25"));
}

TEST(FaturaMovimento, ImpostosRetidosELiquido) {
  const R::TImpostosFatura a = R::ImpostosFatura(1000, 0, 1, 0.65, 3, 2);
  EXPECT_DOUBLE_EQ(a.Csll, 10.00);
  EXPECT_DOUBLE_EQ(a.Pis, 6.50);
  EXPECT_DOUBLE_EQ(a.Cofins, 30.00);
  EXPECT_DOUBLE_EQ(a.Liquido, 953.50);
  // Each tax as it prints: 333,33 at 0,65 % is 2,17, not 2,1666.
  const R::TImpostosFatura b = R::ImpostosFatura(333.33, 15.004, 0, 0.65, 0, 2);
  EXPECT_DOUBLE_EQ(b.Pis, 2.17);
  EXPECT_DOUBLE_EQ(b.Liquido, 333.33 - 15.00 - 2.17);
}

TEST(FaturaMovimento, EtiquetaComEnderecoDeCobranca) {
  R::TClienteEtiqueta c;
  c.Nome = QStringLiteral("JOAO");
  c.Apelido = QStringLiteral("Jo");
  c.Logradouro = QStringLiteral("Rua");
  c.Endereco = QStringLiteral("A");
  c.Numero = QStringLiteral("1");
  c.Bairro = QStringLiteral("Centro");
  c.Cidade = QStringLiteral("Salvador");
  c.Uf = QStringLiteral("BA");
  c.Cep = QStringLiteral("40000-000");
  EXPECT_EQ(R::TextoEtiquetaCliente(c),
            QStringLiteral("JOAO \rAtenção de:Jo\rRua A 1\rCentro\rSalvador - BA - Cep:40000-000"));
  c.EnderecoCob = QStringLiteral("Av B 2");
  c.BairroCob = QStringLiteral("Barra");
  c.CidadeCob = QStringLiteral("Ilheus");
  c.UfCob = QStringLiteral("BA");
  c.CepCob = QStringLiteral("45650-000");
  EXPECT_EQ(R::EnderecoCobranca(c).Endereco, QStringLiteral("Av B 2"));
  EXPECT_EQ(R::TextoEtiquetaCliente(c),
            QStringLiteral("JOAO \rAtenção de:Jo\rAv B 2\rBarra\rIlheus - BA - Cep:45650-000"));
}

TEST(FaturaMovimento, LinhasDeEtiquetas) {
  const auto e = [](const char* t) { return std::optional<QString>(QString::fromLatin1(t)); };
  const std::optional<QString> sem;
  // Six documents, three across: two rows in list order.
  auto l = R::LinhasEtiquetasMovimento({e("1"), e("2"), e("3"), e("4"), e("5"), e("6")}, 3);
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0][0], "1");
  EXPECT_EQ(l[0][2], "3");
  EXPECT_EQ(l[1][0], "4");
  EXPECT_TRUE(l[1][3].isEmpty());
  // A row starts at a found customer; inside a row one not found is empty.
  l = R::LinhasEtiquetasMovimento({sem, e("2"), sem, e("4"), e("5")}, 3);
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0][0], "2");
  EXPECT_TRUE(l[0][1].isEmpty());
  EXPECT_EQ(l[0][2], "4");
  EXPECT_EQ(l[1][0], "5");
  EXPECT_TRUE(l[1][1].isEmpty());
  // 0 or less labels across count as one.
  for (int colunas : {0, -2, 1}) EXPECT_EQ(R::LinhasEtiquetasMovimento({e("1"), e("2")}, colunas).size(), 2u);
}

}  // namespace
