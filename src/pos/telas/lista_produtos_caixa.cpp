/*
 * Searches the product table and hands the chosen code back through the hub's `Produto`. `Mostrar`
 * sets the base condition and opens the first list; typing, title clicks and the supplier filter
 * each build a new statement and pass it to `abrir`, which empties the grid and has `lerPagina`
 * read the first page. Scrolling or moving to the last row calls `lerPagina` again, so the
 * statement, order, offset and kept pages are shared state that must change together. A choice
 * runs from `EscolherProduto`, through the price panel when that is enabled, to a confirmation
 * panel, and `TransfereClick` then writes the code. Keys reach all of this through `eventFilter`
 * and `Tecla`, before the widget itself handles them.
 */
#include "pos/telas/lista_produtos_caixa.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

#include "platform/impressora_sistema.h"
#include "pos/regras/itens_caixa.h"
#include "pos/telas/grade_itens_venda.h"
#include "schema/carga_configuracao.h"
#include "shared/dados/configuracao.h"
#include "shared/janelas_ajudas.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "shared/variaveis.h"
#include "shared/vizinhos.h"
#include "stock/telas/grade_saldo.h"

namespace {

using AtalhosHub::hub;

// The grid's columns: field and title.
const std::pair<const char*, const char*> kColunasLista[] = {
    {"codigo", "Código"},          {"codigofornecedor", "Cód Fábrica"},        {"unidade", "Und"},
    {"descricao", "Descrição"},    {"trib", "Trib"},                           {"saldo", "Saldo"},
    {"precovenda", "Preço R$"},    {"precopromocao", "Promoção"},              {"precorevenda", "Revenda"},
    {"precopromocaorevenda", "Prom Revenda"}, {"fornecedor", "Fornecedor"},   {"indic_arredondamento", "IAT"},
    {"indic_producao", "IPPT"}};
// Must stay the position of "trib" in `kColunasLista`. The code below also addresses columns by
// plain number (0 code, 1 factory code, 3 description, 6 sale price, 7 promotion), so moving a
// column means changing those too.
constexpr int kColunaTribLista = 4;
// The four prices (money columns), from the sale price on.
constexpr int kPrimeiroPrecoLista = 6, kUltimoPrecoLista = 9;
// The fields read for the panels below the grid and for the grid balance.
const char* const kDetalhesLista[] = {"empresa",  "saldo",      "estoqueextra1", "localizacao", "embalagem",
                                      "fornecedor", "observacao", "detalhada",     "precocusto"};
// The server's answer to an index hint naming an index the table lacks.
constexpr unsigned kIndiceInexistenteLista = 1176;

// The product fields a page of the list reads: the grid's columns, the tax
// and colour fields, the record number and the details. A search of the
// product table alone asks for these, not for all of its columns (its
// pictures and texts among them).
QString CamposDaLista() {
  // Built on the first call and kept, since the field tables are constant.
  static const QString campos = [] {
    QStringList c;
    const auto mais = [&c](const char* campo) {
      // "saldo" and "fornecedor" stand both among the grid's columns and among the details; the
      // check puts each in the statement once.
      if (!c.contains(QLatin1String(campo))) c << QLatin1String(campo);
    };
    // "trib" is left out because no such field is read: `TribDoProduto` works its text out for
    // each row.
    for (size_t i = 0; i < std::size(kColunasLista); ++i)
      if (int(i) != kColunaTribLista) mais(kColunasLista[i].first);
    for (const char* campo : {"tipoproduto", "tributaria", "cobraricms", "cobraricmssubstituicao", "minimo", "recno"})
      mais(campo);
    for (const char* campo : kDetalhesLista) mais(campo);
    return c.join(QLatin1Char(','));
  }();
  return campos;
}
// `sql` reading only the list's fields when it reads the product table
// alone ("select * from estoque ..."); any other statement as it is.
QString ComCamposDaLista(const QString& sql) {
  // The space at the end is part of the match: without it a statement on a table such as
  // `estoquereferencia` would pass as one on `estoque`.
  static const QString todos = QStringLiteral("select * from estoque ");
  if (!sql.startsWith(todos, Qt::CaseInsensitive) || sql.contains(QLatin1String(" join "), Qt::CaseInsensitive))
    return sql;
  // `mid(8)` drops the seven characters of "select " and the asterisk, so "select * from estoque
  // where x" becomes "select codigo,... from estoque where x".
  return QStringLiteral("select ") + CamposDaLista() + sql.mid(8);
}

// The colours of a product's row, later rules winning: balance below the
// minimum, then the product kind.
struct CorDaLinha {
  // A colour not set stays an invalid `QColor`; `lerPagina` tests for that and leaves the grid's
  // own colour in place.
  QColor Fundo, Letra;
};
// Each test overwrites the one before it. A "Serviço" with balance 2 and minimum 5 is first given
// red on white, then ends as white on blue; a product of a kind not named here keeps the red.
CorDaLinha CorDoProduto(const QString& tipo, double saldo, double minimo) {
  CorDaLinha c;
  // Strictly below: a balance equal to the minimum is not marked, so a product with both at zero
  // keeps the normal colours.
  if (saldo < minimo) c = {Qt::white, Qt::red};
  if (tipo == QStringLiteral("Serviço")) c = {QColor(0x8A, 0x8A, 0xFF), Qt::white};
  if (tipo == QStringLiteral("Matéria Prima")) c = {QColor(0x95, 0xFF, 0x95), Qt::black};
  if (tipo == QStringLiteral("Patrimônio")) c = {QColor(0x80, 0x00, 0x80), Qt::white};
  if (tipo == QStringLiteral("Consumo")) c = {QColor(0x00, 0xFF, 0xFF), Qt::black};
  if (tipo == QStringLiteral("Locação")) c = {QColor(0xFF, 0xA8, 0x7D), Qt::black};
  return c;
}

// Tells whether the active system has the tax code looked up in the `tributo` rows loaded by the
// constructor. Without `Variaveis` the name is empty and the answer is false.
bool listaConsultaTributo() {
  const QString s = Variaveis ? QString(Variaveis->SistemaAtivo) : QString();
  return s == QStringLiteral("Frente de Caixa") || s == QStringLiteral("Ótica") || s == QStringLiteral("Melvora") ||
         s == QStringLiteral("Mirel") || s == QStringLiteral("Lume Negro");
}

// The object name is what `textoCampo` searches by, so it has to match the name given there.
QLineEdit* campoLista(QWidget* pai, const char* nome) {
  auto* e = new QLineEdit(pai);
  e->setObjectName(QString::fromUtf8(nome));
  return e;
}

// A field that only shows data: the user can neither type in it nor reach it by Tab or click,
// while `mostrarDetalhes` can still set its text.
QLineEdit* detalheLista(QWidget* pai, const char* nome) {
  QLineEdit* e = campoLista(pai, nome);
  e->setReadOnly(true);
  e->setFocusPolicy(Qt::NoFocus);
  return e;
}

QPushButton* botaoLista(QWidget* pai, const char* nome, const QString& texto, const QString& dica) {
  auto* b = new QPushButton(texto, pai);
  b->setObjectName(QString::fromUtf8(nome));
  b->setToolTip(dica);
  return b;
}

// Packs a colour with blue in the high byte and red in the low one, the reverse of Qt's own order:
// pure red (255, 0, 0) gives 0x0000FF.
int valorDaCorLista(const QColor& c) { return (c.blue() << 16) | (c.green() << 8) | c.red(); }

}  // namespace

