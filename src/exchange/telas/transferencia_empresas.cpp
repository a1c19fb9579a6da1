/*
 * Shows a grid of products that one company could send to another and posts the transfer once the
 * user confirms it. Data starts in a capture panel, whose companies and ticked filters go to the
 * database query; the rows that come back live in `m_linhas`, and the grid is redrawn from that
 * vector. Edits, sorting, deletion and the transfer flag change the vector first and then the
 * cells, so grid row r has to stay `m_linhas[r]`. Nothing reaches the database until the final
 * confirmation, which posts the vector as it then stands and empties it on success.
 */
#include "exchange/telas/transferencia_empresas.h"

#include <QApplication>
#include <QPointer>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "exchange/dados/transferencia_dados.h"
#include "platform/banco.h"
#include "platform/impressora_sistema.h"
#include "shared/escrita_rede.h"
#include "shared/janelas_comum.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"

namespace {

// Brazilian format with two decimals: 1234.5 becomes "1.234,50". `sugestaoEditada` undoes exactly
// this format when it reads a cell back, so the two must change together.
QString numeroTexto(double v) { return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 2); }

// The list is created empty and without check boxes; `encher` makes each item checkable as it adds
// it.
QListWidget* listaMarcavel(QWidget* pai, const char* nome) {
  auto* l = new QListWidget(pai);
  l->setObjectName(QString::fromLatin1(nome));
  return l;
}

// Replaces the whole content, so ticks made earlier are lost. Passing `lista` to the item's
// constructor both appends the item and gives the list its ownership.
void encher(QListWidget* lista, const QStringList& itens, bool marcado) {
  lista->clear();
  for (const QString& t : itens) {
    auto* i = new QListWidgetItem(t, lista);
    i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
    i->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
  }
}

// Returns the ticked texts in list order, and an empty list when nothing is ticked, which the
// filter takes as no restriction.
QStringList marcados(const QListWidget* lista) {
  QStringList r;
  for (int i = 0; i < lista->count(); ++i)
    if (lista->item(i)->checkState() == Qt::Checked) r << lista->item(i)->text();
  return r;
}

}  // namespace

