// The editable record set of the register screens: steps in order, refusals,
// text rules and checks, the save by record number with bound values and the
// new row's number from the connection; a set written only through itself
// keeps its rows equal to the table without reading them all again.
#include "support/teste.h"
#include "support/linhas_teste.h"
#include "support/mesmo_servidor.h"

#include "platform/sonda_banco.h"
#include "shared/integridade_registro.h"
#include "shared/proceda.h"
#include "shared/registro_editavel.h"

namespace {

class RegistroEditavel : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    CriarProduto();
  }
  void CriarProduto(const QString& extra = QString()) {
    Rede(QStringLiteral("drop table if exists produto"));
    Rede(QStringLiteral("create table produto (recno int auto_increment primary key, nome varchar(40), "
                        "preco double(16,4), dia date") + extra + QLatin1Char(')'));
    Rede(QStringLiteral("insert into produto (nome,preco) values ('A',1),('B',2)"));
  }
  void Rede(const QString& sql) { Sql(sql, Nome()); }
  QString ValorRede(const QString& sql) { return Valor(sql, Nome()); }
  // A row's record number as the server gave it (a cluster gives them in steps).
  qint64 Numero(const QString& nome) {
    return ValorRede(QStringLiteral("select recno from produto where nome=") + TextoSql(nome)).toLongLong();
  }
};

TEST_F(RegistroEditavel, PassosEmOrdemERecusas) {
  TRegistroEditavel r(&Proceda->VarnelRede, QStringLiteral("produto"));
  QStringList passos;
  bool aceitar = false;
  r.AntesInserir = [&] { passos << "antes inserir"; return aceitar; };
  r.DepoisInserir = [&] { passos << "depois inserir"; };
  r.AntesEditar = [&] { passos << "antes editar"; return aceitar; };
  r.DepoisEditar = [&] { passos << "depois editar"; };
  r.AntesGravar = [&] { passos << "antes gravar"; return aceitar; };
  r.DepoisGravar = [&] { passos << "depois gravar"; };
  r.DepoisCancelar = [&] { passos << "depois cancelar"; };
  r.DepoisRolar = [&] { passos << "rolar"; };
  r.Abrir(QStringLiteral("select * from produto order by recno"));
  EXPECT_EQ(r.Quantidade(), 2);

  // Refused steps leave the set browsing.
  EXPECT_FALSE(r.Inserir());
  EXPECT_FALSE(r.DefinirValor(QStringLiteral("nome"), QStringLiteral("X")));
  EXPECT_EQ(r.Estado(), TRegistroEditavel::TEstado::Navegacao);

  aceitar = true;
  ASSERT_TRUE(r.Editar());
  r.DefinirValor(QStringLiteral("NOME"), QStringLiteral("Z"));
  aceitar = false;
  EXPECT_FALSE(r.Gravar());
  EXPECT_TRUE(r.Editando());
  r.Cancelar();
  EXPECT_EQ(r.Texto(QStringLiteral("nome")), QStringLiteral("A"));
  EXPECT_EQ(ValorRede(QStringLiteral("select group_concat(nome order by recno) from produto")), QStringLiteral("A,B"));
  EXPECT_EQ(passos, (QStringList{"rolar", "antes inserir", "antes editar", "antes editar", "depois editar",
                                 "antes gravar", "depois cancelar"}));
}

TEST_F(RegistroEditavel, RegraDeTextoEVerificacao) {
  TRegistroEditavel r(&Proceda->VarnelRede, QStringLiteral("produto"));
  r.RegraTexto[QStringLiteral("nome")] = [&](const QString& t) { r.DefinirValor(QStringLiteral("nome"), t.toUpper()); };
  r.Verificacao[QStringLiteral("preco")] = [&] { return r.Numero(QStringLiteral("preco")) >= 0; };
  r.Abrir(QStringLiteral("select * from produto order by recno"));
  r.DefinirTexto(QStringLiteral("nome"), QStringLiteral("caixa"));
  EXPECT_EQ(r.Texto(QStringLiteral("nome")), QStringLiteral("CAIXA"));
  EXPECT_TRUE(r.DefinirValor(QStringLiteral("preco"), 5.5));
  EXPECT_FALSE(r.DefinirValor(QStringLiteral("preco"), -1.0));
  EXPECT_DOUBLE_EQ(r.Numero(QStringLiteral("preco")), 5.5);
  ASSERT_TRUE(r.Gravar());
  EXPECT_EQ(ValorRede(QStringLiteral("select group_concat(nome,'|',preco order by recno) from produto")),
            QStringLiteral("CAIXA|5.5000,B|2.0000"));
}

TEST_F(RegistroEditavel, TextoComAspasVaiComoValor) {
  TRegistroEditavel r(&Proceda->VarnelRede, QStringLiteral("produto"));
  r.Abrir(QStringLiteral("select * from produto order by recno"));
  const qint64 a = Numero(QStringLiteral("A"));
  const QString nome = QStringLiteral("O'Brien \\ \"x\"; drop table produto");
  ASSERT_TRUE(r.Inserir());
  r.DefinirValor(QStringLiteral("nome"), nome);
  r.DefinirValor(QStringLiteral("dia"), QDate(2026, 3, 4));
  ASSERT_TRUE(r.Gravar());
  EXPECT_EQ(ValorRede(QStringLiteral("select nome from produto where dia='2026-03-04'")), nome);
  ASSERT_TRUE(r.IrPara(a));
  r.DefinirValor(QStringLiteral("nome"), nome);
  ASSERT_TRUE(r.Gravar());
  EXPECT_EQ(ValorRede(QStringLiteral("select count(*) from produto where nome=") + TextoSql(nome)), QStringLiteral("2"));
}