// Builds the widgets and reads the preferences but lists nothing; that waits for `Mostrar`. The
// column visibility, titles and labels are taken from the configuration here, so a change to it
// shows only in a window made afterwards.
TListaProdutosCaixa::TListaProdutosCaixa(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TListaProdutosCaixa"));
  setWindowTitle(QStringLiteral("Relação de Produtos e Serviços"));
  // `MostrarListaProdutosCaixa` keeps the window on the stack, and Qt deleting it on close would
  // free memory that was not allocated by `new`.
  setAttribute(Qt::WA_DeleteOnClose, false);
  TFormProceda& p = hub();
  // A company captured in an earlier search would otherwise still be in the hub and be taken for
  // this product's.
  p.EmpresaCaptura.Text.clear();
  auto* raiz = new QVBoxLayout(this);
  auto* busca = new QGridLayout;
  DescricaoProduto = campoLista(this, "DescricaoProduto");
  CodProduto = campoLista(this, "CodProduto");
  SubGrupo = campoLista(this, "SubGrupo");
  CodExtra1 = campoLista(this, "CodExtra1");
  CodFornecedor = campoLista(this, "CodFornecedor");
  EdFornecedor = campoLista(this, "EdFornecedor");
  EdReferencia = campoLista(this, "EdReferencia");
  ComoFiltrar = new QComboBox(this);
  ComoFiltrar->setObjectName(QStringLiteral("ComoFiltrar"));
  ComoFiltrar->addItems({QStringLiteral("começando com"), QStringLiteral("em qualquer parte"),
                         QStringLiteral("exatamente igual"), QStringLiteral("diferente"),
                         QStringLiteral("descrição detalhada")});
  // The array holds plain C strings, so a configured `NomeExtra1` can't go in it directly: a null
  // title stands for it and the loop puts the name in its place.
  const std::pair<const char*, QWidget*> campos[] = {
      {"Descrição", DescricaoProduto}, {"Código", CodProduto},        {"SubGrupo", SubGrupo},
      {NomeExtra1.isEmpty() ? "Extra" : nullptr, CodExtra1},           {"Cód. Fábrica", CodFornecedor},
      {"Fornecedor", EdFornecedor},    {"Referência", EdReferencia},  {"Como filtrar", ComoFiltrar}};
  int i = 0;
  for (const auto& [rotulo, w] : campos) {
    const QString texto = rotulo ? QString::fromUtf8(rotulo) : NomeExtra1;
    QWidget* titulo = nullptr;
    if (w == EdFornecedor) {
      // A click on the supplier's title opens the supplier search.
      LbFornecedor = botaoLista(this, "LbFornecedor", texto, QStringLiteral("Relação de Fornecedores"));
      LbFornecedor->setFlat(true);
      // The title never takes the keyboard focus, so Tab goes from field to field and a click on
      // it doesn't pull the focus to the button.
      LbFornecedor->setFocusPolicy(Qt::NoFocus);
      LbFornecedor->setStyleSheet(QStringLiteral("text-align: left; text-decoration: underline; padding: 0;"));
      connect(LbFornecedor, &QPushButton::clicked, this, [this] { LbFornecedorClick(); });
      titulo = LbFornecedor;
    } else {
      auto* rotuloCampo = new QLabel(texto, this);
      if (w == DescricaoProduto) LbDescricao = rotuloCampo;
      if (w == ComoFiltrar) rotuloCampo->setObjectName(QStringLiteral("LbComoFiltrar"));
      titulo = rotuloCampo;
    }
    busca->addWidget(titulo, 0, i);
    busca->addWidget(w, 1, i++);
  }
  busca->setColumnStretch(0, 3);
  raiz->addLayout(busca);
  DbgProduto = new QTableWidget(0, int(std::size(kColunasLista)), this);
  DbgProduto->setObjectName(QStringLiteral("DbgProduto"));
  // Titles measured for their size only when they change, not at each page
  // of rows put in.
  DbgProduto->setHorizontalHeader(new TTitulosGradeItens(DbgProduto));
  QStringList titulos;
  for (const auto& c : kColunasLista) titulos << QString::fromUtf8(c.second);
  // The price titles are the company's names of its four prices.
  const QString* nomesPrecos[] = {&NomePrecoVenda, &NomePrecoPromocao, &NomePrecoRevenda, &NomePrecoPromocaoRevenda};
  // The names are in the order of columns 6 to 9, hence the index `c - 6`. A price the company has
  // not named keeps the title from `kColunasLista`.
  for (int c = kPrimeiroPrecoLista; c <= kUltimoPrecoLista; ++c)
    if (!nomesPrecos[c - kPrimeiroPrecoLista]->isEmpty()) titulos[c] = *nomesPrecos[c - kPrimeiroPrecoLista];
  DbgProduto->setHorizontalHeaderLabels(titulos);
  DbgProduto->setSelectionBehavior(QAbstractItemView::SelectRows);
  DbgProduto->setStyleSheet(QStringLiteral("QTableWidget::item:selected { background-color: yellow; color: black; }"));
  DbgProduto->setEditTriggers(QAbstractItemView::NoEditTriggers);
  DbgProduto->verticalHeader()->hide();
  // A hidden column is still in the grid and still filled, so column numbers stay the same
  // whatever is shown and code such as `EscolherProduto` can read a cell by its number.
  DbgProduto->setColumnHidden(ColunaDoCampo("saldo"), !ExibirSaldo);
  DbgProduto->setColumnHidden(ColunaDoCampo("precopromocao"), !ExibirPrecoPromocaoRevenda);
  DbgProduto->setColumnHidden(ColunaDoCampo("precorevenda"), !ExibirPrecoRevenda);
  DbgProduto->setColumnHidden(ColunaDoCampo("precopromocaorevenda"), !ExibirPrecoPromocaoRevenda);
  DbgProduto->setColumnHidden(ColunaDoCampo("fornecedor"), !ExibirFornecedor);
  // A `QHeaderView` set in place of the table's own is not clickable by default, and without
  // clicks `sectionClicked` would not reach `TituloClick`.
  DbgProduto->horizontalHeader()->setSectionsClickable(true);
  connect(DbgProduto->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { TituloClick(c); });
  raiz->addWidget(DbgProduto, 1);

  // The colours of the rows: a balance below the minimum and each kind.
  auto* legenda = new QHBoxLayout;
  // The empty kind stands for the low balance, which is not a kind of product.
  const std::pair<const char*, const char*> cores[] = {{"Saldo abaixo mínimo", ""},
                                                       {"Matéria Prima", "Matéria Prima"},
                                                       {"Patrimônio", "Patrimônio"},
                                                       {"Serviços", "Serviço"},
                                                       {"Locação", "Locação"},
                                                       {"Consumo", "Consumo"}};
  for (const auto& [texto, tipo] : cores) {
    // The legend asks the same function as the rows, so the two can't drift apart. The empty kind
    // passes balance -1 against minimum 0 and gets the low balance colours; the others pass 0
    // against 0, which is not below, and get the colour of their kind.
    const CorDaLinha cor = CorDoProduto(QString::fromUtf8(tipo), *tipo ? 0 : -1, 0);
    auto* l = new QLabel(QString::fromUtf8(texto), this);
    l->setStyleSheet(QStringLiteral("background-color: %1; color: %2; padding: 1px 6px;")
                         .arg(cor.Fundo.name(), cor.Letra.name()));
    legenda->addWidget(l);
  }
  legenda->addStretch(1);
  raiz->addLayout(legenda);

  // The current product's details.
  auto* detalhes = new QGridLayout;
  EdExtra1 = detalheLista(this, "EdExtra1");
  EdLocalizacao = detalheLista(this, "EdLocalizacao");
  EdEmbalagem = detalheLista(this, "EdEmbalagem");
  EdFornecedorProduto = detalheLista(this, "EdFornecedorProduto");
  EdObservacao = detalheLista(this, "EdObservacao");
  EdDetalhada = detalheLista(this, "EdDetalhada");
  EdEmpresa = detalheLista(this, "EdEmpresa");
  // The caption follows `ExibirPrecoCusto`, the same flag by which `mostrarDetalhes` decides what
  // goes in the field.
  LbEmbalagem = new QLabel(ExibirPrecoCusto ? QStringLiteral("Preço de Custo") : QStringLiteral("Embalagem"), this);
  LbEmpresa = new QLabel(QStringLiteral("Empresa"), this);
  const std::pair<QWidget*, QWidget*> linhas[] = {
      {new QLabel(NomeExtra1.isEmpty() ? QStringLiteral("Extra") : NomeExtra1, this), EdExtra1},
      {new QLabel(QStringLiteral("Localização"), this), EdLocalizacao},
      {LbEmbalagem, EdEmbalagem},
      {new QLabel(QStringLiteral("Fornecedor"), this), EdFornecedorProduto},
      {LbEmpresa, EdEmpresa},
      {new QLabel(QStringLiteral("Observação"), this), EdObservacao},
      {new QLabel(QStringLiteral("Descrição Detalhada"), this), EdDetalhada}};
  int d = 0;
  for (const auto& [rotulo, campo] : linhas) {
    // Five short fields in one row, the notes and the detailed description
    // in the next, each across the row.
    const bool longo = campo == EdObservacao || campo == EdDetalhada;
    // Each caption sits one row above its field. The short ones use rows 0 and 1 in columns 0 to
    // 4, the notes rows 2 and 3, the detailed description rows 4 and 5.
    const int linha = longo ? 2 + (campo == EdDetalhada ? 2 : 0) : 0;
    const int coluna = longo ? 0 : d++;
    detalhes->addWidget(rotulo, linha, coluna, 1, longo ? 5 : 1);
    detalhes->addWidget(campo, linha + 1, coluna, 1, longo ? 5 : 1);
  }
  // Hidden until `Mostrar` or a product with a company brings them up.
  LbEmpresa->hide();
  EdEmpresa->hide();
  raiz->addLayout(detalhes);

  // Confirmation of the product chosen.
  PnEscolha = new QFrame(this);
  PnEscolha->setObjectName(QStringLiteral("PnEscolha"));
  PnEscolha->setFrameShape(QFrame::Panel);
  auto* le = new QHBoxLayout(PnEscolha);
  LbEscolha = new QLabel(PnEscolha);
  BtTransfere = new QPushButton(QStringLiteral("&Transfere"), PnEscolha);
  BtFinalizar = new QPushButton(QStringLiteral("&Finalizar Pesquisa"), PnEscolha);
  BtRefazer = new QPushButton(QStringLiteral("&Refazer Pesquisa"), PnEscolha);
  le->addWidget(LbEscolha, 1);
  for (QPushButton* b : {BtTransfere, BtFinalizar, BtRefazer}) le->addWidget(b);
  PnEscolha->hide();
  raiz->addWidget(PnEscolha);
  connect(BtTransfere, &QPushButton::clicked, this, [this] { TransfereClick(); });
  // Leaves without a product: `Produto` was emptied by `Mostrar` and is written only in
  // `TransfereClick`. The captured company is dropped so the caller doesn't find one without a
  // product.
  connect(BtFinalizar, &QPushButton::clicked, this, [this] {
    hub().EmpresaCaptura.Text.clear();
    reject();
  });
  connect(BtRefazer, &QPushButton::clicked, this, [this] {
    // Hidden before the focus moves: with the panel still visible `eventFilter` would send the
    // focus straight back to `BtFinalizar`.
    PnEscolha->hide();
    TFormProceda::FocaControle(DescricaoProduto);
  });

  // The buttons, each with its pop-up hint; a right click opens the help
  // on the control.
  auto* botoes = new QHBoxLayout;
  BtBuscaProdutoSiga = botaoLista(this, "BtBuscaProdutoSiga", QStringLiteral("Transfere"), QStringLiteral("Transfere"));
  BtBuscaProdutoCaptura = botaoLista(this, "BtBuscaProdutoCaptura", QStringLiteral("Outras Empresas"),
                                     QStringLiteral("Captura produto de outra empresa"));
  BtGrade = botaoLista(this, "BtGrade", QStringLiteral("Grade"), QStringLiteral("Mostra saldo da grade do produto"));
  BtBuscaProdutohelp = botaoLista(this, "BtBuscaProdutohelp", QStringLiteral("Ajuda"),
                                  QStringLiteral("Click Botão Direito do Mouse em Cima da Dúvida"));
  BtBuscaProdutoSaida = botaoLista(this, "BtBuscaProdutoSaida", QStringLiteral("Saída "), QStringLiteral("Saída "));
  for (QPushButton* b : {BtBuscaProdutoSiga, BtBuscaProdutoCaptura, BtGrade, BtBuscaProdutohelp, BtBuscaProdutoSaida}) {
    // In a `QDialog` Enter presses an auto-default button; here Enter in a field or in the grid
    // belongs to `Tecla`. The confirmation panel's buttons keep the default, so Enter presses the
    // one with the focus.
    b->setAutoDefault(false);
    botoes->addWidget(b);
  }
  botoes->addStretch(1);
  raiz->addLayout(botoes);
  connect(BtBuscaProdutoSiga, &QPushButton::clicked, this, [this] { EscolherProduto(); });
  connect(BtBuscaProdutoCaptura, &QPushButton::clicked, this, [this] { BtBuscaProdutoCapturaClick(); });
  connect(BtGrade, &QPushButton::clicked, this, [this] { BtGradeClick(); });
  connect(BtBuscaProdutohelp, &QPushButton::clicked, this, [] {
    if (FormProceda) hub().ChamaAjuda(QStringLiteral("TListaProdutosCaixa"));
  });
  connect(BtBuscaProdutoSaida, &QPushButton::clicked, this, [this] { reject(); });
  // The other companies' balances for the current product, filled by `BtBuscaProdutoCapturaClick`;
  // its Enter and Escape go to `CapturaTecla`.
  PnCaptura = new QFrame(this);
  PnCaptura->setObjectName(QStringLiteral("PnCaptura"));
  auto* lc = new QVBoxLayout(PnCaptura);
  DbgCaptura = new QTableWidget(0, 2, PnCaptura);
  DbgCaptura->setObjectName(QStringLiteral("DbgCaptura"));
  DbgCaptura->setHorizontalHeaderLabels({QStringLiteral("Empresa"), QStringLiteral("Saldo")});
  DbgCaptura->verticalHeader()->hide();
  DbgCaptura->setEditTriggers(QAbstractItemView::NoEditTriggers);
  DbgCaptura->installEventFilter(this);
  lc->addWidget(DbgCaptura);
  PnCaptura->hide();
  raiz->addWidget(PnCaptura);

  // Prices by payment method.
  PnPreco = new QFrame(this);
  PnPreco->setObjectName(QStringLiteral("PnPreco"));
  auto* lp = new QVBoxLayout(PnPreco);
  lp->addWidget(new QLabel(QStringLiteral("Escolha o Preço (1) ou (2)"), PnPreco));
  DbgPreco = new QTableWidget(0, 3, PnPreco);
  DbgPreco->setObjectName(QStringLiteral("DbgPreco"));
  DbgPreco->setHorizontalHeaderLabels({QStringLiteral("Forma"), QStringLiteral("(1)"), QStringLiteral("(2)")});
  DbgPreco->setColumnWidth(0, 200);
  DbgPreco->verticalHeader()->hide();
  DbgPreco->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lp->addWidget(DbgPreco);
  PnPreco->hide();
  // Whether the panel is enabled serves as the switch for choosing a price.
  // `MostrarListaProdutosCaixa` turns it on, and `EscolherProduto` then goes through `MostraPreco`
  // before the confirmation.
  PnPreco->setEnabled(false);
  raiz->addWidget(PnPreco);

  // Without the filter a field would only edit its text: the search while typing, Enter, the
  // arrows and Escape are all handled in `Tecla`.
  for (QLineEdit* e : {DescricaoProduto, CodProduto, SubGrupo, CodExtra1, CodFornecedor, EdFornecedor, EdReferencia})
    e->installEventFilter(this);
  DbgProduto->installEventFilter(this);
  DbgPreco->installEventFilter(this);
  connect(DbgProduto, &QTableWidget::cellDoubleClicked, this, [this] { EscolherProduto(); });
  // The next page as the grid reaches its end.
  connect(DbgProduto->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int valor) {
    if (valor >= DbgProduto->verticalScrollBar()->maximum()) lerPagina();
  });
  connect(DbgProduto, &QTableWidget::currentCellChanged, this, [this](int linha) {
    // Covers the keyboard, which can reach the last row without the scroll bar having moved to its
    // end. With rows 0 to 49 loaded, arriving at row 49 brings in rows 50 to 99.
    if (linha >= DbgProduto->rowCount() - 1) lerPagina();
    mostrarDetalhes(linha);
  });
  // Rate and fiscal code by tax code, read once so that `lerPagina` needs no query per row. A
  // failure is only logged: the window still works, with no tax row found for any product.
  try {
    TConsulta t(&p.VarnelLocal);
    t.SetSQL(QStringLiteral("select codigo,icms,codigofiscal from tributo"));
    t.Open();
    for (; !t.Eof(); t.Next()) m_tributos.insert(t.Fields(0).AsString(), {t.Fields(1).AsFloat(), t.Fields(2).AsString()});
  } catch (const ErroBanco& e) {
    p.RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
  }

  // The match method the company prefers.
  if (p.OpcaoAtiva(QStringLiteral("listaprodutodetalhada"))) {
    // Position 4 is the detailed description, which `buscar` tests by number; the order of the
    // items added to `ComoFiltrar` must therefore hold. This option wins when both are on.
    ComoFiltrar->setCurrentIndex(4);
    if (auto* rotulo = findChild<QLabel*>(QStringLiteral("LbComoFiltrar")))
      rotulo->setToolTip(
          QStringLiteral("busca na detalhada só funciona se estiver em minusculo os dados no cadastro"));
  } else if (p.OpcaoAtiva(QStringLiteral("listaprodutoqualquerpartedescricao"))) {
    ComoFiltrar->setCurrentIndex(1);
  }
  // Affects both the first order, highest balance first, and the later ones, since `TituloClick`
  // passes it to `ReordenarBusca`.
  m_saldoMaior = p.OpcaoAtiva(QStringLiteral("listaprodutosaldomaior"));
  if (m_saldoMaior) m_ordem = QStringLiteral("saldo desc,descricao");
  // With the local option on, typing doesn't query at each character: the search waits for Enter,
  // as the changed caption tells the user.
  m_incremental = !p.EhConfigLocal(QStringLiteral("buscaotimizadainternet"));
  if (!m_incremental) LbDescricao->setText(QStringLiteral("Digite Descrição + Enter"));
  LigarSocorro(this);
  resize(1000, 620);
}

