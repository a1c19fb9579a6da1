// The issuing screen's emission modes (normal, complementary note,
// correction letter), the correction letters of a note with their history,
// the preparation of a complementary note, the note list's action on the
// chosen note, and the resend of a note issued in contingency.
#include <QApplication>
#include <QButtonGroup>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "nfe/regras/nfe_operacoes_regras.h"
#include "nfe/servicos/nfe_componente.h"
#include "nfe/servicos/nfe_webservices.h"
#include "nfe/telas/nota_fiscal_eletronica.h"
#include "nfe/servicos/nfe_validacao.h"
#include "nfe/telas/nota_fiscal_eletronica_interno.h"
#include "platform/banco.h"
#include "shared/escrita_rede.h"
#include "shared/janelas_botoes.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_texto.h"

namespace {

// A list button placed after `antes` in the note list's button row.
TBotaoImagem* botaoDaListaNfe(QWidget* dono, QWidget* antes, const char* nome, const char* figura, const char* texto,
                              const char* dica) {
  // The caption and hint hold accented letters, so they are read as UTF-8; the figure and object
  // names are plain Latin-1. `dono` owns the button from here on, even if no place is found for it
  // below.
  auto* b = new TBotaoImagem(QLatin1String(figura), QString::fromUtf8(texto), QString::fromUtf8(dica), dono);
  b->setObjectName(QLatin1String(nome));
  // Looks for `antes` in the panel's own layout, then in the layouts directly inside it, since
  // `indexOf` does not look into nested ones. The new button goes right after it: `antes` at index
  // 4 puts it at 5. The layout that holds `antes` must be a box layout, as the cast is not
  // checked. When `antes` is in neither level the loop ends and the button is returned without a
  // place in a layout.
  for (QLayout* l = dono->layout(); l;) {
    const int i = l->indexOf(antes);
    if (i >= 0) {
      static_cast<QBoxLayout*>(l)->insertWidget(i + 1, b);
      return b;
    }
    QLayout* proximo = nullptr;
    for (int k = 0; k < l->count() && !proximo; ++k)
      if (QLayout* filho = l->itemAt(k)->layout(); filho && filho->indexOf(antes) >= 0) proximo = filho;
    l = proximo;
  }
  return b;
}

}  // namespace

