// Documents prepared at other stations sold at the register, offscreen:
// counter pre-sales, quotes and DAVs, service orders captured through the
// capture window driven by keys; what the sale does to them when paid, and
// what an abandoned sale leaves; two registers and one document; the quote
// the register saves itself; the unattended coupon timer; the fill of the
// next payment amount. The capture window's picture goes to
// docs/caixa-capturar.png when VARNEL_CAPTURA names a folder.
#include "../caixa_teste.h"
#include "../venda_caixa_teste.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include "fiscal_printer/cupom_fiscal.h"
#include "fiscal_printer/emulador/ecf_emulada.h"
#include "pos/caixa_db.h"
#include "pos/dados/captura_dados.h"
#include "pos/ganchos_pagamento.h"
#include "pos/telas/balcao.h"
#include "pos/telas/caixa_capturar.h"
#include "shared/dados/configuracao.h"
#include "support/teclas_teste.h"

namespace {

// Runs `passos` on the capture window once it is open (the window is
// modal); Esc closes it afterwards when it is still open.
void NaJanelaDeCaptura(const std::function<void(TCaixaCapturar*)>& passos, int tentativas = 250) {
  QTimer::singleShot(20, [passos, tentativas] {
    TCaixaCapturar* j = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* c = qobject_cast<TCaixaCapturar*>(w); c && c->isVisible()) j = c;
    if (!j) {
      if (tentativas > 0) NaJanelaDeCaptura(passos, tentativas - 1);
      return;
    }
    passos(j);
    if (!j->isVisible()) return;
    QWidget* foco = QApplication::focusWidget();
    TeclaTeste(foco && j->isAncestorOf(foco) ? foco : j->BalcaoNumero, Qt::Key_Escape);
    if (j->isVisible()) j->reject();
  });
}

// Types a number in a field of the window and presses Enter.
void DigitarNumero(QLineEdit* campo, const QString& texto) {
  campo->setFocus();
  campo->clear();
  DigitarTeste(campo, texto);
  TeclaTeste(campo, Qt::Key_Return, QStringLiteral("\r"));
}

class CapturasTeste : public TesteCaixa {
protected:
  void SetUp() override {
    TesteCaixa::SetUp();
    for (auto cria : {&TGenericoDb::CriaVenda, &TGenericoDb::CriaVendaDet, &TGenericoDb::CriaContador,
                      &TGenericoDb::CriaVendedor, &TGenericoDb::CriaRecPag, &TGenericoDb::CriaSincronia,
                      &TGenericoDb::CriaCaixa, &TGenericoDb::CriaCaixaPaf, &TGenericoDb::CriaKitPrima,
                      &TGenericoDb::CriaGrade, &TGenericoDb::CriaEstoqueReferencia, &TGenericoDb::CriaKit,
                      &TGenericoDb::CriaDolar, &TGenericoDb::CriaTransito, &TGenericoDb::CriaItTrans,
                      &TGenericoDb::CriaOs, &TGenericoDb::CriaOsDet, &TGenericoDb::CriaCapturaCaixa})
      (Db.get()->*cria)(nullptr);
    Db->CriaLocFormaPag(nullptr);
    Local("insert into vendedor (empresa,nome,percentual) values ('','JOAO',5)");
    Local("update formapag set codigoformapagamento='Dinheiro' where descricao='DINHEIRO'");
    Produto("100", "ARROZ", 10);
    Produto("200", "FEIJAO", 5);
    Produto("300", "SAL", 3);
    Proceda->DataDisplay.Text = QDate::currentDate().toString("dd/MM/yyyy");
    Proceda->DataHoraDisplay.Text = QDateTime::currentDateTime().toString("dd/MM/yyyy hh:mm:ss");
    EsperaItemCupomMs = EsperaDataHoraMs = 0;
    ApagaOrcamentoCapturado = true;
    ComissaoProduto = false;
    EstoqueNegativo = false;
    MetodoAproximacao.clear();
    ConverterDolar = true;
    Local("insert into tributo (codigo,codigofiscal) values ('01','1700')");
    CapturasVenda = TCapturasDaVenda{};
    for (QString* t : {&NumeroCapturado, &NumeroPreVendaCupom, &NumeroDavCupom, &MaquinaCapturado,
                       &NumeroPreVendaCapturada, &NumeroDavCapturado})
      t->clear();
  }
  void TearDown() override {
    FecharCaixa();
    CapturasVenda = TCapturasDaVenda{};
    TesteCaixa::TearDown();
  }
  double N(const QString& sql) { return V(sql).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(); }
  // A counter pre-sale of customer MARIA from terminal 03 and its lines
  // ("codigo tipo qtde preco vldesconto").
  void PreVenda(const QString& numero, const QString& cliente, const QStringList& linhas) {
    double total = 0;
    for (const QString& l : linhas) {
      const QStringList c = l.split(' ');
      const double linha = c[2].toDouble() * (c[3].toDouble() - c[4].toDouble());
      total += linha;
      Local(QStringLiteral("insert into ittrans (empresa,numero,codigo,descricao,precovenda,qtde,total,tipo,vldesconto,"
                           "sittrib,unidade,tipoproduto) values ('','%1','%2','ITEM %2',%3,%4,%5,'%6',%7,'01','UN','P')")
                .arg(numero, c[0], c[3], c[2], QString::number(linha), c[1], c[4]));
    }
    Local(QStringLiteral("insert into transito (empresa,numero,maquina,cliente,vendedor,total,data,formapagamento,origem) "
                         "values ('','%1','03','%2','JOAO',%3,curdate(),'DINHEIRO','B')")
              .arg(numero, cliente, QString::number(total)));
  }
  // A quote or DAV (os type 3) and its lines ("codigo tipo qtde preco").
  void Orcamento(const QString& numero, const QString& cliente, const QStringList& linhas,
                 const QString& maquina = "05") {
    for (const QString& l : linhas) {
      const QStringList c = l.split(' ');
      Local(QStringLiteral("insert into osdet (empresa,numero,maquina,codigo,descricao,precovenda,qtde,total,tipo,"
                           "sittrib,unidade) values ('','%1','%5','%2','ITEM %2',%3,%4,%3*%4,'%6','01','UN')")
                .arg(numero, c[0], c[3], c[2], maquina, c[1]));
    }
    Local(QStringLiteral("insert into os (empresa,numero,maquina,cliente,vendedor,total,data,tipo,placa) values "
                         "('','%1','%3','%2','JOAO',0,curdate(),'3','')")
              .arg(numero, cliente, maquina));
  }
  QString Itens() {
    return V("select group_concat(concat(codigo,':',tipo,':',imprimiu) order by recno) from itbalcao");
  }
  // Cash for the whole sale; true when it was recorded.
  bool PagarEmDinheiro(TBalcao* b) {
    b->ComoPagarClick();
    if (b->PnForma->isHidden()) return false;
    b->Valor[1]->setText(TFormProceda::TextoAgrupado(TotalItensVenda - TotalTroca, 2, 15));
    return b->ExecutarPagamentoClick();
  }
};

