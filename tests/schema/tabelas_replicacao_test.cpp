// Replication through the queue tables: statements queued by ExecutaSql,
// replayed on a second server of this machine, and the reload of the local
// data from that server.
#include "support/teste.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QTimer>

#include "platform/servidor_privado.h"
#include "support/servidor_remoto.h"
#include "schema/generico_db.h"
#include "shared/carimbo_fiscal.h"
#include "shared/proceda.h"

namespace {

const QString kCriarVenda =
    QStringLiteral("create table venda (recno int auto_increment primary key, numero varchar(20), total double, "
                   "data date)");

// A hub with the replication tables and a `venda` table on the local data.
class FilaReplicacao : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    m_schema = std::make_unique<TGenericoDb>();
    m_schema->CriaSincronia(Proceda.get());
    m_schema->CriaIpSincronia(Proceda.get());
    Sql(kCriarVenda, Nome());
    Proceda->ReplicacaoLigada = true;
    Proceda->NumeroCaixa.Text = QStringLiteral("007");
  }
  void TearDown() override {
    m_schema.reset();
    TesteComBanco::TearDown();
  }
  // One column of the queue, row after row.
  QString Fila(const QString& coluna) {
    return Valor(QStringLiteral("select group_concat(%1 order by recno separator '|') from sincronia").arg(coluna),
                 Nome());
  }
  QString Pendentes() {
    return Valor(QStringLiteral("select count(*) from sincronia where escreveuservidor is null"), Nome());
  }
  std::unique_ptr<TGenericoDb> m_schema;
};

TEST_F(FilaReplicacao, SoTabelasForaDaListaPorNomeInteiroEntramNaFila) {
  const struct {
    const char* tabela;
    bool enfileira;
  } casos[] = {{"venda", true}, {"caixa", true},     {"os", true},        {"osdet", true},
               {"empresa", true}, {"itbalcao", false}, {"caixahst", false}, {"sincronia", false}};
  for (const auto& c : casos)
    EXPECT_EQ(Proceda->TabelaSemReplicacao(QString::fromLatin1(c.tabela)), !c.enfileira) << c.tabela;
  EXPECT_TRUE(TFormProceda::ListaTabelasSemReplicacao(true).contains(QStringLiteral(",tributo,formapag,")));
  EXPECT_FALSE(TFormProceda::ListaTabelasSemReplicacao(false).contains(QStringLiteral("tributo")));

  // A successful statement is queued as it ran, double quotes and all; a
  // failed one, a work table and an excluded table are not.
  EXPECT_TRUE(ExecutaSql(QStringLiteral("insert into venda (numero) values (\"VN-1\")")));
  EXPECT_FALSE(ExecutaSql(QStringLiteral("insert into vendaxx (numero) values ('VN-2')")));
  EXPECT_TRUE(ExecutaSql(QStringLiteral("create temporary table lixo (a int)")));
  Proceda->EnfileirarReplicacao(QStringLiteral("delete from itbalcao"), QStringLiteral("itbalcao"));
  EXPECT_EQ(Fila(QStringLiteral("conteudospesquisacomando")), QStringLiteral("insert into venda (numero) values (\"VN-1\")"));
  EXPECT_EQ(Fila(QStringLiteral("concat(arquivo,',',funcao,',',microorigem,',',isnull(escreveuservidor))")),
            QStringLiteral("venda,sql,007,1"));
}

TEST_F(FilaReplicacao, InclusaoEnfileiraColunasPreenchidasSemRecno) {
  Sql(QStringLiteral("insert into venda (numero,total,data) values ('VN-9',12.5,null)"), Nome());
  TConsulta venda(&Proceda->VarnelRede, QStringLiteral("Venda"));
  venda.SetSQL(QStringLiteral("select * from venda"));
  venda.Open();
  Proceda->RegistrarInclusao(venda, QStringLiteral("venda"), venda.FieldByName(QStringLiteral("recno")).AsString());
  EXPECT_EQ(Fila(QStringLiteral("conteudospesquisacomando")),
            QStringLiteral("insert into venda (numero,total) VALUES ('VN-9','12.5')"));
  EXPECT_EQ(Fila(QStringLiteral("RegistroOrigem")), venda.FieldByName(QStringLiteral("recno")).AsString());
}

