// The register's payment panel: opening and filling it, the payment forms
// allowed for the items, the checks of a confirmed payment, the customer's
// credit, the instalment plan in `pagartmp`, the preview and leaving.
#include <cmath>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "fiscal_printer/catalogo_ecf.h"
#include "fiscal_printer/cupom_fiscal.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "payment/dados/pagar_tmp_dados.h"
#include "platform/aplicacao.h"
#include "pos/caixa_db.h"
#include "fiscal_printer/torre.h"
#include "pos/ganchos_pagamento.h"
#include "pos/regras/plano_caixa.h"
#include "pos/regras/validacao_pagamento.h"
#include "pos/telas/balcao.h"
#include "pos/telas/passos_venda.h"
#include "schema/carga_configuracao.h"
#include "schema/generico_db.h"
#include "shared/dinheiro_venda.h"
#include "shared/janelas_ajudas.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_data.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"
#include "shared/rotinas_validacao.h"
#include "shared/variaveis.h"
#include "shared/vizinhos.h"

// Runs the payment step of the register, from pressing pay to the instalment rows in `pagartmp`.
// ComoPagarClick refreshes the items and totals, and ComoPagarProdutos fills the header record
// CfBalcao and the panel from them, or goes straight to the confirmation when goods are returned.
// The confirmation stores what was typed, runs its checks in a fixed order, has PagarAVistaClick
// build the plan and then calls the closing hook. A failed check shows its message and throws
// EAbort, which the click methods catch. CfBalcao is the shared state: the edits are copied into
// it by gravarValoresPainel and read back by mostrarValoresPainel.
double ValorValeTroca = 0;
// The text "0,00" doubles as the mark for no change: PagarAVistaClick resets it and shows the
// change panel when it differs.
QString TextoTroco = QStringLiteral("0,00");
QString CooVenda;
// One printer code for each payment line. The confirmation clears all four and then fills those
// whose line has an amount, so an empty code means an unused line.
QString CodigoFormaCupom1, CodigoFormaCupom2, CodigoFormaCupom3, CodigoFormaCupom4;
bool ClienteSemDocumento = false;
QString NumeroCapturado;

// The static is built at the first call and handed out by reference, so a hook assigned by a
// caller stays in force for later payments.
GanchosPagamento& GanchosDoPagamento() {
  static GanchosPagamento g = [] {
    GanchosPagamento n;
    n.FecharVenda = [](TBalcao& caixa) { caixa.FecharVenda(); };
    n.EscreveTorre = [](int linha, int coluna, const QString& texto) { EscreveTorre(linha, coluna, texto); };
    n.FarmaciaExecutarAcao = [](const QString& acao, const QString& numero) {
      // With no module caller registered the hook does nothing, and the payment goes on with the
      // header as it is.
      if (Vizinhos().ChamarModulo) Vizinhos().ChamarModulo(QStringLiteral("TformFarmacia.ExecutarAcao"), {acao, numero});
    };
    return n;
  }();
  return g;
}

namespace {

using AtalhosHub::hub;
using AtalhosHub::apelido;
int decimaisPagamento() { return RotinasNumero::DecimaisConfigurados(); }
// Amounts due are rounded here before they are compared or stored, so sums of doubles do not carry
// stray fractions of a cent.
double r2(double v) { return RotinasNumero::Arredonda2(v); }
// An amount with thousands points and the company's decimals.
QString agrupado(double v) { return RotinasNumero::TextoAgrupado(v, decimaisPagamento(), 15); }
// Two decimals whatever the company's setting is; the amount edits and the loyalty balance use it,
// while agrupado follows the setting.
QString dinheiro2(double v) { return RotinasNumero::TextoAgrupado(v, 2, 15); }
// The working date shown by the program, which can differ from the computer's. A text that is no
// date, or a year up to 1900, falls back to the computer's date.
QDate hoje() {
  const QDate d = RotinasData::TextoParaData(hub().DataDisplay.Text);
  return d.isValid() && d.year() > 1900 ? d : QDate::currentDate();
}
// The text of a masked date edit; empty when nothing was typed.
QString textoData(const QLineEdit* e) {
  // A masked edit left blank still returns its separators, "//", so the slashes are taken out
  // before testing for emptiness; the text returned keeps them.
  QString t = e->text();
  return QString(t).remove(QLatin1Char('/')).trimmed().isEmpty() ? QString() : t;
}
// Blank and unreadable dates both give an invalid QDate. The confirmation refuses that on a line
// with an amount, while entradaPlano replaces it with the working date.
QDate dataDoCampo(const QLineEdit* e) {
  QDate d;
  return RotinasValidacao::LeData(textoData(e), &d) ? d : QDate();
}
// Packs the colour with blue in the high byte and red in the low one, the reverse of Qt's own
// order. Red 0x10, green 0x20, blue 0x30 gives 0x302010.
int corDoTema() {
  const QColor c = Variaveis ? Variaveis->CorSolida.Color : QColor(0x57, 0x57, 0x57);
  return (c.blue() << 16) | (c.green() << 8) | c.red();
}

// A message with the user's nickname; with a focus control it ends the
// operation after the control took the focus.
void recusarPagamento(const QString& texto, const QString& titulo, QWidget* foco, const QString& tipo = QStringLiteral("OK")) {
  MostrarMensagem(apelido() + texto, titulo, tipo, 0, CorMensagem::Vermelho, 0, 0, foco);
  // Callers rely on this function not returning: they have no return after it, and the code that
  // follows takes the check as passed, such as reading the fields of a row that had to be found.
  throw EAbort{};
}

// First row of a bound query, or an empty query on failure (logged).
bool achou(TConsulta& q) {
  try {
    q.Open();
    // On true the query stays open on its first row and the caller may read its fields. A database
    // error gives false, the same answer as no row.
    return !q.Eof();
  } catch (const ErroBanco& e) {
    hub().RegistraLog(QStringLiteral("localizar free"), q.SQL() + QLatin1Char('\n') + e.Mensagem);
    return false;
  }
}

// The condition is pasted into the statement unchanged, so pass SQL text built from constants. It
// forms the whole where clause, which is why "tipo='D' or tipo='E'" works without parentheses;
// adding a further "and" here would need them. It reads the table, not the open item set, so an
// item still being edited is not seen.
bool existeItem(const QString& condicao) {
  TConsulta q(&hub().VarnelLocal);
  q.SetSQL(QStringLiteral("select recno from itbalcao where ") + condicao + QStringLiteral(" limit 1"));
  return achou(q);
}

// Uses the connection the register's own FormaPag set is bound to, when there is one, so the
// lookups here read the same table as that set.
TConexao* conexaoFormas() {
  if (CaixaDb && CaixaDb->FormaPag.Connection) return CaixaDb->FormaPag.Connection;
  return &hub().ConexaoFormas();
}

// The row of `formapag` by description; the query stays on it.
bool formaPag(TConsulta& q, const QString& forma, TConexao* conexao = nullptr) {
  // Callers create the query with no connection, so it has to be given here before the statement
  // runs. The printer codes pass the local database explicitly; without an argument conexaoFormas
  // decides.
  q.Connection = conexao ? conexao : conexaoFormas();
  q.SetSQL(QStringLiteral("select * from formapag where descricao=:d limit 1"));
  q.ParamByName(QStringLiteral("d")) = forma;
  return achou(q);
}

QString campoPagamento(const TConsulta& q, const char* nome) {
  // A column the table does not have reads as empty text here, and as 0 in numeroPagamento, so a
  // `formapag` without that column does not stop the sale.
  const auto f = q.FindField(QString::fromLatin1(nome));
  return f ? f->AsString().trimmed() : QString();
}
double numeroPagamento(const TConsulta& q, const char* nome) {
  const auto f = q.FindField(QString::fromLatin1(nome));
  return f ? f->AsFloat() : 0;
}

QLabel* rotuloPagamento(QWidget* pai, const char* nome, const QString& texto) {
  auto* l = new QLabel(texto, pai);
  l->setObjectName(QString::fromUtf8(nome));
  return l;
}
QLineEdit* editPagamento(QWidget* pai, const QString& nome) {
  auto* e = new QLineEdit(pai);
  e->setObjectName(nome);
  return e;
}
// A bold caption of a given size.
void destacar(QLabel* l, int tamanho) {
  QFont f = l->font();
  f.setPointSize(tamanho);
  f.setBold(true);
  l->setFont(f);
}
// A row of the panel, indented like the fields.
QHBoxLayout* faixa(QVBoxLayout* raiz) {
  // The row is added to the root layout before it is filled, so widgets put in it later become
  // children of the panel at once.
  auto* l = new QHBoxLayout;
  l->setContentsMargins(10, 0, 10, 0);
  raiz->addLayout(l);
  return l;
}
QToolButton* botaoPagamento(QWidget* pai, const char* nome, const QString& texto) {
  auto* b = new QToolButton(pai);
  b->setObjectName(QString::fromUtf8(nome));
  b->setText(texto);
  b->setToolButtonStyle(Qt::ToolButtonTextOnly);
  b->setMinimumHeight(30);
  return b;
}

}  // namespace