TTransferenciaEmpresas::TTransferenciaEmpresas(QWidget* pai) : QDialog(pai) {
  setObjectName(QStringLiteral("Autoria"));
  setWindowTitle(QStringLiteral(" Transferência de Produtos entre Filiais"));
  // The window frees itself when closed, so whoever holds a pointer to it across the modal wait
  // needs a guarded one, as in `MostraTransfere`.
  setAttribute(Qt::WA_DeleteOnClose);
  auto* raiz = new QVBoxLayout(this);
  auto* topo = new QHBoxLayout;
  topo->addWidget(new QLabel(QStringLiteral("Empresa Origem")));
  CbOrigem = new QComboBox(this);
  CbOrigem->setObjectName(QStringLiteral("CbOrigem"));
  // Disabled because the origin is fixed by the capture: `SigaCapClick` puts the captured company
  // here as the sole item, and the posting reads it back.
  CbOrigem->setEnabled(false);
  topo->addWidget(CbOrigem, 1);
  topo->addWidget(new QLabel(QStringLiteral("Empresa Destino")));
  CbDestino = new QComboBox(this);
  CbDestino->setObjectName(QStringLiteral("CbDestino"));
  topo->addWidget(CbDestino, 1);
  topo->addWidget(new QLabel(QStringLiteral("Peso")));
  EdPeso = new QLineEdit(this);
  EdPeso->setObjectName(QStringLiteral("EdPeso"));
  EdPeso->setReadOnly(true);
  topo->addWidget(EdPeso);
  raiz->addLayout(topo);

  DbgOrigem = new QTableWidget(0, cTotal, this);
  DbgOrigem->setObjectName(QStringLiteral("DbgOrigem"));
  // These labels, the column enum and the `textos` list in `preencherGrade` share one order; a
  // column added or moved must change in all three.
  DbgOrigem->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Cód Fábrica"),
                                        QStringLiteral("Descrição"), QStringLiteral("Fornecedor"), QStringLiteral("Und"),
                                        QStringLiteral("R$ Custo"), QStringLiteral("Saldo"), QStringLiteral("Mínimo"),
                                        QStringLiteral("Disponivel"), QStringLiteral("Transfere"),
                                        QStringLiteral("Saldo"), QStringLiteral("Mínimo"), QStringLiteral("Sugestão")});
  DbgOrigem->verticalHeader()->hide();
  DbgOrigem->setSelectionMode(QAbstractItemView::SingleSelection);
  DbgOrigem->horizontalHeader()->setStyleSheet(
      QStringLiteral("QHeaderView::section{background-color:rgb(128,64,0);color:white;}"));
  // Lets `eventFilter` see the space bar and Esc before the table acts on them.
  DbgOrigem->installEventFilter(this);
  // Tied to the context of `m_fim` rather than to the window, unlike the other connections. The
  // table is a child freed by the base class's destructor, when `m_linhas` is already gone, so a
  // cell change emitted that late must not reach `sugestaoEditada`.
  connect(DbgOrigem, &QTableWidget::cellChanged, m_fim.Contexto(), [this](int l, int c) { sugestaoEditada(l, c); });
  DbgOrigem->horizontalHeader()->setSectionsClickable(true);
  // Sorting is done on `m_linhas`, not by the table's own sorting, which would move rows without
  // moving the vector and break the row-to-index match.
  connect(DbgOrigem->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { ordenarPor(c); });
  raiz->addWidget(DbgOrigem, 1);
  raiz->addWidget(new QLabel(QStringLiteral(
      "Ao final da verificação Click em Siga para executar a Transferência dos Produtos")));

  auto* botoes = new QHBoxLayout;
  const auto botao = [&](const QString& texto, const char* nome) {
    auto* b = new QPushButton(texto, this);
    b->setObjectName(QString::fromLatin1(nome));
    botoes->addWidget(b);
    return b;
  };
  CapturarTransfere = botao(QStringLiteral("Capturar"), "CapturarTransfere");
  SigaTransfere = botao(QStringLiteral("Siga"), "SigaTransfere");
  Excluir = botao(QStringLiteral("Excluir"), "Excluir");
  Preview = botao(QStringLiteral("Preview"), "Preview");
  Salvar = botao(QStringLiteral("Salvar"), "Salvar");
  AjusteSaida = botao(QStringLiteral("Esc"), "AjusteSaida");
  BtMenuPaf = botao(QStringLiteral("Menu fiscal PAF"), "BtMenuPaf");
  BtMenuPaf->hide();
  botoes->addStretch();
  raiz->addLayout(botoes);
  connect(CapturarTransfere, &QPushButton::clicked, this, [this] { CapturarTransfereClick(); });
  connect(SigaTransfere, &QPushButton::clicked, this, [this] { SigaTransfereClick(); });
  connect(Excluir, &QPushButton::clicked, this, [this] { ExcluirClick(); });
  connect(Salvar, &QPushButton::clicked, this, [this] { SalvarClick(); });
  connect(AjusteSaida, &QPushButton::clicked, this, &QDialog::reject);
  connect(BtMenuPaf, &QPushButton::clicked, this, [] {
    // The callable is tested first because calling an empty one would fail; with none set the
    // button does nothing.
    if (Vizinhos().ChamarModulo) Vizinhos().ChamarModulo(QStringLiteral("TMenuFiscalPAF.Executar"), {QStringLiteral("x")});
  });

  // The capture panel, over the grid until "Siga" or "Esc".
  PnEmpCap = new QWidget(this, Qt::Widget);
  PnEmpCap->setObjectName(QStringLiteral("PnEmpCap"));
  // The panel floats over the grid as a plain child outside the main layout; without a filled
  // background the grid would show through it.
  PnEmpCap->setAutoFillBackground(true);
  auto* lc = new QGridLayout(PnEmpCap);
  lc->addWidget(new QLabel(QStringLiteral("Empresa Origem")), 0, 0);
  CbCapOrigem = new QComboBox(PnEmpCap);
  CbCapOrigem->setObjectName(QStringLiteral("CbCapOrigem"));
  lc->addWidget(CbCapOrigem, 0, 1);
  lc->addWidget(new QLabel(QStringLiteral("Empresa Destino")), 0, 2);
  CbCapDestino = new QComboBox(PnEmpCap);
  CbCapDestino->setObjectName(QStringLiteral("CbCapDestino"));
  lc->addWidget(CbCapDestino, 0, 3);
  int coluna = 0;
  // Builds three identical columns (title, list, two buttons). Each tuple carries the address of a
  // member pointer, so the loop can store the new list in `CkGrupo`, `CkSubGrupo` or
  // `CkFornecedor`.
  for (auto [lista, titulo, nome] : {std::tuple{&CkGrupo, "Grupo", "CkGrupo"},
                                     std::tuple{&CkSubGrupo, "Sub-Grupo", "CkSubGrupo"},
                                     std::tuple{&CkFornecedor, "Fornecedor", "CkFornecedor"}}) {
    lc->addWidget(new QLabel(QString::fromUtf8(titulo)), 1, coluna);
    *lista = listaMarcavel(PnEmpCap, nome);
    lc->addWidget(*lista, 2, coluna, 1, 1);
    auto* todos = new QPushButton(QStringLiteral("Todos"), PnEmpCap);
    auto* nenhum = new QPushButton(QStringLiteral("Nenhum"), PnEmpCap);
    todos->setObjectName(QStringLiteral("Todos") + QString::fromLatin1(nome));
    nenhum->setObjectName(QStringLiteral("Nenhum") + QString::fromLatin1(nome));
    // The handlers run long after the loop ends, so they capture a copy of the list pointer, not
    // the loop's own variables.
    QListWidget* l = *lista;
    connect(todos, &QPushButton::clicked, this, [this, l] { TodosClick(l, true); });
    connect(nenhum, &QPushButton::clicked, this, [this, l] { TodosClick(l, false); });
    auto* lb = new QHBoxLayout;
    lb->addWidget(todos);
    lb->addWidget(nenhum);
    lc->addLayout(lb, 3, coluna);
    ++coluna;
  }
  SigaCap = new QPushButton(QStringLiteral("Siga"), PnEmpCap);
  SigaCap->setObjectName(QStringLiteral("SigaCap"));
  SaidaCap = new QPushButton(QStringLiteral("Esc"), PnEmpCap);
  SaidaCap->setObjectName(QStringLiteral("SaidaCap"));
  lc->addWidget(SigaCap, 4, 1);
  lc->addWidget(SaidaCap, 4, 2);
  connect(SigaCap, &QPushButton::clicked, this, [this] { SigaCapClick(); });
  // Leaving the panel only hides it: the companies chosen and the ticks are still there when it is
  // opened again, and the grid keeps its rows.
  connect(SaidaCap, &QPushButton::clicked, this, [this] {
    PnEmpCap->hide();
    DbgOrigem->setFocus();
  });
  PnEmpCap->hide();
}

