// Account balances: the merge of the per-account sums, and the history and
// opening balances over the ledger.
#include "platform/sonda_banco.h"
#include "schema/saldo_contas.h"

#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "support/teste.h"

namespace {

TEST(SaldoContas, SomasEntramNasLinhasDasContas) {
  QList<SaldoConta> saldos;
  SomarMovimentos(saldos, {{"CX1", 1000, 300}, {"CX2", 0, 200}});
  EXPECT_DOUBLE_EQ(TotalizarSaldos(saldos), 500);
  ASSERT_EQ(saldos.size(), 2);
  EXPECT_DOUBLE_EQ(saldos[0].Saldo, 700);
  EXPECT_DOUBLE_EQ(saldos[1].Saida, -200);
  EXPECT_DOUBLE_EQ(saldos[1].Saldo, -200);

  // Live sums: an existing account adds, a new one gets its row as summed,
  // also when the sum is negative; the kept balance moves only when totalled.
  SomarMovimentos(saldos, {{"CX1", 40, 10}, {"CX3", -25, 0}});
  ASSERT_EQ(saldos.size(), 3);
  EXPECT_DOUBLE_EQ(saldos[0].Entrada + saldos[0].Saida, 730);
  EXPECT_DOUBLE_EQ(saldos[0].Saldo, 700);
  EXPECT_DOUBLE_EQ(saldos[2].Entrada, -25);
  EXPECT_DOUBLE_EQ(TotalizarSaldos(saldos), 505);
}

class SaldoNoBanco : public TesteComBanco {
 protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    modulo = std::make_unique<TGenericoDb>();
    modulo->CriaHstConta();
    modulo->CriaRecPag();
    // Archived: CX1 receives 1000 and pays 300 (reconciled), receives 100
    // unreconciled and 50 distributed; CX2 only pays.
    Titulo("hstconta", "CX1", "4", 1000, "SIM", "NORMAL", "2025-01-05");
    Titulo("hstconta", "CX1", "3", 300, "SIM", "DISTRIBUIDOR", "2025-01-06");
    Titulo("hstconta", "CX1", "4", 100, "NÃO", "NORMAL", "2025-01-07");
    Titulo("hstconta", "CX1", "4", 50, "SIM", "DISTRIBUIDO", "2025-01-08");
    Titulo("hstconta", "CX2", "6", 200, "SIM", "NORMAL", "2025-01-09");
    Titulo("hstconta", "CX2", "2", 999, "SIM", "NORMAL", "2025-01-09");
  }
  void Titulo(const char* tabela, const QString& conta, const QString& tipo, double valor, const QString& conciliado,
              const QString& lancamento, const QString& pagamento) {
    Sql(QStringLiteral("insert into %1 (clienteconta,tipo,valorreal,conciliado,tipolancamento,datapagamento) values "
                       "(%2,'%3',%4,%5,'%6','%7')")
            .arg(QLatin1String(tabela), TextoSql(conta), tipo, QString::number(valor), TextoSql(conciliado), lancamento,
                 pagamento),
        Nome());
  }
  QString Linha(const QString& conta) {
    return Valor(
        "select concat_ws('/',entradaconciliada,entradanaoconciliada,saidaconciliada,saidanaoconciliada,"
        "saldo,limite,saldorealizado) from saldo where clienteconta='" +
            conta + "'",
        Proceda->Tmp.Database);
  }
  std::unique_ptr<TGenericoDb> modulo;
};

TEST_F(SaldoNoBanco, HistoricoPorContaEConciliados) {
  EXPECT_DOUBLE_EQ(modulo->SaldoHistorico("CX1", "", "SIM"), 700);
  EXPECT_EQ(Linha("CX1"), "1000.00/1000.00/-300.00/-300.00/700.00/0.00/0.00");
  EXPECT_EQ(Linha("CX2"), "");
  EXPECT_DOUBLE_EQ(modulo->SaldoHistorico("CX1", "", "NÃO"), 800);
  EXPECT_DOUBLE_EQ(modulo->SaldoHistorico("", "", "NÃO"), 600);
  EXPECT_EQ(Linha("CX2"), "0.00/0.00/-200.00/-200.00/-200.00/0.00/0.00");
  EXPECT_DOUBLE_EQ(modulo->SaldoHistorico("NENHUMA' or '1'='1", "", "NÃO"), 0);
  EXPECT_EQ(Valor("select count(*) from saldo", Proceda->Tmp.Database), "0");
  // The archive summed by one grouped read on the network connection (no
  // connection nor table of its own), the work table emptied and written,
  // its total read.
  SondaDoBanco() = SondaBanco{};
  std::vector<QByteArray> enviados;
  SondaDoBanco().AoEnviar = [&](const TConexao&, const QByteArray& sql) { enviados.push_back(sql.left(40)); };
  EXPECT_DOUBLE_EQ(modulo->SaldoHistorico("", "", "NÃO"), 600);
  SondaDoBanco().AoEnviar = nullptr;
  EXPECT_EQ(enviados.size(), 5u);
  EXPECT_TRUE(enviados.front().startsWith("select clienteconta,sum(")) << enviados.front().toStdString();
}

TEST_F(SaldoNoBanco, SaldoAnteriorContaPagosAteODiaAnterior) {
  Titulo("recpag", "CX1", "4", 40, "SIM", "NORMAL", "2026-03-09");
  Titulo("recpag", "CX1", "4", 1000, "SIM", "NORMAL", "2026-03-10");
  Titulo("recpag", "CX1", "3", 15, "NÃO", "NORMAL", "2026-03-01");
  Titulo("recpag", "XXX-XXX-XXX-XXX", "4", 7000, "SIM", "NORMAL", "2026-03-01");
  Titulo("recpag", "CX3", "4", -25, "SIM", "NORMAL", "2026-03-01");
  Titulo("recpag", "CX4", "3", 60, "SIM", "DISTRIBUIDO", "2026-03-01");

  EXPECT_DOUBLE_EQ(modulo->SaldoAnterior("CX1", "10/03/2026", "SIM"), 740);
  // The row keeps the archived balance in `saldo`.
  EXPECT_EQ(Linha("CX1"), "1040.00/1040.00/-300.00/-300.00/700.00/0.00/0.00");
  EXPECT_DOUBLE_EQ(modulo->SaldoAnterior("CX1", "10/03/2026", "NÃO"), 825);
  EXPECT_DOUBLE_EQ(modulo->SaldoAnterior("CX1", "11/03/2026", "NÃO"), 1825);

  // Every account: the new account's negative sum is kept as it is.
  EXPECT_DOUBLE_EQ(modulo->SaldoAnterior("", "10/03/2026", "NÃO"), 825 - 200 - 25);
  EXPECT_EQ(Linha("CX3"), "-25.00/-25.00/0.00/0.00/-25.00/0.00/0.00");
  EXPECT_EQ(Linha("CX1"), "1140.00/1140.00/-315.00/-315.00/825.00/0.00/0.00");
  EXPECT_EQ(Linha("CX4"), "");
  EXPECT_EQ(Linha("XXX-XXX-XXX-XXX"), "");
}

}  // namespace
