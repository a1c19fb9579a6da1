// Item entry at the hall: a product typed in the entry and Enter posted
// into the sale of the table in focus (padded code, scale label, the
// promotional price of a table, the item's waiter made the table's), the
// keys the entry drops or changes, the waiter panel, and the keys that
// move between the hall's fields.
#include "salao_teste.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTableWidget>
#include <memory>
#include <vector>

#include "platform/sonda_banco.h"
#include "restaurant/dados/salao_dados.h"
#include "support/mesmo_servidor.h"
#include "support/outra_estacao.h"
#include "support/teclas_teste.h"

namespace {

class ItensSalao : public TesteSalao {
 protected:
  // The hall on a table, the workstation's default waiter JOAO.
  TRestaurante* NaMesa(const QString& mesa) {
    Local("update configgrl set motoboypadrao='JOAO'");
    TRestaurante* r = Abrir();
    r->SetaMesaPerifericaNovo(mesa);
    r->DEntrada->setFocus();
    return r;
  }
  void Lancar(TRestaurante* r, const QString& codigo) {
    DigitarTeste(r->DEntrada, codigo);
    TeclaTeste(r->DEntrada, Qt::Key_Return, "\r");
  }
  QString Item(const QString& colunas, const QString& onde = "1") {
    return V("select concat_ws('|'," + colunas + ") from vendadet where " + onde + " order by recno desc limit 1");
  }
};

TEST_F(ItensSalao, CodigoCompletadoELancadoNaMesa) {
  Produto("0012", "SUCO", 7.5);
  Rede("insert into tributo (codigo,icms,reducao) values ('01',18,50)");
  TRestaurante* r = NaMesa("005");
  r->QtdeProdutos->setText("2");
  Lancar(r, "12");
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
  const QString n = V("select numerovenda from mesas where mesa='005'");
  ASSERT_TRUE(n.startsWith("VN-"));
  EXPECT_EQ(Item("codigo,descricao,qtde,precovenda,total,icms,tipo,empresabaixa,numero,data,inicioservico"),
            "0012|SUCO|2.0000|7.5000|15.0000|9.0000|1||" + n + "|2025-03-14|2025-03-14 12:30:00");
  EXPECT_EQ(Mesa("005", "situacao,ultimopedido"), "F|2025-03-14 12:30:00");
  EXPECT_EQ(N("select total from venda where numero='" + n + "'"), 15);
  EXPECT_EQ(Saldo("0012"), 98);
  EXPECT_EQ(r->QtdeProdutos->text(), "1");
  EXPECT_EQ(r->DEntrada->text(), "");
  EXPECT_EQ(QApplication::focusWidget(), r->QtdeProdutos);
  EXPECT_EQ(r->DbgVenda->rowCount(), 1);

  // A code no product answers: told, nothing posted.
  r->DEntrada->setFocus();
  Lancar(r, "99");
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Código do Produto não Encontrado !!!"));
  EXPECT_EQ(V("select count(*) from vendadet"), "1");
  EXPECT_EQ(r->DEntrada->text(), "");
}

// Items typed one after another: the grid holds the sale's items in order
// with the last one current, an item another terminal posted or removed
// meanwhile included at the next one; the map keeps the table in focus.
TEST_F(ItensSalao, GradeSegueCadaItemEOutroTerminal) {
  Produto("0012", "SUCO", 7.5);
  Produto("0013", "AGUA", 3);
  TRestaurante* r = NaMesa("005");
  const auto conferir = [&](const QStringList& linhas) {
    EXPECT_EQ(LinhasDaGrade(r->DbgVenda, {0, 1, 4, 7}), linhas);
    EXPECT_EQ(r->DbgVenda->currentRow(), int(linhas.size()) - 1);
    EXPECT_EQ(r->DbgVenda->selectionModel()->selectedRows().size(), 1);
    ASSERT_NE(r->Arvore->currentItem(), nullptr);
    EXPECT_EQ(r->Arvore->currentItem()->text(), "005");
  };
  const auto lancar = [&](const QString& codigo) {
    r->DEntrada->setFocus();
    Lancar(r, codigo);
  };
  lancar("12");
  conferir({"0012|SUCO|1|7,50"});
  lancar("13");
  conferir({"0012|SUCO|1|7,50", "0013|AGUA|1|3,00"});
  const QString n = V("select numerovenda from mesas where mesa='005'");
  Rede("insert into vendadet (empresa,numero,codigo,descricao,qtde,precovenda,total,tipo) select empresa,numero,"
       "codigo,descricao,2,7.5,15,tipo from vendadet where numero='" + n + "' and codigo='0012'");
  Rede("update venda set total=total+15 where numero='" + n + "'");
  lancar("13");
  conferir({"0012|SUCO|1|7,50", "0013|AGUA|1|3,00", "0012|SUCO|2|15,00", "0013|AGUA|1|3,00"});
  Rede("delete from vendadet where numero='" + n + "' and codigo='0012' and qtde=1");
  Rede("update venda set total=total-7.5 where numero='" + n + "'");
  lancar("12");
  conferir({"0013|AGUA|1|3,00", "0012|SUCO|2|15,00", "0013|AGUA|1|3,00", "0012|SUCO|1|7,50"});
  EXPECT_EQ(N("select total from venda where numero='" + n + "'"), 28.5);
}

// A sale longer than the grid: each item typed takes the grid down to its
// line in one move, never through the first line and back (which scrolled
// the grid to the top and down again at every item), its line in sight and
// current, and the sale's rows on it too.
TEST_F(ItensSalao, GradeDesceAteOItemSemVoltarAoTopo) {
  Produto("0012", "SUCO", 7.5);
  TRestaurante* r = NaMesa("007");
  QScrollBar* barra = r->DbgVenda->verticalScrollBar();
  std::vector<int> valores;
  QObject::connect(barra, &QScrollBar::valueChanged, barra, [&valores](int v) { valores.push_back(v); });
  int rolou = 0;
  for (int i = 1; i <= 40; ++i) {
    valores.clear();
    const int antes = barra->value();
    r->DEntrada->setFocus();
    Lancar(r, "12");
    QCoreApplication::processEvents();
    ASSERT_EQ(r->DbgVenda->rowCount(), i);
    const int ultima = i - 1;
    EXPECT_EQ(r->DbgVenda->currentRow(), ultima);
    EXPECT_EQ(r->DbgVenda->item(ultima, 0)->data(Qt::UserRole).toLongLong(), Melvora->VendaDet.Recno());
    const QRect linha = r->DbgVenda->visualRect(r->DbgVenda->model()->index(ultima, 0));
    EXPECT_TRUE(r->DbgVenda->viewport()->rect().contains(linha)) << "item " << i;
    for (const int v : valores) EXPECT_GE(v, antes) << "item " << i;
    if (!valores.empty()) ++rolou;
  }
  EXPECT_GT(rolou, 0);
}

// Items one after another on the table's open sale: each shows its line
// and the sale's total without opening the sale again (within the item's
// statements), the people typed afterwards stored with the next item, and
// a table freed by another station meanwhile taking a sale of its own. The
// map follows each item as the server orders it: the table ordered on moves
// after those ordered before it, a table taken among the open ones.
TEST_F(ItensSalao, ItensSeguidosNaVendaAbertaDaMesa) {
  Produto("0012", "SUCO", 7.5);
  Produto("0013", "AGUA", 3);
  // A minute between orders.
  QDateTime agora(QDate(2025, 3, 14), QTime(12, 30));
  Melvora->Relogio = [&agora] { return agora; };
  TRestaurante* r = NaMesa("006");
  const auto lancar = [&](const QString& codigo) {
    agora = agora.addSecs(60);
    r->DEntrada->setFocus();
    Lancar(r, codigo);
  };
  const auto mapaDoServidor = [&] {
    QStringList servidor;
    TConsulta q(&Proceda->VarnelRede);
    q.SetSQL(DadosSalao::SqlMapa(r->Ajustes().Filtro, false));
    q.Open();
    for (; !q.Eof(); q.Next()) servidor << q.Fields(2).AsString();
    return servidor;
  };
  const auto mapa = [&] {
    QStringList lista;
    for (int i = 0; i < r->Arvore->count(); ++i) lista << r->Arvore->item(i)->text();
    return lista;
  };
  lancar("12");
  r->SetaMesaPerifericaNovo("005");
  lancar("12");
  const QString n = V("select numerovenda from mesas where mesa='005'");
  ASSERT_TRUE(n.startsWith("VN-"));
  ASSERT_EQ(mapa().mid(0, 2), QStringList({"006", "005"}));
  const struct {
    const char* codigo;
    const char* pessoas;  // typed before the item (null: left as it is)
    QStringList linhas;
    const char* total;
    const char* frete;
  } casos[] = {{"13", nullptr, {"0012|7,50", "0013|3,00"}, "10,50", "0"},
               {"12", nullptr, {"0012|7,50", "0013|3,00", "0012|7,50"}, "18,00", "0"},
               {"13", "4", {"0012|7,50", "0013|3,00", "0012|7,50", "0013|3,00"}, "21,00", "4"},
               {"13", nullptr, {"0012|7,50", "0013|3,00", "0012|7,50", "0013|3,00", "0013|3,00"}, "24,00", "4"}};
  bool primeiro = true;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.total);
    // 006 ordered on in between: 005 goes after it again with its item
    // (chosen again, the table is read).
    const bool comoOUltimo = primeiro;
    if (!primeiro) {
      r->SetaMesaPerifericaNovo("006");
      lancar("13");
      EXPECT_EQ(mapa(), mapaDoServidor());
      r->SetaMesaPerifericaNovo("005");
    }
    primeiro = false;
    if (c.pessoas) r->DefinirDbPessoas(QString::fromLatin1(c.pessoas));
    SondaDoBanco() = SondaBanco{};
    lancar(QString::fromLatin1(c.codigo));
    const qint64 comandos = SondaDoBanco().Comandos;
    EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
    EXPECT_EQ(LinhasDaGrade(r->DbgVenda, {0, 7}), c.linhas);
    EXPECT_EQ(r->DbgVenda->currentRow(), int(c.linhas.size()) - 1);
    EXPECT_EQ(r->TotalDisplayRotulo->text().trimmed(), c.total);
    EXPECT_EQ(RotinasNumero::TextoAgrupado(N("select total from venda where numero='" + n + "'"), 2, 18).trimmed(), c.total);
    // The header held is the sale's as stored.
    EXPECT_EQ(RotinasNumero::TextoAgrupado(Melvora->VendaX.Numero("total"), 2, 18).trimmed(), c.total);
    EXPECT_EQ(V("select cast(frete as signed) from venda where numero='" + n + "'"), c.frete);
    EXPECT_EQ(V("select numerovenda from mesas where mesa='005'"), n);
    EXPECT_EQ(mapa(), mapaDoServidor());
    EXPECT_EQ(mapa().indexOf("005"), mapa().indexOf("006") + 1);
    // On the table as the last item left it, 7 for a code typed whole
    // (the product with its taxes' rules; the table's stamp checking it,
    // the line, the sale's total raised from the one held and the stock in
    // one write), here 9: "13" is looked for as "13" and "013" before
    // "0013"; one more when the table was chosen again and is read. One
    // more each when the write read the sale's sums. 27 when each item
    // opened the sale again, 17 when it read the map, the header, the
    // line's taxes and the sale's rows again and, with negative stock
    // allowed, the product once more, 12 when it read the table and the
    // product again inside the write. The people typed anew are written by
    // the opening's.
    if (!c.pessoas) {
      EXPECT_LE(comandos, comoOUltimo ? 9 : 10);
    }
  }
  // Another station frees the table: the next item opens a sale of its own.
  Rede("update mesas set situacao='L',numerovenda='',cliente='',garcom='' where mesa='005'");
  lancar("12");
  const QString outra = V("select numerovenda from mesas where mesa='005'");
  EXPECT_NE(outra, n);
  EXPECT_EQ(V("select count(*) from vendadet where numero='" + n + "'"), "5");
  EXPECT_EQ(V("select count(*) from vendadet where numero='" + outra + "'"), "1");
  EXPECT_EQ(LinhasDaGrade(r->DbgVenda, {0, 7}), QStringList{"0012|7,50"});
  EXPECT_EQ(mapa(), mapaDoServidor());
  EXPECT_EQ(r->QtAtivas->text(), "Ativo=2");
}

