// A table's backup into its zip archive through the server's dump tool and
// its restore with the server's client, against the run's private server.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/banco.h"
#include "shared/proceda.h"
#include "support/leitor_zip.h"
#include "support/servidor_remoto.h"
#include "support/teste.h"
#include "tabelas/dados/backup_tabelas.h"

namespace {

// Each test gets its own database holding cliente and recpag. The usual path is CopiarTabela from
// that database into Destino(), RestaurarTabela into a second database named Nome() + "tmp", then
// Linhas on both sides to compare the rows.
class BackupTabelas : public TesteComBanco {
protected:
  void SetUp() override {
    // The base setup runs first; the database and the tables are created by the statements after
    // it.
    TesteComBanco::SetUp();
    Sql("create database `" + Nome() + "`");
    Sql("create table cliente (recno int auto_increment primary key, codigo varchar(10), nome varchar(60), "
        "limite decimal(15,2), nascimento date, ultima datetime, foto blob) engine=InnoDB default charset=latin1",
        Nome());
    // The rows hold values a text dump can spoil: accents, both quote marks, a backslash before a
    // trailing space, a negative amount, a blob starting with a zero byte, and NULL beside an
    // empty blob.
    Sql("insert into cliente (codigo,nome,limite,nascimento,ultima,foto) values "
        "('1','JOÃO D''ÁVILA',1234.56,'1980-02-29','2024-01-05 10:11:12',x'00ff27225c0d0a'),"
        "('2',NULL,0.01,NULL,NULL,NULL),('3','AÇÚCAR \"GRANEL\" \\\\ ',-0.99,'2000-12-31','2023-12-31 23:59:59','')",
        Nome());
    Sql("create table recpag (recno int auto_increment primary key, documento varchar(20), valor decimal(15,2), "
        "vencimento date) engine=InnoDB default charset=latin1",
        Nome());
    Sql("insert into recpag (documento,valor,vencimento) values ('A-1',100.10,'2024-01-31'),('A-2',99.90,NULL)",
        Nome());
  }
  // Only the database name is set, so the same settings can point the tools at either the source
  // or the restored database.
  TAcessoFerramentas Acesso(const QString& banco) {
    TConexao c;
    c.Database = banco;
    return TAcessoFerramentas::DaConexao(c);
  }
  QString Destino() const { return Pasta() + "/backup/20240105"; }
  QString Trabalho() const { return Pasta() + "/tmp/copia"; }
  // Every row of a table as one text, binary columns in hex.
  QString Linhas(const QString& banco, const QString& tabela) {
    // concat_ws drops NULL arguments, so the nullable columns become '<n>': row 2's foto reads
    // '<n>' while row 3's empty one reads as nothing between two bars. hex(nome) also compares the
    // stored bytes, which catches a character set mix-up.
    if (tabela == "cliente")
      return Valor("select group_concat(concat_ws('|',recno,codigo,ifnull(nome,'<n>'),limite,ifnull(nascimento,'<n>'),"
                   "ifnull(ultima,'<n>'),ifnull(hex(foto),'<n>'),hex(nome)) order by recno separator '#') from cliente",
                   banco);
    // Any name other than cliente is read with recpag's columns, so a further table needs its own
    // branch here.
    return Valor("select group_concat(concat_ws('|',recno,documento,valor,ifnull(vencimento,'<n>')) order by recno "
                 "separator '#') from recpag",
                 banco);
  }
};

TEST_F(BackupTabelas, CopiaERestauraCadaLinhaIgual) {
  QString erro;
  for (const QString t : {"cliente", "recpag"}) {
    ASSERT_TRUE(CopiarTabela(Acesso(Nome()), t, Destino(), Trabalho(), &erro)) << erro.toStdString();
    const QMap<QString, QByteArray> zip = LerZip(Destino() + "/" + t + ".zip");
    // The archive must hold exactly one entry, named after the table.
    ASSERT_EQ(zip.keys(), QStringList{t + ".sql"});
    EXPECT_TRUE(zip.first().contains("CREATE TABLE `" + t.toUtf8() + "`"));
  }
  // The whole list is compared, so a leftover partial file in the day's folder would fail here.
  EXPECT_EQ(QDir(Destino()).entryList({"*"}, QDir::Files), (QStringList{"cliente.zip", "recpag.zip"}));
  EXPECT_TRUE(QDir(Trabalho()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());

  // A second run the same day replaces the archive.
  Sql("insert into recpag (documento,valor) values ('NOVO',1.00)", Nome());
  // This copy is also the one restored below. Without it the archive would lack the NOVO row, and
  // the comparison with the live recpag would fail.
  ASSERT_TRUE(CopiarTabela(Acesso(Nome()), "recpag", Destino(), Trabalho(), &erro)) << erro.toStdString();
  EXPECT_TRUE(LerZip(Destino() + "/recpag.zip").first().contains("'NOVO'"));

  // The second database starts without tables, so the restore has to create them from the archive,
  // and the source stays intact for the comparison.
  const QString novo = Nome() + "tmp";
  Sql("create database `" + novo + "`");
  for (const QString t : {"cliente", "recpag"}) {
    ASSERT_TRUE(RestaurarTabela(Acesso(novo), Destino() + "/" + t + ".zip", Trabalho(), &erro)) << erro.toStdString();
    EXPECT_EQ(Linhas(novo, t), Linhas(Nome(), t)) << t.toStdString();
  }
  // A literal is checked as well, because comparing the two databases alone would not show a name
  // already stored wrongly in both.
  EXPECT_EQ(Valor("select nome from cliente where codigo='1'", novo), "JOÃO D'ÁVILA");
  // Restoring over a table that exists puts it back as archived.
  Sql("delete from recpag", novo);
  ASSERT_TRUE(RestaurarTabela(Acesso(novo), Destino() + "/recpag.zip", Trabalho(), &erro));
  EXPECT_EQ(Linhas(novo, "recpag"), Linhas(Nome(), "recpag"));
}

TEST_F(BackupTabelas, EscritaEmCursoNaoEntraPelaMetade) {
  // Another connection in the middle of a write: the dump neither waits for
  // it nor takes its rows; once committed, the next backup has them all.
  TConexao outra;
  // A transaction belongs to its connection, so the open write needs one of its own, apart from
  // the one Sql uses.
  outra.Database = Nome();
  outra.Executar("start transaction");
  outra.Executar("insert into recpag (documento,valor) values ('VENDA',10.00),('VENDA',20.00)");
  QString erro;
  ASSERT_TRUE(CopiarTabela(Acesso(Nome()), "recpag", Destino(), Trabalho(), &erro)) << erro.toStdString();
  // The transaction is still open here, so the uncommitted rows must be missing from an archive
  // that was nevertheless made.
  EXPECT_FALSE(LerZip(Destino() + "/recpag.zip").first().contains("'VENDA'"));
  outra.Executar("commit");
  ASSERT_TRUE(CopiarTabela(Acesso(Nome()), "recpag", Destino(), Trabalho(), &erro));
  // The quotes are part of the pattern, so it matches the stored value; the two committed rows
  // give 2.
  EXPECT_EQ(LerZip(Destino() + "/recpag.zip").first().count("'VENDA'"), 2);
}

TEST_F(BackupTabelas, FalhaNomeiaATabelaENaoDeixaArquivo) {
  QString erro;
  ASSERT_TRUE(CopiarTabela(Acesso(Nome()), "cliente", Destino(), Trabalho(), &erro));
  // The archive's content is kept before the failures, to be compared after the refused login.
  const QByteArray antes = LerZip(Destino() + "/cliente.zip").first();
  // A table that is not there.
  EXPECT_FALSE(CopiarTabela(Acesso(Nome()), "naoexiste", Destino(), Trabalho(), &erro));
  EXPECT_TRUE(erro.startsWith("Tabela naoexiste: ")) << erro.toStdString();
  EXPECT_TRUE(erro.contains("naoexiste")) << erro.toStdString();
  EXPECT_FALSE(QFileInfo::exists(Destino() + "/naoexiste.zip"));
  // A refused login leaves the day's archive as it was.
  TAcessoFerramentas errado = Acesso(Nome());
  errado.Usuario = "ninguem";
  // The password carries both kinds of quote mark, characters that command lines and option files
  // treat specially.
  errado.Senha = "x'y\"z";
  EXPECT_FALSE(CopiarTabela(errado, "cliente", Destino(), Trabalho(), &erro));
  EXPECT_TRUE(erro.startsWith("Tabela cliente: ")) << erro.toStdString();
  EXPECT_EQ(LerZip(Destino() + "/cliente.zip").first(), antes);
  // The exact list shows that neither failed copy added a file to the folder.
  EXPECT_EQ(QDir(Destino()).entryList(QDir::Files), QStringList{"cliente.zip"});
  // A damaged archive is refused and the table is untouched.
  QFile f(Pasta() + "/estrag.zip");
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("nao e zip");
  f.close();
  EXPECT_FALSE(RestaurarTabela(Acesso(Nome()), f.fileName(), Trabalho(), &erro));
  // The name in the message comes from the archive's file name: estrag.zip gives "Tabela estrag:
  // ".
  EXPECT_TRUE(erro.startsWith("Tabela estrag: ")) << erro.toStdString();
}

TEST_F(BackupTabelas, PresencaEVerificacao) {
  TConexao c;
  c.Database = Nome();
  EXPECT_TRUE(TabelaPresente(c, "cliente"));
  EXPECT_FALSE(TabelaPresente(c, "lg012024"));
  QString resultado;
  EXPECT_TRUE(VerificarTabela(c, "cliente", &resultado));
  EXPECT_TRUE(resultado.contains("OK")) << resultado.toStdString();
  // A second storage engine, since the fixture's tables are all InnoDB.
  Sql("create table aria1 (recno int primary key) engine=Aria", Nome());
  EXPECT_TRUE(VerificarTabela(c, "aria1"));
}

// Keeps the order of the lines, so the tests check the sequence of the offer as well as its
// content.
QStringList tabelasDe(const std::vector<TLinhaBackup>& v) {
  QStringList l;
  for (const TLinhaBackup& x : v) l << x.Tabela;
  return l;
}

TEST_F(BackupTabelas, OfertaExecucaoEUltimoBackup) {
  Sql("create table configgrl (recno int primary key, ultimobackup datetime)", Nome());
  Sql("insert into configgrl values (1,NULL)", Nome());
  Sql("create table estoque (recno int primary key)", Nome());  // empty: not offered
  Sql("create table lg012024 (recno int primary key, texto varchar(20))", Nome());
  Sql("insert into lg012024 values (1,'ENTRADA')", Nome());
  TConexao c;
  c.Database = Nome();
  // One connection fills the first two places and the third stays null, so these runs work with a
  // single database.
  const TBancosBackup bancos{&c, &c, nullptr};
  const QDate dia(2024, 1, 5);
  EXPECT_EQ(tabelasDe(OfertaDeBackup(bancos, false, dia)).join(' '), "recpag cliente configgrl lg012024");
  // With the flag set, only configgrl is offered out of the same four tables.
  EXPECT_EQ(tabelasDe(OfertaDeBackup(bancos, true, dia)).join(' '), "configgrl");

  const QString destino = PastaBackupDoDia(Pasta(), dia);
  EXPECT_EQ(destino, Pasta() + "/backup/20240105");
  std::vector<TLinhaBackup> linhas = OfertaDeBackup(bancos, false, dia);
  // The table name is taken from the brackets and lower-cased: [SUMIDA] appears as "sumida" in the
  // error below.
  linhas.push_back(LerLinhaBackup("(Ger - Sumida)   [SUMIDA]      @R"));
  QStringList passos;
  const TResultadoBackup r = ExecutarBackup(bancos, linhas, destino, Trabalho(), true,
                                            [&](int i, const QString& t) { passos << QString::number(i) + t; });
  EXPECT_EQ(r.Feitas.join(' '), "recpag cliente configgrl lg012024");
  ASSERT_EQ(r.Erros.size(), 2);  // not there to check, nor to dump
  EXPECT_TRUE(r.Erros.last().startsWith("Tabela sumida: ")) << r.Erros.join('\n').toStdString();
  // The callback runs once per line, failed ones included: four tables copied plus the missing one
  // make 5.
  EXPECT_EQ(passos.size(), 5);
  // The date is written after configgrl was archived with NULL in it. The restore below brings
  // that archived row back, so the date has to be checked before it.
  RegistrarUltimoBackup(c, QDateTime(dia, QTime(18, 30)));
  EXPECT_EQ(Valor("select date_format(ultimobackup,'%Y-%m-%d %H:%i:%s') from configgrl", Nome()),
            "2024-01-05 18:30:00");

  // The restore offers what the folder holds, and puts back each table.
  EXPECT_EQ(tabelasDe(OfertaDeRestauro(destino, false, dia)).join(' '), "recpag cliente configgrl lg012024");
  EXPECT_EQ(tabelasDe(OfertaDeRestauro(destino, true, dia)).join(' '), "configgrl");
  Sql("delete from cliente", Nome());
  Sql("drop table lg012024", Nome());
  // The offer is read from the folder, so lg012024 is still listed and restored although its table
  // was just dropped.
  const TResultadoBackup v = ExecutarRestauro(bancos, OfertaDeRestauro(destino, false, dia), destino, Trabalho());
  EXPECT_TRUE(v.Erros.isEmpty()) << v.Erros.join('\n').toStdString();
  EXPECT_EQ(Valor("select count(*) from cliente", Nome()), "3");
  EXPECT_EQ(Valor("select texto from lg012024", Nome()), "ENTRADA");
  // estoque was empty and so never archived. The missing file is reported in Erros, with its full
  // path.
  const TResultadoBackup faltando =
      ExecutarRestauro(bancos, {LerLinhaBackup("(Est - Estoque)   [ESTOQUE]      @R")}, destino, Trabalho());
  EXPECT_EQ(faltando.Erros, QStringList{"Atenção: " + destino + "/estoque.zip não encontrado, não Restaurado."});
}

// The capture of a remote company: each table's archive and then, when the
// folder holds it, its second one ([first seven letters] + "1.zip"), which
// holds the table as it was later and so is what stays.
TEST_F(BackupTabelas, CapturaCarregaOSegundoArquivoDaTabela) {
  // CopiarTabela names the archive after the table, so the later copy of cliente goes to another
  // folder and is then placed beside the first under its second name.
  const QString origem = Pasta() + "/emp", depois = Pasta() + "/depois";
  QString erro;
  for (const QString t : {"cliente", "recpag"})
    ASSERT_TRUE(CopiarTabela(Acesso(Nome()), t, origem, Trabalho(), &erro)) << erro.toStdString();
  // Taken before row 4 is added, this is what the first archive holds.
  const QString primeiro = Linhas(Nome(), "cliente");
  Sql("insert into cliente (codigo,nome,limite) values ('4','FILIAL',7.00)", Nome());
  ASSERT_TRUE(CopiarTabela(Acesso(Nome()), "cliente", depois, Trabalho(), &erro)) << erro.toStdString();
  ASSERT_TRUE(QFile::copy(depois + "/cliente.zip", origem + "/" + SegundoArquivoCaptura("cliente")));
  EXPECT_EQ(SegundoArquivoCaptura("cliente"), "cliente1.zip");
  // The first seven letters of vendadetcp are "vendade"; recpag has only six, so it is used whole.
  EXPECT_EQ(SegundoArquivoCaptura("vendadetcp"), "vendade1.zip");
  EXPECT_EQ(SegundoArquivoCaptura("recpag"), "recpag1.zip");

  const QString novo = Nome() + "tmp";
  Sql("create database `" + novo + "`");
  TConexao c;
  c.Database = novo;
  const TBancosBackup bancos{&c, &c, nullptr};
  const std::vector<TLinhaBackup> linhas{LerLinhaBackup("(Ger - Cliente)   [CLIENTE]      @R"),
                                         LerLinhaBackup("(Fin - Contas)   [RECPAG]      @R")};
  // A restore takes the table's own archive only.
  TResultadoBackup r = ExecutarRestauro(bancos, linhas, origem, Trabalho());
  EXPECT_TRUE(r.Erros.isEmpty()) << r.Erros.join('\n').toStdString();
  // cliente1.zip is in the folder too, but row 4 must not appear after a plain restore.
  EXPECT_EQ(Linhas(novo, "cliente"), primeiro);

  Sql("drop table cliente", novo);
  r = CapturarEmpresaRemota(bancos, linhas, origem, Trabalho());
  EXPECT_TRUE(r.Erros.isEmpty()) << r.Erros.join('\n').toStdString();
  // cliente is listed once although two archives were loaded for it, and recpag passes without a
  // second one.
  EXPECT_EQ(r.Feitas, (QStringList{"cliente", "recpag"}));
  EXPECT_EQ(Linhas(novo, "cliente"), Linhas(Nome(), "cliente"));
  EXPECT_EQ(Valor("select count(*) from cliente", novo), "4");
  EXPECT_EQ(Linhas(novo, "recpag"), Linhas(Nome(), "recpag"));

  // A second archive that cannot be read is named; the table keeps its first.
  QFile estragado(origem + "/recpag1.zip");
  ASSERT_TRUE(estragado.open(QIODevice::WriteOnly));
  estragado.write("nao e zip");
  estragado.close();
  // The table is emptied first, so the rows found afterwards can only come from recpag.zip.
  Sql("delete from recpag", novo);
  r = CapturarEmpresaRemota(bancos, {linhas[1]}, origem, Trabalho());
  ASSERT_EQ(r.Erros.size(), 1);
  // The message names the second archive, recpag1, which tells the reader which of the two files
  // failed.
  EXPECT_TRUE(r.Erros.first().startsWith("Tabela recpag1: ")) << r.Erros.first().toStdString();
  EXPECT_EQ(Linhas(novo, "recpag"), Linhas(Nome(), "recpag"));
  EXPECT_TRUE(QDir(Trabalho()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

// A central server elsewhere, reached over TCP with a password: the tools
// take only the connection's settings.
TEST_F(BackupTabelas, ServidorCentralPelaRede) {
  // Declared before the server, so it is destroyed after it and the folder outlives the server
  // object.
  QTemporaryDir pasta;
  QString erro;
  const ServidorRemoto remoto = IniciarServidorRemoto(pasta.path(), &erro);
  ASSERT_TRUE(remoto) << erro.toStdString();
  ExecutarNoServidor(*remoto, "create database central");
  TConexao central;
  central.HostName = QStringLiteral("127.0.0.1:%1").arg(remoto->Porta());
  central.UsarServidorLocal = false;
  central.Password = remoto->SenhaRoot();
  central.Database = "central";
  const TAcessoFerramentas a = TAcessoFerramentas::DaConexao(central);
  // An empty socket together with the port taken from HostName makes the tools connect over TCP.
  EXPECT_EQ(a.Socket, QString());
  EXPECT_EQ(a.Porta, remoto->Porta());
  ASSERT_TRUE(CopiarTabela(Acesso(Nome()), "cliente", Destino(), Trabalho(), &erro)) << erro.toStdString();
  ASSERT_TRUE(RestaurarTabela(a, Destino() + "/cliente.zip", Trabalho(), &erro)) << erro.toStdString();
  // group_concat skips the NULL name of row 2, so two names are compared, in recno order.
  EXPECT_EQ(ValorNoServidor(*remoto, "select group_concat(nome order by recno) from cliente", "central"),
            Valor("select group_concat(nome order by recno) from cliente", Nome()));
  ASSERT_TRUE(CopiarTabela(a, "cliente", Pasta() + "/central", Trabalho(), &erro)) << erro.toStdString();
  // The dump writes the quote as \' and the accented letter in the same encoding as this source
  // text, although the table itself is latin1.
  EXPECT_TRUE(LerZip(Pasta() + "/central/cliente.zip").first().contains("D\\'ÁVILA"));
}

}  // namespace
