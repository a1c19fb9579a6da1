// Paying a fuel sale offscreen: the payment panel driven by keys (cash with
// change, the change panel, cash and instalments), the checks of the panel
// and their messages, the credit releases, the coupon on the emulated
// printer with the fuelling's and the titles' marks, a coupon that did not
// close, a second terminal paying the same sale, a card form through the
// TEF client, the discounts of the item panel and of the whole sale, the
// customer and seller of the pending sale, and the raw voucher's bytes.
#include "fuel/lume_teste.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QToolButton>
#include <QWindow>

#include "fiscal_printer/cupom_fiscal.h"
#include "fiscal_printer/emulador/bemafi32.h"
#include "fiscal_printer/emulador/ecf_emulada.h"
#include "fuel/gravacao_pagamento_lume.h"
#include "pos/telas/caixa_balcao.h"
#include "shared/variaveis.h"
#include "payment/dados/pagar_tmp_dados.h"
#include "payment/telas/gr_tef.h"
#include "payment/telas/tef_teste.h"
#include "platform/aplicacao.h"
#include "platform/impressora_sistema.h"
#include "platform/tef_cliente_emulado.h"
#include "fiscal_printer/dados/fechamento_pendente.h"
#include "shared/vizinhos.h"
#include "shell/teclado_teste.h"
#include "support/cupons_jornal.h"

// A key as the window system hands it to a window.
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* janela, QEvent::Type tipo, int tecla, Qt::KeyboardModifiers mod,
                                    const QString& texto, bool repetida, ushort vezes);

namespace {

class PagamentoLume : public TesteLume {
protected:
  void SetUp() override {
    TesteLume::SetUp();
    Local("insert into formapag (descricao,dias,administracao,clienteconta) values ('PRAZO',0,0,''),"
          "('CARTAO',30,5,'REDE')");
    Proceda->Moeda.Text = QStringLiteral("R$");
    Proceda->Decimais.Text = QStringLiteral("2");
    Proceda->DataHoraDisplay.Text = QDateTime::currentDateTime().toString("dd/MM/yyyy hh:mm:ss");
    m_vizinhos = Vizinhos();
    Vizinhos().LiberacaoAutorizacao = [this](const QString& titulo, const QString&, const QString& assunto, bool, int,
                                             double, const QString&) {
      Liberacoes << titulo + QLatin1Char('|') + assunto;
      return Liberar;
    };
    SistemaImpressao::DefinirPasta(Pasta());
    SistemaImpressao::ProgramaLp() = Pasta() + QStringLiteral("/sem-lp");
    SistemaImpressao::ProgramaLpstat() = Pasta() + QStringLiteral("/sem-lpstat");
    QSettings ini(SistemaImpressao::ArquivoConfiguracao(), QSettings::IniFormat);
    ini.setValue("impressoras/ROLO", "rolo.prn");
    ini.setValue("windows/device", "ROLO,ARQUIVO,rolo.prn");
    ini.sync();
  }
  void TearDown() override {
    Vizinhos() = m_vizinhos;
    EsperaItemCupomMs = EsperaDataHoraMs = 0;
    TesteLume::TearDown();
  }
  // A fuelling of 80,00 on nozzle 03 (20 L of diesel), its sale pending.
  QString Abastecer(double valor = 80) {
    const TResultadoItemLume r = TLancamentoLume::Lancar(Pedido("03", "manual", valor / 4, 4, "200"));
    EXPECT_TRUE(r.Lancado) << r.Recusa.toStdString();
    return r.Numero;
  }
  // The screen open on nozzle 03 with its pending sale selected.
  TLumeCaixa* AbrirNoBico03() {
    TLumeCaixa* t = AbrirLume();
    if (!t) return nullptr;
    const auto achados = t->ListaBicos->findItems("03", Qt::MatchExactly);
    if (achados.size() == 1) t->ListaBicos->setCurrentItem(achados.front());
    return t;
  }
  // The panel opened and filled as the cashier does.
  void Preencher(TLumeCaixa* t, const QString& dinheiro, const QString& forma2 = QString(),
                 const QString& valor2 = QString(), const QString& parcelas2 = QStringLiteral("1")) {
    t->ComoPagarLume();
    ASSERT_TRUE(t->PnForma->isVisible()) << Roteiro.Textos().toStdString();
    t->EdLumePlaca->setText("ABC1D23");
    t->EdLumeHodometro->setText("45000");
    t->Valor[1]->setText(dinheiro);
    if (!forma2.isEmpty()) t->Forma[2]->setCurrentIndex(t->Forma[2]->findText(forma2));
    if (!valor2.isEmpty()) t->Valor[2]->setText(valor2);
    t->Parcelas[2]->setText(parcelas2);
  }
  // A fuelling of 80,00, the screen on its nozzle over the whole screen
  // and its payment panel opened by keys (F5), the plate and the odometer
  // typed: the keys in cash. None when the panel did not open there.
  TLumeCaixa* PainelPeloTeclado() {
    Abastecer();
    TLumeCaixa* t = AbrirNoBico03();
    if (!t) return nullptr;
    t->showMaximized();
    Ativar(t);
    TFormProceda::FocaControle(t->DbgBicos);
    Tecla(Qt::Key_F5);
    if (!t->PnForma->isVisible()) return nullptr;
    DigitarEnter("ABC1D23");
    DigitarEnter("45000");
    return NomeFocado() == QLatin1String("Valor1") ? t : nullptr;
  }
  QString Caixa() {
    return V("select group_concat(concat(substring_index(documento,'-',-1),' ',coalesce(formapagamento,''),' ',"
             "format(valor,2),' ',format(coalesce(desconto,0),2)) order by recno separator '; ') from caixa");
  }
  QString Ultima() const { return Roteiro.Mensagens().empty() ? QString() : Roteiro.Mensagens().back().Texto; }

