// The rules of item entry as tables of cases: the keys and the grammar of
// the entry field, the values copied into an item, the line totals of each
// rounding mode, and the texts the register shows.
#include <gtest/gtest.h>

#include "pos/regras/itens_caixa.h"

// A kept key may be changed on the way: letters go to upper case, accented ones too, and the point
// becomes a comma. Blank, quote, percent and line feed are refused, the last with or without the
// reader.
TEST(ItensCaixa, TeclasDoCampoDeEntrada) {
  const struct {
    char16_t tecla;
    bool leitor;
    bool mantida;
    char16_t vira;
  } casos[] = {{u'a', false, true, u'A'},  {u'ç', false, true, u'Ç'},  {u'.', false, true, u','},
               {u'*', false, true, u'*'},  {u'\b', false, true, u'\b'}, {u' ', false, false, 0},
               {u'\'', false, false, 0},   {u'%', false, false, 0},    {u'\n', false, false, 0},
               {u'\n', true, false, 0}, {u'7', false, true, u'7'}};
  for (const auto& c : casos) {
    QChar t(c.tecla);
    // The filter rewrites t in place, so it must run before t is compared. For a refused key only
    // the refusal is checked, and vira has no meaning.
    const bool mantida = FiltrarTeclaEntrada(t, c.leitor) == TeclaEntrada::Manter;
    EXPECT_EQ(mantida, c.mantida) << int(c.tecla);
    if (c.mantida) { EXPECT_EQ(t, QChar(c.vira)) << int(c.tecla); }
  }
}

// The asterisk must come first: 3* reads as zero, like a lone asterisk or letters after it. The
// comma separates decimals and the point thousands, so *1.000 is a thousand.
TEST(ItensCaixa, Multiplicador) {
  const struct {
    const char* texto;
    Multiplicador::Resultado estado;
    double valor;
  } casos[] = {{"*3", Multiplicador::Valido, 3},       {"*0,5", Multiplicador::Valido, 0.5},
               {"*1.000", Multiplicador::Valido, 1000}, {"*0", Multiplicador::Zero, 0},
               {"*", Multiplicador::Zero, 0},          {"3*", Multiplicador::Zero, 0},
               {"*-2", Multiplicador::Negativo, -2},    {"*ABC", Multiplicador::Zero, 0},
               // Ten characters at most after the asterisk.
               {"*12345678901", Multiplicador::Valido, 1234567890}};
  for (const auto& c : casos) {
    const Multiplicador m = LerMultiplicador(QString::fromUtf8(c.texto));
    // State and value are checked apart, because a negative multiplier still returns its number,
    // -2, beside the state that rejects it.
    EXPECT_EQ(m.Estado, c.estado) << c.texto;
    EXPECT_DOUBLE_EQ(m.Valor, c.valor) << c.texto;
  }
}

// An empty prefix must match nothing, although every text starts with an empty one; the last case
// guards this. With prefix 2 in filizola, an automatico of 20 stops the code from being a label,
// while a toledo prefix of 20 still makes it one. The plain prefix test ignores automatico.
TEST(ItensCaixa, EtiquetasDeBalancaECodigos) {
  const struct {
    const char *codigo, *filizola, *toledo, *automatico;
    bool etiqueta, prefixo;
  } casos[] = {{"2001230001231", "2", "", "", true, true},   {"2001230001231", "2", "", "20", false, true},
               {"2001230001231", "", "20", "20", true, true}, {"7891000", "2", "", "", false, false},
               {"2001230001231", "", "", "", false, false}};
  for (const auto& c : casos) {
    EXPECT_EQ(EhEtiquetaBalanca(c.codigo, c.filizola, c.toledo, c.automatico), c.etiqueta) << c.codigo << c.automatico;
    EXPECT_EQ(ComecaComPrefixoBalanca(c.codigo, c.filizola, c.toledo), c.prefixo) << c.codigo;
  }
  // The value is in cents and ends at the twelfth digit: 00123 gives 1,23, and the thirteenth
  // digit takes no part. With twelve digits, 12345 at the end gives 123,45.
  EXPECT_DOUBLE_EQ(*ValorEtiquetaBalanca("2001230001231"), 1.23);
  EXPECT_DOUBLE_EQ(*ValorEtiquetaBalanca("200123012345"), 123.45);
  // A letter among the digits, or a code too short, gives no value at all instead of zero, so the
  // caller can tell an unreadable label from a free one.
  EXPECT_FALSE(ValorEtiquetaBalanca("2001230A01231").has_value());
  EXPECT_FALSE(ValorEtiquetaBalanca("2001230").has_value());

  // The code as typed comes first, then with one more zero each time; the order is part of the
  // result.
  EXPECT_EQ(CodigosComZeros("123"), (QStringList{"123", "0123", "00123", "000123", "0000123"}));
  const auto faixa = LerFaixaSerial("1001-1003");
  // Stops the test here if the range was not read, since the next lines dereference it.
  ASSERT_TRUE(faixa);
  EXPECT_EQ(faixa->Primeiro, "1001");
  EXPECT_EQ(faixa->Ultimo, "1003");
  // Each end of the range is limited: 30 digits come back as 20.
  EXPECT_EQ(LerFaixaSerial("A-" + QString(30, '9'))->Ultimo.size(), 20);
  EXPECT_FALSE(LerFaixaSerial("1001"));
}