// ---------------------------------------------------------------------------
// The panel

void TBalcao::montarPainelPagamento() {
  // The panel's controls of the register screen are laid out again here,
  // with the fields of the payment.
  QLabel* forma1 = PnForma->findChild<QLabel*>(QStringLiteral("Forma1"));
  // A widget holds one layout at a time, so the old one must go before the new one is created.
  // Deleting it leaves the controls alive as children of the panel, and they are placed again
  // below.
  delete PnForma->layout();
  PnForma->setFrameShape(QFrame::Panel);
  PnForma->setFrameShadow(QFrame::Raised);
  PnForma->setAutoFillBackground(true);
  // The selector names the frame itself, so the grey does not spread to the controls inside it.
  PnForma->setStyleSheet(QStringLiteral("#PnForma { background-color: #E8E8E8; }"));
  auto* raiz = new QVBoxLayout(PnForma);
  raiz->setContentsMargins(0, 0, 0, 8);
  raiz->setSpacing(6);

  LbPagamento = rotuloPagamento(PnForma, "LbPagamento", QStringLiteral("  Pagamento"));
  LbPagamento->setStyleSheet(QStringLiteral("background-color: #000080; color: white; font-weight: bold; padding: 4px;"));
  LbPagamento->setCursor(Qt::SizeAllCursor);
  m_arrastePagamento = new TArrastePainel(LbPagamento, PnForma);
  raiz->addWidget(LbPagamento);

  auto* corpo = new QGridLayout;
  corpo->setContentsMargins(10, 0, 10, 0);
  corpo->setHorizontalSpacing(8);
  raiz->addLayout(corpo);
  // Row 0 holds the captions, so payment line n lies on grid row n.
  int l = 0;
  corpo->addWidget(rotuloPagamento(PnForma, "LbForma", QStringLiteral("Forma de Pagamento")), l, 0);
  corpo->addWidget(rotuloPagamento(PnForma, "LbValor", QStringLiteral("Valor")), l, 1);
  corpo->addWidget(rotuloPagamento(PnForma, "LbContagem", QStringLiteral("Data Inicial")), l, 2);
  corpo->addWidget(rotuloPagamento(PnForma, "LbParcelas", QStringLiteral("Parcelas")), l, 3);
  ImForma = botaoPagamento(PnForma, "ImForma", QStringLiteral("..."));
  ImForma->setToolTip(QStringLiteral("Click aqui para Editar a Tabela de Forma de Pagamento"));
  connect(ImForma, &QToolButton::clicked, this, [this] { ImFormaClick(); });
  for (int i = 1; i <= 4; ++i) {
    ++l;
    if (i == 1) {
      if (forma1) corpo->addWidget(forma1, l, 0);
    } else {
      Forma[i]->setMinimumWidth(200);
      corpo->addWidget(Forma[i], l, 0);
      Contagem[i] = editPagamento(PnForma, QStringLiteral("Contagem%1").arg(i));
      Contagem[i]->setInputMask(QStringLiteral("99/99/9999;_"));
      Parcelas[i] = editPagamento(PnForma, QStringLiteral("Parcelas%1").arg(i));
      Parcelas[i]->setText(QStringLiteral("1"));
      Parcelas[i]->setMaximumWidth(60);
      corpo->addWidget(Contagem[i], l, 2);
      corpo->addWidget(Parcelas[i], l, 3);
    }
    Valor[i]->setAlignment(Qt::AlignRight);
    corpo->addWidget(Valor[i], l, 1);
  }
  corpo->addWidget(ImForma, 2, 4);
  // Enter goes through the lines as they read: the cash amount, then each
  // line's form, amount, first date and instalments.
  QWidget* anterior = Valor[1];
  for (int i = 2; i <= 4; ++i)
    for (QWidget* w : std::initializer_list<QWidget*>{Forma[i], Valor[i], Contagem[i], Parcelas[i]}) {
      // setTabOrder links one pair at a time, so the last widget is carried on to the next call. A
      // new field must be put in this list at its reading position or Enter will not reach it in
      // order.
      QWidget::setTabOrder(anterior, w);
      anterior = w;
    }

  // Instalment days of line 2.
  auto* dias = new QGridLayout;
  dias->setContentsMargins(10, 0, 10, 0);
  for (int i = 1; i <= 10; ++i) {
    // The name comes from a temporary that lives until this statement ends; the helper copies it
    // into a QString, so nothing points to it afterwards.
    LbP[i] = rotuloPagamento(PnForma, QStringLiteral("LbP%1").arg(i).toUtf8().constData(), QStringLiteral("P%1").arg(i));
    // The labels start hidden and Forma2Saida shows them together with their fields. That method
    // also takes LbP[1] as the sign that the panel has been built.
    LbP[i]->hide();
    P[i]->setMaximumWidth(50);
    dias->addWidget(LbP[i], 0, i - 1);
    dias->addWidget(P[i], 1, i - 1);
  }
  raiz->addLayout(dias);

  // Cheque and card.
  auto* cheque = new QGridLayout;
  cheque->setContentsMargins(10, 0, 10, 0);
  Banco = editPagamento(PnForma, QStringLiteral("Banco"));
  Agencia = editPagamento(PnForma, QStringLiteral("Agencia"));
  Doc = editPagamento(PnForma, QStringLiteral("Doc"));
  NumeroCartao = editPagamento(PnForma, QStringLiteral("NumeroCartao"));
  const std::pair<const char*, QLineEdit*> campos[] = {
      {"No.Banco", Banco}, {"Agência", Agencia}, {"N.do 1o. Cheque", Doc}, {"N. Cartão", NumeroCartao}};
  int c = 0;
  for (const auto& [texto, e] : campos) {
    cheque->addWidget(new QLabel(QString::fromUtf8(texto), PnForma), 0, c);
    cheque->addWidget(e, 1, c++);
  }
  raiz->addLayout(cheque);

  // Whole-sale discount (moved from the item-discount panel).
  QHBoxLayout* desconto = faixa(raiz);
  LbPagamentoDesconto = rotuloPagamento(PnForma, "LbPagamentoDesconto", QStringLiteral("  Desconto em R$"));
  LbPagamentoDescontoPercentual = rotuloPagamento(PnForma, "LbPagamentoDescontoPercentual", QStringLiteral("Desconto %"));
  auto* lbConcedido = rotuloPagamento(PnForma, "LbDescontoConcedido", QStringLiteral("Desconto dos ítens"));
  // These edits belong to the item-discount panel at first. They are taken out of its layout
  // before entering this one, so that two layouts do not manage the same widget.
  for (QLineEdit* e : {DbDesconto, DescontoPercentual, DescontoConcedido})
    if (PnDesconto->layout()) PnDesconto->layout()->removeWidget(e);
  DescontoConcedido->setReadOnly(true);
  desconto->addWidget(LbPagamentoDesconto);
  desconto->addWidget(DbDesconto);
  desconto->addWidget(LbPagamentoDescontoPercentual);
  desconto->addWidget(DescontoPercentual);
  desconto->addWidget(lbConcedido);
  desconto->addWidget(DescontoConcedido);

  // Observations.
  ObservaBalcao = editPagamento(PnForma, QStringLiteral("ObservaBalcao"));
  QHBoxLayout* obs = faixa(raiz);
  obs->addWidget(PnFormaObs, 1);
  obs->addWidget(new QLabel(QStringLiteral("Observação Balcão:"), PnForma));
  obs->addWidget(ObservaBalcao, 1);

  // Notes of a captured document or the preview; totals.
  PnFormaBalcao = rotuloPagamento(PnForma, "PnFormaBalcao", QStringLiteral("Forma de Pagamento Vinda do Balcão"));
  PnFormaBalcao->setStyleSheet(QStringLiteral("font-weight: bold; padding-left: 10px;"));
  raiz->addWidget(PnFormaBalcao);
  PnMemoBalcao = new QPlainTextEdit(PnForma);
  PnMemoBalcao->setObjectName(QStringLiteral("PnMemoBalcao"));
  PnMemoBalcao->setReadOnly(true);
  PnMemoBalcao->setMaximumHeight(90);
  faixa(raiz)->addWidget(PnMemoBalcao);
  ValorTotal = rotuloPagamento(PnForma, "ValorTotal", QStringLiteral("Total R$ 0,00"));
  destacar(ValorTotal, 16);
  PnFidelidade = rotuloPagamento(PnForma, "PnFidelidade", QString());
  CkPagamentoDetalhado = new QCheckBox(QStringLiteral("Pa&gamento Detalhado"), PnForma);
  CkPagamentoDetalhado->setObjectName(QStringLiteral("CkPagamentoDetalhado"));
  QHBoxLayout* totais = faixa(raiz);
  totais->addWidget(ValorTotal, 1);
  totais->addWidget(CkPagamentoDetalhado);
  faixa(raiz)->addWidget(PnFidelidade);

  // Buttons.
  SigaPreviaCaixa = botaoPagamento(PnForma, "SigaPreviaCaixa", QStringLiteral("&Previa"));
  SaidaForma = botaoPagamento(PnForma, "SaidaForma", QStringLiteral("Esc"));
  for (QToolButton* b : {ExecutarPagamentoNormal, BtEmitirOrcamento, BtCalculo}) b->setToolButtonStyle(Qt::ToolButtonTextOnly);
  QHBoxLayout* botoes = faixa(raiz);
  botoes->addWidget(ExecutarPagamentoNormal);
  botoes->addWidget(BtEmitirOrcamento);
  botoes->addWidget(BtCalculo);
  botoes->addWidget(SigaPreviaCaixa);
  botoes->addStretch();
  botoes->addWidget(SaidaForma);

  connect(ExecutarPagamentoNormal, &QToolButton::clicked, this, [this] { ExecutarPagamentoClick(); });
  connect(SigaPreviaCaixa, &QToolButton::clicked, this, [this] { SigaPreviaCaixaClick(); });
  connect(SaidaForma, &QToolButton::clicked, this, [this] { SaidaFormaClick(); });
  connect(BtCalculo, &QToolButton::clicked, this, [] {
    if (FormProceda) FormProceda->ChamaCalculadora(QString());
  });
  // Also fires when the code changes the selection, so choosing a form while the panel is being
  // filled updates the day fields too.
  connect(Forma[2], &QComboBox::currentIndexChanged, this, [this] { Forma2Saida(); });
  connect(CbTipoPreco, &QComboBox::currentIndexChanged, this, [this] { Forma2Saida(); });
  // The amounts are stored as they are typed; "." is the decimal comma.
  for (QLineEdit* e : {Valor[1], Valor[2], Valor[3], Valor[4], DbDesconto}) {
    // textEdited comes from typing and not from setText, so the replacement does not call this
    // handler again. Typing "12.50" leaves "12,50" in the field.
    connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
      if (t.contains(QLatin1Char('.'))) e->setText(QString(t).replace(QLatin1Char('.'), QLatin1Char(',')));
    });
    // A field left as the register ends (its base's end takes the keys)
    // stores nothing: the connection ends with the register's own end.
    connect(e, &QLineEdit::editingFinished, m_fim.Contexto(), [this] {
      // Once the panel is hidden, leaving a field no longer writes into the header; whoever hides
      // the panel must store the amounts first if they are to be kept.
      if (PnForma->isVisible()) gravarValoresPainel();
    });
  }
  // Keys of the panel: F2 confirms, Esc leaves, Enter goes to the next field.
  auto atalho = [this](const QKeySequence& k, auto&& acao) {
    auto* s = new QShortcut(k, PnForma);
    // The keys work only while the focus is inside the panel, so F2, Esc and Enter remain free for
    // the rest of the register.
    s->setContext(Qt::WidgetWithChildrenShortcut);
    connect(s, &QShortcut::activated, this, acao);
  };
  atalho(QKeySequence(Qt::Key_F2), [this] { ExecutarPagamentoClick(); });
  atalho(QKeySequence(Qt::Key_Escape), [this] { SaidaFormaClick(); });
  // Qt reports the main Return key and the keypad's Enter as two different keys, so both need a
  // shortcut.
  atalho(QKeySequence(Qt::Key_Return), [this] { focusNextChild(); });
  atalho(QKeySequence(Qt::Key_Enter), [this] { focusNextChild(); });
  // Must come after every field has been placed: findChildren sees the edits that are children of
  // the panel now, including those moved from the discount panel, and one added later would miss
  // the filter.
  for (QLineEdit* e : PnForma->findChildren<QLineEdit*>()) e->installEventFilter(this);
  PnForma->adjustSize();

  // The change panel.
  auto* troco = new QVBoxLayout(PnTroco);
  PnTroco->setFrameShape(QFrame::Panel);
  PnTroco->setAutoFillBackground(true);
  auto* lbTroco = rotuloPagamento(PnTroco, "LbTroco", QStringLiteral("Troco"));
  PnLbTroco = rotuloPagamento(PnTroco, "PnLbTroco", QStringLiteral("0,00"));
  destacar(PnLbTroco, 28);
  PnLbTroco->setAlignment(Qt::AlignCenter);
  TrocoOk = botaoPagamento(PnTroco, "TrocoOk", QStringLiteral("OK"));
  troco->addWidget(lbTroco);
  troco->addWidget(PnLbTroco);
  troco->addWidget(TrocoOk, 0, Qt::AlignHCenter);
  PnTroco->adjustSize();
  connect(TrocoOk, &QToolButton::clicked, this, [this] { TrocoOkClick(); });
  // The cashier confirms the change with Enter, as every other step.
  for (const int tecla : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
    // The shortcuts belong to the change panel, so the focus has to be inside it for Enter to
    // confirm; SaidaFormaClick puts it on the OK button while this panel is shown.
    auto* s = new QShortcut(QKeySequence(tecla), PnTroco);
    s->setContext(Qt::WidgetWithChildrenShortcut);
    connect(s, &QShortcut::activated, this, [this] { TrocoOkClick(); });
  }
}