// ---------------------------------------------------------------------------
// Counter pre-sales

TEST_F(CapturasTeste, PreVendaPorNumeroCurtoCopiaAsLinhas) {
  Opcoes({"BalcaoVerOrcamentoCapturar"});
  PreVenda("PV0000000123", "MARIA", {"100 C 2 10 0.019", "200 T 1 5 0", "300 E 1 3 0"});
  PreVenda("PV0000000124", "JOSE", {"300 C 1 3 0"});
  TBalcao* b = Abrir();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  Roteiro.Responder("SIM");
  NaJanelaDeCaptura([](TCaixaCapturar* j) {
    EXPECT_EQ(j->windowTitle(), "Capturar Balcão");
    EXPECT_EQ(j->DbgCapturarBalcao->rowCount(), 2);
    DigitarNumero(j->BalcaoNumero, "123");
  });
  TeclaTeste(b->DEntrada, Qt::Key_F9);
  EXPECT_TRUE(Roteiro.Mostrou("a nota de Balcão a ser capturada Pertence a [MARIA] no valor de [27,96] ?"))
      << Roteiro.Textos().toStdString();
  // The discount cut to two decimals, the "T" line taken back, the "E"
  // line posted and removed again.
  EXPECT_EQ(Itens(), "100:C:N,200:D:N");
  EXPECT_DOUBLE_EQ(N("select vldesconto from itbalcao where codigo='100'"), 0.01);
  EXPECT_EQ(b->PnNumeroVenda->text(), "PV0000000123");
  EXPECT_FALSE(b->PnNumeroVenda->isHidden());
  EXPECT_EQ(b->NomeCliente->text(), " MARIA");
  EXPECT_EQ(NumeroPreVendaCupom, "PV0000000123");
  EXPECT_EQ(MaquinaCapturado, "03");
  EXPECT_EQ(V("select maquina from capturacaixa where numero='PV0000000123'"), "07");

  // Another customer's pre-sale is not mixed with the items on screen.
  Roteiro.Limpar();
  Roteiro.Responder("SIM");
  NaJanelaDeCaptura([](TCaixaCapturar* j) { DigitarNumero(j->BalcaoNumero, "PV0000000124"); });
  b->CapturarBalcaoClick();
  EXPECT_TRUE(Roteiro.Mostrou("existem Itens Pendentes no seu Caixa e estes são para outro Cliente"))
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(Itens(), "100:C:N,200:D:N");

  // Numbers not found.
  Roteiro.Limpar();
  NaJanelaDeCaptura([](TCaixaCapturar* j) {
    DigitarNumero(j->BalcaoNumero, "999");
    DigitarNumero(j->BalcaoNumero, "PV0000000999");
  });
  b->CapturarBalcaoClick();
  EXPECT_TRUE(Roteiro.Mostrou("não foi encontrado nenhum [OR] nem [PV] referente a [999] verifique !!!"));
  EXPECT_TRUE(Roteiro.Mostrou("Número: PV0000000999 não foi encontrado !!!"));

  // Abandoned: the pre-sale stays pending and free for any register.
  b->LimparDados();
  EXPECT_EQ(V("select count(*) from transito where numero='PV0000000123'"), "1");
  EXPECT_EQ(V("select count(*) from ittrans where numero='PV0000000123'"), "3");
  EXPECT_EQ(V("select count(*) from capturacaixa"), "0");
}

// Enter on the number with nothing typed takes the pre-sale the list shows
// chosen (its first row, as it opens), never a search for an empty number;
// Down twice and Enter on the list take the second.
TEST_F(CapturasTeste, EnterSemNumeroCapturaAPreVendaEscolhida) {
  Opcoes({"BalcaoVerOrcamentoCapturar"});
  PreVenda("PV0000000123", "MARIA", {"100 C 2 10 0"});
  PreVenda("PV0000000124", "JOSE", {"300 C 1 3 0"});
  TBalcao* b = Abrir();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  for (const auto& [descidas, capturada] : {std::pair{0, "PV0000000123"}, std::pair{2, "PV0000000124"}}) {
    SCOPED_TRACE(descidas);
    b->LimparDados();
    Roteiro.Limpar();
    NaJanelaDeCaptura([descidas](TCaixaCapturar* j) {
      QApplication::setActiveWindow(j);
      j->BalcaoNumero->setFocus();
      j->BalcaoNumero->clear();
      for (int i = 0; i < descidas; ++i) TeclaTeste(QApplication::focusWidget(), Qt::Key_Down);
      TeclaTeste(QApplication::focusWidget(), Qt::Key_Return, QStringLiteral("\r"));
    });
    b->CapturarBalcaoClick();
    EXPECT_FALSE(Roteiro.Mostrou("referente a []")) << Roteiro.Textos().toStdString();
    EXPECT_EQ(b->PnNumeroVenda->text(), capturada) << Roteiro.Textos().toStdString();
  }
  b->LimparDados();
}

