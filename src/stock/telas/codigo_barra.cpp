/*
 * Keeps a queue of product labels, edited in a grid, and turns it into a label sheet shown in a
 * preview. Grid row i shows m_fila[i]; an edit changes m_fila first, and CpEtiquetaBeforePost then
 * stores that row through m_dados. To print, the queue is expanded into label lines, the lines are
 * stored, and visualizar reads them back for the report. Preparar must run before the window is
 * used, since it loads the configuration that printing relies on and then the queue. Database
 * errors go through falhou, which logs them, tells the user and restores the cursor.
 */
#include "stock/telas/codigo_barra.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "printing/pre_impressao_relatorio.h"
#include "printing/telas/pre_imprime_novo.h"
#include "shared/janelas_ajudas.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"
#include "stock/telas/imp_codigo_barra.h"

// Points to the window built last and is null when that one is gone.
TCodigoBarra* CodigoBarra = nullptr;

namespace {


// The grid's columns: title and queue column.
const char* const kColunasCpEtiqueta[][2] = {
    {"Código", "codigo"},    {"Cód Fab", "codigofornecedor"}, {"Descrição", "descricao"}, {"Qtde", "qtde"},
    {"R$ 1", "precovenda"}, {"R$ 2", "precounitario"},      {"R$ 3", "desconto"},       {"R$ 4", "acrescimo"},
};
// Positions in the table above, counted from 0. Both columns are filled from the product and
// cannot be edited. Moving a column means changing these, the widths in montarTela, the texts in
// preencherLinha and the cases in celulaAlterada together.
constexpr int kColDescricaoCp = 2, kColPreco1Cp = 4;

// Two decimals in Brazilian form: 1234.5 is shown as "1.234,50".
QString valorGradeCp(double v) { return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 2); }

int inteiroCp(const QLineEdit* e) { return int(RotinasNumero::TextoParaInteiro(e->text())); }

}  // namespace

// Returns a reference to the one stored function, so assigning to it replaces how the window is
// shown for later calls. The default blocks in exec() until the window closes.
std::function<void(TCodigoBarra&)>& TCodigoBarra::MostrarModal() {
  static std::function<void(TCodigoBarra&)> f = [](TCodigoBarra& j) { j.exec(); };
  return f;
}

// Builds the widgets and the data object but reads nothing; the grid stays empty until Preparar.
TCodigoBarra::TCodigoBarra(QWidget* parent) : QDialog(parent) {
  CodigoBarra = this;
  setObjectName(QStringLiteral("CodigoBarra"));
  TFormProceda& p = AtalhosHub::hub();
  m_dados = std::make_unique<TEtiquetasDados>(p.VarnelLocal, p.Tmp, p.VarnelRede);
  montarTela();
}

TCodigoBarra::~TCodigoBarra() {
  // The destructor's body runs before the members are destroyed, so the preview goes while
  // m_relatorio still exists. With no preview the pointer is null and the delete does nothing.
  delete m_previa.data();
  // A second window may have taken the global in the meantime; only the current holder clears it.
  if (CodigoBarra == this) CodigoBarra = nullptr;
}

