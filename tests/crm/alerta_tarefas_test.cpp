// The task alerts: made for the logged user from the organizer's activities
// and entries, counted on the window's buttons (the stored "Não Visto"),
// pushed back by "Siga" and "Descartar", opened in the organizer, and
// dropped when the window closes.
#include <QComboBox>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>

#include "crm/dados/alertas_dados.h"
#include "crm/telas/alerta_tarefas.h"
#include "mensageiro_teste.h"
#include "shell/teclado_teste.h"

namespace {

class AlertaTarefas : public Mensageiro {
protected:
  QString L(const QString& sql) { return Proceda->ValorSqlSeguro(sql, &Proceda->VarnelLocal); }
  void Alerta(const QString& aplicativo, const QString& situacao, const QString& documento, qint64 relacionado,
              const QString& atividade) {
    Proceda->ExecutaLocal(QStringLiteral("insert into quorelalerta (RecnoRelacionado,AplicativoRelacionado,"
                                         "ClienteAssunto,Atividade,Situacao,DataHoraAviso,DataHoraCriacao,usuario,"
                                         "Documento) values (%1,'%2','CLIENTE %3','%4','%5','2025-03-05 09:00:00',"
                                         "'2025-03-05 09:00:00','ANA','%3')")
                              .arg(relacionado)
                              .arg(aplicativo, documento, atividade, situacao));
  }
  TQuorelAgendamentoTarefas* Janela() {
    auto* a = new TQuorelAgendamentoTarefas;
    Ativar(a);
    return a;
  }
};

// The messenger's panel is put away (hidden, not minimised: the window
// manager would take the main window it belongs to down with it) while the
// alert is up, and shown again when the alert closes.
TEST_F(AlertaTarefas, PainelGuardadoEnquantoOAlertaEstaAberto) {
  TQuorellUsuario* painel = Painel("ANA");
  ASSERT_TRUE(painel->isVisible());
  Janela();
  ASSERT_NE(QuorelAgendamentoTarefas, nullptr);
  EXPECT_FALSE(painel->isVisible());
  EXPECT_FALSE(painel->isMinimized());
  QuorelAgendamentoTarefas->close();
  EXPECT_TRUE(painel->isVisible());
  EXPECT_FALSE(painel->isMinimized());
}

TEST_F(AlertaTarefas, ProduzidosDoOrganizador) {
  Atividade("AT-00000001/25", "PADARIA", "ANA", "SUPORTE");  // ANA's entry unseen
  Atividade("AT-00000002/25", "MERCADO", "ANA", "SUPORTE", "BETO", "F", 60, "'2025-03-04 18:00:00'");
  Rede("update andamat set lido='2025-03-05 09:10:00' where numero='AT-00000002/25'");  // seen, not acknowledged
  Rede("update atendcli set alerta='2025-03-05 09:30:00' where numero='AT-00000001/25'");
  Atividade("AT-00000003/25", "FARMACIA", "BETO", "SUPORTE", "ANA");
  Rede("update andamat set fim='2025-03-05 09:00:00' where numero='AT-00000003/25'");  // all concluded
  Atividade("AT-00000004/25", "OUTRO", "BETO", "SUPORTE");  // not ANA's
  Proceda->ApelidoUsuario.Text = "ANA";
  GerarAlertasTarefas();
  EXPECT_EQ(L("select group_concat(concat_ws('|',AplicativoRelacionado,Situacao,Documento) order by recno "
              "separator ';') from quorelalerta"),
            "Tessara|Andamento Alerta|AT-00000001/25;Tessara|Atrasado|AT-00000002/25;"
            "Tessara|Pendente Conclusão|AT-00000003/25;Andamento|Não Visto|AT-00000001/25;"
            "Andamento|Não Ciente|AT-00000002/25");
  // Made afresh, not added twice.
  Proceda->AtivadorTimer();
  EXPECT_EQ(L("select count(*) from quorelalerta"), "5");
  // The hub's alert poll opens the window on them.
  Proceda->TempoAlertaTimer();
  ASSERT_NE(QuorelAgendamentoTarefas, nullptr);
  EXPECT_EQ(QuorelAgendamentoTarefas->BtNaoVisto->text(), "1 Não Visto");
  EXPECT_EQ(QuorelAgendamentoTarefas->BtPendenteConclusao->text(), "1 Pendente Conclusão");
  QuorelAgendamentoTarefas->close();
}

// A reminder timed a few minutes after the login shows at the first poll
// after its time, without waiting for the activation timer.
TEST_F(AlertaTarefas, LembreteComHoraNaPrimeiraVerificacaoDepois) {
  Atividade("AT-00000001/25", "PADARIA", "ANA", "SUPORTE");
  Rede("update andamat set lido='2025-03-05 09:10:00',ciente='2025-03-05 09:10:00'");
  Rede("update atendcli set alerta='2025-03-05 10:05:00'");
  Proceda->ApelidoUsuario.Text = "ANA";
  Proceda->AtivadorTimer();
  Proceda->TempoAlertaTimer();
  EXPECT_EQ(QuorelAgendamentoTarefas, nullptr);
  EXPECT_TRUE(Proceda->TempoAlerta.isActive());
  Proceda->DataHoraDisplay.Text = QStringLiteral("05/03/2025 10:05:00");
  Proceda->TempoAlertaTimer();
  ASSERT_NE(QuorelAgendamentoTarefas, nullptr);
  EXPECT_EQ(QuorelAgendamentoTarefas->BtAlerta->text(), "1 Alerta");
  EXPECT_EQ(L("select concat_ws('|',Situacao,Documento) from quorelalerta"), "Andamento Alerta|AT-00000001/25");
  QuorelAgendamentoTarefas->close();
}

// Seeded with two "Não Visto" and one "Andamento Alerta": the counts, the
// filter, "Siga" with "2 horas", "Descartar", and the close.
TEST_F(AlertaTarefas, ContagemSigaDescartarEFechar) {
  Atividade("AT-00000001/25", "PADARIA", "ANA", "SUPORTE");
  Atividade("AT-00000002/25", "MERCADO", "ANA", "SUPORTE", "BETO", "F", 60, "'2025-03-08 18:00:00'");
  Rede("update andamat set prazo='2025-03-07 12:00:00' where numero='AT-00000002/25'");
  const QString recno = V("select recno from andamat where numero='AT-00000002/25'");
  Alerta("Andamento", "Não Visto", "AT-00000001/25", 1, "VISITA");
  Alerta("Andamento", "Não Visto", "AT-00000002/25", recno.toLongLong(), "LIGACAO");
  Alerta("Tessara", "Andamento Alerta", "AT-00000001/25", 0, "VISITA");
  Alerta("Andamento", "Andamento Alerta", "AT-00000002/25", recno.toLongLong(), "LIGACAO");
  Proceda->TempoAlerta.stop();
  TQuorelAgendamentoTarefas* a = Janela();
  EXPECT_FALSE(Proceda->Ativador.isActive());
  EXPECT_TRUE(Proceda->TimerSaidaQuorellAlerta.isActive());
  EXPECT_EQ(a->BtNaoVisto->text(), "2 Não Visto");
  EXPECT_EQ(a->BtAlerta->text(), "2 Alerta");
  EXPECT_EQ(a->BtAtrasado->text(), "0 Atrasado");
  EXPECT_EQ(a->DbgAlerta->rowCount(), 4);
  EXPECT_EQ(a->DbgAlerta->horizontalHeaderItem(0)->text(), "Situação");
  a->TimerEntradaX();
  EXPECT_EQ(a->height(), 200);
  EXPECT_EQ(m_sons, QStringList({"som1.wav"}));
  a->BtNaoVistoClick(0);
  EXPECT_EQ(a->DbgAlerta->rowCount(), 2);
  EXPECT_FALSE(a->PnRemarcar->isVisible());  // "Não Visto" rows: no rescheduling
  a->BtNaoVistoClick(4);
  ASSERT_EQ(a->DbgAlerta->rowCount(), 2);
  EXPECT_TRUE(a->PnRemarcar->isVisible());
  const QString foto = qEnvironmentVariable("VARNEL_FOTO_ALERTA");
  if (!foto.isEmpty()) a->grab().save(foto);

  // "Siga" by keys on the "Tessara" row: 2 hours from now.
  a->DbgAlerta->setCurrentCell(0, 0);
  ASSERT_EQ(a->Linhas[0].Aplicativo, "Tessara");
  Ativar(a);
  TFormProceda::FocaControle(a->CbRemarcar);
  ASSERT_EQ(NomeFocado(), "CbRemarcar");
  for (int i = 0; i < 20 && a->CbRemarcar->currentText() != "2 horas"; ++i) Tecla(Qt::Key_Down);
  EXPECT_NEAR(a->DefineSegundos(), 7200.0 / 86400.0, 1e-12);
  a->BtAlertaSiga->click();
  EXPECT_EQ(V("select alerta from atendcli where numero='AT-00000001/25'"), "05/03/2025 12:00:00");
  EXPECT_EQ(L("select count(*) from quorelalerta"), "3");
  EXPECT_EQ(a->BtAlerta->text(), "1 Alerta");
  ASSERT_EQ(a->DbgAlerta->rowCount(), 1);
  // "Descartar" on the entry: its alert goes to its own deadline.
  a->BtDescartar->click();
  EXPECT_EQ(V("select alerta from andamat where recno=" + recno), "07/03/2025 12:00:00");
  EXPECT_EQ(L("select count(*) from quorelalerta"), "2");

  // Closing drops the rest and gives the hub its timers back.
  a->close();
  EXPECT_EQ(L("select count(*) from quorelalerta"), "0");
  EXPECT_TRUE(Proceda->TempoAlerta.isActive());
  EXPECT_TRUE(Proceda->Ativador.isActive());
  EXPECT_FALSE(Proceda->TimerSaidaQuorellAlerta.isActive());
}

// A double-click opens the organizer on the activity and removes the row;
// nothing chosen snoozes to now.
TEST_F(AlertaTarefas, AbrirNoOrganizador) {
  Atividade("AT-00000001/25", "PADARIA", "ANA", "SUPORTE");
  Alerta("Tessara", "Não Visto", "AT-00000001/25", 0, "VISITA");
  Alerta("Tessara", "Andamento Alerta", "AT-00000001/25", 0, "VISITA");
  Proceda->ApelidoUsuario.Text = "ANA";
  TQuorelAgendamentoTarefas* a = Janela();
  a->BtNaoVistoClick(4);
  a->BtAlertaSigaClick();  // nothing chosen: now
  EXPECT_EQ(V("select alerta from atendcli where numero='AT-00000001/25'"), "05/03/2025 10:00:00");
  a->BtNaoVistoClick(0);
  a->DbgAlertaDblClick();
  ASSERT_NE(TessaraOrganizerGestaoAtividade, nullptr);
  EXPECT_EQ(TessaraOrganizerGestaoAtividade->FtNumero->text(), "AT-00000001/25");
  EXPECT_EQ(a->BtNaoVisto->text(), "0 Não Visto");
  EXPECT_EQ(L("select count(*) from quorelalerta"), "0");
  a->close();
}

}  // namespace
