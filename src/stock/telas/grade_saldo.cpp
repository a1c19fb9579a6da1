/*
 * Two modal windows fill the same three-column table, two descriptions and a balance, from cells
 * read through `TGradeDados`. In both, the entry method loads the cells, fills the table, colours
 * its titles and then blocks in `exec()` until the window closes. Database errors are caught in
 * this code rather than reaching the caller, so a failed read shows up as an empty table, as both
 * description columns, or as the message about a product without movements. Session-dependent
 * looks come from hooks in `Vizinhos()`, each tested before it is called because it may be unset.
 */
#include "stock/telas/grade_saldo.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

#include "schema/carga_configuracao.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"

// Each pointer holds the window of its type constructed last. The destructor clears it only if it
// still points to the window being destroyed, so closing an older window does not lose a newer
// one.
TGradeSaldoForm* GradeSaldoForm = nullptr;
TEstoqueGradeSaldo* EstoqueGradeSaldo = nullptr;

namespace {

using AtalhosHub::hub;

// The order of the titles must match the column numbers written by `PreencherGradeSaldo`: 0 and 1
// for the descriptions, 2 for the balance.
QTableWidget* novaGrade(QWidget* pai) {
  QTableWidget* g = NovaGradeSomenteLeitura(
      QStringLiteral("DbgGradeNovo"), {TituloGradeConfigurado(1), TituloGradeConfigurado(2), QStringLiteral("Saldo")},
      pai);
  g->setMinimumSize(420, 260);
  return g;
}

// A gradient title when the session has one.
void titulo(QLabel* l) {
  // Setting a pixmap replaces the label's text, so "Saldo Grade" stays visible only when there is
  // no gradient. The picture is stretched to the label's width at this moment and does not follow
  // later resizing.
  if (Vizinhos().DegradeePadrao) {
    const QPixmap p = Vizinhos().DegradeePadrao();
    if (!p.isNull()) l->setPixmap(p.scaled(l->width(), 24));
  }
}

// When the setting cannot be read the answer is false, which keeps the second column visible:
// better a needless column than hidden descriptions.
bool semSegunda() {
  try {
    return TGradeDados(hub().VarnelRede).SemSegundaDescricao();
  } catch (const ErroBanco&) {
    return false;
  }
}

// An empty list means either a product without cells or a failed read; only the log tells them
// apart.
QList<TCelulaGrade> celulas(const QString& recno) {
  try {
    return TGradeDados(hub().VarnelRede).Celulas(recno);
  } catch (const ErroBanco& e) {
    hub().RegistraLog(QStringLiteral("Saldo de grade"), e.Mensagem);
    return {};
  }
}

}  // namespace

// A value other than 2 is taken as dimension 1. A title of nothing but spaces counts as unset, but
// one with text is returned with its surrounding spaces.
QString TituloGradeConfigurado(int dimensao) {
  const QString& t = dimensao == 2 ? TituloGrade2 : TituloGrade1;
  if (!t.trimmed().isEmpty()) return t;
  return dimensao == 2 ? QStringLiteral("Descrição 2 - configure") : QStringLiteral("Descrição 1 - configure");
}

void ColorirTitulosGrade(QTableWidget* g) {
  // The colour is packed with red in the low byte and blue in the third, the reverse of Qt's own
  // `QRgb`. The fallback dark blue (0, 0, 128) becomes 128 << 16 = 0x800000; swapping the shifts
  // would turn it dark red.
  const QColor solida = Vizinhos().CorSolida ? Vizinhos().CorSolida() : QColor(Qt::darkBlue);
  DestacarTituloGrade(g, solida.red() | (solida.green() << 8) | (solida.blue() << 16), 0xFFFFFF, -1);
}

QTableWidget* NovaGradeSomenteLeitura(const QString& nome, const QStringList& titulos, QWidget* pai) {
  auto* g = new QTableWidget(0, int(titulos.size()), pai);
  g->setObjectName(nome);
  g->setHorizontalHeaderLabels(titulos);
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  g->setSelectionBehavior(QAbstractItemView::SelectRows);
  g->setSelectionMode(QAbstractItemView::SingleSelection);
  g->verticalHeader()->hide();
  g->horizontalHeader()->setStretchLastSection(true);
  return g;
}

void PreencherGradeSaldo(QTableWidget* grade, const QList<TCelulaGrade>& lista, bool semDescricao2) {
  // Setting the row count first makes room for the items, since `setItem` ignores rows outside the
  // table, and drops rows left from a longer earlier list. The table owns the items given to it
  // and deletes the ones they replace.
  grade->setRowCount(int(lista.size()));
  for (int i = 0; i < lista.size(); ++i) {
    const TCelulaGrade& c = lista.at(i);
    grade->setItem(i, 0, new QTableWidgetItem(c.Descricao));
    grade->setItem(i, 1, new QTableWidgetItem(c.Descricao2));
    auto* saldo = new QTableWidgetItem(QString::number(c.Saldo));
    saldo->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grade->setItem(i, 2, saldo);
  }
  // The column is hidden, not removed, so the balance stays at column 2 in both cases.
  grade->setColumnHidden(1, semDescricao2);
  // Selecting the first row gives the keyboard a starting point; an empty list has no cell to
  // select.
  if (!lista.isEmpty()) grade->setCurrentCell(0, 0);
}