// The dump and client programs get their passwords through their
// environment, never on their command lines.
TEST_F(FilaReplicacao, CargaPassaSenhasForaDaLinhaDeComando) {
  ExecutaSqlLocal(QStringLiteral("insert into ipsincronia (IpServidor,login,senha,ipdatabase) values "
                                 "('10.0.0.9','rep','segredo-remoto','central')"));
  const QByteArray roteiro =
      "#!/bin/sh\n"
      "[ \"$(basename \"$0\")\" = mariadb ] && cat > /dev/null\n"
      "printf '%s' \"$*\" > \"$(dirname \"$0\")/args-$(basename \"$0\").txt\"\n"
      "printf '%s' \"$MYSQL_PWD\" > \"$(dirname \"$0\")/senha-$(basename \"$0\").txt\"\n"
      "echo '-- Dump completed'\n";
  QDir().mkpath(Pasta() + QStringLiteral("/mysql/bin"));
  for (const char* nome : {"mariadb-dump", "mariadb"}) {
    const QString arquivo = QStringLiteral("mysql/bin/") + QLatin1String(nome);
    EscreverArquivo(arquivo, roteiro);
    QFile::setPermissions(Pasta() + QLatin1Char('/') + arquivo, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                                    QFileDevice::ExeOwner);
  }
  const QString senhaLocal = Proceda->VarnelLocal.Password;
  Proceda->VarnelLocal.Password = QStringLiteral("segredo-local");
  const bool carregou = Proceda->CargaDadosServidor(QString());
  Proceda->VarnelLocal.Password = senhaLocal;
  ASSERT_TRUE(carregou) << Roteiro.Textos().toStdString();
  const auto ler = [this](const QString& nome) {
    QFile f(Pasta() + QStringLiteral("/mysql/bin/") + nome);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("<ausente>");
  };
  EXPECT_EQ(ler(QStringLiteral("senha-mariadb-dump.txt")), QStringLiteral("segredo-remoto"));
  EXPECT_EQ(ler(QStringLiteral("senha-mariadb.txt")), QStringLiteral("segredo-local"));
  for (const QString& nome : {QStringLiteral("args-mariadb-dump.txt"), QStringLiteral("args-mariadb.txt")}) {
    const QString args = ler(nome);
    EXPECT_FALSE(args.contains(QStringLiteral("segredo")) || args.contains(QStringLiteral("password"))) << args.toStdString();
  }
  EXPECT_TRUE(ler(QStringLiteral("args-mariadb-dump.txt")).contains(QStringLiteral("-u rep central")));
}

// The same with a second server on loopback, the remote one, started in the
// test's own folder and stopped at the end.
class Replicacao : public FilaReplicacao {
protected:
  void SetUp() override {
    FilaReplicacao::SetUp();
    QString erro;
    m_remoto = IniciarServidorRemoto(m_base->path() + QStringLiteral("/remoto"), &erro);
    ASSERT_TRUE(m_remoto) << erro.toStdString();
    NoRemoto(QStringLiteral("create database central"));
    NoRemoto(kCriarVenda, QStringLiteral("central"));
    m_endereco = QStringLiteral("127.0.0.1:%1").arg(m_remoto->Porta());
    Variaveis->ReplicacaoHostName = m_endereco;
    Variaveis->ReplicacaoDataBaseRemota = QStringLiteral("central");
    // Over the network root has the server's generated password.
    Variaveis->ReplicacaPassword = m_remoto->SenhaRoot();
    ExecutaSqlLocal(QStringLiteral("insert into ipsincronia (IpServidor,login,senha,ipdatabase) values ('%1','',%2,'central')")
                        .arg(m_endereco, TextoSql(m_remoto->SenhaRoot())));
  }
  void TearDown() override {
    if (m_remoto) m_remoto->Parar();
    FilaReplicacao::TearDown();
  }
  // Runs on the remote server through its socket.
  void NoRemoto(const QString& sql, const QString& banco = QString()) { ExecutarNoServidor(*m_remoto, sql, banco); }
  QString ValorRemoto(const QString& sql) { return ValorNoServidor(*m_remoto, sql, QStringLiteral("central")); }
  QString Eventos(const QString& trecho) {
    return Valor(QStringLiteral("select count(*) from %1 where Detalhe like '%%2%'")
                     .arg(TFormProceda::TabelaLogDoMes(QDate::currentDate()), trecho),
                 Nome());
  }
  ServidorRemoto m_remoto;
  QString m_endereco;
};

