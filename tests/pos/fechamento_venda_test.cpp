// What the closing adds to a sale's recording unit, on the private server:
// the cash rows with their PAF copies and the receivables of the plan (card
// fee titles only with the card cost centre), the return of goods taken
// back worth more than the purchase with its voucher, the coupon number on
// the documents, and a failure that leaves none of it.
#include "pos/fechamento_venda.h"

#include "caixa_teste.h"
#include "payment/dados/pagar_tmp_dados.h"
#include "pos/dados/transito_balcao.h"
#include "pos/gravacao_venda.h"
#include "pos/regras/plano_caixa.h"
#include "shared/dinheiro_venda.h"
#include "support/texto_teste.h"

namespace {

const QString kVenda = QStringLiteral("VN-00000042/26");

class FechamentoVendaTeste : public TesteCaixa {
 protected:
  void SetUp() override {
    TesteCaixa::SetUp();
    for (auto cria :
         {&TGenericoDb::CriaVenda, &TGenericoDb::CriaVendaDet, &TGenericoDb::CriaContador, &TGenericoDb::CriaVendedor,
          &TGenericoDb::CriaRecPag, &TGenericoDb::CriaSincronia, &TGenericoDb::CriaCaixa, &TGenericoDb::CriaCaixaPaf,
          &TGenericoDb::CriaKitPrima, &TGenericoDb::CriaGrade})
      (Db.get()->*cria)(nullptr);
    Proceda->EmpresaPadrao.Text = "01";
    Proceda->LastBuy.Text = kVenda;
    Proceda->CupomFiscal.Text = "000123";
    Proceda->DataDisplay.Text = "12/12/2026";
    Proceda->DataHoraDisplay.Text = "12/12/2026 10:00:00";
    CartaoPrincipal.clear();
  }
  void TearDown() override {
    CartaoPrincipal.clear();
    TesteCaixa::TearDown();
  }
  double N(const QString& sql) { return V(sql).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(); }
  void Produto(const char* codigo, double saldo, const char* tipo = "Produto") {
    Local(QStringLiteral("insert into estoque (codigo,empresa,descricao,saldo,tipoproduto) values ('%1','01','PROD %1',"
                         "%2,'%3')")
              .arg(QLatin1String(codigo))
              .arg(saldo)
              .arg(QString::fromUtf8(tipo)));
  }
  void Linha(const char* codigo, double qtde, double preco, const char* tipo = "C") {
    Local(QStringLiteral("insert into itbalcao (codigo,descricao,detalhada,unidade,precovenda,qtde,total,tipo,empresa,"
                         "imprimiu,codigofornecedor) values ('%1','PROD %1','Prod %1','UN',%2,%3,%4,'%5','01','*','')")
              .arg(QLatin1String(codigo))
              .arg(preco)
              .arg(qtde)
              .arg(preco * qtde)
              .arg(QLatin1String(tipo)));
  }
  TFechamentoVenda Fechamento(double aPagar, std::initializer_list<double> pagamentos,
                              std::initializer_list<const char*> formas = {}) {
    TFechamentoVenda f;
    f.Numero = kVenda;
    f.Empresa = "01";
    f.NumeroCaixa = "07";
    f.Operador = "ANA";
    f.Data = QDate(2026, 12, 12);
    f.Emissao = QDateTime(f.Data, QTime(10, 0));
    f.Cliente = "JOSE";
    f.Vendedor = "PEDRO";
    f.Caixa.Valor = aPagar;
    int i = 0;
    for (double p : pagamentos) f.Caixa.Pagamento[i++] = p;
    i = 0;
    for (const char* fm : formas) f.Caixa.Forma[i++] = QString::fromLatin1(fm);
    f.CarimbarCupom = true;
    f.Cupom = "000123";
    f.Relogio = [] { return QDateTime(QDate(2026, 12, 12), QTime(10, 7, 30)); };
    return f;
  }
  bool Gravar(const TFechamentoVenda& f, double* troca = nullptr) {
    TVendaGravar v = VendaDaSessao();
    v.Numero = kVenda;
    v.Cliente = "JOSE";
    v.Vendedor = "PEDRO";
    return GravarVenda(v, [&](TGravacaoVenda& u) {
      const double t = CompletarFechamento(u.Rotinas(), f);
      if (troca) *troca = t;
    });
  }
  QString Caixa() {
    return V(
        "select group_concat(concat_ws('|',documento,coalesce(numerodocumento,''),formapagamento,format(valor,2),"
        "coalesce(format(desconto,2),''),time(datahoraemissao),coalesce(vendedor,'')) order by recno separator "
        "' ; ') from caixa");
  }
};

// Payment lines 2 to 4 with an amount and an empty form box: their cash rows
// carry the sale's seller, as the cash row does, so commission by seller
// counts them.
TEST_F(FechamentoVendaTeste, LinhasSemFormaLevamOVendedor) {
  Produto("P", 10);
  Linha("P", 1, 60);
  ASSERT_TRUE(Gravar(Fechamento(60, {10, 20, 0, 30}, {"", "VISA", ""}))) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Caixa(), kVenda + "-F01|PRODUTO|DINHEIRO|10.00|0.00|10:00:00|PEDRO ; " + kVenda +
                         "-F02|PRODUTO||20.00|0.00|10:00:00|PEDRO ; " + kVenda + "-F03|PRODUTO||30.00|0.00|10:00:00|PEDRO");
}

