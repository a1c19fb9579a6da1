// The issuing screen's operations on an issued note: cancellation (the
// event, then the movement kept for a new note or given up) and the voiding
// of a number range.
#include <QApplication>
#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "nfe/dados/nfe_cancelamento_dados.h"
#include "nfe/regras/nfe_operacoes_regras.h"
#include "nfe/servicos/nfe_componente.h"
#include "nfe/servicos/nfe_webservices.h"
#include "nfe/telas/nota_fiscal_eletronica.h"
#include "nfe/telas/nota_fiscal_eletronica_interno.h"
#include "platform/banco.h"
#include "schema/generico_db.h"
#include "shared/escrita_rede.h"
#include "shared/janelas_botoes.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"
#include "platform/aplicacao.h"

namespace {
// Doubles as the mode flag: CancelarNotaMovimento puts this text on LbCancelamento and
// CancelamentoSaidaClick compares the label with it to choose between closing the screen and
// returning to the list. Both must go on using this one constant.
const QString kTituloCancelamentoModo = QStringLiteral("Cencelamento - Motivo");
}  // namespace

// The position is clamped at 0, so a panel larger than the screen starts at its top left corner
// instead of outside it. In a window 800 wide, a panel 500 wide goes to x = (800 - 500) / 2 = 150,
// while one 900 wide goes to 0. The size is read at the call, so a resize of the window has to
// come first.
void TNotaFiscalEletronica::centralizarPainel(QFrame* painel) {
  painel->adjustSize();
  const QSize t = painel->sizeHint();
  painel->setGeometry(qMax(0, (width() - t.width()) / 2), qMax(0, (height() - t.height()) / 2), t.width(), t.height());
  painel->show();
  painel->raise();
}

