// The ledger screen's floating panels for runs over several titles: the
// distribution panel (grouped settlement, apportionment, custody), the clone
// panel, the commission panel, and the lost-funds buttons. Thin: the work
// rows, their checks and the runs are the ledger data module's.
#include <QApplication>
#include <algorithm>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "finance/cpr_arquivos.h"
#include "finance/telas/cpr_contas.h"
#include "finance/telas/paineis_cpr.h"
#include "platform/aplicacao.h"
#include "printing/pre_impressao_relatorio.h"
#include "reports/generico01.h"
#include "shared/janelas_ajudas.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_validacao.h"

namespace {

// An unset date becomes an empty text, so grid cells and date fields stay blank.
QString dataPainel(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }
QString valorPainel(double v) { return RotinasNumero::TextoAgrupado(v, 2, 15); }

// The titles marked on the listing; none (the failure logged) when the
// marks can't be read.
std::vector<qint64> marcasDoPainel() {
  try {
    return TMarcasDados(FormProceda->Tmp).Lista();
  } catch (const ErroBanco& e) {
    FormProceda->RegistrarEvento(QStringLiteral("Financeiro"), e.Mensagem);
    return {};
  }
}

// The work rows' columns of each mode, with their captions.
struct TColunaDistr {
  // Campo does two jobs: valorDistr picks the value by it, and the grid stores it in the cell so
  // that a typed text finds its way back to the right field. A name used here therefore needs a
  // branch in valorDistr, or its column shows blank.
  const char* Campo;
  // Captions are UTF-8 and must go through fromUtf8, because of the accents.
  const char* Titulo;
};
// The order here is the order of the grid's columns. Column 0 is the record number, and the code
// that places the cursor counts on the first useful cell being column 1.
const TColunaDistr kColunasDistribuir[] = {
    {"RECNO", "Reg"},           {"EMPRESA", "Empresa [ F3 ]"}, {"CLIENTE", "Cliente"},
    {"DOCUMENTO", "Documento"}, {"DATAVENCIMENTO", "Vencimento"}, {"VALORPREVISTO", "R$ Previsto"},
    {"DATAPAGAMENTO", "Pagamento"}, {"VALORREAL", "R$ Pago"}, {"FORMAPAGAMENTO", "Forma Pag [ F3 ]"}};
// Apportioning splits one title by result centre, so this mode offers no due date, payment date,
// paid value or payment form.
const TColunaDistr kColunasRatear[] = {{"RECNO", "Reg"},
                                       {"EMPRESA", "Empresa [ F3 ]"},
                                       {"CLIENTE", "Cliente"},
                                       {"DOCUMENTO", "Documento"},
                                       {"VALORPREVISTO", "R$ Previsto"}};
// Custody reuses the payment fields under other captions: DATAPAGAMENTO is shown as the custody
// date and VALORREAL as the value after interest.
const TColunaDistr kColunasCustodia[] = {{"DOCUMENTO", "Documento"},
                                         {"DATAVENCIMENTO", "Data Vencimento"},
                                         {"VALORPREVISTO", "Valor Previsto"},
                                         {"DATAPAGAMENTO", "Data Custódia"},
                                         {"VALORREAL", "Valor Custódiado - Juros"}};

// Gives the text a cell shows for a field. A real value of zero is left blank, so an unpaid row
// does not look like one paid with nothing, while a forecast of zero is written out. An unknown
// field name gives an empty text.
QString valorDistr(const TTitulo& r, const QString& campo) {
  if (campo == QLatin1String("RECNO")) return QString::number(r.Recno);
  if (campo == QLatin1String("EMPRESA")) return r.Empresa;
  if (campo == QLatin1String("CLIENTE")) return r.Cliente;
  if (campo == QLatin1String("DOCUMENTO")) return r.Documento;
  if (campo == QLatin1String("DATAVENCIMENTO")) return dataPainel(r.DataVencimento);
  if (campo == QLatin1String("VALORPREVISTO")) return valorPainel(r.ValorPrevisto);
  if (campo == QLatin1String("DATAPAGAMENTO")) return dataPainel(r.DataPagamento);
  if (campo == QLatin1String("VALORREAL")) return r.ValorReal != 0 ? valorPainel(r.ValorReal) : QString();
  if (campo == QLatin1String("FORMAPAGAMENTO")) return r.FormaPagamento;
  return {};
}

// The frame starts hidden and paints its own background, since it lies over the grid and would
// otherwise let it show through. The object name matters: names such as EdQtde and DbgRecPag are
// what focar is given to find a control.
QFrame* painelFlutuante(QWidget* pai, const char* nome) {
  auto* p = new QFrame(pai);
  p->setObjectName(QString::fromLatin1(nome));
  p->setFrameShape(QFrame::Box);
  p->setLineWidth(2);
  p->setAutoFillBackground(true);
  p->hide();
  return p;
}

// The panel's title bar, by which it is dragged.
QLabel* tituloPainel(QFrame* painel, QVBoxLayout* v, const QString& texto) {
  QLabel* titulo = TituloPainelCpr(painel, v, texto);
  new TArrastePainel(titulo, painel);
  return titulo;
}

QToolButton* botaoPainel(QWidget* pai, const char* nome, const QString& texto, const char* figura) {
  return BotaoFiguraCpr(pai, nome, texto, figura);
}

// The calendar picture beside a date field.
QToolButton* calendarioPainel(QWidget* pai, const char* nome, QLineEdit* data) {
  auto* b = new QToolButton(pai);
  b->setObjectName(QString::fromLatin1(nome));
  b->setAutoRaise(true);
  // The button never takes the focus, so a click on it does not end the editing of the field it
  // belongs to.
  b->setFocusPolicy(Qt::NoFocus);
  b->setIcon(QIcon(FiguraBmp(QStringLiteral("data.bmp"))));
  // The field is the context of the connection, so Qt drops the link when the field is destroyed
  // and the captured pointer is never used after that. The calendar opens at the field's top right
  // corner.
  QObject::connect(b, &QToolButton::clicked, data,
                   [data] { CalendarioEm(data, data->mapToGlobal(QPoint(data->width(), 0))); });
  return b;
}

QLineEdit* editPainel(QWidget* pai, const char* nome) {
  auto* e = new QLineEdit(pai);
  e->setObjectName(QString::fromLatin1(nome));
  return e;
}

// Combos are editable unless told otherwise. An editable one can show a stored value that is not
// in its list, whereas setCurrentText on a fixed list ignores such a value.
QComboBox* comboPainel(QWidget* pai, const char* nome, bool editavel = true) {
  auto* c = new QComboBox(pai);
  c->setObjectName(QString::fromLatin1(nome));
  c->setEditable(editavel);
  return c;
}

}  // namespace

// --- building the panels -----------------------------------------------------------

void TCprContas::ligarPaineis() {
  // The three panels must exist before a hook can run, because the test below asks each of them
  // whether it is visible.
  PnDistribuir = montarDistribuir();
  PnClonar = montarClonar();
  PnComissao = montarComissao();
  // One floating panel at a time: a button whose panel cannot open now does nothing.
  const auto aberto = [this] { return PnDistribuir->isVisible() || PnClonar->isVisible() || PnComissao->isVisible(); };
  // Wraps a click method so that it runs just while no panel is open. The closure holds copies of
  // aberto and of the method pointer, so it stays usable after this method returns. The two
  // lost-funds buttons go through it as well, though they open no panel.
  const auto livre = [this, aberto](void (TCprContas::*clique)()) {
    return [this, aberto, clique] {
      if (!aberto()) (this->*clique)();
    };
  };
  // Rateio has a closure of its own because RateioClick takes the sender, which it needs to tell
  // an undo from a new apportionment.
  Ganchos.insert(QStringLiteral("Rateio"), [this, aberto] {
    if (!aberto()) RateioClick(Rateio);
  });
  Ganchos.insert(QStringLiteral("Distribuir"), livre(&TCprContas::DistribuirClick));
  Ganchos.insert(QStringLiteral("Custodia"), livre(&TCprContas::CustodiaClick));
  Ganchos.insert(QStringLiteral("Clonar"), livre(&TCprContas::ClonarClick));
  Ganchos.insert(QStringLiteral("Comissao"), livre(&TCprContas::ComissaoClick));
  Ganchos.insert(QStringLiteral("Perdido"), livre(&TCprContas::PerdidoClick));
  Ganchos.insert(QStringLiteral("AtivarPerdido"), livre(&TCprContas::AtivarPerdidoClick));
}

