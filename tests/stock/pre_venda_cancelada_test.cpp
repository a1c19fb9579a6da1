// A pending pre-sale printed and cancelled by the fiscal printer, recorded as
// a cancelled movement document and taken out of the register's queue; the
// Z reduction that prints the old ones before it reduces.
#include "support/teste.h"

#include <QRegularExpression>
#include <map>

#include "fiscal_printer/cupom_completo_teste.h"
#include "fiscal_printer/dia_fiscal_teste.h"
#include "shared/vizinhos.h"
#include "stock/modulo_stock.h"

#include "platform/banco.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "stock/pre_venda_cancelada.h"

namespace {

class PreVendaCancelada : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    db = std::make_unique<TGenericoDb>();
    for (auto cria : {&TGenericoDb::CriaContador, &TGenericoDb::CriaVenda, &TGenericoDb::CriaVendaDet,
                      &TGenericoDb::CriaEstoque, &TGenericoDb::CriaTransito, &TGenericoDb::CriaItTrans})
      ((*db).*cria)(nullptr);
    Proceda->EmpresaPadrao.Text = QStringLiteral("LOJA");
    Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
  }
  void TearDown() override {
    db.reset();
    TesteComBanco::TearDown();
  }
  QString V(const QString& sql) { return Valor(sql, Nome()); }
  std::unique_ptr<TGenericoDb> db;
};

TEST_F(PreVendaCancelada, GravadaComoMovimentoCanceladoEForaDaFila) {
  Sql("insert into transito (empresa,numero,maquina,cliente,vendedor,total,data,origem) values "
      "('LOJA','PV-00000005/24','03','MARIA','JOAO',30,'2024-03-12','B'),"
      "('LOJA','PV-00000006/24','03','JOSE','JOAO',9,'2024-03-12','B')",
      Nome());
  Sql("insert into ittrans (empresa,numero,codigo,descricao,codigofornecedor,classificacaofiscal,precovenda,total,"
      "qtde,sittrib,unidade) values "
      "('LOJA','PV-00000005/24','001','ARROZ','789001','10063021',10,20,2,'01','UN'),"
      "('LOJA','PV-00000005/24','002','FEIJAO','789002','07133319',10,10,1,'01','KG')",
      Nome());
  const QString numero =
      GravarPreVendaCancelada(QStringLiteral("LOJA"), QStringLiteral("PV-00000005/24"), QStringLiteral("01"),
                              QStringLiteral("ANA"), QDate(2024, 3, 15));
  EXPECT_FALSE(numero.isEmpty());
  EXPECT_EQ(V("select concat_ws('|',numero,tipo,placa,cliente,vendedor,operador,maquina,total,data,observacao) "
              "from venda"),
            numero + "|C|PV-00000005/24|MARIA|JOAO|ANA|01|30.0000|2024-03-15|Cancelamento de Pré-Venda:PV-00000005/24 "
                     "Empresa:LOJA");
  EXPECT_EQ(V("select group_concat(concat_ws('|',numero,tipo,codigo,descricao,qtde,precovenda,total,sittrib,unidade) "
              "order by recno separator ';') from vendadet"),
            numero + "|C|001|ARROZ|2.0000|10.0000|20.0000|01|UN;" + numero +
                "|C|002|FEIJAO|1.0000|10.0000|10.0000|01|KG");
  // Out of the register's queue; the other pre-sale waits; its items stay.
  EXPECT_EQ(V("select group_concat(numero) from transito"), "PV-00000006/24");
  EXPECT_EQ(V("select count(*) from ittrans"), "2");

  // No longer pending: refused, nothing written.
  EXPECT_THROW(GravarPreVendaCancelada(QStringLiteral("LOJA"), QStringLiteral("PV-00000005/24"), QStringLiteral("01"),
                                       QStringLiteral("ANA"), QDate(2024, 3, 15)),
               ErroBanco);
  EXPECT_EQ(V("select count(*) from venda"), "1");
}


