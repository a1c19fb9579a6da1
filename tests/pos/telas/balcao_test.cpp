// The register screen offscreen: opening a free register, the sale kept
// after an abnormal end, the refused openings, the price tier and capture
// settings, the button pictures and the layout by screen width, the unit
// switch, the grid's exit and its cells, and leaving with items (rights,
// grid rows, serials, the coupon on the emulated printer). Its picture is
// taken where the register is opened from the menu (tests/shell).
#include "../caixa_teste.h"
#include "../venda_caixa_teste.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include "fiscal_printer/cupom_fiscal.h"
#include "fiscal_printer/emulador/ecf_emulada.h"
#include "fiscal_printer/emulador_teste.h"
#include "fiscal_printer/identidade_ecf.h"
#include "pos/caixa_db.h"
#include "pos/ganchos_itens_caixa.h"
#include "pos/telas/balcao.h"
#include "shared/vizinhos.h"
#include "stock/telas/grade_lancamento.h"

namespace {

class BalcaoTeste : public TesteCaixa {
protected:
  void SetUp() override {
    TesteCaixa::SetUp();
    menu = std::make_unique<QToolButton>();
    menu->setObjectName("ImMenuCaixa");
    menu->setEnabled(false);  // as the menu leaves it while the register opens
    m_vizinhos = Vizinhos();
    Vizinhos().ChamarModulo = [this](const QString& e, const QStringList&) {
      modulos << e;
      return true;
    };
  }
  void TearDown() override {
    FecharCaixa();
    Vizinhos() = m_vizinhos;
    menu.reset();
    TesteCaixa::TearDown();
  }
  QStringList Itens() {
    return V("select group_concat(descricao order by recno) from itbalcao").split(',', Qt::SkipEmptyParts);
  }

