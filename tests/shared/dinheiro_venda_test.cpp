// The hub's money routines of the sale screens: price choice, loyalty bonus,
// card titles and fee, dollar amount, quantity by value and the
// cash-register number.
#include "support/teste.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTableWidget>
#include <QTimer>

#include "platform/aplicacao.h"
#include "shared/dinheiro_venda.h"
#include "shared/proceda.h"
#include "support/mesmo_servidor.h"

namespace {

// Runs the sale-money routines against a test database and checks what they leave in the tables,
// in the hub's fields and in the list of messages shown. The base fixture sets the operator name
// and the decimals that the expected texts rely on, and clears the money configuration around each
// test. Derived fixtures then create the tables their routines need, so their SetUp calls the base
// one first. Tests insert rows through Rede, call a routine and read the result back with SQL,
// while messages are read from Roteiro instead of a dialog.
class Dinheiro : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    // The operator's name opens the expected messages ("ANA, ...") and fills the Operador column
    // of the card titles, so changing it breaks those texts.
    Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
    Proceda->Decimais.Text = QStringLiteral("2");
    // ConfigDinheiro() hands out one shared object that tests write into. It is emptied here and
    // again in TearDown, so a card or bonus name set by one test cannot reach the next.
    ConfigDinheiro() = {};
  }
  void TearDown() override {
    ConfigDinheiro() = {};
    TesteComBanco::TearDown();
  }
  void Rede(const QString& sql) { Sql(sql, Nome()); }
  QString ValorRede(const QString& sql) { return Valor(sql, Nome()); }
  // back() on an empty list is undefined, so tests assert the number of messages before calling
  // this.
  const MensagemMostrada& Ultima() const { return Roteiro.Mensagens().back(); }
};

// --- price choice -------------------------------------------------------------

class EscolhaDePreco : public Dinheiro {
protected:
  void SetUp() override {
    Dinheiro::SetUp();
    // The four price columns stand in the order of the type codes "1" to "4", which is also the
    // order of Produto's arguments.
    Rede(QStringLiteral("create table estoque (recno int auto_increment primary key, PrecoVenda double(16,4), "
                        "PrecoPromocao double(16,4), PrecoRevenda double(16,4), PrecoPromocaoRevenda double(16,4))"));
  }
  // Adds one product and returns its recno as text. max(recno) is the new row because
  // auto_increment grows and nothing here deletes products. Prices are written with four decimals
  // to match the columns, so 0.004 arrives as 0.0040.
  QString Produto(double venda, double promocao, double revenda, double promocaoRevenda) {
    Rede(QStringLiteral("insert into estoque (PrecoVenda,PrecoPromocao,PrecoRevenda,PrecoPromocaoRevenda) "
                        "values (%1,%2,%3,%4)")
             .arg(QString::number(venda, 'f', 4), QString::number(promocao, 'f', 4), QString::number(revenda, 'f', 4),
                  QString::number(promocaoRevenda, 'f', 4)));
    return ValorRede(QStringLiteral("select max(recno) from estoque"));
  }
  // Opens the choice and, once the window is up, runs `teclas` on it.
  void Escolher(const QString& recno, const QString& tipo, const std::function<void()>& naJanela) {
    bool abriu = false;
    // A zero timer fires only when an event loop runs. If EscolherPreco opens its window and
    // waits, the lambda runs inside that wait; if it returns at once, the lambda is still pending.
    QTimer::singleShot(0, Proceda.get(), [&] {
      abriu = Proceda->isVisible() && Proceda->PnPreco->isVisible();
      if (naJanela) naJanela();
      if (Proceda->isVisible()) Proceda->close();  // never left waiting
    });
    Proceda->EscolherPreco(recno, tipo);
    // Copied before processEvents on purpose: a timer still pending runs there, too late to count
    // as an opened window. Running it now also matters because the lambda refers to locals of this
    // function, which must still exist.
    janelaAberta = abriu;
    QCoreApplication::processEvents();
  }
  bool janelaAberta = false;
};

