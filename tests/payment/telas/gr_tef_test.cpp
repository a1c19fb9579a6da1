// Card payments through the scripted TEF client and the emulated Bematech
// printer: the exchange files of a sale, approval and decline, the receipt
// copies on the printer with their confirmation, a printer failing in the
// middle of a receipt, the recovery of a pending transaction at the
// register's start, an administrative function, and two forms alive at once
// each with its own transaction and input block.
#include <QApplication>
#include <functional>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>

#include "fiscal_printer/cupom_fiscal.h"
#include "payment/telas/tef_teste.h"
#include "platform/aplicacao.h"
#include "platform/bloqueio_entrada.h"
#include "platform/tef_troca.h"

// Failures show lists of texts as texts.
inline void PrintTo(const QStringList& linhas, std::ostream* saida) {
  *saida << '"' << linhas.join("\" \"").toStdString() << '"';
}

namespace {

using Acao = TRoteiroTef::Acao;

class TefCartao : public TesteTef {
protected:
  // A coupon of one item paid with "Cartao", closed on the printer.
  void CupomPagoNoCartao(qint64 centavos) {
    TEcfEmulada& e = EcfEmulada();
    if (!e.Conectada()) e.Conectar("Emul");
    ASSERT_TRUE(e.AbrirCupom());
    ASSERT_TRUE(e.VenderItem(centavos));
    ASSERT_TRUE(e.IniciarFechamento());
    ASSERT_TRUE(e.Pagar("Cartao", centavos));
    ASSERT_TRUE(e.TerminarFechamento());
    cooCupom = QStringLiteral("%1").arg(e.Coo(), 6, 10, QLatin1Char('0'));
    inicioFita = int(e.Fita().size());
  }
  QStringList FitaNova() const { return EcfEmulada().Fita().mid(inicioFita); }
  bool Pagar(double valor, const QString& rede = "REDECARD") {
    return tef->Transacao("123", nullptr, valor, "Cartao", rede, "Pagamento");
  }
  // A paid card sale whose roll ends after `linhas` printed lines; at every
  // question the operator puts a new roll in and answers `resposta`.
  bool ImprimirComPapelAcabando(int linhas, const QString& resposta) {
    CupomPagoNoCartao(1234);
    if (!Pagar(12.34)) return false;
    EcfEmulada().DefinirPapelRestante(linhas);
    mensagens.clear();
    DefinirRoteiroMensagens([this, resposta](const MensagemMostrada& m) {
      mensagens << m.Texto;
      EcfEmulada().DefinirPapel(TPapelEcf::Ok);
      return resposta;
    });
    const bool impresso = Imprimir(12.34);
    DefinirRoteiroMensagens([](const MensagemMostrada&) { return QStringLiteral("NAO"); });
    return impresso;
  }
  bool Imprimir(double valor) {
    return tef->ImprimeImagemTEF("Cartão", QString(), cooCupom, valor, false, false, true, "vinculado");
  }