// The header's amounts in the panel's edits.
void TBalcao::mostrarValoresPainel() {
  TRegistroEditavel& cf = CaixaDb->CfBalcao;
  // The edits are not bound to the record, so this must be called after each change made to the
  // header by code. Setting the text this way does not count as typing and stores nothing.
  for (int i = 1; i <= 4; ++i) Valor[i]->setText(dinheiro2(cf.Numero(QStringLiteral("pagamento%1").arg(i))));
  DbDesconto->setText(dinheiro2(cf.Numero(QStringLiteral("desconto"))));
}

// What was typed into the amount edits goes into the header and is posted.
void TBalcao::gravarValoresPainel() {
  TRegistroEditavel& cf = CaixaDb->CfBalcao;
  // Once at a time: the question an amount asks takes the focus from its
  // field, whose leaving would store (and ask) the same amount again.
  if (cf.Vazio() || m_gravandoValores) return;
  // The flag is restored on every way out, including an exception thrown while storing; otherwise
  // one refusal would block all later storing.
  const QScopedValueRollback<bool> gravando(m_gravandoValores, true);
  const std::pair<QString, QLineEdit*> campos[] = {{QStringLiteral("pagamento1"), Valor[1]},
                                                   {QStringLiteral("pagamento2"), Valor[2]},
                                                   {QStringLiteral("pagamento3"), Valor[3]},
                                                   {QStringLiteral("pagamento4"), Valor[4]},
                                                   {QStringLiteral("desconto"), DbDesconto}};
  // Text and number are compared in ten-thousandths, so an untouched field causes no edit. A
  // stored 12.5 shown as "12,50" gives 125000 on both sides and is skipped; typing "13" gives
  // 130000 and is written.
  for (const auto& [nome, e] : campos)
    if (std::llround(RotinasNumero::TextoParaValor(e->text()) * 10000) != std::llround(cf.Numero(nome) * 10000))
      cf.DefinirTexto(nome, e->text());
  if (cf.Editando()) cf.Gravar();
  // Shows the stored values in their usual form, so a typed "5" becomes "5,00".
  mostrarValoresPainel();
}

// Amount of payment n (1 to 4) as the header holds it; line 2 before the
// surcharge a previous plan put on it.
double TBalcao::valorPagamento(int n) {
  const double v = CaixaDb->CfBalcao.Numero(QStringLiteral("pagamento%1").arg(n));
  if (n != 2 || !m_acrescimo2) return v;
  if (Centavos(v) == Centavos(m_pagamento2Acrescido)) return m_pagamento2Base;
  m_acrescimo2 = false;
  return v;
}

void TBalcao::preencherFormas() {
  const QString condicao =
      QStringLiteral(" Descricao<>'DINHEIRO' and Descricao<>'TROCA' and Descricao not like 'SANGRIA%'");
  TFormProceda& p = hub();
  for (int i = 2; i <= 4; ++i)
    p.PreencheCombo(Forma[i], p.ConexaoFormas(), QStringLiteral("formapag"),
                    QStringLiteral("Descricao"), condicao, true);
}

// ---------------------------------------------------------------------------
// Opening

void TBalcao::ComoPagarClick() {
  try {
    // A refusal ends here quietly, since its message was shown before the throw. The cursor is
    // then restored on both ways out.
    comoPagar();
  } catch (const EAbort&) {
  }
  QApplication::restoreOverrideCursor();
}

