// Document numbers: number forms, counter wrap-around, skipping numbers in
// use, per-company counters and concurrent terminals.
#include "support/teste.h"

#include <QSet>
#include <thread>

#include "platform/antes_do_comando.h"
#include "platform/aplicacao.h"
#include "platform/no_de_cluster.h"
#include "platform/sonda_banco.h"
#include "shared/contador.h"
#include "shared/escrita_rede.h"
#include "shared/proceda.h"

namespace {

TEST(FormasDeNumero, TextoDeCadaForma) {
  struct Caso {
    const char* tipo;
    qint64 valor;
    const char* texto;
  } casos[] = {
      {"VN", 1, "VN-00000001/26"},    {"OS", 12345678, "OS-12345678/26"}, {"DOC", 7, "DOC-00007/26"},
      {"RTA", 99999, "RTA-99999/26"}, {"PV", 42, "PV0000000042"},     {"DAV", 9999999999, "DAV9999999999"},
      {"NFE", 124, "000124"},         {"NFP", 1000000, "1000000"},
  };
  for (const auto& c : casos) {
    const TipoDocumento* t = TipoDeDocumento(QString::fromLatin1(c.tipo));
    ASSERT_NE(t, nullptr) << c.tipo;
    EXPECT_EQ(TextoDoNumero(*t, c.valor, QStringLiteral("26")), QString::fromLatin1(c.texto));
  }
  EXPECT_EQ(TipoDeDocumento(QStringLiteral("XX")), nullptr);
}

TEST(FormasDeNumero, VoltaAoUmSoNasFormasComLimite) {
  struct Caso {
    FormaNumero forma;
    qint64 atual, seguinte;
  } casos[] = {
      {FormaNumero::A, 99999999, 1}, {FormaNumero::A, 0, 1},         {FormaNumero::B, 99999, 1},
      {FormaNumero::C, 9999999999, 1}, {FormaNumero::D, 999999, 1000000}, {FormaNumero::C, 41, 42},
  };
  for (const auto& c : casos) EXPECT_EQ(ValorSeguinte(c.atual, MaiorValorDaForma(c.forma)), c.seguinte);
}

class Contador : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    Ano = Proceda->DataDisplay.Text.right(2);
    // An older installation's counter table is MyISAM; a cluster keeps only
    // InnoDB rows in step between its nodes.
    Rede(QStringLiteral(
             "create table contador (recno int auto_increment primary key, AnoAtual varchar(2), Venda int, Doc int, "
             "PreVenda bigint, NumNotaFiscal int, NumNotaFiscalEletronica int, Atendimento int, Kelvar int, "
             "Orcamento int, ProducaoOrcamento int, NumDocumento int) engine=%1")
             .arg(NoDeCluster(Proceda->VarnelRede) ? QLatin1String("InnoDB") : QLatin1String("MyISAM")));
    Rede(QStringLiteral("insert into contador (anoatual) values ('%1')").arg(Ano));
    Rede(QStringLiteral("create table venda (recno int auto_increment primary key, empresa varchar(15), "
                        "numero varchar(20), DocumentoAuxiliar varchar(20))"));
    Rede(QStringLiteral("create table empresa (recno int auto_increment primary key, descricao varchar(15), "
                        "numerovenda varchar(20), numeronumdocumento varchar(20))"));
  }
  void Rede(const QString& sql) { Sql(sql, Nome()); }
  QString ValorRede(const QString& sql) { return Valor(sql, Nome()); }
  // The server drops `conexao` right before the `comando`-th statement this
  // thread sends from now on (1: the next), as a cluster node that dies.
  void PerderConexao(TConexao& conexao, int comando = 1) {
    TConsulta q(&conexao);
    q.SetSQL(QStringLiteral("select connection_id()"));
    q.Open();
    const QString id = q.Fields(0).AsString();
    std::function<void()> passo = [this, id] { Rede(QStringLiteral("kill ") + id); };
    for (int i = 1; i < comando; ++i) passo = [passo] { AntesDoProximoComando(passo); };
    AntesDoProximoComando(passo);
  }
  QString Ano;
};