  QStringList Liberacoes;
  bool Liberar = true;
  ServicosVizinhos m_vizinhos;
};

// Cash above the amount due, the change panel, then cash and two
// instalments, by keys (run at 1024x768 and 1366x768).
TEST_F(PagamentoLume, PagamentoPeloTeclado) {
  Proceda->ListaConfigLocal = QStringList{"caixaimprimetroco"};
  const QString numero = Abastecer();
  TLumeCaixa* t = AbrirNoBico03();
  ASSERT_NE(t, nullptr) << Roteiro.Textos().toStdString();
  t->showMaximized();
  Ativar(t);
  ASSERT_EQ(t->NumeroVenda(), numero);
  EXPECT_EQ(t->TotalDisplay->text(), "80,00");
  TFormProceda::FocaControle(t->DbgBicos);
  EXPECT_EQ(t->TotalDisplay->text(), "80,00");
  Tecla(Qt::Key_F5);
  ASSERT_TRUE(t->PnForma->isVisible()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(NomeFocado(), "EdLumePlaca");
  EXPECT_EQ(t->ValorTotal->text(), "Total R$ 80,00");
  const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_LE(t->PnForma->width(), tela.width());
  EXPECT_LE(t->PnForma->height(), tela.height());
  // F2 without the plate: told, the panel stays.
  Tecla(Qt::Key_F2);
  EXPECT_EQ(Ultima(), "ANA, placa do carro não pode ficar em Branco !!!");
  EXPECT_EQ(NomeFocado(), "EdLumePlaca");
  DigitarEnter("ABC1D23");
  EXPECT_EQ(NomeFocado(), "EdLumeHodometro");
  DigitarEnter("45000");
  EXPECT_EQ(NomeFocado(), "Valor1");
  t->Valor[1]->selectAll();
  Digitar("100");
  if (!qEnvironmentVariableIsEmpty("VARNEL_CAPTURA"))
    t->grab().save(qEnvironmentVariable("VARNEL_CAPTURA") + "/lume-pagamento.png");
  Tecla(Qt::Key_F2);
  EXPECT_TRUE(t->PnTroco->isVisible()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(t->LbTroco->text(), "Troco = 20,00");
  EXPECT_EQ(NomeFocado(), "TrocoOk");
  // One cash row of what is due, its PAF copy, the fuelling's vehicle.
  EXPECT_EQ(Caixa(), "F01 DINHEIRO 80.00 0.00");
  EXPECT_EQ(V("select group_concat(concat(formapagamento,' ',format(valor,2))) from caixapaf"), "DINHEIRO 80.00");
  EXPECT_EQ(V("select concat(placa,' ',km,' ',coalesce(statusabastecimento,'')) from moviment"),
            "ABC1D23 45000 PENDENTE");
  // The sale keeps its nozzle in its own plate: the nozzle's pending sales
  // and the coupon's pump line are found by it, the car's plate is the
  // fuelling's.
  EXPECT_EQ(V("select placa from venda"), "Bico 03");
  EXPECT_EQ(V("select count(*) from recpag"), "0");
  // Paid, the sale left the nozzle's list (no coupon without a printer).
  EXPECT_EQ(t->DbgBicos->rowCount(), 0);
  EXPECT_FALSE(t->PnForma->isVisible());
  Tecla(Qt::Key_Return);
  EXPECT_FALSE(t->PnTroco->isVisible());
  EXPECT_EQ(NomeFocado(), "EdBico");
  QFile recibo(QDir(SistemaImpressao::Pasta()).filePath("rolo.prn"));
  ASSERT_TRUE(recibo.open(QIODevice::ReadOnly));
  EXPECT_TRUE(recibo.readAll().contains("\x0E Valor:R$ 20,00"));

  // Cash 30 and 50 on account in two instalments, the titles written.
  Proceda->ListaConfigLocal = QStringList{"lancarautomatico"};
  const QString segunda = Abastecer();
  t->MontaVendaLume("03");
  ASSERT_EQ(t->NumeroVenda(), segunda);
  TFormProceda::FocaControle(t->DbgBicos);
  Tecla(Qt::Key_F5);
  DigitarEnter("XYZ9A88");
  DigitarEnter("120");
  t->Valor[1]->selectAll();
  DigitarEnter("30");
  EXPECT_EQ(NomeFocado(), "Forma2");
  t->Forma[2]->setCurrentIndex(t->Forma[2]->findText("PRAZO"));
  Tecla(Qt::Key_Return);
  EXPECT_EQ(NomeFocado(), "Valor2");
  EXPECT_EQ(t->Valor[2]->text(), "50,00");
  Tecla(Qt::Key_Return);
  Tecla(Qt::Key_Return);
  EXPECT_EQ(NomeFocado(), "Parcelas2");
  t->Parcelas[2]->selectAll();
  Digitar("2");
  Tecla(Qt::Key_F2);
  EXPECT_FALSE(t->PnTroco->isVisible());
  EXPECT_EQ(V("select group_concat(concat(substring_index(documento,'-',-1),' ',formapagamento,' ',format(valor,2)) "
              "order by recno separator '; ') from caixa where documento like '" + segunda + "%'"),
            "F01 DINHEIRO 30.00; F02 PRAZO 50.00")
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select group_concat(concat(substring_index(documento,'-',-1),' ',tipo,' ',format(valorprevisto,2),' ',"
              "historico,' ',datediff(datavencimento,datadocumento)) order by recno separator '; ') from recpag"),
            "F02 2 25.00 Pag. Ref.:" + segunda + " 30; F03 2 25.00 Pag. Ref.:" + segunda + " 60");
  EXPECT_EQ(NomeFocado(), "EdBico");
  EXPECT_EQ(t->DbgBicos->rowCount(), 0);
}

// The payment panel by Tab: the form lists are in the way, Shift+Tab back
// into cash keeps what was typed; after a discount "Total R$" shows what is
// due and leaving a value fills the next with what is left net of it.
TEST_F(PagamentoLume, TabDescontoERestante) {
  TLumeCaixa* t = PainelPeloTeclado();
  ASSERT_NE(t, nullptr) << Roteiro.Textos().toStdString();
  // A discount of 10,00 on 80,00.
  TFormProceda::FocaControle(t->DbDesconto);
  t->DbDesconto->selectAll();
  DigitarEnter("10");
  EXPECT_EQ(NomeFocado(), "DescontoPercentual");
  Tecla(Qt::Key_Return, "\r");
  EXPECT_EQ(NomeFocado(), "Valor1");
  EXPECT_EQ(t->ValorTotal->text(), "Total R$ 70,00");
  EXPECT_EQ(t->Valor[1]->text(), "70,00");
  // 30 in cash, Tab: the list of form 2, and its value is what is left.
  t->Valor[1]->selectAll();
  Digitar("30");
  Tecla(Qt::Key_Tab, "\t");
  EXPECT_EQ(NomeFocado(), "Forma2");
  EXPECT_EQ(t->Valor[2]->text(), "40,00");
  // Back into cash: still 30.
  Tecla(Qt::Key_Backtab, QString(), Qt::ShiftModifier);
  EXPECT_EQ(NomeFocado(), "Valor1");
  EXPECT_EQ(t->Valor[1]->text(), "30,00");
  // On through the form's value, start and instalments to form 3's list.
  Tecla(Qt::Key_Tab, "\t");
  Tecla(Qt::Key_Tab, "\t");
  EXPECT_EQ(NomeFocado(), "Valor2");
  Tecla(Qt::Key_Tab, "\t");
  Tecla(Qt::Key_Tab, "\t");
  EXPECT_EQ(NomeFocado(), "Parcelas2");
  Tecla(Qt::Key_Tab, "\t");
  EXPECT_EQ(NomeFocado(), "Forma3");
  // The form chosen by keys on its list, and paid: the discount on the sale.
  t->Forma[2]->setCurrentIndex(t->Forma[2]->findText("PRAZO"));
  Tecla(Qt::Key_F2);
  EXPECT_FALSE(t->PnForma->isVisible()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select group_concat(concat(substring_index(documento,'-',-1),' ',formapagamento,' ',format(valor,2)) "
              "order by recno separator '; ') from caixa"),
            "F01 DINHEIRO 30.00; F02 PRAZO 40.00")
      << Roteiro.Textos().toStdString();
}

// The discount typed on without waiting: Tab into "Desconto em R$", 5,00
// and Enter reach the program in two batches, the program's queued work run
// once between them, wherever the keys are split. The field holds what was
// typed and the total is net of it.
TEST_F(PagamentoLume, DescontoDigitadoAdiante) {
  TLumeCaixa* t = PainelPeloTeclado();
  ASSERT_NE(t, nullptr) << Roteiro.Textos().toStdString();
  QWindow* janela = t->windowHandle();
  ASSERT_NE(janela, nullptr);
  const QList<std::pair<int, QString>> teclas{{Qt::Key_Tab, "\t"},  {Qt::Key_5, "5"}, {Qt::Key_Comma, ","},
                                              {Qt::Key_0, "0"},      {Qt::Key_0, "0"}, {Qt::Key_Return, "\r"}};
  for (int corte = 1; corte < teclas.size(); ++corte) {
    SCOPED_TRACE(corte);
    t->DbDesconto->setText("0,00");
    t->DbDescontoExit();
    TFormProceda::FocaControle(t->Parcelas[4]);
    QCoreApplication::processEvents();
    ASSERT_EQ(NomeFocado(), "Parcelas4");
    for (int i = 0; i < teclas.size(); ++i) {
      if (i == corte) QCoreApplication::sendPostedEvents();
      qt_handleKeyEvent(janela, QEvent::KeyPress, teclas[i].first, Qt::NoModifier, teclas[i].second, false, 1);
      qt_handleKeyEvent(janela, QEvent::KeyRelease, teclas[i].first, Qt::NoModifier, teclas[i].second, false, 1);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(t->DbDesconto->text(), "5,00");
    EXPECT_EQ(t->ValorTotal->text(), "Total R$ 75,00");
    EXPECT_EQ(NomeFocado(), "DescontoPercentual");
  }
}

TEST_F(PagamentoLume, ChecagensDoPainel) {
  Abastecer();
  TLumeCaixa* t = AbrirNoBico03();
  ASSERT_NE(t, nullptr) << Roteiro.Textos().toStdString();
  const struct {
    const char* dinheiro;
    const char* forma;
    const char* valor;
    const char* parcelas;
    const char* mensagem;
  } casos[] = {
      {"0", "PRAZO", "100", "1",
       "ANA, a soma dos pagamentos diferente de dinheiro não pode ser maior que o total da Venda !!!"},
      {"30", "PRAZO", "60", "1", ""},  // without a printer cash absorbs the change
      {"30", "PRAZO", "50", "-1", "ANA, A Quantidade de Parcelas tem que ser no mínimo = 1 ."},
      {"30", "PRAZO", "50", "0", "ANA, A Quantidade de Parcelas tem que ser no mínimo = 1 ."},
      {"30", "PRAZO", "20", "1",
       "ANA, A Soma dos valores Pagos pelo Cliente tem que ser igual ou maior que o valor da Conta, por favor verifique "
       "!!!"},
      {"30", "", "50", "1", "ANA, Informe qual a forma de pagamento 2."},
  };
  for (const auto& c : casos) {
    Roteiro.Limpar();
    Preencher(t, c.dinheiro, c.forma, c.valor, c.parcelas);
    if (!*c.mensagem) continue;
    t->ExecutarPagamentoClick();
    EXPECT_EQ(Ultima(), QString::fromUtf8(c.mensagem)) << c.dinheiro << " " << c.valor << " " << c.parcelas;
    EXPECT_EQ(V("select count(*) from caixa"), "0");
    t->SaidaFormaClick();
  }
  // Without a printer cash takes the change of 30 + 60 on 80: the cash
  // handed over, the form, and the change on a row of its own that carries
  // the sale's customer and seller.
  Roteiro.Limpar();
  Preencher(t, "30", "PRAZO", "60");
  t->ExecutarPagamentoClick();
  EXPECT_EQ(Caixa(), "F01 DINHEIRO 30.00 0.00; F02 PRAZO 60.00 0.00; T0 ( - ) Troco -10.00 0.00")
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select concat(cliente,' ',vendedor) from caixa where documento like '%-T0'"), "CONSUMIDOR JOAO");
  EXPECT_EQ(t->LbTroco->text(), "Troco = 10,00");
  t->TrocoOkClick();
  Local("delete from caixa");
  Local("delete from caixapaf");
  Abastecer();
  t->MontaVendaLume("03");
  // The odometer.
  Roteiro.Limpar();
  Preencher(t, "80");
  t->EdLumeHodometro->clear();
  t->ExecutarPagamentoClick();
  EXPECT_EQ(Ultima(), "ANA, Hodômetro não pode ficar zerado !!!");

  // The customer's credit: limit 1000, 50 available, 10 % beyond it: 80
  // on a deferred form asks the release (refused here); with 100 less
  // available it passes the ceiling and is refused outright.
  Local("update configgrl set PerLiberacaoLimiteCredito='10'");
  Liberar = false;
  for (const char* disponivel : {"50", "-100"}) {
    Roteiro.Limpar();
    Liberacoes.clear();
    Preencher(t, "0", "CARTAO", "80");
    Proceda->LimiteCredito.Text = QStringLiteral("1000");
    Proceda->LimiteDisponivel.Text = QString::fromLatin1(disponivel);
    t->ExecutarPagamentoClick();
    if (QByteArray(disponivel) == "50") {
      EXPECT_TRUE(Roteiro.Mostrou("ANA, o Pagamento [80,00] estoura o Limite de crédito !!! será ncessário entrar "
                                  "com Senha de Liberação !!!"))
          << Roteiro.Textos().toStdString();
      ASSERT_EQ(Liberacoes.size(), 1);
      EXPECT_EQ(Liberacoes[0], "Libera Limite Estourado|Liberação de Limite estourado para Cliente CONSUMIDOR, "
                               "Valor Total das Compras :80,00");
    } else {
      EXPECT_TRUE(Roteiro.Mostrou("ANA, o Pagamento [80,00] estoura o Limite de crédito acima de [ 10 % do Valor Base "
                                  "de Crédito do Cliente ] !!!"))
          << Roteiro.Textos().toStdString();
      EXPECT_TRUE(Liberacoes.isEmpty());
    }
    EXPECT_EQ(V("select count(*) from caixa"), "0");
    t->SaidaFormaClick();
  }
}

TEST_F(PagamentoLume, CupomFiscalETitulos) {
  ComImpressoraFiscal();
  Local("update formapag set codigoformapagamento='Dinheiro' where descricao='DINHEIRO'");
  Local("update formapag set codigoformapagamento='Cheque' where descricao='PRAZO'");
  Proceda->ListaConfigLocal = QStringList{"lancarautomatico"};
  const QString numero = Abastecer();
  TLumeCaixa* t = AbrirNoBico03();
  ASSERT_NE(t, nullptr) << Roteiro.Textos().toStdString();
  ASSERT_EQ(t->NumeroVenda(), numero);
  Preencher(t, "30", "PRAZO", "50", "2");
  t->ExecutarPagamentoClick();
  TEcfEmulada& e = EcfEmulada();
  const QString coo = QString::number(e.CooUltimoCupom());
  ASSERT_NE(e.CooUltimoCupom(), 0) << Roteiro.Textos().toStdString();
  EXPECT_FALSE(e.CupomAberto());
  EXPECT_EQ(V("select cast(cupomfiscal as unsigned) from venda where numero='" + numero + "'"), coo);
  EXPECT_EQ(V("select modelo from venda where numero='" + numero + "'"), "2D");
  EXPECT_EQ(V("select concat(statusabastecimento,' ',cast(cupom as unsigned),' ',placa,' ',km,' ',numerofabricacao) "
              "from moviment"),
            "EMITIDO CF " + coo + " ABC1D23 45000 " + NumeroFabricacaoEcf);
  EXPECT_EQ(V("select count(*) from recpag where historico like concat('%CP=',lpad(" + coo + ",6,'0'))"), "2");
  EXPECT_EQ(Caixa(), "F01 DINHEIRO 30.00 0.00; F02 PRAZO 50.00 0.00");
  EXPECT_EQ(V("select count(*) from caixapaf"), "2");
  // The coupon's foot: the vehicle and the nozzle.
  const QString fita = e.Fita().join('\n');
  EXPECT_TRUE(fita.contains("Placa:ABC1D23 Hodometro:45000")) << fita.toStdString();
  EXPECT_TRUE(fita.contains("Bomba:13 Bico:03")) << fita.toStdString();
  EXPECT_EQ(FechamentoPendente::Ler(Proceda->VarnelLocal).Estado, "");
  EXPECT_EQ(t->DbgBicos->rowCount(), 0);
  EXPECT_EQ(V("select status from bomba where nome='03'"), "L");

  // A coupon the printer did not close: nothing recorded, the sale pending.
  const QString segunda = Abastecer();
  t->MontaVendaLume("03");
  ASSERT_EQ(t->NumeroVenda(), segunda);
  Preencher(t, "80");
  Roteiro.Limpar();
  e.DefinirPapelRestante(3);
  t->ExecutarPagamentoClick();
  e.DefinirPapelRestante(0);
  EXPECT_TRUE(Roteiro.Mostrou("o cupom fiscal não foi fechado, a venda não foi gravada e continua pendente"))
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select count(*) from caixa where documento like '" + segunda + "%'"), "0");
  EXPECT_EQ(V("select coalesce(cupomfiscal,'') from venda where numero='" + segunda + "'"), "");
  EXPECT_EQ(V("select statusabastecimento from moviment where numero='" + segunda + "'"), "PENDENTE");
  EXPECT_EQ(FechamentoPendente::Ler(Proceda->VarnelLocal).Estado, "");
  EXPECT_EQ(t->DbgBicos->rowCount(), 1);
}

// Five fuel sales in a row on the fiscal printer, each paid as a cashier
// pays them: cash, cash with change, card, cash and a term form, and a
// discount of 5,00. Every coupon of the journal equals the sale stored, to
// the centavo: the discount printed as a line of its own and stored once
// (on the first cash row), and each nozzle free again.
TEST_F(PagamentoLume, CincoVendasCadaCupomIgualASuaVenda) {
  ComImpressoraFiscal();
  Local("update formapag set codigoformapagamento='Dinheiro' where descricao='DINHEIRO'");
  Local("update formapag set codigoformapagamento='Cheque' where descricao='PRAZO'");
  Local("update formapag set codigoformapagamento='Cartao',dias=0,administracao=0 where descricao='CARTAO'");
  TEcfEmulada& e = EcfEmulada();
  const struct {
    const char* nome;
    double abastecido;
    const char *dinheiro, *forma, *valor, *desconto;
  } vendas[] = {
      {"dinheiro", 80, "80,00", "", "", ""},
      {"dinheiro com troco", 50.91, "60,00", "", "", ""},
      {"cartão", 40, "0,00", "CARTAO", "40,00", ""},
      {"dinheiro e prazo", 80, "30,00", "PRAZO", "50,00", ""},
      {"desconto", 80, "75,00", "", "", "5,00"},
  };
  TLumeCaixa* t = nullptr;
  int cupons = 0;
  for (const auto& venda : vendas) {
    SCOPED_TRACE(venda.nome);
    const QString numero = Abastecer(venda.abastecido);
    if (!t) t = AbrirNoBico03();
    ASSERT_NE(t, nullptr) << Roteiro.Textos().toStdString();
    t->MontaVendaLume("03");
    ASSERT_EQ(t->NumeroVenda(), numero);
    Preencher(t, venda.dinheiro, venda.forma, venda.valor);
    if (*venda.desconto) {
      t->DbDesconto->setText(venda.desconto);
      t->DbDescontoExit();
      t->Valor[1]->setText(venda.dinheiro);
    }
    t->ExecutarPagamentoClick();
    ++cupons;
    const QList<TCupomJornal> jornal = CuponsDoJornal(e.Fita());
    ASSERT_EQ(jornal.size(), cupons) << Roteiro.Textos().toStdString();
    ConferirCupomComVenda(jornal.last(), VendaGuardada([this](const QString& sql) { return V(sql); }, numero));
    EXPECT_EQ(V("select cast(cupomfiscal as unsigned) from venda where numero='" + numero + "'"),
              QString::number(jornal.last().Coo));
    EXPECT_EQ(V("select format(coalesce(sum(desconto),0),2) from caixa where documento like '" + numero + "-%'"),
              *venda.desconto ? QString(venda.desconto).replace(',', '.') : QStringLiteral("0.00"));
    EXPECT_EQ(V("select status from bomba where nome='03'"), "L");
    EXPECT_FALSE(e.CupomAberto());
  }
  const QList<TCupomJornal> jornal = CuponsDoJornal(e.Fita());
  EXPECT_EQ(jornal[1].Troco, 6000 - 5091);
  EXPECT_EQ(jornal[4].Desconto, 500);
  EXPECT_EQ(jornal[4].Total, 7500);
}

// The fuel register with the counter window ("Vendas de Balcão") opened
// beside it: the counter takes the program's mode for itself, and the fuel
// register's second and third sales still print as the fuel register's
// (the fuel's price sent to the printer to the thousandth, "4,000"), each
// coupon equal to its stored sale and the nozzle free.
TEST_F(PagamentoLume, CaixaComBalcaoAoLadoVendeSegundaETerceira) {
  ComImpressoraFiscal();
  Local("update formapag set codigoformapagamento='Dinheiro' where descricao='DINHEIRO'");
  TEcfEmulada& e = EcfEmulada();
  Variaveis->SistemaAtivo = QStringLiteral("Lume Negro");
  TLumeCaixa* t = nullptr;
  TCaixaBalcao* balcao = nullptr;
  for (int venda = 1; venda <= 3; ++venda) {
    SCOPED_TRACE(venda);
    const QString numero = Abastecer();
    if (!t) t = AbrirNoBico03();
    ASSERT_NE(t, nullptr) << Roteiro.Textos().toStdString();
    t->MontaVendaLume("03");
    ASSERT_EQ(t->NumeroVenda(), numero);
    Preencher(t, "80,00");
    Bemafi32Chamadas().clear();
    t->ExecutarPagamentoClick();
    const QList<TCupomJornal> jornal = CuponsDoJornal(e.Fita());
    ASSERT_EQ(jornal.size(), venda) << Roteiro.Textos().toStdString();
    ConferirCupomComVenda(jornal.last(), VendaGuardada([this](const QString& sql) { return V(sql); }, numero));
    EXPECT_FALSE(e.CupomAberto());
    EXPECT_EQ(V("select status from bomba where nome='03'"), "L");
    // The item's quantity, decimals and unit price as the printer got them.
    QStringList itens;
    for (const QString& c : Bemafi32Chamadas())
      if (c.startsWith(QLatin1String("VendeItem:"))) {
        const QStringList a = c.mid(10).split(QLatin1Char('|'));
        if (a.size() > 6) itens << a[4].trimmed() + QLatin1Char(' ') + a[5] + QLatin1Char(' ') + a[6].trimmed();
      }
    EXPECT_EQ(itens.join(QStringLiteral(", ")), "20000 3 4,000");
    if (venda == 1) {
      // The counter opened beside, as its menu button does.
      Variaveis->SistemaAtivo = QStringLiteral("Balcão");
      balcao = TCaixaBalcao::Abrir();
      ASSERT_NE(balcao, nullptr) << Roteiro.Textos().toStdString();
      balcao->resize(900, 700);
      t->activateWindow();
      QCoreApplication::processEvents();
    }
  }
  delete balcao;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  Variaveis->SistemaAtivo.clear();
}

// A fuel priced to the thousandth (5,879 a litre): the printer takes the
// price with its three decimals and prints it so, and each coupon equals
// its stored sale, the item the fuelling's amount as the printer rounds it
// (13,607 litres: 79,995553, 80,00), paid in cash with the nozzle free.
TEST_F(PagamentoLume, PrecoAoMilesimoCupomIgualAVenda) {
  ComImpressoraFiscal();
  Local("update formapag set codigoformapagamento='Dinheiro' where descricao='DINHEIRO'");
  TEcfEmulada& e = EcfEmulada();
  const struct {
    double litros;
    const char* quantidade;  // as printed
    qint64 centavos;         // the item's amount
  } casos[] = {{20, "20", 11758}, {13.607, "13,607", 8000}};
  TLumeCaixa* t = nullptr;
  int cupons = 0;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.quantidade);
    const TResultadoItemLume r = TLancamentoLume::Lancar(Pedido("03", "manual", c.litros, 5.879, "200"));
    ASSERT_TRUE(r.Lancado) << r.Recusa.toStdString();
    if (!t) t = AbrirNoBico03();
    ASSERT_NE(t, nullptr) << Roteiro.Textos().toStdString();
    t->MontaVendaLume("03");
    ASSERT_EQ(t->NumeroVenda(), r.Numero);
    Preencher(t, V("select replace(format(total,2),'.',',') from venda where numero='" + r.Numero + "'"));
    t->ExecutarPagamentoClick();
    const QList<TCupomJornal> jornal = CuponsDoJornal(e.Fita());
    ASSERT_EQ(jornal.size(), ++cupons) << Roteiro.Textos().toStdString();
    ConferirCupomComVenda(jornal.last(), VendaGuardada([this](const QString& sql) { return V(sql); }, r.Numero));
    ASSERT_EQ(jornal.last().Itens.size(), 1);
    const TItemJornal& item = jornal.last().Itens.front();
    EXPECT_EQ(item.Quantidade, c.quantidade);
    EXPECT_EQ(item.Unitario, 5879);
    EXPECT_EQ(item.Total, c.centavos);
    EXPECT_FALSE(e.CupomAberto());
    EXPECT_EQ(V("select status from bomba where nome='03'"), "L");
  }
}

// The payment's forms against the printer's before its coupon opens: a form
// whose printer code the printer lacks is refused with the printer's forms
// listed, nothing printed. The printer refusing the term form after it took
// the cash: kept (NÃO), the panel stays open on the same coupon and the
// rest in cash closes it, recorded once; refused again and cancelled (SIM):
// the coupon cancelled, the sale pending as it was, its nozzle still
// waiting, and the next payment sells.
TEST_F(PagamentoLume, FormaRecusadaNoMeioDoPagamento) {
  ComImpressoraFiscal();
  Local("update formapag set codigoformapagamento='Dinheiro' where descricao='DINHEIRO'");
  Local("update formapag set codigoformapagamento='Cheque' where descricao='PRAZO'");
  Local("update formapag set codigoformapagamento='Visa',dias=0,administracao=0 where descricao='CARTAO'");
  TEcfEmulada& e = EcfEmulada();
  const QString numero = Abastecer();
  TLumeCaixa* t = AbrirNoBico03();
  ASSERT_NE(t, nullptr) << Roteiro.Textos().toStdString();
  Preencher(t, "30", "CARTAO", "50");
  t->ExecutarPagamentoClick();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, a impressora fiscal não tem a forma de pagamento [Visa]; escolha uma das formas "
                              "dela: Dinheiro, Cheque, Cartao !!!"))
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(e.Ccf(), 0);
  EXPECT_TRUE(t->PnForma->isVisible());
  EXPECT_EQ(V("select coalesce(cupomfiscal,'') from venda where numero='" + numero + "'"), "");