TEST_F(RegistroEditavel, NovaLinhaTemONumeroDaConexao) {
  TRegistroEditavel r(&Proceda->VarnelRede, QStringLiteral("produto"));
  r.Abrir(QStringLiteral("select * from produto order by recno"));
  qint64 noPasso = 0;
  r.DepoisGravar = [&] {
    // Another workstation inserts right after this one.
    Rede(QStringLiteral("insert into produto (nome) values ('outro')"));
    noPasso = r.Recno();
  };
  ASSERT_TRUE(r.Inserir());
  r.DefinirValor(QStringLiteral("nome"), QStringLiteral("meu"));
  ASSERT_TRUE(r.Gravar());
  EXPECT_EQ(noPasso, Numero(QStringLiteral("meu")));
  EXPECT_EQ(r.Texto(QStringLiteral("nome")), QStringLiteral("meu"));
  EXPECT_GT(Numero(QStringLiteral("outro")), noPasso);
}

TEST_F(RegistroEditavel, ExcluiPelaLinhaAtual) {
  TRegistroEditavel r(&Proceda->VarnelRede, QStringLiteral("produto"));
  bool deixar = false;
  r.AntesExcluir = [&] { return deixar; };
  r.Abrir(QStringLiteral("select * from produto order by recno"));
  r.Ultimo();
  EXPECT_FALSE(r.Excluir());
  deixar = true;
  ASSERT_TRUE(r.Excluir());
  EXPECT_EQ(ValorRede(QStringLiteral("select group_concat(nome) from produto")), QStringLiteral("A"));
  EXPECT_EQ(r.Quantidade(), 1);
  EXPECT_EQ(r.Texto(QStringLiteral("nome")), QStringLiteral("A"));
}

TEST_F(RegistroEditavel, EscritaSoPorAquiGuardaAsLinhasDaTabela) {
  const struct {
    const char* abertura;
    // Statements a save and a deletion send (the rows read again or not),
    // and the change an insertion tells.
    int comandosInsercao, comandosEdicao, comandosExclusao;
    TRegistroEditavel::TMudanca::TTipo mudanca;
  } casos[] = {
      {"select * from produto order by recno", 1, 2, 1, TRegistroEditavel::TMudanca::TTipo::Insercao},
      {"select * from produto order by nome", 2, 2, 2, TRegistroEditavel::TMudanca::TTipo::Leitura},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.abertura);
    CriarProduto(QStringLiteral(", situacao char(1) default 'N'"));
    TRegistroEditavel r(&Proceda->VarnelRede, QStringLiteral("produto"));
    r.SoEscritaPorAqui = true;
    r.Abrir(QString::fromUtf8(c.abertura));
    // recnoAtual: the row current after the step (0: not checked).
    auto conferir = [&](const char* passo, qint64 recnoAtual) {
      SCOPED_TRACE(passo);
      TConsulta lida(&Proceda->VarnelRede);
      lida.SetSQL(QString::fromUtf8(c.abertura));
      lida.Open();
      const int atual = r.Consulta.RecNo();
      EXPECT_EQ(LinhasDaConsulta(r.Consulta), LinhasDaConsulta(lida));
      r.Consulta.SetRecNo(atual);
      if (recnoAtual) {
        EXPECT_EQ(r.Recno(), recnoAtual);
      }
    };
    // A new row: the server's number, the column's default, the price as
    // stored (four decimals), the text as typed.
    for (const char* nome : {"C'3", "0"}) {
      ASSERT_TRUE(r.Inserir());
      r.DefinirValor(QStringLiteral("nome"), QString::fromUtf8(nome));
      r.DefinirValor(QStringLiteral("preco"), 1.23456);
      SondaDoBanco() = SondaBanco{};
      ASSERT_TRUE(r.Gravar());
      EXPECT_EQ(SondaDoBanco().Comandos, c.comandosInsercao);
      EXPECT_EQ(r.UltimaMudanca().Tipo, c.mudanca);
      EXPECT_EQ(r.UltimaMudanca().Anterior + 1, r.Geracao());
    }
    conferir("inserted", Numero(QStringLiteral("0")));
    // A row given its number, lower than the last, takes its place.
    const qint64 b = Numero(QStringLiteral("B")), c3 = Numero(QStringLiteral("C'3"));
    Rede(QStringLiteral("delete from produto where recno=%1").arg(b));
    r.Atualizar();
    ASSERT_TRUE(r.Inserir());
    r.DefinirValor(QStringLiteral("recno"), b);
    r.DefinirValor(QStringLiteral("nome"), QStringLiteral("B2"));
    ASSERT_TRUE(r.Gravar());
    conferir("numbered", b);
    // An edit, then a deletion.
    ASSERT_TRUE(r.IrPara(c3));
    r.DefinirValor(QStringLiteral("preco"), 7.77777);
    r.DefinirValor(QStringLiteral("dia"), QDate(2026, 5, 6));
    SondaDoBanco() = SondaBanco{};
    ASSERT_TRUE(r.Gravar());
    EXPECT_EQ(SondaDoBanco().Comandos, c.comandosEdicao);
    conferir("edited", c3);
    ASSERT_TRUE(r.IrPara(c3));
    SondaDoBanco() = SondaBanco{};
    ASSERT_TRUE(r.Excluir());
    EXPECT_EQ(SondaDoBanco().Comandos, c.comandosExclusao);
    conferir("deleted", 0);
  }
}