// Adds the controls of the three modes to widgets that must already exist: the note list's panel
// with `btnInutilizar` in its row, the mode radios, `PgDados1` with its two tabs, and the history
// grid. `TabCartaCorrecao` must already have a vertical layout, while `TabCalculoImposto` receives
// its layout here.
void TNotaFiscalEletronica::montarModos() {
  // The list's buttons.
  ImCartaDeCorrecao = botaoDaListaNfe(PnEscolherNota, btnInutilizar, "ImCartaDeCorrecao", "Im32CartaCorrecao",
                                      "CC-&e", "Carta de Correção");
  // The row holds every button of the list at 1024 pixels.
  if (QLayout* linha = btnInutilizar->parentWidget()->layout())
    for (int i = 0; i < linha->count(); ++i)
      if (auto* l = qobject_cast<QBoxLayout*>(linha->itemAt(i)->layout()); l && l->indexOf(btnInutilizar) >= 0)
        l->setSpacing(0);
  // Each button is anchored on the one created just before it, so the order of these calls is the
  // order on screen. Moving one call up would pass an anchor that has not been created yet.
  ImNotaComplementar = botaoDaListaNfe(PnEscolherNota, ImCartaDeCorrecao, "ImNotaComplementar", "Im32Complementar",
                                       "Com&plementar", "define dados pra emissão da nota complementar");
  DanfEnviaContingencia = botaoDaListaNfe(PnEscolherNota, ImNotaComplementar, "DanfEnviaContingencia",
                                          "Im32Contingencia", "Contingênci&a", "Enviar contingência");
  DanfEnviarComplementar = botaoDaListaNfe(PnEscolherNota, DanfEnviaContingencia, "DanfEnviarComplementar",
                                           "Im32Enviar", "En&viar", "Enviar nota complementar");
  // Stays hidden until `ImComplementarClick` or `ImgPesqChaveClick` sends the user to the list to
  // choose a note; `DanfEnviarComplementarClick` hides it again.
  DanfEnviarComplementar->hide();
  for (TBotaoImagem* b : {ImCartaDeCorrecao, ImNotaComplementar, DanfEnviaContingencia, DanfEnviarComplementar}) {
    b->installEventFilter(this);
    m_botoes << b;
  }
  connect(ImCartaDeCorrecao, &QToolButton::clicked, this, &TNotaFiscalEletronica::ImCartaDeCorrecaoClick);
  connect(ImNotaComplementar, &QToolButton::clicked, this, &TNotaFiscalEletronica::ImNotaComplementarClick);
  connect(DanfEnviaContingencia, &QToolButton::clicked, this, &TNotaFiscalEletronica::DanfEnviaContingenciaClick);
  connect(DanfEnviarComplementar, &QToolButton::clicked, this, &TNotaFiscalEletronica::DanfEnviarComplementarClick);
  // `clicked` is not emitted by `setChecked`, so code that changes the mode by itself must also
  // call `RdgTpEmissaoClick`, as the handlers below do.
  for (QRadioButton* r : {RdNotaNormal, RdNotaComplementar, RdNotaCartaDeCorrecao})
    connect(r, &QRadioButton::clicked, this, &TNotaFiscalEletronica::RdgTpEmissaoClick);

  // The complementary values.
  auto* f = new QFormLayout(TabCalculoImposto);
  // The table holds the addresses of the member pointers, so the loop can create each edit and
  // store it in its member. The members are null before that loop, and the lines after it rely on
  // them.
  const std::tuple<QLineEdit**, const char*, const char*> valores[] = {
      {&edtBaseCalcIcms, "edtBaseCalcIcms", "Base cálculo ICMS"},
      {&edtValoricms, "edtValoricms", "Valor do ICMS"},
      {&EdtBaseCalcIcmsSt, "EdtBaseCalcIcmsSt", "Base cálculo ICMS ST"},
      {&edtValoricmsSt, "edtValoricmsSt", "Valor do ICMS ST"},
      {&EdtValorIPI, "EdtValorIPI", "Valor IPI"},
      {&EdtTotalNota, "EdtTotalNota", "Valor Total da Nota"},
      {&EdtFreteValorComplementar, "EdtFreteValorComplementar", "Valor do Frete"}};
  for (const auto& [e, nome, rotulo] : valores) {
    *e = NfeTela::NovoEdit(TabCalculoImposto, QLatin1String(nome));
    (*e)->setText(QStringLiteral("0"));
    f->addRow(QString::fromUtf8(rotulo), *e);
  }
  // The same six fields that `RdgTpEmissaoClick` switches on and off. The complementary freight is
  // not among them and stays enabled in all modes.
  for (QLineEdit* e : {edtBaseCalcIcms, edtValoricms, EdtTotalNota, EdtValorIPI, edtValoricmsSt, EdtBaseCalcIcmsSt})
    e->setEnabled(false);
  ImComplementar = new QPushButton(QStringLiteral("Gerar nota complementar"), TabCalculoImposto);
  ImComplementar->setObjectName(QStringLiteral("ImComplementar"));
  ImComplementar->setToolTip(QStringLiteral("Gerar nota complementar"));
  f->addRow(QString(), ImComplementar);
  connect(ImComplementar, &QPushButton::clicked, this, &TNotaFiscalEletronica::ImComplementarClick);

  // The correction letter: its text, counter and the letters sent.
  auto* cc = static_cast<QVBoxLayout*>(TabCartaCorrecao->layout());
  auto* titulo = new QLabel(QStringLiteral("Correção"), TabCartaCorrecao);
  titulo->setStyleSheet(QStringLiteral("font-weight: bold"));
  // Positions 0 to 3 put the title, the text, the counter line and the history's title above
  // whatever the tab's layout already holds.
  cc->insertWidget(0, titulo);
  MemoCartaDeCorrecao = new QPlainTextEdit(TabCartaCorrecao);
  MemoCartaDeCorrecao->setObjectName(QStringLiteral("MemoCartaDeCorrecao"));
  MemoCartaDeCorrecao->setMaximumHeight(110);
  cc->insertWidget(1, MemoCartaDeCorrecao);
  auto* rodape = new QHBoxLayout;
  rodape->addWidget(new QLabel(QStringLiteral("Texto livre de 15 a 1000 caracteres."), TabCartaCorrecao));
  rodape->addStretch();
  LabelCartaDeCorrecao = new QLabel(QStringLiteral("Preenchido: 0 caracteres."), TabCartaCorrecao);
  LabelCartaDeCorrecao->setObjectName(QStringLiteral("LabelCartaDeCorrecao"));
  rodape->addWidget(LabelCartaDeCorrecao);
  cc->insertLayout(2, rodape);
  auto* enviadas = new QLabel(QStringLiteral("Correções Enviadas"), TabCartaCorrecao);
  enviadas->setStyleSheet(QStringLiteral("font-weight: bold"));
  cc->insertWidget(3, enviadas);
  // The three columns follow the field order of the query in `abrirCartasCorrecao`; a change in
  // one needs the same change in the other.
  DbgDanfeCC->setColumnCount(3);
  DbgDanfeCC->setHorizontalHeaderLabels({QStringLiteral("Evento"), QStringLiteral("Correção"), QStringLiteral("Resultado")});
  DbgDanfeCC->horizontalHeader()->setStretchLastSection(false);
  // The letter's text takes the spare width, which is why the stretching of the last column is
  // switched off first.
  DbgDanfeCC->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  connect(MemoCartaDeCorrecao, &QPlainTextEdit::textChanged, this, &TNotaFiscalEletronica::MemoCartaDeCorrecaoChange);
  // The tab appears only in correction letter mode, through `RdgTpEmissaoClick`.
  PgDados1->setTabVisible(PgDados1->indexOf(TabCartaCorrecao), false);
}

