/*
 * Builds the product register window and drives it: toolbar, product grid, tabs, filter panel and
 * keys. What the user types reaches the data module through `DigitarCampo` or, for text still
 * pending in a field, `lerCamposPendentes`; the module's rules run, then `preencherGrade` and
 * `mostrarLinha` redraw the controls from the record. While controls are being filled,
 * `m_preenchendo` is true, so that the change signals of the redraw are not taken as typing.
 * `DatasetAtual` is the record set that save, cancel and delete act on, and it follows the open
 * tab. `m_linhasGrade` ties a grid row to its record, since filtered records have no row. The same
 * window also answers the module through the `IJanelaEstoque` methods.
 */
#include "stock/telas/estoque_cadastro.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <array>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QMouseEvent>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QGuiApplication>
#include <QShortcut>
#include <QTabBar>
#include <QTimer>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/aplicacao.h"
#include "platform/impressora_desenho.h"
#include "platform/impressora_sistema.h"
#include "schema/carga_configuracao.h"
#include "schema/generico_db.h"
#include "shared/janelas_botoes.h"
#include "shared/janelas_ajudas.h"
#include "shared/entrada_recusada.h"
#include "shared/janelas_comum.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"
#include "stock/regras/cadastro_estoque.h"
#include "stock/telas/estoque_cotacao.h"
#include "stock/telas/estoque_propagacao.h"
#include "stock/dados/grade_dados.h"
#include "stock/produto_venda.h"
#include "stock/telas/grade_produto.h"
#include "stock/telas/grade_saldo.h"

namespace R = RegrasCadastroEstoque;
namespace F = RegrasFiltroEstoque;

// The window now open, set by the constructor and cleared by the destructor. `Abrir` looks here
// first and reuses the window it finds instead of making a second one.
TEstoqueCadastro* EstoqueCadastro = nullptr;
// The statement the next `FormShow` opens the list with. The constructor resets it to the default,
// so `Abrir` has to assign it after creating the window and before showing it; assigned earlier,
// the chosen product would be lost.
QString TEstoqueCadastro::SqlAbertura;
// The number of products counted when the window is created. `FormShow` hands it to the opening
// rules, which take it into account for the first statement and the title.
int TEstoqueCadastro::s_contagem = 0;

namespace {

using AtalhosHub::hub;

// A cell of a grid being typed is taken as leaving it takes it (its text
// written to the record), so that a save right after it saves it too.
void estoqueCadastroFecharCelula(QTableWidget* grade) {
  // Works for a cell of this grid: with no grid, no focused control, or a focus outside the grid's
  // viewport there is nothing to take, and the function leaves quietly. The climb that follows
  // stops at the direct child of the viewport, because that is the widget the grid knows as its
  // editor, even when the focus is on a control inside it.
  if (!grade) return;
  QWidget* editor = QApplication::focusWidget();
  if (!editor || !grade->viewport()->isAncestorOf(editor)) return;
  while (editor->parentWidget() != grade->viewport()) editor = editor->parentWidget();
  // `commitData` and `closeEditor` are protected slots of the Qt view, so they are called by name.
  // The direct connection makes the commit finish before the next line runs; the text has to be in
  // the record before the editor goes away.
  QMetaObject::invokeMethod(grade, "commitData", Qt::DirectConnection, Q_ARG(QWidget*, editor));
  // `NoHint` closes the editor without moving to or opening another cell, so the current cell
  // stays where the save expects it.
  QMetaObject::invokeMethod(grade, "closeEditor", Qt::DirectConnection, Q_ARG(QWidget*, editor),
                            Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
}


// The product grid: column and caption.
const char* const kColunasGrade[][2] = {
    {"recno", "Registro"},    {"empresa", "Empresa [ F3 ]"}, {"codigo", "Código"},
    {"descricao", "Descrição Resumida do Produto"}, {"codigofornecedor", "Cód Fáb / N.Série"},
    {"minimo", "Mínimo"},     {"pesavel", "Pesar?"},         {"ativo", "Ativo"},
    {"saldo", "Saldo"}};
// Position of the balance in `kColunasGrade`. Other code here uses positions of that table as
// plain numbers too: 0 record, 1 company, 2 code, 3 description, 5 minimum, 6 and 7 the two
// centred flags. Moving a column in the table means changing these places as well.
constexpr int kColunaSaldo = 8;

// Quotation and commission grids: column and caption.
const QStringList kColunasCotacao = {"fornecedor", "data", "peso", "precovenda", "nota", "tamanho",
                                     "precotonelada", "qtde", "custoliquido", "custobruto"};
// Matched to `kColunasCotacao` by position: `gradeRegistro` makes one grid column per caption and
// `preencherGradeRegistro` fills one per column name, so both lists need the same length and
// order. Position 3, the price, is also the one where `Atalho` turns a typed point into a comma.
const QStringList kTitulosCotacao = {"Fornecedor [ F3 ]", "Data",  "Peso",         "Preço",         "Nota",
                                     "Tamanho",           "R$ Tonelada", "Qtde", "Custo Líquido", "Custo Bruto"};
// Position 0 takes the name picked with F3 and position 1 the percentage, where the cursor goes
// after the pick. The captions in `kTitulosComissao` follow the same order.
const QStringList kColunasComissao = {"nome", "comper"};
// The cells of the product's size/colour grid; the descriptions and the
// balance are calculated.
const QStringList kColunasGradeNovo = {"descricao", "descricao2", "codigofornecedor", "id_gradedesc1", "id_gradedesc2",
                                       "saldo"};
const QStringList kTitulosComissao = {"Vendedor [ F3 ]", "Comissão %"};

// The tabs: component name, caption, and the name the data module knows.
const char* const kAbas[][3] = {{"PgComplemento", "Dados Complementares", "Dados Complementares"},
                                {"PgFiscal", "Fiscal", "Fiscal"},
                                {"PgGrade", "Grade", "Grade"},
                                {"PgFoto", "Foto", "Foto"},
                                {"PgCalcularPreco", "Calcular preço / promoção", "Calcular preço / promoção"},
                                {"PgCotacao", "Cotação", "Cotação"},
                                {"PgMelvora", "Melvora", "Restaurante"},
                                {"PgTablet", "Tablet", "Tablet"},
                                {"PgMirel", "Mirel", "Mirel"},
                                {"PgFormula", "Fórmula Personalizada", "Fórmula Personalizada"},
                                {"PgComissao", "Comissão Vendedor", "Comissão"},
                                {"TabSheet1", "Home Page", "Home Page"}};

// The description lists of the Fiscal tab: component, caption label, the
// product column whose code they show by its description, the table of
// codes.
struct TListaDescricao {
  const char *Componente, *Rotulo, *Coluna, *Tabela;
};
// `Coluna` is in lower case because it becomes the key of `m_listasDescricao` and is compared with
// lower-cased column names. The table `natureza` stands here twice, for the outgoing and the
// incoming code; `CarregarListasDescricao` reads it once for both.
const TListaDescricao kListasDescricao[] = {
    {"DbTributo", "LbSituacaoTributaria", "tributaria", "tributo"},
    {"DbNatureza", "LbDescricaoNaturezaCodigo", "natureza", "natureza"},
    {"DbNaturezaEntrada", "LbDescricaoCfopEntrada", "naturezaentrada", "natureza"}};
// Returns null for an ordinary column, which `montarAba` takes as the sign to build a normal
// field. The comparison is case sensitive and is made with the name as written in the tab's
// layout, so "Tributaria" is a text field and "DbTributo" its description list.
const TListaDescricao* listaDescricao(const char* componente) {
  for (const TListaDescricao& l : kListasDescricao)
    if (qstrcmp(l.Componente, componente) == 0) return &l;
  return nullptr;
}

// The register-table captions with the folder picture beside them: column,
// picture.
const char* const kPastasRotulo[][2] = {
    {"grupo", "ImGrupo"},       {"subgrupo", "ImSubGrupo"},     {"unidade", "ImUnidade"},
    {"estoqueextra1", "ImExtra1"}, {"estoqueextra2", "ImExtra2"}, {"estoqueextra3", "ImExtra3"},
    {"natureza", "ImNaturezaOperacaoSaida"}, {"naturezaentrada", "ImNaturezaOperacaoEntrada"},
    {"fornecedor", "ImFornecedor"}};

// Shared by the product's kind on the first tab and by the filter panel, which puts a blank entry
// before them for "no kind chosen".
const QStringList kListaTipos = {"Consumo", "Locação", "Matéria Prima", "Patrimônio", "Produto", "Serviço"};
// These columns get a text box of several lines, three layout columns wide, instead of a one-line
// field.
const QStringList kMemos = {"detalhada", "resumo", "descritiva"};
// Shown as check boxes and stored as the texts "T" and "F"; `mostrarLinha` ticks the box for "T"
// and leaves it clear for other values, an empty one included.
const QStringList kMarcas = {"cobraricms", "cobraricmssubstituicao", "tributarapenassaida", "sngpc"};
// `aplicarDireitos` hides these fields and their captions from a user without the right
// `VerCustos`.
const QStringList kCustos = {"precocompra", "precocusto", "margemlucro", "margemlucrorevenda", "customedio",
                             "precocustoantigo"};
const QStringList kSomenteLeitura = {"atualizado", "precocustoantigo", "precovendaantigo"};

}  // namespace

// ---------------------------------------------------------------------------
// Creation

TEstoqueCadastro::TEstoqueCadastro(QWidget* parent) : QWidget(parent) {
  // The order of the steps below matters. The controls come first, because the module receives
  // this window and the settings write into captions and lists that must exist by then. The
  // neighbours come after the module they are built on. The user's rights and the product list are
  // left to `FormShow`, which runs at the first show.
  setObjectName(QStringLiteral("TEstoqueCadastro"));
  // Closing destroys the window, so a pointer kept from `Abrir` is dead after the close. The
  // destructor clears the global pointer, and the next `Abrir` builds a new window.
  setAttribute(Qt::WA_DeleteOnClose);
  EstoqueCadastro = this;
  TFormProceda& p = hub();
  montarTela();
  // 3. A lowest price computed from the cost is not typed.
  if (PercentualMenorPreco != 0)
    if (auto* e = qobject_cast<QLineEdit*>(Campo(QStringLiteral("precominimo")))) {
      e->setReadOnly(true);
      e->setStyleSheet(QStringLiteral("background:#c0c0c0;"));
    }
  // 5.
  s_contagem = int(RotinasNumero::TextoParaInteiro(p.ValorSqlSeguro(QStringLiteral("select count(recno) from estoque"))));
  // Back to the default statement and no filter: a product asked for in an earlier window must not
  // limit this one.
  SqlAbertura = R::SqlPadrao();
  m_condicao.clear();
  // 6.
  Config->setEnabled(p.TemDireito(QStringLiteral("estoqueconfigestoque")));
  // 7. The data module and its neighbours.
  Modulo = std::make_unique<TEstoqueArquivos>(this);
  // The global pointer is a second view of the object that `Modulo` owns; it must not be deleted
  // through it.
  EstoqueArquivos = Modulo.get();
  CotacaoComissao = std::make_unique<TEstoqueCotacaoComissao>(*Modulo);
  // Repaints both grids from their record sets. The save, cancel and delete buttons call it after
  // acting, since the record set they acted on may be either of these two.
  CotacaoComissao->AoMontar = [this] {
    preencherGradeRegistro(DbgCotacao, CotacaoComissao->Cotacao, kColunasCotacao);
    preencherGradeRegistro(DbgComissao, CotacaoComissao->VendedorCom, kColunasComissao);
  };
  Grade = std::make_unique<TGradeProduto>(*Modulo);
  Grade->AoMontar = [this] { preencherGradeNovo(); };
  InstalarPropagacao(*Modulo);
  // A copy of the field rules before any right is applied. `aplicarDireitos` starts from it each
  // time, so applying the rights again does not pile refusals on refusals. It is taken after the
  // neighbours are built and installed, so that whatever rules they hang on the fields are in it.
  m_regrasModulo = Modulo->Estoque.RegraTexto;
  // The toolbar acts on the product until a tab with its own record set is opened.
  DatasetAtual = &Modulo->Estoque;
  // 8. The companies of the group, all ticked.
  for (const QString& empresa : p.EmpresaGrupo) {
    // Giving the list as parent already inserts the entry, so no separate add is needed. The ticks
    // are read back by `FiltroDoPainel`.
    auto* item = new QListWidgetItem(empresa, CbEmpresaEstoque);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Checked);
  }
  // 9, 10.
  CampoOrdem = QStringLiteral("Codigo");
  CbAtivo->setCurrentText(QStringLiteral("S"));
  // Just the text "N" turns the several-companies mode off; an empty setting counts as on.
  m_multiEmpresa = p.MultiEmpresa.Text != QLatin1String("N");
  // The company column stays in the grid and keeps its number when hidden, so the fixed column
  // positions hold in both modes. The Enter walk steps over it.
  DbgEstoque->setColumnHidden(1, !m_multiEmpresa);
  LbEmpresaFiltro->setVisible(m_multiEmpresa);
  CbEmpresaEstoque->setVisible(m_multiEmpresa);
  // 11.
  FiltroOn->setVisible(false);
  // 12, 13.
  assimilaConfiguracao();
  // 17. The installed printers, after a blank entry.
  for (QComboBox* c : {ImpressoraMelvora, ImpressoraMelvoraRede}) PreencherListaImpressoras(c);
  // 18.
  Pagina->setCurrentIndex(0);
}

TEstoqueCadastro::~TEstoqueCadastro() {
  // The children die after this body: none of them may call back into a
  // window whose data module is already gone.
  for (QObject* filho : findChildren<QObject*>()) disconnect(filho, nullptr, this, nullptr);
  // Both global pointers are cleared just when they still point at this window and its module, so
  // that a window made in the meantime keeps its own.
  if (EstoqueCadastro == this) EstoqueCadastro = nullptr;
  if (EstoqueArquivos == Modulo.get()) EstoqueArquivos = nullptr;
}

QString TEstoqueCadastro::apelido() const { return hub().ApelidoUsuario.Text; }

void TEstoqueCadastro::mensagem(const QString& texto, const QString& tipo) { MostrarMensagem(texto, kAtencao, tipo); }

// Places a caption in the layout. A column found in `kPastasRotulo` gets a small folder button and
// the caption side by side in the same layout cell; another column gets the caption alone. Button
// and caption lead to the same place, `RotuloClick`.
void TEstoqueCadastro::porRotulo(QGridLayout* grade, QLabel* rotulo, const QString& coluna, int linha, int posicao) {
  for (const auto& [c, figura] : kPastasRotulo) {
    if (coluna != QLatin1String(c)) continue;
    // The folder picture beside the caption opens the same table.
    auto* pasta = new QToolButton(rotulo->parentWidget());
    pasta->setObjectName(QLatin1String(figura));
    pasta->setIcon(QIcon(FiguraBmp(QStringLiteral("pasta.bmp"))));
    pasta->setAutoRaise(true);
    // Without focus the button stays out of the Tab order and of the Enter walk in `Atalho`, which
    // stops at controls that accept Tab focus.
    pasta->setFocusPolicy(Qt::NoFocus);
    pasta->setCursor(Qt::PointingHandCursor);
    connect(pasta, &QToolButton::clicked, this, [this, coluna] { RotuloClick(coluna); });
    auto* lado = new QHBoxLayout;
    lado->setSpacing(2);
    lado->addWidget(pasta);
    lado->addWidget(rotulo, 1);
    grade->addLayout(lado, linha, posicao);
    return;
  }
  grade->addWidget(rotulo, linha, posicao);
}