// ---------------------------------------------------------------------------
// TGradeSaldoForm

TGradeSaldoForm::TGradeSaldoForm(QWidget* parent) : QDialog(parent) {
  GradeSaldoForm = this;
  setObjectName(QStringLiteral("GradeSaldoForm"));
  setWindowTitle(QStringLiteral("Saldo Grade"));
  auto* fora = new QVBoxLayout(this);
  fora->setContentsMargins(0, 0, 0, 0);
  PnGeral = new QFrame(this);
  PnGeral->setObjectName(QStringLiteral("PnGeral"));
  fora->addWidget(PnGeral);
  auto* l = new QVBoxLayout(PnGeral);
  ImTitulo = new QLabel(QStringLiteral("  Saldo Grade"), PnGeral);
  ImTitulo->setStyleSheet(QStringLiteral("font-weight: bold;"));
  l->addWidget(ImTitulo);
  DbgGradeNovo = novaGrade(PnGeral);
  l->addWidget(DbgGradeNovo);
  BtSair = new QPushButton(QStringLiteral("Esc"), PnGeral);
  BtSair->setObjectName(QStringLiteral("BtSair"));
  BtSair->setIcon(QIcon(hub().PastaPrograma() + QStringLiteral("/bmp/saida.bmp")));
  auto* botoes = new QHBoxLayout;
  botoes->addStretch();
  botoes->addWidget(BtSair);
  l->addLayout(botoes);
  connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);
  TFormProceda::TipoVideo(this);
  // Read once per window, so a change to this setting shows only in a window created later.
  m_semDescricao2 = semSegunda();
  titulo(ImTitulo);
}

TGradeSaldoForm::~TGradeSaldoForm() {
  if (GradeSaldoForm == this) GradeSaldoForm = nullptr;
}

// Returns only after the window is closed. `GradeNovo` keeps the rows afterwards, and each call
// replaces them.
void TGradeSaldoForm::ExibirSaldoGrade(const QString& recnoEstoque) {
  GradeNovo = celulas(recnoEstoque);
  PreencherGradeSaldo(DbgGradeNovo, GradeNovo, m_semDescricao2);
  ColorirTitulosGrade(DbgGradeNovo);
  exec();
}

void TGradeSaldoForm::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  // The size is taken from the panel's hint on each showing, after the rows are in place, and so
  // overrides a size set before.
  resize(PnGeral->sizeHint().width() + 10, PnGeral->sizeHint().height() + 30);
  if (const QScreen* tela = QApplication::primaryScreen()) {
    const QRect r = tela->geometry();
    // Half the space left over goes on each side, with 27 pixels taken off the height first, which
    // lifts the window a little. On a 1920x1080 screen a 440x360 window lands at x = 740 and y =
    // (1080 - 360 - 27) / 2 = 346.
    move((r.width() - width()) / 2, (r.height() - height() - 27) / 2);
  }
}

// ---------------------------------------------------------------------------
// TEstoqueGradeSaldo

TEstoqueGradeSaldo::TEstoqueGradeSaldo(QWidget* parent) : QDialog(parent) {
  EstoqueGradeSaldo = this;
  setObjectName(QStringLiteral("EstoqueGradeSaldo"));
  setWindowTitle(QStringLiteral("Saldo de grade"));
  auto* fora = new QVBoxLayout(this);
  fora->setContentsMargins(0, 0, 0, 0);
  PnBase = new QFrame(this);
  PnBase->setObjectName(QStringLiteral("PnBase"));
  fora->addWidget(PnBase);
  auto* l = new QVBoxLayout(PnBase);
  auto* topo = new QHBoxLayout;
  ImDegradee = new QLabel(PnBase);
  ImDegradee->setObjectName(QStringLiteral("ImDegradee"));
  auto* textos = new QVBoxLayout;
  LbProduto = new QLabel(PnBase);
  LbProduto->setStyleSheet(QStringLiteral("font-weight: bold;"));
  LbProduto1 = new QLabel(PnBase);
  LbProduto2 = new QLabel(PnBase);
  textos->addWidget(LbProduto);
  textos->addWidget(LbProduto1);
  textos->addWidget(LbProduto2);
  topo->addLayout(textos, 1);
  BtRelatorio = new QPushButton(QStringLiteral("Movimentos"), PnBase);
  BtRelatorio->setObjectName(QStringLiteral("BtRelatorio"));
  BtRelatorio->setToolTip(QStringLiteral("Saída"));
  BtSaida = new QPushButton(QStringLiteral("Esc"), PnBase);
  BtSaida->setObjectName(QStringLiteral("BtSaida"));
  BtSaida->setToolTip(QStringLiteral("Saída"));
  topo->addWidget(BtRelatorio);
  topo->addWidget(BtSaida);
  l->addWidget(ImDegradee);
  l->addLayout(topo);
  DbgGradeNovo = novaGrade(PnBase);
  l->addWidget(DbgGradeNovo);
  connect(BtSaida, &QPushButton::clicked, this, &QDialog::reject);
  // The click goes through a lambda because the class has no `Q_OBJECT` and `BtRelatorioClick` is
  // an ordinary public method that can also be called directly.
  connect(BtRelatorio, &QPushButton::clicked, this, [this] { BtRelatorioClick(); });
}

