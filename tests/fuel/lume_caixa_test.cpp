// The fuel sale screen offscreen: its refused openings, the scratch header
// it always has, a product typed (padded code, a tank's product refused,
// the quantity multiplier), the barcode reader's thread on a pseudo-terminal,
// the concentrator's poll through the timer, leaving with its question, the
// system menu, and a fuelling and a product sold by keys on the two screens.
#include "fuel/lume_teste.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QToolButton>

#include "platform/aplicacao.h"
#include "platform/leitor_serial.h"
#include "platform/sonda_banco.h"
#include "pos/telas/celulas_pintadas_teste.h"
#include "shell/teclado_teste.h"
#include "support/painel_mensageiro_teste.h"
#include "support/pty_teste.h"

namespace {

class CaixaLume : public TesteLume {
protected:
  // A nozzle of the strip chosen, as a click does.
  void ListaBicosSelectItem(TLumeCaixa* t, const QString& bico) {
    const auto achados = t->ListaBicos->findItems(bico, Qt::MatchExactly);
    ASSERT_EQ(achados.size(), 1);
    t->ListaBicos->setCurrentItem(achados.front());
  }
  QString Itens() {
    return V("select group_concat(concat(codigo,' x ',cast(qtde as double),' = ',cast(total as double)) order by recno separator '; ') from "
             "vendadet");
  }
};

TEST_F(CaixaLume, AberturasRecusadas) {
  // A fiscal printer without tax codes of its own.
  Local("delete from tributo");
  ComImpressoraFiscal(false, QStringLiteral("Daruma FS600"));
  EXPECT_EQ(AbrirLume(), nullptr);
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Você está utilizando Impressora Fiscal Modelo [Daruma FS600] mas não definiu"));
  EXPECT_EQ(Roteiro.Mensagens().front().Titulo, "Tributação Incorreta");
  FecharCaixa();
  ImpressoraFiscal.clear();
  Proceda->VersaoEspecial.Text.clear();
  // Companies registered and none configured.
  Roteiro.Limpar();
  Local("insert into empresa (descricao) values ('POSTO CENTRO')");
  EXPECT_EQ(AbrirLume(), nullptr);
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Você está utilizando o Caixa Multi Empresa porém não definiu na Configuração"));
  // A company not in the table.
  Roteiro.Limpar();
  Proceda->EmpresaPadrao.Text = QStringLiteral("POSTO SUL");
  EXPECT_EQ(AbrirLume(), nullptr);
  EXPECT_TRUE(Roteiro.Mostrou("a Empresa [POSTO SUL] Definida no Arquivo de Configuração não foi Encontrada"));
  EXPECT_EQ(Roteiro.Mensagens().back().Titulo, "Configuração Incompleta");
}

TEST_F(CaixaLume, AberturaEProdutos) {
  Local("delete from cfbalcao");
  TLumeCaixa* t = AbrirLume();
  ASSERT_NE(t, nullptr) << Roteiro.Textos().toStdString();
  // The scratch header was made before anything read it.
  EXPECT_EQ(V("select count(*) from cfbalcao"), "1");
  EXPECT_EQ(V("select concat_ws('|',cliente,vendedor) from cfbalcao"), "CONSUMIDOR|JOAO");
  EXPECT_EQ(t->ListaBicos->count(), 3);
  EXPECT_EQ(t->EdBico->text(), "01");
  EXPECT_FALSE(t->CapturaBico.isActive());
  // 12 finds 0012 and opens a sale of the nozzle on screen.
  t->DEntrada->setText("12");
  QChar enter('\r');
  t->DEntradaKeyPress(enter);
  EXPECT_EQ(Itens(), "0012 x 1 = 20") << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select placa from venda"), "Bico 01");
  EXPECT_FALSE(t->NumeroVenda().isEmpty());
  EXPECT_EQ(t->TotalDisplay->text(), "20,00");
  // The fuel of a tank is sold by nozzle only.
  t->DEntrada->setText("100");
  try {
    enter = QChar('\r');
    t->DEntradaKeyPress(enter);
  } catch (const EAbort&) {
  }
  EXPECT_TRUE(Roteiro.Mostrou("ANA, esse código de produto é utilizado para comercialização de combustivel e só pode ser "
                              "lançado pelo Bico, Verifique !!!"));
  EXPECT_EQ(t->DEntrada->text(), "");
  // The multiplier: 0 and negative refused, "*2,5" kept; a product joining
  // the pending sale is one unit.
  const struct {
    const char* texto;
    const char* mensagem;
    const char* quantidade;
  } casos[] = {{"*0", "ANA, Informe a Quantidade a multiplicar !!!", "1"},
               {"*-2", "ANA, a quantidade a multiplicar não pode ser negativa !!!", "1"},
               {"*2,5", "", "2,5"}};
  for (const auto& c : casos) {
    Roteiro.Limpar();
    t->DEntrada->setText(QString::fromUtf8(c.texto));
    enter = QChar('\r');
    t->DEntradaKeyPress(enter);
    EXPECT_EQ(Roteiro.Mensagens().empty() ? QString() : Roteiro.Mensagens().back().Texto, QString::fromUtf8(c.mensagem));
    EXPECT_EQ(t->QtdeDisplay->text(), c.quantidade);
  }
  t->DEntrada->setText("7891234567895");
  enter = QChar('\r');
  t->DEntradaKeyPress(enter);
  EXPECT_EQ(Itens(), "0012 x 1 = 20; 0012 x 1 = 20");
  EXPECT_EQ(t->QtdeDisplay->text(), "1");

  // A kit on another nozzle, twice: each component at the kit's price (its
  // own value, or the product's price of the kit's tier), in one sale.
  Produto("0013", "FILTRO", 9, "precopromocao=7");
  Local("insert into kit (kitcodigo,codigoproduto,kitqtde,valor,tipopreco) values ('K1','0012',2,15,''),"
        "('K1','0013',1,0,'2 - Promoção')");
  ListaBicosSelectItem(t, "02");
  EXPECT_EQ(t->EdBico->text(), "02");
  EXPECT_EQ(t->BicoFoco->text(), "02");
  EXPECT_TRUE(t->NumeroVenda().isEmpty());
  for (const char* texto : {"*2", "K1"}) {
    t->DEntrada->setText(QString::fromLatin1(texto));
    enter = QChar('\r');
    t->DEntradaKeyPress(enter);
  }
  EXPECT_EQ(V("select group_concat(concat(codigo,' x ',cast(qtde as double),' = ',cast(total as double)) order by recno "
              "separator '; ') from vendadet where numero='" + t->NumeroVenda() + "'"),
            "0012 x 4 = 60; 0013 x 2 = 14") << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select placa from venda where numero='" + t->NumeroVenda() + "'"), "Bico 02");
  // A disabled nozzle chosen in the list: told, and the nozzle stays.
  Local("update bomba set status='D' where nome='03'");
  t->ListaBicos->clear();
  t->FormaAtende("CAIXA");
  ListaBicosSelectItem(t, "03");
  EXPECT_TRUE(Roteiro.Mostrou("ANA, o bico [03] está definido como desativado na tabela de Bicos. Verifique !!!"));
  EXPECT_NE(t->EdBico->text(), "03");
}

TEST_F(CaixaLume, LeitorDeCodigosNaPorta) {
  // The reader on "COM7", as a shop names it: the port's column holds 10
  // characters, fewer than a pseudo-terminal's path from /dev/pts/10 on.
  TPtyComoCom pty;
  ASSERT_TRUE(pty.Ligar(7));
  Local("update configgrl set leitorserial='Symbol LS7708',leitorporta='COM7'");
  TLumeCaixa* t = AbrirLume();
  ASSERT_NE(t, nullptr) << Roteiro.Textos().toStdString();
  ASSERT_TRUE(t->LeitorSerialThread && t->LeitorSerialThread->Ligado())
      << "error " << (t->LeitorSerialThread ? t->LeitorSerialThread->ErroAoAbrir() : 0) << "; device held by:\n"
      << pty.QuemAbriu().toStdString() << "\n" << Roteiro.Textos().toStdString();
  Ativar(t);
  t->DEntrada->setFocus();
  // What the reader put in the entry field, to tell a code never read from
  // one read and not entered.
  QStringList entradas;
  QObject::connect(t->DEntrada, &QLineEdit::textChanged, t, [&](const QString& texto) { entradas << texto; });
  ASSERT_TRUE(pty.Escrever("7891234567895"));
  // A loaded machine's disk can hold the item's commit for seconds.
  ASSERT_TRUE(EsperarAte([&] { return !Itens().isEmpty(); }, 20000))
      << "entry field: " << entradas.join(QLatin1Char('|')).toStdString() << "; seller: ["
      << t->NomeVendedor->text().toStdString() << "]; reader on: " << t->LeitorSerialThread->Ligado()
      << "; device held by:\n" << pty.QuemAbriu().toStdString() << "\n"
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(Itens(), "0012 x 1 = 20");
  EsperarAte([] { return false; }, 100);
  EXPECT_EQ(V("select count(*) from vendadet"), "1");
}

TEST_F(CaixaLume, CapturaPeloTimerESaida) {
  ComConcentrador();
  TLumeCaixa* t = AbrirLume();
  ASSERT_NE(t, nullptr) << Roteiro.Textos().toStdString();
  // With a concentrator: the timer runs, typed fuellings are gone.
  EXPECT_TRUE(t->CapturaBico.isActive());
  EXPECT_EQ(t->CapturaBico.interval(), 5000);
  EXPECT_TRUE(t->EdQtde->isHidden());
  EXPECT_FALSE(t->BtExcluir->isEnabled());
  ASSERT_EQ(t->EdBico->text(), "01");
  EXPECT_EQ(t->DbgBicos->rowCount(), 0);
  Concentrador.Abastecer("11", 10, 55);
  Concentrador.Abastecer("13", 2, 8);
  t->CapturaBicoTimer();
  EXPECT_EQ(V("select count(*) from venda"), "2");
  EXPECT_TRUE(t->CapturaBico.isActive());
  // The fuelling of the nozzle on screen shows at once, selected, and the
  // strip shows both nozzles in use.
  EXPECT_EQ(t->DbgBicos->rowCount(), 1);
  EXPECT_EQ(t->NumeroVenda(), V("select numero from venda where placa='Bico 01'"));
  EXPECT_EQ(t->TotalDisplay->text(), "55,00");
  for (const char* bico : {"01", "03"})
    EXPECT_EQ(t->ListaBicos->findItems(bico, Qt::MatchExactly).front()->data(Qt::UserRole).toInt(), 2) << bico;
  // A second one on it joins the list; the sale selected stays selected.
  const QString primeira = t->NumeroVenda();
  Concentrador.Abastecer("11", 2, 11);
  t->CapturaBicoTimer();
  EXPECT_EQ(t->DbgBicos->rowCount(), 2);
  EXPECT_EQ(t->NumeroVenda(), primeira);
  // A number no nozzle has: said, and the fuelling stays in the concentrator.
  Roteiro.Limpar();
  Concentrador.Abastecer("77", 3, 16.5);
  t->CapturaBicoTimer();
  EXPECT_TRUE(Roteiro.Mostrou("o bico [77] informado pelo concentrador")) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(Roteiro.Mostrou("Nº do Bico no Concentrador"));
  EXPECT_EQ(Concentrador.NaFila(), 1);
  EXPECT_EQ(V("select count(*) from venda"), "3");
  // Read again at the next polls: told once, not at every poll.
  Roteiro.Limpar();
  for (int leitura = 0; leitura < 2; ++leitura) t->CapturaBicoTimer();
  EXPECT_FALSE(Roteiro.Mostrou("o bico [77] informado pelo concentrador")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Concentrador.NaFila(), 1);
  Concentrador.EsvaziarFila();
  // The concentrator unreachable: told at every poll, with the poll off
  // while the box is up (no tick stacks a second box inside its loop), and
  // on again once it is answered.
  Concentrador.Silenciar(true);
  ConcentradorPorta = QStringLiteral("COM9");
  QStringList ativoNaCaixa;
  Roteiro.AoMostrar = [&](const MensagemMostrada& m) {
    ativoNaCaixa << m.Texto.section(',', 1, 1).trimmed() + (t->CapturaBico.isActive() ? "|ligado" : "|desligado");
  };
  t->CapturaBicoTimer();
  Roteiro.AoMostrar = nullptr;
  EXPECT_TRUE(Roteiro.Mostrou("ANA, não foi possível comunicar com Concentrador. Verifique !!!"));
  EXPECT_EQ(ativoNaCaixa.join(' '), "não foi possível comunicar com Concentrador. Verifique !!!|desligado");
  EXPECT_TRUE(t->CapturaBico.isActive());
  // "NAO" to leaving keeps the screen and its timers.
  Roteiro.Responder("NAO");
  t->close();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Deseja sair deste módulo ?"));
  EXPECT_TRUE(t->isVisible());
  EXPECT_TRUE(t->CapturaBico.isActive());
  // The system menu: move does nothing, minimise and restore.
  t->WMSysCommand(0xF010);
  EXPECT_TRUE(t->isVisible());
  t->WMSysCommand(0xF020);
  EXPECT_TRUE(t->isMinimized());
  t->WMSysCommand(0xF120);
  EXPECT_TRUE(t->isMaximized());
  Roteiro.Responder("SIM");
  t->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(LumeCaixa.isNull());
  EXPECT_EQ(Proceda->DesligadoAnormal.Text, "N");
}

// A fuelling typed by value and a product by code, by keys (run at
// 1024x768 and 1366x768).
TEST_F(CaixaLume, CaixaLumePeloTeclado) {
  const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
  TPainelMensageiroTeste mensageiro;
  // The window the register is opened from (the main menu's stand-in).
  QWidget menu;
  menu.setObjectName(QStringLiteral("MenuPrincipal"));
  menu.show();
  Ativar(&menu);
  TLumeCaixa* t = AbrirLume();
  ASSERT_NE(t, nullptr) << Roteiro.Textos().toStdString();
  t->showMaximized();
  Ativar(t);
  EXPECT_LE(t->minimumSizeHint().width(), tela.width());
  EXPECT_LE(t->minimumSizeHint().height(), tela.height());
  // Every button of the register lies on the screen and under no window:
  // the panel is put away while the register is open.
  EXPECT_FALSE(mensageiro.isVisible());
  int botoes = 0;
  for (const QAbstractButton* b : t->findChildren<QAbstractButton*>()) {
    if (!b->isVisibleTo(t)) continue;
    ++botoes;
    const QRect r(b->mapToGlobal(QPoint(0, 0)), b->size());
    EXPECT_TRUE(tela.contains(r)) << b->objectName().toStdString();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w != t && w->isVisible() && !w->isMinimized() && w->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
        EXPECT_FALSE(w->frameGeometry().intersects(r)) << b->objectName().toStdString() << " under "
                                                        << w->objectName().toStdString();
      }
  }
  EXPECT_GT(botoes, 0);
  EXPECT_EQ(NomeFocado(), "EdBico");
  // Down and Up on the nozzle: the next nozzle of the strip, then back.
  ASSERT_GE(t->ListaBicos->count(), 2);
  const QString primeiro = t->EdBico->text();
  ASSERT_EQ(primeiro, t->ListaBicos->item(0)->text());
  Tecla(Qt::Key_Down);
  EXPECT_EQ(t->EdBico->text(), t->ListaBicos->item(1)->text()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(NomeFocado(), "EdBico");
  Tecla(Qt::Key_Up);
  EXPECT_EQ(t->EdBico->text(), primeiro);
  // Nozzle 03 (4,00 a litre), no quantity, 50,00: 12,5 litres.
  t->EdBico->selectAll();
  DigitarEnter("03");
  EXPECT_EQ(NomeFocado(), "EdQtde") << Roteiro.Textos().toStdString();
  Tecla(Qt::Key_Return, "\r");
  EXPECT_EQ(NomeFocado(), "EdValor");
  DigitarEnter("50");
  EXPECT_EQ(Itens(), "200 x 12.5 = 50") << Roteiro.Textos().toStdString();
  EXPECT_EQ(NomeFocado(), "EdBico");
  EXPECT_EQ(t->DbgBicos->rowCount(), 1);
  EXPECT_EQ(t->TotalDisplay->text(), "50,00");
  // To the product field and the oil joins the nozzle's sale.
  Tecla(Qt::Key_Tab);
  EXPECT_EQ(NomeFocado(), "DEntrada");
  DigitarEnter("12");
  EXPECT_EQ(Itens(), "200 x 12.5 = 50; 0012 x 1 = 20") << Roteiro.Textos().toStdString();
  EXPECT_EQ(t->TotalDisplay->text(), "70,00");
  EXPECT_EQ(t->DbgLume->rowCount(), 2);
  if (!qEnvironmentVariableIsEmpty("VARNEL_CAPTURA"))
    t->grab().save(qEnvironmentVariable("VARNEL_CAPTURA") + "/lume-caixa.png");
  // F4 on the line of the oil: asked and deleted, its stock back.
  t->DbgLume->setCurrentCell(1, 0);
  Roteiro.Responder("SIM");
  Tecla(Qt::Key_F4);
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Deseja excluir o item [ OLEO 20W50 ] ?"));
  EXPECT_EQ(Itens(), "200 x 12.5 = 50");
  EXPECT_EQ(N("select saldo from estoque where codigo='0012'"), 100);
  EXPECT_EQ(t->TotalDisplay->text(), "50,00");
  // Esc leaves after the question.
  Roteiro.Responder("SIM");
  Tecla(Qt::Key_Escape);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(LumeCaixa.isNull());
  // The register closed, the panel is back and the keys with the menu.
  EXPECT_TRUE(mensageiro.isVisible());
  QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::activeWindow(), &menu);
}