TEST_F(FechamentoVendaTeste, CaixaComPafETitulosDoCartao) {
  Produto("P", 10);
  Linha("P", 1, 120);
  // Cash 150 and a card of 10 for 120 with a discount of 0: change 40.
  TFechamentoVenda f = Fechamento(120, {150, 10}, {"VISA"});
  f.Caixa.Troco = 40;
  f.Caixa.Desconto = 0;
  // Three card instalments in the plan, each with its fee.
  TPagarTmpDados plano(Proceda->Tmp);
  for (int i = 1; i <= 3; ++i) {
    TParcela c;
    c.Documento = QStringLiteral("-F0%1").arg(i);
    c.Forma = "VISA";
    c.Vencimento = QDate(2026, 12, 12).addDays(30 * i);
    c.ValorPrevisto = 3.22;
    c.ValorOriginal = 3.33;
    c.TaxaCartao = 0.11;
    c.Historico = "Pag. Ref.:";
    c.ClienteConta = "VENDAS";
    plano.Inserir(c);
  }
  f.LancarRecPag = true;
  ASSERT_TRUE(Gravar(f)) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Caixa(), kVenda + "-F01|PRODUTO|DINHEIRO|110.00|0.00|10:07:30|PEDRO ; " + kVenda +
                         "-F02|PRODUTO|VISA|10.00|0.00|10:00:00|PEDRO");
  EXPECT_EQ(V("select group_concat(concat(formapagamento,' ',format(valor,2),' ',denominacao) order by recno) from "
              "caixapaf"),
            "DINHEIRO 110.00 CC,VISA 10.00 CC");
  // Three titles to receive; no fee titles without the card cost centre.
  EXPECT_EQ(V("select group_concat(concat(documento,' ',tipo,' ',historico,' ',operador,' ',conciliado) order by recno "
              "separator ' | ') from recpag"),
            kVenda + "-F01 2 Pag. Ref.:" + kVenda + " CP=000123 ANA(07) NÃO | " + kVenda +
                "-F02 2 Pag. Ref.:" + kVenda + " CP=000123 ANA(07) NÃO | " + kVenda + "-F03 2 Pag. Ref.:" + kVenda +
                " CP=000123 ANA(07) NÃO");
  EXPECT_EQ(V("select cupomfiscal from venda where numero='" + kVenda + "'"), "000123");

  // With the card cost centre each instalment adds its fee titles.
  for (const char* t : {"venda", "vendadet", "recpag", "caixa", "caixapaf"}) Local(QStringLiteral("delete from ") + t);
  CartaoPrincipal = "CARTOES";
  ConfigDinheiro().CartaoPrincipal = "CARTOES";
  f.CentroCartao = true;
  ASSERT_TRUE(Gravar(f)) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select count(*) from recpag where tipo='2'"), "3");
  EXPECT_EQ(V("select count(*) from recpag where tipo='3'"), "3");
  EXPECT_EQ(V("select count(*) from recpag where tipo='4'"), "3");
  ConfigDinheiro().CartaoPrincipal.clear();
}