void TBalcao::comoPagar() {
  TFormProceda& p = hub();
  TCaixaDb& db = *CaixaDb;
  // 1. The printer ready for a coupon.
  if (!ImpressoraFiscal.isEmpty() && GrImpFiscal && !GrImpFiscal->VerificaImpressoraFiscal()) return;
  // 2. Items sold below the minimum profit.
  if (p.OpcaoAtiva(QStringLiteral("vendapedirsenhalucroabaixo")) && GenericoDb &&
      !GenericoDb->LiberarLucroBaixo(NomeCliente->text().trimmed(), QStringLiteral("itbalcao"), p.EmpresaPadrao.Text))
    return;
  // 3.
  for (int i = 1; i <= 10; ++i) {
    P[i]->hide();
    LbP[i]->hide();
  }
  // An item still being edited is posted before the set is read again, so the totals summed
  // afterwards include it.
  if (db.ItBalcao.Editando()) db.ItBalcao.Gravar();
  if (db.ItBalcao.Ativo())
    db.ItBalcao.Atualizar();
  else
    db.AbrirItens(m_ordemItens);
  SomaTotal();
  SomaTotal();
  // 4.
  if (m_config.Terminal.displaytorregertec)
    GanchosDoPagamento().EscreveTorre(1, 1, QStringLiteral("Total = ") + TotalDisplay->text());
  // 5.
  PnFormaBalcao->setText(QStringLiteral("Forma de Pagamento Vinda do Balcão"));
  CkPagamentoDetalhado->setChecked(false);
  DbgVenda->setEnabled(false);
  db.ItBalcao.Primeiro();
  ExecutarPagamentoNormal->setEnabled(true);
  ComoPagarProdutos();
}

// Expects TotalItensVenda and TotalTroca to be up to date, as comoPagar leaves them. The steps
// depend on their order: the header gets its amounts first, then the forms and edits are filled
// from it, and step 12 decides between a direct confirmation and showing the panel. A refusal
// throws to ComoPagarClick.
void TBalcao::ComoPagarProdutos() {
  TFormProceda& p = hub();
  TCaixaDb& db = *CaixaDb;
  TRegistroEditavel& cf = db.CfBalcao;
  const TOpcoesTerminalCaixa& t = m_config.Terminal;
  const bool paf = p.VersaoEspecial.Text == QLatin1String("PAF");
  if (!cf.Ativo()) cf.Abrir(QStringLiteral("select * from cfbalcao"));
  // 1. The pharmacy programme's authorisation of the captured document.
  if (!btFarmaConsulta->isHidden()) {
    // isHidden asks for the button's own state and not whether it can be seen on screen, so the
    // check does not depend on the windows around it.
    TConsulta q(&p.VarnelRede);
    q.SetSQL(QStringLiteral("select recno from farmaciapopular where numero=:n and maquina=:m and empresa=:e limit 1"));
    q.ParamByName(QStringLiteral("n")) = NumeroCapturado;
    q.ParamByName(QStringLiteral("m")) = p.NumeroCaixa.Text;
    q.ParamByName(QStringLiteral("e")) = p.EmpresaPadrao.Text;
    if (achou(q)) {
      GanchosDoPagamento().FarmaciaExecutarAcao(QStringLiteral("CONFIRMAR"), NumeroCapturado);
      // The programme's confirmation splits the payment in the header's
      // table (what the programme pays in its form, the rest in cash): the
      // panel shows the header as it now stands.
      if (!cf.Editando()) cf.Atualizar();
    }
  }
  // 2. Cash pre-filled with what is due.
  const auto preencherDinheiro = [&] {
    // Cash starts as items less discount less goods taken back: 100,00 with a discount of 5,00 and
    // an exchange of 20,00 gives 75,00. With no header row there is nothing to fill.
    if (cf.Vazio()) return;
    cf.DefinirValor(QStringLiteral("pagamento1"),
                    r2(TotalItensVenda - cf.Numero(QStringLiteral("desconto")) - TotalTroca));
    cf.Gravar();
  };
  // The first option wins: with the discount visible, cash is filled whatever the version and the
  // discount fields are left as they are. In the PAF version those fields are hidden, and a
  // captured document without D or E lines keeps the payments its header brought. In other cases
  // the header also stays as it is.
  if (t.caixadescontototalvisivel) {
    preencherDinheiro();
  } else if (paf) {
    for (QWidget* w : std::initializer_list<QWidget*>{LbPagamentoDesconto, DbDesconto, LbPagamentoDescontoPercentual,
                                                      DescontoPercentual})
      w->hide();
    // A captured document: only with goods taken back or cancelled lines
    // among the working items of this workstation.
    if (PnNumeroVenda->isHidden() || existeItem(QStringLiteral("tipo='D' or tipo='E'"))) preencherDinheiro();
  }
  // 3.
  Forma2Saida();
  // 4.
  ObservacaoCupom->clear();
  ObservaBalcao->clear();
  // For deliveries the coupon's observation starts from the customer's stored reference; the
  // confirmation writes the text back to the same column, so what the cashier changes is kept for
  // the next sale.
  if (t.Delivery) {
    TConsulta q(&p.VarnelRede);
    q.SetSQL(QStringLiteral("select referencia from cliente where fantasia=:c limit 1"));
    q.ParamByName(QStringLiteral("c")) = NomeCliente->text().trimmed();
    if (achou(q)) ObservacaoCupom->setText(RotinasTexto::RetirarCaracteresSql(q.Fields(0).AsString()));
  }
  // 5.
  for (int i = 2; i <= 4; ++i) Parcelas[i]->setText(QStringLiteral("1"));
  // These fields are passed to the plan as they stand, so a cheque or card number left from the
  // previous sale would end up in this one.
  for (QLineEdit* e : {Doc, Banco, Agencia, NumeroCartao}) e->clear();
  // 6.
  ValorTotal->setText(QStringLiteral("Total ") + p.Moeda.Text + QLatin1Char(' ') + agrupado(TotalItensVenda - TotalTroca));
  PnFidelidade->setText(QStringLiteral("   Saldo bônus cartão Fidelidade = R$ ") +
                        dinheiro2(SaldoFidelidade(NomeCliente->text().trimmed())));
  // 7.
  if (BtCapturarOrdemServico->toolTip() != QLatin1String("Capturando OS")) PnMemoBalcao->clear();
  // 8.
  if (NomeVendedor->text().trimmed().isEmpty())
    recusarPagamento(QStringLiteral(", Nome do Vendedor não pode ficar em Branco !!!  Verifique Por Favor."),
            QStringLiteral("Atenção"), DEntrada);
  // Tests for no item rows and not for a total of zero, because a sale cancelled out by goods
  // taken back must go on to step 12.
  if (p.TabelaVazia(QStringLiteral("itbalcao"), QStringLiteral("local"))) {
    // Has to precede the refusal, whose throw skips the line further down that enables the item
    // grid again.
    DbgVenda->setEnabled(true);
    recusarPagamento(QStringLiteral(", O Total a Pagar está Zerado!!!  Verifique Por Favor."), QStringLiteral("Atenção"),
            DEntrada);
  }
  // 9.
  db.ItBalcao.Primeiro();
  DbgVenda->setEnabled(true);
  // 10. Payment forms.
  const auto escolher = [](QComboBox* combo, const QString& forma) {
    // MatchFixedString ignores case. A form that is not in the list leaves the selection as it
    // was, so a caller that must not keep the old one clears it first.
    const int i = combo->findText(forma, Qt::MatchFixedString);
    if (i >= 0) combo->setCurrentIndex(i);
  };
  const QString usual = p.ClienteFormaPagamento.Text.trimmed();
  if (!usual.isEmpty()) {
    if (usual.toUpper() == QLatin1String("DINHEIRO")) {
      cf.DefinirValor(QStringLiteral("pagamento1"), TotalItensVenda - TotalTroca);
      for (const char* f : {"forma2", "forma3", "forma4"}) cf.DefinirValor(QString::fromLatin1(f), QString());
    } else {
      cf.DefinirValor(QStringLiteral("pagamento1"), 0.0);
      cf.DefinirValor(QStringLiteral("pagamento2"), TotalItensVenda - TotalTroca);
      cf.DefinirValor(QStringLiteral("forma2"), usual.toUpper());
      escolher(Forma[2], usual.toUpper());
    }
    if (cf.Editando()) cf.Gravar();
    // Reads the header again after posting, because mostrarValoresPainel further down takes its
    // amounts from this record.
    cf.Atualizar();
  } else {
    ObservaBalcao->setText(cf.Texto(QStringLiteral("observacoes")));
    if (BtCapturarOrdemServico->toolTip() != QLatin1String("Capturando OS"))
      PnMemoBalcao->setPlainText(cf.Texto(QStringLiteral("obs")));
    const QString padroes[] = {CaixaForma2, CaixaForma3, CaixaForma4};
    for (int i = 2; i <= 4; ++i) {
      const qint64 q = RotinasNumero::TextoParaInteiro(cf.Texto(QStringLiteral("q%1").arg(i)));
      // A missing or zero count leaves the "1" set in step 5, which passes the confirmation's
      // minimum of one instalment.
      if (q > 0) Parcelas[i]->setText(QString::number(q));
      const QString f = cf.Texto(QStringLiteral("forma%1").arg(i));
      // Clears the form of the previous sale, so a name that is not in the list leaves the line
      // without a form instead of keeping the old one.
      Forma[i]->setCurrentIndex(-1);
      escolher(Forma[i], f.isEmpty() ? padroes[i - 2] : f);
    }
  }
  mostrarValoresPainel();
  // 11.
  DescontoPercentual->setText(RotinasNumero::TextoAgrupado(0, decimaisPagamento(), 15));
  // Starting from the working date lets an unchanged line pass the check that refuses a start
  // before today.
  for (int i = 2; i <= 4; ++i) Contagem[i]->setText(p.DataDisplay.Text);
  // 12. Goods taken back.
  const double liquido = r2(TotalItensVenda - TotalTroca);
  int resultado = 1;  // 1 exchange, 2 exchange voucher, 3 the panel
  // Items 50,00 against 50,00 taken back nets zero and is an exchange, as is a negative item
  // total. Items 30,00 against 50,00 nets -20,00 and becomes a voucher. Items 80,00 against 50,00
  // leaves 30,00 to pay, and the panel opens.
  if (TotalItensVenda < 0 || (Centavos(liquido) == 0 && Centavos(TotalTroca) != 0)) {
    if (MostrarMensagem(apelido() + QStringLiteral(", confirma geração de troca ?"), QStringLiteral("Responda-me"),
                        QStringLiteral("?")) == QLatin1String("SIM")) {
      SomaTotal();
      SomaTotal();
      // Confirms without showing the panel: the checks read the header and the fields filled
      // above, so those steps must come before this one.
      ExecutarPagamentoClick();
    } else {
      DbgVenda->setEnabled(true);
    }
  } else if (Centavos(liquido) < 0) {
    resultado = 2;
    if (MostrarMensagem(apelido() + QStringLiteral(", confirma geração do vale troco ?"),
                        QStringLiteral("Responda-me"), QStringLiteral("?")) == QLatin1String("SIM")) {
      SomaTotal();
      SomaTotal();
      // Narrows the open item set to the rows with Tipo='C' before the confirmation runs; code
      // called from there sees only those rows until the set is opened again.
      db.ItBalcao.Abrir(QStringLiteral("select * from itbalcao where Tipo='C' order by ") + m_ordemItens);
      ExecutarPagamentoClick();
    } else {
      DbgVenda->setEnabled(true);
    }
  } else {
    resultado = 3;
    // The old connection is dropped first, so opening the panel twice does not leave two.
    // Connecting only now also keeps the filling in step 4 from counting as a change by the
    // cashier, once the earlier connection is gone.
    disconnect(m_observacaoLigada);
    m_observacaoLigada = connect(ObservacaoCupom, &QLineEdit::textChanged, this, [this] { ObservacaoCupomChange(); });
    PnForma->adjustSize();
    TFormProceda::CentralizaPainel(PnForma, DbDesconto->isHidden() ? Valor[1] : DbDesconto, width(), height(), true);
    PnForma->raise();
  }
  // 13.
  if (resultado >= 2 && BtCapturarOrdemServico->toolTip() == QLatin1String("Capturando OS")) {
    // The discount fields are locked for a captured service order, so the focus goes to the cash
    // amount.
    for (QLineEdit* e : {DescontoConcedido, DbDesconto, DescontoPercentual}) e->setEnabled(false);
    TFormProceda::FocaControle(Valor[1]);
  }
  QApplication::restoreOverrideCursor();
}