// Another station pays and frees the table while this one posts an item
// on it. After the screen read the table, before the item's write checks
// it: the item is refused and told, nothing of it stays, and the table
// stays free. On a table the screen's last item left holding the sale
// (not read again), the write checks it first: the table is then read as
// it stands and the item opens a sale of its own, as after any freeing.
TEST_F(ItensSalao, MesaLiberadaEmOutroTerminalDuranteOItem) {
  Produto("0012", "SUCO", 7.5);
  TRestaurante* r = NaMesa("005");
  Lancar(r, "12");
  const QString n = V("select numerovenda from mesas where mesa='005'");
  ASSERT_TRUE(n.startsWith("VN-"));
  TConexao outra;
  outra.CopiarDe(Proceda->VarnelRede);
  AbrirNoMesmoServidor(outra, Proceda->VarnelRede);
  ASSERT_FALSE(HasFatalFailure());
  const auto liberarEm = [&](const char* comando) {
    auto liberou = std::make_shared<bool>(false);
    SondaDoBanco().AoEnviar = [&outra, liberou, comando](const TConexao&, const QByteArray& sql) {
      if (*liberou || !sql.trimmed().toLower().startsWith(comando)) return;
      *liberou = true;
      outra.Executar(QStringLiteral("update mesas set situacao='L',numerovenda='' where mesa='005'"));
    };
    return liberou;
  };

  // The table chosen again: the next item reads it.
  r->SetaMesaPerifericaNovo("005");
  auto liberou = liberarEm("insert into vendadet");
  r->DEntrada->setFocus();
  Lancar(r, "12");
  SondaDoBanco().AoEnviar = nullptr;
  ASSERT_TRUE(*liberou);
  EXPECT_TRUE(Roteiro.Mostrou("a mesa não está mais com a venda " + n)) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select count(*) from vendadet where numero='" + n + "'"), "1");
  EXPECT_EQ(Mesa("005", "situacao,numerovenda"), "L|");
  EXPECT_EQ(Saldo("0012"), 99);

  // Items one after another on the sale opened now (the refused item's code
  // left in the entry taken away): freed before the second one's write.
  Roteiro.Limpar();
  r->DEntrada->clear();
  r->DEntrada->setFocus();
  Lancar(r, "12");
  const QString nova = V("select numerovenda from mesas where mesa='005'");
  ASSERT_TRUE(nova.startsWith("VN-") && nova != n) << nova.toStdString();
  liberou = liberarEm("start transaction");
  r->DEntrada->setFocus();
  Lancar(r, "12");
  SondaDoBanco().AoEnviar = nullptr;
  ASSERT_TRUE(*liberou);
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
  const QString terceira = V("select numerovenda from mesas where mesa='005'");
  EXPECT_NE(terceira, nova);
  EXPECT_EQ(V("select count(*) from vendadet where numero='" + nova + "'"), "1");
  EXPECT_EQ(V("select count(*) from vendadet where numero='" + terceira + "'"), "1");
  EXPECT_EQ(Mesa("005", "situacao"), "F");
  EXPECT_EQ(Saldo("0012"), 97);
  EXPECT_EQ(LinhasDaGrade(r->DbgVenda, {0, 7}), QStringList{"0012|7,50"});
}

