// The data core on its own: no hub, no widgets, no display. Its messages go
// to a scripted notifier; its statements queue for replication only once
// their transaction committed.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QStringList>
#include <QTemporaryDir>
#include <atomic>
#include <memory>
#include <thread>

#include <signal.h>

#include "platform/servidor_privado.h"
#include "shared/dados/notificador.h"
#include "shared/dados/nucleo.h"
#include "support/servidor_de_teste.h"
#include "support/servidor_remoto.h"

namespace {

const QString kCriarVenda =
    QStringLiteral("create table venda (recno int auto_increment primary key, numero varchar(20)) engine=InnoDB");

class NucleoSemTela : public ::testing::Test {
protected:
  void SetUp() override {
    DefinirServidorLocal(ServidorDaRodada());
    m_nome = QStringLiteral("n%1").arg(QRandomGenerator::system()->generate64() & 0xffffffffffffull, 12, 16,
                                       QLatin1Char('0'));
    Notificador().Mensagem = [this](const QString& texto, const QString& titulo, const QString&, int) {
      Mensagens << titulo + QStringLiteral(": ") + texto;
      return QStringLiteral("NAO");
    };
    Nucleo = std::make_unique<TNucleoDados>();
    for (TConexao* c : {&Nucleo->VarnelRede, &Nucleo->VarnelLocal}) {
      c->Database = m_nome;
      c->CriarBanco = true;
    }
    // The replication queue as databases made before it kept whole
    // statements: the statement in a text column.
    ASSERT_TRUE(DeclararFila("text"));
    Nucleo->VarnelRede.Executar(kCriarVenda);
  }

  // The replication queue, declared through the core's own structure engine
  // with the statement's column of the type given.
  bool DeclararFila(const char* tipoComando) {
    for (const auto& [nome, tipo, tamanho] :
         {std::tuple{"Recno", "Int", ""}, {"RegistroOrigem", "varchar", "15"}, {"arquivo", "varchar", "30"},
          {"funcao", "varchar", "30"}, {"campopesquisa", "varchar", "100"}, {"conteudospesquisacomando", tipoComando, ""},
          {"quandoorigem", "datetime", ""}, {"microorigem", "varchar", "3"}, {"microexecutor", "varchar", "3"},
          {"microcapturou", "varchar", "200"}, {"escreveuservidor", "datetime", ""}})
      Nucleo->DefineCampo(QString::fromLatin1(nome), QString::fromLatin1(tipo), QString::fromLatin1(tamanho));
    return Nucleo->AtualizaEstrutura(QStringLiteral("Local"), QStringLiteral("sincronia"));
  }

  void TearDown() override {
    Nucleo.reset();
    Notificador() = TNotificador{};
    TConexao c;
    c.Executar(QStringLiteral("drop database if exists `") + m_nome + QLatin1Char('`'));
  }

  // One statement of over 64 KB: a multi-row insert of 7,000 sales.
  static QString InsercaoLonga() {
    QStringList linhas;
    for (int i = 0; i < 7000; ++i) linhas << QStringLiteral("('L%1')").arg(i, 8, 10, QLatin1Char('0'));
    return QStringLiteral("insert into venda (numero) values ") + linhas.join(QLatin1Char(','));
  }

  int Contar(const QString& tabela) {
    return Nucleo->ValorSql(QStringLiteral("select count(*) from ") + tabela, &Nucleo->VarnelLocal).toInt();
  }

