// The register-table editor's writes: a raw-material kit cloned into other
// companies and the print work table filled, each one write that either
// happens whole or not at all.
#include <QDate>

#include "schema/generico_db.h"
#include "shared/escrita_rede.h"
#include "shared/proceda.h"
#include "support/teste.h"
#include "tabelas/dados/arquivamento.h"
#include "tabelas/dados/clonagem_kit.h"
#include "tabelas/dados/impressao_tabela.h"
#include "tabelas/regras/arquivamento.h"

namespace {

class EscritasTabelas : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    TGenericoDb db;
    db.CriaKitPrima();
    db.CriaEstoque();
    db.CriaTmpImpTab();
    // Product P made of M1 and M2 in company MATRIZ; company A lacks P,
    // B stocks P and M1 only, C stocks everything and already has M1 in P.
    Sql("insert into estoque (empresa,codigo,descricao) values ('MATRIZ','P','PAO'),('MATRIZ','M1','FARINHA'),"
        "('MATRIZ','M2','SAL'),('A','M1','FARINHA'),('B','P','PAO'),('B','M1','FARINHA'),('C','P','PAO'),"
        "('C','M1','FARINHA'),('C','M2','SAL')",
        Nome());
    Sql("insert into kitprima (empresa,codigoproduto,codigo,qtde,empresabaixa,precocusto) values "
        "('MATRIZ','P','M1',2.5,'MATRIZ',1.2),('MATRIZ','P','M2',0.1,'MATRIZ',0.3),('C','P','M1',9,'C',9)",
        Nome());
  }
  QString V(const QString& sql) { return Valor(sql, Nome()); }
  QString Kits() {
    return V("select group_concat(concat_ws(':',empresa,codigo,format(qtde,2),empresabaixa,format(precocusto,2)) "
             "order by empresa,codigo separator ' ') from kitprima where empresa<>'MATRIZ'");
  }
  TResultadoClonagem Clonar(const QStringList& empresas) {
    EscritaRede escrita;
    const TResultadoClonagem r = ClonarKitPrima(escrita, {"P", "MATRIZ", empresas, "MATRIZ"});
    escrita.Confirmar();
    return r;
  }
};

TEST_F(EscritasTabelas, ClonagemDoKitPorEmpresa) {
  const TResultadoClonagem r = Clonar({"A", "B", "C"});
  EXPECT_EQ(r.Origem, 2);
  EXPECT_EQ(r.Inseridas, 2);
  // A lacks the product, B the salt: told, and the rest cloned.
  ASSERT_EQ(r.Faltas.size(), 2u);
  EXPECT_EQ(r.Faltas[0].Empresa, "A");
  EXPECT_EQ(r.Faltas[0].Codigo, "");
  EXPECT_EQ(r.Faltas[1].Empresa, "B");
  EXPECT_EQ(r.Faltas[1].Codigo, "M2");
  // C's own M1 row is kept as it was.
  EXPECT_EQ(Kits(), "B:M1:2.50:MATRIZ:1.20 C:M1:9.00:C:9.00 C:M2:0.10:MATRIZ:0.30");
  // Run again, nothing is cloned twice.
  EXPECT_EQ(Clonar({"A", "B", "C"}).Inseridas, 0);
  EXPECT_EQ(V("select count(*) from kitprima"), "5");
}

TEST_F(EscritasTabelas, ClonagemQueFalhaNaoGravaNada) {
  // The company C refuses the row: the row already written for B goes too.
  Sql("create trigger recusa_kit before insert on kitprima for each row "
      "begin if new.empresa='C' then signal sqlstate '45000' set message_text='recusado'; end if; end",
      Nome());
  EXPECT_THROW(Clonar({"B", "C"}), ErroBanco);
  EXPECT_EQ(V("select count(*) from kitprima"), "3");
}

TEST_F(EscritasTabelas, ImpTabTrocadaInteira) {
  Sql("insert into imptab (custosecundario1) values ('VELHA')", Nome() + "tmp");
  GravarImpTab(Proceda->Tmp, {{"A'1", "B", "C", "D"}, {"E", "", "", ""}});
  EXPECT_EQ(Valor("select group_concat(concat_ws('|',custosecundario1,custosecundario2,custosecundario3,"
                  "custosecundario4) order by recno separator ' / ') from imptab",
                  Nome() + "tmp"),
            "A'1|B|C|D / E|||");
  // A row that cannot be written leaves the table as it was.
  Sql("create trigger recusa_imptab before insert on imptab for each row "
      "begin if new.custosecundario1='FALHA' then signal sqlstate '45000' set message_text='recusado'; end if; end",
      Nome() + "tmp");
  EXPECT_THROW(GravarImpTab(Proceda->Tmp, {{"F", "", "", ""}, {"FALHA", "", "", ""}}), ErroBanco);
  EXPECT_EQ(Valor("select count(*) from imptab", Nome() + "tmp"), "2");
}

