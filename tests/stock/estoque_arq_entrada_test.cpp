// Typing a line against the private server: the product by code (also typed
// without its leading zeros) and the fill
// by document kind, the internal-exit and dollar prices, kits, ICMS and IPI,
// the quantity against the balance, discounts with the supervisor release,
// the line total, rental days, the last price to the party and the refusal to
// change a posted line's product.
#include "linha_digitada_teste.h"
#include "platform/sonda_banco.h"

namespace {

class LinhaDigitada : public LinhaDigitadaTeste {};

TEST_F(LinhaDigitada, ProdutoPorCodigoConformeTipoESaldo) {
  IssPadrao = "5";
  ProdutoCom("Z", "precovenda=10");
  ProdutoCom("S", "tipoproduto='Serviço',iss=-1");
  ProdutoCom("S0", "tipoproduto='Serviço',iss=0");
  ProdutoCom("I", "ativo='N'");
  // Codes as the register suggests them, with zeros, and one without.
  ProdutoCom("00002", "precovenda=10");
  ProdutoCom("7", "precovenda=10");
  ProdutoCom("0007", "precovenda=10");
  struct Caso {
    const char* legenda;
    const char* codigo;
    bool negativo, aceito;
    const char* mensagem;
    double iss;
    const char* guardado = nullptr;  // the product's stored code, when not the one typed
  } casos[] = {
      {"Venda", "Z", false, false, "Produto com Saldo Insuficiente = 0 !!!", 0},
      {"Venda", "Z", true, true, "", 0},
      {"Orçamento", "Z", false, true, "", 0},
      {"Compra", "Z", false, true, "", 0},
      {"Venda", "S", false, true, "", 0},
      {"Venda", "S0", false, true, "", 5},
      {"Venda", "I", true, false, "ANA, Produto [I] Inativo. Verifique no Cadastro de Estoque !!!", 0},
      {"Venda", "NADA", true, false, "Código de Produto não Existe !!!", 0},
      {"Venda", "2", true, true, "", 0, "00002"},
      {"Venda", "002", true, true, "", 0, "00002"},
      {"Venda", "7", true, true, "", 0},
      {"Venda", "07", true, true, "", 0, "7"},
      {"Venda", "0007", true, true, "", 0},
      {"Venda", "3", true, false, "Código de Produto não Existe !!!", 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.legenda) + " " + c.codigo);
    EstoqueNegativo = c.negativo;
    NovaLinhaDe(QString::fromUtf8(c.legenda));
    const size_t antes = Roteiro.Mensagens().size();
    EXPECT_EQ(arq->VendaDetCODIGOSetText(QString::fromLatin1(c.codigo).toLower()), c.aceito);
    const QString guardado = QString::fromLatin1(c.guardado ? c.guardado : c.codigo);
    EXPECT_EQ(arq->Item.Codigo, c.aceito ? guardado : QString());
    if (*c.mensagem) {
      ASSERT_GT(Roteiro.Mensagens().size(), antes);
      EXPECT_EQ(Roteiro.Mensagens().back().Texto, QString::fromUtf8(c.mensagem));
    }
    if (c.aceito) {
      EXPECT_EQ(arq->Item.Descricao, "PRODUTO " + guardado);
      EXPECT_DOUBLE_EQ(arq->Item.Iss, c.iss);
      EXPECT_DOUBLE_EQ(arq->Item.Qtde, 0);
    }
    arq->CancelarItem();
  }
}