TEST_F(Contador, VoltaPulaENumeraCadaForma) {
  struct Caso {
    const char* preparo;  // statement run before the call
    const char* tipo;
    const char* tabela;
    const char* esperado;  // number, "yy" standing for the year
    const char* conferencia;
    const char* valorFinal;
  } casos[] = {
      {"update contador set Venda=99999999", "VN", "venda", "VN-00000001/yy", "select Venda from contador", "1"},
      {"update contador set Doc=99999", "DOC", "venda", "DOC-00001/yy", "select Doc from contador", "1"},
      {"update contador set PreVenda=9999999999", "PV", "", "PV0000000001", "select PreVenda from contador", "1"},
      {"update contador set NumNotaFiscal=999999", "NFP", "", "1000000", "select NumNotaFiscal from contador",
       "1000000"},
      // An empty counter gives 1.
      {"update contador set Venda=null", "VN", "", "VN-00000001/yy", "select Venda from contador", "1"},
      // Numbers already stored are skipped; the counter stands at the number returned.
      {"insert into venda (empresa,numero) values ('', 'VN-00000002/yy'),('', 'VN-00000003/yy')", "VN", "venda",
       "VN-00000004/yy", "select Venda from contador", "4"},
      // Without a company, a number that any company stored is skipped.
      {"insert into venda (empresa,numero) values ('LOJA2', 'VN-00000005/yy')", "VN", "venda", "VN-00000006/yy",
       "select Venda from contador", "6"},
      {"insert into venda (DocumentoAuxiliar) values ('DOC-00002/yy')", "DOC", "venda", "DOC-00003/yy",
       "select Doc from contador", "3"},
      // NF-e: a stored access key "00" + number blocks it.
      {"create table danfe (notafiscal varchar(20), empresa varchar(15)); update contador set "
       "NumNotaFiscalEletronica=123; insert into danfe values ('00000124','')",
       "NFE", "", "000125", "select NumNotaFiscalEletronica from contador", "125"},
      // Service calls of the concluded table draw on their own counter and look in both tables.
      {"create table concluid (numero varchar(20)); create table atendcli (numero varchar(20)); "
       "insert into concluid values ('AT-00000001/yy'); insert into atendcli values ('AT-00000002/yy')",
       "AT", "concluid", "AT-00000003/yy", "select concat(coalesce(Kelvar,''),'/',coalesce(Atendimento,'')) from contador", "3/"},
      {"", "OR", "Producao", "OR-00000001/yy", "select concat(coalesce(ProducaoOrcamento,''),'/',coalesce(Orcamento,'')) from contador", "1/"},
      {"", "OR", "os", "OR-00000001/yy", "select concat(coalesce(ProducaoOrcamento,''),'/',coalesce(Orcamento,'')) from contador", "1/1"},
      // DC is never tested: numbers in use are given again.
      {"insert into venda (empresa,numero) values ('', 'DC-00000001/yy')", "DC", "venda", "DC-00000001/yy",
       "select NumDocumento from contador", "1"},
  };
  for (const auto& c : casos) {
    const auto ano = [this](const char* t) { return QString::fromUtf8(t).replace(QStringLiteral("yy"), Ano); };
    for (const QString& s : ano(c.preparo).split(QStringLiteral("; "), Qt::SkipEmptyParts)) Rede(s);
    EXPECT_EQ(Proceda->ProximoNumero(QString(), QString::fromLatin1(c.tipo), QString::fromLatin1(c.tabela)),
              ano(c.esperado))
        << c.tipo << " " << c.preparo;
    EXPECT_EQ(ValorRede(QString::fromLatin1(c.conferencia)), QString::fromLatin1(c.valorFinal)) << c.preparo;
  }
  // DC twice in a row: consecutive numbers even though both are in use.
  Rede(QStringLiteral("insert into venda (empresa,numero) values ('', 'DC-00000002/%1')").arg(Ano));
  EXPECT_EQ(Proceda->ProximoNumero(QString(), QStringLiteral("DC"), QStringLiteral("venda")),
            QStringLiteral("DC-00000002/") + Ano);
  EXPECT_TRUE(Proceda->ProximoNumero(QString(), QStringLiteral("ZZ"), QStringLiteral("venda")).isEmpty());
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
}