// Offers a stock count first, then runs the window modally and returns its result. `FormProceda`
// must already exist, as it is both the parent and the source of the settings.
int TTransferenciaEmpresas::MostraTransfere() {
  if (MostrarMensagem(apelido() + QStringLiteral(
                                      ", se você vai ajustar o Estoque lembre antes de fazer a contagem para ter certeza "
                                      "do saldo do produto a ser ajustado. Deseja Fazer a Contagem Agora ?"),
                      QStringLiteral("Lembrete !!!"), QStringLiteral("?")) == QLatin1String("SIM"))
    FormProceda->AbreContagemEstoque(QStringLiteral("NORMAL"), 0, 0);
  QPointer<TTransferenciaEmpresas> janela = new TTransferenciaEmpresas(FormProceda);
  janela->Abrir();
  const int resultado = ExecutarModal(*janela);
  // The window may already have been deleted by its own close during the modal wait, in which case
  // the `QPointer` is null. If it is still there, `close()` triggers the delete-on-close.
  if (janela) janela->close();
  return resultado;
}

void TTransferenciaEmpresas::Abrir() {
  BtMenuPaf->setVisible(FormProceda->VersaoEspecial.Text == QLatin1String("PAF"));
  preencherListas();
  // `m_linhas` has nothing captured yet, so this draws an empty grid and sets the weight field for
  // it.
  preencherGrade();
  showMaximized();
}

