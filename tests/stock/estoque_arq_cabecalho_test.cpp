// The header rules against the private server: who may edit a document, what
// typing into its fields stores, and the deletion of a whole document with
// its lines, instalments and cash rows as one write.
#include "movimento_teste.h"

namespace {

class CabecalhoNoBanco : public MovimentoTeste {
protected:
  // A sale of two lines (5 of "A", 2 of "B") and two instalments.
  void VendaComItensEParcelas() {
    Produto("A", 100);
    Produto("B", 50);
    NovoDocumento();
    ASSERT_TRUE(NovaLinha("A", 5));
    ASSERT_TRUE(NovaLinha("B", 2));
    const QString n = arq->Venda.Numero;
    for (const char* f : {"-F01", "-F02"})
      Rede("insert into recpag (cliente,documento,empresa,maquina,tipo,valorprevisto) values ('JOAO','" + n + f +
           "','LOJA','01',2,35)");
    Rede("insert into caixa (empresa,documento,valor) values ('LOJA','" + n + "',70)");
    Rede("insert into grademovimento (empresa,numero,codigo,qtde) values ('LOJA','" + n + "','A',5)");
    arq->Debitos();
    ASSERT_EQ(arq->RecPag.size(), 2);
  }
};

TEST_F(CabecalhoNoBanco, ExclusaoDeVendaComItensEParcelas) {
  VendaComItensEParcelas();
  EXPECT_DOUBLE_EQ(Saldo("A"), 95);
  const QString n = arq->Venda.Numero;
  // Answered "NAO": nothing goes.
  Roteiro.Responder("NAO");
  EXPECT_FALSE(arq->VendaBeforeDelete());
  EXPECT_TRUE(Roteiro.Mostrou("ANA você está prestes a excluir um movimento de estoque, isso fará com que todos os "
                              "produtos abaixo relacionados e os lançamentos em Contas  ( Documento:" +
                              n + "-F01 Valor: 35"));
  EXPECT_TRUE(Liberacoes.isEmpty());
  // Confirmed but not released: nothing goes either.
  Roteiro.Responder("SIM");
  Liberar = false;
  EXPECT_FALSE(arq->VendaBeforeDelete());
  ASSERT_EQ(Liberacoes.size(), 1);
  EXPECT_EQ(Liberacoes.first(),
            "Exclusão de Movimento|VendaExcluir|Movimento Excluído Número:" + n + " Fornecedor/Cliente:JOAO Nota Fiscal:");
  EXPECT_EQ(ValorRede("select count(*) from vendadet"), "2");
  // Released: instalments, lines, grid and cash rows and the header go; stock comes back.
  Roteiro.Responder("SIM");
  Liberar = true;
  ASSERT_TRUE(arq->VendaBeforeDelete()) << Roteiro.Textos().toStdString();
  EXPECT_DOUBLE_EQ(Saldo("A"), 100);
  EXPECT_DOUBLE_EQ(Saldo("B"), 50);
  for (const char* t : {"venda", "vendadet", "recpag", "caixa", "grademovimento"})
    EXPECT_EQ(ValorRede(QStringLiteral("select count(*) from ") + t), "0") << t;
  EXPECT_TRUE(form.Avisos.contains("Excluindo... PRODUTO A..."));
  EXPECT_EQ(form.Avisos.last(), "");
  EXPECT_FALSE(arq->ExclusaoLiberada);
}

TEST_F(CabecalhoNoBanco, ExclusaoRecusada) {
  VendaComItensEParcelas();
  const QString n = arq->Venda.Numero;
  struct Caso {
    std::function<void()> preparar;
    const char* mensagem;
  };
  const TCabecalhoMovimento original = arq->Venda;
  const Caso casos[] = {
      {[&] { form.Historico = true; }, "Não é Permitido Excluir Histórico !!!"},
      {[&] { form.Excluir = false; }, "ANA, você não tem direito a Excluir !!!"},
      {[&] { arq->Venda.Nf = "000123"; }, "ANA, esta venda já tem número de nota fiscal e não deve ser excluída e sim cancelada !!!"},
      {[&] {
         Rede("insert into venda (empresa,numero,tipo) values ('LOJA','EX-00000001/26','E')");
         arq->Venda.Placa = "EX-00000001/26";
       },
       "ANA, não é possível excluir ou cancelar pois já existe a expedição de Número [EX-00000001/26]"},
      {[&] { Rede("insert into venda (empresa,numero,tipo,placa) values ('LOJA','DV-00000001/26','7','" + n + "')"); },
       "ANA, não é possível excluir esta Venda pois existe uma Movimentação associada de Número [DV-00000001/26]"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensagem);
    arq->Venda = original;
    form.Historico = false;
    form.Excluir = true;
    c.preparar();
    EXPECT_FALSE(arq->VendaBeforeDelete());
    EXPECT_TRUE(Roteiro.Mostrou(QString::fromUtf8(c.mensagem)));
    Rede("delete from venda where numero in ('EX-00000001/26','DV-00000001/26')");
  }
  EXPECT_TRUE(Liberacoes.isEmpty());
  EXPECT_EQ(ValorRede("select count(*) from vendadet"), "2");
  EXPECT_DOUBLE_EQ(Saldo("A"), 95);
  // An invoice number whose value is zero does not stand in the way.
  arq->Venda = original;
  arq->Venda.Nf = "000000";
  Roteiro.Responder("SIM");
  EXPECT_TRUE(arq->VendaBeforeDelete()) << Roteiro.Textos().toStdString();
  EXPECT_DOUBLE_EQ(Saldo("A"), 100);
}

// What each line of a deleted document had done is undone with it: a sold
// serial back in stock, a bought one out of it, the raw-material exit a sold
// line generated, the customer return the document is tied to.
TEST_F(CabecalhoNoBanco, ExclusaoDesfazOQueCadaLinhaFez) {
  modulo->CriaKitPrima();
  modulo->CriaFornec();
  Produto("A", 10);
  Produto("M", 100);
  const auto linhaComSerial = [this](const QString& codigo, const QString& serial) {
    ASSERT_TRUE(arq->VendaDetAfterInsert());
    arq->Item.Codigo = codigo;
    arq->Item.Descricao = "PRODUTO " + codigo;
    arq->Item.Unidade = "UN";
    arq->Item.Qtde = 1;
    arq->Item.CodigoFornecedor = serial;
    ASSERT_TRUE(arq->GravarItem()) << Roteiro.Textos().toStdString();
  };
  // A purchase brings serial S1 into stock; deleting it takes S1 out again.
  form.Legenda = "Compra";
  form.Seriais = "seriecp";
  NovoDocumento("FORNECEDOR");
  linhaComSerial("A", "S1");
  const QString compra = arq->Venda.Numero;
  Rede("insert into seriecp (empresa,numero,codigo,codigobarra) values ('LOJA','OUTRA','A','S1')");
  Rede("insert into serie (empresa,codigo,codigobarra,numero) values ('LOJA','A','S1','" + compra + "')");
  Roteiro.Responder("SIM");
  ASSERT_TRUE(arq->VendaBeforeDelete()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(ValorRede("select count(*) from serie"), "0");
  EXPECT_EQ(ValorRede("select count(*) from seriecp"), "1");  // another purchase's row stays
  EXPECT_DOUBLE_EQ(Saldo("A"), 10);

  // A sale takes bought serial S2 out of stock; deleting it puts S2 back
  // under the sale's number.
  form.Legenda = "Venda";
  form.Seriais = "serievn";
  Rede("insert into seriecp (empresa,numero,codigo,codigobarra) values ('LOJA','CP-00000009/26','A','S2')");
  Rede("insert into serie (empresa,codigo,codigobarra,numero) values ('LOJA','A','S2','CP-00000009/26')");
  NovoDocumento();
  linhaComSerial("A", "S2");
  EXPECT_EQ(ValorRede("select count(*) from serie"), "0");
  const QString venda = arq->Venda.Numero;
  // The line generated a raw-material exit (2 of "M"), and the sale stands
  // for a customer return that put 3 of "M" back.
  const QString linha = arq->Item.Recno ? QString::number(arq->Item.Recno) : QString();
  Rede("insert into kitprima (empresa,codigoproduto,codigo,qtde) values ('LOJA','A','M',2)");
  Rede("insert into venda (empresa,numero,tipo,placa) values ('LOJA','SI-00000001/26','5','" + venda + "(" + linha + ")')");
  Rede("insert into vendadet (empresa,numero,codigo,qtde,tipo) values ('LOJA','SI-00000001/26','M',2,'5')");
  Rede("update estoque set saldo=98 where codigo='M'");
  Rede("insert into venda (empresa,numero,tipo) values ('LOJA','DV-00000001/26','7')");
  Rede("insert into vendadet (empresa,numero,codigo,qtde,tipo) values ('LOJA','DV-00000001/26','M',3,'7')");
  Rede("update estoque set saldo=saldo+3 where codigo='M'");
  arq->Editar();
  arq->Venda.Placa = "DV-00000001/26";
  ASSERT_TRUE(arq->Gravar()) << Roteiro.Textos().toStdString();
  Roteiro.Responder("SIM");
  ASSERT_TRUE(arq->VendaBeforeDelete()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(ValorRede("select numero from serie where codigobarra='S2'"), venda);
  EXPECT_EQ(ValorRede("select count(*) from venda"), "0");
  EXPECT_EQ(ValorRede("select count(*) from vendadet"), "0");
  EXPECT_DOUBLE_EQ(Saldo("A"), 10);
  EXPECT_DOUBLE_EQ(Saldo("M"), 100);
  EXPECT_FALSE(Proceda->VarnelRede.EmTransacao());
}

// A line that may not go stops the whole deletion, and nothing is removed.
TEST_F(CabecalhoNoBanco, ExclusaoRecusadaPorUmaLinha) {
  struct Caso {
    const char* legenda;
    std::function<void(const QString& numero, qint64 linha)> preparar;
    const char* mensagem;
  };
  const Caso casos[] = {
      {"Venda",
       [this](const QString& n, qint64) {
         Rede("insert into serievn (empresa,numero,codigo,codigobarra) values ('LOJA','" + n + "','A','S9')");
       },
       "ANA será necessário apagar os seriais associados a %1 antes de excluir o produto !!!"},
      {"Locação",
       [this](const QString&, qint64 linha) {
         arq->Venda.Destinatario = "[CD-00000001/26]";
         Rede("insert into vendadet (empresa,numero,codigo,qtde,classificacaofiscal) values "
              "('LOJA','CD-00000001/26','A',1,'" + QString::number(linha) + "')");
       },
       "ANA, não é possível excluir este ítem pois está em uso pela devolução de consignação [CD-00000001/26] verifique !!!"},
      {"Venda Consignada",
       [this](const QString& n, qint64) {
         // The second of two returns named on the sale exists.
         arq->Venda.Destinatario = "[CD-00000001/26][CD-00000002/26]";
         Rede("insert into venda (empresa,numero,tipo,placa) values ('LOJA','CD-00000002/26','B','" + n + "')");
       },
       "ANA, não é possível excluir esta Venda pois existe uma devolução de consignação [CD-00000002/26] verifique !!!"},
      {"Devolução Venda Consignada", [this](const QString&, qint64) { arq->Venda.Placa = "VN-00000004/26"; },
       "ANA não é possível excluir uma devolução que já foi convertida !!!"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.legenda);
    Rede("delete from estoque");
    Rede("delete from vendadet");
    Rede("delete from venda");
    Produto("A", 10);
    form.Legenda = QString::fromUtf8(c.legenda);
    NovoDocumento();
    ASSERT_TRUE(NovaLinha("A", 2));
    const double saldo = Saldo("A");
    const QString n = arq->Venda.Numero;
    Rede("insert into recpag (cliente,documento,empresa,maquina,tipo,valorprevisto) values ('JOAO','" + n +
         "-F01','LOJA','01',2,20)");
    arq->Debitos();
    c.preparar(n, arq->Item.Recno);
    Roteiro.Responder("SIM");
    EXPECT_FALSE(arq->VendaBeforeDelete());
    QString mensagem = QString::fromUtf8(c.mensagem);
    mensagem.replace(QStringLiteral("%1"), n);
    EXPECT_TRUE(Roteiro.Mostrou(mensagem)) << Roteiro.Textos().toStdString();
    EXPECT_EQ(ValorRede("select count(*) from venda where numero='" + n + "'"), "1");
    EXPECT_EQ(ValorRede("select count(*) from vendadet where numero='" + n + "'"), "1");
    EXPECT_EQ(ValorRede("select count(*) from recpag"), "1");
    EXPECT_DOUBLE_EQ(Saldo("A"), saldo);
    EXPECT_FALSE(Proceda->VarnelRede.EmTransacao());
    Rede("delete from recpag");
    arq->RecPag.clear();
  }
}

TEST_F(CabecalhoNoBanco, DocumentoVazioNaoPerguntaMasPedeLiberacao) {
  NovoDocumento();
  ASSERT_TRUE(arq->VendaBeforeDelete());
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Liberacoes.size(), 1);
  EXPECT_EQ(ValorRede("select count(*) from venda"), "0");
}

TEST_F(CabecalhoNoBanco, QuemPodeAlterarOCabecalho) {
  NovoDocumento();
  // Without the change right only the object column (with its right) opens.
  form.Alterar = false;
  EXPECT_FALSE(arq->VendaBeforeEdit());
  EXPECT_TRUE(Roteiro.Mostrou("ANA você não tem direito a Alterar esse Lançamento !!!"));
  form.Coluna = "PLACA";
  EXPECT_FALSE(arq->VendaBeforeEdit());
  Direitos({"movimentoobjetoaltera"});
  EXPECT_TRUE(arq->VendaBeforeEdit());
  // With instalments and no "VendaMudaVendaPaga": only the object column.
  form.Alterar = true;
  form.Coluna = "CLIENTE";
  arq->RecPag = {TParcelaMovimento{1, arq->Venda.Numero + "-F01", "", "JOAO", "LOJA", 10}};
  EXPECT_FALSE(arq->VendaBeforeEdit());
  EXPECT_TRUE(Roteiro.Mostrou("ANA não é possível alterar uma Nota que já tenha pagamentos associados a ela, para tal é "
                              "necessário excluir todos os pagamentos referentes a [" +
                              arq->Venda.Numero + "] no Módulo Financeiro."));
  form.Coluna = "PLACA";
  EXPECT_TRUE(arq->VendaBeforeEdit());
  // A converted consignment return is never edited.
  form.Legenda = "Devolução Venda Consignada";
  arq->RecPag.clear();
  arq->Venda.Placa = "VN-00000003/26";
  EXPECT_FALSE(arq->VendaBeforeEdit());
  EXPECT_TRUE(Roteiro.Mostrou("ANA não é possível alterar uma devolução que já foi convertida !!!"));
  // The seller and total when editing started.
  form.Legenda = "Venda";
  arq->Venda.Placa.clear();
  arq->Venda.Vendedor = "PEDRO";
  arq->Venda.Total = 12;
  EXPECT_TRUE(arq->VendaBeforeEdit());
  EXPECT_EQ(arq->VendedorAntesEdicao, "PEDRO");
  EXPECT_DOUBLE_EQ(arq->TotalAnterior, 12);
}

TEST_F(CabecalhoNoBanco, TextosDosCampos) {
  NovoDocumento();
  // Grey fields.
  EXPECT_FALSE(arq->ReadOnly());
  EXPECT_TRUE(Roteiro.Mostrou("ANA os Campos em Cinza não podem ser Alterados !!!"));
  // A sale's observation is not typed; other kinds take it.
  EXPECT_FALSE(arq->AlteraLivre("nova"));
  EXPECT_TRUE(Roteiro.Mostrou("você não tem direito a alterar esse campo !!!"));
  form.Legenda = "Compra";
  EXPECT_TRUE(arq->AlteraLivre("nova"));
  EXPECT_EQ(arq->Venda.Observacao, "nova");
  // The date: rights, then a valid date.
  EXPECT_TRUE(arq->DataValida("02/03/2026"));
  EXPECT_EQ(arq->Venda.Data, QDate(2026, 3, 2));
  EXPECT_FALSE(arq->DataValida("32/03/2026"));
  EXPECT_TRUE(Roteiro.Mostrou("Data Invalida !!!"));
  EXPECT_FALSE(arq->Venda.Data.isValid());
  form.Alterar = false;
  EXPECT_FALSE(arq->DataValida("02/03/2026"));
  EXPECT_TRUE(Roteiro.Mostrou("ANA Você não tem Direito a Alterar esta Tabela, operação Abortada !!!"));
  EXPECT_EQ(form.Cancelamentos, 1);
  // Due date and date-time.
  QDate vencimento(2026, 1, 1);
  EXPECT_TRUE(arq->DataNula("  /  /  ", vencimento));
  EXPECT_TRUE(vencimento.isNull());
  EXPECT_FALSE(arq->DataNula("99/99/99", vencimento));
  QDateTime inicio;
  EXPECT_FALSE(arq->DataHoraNula("01/02/26 99:00", inicio));
  EXPECT_TRUE(Roteiro.Mostrou("Data Hora Invalida !!!"));
  // Texts are cleaned; a customer needs the company first when its column is shown.
  QString destino;
  EXPECT_TRUE(arq->Maiusculas("CLIENTE", "  D'AVILA; ", destino));
  EXPECT_EQ(destino, "DAVILA");
  arq->Venda.Empresa.clear();
  EXPECT_TRUE(arq->Maiusculas("CLIENTE", "X", destino));  // company column hidden
  // Inserts only through the include button; no line in an invoiced sale.
  form.Incluir = false;
  EXPECT_FALSE(arq->AntesIncluir());
  form.Incluir = true;
  form.NosItens = true;
  arq->Venda.Nf = "10";
  arq->Venda.Tipo = "1";
  EXPECT_FALSE(arq->AntesIncluir(true));
  EXPECT_TRUE(Roteiro.Mostrou("ANA não é possível incluir um ítem no movimento com nota fiscal associada !!!"));
  EXPECT_TRUE(arq->AborteInclusao(true));
  EXPECT_FALSE(arq->AborteInclusao(false));
}

}  // namespace