// Builds one tab from a description: a list of lines, each a list of caption and column name. The
// name gives three things. For "TipoProduto" the caption is called "LbTipoProduto", the field
// "DbTipoProduto", and both are found in `m_campos` and `m_rotulos` under "tipoproduto". The kind
// of control is chosen by the lists at the top and by the column name; a column without a special
// case becomes a one-line text field.
QWidget* TEstoqueCadastro::montarAba(const QString& nome, const QString& titulo,
                                     const std::vector<std::vector<std::pair<const char*, const char*>>>& linhas) {
  auto* pagina = new QWidget;
  pagina->setObjectName(nome);
  auto* grade = new QGridLayout(pagina);
  int linha = 0;
  for (const auto& campos : linhas) {
    int coluna = 0;
    for (const auto& [rotulo, nomeColuna] : campos) {
      // The maps are keyed in lower case, while the layout mixes "GRUPO", "Peso" and
      // "pesoliquido". The comparisons below use this form.
      const QString c = QString::fromLatin1(nomeColuna).toLower();
      auto* lb = new QLabel(QString::fromUtf8(rotulo), pagina);
      lb->setObjectName(QStringLiteral("Lb") + QString::fromLatin1(nomeColuna));
      lb->setAutoFillBackground(true);
      // A long caption takes two lines where the screen is narrow, so that
      // a page of many fields never makes the window wider than the screen.
      lb->setWordWrap(true);
      // A description list: shows the description of the code the product
      // holds, and a description picked stores its code.
      if (const TListaDescricao* l = listaDescricao(nomeColuna)) {
        auto* cb = new QComboBox(pagina);
        cb->setObjectName(QLatin1String(l->Componente));
        cb->setMinimumWidth(220);
        lb->setObjectName(QLatin1String(l->Rotulo));
        const QString campo = QLatin1String(l->Coluna);
        // `activated` is sent for a choice made by the user and not when the program sets the
        // index. What is stored is the code kept as the entry's data, not the description shown.
        connect(cb, &QComboBox::activated, this, [this, cb, campo](int i) {
          if (!m_preenchendo) DigitarCampo(campo, cb->itemData(i).toString());
        });
        // Description lists are kept apart from `m_campos`: `mostrarLinha` finds their entry by
        // the stored code, while the boxes in `m_campos` are matched by their text.
        m_listasDescricao.insert(campo, cb);
        m_rotulosListas.insert(lb, campo);
        porRotulo(grade, lb, campo, linha, coluna);
        grade->addWidget(cb, linha + 1, coluna);
        ++coluna;
        continue;
      }
      QWidget* w = nullptr;
      if (c == QLatin1String("tipoproduto") || c == QLatin1String("indic_arredondamento") ||
          c == QLatin1String("indic_producao") || c == QLatin1String("impressoramelvorapapel") ||
          c.startsWith(QLatin1String("impressoramelvora"))) {
        auto* cb = new QComboBox(pagina);
        if (c == QLatin1String("tipoproduto")) cb->addItems(kListaTipos);
        if (c == QLatin1String("indic_arredondamento")) cb->addItems({QStringLiteral("A"), QStringLiteral("T")});
        if (c == QLatin1String("indic_producao")) cb->addItems({QStringLiteral("P"), QStringLiteral("T")});
        if (c == QLatin1String("impressoramelvorapapel"))
          cb->addItems({QString(), "Bematech - MP20MI", "Bematech - MP4000TH", "Bematech - MP4200TH",
                        "Bematech - MP2100TH", "4200 Generica", "EPSON TM-T81", "Procomp", "Procomp DOS",
                        "Genérica", "Lx 300", "PR-100"});
        // Kept so that the constructor can fill the two boxes with the installed printers once the
        // screen exists.
        if (c == QLatin1String("impressoramelvora")) ImpressoraMelvora = cb;
        if (c == QLatin1String("impressoramelvorarede")) ImpressoraMelvoraRede = cb;
        // Both printer boxes accept a typed name, as a printer may not be installed on this
        // workstation. The paper type shares the start of their name and is left out on purpose:
        // it takes a value of its list.
        cb->setEditable(c.startsWith(QLatin1String("impressoramelvora")) && c != QLatin1String("impressoramelvorapapel"));
        connect(cb, &QComboBox::textActivated, this, [this, c](const QString& t) { DigitarCampo(c, t.trimmed()); });
        // A printer typed (not picked from the list) is the product's once
        // the field is left, by Tab or Enter as by the mouse.
        if (cb->isEditable())
          connect(cb->lineEdit(), &QLineEdit::editingFinished, m_fim.Contexto(), [this, cb, c] {
            if (m_preenchendo) return;
            const QString t = cb->currentText().trimmed();
            // Leaving the box also happens without a change. Comparing with the stored text first
            // keeps a simple pass through the field from writing to the product.
            if (t != Modulo->Estoque.Texto(c).trimmed()) DigitarCampo(c, t);
          });
        w = cb;
      } else if (kMemos.contains(c)) {
        auto* m = new QPlainTextEdit(pagina);
        m->setMaximumHeight(90);
        // `textChanged` is sent for `setPlainText` too, so without the test the redraw in
        // `mostrarLinha` would mark the box as typed by the user.
        connect(m, &QPlainTextEdit::textChanged, this, [this, m, c] {
          if (!m_preenchendo) m_pendentes[m] = c;
        });
        w = m;
      } else if (kMarcas.contains(c)) {
        // The check box carries the caption itself. Its label is emptied but kept, so that the
        // layout and the map of captions have an entry for this column like the others.
        auto* ck = new QCheckBox(QString::fromUtf8(rotulo), pagina);
        lb->setText(QString());
        // `clicked` comes from the user, while `setChecked` in `mostrarLinha` does not send it;
        // showing another product therefore writes nothing.
        connect(ck, &QCheckBox::clicked, this,
                [this, c](bool marcado) { DigitarCampo(c, marcado ? QStringLiteral("T") : QStringLiteral("F")); });
        w = ck;
      } else {
        auto* e = new QLineEdit(pagina);
        if (kSomenteLeitura.contains(c)) e->setStyleSheet(QStringLiteral("background:#c0c0c0;"));
        else e->installEventFilter(this);
        // `textEdited` is sent for typing and not for `setText`, so a field enters `m_pendentes`
        // when the user changed it and not when a product is shown.
        connect(e, &QLineEdit::textEdited, this, [this, e, c] { m_pendentes[e] = c; });
        // A value chosen in the pick list is stored at once.
        connect(e, &QLineEdit::textChanged, this, [this, e, c](const QString& t) {
          // Acts for a field whose pick list was opened by `abrirListaCampo`, which puts it in
          // `m_aguardandoLista`. The first change of its text after that ends the wait.
          if (m_preenchendo || !m_aguardandoLista.contains(e)) return;
          m_aguardandoLista.remove(e);
          m_pendentes.remove(e);
          // Stored in the next turn of the event loop: `DigitarCampo` sets the text of the fields
          // again, and doing that inside this field's own change signal would run it in the middle
          // of the change.
          QTimer::singleShot(0, this, [this, c, t] { DigitarCampo(c, t); });
        });
        connect(e, &QLineEdit::editingFinished, m_fim.Contexto(), [this, e, c] {
          // `editingFinished` also comes when the field is left untouched, so just a pending field
          // is stored. The mark is removed before the store, because a rule may open a message,
          // and the focus lost to it would send the signal again for the same text.
          if (m_pendentes.contains(e)) {
            m_pendentes.remove(e);
            DigitarCampo(c, e->text());
          }
          // Leaving the average cost stores the product.
          if (c == QLatin1String("customedio") && Modulo->Estoque.Editando()) {
            // Another record set may be the current one, depending on the tab opened before; the
            // save below has to be the product's.
            DatasetAtual = &Modulo->Estoque;
            GravarClick();
            Focar(QStringLiteral("Grade.Codigo"));
          }
        });
        w = e;
      }
      w->setObjectName(QStringLiteral("Db") + QString::fromLatin1(nomeColuna));
      lb->setBuddy(w);
      m_campos[c] = w;
      m_rotulos[c] = lb;
      porRotulo(grade, lb, c, linha, coluna);
      grade->addWidget(w, linha + 1, coluna, 1, kMemos.contains(c) ? 3 : 1);
      coluna += kMemos.contains(c) ? 3 : 1;
    }
    // A line of fields uses two layout rows, captions above and fields below. The second line of
    // "Dados Complementares" thus has its captions in row 2 and its fields in row 3, with GRUPO in
    // column 0, SUBGRUPO in column 1 and the detailed description over columns 2 to 4.
    linha += 2;
  }
  // The free height goes to the empty row after the last one, which keeps the fields together at
  // the top of the page.
  grade->setRowStretch(linha, 1);
  Pagina->addTab(pagina, titulo);
  return pagina;
}

// Makes an empty grid with one column per caption. It has no parent yet; the layout it is added to
// gives it one, and with it an owner.
QTableWidget* TEstoqueCadastro::gradeRegistro(const QString& nome, const QStringList& titulos) {
  auto* g = new QTableWidget(0, int(titulos.size()));
  g->setObjectName(nome);
  g->setHorizontalHeaderLabels(titulos);
  g->horizontalHeader()->setStretchLastSection(true);
  g->setSelectionBehavior(QAbstractItemView::SelectRows);
  return g;
}

// Builds the controls from top to bottom: toolbar, product grid, tabs, status bar, then the panels
// that float over them. The last steps need the finished screen: the narrowing of the toolbar
// wants its buttons, and the help and key filters are put on the controls that exist by then.
void TEstoqueCadastro::montarTela() {
  setWindowTitle(QStringLiteral("Cadastro de Estoque"));
  auto* raiz = new QVBoxLayout(this);
  raiz->setContentsMargins(2, 2, 2, 2);

  // Toolbar.
  auto* icones = new QFrame(this);
  icones->setObjectName(QStringLiteral("PnIcones"));
  auto* barra = new QHBoxLayout(icones);
  barra->setContentsMargins(2, 2, 2, 2);
  // The toolbar's pictures come from the shared toolbar pictures ("<name>0"
  // at rest, "<name>1" under the mouse).
  const auto botao = [&](QToolButton*& b, const char* nome, const char* figura, const char* texto, const char* dica,
                         auto acao) {
    // The member pointer is passed by reference and set at the end of the function, so the rest of
    // the class can reach the button. The button also enters `m_figurasBarra`, which serves the
    // highlight under the mouse and the fitting to the screen width.
    auto* f = new TBotaoImagem(QLatin1String(figura), QString::fromUtf8(texto), QString::fromUtf8(dica), icones);
    f->setObjectName(QLatin1String(nome));
    connect(f, &QToolButton::clicked, this, acao);
    barra->addWidget(f);
    m_figurasBarra << f;
    b = f;
  };
  // Two buttons share one place and one action. `FiltroSigaClick` shows the first while a
  // condition is in force and the second otherwise, and `FiltroAtivo` answers from which one is
  // shown.
  botao(FiltroOn, "FiltroOn", "Im32FiltroOn", "Filtro", "Filtro Ativo  Alt + F", [this] { FiltroClick(); });
  botao(FiltroOff, "FiltroOff", "Im32FiltroOff", "Filtro", "Filtro desativado  Alt + F", [this] { FiltroClick(); });
  FiltroOn->setStyleSheet(QStringLiteral("color:#008000;font-weight:bold;"));
  botao(BtExcluir, "BtExcluir", "Im32Excluir", "Excluir", "Excluir Item", [this] { ExcluirClick(); });
  botao(BtCalendario, "BtCalendario", "Im32Data", "Calendário", "Calendário",
        [] { AbrirCalendario(nullptr, nullptr, 0, 0); });
  botao(BtEstoqueClonar, "BtEstoqueClonar", "Im32Clonar", "Clonar", "Clonar Produto",
        [this] { Ferramenta(QStringLiteral("TEstoqueCadastro.Clonar")); });
  botao(BtReferencia, "BtReferencia", "EstReferencia", "Referência",
        "Relação de códigos relacionadas ao código do produto", [this] { ReferenciaClick(); });
  botao(BtCancelar, "BtCancelar", "Im32Cancelar", "Cancelar", "Cancelar última alteração antes de gravar",
        [this] { CancelarClick(); });
  botao(BtIncluir, "BtIncluir", "Im32Incluir", "Incluir", "Incluir Novo Produto", [this] { IncluirClick(); });
  botao(BtGravar, "BtGravar", "Im32Gravar", "Gravar", "Gravar", [this] { GravarClick(); });
  botao(BtSerie, "BtSerie", "MovSerie", "Série", "Tabela de Número de Série", [this] { SerieClick(); });
  botao(BtAlterar, "BtAlterar", "Im32Editar", "Alterar", "Alterar  Alt + A", [this] { AlterarClick(); });
  botao(BtCodigoBarra, "BtCodigoBarra", "EstBarra", "Etiquetas", "Código de Barra",
        [this] { Ferramenta(QStringLiteral("TEstoqueCadastro.CodigoBarra")); });
  botao(BtImprimir, "BtImprimir", "Im32Preview", "Imprimir", "Preview de Impressão", [this] { ImprimirClick(); });
  botao(Config, "Config", "Im32Config", "Configuração", "Configuração", [this] { ConfigClick(); });
  botao(BtContarProduto, "BtContarProduto", "EstContar", "Recontar", "Reconta o código em foco",
        [this] { ContarProdutoClick(); });
  botao(BtCalculadora, "BtCalculadora", "Im32Calculadora", "Calculadora", "Calculadora", [] {
    // The functions in `Vizinhos()` may be unset, and calling an empty `std::function` throws;
    // that is why they are tested before use here and elsewhere.
    if (Vizinhos().Calculadora) Vizinhos().Calculadora(0, 0, false);
  });
  botao(MouseHelp, "MouseHelp", "Im32Help", "Ajuda", "Click Botão Direito do Mouse em Cima da Dúvida", [] {
    if (Vizinhos().MontaHelp) Vizinhos().MontaHelp(QStringLiteral("COMOUSAR"));
  });
  botao(BtSaida, "BtSaida", "Im32sair", "Saída", "Saída", [this] { close(); });
  barra->addStretch();
  raiz->addWidget(icones);

  // Product grid.
  DbgEstoque = new QTableWidget(0, int(std::size(kColunasGrade)), this);
  DbgEstoque->setObjectName(QStringLiteral("DbgEstoque"));
  QStringList titulos;
  for (const auto& c : kColunasGrade) titulos << QString::fromUtf8(c[1]);
  DbgEstoque->setHorizontalHeaderLabels(titulos);
  DbgEstoque->horizontalHeader()->setStretchLastSection(false);
  // Column 3, the description, takes the width the other columns leave.
  DbgEstoque->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
  DbgEstoque->verticalHeader()->setDefaultSectionSize(20);
  DbgEstoque->setSelectionMode(QAbstractItemView::SingleSelection);
  connect(DbgEstoque->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { DbgEstoqueTitleClick(c); });
  connect(DbgEstoque, &QTableWidget::currentCellChanged, this, [this](int linha) { IrParaLinha(linha); });
  connect(DbgEstoque, &QTableWidget::itemChanged, m_fim.Contexto(), [this](QTableWidgetItem* item) {
    if (m_preenchendo) return;
    // The record has to be on the edited row before the text is written. While a product is being
    // edited this call does nothing, and the text goes to the product under edit.
    IrParaLinha(item->row());
    // `DigitarCampo` rebuilds the grid and so destroys `item`; nothing may use the item after this
    // call.
    DigitarCampo(QString::fromLatin1(kColunasGrade[item->column()][0]), item->text());
  });
  raiz->addWidget(DbgEstoque, 3);

  // Tabs.
  Pagina = new QTabWidget(this);
  Pagina->setObjectName(QStringLiteral("Pagina"));
  // A tab holding a list of rows with its include button.
  const auto abaLista = [this](const char* nome, const char* titulo, QTableWidget*& grade, const char* nomeGrade,
                               const QStringList& titulos, const char* incluirNome, const char* incluirRotulo,
                               auto incluir, auto digitar) {
    // Builds a page with a grid and an include button under it. The caller's grid pointer is set
    // here by reference, and `digitar` receives the cells the user changed, not those written by a
    // redraw.
    auto* pagina = new QWidget;
    pagina->setObjectName(QLatin1String(nome));
    auto* l = new QVBoxLayout(pagina);
    grade = gradeRegistro(QLatin1String(nomeGrade), titulos);
    l->addWidget(grade);
    auto* b = new QPushButton(QString::fromUtf8(incluirRotulo), pagina);
    b->setObjectName(QLatin1String(incluirNome));
    connect(b, &QPushButton::clicked, this, incluir);
    l->addWidget(b, 0, Qt::AlignLeft);
    connect(grade, &QTableWidget::itemChanged, m_fim.Contexto(), [this, digitar](QTableWidgetItem* item) {
      if (!m_preenchendo) digitar(item);
    });
    Pagina->addTab(pagina, QString::fromUtf8(titulo));
  };
  montarAba(QStringLiteral("PgComplemento"), QStringLiteral("Dados Complementares"),
            {{{"Tipo", "TipoProduto"}, {"Unidade", "UNIDADE"}, {"Observação Display", "Observacao"},
              {"Nome do Fornecedor", "FORNECEDOR"}},
             {{"Grupo", "GRUPO"}, {"Sub-Grupo", "SUBGRUPO"}, {"Descrição Detalhada do Produto", "Detalhada"}},
             {{"Menor Preço", "PRECOMINIMO"}, {"Com %", "ComissaoProduto"}, {"Com R$", "ComissaoValorProduto"},
              {"Peso", "Peso"}, {"Peso Líquido", "pesoliquido"}, {"Área", "area"}},
             {{"Extra 1", "ESTOQUEEXTRA1"}, {"Extra 2", "ESTOQUEEXTRA2"}, {"Extra 3", "ESTOQUEEXTRA3"},
              {"Qtde Cód", "CodBarra"}, {"Pontuação", "pontuacao"}, {"Embalag", "embalagem"}},
             {{"Últ Compra", "Validade"}, {"Custo Antes", "precocustoantigo"}, {"Venda Antes", "precovendaantigo"},
              {"Localização", "Localizacao"}, {"Atualizado", "Atualizado"}},
             {{"R$ Compra", "PrecoCompra"}, {"R$ Custo", "PrecoCusto"}, {"LcV %", "MargemLucro"},
              {"R$ Venda", "PrecoVenda"}, {"R$ Promoção", "PrecoPromocao"}, {"R$ Revenda", "PrecoRevenda"},
              {"LcR %", "MARGEMLUCROREVENDA"}, {"R$ Prom Revenda", "PrecoPromocaoRevenda"},
              {"R$ Custo Médio", "CustoMedio"}}});
  Campo(QStringLiteral("comissaoproduto"))->setToolTip(QStringLiteral("Comissão Percentual no Produto"));
  Campo(QStringLiteral("comissaovalorproduto"))->setToolTip(QStringLiteral("Comissão Fixa no Produto"));
  montarAba(QStringLiteral("PgFiscal"), QStringLiteral("Fiscal"),
            {{{"Cód Tributário", "Tributaria"}, {"Situação Tributária", "DbTributo"}, {"Código anp", "codigoanp"},
              {"Código exc Ipi", "codexipi"}},
             {{"Classifcação Fiscal", "CLASSIFICACAOFISCAL"}, {"% Redução", "reducaobase"},
              {"Tributar Icms", "CobrarIcms"}, {"Icms Subst.", "CobrarIcmsSubstituicao"},
              {"Tributar só na saída", "tributarapenassaida"}, {"Base Fixa", "basecalculoicmsfixa"},
              {"% Icms", "icms"}, {"IPI %", "IPI"}, {"MVA", "mva"}, {"ISS", "iss"}},
             {{"CFOP saída", "natureza"}, {"Descrição da Natureza da Operação de saída", "DbNatureza"},
              {"Cód Serviço", "codigoservico"}, {"NCM - Nomeclatura Comum Mercosul", "ncm"}},
             {{"CFOP entrada", "naturezaentrada"}, {"Descrição da Natureza da Operação de entrada", "DbNaturezaEntrada"},
              {"Ipi", "codigoipi"}, {"Pis", "piscst"}, {"Cofins", "cofcst"}},
             {{"Código anterior", "codigoanterior"}, {"Código fabricante importação", "codigofabricanteimportacao"},
              {"Gênero ítem", "pisgeneroitem"}, {"Pis compra", "piscstcompra"}, {"Cofins Compra", "cofcstcompra"}},
             {{"Código Tributário da Impressora Fiscal", "codigoimpfiscal"},
              {"% redução do Icms substituição", "reducaoicmssubstituicao"},
              {"Arredondamento", "indic_arredondamento"}, {"Origem Fabricação", "indic_producao"}}});
  Campo(QStringLiteral("codigoanp"))->setToolTip(QStringLiteral("código pra combustivel e solvente"));
  // The NCM is 8 digits ("9999.99.99" with its dots): no more can be typed,
  // so nothing typed is cut later.
  if (auto* ncm = qobject_cast<QLineEdit*>(Campo(QStringLiteral("ncm")))) {
    ncm->setMaxLength(10);
    ncm->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]{0,10}")), ncm));
    ncm->setToolTip(QStringLiteral("NCM: 8 dígitos"));
  }
  {
    auto* pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("PgGrade"));
    auto* l = new QVBoxLayout(pagina);
    // The captions are empty texts, one per column, so that the grid gets its number of columns.
    // The real ones depend on the shop's settings and are put in by `preencherGradeNovo`.
    DbgGradeNovo = gradeRegistro(QStringLiteral("DbgGradeNovo"), QStringList(kColunasGradeNovo.size(), QString()));
    l->addWidget(DbgGradeNovo);
    connect(DbgGradeNovo, &QTableWidget::itemChanged, m_fim.Contexto(), [this](QTableWidgetItem* item) {
      if (!m_preenchendo) DigitarGradeNovo(kColunasGradeNovo.at(item->column()), item->text());
    });
    connect(DbgGradeNovo, &QTableWidget::cellDoubleClicked, this, [this] { GradeNovoF3(); });
    Pagina->addTab(pagina, QStringLiteral("Grade"));
  }
  QWidget* foto = montarAba(QStringLiteral("PgFoto"), QStringLiteral("Foto"),
                            {{{"Descrição Etiqueta", "descricaoetiqueta"}, {"Duração", "duracao"}}});
  // Receives the page `montarAba` returned, so that further controls can be added to it besides
  // the fields of the layout.
  montarFotos(foto);
  QWidget* preco = montarAba(QStringLiteral("PgCalcularPreco"), QStringLiteral("Calcular preço / promoção"),
                             {{{"Promoção início", "PromocaoInicio"}, {"Promoção fim", "PromocaoFim"}}});
  montarFormulas(preco);
  abaLista("PgCotacao", "Cotação", DbgCotacao, "DbgCotacao", kTitulosCotacao, "BtIncluirCotacao", "Incluir Cotação",
           [this] { IncluirCotacaoClick(); },
           [this](QTableWidgetItem* i) { DigitarCotacao(kColunasCotacao.at(i->column()), i->text()); });
  QWidget* melvora = montarAba(QStringLiteral("PgMelvora"), QStringLiteral("Melvora"),
            {{{"Impressora onde deve Imprimir", "IMPRESSORAMELVORA"},
              {"Impressora alternativa na rede", "impressoramelvorarede"}},
             {{"Tempo médio em Minutos para Preparar", "tempopreparo"},
              {"Tipo de Impressora", "impressoramelvorapapel"},
              {"Empresa Baixa", "EMPRESABAIXA"}}});
  montarFastFood(melvora);
  Pagina->addTab(montarTablet(), QStringLiteral("Tablet"));
  montarAba(QStringLiteral("PgMirel"), QStringLiteral("Mirel"),
            {{{"Código ABC Farma", "codigoabcfarma"}, {"DCB - Denominação comum brasileira", "codigodcb"},
              {"Medicamento controlado", "sngpc"}}});
  Pagina->addTab(montarPaginaFormula(), QStringLiteral("Fórmula Personalizada"));
  abaLista("PgComissao", "Comissão Vendedor", DbgComissao, "DbgComissao", kTitulosComissao, "BtIncluirComissao",
           "Incluir Comissão", [this] { IncluirComissaoClick(); },
           [this](QTableWidgetItem* i) { DigitarComissao(kColunasComissao.at(i->column()), i->text()); });
  montarAba(QStringLiteral("TabSheet1"), QStringLiteral("Home Page"),
            {{{"Decrição Resumida do Produto", "resumo"}}, {{"Descrição Detalhada do Produto", "descritiva"}}});
  // Connected after the tabs are added. Qt announces a change of tab when the first one is put in,
  // and `PaginaChange` uses the data module, which does not exist yet while the screen is being
  // built.
  connect(Pagina, &QTabWidget::currentChanged, this, [this](int i) { PaginaChange(i); });
  // On a small screen the tabs scroll: Shift+Tab from a tab's first field
  // still reaches their bar, not its scroll arrows.
  for (QToolButton* seta : Pagina->tabBar()->findChildren<QToolButton*>()) seta->setFocusPolicy(Qt::NoFocus);
  for (QLabel* l : m_rotulosListas.keys()) {
    l->setToolTip(l->objectName() == QLatin1String("LbSituacaoTributaria")
                      ? QStringLiteral("Click aqui para Editar a Tabela de Situação Tributária")
                      : QStringLiteral("Click aqui para Editar a Tabela de Natureza da Operação"));
    l->setCursor(Qt::PointingHandCursor);
    l->installEventFilter(this);
  }
  // The promotion dates: a click on the caption edits them on the calendar.
  const std::pair<const char*, const char*> promocoes[] = {{"promocaoinicio", "L20"}, {"promocaofim", "L21"}};
  for (const auto& [coluna, nome] : promocoes)
    if (QLabel* l = Rotulo(QLatin1String(coluna))) {
      // `eventFilter` tells the two promotion captions from the others by these object names and
      // sends their click to the calendar; under another name the click would go to `RotuloClick`.
      l->setObjectName(QLatin1String(nome));
      l->setCursor(Qt::PointingHandCursor);
      l->installEventFilter(this);
    }
  // The cell selected and focused is yellow.
  for (QTableWidget* g : {DbgEstoque, DbgGradeNovo}) g->setItemDelegate(new TDelegadoCelulaFocada(g));
  // Enter that ends the typing of a product cell walks on, as on the grid.
  connect(DbgEstoque->itemDelegate(), &QAbstractItemDelegate::closeEditor, m_fim.Contexto(),
          [this](QWidget*, QAbstractItemDelegate::EndEditHint dica) {
            // This is the hint Qt's delegates give for Enter. Tab, Esc and a lost focus close the
            // editor with other hints and must not move the cursor here. The step waits for the
            // next turn of the event loop, when the editor has closed and the grid was redrawn.
            if (dica == QAbstractItemDelegate::SubmitModelCache)
              QTimer::singleShot(0, this, [this] { AvancarGrade(); });
          });
  for (const char* c : {"grupo", "subgrupo", "unidade", "estoqueextra1", "estoqueextra2", "estoqueextra3", "tributaria",
                        "natureza", "naturezaentrada", "codigoipi", "piscst", "cofcst", "piscstcompra", "cofcstcompra",
                        "pisgeneroitem", "codigoservico", "codigoanp", "fornecedor"})
    if (QLabel* l = Rotulo(QString::fromLatin1(c))) {
      l->setCursor(Qt::PointingHandCursor);
      l->installEventFilter(this);
    }
  const auto f3 = [this](QWidget* alvo, auto acao) {
    auto* atalho = new QShortcut(QKeySequence(Qt::Key_F3), alvo);
    // The key works with the focus on the grid itself and also in the editor of one of its cells,
    // which is a child of the grid.
    atalho->setContext(Qt::WidgetWithChildrenShortcut);
    connect(atalho, &QShortcut::activated, this, acao);
  };
  f3(DbgCotacao, [this] {
    const QString escolhido = PesquisaF3(QStringLiteral("fornec"), QStringLiteral("Fantasia"),
                                         QStringLiteral("Relação de Fornecedores"));
    // A search closed without a choice leaves the row as it was.
    if (escolhido.isEmpty()) return;
    // The quotation keeps the supplier's trade name, the name the supplier
    // register's rename carries into the quotations.
    FornecedorCotacaoF3(escolhido);
    // The redraw has moved the cursor, so it is put on column 1, the date, which follows the
    // supplier just filled in.
    if (DbgCotacao->currentRow() >= 0) DbgCotacao->setCurrentCell(DbgCotacao->currentRow(), 1);
    DbgCotacao->setFocus();
  });
  f3(DbgComissao, [this] {
    const QString escolhido =
        PesquisaF3(QStringLiteral("vendedor"), QStringLiteral("nome"), QStringLiteral("Relação de Vendedores"));
    if (escolhido.isEmpty()) return;
    DigitarComissao(QStringLiteral("nome"), escolhido);
    if (DbgComissao->currentRow() >= 0) DbgComissao->setCurrentCell(DbgComissao->currentRow(), 1);
    DbgComissao->setFocus();
  });
  raiz->addWidget(Pagina, 2);

  // Status bar.
  auto* status = new QHBoxLayout;
  for (int i = 0; i < 3; ++i) {
    Status[i] = new QLabel(this);
    Status[i]->setObjectName(QStringLiteral("Status%1").arg(i));
    Status[i]->setFrameShape(QFrame::StyledPanel);
    status->addWidget(Status[i], i == 2 ? 2 : 1);
  }
  for (QLabel** l : {&StatusMaiusculas, &StatusNumerico}) {
    *l = new QLabel(this);
    (*l)->setFrameShape(QFrame::StyledPanel);
    (*l)->setMinimumWidth(90);
    status->addWidget(*l);
  }
  StatusMaiusculas->setObjectName(QStringLiteral("StatusMaiusculas"));
  StatusNumerico->setObjectName(QStringLiteral("StatusNumerico"));
  TFormProceda::MostraTeclasStatus(StatusMaiusculas, StatusNumerico);
  raiz->addLayout(status);

  montarFiltro();
  montarClonar();
  montarCodigoBarra();
  // The fitting uses the available width of the main screen, without the room taken by system
  // bars, and happens before the window is first shown.
  if (const QScreen* tela = QGuiApplication::primaryScreen()) AjustarALarguraDaTela(tela->availableGeometry().width());
  // A right click on a control opens the help topic named after it.
  LigarSocorro(this);
  // The keys of the register reach it from every control.
  installEventFilter(this);
  // With the filter on every control, `eventFilter` sees a key before the control does. Controls
  // that got the filter earlier do not receive events twice, as Qt keeps one entry per filter
  // object. A key no control accepted is passed on to the parent, so `Atalho` may meet the same
  // key again with a container as its object.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