  std::unique_ptr<TNucleoDados> Nucleo;
  QStringList Mensagens;

private:
  QString m_nome;
};

TEST_F(NucleoSemTela, MensagensVaoAoNotificador) {
  TConsulta q;
  EXPECT_FALSE(Nucleo->AbreQueryAviso(q, &Nucleo->VarnelRede, QStringLiteral("select nada from venda"), true));
  ASSERT_EQ(Mensagens.size(), 1);
  EXPECT_TRUE(Mensagens.front().startsWith(QStringLiteral("Arquivo Incorreto !!!: "))) << Mensagens.front().toStdString();
  // Without a notifier nothing is shown and a question is answered "NAO".
  Notificador() = TNotificador{};
  EXPECT_EQ(Notificar(QStringLiteral("Continua?"), QStringLiteral("Atenção"), QStringLiteral("SIM")),
            QStringLiteral("NAO"));
}

TEST_F(NucleoSemTela, FilaSoRecebeOQueFoiConfirmado) {
  Nucleo->ReplicacaoLigada = true;
  {
    TTransacao t(Nucleo->VarnelRede);
    EXPECT_TRUE(ExecutaSql(QStringLiteral("insert into venda (numero) values ('1')")));
    EXPECT_EQ(Contar(QStringLiteral("sincronia")), 0);  // held by the transaction
  }
  EXPECT_EQ(Contar(QStringLiteral("venda")), 0);
  EXPECT_EQ(Contar(QStringLiteral("sincronia")), 0);
  {
    TTransacao t(Nucleo->VarnelRede);
    EXPECT_TRUE(ExecutaSql(QStringLiteral("insert into venda (numero) values ('2')")));
    t.Confirmar();
  }
  EXPECT_EQ(Contar(QStringLiteral("venda")), 1);
  EXPECT_EQ(Nucleo->ValorSql(QStringLiteral("select conteudospesquisacomando from sincronia"), &Nucleo->VarnelLocal),
            QStringLiteral("insert into venda (numero) values ('2')"));
}

// What a transaction committed is replayed on the remote server once, in
// order, after a probe found it; what a transaction rolled back never leaves
// this machine.
TEST_F(NucleoSemTela, ConfirmadosReproduzemUmaVezNoServidorRemoto) {
  QTemporaryDir pasta;
  QString erro;
  const ServidorRemoto remoto = IniciarServidorRemoto(pasta.path(), &erro);
  ASSERT_TRUE(remoto) << erro.toStdString();
  ExecutarNoServidor(*remoto, QStringLiteral("create database central"));
  ExecutarNoServidor(*remoto, kCriarVenda, QStringLiteral("central"));
  const QString endereco = QStringLiteral("127.0.0.1:%1").arg(remoto->Porta());
  Nucleo->DefinirDestinoReplicacao({endereco, QStringLiteral("central"), QString(), remoto->SenhaRoot()});
  Nucleo->ReplicacaoLigada = true;
  {
    TTransacao t(Nucleo->VarnelRede);
    EXPECT_TRUE(ExecutaSql(QStringLiteral("insert into venda (numero) values ('A')")));
  }
  {
    TTransacao t(Nucleo->VarnelRede);
    EXPECT_TRUE(ExecutaSql(QStringLiteral("insert into venda (numero) values ('B')")));
    EXPECT_TRUE(ExecutaSql(QStringLiteral("update venda set numero='C' where numero='B'")));
    t.Confirmar();
  }
  const auto remotas = [&] {
    return ValorNoServidor(*remoto, QStringLiteral("select group_concat(numero order by recno) from venda"),
                           QStringLiteral("central"));
  };
  // Without a probe that found the server nothing runs.
  Nucleo->ReproduzirFila();
  EXPECT_EQ(remotas(), QString());
  ASSERT_TRUE(Nucleo->TestarServidorReplicacao(endereco));
  Nucleo->ReproduzirFila();
  Nucleo->ReproduzirFila();
  EXPECT_EQ(remotas(), QStringLiteral("C"));
  EXPECT_EQ(Nucleo->ValorSql(QStringLiteral("select count(*) from sincronia where escreveuservidor is null"),
                             &Nucleo->VarnelLocal),
            QStringLiteral("0"));
  EXPECT_EQ(Contar(QStringLiteral("sincronia")), 2);
  remoto->Parar();
}

// The remote server of a replay: started in its own folder, with the
// program's replication pointed at it.
class ReproducaoRemota : public NucleoSemTela {
protected:
  void SetUp() override {
    NucleoSemTela::SetUp();
    QString erro;
    Remoto = IniciarServidorRemoto(m_pasta.path(), &erro);
    ASSERT_TRUE(Remoto) << erro.toStdString();
    ExecutarNoServidor(*Remoto, QStringLiteral("create database central"));
    ExecutarNoServidor(*Remoto, kCriarVenda, QStringLiteral("central"));
    ApontarReplicacao();
    Nucleo->ReplicacaoLigada = true;
  }
  // The program's replication pointed at the remote server's present port.
  void ApontarReplicacao() {
    Endereco = QStringLiteral("127.0.0.1:%1").arg(Remoto->Porta());
    Nucleo->DefinirDestinoReplicacao({Endereco, QStringLiteral("central"), QString(), Remoto->SenhaRoot()});
  }
  void TearDown() override {
    if (Remoto) Remoto->Parar();
    NucleoSemTela::TearDown();
  }
  // A connection of its own to the remote database (over TCP: the program's
  // pointer at its local server is left alone, other threads use it).
  std::unique_ptr<TConexao> ConexaoRemota() const {
    auto c = std::make_unique<TConexao>();
    c->UsarServidorLocal = false;
    c->HostName = QStringLiteral("127.0.0.1");
    c->Port = Remoto->Porta();
    c->Password = Remoto->SenhaRoot();
    c->Database = QStringLiteral("central");
    return c;
  }
  QString Remotas() const {
    return ValorNoServidor(*Remoto, QStringLiteral("select group_concat(numero order by recno) from venda"),
                           QStringLiteral("central"));
  }
  int Pendentes() {
    return Nucleo->ValorSql(QStringLiteral("select count(*) from sincronia where escreveuservidor is null"),
                            &Nucleo->VarnelLocal).toInt();
  }
  void Reproduzir() {
    if (Nucleo->TestarServidorReplicacao(Endereco)) Nucleo->ReproduzirFila();
  }
  void Inserir(const QString& numero) {
    ASSERT_TRUE(ExecutaSql(QStringLiteral("insert into venda (numero) values ('%1')").arg(numero)));
  }