// The rate is taken from the product, then from the client, then from the tax code: 18, else 7,
// else 12. Without the tax code found the result is 0, even when the client has a rate. The
// reduction follows the product, then the tax code. Kind F has no rate but keeps the product's
// reduction of 10.
TEST(ItensCaixa, IcmsEComissaoDoItem) {
  const struct {
    const char* cobrar;
    double icmsProduto, reducaoProduto;
    bool tributo;
    double icmsTributo, reducaoTributo, icmsCliente, icms, reducao;
  } icms[] = {{"F", 18, 10, true, 12, 5, 7, 0, 10},   {"T", 18, 10, true, 12, 5, 7, 18, 10},
              {"T", 0, 0, true, 12, 5, 0, 12, 5},     {"T", 0, 10, true, 12, 5, 7, 7, 10},
              {"T", 0, 0, false, 12, 5, 7, 0, 0}};
  for (const auto& c : icms) {
    const IcmsItem r = IcmsDoItem(c.cobrar, c.icmsProduto, c.reducaoProduto, c.tributo, c.icmsTributo,
                                  c.reducaoTributo, c.icmsCliente);
    EXPECT_DOUBLE_EQ(r.Icms, c.icms) << c.cobrar << c.icmsProduto << c.icmsCliente;
    EXPECT_DOUBLE_EQ(r.ReducaoBase, c.reducao) << c.cobrar << c.icmsProduto << c.icmsCliente;
  }
  // A value per unit overrides every percentage, even for a seller with none. Otherwise the
  // product's percentage replaces the seller's, 8 for 5. Zero on the product means the seller's
  // applies, -1 means no commission, and a seller at zero earns nothing from the product's 8.
  const struct {
    double vendedor, produto, valor, percentual, porUnidade;
  } comissao[] = {{5, 0, 0, 5, 0}, {5, 8, 0, 8, 0}, {5, -1, 0, 0, 0}, {0, 8, 0, 0, 0},
                  {5, 8, 1.5, 0, 1.5}, {0, -1, 2, 0, 2}};
  for (const auto& c : comissao) {
    const Comissao r = ComissaoDoItem(c.vendedor, c.produto, c.valor);
    EXPECT_DOUBLE_EQ(r.Percentual, c.percentual) << c.vendedor << " " << c.produto << " " << c.valor;
    EXPECT_DOUBLE_EQ(r.ValorUnitario, c.porUnidade) << c.vendedor << " " << c.produto << " " << c.valor;
  }
}

TEST(ItensCaixa, TotaisDaLinha) {
  // Discount and addition are per unit and enter before the quantity: 2 x (10 - 0,505) = 18,99.
  // Method T cuts, so 3 x 0,333 = 0,999 becomes 0,99. An empty method rounds to 1,00 without the
  // printer and cuts with it.
  const struct {
    const char* metodo;
    bool paf;
    double q, p, d, a, total;
  } casos[] = {{"T", false, 3, 0.333, 0, 0, 0.99}, {"", false, 3, 0.333, 0, 0, 1.00}, {"", true, 3, 0.333, 0, 0, 0.99},
               {"A", false, 2, 10, 0.505, 0, 18.99}, {"T", true, 2, 10, 0, 0.125, 20.25},
               {"", true, 1.5, 3.33, 0.1, 0, 4.84},
               // "A" rounds with or without the printer, as the printer is programmed to:
               // 0,85 x 59,90 is 50,915 for it.
               {"A", true, 0.85, 59.9, 0, 0, 50.92}, {"", true, 0.85, 59.9, 0, 0, 50.91}};
  for (const auto& c : casos)
    EXPECT_DOUBLE_EQ(TotalItemCaixa(c.q, c.p, c.d, c.a, ModoTotalDoCaixa(c.metodo, c.paf), 2), c.total)
        << c.metodo << c.paf << " " << c.q << " " << c.p;
  // In the item grid a new quantity is taken to two decimals (the hub's
  // TruncarValor) before the rounding; a price typed uses it as it is.
  EXPECT_DOUBLE_EQ(TotalAposQuantidade(1.239, 10, 0, 0, false, 2), 12.40);
  // With the flag set the quantity is used as typed: 1,239 x 10 = 12,39. Without it, 1,239 first
  // becomes 1,24 and the total 12,40.
  EXPECT_DOUBLE_EQ(TotalAposQuantidade(1.239, 10, 0, 0, true, 2), 12.39);
  EXPECT_DOUBLE_EQ(TotalAposPreco(1.239, 10, 0, 0, false, 2), 12.39);
  EXPECT_DOUBLE_EQ(TotalDeEntrada(0.247, 4.99, false), 1.23);
  // 3 x 0,335 is 1,005, a tie at the third decimal: cut it gives 1,00, rounded 1,01.
  EXPECT_DOUBLE_EQ(TotalDeEntrada(3, 0.335, true), 1.00);
  EXPECT_DOUBLE_EQ(TotalDeEntrada(3, 0.335, false), 1.01);
}

