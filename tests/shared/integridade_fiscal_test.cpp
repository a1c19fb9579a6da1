// Fiscal row digests: stamped after each successful insert and update on
// the rows the write names (the rows it inserted, the key it updated),
// equal to the md5 computed outside the program; a stamp that cannot be
// taken fails its write; and the integrity check of a period's fiscal data.
#include "support/teste.h"

#include <QCryptographicHash>

#include <optional>

#include "shared/escrita_rede.h"
#include "shared/integridade_fiscal.h"
#include "shared/proceda.h"

namespace {

QString Md5(const QString& texto) {
  return QString::fromLatin1(QCryptographicHash::hash(texto.toLatin1(), QCryptographicHash::Md5).toHex());
}

class DigestoFiscal : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    const char* tabelas[] = {
        "create table estoque (recno int auto_increment primary key, empresa varchar(15), codigo varchar(11), "
        "descricao varchar(80), saldo double, atualizado date, tributaria varchar(4), icms double, precovenda double, "
        "md5 varchar(255))",
        "create table caixapaf (recno int auto_increment primary key, empresa varchar(15), dataemissao date, "
        "numerofabricacao varchar(20), coo varchar(10), ccf varchar(10), gnf varchar(10), cdc varchar(10), "
        "denominacao varchar(2), md5 varchar(255))",
        "create table venda (recno int auto_increment primary key, empresa varchar(15), numero varchar(20), "
        "maquina varchar(2), data date, tipo varchar(1), total double, numerofabricacao varchar(20), "
        "ccf_cvc_cbp varchar(20), coo varchar(10), md5 varchar(255))",
        "create table vendadet (recno int auto_increment primary key, empresa varchar(15), numero varchar(20), "
        "codigo varchar(11), descricao varchar(80), qtde double, unidade varchar(3), precovenda double, "
        "vldesconto double, desconto double, acrescimo double, vlacrescimo double, total double, tipo varchar(1), "
        "indicador_cancelado varchar(1), md5 varchar(255))",
    };
    for (const char* t : tabelas) Sql(t, Nome());
    Proceda->VersaoEspecial.Text = "PAF";
    Proceda->EmpresaPadrao.Text = "LOJA";
    Proceda->NumeroCaixa.Text = "01";
  }
  QString Digesto(const QString& tabela, const QString& condicao) {
    return Valor("select md5 from " + tabela + " where " + condicao, Nome());
  }
  // A statement whose inserted rows are stamped.
  static bool Inserir(const char* tabela, const QString& sql) {
    return ExecutaSql(sql, TCarimboFiscal::Inseridos(QLatin1String(tabela)));
  }
  // Sale `n` of terminal 01 with two items adding up to its total.
  void Venda(int n) {
    const QString numero = QStringLiteral("VN-%1/26").arg(n, 8, 10, QLatin1Char('0'));
    ASSERT_TRUE(Inserir("venda", "insert into venda (empresa,numero,maquina,data,tipo,total,coo) values ('LOJA','" +
                                     numero + "','01','2026-03-05','1',15.5,'" + QString::number(n) + "')"));
    for (const char* total : {"10", "5.5"})
      ASSERT_TRUE(Inserir("vendadet", "insert into vendadet (empresa,numero,codigo,total,tipo) values ('LOJA','" +
                                          numero + "','P1'," + total + ",'1')"));
  }
  bool Verificar(const char* tabela) {
    return Proceda->VerificarIntegridadePaf(QString::fromLatin1(tabela), "01/03/2026", "31/03/2026");
  }
};