class ArquivamentoContas : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    TGenericoDb db;
    db.CriaRecPag();
    db.CriaHstConta();
    // Paid in January, paid in February, received in January, and an unpaid
    // payable (in history only a bring-back fetches it).
    Sql("insert into recpag (empresa,documento,tipo,datapagamento,valorreal) values "
        "('LOJA','P-JAN',3,'2026-01-10',10),('LOJA','P-FEV',3,'2026-02-10',20),('LOJA','R-JAN',4,'2026-01-12',30)",
        Nome());
    Sql("insert into hstconta (empresa,documento,tipo,valorreal) values ('LOJA','A-PAGAR',1,40)", Nome());
  }
  QString V(const QString& sql) { return Valor(sql, Nome()); }
  QString Documentos(const char* tabela) {
    return V(QString("select group_concat(concat(documento,':',format(valorreal,2)) order by documento) from %1")
                 .arg(tabela));
  }
  // Moves the month's kinds ticked; `fila` receives what the write queued
  // for the other servers.
  std::vector<quint64> Mover(bool trazer, const QStringList& marcados, int mes = 1, QStringList* fila = nullptr) {
    EscritaRede escrita;
    const QDate inicio(2026, mes, 1);
    const auto movidas =
        ExecutarArquivamento(escrita, PlanoArquivamento(PaginaArquivo::Financeiro, trazer, marcados, inicio,
                                                        inicio.addMonths(1).addDays(-1), "LOJA"));
    if (fila) *fila = escrita.Escritos();
    escrita.Confirmar();
    return movidas;
  }
};

// The other servers are given a step's copy and removal when it moved
// rows, and nothing when it found none.
TEST_F(ArquivamentoContas, SoOQueMoveuVaiParaOsOutrosServidores) {
  const struct {
    int Mes;
    quint64 Movidas;
    QStringList Fila;
  } casos[] = {{3, 0, {}}, {1, 1, {"insert into hstconta (", "delete from recpag where "}}};
  for (const auto& caso : casos) {
    QStringList fila;
    EXPECT_EQ(Mover(false, {"Contas Pagas"}, caso.Mes, &fila), std::vector<quint64>{caso.Movidas}) << caso.Mes;
    ASSERT_EQ(fila.size(), caso.Fila.size()) << caso.Mes;
    for (qsizetype i = 0; i < fila.size(); ++i) EXPECT_TRUE(fila[i].startsWith(caso.Fila[i])) << fila[i].toStdString();
  }
  EXPECT_EQ(Documentos("hstconta"), "A-PAGAR:40.00,P-JAN:10.00");
}

TEST_F(ArquivamentoContas, EnviaETrazDeVolta) {
  EXPECT_EQ(Mover(false, {"Contas Pagas"}), std::vector<quint64>{1});
  EXPECT_EQ(Documentos("recpag"), "P-FEV:20.00,R-JAN:30.00");
  EXPECT_EQ(Documentos("hstconta"), "A-PAGAR:40.00,P-JAN:10.00");
  // Back: the January payment and the unpaid payable, numbered anew.
  EXPECT_EQ(Mover(true, {"Contas Pagas"}), std::vector<quint64>{2});
  EXPECT_EQ(Documentos("recpag"), "A-PAGAR:40.00,P-FEV:20.00,P-JAN:10.00,R-JAN:30.00");
  EXPECT_EQ(V("select count(*) from hstconta"), "0");
  EXPECT_EQ(V("select count(distinct recno) from recpag"), "4");
}

TEST_F(ArquivamentoContas, FalhaDesfazAMudanca) {
  // The removal refused after the copy: the copy is undone with it.
  Sql("create trigger recusa_recpag before delete on recpag for each row "
      "signal sqlstate '45000' set message_text='recusado'",
      Nome());
  EXPECT_THROW(Mover(false, {"Contas Pagas", "Contas Recebidas"}), ErroBanco);
  EXPECT_EQ(Documentos("recpag"), "P-FEV:20.00,P-JAN:10.00,R-JAN:30.00");
  EXPECT_EQ(Documentos("hstconta"), "A-PAGAR:40.00");
}

