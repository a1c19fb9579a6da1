// The table structure engine: creation from a declaration, bringing a live
// table to a changed declaration, keys, and record-number repair.
#include "support/teste.h"

#include "platform/sonda_banco.h"
#include "shared/proceda.h"

namespace {

struct Coluna {
  const char* nome;
  const char* tipo;
  const char* tamanho;
};

class Estrutura : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    Proceda->AoRegistrarEvento = [this](const QString& op, const QString& det) { Eventos << op + "|" + det; };
  }

  bool Declarar(const QString& tabela, std::initializer_list<Coluna> colunas) {
    for (const Coluna& c : colunas)
      Proceda->DefineCampo(QString::fromLatin1(c.nome), QString::fromLatin1(c.tipo), QString::fromLatin1(c.tamanho));
    return Proceda->AtualizaEstrutura(QStringLiteral("Rede"), tabela);
  }

  // "name type" of each live column, in order.
  QStringList ColunasVivas(const QString& tabela) {
    QStringList r;
    TConsulta q(&Proceda->VarnelRede);
    q.SetSQL(QStringLiteral("select column_name, column_type from information_schema.columns where table_schema='%1' "
                            "and table_name='%2' order by ordinal_position")
                 .arg(Nome(), tabela));
    q.Open();
    for (; !q.Eof(); q.Next()) r << q.Fields(0).AsString().toLower() + " " + q.Fields(1).AsString();
    return r;
  }

  // How many statements of a kind the engine's connections ran so far.
  int Contagem(const char* comando) {
    int n = 0;
    for (TConexao* c : {&Proceda->ZComparador, &Proceda->zCriar}) {
      if (!c->Connected()) continue;
      TConsulta q(c);
      q.SetSQL(QStringLiteral("show session status like '%1'").arg(QLatin1String(comando)));
      q.Open();
      n += int(q.Fields(1).AsInteger());
    }
    return n;
  }

  bool Registrou(const QString& trecho) const {
    for (const QString& e : Eventos)
      if (e.contains(trecho)) return true;
    return false;
  }

  QStringList Eventos;
};

const std::initializer_list<Coluna> kCliente = {{"Recno", "Int", ""},          {"Nome", "VarChar", "40"},
                                                 {"valor", "double", "16,4"},   {"nascimento", "date", ""},
                                                 {"obs", "blob", ""},          {"ativo", "char", "1"}};

TEST_F(Estrutura, TabelaAusenteNasceComUmaSoCriacaoEDepoisNaoCustaAlteracao) {
  ASSERT_TRUE(Declarar(QStringLiteral("clientex"), kCliente));
  EXPECT_EQ(ColunasVivas(QStringLiteral("clientex")),
            (QStringList{"recno int(11)", "nome varchar(40)", "valor double(16,4)", "nascimento date", "obs blob",
                         "ativo char(1)"}));
  EXPECT_EQ(Valor(QStringLiteral("select group_concat(column_name) from information_schema.key_column_usage where "
                                 "table_schema='%1' and table_name='clientex' and constraint_name='PRIMARY'")
                      .arg(Nome())),
            QStringLiteral("recno"));
  EXPECT_EQ(Valor(QStringLiteral("select engine from information_schema.tables where table_schema='%1' and "
                                 "table_name='clientex'")
                      .arg(Nome())),
            QStringLiteral("InnoDB"));
  EXPECT_EQ(Contagem("Com_create_table"), 1);
  EXPECT_EQ(Contagem("Com_alter_table"), 0);

  Proceda->CriarIndice(QStringLiteral("Rede"), QStringLiteral("clientex"), QStringLiteral("inome"),
                       QStringLiteral("nome"));
  EXPECT_EQ(Contagem("Com_alter_table"), 1);

  // The same declaration again, with its key: nothing to alter, in a run or alone.
  for (bool emLote : {false, true}) {
    if (emLote) Proceda->IniciarVerificacaoEstrutura();
    ASSERT_TRUE(Declarar(QStringLiteral("clientex"), kCliente));
    Proceda->CriarIndice(QStringLiteral("Rede"), QStringLiteral("clientex"), QStringLiteral("inome"),
                         QStringLiteral("nome"));
    if (emLote) Proceda->EncerrarVerificacaoEstrutura();
  }
  EXPECT_EQ(Contagem("Com_alter_table"), 1);
  EXPECT_EQ(Contagem("Com_create_table"), 1);
  EXPECT_TRUE(Eventos.isEmpty()) << Eventos.join("\n").toStdString();
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
}

