// The cancellation of the last coupon through the fiscal function keys, on an
// emulated printer and the full movement tables: the sale removed in one
// write only after the printer cancelled, with its cash rows, ledger titles,
// return voucher, generated documents and stock; a service order; the
// refusals; and the cancellation of the open coupon.
#include <QWidget>

#include "fiscal_printer/cupom_completo_teste.h"
#include "fiscal_printer/cupom_fiscal.h"
#include "fiscal_printer/emulador_teste.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "movimento_teste.h"
#include "platform/aplicacao.h"
#include "shared/variaveis.h"
#include "stock/rotinas_estoque.h"

namespace {

class CancelamentoCupom : public MovimentoTeste {
protected:
  void SetUp() override {
    MovimentoTeste::SetUp();
    CriarTabelasTerminal([this](const QString& s) { Rede(s); });
    Variaveis->SistemaAtivo = QStringLiteral("Frente de Caixa");
    PrepararImpressoraDeTeste(QStringLiteral("Bematech - MP4000 TH FI"), Proceda->PastaPrograma());
    EsperaItemCupomMs = EsperaDataHoraMs = 0;
    camada = std::make_unique<TGrImpFiscal>();
    GrImpFiscal = camada.get();
    ASSERT_TRUE(camada->InicializaImpressora()) << Roteiro.Textos().toStdString();
    LigarEstornoCupomFiscal();
    NumeroVendaCancelada.clear();
  }
  void TearDown() override {
    RotinasEstornoVenda() = TRotinasEstornoVenda{};
    GrImpFiscal = nullptr;
    camada.reset();
    EcfEmulada().UsarArquivo(QString());
    MovimentoTeste::TearDown();
  }
  // A coupon closed on the printer for the sale `numero`, the terminal's last.
  void CupomDaVenda(const QString& numero) {
    TEcfEmulada& e = EcfEmulada();
    e.Conectar("Emul");
    ASSERT_TRUE(e.AbrirCupom());
    ASSERT_TRUE(e.VenderItem(2000));
    ASSERT_TRUE(e.FecharCupom());
    Rede("update configgrl set ultimavenda='" + numero + "'");
    Proceda->LastBuy.Text = numero;
  }
  // A document of `tabela` with one line of `qtde` of product `codigo`.
  void Documento(const QString& tabela, const QString& numero, const QString& codigo, double qtde,
                 const QString& placa = QString(), const QString& tipo = QStringLiteral("1")) {
    Rede("insert into " + tabela + " (empresa,numero,cliente,placa,tipo,total,cupomfiscal,data) values ('LOJA','" +
         numero + "','JOAO','" + placa + "','" + tipo + "',20,'000001',curdate())");
    Rede("insert into " + tabela + "det (empresa,numero,codigo,descricao,qtde,precovenda,total,tipo) values ('LOJA','" +
         numero + "','" + codigo + "','PRODUTO " + codigo + "'," + QString::number(qtde) + ",10,20,'" + tipo + "')");
  }
  int Conta(const QString& sql) { return ValorRede("select count(*) from " + sql).toInt(); }

