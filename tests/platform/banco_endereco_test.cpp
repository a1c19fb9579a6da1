// Server addresses as users type them, client errors in Portuguese with
// their reason, statements logged without the passwords they carry, and
// parameters written into a statement as literals.
#include <gtest/gtest.h>

#include "platform/banco.h"
#include "platform/nome_sql.h"

namespace {

TEST(EnderecoDoServidor, HostEPortaOpcional) {
  const struct {
    const char* texto;
    const char* host;
    unsigned porta;
    bool valido;
  } casos[] = {
      {"192.168.0.10", "192.168.0.10", 3306, true},
      {"127.0.0.1:39759", "127.0.0.1", 39759, true},
      {" servidor:3307 ", "servidor", 3307, true},
      {"localhost", "localhost", 3306, true},
      {"[::1]:3310", "::1", 3310, true},
      {"[fe80::1]", "fe80::1", 3306, true},
      {"fe80::1", "fe80::1", 3306, true},  // a bare IPv6 address has no port
      {"host:", "host", 3306, false},
      {"host:0", "host", 3306, false},
      {"host:70000", "host", 3306, false},
      {"host:abc", "host", 3306, false},
      {":3306", "", 3306, false},
      {"", "", 3306, false},
      {"meu servidor", "meu servidor", 3306, false},
  };
  for (const auto& c : casos) {
    const EnderecoRede e = SepararEndereco(QString::fromLatin1(c.texto));
    EXPECT_EQ(e.Valido, c.valido) << c.texto;
    if (!c.valido) continue;
    EXPECT_EQ(e.Host, QString::fromLatin1(c.host)) << c.texto;
    EXPECT_EQ(e.Porta, c.porta) << c.texto;
  }
  EXPECT_EQ(SepararEndereco(QStringLiteral("10.0.0.1"), 3310).Porta, 3310u);
}

TEST(ErroDoBanco, ClienteEmPortuguesComOMotivoEOCaminhoLegivel) {
  // The client library writes the socket path as the system does (UTF-8).
  const QByteArray caminho = QStringLiteral("/home/ana/Área de Trabalho/com espaço/mysql/mysqld.sock").toUtf8();
  const QString m = MensagemErroBanco(
      CodigoErro::SemConexaoLocal, "Can't connect to local server through socket '" + caminho + "' (2)", true);
  EXPECT_TRUE(m.startsWith(QStringLiteral("Não consegui conectar ao servidor de banco de dados desta máquina")))
      << m.toStdString();
  EXPECT_TRUE(m.contains(QStringLiteral("não existe"))) << m.toStdString();
  EXPECT_TRUE(m.contains(QString::fromUtf8(caminho))) << m.toStdString();

  const QString recusa = MensagemErroBanco(CodigoErro::SemConexaoHost,
                                           "Can't connect to server on '10.0.0.1' (111 \"Connection refused\")", true);
  EXPECT_TRUE(recusa.contains(QStringLiteral("conexão recusada"))) << recusa.toStdString();
  // A server on another machine is named, whichever code the client gives
  // (its library reports a refused network connection as 2002 too): never
  // "desta máquina" for a workstation's central server.
  for (const unsigned c : {CodigoErro::SemConexaoLocal, CodigoErro::SemConexaoHost}) {
    const QString central =
        MensagemErroBanco(c, "Can't connect to server on '192.0.2.7' (115 \"Operation now in progress\")", true);
    EXPECT_TRUE(central.startsWith(QStringLiteral("Não consegui conectar ao servidor de banco de dados 192.0.2.7:")))
        << central.toStdString();
    EXPECT_FALSE(central.contains(QStringLiteral("desta máquina"))) << central.toStdString();
  }
  // Server errors keep their text; a refused login says so in Portuguese.
  EXPECT_EQ(MensagemErroBanco(1146, "Table 'a.b' doesn't exist", false), QStringLiteral("Table 'a.b' doesn't exist"));
  EXPECT_TRUE(MensagemErroBanco(CodigoErro::AcessoNegado, "Access denied for user 'x'@'y'", false)
                  .startsWith(QStringLiteral("Acesso negado")));
  for (unsigned c : {2002u, 2003u, 2006u, 2013u}) EXPECT_TRUE(ErroDeConexao(c)) << c;
  for (unsigned c : {1045u, 1146u, 1064u}) EXPECT_FALSE(ErroDeConexao(c)) << c;
}

TEST(SenhaNoLog, ComandosComSenhaSaemSemEla) {
  const struct {
    const char* sql;
    const char* esperado;
  } casos[] = {
      {"CREATE USER IF NOT EXISTS 'loja'@'%' IDENTIFIED BY 's3gr3do'",
       "CREATE USER IF NOT EXISTS 'loja'@'%' IDENTIFIED BY '***'"},
      {"alter user 'a'@'localhost' identified by 'it\\'s' ", "alter user 'a'@'localhost' identified by '***' "},
      {"grant all on *.* to x identified by password '*ABC'", "grant all on *.* to x identified by password '***'"},
      {"SET PASSWORD FOR 'a'@'b' = PASSWORD('p''q')", "SET PASSWORD FOR 'a'@'b' = PASSWORD('***')"},
      {"select 'identified' from t", "select 'identified' from t"},
  };
  for (const auto& c : casos) EXPECT_EQ(SemSenhas(QString::fromLatin1(c.sql)), QString::fromLatin1(c.esperado));
}

// The names a statement takes unquoted from the callers' code: anything
// that could end the name, quote it or open a comment is refused.
TEST(NomeSqlSimples, SoLetrasAlgarismosESublinhado) {
  const struct {
    const char* nome;
    bool aceito;
  } casos[] = {
      {"vendadet", true},  {"_tmp1", true},     {"Lg202612", true},   {"a", true},
      {"", false},         {"1tabela", false},  {"venda det", false}, {"recno;drop", false},
      {"t`x", false},      {"t'x", false},      {"a-b", false},       {"a.b", false},
      {"qtde\n", false},  {"a/*", false},      {"ação", false},      {"tabela\t", false},
  };
  for (const auto& c : casos) EXPECT_EQ(NomeSqlSimples(QString::fromUtf8(c.nome)), c.aceito) << c.nome;
  // A letter or digit of another script is not a plain name either.
  EXPECT_FALSE(NomeSqlSimples(QStringLiteral("t\u0661")));
  EXPECT_FALSE(NomeSqlSimples(QString(QChar(0xFF21))));
}

// A name lowered as QString::toLower lowers it, an ASCII one by its own
// path, one already in lower case given back without a copy.
TEST(NomeEmMinusculas, ComoToLower) {
  for (const char* nome : {"CodigoFornecedor", "recno", "", "VARCHAR", "Lg202612_X", "double(16,4)", "AÇÃO", "ação",
                           "Tabela\u00c9", "A\u0130B", "Ǳ"})
    EXPECT_EQ(NomeEmMinusculas(QString::fromUtf8(nome)), QString::fromUtf8(nome).toLower()) << nome;
  const QString minusculo = QString::fromLatin1("vendadet");
  EXPECT_TRUE(NomeEmMinusculas(minusculo).isSharedWith(minusculo));
  // Read as Latin-1 bytes, as the catalogue answers them.
  for (const char* bytes : {"CodigoFornecedor", "recno", "", "Lg202612_X", "A\xc7\xc3O", "Tabela\xc9\xff"})
    EXPECT_EQ(NomeEmMinusculas(QByteArrayView(bytes)), QString::fromLatin1(bytes).toLower()) << bytes;
}

// Two names the same whatever their case exactly when QString's comparison
// without case says so, the other name given as text or as Latin-1.
TEST(MesmoNomeSql, ComoACompararaoSemCaixa) {
  const char* pares[][2] = {{"codigo", "codigo"},
                            {"codigo", "CODIGO"},
                            {"Codigo", "codigO"},
                            {"codigo", "codigos"},
                            {"codigo", "godigo"},
                            {"@x", "`x"},
                            {"[a", "{a"},
                            {"", ""},
                            {"a", ""},
                            {"a\u00c7\u00c3o", "A\u00e7\u00e3O"},
                            {"\u212aelvin", "kelvin"},
                            {"\u00c9ter", "\u00e9ter"}};
  for (const auto& [a, b] : pares) {
    const QString nome = QString::fromUtf8(a), outro = QString::fromUtf8(b);
    const bool esperado = nome.compare(outro, Qt::CaseInsensitive) == 0;
    EXPECT_EQ(MesmoNomeSql(nome, outro), esperado) << a << " " << b;
    EXPECT_EQ(MesmoNomeSql(outro, nome), esperado) << b << " " << a;
    const QByteArray latino = outro.toLatin1();
    if (QString::fromLatin1(latino) == outro) {
      EXPECT_EQ(MesmoNomeSql(nome, QLatin1String(latino)), esperado) << a << " " << b;
    }
  }
}

TEST(ParametrosDaConsulta, ValoresNoTextoFinal) {
  const struct {
    const char* sql;
    const char* esperado;
  } casos[] = {
      {"select * from t where a=:a and b=:n", "select * from t where a='x\\'y' and b=5"},
      {"select ':a', \":a\", `:a`, :a", "select ':a', \":a\", `:a`, 'x\\'y'"},
      {"select 'it\\'s :a', :A", "select 'it\\'s :a', 'x\\'y'"},
      {"where (:a or :a) and :n=:n", "where ('x\\'y' or 'x\\'y') and 5=5"},
      {"select :desconhecido, x::a, :a", "select :desconhecido, x::a, 'x\\'y'"},
      {"select 1", "select 1"},
      {":a", "'x\\'y'"},
  };
  for (const auto& c : casos) {
    TConsulta q;
    q.SetSQL(QString::fromUtf8(c.sql));
    q.ParamByName(QStringLiteral("A")) = QStringLiteral("x'y");
    q.ParamByName(QStringLiteral("n")) = 5;
    EXPECT_EQ(q.TextoFinal(), QString::fromUtf8(c.esperado)) << c.sql;
  }
}

// Statements of many rows are built straight into Latin-1 bytes: each
// literal must be exactly what the text routines give.
TEST(LiteraisEmBytes, IguaisAosDoTexto) {
  const QString textos[] = {QString(),
                            QStringLiteral("DINHEIRO"),
                            QStringLiteral("d'Ávila \\ \"aspas\""),
                            QStringLiteral("linha\nquebra\r\x1a"),
                            QString(QChar(0)) + QStringLiteral("zero"),
                            QStringLiteral("açúcar ü €")};
  for (const QString& t : textos) {
    QByteArray b("x");
    AnexarTextoSql(b, t);
    EXPECT_EQ(b, "x" + TextoSql(t).toLatin1()) << t.toStdString();
  }
  for (double n : {0.0, -0.0, 1.0, -12.5, 0.1 + 0.2, 1234567.891, 1e-7, 123456789012345678.0, 100.0 / 3}) {
    QByteArray b;
    AnexarLiteralSql(b, n);
    EXPECT_EQ(b, LiteralSql(n).toLatin1()) << n;
  }
  for (const QDate& d : {QDate(2024, 3, 1), QDate(1, 1, 1), QDate(999, 12, 31), QDate(1000, 1, 1), QDate(9999, 12, 31),
                         QDate(10000, 1, 1), QDate()}) {
    QByteArray b;
    AnexarLiteralSql(b, d);
    EXPECT_EQ(b, d.isValid() ? LiteralSql(d).toLatin1() : QByteArray("NULL")) << d.toString().toStdString();
  }
}

// Dates and times are written as the server reads them, as Qt's formats
// write them, whatever the year or the clock's time zone.
TEST(LiteraisEmBytes, DatasEHorasComoOsFormatosDoQt) {
  const auto entre = [](const QString& t) { return QLatin1Char('\'') + t + QLatin1Char('\''); };
  for (const QDate& d : {QDate(2024, 3, 5), QDate(1000, 1, 1), QDate(9999, 12, 31), QDate(999, 12, 31),
                         QDate(10000, 1, 1), QDate(-44, 3, 15), QDate(1, 1, 1)})
    EXPECT_EQ(LiteralSql(d), entre(d.toString(QStringLiteral("yyyy-MM-dd")))) << d.toString().toStdString();
  for (const QTime& h : {QTime(0, 0), QTime(9, 5, 7), QTime(23, 59, 59, 999), QTime()})
    EXPECT_EQ(LiteralSql(h), entre(h.toString(QStringLiteral("hh:mm:ss")))) << h.toString().toStdString();
  const QDateTime momentos[] = {QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9, 512)),
                                QDateTime(QDate(2024, 3, 5), QTime(0, 0), Qt::UTC),
                                QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59), Qt::OffsetFromUTC, -3 * 3600),
                                QDateTime(QDate(999, 1, 1), QTime(1, 2, 3)), QDateTime()};
  for (const QDateTime& m : momentos)
    EXPECT_EQ(LiteralSql(m), entre(m.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")))) << m.toString().toStdString();
  EXPECT_EQ(LiteralSql(QDate(2024, 3, 5)), QStringLiteral("'2024-03-05'"));
  EXPECT_EQ(LiteralSql(QDateTime(QDate(2024, 3, 5), QTime(4, 7, 9))), QStringLiteral("'2024-03-05 04:07:09'"));
}

}  // namespace