// A missing table is created with the indexes its declaration names right
// after the check, in its one CREATE TABLE; the first statement after the
// declaration finds it there. An index the server refuses leaves the table
// created as before, the refusal logged.
TEST_F(Estrutura, TabelaAusenteNasceComSeusIndicesNumaSoCriacao) {
  struct Caso {
    const char* tabela;
    const char* colunasIndice;
    const char* indices;  // the indexes afterwards
    bool recusado;  // the server refuses the first index
  };
  const Caso casos[] = {{"clientei", "nome,valor", "inome,ivalor,PRIMARY", false},
                        {"clientej", "semcoluna", "ivalor,PRIMARY", true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tabela);
    const QString t = QString::fromLatin1(c.tabela);
    const int criacoes = Contagem("Com_create_table"), alteracoes = Contagem("Com_alter_table");
    Proceda->IniciarVerificacaoEstrutura();
    ASSERT_TRUE(Declarar(t, kCliente));
    Proceda->CriarIndice(QStringLiteral("Rede"), t, QStringLiteral("inome"), QString::fromLatin1(c.colunasIndice));
    Proceda->CriarIndice(QStringLiteral("Rede"), t, QStringLiteral("ivalor"), QStringLiteral("valor"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from %1").arg(t), Nome()), QStringLiteral("0"));
    Proceda->EncerrarVerificacaoEstrutura();
    if (!c.recusado) {
      EXPECT_EQ(Contagem("Com_create_table") - criacoes, 1);
      EXPECT_EQ(Contagem("Com_alter_table") - alteracoes, 0);
    }
    EXPECT_EQ(Valor(QStringLiteral("select group_concat(distinct index_name order by index_name) from "
                                   "information_schema.statistics where table_schema='%1' and table_name='%2'")
                        .arg(Nome(), t)),
              QLatin1String(c.indices));
    EXPECT_EQ(Registrou(QStringLiteral("Indexa Sql")), c.recusado);
  }
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
}

TEST_F(Estrutura, IndiceNovoNumaTabelaLidaCustaSoSuaAlteracao) {
  ASSERT_TRUE(Declarar(QStringLiteral("clientek"), kCliente));
  // A later run reads the live tables once; the index it adds to one of them
  // is its one statement, and known afterwards without asking again.
  Proceda->IniciarVerificacaoEstrutura();
  ASSERT_TRUE(Declarar(QStringLiteral("clientek"), kCliente));
  QList<QByteArray> enviados;
  SondaDoBanco().AoEnviar = [&](const TConexao&, const QByteArray& sql) { enviados << sql; };
  for (int vez = 0; vez < 2; ++vez)
    Proceda->CriarIndice(QStringLiteral("Rede"), QStringLiteral("clientek"), QStringLiteral("inome"),
                         QStringLiteral("nome,valor"));
  SondaDoBanco().AoEnviar = nullptr;
  Proceda->EncerrarVerificacaoEstrutura();
  ASSERT_EQ(enviados.size(), 1) << QByteArrayList(enviados).join('\n').toStdString();
  EXPECT_TRUE(enviados.front().toLower().contains("add index inome")) << enviados.front().toStdString();
  EXPECT_EQ(Valor(QStringLiteral("select group_concat(column_name order by seq_in_index) from "
                                 "information_schema.statistics where table_schema='%1' and table_name='clientek' "
                                 "and index_name='inome'")
                      .arg(Nome())),
            QStringLiteral("nome,valor"));
}

TEST_F(Estrutura, DeclaracaoMudadaLevaATabelaVivaAEla) {
  // The event tables change silently; every other table logs what changed.
  for (const QString& tabela : {QStringLiteral("clientey"), QStringLiteral("lg011999")}) {
    Eventos.clear();
    ASSERT_TRUE(Declarar(tabela, kCliente));
    Sql(QStringLiteral("insert into %1 (nome, valor) values ('Ana', 12.5)").arg(tabela), Nome());
    const QString recno = Valor(QStringLiteral("select recno from %1").arg(tabela), Nome());
    // nome widened, obs dropped, email added; valor's precision is not compared.
    ASSERT_TRUE(Declarar(tabela, {{"Recno", "Int", ""},
                                  {"Nome", "VarChar", "60"},
                                  {"valor", "double", "12,2"},
                                  {"nascimento", "date", ""},
                                  {"ativo", "char", "1"},
                                  {"email", "varchar", "80"}}));
    EXPECT_EQ(ColunasVivas(tabela), (QStringList{"recno int(11)", "nome varchar(60)", "valor double(16,4)",
                                                 "nascimento date", "ativo char(1)", "email varchar(80)"}));
    EXPECT_EQ(Valor(QStringLiteral("select concat(recno, nome, valor) from %1").arg(tabela), Nome()),
              recno + QStringLiteral("Ana12.5000"));
    const bool registra = !tabela.startsWith("lg");
    EXPECT_EQ(Registrou("Reestruturação de Tamanho|Restruturação de tamanho Campo [nome]"), registra);
    EXPECT_EQ(Registrou("Reestruturação Exclusão|Restruturação Exclusão Campo [obs]"), registra);
    EXPECT_EQ(Eventos.size(), registra ? 2 : 0) << Eventos.join("\n").toStdString();
  }
}

// Each change alone brings the live table to its declaration: a column no
// longer declared, one declared longer, one of a larger text type, one new;
// a table as declared is left as it is.
TEST_F(Estrutura, CadaMudancaSozinhaLevaATabelaVivaAEla) {
  const auto mudar = [this](const QString& tabela, std::initializer_list<Coluna> depois) {
    EXPECT_TRUE(Declarar(tabela, {{"Recno", "Int", ""}, {"Nome", "VarChar", "40"}, {"obs", "text", ""}}));
    EXPECT_TRUE(Declarar(tabela, depois));
    return ColunasVivas(tabela);
  };
  EXPECT_EQ(mudar("sem_obs", {{"Recno", "Int", ""}, {"Nome", "VarChar", "40"}}),
            (QStringList{"recno int(11)", "nome varchar(40)"}));
  EXPECT_EQ(mudar("nome_maior", {{"Recno", "Int", ""}, {"Nome", "VarChar", "60"}, {"obs", "text", ""}}),
            (QStringList{"recno int(11)", "nome varchar(60)", "obs text"}));
  EXPECT_EQ(mudar("obs_maior", {{"Recno", "Int", ""}, {"Nome", "VarChar", "40"}, {"obs", "mediumtext", ""}}),
            (QStringList{"recno int(11)", "nome varchar(40)", "obs mediumtext"}));
  EXPECT_EQ(mudar("com_email",
                  {{"Recno", "Int", ""}, {"Nome", "VarChar", "40"}, {"obs", "text", ""}, {"email", "varchar", "80"}}),
            (QStringList{"recno int(11)", "nome varchar(40)", "obs text", "email varchar(80)"}));
  EXPECT_EQ(mudar("igual", {{"Recno", "Int", ""}, {"Nome", "VarChar", "40"}, {"obs", "text", ""}}),
            (QStringList{"recno int(11)", "nome varchar(40)", "obs text"}));
}

TEST_F(Estrutura, DeclaracaoMaisLargaQueUmaPaginaInnoDbEhCriadaEAumentada) {
  // 110 texts of 60 to 169 characters: more than InnoDB keeps inline in the
  // worst case, which its strict check refuses.
  auto declarar = [this](int colunas) {
    Proceda->DefineCampo("recno", "int");
    for (int i = 0; i < colunas; ++i) Proceda->DefineCampo(QStringLiteral("c%1").arg(i), "varchar", QString::number(60 + i));
    return Proceda->AtualizaEstrutura("Rede", "larga");
  };
  for (int colunas : {60, 110}) {
    Proceda->ZComparador.Disconnect();
    ASSERT_TRUE(declarar(colunas));
    EXPECT_EQ(ColunasVivas("larga").size(), colunas + 1);
  }
  EXPECT_EQ(ColunasVivas("larga").last(), "c109 varchar(169)");
  // The check is lifted for those statements alone, never for the session: a
  // cluster's other nodes run the statement's text, not this session's settings.
  for (TConexao* c : {&Proceda->ZComparador, &Proceda->zCriar}) {
    if (!c->Connected()) continue;
    TConsulta q(c);
    q.SetSQL(QStringLiteral("select @@session.innodb_strict_mode"));
    q.Open();
    EXPECT_EQ(q.Fields(0).AsInteger(), 1);
  }
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
}

TEST_F(Estrutura, NumeroDeRegistroRuimEhRefeitoSoNasLinhasRuins) {
  struct Caso {
    const char* criacao;  // the live table before the check
    const char* linhas;
  } casos[] = {
      // A record number that is a plain column: missing, zero and repeated numbers.
      {"create table r%1 (recno int, nome varchar(10)) engine=InnoDB",
       "(1,'a'),(2,'b'),(2,'c'),(0,'d'),(null,'e'),(7,'f')"},
      // The server's own key, where only a zero can slip in.
      {"create table r%1 (recno int not null auto_increment primary key, nome varchar(10)) engine=InnoDB",
       "(1,'a'),(2,'b'),(5,'c'),(7,'f')"},
  };
  int n = 0;
  for (const Caso& c : casos) {
    const QString tabela = QStringLiteral("r%1").arg(n);
    Sql(QString::fromLatin1(c.criacao).arg(n++), Nome());
    Sql(QStringLiteral("insert into %1 (recno, nome) values %2").arg(tabela, QString::fromLatin1(c.linhas)), Nome());
    if (n == 2) Sql(QStringLiteral("update %1 set recno=0 where nome='c'").arg(tabela), Nome());
    Eventos.clear();
    ASSERT_TRUE(Declarar(tabela, {{"recno", "int", ""}, {"nome", "varchar", "10"}}));

    // Sound numbers stay; the bad rows get distinct new numbers above the highest.
    EXPECT_EQ(Valor(QStringLiteral("select recno from %1 where nome='a'").arg(tabela), Nome()), "1");
    EXPECT_EQ(Valor(QStringLiteral("select recno from %1 where nome='f'").arg(tabela), Nome()), "7");
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from %1 where recno=2").arg(tabela), Nome()), "1");
    EXPECT_EQ(Valor(QStringLiteral("select count(distinct recno) = count(*) and min(recno) > 0 from %1").arg(tabela),
                    Nome()),
              "1");
    const QString novos = n == 1 ? "8,9,10" : "8";
    EXPECT_EQ(Valor(QStringLiteral("select group_concat(recno order by recno) from %1 where recno > 7").arg(tabela),
                    Nome()),
              novos);
    EXPECT_TRUE(Registrou("Reestruturação auto incremento|Restruturação de Campo [recno]"));
    EXPECT_TRUE(Valor(QStringLiteral("select extra from information_schema.columns where table_schema='%1' and "
                                     "table_name='%2' and column_name='recno'")
                          .arg(Nome(), tabela))
                    .contains("auto_increment"));
    // A sound table is left alone.
    Eventos.clear();
    ASSERT_TRUE(Declarar(tabela, {{"recno", "int", ""}, {"nome", "varchar", "10"}}));
    EXPECT_TRUE(Eventos.isEmpty());
  }
}

// A run over many tables keyed by their record number asks them all for a
// record number 0 in one statement, whatever their number, and mends only
// the table that has one.
TEST_F(Estrutura, ExecucaoConfereOsNumerosDeRegistroNumSoComando) {
  const int tabelas = 6, ruim = 3;
  for (int i = 0; i < tabelas; ++i) {
    Sql(QStringLiteral("create table k%1 (recno int not null auto_increment primary key, nome varchar(10))").arg(i),
        Nome());
    Sql(QStringLiteral("insert into k%1 (nome) values ('a'),('b')").arg(i), Nome());
  }
  // A cluster numbers with a step from each node's offset: the row kept is
  // whatever number the server gave 'a', the mended one the next above it.
  const qint64 primeiro = Valor(QStringLiteral("select recno from k%1 where nome='a'").arg(ruim), Nome()).toLongLong();
  Sql(QStringLiteral("update k%1 set recno=0 where nome='b'").arg(ruim), Nome());
  Eventos.clear();
  QList<QByteArray> enviados;
  SondaDoBanco().AoEnviar = [&](const TConexao&, const QByteArray& sql) { enviados << sql; };
  Proceda->IniciarVerificacaoEstrutura();
  for (int i = 0; i < tabelas; ++i)
    ASSERT_TRUE(Declarar(QStringLiteral("k%1").arg(i), {{"recno", "int", ""}, {"nome", "varchar", "10"}}));
  Proceda->EncerrarVerificacaoEstrutura();
  SondaDoBanco().AoEnviar = nullptr;

  int perguntas = 0;
  for (const QByteArray& sql : enviados)
    if (sql.contains("recno=0") && sql.trimmed().toLower().startsWith("(select")) ++perguntas;
  EXPECT_EQ(perguntas, 1) << QByteArrayList(enviados).join('\n').toStdString();
  EXPECT_EQ(Valor(QStringLiteral("select group_concat(recno order by recno) from k%1").arg(ruim), Nome()),
            QStringLiteral("%1,%2").arg(primeiro).arg(primeiro + 1));
  for (int i = 0; i < tabelas; ++i)
    EXPECT_EQ(Registrou(QStringLiteral("[Arquivo k%1]").arg(i)), i == ruim) << i;
}

TEST_F(Estrutura, RegistroRecriaAsDeclaracoesDaChave) {
  QStringList chamadas;
  auto declarar = [&](const char* chave, const char* tabela, const char* classe) {
    RegistroTabelas().Registrar(QString::fromLatin1(chave), [&, tabela, classe, chave](QObject*) {
      chamadas << QString::fromLatin1(chave);
      Proceda->DefineCampo("recno", "int");
      Proceda->DefineCampo("texto", "varchar", "10");
      Proceda->AtualizaEstrutura(QString::fromLatin1(classe), QString::fromLatin1(tabela));
    });
  };
  declarar("tmp\\vendatmpx", "vendatmpx", "Tmp");
  declarar("loc\\outra", "outra", "Local");
  declarar("tmp\\venda", "venda", "Tmp");
  // A declaration running from the registry does not disturb one in progress.
  Proceda->DefineCampo("pendente", "int");
  Proceda->RecriarTabela("tmp\\venda", Proceda.get());
  RegistroTabelas().Limpar();

  EXPECT_EQ(chamadas, (QStringList{"tmp\\vendatmpx", "tmp\\venda"}));
  EXPECT_EQ(Valor("select count(*) from information_schema.tables where table_schema='" + Nome() + "tmp'"), "2");
  ASSERT_EQ(Proceda->Definicoes.Campos().size(), 1u);
  EXPECT_TRUE(Registrou("Reestruturação de Arquivo|Restruturação do arquivo [tmp\\venda]"));
}

TEST_F(Estrutura, ColunaEstreitadaNaoCortaValoresGravados) {
  ASSERT_TRUE(Declarar(QStringLiteral("clientez"), {{"Recno", "Int", ""}, {"Nome", "VarChar", "40"}, {"uf", "char", "10"}}));
  const QString longo = QStringLiteral("JOSÉ DA SILVA XAVIER DE ALBUQUERQUE");  // 36 characters
  Sql(QStringLiteral("insert into clientez (nome, uf) values ('%1', 'SP'), ('ANA', 'RJ')").arg(longo), Nome());

  // nome holds a value longer than 20: kept as it was, logged and reported;
  // uf fits its new size and is narrowed.
  EXPECT_FALSE(Declarar(QStringLiteral("clientez"), {{"Recno", "Int", ""}, {"Nome", "VarChar", "20"}, {"uf", "char", "2"}}));
  EXPECT_EQ(ColunasVivas(QStringLiteral("clientez")), (QStringList{"recno int(11)", "nome varchar(40)", "uf char(2)"}));
  EXPECT_EQ(Valor(QStringLiteral("select group_concat(nome, '/', uf order by recno) from clientez"), Nome()),
            longo + QStringLiteral("/SP,ANA/RJ"));
  EXPECT_TRUE(Registrou("Reestruturação Recusada|O campo [nome] do arquivo clientez não foi reduzido para varchar(20)"))
      << Eventos.join("\n").toStdString();
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("não foi reduzido"))) << Roteiro.Textos().toStdString();
  // The engine's connection is back in its usual mode.
  if (Proceda->ZComparador.Connected()) {
    TConsulta modo(&Proceda->ZComparador);
    modo.SetSQL(QStringLiteral("select @@session.sql_mode"));
    modo.Open();
    EXPECT_EQ(modo.Fields(0).AsString(), QString());
  }
}