  std::unique_ptr<QToolButton> menu;
  ServicosVizinhos m_vizinhos;
  QStringList modulos;
};

// The button pictures a module's register takes from the shared picture
// store: the "Frente de Caixa" set (the DAV and pre-sale pictures in the
// PAF edition, the quote and counter pictures otherwise), the "Mirel" set,
// the register's own pairs elsewhere; the sets' background; what the grid
// button runs; the highlighted picture under the mouse; and on a screen up
// to 1024 pixels wide (the test's is 800) every button the size of its
// picture.
TEST_F(BalcaoTeste, FigurasEBotaoDeGradePorModulo) {
  QStringList pedidos;
  Vizinhos().Botoes = [&](const QString& nome) {
    pedidos << nome;
    QPixmap f(24, 24);
    f.fill(nome.endsWith('1') ? Qt::green : Qt::red);
    return f;
  };
  const struct {
    const char* sistema;
    bool paf;
    const char *pagar, *dav, *preVenda, *grade;
  } casos[] = {{"Frente de Caixa", false, "ImCxBtCxPagar", "ImCxOrcamento", "ImCxBalcao", ""},
               {"Frente de Caixa", true, "ImCxBtCxPagar", "ImCxDav", "ImCxPreVenda", ""},
               {"Mirel", false, "ImMrBtCxPagar", "ImMrBtDav", "ImMrBtPreVenda", "TRelImportFarmacia"},
               {"Ótica", false, "BtCxPagar", "BtDav", "BtPreVenda", "TCadOtica.Editar"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.sistema + std::string(c.paf ? " PAF" : ""));
    Variaveis->SistemaAtivo = QString::fromUtf8(c.sistema);
    Proceda->VersaoEspecial.Text = c.paf ? "PAF" : "";
    pedidos.clear();
    modulos.clear();
    TBalcao* b = Abrir();
    ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
    for (const char* nome : {c.pagar, c.dav, c.preVenda})
      for (const char* estado : {"0", "1"})
        EXPECT_TRUE(pedidos.contains(QString::fromUtf8(nome) + estado)) << nome << estado;
    // The sets bring the background stretched over the sale screen.
    const bool conjunto = QString::fromUtf8(c.pagar).startsWith("Im");
    EXPECT_EQ(pedidos.contains("ImFundoBase"), conjunto);
    EXPECT_EQ(b->ImFundo->pixmap().isNull(), !conjunto);
    EXPECT_EQ(b->ImFundo->geometry(), b->PnVenda->rect());
    EXPECT_TRUE(b->ImFundo->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(b->BtCxPagar->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);  // its key under its picture
    EXPECT_EQ(b->BtCxPagar->text(), "F5");
    EXPECT_EQ(b->BtCxPagar->iconSize(), QSize(24, 24));
    b->BtGrade->click();
    if (*c.grade)
      EXPECT_EQ(modulos, QStringList{c.grade});
    else
      EXPECT_TRUE(Roteiro.Mostrou("ANA arquivo vazio !!!")) << Roteiro.Textos().toStdString();
    delete b;
  }

  TBalcao* b = Abrir();
  ASSERT_NE(b, nullptr);
  const auto cor = [](QToolButton* botao) { return botao->icon().pixmap(QSize(24, 24)).toImage().pixelColor(12, 12); };
  b->BotaoMove(b->BtCxPagar);
  EXPECT_EQ(cor(b->BtCxPagar), QColor(Qt::green));
  EXPECT_EQ(b->BtCxPagar->property("Tag").toInt(), 1);
  b->BotaoMove(b->BtKit);
  EXPECT_EQ(cor(b->BtCxPagar), QColor(Qt::red));
  EXPECT_EQ(b->BtCxPagar->property("Tag").toInt(), 0);
  EXPECT_EQ(b->BtKit->property("Tag").toInt(), 1);
  b->ResetaBotao();
  EXPECT_EQ(b->BtKit->property("Tag").toInt(), 0);
  EXPECT_EQ(cor(b->BtKit), QColor(Qt::red));
  // A wide screen shows the captions under the pictures.
  b->AjustarBotoes(1280);
  EXPECT_EQ(b->BtCxPagar->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
  EXPECT_EQ(b->BtCxPagar->text(), "F5 Pagamento");
  // The small screen keeps each button's key under its picture (the whole
  // caption in its hint), and the wide one has the captions back.
  b->AjustarBotoes(1024);
  for (QToolButton* botao : {b->BtCxProduto, b->BtCxPagar, b->BtCxDesconto, b->BtCxExcluir, b->BtCliente, b->BtVendedor}) {
    EXPECT_EQ(botao->toolButtonStyle(), Qt::ToolButtonTextUnderIcon) << botao->objectName().toStdString();
    EXPECT_TRUE(botao->text().startsWith('F')) << botao->text().toStdString();
    EXPECT_TRUE(botao->toolTip().contains(botao->property("Legenda").toString())) << botao->toolTip().toStdString();
  }
  EXPECT_EQ(b->BtCxPagar->text(), "F5");
  b->AjustarBotoes(1366);
  EXPECT_EQ(b->BtCxPagar->text(), "F5 Pagamento");
}

// The item panel, the item grid and the total end as far from the screen's
// right edge as its width asks; other widths keep the design positions.
TEST_F(BalcaoTeste, BlocosDaDireitaPelaLarguraDaTela) {
  Vizinhos().Botoes = [](const QString&) {
    QPixmap f(24, 24);
    f.fill(Qt::gray);
    return f;
  };
  TBalcao* b = Abrir();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  b->setWindowState(Qt::WindowNoState);
  b->PnSaldo->show();
  const auto distancia = [b](QWidget* w) { return b->width() - w->mapTo(b, QPoint(w->width(), 0)).x(); };
  const struct {
    int largura, produtos, imTotal, grade, total;
  } casos[] = {{800, 20, 20, 20, 20}, {1280, 60, 60, 75, 75}, {1024, 20, 20, 27, 24}, {1000, 12, 12, 16, 16}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.largura);
    b->resize(c.largura, 700);
    QCoreApplication::processEvents();
    b->AjustarLarguraTela(c.largura);
    QCoreApplication::processEvents();
    ASSERT_EQ(b->width(), c.largura);
    EXPECT_EQ(distancia(b->PnProdutos), c.produtos);
    EXPECT_EQ(distancia(b->ImTotal), c.imTotal);
    EXPECT_EQ(distancia(b->DbgVenda), c.grade);
    EXPECT_EQ(distancia(b->PnTotal), c.total);
    // The balance sits 5 pixels into the total.
    EXPECT_EQ(b->PnSaldo->x(), 5);
    // The total lines up with the item panel above it, at both edges.
    EXPECT_EQ(b->ImTotal->mapTo(b, QPoint()).x(), b->PnProdutos->mapTo(b, QPoint()).x());
    EXPECT_EQ(b->ImTotal->width(), b->PnProdutos->width());
    if (c.largura == 1024) {
      EXPECT_EQ(b->DbgVenda->width(), b->PnProdutos->width() - 25);
      EXPECT_EQ(b->DbgVenda->font().pointSize(), 9);
      // The item panel is 93 % of the right-hand column it stands in.
      auto* grade = qobject_cast<QGridLayout*>(b->PnVenda->layout());
      ASSERT_NE(grade, nullptr);
      const int borda = grade->contentsMargins().right();
      EXPECT_NEAR(b->PnProdutos->width(), 0.93 * (grade->cellRect(2, 1).width() - (c.produtos - borda)), 3);
    }
  }
}

// What the opening reads besides the checks: the multiplier back to 1, the
// price labels of the product query, the Daruma port text, the price typed
// in the grid outside the PAF edition, and with a TEF client Alt+F4 kept
// from closing the program.
TEST_F(BalcaoTeste, LeiturasDaAbertura) {
  QtdeMultiplicar = 5;
  TipoTef = "TEF DISCADO";
  TBalcao* b = Abrir();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  EXPECT_EQ(QtdeMultiplicar, 1);
  EXPECT_EQ(CaixaDb->RotuloPrecoVenda, "R$ Venda");
  EXPECT_EQ(CaixaDb->RotuloPrecoPromocao, "R$ Promoção");
  EXPECT_TRUE(b->AppOnMessage2Instalado());
  int exclusoes = 0;
  const auto excluirItem = GanchosDosItens().ExcluirItem;
  GanchosDosItens().ExcluirItem = [&](TBalcao*) { ++exclusoes; };
  QKeyEvent altF4(QEvent::KeyPress, Qt::Key_F4, Qt::AltModifier);
  QApplication::sendEvent(b->DEntrada, &altF4);
  EXPECT_EQ(exclusoes, 0);
  QKeyEvent f4(QEvent::KeyPress, Qt::Key_F4, Qt::NoModifier);
  QApplication::sendEvent(b->DEntrada, &f4);
  EXPECT_EQ(exclusoes, 1);
  GanchosDosItens().ExcluirItem = excluirItem;
  // Outside the PAF edition a price typed in the grid goes through the
  // item's change rules.
  Local("insert into itbalcao (codigo,descricao,precovenda,qtde,total,tipo,imprimiu) values "
        "('1','ARROZ',10,2,20,'C','N')");
  CaixaDb->AbrirItens("recno");
  TRegistroEditavel& it = CaixaDb->ItBalcao;
  it.Editar();
  it.RegraTexto.at("precovenda")("12,50");
  EXPECT_EQ(it.Numero("total"), 25);
  it.Cancelar();
  delete b;
  TipoTef.clear();

  b = Abrir();
  ASSERT_NE(b, nullptr);
  EXPECT_FALSE(b->AppOnMessage2Instalado());
  delete b;

  ComImpressoraFiscal();
  GrImpFiscal = nullptr;  // the Daruma model has no driver of its own here
  ImpressoraFiscal = "Daruma FS600";
  Local("update configgrl set portafiscal='3'");
  b = Abrir();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  EXPECT_EQ(ParametroPortaFiscal, "COM3:9600,n,8,1");
  // The PAF edition keeps the grid's price as it is.
  Local("insert into itbalcao (codigo,descricao,precovenda,qtde,total,tipo,imprimiu) values "
        "('1','ARROZ',10,2,20,'C','N')");
  CaixaDb->AbrirItens("recno");
  CaixaDb->ItBalcao.Editar();
  CaixaDb->ItBalcao.RegraTexto.at("precovenda")("12,50");
  EXPECT_EQ(CaixaDb->ItBalcao.Numero("precovenda"), 10);
  CaixaDb->ItBalcao.Cancelar();
}

// The unit switch of the item panel, leaving the item grid, and the grid
// cells of the current item.
TEST_F(BalcaoTeste, ChaveDeUnidadeSaidaDaGradeECelulasDoItem) {
  Local("insert into estoque (empresa,codigo,descricao,unidade,precovenda) values ('','100','ARROZ','UN',10)");
  TBalcao* b = Abrir();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  Local("insert into itbalcao (codigo,descricao,precovenda,qtde,total,tipo,imprimiu) values "
        "('100','ARROZ',10,1,10,'C','N'),('100','ARROZ',10,2,20,'C','N')");
  CaixaDb->AbrirItens("recno");
  // Entering the switch reads the item's product; leaving it with anything
  // but "U" or "E" makes it "U".
  QFocusEvent entra(QEvent::FocusIn), sai(QEvent::FocusOut);
  QApplication::sendEvent(b->UE, &entra);
  EXPECT_EQ(TCaixaDb::CampoTexto(CaixaDb->Estoque, "descricao"), "ARROZ");
  const struct {
    const char *digitado, *fica;
  } chaves[] = {{"X", "U"}, {"E", "E"}, {"", "U"}, {"U", "U"}};
  for (const auto& c : chaves) {
    b->UE->setText(c.digitado);
    QApplication::sendEvent(b->UE, &sai);
    EXPECT_EQ(b->UE->text(), c.fica) << c.digitado;
  }
  // Leaving the grid: the totals again and the last item current.
  b->DbgVenda->setCurrentCell(0, 1);
  QApplication::sendEvent(b->DbgVenda, &sai);
  EXPECT_EQ(b->TotalDisplay->text(), "30,00");
  EXPECT_EQ(b->DbgVenda->currentRow(), 1);

  // The grid button: no cells recorded for the item, then its cells.
  b->BtGradeClick();
  EXPECT_TRUE(Roteiro.Mostrou("ANA não existe movimentação de grade relacionado a esse registro !!!"));
  const QString chave = "07" + QString::number(CaixaDb->ItBalcao.Recno());
  EXPECT_EQ(chave, "07" + V("select max(recno) from itbalcao"));  // the last item
  Db->CriaVendaDet();
  Local("insert into grademovimento (id_vendadet,codigo,empresa,numero,qtde) values ('" + chave + "','100','','',2)");
  QString titulo;
  QTimer::singleShot(0, b, [&] {
    if (GradeLancamento) {
      titulo = GradeLancamento->windowTitle();
      GradeLancamento->BtSairClick();
    }
  });
  b->BtGradeClick();
  EXPECT_TRUE(titulo.contains("ARROZ")) << titulo.toStdString();
}

TEST_F(BalcaoTeste, AbreCaixaLivreComOOperadorComoVendedor) {
  Opcoes({"CaixaOperadorVendedor", "FiguraRandomica"});
  Local("insert into itbalcao (descricao) values ('SOBRA DE ONTEM')");
  Local("insert into cfbalcao (cliente) values ('X'),('Y')");  // at most one row is kept
  Local("delete from cfbalcao where cliente='Y'");
  TBalcao* b = Abrir();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(b->isVisible());
  EXPECT_EQ(b->PnProduto->text(), "  Caixa Livre");
  EXPECT_EQ(V("select count(*) from cfbalcao"), "1");
  EXPECT_EQ(V("select concat(vendedor,'/',cliente) from cfbalcao"), "ANA/CONSUMIDOR");
  EXPECT_EQ(b->NomeVendedor->text(), " ANA");
  EXPECT_EQ(b->NomeCliente->text(), " CONSUMIDOR");
  EXPECT_TRUE(Itens().isEmpty());
  EXPECT_EQ(b->TotalDisplay->text(), "0,00");
  EXPECT_FALSE(menu->isEnabled());
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();

  // Without the operator option the configured seller comes.
  Opcoes({});
  b->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Balcao, nullptr);
  EXPECT_TRUE(menu->isEnabled());
  EXPECT_EQ(Proceda->DesligadoAnormal.Text, "N");
  b = Abrir();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(V("select vendedor from cfbalcao"), "JOAO");
}

TEST_F(BalcaoTeste, DepoisDeDesligamentoAnormalAVendaVolta) {
  Opcoes({"CaixaOperadorVendedor"});
  Local("insert into itbalcao (descricao,total,tipo,imprimiu) values ('ARROZ',10,'C','N'),('FEIJAO',5.5,'C','N')");
  Local("insert into cfbalcao (cliente,vendedor) values ('MARIA','PEDRO')");
  Proceda->DesligadoAnormal.Text = "S";
  TBalcao* b = Abrir();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Itens(), (QStringList{"ARROZ", "FEIJAO"}));
  EXPECT_EQ(b->NomeCliente->text(), " MARIA");
  EXPECT_EQ(b->NomeVendedor->text(), " PEDRO");
  EXPECT_EQ(V("select concat(vendedor,'/',cliente) from cfbalcao"), "PEDRO/MARIA");
  EXPECT_EQ(b->DbgVenda->rowCount(), 2);
  EXPECT_EQ(b->TotalDisplay->text(), "15,50");
  // The line over the grid tells the sale on the screen, not a free register.
  EXPECT_EQ(b->PnProduto->text(), "  FEIJAO x 0 = 5,50");
}