TEST_F(Replicacao, UmaPassadaExecutaNoRemotoECarimba) {
  ExecutaSql(QStringLiteral("insert into venda (numero,total) values ('VN-1',5)"));
  ExecutaSql(QStringLiteral("update venda set total=10 where numero='VN-1'"));
  // Without a probe that found the server nothing runs.
  Proceda->TempoReplicacaoTimer();
  EXPECT_EQ(Pendentes(), QStringLiteral("2"));

  ASSERT_TRUE(Proceda->TestarServidorReplicacao(m_endereco));
  Proceda->TempoReplicacaoTimer();
  EXPECT_EQ(ValorRemoto(QStringLiteral("select concat(numero,'=',total) from venda")), QStringLiteral("VN-1=10"));
  EXPECT_EQ(Pendentes(), QStringLiteral("0"));
  EXPECT_TRUE(Proceda->TempoReplicacao.isActive());

  // A later replay has nothing left to run.
  Proceda->TempoReplicacaoTimer();
  EXPECT_EQ(ValorRemoto(QStringLiteral("select count(*) from venda")), QStringLiteral("1"));
}

TEST_F(Replicacao, ValorComAspasBarraEAcentosChegaIgualAoLocal) {
  // Double quotes inside a single-quoted value, and a value written between
  // double quotes holding an apostrophe.
  const QString valores[] = {QStringLiteral("D\"AV 'X' \\ CAFÉ AÇÃO"), QStringLiteral("O'BRIEN \"Ñ\"")};
  ExecutaSql(QStringLiteral("insert into venda (numero) values (%1)").arg(TextoSql(valores[0])));
  ExecutaSql(QStringLiteral("insert into venda (numero) values (\"O'BRIEN \\\"Ñ\\\"\")"));
  ExecutaSql(QStringLiteral("update venda set total=2 where numero=\"O'BRIEN \\\"Ñ\\\"\""));
  const QString consulta = QStringLiteral("select group_concat(numero,'=',coalesce(total,'') order by recno separator '|') from venda");
  const QString local = Valor(consulta, Nome());
  ASSERT_EQ(local, valores[0] + QStringLiteral("=|") + valores[1] + QStringLiteral("=2"));
  ASSERT_TRUE(Proceda->TestarServidorReplicacao(m_endereco));
  Proceda->TempoReplicacaoTimer();
  EXPECT_EQ(Pendentes(), QStringLiteral("0"));
  EXPECT_EQ(ValorRemoto(consulta), local);
}

// A transaction holds its statements for the queue until it commits: rolled
// back, it leaves no row here and nothing in the queue; committed, its
// statements reach the remote server once.
TEST_F(Replicacao, TransacaoSoEnfileiraOQueConfirmou) {
  const QString vendas = QStringLiteral("select group_concat(numero,'=',total order by recno) from venda");
  {
    TTransacao transacao(Proceda->VarnelRede);
    ASSERT_TRUE(ExecutaSql(QStringLiteral("insert into venda (numero,total) values ('VN-1',5)")));
    ASSERT_TRUE(ExecutaSql(QStringLiteral("update venda set total=6 where numero='VN-1'")));
  }
  EXPECT_EQ(Valor(QStringLiteral("select count(*) from venda"), Nome()), QStringLiteral("0"));
  EXPECT_EQ(Valor(QStringLiteral("select count(*) from sincronia"), Nome()), QStringLiteral("0"));
  {
    TTransacao transacao(Proceda->VarnelRede);
    ASSERT_TRUE(ExecutaSql(QStringLiteral("insert into venda (numero,total) values ('VN-2',5)")));
    ASSERT_TRUE(ExecutaSql(QStringLiteral("update venda set total=7 where numero='VN-2'")));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from sincronia"), Nome()), QStringLiteral("0"));
    transacao.Confirmar();
  }
  EXPECT_EQ(Pendentes(), QStringLiteral("2"));
  ASSERT_TRUE(Proceda->TestarServidorReplicacao(m_endereco));
  Proceda->TempoReplicacaoTimer();
  Proceda->TempoReplicacaoTimer();
  EXPECT_EQ(Pendentes(), QStringLiteral("0"));
  EXPECT_EQ(Valor(vendas, Nome()), QStringLiteral("VN-2=7"));
  EXPECT_EQ(ValorRemoto(vendas), QStringLiteral("VN-2=7"));
}