void TCodigoBarra::montarTela() {
  setWindowTitle(QStringLiteral(" Geração de Etiqueta para Produto"));
  auto* raiz = new QVBoxLayout(this);
  DbgCpEtiqueta = new QTableWidget(0, int(std::size(kColunasCpEtiqueta)), this);
  DbgCpEtiqueta->setObjectName(QStringLiteral("DbgCpEtiqueta"));
  QStringList titulos;
  for (const auto& c : kColunasCpEtiqueta) titulos << QString::fromUtf8(c[0]);
  DbgCpEtiqueta->setHorizontalHeaderLabels(titulos);
  DbgCpEtiqueta->verticalHeader()->setDefaultSectionSize(20);
  DbgCpEtiqueta->verticalHeader()->hide();
  DbgCpEtiqueta->setSelectionMode(QAbstractItemView::SingleSelection);
  // Tab leaves the grid; the arrows walk its cells.
  DbgCpEtiqueta->setTabKeyNavigation(false);
  DbgCpEtiqueta->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                                 QAbstractItemView::EditKeyPressed);
  const int larguras[] = {100, 110, 300, 60, 80, 80, 80, 80};
  for (int i = 0; i < int(std::size(larguras)); ++i) DbgCpEtiqueta->setColumnWidth(i, larguras[i]);
  // The selected cell yellow with black text.
  QPalette paleta = DbgCpEtiqueta->palette();
  paleta.setColor(QPalette::Highlight, QColor(255, 255, 0));
  paleta.setColor(QPalette::HighlightedText, Qt::black);
  DbgCpEtiqueta->setPalette(paleta);
  DbgCpEtiqueta->setMinimumSize(900, 260);
  // The signal also fires for cells that code fills in, which is why celulaAlterada checks
  // m_preenchendo.
  connect(DbgCpEtiqueta, &QTableWidget::itemChanged, m_fim.Contexto(), [this](QTableWidgetItem* i) { celulaAlterada(i); });
  connect(DbgCpEtiqueta->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { TituloClick(c); });
  DbgCpEtiqueta->installEventFilter(this);
  raiz->addWidget(DbgCpEtiqueta, 1);

  auto* barra = new QHBoxLayout;
  // `b` is a reference to the member pointer, so the call both creates the button and stores it in
  // the class.
  const auto botao = [&](QPushButton*& b, const char* nome, const char* texto, const char* figura, auto acao) {
    b = new QPushButton(QString::fromUtf8(texto), this);
    b->setObjectName(QString::fromLatin1(nome));
    // Push buttons in a QDialog are auto-default, and Enter in an edit would press one of them
    // without this.
    b->setAutoDefault(false);
    b->setIcon(QIcon(FiguraBmp(QString::fromLatin1(figura))));
    connect(b, &QPushButton::clicked, this, acao);
    barra->addWidget(b);
  };
  botao(BtEtiquetaSiga, "BtEtiquetaSiga", "Siga", "siga.bmp", [this] { BtEtiquetaSigaClick(); });
  botao(BtEtiquetaIncluir, "BtEtiquetaIncluir", "Incluir", "incluir.bmp", [this] { BtEtiquetaIncluirClick(); });
  botao(BtEtiquetaExcluir, "BtEtiquetaExcluir", "Excluir", "excluir.bmp", [this] { BtEtiquetaExcluirClick(); });
  botao(BtEtiquetaSalvar, "BtEtiquetaSalvar", "Salvar", "gravar.bmp", [this] { BtEtiquetaSalvarClick(); });
  botao(BtEtiquetaSerial, "BtEtiquetaSerial", "Gerar Serial", "modulo.bmp", [this] { BtEtiquetaSerialClick(); });
  botao(BtEtiquetaLimpar, "BtEtiquetaLimpar", "Apagar Tudo", "limpar.bmp", [this] { BtEtiquetaLimparClick(); });
  barra->addStretch();
  barra->addWidget(new QLabel(QStringLiteral("Tamanho Letra"), this));
  FontSize = new QLineEdit(QStringLiteral("7"), this);
  FontSize->setObjectName(QStringLiteral("FontSize"));
  FontSize->setMaximumWidth(40);
  barra->addWidget(FontSize);
  botao(BtEtiquetaSaida, "BtEtiquetaSaida", "Esc", "saida.bmp", [this] { close(); });
  raiz->addLayout(barra);

  PgOpcoes = new QTabWidget(this);
  PgOpcoes->setObjectName(QStringLiteral("PgOpcoes"));
  auto* padrao = new QWidget;
  auto* g = new QGridLayout(padrao);
  const auto check = [&](QCheckBox*& c, const char* nome, const char* texto, int linha, int coluna) {
    c = new QCheckBox(QString::fromUtf8(texto), padrao);
    c->setObjectName(QString::fromLatin1(nome));
    g->addWidget(c, linha, coluna);
  };
  // The two radio buttons share a parent, which is what makes Qt treat them as exclusive.
  CodigoInterno = new QRadioButton(QStringLiteral("Em Função do Código Interno"), padrao);
  CodigoInterno->setObjectName(QStringLiteral("CodigoInterno"));
  CodigoFabrica = new QRadioButton(QStringLiteral("Em Função do Código Fábrica"), padrao);
  CodigoFabrica->setObjectName(QStringLiteral("CodigoFabrica"));
  CodigoInterno->setChecked(true);
  g->addWidget(CodigoInterno, 0, 0);
  g->addWidget(CodigoFabrica, 1, 0);
  check(CkCodigoFabrica, "CkCodigoFabrica", "Imprima Código de Fábrica", 2, 0);
  check(CkLocal, "CkLocal", "Imprima a Localização no Lugar do Código de Fábrica", 3, 0);
  check(CkLinha, "CkLinha", "Imprima Linha entre as Etiquetas", 0, 1);
  check(CkSemPreco, "CkSemPreco", "Não Imprimir Preços", 1, 1);
  check(CkImprimaPrecoAcima, "CkImprimaPrecoAcima", "Imprima preço acima", 2, 1);
  check(CkImprimaPrecoAbaixo, "CkImprimaPrecoAbaixo", "Imprima preço abaixo", 3, 1);
  check(CKMostrarExtra, "CKMostrarExtra", "Inibir Campo Extras e Fantasia", 0, 2);
  CKMostrarExtra->setChecked(true);
  g->addWidget(new QLabel(QStringLiteral("  Tamanho Letra Preço"), padrao), 1, 2);
  FontPreco = new QLineEdit(QStringLiteral("7"), padrao);
  FontPreco->setObjectName(QStringLiteral("FontPreco"));
  FontPreco->setMaximumWidth(40);
  g->addWidget(FontPreco, 1, 3);
  g->addWidget(new QLabel(QStringLiteral("  Tipo de etiqueta"), padrao), 2, 2);
  EdImpressoraBarra = new QLineEdit(padrao);
  EdImpressoraBarra->setObjectName(QStringLiteral("EdImpressoraBarra"));
  // The label type comes from the configuration and is not typed here, yet the print steps read it
  // back from this field's text.
  EdImpressoraBarra->setReadOnly(true);
  g->addWidget(EdImpressoraBarra, 2, 3);
  PgOpcoes->addTab(padrao, QStringLiteral("Padrão"));

  auto* varios = new QWidget;
  auto* v = new QGridLayout(varios);
  // The row order is the price order: row i belongs to edits[i] and Qt(i+1), and Opcoes collects
  // captions and instalments in the same sequence.
  const char* const legendas[4][2] = {{"EdPrecoVenda", "Preço de Venda"},
                                      {"EdPrecoPromocao", "Preço Promoção"},
                                      {"EdPrecoRevenda", "Preço de Revenda"},
                                      {"EdPromocaoRevenda", "Promoção de Revenda"}};
  // Addresses of the member pointers, so that the loop can assign the members themselves.
  QLineEdit** edits[4] = {&EdPrecoVenda, &EdPrecoPromocao, &EdPrecoRevenda, &EdPromocaoRevenda};
  for (int i = 0; i < 4; ++i) {
    *edits[i] = new QLineEdit(QString::fromUtf8(legendas[i][1]), varios);
    (*edits[i])->setObjectName(QString::fromLatin1(legendas[i][0]));
    v->addWidget(new QLabel(QStringLiteral("Preço %1").arg(i + 1), varios), i, 0);
    v->addWidget(*edits[i], i, 1);
    v->addWidget(new QLabel(QStringLiteral("Qtde Parcelas"), varios), i, 2);
    QLineEdit*& parcela = i == 0 ? Qt1 : i == 1 ? Qt2 : i == 2 ? Qt3 : Qt4;
    parcela = new QLineEdit(QStringLiteral("1"), varios);
    parcela->setObjectName(QStringLiteral("Qt%1").arg(i + 1));
    parcela->setMaximumWidth(50);
    v->addWidget(parcela, i, 3);
  }
  PgOpcoes->addTab(varios, QStringLiteral("Vários Preços"));
  raiz->addWidget(PgOpcoes);

  // Entering an option edit colours it light yellow; leaving restores it
  // (the general font at least 4).
  for (QLineEdit* e : {FontSize, FontPreco, EdPrecoVenda, EdPrecoPromocao, EdPrecoRevenda, EdPromocaoRevenda, Qt1, Qt2,
                       Qt3, Qt4})
    e->installEventFilter(this);
}

