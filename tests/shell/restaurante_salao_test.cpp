// The restaurant hall the way a shop's staff reaches it on its first day:
// the restaurant switched on and the hall's settings typed on the Melvora
// page of the configuration, a table added in "Mesas existentes no
// restaurante", then "Atendimento a mesas restaurante" from the menu: a
// table typed, a product posted on it by its code (the table's sale
// opened), a pizza of two flavours composed on its panel and a kitchen note
// given to it, and "NAO" to leaving before leaving. Every key goes to the widget that has the focus. Run at
// the screen it is given (the offscreen screens of 1024x768 and 1366x768);
// the hall with its open table is docs/restaurante-salao.png, its pizza
// panel docs/restaurante-pizza.png. The bill is then taken to the payment
// panel (F5), given a discount and a tip out of the change, and left (Esc);
// the panel is docs/restaurante-pagamento.png.
#include <QComboBox>
#include <QEventLoop>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <utility>

#include "restaurant/melv_arq.h"
#include "restaurant/telas/restaurante.h"
#include "support/primeiro_dia.h"

namespace {

// Runs once when the window it watches is shown.
class TAoMostrar : public QObject {
 public:
  explicit TAoMostrar(std::function<void()> f) : m_f(std::move(f)) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Show && m_f) std::exchange(m_f, nullptr)();
    return false;
  }

 private:
  std::function<void()> m_f;
};

class RestauranteSalao : public CadastrosDoPrimeiroDia {
 protected:
  void SetUp() override {
    CadastrosDoPrimeiroDia::SetUp();
    const QSize tela = QGuiApplication::primaryScreen()->availableGeometry().size();
    if (tela.width() < 1024 || tela.height() < 768) GTEST_SKIP() << "run on screens of 1024x768 and 1366x768";
  }
  void TearDown() override {
    delete Restaurante;
    CadastrosDoPrimeiroDia::TearDown();
  }
  // The program back in its event loop, waiting for input (where keys held
  // for a busy window are read), for a moment.
  static void VoltarAoLaco() {
    QEventLoop laco;
    QTimer::singleShot(30, &laco, &QEventLoop::quit);
    laco.exec();
  }
  // Tab to the visible field of that name on the page and its value typed;
  // a lookup list that drops on the way is closed (Esc).
  static void Campo(TConfiguracaoGlobal& j, const QString& nome, const QString& valor) {
    QWidget* campo = nullptr;
    for (QWidget* w : j.findChildren<QWidget*>(nome))
      if (w->isVisible()) campo = w;
    ASSERT_NE(campo, nullptr) << nome.toStdString();
    for (int i = 0; i < 60 && !FocoEm(campo); ++i) {
      QWidget* antes = Focado();
      Tecla(TF3ComboSql::Aberta() ? Qt::Key_Escape : Qt::Key_Tab);
      // A field that keeps the focus refuses what it holds: emptied.
      if (Focado() == antes && !TF3ComboSql::Aberta()) {
        Tecla(Qt::Key_A, QString(), Qt::ControlModifier);
        Tecla(Qt::Key_Backspace);
      }
    }
    ASSERT_TRUE(FocoEm(campo)) << "focus on " << NomeFocado().toStdString();
    Digitar(valor);
    Tecla(Qt::Key_Tab);
    if (TF3ComboSql::Aberta()) Tecla(Qt::Key_Escape);
  }
};

