// The counter's payment preview `PnPrevia` ("  Prévia do Pagamento"): the
// total, the discount on the total, the cash amount and up to three payment
// forms with their start dates, instalment counts and day terms; the checks
// of "&Fazer Prévia" (released forms, the forms the items allow, the
// customer's credit), the planned instalments in `pagartmp` and their memo,
// and "&Enviar Caixa", which hands the sale to the register as a pre-sale.
// Also the customer choice, the paper of the counter notes and the optical
// measurements button, and the events of the counter's panels.
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/torre.h"
#include "payment/dados/pagar_tmp_dados.h"
#include "platform/aplicacao.h"
#include "pos/caixa_db.h"
#include "pos/dados/transito_balcao.h"
#include "pos/ganchos_balcao.h"
#include "pos/regras/previa_balcao.h"
#include "pos/regras/validacao_pagamento.h"
#include "pos/telas/balcao.h"
#include "pos/telas/caixa_balcao.h"
#include "pos/telas/passos_venda.h"
#include "schema/generico_db.h"
#include "shared/dados/configuracao.h"
#include "shared/janelas_comum.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_data.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_validacao.h"
#include "shared/variaveis.h"
#include "shared/vizinhos.h"

namespace {

// Dereferences the global form unchecked, so every step that calls it needs `FormProceda` to
// exist. `apelidoPreviaBalcao` and `corPreviaBalcao` test their globals first and can run without
// them.
TFormProceda& hubPreviaBalcao() { return *FormProceda; }
QString apelidoPreviaBalcao() { return FormProceda ? FormProceda->ApelidoUsuario.Text : QString(); }
int decimaisPreviaBalcao() { return RotinasNumero::DecimaisConfigurados(); }
QString dinheiroPreviaBalcao(double v) { return RotinasNumero::TextoAgrupado(v, decimaisPreviaBalcao(), 15); }
double valorPreviaBalcao(const QString& t) { return RotinasNumero::TextoParaValor(t); }
int inteiroPreviaBalcao(const QString& t) { return int(RotinasNumero::TextoParaInteiro(t)); }
// Packs the colour with blue in the high byte and red in the low one, the reverse of the usual RGB
// order: red 0x12, green 0x34, blue 0x56 gives 0x563412. The grey fallback reads the same in both
// orders.
int corPreviaBalcao() {
  const QColor c = Variaveis ? Variaveis->CorSolida.Color : QColor(0x57, 0x57, 0x57);
  return (c.blue() << 16) | (c.green() << 8) | c.red();
}
// "Today" is the date the hub displays, not the clock's, so the date checks and default start
// dates follow the hub. The system date is used when that text is not a valid dd/MM/yyyy date.
QDate hojePreviaBalcao() {
  const QDate d = QDate::fromString(hubPreviaBalcao().DataDisplay.Text, QStringLiteral("dd/MM/yyyy"));
  return d.isValid() ? d : QDate::currentDate();
}
// The text of a masked date field; empty when nothing was typed.
QString textoDataPreviaBalcao(const QLineEdit* e) {
  // A masked field with nothing typed still returns its slashes, "//", so a plain emptiness test
  // would take it as filled. The slashes are removed from a copy; a filled field returns its text
  // with them in place.
  QString t = e->text();
  return t.remove(QLatin1Char('/')).trimmed().isEmpty() ? QString() : e->text();
}

// A refusal: the message, the focus on the control, the step ended.
[[noreturn]] void recusarPreviaBalcao(const QString& texto, QWidget* foco, const QString& titulo = kAtencao,
                                      const QString& tipo = QStringLiteral("OK")) {
  // The nickname goes in front of the text, which is why the refusal messages start with a comma.
  // The function always leaves by throwing `EAbort`, so a caller needs no return after it but must
  // run inside something that catches it, as `SigaPreviaClick`, `EnviarCaixaClick`, `PreviaClick`
  // and `sairCampoDoPainel` do.
  MostrarMensagem(apelidoPreviaBalcao() + texto, titulo, tipo, 0, CorMensagem::Vermelho, 0, 0, foco);
  if (foco) TFormProceda::FocaControle(foco);
  throw EAbort{};
}

// True when an item row of the local sale meets the condition.
bool itemPreviaBalcao(const QString& condicao) {
  // The condition is joined to the SQL as it stands, so pass fixed text, as the callers here do,
  // and never something typed. A database error is logged and gives false, the same answer as no
  // matching row.
  TFormProceda& p = hubPreviaBalcao();
  try {
    TConsulta q(&p.VarnelLocal);
    q.SetSQL(QStringLiteral("select recno from itbalcao where ") + condicao + QStringLiteral(" limit 1"));
    q.Open();
    return !q.Eof();
  } catch (const ErroBanco& e) {
    p.RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
    return false;
  }
}

// The DIAS of a payment form of the terminal's `formapag`; nullopt when none.
std::optional<int> diasDaFormaBalcao(const QString& forma) {
  // A failed query and an unknown form both give nullopt. The callers read that differently:
  // `LiberaCredito` ends without evaluating the amount, while `sigaPrevia` plans the form with 0
  // days.
  TFormProceda& p = hubPreviaBalcao();
  try {
    TConsulta q(CaixaDb && CaixaDb->FormaPag.Connection ? CaixaDb->FormaPag.Connection : &p.ConexaoFormas());
    q.SetSQL(QStringLiteral("select dias from formapag where descricao=:d limit 1"));
    q.ParamByName(QStringLiteral("d")) = forma;
    q.Open();
    if (q.Eof()) return std::nullopt;
    return int(q.Fields(0).AsInteger());
  } catch (const ErroBanco& e) {
    p.RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
    return std::nullopt;
  }
}

QLineEdit* campoPreviaBalcao(QWidget* pai, const QString& nome, int largura = 0) {
  auto* e = new QLineEdit(pai);
  e->setObjectName(nome);
  // A width of 0 means no limit, so the cheque, card and observation fields stretch with their
  // grid.
  if (largura) e->setMaximumWidth(largura);
  return e;
}

QPushButton* botaoPreviaBalcao(QWidget* pai, const char* nome, const QString& texto) {
  auto* b = new QPushButton(texto, pai);
  b->setObjectName(QString::fromLatin1(nome));
  return b;
}

// The preview's button whose Alt key `k` is, if any.
QPushButton* botaoDaTeclaPrevia(const QWidget* previa, const QKeyEvent* k) {
  // Compares the pressed key with the mnemonic Qt derives from the button's text: "&Fazer Prévia"
  // gives Alt+F. A text without an ampersand, such as "Esc", gives an empty sequence and never
  // matches. If two buttons shared a letter, the first one found would win.
  const QKeySequence tecla(QKeyCombination(Qt::AltModifier, Qt::Key(k->key())));
  for (QPushButton* b : previa->findChildren<QPushButton*>())
    if (QKeySequence::mnemonic(b->text()) == tecla) return b;
  return nullptr;
}

}  // namespace

// While the preview is open its own buttons own their Alt keys: a letter a
// button of the bar carries as well (Alt+F, "Farmácia") runs the preview's
// button alone, and the key of a greyed button, or of no button, types
// nothing into the field. Other Alt keys go on to the bar's buttons.
bool TCaixaBalcao::teclaAltDaPrevia(QEvent* evento) {
  const QEvent::Type tipo = evento->type();
  // Qt sends a ShortcutOverride before it looks for a shortcut and, if that is accepted, delivers
  // the key as a normal KeyPress. The two stages are both needed: the first takes the key from the
  // bar, the second runs the button.
  if (tipo != QEvent::ShortcutOverride && tipo != QEvent::KeyPress) return false;
  auto* k = static_cast<QKeyEvent*>(evento);
  const Qt::KeyboardModifiers mods =
      k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier | Qt::MetaModifier);
  // Masking the modifiers drops flags such as the keypad's, so the comparison asks for Alt alone;
  // Ctrl+Alt or Shift+Alt combinations pass on. Keys that carry no printable text, such as Alt
  // with an arrow, are left alone too.
  if (mods != Qt::AltModifier || k->text().isEmpty() || !k->text().at(0).isPrint()) return false;
  QPushButton* b = botaoDaTeclaPrevia(PnPrevia, k);
  if (tipo == QEvent::ShortcutOverride) {
    // With no matching button the override is not accepted, so a shortcut of the bar can still
    // fire for this key.
    if (!b) return false;
    k->accept();
    return true;
  }
  // A KeyPress that gets this far is consumed even when nothing is clicked; otherwise the letter
  // would reach the field that has the focus.
  if (b && b->isEnabled() && b->isVisible()) b->click();
  return true;
}

// ---------------------------------------------------------------------------
// The panels