// --- modes -----------------------------------------------------------------------------------

void TNotaFiscalEletronica::RdgTpEmissaoClick() {
  // Editable in complementary mode alone; both other branches lock them again. Their contents are
  // not cleared when the mode changes.
  const QList<QLineEdit*> impostos = {edtBaseCalcIcms, edtValoricms, EdtTotalNota, EdtValorIPI, edtValoricmsSt,
                                      EdtBaseCalcIcmsSt};
  // The mode is read from the radios and not from the sender, so the method can be called directly
  // after a `setChecked`.
  if (RdNotaComplementar->isChecked()) {
    btnCriarEnviar->hide();
    for (QLineEdit* e : impostos) e->setEnabled(true);
    PgDados1->setTabVisible(PgDados1->indexOf(TabCalculoImposto), true);
    // Copied again on each entry into this mode, so a complementary freight typed earlier gives
    // way to the note's current freight.
    EdtFreteValorComplementar->setText(EdtFreteValor->text());
    PgDados1->show();
    PgDados1->setTabVisible(PgDados1->indexOf(TabCartaCorrecao), false);
    Page->setCurrentWidget(PgDados1);
    PgDados1->setCurrentWidget(TabCalculoImposto);
  } else if (RdNotaNormal->isChecked()) {
    // Normal mode hides both special tabs but, unlike the other two, does not change the page
    // shown.
    btnCriarEnviar->show();
    for (QLineEdit* e : impostos) e->setEnabled(false);
    PgDados1->setTabVisible(PgDados1->indexOf(TabCalculoImposto), false);
    PgDados1->setTabVisible(PgDados1->indexOf(TabCartaCorrecao), false);
  } else if (RdNotaCartaDeCorrecao->isChecked()) {
    // Where the letter's schemas are read when it is checked; fetched only
    // when missing there.
    const QString esquemas = NotaUtil::PastaArquivosSchemas(VnlNFe1->Configuracoes.Geral.PathSchemas);
    for (const char* nome : {"envCCe_v1.00.xsd", "retEnvCCe_v1.00.xsd", "procCCeNFe_v1.00.xsd", "leiauteCCe_v1.00.xsd",
                             "CCe_v1.00.xsd"})
      GarantirArquivo(esquemas, QStringLiteral("/public/schemas/") + QLatin1String(nome), QLatin1String(nome),
                      QStringLiteral("S"));
    // Shown again because the complementary mode may have hidden it.
    btnCriarEnviar->show();
    for (QLineEdit* e : impostos) e->setEnabled(false);
    PgDados1->setTabVisible(PgDados1->indexOf(TabCalculoImposto), false);
    PgDados1->setTabVisible(PgDados1->indexOf(TabCartaCorrecao), true);
    Page->setCurrentWidget(PgDados1);
    PgDados1->setCurrentWidget(TabCartaCorrecao);
    // The history belongs to the note selected in the list, so it is read on each entry into the
    // mode.
    abrirCartasCorrecao();
  }
}

