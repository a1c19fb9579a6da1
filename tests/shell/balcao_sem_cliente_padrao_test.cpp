// The counter station of a shop set up by keys that has neither a default
// customer nor a default seller: a barcode comes in at a reader's speed and
// stays whole in the entry; Enter asks the customer, then the seller, each in
// a window over the counter and modal to it, and the item goes on the sale
// with the code read. Run at the screen it is given (1024x768, 1366x768).
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QWindow>

#include "pos/telas/caixa_balcao.h"
#include "shell/pesquisa_f3.h"
#include "support/loja_teste.h"
#include "teclado_teste.h"

namespace {

class BalcaoSemClientePadrao : public RoteiroDaLoja {
protected:
  void TearDown() override {
    delete CaixaBalcao;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    RoteiroDaLoja::TearDown();
  }
  // What a window that asked for an answer showed when it opened.
  struct TJanelaPedida {
    bool Abriu = false, ModalSobreOBalcao = false;
    QString Entrada;
  };
  static TJanelaPedida Pedida(QWidget& janela, const TCaixaBalcao* balcao) {
    TJanelaPedida r;
    r.Abriu = true;
    const QWindow* w = janela.windowHandle();
    r.ModalSobreOBalcao = janela.isModal() && w && w->transientParent() == balcao->windowHandle();
    r.Entrada = balcao->DEntrada->text();
    ConferirNaTela(&janela);
    return r;
  }
};

// Each character pressed and released on the widget that has the focus at
// that moment, with nothing else run in between: a barcode reader's keys.
void NoLeitor(const QString& codigo) {
  for (const QChar c : codigo) {
    QWidget* foco = QApplication::focusWidget();
    ASSERT_NE(foco, nullptr);
    QKeyEvent pressao(QEvent::KeyPress, c.unicode(), Qt::NoModifier, QString(c));
    QApplication::sendEvent(foco, &pressao);
    QKeyEvent soltura(QEvent::KeyRelease, c.unicode(), Qt::NoModifier, QString(c));
    if (QWidget* solto = QApplication::focusWidget()) QApplication::sendEvent(solto, &soltura);
  }
  QCoreApplication::processEvents();
}

TEST_F(BalcaoSemClientePadrao, CodigoInteiroEClienteEVendedorNoEnter) {
  const QString sufixo = SufixoTela();
  TMenuModulos* menu = AbrirPrograma("ANA", "SEGREDO");
  MontarCaixa(menu, sufixo);
  CadastrarCliente(menu, sufixo, "500,00", "MARIA");
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(L("select concat(coalesce(balcaocliente,''),'|',coalesce(balcaovendedor,'')) from configgrl"), "|");

  AbrirPeloMenu(menu, "Caixa", "ImMenuBalcao");
  TCaixaBalcao* b = CaixaBalcao;
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  Ativar(b);
  ConferirNaTela(b);
  ASSERT_EQ(Focado(), b->DEntrada) << NomeFocado().toStdString();
  EXPECT_TRUE(b->NomeCliente->text().trimmed().isEmpty());
  EXPECT_TRUE(b->NomeVendedor->text().trimmed().isEmpty());

  // The customer's account window chooses MARIA (her name searched, her
  // account, she is the customer); the sellers' search then takes ANA.
  TJanelaPedida cliente, vendedor;
  QuandoAbrir("TVidaCliente", [&](QWidget& janela) {
    cliente = Pedida(janela, b);
    ApagarCampo(qobject_cast<QLineEdit*>(Focado()));
    DigitarEnter(QStringLiteral("MARIA"));
    Tecla(Qt::Key_Return, QStringLiteral("\r"));  // her account
    Tecla(Qt::Key_Return, QStringLiteral("\r"));  // she is the customer
    QuandoAbrir("TF3AjudaSql", [&](QWidget& busca) {
      vendedor = Pedida(busca, b);
      DigitarEnter(QStringLiteral("ANA"));
    });
  });
  // A quantity first: taken at once, nobody asked yet.
  DigitarEnter(QStringLiteral("*2"));
  EXPECT_FALSE(cliente.Abriu);
  EXPECT_TRUE(b->DEntrada->text().isEmpty()) << b->DEntrada->text().toStdString();
  EXPECT_EQ(Focado(), b->DEntrada) << NomeFocado().toStdString();
  NoLeitor(QStringLiteral("7891000315507"));
  EXPECT_FALSE(cliente.Abriu) << "asked at the key " << cliente.Entrada.size() + 1;
  EXPECT_EQ(b->DEntrada->text(), "7891000315507");
  EXPECT_EQ(Focado(), b->DEntrada) << NomeFocado().toStdString();

  Tecla(Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_TRUE(cliente.Abriu);
  EXPECT_TRUE(cliente.ModalSobreOBalcao);
  EXPECT_EQ(cliente.Entrada, "7891000315507");
  EXPECT_TRUE(vendedor.Abriu);
  EXPECT_TRUE(vendedor.ModalSobreOBalcao);
  EXPECT_EQ(vendedor.Entrada, "7891000315507");
  EXPECT_EQ(b->NomeCliente->text().trimmed(), "MARIA") << Roteiro.Textos().toStdString();
  EXPECT_EQ(b->NomeVendedor->text().trimmed(), "ANA") << Roteiro.Textos().toStdString();
  EXPECT_EQ(L("select group_concat(concat_ws('|',codigo,descricao,round(qtde),format(total,2)) order by recno) "
              "from itbalcao"),
            "00100|ACHOCOLATADO|2|20.00")
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(b->TotalDisplay->text(), "20,00");
  EXPECT_EQ(Focado(), b->DEntrada) << NomeFocado().toStdString();
  FotografarJanela(b, "balcao-sem-cliente-padrao" + sufixo + ".png");

  // The next code goes in at once: the sale has its customer and seller.
  DigitarEnter(QStringLiteral("00123"));
  EXPECT_EQ(L("select group_concat(codigo order by recno) from itbalcao"), "00100,00123")
      << Roteiro.Textos().toStdString();
  ConferirSemErros();
}

}  // namespace
