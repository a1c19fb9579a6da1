// The movement data module against the private server: a new header with its
// defaults and number, the checks of a save, the effects of a saved header,
// the totals and the instalment grid.
#include "stock/estoque_arq.h"

#include <memory>

#include "schema/carga_configuracao.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "shared/rotinas_data.h"
#include "shared/vizinhos.h"
#include "support/teste.h"

namespace {

class FormTeste : public IFormMovimento {
public:
  QString Legenda = QStringLiteral("Venda");
  QString Tabela = QStringLiteral("venda"), Itens = QStringLiteral("vendadet");
  // A column counts as visible only if its name is listed here. The tests expecting the
  // company-group and nature-of-operation refusals add EMPRESA or NATUREZA first.
  QStringList Colunas;
  bool Historico = false;
  // Starts with a count of 9, which differs from QtdeItensDetalhe, so a caption showing 2 proves
  // the old count was replaced and not merely appended to.
  QString Status, Titulo = QStringLiteral("Movimento (Qtde Itens=9)");
  // Stays empty until the module asks for the freight panel, so has_value() tells whether it was
  // requested.
  std::optional<TPainelFrete> Frete;
  int Incluidos = 0;
  QString LegendaTipo() const override { return Legenda; }
  QString TabelaMovimento() const override { return Tabela; }
  QString TabelaItens() const override { return Itens; }
  bool HistoricoVisivel() const override { return Historico; }
  bool ColunaVisivel(const QString& c) const override { return Colunas.contains(c); }
  void MostrarStatus(const QString& s) override { Status = s; }
  void DocumentoIncluido() override { ++Incluidos; }
  void MostrarPainelFrete(const TPainelFrete& p) override { Frete = p; }
  QString Caption() const override { return Titulo; }
  void DefinirCaption(const QString& c) override { Titulo = c; }
  // This fixed 2 and the 7 below reappear in the caption checked by the instalment grid test.
  int QtdeItensDetalhe() const override { return 2; }
  int TotalRegistros() const override { return 7; }
};

// Fixture for a module working on real tables. SetUp fixes the session, creates the tables,
// replaces the hooks and only then builds the module; TearDown puts the shared hooks and settings
// back, since they outlive the fixture object.
class MovimentoNoBanco : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    // The user, company and cash register set here come back in the tests: messages open with ANA,
    // headers are stored under LOJA, and Maquina is 01.
    Proceda->ApelidoUsuario.Text = "ANA";
    Proceda->EmpresaPadrao.Text = "LOJA";
    Proceda->NumeroCaixa.Text = "01";
    modulo = std::make_unique<TGenericoDb>();
    modulo->CriaContador();
    modulo->CriaVenda();
    modulo->CriaVendaDet();
    modulo->CriaDanfe();
    modulo->CriaCaixa();
    modulo->CriaRecPag();
    modulo->CriaOcorreu();
    modulo->CriaEstoque();
    modulo->CriaVendedor();
    modulo->CriaNatureza();
    modulo->CriaUnidade();
    VendaClientePadrao = "CONSUMIDOR";
    VendaMemo = "Obrigado";
    CustoMudaValor = true;
    MetodoCalculoCustoMedio = false;
    // Must come before the replacements below, or it would undo them.
    RestaurarGanchos();
    // Empty tax totals keep tax out of the sums, so expected totals come from the lines and the
    // header's own amounts alone.
    Ganchos().CalcularIcms = [](const QString&, const TCabecalhoMovimento&) { return TotaisIcms{}; };
    // The amount arrives as a function and is evaluated here, when the check runs. The lambda
    // captures this, so the hook must not stay installed after the fixture is gone. With credito
    // left true, no save is stopped for credit.
    Ganchos().VerificarLimiteCredito = [this](const QString& cliente, const std::function<double()>& valor,
                                              const std::optional<CadastroCredito>&) {
      creditos.push_back({cliente, valor()});
      return credito;
    };
    // Vizinhos() is shared by the whole program, so the earlier service is kept for TearDown to
    // put back.
    liberacaoAnterior = Vizinhos().LiberacaoAutorizacao;
    // Every release request is denied, as if no supervisor held the right. Anything that needs a
    // release therefore fails in these tests.
    Vizinhos().LiberacaoAutorizacao = [](const QString&, const QString&, const QString&, bool, int, double,
                                         const QString&) { return false; };
    arq = std::make_unique<TEstoqueArq>(form);
    arq->EstoqueArqCreate();
    // Document numbers end in a two-digit year. Taking it from the session date keeps the expected
    // numbers right in any year.
    ano = Proceda->DataDisplay.Text.right(2);
  }
  void TearDown() override {
    RestaurarGanchos();
    Vizinhos().LiberacaoAutorizacao = liberacaoAnterior;
    VendaClientePadrao.clear();
    VendaMemo.clear();
    MetodoCalculoCustoMedio = false;
    TesteComBanco::TearDown();
  }
  void Rede(const QString& sql) { Sql(sql, Nome()); }
  QString ValorRede(const QString& sql) { return Valor(sql, Nome()); }
  // A saved new sale of the given customer.
  void NovaVenda(const QString& cliente = QStringLiteral("JOAO")) {
    // A failed ASSERT leaves only this helper, not the calling test, which would carry on with
    // whatever header arq holds at that point.
    ASSERT_TRUE(arq->VendaAfterInsert());
    arq->Venda.Cliente = cliente;
    ASSERT_TRUE(arq->Gravar()) << Roteiro.Textos().toStdString();
  }

  // Declared before arq because members are destroyed in reverse order: the module goes first and
  // never outlives the form it refers to.
  FormTeste form;
  std::unique_ptr<TGenericoDb> modulo;
  std::unique_ptr<TEstoqueArq> arq;
  std::vector<std::pair<QString, double>> creditos;
  bool credito = true;
  QString ano;
  decltype(ServicosVizinhos::LiberacaoAutorizacao) liberacaoAnterior;
};