// Builds the one panel that serves distribution, apportionment and custody. Both the cost fields
// and the custody fields are created here, and mostrarDistribuir shows the set the mode needs. The
// values live in CprArquivos->Distr; the controls just pass on what is typed and are filled again
// from there by preencherDistribuir.
QFrame* TCprContas::montarDistribuir() {
  QFrame* p = painelFlutuante(this, "PnDistribuir");
  auto* v = new QVBoxLayout(p);
  PnLbDistribuir = tituloPainel(p, v, QStringLiteral(" Distribuir Valores Financeiros"));
  PnLbDistribuir->setObjectName(QStringLiteral("PnLbDistribuir"));
  auto* barra = new QHBoxLayout;
  IncluirDistribuir = botaoPainel(p, "IncluirDistribuir", QStringLiteral("Incluir"), "incluir.bmp");
  GravarDistribuir = botaoPainel(p, "GravarDistribuir", QStringLiteral("Gravar"), "gravar.bmp");
  ExcluirDistribuir = botaoPainel(p, "ExcluirDistribuir", QStringLiteral("Excluir"), "excluir.bmp");
  CancelarDistribuir = botaoPainel(p, "CancelarDistribuir", QStringLiteral("Cancelar"), "cancelar.bmp");
  ExecutaDistribuicao = botaoPainel(p, "ExecutaDistribuicao", QStringLiteral("&Distribuir"), "distribuir.bmp");
  SairDistribuir = botaoPainel(p, "SairDistribuir", QStringLiteral("Esc"), "saida.bmp");
  for (QToolButton* b : {IncluirDistribuir, GravarDistribuir, ExcluirDistribuir, CancelarDistribuir, ExecutaDistribuicao})
    barra->addWidget(b);
  barra->addStretch(1);
  barra->addWidget(SairDistribuir);
  v->addLayout(barra);
  connect(IncluirDistribuir, &QToolButton::clicked, this, [this] { IncluirDistribuirClick(); });
  connect(GravarDistribuir, &QToolButton::clicked, this, [this] { GravarDistribuirClick(); });
  connect(ExcluirDistribuir, &QToolButton::clicked, this, [this] { ExcluirDistribuirClick(); });
  connect(CancelarDistribuir, &QToolButton::clicked, this, [this] { CancelarDistribuirClick(); });
  connect(ExecutaDistribuicao, &QToolButton::clicked, this, [this] { ExecutaDistribuicaoClick(); });
  // The button names itself as sender, because fecharDistribuir asks whether to abandon the work
  // for this button and for no other.
  connect(SairDistribuir, &QToolButton::clicked, this, [this] { SaidaObjetos(SairDistribuir); });

  DbgDistribuir = new QTableWidget(p);
  DbgDistribuir->setObjectName(QStringLiteral("DbgDistribuir"));
  DbgDistribuir->verticalHeader()->hide();
  DbgDistribuir->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  DbgDistribuir->verticalHeader()->setDefaultSectionSize(20);
  DbgDistribuir->setSelectionMode(QAbstractItemView::SingleSelection);
  DbgDistribuir->setMinimumSize(760, 200);
  v->addWidget(DbgDistribuir, 1);
  // itemChanged also fires when the code fills the grid, so without the m_preenchendo test a
  // refill would be taken for typing. The connection lives as long as the context object of m_fim,
  // not as long as the screen.
  connect(DbgDistribuir, &QTableWidget::itemChanged, m_fim.Contexto(), [this](QTableWidgetItem* item) {
    if (m_preenchendo || !item) return;
    // The field comes from the cell's own data and not from its column number, which differs
    // between the modes and with the company column hidden.
    DigitarDistribuir(item->data(Qt::UserRole).toString(), item->text());
  });
  // Moving to another row saves the row being edited. If the user goes from row 2 to row 4 and the
  // save is refused, Distr.Atual is still 2 and the refill puts the cursor back there. A move
  // within the same row is ignored, and so is the row of -1 that Qt reports when there is no
  // current cell.
  connect(DbgDistribuir, &QTableWidget::currentCellChanged, this, [this](int linha, int, int anterior, int) {
    if (m_preenchendo || linha == anterior || linha < 0 || !CprArquivos) return;
    TPainelDistribuir& d = CprArquivos->Distr;
    if (d.Editando && d.Modo != ModoDistribuicao::Custodia && !CprArquivos->ArqDistrGravar()) {
      preencherDistribuir();
      return;
    }
    // The row is changed before the refill, because the cost, cheque and account fields below the
    // grid show the row that Atual points to.
    d.Atual = linha;
    preencherDistribuir();
  });

  PnRateio = new QFrame(p);
  PnRateio->setObjectName(QStringLiteral("PnRateio"));
  auto* r = new QGridLayout(PnRateio);
  r->setContentsMargins(0, 0, 0, 0);
  // Creates a caption and the field beneath it, taking two grid rows. The caption is named after
  // the field plus Rotulo, and mostrarDistribuir looks it up by that name. The column name is
  // copied into the closure, which outlives this method.
  const auto campo = [&](QLineEdit*& e, const char* nome, const char* rotulo, const char* coluna, int linha, int col) {
    auto* l = new QLabel(QString::fromUtf8(rotulo), PnRateio);
    l->setObjectName(QString::fromLatin1(nome) + QStringLiteral("Rotulo"));
    e = editPainel(PnRateio, nome);
    r->addWidget(l, linha, col);
    r->addWidget(e, linha + 1, col);
    const QString c = QString::fromLatin1(coluna);
    // textEdited fires on typing but not on setText, so refilling the panel does not come back
    // through here.
    connect(e, &QLineEdit::textEdited, this, [this, c](const QString& t) { DigitarDistribuir(c, t); });
  };
  campo(DistribuirPrincipal, "DistribuirPrincipal", "Centro de Resultado", "CUSTOPRINCIPAL", 0, 0);
  campo(DistribuirSecundario, "DistribuirSecundario", "Plano de Contas", "CUSTOSECUNDARIO", 0, 1);
  campo(NCheque, "NCheque", "Cheque / Cartão / Banco", "NUMERODOCUMENTO", 0, 2);
  auto* lbConta = new QLabel(QStringLiteral("Conta Corrente"), PnRateio);
  lbConta->setObjectName(QStringLiteral("DistribuirContaRotulo"));
  // Leaving the cheque field saves the row and goes on to the next one.
  connect(NCheque, &QLineEdit::editingFinished, m_fim.Contexto(), [this] {
    // editingFinished also fires when the field loses the focus for other reasons, such as the
    // panel closing, and the cheque field belongs to the distribution mode alone. These tests keep
    // a row from being added in those cases.
    if (m_preenchendo || !PnDistribuir->isVisible() || !CprArquivos ||
        CprArquivos->Distr.Modo != ModoDistribuicao::Distribuir)
      return;
    IncluirDistribuirClick();
    // The cursor goes to column 1, past the record number, which cannot be edited.
    if (DbgDistribuir->currentRow() >= 0) DbgDistribuir->setCurrentCell(DbgDistribuir->currentRow(), 1);
  });
  DistribuirConta = comboPainel(PnRateio, "DistribuirConta");
  r->addWidget(lbConta, 0, 3);
  r->addWidget(DistribuirConta, 1, 3);
  // Unlike textEdited, currentTextChanged fires when the code sets the text too, so the flag has
  // to be tested here.
  connect(DistribuirConta, &QComboBox::currentTextChanged, this, [this](const QString& t) {
    if (!m_preenchendo) DigitarDistribuir(QStringLiteral("CLIENTECONTA"), t);
  });
  v->addWidget(PnRateio);

  PnCustodia = new QFrame(p);
  PnCustodia->setObjectName(QStringLiteral("PnCustodia"));
  auto* c = new QGridLayout(PnCustodia);
  c->setContentsMargins(0, 0, 0, 0);
  // Captions go on the even rows of this grid and their fields on the row below, so data, rate,
  // account and form sit on row 1 and the totals on row 3.
  const auto rotulo = [&](const char* texto, int linha, int col) {
    c->addWidget(new QLabel(QString::fromUtf8(texto), PnCustodia), linha, col);
  };
  rotulo(" Data:", 0, 0);
  DataCustodia = editPainel(PnCustodia, "DataCustodia");
  DataCustodia->setInputMask(QStringLiteral("99/99/9999"));
  auto* dataCustodia = new QHBoxLayout;
  dataCustodia->addWidget(DataCustodia);
  dataCustodia->addWidget(calendarioPainel(PnCustodia, "Image1", DataCustodia));
  c->addLayout(dataCustodia, 1, 0);
  rotulo(" Taxa % juros Mês:", 0, 1);
  TaxaCustodia = editPainel(PnCustodia, "TaxaCustodia");
  c->addWidget(TaxaCustodia, 1, 1);
  rotulo(" Conta:", 0, 2);
  ContaCustodia = comboPainel(PnCustodia, "ContaCustodia");
  c->addWidget(ContaCustodia, 1, 2);
  rotulo(" Forma:", 0, 3);
  FormaCustodia = comboPainel(PnCustodia, "FormaCustodia");
  c->addWidget(FormaCustodia, 1, 3);
  SigaCustodia = botaoPainel(PnCustodia, "SigaCustodia", QStringLiteral("Siga"), "siga.bmp");
  PreviewCustodia = botaoPainel(PnCustodia, "PreviewCustodia", QStringLiteral("&Preview"), "preview.bmp");
  c->addWidget(SigaCustodia, 1, 4);
  c->addWidget(PreviewCustodia, 1, 5);
  rotulo(" Total Bruto:", 2, 0);
  rotulo(" Total Líduido:", 2, 1);
  rotulo(" Valor da Perda:", 2, 2);
  CustodiaTotal = editPainel(PnCustodia, "CustodiaTotal");
  CustodiaLiquido = editPainel(PnCustodia, "CustodiaLiquido");
  CustodiaPerda = editPainel(PnCustodia, "CustodiaPerda");
  int col = 0;
  // The three results are read-only; preencherDistribuir writes them from the custody figures
  // after a simulation.
  for (QLineEdit* e : {CustodiaTotal, CustodiaLiquido, CustodiaPerda}) {
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    c->addWidget(e, 3, col++);
  }
  connect(SigaCustodia, &QToolButton::clicked, this, [this] { SigaCustodiaClick(); });
  connect(PreviewCustodia, &QToolButton::clicked, this, [this] { PreviewCustodiaClick(); });
  v->addWidget(PnCustodia);

  auto* totais = new QHBoxLayout;
  // Takes the label pointer by reference, so the member is set here. The labels start empty and
  // get their texts from Distr, already formatted.
  const auto total = [&](QLabel*& l, const char* nome, const char* texto) {
    auto* t = new QLabel(QString::fromUtf8(texto), p);
    l = new QLabel(p);
    l->setObjectName(QString::fromLatin1(nome));
    l->setMinimumWidth(110);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    totais->addWidget(t);
    totais->addWidget(l);
  };
  total(LBDistribuir, "LBDistribuir", "A Distribuir:");
  total(LBDistribuido, "LBDistribuido", "Distribuído:");
  total(LBRestante, "LBRestante", "Restante:");
  totais->addStretch(1);
  v->addLayout(totais);
  auto* status = new QHBoxLayout;
  // Four status boxes are made, and preencherDistribuir writes to numbers 1 and 3. The last one
  // takes the width that is left, as it holds the longer text.
  for (int i = 0; i < 4; ++i) {
    StatusDistribuir[i] = new QLabel(p);
    StatusDistribuir[i]->setObjectName(QStringLiteral("StatusDistribuir%1").arg(i));
    StatusDistribuir[i]->setFrameShape(QFrame::Panel);
    StatusDistribuir[i]->setFrameShadow(QFrame::Sunken);
    status->addWidget(StatusDistribuir[i], i == 3 ? 1 : 0);
  }
  StatusDistribuir[1]->setMinimumWidth(80);
  v->addLayout(status);
  return p;
}