// 120,00 paid with 100,00 cash and a 50,00 card: the change of 30,00 comes
// off the cash, so the cash rows and the titles add up to the sale. Every
// row of the payment lines carries the seller, also one whose form box is
// empty.
TEST_F(FechamentoVendaTeste, TrocoSaiDoDinheiroEAsLinhasLevamOVendedor) {
  Produto("P", 10);
  Linha("P", 1, 120);
  TFechamentoVenda f = Fechamento(120, {100, 50}, {"VISA"});
  f.Vendedor = "ANA";
  f.Caixa.Troco = 30;
  TEntradaPlano e;
  e.TotalItens = 120;
  e.Dinheiro = 100;
  e.Linha[0] = {"VISA", 50, f.Data, 1};
  e.Hoje = e.HojeComputador = f.Data;
  e.ContaPadrao = "VENDAS";
  const TResultadoPlanoCaixa plano = PlanoDaVendaCaixa(e, [](const QString&) { return std::nullopt; });
  EXPECT_EQ(Centavos(plano.Troco), 3000);
  for (const TParcela& p : plano.Linhas) TPagarTmpDados(Proceda->Tmp).Inserir(p);
  f.LancarRecPag = true;
  f.EnviarPagamentosAvista = true;
  ASSERT_TRUE(Gravar(f)) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Caixa(), kVenda + "-F01|PRODUTO|DINHEIRO|70.00|0.00|10:00:00|ANA ; " + kVenda +
                         "-F02|PRODUTO|VISA|50.00|0.00|10:00:00|ANA");
  EXPECT_EQ(V("select group_concat(concat(formapagamento,' ',format(valorreal,2)) order by recno) from recpag"),
            "DINHEIRO 70.00,VISA 50.00");

  for (const char* t : {"venda", "vendadet", "recpag", "caixa", "caixapaf"}) Local(QStringLiteral("delete from ") + t);
  f = Fechamento(60, {0, 0, 60});  // line 3 with an amount and no form
  f.Vendedor = "ANA";
  ASSERT_TRUE(Gravar(f)) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Caixa(), kVenda + "-F01|PRODUTO||60.00|0.00|10:00:00|ANA");
}

TEST_F(FechamentoVendaTeste, PreVendaDoBalcaoSaiDoTransito) {
  // Two pre-sales handed over by the counter; the sale closes the first.
  Db->CriaTransito();
  Db->CriaItTrans();
  Produto("P", 10);
  Linha("P", 1, 120);
  for (const char* numero : {"OR-00000001/26", "OR-00000002/26"}) {
    TPreVendaBalcao v;
    v.Numero = QString::fromLatin1(numero);
    v.Empresa = "01";
    v.Maquina = "07";
    v.Data = QDate(2026, 12, 12);
    TTransitoBalcao(Proceda->VarnelLocal).Enviar(v);
  }
  TFechamentoVenda f = Fechamento(120, {120});
  f.PreVenda = "OR-00000001/26";
  ASSERT_TRUE(Gravar(f)) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select group_concat(numero) from transito"), "OR-00000002/26");
  EXPECT_EQ(V("select group_concat(numero) from ittrans"), "OR-00000002/26");
}

