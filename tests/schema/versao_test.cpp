// Version texts and numbers, the forced upgrade and the version upgrade by
// machine role.
#include "support/teste.h"

#include <QFile>
#include <QMap>
#include <algorithm>
#include <functional>

#include "schema/generico_db.h"
#include "schema/teste_banco_local.h"
#include "platform/sonda_banco.h"
#include "schema/versao.h"
#include "shared/proceda.h"

namespace {

TEST(Versao, NumerosDeUmaTabelaDeTextos) {
  struct Caso {
    const char* texto;
    const char* normalizado;
    qint64 numero, principal, serie;
  } casos[] = {
      {"4.60.000-7", "4.60.000-007", 460000007, 460000, 460},
      {"4.60.000-007", "4.60.000-007", 460000007, 460000, 460},
      {"4.60.000", "4.60.000-000", 460000000, 460000, 460},
      {"4.61.000-1234", "4.61.000-123", 461000123, 461000, 461},
      {"10.01.002-15", "10.01.002-015", 1001002015, 1001002, 100},
      {"", "", 0, 0, 0},
  };
  for (const auto& c : casos) {
    const QString v = TGenericoDb::VersaoNumerica(QString::fromLatin1(c.texto));
    EXPECT_EQ(v, QString::fromLatin1(c.normalizado)) << c.texto;
    EXPECT_EQ(NumeroDaVersao(v), c.numero) << c.texto;
    EXPECT_EQ(NumeroPrincipalDaVersao(v), c.principal) << c.texto;
    EXPECT_EQ(SerieDaVersao(v), c.serie) << c.texto;
  }
  EXPECT_TRUE(EhModuloRelatorios(QStringLiteral("SPED")));
  EXPECT_TRUE(EhModuloRelatorios(QStringLiteral("Grafico")));
  EXPECT_FALSE(EhModuloRelatorios(QStringLiteral("VARNEL FISCAL")));
  EXPECT_FALSE(EhModuloRelatorios(QString()));
}

TEST(Versao, AtualizacaoForcadaPeloParametroOuPeloMarcador) {
  QTemporaryDir pasta;
  const QString marcador = pasta.path() + QStringLiteral("/restaura.txt");
  struct Caso {
    const char* parametro;
    bool marcador, forcada;
  } casos[] = {{"", false, false}, {"N", false, false}, {" N ", false, false},
               {"X", false, true}, {"", true, true},    {"N", true, true}};
  for (const auto& c : casos) {
    if (c.marcador) {
      QFile f(marcador);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(AtualizacaoForcada(pasta.path(), QString::fromLatin1(c.parametro)), c.forcada) << c.parametro;
    EXPECT_FALSE(QFile::exists(marcador)) << c.parametro;
  }
}

// Each version table is seen where it is written.
class AtualizacaoDeVersao : public TesteComBancoLocal {
protected:
  void SetUp() override {
    TesteComBancoLocal::SetUp();
    modulo = std::make_unique<TGenericoDb>();
    modulo->PrimeiroParametro.clear();
    modulo->AjustaEmpresa = [this] { ++atualizacoes; };
    Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
  }
  void TearDown() override {
    modulo.reset();
    TesteComBancoLocal::TearDown();
  }
  // Whether a database holds a table.
  bool Tem(const QString& banco, const char* tabela) {
    return Valor(QStringLiteral("select count(*) from information_schema.tables where table_schema='%1' and "
                                "table_name='%2'")
                     .arg(banco, QLatin1String(tabela))) == QLatin1String("1");
  }
  bool Atualizar(const QString& versao, const QString& sistema = QStringLiteral("VarnelPAF")) {
    return modulo->AtualizaVersao(sistema, versao, QStringLiteral("configgrl"), QStringLiteral("VersaoVarnelFi"),
                                  QStringLiteral("configversao"), QStringLiteral("VersaoVarnelFi"), 400);
  }
  QString VersaoLocal() { return Valor("select VersaoVarnelFi from configgrl", Proceda->VarnelLocal.Database); }
  QString VersaoRede() { return Valor("select VersaoVarnelFi from configversao", Nome()); }
  QString VersaoTabelaLocal() { return Valor("select VersaoVarnelFi from configversao", BancoLocal()); }
  std::unique_ptr<TGenericoDb> modulo;
  int atualizacoes = 0;
};

TEST_F(AtualizacaoDeVersao, MaquinaUnicaAtualizaUmaVezEDeNovoSoQuandoForcada) {
  Proceda->TipoMicro.Text = QStringLiteral("UNICO");
  ASSERT_TRUE(Atualizar(QStringLiteral("4.60.000-7")));
  EXPECT_EQ(atualizacoes, 1);
  EXPECT_EQ(NumeroVersaoPrograma, 460000007);
  // A single machine records its version in its own row and in the local
  // copy of the version table; the network version row is left as declared.
  EXPECT_EQ(VersaoLocal(), "4.60.000-007");
  EXPECT_EQ(VersaoTabelaLocal(), "4.60.000-007");
  EXPECT_EQ(VersaoRede(), "");
  EXPECT_EQ(Valor("select count(*) from configgeral", Nome()), "1");
  EXPECT_EQ(Proceda->VarnelLocal.Database, BancoLocal());
  EXPECT_FALSE(Tem(Nome(), "configgrl"));
  EXPECT_FALSE(Tem(BancoLocal(), "configgeral"));
  // A database without any document line has nothing to count: no question.
  EXPECT_FALSE(Roteiro.Mostrou(QStringLiteral("deseja fazer contagem de estoque automatica ?")));

  // The same program again: nothing to do.
  ASSERT_TRUE(Atualizar(QStringLiteral("4.60.000-007")));
  EXPECT_EQ(atualizacoes, 1);

  // The marker forces one more run and is consumed by it; with a sale
  // recorded the run offers the count.
  Sql(QStringLiteral("insert into vendadet (codigo) values ('1')"), Nome());
  EscreverArquivo(QStringLiteral("restaura.txt"), "1");
  ASSERT_TRUE(Atualizar(QStringLiteral("4.60.000-007")));
  EXPECT_EQ(atualizacoes, 2);
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("deseja fazer contagem de estoque automatica ?")));
  EXPECT_FALSE(QFile::exists(Pasta() + QStringLiteral("/restaura.txt")));
  ASSERT_TRUE(Atualizar(QStringLiteral("4.60.000-007")));
  EXPECT_EQ(atualizacoes, 2);
}