// Builds both panels hidden. It connects btnCancNF and btnInutilizar but does not create them, so
// the main panel's buttons must exist before this runs.
void TNotaFiscalEletronica::montarCancelamento() {
  PnTipo = new QLabel(this);
  PnTipo->setObjectName(QStringLiteral("PnTipo"));
  PnTipo->hide();
  // enviarEventoNota dates its events through this function, so replacing it changes the event's
  // time without touching the computer's clock.
  Relogio = [] { return QDateTime::currentDateTime(); };

  // Cancellation.
  PnCancelamento = new QFrame(this);
  PnCancelamento->setObjectName(QStringLiteral("PnCancelamento"));
  PnCancelamento->setFrameShape(QFrame::Box);
  PnCancelamento->setAutoFillBackground(true);
  PnCancelamento->hide();
  auto* c = new QVBoxLayout(PnCancelamento);
  LbCancelamento = new QLabel(QStringLiteral("  Motivo do Cancelamento"), PnCancelamento);
  LbCancelamento->setObjectName(QStringLiteral("LbCancelamento"));
  LbCancelamento->setStyleSheet(QStringLiteral("font-weight: bold"));
  c->addWidget(LbCancelamento);
  EdMotivoCancelamento = new QPlainTextEdit(PnCancelamento);
  EdMotivoCancelamento->setObjectName(QStringLiteral("EdMotivoCancelamento"));
  // Without this the Tab key would type a tab into the reason instead of moving on to the options.
  EdMotivoCancelamento->setTabChangesFocus(true);
  EdMotivoCancelamento->setMinimumSize(460, 90);
  c->addWidget(EdMotivoCancelamento);
  // Neither option is chosen at first: the user must say which.
  CkManterNota = new QRadioButton(QStringLiteral("Manter a venda para reemitir Nota Fiscal"), PnCancelamento);
  CkManterNota->setObjectName(QStringLiteral("CkManterNota"));
  CkApagarNota = new QRadioButton(QStringLiteral("Não manter a venda"), PnCancelamento);
  CkApagarNota->setObjectName(QStringLiteral("CkApagarNota"));
  for (QRadioButton* r : {CkManterNota, CkApagarNota}) {
    // Qt does not let the user or the code leave an auto-exclusive group empty once a button is
    // checked. With it off, limparCancelamento can clear both buttons, and the two connections
    // below do the exclusion.
    r->setAutoExclusive(false);
    c->addWidget(r);
  }
  // Only switching on is acted upon. Turning the other button off emits toggled(false), which its
  // own handler ignores, so the pair does not bounce. Clicking a checked button unchecks it, so
  // both can be off again, which is why CancelamentoSigaClick tests for that.
  connect(CkManterNota, &QRadioButton::toggled, this, [this](bool on) { if (on) CkApagarNota->setChecked(false); });
  connect(CkApagarNota, &QRadioButton::toggled, this, [this](bool on) { if (on) CkManterNota->setChecked(false); });
  auto* cb = new QHBoxLayout;
  cb->addStretch();
  // Each entry holds the address of the member pointer, so the loop fills CancelamentoSiga and
  // CancelamentoSaida themselves. The connections after the loop need them already created. The
  // hint goes through fromUtf8 because "Saída" is not plain ASCII.
  for (auto [b, nome, figura, texto, dica] :
       {std::tuple{&CancelamentoSiga, "CancelamentoSiga", "Im32Siga", "Siga", "Executar"},
        std::tuple{&CancelamentoSaida, "CancelamentoSaida", "Im32sair", "Sair", "Saída"}}) {
    *b = new TBotaoImagem(QLatin1String(figura), QLatin1String(texto), QString::fromUtf8(dica), PnCancelamento);
    (*b)->setObjectName(QLatin1String(nome));
    cb->addWidget(*b);
  }
  c->addLayout(cb);
  connect(CancelamentoSiga, &QToolButton::clicked, this, &TNotaFiscalEletronica::CancelamentoSigaClick);
  connect(CancelamentoSaida, &QToolButton::clicked, this, &TNotaFiscalEletronica::CancelamentoSaidaClick);
  connect(btnCancNF, &QToolButton::clicked, this, &TNotaFiscalEletronica::btnCancNFClick);

  // Voiding.
  PnInutiliza = new QFrame(this);
  PnInutiliza->setObjectName(QStringLiteral("PnInutiliza"));
  PnInutiliza->setFrameShape(QFrame::Box);
  PnInutiliza->setAutoFillBackground(true);
  PnInutiliza->hide();
  auto* g = new QGridLayout(PnInutiliza);
  auto* titulo = new QLabel(QStringLiteral("Inutilizar Nota Fiscal"), PnInutiliza);
  titulo->setStyleSheet(QStringLiteral("font-weight: bold"));
  g->addWidget(titulo, 0, 0, 1, 5);
  // The order here is the order on screen. The fourth text is the starting value, so the model
  // opens as 55 and the series as 1 while the year and the range are left for the user.
  const std::tuple<QLineEdit**, const char*, const char*, const char*> campos[] = {
      {&EdInutilizaAno, "EdInutilizaAno", "Ano", ""},
      {&EdInutilizaModelo, "EdInutilizaModelo", "Modelo", "55"},
      {&EdInutilizaSerie, "EdInutilizaSerie", "Série", "1"},
      {&EdInutilizaInicio, "EdInutilizaInicio", "Número Inicial", ""},
      {&EdInutilizaFim, "EdInutilizaFim", "Número Final", ""}};
  int coluna = 0;
  for (const auto& [edit, nome, rotulo, inicial] : campos) {
    *edit = NfeTela::NovoEdit(PnInutiliza, QLatin1String(nome));
    (*edit)->setText(QLatin1String(inicial));
    g->addWidget(new QLabel(QString::fromUtf8(rotulo), PnInutiliza), 1, coluna);
    // The column advances only after the edit is placed, which keeps each edit under its label:
    // "Série", the third entry, has its label at row 1, column 2 and its edit at row 2, column 2.
    // The title and the reason span 5 columns to match the five fields.
    g->addWidget(*edit, 2, coluna++);
  }
  g->addWidget(new QLabel(QStringLiteral("MOTIVO"), PnInutiliza), 3, 0);
  MeInutilizaMotivo = new QPlainTextEdit(PnInutiliza);
  MeInutilizaMotivo->setObjectName(QStringLiteral("MeInutilizaMotivo"));
  MeInutilizaMotivo->setTabChangesFocus(true);
  MeInutilizaMotivo->setMinimumHeight(70);
  g->addWidget(MeInutilizaMotivo, 4, 0, 1, 5);
  BtSigaInutiliza = new QPushButton(QStringLiteral("Enter"), PnInutiliza);
  BtSigaInutiliza->setObjectName(QStringLiteral("BtSigaInutiliza"));
  BtSigaInutiliza->setToolTip(QStringLiteral("Executar"));
  SpeedButton1 = new QPushButton(QStringLiteral("Sair"), PnInutiliza);
  SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
  g->addWidget(BtSigaInutiliza, 5, 3);
  g->addWidget(SpeedButton1, 5, 4);
  connect(BtSigaInutiliza, &QPushButton::clicked, this, &TNotaFiscalEletronica::BtSigaInutilizaClick);
  // Leaving only hides the panel, and btnInutilizarClick clears nothing, so what was typed is
  // still there at the next opening.
  connect(SpeedButton1, &QPushButton::clicked, this, [this] {
    PnInutiliza->hide();
    DbgNFE->setFocus();
  });
  connect(btnInutilizar, &QToolButton::clicked, this, &TNotaFiscalEletronica::btnInutilizarClick);
}