void TCaixaBalcao::montarPainelPrevia() {
  const auto painel = [this](const char* nome) { return PainelDoBalcao(this, nome); };
  PnPrevia = painel("PnPrevia");
  auto* raiz = new QVBoxLayout(PnPrevia);
  raiz->setSpacing(4);
  LbPagamento = RotuloDoBalcao(PnPrevia, "LbPagamento", QStringLiteral("  Prévia do Pagamento"));
  LbPagamento->setAlignment(Qt::AlignCenter);
  LbPagamento->installEventFilter(this);
  QFont titulo = LbPagamento->font();
  titulo.setBold(true);
  LbPagamento->setFont(titulo);
  raiz->addWidget(LbPagamento);
  QWidget* p = PnPrevia;

  // Totals and the discount on the total.
  auto* totais = new QGridLayout;
  totais->addWidget(RotuloDoBalcao(p, "LbTotalBalcao", QStringLiteral("Total em R$")), 0, 0);
  totais->addWidget(RotuloDoBalcao(p, "LbDescontoPreviaPer", QStringLiteral("Desc %")), 0, 1);
  totais->addWidget(RotuloDoBalcao(p, "LbDescontoBalcao", QStringLiteral("Desc R$")), 0, 2);
  totais->addWidget(RotuloDoBalcao(p, "LbLiquidoBalcao", QStringLiteral("Valor Líquido R$")), 0, 3);
  totais->addWidget(RotuloDoBalcao(p, "LbPreviaNumero", QStringLiteral("Número")), 0, 4);
  PreviaTotal = RotuloDoBalcao(p, "PreviaTotal");
  PreviaTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  PreviaDescontoPercentual = campoPreviaBalcao(p, QStringLiteral("PreviaDescontoPercentual"), 90);
  PreviaDescontoReal = campoPreviaBalcao(p, QStringLiteral("PreviaDescontoReal"), 110);
  PreviaLiquido = RotuloDoBalcao(p, "PreviaLiquido");
  PreviaLiquido->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  NumeroBalcao = campoPreviaBalcao(p, QStringLiteral("NumeroBalcao"), 140);
  totais->addWidget(PreviaTotal, 1, 0);
  totais->addWidget(PreviaDescontoPercentual, 1, 1);
  totais->addWidget(PreviaDescontoReal, 1, 2);
  totais->addWidget(PreviaLiquido, 1, 3);
  totais->addWidget(NumeroBalcao, 1, 4);
  raiz->addLayout(totais);
  // Typing a money discount clears the percentage.
  connect(PreviaDescontoReal, &QLineEdit::textEdited, this,
          [this] { PreviaDescontoPercentual->setText(QStringLiteral("0,00")); });

  // Cash and the payment forms 2 to 4.
  auto* formas = new QGridLayout;
  formas->addWidget(RotuloDoBalcao(p, "LbPreviaForma", QStringLiteral("Forma")), 0, 0);
  formas->addWidget(RotuloDoBalcao(p, "LbValorBalcao", QStringLiteral("Valor")), 0, 1);
  formas->addWidget(RotuloDoBalcao(p, "LbPreviaData", QStringLiteral("Data Inicial")), 0, 2);
  formas->addWidget(RotuloDoBalcao(p, "LbPreviaParcelas", QStringLiteral("Parcelas")), 0, 3);
  PreviaForma1 = RotuloDoBalcao(p, "PreviaForma1", QStringLiteral("Dinheiro"));
  formas->addWidget(PreviaForma1, 1, 0);
  // The arrays are indexed by the form's number and element 0 is not used here. Row 1 is cash: it
  // gets an amount but no list, date or count, so code that walks `PreviaForma`, `PreviaData` or
  // `PreviaQ` must start at 2.
  for (int i = 1; i <= 4; ++i) {
    PreviaValor[i] = campoPreviaBalcao(p, QStringLiteral("PreviaValor%1").arg(i), 130);
    formas->addWidget(PreviaValor[i], i, 1);
    if (i == 1) continue;
    PreviaForma[i] = new QComboBox(p);
    PreviaForma[i]->setObjectName(QStringLiteral("PreviaForma%1").arg(i));
    PreviaForma[i]->setMinimumWidth(200);
    PreviaForma[i]->installEventFilter(this);
    formas->addWidget(PreviaForma[i], i, 0);
    PreviaData[i] = campoPreviaBalcao(p, QStringLiteral("PreviaData%1").arg(i), 110);
    // The mask keeps the slashes in the field's text even when it is blank, which
    // `textoDataPreviaBalcao` allows for.
    PreviaData[i]->setInputMask(QStringLiteral("99/99/9999"));
    formas->addWidget(PreviaData[i], i, 2);
    PreviaQ[i] = campoPreviaBalcao(p, QStringLiteral("PreviaQ%1").arg(i), 60);
    PreviaQ[i]->setText(QStringLiteral("1"));
    formas->addWidget(PreviaQ[i], i, 3);
  }
  raiz->addLayout(formas);

  // The day terms of form 2.
  auto* dias = new QHBoxLayout;
  for (int i = 1; i <= 10; ++i) {
    LbPb[i] = RotuloDoBalcao(p, "LbPb", QStringLiteral("P%1").arg(i));
    // The ten labels are all created with the name "LbPb"; this gives each its own, LbPb1 to
    // LbPb10.
    LbPb[i]->setObjectName(QStringLiteral("LbPb%1").arg(i));
    Pb[i] = campoPreviaBalcao(p, QStringLiteral("Pb%1").arg(i), 40);
    dias->addWidget(LbPb[i]);
    dias->addWidget(Pb[i]);
    // The terms start hidden and `PreviaForma2Exit` decides when they show. Their hidden state is
    // more than looks: `sigaPrevia` reads it from `Pb[1]` to know whether terms are required.
    LbPb[i]->hide();
    Pb[i]->hide();
  }
  dias->addStretch();
  raiz->addLayout(dias);

  // Cheque, card and the observation for the register.
  auto* cheque = new QGridLayout;
  cheque->addWidget(RotuloDoBalcao(p, "LbPreviaBanco", QStringLiteral("No.Banco")), 0, 0);
  cheque->addWidget(RotuloDoBalcao(p, "LbPreviaAgencia", QStringLiteral("Agência")), 0, 1);
  cheque->addWidget(RotuloDoBalcao(p, "LbPreviaCheque", QStringLiteral("Número do 1o. Cheque")), 0, 2);
  cheque->addWidget(RotuloDoBalcao(p, "LbPreviaCartao", QStringLiteral("Número do Cartão")), 0, 3);
  PreviaBanco = campoPreviaBalcao(p, QStringLiteral("PreviaBanco"));
  PreviaAgencia = campoPreviaBalcao(p, QStringLiteral("PreviaAgencia"));
  PreviaCheque = campoPreviaBalcao(p, QStringLiteral("PreviaCheque"));
  PreviaCartao = campoPreviaBalcao(p, QStringLiteral("PreviaCartao"));
  cheque->addWidget(PreviaBanco, 1, 0);
  cheque->addWidget(PreviaAgencia, 1, 1);
  cheque->addWidget(PreviaCheque, 1, 2);
  cheque->addWidget(PreviaCartao, 1, 3);
  cheque->addWidget(RotuloDoBalcao(p, "LbPreviaObs", QStringLiteral("Observações para Caixa:")), 2, 0, 1, 4);
  PreviaObserva = campoPreviaBalcao(p, QStringLiteral("PreviaObserva"));
  PreviaObserva->setMaxLength(80);
  cheque->addWidget(PreviaObserva, 3, 0, 1, 4);
  raiz->addLayout(cheque);

  PreviaPagamento = new QPlainTextEdit(p);
  PreviaPagamento->setObjectName(QStringLiteral("PreviaPagamento"));
  PreviaPagamento->setToolTip(QStringLiteral("Pagmentos do Cliente"));
  PreviaPagamento->setReadOnly(true);
  PreviaPagamento->setMinimumHeight(90);
  PreviaPagamento->setMaximumHeight(130);
  raiz->addWidget(PreviaPagamento);

  auto* botoes = new QHBoxLayout;
  SigaPrevia = botaoPreviaBalcao(p, "SigaPrevia", QStringLiteral("&Fazer Prévia"));
  EnviarCaixa = botaoPreviaBalcao(p, "EnviarCaixa", QStringLiteral("&Enviar Caixa"));
  // Stays disabled until `sigaPrevia` accepts the plan; entering a field of the preview, by way of
  // `marcarEntrada`, disables it again, so what is sent is what was checked.
  EnviarCaixa->setEnabled(false);
  BtOrcamento = botaoPreviaBalcao(p, "BtOrcamento", QStringLiteral("&Gerar Orçamento"));
  DescontoEspecial = botaoPreviaBalcao(p, "DescontoEspecial", QStringLiteral("&Desconto"));
  BalcaoCalculadora = botaoPreviaBalcao(p, "BalcaoCalculadora", QStringLiteral("&Total"));
  PreviaSaida = botaoPreviaBalcao(p, "PreviaSaida", QStringLiteral("Esc"));
  for (QPushButton* b : {SigaPrevia, EnviarCaixa, BtOrcamento, DescontoEspecial, BalcaoCalculadora, PreviaSaida}) {
    // `PreviaKeyPress` clicks the focused button on Enter, and `eventoDosPaineis` then lets the
    // key go on to the button. With auto-default on, the button would click itself as well and the
    // step would run twice.
    b->setAutoDefault(false);
    b->installEventFilter(this);
    botoes->addWidget(b);
  }
  raiz->addLayout(botoes);
  connect(SigaPrevia, &QPushButton::clicked, this, [this] { SigaPreviaClick(); });
  connect(EnviarCaixa, &QPushButton::clicked, this, [this] { EnviarCaixaClick(); });
  connect(BtOrcamento, &QPushButton::clicked, this, [this] { GanchosDoBalcao().Orcamento(this); });
  connect(DescontoEspecial, &QPushButton::clicked, this, [this] { DescontoEspecialClick(); });
  connect(BalcaoCalculadora, &QPushButton::clicked, this, [this] { CalcularClick(); });
  connect(PreviaSaida, &QPushButton::clicked, this, [this] { PreviaSaidaClick(); });
  // Must come after every field of the preview has been created, as it covers the line edits that
  // exist at this moment. A field added later would miss the focus and key handling of
  // `eventoDosPaineis`. The combo boxes and buttons get their filter where they are made.
  for (QLineEdit* e : PnPrevia->findChildren<QLineEdit*>()) e->installEventFilter(this);
  PnPrevia->adjustSize();

  // The paper of the counter notes.
  PnUtil = painel("PnUtil");
  auto* util = new QHBoxLayout(PnUtil);
  auto* papel = botaoPreviaBalcao(PnUtil, "BtCaixaPapeImpressao", QStringLiteral("Papel de Impressão"));
  util->addWidget(papel);
  connect(papel, &QPushButton::clicked, this, [this] { BtCaixaPapeImpressaoClick(); });
  PnImpressao = painel("PnImpressao");
  auto* impressao = new QVBoxLayout(PnImpressao);
  impressao->addWidget(RotuloDoBalcao(PnImpressao, "LbImpressao", QStringLiteral("Tipo do Papel do Balcão e Orçamento")));
  CbPapelBalcao = new QComboBox(PnImpressao);
  CbPapelBalcao->setObjectName(QStringLiteral("CbPapelBalcao"));
  // The paper is stored and found again by its text, not its position. Entries can be reordered,
  // but renaming one would leave an already chosen paper without a match in
  // `BtCaixaPapeImpressaoClick`.
  CbPapelBalcao->addItems({QStringLiteral("A4"), QStringLiteral("A5"), QStringLiteral("BEMATECH - MP20MI"),
                           QStringLiteral("BOBINA"), QStringLiteral("BOBINA 12 cm"),
                           QStringLiteral("BOBINA 12 cm sem Código de Barra"), QStringLiteral("BOBINA 7 cm"),
                           QStringLiteral("CARTA"), QStringLiteral("CARTA RAPIDO"), QStringLiteral("ESPECIAL COM DOLAR"),
                           QStringLiteral("PERSONALIZADO")});
  CbPapelBalcao->installEventFilter(this);
  impressao->addWidget(CbPapelBalcao);
  auto* linha = new QHBoxLayout;
  auto* gravar = botaoPreviaBalcao(PnImpressao, "GravarTipoImpressao", QStringLiteral("Gravar"));
  auto* sair = botaoPreviaBalcao(PnImpressao, "SaidaTipoImpressao", QStringLiteral("Esc"));
  linha->addWidget(gravar);
  linha->addWidget(sair);
  impressao->addLayout(linha);
  connect(gravar, &QPushButton::clicked, this, [this] { GravarTipoImpressaoClick(); });
  connect(sair, &QPushButton::clicked, this, [this] { SaidaTipoImpressaoClick(); });
}