  QString cooCupom;
  QStringList mensagens;
  int inicioFita = 0;
};

const QStringList kComprovante{"REDE DE TESTE", "COMPROVANTE DE VENDA", "VALOR APROVADO"};

// The journal of the receipt printed twice after its heading lines: five
// blank lines and the cut after the first copy only.
QStringList DuasVias(QStringList linhas) {
  linhas << kComprovante;
  for (int i = 0; i < 5; ++i) linhas << QStringLiteral("  ");
  return linhas << QString::fromLatin1(LinhaCorteEcf) << kComprovante;
}

TEST_F(TefCartao, VendaAprovadaImprimeDuasViasEConfirma) {
  CupomPagoNoCartao(1234);
  ASSERT_TRUE(Pagar(12.34)) << Roteiro.Textos().toStdString();
  ASSERT_EQ(Pedidos("CRT").size(), 1);
  EXPECT_EQ(Pedidos("CRT")[0].Linhas,
            QStringList({"000-000 = CRT", "001-000 = 42", "003-000 = 1234", "004-000 = 0", "999-999 = 0"}));
  EXPECT_EQ(Valor("select Tef from contador", Nome()), "42");
  EXPECT_EQ(tef->Estado.LinhasComprovanteTef, kComprovante);
  EXPECT_TRUE(QFile::exists(tef->ArquivoLocal("intpos.999")));  // answered, not yet confirmed
  EXPECT_FALSE(QFile::exists(tef->ArquivoLocal("result.001")));
  EXPECT_TRUE(Pedidos("CNF").isEmpty());

  ASSERT_TRUE(Imprimir(12.34));
  EXPECT_EQ(FitaNova(), DuasVias({"COMPROVANTE CREDITO OU DEBITO", "Cartao 12,34"}));
  EXPECT_FALSE(EcfEmulada().VinculadoAberto());
  EXPECT_EQ(EcfEmulada().Cdc(), 1);

  ASSERT_EQ(Pedidos("CNF").size(), 1);
  EXPECT_EQ(Pedidos("CNF")[0].Linhas, QStringList({"000-000 = CNF", "001-000 = 42", "010-000 = REDECARD",
                                                   "012-000 = 000123", "027-000 = 0001", "999-999 = 0"}));
  EXPECT_FALSE(QFile::exists(tef->ArquivoLocal("intpos.999")));
  EXPECT_FALSE(tef->Bloqueio());
  EXPECT_FALSE(EntradaSistemaBloqueada());

  // No copies: the receipt is opened and closed empty, and still confirmed.
  ViaTef = 0;
  cliente->LimparRecebidas();
  CupomPagoNoCartao(500);
  ASSERT_TRUE(Pagar(5.00));
  EXPECT_EQ(Pedidos("CRT")[0].Campo("001"), "43");
  ASSERT_TRUE(Imprimir(5.00));
  EXPECT_EQ(FitaNova(), QStringList({"COMPROVANTE CREDITO OU DEBITO", "Cartao 5,00"}));
  EXPECT_FALSE(EcfEmulada().VinculadoAberto());
  EXPECT_EQ(Pedidos("CNF").size(), 1);
}

TEST_F(TefCartao, DecisaoDaResposta) {
  // Declined: the operator reads the client's message, the payment ends
  // silently and nothing is confirmed.
  cliente->Roteirizar("CRT", TRoteiroTef(Acao::Recusar, "CARTAO VENCIDO"));
  EXPECT_THROW(Pagar(10), EAbort);
  EXPECT_TRUE(Roteiro.Mostrou("CARTAO VENCIDO"));
  EXPECT_TRUE(Pedidos("CNF").isEmpty() && Pedidos("NCN").isEmpty());
  EXPECT_TRUE(tef->PnVendaCartao->isVisibleTo(tef.get()));

  // A VISANET answer that is not "0" does not approve, receipt or not.
  TRoteiroTef visa{Acao::Recusar};
  visa.Rede = "VISANET";
  cliente->Roteirizar("CRT", visa);
  EXPECT_THROW(Pagar(10, "VISANET"), EAbort);

  // An answer to an earlier transaction is thrown away and the wait goes on
  // until the answer to this one.
  cliente->Roteirizar("CRT", TRoteiroTef(Acao::IdAnterior));
  EXPECT_TRUE(Pagar(10));
  EXPECT_EQ(tef->Estado.Resposta.Identificacao, tef->Estado.IdentificacaoTef);

  // TecBan: status 25 ends the wait as not completed.
  cliente->Roteirizar("CRT", TRoteiroTef(Acao::Status25, "OPERACAO NAO CONCLUIDA"));
  QElapsedTimer relogio;
  relogio.start();
  EXPECT_THROW(Pagar(10, "TECBAN"), EAbort);
  EXPECT_LT(relogio.elapsed(), 4000);
  EXPECT_TRUE(Roteiro.Mostrou("OPERACAO NAO CONCLUIDA"));
  // ... while an approved TecBan sale is confirmed on receipt, in its folder.
  cliente->LimparRecebidas();
  EXPECT_TRUE(Pagar(10, "TECBAN"));
  ASSERT_EQ(Pedidos("CNF").size(), 1);
  EXPECT_EQ(Pedidos("CNF")[0].Arquivo, TrocaTef::TecBanReq);
  EXPECT_EQ(Pedidos("CRT")[0].Campo("031"), "10");

  // The dial manager does not answer: told within the time set, no abort.
  cliente->Roteirizar("ATV", TRoteiroTef(Acao::SemStatus));
  relogio.restart();
  EXPECT_FALSE(Pagar(10));
  EXPECT_LT(relogio.elapsed(), 3000);
  EXPECT_TRUE(Roteiro.Mostrou("Gerenciador padrão NÃO está Ativo!"));
}

TEST_F(TefCartao, Banese) {
  ASSERT_TRUE(Pagar(12.34, "BANESE")) << Roteiro.Textos().toStdString();
  ASSERT_EQ(Pedidos("SP").size(), 1);
  EXPECT_EQ(Pedidos("SP")[0].Linhas, QStringList({"SPOOOOTTTTC000000001234"}));
  const QStringList linhas = tef->Estado.LinhasComprovanteTef;
  ASSERT_EQ(linhas.size(), 3);
  EXPECT_EQ(linhas[0], QString("REDE DE TESTE").leftJustified(40));
  EXPECT_EQ(TrocaTef::LerArquivo(tef->ArquivoLocal("txt/banese.txt")), linhas);
  EXPECT_EQ(Pedidos("CF").size(), 1);

  // Not approved: asked whether to try again; "NAO" ends the payment.
  cliente->Roteirizar("SP", TRoteiroTef(Acao::Recusar));
  EXPECT_THROW(Pagar(12.34, "BANESE"), EAbort);
  EXPECT_TRUE(Roteiro.Mostrou("Não consegui receber dados do Banese deseja Tentar outra Vez ?"));
  EXPECT_EQ(Pedidos("CF").size(), 1);
}

TEST_F(TefCartao, ImpressoraFalhaNoMeioDoComprovante) {
  // The roll ends after the second receipt line; the operator changes it and
  // answers "SIM": the receipt is printed again from its first line.
  ASSERT_TRUE(ImprimirComPapelAcabando(4, "SIM"));
  EXPECT_EQ(mensagens, QStringList({"Impressora não responde, tentar novamente ? SIM ou NÃO"}));
  EXPECT_EQ(FitaNova(), DuasVias({"COMPROVANTE CREDITO OU DEBITO", "Cartao 12,34", kComprovante[0], kComprovante[1],
                                   "COMPROVANTE CREDITO OU DEBITO", "Cartao 12,34"}));
  EXPECT_EQ(Pedidos("CNF").size(), 1);
  EXPECT_TRUE(Pedidos("NCN").isEmpty());

  // "NAO": the transaction is not confirmed but answered with NCN, and the
  // operator is told it was cancelled.
  cliente->LimparRecebidas();
  EXPECT_FALSE(ImprimirComPapelAcabando(3, "NAO"));
  ASSERT_EQ(mensagens.size(), 2);
  EXPECT_EQ(mensagens[1], "Cancelada a transação:\r\n\r\nRede:REDECARD\r\nNSU:000123\r\nValor:12,34\r\n" +
                              (QString(16, ' ') + "\r\n").repeated(5));
  EXPECT_TRUE(Pedidos("CNF").isEmpty());
  ASSERT_EQ(Pedidos("NCN").size(), 1);
  EXPECT_EQ(Pedidos("NCN")[0].Campo("012"), "000123");
  EXPECT_FALSE(EcfEmulada().VinculadoAberto());
  EXPECT_EQ(FitaNova().size(), 3);
}

TEST_F(TefCartao, RecuperacaoDeTransacaoPendente) {
  bool vendaLimpa = false;
  LimparVendaTef = [&] { vendaLimpa = true; };
  LigarRecuperacaoTef();

  // Nothing pending: nothing shown, nothing answered.
  ASSERT_TRUE(VerificarCancelamentoTef);
  VerificarCancelamentoTef(1);
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(Pedidos("NCN").isEmpty());
  EXPECT_EQ(cliente->TiposRecebidos(), QStringList({"ATV"}));
  EXPECT_FALSE(vendaLimpa);

  // A dial sale answered but never confirmed, left by the last run.
  TrocaTef::GravarArquivo(tef->ArquivoLocal("intpos.999"),
                          TrocaTef::Conteudo({"000-000 = CRT", "001-000 = 17", "002-000 = 000321", "003-000 = 4550",
                                              "009-000 = 0", "010-000 = VISANET", "012-000 = 998877",
                                              "027-000 = FX", "999-999 = 0"}));
  tef.reset();
  tef = std::make_unique<TGrTef>();
  cliente->LimparRecebidas();
  VerificarCancelamentoTef(1);
  EXPECT_TRUE(Roteiro.Mostrou("Cancelada a transação:\r\n\r\nRede:VISANET\r\nNSU:998877\r\nValor:45,50\r\n"))
      << Roteiro.Textos().toStdString();
  const QList<TRequisicaoTef> ncn = Pedidos("NCN");
  ASSERT_EQ(ncn.size(), 1);
  EXPECT_EQ(ncn[0].Linhas, QStringList({"000-000 = NCN", "001-000 = 42", "010-000 = VISANET", "012-000 = 998877",
                                        "027-000 = FX", "999-999 = 0"}));
  EXPECT_TRUE(vendaLimpa);
  EXPECT_FALSE(QFile::exists(tef->ArquivoLocal("intpos.999")));
  EXPECT_FALSE(QFile::exists(tef->ArquivoLocal("result.001")));
}

// Two card forms alive at once, the register's with a card approved and its
// receipt still to print and a back-office one running an administrative
// function, made in either order: each runs its transaction on its own
// panel, prints its own receipt and confirms its own transaction.
TEST_F(TefCartao, CadaFormaComSuaTransacao) {
  ViaTef = 1;
  for (const bool administrativaAntes : {false, true}) {
    SCOPED_TRACE(administrativaAntes ? "administrativa aberta antes" : "administrativa aberta depois");
    std::unique_ptr<TGrTef> administrativa;
    if (administrativaAntes) {
      administrativa = std::make_unique<TGrTef>();
      tef = std::make_unique<TGrTef>();
    } else {
      tef = std::make_unique<TGrTef>();
      administrativa = std::make_unique<TGrTef>();
    }
    cliente->LimparRecebidas();
    TRoteiroTef venda;
    venda.Comprovante = QStringList({"COMPROVANTE DA VENDA"});
    venda.Nsu = "000111";
    cliente->Roteirizar("CRT", venda);
    TRoteiroTef relatorio;
    relatorio.Comprovante = QStringList({"RELATORIO DA REDE"});
    relatorio.Nsu = "000222";
    cliente->Roteirizar("ADM", relatorio);

    ASSERT_TRUE(Pagar(12.34)) << Roteiro.Textos().toStdString();
    const QString idVenda = Pedidos("CRT").value(0).Campo("001");
    const int inicioRelatorio = int(EcfEmulada().Fita().size());
    administrativa->AdminCancTEFClick();
    ASSERT_EQ(Pedidos("ADM").size(), 1);
    const QString idRelatorio = Pedidos("ADM")[0].Campo("001");
    EXPECT_NE(idRelatorio, idVenda);
    EXPECT_EQ(EcfEmulada().Fita().mid(inicioRelatorio),
              QStringList({"RELATORIO GERENCIAL", "RELATORIO DA REDE", "  ", "  ", "  ", "  ", "  ",
                           QString::fromLatin1(LinhaCorteEcf)}));

    // The register's panel still shows its sale, and its receipt, printed
    // once its coupon closed, is its own.
    EXPECT_EQ(tef->NCupom->text(), "000123");
    EXPECT_EQ(tef->ValorVenda->text().trimmed(), "12,34");
    EXPECT_EQ(tef->EdNumeroTransacao->text(), "000111");
    EXPECT_EQ(administrativa->EdNumeroTransacao->text(), "000222");
    CupomPagoNoCartao(1234);
    ASSERT_TRUE(Imprimir(12.34));
    EXPECT_EQ(FitaNova(), QStringList({"COMPROVANTE CREDITO OU DEBITO", "Cartao 12,34", "COMPROVANTE DA VENDA", "  ",
                                       "  ", "  ", "  ", "  ", QString::fromLatin1(LinhaCorteEcf)}));
    const QList<TRequisicaoTef> cnf = Pedidos("CNF");
    ASSERT_EQ(cnf.size(), 2);
    EXPECT_EQ(cnf[0].Campo("001") + " " + cnf[0].Campo("012"), idRelatorio + " 000222");
    EXPECT_EQ(cnf[1].Campo("001") + " " + cnf[1].Campo("012"), idVenda + " 000111");
  }
}

// A form freed with its input block on (a card approved whose receipt is
// never printed) takes the block and its blocking form with it. The card
// left pending is then answered by the pending check on a form of its own,
// from the exchange files, whether another form is open or not: the open
// form is neither used nor changed, and nothing is left behind.
TEST_F(TefCartao, NadaFicaDeUmaFormaFechada) {
  const auto janelas = [] {
    int formas = 0, bloqueios = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      formas += qobject_cast<TGrTef*>(w) != nullptr;
      bloqueios += qobject_cast<TGrTefBloqueio*>(w) != nullptr;
    }
    return std::make_pair(formas, bloqueios);
  };
  LigarRecuperacaoTef();
  for (const bool formaAberta : {false, true}) {
    SCOPED_TRACE(formaAberta ? "com outra forma aberta" : "sem forma aberta");
    tef = std::make_unique<TGrTef>();
    ASSERT_TRUE(Pagar(12.34)) << Roteiro.Textos().toStdString();
    EXPECT_TRUE(EntradaSistemaBloqueada());
    EXPECT_EQ(janelas(), std::make_pair(1, 1));
    tef.reset();
    EXPECT_FALSE(EntradaSistemaBloqueada());
    EXPECT_EQ(janelas(), std::make_pair(0, 0));

    if (formaAberta) {
      tef = std::make_unique<TGrTef>();
      tef->EdNomeRede->setText("TECBAN");
    }
    cliente->LimparRecebidas();
    VerificarCancelamentoTef(0);
    const QList<TRequisicaoTef> ncn = Pedidos("NCN");
    ASSERT_EQ(ncn.size(), 1) << cliente->TiposRecebidos().join(' ').toStdString();
    EXPECT_EQ(ncn[0].Arquivo, TrocaTef::DialReq);
    EXPECT_EQ(ncn[0].Campo("012"), "000123");
    EXPECT_EQ(janelas(), std::make_pair(formaAberta ? 1 : 0, 0));
    if (formaAberta) {
      EXPECT_EQ(tef->EdNomeRede->text(), "TECBAN");
    }
  }
}