// Opens the search window and returns the chosen text, or an empty one when nothing was chosen.
// The hub gets the address of a local variable, so this relies on the search having ended when the
// call returns.
QString TEstoqueCadastro::PesquisaF3(const QString& tabela, const QString& coluna, const QString& titulo) {
  QString escolhido;
  ArgumentosPesquisaF3 a;
  a.Tabela = tabela;
  a.Banco = QStringLiteral("Rede");
  a.Coluna1 = coluna;
  a.Titulo = titulo;
  a.Resultado = &escolhido;
  hub().PesquisaF3(a);
  return escolhido;
}

// ---------------------------------------------------------------------------
// Filter panel

void TEstoqueCadastro::montarFiltro() {
  // The panel is a child frame placed over the window, not a window of its own. Whether it is
  // hidden is also its state: `FiltroSigaClick`, `PreviewClick` and `resizeEvent` ask `isHidden`
  // to know whether a filter is being filled in.
  PnFiltro = new QFrame(this);
  PnFiltro->setObjectName(QStringLiteral("PnFiltro"));
  PnFiltro->setFrameShape(QFrame::Panel);
  PnFiltro->setAutoFillBackground(true);
  auto* g = new QGridLayout(PnFiltro);
  int linha = 0, coluna = 0;
  const auto lugar = [&](const QString& rotulo, QWidget* w, int largura = 1) {
    // Entries fill four columns and then go two rows down, one for the captions and one for the
    // controls. The first four (code, description, factory code, supplier) take columns 0 to 3 of
    // rows 0 and 1; for the fifth, 4 + 1 exceeds 4, so the supplier list starts at column 0 of
    // rows 2 and 3.
    if (coluna + largura > 4) {
      coluna = 0;
      linha += 2;
    }
    auto* lb = new QLabel(rotulo, PnFiltro);
    g->addWidget(lb, linha, coluna);
    g->addWidget(w, linha + 1, coluna, 1, largura);
    coluna += largura;
    return lb;
  };
  const auto texto = [&](QLineEdit*& e, const char* nome, const char* rotulo, bool maiusculo = false) {
    e = new QLineEdit(PnFiltro);
    e->setObjectName(QLatin1String(nome));
    if (maiusculo)
      connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
        if (t != t.toUpper()) e->setText(t.toUpper());
      });
    lugar(QString::fromUtf8(rotulo), e);
  };
  const auto data = [&](QLineEdit*& e, const char* nome, const char* rotulo) {
    // The date and its calendar button.
    auto* caixa = new QWidget(PnFiltro);
    auto* lc = new QHBoxLayout(caixa);
    lc->setContentsMargins(0, 0, 0, 0);
    lc->setSpacing(2);
    e = new QLineEdit(caixa);
    e->setObjectName(QLatin1String(nome));
    auto* calendario = new QToolButton(caixa);
    calendario->setObjectName(QStringLiteral("Calendario") + QLatin1String(nome));
    calendario->setToolTip(QStringLiteral("Calendário"));
    calendario->setIcon(QIcon(FiguraBmp(QStringLiteral("data22.bmp"))));
    calendario->setAutoRaise(true);
    calendario->setFocusPolicy(Qt::NoFocus);
    lc->addWidget(e, 1);
    lc->addWidget(calendario);
    lugar(QString::fromUtf8(rotulo), caixa);
    e->setInputMask(QStringLiteral("99/99/9999;_"));
    // `e` is a reference parameter that no longer exists when the signals arrive. The lambdas keep
    // this copy of the pointer instead.
    QLineEdit* campo = e;
    connect(calendario, &QToolButton::clicked, this, [this, campo, calendario] { CalendarioFiltro(campo, calendario); });
    connect(e, &QLineEdit::editingFinished, m_fim.Contexto(), [this, campo] {
      const QString t = campo->text();
      // Accepted without a message: nothing typed, a text that begins with a blank, the bare
      // separators of the mask, and a date `LeData` can read. Other texts bring the notice and the
      // focus back to the field.
      if (t.isEmpty() || t.at(0).isSpace() || t == QLatin1String("//") || RotinasValidacao::LeData(t)) return;
      mensagem(apelido() + QStringLiteral(" a Data está Incorreta, por favor Verifique."));
      campo->setFocus();
    });
  };
  texto(CodigoFiltro, "CodigoFiltro", "Código ", true);
  texto(DescricaoFiltro, "DescricaoFiltro", "Descrição Resumida do Produto", true);
  texto(CodigoFabricaFiltro, "CodigoFabricaFiltro", "Código de Fábrica");
  {
    auto* caixa = new QWidget(PnFiltro);
    auto* lc = new QHBoxLayout(caixa);
    lc->setContentsMargins(0, 0, 0, 0);
    FornecedorFiltro = new QLineEdit(caixa);
    FornecedorFiltro->setObjectName(QStringLiteral("FornecedorFiltro"));
    lc->addWidget(FornecedorFiltro);
    lugar(QStringLiteral("Nome do Fornecedor ( Enter Adiciona )"), caixa);
    // Enter moves the name into the list below, so several suppliers can be filtered together. The
    // field and the list are handed to the filter separately, and a name typed without Enter is
    // passed on too.
    connect(FornecedorFiltro, &QLineEdit::returnPressed, this, [this] { FornecedorFiltroEnter(); });
    auto* captura = new QToolButton(caixa);
    captura->setObjectName(QStringLiteral("Captura1"));
    captura->setText(QStringLiteral("F3"));
    captura->setIcon(QIcon(FiguraBmp(QStringLiteral("f3dbedit.bmp"))));
    captura->setToolTip(QStringLiteral("Ver Tabela de Fornecedor"));
    connect(captura, &QToolButton::clicked, this, [this] {
      const QString escolhido =
          PesquisaF3(QStringLiteral("fornec"), QStringLiteral("Fantasia"), QStringLiteral("Relação de Fornecedores"));
      if (!escolhido.isEmpty()) FornecedorFiltro->setText(escolhido);
      FornecedorFiltro->setFocus();
    });
    lc->addWidget(captura);
  }
  FornecedorMemo = new QListWidget(PnFiltro);
  FornecedorMemo->setObjectName(QStringLiteral("FornecedorMemo"));
  FornecedorMemo->setMaximumHeight(60);
  lugar(QStringLiteral("Fornecedores"), FornecedorMemo);
  CbTipoProduto = new QComboBox(PnFiltro);
  CbTipoProduto->setObjectName(QStringLiteral("CbTipoProduto"));
  CbTipoProduto->addItem(QString());
  CbTipoProduto->addItems(kListaTipos);
  lugar(QStringLiteral("Tipo de Produto"), CbTipoProduto);
  texto(RegistroFiltro, "RegistroFiltro", "Registro");
  texto(GrupoFiltro, "GrupoFiltro", "Grupo");
  texto(SubGrupoFiltro, "SubGrupoFiltro", "Sub-Grupo");
  CbPesavel = new QComboBox(PnFiltro);
  CbPesavel->setObjectName(QStringLiteral("CbPesavel"));
  CbPesavel->addItems({QStringLiteral("N"), QStringLiteral("S")});
  // No entry chosen, which is different from "N": `FiltroDoPainel` passes an empty text, meaning
  // the panel asks nothing about weighing.
  CbPesavel->setCurrentIndex(-1);
  lugar(QStringLiteral("Produto Pesável"), CbPesavel);
  texto(Extra1Filtro, "Extra1Filtro", "Extra 1", true);
  texto(Extra2Filtro, "Extra2Filtro", "Extra 2", true);
  texto(Extra3Filtro, "Extra3Filtro", "Extra 3", true);
  texto(LocalFiltro, "LocalFiltro", "Local", true);
  CbAtivo = new QComboBox(PnFiltro);
  CbAtivo->setObjectName(QStringLiteral("CbAtivo"));
  CbAtivo->addItems({QStringLiteral("S"), QStringLiteral("N"), QStringLiteral("Ambos")});
  lugar(QStringLiteral("Ativo S/N"), CbAtivo);
  texto(MenorVenda, "MenorVenda", "Preço de Venda Menor");
  texto(MaiorVenda, "MaiorVenda", "Preço de Venda Maior");
  texto(MenorCompra, "MenorCompra", "Preço de Compra Menor");
  texto(MaiorCompra, "MaiorCompra", "Preço de Compra Maior");
  data(InicioAtualizado, "InicioAtualizado", "Data da Atualização Início");
  data(FimAtualizado, "FimAtualizado", "Data da Atualização Fim");
  data(InicioCompraFiltro, "InicioCompraFiltro", "Data da Última Compra Início");
  data(FimCompraFiltro, "FimCompraFiltro", "Data da Última Compra Fim");
  CkPromocao = new QCheckBox(QStringLiteral("Produtos em Promoção"), PnFiltro);
  CkPromocao->setObjectName(QStringLiteral("CkPromocao"));
  lugar(QString(), CkPromocao);
  ComoFiltrar = new QComboBox(PnFiltro);
  ComoFiltrar->setObjectName(QStringLiteral("ComoFiltrar"));
  ComoFiltrar->addItems(F::Metodos());
  lugar(QStringLiteral("Metodologia Filtro"), ComoFiltrar);

  auto* saldo = new QFrame(PnFiltro);
  saldo->setObjectName(QStringLiteral("SituacaoSaldo"));
  saldo->setFrameShape(QFrame::Box);
  auto* ls = new QVBoxLayout(saldo);
  ls->addWidget(new QLabel(QStringLiteral(" Situação do Saldo "), saldo));
  // The buttons get the ids 0, 1, 2 and so on in the order of `F::Saldos()`, which lets the last
  // one be found by the size of the list.
  SituacaoSaldo = new QButtonGroup(this);
  int id = 0;
  for (const QString& s : F::Saldos()) {
    auto* r = new QRadioButton(s, saldo);
    SituacaoSaldo->addButton(r, id++);
    ls->addWidget(r);
  }
  // The last situation in the list is the starting choice, and `LimpaCamposClick` goes back to the
  // same one.
  SituacaoSaldo->button(int(F::Saldos().size()) - 1)->setChecked(true);
  g->addWidget(saldo, 0, 4, 10, 1);
  CbEmpresaEstoque = new QListWidget(PnFiltro);
  CbEmpresaEstoque->setObjectName(QStringLiteral("CbEmpresaEstoque"));
  LbEmpresaFiltro = new QLabel(QStringLiteral("Empresa"), PnFiltro);
  LbEmpresaFiltro->setObjectName(QStringLiteral("LbEmpresaFiltro"));
  g->addWidget(LbEmpresaFiltro, 10, 4);
  g->addWidget(CbEmpresaEstoque, 11, 4, 4, 1);

  auto* botoes = new QHBoxLayout;
  const auto botao = [&](QPushButton*& b, const char* nome, const char* rotulo, const char* dica, auto acao) {
    b = new QPushButton(QString::fromUtf8(rotulo), PnFiltro);
    b->setObjectName(QLatin1String(nome));
    b->setToolTip(QString::fromUtf8(dica));
    connect(b, &QPushButton::clicked, this, acao);
    botoes->addWidget(b);
  };
  botao(CancelaFiltro, "CancelaFiltro", "&Cancelar", "", [this] { CancelaFiltroClick(); });
  botao(LimpaCampos, "LimpaCampos", "&Limpar Campos", "", [this] { LimpaCamposClick(); });
  botao(FiltroSiga, "FiltroSiga", "Filtrar", "Filtrar Agora", [this] { FiltroSigaClick(); });
  botao(Preview, "Preview", "Previe&w", "Visualiza Impressão", [this] { PreviewClick(); });
  botao(SaidaObjetos, "SaidaObjetos", "Esc", "Saída ", [this] { SaidaObjetosClick(); });
  const std::pair<QPushButton*, const char*> figuras[] = {{CancelaFiltro, "cancelar.bmp"},
                                                          {LimpaCampos, "del.bmp"},
                                                          {FiltroSiga, "filtrar.bmp"},
                                                          {Preview, "preview.bmp"},
                                                          {SaidaObjetos, "saida.bmp"}};
  for (const auto& [b, arquivo] : figuras) b->setIcon(QIcon(FiguraBmp(QLatin1String(arquivo))));
  // The twenty-five entries end at row 13 and the company list in the fifth column at row 14, so
  // row 16 is free for the buttons. More entries or taller spans have to respect this number.
  g->addLayout(botoes, 16, 0, 1, 5);
  for (QWidget* w : std::initializer_list<QWidget*>{GrupoFiltro, SubGrupoFiltro, Extra1Filtro, Extra2Filtro,
                                                    Extra3Filtro, FornecedorMemo, ComoFiltrar, CbTipoProduto})
    w->installEventFilter(this);
  PnFiltro->adjustSize();
  PnFiltro->hide();
}