// With the sale price as the only one above zero there is nothing to choose, so every type tried,
// even "2" to "4" whose own price is zero, gives the sale price.
TEST_F(EscolhaDePreco, SoPrecoDeVendaDispensaAJanela) {
  const QString recno = Produto(1234.5678, 0, 0, 0);
  for (const char* tipo : {"0", "", "1", "2", "3", "4"}) {
    // A marker text, put back in each round, shows whether the routine wrote the field or left it
    // alone.
    Proceda->PrecoEscolhido.Text = QStringLiteral("antigo");
    Escolher(recno, QString::fromLatin1(tipo), nullptr);
    EXPECT_FALSE(janelaAberta) << tipo;
    // 1234.5678 would round to 1.234,57; the expected 1.234,56 fixes the cut at two decimals.
    EXPECT_EQ(Proceda->PrecoEscolhido.Text, QStringLiteral("1.234,56")) << tipo;  // cut, not rounded
  }
  // An unknown product changes nothing.
  Proceda->PrecoEscolhido.Text = QStringLiteral("antigo");
  Escolher(QStringLiteral("999"), QStringLiteral("0"), nullptr);
  EXPECT_EQ(Proceda->PrecoEscolhido.Text, QStringLiteral("antigo"));
}

// A type from "1" to "4" takes its column directly, without a window, even when all four prices
// are filled. Type "5" has no column and leaves the field as it was.
TEST_F(EscolhaDePreco, TipoFixoDaOPrecoDoTipo) {
  const QString recno = Produto(10, 9, 8, 7);
  const struct {
    const char* tipo;
    const char* preco;
  } casos[] = {{"1", "10,00"}, {"2", "9,00"}, {"3", "8,00"}, {"4", "7,00"}, {"5", "antigo"}};
  for (const auto& c : casos) {
    Proceda->PrecoEscolhido.Text = QStringLiteral("antigo");
    Escolher(recno, QString::fromLatin1(c.tipo), nullptr);
    EXPECT_FALSE(janelaAberta);
    EXPECT_EQ(Proceda->PrecoEscolhido.Text, QString::fromLatin1(c.preco)) << c.tipo;
  }
}

// Type "0" with more than one price above zero opens the list. Zero prices are left out and the
// rest are numbered again, so the resale price, third among the columns, becomes row 2 and is
// picked with the key "2".
TEST_F(EscolhaDePreco, ListaEscolhePorTecla) {
  // The index counts from zero, so 2 names the third price, PrecoRevenda. The sale price keeps its
  // default name, "R$ Venda".
  ConfigDinheiro().NomesPreco[2] = QStringLiteral("Atacado");
  const QString recno = Produto(10, 0, 30, 0);
  QStringList linhas;
  Escolher(recno, QStringLiteral("0"), [&] {
    QTableWidget* g = Proceda->DbgPreco;
    // Without an active window Qt reports no focus widget at all, so that case is accepted too.
    EXPECT_TRUE(g->hasFocus() || !QApplication::focusWidget());
    EXPECT_EQ(g->horizontalHeaderItem(0)->text(), QStringLiteral("Tipo"));
    EXPECT_EQ(g->horizontalHeaderItem(2)->text(), QStringLiteral("Preço"));
    EXPECT_EQ(g->columnWidth(2), 100);
    // The three columns together must fit the visible width, or the price would need sideways
    // scrolling.
    EXPECT_LE(g->columnWidth(0) + g->columnWidth(1) + g->columnWidth(2), g->viewport()->width());
    for (int r = 0; r < g->rowCount(); ++r)
      linhas << g->item(r, 0)->text() + QLatin1Char('|') + g->item(r, 1)->text() + QLatin1Char('|') +
                    g->item(r, 2)->text();
    // The key "2" typed on the grid.
    QKeyEvent dois(QEvent::KeyPress, Qt::Key_2, Qt::NoModifier, QStringLiteral("2"));
    // sendEvent delivers at once and does not take ownership, so an event on the stack is fine and
    // the choice is made before the lambda ends.
    QApplication::sendEvent(g, &dois);
  });
  EXPECT_TRUE(janelaAberta);
  // The grid pads prices on the left to ten characters so that they line up; the chosen price
  // below comes without the padding.
  EXPECT_EQ(linhas, (QStringList{QStringLiteral("1|R$ Venda|     10,00"), QStringLiteral("2|Atacado|     30,00")}));
  EXPECT_EQ(Proceda->PrecoEscolhido.Text, QStringLiteral("30,00"));
  EXPECT_FALSE(Proceda->isVisible());
  EXPECT_FALSE(Proceda->PnPreco->isVisible());
}