// Builds the clone panel with two pages: one that makes copies and one that adds a text to the
// history. SigaClonarClick looks at the page in front to decide which of the two runs.
QFrame* TCprContas::montarClonar() {
  QFrame* p = painelFlutuante(this, "PnClonar");
  auto* v = new QVBoxLayout(p);
  tituloPainel(p, v, QStringLiteral(" Clonar Lançamento"));
  PgClone = new QTabWidget(p);
  PgClone->setObjectName(QStringLiteral("PgClone"));
  // The page is kept in a member because ClonarClick takes it out of the tabs and puts it back.
  // QTabWidget does not delete a page it removes, so the fields on it stay valid while it is out.
  PgClonar = new QWidget;
  PgClonar->setObjectName(QStringLiteral("PgClonar"));
  auto* g = new QGridLayout(PgClonar);
  g->addWidget(new QLabel(QStringLiteral("Quantidade de Clones"), PgClonar), 0, 0);
  EdQtde = editPainel(PgClonar, "EdQtde");
  g->addWidget(EdQtde, 0, 1);
  g->addWidget(new QLabel(QStringLiteral("Acrescer juros a cada lançamento de "), PgClonar), 1, 0);
  EdJuros = editPainel(PgClonar, "EdJuros");
  g->addWidget(EdJuros, 1, 1);
  g->addWidget(new QLabel(QStringLiteral("%"), PgClonar), 1, 2);
  auto* caixa = new QFrame(PgClonar);
  caixa->setFrameShape(QFrame::StyledPanel);
  auto* cx = new QGridLayout(caixa);
  cx->addWidget(new QLabel(QStringLiteral(" Alterar a Data do Vencimento "), caixa), 0, 0, 1, 3);
  ClonarDias = new QRadioButton(QStringLiteral("Quantidade de Dias"), caixa);
  ClonarDias->setObjectName(QStringLiteral("ClonarDias"));
  EdDias = editPainel(caixa, "EdDias");
  ClonarMes = new QRadioButton(QStringLiteral("Incrementar o Mês"), caixa);
  ClonarMes->setObjectName(QStringLiteral("ClonarMes"));
  // The month step is the default. Both radio buttons have the same parent, so Qt clears one when
  // the other is checked.
  ClonarMes->setChecked(true);
  cx->addWidget(ClonarDias, 1, 0);
  cx->addWidget(EdDias, 1, 1);
  cx->addWidget(ClonarMes, 2, 0);
  g->addWidget(caixa, 2, 0, 1, 3);
  IncrementarDocumento = new QCheckBox(QStringLiteral("Incrementar Número Chq / Banco / Agência / Cartão"), PgClonar);
  IncrementarDocumento->setObjectName(QStringLiteral("IncrementarDocumento"));
  IncrementarEmissao = new QCheckBox(QStringLiteral("Incrementar Data de Emissão"), PgClonar);
  IncrementarEmissao->setObjectName(QStringLiteral("IncrementarEmissao"));
  g->addWidget(IncrementarDocumento, 3, 0, 1, 3);
  g->addWidget(IncrementarEmissao, 4, 0, 1, 3);
  // textChanged is used, so changing the number of days by any means selects the days option
  // without a further click.
  connect(EdDias, &QLineEdit::textChanged, this, [this] { EdDiasChange(); });
  PgMarcar = new QWidget;
  PgMarcar->setObjectName(QStringLiteral("PgMarcar"));
  auto* m = new QVBoxLayout(PgMarcar);
  m->addWidget(new QLabel(QStringLiteral("Texto que deve ser colocado no Histórico"), PgMarcar));
  EdCloneHistorico = editPainel(PgMarcar, "EdCloneHistorico");
  m->addWidget(EdCloneHistorico);
  m->addStretch(1);
  PgClone->addTab(PgClonar, QStringLiteral("Clonar"));
  PgClone->addTab(PgMarcar, QStringLiteral("Marcar"));
  v->addWidget(PgClone);
  auto* botoes = new QHBoxLayout;
  SigaClonar = botaoPainel(p, "SigaClonar", QStringLiteral("&Siga"), "siga.bmp");
  SaidaClonar = botaoPainel(p, "SaidaClonar", QStringLiteral("Esc"), "saida.bmp");
  botoes->addStretch(1);
  botoes->addWidget(SigaClonar);
  botoes->addWidget(SaidaClonar);
  v->addLayout(botoes);
  connect(SigaClonar, &QToolButton::clicked, this, [this] { SigaClonarClick(); });
  connect(SaidaClonar, &QToolButton::clicked, this, [this] { SaidaObjetos(SaidaClonar); });
  return p;
}

QFrame* TCprContas::montarComissao() {
  QFrame* p = painelFlutuante(this, "PnComissao");
  auto* v = new QVBoxLayout(p);
  tituloPainel(p, v, QStringLiteral("  Lançar Comissão"));
  auto* g = new QGridLayout;
  int linha = 0, coluna = 0;
  // Places a caption and its control in the next cell, four to a line, and a line takes two grid
  // rows. The first four fields use rows 0 and 1; the fifth starts again at column 0 on rows 2 and
  // 3.
  const auto lugar = [&](const QString& rotulo, QWidget* w) {
    g->addWidget(new QLabel(rotulo, p), linha, coluna);
    g->addWidget(w, linha + 1, coluna);
    if (++coluna == 4) {
      coluna = 0;
      linha += 2;
    }
  };
  DBEdit8 = editPainel(p, "DBEdit8");
  DBEdit8->setReadOnly(true);
  lugar(QStringLiteral("Documento Associado"), DBEdit8);
  DtDocumento = editPainel(p, "DtDocumento");
  DtVencimento = editPainel(p, "DtVencimento");
  DtPagamento = editPainel(p, "DtPagamento");
  // The underscore is the mask's blank. text() drops the blanks but keeps the slashes, so a date
  // left empty reads as two slashes and not as an empty string.
  for (QLineEdit* e : {DtDocumento, DtVencimento, DtPagamento}) e->setInputMask(QStringLiteral("99/99/9999;_"));
  const struct {
    QLineEdit* data;
    const char* imagem;
    const char* rotulo;
  } datas[] = {{DtDocumento, "Image19", "Emissão"}, {DtVencimento, "Image20", "Vencimento"},
               {DtPagamento, "Image21", "Pagamento"}};
  for (const auto& d : datas) {
    // The date field and its calendar button share a box, so that together they count as one cell
    // for lugar.
    auto* caixa = new QWidget(p);
    auto* h = new QHBoxLayout(caixa);
    h->setContentsMargins(0, 0, 0, 0);
    d.data->setParent(caixa);
    h->addWidget(d.data);
    h->addWidget(calendarioPainel(caixa, d.imagem, d.data));
    lugar(QString::fromUtf8(d.rotulo), caixa);
  }
  CbVendedor = comboPainel(p, "CbVendedor");
  lugar(QStringLiteral("Nome do Vendedor"), CbVendedor);
  ValorBase = editPainel(p, "ValorBase");
  ValorBase->setReadOnly(true);
  lugar(QStringLiteral("Valor Base ") + FormProceda->Moeda.Text, ValorBase);
  Percentual = editPainel(p, "Percentual");
  lugar(QStringLiteral("(%) - Comissão"), Percentual);
  DBEdit7 = editPainel(p, "DBEdit7");
  lugar(QStringLiteral("Valor Comissão ") + FormProceda->Moeda.Text, DBEdit7);
  DblPrincipal = comboPainel(p, "DblPrincipal");
  lugar(QStringLiteral("Centro de Resultado"), DblPrincipal);
  DblSecundario = comboPainel(p, "DblSecundario");
  lugar(QStringLiteral("Plano de Contas"), DblSecundario);
  DblForma = comboPainel(p, "DblForma");
  lugar(QStringLiteral("Forma de Pagamento"), DblForma);
  DBlConta = comboPainel(p, "DBlConta");
  lugar(QStringLiteral("Conta de Saque"), DBlConta);
  // This combo is not editable, so the type is one of the three names below and cannot be
  // mistyped.
  DBLancamento = comboPainel(p, "DBLancamento", false);
  DBLancamento->addItems({TipoLancamento::Normal, TipoLancamento::Distribuido, TipoLancamento::Distribuidor});
  lugar(QStringLiteral("Tipo de Lançamento"), DBLancamento);
  DBEdit3 = editPainel(p, "DBEdit3");
  lugar(QStringLiteral("Número do Cheque"), DBEdit3);
  DBMemo1 = editPainel(p, "DBMemo1");
  // The fourteen fields above leave linha at 6 and coluna at 2. The last line therefore takes rows
  // 6 and 7, the caption goes on row 8 and the history on row 9, across the four columns.
  g->addWidget(new QLabel(QStringLiteral("Histórico"), p), linha + 2, 0);
  g->addWidget(DBMemo1, linha + 3, 0, 1, 4);
  v->addLayout(g);
  auto* botoes = new QHBoxLayout;
  RadioButton1 = new QRadioButton(QStringLiteral("Conciliado"), p);
  RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
  RadioButton2 = new QRadioButton(QStringLiteral("Não Conciliado"), p);
  RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
  RadioButton2->setChecked(true);
  SigaComissao = botaoPainel(p, "SigaComissao", QStringLiteral("&Siga"), "siga.bmp");
  SaidaComissao = botaoPainel(p, "SaidaComissao", QStringLiteral("Esc"), "saida.bmp");
  botoes->addWidget(RadioButton1);
  botoes->addWidget(RadioButton2);
  botoes->addStretch(1);
  botoes->addWidget(SigaComissao);
  botoes->addWidget(SaidaComissao);
  v->addLayout(botoes);
  // Typing a percentage rewrites the commission value. Nothing runs the other way, so a value
  // typed afterwards stays until the percentage is edited again.
  connect(Percentual, &QLineEdit::textEdited, this, [this] { UsarPercentualClick(); });
  connect(SigaComissao, &QToolButton::clicked, this, [this] { SigaComissaoClick(); });
  connect(SaidaComissao, &QToolButton::clicked, this, [this] { SaidaObjetos(SaidaComissao); });
  return p;
}