// A text column declared of a larger text type is widened with its values
// (tinytext < text < mediumtext < longtext); a larger live one is never
// narrowed, and a table whose types agree gives the run nothing to do.
TEST_F(Estrutura, TextoDeclaradoMaiorAlargaAColunaSemNuncaEstreitar) {
  ASSERT_TRUE(Declarar(QStringLiteral("notas"), {{"Recno", "Int", ""}, {"a", "tinytext", ""}, {"b", "text", ""},
                                                 {"c", "longtext", ""}, {"d", "varchar", "10"}}));
  Sql(QStringLiteral("insert into notas (a, b, c, d) values ('A', 'B', 'C', 'D')"), Nome());
  const int alteracoes = Contagem("Com_alter_table");
  EXPECT_TRUE(Declarar(QStringLiteral("notas"), {{"Recno", "Int", ""}, {"a", "tinytext", ""}, {"b", "Text", ""},
                                                 {"c", "longtext", ""}, {"d", "varchar", "10"}}));
  EXPECT_EQ(Contagem("Com_alter_table"), alteracoes);
  EXPECT_TRUE(Declarar(QStringLiteral("notas"), {{"Recno", "Int", ""}, {"a", "text", ""}, {"b", "longtext", ""},
                                                 {"c", "text", ""}, {"d", "varchar", "10"}}));
  EXPECT_EQ(ColunasVivas(QStringLiteral("notas")),
            (QStringList{"recno int(11)", "a text", "b longtext", "c longtext", "d varchar(10)"}));
  EXPECT_EQ(Valor(QStringLiteral("select concat(a, b, c, d) from notas"), Nome()), QStringLiteral("ABCD"));
}