bool TCaixaBalcao::EhConfigLocalBalcao(const QString& chave) const {
  return FormProceda && FormProceda->EhConfigLocal(chave);
}

// ---------------------------------------------------------------------------
// Fields entered and left

void TCaixaBalcao::pararEm(QWidget* campo) {
  // Records that a step wants the focus kept on a given field. `sairCampoDoPainel` returns false
  // while this is set, and that keeps `PreviaKeyPress` from moving on to the next field.
  m_focoPedido = campo;
  TFormProceda::FocaControle(campo);
}

void TCaixaBalcao::irParaCampo(QWidget* campo) {
  if (!campo) return;
  TFormProceda::FocaControle(campo);
  // When the field did not receive the focus, for instance because the window is not active, no
  // FocusIn arrives, so the entry work is done here by hand.
  if (!campo->hasFocus()) marcarEntrada(campo);
}

void TCaixaBalcao::marcarEntrada(QWidget* campo) {
  // The text at entry is kept on the widget itself, and `sairCampoDoPainel` compares it on leaving
  // to see whether anything changed.
  if (auto* e = qobject_cast<QLineEdit*>(campo)) e->setProperty("TextoAnterior", e->text());
  if (!PnPrevia->isAncestorOf(campo)) return;
  // The cash field has its own entry step, which recalculates the amount and disables "&Enviar
  // Caixa" itself.
  if (campo == PreviaValor[1]) return PreviaValor1Enter();
  // Entering any field of the preview asks for a new preview.
  if (qobject_cast<QLineEdit*>(campo) || qobject_cast<QComboBox*>(campo)) EnviarCaixa->setEnabled(false);
}

// Runs the exit step of a field and returns true when the focus may move on. It can be called
// twice for one exit, first by Enter through `PreviaKeyPress` and then by the FocusOut that
// follows; for the fields listed in the comparison below, the unchanged text makes the second call
// do nothing.
bool TCaixaBalcao::sairCampoDoPainel(QLineEdit* campo) {
  m_focoPedido = nullptr;
  if (campo->property("TextoAnterior").toString() == campo->text() &&
      (campo == DescontoP || campo == DescontoR || campo == AcrescimoP || campo == PreviaDescontoPercentual ||
       campo == PreviaDescontoReal || campo == NumeroBalcao))
    return true;
  // Stamped before the step runs, so that a focus change the step itself causes, such as opening a
  // message, does not start the same step again for the listed fields.
  campo->setProperty("TextoAnterior", campo->text());
  try {
    // The item panel's fields are written to the item before their exit steps run, so those steps
    // find the typed value already stored.
    if (PnDesconto->isAncestorOf(campo)) {
      gravarCampoDoPainel(campo);
      if (campo == DescontoP) DescontoPExit();
      if (campo == DescontoR) DescontoRExit();
      if (campo == AcrescimoP) AcrescimoPExit();
      if (campo == DbProduto) DbProdutoExit();
    } else if (campo == PreviaDescontoPercentual) {
      PreviaDescontoPercentualExit();
    } else if (campo == PreviaDescontoReal) {
      PreviaDescontoRealExit();
    } else if (campo == NumeroBalcao) {
      NumeroBalcaoExit();
    } else {
      for (int i = 1; i <= 4; ++i)
        if (campo == PreviaValor[i]) CorSaida(campo);
    }
  } catch (const EAbort&) {
    // A refusal holds the focus on this field unless the step asked for another. The test is
    // needed because a nested FocusOut during the message can have cleared the request made before
    // it.
    if (!m_focoPedido) m_focoPedido = campo;
  }
  return m_focoPedido == nullptr;
}