bool TCodigoBarra::eventFilter(QObject* objeto, QEvent* evento) {
  if (auto* e = qobject_cast<QLineEdit*>(objeto)) {
    if (evento->type() == QEvent::FocusIn) {
      e->setStyleSheet(QStringLiteral("background-color: rgb(255,255,128);"));
    } else if (evento->type() == QEvent::FocusOut) {
      e->setStyleSheet(QString());
      // Runs on leaving any watched edit, not just FontSize: "2" there becomes "4", while "12"
      // stays.
      FontSize->setText(QString::number(std::max(4, inteiroCp(FontSize))));
    }
  }
  if (objeto == DbgCpEtiqueta && evento->type() == QEvent::KeyPress) {
    auto* tecla = static_cast<QKeyEvent*>(evento);
    // An open cell editor takes its own Esc.
    if (tecla->key() == Qt::Key_Escape) {
      // Returning true ends the key here; passed on, it would travel from the grid to the dialog
      // and be handled again.
      close();
      return true;
    }
  }
  // The other events, focus changes included, go on to their widget; colouring an edit does not
  // consume them.
  return QDialog::eventFilter(objeto, evento);
}

void TCodigoBarra::keyPressEvent(QKeyEvent* evento) {
  if (evento->key() == Qt::Key_Escape) {
    // Esc takes the same path as the Esc button instead of QDialog's own reject().
    close();
    return;
  }
  QDialog::keyPressEvent(evento);
}

