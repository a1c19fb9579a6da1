// Orders from terminals: the table's sale reused or opened, the table
// occupied, the note, a missing table or product, two devices on one free
// table, a free table's sale number drawn ahead of the order's write,
// several terminals ordering for one table at once on connections of their
// own, the pizza composed on a terminal, the terminal pre-bill and its
// request file (read back by the independent reader).
#include "melvora_teste.h"

#include <QFile>
#include <atomic>
#include <thread>

#include "platform/antes_do_comando.h"
#include "platform/banco.h"
#include "platform/sonda_banco.h"
#include "restaurant/dados/venda_mesa_dados.h"
#include "shared/contador.h"
#include "shared/dados/nucleo.h"
#include "shared/escrita_rede.h"
#include "support/mesmo_servidor.h"
#include "support/preconta_terminal.h"

namespace {

using MelvoraTerminal = TesteMelvora;

TEST_F(MelvoraTerminal, PedidoReusaCabecalhoEsvaziadoEOcupaAMesa) {
  Produto("12", "HAMBURGUER", 3.5);
  Rede("insert into venda (numero,tipo,empresa,placa,data) values ('VN-00000077/25','1','','','2025-03-10')");
  Proceda->RecnoMelvora.Text = "x";
  ASSERT_TRUE(Melvora->LancarVendaTerminal("ANA", "005", "12", "2", "S/CEBOLA", "", "01", 0));
  EXPECT_EQ(V("select count(*) from venda"), "1");
  EXPECT_EQ(V("select concat_ws('|',numero,placa,observacao,vendedor,cliente,data,total) from venda"),
            "VN-00000077/25|Mesa 005|Entrada:[14/03/2025 12:30:00]|ANA|CONSUMIDOR|2025-03-14|7.0000");
  EXPECT_EQ(V("select concat_ws('|',situacao,numerovenda,garcom) from mesas where mesa='005'"), "F|VN-00000077/25|ANA");
  EXPECT_EQ(V("select concat_ws('|',numero,detalhada,qtde,total,vendedor,tipo) from vendadet"),
            "VN-00000077/25|HAMBURGUER { S/CEBOLA }|2.0000|7.0000|ANA|1");
  EXPECT_EQ(Proceda->RecnoMelvora.Text, V("select recno from vendadet"));
  EXPECT_EQ(Saldo("12"), 98);

  // Another free table: no emptied header left, a new number. A note
  // carrying a quote is stored as typed.
  ASSERT_TRUE(Pedir("006", "12", "1", "D'Avila"));
  const QString nova = V("select numerovenda from mesas where mesa='006'");
  EXPECT_TRUE(nova.startsWith("VN-")) << nova.toStdString();
  EXPECT_NE(nova, "VN-00000077/25");
  EXPECT_EQ(V("select detalhada from vendadet where numero='" + nova + "'"), "HAMBURGUER { D'Avila }");
  // The occupied table takes the next item into its sale, and its header
  // the order's waiter, customer and entry note where it has none, with
  // its total: the product (its tax row and the waiter's commission with
  // it), the table with the header held (and whether the sale holds a
  // service row), the table occupied, the item, its total and the stock
  // (the product's row, the code's only one), 8 statements with the write's
  // own two (12 when the header was read and given its defaults apart and
  // the stock row looked for again; 9 when the sale's sums were read for a
  // service row it did not hold).
  Rede("update venda set vendedor='',cliente='',observacao='' where numero='VN-00000077/25'");
  SondaDoBanco() = SondaBanco{};
  ASSERT_TRUE(Pedir("005", "12"));
  EXPECT_EQ(SondaDoBanco().Comandos, 8);
  EXPECT_EQ(V("select count(*) from vendadet where numero='VN-00000077/25'"), "2");
  EXPECT_EQ(V("select concat_ws('|',vendedor,cliente,observacao,total) from venda where numero='VN-00000077/25'"),
            "JOAO|CONSUMIDOR|Entrada:[14/03/2025 12:30:00]|10.5000");
  EXPECT_EQ(V("select concat_ws('|',situacao,garcom) from mesas where mesa='005'"), "F|JOAO");
  EXPECT_EQ(V("select concat_ws('|',data,vendedor,total) from vendadet where numero='VN-00000077/25' order by recno "
              "desc limit 1"),
            "2025-03-14|JOAO|3.5000");

  // "7" is no table "007", an unknown product is no product: nothing posted.
  const QString recno = Proceda->RecnoMelvora.Text;
  EXPECT_FALSE(Pedir("7", "12"));
  EXPECT_FALSE(Pedir("008", "999"));
  EXPECT_EQ(Proceda->RecnoMelvora.Text, recno);
  EXPECT_EQ(V("select situacao from mesas where mesa='008'"), "L");
  EXPECT_EQ(V("select count(*) from vendadet"), "3");
}

// An order on a table whose sale holds two items and one whose sale holds
// forty: the server reads as many rows for either (the sale's total raised
// by the item, its lines not gone over again; before, 79 against 37), and
// the total is the sum of the items each time, a removed item and a
// discount left out as before.
TEST_F(MelvoraTerminal, PedidoNaVendaLongaCustaONaCurta) {
  Produto("12", "HAMBURGUER", 3.5);
  const auto lidasNoServidor = [this] {
    TConsulta q(&Proceda->VarnelRede);
    q.SetSQL("show session status like 'Rows_read'");
    q.Open();
    return q.Fields(1).AsInteger();
  };
  const auto lidasNoPedido = [&](const QString& mesa) {
    const qint64 antes = lidasNoServidor();
    EXPECT_TRUE(Pedir(mesa, "12"));
    return lidasNoServidor() - antes;
  };
  const auto venda = [&](const QString& mesa) { return V("select numerovenda from mesas where mesa='" + mesa + "'"); };
  const auto conferirTotal = [&](const QString& n, double desconto) {
    EXPECT_EQ(N("select total from venda where numero='" + n + "'"),
              N("select sum(total) from vendadet where coalesce(tipo,'')<>'R' and numero='" + n + "'") - desconto);
  };
  ASSERT_TRUE(Pedir("005", "12"));
  ASSERT_TRUE(Pedir("006", "12"));
  const QString curta = venda("005"), longa = venda("006");
  ASSERT_TRUE(Pedir("005", "12"));
  for (int i = 0; i < 39; ++i) ASSERT_TRUE(Pedir("006", "12"));
  // A removed item and a discount on both.
  for (const QString& n : {curta, longa}) {
    Rede("insert into vendadet (empresa,numero,codigo,descricao,qtde,precovenda,total,tipo) values ('','" + n +
         "','12','HAMBURGUER',1,3.5,3.5,'R')");
    Rede("update venda set descontototal=1,total=total-1 where numero='" + n + "'");
  }
  const qint64 naCurta = lidasNoPedido("005"), naLonga = lidasNoPedido("006");
  EXPECT_EQ(naLonga, naCurta);
  conferirTotal(curta, 1);
  conferirTotal(longa, 1);
  EXPECT_EQ(N("select total from venda where numero='" + longa + "'"), 41 * 3.5 - 1);
}

TEST_F(MelvoraTerminal, DoisTerminaisNaMesmaMesaLivreUmaVenda) {
  Produto("12", "HAMBURGUER", 3.5);
  // The other terminal opens the table on its own connection while this
  // one is about to post.
  TConexao outro;
  Proceda->CopiarConexaoRede(outro);
  AntesDoProximoComando([&] {
    outro.Executar("insert into venda (numero,tipo,empresa,placa,data) values ('VN-00000900/25','1','','Mesa 005',"
                   "'2025-03-14')");
    outro.Executar("update mesas set situacao='F',numerovenda='VN-00000900/25' where mesa='005'");
  });
  ASSERT_TRUE(Pedir("005", "12"));
  EXPECT_EQ(V("select count(*) from venda where placa='Mesa 005'"), "1");
  EXPECT_EQ(V("select numero from vendadet"), "VN-00000900/25");
}

// The connection lost at the order's commit (a cluster's node dying as it
// commits): the server may have kept the order or not. The item is looked
// for on a new connection: kept, the order is posted and nothing is shown;
// not kept, the waiter is told that nothing was changed, which is then
// true, and orders again.
TEST_F(MelvoraTerminal, ConexaoPerdidaNaConfirmacaoDoPedido) {
  Produto("12", "HAMBURGUER", 3.5);
  const struct {
    const char* caso;
    bool manteve;  // the commit reached the server before the connection died
  } casos[] = {{"kept", true}, {"not kept", false}};
  int itens = 0;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    Roteiro.Limpar();
    bool derrubou = false;
    SondaDoBanco().AoEnviar = [&](const TConexao& conexao, const QByteArray& sql) {
      if (derrubou || &conexao != &Proceda->VarnelRede || sql.trimmed().toLower() != "commit") return;
      derrubou = true;
      if (c.manteve) mysql_real_query(Proceda->VarnelRede.Handle(), "commit", 6);
      DerrubarConexao(Proceda->VarnelRede.Handle(), Proceda->VarnelRede);
    };
    const bool lancou = Pedir("005", "12");
    SondaDoBanco().AoEnviar = nullptr;
    ASSERT_TRUE(derrubou);
    EXPECT_EQ(lancou, c.manteve);
    itens += c.manteve;
    EXPECT_EQ(V("select count(*) from vendadet"), QString::number(itens));
    if (c.manteve) {
      EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
      EXPECT_EQ(Proceda->RecnoMelvora.Text, V("select max(recno) from vendadet"));
    } else {
      EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("nada foi alterado"))) << Roteiro.Textos().toStdString();
    }
  }
  // The waiter orders again: the table's sale holds the kept item and this one.
  ASSERT_TRUE(Pedir("005", "12"));
  EXPECT_EQ(V("select count(*) from vendadet"), QString::number(itens + 1));
  EXPECT_EQ(Saldo("12"), 100 - (itens + 1));
}

