// The issuing screen's correction letters (mode, history newest first,
// counter, sequence), the preparation of a complementary note, the
// referenced documents of a movement, and the resend of notes issued in
// contingency, against the emulated authority.
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

#include "nfe/emissao_autoridade_teste.h"
#include "printing/telas/pre_imprime_novo.h"
#include "shared/janelas_botoes.h"
#include "support/teclas_teste.h"

namespace {

// Drives the issuing screen by key presses, button clicks and direct handler calls, then checks
// what it shows against the rows it left in the database. Each test stores a movement, opens the
// screen on it and works through one mode in order, later steps building on rows and widget state
// left by earlier ones. Roteiro holds the answers given to questions and the messages shown, so it
// is cleared before a step whose messages matter. The emulated authority's behaviour and request
// log tell a refusal by the screen from one by the authority.
class NfeModosTeste : public NfeEmissaoAutoridade {
protected:
  // The base set-up runs first, then the report hook is replaced. The zero timer only queues the
  // close, so the preview is closed once the event loop runs after the hook has returned; the null
  // check covers a report that opened no preview.
  void SetUp() override {
    NfeEmissaoAutoridade::SetUp();
    RelatorioMostrado() = [](TRelatorio&) {
      QTimer::singleShot(0, [] {
        if (PreImprimeNovo) PreImprimeNovo->close();
      });
    };
  }
  // Sends the key to whichever widget has the focus, so a wrong focus order shows up as a failure
  // in the test. The assertion returns from this helper only: the calling test goes on after it
  // fails.
  static void tecla(int t, const QString& texto = QString()) {
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    TeclaTeste(QApplication::focusWidget(), t, texto);
    QApplication::processEvents();
  }
  // Focus and isVisible() checks need a window that is shown and active. The list is opened last,
  // so it holds the notes issued before this call; a note issued afterwards needs AbrirListaDanfe
  // again.
  TNotaFiscalEletronica* Mostrada(TNotaFiscalEletronica* t) {
    t->show();
    t->activateWindow();
    QApplication::processEvents();
    t->AbrirListaDanfe();
    return t;
  }
  // Joins one column from top to bottom. A missing cell counts as an empty text, which keeps the
  // row positions; a cell text holding a comma would blur them.
  QString Coluna(QTableWidget* g, int c) {
    QStringList r;
    for (int i = 0; i < g->rowCount(); ++i) r << (g->item(i, c) ? g->item(i, c)->text() : QString());
    return r.join(',');
  }
};

TEST_F(NfeModosTeste, CartasDeCorrecaoListadasDaMaisNovaComContadorEResultado) {
  Movimento("VN000010");
  TNotaFiscalEletronica* t = Tela("VN000010");
  const QString chave = Emitir(t, 401);
  Mostrada(t);
  // The mode through the list's button; the send button sends the letter.
  t->ImCartaDeCorrecao->setFocus();
  // Space presses the focused button, so the mode is entered from the keyboard. Entering it must
  // also hide the tax page and put the cursor in the letter's text.
  tecla(Qt::Key_Space);
  ASSERT_TRUE(t->RdNotaCartaDeCorrecao->isChecked());
  EXPECT_EQ(t->PgDados1->currentWidget(), t->TabCartaCorrecao);
  EXPECT_FALSE(t->PgDados1->isTabVisible(t->PgDados1->indexOf(t->TabCalculoImposto)));
  ASSERT_EQ(QApplication::focusWidget(), t->MemoCartaDeCorrecao);
  // No text holds a comma, since Coluna joins the rows with commas. The last one has 36
  // characters, the figure the counter label must show after the loop.
  const char* textos[] = {"Correcao do endereco de entrega", "Correcao do peso bruto dos volumes",
                          "Correcao da placa do veiculo ABC1234"};
  for (const char* texto : textos) {
    t->MemoCartaDeCorrecao->clear();
    t->MemoCartaDeCorrecao->setFocus();
    DigitarTeste(QApplication::focusWidget(), QString::fromUtf8(texto));
    // Cleared in each round; otherwise the success message of the first letter would satisfy the
    // checks for the next two.
    Roteiro.Limpar();
    t->btnCriarEnviarClick();
    EXPECT_TRUE(Roteiro.Mostrou("Evento registrado e vinculado a NF-e")) << Roteiro.Textos().toStdString();
    // Told as a success, not in the warning red.
    ASSERT_FALSE(Roteiro.Mensagens().empty());
    EXPECT_EQ(Roteiro.Mensagens().back().Titulo, "Sucesso");
    EXPECT_EQ(Roteiro.Mensagens().back().Cor, CorMensagem::Verde);
  }
  EXPECT_EQ(t->LabelCartaDeCorrecao->text(), "Preenchido: 36 caraceteres.");
  EXPECT_EQ(Coluna(t->DbgDanfeCC, 0), "3,2,1");
  EXPECT_EQ(Coluna(t->DbgDanfeCC, 1), QString::fromUtf8(textos[2]) + "," + textos[1] + "," + textos[0]);
  EXPECT_EQ(Coluna(t->DbgDanfeCC, 2), "Enviada com sucesso,Enviada com sucesso,Enviada com sucesso");
  // Letters are stored under the note's key followed by "-nfe", the same name the note has in
  // danfe, and not under the bare key.
  EXPECT_EQ(Valor("select group_concat(nSeqEvento order by nSeqEvento) from danfecc where danfe='" + chave + "-nfe'"),
            "1,2,3");

  // Too short: nothing is sent, the mode is entered again.
  sefazDosTestes().LimparRequisicoes();
  t->MemoCartaDeCorrecao->setPlainText("curta");
  Roteiro.Limpar();
  t->btnCriarEnviarClick();
  EXPECT_TRUE(sefazDosTestes().Requisicoes().isEmpty());
  EXPECT_TRUE(Roteiro.Mensagens().empty());
  // A refused letter keeps its row, shown as failed; the twentieth is refused.
  TSefazEmulada::Comportamento recusa;
  // With this code the authority answers the event with a refusal. The letter still uses up
  // sequence 4, which the update below relies on to find its row.
  recusa.CodigoEvento = 494;
  sefazDosTestes().DefinirComportamento(QStringLiteral("SP.homologacao"), recusa);
  t->MemoCartaDeCorrecao->setPlainText("Correcao recusada pela autoridade");
  Roteiro.Limpar();
  t->btnCriarEnviarClick();
  // The newest letter is on top, so the first comma-separated part is the result of the one just
  // refused.
  EXPECT_EQ(Coluna(t->DbgDanfeCC, 2).section(',', 0, 0), "Falha ao enviar");
  ASSERT_FALSE(Roteiro.Mensagens().empty());
  EXPECT_EQ(Roteiro.Mensagens().back().Cor, CorMensagem::Vermelho);
  // Brings the note to the limit without sending nineteen letters. The rows are now 1, 2, 3 and
  // 19: the limit follows the highest sequence, not the number of rows, which is four.
  Rede("update danfecc set nSeqEvento=19 where nSeqEvento=4");
  Roteiro.Limpar();
  sefazDosTestes().LimparRequisicoes();
  t->btnCriarEnviarClick();
  EXPECT_TRUE(Roteiro.Mostrou("Limite de envios de Carta de Correção por Nota Fiscal alcançado: 19 envios."));
  EXPECT_TRUE(sefazDosTestes().Requisicoes().isEmpty());
  // A text of 1000 characters at most.
  t->MemoCartaDeCorrecao->setPlainText(QString(1005, QLatin1Char('x')));
  EXPECT_EQ(t->LabelCartaDeCorrecao->text(), "Preenchido: 1000 caraceteres.");
}

TEST_F(NfeModosTeste, ComplementarPreparaAChaveEVoltaAoNormal) {
  Movimento("VN000010");
  TNotaFiscalEletronica* t = Mostrada(Tela("VN000010"));
  const QString chave = Emitir(t, 402);
  // The list was opened before the note was issued, so it is opened again to show it.
  t->AbrirListaDanfe();
  // Outside the complementary mode the values cannot be taken.
  t->ImComplementarClick();
  EXPECT_TRUE(Roteiro.Mostrou("o modo de emissão está definido para normal"));
  EXPECT_EQ(t->Page->currentWidget(), t->PgConfiguracao);
  // Choosing the mode changes several things at once: the normal send button goes, the tax fields
  // open for typing and the complementary freight starts with the value of the normal one.
  t->ImNotaComplementar->click();
  ASSERT_TRUE(t->RdNotaComplementar->isChecked());
  EXPECT_FALSE(t->btnCriarEnviar->isVisible());
  EXPECT_EQ(t->PgDados1->currentWidget(), t->TabCalculoImposto);
  EXPECT_TRUE(t->edtValoricms->isEnabled());
  EXPECT_EQ(t->EdtFreteValorComplementar->text(), t->EdtFreteValor->text());
  // The same action that was refused above now takes the key of the listed note as the reference.
  t->ImComplementar->click();
  EXPECT_EQ(t->ChaveReferenciada, chave);
  EXPECT_EQ(t->PnTipo->text(), "Ajuste/Complementar");
  EXPECT_TRUE(t->DanfEnviarComplementar->isVisible());
  t->DanfEnviarComplementar->click();
  // Back to normal, the send button shown, the list action hidden.
  EXPECT_TRUE(t->RdNotaNormal->isChecked());
  EXPECT_TRUE(t->btnCriarEnviar->isVisible());
  EXPECT_FALSE(t->DanfEnviarComplementar->isVisible());
  EXPECT_FALSE(t->edtValoricms->isEnabled());
}

TEST_F(NfeModosTeste, DocumentosDeReferencia) {
  Movimento("VN000010");
  Movimento("VN000011");
  // The second movement becomes a sale of type 1 with a coupon. With the two inserted below and
  // today's date on all three, the coupon step has exactly 456, 457 and 458 to find.
  Rede("update venda set tipo='1',cupomfiscal='000456' where numero='VN000011'");
  for (const char* coo : {"000457", "000458"})
    Rede(QStringLiteral("insert into venda (numero,empresa,tipo,data,cupomfiscal) values ('VN%1','E1','1',curdate(),'%1')")
             .arg(QLatin1String(coo)));
  Rede("update venda set data=curdate() where numero='VN000011'");
  TNotaFiscalEletronica* t = Mostrada(Tela("VN000010"));
  t->BtnConfigurarClick();
  t->PgDados1->setCurrentWidget(t->NotaReferenciadas);
  EXPECT_EQ(t->CbTipoReferencia->currentText(), "Notas e Conhecimentos Fiscais");

  // An NF-e key: stored with an empty kind; refused again for the company.
  const QString chave = QStringLiteral("35120311222333000181550010000001231123456786");
  // The second round repeats the same key. Messages are cleared just before each confirmation, so
  // the one checked after the loop comes from the repeat.
  for (int vez = 0; vez < 2; ++vez) {
    t->SpeedButton2->click();
    ASSERT_TRUE(t->PnReferencias->isVisible());
    t->CbRefTipoConhecimento->setCurrentIndex(0);
    // A combo box emits no change signal when the index set is already the current one; the direct
    // call runs the handler in both rounds.
    t->CbRefTipoConhecimentoChange();
    ASSERT_EQ(QApplication::focusWidget(), t->EdtRefChaveAcesso);
    DigitarTeste(QApplication::focusWidget(), chave);
    Roteiro.Limpar();
    t->SpeedButton3->click();
  }
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Este registro já foi inserido!"));
  t->SpeedButton4->click();
  // The coalesce matters: a null kind would make the whole concat null and hide the count and the
  // key.
  EXPECT_EQ(Valor("select concat(count(*),'|',max(coalesce(tipo,'')),'|',max(chvacesso)) from nfeconhecimento"),
            "1||" + chave);

  // A paper note: series and number written with their zeros; a letter refused.
  t->SpeedButton2->click();
  t->CbRefTipoConhecimento->setCurrentIndex(2);
  t->CbRefTipoConhecimentoChange();
  ASSERT_EQ(QApplication::focusWidget(), t->Edtref01serie);
  DigitarTeste(QApplication::focusWidget(), "1A");
  Roteiro.Limpar();
  // Return validates the field. "1A" is refused and the focus stays; "1" is padded to three
  // digits, "001", and the focus moves on to the number, where "123" is padded to nine.
  tecla(Qt::Key_Return);
  EXPECT_TRUE(Roteiro.Mostrou("ANA, erro na formatação do campo, é permitido apenas números!"));
  EXPECT_EQ(QApplication::focusWidget(), t->Edtref01serie);
  t->Edtref01serie->clear();
  DigitarTeste(QApplication::focusWidget(), "1");
  tecla(Qt::Key_Return);
  EXPECT_EQ(t->Edtref01serie->text(), "001");
  // Stops the test if the focus did not move, because the digits below go to whichever widget has
  // it.
  ASSERT_EQ(QApplication::focusWidget(), t->Edtref01Numero);
  DigitarTeste(QApplication::focusWidget(), "123");
  tecla(Qt::Key_Return);
  EXPECT_EQ(t->Edtref01Numero->text(), "000000123");
  t->Edtref01UF->setText("SP");
  t->SpeedButton3->click();
  EXPECT_EQ(Valor("select concat(tipo,'|',serie,'|',numeronf,'|',modelo) from nfeconhecimento where tipo='Nota Fiscal'"),
            "Nota Fiscal|001|000000123|01");

  // A producer note exempt from registration.
  t->CbTipoReferencia->setCurrentIndex(1);
  t->SpeedButton2->click();
  ASSERT_TRUE(t->PnReferenciasProdutor->isVisible());
  EXPECT_EQ(t->ComboRefNFPUF->count(), 27);
  t->ComboRefNFPUF->setCurrentText("MG");
  t->EdtRefNFPSerie->setText("2");
  t->EdtRefNFPnNF->setText("77");
  t->EdtRefNFPIE->setText("123");
  t->ComboRefNFPModelo->setCurrentIndex(1);
  // Ticked after a registration was typed: the field is disabled and ISENTO is stored in place of
  // "123".
  t->CheckRefNFPIsento->click();
  EXPECT_FALSE(t->EdtRefNFPIE->isEnabled());
  t->SpeedReferenciasProdutorOK->click();
  EXPECT_FALSE(t->PnReferenciasProdutor->isVisible());
  EXPECT_EQ(Valor("select concat(modelo,'|',uf,'|',inscestadual) from nfeconhecimento where tipo='Produtor'"),
            "01|MG|ISENTO");

  // Coupons of the month's sales of type 1.
  t->CbTipoReferencia->setCurrentIndex(2);
  t->SpeedButton2->click();
  ASSERT_TRUE(t->PnReferenciasCupom->isVisible());
  t->CbTipoIncCupom->setCurrentIndex(0);
  t->CbTipoIncCupomChange();
  EXPECT_EQ(t->CbModeloCupom->currentText(), "2C");
  t->SpeedButton9->click();
  EXPECT_EQ(Valor("select group_concat(concat(numecf,'-',numcoo) order by numcoo) from nfeconhecimento where tipo='Cupom'"),
            "001-000456,001-000457,001-000458");
  // The grid lists the references of every kind: one key, one paper note, one producer note and
  // three coupons make six rows. Only the columns follow the kind chosen in the combo.
  EXPECT_EQ(t->DBGrid1->rowCount(), 6);
  EXPECT_EQ(t->DBGrid1->columnCount(), 4);

  // Deleting asks and removes the selected row only.
  t->DBGrid1->selectRow(0);
  // The answer is queued before the click, since the question is asked while the click is being
  // handled. Row 0 is the NF-e key, the first reference stored.
  Roteiro.Responder("SIM");
  t->SpeedButton7->click();
  EXPECT_EQ(Valor("select count(*) from nfeconhecimento"), "5");
  EXPECT_EQ(Valor("select count(*) from nfeconhecimento where chvacesso='" + chave + "'"), "0");

  // A new opening of the tab shows the coupon columns.
  TNotaFiscalEletronica* outra = Tela("VN000010");
  outra->BtnConfigurarClick();
  outra->PgDados1->setCurrentWidget(outra->NotaReferenciadas);
  // Paper and producer references are still stored for this movement, yet the coupon kind is the
  // one chosen on opening.
  EXPECT_EQ(outra->CbTipoReferencia->currentText(), "Cupons Fiscais Vinculado");
  delete outra;
}

TEST_F(NfeModosTeste, ContingenciaReenviadaQuandoAAutoridadeVolta) {
  Movimento("VN000010");
  TNotaFiscalEletronica* t = Mostrada(Tela("VN000010"));
  // Notes issued in DPEC and in FSDA while the authority was down.
  const std::pair<int, TpcnTipoEmissao> formas[] = {{3, TpcnTipoEmissao::teDPEC}, {4, TpcnTipoEmissao::teFSDA}};
  int numero = 410;
  for (const auto& [botao, forma] : formas) {
    // The form chosen on screen and the one written in the note are kept equal in each round.
    t->rgFormaEmissao->button(botao)->setChecked(true);
    NotaFiscal& n = t->VnlNFe1->NotasFiscais.Add();
    nota_teste::MontarNota(n.NFe, 2);
    n.NFe.Ide.nNF = numero;
    n.NFe.Ide.cNF = numero++;
    // The emission form is part of the access key and the signature covers the note's content, so
    // these fields are filled in before Assinar.
    n.NFe.Ide.tpEmis = forma;
    n.NFe.Ide.dhCont = QDateTime::currentDateTime().addSecs(-600);
    n.NFe.Ide.xJust = QStringLiteral("Problemas técnicos com a internet");
    t->VnlNFe1->NotasFiscais.Assinar();
    // Records the signed note without sending it, which leaves a row waiting for the resend. The
    // component is then emptied so the next round holds only its own note, 411 after 410.
    t->RegistrarResultadoEnvio();
    t->VnlNFe1->NotasFiscais.Clear();
  }
  t->rgFormaEmissao->button(3)->setChecked(true);
  t->AbrirListaDanfe();
  ASSERT_EQ(Valor("select group_concat(autorizacao order by recno) from danfe"), "DPEC,FSDA");

  // With the settings on DPEC the resend is refused.
  t->DanfEnviaContingencia->click();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Mude o modo de emissão para normal, antes de usar esta função!"));
  EXPECT_EQ(t->Page->currentWidget(), t->PgConfiguracao);
  t->rgFormaEmissao->button(0)->setChecked(true);
  // The radio button and the component's own setting are both put back to normal; the checks
  // further down read the component's setting to see that a resend leaves it unchanged.
  t->VnlNFe1->Configuracoes.Geral.SetFormaEmissao(TpcnTipoEmissao::teNormal);
  t->BtnSaidaClick();

  // The authority down: nothing changes, the form is restored.
  TSefazEmulada::Comportamento fora;
  fora.Fora = true;
  sefazDosTestes().DefinirComportamento(QStringLiteral("SP.homologacao"), fora);
  t->DbgNFE->selectRow(0);
  t->DanfEnviaContingencia->click();
  EXPECT_EQ(Valor("select group_concat(autorizacao order by recno) from danfe"), "DPEC,FSDA");
  EXPECT_EQ(t->VnlNFe1->Configuracoes.Geral.FormaEmissao(), TpcnTipoEmissao::teNormal);

  // Back: each note resent and authorised.
  sefazDosTestes().DefinirComportamento(QStringLiteral("SP.homologacao"), {});
  // The list is reloaded before each selection, so the row index refers to the statuses as the
  // previous resend left them.
  for (int linha = 0; linha < 2; ++linha) {
    t->AbrirListaDanfe();
    t->DbgNFE->selectRow(linha);
    t->DanfEnviaContingencia->click();
  }
  EXPECT_EQ(Valor("select group_concat(autorizacao order by recno) from danfe"), "Autorizado,Autorizado")
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(t->VnlNFe1->Configuracoes.Geral.FormaEmissao(), TpcnTipoEmissao::teNormal);
  // An authorised note is not pending.
  Roteiro.Limpar();
  // The row selected in the last round is still the current one, and it has just been authorised,
  // so the same button must now refuse it.
  t->DanfEnviaContingencia->click();
  EXPECT_TRUE(Roteiro.Mostrou("esta nota não está pendente de envio para Sefaz"));
}

}  // namespace