// Gives the title of the current row, or null when the listing is empty or no row is current. The
// pointer goes into m_linhas and is good until that vector changes, which is why callers fetch it
// again after gravarPendente instead of keeping the one they had.
const TTitulo* TCprContas::tituloAtual() const {
  if (m_atual < 0 || m_atual >= int(m_linhas.size())) return nullptr;
  return &m_linhas[size_t(m_atual)].Titulo;
}

// Copies the module's captions to the two buttons. These texts also steer the clicks:
// DistribuirClick and RateioClick compare the caption to choose between starting a run and undoing
// one. An empty caption leaves the button as it was.
void TCprContas::aplicarRotulosBotoes() {
  if (!CprArquivos) return;
  const TTelaCpr& t = CprArquivos->Tela;
  if (!t.RotuloRateio.isEmpty()) {
    Rateio->setText(t.RotuloRateio);
    Rateio->setToolTip(t.DicaRateio);
  }
  if (!t.RotuloDistribuir.isEmpty()) {
    Distribuir->setText(t.RotuloDistribuir);
    Distribuir->setToolTip(t.DicaDistribuir);
  }
}

// --- the distribution panel ------------------------------------------------------------

void TCprContas::preencherDistribuir() {
  // Redraws the whole panel from Distr, which is the one source of its values. It runs after each
  // change, accepted or not, so a refused text is replaced by what the module holds. CprArquivos
  // must exist, as it is not tested here.
  const TPainelDistribuir& d = CprArquivos->Distr;
  // The earlier state of the flag is kept and put back at the end, so a refill called from code
  // that is itself filling does not switch the guard off too soon.
  const bool antes = m_preenchendo;
  m_preenchendo = true;
  std::vector<TColunaDistr> colunas;
  if (d.Modo == ModoDistribuicao::Custodia)
    colunas.assign(std::begin(kColunasCustodia), std::end(kColunasCustodia));
  else if (d.Modo == ModoDistribuicao::Ratiar)
    colunas.assign(std::begin(kColunasRatear), std::end(kColunasRatear));
  else
    colunas.assign(std::begin(kColunasDistribuir), std::end(kColunasDistribuir));
  // Without the company column the later columns move one place to the left, so cells must be
  // recognised by field name and not by position.
  if (!empresaVisivel())
    colunas.erase(std::remove_if(colunas.begin(), colunas.end(),
                                 [](const TColunaDistr& c) { return QLatin1String(c.Campo) == QLatin1String("EMPRESA"); }),
                  colunas.end());
  DbgDistribuir->setColumnCount(int(colunas.size()));
  QStringList titulos;
  // The module may supply its own caption for the party column; when it gives none, the caption in
  // the table is used.
  for (const TColunaDistr& c : colunas)
    titulos << (QLatin1String(c.Campo) == QLatin1String("CLIENTE") && !d.RotuloCliente.isEmpty() ? d.RotuloCliente
                                                                                                 : QString::fromUtf8(c.Titulo));
  DbgDistribuir->setHorizontalHeaderLabels(titulos);
  DbgDistribuir->setRowCount(int(d.Linhas.size()));
  for (int i = 0; i < int(d.Linhas.size()); ++i)
    for (int c = 0; c < int(colunas.size()); ++c) {
      const QString campo = QString::fromLatin1(colunas[size_t(c)].Campo);
      auto* item = new QTableWidgetItem(valorDistr(d.Linhas[size_t(i)], campo));
      // The field name goes with the cell, and itemChanged reads it back to know what was typed.
      item->setData(Qt::UserRole, campo);
      // The record number identifies the row and is never typed. In custody the whole grid is for
      // reading, since its values come from the simulation.
      if (campo == QLatin1String("RECNO") || d.Modo == ModoDistribuicao::Custodia)
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
      if (campo.startsWith(QLatin1String("VALOR"))) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      DbgDistribuir->setItem(i, c, item);
    }
  // A second pass, so that the cells of the row are in place when it is drawn.
  for (int i = 0; i < int(d.Linhas.size()); ++i) DbgDistribuirDrawColumnCell(i);
  // Every column as wide as its title and values; what the grid has left
  // goes to the party (custody: to the document).
  DbgDistribuir->resizeColumnsToContents();
  int usado = 0;
  for (int c = 0; c < int(colunas.size()); ++c) usado += DbgDistribuir->columnWidth(c);
  auto largo = std::find_if(colunas.begin(), colunas.end(),
                            [](const TColunaDistr& c) { return QLatin1String(c.Campo) == QLatin1String("CLIENTE"); });
  if (largo == colunas.end()) largo = colunas.begin();
  const int parte = int(largo - colunas.begin());
  // With a viewport of 760 and columns adding up to 600, 158 pixels are left over after the 2 held
  // back, and they go to the party column. Custody has no such column, so its first one, the
  // document, gets them. When nothing is left the measured widths stand.
  const int sobra = DbgDistribuir->viewport()->width() - usado - 2;
  if (sobra > 0) DbgDistribuir->setColumnWidth(parte, DbgDistribuir->columnWidth(parte) + sobra);
  // The cursor goes to column 1, or to column 0 in a grid of one column. The call fires
  // currentCellChanged, which returns at once because m_preenchendo is on.
  if (d.Atual >= 0) DbgDistribuir->setCurrentCell(d.Atual, qMin(1, DbgDistribuir->columnCount() - 1));
  // Atual may be -1 or past the end when there are no rows. The pointer is then null and the
  // fields below are blanked instead of keeping the last row's values.
  const TTitulo* r = d.Atual >= 0 && d.Atual < int(d.Linhas.size()) ? &d.Linhas[size_t(d.Atual)] : nullptr;
  DistribuirPrincipal->setText(r ? r->CustoPrincipal : QString());
  DistribuirSecundario->setText(r ? r->CustoSecundario : QString());
  NCheque->setText(r ? r->NumeroDocumento : QString());
  DistribuirConta->setCurrentText(r ? r->ClienteConta : QString());
  LBDistribuir->setText(d.LBDistribuir);
  LBDistribuido->setText(d.LBDistribuido);
  LBRestante->setText(d.LBRestante);
  // The button follows the module's flag, so a method that changes ExecutaHabilitado has to be
  // followed by a refill to be seen.
  ExecutaDistribuicao->setEnabled(d.ExecutaHabilitado);
  StatusDistribuir[1]->setText(d.Status1);
  StatusDistribuir[3]->setText(d.Status3);
  if (d.Modo == ModoDistribuicao::Custodia) {
    CustodiaTotal->setText(valorPainel(d.CustodiaTotal));
    CustodiaLiquido->setText(valorPainel(d.CustodiaLiquido));
    CustodiaPerda->setText(valorPainel(d.CustodiaPerda));
  }
  m_preenchendo = antes;
}