// Ties the window to a company and a base condition, then lists the start of the table. Afterwards
// `Produto` in the hub is the answer: still empty when the user left without transferring. The
// second argument is not used.
void TListaProdutosCaixa::Mostrar(const QString& empresa, const QString&, const QString& captura,
                                  const QString& condicao, bool modal) {
  TFormProceda& p = hub();
  // An "N" from the caller or from the configuration is enough to forbid the capture. The balances
  // of other companies can still be looked at; `CapturaTecla` tests this only when one is chosen.
  m_capturaPermitida = captura != QLatin1String("N") && p.MultiEmpresa.Text != QLatin1String("N");
  m_empresa = empresa;
  // Kept for the whole stay in the window: `buscar`, Enter and the supplier filter put it in front
  // of, or replace it with, their own conditions.
  m_base = CondicaoBase(empresa, condicao);
  const QString sistema = Variaveis ? QString(Variaveis->SistemaAtivo) : QString();
  const bool empresaVisivel = !empresa.isEmpty() || sistema == QStringLiteral("Melvora") ||
                              sistema == QStringLiteral("Cinelor");
  LbEmpresa->setVisible(empresaVisivel);
  EdEmpresa->setVisible(empresaVisivel);
  EdEmpresa->setText(empresa);
  // Emptied before the list opens, so that a code from an earlier search can't pass for a choice
  // made now.
  p.Produto.Text.clear();
  // The first products only; every search after it reads them all.
  abrir(QStringLiteral("select * from estoque ") + m_base + QStringLiteral(" order by ") + m_ordem +
        QStringLiteral(" limit 0,50"),
        CaminhoBusca::Indice);
  TFormProceda::FocaControle(DescricaoProduto);
  if (modal)
    ExecutarModal(*this);
  else
    show();
  TFormProceda::FocaControle(DescricaoProduto);
}

