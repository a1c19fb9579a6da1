// The register's payment panel offscreen: opening it with items, the
// refusals instead of the panel (zero total, goods taken back), leaving it,
// the checks of the confirmation and the instalment plan up to the closing
// step; and its picture (docs/caixa-pagamento.png, saved when
// VARNEL_CAPTURA names a folder).
#include "../caixa_teste.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

#include "payment/dados/pagar_tmp_dados.h"
#include "pos/caixa_db.h"
#include "pos/ganchos_pagamento.h"
#include "pos/telas/balcao.h"
#include "shared/vizinhos.h"

namespace {

class BalcaoPagamentoTeste : public TesteCaixa {
protected:
  void SetUp() override {
    TesteCaixa::SetUp();
    Db->CriaLocFormaPag(nullptr);  // the network's forms (no fiscal printer)
    Local("update formapag set clienteconta='CAIXA' where descricao='DINHEIRO'");
    Proceda->DataDisplay.Text = QDate::currentDate().toString("dd/MM/yyyy");
    for (QString* p : {&Parcela1, &Parcela2, &Parcela3, &Parcela4, &Parcela5, &Parcela6}) p->clear();
    VendaContaCliente = "VENDAS";
    PagamentoPrecoPercentual = false;
    fechamentos = 0;
    liberacoes.clear();
    m_vizinhos = Vizinhos();
    Vizinhos().LiberacaoAutorizacao = [this](const QString& titulo, const QString&, const QString&, bool, int, double,
                                             const QString&) {
      liberacoes << titulo;
      return false;
    };
    m_fechar = GanchosDoPagamento().FecharVenda;
    GanchosDoPagamento().FecharVenda = [this](TBalcao&) { ++fechamentos; };
  }
  void TearDown() override {
    delete Balcao;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    GanchosDoPagamento().FecharVenda = m_fechar;
    Vizinhos() = m_vizinhos;
    for (QString* c : {&Proceda->LimiteCredito.Text, &Proceda->LimiteDisponivel.Text,
                       &Proceda->ClienteFormaPagamento.Text})
      c->clear();
    TesteCaixa::TearDown();
  }
  TBalcao* Abrir() {
    TBalcao* b = TBalcao::Abrir();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return b;
  }
  // A register with items sold (C) and taken back (D), the panel asked for.
  TBalcao* ComItens(double vendido, double devolvido = 0, const std::function<void()>& antes = {}) {
    TBalcao* b = Abrir();
    if (!b) return nullptr;
    if (vendido > 0)
      Local(QStringLiteral("insert into itbalcao (descricao,total,qtde,tipo,imprimiu,tipopreco) values "
                           "('ARROZ',%1,1,'C','N','R')")
                .arg(vendido));
    if (devolvido > 0)
      Local(QStringLiteral("insert into itbalcao (descricao,total,qtde,tipo,imprimiu) values ('CALCA',%1,1,'D','N')")
                .arg(devolvido));
    if (antes) antes();
    b->ComoPagarClick();
    return b;
  }
  static void Linha(TBalcao* b, int n, const QString& forma, const QString& valor, const QString& data,
                    const QString& parcelas = "1") {
    b->Forma[n]->setCurrentIndex(b->Forma[n]->findText(forma));
    b->Valor[n]->setText(valor);
    b->Contagem[n]->setText(data);
    b->Parcelas[n]->setText(parcelas);
  }
  QStringList Plano() {
    QStringList r;
    for (const TParcela& p : TPagarTmpDados(Proceda->Tmp).Ler())
      r << QStringLiteral("%1 %2 %3 %4 %5")
               .arg(p.Documento, p.Forma, p.Vencimento.toString("dd/MM/yyyy"))
               .arg(p.ValorPrevisto, 0, 'f', 2)
               .arg(p.ClienteConta);
    return r;
  }
  static QString Dia(int dias) { return QDate::currentDate().addDays(dias).toString("dd/MM/yyyy"); }

