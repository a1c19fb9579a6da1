// The hall's payment panel: opened by F5 on a table, the table typed and
// checked, the bill with its service charge, the default forms and first
// amount; an earlier posting asked about and redone only by the next
// payment; the service switched off and on, the tip out of the change, the
// bill and item discounts and surcharges; and the table transfer.
#include "salao_teste.h"

#include <QCheckBox>
#include <QFile>
#include <QSettings>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "restaurant/dados/pagamento_mesa_dados.h"
#include "fiscal_printer/torre.h"
#include "shared/escrita_rede.h"

#include "support/impressora_arquivo.h"
#include "support/preconta_generica.h"
#include "support/teclas_teste.h"

namespace {

// Drives the payment screen by keys and reads what was stored straight from the databases.
// ServicoOpcionalAtivo and DescontoMaximo are globals that outlive a test, so both ends of a test
// set them. TransferenciaSalao builds on this class for MesaComItens and Venda.
class PagamentoSalao : public TesteSalao {
 protected:
  void SetUp() override {
    TesteSalao::SetUp();
    Proceda->ListaConfigLocal << "precontadesconto";
    // The setting goes in at the end of the list, so the list is put back in order, as the tests
    // below also do after adding theirs.
    Proceda->ListaConfigLocal.sort();
    ServicoOpcionalAtivo = true;
    DescontoMaximo = 0;
  }
  void TearDown() override {
    // Runs even when an ASSERT ended the test early, so a limit or a switched-off service set by
    // one test does not reach the next.
    ServicoOpcionalAtivo = true;
    DescontoMaximo = 0;
    TesteSalao::TearDown();
  }
  // The hall opened on a table, the products given posted on it.
  TRestaurante* MesaComItens(const QString& mesa, const QStringList& codigos) {
    // Set before the hall opens: on a table without a waiter and with no default one, the first
    // character typed would bring up the waiter panel and the code would not be posted.
    Local("update configgrl set motoboypadrao='JOAO'");
    TRestaurante* r = Abrir();
    r->SetaMesaPerifericaNovo(mesa);
    // A posted item leaves the focus on the quantity, so the entry takes it back before the next
    // code. With an empty list the hall is just opened on the table, which DescontoDaConta uses to
    // come back to a bill.
    for (const QString& codigo : codigos) {
      r->DEntrada->setFocus();
      DigitarTeste(r->DEntrada, codigo);
      TeclaTeste(r->DEntrada, Qt::Key_Return, "\r");
    }
    r->DEntrada->setFocus();
    return r;
  }
  // F5, the table typed and Enter: the panel filled.
  void Pagar(TRestaurante* r, const QString& mesa) {
    r->DEntrada->setFocus();
    TeclaTeste(r->DEntrada, Qt::Key_F5);
    // A failed ASSERT leaves just this helper; the test that called it goes on. Whether the table
    // was accepted is not checked here, because tests of a refused payment call it too.
    ASSERT_TRUE(r->PnForma->isVisible()) << Roteiro.Textos().toStdString();
    ASSERT_EQ(QApplication::focusWidget(), r->EdMesaPagamento);
    r->EdMesaPagamento->setText(mesa);
    TeclaTeste(r->EdMesaPagamento, Qt::Key_Return, "\r");
  }
  // Looks the table up by its number alone. With two companies' tables of the same number the
  // answer would be ambiguous, so SoAMesaDaEmpresa calls it before adding the second one.
  QString Venda(const QString& mesa) { return V("select numerovenda from mesas where mesa='" + mesa + "'"); }
  QStringList Lista(QComboBox* c) {
    QStringList l;
    for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
    return l;
  }
};

TEST_F(PagamentoSalao, PainelComServicoEFormas) {
  Produto("10", "PRATO", 100);
  // CaixaForma2 is set before the hall opens and comes out as the second form's default; the
  // third, given none, stays unselected (index -1).
  CaixaForma2 = "VISA";
  Proceda->ListaConfigLocal << "displaytorregertec";
  Proceda->ListaConfigLocal.sort();
  TRestaurante* r = MesaComItens("005", {"10"});
  Pagar(r, "5");
  const QString n = Venda("005");
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
  // The service charge is stored as a row of the sale like any item: 10 % of 100,00 gives 10,00,
  // and the bill becomes 110,00. Queries that count or sum items have to reckon with the TXSERVICO
  // code.
  EXPECT_EQ(V("select concat_ws('|',descricao,qtde,total) from vendadet where codigo='TXSERVICO'"),
            "TAXA DE SERVIÇOS|1.0000|10.0000");
  EXPECT_EQ(r->EdServico->text(), "10,00");
  EXPECT_EQ(r->ValorTotal->text(), "110,00");
  EXPECT_EQ(r->ValorPagamento[1]->text(), "110,00");
  // The first amount suggested on the screen is also kept in the workstation's own database, as a
  // plain number and not as the formatted text.
  EXPECT_EQ(Valor("select pagamento1 from cfbalcao", Proceda->VarnelLocal.Database), "110");
  EXPECT_EQ(r->Forma[1]->currentText(), "DINHEIRO");
  EXPECT_EQ(r->Forma[2]->currentText(), "VISA");
  EXPECT_EQ(r->Forma[3]->currentIndex(), -1);
  EXPECT_TRUE(Lista(r->Forma[1]).contains("DINHEIRO"));
  // Cash is offered in the first form alone; forms 2 to 12 must leave it out.
  for (int i = 2; i <= 12; ++i) EXPECT_FALSE(Lista(r->Forma[i]).contains("DINHEIRO")) << i;
  EXPECT_FALSE(Lista(r->Forma[1]).contains("REPIQUE"));
  EXPECT_EQ(QApplication::focusWidget(), r->ValorPagamento[1]);
  EXPECT_EQ(r->Contagem_[2]->text(), QDate::currentDate().toString("dd/MM/yyyy"));
  EXPECT_EQ(LinhasTorre().value(0).trimmed(), "Total = 110,00");
  // A form added in the payment-form table is offered once the lists are
  // filled again (as the panel's table button does after its editor).
  Rede("insert into formapag (descricao,administracao,tarifa,dias) values ('PIX',0,0,0)");
  r->EncheFormaPagamento();
  EXPECT_TRUE(Lista(r->Forma[2]).contains("PIX"));
  // The hall's refresh timer stands still while the panel is open, so the bill being paid is not
  // redrawn by it.
  EXPECT_FALSE(r->TempoRefresh.isActive());

  // Another table: each refusal told, the panel open on the table field.
  const struct {
    // Typed short on purpose: the messages show how the field is completed, 7 becoming 007, while
    // letters are put in capitals without padding, blc becoming BLC.
    const char* digitado;
    const char* mensagem;
  } recusas[] = {{"7", "ANA, Mesa [007] não tem venda associada. Verifique !!!"},
                 {"blc", "ANA, Mesa [BLC] não tem venda associada. Verifique !!!"},
                 {"950", "ANA, Mesa [950] não existe ou não está disponível em tela. Verifique !!!"}};
  for (const auto& c : recusas) {
    // Alt+M back to the table field.
    TeclaTeste(QApplication::focusWidget(), Qt::Key_M, "m", Qt::AltModifier);
    ASSERT_EQ(QApplication::focusWidget(), r->EdMesaPagamento);
    r->EdMesaPagamento->setText(c.digitado);
    TeclaTeste(r->EdMesaPagamento, Qt::Key_Return, "\r");
    EXPECT_TRUE(Roteiro.Mostrou(c.mensagem)) << Roteiro.Textos().toStdString();
    EXPECT_TRUE(r->PnForma->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), r->EdMesaPagamento) << c.digitado;
  }
  // A sale without items.
  r->SetaMesaPerifericaNovo("008");
  // Opens a sale on 008 with no item, so that the refusal met is the one about items and not the
  // one about a table without a sale.
  ASSERT_FALSE(r->CriaVenda().isEmpty());
  r->EdMesaPagamento->setText("8");
  TeclaTeste(r->EdMesaPagamento, Qt::Key_Return, "\r");
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Mesa [008] não tem itens lançados. Verifique !!!"));
  // An empty field closes the panel.
  r->EdMesaPagamento->clear();
  TeclaTeste(r->EdMesaPagamento, Qt::Key_Return, "\r");
  EXPECT_FALSE(r->PnForma->isVisible());
}