// One page as read, its query kept so the details of a row come from memory when the selection
// moves. `Primeira` is the grid row of its first record, `Detalhes` the position in the query of
// each field of `kDetalhesLista`, or -1 when the statement didn't return it.
struct TListaProdutosCaixa::PaginaLida {
  TConsulta Linhas;
  int Primeira = 0;
  int Detalhes[std::size(kDetalhesLista)] = {};
};

// Defined here and not in the class because the kept pages are `unique_ptr`s to `PaginaLida`,
// whose destruction needs the full type.
TListaProdutosCaixa::~TListaProdutosCaixa() = default;

// Gives a field of `kDetalhesLista` for a grid row by finding the page that holds it. A negative
// row, a name outside that table, a field the statement lacked and a row past the page all give an
// empty string.
QString TListaProdutosCaixa::detalheDaLinha(int linha, const char* campo) {
  const auto detalhe = std::find_if(std::begin(kDetalhesLista), std::end(kDetalhesLista),
                                    [campo](const char* d) { return qstrcmp(d, campo) == 0; });
  if (linha < 0 || detalhe == std::end(kDetalhesLista)) return QString();
  // The last page starting at or before the row.
  const auto pagina = std::upper_bound(m_paginas.begin(), m_paginas.end(), linha,
                                       [](int l, const auto& p) { return l < p->Primeira; });
  // Nothing starts at or before the row, which is also the case when no page has been kept.
  if (pagina == m_paginas.begin()) return QString();
  PaginaLida& p = **std::prev(pagina);
  const int i = p.Detalhes[detalhe - std::begin(kDetalhesLista)];
  if (i < 0 || linha - p.Primeira >= p.Linhas.RecordCount()) return QString();
  // Record numbers count from 1 within the page. With pages starting at 0, 50 and 100, row 73
  // belongs to the second, and its record is 73 - 50 + 1 = 24. This moves the page query's current
  // record.
  p.Linhas.SetRecNo(linha - p.Primeira + 1);
  return p.Linhas.Fields(i).AsString();
}

// Starts a list from nothing: every new search or order goes through here, so the offset, the end
// mark, the rows and the kept pages are reset together. The path is remembered because
// `TituloClick` reopens with the same one.
void TListaProdutosCaixa::abrir(const QString& sql, CaminhoBusca caminho) {
  m_sql = sql;
  m_caminho = caminho;
  m_lidas = 0;
  // Has to be cleared before `lerPagina`, which returns at once while it is set.
  m_fim = false;
  DbgProduto->setRowCount(0);
  // The pages are found by grid row and the rows start again from 0, so pages of the old list
  // would answer for the new one.
  m_paginas.clear();
  lerPagina();
  // Selecting the first row fires `currentCellChanged`, which fills the details below the grid.
  if (DbgProduto->rowCount() > 0) DbgProduto->setCurrentCell(0, 0);
}