// --- cancellation ---------------------------------------------------------------------------

void TNotaFiscalEletronica::limparCancelamento() {
  EdMotivoCancelamento->clear();
  CkManterNota->setChecked(false);
  CkApagarNota->setChecked(false);
}

// The label gets its ordinary title back each time. That is what makes the exit button return to
// the note list instead of closing the screen.
void TNotaFiscalEletronica::btnCancNFClick() {
  RecarregarMovimentoDanfe();
  AbrirListaDanfe();
  limparCancelamento();
  LbCancelamento->setText(QStringLiteral("  Motivo do Cancelamento"));
  centralizarPainel(PnCancelamento);
  EdMotivoCancelamento->setFocus();
}

// The window shrinks to the note list's height plus 40 before the panel is centred, since
// centralizarPainel works from the current size. The settings are read as well, because the event
// sent later takes its environment from the settings page.
void TNotaFiscalEletronica::CancelarNotaMovimento() {
  resize(width(), PnEscolherNota->height() + 40);
  PnTipo->setText(QStringLiteral("Cancelar"));
  limparCancelamento();
  LbCancelamento->setText(kTituloCancelamentoModo);
  centralizarPainel(PnCancelamento);
  EdMotivoCancelamento->setFocus();
  LerConfiguracao();
}

void TNotaFiscalEletronica::CancelamentoSaidaClick() {
  PnCancelamento->hide();
  if (LbCancelamento->text() == kTituloCancelamentoModo)
    close();
  else
    DbgNFE->setFocus();
}

// Checks the form, reloads the list, loads the chosen note's XML and asks for confirmation before
// anything is sent. The two form checks come before the panel is hidden, so a failed one leaves it
// open with the focus on what is missing.
void TNotaFiscalEletronica::CancelamentoSigaClick() {
  if (!CkManterNota->isChecked() && !CkApagarNota->isChecked()) {
    MostrarMensagem(QStringLiteral("Define se a venda deve ser mantida ou não !!!"), kAtencao, QStringLiteral("?"));
    CkManterNota->setFocus();
    return;
  }
  if (EdMotivoCancelamento->toPlainText().trimmed().isEmpty()) {
    MostrarMensagem(QStringLiteral("Motivo do concelamento não pode ficar em branco !!!"), kAtencao,
                    QStringLiteral("ERRO"));
    EdMotivoCancelamento->setFocus();
    return;
  }
  PnCancelamento->hide();
  PnTipo->setText(QStringLiteral("Cancelar"));
  // The record number is kept, not the pointer, because AbrirListaDanfe reads the rows again.
  // Afterwards the same note is selected by that number, and not whichever row the reload leaves
  // current.
  const QString manterSelecao = LinhaSelecionada() ? QString::number(LinhaSelecionada()->Linha.Recno) : QString();
  AbrirListaDanfe();
  if (!manterSelecao.isEmpty()) SelecionarLinhaDanfe(manterSelecao.toLongLong());
  const TLinhaListaNfe* sel = LinhaSelecionada();
  if (!sel) return;
  // A copy, because the cancellation refreshes the list while it still uses this row's number and
  // company, which are passed on by reference.
  const TLinhaDanfe linha = sel->Linha;
  if (!carregarNotaDaLinha(linha, &m_xmlCancelamento)) return;
  // CancelarNotaFiscalNFE receives only the movement number and company. The row, key, note number
  // and XML reach it through these members, so they must be set before the call and describe the
  // same note.
  m_recnoCancelamento = linha.Recno;
  m_notaCancelamento = linha.NotaFiscal;
  m_danfeCancelamento = linha.Danfe;
  if (MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", tem certeza que deseja cancelar a nota fiscal [ ") +
                          linha.NotaFiscal + QStringLiteral(" ] associado ao movimento de número [ ") + linha.Numero +
                          QStringLiteral(" ] ? "),
                      kResponda, QStringLiteral("?"), 0, CorMensagem::Amarelo) == QLatin1String("SIM"))
    CancelarNotaFiscalNFE(linha.Numero, linha.Empresa);
  DestacarTituloGrade(DbgNFE, 0x800000, 0xFFFFFF, 0);
}