TEST_F(PagamentoSalao, MesaPadraoEPreContaObrigatoria) {
  Produto("10", "PRATO", 100);
  // With a default table the field opens already holding 005, and Enter alone goes on. Pagar is
  // not used in this test because it would type over that value.
  Local("update configgrl set mesapadrao='005'");
  // Having this setting on is what makes the payment wait for the pre-bill: the other tests pay
  // tables in situation F without it and are not refused.
  Proceda->ListaConfigRede << "fecharmesasempreconta";
  Proceda->ListaConfigRede.sort();
  TRestaurante* r = MesaComItens("005", {"10"});
  r->SetaMesaPerifericaNovo("009");
  r->DEntrada->setFocus();
  TeclaTeste(r->DEntrada, Qt::Key_F5);
  // No sale on the table in focus: told, the panel stays closed.
  EXPECT_TRUE(Roteiro.Mostrou("ANA, o valor total da conta não pode ser menor nem igual a zero !!!"));
  r->SetaMesaPerifericaNovo("005");
  r->DEntrada->setFocus();
  TeclaTeste(r->DEntrada, Qt::Key_F5);
  ASSERT_TRUE(r->PnForma->isVisible());
  EXPECT_EQ(r->EdMesaPagamento->text(), "005");
  TeclaTeste(r->EdMesaPagamento, Qt::Key_Return, "\r");
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Mesa [005] não pode ser Feito Pagamento pois não foi Impresso ainda a Pré-Conta, "
                              "Defina na Configuração se a impressão da Pré-Conta deve ser Obrigatória !!!"))
      << Roteiro.Textos().toStdString();
  EXPECT_TRUE(r->PnForma->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), r->EdMesaPagamento);
  // In pre-bill it is paid.
  Rede("update mesas set situacao='C' where mesa='005'");
  // Leaving the table field by focus runs the same check as Enter. The table now being in
  // situation C, the panel fills with 100,00 plus 10,00 of service.
  r->ValorPagamento[1]->setFocus();
  EXPECT_EQ(r->ValorTotal->text(), "110,00");
}