// A declaration without a record number: the table shows exactly its
// declared columns and is keyed by a hidden record number, whether the
// engine creates it or finds it without a key (the event tables too); a
// primary key declared on its own columns takes that key's place.
TEST_F(Estrutura, TabelaSemNumeroDeRegistroGanhaChaveOculta) {
  struct Caso {
    const char* tabela;
    const char* existente;  // created beforehand without a key, or null
    const char* primaria;   // a primary key the declaration asks for, or null
    const char* chave;      // the primary key's columns afterwards
  };
  const Caso casos[] = {
      {"textoa", nullptr, nullptr, "recno"},
      {"textob", "create table textob (dados1 varchar(20), dados2 varchar(20)) engine=InnoDB", nullptr, "recno"},
      {"lg021999", "create table lg021999 (dados1 varchar(20), dados2 varchar(20)) engine=InnoDB", nullptr, "recno"},
      {"textoc", nullptr, "dados1", "dados1"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tabela);
    const QString t = QString::fromLatin1(c.tabela);
    if (c.existente) Sql(QString::fromLatin1(c.existente), Nome());
    if (c.existente) Sql(QStringLiteral("insert into %1 values ('a','b'),('c','d')").arg(t), Nome());
    const int alteracoes = Contagem("Com_alter_table");
    for (int vez = 0; vez < 2; ++vez) {
      ASSERT_TRUE(Declarar(t, {{"Dados1", "varchar", "20"}, {"Dados2", "varchar", "20"}}));
      if (c.primaria)
        Proceda->CriarIndice(QStringLiteral("Rede"), t, QString::fromLatin1(c.primaria), QStringLiteral("Primary"));
    }
    // One change at most: the key added to the table found without one, or
    // the declared key put in the hidden one's place; none at the second run.
    EXPECT_EQ(Contagem("Com_alter_table") - alteracoes, c.existente || c.primaria ? 1 : 0);
    EXPECT_EQ(Valor(QStringLiteral("select group_concat(column_name) from information_schema.key_column_usage where "
                                   "table_schema='%1' and table_name='%2' and constraint_name='PRIMARY'")
                        .arg(Nome(), t)),
              QLatin1String(c.chave));
    // Inserts without a column list and copies by `select *` see the two
    // declared columns.
    Sql(QStringLiteral("insert into %1 values ('e','f')").arg(t), Nome());
    Sql(QStringLiteral("create table copia_%1 (dados1 varchar(20), dados2 varchar(20))").arg(t), Nome());
    Sql(QStringLiteral("insert into copia_%1 select * from %1").arg(t), Nome());
    EXPECT_EQ(Valor(QStringLiteral("select group_concat(dados1, dados2 order by dados1) from copia_%1").arg(t), Nome()),
              c.existente ? QStringLiteral("ab,cd,ef") : QStringLiteral("ef"));
    // Every row numbered, each with a number of its own (in steps on a cluster).
    if (!c.primaria) {
      EXPECT_EQ(Valor(QStringLiteral("select concat(count(distinct recno),'/',count(*),'/',min(recno)>0) from %1").arg(t),
                      Nome()),
                c.existente ? QStringLiteral("3/3/1") : QStringLiteral("1/1/1"));
    }
  }
  EXPECT_TRUE(Eventos.isEmpty()) << Eventos.join("\n").toStdString();
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
}