  ServidorRemoto Remoto;
  QString Endereco;

private:
  QTemporaryDir m_pasta;
};

// A statement the remote server refuses stops the replay there: later rows
// wait behind it, it is shown once and tried again at every replay until
// the remote server takes it. A row the remote server applied, whose answer
// was lost, is stamped and never run twice.
TEST_F(ReproducaoRemota, RecusadoParaAFilaEAplicadoNaoSeRepete) {
  Inserir("A");
  ASSERT_TRUE(ExecutaSql(QStringLiteral("create table nota (numero varchar(20))")));
  ASSERT_TRUE(ExecutaSql(QStringLiteral("insert into nota (numero) values ('N1')")));
  Inserir("B");
  ExecutarNoServidor(*Remoto, QStringLiteral("create table nota (numero int)"), QStringLiteral("central"));
  Reproduzir();
  Reproduzir();
  EXPECT_EQ(Remotas(), QStringLiteral("A"));
  EXPECT_EQ(Pendentes(), 3);  // the table's creation is refused: it exists there
  ASSERT_EQ(Mensagens.size(), 1) << Mensagens.join('\n').toStdString();
  EXPECT_TRUE(Mensagens.front().contains(QStringLiteral("recusou o registro"))) << Mensagens.front().toStdString();
  // Resolved on the remote server, the queue goes on in order.
  ExecutarNoServidor(*Remoto, QStringLiteral("drop table nota"), QStringLiteral("central"));
  Reproduzir();
  EXPECT_EQ(Remotas(), QStringLiteral("A,B"));
  EXPECT_EQ(ValorNoServidor(*Remoto, QStringLiteral("select group_concat(numero) from nota"), QStringLiteral("central")),
            QStringLiteral("N1"));
  EXPECT_EQ(Pendentes(), 0);

  // Applied there, its answer lost before the stamp: the identity the remote
  // server recorded with it keeps it from running again.
  Inserir("C");
  const QString recno =
      Nucleo->ValorSql(QStringLiteral("select max(recno) from sincronia"), &Nucleo->VarnelLocal);
  const QString origem =
      Nucleo->ValorSql(QStringLiteral("select concat(@@hostname,':',database())"), &Nucleo->VarnelLocal);
  const auto remota = ConexaoRemota();
  remota->Executar(QStringLiteral("insert into venda (numero) values ('C')"));
  remota->Executar(QStringLiteral("insert into sincroniaaplicada (origem,registro) values (%1,%2)")
                       .arg(TextoSql(origem), recno));
  Reproduzir();
  EXPECT_EQ(Remotas(), QStringLiteral("A,B,C"));
  EXPECT_EQ(Pendentes(), 0);
}

// Replayed while the remote server is killed again and again, mid-way through
// the queue: every row lands there once, in queue order.
TEST_F(ReproducaoRemota, ServidorRemotoMortoNoMeioAplicaCadaLinhaUmaVez) {
  constexpr int kLinhas = 300, kMortes = 3;
  QStringList esperadas;
  for (int i = 1; i <= kLinhas; ++i) {
    Inserir(QString::number(i));
    esperadas << QString::number(i);
  }
  const QString arquivoPid = Remoto->Pasta() + QStringLiteral("/mysqld.pid");
  std::atomic<int> mortes{0};
  std::atomic<bool> fim{false};
  std::thread matador([&] {
    for (int k = 1; k <= kMortes && !fim; ++k) {
      // Once the replay has gone k quarters of the way.
      const auto c = ConexaoRemota();
      for (;;) {
        if (fim) return;
        try {
          TConsulta q(c.get());
          q.SetSQL(QStringLiteral("select count(*) from venda"));
          q.Open();
          if (q.Fields(0).AsInteger() >= k * kLinhas / (kMortes + 1)) break;
        } catch (const ErroBanco&) {
        }
        std::this_thread::yield();
      }
      QFile f(arquivoPid);
      if (!f.open(QIODevice::ReadOnly)) continue;
      ::kill(pid_t(f.readAll().trimmed().toLongLong()), SIGKILL);
      ++mortes;
      while (Remoto->Rodando()) std::this_thread::yield();
    }
  });
  QElapsedTimer tempo;
  tempo.start();
  QString erro;
  while (Pendentes() > 0 && tempo.elapsed() < 180000) {
    if (!Remoto->Rodando()) {
      if (!Remoto->Iniciar(&erro)) break;
      // Its old port may have been taken meanwhile by another program.
      ApontarReplicacao();
    }
    Reproduzir();
  }
  fim = true;
  matador.join();
  ASSERT_TRUE(erro.isEmpty()) << erro.toStdString();
  // (The last kill may find the replay finished already.)
  EXPECT_GE(mortes.load(), kMortes - 1);
  RecordProperty("mortes", mortes.load());
  EXPECT_EQ(Pendentes(), 0);
  EXPECT_EQ(Remotas(), esperadas.join(QLatin1Char(',')));
}

// A statement longer than the old queue's text column is refused by the
// queue, never kept cut: in a transaction the write fails whole with the
// queue's refusal; a statement run alone stands and the user is told that
// the remote server will not get it.
TEST_F(NucleoSemTela, ComandoLongoQueAFilaAntigaNaoGuardaFalhaOuAvisa) {
  Nucleo->ReplicacaoLigada = true;
  const QString longa = InsercaoLonga();
  ASSERT_GT(longa.size(), 65535);
  const QString recusa = QStringLiteral("A fila de replicação recusou o comando da tabela venda (%1 bytes)").arg(longa.size());
  {
    TTransacao t(Nucleo->VarnelRede);
    EXPECT_TRUE(ExecutaSql(longa));
    try {
      t.Confirmar();
      ADD_FAILURE() << "committed a write the queue cannot keep";
    } catch (const ErroBanco& e) {
      EXPECT_TRUE(e.Mensagem.startsWith(recusa)) << e.Mensagem.toStdString();
      EXPECT_TRUE(e.Mensagem.contains(QStringLiteral("too long"), Qt::CaseInsensitive)) << e.Mensagem.toStdString();
    }
  }
  EXPECT_EQ(Contar(QStringLiteral("venda")), 0);
  EXPECT_EQ(Contar(QStringLiteral("sincronia")), 0);
  EXPECT_TRUE(Mensagens.isEmpty());

  EXPECT_TRUE(ExecutaSql(longa));
  EXPECT_EQ(Contar(QStringLiteral("venda")), 7000);
  EXPECT_EQ(Contar(QStringLiteral("sincronia")), 0);
  ASSERT_EQ(Mensagens.size(), 1);
  EXPECT_TRUE(Mensagens.front().startsWith(QStringLiteral("Atenção: ") + recusa)) << Mensagens.front().toStdString();
}

// The structure run widens the old queue's statement column, keeping its
// rows; a statement of over 64 KB is then queued and replayed whole.
TEST_F(ReproducaoRemota, FilaAlargadaGuardaEReproduzComandoLongoInteiro) {
  Inserir(QStringLiteral("A"));
  ASSERT_TRUE(DeclararFila("longtext"));
  EXPECT_EQ(Nucleo->ValorSql(QStringLiteral("select data_type from information_schema.columns where "
                                            "table_schema=database() and table_name='sincronia' and "
                                            "column_name='conteudospesquisacomando'"),
                             &Nucleo->VarnelLocal),
            QStringLiteral("longtext"));
  EXPECT_EQ(Nucleo->ValorSql(QStringLiteral("select conteudospesquisacomando from sincronia"), &Nucleo->VarnelLocal),
            QStringLiteral("insert into venda (numero) values ('A')"));
  const QString longa = InsercaoLonga();
  {
    TTransacao t(Nucleo->VarnelRede);
    EXPECT_TRUE(ExecutaSql(longa));
    t.Confirmar();
  }
  EXPECT_EQ(Nucleo->ValorSql(QStringLiteral("select max(length(conteudospesquisacomando)) from sincronia"),
                             &Nucleo->VarnelLocal),
            QString::number(longa.size()));
  Reproduzir();
  EXPECT_EQ(Pendentes(), 0);
  EXPECT_TRUE(Mensagens.isEmpty()) << Mensagens.join(QLatin1Char('\n')).left(2000).toStdString();
  EXPECT_EQ(ValorNoServidor(*Remoto, QStringLiteral("select concat(count(*),' ',max(numero)) from venda"),
                            QStringLiteral("central")),
            QStringLiteral("7001 L00006999"));
}

}  // namespace