// The payment that came with a captured pre-sale, an amount typed over it:
// asked once whether the payment is worked out again, though the question
// takes the focus from the amount (whose leaving stores it too); "SIM"
// stores the amount typed.
TEST_F(CapturasTeste, PagamentoDoBalcaoPerguntaUmaVez) {
  Opcoes({"BalcaoVerOrcamentoCapturar"});
  PreVenda("PV0000000123", "MARIA", {"100 C 2 10 0"});
  Local("update transito set tipovenda='Balcão',pagamento1=20");
  TBalcao* b = Abrir();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  NaJanelaDeCaptura([](TCaixaCapturar* j) { TeclaTeste(j->DbgCapturarBalcao, Qt::Key_Return, "\r"); });
  b->CapturarBalcaoClick();
  ASSERT_EQ(V("select tipovenda from cfbalcao"), "Balcão") << Roteiro.Textos().toStdString();
  b->ComoPagarClick();
  ASSERT_TRUE(b->PnForma->isVisible()) << Roteiro.Textos().toStdString();
  const QString pergunta = QStringLiteral("Se você alterar este campo");
  Roteiro.Limpar();
  Roteiro.ResponderA(pergunta, QStringLiteral("SIM"));
  // The question's window takes the focus from the amount, as on the
  // screen: the amount is left (its editing finished) while it is up.
  int saidas = 0;
  Roteiro.AoMostrar = [b, &saidas](const MensagemMostrada&) {
    if (saidas++ == 0) emit b->Valor[1]->editingFinished();
  };
  b->Valor[1]->setText(QStringLiteral("15,00"));
  emit b->Valor[1]->editingFinished();
  Roteiro.AoMostrar = nullptr;
  EXPECT_EQ(std::count_if(Roteiro.Mensagens().begin(), Roteiro.Mensagens().end(),
                          [&](const MensagemMostrada& m) { return m.Texto.contains(pergunta); }),
            1)
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select concat_ws('|',tipovenda,format(pagamento1,2)) from cfbalcao"), "|15.00");
  b->LimparDados();
}

// The products of a pre-sale's lines and their tax code read once for the
// capture, not once a line: a longer pre-sale costs its item rows and no
// more reads, but for a code the stock does not hold as typed. What each
// line finds is what a read of its own found: the code compared as the
// database compares it, the stock checked line by line.
TEST_F(CapturasTeste, PreVendaLeOsProdutosUmaVez) {
  Produto("ABC", "MASSA", 4, "saldo=1");
  PreVenda("PV0000000301", "MARIA", {"100 C 1 10 0", "ABC C 5 4 0"});
  PreVenda("PV0000000302", "MARIA", {"100 C 1 10 0", "abc C 1 4 0", "999 C 1 2 0", "100 C 1 10 0", "200 C 1 5 0"});
  TBalcao* b = Abrir();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  const auto capturar = [&](const QString& numero) {
    Roteiro.Limpar();
    Roteiro.Responder("SIM");
    NaJanelaDeCaptura([numero](TCaixaCapturar* j) { DigitarNumero(j->BalcaoNumero, numero); });
    SondaDoBanco() = SondaBanco{};
    b->CapturarBalcaoClick();
    return SondaDoBanco().Comandos;
  };
  // The second line asks 5 of a stock of 1 and stays out.
  const qint64 duas = capturar("PV0000000301");
  EXPECT_EQ(Itens(), "100:C:N");
  EXPECT_TRUE(Roteiro.Mostrou("Saldo insuficiente no Produto [ITEM ABC] não será lançado na Venda !!!"))
      << Roteiro.Textos().toStdString();
  b->LimparDados();
  // A code typed in another case finds its product; one the stock lacks
  // goes in as a product.
  const qint64 cinco = capturar("PV0000000302");
  EXPECT_EQ(Itens(), "100:C:N,abc:C:N,999:C:N,100:C:N,200:C:N");
  EXPECT_EQ(V("select group_concat(tipoproduto order by recno) from itbalcao"), "P,P,P,P,P");
  // Four rows more than the first capture's, and the reads of the two codes
  // the stock does not hold as typed: "999" (its product and its posting's)
  // and "abc" (the posting's, stored "ABC").
  EXPECT_LE(cinco - duas, 4 + 3);
}

TEST_F(CapturasTeste, DoisCaixasEUmaPreVenda) {
  PreVenda("PV0000000123", "MARIA", {"100 C 1 10 0"});
  TBalcao* b = Abrir();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  // Terminal 08 holds it.
  ASSERT_EQ(TCapturaDados(Proceda->VarnelRede).Reservar("transito", "", "PV0000000123", "08"), "");
  Roteiro.Responder("SIM");
  NaJanelaDeCaptura([](TCaixaCapturar* j) {
    // Not listed here while the other register holds it.
    EXPECT_EQ(j->DbgCapturarBalcao->rowCount(), 0);
    DigitarNumero(j->BalcaoNumero, "123");
  });
  b->CapturarBalcaoClick();
  EXPECT_TRUE(Roteiro.Mostrou("o documento [PV0000000123] já está sendo vendido no caixa 08"))
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select count(*) from itbalcao"), "0");
  // Terminal 08 abandons its sale: this register gets it.
  TCapturaDados(Proceda->VarnelRede).Liberar("08");
  Roteiro.Responder("SIM");
  NaJanelaDeCaptura([](TCaixaCapturar* j) { DigitarNumero(j->BalcaoNumero, "123"); });
  b->CapturarBalcaoClick();
  EXPECT_EQ(Itens(), "100:C:N");
  EXPECT_EQ(TCapturaDados(Proceda->VarnelRede).Reservar("transito", "", "PV0000000123", "08"), "07");
}