// Enter on a row showing 0,00 and a digit beyond the last row are both refused with a message, and
// the window stays open. Esc then closes it with the price of the first row, 10,00, not the
// selected one.
TEST_F(EscolhaDePreco, PrecoZeroRecusadoEscPegaALinhaUm) {
  // A promotional price under one centavo is listed but shows 0,00.
  const QString recno = Produto(10, 0.004, 0, 0);
  bool abertaAposRecusa = false;
  Escolher(recno, QStringLiteral("0"), [&] {
    // Rows count from zero, so this selects the second one, the promotional price.
    Proceda->DbgPreco->selectRow(1);
    Proceda->DbgPrecoKeyPress(QLatin1Char('\r'));
    EXPECT_EQ(Roteiro.Mensagens().size(), 1u);
    Proceda->DbgPrecoKeyPress(QLatin1Char('4'));  // no fourth row
    EXPECT_EQ(Roteiro.Mensagens().size(), 2u);
    // Taken before Esc, which closes the window; asked afterwards it would be false in any case.
    abertaAposRecusa = Proceda->isVisible();
    Proceda->DbgPrecoKeyPress(QChar(0x1b));
  });
  EXPECT_TRUE(abertaAposRecusa);
  ASSERT_EQ(Roteiro.Mensagens().size(), 2u);
  EXPECT_EQ(Ultima().Texto, QStringLiteral("ANA Valor escolhido não é válido !!!"));
  EXPECT_EQ(Ultima().Titulo, QStringLiteral("Atenção"));
  EXPECT_EQ(Ultima().Cor, CorMensagem::Vermelho);
  EXPECT_EQ(Proceda->PrecoEscolhido.Text, QStringLiteral("10,00"));
}

// --- loyalty bonus --------------------------------------------------------------

class Fidelidade : public Dinheiro {
protected:
  void SetUp() override {
    Dinheiro::SetUp();
    ConfigDinheiro().FormaPagamentoFidelidade = QStringLiteral("Fidelidade");
    // InnoDB is needed for the rollback and row-lock tests; an engine without transactions would
    // keep half-done updates.
    Rede(QStringLiteral("create table clientefidelidade (recno int auto_increment primary key, fantasia varchar(60), "
                        "valorbonus double(16,4), valorutilizado double(16,4), numeroutilizado varchar(20), "
                        "dataconverssao date, dataprocessado datetime) engine=InnoDB"));
    Rede(QStringLiteral("create table venda (recno int auto_increment primary key, numero varchar(20), "
                        "empresa varchar(15), valorfidelidade double(16,4)) engine=InnoDB"));
    // Two companies share the same document number, so an update that filtered by number alone
    // would show up in the OUTRA row.
    Rede(QStringLiteral("insert into venda (numero,empresa,valorfidelidade) values ('VN-1','LOJA',0),"
                        "('VN-1','OUTRA',0)"));
  }
  // Adds an unspent bonus row. The customer goes into the SQL text as given, so callers double the
  // quote themselves: D''AVILA is stored as D'AVILA. The time given decides which bonus is spent
  // first.
  void Bonus(const char* cliente, double valor, const char* quando) {
    Rede(QStringLiteral("insert into clientefidelidade (fantasia,valorbonus,valorutilizado,dataprocessado) "
                        "values ('%1',%2,0,'%3')")
             .arg(QString::fromLatin1(cliente))
             .arg(valor)
             .arg(QString::fromLatin1(quando)));
  }
  // One word per bonus row, in the order of insertion: amount used, document, and "data" if a
  // conversion date is set. The date itself is dropped because it changes with the day. An
  // untouched row reads "0//".
  QString Gastos() {
    TConexao c;
    c.Database = Nome();
    TConsulta q(&c);
    q.SetSQL(QStringLiteral("select valorutilizado,ifnull(numeroutilizado,''),ifnull(dataconverssao,'') "
                            "from clientefidelidade order by recno"));
    q.Open();
    QStringList r;
    for (; !q.Eof(); q.Next())
      r << q.Fields(0).AsString() + QLatin1Char('/') + q.Fields(1).AsString() + QLatin1Char('/') +
               (q.Fields(2).AsString().isEmpty() ? QString() : QStringLiteral("data"));
    return r.join(QLatin1Char(' '));
  }
  QString NaVenda() {
    return ValorRede(QStringLiteral("select valorfidelidade from venda where empresa='LOJA'"));
  }
  // Spends for a fixed customer whose name has outer spaces and a quote, so each call also checks
  // that the name is trimmed and escaped before it is matched.
  bool Usar(const char* forma, double valor, const char* tabela = "venda") {
    return UtilizarFidelidade(QString::fromLatin1(forma), QStringLiteral(" D'AVILA "), QStringLiteral("VN-1"),
                              QStringLiteral("LOJA"), QString::fromLatin1(tabela), valor);
  }
};