// Appends the next page of the current statement to the grid. It may be called freely from
// scrolling and row changes: once the list has ended it does nothing until `abrir` starts another.
void TListaProdutosCaixa::lerPagina() {
  if (m_fim) return;
  constexpr int kPagina = 50;
  TFormProceda& p = hub();
  // A statement with its own limit is read whole.
  const bool limitado = m_sql.contains(QLatin1String(" limit "));
  // The offset is the number of rows already read: the first page asks for " limit 0,50", the
  // second for " limit 50,50".
  const QString pagina = limitado ? QString() : QStringLiteral(" limit %1,%2").arg(m_lidas).arg(kPagina);
  QString sql = ComCamposDaLista(SqlPeloIndiceDaOrdem(m_sql, m_ordem, m_caminho)) + pagina;
  // Set before anything is read. Rows added below can fire signals that call this method again,
  // and those calls now return at once; after an error it stays set, so scrolling doesn't repeat a
  // statement that fails.
  m_fim = true;
  // Stops a repaint for each cell put in. Database errors are caught inside this method, so the
  // line that turns updates on again is reached after them too.
  DbgProduto->setUpdatesEnabled(false);
  try {
    auto lida = std::make_unique<PaginaLida>();
    TConsulta& q = lida->Linhas;
    q.Connection = &p.VarnelRede;
    q.SetSQL(sql);
    try {
      q.Open();
    } catch (const ErroBanco& e) {
      // A table that lacks the description index is read without it.
      if (e.Codigo != kIndiceInexistenteLista || sql == ComCamposDaLista(m_sql) + pagina) throw;
      // Tried again only for that one error, and only if the index path had really changed the
      // statement; otherwise the error goes to the outer handler. `sql` is reassigned so that the
      // log shows the statement last tried.
      sql = ComCamposDaLista(m_sql) + pagina;
      q.SetSQL(sql);
      q.Open();
    }
    m_sqlLido = sql;
    const bool consulta = listaConsultaTributo();
    const int decimais = RotinasNumero::DecimaisConfigurados();
    // The page goes after the rows already there, so the first new row is the present row count.
    int linha = DbgProduto->rowCount();
    DbgProduto->setRowCount(linha + q.RecordCount());
    m_lidas += q.RecordCount();
    // A short page is the last. With 120 products the pages bring 50, 50 and 20; with exactly 100
    // a third read brings none, and 0 being below 50 ends the list.
    m_fim = limitado || q.RecordCount() < kPagina;
    // The columns looked up once for the page (the first of a name: the
    // product's own in the reference search).
    QHash<QString, int> porNome;
    const QStringList nomes = q.FieldNames();
    // Names are stored in lower case, whatever case the server returns, and `indice` is asked with
    // the lower case names of the tables above.
    for (int i = 0; i < int(nomes.size()); ++i)
      if (!porNome.contains(nomes[i].toLower())) porNome.insert(nomes[i].toLower(), i);
    const auto indice = [&porNome](const char* c) { return porNome.value(QString::fromLatin1(c), -1); };
    // A column the statement didn't return has position -1 and reads as empty text, or as zero for
    // a number, instead of stopping the page.
    const auto texto = [&q](int i) { return i < 0 ? QString() : q.Fields(i).AsString(); };
    const auto numero = [&q](int i) { return i < 0 ? 0.0 : q.Fields(i).AsFloat(); };
    const int iTipo = indice("tipoproduto"), iTributaria = indice("tributaria"), iIcms = indice("cobraricms"),
              iSubstituicao = indice("cobraricmssubstituicao"), iSaldo = indice("saldo"), iMinimo = indice("minimo"),
              iPromocao = indice("precopromocao"), iRecno = indice("recno");
    int iColunas[std::size(kColunasLista)], iDetalhes[std::size(kDetalhesLista)];
    for (size_t c = 0; c < std::size(kColunasLista); ++c) iColunas[c] = indice(kColunasLista[c].first);
    for (size_t d = 0; d < std::size(kDetalhesLista); ++d) iDetalhes[d] = indice(kDetalhesLista[d]);
    // Taken before the loop below moves `linha` on; afterwards it would point past the page and
    // `detalheDaLinha` would look in the wrong one.
    lida->Primeira = linha;
    std::copy(std::begin(iDetalhes), std::end(iDetalhes), std::begin(lida->Detalhes));
    for (; !q.Eof(); q.Next(), ++linha) {
      ProdutoTrib t{texto(iTipo), texto(iTributaria), texto(iIcms), texto(iSubstituicao), false, 0, QString()};
      // The loaded tax row counts only in the systems named by `listaConsultaTributo`. In the
      // others, or for a code not loaded, the found flag stays false with a zero rate.
      if (const auto tributo = m_tributos.constFind(t.Tributaria); consulta && tributo != m_tributos.cend()) {
        t.TributoAchado = true;
        t.IcmsTributo = tributo->first;
        t.CodigoFiscal = tributo->second;
      }
      const CorDaLinha cor = CorDoProduto(t.TipoProduto, numero(iSaldo), numero(iMinimo));
      const bool promocao = numero(iPromocao) > 0;
      for (int c = 0; c < int(std::size(kColunasLista)); ++c) {
        const bool preco = c >= kPrimeiroPrecoLista && c <= kUltimoPrecoLista;
        // The tax code is worked out, the four prices are formatted with the configured decimals,
        // and the rest is shown as the server gave it.
        const QString valor = c == kColunaTribLista ? TribDoProduto(t, consulta, consulta)
                              : preco               ? TextoDinheiro(numero(iColunas[c]), decimais)
                                                    : texto(iColunas[c]);
        auto* item = new QTableWidgetItem(valor);
        // The record number travels unseen in the first cell; `MostraPreco` and `BtGradeClick`
        // identify the product by it and not by the code shown.
        if (c == 0) item->setData(Qt::UserRole, texto(iRecno));
        if (cor.Fundo.isValid()) item->setBackground(cor.Fundo);
        if (cor.Letra.isValid()) item->setForeground(cor.Letra);
        // The promotion price of a product in promotion.
        if (c == 7 && promocao) item->setBackground(QColor(0x00, 0xFF, 0x00));
        DbgProduto->setItem(linha, c, item);
      }
    }
    // Moved only after the loop, as `q` refers to the query inside it. An empty page is not kept:
    // it would start on the same row as a later one, while the search in `detalheDaLinha` relies
    // on each page having its own first row.
    if (q.RecordCount() > 0) m_paginas.push_back(std::move(lida));
  } catch (const ErroBanco& e) {
    p.RegistraLog(QStringLiteral("localizar free"), sql + QLatin1Char('\n') + e.Mensagem);
  }
  DbgProduto->setUpdatesEnabled(true);
}

// Finds the field by object name; an unknown name gives empty text, the same as a field left
// blank.
QString TListaProdutosCaixa::textoCampo(const char* nome) const {
  const auto* e = findChild<QLineEdit*>(QString::fromUtf8(nome));
  return e ? e->text() : QString();
}

// Searches with `valor` as the text of `digitado`, because the key is handled before the field has
// taken it in. The reference has a search of its own over a join, and the remaining fields are
// combined.
void TListaProdutosCaixa::buscar(QLineEdit* digitado, const QString& valor) {
  m_metodo = MetodoDaBusca(ComoFiltrar->currentText(), m_metodo);
  if (digitado == EdReferencia) {
    // The reference is searched alone, so the other fields are emptied to match the list. Clearing
    // them starts no search, since searches come from keys and not from text changes.
    for (QLineEdit* e : {DescricaoProduto, CodProduto, SubGrupo, CodExtra1, CodFornecedor, EdFornecedor}) e->clear();
    abrir(QStringLiteral("select * from estoque inner join estoquereferencia on "
                         "estoque.recno=estoquereferencia.id_estoque where estoquereferencia.codigobarra like '") +
          ValorSqlBusca(valor, true) + QStringLiteral("%' order by ") + m_ordem,
          CaminhoBusca::Livre);
    return;
  }
  // The field being typed in still holds its old text; the new one is in `valor`. The others are
  // read as they stand.
  const auto de = [&](QLineEdit* e) { return e == digitado ? valor : e->text(); };
  QString condicoes;
  if (ComoFiltrar->currentIndex() == 4) {
    condicoes = QStringLiteral("detalhada like '%") + ValorSqlBusca(de(DescricaoProduto), true) +
                (digitado == DescricaoProduto ? QStringLiteral("%'") : QStringLiteral("'"));
  } else {
    condicoes = CondicoesDaBusca({{QStringLiteral("descricao"), de(DescricaoProduto)},
                                  {QStringLiteral("codigo"), de(CodProduto)},
                                  {QStringLiteral("SubGrupo"), de(SubGrupo)},
                                  {QStringLiteral("estoqueextra1"), de(CodExtra1)},
                                  {QStringLiteral("codigofornecedor"), de(CodFornecedor)},
                                  {QStringLiteral("fornecedor"), de(EdFornecedor)}},
                                 m_metodo);
  }
  // A description searched walks the description's index; a search by
  // the other fields goes by their own indexes.
  const CaminhoBusca caminho = ComoFiltrar->currentIndex() == 4   ? CaminhoBusca::Livre
                               : !de(DescricaoProduto).isEmpty() ? CaminhoBusca::IndiceComFaixa
                               : condicoes.isEmpty()             ? CaminhoBusca::Indice
                                                                 : CaminhoBusca::Livre;
  abrir(SqlDaBusca(m_base, condicoes, m_ordem), caminho);
}