// ---------------------------------------------------------------------------
// Forms allowed for the items

void TBalcao::PermiteForma(const QString& forma) {
  // An empty text means the form is allowed for the price types in the sale; anything else is the
  // wording of the refusal, shown after the user's nickname.
  const QString recusa = RecusaDaFormaNaVenda(forma, m_flagTipoPreco, PagamentoPrecoPercentual);
  if (recusa.isEmpty()) return;
  MostrarMensagem(apelido() + recusa, QStringLiteral("Operação Incorreta"), QStringLiteral("OK"));
  throw EAbort{};
}

void TBalcao::Forma2Saida() {
  // The selection signals can arrive before the register's data or this panel exists, and then
  // there is nothing to show or hide.
  if (!CaixaDb || !LbP[1]) return;
  const QString f = Forma[2]->currentText();
  // The amount is read from the header, so a value still being typed does not count yet. Showing
  // the fields has effects beyond the screen: the confirmation then requires P1, and the plan is
  // told that the days apply.
  const bool mostrar = !f.isEmpty() && m_config.Ajustes.FormaPagamentoDias.contains(f) &&
                       Centavos(CaixaDb->CfBalcao.Numero(QStringLiteral("pagamento2"))) > 0;
  for (int i = 1; i <= 10; ++i) {
    P[i]->setHidden(!mostrar);
    LbP[i]->setHidden(!mostrar);
  }
}

// ---------------------------------------------------------------------------
// Leaving, editing the forms, preview, dragging

void TBalcao::SaidaFormaClick() {
  disconnect(m_observacaoLigada);
  PnForma->hide();
  // Leaving gives up the discount but not the payment amounts. The table is changed directly, so
  // the open record is read again below, unless it is being edited, when the refresh is left out.
  ExecutaSqlLocal(QStringLiteral("update cfbalcao set desconto=0"));
  if (CaixaDb && CaixaDb->CfBalcao.Ativo() && !CaixaDb->CfBalcao.Editando()) CaixaDb->CfBalcao.Atualizar();
  DbDesconto->setText(dinheiro2(0));
  QApplication::restoreOverrideCursor();
  // The windows of the sale (card, printer) gone, the keys come back here.
  if (!QApplication::activeWindow() && isVisible()) activateWindow();
  // While the change is on display the OK button gets the focus, so Enter confirms it; otherwise
  // the cashier goes back to entering items.
  TFormProceda::FocaControle(PnTroco->isHidden() ? static_cast<QWidget*>(DEntrada) : TrocoOk);
}

void TBalcao::ImFormaClick() {
  if (Vizinhos().ChamarModulo)
    Vizinhos().ChamarModulo(QStringLiteral("TTabelasAdmin.EditarTabelaPorNome"),
                            {QStringLiteral("FormaPagamento"), QString(), QStringLiteral("formapagamentover"), Forma[2]->currentText()});
  // The lists hold a copy of the table's descriptions, so they are filled again after the editor
  // to show new or renamed forms.
  preencherFormas();
}

void TBalcao::SigaPreviaCaixaClick() {
  PnFormaBalcao->setText(QStringLiteral("Prévia do Pagamento"));
  try {
    // Passing the preview button as sender is what keeps the panel open and the plan's set open
    // after the run. If the plan fails or is refused, the notes already in the memo stay.
    if (!PagarAVistaClick(SigaPreviaCaixa)) return;
  } catch (const EAbort&) {
    return;
  }
  PnMemoBalcao->clear();
  // Lists the rows as stored in the temporary table and not the plan in memory, so the preview
  // shows what was really written.
  for (const TParcela& l : TPagarTmpDados(hub().Tmp).Ler())
    PnMemoBalcao->appendPlainText(hub().Moeda.Text + QLatin1Char(' ') + agrupado(l.ValorOriginal) +
                                  QStringLiteral(" -  ") + RotinasData::DataDdMmAaaa(l.Vencimento) + QLatin1Char(' ') +
                                  l.Documento + QStringLiteral(" - ") + l.Forma);
  CaixaDb->PagarTmp.Fechar();
}

// The three mouse methods pass the position on to the helper made in montarPainelPagamento, so
// they need that method to have run.
void TBalcao::LbPagamentoMouseDown(const QPoint& global) { m_arrastePagamento->Pressionar(global); }

void TBalcao::LbPagamentoMouseMove(const QPoint& global) { m_arrastePagamento->Mover(global); }

void TBalcao::LbPagamentoMouseUp(const QPoint& global) { m_arrastePagamento->Soltar(global); }

// ---------------------------------------------------------------------------
// Confirmation: the checks of the payment

bool TBalcao::ExecutarPagamentoClick() {
  // True means that the closing hook was called and returned; a refusal in any check gives false.
  // Other exceptions go through to the caller.
  try {
    executarPagamento();
    return true;
  } catch (const EAbort&) {
    return false;
  }
}