// The false it returns lets functions with a bool result write `return falhou(erro)`; the others
// ignore it.
bool TCodigoBarra::falhou(const ErroBanco& erro) {
  AtalhosHub::hub().RegistraLog(QStringLiteral("Etiquetas"), erro.Mensagem);
  MostrarMensagem(apelido() + QStringLiteral(", ") + erro.Mensagem + QStringLiteral(" !!!"), kAtencao,
                  QStringLiteral("ERRO"));
  // Balances the wait cursor of a print that stopped half-way. With no override cursor set, Qt
  // does nothing here.
  QApplication::restoreOverrideCursor();
  return false;
}

void TCodigoBarra::CargaConfiguracaoEtiqueta() {
  try {
    m_config = RegrasEtiquetas::LerConfig(m_dados->LerConfig());
  } catch (const ErroBanco& erro) {
    falhou(erro);
    // After a failed read the defaults apply, and the fields below are set from them as well.
    m_config = {};
  }
  EdImpressoraBarra->setText(m_config.Tipo);
  // The box is the negation of the setting: prices on in the configuration leave it unchecked.
  CkSemPreco->setChecked(!m_config.ImprimePreco);
  CkImprimaPrecoAcima->setChecked(m_config.ImprimePrecoAcima);
  CkImprimaPrecoAbaixo->setChecked(m_config.ImprimePrecoAbaixo);
  // An empty font setting keeps what the edit holds, which is "7" in a new window.
  if (!m_config.FontePreco.isEmpty()) FontPreco->setText(m_config.FontePreco);
  if (!m_config.Fonte.isEmpty()) FontSize->setText(m_config.Fonte);
}

void TCodigoBarra::Preparar() {
  CargaConfiguracaoEtiqueta();
  try {
    // Comes before lerFila, so the discarded rows do not appear in the grid.
    m_dados->DescartarSemDescricao();
  } catch (const ErroBanco& erro) {
    falhou(erro);
  }
  lerFila(QStringLiteral("numero"));
  resize(sizeHint());
  if (const QScreen* tela = QGuiApplication::primaryScreen()) {
    const QRect r = tela->availableGeometry();
    const int altura = int(RotinasNumero::TextoParaInteiro(AtalhosHub::hub().Altura.Text));
    // Centres the window, then shifts it down by the configured height without passing the top
    // edge. With 1000 pixels free, a window of 600 and a height of 50, the top is 200 + 50 = 250;
    // with -300 it would be -100 and becomes 0.
    move(r.left() + std::max(0, (r.width() - width()) / 2),
         r.top() + std::max(0, (r.height() - height()) / 2 + altura));
  }
  DbgCpEtiqueta->setFocus();
  // Saving and deleting work on the grid's current row, so one is selected from the start.
  if (DbgCpEtiqueta->rowCount() > 0) DbgCpEtiqueta->setCurrentCell(0, 0);
}

