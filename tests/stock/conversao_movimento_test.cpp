// Converting movement documents through the conversion dialog, on the test
// server: budgets into sales and service orders (quantities, stock, titles,
// the budget's remainder, the supplier order), refusals that keep nothing,
// pré-pedidos, consigned sales in place, and the costs of a purchase.
#include "stock/telas/estoque_movimento_converter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include "shared/dados/configuracao.h"
#include "shared/variaveis.h"
#include "stock/dados/consignacao_dados.h"
#include "shared/escrita_rede.h"
#include "stock/movimento_teste.h"
#include "support/outra_estacao.h"
#include "support/texto_teste.h"

namespace {

// The conversion tests write a document and its lines straight into the test server's tables,
// drive the dialog's own controls through Converter, and then read the tables, balances and
// messages back. Expected numbers such as VN-00000001 rely on a test starting with no document of
// that kind. Cabecalho comes before Converter because the dialog is opened on the record number it
// returns. The process-wide stock and cost settings are saved in SetUp and put back in TearDown,
// since tests change them freely. The last two tests leave the dialog out and call the relation of
// a consigned sale with its returns directly.
class ConversaoMovimento : public MovimentoTeste {
protected:
  // The base fixture runs first, because the hooks and the dialog context used here belong to the
  // environment it prepares. Both global settings are saved before being changed, so TearDown can
  // hand them on as they were found.
  void SetUp() override {
    MovimentoTeste::SetUp();
    estoqueNegativo = EstoqueNegativo;
    ponderado = MetodoCalculoCustoMedio;
    // Lack of balance refuses a conversion by default; a test that wants balances below zero turns
    // this on itself.
    EstoqueNegativo = false;
    // An item's cost becomes simply its price, so cost expectations can be worked out by hand: a
    // purchase line at 12 costs 12.
    Ganchos().CalculaCustoItem = [](const TCabecalhoMovimento&, const TItemCompra& i, const TProdutoCusto&, double,
                                    std::optional<double>) { return i.PrecoVenda; };
    // The kit sheets are left out of these tests, so the hook does nothing and no kit table is
    // needed.
    Ganchos().AtualizaCustoKitPrima = [](const QString&, const QString&, const QString&) {};
    // Today is taken from the dialog's own context rather than from the machine, so dates written
    // by the tests and dates written by the conversion are counted from the same day.
    hoje = TEstoqueMovimentoConverter::Contexto().Hoje;
  }
  // The path list is cleared as well as the two settings, because a restricted list left behind
  // would hide paths from the next test. The base goes last, after everything set up on top of it
  // is undone.
  void TearDown() override {
    EstoqueNegativo = estoqueNegativo;
    MetodoCalculoCustoMedio = ponderado;
    TipoConversao.clear();
    MovimentoTeste::TearDown();
  }
  // Replaces the whole option list, so options from an earlier call do not add up. The keys are
  // stored in ascending order whatever order the caller gives.
  void Opcoes(QStringList chaves) {
    std::sort(chaves.begin(), chaves.end());
    Proceda->ListaConfigRede = chaves;
  }
  // A header of `tabela`; its record number.
  QString Cabecalho(const QString& tabela, const QString& numero, const QString& tipo,
                    const QString& extra = QString(), const QString& valores = QString()) {
    // `extra` and `valores` are pasted into the statement as they come, so both must start with a
    // comma and name the same number of columns and values: ",placa" goes with ",'ABC1234'". The
    // record is then looked up by number alone, so the number has to be unique in the table when
    // this is called.
    Rede("insert into " + tabela + " (empresa,numero,tipo,cliente,data,observacao,descontototal" + extra +
         ") values ('LOJA','" + numero + "','" + tipo + "','JOAO','" + hoje.addDays(-3).toString("yyyy-MM-dd") +
         "','obs',0" + valores + ")");
    return ValorRede("select recno from " + tabela + " where numero='" + numero + "'");
  }
  // Adds a line dated yesterday with total = qtde * preco. The line's tipo is '3' whatever the
  // header's is, so a check on the tipo of a converted line really shows that the conversion wrote
  // it. The description "PRODUTO " plus the code is what the refusal messages quote.
  void Linha(const QString& tabela, const QString& numero, const QString& codigo, double qtde, double preco,
             const QString& extra = QString(), const QString& valores = QString()) {
    Rede("insert into " + tabela + " (empresa,numero,tipo,codigo,descricao,qtde,precovenda,total,data" + extra +
         ") values ('LOJA','" + numero + "','3','" + codigo + "','PRODUTO " + codigo + "'," + QString::number(qtde) +
         "," + QString::number(preco) + "," + QString::number(qtde * preco) + ",'" +
         hoje.addDays(-1).toString("yyyy-MM-dd") + "'" + valores + ")");
  }
  // Runs a path through the dialog as the user would choose it.
  bool Converter(const QString& recno, const QString& tabela, const QString& legenda, const QString& caminho,
                 std::function<void(TEstoqueMovimentoConverter&)> antes = {}) {
    // A new dialog serves each conversion, so no choice or check box carries over from the one
    // before.
    TEstoqueMovimentoConverter d;
    d.Preparar(recno, tabela, legenda, QString());
    const int i = d.CbConverter->findText(caminho);
    // A path that is not offered is reported here by name. It is an EXPECT because gtest's ASSERT
    // macros cannot return from a function that has a result.
    EXPECT_GE(i, 0) << caminho.toStdString();
    d.CbConverter->setCurrentIndex(i);
    // `antes` runs after the path is chosen and just before the button, so it can tick boxes or
    // even replace the chosen path.
    if (antes) antes(d);
    const bool r = d.BtSigaConverterClick();
    // The button's return value and the dialog's Resultado must tell the same outcome, for
    // refusals as well as for successes.
    EXPECT_EQ(r, d.Resultado);
    return r;
  }
  QDate hoje;
  bool estoqueNegativo = false, ponderado = false;
};

TEST_F(ConversaoMovimento, CaminhosDoDialogo) {
  const QString recno = Cabecalho("os", "OR-00000001/" + ano, "3");
  TEstoqueMovimentoConverter d;
  d.Preparar(recno, "os", "Orçamento", QString());
  EXPECT_EQ(d.CbConverter->count(), 7);
  // isHidden is asked instead of isVisible: the dialog is not shown here, and in Qt a child of a
  // window that is not shown is not visible even when it was not hidden itself.
  EXPECT_FALSE(d.CkManterOrcamento->isHidden());
  EXPECT_TRUE(d.CkManterPrePedido->isHidden());
  EXPECT_EQ(d.LbConverter->text(), "Converter OR-00000001/" + ano + " LOJA");
  // Entries are separated by line breaks and start with the legend they apply to in brackets. Of
  // these two only the first is for "Orçamento", so one path is left.
  TipoConversao = "[Orçamento] Orçamento -> Venda\r\n[Venda] Venda -> Simples Remessa";
  // The same dialog is prepared a second time, so the count of 1 also shows that the list is
  // rebuilt and not appended to the seven paths already there.
  d.Preparar(recno, "os", "Orçamento", QString());
  ASSERT_EQ(d.CbConverter->count(), 1);
  EXPECT_EQ(d.CbConverter->itemText(0), "Orçamento -> Venda");
}

// The quantity to convert comes from the line's altura. A has 10 units with altura 4, so the sale
// gets 4 * 5 = 20, the balance goes from 50 to 46 and 6 units stay in the budget. B has no altura
// and is left alone.
TEST_F(ConversaoMovimento, OrcamentoPelaAlturaComTitulos) {
  Produto("A", 50);
  Produto("B", 50);
  const QString orcamento = "OR-00000007/" + ano;
  const QString recno = Cabecalho("os", orcamento, "3");
  Linha("osdet", orcamento, "A", 10, 5, ",altura", ",4");
  Linha("osdet", orcamento, "B", 2, 3);
  // One title received ten days after its date, one still open.
  const QString doc = hoje.addDays(-20).toString("yyyy-MM-dd");
  Rede("insert into recpag (empresa,documento,tipo,datadocumento,datavencimento,datapagamento,valorprevisto) values "
       "('LOJA','" + orcamento + "-F01','4','" + doc + "','" + hoje.addDays(-10).toString("yyyy-MM-dd") + "','" +
       hoje.addDays(-10).toString("yyyy-MM-dd") + "',10),('LOJA','" + orcamento + "-F02','2','" + doc + "','" +
       hoje.addDays(10).toString("yyyy-MM-dd") + "',null,10)");
  ASSERT_TRUE(Converter(recno, "os", "Orçamento", "Orçamento -> Venda")) << Roteiro.Textos().toStdString();
  const QString venda = "VN-00000001/" + ano;
  EXPECT_TRUE(Roteiro.Mostrou("Orçamento (" + orcamento + ") convertido para (" + venda + ")"));
  EXPECT_EQ(Variaveis->NumeroMovimentoConvertido, venda);
  // There is no filter by number on purpose of the check: a line for B, or a second one for A,
  // would show up in this result.
  EXPECT_EQ(ValorRede("select concat(codigo,' ',qtde,' ',total,' ',tipo) from vendadet"), "A 4.0000 20.0000 1");
  EXPECT_DOUBLE_EQ(NumeroRede("select total from venda where numero='" + venda + "'"), 20);
  EXPECT_DOUBLE_EQ(Saldo("A"), 46);
  EXPECT_DOUBLE_EQ(Saldo("B"), 50);
  // The budget keeps the rest: 6 of A, B untouched, its header too.
  EXPECT_EQ(ValorRede("select group_concat(concat(codigo,' ',qtde,' ',ifnull(altura,0)) order by codigo) from osdet"),
            "A 6.0000 0.0000,B 2.0000 0.0000");
  EXPECT_EQ(ValorRede("select count(*) from os"), "1");
  // The titles carry the sale's number; the received one keeps its payment date.
  EXPECT_EQ(ValorRede("select group_concat(concat(documento,' ',tipo,' ',datapagamento) order by documento) from "
                      "recpag where datapagamento is not null"),
            venda + "-F01 4 " + hoje.addDays(-10).toString("yyyy-MM-dd"));
  // The open title keeps its term, not its dates. From 20 days ago to 10 days ahead is 30 days, so
  // it is now dated today and falls due 30 days from today.
  EXPECT_EQ(ValorRede("select concat(documento,' ',tipo,' ',datadocumento,' ',datavencimento) from recpag where "
                      "datapagamento is null"),
            venda + "-F02 2 " + hoje.toString("yyyy-MM-dd") + " " + hoje.addDays(30).toString("yyyy-MM-dd"));
}

// The lines are placed so that the refusal comes late: A has enough balance, S is a service with
// none, and B asks for 3 with 1 in stock. Whatever was done for A by then must be undone too.
TEST_F(ConversaoMovimento, FaltaDeSaldoRecusaTudo) {
  Produto("A", 50);
  Produto("B", 1);
  Produto("S", 0, "UN", "LOJA", "Serviço");
  const QString orcamento = "OR-00000002/" + ano;
  const QString recno = Cabecalho("os", orcamento, "3");
  Linha("osdet", orcamento, "A", 2, 5);
  Linha("osdet", orcamento, "S", 1, 30);
  Linha("osdet", orcamento, "B", 3, 5);
  EXPECT_FALSE(Converter(recno, "os", "Orçamento", "Orçamento -> Venda"));
  EXPECT_TRUE(Roteiro.Mostrou("O ítem [PRODUTO B] não tem saldo suficiente em estoque conversão abortada."))
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(ValorRede("select count(*) from venda"), "0");
  EXPECT_EQ(ValorRede("select count(*) from vendadet"), "0");
  // A was covered, 2 out of 50, yet its balance is whole again because the conversion stands or
  // falls as one.
  EXPECT_DOUBLE_EQ(Saldo("A"), 50);
  EXPECT_EQ(ValorRede("select count(*) from osdet"), "3");
  // A path with no target is refused the same way.
  EXPECT_FALSE(Converter(recno, "os", "Orçamento", "Orçamento -> Venda", [](TEstoqueMovimentoConverter& d) {
    // The path is added to the combo by hand and then selected, replacing the one Converter had
    // chosen. This reaches the button with a text that leads to no target document.
    d.CbConverter->addItem("Venda Consignada -> Venda e Entrada Interna");
    d.CbConverter->setCurrentIndex(d.CbConverter->count() - 1);
  }));
  EXPECT_TRUE(Roteiro.Mostrou("não gera documento algum")) << Roteiro.Textos().toStdString();
  // With negative stock allowed the whole budget goes, the service never moving.
  EstoqueNegativo = true;
  // The same budget converts now, which also shows that the two refusals left it usable. B goes to
  // 1 - 3 = -2, S stays at 0, and with nothing left to convert the budget's header is removed.
  ASSERT_TRUE(Converter(recno, "os", "Orçamento", "Orçamento -> Venda")) << Roteiro.Textos().toStdString();
  EXPECT_DOUBLE_EQ(Saldo("B"), -2);
  EXPECT_DOUBLE_EQ(Saldo("S"), 0);
  EXPECT_EQ(ValorRede("select count(*) from os"), "0");
}

// Marks select whole lines: with '*' on B and D only those two go to the sale. Unlike a conversion
// by altura, the budget's lines are not reduced, and all five remain.
TEST_F(ConversaoMovimento, LinhasMarcadasMantemOrcamento) {
  const QString orcamento = "OR-00000003/" + ano;
  const QString recno = Cabecalho("os", orcamento, "3");
  for (const char* c : {"A", "B", "C", "D", "E"}) {
    Produto(c, 10);
    Linha("osdet", orcamento, c, 1, 2, ",converte", QString(",'") + (QString(c) == "B" || QString(c) == "D" ? "*" : "") + "'");
  }
  Rede("insert into recpag (empresa,documento,tipo,datadocumento,datavencimento) values ('LOJA','" + orcamento +
       "-F01','2','" + hoje.toString("yyyy-MM-dd") + "','" + hoje.toString("yyyy-MM-dd") + "')");
  ASSERT_TRUE(Converter(recno, "os", "Orçamento", "Orçamento -> Venda")) << Roteiro.Textos().toStdString();
  const QString venda = "VN-00000001/" + ano;
  // The mark itself is not carried over: converte arrives empty in the sale's lines.
  EXPECT_EQ(ValorRede("select group_concat(concat(codigo,'[',converte,']') order by codigo) from vendadet"), "B[],D[]");
  EXPECT_EQ(ValorRede("select count(*) from osdet"), "5");
  // The title moves to the sale even though the budget is kept, so it is not owed under both
  // numbers.
  EXPECT_EQ(ValorRede("select documento from recpag"), venda + "-F01");
}

// Budgets and service orders share the tables os and osdet and are told apart by tipo, '3' for the
// budget and '0' for the order. The queries therefore filter by tipo.
TEST_F(ConversaoMovimento, NumeracaoSimilarDaOrdemDeServico) {
  Opcoes({"numeracaosimilar"});
  EstoqueNegativo = true;
  Produto("A", 5);
  for (const QString& orcamento : {QString("OR-00000123/24"), QString("OR-00000124/24")}) {
    // The record number is read again in each round, since each budget is a new header.
    const QString recno = Cabecalho("os", orcamento, "3");
    Linha("osdet", orcamento, "A", 1, 5);
    ASSERT_TRUE(Converter(recno, "os", "Orçamento", "Orçamento -> Ordem de Serviço")) << Roteiro.Textos().toStdString();
  }
  // The first takes the budget's digits; the second finds them taken... only when already used.
  EXPECT_EQ(ValorRede("select group_concat(numero order by recno) from os where tipo='0'"),
            "OS-00000123/24,OS-00000124/24");
  // This budget reuses the digits of the first one. OS-00000123/24 exists by now, so the order
  // falls back to the ordinary sequence, number 1 with the current year.
  const QString recno = Cabecalho("os", "OR-00000123/24", "3");
  Linha("osdet", "OR-00000123/24", "A", 1, 5);
  ASSERT_TRUE(Converter(recno, "os", "Orçamento", "Orçamento -> Ordem de Serviço"));
  EXPECT_EQ(ValorRede("select numero from os where tipo='0' order by recno desc limit 1"), "OS-00000001/" + ano);
  EXPECT_EQ(ValorRede("select count(*) from osdet where tipo='0'"), "3");
  // Three orders of one unit each were taken from 5, which shows that a service order moves the
  // stock as a sale does.
  EXPECT_DOUBLE_EQ(Saldo("A"), 2);
}

// The pré-pedido lives in the same tables as the sale, with tipo 'D', so the first check reads
// venda without a filter: a single row means that the source was removed.
TEST_F(ConversaoMovimento, PrePedidoParaVenda) {
  Produto("A", 9);
  const QString pre = "PP-00000004/" + ano;
  const QString recno = Cabecalho("venda", pre, "D", ",placa", ",'ABC1234'");
  Linha("vendadet", pre, "A", 2, 4);
  ASSERT_TRUE(Converter(recno, "venda", "Pré-Pedido", "Pré-Pedido -> Venda")) << Roteiro.Textos().toStdString();
  // The sale names the pré-pedido in its plate, and the pré-pedido is gone.
  EXPECT_EQ(ValorRede("select concat(numero,' ',placa,' ',tipo) from venda"), "VN-00000001/" + ano + " " + pre + " 1");
  EXPECT_EQ(ValorRede("select count(*) from vendadet"), "1");
  EXPECT_DOUBLE_EQ(Saldo("A"), 7);
  // Kept when asked, and the single sale keeps the source's plate.
  const QString outro = "PP-00000005/" + ano;
  const QString recno2 = Cabecalho("venda", outro, "D", ",placa", ",'ABC1234'");
  Linha("vendadet", outro, "A", 1, 4);
  // "Venda Única" differs in what happens to the plate: it keeps ABC1234 instead of taking the
  // pré-pedido's number. The check box is ticked through `antes`, before the button is pressed.
  ASSERT_TRUE(Converter(recno2, "venda", "Pré-Pedido", "Pré-Pedido -> Venda Única",
                        [](TEstoqueMovimentoConverter& d) { d.CkManterPrePedido->setChecked(true); }));
  EXPECT_EQ(ValorRede("select placa from venda where numero='VN-00000002/" + ano + "'"), "ABC1234");
  EXPECT_EQ(ValorRede("select count(*) from venda where numero='" + outro + "'"), "1");
}

// A consigned sale with no marked lines is turned into the sale itself: the record number stays,
// while number and tipo change and the old number goes to the plate. The balance of 8 does not
// move in either conversion.
TEST_F(ConversaoMovimento, ConsignacaoNoLugarECopia) {
  Produto("A", 8);
  const QString vc = "VC-00000001/" + ano;
  const QString recno = Cabecalho("venda", vc, "A");
  Linha("vendadet", vc, "A", 2, 10);
  Rede("insert into recpag (empresa,documento,tipo,datadocumento,datavencimento) values ('LOJA','" + vc +
       "-F01','2','" + hoje.toString("yyyy-MM-dd") + "','" + hoje.toString("yyyy-MM-dd") + "')");
  ASSERT_TRUE(Converter(recno, "venda", "Venda Consignada", "Venda Consignada -> Venda")) << Roteiro.Textos().toStdString();
  const QString venda = "VN-00000001/" + ano;
  EXPECT_TRUE(Roteiro.Mostrou("Gerado Venda Número (" + venda + ") "));
  EXPECT_EQ(ValorRede("select concat(recno,' ',numero,' ',tipo,' ',placa) from venda"),
            recno + " " + venda + " 1 " + vc);
  EXPECT_EQ(ValorRede("select concat(numero,' ',tipo) from vendadet"), venda + " 1");
  EXPECT_EQ(ValorRede("select documento from recpag"), venda + "-F01");
  EXPECT_DOUBLE_EQ(Saldo("A"), 8);
  // A marked line makes a copy: the consigned sale stays as it was.
  const QString vc2 = "VC-00000002/" + ano;
  const QString recno2 = Cabecalho("venda", vc2, "A");
  Linha("vendadet", vc2, "A", 1, 10, ",converte", ",'*'");
  Linha("vendadet", vc2, "A", 3, 10);
  ASSERT_TRUE(Converter(recno2, "venda", "Venda Consignada", "Venda Consignada -> Pedido"));
  const QString pedido = "PD-00000001/" + ano;
  EXPECT_EQ(ValorRede("select concat(tipo,' ',placa) from venda where numero='" + pedido + "'"), "6 " + vc2);
  // The mark on one line decides that a copy is made, not which lines go into it: both lines are
  // in the order.
  EXPECT_EQ(ValorRede("select count(*) from vendadet where numero='" + pedido + "' and tipo='6'"), "2");
  EXPECT_EQ(ValorRede("select tipo from venda where numero='" + vc2 + "'"), "A");
  EXPECT_DOUBLE_EQ(Saldo("A"), 8);
}

// The purchase is 10 units at 12 over a balance of 20. Weighted: (20 * 9 + 10 * 12) / 30 = 10,
// starting from the cost price 9 and not from the stored average 7. Not weighted: (8 + 12) / 2 =
// 10, starting from the stored average. With a stored average of 0 there is nothing to average
// with, and the new cost 12 stands alone.
TEST_F(ConversaoMovimento, CustosDaCompra) {
  struct Caso {
    bool ponderado;
    double precoCusto, custoMedio, saldoAntes;
    // Days from today to the date of the order's line; negative means before today.
    int diasLinha;
    double medio;
  } casos[] = {{true, 9, 7, 20, 0, 10}, {false, 9, 8, 20, -1, 10}, {false, 9, 0, 20, -1, 12}};
  int n = 0;
  for (const Caso& c : casos) {
    ++n;
    MetodoCalculoCustoMedio = c.ponderado;
    // Each case has its own product and order, so the costs left by one do not enter the next. The
    // single digit also builds the document numbers, which holds for up to nine cases.
    const QString codigo = "P" + QString::number(n);
    Rede("insert into estoque (codigo,empresa,descricao,unidade,saldo,tipoproduto,precocusto,customedio) values ('" +
         codigo + "','LOJA','X','UN'," + QString::number(c.saldoAntes) + ",'Produto'," + QString::number(c.precoCusto) +
         "," + QString::number(c.custoMedio) + ")");
    const QString pf = "PF-0000000" + QString::number(n) + "/" + ano;
    const QString recno = Cabecalho("venda", pf, "9");
    // The line is written here and not through Linha, which fixes tipo '3' and yesterday's date,
    // while this one needs tipo '9' and the date of the case.
    Rede("insert into vendadet (empresa,numero,tipo,codigo,descricao,unidade,qtde,precovenda,total,data) values "
         "('LOJA','" + pf + "','9','" + codigo + "','X','UN',10,12,120,'" +
         hoje.addDays(c.diasLinha).toString("yyyy-MM-dd") + "')");
    ASSERT_TRUE(Converter(recno, "venda", "Pedido para Fornecedor", "Pedido Fornecedor -> Compra"))
        << Roteiro.Textos().toStdString();
    EXPECT_DOUBLE_EQ(Saldo(codigo), c.saldoAntes + 10) << n;
    EXPECT_DOUBLE_EQ(NumeroRede("select customedio from estoque where codigo='" + codigo + "'"), c.medio) << n;
    EXPECT_DOUBLE_EQ(NumeroRede("select precocusto from estoque where codigo='" + codigo + "'"), 12) << n;
    EXPECT_DOUBLE_EQ(NumeroRede("select precocompra from estoque where codigo='" + codigo + "'"), 12) << n;
    EXPECT_TRUE(Roteiro.Mostrou("Pedido para Fornecedor (" + pf + ") convertido para (CP-0000000" + QString::number(n)));
  }
  // The supplier orders went with their conversion.
  EXPECT_EQ(ValorRede("select count(*) from venda where tipo='9'"), "0");
}

// Only what the stock cannot cover is ordered, at the purchase price. Each line asks for 5: A at
// -2 orders 5, not 7, since the old debt is not added; B at 3 orders 2; C at 9 orders nothing; S
// is a service and is skipped. The total is 5 * 3 + 2 * 4 = 23.
TEST_F(ConversaoMovimento, PedidoAoFornecedorDaOrdemDeServico) {
  Opcoes({"converterorcamentopedidofornecedor"});
  // A and B hold less than the 5 units asked for, so the conversion has to be allowed to take them
  // below zero.
  EstoqueNegativo = true;
  const QString orcamento = "OR-00000009/" + ano;
  const QString recno = Cabecalho("os", orcamento, "3");
  struct Caso {
    const char* codigo;
    double saldo, compra;
    const char* tipo;
  } casos[] = {{"A", -2, 3, "Produto"}, {"B", 3, 4, "Produto"}, {"C", 9, 5, "Produto"}, {"S", 0, 7, "Serviço"}};
  for (const Caso& c : casos) {
    Produto(c.codigo, c.saldo, "UN", "LOJA", c.tipo);
    Rede(QString("update estoque set precocompra=%1 where codigo='%2'").arg(c.compra).arg(c.codigo));
    Linha("osdet", orcamento, c.codigo, 5, 10);
  }
  ASSERT_TRUE(Converter(recno, "os", "Orçamento", "Orçamento -> Ordem de Serviço")) << Roteiro.Textos().toStdString();
  const QString os = "OS-00000001/" + ano;
  // The supplier is not known at this point, so the header carries a text asking for it, and the
  // plate names the service order that caused it.
  EXPECT_EQ(ValorRede("select concat(numero,' ',cliente,' ',placa,' ',total) from venda where tipo='9'"),
            "PF-00000001/" + ano + " Defina nome do Fornecedor " + os + " 23.0000");
  EXPECT_EQ(ValorRede("select group_concat(concat(codigo,' ',qtde,' ',total) order by codigo) from vendadet where tipo='9'"),
            "A 5.0000 15.0000,B 2.0000 8.0000");
  EXPECT_DOUBLE_EQ(Saldo("A"), -7);
}

// The relation of a consigned sale with its returns, as the conversion reads it.
TEST_F(ConversaoMovimento, RelacaoDaConsignacaoComDevolucoes) {
  modulo->CriaTmpDetalhe();
  const QString vc = "VC-00000003/" + ano;
  Cabecalho("venda", vc, "A", ",acrescimototal", ",4");
  Linha("vendadet", vc, "A", 10, 2);
  Linha("vendadet", vc, "B", 1, 5);
  // A return line points at the sale line it gives back through classificacaofiscal, which holds
  // that line's record number.
  const QString linhaA = ValorRede("select recno from vendadet where codigo='A'");
  TConsignacaoDados dados(Proceda->VarnelRede, Proceda->Tmp);
  const auto icmsSt = [](const TCabecalhoMovimento&) { return 1.5; };
  // No returns yet: nothing back, every line still out.
  TRelacaoConsignacao r = dados.Relacionar("LOJA", vc, icmsSt);
  EXPECT_TRUE(r.Existe);
  EXPECT_EQ(r.Devolucoes, "");
  EXPECT_DOUBLE_EQ(r.Devolvido, 0);
  // reducaobase holds the quantity still out with the customer; without returns it equals the
  // quantity sold.
  EXPECT_EQ(ValorRede("select group_concat(reducaobase order by codigo) from vendadet"), "10.0000,1.0000");
  // Two returns of 3 and 2 units of A, and a line that returns no line of the sale.
  for (const QString& n : {QString("CD-00000001/" + ano), QString("CD-00000002/" + ano)}) {
    Cabecalho("venda", n, "B", ",placa", ",'" + vc + "'");
    Linha("vendadet", n, "A", n.startsWith("CD-00000001") ? 3 : 2, 2, ",classificacaofiscal", ",'" + linhaA + "'");
  }
  // No line of the sale has this record number, so the 5 of this line does not count as returned
  // and B stays at 1.
  Linha("vendadet", "CD-00000002/" + ano, "B", 1, 5, ",classificacaofiscal", ",'999999'");
  // The relation is made twice with the same outcome: quantities are worked out afresh from the
  // returns and not subtracted from the last result. A goes 10 - 3 - 2 = 5 both times, and 5 * 2 =
  // 10 is the value returned.
  for (int vez = 0; vez < 2; ++vez) {
    r = dados.Relacionar("LOJA", vc, icmsSt);
    EXPECT_EQ(r.Devolucoes, "[CD-00000001/" + ano + "][CD-00000002/" + ano + "]");
    EXPECT_DOUBLE_EQ(r.Devolvido, 10);
    // Surcharge + (lines − returned) − discount + ST.
    EXPECT_DOUBLE_EQ(r.Total, 4 + (25 - 10) - 0 + 1.5);
    EXPECT_EQ(ValorRede("select group_concat(reducaobase order by codigo) from vendadet where numero='" + vc + "'"),
              "5.0000,1.0000");
    // The result is also stored in the sale's header: the list of returns in destinatario, the
    // value returned in icmsfrete, and the total.
    EXPECT_EQ(ValorRede("select concat(destinatario,' ',icmsfrete,' ',total) from venda where numero='" + vc + "'"),
              r.Devolucoes + " 10.0000 20.5000");
  }
  EXPECT_FALSE(dados.Relacionar("LOJA", "VC-00000099/" + ano, icmsSt).Existe);
}

// The relation made inside a write, as the screen makes it, while another
// station posts a return of the sale (its header, then its line) just as
// the write starts on the sale's lines: the return is in the relation and
// out of its total. Before, the write's reads came from its snapshot, taken
// before that return, and the relation wrote a total still owing it.
TEST_F(ConversaoMovimento, DevolucaoDeOutraEstacaoDuranteARelacao) {
  modulo->CriaTmpDetalhe();
  const QString vc = "VC-00000004/" + ano, cd = "CD-00000003/" + ano;
  // Other sales around it, as a shop has: the relation holds its sale and
  // the gaps beside it, not the other station's return.
  for (const char* outra : {"VC-00000003/", "VC-00000005/"}) Cabecalho("venda", outra + ano, "A");
  Cabecalho("venda", vc, "A");
  Linha("vendadet", vc, "A", 10, 2);
  const QString linhaA = ValorRede("select recno from vendadet where codigo='A'");
  TOutraEstacao outra(Proceda->VarnelRede);
  // A failed ASSERT inside a constructor or helper only leaves that function, so the test has to
  // stop here by itself if the other station could not be set up.
  ASSERT_FALSE(HasFatalFailure());
  // The text names the write's statement that the other station must get in ahead of. If the
  // relation's first update of the lines is reworded, this has to follow it.
  outra.EnviarAntesDe("update vendadet set reducaobase=0",
                      {"insert into venda (empresa,numero,tipo,cliente,placa) values ('LOJA','" + cd +
                           "','B','JOAO','" + vc + "')",
                       "insert into vendadet (empresa,numero,tipo,codigo,descricao,qtde,precovenda,total,"
                       "classificacaofiscal) values ('LOJA','" + cd + "','3','A','PRODUTO A',4,2,8,'" + linhaA + "')"});
  TRelacaoConsignacao r;
  // The result goes to a variable outside the lambda, so if the write is run again the last run's
  // relation is the one checked.
  RepetirEscrita([&](EscritaRede& escrita) {
    TConsignacaoDados dados(escrita.Conexao(), Proceda->Tmp, EscritorDe(escrita));
    r = dados.Relacionar("LOJA", vc, {});
  });
  // Checked before the values: without the return having gone in, the numbers below would say
  // nothing about the two stations meeting.
  ASSERT_TRUE(outra.Concluiu());
  EXPECT_EQ(r.Devolucoes, "[" + cd + "]");
  EXPECT_DOUBLE_EQ(r.Devolvido, 8);
  // 10 * 2 sold less 4 * 2 returned is 12; no ST function was given, so nothing is added for it.
  // The line is left with 10 - 4 = 6 units out.
  EXPECT_DOUBLE_EQ(r.Total, 12);
  EXPECT_EQ(ValorRede("select concat(destinatario,' ',icmsfrete,' ',total) from venda where numero='" + vc + "'"),
            "[" + cd + "] 8.0000 12.0000");
  EXPECT_EQ(ValorRede("select reducaobase from vendadet where recno=" + linhaA), "6");
}

}  // namespace