// A row added or removed by another route is found by the table's row
// count and highest number (read by the caller's own statement): only then
// are the rows held read again, and only while they are the whole table.
TEST_F(RegistroEditavel, LinhasConferidasComAQuantidadeEOUltimo) {
  const struct {
    const char* abertura;
    const char* escrita;  // by another route; "" none
    bool relidas;
  } casos[] = {
      {"select * from produto order by recno", "", false},
      {"select * from produto order by recno", "insert into produto (nome) values ('C')", true},
      {"select * from produto order by recno", "delete from produto where nome='A'", true},
      // As many rows, another highest number.
      {"select * from produto order by recno", "update produto set recno=7 where nome='B'", true},
      // Not the whole table in number order: every save reads again anyway.
      {"select * from produto order by nome", "insert into produto (nome) values ('C')", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.abertura) + " / " + c.escrita);
    CriarProduto();
    TRegistroEditavel r(&Proceda->VarnelRede, QStringLiteral("produto"));
    r.SoEscritaPorAqui = true;
    r.Abrir(QString::fromUtf8(c.abertura));
    if (*c.escrita) Rede(QString::fromUtf8(c.escrita));
    const qint64 quantidade = ValorRede(QStringLiteral("select count(*) from produto")).toLongLong(),
                 ultimo = ValorRede(QStringLiteral("select max(recno) from produto")).toLongLong();
    SondaDoBanco() = SondaBanco{};
    EXPECT_EQ(r.ConferirLinhas(quantidade, ultimo), c.relidas);
    EXPECT_EQ(SondaDoBanco().Comandos, c.relidas ? 1 : 0);
    if (c.relidas) {
      TConsulta lida(&Proceda->VarnelRede);
      lida.SetSQL(QString::fromUtf8(c.abertura));
      lida.Open();
      EXPECT_EQ(LinhasDaConsulta(r.Consulta), LinhasDaConsulta(lida));
    }
  }
  // Never while a row is being edited.
  TRegistroEditavel r(&Proceda->VarnelRede, QStringLiteral("produto"));
  r.SoEscritaPorAqui = true;
  r.Abrir(QStringLiteral("select * from produto order by recno"));
  ASSERT_TRUE(r.Inserir());
  EXPECT_FALSE(r.ConferirLinhas(r.Quantidade() + 1, 99));
  EXPECT_TRUE(r.Novo());
}

