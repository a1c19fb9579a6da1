// The DAV's lines in a management report of the fiscal printer, and the
// field alignment they are built with.
#include <gtest/gtest.h>

#include "fiscal_printer/menu_paf.h"
#include "fiscal_printer/regras/dav_fiscal.h"

namespace {

// Checks the padding and cutting of a single field, and then a whole DAV laid out line by line
// with headers, items, adjustments and total. "Direita" puts the filler on the right, other values
// put it on the left, and a text that is too long keeps its first characters either way.
TEST(DavFiscal, AlinharCampo) {
  const struct {
    const char* texto;
    const char* alinhamento;
    int largura;
    const char* esperado;
  } casos[] = {
      {"ABC", "Direita", 5, "ABC.."}, {"ABC", "Esquerda", 5, "..ABC"}, {"ABC", "", 5, "..ABC"},
      {"ABCDEF", "Direita", 4, "ABCD"}, {"ABCDEF", "Esquerda", 4, "ABCD"}, {"ABC", "Direita", 0, ""},
  };
  for (const auto& c : casos)
    EXPECT_EQ(AlinharCampo(c.texto, c.alinhamento, '.', c.largura), c.esperado) << c.texto << c.alinhamento;
}

TEST(DavFiscal, LinhasDoRelatorio) {
  TDavFiscal d;
  d.Numero = QStringLiteral("OS-00000012/24");
  d.Emitente = QStringLiteral("  MERCADO BOM PRECO COMERCIO DE ALIMENTOS LTDA");
  d.CnpjEmitente = QStringLiteral("11.222.333/0001-81");
  d.Destinatario = QStringLiteral("MARIA");
  d.DocumentoDestinatario = DocumentoDoCliente(QStringLiteral("   "), QString());
  // The last two values are the discount and the surcharge per unit: 0,50 x 2 prints 1,00 and 0,20
  // x 1,5 prints 0,30. The cancelled item has both and prints neither.
  d.Itens = {{"C", "ARROZ TIPO 1 PACOTE 5KG", "2", 10.5, 21, 0.5, 0},
             {"r", "FEIJAO CARIOCA 1KG", "1", 8, 8, 1, 1},
             {"C", "OLEO", "1,5", 1234.5, 1851.75, 0, 0.2}};
  // The sum of 21,00 and 1.851,75, without the cancelled 8,00.
  d.Total = 1872.75;
  const QStringList l = LinhasDavFiscal(d);
  const QStringList esperado{
      "             DOCUMENTO AUXILIAR VENDA                ",
      "                         DAV                         ",
      "Numero DAV:0000001224",
      "Emitente:MERCADO BOM PRECO COMERCIO D",
      "CNPJ/CPF Emitente:11.222.333/0001-81",
      "Destinatario:MARIA",
      "CNPJ/CPF: :",
      "DESCRICAO             VL UNIT(R$)   VL TOTAL(R$)",
      "------------------------------------------------",
      "ARROZ TIPO 1 PAC 2 x      10,50          21,00",
      "  Desconto = 1,00",
      "FEIJAO CARIOCA 1KG     1 x       8,00  ( Cancelado )",
      "OLEO             1,5 x   1.234,50       1.851,75",
      "  Acrescimo = 0,30",
      "    TOTAL R$        1.872,75",
  };
  EXPECT_EQ(l, esperado);
  // An item line without a cancellation note fills the 48 columns exactly.
  EXPECT_EQ(l[12].size(), 48);
  // The first document wins when it is filled, the second is used otherwise, and punctuation is
  // dropped.
  EXPECT_EQ(DocumentoDoCliente("123.456.789-09", "11.222.333/0001-81"), "12345678909");
  EXPECT_EQ(DocumentoDoCliente("", "11.222.333/0001-81"), "11222333000181");
}

}  // namespace