// The statements a forced upgrade of a single machine sends.
QList<QByteArray> enviadosNaAtualizacao(const std::function<bool()>& atualizar) {
  QList<QByteArray> enviados;
  SondaDoBanco().AoEnviar = [&](const TConexao&, const QByteArray& sql) { enviados << sql.toLower(); };
  const bool ok = atualizar();
  SondaDoBanco().AoEnviar = nullptr;
  EXPECT_TRUE(ok);
  return enviados;
}

TEST_F(AtualizacaoDeVersao, ForcadaLeOCatalogoUmaVezPorBancoEConsertaOQueFalta) {
  Proceda->TipoMicro.Text = QStringLiteral("UNICO");
  const QString v = QStringLiteral("4.60.000-7");
  ASSERT_TRUE(Atualizar(v));
  modulo->PrimeiroParametro = QStringLiteral("S");
  const QString tmp = Proceda->Tmp.Database;
  struct Caso {
    const char* estrago;  // what is taken from the current structure
    bool trabalho;        // in the work database
  } casos[] = {
      {nullptr, false},
      {"alter table vendadet drop column mva, drop index NumEmp", false},
      {"alter table etiqueta drop column Etiqueta6", true},
  };
  for (const Caso& c : casos) {
    if (c.estrago) Sql(QString::fromLatin1(c.estrago), c.trabalho ? tmp : Nome());
    const QList<QByteArray> enviados = enviadosNaAtualizacao([&] { return Atualizar(v); });
    // Each database's columns and indexes read once for the three walks;
    // on a current database no table asked about alone and nothing
    // changed, on one that lacks something the table mended (and read
    // again).
    QMap<QByteArray, int> leituras, motores;
    QStringList porTabela, alteracoes, criacoes;
    // The database a catalogue read names.
    const auto banco = [](const QByteArray& sql) { return sql.mid(sql.indexOf("table_schema=")).split(' ').front(); };
    for (const QByteArray& sql : enviados) {
      if (sql.contains("from information_schema.columns where table_schema=") && !sql.contains("table_name="))
        ++leituras[banco(sql)];
      if (sql.startsWith("select table_name, engine, row_format, create_options from information_schema.tables "
                         "where table_schema=") &&
          !sql.contains("table_name="))
        ++motores[banco(sql)];
      if (sql.contains("information_schema") && sql.contains("table_name=")) porTabela << QString::fromUtf8(sql);
      if (sql.startsWith("alter table")) alteracoes << QString::fromUtf8(sql);
      if (sql.startsWith("create table") || sql.startsWith("drop table")) criacoes << QString::fromUtf8(sql);
    }
    const char* nome = c.estrago ? c.estrago : "em dia";
    EXPECT_EQ(leituras.size(), 3) << nome;
    for (auto it = leituras.begin(); it != leituras.end(); ++it) EXPECT_EQ(it.value(), 1) << it.key().toStdString();
    // The engines of a database's tables, where some declaration needs
    // them (the work tables kept out of InnoDB, the empty grid table), read
    // at once, once a run; no table's engine asked alone (below).
    for (auto it = motores.begin(); it != motores.end(); ++it) {
      EXPECT_TRUE(leituras.contains(it.key())) << it.key().toStdString();
      EXPECT_EQ(it.value(), 1) << it.key().toStdString();
    }
    EXPECT_FALSE(motores.isEmpty()) << nome;
    if (!c.estrago) {
      EXPECT_TRUE(porTabela.isEmpty()) << porTabela.join('\n').toStdString();
      // Nothing made or dropped: the old users' table the catalogue shows
      // gone is not made to be emptied again, nor the empty grid table that
      // already has its declared layout made afresh.
      EXPECT_TRUE(criacoes.isEmpty()) << criacoes.join('\n').toStdString();
      // The old settings and password tables the catalogue shows gone are
      // not looked for, and the layout tables the run found holding their
      // row (keyed by the hidden record number) are not asked again.
      for (const QByteArray& sql : enviados)
        for (const char* nao : {" from configl ", " from confestl ", " from configcx ", " from senhaest",
                                " from configns ", " from confignf ", " from configdp "})
          EXPECT_FALSE((sql + ' ').contains(nao)) << sql.toStdString();
      // The terminal's options read once by each of the two settings checks
      // (the old tables' carrying, with none to carry, reads nothing).
      EXPECT_EQ(std::count_if(enviados.begin(), enviados.end(),
                              [](const QByteArray& sql) { return sql.startsWith("select configuracaolocal from"); }),
                2);
    }
    EXPECT_EQ(alteracoes.isEmpty(), c.estrago == nullptr) << nome << alteracoes.join('\n').toStdString();
  }
  // The columns came back (the margin at its widened precision), the key
  // with them.
  EXPECT_EQ(Valor("select concat(numeric_precision,',',numeric_scale) from information_schema.columns where "
                  "table_schema=database() and table_name='vendadet' and column_name='mva'",
                  Nome()),
            "16,7");
  EXPECT_TRUE(Chaves(Nome(), "vendadet").contains(QLatin1String("numemp(numero,empresa)")));
  EXPECT_EQ(Valor(QStringLiteral("select count(*) from information_schema.columns where table_schema='%1' and "
                                 "table_name='etiqueta' and column_name='etiqueta6'")
                      .arg(tmp)),
            "1");
}

