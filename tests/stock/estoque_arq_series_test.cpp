// Serial numbers and lots of document lines, the line's seller and
// commission, the minimum price of a cost, and the entry of a line by
// supplier code or unit serial, against the private server.
#include "linha_digitada_teste.h"

namespace {

class SeriesItem : public LinhaDigitadaTeste {
protected:
  void SetUp() override {
    LinhaDigitadaTeste::SetUp();
    modulo->CriaVendedorCom();
  }
  // The serial panel opened on the current line.
  void AbrirPainel(const QString& tabela) {
    arq->SerieCpTabela = tabela;
    form.Contadores = {};
    form.Contadores.QtdeMaxima = arq->Item.Qtde;
    form.Contadores.SeriesPermitidas = int(arq->Item.Qtde);
    form.Contadores.QtResta = arq->Item.Qtde;
  }
  bool Serial(const QString& codigo) {
    TSerieLinha s = arq->SerieCpAfterInsert();
    s.CodigoBarra = codigo;
    return arq->GravarSerie(s);
  }
  QString Converte() {
    return ValorRede("select converte from vendadet where recno=" + QString::number(arq->Item.Recno));
  }
};

TEST_F(SeriesItem, SeriaisDeCompraEVenda) {
  Produto("A", 0);
  NovaLinhaDe("Compra", "FORNECEDOR");
  arq->CancelarItem();
  ASSERT_TRUE(NovaLinha("A", 3)) << Roteiro.Textos().toStdString();
  AbrirPainel("seriecp");
  // Three serials for three units; R until the last, then G.
  ASSERT_TRUE(Serial("S1"));
  EXPECT_EQ(Converte(), "R");
  ASSERT_TRUE(Serial("S2"));
  ASSERT_TRUE(Serial("S3"));
  EXPECT_EQ(Converte(), "G");
  EXPECT_EQ(form.Contadores.QtLancado, 3);
  // The fourth is refused and the count stays.
  EXPECT_FALSE(Serial("S4"));
  EXPECT_TRUE(Roteiro.Mostrou("A quantidade de Números de Série [4] está maior que a quantidade da Compra [3], "
                              "Inclusão Abortada !!!"));
  EXPECT_EQ(form.Contadores.SeriesLancadas, 3);
  EXPECT_EQ(ValorRede("select count(*) from serie"), "3");
  // A saved serial is not changed, only removed: back to R, out of stock.
  EXPECT_FALSE(arq->SerieCpBeforeEdit());
  const QList<TSerieLinha> lancadas = arq->SeriesDaLinha();
  ASSERT_EQ(lancadas.size(), 3);
  ASSERT_TRUE(arq->ExcluirSerie(lancadas.first()));
  EXPECT_EQ(Converte(), "R");
  EXPECT_EQ(form.Contadores.QtLancado, 2);
  EXPECT_EQ(ValorRede("select count(*) from serie where codigobarra='S1'"), "0");
  // A serial bought again in a document of the same prefix is refused.
  EXPECT_FALSE(Serial("S2"));
  EXPECT_TRUE(Roteiro.Mostrou("Este Código de Barra já existe para o produto (A LOJA " + arq->Venda.Numero + ") !!!"));

  // A sale takes only serials in stock, and takes them out.
  Rede("update estoque set saldo=10 where codigo='A'");
  NovaLinhaDe("Venda");
  arq->CancelarItem();
  ASSERT_TRUE(NovaLinha("A", 1));
  AbrirPainel("serievn");
  EXPECT_FALSE(Serial("NUNCA"));
  EXPECT_TRUE(Roteiro.Mostrou("este número de série não está disponível para venda !!!"));
  ASSERT_TRUE(Serial("S2"));
  EXPECT_EQ(ValorRede("select count(*) from serie where codigobarra='S2'"), "0");
  // Removing the sold serial puts it back.
  ASSERT_TRUE(arq->ExcluirSerie(arq->SeriesDaLinha().first()));
  EXPECT_EQ(ValorRede("select count(*) from serie where codigobarra='S2'"), "1");
}

TEST_F(SeriesItem, DigitosDescartadosELoteSemData) {
  Produto("A", 0);
  NovaLinhaDe("Compra", "FORNECEDOR");
  arq->CancelarItem();
  ASSERT_TRUE(NovaLinha("A", 1));
  AbrirPainel("seriecp");
  DescartarDigitos = 2;
  ASSERT_TRUE(Serial("XX98765"));
  EXPECT_EQ(ValorRede("select codigobarra from seriecp"), "98765");
  EXPECT_EQ(ValorRede("select codigobarra from serie"), "98765");
  DescartarDigitos = 0;
  EXPECT_FALSE(Serial("  "));
  EXPECT_TRUE(Roteiro.Mostrou("Não é possível gravar um Código em Branco !!!"));

  // A lot row takes the line's product and lot and the document's company;
  // without an expiry date it is refused.
  arq->Item.Lote = "L7";
  TLoteLinha lote = arq->ValidadeAfterInsert();
  EXPECT_EQ(lote.Codigo, "A");
  EXPECT_EQ(lote.Lote, "L7");
  EXPECT_EQ(lote.Empresa, "LOJA");
  EXPECT_FALSE(arq->GravarValidade(lote));
  EXPECT_TRUE(Roteiro.Mostrou("A Data não pode ficar em Branco !!!"));
  EXPECT_EQ(form.ValidadesFocadas, 1);
  EXPECT_EQ(ValorRede("select count(*) from validade"), "0");
  lote.Validade = QDate(2027, 3, 31);
  ASSERT_TRUE(arq->GravarValidade(lote));
  EXPECT_EQ(ValorRede("select count(*) from validade where lote='L7' and validade='2027-03-31'"), "1");
}

TEST_F(SeriesItem, VendedorComissaoEPrecoMinimo) {
  ProdutoCom("A", "comissaoproduto=5,comissaovalorproduto=1.5");
  Rede("insert into vendedor (nome) values ('PEDRO'),('PAULA')");
  Rede("update vendedor set demissao='2020-01-01' where nome='PAULA'");
  Rede("insert into vendedorcom (nome,codigo,empresa,comper) values ('PEDRO','A','LOJA',3)");
  Rede("insert into vendedor (nome) values ('JOSE')");
  NovaLinhaDe("Venda");
  arq->Item.Codigo = "A";
  arq->Item.Qtde = 4;
  arq->Item.Total = 200;
  // The seller's own commission on the product wins.
  ASSERT_TRUE(arq->VendaDetVENDEDORSetText("pedro"));
  EXPECT_EQ(arq->Item.Vendedor, "PEDRO");
  EXPECT_DOUBLE_EQ(arq->Item.Comissao, 3);
  EXPECT_DOUBLE_EQ(arq->Item.VlComissao, 6);
  // Without one: the product's percent, then its amount per unit (1,50 × 4).
  ASSERT_TRUE(arq->VendaDetVENDEDORSetText("JOSE"));
  EXPECT_DOUBLE_EQ(arq->Item.Comissao, 5);
  EXPECT_DOUBLE_EQ(arq->Item.VlComissao, 6);
  // A dismissed or unknown seller is refused and the seller stays.
  EXPECT_FALSE(arq->VendaDetVENDEDORSetText("PAULA"));
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Funcionário/Vendedor foi demitido não será possível usar esse nome !!!"));
  EXPECT_FALSE(arq->VendaDetVENDEDORSetText("NINGUEM"));
  EXPECT_TRUE(Roteiro.Mostrou("ANA, funcionário / revenda não Cadastrado !!!"));
  EXPECT_EQ(arq->Item.Vendedor, "JOSE");
  // A typed amount gives the percent; a zero total leaves it.
  arq->VendaDetVLCOMISSAOSetText("10");
  EXPECT_DOUBLE_EQ(arq->Item.Comissao, 5);
  arq->Item.Total = 0;
  arq->Item.Comissao = 7;
  arq->VendaDetVLCOMISSAOSetText("10");
  EXPECT_DOUBLE_EQ(arq->Item.Comissao, 7);
  ASSERT_TRUE(arq->VendaDetVENDEDORSetText(""));
  EXPECT_EQ(arq->Item.Vendedor, "");
  EXPECT_DOUBLE_EQ(arq->Item.VlComissao, 0);
  // A posted line's service start changes only with the right.
  arq->ItemInserindo = false;
  OsAlterarInicioServico = false;
  EXPECT_FALSE(arq->VendaDetinicioservicoValidate());
  EXPECT_TRUE(Roteiro.Mostrou("ANA, você não tem direito a alterar o início do serviço !!!"));
  EXPECT_FALSE(arq->ItemEditando);
  ASSERT_TRUE(arq->VendaDetAfterInsert());
  arq->Item.Codigo = "A";
  // Conversion and dispatch quantities.
  arq->Item.Qtde = 2;
  EXPECT_TRUE(arq->OsDetALTURAValidate(2));
  EXPECT_FALSE(arq->OsDetALTURAValidate(3));
  // A cost of 50 with the minimum 10 % over it.
  const qint64 recno = NumeroRede("select recno from estoque where codigo='A'");
  PercentualMenorPreco = 10;
  EXPECT_DOUBLE_EQ(arq->EstoquePRECOCUSTOValidate(recno, 50).value_or(0), 55);
  EXPECT_DOUBLE_EQ(NumeroRede("select precominimo from estoque where codigo='A'"), 55);
  PercentualMenorPreco = 0;
  EXPECT_FALSE(arq->EstoquePRECOCUSTOValidate(recno, 80));
}

TEST_F(SeriesItem, EntradaPorCodigoDoFabricanteESerial) {
  ProdutoCom("A", "codigofornecedor='ABC',saldo=10");
  ProdutoCom("I", "codigofornecedor='INATIVO',ativo='N',saldo=10");
  Rede("insert into seriecp (empresa,numero,codigo,codigobarra) values ('LOJA','CP-1','A','U1'),('LOJA','CP-1','A','U2')");
  Rede("insert into serie (empresa,numero,codigo,codigobarra) values ('LOJA','CP-1','A','U1')");
  NovaLinhaDe("Venda");
  // Leading characters dropped from the scanned text.
  DescartarDigitos = 3;
  ASSERT_TRUE(arq->VendaDetCODIGOFORNECEDORSetText("789abc")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(arq->Item.Codigo, "A");
  DescartarDigitos = 0;
  arq->CancelarItem();
  ASSERT_TRUE(arq->VendaDetAfterInsert());
  EXPECT_FALSE(arq->VendaDetCODIGOFORNECEDORSetText("INATIVO"));
  EXPECT_EQ(arq->Item.CodigoFornecedor, "");
  // A unit's serial: in stock for a sale, out of it for a customer return.
  EXPECT_FALSE(arq->VendaDetCODIGOFORNECEDORSetText("U2"));
  EXPECT_TRUE(Roteiro.Mostrou("ANA Número de Série não Disponivel no Estoque !!!"));
  ASSERT_TRUE(arq->VendaDetCODIGOFORNECEDORSetText("U1"));
  EXPECT_TRUE(arq->ItemPorSerie);
  EXPECT_EQ(arq->Item.Codigo, "A");
  arq->CancelarItem();

  // A serial typed on a posted line of 3 leaves three lines of 1; the
  // balance does not move.
  ASSERT_TRUE(NovaLinha("A", 3, "UN", 10));
  const double saldo = Saldo("A");
  for (const TItemMovimento& i : arq->Itens())
    if (i.Qtde == 3) { ASSERT_TRUE(arq->VendaDetBeforeEdit(i)); }
  ASSERT_TRUE(arq->VendaDetCODIGOFORNECEDORSetText("U1")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(ValorRede("select count(*) from vendadet where qtde=1 and total=10 and codigo='A'"), "3");
  EXPECT_EQ(ValorRede("select count(*) from vendadet where codigofornecedor='U1'"), "1");
  EXPECT_EQ(ValorRede("select count(*) from serie where codigobarra='U1'"), "0");
  EXPECT_DOUBLE_EQ(Saldo("A"), saldo);
  // A fractional quantity is not split.
  Rede("insert into serie (empresa,numero,codigo,codigobarra) values ('LOJA','CP-1','A','U2')");
  ASSERT_TRUE(NovaLinha("A", 2.5, "UN", 10));
  for (const TItemMovimento& i : arq->Itens())
    if (i.Qtde == 2.5) { ASSERT_TRUE(arq->VendaDetBeforeEdit(i)); }
  EXPECT_FALSE(arq->VendaDetCODIGOFORNECEDORSetText("U2"));
  EXPECT_EQ(ValorRede("select count(*) from vendadet where qtde=2.5"), "1");
  EXPECT_EQ(ValorRede("select count(*) from serie where codigobarra='U2'"), "1");
}

}  // namespace