TEST_F(LinhaDigitada, PrecoDeSaidaInternaDolarEKit) {
  ProdutoCom("C", "precocusto=10.239,precovenda=10,saldo=5");
  // An internal exit at cost, cut to two decimals.
  SaidaInternaPrecoCusto = true;
  NovaLinhaDe("Saída Interna");
  ASSERT_TRUE(arq->VendaDetCODIGOSetText("C")) << Roteiro.Textos().toStdString();
  EXPECT_DOUBLE_EQ(arq->Item.PrecoVenda, 10.23);
  arq->CancelarItem();

  // Sale prices in dollars: no rate for the day refuses, a rate converts.
  ConverterDolar = false;
  NovaLinhaDe("Venda");
  EXPECT_FALSE(arq->VendaDetCODIGOSetText("C"));
  EXPECT_TRUE(Roteiro.Mostrou("na Tabela de Conversão do Dolar Operação Abortada !!!"));
  Rede("insert into dolar (data,valor) values ('" + arq->Venda.Data.toString("yyyy-MM-dd") + "',5.1)");
  ASSERT_TRUE(arq->VendaDetCODIGOSetText("C"));
  EXPECT_DOUBLE_EQ(arq->Item.PrecoVenda, 51);
  arq->CancelarItem();

  // A kit code: expanded by the kit window on a sale, nothing on an internal entry.
  Rede("insert into kit (kitcodigo,empresa) values ('K1','LOJA')");
  QList<QStringList> chamadas;
  Vizinhos().ChamarModulo = [&chamadas](const QString& entrada, const QStringList& a) {
    chamadas << (QStringList{entrada} + a);
    return false;
  };
  NovaLinhaDe("Entrada Interna");
  const size_t antes = Roteiro.Mensagens().size();
  EXPECT_FALSE(arq->VendaDetCODIGOSetText("K1"));
  EXPECT_EQ(Roteiro.Mensagens().size(), antes);
  EXPECT_TRUE(chamadas.isEmpty());
  NovaLinhaDe("Venda");
  EXPECT_FALSE(arq->VendaDetCODIGOSetText("K1"));
  ASSERT_EQ(chamadas.size(), 1);
  EXPECT_EQ(chamadas[0],
            (QStringList{"TKitTmpForm.MontarKit", "LOJA", arq->Venda.Numero, "1", arq->Venda.Maquina, "K1"}));
  EXPECT_TRUE(arq->ItemEditando);  // the expansion answered false: the line stays
}

TEST_F(LinhaDigitada, IcmsEIpiDaLinha) {
  EstoqueNegativo = true;
  Rede("insert into cliente (fantasia,estado) values ('JOAO','PARANA')");
  Rede("insert into estado (descricao,icmsvenda,icmscompra) values ('PARANA',17,12)");
  Rede("insert into tributo (codigo,icms) values ('T18',0)");
  ProdutoCom("F", "cobraricms='F',icms=18");
  ProdutoCom("E", "cobraricms='T',icms=0");
  ProdutoCom("P", "cobraricms='T',icms=18");
  struct Caso {
    const char* codigo;
    bool estadoPrimeiro;
    double icms;
  } casos[] = {{"F", false, 0}, {"E", false, 17}, {"P", false, 18}, {"P", true, 12}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.codigo) + (c.estadoPrimeiro ? " state first" : ""));
    Rede("delete from empresa");
    Rede(QStringLiteral("update estado set icmsvenda=%1").arg(c.estadoPrimeiro ? 12 : 17));
    if (c.estadoPrimeiro) Rede("insert into empresa (descricao,icmsvendaestadocliente) values ('LOJA','T')");
    NovaLinhaDe("Venda");
    ASSERT_TRUE(arq->VendaDetCODIGOSetText(c.codigo)) << Roteiro.Textos().toStdString();
    EXPECT_DOUBLE_EQ(arq->Item.Icms, c.icms);
    EXPECT_EQ(arq->EstadoParte, "PARANA");
    arq->CancelarItem();
  }
  // IPI typed as a percent or as a value of the line total.
  arq->Item.Total = 200;
  arq->VendaDetIPISetText("10");
  EXPECT_DOUBLE_EQ(arq->Item.VlIpi, 20);
  arq->VendaDetVLIPISetText("30");
  EXPECT_DOUBLE_EQ(arq->Item.Ipi, 15);
  for (const char* fora : {"0", "120"}) {
    arq->VendaDetIPISetText(fora);
    EXPECT_DOUBLE_EQ(arq->Item.Ipi, 0) << fora;
    EXPECT_DOUBLE_EQ(arq->Item.VlIpi, 0) << fora;
  }
}