TEST_F(PagamentoSalao, LancamentoAnteriorPerguntadoERefeitoNoPagamento) {
  Produto("10", "PRATO", 50);
  TRestaurante* r = MesaComItens("005", {"10"});
  const QString n = Venda("005");
  // The sale's earlier posting, and another sale's whose number begins the same.
  for (const QString& doc : {n + "-F01", n + "-F00", n + "0-F01"})
    Rede("insert into caixa (empresa,documento,valor) values ('','" + doc + "',10)");
  for (const QString& doc : {n + "-F02", n + "0-F02"})
    Rede("insert into recpag (empresa,documento,tipo,conciliado,tipolancamento,datadocumento,valorprevisto) values "
         "('','" + doc + "','2','NÃO','NORMAL','2025-03-14',10)");
  // Cash rows and titles counted together, as "3|2" at the start. The same answer later shows that
  // neither asking, nor answering, nor closing the panel deletes anything.
  const auto contar = [&] {
    return V("select count(*) from caixa") + "|" + V("select count(*) from recpag");
  };
  // The answer is queued before the panel is opened, since the question comes up inside the Enter
  // that Pagar sends.
  Roteiro.Responder("NAO");
  Pagar(r, "5");
  EXPECT_TRUE(Roteiro.Mostrou("ANA, já existe lançamento feito no Movimento de Caixa. Deseja Refazer ?"));
  EXPECT_EQ(contar(), "3|2");
  EXPECT_FALSE(r->PnForma->isVisible());
  EXPECT_TRUE(r->RefazerLancamentos().isEmpty());

  // "SIM": nothing deleted yet; the next payment's write removes this sale's rows only.
  Roteiro.Responder("SIM");
  Pagar(r, "5");
  EXPECT_TRUE(r->PnForma->isVisible());
  // "SIM" just records the sale's number on the screen as to be redone; the rows stay until a
  // payment is written, so a payment given up after the answer loses no posting.
  EXPECT_EQ(r->RefazerLancamentos(), n);
  EXPECT_EQ(contar(), "3|2");
  r->SaidaFormaClick();
  EXPECT_EQ(contar(), "3|2");
  bool removeu = false;
  // Does directly what the payment's write would do with the marked sale. The result is assigned,
  // not accumulated, so if the body runs again the last run counts. One row is left in each table,
  // both of the other sale.
  RepetirEscrita([&](EscritaRede& w) { removeu = RemoverLancamentosAnteriores(w, n, ""); });
  EXPECT_TRUE(removeu);
  EXPECT_EQ(V("select group_concat(documento order by documento) from caixa"), n + "0-F01");
  EXPECT_EQ(V("select group_concat(documento) from recpag"), n + "0-F02");

  // A title settled since: refused, nothing marked, nothing removed.
  Rede("insert into recpag (empresa,documento,tipo,conciliado,tipolancamento,datadocumento,valorprevisto) values "
       "('','" + n + "-F03','2','SIM','NORMAL','2025-03-14',10)");
  Roteiro.Responder("SIM");
  Pagar(r, "5");
  EXPECT_TRUE(Roteiro.Mostrou("ANA, a venda " + n +
                              " tem título quitado ou conciliado depois do lançamento, o pagamento não pode ser refeito "
                              "!!!"))
      << Roteiro.Textos().toStdString();
  EXPECT_TRUE(r->RefazerLancamentos().isEmpty());
  EXPECT_FALSE(r->PnForma->isVisible());
  // The removal checks for a settled title by itself, apart from the screen's refusal, and then
  // removes nothing. The two titles left are the other sale's and the settled one.
  RepetirEscrita([&](EscritaRede& w) { removeu = RemoverLancamentosAnteriores(w, n, ""); });
  EXPECT_FALSE(removeu);
  EXPECT_EQ(V("select count(*) from recpag"), "2");
}