// Asking for 25 uses up the January bonus of 10 and then 15 of the February 20. Gastos lists by
// insertion, so the 15 comes first in the text. The still older row of OUTRO must stay untouched.
TEST_F(Fidelidade, GastaOBonusMaisAntigoPrimeiro) {
  Bonus("D''AVILA", 20, "2026-02-01 10:00:00");
  Bonus("D''AVILA", 10, "2026-01-01 10:00:00");  // older
  Bonus("OUTRO", 50, "2025-01-01 10:00:00");
  EXPECT_DOUBLE_EQ(SaldoFidelidade(QStringLiteral(" D'AVILA")), 30.0);
  // The configured name is "Fidelidade"; the payment form matches it whatever the case.
  EXPECT_TRUE(Usar("FIDELIDADE", 25));
  EXPECT_EQ(Gastos(), QStringLiteral("15/VN-1/data 10/VN-1/data 0//"));
  EXPECT_EQ(NaVenda(), QStringLiteral("25"));
  EXPECT_EQ(ValorRede(QStringLiteral("select valorfidelidade from venda where empresa='OUTRA'")),
            QStringLiteral("0"));
  EXPECT_DOUBLE_EQ(SaldoFidelidade(QStringLiteral("D'AVILA")), 5.0);
  EXPECT_TRUE(Roteiro.Mensagens().empty());

  // What is left: 5. Asking 10 now is refused.
  EXPECT_FALSE(Usar("Fidelidade", 10));
  EXPECT_EQ(NaVenda(), QStringLiteral("25"));
}

// The balance is an inclusive limit: with 10 + 20 available, 30.01 is refused with one message and
// no change, while 30 is accepted.
TEST_F(Fidelidade, AcimaDoSaldoRecusaSemMudarNada) {
  Bonus("D''AVILA", 10, "2026-01-01 10:00:00");
  Bonus("D''AVILA", 20, "2026-02-01 10:00:00");
  const QString antes = Gastos();
  EXPECT_FALSE(Usar("FIDELIDADE", 30.01));
  ASSERT_EQ(Roteiro.Mensagens().size(), 1u);
  // Amounts appear with a decimal comma and two places, and the customer's name without its outer
  // spaces.
  EXPECT_EQ(Ultima().Texto, QStringLiteral("ANA, o valor solicitado [30,01] do cliente [ D'AVILA ] é maior que o "
                                           "bônus disponível [ 30,00 ] Verifique !!!"));
  EXPECT_EQ(Ultima().Cor, CorMensagem::Vermelho);
  EXPECT_EQ(Gastos(), antes);
  EXPECT_EQ(NaVenda(), QStringLiteral("0"));

  // Exactly the balance spends every row.
  EXPECT_TRUE(Usar("FIDELIDADE", 30));
  EXPECT_DOUBLE_EQ(SaldoFidelidade(QStringLiteral("D'AVILA")), 0.0);
  EXPECT_EQ(NaVenda(), QStringLiteral("30"));
}