// Works in two stages: first the event at the authority, then the movement in the database. If the
// second fails, the note is already cancelled at the authority. Running the cancellation again
// then brings the answer 573, and the movement is completed from there.
void TNotaFiscalEletronica::CancelarNotaFiscalNFE(const QString& numero, const QString& empresa) {
  const QString justificativa = EdMotivoCancelamento->toPlainText();
  if (NfeOperacoes::TextoEventoCurto(justificativa)) {
    MostrarMensagem(QStringLiteral("Preencha pelo menos 15 caracteres no motivo do cancelamento!"),
                    QStringLiteral("Cancelamento"), QStringLiteral("OK"));
    return;
  }
  // The pointer form of the cast yields null for another kind of service object, and the operation
  // then ends without sending anything.
  auto* ws = dynamic_cast<TWebServices*>(&VnlNFe1->WebServices());
  if (!ws) return;
  TFormProceda& hub = AtalhosHub::hub();
  VnlNFe1->Configuracoes.Arquivos.PathCan = hub.PastaPrograma() + QStringLiteral("/xml/");
  int cStat = 0;
  QString xMotivo;
  // The cancellation event has to name the protocol that authorised the note. It is taken from the
  // nProt element of the stored XML, which CancelamentoSigaClick has put in m_xmlCancelamento.
  const QString protocolo =
      NfeOperacoes::ExtractBetweenTags(m_xmlCancelamento, QStringLiteral("<nProt>"), QStringLiteral("</nProt>"));
  // The callback adds only what is particular to a cancellation; the key, CNPJ, date and
  // environment are filled by enviarEventoNota. A true result means an exchange took place, not an
  // acceptance, so cStat is judged below.
  if (!enviarEventoNota(m_recnoCancelamento, m_danfeCancelamento,
                        [&](vnlEnvEventoNFe::TInfEvento& ev) {
                          ev.tpEvento = TpcnTpEvento::teCancelamento;
                          ev.detEvento.nProt = protocolo;
                          ev.detEvento.xJust = justificativa;
                        },
                        cStat, xMotivo))
    return;
  MemoResp->setPlainText(ws->EnvioEvento.Resultado);
  MostrarRespostaXml(MemoResp, WBResposta);
  // The authority's answer in the colour of what it says: green for the
  // cancellation registered, red for a refusal.
  MostrarMensagem(NfeOperacoes::MotivoDoEvento(cStat, xMotivo), QStringLiteral("Cancelamento"), QStringLiteral("OK"), 0,
                  cStat == 135 ? CorMensagem::Verde : CorMensagem::Vermelho);
  // A repeated event (573) of a note whose movement was not brought up to
  // date the first time: the note is cancelled at the authority, so the
  // update is completed now.
  bool registrado = cStat == 135;
  if (cStat == 573) {
    try {
      // With 573, a row not yet marked "Cancelada" means the local update is still owed, so the
      // flow goes on; a row already marked has nothing left to do and ends as a refusal. The row
      // must therefore not be marked before the movement is updated, or a retry would be taken as
      // finished. If the status cannot be read, nothing is changed.
      registrado = NfeCancelamentoDados::StatusDanfe(m_recnoCancelamento) != QLatin1String("Cancelada");
    } catch (const ErroBanco&) {
      registrado = false;
    }
  }
  if (!registrado) {
    // With no note loaded in the component there is no item 0 to read, and the message ends after
    // the colon.
    const QString mensagem = VnlNFe1->NotasFiscais.Count() > 0 ? VnlNFe1->NotasFiscais.Items(0).Mensagem : QString();
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", não foi possível cancelar : ") + mensagem, kAtencao,
                    QStringLiteral("OK"));
    return;
  }
  RegistrarResultadoEnvio();
  TMovimentoCancelado m;
  m.Numero = numero;
  m.Empresa = empresa;
  m.MultiEmpresa = hub.MultiEmpresa.Text == QLatin1String("S");
  // The sale is kept unless giving it up was expressly chosen, so a call made with neither option
  // marked also keeps it.
  m.Manter = !CkApagarNota->isChecked();
  m.RecnoOrdem = EdtRecno->text();
  m.RecnoDanfe = m_recnoCancelamento;
  m.Atualizado = QDateTime::currentDateTime();
  // The numbering and the stock return are handed over as functions, so CancelarMovimento can use
  // them without knowing the hub form. The company is captured by value.
  m.ProximoNumero = [&hub, empresa](const QString& tipo, const QString& tabela) {
    return hub.ProximoNumero(empresa, tipo, tabela);
  };
  m.DevolverEstoque = [](const QString& tabela, const QString& recno) { TGenericoDb().DevolverEstoque(tabela, recno); };
  const QString naoAlterado =
      AtalhosHub::apelido() + QStringLiteral(", a nota fiscal está cancelada na Sefaz, mas o movimento não foi "
                                             "alterado; cancele a nota novamente para concluir: ");
  // Either failure tells the user that the authority and the movement now differ, refreshes the
  // list and returns, so the log entry and the success message are reached only after the movement
  // was written. ErroBanco brings its own text to append; EAbort does not.
  try {
    RepetirEscrita([&](EscritaRede& escrita) {
      NfeCancelamentoDados::CancelarMovimento(escrita, m);
    });
  } catch (const ErroBanco& e) {
    MostrarMensagem(naoAlterado + e.Mensagem, kAtencao, QStringLiteral("ERRO"));
    AtualizarListaDanfe();
    return;
  } catch (const EAbort&) {
    MostrarMensagem(naoAlterado, kAtencao, QStringLiteral("ERRO"));
    AtualizarListaDanfe();
    return;
  }
  hub.RegistraLog(QStringLiteral("NFE"), QStringLiteral("cancelada nota fiscal de número ") + m_notaCancelamento);
  MostrarMensagem(QStringLiteral("Cancelamento de nota fiscal realizada com sucesso !!!"), kAtencao,
                  QStringLiteral("ERRO"), 0, CorMensagem::Verde);
  // The list follows the note, now under the cancelled movement.
  m_lerLista = [danfe = m_danfeCancelamento] {
    return NfeEmissaoDados::ListarDanfePorChave(AtalhosHub::hub().VarnelRede, danfe);
  };
  AtualizarListaDanfe();
}