// A database error is shown and ends the filling at that point: the lists read before it stay
// filled and the window remains open.
void TTransferenciaEmpresas::preencherListas() {
  try {
    TTransferenciaEmpresasDados dados(FormProceda->VarnelRede);
    const QStringList empresas = dados.Lista("empresa", "descricao");
    for (QComboBox* c : {CbCapOrigem, CbCapDestino, CbDestino}) {
      c->clear();
      c->addItems(empresas);
      // No company is preselected, so the current text is empty and `SigaCapClick` refuses until
      // both have been chosen.
      c->setCurrentIndex(-1);
    }
    encher(CkGrupo, dados.Lista("grupo", "descricao"), true);
    encher(CkSubGrupo, dados.Lista("subgrupo", "descricao"), true);
    // Suppliers start unticked while groups and sub-groups start ticked. Unticked means no filter
    // by supplier, so the default capture is not limited to certain suppliers.
    encher(CkFornecedor, dados.Lista("fornec", "fantasia"), false);
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, kAtencao, QStringLiteral("OK"));
  }
}

void TTransferenciaEmpresas::TodosClick(QListWidget* lista, bool marcado) {
  for (int i = 0; i < lista->count(); ++i) lista->item(i)->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
}

void TTransferenciaEmpresas::CapturarTransfereClick() {
  // The panel has no layout to place it, so its geometry is worked out at each opening: in a
  // window of 1600 by 800 it sits at (200, 100) and measures 1200 by 600.
  PnEmpCap->setGeometry(width() / 8, height() / 8, width() * 3 / 4, height() * 3 / 4);
  PnEmpCap->show();
  PnEmpCap->raise();
  CkGrupo->setFocus();
}

// Checks the two companies, runs the query and replaces the rows. Each refusal and a failed query
// return before the panel is hidden, so the user can correct the choice and press again.
void TTransferenciaEmpresas::SigaCapClick() {
  const QString usuario = apelido();
  const QString origem = CbCapOrigem->currentText(), destino = CbCapDestino->currentText();
  const auto recusar = [&](const QString& texto, QWidget* foco) {
    MostrarMensagem(usuario + texto, kAtencao, QStringLiteral("OK"));
    foco->setFocus();
  };
  if (origem.isEmpty()) return recusar(QStringLiteral(", defina a Empresa Origem para capturar !!!"), CbCapOrigem);
  if (destino.isEmpty()) return recusar(QStringLiteral(", defina a Empresa Destino para capturar !!!"), CbCapDestino);
  if (origem == destino)
    return recusar(QStringLiteral(", Empresa Origem não pode ser igual a Destino !!!"), CbCapOrigem);
  TFiltroTransferencia filtro;
  filtro.Origem = origem;
  filtro.Destino = destino;
  // The groups ticked, every one of them too, are the products' groups: a
  // product with no group, or with one the register does not hold, is not
  // among them. None ticked filters nothing.
  filtro.Fornecedores = marcados(CkFornecedor);
  filtro.Grupos = marcados(CkGrupo);
  filtro.SubGrupos = marcados(CkSubGrupo);
  FormProceda->Aviso(QStringLiteral("Criando Arquivo de Transferência"));
  try {
    // The assignment happens after `Sugerir` has returned, so when it throws the previous rows
    // survive and still match the grid.
    m_linhas = TTransferenciaEmpresasDados(FormProceda->VarnelRede).Sugerir(filtro);
  } catch (const ErroBanco& e) {
    FormProceda->Aviso(QString());
    MostrarMensagem(e.Mensagem, kAtencao, QStringLiteral("OK"));
    return;
  }
  // The notice has to be cleared on both paths; the error branch does it too, before its message
  // opens.
  FormProceda->Aviso(QString());
  PnEmpCap->hide();
  CbOrigem->clear();
  CbOrigem->addItem(origem);
  // `findText` gives -1 when the name is not in the list, which leaves nothing selected; the
  // captured name is then appended and selected, so the combo shows the captured destination
  // either way.
  CbDestino->setCurrentIndex(CbDestino->findText(destino));
  if (CbDestino->currentIndex() < 0) {
    CbDestino->addItem(destino);
    CbDestino->setCurrentIndex(CbDestino->count() - 1);
  }
  preencherGrade();
  DbgOrigem->setFocus();
}