// The old tables a forced run finds in the catalogue are still carried
// over and dropped: an old local settings table into the terminal's row,
// the stock module's old password table into the users.
TEST_F(AtualizacaoDeVersao, ForcadaAindaLevaAsTabelasAntigasQueEncontra) {
  Proceda->TipoMicro.Text = QStringLiteral("UNICO");
  Variaveis->NomeModulo = QStringLiteral("ESTOQUE");
  const QString v = QStringLiteral("4.60.000-7");
  ASSERT_TRUE(Atualizar(v));
  Sql(QStringLiteral("create table configl (recno int, impressorafiscal varchar(30))"), BancoLocal());
  Sql(QStringLiteral("insert into configl values (9,'BEMATECH MP-4000')"), BancoLocal());
  Sql(QStringLiteral("create table senhaest (apelido varchar(40), nome varchar(50), tipousuario varchar(10), "
                     "senha varchar(40))"),
      Nome());
  Sql(QStringLiteral("insert into senhaest values ('MARIA','Maria Antiga','NORMAL','m1')"), Nome());
  modulo->PrimeiroParametro = QStringLiteral("S");
  ASSERT_TRUE(Atualizar(v));
  EXPECT_FALSE(Tem(BancoLocal(), "configl"));
  EXPECT_EQ(Valor("select impressorafiscal from configgrl", BancoLocal()), "BEMATECH MP-4000");
  EXPECT_FALSE(Tem(Nome(), "senhaest"));
  EXPECT_EQ(Valor("select concat_ws('|',nome,direitosenha) from vendedor where apelido='MARIA'", Nome()),
            "Maria Antiga|m1");
}