// ---------------------------------------------------------------------------
// Quotes outside the PAF edition

TEST_F(CapturasTeste, OrcamentoMantidoRecebeOCupomAoFechar) {
  ApagaOrcamentoCapturado = false;  // convorcsemapagar on
  Orcamento("OR-00000123/10", "ANA", {"100 3 1 10", "200 R 1 5", "300 3 2 3"});
  TBalcao* b = Abrir();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  Roteiro.Responder("SIM");
  NaJanelaDeCaptura([](TCaixaCapturar* j) {
    EXPECT_EQ(j->windowTitle(), "Capturar Orçamento");
    EXPECT_EQ(j->LbOrcamento->text(), "Escolha o Orçamento a Capturar e Tecle ( Enter )");
    DigitarNumero(j->OrcamentoNumero, "OR-00000123/10");
  });
  TeclaTeste(b->DEntrada, Qt::Key_F7);
  // The cancelled line posted after the others and removed again.
  EXPECT_EQ(Itens(), "100:C:N,300:C:N") << Roteiro.Textos().toStdString();
  EXPECT_EQ(NumeroDavCupom, "OR-00000123/10");
  // A quote is never added to pending items.
  Roteiro.Limpar();
  NaJanelaDeCaptura([](TCaixaCapturar* j) { TeclaTeste(j->DbgCapturarOrcamento, Qt::Key_Return, "\r"); });
  b->BtCaixaCapturarOrcamentoClick();
  EXPECT_TRUE(Roteiro.Mostrou("não é possivel capturar este Orçamento pois existem Itens Pendentes na Tela"))
      << Roteiro.Textos().toStdString();

  ASSERT_TRUE(PagarEmDinheiro(b)) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select count(*) from venda where tipo='1'"), "1");
  EXPECT_EQ(V("select concat(tipo,'|',coalesce(cupomfiscal,'')) from os where numero='OR-00000123/10'"),
            "V|" + V("select coalesce(cupomfiscal,'') from venda where tipo='1'"));
  EXPECT_EQ(V("select group_concat(distinct tipo) from osdet where numero='OR-00000123/10' and tipo<>'R'"), "V");
  EXPECT_EQ(V("select count(*) from capturacaixa"), "0");
}

TEST_F(CapturasTeste, OrcamentoApagadoSoComAVendaPaga) {
  Orcamento("OR-00000123/10", "ANA", {"100 3 1 10"});
  TBalcao* b = Abrir();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  const auto capturar = [&] {
    Roteiro.Responder("SIM");
    NaJanelaDeCaptura([](TCaixaCapturar* j) { DigitarNumero(j->OrcamentoNumero, "OR-00000123/10"); });
    b->BtCaixaCapturarOrcamentoClick();
  };
  capturar();
  ASSERT_EQ(Itens(), "100:C:N") << Roteiro.Textos().toStdString();
  // Still there while the sale is keyed, and after it is abandoned.
  EXPECT_EQ(V("select count(*) from os where numero='OR-00000123/10'"), "1");
  b->LimparDados();
  EXPECT_EQ(V("select count(*) from osdet where numero='OR-00000123/10'"), "1");
  capturar();
  ASSERT_TRUE(PagarEmDinheiro(b)) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select count(*) from os where numero='OR-00000123/10'"), "0");
  EXPECT_EQ(V("select count(*) from osdet where numero='OR-00000123/10'"), "0");
  EXPECT_EQ(V("select count(*) from vendadet"), "1");
}

// ---------------------------------------------------------------------------
// The PAF edition: the emulated printer

class CapturasPafTeste : public CapturasTeste {
protected:
  void SetUp() override {
    CapturasTeste::SetUp();
    ComImpressoraFiscal(false);
    Db->CriaSint60A();
    Proceda->NomeEmpresa.Text = QStringLiteral("MERCADO SÃO JOSÉ");
    Local("update formapag set codigoformapagamento='Dinheiro' where descricao='DINHEIRO'");
  }
};

TEST_F(CapturasPafTeste, PreVendaPagaNomeiaOCupomEDeixaOTransito) {
  PreVenda("PV0000000123", "MARIA", {"100 C 2 10 0", "300 E 1 3 0"});
  TBalcao* b = Abrir();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  Roteiro.Responder("SIM");
  NaJanelaDeCaptura([](TCaixaCapturar* j) { DigitarNumero(j->BalcaoNumero, "123"); });
  b->CapturarBalcaoClick();
  // Both lines printed as they were posted, the cancelled one cancelled.
  EXPECT_EQ(Itens(), "100:C:*,300:E:E") << Roteiro.Textos().toStdString();
  ASSERT_TRUE(PagarEmDinheiro(b)) << Roteiro.Textos().toStdString();
  TEcfEmulada& e = EcfEmulada();
  EXPECT_FALSE(e.CupomAberto());
  EXPECT_TRUE(e.Fita().join('\n').contains("PV0000000123")) << e.Fita().join('\n').toStdString();
  EXPECT_EQ(V("select count(*) from venda"), "1");
  EXPECT_EQ(V("select count(*) from transito"), "0");
  EXPECT_EQ(V("select count(*) from ittrans"), "0");
  EXPECT_EQ(V("select count(*) from capturacaixa"), "0");
  EXPECT_TRUE(NumeroPreVendaCapturada.isEmpty());
}