TEST_F(DigestoFiscal, DigestoIgualAoCalculadoForaDoPrograma) {
  ASSERT_TRUE(Inserir("estoque", "insert into estoque (empresa,codigo,descricao,saldo,atualizado,tributaria,icms,"
                                 "precovenda) values ('LOJA','A','CANETA',12.5,'2026-03-05','T',18,2.25)"));
  ASSERT_TRUE(Inserir("estoque", "insert into estoque (empresa,codigo,descricao,saldo) values ('LOJA','B','LAPIS',3)"));
  ASSERT_TRUE(Inserir("caixapaf", "insert into caixapaf (empresa,dataemissao,numerofabricacao,coo,ccf,gnf,cdc,"
                                  "denominacao) values ('LOJA','2026-03-05','BE0101','000123','000045','000067',"
                                  "'000089','CC')"));
  EXPECT_EQ(Digesto("estoque", "codigo='A'"), Md5("ACANETA12.52026-03-05T182.25"));
  EXPECT_EQ(Digesto("estoque", "codigo='B'"), Md5("BLAPIS3"));
  EXPECT_EQ(Digesto("caixapaf", "coo='000123'"), Md5("BE0101000123000067000089CC2026-03-05000045"));

  // An update whose condition reads another table in a subquery stamps the
  // key the write names; one that changes the value its condition named
  // stamps the rows that condition named before it ran; never another row.
  const QString digestoB = Digesto("estoque", "codigo='B'");
  ASSERT_TRUE(ExecutaSql("update estoque set saldo=(select count(*) from caixapaf c where c.empresa=estoque.empresa)+11 "
                         "where codigo='A' and empresa='LOJA'",
                         TCarimboFiscal::Chave("estoque", {{"codigo", "A"}, {"empresa", "LOJA"}})));
  EXPECT_EQ(Digesto("estoque", "codigo='A'"), Md5("ACANETA122026-03-05T182.25"));
  ASSERT_TRUE(ExecutaSql("update estoque set codigo='A2', saldo=saldo-0.5 where codigo='A'",
                         TCarimboFiscal::Antes("estoque", "codigo=:c", {{"c", "A"}})));
  EXPECT_EQ(Digesto("estoque", "codigo='A2'"), Md5("A2CANETA11.52026-03-05T182.25"));
  EXPECT_EQ(Digesto("estoque", "codigo='B'"), digestoB);

  // A statement that failed stamps nothing.
  Sql("update estoque set md5='antigo' where codigo='B'", Nome());
  EXPECT_FALSE(ExecutaSql("update estoque set coluna_inexistente=1 where codigo='B'",
                          TCarimboFiscal::Chave("estoque", {{"codigo", "B"}})));
  EXPECT_EQ(Digesto("estoque", "codigo='B'"), "antigo");
  // Outside the PAF edition nothing is stamped.
  Proceda->VersaoEspecial.Text = "";
  ASSERT_TRUE(ExecutaSql("update estoque set saldo=4 where codigo='B'", TCarimboFiscal::Chave("estoque", {{"codigo", "B"}})));
  EXPECT_EQ(Digesto("estoque", "codigo='B'"), "antigo");
}