TEST_F(PagamentoSalao, ServicoDaMesa) {
  Produto("10", "PRATO", 100);
  // Changed before the hall opens: the table's own flag both turns the service off and locks the
  // button, so it cannot be switched on from the hall.
  Rede("update mesas set cobrarservicos='N' where mesa='006'");
  TRestaurante* r = MesaComItens("006", {"10"});
  EXPECT_EQ(r->BtServicoGeral->text(), "&Sem 10%");
  EXPECT_FALSE(r->BtServicoGeral->isEnabled());

  // Taken off with the release refused: nothing changes but the bill recomputed.
  r = MesaComItens("005", {"10"});
  Pagar(r, "5");
  // The service row comes from opening the payment, not from posting items, so the panel is opened
  // and closed first. Without it there would be no row to show that a refused release keeps it.
  EXPECT_EQ(V("select count(*) from vendadet where codigo='TXSERVICO'"), "1");
  r->SaidaFormaClick();
  EXPECT_EQ(r->BtServicoGeral->text(), "&Serviço 10%");
  Liberar = false;
  r->BtServicoGeral->click();
  // Liberacoes keeps the titles of the releases asked for, in order, and Liberar is the answer
  // given to them. The title here has a capital T in Tirar and the panel's has a small one, which
  // tells the two buttons apart.
  EXPECT_EQ(Liberacoes.value(0), "Senha para Tirar Serviço");
  EXPECT_EQ(r->BtServicoGeral->text(), "&Serviço 10%");
  EXPECT_EQ(Mesa("005", "coalesce(semcomissaotmp,'-')"), "-");
  EXPECT_EQ(V("select count(*) from vendadet where codigo='TXSERVICO'"), "1");
  // Released: off, the service row gone; put back: caption and switch only.
  Liberar = true;
  r->BtServicoGeral->click();
  EXPECT_EQ(r->BtServicoGeral->text(), "&Sem 10%");
  // The switch is stored on the table as S for off and N for on; before the first change it is
  // null, which the query above reads as "-". Taking the service off brings the sale from 110,00
  // back to 100,00 at once.
  EXPECT_EQ(Mesa("005", "semcomissaotmp"), "S");
  EXPECT_EQ(V("select count(*) from vendadet where codigo='TXSERVICO'"), "0");
  EXPECT_EQ(N("select total from venda where numero='" + Venda("005") + "'"), 100);
  r->BtServicoGeral->click();
  EXPECT_EQ(r->BtServicoGeral->text(), "&Serviço 10%");
  EXPECT_EQ(Mesa("005", "semcomissaotmp"), "N");
  // Switched on in the hall, the service has no row yet; the next opening of the payment writes
  // it, and that is why the bill below is 110,00 again.
  EXPECT_EQ(V("select count(*) from vendadet where codigo='TXSERVICO'"), "0");

  // The payment panel's button toggles once: off (released), then on.
  Pagar(r, "5");
  EXPECT_EQ(r->ValorTotal->text(), "110,00");
  // Emptied so that the first title read next is the panel's own request and not one left from the
  // hall's button.
  Liberacoes.clear();
  TeclaTeste(r->ValorPagamento[1], Qt::Key_S, "s", Qt::AltModifier);
  EXPECT_EQ(Liberacoes.value(0), "Senha para tirar Serviço");
  EXPECT_EQ(r->BtServico->text(), "&Sem 10%");
  EXPECT_EQ(r->ValorTotal->text(), "100,00");
  EXPECT_EQ(V("select count(*) from vendadet where codigo='TXSERVICO'"), "0");
  EXPECT_EQ(Mesa("005", "semcomissaotmp"), "S");
  TeclaTeste(r->ValorPagamento[1], Qt::Key_S, "s", Qt::AltModifier);
  EXPECT_EQ(r->BtServico->text(), "&Serviço 10%");
  EXPECT_EQ(r->ValorTotal->text(), "110,00");
  EXPECT_EQ(V("select count(*) from vendadet where codigo='TXSERVICO'"), "1");
  EXPECT_EQ(Mesa("005", "semcomissaotmp"), "N");
}

TEST_F(PagamentoSalao, ServicoDesativado) {
  Produto("10", "PRATO", 100);
  Proceda->ListaConfigRede << "desativarservicoopcional";
  Proceda->ListaConfigRede.sort();
  // The global is set along with the setting in the list; TearDown turns it on again for the next
  // test.
  ServicoOpcionalAtivo = false;
  TRestaurante* r = MesaComItens("005", {"10"});
  EXPECT_FALSE(r->BtServicoGeral->isEnabled());
  EXPECT_FALSE(r->BtServico->isEnabled());
  Pagar(r, "5");
  EXPECT_EQ(V("select count(*) from vendadet where codigo='TXSERVICO'"), "0");
  EXPECT_EQ(r->ValorTotal->text(), "100,00");
}

TEST_F(PagamentoSalao, RepiqueDoTroco) {
  Produto("10", "PRATO", 80);
  // The service is turned off to keep the sums plain. With it the bill would be 88,00 and the
  // change for 100,00 would be 12,00, not the 20,00 the tip is measured against.
  Proceda->ListaConfigRede << "desativarservicoopcional";
  Proceda->ListaConfigRede.sort();
  ServicoOpcionalAtivo = false;
  TRestaurante* r = MesaComItens("005", {"10"});
  Pagar(r, "5");
  ASSERT_EQ(r->ValorTotal->text(), "80,00");
  // 100,00 in cash: F2 shows the change and offers the tip.
  r->ValorPagamento[1]->selectAll();
  DigitarTeste(r->ValorPagamento[1], "100");
  TeclaTeste(r->ValorPagamento[1], Qt::Key_F2);
  EXPECT_EQ(r->LbTroco->text(), "Troco R$ 20,00");
  ASSERT_TRUE(r->EdRepique->isVisible());
  ASSERT_EQ(QApplication::focusWidget(), r->EdRepique);
  // More than the change: refused, nothing posted.
  r->EdRepique->selectAll();
  DigitarTeste(r->EdRepique, "25");
  // Leaving the field is what checks and posts the tip. 25,00 is more than the change of 20,00, so
  // the focus is taken back and no row is written.
  r->ValorPagamento[2]->setFocus();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, o valor do Repique não pode ser maior que o troco !!!"));
  EXPECT_EQ(QApplication::focusWidget(), r->EdRepique);
  EXPECT_EQ(V("select count(*) from vendadet where codigo='REPIQUE'"), "0");
  // 15,00: change 5,00, the tip an item of the bill.
  r->EdRepique->setText("15");
  r->ValorPagamento[2]->setFocus();
  // The 20,00 of change is split: 15,00 becomes an item, raising the bill to 95,00, and 100,00
  // less 95,00 leaves 5,00. Change and tip together must still make 20,00.
  EXPECT_EQ(r->LbTroco->text(), "Troco R$ 5,00");
  EXPECT_DOUBLE_EQ(r->TrocoValor, 5);
  EXPECT_EQ(V("select concat_ws('|',descricao,detalhada,qtde,precovenda,total,unidade) from vendadet where "
              "codigo='REPIQUE'"),
            "REPIQUE|REPIQUE|1.0000|15.0000|15.0000|UND");
  EXPECT_EQ(r->ValorTotal->text(), "95,00");
  // Left again unchanged: the same tip, not counted twice.
  r->EdRepique->setFocus();
  // The bill already contains the tip at this point. Measured again from 95,00, the change would
  // be 5,00 and the same 15,00 would be refused or taken off twice.
  r->ValorPagamento[2]->setFocus();
  EXPECT_EQ(V("select count(*) from vendadet where codigo='REPIQUE'"), "1");
  EXPECT_DOUBLE_EQ(r->TrocoValor, 5);
  // A change of the field drops the tip: the character typed is lost.
  r->EdRepique->setFocus();
  DigitarTeste(r->EdRepique, "1");
  // Typing in the field with a tip posted undoes everything the tip did: its row, the 15,00 on the
  // bill and the field itself, with the focus going to the first amount.
  EXPECT_EQ(V("select count(*) from vendadet where codigo='REPIQUE'"), "0");
  EXPECT_EQ(r->EdRepique->text(), "0,00");
  EXPECT_FALSE(r->EdRepique->isVisible());
  EXPECT_EQ(r->ValorTotal->text(), "80,00");
  EXPECT_EQ(QApplication::focusWidget(), r->ValorPagamento[1]);
}