// Rebuilds every cell from `m_linhas` and refreshes the weight. Anything that changes the vector's
// rows or order calls this afterwards to keep the indexes aligned.
void TTransferenciaEmpresas::preencherGrade() {
  // `setItem` emits `cellChanged`; the flag makes `sugestaoEditada` ignore these changes, which
  // are not the user's.
  m_preenchendo = true;
  DbgOrigem->setRowCount(int(m_linhas.size()));
  for (int r = 0; r < int(m_linhas.size()); ++r) {
    const TLinhaTransfere& l = m_linhas[size_t(r)];
    const QStringList textos = {l.Codigo, l.CodigoFornecedor, l.Descricao, l.Fornecedor, l.Unidade,
                                numeroTexto(l.PrecoCusto), numeroTexto(l.SaldoOrigem), numeroTexto(l.MinimoOrigem),
                                numeroTexto(l.DisponivelOrigem), l.Transfere, numeroTexto(l.SaldoDestino),
                                numeroTexto(l.MinimoDestino), numeroTexto(l.Sugestao)};
    for (int c = 0; c < cTotal; ++c) {
      auto* i = new QTableWidgetItem(textos[c]);
      // The suggestion stays editable; the other columns are read-only.
      if (c != cSugestao) i->setFlags(i->flags() & ~Qt::ItemIsEditable);
      // The numeric columns run from `cCusto` onwards with the exception of `cTransfere`, which is
      // a text flag in their midst. `ordenarPor` uses the same test.
      if (c >= cCusto && c != cTransfere) i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      if (l.Transfere == QLatin1String("N")) i->setForeground(Qt::red);
      DbgOrigem->setItem(r, c, i);
    }
  }
  m_preenchendo = false;
  mostrarPeso();
}

void TTransferenciaEmpresas::ordenarPor(int coluna) {
  if (coluna < 0 || coluna >= cTotal) return;
  // Must run before `m_ordem` is updated, as it compares with the previous column. Repeated clicks
  // on one column alternate the direction; a click on another column starts ascending.
  m_decrescente = coluna == m_ordem && !m_decrescente;
  m_ordem = coluna;
  using L = TLinhaTransfere;
  const auto texto = [coluna](const L& l) -> QString {
    switch (coluna) {
      case cCodigo: return l.Codigo;
      case cFabrica: return l.CodigoFornecedor;
      case cDescricao: return l.Descricao;
      case cFornecedor: return l.Fornecedor;
      case cUnidade: return l.Unidade;
      case cTransfere: return l.Transfere;
      default: return {};
    }
  };
  const auto numero = [coluna](const L& l) -> double {
    switch (coluna) {
      case cCusto: return l.PrecoCusto;
      case cSaldoOrigem: return l.SaldoOrigem;
      case cMinimoOrigem: return l.MinimoOrigem;
      case cDisponivel: return l.DisponivelOrigem;
      case cSaldoDestino: return l.SaldoDestino;
      case cMinimoDestino: return l.MinimoDestino;
      case cSugestao: return l.Sugestao;
      default: return 0;
    }
  };
  const bool numerica = coluna >= cCusto && coluna != cTransfere;
  // The stable sort keeps the earlier order among equals, so sorting by description and then by
  // supplier lists each supplier's products by description. Numbers are compared as values, not as
  // their formatted text, where "10,00" would come before "9,00".
  std::stable_sort(m_linhas.begin(), m_linhas.end(), [&](const L& a, const L& b) {
    const int c = numerica ? (numero(a) < numero(b) ? -1 : numero(b) < numero(a) ? 1 : 0)
                           : QString::localeAwareCompare(texto(a).toUpper(), texto(b).toUpper());
    // Both directions use a strict comparison, so equal rows give false either way, as the sort
    // requires; negating the ascending result instead would break that.
    return m_decrescente ? c > 0 : c < 0;
  });
  DbgOrigem->horizontalHeader()->setSortIndicatorShown(true);
  DbgOrigem->horizontalHeader()->setSortIndicator(coluna, m_decrescente ? Qt::DescendingOrder : Qt::AscendingOrder);
  preencherGrade();
}