// A production order of kind Z in the period goes with its lines, raw
// materials (also those without a company) and steps; another order stays.
TEST_F(ArquivamentoContas, OrdensDeProducaoComSeusItens) {
  TGenericoDb db;
  for (auto cria : {&TGenericoDb::CriaProducao, &TGenericoDb::CriaProdutos, &TGenericoDb::CriaMatPrima,
                    &TGenericoDb::CriaProcesso, &TGenericoDb::CriaProdHst, &TGenericoDb::CriaProdtHst,
                    &TGenericoDb::CriaMatPHst, &TGenericoDb::CriaProcHst})
    (db.*cria)(nullptr);
  Sql("insert into producao (empresa,numero,tipo,data) values ('LOJA','1','Z','2026-01-05'),('LOJA','2','Z','2026-02-05')",
      Nome());
  Sql("insert into produtos (empresa,numero,tipo,data) values ('LOJA','1','Z','2026-01-05'),('LOJA','2','Z','2026-02-05')",
      Nome());
  Sql("insert into matprima (empresa,numero,codigo) values ('LOJA','1','M1'),(null,'1','M2'),('LOJA','2','M3')", Nome());
  Sql("insert into processo (empresa,numero) values ('LOJA','1'),('LOJA','2')", Nome());
  EscritaRede escrita;
  const auto movidas = ExecutarArquivamento(
      escrita, PlanoArquivamento(PaginaArquivo::Producao, false, {}, {2026, 1, 1}, {2026, 1, 31}, "LOJA"));
  escrita.Confirmar();
  EXPECT_EQ(movidas, (std::vector<quint64>{2, 1, 1, 1}));
  EXPECT_EQ(V("select group_concat(codigo order by codigo) from matphst"), "M1,M2");
  EXPECT_EQ(V("select concat((select group_concat(numero) from producao),'|',(select group_concat(numero) from "
              "prodhst),'|',(select group_concat(codigo) from matprima),'|',(select count(*) from processo))"),
            "2|1|M3|1");
}

// Treatments concluded in January with their tooth lines, and the
// appointments of the period, out of the weekday tables and back to theirs.
TEST_F(ArquivamentoContas, DentalTratamentosEAgenda) {
  TGenericoDb db;
  for (auto cria : {&TGenericoDb::CriaRadiog, &TGenericoDb::CriaRadiogHst, &TGenericoDb::CriaRadiogDT,
                    &TGenericoDb::CriaRadiogDTHst, &TGenericoDb::CriaFotoRad, &TGenericoDb::CriaFotoRadHst,
                    &TGenericoDb::CriaDomingo, &TGenericoDb::CriaSegunda, &TGenericoDb::CriaTerca,
                    &TGenericoDb::CriaQuarta, &TGenericoDb::CriaQuinta, &TGenericoDb::CriaSexta,
                    &TGenericoDb::CriaSabado, &TGenericoDb::CriaAgnHst})
    (db.*cria)(nullptr);
  Sql("insert into radiog (numero,tipo,data,conclusao) values ('T1','2','2026-01-05','2026-01-20 10:00'),"
      "('O1','3','2026-01-05','2026-01-20 10:00'),('T2','2','2026-01-05',null)",
      Nome());
  Sql("insert into radiogdt (numero,ocorrencia) values ('T1','11'),('T1','12'),('O1','21')", Nome());
  // Thursday 1 January at midnight is outside (the period starts at its
  // first day's 00:00:01); a second later is inside.
  Sql("insert into segunda (paciente,data) values ('ANA','2026-01-12 09:00')", Nome());
  Sql("insert into quinta (paciente,data) values ('BIA','2026-01-01 00:00:01'),('CECI','2026-01-01 00:00:00')", Nome());
  Sql("insert into terca (paciente,data) values ('CAIO','2026-02-03 09:00')", Nome());
  const auto mover = [](bool trazer, const QStringList& marcados) {
    EscritaRede escrita;
    const auto movidas = ExecutarArquivamento(
        escrita, PlanoArquivamento(PaginaArquivo::Dental, trazer, marcados, {2026, 1, 1}, {2026, 1, 31}, ""));
    escrita.Confirmar();
    return movidas;
  };
  mover(false, {"Agenda Concluída", "Tratamentos"});
  EXPECT_EQ(V("select group_concat(numero order by numero) from radiog"), "O1,T2");
  EXPECT_EQ(V("select group_concat(numero) from radioghst"), "T1");
  EXPECT_EQ(V("select group_concat(ocorrencia order by ocorrencia) from radiogdthst"), "11,12");
  EXPECT_EQ(V("select group_concat(paciente order by paciente) from agnhst"), "ANA,BIA");
  EXPECT_EQ(V("select concat(count(*),(select count(*) from segunda),(select count(*) from terca)) from quinta"), "101");
  mover(true, {"Agenda Concluída"});
  EXPECT_EQ(V("select group_concat(paciente) from segunda"), "ANA");
  EXPECT_EQ(V("select group_concat(paciente order by data) from quinta"), "CECI,BIA");
  EXPECT_EQ(V("select count(*) from agnhst"), "0");
}

TEST(ColunasDeCopia, PeloNomeDoDestino) {
  EXPECT_EQ(ColunasDeCopia({"Recno", "Empresa", "Documento", "Obs"}, {"recno", "documento", "empresa", "obsx"}),
            "null,empresa,documento,''");
}

}  // namespace