// Having no bonus to spend is not a failure: the call returns true, writes nothing and shows no
// message. This covers a different payment form and an empty configured name, which switches the
// bonus off even for "FIDELIDADE".
TEST_F(Fidelidade, OutraFormaOuSemConfiguracaoNaoGasta) {
  Bonus("D''AVILA", 10, "2026-01-01 10:00:00");
  const QString antes = Gastos();
  EXPECT_TRUE(Usar("DINHEIRO", 5));
  ConfigDinheiro().FormaPagamentoFidelidade.clear();
  EXPECT_TRUE(Usar("FIDELIDADE", 5));
  EXPECT_EQ(Gastos(), antes);
  EXPECT_EQ(NaVenda(), QStringLiteral("0"));
  EXPECT_TRUE(Roteiro.Mensagens().empty());
}

// Spending is all or nothing: when a statement fails the call returns false, shows a message and
// the bonus rows read exactly as before.
TEST_F(Fidelidade, FalhaNoMeioNaoDeixaNadaGasto) {
  Bonus("D''AVILA", 10, "2026-01-01 10:00:00");
  Bonus("D''AVILA", 20, "2026-02-01 10:00:00");
  const QString antes = Gastos();
  // The document table lacks the bonus column: the first update fails.
  Rede(QStringLiteral("create table vendasem (numero varchar(20), empresa varchar(15)) engine=InnoDB"));
  EXPECT_FALSE(Usar("FIDELIDADE", 25, "vendasem"));
  EXPECT_EQ(Gastos(), antes);
  EXPECT_FALSE(Roteiro.Mensagens().empty());
  // A table name that is not a plain name never reaches SQL.
  EXPECT_FALSE(Usar("FIDELIDADE", 25, "venda; drop table venda"));
  EXPECT_EQ(Gastos(), antes);
}

// A spending blocked by another session must neither spend nor queue anything for replication, and
// the same call must succeed once the rows are free.
TEST_F(Fidelidade, LinhasTravadasEReplicacaoSoAposConfirmar) {
  Bonus("D''AVILA", 30, "2026-01-01 10:00:00");
  Rede(QStringLiteral("create table sincronia (recno int auto_increment primary key, RegistroOrigem varchar(20), "
                      "arquivo varchar(30), funcao varchar(20), campopesquisa varchar(50), "
                      "conteudospesquisacomando text, quandoorigem datetime, microorigem varchar(3), "
                      "microexecutor varchar(3), microcapturou varchar(3), escreveuservidor datetime)"));
  Proceda->ReplicacaoLigada = true;
  // Counts the queued statements; it is a lambda so that the count is taken afresh at each check.
  const auto fila = [this] { return ValorRede(QStringLiteral("select count(*) from sincronia")).toInt(); };

  // Another terminal holds the open rows: this spending cannot take them,
  // fails and spends nothing.
  Proceda->VarnelRede.Executar(QStringLiteral("set session innodb_lock_wait_timeout=1"));
  // (On the program's own node: a cluster's other nodes keep no row locks of it.)
  TConexao outro;
  outro.Database = Nome();
  AbrirNoMesmoServidor(outro, Proceda->VarnelRede);
  // The explicit transaction keeps the locks of the "for update" below until the rollback. Under
  // autocommit they would be released as soon as the select ended.
  outro.Executar(QStringLiteral("start transaction"));
  outro.Executar(QStringLiteral("select recno from clientefidelidade where fantasia='D''AVILA' for update"));
  EXPECT_FALSE(Usar("FIDELIDADE", 10));
  outro.Executar(QStringLiteral("rollback"));
  EXPECT_EQ(Gastos(), QStringLiteral("0//"));
  EXPECT_EQ(fila(), 0);

  // Once free, the spending runs and both statements are queued after the commit.
  EXPECT_TRUE(Usar("FIDELIDADE", 10));
  EXPECT_EQ(Gastos(), QStringLiteral("10/VN-1/data"));
  // One update for the sale and one for the single bonus row make two. The sale's is queued first,
  // as the next check shows.
  EXPECT_EQ(fila(), 2);
  EXPECT_EQ(ValorRede(QStringLiteral("select arquivo from sincronia order by recno limit 1")), QStringLiteral("venda"));
}