// --- voiding -------------------------------------------------------------------------------

void TNotaFiscalEletronica::btnInutilizarClick() {
  RecarregarMovimentoDanfe();
  AbrirListaDanfe();
  centralizarPainel(PnInutiliza);
  EdInutilizaAno->setFocus();
}

// A failed check or an exception leaves the panel open with its values, ready to be corrected. Any
// answer that comes back closes it, accepted or refused, so the outcome has to be read in the
// response shown.
void TNotaFiscalEletronica::BtSigaInutilizaClick() {
  const qint64 ano = RotinasNumero::TextoParaInteiro(EdInutilizaAno->text());
  const qint64 inicio = RotinasNumero::TextoParaInteiro(EdInutilizaInicio->text());
  const qint64 fim = RotinasNumero::TextoParaInteiro(EdInutilizaFim->text());
  if (const auto falha = NfeOperacoes::ChecarInutilizacao(ano, inicio, fim, MeInutilizaMotivo->toPlainText())) {
    MostrarMensagem(AtalhosHub::apelido() + falha->Texto, kAtencao, QStringLiteral("?"));
    using C = NfeOperacoes::TCampoInutilizacao;
    // The casts give the branches a common type, since a line edit and a plain text edit pointer
    // cannot meet in one conditional expression. Whatever is not the year, start or end falls to
    // the reason.
    QWidget* foco = falha->Campo == C::Ano      ? static_cast<QWidget*>(EdInutilizaAno)
                    : falha->Campo == C::Inicio ? static_cast<QWidget*>(EdInutilizaInicio)
                    : falha->Campo == C::Fim    ? static_cast<QWidget*>(EdInutilizaFim)
                                                : static_cast<QWidget*>(MeInutilizaMotivo);
    foco->setFocus();
    return;
  }
  auto* ws = dynamic_cast<TWebServices*>(&VnlNFe1->WebServices());
  if (!ws) return;
  try {
    ws->Inutiliza(edtEmitCNPJ->text(), MeInutilizaMotivo->toPlainText(), int(ano),
                  int(RotinasNumero::TextoParaInteiro(EdInutilizaModelo->text())),
                  int(RotinasNumero::TextoParaInteiro(EdInutilizaSerie->text())), int(inicio), int(fim));
  } catch (const std::exception& e) {
    NfeTela::MostrarErro(QString::fromUtf8(e.what()));
    return;
  }
  MemoResp->setPlainText(ws->Inutilizacao.Resultado);
  MostrarRespostaXml(MemoResp, WBResposta);
  PnInutiliza->hide();
}

