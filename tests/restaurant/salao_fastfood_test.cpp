// The fast-food face of the hall: lines launched on the workstation's order
// and on a table's sale, removed lines, the table typed on "Mesas", leaving
// with lines, and the payment of the order without a fiscal printer (the
// sale, its cash entries and titles, the ticket with the order number) and
// on the emulated fiscal printer by keys (the coupon with the order number
// and the PAF footer, a refused coupon leaving no sale, a table's service
// charge taken again, a stop between the sale and the coupon settled at the
// next opening).
#include "salao_teste.h"

#include "support/cupons_jornal.h"

#include "fiscal_printer/emulador_teste.h"
#include "pos/telas/caixa_balcao.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>

#include "fiscal_printer/gr_imp_fiscal.h"
#include "platform/aplicacao.h"
#include "platform/sonda_banco.h"
#include "fiscal_printer/dados/fechamento_pendente.h"
#include "restaurant/dados/gravacao_pagamento_mesa.h"
#include "restaurant/dados/salao_dados.h"
#include "restaurant/telas/melvora_troco.h"
#include "shared/dados/configuracao.h"
#include "shared/variaveis.h"
#include "support/fotografia.h"
#include "support/impressora_arquivo.h"
#include "support/teclas_teste.h"

namespace {

class FastFoodSalao : public TesteSalao {
 protected:
  void SetUp() override {
    TesteSalao::SetUp();
    ComFiguras();
    CriarTabelasDoPagamento();
    // A sale taken back clears its grid rows.
    Db->CriaGradeMovimento();
    // The group of the pictures, as the group editor and the product
    // combinations keep them.
    Db->CriaGrupo();
    Db->CriaKit();
    Rede("insert into grupo (descricao,imfast) values ('LANCHES',0)");
    PrepararImpressoraArquivo(Pasta());
    ImpressoraPadraoPreConta.clear();
    Proceda->ListaConfigLocal << "lancarautomatico";
    Proceda->ListaConfigLocal.sort();
    Rede("insert into formapag (descricao,administracao,dias) values ('CREDITO 30',3,30)");
    DefinirRoteiroModal([this](QDialog& d) {
      if (auto* t = dynamic_cast<TMelvoraTroco*>(&d)) Trocos << t->PnLbTroco->text();
      return 0;
    });
  }
  void TearDown() override {
    DefinirRoteiroModal(nullptr);
    RestaurarImpressoras();
    TesteSalao::TearDown();
  }
  TRestaurante* Fast(QSize tamanho = QSize()) {
    delete Restaurante;
    return Ativar(TRestaurante::AbrirFastFood(), tamanho);
  }
  // A product chosen on the picture list at a quantity, then "Lançar".
  void Lancar(TRestaurante* r, const QString& codigo, double preco, const QString& qtde) {
    r->CodigoFast = codigo;
    r->PrecoFast = preco;
    r->QtdeFast->setText(qtde);
    r->BtFastLancarClick();
  }
  QStringList Trocos;
  QString Loc(const QString& sql) { return Valor(sql, Proceda->VarnelLocal.Database); }
  // The emulated MP4000 on this terminal through `camada` (`Desligar`
  // before `camada` goes).
  TEcfEmulada& Ligar(TGrImpFiscal& camada) {
    const QString modelo = "Bematech - MP4000 TH FI";
    Db->CriaImpFiscal();
    PrepararImpressoraDeTeste(modelo, Proceda->PastaPrograma());
    GrImpFiscal = &camada;
    Configuracao().Terminal.ImpressoraFiscal = modelo;
    EXPECT_TRUE(camada.InicializaImpressora()) << Roteiro.Textos().toStdString();
    return EcfEmulada();
  }
  void Desligar() {
    Configuracao().Terminal.ImpressoraFiscal.clear();
    GrImpFiscal = nullptr;
  }
  // The X-BURGUER on the list, and the printer on in the fiscal edition of
  // the restaurant's module (`SairDaEdicaoFiscal` before `camada` goes).
  TEcfEmulada& EdicaoFiscal(TGrImpFiscal& camada) {
    Produto("10", "X-BURGUER", 32.5, "grupo='LANCHES',imfast=1");
    TEcfEmulada& ecf = Ligar(camada);
    Proceda->VersaoEspecial.Text = "PAF";
    Variaveis->SistemaAtivo = QStringLiteral("Melvora");
    return ecf;
  }
  void SairDaEdicaoFiscal() {
    Proceda->VersaoEspecial.Text.clear();
    Variaveis->SistemaAtivo = QString();
    Desligar();
  }
  // The product picked on the list by the arrows and launched by Enter.
  void LancarPeloTeclado(TRestaurante* r, int linha) {
    r->ListProduto->setFocus();
    r->ListProduto->setCurrentRow(-1);
    for (int i = 0; i <= linha; ++i) TeclaTeste(r->ListProduto, Qt::Key_Down);
    TeclaTeste(r->ListProduto, Qt::Key_Return, "\r");
  }
  // F5 on the panel, an amount typed over the first form's (it comes
  // selected, the bill in it), F2.
  void PagarPeloTeclado(TRestaurante* r, const QString& valor) {
    TeclaTeste(QApplication::focusWidget(), Qt::Key_F5);
    ASSERT_TRUE(r->PnFastPagar->isVisible()) << Roteiro.Textos().toStdString();
    ASSERT_EQ(QApplication::focusWidget(), r->Valor[1]);
    EXPECT_FALSE(r->Valor[1]->text().isEmpty());
    EXPECT_EQ(r->Valor[1]->selectedText(), r->Valor[1]->text());
    DigitarTeste(r->Valor[1], valor);
    TeclaTeste(r->Valor[1], Qt::Key_F2);
  }
};

TEST_F(FastFoodSalao, LancamentosDoPedidoEExclusao) {
  Produto("10", "X-BURGUER", 10, "grupo='LANCHES',imfast=1");
  Produto("11", "GUARDANAPO", 0, "grupo='LANCHES',imfast=1");
  TRestaurante* r = Fast();
  ASSERT_TRUE(r->PnFastFoodVisivel());
  EXPECT_FALSE(r->ModoMesaFast());
  Lancar(r, "10", 10, "3");
  EXPECT_EQ(Loc("select concat_ws('|',codigo,qtde,precovenda,total) from itbalcao"), "10|3.0000|10.0000|30.0000");
  EXPECT_EQ(r->LbTotalGeral->text(), "30,00");
  EXPECT_EQ(r->QtdeFast->text(), "1");
  ConferirNaTela(r);
  FotografarJanela(r, "fast-food.png");
  // A line of 0,00 is refused while `exibirzeradofast` is off.
  Lancar(r, "11", 0, "1");
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Valor não pode ficar zerado !!!"));
  EXPECT_EQ(Loc("select count(*) from itbalcao"), "1");
  // F4 removes the line once; the second time it is told.
  r->DbgFastFood->setFocus();
  r->DbgFastFood->setCurrentCell(0, 1);
  TeclaTeste(r->DbgFastFood, Qt::Key_F4);
  EXPECT_EQ(Loc("select imprimiu from itbalcao"), "E");
  EXPECT_EQ(r->LbTotalGeral->text(), "0,00");
  TeclaTeste(r->DbgFastFood, Qt::Key_F4);
  EXPECT_TRUE(Roteiro.Mostrou("ANA, esse ítem já foi excluído !!!"));
  // Leaving by Esc with lines: "NAO" keeps the screen and the lines.
  Lancar(r, "10", 10, "1");
  r->ListProduto->setFocus();
  TeclaTeste(r->ListProduto, Qt::Key_Escape);
  EXPECT_TRUE(Roteiro.Mostrou("Deseja Sair deste Módulo ?"));
  EXPECT_TRUE(r->PnFastFoodVisivel());
  EXPECT_EQ(Loc("select count(*) from itbalcao"), "2");
}

TEST_F(FastFoodSalao, ZeradoPermitido) {
  Proceda->ListaConfigRede << "exibirzeradofast";
  Proceda->ListaConfigRede.sort();
  Produto("11", "GUARDANAPO", 0, "grupo='LANCHES',imfast=1");
  TRestaurante* r = Fast();
  Lancar(r, "11", 0, "1");
  EXPECT_EQ(Loc("select count(*) from itbalcao where total=0"), "1") << Roteiro.Textos().toStdString();
}

TEST_F(FastFoodSalao, PaginaMesas) {
  Produto("10", "X-BURGUER", 10, "grupo='LANCHES',imfast=1");
  TRestaurante* r = Fast();
  r->PgFastGrid->setCurrentWidget(r->PgMesas);
  ASSERT_TRUE(r->ModoMesaFast());
  EXPECT_GT(r->MesasFast->count(), 0);
  // Two characters load nothing; the third does.
  r->FastMesa->clear();
  Roteiro.Limpar();
  DigitarTeste(r->FastMesa, "00");
  EXPECT_TRUE(Roteiro.Mensagens().empty());
  DigitarTeste(r->FastMesa, "5");
  EXPECT_EQ(r->MesaFocada(), "005");
  // An unknown table: told with what was typed, the field emptied.
  r->FastMesa->clear();
  DigitarTeste(r->FastMesa, "9X9");
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Mesa [9X9] não existe ou não está disponível em tela. Verifique !!!"));
  EXPECT_EQ(r->FastMesa->text(), "");
  // 3 × 10,00 on table 005.
  r->FastMesa->setText("005");
  Lancar(r, "10", 10, "3");
  const QString numero = V("select numerovenda from mesas where mesa='005'");
  ASSERT_FALSE(numero.isEmpty()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select concat_ws('|',qtde,total) from vendadet where numero='" + numero + "'"), "3.0000|30.0000");
  EXPECT_EQ(r->LbTotalGeral->text(), "30,00");
  EXPECT_EQ(r->DbgProdutos->rowCount(), 1);
  EXPECT_EQ(V("select situacao from mesas where mesa='005'"), "F");
}

// The panel's grids share their width among their columns, the line's
// total in sight with no horizontal scroll bar, on the "Mesas" page (a page
// not shown when the panel is set up) and on the order's page, at each
// screen size, before and after the lines fill the grid and the vertical
// scroll bar takes its place.
TEST_F(FastFoodSalao, ColunasDasGradesCabemNaLargura) {
  Produto("10", "X-BURGUER", 10, "grupo='LANCHES',imfast=1");
  for (const QSize tamanho : {QSize(1024, 768), QSize(1366, 768)}) {
    SCOPED_TRACE(QStringLiteral("%1x%2").arg(tamanho.width()).arg(tamanho.height()).toStdString());
    TRestaurante* r = Fast(tamanho);
    const auto conferir = [&](QTableWidget* grade, const char* quando) {
      SCOPED_TRACE(grade->objectName().toStdString() + " " + quando);
      QCoreApplication::processEvents();
      ASSERT_TRUE(grade->isVisible());
      const int largura = grade->viewport()->width();
      EXPECT_GT(grade->columnWidth(1), largura / 2);
      EXPECT_LE(grade->columnViewportPosition(2) + grade->columnWidth(2), largura);
      EXPECT_FALSE(grade->horizontalScrollBar()->isVisible());
    };
    conferir(r->DbgFastFood, "sem linhas");
    r->PgFastGrid->setCurrentWidget(r->PgMesas);
    ASSERT_TRUE(r->ModoMesaFast());
    conferir(r->DbgProdutos, "sem linhas");
    r->FastMesa->setText(tamanho.width() == 1024 ? "007" : "008");
    for (int i = 0; i < 30; ++i) Lancar(r, "10", 10, "1");
    ASSERT_EQ(r->DbgProdutos->rowCount(), 30);
    ASSERT_TRUE(r->DbgProdutos->verticalScrollBar()->isVisible());
    conferir(r->DbgProdutos, "cheia");
    r->PgFastGrid->setCurrentWidget(r->PgGrid);
    conferir(r->DbgFastFood, "de volta");
  }
}

// Lines launched one after another on "Mesas": the table list stays the
// tables as the server orders them (a table taken moves among the open
// ones, a table ordered on after those ordered before it), with the table
// in the field as its current item; the grid holds the sale's lines in
// order, the last one current, a line another terminal launched meanwhile
// or removed included, and the total follows, each line on an open sale
// within its statements.
TEST_F(FastFoodSalao, MesasListaEGradeSeguemCadaLinha) {
  Produto("10", "X-BURGUER", 10, "grupo='LANCHES',imfast=1");
  Produto("11", "REFRIGERANTE", 5, "grupo='LANCHES',imfast=1");
  // A minute between lines.
  QDateTime agora(QDate(2025, 3, 14), QTime(12, 30));
  Melvora->Relogio = [&agora] { return agora; };
  TRestaurante* r = Fast();
  r->PgFastGrid->setCurrentWidget(r->PgMesas);
  ASSERT_TRUE(r->ModoMesaFast());
  const auto conferir = [&](const QString& mesa, const QStringList& linhas, const QString& total) {
    QStringList lista, servidor;
    for (int i = 0; i < r->MesasFast->count(); ++i) lista << r->MesasFast->item(i)->text();
    TConsulta q(&Proceda->VarnelRede);
    q.SetSQL(DadosSalao::SqlMapa(r->Ajustes().Filtro, false));
    q.Open();
    for (; !q.Eof(); q.Next()) servidor << q.Fields(2).AsString();
    EXPECT_EQ(lista, servidor);
    ASSERT_NE(r->MesasFast->currentItem(), nullptr);
    EXPECT_EQ(r->MesasFast->currentItem()->text(), mesa);
    EXPECT_EQ(r->MesasFast->selectedItems().size(), 1);
    EXPECT_TRUE(r->MesasFast->currentItem()->isSelected());
    EXPECT_EQ(LinhasDaGrade(r->DbgProdutos, {0, 1, 2}), linhas);
    EXPECT_EQ(r->DbgProdutos->currentRow(), int(linhas.size()) - 1);
    EXPECT_EQ(r->LbTotalGeral->text(), total);
    EXPECT_EQ(RotinasNumero::TextoAgrupado(r->TotalAPagar, 2, 18).trimmed(), total);
    const QString numero = V("select numerovenda from mesas where mesa='" + mesa + "'");
    EXPECT_EQ(RotinasNumero::TextoAgrupado(N("select total from venda where numero='" + numero + "'"), 2, 18).trimmed(),
              total);
  };
  // A line on the table's open sale, and the statements it sent.
  const auto lancarNaVenda = [&](const QString& codigo, double preco, const QString& qtde) {
    agora = agora.addSecs(60);
    SondaDoBanco() = SondaBanco{};
    Lancar(r, codigo, preco, qtde);
    return SondaDoBanco().Comandos;
  };
  r->FastMesa->setText("005");
  lancarNaVenda("10", 10, "3");
  conferir("005", {"3|X-BURGUER|30,00"}, "30,00");
  // 15 statements when the line read the list, the header, its taxes, the
  // lines' sum and the sale's rows again, and the product once more.
  EXPECT_LE(lancarNaVenda("11", 5, "1"), 10);
  conferir("005", {"3|X-BURGUER|30,00", "1|REFRIGERANTE|5,00"}, "35,00");
  // Another table taken moves in the list; the list's current item with it.
  r->FastMesa->setText("006");
  lancarNaVenda("11", 5, "2");
  conferir("006", {"2|REFRIGERANTE|10,00"}, "10,00");
  // Back on 005, where another terminal launches a line meanwhile: 005
  // goes after 006 with it.
  r->FastMesa->setText("005");
  EXPECT_EQ(LinhasDaGrade(r->DbgProdutos, {0, 1, 2}), QStringList({"3|X-BURGUER|30,00", "1|REFRIGERANTE|5,00"}));
  const QString numero = V("select numerovenda from mesas where mesa='005'");
  Rede("insert into vendadet (empresa,numero,codigo,descricao,qtde,precovenda,total,tipo) select empresa,numero,"
       "codigo,descricao,2,10,20,tipo from vendadet where numero='" + numero + "' and codigo='10'");
  Rede("update venda set total=total+20 where numero='" + numero + "'");
  lancarNaVenda("10", 10, "1");
  conferir("005", {"3|X-BURGUER|30,00", "1|REFRIGERANTE|5,00", "2|X-BURGUER|20,00", "1|X-BURGUER|10,00"},
           "65,00");
  // One removed by another terminal: gone at the next line (the lines read
  // again, for the sale's rows and for the grid's).
  Rede("delete from vendadet where numero='" + numero + "' and codigo='11'");
  Rede("update venda set total=total-5 where numero='" + numero + "'");
  EXPECT_LE(lancarNaVenda("11", 5, "1"), 12);
  conferir("005", {"3|X-BURGUER|30,00", "2|X-BURGUER|20,00", "1|X-BURGUER|10,00", "1|REFRIGERANTE|5,00"},
           "65,00");
  EXPECT_EQ(V("select count(*) from vendadet where numero='" + numero + "'"), "4");
}

TEST_F(FastFoodSalao, PagamentoEmDinheiroComTicket) {
  Produto("10", "X-BURGUER", 32.5, "grupo='LANCHES',imfast=1");
  Local("update configgrl set melvorafastfoodpapel='BEMATECH - MP20MI',caixaviasvenda=1");
  TRestaurante* r = Fast();
  Lancar(r, "10", 32.5, "1");
  r->BtFastPagarClick();
  ASSERT_TRUE(r->PnFastPagar->isVisible()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(r->FastForma[1]->currentText(), "DINHEIRO");
  EXPECT_EQ(r->Valor[1]->text(), "32,50");
  r->Valor[1]->setText("50,00");
  r->BtFastExecutarPagamentoClick();
  EXPECT_FALSE(r->PnFastPagar->isVisible()) << Roteiro.Textos().toStdString();
  const QString numero = V("select numero from venda where placa='FastFood'");
  ASSERT_TRUE(numero.startsWith("VN-")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select concat_ws('|',total,cliente,tipo) from venda where numero='" + numero + "'"),
            "32.5000|CONSUMIDOR|1");
  EXPECT_EQ(V("select concat_ws('|',codigo,qtde,total) from vendadet where numero='" + numero + "'"),
            "10|1.0000|32.5000");
  EXPECT_EQ(Saldo("10"), 99);
  EXPECT_EQ(V("select concat_ws('|',documento,valor,formapagamento) from caixa"), numero + "-F01|32.5000|DINHEIRO");
  EXPECT_EQ(V("select concat_ws('|',documento,valorprevisto) from recpag"), numero + "-F01|32.5000");
  EXPECT_EQ(r->TrocoTexto.trimmed(), "17,50");
  ASSERT_EQ(Trocos.size(), 1);
  EXPECT_TRUE(Trocos[0].contains("17,50")) << Trocos[0].toStdString();
  // The ticket: the order number and the change right-aligned.
  QFile f(Pasta() + "/laser.prn");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QString ticket = QString::fromLatin1(f.readAll());
  EXPECT_TRUE(ticket.contains("** Atento ao Painel **"));
  EXPECT_TRUE(ticket.contains("                                Troco:     17,50"));
  // The order emptied for the next customer.
  EXPECT_EQ(Loc("select count(*) from itbalcao"), "0");
  EXPECT_EQ(r->LbTotalGeral->text(), "0,00");
  EXPECT_EQ(r->SenhaPainel, 0);
}

// The discount of the payment panel by its percentage: leaving the field
// shows the discount and the first form's amount, and the payment keeps
// them; a percentage whose discount reaches the total is refused after the
// discount is taken from it; 100 % is refused with nothing changed.
TEST_F(FastFoodSalao, PercentualDeDescontoNoPainel) {
  Produto("10", "X-BURGUER", 55, "grupo='LANCHES',imfast=1");
  Produto("11", "BALA", 0.01, "grupo='LANCHES',imfast=1");
  TRestaurante* r = Fast();
  Lancar(r, "10", 55, "1");
  r->BtFastPagarClick();
  ASSERT_TRUE(r->PnFastPagar->isVisible()) << Roteiro.Textos().toStdString();
  QWidget* percentual = r->PnFastPagar->findChild<QLineEdit*>("DbFastPercentual");
  ASSERT_NE(percentual, nullptr);
  const auto sair = [&](const QString& texto) {
    qobject_cast<QLineEdit*>(percentual)->setText(texto);
    EXPECT_FALSE(r->CorSaida(percentual));
  };
  qobject_cast<QLineEdit*>(percentual)->setText("10");
  EXPECT_TRUE(r->CorSaida(percentual));
  EXPECT_EQ(r->DbFastDesconto->text(), "5,50");
  EXPECT_EQ(r->Valor[1]->text(), "49,50");
  sair("100");
  EXPECT_TRUE(Roteiro.Mostrou("ANA Desconto Total não pode ser maior ou igual ao valor total da conta !!!"));
  EXPECT_EQ(r->DbFastDesconto->text(), "5,50");
  r->BtFastExecutarPagamentoClick();
  const QString numero = V("select numero from venda where placa='FastFood'");
  ASSERT_TRUE(numero.startsWith("VN-")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select concat_ws('|',descontototal,total) from venda where numero='" + numero + "'"), "5.5000|49.5000");
  // One centavo: 99,9 % of it is the whole centavo, refused once taken.
  Lancar(r, "11", 0.01, "1");
  r->BtFastPagarClick();
  Roteiro.Limpar();
  sair("99,9");
  EXPECT_TRUE(Roteiro.Mostrou("Desconto Total não pode ser maior ou igual")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(r->DbFastDesconto->text(), "0,01");
}

// With the commission per product, each line of the order written as a
// sale is its seller's: the line's, else the sale's.
TEST_F(FastFoodSalao, VendedorDeCadaLinhaComComissaoPorProduto) {
  Proceda->ListaConfigLocal << "comissaoproduto";
  Proceda->ListaConfigLocal.sort();
  Produto("10", "X-BURGUER", 20, "grupo='LANCHES',imfast=1");
  TRestaurante* r = Fast();
  Lancar(r, "10", 20, "1");
  r->DefinirNomeVendedor("JOAO");
  r->BtFastPagarClick();
  r->BtFastExecutarPagamentoClick();
  EXPECT_EQ(V("select group_concat(vendedor) from vendadet"), "JOAO") << Roteiro.Textos().toStdString();
  Proceda->ListaConfigLocal.removeAll("comissaoproduto");
}

TEST_F(FastFoodSalao, CartaoSemLancamentoAutomatico) {
  Proceda->ListaConfigLocal.removeAll("lancarautomatico");
  Produto("10", "COMBO", 100, "grupo='LANCHES',imfast=1");
  TRestaurante* r = Fast();
  Lancar(r, "10", 100, "1");
  r->BtFastPagarClick();
  r->FastForma[1]->setCurrentIndex(r->FastForma[1]->findText("CREDITO 30"));
  r->BtFastExecutarPagamentoClick();
  EXPECT_EQ(V("select count(*) from venda where placa='FastFood'"), "1") << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select count(*) from recpag"), "0");
  EXPECT_EQ(V("select concat_ws('|',valor,formapagamento) from caixa"), "100.0000|CREDITO 30");
  // No ticket paper configured: no ticket, the cash entry all the same.
  EXPECT_FALSE(QFile::exists(Pasta() + "/laser.prn"));
  // Nothing to pay: told.
  r->BtFastPagar->click();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, o valor total está zerado verifique !!!"));
}

// By keys on the emulated fiscal printer in the PAF edition: the coupon
// carries the order number and the footer of the edition, the payment is
// recorded once with the coupon's number, the terminal's mark is gone, and
// the terminal's own footer comes back.
TEST_F(FastFoodSalao, CupomFiscalPeloTeclado) {
  TGrImpFiscal camada;
  TEcfEmulada& ecf = EdicaoFiscal(camada);
  const int cupons = ecf.Ccf();
  Fiscal01 = "RODAPE DO TERMINAL";
  // The coupon asks for the customer's CPF, as a table's payment does.
  Proceda->ListaConfigRede << "notafiscalpaulista";
  Proceda->ListaConfigRede.sort();
  TRestaurante* r = Fast();
  LancarPeloTeclado(r, 0);
  EXPECT_EQ(Loc("select concat_ws('|',codigo,total) from itbalcao"), "10|32.5000") << Roteiro.Textos().toStdString();
  PagarPeloTeclado(r, "50,00");
  SairDaEdicaoFiscal();
  EXPECT_EQ(ecf.Ccf(), cupons + 1) << Roteiro.Textos().toStdString();
  EXPECT_FALSE(ecf.CupomAberto());
  EXPECT_TRUE(Roteiro.Mostrou("ANA, deseja informar CPF do consumidor para Nota Fiscal Paulista ?"))
      << Roteiro.Textos().toStdString();
  Proceda->ListaConfigRede.removeAll("notafiscalpaulista");
  const QString numero = V("select numero from venda where placa='FastFood'");
  ASSERT_TRUE(numero.startsWith("VN-")) << Roteiro.Textos().toStdString();
  const QString fita = ecf.Fita().join('\n');
  EXPECT_TRUE(fita.contains("X-BURGUER")) << fita.toStdString();
  EXPECT_TRUE(fita.contains("Senha = " + QString::number(numero.mid(8, 3).toInt()))) << fita.toStdString();
  EXPECT_TRUE(fita.contains(QRegularExpression("ECF:\\d*-Conferencia de Mesa-CER:\\d*-COO:\\d+"))) << fita.toStdString();
  EXPECT_EQ(Fiscal01, "RODAPE DO TERMINAL");
  Fiscal01.clear();
  EXPECT_EQ(V("select concat_ws('|',documento,valor,formapagamento) from caixa"), numero + "-F01|32.5000|DINHEIRO");
  EXPECT_EQ(V("select coalesce(cupomfiscal,'') from venda where numero='" + numero + "'"),
            QString::number(ecf.Coo()).rightJustified(6, '0'));
  EXPECT_EQ(r->TrocoTexto.trimmed(), "17,50");
  EXPECT_EQ(V("select count(*) from pagamentomesa"), "0");
  EXPECT_TRUE(FechamentoPendente::Ler(Proceda->VarnelLocal).Vazia());
  EXPECT_EQ(Loc("select count(*) from itbalcao"), "0");
  EXPECT_FALSE(r->PnFastPagar->isVisible());
  EXPECT_EQ(Saldo("10"), 99);
  // Esc on the products leaves the paid order's screen with no question.
  const QPointer<TRestaurante> janela(r);
  r->ListProduto->setFocus();
  TeclaTeste(r->ListProduto, Qt::Key_Escape);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(janela.isNull());
  EXPECT_FALSE(Roteiro.Mostrou("Deseja Sair deste Módulo ?")) << Roteiro.Textos().toStdString();
}

// The fast food with the counter window ("Vendas de Balcão") opened beside
// it, which takes the program's mode for itself: the second and third
// orders still sell by keys, each coupon closed with the restaurant's own
// foot of the fiscal edition and the sale's number on it.
TEST_F(FastFoodSalao, ComBalcaoAoLadoVendeSegundaETerceira) {
  TGrImpFiscal camada;
  TEcfEmulada& ecf = EdicaoFiscal(camada);
  const int cupons = ecf.Ccf();
  TRestaurante* r = Fast();
  TCaixaBalcao* balcao = nullptr;
  for (int pedido = 1; pedido <= 3; ++pedido) {
    SCOPED_TRACE(pedido);
    const qsizetype antes = ecf.Fita().size();
    LancarPeloTeclado(r, 0);
    PagarPeloTeclado(r, "32,50");
    EXPECT_EQ(ecf.Ccf(), cupons + pedido) << Roteiro.Textos().toStdString();
    EXPECT_FALSE(ecf.CupomAberto());
    const QString fita = ecf.Fita().mid(antes).join('\n');
    EXPECT_TRUE(fita.contains(QRegularExpression("ECF:\\d*-Conferencia de Mesa-CER:\\d*-COO:\\d+"))) << fita.toStdString();
    const QString numero = V("select numero from venda where placa='FastFood' order by recno desc limit 1");
    EXPECT_EQ(V("select coalesce(cupomfiscal,'') from venda where numero='" + numero + "'"),
              QString::number(ecf.Coo()).rightJustified(6, '0'));
    if (pedido == 1) {
      // The counter opened beside, as its menu button does.
      Variaveis->SistemaAtivo = QStringLiteral("Balcão");
      balcao = TCaixaBalcao::Abrir();
      ASSERT_NE(balcao, nullptr) << Roteiro.Textos().toStdString();
      balcao->resize(900, 700);
      Ativar(r);
    }
  }
  EXPECT_EQ(V("select count(*) from venda where placa='FastFood'"), "3");
  delete balcao;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  SairDaEdicaoFiscal();
}

// Fast-food orders in a row on the fiscal printer, each paid by keys: cash,
// cash with change (0,85 kg at 59,90, 50,91 as the printer set to cut
// takes it), card, cash and card, a discount on the order, and cash above
// the bill with a card. Every
// coupon of the journal equals the sale stored, to the centavo.
TEST_F(FastFoodSalao, CincoPedidosCadaCupomIgualASuaVenda) {
  Produto("10", "X-BURGUER", 32.5, "grupo='LANCHES',imfast=1");
  Produto("20", "QUILO", 59.90, "grupo='LANCHES',imfast=1");
  FormasDoSalao("('CARTAO','Cartao',0,0,0)");
  TGrImpFiscal camada;
  TEcfEmulada& ecf = Ligar(camada);
  TRestaurante* r = Fast();
  const struct {
    const char *nome, *codigo;
    double preco;
    const char *qtde, *dinheiro, *cartao, *desconto;
  } pedidos[] = {
      {"dinheiro", "10", 32.5, "1", "32,50", "", ""},
      {"dinheiro com troco", "20", 59.90, "0,85", "60,00", "", ""},
      {"cartão", "10", 32.5, "2", "0,00", "65,00", ""},
      {"dinheiro e cartão", "10", 32.5, "1", "10,00", "22,50", ""},
      {"desconto", "10", 32.5, "2", "60,00", "", "5,00"},
      {"dinheiro acima da conta e cartão", "10", 32.5, "1", "40,00", "2,50", ""},
  };
  int cupons = 0;
  for (const auto& pedido : pedidos) {
    SCOPED_TRACE(pedido.nome);
    Trocos.clear();
    Lancar(r, pedido.codigo, pedido.preco, pedido.qtde);
    TeclaTeste(QApplication::focusWidget(), Qt::Key_F5);
    ASSERT_TRUE(r->PnFastPagar->isVisible()) << Roteiro.Textos().toStdString();
    if (*pedido.desconto) r->DbFastDesconto->setText(pedido.desconto);
    r->Valor[1]->setFocus();
    r->Valor[1]->setText(pedido.dinheiro);
    if (*pedido.cartao) {
      // The card after the cash, as the cashier types them: leaving the
      // cash gives the second amount what the cash leaves, the card is
      // typed over it.
      r->FastForma[2]->setFocus();
      r->FastForma[2]->setCurrentIndex(r->FastForma[2]->findText("CARTAO"));
      r->Valor[2]->setFocus();
      r->Valor[2]->setText(pedido.cartao);
    }
    TeclaTeste(QApplication::focusWidget(), Qt::Key_F2);
    ++cupons;
    const QList<TCupomJornal> jornal = CuponsDoJornal(ecf.Fita());
    ASSERT_EQ(jornal.size(), cupons) << Roteiro.Textos().toStdString();
    const QString n = V("select numero from venda where placa='FastFood' order by recno desc limit 1");
    ConferirCupomComVenda(jornal.last(), VendaGuardada([this](const QString& q) { return V(q); }, n));
    EXPECT_EQ(V("select cupomfiscal from venda where numero='" + n + "'").toInt(), jornal.last().Coo);
    EXPECT_FALSE(ecf.CupomAberto());
    // The change shown is the change printed.
    EXPECT_EQ(Trocos.value(0, QStringLiteral("R$ 0,00")), "R$ " + TextoCentavosEcf(jornal.last().Troco));
  }
  Desligar();
  const QList<TCupomJornal> jornal = CuponsDoJornal(ecf.Fita());
  EXPECT_EQ(jornal[1].Itens.value(0).Total, 5091);
  EXPECT_EQ(jornal[4].Desconto, 500);
  // 40,00 in cash and 2,50 by card on 32,50: the card first, the change of
  // 10,00 out of the cash.
  EXPECT_EQ(jornal[5].Pagamentos, (QList<QPair<QString, qint64>>{{"Cartao", 250}, {"DINHEIRO", 4000}}));
  EXPECT_EQ(jornal[5].Troco, 1000);
}

// The printer refusing the card after it took the cash: the cashier keeps
// the coupon (NÃO), the panel stays open on it and the rest in cash closes
// that same coupon, the order recorded once.
TEST_F(FastFoodSalao, FormaRecusadaNoMeioDoPagamento) {
  Produto("10", "X-BURGUER", 32.5, "grupo='LANCHES',imfast=1");
  FormasDoSalao("('CARTAO','Cartao',0,0,0)");
  TGrImpFiscal camada;
  TEcfEmulada& ecf = Ligar(camada);
  TRestaurante* r = Fast();
  Lancar(r, "10", 32.5, "1");
  TeclaTeste(QApplication::focusWidget(), Qt::Key_F5);
  ASSERT_TRUE(r->PnFastPagar->isVisible()) << Roteiro.Textos().toStdString();
  r->Valor[1]->setText("20,00");
  r->FastForma[2]->setCurrentIndex(r->FastForma[2]->findText("CARTAO"));
  r->Valor[2]->setText("12,50");
  ecf.RecusarComando("Pagar:Cartao");
  Roteiro.ResponderA("Deseja cancelar o cupom", "NAO");
  TeclaTeste(r->Valor[1], Qt::Key_F2);
  EXPECT_TRUE(Roteiro.Mostrou("o cupom fiscal continua aberto na impressora, que já recebeu Dinheiro 20,00"))
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(ecf.Estado(), TEstadoCupom::Pagando);
  EXPECT_TRUE(r->PnFastPagar->isVisible());
  EXPECT_EQ(V("select count(*) from caixa"), "0");
  r->Valor[1]->setText("32,50");
  r->FastForma[2]->setCurrentIndex(-1);
  r->Valor[2]->setText("0,00");
  TeclaTeste(r->Valor[1], Qt::Key_F2);
  Desligar();
  EXPECT_FALSE(ecf.CupomAberto()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(ecf.Ccf(), 1);
  EXPECT_EQ(ecf.PagoNaForma("Dinheiro"), 3250);
  EXPECT_EQ(V("select count(*) from venda where placa='FastFood'"), "1");
  const QString n = V("select numero from venda where placa='FastFood'");
  EXPECT_EQ(V("select group_concat(concat_ws('|',formapagamento,format(valor,2))) from caixa where documento like '" +
              n + "-%'"),
            "DINHEIRO|32.50");
  EXPECT_EQ(Saldo("10"), 99);
  EXPECT_EQ(Loc("select count(*) from itbalcao"), "0");
}

// A coupon the printer refuses (out of paper halfway): no sale stays, the
// stock is back, the order stays on the panel. Esc leaves the payment panel.
TEST_F(FastFoodSalao, CupomRecusadoNaoDeixaVenda) {
  Produto("10", "X-BURGUER", 20, "grupo='LANCHES',imfast=1");
  TGrImpFiscal camada;
  TEcfEmulada& ecf = Ligar(camada);
  TRestaurante* r = Fast();
  LancarPeloTeclado(r, 0);
  TeclaTeste(QApplication::focusWidget(), Qt::Key_F5);
  ASSERT_TRUE(r->PnFastPagar->isVisible());
  TeclaTeste(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_FALSE(r->PnFastPagar->isVisible());
  ecf.DefinirPapelRestante(3);
  r->ListProduto->setFocus();
  PagarPeloTeclado(r, "20,00");
  EXPECT_EQ(V("select count(*) from venda"), "0") << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select count(*) from vendadet"), "0");
  EXPECT_EQ(V("select count(*) from caixa"), "0");
  EXPECT_EQ(V("select count(*) from pagamentomesa"), "0");
  EXPECT_EQ(Saldo("10"), 100);
  EXPECT_TRUE(FechamentoPendente::Ler(Proceda->VarnelLocal).Vazia());
  EXPECT_EQ(Loc("select count(*) from itbalcao"), "1");
  EXPECT_EQ(r->LbTotalGeral->text(), "20,00");
  Desligar();
}

// The coupon closed but the payment could not be recorded (the titles'
// table out of reach): the order leaves the panel, the terminal's mark
// keeps the payment, and the next opening records it once.
TEST_F(FastFoodSalao, CupomFechadoSemGravacaoConcluidoNaAbertura) {
  Produto("10", "X-BURGUER", 40, "grupo='LANCHES',imfast=1");
  TGrImpFiscal camada;
  TEcfEmulada& ecf = Ligar(camada);
  const int cupons = ecf.Ccf();
  TRestaurante* r = Fast();
  LancarPeloTeclado(r, 0);
  Rede("rename table recpag to recpag_fora");
  PagarPeloTeclado(r, "40,00");
  Rede("rename table recpag_fora to recpag");
  EXPECT_EQ(ecf.Ccf(), cupons + 1);
  EXPECT_TRUE(Roteiro.Mostrou("será concluído ao abrir o salão de novo")) << Roteiro.Textos().toStdString();
  const QString numero = V("select numero from venda where placa='FastFood'");
  ASSERT_FALSE(numero.isEmpty());
  EXPECT_EQ(FechamentoPendente::Ler(Proceda->VarnelLocal).Estado, FechamentoPendente::Fechado);
  EXPECT_EQ(V("select count(*) from caixa"), "0");
  EXPECT_EQ(Loc("select count(*) from itbalcao"), "0");
  for (int vez = 0; vez < 2; ++vez) Fast();
  Desligar();
  EXPECT_TRUE(FechamentoPendente::Ler(Proceda->VarnelLocal).Vazia());
  EXPECT_EQ(V("select count(*) from caixa where documento='" + numero + "-F01'"), "1");
  EXPECT_EQ(V("select count(*) from recpag where documento='" + numero + "-F01'"), "1");
  EXPECT_EQ(V("select count(*) from pagamentomesa"), "0");
  EXPECT_EQ(Saldo("10"), 99);
}

// On "Mesas" the payment takes the table's service charge again over what
// it holds: 2 × 30,00 and the charge 6,00; the panel's toggle takes it off
// and back; paid on the fiscal printer, the table freed.
TEST_F(FastFoodSalao, MesaComServicoPagaNoCupom) {
  Produto("10", "PRATO", 30, "grupo='LANCHES',imfast=1");
  Produto("TXSERVICO", "TAXA DE SERVICO", 0);
  Rede("update mesas set cobrarservicos='S' where mesa='005'");
  TGrImpFiscal camada;
  TEcfEmulada& ecf = Ligar(camada);
  const int cupons = ecf.Ccf();
  TRestaurante* r = Fast();
  r->PgFastGrid->setCurrentWidget(r->PgMesas);
  r->FastMesa->setText("005");
  Lancar(r, "10", 30, "2");
  const QString numero = V("select numerovenda from mesas where mesa='005'");
  ASSERT_FALSE(numero.isEmpty()) << Roteiro.Textos().toStdString();
  r->BtServicoGeral->setText("&Serviço 10%");
  r->BtFastServico->setText("&Serviço 10%");
  r->BtFastServico->setEnabled(true);
  r->FastMesa->setFocus();
  TeclaTeste(r->FastMesa, Qt::Key_F5);
  ASSERT_TRUE(r->PnFastPagar->isVisible()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select total from vendadet where numero='" + numero + "' and codigo='TXSERVICO'"), "6");
  EXPECT_EQ(r->LbTotalGeral->text(), "66,00");
  EXPECT_EQ(r->Valor[1]->text(), "66,00");
  // The panel's toggle takes the service off (released by a supervisor)
  // and puts it back.
  Liberar = true;
  r->BtFastServico->click();
  EXPECT_EQ(Liberacoes, QStringList{"Senha para tirar Serviço"});
  EXPECT_EQ(r->BtFastServico->text(), "&Sem 10%") << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select count(*) from vendadet where numero='" + numero + "' and codigo='TXSERVICO'"), "0");
  EXPECT_EQ(V("select semcomissaotmp from mesas where mesa='005'"), "S");
  EXPECT_EQ(r->Valor[1]->text(), "60,00");
  r->BtFastServico->click();
  EXPECT_EQ(r->BtFastServico->text(), "&Serviço 10%");
  EXPECT_EQ(r->Valor[1]->text(), "66,00");
  ASSERT_TRUE(r->PnFastPagar->isVisible());
  r->Valor[1]->setFocus();
  TeclaTeste(r->Valor[1], Qt::Key_F2);
  Desligar();
  EXPECT_EQ(ecf.Ccf(), cupons + 1) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select concat_ws('|',valor,formapagamento) from caixa where documento='" + numero + "-F01'"),
            "66.0000|DINHEIRO");
  EXPECT_EQ(V("select situacao from mesas where mesa='005'"), "L");
}

}  // namespace
