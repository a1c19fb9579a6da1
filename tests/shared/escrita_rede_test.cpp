// One business write: a failed statement undoes the statements before it,
// also when logging the failure has to create the month's log table, and
// nothing of it reaches the replication queue. A write refused for a
// conflict with another runs again whole and is kept once.
#include "support/teste.h"

#include <QElapsedTimer>

#include <atomic>
#include <functional>
#include <thread>

#include "shared/escrita_rede.h"
#include "shared/proceda.h"

namespace {

class EscritaRedeTeste : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    DefinirPausaEscrita([this](int, int ms) { m_pausas << ms; });
  }
  void TearDown() override {
    DefinirPausaEscrita({});
    TesteComBanco::TearDown();
  }
  QList<int> m_pausas;
};

TEST_F(EscritaRedeTeste, FalhaDesfazTudoAntesDoRegistro) {
  Conectar();
  Sql("create table conta (recno int auto_increment primary key, valor int) engine=InnoDB", Nome());
  Sql("drop table if exists " + TFormProceda::TabelaLogDoMes(QDate::currentDate()), Nome());
  {
    EscritaRede escrita;
    escrita.Executar(QStringLiteral("insert into conta (valor) values (1)"));
    EXPECT_THROW(escrita.Executar(QStringLiteral("insert into tabela_que_nao_existe (x) values (1)")), ErroBanco);
    EXPECT_THROW(escrita.Confirmar(), ErroBanco);
  }
  EXPECT_EQ(Valor("select count(*) from conta", Nome()), "0");
  // A write that succeeds is kept.
  EscritaRede escrita;
  escrita.Executar(QStringLiteral("insert into conta (valor) values (2)"));
  escrita.Confirmar();
  EXPECT_EQ(Valor("select sum(valor) from conta", Nome()), "2");
}

// Two writes take two rows in opposite order: the server undoes the one
// that did less, which runs again from its own reads once the other
// committed; each write's amounts are kept exactly once.
TEST_F(EscritaRedeTeste, ImpasseRepeteAEscritaInteira) {
  Conectar();
  Sql("create table conta (recno int auto_increment primary key, valor int) engine=InnoDB", Nome());
  Sql("insert into conta (valor) values (0),(0)", Nome());
  Sql("create table rascunho (recno int auto_increment primary key, n int) engine=InnoDB", Nome());
  Sql("insert into rascunho (n) select seq from seq_1_to_40", Nome());
  // The rows' numbers as the server gave them (a cluster's are a step apart).
  const QString primeira = Valor("select min(recno) from conta", Nome()), segunda = Valor("select max(recno) from conta", Nome());
  std::thread outra;
  std::atomic<bool> terminou{false};
  int tentativas = 0;
  QStringList repetidas;
  Proceda->AoRegistrarEvento = [&](const QString& operacao, const QString&) {
    if (operacao.startsWith(QLatin1String("Escrita"))) repetidas << operacao;
  };
  RepetirEscrita([&](EscritaRede& e) {
    ++tentativas;
    e.Executar(QStringLiteral("update conta set valor=valor+1 where recno=") + primeira);
    if (tentativas == 1) {
      // The other terminal: heavier (so that the server undoes this write),
      // it holds the second row and waits for the first.
      outra = std::thread([nome = Nome(), primeira, segunda, &terminou] {
        try {
          TConexao c;
          c.Database = nome;
          c.Executar(QStringLiteral("start transaction"));
          c.Executar(QStringLiteral("update rascunho set n=n+1"));
          c.Executar(QStringLiteral("update conta set valor=valor+10 where recno=") + segunda);
          c.Executar(QStringLiteral("update conta set valor=valor+10 where recno=") + primeira);
          c.Executar(QStringLiteral("commit"));
        } catch (const ErroBanco& e) {
          ADD_FAILURE() << e.Mensagem.toStdString();
        }
        terminou = true;
      });
      // On another node of a cluster it does not wait: it commits, and
      // this write fails certification instead.
      // Its statement on the first row running is enough: it waits for this
      // write, and this write's next statement waits for it (whichever
      // comes first, the server sees the cycle).
      while (!terminou && Valor(QStringLiteral("select count(*) from information_schema.processlist where "
                                               "info='update conta set valor=valor+10 where recno=%1'")
                                    .arg(primeira)) != "1")
        std::this_thread::yield();
    }
    e.Executar(QStringLiteral("update conta set valor=valor+1 where recno=") + segunda);
  });
  outra.join();
  EXPECT_EQ(tentativas, 2);
  EXPECT_EQ(m_pausas.size(), 1);
  EXPECT_EQ(Valor("select group_concat(valor order by recno) from conta", Nome()), "11,11");
  EXPECT_EQ(repetidas, QStringList{QStringLiteral("Escrita Repetida")});
}

