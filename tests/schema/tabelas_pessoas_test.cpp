// Customer, supplier and user tables: seeds of a new database, the upkeep
// of customers, the carry-over of the old users and the rights upkeep.
#include "support/teste.h"

// Failures show the texts themselves.
#define EXPECT_TEXTO(a, b) EXPECT_EQ(QString(a).toStdString(), QString(b).toStdString())

#include "schema/generico_db.h"
#include "shared/proceda.h"

namespace {

TEST_F(TesteComBanco, BancoNovoEClientesAcertados) {
  Conectar();
  TGenericoDb db;
  db.CriaCliente();
  db.CriaFornec();
  db.CriaTipoCli();
  db.CriaVendedor();
  EXPECT_TEXTO(Valor(QStringLiteral("select concat(count(*),tipocli,id_cliente=recno) from cliente"), Nome()),
            QStringLiteral("1BOM1"));
  EXPECT_TEXTO(Valor(QStringLiteral("select concat(count(*),tipocli) from fornec"), Nome()), QStringLiteral("1BOM"));
  EXPECT_TEXTO(Valor(QStringLiteral("select group_concat(tipo order by recno) from tipocli"), Nome()),
            QStringLiteral("ATRASA,BOM,DEVEDOR,INTERNET,OFICIAL,OTIMO,POTENCIAL,REGULAR,RUIM"));
  EXPECT_TEXTO(Valor(QStringLiteral("select group_concat(tipo order by recno) from vendedor"), Nome()),
            QString::fromUtf8("VENDEDOR,GARÇOM"));

  Sql(QStringLiteral("insert into cliente (tipocli,id_cliente,codigoparticipante) values ('VIP',12,'0'),"
                     "('BOM',0,'-3'),(null,null,'15'),('',null,'ABC')"),
      Nome());
  Sql(QStringLiteral("insert into fornec (fantasia,codigoparticipante) values ('F','-1')"), Nome());
  db.CriaCliente();
  db.CriaFornec();
  db.CriaTipoCli();
  db.CriaTipoCli();
  EXPECT_TEXTO(Valor(QStringLiteral("select count(*) from tipocli"), Nome()), QStringLiteral("10"));
  EXPECT_TEXTO(Valor(QStringLiteral("select tipo from tipocli order by recno desc limit 1"), Nome()),
            QStringLiteral("VIP"));
  EXPECT_TEXTO(Valor(QStringLiteral("select group_concat(concat(id_cliente=recno or id_cliente=12,'/',"
                                 "ifnull(codigoparticipante,'-')) order by recno) from cliente"),
                  Nome()),
            QStringLiteral("1/-,1/-,1/-,1/15,1/ABC"));
  EXPECT_TEXTO(Valor(QStringLiteral("select count(*) from fornec where codigoparticipante is not null"), Nome()),
            QStringLiteral("0"));
}

TEST_F(TesteComBanco, UsuariosAntigosMovidosSemPerda) {
  Conectar();
  Proceda->SenhaBase = {QStringLiteral("{a}"), QStringLiteral("{b}"), QStringLiteral("{c}")};
  TGenericoDb db;
  db.CriaVendedor();  // the two sample people
  Sql(QStringLiteral("insert into vendedor (nome,apelido) values ('Ana Antiga','ANA')"), Nome());
  Sql(QStringLiteral("create table setor (recno int auto_increment primary key, descricao varchar(30))"), Nome());
  Sql(QStringLiteral("insert into setor (descricao) values ('CAIXA'),('VENDAS')"), Nome());
  Sql(QStringLiteral("create table senhagr (recno int auto_increment primary key, apelido varchar(40), nome "
                     "varchar(60), empresa varchar(15), TipoUsuario varchar(10), LoginRede varchar(30), senharede "
                     "varchar(30), EmailAssinatura varchar(100), Emailusuario varchar(100), Emailsenha varchar(100), "
                     "Sexo varchar(1), HomePage longblob, Algoritimo varchar(40), Direitos longblob, senha "
                     "varchar(20), foto longblob, setor varchar(30), FeriasInicio date, FeriasFim date, "
                     "descontopercentual double(10,2))"),
      Nome());
  Sql(QStringLiteral("insert into senhagr (apelido,nome,empresa,TipoUsuario,Direitos,senha,setor,FeriasInicio,"
                     "descontopercentual) values "
                     "('ANA','Ana Maria','E1','','{a}[T]','S1','VENDAS',null,5),"
                     "('BETO','Beto Souza','E2','SUPERVISOR','{b}[T]','S2','NADA','2025-01-10',0),"
                     "('FALHA','Falha Silva','E1','NORMAL','{c}[T]','S3','',null,0)"),
      Nome());
  // The copy of one user fails.
  Sql(QStringLiteral("create trigger barra before update on vendedor for each row if NEW.apelido='FALHA' then "
                     "signal sqlstate '45000' set message_text='falha'; end if"),
      Nome());
  db.CriaVendedor();
  const auto usuario = [this](const char* apelido) {
    return Valor(QStringLiteral("select concat_ws('|',nome,empresa,tipousuario,left(direitos,6),direitosenha,id_setor,"
                                "ifnull(feriasinicio,'-'),ifnull(descontopercentual,'-')) from vendedor where apelido='%1'")
                     .arg(QLatin1String(apelido)),
                 Nome());
  };
  // The sector's number as the server gave it (a cluster counts in steps).
  const QString vendas = Valor(QStringLiteral("select recno from setor where descricao='VENDAS'"), Nome());
  EXPECT_TEXTO(usuario("ANA"), QStringLiteral("Ana Maria|E1|NORMAL|{a}[T]|S1|%1|-|5.00").arg(vendas));
  EXPECT_TEXTO(usuario("BETO"), QStringLiteral("Beto Souza|E2|SUPERVISOR|{b}[T]|S2|0|2025-01-10|-"));
  // The user whose copy failed is still in the old table, which stays.
  EXPECT_TEXTO(Valor(QStringLiteral("select group_concat(apelido) from senhagr"), Nome()), QStringLiteral("FALHA"));
  EXPECT_TEXTO(Valor(QStringLiteral("select count(*) from vendedor"), Nome()), QStringLiteral("5"));

  Sql(QStringLiteral("drop trigger barra"), Nome());
  db.CriaVendedor();
  EXPECT_TEXTO(usuario("FALHA"), QStringLiteral("Falha Silva|E1|NORMAL|{c}[T]|S3|0|-|-"));
  EXPECT_TEXTO(Valor(QStringLiteral("select count(*) from vendedor"), Nome()), QStringLiteral("5"));
  EXPECT_TEXTO(Valor(QStringLiteral("select count(*) from information_schema.tables where table_schema='") + Nome() +
                  QStringLiteral("' and table_name='senhagr'")),
            QStringLiteral("0"));
}

TEST_F(TesteComBanco, DireitosNovosSeguemOCatalogoUmaVezSo) {
  Conectar();
  TGenericoDb db;
  db.CriaVendedor();
  Proceda->SenhaBase = {QStringLiteral("[Todos]<A>(B){semmarca}"), QString(), QStringLiteral("[Todos]<A>(C){comt}#T"),
                        QStringLiteral("[Todos]<A>(D){comf}#F"), QStringLiteral("[Todos]<A>(E){antiga}")};
  const QString antigo = QStringLiteral("[Todos]<A>(E){ANTIGA}[T]\r\nlinha sem chave\r\n[X]<Y>(Z){removida}[T]");
  const struct {
    const char* apelido;
    const char* tipo;
    const char* senha;
    const char* demissao;
    QString esperado;
  } casos[] = {
      {"SUP", "SUPERVISOR", "x", "null",
       QStringLiteral("[Todos]<A>(E){ANTIGA}[T]\r\nlinha sem chave\r\n[Todos]<A>(B){semmarca}[T]\r\n"
                      "[Todos]<A>(C){comt}[T]\r\n[Todos]<A>(D){comf}[T]")},
      {"NOR", "NORMAL", "x", "null",
       QStringLiteral("[Todos]<A>(E){ANTIGA}[T]\r\nlinha sem chave\r\n[Todos]<A>(B){semmarca}[F]\r\n"
                      "[Todos]<A>(C){comt}[T]\r\n[Todos]<A>(D){comf}[F]")},
      {"DEM", "NORMAL", "x", "'2020-01-01'", antigo},
      {"SEM", "NORMAL", "", "null", antigo},
  };
  for (const auto& c : casos)
    Sql(QStringLiteral("insert into vendedor (apelido,tipousuario,direitosenha,demissao,direitos) values "
                       "('%1','%2','%3',%4,%5)")
            .arg(QLatin1String(c.apelido), QLatin1String(c.tipo), QLatin1String(c.senha), QLatin1String(c.demissao),
                 TextoSql(antigo)),
        Nome());
  // Every update of a user is counted.
  Sql(QStringLiteral("create table alteracoes (n int)"), Nome());
  Sql(QStringLiteral("create trigger conta after update on vendedor for each row insert into alteracoes values (1)"),
      Nome());
  db.VerificaDireitosNovos();
  for (const auto& c : casos)
    EXPECT_TEXTO(Valor(QStringLiteral("select direitos from vendedor where apelido='%1'").arg(QLatin1String(c.apelido)),
                    Nome()),
              c.esperado)
        << c.apelido;
  EXPECT_TEXTO(Valor(QStringLiteral("select count(*) from alteracoes"), Nome()), QStringLiteral("2"));
  db.VerificaDireitosNovos();
  EXPECT_TEXTO(Valor(QStringLiteral("select count(*) from alteracoes"), Nome()), QStringLiteral("2"));
}

}  // namespace