// A number sends its necessary statements: the counter read and advanced
// (its year with it) in one statement whose answer carries the value, and
// the number looked up in its table; a per-company number reads the year
// of the shared row first. Outside any write they are a transaction of
// their own: its start and commit come with them.
TEST_F(Contador, UmNumeroEmDoisComandos) {
  Rede(QStringLiteral("update contador set anoatual='19', Venda=7"));
  Rede(QStringLiteral("insert into empresa (descricao,numerovenda) values ('LOJA2','70')"));
  const struct {
    bool porEmpresa;
    const char* empresa;
    const char* esperado;
    qint64 comandos;
  } casos[] = {{false, "", "VN-00000008/", 2 + 2}, {false, "", "VN-00000009/", 2 + 2}, {true, "LOJA2", "VN-00000071/", 3 + 2}};
  for (const auto& c : casos) {
    Proceda->NumeracaoPorEmpresa = c.porEmpresa;
    SondaDoBanco() = SondaBanco{};
    EXPECT_EQ(Proceda->ProximoNumero(QString::fromLatin1(c.empresa), QStringLiteral("VN"), QStringLiteral("venda")),
              QString::fromLatin1(c.esperado) + Ano);
    EXPECT_EQ(SondaDoBanco().Comandos, c.comandos) << c.empresa;
  }
  Proceda->NumeracaoPorEmpresa = false;
  EXPECT_EQ(ValorRede(QStringLiteral("select concat(anoatual,'/',Venda) from contador")), Ano + QStringLiteral("/9"));
  EXPECT_EQ(ValorRede(QStringLiteral("select numerovenda from empresa where descricao='LOJA2'")), QStringLiteral("71"));
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
}

TEST_F(Contador, AnoNovoSoTrocaOSufixo) {
  Rede(QStringLiteral("update contador set anoatual='19', Venda=457"));
  EXPECT_EQ(Proceda->ProximoNumero(QString(), QStringLiteral("VN"), QStringLiteral("venda")),
            QStringLiteral("VN-00000458/") + Ano);
  EXPECT_EQ(ValorRede(QStringLiteral("select anoatual from contador")), Ano);
}

TEST_F(Contador, NumeroDoContadorEmDoisComandos) {
  // The draw carries the year and answers with the value; one look at the
  // documents checks the number unused (with the start and commit of the
  // draw's own transaction). The same in a new year.
  for (const char* anoGuardado : {"", "19"}) {
    SCOPED_TRACE(anoGuardado);
    if (*anoGuardado) Rede(QStringLiteral("update contador set anoatual='%1'").arg(QLatin1String(anoGuardado)));
    const QString antes = ValorRede(QStringLiteral("select coalesce(Venda,0) from contador"));
    SondaDoBanco() = SondaBanco{};
    const QString numero = Proceda->ProximoNumero(QString(), QStringLiteral("VN"), QStringLiteral("venda"));
    const qint64 comandos = SondaDoBanco().Comandos;
    EXPECT_EQ(comandos, 2 + 2);
    EXPECT_EQ(numero, QStringLiteral("VN-%1/").arg(antes.toLongLong() + 1, 8, 10, QLatin1Char('0')) + Ano);
    EXPECT_EQ(ValorRede(QStringLiteral("select anoatual from contador")), Ano);
  }
}

TEST_F(Contador, NumeracaoPorEmpresa) {
  Proceda->NumeracaoPorEmpresa = true;
  Rede(QStringLiteral("insert into empresa (descricao,numerovenda) values ('LOJA1','99999999'),('LOJA2','')"));
  Rede(QStringLiteral("insert into venda (empresa,numero) values ('LOJA2','VN-00000001/%1')").arg(Ano));
  const auto proximo = [this](const char* empresa) {
    return Proceda->ProximoNumero(QString::fromLatin1(empresa), QStringLiteral("VN"), QStringLiteral("venda"));
  };
  EXPECT_EQ(proximo("LOJA1"), QStringLiteral("VN-00000001/") + Ano);
  EXPECT_EQ(proximo("LOJA2"), QStringLiteral("VN-00000002/") + Ano);  // 1 is in use in LOJA2
  EXPECT_EQ(proximo("LOJA1"), QStringLiteral("VN-00000002/") + Ano);
  EXPECT_EQ(ValorRede(QStringLiteral("select group_concat(numerovenda order by descricao) from empresa")),
            QStringLiteral("2,2"));
  EXPECT_EQ(ValorRede(QStringLiteral("select Venda from contador")), QString());  // shared counter untouched

  // The per-company DC counter does not start again past eight digits.
  Rede(QStringLiteral("update empresa set numeronumdocumento='99999999' where descricao='LOJA1'"));
  EXPECT_EQ(Proceda->ProximoNumero(QStringLiteral("LOJA1"), QStringLiteral("DC"), QString()),
            QStringLiteral("DC-100000000/") + Ano);

  // Without a company the shared counter keeps the numbers unique (LOJA2's
  // stored 1 is skipped, as any company's number is).
  EXPECT_EQ(proximo(""), QStringLiteral("VN-00000002/") + Ano);
  EXPECT_EQ(proximo(""), QStringLiteral("VN-00000003/") + Ano);
  EXPECT_EQ(ValorRede(QStringLiteral("select Venda from contador")), QStringLiteral("3"));
}

