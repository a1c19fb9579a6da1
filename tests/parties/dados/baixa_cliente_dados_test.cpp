// The writes of the customer account on the test server: card settlement in
// instalments, partial payment with its difference title, prolongation,
// distribution of one title and of several, the projection, and a failure
// in the middle of a settlement that leaves no row; a title settled by
// another terminal at the same moment, or by an older screen, is refused.
#include "support/teste.h"

#include <atomic>
#include <functional>
#include <thread>

#include "parties/dados/baixa_cliente_dados.h"
#include "parties/tabelas_vida.h"
#include "support/mesmo_servidor.h"

namespace {

// Expected dates in these tests are offsets from kHojeVida, 2024-03-20, so nothing depends on the
// day of the run. In recpag, tipo '2' is an open title, '4' a settled one and '3' a card fee
// title.
class BaixasCliente : public TesteComBanco {
protected:
  // PrepararVida dereferences Proceda, so it comes last, after the base fixture and the
  // connection.
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    PrepararVida(*Proceda);
  }
  void TearDown() override {
    LimparConfiguracaoVida();
    TesteComBanco::TearDown();
  }
  // A bare decimal or date column comes back in local form, as "44,72" or "01/03/2024". Inside
  // concat or format the server makes the text, as "97.0000" or "2024-04-19". The expected strings
  // below depend on which of the two a query uses.
  QString V(const QString& sql) { return Valor(sql, Nome()); }
  QString T(const QString& sql) { return Valor(sql, Nome() + QStringLiteral("tmp")); }

  // Inserts an open title and reads it back by the highest recno, so the caller holds what a
  // screen would have loaded at that moment. The emission date is fixed at 2024-03-01, apart from
  // today, which lets tests tell a kept emission date from a new one.
  TTituloVida Titulo(const QString& documento, double valor, const QDate& vencimento, const QString& forma) {
    Sql(QStringLiteral("insert into recpag (empresa,tipo,documento,datadocumento,cliente,datavencimento,"
                       "valorprevisto,formapagamento,historico,tipolancamento) values ('MATRIZ','2','%1','2024-03-01',"
                       "'MARIA','%2',%3,'%4','VENDA','NORMAL')")
            .arg(documento, vencimento.toString(Qt::ISODate), QString::number(valor), forma),
        Nome());
    return *TVidaClienteDados(Proceda->VarnelRede).Titulo(V("select max(recno) from recpag").toLongLong());
  }
  // Returned by value, so a test can change the operator, the time or the card fee flag without
  // touching another test's session.
  TSessaoBaixa Sessao() {
    TSessaoBaixa s;
    s.Operador = "ANA(01)";
    s.Apelido = "ANA";
    s.NumeroCaixa = "01";
    s.Empresa = "MATRIZ";
    s.Fantasia = "MARIA";
    s.ContaTela = "CAIXA";
    s.Hoje = kHojeVida;
    s.Agora = QDateTime(kHojeVida, QTime(10, 0));
    return s;
  }
  // Corrigido is what is owed with charges and Valor what is handed over. When Valor falls short
  // by more than a cent, the caller also fills FormaDiferenca and DataDiferenca for the title that
  // carries the rest.
  TPagamentoTitulo Pagamento(const TTituloVida& t, double corrigido, double valor, const QString& forma, int parcelas) {
    TPagamentoTitulo p;
    p.Titulo = t;
    p.Corrigido = corrigido;
    p.Valor = valor;
    p.Forma = forma;
    p.Parcelas = parcelas;
    p.Pagamento = kHojeVida;
    p.DadosForma = TVidaClienteDados(Proceda->VarnelRede).FormaPagamento(forma);
    return p;
  }
};