// Fills the history grid for the note selected in the list. The grid is emptied before anything
// else, so that with no selection, or after a failed query, it does not show the letters of
// another note.
void TNotaFiscalEletronica::abrirCartasCorrecao() {
  DbgDanfeCC->setRowCount(0);
  const TLinhaListaNfe* sel = LinhaSelecionada();
  if (sel) {
    try {
      TConsulta q(&AtalhosHub::hub().VarnelRede);
      // Newest letter first, by the sequence number that `EnviarCartaCorrecao` stores.
      q.SetSQL(QStringLiteral("select nSeqEvento,Correcao,xmlResp from danfecc where danfe=:d order by nseqevento desc"));
      q.ParamByName(QStringLiteral("d")) = sel->Linha.Danfe;
      q.Open();
      for (q.First(); !q.Eof(); q.Next()) {
        // The row count before the insertion is the index of the new row: with 2 rows present, the
        // new one is row 2.
        const int r = DbgDanfeCC->rowCount();
        DbgDanfeCC->insertRow(r);
        DbgDanfeCC->setItem(r, 0, new QTableWidgetItem(q.Fields(0).AsString()));
        DbgDanfeCC->setItem(r, 1, new QTableWidgetItem(q.Fields(1).AsString()));
        // The stored answer is XML; the column shows the text that `ResultadoCartaCorrecao` draws
        // from it.
        DbgDanfeCC->setItem(r, 2, new QTableWidgetItem(NfeOperacoes::ResultadoCartaCorrecao(q.Fields(2).AsString())));
        // Light blue on the odd indexes, so the second, fourth and sixth rows stand out.
        if (r % 2 == 1)
          for (int c = 0; c < 3; ++c) DbgDanfeCC->item(r, c)->setBackground(QColor(223, 239, 255));
      }
    } catch (const ErroBanco& e) {
      NfeTela::MostrarErro(e.Mensagem);
    }
  }
  DestacarTituloGrade(DbgDanfeCC, 0x800000, 0xFFFFFF, 0);
}

void TNotaFiscalEletronica::MemoCartaDeCorrecaoChange() {
  // The letter holds at most 1000 characters.
  const QString texto = MemoCartaDeCorrecao->toPlainText();
  // The excess is cut from the end: pasting 1200 characters into an empty memo keeps the first
  // 1000. The size counts UTF-16 units, so a character outside the basic plane counts as two.
  if (texto.size() > 1000) {
    // `setPlainText` would emit `textChanged` and enter this method again; the signals stay
    // blocked until the end of this block.
    const QSignalBlocker b(MemoCartaDeCorrecao);
    MemoCartaDeCorrecao->setPlainText(texto.left(1000));
    // `setPlainText` leaves the cursor at the start, so it is moved to the end for typing to go on
    // from there.
    MemoCartaDeCorrecao->moveCursor(QTextCursor::End);
  }
  // Read from the memo again, not from `texto`, so the counter matches the text after a cut.
  LabelCartaDeCorrecao->setText(NfeOperacoes::ContadorCartaCorrecao(MemoCartaDeCorrecao->toPlainText()));
}

// Runs through the three modes in turn, with the effects of each, and ends in correction letter
// mode because that radio comes last. On the way the complementary freight is refreshed, and the
// last step loads the letters of the selected note.
void TNotaFiscalEletronica::ImCartaDeCorrecaoClick() {
  BtnConfigurarClick();
  for (QRadioButton* r : {RdNotaNormal, RdNotaComplementar, RdNotaCartaDeCorrecao}) {
    // The radio must be checked before the call, because `RdgTpEmissaoClick` acts on the one it
    // finds checked.
    r->setChecked(true);
    RdgTpEmissaoClick();
  }
  MemoCartaDeCorrecao->setFocus();
}