// Copies the panel into a plain structure without judging it. The number checks and the SQL are
// the work of `F::MontarFiltro`, which can therefore run without the window.
F::TFiltroEstoque TEstoqueCadastro::FiltroDoPainel() const {
  F::TFiltroEstoque f;
  f.Codigo = CodigoFiltro->text();
  f.Descricao = DescricaoFiltro->text();
  f.CodigoFabrica = CodigoFabricaFiltro->text();
  f.Fornecedor = FornecedorFiltro->text();
  for (int i = 0; i < FornecedorMemo->count(); ++i) f.Fornecedores << FornecedorMemo->item(i)->text();
  f.TipoProduto = CbTipoProduto->currentText();
  f.Registro = RegistroFiltro->text();
  f.Grupo = GrupoFiltro->text();
  f.SubGrupo = SubGrupoFiltro->text();
  f.Pesavel = CbPesavel->currentIndex() < 0 ? QString() : CbPesavel->currentText();
  f.Extra1 = Extra1Filtro->text();
  f.Extra2 = Extra2Filtro->text();
  f.Extra3 = Extra3Filtro->text();
  f.Local = LocalFiltro->text();
  f.Ativo = CbAtivo->currentText();
  f.MenorVenda = MenorVenda->text();
  f.MaiorVenda = MaiorVenda->text();
  f.MenorCompra = MenorCompra->text();
  f.MaiorCompra = MaiorCompra->text();
  // An empty mask reads "//": it counts as empty.
  const auto dataDe = [](const QLineEdit* e) { return e->text() == QLatin1String("//") ? QString() : e->text(); };
  f.InicioAtualizado = dataDe(InicioAtualizado);
  f.FimAtualizado = dataDe(FimAtualizado);
  f.InicioCompra = dataDe(InicioCompraFiltro);
  f.FimCompra = dataDe(FimCompraFiltro);
  f.Promocao = CkPromocao->isChecked();
  if (QAbstractButton* b = SituacaoSaldo->checkedButton()) f.Saldo = b->text();
  // `isHidden` looks at the list's own state. `isVisible` would also be false while the panel
  // around it is closed, and a filter run with `forcar` reads the panel in that state.
  f.EmpresasVisiveis = !CbEmpresaEstoque->isHidden();
  for (int i = 0; i < CbEmpresaEstoque->count(); ++i) {
    const QListWidgetItem* item = CbEmpresaEstoque->item(i);
    // Both the complete list and the ticked part are passed, so that the rules can tell "all
    // ticked" from a real selection.
    f.Empresas << item->text();
    if (item->checkState() == Qt::Checked) f.Marcadas << item->text();
  }
  f.Metodo = ComoFiltrar->currentText();
  // The structure comes with its own default captions, which stay when the shop has not named the
  // three free classifications.
  f.RotuloExtra1 = NomeExtra1.isEmpty() ? f.RotuloExtra1 : NomeExtra1;
  f.RotuloExtra2 = NomeExtra2.isEmpty() ? f.RotuloExtra2 : NomeExtra2;
  f.RotuloExtra3 = NomeExtra3.isEmpty() ? f.RotuloExtra3 : NomeExtra3;
  return f;
}

// Turns the main buttons off while the filter panel is open and on again after it. `IncluirAtivo`
// reads the state of the include button, so the data module also notices it.
void TEstoqueCadastro::icones(bool habilitados) {
  for (QToolButton* b : {FiltroOn, FiltroOff, BtExcluir, BtIncluir, BtGravar, BtImprimir}) b->setEnabled(habilitados);
  BtCancelar->setEnabled(true);
  if (!habilitados) BtCancelar->setEnabled(false);
}

void TEstoqueCadastro::FiltroClick() {
  icones(false);
  // The open edit is dropped before the panel appears: a filter opens the list again, and a
  // half-typed product could not be kept over that. `mostrarLinha` then shows the stored values.
  Modulo->Estoque.Cancelar();
  mostrarLinha();
  PnFiltro->adjustSize();
  // Centres the panel. The lower limit of 0 matters when it is larger than the window: a panel
  // 1000 wide in a window of 800 would start at -100 and lose its left edge, and so starts at 0.
  PnFiltro->move(std::max(0, (width() - PnFiltro->width()) / 2), std::max(0, (height() - PnFiltro->height()) / 2));
  PnFiltro->show();
  PnFiltro->raise();
  CodigoFiltro->setFocus();
  for (QPushButton* b : {Preview, LimpaCampos, CancelaFiltro}) b->setEnabled(true);
}

void TEstoqueCadastro::SaidaObjetosClick() {
  PnFiltro->hide();
  for (QPushButton* b : {Preview, LimpaCampos, CancelaFiltro}) b->setEnabled(false);
  icones(true);
  // Goes back to the code column of the current row. With rows but no current one `currentRow` is
  // -1, and the limit makes it row 0.
  if (DbgEstoque->rowCount() > 0) DbgEstoque->setCurrentCell(std::max(0, DbgEstoque->currentRow()), 2);
  DbgEstoque->setFocus();
}