// New rows kept by a batch: written together, one statement for each run of
// rows with the same columns, in the order saved; each row's after-save step
// then runs with that row current, the rows held equal to the table.
TEST_F(RegistroEditavel, LoteGravadoJuntoEPassosLinhaALinha) {
  const struct {
    const char* caso;
    const char* abertura;
    bool conferir;
    const char* antes;  // by another route, after the rows were kept; "" none
    bool comPrecoNulo;  // the second row without a price: a run of its own
    int comandos;       // to write the batch
    int guardadas;      // rows the batch kept
  } casos[] = {
      {"whole table", "select * from produto order by recno", true, "", false, 1, 3},
      {"unchecked", "select * from produto order by recno", false, "", false, 1, 3},
      {"another route's row", "select * from produto order by recno", true, "insert into produto (nome) values ('X')",
       false, 3, 3},
      {"runs of columns", "select * from produto order by recno", true, "", true, 3, 3},
      // Not the whole table: each save writes at once, as without a batch.
      {"other order", "select * from produto order by nome", true, "", false, 0, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    CriarProduto();
    TRegistroEditavel r(&Proceda->VarnelRede, QStringLiteral("produto"));
    r.SoEscritaPorAqui = true;
    r.ConferirNaInsercao = c.conferir;
    r.Abrir(QString::fromUtf8(c.abertura));
    // The row current at each step: its number and price as held.
    QStringList passos;
    r.DepoisGravar = [&] {
      passos << r.Texto(QStringLiteral("recno")) + QLatin1Char('|') + r.Texto(QStringLiteral("nome")) +
                    QLatin1Char('|') + r.Texto(QStringLiteral("preco"));
    };
    r.IniciarLote();
    const char* nomes[] = {"C'3", "D", "E"};
    for (int i = 0; i < 3; ++i) {
      ASSERT_TRUE(r.Inserir());
      r.DefinirValor(QStringLiteral("nome"), QString::fromUtf8(nomes[i]));
      if (!(c.comPrecoNulo && i == 1)) r.DefinirValor(QStringLiteral("preco"), 1.23456 * (i + 1));
      ASSERT_TRUE(r.Gravar());
      EXPECT_FALSE(r.Editando());
    }
    EXPECT_EQ(r.LinhasNoLote(), c.guardadas);
    if (*c.antes) Rede(QString::fromUtf8(c.antes));
    SondaDoBanco() = SondaBanco{};
    const QList<qint64> escritas = r.GravarLote();
    EXPECT_EQ(SondaDoBanco().Comandos, c.comandos);
    EXPECT_FALSE(r.EmLote());
    // Each as the table holds it (the price to four decimals), in order.
    EXPECT_EQ(passos.join(QStringLiteral("; ")),
              ValorRede(QStringLiteral("select group_concat(recno,'|',nome,'|',coalesce(preco+0,'') order by recno "
                                       "separator '; ') from produto where nome in ('C''3','D','E')")));
    if (c.guardadas) {
      EXPECT_EQ(escritas, (QList<qint64>{Numero(QStringLiteral("C'3")), Numero(QStringLiteral("D")),
                                         Numero(QStringLiteral("E"))}));
    } else {
      EXPECT_TRUE(escritas.isEmpty());
    }
    TConsulta lida(&Proceda->VarnelRede);
    lida.SetSQL(QString::fromUtf8(c.abertura));
    lida.Open();
    EXPECT_EQ(LinhasDaConsulta(r.Consulta), LinhasDaConsulta(lida));
    EXPECT_EQ(ValorRede(QStringLiteral("select count(*) from produto")), *c.antes ? QStringLiteral("6") : QStringLiteral("5"));
  }
}

// An after-save step that reads the rows again (a row refused and taken
// out): the rows after it are taken as read, and a row that reading no
// longer finds gets no step.
TEST_F(RegistroEditavel, LoteDepoisDeUmaLeituraTomaAsLinhasComoLidas) {
  TRegistroEditavel r(&Proceda->VarnelRede, QStringLiteral("produto"));
  r.SoEscritaPorAqui = true;
  r.ConferirNaInsercao = true;
  r.Abrir(QStringLiteral("select * from produto order by recno"));
  QStringList passos;
  r.DepoisGravar = [&] {
    const QString nome = r.Texto(QStringLiteral("nome"));
    passos << nome + QLatin1Char('=') + r.Texto(QStringLiteral("preco"));
    if (nome != QLatin1String("C")) return;
    // Its step takes the next row out and changes the one after it.
    Rede(QStringLiteral("delete from produto where nome='D'"));
    Rede(QStringLiteral("update produto set preco=9 where nome='E'"));
    r.Atualizar();
  };
  r.IniciarLote();
  for (const char* nome : {"C", "D", "E"}) {
    ASSERT_TRUE(r.Inserir());
    r.DefinirValor(QStringLiteral("nome"), QString::fromUtf8(nome));
    r.DefinirValor(QStringLiteral("preco"), 1.0);
    ASSERT_TRUE(r.Gravar());
  }
  EXPECT_EQ(r.GravarLote().size(), 3);
  EXPECT_EQ(passos, (QStringList{"C=1", "E=9"}));
  TConsulta lida(&Proceda->VarnelRede);
  lida.SetSQL(QStringLiteral("select * from produto order by recno"));
  lida.Open();
  EXPECT_EQ(LinhasDaConsulta(r.Consulta), LinhasDaConsulta(lida));
}

// The rows of the table under a condition: a save takes the row it wrote and
// reads only the condition's row count and highest number; a row another
// route added or removed meanwhile, or a row the save moved out of the
// condition, has every row read again. Any other statement is read again
// after each save, as always.
TEST_F(RegistroEditavel, LinhasDeUmaCondicaoConferidasAposGravar) {
  const struct {
    const char* abertura;
    const char* antes;    // by another route before the save; "" none
    const char* nome;     // the name saved ("" an edit of B's price)
    int comandos;         // statements the save sends
    bool relidas;         // every row read again
  } casos[] = {
      {"select * from produto where nome<'M' order by recno", "", "C", 2, false},
      {"select * from produto where nome<'M' order by recno", "", "", 3, false},
      {"select * from produto where nome<'M' order by recno", "insert into produto (nome) values ('D')", "C", 3, true},
      {"select * from produto where nome<'M' order by recno", "delete from produto where nome='A'", "C", 3, true},
      // The row saved falls outside the condition.
      {"select * from produto where nome<'M' order by recno", "", "Z", 3, true},
      // Not in number order, or a bound value: read again.
      {"select * from produto where nome<'M' order by nome", "", "C", 2, true},
      {"select * from produto where nome<>':' order by recno", "", "C", 2, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.abertura) + " / " + c.antes + " / " + c.nome);
    CriarProduto();
    TRegistroEditavel r(&Proceda->VarnelRede, QStringLiteral("produto"));
    r.ConferirAposGravar = true;
    r.Abrir(QString::fromUtf8(c.abertura));
    if (*c.antes) Rede(QString::fromUtf8(c.antes));
    if (*c.nome) {
      ASSERT_TRUE(r.Inserir());
      r.DefinirValor(QStringLiteral("nome"), QString::fromUtf8(c.nome));
    } else {
      ASSERT_TRUE(r.IrPara(Numero(QStringLiteral("B"))));
      r.DefinirValor(QStringLiteral("preco"), 9.5);
    }
    SondaDoBanco() = SondaBanco{};
    ASSERT_TRUE(r.Gravar());
    EXPECT_EQ(SondaDoBanco().Comandos, c.comandos);
    EXPECT_EQ(r.UltimaMudanca().Tipo == TRegistroEditavel::TMudanca::TTipo::Leitura, c.relidas);
    const int atual = r.Consulta.RecNo();
    TConsulta lida(&Proceda->VarnelRede);
    lida.SetSQL(QString::fromUtf8(c.abertura));
    lida.Open();
    EXPECT_EQ(LinhasDaConsulta(r.Consulta), LinhasDaConsulta(lida));
    r.Consulta.SetRecNo(atual);
    // The row saved is the current one (when the rows still hold it).
    if (*c.nome && std::string(c.nome) != "Z") {
      EXPECT_EQ(r.Texto(QStringLiteral("nome")), QString::fromUtf8(c.nome));
    }
  }
  // Opened again by the same statement: the rows held, the first current,
  // its after-scroll step run; by another statement, read.
  CriarProduto();
  TRegistroEditavel r(&Proceda->VarnelRede, QStringLiteral("produto"));
  r.ConferirAposGravar = true;
  int rolagens = 0;
  r.DepoisRolar = [&] { ++rolagens; };
  const QString mesma = QStringLiteral("select * from produto where nome<'M' order by recno");
  r.Abrir(mesma);
  r.Ultimo();
  SondaDoBanco() = SondaBanco{};
  rolagens = 0;
  r.AbrirSeOutra(mesma);
  EXPECT_EQ(SondaDoBanco().Comandos, 0);
  EXPECT_EQ(rolagens, 1);
  EXPECT_EQ(r.Texto(QStringLiteral("nome")), QStringLiteral("A"));
  r.AbrirSeOutra(QStringLiteral("select * from produto where nome>'A' order by recno"));
  EXPECT_EQ(SondaDoBanco().Comandos, 1);
  EXPECT_EQ(r.Texto(QStringLiteral("nome")), QStringLiteral("B"));
}