bool TCaixaBalcao::eventoDosPaineis(QObject* objeto, QEvent* evento) {
  auto* w = qobject_cast<QWidget*>(objeto);
  // Events can arrive before all the panels are built, and the ancestor tests below need all three
  // pointers.
  if (!w || !PnPrevia || !PnDesconto || !PnImpressao) return false;
  const bool previa = PnPrevia->isAncestorOf(w), item = PnDesconto->isAncestorOf(w),
             impressao = PnImpressao->isAncestorOf(w);
  if (!previa && !item && !impressao) return false;
  const QEvent::Type tipo = evento->type();
  auto* edit = qobject_cast<QLineEdit*>(w);
  if (tipo == QEvent::FocusIn) {
    // Returns false after the entry work so that the widget still handles its own focus event; the
    // FocusOut branch does the same.
    marcarEntrada(w);
    return false;
  }
  if (tipo == QEvent::FocusOut) {
    // The preview's amounts are run by `CorSaida` with the colour of every
    // field, after this.
    bool valor = false;
    for (int i = 1; i <= 4; ++i) valor = valor || w == PreviaValor[i];
    if (edit && !valor) sairCampoDoPainel(edit);
    if (w == PreviaForma[2]) PreviaForma2Exit();
    // `BtOrcamentoExit`: from the quote button back to the discount.
    if (w == BtOrcamento && PnPrevia->isVisible()) TFormProceda::FocaControle(PreviaDescontoPercentual);
    return false;
  }
  // Alt keys are settled before the character handling below, which would otherwise treat the
  // letter as typed text.
  if (previa && teclaAltDaPrevia(evento)) return true;
  if (tipo != QEvent::KeyPress) return false;
  auto* k = static_cast<QKeyEvent*>(evento);
  if (impressao) {
    ReiniciarTimer(hubPreviaBalcao().TempoFilme);
    if (k->key() == Qt::Key_Escape) {
      SaidaTipoImpressaoClick();
      return true;
    }
    // Enter is swallowed in the paper list, so it neither opens the list nor reaches the window;
    // the paper is stored with its button. Other keys go on to the list.
    return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
  }
  if (item && w == DbCodigo && k->key() == Qt::Key_F2) {
    EstokClick();
    return true;
  }
  QChar c = TBalcao::CaractereDaTecla(k);
  // The Enter of the keypad is turned into the carriage return of the main one, so the handlers
  // need to test a single character.
  if (k->key() == Qt::Key_Enter) c = QLatin1Char('\r');
  if (c.isNull()) return false;
  // The handlers take the character by reference and answer through it: null means swallow the
  // key, another character means type that one instead, and unchanged means let Qt handle the key.
  // The original is kept to tell these cases apart.
  const QChar original = c;
  if (item) {
    if (w == UE || w == U_Unidade || w == U_Relacao || w == U_Quantidade || w == U_PrecoUnitario || w == U_PrecoTotal) {
      ConversaoKeyPress(w, c);
    } else if ((w == DbCodigo || w == DbProduto || w == DbValorTotal) && (c == QLatin1Char('\r') || c == QChar(0x1b))) {
      // The product's exit step must run before the panel's Enter handling, so that the latter
      // works on the product just typed.
      if (w == DbProduto && c == QLatin1Char('\r')) sairCampoDoPainel(DbProduto);
      DbCodigoKeyPress(c);
    } else {
      // Remembers that the percentage was typed by hand, before the key handler sees the digit.
      if (c.isDigit() && w == DescontoP) m_descontoPercentualTecleado = true;
      if (c.isDigit() && w == AcrescimoP) m_acrescimoPercentualTecleado = true;
      DescontoPKeyPress(w, c);
    }
  } else {
    PreviaKeyPress(w, c);
  }
  if (c.isNull()) return true;
  if (c != original && edit) {
    // `insert` puts the replacement at the cursor, over any selection, and keeps to the field's
    // mask and maximum length; the original key is then consumed so that it is not typed too.
    edit->insert(QString(c));
    return true;
  }
  return false;
}

void TCaixaBalcao::PreviaKeyPress(QWidget* campo, QChar& tecla) {
  // Each key in the preview restarts the hub's timer, whatever the key then does.
  ReiniciarTimer(hubPreviaBalcao().TempoFilme);
  const TeclaPainel t = TeclaDoPainel(tecla);
  if (t == TeclaPainel::Esc) return PreviaSaidaClick();
  if (t != TeclaPainel::Enter) return;
  if (auto* b = qobject_cast<QPushButton*>(campo)) {
    if (b->isEnabled()) b->click();
    return;
  }
  if (auto* e = qobject_cast<QLineEdit*>(campo)) {
    // Leaves the focus where it is when the exit step refused the value or asked for another
    // field.
    if (!sairCampoDoPainel(e)) return;
  } else if (campo == PreviaForma[2]) {
    PreviaForma2Exit();
  }
  // The next field of the panel that can take the focus.
  QList<QWidget*> ordem{NumeroBalcao, PreviaDescontoPercentual, PreviaDescontoReal, PreviaValor[1]};
  for (int i = 2; i <= 4; ++i) {
    // This is the order Enter follows, which is not the order in which the widgets are created.
    // The day terms come right after the count of form 2, since they belong to that form.
    ordem << PreviaForma[i] << PreviaValor[i] << PreviaData[i] << PreviaQ[i];
    if (i == 2)
      for (int j = 1; j <= 10; ++j) ordem << Pb[j];
  }
  ordem << PreviaBanco << PreviaAgencia << PreviaCheque << PreviaCartao << PreviaObserva << SigaPrevia;
  // A widget that is not in the list gives -1, and the loop below then does not run, so Enter
  // leaves the focus as it is.
  const int de = int(ordem.indexOf(campo));
  for (int i = de + 1; de >= 0 && i < ordem.size(); ++i) {
    QWidget* proximo = ordem[i];
    // Hidden and disabled fields are passed over. With the day terms hidden, Enter in `PreviaQ[2]`
    // goes straight to `PreviaForma[3]`; with the discount fields hidden, Enter in `NumeroBalcao`
    // goes to the cash amount.
    if (proximo->isHidden() || !proximo->isEnabled()) continue;
    return irParaCampo(proximo);
  }
}

// ---------------------------------------------------------------------------
// Header and amounts

void TCaixaBalcao::gravarCabecalhoPrevia() {
  if (!CaixaDb) return;
  TRegistroEditavel& cf = CaixaDb->CfBalcao;
  // Nothing is written unless the header is being edited, so this can be called after any change
  // without checking first. A database error is logged, the edit is cancelled and the caller
  // carries on without being told.
  if (!cf.Editando()) return;
  try {
    cf.Gravar();
  } catch (const ErroBanco& e) {
    hubPreviaBalcao().RegistraLog(QStringLiteral("Executa Sql Local"), e.Mensagem);
    cf.Cancelar();
  }
}

void TCaixaBalcao::mostrarPagamentosPrevia() {
  if (!CaixaDb || !PreviaValor[1]) return;
  const TRegistroEditavel& cf = CaixaDb->CfBalcao;
  for (int i = 1; i <= 4; ++i) {
    // The amounts come from the header and use the configured decimals, while the discount further
    // down is shown with 2. Save or set the header's values before calling this, or the fields
    // will show the earlier ones.
    PreviaValor[i]->setText(dinheiroPreviaBalcao(cf.Numero(QStringLiteral("pagamento%1").arg(i))));
    PreviaValor[i]->setProperty("TextoAnterior", PreviaValor[i]->text());
  }
  PreviaDescontoReal->setText(RotinasNumero::TextoAgrupado(cf.Numero(QStringLiteral("desconto")), 2, 15));
  // The new text is stamped as the entry text, so that filling the field from code does not count
  // as a change when it is left. `setText` does not raise `textEdited` either, so the percentage
  // is not cleared by this.
  PreviaDescontoReal->setProperty("TextoAnterior", PreviaDescontoReal->text());
}

bool TCaixaBalcao::temDevolucao() const { return itemPreviaBalcao(QStringLiteral("tipo='D'")); }

// ---------------------------------------------------------------------------
// Opening the preview

void TCaixaBalcao::ComoPagarClick() {
  // Each check here can end the step before the panel opens: first the fiscal printer, when one is
  // configured, then the release for low profit, when that option is on.
  TFormProceda& p = hubPreviaBalcao();
  if (!CaixaDb) return;
  // 1.
  if (!ImpressoraFiscal.isEmpty() && GrImpFiscal && !GrImpFiscal->VerificaImpressoraFiscal()) return;
  // 2.
  if (p.OpcaoAtiva(QStringLiteral("vendapedirsenhalucroabaixo")) && GenericoDb &&
      !GenericoDb->LiberarLucroBaixo(NomeCliente->text().trimmed(), QStringLiteral("itbalcao"), p.EmpresaPadrao.Text))
    return;
  // 3.
  for (int i = 1; i <= 10; ++i) {
    // Terms left over from the sale before are hidden and emptied here. `PreviaClick` does not do
    // it, and `enviarCaixa` sends the ten texts whether they are visible or not.
    Pb[i]->hide();
    LbPb[i]->hide();
    Pb[i]->clear();
  }
  // 4.
  gravarItemPendente();
  // The pending item has to be stored before this sum, or the total sent to the customer display
  // and the preview would lack it.
  SomaTotal();
  // 5.
  if (Opcoes().displaytorregertec) EscreveTorre(1, 1, QStringLiteral(" Total = ") + TotalDisplay->text());
  // 6.
  PreviaClick();
}