TEST_F(FechamentoVendaTeste, TrocaMaiorQueACompraGeraDevolucaoEVale) {
  Produto("N", 5);
  Produto("V", 0);
  Produto("S", 0, "Serviço");
  Linha("N", 1, 50);
  Linha("V", 2, 40, "D");  // 80 taken back for a purchase of 50
  Linha("S", 1, 10, "D");  // a service: no stock
  TFechamentoVenda f = Fechamento(0, {0});
  f.Caixa.ValorValeTroca = 40;
  f.Caixa.Pagamento[0] = 40;  // the voucher pass reads the payment amounts
  f.LancarCaixa = false;
  double troca = 0;
  ASSERT_TRUE(Gravar(f, &troca)) << Roteiro.Textos().toStdString();
  EXPECT_DOUBLE_EQ(troca, 90);
  const QString dv = V("select numero from venda where tipo='7'");
  ASSERT_TRUE(dv.startsWith("DV-")) << dv.toStdString();
  EXPECT_EQ(V("select concat(format(total,2),' ',placa,' ',cliente,' ',vendedor) from venda where tipo='7'"),
            "90.00 " + kVenda + " JOSE PEDRO");
  EXPECT_EQ(V("select placa from venda where numero='" + kVenda + "'"), dv);
  EXPECT_EQ(V("select group_concat(concat(codigo,' ',tipo,' ',format(qtde,0),' ',empresabaixa) order by recno) from "
              "vendadet where numero='" +
              dv + "'"),
            "V 7 2 01,S 7 1 01");  // a blank company is the sale's
  // The goods are back once, the service never moved, the sale lowered N.
  EXPECT_DOUBLE_EQ(N("select saldo from estoque where codigo='V'"), 2);
  EXPECT_DOUBLE_EQ(N("select saldo from estoque where codigo='S'"), 0);
  EXPECT_DOUBLE_EQ(N("select saldo from estoque where codigo='N'"), 4);
  EXPECT_EQ(Caixa(), dv + "||( # ) Troca de Mercadoria|90.00||10:00:00| ; " + kVenda +
                         "-F01|VALE TROCA|VALE TROCA|40.00|0.00|10:00:00|PEDRO");
}

TEST_F(FechamentoVendaTeste, FalhaNaoDeixaNada) {
  Produto("P", 10);
  Produto("V", 0);
  Linha("P", 1, 30);
  Linha("V", 1, 10, "D");
  TFechamentoVenda f = Fechamento(20, {20});
  // The return's cash row cannot be written.
  Local("alter table caixa rename to caixa_fora");
  EXPECT_FALSE(Gravar(f));
  EXPECT_TRUE(Roteiro.Mostrou("não foi gravada")) << Roteiro.Textos().toStdString();
  Local("alter table caixa_fora rename to caixa");
  for (const char* t : {"venda", "vendadet", "caixa", "caixapaf", "recpag"})
    EXPECT_EQ(V(QStringLiteral("select count(*) from ") + t), "0") << t;
  EXPECT_DOUBLE_EQ(N("select saldo from estoque where codigo='P'"), 10);
  EXPECT_DOUBLE_EQ(N("select saldo from estoque where codigo='V'"), 0);
}

// The PAF copy of a cash row fails: the sale is not recorded at all and
// the cashier is told.
TEST_F(FechamentoVendaTeste, FalhaDaCopiaPafDesfazAVenda) {
  Produto("P", 10);
  Linha("P", 1, 30);
  Local("alter table caixapaf rename to caixapaf_fora");
  EXPECT_FALSE(Gravar(Fechamento(30, {30})));
  EXPECT_TRUE(Roteiro.Mostrou("não foi gravada")) << Roteiro.Textos().toStdString();
  Local("alter table caixapaf_fora rename to caixapaf");
  for (const char* t : {"venda", "vendadet", "caixa", "caixapaf"})
    EXPECT_EQ(V(QStringLiteral("select count(*) from ") + t), "0") << t;
  EXPECT_DOUBLE_EQ(N("select saldo from estoque where codigo='P'"), 10);
}

}  // namespace