TEstoqueGradeSaldo::~TEstoqueGradeSaldo() {
  if (EstoqueGradeSaldo == this) EstoqueGradeSaldo = nullptr;
}

void TEstoqueGradeSaldo::MontaGrade(const QString& recno, const QString& empresa, const QString& saldo,
                                    const QString& descricao, const QString& codigo) {
  // Kept for `BtRelatorioClick`, which runs while `exec()` below is still waiting. The company is
  // stored as received; the capitalised copies are for display and must not end up in a query.
  m_saldo = saldo;
  m_empresa = empresa;
  m_codigo = codigo;
  const QString empresaVista = RotinasTexto::PrimeiraMaiuscula(empresa);
  const QString descricaoVista = RotinasTexto::PrimeiraMaiuscula(descricao);
  bool temMovimento = false;
  try {
    // The movements are checked before anything is drawn. A failed check leaves `temMovimento`
    // false, so the user gets the same message as for a product without movements, and only the
    // log shows the error.
    temMovimento = TGradeDados(hub().VarnelRede).TemMovimento(empresa, codigo);
  } catch (const ErroBanco& e) {
    hub().RegistraLog(QStringLiteral("Saldo de grade"), e.Mensagem);
  }
  if (!temMovimento) {
    MostrarMensagem(hub().ApelidoUsuario.Text + QStringLiteral(", não movimentação de grade para (") + empresaVista +
                        QStringLiteral(" - ") + codigo + QStringLiteral(")(") + descricaoVista +
                        QStringLiteral(") !!!"),
                    QStringLiteral("Atenção"), QStringLiteral("OK"));
    // The window has not been shown yet, so this merely sets the dialog's result to rejected; the
    // return skips `exec()`.
    reject();
    return;
  }
  LbProduto->setText(empresaVista + QStringLiteral(" - ") + codigo);
  LbProduto1->setText(descricaoVista);
  if (Vizinhos().BotoesGeral) {
    BtSaida->setIcon(QIcon(Vizinhos().BotoesGeral(QStringLiteral("Im32sair0"))));
    BtRelatorio->setIcon(QIcon(Vizinhos().BotoesGeral(QStringLiteral("Im32Relatorio0"))));
  }
  titulo(ImDegradee);
  GradeNovo = celulas(recno);
  SaldoGrade = 0;
  // Reset just above because the window may be filled more than once. Cells of 3, 5 and -2 give 6.
  // The product's balance is printed beside it as the text received; the two are not compared, so
  // a difference is left for the user to notice.
  for (const TCelulaGrade& c : GradeNovo) SaldoGrade += c.Saldo;
  LbProduto2->setText(QStringLiteral("Saldo Produto = ") + m_saldo + QStringLiteral("     Saldo grade = ") +
                      QString::number(SaldoGrade));
  // Unlike in `TGradeSaldoForm`, the setting is read again at each call.
  PreencherGradeSaldo(DbgGradeNovo, GradeNovo, semSegunda());
  ColorirTitulosGrade(DbgGradeNovo);
  DbgGradeNovo->setFocus();
  // Measured after the labels and rows are set, so that the hint takes in the product's texts.
  resize(PnBase->sizeHint().width(), PnBase->sizeHint().height() + 25);
  exec();
}

void TEstoqueGradeSaldo::BtRelatorioClick() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The values go through `TextoSql` because the statement puts no quotes of its own around them.
  // Ordering by `recno` lists the movements by record number.
  const QString sql = QStringLiteral("select * from grademovimento where empresa=") + TextoSql(m_empresa) +
                      QStringLiteral(" and codigo=") + TextoSql(m_codigo) + QStringLiteral(" order by recno");
  QApplication::restoreOverrideCursor();
  // Without this hook the button does nothing visible.
  if (Vizinhos().TabelasAdmin) Vizinhos().TabelasAdmin(QStringLiteral("EditarGradeMovimento"), QStringLiteral("M"), sql, QString());
}

// Escape closes the window just as the "Esc" button does; other keys keep the dialog's usual
// handling.
void TEstoqueGradeSaldo::keyPressEvent(QKeyEvent* evento) {
  if (evento->key() == Qt::Key_Escape) {
    reject();
    return;
  }
  QDialog::keyPressEvent(evento);
}