// A sale taken up after an abnormal end before its customer and seller were
// set gets the defaults, as a new sale does: its next code does not stop to
// ask for a customer behind the register.
TEST_F(BalcaoTeste, DepoisDeDesligamentoAnormalSemClienteVoltaOPadrao) {
  Opcoes({"CaixaOperadorVendedor"});
  Local("insert into itbalcao (descricao,total,tipo,imprimiu) values ('ARROZ',10,'C','N')");
  Local("insert into cfbalcao (cliente,vendedor) values ('','')");
  Proceda->DesligadoAnormal.Text = "S";
  TBalcao* b = Abrir();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Itens(), QStringList{"ARROZ"});
  EXPECT_EQ(b->NomeCliente->text(), " CONSUMIDOR");
  EXPECT_EQ(b->NomeVendedor->text(), " ANA");
  EXPECT_EQ(V("select concat(vendedor,'/',cliente) from cfbalcao"), "ANA/CONSUMIDOR");
}

// The item grid fills its frame on every screen, each title readable in its
// column.
TEST_F(BalcaoTeste, GradeEncheOQuadroEmCadaTela) {
  TBalcao* b = Abrir();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  b->setWindowState(Qt::WindowNoState);
  for (const QSize tela : {QSize(1024, 768), QSize(1366, 768), QSize(1920, 1080)}) {
    SCOPED_TRACE(tela.width());
    b->resize(tela);
    b->AjustarBotoes(tela.width());
    b->AjustarLarguraTela(tela.width());
    QCoreApplication::processEvents();
    int soma = 0;
    const QFontMetrics medida(b->DbgVenda->horizontalHeader()->font());
    for (int c = 0; c < b->DbgVenda->columnCount(); ++c) {
      if (b->DbgVenda->isColumnHidden(c)) continue;
      soma += b->DbgVenda->columnWidth(c);
      const QString titulo = b->DbgVenda->horizontalHeaderItem(c)->text();
      EXPECT_GE(b->DbgVenda->columnWidth(c), medida.horizontalAdvance(titulo) + 8) << titulo.toStdString();
    }
    EXPECT_NEAR(soma, b->DbgVenda->viewport()->width(), 2);
    EXPECT_GT(b->DbgVenda->viewport()->width(), b->PnProdutos->width() * 8 / 10);
  }
}

