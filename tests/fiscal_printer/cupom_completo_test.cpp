// A stored document printed as one whole coupon on an emulated Bematech
// printer: the lines that print and their positions, the write-back of the
// coupon number to the document of its company only, the payment forms the
// printer must know, goods-only service orders, a refused line, and the
// closing on a terminal with TEF whose payments are not cards.
#include "support/teste.h"

#include <QRegularExpression>

#include "cupom_completo_teste.h"
#include "emulador_teste.h"
#include "fiscal_printer/cupom_fiscal.h"
#include "fiscal_printer/emulador/bemafi32.h"
#include "fiscal_printer/emulador/ecf_emulada.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/identidade_ecf.h"
#include "schema/carga_configuracao.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"

namespace {

class CupomCompleto : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    db = std::make_unique<TGenericoDb>();
    Proceda->VersaoEspecial.Text = QStringLiteral("PAF");
    Proceda->EmpresaPadrao.Text = QStringLiteral("LOJA");
    Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
    Proceda->NumeroCaixa.Text = QStringLiteral("001");
    db->CriaImpFiscal();
    db->CriaSint60A();
    const auto sql = [this](const QString& s) { Sql(s, Nome()); };
    CriarTabelasTerminal(sql);
    CriarTabelasDocumento(sql);
    PrepararImpressoraDeTeste(QStringLiteral("Bematech - MP4000 TH FI"), Proceda->PastaPrograma());
    EsperaItemCupomMs = EsperaDataHoraMs = 0;
    ValorTroca = TotalVenda = 0;
    TipoTef.clear();
    camada = std::make_unique<TGrImpFiscal>();
    GrImpFiscal = camada.get();
    ASSERT_TRUE(camada->InicializaImpressora()) << Roteiro.Textos().toStdString();
    Bemafi32Chamadas().clear();
    mensagensDaPreparacao = Roteiro.Mensagens().size();
  }
  void TearDown() override {
    GrImpFiscal = nullptr;
    camada.reset();
    TipoTef.clear();
    EcfEmulada().UsarArquivo(QString());
    db.reset();
    TesteComBanco::TearDown();
  }
  QString V(const QString& sql) { return Valor(sql, Nome()); }
  QStringList Vendidos() const {
    QStringList r;
    for (const QString& c : Bemafi32Chamadas().filter(QRegularExpression("^VendeItem:")))
      r << c.section(QLatin1Char('|'), 1, 1);
    return r;
  }
  QStringList Formas(const QString& primeira) {
    QStringList f{primeira};
    while (f.size() < 12) f << QString();
    return f;
  }

  std::unique_ptr<TGenericoDb> db;
  std::unique_ptr<TGrImpFiscal> camada;
  size_t mensagensDaPreparacao = 0;
};

TEST_F(CupomCompleto, RestauranteImprimeSoOsProdutosENumeraOCupomDaEmpresa) {
  const auto sql = [this](const QString& s) { Sql(s, Nome()); };
  Proceda->MultiEmpresa.Text = QStringLiteral("S");
  for (const char* empresa : {"LOJA", "FILIAL"}) {
    sql(QStringLiteral("insert into venda (empresa,numero,cliente,vendedor,descontototal,total,cupomfiscal,maquina) "
                       "values ('%1','VN-00000007/24','MESA 4','JOAO',0,38,'','001')")
            .arg(QLatin1String(empresa)));
  }
  sql(LinhaDocumento("vendadet", "LOJA", "VN-00000007/24", "REPIQUE", "TAXA DE SERVICO", 3.8));
  sql(LinhaDocumento("vendadet", "LOJA", "VN-00000007/24", "AGUA", "AGUA CORTESIA", 0));
  sql(LinhaDocumento("vendadet", "LOJA", "VN-00000007/24", "PRATO", "PRATO DO DIA", 30));
  sql(LinhaDocumento("vendadet", "LOJA", "VN-00000007/24", "SUCO", "SUCO DE LARANJA", 8));
  sql(LinhaDocumento("vendadet", "FILIAL", "VN-00000007/24", "OUTRO", "DA FILIAL", 99));
  sql("update cfbalcao set Pagamento1=38");
  // A terminal with TEF whose payments are not cards is closed all the same.
  TipoTef = QStringLiteral("Discado");

  // No company given: the terminal's, never every company's document.
  ASSERT_TRUE(camada->EmitirCupomCompleto("vendadet", "VN-00000007/24", QString(), "REPIQUE", Formas("Dinheiro"),
                                          "venda", true, nullptr, QString(), "N"))
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(Vendidos(), QStringList({"PRATO DO DIA", "SUCO DE LARANJA"}));
  TEcfEmulada& e = EcfEmulada();
  ASSERT_EQ(e.Itens().size(), 2);
  EXPECT_EQ(e.Itens()[0].Total + e.Itens()[1].Total, 3800);
  EXPECT_TRUE(e.Fita().join('\n').contains(QRegularExpression("^001 PRATO", QRegularExpression::MultilineOption)));
  EXPECT_TRUE(e.Fita().join('\n').contains(QRegularExpression("^002 SUCO", QRegularExpression::MultilineOption)));
  EXPECT_FALSE(e.CupomAberto());
  EXPECT_EQ(e.GrandeTotal(), 3800);
  const QString coo = QStringLiteral("%1").arg(e.Coo(), 6, 10, QLatin1Char('0'));
  EXPECT_EQ(V("select cupomfiscal from venda where empresa='LOJA'"), coo);
  EXPECT_EQ(V("select cupomfiscal from venda where empresa='FILIAL'"), "");
  EXPECT_EQ(V("select ultimavenda from configgrl"), "VN-00000007/24");
  EXPECT_EQ(Proceda->LastBuy.Text, "VN-00000007/24");
}