// A statement the remote server refuses stays unstamped and holds the queue:
// the rows after it wait (none goes ahead of it), it is logged at every
// replay and shown once.
TEST_F(Replicacao, ComandoRecusadoFicaSemCarimboESeguraOsSeguintes) {
  Proceda->RegistrarSincronia(QStringLiteral("sql"), QStringLiteral("venda"), QString(),
                              QStringLiteral("updat venda set total=1"), QString());
  ExecutaSql(QStringLiteral("insert into venda (numero) values ('VN-2')"));
  ASSERT_TRUE(Proceda->TestarServidorReplicacao(m_endereco));
  Proceda->TempoReplicacaoTimer();
  Proceda->TempoReplicacaoTimer();
  EXPECT_EQ(Fila(QStringLiteral("isnull(escreveuservidor)")), QStringLiteral("1|1"));
  EXPECT_EQ(ValorRemoto(QStringLiteral("select count(*) from venda")), QStringLiteral("0"));
  EXPECT_EQ(Eventos(QStringLiteral("Erro de Syntax: ")), QStringLiteral("2"));
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("recusou o registro")));
  EXPECT_EQ(std::count_if(Roteiro.Mensagens().begin(), Roteiro.Mensagens().end(),
                          [](const MensagemMostrada& m) { return m.Texto.contains(QStringLiteral("recusou")); }),
            1);
}

TEST_F(Replicacao, ServidorQueCaiNoMeioNaoPerdeNemRepete) {
  for (const char* n : {"A", "B", "C"})
    ExecutaSql(QStringLiteral("insert into venda (numero) values ('%1')").arg(QLatin1String(n)));
  ASSERT_TRUE(Proceda->TestarServidorReplicacao(m_endereco));
  // The replay lets window messages run after each row: the server goes then.
  QTimer::singleShot(0, [this] { m_remoto->Parar(); });
  Proceda->TempoReplicacaoTimer();
  EXPECT_EQ(Fila(QStringLiteral("isnull(escreveuservidor)")), QStringLiteral("0|1|1"));
  EXPECT_EQ(Proceda->ServidorReplicacaoAlcancado(), QStringLiteral("0"));
  EXPECT_EQ(Eventos(QStringLiteral("Erro de Conexão ao servidor Remoto: ")), QStringLiteral("1"));

  // Down: the probe fails and the replay runs nothing.
  EXPECT_FALSE(Proceda->TestarServidorReplicacao(m_endereco));
  Proceda->TempoReplicacaoTimer();
  EXPECT_EQ(Pendentes(), QStringLiteral("2"));

  QString erro;
  ASSERT_TRUE(m_remoto->Iniciar(&erro)) << erro.toStdString();
  ASSERT_TRUE(Proceda->TestarServidorReplicacao(m_endereco));
  Proceda->TempoReplicacaoTimer();
  EXPECT_EQ(Pendentes(), QStringLiteral("0"));
  EXPECT_EQ(ValorRemoto(QStringLiteral("select group_concat(numero order by recno) from venda")),
            QStringLiteral("A,B,C"));
}