TEST_F(PagamentoSalao, DescontoDaConta) {
  Produto("10", "PRATO", 100);
  TRestaurante* r = MesaComItens("005", {"10"});
  Pagar(r, "5");
  ASSERT_EQ(r->ValorTotal->text(), "110,00");
  const QString n = Venda("005");
  // 0 %: the bill summed again from its items (one added, then taken away,
  // meanwhile by a terminal), the service following them, and the first
  // amount typed over given back as the bill.
  const auto zeroPorCento = [&](const char* total) {
    // A wrong amount is put in first, so that finding the bill's value there afterwards proves it
    // was written again and not simply left alone.
    r->ValorPagamento[1]->setText("30,00");
    r->DescontoPercentual->setFocus();
    r->DescontoPercentual->setText("0");
    TeclaTeste(r->DescontoPercentual, Qt::Key_Return, "\r");
    EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
    // The stored numbers are formatted the way the screen shows them, so one expected text serves
    // the database and the fields.
    EXPECT_EQ(V("select concat_ws('|',format(descontototal,2,'de_DE'),format(total,2,'de_DE')) from venda where "
                "numero='" + n + "'"),
              QString("0,00|") + total);
    EXPECT_EQ(r->ValorTotal->text(), total);
    EXPECT_EQ(r->ValorPagamento[1]->text(), total);
    EXPECT_EQ(QApplication::focusWidget(), r->ValorPagamento[1]);
  };
  // Inserted without touching the sale's total, so the row can be noticed only by adding up the
  // items again: 100,00 plus 20,00, with 12,00 of service, gives 132,00.
  Rede("insert into vendadet (empresa,numero,codigo,descricao,qtde,precovenda,total,tipo) values ('','" + n +
       "','10','PRATO',1,20,20,'')");
  zeroPorCento("132,00");
  Rede("delete from vendadet where numero='" + n + "' and precovenda=20");
  zeroPorCento("110,00");
  // 10 % of the items: the service is never discounted, and follows the
  // items less the discount (9,00). Alt+D, Enter to the percentage.
  TeclaTeste(r->ValorPagamento[1], Qt::Key_D, "d", Qt::AltModifier);
  ASSERT_EQ(QApplication::focusWidget(), r->DbDesconto);
  TeclaTeste(r->DbDesconto, Qt::Key_Return, "\r");
  ASSERT_EQ(QApplication::focusWidget(), r->DescontoPercentual);
  r->DescontoPercentual->setText("10");
  TeclaTeste(r->DescontoPercentual, Qt::Key_Return, "\r");
  // Taking 10 % off the whole 110,00 would also end in 99,00, so the total alone proves little.
  // The discount stored as 10 and not 11, and the service of 9,00 on the remaining 90,00, show
  // that the service was left out.
  EXPECT_EQ(V("select concat_ws('|',descontototal,total) from venda where numero='" + n + "'"), "10.0000|99.0000");
  EXPECT_EQ(r->EdServico->text(), "9,00");
  EXPECT_EQ(r->ValorTotal->text(), "99,00");
  EXPECT_EQ(r->ValorPagamento[1]->text(), "99,00");
  // A value above the bill: refused, the focus kept.
  TeclaTeste(r->ValorPagamento[1], Qt::Key_D, "d", Qt::AltModifier);
  r->DbDesconto->setText("150");
  TeclaTeste(r->DbDesconto, Qt::Key_Return, "\r");
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Desconto não pode ser maior que o Total da Venda."));
  EXPECT_EQ(QApplication::focusWidget(), r->DbDesconto);
  EXPECT_EQ(N("select descontototal from venda where numero='" + n + "'"), 10);

  // Above the company's limit, without the right: the release asked.
  r->SaidaFormaClick();
  DescontoMaximo = 5;
  // The right and the limit are changed before the hall is opened anew. With the release refused,
  // the 20,00 asked for is not stored and the earlier discount of 10,00 stays.
  Proceda->ListaDireitos.removeAll("melvoradesconto");
  r = MesaComItens("005", {});
  Pagar(r, "5");
  Liberar = false;
  TeclaTeste(r->ValorPagamento[1], Qt::Key_D, "d", Qt::AltModifier);
  r->DbDesconto->setText("20");
  TeclaTeste(r->DbDesconto, Qt::Key_Return, "\r");
  EXPECT_EQ(Liberacoes.value(0), "Senha Desconto Total");
  EXPECT_EQ(N("select descontototal from venda where numero='" + n + "'"), 10);
}