void TCodigoBarra::MostraCpEtiqueta() {
  Preparar();
  // Drops a wait cursor set by whoever opened the window, because the next call may block until it
  // closes.
  QApplication::restoreOverrideCursor();
  MostrarModal()(*this);
}

// Replaces the whole queue in memory. A row that was added but not yet stored exists only there
// and is gone after this call.
void TCodigoBarra::lerFila(const QString& ordem) {
  // Remembered so that a later reload can keep the order the user chose.
  m_ordem = ordem;
  try {
    m_fila = m_dados->LerFila(ordem);
  } catch (const ErroBanco& erro) {
    falhou(erro);
    // An empty queue rather than the old one, so the grid does not show rows that could not be
    // read.
    m_fila.clear();
  }
  preencherGrade();
  // An order without a column of its own, such as "numero", leaves the first title highlighted.
  int coluna = 0;
  for (int i = 0; i < int(std::size(kColunasCpEtiqueta)); ++i)
    if (ordem == QLatin1String(kColunasCpEtiqueta[i][1])) coluna = i;
  // The colour comes from a hook that may not be set; dark blue stands in for it. The mask below
  // strips the alpha byte that rgb() includes.
  const QColor solida = Vizinhos().CorSolida ? Vizinhos().CorSolida() : QColor(0, 0, 128);
  DestacarTituloGrade(DbgCpEtiqueta, int(solida.rgb() & 0xFFFFFF), 0xFFFFFF, coluna);
}

void TCodigoBarra::preencherGrade() {
  m_preenchendo = true;
  DbgCpEtiqueta->setRowCount(int(m_fila.size()));
  for (int i = 0; i < int(m_fila.size()); ++i) preencherLinha(i);
  m_preenchendo = false;
}

// `linha` must be a valid index of m_fila and an existing grid row; neither is checked here.
void TCodigoBarra::preencherLinha(int linha) {
  // The earlier value is put back at the end instead of false. Called from preencherGrade, the
  // flag therefore stays on for the remaining rows.
  const bool antes = m_preenchendo;
  m_preenchendo = true;
  const RegrasEtiquetas::TItemEtiqueta& i = m_fila[size_t(linha)].Item;
  const QString textos[] = {i.Codigo,
                            i.CodigoFornecedor,
                            i.Descricao,
                            RotinasNumero::TextoGeral(i.Qtde),
                            valorGradeCp(i.Precos[0]),
                            valorGradeCp(i.Precos[1]),
                            valorGradeCp(i.Precos[2]),
                            valorGradeCp(i.Precos[3])};
  for (int c = 0; c < int(std::size(textos)); ++c) {
    auto* item = new QTableWidgetItem(textos[c]);
    if (c == kColDescricaoCp || c == kColPreco1Cp) {
      // Read-only cells grey.
      item->setFlags(item->flags() & ~Qt::ItemIsEditable);
      item->setBackground(QColor(0xC0, 0xC0, 0xC0));
    }
    if (c >= 3) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The table takes ownership of the new item and deletes the one it replaces, so a pointer to
    // an old cell of this row is invalid afterwards.
    DbgCpEtiqueta->setItem(linha, c, item);
  }
  m_preenchendo = antes;
}

void TCodigoBarra::celulaAlterada(QTableWidgetItem* item) {
  if (m_preenchendo || !item) return;
  const int linha = item->row(), coluna = item->column();
  if (linha < 0 || linha >= int(m_fila.size())) return;
  // CpEtiquetaBeforePost and digitarCodigo act on the current row, which need not be the row that
  // changed.
  DbgCpEtiqueta->setCurrentCell(linha, coluna);
  const QString texto = item->text().trimmed();
  RegrasEtiquetas::TItemEtiqueta& i = m_fila[size_t(linha)].Item;
  switch (coluna) {
    // Both code columns may refill the row and so delete `item`; its text was copied above and it
    // is not touched again.
    case 0: CpEtiquetacodigoSetText(texto); return;
    case 1: CpEtiquetacodigofornecedorSetText(texto); return;
    case 3: i.Qtde = RotinasNumero::TextoParaValor(texto); break;
    // Price columns start at 4, so column 5 writes Precos[1] and column 7 writes Precos[3]. Column
    // 4 is read-only and has no case.
    case 5: case 6: case 7: i.Precos[size_t(coluna - 4)] = RotinasNumero::TextoParaValor(texto); break;
    default: return;
  }
  CpEtiquetaBeforePost();
}