// Sends the memo's text as a correction letter for the selected note: it checks the text, takes
// the next sequence number, loads the note, sends the event, stores the letter with its answer and
// shows the result. A stop before the event has gone out leaves `danfecc` as it was.
void TNotaFiscalEletronica::EnviarCartaCorrecao() {
  const TLinhaListaNfe* sel = LinhaSelecionada();
  if (!sel) {
    MostrarMensagem(QStringLiteral("Nenhuma nota fiscal disponível."), kAtencao, QStringLiteral("OK"));
    return;
  }
  // A copy, so the later steps do not depend on the pointer into the list while other methods run.
  const TLinhaDanfe linha = sel->Linha;
  const QString texto = MemoCartaDeCorrecao->toPlainText();
  // Text that `TextoEventoCurto` finds too short is not sent; the mode handler runs again, which
  // in letter mode brings the user back to the letter's tab.
  if (NfeOperacoes::TextoEventoCurto(texto)) {
    RdgTpEmissaoClick();
    return;
  }
  // `EnvioEvento`, read after the sending, is a member of `TWebServices`. With another kind of
  // service object the method ends here, before anything is sent.
  auto* ws = dynamic_cast<TWebServices*>(&VnlNFe1->WebServices());
  if (!ws) return;
  TConexao& rede = AtalhosHub::hub().VarnelRede;
  int sequencia = 1;
  try {
    TConsulta q(&rede);
    // The next number for this note: 1 when it has no letters, 4 when the highest stored is 3.
    q.SetSQL(QStringLiteral("select coalesce(max(nSeqEvento),0)+1 from danfecc where danfe=:d"));
    q.ParamByName(QStringLiteral("d")) = linha.Danfe;
    q.Open();
    sequencia = q.Fields(0).AsString().toInt();
  } catch (const ErroBanco& e) {
    NfeTela::MostrarErro(e.Mensagem);
    return;
  }
  // The number compared is that of the letter about to be sent, so the highest one that can go out
  // is `kLimiteCartasCorrecao` - 1.
  if (sequencia >= NfeOperacoes::kLimiteCartasCorrecao) {
    MostrarMensagem(QStringLiteral("Limite de envios de Carta de Correção por Nota Fiscal alcançado: 19 envios."),
                    QStringLiteral("Carta de Correção"), QStringLiteral("OK"));
    return;
  }
  if (!carregarNotaDaLinha(linha)) return;
  int cStat = 0;
  QString xMotivo;
  // The function passed in fills the event with what is particular to a letter; the status and its
  // reason come back through `cStat` and `xMotivo`. When false is returned nothing is stored, so
  // the next attempt takes the same sequence number.
  if (!enviarEventoNota(linha.Recno, linha.Danfe,
                        [&](vnlEnvEventoNFe::TInfEvento& ev) {
                          ev.tpEvento = TpcnTpEvento::teCCe;
                          ev.nSeqEvento = sequencia;
                          ev.detEvento.xCorrecao = texto;
                        },
                        cStat, xMotivo))
    return;
  // The letter is kept whatever the answer: its sequence is used up.
  try {
    // The statement is built inside the function, on the connection it is handed, so each run
    // starts with a fresh query. The text stored is the copy taken before the sending, not the
    // memo's present contents.
    RepetirEscrita([&](EscritaRede& escrita) {
      TConsulta ins(&escrita.Conexao());
      ins.SetSQL(QStringLiteral("insert into danfecc (danfe,Correcao,xmlResp,nSeqEvento) values (:d,:c,:x,:s)"));
      ins.ParamByName(QStringLiteral("d")) = linha.Danfe;
      ins.ParamByName(QStringLiteral("c")) = texto;
      ins.ParamByName(QStringLiteral("x")) = ws->EnvioEvento.Resultado;
      ins.ParamByName(QStringLiteral("s")) = sequencia;
      escrita.Executar(ins);
    });
  } catch (const ErroBanco& e) {
    // The event has already gone out, so a failure to store it is reported and the answer is still
    // shown below.
    NfeTela::MostrarErro(e.Mensagem);
  }
  MemoResp->setPlainText(ws->EnvioEvento.Resultado);
  MostrarRespostaXml(MemoResp, WBResposta);
  // A letter the authority registered is good news, in the success style;
  // a refusal stays in the warning red.
  const bool registrada = NfeOperacoes::EventoRegistrado(cStat);
  MostrarMensagem(NfeOperacoes::MotivoDoEvento(cStat, xMotivo),
                  registrada ? QStringLiteral("Sucesso") : QStringLiteral("Carta de Correção"), QStringLiteral("OK"), 0,
                  registrada ? CorMensagem::Verde : CorMensagem::Vermelho);
  // Reads the history again, so a letter just stored appears at the top.
  abrirCartasCorrecao();
}