TEST_F(RestauranteSalao, MesaAbertaELiberadaPeloTeclado) {
  const QString sufixo = SufixoTela();
  TMenuModulos* menu = AbrirPrograma("ANA", "SEGREDO");
  ASSERT_EQ(FormProceda->ApelidoUsuario.Text, "ANA") << Roteiro.Textos().toStdString();

  // Utilities, Configuration: the restaurant in the menu, the machine's
  // number, and the map's refresh and the idle limit on the Melvora page.
  bool configurou = false;
  TConfiguracaoGlobal::RoteiroExibir = [&](TConfiguracaoGlobal& j) {
    Ativar(&j);
    j.tree->setFocus();
    DescerAte("Geral Rede");
    TeclaAte(j.TreeDirRede);
    DescerAte("Exibir o módulo Melvora no menu principal");
    Tecla(Qt::Key_Return, QStringLiteral("\r"));
    TeclaAte(j.tree, Qt::Key_Backtab, Qt::ShiftModifier);
    DescerAte("Frente de Caixa");
    Campo(j, "DbNumeroCaixa", "07");
    TeclaAte(j.tree, Qt::Key_Backtab, Qt::ShiftModifier);
    DescerAte("Melvora");
    Campo(j, "Dbrefreshmesa", "15");
    Campo(j, "Dbmelvoratemposempedido", "30");
    Campo(j, "Dbmotoboypadrao", "JOAO DA SILVA Garçom");
    Campo(j, "Dbcaixacliente", "CLIENTE PADRAO");
    Tecla(Qt::Key_S, QString(), Qt::AltModifier);  // "&Salvar"
    EXPECT_TRUE(Roteiro.Mostrou("Alterações Gravadas !!!")) << Roteiro.Textos().toStdString();
    configurou = true;
    Tecla(Qt::Key_Escape);
  };
  AbrirPeloMenu(menu, "Utilitários", "BtMenuConfig");
  TConfiguracaoGlobal::RoteiroExibir = nullptr;
  ASSERT_TRUE(configurou);
  EXPECT_EQ(L("select concat_ws('|',numerocaixa,refreshmesa,motoboypadrao,caixacliente) from configgrl"),
            "07|15|JOAO DA SILVA Garçom|CLIENTE PADRAO");
  EXPECT_EQ(V("select melvoratemposempedido from configmelvora"), "30");

  // A table of its own, typed in the tables' register.
  AbrirPeloMenu(menu, "Melvora", "ImMenuMesa");
  auto* mesas = qobject_cast<TTabelasAdmin*>(Modulos().Aberta(QStringLiteral("TTabelasAdmin")));
  ASSERT_NE(mesas, nullptr) << Roteiro.Textos().toStdString();
  Ativar(mesas);
  Tecla(Qt::Key_Insert);
  ASSERT_EQ(mesas->Grid1->currentColumn(), mesas->ColunaDe("Mesa"));
  Digitar("101");
  Tecla(Qt::Key_S, QString(), Qt::AltModifier);
  EXPECT_EQ(mesas->EstadoAtual(), TTabelasAdmin::Estado::Navegando) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select situacao from mesas where mesa='101'"), "L");
  Tecla(Qt::Key_Escape);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  // A dish of the house (as the product register writes it).
  FormProceda->VarnelRede.Executar(
      "insert into estoque (empresa,codigo,codigofornecedor,descricao,detalhada,unidade,precovenda,tipoproduto,"
      "saldo,ativo) values (" +
      TextoSql(FormProceda->EmpresaPadrao.Text) +
      ",'0010','0010','PRATO DO DIA','PRATO DO DIA','UN',25,'Produto',50,'S')");
  for (const QString& sabor : {QStringLiteral("'0011','CALABRESA',40"), QStringLiteral("'0012','MARGUERITA',44")})
    FormProceda->VarnelRede.Executar(
        "insert into estoque (empresa,codigo,descricao,detalhada,precovenda,subgrupo,unidade,tipoproduto,saldo,ativo) "
        "values (" + TextoSql(FormProceda->EmpresaPadrao.Text) + "," + sabor.section(',', 0, 1) + "," +
        sabor.section(',', 1, 1) + "," + sabor.section(',', 2, 2) + ",'PIZZA','UN','Produto',50,'S')");

  // The hall from the menu: the map of the free tables, the focus in the
  // table field.
  AbrirPeloMenu(menu, "Melvora", "ImMenuAtendimento");
  TRestaurante* salao = Restaurante;
  ASSERT_NE(salao, nullptr) << Roteiro.Textos().toStdString();
  Ativar(salao);
  ConferirNaTela(salao);
  EXPECT_EQ(salao->QtMesaLivre->text(), "Livre=101");
  EXPECT_TRUE(salao->TempoRefresh.isActive());
  EXPECT_EQ(salao->TempoRefresh.interval(), 15000);
  EXPECT_EQ(salao->Ajustes().LimiteOcioso, 1800);
  ASSERT_EQ(Focado(), salao->DbMesa) << NomeFocado().toStdString();

  // Table 7 for two, the dish typed by its short code: the table's sale
  // opened with it.
  Digitar("7");
  Tecla(Qt::Key_Tab);
  EXPECT_EQ(salao->DbMesa->text(), "007");
  EXPECT_EQ(salao->MesaFocada(), "007");
  EXPECT_EQ(Focado(), salao->DbPessoas_) << NomeFocado().toStdString();
  Digitar("2");
  Tecla(Qt::Key_Return, QStringLiteral("\r"));
  ASSERT_EQ(Focado(), salao->QtdeProdutos) << NomeFocado().toStdString();
  Tecla(Qt::Key_Return, QStringLiteral("\r"));
  ASSERT_EQ(Focado(), salao->DEntrada) << NomeFocado().toStdString();
  Digitar("10");
  Tecla(Qt::Key_Return, QStringLiteral("\r"));
  const QString venda = V("select numerovenda from mesas where mesa='007'");
  ASSERT_TRUE(venda.startsWith("VN-")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select concat_ws('|',placa,frete,operador,maquina,vendedor,cliente,total) from venda where numero='" +
              venda + "'"),
            "Mesa 007|2.0000|ANA|07|JOAO DA SILVA Garçom|CLIENTE PADRAO|25.0000");
  EXPECT_EQ(V("select concat_ws('|',codigo,qtde,total) from vendadet where numero='" + venda + "'"), "0010|1.0000|25.0000");
  EXPECT_EQ(V("select situacao from mesas where mesa='007'"), "F");
  EXPECT_EQ(salao->NumeroVenda->text(), venda);
  EXPECT_EQ(salao->QtAtivas->text(), "Ativo=1");
  EXPECT_EQ(salao->DbgVenda->rowCount(), 1);
  EXPECT_EQ(Focado(), salao->QtdeProdutos) << NomeFocado().toStdString();
  // Nothing of the hall lies outside the screen.
  for (QWidget* w : std::initializer_list<QWidget*>{salao->TotalDisplayRotulo, salao->BtRestauranteSaida,
                                                    salao->DEntrada, salao->QtSemconsumo, salao->DbgVenda})
    EXPECT_TRUE(salao->rect().contains(QRect(w->mapTo(salao, QPoint(0, 0)), w->size())))
        << w->objectName().toStdString();
  FotografarJanela(salao, "restaurante-salao" + sufixo + ".png");

  // A pizza (F9): the main flavour and two slices, each flavour's code,
  // slices and note typed below the list (Enter after each), and "SIM" to
  // posting it when every slice is listed.
  Tecla(Qt::Key_F9);
  ASSERT_TRUE(salao->PnPizza->isVisible()) << Roteiro.Textos().toStdString();
  ASSERT_EQ(Focado(), salao->PizzaCodigo) << NomeFocado().toStdString();
  Digitar("11");
  Tecla(Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_EQ(salao->PizzaCodigo->text(), "0011");
  ASSERT_EQ(Focado(), salao->PizzaFatia_) << NomeFocado().toStdString();
  salao->PizzaFatia_->selectAll();
  Digitar("2");
  Tecla(Qt::Key_Return, QStringLiteral("\r"));
  ASSERT_EQ(Focado(), salao->PizzaSaborCodigo) << NomeFocado().toStdString();
  const auto sabor = [&](const QString& codigo, bool listar) {
    Digitar(codigo);
    Tecla(Qt::Key_Return, QStringLiteral("\r"));
    Digitar("1");
    Tecla(Qt::Key_Return, QStringLiteral("\r"));
    if (listar) Tecla(Qt::Key_Return, QStringLiteral("\r"));  // no note: the flavour listed
  };
  sabor(QString(), true);  // the main flavour's: one slice of two, no question yet
  EXPECT_FALSE(Roteiro.Mostrou("ANA, gostaria de efetivar agora ?")) << Roteiro.Textos().toStdString();
  sabor("12", false);
  EXPECT_EQ(salao->DbgPizza->rowCount(), 1) << Roteiro.Textos().toStdString();
  FotografarJanela(salao, "restaurante-pizza" + sufixo + ".png");
  // The last slice listed asks at once, as the guide says.
  Roteiro.Responder("SIM");
  ASSERT_EQ(Focado(), salao->PizzaSaborObs) << NomeFocado().toStdString();
  Tecla(Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_TRUE(Roteiro.Mostrou("ANA, gostaria de efetivar agora ?")) << Roteiro.Textos().toStdString();
  EXPECT_FALSE(salao->PnPizza->isVisible());
  EXPECT_EQ(V("select concat_ws('|',codigo,precovenda,lote) from vendadet where lote='Master'"), "0011|44.0000|Master");
  EXPECT_EQ(V("select group_concat(concat_ws('|',codigo,qtde) order by recno) from vendadet where lote<>'Master' "
              "and lote<>''"),
            "0011|0.5000,0012|0.5000");
  EXPECT_EQ(V("select total from venda where numero='" + venda + "'"), "69");

  // A note to the kitchen on the pizza: to the items (Alt+P), down to the
  // pizza, Alt+D, the note and Enter.
  Tecla(Qt::Key_P, QString(), Qt::AltModifier);
  ASSERT_EQ(Focado(), salao->DbgVenda) << NomeFocado().toStdString();
  for (int i = 0; i < 4 && MelvoraDb->VendaDet.Texto("lote") != "Master"; ++i) Tecla(Qt::Key_Down);
  ASSERT_EQ(MelvoraDb->VendaDet.Texto("codigo"), "0011");
  Tecla(Qt::Key_D, QString(), Qt::AltModifier);
  ASSERT_TRUE(salao->PnObservacaoCozinha->isVisible()) << Roteiro.Textos().toStdString();
  ASSERT_EQ(Focado(), salao->EdObsCozinha_) << NomeFocado().toStdString();
  Digitar("SEM CEBOLA");
  Tecla(Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_FALSE(salao->PnObservacaoCozinha->isVisible());
  EXPECT_EQ(V("select detalhada from vendadet where lote='Master'"), "CALABRESA { SEM CEBOLA }");

  // The bill at the payment panel (F5): Enter on the table offered, the
  // bill with its 10 % service, cash the first form.
  Tecla(Qt::Key_M, QString(), Qt::AltModifier);
  ASSERT_EQ(Focado(), salao->DbMesa) << NomeFocado().toStdString();
  Tecla(Qt::Key_F5);
  ASSERT_TRUE(salao->PnForma->isVisible()) << Roteiro.Textos().toStdString();
  ASSERT_EQ(Focado(), salao->EdMesaPagamento) << NomeFocado().toStdString();
  EXPECT_EQ(salao->EdMesaPagamento->text(), "007");
  Tecla(Qt::Key_Return, QStringLiteral("\r"));
  ASSERT_EQ(Focado(), salao->ValorPagamento[1]) << NomeFocado().toStdString() << Roteiro.Textos().toStdString();
  EXPECT_EQ(salao->ValorTotal->text(), "75,90");
  EXPECT_EQ(salao->Forma[1]->currentText(), "DINHEIRO");
  EXPECT_EQ(V("select format(total,2) from vendadet where codigo='TXSERVICO'"), "6.90");
  EXPECT_TRUE(salao->rect().contains(QRect(salao->PnForma->pos(), salao->PnForma->size())));
  // A form of the house typed in the payment-form table from the panel's
  // button: offered in the lists at once.
  bool editou = false;
  NoDialogoModal([&](QDialog& d) {
    auto* tabela = qobject_cast<TTabelasAdmin*>(&d);
    ASSERT_NE(tabela, nullptr) << d.objectName().toStdString();
    editou = true;
    Tecla(Qt::Key_Insert);
    ASSERT_EQ(tabela->Grid1->currentColumn(), tabela->ColunaDe("Descricao"));
    DigitarEnter("PIX");
    Tecla(Qt::Key_S, QString(), Qt::AltModifier);  // "&Salvar"
    EXPECT_EQ(tabela->EstadoAtual(), TTabelasAdmin::Estado::Navegando) << Roteiro.Textos().toStdString();
    Tecla(Qt::Key_Escape);
  });
  salao->ImForma->click();
  DefinirRoteiroModal(nullptr);
  EXPECT_TRUE(editou) << Roteiro.Textos().toStdString();
  EXPECT_NE(salao->Forma[2]->findText("PIX"), -1);
  EXPECT_EQ(salao->Forma[1]->currentText(), "DINHEIRO");
  Ativar(salao);
  TFormProceda::FocaControle(salao->ValorPagamento[1]);
  ASSERT_EQ(Focado(), salao->ValorPagamento[1]) << NomeFocado().toStdString();
  // 10 % off the bill (Alt+D, Enter to the percentage): the items only; the
  // service follows, 10 % of the items less the discount (6,21).
  Tecla(Qt::Key_D, QString(), Qt::AltModifier);
  ASSERT_EQ(Focado(), salao->DbDesconto) << NomeFocado().toStdString();
  Tecla(Qt::Key_Return, QStringLiteral("\r"));
  ASSERT_EQ(Focado(), salao->DescontoPercentual) << NomeFocado().toStdString();
  Digitar("10");
  Tecla(Qt::Key_Return, QStringLiteral("\r"));
  ASSERT_EQ(Focado(), salao->ValorPagamento[1]) << NomeFocado().toStdString();
  EXPECT_EQ(V("select concat_ws('|',format(descontototal,2),format(total,2)) from venda where numero='" + venda + "'"),
            "6.90|68.31");
  EXPECT_EQ(salao->ValorTotal->text(), "68,31");
  // 100,00 in cash and F2: the change shown, the tip offered; 5,00 of it kept.
  Digitar("100");
  Tecla(Qt::Key_F2);
  EXPECT_EQ(salao->LbTroco->text(), "Troco R$ 31,69");
  ASSERT_EQ(Focado(), salao->EdRepique) << NomeFocado().toStdString();
  Digitar("5");
  Tecla(Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_EQ(salao->LbTroco->text(), "Troco R$ 26,69");
  EXPECT_EQ(V("select format(total,2) from vendadet where codigo='REPIQUE'"), "5.00");
  FotografarJanela(salao, "restaurante-pagamento" + sufixo + ".png");
  // Esc: the panel closed unpaid, its tip gone.
  Tecla(Qt::Key_Escape);
  EXPECT_FALSE(salao->PnForma->isVisible());
  EXPECT_EQ(V("select count(*) from vendadet where codigo='REPIQUE'"), "0");
  ASSERT_EQ(Focado(), salao->DbMesa) << NomeFocado().toStdString();
  // Alt+T: the table transfer panel on the table in focus; Esc leaves it.
  Tecla(Qt::Key_T, QString(), Qt::AltModifier);
  ASSERT_TRUE(salao->PnTransferencia->isVisible()) << Roteiro.Textos().toStdString();
  ASSERT_EQ(Focado(), salao->TransfereMesaOrigem) << NomeFocado().toStdString();
  EXPECT_EQ(salao->TransfereMesaOrigem->text(), "007");
  Tecla(Qt::Key_Escape);
  EXPECT_FALSE(salao->PnTransferencia->isVisible());
  // Again, to table 101: the table goes, the map is built again under the
  // program's notice, and the waiter, already typing the next table, types
  // its first digit while the notice is up. The key is not lost on the
  // notice: it reaches the table field, where the destination stands
  // selected and is replaced by what is typed.
  Tecla(Qt::Key_T, QString(), Qt::AltModifier);
  Tecla(Qt::Key_Return, QStringLiteral("\r"));
  ASSERT_EQ(Focado(), salao->TransfereMesaDestino) << NomeFocado().toStdString();
  Digitar("101");
  bool sobOAviso = false;
  TAoMostrar aviso([&] {
    sobOAviso = FormProceda->PnAlerta->isVisible();
    Tecla(Qt::Key_7, QStringLiteral("7"));
  });
  FormProceda->installEventFilter(&aviso);
  Tecla(Qt::Key_Return, QStringLiteral("\r"));
  FormProceda->removeEventFilter(&aviso);
  EXPECT_TRUE(sobOAviso);
  EXPECT_EQ(V("select group_concat(concat(mesa,':',situacao,':',coalesce(numerovenda,'')) order by mesa) from mesas "
              "where mesa in ('007','101')"),
            "007:L:,101:F:" + venda) << Roteiro.Textos().toStdString();
  VoltarAoLaco();
  ASSERT_EQ(Focado(), salao->DbMesa) << NomeFocado().toStdString();
  EXPECT_EQ(salao->DbMesa->text(), "7");
  Tecla(Qt::Key_Tab);
  EXPECT_EQ(salao->MesaFocada(), "007");
  // Back on 101 by its number typed over the table shown (Alt+M selects it).
  Tecla(Qt::Key_M, QString(), Qt::AltModifier);
  Digitar("101");
  Tecla(Qt::Key_Tab);
  EXPECT_EQ(salao->MesaFocada(), "101");

  // Back to the table (Alt+M) and on to leaving: "NAO" stays, "SIM" closes the hall.
  Tecla(Qt::Key_M, QString(), Qt::AltModifier);
  ASSERT_EQ(Focado(), salao->DbMesa) << NomeFocado().toStdString();
  Roteiro.Responder("NAO");
  Apertar(salao->BtRestauranteSaida);
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Deseja Sair deste Módulo ?"));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_EQ(Restaurante, salao);
  EXPECT_TRUE(salao->isVisible());
  Roteiro.Responder("SIM");
  Apertar(salao->BtRestauranteSaida);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Restaurante, nullptr);
}

}  // namespace