void TTransferenciaEmpresas::mostrarPeso() { EdPeso->setText(QString::number(PesoTransferido(m_linhas))); }

// Takes a typed quantity into `m_linhas`, or puts the stored one back in the cell when it is not
// acceptable.
void TTransferenciaEmpresas::sugestaoEditada(int linha, int coluna) {
  if (m_preenchendo || coluna != cSugestao || linha < 0 || linha >= int(m_linhas.size())) return;
  TLinhaTransfere& l = m_linhas[size_t(linha)];
  QString texto = DbgOrigem->item(linha, coluna)->text().trimmed();
  // Drops the thousands points and then turns the decimal comma into a point: "1.234,50" becomes
  // "1234.50", read as 1234.5. In the opposite order the new decimal point would be removed as
  // well.
  texto.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
  bool ok = false;
  const double valor = texto.toDouble(&ok);
  // The `setText` calls below emit `cellChanged` again; the flag stops this method from
  // re-entering itself.
  m_preenchendo = true;
  // Text that is not a number, an empty cell included, and negative values are undone without a
  // message. Zero is accepted.
  if (!ok || valor < 0) {
    // The stored value was not touched, so it is the source for restoring the cell.
    DbgOrigem->item(linha, coluna)->setText(numeroTexto(l.Sugestao));
  } else if (valor > l.SaldoOrigem) {
    // The guard is lowered while the modal message runs its own event loop, and raised again
    // before the cell is rewritten.
    m_preenchendo = false;
    MostrarMensagem(apelido() + QStringLiteral(", o saldo sugerido não pode ser maior que o disponivel na Origem !!!"),
                    kAtencao, QStringLiteral("OK"));
    m_preenchendo = true;
    DbgOrigem->item(linha, coluna)->setText(numeroTexto(l.Sugestao));
    DbgOrigem->setFocus();
  } else {
    l.Sugestao = valor;
    // Rewrites the cell in the standard format, so a typed "5" is shown as "5,00".
    DbgOrigem->item(linha, coluna)->setText(numeroTexto(valor));
  }
  m_preenchendo = false;
  mostrarPeso();
}

void TTransferenciaEmpresas::SalvarClick() {
  // A quantity being typed is taken as the editor leaves.
  if (QWidget* editor = QApplication::focusWidget(); editor && DbgOrigem->isAncestorOf(editor))
    DbgOrigem->setFocus();
}

// Removes the row from the pending transfer in memory; no database record is deleted.
void TTransferenciaEmpresas::ExcluirClick() {
  const int r = DbgOrigem->currentRow();
  if (r < 0 || r >= int(m_linhas.size())) return;
  if (MostrarMensagem(apelido() + QStringLiteral(", Deseja Excluir este Registro ?"), kResponda, QStringLiteral("?")) !=
      QLatin1String("SIM"))
    return;
  m_linhas.erase(m_linhas.begin() + r);
  preencherGrade();
}