// A statement known to hold no rows (a sale's items under a number just
// drawn) is opened without a read while the rows held are of the same
// table's columns: none held, the after-scroll step run, and a row saved
// then is kept and checked under the new condition; a row another route
// wrote meanwhile is found there (read again by the new statement). Held
// rows of another statement's shape, or none open, are read.
TEST_F(RegistroEditavel, AberturaSemLinhasSemLeitura) {
  const struct {
    const char* antes;  // the statement held ("" none open)
    int comandos;       // statements the empty opening sends
  } casos[] = {
      {"select * from produto where nome<'M' order by recno", 0},
      {"select * from produto order by recno", 1},
      {"", 1},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.antes);
    CriarProduto();
    TRegistroEditavel r(&Proceda->VarnelRede, QStringLiteral("produto"));
    r.ConferirAposGravar = true;
    r.ContagemDepoisDeGravar = true;
    int rolagens = 0;
    r.DepoisRolar = [&] { ++rolagens; };
    if (*c.antes) r.Abrir(QString::fromUtf8(c.antes));
    const quint64 geracao = r.Geracao();
    const QString nova = QStringLiteral("select * from produto where nome='N' order by recno");
    SondaDoBanco() = SondaBanco{};
    rolagens = 0;
    r.AbrirSemLinhas(nova);
    EXPECT_EQ(SondaDoBanco().Comandos, c.comandos);
    EXPECT_EQ(rolagens, 1);
    EXPECT_TRUE(r.Vazio());
    EXPECT_NE(r.Geracao(), geracao);
    // Saved under the new statement, and held as the table has it.
    ASSERT_TRUE(r.Inserir());
    r.DefinirValor(QStringLiteral("nome"), QStringLiteral("N"));
    ASSERT_TRUE(r.Gravar());
    EXPECT_EQ(r.Quantidade(), 1);
    EXPECT_EQ(r.Texto(QStringLiteral("nome")), QStringLiteral("N"));
    // Another route's row under the condition: found by the new statement.
    Rede(QStringLiteral("insert into produto (nome) values ('N')"));
    EXPECT_TRUE(r.ConferirLinhas(2, Numero(QStringLiteral("B")) + 100));
    TConsulta lida(&Proceda->VarnelRede);
    lida.SetSQL(nova);
    lida.Open();
    EXPECT_EQ(LinhasDaConsulta(r.Consulta), LinhasDaConsulta(lida));
    EXPECT_EQ(r.Quantidade(), 2);
  }
}

// A statement whose one row the caller has just written, and holds as the
// insert returned it, is opened without a read while the rows held are of
// the same table's columns: that row held and current, the after-scroll
// step run on it, and the rows read again by the new statement. Held rows
// of another statement's shape, none open, or a row over other columns: read.
TEST_F(RegistroEditavel, AberturaComALinhaGravadaSemLeitura) {
  const struct {
    const char* antes;     // the statement held ("" none open)
    const char* colunas;   // the columns the insert answered with
    int comandos;          // statements the opening sends
  } casos[] = {
      {"select * from produto where nome<'M' order by recno", "*", 0},
      {"select * from produto order by recno", "*", 1},
      {"", "*", 1},
      {"select * from produto where nome<'M' order by recno", "recno,nome", 1},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.antes) + " / " + c.colunas);
    CriarProduto();
    TRegistroEditavel r(&Proceda->VarnelRede, QStringLiteral("produto"));
    QStringList rolagens;
    r.DepoisRolar = [&] { rolagens << r.Texto(QStringLiteral("nome")); };
    if (*c.antes) r.Abrir(QString::fromUtf8(c.antes));
    TConsulta escrita(&Proceda->VarnelRede);
    escrita.SetSQL(QStringLiteral("insert into produto (nome,preco) values ('N',7) returning ") +
                   QLatin1String(c.colunas));
    escrita.Open();
    const QString nova = QStringLiteral("select * from produto where nome='N'");
    SondaDoBanco() = SondaBanco{};
    rolagens.clear();
    r.AbrirComLinha(nova, escrita);
    EXPECT_EQ(SondaDoBanco().Comandos, c.comandos);
    EXPECT_EQ(rolagens, QStringList{QStringLiteral("N")});
    TConsulta lida(&Proceda->VarnelRede);
    lida.SetSQL(nova);
    lida.Open();
    EXPECT_EQ(LinhasDaConsulta(r.Consulta), LinhasDaConsulta(lida));
    // Read again, by the new statement.
    Rede(QStringLiteral("update produto set preco=8 where nome='N'"));
    r.Atualizar();
    EXPECT_EQ(r.Numero(QStringLiteral("preco")), 8);
    EXPECT_EQ(r.Quantidade(), 1);
  }
}