// Another station posts a line on the same sale while this one's item is
// being written: on a sale with a service row, after its sums were read and
// before its total is written, where that line waits for this write to end
// (before, it committed at once, and the total this write then wrote left
// it out); on one without, just before its total is raised by the item. The
// sale's total is then the sum of its lines, both stations'.
TEST_F(ItensSalao, LinhaDeOutroTerminalDuranteOItemEntraNoTotal) {
  Produto("0012", "SUCO", 7.5);
  for (const bool servico : {false, true}) {
    SCOPED_TRACE(servico ? "with a service row" : "without one");
    const QString mesa = servico ? "006" : "005";
    TRestaurante* r = NaMesa(mesa);
    Lancar(r, "12");
    const QString n = V("select numerovenda from mesas where mesa='" + mesa + "'");
    ASSERT_TRUE(n.startsWith("VN-"));
    const QString linha = "insert into vendadet (empresa,numero,codigo,descricao,qtde,precovenda,total,tipo) select "
                          "empresa,numero,%1,1,%2,%2,tipo from vendadet where numero='" + n + "' limit 1";
    if (servico) Rede(linha.arg("'TXSERVICO','TAXA DE SERVIÇOS'", "0.75"));
    TOutraEstacao outra(Proceda->VarnelRede);
    ASSERT_FALSE(HasFatalFailure());
    outra.EnviarAntesDe(servico ? "update venda set descontototal" : "update venda ",
                        {linha.arg("'0013','AGUA'", "3"), "update venda set total=total+3 where numero='" + n + "'"});
    r->SetaMesaPerifericaNovo(mesa);
    r->DEntrada->setFocus();
    Lancar(r, "12");
    ASSERT_TRUE(outra.Concluiu());
    EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
    const double linhas = N("select sum(total) from vendadet where numero='" + n + "'");
    EXPECT_EQ(linhas, 7.5 + 7.5 + 3 + (servico ? 1.5 : 0));
    EXPECT_EQ(N("select total from venda where numero='" + n + "'"), linhas);
    // The screen shows the total and the lines as this write left them:
    // the other station's line among them where it came first, after them
    // where it waited.
    EXPECT_EQ(r->TotalDisplayRotulo->text().trimmed(),
              RotinasNumero::TextoAgrupado(servico ? linhas - 3 : linhas, 2, 18).trimmed());
    EXPECT_EQ(r->DbgVenda->rowCount(), 3);
  }
}

