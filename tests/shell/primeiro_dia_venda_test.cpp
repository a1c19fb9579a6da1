// The first day's end: with the terminal set up, the tax code of the
// printer typed in "Tabela de Tributos" and a product that carries it typed
// in the product register, the cashier BIA logs in with her own password,
// opens the register and sells one item for cash through the emulated
// fiscal printer. Every key goes to the widget that has the focus; the
// sale's rows and the printer agree with what was typed. Run at the screen
// it is given (the offscreen screens of 1024x768 and 1366x768).
#include "support/primeiro_dia.h"

namespace {

class PrimeiroDiaVenda : public LojaComCaixa {
protected:
  void TearDown() override {
    delete Balcao;
    LojaComCaixa::TearDown();
  }
};

TEST_F(PrimeiroDiaVenda, OperadoraVendeAVista) {
  const QSize tela = QGuiApplication::primaryScreen()->availableGeometry().size();
  if (tela.width() < 1024 || tela.height() < 768) GTEST_SKIP() << "run on screens of 1024x768 and 1366x768";
  const QString sufixo = SufixoTela();
  TMenuModulos* menu = AbrirPrograma("ANA", "SEGREDO");
  ConfigurarTerminal(menu, sufixo);
  CaixaOperadorVendedor(menu);
  TTabelasAdmin* tributos = CadastrarTributo(menu, sufixo);
  ASSERT_NE(tributos, nullptr);
  Tecla(Qt::Key_Escape);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Modulos().Aberta("TTabelasAdmin"), nullptr);
  // The product that carries the tax situation "000", typed in the product
  // register.
  ASSERT_NE(CadastrarProduto(menu, {"00002", "CAFE 500G", "UND", "8,00", "12,50", "000"}), nullptr);
  EXPECT_EQ(V("select concat_ws('|',unidade,tributaria,format(precovenda,2)) from estoque where codigo='00002'"),
            "UND|000|12.50");
  Tecla(Qt::Key_Escape);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(EstoqueCadastro, nullptr);
  CadastrarCaixa(menu, sufixo);
  TrocarUsuario(menu, "BIA", "1234");
  ASSERT_EQ(FormProceda->ApelidoUsuario.Text.toUpper(), "BIA") << Roteiro.Textos().toStdString();

  TBalcao* b = VenderAVista(menu, "50,00", "00002", "20,00", sufixo);
  ASSERT_NE(b, nullptr);
  EXPECT_FALSE(Roteiro.Mostrou("Tributação Incorreta"));
  EXPECT_EQ(V("select concat_ws('|',count(*),format(sum(total),2)) from venda"), "1|12.50") << Roteiro.Textos().toStdString();
  // The item with its tax situation, sold by the cashier.
  EXPECT_EQ(V("select concat_ws('|',codigo,format(qtde,3),format(total,2),sittrib,vendedor) from vendadet"),
            "00002|1.000|12.50|000|Bia");
  // The drawer: 50,00 at the opening and the sale's 12,50 in cash.
  EXPECT_EQ(V("select format(sum(valor),2) from caixa"), "62.50")
      << V("select group_concat(concat_ws('|',formapagamento,vendedor,format(valor,2),operador) order by recno) "
           "from caixa").toStdString();
  EXPECT_EQ(V("select count(*) from caixa where operador<>'Bia' and operador<>'BIA'"), "0");
  // The printer sold it at the rate of the tax code typed.
  TEcfEmulada& e = EcfEmulada();
  EXPECT_EQ(e.GrandeTotal(), 1250);
  EXPECT_EQ(e.TotaisDia().value("T1700"), 1250) << QStringList(e.TotaisDia().keys()).join(',').toStdString();
  for (const MensagemMostrada& m : Roteiro.Mensagens())
    EXPECT_NE(m.Tipo, "ERRO") << m.Titulo.toStdString() << ": " << m.Texto.toStdString();
}

}  // namespace
