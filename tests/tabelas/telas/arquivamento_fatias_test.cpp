// The archiving window's moves on a database: the rows each choice moves
// (kinds, period ends, company), documents coming back from an older
// layout, a copy the server refuses, the dental agenda by weekday, and a
// move cut short by a killed connection, run again.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>

#include "platform/sonda_banco.h"
#include "support/mesmo_servidor.h"
#include "tabelas/dados/arquivamento.h"
#include "tabelas/telas/arquivamento.h"
#include "tabelas/telas/editor_teste.h"

namespace {

class ArquivamentoFatias : public TesteEditorTabelas {
protected:
  void TearDown() override {
    SondaDoBanco().AoEnviar = nullptr;
    AposFatiaArquivada() = nullptr;
    TesteEditorTabelas::TearDown();
  }
  // 31 days of January of 40 paid titles each.
  void TitulosPagosDeJaneiro() {
    TGenericoDb db;
    db.CriaRecPag();
    db.CriaHstConta();
    Sql("insert into recpag (documento,tipo,datapagamento) select concat('D',seq),3,"
        "date_add('2024-01-01', interval seq mod 31 day) from seq_1_to_1240",
        Nome());
  }
  // January's paid titles moved to the history in slices of 200 rows.
  static TResultadoArquivo MoverTitulosDeJaneiro(const std::function<void(const QString&)>& aviso = {}) {
    return ArquivarPorFatias(
        QDate(2024, 1, 1), QDate(2024, 1, 31),
        [](const QDate& de, const QDate& ate) {
          return PlanoArquivamento(PaginaArquivo::Financeiro, false, {"Contas Pagas"}, de, ate, QString());
        },
        aviso, 200);
  }
  // Runs the window's "&Siga" on a page with the kinds ticked, answering
  // SIM; true when the window closed.
  bool Mover(const QString& legenda, int pagina, const QStringList& marcados, const QString& inicio,
             const QString& fim, int empresa = -2) {
    TArquivamento j;
    j.setWindowTitle(legenda);
    j.CbEmpresaHst->addItems({" ", "LOJA A", "LOJA B"});
    j.CbEmpresaHst->setCurrentIndex(empresa < -1 ? -1 : empresa);
    j.CbEmpresaHst->setHidden(empresa < -1);
    j.HistoricoInicio->setText(inicio);
    j.HistoricoFim->setText(fim);
    j.PageArquivar->setCurrentIndex(pagina);
    auto* lista = qobject_cast<QListWidget*>(j.PageArquivar->currentWidget());
    for (const QString& m : marcados) lista->findItems(m, Qt::MatchExactly).first()->setCheckState(Qt::Checked);
    Roteiro.Responder("SIM");
    j.SigaHistoricoClick();
    return j.result() == QDialog::Accepted;
  }
  std::string Rede(const QString& sql) { return V(sql).toStdString(); }
};

TEST_F(ArquivamentoFatias, ContasPorTipoConciliacaoPeriodoEEmpresa) {
  TGenericoDb db;
  db.CriaRecPag();
  db.CriaHstConta();
  Sql("insert into recpag (documento,tipo,conciliado,datapagamento,empresa) values "
      "('IN',3,'SIM','2024-01-01','LOJA A'),('FIM',3,'SIM','2024-01-31','LOJA A'),('FORA',3,'SIM','2024-02-01','LOJA A'),"
      "('NAOCONC',3,'NAO','2024-01-10','LOJA A'),('RECEB',4,'SIM','2024-01-10','LOJA A'),"
      "('SEMEMP',3,'SIM','2024-01-11',''),('OUTRA',3,'SIM','2024-01-12','LOJA B')",
      Nome());
  // The blank entry chosen: only the rows without a company.
  EXPECT_TRUE(Mover("Enviar para Histórico", 0, {"Contas Pagas", "Apenas Conciliado"}, "01/01/2024", "31/01/2024", 0));
  EXPECT_EQ(Rede("select group_concat(documento order by documento) from hstconta"), "SEMEMP");
  // No choice: every company.
  EXPECT_TRUE(Mover("Enviar para Histórico", 0, {"Contas Pagas", "Apenas Conciliado"}, "01/01/2024", "31/01/2024", -1));
  EXPECT_EQ(Rede("select group_concat(documento order by documento) from hstconta"), "FIM,IN,OUTRA,SEMEMP");
  EXPECT_EQ(Rede("select group_concat(documento order by documento) from recpag"), "FORA,NAOCONC,RECEB");
  EXPECT_TRUE(Roteiro.Mostrou("Arquivamento de Lançamentos de Contas Realizadas com Sucesso !!!"));
  EXPECT_FALSE(Roteiro.Mostrou("Existem erros"));

  // Back: an unpaid instalment of a chosen kind whatever its dates; a kind
  // not chosen never.
  Sql("insert into hstconta (documento,tipo,datapagamento) values ('ABERTA',1,null),('ABERTAREC',2,null)", Nome());
  EXPECT_TRUE(Mover("Trazer do Histórico", 0, {"Contas Pagas"}, "01/01/2024", "01/01/2024"));
  EXPECT_EQ(Rede("select group_concat(documento order by documento) from hstconta"), "ABERTAREC,FIM,OUTRA,SEMEMP");
  EXPECT_EQ(Rede("select count(*) from recpag where documento in ('IN','ABERTA')"), "2");
}

TEST_F(ArquivamentoFatias, DocumentosDeLayoutAntigoEDestinoQueRecusa) {
  TGenericoDb db;
  db.CriaVenda();
  db.CriaVendaDet();
  db.CriaMoviHst();
  db.CriaDetHst();
  db.CriaRecPag();
  db.CriaHstConta();
  // A history twin without a column the live table has: the rows come back
  // with an empty text in it.
  Sql("alter table movihst drop column placa", Nome());
  Sql("insert into movihst (numero,tipo,data) values ('VN-1',1,'2024-01-05')", Nome());
  EXPECT_TRUE(Mover("Trazer do Histórico", 1, {"Venda"}, "01/01/2024", "31/01/2024"));
  EXPECT_EQ(Rede("select concat(numero,'[',placa,']') from venda"), "VN-1[]");
  EXPECT_EQ(Rede("select count(*) from movihst"), "0");

  // A history table with a column the live one lacks: the copy fails, the
  // rows stay, the box says so and no success follows.
  Sql("alter table hstconta add column sobra varchar(10)", Nome());
  Sql("insert into recpag (documento,tipo,datapagamento) values ('P1',3,'2024-01-05')", Nome());
  Roteiro.Limpar();
  EXPECT_TRUE(Mover("Enviar para Histórico", 0, {"Contas Pagas"}, "01/01/2024", "31/01/2024"));
  EXPECT_TRUE(Roteiro.Mostrou("Existem erros reportados no Log, filtrar operação (Executa Sql Rede). Verifique !!!"))
      << Roteiro.Textos().toStdString();
  EXPECT_FALSE(Roteiro.Mostrou("com Sucesso"));
  EXPECT_EQ(Rede("select count(*) from recpag"), "1");
  EXPECT_EQ(Rede("select count(*) from hstconta"), "0");
}

TEST_F(ArquivamentoFatias, AgendaSoDeSegundaComOsExtremosDoDia) {
  TGenericoDb db;
  for (auto criar : {&TGenericoDb::CriaDomingo, &TGenericoDb::CriaSegunda, &TGenericoDb::CriaTerca,
                     &TGenericoDb::CriaQuarta, &TGenericoDb::CriaQuinta, &TGenericoDb::CriaSexta,
                     &TGenericoDb::CriaSabado, &TGenericoDb::CriaAgnHst})
    (db.*criar)(nullptr);
  // Mondays of January 2024: the 1st and the 29th; the 5th of February after.
  // The period starts at the first day's 00:00:01: midnight itself is out.
  Sql("insert into segunda (paciente,data) values ('PRIMEIRO','2024-01-01 00:00:01'),('ULTIMO','2024-01-29 23:59:59'),"
      "('DEPOIS','2024-02-05 00:00:00'),('MEIANOITE','2024-01-01 00:00:00')",
      Nome());
  QStringList escritos;
  SondaDoBanco().AoEnviar = [&escritos](const TConexao&, const QByteArray& sql) {
    const QString s = QString::fromUtf8(sql);
    if ((s.startsWith("insert") || s.startsWith("delete")) && !s.startsWith("insert into lg") &&
        !s.contains("sincronia"))
      escritos << s.section(' ', 0, 2);
  };
  // The agenda alone: the window stays open.
  EXPECT_FALSE(Mover("Enviar para Histórico", 4, {"Agenda Concluída"}, "01/01/2024", "29/01/2024"));
  SondaDoBanco().AoEnviar = nullptr;
  EXPECT_EQ(escritos.join('|'), "insert into agnhst|delete from segunda");
  EXPECT_EQ(Rede("select group_concat(paciente order by data) from agnhst"), "PRIMEIRO,ULTIMO");
  EXPECT_EQ(Rede("select group_concat(paciente order by data) from segunda"), "MEIANOITE,DEPOIS");
  EXPECT_TRUE(Roteiro.Mostrou("Arquivamento de Agendamento Concluído com Sucesso!!!"));
  // Back, each to its weekday's table.
  EXPECT_FALSE(Mover("Trazer do Histórico", 4, {"Agenda Concluída"}, "01/01/2024", "31/01/2024"));
  EXPECT_EQ(Rede("select count(*) from segunda"), "4");
  EXPECT_EQ(Rede("select count(*) from agnhst"), "0");
}

// The agenda and the records in one run: both parts have their start and
// end entries in the event log and their success told; the window closes.
TEST_F(ArquivamentoFatias, AgendaETratamentosRegistradosNoLog) {
  TGenericoDb db;
  for (auto criar : {&TGenericoDb::CriaRadiog, &TGenericoDb::CriaRadiogHst, &TGenericoDb::CriaRadiogDT,
                     &TGenericoDb::CriaRadiogDTHst, &TGenericoDb::CriaFotoRad, &TGenericoDb::CriaFotoRadHst,
                     &TGenericoDb::CriaDomingo, &TGenericoDb::CriaSegunda, &TGenericoDb::CriaTerca,
                     &TGenericoDb::CriaQuarta, &TGenericoDb::CriaQuinta, &TGenericoDb::CriaSexta,
                     &TGenericoDb::CriaSabado, &TGenericoDb::CriaAgnHst})
    (db.*criar)(nullptr);
  Sql("insert into segunda (paciente,data) values ('ANA','2024-01-08 09:00:00')", Nome());
  Sql("insert into radiog (numero,tipo,data,conclusao) values ('T1','2','2024-01-05','2024-01-20 10:00')", Nome());
  EXPECT_TRUE(Mover("Enviar para Histórico", 4, {"Agenda Concluída", "Tratamentos"}, "01/01/2024", "31/01/2024"));
  EXPECT_EQ(Rede("select count(*) from agnhst"), "1");
  EXPECT_EQ(Rede("select count(*) from radioghst"), "1");
  const QString log = QStringLiteral("lg") + QDate::currentDate().toString(QStringLiteral("MMyyyy"));
  for (const char* entrada : {"Começo do Arquivamento de Agendamento.", "Fim do Arquivamento de Agendamento.",
                              "Começo do Arquivamento de Tratamento.", "Fim do Arquivamento de Tratamento."})
    EXPECT_EQ(Rede("select count(*) from " + log + " where operacao='Arquivamento' and detalhe like '%" +
                   QString::fromUtf8(entrada) + "%'"),
              "1")
        << entrada;
  EXPECT_TRUE(Roteiro.Mostrou("Arquivamento de Agendamento Concluído com Sucesso!!!"));
  EXPECT_TRUE(Roteiro.Mostrou("Arquivamento de Tratamento Concluído com Sucesso!!!"));
}

// A move of many slices reads each table's columns once, at its first
// slice, and each slice then sends only its own statements: the copy and
// the removal of its rows, in a transaction of its own.
TEST_F(ArquivamentoFatias, ColunasLidasUmaVezEmTodasAsFatias) {
  TitulosPagosDeJaneiro();
  // The statements sent, by their beginnings: the rows of each day, read
  // once in a transaction of their own before the first slice, are the one
  // select of recpag.
  const QByteArray inicios[] = {"select * from recpag limit 0",
                                "select * from hstconta limit 0",
                                "insert into hstconta (",
                                "delete from recpag ",
                                "select date(DataPagamento)",
                                "start transaction",
                                "commit"};
  std::map<QByteArray, int> enviados;
  int outros = 0;
  SondaDoBanco().AoEnviar = [&](const TConexao&, const QByteArray& sql) {
    for (const QByteArray& inicio : inicios)
      if (sql.startsWith(inicio)) return void(++enviados[inicio]);
    ++outros;
  };
  const TResultadoArquivo r = MoverTitulosDeJaneiro();
  SondaDoBanco().AoEnviar = nullptr;
  EXPECT_TRUE(r.Erro.isEmpty()) << r.Erro.toStdString();
  EXPECT_EQ(r.Fatias, 7);
  EXPECT_EQ(enviados["select * from recpag limit 0"], 1);
  EXPECT_EQ(enviados["select * from hstconta limit 0"], 1);
  EXPECT_EQ(enviados["select date(DataPagamento)"], 1);
  EXPECT_EQ(enviados["insert into hstconta ("], 7);
  EXPECT_EQ(enviados["delete from recpag "], 7);
  EXPECT_EQ(enviados["start transaction"], 8);
  EXPECT_EQ(enviados["commit"], 8);
  EXPECT_EQ(outros, 0);
  EXPECT_EQ(Rede("select count(*) from recpag"), "0");
  EXPECT_EQ(Rede("select concat(count(*),'/',count(distinct documento)) from hstconta"), "1240/1240");
}

TEST_F(ArquivamentoFatias, ConexaoMortaNoMeioDeUmaFatiaEMovidaDeNovo) {
  TitulosPagosDeJaneiro();
  // The third slice's removal is sent on a connection killed from outside.
  st_mysql* conexao = nullptr;
  bool matar = false;
  AposFatiaArquivada() = [&](int fatia) {
    if (fatia != 2) return;
    Proceda->VarnelRede.Garantir();
    conexao = Proceda->VarnelRede.Handle();
    matar = true;
  };
  SondaDoBanco().AoEnviar = [&](const TConexao&, const QByteArray& sql) {
    if (!matar || !sql.startsWith("delete from recpag")) return;
    matar = false;
    DerrubarConexao(conexao, Proceda->VarnelRede);
  };
  QStringList avisos;
  const auto mover = [&] { return MoverTitulosDeJaneiro([&avisos](const QString& aviso) { avisos << aviso; }); };
  // The slice whose connection died before its commit runs again whole on a
  // new connection, within the same move: nobody is told, nothing doubled.
  const TResultadoArquivo movida = mover();
  EXPECT_TRUE(movida.Erro.isEmpty()) << movida.Erro.toStdString();
  EXPECT_FALSE(matar);
  // Slices of five days (200 rows) and the last day.
  EXPECT_EQ(movida.Fatias, 7);
  EXPECT_EQ(avisos.filter("Lote 3/7 - ").isEmpty(), false);
  EXPECT_EQ(Rede("select count(*) from recpag"), "0");
  EXPECT_EQ(Rede("select concat(count(*),'/',count(distinct documento)) from hstconta"), "1240/1240");
  // Moved again: nothing left to move, nothing doubled.
  AposFatiaArquivada() = nullptr;
  const TResultadoArquivo repetida = mover();
  EXPECT_TRUE(repetida.Erro.isEmpty()) << repetida.Erro.toStdString();
  EXPECT_EQ(Rede("select concat(count(*),'/',count(distinct documento)) from hstconta"), "1240/1240");
}

}  // namespace