// Decides what a key does and returns true when the widget must not see it as well. The capture
// and price grids have their own keys and are settled first; the rest is shared by the search
// fields and the product grid.
bool TListaProdutosCaixa::Tecla(QWidget* campo, int tecla, const QString& texto) {
  if (FormProceda) ReiniciarTimer(FormProceda->TempoFilme);
  auto* edit = qobject_cast<QLineEdit*>(campo);
  if (campo == DbgCaptura) {
    // Both Enter keys are passed on as Return, the one `CapturaTecla` knows. Other keys stay with
    // the grid, so the arrows move through the companies.
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Escape)
      CapturaTecla(tecla == Qt::Key_Escape ? Qt::Key_Escape : Qt::Key_Return);
    return tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Escape;
  }
  if (campo == DbgPreco) {
    if (tecla == Qt::Key_Escape) {
      // Leaving the prices drops any payment form and price already in the hub, so the caller
      // doesn't receive those of a choice given up.
      hub().FormaPagamento.Text.clear();
      hub().PrecoVenda.Text.clear();
      reject();
    } else if (texto == QLatin1String("1") || texto == QLatin1String("2") || tecla == Qt::Key_Return) {
      // "1" and "2" pick the price column directly; Return picks by the current cell, with column
      // 2 meaning the second price and any other column the first.
      escolherPreco(texto == QLatin1String("2") || (tecla == Qt::Key_Return && DbgPreco->currentColumn() == 2));
    } else if (!texto.isEmpty()) {
      // Any other character goes to the first payment form whose name starts with it, compared in
      // capitals.
      for (int l = 0; l < DbgPreco->rowCount(); ++l)
        if (DbgPreco->item(l, 0)->text().startsWith(texto.toUpper())) {
          DbgPreco->setCurrentCell(l, 0);
          break;
        }
    }
    return true;
  }
  switch (tecla) {
    case Qt::Key_Escape: reject(); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // In the grid Enter takes the current row, and after a reference it takes the row the search
      // has selected, so a code read there leads straight to the confirmation.
      if (campo == DbgProduto || campo == EdReferencia) {
        EscolherProduto();
      } else if (m_incremental && edit) {
        // The result is already shown: its columns laid out again.
        MontaDbg();
      } else if (edit) {
        // In these two fields Enter only passes to the next one.
        if (campo == CodExtra1 || campo == SubGrupo) {
          focusNextChild();
        } else {
          m_metodo = MetodoDaBusca(ComoFiltrar->currentText(), m_metodo);
          // The first field filled, in this order, is searched alone. With "ARROZ" as description
          // and "12" as code only the description counts. A code search is sorted by that code's
          // column, a description search by the order in force.
          const std::pair<QLineEdit*, const char*> ordem[] = {
              {DescricaoProduto, "descricao"}, {CodProduto, "codigo"}, {CodFornecedor, "CodigoFornecedor"}};
          for (const auto& [e, coluna] : ordem) {
            if (e->text().isEmpty()) continue;
            const QString c = CondicoesDaBusca({{QString::fromLatin1(coluna), e->text()}}, m_metodo);
            abrir(SqlDaBusca(m_base, c, e == DescricaoProduto ? m_ordem : QString::fromLatin1(coluna)),
                  e == DescricaoProduto ? CaminhoBusca::IndiceComFaixa : CaminhoBusca::Livre);
            break;
          }
        }
      }
      return true;
    case Qt::Key_Down:
      // From a field the arrow enters the list; in the grid false is returned and the grid moves
      // down by itself.
      if (edit) {
        TFormProceda::FocaControle(DbgProduto);
        return true;
      }
      return false;
    case Qt::Key_Up:
      // Up on the first row, or with no row current (-1), goes back to the description; further
      // down the grid handles it.
      if (campo == DbgProduto && DbgProduto->currentRow() <= 0) {
        TFormProceda::FocaControle(DescricaoProduto);
        return true;
      }
      return false;
    case Qt::Key_Tab:
      // In the grid: the next column, from the sixth back to the
      // description; in a search field the grid's selection goes to its
      // first column and the field keeps the focus.
      if (campo == DbgProduto) {
        if (DbgProduto->currentColumn() >= 5)
          TFormProceda::FocaControle(DescricaoProduto);
        else
          DbgProduto->setCurrentCell(DbgProduto->currentRow(), DbgProduto->currentColumn() + 1);
        return true;
      }
      if (edit) {
        if (DbgProduto->currentRow() >= 0) DbgProduto->setCurrentCell(DbgProduto->currentRow(), 0);
        return true;
      }
      return false;
    // The field deletes the character itself and the list stays as it is until the next character
    // typed.
    case Qt::Key_Backspace: return false;
    default: break;
  }
  // Only a printable character in a search field starts a search. Arrows, function keys and
  // control characters go on to the widget, and with the search on Enter so does the typing.
  if (!edit || texto.isEmpty() || !m_incremental || !texto.at(0).isPrint()) return false;
  // The field's text with the key typed, searched at once.
  QString valor = edit->text();
  // Repeats what the field is about to do. "ARO" with the cursor after "AR" and an "R" typed gives
  // "ARRO"; with text selected the character takes its place.
  if (edit->hasSelectedText())
    valor.replace(edit->selectionStart(), edit->selectedText().size(), texto);
  else
    valor.insert(edit->cursorPosition(), texto);
  buscar(edit, valor);
  // False although the search is done: the field still has to insert the character, which brings
  // its text in line with the one searched.
  return false;
}

// Run when the supplier field loses the focus. The supplier goes into `m_base`, so the searches
// made afterwards in the other fields stay within it.
void TListaProdutosCaixa::EdFornecedorExit() {
  const QString fornecedor = EdFornecedor->text().trimmed();
  const QString empresa = ValorSqlBusca(m_empresa, false);
  if (!fornecedor.isEmpty()) {
    const QString filtro = QStringLiteral("Fornecedor like '") + ValorSqlBusca(fornecedor, true) + QStringLiteral("%'");
    m_base = m_empresa.isEmpty() ? QStringLiteral("where ") + filtro + QStringLiteral(" and Ativo<>'N'")
                                 : QStringLiteral("where empresa='") + empresa +
                                       QStringLiteral("' and Ativo<>'N' and ") + filtro;
    abrir(QStringLiteral("select * from estoque ") + m_base + QStringLiteral(" order by ") + m_ordem,
          CaminhoBusca::Livre);
  } else if (m_sql.contains(QLatin1String("fornecedor"), Qt::CaseInsensitive)) {
    // The supplier was cleared after being searched: only the base changes here, and the list
    // follows with the next search.
    m_base = CondicaoBase(m_empresa, QString());
  }
}