// --- card titles and fee ----------------------------------------------------------

class Cartao : public Dinheiro {
protected:
  void SetUp() override {
    Dinheiro::SetUp();
    // These two names end up in CustoPrincipal and CustoSecundario of each title.
    ConfigDinheiro().CartaoPrincipal = QStringLiteral("CARTOES");
    ConfigDinheiro().CartaoSecundario = QStringLiteral("TAXAS");
    Rede(QStringLiteral(
        "create table recpag (recno int auto_increment primary key, Documento varchar(20), Empresa varchar(15), "
        "DataDocumento date, Cliente varchar(60), Tipo varchar(1), CustoPrincipal varchar(30), "
        "CustoSecundario varchar(30), Historico varchar(80), FormaPagamento varchar(30), Datavencimento date, "
        "datapagamento date, NumeroDocumento varchar(20), TipoLancamento varchar(15), Conciliado varchar(3), "
        "ClienteConta varchar(30), Operador varchar(20), DataHoraAtualizado datetime, ValorPrevisto double(16,4), "
        "valorreal double(16,4), valororiginal double(16,4)) engine=InnoDB"));
  }
  // The titles, one line each, columns joined by "|".
  std::string Titulos() {
    TConexao c;
    c.Database = Nome();
    TConsulta q(&c);
    // Columns that follow the clock are turned into 1 or 0 inside the query: the document date
    // must be today and the update time less than 60 seconds away. The resulting lines can then be
    // compared as fixed text.
    q.SetSQL(QStringLiteral(
        "select Documento,Empresa,DataDocumento=curdate(),Cliente,Tipo,CustoPrincipal,CustoSecundario,Historico,"
        "FormaPagamento,Datavencimento,datapagamento,NumeroDocumento,TipoLancamento,Conciliado,ClienteConta,Operador,"
        "abs(timestampdiff(second,DataHoraAtualizado,now()))<60,ValorPrevisto,valorreal from recpag order by recno"));
    q.Open();
    QStringList r;
    for (; !q.Eof(); q.Next()) {
      QStringList l;
      for (int i = 0; i < q.FieldCount(); ++i) l << q.Fields(i).AsString();
      r << l.join(QLatin1Char('|'));
    }
    return r.join(QLatin1Char('\n')).toStdString();
  }
  // Launches the same card sale of 100 with a fee of 4 each time, so only the flag, the option and
  // the titles already stored can change the outcome.
  void Lancar(bool semComplemento) {
    EXPECT_TRUE(LancarTaxaCartao(QStringLiteral("VN-7"), QStringLiteral("LOJA"), QStringLiteral("D'AVILA"),
                                 QStringLiteral("VISA"), QDate(2026, 3, 10), QStringLiteral("BANCO 1"), 4, 100,
                                 semComplemento));
  }
};