TEST_F(CupomCompleto, FormaSemCodigoNaImpressoraNaoImprimeNada) {
  const auto sql = [this](const QString& s) { Sql(s, Nome()); };
  sql("insert into os (empresa,numero,cliente,vendedor,descontototal,total,cupomfiscal) values "
      "('LOJA','OS-00000003/24','JOSE','JOAO',0,50,'')");
  sql(LinhaDocumento("osdet", "LOJA", "OS-00000003/24", "FILTRO", "FILTRO DE OLEO", 50));
  sql("insert into formapag values ('VALE CLIENTE','','')");
  sql("insert into recpag values ('OS-00000003/24','Dinheiro',20,20),('OS-00000003/24','VALE CLIENTE',30,30)");
  const QString pagamentos =
      QStringLiteral("select formapagamento,valorprevisto,valororiginal from recpag where documento='OS-00000003/24'");
  EXPECT_FALSE(camada->EmitirCupomCompleto("osdet", "OS-00000003/24", "LOJA", QString(), Formas(QString()), "os", true,
                                           nullptr, pagamentos, "S"));
  ASSERT_EQ(Roteiro.Mensagens().size(), mensagensDaPreparacao + 1) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Roteiro.Mensagens().back().Texto,
            "ANA, a forma de [VALE CLIENTE] está sem [código da forma de pagamento na Imp Fiscal] Solução: [1-vá no "
            "Menu Principal] ,[2-vá em Forma de Pagamento], [3-Coloque o Código Imp Fiscal], essa configuração tem que "
            "ser no micro local onde está instalada a impressora fiscal não pode ser feita em outro micro.Verifique !!!");
  EXPECT_EQ(Roteiro.Mensagens().back().Titulo, "Atenção");
  EXPECT_TRUE(Bemafi32Chamadas().isEmpty());
  EXPECT_TRUE(EcfEmulada().Fita().isEmpty());
  EXPECT_EQ(V("select cupomfiscal from os"), "");

  // Known to the printer, the order prints with its own payment rows.
  sql("update formapag set CodigoFormaPagamento='Cheque' where Descricao='VALE CLIENTE'");
  ASSERT_TRUE(camada->EmitirCupomCompleto("osdet", "OS-00000003/24", "LOJA", QString(), Formas(QString()), "os", true,
                                          nullptr, pagamentos, "S"));
  EXPECT_FALSE(EcfEmulada().CupomAberto());
  EXPECT_TRUE(EcfEmulada().Fita().contains("Cheque 30,00"));
}

