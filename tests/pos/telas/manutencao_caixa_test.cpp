// The cashier's small windows offscreen, on the private server: the
// exchange typed key by key (the ceiling of the exchanges, the register's
// total after it), glass pieces into the counter and into a movement
// document, a sale reversed from the register's utilities window (F11), the
// reprint with and without the right, what the utilities window shows and
// its replication load and branch exchange, sales merged into a pre-order,
// and the consumer's CPF on the emulated coupon. Screenshots go to
// VARNEL_CAPTURA when it names a folder.
#include "../caixa_teste.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QToolButton>
#include <map>

#include "fiscal_printer/emulador/bemafi32.h"
#include "platform/impressora_sistema.h"
#include "pos/caixa_db.h"
#include "pos/telas/caixa_geral_nota_paulista.h"
#include "pos/telas/caixa_geral_utilitario.h"
#include "pos/telas/cx_geral_estorna_venda.h"
#include "pos/telas/cx_reimprimir_venda.h"
#include "pos/telas/cx_trocar_produto.h"
#include "pos/telas/nota_fiscal_unica.h"
#include "pos/telas/vidracaria.h"
#include "shared/dados/configuracao.h"
#include "support/teclas_teste.h"

namespace {

// Fixture for the small windows of the register. A window under test reaches another module
// through the hooks of Vizinhos(): the call is written down in Chamados and answered by the
// function a test put in Entradas, while a request for authorization goes to Liberacoes and gets
// Liberar as its answer. Dialogs that would block are run by the scripts given to Janelas, which
// have to be in place before the key or call that opens the dialog. What a window wrote is then
// read back from the database.
class ManutencaoCaixa : public TesteCaixa {
protected:
  // The order counts: the base prepares the database that the table declarations and the delete
  // need, and the hooks are saved before the first of them is replaced.
  void SetUp() override {
    TesteCaixa::SetUp();
    Db->CriaVenda();
    Db->CriaVendaDet();
    Db->CriaRecPag();
    Db->CriaCaixa();
    Db->CriaContador();
    // The products of each test alone (the declaration leaves a row of its own).
    Local("delete from estoque");
    // Taken before the assignments below, because their lambdas hold this fixture's address.
    // TearDown puts the copy back, so that no later test calls into a fixture already destroyed.
    m_vizinhos = Vizinhos();
    m_replicacao = ReplicacaoAtiva;
    // The call is noted before the lookup, so one that nobody answers is seen too: it is recorded
    // as "entry(arg1,arg2)", or "entry()" without arguments, and returns false. A test that needs
    // the other module to succeed must add its name, without the parentheses, to Entradas.
    Vizinhos().ChamarModulo = [this](const QString& e, const QStringList& a) {
      Chamados << e + "(" + a.join(',') + ")";
      const auto f = Entradas.find(e);
      return f != Entradas.end() && f->second(a);
    };
    // Only the title is kept of what the window passes. An empty Liberacoes therefore proves that
    // a right was enough and no release was asked.
    Vizinhos().LiberacaoAutorizacao = [this](const QString& titulo, const QString&, const QString&, bool, int, double,
                                             const QString&) {
      Liberacoes << titulo;
      return Liberar;
    };
    LigarJanelasManutencao();
    // The utilities' pictures as the program's picture store draws them: a
    // colour of each name, lighter under the mouse.
    Vizinhos().Botoes = [anterior = Vizinhos().Botoes](const QString& nome) {
      // The capture is initialised before the assignment takes place, so anterior is the hook that
      // stood here until now. Names outside the utilities still go to it, or give an empty picture
      // when there was none.
      if (!nome.startsWith("ImUtil")) return anterior ? anterior(nome) : QPixmap();
      QPixmap figura(48, 48);
      // The last character is cut before hashing, so two names that differ only there share one
      // hue, and the one ending in 1 is drawn lighter. The hash is unsigned, which keeps the
      // remainder between 0 and 359, the range of a hue.
      const QColor cor = QColor::fromHsv(int(qHash(nome.chopped(1)) % 360), 150, 200);
      figura.fill(nome.endsWith('1') ? cor.lighter(140) : cor);
      return figura;
    };
  }
  // Undone in reverse: the scripts go first, since they refer to locals of a test that has ended;
  // the register closes while this fixture's hooks still answer; only then do the saved hooks
  // return, with the base last.
  void TearDown() override {
    DefinirRoteiroModal({});
    FecharCaixa();
    Vizinhos() = m_vizinhos;
    ReplicacaoAtiva = m_replicacao;
    TesteCaixa::TearDown();
  }
  // Modal windows answered by their names: each is shown, handed to its
  // script, and hidden again.
  void Janelas(std::map<QString, std::function<void(QDialog&)>> roteiros) {
    // The map is copied into the handler because the argument is gone by the time a dialog opens.
    // Each call replaces the former map whole. A dialog whose objectName has no script is shown,
    // hidden and answered with the result it already holds. The handler may be entered again from
    // inside a script, when one window opens another.
    DefinirRoteiroModal([roteiros](QDialog& d) {
      d.show();
      const auto r = roteiros.find(d.objectName());
      if (r != roteiros.end()) r->second(d);
      const int resultado = d.result();
      d.hide();
      return resultado;
    });
  }
  // Keys to the widget that holds the window's focus.
  static void Digitar(QDialog& d, const QString& texto) { DigitarTeste(d.focusWidget(), texto); }
  // The focus is looked up again for each key, so a key goes where the one before it left the
  // focus; with no focused widget the dialog itself takes it. Digitar looks it up once and sends
  // the whole text there.
  static void Tecla(QDialog& d, int tecla, const QString& texto = {}) {
    TeclaTeste(d.focusWidget() ? d.focusWidget() : &d, tecla, texto);
  }
  static void Enter(QDialog& d) { Tecla(d, Qt::Key_Return, "\r"); }
  // A masked number field: its digits overwritten from a position on.
  static void Sobrescrever(QDialog& d, int posicao, const QString& digitos) {
    // Only the characters of the blanks are passed, not the mask's own separators. Over
    // "VN-00000000/24", position 0 and "VN00000001" give "VN-00000001/24": dash and slash are
    // stepped over and the year at the end stays.
    Tecla(d, Qt::Key_Home);
    for (int i = 0; i < posicao; ++i) Tecla(d, Qt::Key_Right);
    Digitar(d, digitos);
  }
  // Searches the column detalhe of the tables whose names begin with lg, one after the other, and
  // stops at the first hit. The fragment goes into the pattern as it is: it must hold no quote,
  // and a % or _ in it matches as a wildcard.
  bool Logado(const QString& trecho) {
    TConsulta t(&Proceda->VarnelRede);
    t.SetSQL("show tables like 'lg%'");
    t.Open();
    for (; !t.Eof(); t.Next())
      if (V("select count(*) from " + t.Fields(0).AsString() + " where detalhe like '%" + trecho + "%'") != "0")
        return true;
    return false;
  }
  // The window inside the screen (the 1024 x 768 and 1366 x 768 runs).
  static void CabeNaTela(QWidget& w) {
    // Sized to its contents first, so that the comparison measures the room the layout asks for
    // and not a size the window happened to have.
    w.adjustSize();
    const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(w.width(), tela.width()) << w.objectName().toStdString();
    EXPECT_LE(w.height(), tela.height()) << w.objectName().toStdString();
  }
  // Without the variable nothing is drawn or written. With it, a picture that can't be saved fails
  // the test, and since saving creates no folder, the one named must already exist.
  static void Capturar(QWidget& w, const QString& arquivo) {
    const QString pasta = QString::fromLocal8Bit(qgetenv("VARNEL_CAPTURA"));
    if (!pasta.isEmpty()) { EXPECT_TRUE(w.grab().save(pasta + "/" + arquivo)); }
  }
  // Writes a finished sale straight into the tables: one line per code, quantity 1 at 10, and a
  // header total to match, so three codes make 30. The stock isn't moved and no receivable or cash
  // entry is made; a test that needs them adds its own. A cupom of "0" stands for a sale without a
  // coupon.
  void Venda(const QString& numero, const QString& cliente, const QString& data, const QString& cupom,
             const QStringList& codigos) {
    Local(QStringLiteral("insert into venda (empresa,numero,tipo,data,cliente,vendedor,total,cupomfiscal) values "
                         "('','%1','1','%2','%3','JOAO',%4,'%5')")
              .arg(numero, data, cliente, QString::number(codigos.size() * 10), cupom));
    for (const QString& c : codigos)
      Local(QStringLiteral("insert into vendadet (empresa,numero,tipo,codigo,descricao,detalhada,qtde,precovenda,total,"
                           "unidade) values ('','%1','1','%2','ITEM %2','ITEM %2',1,10,10,'UN')")
                .arg(numero, c));
  }