// Two connections create the same table at once (two workstations, two
// nodes of a cluster): the one that looked first and creates second finds it
// there, and that is success, with no message and nothing logged as a failure.
// A table the program has just dropped is made again at its next check
// without a read of the catalogue; when another station made it meanwhile,
// with fewer columns, the creation finds it and brings it to the declaration.
TEST_F(Estrutura, TabelaApagadaPeloProgramaNasceSemLerOCatalogo) {
  for (bool outraEstacao : {false, true}) {
    SCOPED_TRACE(outraEstacao);
    ASSERT_TRUE(Declarar(QStringLiteral("clientex"), kCliente));
    Proceda->VarnelRede.Executar(QStringLiteral("drop table clientex"));
    Proceda->TabelaApagada(Proceda->VarnelRede, QStringLiteral("ClienteX"));
    if (outraEstacao)
      Sql(QStringLiteral("create table clientex (recno int auto_increment primary key, nome varchar(40))"), Nome());
    const int leituras = Contagem("Com_select"), criacoes = Contagem("Com_create_table");
    ASSERT_TRUE(Declarar(QStringLiteral("clientex"), kCliente));
    EXPECT_EQ(Contagem("Com_create_table") - criacoes, 1);
    if (!outraEstacao) {
      EXPECT_EQ(Contagem("Com_select") - leituras, 0);
    }
    EXPECT_EQ(ColunasVivas(QStringLiteral("clientex")),
              (QStringList{"recno int(11)", "nome varchar(40)", "valor double(16,4)", "nascimento date", "obs blob",
                           "ativo char(1)"}));
  }
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
}