void TBalcao::executarPagamento() {
  TFormProceda& p = hub();
  TCaixaDb& db = *CaixaDb;
  TRegistroEditavel& cf = db.CfBalcao;
  const TOpcoesTerminalCaixa& t = m_config.Terminal;
  const TAjustesTerminalCaixa& a = m_config.Ajustes;
  const QString cliente = NomeCliente->text().trimmed();
  const auto nomeForma = [this](int n) { return n == 1 ? QStringLiteral("Dinheiro") : Forma[n]->currentText(); };
  // 1.
  CooVenda.clear();
  // 2. The chosen forms and the typed amounts into the header. An amount
  // still being typed counts as left: its leaving fills the next line with
  // what remains, so an amount corrected and confirmed at once (cash 5,00
  // then 20,00 on a sale of 15,00, and F2) is read with the next line as
  // the panel then shows it, not with the remainder of the first amount.
  if (!cf.Ativo()) cf.Abrir(QStringLiteral("select * from cfbalcao"));
  for (int n = 1; n <= 3; ++n)
    if (Valor[n]->hasFocus()) CorSaida(n);
  gravarValoresPainel();
  {
    TConsulta u(&p.VarnelLocal);
    // The statement has no where clause, as the header table is used as one working row. The forms
    // are written straight to the table, so the record is read again before anything below uses
    // it.
    u.SetSQL(QStringLiteral("update cfbalcao set forma2=:f2,forma3=:f3,forma4=:f4"));
    for (int i = 2; i <= 4; ++i) u.ParamByName(QStringLiteral("f%1").arg(i)) = Forma[i]->currentText();
    ExecutaSqlLocal(u.TextoFinal());
    cf.Atualizar();
  }
  double valor[4];
  for (int i = 0; i < 4; ++i) valor[i] = valorPagamento(i + 1);
  const auto comValor = [&](int n) { return valor[n - 1] > 0; };
  const QString formas = nomeForma(1) + QLatin1Char(' ') + nomeForma(2) + QLatin1Char(' ') + nomeForma(3) +
                         QLatin1Char(' ') + nomeForma(4);
  const QString detalheLog = QStringLiteral("Liberado Pagamento Cliente:") + cliente + QStringLiteral(" Forma:(") +
                             nomeForma(2) + QLatin1Char(',') + nomeForma(3) + QLatin1Char(',') + nomeForma(4) +
                             QStringLiteral("), Liberado por:");
  // 3. Forms that need a release.
  if (!a.FormaPagamentoSenha.isEmpty()) {
    bool pede = false;
    // Collects the answer over all lines, so several listed forms lead to one request. A listed
    // form with no amount asks for nothing here.
    for (int n = 1; n <= 4; ++n) pede = pede || (FormaListada(a.FormaPagamentoSenha, nomeForma(n)) && comValor(n));
    if (pede) {
      if (!PedirLiberacao(QStringLiteral("Liberação de Forma de Pagamento"), QStringLiteral("liberaformapagamentoespecial"),
                          QStringLiteral("Liberado Forma de Pagamento [ ") + formas + QStringLiteral(" ]"), false,
                          corDoTema(), 0, QString())) {
        TFormProceda::FocaControle(Valor[1]);
        throw EAbort{};
      }
      p.RegistraLog(QStringLiteral("Liberação Forma Pagamento"), detalheLog + p.UsuarioLiberadorSenha.Text);
    }
  }
  // 4. Discount below the sale.
  const double desconto = cf.Numero(QStringLiteral("desconto"));
  const double totalMostrado = r2(TotalItensVenda - TotalTroca);
  // A discount equal to the sale is refused too: 50,00 on 50,00 stops here, 49,99 goes on. When
  // goods were taken back the check is left out, because the net total may rightly be zero or
  // less.
  if (Centavos(totalMostrado) <= Centavos(desconto) && Centavos(TotalTroca) == 0)
    recusarPagamento(QStringLiteral(", o valor do desconto não pode ser maior que a venda !!!"), QStringLiteral("Atenção"),
            DbDesconto);
  // 5. Envelope number.
  if (t.caixanumeroenvelopeobriga) {
    const QString envelope = ObservaBalcao->text().trimmed();
    // An empty number is accepted unless a row with tipoproduto='S' is in the sale; a number that
    // was typed is looked up in either case.
    if (envelope.isEmpty() && existeItem(QStringLiteral("tipoproduto='S'")))
      recusarPagamento(QStringLiteral(", Informe qual o número do Envelope !!!"), QStringLiteral("Atenção"), ObservaBalcao);
    if (!envelope.isEmpty()) {
      TConsulta q(&p.VarnelRede);
      q.SetSQL(QStringLiteral("select usado,numeroorcamento from envelope where numero=:n limit 1"));
      q.ParamByName(QStringLiteral("n")) = envelope;
      if (!achou(q))
        recusarPagamento(QStringLiteral(", Número do Envelope não encontrado na Tabela de Envelopes !!!"),
                QStringLiteral("Atenção"), ObservaBalcao);
      // Both conditions must hold: an envelope marked as used whose order number does not contain
      // "VN" can still be taken. The row exists here, as the refusal above throws.
      if (q.Fields(0).AsString() == QLatin1String("S") && q.Fields(1).AsString().contains(QLatin1String("VN")))
        recusarPagamento(QStringLiteral(", este número de envelope já foi utilizado, verifique !!!"), QStringLiteral("Atenção"),
                ObservaBalcao);
    }
  }
  // 7. No discount with promotion or resale prices.
  if (Centavos(desconto) > 0 && t.PromocaoDesconto && existeItem(QStringLiteral("TipoPreco='P' or TipoPreco='R'")))
    recusarPagamento(QStringLiteral(", não é permitido dar desconto, pois existem Produtos com valor de Revenda ou de Promoção !!!"),
            QStringLiteral("Alerta"), DbDesconto, QStringLiteral("ERRO"));
  // 8. Instalment days.
  if (!P[1]->isHidden() && RotinasNumero::TextoParaInteiro(P[1]->text()) == 0)
    recusarPagamento(QStringLiteral(", você escolheu uma Forma de Pagamento que exige o Preenchimento do P1,P2,P3...."),
            QStringLiteral("Atenção"), P[1]);
  // 9.
  FormaPagamentoValeTroco = FormaPagamentoTroca;
  // 10. Sums against the total: the other forms never pass what is due,
  // with a fiscal printer no mixed payment passes the total.
  if (const auto recusa = RecusaSomaPagamentos(!ImpressoraFiscal.isEmpty(), totalMostrado, desconto, valor))
    recusarPagamento(*recusa, QStringLiteral("Atenção"), Valor[1]);
  // 11. Exchange voucher.
  ValorValeTroca = ValeTrocaDoTotal(totalMostrado);
  // From here on TotalTroca is without the voucher, while totalMostrado still holds the net total
  // from before. Steps 19 and the plan work with the new value, so this line must not move below
  // them.
  TotalTroca -= ValorValeTroca;
  // 12. The customer's usual form.
  const QString usual = p.ClienteFormaPagamento.Text.trimmed();
  if (t.FormaPagamentoObrigatorio && !usual.isEmpty()) {
    for (int n = 1; n <= 4; ++n) {
      if (!comValor(n)) continue;
      // One release covers the whole payment: after the first line with a different form is
      // accepted the loop ends, and the remaining lines are not asked about.
      const bool outra = n == 1 ? usual != QLatin1String("DINHEIRO") : nomeForma(n) != usual;
      if (!outra) continue;
      if (!PedirLiberacao(QStringLiteral("Libera Forma Pagamento"), QStringLiteral("LiberaFormaPagamentoCliente"),
                          QStringLiteral("Liberação de Forma de Pagamento Diferente da usual para o Cliente(a) ") + cliente,
                          false, corDoTema(), 0, QString()))
        recusarPagamento(QStringLiteral(", Forma de Pagamento do Cliente só pode ser [") + usual + QStringLiteral("] !!!"),
                QStringLiteral("Atenção"), Valor[1]);
      break;
    }
  }
  // 13. Natural person.
  if (!a.FormaPagamentoPessoaFisica.isEmpty() && !m_config.Direitos.AutorizaPagamentoPessoaFisica &&
      ClienteSemDocumento) {
    bool pede = false;
    // Unlike step 3, a listed form counts here even when its line has no amount.
    for (int n = 1; n <= 4; ++n) pede = pede || FormaListada(a.FormaPagamentoPessoaFisica, nomeForma(n));
    if (pede) {
      if (!PedirLiberacao(QStringLiteral("Liberar Pagamento Pessoa Física"), QStringLiteral("AutorizaPagamentoPessoaFisica"),
                          QStringLiteral("Liberado Forma de Pagamento Pessoa Física [ ") + formas + QStringLiteral(" ]"),
                          false, corDoTema(), 0, QString())) {
        TFormProceda::FocaControle(Valor[1]);
        throw EAbort{};
      }
      p.RegistraLog(QStringLiteral("Liberação Forma Pagamento"), detalheLog + p.UsuarioLiberadorSenha.Text);
    }
  }
  // 14. The coupon's observation; the delivery reference of the customer.
  ObservacaoCupomFiscal = ObservacaoCupom->text();
  if (t.Delivery) {
    TConsulta u(&p.VarnelRede);
    u.SetSQL(QStringLiteral("update cliente set referencia=:r where fantasia=:c"));
    u.ParamByName(QStringLiteral("r")) = RotinasTexto::RetirarCaracteresSql(ObservacaoCupom->text());
    u.ParamByName(QStringLiteral("c")) = cliente;
    // Counterpart of the delivery step in ComoPagarProdutos: the text goes back to the customer's
    // row, found by the same name.
    ExecutaSql(u.TextoFinal());
  }
  PnMemoBalcao->clear();
  // Emptied before the lines are checked, so a code from the previous sale cannot remain on a line
  // that is unused now.
  for (QString* c : {&CodigoFormaCupom1, &CodigoFormaCupom2, &CodigoFormaCupom3, &CodigoFormaCupom4}) c->clear();
  update();
  // 15. to 17. Start dates and instalment counts of lines 2 to 4.
  for (int n = 2; n <= 4; ++n) {
    const QString data = textoData(Contagem[n]);
    // Only a date that was typed is verified here; a blank one on a line with an amount falls to
    // the next loop, where it is invalid and refused.
    if (comValor(n) && !data.isEmpty() && !data.startsWith(QLatin1Char(' ')))
      RotinasValidacao::VerificaData(data, QStringLiteral("a data inicial para Pagamento"), Contagem[n]);
  }
  const QDate dia = hoje();
  for (int n = 2; n <= 4; ++n) {
    const QDate inicio = dataDoCampo(Contagem[n]);
    // A start on the working date itself passes; the day before does not. Lines without an amount
    // may hold any date.
    if (comValor(n) && (!inicio.isValid() || dia > inicio))
      recusarPagamento(QStringLiteral(", A data Inicial para Contagem de Pré-Datado não pode ser Menor que a data de Hoje."),
              QStringLiteral("Atenção"), Contagem[n]);
  }
  for (int n = 2; n <= 4; ++n)
    if (comValor(n) && RotinasNumero::TextoParaInteiro(Parcelas[n]->text()) <= 0)
      recusarPagamento(QStringLiteral(", A Quantidade de Parcelas tem que ser no mínimo = 1 ."), QStringLiteral("Atenção"),
              Parcelas[n]);
  // 18.
  cf.Atualizar();
  // 19. The payments cover the sale.
  if (Centavos(TotalTroca) == 0 && PagamentoNaoCobre(TotalItensVenda, valor, desconto))
    recusarPagamento(QStringLiteral(", a soma dos valores pagos pelo cliente tem que ser igual ou maior que o valor da conta, "
                           "por favor verifique !!!"),
            QStringLiteral("Atenção"), Valor[1]);
  // 20. Each payment: credit, forms allowed, printer codes.
  const bool sweda = ModeloSweda(ImpressoraFiscal);
  QString* codigos[] = {&CodigoFormaCupom1, &CodigoFormaCupom2, &CodigoFormaCupom3, &CodigoFormaCupom4};
  // Finds the printer's code for one line and stores it in that line's global. The code is read
  // from the local `formapag`, and a form missing there goes on with an empty code, so
  // CodigoDaFormaNoCupom decides whether this printer model can do without one.
  const auto codigoFiscal = [&](int n, const QString& forma, QWidget* foco) {
    TConsulta f(nullptr);
    const QString codigo = formaPag(f, forma, &p.VarnelLocal) ? campoPagamento(f, "codigoformapagamento") : QString();
    const CodigoFormaCupom c = CodigoDaFormaNoCupom(ImpressoraFiscal, sweda, n == 1, forma, codigo);
    if (c.Recusado) recusarPagamento(TextoFormaSemCodigo(n), QStringLiteral("Atenção"), foco);
    // A form the printer lacks is told now, before the printer takes any
    // line of the payment, and another form can be chosen.
    if (!ImpressoraFiscal.isEmpty() && GrImpFiscal) {
      const QString recusa = GrImpFiscal->RecusaFormaPagamento(c.Codigo);
      if (!recusa.isEmpty()) {
        MostrarMensagem(recusa, QStringLiteral("Atenção"), QStringLiteral("OK"), 0, CorMensagem::Vermelho, 0, 0, foco);
        throw EAbort{};
      }
    }
    *codigos[n - 1] = c.Codigo;
  };
  if (Centavos(r2(valor[0])) > 0) {
    PermiteForma(QStringLiteral("DINHEIRO"));
    codigoFiscal(1, QStringLiteral("DINHEIRO"), Valor[1]);
  }
  for (int n = 2; n <= 4; ++n) {
    // Rounded to cents first, so a remainder such as 0.004 counts as no payment and needs no form.
    if (Centavos(r2(valor[n - 1])) <= 0) continue;
    const QString forma = nomeForma(n);
    // Credit comes before the other checks of the line, so a release may be asked for a form that
    // is then refused. With an empty form LiberaCredito finds no row and returns, leaving the
    // refusal to the check below.
    LiberaCredito(Forma[n], forma, valor[n - 1]);
    PermiteForma(forma);
    if (forma.trimmed().isEmpty())
      recusarPagamento(QStringLiteral(", Informe qual a forma de pagamento %1.").arg(n), QStringLiteral("Atenção"), Forma[n]);
    // The brackets make the search match whole names: "(CHEQUE)" is not found inside "(CHEQUE
    // PRE)", as the bare word would be. The button's caption, with its mnemonic mark, serves as
    // the state of the price adjustment, so changing that caption changes this rule.
    if (t.PagamentoDesconto && m_formasComDias.contains(QLatin1Char('(') + forma + QLatin1Char(')')) &&
        (DescontoEspecialCaixa->text() == QLatin1String("&Acrescimo") || existeItem(QStringLiteral("TipoPreco='P'"))))
      recusarPagamento((n == 2 ? QStringLiteral(", não é possível") : QStringLiteral(", Não é possível")) +
                  QStringLiteral(" efetivar Pagamento com Preços de Promoção Para Formas de Pagamento Pré-Datada que "
                                 "não seja Cartão de Crédito !!!"),
              QStringLiteral("Atenção"), Forma[n]);
    codigoFiscal(n, forma, Forma[n]);
  }
  // The instalment plan, then the closing.
  if (Centavos(TotalItensVenda - TotalTroca) > 0 && !PagarAVistaClick(nullptr)) throw EAbort{};
  // Reached after every check has passed and the plan's rows are stored. When nothing is left to
  // pay the plan is skipped, so this confirmation has not rebuilt `pagartmp` by then.
  GanchosDoPagamento().FecharVenda(*this);
}

