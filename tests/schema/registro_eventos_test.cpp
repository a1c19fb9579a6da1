// The event log: the month's table, the row's fields, and record changes.
#include "support/teste.h"

#include "schema/generico_db.h"
#include "shared/dados/relogio_data_hora.h"
#include "shared/escrita_rede.h"
#include "shared/proceda.h"

namespace {

class RegistroEventos : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    m_generico = std::make_unique<TGenericoDb>();
    Variaveis->NomeModulo = QStringLiteral("FRENTE DE CAIXA");
    Proceda->ApelidoUsuario.Text = QStringLiteral("maria");
    Proceda->VersaoModulo.Text = QStringLiteral("1.0");
    Proceda->EmpresaPadrao.Text = QStringLiteral("MATRIZ");
  }
  void TearDown() override {
    RelogioServidor() = nullptr;
    m_generico.reset();
    TesteComBanco::TearDown();
  }
  QString Tabela() const { return TFormProceda::TabelaLogDoMes(QDate::currentDate()); }
  QString Contar() { return Valor(QStringLiteral("select count(*) from `%1`.%2").arg(Nome(), Tabela())); }
  std::unique_ptr<TGenericoDb> m_generico;
};

TEST_F(RegistroEventos, PrimeiroEventoCriaATabelaDoMesEGravaALinha) {
  Proceda->RegistraLog(QStringLiteral("abertura de caixa extraordinaria com troco inicial"),
                       QStringLiteral("  troco d'agua; 10% \"x\" \\ `y`  "));
  ASSERT_EQ(Contar(), QStringLiteral("1"));
  TConexao c;
  c.Database = Nome();
  TConsulta q(&c);
  q.SetSQL(QStringLiteral("select * from ") + Tabela());
  q.Open();
  EXPECT_EQ(q.FieldNames(), QStringList({QStringLiteral("sistema"), QStringLiteral("data"), QStringLiteral("usuario"),
                                          QStringLiteral("operacao"), QStringLiteral("detalhe"),
                                          QStringLiteral("empresa")}));
  EXPECT_EQ(q.FieldByName(QStringLiteral("Sistema")).AsString(), QStringLiteral("Frente De Caixa"));
  EXPECT_EQ(q.FieldByName(QStringLiteral("Usuario")).AsString(), QStringLiteral("Maria"));
  EXPECT_EQ(q.FieldByName(QStringLiteral("Operacao")).AsString(), QStringLiteral("Abertura De Caixa Extraordinar"));
  EXPECT_EQ(q.FieldByName(QStringLiteral("Detalhe")).AsString(),
            QStringLiteral("[Versão:1.0] [Micro:") + Proceda->InfoMaquina.Text +
                QStringLiteral("]\r\ntroco dagua 10 x  y"));
  EXPECT_EQ(q.FieldByName(QStringLiteral("empresa")).AsString(), QStringLiteral("MATRIZ"));
  EXPECT_EQ(q.FieldByName(QStringLiteral("Data")).AsDateTime().date(), QDate::currentDate());
}