// During a structure-check run a table found holding rows when the run read
// its database is not asked again whether it is empty; one found empty (a
// declaration may fill it) or emptied since through the statement routines
// is asked of the server.
TEST_F(Estrutura, TabelaComLinhasNaoEhPerguntadaDeNovoNaVerificacao) {
  ASSERT_TRUE(Declarar(QStringLiteral("clientex"), kCliente));
  ASSERT_TRUE(Declarar(QStringLiteral("fornecx"), kCliente));
  Sql(QStringLiteral("insert into clientex (nome) values ('a')"), Nome());
  const auto leiturasDaRede = [this] {
    TConsulta q(&Proceda->VarnelRede);
    q.SetSQL(QStringLiteral("show session status like 'Com_select'"));
    q.Open();
    return q.Fields(1).AsInteger();
  };
  Proceda->IniciarVerificacaoEstrutura();
  ASSERT_TRUE(Declarar(QStringLiteral("clientex"), kCliente));
  const qint64 leituras = leiturasDaRede();
  EXPECT_FALSE(Proceda->ConsultaVazia(QStringLiteral("clientex"), QStringLiteral("recno"), QString()));
  EXPECT_FALSE(Proceda->TabelaVazia(QStringLiteral("ClienteX"), QStringLiteral("Rede"), QStringLiteral("recno")));
  EXPECT_EQ(leiturasDaRede() - leituras, 0);

  EXPECT_TRUE(Proceda->ConsultaVazia(QStringLiteral("fornecx"), QStringLiteral("recno"), QString()));
  Sql(QStringLiteral("insert into fornecx (nome) values ('b')"), Nome());
  EXPECT_FALSE(Proceda->ConsultaVazia(QStringLiteral("fornecx"), QStringLiteral("recno"), QString()));

  for (const char* esvazia : {"delete from clientex where nome='a'", "truncate table `clientex`"}) {
    SCOPED_TRACE(esvazia);
    Proceda->IniciarVerificacaoEstrutura();
    ASSERT_TRUE(Declarar(QStringLiteral("clientex"), kCliente));
    ASSERT_TRUE(ExecutaSql(QString::fromLatin1(esvazia)));
    EXPECT_TRUE(Proceda->ConsultaVazia(QStringLiteral("clientex"), QStringLiteral("recno"), QString()));
    Sql(QStringLiteral("insert into clientex (nome) values ('a')"), Nome());
  }
  Proceda->EncerrarVerificacaoEstrutura();
  // Outside a run every question goes to the server.
  Sql(QStringLiteral("insert into clientex (nome) values ('d')"), Nome());
  const qint64 fora = leiturasDaRede();
  EXPECT_FALSE(Proceda->ConsultaVazia(QStringLiteral("clientex"), QStringLiteral("recno"), QString()));
  EXPECT_EQ(leiturasDaRede() - fora, 1);
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
}

TEST_F(Estrutura, TabelaCriadaPorOutraConexaoNoMesmoInstanteEhSucesso) {
  const QString lg = TFormProceda::TabelaLogDoMes(QDate(2026, 12, 1));
  Proceda->IniciarVerificacaoEstrutura();
  EXPECT_TRUE(Declarar(QStringLiteral("outra"), {{"nome", "varchar", "10"}}));
  // The run has read the database: the month's table is not there yet.
  Sql(QStringLiteral("create table %1 (Sistema varchar(20), Operacao varchar(30), recno int not null auto_increment "
                     "invisible primary key)")
          .arg(lg),
      Nome());
  EXPECT_TRUE(Declarar(lg, {{"Sistema", "varchar", "20"}, {"Operacao", "varchar", "30"}}));
  Proceda->EncerrarVerificacaoEstrutura();
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
  for (const QString& e : Eventos) EXPECT_FALSE(e.startsWith(QStringLiteral("Criação"))) << e.toStdString();
}

}  // namespace