// A terminal with its fiscal printer, the stock module's entries and the
// register's queue of pre-sales.
class PreVendaNaReducao : public TesteDiaFiscal {
protected:
  void SetUp() override {
    TesteDiaFiscal::SetUp();
    vizinhosAntes = Vizinhos();
    Preparar(QStringLiteral("Bematech - MP4000 TH FI"));
    // The terminal's tables as the whole coupon reads them.
    for (const char* t : {"configgrl", "configgeral"}) Sql(QStringLiteral("drop table ") + QLatin1String(t), Nome());
    CriarTabelasTerminal([this](const QString& sql) { Sql(sql, Nome()); });
    for (auto cria : {&TGenericoDb::CriaContador, &TGenericoDb::CriaVenda, &TGenericoDb::CriaVendaDet,
                      &TGenericoDb::CriaEstoque, &TGenericoDb::CriaTransito, &TGenericoDb::CriaItTrans})
      ((*db).*cria)(nullptr);
    RegistrarModuloStock([this](const QString& e, std::function<bool(const QStringList&)> f) { entradas[e] = f; });
    Vizinhos().ChamarModulo = [this](const QString& e, const QStringList& a) {
      return entradas.count(e) && entradas[e](a);
    };
    Vizinhos().LiberacaoAutorizacao = [](const QString&, const QString&, const QString&, bool, int, double,
                                         const QString&) { return true; };
    Sql("insert into transito (empresa,numero,maquina,cliente,vendedor,total,data,origem,cupomfiscal) values "
        "('LOJA','PV-00000005/24','03','MARIA','JOAO',30,'2024-03-12','B',''),"
        "('LOJA','PV-00000007/24','03','JOSE','JOAO',9,'2024-03-14','B',''),"
        "('LOJA','PV-00000008/24','03','ANA','JOAO',5,'2024-03-12','B','000099'),"
        "('FILIAL','PV-00000009/24','03','RITA','JOAO',5,'2024-03-12','B','')",
        Nome());
    Sql("insert into ittrans (empresa,numero,codigo,descricao,precovenda,total,qtde,sittrib,unidade,tipo) values "
        "('LOJA','PV-00000005/24','001','ARROZ',10,20,2,'01','UN','1'),"
        "('LOJA','PV-00000005/24','002','FEIJAO',10,10,1,'01','KG','1')",
        Nome());
  }
  void TearDown() override {
    Vizinhos() = vizinhosAntes;
    TesteDiaFiscal::TearDown();
  }
  QString Pendentes() { return V("select group_concat(numero order by numero) from transito"); }

  ServicosVizinhos vizinhosAntes;
  std::map<QString, std::function<bool(const QStringList&)>> entradas;
};

TEST_F(PreVendaNaReducao, ReducaoImprimeCancelaEGravaAsPreVendasAntigasAntesDeReduzir) {
  TEcfEmulada& e = EcfEmulada();
  Cupom(1250);  // the day's real sale, its grand total kept by the terminal
  camada->GravaGrandeTotal();
  Roteiro.Responder("SIM");
  Roteiro.Responder("SIM");
  camada->EditarFuncoesFiscais();
  camada->LeituraZClick();

  // Printed whole and cancelled before the reduction.
  const QStringList fita = e.Fita();
  const qsizetype feijao = fita.indexOf(QRegularExpression(".*FEIJAO.*"));
  const qsizetype cancelado = fita.indexOf("CUPOM FISCAL CANCELADO");
  const qsizetype reducao = fita.indexOf(QRegularExpression("REDUCAO Z.*"));
  ASSERT_GE(feijao, 0) << fita.join('|').toStdString() << Roteiro.Textos().toStdString();
  EXPECT_LT(feijao, cancelado);
  EXPECT_LT(cancelado, reducao);
  // Recorded as a cancelled movement; out of the queue with the old pre-sale
  // that had its coupon; yesterday's and the other company's wait.
  EXPECT_EQ(V("select concat_ws('|',tipo,placa,cliente,total,observacao) from venda"),
            "C|PV-00000005/24|MARIA|30.0000|Cancelamento de Pré-Venda:PV-00000005/24 Empresa:LOJA");
  EXPECT_EQ(V("select count(*) from vendadet where tipo='C'"), "2");
  EXPECT_EQ(Pendentes(), "PV-00000007/24,PV-00000009/24");
  // The reduction: the pre-sale's coupon in the gross sale and in the
  // cancellations, the day's row equal to the fiscal memory.
  ASSERT_EQ(e.Crz(), 1);
  const TReducaoEcf z = e.MemoriaFiscal().last();
  EXPECT_EQ(z.VendaBruta, 1250 + 3000);
  EXPECT_EQ(z.Cancelamentos, 3000);
  LinhaIgualAMemoria(QDate(2024, 3, 15));
  // A second capture edits the same row; no coupon after the day's Z.
  camada->Sintegra60Click();
  LinhaIgualAMemoria(QDate(2024, 3, 15));
  EXPECT_FALSE(e.AbrirCupom());
}

TEST_F(PreVendaNaReducao, SemCupomAbertoParaAPreVendaNadaECanceladoNemGravado) {
  TEcfEmulada& e = EcfEmulada();
  // A sale the terminal did not see: the printer check refuses the
  // pre-sale's coupon (the grand total differs), and the real coupon before
  // it must not be cancelled.
  Cupom(1250);
  camada->ImprimirPreVendaPendente();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, O Grande Total está diferente ao configurado na impressora !!!"));
  EXPECT_FALSE(e.Fita().contains("CUPOM FISCAL CANCELADO")) << e.Fita().join('|').toStdString();
  EXPECT_EQ(V("select count(*) from venda"), "0");
  EXPECT_EQ(Pendentes(), "PV-00000005/24,PV-00000007/24,PV-00000008/24,PV-00000009/24");

  // The grand total set right: the next pass does it.
  camada->GravaGrandeTotal();
  camada->ImprimirPreVendaPendente();
  EXPECT_TRUE(e.Fita().contains("CUPOM FISCAL CANCELADO"));
  EXPECT_EQ(V("select count(*) from venda"), "1");
  EXPECT_EQ(Pendentes(), "PV-00000007/24,PV-00000009/24");
}

}  // namespace