void TCaixaBalcao::PreviaClick() {
  TFormProceda& p = hubPreviaBalcao();
  if (!CaixaDb) return;
  TRegistroEditavel& cf = CaixaDb->CfBalcao;
  const TEstadoBalcao& e = EstadoBalcao();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The destructor restores the cursor on every way out of the function, including the early
  // return when the release is denied and the `EAbort` of a refusal.
  struct Cursor {
    ~Cursor() { QApplication::restoreOverrideCursor(); }
  } cursor;
  // A refusal ends the opening quietly, with the panel not shown. A total of zero is refused
  // unless the sale holds a return row, since returned goods can bring the total down to nothing.
  try {
    // 1.
    SomaTotal();
    // `sigaPrevia` refuses a count of 0 in any of forms 2 to 4, even one without an amount, so all
    // three start at 1. A captured document puts its own counts over these further down.
    for (int i = 2; i <= 4; ++i) PreviaQ[i]->setText(QStringLiteral("1"));
    for (QLineEdit* c : {PreviaAgencia, PreviaBanco, PreviaCheque, PreviaCartao}) c->clear();
    // 2.
    if (TotalDisplay->text() == QLatin1String("0,00") && !temDevolucao())
      recusarPreviaBalcao(QStringLiteral(", O total a pagar está zerado!!!  Verifique Por Favor."), DEntrada);
    // 3.
    if (p.OpcaoAtiva(QStringLiteral("vendapedirsenhalucroabaixo")) && GenericoDb &&
        !GenericoDb->LiberarLucroBaixo(NomeCliente->text().trimmed(), QStringLiteral("itbalcao"), p.EmpresaPadrao.Text))
      return;
    // The payment forms of the terminal.
    QStringList formas{QString()};
    // If the forms cannot be read, the error is logged and the preview still opens with the blank
    // entry plus the form each list is asked to show.
    try {
      TConsulta q(CaixaDb->FormaPag.Connection ? CaixaDb->FormaPag.Connection : &p.ConexaoFormas());
      q.SetSQL(QStringLiteral("select descricao from formapag order by descricao"));
      q.Open();
      for (; !q.Eof(); q.Next()) formas << q.Fields(0).AsString();
    } catch (const ErroBanco& erro) {
      p.RegistraLog(QStringLiteral("localizar free"), erro.Mensagem);
    }
    // Indexed by the form's number, like the field arrays, so the first two elements are blank
    // fillers.
    const QString padrao[5] = {QString(), QString(), CaixaForma2, CaixaForma3, CaixaForma4};
    const QString hoje = hojePreviaBalcao().toString(QStringLiteral("dd/MM/yyyy"));
    // Refills one list and selects a form in it. A form that is no longer in `formapag`, such as
    // one saved in a captured document, is added so that it is not lost. A blank form selects the
    // empty entry at index 0, and `max` guards against the -1 of a failed search.
    const auto escolher = [&](int i, const QString& forma) {
      PreviaForma[i]->clear();
      PreviaForma[i]->addItems(formas);
      if (!forma.isEmpty() && PreviaForma[i]->findText(forma) < 0) PreviaForma[i]->addItem(forma);
      PreviaForma[i]->setCurrentIndex(std::max(0, PreviaForma[i]->findText(forma)));
    };
    // 4.
    if (!cf.Texto(QStringLiteral("tipovenda")).trimmed().isEmpty()) {
      // A captured document: its plan.
      for (int i = 2; i <= 4; ++i) {
        const QString forma = cf.Texto(QStringLiteral("forma%1").arg(i));
        escolher(i, forma.isEmpty() ? padrao[i] : forma);
        const QVariant data = cf.Campo(QStringLiteral("data%1").arg(i));
        // A start date that is missing or invalid in the document is shown as today, which passes
        // the check against past dates in `sigaPrevia`.
        PreviaData[i]->setText(data.isNull() || !data.toDate().isValid() ? hoje : data.toDate().toString(QStringLiteral("dd/MM/yyyy")));
        const int q = int(cf.Numero(QStringLiteral("q%1").arg(i)));
        // A saved count of 0 is shown as 1, because `sigaPrevia` would refuse the 0.
        PreviaQ[i]->setText(QString::number(q == 0 ? 1 : q));
      }
      PreviaObserva->setText(cf.Texto(QStringLiteral("observacoes")));
      PreviaPagamento->clear();
      PreviaPagamento->appendPlainText(cf.Texto(QStringLiteral("obs")));
    } else {
      // A new plan: the discount starts again, cash takes what is due.
      cf.DefinirValor(QStringLiteral("desconto"), 0.0);
      // Cash starts with the whole amount due, less what was returned: items of 150.00 and a
      // return of 30.00 give 120.00. The other three amounts start at zero.
      cf.DefinirValor(QStringLiteral("pagamento1"), e.TotalItensVenda - e.TotalDevolucao);
      for (int i = 2; i <= 4; ++i) {
        cf.DefinirValor(QStringLiteral("pagamento%1").arg(i), 0.0);
        cf.DefinirValor(QStringLiteral("data%1").arg(i), hojePreviaBalcao());
        PreviaData[i]->setText(hoje);
        escolher(i, padrao[i]);
      }
      PreviaDescontoPercentual->setText(QStringLiteral("0,00"));
      const QString parcelas[6] = {Parcela1, Parcela2, Parcela3, Parcela4, Parcela5, Parcela6};
      // The header's columns count from 1 and the array from 0, so p1 takes `Parcela1` and p6
      // takes `Parcela6`.
      for (int i = 0; i < 6; ++i) cf.DefinirValor(QStringLiteral("p%1").arg(i + 1), parcelas[i]);
      cf.DefinirValor(QStringLiteral("observacoes"), QString());
      PreviaObserva->clear();
      gravarCabecalhoPrevia();
      PreviaPagamento->clear();
    }
    // 5.
    const bool paf = p.VersaoEspecial.Text == QLatin1String("PAF");
    for (const char* nome : {"LbDescontoPreviaPer", "LbDescontoBalcao"})
      if (QLabel* l = PnPrevia->findChild<QLabel*>(QString::fromLatin1(nome))) l->setVisible(!paf);
    // In the "PAF" version the discount fields disappear together with their labels;
    // `PreviaKeyPress` skips them because they are hidden.
    PreviaDescontoPercentual->setVisible(!paf);
    PreviaDescontoReal->setVisible(!paf);
    // Runs after both branches, when the header holds either the document's plan or the new one.
    mostrarPagamentosPrevia();
    // 6.
    NumeroBalcao->clear();
    EnviarCaixa->setEnabled(false);
    PnPrevia->adjustSize();
    TFormProceda::CentralizaPainel(PnPrevia, NumeroBalcao, width(), height(), true);
    PnPrevia->raise();
    TFormProceda::FocaControle(NumeroBalcao);
    // Stamps the empty number as the entry text even if the focus event did not arrive, so leaving
    // the field blank does not start the search for duplicates.
    marcarEntrada(NumeroBalcao);
  } catch (const EAbort&) {
  }
}

// ---------------------------------------------------------------------------
// While the preview is open

void TCaixaBalcao::PreviaValor1Enter() {
  if (!CaixaDb) return;
  const TEstadoBalcao& e = EstadoBalcao();
  TRegistroEditavel& cf = CaixaDb->CfBalcao;
  // The cash amount is recalculated on each entry, so a check made before it no longer holds.
  EnviarCaixa->setEnabled(false);
  PreviaValor[1]->setStyleSheet(QStringLiteral("background-color: #FFFF80;"));
  // Entering the field replaces what it held with the full amount due, without taking off forms 2
  // to 4: items of 200.00, a discount of 10.00 and a return of 20.00 give 170.00. The text is then
  // selected, so typing replaces it.
  cf.DefinirValor(QStringLiteral("pagamento1"),
                  RotinasNumero::Arredondar(decimaisPreviaBalcao(), e.TotalItensVenda - cf.Numero(QStringLiteral("desconto")) -
                                                                       e.TotalDevolucao));
  gravarCabecalhoPrevia();
  mostrarPagamentosPrevia();
  PreviaValor[1]->selectAll();
}

void TCaixaBalcao::PreviaForma2Exit() {
  if (!CaixaDb) return;
  const QString forma = PreviaForma[2]->currentText();
  // The terms show when form 2 is in the configured list and has an amount above zero. Hiding them
  // does not erase what was typed in them.
  const bool mostrar = !forma.isEmpty() && FormaListada(Ajustes().FormaPagamentoDias, forma) &&
                       valorPreviaBalcao(PreviaValor[2]->text()) > 0;
  for (int i = 1; i <= 10; ++i) {
    Pb[i]->setVisible(mostrar);
    LbPb[i]->setVisible(mostrar);
  }
}

void TCaixaBalcao::NumeroBalcaoExit() {
  TFormProceda& p = hubPreviaBalcao();
  NumeroBalcao->setStyleSheet(QString());
  const QString numero = NumeroBalcao->text().trimmed();
  // The number is optional. A blank one ends here and `enviarCaixa` works out the number of the
  // sale.
  if (numero.isEmpty()) return;
  bool existe = false;
  try {
    TConsulta q(&p.VarnelRede);
    q.SetSQL(QStringLiteral("select 1 from transito where numero=:n limit 1"));
    q.ParamByName(QStringLiteral("n")) = numero;
    q.Open();
    existe = !q.Eof();
  } catch (const ErroBanco& e) {
    p.RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
  }
  if (existe) {
    // Asks for the focus to stay here before the refusal throws, so that Enter does not move on
    // from a number already in use.
    m_focoPedido = NumeroBalcao;
    recusarPreviaBalcao(QStringLiteral(", Este Número de Nota de Balcão já existe Impossível Duplicar !!!"), NumeroBalcao,
                        QStringLiteral("Operação Incorreta"));
  }
}

void TCaixaBalcao::PreviaSaidaClick() {
  // Closes the panel without undoing anything: the amounts, the discount and the observation
  // already written to the header stay there.
  PnPrevia->hide();
  EnviarCaixa->setEnabled(false);
  TFormProceda::FocaControle(DEntrada);
}

// ---------------------------------------------------------------------------
// Checking the plan

bool TCaixaBalcao::SigaPreviaClick() {
  // Turns the `EAbort` of a refused check into false, so a caller can tell whether the plan was
  // accepted and the exception does not reach Qt's event loop.
  try {
    sigaPrevia();
    return true;
  } catch (const EAbort&) {
    return false;
  }
}