// Every register's draw takes the counter's row. On a cluster an order that
// drew its table's sale number inside its write held that row to its commit,
// where each draw another node had committed meanwhile refused it (a
// certification conflict, 8 in a row while a node rejoined). Here every
// write that took the counter's row and then writes an item is refused so:
// the order draws its number ahead, in a write of its own, and is posted,
// no box, the number used once. A draw ahead whose commit's answer was lost
// (the server may have kept it) is let go, never handed out, and the write
// draws its own. A number drawn for a table another terminal opened first
// waits for the next table this station opens.
TEST_F(MelvoraTerminal, PedidoNaMesaLivreNaoDisputaOContadorDosCaixas) {
  Produto("12", "HAMBURGUER", 3.5);
  Rede("update contador set Venda=41");
  // The storm: an item written by a transaction that took the counter's
  // row is refused as a cluster refuses it (the transaction's mark set by
  // the counter, cleared as each one starts).
  Rede("create trigger contador_tomado after update on contador for each row set @contador_tomado=1");
  Rede("create trigger item_certificado before insert on vendadet for each row begin if @tempestade=1 and "
       "@contador_tomado=1 then signal sqlstate '40001' set message_text='WSREP detected deadlock/conflict and "
       "aborted the transaction. Try restarting the transaction', mysql_errno=1213; end if; end");
  const auto tempestade = [this](bool ligada) {
    Proceda->VarnelRede.Executar(QStringLiteral("set @tempestade=%1").arg(ligada));
  };
  // Each commit the order sends, in turn, before it is sent.
  std::function<void()> aoConfirmar;
  SondaDoBanco().AoEnviar = [&](const TConexao& conexao, const QByteArray& sql) {
    if (&conexao != &Proceda->VarnelRede) return;
    const QByteArray t = sql.trimmed().toLower();
    if (t.startsWith("start transaction")) mysql_real_query(Proceda->VarnelRede.Handle(), "set @contador_tomado=0", 22);
    if (t == "commit" && aoConfirmar) std::exchange(aoConfirmar, nullptr)();
  };
  int pausas = 0;
  DefinirPausaEscrita([&](int, int) { ++pausas; });
  const auto contador = [this] { return V("select Venda from contador").toInt(); };
  // The number of a counter's value (its year is the station's date, read
  // again from the server with a new connection).
  const auto vn = [](int valor) { return QStringLiteral("VN-%1/").arg(valor, 8, 10, QLatin1Char('0')); };
  enum class Tiragem { Confirmada, PerdidaGuardada, PerdidaNaoGuardada };
  const struct {
    const char* caso;
    bool tempestade;  // the counter's row taken by other registers' draws
    bool adiante;     // the number drawn ahead of the write
    Tiragem tiragem;  // the draw ahead's commit
    bool lancado;
    int avanco;  // the counter's advance for the order
  } casos[] = {
      {"drawn inside the write, as before", true, false, Tiragem::Confirmada, false, 0},
      {"drawn ahead", true, true, Tiragem::Confirmada, true, 1},
      {"the draw's commit lost, kept", false, true, Tiragem::PerdidaGuardada, true, 2},
      {"the draw's commit lost, not kept", false, true, Tiragem::PerdidaNaoGuardada, true, 1},
  };
  int mesa = 5;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const QString m = QStringLiteral("%1").arg(mesa++, 3, 10, QLatin1Char('0'));
    Roteiro.Limpar();
    pausas = 0;
    tempestade(c.tempestade);
    const auto numerarAdiante = Melvora->NumerarAdiante;
    if (!c.adiante) Melvora->NumerarAdiante = nullptr;
    bool derrubou = false;
    if (c.tiragem != Tiragem::Confirmada)
      aoConfirmar = [&] {
        derrubou = true;
        if (c.tiragem == Tiragem::PerdidaGuardada) mysql_real_query(Proceda->VarnelRede.Handle(), "commit", 6);
        DerrubarConexao(Proceda->VarnelRede.Handle(), Proceda->VarnelRede);
      };
    const int antes = contador();
    const bool lancou = Pedir(m, "12");
    aoConfirmar = nullptr;
    Melvora->NumerarAdiante = numerarAdiante;
    EXPECT_EQ(derrubou, c.tiragem != Tiragem::Confirmada);
    ASSERT_EQ(lancou, c.lancado) << Roteiro.Textos().toStdString();
    if (!c.lancado) {
      EXPECT_EQ(pausas, kTentativasEscrita - 1);
      EXPECT_TRUE(Roteiro.Mostrou("nada foi alterado")) << Roteiro.Textos().toStdString();
      EXPECT_EQ(V("select count(*) from vendadet"), "0");
      continue;
    }
    EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
    EXPECT_EQ(contador(), antes + c.avanco);
    const QString numero = V("select numerovenda from mesas where mesa='" + m + "'");
    EXPECT_EQ(numero.left(12), vn(contador()));
    EXPECT_EQ(V("select count(*) from venda where numero='" + numero + "'"), "1");
    EXPECT_EQ(V("select count(*) from vendadet where numero='" + numero + "'"), "1");
  }

  // Another terminal opens the table between the draw ahead and the
  // order's write: the item goes to its sale, and the number drawn to the
  // next free table this station orders for, without another draw.
  tempestade(true);
  pausas = 0;
  Roteiro.Limpar();
  TConexao outro;
  Proceda->CopiarConexaoRede(outro);
  aoConfirmar = [&] {
    outro.Executar("insert into venda (numero,tipo,empresa,placa,data) values ('VN-00000900/25','1','','Mesa 020',"
                   "'2025-03-14')");
    outro.Executar("update mesas set situacao='F',numerovenda='VN-00000900/25' where mesa='020'");
  };
  const int tirado = contador() + 1;
  ASSERT_TRUE(Pedir("020", "12"));
  EXPECT_FALSE(aoConfirmar);
  EXPECT_EQ(V("select count(*) from vendadet where numero='VN-00000900/25'"), "1");
  EXPECT_EQ(contador(), tirado);
  ASSERT_TRUE(Pedir("021", "12"));
  EXPECT_EQ(contador(), tirado);
  EXPECT_EQ(V("select numerovenda from mesas where mesa='021'").left(12), vn(tirado));
  // Used up: the table after takes a number of its own.
  ASSERT_TRUE(Pedir("022", "12"));
  EXPECT_EQ(V("select numerovenda from mesas where mesa='022'").left(12), vn(tirado + 1));
  EXPECT_EQ(pausas, 0);
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
  SondaDoBanco().AoEnviar = nullptr;
  tempestade(false);
  DefinirPausaEscrita(nullptr);
}

