// The data core on its own: no hub, no widgets, no display. Its messages go
// to a scripted notifier; its statements queue for replication only once
// their transaction committed.
#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "platform/servidor_privado.h"
#include "shared/dados/notificador.h"
#include "shared/dados/nucleo.h"
#include "support/servidor_remoto.h"

namespace {

const QString kCriarVenda =
    QStringLiteral("create table venda (recno int auto_increment primary key, numero varchar(20)) engine=InnoDB");

class NucleoSemTela : public ::testing::Test {
protected:
  void SetUp() override {
    DefinirServidorLocal(ServidorPrivado(QStringLiteral(VARNEL_TEST_DB_DIR)).Endereco());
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
    // The replication queue, declared through the core's own structure engine.
    for (const auto& [nome, tipo, tamanho] :
         {std::tuple{"Recno", "Int", ""}, {"RegistroOrigem", "varchar", "15"}, {"arquivo", "varchar", "30"},
          {"funcao", "varchar", "30"}, {"campopesquisa", "varchar", "100"}, {"conteudospesquisacomando", "text", ""},
          {"quandoorigem", "datetime", ""}, {"microorigem", "varchar", "3"}, {"microexecutor", "varchar", "3"},
          {"microcapturou", "varchar", "200"}, {"escreveuservidor", "datetime", ""}})
      Nucleo->DefineCampo(QString::fromLatin1(nome), QString::fromLatin1(tipo), QString::fromLatin1(tamanho));
    ASSERT_TRUE(Nucleo->AtualizaEstrutura(QStringLiteral("Local"), QStringLiteral("sincronia")));
    Nucleo->VarnelRede.Executar(kCriarVenda);
  }

  void TearDown() override {
    Nucleo.reset();
    Notificador() = TNotificador{};
    TConexao c;
    c.Executar(QStringLiteral("drop database if exists `") + m_nome + QLatin1Char('`'));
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
  const std::unique_ptr<ServidorPrivado> remoto = IniciarServidorRemoto(pasta.path(), &erro);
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

}  // namespace