void TCaixaBalcao::sigaPrevia() {
  TFormProceda& p = hubPreviaBalcao();
  if (!CaixaDb) return;
  TRegistroEditavel& cf = CaixaDb->CfBalcao;
  const TEstadoBalcao& e = EstadoBalcao();
  const TAjustesBalcao& a = Ajustes();
  const QString cliente = NomeCliente->text().trimmed();
  // What the fields hold goes into the header.
  for (int i = 1; i <= 4; ++i)
    cf.DefinirValor(QStringLiteral("pagamento%1").arg(i), valorPreviaBalcao(PreviaValor[i]->text()));
  // The header is filled before any check, because the checks read the amounts from it and not
  // from the fields. A refused preview therefore still leaves the typed values in the header.
  cf.DefinirValor(QStringLiteral("desconto"), valorPreviaBalcao(PreviaDescontoReal->text()));
  cf.DefinirValor(QStringLiteral("observacoes"), PreviaObserva->text());
  gravarCabecalhoPrevia();
  const auto nome = [this](int n) { return n == 1 ? PreviaForma1->text() : PreviaForma[n]->currentText(); };
  const auto valor = [&cf](int n) { return cf.Numero(QStringLiteral("pagamento%1").arg(n)); };
  // A form counts only when it has an amount. One that is in the list but stands at 0.00 asks for
  // no release.
  const auto listada = [&](const QString& lista) {
    for (int n = 1; n <= 4; ++n)
      if (!nome(n).isEmpty() && FormaListada(lista, nome(n)) && valor(n) > 0) return true;
    return false;
  };
  const QString formas = QStringLiteral("(") + nome(2) + QLatin1Char(',') + nome(3) + QLatin1Char(',') + nome(4) +
                         QStringLiteral("), Liberado por:");
  // 1. Forms that need a release.
  if (!a.FormaPagamentoSenha.isEmpty() && listada(a.FormaPagamentoSenha)) {
    if (!PedirLiberacao(QStringLiteral("Liberação de Forma de Pagamento"), QStringLiteral("liberaformapagamentoespecial"),
                        QStringLiteral("Liberado Forma de Pagamento [ ") + nome(2) + QLatin1Char(' ') + nome(3) +
                            QLatin1Char(' ') + nome(4) + QStringLiteral(" ]"),
                        false, corPreviaBalcao(), 0, QString())) {
      // A denied release stops the preview with the focus on the cash amount, where the payment
      // can be divided again.
      TFormProceda::FocaControle(PreviaValor[1]);
      throw EAbort{};
    }
    // Logged after the release is granted, as the name of the user who gave it is not known
    // before.
    p.RegistraLog(QStringLiteral("Liberação Forma Pagamento"), QStringLiteral("Liberado Pagamento Cliente:") + cliente +
                                                                  QStringLiteral(" Forma:") + formas +
                                                                  p.UsuarioLiberadorSenha.Text);
  }
  // 2. Forms that need a release for a person.
  if (!a.FormaPagamentoPessoaFisica.isEmpty() && !m_direitoPessoaFisica && ClientePessoaFisica &&
      listada(a.FormaPagamentoPessoaFisica)) {
    if (!PedirLiberacao(QStringLiteral("Liberar Pagamento Pessoa Física"), QStringLiteral("AutorizaPagamentoPessoaFisica"),
                        QStringLiteral("Liberado Forma de Pagamento Pessoa Física [ ") + nome(1) + QLatin1Char(' ') +
                            nome(2) + QLatin1Char(' ') + nome(3) + QLatin1Char(' ') + nome(4) + QStringLiteral(" ]"),
                        false, 0x808000, 0, QString())) {
      // Reached when the customer is marked as a person, the right has not been given before and
      // one of the listed forms has an amount.
      TFormProceda::FocaControle(PreviaValor[1]);
      throw EAbort{};
    }
    p.RegistraLog(QStringLiteral("Liberação Forma Pagamento"), QStringLiteral("Liberado Pagamento Cliente:") + cliente +
                                                                  QStringLiteral(" Forma:") + formas +
                                                                  p.UsuarioLiberadorSenha.Text);
  }
  // 3. Day terms.
  if (!Pb[1]->isHidden() && inteiroPreviaBalcao(Pb[1]->text()) == 0)
    recusarPreviaBalcao(QStringLiteral(", você escolheu uma Forma de Pagamento que exige o Preenchimento do P1,P2,P3...."),
                        Pb[1]);
  // 4. Start dates.
  const QDate hoje = hojePreviaBalcao();
  for (int n = 2; n <= 4; ++n) {
    const QDate d = QDate::fromString(PreviaData[n]->text(), QStringLiteral("dd/MM/yyyy"));
    // Forms without an amount are not checked, and today itself is accepted: on 10/03/2024 a start
    // on 09/03/2024 is refused.
    if (valor(n) > 0 && d.isValid() && d < hoje)
      recusarPreviaBalcao(QStringLiteral(", A data inicial para contagem de Pré-Datado não pode ser menor que a data de hoje."),
                          PreviaData[n]);
  }
  // 5. Instalment counts.
  for (int n = 2; n <= 4; ++n)
    if (inteiroPreviaBalcao(PreviaQ[n]->text()) == 0)
      recusarPreviaBalcao(QStringLiteral(", A Quantidade de Parcelas tem que ser no mínimo = 1 ."), PreviaQ[n]);
  // 6, 7. The payments reach the sale.
  const double desconto = cf.Numero(QStringLiteral("desconto"));
  // The sum is compared with the items and the discount only when the sale has no return; with
  // one, the check is skipped whatever the amounts are.
  const double valores[4] = {valor(1), valor(2), valor(3), valor(4)};
  if (e.TotalDevolucao == 0 && PagamentoNaoCobre(e.TotalItensVenda, valores, desconto))
    recusarPreviaBalcao(QStringLiteral(", a soma dos valores pagos pelo cliente tem que ser igual ou maior que o valor da "
                                       "conta, por favor verifique !!!"),
                        PreviaValor[1]);
  // 8.
  if (desconto > 0 && Opcoes().PromocaoDesconto && itemPreviaBalcao(QStringLiteral("tipopreco='P' or tipopreco='R'")))
    recusarPreviaBalcao(QStringLiteral(", não é permitido dar desconto, pois existem Produtos com valor de Revenda ou de "
                                       "Promoção !!!"),
                        PreviaDescontoReal, QStringLiteral("Alerta"), QStringLiteral("ERRO"));
  // 9. Credit and the forms the items allow.
  for (int n = 2; n <= 4; ++n) {
    // Forms whose rounded amount is nothing are left out of the credit, permission and name
    // checks; from one cent up they go through all three.
    if (RotinasNumero::Arredonda2(valor(n)) <= 0.001) continue;
    LiberaCredito(PreviaForma[n], nome(n), valor(n));
    PermiteForma(nome(n));
    if (nome(n).trimmed().isEmpty())
      recusarPreviaBalcao(QStringLiteral(", informe qual a forma de pagamento %1.").arg(n), PreviaForma[n]);
  }
  // 10. The planned instalments and the memo.
  TEntradaPrevia plano;
  plano.Dinheiro = valor(1);
  // Cash is checked under the fixed name "DINHEIRO", not under the text of its label, so changing
  // the label does not affect the rule.
  if (RotinasNumero::Arredonda2(plano.Dinheiro) > 0.001) PermiteForma(QStringLiteral("DINHEIRO"));
  plano.TotalItens = e.TotalItensVenda;
  plano.Desconto = desconto;
  for (int n = 2; n <= 4; ++n) {
    // The plan's array holds forms 2 to 4 at positions 0 to 2; the same shift is used for the
    // pre-sale in `enviarCaixa`.
    TFormaPrevia& f = plano.Forma[n - 2];
    f.Forma = nome(n);
    f.Valor = valor(n);
    f.Inicio = QDate::fromString(PreviaData[n]->text(), QStringLiteral("dd/MM/yyyy"));
    f.Parcelas = inteiroPreviaBalcao(PreviaQ[n]->text());
    f.Dias = diasDaFormaBalcao(f.Forma).value_or(0);
  }
  // Tells the plan whether the day terms apply. Their texts are passed in either case, so the flag
  // is what separates terms in use from leftovers.
  plano.DiasVisiveis = !Pb[1]->isHidden();
  for (int i = 0; i < 10; ++i) plano.Dias[i] = Pb[i + 1]->text();
  const QString parcelas[6] = {Parcela1, Parcela2, Parcela3, Parcela4, Parcela5, Parcela6};
  for (int i = 0; i < 6; ++i) plano.Parcela[i] = parcelas[i];
  plano.Hoje = hoje;
  TPagarTmpDados tmp(p.Tmp);
  std::vector<TParcela> linhas;
  try {
    // The table is emptied first so that the instalments of an earlier preview do not mix with the
    // new ones. If that fails, the table is created and emptied once more; a second failure goes
    // to the outer handler, which ends the preview.
    try {
      tmp.Esvaziar();
    } catch (const ErroBanco&) {
      // The scratch table is created when missing.
      if (GenericoDb) GenericoDb->CriaTmpPagarTmp();
      tmp.Esvaziar();
    }
    for (const TParcela& l : PlanoPreviaBalcao(plano)) tmp.Inserir(l);
    // The memo is built from the rows read back, so it shows what the table really holds.
    linhas = tmp.Ler();
  } catch (const ErroBanco& erro) {
    MostrarMensagem(apelidoPreviaBalcao() + QStringLiteral(", não foi possível montar as parcelas: ") + erro.Mensagem,
                    kAtencao, QStringLiteral("ERRO"));
    throw EAbort{};
  }
  PreviaPagamento->clear();
  for (const TParcela& l : linhas) PreviaPagamento->appendPlainText(LinhaMemoPrevia(l, p.Moeda.Text, decimaisPreviaBalcao()));
  // 11.
  if (EhConfigLocalBalcao(QStringLiteral("enviarcaixa"))) {
    // With this local setting on, the plan is accepted but "&Enviar Caixa" stays disabled, and the
    // focus goes to the quote button. Leaving that button brings the focus back to the discount,
    // by way of `eventoDosPaineis`.
    TFormProceda::FocaControle(BtOrcamento);
  } else {
    EnviarCaixa->setEnabled(true);
    TFormProceda::FocaControle(EnviarCaixa);
  }
}