// The bill in view while a terminal adds to it and cancels from it: the
// map's refresh shows its total and lines as stored; a refresh with nothing
// changed leaves the grid where the waiter put it.
TEST_F(ItensSalao, ContaEmVistaSegueOTerminalNoRefresh) {
  Produto("0012", "SUCO", 7.5);
  Produto("0013", "AGUA", 3);
  TRestaurante* r = NaMesa("005");
  Lancar(r, "12");
  Lancar(r, "13");
  const QString n = V("select numerovenda from mesas where mesa='005'");
  ASSERT_TRUE(n.startsWith("VN-"));
  const auto total = [&] { return r->TotalDisplayRotulo->text().trimmed(); };
  ASSERT_EQ(total(), "10,50");
  r->DbMesa->setFocus();
  const struct {
    const char* nome;
    QStringList sql;
    const char* total;
    int linhas;
  } casos[] = {
      {"um item do terminal",
       {"insert into vendadet (empresa,numero,codigo,descricao,qtde,precovenda,total,tipo) select empresa,numero,"
        "'0012','SUCO',2,7.5,15,tipo from vendadet where numero='" + n + "' limit 1",
        "update venda set total=total+15 where numero='" + n + "'"},
       "25,50", 3},
      {"um item cancelado no terminal",
       {"update vendadet set tipo='R' where numero='" + n + "' and codigo='0013'",
        "update venda set total=total-3 where numero='" + n + "'"},
       "22,50", 3},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    for (const QString& sql : c.sql) Rede(sql);
    r->TempoRefreshTimer();
    EXPECT_EQ(total(), c.total);
    EXPECT_EQ(r->DbgVenda->rowCount(), c.linhas);
  }
  r->DbgVenda->setCurrentCell(0, 0);
  r->TempoRefreshTimer();
  EXPECT_EQ(r->DbgVenda->currentRow(), 0);
  EXPECT_EQ(total(), "22,50");
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
}