void TCodigoBarra::CpEtiquetacodigoSetText(const QString& texto) { digitarCodigo(texto, false); }

void TCodigoBarra::CpEtiquetacodigofornecedorSetText(const QString& texto) { digitarCodigo(texto, true); }

void TCodigoBarra::digitarCodigo(const QString& texto, bool porFabrica) {
  const int linha = DbgCpEtiqueta->currentRow();
  if (linha < 0 || linha >= int(m_fila.size())) return;
  std::optional<TProdutoEtiqueta> p;
  try {
    p = m_dados->Produto(texto, porFabrica);
  } catch (const ErroBanco& erro) {
    // `p` stays empty after an error, so the branch below also restores the row and reports the
    // code as not found.
    falhou(erro);
  }
  if (!p) {
    // The typed text is dropped.
    preencherLinha(linha);
    MostrarMensagem(apelido() + (porFabrica ? QStringLiteral(" código fornecedor não encontrado !!!")
                                            : QStringLiteral(" código não encontrado !!!")),
                    kAtencao, QStringLiteral("OK"));
    return;
  }
  RegrasEtiquetas::TItemEtiqueta& i = m_fila[size_t(linha)].Item;
  // The typed text is kept for the code that was searched, and the other code is taken from the
  // product.
  i.Codigo = porFabrica ? p->Codigo : texto;
  i.CodigoFornecedor = porFabrica ? texto : p->CodigoFornecedor;
  // A new product starts again with one label, whatever quantity the row had. Of the four prices
  // only the first is replaced.
  i.Qtde = 1;
  i.Descricao = p->Descricao;
  i.Precos[0] = p->PrecoVenda;
  preencherLinha(linha);
  // Stores the row at once; for a row just added, this is the point where it reaches the database.
  CpEtiquetaBeforePost();
}

// True only when the current row was written. No row selected, a refused quantity and a database
// error all give false.
bool TCodigoBarra::CpEtiquetaBeforePost() {
  const int linha = DbgCpEtiqueta->currentRow();
  if (linha < 0 || linha >= int(m_fila.size())) return false;
  TLinhaFilaEtiqueta& l = m_fila[size_t(linha)];
  // Refuses zero and negative quantities before anything is written, so the stored row keeps its
  // former values.
  if (!(l.Item.Qtde > 0)) {
    MostrarMensagem(apelido() + QStringLiteral(", quantidade não pode ser menor ou igual a zero !!!"), kAtencao,
                    QStringLiteral("OK"));
    DbgCpEtiqueta->setFocus();
    return false;
  }
  try {
    // A record number above 0 marks a stored row. The number Inserir returns is kept, so the next
    // save updates that row instead of inserting a second one.
    if (l.Recno > 0) m_dados->Atualizar(l);
    else l.Recno = m_dados->Inserir(l);
  } catch (const ErroBanco& erro) {
    return falhou(erro);
  }
  return true;
}

void TCodigoBarra::BtEtiquetaIncluirClick() {
  // The new row lives only in m_fila until an edit or the save button gets it through
  // CpEtiquetaBeforePost.
  m_fila.push_back(TLinhaFilaEtiqueta{});
  const int linha = int(m_fila.size()) - 1;
  // The grid row has to exist before preencherLinha can place items in it.
  DbgCpEtiqueta->setRowCount(int(m_fila.size()));
  preencherLinha(linha);
  DbgCpEtiqueta->setCurrentCell(linha, 0);
  DbgCpEtiqueta->setFocus();
}

void TCodigoBarra::BtEtiquetaExcluirClick() {
  const int linha = DbgCpEtiqueta->currentRow();
  if (linha < 0 || linha >= int(m_fila.size())) return;
  try {
    // The stored row goes first: if that fails, the function leaves and grid and queue still agree
    // with the database. A row never stored has nothing to delete there.
    if (m_fila[size_t(linha)].Recno > 0) m_dados->Excluir(m_fila[size_t(linha)].Recno);
  } catch (const ErroBanco& erro) {
    falhou(erro);
    return;
  }
  m_fila.erase(m_fila.begin() + linha);
  preencherGrade();
  // The selection stays at the same position, or moves to the new last row: deleting index 2 of
  // three rows selects index 1.
  if (!m_fila.empty()) DbgCpEtiqueta->setCurrentCell(std::min(linha, int(m_fila.size()) - 1), 0);
}