// A row written by a route of the caller's own is taken into the rows held
// by its record number: in place of its row, or as a new row in its place
// in record-number order; each change is told with its row, and a row over
// other columns is refused with nothing changed.
TEST_F(RegistroEditavel, LinhaGravadaPorOutraRotaTomadaPeloNumero) {
  using Tipo = TRegistroEditavel::TMudanca::TTipo;
  Rede(QStringLiteral("insert into produto (nome,preco) values ('C',3),('D',4)"));
  const qint64 b = Numero(QStringLiteral("B")), c = Numero(QStringLiteral("C"));
  TRegistroEditavel r(&Proceda->VarnelRede, QStringLiteral("produto"));
  const QString todas = QStringLiteral("select * from produto order by recno");
  r.Abrir(todas);
  const struct {
    const char* passo;
    QString antes, sql;  // what another route did before, and the write itself
    const char* nome;    // the row written
    Tipo tipo;
    int linha;
  } casos[] = {
      {"an edit of another row", {}, QStringLiteral("update produto set nome='B2' where recno=%1").arg(b), "B2",
       Tipo::Edicao, 2},
      {"an edit of the current row", {}, QStringLiteral("update produto set preco=9 where nome='B2'"), "B2",
       Tipo::Edicao, 2},
      {"a new row", {}, QStringLiteral("insert into produto (nome) values ('E')"), "E", Tipo::Insercao, 5},
      {"a row numbered below the last", QStringLiteral("delete from produto where recno=%1").arg(c),
       QStringLiteral("insert into produto (recno,nome) values (%1,'C2')").arg(c), "C2", Tipo::Insercao, 3},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.passo);
    if (!k.antes.isEmpty()) {
      Rede(k.antes);
      r.Abrir(todas);
    }
    Rede(k.sql);
    TConsulta escrita(&Proceda->VarnelRede);
    escrita.SetSQL(QStringLiteral("select * from produto where recno=%1").arg(Numero(QString::fromUtf8(k.nome))));
    escrita.Open();
    const quint64 geracao = r.Geracao();
    ASSERT_TRUE(r.TomarLinha(escrita));
    EXPECT_EQ(r.UltimaMudanca().Tipo, k.tipo);
    EXPECT_EQ(r.UltimaMudanca().Linha, k.linha);
    EXPECT_EQ(r.UltimaMudanca().Anterior, geracao);
    EXPECT_EQ(r.Consulta.RecNo(), k.linha);
    TConsulta lida(&Proceda->VarnelRede);
    lida.SetSQL(todas);
    lida.Open();
    const int atual = r.Consulta.RecNo();
    EXPECT_EQ(LinhasDaConsulta(r.Consulta), LinhasDaConsulta(lida));
    r.Consulta.SetRecNo(atual);
  }
  // A row over other columns: refused, nothing changed.
  TConsulta outra(&Proceda->VarnelRede);
  outra.SetSQL(QStringLiteral("select recno,nome from produto where recno=%1").arg(b));
  outra.Open();
  const quint64 geracao = r.Geracao();
  EXPECT_FALSE(r.TomarLinha(outra));
  EXPECT_EQ(r.Geracao(), geracao);
}

// A value a route of the caller's own wrote into the current row's table
// row, taken into the row held as an edit of that row (a screen updates just
// its line); refused while editing or on no row.
TEST_F(RegistroEditavel, ValorEscritaPorOutraRotaTomadoNaLinha) {
  using Tipo = TRegistroEditavel::TMudanca::TTipo;
  TRegistroEditavel r(&Proceda->VarnelRede, QStringLiteral("produto"));
  r.Abrir(QStringLiteral("select * from produto order by recno"));
  ASSERT_TRUE(r.IrPara(Numero(QStringLiteral("B"))));
  Rede(QStringLiteral("update produto set nome='B2' where nome='B'"));
  const quint64 geracao = r.Geracao();
  ASSERT_TRUE(r.TomarValor(QStringLiteral("nome"), QStringLiteral("B2")));
  EXPECT_EQ(r.UltimaMudanca().Tipo, Tipo::Edicao);
  EXPECT_EQ(r.UltimaMudanca().Linha, 2);
  EXPECT_EQ(r.UltimaMudanca().Anterior, geracao);
  EXPECT_EQ(r.Texto(QStringLiteral("nome")), QStringLiteral("B2"));
  TConsulta lida(&Proceda->VarnelRede);
  lida.SetSQL(QStringLiteral("select * from produto order by recno"));
  lida.Open();
  EXPECT_EQ(LinhasDaConsulta(r.Consulta), LinhasDaConsulta(lida));
  // While editing, or past the last row: nothing taken, no change.
  ASSERT_TRUE(r.Editar());
  EXPECT_FALSE(r.TomarValor(QStringLiteral("nome"), QStringLiteral("X")));
  r.Cancelar();
  r.Consulta.Next();
  r.Consulta.Next();
  ASSERT_TRUE(r.Consulta.Eof());
  const quint64 depois = r.Geracao();
  EXPECT_FALSE(r.TomarValor(QStringLiteral("nome"), QStringLiteral("X")));
  EXPECT_EQ(r.Geracao(), depois);
}