// The three launches build on each other: the second finds the titles left by the first, and the
// third starts from an emptied table.
TEST_F(Cartao, TitulosDoCartaoComSuasColunas) {
  const QString hoje = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
  // The full value is paid today, while the fee titles are paid on the due date. It also carries a
  // masked account and NORMAL instead of the bank account and DISTRIBUIDO.
  const QString cheio = QStringLiteral("VN-7|LOJA|1|D'AVILA|4|CARTOES|TAXAS|Valor total da transação do Cartão|VISA|"
                                       "10/03/2026|") +
                        hoje + QStringLiteral("||NORMAL|SIM|XXX-XXX-XXX-XXX|ANA|1|100|100");
  const QString taxa = QStringLiteral("VN-7|LOJA|1|D'AVILA|3|CARTOES|TAXAS|taxa de administração de cartao de "
                                      "crédito|VISA|10/03/2026|10/03/2026||DISTRIBUIDO|SIM|BANCO 1|ANA|1|4|4");
  // The complement repeats the fee's amount and dates, and differs in Tipo, 4 instead of 3, and in
  // the longer Historico.
  const QString complemento = QStringLiteral(
      "VN-7|LOJA|1|D'AVILA|4|CARTOES|TAXAS|taxa de administração de cartao de crédito complemento do Valor líquido|"
      "VISA|10/03/2026|10/03/2026||DISTRIBUIDO|SIM|BANCO 1|ANA|1|4|4");

  // Option off: no full value; with the complement.
  Lancar(false);
  EXPECT_EQ(Titulos(), (QStringList{taxa, complemento}).join(QLatin1Char('\n')).toStdString());

  // Option on but the document has titles already: still no full value.
  Proceda->ListaConfigRede = {QStringLiteral("vidaclientebaixacartaovalorcheio")};
  Lancar(true);
  EXPECT_EQ(Titulos(), (QStringList{taxa, complemento, taxa}).join(QLatin1Char('\n')).toStdString());

  // Option on and no title of the document: the full value first.
  Rede(QStringLiteral("delete from recpag"));
  Lancar(true);
  EXPECT_EQ(Titulos(), (QStringList{cheio, taxa}).join(QLatin1Char('\n')).toStdString());
}

// The net amount is always 96. With a fee of 4 % the gross is 96 / (1 - 0.04) = 100, and a title's
// original value of 150 replaces it only if the title is unpaid or paid as expected.
TEST_F(Cartao, TaxaAdministracaoPorTitulo) {
  Rede(QStringLiteral("create table formapag (recno int auto_increment primary key, Descricao varchar(30), "
                      "Administracao double(16,4))"));
  Rede(QStringLiteral("insert into formapag (Descricao,Administracao) values ('VISA',4),('DINHEIRO',0),"
                      "('ESTRANHA',100)"));
  Rede(QStringLiteral("insert into recpag (recno,valororiginal,ValorPrevisto,valorreal) values "
                      "(1,0,96,96),(2,150,96,0),(3,150,96,96),(4,150,96,90)"));
  // No row has this customer, yet the cases below still find their titles. The title is therefore
  // looked up by recno, and the caller's filter does not limit it.
  const QString sql = QStringLiteral("select * from recpag where cliente='X'");
  const struct {
    const char* forma;
    const char* recno;
    double esperado;
  } casos[] = {
      {"DINHEIRO", "1", 96},  // no fee: the net amount
      {"VISA", "1", 100},     // no original value: gross
      {"VISA", "2", 150},     // nothing paid yet: the original
      {"VISA", "3", 150},     // paid as expected: the original
      {"VISA", "4", 100},     // paid otherwise: gross
      {"VISA", "99", 100},    // no such title: gross
      {"ESTRANHA", "3", 96},  // a fee of 100 % has no gross value
  };
  QStringList eventos;
  // The callback holds a reference to the local eventos, so it is removed further down, before
  // that list goes away.
  Proceda->AoRegistrarEvento = [&](const QString& operacao, const QString& detalhe) {
    eventos << operacao + QStringLiteral(": ") + detalhe;
  };
  for (const auto& c : casos)
    EXPECT_NEAR(Proceda->TaxaAdministracao(QString::fromLatin1(c.forma), QString::fromLatin1(c.recno), 96, sql),
                c.esperado, 1e-9)
        << c.forma << " " << c.recno;
  // The fee of 100 % is logged for the support staff.
  ASSERT_EQ(eventos.size(), 1);
  EXPECT_TRUE(eventos[0].startsWith(QStringLiteral("Taxa Administração: taxa de 100 % da forma ESTRANHA")))
      << eventos[0].toStdString();
  Proceda->AoRegistrarEvento = nullptr;
  EXPECT_DOUBLE_EQ(ValorBrutoCartao(96, 4), 100.0);
  // A caller's query whose table cannot be read: the gross value.
  EXPECT_DOUBLE_EQ(Proceda->TaxaAdministracao(QStringLiteral("VISA"), QStringLiteral("3"), 96,
                                              QStringLiteral("select * from tabela_que_nao_existe")),
                   100.0);
}

