// The checks and computations before a document line is written, against
// the private server: refusals that write nothing, derived fields, the
// purchase cost entering the average once, and the credit limit.
#include "linha_digitada_teste.h"
#include "platform/sonda_banco.h"

namespace {

class ChecagemItem : public LinhaDigitadaTeste {
protected:
  void SetUp() override {
    LinhaDigitadaTeste::SetUp();
    modulo->CriaVendedorCom();
    modulo->CriaIpi();
  }
  qint64 LinhaGravada(const QString& codigo, double qtde, double preco = 10) {
    EXPECT_TRUE(NovaLinha(codigo, qtde, "UN", preco)) << Roteiro.Textos().toStdString();
    return arq->Item.Recno;
  }
  TItemMovimento Linha(qint64 recno) {
    for (const TItemMovimento& i : arq->Itens())
      if (i.Recno == recno) return i;
    return {};
  }
  int Linhas() { return ValorRede("select count(*) from vendadet").toInt(); }
};

TEST_F(ChecagemItem, QuantidadeECamposDeUmaLinhaGravada) {
  Produto("A", 50);
  Produto("B", 50);
  Rede("update estoque set codigofornecedor='FA' where codigo='A'");
  NovoDocumento();
  // Quantity 0 or negative is refused and writes nothing; a half passes.
  for (double q : {0.0, -1.0}) {
    EXPECT_FALSE(NovaLinha("A", q)) << q;
    EXPECT_TRUE(Roteiro.Mostrou("Quantidade do Produto tem que ser Maior ou Igual a 1 !!!"));
    EXPECT_EQ(form.ColunasItem.last(), "Qtde");
    arq->CancelarItem();
  }
  EXPECT_EQ(Linhas(), 0);
  EXPECT_DOUBLE_EQ(Saldo("A"), 50);
  const qint64 recno = LinhaGravada("A", 0.5);
  EXPECT_DOUBLE_EQ(Saldo("A"), 49.5);

  // A saved line keeps its product, supplier code and description; a line
  // being inserted takes any of them.
  struct Caso {
    const char* campo;
    const char* mensagem;
  } casos[] = {
      {"codigo", "ANA não é permitido alterar um código digitado !!! exclua o registro e inclua outro."},
      {"fornecedor", "Não é Permitido alterar um Código Digitado !!! Exclua o Registro e inclua Outro."},
      {"descricao", "Não é Permitido alterar uma Descrição já Digitado !!! Exclua o Registro e inclua Outro."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.campo);
    ASSERT_TRUE(arq->VendaDetBeforeEdit(Linha(recno)));
    const QString campo = QString::fromLatin1(c.campo);
    if (campo == "codigo") arq->Item.Codigo = "B";
    if (campo == "fornecedor") arq->Item.CodigoFornecedor = "OUTRO";
    if (campo == "descricao") arq->Item.Descricao = "PRODUTO B";
    EXPECT_FALSE(arq->GravarItem());
    EXPECT_TRUE(Roteiro.Mostrou(QString::fromUtf8(c.mensagem))) << Roteiro.Textos().toStdString();
    arq->CancelarItem();
    EXPECT_EQ(Linha(recno).Codigo, "A");
    EXPECT_EQ(Linha(recno).Descricao, "PRODUTO A");
  }
  EXPECT_DOUBLE_EQ(Saldo("A"), 49.5);
  EXPECT_DOUBLE_EQ(Saldo("B"), 50);
  ASSERT_TRUE(arq->VendaDetAfterInsert());
  arq->Item.Codigo = "A";
  arq->Item.Descricao = "PRODUTO A";
  arq->Item.CodigoFornecedor = "FA";
  arq->Item.Unidade = "UN";
  arq->Item.Qtde = 1;
  arq->Item.PrecoVenda = 10;
  EXPECT_TRUE(arq->GravarItem()) << Roteiro.Textos().toStdString();
}

TEST_F(ChecagemItem, HistoricoNaoRecebeNemPerdeLinhas) {
  Produto("A", 50);
  NovoDocumento();
  const qint64 recno = LinhaGravada("A", 2);
  form.Historico = true;
  // A new line and a changed line write nothing.
  EXPECT_FALSE(NovaLinha("A", 1));
  EXPECT_TRUE(Roteiro.Mostrou("Não é Permitido alterar Histórico !!!"));
  ASSERT_TRUE(arq->VendaDetBeforeEdit(Linha(recno)));
  arq->Item.Qtde = 5;
  EXPECT_FALSE(arq->GravarItem());
  EXPECT_FALSE(arq->ItemEditando);
  // Nor is a line removed.
  EXPECT_FALSE(arq->VendaDetBeforeDelete(Linha(recno)));
  EXPECT_TRUE(Roteiro.Mostrou("ANA não é permitido excluir histórico !!!"));
  EXPECT_EQ(Linhas(), 1);
  EXPECT_DOUBLE_EQ(Linha(recno).Qtde, 2);
  EXPECT_DOUBLE_EQ(Saldo("A"), 48);
  // "Novo Ítem" follows the kind's include right.
  form.Historico = false;
  form.Incluir = false;
  EXPECT_FALSE(arq->VendaDetAfterInsert());
  form.Incluir = true;
  EXPECT_TRUE(arq->VendaDetAfterInsert());
}

TEST_F(ChecagemItem, LimiteDeCreditoRecusaSemGravarNada) {
  Produto("A", 50);
  NovoDocumento();
  LinhaGravada("A", 2);
  double pedido = 0;
  Ganchos().VerificarLimiteCredito = [&pedido](const QString&, const std::function<double()>& valor,
                                               const std::optional<CadastroCredito>&) {
    pedido = valor();
    return pedido <= 50;
  };
  EXPECT_FALSE(NovaLinha("A", 4));
  EXPECT_DOUBLE_EQ(pedido, 60);  // the other live lines and this one
  EXPECT_EQ(Linhas(), 1);
  EXPECT_DOUBLE_EQ(Saldo("A"), 48);
  EXPECT_TRUE(NovaLinha("A", 3));
}

TEST_F(ChecagemItem, ClienteEOpcoesDaEmpresaLidosComOProduto) {
  Produto("A", 50);
  Rede("insert into cliente (fantasia,nome,preco,limitecredito) values ('JOAO','JOAO DA SILVA','2',300)");
  std::optional<CadastroCredito> lido;
  Ganchos().VerificarLimiteCredito = [&lido](const QString&, const std::function<double()>&,
                                             const std::optional<CadastroCredito>& c) {
    lido = c;
    return true;
  };
  int calculos = 0;
  Ganchos().CalcularIcms = [&calculos](const QString&, const TCabecalhoMovimento&) {
    ++calculos;
    return TotaisIcms{};
  };
  // The company's options and the customer come with the line's product:
  // neither is read apart, and the line's taxes follow the options read.
  // A database whose company register lacks an option's column reads the
  // product alone and the options apart, each alone (that one off).
  const struct {
    const char* caso;
    const char* formula;
    const char* retido;
    const char* cliente;
    bool semColuna;
    int calculos;
  } casos[] = {
      {"options off", "F", "F", "JOAO", false, 0},
      {"personalised formula", "T", "F", "JOAO", false, 1},
      {"withheld ICMS", "F", "T", "JOAO", false, 1},
      {"customer not registered", "F", "F", "NINGUEM", false, 0},
      {"withheld ICMS column missing", "T", "T", "JOAO", true, 1},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    if (c.semColuna) Rede("alter table empresa drop column calcularicmsretido");
    Rede(QStringLiteral("update empresa set usarformulapersonalizadaicm='%1'").arg(QLatin1String(c.formula)) +
         (c.semColuna ? QString() : QStringLiteral(",calcularicmsretido='%1'").arg(QLatin1String(c.retido))));
    NovoDocumento(QString::fromLatin1(c.cliente));
    lido.reset();
    calculos = 0;
    QList<QByteArray> aParte;
    SondaDoBanco().AoEnviar = [&aParte](const TConexao&, const QByteArray& sql) {
      if (!sql.contains("from estoque e") && (sql.contains("from empresa") || sql.contains("limitecredito")))
        aParte << sql;
    };
    const bool gravou = NovaLinha("A", 1);
    SondaDoBanco().AoEnviar = nullptr;
    ASSERT_TRUE(gravou) << Roteiro.Textos().toStdString();
    EXPECT_EQ(calculos, c.calculos);
    if (c.semColuna) {
      // Read apart: the options here, the customer by the credit check.
      EXPECT_FALSE(lido.has_value());
      EXPECT_FALSE(aParte.isEmpty());
      continue;
    }
    EXPECT_TRUE(aParte.isEmpty()) << aParte.join('\n').constData();
    ASSERT_TRUE(lido.has_value());
    EXPECT_EQ(lido->Achado, QByteArray(c.cliente) == "JOAO");
    EXPECT_EQ(lido->Preco, lido->Achado ? "2" : "");
    EXPECT_DOUBLE_EQ(lido->Limite, lido->Achado ? 300 : 0);
  }
}

TEST_F(ChecagemItem, TetoDaDevolucaoEQuantidadeJaDevolvida) {
  Produto("A", 50);
  Rede("insert into venda (empresa,numero,tipo,cliente,total) values ('LOJA','VN-00000009/" + ano + "','1','JOAO',100)");
  PercentualDevolucaoConsignacao = 30;
  NovaLinhaDe("Devolução do Cliente");
  arq->CancelarItem();
  EXPECT_FALSE(NovaLinha("A", 1, "UN", 30.01));
  EXPECT_TRUE(Roteiro.Mostrou("O total da Devolução não pode exceder 30 % da última venda VN-00000009/" + ano +
                              " R$ 100,00"))
      << Roteiro.Textos().toStdString();
  arq->CancelarItem();
  EXPECT_TRUE(NovaLinha("A", 1, "UN", 30)) << Roteiro.Textos().toStdString();
  PercentualDevolucaoConsignacao = 0;

  // A consigned line of 5 whose return gave back 3 is not lowered to 2.
  NovaLinhaDe("Venda Consignada");
  arq->CancelarItem();
  const qint64 consignada = LinhaGravada("A", 5);
  arq->Editar();
  arq->Venda.Destinatario = "[DC-1]";
  ASSERT_TRUE(arq->Gravar());
  Rede("insert into vendadet (empresa,numero,codigo,qtde,classificacaofiscal) values ('LOJA','DC-1','A',3,'" +
       QString::number(consignada) + "')");
  EXPECT_FALSE(MudarQtde(consignada, 2));
  EXPECT_TRUE(Roteiro.Mostrou("ANA quantidade [2] não pode ser menor que o devolvido [3] !!!"));
  arq->CancelarItem();
  EXPECT_TRUE(MudarQtde(consignada, 3)) << Roteiro.Textos().toStdString();
}

TEST_F(ChecagemItem, CamposDerivadosEUnidade) {
  Produto("A", 50);
  Rede("update estoque set detalhada='CAMISA AZUL' where codigo='A'");
  NovoDocumento();
  // Price 10, increase 10 %, discount 1, 2 days, quantity 3.
  ASSERT_TRUE(arq->VendaDetAfterInsert());
  TItemMovimento& i = arq->Item;
  i.Codigo = "A";
  i.Descricao = "PRODUTO A";
  i.Unidade = "UN";
  i.Qtde = 3;
  i.PrecoVenda = 10;
  i.Acrescimo = 10;
  i.VlDesconto = 1;
  i.Ipi = 5;
  i.CodigoFornecedor = "789";
  arq->DiasItem = "2";
  NotaFiscalCodigoBarra = true;
  ASSERT_TRUE(arq->GravarItem()) << Roteiro.Textos().toStdString();
  const TItemMovimento g = Linha(arq->Item.Recno);
  EXPECT_DOUBLE_EQ(g.Total, 60);
  EXPECT_DOUBLE_EQ(g.Desconto, 10);
  EXPECT_DOUBLE_EQ(g.VlAcrescimo, 1);
  EXPECT_DOUBLE_EQ(g.VlIpi, 3);
  EXPECT_EQ(g.Detalhada, "CAMISA AZUL (789)");
  arq->DiasItem.clear();

  // A unit that converts to another than the product's.
  Rede("update unidade set relacao=12,unidade='KG' where descricao='CX'");
  EXPECT_FALSE(NovaLinha("A", 1, "CX"));
  EXPECT_TRUE(Roteiro.Mostrou("A Unidade Relacionada na Tabela de Unidades é [KG] e está diferente da Unidade Padrão "
                              "do Arquivo de Estoque que é [UN] Corrija este Conflito !!!"));
}

TEST_F(ChecagemItem, CustoDaCompraEntraNaMediaUmaVez) {
  // The landed cost of a purchase line (12) on a product costing 11 with an
  // average of 10.
  Rede("insert into estoque (codigo,empresa,descricao,unidade,saldo,customedio,precocusto) values "
       "('A','LOJA','PRODUTO A','UN',20,10,11)");
  NovaLinhaDe("Compra", "FORNECEDOR");
  arq->CancelarItem();
  ASSERT_TRUE(NovaLinha("A", 1, "UN", 12)) << Roteiro.Textos().toStdString();
  EXPECT_DOUBLE_EQ(NumeroRede("select customedio from estoque where codigo='A'"), 11);
  EXPECT_DOUBLE_EQ(NumeroRede("select precocusto from estoque where codigo='A'"), 12);
  EXPECT_DOUBLE_EQ(NumeroRede("select precocustoantigo from estoque where codigo='A'"), 11);

  // Weighted: from the balance before the line, once; the header's save
  // with freight recosts without averaging the line again.
  MetodoCalculoCustoMedio = true;
  Rede("update estoque set saldo=20,customedio=10,precocusto=10 where codigo='A'");
  ASSERT_TRUE(NovaLinha("A", 5, "UN", 15));
  EXPECT_DOUBLE_EQ(NumeroRede("select customedio from estoque where codigo='A'"), 11);  // (10 × 20 + 15 × 5) / 25
  arq->Editar();
  arq->Venda.Frete = 10;
  ASSERT_TRUE(arq->Gravar());
  EXPECT_DOUBLE_EQ(NumeroRede("select customedio from estoque where codigo='A'"), 11);
  MetodoCalculoCustoMedio = false;

  // A service's cost never changes.
  Produto("S", 0, "UN", "LOJA", "Serviço");
  Rede("update estoque set precocusto=3 where codigo='S'");
  ASSERT_TRUE(NovaLinha("S", 1, "UN", 40));
  EXPECT_DOUBLE_EQ(NumeroRede("select precocusto from estoque where codigo='S'"), 3);
}

// A product with size/colour cells asks for the distribution of the line's
// quantity; an abandoned distribution saves nothing, the product's cost included.
TEST_F(ChecagemItem, GradeAbandonadaNaoGravaALinha) {
  modulo->CriaGrade();
  Produto("A", 10);
  Rede("update estoque set precocusto=7 where codigo='A'");
  Rede("insert into grade (id_estoque) select recno from estoque where codigo='A'");
  NovaLinhaDe("Compra", "FORNECEDOR");
  arq->CancelarItem();
  form.ChaveGrade = "0";
  EXPECT_FALSE(NovaLinha("A", 2, "UN", 9));
  EXPECT_EQ(form.Grades, 1);
  EXPECT_EQ(Linhas(), 0);
  EXPECT_DOUBLE_EQ(Saldo("A"), 10);
  EXPECT_DOUBLE_EQ(NumeroRede("select precocusto from estoque where codigo='A'"), 7);
  arq->CancelarItem();
  form.ChaveGrade = "15";
  EXPECT_TRUE(NovaLinha("A", 2, "UN", 9)) << Roteiro.Textos().toStdString();
  EXPECT_EQ(form.Grades, 2);
  EXPECT_DOUBLE_EQ(Saldo("A"), 12);
}

}  // namespace