// A cluster refuses a write at certification with the deadlock number and
// its own text: the write runs again; one that keeps being refused is
// reported in Portuguese with nothing written. Another failure is not run
// again.
TEST_F(EscritaRedeTeste, ConflitoDeCertificacaoRepeteOuAvisaSemTextoDoServidor) {
  Conectar();
  Sql("create table conta (recno int auto_increment primary key, valor int) engine=InnoDB", Nome());
  Sql("create trigger conta_certificacao before insert on conta for each row begin "
      "if @recusas > 0 then set @recusas=@recusas-1; "
      "signal sqlstate '40001' set message_text='WSREP detected deadlock/conflict and aborted the transaction. "
      "Try restarting the transaction', mysql_errno=1213; end if; end",
      Nome());
  struct Caso {
    int recusas, tentativas;
    bool gravou;
  };
  for (const Caso& caso : {Caso{1, 2, true}, Caso{kTentativasEscrita, kTentativasEscrita, false}}) {
    SCOPED_TRACE(caso.recusas);
    Proceda->VarnelRede.Executar(QStringLiteral("set @recusas=%1").arg(caso.recusas));
    int tentativas = 0;
    const auto gravar = [&] {
      return RepetirEscrita([&](EscritaRede& e) {
        ++tentativas;
        e.Executar(QStringLiteral("update conta set valor=valor+1"));
        e.Executar(QStringLiteral("insert into conta (valor) values (1)"));
        return e.UltimoId();
      });
    };
    if (caso.gravou) {
      EXPECT_GT(gravar(), 0u);
    } else {
      try {
        gravar();
        ADD_FAILURE() << "gravou";
      } catch (const ErroBanco& erro) {
        EXPECT_EQ(erro.Codigo, 1213u);
        EXPECT_TRUE(erro.Mensagem.contains(QStringLiteral("nada dela ficou gravado"))) << erro.Mensagem.toStdString();
        EXPECT_FALSE(erro.Mensagem.contains(QStringLiteral("WSREP")));
        EXPECT_FALSE(erro.Mensagem.contains(QStringLiteral("Deadlock")));
      }
    }
    EXPECT_EQ(tentativas, caso.tentativas);
    EXPECT_EQ(Valor("select concat(count(*),'/',sum(valor)) from conta", Nome()), "1/1");
    // The first conflict costs a moment; a write that keeps losing waits
    // longer and longer, past a burst of other stations' writes (a few
    // seconds in all), and is never held much longer than that.
    EXPECT_LE(m_pausas.value(0), 100);
    int esperou = 0;
    for (int ms : m_pausas) esperou += ms;
    if (!caso.gravou) {
      EXPECT_GE(esperou, 2500);
      EXPECT_LE(esperou, 13000);
    }
    m_pausas.clear();
  }
  int tentativas = 0;
  EXPECT_THROW(RepetirEscrita([&](EscritaRede& e) {
                 ++tentativas;
                 e.Executar(QStringLiteral("insert into tabela_que_nao_existe (x) values (1)"));
               }),
               ErroBanco);
  EXPECT_EQ(tentativas, 1);
}