// Two sets over the same rows (a screen's grid beside the set it saves
// through): the row one saves is taken by the other without reading every
// row again while both hold the rows the table has; a row another terminal
// added meanwhile, or a set over other rows, leaves the caller to read them.
TEST_F(RegistroEditavel, LinhaGravadaPorOutroConjuntoDasMesmasLinhas) {
  using Tipo = TRegistroEditavel::TMudanca::TTipo;
  const QString baratos = QStringLiteral("select * from produto where preco<10 order by recno");
  TRegistroEditavel grava(&Proceda->VarnelRede, QStringLiteral("produto"));
  TRegistroEditavel mostra(&Proceda->VarnelRede, QStringLiteral("produto"));
  grava.ConferirAposGravar = true;
  const auto gravarNovo = [&](const QString& nome) {
    grava.AbrirSeOutra(baratos);
    ASSERT_TRUE(grava.Inserir());
    grava.DefinirValor(QStringLiteral("nome"), nome);
    grava.DefinirValor(QStringLiteral("preco"), 5);
    ASSERT_TRUE(grava.Gravar());
  };
  const auto lidas = [&] {
    TConsulta q(&Proceda->VarnelRede);
    q.SetSQL(baratos);
    q.Open();
    return LinhasDaConsulta(q);
  };
  grava.Abrir(baratos);
  mostra.Abrir(baratos);
  gravarNovo(QStringLiteral("C"));
  const quint64 geracao = mostra.Geracao();
  SondaDoBanco() = SondaBanco{};
  EXPECT_TRUE(mostra.TomarGravadaPor(grava));
  EXPECT_EQ(SondaDoBanco().Comandos, 0);
  EXPECT_EQ(mostra.UltimaMudanca().Tipo, Tipo::Insercao);
  EXPECT_EQ(mostra.UltimaMudanca().Anterior, geracao);
  EXPECT_EQ(mostra.Texto(QStringLiteral("nome")), QStringLiteral("C"));
  EXPECT_EQ(LinhasDaConsulta(mostra.Consulta), lidas());

  // Another terminal's row: the saving set reads its rows again, the other
  // is left to do the same.
  Rede(QStringLiteral("insert into produto (nome,preco) values ('X',1)"));
  gravarNovo(QStringLiteral("D"));
  EXPECT_EQ(LinhasDaConsulta(grava.Consulta), lidas());
  EXPECT_FALSE(mostra.TomarGravadaPor(grava));
  mostra.Abrir(baratos);
  EXPECT_EQ(LinhasDaConsulta(mostra.Consulta), lidas());

  // Over other rows, or while editing: nothing taken.
  gravarNovo(QStringLiteral("E"));
  TRegistroEditavel outras(&Proceda->VarnelRede, QStringLiteral("produto"));
  outras.Abrir(QStringLiteral("select * from produto where preco<9 order by recno"));
  const int antes = outras.Quantidade();
  EXPECT_FALSE(outras.TomarGravadaPor(grava));
  EXPECT_EQ(outras.Quantidade(), antes);
  ASSERT_TRUE(mostra.Editar());
  EXPECT_FALSE(mostra.TomarGravadaPor(grava));
}

// Two stations on one row, each through a set on its own connection: the
// other saves first, then this one saves what it typed. A column only the
// other changed keeps its change; one both changed is told with what is
// stored, nothing written and the row still in edit, and the next save
// writes what was typed; the value the other already stored is no clash; a
// change of case is a change; a row the other removed refuses the save. A
// save that meets no change of the other's sends what it sends alone.
TEST_F(RegistroEditavel, DuasEstacoesNaMesmaLinha) {
  TConexao conexao;
  conexao.Database = Nome();
  AbrirNoMesmoServidor(conexao, Proceda->VarnelRede);
  const QString linha = QStringLiteral("select concat_ws('|',nome,preco,coalesce(dia,'-')) from produto where recno=");
  const struct {
    const char* caso;
    const char* outraColuna;  // null: the other station removes the row
    QVariant outroValor;
    const char* coluna;
    QVariant valor;
    const char* choque;      // the message, empty when none
    const char* gravada;     // the row stored after this station's first save
    const char* segunda;     // and after its second (the first refused)
  } casos[] = {
      {"other column", "preco", 7.0, "nome", QStringLiteral("X"), "", "X|7.0000|-", nullptr},
      {"same column", "nome", QStringLiteral("Y"), "nome", QStringLiteral("X"),
       "o registro foi alterado em outra estação enquanto você o editava: nome [Y]", "Y|1.0000|-", "X|1.0000|-"},
      {"same value", "nome", QStringLiteral("X"), "nome", QStringLiteral("X"), "", "X|1.0000|-", nullptr},
      {"case only", "nome", QStringLiteral("a"), "nome", QStringLiteral("X"),
       "o registro foi alterado em outra estação enquanto você o editava: nome [a]", "a|1.0000|-", "X|1.0000|-"},
      {"a date", "dia", QDate(2026, 3, 5), "dia", QDate(2026, 4, 1),
       "o registro foi alterado em outra estação enquanto você o editava: dia [05/03/2026]", "A|1.0000|2026-03-05",
       "A|1.0000|2026-04-01"},
      {"a number", "preco", 2.5, "preco", 3.25,
       "o registro foi alterado em outra estação enquanto você o editava: preco [2.5]", "A|2.5000|-", "A|3.2500|-"},
      {"removed", nullptr, QVariant(), "nome", QStringLiteral("X"),
       "o registro foi excluído em outra estação enquanto você o editava", "", nullptr},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    CriarProduto();
    const qint64 a = Numero(QStringLiteral("A"));
    TRegistroEditavel aqui(&Proceda->VarnelRede, QStringLiteral("produto")),
        outra(&conexao, QStringLiteral("produto"));
    for (TRegistroEditavel* r : {&aqui, &outra}) {
      r->Abrir(QStringLiteral("select * from produto order by recno"));
      ASSERT_TRUE(r->IrPara(a));
    }
    ASSERT_TRUE(aqui.DefinirValor(QString::fromLatin1(c.coluna), c.valor));
    if (c.outraColuna) {
      ASSERT_TRUE(outra.DefinirValor(QString::fromLatin1(c.outraColuna), c.outroValor));
      ASSERT_TRUE(outra.Gravar());
    } else {
      ASSERT_TRUE(outra.Excluir());
    }
    SondaDoBanco() = SondaBanco{};
    try {
      EXPECT_TRUE(aqui.Gravar());
      EXPECT_STREQ(c.choque, "");
    } catch (const ErroBanco& e) {
      EXPECT_EQ(e.Mensagem, QString::fromUtf8(c.choque));
      EXPECT_EQ(e.Codigo, 0u);  // no conflict of the server's, which a write would run again
      EXPECT_TRUE(aqui.Editando());
      EXPECT_EQ(aqui.Campo(QString::fromLatin1(c.coluna)), c.valor);
    }
    // The common path: the update alone, then the rows read again.
    if (QLatin1String(c.caso) == QLatin1String("other column")) {
      EXPECT_EQ(SondaDoBanco().Comandos, 2);
    }
    EXPECT_EQ(ValorRede(linha + QString::number(a)), QString::fromUtf8(c.gravada));
    if (c.segunda) {
      ASSERT_TRUE(aqui.Gravar());
      EXPECT_FALSE(aqui.Editando());
      EXPECT_EQ(ValorRede(linha + QString::number(a)), QString::fromUtf8(c.segunda));
      TConsulta lida(&Proceda->VarnelRede);
      lida.SetSQL(QStringLiteral("select * from produto order by recno"));
      lida.Open();
      EXPECT_EQ(LinhasDaConsulta(aqui.Consulta), LinhasDaConsulta(lida));
    } else if (aqui.Editando()) {
      aqui.Cancelar();
    }
    EXPECT_EQ(ValorRede(QStringLiteral("select count(*) from produto where nome='B'")), QStringLiteral("1"));
  }
}