void TCodigoBarra::BtEtiquetaSalvarClick() {
  // A cell being typed was committed when the button took the focus.
  CpEtiquetaBeforePost();
}

void TCodigoBarra::BtEtiquetaSerialClick() {
  try {
    m_dados->ExpandirSeries();
  } catch (const ErroBanco& erro) {
    falhou(erro);
  }
  // Reloads after a failure too, so the grid shows what the database holds now, in the order last
  // chosen.
  lerFila(m_ordem);
  if (DbgCpEtiqueta->rowCount() > 0) DbgCpEtiqueta->setCurrentCell(0, 0);
}

void TCodigoBarra::BtEtiquetaLimparClick() {
  // Only "SIM" goes on; any other answer leaves the queue as it is.
  if (MostrarMensagem(apelido() + QStringLiteral(", deseja realmente apagar todos os registros de geração de etiquetas ?"),
                      kResponda, QStringLiteral("?"), 0, CorMensagem::Amarelo) != QLatin1String("SIM"))
    return;
  try {
    m_dados->LimparFila();
  } catch (const ErroBanco& erro) {
    falhou(erro);
  }
  lerFila(QStringLiteral("numero"));
}

void TCodigoBarra::TituloClick(int coluna) {
  if (coluna < 0 || coluna >= int(std::size(kColunasCpEtiqueta))) return;
  // The order passed on is a column name from the fixed table, not the visible title.
  lerFila(QString::fromLatin1(kColunasCpEtiqueta[coluna][1]));
}

// Reads the widgets, not m_config, so changes made on the screen count for this print without
// being saved.
RegrasEtiquetas::TOpcoesEtiqueta TCodigoBarra::Opcoes() const {
  RegrasEtiquetas::TOpcoesEtiqueta o;
  o.CodigoFabrica = CkCodigoFabrica->isChecked();
  o.Local = CkLocal->isChecked();
  o.Linha = CkLinha->isChecked();
  o.SemPreco = CkSemPreco->isChecked();
  o.PrecoAcima = CkImprimaPrecoAcima->isChecked();
  o.PrecoAbaixo = CkImprimaPrecoAbaixo->isChecked();
  o.MostrarExtra = CKMostrarExtra->isChecked();
  // The minimum is applied again because FontSize may not have lost the focus yet, and the filter
  // corrects it only then.
  o.Fonte = std::max(4, inteiroCp(FontSize));
  o.FontePreco = inteiroCp(FontPreco);
  o.Legendas = {EdPrecoVenda->text(), EdPrecoPromocao->text(), EdPrecoRevenda->text(), EdPromocaoRevenda->text()};
  for (int i = 0; i < 4; ++i) o.Parcelas[size_t(i)] = inteiroCp(parcelas()[size_t(i)]);
  return o;
}

bool TCodigoBarra::visualizar(const QString& tipo, const RegrasEtiquetas::TOpcoesEtiqueta& opcoes) {
  bool conhecido = false;
  RegrasEtiquetas::TFolhaEtiqueta folha = RegrasEtiquetas::FolhaDoTipo(tipo, m_config, opcoes, &conhecido);
  // A type without a sheet opens nothing and shows no message; the caller sees only the false.
  if (!conhecido) return false;
  std::vector<QMap<QString, QString>> linhas;
  try {
    // The lines come from the database, so GravarLinhas must have run first. Real and test prints
    // share this path.
    linhas = m_dados->LerLinhas();
  } catch (const ErroBanco& erro) {
    return falhou(erro);
  }
  m_relatorio = std::make_unique<TImpCodigoBarra>(std::move(folha), std::move(linhas));
  delete m_previa.data();
  PreImpressaoRelatorio(this, m_relatorio.get(), QStringLiteral("N"), false, QStringLiteral("V"), QString());
  // The preview is worked while the label window waits under it.
  if (TPreImprimeNovo* previa = PreImprimeNovo.data()) {
    // Kept so that the next print or the destructor can remove this preview.
    m_previa = previa;
    // Qt applies a changed modality only when a window is shown again, hence the hide and show.
    // Application modality lets the preview take input although this dialog is itself run modally.
    previa->hide();
    previa->setWindowModality(Qt::ApplicationModal);
    previa->show();
  }
  return true;
}