TEST_F(Replicacao, CargaTrazOsDadosDoServidor) {
  NoRemoto(QStringLiteral("insert into venda (numero) values ('R1'),('R2')"), QStringLiteral("central"));
  Sql(QStringLiteral("insert into venda (numero) values ('L1')"), Nome());
  const QString locais = QStringLiteral("select group_concat(numero order by recno) from venda");

  // Refused and nothing changed: rows of `grademovimento` still unsent, then a
  // dump that fails.
  Sql(QStringLiteral("create table grademovimento (recno int auto_increment primary key, a int)"), Nome());
  Sql(QStringLiteral("insert into grademovimento (a) values (1)"), Nome());
  Proceda->RegistrarSincronia(QStringLiteral("sql"), QStringLiteral("grademovimento"), QString(),
                              QStringLiteral("insert into grademovimento (a) values (1)"), QString());
  EXPECT_FALSE(Proceda->CargaDadosServidor(QStringLiteral("venda")));
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("registro de número [")));
  Sql(QStringLiteral("delete from sincronia"), Nome());

  Sql(QStringLiteral("update ipsincronia set ipdatabase='naoexiste'"), Nome());
  EXPECT_FALSE(Proceda->CargaDadosServidor(QStringLiteral("venda")));
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("os dados locais não foram alterados")));
  EXPECT_EQ(Valor(locais, Nome()), QStringLiteral("L1"));

  Sql(QStringLiteral("update ipsincronia set ipdatabase='central'"), Nome());
  EXPECT_TRUE(Proceda->CargaDadosServidor(QStringLiteral("venda")));
  EXPECT_EQ(Valor(locais, Nome()), QStringLiteral("R1,R2"));
}

TEST_F(Replicacao, DigestosFiscaisChegamAoRemoto) {
  const QString estoque = QStringLiteral(
      "create table estoque (recno int auto_increment primary key, empresa varchar(15), codigo varchar(11), "
      "descricao varchar(80), saldo double, atualizado date, tributaria varchar(4), icms double, precovenda double, "
      "md5 varchar(255))");
  Sql(estoque, Nome());
  NoRemoto(estoque, QStringLiteral("central"));
  // The remote server numbers its rows otherwise.
  NoRemoto(QStringLiteral("insert into estoque (codigo) values ('R1'),('R2'),('R3')"), QStringLiteral("central"));
  Proceda->VersaoEspecial.Text = QStringLiteral("PAF");
  const TCarimboFiscal inseridos = TCarimboFiscal::Inseridos(QStringLiteral("estoque"));
  ASSERT_TRUE(ExecutaSql(QStringLiteral("insert into estoque (empresa,codigo,descricao,saldo) values "
                                        "('LOJA','A','CANETA',3),('LOJA','B','LAPIS',4)"),
                         inseridos));
  ASSERT_TRUE(ExecutaSql(QStringLiteral("insert into estoque (codigo,descricao,atualizado) values ('C','BORRACHA','2026-03-05')"),
                         inseridos));
  ASSERT_TRUE(ExecutaSql(QStringLiteral("update estoque set saldo=5 where codigo='A'"),
                         TCarimboFiscal::Chave(QStringLiteral("estoque"), {{QStringLiteral("codigo"), QStringLiteral("A")}})));
  // An update that changes the value its condition names.
  ASSERT_TRUE(ExecutaSql(QStringLiteral("update estoque set codigo='B2', saldo=saldo-1 where codigo='B'"),
                         TCarimboFiscal::Antes(QStringLiteral("estoque"), QStringLiteral("codigo='B'"))));
  ASSERT_TRUE(Proceda->TestarServidorReplicacao(m_endereco));
  Proceda->TempoReplicacaoTimer();
  EXPECT_EQ(Pendentes(), QStringLiteral("0"));

  const QString linhas = QStringLiteral(
      "select group_concat(codigo,'=',coalesce(saldo,''),'=',coalesce(md5,'-') order by codigo) from estoque where codigo not like 'R%'");
  const QString local = Valor(linhas, Nome());
  EXPECT_EQ(ValorRemoto(linhas), local) << Fila(QStringLiteral("conteudospesquisacomando")).toStdString();
  EXPECT_FALSE(local.contains(QStringLiteral("=-")));
  // Each remote digest is the md5 of the row's values, computed there.
  EXPECT_EQ(ValorRemoto(QStringLiteral(
                "select count(*) from estoque where md5=md5(concat(coalesce(codigo,''),coalesce(descricao,''),"
                "coalesce(saldo,''),coalesce(atualizado,''),coalesce(tributaria,''),coalesce(icms,''),"
                "coalesce(precovenda,'')))")),
            QStringLiteral("3"));
  // Rows the replayed statements did not write were not stamped.
  EXPECT_EQ(ValorRemoto(QStringLiteral("select count(*) from estoque where md5 is null")), QStringLiteral("3"))
      << ValorRemoto(QStringLiteral("select group_concat(recno,':',coalesce(codigo,'?'),'=',coalesce(md5,'-') order by recno) from estoque")).toStdString();
}

}  // namespace