// --- complementary notes and the list's action ----------------------------------------------

void TNotaFiscalEletronica::ImNotaComplementarClick() {
  // Same walk as in `ImCartaDeCorrecaoClick`, stopped one mode earlier, so it ends in
  // complementary mode with its tab in front.
  BtnConfigurarClick();
  for (QRadioButton* r : {RdNotaNormal, RdNotaComplementar}) {
    r->setChecked(true);
    RdgTpEmissaoClick();
  }
}

// Only prepares the complementary note: it keeps the key to refer to and takes the user to the
// note list. The issuing starts when `DanfEnviarComplementarClick` runs on the note chosen there.
void TNotaFiscalEletronica::ImComplementarClick() {
  if (!RdNotaComplementar->isChecked()) {
    MostrarMensagem(AtalhosHub::apelido() +
                        QStringLiteral(", o modo de emissão está definido para normal, verifique na aba de configuração "
                                       "o tipo de envio desejado "),
                    kAtencao, QStringLiteral("OK"));
    BtnConfigurarClick();
    Page->setCurrentWidget(PgConfiguracao);
    PgConfiguracao->setCurrentIndex(1);
    return;
  }
  // This text tells `DanfEnviarComplementarClick` what the choice in the list is for, so it must
  // be spelt the same in both places. `ImgPesqChaveClick` writes the other value.
  PnTipo->setText(QStringLiteral("Ajuste/Complementar"));
  if (const TLinhaListaNfe* sel = LinhaSelecionada())
    ChaveReferenciada = RotinasTexto::SoNumeros(sel->Linha.Danfe).left(50).trimmed();
  PnGeral->hide();
  DanfEnviarComplementar->show();
  DbgNFE->setFocus();
}

// Acts on the note chosen in the list according to the task in `PnTipo`: issue a complementary
// note, hand its key to the references panel, or show the last query's answer. The screen then
// returns to normal mode, even when no row is selected.
void TNotaFiscalEletronica::DanfEnviarComplementarClick() {
  const TLinhaListaNfe* sel = LinhaSelecionada();
  const QString tarefa = PnTipo->text();
  if (sel) {
    // Copied because `AtualizarListaDanfe` below rereads the list, after which `sel` may no longer
    // be valid.
    const TLinhaDanfe linha = sel->Linha;
    // The note is loaded whatever its status, as that call comes first in the condition; only an
    // authorised one is validated. Neither outcome decides which branch below is taken.
    if (carregarNotaDaLinha(linha) && linha.Autorizacao == QLatin1String("Autorizado") &&
        VnlNFe1->NotasFiscais.Count() > 0) {
      try {
        VnlNFe1->NotasFiscais.Validar();
      } catch (const std::exception&) {
        // The findings are in the shared error memo.
      }
    }
    if (tarefa == QLatin1String("Ajuste/Complementar") && !linha.Danfe.trimmed().isEmpty()) {
      // Replaces the key kept by `ImComplementarClick`, since another row may have been chosen in
      // the meantime.
      ChaveReferenciada = RotinasTexto::SoNumeros(linha.Danfe).left(50).trimmed();
      // From now on the list is read through this function, which asks for the chosen note by its
      // key. The key is captured by value because the function is kept in a member and outlives
      // this call.
      m_lerLista = [danfe = linha.Danfe] {
        return NfeEmissaoDados::ListarDanfePorChave(AtalhosHub::hub().VarnelRede, danfe);
      };
      AtualizarListaDanfe();
      btnCriarEnviarClick(DanfEnviarComplementar);
    } else if (tarefa == QStringLiteral("Referênciadas")) {
      // The way back from the search begun in `ImgPesqChaveClick`: the key goes into the reference
      // field as digits, and the two panels hidden there are brought back.
      EdtRefChaveAcesso->setText(RotinasTexto::SoNumeros(linha.Danfe).trimmed());
      PnGeral->show();
      centralizarPainel(PnReferencias);
      EdtRefChaveAcesso->setFocus();
      AbrirListaDanfe();
    } else {
      // Also reached when the task is the complementary note but the row has no key.
      auto* ws = dynamic_cast<TWebServices*>(&VnlNFe1->WebServices());
      MemoResp->setPlainText(ws ? ws->ConsultaNota.Resultado : QString());
      MostrarRespostaXml(MemoResp, WBResposta);
    }
  }
  RdNotaNormal->setChecked(true);
  RdgTpEmissaoClick();
  DanfEnviarComplementar->hide();
}

