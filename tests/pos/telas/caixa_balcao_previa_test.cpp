// The counter's payment preview and hand-over offscreen, keyed into the
// focused fields: a sale keyed, previewed with a discount on the total and
// sent to the register (the transit rows in their layout, the number
// skipping quotes, the local sale emptied), the answer "NAO", a captured
// pre-sale, a failure half-way; the checks of the preview (released forms,
// credit limit, the option that routes to the quote) and its memo.
#include "paineis_balcao_teste.h"

#include <QComboBox>
#include <QLineEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "payment/dados/pagar_tmp_dados.h"
#include "pos/caixa_db.h"
#include "pos/dados/transito_balcao.h"
#include "pos/ganchos_balcao.h"
#include "shared/variaveis.h"
#include "support/teclas_teste.h"

namespace {

class PreviaBalcaoTeste : public TestePaineisBalcao {
protected:
  void SetUp() override {
    TestePaineisBalcao::SetUp();
    for (auto cria : {&TGenericoDb::CriaTransito, &TGenericoDb::CriaItTrans, &TGenericoDb::CriaOs,
                      &TGenericoDb::CriaContador, &TGenericoDb::CriaEnvelope, &TGenericoDb::CriaFarmaciaPopular})
      (Db.get()->*cria)(nullptr);
    Local("update configgrl set balcaocliente='D''Avila'");
    Local("insert into formapag (descricao,dias) values ('CHEQUE',30),('CARTAO',0)");
    Produto("10", "CAFE", 10);
    Produto("20", "ACUCAR 5''KG", 5);
    m_balcao = GanchosDoBalcao();
    for (QString* p : {&Parcela1, &Parcela2, &Parcela3, &Parcela4, &Parcela5, &Parcela6, &CaixaForma2, &CaixaForma3,
                       &CaixaForma4})
      p->clear();
    DiaDoBalcao(QDate(2026, 12, 12));
    Proceda->Moeda.Text = QStringLiteral("R$");
    Proceda->LimiteCredito.Text.clear();
  }
  void TearDown() override {
    GanchosDoBalcao() = m_balcao;
    TTransitoBalcao::AntesDoItem = {};
    TestePaineisBalcao::TearDown();
  }
  // A sale of coffee x 2 and sugar keyed into the entry field.
  TCaixaBalcao* Vender() {
    TCaixaBalcao* b = AbrirBalcao();
    if (!b) return b;
    Digitar(b->DEntrada, "*2");
    Digitar(b->DEntrada, "10");
    Digitar(b->DEntrada, "20");
    return b;
  }

private:
  GanchosBalcao m_balcao;
};

TEST_F(PreviaBalcaoTeste, VendaPreviaEEnvioAoCaixa) {
  const struct {
    bool paf;
    const char* numero;
  } casos[] = {{false, "OR-00000002/26"}, {true, "PV0000000001"}};
  for (const auto& c : casos) {
    Proceda->VersaoEspecial.Text = c.paf ? QStringLiteral("PAF") : QString();
    Local("delete from transito");
    Local("delete from ittrans");
    Local("update contador set orcamento=0,prevenda=0");
    Local("delete from os");
    // A quote already holds the first number.
    Local("insert into os (empresa,numero,tipo) values ('','OR-00000001/26','3')");
    TCaixaBalcao* b = Vender();
    ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
    // An item cancelled at the counter and one given back in an exchange.
    Local("insert into itbalcao (codigo,descricao,qtde,precovenda,total,tipo,imprimiu) values "
          "('10','CAFE',1,10,10,'B','E'),('20','ACUCAR',1,5,5,'D','T')");
    b->SomaTotal();
    EXPECT_EQ(b->TotalDisplay->text(), "20,00");
    // F5: the preview; the number field first.
    Tecla(b->DEntrada, Qt::Key_F5);
    ASSERT_TRUE(b->PnPrevia->isVisibleTo(b));
    Enter(b->NumeroBalcao);
    if (!c.paf) {
      Enter(b->PreviaDescontoPercentual);
      Digitar(b->PreviaDescontoReal, "5");
      EXPECT_EQ(b->PreviaLiquido->text(), "15,00");  // 20 shown, less 5
    }
    b->PreviaData[3]->clear();
    b->PreviaCheque->setText("1.234");
    Enter(b->SigaPrevia);
    ASSERT_TRUE(b->EnviarCaixa->isEnabled()) << Roteiro.Textos().toStdString();
    Roteiro.Limpar();
    Roteiro.Responder("SIM");
    Enter(b->EnviarCaixa);
    EXPECT_EQ(Ultima(), QStringLiteral("ANA, Número = [ %1 ].").arg(c.numero)) << Roteiro.Textos().toStdString();
    const double desconto = c.paf ? 0 : 5;
    EXPECT_EQ(V("select concat(numero,'|',origem,'|',tipovenda,'|',round(total,2),'|',round(desconto,2),'|',cliente,"
                "'|',coalesce(data3,'NULL'),'|',numerocheque,'|',p1,p10,'|',maquina) from transito"),
              QStringLiteral("%1|B|Balcão|%2|%3|D'Avila|NULL|1234|00|07")
                  .arg(c.numero, QString::number(20 - desconto, 'f', 2), QString::number(desconto, 'f', 2)));
    EXPECT_EQ(V("select group_concat(concat(codigo,tipo) order by recno) from ittrans"), "10N,20N,10E,20T");
    EXPECT_EQ(V("select group_concat(distinct numero) from ittrans"), c.numero);
    EXPECT_EQ(V("select descricao from ittrans where codigo='20' limit 1"), "ACUCAR 5'KG");
    EXPECT_EQ(V("select count(*) from itbalcao"), "0");
    EXPECT_EQ(V("select concat(round(desconto,2),'|',round(pagamento1,2)) from cfbalcao"), "0.00|0.00");
    EXPECT_EQ(b->PnPrevia->isVisible(), false);
    EXPECT_EQ(b->TotalDisplay->text(), "0,00");
    delete CaixaBalcao;
  }
}

TEST_F(PreviaBalcaoTeste, RespostaNaoCapturadaEFalha) {
  TCaixaBalcao* b = Vender();
  ASSERT_NE(b, nullptr);
  b->PreviaClick();
  ASSERT_TRUE(b->SigaPreviaClick()) << Roteiro.Textos().toStdString();
  // "NAO": nothing written, no number taken.
  Roteiro.Responder("NAO");
  EXPECT_FALSE(b->EnviarCaixaClick());
  EXPECT_EQ(V("select count(*) from transito"), "0");
  EXPECT_EQ(V("select count(*) from contador where orcamento>0"), "0");
  EXPECT_EQ(V("select count(*) from itbalcao"), "2");
  // A failure at the second item: nothing in transit, the sale still there.
  TTransitoBalcao::AntesDoItem = [](int n) {
    if (n == 2) throw ErroBanco(QStringLiteral("falha forçada"));
  };
  Roteiro.Limpar();
  Roteiro.Responder("SIM");
  EXPECT_FALSE(b->EnviarCaixaClick());
  EXPECT_EQ(Ultima(), "ANA, não foi possível enviar para o caixa, verifique !!!");
  EXPECT_EQ(V("select count(*) from transito"), "0");
  EXPECT_EQ(V("select count(*) from ittrans"), "0");
  EXPECT_EQ(V("select count(*) from itbalcao"), "2");
  EXPECT_EQ(b->TotalDisplay->text(), "25,00");
  // A captured pre-sale: its own number, no question, no number message.
  TTransitoBalcao::AntesDoItem = {};
  b->PnNumeroVenda->setText("OR-00000077/26");
  b->PnNumeroVenda->show();
  Roteiro.Limpar();
  EXPECT_TRUE(b->EnviarCaixaClick()) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select concat(numero,'|',count(*)) from ittrans group by numero"), "OR-00000077/26|2");
}

TEST_F(PreviaBalcaoTeste, EnvelopeDaVenda) {
  Proceda->ListaConfigLocal = QStringList{"caixanumeroenvelopeobriga"};
  Produto("90", "CONSERTO", 30, "tipoproduto='Serviço'");
  Local("insert into envelope (numero,usado) values ('123',''),('124','S')");
  TCaixaBalcao* b = AbrirBalcao();
  ASSERT_NE(b, nullptr);
  Digitar(b->DEntrada, "90");
  b->PreviaClick();
  ASSERT_TRUE(b->SigaPreviaClick()) << Roteiro.Textos().toStdString();
  const struct {
    const char* envelope;
    const char* mensagem;
  } casos[] = {{"", "ANA, Informe qual o número do Envelope !!!"},
               {"999", "ANA, Número do Envelope não encontrado na Tabela de Envelopes !!!"},
               {"124", "ANA, Este Número de Envelope já foi utilizado, Verifique !!!"}};
  for (const auto& c : casos) {
    b->PreviaObserva->setText(c.envelope);
    EXPECT_FALSE(b->EnviarCaixaClick()) << c.envelope;
    EXPECT_EQ(Ultima(), c.mensagem);
  }
  EXPECT_EQ(V("select count(*) from transito"), "0");
  // A free envelope goes with the pre-sale and is marked used by it.
  b->PreviaObserva->setText("123");
  Roteiro.Responder("SIM");
  ASSERT_TRUE(b->EnviarCaixaClick()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select concat(usado,'|',numeroorcamento) from envelope where numero='123'"),
            "S|" + V("select numero from transito"));
  EXPECT_EQ(V("select observacoes from transito"), "123");
}

TEST_F(PreviaBalcaoTeste, PreviaListaAsParcelas) {
  TCaixaBalcao* b = Vender();
  ASSERT_NE(b, nullptr);
  Local("update formapag set dias=0 where descricao='CHEQUE'");
  Proceda->DataDisplay.Text = QStringLiteral("01/03/2024");
  b->PreviaClick();
  // Cash 10 and the rest by cheque in 3 from today.
  Digitar(b->PreviaValor[1], "10");
  EXPECT_EQ(b->PreviaValor[2]->text(), "15,00");
  b->PreviaForma[2]->setCurrentText("CHEQUE");
  b->PreviaQ[2]->setText("3");
  ASSERT_TRUE(b->SigaPreviaClick()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(b->PreviaPagamento->toPlainText(),
            "R$ 10,00 -  01/03/2024 - F01 - DINHEIRO\n"
            "R$ 5,00 -  31/03/2024 - F02 - CHEQUE\n"
            "R$ 5,00 -  30/04/2024 - F03 - CHEQUE\n"
            "R$ 5,00 -  30/05/2024 - F04 - CHEQUE");
  EXPECT_EQ(TPagarTmpDados(Proceda->Tmp).Ler().size(), 4u);
  // Too little paid: refused, the preview stays.
  Digitar(b->PreviaValor[1], "1");
  b->PreviaValor[2]->setText("1");
  EXPECT_FALSE(b->SigaPreviaClick());
  EXPECT_EQ(Ultima(), "ANA, a soma dos valores pagos pelo cliente tem que ser igual ou maior que o valor da conta, por "
                      "favor verifique !!!");
  EXPECT_FALSE(b->EnviarCaixa->isEnabled());
  // The option that sends only quotes leaves "&Enviar Caixa" off.
  Proceda->ListaConfigLocal = QStringList{"enviarcaixa"};
  b->PreviaClick();
  EXPECT_TRUE(b->SigaPreviaClick()) << Roteiro.Textos().toStdString();
  EXPECT_FALSE(b->EnviarCaixa->isEnabled());
}

TEST_F(PreviaBalcaoTeste, FormasLiberadasELimiteDeCredito) {
  TCaixaBalcao* b = Vender();
  ASSERT_NE(b, nullptr);
  // Cash in the list of forms that need a release: asked and logged.
  Local("update configgrl set formapagamentosenha='Dinheiro,CARTAO'");
  delete CaixaBalcao;
  b = AbrirBalcao();
  Digitar(b->DEntrada, "10");
  b->PreviaClick();
  Proceda->UsuarioLiberadorSenha.Text = QStringLiteral("CHEFE");
  ASSERT_TRUE(b->SigaPreviaClick()) << Roteiro.Textos().toStdString();
  ASSERT_EQ(liberacoes.size(), 1);
  EXPECT_EQ(liberacoes[0], "Liberação de Forma de Pagamento|liberaformapagamentoespecial|Liberado Forma de Pagamento [    ]");
  EXPECT_EQ(V("select count(*) from lg122026 where operacao='Liberação Forma Pagamento' and detalhe like "
              "'%Liberado por:CHEFE'"),
            "1");
  liberar = false;
  EXPECT_FALSE(b->SigaPreviaClick());
  liberar = true;
  // Limit 1000, 50 available, 10 % more with a release.
  Local("update configgrl set formapagamentosenha='',perliberacaolimitecredito='10'");
  delete CaixaBalcao;
  b = AbrirBalcao();
  Digitar(b->DEntrada, "*20");
  Digitar(b->DEntrada, "10");  // 200,00
  Proceda->LimiteCredito.Text = QStringLiteral("1000");
  Proceda->LimiteDisponivel.Text = QStringLiteral("50");
  const struct {
    double cheque;
    int parcelas;
    const char* forma;
    bool passa;
    int pedidos;
    const char* mensagem;
  } casos[] = {
      {150, 2, "CHEQUE", true, 1, "ANA, o Pagamento [150,00] estoura o Limite de crédito !!! será ncessário entrar com "
                                  "Senha de Liberação !!!"},
      {200, 2, "CHEQUE", false, 0, "ANA, o Pagamento [200,00] estoura o Limite de crédito acima de [ 10,00 % do Valor "
                                   "Base de Crédito do Cliente ] !!! será ncessário alterar o limite do Cliente !!!"},
      {200, 1, "CARTAO", true, 0, ""},
      {200, 2, "CARTAO", false, 0, "acima de"},
  };
  for (const auto& c : casos) {
    b->PreviaClick();
    liberacoes.clear();
    Roteiro.Limpar();
    Digitar(b->PreviaValor[1], QString::number(200 - c.cheque));
    b->PreviaValor[2]->setText(QString::number(c.cheque));
    b->PreviaForma[2]->setCurrentText(c.forma);
    b->PreviaQ[2]->setText(QString::number(c.parcelas));
    EXPECT_EQ(b->SigaPreviaClick(), c.passa) << c.cheque << c.forma << Roteiro.Textos().toStdString();
    EXPECT_EQ(liberacoes.size(), c.pedidos) << c.cheque;
    if (*c.mensagem) { EXPECT_TRUE(Roteiro.Mostrou(QString::fromUtf8(c.mensagem))) << Roteiro.Textos().toStdString(); }
  }
  // Without a limit nothing is checked.
  Proceda->LimiteCredito.Text = QStringLiteral("0");
  b->PreviaClick();
  b->PreviaValor[1]->setText("0");
  b->PreviaValor[2]->setText("200");
  b->PreviaForma[2]->setCurrentText("CHEQUE");
  EXPECT_TRUE(b->SigaPreviaClick()) << Roteiro.Textos().toStdString();
}

TEST_F(PreviaBalcaoTeste, TermosDiasEClientePessoaFisica) {
  Local("update configgrl set formapagamentodias='(CHEQUE)',formapagamentopessoafisica='CHEQUE'");
  Local("insert into cliente (fantasia,cgc,preco) values ('MARIA','',2)");
  TCaixaBalcao* b = AbrirBalcao();
  ASSERT_NE(b, nullptr);
  // F3: the customer chosen in the account window, with her seller.
  Vizinhos().ChamarModulo = [this](const QString& entrada, const QStringList&) {
    if (entrada == QLatin1String("TVidaCliente.VidaMostrar")) {
      Proceda->VidaCliente.Text = QStringLiteral("MARIA");
      Proceda->ClienteVendedor.Text = QStringLiteral("PEDRO");
    }
    return true;
  };
  Tecla(b->DEntrada, Qt::Key_F3);
  EXPECT_EQ(b->NomeCliente->text(), " MARIA");
  EXPECT_EQ(V("select concat(cliente,'/',vendedor) from cfbalcao"), "MARIA/PEDRO");
  EXPECT_EQ(b->CbTipoPreco->currentIndex(), 2);
  EXPECT_TRUE(b->ClientePessoaFisica);
  Digitar(b->DEntrada, "10");
  b->PreviaClick();
  // A form paid by day terms shows P1..P10 and needs P1.
  Digitar(b->PreviaValor[1], "0");
  b->PreviaForma[2]->setCurrentText("CHEQUE");
  Enter(b->PreviaForma[2]);
  ASSERT_FALSE(b->Pb[1]->isHidden());
  EXPECT_FALSE(b->SigaPreviaClick());
  EXPECT_EQ(Ultima(), "ANA, você escolheu uma Forma de Pagamento que exige o Preenchimento do P1,P2,P3....");
  b->Pb[1]->setText("30");
  // A person paying by cheque needs the release (asked before the terms are).
  ASSERT_TRUE(b->SigaPreviaClick()) << Roteiro.Textos().toStdString();
  ASSERT_EQ(liberacoes.size(), 2);
  EXPECT_EQ(liberacoes[0], "Liberar Pagamento Pessoa Física|AutorizaPagamentoPessoaFisica|Liberado Forma de Pagamento "
                           "Pessoa Física [ Dinheiro CHEQUE   ]");
  // Due 30 days from the working date (the server's, refreshed as messages are logged).
  const QDate hoje = QDate::fromString(Proceda->DataDisplay.Text, "dd/MM/yyyy");
  EXPECT_EQ(b->PreviaPagamento->toPlainText(),
            "R$ 10,00 -  " + hoje.addDays(30).toString("dd/MM/yyyy") + " - F01 - CHEQUE");
}

TEST_F(PreviaBalcaoTeste, TeclasAltDaPreviaNaFarmacia) {
  // At the pharmacy's counter the bar carries "&Farmácia" too: with the
  // preview open Alt+F runs the preview alone, the key of the greyed
  // "&Enviar Caixa" (or of no button) types nothing into the number, and
  // Alt+E, once the preview is done, sends the sale to the register.
  // The pharmacy is a company of its own, its products with it.
  const QString empresa =
      QStringLiteral("insert into empresa (descricao,farmaciapagamento) values ('FARMA','FARMACIA POPULAR')");
  Proceda->VarnelRede.Executar(empresa);
  Local(empresa);
  Local("update estoque set empresa='FARMA'");
  Local("update vendedor set empresa='FARMA'");
  Proceda->MultiEmpresa.Text = QStringLiteral("S");
  Proceda->EmpresaPadrao.Text = QStringLiteral("FARMA");
  const QString sistema = Variaveis->SistemaAtivo;
  struct Restaurar {
    QString sistema;
    ~Restaurar() { Variaveis->SistemaAtivo = sistema; }
  } restaurar{sistema};
  Variaveis->SistemaAtivo = QStringLiteral("Mirel Balcão");
  int farmacia = 0;
  GanchosDoBalcao().FarmaciaConsulta = [&](TCaixaBalcao*) { ++farmacia; };
  const auto alt = [](QWidget* w, int tecla, const char* texto) {
    TeclaTeste(w, tecla, QString::fromLatin1(texto), Qt::AltModifier);
    QCoreApplication::processEvents();
  };
  for (const QSize tamanho : {QSize(1024, 768), QSize(1366, 768)}) {
    Local("delete from transito");
    Local("delete from ittrans");
    TCaixaBalcao* b = Vender();
    ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
    ASSERT_FALSE(b->btFarmaConsulta->isHidden());
    b->setWindowState(Qt::WindowNoState);
    b->resize(tamanho);
    b->show();
    b->activateWindow();
    QApplication::setActiveWindow(b);
    QCoreApplication::processEvents();
    Tecla(b->DEntrada, Qt::Key_F5);
    ASSERT_TRUE(b->PnPrevia->isVisible()) << Roteiro.Textos().toStdString();
    ASSERT_TRUE(b->NumeroBalcao->hasFocus());
    const struct {
      int tecla;
      const char* texto;
    } nada[] = {{Qt::Key_E, "e"}, {Qt::Key_X, "x"}};
    for (const auto& c : nada) {
      alt(b->NumeroBalcao, c.tecla, c.texto);
      EXPECT_EQ(b->NumeroBalcao->text(), QString()) << c.texto << ' ' << tamanho.width();
    }
    EXPECT_EQ(V("select count(*) from transito"), "0");
    alt(b->NumeroBalcao, Qt::Key_F, "f");
    EXPECT_EQ(farmacia, 0) << tamanho.width();
    ASSERT_TRUE(b->EnviarCaixa->isEnabled()) << tamanho.width() << Roteiro.Textos().toStdString();
    EXPECT_FALSE(b->PreviaPagamento->toPlainText().isEmpty());
    Roteiro.Limpar();
    Roteiro.Responder("SIM");
    alt(QApplication::focusWidget(), Qt::Key_E, "e");
    EXPECT_EQ(V("select concat(count(*),'|',min(origem),'|',round(sum(total),2)) from transito"), "1|B|25.00")
        << tamanho.width() << Roteiro.Textos().toStdString();
    EXPECT_FALSE(b->PnPrevia->isVisible());
    EXPECT_EQ(farmacia, 0);
    delete CaixaBalcao;
  }
}

TEST_F(PreviaBalcaoTeste, TelaDaPrevia) {
  TCaixaBalcao* b = Vender();
  ASSERT_NE(b, nullptr);
  b->PreviaClick();
  ASSERT_TRUE(b->SigaPreviaClick());
  for (const QSize tamanho : {QSize(1024, 768), QSize(1366, 768)}) {
    b->setWindowState(Qt::WindowNoState);
    b->resize(tamanho);
    b->PreviaClick();
    b->SigaPreviaClick();
    // The preview fits inside the window.
    EXPECT_TRUE(b->rect().contains(b->PnPrevia->geometry())) << tamanho.width();
    for (QWidget* w : b->PnPrevia->findChildren<QWidget*>())
      if (w->isVisibleTo(b->PnPrevia)) {
        EXPECT_TRUE(b->PnPrevia->rect().contains(w->geometry().topLeft())) << w->objectName().toStdString();
      }
    const QImage imagem = b->grab().toImage();
    ASSERT_FALSE(imagem.isNull());
    const QString pasta = QString::fromLocal8Bit(qgetenv("VARNEL_CAPTURA"));
    if (!pasta.isEmpty()) {
      EXPECT_TRUE(imagem.save(pasta + QStringLiteral("/balcao-previa-%1.png").arg(tamanho.width())));
    }
  }
}

}  // namespace