// With no default seller and the operator not selling, the first key of a
// sale opens the seller choice; when none is chosen the cashier is told
// where to set one, and the chosen one sells.
TEST_F(BalcaoTeste, SemVendedorPadraoOCaixaDizOQueFazer) {
  Local("update configgrl set caixavendedor=''");
  Produto("100", "ACHOCOLATADO", 10);
  QString escolha;
  Vizinhos().PesquisaF3 = [&](const ArgumentosPesquisaF3& a) {
    EXPECT_EQ(a.Tabela, "vendedor");
    if (a.Resultado) *a.Resultado = escolha;
  };
  TBalcao* b = Abrir();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  EXPECT_EQ(b->NomeVendedor->text().trimmed(), "");
  DigitarNoCaixa(b, "100");
  EXPECT_TRUE(Roteiro.Mostrou("ANA, escolha o vendedor desta venda (F8) ou defina o Vendedor Padrão na Venda do Caixa "
                              "na Configuração !!!"))
      << Roteiro.Textos().toStdString();
  EXPECT_TRUE(Itens().isEmpty());
  // A typed name that is no seller of the table (the search's "Aceite") is
  // refused there: it never becomes the sale's seller.
  Db->CriaVendedor(nullptr);
  Local("insert into vendedor (nome,apelido) values ('ANA','ANA')");
  Roteiro.Limpar();
  escolha = "FULANO";
  DigitarNoCaixa(b, "100");
  EXPECT_TRUE(Roteiro.Mostrou("Vendedor [FULANO] não Encontrado !!! Cadestre na Tabela de Vendedores !!!"))
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(b->NomeVendedor->text().trimmed(), "");
  EXPECT_EQ(V("select coalesce(vendedor,'') from cfbalcao"), "");
  EXPECT_TRUE(Itens().isEmpty());
  escolha = "ANA";
  DigitarNoCaixa(b, "100");
  EXPECT_EQ(b->NomeVendedor->text(), " ANA");
  EXPECT_EQ(V("select vendedor from cfbalcao"), "ANA");
  DigitarNoCaixa(b, "100");
  EXPECT_EQ(Itens(), QStringList{"ACHOCOLATADO"}) << Roteiro.Textos().toStdString();
  // F8 with another seller of the table: the sale's seller is the new one,
  // also while its header is being edited.
  Local("insert into vendedor (nome,apelido) values ('JOAO','JOAO')");
  escolha = "JOAO";
  CaixaDb->CfBalcao.DefinirValor(QStringLiteral("obs"), QStringLiteral("nota"));
  b->VendedorClick();
  CaixaDb->CfBalcao.Gravar();
  EXPECT_EQ(b->NomeVendedor->text(), " JOAO");
  EXPECT_EQ(V("select vendedor from cfbalcao"), "JOAO");
}