// --- contingency resend ------------------------------------------------------------------------

void TNotaFiscalEletronica::DanfEnviaContingenciaClick() {
  const TLinhaListaNfe* sel = LinhaSelecionada();
  const QString status = sel ? sel->Linha.Autorizacao : QString();
  // The empty status is tested apart because `contains` answers true for an empty string.
  if (status.isEmpty() || !QStringLiteral("DPEC,FSDA").contains(status)) {
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", esta nota não está pendente de envio para Sefaz, as notas "
                                                           "pendentes devem ter status (DPEC ou FSDA)."),
                    kAtencao, QStringLiteral("OK"));
    DbgNFE->setFocus();
    return;
  }
  // Kept before the list is reloaded, since `sel` may not survive that. The same number finds the
  // row again here and at the end.
  const qint64 recno = sel->Linha.Recno;
  RecarregarMovimentoDanfe();
  AbrirListaDanfe();
  SelecionarLinhaDanfe(recno);
  // Id 0, or -1 when no button is checked, goes on; a higher id takes the user to the
  // configuration page and nothing is sent.
  if (rgFormaEmissao->checkedId() > 0) {
    BtnConfigurarClick();
    Page->setCurrentWidget(PgConfiguracao);
    PgConfiguracao->setCurrentIndex(1);
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", Mude o modo de emissão para normal, antes de usar esta função!"),
                    kAtencao, QStringLiteral("OK"));
    showNormal();
    return;
  }
  auto* ws = dynamic_cast<TWebServices*>(&VnlNFe1->WebServices());
  if (!ws) return;
  TConfiguracoes& conf = VnlNFe1->Configuracoes;
  // Read before the form is changed below; the destructor of `restaurar` sets it back on each way
  // out of the method, by return or by exception.
  const TpcnTipoEmissao lembrada = conf.Geral.FormaEmissao();
  // The emission form of the sending is put back whatever happens.
  struct Restaurar {
    TConfiguracoes& c;
    TpcnTipoEmissao forma;
    ~Restaurar() { c.Geral.SetFormaEmissao(forma); }
  } restaurar{conf, lembrada};
  try {
    // The service is asked first; when it does not answer well, the method ends before the
    // emission form is changed or a note is loaded.
    if (!ws->StatusServico.Executar()) return;
    conf.Geral.SetFormaEmissao(TpcnTipoEmissao::teContingencia);
    TLinhaDanfe linha;
    linha.Xmlx = NfeEmissaoDados::XmlDaDanfe(AtalhosHub::hub().VarnelRede, recno);
    // Emptied first, so notes loaded earlier do not go out along with this one.
    VnlNFe1->NotasFiscais.Clear();
    CarregarXmlTexto(linha.Xmlx);
    // Looked up again because the list has been reloaded since `sel` was read.
    const TLinhaListaNfe* atual = LinhaSelecionada();
    // The registration number, a space and its date and time; empty when no row is selected. It is
    // set before the sending, and only when the component has a DANFE object.
    const QString protocolo = atual ? atual->Linha.NRegDPEC + QLatin1Char(' ') + atual->Linha.DhRegDPEC : QString();
    if (VnlNFe1->DANFE()) VnlNFe1->DANFE()->ProtocoloNFe = protocolo;
    if (VnlNFe1->Enviar(0, true))
      RegistrarResultadoEnvio();
    else
      MostrarErroNfe();
  } catch (const ErroBanco& e) {
    NfeTela::MostrarErro(e.Mensagem);
  } catch (const std::exception& e) {
    NfeTela::MostrarErro(QString::fromUtf8(e.what()));
  }
  // Reached after a success, a refusal or a caught error, so the list shows the note's present
  // state with the same row selected.
  AtualizarListaDanfe();
  SelecionarLinhaDanfe(recno);
  showNormal();
}