TEST_F(MovimentoNoBanco, NovaVendaComPadroesENumero) {
  // A row of another company is already in the table, yet the first sale of LOJA still gets
  // 00000001.
  Rede("insert into venda (empresa,numero) values ('OUTRA','X')");
  ASSERT_TRUE(arq->VendaAfterInsert());
  EXPECT_EQ(form.Status, "Inclusão");
  EXPECT_EQ(arq->Venda.Tipo, "1");
  EXPECT_EQ(arq->Venda.Cliente, "CONSUMIDOR");
  EXPECT_EQ(arq->Venda.Observacao, "Obrigado");
  EXPECT_EQ(arq->Venda.Operador, "ANA");
  EXPECT_EQ(arq->Venda.Maquina, "01");
  EXPECT_EQ(arq->Venda.Empresa, "LOJA");
  EXPECT_EQ(arq->Venda.Data, RotinasData::TextoParaData(Proceda->DataDisplay.Text));
  // The observation is stored as typed, quote and all.
  arq->Venda.Observacao = "D'AVILA; pago'); drop table venda; --";
  ASSERT_TRUE(arq->Gravar()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(arq->Venda.Numero, "VN-00000001/" + ano);
  EXPECT_EQ(form.Status, "Gravado");
  EXPECT_EQ(form.Incluidos, 1);
  EXPECT_TRUE(arq->DocumentoIncluido);
  EXPECT_EQ(ValorRede("select observacao from venda where numero='VN-00000001/" + ano + "'"),
            "D'AVILA; pago'); drop table venda; --");
  EXPECT_EQ(ValorRede("select recno from venda where numero='VN-00000001/" + ano + "'"),
            QString::number(arq->Venda.Recno));
  // The module keeps the inserted rows as an SQL condition on recno, not as a bare list of
  // numbers.
  EXPECT_EQ(arq->RecnosIncluidos, "venda.recno='" + QString::number(arq->Venda.Recno) + "'");
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();

  // Another kind takes its own prefix and no default customer.
  form.Legenda = "Perdas";
  ASSERT_TRUE(arq->VendaAfterInsert());
  EXPECT_TRUE(arq->Venda.Cliente.isEmpty());
  // A refused new header stays open: filling in the customer and calling Gravar again is enough,
  // with no second VendaAfterInsert.
  EXPECT_FALSE(arq->Gravar());
  EXPECT_TRUE(Roteiro.Mostrou("ANA nome do Cliente não pode Ficar em Branco !!!"));
  arq->Venda.Cliente = "X";
  ASSERT_TRUE(arq->Gravar());
  EXPECT_TRUE(arq->Venda.Numero.startsWith("PE-")) << arq->Venda.Numero.toStdString();
}

TEST_F(MovimentoNoBanco, EdicaoComNumeroDeOutroDocumentoRecusada) {
  Proceda->Tmp.Executar("create table if not exists empresav (recno int auto_increment primary key, descricao varchar(15))");
  // LOJA has to be in the group table, because with the EMPRESA column visible a company that is
  // not listed is refused.
  Proceda->Tmp.Executar("insert into empresav (descricao) values ('LOJA')");
  form.Colunas << "EMPRESA";
  NovaVenda();
  const QString primeiro = arq->Venda.Numero;
  NovaVenda();
  arq->Editar();
  // The second sale tries to take the first one's number within the same company, which is the
  // pair that may not repeat.
  arq->Venda.Numero = primeiro;
  EXPECT_FALSE(arq->Gravar());
  EXPECT_TRUE(Roteiro.Mostrou("ANA, já existe um lançamento com esse número e empresa, impossível duplicar !!!"));
  EXPECT_NE(arq->Venda.Numero, primeiro);  // the changes were cancelled
  EXPECT_EQ(ValorRede("select count(*) from venda where numero='" + primeiro + "'"), "1");
  // A company outside the group is refused.
  arq->Editar();
  arq->Venda.Empresa = "NENHUMA";
  EXPECT_FALSE(arq->Gravar());
  EXPECT_TRUE(Roteiro.Mostrou("nome da empresa não cadastrado na tabela de grupo de empresas."));
}

TEST_F(MovimentoNoBanco, NotaFiscalJaEmitidaNoDanfe) {
  form.Colunas << "NATUREZA";
  Rede("insert into danfe (empresa,notafiscal,numero) values ('LOJA','00000012','VN-00000099/26')");
  Rede("insert into natureza (codigo) values ('5102')");
  ASSERT_TRUE(arq->VendaAfterInsert());
  // The invoice is reduced to its number and padded to eight digits before the lookup, so 12-A
  // matches 00000012. The nature is filled in so that the refusal can only come from the danfe
  // row.
  arq->Venda.Nf = "12-A";
  arq->Venda.Natureza = "5102";
  EXPECT_FALSE(arq->Gravar());
  EXPECT_TRUE(Roteiro.Mostrou("ANA, este número de nota fiscal [00000012] já existe no documento [VN-00000099/26], "
                              "no arquivo de danfe"));
  // The refusal also clears the typed invoice, and the header is not written.
  EXPECT_TRUE(arq->Venda.Nf.isEmpty());
  EXPECT_EQ(ValorRede("select count(*) from venda"), "0");
  // A purchase is not checked; the nature is still required with an invoice.
  form.Legenda = "Compra";
  ASSERT_TRUE(arq->VendaAfterInsert());
  arq->Venda.Cliente = "FORNECEDOR";
  arq->Venda.Nf = "12";
  EXPECT_FALSE(arq->Gravar());
  EXPECT_TRUE(Roteiro.Mostrou("Natureza da Operação é obrigatório"));
  arq->Venda.Natureza = "5102";
  EXPECT_TRUE(arq->Gravar()) << Roteiro.Textos().toStdString();
  // The document that owns the invoice keeps it.
  form.Legenda = "Venda";
  // The number can be foretold: the refused sale above used none up, and the purchase counts under
  // its own prefix, so the next sale saved will be VN-00000001.
  Rede("insert into danfe (empresa,notafiscal,numero) values ('LOJA','00000013','VN-00000001/" + ano + "')");
  ASSERT_TRUE(arq->VendaAfterInsert());
  arq->Venda.Cliente = "JOAO";
  arq->Venda.Nf = "13";
  arq->Venda.Natureza = "5102";
  EXPECT_FALSE(arq->Gravar());  // a new header has no number yet: any issued invoice refuses
  arq->Venda.Nf.clear();
  ASSERT_TRUE(arq->Gravar());
  ASSERT_EQ(arq->Venda.Numero, "VN-00000001/" + ano);
  arq->Editar();
  arq->Venda.Nf = "13";
  // Now the header carries the same number as the danfe row, so the invoice is recognised as its
  // own.
  EXPECT_TRUE(arq->Gravar()) << Roteiro.Textos().toStdString();
}

TEST_F(MovimentoNoBanco, AnoDaData) {
  ASSERT_TRUE(arq->VendaAfterInsert());
  arq->Venda.Cliente = "JOAO";
  // 1949 is refused outright, while 1950 passes that check and only raises the question about a
  // year other than the current one.
  arq->Venda.Data = QDate(1949, 12, 31);
  EXPECT_FALSE(arq->Gravar());
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Ano [1949] da data está incorreto !!! "));
  arq->Venda.Data = QDate(1950, 1, 1);
  EXPECT_FALSE(arq->Gravar());  // the question is answered "NAO"
  EXPECT_TRUE(Roteiro.Mostrou("ANA, O Ano da data está diferente do ano atual. Confirma ?"));
  // Answering no blanks the date, which is why it is set again before the second try.
  EXPECT_FALSE(arq->Venda.Data.isValid());
  arq->Venda.Data = QDate(1950, 1, 1);
  // The answer has to be queued before Gravar, which asks the question while it runs.
  Roteiro.Responder("SIM");
  EXPECT_TRUE(arq->Gravar());
  EXPECT_EQ(ValorRede("select data from venda"), "01/01/1950");
  // No write at all for a refused header.
  EXPECT_EQ(ValorRede("select count(*) from venda"), "1");
}

TEST_F(MovimentoNoBanco, TotalizaMovimentoDeixaFreteDeForaSalvoConsignacao) {
  NovaVenda();
  const QString n = arq->Venda.Numero;
  // The second line has type R, a removed line, and must not count: the document's lines are worth
  // 100, not 150.
  Rede("insert into vendadet (empresa,numero,total,tipo) values ('LOJA','" + n + "',100,'1'),('LOJA','" + n +
       "',50,'R')");
  arq->Editar();
  arq->Venda.AcrescimoTotal = 5;
  arq->Venda.Frete = 7;
  arq->Venda.DescontoTotal = 10;
  ASSERT_TRUE(arq->Gravar());
  arq->TotalizaMovimento(arq->Venda.Recno);
  // 100 + 5 − 10 = 95; the freight of 7 is left out.
  EXPECT_EQ(ValorRede("select total from venda where numero='" + n + "'").toDouble(), 95);
  EXPECT_FALSE(arq->DocumentoIncluido);
  form.Legenda = "Venda Consignada";
  arq->TotalizaMovimento(arq->Venda.Recno);
  // A consigned sale adds the freight: 100 + 5 + 7 − 10 = 102.
  EXPECT_EQ(ValorRede("select total from venda where numero='" + n + "'").toDouble(), 102);
  EXPECT_EQ(arq->Venda.Total, 102);

  // Typed increase: negative is ignored silently, a bad text is refused.
  const size_t antes = Roteiro.Mensagens().size();
  EXPECT_FALSE(arq->VendaAcrescimoTotalSetText("-1"));
  EXPECT_EQ(arq->Venda.AcrescimoTotal, 5);
  EXPECT_EQ(Roteiro.Mensagens().size(), antes);
  EXPECT_FALSE(arq->VendaAcrescimoTotalSetText("1.2.3"));
  EXPECT_TRUE(Roteiro.Mostrou("Valor Acréscimo"));
  EXPECT_TRUE(arq->VendaAcrescimoTotalSetText("6"));
  // Typing an increase recomputes the total in memory as 100 + 6 − 10 = 96. The freight is not in
  // it, although the legend is still the consigned one.
  EXPECT_DOUBLE_EQ(arq->Venda.Total, 100 + 6 - 10);

  // Typed line total to price, and a quantity of zero refused.
  EXPECT_DOUBLE_EQ(*arq->TotalInvertido(10, 3, 0), 3.3333);
  EXPECT_FALSE(arq->TotalInvertido(10, 0, 0).has_value());
  EXPECT_TRUE(Roteiro.Mostrou("ANA é necessário definir a Quantidade Primeiro !!!"));
  EXPECT_TRUE(arq->TotalDigitado);
}

TEST_F(MovimentoNoBanco, DescontoAcimaDoMaximoPedeLiberacao) {
  DescontoMaximo = 10;
  NovaVenda();
  const QString n = arq->Venda.Numero;
  // With lines worth 100, an amount reads directly as a percentage: 12 is over the limit of 10 and
  // needs a release, 8 is within it and leaves 92.
  Rede("insert into vendadet (empresa,numero,total,tipo) values ('LOJA','" + n + "',100,'1')");
  arq->Editar();
  EXPECT_FALSE(arq->VendaDescontoTotalSetText("12"));  // no supervisor holds the right
  EXPECT_TRUE(Roteiro.Mostrou("ANA Desconto superior ao Máximo permitido na configuração que é de (10,00 %)"));
  EXPECT_EQ(arq->Venda.DescontoTotal, 0);
  EXPECT_TRUE(arq->VendaDescontoTotalSetText("8"));
  EXPECT_DOUBLE_EQ(arq->Venda.Total, 92);
  // TearDown does not reset this limit, so it is put back here for the tests that follow.
  DescontoMaximo = 0;
}

// The grid is filled from the first source that has rows: instalments under the document number,
// then under the invoice number, then the customer-account one of equal amount. The test adds rows
// from the weakest source to the strongest, leaving the earlier ones in place, so each step also
// proves the precedence.
TEST_F(MovimentoNoBanco, GradeDeParcelasEFallbacks) {
  NovaVenda("JOAO");
  const QString n = arq->Venda.Numero;
  // Inserts one instalment straight into the table, so the module sees it only when it next loads
  // the grid.
  auto titulo = [this](const QString& doc, const QString& tipo, const QString& cliente, double valor) {
    Rede("insert into recpag (empresa,maquina,tipo,documento,cliente,valorprevisto) values ('LOJA','01','" + tipo +
         "','" + doc + "','" + cliente + "'," + QString::number(valor) + ")");
  };
  // Nothing under the number: empty grid.
  arq->Debitos();
  EXPECT_TRUE(arq->RecPag.isEmpty());
  // The customer-account instalment of the same amount.
  Rede("update venda set total=150 where numero='" + n + "'");
  titulo("C.CLIENTE", "2", "JOAO", 150);
  titulo("C.CLIENTE", "2", "JOAO", 99);
  // The header was changed by SQL behind the module's back; positioning on it again reloads both
  // the header and its grid. The instalment of 99 stays out because its amount differs from the
  // total of 150.
  ASSERT_TRUE(arq->Posicionar(arq->Venda.Recno));
  ASSERT_EQ(arq->RecPag.size(), 1);
  EXPECT_EQ(arq->RecPag[0].ValorPrevisto, 150);
  EXPECT_EQ(Proceda->ClienteLiberado.Text, "F");
  EXPECT_EQ(form.Titulo, "Movimento (Qtde Itens=2) (Total 7 registros use filtro)");
  // By the invoice number.
  Rede("update venda set nf='000777' where numero='" + n + "'");
  titulo("000777-F01", "2", "JOAO", 75);
  ASSERT_TRUE(arq->Posicionar(arq->Venda.Recno));
  ASSERT_EQ(arq->RecPag.size(), 1);
  EXPECT_EQ(arq->RecPag[0].Documento, "000777-F01");
  // By the number, receivables only for a sale.
  titulo(n + "-F01", "2", "JOAO", 50);
  titulo(n + "-F02", "4", "JOAO", 50);
  titulo(n + "-P01", "1", "JOAO", 50);
  ASSERT_TRUE(arq->Posicionar(arq->Venda.Recno));
  // Types 2 and 4 are shown; type 1 is left out for a sale.
  EXPECT_EQ(arq->RecPag.size(), 2);
  // A loss shows every instalment of its number.
  Rede("update venda set tipo='P' where numero='" + n + "'");
  ASSERT_TRUE(arq->Posicionar(arq->Venda.Recno));
  EXPECT_EQ(arq->RecPag.size(), 3);
}

TEST_F(MovimentoNoBanco, VendedorNovoSoNoCaixaDaVenda) {
  Rede("insert into vendedor (nome) values ('PEDRO'),('PAULA')");
  NovaVenda();
  const QString n = arq->Venda.Numero;
  // Three cash rows: the sale's number, the same number with a suffix, and another document. The
  // new seller must reach the first two only.
  Rede("insert into caixa (empresa,documento,vendedor) values ('LOJA','" + n + "','PEDRO'),('LOJA','" + n +
       "-1','PEDRO'),('LOJA','VN-00000099/26','PEDRO')");
  arq->Editar();
  arq->Venda.Vendedor = "PAULA";
  ASSERT_TRUE(arq->Gravar()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(ValorRede("select count(*) from caixa where vendedor='PAULA'"), "2");
  EXPECT_EQ(ValorRede("select vendedor from caixa where documento='VN-00000099/26'"), "PEDRO");
  // An unknown seller is refused.
  arq->Editar();
  arq->Venda.Vendedor = "NINGUEM";
  EXPECT_FALSE(arq->Gravar());
  EXPECT_TRUE(Roteiro.Mostrou("ANA funcionário/vendedor não cadastrado !!!"));
  // A purchase never touches cash rows.
  form.Legenda = "Compra";
  ASSERT_TRUE(arq->VendaAfterInsert());
  arq->Venda.Cliente = "FORNECEDOR";
  arq->Venda.Vendedor = "PEDRO";
  ASSERT_TRUE(arq->Gravar());
  EXPECT_EQ(ValorRede("select count(*) from caixa where vendedor='PAULA'"), "2");
}

TEST_F(MovimentoNoBanco, CustoMedioPonderadoDaCompra) {
  // Turned on for this test only; SetUp and TearDown both switch it off.
  MetodoCalculoCustoMedio = true;
  // A fixed unit cost of 13 leaves only the averaging itself to be checked.
  Ganchos().CalculaCustoItem = [](const TCabecalhoMovimento&, const TItemCompra&, const TProdutoCusto&, double,
                                  std::optional<double>) { return 13.0; };
  std::vector<QString> kits;
  Ganchos().AtualizaCustoKitPrima = [&kits](const QString&, const QString& codigo, const QString& custo) {
    kits.push_back(codigo + "=" + custo);
  };
  // The balance of 15 already includes the 5 units of the purchase below, so 10 units were held
  // before at a cost of 10.
  Rede("insert into estoque (empresa,codigo,unidade,precocusto,customedio,saldo) values ('LOJA','P1','UN',10,10,15)");
  form.Legenda = "Compra";
  ASSERT_TRUE(arq->VendaAfterInsert());
  arq->Venda.Cliente = "FORNECEDOR";
  ASSERT_TRUE(arq->Gravar());
  Rede("insert into vendadet (empresa,numero,codigo,unidade,qtde,precovenda,total) values ('LOJA','" +
       arq->Venda.Numero + "','P1','UN',5,13,65)");
  // Without freight, increase or discount the purchase's save leaves costs alone.
  arq->Editar();
  ASSERT_TRUE(arq->Gravar());
  EXPECT_EQ(ValorRede("select concat(customedio) from estoque where codigo='P1'").toDouble(), 10);
  // The form's discount apportionment forces it.
  arq->VendaAfterPost(false);
  // (10 × 10 + 5 × 13) / 15 = 11. The last cost becomes 13 and the one it replaces, 10, is kept in
  // precocustoantigo.
  EXPECT_DOUBLE_EQ(ValorRede("select concat(customedio) from estoque where codigo='P1'").toDouble(), 11);
  EXPECT_DOUBLE_EQ(ValorRede("select concat(precocusto) from estoque where codigo='P1'").toDouble(), 13);
  EXPECT_DOUBLE_EQ(ValorRede("select concat(precocustoantigo) from estoque where codigo='P1'").toDouble(), 10);
  // The kits using this product are told of its new cost exactly once, although the purchase was
  // saved twice before.
  ASSERT_EQ(kits.size(), 1u);
  EXPECT_TRUE(kits[0].startsWith("P1=13")) << kits[0].toStdString();
}

TEST_F(MovimentoNoBanco, FreteAPagarPerguntadoDepoisDosItens) {
  form.Legenda = "Compra";
  ASSERT_TRUE(arq->VendaAfterInsert());
  arq->Venda.Cliente = "FORNECEDOR";
  ASSERT_TRUE(arq->Gravar());
  const QString n = arq->Venda.Numero;
  // The line starts with an old date so that the header's date reaching it can be seen.
  Rede("insert into vendadet (empresa,numero,codigo,data) values ('LOJA','" + n + "','P1','2020-01-01')");
  arq->Editar();
  // The freight is what raises the question during the save; the yes queued below then opens the
  // panel.
  arq->Venda.Frete = 10;
  arq->Venda.Data = RotinasData::TextoParaData(Proceda->DataDisplay.Text);
  Roteiro.Responder("SIM");
  ASSERT_TRUE(arq->Gravar());
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Deseja Lançar o valor do Frete para Contas a Pagar ?"));
  ASSERT_TRUE(form.Frete.has_value());
  EXPECT_EQ(form.Frete->Historico, "Pagamento Frete Doc.: " + n);
  // The panel receives the amount as text, with a decimal comma.
  EXPECT_EQ(form.Frete->Valor, "10,00");
  // The items already follow the header's date.
  EXPECT_EQ(ValorRede("select data from vendadet"), arq->Venda.Data.toString("dd/MM/yyyy"));
}

}  // namespace
