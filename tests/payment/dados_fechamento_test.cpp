// The closings on the database: the day's consolidation (built once, rebuilt
// without doubling, supervised days kept), the operator's closing, the locks
// of supervised rows and the drawer lists with bound texts.
#include "support/teste.h"

#include "payment/dados/fechamento_dados.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"

namespace {

class DadosFechamento : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    TGenericoDb db;
    db.CriaApurado();
    db.CriaApuradoDet();
    db.CriaApuradoMae();
    db.CriaApuradoMaeDet();
    db.CriaCaixa();
  }
  QString V(const QString& sql) { return Valor(sql, Nome()); }
  void Fechamento(const char* empresa, const char* caixa, const char* operador) {
    Sql(QStringLiteral("insert into apurado (Empresa,NumeroCaixa,Operador,Data,SaldoSistema) values "
                       "('%1','%2','%3','2024-03-01',0)")
            .arg(empresa, caixa, operador),
        Nome());
  }
  void Linha(const char* empresa, const char* caixa, const char* operador, const char* forma, int qtde,
             double valor) {
    Sql(QStringLiteral("insert into apuradodet (Empresa,NumeroCaixa,Operador,Data,FormaPagamento,QtdeSistema,"
                       "ValorSistema) values ('%1','%2','%3','2024-03-01','%4',%5,%6)")
            .arg(empresa, caixa, operador, forma)
            .arg(qtde)
            .arg(valor),
        Nome());
  }
  QString Mae() {
    return V("select group_concat(concat_ws('|',empresa,saldosistema,apuradovalor) order by empresa separator ';') "
             "from apuradomae");
  }
  QString LinhasMae() {
    return V("select group_concat(concat_ws('|',empresa,formapagamento,qtdesistema,valorsistema) "
             "order by empresa,formapagamento separator ';') from apuradomaedet");
  }
  const QDate Dia{2024, 3, 1};
};

TEST_F(DadosFechamento, ConsolidacaoDoDia) {
  Fechamento("MATRIZ", "01", "ANA");
  Fechamento("MATRIZ", "02", "BETO");
  Fechamento("FILIAL", "01", "CARLA");
  Fechamento("VAZIA", "01", "DORA");
  Linha("MATRIZ", "01", "ANA", "DINHEIRO", 3, 300);
  Linha("MATRIZ", "02", "BETO", "DINHEIRO", 2, 200);
  Linha("MATRIZ", "01", "ANA", "( - ) SANGRIA", 1, -150);
  Linha("MATRIZ", "02", "BETO", "( - ) RETIRADAS", 1, -50);
  Linha("FILIAL", "01", "CARLA", "DINHEIRO", 1, 40);
  const QDateTime agora(Dia, QTime(18, 0));
  ConsolidarCaixas(Dia, Dia, agora);
  const QString mae =
      "FILIAL|40.0000|0.0000;MATRIZ|300.0000|200.0000;TOTAL|340.0000|200.0000;VAZIA|0.0000|0.0000";
  const QString linhas = "FILIAL|DINHEIRO|1|40.0000;MATRIZ|( - ) RETIRADAS|1|-50.0000;MATRIZ|( - ) SANGRIA|1|-150.0000;"
                         "MATRIZ|DINHEIRO|5|500.0000;TOTAL|( - ) RETIRADAS|1|-50.0000;TOTAL|( - ) SANGRIA|1|-150.0000;"
                         "TOTAL|DINHEIRO|6|540.0000";
  EXPECT_EQ(Mae(), mae);
  EXPECT_EQ(LinhasMae(), linhas);
  // A second run doubles nothing.
  ConsolidarCaixas(Dia, Dia, agora);
  EXPECT_EQ(Mae(), mae);
  EXPECT_EQ(LinhasMae(), linhas);

  // A day cannot be supervised while a line is not counted.
  EXPECT_EQ(LinhaMaeSemConferencia(Proceda->VarnelRede, "MATRIZ", Dia), "( - ) RETIRADAS");
  Sql("update apuradomaedet set valoroperadora=valorsistema, qtdeoperadora=9 where empresa in ('MATRIZ','TOTAL')",
      Nome());
  EXPECT_EQ(LinhaMaeSemConferencia(Proceda->VarnelRede, "MATRIZ", Dia), "");
  const qint64 matriz = V("select recno from apuradomae where empresa='MATRIZ'").toLongLong();
  const qint64 total = V("select recno from apuradomae where empresa='TOTAL'").toLongLong();
  for (qint64 r : {matriz, total})
    ASSERT_TRUE(GravarFechamento("apuradomae", r,
                                 {{"Supervisao", agora}, {"OperadorSupervisor", "GERENTE"}, {"DiferencaValor", 0.0}}));
  // Supervised: no edit, a new closing of the day changes neither row.
  EXPECT_FALSE(GravarFechamento("apuradomae", matriz, {{"SaldoOperadora", 1.0}}));
  const qint64 linhaMatriz = V("select recno from apuradomaedet where empresa='MATRIZ' limit 1").toLongLong();
  EXPECT_FALSE(GravarLinhaFechamento("apuradomaedet", linhaMatriz, {{"ValorOperadora", 1.0}}));
  Fechamento("MATRIZ", "03", "EVA");
  Linha("MATRIZ", "03", "EVA", "DINHEIRO", 1, 10);
  ConsolidarCaixas(Dia, Dia, agora.addSecs(60));
  EXPECT_EQ(Mae(), mae);
  EXPECT_EQ(V("select sum(qtdeoperadora) from apuradomaedet where empresa='TOTAL'"), "27");
  EXPECT_EQ(V("select operadorsupervisor from apuradomae where empresa='TOTAL'"), "GERENTE");
}