// Runs the filter of the panel. With the panel closed it does nothing unless `forcar` is true,
// which reads the last values again. A wrong number stops it before the list is touched, with the
// panel still open and the focus on the entry named in the result.
void TEstoqueCadastro::FiltroSigaClick(bool forcar) {
  const bool doPainel = !PnFiltro->isHidden();
  if (!doPainel && !forcar) return;
  const F::TResultadoFiltro r = F::MontarFiltro(FiltroDoPainel());
  if (!r.CampoInvalido.isEmpty()) {
    mensagem(apelido() + QLatin1Char(' ') + r.NomeInvalido +
             QStringLiteral(" está Incorreto, o Valor Padrão deve ser do tipo [312875,34] sem pontos e virgula apenas "
                            "nos centavos, por favor Verifique."));
    if (auto* e = PnFiltro->findChild<QLineEdit*>(r.CampoInvalido)) e->setFocus();
    return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  DescricaoFiltroAtual = r.Descricao;
  // Kept with its " where " in front, or empty. `DbgEstoqueTitleClick` puts it between the table
  // and the order, so that sorting by another column keeps the filter.
  m_condicao = r.Condicao.isEmpty() ? QString() : QStringLiteral(" where ") + r.Condicao;
  FiltroOn->setVisible(!m_condicao.isEmpty());
  FiltroOff->setVisible(m_condicao.isEmpty());
  // When the result asks for the minimum filter, `linhaVisivel` tests it row by row through the
  // module. It is set before the list is opened, because opening also fills the grid and uses it.
  m_filtroMinimo = r.FiltroMinimo ? FiltroDoPainel().Saldo : QString();
  abrirLista(QStringLiteral("select ") + R::ListaColunas() + QStringLiteral(" from estoque ") + m_condicao +
             QStringLiteral(" order by ") + CampoOrdem);
  // Counted after the opening, from the rows really shown: the row tests may leave out records the
  // statement returned.
  Titulo(R::kTitulo + QString::number(linhasVisiveis()) + QStringLiteral(" Itens"));
  QApplication::restoreOverrideCursor();
  if (doPainel) SaidaObjetosClick();
}

void TEstoqueCadastro::PreviewClick() {
  FiltroSigaClick();
  // A closed panel is the sign that the filter was accepted. After a wrong number it is still
  // open, and nothing is printed.
  if (PnFiltro->isHidden()) ImprimirClick();
}

void TEstoqueCadastro::CancelaFiltroClick() {
  m_filtroMinimo.clear();
  abrirLista(QStringLiteral("select ") + R::ListaColunas() + QStringLiteral(" from estoque order by ") + CampoOrdem);
  Titulo(R::kTitulo + QString::number(linhasVisiveis()) + QStringLiteral(" Itens"));
  FiltroOn->setVisible(false);
  FiltroOff->setVisible(true);
  SaidaObjetosClick();
}

void TEstoqueCadastro::LimpaCamposClick() {
  for (QLineEdit* e : {CodigoFiltro, DescricaoFiltro, FornecedorFiltro, GrupoFiltro, SubGrupoFiltro, MenorVenda,
                       MaiorVenda, MenorCompra, MaiorCompra, InicioCompraFiltro, FimCompraFiltro, CodigoFabricaFiltro,
                       LocalFiltro, RegistroFiltro})
    e->clear();
  FornecedorMemo->clear();
  // The list on screen does not change here; the cleared entries count at the next "Filtrar". The
  // active flag and the balance go back to the values they have at creation.
  CbTipoProduto->setCurrentIndex(0);
  CbPesavel->setCurrentIndex(-1);
  CbAtivo->setCurrentText(QStringLiteral("S"));
  SituacaoSaldo->button(int(F::Saldos().size()) - 1)->setChecked(true);
}

void TEstoqueCadastro::FornecedorFiltroEnter() {
  if (!FornecedorFiltro->text().isEmpty()) FornecedorMemo->addItem(FornecedorFiltro->text());
}

void TEstoqueCadastro::LbEmpresaFiltroClick() {
  // Works as a switch: with one company unticked, a click ticks them all, and the next click
  // unticks them all. Of three companies with two ticked, the first click leaves three ticked and
  // the second none.
  bool todas = true;
  for (int i = 0; i < CbEmpresaEstoque->count(); ++i)
    todas = todas && CbEmpresaEstoque->item(i)->checkState() == Qt::Checked;
  for (int i = 0; i < CbEmpresaEstoque->count(); ++i)
    CbEmpresaEstoque->item(i)->setCheckState(todas ? Qt::Unchecked : Qt::Checked);
}

// ---------------------------------------------------------------------------
// Settings, rights and opening

void TEstoqueCadastro::assimilaConfiguracao() {
  TFormProceda& p = hub();
  const QString moeda = p.Moeda.Text;
  // A column without a caption on the screen is passed over, so the lines below need not know
  // which tabs were built.
  const auto rotulo = [this](const char* coluna, const QString& texto) {
    if (QLabel* l = Rotulo(QString::fromLatin1(coluna))) l->setText(texto);
  };
  // The configured name goes before the standard one. With nothing configured and the currency
  // "R$", the suffix " Revenda" gives "R$ Revenda".
  const auto nome = [&](const QString& configurado, const char* sufixo) {
    return configurado.isEmpty() ? moeda + QString::fromUtf8(sufixo) : configurado;
  };
  // The label size of this workstation.
  TConsulta c(&p.VarnelLocal);
  if (p.AbreQuery(c, &p.VarnelLocal, QStringLiteral("select AlturaBarra,ComprimentoBarra,ImpressoraBarra from configgrl limit 0,1"),
                  false) &&
      !c.Eof()) {
    // Replaces the label size held by the hub when this workstation has a row of its own; without
    // one the hub's values stay as they are.
    p.AlturaCodigoBarra.Text = c.Fields(0).AsString();
    p.LarguraCodigoBarra.Text = c.Fields(1).AsString();
  }
  QString venda = nome(NomePrecoVenda, " Venda");
  rotulo("precopromocao", nome(NomePrecoPromocao, " Promoção"));
  rotulo("precorevenda", nome(NomePrecoRevenda, " Revenda"));
  rotulo("precopromocaorevenda", nome(NomePrecoPromocaoRevenda, " Prom Revenda"));
  // With the option `ConverterDolar` off, the four sale captions turn to US$, and this goes over
  // the configured names, which is why it comes after them.
  if (!p.OpcaoAtiva(QStringLiteral("ConverterDolar"))) {
    venda = QStringLiteral("US$ Venda");
    rotulo("precopromocao", QStringLiteral("US$ Promoção"));
    rotulo("precorevenda", QStringLiteral("US$ Revenda"));
    rotulo("precopromocaorevenda", QStringLiteral("US$ Promo Revenda"));
  }
  // The "&" underlines the V and ties Alt+V to the field that is the caption's buddy. It is put in
  // just for the standard caption; a name chosen by the shop is shown as written.
  if (venda == moeda + QStringLiteral(" Venda")) venda = moeda + QStringLiteral(" &Venda");
  rotulo("precovenda", venda);
  const QString extras[] = {NomeExtra1, NomeExtra2, NomeExtra3};
  QLineEdit* filtros[] = {Extra1Filtro, Extra2Filtro, Extra3Filtro};
  for (int i = 0; i < 3; ++i) {
    const QString coluna = QStringLiteral("estoqueextra%1").arg(i + 1);
    const QString texto = extras[i].isEmpty() ? QStringLiteral("Extra %1").arg(i + 1) : extras[i];
    rotulo(coluna.toLatin1().constData(), texto);
    if (QLabel* l = Rotulo(coluna)) l->setToolTip(QStringLiteral("Click aqui para Editar a Tabela de ") + texto);
    if (auto* lb = qobject_cast<QGridLayout*>(PnFiltro->layout()))
      for (int k = 0; k < lb->count(); ++k)
        if (lb->itemAt(k)->widget() == filtros[i]) {
          // `montarFiltro` does not keep the captions of its entries. The caption is found by
          // place instead: the entry's own layout cell, one row up.
          int linha, coluna2, a, b;
          lb->getItemPosition(k, &linha, &coluna2, &a, &b);
          if (auto* l = qobject_cast<QLabel*>(lb->itemAtPosition(linha - 1, coluna2)->widget())) l->setText(texto);
        }
  }
  const std::pair<const char*, const char*> dicas[] = {{"grupo", "Grupo"},       {"subgrupo", "Sub Grupo"},
                                                       {"unidade", "Unidades"},  {"fornecedor", "Fornecedor"},
                                                       {"natureza", "Natureza da Operação"}};
  for (const auto& [coluna, tabela] : dicas)
    if (QLabel* l = Rotulo(QString::fromLatin1(coluna)))
      l->setToolTip(QStringLiteral("Click aqui para Editar a Tabela de ") + QString::fromUtf8(tabela));
  // 13. Purchase and cost prices stay in the local currency.
  rotulo("precocompra", moeda + QStringLiteral(" Compra"));
  rotulo("precocusto", moeda + QStringLiteral(" Custo"));
  rotulo("customedio", moeda + QStringLiteral(" Custo Médio"));
  rotulo("comissaovalorproduto", QStringLiteral("Com em ") + moeda);
}

void TEstoqueCadastro::aplicarDireitos() {
  TFormProceda& p = hub();
  TEstoqueArquivos& m = *Modulo;
  auto& regras = m.Estoque.RegraTexto;
  // Begins from the rules as the module made them, then narrows them step by step. The order of
  // the three steps decides what wins: the general refusal first, then the prices, then the
  // minimum. A user without the right to change products but with the right to change prices can
  // still type a price, because the second step puts the price rules back.
  regras = m_regrasModulo;
  const bool alterar = p.TemDireito(QStringLiteral("EstAlterarEstoque"));
  if (!alterar)
    for (const QString& coluna : R::Colunas()) {
      const QString c = coluna.toLower();
      // The rule keeps the column by value, since the loop variable is gone when it runs, and the
      // module by reference, which holds because the rule is stored inside that module.
      regras[c] = [&m, c](const QString& t) { m.AlteracaoNegada(c, t); };
    }
  BtAlterar->setEnabled(alterar);
  if (p.TemDireito(QStringLiteral("EstAlterarPreco"))) {
    for (const QString& campo : TEstoqueArquivos::CamposPreco()) regras[campo.toLower()] = m_regrasModulo[campo.toLower()];
  } else {
    m.ProtegerPrecos();
  }
  if (p.TemDireito(QStringLiteral("estalterarminimo")))
    regras[QStringLiteral("minimo")] = [&m](const QString& t) {
      // Goes over the refusal the general step may have put on this column: the right to the
      // minimum is enough by itself.
      m.Estoque.DefinirValor(QStringLiteral("Minimo"), RotinasNumero::TextoParaValor(t));
    };
  // This button is greyed without its right, while the ones below are hidden. `IncluirAtivo` tests
  // both states for the include button.
  BtReferencia->setEnabled(p.TemDireito(QStringLiteral("estreferenciaver")));
  BtExcluir->setVisible(p.TemDireito(QStringLiteral("EstExcluirEstoque")));
  BtIncluir->setVisible(p.TemDireito(QStringLiteral("EstIncluirEstoque")));
  BtImprimir->setVisible(p.TemDireito(QStringLiteral("EstImprimirEstoque")));
  // A hidden field is also left out of the Enter walk, which asks whether the next control is
  // visible.
  const bool custos = p.TemDireito(QStringLiteral("VerCustos"));
  for (const QString& c : kCustos) {
    if (QWidget* w = Campo(c)) w->setVisible(custos);
    if (QLabel* l = Rotulo(c)) l->setVisible(custos);
  }
}

void TEstoqueCadastro::showEvent(QShowEvent* evento) {
  QWidget::showEvent(evento);
  // Runs the opening at the first show only. Showing the window again after it was hidden or
  // minimised must not open the list anew and lose the user's place.
  if (!m_mostrada) {
    m_mostrada = true;
    FormShow();
  }
}

void TEstoqueCadastro::FormShow() {
  // The rights come before the list, so that the first product is shown with its rules and hidden
  // fields in place.
  aplicarDireitos();
  // The opening statement is chosen by the rules from the number of products and from
  // `SqlAbertura`, which holds either the default or the one product `Abrir` was asked for.
  const R::TAbertura a = R::Abertura(s_contagem, SqlAbertura);
  abrirLista(a.Sql);
  Titulo(R::TituloAbertura(a, s_contagem, linhasVisiveis()));
  CarregarListasDescricao();
  mostrarLinha();
  try {
    CotacaoComissao->Cotacao.Abrir(QStringLiteral("select * from cotacao order by Codigo"));
  } catch (const ErroBanco&) {
  }
  destacarTitulos();
  if (DbgEstoque->rowCount() > 0) DbgEstoque->setCurrentCell(0, 2);
  DbgEstoque->setFocus();
  // `Abrir` opens this tab before the window is shown when it is called for one product. The focus
  // then goes to the start of the promotion instead of the grid.
  if (Pagina->currentWidget()->objectName() == QLatin1String("PgCalcularPreco"))
    if (QWidget* w = Campo(QStringLiteral("promocaoinicio"))) w->setFocus();
}

void TEstoqueCadastro::abrirLista(const QString& sql) {
  TRegistroEditavel& e = Modulo->Estoque;
  // Remembered before the opening, so that the rows shown until now can be opened again if the new
  // statement is refused by the database.
  const QString anterior = e.Consulta.SQL();
  // The list keeps its rows when the new statement fails.
  QString falha;
  try {
    e.Abrir(sql);
  } catch (const ErroBanco& erro) {
    falha = erro.Mensagem;
  }
  if (!falha.isEmpty()) {
    // The log gets the statement together with the error, while the user sees the error text
    // alone.
    hub().RegistraLog(QStringLiteral("Cadastro de Estoque"), sql + QLatin1Char('\n') + falha);
    mensagem(falha, QStringLiteral("ERRO"));
    try {
      if (!anterior.isEmpty()) e.Abrir(anterior);
    } catch (const ErroBanco&) {
    }
  }
  // Runs after success and failure alike: the record set was opened again in both cases, and the
  // grid and the fields have to follow it.
  preencherGrade();
  mostrarLinha();
}

bool TEstoqueCadastro::linhaVisivel() const {
  // Tests the record the set is on at this moment; the caller moves through the records.
  const TConsulta& c = Modulo->Estoque.Consulta;
  const QString empresa = c.FieldByName(QStringLiteral("empresa")).AsString();
  if (!m_filtroMinimo.isEmpty() &&
      !Modulo->FiltroMinimo(c.FieldByName(QStringLiteral("minimo")).AsFloat(),
                            c.FieldByName(QStringLiteral("saldo")).AsFloat(), empresa))
    return false;
  // Only the companies the user may see, when he may not see them all.
  TFormProceda& p = hub();
  // When the user may see as many companies as the group has, the test per row is skipped.
  if (m_multiEmpresa && p.EmpresaVisivel.size() != p.EmpresaGrupo.size() && !p.FiltrarEmpresa(empresa)) return false;
  return true;
}

int TEstoqueCadastro::linhasVisiveis() const {
  int n = 0;
  // A new product not yet saved has the number 0 in this list and is not counted: rows standing
  // for records 1, 3 and 0 give 2 items.
  for (int r : m_linhasGrade) n += r > 0 ? 1 : 0;
  return n;
}

void TEstoqueCadastro::preencherGrade() {
  // Redraws the product grid in two passes: the first collects the visible records and their
  // texts, the second makes the cells and their colours. Moving through the records changes the
  // current one, so its number is noted at the start and restored after each pass.
  TRegistroEditavel& e = Modulo->Estoque;
  TConsulta& c = e.Consulta;
  m_preenchendo = true;
  m_linhasGrade.clear();
  const int atual = c.Active() ? c.RecNo() : 0;
  std::vector<std::array<QString, std::size(kColunasGrade)>> linhas;
  int linhaAtual = -1;
  if (c.Active()) {
    for (c.First(); !c.Eof(); c.Next()) {
      if (!linhaVisivel()) continue;
      std::array<QString, std::size(kColunasGrade)> l;
      for (size_t i = 0; i < std::size(kColunasGrade); ++i)
        l[i] = c.FieldByName(QString::fromLatin1(kColunasGrade[i][0])).AsString();
      if (c.RecNo() == atual) linhaAtual = int(linhas.size());
      linhas.push_back(l);
      // Grid row to record number, which counts from 1. With four records of which the second is
      // filtered out the list is 1, 3, 4, and grid row 1 stands for record 3.
      m_linhasGrade.push_back(c.RecNo());
    }
    c.SetRecNo(atual);
  }
  // A new product shows as the last row.
  if (e.Novo()) {
    // A new product has no record to read, so its cells come from the texts under edit. Its number
    // 0 tells `IrParaLinha` that there is no record to go to.
    std::array<QString, std::size(kColunasGrade)> l;
    for (size_t i = 0; i < std::size(kColunasGrade); ++i) l[i] = e.Texto(QString::fromLatin1(kColunasGrade[i][0]));
    linhaAtual = int(linhas.size());
    linhas.push_back(l);
    m_linhasGrade.push_back(0);
  }
  DbgEstoque->setRowCount(int(linhas.size()));
  for (int r = 0; r < int(linhas.size()); ++r) {
    const auto& l = linhas[size_t(r)];
    R::TCelula celula;
    celula.Linha = r + 1;
    // The row's kind, state, minimum and balance.
    const int linhaDados = m_linhasGrade[size_t(r)];
    // The colour needs the product's kind, which is not a column of the grid, so the record is
    // visited again.
    if (linhaDados > 0) {
      c.SetRecNo(linhaDados);
      celula.TipoProduto = c.FieldByName(QStringLiteral("tipoproduto")).AsString();
      celula.Ativo = c.FieldByName(QStringLiteral("ativo")).AsString();
      celula.Minimo = c.FieldByName(QStringLiteral("minimo")).AsFloat();
      celula.Saldo = c.FieldByName(QStringLiteral("saldo")).AsFloat();
    } else {
      celula.TipoProduto = e.Texto(QStringLiteral("TipoProduto"));
      celula.Ativo = e.Texto(QStringLiteral("Ativo"));
      celula.Minimo = e.Numero(QStringLiteral("Minimo"));
      celula.Saldo = e.Numero(QStringLiteral("Saldo"));
    }
    for (int k = 0; k < int(std::size(kColunasGrade)); ++k) {
      auto* item = new QTableWidgetItem(l[size_t(k)]);
      celula.SomenteLeitura = k == 0;
      celula.ColunaSaldo = k == kColunaSaldo;
      if (k == 0) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
      if (k == 5 || k == kColunaSaldo) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      if (k == 6 || k == 7) item->setTextAlignment(Qt::AlignCenter);
      // The colours come from the rules, which get the cell's row counted from 1, the kind, the
      // active flag, the minimum and the balance, and whether it is the read-only or the balance
      // column.
      const R::TCor cor = R::CorCelula(celula);
      item->setBackground(QColor::fromRgb(cor.Fundo));
      item->setForeground(QColor::fromRgb(cor.Texto));
      DbgEstoque->setItem(r, k, item);
    }
  }
  if (c.Active()) c.SetRecNo(atual);
  // Done while `m_preenchendo` is still true, so that the change of cell does not call
  // `IrParaLinha`. In a grid without a current column -1 becomes column 0.
  if (linhaAtual >= 0) DbgEstoque->setCurrentCell(linhaAtual, std::max(0, DbgEstoque->currentColumn()));
  m_preenchendo = false;
}

// Fills the quotation or commission grid with the whole record set. No record is skipped, so grid
// row n is record n + 1; `DigitarCotacao` and `DigitarComissao` count on that.
void TEstoqueCadastro::preencherGradeRegistro(QTableWidget* grade, TRegistroEditavel& r, const QStringList& colunas) {
  m_preenchendo = true;
  TConsulta& c = r.Consulta;
  grade->setRowCount(0);
  if (c.Active()) {
    const int atual = c.RecNo();
    for (c.First(); !c.Eof(); c.Next()) {
      const int linha = grade->rowCount();
      grade->insertRow(linha);
      for (int k = 0; k < colunas.size(); ++k) {
        // A column the statement did not bring gives an empty cell instead of an error.
        const auto campo = c.FindField(colunas.at(k));
        QString texto = campo ? campo->AsString() : QString();
        if (colunas.at(k) == QLatin1String("data") && campo && !campo->IsNull())
          texto = campo->AsDate().toString(QStringLiteral("dd/MM/yyyy"));
        grade->setItem(linha, k, new QTableWidgetItem(texto));
      }
    }
    c.SetRecNo(atual);
  }
  if (r.Novo()) {
    // A row being included is not among the records yet; it is drawn last from the typed texts and
    // becomes the current one.
    const int linha = grade->rowCount();
    grade->insertRow(linha);
    for (int k = 0; k < colunas.size(); ++k) grade->setItem(linha, k, new QTableWidgetItem(r.Texto(colunas.at(k))));
    grade->setCurrentCell(linha, 0);
  }
  DestacarTituloGrade(grade, 0, 0, 0);
  m_preenchendo = false;
}

void TEstoqueCadastro::mostrarLinha() {
  // Shows the current product in the fields of the tabs. It writes into the controls what the
  // record set holds, including changes not saved yet, so after it the screen and the record
  // agree.
  m_preenchendo = true;
  const TRegistroEditavel& e = Modulo->Estoque;
  // The number of decimals is the hub's setting; a negative one counts as 0.
  const int decimais = std::max(0, int(RotinasNumero::TextoParaInteiro(hub().Decimais.Text)));
  // Numbers as the shop types them: decimal comma, money with the
  // company's decimals.
  const auto textoCampo = [&](const QString& coluna) {
    const QVariant valor = e.Campo(coluna);
    QString texto = e.Texto(coluna);
    if (valor.typeId() == QMetaType::Double && !valor.isNull()) {
      // Money is recognised by the column name: those beginning with "preco", those beginning with
      // "custo" except two, and two more by name. With two decimals 12.5 is shown as "12,50" in a
      // price and as "12,5" in a weight, which keeps up to 15 significant digits.
      const bool dinheiro = coluna.startsWith(QLatin1String("preco")) ||
                            (coluna.startsWith(QLatin1String("custo")) && coluna != QLatin1String("custooperacional") &&
                             coluna != QLatin1String("custofrete")) ||
                            coluna == QLatin1String("comissaovalorproduto") || coluna == QLatin1String("valoradicional");
      texto = (dinheiro ? QString::number(valor.toDouble(), 'f', decimais) : QString::number(valor.toDouble(), 'g', 15))
                  .replace(QLatin1Char('.'), QLatin1Char(','));
    } else if (valor.typeId() == QMetaType::QDateTime) {
      texto = valor.toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm"));
    }
    return texto;
  };
  for (auto it = m_espelhos.cbegin(); it != m_espelhos.cend(); ++it) it.value()->setText(textoCampo(it.key()));
  for (auto it = m_campos.cbegin(); it != m_campos.cend(); ++it) {
    const QString texto = textoCampo(it.key());
    QWidget* w = it.value();
    if (auto* l = qobject_cast<QLineEdit*>(w)) {
      l->setText(texto);
    } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
      // A stored text that is not in the list shows as no choice in a closed box, instead of
      // leaving the choice of the product before.
      const int i = cb->findText(texto);
      if (i >= 0) cb->setCurrentIndex(i);
      else if (!cb->isEditable()) cb->setCurrentIndex(-1);
      // A typed text is the row's own: the index found may be the one the
      // row before already had, its edit still holding what was typed then.
      if (cb->isEditable()) cb->setEditText(texto);
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
      m->setPlainText(texto);
    } else if (auto* ck = qobject_cast<QCheckBox*>(w)) {
      ck->setChecked(texto == QLatin1String("T"));
    }
  }
  for (auto it = m_listasDescricao.cbegin(); it != m_listasDescricao.cend(); ++it)
    it.value()->setCurrentIndex(e.Vazio() && !e.Editando() ? -1 : it.value()->findData(e.Texto(it.key())));
  // The fields hold the record's texts now, so nothing typed is waiting. A text still pending must
  // be stored before this method is called.
  m_pendentes.clear();
  m_preenchendo = false;
}

void TEstoqueCadastro::lerCamposPendentes() {
  // Works on a copy of the map, emptied at once, because a rule run by `DefinirTexto` may lead to
  // a redraw that changes `m_pendentes` during the loop.
  const auto pendentes = m_pendentes;
  m_pendentes.clear();
  for (auto it = pendentes.cbegin(); it != pendentes.cend(); ++it) {
    QString texto;
    if (auto* l = qobject_cast<QLineEdit*>(it.key())) texto = l->text();
    else if (auto* m = qobject_cast<QPlainTextEdit*>(it.key())) texto = m->toPlainText();
    // Written straight into the record set and not by `DigitarCampo`, whose redraw would replace
    // the texts of the other fields before they are read here.
    Modulo->Estoque.DefinirTexto(it.value(), texto);
  }
}

void TEstoqueCadastro::destacarTitulos() {
  // Without a colour from the neighbour the captions take dark blue. The mask below removes the
  // opacity byte: QColor(0, 0, 128) reads 0xFF000080 and is passed as 0x000080.
  const QColor solida = Vizinhos().CorSolida ? Vizinhos().CorSolida() : QColor(0, 0, 128);
  DestacarTituloGrade(DbgEstoque, int(solida.rgb() & 0xFFFFFF), 0xFFFFFF, ColunaOrdem);
  DestacarTituloGrade(DbgCotacao, int(solida.rgb() & 0xFFFFFF), 0xFFFFFF, -1);
  DestacarTituloGrade(DbgComissao, int(solida.rgb() & 0xFFFFFF), 0xFFFFFF, 0);
}

// ---------------------------------------------------------------------------
// List and tabs

void TEstoqueCadastro::IrParaLinha(int linha) {
  // Makes the record behind a grid row the current one. The redraw also moves the grid's cursor,
  // and the first test keeps that from being taken as a move of the user.
  if (m_preenchendo || linha < 0 || linha >= int(m_linhasGrade.size())) return;
  TRegistroEditavel& e = Modulo->Estoque;
  const int dados = m_linhasGrade[size_t(linha)];
  // An edit holds the record where it is, so that typed values are not carried to another product.
  // The row of a new product has no record, and a move inside the same row needs no reload.
  if (e.Editando() || dados <= 0 || dados == e.Consulta.RecNo()) return;
  e.Consulta.SetRecNo(dados);
  // The module's rule for a change of product is called here, after the move and before the fields
  // are shown, so that what it prepares is there for the redraw.
  if (e.DepoisRolar) e.DepoisRolar();
  // The stored pictures follow the list (the data module shows the file).
  const QString aba = Pagina->currentWidget() ? Pagina->currentWidget()->objectName() : QString();
  if (aba == QLatin1String("PgFoto") || aba == QLatin1String("PgTablet")) FotoPasso(aba == QLatin1String("PgTablet"), false);
  mostrarLinha();
}

void TEstoqueCadastro::DigitarCampo(const QString& coluna, const QString& texto) {
  // The common way of a typed or picked value into the product. `DefinirTexto` runs the column's
  // rule, which may refuse, convert or change other columns; that is why the grid and the fields
  // are redrawn completely afterwards.
  TRegistroEditavel& e = Modulo->Estoque;
  // With no product on the list and none being typed there is no record to write to.
  if (!e.Editando() && e.Vazio()) return;
  try {
    e.DefinirTexto(coluna, texto);
  } catch (const ErroBanco& erro) {
    hub().RegistraLog(QStringLiteral("Cadastro de Estoque"), erro.Mensagem);
    mensagem(erro.Mensagem, QStringLiteral("ERRO"));
  }
  // Also after an error: the control goes back to what the record holds, and a refused text does
  // not stay on the screen.
  preencherGrade();
  mostrarLinha();
}