  ServicosVizinhos m_vizinhos;
  std::function<void(TBalcao&)> m_fechar;
  QStringList liberacoes;
  int fechamentos = 0;
};

TEST_F(BalcaoPagamentoTeste, PainelComDinheiroECartaoAteOFechamento) {
  TBalcao* b = ComItens(120);
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  ASSERT_TRUE(b->PnForma->isVisible()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(b->ValorTotal->text(), "Total R$ 120,00");
  EXPECT_EQ(b->PnFidelidade->text(), "   Saldo bônus cartão Fidelidade = R$ 0,00");
  EXPECT_EQ(b->PnFormaBalcao->text(), "Forma de Pagamento Vinda do Balcão");
  EXPECT_EQ(b->Contagem[2]->text(), Dia(0));
  EXPECT_NE(b->Forma[2]->findText("CHEQUE"), -1);
  EXPECT_EQ(b->Forma[2]->findText("DINHEIRO"), -1);

  b->Valor[1]->setText("20,00");
  Linha(b, 2, "VISA", "100,00", Dia(0), "3");  // a card at 3,5 %
  b->NumeroCartao->setText("4111");
  // The preview lists the plan and leaves the panel open.
  b->SigaPreviaCaixaClick();
  EXPECT_EQ(b->PnFormaBalcao->text(), "Prévia do Pagamento");
  EXPECT_TRUE(b->PnMemoBalcao->toPlainText().startsWith("R$ 20,00 -  " + Dia(0) + " -F01 - DINHEIRO"))
      << b->PnMemoBalcao->toPlainText().toStdString();
  EXPECT_TRUE(b->PnForma->isVisible());

  // The picture of the filled panel.
  b->resize(1024, 768);
  b->MontaTela();
  b->PnForma->adjustSize();
  b->PnForma->move((1024 - b->PnForma->width()) / 2, (768 - b->PnForma->height()) / 2);
  const QImage imagem = b->grab().toImage();
  ASSERT_FALSE(imagem.isNull());
  const QString pasta = QString::fromLocal8Bit(qgetenv("VARNEL_CAPTURA"));
  if (!pasta.isEmpty()) { EXPECT_TRUE(imagem.save(pasta + "/caixa-pagamento.png")); }

  ASSERT_TRUE(b->ExecutarPagamentoClick()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(fechamentos, 1);
  EXPECT_FALSE(b->PnForma->isVisible());
  EXPECT_EQ(V("select concat(forma2,'/',format(pagamento1,2),'/',format(pagamento2,2)) from cfbalcao"), "VISA/20.00/100.00");
  // 96,50 after the fee, the last instalment taking the remainder.
  EXPECT_EQ(Plano(), (QStringList{"-F01 DINHEIRO " + Dia(0) + " 20.00 CAIXA", "-F02 VISA " + Dia(30) + " 32.17 VENDAS",
                                  "-F03 VISA " + Dia(60) + " 32.17 VENDAS", "-F04 VISA " + Dia(90) + " 32.16 VENDAS"}));
  const std::vector<TParcela> linhas = TPagarTmpDados(Proceda->Tmp).Ler();
  ASSERT_EQ(linhas.size(), 4u);
  EXPECT_EQ(linhas[0].Historico, "Pg a Vista Ref.:");
  EXPECT_TRUE(linhas[0].Paga());
  double taxa = 0, original = 0;
  for (size_t i = 1; i < 4; ++i) {
    EXPECT_EQ(linhas[i].NumeroDocumento, "4111");
    EXPECT_EQ(linhas[i].Historico, "Pag. Ref.:");
    EXPECT_FALSE(linhas[i].Paga());
    taxa += linhas[i].TaxaCartao;
    original += linhas[i].ValorOriginal;
  }
  EXPECT_NEAR(taxa, 3.50, 0.001);
  EXPECT_NEAR(original, 100.00, 0.001);
  EXPECT_EQ(CodigoFormaCupom1, "DINHEIRO");
  EXPECT_EQ(CodigoFormaCupom2, "VISA");
  EXPECT_EQ(TextoTroco, "0,00");
}

TEST_F(BalcaoPagamentoTeste, SemPainel) {
  // No items: the zero-total message.
  TBalcao* b = ComItens(0);
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(Roteiro.Mostrou("ANA, O Total a Pagar está Zerado!!!  Verifique Por Favor.")) << Roteiro.Textos().toStdString();
  EXPECT_FALSE(b->PnForma->isVisible());
  delete b;
  // Goods taken back worth the purchase, then worth more.
  b = ComItens(50, 50);
  EXPECT_TRUE(Roteiro.Mostrou("ANA, confirma geração de troca ?")) << Roteiro.Textos().toStdString();
  EXPECT_FALSE(b->PnForma->isVisible());
  delete b;
  b = ComItens(50, 80);
  EXPECT_TRUE(Roteiro.Mostrou("ANA, confirma geração do vale troco ?")) << Roteiro.Textos().toStdString();
  EXPECT_FALSE(b->PnForma->isVisible());
  EXPECT_EQ(fechamentos, 0);
  // "SIM" confirms without the panel: the voucher is the difference.
  delete b;
  Roteiro.Responder("SIM");
  b = ComItens(50, 80);
  EXPECT_FALSE(b->PnForma->isVisible());
  EXPECT_EQ(fechamentos, 1) << Roteiro.Textos().toStdString();
  EXPECT_DOUBLE_EQ(ValorValeTroca, 30);
  EXPECT_DOUBLE_EQ(TotalTroca, 50);
}

// The sale's note a DAV capture set (its vehicle's plate) stays through the
// payment panel's own clearing of the coupon note; what the cashier types in
// the note while the panel is open becomes the sale's note, and nothing done
// to the field after the panel is left does.
TEST_F(BalcaoPagamentoTeste, NotaDaVendaSoComOPainelAberto) {
  TBalcao* b = ComItens(80, 0, [] { ObservacaoCupomVenda = QStringLiteral("ABC-1234"); });
  ASSERT_NE(b, nullptr);
  ASSERT_TRUE(b->PnForma->isVisible()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(b->ObservacaoCupom->text(), "");
  EXPECT_EQ(ObservacaoCupomVenda, "ABC-1234");
  b->ObservacaoCupom->setText("ENTREGAR NA PORTARIA");
  EXPECT_EQ(ObservacaoCupomVenda, "ENTREGAR NA PORTARIA");
  b->SaidaFormaClick();
  b->ObservacaoCupom->setText("OUTRA");
  EXPECT_EQ(ObservacaoCupomVenda, "ENTREGAR NA PORTARIA");
  // Open again, the same: the clearing leaves the note, typing sets it.
  ObservacaoCupomVenda = QStringLiteral("XYZ-9876");
  b->ComoPagarClick();
  ASSERT_TRUE(b->PnForma->isVisible()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(ObservacaoCupomVenda, "XYZ-9876");
  b->ObservacaoCupom->setText("PORTAO 2");
  EXPECT_EQ(ObservacaoCupomVenda, "PORTAO 2");
  ObservacaoCupomVenda.clear();
}

TEST_F(BalcaoPagamentoTeste, EscZeraODescontoEClienteUsual) {
  // (the opening clears the customer's values: set after it)
  TBalcao* b = ComItens(80, 0, [this] { Proceda->ClienteFormaPagamento.Text = "dinheiro"; });
  ASSERT_TRUE(b->PnForma->isVisible()) << Roteiro.Textos().toStdString();
  // A usual form "dinheiro" is cash.
  EXPECT_EQ(b->Valor[1]->text(), "80,00");
  b->DbDesconto->setText("5,00");
  b->PagarAVistaClick(b->SigaPreviaCaixa);
  EXPECT_EQ(V("select format(desconto,2) from cfbalcao"), "5.00");
  EXPECT_EQ(TextoTroco, "5,00");  // 80 paid for 75 due
  b->SaidaFormaClick();
  EXPECT_FALSE(b->PnForma->isVisible());
  EXPECT_EQ(V("select format(desconto,2) from cfbalcao"), "0.00");
}

TEST_F(BalcaoPagamentoTeste, AcrescimoDaLinha2NaoSeRepete) {
  Local("update formapag set administracao=-5 where descricao='CHEQUE'");
  TBalcao* b = ComItens(100);
  ASSERT_TRUE(b->PnForma->isVisible()) << Roteiro.Textos().toStdString();
  b->Valor[1]->setText("0");
  Linha(b, 2, "CHEQUE", "100,00", Dia(0), "2");
  // The preview and then the close build the same rows; the header holds
  // the surcharged line and no change comes of it.
  for (int vez = 0; vez < 2; ++vez) {
    SCOPED_TRACE(vez);
    if (vez == 0)
      b->SigaPreviaCaixaClick();
    else
      ASSERT_TRUE(b->ExecutarPagamentoClick()) << Roteiro.Textos().toStdString();
    EXPECT_EQ(V("select format(pagamento2,2) from cfbalcao"), "105.00");
    EXPECT_EQ(b->Valor[2]->text(), "105,00");
    EXPECT_EQ(Plano(), (QStringList{"-F01 CHEQUE " + Dia(30) + " 52.50 VENDAS", "-F02 CHEQUE " + Dia(60) + " 52.50 VENDAS"}));
    EXPECT_EQ(TextoTroco, "0,00");
  }
  EXPECT_EQ(fechamentos, 1);
}

TEST_F(BalcaoPagamentoTeste, ChecagensDaConfirmacao) {
  const struct {
    const char* nome;
    std::function<void(TBalcao*)> preparar;
    const char* mensagem;  // nullptr: reaches the closing
  } casos[] = {
      {"printer: cash above the total is change",
       [](TBalcao* b) {
         ImpressoraFiscal = "Bematech - MP4000 TH FI";
         b->Valor[1]->setText("100,00");
       },
       nullptr},
      {"printer: a mixed payment above the total",
       [](TBalcao* b) {
         ImpressoraFiscal = "Bematech - MP4000 TH FI";
         b->Valor[1]->setText("50,00");
         Linha(b, 2, "CHEQUE", "50,00", Dia(0));
       },
       "ANA, a soma dos pagamentos não pode ser maior que o total da Venda !!!"},
      {"no printer: the mixed payment passes",
       [](TBalcao* b) {
         b->Valor[1]->setText("50,00");
         Linha(b, 2, "CHEQUE", "50,00", Dia(0));
       },
       nullptr},
      {"no printer: a non-cash line above the sale, change only comes from cash",
       [](TBalcao* b) {
         b->Valor[1]->setText("5,00");
         Linha(b, 2, "CHEQUE", "90,00", Dia(0));
       },
       "ANA, a soma dos pagamentos diferente de dinheiro não pode ser maior que o total da Venda !!!"},
      {"pre-dated line without a start date",
       [](TBalcao* b) {
         b->Valor[1]->setText("0");
         Linha(b, 2, "CHEQUE", "80,00", "");
       },
       "ANA, A data Inicial para Contagem de Pré-Datado não pode ser Menor que a data de Hoje."},
      {"payments below the sale",
       [](TBalcao* b) { b->Valor[1]->setText("79,99"); },
       "ANA, a soma dos valores pagos pelo cliente tem que ser igual ou maior que o valor da conta"},
      {"a form that refuses resale prices",
       [this](TBalcao* b) {
         Local("update formapag set revenda='N' where descricao='CHEQUE'");
         b->Valor[1]->setText("0");
         Linha(b, 2, "CHEQUE", "80,00", Dia(0));
       },
       "ANA, a Forma de Pagamento [CHEQUE] não esta liberada para Preços de [R$ Revenda] e existem produto(s) na "
       "venda com este tipo de Preço !!!"},
      {"above the credit ceiling: no release asked",
       [this](TBalcao* b) {
         Proceda->LimiteCredito.Text = "100,00";
         Proceda->LimiteDisponivel.Text = "50,00";
         b->Valor[1]->setText("0");
         Linha(b, 2, "CHEQUE", "80,00", Dia(0), "2");
       },
       "ANA, o Pagamento [80,00] estoura o Limite de crédito acima de [ 10,00 % do Valor Base de Crédito do Cliente ]"},
      {"0,001 is no payment: no credit check",
       [this](TBalcao* b) {
         Proceda->LimiteCredito.Text = "100,00";
         Proceda->LimiteDisponivel.Text = "0";
         b->Valor[1]->setText("80,00");
         Linha(b, 2, "CHEQUE", "0,001", Dia(0), "2");
       },
       nullptr},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    TearDown();
    SetUp();
    Local("update configgrl set PerLiberacaoLimiteCredito='10'");
    if (QString::fromUtf8(c.nome).contains("resale")) Local("update formapag set revenda='N' where descricao='CHEQUE'");
    TBalcao* b = ComItens(80);
    ASSERT_TRUE(b && b->PnForma->isVisible()) << Roteiro.Textos().toStdString();
    c.preparar(b);
    const bool passou = b->ExecutarPagamentoClick();
    EXPECT_EQ(passou, c.mensagem == nullptr) << Roteiro.Textos().toStdString();
    EXPECT_EQ(fechamentos, c.mensagem ? 0 : 1);
    if (c.mensagem) { EXPECT_TRUE(Roteiro.Mostrou(QString::fromUtf8(c.mensagem))) << Roteiro.Textos().toStdString(); }
    EXPECT_TRUE(liberacoes.isEmpty()) << liberacoes.join(",").toStdString();
    ImpressoraFiscal.clear();
  }
}

// The register ended with the keys in a field (the entry field, the payment
// panel's): its base's end takes the keys away and hides the fields, which
// reaches none of the register's filters (the leaving of a payment amount
// writes the next amount). The sanitized build checks the type of every
// call: a filter that reached the half-ended register was a report there.
TEST_F(BalcaoPagamentoTeste, FechadoComAsTeclasNumCampo) {
  for (const bool pagamento : {false, true}) {
    SCOPED_TRACE(pagamento ? "payment amount" : "entry field");
    TBalcao* b = pagamento ? ComItens(120) : Abrir();
    ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
    QApplication::setActiveWindow(b);
    if (!pagamento) b->DEntrada->setFocus();
    QCoreApplication::processEvents();
    QWidget* foco = QApplication::focusWidget();
    ASSERT_NE(foco, nullptr);
    ASSERT_TRUE(pagamento ? b->PnForma->isAncestorOf(foco) : foco == b->DEntrada) << foco->objectName().toStdString();
    delete b;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Balcao, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
  }
}

}  // namespace