TEST_F(PagamentoSalao, DescontoEAcrescimoDoItem) {
  Produto("10", "PRATO", 10);
  Produto("20", "PORCAO", 20);
  Produto("45", "RODIZIO", 45);
  DescontoMaximo = 10;
  Proceda->ListaDireitos.removeAll("melvoradesconto");
  TRestaurante* r = MesaComItens("005", {"10", "20", "45"});
  // Gives an item's discount and surcharge, each as percentage and then value, followed by its
  // total. Columns still null are read as 0.00, so an untouched item and a zeroed one look the
  // same.
  const auto item = [&](const QString& codigo) {
    return V("select concat_ws('|',format(coalesce(desconto,0),2),format(coalesce(vldesconto,0),2),"
             "format(coalesce(acrescimo,0),2),format(coalesce(vlacrescimo,0),2),format(total,2)) from vendadet where "
             "codigo='" + codigo + "'");
  };
  // F10 works on the sale row that is current in MelvoraDb->VendaDet, so the rows are read again
  // and moved through until the code is met. The code must be among the items posted, since
  // finding it is what ends the loop.
  const auto abrir = [&](const QString& codigo) {
    MelvoraDb->VendaDet.Atualizar();
    for (MelvoraDb->VendaDet.Primeiro(); MelvoraDb->VendaDet.Texto("codigo") != codigo;)
      MelvoraDb->VendaDet.Proximo();
    TeclaTeste(r->DEntrada, Qt::Key_F10);
    ASSERT_TRUE(r->PnDesconto->isVisible()) << Roteiro.Textos().toStdString();
    ASSERT_EQ(QApplication::focusWidget(), r->DescontoP);
  };
  // 12 % above the limit of 10 without the right: release asked, refused keeps the panel.
  abrir("10");
  EXPECT_EQ(r->DescontoMesa->text(), "005");
  r->DescontoP->setText("12");
  TeclaTeste(r->DescontoP, Qt::Key_Return, "\r");
  EXPECT_EQ(Liberacoes.value(0), "Senha para Desconto");
  EXPECT_TRUE(r->PnDesconto->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), r->DescontoP);
  // 100 %: refused.
  Liberar = true;
  r->DescontoP->setText("100");
  TeclaTeste(r->DescontoP, Qt::Key_Return, "\r");
  EXPECT_TRUE(Roteiro.Mostrou("ANA, o valor do desconto tem que ser menor que o valor do prooduto."));
  EXPECT_EQ(QApplication::focusWidget(), r->DescontoP);
  TeclaTeste(r->DescontoP, Qt::Key_Escape);
  EXPECT_FALSE(r->PnDesconto->isVisible());
  // Escape after the refusals leaves the item as it was posted, the accepted release included.
  EXPECT_EQ(item("10"), "0.00|0.00|0.00|0.00|10.00");

  // 20,00 off 20,00: zeroed, posted and told.
  r->DEntrada->setFocus();
  abrir("20");
  // A percentage of 0 with Enter passes on to the discount in money without changing the item.
  r->DescontoP->setText("0");
  TeclaTeste(r->DescontoP, Qt::Key_Return, "\r");
  ASSERT_EQ(QApplication::focusWidget(), r->DescontoR);
  r->DescontoR->setText("20");
  TeclaTeste(r->DescontoR, Qt::Key_Return, "\r");
  EXPECT_TRUE(Roteiro.Mostrou("ANA, o valor do desconto tem que ser menor que o valor do produto."));
  // A discount equal to the price is not accepted: it is set to zero and the item keeps its 20,00.
  EXPECT_EQ(item("20"), "0.00|0.00|0.00|0.00|20.00");
  TeclaTeste(QApplication::focusWidget(), Qt::Key_Escape);

  // A surcharge of 10 % on 45,00: 4,50.
  r->DEntrada->setFocus();
  abrir("45");
  r->DescontoP->setText("0");
  TeclaTeste(r->DescontoP, Qt::Key_Return, "\r");
  r->AcrescimoP->setFocus();
  r->AcrescimoP->setText("10");
  TeclaTeste(r->AcrescimoP, Qt::Key_Return, "\r");
  EXPECT_EQ(item("45"), "0.00|0.00|10.00|4.50|49.50");
  TeclaTeste(r->AcrescimoR, Qt::Key_Return, "\r");
  EXPECT_FALSE(r->PnDesconto->isVisible());
  // 10,00 and 20,00 unchanged plus 49,50 make 79,50. No service is in the sum because the payment
  // was not opened in this test.
  EXPECT_EQ(N("select total from venda where numero='" + Venda("005") + "'"), 79.5);
}