// The same on a table the fiscal edition stamps, whose save and stamp are
// one transaction: a clash writes nothing and leaves the other station's
// stamp intact; the next save writes and stamps the row.
TEST_F(RegistroEditavel, DuasEstacoesNumaTabelaCarimbada) {
  Rede(QStringLiteral("create table estoque (recno int auto_increment primary key, empresa varchar(15), "
                      "codigo varchar(11), descricao varchar(80), saldo double, atualizado date, tributaria varchar(4), "
                      "icms double, precovenda double, md5 varchar(255))"));
  Rede(QStringLiteral("create table configgrl (recno int auto_increment primary key, otm varchar(1))"));
  Rede(QStringLiteral("insert into configgrl (otm) values ('')"));
  Rede(QStringLiteral("insert into estoque (empresa,codigo,descricao,saldo,tributaria,icms,precovenda) "
                      "values ('LOJA','A','CANETA',10,'T',18,2)"));
  Proceda->VersaoEspecial.Text = QStringLiteral("PAF");
  const qint64 recno = ValorRede(QStringLiteral("select recno from estoque")).toLongLong();
  TConexao conexao;
  conexao.Database = Nome();
  AbrirNoMesmoServidor(conexao, Proceda->VarnelRede);
  TRegistroEditavel aqui(&Proceda->VarnelRede, QStringLiteral("estoque")), outra(&conexao, QStringLiteral("estoque"));
  const auto intacta = [recno] {
    QString marca = QStringLiteral("x");
    VerificaIntegridadeRegistro(QStringLiteral("estoque"), QStringLiteral("campo"), recno, marca);
    return marca.isEmpty();
  };
  const QString linha = QStringLiteral("select concat_ws('|',descricao,saldo,precovenda) from estoque");
  for (TRegistroEditavel* r : {&aqui, &outra}) r->Abrir(QStringLiteral("select * from estoque order by recno"));
  ASSERT_TRUE(outra.DefinirValor(QStringLiteral("saldo"), 4.0));
  ASSERT_TRUE(outra.Gravar());
  ASSERT_TRUE(aqui.DefinirValor(QStringLiteral("precovenda"), 3.0));
  ASSERT_TRUE(aqui.Gravar());
  EXPECT_EQ(ValorRede(linha), QStringLiteral("CANETA|4|3"));
  EXPECT_TRUE(intacta());

  ASSERT_TRUE(outra.DefinirValor(QStringLiteral("saldo"), 5.0));
  ASSERT_TRUE(outra.Gravar());
  const QString carimbo = ValorRede(QStringLiteral("select md5 from estoque"));
  ASSERT_TRUE(aqui.DefinirValor(QStringLiteral("saldo"), 9.0));
  EXPECT_THROW(aqui.Gravar(), ErroBanco);
  EXPECT_EQ(ValorRede(linha), QStringLiteral("CANETA|5|3"));
  EXPECT_EQ(ValorRede(QStringLiteral("select md5 from estoque")), carimbo);
  EXPECT_TRUE(intacta());
  ASSERT_TRUE(aqui.Gravar());
  EXPECT_EQ(ValorRede(linha), QStringLiteral("CANETA|9|3"));
  EXPECT_NE(ValorRede(QStringLiteral("select md5 from estoque")), carimbo);
  EXPECT_TRUE(intacta());
}

}  // namespace