// 300 in three card instalments is 100 each, less a fee of 3, so each is worth 97. They fall 30,
// 60 and 90 days after 2024-03-20: 19 April, 19 May and 18 June.
TEST_F(BaixasCliente, CartaoEmTresParcelas) {
  const TTituloVida t = Titulo("VN-00000007/24", 300, kHojeVida, "DINHEIRO");
  TBaixasCliente b(Sessao());
  const TResultadoBaixa r = b.Quitar(Pagamento(t, 300, 300, "CARTAO 3X", 3));
  // The title's own row becomes the first instalment; only the second and third are new rows, with
  // the suffixes DF02 and DF03.
  EXPECT_EQ(V("select concat(tipo,'/',valorreal,'/',datapagamento,'/',clienteconta,'/',anexado) from recpag where "
              "recno=" + QString::number(t.Recno)),
            "4/97.0000/2024-04-19/BANCO/01");
  EXPECT_EQ(V("select group_concat(concat(documento,'=',valorreal,'@',datapagamento) order by documento) from recpag "
              "where documento like 'VN-00000007/24DF%'"),
            "VN-00000007/24DF02=97.0000@2024-05-19,VN-00000007/24DF03=97.0000@2024-06-18");
  // The cash book gets a single row with the gross 300, not the net instalments. In that row
  // formapagamento carries the customer and document text, and vendedor the payment form.
  EXPECT_EQ(V("select concat(formapagamento,'|',valor,'|',vendedor,'|',cliente,'|',numerodocumento) from caixa"),
            "( + ) MARIA (VN-00000007/24)|300.0000|CARTAO 3X|Integrax|VN-00000007/24");
  ASSERT_EQ(r.Recibo.size(), 1u);
  EXPECT_EQ(r.Recibo[0].TipoLancamento, "NORMAL");
  // With the card fee posted, each instalment gets its fee titles.
  CartaoPrincipal = "CARTOES";
  TSessaoBaixa s = Sessao();
  s.TaxaCartao = true;
  const TTituloVida u = Titulo("VN-00000008/24", 300, kHojeVida, "DINHEIRO");
  TBaixasCliente(s).Quitar(Pagamento(u, 300, 300, "CARTAO 3X", 3));
  // One fee title of 3 for each instalment, all three under the same document with the suffix D,
  // so they are counted rather than looked up singly.
  EXPECT_EQ(V("select count(*) from recpag where documento='VN-00000008/24D' and tipo='3' and valorprevisto=3"), "3");
}

TEST_F(BaixasCliente, ParcialComDiferencaETotalAUmCentavo) {
  // The sale's cash row bears the document without the instalment suffix -F01, and today's date;
  // the partial payment has to find it from the title's longer number.
  Sql("insert into caixa (documento,dataemissao,valor) values ('VN-00000009/24','2024-03-20',150)", Nome());
  Titulo("VN-00000009/24-F01", 100, kHojeVida.addDays(-10), "DINHEIRO");
  Sql("update recpag set clienteconta='BANCO' where documento='VN-00000009/24-F01'", Nome());
  // Read again because clienteconta was changed after Titulo returned its copy. The difference
  // title is expected to inherit BANCO from it.
  const TTituloVida t = *TVidaClienteDados(Proceda->VarnelRede).Titulo(V("select max(recno) from recpag").toLongLong());
  // 105.30 less 105.28 leaves 0.02, just over the one cent that still counts as paid in full.
  TPagamentoTitulo p = Pagamento(t, 105.30, 105.28, "DINHEIRO", 1);
  p.FormaDiferenca = "DINHEIRO";
  p.DataDiferenca = kHojeVida.addDays(10);
  TBaixasCliente(Sessao()).Quitar(p);
  EXPECT_EQ(V("select concat(tipo,'/',valorreal) from recpag where recno=" + QString::number(t.Recno)), "4/105.2800");
  // The rest an open title as any other: the account of the title it comes
  // from, nothing received.
  EXPECT_EQ(V("select concat_ws('/',tipo,round(valorprevisto,2),datavencimento,historico,clienteconta,"
              "ifnull(round(valorreal,2),'-')) from recpag where documento='VN-00000009/24-F01D'"),
            "2/0.02/2024-03-30/Diferença Doc:VN-00000009/24-F01 [20/03/2024]/BANCO/0.00");
  // The same-day cash row of the sale gives back what was paid.
  EXPECT_EQ(V("select valor from caixa where documento='VN-00000009/24'"), "44,72");
  // One cent short is a full payment: no difference title.
  const TTituloVida u = Titulo("VN-00000010/24", 100, kHojeVida, "DINHEIRO");
  // In doubles 100 - 99.99 comes out slightly above 0.01, so a bare comparison with 0.01 would
  // wrongly open a difference title here.
  TBaixasCliente(Sessao()).Quitar(Pagamento(u, 100, 99.99, "DINHEIRO", 1));
  EXPECT_EQ(V("select count(*) from recpag where documento like 'VN-00000010/24D%'"), "0");
  EXPECT_EQ(V("select tipo from recpag where recno=" + QString::number(u.Recno)), "4");
}