// Many numbers at once are the numbers single draws give, in order: a kind
// that needs no check draws each counter's numbers in one statement (its
// answer carries the value), after the year's, wrapping past its largest value; a
// kind checked against its documents draws them one at a time, skipping
// those in use.
TEST_F(Contador, VariosNumerosDeUmaVez) {
  Rede(QStringLiteral("update contador set NumDocumento=99999998"));
  SondaDoBanco() = SondaBanco{};
  EXPECT_EQ(Proceda->ProximosNumeros({"A", "B", "A"}, QStringLiteral("DC"), QStringLiteral("recpag")),
            QStringList({"DC-99999999/" + Ano, "DC-00000001/" + Ano, "DC-00000002/" + Ano}));
  EXPECT_EQ(SondaDoBanco().Comandos, 2 + 2);  // the year, the counter advanced, in their transaction
  EXPECT_EQ(ValorRede(QStringLiteral("select NumDocumento from contador")), QStringLiteral("2"));
  EXPECT_EQ(Proceda->ProximoNumero(QString(), QStringLiteral("DC"), QString()), "DC-00000003/" + Ano);

  // Per company: each company's own counter, once each.
  Proceda->NumeracaoPorEmpresa = true;
  Rede(QStringLiteral("insert into empresa (descricao,numeronumdocumento) values ('LOJA1','7'),('LOJA2',null)"));
  SondaDoBanco() = SondaBanco{};
  EXPECT_EQ(Proceda->ProximosNumeros({"LOJA1", "LOJA2", "LOJA1", "LOJA1"}, QStringLiteral("DC"), QString()),
            QStringList({"DC-00000008/" + Ano, "DC-00000001/" + Ano, "DC-00000009/" + Ano, "DC-00000010/" + Ano}));
  EXPECT_EQ(SondaDoBanco().Comandos, 3 + 2);
  EXPECT_EQ(ValorRede(QStringLiteral("select group_concat(numeronumdocumento order by descricao) from empresa")),
            QStringLiteral("10,1"));

  // Checked against the sales: one at a time, the stored one skipped.
  Proceda->NumeracaoPorEmpresa = false;
  Rede(QStringLiteral("insert into venda (empresa,numero) values ('','VN-00000002/%1')").arg(Ano));
  EXPECT_EQ(Proceda->ProximosNumeros({"", ""}, QStringLiteral("VN"), QStringLiteral("venda")),
            QStringList({"VN-00000001/" + Ano, "VN-00000003/" + Ano}));
  EXPECT_EQ(Proceda->ProximosNumeros({}, QStringLiteral("DC"), QString()), QStringList());
}

TEST_F(Contador, LeituraQueFalhaParaANumeracao) {
  Rede(QStringLiteral("update contador set Venda=41"));
  // A company without its row, then a counter table that cannot be read.
  Proceda->NumeracaoPorEmpresa = true;
  EXPECT_THROW(Proceda->ProximoNumero(QStringLiteral("NENHUMA"), QStringLiteral("VN"), QStringLiteral("venda")),
               EAbort);
  Proceda->NumeracaoPorEmpresa = false;
  Rede(QStringLiteral("rename table contador to contador_fora"));
  EXPECT_THROW(Proceda->ProximoNumero(QString(), QStringLiteral("VN"), QStringLiteral("venda")), EAbort);
  ASSERT_EQ(Roteiro.Mensagens().size(), 2u);
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("Não foi possível obter o número do documento VN")));
  // The counter was not restarted.
  Rede(QStringLiteral("rename table contador_fora to contador"));
  EXPECT_EQ(Proceda->ProximoNumero(QString(), QStringLiteral("VN"), QStringLiteral("venda")),
            QStringLiteral("VN-00000042/") + Ano);
}