// --- table transfer ----------------------------------------------------------------

class TransferenciaSalao : public PagamentoSalao {
 protected:
  void Transferir(TRestaurante* r, const QString& origem, const QString& destino) {
    r->DEntrada->setFocus();
    TeclaTeste(r->DEntrada, Qt::Key_T, "t", Qt::AltModifier);
    ASSERT_TRUE(r->PnTransferencia->isVisible());
    ASSERT_EQ(QApplication::focusWidget(), r->TransfereMesaOrigem);
    r->TransfereMesaOrigem->setText(origem);
    TeclaTeste(r->TransfereMesaOrigem, Qt::Key_Return, "\r");
    // The origin's Enter has to move on even for a table that will be refused, since the tests of
    // refusals come through here too; what they expect is told after the destination's Enter.
    ASSERT_EQ(QApplication::focusWidget(), r->TransfereMesaDestino);
    r->TransfereMesaDestino->setText(destino);
    TeclaTeste(r->TransfereMesaDestino, Qt::Key_Return, "\r");
  }
};

TEST_F(TransferenciaSalao, MesaLivreEMesaOcupada) {
  Produto("10", "PRATO", 80);
  Produto("20", "SUCO", 20);
  Liberar = true;
  TRestaurante* r = MesaComItens("005", {"10"});
  // Written straight to the table so that the move has a customer and a waiter to carry along.
  Rede("update mesas set cliente='MARIA',garcom='JOAO' where mesa='005'");
  const QString s = Venda("005");
  const QString abertura = Mesa("005", "abertura");
  Transferir(r, "5", "12");
  EXPECT_EQ(Liberacoes.value(0), "Transferência de mesa");
  EXPECT_FALSE(r->PnTransferencia->isVisible()) << Roteiro.Textos().toStdString();
  // A free destination takes over the same sale, with the customer, the waiter and the time the
  // origin was opened; the origin is left free and empty. The items keep their sale and note 005
  // as where they came from.
  EXPECT_EQ(Mesa("012", "situacao,numerovenda,cliente,garcom,abertura"), "F|" + s + "|MARIA|JOAO|" + abertura);
  EXPECT_EQ(Mesa("005", "situacao,numerovenda,cliente"), "L||");
  EXPECT_EQ(V("select placa from venda where numero='" + s + "'"), "Mesa 012");
  EXPECT_EQ(V("select mesaorigem from vendadet where numero='" + s + "' limit 1"), "005");
  EXPECT_EQ(r->MesaFocada(), "012");

  // Merged into an occupied table: the items join its sale.
  r = MesaComItens("007", {"20"});
  const QString d = Venda("007");
  Transferir(r, "12", "7");
  // Here two sales meet, so the rows of 012 are renumbered to the sale of 007, whose total becomes
  // 20,00 plus 80,00. The service row is left out of the comparison.
  EXPECT_EQ(V("select group_concat(distinct numero) from vendadet where codigo<>'TXSERVICO'"), d);
  EXPECT_EQ(V("select mesaorigem from vendadet where codigo='10'"), "012");
  EXPECT_EQ(N("select total from venda where numero='" + d + "'"), 100);
  EXPECT_TRUE(V("select observacao from venda where numero='" + d + "'")
                  .endsWith("\r\nTransferência Mesa 012 Venda:" + s + " Total de R$:80,00"));
  // The sale that gave its items away is not deleted: it stays with a total of 0 and a single
  // space as placa, while the note added to the other sale keeps its number and the 80,00 it had.
  EXPECT_EQ(V("select concat_ws('|',placa,total) from venda where numero='" + s + "'"), " |0.0000");
  EXPECT_EQ(Mesa("012", "situacao"), "L");
  // Table 007 had no customer of its own and receives the one from the origin.
  EXPECT_EQ(Mesa("007", "situacao,numerovenda,cliente"), "F|" + d + "|MARIA");

  // A table in pre-bill, as origin or destination: refused before the release.
  Liberacoes.clear();
  Rede("update mesas set situacao='C' where mesa='007'");
  Transferir(r, "7", "9");
  EXPECT_TRUE(Roteiro.Mostrou("ANA, mesa [007] em pré-conta impossível transferir  !!!"));
  Transferir(r, "3", "7");
  // Checked after both attempts, so neither the origin nor the destination in pre-bill got as far
  // as asking for the release.
  EXPECT_TRUE(Liberacoes.isEmpty());
  EXPECT_EQ(Mesa("007", "numerovenda"), d);
  // The same table, and a refused release: nothing moves.
  Rede("update mesas set situacao='F' where mesa='007'");
  Transferir(r, "7", "7");
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Mesa destino não pode ser igual a mesa origem. Verifique !!!"));
  Liberar = false;
  Transferir(r, "7", "9");
  EXPECT_EQ(Mesa("007", "numerovenda"), d);
  EXPECT_EQ(Mesa("009", "situacao"), "L");

  // An origin given to a customer that ordered nothing: freed on "SIM", nothing moved.
  Liberar = true;
  // Occupied and with a customer, but with no sale number: there is nothing to transfer, so the
  // question is whether to free the table.
  Rede("update mesas set situacao='F',cliente='JOSE' where mesa='020'");
  Roteiro.Responder("NAO");
  Transferir(r, "20", "21");
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Mesa Origem [020] ainda não consumiu nada deseja que eu a torne Livre ?"));
  EXPECT_EQ(Mesa("020", "situacao"), "F");
  EXPECT_EQ(QApplication::focusWidget(), r->TransfereMesaOrigem);
  Roteiro.Responder("SIM");
  // After "NAO" the panel stays open on the origin; Escape leaves it so that the second attempt
  // starts from the hall again.
  TeclaTeste(r->TransfereMesaOrigem, Qt::Key_Escape);
  Transferir(r, "20", "21");
  EXPECT_EQ(Mesa("020", "situacao,cliente"), "L|");
  // The destination was not touched: it is still free and its sale number is still null.
  EXPECT_EQ(Mesa("021", "situacao,coalesce(numerovenda,'-')"), "L|-");
  EXPECT_FALSE(r->PnTransferencia->isVisible());
}

