// A stored sale printed as a whole coupon on a TEF terminal: two card
// payments, each transaction and receipt in the journal's order with one
// linked receipt for both; a refused second card; power lost while the
// linked receipt is open and the recovery of the next start.
#include <QApplication>
#include <QRegularExpression>

#include "fiscal_printer/cupom_completo_teste.h"
#include "fiscal_printer/cupom_fiscal.h"
#include "payment/telas/tef_teste.h"
#include "platform/aplicacao.h"
#include "platform/bloqueio_entrada.h"

namespace {

using Acao = TRoteiroTef::Acao;

// A power loss that ends the program.
struct QuedaDoPrograma {};

class CupomCompletoTef : public TesteTef {
protected:
  void SetUp() override {
    TesteTef::SetUp();
    const auto sql = [this](const QString& s) { Sql(s, Nome()); };
    CriarTabelasTerminal(sql);
    CriarTabelasDocumento(sql);
    sql("insert into formapag values ('CARTAO VISA','Cartao','REDECARD'),('CARTAO MASTER','Cartao','REDECARD')");
    Documento("VN-00000005/24");
    EsperaItemCupomMs = EsperaDataHoraMs = 0;
    ViaTef = 1;
    // The client here always runs: a pass it takes late on a loaded machine
    // is waited for, never taken for a manager that is not running.
    AjustesTef().LimiteGerenciadorMs = 15000;
    LigarCartaoTefCupom();
    LigarRecuperacaoTef();
    // Each card transaction marked in the printer's command list.
    MudarCartao([this](TCartaoTef& c) {
      c.Transacao = [this, transacao = c.Transacao](const QString& cupom, double valor, const QString& forma) {
        EcfEmulada().Chamadas << QStringLiteral("TEF %1").arg(++cartoes);
        return transacao(cupom, valor, forma);
      };
    });
  }
  void TearDown() override {
    CartaoTefCupom() = TCartaoTefCupom{};
    VerificarCancelamentoTef = nullptr;
    TesteTef::TearDown();
  }
  // Each card of the coupon changed by `mudar` once made.
  static void MudarCartao(const std::function<void(TCartaoTef&)>& mudar) {
    CartaoTefCupom().Cartao = [mudar, cartao = CartaoTefCupom().Cartao](const QString& rede) {
      TCartaoTef c = cartao(rede);
      mudar(c);
      return c;
    };
  }
  // A stored sale of one pizza paid with two cards, 10,00 and 15,00.
  void Documento(const QString& numero) {
    Sql("insert into venda (empresa,numero,cliente,vendedor,descontototal,total,cupomfiscal,maquina) values "
        "('MATRIZ','" + numero + "','','JOAO',0,25,'','01')", Nome());
    Sql(LinhaDocumento("vendadet", "MATRIZ", numero, "PIZZA", "PIZZA GRANDE", 25), Nome());
    Sql("insert into recpag values ('" + numero + "','CARTAO VISA',10,10),('" + numero + "','CARTAO MASTER',15,15)",
        Nome());
  }
  bool Emitir(const QString& numero = "VN-00000005/24") {
    QStringList formas;
    while (formas.size() < 12) formas << QString();
    return camada->EmitirCupomCompleto("vendadet", numero, "MATRIZ", QString(), formas, "venda", true, nullptr,
                                       "select formapagamento,valorprevisto,valororiginal from recpag where "
                                       "documento='" + numero + "'",
                                       "S");
  }
  // The card transactions and the coupon's documents in the order they
  // reached the printer, repeats of one command counted once.
  QStringList Ordem() const {
    static const QRegularExpression relevante("^(TEF|TerminarFechamento|AbrirVinculado|UsarVinculado|FecharVinculado)");
    QStringList r;
    for (const QString& c : EcfEmulada().Chamadas.filter(relevante))
      if (r.isEmpty() || r.last() != c) r << c;
    return r;
  }