void TCprContas::mostrarDistribuir() {
  // Opens the panel in the mode already set in Distr. A click method prepares the title, the
  // combos and the rows first, then calls this.
  const bool custodia = CprArquivos->Distr.Modo == ModoDistribuicao::Custodia;
  const bool distribuir = CprArquivos->Distr.Modo == ModoDistribuicao::Distribuir;
  PnCustodia->setVisible(custodia);
  PnRateio->setVisible(!custodia);
  // Cheque and account belong to the distribution mode, so apportionment shows just the two cost
  // fields out of this group.
  for (QWidget* w : std::initializer_list<QWidget*>{NCheque, DistribuirConta}) w->setVisible(distribuir);
  // The captions have no members of their own and are found by the names given when the panel was
  // built.
  for (const char* nome : {"NChequeRotulo", "DistribuirContaRotulo"})
    if (QWidget* w = PnRateio->findChild<QWidget*>(QString::fromLatin1(nome))) w->setVisible(distribuir);
  // Custody rows are not edited, so these four stay off in that mode. The Distribute button is not
  // in the list because preencherDistribuir sets it.
  for (QToolButton* b : {IncluirDistribuir, GravarDistribuir, ExcluirDistribuir, CancelarDistribuir})
    b->setEnabled(!custodia);
  DesabilitaIcones();
  PnGrade->setEnabled(false);
  // At most 900 by 470, and never nearer than 20 to the screen's size. In a window of 800 by 600
  // the panel gets 780 by 470 and is placed at 10, 65.
  PnDistribuir->resize(qMin(width() - 20, 900), qMin(height() - 20, 470));
  PnDistribuir->move((width() - PnDistribuir->width()) / 2, qMax(0, (height() - PnDistribuir->height()) / 2));
  PnDistribuir->show();
  PnDistribuir->raise();
  // Filling comes after show because the spare width is worked out from the grid's viewport, which
  // has its real size once the panel is laid out.
  preencherDistribuir();
  DbgDistribuir->setFocus();
}

// Closes the panel and empties the work rows. It returns false in one case: the user pressed the
// exit button and answered NAO. Any other sender closes without a question, which is how a
// finished run gets out.
bool TCprContas::fecharDistribuir(QObject* sender) {
  if (!PnDistribuir->isVisible()) return true;
  if (sender == SairDistribuir) {
    // The panel's title tells which question to ask. The openers set it with a leading space in
    // two of the three modes, hence the trim, and a title beginning with some other word closes
    // without asking.
    const QString titulo = PnLbDistribuir->text().trimmed();
    QString pergunta;
    if (titulo.startsWith(QLatin1String("Ratiar"))) pergunta = QStringLiteral(", Deseja Abandonar o Rateio ?");
    else if (titulo.startsWith(QLatin1String("Distri")))
      pergunta = QStringLiteral(", Deseja Abandonar a Distribuição de Valores ?");
    else if (titulo.startsWith(QStringLiteral("Custód"))) pergunta = QStringLiteral(", Deseja Abandonar a Custódia ?");
    if (!pergunta.isEmpty() &&
        MostrarMensagem(apelido() + pergunta, QStringLiteral("Responda-me"), QStringLiteral("?"), 0,
                        CorMensagem::Amarelo) == QLatin1String("NAO"))
      return false;
  }
  PnDistribuir->hide();
  PnCustodia->hide();
  PnRateio->hide();
  // These stay off until the panel is opened again; mostrarDistribuir enables the first four
  // according to the mode and the refill sets the last.
  for (QToolButton* b : {ExcluirDistribuir, CancelarDistribuir, IncluirDistribuir, GravarDistribuir, ExecutaDistribuicao})
    b->setEnabled(false);
  CprArquivos->Distr.Linhas.clear();
  try {
    FormProceda->Tmp.Executar(QStringLiteral("delete from arqdistr"));
  } catch (const ErroBanco&) {
    // The scratch table is filled again by the next statement that needs it.
  }
  return true;
}

// The single way in for typed values, used by the grid, the fields and the account combo. The
// module checks the text and keeps or refuses it, the panel is redrawn from the result, and the
// focus moves to the control the module names, if any. Returns whether the text was accepted.
bool TCprContas::DigitarDistribuir(const QString& campo, const QString& texto) {
  if (!CprArquivos || m_preenchendo) return false;
  // Cleared first, so that a control named by an earlier action does not pull the focus now.
  CprArquivos->Tela.Foco.clear();
  const bool aceito = CprArquivos->ArqDistrDefinir(campo, texto);
  preencherDistribuir();
  if (!CprArquivos->Tela.Foco.isEmpty()) focar(CprArquivos->Tela.Foco);
  return aceito;
}

void TCprContas::DistribuirClick() {
  const TTitulo* atual = tituloAtual();
  // The caption decides: once the button reads Desfazer, the click undoes the distribution of the
  // current title and ends here.
  if (Distribuir->text() == QLatin1String("Desfazer")) {
    if (!atual) return;
    // The module is synchronised with the screen before it acts, and its outcome is taken back by
    // depoisDoModulo before the listing is reloaded.
    sincronizarModulo();
    CprArquivos->DesfazerDistribuicao(*atual);
    depoisDoModulo();
    RefreshClick();
    return;
  }
  // Distribution covers the marked titles, so at least one mark is needed. This is asked before
  // the pending edit is saved.
  const std::vector<qint64> marcas = marcasDoPainel();
  if (marcas.empty()) {
    MostrarMensagem(QStringLiteral("selecione os eventos a serem distribuidos com duplo click !!!"),
                    QStringLiteral("Atenção"), QStringLiteral("OK"));
    focar(QStringLiteral("DbgRecPag"));
    return;
  }
  // Saving can change m_linhas, which would leave the pointer taken at the top dangling. It is
  // fetched again, and the method stops if no row is current any more.
  if (!gravarPendente() || !(atual = tituloAtual())) return;
  const auto recusa = [this](const char* texto) {
    MostrarMensagem(QString::fromUtf8(texto), QStringLiteral("Atenção"), QStringLiteral("OK"));
    focar(QStringLiteral("DbgRecPag"));
  };
  // DT at the start of DocumentoAuxiliar is the sign that the title has already been through a
  // distribution.
  if (atual->DocumentoAuxiliar.startsWith(QLatin1String("DT"))) return recusa("esse documento já foi distribuído !!!");
  if (atual->TipoLancamento != TipoLancamento::Normal)
    return recusa("Só é possível Distribuir lançamentos do tipo Normal !!!");
  double total = 0;
  // Adds up what is to be distributed, taking the paid value where there is one and the forecast
  // otherwise. A title with 100 forecast and nothing paid, plus one with 50 forecast and 45 paid,
  // give 145. A mark whose title is no longer found adds nothing.
  for (qint64 recno : marcas) {
    try {
      if (const std::optional<TTitulo> t = CprArquivos->Dados().Ler(recno))
        total += t->ValorReal > 0 ? t->ValorReal : t->ValorPrevisto;
    } catch (const ErroBanco& e) {
      FormProceda->RegistrarEvento(QStringLiteral("Financeiro"), e.Mensagem);
    }
  }
  // Accounts with ativa equal to N are left out of the list.
  FormProceda->PreencheCombo(DistribuirConta, FormProceda->VarnelRede, QStringLiteral("conta"),
                             QStringLiteral("clienteconta"), QStringLiteral(" ativa<>'N'"), true);
  sincronizarModulo();
  PnLbDistribuir->setText(QStringLiteral(" Distribuir Valores Financeiros"));
  ExecutaDistribuicao->setText(QStringLiteral("&Distribuir"));
  // The marks and the party caption are put in Distr before AbrirDistribuicao runs, so the module
  // has them when it opens the rows.
  CprArquivos->Distr.Marcas = marcas;
  CprArquivos->Distr.RotuloCliente = CprArquivos->Tela.RotuloCliente;
  CprArquivos->AbrirDistribuicao(ModoDistribuicao::Distribuir, *atual, total);
  mostrarDistribuir();
}

// Splits the current title alone among result centres; the marks are not looked at. It uses the
// same panel and module call as the distribution, in mode Ratiar.
void TCprContas::RateioClick(QObject* sender) {
  const TTitulo* atual = tituloAtual();
  if (!atual) return;
  // Undo needs both the button as sender and this caption. The ampersand is the shortcut mark and
  // part of the text, so the string must match the module's caption to the letter.
  if (sender == Rateio && Rateio->text() == QLatin1String("Desfazer R&ateio")) {
    sincronizarModulo();
    CprArquivos->DesfazerRateio(*atual);
    depoisDoModulo();
    RefreshClick();
    return;
  }
  // As in DistribuirClick, the pointer is fetched again because the save may have reloaded the
  // rows.
  if (!gravarPendente() || !(atual = tituloAtual())) return;
  if (atual->TipoLancamento != TipoLancamento::Normal) {
    MostrarMensagem(QStringLiteral("Só é possível ratiar lançamentos do tipo Normal !!!"), QStringLiteral("Atenção"),
                    QStringLiteral("OK"));
    focar(QStringLiteral("DbgRecPag"));
    return;
  }
  FormProceda->PreencheCombo(DistribuirConta, FormProceda->VarnelRede, QStringLiteral("conta"),
                             QStringLiteral("clienteconta"), QStringLiteral(" ativa<>'N'"), true);
  sincronizarModulo();
  PnLbDistribuir->setText(QStringLiteral(" Ratiar por Centro de Resultado"));
  ExecutaDistribuicao->setText(QStringLiteral("&Distribuir"));
  CprArquivos->Distr.RotuloCliente = CprArquivos->Tela.RotuloCliente;
  // The amount to split is the paid value, or the forecast while nothing is paid: 300 forecast
  // with 280 paid is split as 280.
  CprArquivos->AbrirDistribuicao(ModoDistribuicao::Ratiar, *atual,
                                 atual->ValorReal > 0 ? atual->ValorReal : atual->ValorPrevisto);
  mostrarDistribuir();
}