TEST_F(ItensSalao, EtiquetaDaBalancaEPrecoPromocional) {
  Local("update configgrl set codigofilizola='2'");
  Produto("20012", "BUFFET KG", 24.68);
  TRestaurante* r = NaMesa("005");
  Lancar(r, "2001200012349");
  EXPECT_EQ(Item("codigo,qtde,precovenda,total"), "20012|0.5000|24.6800|12.3400");
  // A label no product answers names both codes.
  r->DEntrada->setFocus();
  Lancar(r, "2009900012349");
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Código de balança do produto [2009900] e [20099] não Existe."));
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Código do Produto não Encontrado !!!"));

  // A table of promotional prices: a promotional price of 0 is the normal one.
  Produto("30", "CHOPP", 9, "precopromocao=0");
  Produto("31", "PORCAO", 20, "precopromocao=15");
  Rede("update mesas set precopromocao='S' where mesa='006'");
  r = NaMesa("006");
  Lancar(r, "30");
  EXPECT_EQ(Item("codigo,precovenda"), "30|9.0000");
  r->DEntrada->setFocus();
  Lancar(r, "31");
  EXPECT_EQ(Item("codigo,precovenda"), "31|15.0000");
}

TEST_F(ItensSalao, TeclasDaEntrada) {
  TRestaurante* r = NaMesa("005");
  DigitarTeste(r->DEntrada, "*2.5 a'");
  EXPECT_EQ(r->DEntrada->text(), "*2,5A");
  r->DEntrada->clear();
  DigitarTeste(r->DEntrada, "1.5");
  EXPECT_EQ(r->DEntrada->text(), "1.5");
  // Enter on an empty entry posts nothing and keeps the focus.
  r->DEntrada->clear();
  TeclaTeste(r->DEntrada, Qt::Key_Return, "\r");
  EXPECT_EQ(QApplication::focusWidget(), r->DEntrada);
  EXPECT_EQ(V("select count(*) from venda"), "0");
  // Enter moves from the people to the quantity and on to the entry; "."
  // in the quantity is ",".
  r->DbPessoas_->setFocus();
  TeclaTeste(r->DbPessoas_, Qt::Key_Return, "\r");
  EXPECT_EQ(QApplication::focusWidget(), r->QtdeProdutos);
  r->QtdeProdutos->clear();
  DigitarTeste(r->QtdeProdutos, "0.5");
  EXPECT_EQ(r->QtdeProdutos->text(), "0,5");
  TeclaTeste(r->QtdeProdutos, Qt::Key_Return, "\r");
  EXPECT_EQ(QApplication::focusWidget(), r->DEntrada);
  // Alt+M to the table, Alt+O to the people.
  TeclaTeste(r->DEntrada, Qt::Key_M, "m", Qt::AltModifier);
  EXPECT_EQ(QApplication::focusWidget(), r->DbMesa);
  TeclaTeste(r->DbMesa, Qt::Key_O, "o", Qt::AltModifier);
  EXPECT_EQ(QApplication::focusWidget(), r->DbPessoas_);
}