void TTransferenciaEmpresas::SigaTransfereClick() {
  const QString usuario = apelido();
  const QString origem = CbOrigem->currentText(), destino = CbDestino->currentText();
  // Checked again here because the destination can still be changed after the capture. Before the
  // first capture, with no destination chosen, both texts are empty and this same test stops the
  // posting.
  if (destino == origem) {
    MostrarMensagem(usuario + QStringLiteral(", empresa destino não pode ser igual a origem !!!"), kAtencao,
                    QStringLiteral("OK"));
    CbDestino->setFocus();
    return;
  }
  // No row to go writes nothing (not two empty documents).
  if (!TemAlgoATransferir(m_linhas)) {
    MostrarMensagem(usuario + QStringLiteral(", não existe nada a ser transferido para [") + destino +
                        QStringLiteral("] !!!"),
                    kAtencao, QStringLiteral("OK"));
    CbDestino->setFocus();
    return;
  }
  // Refreshes the clock first, since `p.Data` and `p.Agora` are parsed from the displayed texts.
  // The formats must match those displays, because `fromString` returns an invalid date for text
  // that does not fit.
  FormProceda->AcertarDataHora();
  TParametrosTransferencia p;
  p.Origem = origem;
  p.Destino = destino;
  p.Operador = usuario;
  p.Maquina = FormProceda->NumeroCaixa.Text;
  p.Data = QDate::fromString(FormProceda->DataDisplay.Text, QStringLiteral("dd/MM/yyyy"));
  p.Agora = QDateTime::fromString(FormProceda->DataHoraDisplay.Text, QStringLiteral("dd/MM/yyyy hh:mm:ss"));
  std::optional<TDocumentosTransferencia> docs;
  try {
    // The lambda works on the current `m_linhas`, so edits, deletions and flags changed since the
    // capture are what gets posted.
    docs = RepetirEscrita([&](EscritaRede& e) { return PostarTransferencia(e, m_linhas, p); });
  } catch (const ErroBanco& e) {
    MostrarMensagem(QStringLiteral("A transferência não foi gravada: ") + e.Mensagem, kAtencao, QStringLiteral("OK"));
    return;
  }
  // No documents came back although no error was thrown: nothing is announced and the rows stay in
  // the grid.
  if (!docs) return;
  MostrarMensagem(usuario + QStringLiteral(", Transferência efetivada com Sucesso, Documentos \n[") + docs->Entrada +
                      QStringLiteral("] [") + docs->Saida + QStringLiteral("] !!!"),
                  kAtencao, QStringLiteral("OK"), 0, CorMensagem::Verde);
  // Emptied only after success, so a failed posting keeps the rows for another attempt and a
  // completed one leaves none to be posted twice.
  m_linhas.clear();
  preencherGrade();
}

bool TTransferenciaEmpresas::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::KeyPress) {
    ReiniciarTempoFilme();
    auto* tecla = static_cast<QKeyEvent*>(evento);
    if (objeto == DbgOrigem && tecla->key() == Qt::Key_Space) {
      // The space bar switches the row's transfer flag.
      const int r = DbgOrigem->currentRow();
      if (r >= 0 && r < int(m_linhas.size())) {
        TLinhaTransfere& l = m_linhas[size_t(r)];
        // "S" turns to "N"; any other value turns to "S". Rows with "N" are drawn in red by
        // `preencherGrade`.
        l.Transfere = l.Transfere == QLatin1String("S") ? QStringLiteral("N") : QStringLiteral("S");
        const int coluna = DbgOrigem->currentColumn();
        preencherGrade();
        // The redraw replaces the items, so the current cell is set again and the user can go on
        // from the same place.
        DbgOrigem->setCurrentCell(r, coluna);
      }
      // Consumes the key even with no valid row, so the table does not also apply its own handling
      // of the space bar.
      return true;
    }
    if (tecla->key() == Qt::Key_Escape && objeto == DbgOrigem) {
      // Closes the window as the "Esc" button does; rows not yet posted are dropped without a
      // question.
      reject();
      return true;
    }
  }
  return QDialog::eventFilter(objeto, evento);
}