// Saves the row being edited and opens a new one. Leaving the cheque field comes here too, so a
// user can type row after row without touching the buttons.
void TCprContas::IncluirDistribuirClick() {
  TPainelDistribuir& d = CprArquivos->Distr;
  if (d.Modo == ModoDistribuicao::Custodia) return;
  // A refused save stops before the insertion, leaving the faulty row current and the focus on the
  // field the module named.
  if (d.Editando && !CprArquivos->ArqDistrGravar()) {
    preencherDistribuir();
    if (!CprArquivos->Tela.Foco.isEmpty()) focar(CprArquivos->Tela.Foco);
    return;
  }
  // A new row is opened just while the run is not yet allowed. Once ExecutaHabilitado is on, this
  // only saves.
  if (!d.ExecutaHabilitado) CprArquivos->ArqDistrAfterInsert();
  preencherDistribuir();
  DbgDistribuir->setFocus();
}

void TCprContas::GravarDistribuirClick() {
  if (!CprArquivos->Distr.Editando) return;
  // The result is not needed here: the refill shows the row as the module has it, and Tela.Foco
  // tells where to go when something was refused.
  CprArquivos->ArqDistrGravar();
  preencherDistribuir();
  if (!CprArquivos->Tela.Foco.isEmpty()) focar(CprArquivos->Tela.Foco);
}

void TCprContas::ExcluirDistribuirClick() {
  if (CprArquivos->Distr.Linhas.empty()) return;
  // The question depends on the option confirmaexclusao; with it off the row goes at once. When
  // asked, an answer other than SIM keeps the row.
  if (FormProceda->OpcaoAtiva(QStringLiteral("confirmaexclusao")) &&
      MostrarMensagem(apelido() + QStringLiteral(", Deseja Excluir este Registro ?"), QStringLiteral("Responda-me"),
                      QStringLiteral("?"), 0, CorMensagem::Amarelo) != QLatin1String("SIM"))
    return;
  CprArquivos->ArqDistrExcluir();
  preencherDistribuir();
}

void TCprContas::CancelarDistribuirClick() {
  TPainelDistribuir& d = CprArquivos->Distr;
  if (!d.Editando) return;
  // A new row not yet saved goes; an edited one keeps what was typed until saved.
  if (d.Status1 == QStringLiteral("Inclusão")) CprArquivos->ArqDistrExcluir();
  d.Editando = false;
  // Removing a row changes the sum, so the remainder is worked out again before the refill shows
  // it.
  CprArquivos->CalculaRestanteDistribuir();
  preencherDistribuir();
}

// Saves the open row, runs the distribution and closes the panel. Both a refused save and a
// refused run leave the panel open with its rows, so that they can be corrected.
void TCprContas::ExecutaDistribuicaoClick() {
  TPainelDistribuir& d = CprArquivos->Distr;
  if (d.Editando && !CprArquivos->ArqDistrGravar()) {
    preencherDistribuir();
    return;
  }
  // Tested after the save and not before, since saving the last row may change whether the run is
  // allowed.
  if (!d.ExecutaHabilitado) return;
  sincronizarModulo();
  PnGrade->setEnabled(false);
  const std::optional<QString> numero = CprArquivos->ExecutaDistribuicao();
  // No number means the run did not go through. The listing is not reloaded, and the user is led
  // to the field at fault.
  if (!numero) {
    preencherDistribuir();
    if (!CprArquivos->Tela.Foco.isEmpty()) focar(CprArquivos->Tela.Foco);
    return;
  }
  // The module's count of relistings is taken over before the reload. The clone and history runs
  // end with the same steps.
  m_relistagens = CprArquivos->Tela.Relistagens;
  RefreshClick();
  // Sent with this button as sender, so the panel closes without asking whether to abandon the
  // distribution.
  SaidaObjetos(ExecutaDistribuicao);
}

void TCprContas::ELancamentoChange() {
  const TTitulo* atual = tituloAtual();
  // Blocks a change of type on a distributor title that has an auxiliary document, because other
  // titles are tied to it. Other titles pass straight through.
  if (!atual || atual->TipoLancamento != TipoLancamento::Distribuidor || atual->DocumentoAuxiliar.isEmpty()) return;
  // The edit is undone before the message, and the footer is drawn again after it, so the combo
  // goes back to the stored type.
  CancelarClick();
  MostrarMensagem(apelido() + QStringLiteral(", não é permitido alterar o tipo de lançamento pois existem documentos "
                                             "relacionados !!!"),
                  QStringLiteral("Atenção"), QStringLiteral("ERRO"));
  mostrarRodape();
  focar(QStringLiteral("ELancamento"));
}

// --- custody ----------------------------------------------------------------------------

void TCprContas::CustodiaClick() {
  // The custody date starts as today's, cut to the ten characters of dd/MM/yyyy from the displayed
  // date, and the rate starts at zero.
  DataCustodia->setText(FormProceda->DataDisplay.Text.left(10));
  TaxaCustodia->setText(QStringLiteral("0,00"));
  PnLbDistribuir->setText(QStringLiteral("Custódia de Cheque / Antecipação de Cartão"));
  if (!gravarPendente()) return;
  const TTitulo* atual = tituloAtual();
  if (!atual) return;
  FormProceda->PreencheCombo(ContaCustodia, FormProceda->VarnelRede, QStringLiteral("conta"),
                             QStringLiteral("ClienteConta"), QString(), true);
  FormProceda->PreencheCombo(FormaCustodia, FormProceda->ConexaoFormas(), QStringLiteral("formapag"),
                             QStringLiteral("descricao"), QString(), true);
  // No account or form is chosen beforehand, so the user has to pick both before the simulation.
  ContaCustodia->setCurrentIndex(-1);
  FormaCustodia->setCurrentIndex(-1);
  PreviewCustodia->setEnabled(false);
  sincronizarModulo();
  // Opening comes first and the rows are loaded after it, straight into Distr. The total is passed
  // as 0 because custody adds up its own below.
  CprArquivos->AbrirDistribuicao(ModoDistribuicao::Custodia, *atual, 0);
  TPainelDistribuir& d = CprArquivos->Distr;
  // Makes a custody row from a title. The title's record number is kept as text in Empresa, which
  // the custody grid does not show, so that field must not be read as a company in this mode.
  // ValorReal is left unset for the simulation.
  const auto linhaDe = [](const TTitulo& t) {
    TTitulo r;
    r.Empresa = QString::number(t.Recno);
    r.Documento = t.Documento;
    r.NumeroDocumento = t.NumeroDocumento;
    r.DataVencimento = t.DataVencimento;
    r.ValorPrevisto = t.ValorPrevisto;
    r.DataPagamento = t.DataPagamento;
    return r;
  };
  // A refusal can come when some rows are already loaded, so they are cleared before leaving. The
  // sender is the Distribute button, which brings no question about abandoning.
  const auto recusa = [this](const char* texto) {
    MostrarMensagem(QString::fromUtf8(texto), QStringLiteral("Atenção"), QStringLiteral("OK"));
    CprArquivos->Distr.Linhas.clear();
    SaidaObjetos(ExecutaDistribuicao);
  };
  const std::vector<qint64> marcas = marcasDoPainel();
  if (marcas.empty()) {
    if (atual->TipoLancamento == TipoLancamento::Distribuido)
      return recusa("Não é possível fazer Custódia de lançamentos do tipo Distribuído !!!");
    // With nothing marked, the whole listing goes into the custody.
    for (const TLinhaConta& l : m_linhas) d.Linhas.push_back(linhaDe(l.Titulo));
  } else {
    for (qint64 recno : marcas) {
      const auto l = std::find_if(m_linhas.begin(), m_linhas.end(),
                                  [recno](const TLinhaConta& x) { return x.Titulo.Recno == recno; });
      // A mark may point to a title that the present filter does not list; it is passed over.
      if (l == m_linhas.end()) continue;
      if (l->Titulo.TipoLancamento == TipoLancamento::Distribuido)
        return recusa("Não é possível fazer Custódia de lançamentos do tipo Distribuído !!!");
      if (l->Titulo.Conciliada()) return recusa("Não é possível fazer Custódia de lançamentos Conciliados !!!");
      d.Linhas.push_back(linhaDe(l->Titulo));
    }
  }
  // The gross total adds the forecasts, so rows of 100 and 250 give 350, on top of what
  // AbrirDistribuicao leaves in CustodiaTotal.
  for (const TTitulo& r : d.Linhas) d.CustodiaTotal += r.ValorPrevisto;
  d.Atual = d.Linhas.empty() ? -1 : 0;
  // The run stays blocked when the panel opens. It is set before mostrarDistribuir, whose refill
  // copies it to the button.
  d.ExecutaHabilitado = false;
  ExecutaDistribuicao->setText(QStringLiteral("&Distribuir"));
  mostrarDistribuir();
}

void TCprContas::SigaCustodiaClick() {
  if (CprArquivos->Distr.Modo != ModoDistribuicao::Custodia) return;
  CprArquivos->Tela.Foco.clear();
  // The fields go to the module as typed, and it reads and checks them. The return says whether
  // the simulation was done.
  const bool ok = CprArquivos->SimularCustodia(DataCustodia->text(), TaxaCustodia->text(), ContaCustodia->currentText(),
                                               FormaCustodia->currentText());
  // Redrawn in either case, since the rows and the three totals come from Distr.
  preencherDistribuir();
  if (!ok) {
    focar(CprArquivos->Tela.Foco);
    return;
  }
  // The preview was switched off when the panel opened, so it cannot be printed before a
  // simulation has filled the values.
  PreviewCustodia->setEnabled(true);
}

