// The fuel station's sales of the day still without a coupon, printed by the
// fiscal layer before the Z: the pump's line in the coupon's footer and the
// coupon number written back to the sale and to its fuel movement.
#include "dia_fiscal_teste.h"

#include <QRegularExpression>

#include "cupom_completo_teste.h"
#include "fiscal_printer/dados/fechamento_pendente.h"
#include "shared/dados/configuracao.h"

namespace {

class MovimentoPendente : public TesteDiaFiscal {
protected:
  void SetUp() override {
    TesteDiaFiscal::SetUp();
    Preparar(QStringLiteral("Bematech - MP4000 TH FI"));
    for (const char* t : {"configgrl", "configgeral"}) Sql(QStringLiteral("drop table ") + QLatin1String(t), Nome());
    CriarTabelasTerminal([this](const QString& sql) { Sql(sql, Nome()); });
    for (auto cria : {&TGenericoDb::CriaVenda, &TGenericoDb::CriaVendaDet, &TGenericoDb::CriaEstoque,
                      &TGenericoDb::CriaMoviment, &TGenericoDb::CriaBomba})
      ((*db).*cria)(nullptr);
    Proceda->MultiEmpresa.Text = QStringLiteral("S");
    Proceda->DataDisplay.Text = QStringLiteral("15/03/2024");
    Fiscal03 = QStringLiteral("OBRIGADO PELA PREFERENCIA");
  }
  void TearDown() override {
    Fiscal03.clear();
    Proceda->MultiEmpresa.Text.clear();
    TesteDiaFiscal::TearDown();
  }
};

TEST_F(MovimentoPendente, VendasDoDiaSemCupomImpressasComABombaNoRodape) {
  Sql("insert into venda (empresa,numero,cliente,vendedor,total,data,placa,cupomfiscal) values "
      "('LOJA','VN-00000001/24','CONSUMIDOR','FRENTISTA',55,'2024-03-15','03',''),"
      "('LOJA','VN-00000002/24','CONSUMIDOR','FRENTISTA',20,'2024-03-15','07',null),"
      "('LOJA','VN-00000003/24','CONSUMIDOR','FRENTISTA',30,'2024-03-14','03',''),"
      "('LOJA','VN-00000004/24','CONSUMIDOR','FRENTISTA',40,'2024-03-15','03','000007'),"
      "('FILIAL','VN-00000001/24','CONSUMIDOR','FRENTISTA',60,'2024-03-15','03','')",
      Nome());
  Sql("insert into vendadet (empresa,numero,codigo,descricao,unidade,sittrib,qtde,precovenda,total,tipo) values "
      "('LOJA','VN-00000001/24','001','GASOLINA COMUM','LT','01',10,5.5,55,'1'),"
      "('LOJA','VN-00000002/24','002','OLEO DIESEL','LT','01',4,5,20,'1'),"
      "('LOJA','VN-00000003/24','001','GASOLINA COMUM','LT','01',6,5,30,'1'),"
      "('FILIAL','VN-00000001/24','001','GASOLINA ADITIVADA','LT','01',10,6,60,'1')",
      Nome());
  Sql("insert into moviment (empresa,numero,statusabastecimento) values ('LOJA','VN-00000001/24','ABASTECIDO'),"
      "('FILIAL','VN-00000001/24','ABASTECIDO')",
      Nome());
  Sql("insert into bomba (nome,bombamecanica,encerranteinicial,encerrantefinal) values ('03','2',1000,1055)", Nome());

  TEcfEmulada& e = EcfEmulada();
  const int coo = e.Coo();
  camada->ImprimirMovimentoPendente();

  // Today's two sales of the company without a coupon, each on its own.
  const QStringList fita = e.Fita();
  EXPECT_EQ(fita.filter(QRegularExpression("GASOLINA COMUM|OLEO DIESEL")).size(), 2) << fita.join('|').toStdString();
  EXPECT_TRUE(fita.filter("GASOLINA ADITIVADA").isEmpty());
  EXPECT_EQ(e.Coo(), coo + 2);
  // The pump of the first sale in the footer; the second's pump is not
  // registered and the line stays as the first left it.
  EXPECT_TRUE(Fiscal03.startsWith("AUTO Bomba:2 Bico:03 EI:1000")) << Fiscal03.toStdString();
  EXPECT_TRUE(fita.join('|').contains("AUTO Bomba:2 Bico:03"));

  // The coupon numbers written back to the sales of the company and to the
  // fuel movement; the other day's, the other company's and the one with a
  // coupon untouched.
  EXPECT_EQ(V("select group_concat(concat_ws('|',numero,cupomfiscal+0,placa) order by numero) from venda where "
              "empresa='LOJA' and data='2024-03-15'"),
            QStringLiteral("VN-00000001/24|%1|,VN-00000002/24|%2|,VN-00000004/24|7|03").arg(coo + 1).arg(coo + 2));
  EXPECT_EQ(V("select concat_ws('|',cupomfiscal,placa) from venda where numero='VN-00000003/24'"), "|03");
  EXPECT_EQ(V("select concat_ws('|',cupomfiscal,placa) from venda where empresa='FILIAL'"), "|03");
  EXPECT_EQ(V("select group_concat(concat_ws('|',empresa,cupom+0,statusabastecimento) order by empresa) from "
              "moviment"),
            QStringLiteral("FILIAL|ABASTECIDO,LOJA|%1|EMITIDO CF").arg(coo + 1));

  // Nothing left for a second pass.
  camada->ImprimirMovimentoPendente();
  EXPECT_EQ(e.Coo(), coo + 2);
}

// A nozzle whose sales all got their coupons waits for no payment any more
// (its pump's picture stayed the waiting one, with nothing to pay); one
// with a sale still without a coupon (of another day) keeps waiting.
TEST_F(MovimentoPendente, BicoSemVendaPendenteDeixaDeEsperarPagamento) {
  Sql("insert into venda (empresa,numero,cliente,vendedor,total,data,placa,cupomfiscal,tipo) values "
      "('LOJA','VN-00000001/24','CONSUMIDOR','FRENTISTA',55,'2024-03-15','Bico 05','','1'),"
      "('LOJA','VN-00000002/24','CONSUMIDOR','FRENTISTA',20,'2024-03-15','Bico 06','','1'),"
      "('LOJA','VN-00000003/24','CONSUMIDOR','FRENTISTA',30,'2024-03-14','Bico 06','','1')",
      Nome());
  Sql("insert into vendadet (empresa,numero,codigo,descricao,unidade,sittrib,qtde,precovenda,total,tipo) values "
      "('LOJA','VN-00000001/24','001','GASOLINA COMUM','LT','01',10,5.5,55,'1'),"
      "('LOJA','VN-00000002/24','001','GASOLINA COMUM','LT','01',4,5,20,'1')",
      Nome());
  Sql("insert into bomba (nome,bombamecanica,status) values ('05','5','A'),('06','6','A'),('07','7','A')", Nome());
  const int coo = EcfEmulada().Coo();
  camada->ImprimirMovimentoPendente();
  EXPECT_EQ(EcfEmulada().Coo(), coo + 2);
  EXPECT_EQ(V("select group_concat(concat(nome,status) order by nome) from bomba"), "05L,06A,07A");
}

// A coupon left open on the printer before the Z is settled by the coupon
// routine before any pending sale's coupon opens: left alone while a sale
// screen's payment waits on it, cancelled once none does.
TEST_F(MovimentoPendente, CupomDeixadoAbertoAcertadoAntesDoPendente) {
  Sql("insert into venda (empresa,numero,cliente,vendedor,total,data,placa,cupomfiscal) values "
      "('LOJA','VN-00000001/24','CONSUMIDOR','FRENTISTA',55,'2024-03-15','03','')",
      Nome());
  Sql("insert into vendadet (empresa,numero,codigo,descricao,unidade,sittrib,qtde,precovenda,total,tipo) values "
      "('LOJA','VN-00000001/24','001','GASOLINA COMUM','LT','01',10,5.5,55,'1')",
      Nome());
  // The terminal's printer as its configuration names it.
  ImpressoraFiscal = QStringLiteral("Bematech - MP4000 TH FI");
  struct TSemImpressora {
    ~TSemImpressora() { ImpressoraFiscal.clear(); }
  } semImpressora;
  TEcfEmulada& e = EcfEmulada();
  e.Conectar(QStringLiteral("Emul"));
  ASSERT_TRUE(e.AbrirCupom());
  ASSERT_TRUE(e.VenderItem(1234));
  const int aberto = e.Coo();
  const QString venda = QStringLiteral("select coalesce(cupomfiscal,'') from venda where numero='VN-00000001/24'");

  // The register's payment waits on that coupon: nothing printed over it,
  // its mark kept for the register to settle.
  TConexao& local = Proceda->VarnelLocal;
  FechamentoPendente::Marcar(local, QStringLiteral("VN-00000009/24"), QString::number(aberto),
                             FechamentoPendente::Pendente, QStringLiteral(R"({"Origem":""})"));
  camada->ImprimirMovimentoPendente();
  EXPECT_TRUE(Roteiro.Mostrou("espera a impressora fiscal em outra tela deste terminal")) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(e.CupomAberto());
  EXPECT_EQ(e.Coo(), aberto);
  EXPECT_EQ(V(venda), "");
  EXPECT_EQ(FechamentoPendente::Ler(local).Estado, FechamentoPendente::Pendente);

  // No payment waits on it: cancelled and told, then the pending sale on a
  // coupon of its own, numbered as the printer numbered it.
  FechamentoPendente::Limpar(local);
  Roteiro.Limpar();
  camada->ImprimirMovimentoPendente();
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("o cupom fiscal %1 ficou aberto na impressora sem ser pago e foi cancelado")
                                  .arg(aberto, 6, 10, QLatin1Char('0'))))
      << Roteiro.Textos().toStdString();
  const QString fita = e.Fita().join('|');
  ASSERT_TRUE(fita.contains("CUPOM CANCELADO")) << fita.toStdString();
  EXPECT_GT(fita.lastIndexOf("GASOLINA COMUM"), fita.lastIndexOf("CUPOM CANCELADO"));
  EXPECT_FALSE(e.CupomAberto());
  EXPECT_EQ(e.Coo(), aberto + 1);
  EXPECT_EQ(V(venda).toInt(), aberto + 1);
}

}  // namespace