// The manager check answered only by its own status: the one the client
// left for the card's request (read through its response, never removed)
// says nothing of a manager that stopped since, and taken for the check's
// it would leave the check in the folder for the next request to be
// written over while the client reads it.
TEST_F(TefCartao, VerificacaoRespondidaSoPeloProprioStatus) {
  const auto statusDoCartao = [&] {
    TrocaTef::GravarArquivo(tef->ArquivoTroca(TrocaTef::DialSts),
                            TrocaTef::Conteudo({"000-000 = CRT", "001-000 = 41", "999-999 = 0"}));
  };
  cliente->Roteirizar("ATV", TRoteiroTef(Acao::SemStatus));
  statusDoCartao();
  EXPECT_FALSE(tef->TefNoAr());
  EXPECT_TRUE(Roteiro.Mostrou("Gerenciador padrão NÃO está Ativo!")) << Roteiro.Textos().toStdString();

  // The client answering: the check is true once the client took it.
  for (int vez = 0; vez < 3; ++vez) {
    statusDoCartao();
    EXPECT_TRUE(tef->TefNoAr()) << vez;
    EXPECT_FALSE(QFile::exists(tef->ArquivoTroca(TrocaTef::DialReq))) << vez;
    EXPECT_FALSE(QFile::exists(tef->ArquivoTroca(TrocaTef::DialSts))) << vez;
  }
}