// A sale in instalments has a cash row for each: the second instalment paid
// in part gives back the amount on its own row, not on the first one's (paid
// whole the same day).
TEST_F(BaixasCliente, ParcialDaSegundaParcelaNaLinhaDelaNoCaixa) {
  for (const char* f : {"F01", "F02", "F03"})
    Sql(QStringLiteral("insert into caixa (formapagamento,documento,dataemissao,valor) values "
                       "('CREDIARIO','VN-00000011/24-%1','2024-03-20',99.75)")
            .arg(QLatin1String(f)),
        Nome());
  const TTituloVida f01 = Titulo("VN-00000011/24-F01", 99.75, kHojeVida.addDays(30), "CREDIARIO");
  const TTituloVida f02 = Titulo("VN-00000011/24-F02", 99.75, kHojeVida.addDays(60), "CREDIARIO");
  // Paid whole, this one leaves its sale row at 99.75; only a partial payment gives back.
  TBaixasCliente(Sessao()).Quitar(Pagamento(f01, 99.75, 99.75, "DINHEIRO", 1));
  TPagamentoTitulo p = Pagamento(f02, 99.75, 40, "DINHEIRO", 1);
  p.FormaDiferenca = "CREDIARIO";
  p.DataDiferenca = kHojeVida.addDays(60);
  TBaixasCliente(Sessao()).Quitar(p);
  // Filtering on CREDIARIO leaves out the rows that the payments themselves add to the cash book.
  // F02 drops from 99.75 to 59.75 after the 40 paid.
  EXPECT_EQ(V("select group_concat(concat_ws('|',right(documento,3),format(valor,2)) order by documento) from caixa "
              "where formapagamento='CREDIARIO'"),
            "F01|99.75,F02|59.75,F03|99.75");
  // Its difference paid in part the same day gives back on the same row.
  const TTituloVida diferenca = *TVidaClienteDados(Proceda->VarnelRede)
                                     .Titulo(V("select recno from recpag where documento='VN-00000011/24-F02D'").toLongLong());
  // The title is now F02D, while the cash row still says F02, so the D must not get in the way of
  // the match. 59.75 less 20 leaves 39.75.
  TPagamentoTitulo q = Pagamento(diferenca, 59.75, 20, "DINHEIRO", 1);
  q.FormaDiferenca = "CREDIARIO";
  q.DataDiferenca = kHojeVida.addDays(60);
  TBaixasCliente(Sessao()).Quitar(q);
  EXPECT_EQ(V("select group_concat(format(valor,2) order by documento) from caixa where formapagamento='CREDIARIO'"),
            "99.75,39.75,99.75");
}

// Prolonging writes the corrected amount, 105.30, as the new expected value and moves the due
// date, but the title stays open with nothing received. The emission date handed back for printing
// is still that of the original title.
TEST_F(BaixasCliente, ProrrogacaoNaoLancaCaixa) {
  const TTituloVida t = Titulo("VN-00000011/24", 100, kHojeVida.addDays(-10), "DINHEIRO");
  TPagamentoTitulo p = Pagamento(t, 105.30, 105.30, "DINHEIRO", 1);
  p.Pagamento = QDate();
  const TResultadoBaixa r = TBaixasCliente(Sessao()).Prorrogar(p, kHojeVida.addDays(30));
  // concat gives null as soon as one argument is null, so the empty valorreal is turned into a
  // dash first.
  EXPECT_EQ(V("select concat(tipo,'/',round(valorprevisto,2),'/',datavencimento,'/',ifnull(valorreal,'-')) from "
              "recpag where recno=" + QString::number(t.Recno)),
            "2/105.30/2024-04-19/-");
  EXPECT_EQ(V("select count(*) from caixa"), "0");
  ASSERT_EQ(r.Prorrogadas.size(), 1u);
  EXPECT_EQ(r.Prorrogadas[0].Emissao, QDate(2024, 3, 1));
}