TEST_F(LinhaDigitada, QuantidadeContraOSaldo) {
  ProdutoCom("A", "saldo=9,precovenda=10");
  ProdutoCom("Z", "precovenda=10");
  NovaLinhaDe("Venda");
  arq->Item.Codigo = "A";
  EXPECT_TRUE(arq->VendaDetQTDESetText(",5"));
  EXPECT_DOUBLE_EQ(arq->Item.Qtde, 0.5);
  // A product without balance: refused on a sale, accepted on a quote.
  arq->Item.Codigo = "Z";
  arq->Item.Qtde = 0;
  EXPECT_FALSE(arq->VendaDetQTDESetText("1"));
  EXPECT_EQ(Roteiro.Mensagens().back().Texto, "Produto com Saldo Zerado !!!");
  EXPECT_DOUBLE_EQ(arq->Item.Qtde, 0);
  arq->CancelarItem();
  NovaLinhaDe("Orçamento");
  arq->Item.Codigo = "Z";
  EXPECT_TRUE(arq->VendaDetQTDESetText("1"));

  // A posted line of 4 with 5 left: raised to 9, not to 10.
  NovaLinhaDe("Venda");
  arq->CancelarItem();
  ASSERT_TRUE(NovaLinha("A", 4));
  ASSERT_DOUBLE_EQ(Saldo("A"), 5);
  const TItemMovimento gravada = arq->Item;
  struct Caso {
    const char* qtde;
    bool aceita;
  } casos[] = {{"9", true}, {"10", false}};
  for (const Caso& c : casos) {
    ASSERT_TRUE(arq->VendaDetBeforeEdit(arq->Itens().first()));
    EXPECT_EQ(arq->VendaDetQTDESetText(c.qtde), c.aceita) << c.qtde;
    arq->CancelarItem();
  }
  EXPECT_EQ(Roteiro.Mensagens().back().Texto, "Saldo de Estoque Insuficiente. Disponível apenas: 5");
  EXPECT_EQ(gravada.Qtde, 4);
}

TEST_F(LinhaDigitada, TotalDescontosEAcrescimo) {
  ProdutoCom("A", "saldo=100,precovenda=10");
  NovaLinhaDe("Venda");
  arq->Item.Codigo = "A";
  // Every factor typed runs the one line-total rule.
  arq->TotalProduto("10");
  ASSERT_TRUE(arq->VendaDetQTDESetText("3"));
  ASSERT_TRUE(arq->VendaDetACRESCIMOSetText("10"));
  ASSERT_TRUE(arq->VendaDetVLDESCONTOSetText("1"));
  arq->VendaDetvalorimportacaoSetText("2,5");
  EXPECT_DOUBLE_EQ(arq->Item.Total, 32.5);
  EXPECT_DOUBLE_EQ(arq->Item.Desconto, 10);
  EXPECT_FALSE(arq->VendaDetACRESCIMOSetText("-1"));
  EXPECT_DOUBLE_EQ(arq->Item.Acrescimo, 10);

  // A percent outside 0 to 100 is refused without a word; 100 is taken.
  const size_t antes = Roteiro.Mensagens().size();
  EXPECT_FALSE(arq->VendaDetDESCONTOSetText("101"));
  EXPECT_EQ(Roteiro.Mensagens().size(), antes);
  EXPECT_DOUBLE_EQ(arq->Item.VlDesconto, 1);
  EXPECT_TRUE(arq->VendaDetDESCONTOSetText("100"));
  EXPECT_DOUBLE_EQ(arq->Item.VlDesconto, 10);

  // Past the maximum: the release on a sale (granted), none on a purchase.
  DescontoMaximo = 10;
  arq->VendaDetACRESCIMOSetText("0");
  arq->VendaDetvalorimportacaoSetText("0");
  ASSERT_TRUE(arq->VendaDetDESCONTOSetText("15"));
  ASSERT_FALSE(Liberacoes.isEmpty());
  EXPECT_TRUE(
      Liberacoes.first().startsWith("Liberação de Desconto|liberadescontomovimentosuperior|Liberado desconto "
                                    "superior ao configurado para Cliente(a) JOAO Número:" +
                                    arq->Venda.Numero +
                                    " Produto:A valor original = 10,00 desconto "
                                    "percentual de 15."))
      << Liberacoes.join(QStringLiteral("\n")).toStdString();
  EXPECT_DOUBLE_EQ(arq->Item.Desconto, 15);
  EXPECT_DOUBLE_EQ(arq->Item.VlDesconto, 1.5);
  EXPECT_DOUBLE_EQ(arq->Item.Total, 25.5);
  // Refused: the line keeps no discount and its total.
  Liberar = false;
  EXPECT_FALSE(arq->VendaDetVLDESCONTOSetText("2"));
  EXPECT_DOUBLE_EQ(arq->Item.Desconto, 0);
  EXPECT_DOUBLE_EQ(arq->Item.VlDesconto, 0);
  EXPECT_DOUBLE_EQ(arq->Item.Total, 25.5);
  arq->CancelarItem();
  Liberacoes.clear();
  NovaLinhaDe("Compra", "FORNECEDOR");
  arq->Item.Codigo = "A";
  arq->TotalProduto("10");
  ASSERT_TRUE(arq->VendaDetQTDESetText("3"));
  EXPECT_TRUE(arq->VendaDetDESCONTOSetText("15"));
  EXPECT_TRUE(Liberacoes.isEmpty());
  EXPECT_DOUBLE_EQ(arq->Item.Desconto, 15);

  // A discount value on a line without price: refused, both fields empty.
  arq->TotalProduto("0");
  EXPECT_FALSE(arq->VendaDetVLDESCONTOSetText("1"));
  EXPECT_TRUE(Roteiro.Mostrou("não há preço no ítem para dar desconto"));
  EXPECT_DOUBLE_EQ(arq->Item.Desconto, 0);
  EXPECT_DOUBLE_EQ(arq->Item.VlDesconto, 0);
}