void TEstoqueCadastro::DbgEstoqueTitleClick(int coluna) {
  TRegistroEditavel& e = Modulo->Estoque;
  const QString nome = QString::fromLatin1(kColunasGrade[coluna][0]);
  // Sorting opens the list again and would drop the edit, so the user is asked. An answer other
  // than "SIM" keeps both the edit and the order.
  if (e.Editando()) {
    const QString resposta = MostrarMensagem(
        apelido() + QStringLiteral(", Atenção. você click no barra de títulos [") + nome +
            QStringLiteral("] para ordenar por este campo porém  você está no modo de [") + TextoPainel(0) +
            QStringLiteral("] de itens, se o sistema ordenar pelo título que clickou os dados alterados serão perdidos,  "
                           " confirma operação ?"),
        kResponda, QStringLiteral("?"), 0, CorMensagem::Amarelo);
    if (resposta != QLatin1String("SIM")) {
      DbgEstoque->setFocus();
      return;
    }
    e.Cancelar();
  }
  // The number is for the highlighted caption and the name for the statement. The filter and the
  // printing use the name too, so they follow the order chosen here.
  ColunaOrdem = coluna;
  CampoOrdem = nome;
  abrirLista(QStringLiteral("select ") + R::ListaColunas() + QStringLiteral(" from estoque ") + m_condicao +
             QStringLiteral(" order by ") + CampoOrdem);
  destacarTitulos();
  Titulo(R::kTitulo + QString::number(linhasVisiveis()) + QStringLiteral(" Itens"));
}

void TEstoqueCadastro::PaginaChange(int indice) {
  QWidget* pagina = Pagina->widget(indice);
  const QString nome = pagina ? pagina->objectName() : QString();
  TRegistroEditavel& e = Modulo->Estoque;
  // The product is the target of the toolbar unless the tab has its own record set, as the grid,
  // quotation and commission tabs do. Their set becomes the target before it is loaded.
  DatasetAtual = &e;
  if (nome == QLatin1String("PgFoto") || nome == QLatin1String("PgTablet")) {
    // The picture tabs need a stored product. For an empty list or a product not yet saved the
    // first tab comes back; that change calls this method again for tab 0.
    if (e.Vazio() || e.Novo()) {
      MostrarMensagem(apelido() + QStringLiteral(", Necessário Incluir ou Gravar o Registro antes Acessar essa Aba !!!"),
                      kAtencao, QStringLiteral("ERRO"));
      Pagina->setCurrentIndex(0);
      return;
    }
    FotoPasso(nome == QLatin1String("PgTablet"));
  } else if (nome == QLatin1String("PgGrade")) {
    DatasetAtual = &Grade->GradeNovo;
    if (Modulo->MontaGrade) Modulo->MontaGrade();
  } else if (nome == QLatin1String("PgCotacao")) {
    DatasetAtual = &CotacaoComissao->Cotacao;
    CotacaoComissao->MontaCotacao();
  } else if (nome == QLatin1String("PgComissao")) {
    DatasetAtual = &CotacaoComissao->VendedorCom;
    CotacaoComissao->MontaComissao();
  } else if (nome == QLatin1String("PgMelvora")) {
    ColocaImagem(e.Texto(QStringLiteral("imfast")));
  }
}

void TEstoqueCadastro::AbrirAbaPorNome(const QString& nomeComponente) {
  for (int i = 0; i < Pagina->count(); ++i)
    if (Pagina->widget(i)->objectName() == nomeComponente) Pagina->setCurrentIndex(i);
}

QString TEstoqueCadastro::AbaAberta() const {
  const QString nome = Pagina->currentWidget() ? Pagina->currentWidget()->objectName() : QString();
  // Translates the component name into the name the module knows: with "PgMelvora" open the answer
  // is "Restaurante". A page outside the table gives an empty text.
  for (const auto& a : kAbas)
    if (nome == QLatin1String(a[0])) return QString::fromUtf8(a[2]);
  return QString();
}

void TEstoqueCadastro::AbrirAba(const QString& aba) {
  // Accepts the module's name and the visible caption, so "Restaurante" and "Melvora" open the
  // same page.
  for (const auto& a : kAbas)
    if (aba == QString::fromUtf8(a[2]) || aba == QString::fromUtf8(a[1])) AbrirAbaPorNome(QString::fromLatin1(a[0]));
}

// ---------------------------------------------------------------------------
// Toolbar

void TEstoqueCadastro::IncluirClick() {
  TRegistroEditavel& e = Modulo->Estoque;
  // Texts still waiting in the fields belong to the product shown now. They have to reach it
  // before the record set moves on to the new one.
  lerCamposPendentes();
  // The new product's code is suggested under the hub's notice, which
  // pumps events: the keys typed meanwhile (its code, at once) are held for
  // the new row, and the notice leaves this window active so they are its.
  const TOcupadaSobAviso ocupada(this, &hub());
  // Lowered for the include the user asked for and raised again below. The error is caught, so the
  // flag comes back after a failed include as well.
  Modulo->GuardaInclusao = false;
  try {
    e.Inserir();
  } catch (const ErroBanco& erro) {
    mensagem(erro.Mensagem, QStringLiteral("ERRO"));
  }
  Modulo->GuardaInclusao = true;
  // A new product starts on its first tab, where its code and name are.
  if (Pagina) Pagina->setCurrentIndex(0);
  preencherGrade();
  mostrarLinha();
}

void TEstoqueCadastro::AlterarClick() {
  // With "0" the module asks before an edit. The user has already asked for the change with this
  // button, so the flag is put on another value for the one call.
  m_confirmacao = QStringLiteral("100");
  Modulo->Estoque.Editar();
  m_confirmacao = QStringLiteral("0");
  mostrarLinha();
}

// Saves the record set of the open tab and tells whether it was saved. It returns false when
// nothing is being edited, when a rule refuses and when the database fails; `Atalho` uses the
// answer before it begins a new cell of the grid.
bool TEstoqueCadastro::GravarClick() {
  if (!DatasetAtual) return false;
  // The waiting texts are the product's, so they are read when the product is the one saved. This
  // comes before the test for an open edit, because storing such a text may be what begins the
  // edit.
  if (DatasetAtual == &Modulo->Estoque) lerCamposPendentes();
  if (!DatasetAtual->Editando()) return false;
  // The save may run long under the hub's notice (a new description
  // written into the movements that name the product), which pumps events:
  // keys typed meanwhile wait for it. Run inside, an Esc typed after Alt+S
  // closed and freed this window under its own save.
  const TOcupadaSobAviso ocupada(this, &hub());
  bool gravou = false;
  try {
    gravou = DatasetAtual->Gravar();
  } catch (const ErroBanco& erro) {
    hub().RegistraLog(QStringLiteral("Cadastro de Estoque"), erro.Mensagem);
    mensagem(erro.Mensagem, QStringLiteral("ERRO"));
  }
  // The fields are read again after a failed save too. Everything typed is in the record set by
  // then, so it stays on the screen.
  preencherGrade();
  mostrarLinha();
  if (CotacaoComissao->AoMontar) CotacaoComissao->AoMontar();
  return gravou;
}

void TEstoqueCadastro::CancelarClick() {
  // Texts typed but not yet stored go away as well: `mostrarLinha` writes the record's values over
  // them.
  if (DatasetAtual) DatasetAtual->Cancelar();
  preencherGrade();
  mostrarLinha();
  if (CotacaoComissao->AoMontar) CotacaoComissao->AoMontar();
}

void TEstoqueCadastro::ExcluirClick() {
  // Deletes from the record set of the open tab, so on the quotation tab a quotation goes and not
  // the product. With the option `confirmaexclusao` off there is no question here.
  if (!DatasetAtual || DatasetAtual->Vazio() || DatasetAtual->Consulta.Eof()) return;
  if (hub().OpcaoAtiva(QStringLiteral("confirmaexclusao")) &&
      MostrarMensagem(apelido() + QStringLiteral(", Deseja excluir este registro ?"), kResponda, QStringLiteral("?"), 0,
                      CorMensagem::Amarelo) != QLatin1String("SIM"))
    return;
  try {
    DatasetAtual->Excluir();
  } catch (const ErroBanco& erro) {
    mensagem(erro.Mensagem, QStringLiteral("ERRO"));
  }
  preencherGrade();
  mostrarLinha();
  if (CotacaoComissao->AoMontar) CotacaoComissao->AoMontar();
}

void TEstoqueCadastro::ContarProdutoClick() {
  TRegistroEditavel& e = Modulo->Estoque;
  // The balance is counted for a stored product; during an edit the code or the company on the
  // screen might not be the saved ones.
  if (e.Vazio() || e.Editando()) return;
  TGenericoDb db;
  db.ContagemCodigo(e.Texto(QStringLiteral("Codigo")), e.Texto(QStringLiteral("Empresa")), true, true);
  hub().Aviso(QString());
  // The count changes the stored balance behind the record set, so the set is read again before
  // the redraw.
  e.Atualizar();
  preencherGrade();
  mostrarLinha();
}

std::map<QString, std::function<void(TEstoqueCadastro&)>>& TEstoqueCadastro::Ferramentas() {
  // The map lives inside the function, so it is created at the first use. Code in other places can
  // then register a tool during program start without depending on the order of initialisation.
  static std::map<QString, std::function<void(TEstoqueCadastro&)>> f;
  return f;
}

void TEstoqueCadastro::Ferramenta(const QString& nome, const QStringList& argumentos) {
  // Looks for a tool in three steps: one registered in `Ferramentas`, then the built-in cloning,
  // then the program's general module call. A registered tool gets the window and not the
  // arguments, so it has to read what it needs from the window.
  const auto it = Ferramentas().find(nome);
  if (it != Ferramentas().end() && it->second) {
    it->second(*this);
    return;
  }
  if (nome == QLatin1String("TEstoqueCadastro.Clonar")) {
    ClonarClick();
    return;
  }
  if (Vizinhos().ChamarModulo) Vizinhos().ChamarModulo(nome, argumentos);
}

void TEstoqueCadastro::ImprimirClick() {
  // The printing gets the statement the list is open with, so the report follows the same filter
  // and order as the screen.
  Ferramenta(QStringLiteral("TEstoqueImpressao.Executar"),
             {Modulo->Estoque.Consulta.SQL(), DescricaoFiltroAtual, CampoOrdem});
}

void TEstoqueCadastro::SerieClick() {
  const TRegistroEditavel& e = Modulo->Estoque;
  Ferramenta(QStringLiteral("TEstoqueSerial.Executar"), {e.Texto(QStringLiteral("Empresa")), e.Texto(QStringLiteral("Codigo"))});
  if (DbgEstoque->currentRow() >= 0) DbgEstoque->setCurrentCell(DbgEstoque->currentRow(), 2);
  DbgEstoque->setFocus();
}

void TEstoqueCadastro::ReferenciaClick() {
  const TRegistroEditavel& e = Modulo->Estoque;
  Ferramenta(QStringLiteral("TEstoqueReferencia.Executar"),
             {QString::number(e.Recno()), e.Texto(QStringLiteral("Descricao"))});
  if (DbgEstoque->currentRow() >= 0) DbgEstoque->setCurrentCell(DbgEstoque->currentRow(), 2);
  DbgEstoque->setFocus();
}

void TEstoqueCadastro::ConfigClick() {
  // The work table is emptied before the label settings open, so that they do not find rows of an
  // earlier use.
  hub().ExecutaSqlTmp(QStringLiteral("delete from detalhe"));
  Ferramenta(QStringLiteral("TEstoqueConfigEtiqueta"));
}

// ---------------------------------------------------------------------------
// Quotations and commissions

void TEstoqueCadastro::IncluirCotacaoClick() {
  // Opening the tab first loads the product's quotations and makes them the target of the toolbar,
  // so the save button then stores the row included here.
  AbrirAbaPorNome(QStringLiteral("PgCotacao"));
  CotacaoComissao->Cotacao.Inserir();
  preencherGradeRegistro(DbgCotacao, CotacaoComissao->Cotacao, kColunasCotacao);
}

void TEstoqueCadastro::FornecedorCotacaoF3(const QString& fornecedor) {
  TRegistroEditavel& c = CotacaoComissao->Cotacao;
  if (!c.Editando() && c.Vazio()) return;
  // The name is cut to 60 characters before it is stored. `DefinirValor` is used because the value
  // was picked from the register and not typed.
  c.DefinirValor(QStringLiteral("Fornecedor"), fornecedor.left(60));
  preencherGradeRegistro(DbgCotacao, c, kColunasCotacao);
}

void TEstoqueCadastro::DigitarCotacao(const QString& coluna, const QString& texto) {
  TRegistroEditavel& c = CotacaoComissao->Cotacao;
  if (!c.Editando() && c.Vazio()) return;
  // With no row under edit the record under the cursor is made current first, counting from 1. A
  // row already open keeps its place, and the text goes to it.
  if (!c.Editando()) {
    const int linha = DbgCotacao->currentRow();
    if (linha >= 0) c.Consulta.SetRecNo(linha + 1);
  }
  c.DefinirTexto(coluna, texto);
  preencherGradeRegistro(DbgCotacao, c, kColunasCotacao);
}

void TEstoqueCadastro::preencherGradeNovo() {
  // Redraws the size and colour grid. Descriptions and balances are not columns of the record, so
  // they are gathered first and joined with the stored columns while the rows are made.
  TRegistroEditavel& g = Grade->GradeNovo;
  m_preenchendo = true;
  const int colunaAtual = std::max(0, DbgGradeNovo->currentColumn());
  DbgGradeNovo->setHorizontalHeaderLabels({TGradeProduto::RotuloDescricao1(), TGradeProduto::RotuloDescricao2(),
                                           QStringLiteral("Código barra"), QStringLiteral("id_gradedesc1"),
                                           QStringLiteral("id_gradedesc2"), QStringLiteral("Saldo")});
  DbgGradeNovo->setRowCount(0);
  // Makes one grid row from two sources: `calculados` for the two descriptions and the balance,
  // `campo` for the rest. `campo` reads either the stored record or the texts under edit, so both
  // kinds of row are drawn alike.
  const auto linha = [this](const TCamposGrade& calculados, const std::function<QString(const QString&)>& campo) {
    const int r = DbgGradeNovo->rowCount();
    DbgGradeNovo->insertRow(r);
    for (int k = 0; k < kColunasGradeNovo.size(); ++k) {
      const QString& c = kColunasGradeNovo.at(k);
      auto* item = new QTableWidgetItem(c == QLatin1String("descricao")    ? calculados.Descricao
                                        : c == QLatin1String("descricao2") ? calculados.Descricao2
                                        : c == QLatin1String("saldo")      ? calculados.Saldo
                                                                           : campo(c));
      // The descriptions come from F3 and the balance from the movements.
      if (k <= 1 || c == QLatin1String("saldo")) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
      if (c == QLatin1String("saldo")) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      DbgGradeNovo->setItem(r, k, item);
    }
  };
  TConsulta& c = g.Consulta;
  if (c.Active()) {
    const int atual = c.RecNo();
    const auto lido = [&c](const QString& n) {
      const auto f = c.FindField(n);
      return f ? f->AsString() : QString();
    };
    // The balances of every cell in one reading; each description read once.
    QList<qint64> celulas;
    for (c.First(); !c.Eof(); c.Next()) celulas << lido(QStringLiteral("recno")).toLongLong();
    // If the balances cannot be read the grid is still drawn: the error goes to the log, and a
    // cell missing from this table shows 0.
    QHash<qint64, qint64> saldos;
    try {
      saldos = TGradeDados(hub().VarnelRede).SaldosCelulas(celulas);
    } catch (const ErroBanco& e) {
      hub().RegistraLog(QStringLiteral("Grade do produto"), e.Mensagem);
    }
    // The key joins dimension and record number, as in "1|7" and "2|7": the two descriptions come
    // from different tables, where the same number means different things.
    QHash<QString, QString> descricoes;
    const auto descricao = [&descricoes](int dimensao, const QString& recno) {
      const QString chave = QString::number(dimensao) + QLatin1Char('|') + recno;
      if (!descricoes.contains(chave)) descricoes.insert(chave, DescricaoGrade(dimensao, recno));
      return descricoes.value(chave);
    };
    for (c.First(); !c.Eof(); c.Next()) {
      // The row being edited shows what was typed.
      if (g.Editando() && !g.Novo() && c.RecNo() == atual) {
        linha(Grade->CamposCalculados(), [&g](const QString& n) { return g.Texto(n); });
        continue;
      }
      linha(TCamposGrade{descricao(1, lido(QStringLiteral("id_gradedesc1"))),
                         descricao(2, lido(QStringLiteral("id_gradedesc2"))),
                         QString::number(saldos.value(lido(QStringLiteral("recno")).toLongLong()))},
            lido);
    }
    c.SetRecNo(atual);
  }
  if (g.Novo()) {
    linha(Grade->CamposCalculados(), [&g](const QString& n) { return g.Texto(n); });
    DbgGradeNovo->setCurrentCell(DbgGradeNovo->rowCount() - 1, colunaAtual);
  } else if (c.Active() && c.RecNo() > 0) {
    // Records count from 1 and grid rows from 0. The grid shows every record, so the difference is
    // exactly one.
    DbgGradeNovo->setCurrentCell(c.RecNo() - 1, colunaAtual);
  }
  DbgGradeNovo->resizeColumnsToContents();
  m_preenchendo = false;
}

// The grid row under the cursor becomes the record set's current row, put in
// edit state unless it is a new one.
static bool editarLinhaGradeNovo(TRegistroEditavel& g, int linha) {
  // With an edit already open the answer is true and the record does not move, so a value goes to
  // the row under edit. False means there is no row to write to.
  if (g.Editando()) return true;
  if (g.Vazio() || linha < 0) return false;
  g.Consulta.SetRecNo(linha + 1);
  return g.Editar();
}

void TEstoqueCadastro::DigitarGradeNovo(const QString& coluna, const QString& texto) {
  TRegistroEditavel& g = Grade->GradeNovo;
  // The toolbar follows the grid from the first typed cell, so the save button stores this cell.
  DatasetAtual = &g;
  if (editarLinhaGradeNovo(g, DbgGradeNovo->currentRow())) g.DefinirTexto(coluna, texto);
  preencherGradeNovo();
}