// Decides whether a payment uses the customer's credit and whether it fits. Returning normally
// means it may go on; otherwise it throws. The list passed in serves to find the line's date and
// instalments and to take the focus after a refusal.
void TBalcao::LiberaCredito(QComboBox* combo, const QString& forma, double valor) {
  TFormProceda& p = hub();
  const double limite = RotinasNumero::TextoParaValor(p.LimiteCredito.Text);
  TConsulta f(nullptr);
  // A limit of zero means that no credit control applies to this customer, and a form not found in
  // the table is not checked either.
  if (Centavos(limite) == 0 || !formaPag(f, forma)) return;
  // A form without days counts as paid at once only if it starts today in one instalment: that
  // returns here, while the same form in three instalments goes on to the credit check. A form
  // with days is checked in every case.
  if (numeroPagamento(f, "dias") <= 0) {
    for (int n = 2; n <= 4; ++n) {
      if (Forma[n] != combo) continue;
      if (dataDoCampo(Contagem[n]) == hoje() && RotinasNumero::TextoParaInteiro(Parcelas[n]->text()) <= 1) return;
    }
  }
  const double disponivel = RotinasNumero::TextoParaValor(p.LimiteDisponivel.Text);
  // The setting is a number column read as the server writes it.
  bool ok = false;
  double percentual = m_config.Ajustes.PerLiberacaoLimiteCredito.trimmed().toDouble(&ok);
  if (!ok) percentual = RotinasNumero::TextoParaValor(m_config.Ajustes.PerLiberacaoLimiteCredito);
  switch (AvaliarCreditoPagamento(limite, disponivel, percentual, valor)) {
    case CreditoPagamento::Livre:
      return;
    case CreditoPagamento::Teto:
      // Above this ceiling no password helps and the payment ends here; the Liberacao case below
      // can still be released by an authorised user.
      recusarPagamento(QStringLiteral(", o Pagamento [") + agrupado(valor) +
                  QStringLiteral("] estoura o Limite de crédito acima de [ ") + agrupado(percentual) +
                  QStringLiteral(" % do Valor Base de Crédito do Cliente ] !!! será ncessário alterar o limite do Cliente !!!"),
              QStringLiteral("Limite Estourado !!!"), combo);
      return;
    case CreditoPagamento::Liberacao:
      MostrarMensagem(apelido() + QStringLiteral(", o Pagamento [") + agrupado(valor) +
                          QStringLiteral("] estoura o Limite de crédito !!! será ncessário entrar com Senha de Liberação !!!"),
                      QStringLiteral("Limite Estourado !!!"), QStringLiteral("OK"));
      if (!PedirLiberacao(QStringLiteral("Libera Limite Estourado"), QStringLiteral("CaixaLiberaLimite"),
                          QStringLiteral("Liberação de Limite estourado para Cliente ") + NomeCliente->text().trimmed() +
                              QStringLiteral(", Valor Total das Compras :") + agrupado(valor),
                          false, corDoTema(), 0, QString())) {
        TFormProceda::FocaControle(combo);
        throw EAbort{};
      }
      return;
  }
}