  // The term form refused after the cash: the rest in cash on the same coupon.
  t->Forma[2]->setCurrentIndex(t->Forma[2]->findText("PRAZO"));
  e.RecusarComando("Pagar:Cheque");
  Roteiro.ResponderA("Deseja cancelar o cupom", "NAO");
  t->ExecutarPagamentoClick();
  EXPECT_TRUE(Roteiro.Mostrou("o cupom fiscal continua aberto na impressora, que já recebeu Dinheiro 30,00"))
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(e.Estado(), TEstadoCupom::Pagando);
  EXPECT_TRUE(t->PnForma->isVisible());
  EXPECT_EQ(V("select count(*) from caixa"), "0");
  t->Valor[1]->setText("80,00");
  t->Forma[2]->setCurrentIndex(-1);
  t->Valor[2]->setText("0,00");
  t->ExecutarPagamentoClick();
  EXPECT_FALSE(e.CupomAberto()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(e.Ccf(), 1);
  EXPECT_EQ(e.PagoNaForma("Dinheiro"), 8000);
  EXPECT_EQ(Caixa(), "F01 DINHEIRO 80.00 0.00");
  EXPECT_EQ(V("select cast(cupomfiscal as unsigned) from venda where numero='" + numero + "'"),
            QString::number(e.CooUltimoCupom()));
  EXPECT_EQ(V("select status from bomba where nome='03'"), "L");

  // Refused and cancelled: the sale pending as it was.
  const QString segunda = Abastecer();
  t->MontaVendaLume("03");
  ASSERT_EQ(t->NumeroVenda(), segunda);
  Preencher(t, "30", "PRAZO", "50");
  e.RecusarComando("Pagar:Cheque");
  Roteiro.ResponderA("Deseja cancelar o cupom", "SIM");
  t->ExecutarPagamentoClick();
  EXPECT_FALSE(e.CupomAberto()) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(CuponsDoJornal(e.Fita()).last().Cancelado);
  EXPECT_EQ(V("select count(*) from caixa where documento like '" + segunda + "%'"), "0");
  EXPECT_EQ(V("select coalesce(cupomfiscal,'') from venda where numero='" + segunda + "'"), "");
  EXPECT_EQ(V("select statusabastecimento from moviment where numero='" + segunda + "'"), "PENDENTE");
  EXPECT_EQ(V("select status from bomba where nome='03'"), "A");
  EXPECT_EQ(FechamentoPendente::Ler(Proceda->VarnelLocal).Estado, "");
  // Its next payment sells.
  t->MontaVendaLume("03");
  Preencher(t, "80");
  t->ExecutarPagamentoClick();
  EXPECT_FALSE(e.CupomAberto());
  EXPECT_EQ(V("select count(*) from caixa where documento like '" + segunda + "%'"), "1") << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select status from bomba where nome='03'"), "L");
}

// Two fuellings waiting on nozzle 03: paying the first leaves the nozzle
// waiting for the second (its pump's picture showed it free with a sale to
// pay), the register listing that second sale alone; paying it sets the
// nozzle free. On the fiscal printer (the coupon's number marks a sale paid) and without
// it (its cash rows do).
TEST_F(PagamentoLume, BicoEsperaAteAUltimaVendaPaga) {
  for (const bool fiscal : {false, true}) {
    SCOPED_TRACE(fiscal ? "com impressora fiscal" : "sem impressora fiscal");
    if (fiscal) {
      ComImpressoraFiscal();
      Local("update formapag set codigoformapagamento='Dinheiro' where descricao='DINHEIRO'");
    }
    const QString primeira = Abastecer(), segunda = Abastecer(40);
    ASSERT_EQ(V("select status from bomba where nome='03'"), "A");
    TLumeCaixa* t = AbrirNoBico03();
    ASSERT_NE(t, nullptr) << Roteiro.Textos().toStdString();
    ASSERT_EQ(t->DbgBicos->rowCount(), 2);
    const struct {
      QString numero;
      const char *valor, *status;
      int restantes;
    } pagamentos[] = {{primeira, "80", "A", 1}, {segunda, "40", "L", 0}};
    for (const auto& pg : pagamentos) {
      t->MontaVendaLume("03");
      ASSERT_EQ(t->NumeroVenda(), pg.numero);
      Preencher(t, pg.valor);
      t->ExecutarPagamentoClick();
      EXPECT_EQ(V("select count(*) from caixa where documento like '" + pg.numero + "-%'"), "1")
          << Roteiro.Textos().toStdString();
      EXPECT_EQ(V("select status from bomba where nome='03'"), pg.status);
      EXPECT_EQ(t->DbgBicos->rowCount(), pg.restantes);
    }
    delete t;
  }
}

TEST_F(PagamentoLume, OutroTerminalEPagamentoInterrompido) {
  const QString numero = Abastecer();
  TLumeCaixa* t = AbrirNoBico03();
  ASSERT_NE(t, nullptr) << Roteiro.Textos().toStdString();
  Preencher(t, "80");
  // Another terminal paid it meanwhile (its cash rows are there).
  TPagamentoLume outro;
  outro.Numero = numero;
  outro.Data = QDate::currentDate();
  outro.Emissao = QDateTime::currentDateTime();
  outro.Operador = QStringLiteral("BIA");
  outro.Caixa.Valor = 80;
  outro.Caixa.Pagamento[0] = 80;
  ASSERT_EQ(GravarPagamentoLume(outro), TEstadoPagamentoLume::Gravado);
  EXPECT_EQ(GravarPagamentoLume(outro), TEstadoPagamentoLume::JaPago);
  t->ExecutarPagamentoClick();
  EXPECT_EQ(Ultima(), "ANA, esta venda já foi paga em outro terminal !!!");
  EXPECT_EQ(Caixa(), "F01 DINHEIRO 80.00 0.00");

  // A payment whose coupon closed before the program stopped: recorded at
  // the next opening, once.
  delete t;
  ComImpressoraFiscal();
  const QString segunda = Abastecer();
  TEcfEmulada& e = EcfEmulada();
  TPagamentoLume pg;
  pg.Numero = segunda;
  pg.Data = QDate::currentDate();
  pg.Emissao = QDateTime::currentDateTime();
  pg.Operador = QStringLiteral("ANA");
  pg.Caixa.Valor = 80;
  pg.Caixa.Pagamento[0] = 80;
  pg.Cupom = RotinasNumero::ZerosEsquerda(e.Coo() + 1, 6);
  ASSERT_EQ(ReservarPagamentoLume(QString(), segunda, 0), TEstadoPagamentoLume::Gravado);
  FechamentoPendente::Marcar(Proceda->VarnelLocal, segunda, pg.Cupom, FechamentoPendente::Pendente, pg.ParaTexto());
  QStringList formas{"Dinheiro"};
  while (formas.size() < 12) formas << QString();
  ::TotalVenda = 80;
  ASSERT_TRUE(GrImpFiscal->EmitirCupomCompleto("vendadet", segunda, QString(), QString(), formas, "venda", false,
                                               nullptr, QString(), "N"));
  t = AbrirLume();
  ASSERT_NE(t, nullptr) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select count(*) from caixa where documento like '" + segunda + "%'"), "1");
  EXPECT_EQ(V("select statusabastecimento from moviment where numero='" + segunda + "'"), "EMITIDO CF");
  EXPECT_EQ(FechamentoPendente::Ler(Proceda->VarnelLocal).Estado, "");
  t->FormaAtende("CAIXA");
  EXPECT_EQ(V("select count(*) from caixa where documento like '" + segunda + "%'"), "1");
}

TEST_F(PagamentoLume, Descontos) {
  Abastecer();
  TLumeCaixa* t = AbrirNoBico03();
  ASSERT_NE(t, nullptr) << Roteiro.Textos().toStdString();
  // A whole-sale discount above the goods: refused.
  t->ComoPagarLume();
  t->DbDesconto->setText("120,00");
  t->DbDescontoExit();
  EXPECT_EQ(Ultima(), "ANA, Desconto não pode ser maior que o Total da Venda.");
  // 10 % with a maximum of 10: no release; 5 % of 80 is 4,00 and cash 76.
  t->DbDesconto->setText("0,00");
  t->DescontoPercentual->setText("5");
  t->DescontoPercentualChange();
  t->DescontoPercentualExit();
  EXPECT_EQ(t->DbDesconto->text(), "4,00");
  EXPECT_EQ(t->Valor[1]->text(), "76,00");
  t->EdLumePlaca->setText("AAA0000");
  t->EdLumeHodometro->setText("1");
  t->ExecutarPagamentoClick();
  EXPECT_EQ(Caixa(), "F01 DINHEIRO 76.00 4.00") << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select concat(format(descontototal,2),' ',format(total,2)) from venda"), "4.00 76.00");

  // The item panel on a scratch line: DescontoMaximo 10, a 15 % discount asks.
  t->Db().Ajustes.DescontoMaximo = 10;
  Local("insert into itbalcao (codigo,descricao,qtde,precovenda,total,tipo,imprimiu,empresa) values "
        "('0012','OLEO',3,5.49,16.47,'C',' ',''),('0013','FILTRO',3,5,15,'C',' ','')");
  t->Db().ItBalcao.Abrir("select * from itbalcao order by recno");
  t->BtDescontoClick();
  ASSERT_TRUE(t->PnDesconto->isVisible());
  t->DescontoP->setText("15");
  Liberar = false;
  t->DescontoPExit();
  ASSERT_EQ(Liberacoes.size(), 1);
  EXPECT_TRUE(Liberacoes[0].startsWith("Liberação de Desconto|Liberada Desconto superior ao Configurado o Cliente(a) "
                                       "CONSUMIDOR Produto:0012 Desconto de 15% sobre Preço Venda:5,49"));
  EXPECT_DOUBLE_EQ(t->Db().ItBalcao.Numero("desconto"), 0);
  // 0,10 off 5,49 is stored as 2 %.
  t->DescontoR->setText("0,10");
  t->DescontoRExit();
  EXPECT_DOUBLE_EQ(t->Db().ItBalcao.Numero("desconto"), 2);
  t->DescontoSaidaClick(false);
  EXPECT_FALSE(t->PnDesconto->isVisible());
  // A surcharge of 1,00 on the whole line of 3 x 5,00: 5,33 a unit, 15,99.
  t->Db().ItBalcao.Ultimo();
  t->BtDescontoClick();
  t->AcrescimoTotal->setText("1,00");
  QChar enter('\r');
  t->DescontoPKeyPress(t->AcrescimoTotal, enter);
  EXPECT_EQ(V("select concat(format(precovenda,2),' ',format(total,2)) from itbalcao where codigo='0013'"),
            "5.33 15.99");
  // An amount off a line without price is refused.
  Local("update itbalcao set precovenda=0,total=0 where codigo='0013'");
  t->Db().ItBalcao.Abrir("select * from itbalcao where codigo='0013'");
  t->BtDescontoClick();
  t->DescontoR->setText("1,00");
  t->DescontoRExit();
  EXPECT_EQ(Ultima(), "ANA, não é possível dar desconto num produto sem preço !!!");
}

TEST_F(PagamentoLume, ComprovanteRaw) {
  Proceda->ListaConfigLocal = QStringList{"lancarautomatico"};
  Local("update configgrl set formapagamentocomprovante='PRAZO',caixapapel='BEMATECH - MP20MI'");
  Proceda->LimiteDisponivel.Text = QStringLiteral("500");
  Proceda->ClienteCodigo.Text = QStringLiteral("00012");
  Proceda->AtividadeCliente.Text = QStringLiteral("TAXI");
  Local("update formapag set dias=30 where descricao='PRAZO'");
  const QString numero = Abastecer(120);
  TLumeCaixa* t = AbrirNoBico03();
  ASSERT_NE(t, nullptr) << Roteiro.Textos().toStdString();
  Preencher(t, "0", "PRAZO", "120");
  t->ExecutarPagamentoClick();
  QFile f(QDir(SistemaImpressao::Pasta()).filePath("rolo.prn"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << Roteiro.Textos().toStdString();
  QFile g(QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/dados/comprovante_lume.prn"));
  ASSERT_TRUE(g.open(QIODevice::ReadOnly));
  const QByteArray vencimento = QDate::currentDate().addDays(30).toString("dd/MM/yyyy").toLatin1();
  QByteArray esperado = g.readAll();
  esperado.replace("VN-NUMERO", numero.toLatin1()).replace("DD/MM/AAAA", vencimento);
  EXPECT_EQ(f.readAll(), esperado);
  // No voucher on a Sweda IFS-7000 I.
  EXPECT_FALSE(t->PnForma->isVisible());
}

TEST_F(PagamentoLume, ClienteEVendedorDaVenda) {
  const QString numero = Abastecer();
  Local("insert into cliente (fantasia,nome,cgc,cpf,uf) values ('JOSE','JOSE DA SILVA','','123.456.789-09','SP')");
  Local("update configgrl set FormaPagamentoPessoaFisica='PRAZO'");
  Vizinhos().ChamarModulo = [this](const QString& entrada, const QStringList&) {
    if (entrada == QLatin1String("TVidaCliente.VidaMostrar")) Proceda->VidaCliente.Text = QStringLiteral("JOSE");
    return true;
  };
  Local("insert into vendedor (empresa,nome,percentual) values ('','MARIA',0)");
  Vizinhos().PesquisaF3 = [](const ArgumentosPesquisaF3& a) {
    if (a.Resultado) *a.Resultado = QStringLiteral("MARIA");
  };
  Direitos({"AutorizaPagamentoPessoaFisica"});
  TLumeCaixa* t = AbrirLume();
  ASSERT_NE(t, nullptr) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(t->AutorizaPessoaFisica);
  // No sale selected: the seller of the scratch header only; no customer.
  t->ListaBicos->setCurrentRow(0);
  ASSERT_TRUE(t->NumeroVenda().isEmpty());
  t->VendedorClick();
  EXPECT_EQ(V("select vendedor from cfbalcao"), "MARIA");
  EXPECT_EQ(V("select vendedor from venda"), "JOAO");
  t->VerClienteClick();
  EXPECT_EQ(Ultima(), "ANA, defina o nome do cliente depois de lançar a venda !!!");
  // On the pending sale: both go to the sale.
  const auto achados = t->ListaBicos->findItems("03", Qt::MatchExactly);
  t->ListaBicos->setCurrentItem(achados.front());
  ASSERT_EQ(t->NumeroVenda(), numero);
  t->VerClienteClick();
  t->VendedorClick();
  EXPECT_EQ(V("select concat(cliente,' ',vendedor) from venda"), "JOSE MARIA");
  EXPECT_EQ(t->NomeCliente->text().trimmed(), "JOSE");
  EXPECT_TRUE(t->ClientePessoaFisica);
  // The natural person's form asks the release, the right notwithstanding.
  EXPECT_FALSE(t->AutorizaPessoaFisica);
  Liberar = false;
  Preencher(t, "30", "PRAZO", "50");
  t->ExecutarPagamentoClick();
  ASSERT_EQ(Liberacoes.size(), 1);
  EXPECT_TRUE(Liberacoes[0].startsWith("Liberar Pagamento Pessoa Física|Liberado Forma de Pagamento Pessoa Física [ "))
      << Liberacoes[0].toStdString();
  EXPECT_EQ(V("select count(*) from caixa"), "0");
  // With the seller fixed by the configuration it stays.
  Proceda->ListaConfigRede = QStringList{"caixabalcaovendedorclientefixo"};
  t->SaidaFormaClick();
  t->VendedorClick();
  EXPECT_EQ(Ultima(), "ANA, não é possível alterar o vendedor, definido em configuração !!!");
}

// The item panel on the fiscal printer's screen by keys: a line keyed by
// its code, a 10 % discount, no surcharge, posted (run at both sizes).
TEST_F(PagamentoLume, PainelDoItemPeloTeclado) {
  ComImpressoraFiscal();
  TLumeCaixa* t = AbrirLume();
  ASSERT_NE(t, nullptr) << Roteiro.Textos().toStdString();
  t->showMaximized();
  Ativar(t);
  TFormProceda::FocaControle(t->EdBico);
  Tecla(Qt::Key_F10);
  ASSERT_TRUE(t->PnDesconto->isVisible()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(NomeFocado(), "DbCodigo");
  DigitarEnter("12");
  EXPECT_EQ(t->DbProduto->text(), "OLEO 20W50") << Roteiro.Textos().toStdString();
  TFormProceda::FocaControle(t->DbQuantidade);
  Tecla(Qt::Key_Return);
  EXPECT_EQ(NomeFocado(), "DescontoP");
  t->DescontoP->selectAll();
  DigitarEnter("10");
  EXPECT_EQ(NomeFocado(), "AcrescimoP");
  EXPECT_EQ(t->DescontoR->text(), "2,00");
  Tecla(Qt::Key_Return);
  EXPECT_EQ(NomeFocado(), "AcrescimoR");
  Tecla(Qt::Key_Return);
  EXPECT_EQ(NomeFocado(), "AcrescimoTotal");
  Tecla(Qt::Key_Return);
  EXPECT_FALSE(t->PnDesconto->isVisible());
  EXPECT_EQ(V("select concat(codigo,' ',format(desconto,2),' ',format(vldesconto,2)) from itbalcao"), "0012 10.00 2.00");
  EXPECT_EQ(NomeFocado(), "EdBico");
  // Esc on a new, unprinted line takes it away.
  Tecla(Qt::Key_F10);
  ASSERT_TRUE(t->PnDesconto->isVisible());
  DigitarEnter("12");
  TFormProceda::FocaControle(t->DescontoP);
  Tecla(Qt::Key_Escape);
  EXPECT_FALSE(t->PnDesconto->isVisible());
  EXPECT_EQ(V("select count(*) from itbalcao"), "1");
}

// A card form on a TEF terminal: the coupon's card payment through the
// card client, its receipt linked to the coupon.
TEST_F(PagamentoLume, CartaoPeloTef) {
  ComImpressoraFiscal();
  AjustarTefDeTeste(QDir(Proceda->PastaPrograma()).filePath("troca"));
  TipoTef = QStringLiteral("Discado");
  ViaTef = 1;
  LigarRecuperacaoTef();
  LigarCartaoTefCupom();
  TClienteTefEmulado cliente(AjustesTef().Raiz);
  cliente.Iniciar(2);
  Local("update formapag set codigoformapagamento='Dinheiro' where descricao='DINHEIRO'");
  Local("update formapag set codigoformapagamento='Cartao',tefredecartao='REDECARD' where descricao='VISA'");
  const QString numero = Abastecer();
  TLumeCaixa* t = AbrirNoBico03();
  ASSERT_NE(t, nullptr) << Roteiro.Textos().toStdString();
  Preencher(t, "30", "VISA", "50");
  int transacoes = 0;
  CartaoTefCupom().Cartao = [&, cartao = CartaoTefCupom().Cartao](const QString& rede) {
    TCartaoTef c = cartao(rede);
    c.Transacao = [&, transacao = c.Transacao](const QString& cupom, double valor, const QString& forma) {
      ++transacoes;
      return transacao(cupom, valor, forma);
    };
    return c;
  };
  t->ExecutarPagamentoClick();
  EXPECT_EQ(transacoes, 1) << Roteiro.Textos().toStdString();
  TEcfEmulada& e = EcfEmulada();
  EXPECT_FALSE(e.CupomAberto());
  EXPECT_EQ(PedidosTef(cliente, "CRT").size(), 1) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(e.Chamadas.join(',').contains("AbrirVinculado")) << e.Chamadas.join(',').toStdString();
  EXPECT_EQ(V("select cast(cupomfiscal as unsigned) from venda where numero='" + numero + "'"),
            QString::number(e.CooUltimoCupom()));
  EXPECT_EQ(Caixa(), "F01 DINHEIRO 30.00 0.00; F02 VISA 50.00 0.00");
  CartaoTefCupom() = TCartaoTefCupom{};
  VerificarCancelamentoTef = nullptr;
  TipoTef.clear();
  ViaTef = 0;
  AjustesTef() = TAjustesTef{};
}

TEST_F(PagamentoLume, SaldoDisponivel) {
  TLumeCaixa* t = AbrirLume();
  ASSERT_NE(t, nullptr) << Roteiro.Textos().toStdString();
  // 100 in stock, 2 on the scratch lines: 98 more pass, 99 ask.
  Local("insert into itbalcao (codigo,descricao,qtde,precovenda,total,tipo,imprimiu) values "
        "('0012','OLEO',2,20,40,'C',' ')");
  EXPECT_TRUE(t->SaldoDisponivelLume("0012", 0, 98));
  Roteiro.Responder("OK");
  Roteiro.Responder("NAO");
  EXPECT_FALSE(t->SaldoDisponivelLume("0012", 0, 99));
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Solicitado [ 99 ] Disponível [ 98 ] !!!"));
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Deseja que reconte o código [0012] ?"));
  // The line itself left out; a recount accepted; negative stock allowed.
  EXPECT_TRUE(t->SaldoDisponivelLume("0012", qint64(N("select recno from itbalcao")), 100));
  Roteiro.Responder("OK");
  Roteiro.Responder("SIM");
  EXPECT_TRUE(t->SaldoDisponivelLume("0012", 0, 150));
  Proceda->ListaConfigRede = QStringList{"estoquenegativo"};
  EXPECT_TRUE(t->SaldoDisponivelLume("0012", 0, 500));
  EXPECT_TRUE(t->SaldoDisponivelLume("9999", 0, 500));
}

}  // namespace