// A pharmacy's register (its programme's button shown) takes in a counter
// pre-sale whose medicine the programme authorised, by keys: F9,
// Down to the list, Enter. F5 has the programme confirm the authorisation,
// which splits the payment in the header (its part in its own form, the
// rest in cash): the panel, wholly on the screen, shows that split, and F2
// closes the coupon with both forms; the authorisation goes from the
// pre-sale's number to the sale's and the linked receipt is asked for.
TEST_F(CapturasPafTeste, PreVendaDaFarmaciaPagaNaDivisaoDoPrograma) {
  Db->CriaFarmaciaPopular();
  Local("insert into formapag (descricao,codigoformapagamento) values ('FARMACIA POPULAR','Cheque')");
  Local("insert into farmaciapopular (empresa,maquina,numero,status) values ('','07','PV0000000123','Pré-Autorizado')");
  PreVenda("PV0000000123", "MARIA", {"100 C 1 10 0"});
  QStringList acoes;
  GanchosPagamento& ganchos = GanchosDoPagamento();
  const auto programa = ganchos.FarmaciaExecutarAcao;
  ganchos.FarmaciaExecutarAcao = [&](const QString& acao, const QString& numero) {
    acoes << acao + QLatin1Char(' ') + numero;
    if (acao == QLatin1String("CONFIRMAR"))
      Local("update cfbalcao set forma2='FARMACIA POPULAR',pagamento2=6,pagamento1=4");
  };
  struct Restaura {
    std::function<void()> f;
    ~Restaura() { f(); }
  } restaura{[&] { ganchos.FarmaciaExecutarAcao = programa; }};
  TBalcao* b = Abrir();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  b->btFarmaConsulta->show();
  NaJanelaDeCaptura([](TCaixaCapturar* j) {
    TeclaTeste(j->BalcaoNumero, Qt::Key_Down);
    TeclaTeste(j->DbgCapturarBalcao, Qt::Key_Return);
  });
  TeclaTeste(b->DEntrada, Qt::Key_F9);
  ASSERT_EQ(Itens(), "100:C:*") << Roteiro.Textos().toStdString();

  TeclaTeste(b->DEntrada, Qt::Key_F5);
  ASSERT_TRUE(b->PnForma->isVisible()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(acoes, QStringList{"CONFIRMAR PV0000000123"});
  const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_TRUE(tela.contains(QRect(b->PnForma->mapToGlobal(QPoint(0, 0)), b->PnForma->size())));
  EXPECT_EQ(b->Valor[1]->text(), "4,00");
  EXPECT_EQ(b->Forma[2]->currentText(), "FARMACIA POPULAR");
  EXPECT_EQ(b->Valor[2]->text(), "6,00");

  TeclaTeste(b->Valor[1], Qt::Key_F2);
  TEcfEmulada& e = EcfEmulada();
  EXPECT_FALSE(e.CupomAberto()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(e.PagoNaForma("Dinheiro"), 400);
  EXPECT_EQ(e.PagoNaForma("Cheque"), 600);
  EXPECT_EQ(acoes, QStringList({"CONFIRMAR PV0000000123", "VINCULADO PV0000000123"}));
  const QString venda = V("select numero from venda");
  EXPECT_EQ(V("select format(total,2) from venda"), "10.00");
  EXPECT_EQ(V("select numero from farmaciapopular"), venda);
  EXPECT_EQ(V("select count(*) from transito"), "0");
  EXPECT_EQ(V("select count(*) from ittrans"), "0");
}

// The lines up to a cancelled one go in by one insert and are sold in their
// order; the cancelled one is cancelled on the coupon before the lines after
// it are sold, which go in by the next insert.
TEST_F(CapturasPafTeste, PreVendaComLinhaCanceladaNoMeio) {
  PreVenda("PV0000000124", "MARIA", {"100 C 1 10 0", "200 C 2 5 0", "300 E 1 3 0", "400 C 1 2 0"});
  TBalcao* b = Abrir();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  Roteiro.Responder("SIM");
  NaJanelaDeCaptura([](TCaixaCapturar* j) { DigitarNumero(j->BalcaoNumero, "124"); });
  QStringList insercoes;
  SondaDoBanco().AoEnviar = [&](const TConexao&, const QByteArray& sql) {
    if (sql.startsWith("insert into itbalcao")) insercoes << QString::fromLatin1(sql.left(40));
  };
  b->CapturarBalcaoClick();
  SondaDoBanco() = SondaBanco{};
  EXPECT_EQ(Itens(), "100:C:*,200:C:*,300:E:E,400:C:*") << Roteiro.Textos().toStdString();
  EXPECT_EQ(insercoes.size(), 2) << insercoes.join('\n').toStdString();
  QStringList vendidos;
  for (const TItemEcf& i : EcfEmulada().Itens()) vendidos << i.Codigo + (i.Cancelado ? "x" : "");
  EXPECT_EQ(vendidos, (QStringList{"100", "200", "300x", "400"}));
  // On the tape, the cancellation comes before the last line.
  const QString fita = EcfEmulada().Fita().join('\n');
  const qsizetype cancelamento = fita.indexOf(QStringLiteral("CANCELAMENTO")), ultimo = fita.lastIndexOf("400");
  EXPECT_TRUE(cancelamento > 0 && cancelamento < ultimo) << fita.toStdString();
  // The rows held are the table's.
  EXPECT_EQ(b->DbgVenda->rowCount(), 4);
  ASSERT_TRUE(PagarEmDinheiro(b)) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select format(total,2) from venda"), "22.00");
}

TEST_F(CapturasPafTeste, DavComLinhaCanceladaNoFim) {
  Orcamento("DAV0000000123", "ANA", {"200 R 1 5", "100 3 1 10", "300 3 1 3"});
  TBalcao* b = Abrir();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  Roteiro.Responder("SIM");
  NaJanelaDeCaptura([](TCaixaCapturar* j) {
    EXPECT_EQ(j->LbOrcamento->text(), "Escolha o DAV a capturar e Tecle ( Enter )");
    DigitarNumero(j->OrcamentoNumero, "123");
  });
  b->BtCaixaCapturarOrcamentoClick();
  EXPECT_EQ(Itens(), "100:C:*,300:C:*,200:C:E") << Roteiro.Textos().toStdString();
  ASSERT_TRUE(PagarEmDinheiro(b)) << Roteiro.Textos().toStdString();
  // A DAV is kept and marked with the coupon.
  EXPECT_EQ(V("select concat(tipo,'|',cupomfiscal) from os"), "V|" + V("select cupomfiscal from venda"));
  EXPECT_TRUE(EcfEmulada().Fita().join('\n').contains("DAV0000000123")) << EcfEmulada().Fita().join('\n').toStdString();
}

// The unattended coupon: one document per tick, the pre-sale first.
TEST_F(CapturasPafTeste, CupomAutomatico) {
  PreVenda("PV0000000123", "MARIA", {"100 C 1 10 0"});
  Orcamento("DAV0000000007", "ANA", {"300 3 1 3"});
  TBalcao* b = Abrir();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  b->TimerCupomTimer();
  EXPECT_EQ(V("select group_concat(codigo) from vendadet"), "100") << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select count(*) from os where tipo='3'"), "1");
  EXPECT_EQ(b->CapIntegraCupom->text(), "0");
  EXPECT_TRUE(b->TimerCupom.isActive());
  EXPECT_FALSE(EcfEmulada().CupomAberto());
  b->TimerCupomTimer();
  EXPECT_EQ(V("select group_concat(codigo order by recno) from vendadet"), "100,300") << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select tipo from os"), "V");
  EXPECT_EQ(V("select count(*) from venda"), "2");
  // A pre-sale that cannot be sold: the timer stays off, the mark on.
  PreVenda("PV0000000200", "MARIA", {"100 C 500 10 0"});
  b->TimerCupomTimer();
  EXPECT_TRUE(Roteiro.Mostrou("Saldo insuficiente no Produto [ITEM 100]")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(b->CapIntegraCupom->text(), "1");
  EXPECT_FALSE(b->TimerCupom.isActive());
}

// ---------------------------------------------------------------------------
// Service orders

TEST_F(CapturasTeste, OrdensDeServicoPorClienteEPeriodo) {
  Opcoes({"CaixaEmitirOrcamento", "CapturarOrdemServicoVisivel"});
  const QString hoje = QDate::currentDate().toString("yyyy-MM-dd");
  for (const char* n : {"OS-00000011/10", "OS-00000012/10"})
    Local(QStringLiteral("insert into os (empresa,numero,cliente,vendedor,total,data,tipo) values ('','%1','JOSE "
                         "SILVA','JOAO',10,'%2','0')")
              .arg(n, hoje));
  Local("insert into os (empresa,numero,cliente,total,data,tipo) values ('','OS-00000013/10','ANA',9,curdate(),'0')");
  Local("insert into os (empresa,numero,cliente,total,data,tipo) values ('','OS-00000014/10','ANA',9,curdate(),'0')");
  for (const char* l : {"OS-00000011/10','100", "OS-00000012/10','300", "OS-00000013/10','200"})
    Local(QStringLiteral("insert into osdet (empresa,numero,codigo,descricao,precovenda,precounitario,qtde,total,tipo,"
                         "sittrib) values ('','%1','SERVICO',10,10,1,10,'0','01')")
              .arg(QString::fromLatin1(l)));
  Local("insert into recpag (empresa,cliente,documento,formapagamento,valorreal,valorprevisto,datavencimento) values "
        "('','JOSE SILVA','OS-00000012/10-F01','DINHEIRO',10,10,curdate()),"
        "('','JOSE SILVA','OS-00000012/10-F02','BOLETO',0,20,'2030-01-15'),"
        "('','JOSE SILVA','OS-00000011/10-F01','CHEQUE',0,5,'2030-01-15')");
  TBalcao* b = Abrir();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  ASSERT_FALSE(b->BtCapturarOrdemServico->isHidden());
  const QString inicio = QDate::currentDate().addDays(-1).toString("ddMMyyyy");
  const QString fim = QDate::currentDate().addDays(1).toString("ddMMyyyy");
  NaJanelaDeCaptura([&](TCaixaCapturar* j) {
    EXPECT_EQ(j->windowTitle(), "Capturar Ordem de Serviço");
    EXPECT_EQ(j->DbgCapturarOrdemServico->rowCount(), 4);
    TeclaTeste(j->OrdemServicoNumero, Qt::Key_Return, "\r");
    DigitarTeste(j->OrdemServicoCliente, "JOSE");
    TeclaTeste(j->OrdemServicoCliente, Qt::Key_Return, "\r");
    j->OrdemServicoInicio->setText(inicio.left(2) + "/" + inicio.mid(2, 2) + "/" + inicio.mid(4));
    TeclaTeste(j->OrdemServicoInicio, Qt::Key_Return, "\r");
    j->OrdemServicoFim->setText(fim.left(2) + "/" + fim.mid(2, 2) + "/" + fim.mid(4));
    TeclaTeste(j->OrdemServicoFim, Qt::Key_Return, "\r");
  });
  b->BtCapturarOrdemServicoClick();
  // Both of JOSE's orders in one sale; the memo lists the last one's receivables.
  EXPECT_EQ(V("select group_concat(numero order by recno) from itbalcao"), "OS-00000011/10,OS-00000012/10")
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(b->BtCapturarOrdemServico->toolTip(), "Capturando OS");
  const QStringList memo = b->PnMemoBalcao->toPlainText().split('\n');
  ASSERT_EQ(memo.size(), 2) << b->PnMemoBalcao->toPlainText().toStdString();
  EXPECT_TRUE(memo[0].startsWith(" A Vista => DINHEIRO....")) << memo[0].toStdString();
  EXPECT_TRUE(memo[1].startsWith(" A Prazo => BOLETO......")) << memo[1].toStdString();
  EXPECT_TRUE(memo[1].endsWith("   Data = 15/01/2030")) << memo[1].toStdString();
  EXPECT_EQ(NumeroCapturado, "OS-00000012/10");
  // Nothing is marked or deleted before the sale is paid.
  EXPECT_EQ(V("select count(*) from os where cupomfiscal='OK'"), "0");
  EXPECT_EQ(V("select count(*) from recpag"), "3");
  b->LimparDados();
  EXPECT_EQ(V("select count(*) from capturacaixa"), "0");

  // An order without lines stops the run.
  Roteiro.Limpar();
  Roteiro.Responder("SIM");
  NaJanelaDeCaptura([](TCaixaCapturar* j) { DigitarNumero(j->OrdemServicoNumero, "14/10"); });
  b->BtCapturarOrdemServicoClick();
  EXPECT_TRUE(Roteiro.Mostrou("não existem itens na Ordem de Serviço Número = [OS-00000014/10] !!!"))
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select count(*) from itbalcao"), "0");

  // By number, then paid: the order marked done, its receivables gone.
  Roteiro.Limpar();
  Roteiro.Responder("SIM");
  NaJanelaDeCaptura([](TCaixaCapturar* j) { DigitarNumero(j->OrdemServicoNumero, "12/10"); });
  b->BtCapturarOrdemServicoClick();
  EXPECT_TRUE(Roteiro.Mostrou("a Ordem de Serviço a ser capturada pertence a [JOSE SILVA] no valor de [10,00] ?"))
      << Roteiro.Textos().toStdString();
  ASSERT_TRUE(PagarEmDinheiro(b)) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select group_concat(numero) from os where cupomfiscal<>''"), "OS-00000012/10");
  EXPECT_EQ(V("select group_concat(documento) from recpag where documento like 'OS-00000012/10%'"), "")
      << "the memo's receivables leave with the sale";
  EXPECT_EQ(V("select count(*) from recpag where documento like 'OS-00000011/10%'"), "1");
}

// ---------------------------------------------------------------------------
// Quote emission

TEST_F(CapturasTeste, EmissaoDeOrcamento) {
  Opcoes({"CaixaEmitirOrcamento"});
  Local("insert into cliente (empresa,nome) values ('','D''AVILA')");
  TBalcao* b = Abrir();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  ASSERT_FALSE(b->BtEmitirOrcamento->isHidden());
  DigitarNoCaixa(b, "100");
  DigitarNoCaixa(b, "*2");
  DigitarNoCaixa(b, "300");
  b->NomeCliente->setText(" D'AVILA");
  b->ComoPagarClick();
  ASSERT_TRUE(b->PnForma->isVisible()) << Roteiro.Textos().toStdString();
  // No preview yet.
  b->BtEmitirOrcamento->click();
  EXPECT_TRUE(Roteiro.Mostrou("Não é possível gerar Orçamento sem gerar a previa primeiro !!! Verifique !!!"));
  EXPECT_EQ(V("select count(*) from os"), "0");
  b->Valor[1]->setText("16,00");
  b->SigaPreviaCaixaClick();
  ASSERT_FALSE(b->PnMemoBalcao->toPlainText().trimmed().isEmpty()) << Roteiro.Textos().toStdString();
  Roteiro.Limpar();
  TeclaTeste(b->Valor[1], Qt::Key_F3);
  const QString numero = V("select numero from os");
  EXPECT_TRUE(QRegularExpression("^DAV\\d{10}$").match(numero).hasMatch()) << numero.toStdString();
  EXPECT_TRUE(Roteiro.Mostrou(", Número do Orçamento = [ " + numero + " ].")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select concat(cliente,'|',tipo,'|',vendedor,'|',format(total,2),'|',format(comissao,2),'|',"
              "format(vlcomissao,2)) from os"),
            "D'AVILA|3|JOAO|16.00|5.00|0.80");
  EXPECT_EQ(V("select group_concat(concat(codigo,' ',format(qtde,0),' ',format(total,2),' ',tipo) order by recno) from "
              "osdet where numero='" + numero + "'"),
            "100 1 10.00 3,300 2 6.00 3");
  // The register is free for the next customer.
  EXPECT_EQ(V("select count(*) from itbalcao"), "0");
  EXPECT_TRUE(NumeroCapturado.isEmpty());

  // Goods taken back are refused before anything else.
  Roteiro.Limpar();
  Local("insert into itbalcao (codigo,descricao,total,qtde,tipo,imprimiu) values ('200','FEIJAO',5,1,'D','N')");
  b->BtEmitirOrcamentoClick();
  EXPECT_TRUE(Roteiro.Mostrou(", não é permitido gerar orçamento com itens devolvidos  !!! Verifique !!!"));
  EXPECT_EQ(V("select count(*) from os"), "1");
}

TEST_F(CapturasTeste, OrcamentoReemitidoEmMinasComTruncamento) {
  Opcoes({"CaixaEmitirOrcamento"});
  ApagaOrcamentoCapturado = false;  // convorcsemapagar on
  MetodoAproximacao = "T";
  Proceda->EstadoEmpresa.Text = "MINAS GERAIS";
  Local("update estoque set precovenda=1.333 where codigo='300'");
  Orcamento("OR-00000077/10", "ANA", {"300 3 3 1.333"});
  TBalcao* b = Abrir();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  Roteiro.Responder("SIM");
  NaJanelaDeCaptura([](TCaixaCapturar* j) { DigitarNumero(j->OrcamentoNumero, "OR-00000077/10"); });
  b->BtCaixaCapturarOrcamentoClick();
  ASSERT_EQ(Itens(), "300:C:N") << Roteiro.Textos().toStdString();
  b->ComoPagarClick();
  b->Valor[1]->setText("4,00");
  b->SigaPreviaCaixaClick();
  ASSERT_FALSE(b->PnMemoBalcao->toPlainText().trimmed().isEmpty()) << Roteiro.Textos().toStdString();
  Roteiro.Limpar();
  b->BtEmitirOrcamentoClick();
  // The captured quote is still there: the new one takes a quote number.
  const QString novo = V("select numero from os where numero<>'OR-00000077/10'");
  ASSERT_TRUE(novo.startsWith("OR-0000")) << novo.toStdString() << Roteiro.Textos().toStdString();
  EXPECT_TRUE(Roteiro.Mostrou(", Número do Orçamento = [ OR-" + novo.mid(4) + " ].")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select format(total,2) from osdet where numero='" + novo + "'"), "3.99");
  EXPECT_EQ(V("select data from os where numero='" + novo + "'"), QDate::currentDate().toString("dd/MM/yyyy"));
}

// ---------------------------------------------------------------------------
// The next payment amount

TEST_F(CapturasTeste, SaidaDoValorPreencheOProximo) {
  TBalcao* b = Abrir();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  Local("insert into itbalcao (codigo,descricao,total,qtde,tipo,imprimiu) values ('100','ARROZ',100,1,'C','N')");
  b->SomaTotal();
  b->ComoPagarClick();
  ASSERT_TRUE(b->PnForma->isVisible()) << Roteiro.Textos().toStdString();
  Local("update cfbalcao set desconto=10");
  CaixaDb->CfBalcao.Atualizar();
  b->DbDesconto->setText("10,00");
  const auto sair = [](QWidget* campo) {
    QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(campo, &saida);
  };
  b->Valor[1]->clear();
  DigitarTeste(b->Valor[1], "50,00");
  sair(b->Valor[1]);
  EXPECT_DOUBLE_EQ(N("select pagamento2 from cfbalcao"), 40);
  EXPECT_EQ(b->Valor[2]->text(), "40,00");
  sair(b->Valor[2]);
  EXPECT_DOUBLE_EQ(N("select pagamento3 from cfbalcao"), 0);
  EXPECT_EQ(b->Valor[3]->text(), "0,00");
}

// ---------------------------------------------------------------------------
// The window's picture

TEST_F(CapturasTeste, JanelaDeCapturaNaTela) {
  PreVenda("PV0000000123", "MARIA DAS DORES", {"100 C 2 10 0"});
  PreVenda("PV0000000124", "JOSE", {"300 C 1 3 0"});
  Opcoes({"BalcaoVerOrcamentoCapturar"});
  TBalcao* b = Abrir();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  NaJanelaDeCaptura([](TCaixaCapturar* j) {
    EXPECT_TRUE(j->PnCapturarBalcao->isVisible());
    EXPECT_FALSE(j->PnCapturarOrcamento->isVisible());
    EXPECT_EQ(j->height(), j->PnCapturarBalcao->height() + 20);
    QApplication::setActiveWindow(j);
    j->BalcaoNumero->setFocus();
    // Down to the list, down again, up twice back to the number.
    TeclaTeste(j->BalcaoNumero, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), j->DbgCapturarBalcao);
    TeclaTeste(j->DbgCapturarBalcao, Qt::Key_Down);
    EXPECT_EQ(j->DbgCapturarBalcao->currentRow(), 1);
    TeclaTeste(j->DbgCapturarBalcao, Qt::Key_Up);
    TeclaTeste(j->DbgCapturarBalcao, Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), j->BalcaoNumero);
    const QImage imagem = j->grab().toImage();
    EXPECT_FALSE(imagem.isNull());
    const QString pasta = QString::fromLocal8Bit(qgetenv("VARNEL_CAPTURA"));
    if (!pasta.isEmpty()) {
      EXPECT_TRUE(imagem.save(pasta + "/caixa-capturar.png"));
    }
  });
  b->CapturarBalcaoClick();
  // Esc closed it without copying anything.
  EXPECT_EQ(V("select count(*) from itbalcao"), "0");
  EXPECT_TRUE(b->PnNumeroVenda->isHidden());
}

TEST_F(CapturasTeste, ConfirmacaoDoProduto) {
  for (const bool comFabricante : {true, false}) {
    QTimer::singleShot(0, [comFabricante] {
      auto* j = qobject_cast<TConfirmaProduto*>(QApplication::activeModalWidget());
      ASSERT_NE(j, nullptr);
      EXPECT_EQ(j->windowTitle(), "Confirmação de Produto");
      EXPECT_EQ(j->PnEscolhaProduto->text(), " ARROZ");
      EXPECT_EQ(j->PnEscolhaPreco->text(), " R$ 10,00");
      EXPECT_EQ(j->PnEscolhaCodigoFornecedor->isHidden(), !comFabricante);
      TeclaTeste(j->focusWidget() ? j->focusWidget() : j, comFabricante ? Qt::Key_Return : Qt::Key_Escape,
                 comFabricante ? "\r" : "\x1b");
    });
    EXPECT_EQ(ConfirmarProdutoCaptura("100", "ARROZ", "", "10,00", comFabricante ? "789" : ""), comFabricante);
  }
}

}  // namespace