void TEstoqueCadastro::GradeNovoF3() {
  const int coluna = DbgGradeNovo->currentColumn();
  // Just the two description columns have a search. Column 0 is dimension 1 and column 1 is
  // dimension 2, which gives the tables `gradedesc1` and `gradedesc2` and the columns
  // `id_gradedesc1` and `id_gradedesc2`.
  if (coluna != 0 && coluna != 1) return;
  const QString dimensao = coluna == 0 ? QStringLiteral("1") : QStringLiteral("2");
  QString escolhido;
  ArgumentosPesquisaF3 a;
  a.Tabela = QStringLiteral("gradedesc") + dimensao;
  a.Banco = QStringLiteral("Rede");
  a.Coluna1 = a.Tabela;
  a.ColunaRetorno = a.Tabela;
  a.Titulo = QStringLiteral("Descrição da Grade");
  a.Largura = 300;
  // A shop without the description yet registers it from the search.
  a.RotuloEditor = TituloGradeConfigurado(coluna + 1);
  a.DireitoEditor = a.Tabela + QStringLiteral("ver");
  a.Resultado = &escolhido;
  hub().PesquisaF3(a);
  TRegistroEditavel& g = Grade->GradeNovo;
  DatasetAtual = &g;
  // The cell keeps the record number of the description picked.
  QString recno;
  if (!escolhido.trimmed().isEmpty()) {
    try {
      // The search returns the description, while the cell keeps a record number, so it is looked
      // up here. When nothing was picked or the lookup fails, the number stays empty and the cell
      // is not changed.
      recno = TGradeDados(hub().VarnelRede).RecnoDescricao(coluna + 1, escolhido.trimmed());
    } catch (const ErroBanco& e) {
      hub().RegistraLog(QStringLiteral("Grade do produto"), e.Mensagem);
      mensagem(e.Mensagem, QStringLiteral("ERRO"));
    }
  }
  if (!recno.isEmpty() && editarLinhaGradeNovo(g, DbgGradeNovo->currentRow()))
    g.DefinirValor(QStringLiteral("id_gradedesc") + dimensao, recno);
  preencherGradeNovo();
  DbgGradeNovo->setFocus();
}

void TEstoqueCadastro::AvancarGradeNovo() {
  const int linha = DbgGradeNovo->currentRow(), coluna = DbgGradeNovo->currentColumn();
  if (coluna < DbgGradeNovo->columnCount() - 1) {
    DbgGradeNovo->setCurrentCell(linha, coluna + 1);
    return;
  }
  // After the last column the cell is saved and the walk starts again.
  TRegistroEditavel& g = Grade->GradeNovo;
  DatasetAtual = &g;
  // `GravarClick` redraws the product, quotation and commission grids but not this one, so it is
  // redrawn after it.
  if (editarLinhaGradeNovo(g, linha)) GravarClick();
  preencherGradeNovo();
  if (DbgGradeNovo->rowCount() > 0)
    DbgGradeNovo->setCurrentCell(std::clamp(linha, 0, DbgGradeNovo->rowCount() - 1), 0);
}

void TEstoqueCadastro::IncluirComissaoClick() {
  AbrirAbaPorNome(QStringLiteral("PgComissao"));
  CotacaoComissao->VendedorCom.Inserir();
  preencherGradeRegistro(DbgComissao, CotacaoComissao->VendedorCom, kColunasComissao);
}

void TEstoqueCadastro::DigitarComissao(const QString& coluna, const QString& texto) {
  TRegistroEditavel& c = CotacaoComissao->VendedorCom;
  if (!c.Editando() && c.Vazio()) return;
  // The same way as in `DigitarCotacao`: with no row under edit the record of the grid row becomes
  // the current one before the text is written.
  if (!c.Editando()) {
    const int linha = DbgComissao->currentRow();
    if (linha >= 0) c.Consulta.SetRecNo(linha + 1);
  }
  c.DefinirTexto(coluna, texto);
  preencherGradeRegistro(DbgComissao, c, kColunasComissao);
}

// ---------------------------------------------------------------------------
// What the data module asks and tells

void TEstoqueCadastro::Painel(int indice, const QString& texto) {
  // The module may name a panel outside 0 to 2; it is then ignored, and `TextoPainel` answers with
  // an empty text.
  if (indice >= 0 && indice < 3) Status[indice]->setText(texto);
}

QString TEstoqueCadastro::TextoPainel(int indice) const {
  return indice >= 0 && indice < 3 ? Status[indice]->text() : QString();
}

// Asks for the button's own state and not `isVisible`, which would be false as long as the window
// itself is not shown. `IncluirAtivo` does it for the same reason.
bool TEstoqueCadastro::FiltroAtivo() const { return !FiltroOn->isHidden(); }

bool TEstoqueCadastro::IncluirAtivo() const { return BtIncluir->isEnabled() && !BtIncluir->isHidden(); }

bool TEstoqueCadastro::AlterarAtivo() const { return BtAlterar->isEnabled(); }

QStringList TEstoqueCadastro::Empresas() const {
  QStringList r;
  for (int i = 0; i < CbEmpresaEstoque->count(); ++i) r << CbEmpresaEstoque->item(i)->text();
  return r;
}

void TEstoqueCadastro::Focar(const QString& controle) {
  if (controle.startsWith(QLatin1String("Grade"))) {
    // Six characters are cut, "Grade" and the point: "Grade.Codigo" becomes "codigo" and selects
    // column 2. The bare "Grade" leaves an empty name, which matches no column, and the grid just
    // gets the focus.
    const QString coluna = controle.mid(6).toLower();
    for (int k = 0; k < int(std::size(kColunasGrade)); ++k)
      if (coluna == QLatin1String(kColunasGrade[k][0]) && DbgEstoque->currentRow() >= 0)
        DbgEstoque->setCurrentCell(DbgEstoque->currentRow(), k);
    DbgEstoque->setFocus();
    return;
  }
  if (controle == QLatin1String("Comissao")) {
    DbgComissao->setFocus();
    return;
  }
  // The names the module uses are looked up as columns; a name without a field here is ignored.
  if (QWidget* w = Campo(controle)) w->setFocus();
}

// ---------------------------------------------------------------------------
// Entry fields
//
// A list drops under its field as the Enter walk reaches it; its choice
// moves on to the field after it on the page (the NCM after the service
// code, the sale PIS situation after the IPI code), so Enter reaches every
// field of "Fiscal".

namespace {

struct TListaCampo {
  const char* campo;
  const char* tabela;
  const char* coluna;
  const char* proximo;
  int altura;  // in field heights
};
// `campo` and `proximo` are column names as `m_campos` knows them. The table serves two ways into
// a field's list: the drop-down in `abrirListaCampo` and the F3 search in `Atalho`. Both move on
// to `proximo` after a choice, so an entry changed here changes both.
const TListaCampo kListas[] = {
    {"unidade", "unidade", "descricao", "observacao", 10},
    {"fornecedor", "fornec", "fantasia", "grupo", 10},
    {"grupo", "grupo", "descricao", "subgrupo", 8},
    {"subgrupo", "subgrupo", "descricao", "precominimo", 8},
    {"estoqueextra1", "extra1", "descricao", "estoqueextra2", 5},
    {"estoqueextra2", "extra2", "descricao", "estoqueextra3", 5},
    {"estoqueextra3", "extra3", "descricao", "codbarra", 5},
    {"codigoanp", "pisanp", "codigo", "codexipi", 6},
    {"codigoservico", "pisservico", "codigo", "ncm", 6},
    {"codigoipi", "ipi", "codigoipi", "piscst", 6},
    {"pisgeneroitem", "generoitem", "codigo", "piscstcompra", 6},
    {"piscst", "tribpiscofins", "codigo", "cofcst", 8},
    {"cofcst", "tribpiscofins", "codigo", "codigoanterior", 8},
    {"piscstcompra", "tribpiscofins", "codigo", "cofcstcompra", 6},
    {"cofcstcompra", "tribpiscofins", "codigo", "codigoimpfiscal", 6},
    {"empresabaixa", "empresav", "descricao", "impressoramelvora", 8},
};

}  // namespace

namespace {

// Captions that open the register table behind them: column, table, right.
const char* const kTabelasRotulo[][3] = {
    {"grupo", "Grupo", "vergrupo"},           {"subgrupo", "SubGrupo", "versubgrupo"},
    {"unidade", "Unidade", "verunidade"},     {"estoqueextra1", "Extra1", "verextra1"},
    {"estoqueextra2", "Extra2", "verextra2"}, {"estoqueextra3", "Extra3", "verextra3"},
    {"tributaria", "tributo", "vertributo"},  {"natureza", "NaturezaOperacao", "vernatureza"},
    {"naturezaentrada", "NaturezaOperacao", "vernatureza"},
    {"codigoipi", "ipi", "ipiver"},           {"piscst", "TribPisCofins", "piscofinsver"},
    {"cofcst", "TribPisCofins", "piscofinsver"}, {"piscstcompra", "TribPisCofins", "piscofinsver"},
    {"cofcstcompra", "TribPisCofins", "piscofinsver"}, {"pisgeneroitem", "generoitem", "generoitemver"},
    {"codigoservico", "pisservico", "pisservicover"}, {"codigoanp", "pisanp", "pisanpver"},
};

}  // namespace

// Opens the table behind a caption or its folder picture. The supplier has a register of its own
// and no entry in `kTabelasRotulo`, so for it the loop below finds nothing.
void TEstoqueCadastro::RotuloClick(const QString& coluna) {
  const QString c = coluna.toLower();
  if (c == QLatin1String("fornecedor")) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Ferramenta(QStringLiteral("TCadastroFornecedor.EditarFornecedor"), {QString(), QString(), QStringLiteral("M")});
    QApplication::restoreOverrideCursor();
  }
  for (const auto& t : kTabelasRotulo) {
    if (c != QLatin1String(t[0])) continue;
    // The free classifications pass their configured name.
    const QString titulo = c.startsWith(QLatin1String("estoqueextra")) && Rotulo(c) ? Rotulo(c)->text() : QString();
    Ferramenta(QStringLiteral("TTabelasAdmin.EditarTabelaPorNome"),
               {QString::fromLatin1(t[1]), titulo, QString::fromLatin1(t[2])});
    // The tax situations and natures edited there show in their lists.
    if (m_listasDescricao.contains(c)) {
      // Reloading empties the lists, so the product's own codes have to be selected in them again,
      // which `mostrarLinha` does.
      CarregarListasDescricao();
      mostrarLinha();
    }
  }
  DbgEstoque->setFocus();
}

void TEstoqueCadastro::CarregarListasDescricao() {
  std::map<QString, QList<std::pair<QString, QString>>> tabelas;
  for (const TListaDescricao& l : kListasDescricao) {
    const QString tabela = QLatin1String(l.Tabela);
    // A table used by two lists is read once. When the reading fails its entry stays empty, the
    // error is logged, and the list has no choices.
    if (tabelas.count(tabela)) continue;
    auto& itens = tabelas[tabela];
    try {
      TConsulta q(&hub().VarnelRede);
      q.SetSQL(QStringLiteral("select codigo,descricao from ") + tabela + QStringLiteral(" order by descricao"));
      q.Open();
      for (; !q.Eof(); q.Next()) itens.append({q.Fields(0).AsString(), q.Fields(1).AsString()});
    } catch (const ErroBanco& e) {
      hub().RegistraLog(QStringLiteral("Cadastro de Estoque"), e.Mensagem);
    }
  }
  // The earlier value is kept and put back instead of false, so that a call in the middle of
  // another filling does not end its protection.
  const bool preenchendo = m_preenchendo;
  m_preenchendo = true;
  for (const TListaDescricao& l : kListasDescricao) {
    QComboBox* cb = m_listasDescricao.value(QLatin1String(l.Coluna));
    cb->clear();
    for (const auto& [codigo, descricao] : tabelas[QLatin1String(l.Tabela)]) cb->addItem(descricao, codigo);
  }
  m_preenchendo = preenchendo;
}

void TEstoqueCadastro::PromocaoClick(const QString& coluna) {
  TRegistroEditavel& e = Modulo->Estoque;
  auto* campo = qobject_cast<QLineEdit*>(Campo(coluna));
  QLabel* rotulo = Rotulo(coluna);
  if (!campo || !rotulo || e.Vazio()) return;
  // The edit is begun before the calendar opens. If the module refuses it, the calendar does not
  // appear, and no date is chosen in vain.
  if (!e.Editando() && !e.Editar()) return;
  const QString antes = campo->text();
  CalendarioEm(campo, rotulo->mapToGlobal(QPoint(rotulo->width(), 0)));
  QString texto = campo->text().trimmed();
  // Closing the calendar without a new date leaves the product as it is.
  if (texto == antes.trimmed()) return;
  // The promotion runs from a moment: a date alone takes the time of now.
  if (texto.size() == 10) {
    // The time comes from the hub's displayed clock and, when that text cannot be read, from the
    // workstation. A text of ten characters is a bare dd/MM/yyyy; one that already has a time is
    // longer and is kept.
    QTime agora = QDateTime::fromString(hub().DataHoraDisplay.Text, QStringLiteral("dd/MM/yyyy hh:mm:ss")).time();
    if (!agora.isValid()) agora = QTime::currentTime();
    texto += QLatin1Char(' ') + agora.toString(QStringLiteral("hh:mm"));
  }
  DigitarCampo(coluna, texto);
}

void TEstoqueCadastro::CalendarioFiltro(QLineEdit* data, QWidget* botao) {
  CalendarioEm(data, botao->mapToGlobal(QPoint(0, botao->height() + 10)));
}

void TEstoqueCadastro::abrirListaCampo(QLineEdit* campo, const QString& coluna) {
  for (const TListaCampo& l : kListas) {
    if (coluna != QLatin1String(l.campo)) continue;
    ArgumentosPesquisaCombo a;
    a.Tabela = QString::fromLatin1(l.tabela);
    a.Coluna = QString::fromLatin1(l.coluna);
    // The list of companies is in the temporary database and the other tables in the network one.
    a.Banco = a.Tabela == QLatin1String("empresav") ? QStringLiteral("Tmp") : QStringLiteral("VarnelRede");
    // The subgroups of the product's group, when the group has pairs.
    const QString grupo = Modulo->Estoque.Texto(QStringLiteral("Grupo"));
    if (coluna == QLatin1String("subgrupo") && !grupo.isEmpty() &&
        !hub().ValorSqlSeguro(QStringLiteral("select grupo from grusub where grupo=") + TextoSql(grupo) +
                              QStringLiteral(" limit 1"))
             .isEmpty()) {
      // With pairs registered for the group, the list is limited to its subgroups. A group without
      // pairs, or a product without a group, gets the full table of subgroups.
      a.Tabela = QStringLiteral("grusub");
      a.Coluna = QStringLiteral("subgrupo");
      a.Condicao = QStringLiteral(" where grupo=") + TextoSql(grupo);
    }
    ListaSobCampo(a, campo, l.altura);
    a.ControleRetorno = DbgEstoque;
    a.ProximoControle = Campo(QString::fromLatin1(l.proximo));
    // Marked before the list opens: its choice is written into the field as a plain text change,
    // and this mark is what lets the field's handler know it as a choice and store it at once.
    m_aguardandoLista[campo] = coluna;
    hub().PesquisaCombo(a);
    return;
  }
}

// The one entry for events of the window's controls. Returning true ends the event here, and the
// control does not receive it. Keys go to `Atalho` first, so the handling of Delete further down
// sees what `Atalho` let through.
bool TEstoqueCadastro::eventFilter(QObject* objeto, QEvent* evento) {
  // The toolbar picture under the mouse is highlighted, every other one normal.
  if (evento->type() == QEvent::Enter || evento->type() == QEvent::Leave)
    if (auto* b = dynamic_cast<TBotaoImagem*>(objeto); b && m_figurasBarra.contains(b))
      MoverSobreBotoes(m_figurasBarra, evento->type() == QEvent::Enter ? b : nullptr);
  // Controls made later (a grid cell's editor) take the keys too.
  if (evento->type() == QEvent::ChildPolished)
    if (auto* filho = qobject_cast<QWidget*>(static_cast<QChildEvent*>(evento)->child())) filho->installEventFilter(this);
  if (evento->type() == QEvent::KeyPress && Atalho(objeto, static_cast<QKeyEvent*>(evento))) return true;
  if (objeto == ImFotoProduto && evento->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
    // Acts when the left button is released over the photo; other buttons are left to the normal
    // handling, as the right one serves the help.
    ImFotoProdutoClick();
    return true;
  }
  if (auto* rotulo = qobject_cast<QLabel*>(objeto);
      rotulo && evento->type() == QEvent::MouseButtonRelease &&
      (m_rotulosListas.contains(rotulo) || !m_rotulos.key(rotulo).isEmpty())) {
    // Captions are recognised by being in one of the two maps, and the map gives the column. The
    // two promotion captions open the calendar; the others open their register table.
    if (rotulo->objectName() == QLatin1String("L20") || rotulo->objectName() == QLatin1String("L21"))
      PromocaoClick(m_rotulos.key(rotulo));
    else
      RotuloClick(m_rotulosListas.contains(rotulo) ? m_rotulosListas.value(rotulo) : m_rotulos.key(rotulo));
    return true;
  }
  if (objeto == CbEmpresaClone && evento->type() == QEvent::FocusIn && CbEmpresaClone->count() > 0 &&
      static_cast<QFocusEvent*>(evento)->reason() != Qt::PopupFocusReason)
    QTimer::singleShot(0, CbEmpresaClone, [this] { CbEmpresaClone->showPopup(); });
  auto* e = qobject_cast<QLineEdit*>(objeto);
  if (e && (evento->type() == QEvent::FocusIn || evento->type() == QEvent::FocusOut)) {
    const bool entrando = evento->type() == QEvent::FocusIn;
    // The field with the focus is yellow and goes back to white when it is left.
    QPalette paleta = e->palette();
    paleta.setColor(QPalette::Base, entrando ? QColor(255, 255, 128) : QColor(Qt::white));
    e->setPalette(paleta);
    // A pick list drops once the focus has settled on the field the user
    // came to.
    if (entrando && !e->isReadOnly() && ListaAoChegar(e, static_cast<QFocusEvent*>(evento))) {
      // The pointer becomes null if the field is destroyed before the delayed call runs. The focus
      // is tested again there, so that quick Tab presses do not open lists of fields already
      // passed.
      const QPointer<QLineEdit> campo = e;
      QTimer::singleShot(0, this, [this, campo] {
        if (!campo || !campo->hasFocus()) return;
        if (m_campos.key(campo).isEmpty()) abrirListaFiltro(campo);
        else abrirListaCampo(campo, m_campos.key(campo));
      });
    }
  }
  // Delete empties the supplier list (and the method box's choice) and the
  // product kind.
  if (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Delete) {
    if (objeto == FornecedorMemo || objeto == ComoFiltrar) {
      FornecedorFiltro->clear();
      FornecedorMemo->clear();
      if (objeto == ComoFiltrar) ComoFiltrar->setCurrentIndex(-1);
      return true;
    }
    if (objeto == CbTipoProduto) {
      // Entry 0 is the blank one in the filter's kinds and stands for no choice.
      CbTipoProduto->setCurrentIndex(0);
      return true;
    }
  }
  return QWidget::eventFilter(objeto, evento);
}