TEST_F(TefCartao, RespostaIncompletaEComoNenhumaResposta) {
  // The client's answer cut short or with a false receipt count: the wait
  // goes on as if nothing had come, until the time set; the payment is not
  // approved and nothing is confirmed.
  AjustesTef().LimiteRespostaMs = 300;
  const auto contagem = [](const QString& valor) {
    return [valor](QStringList l) {
      for (QString& x : l)
        if (x.startsWith("028")) x = "028-000 = " + valor;
      return l;
    };
  };
  const struct {
    const char* caso;
    std::function<QStringList(const QStringList&)> mudar;
  } casos[] = {
      {"cortada depois do status", [](const QStringList& l) { return l.mid(0, 5); }},
      {"contagem que estoura", contagem("2147483647")},
      {"contagem que não é número", contagem("TRES")},
      {"sem a linha final", [](const QStringList& l) { return l.mid(0, l.size() - 1); }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    TRoteiroTef r;
    r.Mudar = c.mudar;
    cliente->Roteirizar("CRT", r);
    cliente->LimparRecebidas();
    EXPECT_THROW(Pagar(12.34), EAbort);
    EXPECT_TRUE(Pedidos("CNF").isEmpty());
    EXPECT_FALSE(tef->Estado.Resposta.Aprovada());
    EXPECT_FALSE(QFile::exists(tef->ArquivoLocal("intpos.999")));
  }
  // A whole answer after them is approved as ever.
  EXPECT_TRUE(Pagar(12.34));
}

TEST_F(TefCartao, AdministrativaImpressaComoRelatorioGerencial) {
  tef->AdminCancTEFClick();
  ASSERT_EQ(Pedidos("ADM").size(), 1);
  EXPECT_EQ(Pedidos("ADM")[0].Linhas, QStringList({"000-000 = ADM", "001-000 = 42", "999-999 = 0"}));
  EXPECT_EQ(EcfEmulada().Fita(), DuasVias({"RELATORIO GERENCIAL"}));
  EXPECT_FALSE(EcfEmulada().RelatorioAberto());
  EXPECT_EQ(Pedidos("CNF").size(), 1);
  EXPECT_FALSE(tef->Estado.ModoAdministrativoTef);
}

TEST_F(TefCartao, PainelAlternativoECancelamento) {
  TipoTef = "Sotech";
  AjustesTef().ProcessoAtivo = [](const QString& nome) { return nome == "javaw.exe"; };
  const auto tecla = [&](int t, Qt::KeyboardModifiers m) {
    QKeyEvent e(QEvent::KeyPress, t, m);
    QApplication::sendEvent(tef.get(), &e);
  };
  tecla(Qt::Key_F1, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(tef->ModoSotech.isEmpty());
  tecla(Qt::Key_F1, Qt::ControlModifier);
  EXPECT_EQ(tef->ModoSotech, "TipoVisa");
  EXPECT_TRUE(tef->PnAdmTefSotech->isVisibleTo(tef.get()));

  // After a cancellation every administrative request of the run says so.
  tef->CancalamentoSotechClick();
  tef->ReimpressaoSotechClick();
  const QList<TRequisicaoTef> adm = Pedidos("ADM");
  ASSERT_EQ(adm.size(), 2);
  for (const TRequisicaoTef& p : adm) EXPECT_EQ(p.Campo("011"), "10");

  // Without the manager's process the check fails with its message.
  AjustesTef().ProcessoAtivo = [](const QString&) { return false; };
  EXPECT_FALSE(tef->TefNoAr());
  EXPECT_TRUE(Roteiro.Mostrou("Gerenciador Padrão não está Ativo!"));
}

}  // namespace

namespace {

TEST_F(TefCartao, PainelDoCartao) {
  tef->EdNomeRede->setText("REDECARD");
  tef->EdNumeroTransacao->setText("000123");
  tef->ValorVenda->setText("   12,34");
  tef->msgoperador->setPlainText("TRANSACAO NEGADA");
  tef->msgcliente->setPlainText("RETIRE O CARTAO");
  tef->AtivaPnVendaCartao("NCN");
  EXPECT_EQ(tef->PnTitVendaCartao->text(), "Transação Cancelada");
  for (QWidget* w : std::initializer_list<QWidget*>{tef->LbRede, tef->LbTransacao, tef->LbValorVenda,
                                                    tef->MensagemOperador, tef->MensagemCliente})
    EXPECT_TRUE(w->isVisibleTo(tef.get())) << w->metaObject()->className();
  EXPECT_FALSE(tef->LbDocumento->isVisibleTo(tef.get()));
  tef->show();
  const QPixmap imagem = tef->grab();
  EXPECT_FALSE(imagem.isNull());
  // A picture of the panel for the documentation, on request.
  if (!qEnvironmentVariableIsEmpty("VARNEL_CAPTURA_TEF")) imagem.save(qEnvironmentVariable("VARNEL_CAPTURA_TEF"));
}

}  // namespace