TEST_F(DadosFechamento, FechamentoDaOperadoraETrava) {
  Fechamento("MATRIZ", "01", "ANA");
  Linha("MATRIZ", "01", "ANA", "DINHEIRO", 3, 500);
  Linha("MATRIZ", "01", "ANA", "( - ) RETIRADAS", 1, -200);
  Sql("update apurado set saldosistema=-50", Nome());
  Sql("update apuradodet set valoroperadora=480 where formapagamento='DINHEIRO'", Nome());
  Sql("update apuradodet set valoroperadora=200 where formapagamento<>'DINHEIRO'", Nome());
  const qint64 r = V("select recno from apurado").toLongLong();
  const QDateTime agora(Dia, QTime(19, 0));
  ASSERT_TRUE(FecharCaixaOperadora(r, 50, agora));
  EXPECT_EQ(V("select group_concat(concat_ws('|',formapagamento,valordiferenca) order by formapagamento separator ';') "
              "from apuradodet"),
            "( - ) RETIRADAS|0.0000;DINHEIRO|20.0000");
  EXPECT_EQ(V("select concat_ws('|',saldooperadora,diferencavalor,fechamento) from apurado"),
            "50.0000|0.0000|2024-03-01 19:00:00");
  // Once supervised, neither the header nor its lines change.
  ASSERT_TRUE(GravarFechamento("apurado", r, {{"Supervisao", agora}}));
  EXPECT_FALSE(GravarFechamento("apurado", r, {{"Observacao", "nota"}}));
  const qint64 linha = V("select recno from apuradodet limit 1").toLongLong();
  EXPECT_FALSE(GravarLinhaFechamento("apuradodet", linha, {{"ValorOperadora", 1.0}}));
  EXPECT_FALSE(FecharCaixaOperadora(r, 10, agora));
}

TEST_F(DadosFechamento, ListasDaGaveta) {
  const auto caixa = [&](const char* forma, const char* vendedor, double valor, const char* operador) {
    Sql(QStringLiteral("insert into caixa (Empresa,FormaPagamento,Vendedor,Valor,Operador,NumeroCaixa,DataEmissao) "
                       "values ('MATRIZ','%1','%2',%3,'%4','01','2024-03-01')")
            .arg(QString::fromUtf8(forma), QString::fromUtf8(vendedor))
            .arg(valor)
            .arg(QString::fromUtf8(operador).replace("'", "''")),
        Nome());
  };
  caixa(" CAIXA INICIAL", "DINHEIRO", 100, "D'AVILA");
  caixa("DINHEIRO", "JOAO", 50, "D'AVILA");
  caixa("( - ) SANGRIA", "DINHEIRO", -30, "D'AVILA");
  caixa("( + ) TROCO", "CHEQUE", 20, "D'AVILA");
  caixa("( # ) Troca de Mercadoria", "", 15, "D'AVILA");
  caixa("DINHEIRO", "JOAO", 999, "ANA");
  const TGavetaFechamento g{"MATRIZ", "D'AVILA", "01", Dia};
  const auto formas = [](const std::vector<TRegistro>& r) {
    QStringList l;
    for (const TRegistro& x : r)
      l << x.value("formapagamento").toString() + '=' + QString::number(x.value("valor").toDouble());
    return l.join(';');
  };
  EXPECT_EQ(formas(SaldoPorForma(Proceda->VarnelRede, g)), "=15;CHEQUE=20;DINHEIRO=120");
  EXPECT_EQ(formas(LerMovimentos(Proceda->VarnelRede, g, "( - )", "")), "( - ) SANGRIA=-30");
  EXPECT_EQ(formas(LerMovimentos(Proceda->VarnelRede, g, "", "DINHEIRO")), "DINHEIRO=50");
  // A consolidated day lists the company's rows of every operator.
  EXPECT_EQ(formas(LerMovimentos(Proceda->VarnelRede, {"MATRIZ", "", "", Dia}, "", "DINHEIRO")),
            "DINHEIRO=50;DINHEIRO=999");
}

}  // namespace