TEST_F(ItensSalao, GarcomDoItemEPainelDeGarcons) {
  Proceda->ListaConfigRede << "garcomgeral" << "garcomporproduto" << "garcompadraomesa";
  Proceda->ListaConfigRede.sort();
  Produto("10", "PRATO", 30);
  Rede("insert into vendedor (nome,tipo,percentual) values ('D''Ávila','garcom',10),('JOAO','garcom',5)");
  TRestaurante* r = NaMesa("005");
  ASSERT_TRUE(r->DbGarcomProduto->isVisible());
  r->DbGarcomProduto->setEditText("D'Ávila");
  r->DEntrada->setFocus();
  Lancar(r, "10");
  const QString n = V("select numerovenda from mesas where mesa='005'");
  EXPECT_EQ(Item("vendedor,comissao,vlcomissao"), "D'Ávila|10.0000|3.0000");
  EXPECT_EQ(V("select vendedor from venda where numero='" + n + "'"), "D'Ávila");
  EXPECT_EQ(Mesa("005", "garcom"), "D'Ávila");
  EXPECT_EQ(r->NomeVendedor->text(), "D'Ávila");

  // The waiter panel (F8): the waiters by name; Enter gives the table and
  // its sale the one chosen, and the table's default waiter.
  TeclaTeste(r->DEntrada, Qt::Key_F8);
  ASSERT_TRUE(r->PnVendedor->isVisible());
  ASSERT_GE(r->ListaVendedores->count(), 2);
  EXPECT_EQ(r->ListaVendedores->item(0)->text(), "D'Ávila");
  EXPECT_EQ(r->ListaVendedores->item(1)->text(), "JOAO");
  EXPECT_EQ(QApplication::focusWidget(), r->ListaVendedores);
  TeclaTeste(r->ListaVendedores, Qt::Key_Down);
  TeclaTeste(r->ListaVendedores, Qt::Key_Return, "\r");
  EXPECT_FALSE(r->PnVendedor->isVisible());
  EXPECT_EQ(Mesa("005", "garcom,garcompadrao"), "JOAO|JOAO");
  EXPECT_EQ(V("select vendedor from venda where numero='" + n + "'"), "JOAO");
  EXPECT_EQ(r->NomeVendedor->text(), "JOAO");
}

