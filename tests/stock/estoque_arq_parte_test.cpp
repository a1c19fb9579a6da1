// The party and header fields of a document against the private server: the
// blocked customer, the overdue-title and bad-debt releases, unregistered
// customers and suppliers, the invoice number, the seller and its release on
// service orders.
#include "linha_digitada_teste.h"
#include "shared/rotinas_data.h"

namespace {

// Checks what a document accepts as party, invoice number and seller. Each test seeds rows through
// Rede, opens a document with Novo, calls the setters of arq, then compares the fields of
// arq->Venda with what was typed. Liberar holds the answer given to a release request, Liberacoes
// collects the requests, and Roteiro keeps the messages shown. The tests call Cancelar before
// opening another document, so that one case does not leak into the next.
class ParteDoDocumento : public LinhaDigitadaTeste {
 protected:
  void Novo(const QString& legenda) {
    form.Legenda = legenda;
    form.Tabela = TabelaDoCabecalho(legenda);
    form.Itens = form.Tabela + "det";
    // A failed ASSERT here leaves only Novo, not the test that called it. The two resets below
    // make each document start without a customer release and with an empty request list.
    ASSERT_TRUE(arq->VendaAfterInsert());
    Proceda->ClienteLiberado.Text = "F";
    Liberacoes.clear();
  }
  void Titulo(const QString& cliente, const QString& tipo, int diasAtras) {
    // Days late are counted from the displayed date, not the machine clock, so a title of 30 days
    // is exactly 30. The name goes into the SQL as it is, so an apostrophe would have to be
    // doubled by the caller.
    const QDate hoje = RotinasData::TextoParaData(Proceda->DataDisplay.Text);
    Rede("insert into recpag (cliente,tipo,datavencimento) values ('" + cliente + "','" + tipo + "','" +
         hoje.addDays(-diasAtras).toString("yyyy-MM-dd") + "')");
  }
};

TEST_F(ParteDoDocumento, ClienteBloqueadoEmAtrasoEFundosPerdidos) {
  // The limit is inclusive: a title 30 days late asks for a release, one of 29 days does not.
  DiasAtrasoBloqueio = 30;
  Rede(
      "insert into cliente (fantasia,limitecredito) values ('MENOS UM',-1),('MEIO',-0.5),('TRINTA',0),"
      "('VINTE NOVE',0),('DOIS',0),('PERDIDO',0)");
  Titulo("TRINTA", "2", 30);
  Titulo("VINTE NOVE", "2", 29);
  Titulo("DOIS", "2", 31);
  // With one title 31 days late and another of type 8, DOIS needs two separate releases, the
  // overdue one first.
  Titulo("DOIS", "8", 40);
  // Only 5 days late, well under the limit of 30, yet it still asks for a release: type 8 counts
  // whatever its age.
  Titulo("PERDIDO", "8", 5);
  struct Caso {
    const char* legenda;
    const char* nome;
    bool aceito;
    int liberacoes;
    const char* motivo;
  } casos[] = {
      {"Venda", "MENOS UM", false, 0, ""},
      {"Venda", "MEIO", true, 0, ""},
      {"Venda", "TRINTA", true, 1, "Liberação de Cliente|Supervisor|Liberada Venda / Pedido para o Cliente(a) TRINTA"},
      {"Venda", "VINTE NOVE", true, 0, ""},
      {"Venda", "DOIS", true, 2, "Liberação de Cliente|Supervisor|Liberada Venda / Pedido para o Cliente(a) DOIS"},
      {"Orçamento", "PERDIDO", true, 1,
       "Liberação de Cliente|Supervisor|Liberada Venda / Pedido para o Cliente(a) PERDIDO Fundos Perdidos !!!"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Novo(QString::fromUtf8(c.legenda));
    EXPECT_EQ(arq->ValidarParte(QString::fromUtf8(c.nome)), c.aceito);
    EXPECT_EQ(arq->Venda.Cliente, c.aceito ? QString::fromUtf8(c.nome) : QString());
    // This must stop the test on a mismatch, because first() below needs a non-empty list.
    ASSERT_EQ(Liberacoes.size(), c.liberacoes) << Liberacoes.join(QStringLiteral("\n")).toStdString();
    if (c.liberacoes) {
      EXPECT_EQ(Liberacoes.first(), QString::fromUtf8(c.motivo));
    }
    arq->Cancelar();
  }
  EXPECT_TRUE(Roteiro.Mostrou("ANA Cliente Bloqueado !!!"));
  // A release refused keeps the party as it was.
  Novo("Venda");
  Liberar = false;
  EXPECT_FALSE(arq->ValidarParte("TRINTA"));
  EXPECT_EQ(arq->Venda.Cliente, "");
}

TEST_F(ParteDoDocumento, NomesNaoCadastrados) {
  const QString log = "`" + Nome() + "`." + TFormProceda::TabelaLogDoMes(QDate::currentDate());
  // Answered "NAO" with the register not required: kept, and logged once.
  ClienteVendaObrigaCadastro = false;
  Novo("Venda");
  EXPECT_TRUE(arq->ValidarParte("NOVO CLIENTE"));
  EXPECT_EQ(arq->Venda.Cliente, "NOVO CLIENTE");
  EXPECT_TRUE(Roteiro.Mostrou("ANA, cliente [NOVO CLIENTE] não Encontrado. Deseja Cadastra-lo "));
  EXPECT_EQ(
      Valor("select count(*) from " + log + " where detalhe like '%deveria ser cadastrado o cliente [NOVO CLIENTE]%'"),
      "1");
  // Required: refused, the party as it was.
  ClienteVendaObrigaCadastro = true;
  // The document is still the one opened above, so the name accepted there shows that a refusal
  // leaves the party alone.
  EXPECT_FALSE(arq->ValidarParte("OUTRO"));
  EXPECT_EQ(arq->Venda.Cliente, "NOVO CLIENTE");
  arq->Cancelar();
  // A supplier not registered is emptied.
  Novo("Compra");
  // Set directly, without validation, so that the emptying can be seen.
  arq->Venda.Cliente = "ANTES";
  EXPECT_FALSE(arq->ValidarParte("DISTRIBUIDORA"));
  EXPECT_EQ(arq->Venda.Cliente, "");
  EXPECT_EQ(Roteiro.Mensagens().back().Texto, "Fornecedor não cadastrado, Verifique !!!");
  // The doubled apostrophe stores D'AVILA, so the search below also covers a name with a quote in
  // it.
  Rede("insert into fornec (fantasia,estado) values ('D''AVILA','BAHIA')");
  EXPECT_TRUE(arq->ValidarParte("D'AVILA"));
  EXPECT_EQ(arq->EstadoParte, "BAHIA");
}

TEST_F(ParteDoDocumento, NumeroDaNotaFiscal) {
  Rede("insert into danfe (empresa,notafiscal,numero) values ('LOJA','00000012','VN-00000099/26')");
  Novo("Venda");
  // Only the digits count, padded to six: "NF 7-A" gives 000007.
  EXPECT_TRUE(arq->VendaNFSetText("NF 7-A"));
  EXPECT_EQ(arq->Venda.Nf, "000007");
  // 12 matches the stored 00000012 although the widths differ. The refusal empties the field
  // instead of restoring 000007.
  EXPECT_FALSE(arq->VendaNFSetText("12"));
  EXPECT_EQ(arq->Venda.Nf, "");
  EXPECT_TRUE(Roteiro.Mostrou("ANA, este número de nota fiscal [00000012] já existe no documento [VN-00000099/26]"));
  arq->Cancelar();
  // A purchase compares its number only with other headers.
  Novo("Compra");
  EXPECT_TRUE(arq->VendaNFSetText("NF 12-A"));
  EXPECT_EQ(arq->Venda.Nf, "000012");
  arq->Cancelar();
  Rede("insert into venda (empresa,numero,nf,tipo) values ('LOJA','CP-00000001/26','000012','2')");
  Novo("Compra");
  EXPECT_FALSE(arq->VendaNFSetText("12"));
  EXPECT_TRUE(Roteiro.Mostrou("tem certeza que quer repetir ?"));
  EXPECT_EQ(arq->Venda.Nf, "");
}

TEST_F(ParteDoDocumento, VendedorEComissao) {
  Rede("insert into vendedor (nome,percentual) values ('PEDRO',5),('CARLA',3)");
  // Registered, but with a dismissal date, so refused just like an unknown name.
  Rede("insert into vendedor (nome,demissao) values ('ANTIGO','2020-01-01')");
  Rede("insert into vendedor (nome,percentual) values ('LUCAS',2)");
  Rede("insert into cliente (fantasia,vendedor) values ('MARIA','LUCAS')");
  Novo("Venda");
  EXPECT_TRUE(arq->VendaVendedorSetText("pedro"));
  EXPECT_EQ(arq->Venda.Vendedor, "PEDRO");
  EXPECT_DOUBLE_EQ(arq->Venda.Comissao, 5);
  EXPECT_FALSE(arq->VendaVendedorSetText("antigo"));
  EXPECT_FALSE(arq->VendaVendedorSetText("ninguem"));
  EXPECT_EQ(arq->Venda.Vendedor, "PEDRO");
  // Given a value by hand, so that clearing the seller is seen to zero the amount as well as the
  // percentage.
  arq->Venda.VlComissao = 7;
  EXPECT_TRUE(arq->VendaVendedorSetText(""));
  EXPECT_EQ(arq->Venda.Vendedor, "");
  EXPECT_DOUBLE_EQ(arq->Venda.Comissao, 0);
  EXPECT_DOUBLE_EQ(arq->Venda.VlComissao, 0);
  arq->Cancelar();

  // A service order's seller: a supervisor for the user without the right,
  // nothing for the seller of the customer's register.
  Novo("Ordem de Serviço");
  arq->Venda.Cliente = "JOAO";
  ASSERT_TRUE(arq->VendaVendedorSetText("PEDRO"));
  ASSERT_TRUE(arq->Gravar()) << Roteiro.Textos().toStdString();
  arq->Editar();
  arq->VendedorAnterior = "PEDRO";
  EXPECT_TRUE(arq->VendaVendedorSetText("CARLA"));
  // Exactly one request also shows that choosing the seller on the new order and saving it asked
  // for none.
  ASSERT_EQ(Liberacoes.size(), 1);
  EXPECT_EQ(Liberacoes[0], "Alteração vendedor O.S.|osalterarvendedor|Alteração de vendedor Ordem de serviço número:" +
                               arq->Venda.Numero);
  Liberar = false;
  EXPECT_FALSE(arq->VendaVendedorSetText("PEDRO"));
  EXPECT_EQ(arq->Venda.Vendedor, "CARLA");
  Liberacoes.clear();
  // A request would now be granted, so only the empty list at the end proves that the change from
  // CARLA to LUCAS asked for nothing.
  Liberar = true;
  arq->VendedorAnterior = "PEDRO";
  EXPECT_TRUE(arq->ValidarParte("MARIA"));
  EXPECT_EQ(arq->Venda.Vendedor, "LUCAS");
  EXPECT_DOUBLE_EQ(arq->Venda.Comissao, 2);
  EXPECT_TRUE(Liberacoes.isEmpty());
}

}  // namespace
