// The coupon payment amounts handed to the close-coupon operations.
#include "support/teste.h"

#include "fiscal_printer/pagamentos_cupom.h"
#include "shared/proceda.h"

namespace {

class PagamentosDoCupom : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
  }
  void Local(const QString& sql) { Sql(sql, Nome()); }
  void CriarCfBalcao(bool comFormas) {
    QStringList colunas{QStringLiteral("recno int auto_increment primary key")};
    for (int n = 1; n <= 12; ++n) colunas << QStringLiteral("Pagamento%1 double(16,4)").arg(n);
    if (comFormas)
      for (int n = 2; n <= 12; ++n) colunas << QStringLiteral("Forma%1 varchar(30)").arg(n);
    Local(QStringLiteral("create table cfbalcao (") + colunas.join(QLatin1Char(',')) + QLatin1Char(')'));
  }
};

TEST_F(PagamentosDoCupom, ValorSemFormaContaZero) {
  CriarCfBalcao(true);
  // Every amount filled; forms only on 2, 5 and 12.
  QStringList valores;
  for (int n = 1; n <= 12; ++n) valores << QString::number(n * 10 + 0.5);
  Local(QStringLiteral("insert into cfbalcao (Pagamento1,Pagamento2,Pagamento3,Pagamento4,Pagamento5,Pagamento6,"
                       "Pagamento7,Pagamento8,Pagamento9,Pagamento10,Pagamento11,Pagamento12,Forma2,Forma5,Forma12)"
                       " values (") +
        valores.join(QLatin1Char(',')) + QStringLiteral(",'CARTAO','CHEQUE','VALE')"));
  ASSERT_TRUE(CarregarPagamentosCupom());
  for (int n = 1; n <= 12; ++n) {
    const bool comForma = n == 1 || n == 2 || n == 5 || n == 12;
    EXPECT_DOUBLE_EQ(PagamentosCupom[size_t(n - 1)], comForma ? n * 10 + 0.5 : 0.0) << n;
  }
  EXPECT_TRUE(Roteiro.Mensagens().empty());
}

TEST_F(PagamentosDoCupom, LeituraQueFalhaZeraTudoERecusa) {
  // A header without the payment forms cannot be read by the statement.
  CriarCfBalcao(false);
  Local(QStringLiteral("insert into cfbalcao (Pagamento1,Pagamento2) values (50,20)"));
  PagamentosCupom.fill(99);  // the previous coupon's payments
  EXPECT_FALSE(CarregarPagamentosCupom());
  for (double v : PagamentosCupom) EXPECT_EQ(v, 0.0);
  EXPECT_FALSE(Roteiro.Mensagens().empty());  // the failure is shown

  // A header without a row has nothing to pay either.
  Local(QStringLiteral("drop table cfbalcao"));
  CriarCfBalcao(true);
  PagamentosCupom.fill(99);
  EXPECT_FALSE(CarregarPagamentosCupom());
  for (double v : PagamentosCupom) EXPECT_EQ(v, 0.0);
}

}  // namespace