  int cartoes = 0;
};

TEST_F(CupomCompletoTef, DoisCartoesNumComprovanteVinculado) {
  ASSERT_TRUE(Emitir()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Ordem(), QStringList({"TEF 1", "TerminarFechamento", "AbrirVinculado:Cartao", "UsarVinculado", "TEF 2",
                                  "UsarVinculado", "FecharVinculado"}));
  TEcfEmulada& e = EcfEmulada();
  EXPECT_FALSE(e.CupomAberto());
  EXPECT_FALSE(e.VinculadoAberto());
  EXPECT_EQ(e.Cdc(), 1);
  EXPECT_EQ(e.GrandeTotal(), 2500);
  const QStringList fita = e.Fita();
  EXPECT_TRUE(fita.contains("Cartao 10,00") && fita.contains("Cartao 15,00"));
  EXPECT_EQ(fita.count("VALOR APROVADO"), 2);
  ASSERT_EQ(Pedidos("CRT").size(), 2);
  EXPECT_EQ(Pedidos("CRT")[0].Campo("003"), "1000");
  EXPECT_EQ(Pedidos("CRT")[1].Campo("003"), "1500");
  EXPECT_EQ(Pedidos("CNF").size(), 2);
  EXPECT_EQ(Valor("select cupomfiscal from venda", Nome()), QStringLiteral("%1").arg(e.CooUltimoCupom(), 6, 10, QLatin1Char('0')));
}

// The coupon's cards each on a form of their own, freed with the card,
// whether no form is open or another form is: that one keeps its own panel
// and stays where it was.
TEST_F(CupomCompletoTef, CartoesEmFormasProprias) {
  Documento("VN-00000006/24");
  const auto formasAbertas = [] {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) n += qobject_cast<TGrTef*>(w) != nullptr;
    return n;
  };
  const struct {
    const char* caso;
    const char* documento;
    bool formaAberta;
  } casos[] = {{"sem forma aberta", "VN-00000005/24", false}, {"com outra forma aberta", "VN-00000006/24", true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    tef.reset();
    if (c.formaAberta) {
      tef = std::make_unique<TGrTef>();
      tef->EdNomeRede->setText("TECBAN");
      tef->show();
    }
    cliente->LimparRecebidas();
    EcfEmulada().Chamadas.clear();
    cartoes = 0;
    ASSERT_TRUE(Emitir(c.documento)) << Roteiro.Textos().toStdString();
    EXPECT_EQ(Ordem(), QStringList({"TEF 1", "TerminarFechamento", "AbrirVinculado:Cartao", "UsarVinculado", "TEF 2",
                                    "UsarVinculado", "FecharVinculado"}));
    ASSERT_EQ(Pedidos("CRT").size(), 2);
    EXPECT_EQ(Pedidos("CRT")[1].Campo("003"), "1500");
    EXPECT_EQ(Pedidos("CNF").size(), 2);
    EXPECT_FALSE(EntradaSistemaBloqueada());
    EXPECT_EQ(formasAbertas(), c.formaAberta ? 1 : 0);
    if (c.formaAberta) {
      EXPECT_EQ(tef->EdNomeRede->text(), "TECBAN");
      EXPECT_TRUE(tef->isVisible());
    }
  }
}

TEST_F(CupomCompletoTef, SegundoCartaoRecusado) {
  cliente->Roteirizar("CRT", TRoteiroTef(Acao::Aprovar));
  cliente->Roteirizar("CRT", TRoteiroTef(Acao::Recusar, "CARTAO BLOQUEADO"));
  EXPECT_THROW(Emitir(), EAbort);
  EXPECT_TRUE(Roteiro.Mostrou("CARTAO BLOQUEADO")) << Roteiro.Textos().toStdString();
  // The coupon was closed with the first card; its receipt, left open for
  // the second, is closed; only the first card is confirmed.
  EXPECT_EQ(Ordem(), QStringList({"TEF 1", "TerminarFechamento", "AbrirVinculado:Cartao", "UsarVinculado", "TEF 2",
                                  "FecharVinculado"}));
  EXPECT_FALSE(EcfEmulada().CupomAberto());
  EXPECT_FALSE(EcfEmulada().VinculadoAberto());
  EXPECT_EQ(Pedidos("CNF").size(), 1);
  EXPECT_TRUE(Pedidos("NCN").isEmpty());
}

TEST_F(CupomCompletoTef, QuedaDeEnergiaDentroDoComprovante) {
  // The power goes while the first card's receipt is open and the second
  // card approved: the program ends there.
  MudarCartao([](TCartaoTef& c) {
    c.ImprimirComprovante = [imprimir = c.ImprimirComprovante](const QString& forma, const QString& cupom,
                                                               double valor, bool outro, bool abrir) -> bool {
      if (!abrir) {
        EcfEmulada().QuedaDeEnergia();
        throw QuedaDoPrograma{};
      }
      return imprimir(forma, cupom, valor, outro, abrir);
    };
  });
  EXPECT_THROW(Emitir(), QuedaDoPrograma);
  TEcfEmulada& e = EcfEmulada();
  EXPECT_FALSE(e.CupomAberto());
  EXPECT_TRUE(e.VinculadoAberto());
  const QString coo = QStringLiteral("%1").arg(e.CooUltimoCupom(), 6, 10, QLatin1Char('0'));
  EXPECT_EQ(Valor("select cupomfiscal from venda", Nome()), coo);

  // The next start: the layer again, and the pending card answered: the
  // second card is not confirmed and its receipt closed.
  tef.reset();
  camada = std::make_unique<TGrImpFiscal>();
  GrImpFiscal = camada.get();
  ASSERT_TRUE(camada->InicializaImpressora()) << Roteiro.Textos().toStdString();
  cliente->LimparRecebidas();
  VerificarCancelamentoTef(1);
  EXPECT_FALSE(e.VinculadoAberto());
  EXPECT_FALSE(e.CupomAberto());
  ASSERT_EQ(Pedidos("NCN").size(), 1);
  EXPECT_TRUE(Roteiro.Mostrou("Cancelada a transação"));
  EXPECT_TRUE(e.AbrirCupom());  // the printer takes the next sale
}

}  // namespace