TEST_F(BalcaoTeste, AberturasRecusadas) {
  const struct {
    const char* nome;
    std::function<void()> preparar;
    const char* mensagem;
  } casos[] = {
      {"sem códigos de tributação", [this] { ComImpressoraFiscal(false); }, "Tributação Incorreta"},
      // The optical register of the fiscal edition without a printer model:
      // no sale of it would have its coupon.
      {"ótica sem impressora fiscal",
       [this] {
         Proceda->VersaoEspecial.Text = QStringLiteral("PAF");
         Variaveis->SistemaAtivo = QStringLiteral("Ótica");
       },
       "o caixa da ótica não abre, pois as vendas dele não teriam o cupom fiscal"},
      {"empresas sem a configurada",
       [this] {
         Proceda->MultiEmpresa.Text = "S";
         Local("insert into empresa (descricao) values ('LOJA 1')");
       },
       "não definiu na configuração qual o nome da empresa"},
      {"empresa configurada desconhecida",
       [this] {
         Proceda->MultiEmpresa.Text = "S";
         Proceda->EmpresaPadrao.Text = "LOJA 9";
         Local("insert into empresa (descricao) values ('LOJA 1')");
       },
       "a Empresa [LOJA 9] Definida no Arquivo de Configuração não foi Encontrada na Tabela de Empresas"},
      {"redução Z pendente",
       [this] {
         ComImpressoraFiscal();
         TEcfEmulada& e = EcfEmulada();
         e.Relogio = [] { return QDateTime::currentDateTime().addDays(-1); };
         e.AbrirCupom();
         e.VenderItem(100);
         e.FecharCupom();
         e.Relogio = nullptr;
         Roteiro.Responder("NAO");
       },
       "não é possível utilizar o sistema com redução Z pendente !!!"},
      {"impressora sem condições",
       [this] {
         ComImpressoraFiscal();
         EcfEmulada().DefinirSemResposta(true);
         Roteiro.Responder("OK");  // the printer check's own message
         Roteiro.Responder("SIM");
       },
       "Detectado que o ECF esta sem condicoes de imprimir"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    TearDown();
    SetUp();
    c.preparar();
    Proceda->DesligadoAnormal.Text = "S";
    EXPECT_EQ(Abrir(), nullptr);
    EXPECT_EQ(Balcao, nullptr);
    EXPECT_TRUE(Roteiro.Mostrou(QString::fromUtf8(c.mensagem))) << Roteiro.Textos().toStdString();
    EXPECT_EQ(Proceda->DesligadoAnormal.Text, "N");
    EXPECT_TRUE(menu->isEnabled());
    for (QWidget* w : QApplication::topLevelWidgets()) {
      EXPECT_FALSE(w->objectName() == "TBalcao" && w->isVisible());
    }
  }
  // "SIM" to the printer question opened the movement form.
  EXPECT_TRUE(modulos.contains("TEstoqueSaida.ShowModal")) << modulos.join(",").toStdString();
  EXPECT_EQ(Proceda->SistemaStatus.Text, "PAD");
}

TEST_F(BalcaoTeste, TipoDePrecoECapturaDeOrcamento) {
  const struct {
    const char* aplicar;
    int indice;
    bool habilitado;
  } casos[] = {{"", 0, true}, {"1", 0, true}, {"3", 2, false}, {"25", 1, false}, {"9", -1, true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.aplicar);
    Local(QStringLiteral("update configgrl set tipoprecoaplicar='%1'").arg(QLatin1String(c.aplicar)));
    Opcoes(c.indice == 2 ? QStringList{"capturarorcamento"} : QStringList{});
    TBalcao* b = Abrir();
    ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
    EXPECT_EQ(b->CbTipoPreco->currentIndex(), c.indice);
    EXPECT_EQ(b->CbTipoPreco->isEnabled(), c.habilitado);
    EXPECT_EQ(TipoPrecoCaixa, QString::number(c.indice));
    EXPECT_EQ(b->CbTipoPreco->itemText(1), "R$ Venda");
    EXPECT_EQ(b->BtDav->isVisible(), c.indice != 2);
    delete b;
  }
}

TEST_F(BalcaoTeste, SairComItens) {
  ComImpressoraFiscal();
  Local("insert into serie (empresa,codigobarra,codigo) values ('','SN0','100')");
  Local("insert into seriecp (empresa,codigobarra,codigo,numero) values ('','SN9','100','CP-1')");
  TBalcao* b = Abrir();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  // A sale in progress: two lines, one by serial number, its grid row, and
  // the coupon open on the printer.
  Local("insert into itbalcao (descricao,codigofornecedor,tipo,total) values ('TV','SN9','C',900),('CABO','','C',20)");
  Local("insert into grademovimento (id_vendadet,codigo) values ('071','200'),('081','200')");
  TEcfEmulada& e = EcfEmulada();
  ASSERT_TRUE(e.AbrirCupom());
  ASSERT_TRUE(e.VenderItem(90000));

  // Without the right the register stays open with its sale.
  EXPECT_FALSE(b->close());
  EXPECT_TRUE(Roteiro.Mostrou("ANA, você não tem Direito a Sair do Caixa com Vendas Pendentes"));
  EXPECT_TRUE(b->isVisible());
  EXPECT_EQ(Itens().size(), 2);
  EXPECT_TRUE(menu->isEnabled());  // already back, as the menu expects
  EXPECT_EQ(Proceda->DesligadoAnormal.Text, "N");
  delete b;

  Direitos({"CaixaAbortarVenda"});
  b = Abrir();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  // The coupon the register was left with is cancelled at its opening.
  EXPECT_FALSE(e.CupomAberto());
  EXPECT_TRUE(Roteiro.Mostrou("ficou aberto na impressora sem ser pago e foi cancelado")) << Roteiro.Textos().toStdString();
  ASSERT_TRUE(e.AbrirCupom());
  ASSERT_TRUE(e.VenderItem(90000));
  Local("insert into itbalcao (descricao,codigofornecedor,tipo,total) values ('TV','SN9','C',900)");
  // "NAO" keeps it open.
  EXPECT_FALSE(b->close());
  EXPECT_TRUE(Roteiro.Mostrou("Deseja sair deste módulo ?"));
  EXPECT_TRUE(e.CupomAberto());
  // "SIM": the open coupon is cancelled with the release of its own (the
  // register leaves with its items pending).
  QStringList liberacoes;
  Vizinhos().LiberacaoAutorizacao = [&](const QString& titulo, const QString& funcao, const QString&, bool, int,
                                        double, const QString&) {
    liberacoes << titulo + "|" + funcao;
    return true;
  };
  Roteiro.Responder("SIM");
  EXPECT_TRUE(b->close());
  EXPECT_EQ(liberacoes, QStringList({"Cancela Cupom Aberto|CaixaCancelaCupomAberto"}));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(V("select group_concat(id_vendadet) from grademovimento"), "081");
  EXPECT_EQ(V("select group_concat(concat(codigobarra,'/',ifnull(numero,'')) order by codigobarra) from serie"), "SN0/,SN9/CP-1");
  EXPECT_FALSE(e.CupomAberto());
  EXPECT_TRUE(Itens().isEmpty());
  EXPECT_EQ(Balcao, nullptr);
}

}  // namespace