// A stamp that cannot be taken fails its write as a failed statement does:
// the write's key names no row the statement wrote, or the stamp itself is
// refused. Nothing of the write is kept, a single statement's included.
TEST_F(DigestoFiscal, CarimboQueNaoPodeSerTomadoFalhaAEscrita) {
  ASSERT_TRUE(Inserir("estoque", "insert into estoque (empresa,codigo,descricao,saldo) values ('LOJA','B','LAPIS',3)"));
  Sql("create trigger estoque_sem_carimbo before update on estoque for each row begin "
      "if @recusar_carimbo=1 and not (new.md5<=>old.md5) then "
      "signal sqlstate '45000' set message_text='carimbo recusado'; end if; end",
      Nome());
  struct Caso {
    const char* nome;
    TCarimboFiscal carimbo;
    int recusar;
  } casos[] = {
      {"key of another row", TCarimboFiscal::Chave("estoque", {{"codigo", "X"}}), 0},
      {"stamp refused", TCarimboFiscal::Chave("estoque", {{"codigo", "B"}}), 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Proceda->VarnelRede.Executar(QStringLiteral("set @recusar_carimbo=%1").arg(c.recusar));
    EXPECT_FALSE(ExecutaSql("update estoque set saldo=7 where codigo='B'", c.carimbo));
    EXPECT_EQ(Valor("select saldo from estoque where codigo='B'", Nome()), "3");
    bool lancou = false;
    try {
      RepetirEscrita([&](EscritaRede& e) {
        e.Executar(QStringLiteral("insert into caixapaf (empresa,coo) values ('LOJA','9')"),
                   TCarimboFiscal::Inseridos("caixapaf"));
        e.Executar(QStringLiteral("update estoque set saldo=8 where codigo='B'"), c.carimbo);
      });
    } catch (const ErroBanco& e) {
      lancou = true;
      EXPECT_TRUE(e.Mensagem.contains(QStringLiteral("nada desta gravação foi mantido")) ||
                  e.Mensagem.contains(QStringLiteral("carimbo recusado")))
          << e.Mensagem.toStdString();
    }
    EXPECT_TRUE(lancou);
    EXPECT_EQ(Valor("select concat(saldo,'/',(select count(*) from caixapaf)) from estoque where codigo='B'", Nome()),
              "3/0");
  }
  Proceda->VarnelRede.Executar(QStringLiteral("set @recusar_carimbo=0"));
  EXPECT_TRUE(Proceda->VerificarIntegridadePaf("estoque", "01/03/2026", "31/03/2026"));
}

// An insert that answers with the row it wrote gives it as the table holds
// it (its number, a column's default) and queues for the remote server the
// statement without its answer; in the PAF edition, whose digest is stamped
// after the insert, it gives nothing (the row would lack its digest) and the
// row is stamped as any insert's. An insert that writes nothing answers with
// no row; one the server refuses fails the write.
TEST_F(DigestoFiscal, InsercaoQueDevolveASuaLinha) {
  Sql("alter table venda add observacao varchar(20) default 'aberta'", Nome());
  const QString sql = QStringLiteral("insert into venda (empresa,numero,data,tipo) select 'LOJA','VN-1','2026-03-05',"
                                     "'1' from dual where not exists (select 1 from venda where numero='VN-1')");
  for (const char* edicao : {"", "PAF"}) {
    SCOPED_TRACE(edicao);
    Proceda->VersaoEspecial.Text = QString::fromLatin1(edicao);
    Sql("delete from venda", Nome());
    std::optional<TConsulta> linhas;
    quint64 id = 0;
    QStringList escritos;
    RepetirEscrita([&](EscritaRede& e) {
      EXPECT_EQ(e.ExecutarDevolvendo(sql, TCarimboFiscal::Inseridos("venda"), linhas), 1u);
      id = e.UltimoId();
      escritos = e.Escritos();
      // The number is taken: nothing written, no row.
      std::optional<TConsulta> nenhuma;
      EXPECT_EQ(e.ExecutarDevolvendo(sql, TCarimboFiscal::Inseridos("venda"), nenhuma), 0u);
      EXPECT_TRUE(!nenhuma || nenhuma->IsEmpty());
    });
    const QString recno = Valor("select recno from venda", Nome());
    EXPECT_EQ(QString::number(id), recno);
    EXPECT_EQ(Valor("select count(*) from venda", Nome()), "1");
    if (*edicao) {
      EXPECT_FALSE(linhas.has_value());
      EXPECT_EQ(Valor("select md5=" + ExpressaoDigesto("venda") + " from venda", Nome()), "1");
      continue;
    }
    ASSERT_TRUE(linhas.has_value());
    ASSERT_EQ(linhas->RecordCount(), 1);
    EXPECT_EQ(linhas->FieldByName("recno").AsString(), recno);
    EXPECT_EQ(linhas->FieldByName("observacao").AsString(), "aberta");
    EXPECT_EQ(linhas->FieldByName("numero").AsString(), "VN-1");
    EXPECT_EQ(escritos.value(0), sql);
  }
  Proceda->VersaoEspecial.Text.clear();
  EXPECT_THROW(RepetirEscrita([&](EscritaRede& e) {
                 std::optional<TConsulta> linhas;
                 e.Executar(QStringLiteral("delete from venda"));
                 e.ExecutarDevolvendo(QStringLiteral("insert into venda (coluna_que_nao_ha) values (1)"), {}, linhas);
               }),
               ErroBanco);
  EXPECT_EQ(Valor("select count(*) from venda", Nome()), "1");
}

TEST_F(DigestoFiscal, VerificacaoPassaEmDadosIntactosEFalhaAposAlteracao) {
  struct Caso {
    const char* tabela;
    const char* alteracao;  // made directly in the database, outside the program
  } casos[] = {
      {"estoque", "update estoque set saldo=50 where codigo='B'"},
      {"estoque", "delete from estoque where codigo='B'"},
      {"caixapaf", "delete from caixapaf where coo='1'"},
      {"caixapaf", "update caixapaf set coo='9' where coo='1'"},
      {"venda", "update venda set total=99 where coo='2'"},
      {"venda", "update venda set coo='7' where coo='3'"},
      {"venda", "update venda set numero='VN-00000004/26' where coo='3'"},
      {"vendadet", "update vendadet set md5=null order by recno limit 1"},
  };
  for (const Caso& c : casos) {
    for (const char* t : {"estoque", "caixapaf", "venda", "vendadet"}) Sql(QStringLiteral("truncate table ") + t, Nome());
    for (int n = 1; n <= 3; ++n) Venda(n);
    for (const char* produto : {"'A','CANETA',5", "'B','LAPIS',3"})
      ASSERT_TRUE(Inserir("estoque", QStringLiteral("insert into estoque (empresa,codigo,descricao,saldo) values "
                                                    "('LOJA',%1)")
                                         .arg(QLatin1String(produto))));
    for (const char* coo : {"1", "2"})
      ASSERT_TRUE(Inserir("caixapaf", QStringLiteral("insert into caixapaf (empresa,dataemissao,coo) values "
                                                     "('LOJA','2026-03-05','%1')")
                                          .arg(QLatin1String(coo))));
    for (const char* t : {"venda", "vendadet", "estoque", "caixapaf", "estimgpaf"}) EXPECT_TRUE(Verificar(t)) << t;
    Sql(QString::fromLatin1(c.alteracao), Nome());
    EXPECT_FALSE(Verificar(c.tabela)) << c.alteracao;
  }
}

// The digests of the tables that read a header, a customer, a company or a
// pump, against the md5 the database client computes from the values as
// written out here, stamped after the write or computed over the row's own
// columns; every row of a multi-row insert is stamped.
TEST_F(DigestoFiscal, DigestosComJuncaoIguaisAoMd5DoCliente) {
  const char* tabelas[] = {
      "create table cliente (recno int auto_increment primary key, empresa varchar(15), fantasia varchar(60), "
      "cgc varchar(20), cpf varchar(20))",
      "create table os (recno int auto_increment primary key, empresa varchar(15), numero varchar(20), "
      "cliente varchar(60), data date, total double, cupomfiscal varchar(1), numerofabricacao varchar(20), "
      "tipo varchar(1), numero_usuario varchar(2), coo varchar(10), md5 varchar(255))",
      "create table empresa (recno int auto_increment primary key, descricao varchar(15), cnpj varchar(20))",
      "create table configgeral (recno int auto_increment primary key, cnpjempresa varchar(20))",
      "create table sint60a (recno int auto_increment primary key, empresa varchar(15), contadorz varchar(6), "
      "numerofabricacao varchar(20), ultimocupom varchar(6), contadorreinicio varchar(3), datamovimento date, "
      "emissao date, emissaohora varchar(8), vendabruta double, totalizadorgeral double, imp5 double, imp7 double, "
      "imp12 double, imp13 double, imp17 double, imp18 double, imp19 double, imp25 double, imp27 double, "
      "impsubs double, impisento double, impnaoincidente double, impdesconto double, impiss double, "
      "impcancelamento double, md5 varchar(255))",
      "create table bomba (recno int auto_increment primary key, nome varchar(10), bombamecanica varchar(10))",
      "create table moviment (recno int auto_increment primary key, empresa varchar(15), tanque varchar(10), "
      "bomba varchar(10), iniciolitros double, fimlitros double, statusabastecimento varchar(1), total double, "
      "totallitros double, numerofabricacao varchar(20), md5 varchar(255))",
  };
  for (const char* t : tabelas) Sql(t, Nome());
  // The rows whose digests read them go in first, as a write has them.
  const std::pair<const char*, const char*> linhas[] = {
      {"venda", "insert into venda (empresa,numero,coo,numerofabricacao) values ('LOJA','VN-1','000777','BE01')"},
      {"vendadet",
       "insert into vendadet (empresa,numero,codigo,descricao,qtde,unidade,precovenda,total,indicador_cancelado) "
       "values ('LOJA','VN-1','P1','CANETA',2,'UN',1.5,3,'N'),('LOJA','VN-1','P2','LAPIS',1,'UN',0.75,0.75,'S')"},
      {"cliente",
       "insert into cliente (empresa,fantasia,cgc,cpf) values ('LOJA','ZECA',' ','12345678909'),"
       "('LOJA','ACME','11222333000181','')"},
      {"os",
       "insert into os (empresa,numero,cliente,data,total,cupomfiscal,numerofabricacao,tipo,numero_usuario,coo) values "
       "('LOJA','DAV-1','ZECA','2026-03-05',20,'S','BE01','2','1','000778'),"
       "('LOJA','DAV-2','ACME','2026-03-06',7.5,'N','BE01','2','1','000779')"},
      {"empresa", "insert into empresa (descricao,cnpj) values ('LOJA','11222333000181')"},
      {"configgeral", "insert into configgeral (cnpjempresa) values ('99888777000166')"},
      {"sint60a",
       "insert into sint60a (empresa,contadorz,numerofabricacao,ultimocupom,contadorreinicio,datamovimento,emissao,"
       "emissaohora,vendabruta,totalizadorgeral,imp18,impcancelamento) values "
       "('LOJA','0012','BE01','000780','001','2026-03-05','2026-03-06','08:00:00',150.25,9000.5,100,2.5),"
       "('','0013','BE01','000790','001','2026-03-06',null,null,10,9010.5,null,null)"},
      {"bomba", "insert into bomba (nome,bombamecanica) values ('B1','M1')"},
      {"moviment",
       "insert into moviment (empresa,tanque,bomba,iniciolitros,fimlitros,statusabastecimento,total,totallitros,"
       "numerofabricacao) values ('LOJA','T1','B1',100,120.5,'A',118.9,20.5,'BE01'),"
       "('LOJA','T2','B9',1,2,'P',5,1,'BE02')"},
  };
  for (const auto& [tabela, l] : linhas) ASSERT_TRUE(Inserir(tabela, QString::fromLatin1(l))) << l;

  const struct {
    const char* tabela;
    const char* condicao;
    const char* valores;  // the row's digest values, concatenated
  } casos[] = {
      {"vendadet", "codigo='P1'", "N000777BE01VN-13P1CANETA2UN1.5"},
      {"vendadet", "codigo='P2'", "S000777BE01VN-10.75P2LAPIS1UN0.75"},
      {"os", "numero='DAV-1'", "SDAV-1ZECA2026-03-052012345678909BE0121000778"},
      {"os", "numero='DAV-2'", "NDAV-2ACME2026-03-067.511222333000181BE0121000779"},
      {"sint60a", "contadorz='0012'", "112223330001810012BE01000780001" "2026-03-052026-03-0608:00:00150.259000.5"
                                      "1002.5"},
      {"sint60a", "contadorz='0013'", "998887770001660013BE01000790001" "2026-03-06109010.5"},
      {"moviment", "tanque='T1'", "T1B1100120.5A118.920.5M1BE01"},
      {"moviment", "tanque='T2'", "T2B912P51BE02"},
  };
  for (const auto& c : casos) {
    const QString esperado = Valor(QStringLiteral("select md5('%1')").arg(QLatin1String(c.valores)), Nome());
    EXPECT_EQ(Digesto(QLatin1String(c.tabela), QLatin1String(c.condicao)), esperado) << c.tabela << " " << c.condicao;
    // The same digest over the row's own columns (what an insert or an
    // update writing the row computes as it writes it).
    EXPECT_EQ(Valor("select " + ExpressaoDigestoDaLinha(QLatin1String(c.tabela)) + " from " + c.tabela + " where " +
                        c.condicao,
                    Nome()),
              esperado)
        << c.tabela << " " << c.condicao;
  }
}

TEST_F(DigestoFiscal, LacunaNaNumeracaoEConsultaQueFalha) {
  for (int n : {1, 2, 4}) Venda(n);
  EXPECT_FALSE(Verificar("venda"));
  // A check whose query fails is a failed check.
  EXPECT_FALSE(Verificar("sint60a"));
  // With the terminal's setting `otm` every check passes.
  Sql("create table configgrl (recno int auto_increment primary key, otm varchar(10))", Nome());
  Sql("insert into configgrl (otm) values ('S')", Nome());
  EXPECT_TRUE(Verificar("venda"));
  EXPECT_TRUE(Verificar("sint60a"));
}

// A cluster's node numbers rows with a step of the cluster's size from its
// own offset: every row of a multi-row insert is stamped, and the check that
// no row was deleted follows the step.
TEST_F(DigestoFiscal, NumeracaoComPassoDeUmNoDoCluster) {
  Proceda->VarnelRede.Executar(QStringLiteral("set auto_increment_increment=3, auto_increment_offset=2"));
  ASSERT_TRUE(Inserir("venda", "insert into venda (empresa,numero,maquina,data,tipo,total,coo) values "
                               "('LOJA','VN-00000001/26','01','2026-03-05','1',6,'1'),"
                               "('LOJA','VN-00000002/26','01','2026-03-05','1',4,'2')"));
  ASSERT_TRUE(Inserir("vendadet", "insert into vendadet (empresa,numero,codigo,total,tipo) values "
                                  "('LOJA','VN-00000001/26','P1',1,'1'),('LOJA','VN-00000001/26','P2',2,'1'),"
                                  "('LOJA','VN-00000001/26','P3',3,'1'),('LOJA','VN-00000002/26','P1',4,'1')"));
  for (const char* coo : {"1", "2", "3"})
    ASSERT_TRUE(Inserir("caixapaf", QStringLiteral("insert into caixapaf (empresa,dataemissao,coo) values "
                                                   "('LOJA','2026-03-05','%1')")
                                        .arg(QLatin1String(coo))));
  // Four rows three apart (a cluster node keeps its own offset).
  EXPECT_EQ(Valor("select concat(count(*),'/',max(recno)-min(recno),'/',count(distinct recno mod 3)) from vendadet",
                  Nome()),
            "4/9/1");
  EXPECT_EQ(Valor("select count(*) from vendadet where md5 is null or md5=''", Nome()), "0");
  for (const char* t : {"venda", "vendadet", "caixapaf"}) EXPECT_TRUE(Verificar(t)) << t;
  Sql("delete from caixapaf where coo='2'", Nome());
  EXPECT_FALSE(Verificar("caixapaf"));
}

// A bulk insert on a cluster node takes its numbers one by one, interleaved
// with another terminal's concurrent insert: the stamp, here and replayed on
// the remote server, takes the write's own rows, never the other terminal's
// committed (and stamped) row that sits between them.
TEST_F(DigestoFiscal, InsercaoEntremeadaComOutroTerminalCarimbaSoAsSuasLinhas) {
  const QString remoto = Nome() + QStringLiteral("tmp");
  Sql(QStringLiteral("create database if not exists `") + remoto + QLatin1Char('`'));
  Sql(QStringLiteral("create table caixapaf like `") + Nome() + QStringLiteral("`.caixapaf"), remoto);
  const QString insere = QStringLiteral(
      "insert into caixapaf (empresa,dataemissao,coo) values ('LOJA','2026-03-05','1'),('LOJA','2026-03-05','3')");
  // Numbered 1 and 7 by a step of six; the other terminal's row, stamped in
  // its own transaction, committed at 4 meanwhile; the node's step is three.
  // A cluster's node keeps its own step (its sessions cannot change it):
  // there the write's rows are its first number and the next of the node's
  // step, and the other row comes between them from another node's numbers.
  // Returns the numbers the table then holds.
  const auto outroTerminal = [](TConexao& c) {
    TConsulta dada(&c);
    dada.SetSQL(QStringLiteral("select last_insert_id(), @@auto_increment_increment"));
    dada.Open();
    const qint64 primeiro = dada.Fields(0).AsInteger(), passo = dada.Fields(1).AsInteger();
    const qint64 meio = primeiro + qMax<qint64>(1, passo / 2);
    c.Executar(QStringLiteral("set auto_increment_increment=3"));
    TConexao outro;
    outro.Database = c.Database;
    outro.Executar(QStringLiteral("insert into caixapaf (recno,empresa,dataemissao,coo) values (%1,'LOJA','2026-03-05','2')")
                       .arg(meio));
    outro.Executar(QStringLiteral("update caixapaf set md5=") + ExpressaoDigesto(QStringLiteral("caixapaf")) +
                   QStringLiteral(" where recno=%1").arg(meio));
    return QStringLiteral("%1,%2,%3").arg(primeiro).arg(meio).arg(primeiro + passo);
  };
  const QString digestos = QStringLiteral("select group_concat(concat(recno,':',coalesce(md5,'-')) order by recno) "
                                          "from caixapaf");
  const QString esperados = QStringLiteral("select group_concat(concat(recno,':',") +
                            ExpressaoDigesto(QStringLiteral("caixapaf")) +
                            QStringLiteral(") order by recno) from caixapaf");
  // Each of the write's rows carries its digest, the other terminal's keeps
  // its own.
  const auto conferir = [&](const QString& banco, const QString& numeros) {
    SCOPED_TRACE(banco.toStdString());
    EXPECT_EQ(Valor(QStringLiteral("select group_concat(recno order by recno) from caixapaf"), banco), numeros);
    EXPECT_EQ(Valor(digestos, banco), Valor(esperados, banco));
  };
  TConexao& rede = Proceda->VarnelRede;
  rede.Executar(QStringLiteral("set auto_increment_increment=6, auto_increment_offset=1"));
  QString remota, numeros;
  {
    TTransacao transacao(rede);
    TLinhasFiscais linhas(TCarimboFiscal::Inseridos(QStringLiteral("caixapaf")), rede);
    linhas.Executou(rede.Executar(insere));
    numeros = outroTerminal(rede);
    remota = linhas.Carimbar();
    transacao.Confirmar();
  }
  conferir(Nome(), numeros);
  // The replay on the remote server: the insert, then its stamp.
  TConexao replay;
  replay.Database = remoto;
  replay.Executar(QStringLiteral("set auto_increment_increment=6, auto_increment_offset=1"));
  replay.Executar(insere);
  numeros = outroTerminal(replay);
  replay.Executar(remota);
  conferir(remoto, numeros);
}

// A copy of fiscal rows copies everything but their digest and is stamped; a
// multi-row insert whose rows cannot all be told as its own (rows that arrive
// carrying a digest) fails its write, the table named, nothing kept.
TEST_F(DigestoFiscal, CarimboQueNaoAchaTodasAsLinhasInseridasFalhaAEscrita) {
  ASSERT_TRUE(Inserir("caixapaf", "insert into caixapaf (empresa,dataemissao,coo) values ('LOJA','2026-03-05','1'),"
                                  "('LOJA','2026-03-05','2')"));
  RepetirEscrita([&](EscritaRede& e) {
    EXPECT_EQ(CopiarRegistros(e, "caixapaf", "caixapaf", "empresa=:e", {{"e", "LOJA"}}, {{"denominacao", "CC"}}), 2u);
  });
  EXPECT_EQ(Valor("select count(*) from caixapaf where md5=" + ExpressaoDigesto("caixapaf"), Nome()), "4");
  struct Caso {
    const char* nome;
    const char* valores;
  } casos[] = {
      {"one of two carries a digest", "('LOJA','2026-03-05','1',null),('LOJA','2026-03-05','2','x')"},
      {"both carry one", "('LOJA','2026-03-05','1','x'),('LOJA','2026-03-05','2','')"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    bool lancou = false;
    try {
      RepetirEscrita([&](EscritaRede& e) {
        e.Executar(QStringLiteral("insert into caixapaf (empresa,dataemissao,coo,md5) values ") +
                       QLatin1String(c.valores),
                   TCarimboFiscal::Inseridos("caixapaf"));
      });
    } catch (const ErroBanco& e) {
      lancou = true;
      EXPECT_TRUE(e.Mensagem.contains(QStringLiteral("de caixapaf")) &&
                  e.Mensagem.contains(QStringLiteral("inseriu 2 linhas")))
          << e.Mensagem.toStdString();
    }
    EXPECT_TRUE(lancou);
    EXPECT_EQ(Valor("select count(*) from caixapaf", Nome()), "4");
  }
}

}  // namespace