  std::unique_ptr<TGrImpFiscal> camada;
};

TEST_F(CancelamentoCupom, F3CancelaOCupomEDesfazAVenda) {
  const QString venda = "VN-00000001/24";
  Produto("P1", 8);   // after the sale of 2
  Produto("P2", 6);   // after the return of 1
  Produto("P3", 10);
  Documento("venda", venda, "P1", 2, "DV-00000009/24");
  Documento("venda", "DV-00000009/24", "P2", 1, QString(), "4");
  Documento("venda", "TR-00000011/24", "P3", 1, venda, "5");
  for (const QString& doc : {venda, venda + "-1", QStringLiteral("VN-00000002/24")}) {
    Rede("insert into caixa (empresa,documento) values ('LOJA','" + doc + "')");
    Rede("insert into recpag (empresa,documento) values ('LOJA','" + doc + "')");
  }
  CupomDaVenda(venda);

  Roteiro.ResponderA(QStringLiteral("deseja excluir a última venda ?"), QStringLiteral("SIM"));
  ASSERT_TRUE(camada->KeyDown(Qt::Key_F3)) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Liberacoes, QStringList({"Cancela Cupom Fiscal|CaixaExcluir|Cancelamento de Ultimo Cupom Fiscal [01] Venda "
                                     "[VN-00000001/24]"}));
  EXPECT_TRUE(Roteiro.Mostrou("ANA, deseja excluir a última venda ?")) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(EcfEmulada().Fita().contains("CUPOM FISCAL CANCELADO"));
  EXPECT_EQ(Conta("caixa where documento like 'VN-00000001/24%'"), 0);
  EXPECT_EQ(Conta("recpag where documento like 'VN-00000001/24%'"), 0);
  EXPECT_EQ(Conta("caixa"), 1);
  EXPECT_EQ(Conta("recpag"), 1);
  EXPECT_DOUBLE_EQ(Saldo("P1"), 10);
  EXPECT_EQ(Conta("venda where numero in ('VN-00000001/24','DV-00000009/24','TR-00000011/24')"), 0);
  EXPECT_EQ(Conta("vendadet where numero in ('VN-00000001/24','DV-00000009/24','TR-00000011/24')"), 0);
  EXPECT_EQ(Conta("venda where tipo='C' and placa='VN-00000001/24'"), 1);
  EXPECT_EQ(ValorRede("select ultimavenda from configgrl"), " ");
  EXPECT_TRUE(Proceda->LastBuy.Text.isEmpty());
  EXPECT_EQ(Roteiro.Mensagens().back().Texto, "ANA, cupom cancelado e venda excluída.");
  EXPECT_EQ(Roteiro.Mensagens().back().Titulo, "Sucesso !!!");

  // Pressed again: nothing left to cancel.
  const int coo = EcfEmulada().Coo();
  EXPECT_THROW(camada->KeyDown(Qt::Key_F3), EAbort);
  EXPECT_EQ(Roteiro.Mensagens().back().Texto,
            "ANA, o último cupom fiscal já foi excluído, não é possível excluir as anteriores.");
  EXPECT_EQ(EcfEmulada().Coo(), coo);
}

// F3 is a person's key: the last sale as stored, the question of the button
// ("Não" leaves the coupon and the sale), and items keyed at the register
// (their coupon open on the printer) refused before anything.
TEST_F(CancelamentoCupom, F3PerguntaERecusaComItensPendentes) {
  const QString venda = "VN-00000005/24";
  Produto("P1", 8);
  Documento("venda", venda, "P1", 2);
  CupomDaVenda(venda);
  Proceda->LastBuy.Text = "VN-00000004/24";  // the hub's, older than the stored one
  struct Caso {
    const char* Nome;
    bool Pendentes;
    bool Perguntou;
  };
  for (const Caso& c : {Caso{"resposta Não", false, true}, Caso{"itens no caixa", true, false}}) {
    SCOPED_TRACE(c.Nome);
    Roteiro.Limpar();
    Liberacoes.clear();
    if (c.Pendentes) Rede("insert into itbalcao (recno,codigo) values (1,'X')");
    Roteiro.ResponderA(QStringLiteral("deseja excluir a última venda ?"), QStringLiteral("NAO"));
    EXPECT_THROW(camada->KeyDown(Qt::Key_F3), EAbort);
    EXPECT_EQ(Liberacoes, QStringList({"Cancela Cupom Fiscal|CaixaExcluir|Cancelamento de Ultimo Cupom Fiscal [01] "
                                       "Venda [VN-00000005/24]"}));
    EXPECT_EQ(Roteiro.Mostrou("deseja excluir a última venda ?"), c.Perguntou) << Roteiro.Textos().toStdString();
    EXPECT_EQ(Roteiro.Mostrou("existem itens pendentes no caixa"), c.Pendentes) << Roteiro.Textos().toStdString();
    EXPECT_FALSE(EcfEmulada().Fita().contains("CUPOM FISCAL CANCELADO"));
    EXPECT_EQ(Conta("venda where numero='VN-00000005/24'"), 1);
    EXPECT_DOUBLE_EQ(Saldo("P1"), 8);
    EXPECT_EQ(ValorRede("select ultimavenda from configgrl"), venda);
    Rede("delete from itbalcao");
  }
}