// Distributing a single title replaces it: its row goes and each line becomes a new title, D01,
// D02 and so on, settled or open according to whether the line has a payment.
TEST_F(BaixasCliente, DistribuicaoDeUmTitulo) {
  const TTituloVida t = Titulo("VN-00000012/24", 300, kHojeVida, "DINHEIRO");
  RegrasVida::TLinhaDistribuicao agora, depois;
  agora.Vencimento = kHojeVida;
  agora.Valor = 100;
  agora.Pagamento = kHojeVida;
  agora.Recebido = 100;
  agora.Forma = "DINHEIRO";
  agora.Conta = "CAIXA";
  // Pagamento and Recebido stay unset, which makes this line an open title.
  depois.Vencimento = kHojeVida.addDays(30);
  depois.Valor = 200;
  depois.Forma = "DINHEIRO";
  const TResultadoBaixa r = TBaixasCliente(Sessao()).Distribuir(t, {agora, depois}, {}, 0, 0, 0);
  EXPECT_EQ(V("select count(*) from recpag where recno=" + QString::number(t.Recno)), "0");
  EXPECT_EQ(V("select group_concat(concat(documento,'/',tipo,'/',tipolancamento,'/',datadocumento,'/',valorprevisto) "
              "order by documento) from recpag"),
            "VN-00000012/24D01/4/NORMAL/2024-03-20/100.0000,VN-00000012/24D02/2/NORMAL/2024-03-20/200.0000");
  // Both lines enter the cash book, the unpaid 200 included, while TotalRecebido counts only the
  // 100 received.
  EXPECT_EQ(V("select group_concat(concat(numerodocumento,'=',valor) order by numerodocumento) from caixa"),
            "VN-00000012/24D01=100.0000,VN-00000012/24D02=200.0000");
  EXPECT_DOUBLE_EQ(r.TotalRecebido, 100);
  EXPECT_TRUE(r.Prorrogou);
  EXPECT_EQ(r.Log.front().first, "Distribuir");
  // One unpaid line of the title's value keeps the title's emission date.
  const TTituloVida u = Titulo("VN-00000013/24", 300, kHojeVida, "DINHEIRO");
  depois.Valor = 300;
  TBaixasCliente(Sessao()).Distribuir(u, {depois}, {}, 0, 0, 0);
  EXPECT_EQ(V("select datadocumento from recpag where documento='VN-00000013/24D01'"), "01/03/2024");
}

// With a list of titles, the sources are kept and settled as DISTRIBUIDO, and the new title is
// marked DISTRIBUIDOR. It takes its number from the title in the first argument, here b.
TEST_F(BaixasCliente, BaixaMultiplaUsaAMesmaRegraDoTotal) {
  Sql("update cliente set diasjuros=10", Nome());
  const TTituloVida a = Titulo("VN-00000014/24", 100, kHojeVida.addDays(-5), "DINHEIRO");   // within grace
  const TTituloVida b = Titulo("VN-00000015/24", 100, kHojeVida.addDays(-20), "DINHEIRO");  // charged
  RegrasVida::TLinhaDistribuicao l;
  l.Vencimento = l.Pagamento = kHojeVida;
  // The title 5 days late is inside the 10 days of grace and stays at 100. The one 20 days late
  // pays 2 percent plus 20 times 0.23 percent, 6.60 in all: grace, once passed, does not shorten
  // the days charged.
  l.Valor = l.Recebido = 100 + 106.6;
  l.Forma = "DINHEIRO";
  l.Conta = "CAIXA";
  const TResultadoBaixa r = TBaixasCliente(Sessao()).Distribuir(b, {l}, {a, b}, 2, 0.23, 10);
  EXPECT_EQ(V("select group_concat(concat(documento,'/',tipo,'/',tipolancamento,'/',round(valorreal,2)) order by "
              "documento) from recpag"),
            "VN-00000014/24/4/DISTRIBUIDO/100.00,VN-00000015/24/4/DISTRIBUIDO/106.60,"
            "VN-00000015/24D01/4/DISTRIBUIDOR/206.60");
  // Two settled sources and the title that replaces them.
  EXPECT_EQ(r.Recibo.size(), 3u);
}

// The title is not yet due, so projecting adds the 2 percent alone and no daily interest: 100
// becomes 102. A second run must leave it there instead of reaching 104.04.
TEST_F(BaixasCliente, ProjetarDuasVezesCobraUmaVez) {
  const TTituloVida t = Titulo("VN-00000016/24", 100, kHojeVida.addDays(5), "DINHEIRO");
  TBaixasCliente(Sessao()).Projetar({t}, 2, 0.33);
  // The second projection gets the title as the first one left it, so it is tested on current data
  // and not on an outdated copy.
  const TTituloVida projetado = *TVidaClienteDados(Proceda->VarnelRede).Titulo(t.Recno);
  TBaixasCliente(Sessao()).Projetar({projetado}, 2, 0.33);
  EXPECT_EQ(V("select round(valorprevisto,2) from recpag where recno=" + QString::number(t.Recno)), "102");
}