// Written at once on the network connection, an event takes the server's
// own time in its statement: the clock is not read before it, and the
// session's clock (here held still) is the one stored.
TEST_F(RegistroEventos, EventoNaRedeLevaAHoraDoServidorSemLerORelogio) {
  Proceda->DataBase.Text = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
  Proceda->RegistraLog(QStringLiteral("Abertura"), QStringLiteral("primeira"));
  const QDateTime parado(QDate::currentDate(), QTime(3, 4, 5));
  TConexao& rede = Proceda->VarnelRede;
  rede.Executar(QStringLiteral("set timestamp=%1").arg(parado.toSecsSinceEpoch()));
  const auto contagem = [&rede](const char* comando) {
    TConsulta q(&rede);
    q.SetSQL(QStringLiteral("show session status like '%1'").arg(QLatin1String(comando)));
    q.Open();
    return q.Fields(1).AsInteger();
  };
  const qint64 leituras = contagem("Com_select"), escritas = contagem("Com_insert");
  Proceda->RegistraLog(QStringLiteral("Abertura"), QStringLiteral("segunda"));
  EXPECT_EQ(contagem("Com_select") - leituras, 0);
  EXPECT_EQ(contagem("Com_insert") - escritas, 1);
  rede.Executar(QStringLiteral("set timestamp=default"));
  EXPECT_EQ(Valor(QStringLiteral("select date_format(data,'%Y-%m-%d %H:%i:%s') from `%1`.%2 where detalhe like "
                                 "'%segunda'")
                      .arg(Nome(), Tabela())),
            parado.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
  Proceda->DataBase.Text.clear();
}

// Many events go in a few statements, each row as one event alone writes
// it (an empty detail none); when the month's table seen a moment ago is
// gone, it is made again and every event still written.
TEST_F(RegistroEventos, VariosEventosEmPoucasEscritas) {
  Proceda->RegistraLog(QStringLiteral("Fragmento"), QStringLiteral("sozinho d'agua"));
  QStringList detalhes;
  for (int i = 0; i < 1200; ++i) detalhes << QStringLiteral("linha %1").arg(i);
  detalhes << QString() << QStringLiteral("junto d'agua");
  TConexao& rede = Proceda->VarnelRede;
  const auto insercoes = [&rede] {
    TConsulta q(&rede);
    q.SetSQL(QStringLiteral("show session status like 'Com_insert'"));
    q.Open();
    return q.Fields(1).AsInteger();
  };
  const qint64 antes = insercoes();
  Proceda->RegistraLogs(QStringLiteral("Fragmento"), detalhes);
  EXPECT_EQ(insercoes() - antes, 3);
  EXPECT_EQ(Contar(), QStringLiteral("1202"));
  const QString linha = QStringLiteral(
      "select concat_ws('|',sistema,usuario,operacao,empresa,date(data)=curdate(),"
      "replace(detalhe,'%1','*')) from `%2`.%3 where detalhe like '%%4'");
  const QString micro = QStringLiteral("[Versão:1.0] [Micro:") + Proceda->InfoMaquina.Text + QLatin1Char(']');
  EXPECT_EQ(Valor(linha.arg(micro, Nome(), Tabela(), QStringLiteral("junto dagua"))),
            Valor(linha.arg(micro, Nome(), Tabela(), QStringLiteral("sozinho dagua")))
                .replace(QStringLiteral("sozinho"), QStringLiteral("junto")));
  EXPECT_EQ(Valor(QStringLiteral("select count(distinct detalhe) from `%1`.%2 where detalhe like '%linha %'")
                      .arg(Nome(), Tabela())),
            QStringLiteral("1200"));

  Sql(QStringLiteral("drop table ") + Tabela(), Nome());
  Proceda->RegistraLogs(QStringLiteral("Fragmento"), {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
  EXPECT_EQ(Contar(), QStringLiteral("3"));
}

// A row goes into the table of the working date's month (the server's
// date's when there is none), made when it is not there yet, whatever
// month the server's clock has reached: at the turn of a month or a year
// the two differ, and a write that keeps its event in its own transaction
// commits whole, its event in that table.
TEST_F(RegistroEventos, LinhaNaTabelaDoMesDeTrabalhoFeitaQuandoFalta) {
  Sql(QStringLiteral("create table `%1`.nota (numero int)").arg(Nome()));
  // Months long gone: none is the run's own, whose table the start makes.
  const struct {
    QDateTime servidor;
    const char* trabalho;  // "": none
    QDate mes;             // of the table the row goes into
    bool naEscrita;        // ComandoLog's statement inside a write; otherwise RegistraLog
  } casos[] = {
      {QDateTime(QDate(2019, 12, 31), QTime(23, 59, 58)), "01/01/2020", QDate(2020, 1, 1), true},
      {QDateTime(QDate(2020, 1, 1), QTime(0, 0, 5)), "31/12/2019", QDate(2019, 12, 31), true},
      {QDateTime(QDate(2020, 3, 1), QTime(0, 0, 1)), "29/02/2020", QDate(2020, 2, 29), false},
      {QDateTime(QDate(2020, 4, 30), QTime(23, 59, 59)), "", QDate(2020, 4, 30), true},
  };
  int notas = 0;
  for (const auto& c : casos) {
    const QString tabela = TFormProceda::TabelaLogDoMes(c.mes);
    SCOPED_TRACE(tabela.toStdString());
    RelogioServidor() = [&c] { return c.servidor; };
    Proceda->AcertarDataHora();
    Proceda->DataBase.Text = QLatin1String(c.trabalho);
    ASSERT_EQ(Valor(QStringLiteral("select count(*) from information_schema.tables where table_schema='%1' and "
                                   "table_name='%2'")
                        .arg(Nome(), tabela)),
              QStringLiteral("0"));
    const QString detalhe = QStringLiteral("nota de ") + tabela;
    if (c.naEscrita) {
      EXPECT_NO_THROW(RepetirEscrita([&](EscritaRede& e) {
        e.Executar(QStringLiteral("insert into nota (numero) values (%1)").arg(c.mes.month()));
        e.Executar(Proceda->ComandoLog(QStringLiteral("Nota"), detalhe));
      }));
      ++notas;
    } else {
      Proceda->RegistraLog(QStringLiteral("Nota"), detalhe);
    }
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from `%1`.%2 where operacao='Nota' and detalhe like '%%3'")
                        .arg(Nome(), tabela, detalhe)),
              QStringLiteral("1"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from `%1`.nota").arg(Nome())), QString::number(notas));
  }
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
}

TEST_F(RegistroEventos, DetalheVazioNaoGravaEErroGravaComoErro) {
  Proceda->RegistraLog(QStringLiteral("Nada"), QStringLiteral("   "));
  EXPECT_EQ(Contar(), QStringLiteral("0"));
  Proceda->RegistraLog(QStringLiteral("ERRO"), QStringLiteral("falhou"), QStringLiteral("joao"));
  EXPECT_EQ(Valor(QStringLiteral("select concat(usuario,'/',operacao) from `%1`.%2").arg(Nome(), Tabela())),
            QStringLiteral("ERRO/ERRO"));
}

TEST_F(RegistroEventos, AlteracaoDeRegistroLogaCampoACampoEAplica) {
  Sql(QStringLiteral("create table `%1`.estoque (recno int auto_increment primary key, empresa varchar(15), "
                     "codigo varchar(20), precovenda double, descricao varchar(40))")
          .arg(Nome()));
  Sql(QStringLiteral("insert into `%1`.estoque (recno,empresa,codigo,precovenda,descricao) values (1,'MATRIZ','7','2.5','Lapis')")
          .arg(Nome()));
  TConsulta estoque(&Proceda->VarnelRede, QStringLiteral("estoque"));
  estoque.SetSQL(QStringLiteral("select * from estoque"));
  estoque.Open();

  // Nothing changed: one unchanged line per column, no update.
  Proceda->RegistrarAlteracao(estoque, QStringLiteral("estoque"), QStringLiteral("1"), nullptr, QString());
  const QString detalhe =
      Valor(QStringLiteral("select detalhe from `%1`.%2 where operacao='Alteração Arquivo'").arg(Nome(), Tabela()));
  EXPECT_TRUE(detalhe.contains(QStringLiteral("Campo [descricao] (Lapis) ==>  (Lapis)")));
  EXPECT_TRUE(detalhe.endsWith(QStringLiteral("Alteração Estoque (Registro=1)")));

  // A price and a name with a quote: stored as typed.
  estoque.SetValor(QStringLiteral("precovenda"), 3.75);
  estoque.SetValor(QStringLiteral("descricao"), QStringLiteral("Lapis d'agua"));
  Proceda->RegistrarAlteracao(estoque, QStringLiteral("estoque"), QStringLiteral("1"), nullptr, QString());
  EXPECT_EQ(Valor(QStringLiteral("select concat(precovenda,'|',descricao) from `%1`.estoque").arg(Nome())),
            QStringLiteral("3.75|Lapis d'agua"));

  // With replication the update names the row by its keys as they were.
  Proceda->ReplicacaoLigada = true;
  TConsulta denovo(&Proceda->VarnelRede, QStringLiteral("estoque"));
  denovo.SetSQL(QStringLiteral("select * from estoque"));
  denovo.Open();
  denovo.SetValor(QStringLiteral("precovenda"), 4.0);
  Proceda->RegistrarAlteracao(denovo, QStringLiteral("estoque"), QStringLiteral("1"), nullptr,
                              QStringLiteral("empresa,codigo"));
  EXPECT_EQ(Valor(QStringLiteral("select precovenda from `%1`.estoque").arg(Nome())), QStringLiteral("4"));
}

// Given the columns an edit changed, for a save that writes the row itself
// (checked against another station's change): a column another station
// changed since the row was read is neither logged as changed nor written
// back; without replication nothing is written here (the save writes the
// edit's columns), with it the edit's columns are.
TEST_F(RegistroEventos, AlteracaoSoDasColunasDaEdicao) {
  Sql(QStringLiteral("create table `%1`.estoque (recno int auto_increment primary key, empresa varchar(15), "
                     "codigo varchar(20), precovenda double, descricao varchar(40))")
          .arg(Nome()));
  Sql(QStringLiteral("insert into `%1`.estoque (recno,empresa,codigo,precovenda,descricao) values (1,'MATRIZ','7',2.5,'Lapis')")
          .arg(Nome()));
  const QString linha = QStringLiteral("select concat(precovenda,'|',descricao) from `%1`.estoque").arg(Nome());
  for (const bool replicada : {false, true}) {
    SCOPED_TRACE(replicada);
    Proceda->ReplicacaoLigada = replicada;
    TConsulta estoque(&Proceda->VarnelRede, QStringLiteral("estoque"));
    estoque.SetSQL(QStringLiteral("select * from estoque"));
    estoque.Open();
    const QString descricao = replicada ? QStringLiteral("Caneta") : QStringLiteral("Borracha");
    Sql(QStringLiteral("update `%1`.estoque set descricao='%2'").arg(Nome(), descricao));  // another station
    estoque.SetValor(QStringLiteral("precovenda"), replicada ? 4.0 : 3.0);
    Proceda->RegistrarAlteracao(estoque, QStringLiteral("estoque"), QStringLiteral("1"), nullptr,
                                QStringLiteral("empresa,codigo"), {QStringLiteral("precovenda")});
    EXPECT_EQ(Valor(linha), (replicada ? QStringLiteral("4|") : QStringLiteral("2.5|")) + descricao);
    const QString detalhe = Valor(QStringLiteral("select detalhe from `%1`.%2 where operacao='Alteração Arquivo' "
                                                 "order by recno desc limit 1")
                                      .arg(Nome(), Tabela()));
    // Replicated, the log names only the columns changed.
    EXPECT_EQ(detalhe.contains(QStringLiteral("Campo [descricao] (") + descricao + QStringLiteral(") ==>  (") +
                               descricao + QLatin1Char(')')),
              !replicada)
        << detalhe.toStdString();
    EXPECT_EQ(detalhe.count(QStringLiteral("Campo [descricao]")), replicada ? 0 : 1);
    EXPECT_TRUE(detalhe.contains(QStringLiteral("Campo [precovenda] (2,5) ==>  (") +
                                 (replicada ? QStringLiteral("4") : QStringLiteral("3")) + QLatin1Char(')')))
        << detalhe.toStdString();
    Sql(QStringLiteral("update `%1`.estoque set precovenda=2.5").arg(Nome()));
  }
}

TEST_F(RegistroEventos, AlteracaoReplicadaMudaSoALinhaDasChaves) {
  Sql(QStringLiteral("create table `%1`.estoque (recno int auto_increment primary key, empresa varchar(15), "
                     "codigo varchar(20), precovenda double)")
          .arg(Nome()));
  Sql(QStringLiteral("insert into `%1`.estoque (recno,empresa,codigo,precovenda) values (1,'MATRIZ','7',2.5),"
                     "(2,'MATRIZ','8',3),(3,'FILIAL','7',4)")
          .arg(Nome()));
  m_generico->CriaSincronia(Proceda.get());
  Proceda->ReplicacaoLigada = true;
  const auto precos = [this] {
    return Valor(QStringLiteral("select group_concat(empresa,'/',codigo,'=',precovenda order by recno) from `%1`.estoque")
                     .arg(Nome()));
  };
  const auto fila = [this] {
    return Valor(QStringLiteral("select group_concat(conteudospesquisacomando order by recno separator '|') from "
                                "`%1`.sincronia")
                     .arg(Nome()));
  };
  const auto alterar = [this](const char* coluna, const QVariant& valor, const char* chaves) {
    TConsulta linha(&Proceda->VarnelRede, QStringLiteral("estoque"));
    linha.SetSQL(QStringLiteral("select * from estoque where recno=1"));
    linha.Open();
    linha.SetValor(QLatin1String(coluna), valor);
    Proceda->RegistrarAlteracao(linha, QStringLiteral("estoque"), QStringLiteral("1"), nullptr,
                                QLatin1String(chaves));
  };

  // Keys written with a blank after the comma: one product's price only.
  alterar("precovenda", 9.0, "empresa, codigo");
  EXPECT_EQ(precos(), QStringLiteral("MATRIZ/7=9,MATRIZ/8=3,FILIAL/7=4"));
  EXPECT_TRUE(fila().startsWith(QStringLiteral("update estoque set precovenda='9")) &&
              fila().endsWith(QStringLiteral("' where empresa='MATRIZ' and codigo='7'")))
      << fila().toStdString();

  // A key whose new value is empty still names the row by its stored value.
  alterar("codigo", QString(), " empresa ,codigo ");
  EXPECT_EQ(precos(), QStringLiteral("MATRIZ/=9,MATRIZ/8=3,FILIAL/7=4"));
  EXPECT_TRUE(fila().endsWith(QStringLiteral("|update estoque set codigo='' where empresa='MATRIZ' and codigo='7'")));

  // Keys that name no column: refused and logged, nothing changed or queued.
  const QString antes = fila();
  alterar("precovenda", 1.0, "empresa,codigoproduto");
  EXPECT_EQ(precos(), QStringLiteral("MATRIZ/=9,MATRIZ/8=3,FILIAL/7=4"));
  EXPECT_EQ(fila(), antes);
  EXPECT_EQ(Valor(QStringLiteral("select count(*) from `%1`.%2 where operacao='Alteração Recusada'").arg(Nome(), Tabela())),
            QStringLiteral("1"));
}

}  // namespace