void TCprContas::PreviewCustodiaClick() {
  const TPainelDistribuir& d = CprArquivos->Distr;
  // The statement reads the work rows from the scratch table.
  TConsulta linhas(&FormProceda->Tmp);
  try {
    // The table is emptied first; otherwise a second preview would list the rows of the first one
    // again.
    FormProceda->Tmp.Executar(QStringLiteral("delete from arqdistr"));
    for (const TTitulo& r : d.Linhas) {
      TConsulta i(&FormProceda->Tmp);
      i.SetSQL(QStringLiteral("insert into arqdistr (empresa,documento,numerodocumento,datavencimento,valorprevisto,"
                              "datapagamento,valorreal) values (:e,:d,:n,:v,:p,:dp,:r)"));
      i.ParamByName(QStringLiteral("e")) = r.Empresa;
      i.ParamByName(QStringLiteral("d")) = r.Documento;
      i.ParamByName(QStringLiteral("n")) = r.NumeroDocumento;
      // An empty QVariant is stored as null, so a missing date prints blank.
      i.ParamByName(QStringLiteral("v")) = r.DataVencimento.isValid() ? QVariant(r.DataVencimento) : QVariant();
      i.ParamByName(QStringLiteral("p")) = r.ValorPrevisto;
      i.ParamByName(QStringLiteral("dp")) = r.DataPagamento.isValid() ? QVariant(r.DataPagamento) : QVariant();
      i.ParamByName(QStringLiteral("r")) = r.ValorReal;
      i.ExecSQL();
    }
    // The query is declared outside the try because the report goes on reading it after the block.
    // If a statement fails, the method returns before any report is made.
    linhas.SetSQL(QStringLiteral("select * from arqdistr"));
    linhas.Open();
  } catch (const ErroBanco& e) {
    MostrarMensagem(apelido() + QStringLiteral(", a custódia não pôde ser listada: ") + e.Mensagem,
                    QStringLiteral("Atenção"), QStringLiteral("OK"));
    return;
  }
  TGenerico01& g = CriarGenerico01();
  g.Limpar();
  g.Imagem->setPixmap(FormProceda->LogoEmpresa);
  g.TituloSecundario->setText(FormProceda->NomeEmpresa.Text);
  g.TituloPrincipal->setText(QStringLiteral("Custódia de Cheque / Cartão"));
  g.TituloTerciario->setText(QStringLiteral("Taxa:") + valorPainel(d.TaxaCustodia) + QStringLiteral("%  Conta:") +
                             ContaCustodia->currentText() + QStringLiteral(" Forma Pagamento:") +
                             FormaCustodia->currentText() + QStringLiteral(" Perda:") + CustodiaPerda->text());
  g.DefinirColuna(1, QStringLiteral("Documento"), 200, QStringLiteral("Documento"), Qt::AlignHCenter);
  g.DefinirColuna(2, QStringLiteral("Número Cheque"), 100, QStringLiteral("numerodocumento"));
  g.DefinirColuna(3, QStringLiteral("Data Vencimento"), 110, QStringLiteral("datavencimento"), Qt::AlignHCenter);
  g.DefinirColuna(4, QStringLiteral("Valor Previsto"), 110, QStringLiteral("valorprevisto"), Qt::AlignRight);
  g.DefinirColuna(5, QStringLiteral("Data Pagamento"), 110, QStringLiteral("datapagamento"), Qt::AlignHCenter);
  g.DefinirColuna(6, QStringLiteral("Valor Real"), 110, QStringLiteral("valorreal"), Qt::AlignRight);
  linhas.First();
  // A named variable, so that it lasts through the preview call that follows.
  const TDadosDaLista dados(*g.PrGenerico01, linhas);
  // Just the mode P is passed on as it is; any other value becomes V.
  PreImpressaoRelatorio(&g, g.PrGenerico01, QString(), true,
                        ModoImpressao == QLatin1String("P") ? QStringLiteral("P") : QStringLiteral("V"), QString());
}

// --- clones ---------------------------------------------------------------------------------

void TCprContas::ClonarClick() {
  // Opens the clone panel for the current title. The save comes first, so a copy is made from
  // stored values, and the pointer is taken after it.
  if (!gravarPendente()) return;
  const TTitulo* atual = tituloAtual();
  const auto aviso = [this](const QString& texto) {
    MostrarMensagem(apelido() + texto, QStringLiteral("Atenção"), QStringLiteral("OK"));
    focar(QStringLiteral("DbgRecPag"));
  };
  if (!atual) return aviso(QStringLiteral(", não existem registros para clonar !!!"));
  // Received titles only take the history text.
  const bool soMarcar = TipoConta == TipoTitulo::Recebido;
  // indexOf gives -1 for a page that is not in the tabs, so opening the panel twice for the same
  // kind of title neither removes nor inserts the page again.
  if (soMarcar && PgClone->indexOf(PgClonar) >= 0) PgClone->removeTab(PgClone->indexOf(PgClonar));
  if (!soMarcar && PgClone->indexOf(PgClonar) < 0) PgClone->insertTab(0, PgClonar, QStringLiteral("Clonar"));
  PgClone->setCurrentWidget(soMarcar ? PgMarcar : PgClonar);
  if (!soMarcar) {
    // Cloning a distributor title needs a right of its own. These checks are skipped for received
    // titles, which are not copied.
    if (atual->TipoLancamento == TipoLancamento::Distribuidor &&
        !FormProceda->TemDireito(QStringLiteral("cprclonardistribuidor")))
      return aviso(QStringLiteral(", você não tem direito a clonar lançamento do tipo DISTRIBUIDOR !!!"));
    // Clones are recognised by -C in the document, at any position: NF10-C2 is refused as the
    // source of another clone.
    if (atual->Documento.contains(QLatin1String("-C")))
      return aviso(QStringLiteral(", não é possível fazer clone de um clone !!!"));
    // A base that leaves no room for the clone number is cut so the clones
    // keep documents of their own.
    if (RegrasDistribuicao::DocumentoCloneLongo(atual->Documento) &&
        MostrarMensagem(apelido() + QStringLiteral(", Documento maior que 16 caracteres, o documento dos clones será "
                                                   "encurtado para caber a numeração, confirma ?"),
                        QStringLiteral("Atenção"), QStringLiteral("?"), 0, CorMensagem::Amarelo) !=
            QLatin1String("SIM")) {
      focar(QStringLiteral("DbgRecPag"));
      return;
    }
  }
  // The grid is locked once the checks have passed, so a refusal above leaves the screen as it
  // was.
  PnGrade->setEnabled(false);
  PnClonar->adjustSize();
  PnClonar->move((width() - PnClonar->width()) / 2, qMax(0, (height() - PnClonar->height()) / 2));
  PnClonar->show();
  PnClonar->raise();
  SigaClonar->setEnabled(true);
  DesabilitaIcones();
  if (PgClone->currentWidget() == PgClonar) EdQtde->setFocus();
  else EdCloneHistorico->setFocus();
}

// Changing the number of days selects the days option, which also clears the month option.
void TCprContas::EdDiasChange() { ClonarDias->setChecked(true); }

// Runs the page in front. Both ways share the ending: take over the relisting count, reload the
// listing and close the panel; when the module refuses, the panel stays open with what was typed.
void TCprContas::SigaClonarClick() {
  if (!gravarPendente()) return;
  const TTitulo* atual = tituloAtual();
  if (!atual) return;
  if (PgClone->currentWidget() == PgMarcar) {
    if (EdCloneHistorico->text().isEmpty()) {
      MostrarMensagem(QStringLiteral("Você deve definir qual o texto que deve ser adicionado ao histórico !!!"),
                      QStringLiteral("Atenção"), QStringLiteral("OK"));
      focar(QStringLiteral("EdCloneHistorico"));
      return;
    }
    sincronizarModulo();
    // The text goes to the titles of the current filter, given by its three parts, and not to the
    // current title alone.
    if (!CprArquivos->MarcarHistorico(EdCloneHistorico->text(), JuncaoFiltro, FiltroBase, FiltroEventos)) return;
    m_relistagens = CprArquivos->Tela.Relistagens;
    RefreshClick();
    SaidaObjetos(SigaClonar);
    return;
  }
  RegrasDistribuicao::TPedidoClone p;
  try {
    // The checks stop the method by throwing EAbort, caught below without a further message. Each
    // receives its control along with the name to show.
    RotinasValidacao::VerificaInteiro(EdQtde->text(), QStringLiteral("O Valor da quantidade a Clonar"), EdQtde);
    // toInt gives 0 for a text that does not fit an int, and the test for zero or less further
    // down turns that away.
    p.Quantidade = EdQtde->text().trimmed().toInt();
    // Interest is optional: a blank field is not checked and leaves the request's default.
    if (!EdJuros->text().trimmed().isEmpty()) {
      RotinasValidacao::VerificaValor(EdJuros->text(), QStringLiteral("O Valor do Juros"), EdJuros);
      p.Juros = RotinasNumero::TextoParaValor(EdJuros->text());
    }
    p.PorDias = ClonarDias->isChecked();
    // The days are checked and read just when the days option is on, so a stray text in that field
    // does not block a monthly clone.
    if (p.PorDias) {
      RotinasValidacao::VerificaInteiro(EdDias->text(), QStringLiteral("O Quantidade de Dias"), EdDias);
      p.Dias = EdDias->text().trimmed().toInt();
    }
  } catch (const EAbort&) {
    return;
  }
  if (p.Quantidade <= 0) {
    MostrarMensagem(apelido() + QStringLiteral(", O Valor da quantidade a Clonar deve ser maior que zero !!!"),
                    QStringLiteral("Atenção"), QStringLiteral("OK"));
    focar(QStringLiteral("EdQtde"));
    return;
  }
  p.IncrementarDocumento = IncrementarDocumento->isChecked();
  p.IncrementarEmissao = IncrementarEmissao->isChecked();
  p.Numerar = FormProceda->OpcaoAtiva(QStringLiteral("financeironumerarclone"));
  p.Decimais = RotinasNumero::DecimaisConfigurados();
  sincronizarModulo();
  // The title is passed by reference into m_linhas, so the reload has to come after this call.
  if (!CprArquivos->Clonar(*atual, p)) return;
  m_relistagens = CprArquivos->Tela.Relistagens;
  RefreshClick();
  SaidaObjetos(SigaClonar);
}