  QStringList Chamados, Liberacoes;
  // No test here sets it to true, so a release that is asked for is a refused one.
  bool Liberar = false;
  // Keyed by the entry's name alone; the function gets the arguments, and what it returns goes
  // back to the window that called.
  std::map<QString, std::function<bool(const QStringList&)>> Entradas;
  ServicosVizinhos m_vizinhos;
  QString m_replicacao;
};

// Three runs of the exchange window: the ceiling and the code field, then discounts and fractions,
// then a cashier without the right.
TEST_F(ManutencaoCaixa, TrocaPeloTecladoComOTetoDoVendido) {
  Direitos({"CaixaTrocaProduto"});
  Produto("00123", "CAMISA", 30);
  Produto("00124", "BERMUDA", 20);
  Produto("00200", "MEIA", 2.5);
  Produto("00300", "LENCO", 1.25);
  // The numbers of the ceiling: the sold line gives 100, and 80 of it is already taken back by the
  // line of type D. That leaves 20. The shirt at 30 would bring the exchanges to 110 and is
  // refused; the shorts at 20 bring them to exactly 100 and pass.
  Local("insert into itbalcao (codigo,descricao,qtde,precovenda,total,tipo,imprimiu) values "
        "('00009','VENDIDO',1,100,100,'B','N'), ('00008','CANCELADO',1,50,50,'B','E'), "
        "('00007','TROCADO',1,80,80,'D','T')");
  Janelas({{"CxTrocarProduto", [&](QDialog& d) {
              auto& j = static_cast<TCxTrocarProduto&>(d);
              CabeNaTela(j);
              EXPECT_DOUBLE_EQ(j.TotalVendido(), 100);  // the cancelled line is left out
              // Typed without its leading zeros.
              Digitar(d, "123");
              // An item takes two Enters: the first finds the product, completes its code and
              // moves to the quantity, the second tries to post the line. A refusal sends the
              // focus back to the code.
              Enter(d);
              EXPECT_EQ(j.CodigoTroca->text(), "00123");
              EXPECT_EQ(d.focusWidget(), j.QtdeTroca);
              EXPECT_EQ(j.EdTotal->text(), "30,00");
              Enter(d);
              EXPECT_TRUE(Roteiro.Mostrou("ANA, valor total da Troca [110,00] esta maior que o valor total de "
                                          "produtos vendidos [100,00] !!!"));
              EXPECT_EQ(d.focusWidget(), j.CodigoTroca);
              j.CodigoTroca->selectAll();
              Digitar(d, "124");
              Enter(d);
              Enter(d);  // equal totals pass
              EXPECT_TRUE(Roteiro.Mostrou("ANA, ítem lançado !!!"));
              EXPECT_EQ(j.QtdeTroca->text(), "1");
              // An unknown code.
              Digitar(d, "999");
              Enter(d);
              EXPECT_TRUE(Roteiro.Mostrou("ANA, código não encontrado !!!"));
              // The code is typed in capitals.
              j.CodigoTroca->selectAll();
              Digitar(d, "ab1");
              EXPECT_EQ(j.CodigoTroca->text(), "AB1");
              Capturar(j, "troca-produto.png");
            }}});
  TCxTrocarProduto janela;
  // The script runs inside this call, so what it checked is already over when executar returns.
  // The true results of this test come from runs that opened the window and posted an item; the
  // refused release below gives false.
  ASSERT_TRUE(janela.executar("MARIA", "JOAO"));
  EXPECT_TRUE(Liberacoes.isEmpty());
  // The earlier exchange is still there and only the shorts were added: neither the refused shirt
  // nor the unknown code left a line.
  EXPECT_EQ(V("select group_concat(concat(codigo,' ',round(total,2)) order by recno) from itbalcao where tipo='D'"),
            "00007 80.00,00124 20.00");
  // The seller on the line is the second argument of executar, not the first.
  EXPECT_EQ(V("select concat(descricao,'|',vendedor,'|',imprimiu,'|',format(qtde,2),'|',round(precovenda,2)) from itbalcao "
              "where codigo='00124'"),
            "BERMUDA|JOAO|T|1.00|20.00");

  // Cut, not rounded: 3 x 2,50 less 3 x 0,10, and half of 1,25; a discount
  // above the price leaves nothing to take back.
  Local("delete from itbalcao where tipo='D'");
  // Mostrou looks through the messages gathered so far, so they are emptied before a new run; a
  // text from the first window can't then satisfy a check on the second.
  Roteiro.Limpar();
  Janelas({{"CxTrocarProduto", [&](QDialog& d) {
              auto& j = static_cast<TCxTrocarProduto&>(d);
              Digitar(d, "200");
              Enter(d);
              // The quantity already holds 1; selected, it is replaced by what is typed next.
              j.QtdeTroca->selectAll();
              Digitar(d, "3");
              Tecla(d, Qt::Key_Tab);
              Digitar(d, "0.10");  // "." becomes ","
              EXPECT_EQ(j.TrocaDesconto->text(), "0,10");
              Enter(d);
              EXPECT_EQ(j.EdTotal->text(), "7,20");
              Enter(d);
              Digitar(d, "300");
              Enter(d);
              j.QtdeTroca->selectAll();
              Digitar(d, "0,5");
              Enter(d);
              Digitar(d, "200");
              Enter(d);
              Tecla(d, Qt::Key_Tab);
              Digitar(d, "3");
              // A discount of 3 on a price of 2,50 leaves -0,50 for one unit. The first Enter
              // leaves the discount, the second tries to post, and the window refuses the line.
              Enter(d);
              Enter(d);
              EXPECT_TRUE(Roteiro.Mostrou("ANA, o valor da troca não pode ser menor ou igual a zero !!!"));
              Tecla(d, Qt::Key_Escape);
            }}});
  TCxTrocarProduto outra;
  ASSERT_TRUE(outra.executar("MARIA", "JOAO"));
  // The discount is stored per unit, 0.10, while the total carries it three times: 3 x 2.40 =
  // 7.20. Half of 1.25 is 0.625 and is kept as 0.62, where rounding would have given 0.63. The
  // line refused for its discount is absent.
  EXPECT_EQ(V("select group_concat(concat(codigo,' ',format(qtde,2),' ',round(vldesconto,2),' ',round(total,2)) order by recno) "
              "from itbalcao where tipo='D'"),
            "00200 3.00 0.10 7.20,00300 0.50 0.00 0.62");

  // Without the right: a refused release opens nothing.
  Direitos({});
  TCxTrocarProduto recusada;
  EXPECT_FALSE(recusada.executar("MARIA", "JOAO"));
  // One title for the whole test: the two windows opened with the right asked for no release, and
  // this one asked once.
  EXPECT_EQ(Liberacoes, QStringList{"Troca de Produtos"});
}

TEST_F(ManutencaoCaixa, TrocaBaixaOTotalDoCaixa) {
  Direitos({"CaixaTrocaProduto"});
  Produto("00001", "PRODUTO A", 10);
  Produto("00002", "PRODUTO B", 4);
  // Joins the two real windows: F6 in the register only names the entry, and this function opens
  // the exchange with the arguments that came along. QStringList::value gives an empty text for an
  // argument not passed, where an index would stop the run.
  Entradas["TCxTrocarProduto.executar"] = [](const QStringList& a) {
    TCxTrocarProduto janela;
    return janela.executar(a.value(0), a.value(1));
  };
  TBalcao* b = Abrir();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  DigitarTeste(b->DEntrada, "00001");
  TeclaTeste(b->DEntrada, Qt::Key_Return, "\r");
  EXPECT_EQ(b->TotalDisplay->text(), "10,00");
  // Set before F6 is sent, since the exchange runs to its end inside that key press. The "2" finds
  // product 00002 and takes back 4, so on return the register shows 10 - 4 = 6.
  Janelas({{"CxTrocarProduto", [&](QDialog& d) {
              Digitar(d, "2");
              Enter(d);
              Enter(d);
              Tecla(d, Qt::Key_Escape);
            }}});
  TeclaTeste(b->DEntrada, Qt::Key_F6);
  EXPECT_EQ(b->TotalDisplay->text(), "6,00") << Roteiro.Textos().toStdString();
}

// A product of several prices taken back at the price tier of the sale
// screen that asked: the register's tier goes to the exchange window, and
// each tier credits its own price without asking.
TEST_F(ManutencaoCaixa, TrocaNoPrecoDaFaixaDaVenda) {
  Direitos({"CaixaTrocaProduto"});
  Produto("00001", "PRODUTO A", 10);
  Produto("00002", "PRODUTO B", 4, "precopromocao=3.5,precorevenda=3,precopromocaorevenda=2.75");
  Entradas["TCxTrocarProduto.executar"] = [](const QStringList& a) {
    TCxTrocarProduto janela;
    return janela.executar(a.value(0), a.value(1), a.value(2));
  };
  TBalcao* b = Abrir();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  DigitarTeste(b->DEntrada, "00001");
  TeclaTeste(b->DEntrada, Qt::Key_Return, "\r");
  ASSERT_EQ(b->TotalDisplay->text(), "10,00");
  // The tier is the index in CbTipoPreco, and the totals run on from case to case, so the order of
  // the rows matters: 10 - 3 = 7, 7 - 3.50 = 3.50, 3.50 - 2.75 = 0.75. The three credits add up to
  // 9.25, which stays under the 10 sold; a further case could meet the ceiling instead of its
  // price.
  const struct {
    int Faixa;
    const char* Preco;
    const char* Total;
  } casos[] = {{3, "3,00", "7,00"}, {2, "3,50", "3,50"}, {4, "2,75", "0,75"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Faixa);
    b->CbTipoPreco->setCurrentIndex(c.Faixa);
    QString preco;
    Janelas({{"CxTrocarProduto", [&](QDialog& d) {
                Digitar(d, "2");
                Enter(d);
                // Read between the two Enters, when the product has been found and its line isn't
                // posted yet.
                preco = static_cast<TCxTrocarProduto&>(d).EdPrecoVenda->text();
                Enter(d);
                Tecla(d, Qt::Key_Escape);
              }}});
    TeclaTeste(b->DEntrada, Qt::Key_F6);
    ASSERT_FALSE(Chamados.isEmpty());
    // Only the end of the call is compared, as the tier is its last argument: ",3)" for the first
    // case.
    EXPECT_TRUE(Chamados.last().startsWith("TCxTrocarProduto.executar(") &&
                Chamados.last().endsWith(QStringLiteral(",%1)").arg(c.Faixa)))
        << Chamados.join(' ').toStdString();
    EXPECT_EQ(preco, c.Preco);
    EXPECT_EQ(b->TotalDisplay->text(), c.Total) << Roteiro.Textos().toStdString();
  }
}

TEST_F(ManutencaoCaixa, VidroNoBalcaoENoMovimento) {
  Db->CriaTmpVidro();
  Produto("00010", "VIDRO 8MM", 100, "estoqueextra3='10'");
  // A line keyed by hand of the same glass.
  Local("insert into itbalcao (codigo,descricao,qtde,precovenda,total,tipo,imprimiu) values "
        "('00010','VIDRO A MAO',1,100,100,'B','N')");
  // Fills the current row in the order quantity, height, width. The row is read once at the start
  // because Return stores it and goes on to a new one; the next call then fills that row, which
  // already carries the code.
  const auto peca = [](TVidracaria& j, const QString& qtde, const QString& altura, const QString& largura) {
    const int r = j.DbgVidro->currentRow();
    const struct {
      int coluna;
      QString texto;
    } celulas[] = {{2, qtde}, {3, altura}, {4, largura}};
    for (const auto& c : celulas) {
      j.DbgVidro->setCurrentCell(r, c.coluna);
      j.DbgVidro->item(r, c.coluna)->setText(c.texto);  // the cell's editor closed
    }
    TeclaTeste(j.DbgVidro, Qt::Key_Return, "\r");  // the last column stores the row
  };
  Janelas({{"Vidracaria", [&](QDialog& d) {
              auto& j = static_cast<TVidracaria&>(d);
              CabeNaTela(j);
              TeclaTeste(j.DbgVidro, Qt::Key_Insert);
              j.DbgVidro->setCurrentCell(0, 0);
              j.DbgVidro->item(0, 0)->setText("00010");
              peca(j, "2", "1,83", "0,72");
              // An ASSERT in a script leaves only the script. The window is then hidden and the
              // test goes on after Executar, so the checks further down still run.
              ASSERT_EQ(j.Linhas().size(), 2u);  // a new row follows, with the code
              // The cut area is the real one, 2 x 1.83 x 0.72 = 2.6352. The charged area takes the
              // sides as 1.90 and 0.80, the latter shown in EdCentro: 2 x 1.52 = 3.04, or 304 at a
              // price of 100. The second piece, 2.20 by 1.00, is charged at its own measure.
              EXPECT_NEAR(j.Linhas()[0].Cortar, 2.6352, 1e-9);
              EXPECT_NEAR(j.Linhas()[0].Peca.Cobrar, 3.04, 1e-9);
              EXPECT_NEAR(j.Linhas()[0].Peca.Total, 304, 1e-9);
              EXPECT_EQ(j.Linhas()[1].Peca.Codigo, "00010");
              EXPECT_EQ(j.EdCentro->text(), "0,80");
              peca(j, "1", "2,20", "1,00");
              EXPECT_NEAR(j.Linhas()[1].Peca.Cobrar, 2.20, 1e-9);
              // The cut list.
              const QStringList lista = j.VidroImprimirClick();
              EXPECT_TRUE(lista.filter("VIDRO 8MM").size() == 2) << lista.join('\n').toStdString();
              Capturar(j, "corte-vidro.png");
              j.VidroTransferir->click();
            }}});
  TVidracaria corte;
  corte.Executar("JOAO", "B", "", "", "", "");
  // Two pieces by "&Cortar": one line, the summed area and value; the line
  // keyed by hand stays.
  EXPECT_EQ(V("select group_concat(concat(format(qtde,2),' ',round(total,2),' ',ifnull(checado,'-')) order by recno) from "
              "itbalcao where codigo='00010'"),
            "1.00 100.00 -,5.24 524.00 V");
  // The pieces stay: by "&Orçamento" the glass line gives way to two.
  Janelas({{"Vidracaria", [&](QDialog& d) {
              auto& j = static_cast<TVidracaria&>(d);
              // A new window finds the two pieces of the one before: they are kept in the table
              // vidro and not in the window.
              EXPECT_EQ(j.Linhas().size(), 2u);
              j.BtOrcar->click();
            }}});
  TVidracaria orcamento;
  orcamento.Executar("JOAO", "B", "", "", "", "");
  EXPECT_EQ(V("select group_concat(concat(format(qtde,2),' ',round(total,2),' ',ifnull(checado,'-')) order by recno) from "
              "itbalcao where codigo='00010'"),
            "1.00 100.00 -,3.04 304.00 V,2.20 220.00 V");

  // Mode "M": the document's lines, its stock moved by the area charged,
  // the pieces emptied.
  Local("insert into venda (empresa,numero,tipo,maquina) values ('','VN-00000050/26','1','07')");
  Janelas({{"Vidracaria", [&](QDialog& d) {
              auto& j = static_cast<TVidracaria&>(d);
              EXPECT_TRUE(j.BtOrcar->isHidden());
              j.VidroTransferir->click();
            }}});
  TVidracaria movimento;
  // Type, machine and number are those of the header inserted above, the document that receives
  // the lines.
  movimento.Executar("ANA", "M", "1", "07", "VN-00000050/26", "");
  EXPECT_EQ(V("select group_concat(concat(descricao,' ',format(qtde,2),' ',round(total,2)) order by recno) from vendadet "
              "where numero='VN-00000050/26'"),
            "VIDRO 8MM [Q=2 A=1,830 L=0,720] 3.04 304.00,VIDRO 8MM [Q=1 A=2,200 L=1,000] 2.20 220.00");
  // 100 - 5.24 = 94.76. The exact figure also shows that the two transfers to the counter before
  // it took nothing from the stock.
  EXPECT_EQ(V("select concat(round(saldo,2)) from estoque where codigo='00010'"), "94.76");
  // The pieces are in the database of the Tmp connection, so they are counted by a query of their
  // own on it.
  TConsulta vidro(&Proceda->Tmp);
  vidro.SetSQL("select count(*) from vidro");
  vidro.Open();
  EXPECT_EQ(vidro.Fields(0).AsInteger(), 0);
}

TEST_F(ManutencaoCaixa, EstornoPelosUtilitariosDoCaixa) {
  Direitos({"CaixaEstornar"});
  for (const char* c : {"00001", "00002", "00003"}) Produto(c, QString("ITEM ") + c, 10);
  Local("update estoque set saldo=99");  // the sale took one of each
  Venda("VN-00000001/24", "MARIA", "2024-06-15", "0", {"00001", "00002", "00003"});
  // One receivable and one cash entry belong to another sale. They must survive, which shows that
  // the reversal deletes by the number of its sale and not more widely.
  Local("insert into recpag (empresa,documento,valorprevisto) values ('','VN-00000001/24-F01',10), "
        "('','VN-00000001/24-F02',20), ('','VN-00000002/24-F01',5)");
  Local("insert into caixa (empresa,documento,valor) values ('','VN-00000001/24',30), ('','VN-00000002/24',5)");
  TBalcao* b = Abrir();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  // With the register's number empty and a display date in 2024, the number field opens as
  // "VN-00000000/24", its year already in place.
  Proceda->NumeroCaixa.Text.clear();
  Proceda->DataDisplay.Text = "15/06/2024";
  // Queued before F11, because the question comes up while the windows are still running inside
  // that key press.
  Roteiro.Responder("SIM");
  bool estornou = false;
  // The two scripts nest: the click on the button opens the second dialog and returns only when
  // its script has ended. Escape after it then closes the utilities and gives control back to the
  // register.
  Janelas({{"CaixaGeralUtilitario",
            [&](QDialog& d) {
              auto& u = static_cast<TCaixaGeralUtilitario&>(d);
              CabeNaTela(u);
              ASSERT_TRUE(u.Visiveis().contains("BtEstorno"));
              Capturar(u, "utilitarios-caixa.png");
              u.Botao("BtEstorno")->click();
              Tecla(d, Qt::Key_Escape);
            }},
           {"CxGeralEstornaVendaFrm", [&](QDialog& d) {
              auto* numero = d.findChild<QLineEdit*>("NumVendaEstornar");
              EXPECT_EQ(numero->text(), "VN-00000000/24");
              EXPECT_EQ(d.focusWidget(), numero);
              Sobrescrever(d, 0, "VN00000001");
              Enter(d);
              estornou = d.result() == QDialog::Accepted;
            }}});
  TeclaTeste(b->DEntrada, Qt::Key_F11);
  ASSERT_TRUE(estornou) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(Roteiro.Mostrou("Deseja realmente estornar a venda de número VN-00000001/24, Cliente [ MARIA ]"));
  // The lines of the sale return to the counter as type C, in their old order, and the register's
  // total of 30,00 below is made of these three.
  EXPECT_EQ(V("select group_concat(concat(codigo,' ',tipo) order by recno) from itbalcao"),
            "00001 C,00002 C,00003 C");
  EXPECT_EQ(V("select concat(cliente,'|',vendedor) from cfbalcao"), "MARIA|JOAO");
  EXPECT_EQ(b->NomeCliente->text(), " MARIA");
  EXPECT_EQ(V("select count(*) from venda where numero='VN-00000001/24'"), "0");
  EXPECT_EQ(V("select count(*) from vendadet where numero='VN-00000001/24'"), "0");
  EXPECT_EQ(V("select group_concat(documento) from recpag"), "VN-00000002/24-F01");
  EXPECT_EQ(V("select group_concat(documento) from caixa"), "VN-00000002/24");
  EXPECT_EQ(V("select group_concat(concat(codigo,'=',round(saldo)) order by codigo) from estoque where codigo in "
              "('00001','00002','00003')"),
            "00001=100,00002=100,00003=100");
  EXPECT_EQ(b->TotalDisplay->text(), "30,00");
  EXPECT_TRUE(Logado("Estorno de [VN-00000001/24]"));
}

TEST_F(ManutencaoCaixa, EstornoQueFalhaNaoMudaNada) {
  Produto("00001", "ITEM", 10);
  Local("update estoque set saldo=99");
  Venda("VN-00000003/24", "JOSE", "2024-06-15", "0", {"00001"});
  Local("insert into recpag (empresa,documento,valorprevisto) values ('','VN-00000003/24-F01',10)");
  Local("drop table caixa");  // the last delete of the write fails
  TCxGeralEstornaVendaFrm janela;
  // A number that isn't found ends with a message and no question, so the "SIM" is queued only
  // after this attempt.
  janela.NumVendaEstornar->setText("VN-00000009/24");
  EXPECT_FALSE(janela.SigaEstornarVendaClick());
  EXPECT_TRUE(Roteiro.Mostrou("A Venda de Número VN-00000009/24 não foi Encontrada"));
  janela.NumVendaEstornar->setText("VN-00000003/24");
  Roteiro.Responder("SIM");
  EXPECT_FALSE(janela.SigaEstornarVendaClick());
  EXPECT_TRUE(Roteiro.Mostrou("não foi possível estornar a venda VN-00000003/24, nada foi alterado"));
  // By the time the delete on caixa fails, other steps may have been written, so each table is
  // counted: sale, lines, receivable, balance and the counter all have to stand as before. The
  // reversal is kept whole or not at all.
  EXPECT_EQ(V("select count(*) from venda where numero='VN-00000003/24'"), "1");
  EXPECT_EQ(V("select count(*) from vendadet"), "1");
  EXPECT_EQ(V("select count(*) from recpag"), "1");
  EXPECT_EQ(V("select concat(round(saldo)) from estoque where codigo='00001'"), "99");
  EXPECT_EQ(V("select count(*) from itbalcao"), "0");
}

TEST_F(ManutencaoCaixa, ReimpressaoComESemODireito) {
  Venda("VN-00000012/24", "MARIA", "2024-06-15", "0", {"00001"});
  Proceda->NumeroCaixa.Text.clear();
  Proceda->DataDisplay.Text = "15/06/2024";
  Direitos({"CaixaLiberaReimpressao"});
  Roteiro.Responder("SIM");
  Janelas({{"CxReimprimirVenda", [&](QDialog& d) {
              auto& j = static_cast<TCxReimprimirVenda&>(d);
              // This field holds the number without its prefix; the window puts "VN-" in front
              // before it searches, as the question below shows.
              EXPECT_EQ(j.NumVenda->text(), "00000000/24");
              Sobrescrever(d, 0, "00000012");
              Enter(d);
              Tecla(d, Qt::Key_Escape);
            }}});
  TCxReimprimirVenda janela;
  janela.Executar();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, deseja realmente re-imprimir a venda de número VN-00000012/24, Cliente [ MARIA ]"));
  EXPECT_TRUE(Liberacoes.isEmpty());
  // LastBuy is how the number reaches the printing: the call to TCaixaImpressao carries no
  // argument.
  EXPECT_EQ(Proceda->LastBuy.Text, "VN-00000012/24");
  EXPECT_EQ(Chamados, QStringList{"TCaixaImpressao.Executar()"});
  EXPECT_TRUE(Logado("Reimpressão de Venda [VN-00000012/24]"));
  // The invoice dialog opened next shows that number.
  TCxNotaFiscal nota;
  Janelas({{"CxNotaFiscal", [&](QDialog&) { EXPECT_EQ(nota.NumVenda->text(), "VN-00000012/24"); }}});
  nota.Executar();

  // Without the right a refused release prints nothing; an unknown sale is told.
  Direitos({});
  // Both still hold the first reprint and are emptied, or the checks for a refused one would see
  // its traces.
  Proceda->LastBuy.Text.clear();
  Chamados.clear();
  Roteiro.Responder("SIM");
  TCxReimprimirVenda outra;
  outra.NumVenda->setText("00000012/24");
  EXPECT_FALSE(outra.BtSigaClick());
  EXPECT_EQ(Liberacoes, QStringList{"Liberar Reimpressão"});
  EXPECT_TRUE(Proceda->LastBuy.Text.isEmpty());
  EXPECT_TRUE(Chamados.isEmpty());
  outra.NumVenda->setText("00000099/24");
  EXPECT_FALSE(outra.BtSigaClick());
  EXPECT_TRUE(Roteiro.Mostrou("ANA, a venda de número VN-00000099/24 não foi encontrada no movimento de estoque+venda."));
}

TEST_F(ManutencaoCaixa, UtilitariosMostramPorDireitoEEdicao) {
  // No rights, no options, outside PAF, no fiscal printer.
  Direitos({});
  {
    // The rights and the edition are set before the window is built, and Visiveis answers without
    // Executar. Each further case builds a window of its own for the same reason.
    TCaixaGeralUtilitario u;
    EXPECT_EQ(u.Visiveis(), (QStringList{"BtFtp", "BtSair", "BtCalcular", "BtFitaDetalhe", "BtFechamentoOperadora",
                                         "BtTabelaImpressora", "BtReimprimirVenda", "BtCartaoBanese"}));
    // F2 opens the cash report with its button hidden; F12 nothing.
    TeclaTeste(&u, Qt::Key_F2);
    TeclaTeste(&u, Qt::Key_F12);
    // The exact list does two things: F2 was answered, and F12 after it added no call.
    EXPECT_EQ(Chamados, QStringList{"TCaixaGeralRelatorio.executar()"});
    // A window not built yet is still reached by its entry.
    u.Clicar("BtFechamentoOperadora");
    EXPECT_EQ(Chamados.last(), "TCxFechaCaixaOperador.executar()");
    // The buttons a key presses show it; a button reached by Tab is pressed
    // by Enter.
    for (const auto& [botao, legenda] : {std::pair{"BtSangria", "F2 Relatório"}, {"BtCalcular", "F6 Calculadora"},
                                         {"BtFuncoesImpressoraFiscal", "F12 Funções ECF"}, {"BtSair", "Esc Saída"}}) {
      EXPECT_EQ(u.Botao(botao)->text(), QString::fromUtf8(legenda)) << botao;
      // The tooltip has to name the key, the part of the caption before its first space: "F2" out
      // of "F2 Relatório".
      EXPECT_TRUE(u.Botao(botao)->toolTip().contains(QString::fromUtf8(legenda).section(' ', 0, 0))) << botao;
    }
    // The others by Alt and their underlined letter, named in the hint.
    EXPECT_EQ(u.Botao("BtFtp")->text(), "F&tp");
    EXPECT_TRUE(u.Botao("BtFtp")->toolTip().endsWith("(Alt+T)")) << u.Botao("BtFtp")->toolTip().toStdString();
    Chamados.clear();
    TeclaTeste(u.Botao("BtFechamentoOperadora"), Qt::Key_Return);
    EXPECT_EQ(Chamados, QStringList{"TCxFechaCaixaOperador.executar()"});
  }
  // The cashier of the guide (docs/guia/dia-no-caixa.md): the register's two
  // rights, the PAF edition, the guide's printer.
  Direitos({"varnelfiscalvisivelcaixa", "caixaver"});
  ComImpressoraFiscal(true, QStringLiteral("Bematech - MP4000 TH FI"));
  {
    TCaixaGeralUtilitario u;
    // Against the list without rights, the fiscal functions and Sintegra 60 have come in and the
    // reprint has gone.
    EXPECT_EQ(u.Visiveis(), (QStringList{"BtFuncoesImpressoraFiscal", "BtFtp", "BtSair", "BtCalcular", "BtFitaDetalhe",
                                         "BtSintegra60", "BtFechamentoOperadora", "BtTabelaImpressora",
                                         "BtCartaoBanese"}));
  }
  // Every right, a supervisor: PAF hides the reversal, the reprint and the
  // delete, and shows the fiscal functions and Sintegra 60 of its printer.
  Direitos({"CaixaEstornar", "CaixaExcluir", "caixaeditacaixa", "replicacaocargadados", "caixaexefetivasangria",
            "caixaexefetivasuprimento", "MovimentoVer", "CaixaLiberaReimpressao"});
  Proceda->TipoUsuario.Text = "SUPERVISOR";
  Opcoes({"GerarRelatorio"});
  ComImpressoraFiscal();
  {
    TCaixaGeralUtilitario u;
    const QStringList v = u.Visiveis();
    for (const char* b : {"BtEstorno", "BtReimprimirVenda", "BtExcluirVenda"}) EXPECT_FALSE(v.contains(b)) << b;
    for (const char* b : {"BtFuncoesImpressoraFiscal", "BtSintegra60", "BtSangria", "BtFechamentoSupervisor",
                          "BtMenuCargaServidor", "BtEditarCaixa", "BtCaixaRetirada", "BtCaixaEntrada", "BtNotaFiscal",
                          "BtEditarMovimento"})
      EXPECT_TRUE(v.contains(b)) << b;
    Chamados.clear();
    TeclaTeste(&u, Qt::Key_F12);
    // The same key that did nothing in the first window: with the fiscal printer present its entry
    // is called.
    EXPECT_EQ(Chamados, QStringList{"TGrImpFiscal.EditarFuncoesFiscais()"});
    // Each of the cashier's windows by its function key, shown on its button.
    const struct {
      int Tecla;
      const char *Botao, *Legenda, *Entrada;
    } teclas[] = {{Qt::Key_F3, "BtCaixaRetirada", "F3 Retirada", "TCaixaGeralSaidaDinheiro.Executar()"},
                  {Qt::Key_F4, "BtCaixaEntrada", "F4 Entrada", "TCaixaGeralEntradaDinheiro.Executar()"},
                  {Qt::Key_F5, "BtFechamentoOperadora", "F5 Fechamento", "TCxFechaCaixaOperador.executar()"},
                  {Qt::Key_F7, "BtFechamentoSupervisor", "F7 Conferência",
                   "TCxFechaCaixaSupervidor.EditarCaixaGerente(Show)"},
                  {Qt::Key_F9, "BtEditarMovimento", "F9 Movimento", "TEstoqueSaida.ShowModal()"}};
    for (const auto& t : teclas) {
      SCOPED_TRACE(t.Botao);
      EXPECT_EQ(u.Botao(t.Botao)->text(), QString::fromUtf8(t.Legenda));
      Chamados.clear();
      TeclaTeste(&u, t.Tecla);
      // No function in Entradas answers these entries, so each call returns false; it is enough
      // here that the key asked for the right one, once.
      EXPECT_EQ(Chamados, QStringList{QString::fromLatin1(t.Entrada)});
    }
  }
  // The restaurant module hides the reversal outside PAF too.
  Proceda->VersaoEspecial.Text.clear();
  Variaveis->SistemaAtivo = QStringLiteral("Melvora");
  TCaixaGeralUtilitario melvora;
  // Executar runs the window as a modal one, so it needs a script even when there is nothing to do
  // in it. The rights of the supervisor above are still in force, and yet BtEditarCaixa comes out
  // disabled.
  Janelas({{"CaixaGeralUtilitario", [](QDialog&) {}}});
  melvora.Executar();
  EXPECT_FALSE(melvora.Visiveis().contains("BtEstorno"));
  EXPECT_FALSE(melvora.Botao("BtEditarCaixa")->isEnabled());
}

// A window opened from the utilities opens over them: the utilities stay
// shown under it (an owner hidden from the window system leaves the window
// over it unpainted, and a modal window hidden ends its own loop) and are
// there again once it is gone.
TEST_F(ManutencaoCaixa, JanelasDosUtilitariosAbremPorCima) {
  QWidget caixa;
  caixa.show();
  QStringList vistos;
  // The entries are registered before the window exists, so they hold a reference to this pointer
  // and read it when called. It is set just before Executar.
  TCaixaGeralUtilitario* utilitarios = nullptr;
  for (const char* entrada : {"TCxFechaCaixaOperador.executar", "TCaixaGeralRelatorio.executar",
                              "TTabelasAdmin.EditarImpFiscal", "TCaixaGeralCapturarFitaDetalhe.Executar"})
    Entradas[entrada] = [&vistos, &utilitarios, entrada](const QStringList&) {
      // The visibility is noted at the moment the other window would open; afterwards it would no
      // longer tell whether the utilities had been hidden meanwhile.
      vistos << QString::fromLatin1(entrada) + (utilitarios && utilitarios->isVisible() ? "|por cima" : "|sem dona");
      return true;
    };
  bool aindaAberta = false;
  Janelas({{"CaixaGeralUtilitario", [&](QDialog& d) {
              auto& u = static_cast<TCaixaGeralUtilitario&>(d);
              TeclaTeste(&u, Qt::Key_F5);
              TeclaTeste(&u, Qt::Key_F2);
              u.Clicar("BtTabelaImpressora");
              u.Clicar("BtFitaDetalhe");
              // Must be read inside the script, as the handler hides the window once the script
              // returns.
              aindaAberta = u.isVisible();
            }}});
  TCaixaGeralUtilitario u(&caixa);
  utilitarios = &u;
  u.Executar();
  EXPECT_EQ(vistos.join(' ').toStdString(),
            "TCxFechaCaixaOperador.executar|por cima TCaixaGeralRelatorio.executar|por cima "
            "TTabelasAdmin.EditarImpFiscal|por cima TCaixaGeralCapturarFitaDetalhe.Executar|por cima");
  EXPECT_TRUE(aindaAberta);
}

TEST_F(ManutencaoCaixa, CargaDoServidorDeReplicacao) {
  Db->CriaIpSincronia();
  TCaixaGeralUtilitario u;
  int sondagens = 0;
  bool carregou = false;
  // Counts the probes and answers yes to each, so the outcome depends on the data behind the
  // server and not on the network.
  u.TestarServidor = [&](const QString&) { return ++sondagens > 0; };
  u.CargaDadosServidor = [&] { return carregou = true; };
  // Nothing in `ipsincronia`: this terminal does not replicate.
  ReplicacaoAtiva = "0";
  u.BtMenuCargaServidorClick();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, esse micro não está configurado pra fazer carga de replicação !!!"));
  // One message and no probe: the terminal that doesn't replicate is turned away before any server
  // is tried.
  EXPECT_EQ(Roteiro.Mensagens().size(), 1u);
  EXPECT_EQ(sondagens, 0);

  // The server answers on its port but holds no customer.
  ReplicacaoAtiva = "1";
  Local("delete from cliente");
  const EnderecoServidor s = ServidorDeTeste();
  const QString servidor = s.Porta ? "127.0.0.1:" + QString::number(s.Porta) : QStringLiteral("localhost");
  // The row names the test's own database as the replication server. Emptying or filling cliente
  // here is therefore what makes that server look empty or loaded.
  Local("insert into ipsincronia (ipdatabase,ipservidor,login,senha) values ('" + Nome() + "','" + servidor + "','" +
        Proceda->VarnelRede.User + "','" + Proceda->VarnelRede.Password + "')");
  Roteiro.Limpar();
  u.BtMenuCargaServidorClick();
  // An empty customer table is reported like a server that can't be reached: no question is asked
  // and the load doesn't start.
  EXPECT_TRUE(Roteiro.Mostrou("ANA, não foi possível acessar a base de dados Varnel no o IP ["))
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(Roteiro.Mensagens().size(), 1u);
  EXPECT_FALSE(carregou);

  // With its data: asked, loaded, and the load's time on this terminal.
  Local("insert into cliente (fantasia) values ('MARIA')");
  Roteiro.Limpar();
  Roteiro.Responder("SIM");
  u.BtMenuCargaServidorClick();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, deseja fazer carga de servidor de replicação !!!"));
  EXPECT_TRUE(carregou);
  EXPECT_NE(V("select count(*) from configgrl where ultimacarga is not null"), "0");
}

TEST_F(ManutencaoCaixa, IntercambioDeFilialZeraOEstoque) {
  Produto("00001", "ITEM", 10);
  Opcoes({"ZerarEstoque"});
  TCaixaGeralUtilitario u;
  // No exchange program: told, nothing runs.
  u.BtFtpClick();
  EXPECT_TRUE(Roteiro.Mostrou("[ondara]"));
  EXPECT_TRUE(Chamados.isEmpty());
  // The file only has to exist, its content isn't run: the program itself is played by the entry
  // below.
  EscreverArquivo("Ondara", "x");
  const QString recebido = Pasta() + "/internet/recebido/sucesso.db";
  QDir().mkpath(Pasta() + "/internet/recebido");
  // The exchange withholds the mark (the old one is deleted first).
  EscreverArquivo("internet/recebido/sucesso.db", "velho");
  // The entry returns true but leaves no mark. The balance stays at 100, so the program's answer
  // alone doesn't zero the stock; the mark file does. The old mark has to go first, or it would
  // pass for a new package.
  Entradas["TAutoria.MostraOndara"] = [](const QStringList&) { return true; };
  u.BtFtpClick();
  EXPECT_EQ(Chamados, QStringList{"TAutoria.MostraOndara(FILIAL)"});
  EXPECT_FALSE(QFile::exists(recebido));
  EXPECT_EQ(V("select concat(round(saldo)) from estoque where codigo='00001'"), "100");
  EXPECT_TRUE(u.PnUtil->isHidden());
  // A package received: every balance zeroed.
  Entradas["TAutoria.MostraOndara"] = [&](const QStringList&) {
    // Written with a capital S, while the old mark was in small letters. Both spellings have to be
    // recognised, also on a file system that tells them apart.
    EscreverArquivo("internet/recebido/Sucesso.db", "ok");
    return true;
  };
  u.BtFtpClick();
  // A null balance is asked for by name, since saldo<>0 is not true for null and such a row would
  // slip through the count.
  EXPECT_EQ(V("select count(*) from estoque where saldo<>0 or saldo is null"), "0");
}

TEST_F(ManutencaoCaixa, VendasUnidasEmPrePedido) {
  Local("insert into cliente (fantasia) values ('MARIA')");
  // Each sale tries one filter: the first has a coupon, the second has none, the third is another
  // customer's, and the fourth falls outside March.
  Venda("VN-00000001/26", "MARIA", "2026-03-02", "123", {"00001", "00002"});
  Venda("VN-00000002/26", "MARIA", "2026-03-05", "0", {"00003", "00004", "00005"});
  Venda("VN-00000003/26", "JOSE", "2026-03-05", "77", {"00006"});
  Venda("VN-00000004/26", "MARIA", "2026-04-01", "78", {"00007"});
  Proceda->DataDisplay.Text = "10/03/2026";
  TNotaFiscalUnica* j = new TNotaFiscalUnica;
  j->Preparar({"Venda"}, true);
  CabeNaTela(*j);
  // The checks before anything is gathered.
  EXPECT_FALSE(j->BtUnirVendaCapturaClick());
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Cliente não pode ficar em branco !!!"));
  // The quote in the name has to reach the query escaped: the plain answer "not found" is
  // expected, not an error of the statement.
  DigitarTeste(j->EdUnirVendaCliente, "MARIA O'HARA");
  EXPECT_FALSE(j->BtUnirVendaCapturaClick());
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Cliente não encontrado !!!"));
  j->EdUnirVendaCliente->clear();
  DigitarTeste(j->EdUnirVendaCliente, "MARIA");
  DigitarTeste(j->EdUnirVendaInicio, "01032026");
  EXPECT_FALSE(j->BtUnirVendaCapturaClick());
  EXPECT_TRUE(Roteiro.Mostrou("a data do Fim"));
  DigitarTeste(j->EdUnirVendaFim, "31032026");
  // Only sales with a coupon.
  j->CkSocomcupom->setChecked(true);
  ASSERT_TRUE(j->BtUnirVendaCapturaClick()) << Roteiro.Textos().toStdString();
  // The coupon "0" counts as none, so of the two March sales only the one with coupon 123 is left.
  EXPECT_EQ(j->DbgUnirVenda->rowCount(), 1);
  j->CkSocomcupom->setChecked(false);
  ASSERT_TRUE(j->BtUnirVendaCapturaClick());
  ASSERT_EQ(j->DbgUnirVenda->rowCount(), 2);
  Capturar(*j, "unir-vendas.png");
  const QString numero = j->BtUnirVendaSigaClick();
  ASSERT_TRUE(numero.startsWith("PP-")) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(Roteiro.Mostrou("União das Vendas gerada com Sucesso Pré-Pedido número [" + numero + "]"));
  // The pre-order is a venda of type D whose total is 20 + 30 = 50. Its seller is not taken from
  // the sales, which have JOAO.
  EXPECT_EQ(V("select concat(tipo,'|',cliente,'|',vendedor,'|',operador,'|',round(total,2),'|',empresa) from venda "
              "where numero='" + numero + "'"),
            "D|MARIA|Varnel|ANA|50.00|");
  // The lines follow the order of the sales. Those from the sale with a coupon carry its number in
  // detalhada; those of the sale with "0" are copied as they were.
  EXPECT_EQ(V("select group_concat(concat(codigo,':',detalhada) order by recno) from vendadet where numero='" + numero +
              "'"),
            "00001:ITEM 00001 Cupom Fiscal = 123,00002:ITEM 00002 Cupom Fiscal = 123,00003:ITEM 00003,"
            "00004:ITEM 00004,00005:ITEM 00005");
  EXPECT_EQ(V("select concat(round(sum(total),2)) from vendadet where numero='" + numero + "'"), "50.00");
  // After a merge the list is empty and the button off, so the same gathering can't be merged
  // twice by a second click; it has to be captured again.
  EXPECT_FALSE(j->BtUnirVendaSiga->isEnabled());
  EXPECT_EQ(j->DbgUnirVenda->rowCount(), 0);
  // A line removed before "Siga" leaves its sale out; the sales are kept.
  ASSERT_TRUE(j->BtUnirVendaCapturaClick());
  j->DbgUnirVenda->setCurrentCell(0, 0);
  Roteiro.Responder("SIM");
  j->BtUnirVendaExcluirClick();
  ASSERT_EQ(j->DbgUnirVenda->rowCount(), 1);
  const QString segundo = j->BtUnirVendaSigaClick();
  // The first row, the sale of two items, was taken out, which leaves the three of the second.
  // Only type 1 is counted next, so the two pre-orders don't disturb the four original sales.
  EXPECT_EQ(V("select count(*) from vendadet where numero='" + segundo + "'"), "3");
  EXPECT_EQ(V("select count(*) from venda where tipo='1'"), "4");
  j->close();
}

TEST_F(ManutencaoCaixa, CpfDoConsumidorNoCupom) {
  Local("insert into cliente (fantasia,cpf) values ('MARIA CLARA','529.982.247-25'), ('JOSE','')");
  Local("delete from cfbalcao");
  // One blank header row, for the window to fill with the name and the CPF.
  Local("insert into cfbalcao (cliente) values ('')");
  // The registered CPF fills the header, and stays there after Esc.
  Janelas({{"CaixaGeralNotaPaulista", [&](QDialog& d) {
              auto& j = static_cast<TCaixaGeralNotaPaulista&>(d);
              CabeNaTela(j);
              EXPECT_EQ(j.windowTitle(), "Nota Fiscal Paulista");
              EXPECT_EQ(j.DbCpf->text(), "529.982.247-25");
              EXPECT_EQ(j.DbNome->text(), "MARIA CLARA");
              Tecla(d, Qt::Key_Escape);
            }}});
  TCaixaGeralNotaPaulista prefixo;
  prefixo.Executar("MARIA CLARA");
  EXPECT_EQ(V("select concat(cliente,'|',cpf) from cfbalcao"), "MARIA CLARA|529.982.247-25");

  // A wrong check digit and an empty CPF are refused; the right one is
  // stored with its dots and dash and reaches the emulated coupon.
  ComImpressoraFiscal();
  // With this option on and LigarNotaPaulista called, opening a coupon brings up the CPF window,
  // which is why its script is set before AbrirCupom.
  Proceda->ListaConfigRede = {QStringLiteral("notafiscalpaulista")};
  LigarNotaPaulista();
  Janelas({{"CaixaGeralNotaPaulista", [&](QDialog& d) {
              auto& j = static_cast<TCaixaGeralNotaPaulista&>(d);
              EXPECT_EQ(d.focusWidget(), j.DbCpf);
              // The check digits of 529982247 are 2 and 5: the weighted sums are 295 and 347, and
              // ten times each leaves 2 and 5 when divided by 11. A final 6 is therefore wrong by
              // one digit.
              Sobrescrever(d, 0, "52998224726");
              Enter(d);
              EXPECT_TRUE(Roteiro.Mostrou("ANA, Dígito Verificador do CPF Incorreto. Verifique !!!"));
              EXPECT_EQ(d.focusWidget(), j.DbCpf);
              j.DbCpf->clear();
              // The empty CPF gets the same message as the wrong one, so the first must be cleared
              // or it would answer for the second.
              Roteiro.Limpar();
              Enter(d);
              EXPECT_TRUE(Roteiro.Mostrou("Dígito Verificador do CPF Incorreto"));
              Sobrescrever(d, 0, "52998224725");
              Enter(d);
              EXPECT_EQ(d.focusWidget(), j.DbNome);
              Enter(d);
              EXPECT_EQ(d.result(), QDialog::Accepted);
            }}});
  // The emulator's log is emptied so that the coupon found below is the one opened here.
  Bemafi32Chamadas().clear();
  Roteiro.Responder("SIM");
  ASSERT_TRUE(camada->AbrirCupom(QStringLiteral("JOSE"), QStringLiteral("S"))) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select concat(cliente,'|',cpf) from cfbalcao"), "JOSE|529.982.247-25");
  // The CPF goes to the printer with its punctuation, followed by the name and an empty third
  // field. Comparing the whole filtered list also shows that the coupon was opened just once.
  EXPECT_EQ(Bemafi32Chamadas().filter("AbreCupomMFD:"), QStringList{"AbreCupomMFD:529.982.247-25|JOSE|"});
}

}  // namespace