TEST_F(BaixasCliente, FalhaNoMeioNaoDeixaNada) {
  // Inserted before the trigger exists, since the trigger makes every later insert into recpag
  // fail.
  const TTituloVida t = Titulo("VN-00000017/24", 300, kHojeVida, "DINHEIRO");
  // The second instalment's insert fails after the cash row and the update ran.
  Sql("create trigger falha before insert on recpag for each row signal sqlstate '45000' set message_text='falha'",
      Nome());
  EXPECT_THROW(TBaixasCliente(Sessao()).Quitar(Pagamento(t, 300, 300, "CARTAO 3X", 3)), ErroBanco);
  // The cash row written before the failure is rolled back with the rest, and the title is open
  // again.
  EXPECT_EQ(V("select count(*) from caixa"), "0");
  EXPECT_EQ(V("select concat(tipo,'/',ifnull(valorreal,'-')) from recpag"), "2/-");
  RegrasVida::TLinhaDistribuicao l;
  l.Vencimento = l.Pagamento = kHojeVida;
  l.Valor = l.Recebido = 300;
  l.Forma = "DINHEIRO";
  EXPECT_THROW(TBaixasCliente(Sessao()).Distribuir(t, {l}, {}, 0, 0, 0), ErroBanco);
  // A distribution removes the source title, so the one row still here shows that the removal did
  // not outlive the failed insert.
  EXPECT_EQ(V("select count(*) from recpag"), "1");
  EXPECT_EQ(V("select count(*) from caixa"), "0");
}

