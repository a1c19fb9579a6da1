// The fuel sale screen's rules: the concentrator's port and poll, the
// nozzle of a plate, an item's price and total by kind and printer, the
// scratch line totals, the header's numbering and plate, the tank gauge.
#include <gtest/gtest.h>

#include "fuel/regras/caixa_lume_regras.h"
#include "fuel/regras/tanque_regras.h"
#include "platform/concentrador.h"

namespace {

TEST(CaixaLumeRegras, PortaIntervaloEBico) {
  // Zero stands for no usable port: a bare COM, empty text and a tail that is not a number all
  // give it, while COM10 and COM12 prove that the whole tail is read.
  const struct {
    const char* porta;
    int numero;
  } portas[] = {{"COM1", 1}, {"COM12", 12}, {"COM10", 10}, {"COM", 0}, {"", 0}, {"COMX", 0}};
  for (const auto& c : portas) EXPECT_EQ(PortaConcentrador(QString::fromLatin1(c.porta)), c.numero) << c.porta;
  // The setting is text in seconds and the result milliseconds. Zero, empty and non-numeric text
  // all fall back to 5000, so none of them yields an interval of 0.
  const struct {
    const char* segundos;
    int ms;
  } tempos[] = {{"3", 3000}, {"0", 5000}, {"", 5000}, {"abc", 5000}, {"10", 10000}};
  for (const auto& c : tempos) EXPECT_EQ(IntervaloCapturaMs(QString::fromLatin1(c.segundos)), c.ms) << c.segundos;
  EXPECT_EQ(FiguraDoBico("A"), 2);
  EXPECT_EQ(FiguraDoBico("D"), 1);
  EXPECT_EQ(FiguraDoBico("L"), 0);
  EXPECT_EQ(FiguraDoBico(""), 0);
  EXPECT_EQ(PlacaDoBico("01"), "Bico 01");
  // A one-digit plate comes back padded to two digits, the form PlacaDoBico is given above;
  // BicoDaVenda keeps a code with a letter as it stands.
  EXPECT_EQ(BicoDaPlaca("Bico 1"), "01");
  EXPECT_EQ(BicoDaPlaca("Bico 12"), "12");
  EXPECT_EQ(BicoDaVenda("Bico A1"), "A1");
}

TEST(CaixaLumeRegras, PrecoETotalDoItem) {
  // Pump rows take their price from precoBico, the other kinds from valor. Method "A" rounds the
  // total to the cent and "T" cuts it: 55,6685766 gives 55,67 or 55,66.
  const struct {
    TipoItemLume tipo;
    double qtde, valor, precoBico;
    const char* modelo;
    const char* metodo;
    double preco, total;
  } casos[] = {
      // A fuelling of 10,1234 L at 5,4999: the Daruma FS600 cuts the price
      // to 5,499 (55,6685766), the others keep it (55,67768766).
      {TipoItemLume::Bomba, 10.1234, 0, 5.4999, "Daruma FS600", "A", 5.499, 55.67},
      {TipoItemLume::Bomba, 10.1234, 0, 5.4999, "Daruma FS600", "T", 5.499, 55.66},
      {TipoItemLume::Bomba, 10.1234, 0, 5.4999, "Epson TM-T81FII", "A", 5.4999, 55.68},
      {TipoItemLume::Bomba, 10.1234, 0, 5.4999, "", "T", 5.4999, 55.67},
      {TipoItemLume::Bomba, 10.1234, 0, 5.4999, "Bematech - MP4000 TH FI", "A", 5.499, 55.67},
      // A typed fuelling: the quantity to three decimals first.
      {TipoItemLume::Manual, 12.5, 4, 0, "", "A", 4, 50},
      {TipoItemLume::Manual, 16.66666, 3, 0, "", "A", 3, 50},
      {TipoItemLume::Produto, 2, 7.5, 0, "", "T", 7.5, 15},
  };
  for (const auto& c : casos) {
    const TItemLumeCalculado r = CalcularItemLume(c.tipo, c.qtde, c.valor, c.precoBico, c.modelo, c.metodo);
    EXPECT_DOUBLE_EQ(r.Preco, c.preco) << c.modelo << c.metodo;
    EXPECT_NEAR(r.Total, c.total, 1e-9) << c.modelo << c.metodo;
  }
  // The total cannot prove the rounding of the quantity, as 16,667 x 3 = 50,001 and 16,66666 x 3 =
  // 49,99998 both end at 50, so Qtde is checked by itself.
  EXPECT_DOUBLE_EQ(CalcularItemLume(TipoItemLume::Manual, 16.66666, 3, 0, "", "A").Qtde, 16.667);
  // A quantity of zero is worked out from the total, 50 / 4 = 12,5; a typed quantity wins even
  // when it disagrees with the total, as 3 x 4 is not 50.
  EXPECT_DOUBLE_EQ(QuantidadeManualLume(0, 50, 4), 12.5);
  EXPECT_DOUBLE_EQ(QuantidadeManualLume(3, 50, 4), 3);
  EXPECT_EQ(TipoDoItemLume("bomba"), TipoItemLume::Bomba);
  EXPECT_EQ(TipoDoItemLume("manual"), TipoItemLume::Manual);
  EXPECT_EQ(TipoDoItemLume("produto"), TipoItemLume::Produto);
}

TEST(CaixaLumeRegras, LinhaDaVenda) {
  EXPECT_FALSE(ExcedeItensImpressora("99999"));
  EXPECT_TRUE(ExcedeItensImpressora("100000"));
  EXPECT_FALSE(ExcedeItensImpressora("1,5"));
  EXPECT_DOUBLE_EQ(QuantidadePeloTotal(50, 4), 12.5);
  EXPECT_DOUBLE_EQ(QuantidadePeloTotal(50, 3), 16.667);
  // 1,5 x 1,333: the price taken as 1,33 (1,995), cut or rounded.
  EXPECT_DOUBLE_EQ(TotalAoGravarLinha(1.5, 1.333, 0, 0, true, "T", 2), 1.99);
  EXPECT_DOUBLE_EQ(TotalAoGravarLinha(1.5, 1.333, 0, 0, true, "A", 2), 2.00);
  // With the flag off, "T" no longer cuts: 1,5 x 1,333 = 1,9995 still ends at 2,00.
  EXPECT_DOUBLE_EQ(TotalAoGravarLinha(1.5, 1.333, 0, 0, false, "T", 2), 2.00);
  EXPECT_DOUBLE_EQ(TotalCortadoLinha(1.5, 1.333, 0, 0), 1.99);
  // Discount and surcharge apply per unit, before the quantity: (2,5 - 0,5 + 0,1) x 3 = 6,3. Taken
  // once per line they would give 7,1.
  EXPECT_DOUBLE_EQ(TotalDaLinha(3, 2.5, 0.5, 0.1, 2), 6.3);
  // Selling at 8 what costs 10 is a 20 % discount, above the 10 % allowed; at 9 it is exactly 10 %
  // and passes. A maximum of 0 means no limit.
  EXPECT_TRUE(DescontoAcimaDoMaximo(10, 8, 10));
  EXPECT_FALSE(DescontoAcimaDoMaximo(10, 9, 10));
  EXPECT_FALSE(DescontoAcimaDoMaximo(10, 8, 0));
  // What is still due is 100 - 10 - 50 = 40; an overpaid sale gives 0, never a negative payment.
  EXPECT_DOUBLE_EQ(ProximoPagamentoLume(100, 10, 0, 50), 40);
  EXPECT_DOUBLE_EQ(ProximoPagamentoLume(100, 0, 0, 120), 0);
}

TEST(CaixaLumeRegras, NumeracaoEPlacaDoCabecalho) {
  const struct {
    const char* tipo;
    const char* contador;
    const char* tabela;
    bool ultima;
  } casos[] = {{"1", "VN", "Venda", true}, {"7", "DV", "Venda", false}, {"E", "EX", "Venda", false},
               {"0", "OS", "Os", true},    {"3", "DAV", "Os", true}};
  for (const auto& c : casos) {
    const auto n = NumeracaoDoTipoVenda(QString::fromLatin1(c.tipo));
    // ASSERT rather than EXPECT, because the lines below dereference n and an empty optional must
    // not reach them.
    ASSERT_TRUE(n.has_value()) << c.tipo;
    EXPECT_EQ(n->Tipo, c.contador);
    EXPECT_EQ(n->TabelaContador, c.tabela);
    EXPECT_EQ(n->MostraUltima, c.ultima);
  }
  EXPECT_FALSE(NumeracaoDoTipoVenda("2").has_value());
  EXPECT_EQ(PlacaDoCabecalho("", "VN-00000001/26", "1", "PARANA"), "VN-00000001/26");
  // For MINAS GERAIS the OR number loses one leading zero, eight digits to seven; the same number
  // under PARANA stays whole.
  EXPECT_EQ(PlacaDoCabecalho("", "OR-00000123/26", "1", "MINAS GERAIS"), "OR-0000123/26");
  EXPECT_EQ(PlacaDoCabecalho("", "OR-00000123/26", "1", "PARANA"), "OR-00000123/26");
  // A plate already filled in wins over the document number, whatever the state.
  EXPECT_EQ(PlacaDoCabecalho("Bico 01", "VN-00000001/26", "1", "MINAS GERAIS"), "Bico 01");
  EXPECT_EQ(PlacaDoCabecalho("", "DAV-0001", "3", "PARANA"), "");
}

TEST(CaixaLumeRegras, TelaETanques) {
  EXPECT_EQ(TextoDataLume(QDate(2026, 3, 6)), " Sex, 06/03/2026");
  EXPECT_EQ(LegendaTanques("Tanque de Armazenamento", 3), "Tanque de Armazenamento - 3 Itens");
  const MedidorTanque cheio = MedidorDoTanque(5000, 7000.5);
  // The gauge's position is held between 0 and the capacity, and its fraction is dropped, not
  // rounded: 1234,9 shows as 1234.
  EXPECT_EQ(cheio.Maximo, 5000);
  EXPECT_EQ(cheio.Posicao, 5000);
  EXPECT_EQ(MedidorDoTanque(5000, 1234.9).Posicao, 1234);
  EXPECT_EQ(MedidorDoTanque(5000, -3).Posicao, 0);
  EXPECT_TRUE(TanqueRenomeado("T1", "T2"));
  EXPECT_FALSE(TanqueRenomeado("T1", "T1"));
  // An empty first name is no rename, even though the two names differ.
  EXPECT_FALSE(TanqueRenomeado("", "T2"));
  QStringList tabelas;
  for (const auto& p : PassosRenomeTanque()) tabelas << p.Tabela;
  // Comparing whole lists pins the order of the steps as well as the tables.
  EXPECT_EQ(tabelas, (QStringList{"moviment", "bomba", "encerratanque", "movdet"}));
}

TEST(CaixaLumeRegras, RegistroDeAbastecimento) {
  unsigned char r[kTamanhoAbastecimento] = {};
  GravarAbastecimento(r, 556756, 10.1234, "07");
  const TAbastecimentoLido l = LerAbastecimento(r);
  // Value and litres are read back in ten-thousandths, so the stored integer 556756 means 55,6756.
  EXPECT_DOUBLE_EQ(l.Valor, 55.6756);
  EXPECT_DOUBLE_EQ(l.Litros, 10.1234);
  EXPECT_EQ(l.Codigo, "07");
  EXPECT_TRUE(l.Existe());
  // The layout: value little-endian at 8, litres at 16, code at 41.
  EXPECT_EQ(r[8], 556756 & 0xff);
  // Byte 41 holds the length of the code, 2 for "07", and its characters start at 42.
  EXPECT_EQ(r[41], 2);
  EXPECT_EQ(r[42], '0');
  unsigned char vazio[kTamanhoAbastecimento] = {};
  EXPECT_FALSE(LerAbastecimento(vazio).Existe());
}

}  // namespace