// A table without a waiter and a workstation without a default one: the
// first character typed in the entry stays there while the waiter panel
// opens; an Enter on the panel before any waiter is chosen only marks the
// one under the cursor; the next takes him and the item goes on from the
// character kept.
TEST_F(ItensSalao, SemGarcomATeclaFicaEEnterNaoEscolheAsCegas) {
  Produto("0012", "SUCO", 7.5);
  Rede("insert into vendedor (nome,tipo) values ('ANA','garcom'),('JOAO','garcom')");
  Local("update configgrl set motoboypadrao=''");
  TRestaurante* r = Abrir();
  r->SetaMesaPerifericaNovo("005");
  r->DEntrada->setFocus();
  DigitarTeste(r->DEntrada, "1");
  ASSERT_TRUE(r->PnVendedor->isVisible());
  EXPECT_EQ(r->DEntrada->text(), "1");
  EXPECT_EQ(QApplication::focusWidget(), r->ListaVendedores);
  EXPECT_TRUE(r->ListaVendedores->selectedItems().isEmpty());
  TeclaTeste(r->ListaVendedores, Qt::Key_Return, "\r");
  EXPECT_TRUE(r->PnVendedor->isVisible());
  ASSERT_EQ(r->ListaVendedores->selectedItems().size(), 1);
  EXPECT_EQ(r->ListaVendedores->selectedItems().first()->text(), "ANA");
  EXPECT_TRUE(r->NomeVendedor->text().trimmed().isEmpty());
  TeclaTeste(r->ListaVendedores, Qt::Key_Down);
  TeclaTeste(r->ListaVendedores, Qt::Key_Return, "\r");
  EXPECT_FALSE(r->PnVendedor->isVisible());
  EXPECT_EQ(r->NomeVendedor->text(), "JOAO");
  EXPECT_EQ(QApplication::focusWidget(), r->DEntrada);
  EXPECT_EQ(r->DEntrada->text(), "1");
  Lancar(r, "2");
  EXPECT_EQ(Item("codigo"), "0012") << Roteiro.Textos().toStdString();
  EXPECT_EQ(Mesa("005", "garcom"), "JOAO");
}

}  // namespace