TEST_F(TransferenciaSalao, ItemPeloDialogoDeTransferencia) {
  Produto("10", "PRATO", 80);
  TRestaurante* r = MesaComItens("005", {"10"});
  QStringList chamadas;
  const auto antes = Vizinhos().ChamarModulo;
  // The call to the transfer dialog is replaced by one that notes its arguments and reports
  // success. The fourth argument is left out of the note and so is not checked.
  Vizinhos().ChamarModulo = [&](const QString& entrada, const QStringList& a) {
    chamadas << entrada + "|" + a.mid(0, 3).join(',') + "|" + a.mid(4).join(',');
    return true;
  };
  TeclaTeste(r->DEntrada, Qt::Key_I, "i", Qt::AltModifier);
  // Put back right after the key: the replacement writes to a list local to this test and must not
  // be called once the test has ended.
  Vizinhos().ChamarModulo = antes;
  EXPECT_EQ(chamadas, QStringList({"TMelvoraTransfereItem.Executar|005,," + Venda("005") +
                                   "|1,PRATO,10,JOAO,CONSUMIDOR,salao"}));
  // The hall just passes the item on. As the replaced dialog moves nothing, the row must still be
  // on the table's own sale.
  EXPECT_EQ(V("select numero from vendadet where codigo='10'"), Venda("005"));
}

TEST_F(TransferenciaSalao, SoAMesaDaEmpresa) {
  Produto("10", "PRATO", 80);
  Liberar = true;
  TRestaurante* r = MesaComItens("005", {"10"});
  const QString s = Venda("005");
  // Another company's table 005 with its own sale.
  Rede("insert into mesas (mesa,situacao,empresa,numerovenda,cliente) values ('005','F','02','VN-OUTRA','OUTRO')");
  Transferir(r, "5", "12");
  // The other company's table has the same number and an open sale, so an update by table number
  // alone would free it as well; it must come out exactly as it was inserted.
  EXPECT_EQ(V("select concat_ws('|',situacao,numerovenda,cliente) from mesas where mesa='005' and empresa='02'"),
            "F|VN-OUTRA|OUTRO");
  EXPECT_EQ(V("select numerovenda from mesas where mesa='012' and (empresa='' or empresa is null)"), s);
}

TEST_F(TransferenciaSalao, PreContaDaOrigemImpressaNaTroca) {
  PrepararImpressoraArquivo(Pasta());
  {
    // The inner block matters: QSettings writes its file at the latest when it is destroyed, so
    // the printer is in the configuration by the time ListarImpressoras is called.
    QSettings ini(SistemaImpressao::ArquivoConfiguracao(), QSettings::IniFormat);
    ini.setValue(QStringLiteral("impressoras/PRECONTA"), QStringLiteral("preconta.prn"));
  }
  Proceda->ListarImpressoras();
  ImpressoraPadraoPreConta = "PRECONTA";
  PreContaPapel = QStringLiteral("Genérica");
  Proceda->ListaConfigRede << "imprimaprecontatrocamesa";
  Proceda->ListaConfigRede.sort();
  Produto("10", "PRATO", 80);
  Liberar = true;
  TRestaurante* r = MesaComItens("005", {"10"});
  const QString s = Venda("005");
  Transferir(r, "5", "12");
  QFile job(Pasta() + "/preconta.prn");
  ASSERT_TRUE(job.open(QIODevice::ReadOnly));
  const PreContaGenericaLida l = LerPreContaGenerica(job.readAll());
  EXPECT_TRUE(l.Erro.isEmpty()) << l.Erro.toStdString();
  EXPECT_EQ(l.Numero, s);
  // The job names the table the guests move to, while the sale's number is the one it had on the
  // origin.
  EXPECT_EQ(l.Destino, "012");
  // Printing put the origin in pre-bill; it moved all the same.
  EXPECT_EQ(Mesa("012", "situacao,numerovenda"), "F|" + s);
  EXPECT_EQ(Mesa("005", "situacao"), "L");
  // The printer and the paper chosen above are globals, so they are emptied before the printers
  // are restored.
  ImpressoraPadraoPreConta.clear();
  PreContaPapel.clear();
  RestaurarImpressoras();
}

}  // namespace