// True says only that the sending went through; cStat and xMotivo are written only in that case,
// and the caller must interpret them.
bool TNotaFiscalEletronica::enviarEventoNota(qint64 lote, const QString& danfe,
                                             const std::function<void(vnlEnvEventoNFe::TInfEvento&)>& preencher,
                                             int& cStat, QString& xMotivo) {
  auto* ws = dynamic_cast<TWebServices*>(&VnlNFe1->WebServices());
  if (!ws) return false;
  try {
    // The service status is asked before the event is built, so with the service out of operation
    // the component's event list stays as it was.
    if (!ws->StatusServico.Executar()) {
      NfeTela::MostrarErro(ws->StatusServico.Mensagem);
      return false;
    }
    // The component keeps its event list between calls. Without the clearing, an earlier event
    // would go out again in this batch, and the first result read below could belong to it.
    VnlNFe1->EnvEvento.EventoNFe.Evento.Clear();
    vnlEnvEventoNFe::TInfEvento& ev = VnlNFe1->EnvEvento.EventoNFe.Evento.Add().InfEvento;
    // An access key has 44 digits; anything stored after them is cut off.
    ev.chNFe = danfe.left(44);
    ev.CNPJ = RotinasTexto::SoNumeros(edtEmitCNPJ->text());
    // Going back 3 seconds keeps a slightly fast clock from dating the event in the future:
    // 10:00:01 on the workstation is sent as 09:59:58.
    ev.dhEvento = Relogio().addSecs(-3);
    // checkedId is -1 when no button is chosen, so both no choice and id 0 mean production; only
    // an id above 0 selects the test environment.
    ev.tpAmb = rgTipoAmb->checkedId() <= 0 ? TpcnTipoAmbiente::taProducao : TpcnTipoAmbiente::taHomologacao;
    // Runs after the common fields are set, so the caller's function may rely on them or replace
    // them, and before the sending, which needs its event type and texts.
    preencher(ev);
    VnlNFe1->EnviarEventoNFe(int(lote));
  } catch (const std::exception& e) {
    NfeTela::MostrarErro(QString::fromUtf8(e.what()));
    return false;
  }
  // An answer without results leaves 0 and an empty reason, which the cancellation treats as not
  // registered. Only the first result is read because the batch holds a single event.
  cStat = 0;
  xMotivo.clear();
  if (ws->EnvioEvento.RetEventoNFe && ws->EnvioEvento.RetEventoNFe->retEvento.Count() > 0) {
    cStat = ws->EnvioEvento.RetEventoNFe->retEvento.Items(0).RetInfEvento.cStat;
    xMotivo = ws->EnvioEvento.RetEventoNFe->retEvento.Items(0).RetInfEvento.xMotivo;
  }
  return true;
}

// The XML is fetched by record number into a copy of the row, leaving the caller's row untouched.
// On a database error the xml argument is not written; otherwise it receives the text even if
// loading then fails. An empty XML gives false without attempting the load.
bool TNotaFiscalEletronica::carregarNotaDaLinha(const TLinhaDanfe& linha, QString* xml) {
  TLinhaDanfe comXml = linha;
  try {
    comXml.Xmlx = NfeEmissaoDados::XmlDaDanfe(AtalhosHub::hub().VarnelRede, linha.Recno);
  } catch (const ErroBanco& e) {
    NfeTela::MostrarErro(e.Mensagem);
    return false;
  }
  if (xml) *xml = comXml.Xmlx;
  return !comXml.Xmlx.isEmpty() && carregarXmlArmazenado(comXml);
}