void TEstoqueCadastro::abrirListaFiltro(QLineEdit* campo) {
  // The table is made at each call because it holds pointers to the panel's controls. It gives the
  // register table of a filter field, the control that follows it after a choice and the height of
  // the list in field heights.
  const struct {
    QLineEdit* campo;
    const char* tabela;
    QWidget* proximo;
    int altura;
  } listas[] = {{GrupoFiltro, "grupo", SubGrupoFiltro, 8},  {SubGrupoFiltro, "subgrupo", CbPesavel, 8},
                {Extra1Filtro, "extra1", MenorVenda, 8},    {Extra2Filtro, "extra2", Extra3Filtro, 8},
                {Extra3Filtro, "extra3", LocalFiltro, 6}};
  for (const auto& l : listas) {
    if (l.campo != campo) continue;
    ArgumentosPesquisaCombo a;
    a.Tabela = QString::fromLatin1(l.tabela);
    a.Coluna = QStringLiteral("descricao");
    a.Banco = QStringLiteral("VarnelRede");
    ListaSobCampo(a, campo, l.altura);
    // The choice moves on to the next control of the panel; leaving the list without one goes back
    // to the code entry.
    a.ControleRetorno = CodigoFiltro;
    a.ProximoControle = l.proximo;
    hub().PesquisaCombo(a);
  }
}

// ---------------------------------------------------------------------------
// Window

void TEstoqueCadastro::AjustarALarguraDaTela(int larguraTela) {
  // Room for the window's and the bar's margins and the window manager's
  // frame.
  AjustarBotoesALargura(m_figurasBarra, findChild<QFrame*>(QStringLiteral("PnIcones")), larguraTela - 20);
}

void TEstoqueCadastro::resizeEvent(QResizeEvent* evento) {
  // The open panel is kept in the centre when the window changes size. Resizes can arrive before
  // the panel exists, hence the test of the pointer.
  QWidget::resizeEvent(evento);
  if (PnFiltro && !PnFiltro->isHidden())
    PnFiltro->move(std::max(0, (width() - PnFiltro->width()) / 2), std::max(0, (height() - PnFiltro->height()) / 2));
}

void TEstoqueCadastro::changeEvent(QEvent* evento) {
  QWidget::changeEvent(evento);
  // Restored from the taskbar, the register comes back maximised.
  if (evento->type() == QEvent::WindowStateChange &&
      (static_cast<QWindowStateChangeEvent*>(evento)->oldState() & Qt::WindowMinimized) &&
      !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)))
    QTimer::singleShot(0, this, [this] { showMaximized(); });
}

void TEstoqueCadastro::closeEvent(QCloseEvent* evento) {
  // The hub may already be gone when the program ends, so it is tested before the current folder
  // is set back to the program's.
  if (FormProceda) hub().MudaPasta(hub().PastaPrograma());
  // An exception must not leave an event handler of Qt, so an error while closing the record sets
  // does not stop the window from closing.
  try {
    CotacaoComissao->Cotacao.Fechar();
    CotacaoComissao->VendedorCom.Fechar();
    Modulo->Estoque.Fechar();
  } catch (...) {
  }
  QWidget::closeEvent(evento);
}

// Opens the register, either whole or for one product. A window already open is reused. For one
// product the statement, the tab and the filter's code are set before the show, because the first
// show runs `FormShow`, which reads them.
TEstoqueCadastro* TEstoqueCadastro::Abrir(const QString& empresa, const QString& codigo) {
  TEstoqueCadastro* tela = EstoqueCadastro;
  const bool produto = !codigo.isEmpty();
  if (!tela) {
    tela = new TEstoqueCadastro;
  }
  if (produto) {
    // Without a company the product is looked for by code alone, which may bring one row per
    // company. `TextoSql` turns the values into SQL texts.
    SqlAbertura = empresa.isEmpty()
                      ? QStringLiteral("select * from estoque where Codigo=") + TextoSql(codigo)
                      : QStringLiteral("select * from estoque where Empresa=") + TextoSql(empresa) +
                            QStringLiteral(" and Codigo=") + TextoSql(codigo);
    tela->AbrirAbaPorNome(QStringLiteral("PgCalcularPreco"));
    tela->CodigoFiltro->setText(codigo);
    tela->setWindowModality(Qt::ApplicationModal);
    // A window that was shown before does not run `FormShow` by itself again, so it is called here
    // to open the new statement. A new window gets it from `showMaximized` below.
    if (tela->m_mostrada) tela->FormShow();
  }
  tela->showMaximized();
  tela->raise();
  return tela;
}

bool EntradaEstoqueCadastro(const QStringList&) {
  TEstoqueCadastro::Abrir();
  return true;
}

bool EntradaEstoqueCadastroProduto(const QStringList& argumentos) {
  // `value` gives an empty text for a missing argument, so a call without a code opens the whole
  // register.
  TEstoqueCadastro::Abrir(argumentos.value(0), argumentos.value(1));
  return true;
}

// ---------------------------------------------------------------------------
// Keys

void TEstoqueCadastro::AvancarGrade() {
  // The Enter walk over the product grid. With 9 columns the limit is 6: from columns 0 to 5 it
  // goes one column to the right, passing hidden ones, so from the record number it goes to the
  // code when the company is hidden. From column 6 on it leaves the grid for the first tab.
  const int linha = DbgEstoque->currentRow(), coluna = DbgEstoque->currentColumn();
  const int colunas = DbgEstoque->columnCount();
  if (linha < 0) return;
  if (coluna < colunas - 3) {
    int proxima = coluna + 1;
    while (proxima < colunas && DbgEstoque->isColumnHidden(proxima)) ++proxima;
    DbgEstoque->setCurrentCell(linha, proxima);
    DbgEstoque->setFocus();
    return;
  }
  // The last columns: the complementary data, from the product's kind.
  if (QWidget* complemento = Pagina->findChild<QWidget*>(QStringLiteral("PgComplemento")))
    Pagina->setCurrentWidget(complemento);
  if (QWidget* tipo = Campo(QStringLiteral("tipoproduto"))) tipo->setFocus();
}

// Decides what a key does in this window; true means the key is used up and the control does not
// get it. The tests run from the general to the particular, so the place of a new one matters: a
// key with Ctrl alone is mostly consumed near the top, and one with Alt alone is settled in the
// switch.
bool TEstoqueCadastro::Atalho(QObject* objeto, QKeyEvent* k) {
  auto* w = qobject_cast<QWidget*>(objeto);
  if (!w) return false;
  const int tecla = k->key();
  // Keeps the four real modifiers and drops the keypad mark, so that a key of the numeric pad
  // counts as one without modifiers.
  const Qt::KeyboardModifiers mods =
      k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  if (tecla == Qt::Key_Delete && mods == Qt::ControlModifier) return true;
  if (tecla == Qt::Key_F1 && mods == Qt::NoModifier) {
    hub().ChamaAjuda(QStringLiteral("COMOUSAR"));
    return true;
  }
  // Ctrl+Tab changes the page from any field, a drop-down box included.
  if (TrocarAbaPelasTeclas(Pagina, w, tecla, mods)) return true;
  // Any other key held with Ctrl alone does nothing here, but the tabs'
  // own keys (Ctrl+Tab, Ctrl+PageUp/PageDown), which change the page from
  // any of its fields.
  if (mods == Qt::ControlModifier && tecla != Qt::Key_Control && tecla != Qt::Key_Tab && tecla != Qt::Key_PageUp &&
      tecla != Qt::Key_PageDown)
    return true;
  TFormProceda::MostraTeclasStatus(StatusMaiusculas, StatusNumerico);
  if (w == DbgGradeNovo && tecla == Qt::Key_F3 && mods == Qt::NoModifier) {
    GradeNovoF3();
    return true;
  }
  // Down on the grid's last row (or in an empty grid) adds a cell.
  if (w == DbgGradeNovo && tecla == Qt::Key_Down && mods == Qt::NoModifier && !Grade->GradeNovo.Novo() &&
      DbgGradeNovo->currentRow() >= DbgGradeNovo->rowCount() - 1) {
    DatasetAtual = &Grade->GradeNovo;
    // A cell still under edit is saved before the next one begins. If the save is refused, the
    // cursor stays on that cell and no new one is made.
    if (Grade->GradeNovo.Editando() && !GravarClick()) return true;
    // A product still being typed is saved first, and its save puts the
    // keys on the product list: the new cell keeps them for its F3.
    if (Grade->GradeNovo.Inserir()) {
      preencherGradeNovo();
      DbgGradeNovo->setFocus();
    }
    return true;
  }
  if (mods == Qt::AltModifier) {
    // The shortcut presses the button itself, so a button disabled or hidden by the user's rights
    // does nothing by keyboard either.
    const auto clicar = [](QAbstractButton* b) {
      if (b && b->isEnabled() && b->isVisible()) b->click();
    };
    const auto aba = [this](const char* nome, QWidget* foco) {
      if (QWidget* pagina = Pagina->findChild<QWidget*>(QLatin1String(nome))) Pagina->setCurrentWidget(pagina);
      if (foco) foco->setFocus();
    };
    // The default branch relies on Qt's key codes: letters, digits and signs lie below
    // `Key_Escape`, and function, arrow and control keys from there up. Alt with an unassigned
    // letter is therefore consumed, while Alt+F4 goes on to the system.
    switch (tecla) {
      case Qt::Key_V: Focar(QStringLiteral("precovenda")); return true;
      // The change begun as the toolbar's "Alterar" begins it: nothing asked.
      case Qt::Key_A: clicar(BtAlterar); return true;
      case Qt::Key_D: clicar(BtCalendario); return true;
      case Qt::Key_E: clicar(BtExcluir); return true;
      case Qt::Key_F: FiltroClick(); return true;
      case Qt::Key_L: clicar(BtCancelar); return true;
      case Qt::Key_P: clicar(BtImprimir); return true;
      case Qt::Key_S:
        // What is being typed is stored first, as leaving the field does.
        estoqueCadastroFecharCelula(DbgEstoque);
        // Comes after the open cell is closed and before the button is pressed, so the save finds
        // the texts of the cell and of the fields in the record.
        lerCamposPendentes();
        clicar(BtGravar);
        return true;
      case Qt::Key_N: clicar(BtEstoqueClonar); return true;
      case Qt::Key_T: clicar(BtCalculadora); return true;
      case Qt::Key_1: aba("PgComplemento", Campo(QStringLiteral("tipoproduto"))); return true;
      case Qt::Key_2: aba("PgFiscal", Campo(QStringLiteral("tributaria"))); return true;
      case Qt::Key_3: aba("PgCalcularPreco", findChild<QLineEdit*>(QStringLiteral("DbCusto"))); return true;
      case Qt::Key_4: aba("PgCotacao", DbgCotacao); return true;
      case Qt::Key_5: aba("PgMelvora", Campo(QStringLiteral("impressoramelvora"))); return true;
      case Qt::Key_6: aba("PgFormula", MemoFormula); return true;
      // Any other Alt with a letter or a digit is discarded: never typed
      // into the field or cell that has the focus.
      default: return tecla < Qt::Key_Escape;
    }
  }
  // Empty when the key comes from a control that is not a field of the tabs; the tests by column
  // below then do not apply.
  const QString coluna = m_campos.key(w);
  // F3 on the product grid's company column: the companies of the group;
  // the change is not asked about.
  if (tecla == Qt::Key_F3 && w == DbgEstoque && DbgEstoque->currentColumn() == 1) {
    QString escolhido;
    ArgumentosPesquisaF3 a;
    a.Tabela = QStringLiteral("EmpresaV");
    a.Banco = QStringLiteral("Tmp");
    a.Coluna1 = QStringLiteral("Descricao");
    a.Titulo = QStringLiteral("Empresas do Grupo");
    a.Resultado = &escolhido;
    hub().PesquisaF3(a);
    if (!escolhido.isEmpty()) {
      // The earlier value is put back afterwards. Just this change, made by an explicit choice of
      // a company, goes without the question.
      const QString confirmacao = m_confirmacao;
      m_confirmacao = QStringLiteral("100");
      DigitarCampo(QStringLiteral("empresa"), escolhido);
      m_confirmacao = confirmacao;
    }
    DbgEstoque->setFocus();
    return true;
  }
  if (tecla == Qt::Key_Delete && mods == Qt::NoModifier && w == DbLocalFoto) {
    DbLocalFotoDelete();
    return true;
  }
  // Delete in the tax situation list empties the product's situation.
  if (tecla == Qt::Key_Delete && mods == Qt::NoModifier && w == ListaDescricao(QStringLiteral("tributaria"))) {
    // Choosing in the list can set a code but not remove it, so Delete stores the empty text in
    // the column behind the list.
    DigitarCampo(QStringLiteral("tributaria"), QString());
    return true;
  }
  // Tab on the grid's last column goes on to the product's kind.
  if (tecla == Qt::Key_Tab && w == DbgEstoque && DbgEstoque->currentColumn() == DbgEstoque->columnCount() - 1) {
    if (QWidget* tipo = Campo(QStringLiteral("tipoproduto"))) tipo->setFocus();
    return true;
  }
  // F3 on a field with a pick list: the search window on its table.
  if (tecla == Qt::Key_F3 && !coluna.isEmpty()) {
    for (const TListaCampo& l : kListas) {
      if (coluna != QLatin1String(l.campo)) continue;
      auto* e = qobject_cast<QLineEdit*>(w);
      const QString escolhido = PesquisaF3(QString::fromLatin1(l.tabela), QString::fromLatin1(l.coluna),
                                           QStringLiteral("Relação de ") + QString::fromLatin1(l.tabela));
      if (!escolhido.isEmpty()) {
        // The text is put in the field and then stored through the column's rule. The focus goes
        // to the field named in the table, as after a choice in the drop-down list.
        if (e) e->setText(escolhido);
        DigitarCampo(coluna, escolhido);
        if (QWidget* proximo = Campo(QString::fromLatin1(l.proximo))) proximo->setFocus();
      }
      return true;
    }
  }
  if (tecla == Qt::Key_Insert && mods == Qt::NoModifier) {
    if (BtIncluir->isVisible() && BtIncluir->isEnabled()) IncluirClick();
    return true;
  }
  // In the grids the decimal comma is typed in the minimum and the
  // quotation's price, in the cell's editor or as the key that opens it.
  if (k->text() == QLatin1String(".")) {
    // A cell editor is a child of the grid's viewport, and the viewport a child of the grid, so
    // the grid is two levels above the control that received the key.
    QWidget* pai = w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr;
    auto* grade = qobject_cast<QTableWidget*>(w) ? qobject_cast<QTableWidget*>(w) : qobject_cast<QTableWidget*>(pai);
    if ((grade == DbgEstoque && grade->currentColumn() == 5) || (grade == DbgCotacao && grade->currentColumn() == 3)) {
      if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->insert(QStringLiteral(","));
      } else if (w == grade) {
        // With no editor open a comma is sent to the grid, which opens the editor with it. That
        // key comes through here again, but its text is no longer a point, so it does not go round
        // in circles.
        QKeyEvent virgula(QEvent::KeyPress, Qt::Key_Comma, Qt::NoModifier, QStringLiteral(","));
        QCoreApplication::sendEvent(grade, &virgula);
      }
      return true;
    }
  }
  // The decimal point of the number fields is the decimal comma.
  static const QStringList numeros = {"precocompra",   "precovenda", "precorevenda", "ipi",        "peso",
                                      "pesoliquido",   "precocusto", "precopromocao", "customedio", "precominimo",
                                      "precopromocaorevenda", "margemlucro", "comissaovalorproduto"};
  if (k->text() == QLatin1String(".") && numeros.contains(coluna)) {
    // `insert` replaces a selected part of the text, as typing would. Fields outside the list keep
    // the point; the NCM, for one, is written with points.
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->insert(QStringLiteral(","));
    return true;
  }
  if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
    // In a product cell being typed the text is taken (the editor closes
    // as the grid takes the focus back) and the walk goes on as in the grid.
    if (w != DbgEstoque && DbgEstoque->isAncestorOf(w)) {
      // Taking the focus back makes the editor hand over its text, so the value is stored before
      // the cursor moves.
      DbgEstoque->setFocus();
      AvancarGrade();
      return true;
    }
    if (w == DbgEstoque) {
      AvancarGrade();
      return true;
    }
    if (w == DbgGradeNovo && DbgGradeNovo->currentRow() >= 0) {
      AvancarGradeNovo();
      return true;
    }
    // The quotation grid: the next column, and after the last the row is
    // saved and the grid starts again at its first column.
    if (w == DbgCotacao && DbgCotacao->currentRow() >= 0) {
      const int linha = DbgCotacao->currentRow(), col = DbgCotacao->currentColumn();
      if (col < DbgCotacao->columnCount() - 1) {
        DbgCotacao->setCurrentCell(linha, col + 1);
      } else {
        DatasetAtual = &CotacaoComissao->Cotacao;
        GravarClick();
        // The save redraws the grid and may leave fewer rows than before, so the row number is
        // limited to the last one.
        DbgCotacao->setCurrentCell(std::min(linha, DbgCotacao->rowCount() - 1), 0);
      }
      return true;
    }
    // Memos and the other grids keep Enter for themselves.
    if (qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTableWidget*>(w)) return false;
    if (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w) && !qobject_cast<QCheckBox*>(w))
      return false;
    // What was typed is stored before the focus moves on.
    if (auto* e = qobject_cast<QLineEdit*>(w)) emit e->editingFinished();
    // Follows Qt's Tab order to the next control that is shown, enabled and open to Tab, and
    // passes over the tab bars. Fields hidden for lack of a right are skipped this way. The walk
    // ends when it comes back to the starting control, and the key is consumed even if no other
    // was found.
    for (QWidget* proximo = w->nextInFocusChain(); proximo && proximo != w; proximo = proximo->nextInFocusChain())
      if (proximo->isVisibleTo(this) && proximo->isEnabled() && (proximo->focusPolicy() & Qt::TabFocus) &&
          !qobject_cast<QTabBar*>(proximo)) {
        proximo->setFocus();
        return true;
      }
    return true;
  }
  if (tecla == Qt::Key_Escape && mods == Qt::NoModifier) {
    if (PnFiltro && PnFiltro->isVisible()) {
      PnFiltro->hide();
      DbgEstoque->setFocus();
    } else {
      close();
    }
    return true;
  }
  // Not a key of this window: the control that has the focus handles it as usual.
  return false;
}