// Two, three and four terminals order for one table at the same moment,
// each on its own connection (a thread each) and each item one write: every
// item lands on the table's one sale, whichever terminal opened it, and the
// sale's total is the sum of its items.
TEST_F(MelvoraTerminal, TerminaisPedindoJuntosParaUmaMesaUmaVenda) {
  Produto("12", "HAMBURGUER", 3.5);
  constexpr int kItens = 25;
  for (const int terminais : {2, 3, 4}) {
    SCOPED_TRACE(terminais);
    const QString mesa = QStringLiteral("%1").arg(terminais, 3, 10, QLatin1Char('0'));
    std::vector<std::unique_ptr<TConexao>> conexoes;
    for (int t = 0; t < terminais; ++t) {
      conexoes.push_back(std::make_unique<TConexao>());
      Proceda->CopiarConexaoRede(*conexoes.back());
      conexoes.back()->Garantir();
    }
    std::atomic<int> prontos{0}, lancados{0};
    const auto terminal = [&](int t) {
      TConexao& c = *conexoes[size_t(t)];
      TContextoMelvora ctx;
      ctx.Operador = QStringLiteral("ANA");
      ctx.Maquina = QString::number(t + 1);
      ctx.ClientePadrao = QStringLiteral("CONSUMIDOR");
      ctx.Agora = QDateTime(QDate(2025, 3, 14), QTime(12, 30));
      const auto numerar = [&c](const QString& empresa, const QString& tipo) {
        TNumerador numerador(c);
        numerador.Ano = QStringLiteral("25");
        return numerador.Proximo(empresa, tipo, QStringLiteral("venda"));
      };
      TPedidoTerminal pedido;
      pedido.Garcom = QStringLiteral("GARCOM%1").arg(t + 1);
      pedido.Mesa = mesa;
      pedido.Produto = QStringLiteral("12");
      pedido.Quantidade = QStringLiteral("1");
      pedido.Maquina = ctx.Maquina;
      ++prontos;
      while (prontos < terminais) std::this_thread::yield();
      try {
        for (int i = 0; i < kItens; ++i) {
          const TItemLancado r = RepetirNaOutraEstacao(c, [&] {
            EscritaRede escrita(c);
            const TItemLancado feito = TVendaMesaDados(escrita, ctx, numerar).LancarVendaTerminal(pedido);
            escrita.Confirmar();
            return feito;
          });
          if (r.Lancado) ++lancados;
        }
      } catch (const ErroBanco& e) {
        ADD_FAILURE() << "terminal " << t << ": " << e.Mensagem.toStdString();
      }
    };
    // Each terminal is a program of its own: none of them reaches the hub,
    // whose connection belongs to this thread.
    TNucleoDados* const nucleo = NucleoDados;
    NucleoDados = nullptr;
    std::vector<std::thread> threads;
    for (int t = 0; t < terminais; ++t) threads.emplace_back(terminal, t);
    for (std::thread& t : threads) t.join();
    NucleoDados = nucleo;

    EXPECT_EQ(lancados, terminais * kItens);
    EXPECT_EQ(V("select count(*) from venda where placa='Mesa " + mesa + "'"), "1");
    const QString numero = V("select numerovenda from mesas where mesa='" + mesa + "'");
    EXPECT_EQ(V("select count(*) from vendadet where numero='" + numero + "'"), QString::number(terminais * kItens));
    EXPECT_EQ(V("select count(*) from vendadet d where not exists (select 1 from mesas m where m.numerovenda=d.numero)"),
              "0");
    EXPECT_EQ(N("select total from venda where numero='" + numero + "'"), terminais * kItens * 3.5);
    EXPECT_EQ(N("select sum(total) from vendadet where numero='" + numero + "'"), terminais * kItens * 3.5);
  }
  EXPECT_EQ(Saldo("12"), 100 - (2 + 3 + 4) * kItens);
}