// A long pending sale at both screen sizes: a product typed paints its own
// line of the sale's grid, not the whole grid.
TEST_F(CaixaLume, ItemPintaSoASuaLinha) {
  TLumeCaixa* t = AbrirLume();
  ASSERT_NE(t, nullptr) << Roteiro.Textos().toStdString();
  ItensPintamSoASuaLinha(t, t->DbgLume, [&] {
    t->DEntrada->setText(QStringLiteral("12"));
    QChar enter('\r');
    t->DEntradaKeyPress(enter);
  });
  EXPECT_EQ(t->DbgLume->rowCount(), 60) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select count(*) from vendadet where numero='" + t->NumeroVenda() + "' and codigo='0012'"), "60");
}

// Products joining the pending sale on screen: each shows its line in the
// sale's grid (the lines before it kept, the line as stored) and the sale's
// total on the screen and in the sale's line of the nozzle's list, the list
// not read again (its lines kept) and the item within its statements'
// budget, nothing read again after the write; so after a line is removed,
// when another station posted a line meanwhile (the lines read again), and
// when the sale is chosen again after another.
TEST_F(CaixaLume, ProdutosNaVendaPendenteSemLerALista) {
  Produto("0013", "FILTRO", 9);
  TLumeCaixa* t = AbrirLume();
  ASSERT_NE(t, nullptr) << Roteiro.Textos().toStdString();
  const auto digitar = [&](const QString& codigo) {
    t->DEntrada->setText(codigo);
    QChar enter('\r');
    t->DEntradaKeyPress(enter);
  };
  const auto linhaDaLista = [&](const QString& numero) {
    for (int i = 0; i < t->DbgBicos->rowCount(); ++i)
      if (t->DbgBicos->item(i, 1) && t->DbgBicos->item(i, 1)->text() == numero) return i;
    return -1;
  };
  const auto escolher = [&](const QString& numero) {
    t->DbgBicos->setCurrentCell(linhaDaLista(numero), 0);
    t->SetaVendaLumeNegro();
    ASSERT_EQ(t->NumeroVenda(), numero);
  };
  // Two pending sales of nozzle 01; the first on screen again.
  digitar("12");
  const QString numero = t->NumeroVenda();
  t->PnNumeroVenda->clear();
  digitar("13");
  const QString outra = t->NumeroVenda();
  ASSERT_FALSE(numero.isEmpty());
  ASSERT_NE(numero, outra);
  escolher(numero);
  for (int c = 0; c < 4; ++c) t->DbgBicos->item(linhaDaLista(numero), c)->setData(Qt::UserRole + 7, QStringLiteral("mantida"));
  const auto conferir = [&](const QStringList& codigos, const QString& total) {
    QStringList grade;
    for (int i = 0; i < t->DbgLume->rowCount(); ++i) grade << t->DbgLume->item(i, 0)->text();
    EXPECT_EQ(grade, codigos);
    EXPECT_EQ(V("select group_concat(codigo order by recno) from vendadet where numero='" + numero + "'"),
              codigos.join(','));
    EXPECT_EQ(t->TotalDisplay->text().trimmed(), total);
    EXPECT_EQ(RotinasNumero::TextoAgrupado(N("select total from venda where numero='" + numero + "'"), 2, 15).trimmed(),
              total);
    const int linha = linhaDaLista(numero);
    ASSERT_GE(linha, 0);
    EXPECT_EQ(t->DbgBicos->item(linha, 3)->text().trimmed(), total);
  };
  const struct {
    const char* codigo;
    QStringList linhas;
    const char* total;
  } casos[] = {{"13", {"0012", "0013"}, "29,00"},
               {"12", {"0012", "0013", "0012"}, "49,00"},
               {"13", {"0012", "0013", "0012", "0013"}, "58,00"}};
  const auto marcarGrade = [&] {
    for (int i = 0; i < t->DbgLume->rowCount(); ++i)
      for (int c = 0; c < t->DbgLume->columnCount(); ++c)
        if (t->DbgLume->item(i, c)) t->DbgLume->item(i, c)->setData(Qt::UserRole + 7, QStringLiteral("mantida"));
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.total);
    marcarGrade();
    const int antes = t->DbgLume->rowCount();
    SondaDoBanco() = SondaBanco{};
    digitar(QString::fromLatin1(c.codigo));
    // The product read, the scratch items' count, then in one write the
    // total raised, the stock moved and the line written (given back as
    // stored, with the sale's total and lines beside it): 7 (more when the
    // sale's lines and header were read again after the write).
    EXPECT_EQ(SondaDoBanco().Comandos, 7);
    conferir(c.linhas, QString::fromLatin1(c.total));
    ASSERT_EQ(t->DbgLume->rowCount(), antes + 1);
    for (int i = 0; i < antes; ++i)
      EXPECT_EQ(t->DbgLume->item(i, 0)->data(Qt::UserRole + 7).toString(), "mantida") << i;
    // The new line as the table stores it, the grid on the first line as
    // after a reading.
    const int nova = t->DbgLume->rowCount() - 1;
    EXPECT_EQ(t->DbgLume->item(nova, 6)->text().trimmed(),
              RotinasNumero::TextoAgrupado(N("select total from vendadet where numero='" + numero +
                                             "' order by recno desc limit 1"),
                                           2, 15)
                  .trimmed());
    EXPECT_EQ(t->DbgLume->currentRow(), 0);
    const int linha = linhaDaLista(numero);
    ASSERT_GE(linha, 0);
    for (int col = 0; col < 4; ++col) EXPECT_EQ(t->DbgBicos->item(linha, col)->data(Qt::UserRole + 7).toString(), "mantida");
    EXPECT_EQ(t->DbgBicos->rowCount(), 2);
  }
  // The second line removed.
  t->DbgLume->setCurrentCell(1, 0);
  Roteiro.Responder("SIM");
  t->ExcluirClick();
  conferir({"0012", "0012", "0013"}, "49,00");
  digitar("13");
  conferir({"0012", "0012", "0013", "0013"}, "58,00");
  // Another station's line on the same sale: the next product finds the
  // sale's lines one more than held and reads them again.
  Local("insert into vendadet (numero,empresa,codigo,descricao,qtde,precovenda,total,tipo,converte) values ('" +
        numero + "','','0012','OLEO 20W50',1,20,20,'1','P')");
  Local("update venda set total=total+20 where numero='" + numero + "'");
  digitar("13");
  conferir({"0012", "0012", "0013", "0013", "0012", "0013"}, "87,00");
  // The other sale and back: each with its own total.
  escolher(outra);
  EXPECT_EQ(t->TotalDisplay->text().trimmed(), "9,00");
  escolher(numero);
  conferir({"0012", "0012", "0013", "0013", "0012", "0013"}, "87,00");
  EXPECT_EQ(N("select saldo from estoque where codigo='0013'"), 96);
}