TEST_F(LinhaDigitada, DiasDeLocacaoEUnidade) {
  ProdutoCom("A", "saldo=100,precovenda=10");
  NovaLinhaDe("Locação");
  arq->Item.Codigo = "A";
  arq->Item.InicioServico = QDateTime(QDate(2026, 3, 1), QTime(0, 0));
  arq->Item.TerminoServico = QDateTime(QDate(2026, 3, 4), QTime(0, 0));
  arq->TotalProduto("10");
  ASSERT_TRUE(arq->VendaDetQTDESetText("1"));
  EXPECT_DOUBLE_EQ(arq->Item.Total, 30);
  EXPECT_EQ(arq->VendaDetCalcFields(arq->Item)->Dias, "3");
  EXPECT_TRUE(arq->VendaDetUNIDADESetText("cx"));
  EXPECT_EQ(arq->Item.Unidade, "CX");
  // Start without end: no days, totalled as one day.
  arq->Item.TerminoServico = QDateTime();
  arq->TotalizarLinha();
  EXPECT_DOUBLE_EQ(arq->Item.Total, 10);
  EXPECT_EQ(arq->VendaDetCalcFields(arq->Item)->Dias, "");
  form.Legenda = "Venda";
  EXPECT_FALSE(arq->VendaDetCalcFields(arq->Item));
}

TEST_F(LinhaDigitada, PreenchimentoPorCodigoEmTresLeituras) {
  // A product put on a sale line by its code reads three times: the product
  // with the customer's table price and its promotion, the customer with
  // his state's rates, the party's last price. The price follows the
  // table, else a promotion running, else the product's own price (a
  // promotion over would open the price choice).
  EstoqueNegativo = true;
  UltimoPrecoVenda = true;
  modulo->CriaEstoquePreco();
  Rede("insert into cliente (fantasia,estado,tabelapreco) values ('JOAO','PARANA','T1')");
  Rede("update estado set icmsvenda=17,icmssubstituicao=5");
  Rede("insert into estoquepreco (tabelacodigo,codigo,preco) values ('T1','A',7.5)");
  ProdutoCom("A", "cobraricms='T',icms=0,saldo=10,precovenda=10");
  ProdutoCom("B", "cobraricms='T',icms=0,saldo=10,precovenda=10,precopromocao=9,promocaoinicio=now()-interval 1 day,"
                  "promocaofim=now()+interval 1 day");
  ProdutoCom("C", "cobraricms='T',icms=0,saldo=10,precovenda=10");
  NovaLinhaDe("Venda");
  ASSERT_TRUE(arq->VendaDetCODIGOSetText("C")) << Roteiro.Textos().toStdString();
  arq->CancelarItem();
  const struct {
    const char* codigo;
    double preco;
  } casos[] = {{"A", 7.5}, {"B", 9}, {"C", 10}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.codigo);
    ASSERT_TRUE(arq->VendaDetAfterInsert());
    SondaDoBanco() = SondaBanco{};
    ASSERT_TRUE(arq->VendaDetCODIGOSetText(QString::fromLatin1(c.codigo))) << Roteiro.Textos().toStdString();
    const qint64 comandos = SondaDoBanco().Comandos;
    EXPECT_EQ(comandos, 3);
    EXPECT_DOUBLE_EQ(arq->Item.PrecoVenda, c.preco);
    EXPECT_DOUBLE_EQ(arq->Item.Icms, 17);
    EXPECT_DOUBLE_EQ(arq->Item.IcmsSubstituicao, 5);
    EXPECT_EQ(arq->EstadoParte, "PARANA");
    arq->CancelarItem();
  }
  SondaDoBanco() = SondaBanco{};
}