// Looks for the current product's code in the other companies and lists their balances. The rows
// are copied to the scratch table `fimdia` and read back from there in company order.
void TListaProdutosCaixa::BtBuscaProdutoCapturaClick() {
  TFormProceda& p = hub();
  const int linha = DbgProduto->currentRow();
  if (linha < 0) return;
  const QString codigo = DbgProduto->item(linha, 0)->text(), descricao = DbgProduto->item(linha, 3)->text();
  DbgCaptura->setRowCount(0);
  try {
    // Emptied first, or the companies of the previous product would be listed along with these.
    p.Tmp.Executar(QStringLiteral("delete from fimdia"));
    TConsulta q(&p.VarnelRede);
    // Companies without stock are left out unless selling on a negative balance is allowed. The
    // current company is excluded, as its balance is already in the list.
    q.SetSQL(QStringLiteral("select saldo,empresa from estoque where Codigo=:c and Empresa<>:e") +
             (EstoqueNegativo ? QString() : QStringLiteral(" and Saldo>0")) + QStringLiteral(" order by Saldo desc"));
    q.ParamByName(QStringLiteral("c")) = codigo;
    q.ParamByName(QStringLiteral("e")) = m_empresa;
    q.Open();
    if (q.Eof()) {
      MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", O Código (") + descricao +
                          QStringLiteral(") não existe Disponível em outras Empresas !!! Tecle (Enter)."),
                      QStringLiteral("Atenção"), QStringLiteral("ERRO"));
      TFormProceda::FocaControle(DbgProduto);
      return;
    }
    TConsulta inserir(&p.Tmp);
    inserir.SetSQL(QStringLiteral("insert into fimdia (empresa,total) values (:e,:t)"));
    for (; !q.Eof(); q.Next()) {
      inserir.ParamByName(QStringLiteral("e")) = q.Fields(1).AsString();
      inserir.ParamByName(QStringLiteral("t")) = q.Fields(0).AsFloat();
      inserir.ExecSQL();
    }
    TConsulta lista(&p.Tmp);
    lista.SetSQL(QStringLiteral("select Empresa,Total from fimdia order by Empresa"));
    lista.Open();
    for (int l = 0; !lista.Eof(); lista.Next(), ++l) {
      DbgCaptura->insertRow(l);
      DbgCaptura->setItem(l, 0, new QTableWidgetItem(lista.Fields(0).AsString()));
      DbgCaptura->setItem(l, 1, new QTableWidgetItem(TextoQuantidade(lista.Fields(1).AsFloat())));
    }
  } catch (const ErroBanco& e) {
    p.RegistraLog(QStringLiteral("Executa Sql Tmp"), e.Mensagem);
    return;
  }
  // Row 0 exists at this point: an empty result has already returned with the message.
  DbgCaptura->setCurrentCell(0, 0);
  PnCaptura->show();
  TFormProceda::FocaControle(DbgCaptura);
}

// Return takes the current company if capture is allowed, and otherwise explains why not. That
// case and Escape both end by clearing the captured company and going back to the description.
void TListaProdutosCaixa::CapturaTecla(int tecla) {
  TFormProceda& p = hub();
  const int linha = DbgCaptura->currentRow();
  if (tecla == Qt::Key_Return && linha >= 0 && m_capturaPermitida) {
    const QString empresa = DbgCaptura->item(linha, 0)->text();
    // Both are set to the chosen company before the confirmation opens, so they are in place when
    // the user transfers.
    p.EmpresaCaptura.Text = empresa;
    p.EmpresaBaixa.Text = empresa;
    PnCaptura->hide();
    EscolherProduto();
    // Has to follow `EscolherProduto`, which writes the label from the beginning and would erase
    // the company.
    LbEscolha->setText(LbEscolha->text() + QStringLiteral("  Empresa: ") + empresa);
    return;
  }
  if (tecla == Qt::Key_Return)
    MostrarMensagem(AtalhosHub::apelido() +
                        QStringLiteral(", a captura de produtos de outra empresa só funciona nos módulos de PDV em "
                                       "outras situações só pode ser utilizado pra pesquisar saldo em outra empresa "
                                       "!!! Tecle (Enter)."),
                    QStringLiteral("Atenção"), QStringLiteral("ERRO"));
  p.EmpresaCaptura.Text.clear();
  PnCaptura->hide();
  TFormProceda::FocaControle(DescricaoProduto);
}

// Asks for confirmation of the current row and writes nothing to the hub's `Produto`; that is left
// to `TransfereClick`. With the price panel enabled it shows the prices first, and `escolherPreco`
// calls it again once one is taken.
void TListaProdutosCaixa::EscolherProduto() {
  const int linha = DbgProduto->currentRow();
  if (linha < 0) return;
  if (PnPreco->isEnabled()) {
    MostraPreco();
    return;
  }
  // A cell may not exist, and reading its text without the check would go through a null pointer.
  const auto celula = [&](int c) { return DbgProduto->item(linha, c) ? DbgProduto->item(linha, c)->text() : QString(); };
  QString t = celula(0) + QStringLiteral(" - ") + celula(3);
  // The factory code appears only when there is one. Product 12 with factory code A7 reads "12 -
  // ", the description, "  Fábrica: A7", then the currency and the sale price.
  if (!celula(1).trimmed().isEmpty()) t += QStringLiteral("  Fábrica: ") + celula(1);
  t += QStringLiteral("  ") + hub().Moeda.Text + QLatin1Char(' ') + celula(6);
  LbEscolha->setText(t);
  PnEscolha->show();
  // With the focus on this button a second Enter confirms, so a product can be taken without the
  // mouse.
  TFormProceda::FocaControle(BtTransfere);
}

// Writes the code and closes as accepted. Without a current row `Produto` keeps the empty text set
// by `Mostrar`.
void TListaProdutosCaixa::TransfereClick() {
  const int linha = DbgProduto->currentRow();
  if (linha >= 0 && DbgProduto->item(linha, 0)) hub().Produto.Text = DbgProduto->item(linha, 0)->text().trimmed();
  accept();
}

// Lists each payment form with the product's two prices under it. The prices are read again by
// record number, not from the grid's formatted text. The caller must have checked that a row is
// current.
void TListaProdutosCaixa::MostraPreco() {
  TFormProceda& p = hub();
  const int linha = DbgProduto->currentRow();
  const QString recno = DbgProduto->item(linha, 0)->data(Qt::UserRole).toString();
  double venda = 0, revenda = 0;
  TConsulta e(&p.VarnelRede);
  e.SetSQL(QStringLiteral("select precovenda,precorevenda from estoque where recno=:r"));
  e.ParamByName(QStringLiteral("r")) = recno;
  TConsulta f(&p.ConexaoFormas());
  f.SetSQL(QStringLiteral("select descricao,percentualpreco from formapag order by descricao"));
  try {
    e.Open();
    // If the record is gone both prices stay at zero and the payment forms are listed all the
    // same.
    if (!e.Eof()) {
      venda = e.Fields(0).AsFloat();
      revenda = e.Fields(1).AsFloat();
    }
    f.Open();
  } catch (const ErroBanco& erro) {
    p.RegistraLog(QStringLiteral("localizar free"), erro.Mensagem);
    return;
  }
  const int decimais = RotinasNumero::DecimaisConfigurados();
  DbgPreco->setRowCount(0);
  for (int l = 0; !f.Eof(); f.Next(), ++l) {
    const double percentual = f.Fields(1).AsFloat();
    DbgPreco->insertRow(l);
    DbgPreco->setItem(l, 0, new QTableWidgetItem(f.Fields(0).AsString()));
    // Column 1 comes from the sale price and column 2 from the resale price, both with the form's
    // own percentage; `escolherPreco` reads them back by these positions.
    DbgPreco->setItem(l, 1, new QTableWidgetItem(TextoDinheiro(PrecoDaForma(venda, percentual), decimais)));
    DbgPreco->setItem(l, 2, new QTableWidgetItem(TextoDinheiro(PrecoDaForma(revenda, percentual), decimais)));
  }
  if (DbgPreco->rowCount() > 0) DbgPreco->setCurrentCell(0, 0);
  PnPreco->show();
  TFormProceda::FocaControle(DbgPreco);
}