// A terminal whose counter update another one's beat (a deadlock, a cluster's
// certification conflict) draws again by itself, outside a write; inside
// one, the conflict goes to the write, which runs again whole.
TEST_F(Contador, ConflitoNoContadorTiraDeNovo) {
  Rede(QStringLiteral("update contador set Venda=41"));
  Rede(QStringLiteral("create trigger contador_conflito before update on contador for each row begin "
                      "if @recusas > 0 then set @recusas=@recusas-1; "
                      "signal sqlstate '40001' set message_text='WSREP detected deadlock/conflict', mysql_errno=1213; "
                      "end if; end"));
  QList<int> pausas;
  DefinirPausaEscrita([&](int tentativa, int) { pausas << tentativa; });
  Proceda->VarnelRede.Executar(QStringLiteral("set @recusas=2"));
  EXPECT_EQ(Proceda->ProximoNumero(QString(), QStringLiteral("VN"), QStringLiteral("venda")),
            QStringLiteral("VN-00000042/") + Ano);
  EXPECT_EQ(pausas, (QList<int>{1, 2}));
  EXPECT_EQ(ValorRede(QStringLiteral("select Venda from contador")), QStringLiteral("42"));
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();

  pausas.clear();
  Proceda->VarnelRede.Executar(QStringLiteral("set @recusas=1"));
  int tentativas = 0;
  EXPECT_EQ(RepetirEscrita([&](EscritaRede&) {
              ++tentativas;
              return Proceda->ProximoNumero(QString(), QStringLiteral("VN"), QStringLiteral("venda"));
            }),
            QStringLiteral("VN-00000043/") + Ano);
  EXPECT_EQ(tentativas, 2);
  EXPECT_EQ(pausas, QList<int>{1});
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
  DefinirPausaEscrita(nullptr);
}