// --- commissions -----------------------------------------------------------------------------

void TCprContas::ComissaoClick() {
  if (!gravarPendente()) return;
  const TTitulo* atual = tituloAtual();
  if (!atual) return;
  // The document is what ties the commission to its title, and DentroComissao copies it, so a
  // title without one is refused before the panel opens.
  if (atual->Documento.isEmpty()) {
    MostrarMensagem(QStringLiteral("É necessário ter o Documento Preenchido, pois é o vínculo entre a Conta e a Comissão"),
                    QStringLiteral("Atenção"), QStringLiteral("OK"));
    return;
  }
  DesabilitaIcones();
  SigaComissao->setEnabled(true);
  PnGrade->setEnabled(false);
  // The commission base is the forecast value, even when the title is already paid.
  ValorBase->setText(valorPainel(atual->ValorPrevisto));
  // The combos are filled before DentroComissao runs, because it writes the default texts into
  // them and a later fill could replace those.
  FormProceda->PreencheCombo(CbVendedor, FormProceda->VarnelRede, QStringLiteral("vendedor"), QStringLiteral("nome"),
                             QString(), true);
  FormProceda->PreencheCombo(DBlConta, FormProceda->VarnelRede, QStringLiteral("conta"), QStringLiteral("clienteconta"),
                             QString(), true);
  FormProceda->PreencheCombo(DblForma, FormProceda->ConexaoFormas(), QStringLiteral("formapag"), QStringLiteral("descricao"),
                             QString(), true);
  FormProceda->PreencheCombo(DblPrincipal, FormProceda->VarnelRede, QStringLiteral("ccustop"),
                             QStringLiteral("descricao"), QString(), true);
  FormProceda->PreencheCombo(DblSecundario, FormProceda->VarnelRede, QStringLiteral("ccustos"),
                             QStringLiteral("descricao"), QString(), true);
  // Shown before DentroComissao, which raises the panel and puts the focus in a field; a hidden
  // control cannot take it.
  PnComissao->show();
  DentroComissao();
}

// Prepares a blank commission for the current title. It runs when the panel opens and again after
// each saved commission when the user goes on to another salesperson, so nothing of the previous
// one may remain.
void TCprContas::DentroComissao() {
  const TTitulo* atual = tituloAtual();
  if (!atual) return;
  const TPadraoGrupo& padrao = CprArquivos->Padroes.Comissao;
  Percentual->clear();
  TTitulo& c = RecPagComissao;
  // Starting from an empty title clears what is not set below, such as the salesperson, the value
  // and the cheque number.
  c = TTitulo{};
  c.Empresa = atual->Empresa;
  c.Tipo = TipoTitulo::ComissaoAPagar;
  // Cost centres, account and payment form come from the module's commission defaults, while the
  // company, the document and the dates come from the title itself.
  c.CustoSecundario = padrao.CustoSecundario;
  c.CustoPrincipal = padrao.CustoPrincipal;
  c.ClienteConta = padrao.ClienteConta;
  c.FormaPagamento = padrao.FormaPagamento;
  c.Documento = atual->Documento;
  c.DataDocumento = atual->DataDocumento;
  c.DataVencimento = atual->DataVencimento;
  c.TipoLancamento = TipoLancamento::Normal;
  c.DataPagamento = atual->DataPagamento;
  c.Conciliado = kConciliadoNao;
  const bool antes = m_preenchendo;
  m_preenchendo = true;
  DBEdit8->setText(c.Documento);
  DtDocumento->setText(dataPainel(c.DataDocumento));
  DtVencimento->setText(dataPainel(c.DataVencimento));
  DtPagamento->setText(dataPainel(c.DataPagamento));
  // The salesperson and the value are left blank on purpose of being chosen anew; the percentage
  // was cleared above.
  CbVendedor->setCurrentText(QString());
  DBEdit7->clear();
  DblPrincipal->setCurrentText(c.CustoPrincipal);
  DblSecundario->setCurrentText(c.CustoSecundario);
  DblForma->setCurrentText(c.FormaPagamento);
  DBlConta->setCurrentText(c.ClienteConta);
  DBLancamento->setCurrentText(c.TipoLancamento);
  DBEdit3->clear();
  DBMemo1->clear();
  RadioButton2->setChecked(true);
  m_preenchendo = antes;
  PnComissao->adjustSize();
  PnComissao->move((width() - PnComissao->width()) / 2, qMax(0, (height() - PnComissao->height()) / 2));
  PnComissao->raise();
  DtDocumento->setFocus();
}

void TCprContas::UsarPercentualClick() {
  // Reads a number in the Brazilian format: the points are removed, then the comma becomes a
  // point, in that order, or the decimal mark would be lost. 1.234,50 reads as 1234.5. A text that
  // cannot be read counts as 0. The argument is taken by value because remove and replace change
  // it in place.
  const auto numero = [](QString t) {
    bool ok = false;
    const double v = t.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
    return ok ? v : 0.0;
  };
  // A percentage of 2,5 on a base of 1.234,50 gives 30.8625, shown with two decimals.
  DBEdit7->setText(valorPainel(numero(Percentual->text()) / 100 * numero(ValorBase->text())));
}

void TCprContas::SigaComissaoClick() {
  // Works on a copy, so a refused save leaves RecPagComissao as it was prepared. The company, the
  // type and the document have no editable control here and come through from that record.
  TTitulo c = RecPagComissao;
  const auto data = [](const QLineEdit* e) {
    // A date left blank, reduced to its slashes by the mask, does not parse and becomes an invalid
    // QDate, which stands for no date.
    return QDate::fromString(e->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
  };
  c.DataDocumento = data(DtDocumento);
  c.DataVencimento = data(DtVencimento);
  c.DataPagamento = data(DtPagamento);
  c.Cliente = CbVendedor->currentText();
  c.ValorPrevisto = RotinasNumero::TextoParaValor(DBEdit7->text());
  c.CustoPrincipal = DblPrincipal->currentText();
  c.CustoSecundario = DblSecundario->currentText();
  c.FormaPagamento = DblForma->currentText();
  c.ClienteConta = DBlConta->currentText();
  c.TipoLancamento = DBLancamento->currentText();
  c.NumeroDocumento = DBEdit3->text();
  c.Historico = DBMemo1->text();
  c.Conciliado = RadioButton1->isChecked() ? kConciliadoSim : kConciliadoNao;
  // Cleared before the save, so the focus moves only to a control named by this attempt.
  CprArquivos->Tela.Foco.clear();
  if (!CprArquivos->GravarComissao(c, true)) {
    if (!CprArquivos->Tela.Foco.isEmpty()) focar(CprArquivos->Tela.Foco);
    return;
  }
  // NAO closes the panel; another answer starts a new commission on the same document.
  if (MostrarMensagem(apelido() + QStringLiteral(", Comissão Efetivada. Deseja lançar comissão P/ outro vendedor neste "
                                                 "mesmo documento ?"),
                      QStringLiteral("Responda-me"), QStringLiteral("?"), 0, CorMensagem::Amarelo) ==
      QLatin1String("NAO")) {
    SaidaObjetos(SaidaComissao);
    return;
  }
  DentroComissao();
}

// --- lost funds -------------------------------------------------------------------------------

void TCprContas::PerdidoClick() { moverPerdido(&TCprArquivos::EnviarPerdido); }
// Both lost-funds buttons share moverPerdido and differ just in the module method they hand over.
void TCprContas::AtivarPerdidoClick() { moverPerdido(&TCprArquivos::AtivarPerdido); }

// Runs one of the two lost-funds methods on the current title. mover points to a member of
// TCprArquivos that takes no arguments, so the title has to be placed in the module first.
void TCprContas::moverPerdido(bool (TCprArquivos::*mover)()) {
  if (!gravarPendente() || !tituloAtual()) return;
  sincronizarModulo();
  // Copied after the synchronisation, and fetched again rather than kept, so the module works on
  // the row as it stands after the save.
  CprArquivos->RecPag = *tituloAtual();
  // The listing is reloaded when the title was moved; depoisDoModulo runs either way, so what the
  // module left for the screen is picked up after a refusal too.
  if ((CprArquivos->*mover)()) RefreshClick();
  depoisDoModulo();
}