// Takes the price as shown in the grid, so what goes to the hub has already been rounded to the
// configured decimals.
void TListaProdutosCaixa::escolherPreco(bool segundo) {
  const int l = DbgPreco->currentRow();
  if (l < 0) return;
  const double p1 = RotinasNumero::TextoParaValor(DbgPreco->item(l, 1)->text());
  const double p2 = RotinasNumero::TextoParaValor(DbgPreco->item(l, 2)->text());
  const double preco = PrecoEscolhidoNaGrade(p1, p2, segundo);
  hub().FormaPagamento.Text = DbgPreco->item(l, 0)->text();
  hub().PrecoVenda.Text = TextoDinheiro(preco, RotinasNumero::DecimaisConfigurados());
  PnPreco->hide();
  // Disabled for the length of the call below, so that `EscolherProduto` goes on to the
  // confirmation instead of showing the prices again. It is enabled afterwards because the user
  // may redo the search, and the next product must ask for its price too.
  PnPreco->setEnabled(false);
  EscolherProduto();
  PnPreco->setEnabled(true);
}

bool TListaProdutosCaixa::eventFilter(QObject* objeto, QEvent* evento) {
  // The event is not consumed: the supplier filter is applied and the field goes on to lose its
  // focus normally.
  if (objeto == EdFornecedor && evento->type() == QEvent::FocusOut) EdFornecedorExit();
  // While the choice waits for its confirmation the search fields are left.
  if (evento->type() == QEvent::FocusIn && PnEscolha->isVisible() && qobject_cast<QLineEdit*>(objeto))
    TFormProceda::FocaControle(BtFinalizar);
  if (evento->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(evento);
    // A key taken by `Tecla` stops here; one it returns false for continues to the widget, which
    // is how typed characters reach their field.
    if (Tecla(qobject_cast<QWidget*>(objeto), k->key(), k->text())) return true;
  }
  return QDialog::eventFilter(objeto, evento);
}

// Compares case and all, so the name must be written as in `kColunasLista`; an unknown one gives
// -1.
int TListaProdutosCaixa::ColunaDoCampo(const char* campo) {
  for (int c = 0; c < int(std::size(kColunasLista)); ++c)
    if (qstrcmp(kColunasLista[c].first, campo) == 0) return c;
  return -1;
}

// Sorts by the title clicked and reads the list again from its start, since the loaded pages are
// only part of the result and can't be sorted in the grid.
void TListaProdutosCaixa::TituloClick(int coluna) {
  // The tax code is worked out here, not a column of the table.
  if (coluna < 0 || coluna >= int(std::size(kColunasLista)) || coluna == kColunaTribLista) return;
  const BuscaReordenada r =
      ReordenarBusca(m_sql, m_ordem, QString::fromLatin1(kColunasLista[coluna].first), m_saldoMaior);
  // Set before `abrir`, because `lerPagina` picks the index from it. It also stays as the order of
  // the searches that follow.
  m_ordem = r.Ordem;
  m_colunaOrdem = coluna;
  destacarTitulos();
  abrir(r.Sql, m_caminho);
}

// Marks the title the list is sorted by. Until `Variaveis` exists a dark grey stands in for the
// configured colour.
void TListaProdutosCaixa::destacarTitulos() {
  const QColor solida = Variaveis ? Variaveis->CorSolida.Color : QColor(0x57, 0x57, 0x57);
  DestacarTituloGrade(DbgProduto, valorDaCorLista(solida), 0xFFFFFF, m_colunaOrdem);
}

// Opens the balance grid of the current product. The company comes from the kept page, as the list
// has no column for it.
void TListaProdutosCaixa::BtGradeClick() {
  const int linha = DbgProduto->currentRow();
  if (linha < 0 || !DbgProduto->item(linha, 0)) return;
  const QTableWidgetItem* item = DbgProduto->item(linha, 0);
  TEstoqueGradeSaldo janela(this);
  janela.MontaGrade(item->data(Qt::UserRole).toString(), detalheDaLinha(linha, "empresa"),
                    detalheDaLinha(linha, "saldo"), DbgProduto->item(linha, 3)->text(), item->text());
}

// Lets the user pick a supplier from a list and puts the name in the field. Setting the text
// starts no search: the focus is left in the field, and the filter is applied by
// `EdFornecedorExit` when it is left.
void TListaProdutosCaixa::LbFornecedorClick() {
  ArgumentosPesquisaF3 a;
  a.Tabela = QStringLiteral("fornec");
  a.Banco = QStringLiteral("Rede");
  a.Coluna1 = QStringLiteral("Fantasia");
  a.ColunaRetorno = QStringLiteral("Fantasia");
  a.Titulo = QStringLiteral("Relação de Fornecedores");
  QString escolhido;
  // The search writes its answer through this pointer, so the local string has to live until it is
  // read below; left empty, it means nothing was picked and the field keeps its text.
  a.Resultado = &escolhido;
  hub().PesquisaF3(a);
  if (!escolhido.trimmed().isEmpty()) EdFornecedor->setText(escolhido.trimmed());
  TFormProceda::FocaControle(EdFornecedor);
}

// Fills the fields below the grid from the kept page, without a query. With no current row they
// are emptied. A cost price comes with a decimal point and is given a comma before conversion:
// "10.5" becomes "10,5".
void TListaProdutosCaixa::mostrarDetalhes(int linha) {
  const QTableWidgetItem* item = linha >= 0 ? DbgProduto->item(linha, 0) : nullptr;
  const auto campo = [&](const char* nome) { return item ? detalheDaLinha(linha, nome) : QString(); };
  EdExtra1->setText(campo("estoqueextra1"));
  EdLocalizacao->setText(campo("localizacao"));
  EdFornecedorProduto->setText(campo("fornecedor"));
  EdObservacao->setText(campo("observacao"));
  EdDetalhada->setText(campo("detalhada"));
  // With the cost price shown, the packing's place holds it.
  EdEmbalagem->setText(ExibirPrecoCusto ? TextoDinheiro(RotinasNumero::TextoParaValor(
                                                            campo("precocusto").replace('.', ',')),
                                                        RotinasNumero::DecimaisConfigurados())
                                        : campo("embalagem"));
  // A product of a company shows it.
  if (!campo("empresa").trimmed().isEmpty()) {
    EdEmpresa->setText(campo("empresa"));
    LbEmpresa->show();
    EdEmpresa->show();
  }
}

// Shares the grid's visible width among the columns shown. Hidden ones are left out of the count,
// as a share given to them would leave a gap at the right.
void TListaProdutosCaixa::MontaDbg() {
  QList<int> visiveis;
  for (int c = 0; c < DbgProduto->columnCount(); ++c)
    if (!DbgProduto->isColumnHidden(c)) visiveis << c;
  const QList<int> larguras = LargurasDaListaProdutos(DbgProduto->viewport()->width(), int(visiveis.size()));
  for (int i = 0; i < int(visiveis.size()); ++i) DbgProduto->setColumnWidth(visiveis[i], larguras[i]);
}

// Done again on showing, after the base class: the viewport width that the column widths depend on
// is not settled while the constructor runs.
void TListaProdutosCaixa::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  destacarTitulos();
  MontaDbg();
}

void TListaProdutosCaixa::resizeEvent(QResizeEvent* evento) {
  QDialog::resizeEvent(evento);
  MontaDbg();
}

// Runs one search from start to end. The results stay in the hub: the product and, with
// `precoPercentual`, the payment form and its price.
void MostrarListaProdutosCaixa(QWidget* chamador, const QString& empresa, const QString& modulo,
                               const QString& captura, const QString& condicao, bool precoPercentual) {
  TListaProdutosCaixa janela(chamador);
  // Set before `Mostrar`, since the first product may be chosen as soon as the window is up and
  // `EscolherProduto` looks at it then.
  janela.PnPreco->setEnabled(precoPercentual);
  janela.Mostrar(empresa, modulo, captura, condicao);
}
