// Cancelling an issued NF-e from the issuing screen against the emulated
// authority: the movement kept under a new number or given up, the refusals
// that change nothing, a failure of the database mid-update undone and
// completed by a second cancellation; and the voiding of a number range.
#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableWidget>

#include "nfe/emissao_autoridade_teste.h"
#include "schema/generico_db.h"
#include "shared/janelas_botoes.h"
#include "support/teclas_teste.h"

namespace {

// Drives the cancel and void panels of the issuing screen with real key presses, then checks what
// the user was told, what the authority received and what the tables hold. The cancellation tests
// seed a sale or service order, let Emitida issue its note and open the list, and run Cancelar
// over the panel. Roteiro, the emulated authority and the database are shared state: messages and
// requests are cleared before a step is judged, and the answer to the confirmation is queued
// before Cancelar, because the question comes up while it runs. Linhas and Retrato turn table
// contents into strings, so that "nothing changed" is one comparison.
class NfeCancelamentoTeste : public NfeEmissaoAutoridade {
protected:
  void SetUp() override {
    NfeEmissaoAutoridade::SetUp();
    // These tables come on top of the base fixture's. Retrato reads contador, recpag and caixa,
    // and FalhaNoMeio drops grademovimento to make the update fail.
    TGenericoDb db;
    db.CriaContador();
    db.CriaRecPag();
    db.CriaCaixa();
    db.CriaGradeMovimento();
    db.CriaSerieVn();
    db.CriaUnidade();
    // Stock of P1 starts at 10. Seeding sale lines by SQL does not lower it, so the balances
    // expected later count from 10.
    Rede("insert into estoque (empresa,codigo,descricao,saldo,unidade) values ('E1','P1','PARAFUSO',10,'UN')");
  }
  // The key goes to whichever widget holds the focus, not to a named one, so a wrong tab order or
  // a lost focus shows up as a failure. Pending events are run after the key so that the next one
  // finds the focus already moved. A failed ASSERT leaves only this function; the caller carries
  // on.
  static void tecla(int tecla, const QString& texto = QString()) {
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    TeclaTeste(QApplication::focusWidget(), tecla, texto);
    QApplication::processEvents();
  }
  // The screen shown at a size, its note issued and listed.
  TNotaFiscalEletronica* Emitida(const QString& numero, int nota, const QSize& tamanho = QSize(1366, 768)) {
    TNotaFiscalEletronica* t = Tela(numero);
    Emitir(t, nota);
    t->show();
    t->activateWindow();
    // Only ever shrinks the window, and keeps 40 pixels off the height: 1024x768 allows at most
    // 1024x728.
    t->resize(qMin(t->width(), tamanho.width()), qMin(t->height(), tamanho.height() - 40));
    QApplication::processEvents();
    // Qt does not resize a window below its minimum size, so a layout too wide for the screen
    // fails here.
    EXPECT_LE(t->width(), tamanho.width());
    t->AbrirListaDanfe();
    return t;
  }
  // The user's road: "Cancelar", the justification typed, the option by
  // Tab and Space (none when `opcao` is 0; 1 keeps, 2 gives up), "Siga".
  void Cancelar(TNotaFiscalEletronica* t, const QString& motivo, int opcao) {
    t->btnCancNF->setFocus();
    tecla(Qt::Key_Space);
    // Holds only if the panel was hidden before, which is why a test that cancels repeatedly may
    // hide it between rounds.
    ASSERT_TRUE(t->PnCancelamento->isVisible());
    EXPECT_TRUE(t->rect().contains(t->PnCancelamento->geometry()));
    ASSERT_EQ(QApplication::focusWidget(), t->EdMotivoCancelamento);
    const QStringList linhas = motivo.split('\n');
    // Return is pressed between lines, not before the first: "Venda\nduplicada" types "Venda",
    // Return, "duplicada", and a reason of one line sends no Return.
    for (int i = 0; i < linhas.size(); ++i) {
      if (i) tecla(Qt::Key_Return, "\r");
      DigitarTeste(QApplication::focusWidget(), linhas[i]);
    }
    // The number of Tabs equals the option: one from the reason reaches CkManterNota, two reach
    // CkApagarNota. With 0 the focus stays in the reason and no option is marked.
    for (int i = 0; i < opcao; ++i) tecla(Qt::Key_Tab);
    if (opcao) {
      EXPECT_EQ(QApplication::focusWidget(), opcao == 1 ? t->CkManterNota : t->CkApagarNota);
      tecla(Qt::Key_Space);
    }
    // Pictures are taken only when the variable is set. The width in the name keeps runs at
    // different sizes apart; a later call at the same width overwrites the earlier picture.
    if (const QString captura = qEnvironmentVariable("VARNEL_CAPTURA"); !captura.isEmpty() && opcao)
      t->grab().save(captura + QStringLiteral("/nfe-cancelamento-%1.png").arg(t->width()));
    // Focus is set directly because the distance in Tabs would depend on the option chosen.
    t->CancelamentoSiga->setFocus();
    tecla(Qt::Key_Space);
  }
  // Fields are joined by "|" and rows by ";", so two rows of two fields read "a|1;b|C" and no rows
  // give an empty string. Rows keep the order of the query, so a query that may return several
  // needs its own "order by".
  QString Linhas(const QString& sql) {
    TConsulta q(&Proceda->VarnelRede);
    q.SetSQL(sql);
    q.Open();
    QStringList r;
    for (q.First(); !q.Eof(); q.Next()) {
      QStringList c;
      for (int i = 0; i < q.FieldCount(); ++i) c << q.Fields(i).AsString();
      r << c.join('|');
    }
    return r.join(';');
  }
  // Everything a cancellation may touch, to compare before and after.
  QString Retrato() {
    // The whole of contador is included, so a number consumed by a cancellation that was refused
    // or undone also counts as a change. The table grademovimento is not read, so this still works
    // after a test drops it.
    return Linhas("select numero,tipo,placa,coalesce(nf,'') from venda order by recno") + "#" +
           Linhas("select numero,tipo,codigo from vendadet order by recno") + "#" +
           Linhas("select numero,tipo from os order by recno") + "#" + Linhas("select numero from osdet order by recno") +
           "#" + Linhas("select documento from recpag order by recno") + "#" +
           Linhas("select documento from caixa order by recno") + "#" + Linhas("select codigo,round(saldo) from estoque where codigo='P1'") + "#" +
           Linhas("select numero,autorizacao from danfe order by recno") + "#" + Linhas("select * from contador");
  }
};

TEST_F(NfeCancelamentoTeste, ManterAVendaRenumeraParcelasEDanfeSegueOCv) {
  Movimento("VN000010");
  Rede("update venda set tipo='1'");
  Rede("insert into vendadet (numero,empresa,codigo,qtde,tipo) values ('VN000010','E1','P1',2,'1')");
  // VN0000101 begins with the same characters as VN000010. Its payable must keep its name, which a
  // match on the bare prefix would break.
  Rede("insert into recpag (documento,empresa) values ('VN000010-F01','E1'),('VN000010-F02','E1'),"
       "('VN0000101-F01','E1')");
  TNotaFiscalEletronica* t = Emitida("VN000010", 301, QSize(1024, 768));
  Roteiro.Limpar();
  Roteiro.Responder("SIM");
  Cancelar(t, "Venda digitada em duplicidade", 1);
  EXPECT_TRUE(Roteiro.Mostrou("tem certeza que deseja cancelar a nota fiscal [ 00000123 ] associado ao movimento de "
                              "número [ VN000010 ]"))
      << Roteiro.Textos().toStdString();
  EXPECT_TRUE(Roteiro.Mostrou("Evento registrado e vinculado a NF-e"));
  EXPECT_TRUE(Roteiro.Mostrou("Cancelamento de nota fiscal realizada com sucesso !!!")) << Roteiro.Textos().toStdString();
  // The authority's answer and the end, both told as the success they are:
  // green, never in the red of a warning.
  for (const MensagemMostrada& m : Roteiro.Mensagens())
    if (m.Texto.contains("Evento registrado") || m.Texto.contains("realizada com sucesso"))
      EXPECT_EQ(m.Cor, CorMensagem::Verde) << m.Texto.toStdString();

  const QString c = Valor("select numero from venda where tipo='C'");
  const QString r = Valor("select numero from venda where tipo='1'");
  EXPECT_TRUE(c.startsWith("CV-")) << c.toStdString();
  EXPECT_TRUE(r.startsWith("VN-")) << r.toStdString();
  // The CV- sale carries the cancelled note's number and type, and keeps the old movement number
  // in placa.
  EXPECT_EQ(Linhas("select placa,coalesce(nf,''),coalesce(tiponota,'') from venda where numero='" + c + "'"),
            "VN000010|00000123|E");
  // Two bars with nothing around them mean all three fields are empty: the sale that goes on no
  // longer points to the cancelled note.
  EXPECT_EQ(Linhas("select coalesce(nf,''),coalesce(emissao,''),coalesce(tiponota,'') from venda where numero='" + r + "'"),
            "||");
  // The one seeded line now exists twice, once under each sale; '1' sorts before 'C'.
  EXPECT_EQ(Linhas("select numero,tipo from vendadet order by tipo"), r + "|1;" + c + "|C");
  EXPECT_EQ(Linhas("select documento,coalesce(nf,'') from recpag order by recno"),
            r + "-F01|;" + r + "-F02|;VN0000101-F01|");
  EXPECT_EQ(Linhas("select numero,autorizacao from danfe"), c + "|Cancelada");
  // The sale stands, so no goods come back and the balance stays at 10.
  EXPECT_EQ(Linhas("select codigo,round(saldo) from estoque where codigo='P1'"), "P1|10");
  // The event: sequence 1, the note's own protocol, three seconds before the clock.
  const TSefazEmulada::Requisicao ultimo = sefazDosTestes().Requisicoes().last();
  EXPECT_TRUE(ultimo.SoapAction.contains("RecepcaoEvento"));
  EXPECT_TRUE(ultimo.Corpo.contains("<nSeqEvento>1</nSeqEvento>"));
  EXPECT_TRUE(ultimo.Corpo.contains("<tpEvento>110111</tpEvento>"));
  EXPECT_TRUE(ultimo.Corpo.contains("<xJust>Venda digitada em duplicidade</xJust>"));
}

TEST_F(NfeCancelamentoTeste, DesistirDaOrdemDeServicoDevolveEstoqueEPassaAVendaComoCv) {
  Rede("insert into os (numero,empresa,cliente,natureza,nf,data,tipo) values ('OS000020','E1','A&B COMERCIO','5102',"
       "'00000124','2026-12-10','0')");
  // These 3 units are what giving up returns to stock: 10 + 3 = 13 below.
  Rede("insert into osdet (numero,empresa,codigo,qtde,tipo) values ('OS000020','E1','P1',3,'0')");
  // OS0000201 is a different order whose number starts like the cancelled one; its payable and its
  // cash entry must survive.
  Rede("insert into recpag (documento,empresa) values ('OS000020-F01','E1'),('OS0000201-F01','E1')");
  Rede("insert into caixa (documento,empresa) values ('OS000020','E1'),('OS0000201','E1')");
  TNotaFiscalEletronica* t = Emitida("OS000020", 302);
  Roteiro.Limpar();
  Roteiro.Responder("SIM");
  Cancelar(t, "Servico nao realizado pelo cliente", 2);
  EXPECT_TRUE(Roteiro.Mostrou("Cancelamento de nota fiscal realizada com sucesso !!!")) << Roteiro.Textos().toStdString();
  const QString c = Valor("select numero from venda where tipo='C'");
  EXPECT_TRUE(c.startsWith("CV-")) << c.toStdString();
  EXPECT_EQ(Valor("select count(*) from os"), "0");
  EXPECT_EQ(Valor("select count(*) from osdet"), "0");
  // The order's line has left osdet and reappears here, under the new CV- number.
  EXPECT_EQ(Linhas("select numero,tipo,codigo from vendadet"), c + "|C|P1");
  EXPECT_EQ(Linhas("select codigo,round(saldo) from estoque where codigo='P1'"), "P1|13");
  EXPECT_EQ(Linhas("select documento from recpag"), "OS0000201-F01");
  EXPECT_EQ(Linhas("select documento from caixa"), "OS0000201");
  EXPECT_EQ(Linhas("select numero,autorizacao from danfe"), c + "|Cancelada");
}

TEST_F(NfeCancelamentoTeste, RecusasNaoMudamNada) {
  Movimento("VN000010");
  Rede("update venda set tipo='1'");
  Rede("insert into recpag (documento,empresa) values ('VN000010-F01','E1')");
  TNotaFiscalEletronica* t = Emitida("VN000010", 303);
  // Taken once, after issuing, and compared after each case, so a change made by one case cannot
  // become the baseline of the next.
  const QString antes = Retrato();
  // The field opcao has the meaning it has in Cancelar. The field enviou tells whether an event
  // should reach the authority: the first three cases are stopped in the screen, the last two are
  // refused by the reply.
  struct Caso {
    const char* nome;
    const char* motivo;
    int opcao;
    int codigoEvento;
    int adiante;  // seconds the workstation's clock is ahead
    const char* mensagem;
    bool enviou;
  } casos[] = {
      {"sem opcao", "Venda digitada em duplicidade", 0, 0, 0, "Define se a venda deve ser mantida ou não !!!", false},
      {"em branco", "   ", 1, 0, 0, "Motivo do concelamento não pode ficar em branco !!!", false},
      {"14 letras", "Venda duplicad", 1, 0, 0, "Preencha pelo menos 15 caracteres no motivo do cancelamento!", false},
      {"136", "Venda digitada em duplicidade", 1, 136, 0, "não foi possível cancelar", true},
      {"578", "Venda digitada em duplicidade", 1, 0, 3600,
       "nao pode ser maior que a data do processamento. Ajuste a data/hora do sistema.", true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TSefazEmulada::Comportamento modo;
    modo.CodigoEvento = c.codigoEvento;
    sefazDosTestes().DefinirComportamento(QStringLiteral("SP.homologacao"), modo);
    // The screen calls this clock later, so the lambda holds its own copy of the case. Only the
    // last case shifts it, by 3600 seconds, which puts the event an hour ahead of the authority's
    // time.
    t->Relogio = [c] { return QDateTime::currentDateTime().addSecs(c.adiante); };
    // Drops the requests of the issuing and of earlier cases, so that an event found below belongs
    // to this case.
    sefazDosTestes().LimparRequisicoes();
    Roteiro.Limpar();
    // The confirmation would be accepted in every case, so a refusal cannot come from a "no" to
    // that question.
    Roteiro.Responder("SIM");
    Cancelar(t, QString::fromUtf8(c.motivo), c.opcao);
    EXPECT_TRUE(Roteiro.Mostrou(QString::fromUtf8(c.mensagem))) << Roteiro.Textos().toStdString();
    bool enviou = false;
    for (const auto& q : sefazDosTestes().Requisicoes()) enviou |= q.SoapAction.contains("RecepcaoEvento");
    EXPECT_EQ(enviou, c.enviou);
    EXPECT_EQ(Retrato(), antes);
    // Hidden so that the visibility check in the next Cancelar proves that the button opened the
    // panel again.
    t->PnCancelamento->hide();
  }
  // The same words over two lines pass the length check: the line break counts.
  sefazDosTestes().DefinirComportamento(QStringLiteral("SP.homologacao"), {});
  t->Relogio = [] { return QDateTime::currentDateTime(); };
  Roteiro.Limpar();
  Roteiro.Responder("SIM");
  // Five letters and nine make 14, one short of the minimum of 15; the break between them makes up
  // the difference.
  Cancelar(t, "Venda\nduplicada", 1);
  EXPECT_FALSE(Roteiro.Mostrou("Preencha pelo menos 15")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Valor("select autorizacao from danfe"), "Cancelada");
}

TEST_F(NfeCancelamentoTeste, FalhaNoMeioDesfazTudoENovoCancelamentoConclui) {
  Movimento("VN000010");
  Rede("update venda set tipo='1'");
  Rede("insert into vendadet (numero,empresa,codigo,qtde,tipo) values ('VN000010','E1','P1',2,'1')");
  Rede("insert into recpag (documento,empresa) values ('VN000010-F01','E1'),('VN000010-F02','E1')");
  TNotaFiscalEletronica* t = Emitida("VN000010", 304);
  // The size-grid table gone: its statement, one of the last, fails.
  Rede("drop table grademovimento");
  // Taken after the drop, so it describes the state the failed update has to return to.
  const QString antes = Retrato();
  Roteiro.Limpar();
  Roteiro.Responder("SIM");
  Cancelar(t, "Venda digitada em duplicidade", 1);
  EXPECT_TRUE(Roteiro.Mostrou("a nota fiscal está cancelada na Sefaz, mas o movimento não foi alterado"))
      << Roteiro.Textos().toStdString();
  EXPECT_FALSE(Roteiro.Mostrou("realizada com sucesso"));
  EXPECT_EQ(Retrato(), antes);

  TGenericoDb().CriaGradeMovimento();
  Roteiro.Limpar();
  Roteiro.Responder("SIM");
  Cancelar(t, "Venda digitada em duplicidade", 1);
  // The first attempt had already registered the event, so the authority answers that it is a
  // duplicate. The screen must take that as cancelled and go on to the tables, or the movement
  // could never catch up with the note.
  EXPECT_TRUE(Roteiro.Mostrou("Rejeicao: Duplicidade de Evento")) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(Roteiro.Mostrou("Cancelamento de nota fiscal realizada com sucesso !!!"));
  const QString r = Valor("select numero from venda where tipo='1'");
  EXPECT_TRUE(r.startsWith("VN-"));
  EXPECT_EQ(Linhas("select documento from recpag order by recno"), r + "-F01;" + r + "-F02");
  EXPECT_EQ(Valor("select autorizacao from danfe"), "Cancelada");
  // A third time: the note stands cancelled, nothing more is done.
  const QString depois = Retrato();
  Roteiro.Limpar();
  Roteiro.Responder("SIM");
  Cancelar(t, "Venda digitada em duplicidade", 1);
  EXPECT_TRUE(Roteiro.Mostrou("não foi possível cancelar")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Retrato(), depois);
}

TEST_F(NfeCancelamentoTeste, InutilizacaoConfereOsCamposEEnviaAFaixa) {
  Movimento("VN000010");
  TNotaFiscalEletronica* t = Emitida("VN000010", 305);
  t->btnInutilizar->setFocus();
  tecla(Qt::Key_Space);
  // The issuer's CNPJ as typed on the issuer page.
  t->edtEmitCNPJ->setText("11.222.333/0001-81");
  ASSERT_TRUE(t->PnInutiliza->isVisible());
  EXPECT_TRUE(t->rect().contains(t->PnInutiliza->geometry()));
  ASSERT_EQ(QApplication::focusWidget(), t->EdInutilizaAno);
  // Each row has a single wrong field, so the message can come from that check alone. The member
  // pointer names the field that must receive the focus; null means the focus is not checked.
  struct Caso {
    const char *ano, *inicio, *fim, *motivo, *mensagem;
    QLineEdit* TNotaFiscalEletronica::*foco;
  } casos[] = {
      {"2012", "10", "10", "numeracao pulada na emissao", "o ano deve ter apenas 2 dígitos", &TNotaFiscalEletronica::EdInutilizaAno},
      {"ab", "10", "10", "numeracao pulada na emissao", "o ano está com valor incorreto", &TNotaFiscalEletronica::EdInutilizaAno},
      {"12", "11", "10", "numeracao pulada na emissao", "o número final não pode ser menor que o incial",
       &TNotaFiscalEletronica::EdInutilizaFim},
      {"12", "0", "10", "numeracao pulada na emissao", "o número inicial está com valor incorreto",
       &TNotaFiscalEletronica::EdInutilizaInicio},
      {"12", "10", "10", "   ", "o motivo não pode ficar em branco", nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensagem);
    t->EdInutilizaAno->setText(c.ano);
    t->EdInutilizaInicio->setText(c.inicio);
    t->EdInutilizaFim->setText(c.fim);
    t->MeInutilizaMotivo->setPlainText(c.motivo);
    Roteiro.Limpar();
    // Also removes the requests made while issuing, so the list is empty unless this click sends
    // something.
    sefazDosTestes().LimparRequisicoes();
    t->BtSigaInutiliza->click();
    EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("ANA, ") + QString::fromUtf8(c.mensagem))) << Roteiro.Textos().toStdString();
    if (c.foco) {
      EXPECT_EQ(QApplication::focusWidget(), t->*c.foco);
    }
    EXPECT_TRUE(sefazDosTestes().Requisicoes().isEmpty());
    EXPECT_TRUE(t->PnInutiliza->isVisible());
  }
  // First 10 and last 10 void one number; typed as a user does.
  t->EdInutilizaAno->clear();
  t->EdInutilizaAno->setFocus();
  DigitarTeste(QApplication::focusWidget(), "12");
  // The last case left only spaces here. The first and last numbers are not typed again: both
  // still hold the 10 set by that case.
  t->MeInutilizaMotivo->clear();
  t->MeInutilizaMotivo->setFocus();
  DigitarTeste(QApplication::focusWidget(), "numeracao pulada na emissao");
  Roteiro.Limpar();
  t->BtSigaInutiliza->setFocus();
  tecla(Qt::Key_Space);
  EXPECT_TRUE(t->MemoResp->toPlainText().contains("<cStat>102</cStat>")) << Roteiro.Textos().toStdString();
  // The panel closes once the range is accepted, while the refusals above left it open with the
  // values still in place.
  EXPECT_FALSE(t->PnInutiliza->isVisible());
}

}  // namespace