// A write whose connection is lost before its number is drawn (a cluster's
// node gone) runs again whole on a new connection, the draw included, and
// nobody is told; a connection lost at every attempt is reported once, by
// the write, nothing of it kept.
TEST_F(Contador, ConexaoPerdidaNaEscritaTiraDeNovo) {
  constexpr int kQuedas = 3;  // the attempts of a write that lost its connection
  Rede(QStringLiteral("update contador set Venda=41"));
  QList<int> pausas;
  DefinirPausaEscrita([&](int tentativa, int) { pausas << tentativa; });
  const struct {
    const char* caso;
    int perdidas;  // attempts whose connection is lost before the draw
    bool gravada;
  } casos[] = {{"one connection lost", 1, true}, {"every connection lost", kQuedas + 1, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    Rede(QStringLiteral("delete from venda"));
    pausas.clear();
    Roteiro.Limpar();
    int tentativas = 0;
    const auto escrever = [&] {
      return RepetirEscrita([&](EscritaRede& e) {
        ++tentativas;
        e.Executar(QStringLiteral("insert into venda (empresa,numero) values ('','RASCUNHO')"));
        if (tentativas <= c.perdidas) PerderConexao(e.Conexao());
        const QString numero = Proceda->ProximoNumero(QString(), QStringLiteral("VN"), QStringLiteral("venda"));
        e.Executar(QStringLiteral("update venda set numero=%1 where numero='RASCUNHO'").arg(TextoSql(numero)));
        return numero;
      });
    };
    if (c.gravada) {
      EXPECT_EQ(escrever(), QStringLiteral("VN-00000042/") + Ano);
      EXPECT_EQ(tentativas, 2);
      EXPECT_EQ(ValorRede(QStringLiteral("select group_concat(numero) from venda")), QStringLiteral("VN-00000042/") + Ano);
    } else {
      EXPECT_THROW(escrever(), ErroBanco);
      EXPECT_EQ(tentativas, kQuedas + 1);
      EXPECT_EQ(ValorRede(QStringLiteral("select count(*) from venda")), QStringLiteral("0"));
    }
    EXPECT_EQ(pausas.size(), c.perdidas > kQuedas ? kQuedas : c.perdidas);
    // Never the counter's own box: the number was not refused.
    EXPECT_FALSE(Roteiro.Mostrou(QStringLiteral("Não foi possível obter o número do documento")))
        << Roteiro.Textos().toStdString();
  }
  DefinirPausaEscrita(nullptr);
}

// A number drawn outside any write (the register's sale number, drawn
// before the sale is recorded) whose connection dies before the draw's
// commit was sent took nothing: it is drawn again on a new connection,
// the same number, without a box. Lost at the commit itself, the number may
// have been kept: it is not drawn again behind the user's back (that could
// leave a number unused), the user is told once, and the next draw goes on
// from whatever the server kept, never giving a number twice.
TEST_F(Contador, ConexaoPerdidaForaDaEscritaTiraDeNovo) {
  // The counter of a cluster (InnoDB): an older installation's MyISAM one
  // keeps its advance outside any transaction, so that a draw lost after it
  // leaves that number unused, as a refused draw does.
  Rede(QStringLiteral("alter table contador engine=InnoDB"));
  Rede(QStringLiteral("update contador set Venda=41"));
  QList<int> pausas;
  DefinirPausaEscrita([&](int tentativa, int) { pausas << tentativa; });
  const auto numeroVn = [this](qint64 valor) { return QStringLiteral("VN-%1/").arg(valor, 8, 10, QLatin1Char('0')) + Ano; };
  const auto tirar = [this] { return Proceda->ProximoNumero(QString(), QStringLiteral("VN"), QStringLiteral("venda")); };
  // The draw's statements: its transaction's start, the counter's advance,
  // the look at the sales for the number, the commit.
  const struct {
    const char* caso;
    int comando;
  } casos[] = {{"lost at the counter's statement", 2}, {"lost looking the number up", 3}};
  qint64 esperado = 42;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    pausas.clear();
    Roteiro.Limpar();
    PerderConexao(Proceda->VarnelRede, c.comando);
    EXPECT_EQ(tirar(), numeroVn(esperado));
    EXPECT_EQ(pausas, QList<int>{1});
    EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
    EXPECT_EQ(ValorRede(QStringLiteral("select Venda from contador")), QString::number(esperado++));
  }
  pausas.clear();
  Roteiro.Limpar();
  PerderConexao(Proceda->VarnelRede, 4);
  EXPECT_THROW(tirar(), EAbort);
  EXPECT_TRUE(pausas.isEmpty());
  EXPECT_EQ(Roteiro.Mensagens().size(), 1u) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("Não foi possível obter o número do documento VN")));
  const qint64 guardado = ValorRede(QStringLiteral("select Venda from contador")).toLongLong();
  EXPECT_TRUE(guardado == esperado - 1 || guardado == esperado) << guardado;
  EXPECT_EQ(tirar(), numeroVn(guardado + 1));
  DefinirPausaEscrita(nullptr);
}

TEST_F(Contador, TerminaisSimultaneosNuncaRecebemOMesmoNumero) {
  constexpr int terminais = 4, porTerminal = 150;
  // Some numbers were typed in elsewhere: the skip still holds under load.
  Rede(QStringLiteral("insert into venda (empresa,numero) values ('','VN-00000010/%1'),('','VN-00000200/%1')").arg(Ano));
  std::vector<QStringList> recebidos(terminais);
  std::vector<std::thread> threads;
  for (int t = 0; t < terminais; ++t)
    threads.emplace_back([&, t] {
      TConexao conexao;
      conexao.CopiarDe(Proceda->VarnelRede);
      TNumerador numerador(conexao);
      numerador.Ano = Ano;
      for (int i = 0; i < porTerminal; ++i)
        recebidos[size_t(t)] << numerador.Proximo(QString(), QStringLiteral("VN"), QStringLiteral("venda"));
    });
  for (auto& th : threads) th.join();
  QSet<QString> todos;
  for (const auto& r : recebidos)
    for (const auto& n : r) todos.insert(n);
  EXPECT_EQ(todos.size(), terminais * porTerminal);
  EXPECT_FALSE(todos.contains(QStringLiteral("VN-00000010/") + Ano));
  EXPECT_FALSE(todos.contains(QStringLiteral("VN-00000200/") + Ano));
  EXPECT_EQ(ValorRede(QStringLiteral("select Venda from contador")), QString::number(terminais * porTerminal + 2));
}

}  // namespace