TEST_F(CancelamentoCupom, ImpressoraRecusandoNaoTocaNaVenda) {
  const QString venda = "VN-00000003/24";
  Produto("P1", 8);
  Documento("venda", venda, "P1", 2);
  Rede("insert into caixa (empresa,documento) values ('LOJA','" + venda + "')");
  CupomDaVenda(venda);
  EcfEmulada().FalharNaChamada(1, -27);
  EXPECT_THROW(camada->CancelaFiscalClick(nullptr), EAbort);
  EXPECT_TRUE(Roteiro.Mostrou("a impressora fiscal não cancelou o cupom, a venda VN-00000003/24 não foi excluída"));
  EXPECT_FALSE(EcfEmulada().Fita().contains("CUPOM FISCAL CANCELADO"));
  EXPECT_EQ(Conta("venda"), 1);
  EXPECT_EQ(Conta("vendadet"), 1);
  EXPECT_EQ(Conta("caixa"), 1);
  EXPECT_DOUBLE_EQ(Saldo("P1"), 8);
  EXPECT_EQ(ValorRede("select ultimavenda from configgrl"), venda);
}

TEST_F(CancelamentoCupom, OrdemDeServicoEBotaoComItensPendentes) {
  const QString ordem = "OS-00000004/24";
  Produto("P1", 3);
  Documento("os", ordem, "P1", 2);
  CupomDaVenda(ordem);

  // The button, with items keyed at the register: refused before anything.
  Rede("insert into itbalcao (recno,codigo) values (1,'X')");
  QWidget botao;
  EXPECT_THROW(camada->CancelaFiscalClick(&botao), EAbort);
  EXPECT_TRUE(Roteiro.Mostrou("existem itens pendentes no caixa"));
  EXPECT_FALSE(EcfEmulada().Fita().contains("CUPOM FISCAL CANCELADO"));
  Rede("delete from itbalcao");

  // The button again: the release, the question, then the order reversed.
  Roteiro.Responder("SIM");
  camada->CancelaFiscalClick(&botao);
  EXPECT_EQ(Liberacoes.last(), "Cancelamento de Cupom|CaixaExcluir|Cancelamento de Cupom Fiscal OS-00000004/24");
  EXPECT_TRUE(Roteiro.Mostrou("deseja excluir a última venda ?"));
  EXPECT_EQ(Conta("os"), 0);
  EXPECT_EQ(Conta("osdet"), 0);
  EXPECT_EQ(Conta("venda where tipo='C' and placa='OS-00000004/24'"), 1);
  EXPECT_DOUBLE_EQ(Saldo("P1"), 5);
}

TEST_F(CancelamentoCupom, CupomAbertoComESemItensPendentes) {
  TEcfEmulada& e = EcfEmulada();
  e.Conectar("Emul");
  ASSERT_TRUE(e.AbrirCupom());
  ASSERT_TRUE(e.VenderItem(500));
  // No pending items, answered "NAO": the terminal's tables cleared, the
  // printer untouched.
  Rede("insert into grademovimento (id_vendadet) values ('0155'),('0277')");
  EXPECT_THROW(camada->KeyDown(Qt::Key_F4), EAbort);
  EXPECT_TRUE(Roteiro.Mostrou("não existem itens pendentes no caixa para cancelar cupom aberto"));
  EXPECT_TRUE(e.CupomAberto());
  EXPECT_EQ(ValorRede("select group_concat(id_vendadet) from grademovimento"), "0277");

  // With pending items: released, cancelled, the items thrown away.
  Rede("insert into itbalcao (recno,codigo) values (1,'X')");
  Rede("insert into grademovimento (id_vendadet) values ('0156')");
  ASSERT_TRUE(camada->KeyDown(Qt::Key_F4));
  EXPECT_EQ(Liberacoes.last(), "Cancela Cupom Aberto|CaixaCancelaCupomAberto|Cancelamento de Cupom Aberto Caixa [01]");
  EXPECT_FALSE(e.CupomAberto());
  EXPECT_TRUE(e.Fita().contains("CUPOM CANCELADO"));
  EXPECT_EQ(Conta("itbalcao"), 0);
  EXPECT_EQ(ValorRede("select group_concat(id_vendadet) from grademovimento"), "0277");

  // A key whose button the panel disabled does nothing.
  camada->Painel.Habilitado = [](const QString& botao) { return botao != QLatin1String("CancelaCupomAberto"); };
  ASSERT_TRUE(e.AbrirCupom());
  EXPECT_TRUE(camada->KeyDown(Qt::Key_F4));
  EXPECT_TRUE(e.CupomAberto());
}

}  // namespace