TEST_F(LinhaDigitada, UltimoPrecoDoDocumentoMaisNovoDoDia) {
  // The party's documents of one day holding the product: the price offered
  // is of the one stored last, its first line of the product; an older
  // day's document stored after them does not count as newer.
  UltimoPrecoVenda = true;
  EstoqueNegativo = true;
  ProdutoCom("A", "saldo=100,precovenda=10");
  const struct {
    const char* numero;
    const char* data;
    std::vector<double> precos;
  } documentos[] = {{"VN-1", "curdate()", {8}}, {"PD-1", "curdate()", {9, 6}}, {"VN-0", "curdate()-interval 1 day", {7}}};
  for (const auto& d : documentos) {
    Rede(QStringLiteral("insert into venda (empresa,numero,cliente,data) values ('E1','%1','JOAO',%2)")
             .arg(QLatin1String(d.numero), QLatin1String(d.data)));
    for (double p : d.precos)
      Rede(QStringLiteral("insert into vendadet (empresa,numero,codigo,precovenda) values ('E1','%1','A',%2)")
               .arg(QLatin1String(d.numero))
               .arg(p));
  }
  NovaLinhaDe("Pedido Cliente");
  Roteiro.Responder("NAO");
  ASSERT_TRUE(arq->VendaDetCODIGOSetText("A")) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, o último preço de Venda para JOAO foi 9,00 deseja usar este ?"))
      << Roteiro.Textos().toStdString();
  EXPECT_DOUBLE_EQ(arq->Item.PrecoVenda, 10);
  arq->CancelarItem();
}

TEST_F(LinhaDigitada, UltimoPrecoProdutoRepetidoELinhaGravada) {
  EstoqueNegativo = true;
  UltimoPrecoVenda = true;
  Proceda->ListaConfigRede = {"movimentoitemjalancado"};
  ProdutoCom("A", "saldo=100,precovenda=10");
  ProdutoCom("B", "saldo=100,precovenda=10");
  NovaLinhaDe("Venda", "D'AVILA");
  arq->CancelarItem();
  ASSERT_TRUE(NovaLinha("A", 1, "UN", 8));
  // The last price charged to the same party is offered; the product already
  // in the document is asked about.
  ASSERT_TRUE(arq->VendaDetAfterInsert());
  Roteiro.Responder("SIM");
  Roteiro.Responder("SIM");
  ASSERT_TRUE(arq->VendaDetCODIGOSetText("A")) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, código [A] já lançado, deseja lançar outra vez ?"));
  EXPECT_TRUE(Roteiro.Mostrou("ANA, o último preço de Venda para D'AVILA foi 8,00 deseja usar este ?"));
  EXPECT_DOUBLE_EQ(arq->Item.PrecoVenda, 8);
  arq->CancelarItem();
  // Answered "NAO": the pending line goes.
  ASSERT_TRUE(arq->VendaDetAfterInsert());
  EXPECT_FALSE(arq->VendaDetCODIGOSetText("A"));
  EXPECT_FALSE(arq->ItemEditando);

  // A posted line's product is not changed, by code or by description.
  ASSERT_TRUE(arq->VendaDetBeforeEdit(arq->Itens().first()));
  EXPECT_FALSE(arq->VendaDetCODIGOSetText("B"));
  EXPECT_EQ(Roteiro.Mensagens().back().Texto,
            "ANA, não é possível alterar um ítem já digitado será necessário excluir "
            "e depois incluir outra vez.");
  EXPECT_FALSE(arq->ItemEditando);
  ASSERT_TRUE(arq->VendaDetBeforeEdit(arq->Itens().first()));
  EXPECT_FALSE(arq->VendaDetDESCRICAOSetText("produto b"));
  EXPECT_FALSE(arq->ItemEditando);
  EXPECT_EQ(arq->Itens().first().Codigo, "A");

  // By description: found whole, a text with a percent sign is no product.
  ASSERT_TRUE(arq->VendaDetAfterInsert());
  EXPECT_FALSE(arq->VendaDetDESCRICAOSetText("PRODUTO %"));
  EXPECT_EQ(Roteiro.Mensagens().back().Texto, "ANA, Descrição de Produto não Existe !!!");
  ASSERT_TRUE(arq->VendaDetDESCRICAOSetText("produto b"));
  EXPECT_EQ(arq->Item.Codigo, "B");
}

}  // namespace