void TCodigoBarra::BtEtiquetaSigaClick() {
  // In test mode neither the queue nor the factory-code step is used.
  if (SigaTeste) {
    SigaCpTeste();
    return;
  }
  const QString fantasia = AtalhosHub::hub().NomeEmpresa.Text;
  // Each early return below goes through falhou, which restores the cursor; the normal path does
  // so before the preview.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    if (CodigoFabrica->isChecked()) m_dados->CodigosDeFabrica();
  } catch (const ErroBanco& erro) {
    falhou(erro);
    return;
  }
  // The step above works on the stored queue, so m_fila has to be read again before the labels are
  // built from it.
  lerFila(QStringLiteral("numero"));
  const QString tipo = EdImpressoraBarra->text();
  RegrasEtiquetas::TOpcoesEtiqueta opcoes = Opcoes();
  std::vector<RegrasEtiquetas::TItemEtiqueta> itens;
  for (const TLinhaFilaEtiqueta& l : m_fila) itens.push_back(l.Item);
  // Instalment counts are passed only for the several-prices type; the others get four zeros,
  // whatever the second tab holds.
  const auto linhas = RegrasEtiquetas::MontarLinhas(itens, tipo, m_config.QtdeColunas, fantasia,
                                       tipo == RegrasEtiquetas::kVariosPrecos ? opcoes.Parcelas : std::array<int, 4>{0, 0, 0, 0});
  try {
    // Must come before visualizar, which takes its lines from the database and not from this
    // vector.
    m_dados->GravarLinhas(linhas);
  } catch (const ErroBanco& erro) {
    falhou(erro);
    return;
  }
  QApplication::restoreOverrideCursor();
  // I25 needs both conditions: no type or the generic one, and that barcode kind in the
  // configuration. Other types ignore the setting.
  opcoes.I25 = (tipo.isEmpty() || tipo == RegrasEtiquetas::kGenerica) && m_config.TipoEan == RegrasEtiquetas::kI25;
  visualizar(tipo, opcoes);
  if (DbgCpEtiqueta->rowCount() > 0) DbgCpEtiqueta->setCurrentCell(0, 0);
}

void TCodigoBarra::SigaCpTeste() {
  // Reloading also resets the price boxes, and the fonts where configured, so the test shows the
  // configuration rather than changes made on the screen.
  CargaConfiguracaoEtiqueta();
  const QString tipo = EdImpressoraBarra->text();
  // The types that have a test preview. For the others the test lines are stored all the same, but
  // no preview opens.
  const bool comTeste = tipo.isEmpty() || tipo == RegrasEtiquetas::kGenerica || tipo == RegrasEtiquetas::kVariosPrecos ||
                        tipo == RegrasEtiquetas::kJet2Linhas || tipo == RegrasEtiquetas::kJet3Linhas || tipo == RegrasEtiquetas::kJet2Colunas;
  // bounded() excludes its limit, so the generated numbers run from 0 to 999999998.
  const auto linhas = RegrasEtiquetas::LinhasTeste([] { return qint64(QRandomGenerator::global()->bounded(999999999)); });
  try {
    m_dados->GravarLinhas(linhas);
  } catch (const ErroBanco& erro) {
    falhou(erro);
    return;
  }
  if (!comTeste) return;
  RegrasEtiquetas::TOpcoesEtiqueta opcoes = Opcoes();
  opcoes.Teste = true;
  visualizar(tipo, opcoes);
}

bool EntradaCodigoBarra(const QStringList&) {
  auto* janela = new TCodigoBarra;
  // The window deletes itself on closing, so `janela` must not be used after the call below, which
  // by default returns only once it is closed.
  janela->setAttribute(Qt::WA_DeleteOnClose);
  janela->MostraCpEtiqueta();
  // Says that the entry was handled, not that labels were printed; errors were already told inside
  // the window.
  return true;
}