void TCaixaBalcao::PermiteForma(const QString& forma) {
  // The rule returns the text of the refusal, or an empty one when the form is allowed. No control
  // is passed on, so the focus is not moved to the field at fault.
  const QString recusa = RecusaDaFormaNaVenda(forma, true, Opcoes().GrPagamentoPrecoPercentual);
  if (!recusa.isEmpty()) recusarPreviaBalcao(recusa, nullptr, QStringLiteral("Operação Incorreta"));
}

void TCaixaBalcao::LiberaCredito(QWidget* lista, const QString& forma, double valor) {
  TFormProceda& p = hubPreviaBalcao();
  const double limite = valorPreviaBalcao(p.LimiteCredito.Text);
  // A limit of 0 means that credit is not controlled for this customer, so the amount passes
  // without evaluation.
  if (limite == 0) return;
  // The steps below judge one form at a time with its own amount; the amounts of the other forms
  // are not added to it.
  const std::optional<int> dias = diasDaFormaBalcao(forma);
  if (!dias) return;
  // 2. A form paid at once.
  for (int n = 2; n <= 4; ++n)
    if (lista == PreviaForma[n] &&
        FormaIsentaDeCredito(*dias, QDate::fromString(PreviaData[n]->text(), QStringLiteral("dd/MM/yyyy")),
                             hojePreviaBalcao(), inteiroPreviaBalcao(PreviaQ[n]->text())))
      return;
  // The configured percentage separates an excess that a password can release from one that is
  // refused outright.
  const double percentual = valorPreviaBalcao(Ajustes().PerLiberacaoLimiteCredito);
  const QString texto = dinheiroPreviaBalcao(valor);
  switch (AvaliarCreditoPagamento(limite, valorPreviaBalcao(p.LimiteDisponivel.Text), percentual, valor)) {
    case CreditoPagamento::Livre: return;
    case CreditoPagamento::Teto:
      // No break is needed after this call, since it never returns and cannot fall into the next
      // case. This outcome offers no password.
      recusarPreviaBalcao(QStringLiteral(", o Pagamento [") + texto + QStringLiteral("] estoura o Limite de crédito acima de [ ") +
                              dinheiroPreviaBalcao(percentual) +
                              QStringLiteral(" % do Valor Base de Crédito do Cliente ] !!! será ncessário alterar o limite "
                                             "do Cliente !!!"),
                          lista, QStringLiteral("Limite Estourado !!!"));
    case CreditoPagamento::Liberacao:
      // Shows the message directly instead of through `recusarPreviaBalcao`, because the step has
      // to go on and ask for the password. A granted release leaves the switch and the payment is
      // accepted.
      MostrarMensagem(apelidoPreviaBalcao() + QStringLiteral(", o Pagamento [") + texto +
                          QStringLiteral("] estoura o Limite de crédito !!! será ncessário entrar com Senha de Liberação !!!"),
                      QStringLiteral("Limite Estourado !!!"), QStringLiteral("OK"));
      if (!PedirLiberacao(QStringLiteral("Libera Limite Estourado"), QStringLiteral("CaixaLiberaLimite"),
                          QStringLiteral("Liberação de Limite estourado para Cliente ") + NomeCliente->text().trimmed() +
                              QStringLiteral(", Valor Total das Compras :") + texto,
                          false, corPreviaBalcao(), 0, QString())) {
        TFormProceda::FocaControle(lista);
        throw EAbort{};
      }
  }
}

// ---------------------------------------------------------------------------
// Customer, paper, optical measurements

void TCaixaBalcao::VerClienteClick() {
  TFormProceda& p = hubPreviaBalcao();
  TEstadoBalcao& e = EstadoBalcao();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // 1, 2.
  const TClienteEscolhido c = EscolherClienteDaVenda(NomeCliente->text().trimmed(), e.ClientePadrao);
  const bool escolheu = !c.Nome.isEmpty();
  if (escolheu) {
    // The names are shown with a leading space, so code that reads these labels has to trim them,
    // as `sigaPrevia` and `enviarCaixa` do.
    NomeCliente->setText(QLatin1Char(' ') + c.Nome);
    if (p.OpcaoAtiva(QStringLiteral("caixausarvendedorcliente"))) NomeVendedor->setText(QLatin1Char(' ') + c.Vendedor);
  }
  // 3, 4.
  e.IcmsEstadoCliente = 0;
  if (c.Achado) {
    // The customer's price table is used only if it is a valid position in the list: with three
    // entries, 0 to 2 are accepted and 3 leaves the current choice in place.
    if (c.Preco >= 0 && c.Preco < CbTipoPreco->count()) CbTipoPreco->setCurrentIndex(int(c.Preco));
    if (!Ajustes().FormaPagamentoPessoaFisica.isEmpty()) {
      // A right given for the customer before must not carry over, so it is withdrawn here and
      // `sigaPrevia` asks again when one of the listed forms is used.
      m_direitoPessoaFisica = false;
      ClientePessoaFisica = c.SemDocumento;
    }
    e.IcmsEstadoCliente = c.Icms;
  }
  // 5. The credit left.
  if (escolheu) {
    if (valorPreviaBalcao(p.LimiteDisponivel.Text) > 0 && Opcoes().ExibirLimite) {
      // Takes the sale's current total off the credit that is left: 500.00 less a total of 120.00
      // shows "Saldo = 380,00". The result is also written back to the hub.
      const double saldo = valorPreviaBalcao(p.LimiteRestante.Text) - valorPreviaBalcao(TotalDisplay->text());
      p.LimiteRestante.Text = RotinasNumero::TextoAgrupado(saldo, 2, 15);
      PnSaldo->setText(QStringLiteral("Saldo = ") + p.LimiteRestante.Text);
      PnSaldo->show();
    } else {
      PnSaldo->hide();
    }
  }
  // 6.
  e.TipoPreco = QString::number(CbTipoPreco->currentIndex());
  QApplication::restoreOverrideCursor();
  TFormProceda::FocaControle(DEntrada);
}

void TCaixaBalcao::BtCaixaPapeImpressaoClick() {
  PnUtil->hide();
  // The stored paper is looked up by name; one that is not in the list gives -1 and the box shows
  // no choice.
  CbPapelBalcao->setCurrentIndex(CbPapelBalcao->findText(PapelBalcao.trimmed()));
  TFormProceda::CentralizaPainel(PnImpressao, CbPapelBalcao, width(), height(), true);
  PnImpressao->raise();
}

void TCaixaBalcao::GravarTipoImpressaoClick() {
  // The choice takes effect here; leaving with "Esc" closes the panel with the paper as it was.
  PapelBalcao = CbPapelBalcao->currentText();
  SaidaTipoImpressaoClick();
}

void TCaixaBalcao::SaidaTipoImpressaoClick() {
  PnImpressao->hide();
  TFormProceda::FocaControle(DEntrada);
}

void TCaixaBalcao::BtOticaMedicoesClick() {
  // The optical screen is reached through a callback that may not be set; in that case the user
  // gets a notice and no call is made.
  if (Vizinhos().ChamarModulo)
    Vizinhos().ChamarModulo(QStringLiteral("TCadOtica.Editar"), {});
  else
    AvisarIndisponivel(QStringLiteral("O cadastro de medições óticas"));
}

// ---------------------------------------------------------------------------
// The hand-over to the register

bool TCaixaBalcao::EnviarCaixaClick(bool saida) {
  // The result tells the caller whether the sale was sent: a refusal or a "no" to one of the
  // questions arrives as `EAbort` and becomes false.
  try {
    enviarCaixa(saida);
    return true;
  } catch (const EAbort&) {
    return false;
  }
}