TEST_F(MelvoraTerminal, PizzaDoTerminal) {
  QString agora;
  Melvora->LancarFatiasPizzaTerminal("192.168.0.5", "501", "8", "4", agora);
  EXPECT_EQ(agora, "4");
  Melvora->LancarFatiasPizzaTerminal("192.168.0.5", "502", "8", "4", agora);
  EXPECT_EQ(agora, "8");
  Melvora->LancarFatiasPizzaTerminal("192.168.0.5", "503", "8", "1", agora);
  EXPECT_EQ(agora, "9");
  EXPECT_EQ(Valor("select count(*) from pizzaterm", Proceda->Tmp.Database), "2");
  Melvora->ApagarFatiasPizzaTerminal("192.168.0.5");
  EXPECT_EQ(Valor("select count(*) from pizzaterm", Proceda->Tmp.Database), "0");
}

TEST_F(MelvoraTerminal, PreContaDoTerminalEArquivoDePedido) {
  Produto("10", "PRATO", 30);
  Produto("20", "SOBREMESA", 12.5);
  Produto("30", "CAFE", 5);
  Produto("TXSERVICO", "TAXA DE SERVIÇOS", 0, "tipoproduto='Serviço',tributaria='01'");
  for (const char* c : {"10", "20", "30"}) ASSERT_TRUE(Pedir("005", c));
  Rede("update vendadet set tipo='R' where codigo='30'");
  const QString n = V("select numerovenda from mesas where mesa='005'");
  ImpressoraPadraoPreConta = "BALCAO";
  PreContaPapel = "Genérica";
  ASSERT_TRUE(Melvora->CriarPreContaTerminal("005", 2, "", ""));
  EXPECT_EQ(V("select concat_ws('|',tipo,qtde,total,unidade,descricao) from vendadet where codigo='TXSERVICO'"),
            "G|1.0000|4.2500|UND|TAXA DE SERVIÇOS");
  EXPECT_EQ(N("select total from venda where numero='" + n + "'"), 46.75);
  EXPECT_EQ(V("select situacao from mesas where mesa='005'"), "C");
  EXPECT_EQ(Melvora->ImpressoesPedidas, QStringList{"PreContaGenerica|005|2|P|BALCAO|Genérica"});
  // A second pre-bill replaces the charge.
  ASSERT_TRUE(Melvora->CriarPreContaTerminal("005", 2, "", ""));
  EXPECT_EQ(V("select count(*) from vendadet where codigo='TXSERVICO'"), "1");
  EXPECT_EQ(N("select total from venda where numero='" + n + "'"), 46.75);
  // An order after it: the service row follows the items (10 % of 55,00).
  ASSERT_TRUE(Pedir("005", "20"));
  EXPECT_EQ(V("select concat_ws('|',count(*),format(sum(total),2)) from vendadet where codigo='TXSERVICO'"), "1|5.50");
  EXPECT_EQ(N("select total from venda where numero='" + n + "'"), 60.5);
  // On another table's sale, which holds none, the service ordered takes
  // 10 % of its items.
  ASSERT_TRUE(Pedir("006", "10"));
  ASSERT_TRUE(Pedir("006", "TXSERVICO"));
  const QString outra = V("select numerovenda from mesas where mesa='006'");
  EXPECT_EQ(V("select format(total,2) from vendadet where codigo='TXSERVICO' and numero='" + outra + "'"), "3.00");
  EXPECT_EQ(N("select total from venda where numero='" + outra + "'"), 33);

  // The request file of the terminal's pre-bill for another station.
  ASSERT_TRUE(Melvora->CriaArqPreContaTerminal("192.168.0.5", "5", "2", "CAIXA01", "Genérica"));
  QFile f(Proceda->PastaPrograma() + "/txt/preconta19216805.txt");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  EXPECT_TRUE(bytes.contains("Gen\xe9rica"));
  const LinhaPreContaLida l = LerLinhaPreConta(bytes);
  ASSERT_TRUE(l.Valida) << l.Erro.toStdString();
  EXPECT_EQ(l.Mesa, 5);
  EXPECT_EQ(l.Garcom, "JOAO");
  EXPECT_EQ(l.Pessoas, 2);
  EXPECT_EQ(l.Impressora, "CAIXA01");
  EXPECT_EQ(l.Papel, "Genérica");
}

}  // namespace