// ---------------------------------------------------------------------------
// The instalment plan

TEntradaPlano TBalcao::entradaPlano() {
  // Collects everything the plan is computed from, so PlanoDaVendaCaixa works without touching the
  // screen. The amounts come from the header and the rest from the fields, which is why
  // PagarAVistaClick stores the edits first.
  TRegistroEditavel& cf = CaixaDb->CfBalcao;
  TEntradaPlano e;
  e.Hoje = hoje();
  e.HojeComputador = QDate::currentDate();
  e.TotalItens = TotalItensVenda;
  e.TotalTroca = TotalTroca;
  e.Desconto = cf.Numero(QStringLiteral("desconto"));
  e.Dinheiro = valorPagamento(1);
  for (int n = 2; n <= 4; ++n) {
    TLinhaPagamento& l = e.Linha[n - 2];
    l.Forma = Forma[n]->currentText();
    l.Valor = valorPagamento(n);
    // The preview runs without the checks: a start date not given counts
    // from the working date.
    l.Contagem = dataDoCampo(Contagem[n]);
    if (!l.Contagem.isValid()) l.Contagem = e.Hoje;
    l.Parcelas = int(RotinasNumero::TextoParaInteiro(Parcelas[n]->text()));
  }
  // Tests the field's own hidden flag. On a confirmation the whole panel has been hidden before
  // this runs, so isVisible would be false here and the days would be lost.
  e.DiasVisiveis = !P[1]->isHidden();
  for (int i = 1; i <= 10; ++i) e.Dias[i - 1] = P[i]->text();
  e.Banco = Banco->text();
  e.Agencia = Agencia->text();
  e.Doc = Doc->text();
  e.NumeroCartao = NumeroCartao->text();
  e.ContaPadrao = VendaContaCliente;
  const QString parcelas[] = {Parcela1, Parcela2, Parcela3, Parcela4, Parcela5, Parcela6};
  for (int i = 0; i < 6; ++i) e.Parcela[i] = parcelas[i];
  return e;
}

// Builds the plan and replaces the contents of `pagartmp` with it. The preview passes its button
// and the confirmation passes null, which decides whether the panel hides and the set is closed.
// False means that a row could not be stored.
bool TBalcao::PagarAVistaClick(QObject* remetente) {
  TFormProceda& p = hub();
  TCaixaDb& db = *CaixaDb;
  TRegistroEditavel& cf = db.CfBalcao;
  const bool previa = remetente && remetente == SigaPreviaCaixa;
  // The amounts typed are stored first.
  if (!cf.Ativo()) cf.Abrir(QStringLiteral("select * from cfbalcao"));
  gravarValoresPainel();
  // Follows the storing of the amounts on purpose, since fields left after the panel is hidden no
  // longer store anything.
  if (!previa) PnForma->hide();
  // Forgets the change of the previous run; without this the change panel would appear again for a
  // payment that leaves none.
  TextoTroco = QStringLiteral("0,00");
  const TEntradaPlano entrada = entradaPlano();
  TConexao* conexao = conexaoFormas();
  const TResultadoPlanoCaixa plano = PlanoDaVendaCaixa(entrada, [conexao](const QString& forma) {
    // Each lookup uses its own query on the connection chosen above. A form not found is passed on
    // as an empty optional, so the plan can tell it from a form whose days and fee are zero.
    TConsulta f(nullptr);
    if (!formaPag(f, forma, conexao)) return std::optional<TFormaPlano>();
    return std::optional<TFormaPlano>(
        TFormaPlano{campoPagamento(f, "clienteconta"), int(numeroPagamento(f, "dias")), numeroPagamento(f, "administracao")});
  });
  // The change.
  if (Centavos(plano.Troco) > 0) {
    TextoTroco = agrupado(plano.Troco);
    PnLbTroco->setText(TextoTroco);
  }
  // Because of the reset above, this holds only when the plan left change. It does not look at the
  // sender, so a preview shows the change panel as well.
  if (TextoTroco != QLatin1String("0,00")) {
    PnTroco->adjustSize();
    TFormProceda::CentralizaPainel(PnTroco, TrocoOk, width(), height(), true);
    PnTroco->raise();
    if (m_config.Terminal.displaytorregertec) GanchosDoPagamento().EscreveTorre(1, 1, TextoTroco);
  }
  // A surcharge on line 2: the header holds the surcharged line.
  if (plano.Pagamento2) {
    // Both amounts are kept: the surcharged one recognises the header's value later, and the base
    // is what valorPagamento then returns for the next plan.
    m_pagamento2Base = entrada.Linha[0].Valor;
    m_pagamento2Acrescido = *plano.Pagamento2;
    m_acrescimo2 = true;
    cf.DefinirValor(QStringLiteral("pagamento2"), *plano.Pagamento2);
    cf.Gravar();
    // The edit must show the surcharged amount too. If it kept 100,00 while the header held
    // 105,00, the next gravarValoresPainel would take it for a typed correction and write 100,00
    // back.
    mostrarValoresPainel();
  }
  // The plan.
  p.LimparTabela(QStringLiteral("pagartmp"), QStringLiteral("Tmp"));
  // The table was emptied just above, so rows of an earlier preview or of a failed run do not mix
  // with this plan.
  TRegistroEditavel& pt = db.PagarTmp;
  pt.Abrir(QStringLiteral("select * from pagartmp"));
  // An invalid date becomes a null that still carries the date type, so the column is stored as
  // empty and not as some default day.
  const auto data = [](const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate)); };
  for (const TParcela& l : plano.Linhas) {
    pt.Inserir();
    pt.DefinirValor(QStringLiteral("datavencimento"), data(l.Vencimento));
    pt.DefinirValor(QStringLiteral("valorprevisto"), l.ValorPrevisto);
    pt.DefinirValor(QStringLiteral("datapagamento"), data(l.Pagamento));
    // Only an instalment already paid gets a real amount; the others store null, which keeps "not
    // paid yet" distinct from "paid 0,00".
    pt.DefinirValor(QStringLiteral("valorreal"), l.Paga() ? QVariant(l.ValorReal) : QVariant(QMetaType(QMetaType::Double)));
    pt.DefinirValor(QStringLiteral("formapagamento"), l.Forma);
    pt.DefinirValor(QStringLiteral("documento"), l.Documento);
    pt.DefinirValor(QStringLiteral("clienteconta"), l.ClienteConta);
    pt.DefinirValor(QStringLiteral("numerodocumento"), l.NumeroDocumento);
    pt.DefinirValor(QStringLiteral("historico"), l.Historico);
    pt.DefinirValor(QStringLiteral("taxacartao"), l.TaxaCartao);
    pt.DefinirValor(QStringLiteral("valororiginal"), l.ValorOriginal);
    bool gravou = false;
    // A database error is logged and leaves gravou false, so it is handled below in the same way
    // as a store that reports failure itself.
    try {
      gravou = pt.Gravar();
    } catch (const ErroBanco& e) {
      p.RegistraLog(QStringLiteral("Executa Sql Tmp"), e.Mensagem);
    }
    if (!gravou) {
      // Drops the row that could not be stored and gives up on the rest. Rows already written stay
      // until the next run empties the table; the confirmation turns this false into an abort, so
      // the sale is not closed on half a plan.
      pt.Cancelar();
      return false;
    }
  }
  // The preview leaves the set open, and SigaPreviaCaixaClick closes it after listing the rows.
  if (!previa) pt.Fechar();
  return true;
}