void TCaixaBalcao::enviarCaixa(bool saida) {
  TFormProceda& p = hubPreviaBalcao();
  if (!CaixaDb) return;
  TRegistroEditavel& cf = CaixaDb->CfBalcao;
  TEstadoBalcao& e = EstadoBalcao();
  const QString empresa = p.EmpresaPadrao.Text, maquina = p.NumeroCaixa.Text;
  // The pharmacy button being shown is what marks the sale as one with medicines. The value is
  // taken once and also decides whether the pre-sale is stamped further down.
  const bool farmacia = !btFarmaConsulta->isHidden();
  // 1. Medicines still waiting for the programme's request.
  if (farmacia) {
    int pendentes = 0;
    try {
      pendentes = TTransitoBalcao::FarmaciaPendente(maquina, empresa);
    } catch (const ErroBanco& erro) {
      // A failed count is logged and leaves the number at 0, so the question is not asked and the
      // sending goes on.
      p.RegistraLog(QStringLiteral("localizar free"), erro.Mensagem);
    }
    if (pendentes > 0) {
      // Anything but "SIM" cancels the sending. A yes deletes the pending medicines at once, so
      // they stay deleted even if a later check refuses the sale.
      if (MostrarMensagem(apelidoPreviaBalcao() + QStringLiteral(", existe medicamento(s) pendente(s) de solicitação. "
                                                                 "Deseja desistir deles e excluir da lista para solicitação?"),
                          kResponda, QStringLiteral("?")) != QLatin1String("SIM"))
        throw EAbort{};
      try {
        TTransitoBalcao::ExcluirFarmaciaPendente(maquina, empresa);
      } catch (const ErroBanco& erro) {
        recusarPreviaBalcao(QStringLiteral(", não foi possível excluir os medicamentos pendentes: ") + erro.Mensagem, nullptr,
                            kAtencao, QStringLiteral("ERRO"));
      }
    }
  }
  // 2.
  e.NumeroTransitoEnviado.clear();
  // 3. The envelope of the sale.
  cf.DefinirValor(QStringLiteral("observacoes"), PreviaObserva->text());
  // With this setting on, the observation field holds the envelope's number and not free text.
  const bool envelope = EhConfigLocalBalcao(QStringLiteral("caixanumeroenvelopeobriga"));
  const QString observacoes = PreviaObserva->text().trimmed();
  if (envelope) {
    if (!observacoes.isEmpty()) {
      // `achou` stays false both when the number is missing from the table and when the query
      // fails, so in either case the sale is refused.
      QString usado;
      bool achou = false;
      try {
        TConsulta q(&p.VarnelRede);
        q.SetSQL(QStringLiteral("select usado from envelope where numero=:n limit 1"));
        q.ParamByName(QStringLiteral("n")) = observacoes;
        q.Open();
        achou = !q.Eof();
        if (achou) usado = q.Fields(0).AsString();
      } catch (const ErroBanco& erro) {
        p.RegistraLog(QStringLiteral("localizar free"), erro.Mensagem);
      }
      if (!achou)
        recusarPreviaBalcao(QStringLiteral(", Número do Envelope não encontrado na Tabela de Envelopes !!!"), PreviaObserva);
      if (usado == QLatin1String("S"))
        recusarPreviaBalcao(QStringLiteral(", Este Número de Envelope já foi utilizado, Verifique !!!"), PreviaObserva);
    } else if (itemPreviaBalcao(QStringLiteral("tipoproduto='S'"))) {
      // A blank envelope is accepted unless the sale has an item with `tipoproduto` 'S'.
      recusarPreviaBalcao(QStringLiteral(", Informe qual o número do Envelope !!!"), PreviaObserva);
    }
  }
  // 4.
  gravarCabecalhoPrevia();
  // 5.
  if (!itemPreviaBalcao(QStringLiteral("1=1")))
    recusarPreviaBalcao(QStringLiteral(", Não existem itens para Enviar p/ o Caixa !!!"), nullptr);
  // 6.
  const bool capturada = !PnNumeroVenda->isHidden();
  // A captured document is sent again without this question. For a new sale only "NAO" stops it,
  // unlike the medicines question, which goes on only with "SIM".
  if (!capturada && MostrarMensagem(apelidoPreviaBalcao() + QStringLiteral(", deseja enviar estes itens para o Caixa ?"),
                                    kResponda, QStringLiteral("?")) == QLatin1String("NAO"))
    throw EAbort{};
  // 7.
  PreviaDescontoPercentual->setText(RotinasNumero::TextoAgrupado(0, decimaisPreviaBalcao(), 15));
  // 8. The number: the captured one, a new one, or the one typed.
  QString numero = capturada ? PnNumeroVenda->text().trimmed()
                             : TTransitoBalcao::ProximoNumero(empresa, p.VersaoEspecial.Text == QLatin1String("PAF"));
  // The typed number is the last resort: it is used only when the captured number, or the next one
  // asked for, comes back empty.
  if (numero.isEmpty()) numero = NumeroBalcao->text().trimmed();
  p.LastBuy.Text = numero;
  // 9. The start dates typed.
  for (int n = 2; n <= 4; ++n)
    if (!textoDataPreviaBalcao(PreviaData[n]).isEmpty())
      RotinasValidacao::VerificaData(PreviaData[n]->text(), QStringLiteral("a data inicial para Pagamento"), PreviaData[n]);
  // 10.
  if (!PreviaCheque->text().trimmed().isEmpty())
    PreviaCheque->setText(QString::number(RotinasNumero::TextoParaInteiro(PreviaCheque->text())));
  // 12 to 15. One write on the network database.
  TPreVendaBalcao v;
  v.Numero = numero;
  v.Maquina = maquina;
  v.Cliente = NomeCliente->text().trimmed();
  v.Vendedor = NomeVendedor->text().trimmed();
  v.Empresa = empresa;
  v.Data = hojePreviaBalcao();
  v.Desconto = cf.Numero(QStringLiteral("desconto"));
  // The displayed total is taken before the discount, so the discount is subtracted here: 150.00
  // with 10.00 off sends 140.00.
  v.Total = valorPreviaBalcao(TotalDisplay->text()) - v.Desconto;
  for (int i = 0; i < 4; ++i) v.Pagamento[i] = cf.Numero(QStringLiteral("pagamento%1").arg(i + 1));
  for (int n = 2; n <= 4; ++n) {
    v.Forma[n - 2] = PreviaForma[n]->currentText();
    v.Inicio[n - 2] = QDate::fromString(PreviaData[n]->text(), QStringLiteral("dd/MM/yyyy"));
    v.Parcelas[n - 2] = inteiroPreviaBalcao(PreviaQ[n]->text());
  }
  v.Banco = PreviaBanco->text();
  v.Agencia = PreviaAgencia->text();
  v.NumeroCheque = RotinasNumero::TextoParaInteiro(PreviaCheque->text());
  v.NumeroCartao = PreviaCartao->text();
  v.Observacoes = cf.Texto(QStringLiteral("observacoes"));
  for (int i = 0; i < 10; ++i) v.Dias[i] = inteiroPreviaBalcao(Pb[i + 1]->text());
  v.FormaPagamento = PreviaPagamento->toPlainText();
  // Filled only when the setting is on; otherwise the same text travels as an observation alone.
  if (envelope) v.Envelope = observacoes;
  v.CarimbarFarmacia = farmacia;
  try {
    TTransitoBalcao(p.VarnelLocal).Enviar(v);
  } catch (const ErroBanco& erro) {
    // After a failure the panel, the fields and the items are left as they were, so the user can
    // try again; the clean-up at the end is not reached.
    p.RegistraLog(QStringLiteral("Enviar Caixa"), numero + QLatin1Char('\n') + erro.Mensagem);
    recusarPreviaBalcao(QStringLiteral(", não foi possível enviar para o caixa, verifique !!!"), nullptr, kAtencao,
                        QStringLiteral("ERRO"));
  }
  // Set once the write has succeeded. It was emptied near the start, so a refused or failed
  // sending does not leave the number of an earlier sale here.
  e.NumeroTransitoEnviado = numero;
  // 16, 17. The counter note.
  e.NumeroDocumentoBalcao = numero;
  // The note is printed only without a special version, without a fiscal printer and when the
  // caller did not ask to skip it with `saida`. The document number is set just before, so that it
  // is available while the hook runs.
  if (EhConfigLocalBalcao(QStringLiteral("BalcaoImprimeNota")) && p.VersaoEspecial.Text.isEmpty() &&
      ImpressoraFiscal.isEmpty() && !saida)
    GanchosDoBalcao().NotaBalcao(this);
  // 18.
  if (!capturada)
    MostrarMensagem(apelidoPreviaBalcao() + QStringLiteral(", Número = [ ") + numero + QStringLiteral(" ]."), kAtencao,
                    QStringLiteral("ERRO"));
  // 19.
  EnviarCaixa->setEnabled(false);
  // The order matters: the panel closes and the document number is cleared after the note has been
  // printed, and the sale's data is wiped last, when nothing here needs it any more.
  PreviaSaidaClick();
  e.NumeroDocumentoBalcao.clear();
  LimparDados();
}