TEST_F(AtualizacaoDeVersao, EstacaoMaisAntigaQueOServidorParaComAMensagem) {
  Proceda->TipoMicro.Text = QStringLiteral("ESTACAO");
  Variaveis->NomeModulo = QStringLiteral("VARNEL FISCAL");
  struct Caso {
    const char* rede;
    const char* sistema;
    bool segue;
    const char* mensagem;
  } casos[] = {
      {"4.61.000-001", "VarnelPAF", false,
       "ANA, (c) Você está utilizando a versão do grupo (4.60) inferior a Instalada no Servidor que é: (4.61), para "
       "retroagir a versão será necessário apagar o arquivo configgeral e configgrl e configversao. O Sistema será "
       "Abortado agora !!! Tecle (Enter)"},
      {"4.60.000-9", "VarnelPAF", false,
       "ANA (e) Você está utilizando a versão [4.60.000-007] inferior a versão [4.60.000-009 VARNEL FISCAL ] "
       "instalada no servidor não será possível continuar, será necessário atualizar a versão da sua máquina !!!"},
      {"4.60.000-9", "migrador", true, nullptr},
  };
  for (const auto& c : casos) {
    // The workstation's own row is made on the first run; a newer module
    // version keeps the walks out of this test.
    modulo->CriaConfigVersao();
    Sql(QStringLiteral("update configversao set VersaoVarnelFi='%1',VersaoEstoque='9.00.000-000'")
            .arg(QLatin1String(c.rede)),
        Nome());
    const size_t antes = Roteiro.Mensagens().size();
    EXPECT_EQ(Atualizar(QStringLiteral("4.60.000-7"), QLatin1String(c.sistema)), c.segue) << c.rede;
    if (c.mensagem) {
      ASSERT_EQ(Roteiro.Mensagens().size(), antes + 1) << c.rede;
      EXPECT_EQ(Roteiro.Mensagens().back().Texto, QString::fromUtf8(c.mensagem));
    } else {
      EXPECT_EQ(Roteiro.Mensagens().size(), antes);
    }
    EXPECT_EQ(atualizacoes, 0);
  }
  EXPECT_EQ(Valor("select count(*) from configgrl", Proceda->VarnelLocal.Database), "1");
}

TEST_F(AtualizacaoDeVersao, PrimeiraEstacaoDaVersaoAtualizaOServidor) {
  Proceda->TipoMicro.Text = QStringLiteral("ESTACAO");
  // The report modules walk only their own tables, which keeps this short.
  Variaveis->NomeModulo = QStringLiteral("SPED");
  modulo->CriaLocConfigGrL();
  modulo->CriaConfigVersao();
  Sql("update configversao set VersaoVarnelFi='4.60.000-007'", Nome());
  ASSERT_TRUE(Atualizar(QStringLiteral("4.60.000-9")));
  EXPECT_TRUE(ModuloRelatorios);
  // The first workstation of a version records it in its row, in the local
  // version table and in the network one.
  EXPECT_EQ(VersaoLocal(), "4.60.000-009");
  EXPECT_EQ(VersaoTabelaLocal(), "4.60.000-009");
  EXPECT_EQ(VersaoRede(), "4.60.000-009");
  EXPECT_FALSE(Tem(Nome(), "configgrl"));
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
}

}  // namespace