// --- dollar, quantity by value, cash-register number --------------------------------

TEST_F(Dinheiro, DolarDaUltimaCotacaoAteAData) {
  // The rate is the latest one dated on or before the day asked; with an empty table the answer is
  // 0.
  Rede(QStringLiteral("create table dolar (recno int auto_increment primary key, Data date, Valor double(16,4))"));
  EXPECT_EQ(Proceda->ValorEmDolar(QStringLiteral("05/01/2026"), 100), 0.0);  // no rate at all
  Rede(QStringLiteral("insert into dolar (Data,Valor) values ('2026-01-01',5),('2026-01-10',4),('2026-01-20',0)"));
  // Dates are day first. 05/01 falls back to the rate of 01/01, 100 / 5 = 20; 10/01 already uses
  // that day's rate, 100 / 4 = 25. A rate of zero gives 0 instead of a division, and so does a day
  // before the first rate.
  const struct {
    const char* data;
    double esperado;
  } casos[] = {{"05/01/2026", 20}, {"10/01/2026", 25}, {"15/01/2026", 25}, {"25/01/2026", 0}, {"31/12/2025", 0}};
  for (const auto& c : casos)
    EXPECT_DOUBLE_EQ(Proceda->ValorEmDolar(QString::fromLatin1(c.data), 100), c.esperado) << c.data;
}

// The quantity has three decimals and is the smallest whose total reaches the value, provided the
// total still shows as that value. For 10 at 3, 3.333 gives 9.999, so it becomes 3.334. For 10 at
// 30, 0.334 would give 10.02, so 0.333 stays.
TEST(QuantidadePorValor, MenorQuantidadeQueAlcancaOValor) {
  const struct {
    double valor, preco, quantidade;
  } casos[] = {
      {10, 7, 1.429},    // rounded up to 1,429 and 1,428 stays below
      {14, 7, 2.0},      // exact
      {10, 3, 3.334},    // rounded down, raised; 10,002 still shows as 10,00
      {10, 30, 0.333},   // raised to 10,02, which shows otherwise: the largest within
      {0, 5, 0.0},
      {10, 0, 0.0},      // no price: nothing, and no endless loop
      {10, -2, 0.0},
  };
  for (const auto& c : casos)
    EXPECT_DOUBLE_EQ(TFormProceda::QuantidadePorValor(c.valor, c.preco), c.quantidade) << c.valor << " " << c.preco;
}

// With a number set the check is silent. Without one it shows the message and then throws EAbort,
// so the code after the call in the caller does not run.
TEST_F(Dinheiro, SemNumeroDoCaixaParaComAMensagem) {
  Proceda->NumeroCaixa.Text = QStringLiteral("01");
  EXPECT_NO_THROW(ExigirNumeroCaixa());
  EXPECT_TRUE(Roteiro.Mensagens().empty());
  Proceda->NumeroCaixa.Text.clear();
  EXPECT_THROW(ExigirNumeroCaixa(), EAbort);
  ASSERT_EQ(Roteiro.Mensagens().size(), 1u);
  EXPECT_EQ(Ultima().Texto,
            QStringLiteral("ANA, é obrigatório definir o número do caixa, vá em configuração depois Frente de Caixa + "
                           "Número do Caixa, é importante não repetir essa informação em outro caixa pois esse "
                           "conteúdo é local e a repetição certamente causará problemas na unificação dos dados no "
                           "servidor."));
  EXPECT_EQ(Ultima().Titulo, QStringLiteral("Atenção"));
}

}  // namespace