// A conflict met by a routine that reports failures its own way (a query
// that repairs its table, a statement that shows its error, a one-value
// read) ends the write's attempt at once: nothing is shown, nothing is
// repaired, nothing waits beyond the retry's own pause, and the write runs
// again whole and is kept once. Outside a write, a query told not to show
// its failure shows nothing, and none of its rounds waits.
TEST_F(EscritaRedeTeste, ConflitoNumaRotinaToleranteTerminaATentativa) {
  Conectar();
  TFormProceda& p = *Proceda;
  Sql("create table conta (recno int auto_increment primary key, valor int) engine=InnoDB", Nome());
  Sql("create function conflito_de_teste() returns int begin if @recusas > 0 then set @recusas=@recusas-1; "
      "signal sqlstate '40001' set message_text='Deadlock found when trying to get lock', mysql_errno=1213; "
      "end if; return 0; end",
      Nome());
  QStringList eventos;
  p.AoRegistrarEvento = [&](const QString& operacao, const QString&) { eventos << operacao; };
  const struct {
    const char* nome;
    std::function<void()> rotina;
  } casos[] = {
      {"AbreQuery",
       [&] {
         TConsulta q;
         p.AbreQuery(q, nullptr, QStringLiteral("select conflito_de_teste()"), true);
       }},
      {"AbreQueryReparando",
       [&] {
         TConsulta q;
         p.AbreQueryReparando(q, nullptr, QStringLiteral("select conflito_de_teste() from conta"), false);
       }},
      {"ExecutaSql", [&] { ExecutaSql(QStringLiteral("update conta set valor=valor+conflito_de_teste()"), nullptr, true); }},
      {"ValorSqlSeguro", [&] { p.ValorSqlSeguro(QStringLiteral("select conflito_de_teste()")); }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    Sql("delete from conta", Nome());
    m_pausas.clear();
    eventos.clear();
    Roteiro.Limpar();
    p.VarnelRede.Executar(QStringLiteral("set @recusas=1"));
    int tentativas = 0;
    QElapsedTimer relogio;
    relogio.start();
    RepetirEscrita([&](EscritaRede& e) {
      ++tentativas;
      e.Executar(QStringLiteral("insert into conta (valor) values (1)"));
      c.rotina();
      e.Executar(QStringLiteral("insert into conta (valor) values (2)"));
    });
    EXPECT_LT(relogio.elapsed(), 1500);
    EXPECT_EQ(tentativas, 2);
    EXPECT_EQ(m_pausas.size(), 1);
    EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
    EXPECT_EQ(eventos.count(QStringLiteral("Escrita Repetida")), 1) << eventos.join(',').toStdString();
    EXPECT_EQ(Valor("select group_concat(valor order by valor) from conta", Nome()), "1,2");
  }
  p.AoRegistrarEvento = {};

  QElapsedTimer relogio;
  relogio.start();
  TConsulta q;
  EXPECT_FALSE(p.AbreQueryReparando(q, nullptr, QStringLiteral("select * from tabela_que_nao_existe"), false));
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
  EXPECT_LT(relogio.elapsed(), 1500);
}

// A write that finds a refusal half-way gives itself up: nothing it wrote is
// kept, and a write it joined is given up with it. A write in a
// connection's own transaction is run again after a conflict the same way.
TEST_F(EscritaRedeTeste, DesistenciaETransacaoDaConexao) {
  Conectar();
  Sql("create table conta (recno int auto_increment primary key, valor int) engine=InnoDB", Nome());
  const auto inserir = [](EscritaRede& e, int valor) {
    e.Executar(QStringLiteral("insert into conta (valor) values (%1)").arg(valor));
  };
  EXPECT_FALSE(RepetirEscrita([&](EscritaRede& e) {
    inserir(e, 1);
    e.Desistir();
    return false;
  }));
  EXPECT_THROW(RepetirEscrita([&](EscritaRede& e) {
                 inserir(e, 2);
                 RepetirEscrita([&](EscritaRede& juntada) { juntada.Desistir(); });
                 inserir(e, 3);
               }),
               ErroBanco);
  EXPECT_EQ(Valor("select count(*) from conta", Nome()), "0");
  EXPECT_EQ(EscritaRede::Atual(), nullptr);

  Sql("create trigger conta_certificacao before insert on conta for each row begin "
      "if @recusas > 0 then set @recusas=@recusas-1; "
      "signal sqlstate '40001' set message_text='Deadlock found', mysql_errno=1213; end if; end",
      Nome());
  TConexao& rede = Proceda->VarnelRede;
  rede.Executar(QStringLiteral("set @recusas=1"));
  int tentativas = 0;
  const quint64 id = RepetirTransacao(rede, [&](TTransacao&) {
    ++tentativas;
    rede.Executar(QStringLiteral("update conta set valor=valor+1"));
    rede.Executar(QStringLiteral("insert into conta (valor) values (4)"));
    return rede.LastInsertId();
  });
  EXPECT_GT(id, 0u);
  EXPECT_EQ(tentativas, 2);
  EXPECT_EQ(m_pausas.size(), 1);
  EXPECT_EQ(Valor("select concat(count(*),'/',sum(valor)) from conta", Nome()), "1/4");
}

}  // namespace