TEST_F(CupomCompleto, OrdemDeServicoSemOsServicos) {
  const auto sql = [this](const QString& s) { Sql(s, Nome()); };
  Proceda->ListaConfigLocal = QStringList{"naoimprimirservicoecf"};
  sql("insert into os (empresa,numero,cliente,vendedor,descontototal,total,cupomfiscal) values "
      "('LOJA','OS-00000004/24','JOSE','JOAO',0,130,'')");
  sql(LinhaDocumento("osdet", "LOJA", "OS-00000004/24", "MO", "MAO DE OBRA", 100));
  sql(LinhaDocumento("osdet", "LOJA", "OS-00000004/24", "PECA", "PASTILHA DE FREIO", 30));
  sql("insert into estoque values ('LOJA','MO','Serviço'),('LOJA','PECA','Produto')");
  // A payment form without code: the check before printing does not run;
  // the goods are paid in cash after the message.
  sql("insert into recpag values ('OS-00000004/24','CREDIARIO',130,130)");
  ASSERT_TRUE(camada->EmitirCupomCompleto("osdet", "OS-00000004/24", "LOJA", QString(), Formas(QString()), "os", true,
                                          nullptr, "select * from recpag where documento='OS-00000004/24'", "S"));
  EXPECT_EQ(Vendidos(), QStringList({"PASTILHA DE FREIO"}));
  EXPECT_TRUE(Roteiro.Mostrou("a forma de [CREDIARIO] está sem"));
  TEcfEmulada& e = EcfEmulada();
  EXPECT_FALSE(e.CupomAberto());
  EXPECT_EQ(e.GrandeTotal(), 3000);
  EXPECT_TRUE(e.Fita().contains("dinheiro 30,00")) << e.Fita().join('\n').toStdString();
  EXPECT_EQ(V("select concat(Pagamento1,'|',Pagamento2,'|',coalesce(forma2,'-')) from cfbalcao"), "30|0|");
  EXPECT_EQ(V("select ultimavenda from configgrl"), "OS-00000004/24");
}

// A pending pre-sale prints only what it sells: a line cancelled at the
// counter ("E") or of goods taken back ("T") is not printed.
TEST_F(CupomCompleto, PreVendaPendenteSemLinhasCanceladasOuDeTroca) {
  const auto sql = [this](const QString& s) { Sql(s, Nome()); };
  sql("create table transito like venda");
  sql("create table ittrans like vendadet");
  sql("insert into transito (empresa,numero,cliente,vendedor,descontototal,total,cupomfiscal) values "
      "('LOJA','PV-00000009/24','JOSE','JOAO',0,12,'')");
  const struct {
    const char *codigo, *descricao, *tipo;
  } linhas[] = {{"A", "ITEM VENDIDO", "C"}, {"B", "ITEM CANCELADO", "E"}, {"C", "ITEM DE TROCA", "T"},
                {"D", "OUTRO VENDIDO", "1"}};
  for (const auto& l : linhas) {
    sql(LinhaDocumento("ittrans", "LOJA", "PV-00000009/24", l.codigo, l.descricao, 6));
    sql(QStringLiteral("update ittrans set tipo='%1' where codigo='%2'").arg(l.tipo, l.codigo));
  }
  sql("update cfbalcao set Pagamento1=12");
  ASSERT_TRUE(camada->EmitirCupomCompleto("ittrans", "PV-00000009/24", "LOJA", QString(), Formas("Dinheiro"),
                                          "transito", true, nullptr, QString(), "N"))
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(Vendidos(), QStringList({"ITEM VENDIDO", "OUTRO VENDIDO"}));
  EXPECT_EQ(EcfEmulada().GrandeTotal(), 1200);
  EXPECT_FALSE(EcfEmulada().CupomAberto());
}

TEST_F(CupomCompleto, LinhaRecusadaDeixaOCupomAberto) {
  const auto sql = [this](const QString& s) { Sql(s, Nome()); };
  sql("insert into venda (empresa,numero,cliente,vendedor,descontototal,total,cupomfiscal) values "
      "('LOJA','VN-00000008/24','','',0,12,'')");
  sql(LinhaDocumento("vendadet", "LOJA", "VN-00000008/24", "A", "ITEM A", 5));
  sql(LinhaDocumento("vendadet", "LOJA", "VN-00000008/24", "B", "ITEM B", 7));
  sql("update vendadet set SitTrib='99' where codigo='B'");
  sql("insert into tributo values ('99','0400')");  // a rate the printer does not have
  EXPECT_FALSE(camada->EmitirCupomCompleto("vendadet", "VN-00000008/24", "LOJA", QString(), Formas("Dinheiro"), "venda",
                                           true, nullptr, QString(), "N"));
  EXPECT_TRUE(EcfEmulada().CupomAberto());
  EXPECT_EQ(EcfEmulada().Itens().size(), 1);
  EXPECT_EQ(V("select ultimavenda from configgrl"), "");
}

}  // namespace