// The seller's commission is read with the sale's first product and kept
// for the sale's other products, as the register keeps it: a seller taken
// out of the sellers' table meanwhile is told only from the next sale, and
// a seller not found is asked for again at each product.
TEST_F(CaixaLume, ComissaoDoVendedorLidaUmaVezPorVenda) {
  Produto("0013", "FILTRO", 9);
  TLumeCaixa* t = AbrirLume();
  ASSERT_NE(t, nullptr) << Roteiro.Textos().toStdString();
  // A product typed; whether its read asked the sellers' table.
  const auto digitar = [&](const QString& codigo) {
    bool perguntou = false;
    SondaDoBanco().AoEnviar = [&perguntou](const TConexao&, const QByteArray& sql) {
      if (sql.contains("from vendedor")) perguntou = true;
    };
    t->DEntrada->setText(codigo);
    QChar enter('\r');
    t->DEntradaKeyPress(enter);
    SondaDoBanco().AoEnviar = nullptr;
    return perguntou;
  };
  const auto naoEncontrado = [&] {
    int n = 0;
    for (const auto& m : Roteiro.Mensagens()) n += m.Texto.contains("Cadestre na Tabela de Vendedores");
    return n;
  };
  EXPECT_TRUE(digitar("12"));
  const QString numero = t->NumeroVenda();
  ASSERT_FALSE(numero.isEmpty());
  EXPECT_FALSE(digitar("13"));
  Local("delete from vendedor");
  EXPECT_FALSE(digitar("12"));
  EXPECT_EQ(naoEncontrado(), 0);
  EXPECT_EQ(V("select group_concat(codigo order by recno) from vendadet where numero='" + numero + "'"),
            "0012,0013,0012");
  // The next sale asks again, and again at each product while the seller
  // is not found.
  t->PnNumeroVenda->clear();
  EXPECT_TRUE(digitar("13"));
  ASSERT_NE(t->NumeroVenda(), numero);
  EXPECT_EQ(naoEncontrado(), 1);
  EXPECT_TRUE(digitar("12"));
  EXPECT_EQ(naoEncontrado(), 2);
  Local("insert into vendedor (empresa,nome,percentual) values ('','JOAO',0)");
  EXPECT_TRUE(digitar("13"));
  EXPECT_FALSE(digitar("12"));
  EXPECT_EQ(naoEncontrado(), 2);
  EXPECT_EQ(V("select count(*) from vendadet where numero='" + t->NumeroVenda() + "'"), "4");
}

}  // namespace