TEST_F(BaixasCliente, TituloJaBaixadoEmOutroTerminalRecusa) {
  // The other terminal settles the 100,00 title at the same moment: its
  // transaction holds the row when this one settles, and commits while this
  // one waits for the row.
  const TTituloVida t = Titulo("VN-00000020/24", 100, kHojeVida, "DINHEIRO");
  // outro plays the other terminal and needs the database set, as its statements name bare tables.
  // vigia only reads the server's process list.
  TConexao outro, vigia;
  outro.Database = Nome();
  AbrirNoMesmoServidor(outro, Proceda->VarnelRede);
  AbrirNoMesmoServidor(vigia, Proceda->VarnelRede);
  outro.Executar("start transaction");
  outro.Executar("update recpag set tipo='4',valorreal=100,operador='BIA(02)' where recno=" +
                 QString::number(t.Recno) + " and tipo='2' and abs(valorprevisto-100)<0.005");
  outro.Executar("insert into caixa (numerodocumento,valor) values ('VN-00000020/24',100)");
  // Shared by both threads. If Quitar throws before the watcher has seen its statement, this ends
  // the loop; without it the join below could wait for ever.
  std::atomic<bool> desistir{false};
  std::thread confirmar([&] {
    // Watched in the process list, which is live (the server's transaction
    // list is a cached snapshot that steady readers keep from refreshing).
    const QString aqui = "select 1 from information_schema.processlist where db='" + Nome() +
                         "' and command='Query' and id<>connection_id() and info like '%recpag%'";
    // The watcher's own text also contains recpag, hence the connection_id() test in the query.
    // Executar gives 0 while no other statement on the table is running.
    while (!desistir && vigia.Executar(aqui) == 0) {
    }
    // Its statement reaches the row this one holds.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // Frees the row. The waiting settlement then finds it already of tipo '4', settled by BIA(02),
    // and is refused.
    outro.Executar("commit");
  });
  TResultadoBaixa r;
  // An exception must not leave this scope before the join: destroying a std::thread that is still
  // joinable ends the whole program.
  try {
    r = TBaixasCliente(Sessao()).Quitar(Pagamento(t, 100, 100, "DINHEIRO", 1));
  } catch (const ErroBanco& e) {
    ADD_FAILURE() << e.Mensagem.toStdString();
    desistir = true;
  }
  confirmar.join();
  EXPECT_TRUE(r.Recusada);
  EXPECT_EQ(r.BaixadoPor, "BIA(02)");
  // Only the other terminal's cash row is there; the refused settlement added none.
  EXPECT_EQ(V("select group_concat(format(valor,2)) from caixa"), "100.00");
  EXPECT_EQ(V("select concat(tipo,'/',operador) from recpag"), "4/BIA(02)");

  // A screen opened an hour before another terminal settled, prolonged or
  // partly settled the title: each write from the old screen is refused and
  // writes nothing.
  TSessaoBaixa antes = Sessao();
  antes.Operador = "BIA(02)";
  antes.Agora = antes.Agora.addSecs(-3600);
  const struct {
    const char* caso;
    std::function<void(const TTituloVida&)> outroTerminal;
  } casos[] = {
      {"baixado", [&](const TTituloVida& u) { TBaixasCliente(antes).Quitar(Pagamento(u, 100, 100, "DINHEIRO", 1)); }},
      {"parcial",
       [&](const TTituloVida& u) {
         TPagamentoTitulo p = Pagamento(u, 100, 60, "DINHEIRO", 1);
         p.FormaDiferenca = "DINHEIRO";
         p.DataDiferenca = kHojeVida.addDays(10);
         TBaixasCliente(antes).Quitar(p);
       }},
      {"prorrogado",
       [&](const TTituloVida& u) {
         // This case leaves the title open, so its tipo alone does not show the change; the
         // expected value, now 105, and the due date do.
         TBaixasCliente(antes).Prorrogar(Pagamento(u, 105, 105, "DINHEIRO", 1), kHojeVida.addDays(30));
       }},
  };
  int n = 21;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const QString doc = QStringLiteral("VN-%1/24").arg(n++, 8, 10, QLatin1Char('0'));
    // Loaded before the other terminal writes and never read again: this is the old screen's copy.
    const TTituloVida velho = Titulo(doc, 100, kHojeVida, "DINHEIRO");
    c.outroTerminal(velho);
    // Taken after the other terminal's write, so the comparisons below measure only what the
    // refused calls do.
    const QString caixa = V("select count(*) from caixa"), titulos = V("select count(*) from recpag");
    const QString estado = V("select concat(tipo,'/',valorprevisto,'/',ifnull(valorreal,'-')) from recpag where recno=" +
                             QString::number(velho.Recno));
    TPagamentoTitulo cheio = Pagamento(velho, 100, 100, "DINHEIRO", 1);
    TPagamentoTitulo parte = Pagamento(velho, 100, 40, "DINHEIRO", 1);
    parte.FormaDiferenca = "DINHEIRO";
    parte.DataDiferenca = kHojeVida.addDays(5);
    RegrasVida::TLinhaDistribuicao l;
    l.Vencimento = l.Pagamento = kHojeVida;
    l.Valor = l.Recebido = 100;
    l.Forma = "DINHEIRO";
    TBaixasCliente b(Sessao());
    // All five calls run while the list is being built, before the first check. Distribuir is
    // tried both ways, for the title alone and with it in the list of several.
    for (const TResultadoBaixa& r : {b.Quitar(cheio), b.Quitar(parte), b.Prorrogar(cheio, kHojeVida.addDays(60)),
                                     b.Distribuir(velho, {l}, {}, 0, 0, 0), b.Distribuir(velho, {l}, {velho}, 0, 0, 0)}) {
      EXPECT_TRUE(r.Recusada);
      EXPECT_EQ(r.BaixadoPor, "BIA(02)");
    }
    EXPECT_EQ(V("select count(*) from caixa"), caixa);
    EXPECT_EQ(V("select count(*) from recpag"), titulos);
    EXPECT_EQ(V("select concat(tipo,'/',valorprevisto,'/',ifnull(valorreal,'-')) from recpag where recno=" +
                QString::number(velho.Recno)),
              estado);
  }
}

TEST_F(BaixasCliente, ReciboNaTabelaDeTrabalho) {
  TBaixasCliente::GravarRecibo(Proceda->Tmp, {{"VN-1D01", kHojeVida, kHojeVida, 100, "DISTRIBUIDOR"},
                                              {"VN-1", QDate(2024, 3, 1), kHojeVida, 300, "DISTRIBUIDO"}});
  EXPECT_EQ(T("select group_concat(concat(documento,'/',tipolancamento) order by documento) from recpagtp"),
            "VN-1/DISTRIBUIDO,VN-1D01/DISTRIBUIDOR");
  // Each call replaces the previous receipt, so an empty list leaves the table empty.
  TBaixasCliente::GravarRecibo(Proceda->Tmp, {});
  EXPECT_EQ(T("select count(*) from recpagtp"), "0");
}

}  // namespace