// A line's share of the sums under the register's grid, as the database's
// sums of the same rows give them (a null kind or mark counts nowhere).
TEST(ItensCaixa, ParteDaLinhaNasSomas) {
  using T = std::optional<QString>;
  using N = std::optional<double>;
  const struct {
    T imprimiu, tipo;
    N total, desconto, qtde;
    double vendido, descontoTotal, devolvido;
  } casos[] = {
      {T(""), T("C"), N(10), N(0.5), N(2), 10, 1, 0},
      {T("* "), T("c"), N(10), N(0), N(2), 10, 0, 0},
      {T("e"), T("C"), N(10), N(0.5), N(2), 0, 0, 0},
      {T(""), T("D "), N(7), N(0.5), N(1), 0, 0, 7},
      {T("E"), T("D"), N(7), N(0), N(1), 0, 0, 0},
      {T(), T("D"), N(7), N(0), N(1), 0, 0, 7},
      {T(), T("C"), N(10), N(0.5), N(2), 0, 0, 0},
      {T(""), T(), N(10), N(0.5), N(2), 0, 0, 0},
      {T(""), T("C"), N(), N(0.5), N(), 0, 0, 0},
  };
  // Kinds and marks are compared without case and without trailing blanks. The discount is per
  // unit, 0,5 x 2 = 1, and is summed for sold rows only. A null mark drops a sold row but not a
  // returned one, whose 7 still counts. A null total or quantity adds zero.
  for (const auto& c : casos) {
    const TSomasCaixa s = ParteDaLinhaCaixa(c.imprimiu, c.tipo, c.total, c.desconto, c.qtde);
    SCOPED_TRACE(c.imprimiu.value_or("null").toStdString() + "/" + c.tipo.value_or("null").toStdString());
    EXPECT_DOUBLE_EQ(s.Vendido, c.vendido);
    EXPECT_DOUBLE_EQ(s.Desconto, c.descontoTotal);
    EXPECT_DOUBLE_EQ(s.Devolvido, c.devolvido);
  }
}

TEST(ItensCaixa, TextosDaTela) {
  // The total is given ready and is not multiplied by the quantity, whereas LinhaDoProduto further
  // down takes a unit price: 3 x 10 = 30,00.
  EXPECT_EQ(LinhaDoItem("", "ARROZ", 2, 1234.5, false, "", 2), "  ARROZ x 2 = 1.234,50");
  // Of the first text only the exchange mark is used, wherever it stands in it; the words around
  // it are dropped.
  EXPECT_EQ(LinhaDoItem("x [Troca] y", "ARROZ", 0.5, 3, false, "", 2), " [Troca] ARROZ x 0,5 = 3,00");
  EXPECT_EQ(LinhaDoItem("[Troca]", "", 1, 0, false, "FEIJAO", 2), " [Troca] FEIJAO x 1 = 0,00");
  // With no name, the flag decides: false falls back to FEIJAO as above, true gives an empty text.
  EXPECT_EQ(LinhaDoItem("", "", 1, 0, true, "FEIJAO", 2), "");
  EXPECT_EQ(LinhaDoProduto("ARROZ", 3, 10, 2), "  ARROZ x 3 = 30,00");
  // A long name is cut, here losing its last word, while the price, the quantity and the total are
  // printed whole.
  EXPECT_EQ(LinhaTorre("BISCOITO RECHEADO CHOCOLATE", 1234.5, 2, 2469), "BISCOITO RECHEADO   R$ 1.234,50x2=2.469,00");
  EXPECT_EQ(MensagemSaldoInsuficiente(2, 1), ", Solicitado [ 2 ] Disponível [ 1 ] !!!");
  EXPECT_DOUBLE_EQ(LimiteAposItem(100, -30), 70);
  // A limit of zero stays zero and is not taken down to -30.
  EXPECT_DOUBLE_EQ(LimiteAposItem(0, -30), 0);
  // The group is hidden at 11 and at 22 and shown again from 23, so the upper edge is tested on
  // both sides.
  const struct {
    int sorteio;
    bool grupo;
  } sorteios[] = {{0, true}, {1, true}, {5, true}, {11, false}, {22, false}, {23, true}};
  for (const auto& s : sorteios) EXPECT_EQ(SorteioMostraGrupo(s.sorteio), s.grupo) << s.sorteio;
}
