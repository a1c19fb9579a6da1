// The service-order screen's controls: the button bar, the header with the
// vehicle, the item grid, the footer, the payments and the small panels
// shown centred when used. Sized to fit a 1024x768 screen maximised.
#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyledItemDelegate>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <vector>

#include "shared/delegado_enter.h"
#include "shared/janelas_ajudas.h"
#include "verticals/telas/oficina_servico.h"

namespace {

// The item grid's titles. Qt measures every title again whenever any cell's
// text changes, and the grid asks for that measure each time its current
// cell moves: on every line typed, the titles' text laid out anew. The
// titles' size changes only with their own texts or fonts, the hidden
// columns or the style: the measure is kept until one of those changes.
class CabecalhoItens : public QHeaderView {
public:
  // A QTableWidget's own header has these two set by the view; a header built by hand starts with
  // both off. Without clickable sections it never emits sectionClicked, and the title click that
  // ligarCampos connects would stay dead.
  explicit CabecalhoItens(QWidget* pai) : QHeaderView(Qt::Horizontal, pai) {
    setSectionsClickable(true);
    setHighlightSections(true);
  }
  // The old model has to be let go before the base call, because model() gives the new one after
  // it. A null model ends here with the measure forgotten, so nothing taken from the old titles
  // outlives them.
  void setModel(QAbstractItemModel* modelo) override {
    if (model()) disconnect(model(), nullptr, this, nullptr);
    QHeaderView::setModel(modelo);
    m_medida = QSize();
    if (!modelo) return;
    // These connections are made again for each model, since the disconnect above removed those of
    // the one before. Neither one measures: they only mark the measure as stale, and the next
    // sizeHint does the work once, however many titles changed meanwhile.
    connect(modelo, &QAbstractItemModel::headerDataChanged, this, [this] { m_medida = QSize(); });
    connect(modelo, &QAbstractItemModel::modelReset, this, [this] { m_medida = QSize(); });
  }
  // Gives the kept measure while it is valid and the same columns are hidden, otherwise asks the
  // base and keeps the answer. The first call always measures, as m_medida starts invalid. Hiding
  // column 10 of 12 turns ocultas[10] to true, the two vectors differ, and the titles are measured
  // anew.
  QSize sizeHint() const override {
    // The vector has one flag per section, so a column added or removed also makes it unequal to
    // the kept one through its length alone. Comparing the flags costs far less than laying out
    // every title.
    std::vector<bool> ocultas(static_cast<size_t>(count()));
    for (int i = 0; i < count(); ++i) ocultas[size_t(i)] = isSectionHidden(i);
    if (!m_medida.isValid() || ocultas != m_ocultas) {
      m_medida = QHeaderView::sizeHint();
      m_ocultas = std::move(ocultas);
    }
    return m_medida;
  }

protected:
  // The measure is dropped before the base handles the event, so a size asked for during that
  // handling is already taken with the new look.
  bool event(QEvent* e) override {
    esquecerSeMudouAparencia(e);
    return QHeaderView::event(e);
  }
  // A header is a scroll area, and what happens to its viewport arrives here and not in event().
  // Both entrances are watched so that a change of look seen by either one drops the measure.
  bool viewportEvent(QEvent* e) override {
    esquecerSeMudouAparencia(e);
    return QHeaderView::viewportEvent(e);
  }

private:
  // A default QSize is invalid, and that is the mark for "measure again"; no separate flag is
  // kept. Both fields are mutable because sizeHint is const and fills them.
  mutable QSize m_medida;
  // The hidden flags as they were when m_medida was taken. The two are only meaningful together
  // and are written together in sizeHint.
  mutable std::vector<bool> m_ocultas;
  // Only these three events drop the measure; the others, such as paint and mouse moves, must
  // leave it alone or the saving would be lost.
  void esquecerSeMudouAparencia(const QEvent* e) {
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange ||
        e->type() == QEvent::LayoutDirectionChange)
      m_medida = QSize();
  }
};

// The name is plain ASCII and goes through fromLatin1; the visible text comes as a QString because
// it may carry accents. The parent owns the label, as it does the widgets of the other tela
// helpers.
QLabel* telaRotulo(QWidget* pai, const char* nome, const QString& texto) {
  auto* l = new QLabel(texto, pai);
  l->setObjectName(QString::fromLatin1(nome));
  return l;
}

// A read-only field can still be clicked, to select and copy its text, but Tab passes over it. The
// grey base shows the difference. That state is set once here: a later setReadOnly alone would
// change neither the focus policy nor the colour.
QLineEdit* telaCampo(QWidget* pai, const char* nome, bool soLeitura = false) {
  auto* e = new QLineEdit(pai);
  e->setObjectName(QString::fromLatin1(nome));
  e->setReadOnly(soLeitura);
  if (soLeitura) {
    e->setFocusPolicy(Qt::ClickFocus);
    QPalette p = e->palette();
    p.setColor(QPalette::Base, QColor(0xE8, 0xE8, 0xE8));
    e->setPalette(p);
  }
  return e;
}

// The button never takes the focus, so clicking it leaves the cursor in the field being typed and
// that field gets no focus-out. A click handler can therefore run while the field is still being
// edited. The expanding width lets the buttons of a row share the space.
QToolButton* telaBotao(QWidget* pai, const char* nome, const QString& texto, const QString& dica) {
  auto* b = new QToolButton(pai);
  b->setObjectName(QString::fromLatin1(nome));
  b->setText(texto);
  b->setToolTip(dica);
  b->setToolButtonStyle(Qt::ToolButtonTextOnly);
  b->setFocusPolicy(Qt::NoFocus);
  b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  return b;
}

QFrame* telaPainel(QWidget* pai, const char* nome) {
  auto* f = new QFrame(pai);
  f->setObjectName(QString::fromLatin1(nome));
  f->setFrameShape(QFrame::StyledPanel);
  return f;
}

// The item grid's cell editors hand their keys to the screen's filter first.
// Enter ends the typing at once: the cell is applied and the grid walks on
// (`aoEnter`) before the next key is read, so keys typed ahead reach the
// cell the Enter led to (a view's own Enter ends the editor only later).
class TelaDelegadoGrade : public TDelegadoEnterImediato {
public:
  // The filter is only pointed to, never deleted here, so it has to outlive the editors. In this
  // screen it is the window that contains the grid. The delegate itself belongs to `pai`.
  TelaDelegadoGrade(QObject* filtro, std::function<void()> aoEnter, QObject* pai)
      : TDelegadoEnterImediato(pai), m_filtro(filtro), m_aoEnter(std::move(aoEnter)) {}
  // The grid makes a new editor for each cell it opens, so the filter has to be put on at that
  // moment: ligarCampos reaches only the widgets that exist when it runs. The base may give no
  // editor, hence the test.
  QWidget* createEditor(QWidget* pai, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override {
    QWidget* e = QStyledItemDelegate::createEditor(pai, opcao, indice);
    if (e) e->installEventFilter(m_filtro);
    return e;
  }

protected:
  // An empty function is allowed and means that nothing more is done after the Enter. In this
  // screen it runs aplicarCelulaFechada, which needs what the closeEditor slot in ligarCampos has
  // left in m_celulaFechada.
  void depoisDoEnter() override {
    if (m_aoEnter) m_aoEnter();
  }

private:
  QObject* m_filtro;
  std::function<void()> m_aoEnter;
};

}  // namespace

// Builds the whole screen from top to bottom in one pass. The order counts: criarBarra needs
// PnVenda as its parent, and ligarCampos comes last because it reads the member pointers filled by
// all the steps before it.
void TOficinaServico::criarTela() {
  auto* raiz = new QVBoxLayout(this);
  raiz->setContentsMargins(2, 2, 2, 2);
  raiz->setSpacing(2);
  PnVenda = telaPainel(this, "PnVenda");
  raiz->addWidget(PnVenda);
  auto* venda = new QVBoxLayout(PnVenda);
  venda->setContentsMargins(2, 2, 2, 2);
  venda->setSpacing(2);

  criarBarra();
  venda->addWidget(PnBarra);

  // --- header --------------------------------------------------------------------
  PnBack = telaPainel(PnVenda, "PnBack");
  venda->addWidget(PnBack);
  auto* fora = new QHBoxLayout(PnBack);
  fora->setContentsMargins(4, 2, 4, 2);
  // The header grid works in pairs: even columns hold labels and odd columns hold fields, four
  // pairs to a row. The user's name stands beside the grid, outside it.
  auto* g = new QGridLayout;
  g->setHorizontalSpacing(4);
  g->setVerticalSpacing(2);
  fora->addLayout(g, 1);
  LbNomeUsuario = telaRotulo(PnBack, "LbNomeUsuario", QString());
  LbNomeUsuario->setAlignment(Qt::AlignCenter);
  fora->addWidget(LbNomeUsuario);

  // Makes one label and its field, writes both into the members passed by reference, and places
  // them side by side. `largura` counts the grid columns the field covers: "Cliente" at column 0
  // with 3 covers columns 1 to 3, so the next pair on that row must start at 4.
  const auto par = [&](int linha, int coluna, QLabel*& rotulo, const char* nomeRotulo, const QString& texto,
                       QLineEdit*& campoOs, const char* nomeCampo, bool soLeitura, int largura = 1) {
    rotulo = telaRotulo(PnBack, nomeRotulo, texto);
    campoOs = telaCampo(PnBack, nomeCampo, soLeitura);
    g->addWidget(rotulo, linha, coluna);
    g->addWidget(campoOs, linha, coluna + 1, 1, largura);
  };
  par(0, 0, LbNumero, "LbNumero", QStringLiteral("Número"), EdNumero, "EdNumero", false);
  par(0, 2, LbEmpresa, "LbEmpresa", QStringLiteral("Empresa"), CbEmpresa, "CbEmpresa", true);
  par(0, 4, LbSituacao, "LbSituacao", QStringLiteral("Situação"), DbSituacao, "DbSituacao", false);
  par(0, 6, LbData, "LbData", QStringLiteral("Data"), DbData, "DbData", false);
  // A date and no more ("dd/mm/aaaa"): a key meant for another field does not
  // turn the order's date into no date.
  DbData->setMaxLength(10);
  par(1, 0, LbCliente, "LbCliente", QStringLiteral("Cliente [F3]"), DbNomeCliente, "DbNomeCliente", false, 3);
  par(1, 4, LbFuncionario, "LbFuncionario", QStringLiteral("Funcionário"), DbNomeVendedor, "DbNomeVendedor", false);
  par(1, 6, LbResponsavel, "LbResponsavel", QStringLiteral("Responsável"), DbResponsavel, "DbResponsavel", false);
  par(2, 0, LbNotaFiscal, "LbNotaFiscal", QStringLiteral("Nota Fiscal"), DbNotaFiscal, "DbNotaFiscal", false);
  par(2, 2, LbSerie, "LbSerie", QStringLiteral("Série"), DbSerie, "DbSerie", false);
  par(2, 4, LbNatureza, "LbNatureza", QStringLiteral("Natureza"), DbNatureza, "DbNatureza", false);
  par(2, 6, LbCupom, "LbCupom", QStringLiteral("Cupom"), DbCupom, "DbCupom", true);
  par(3, 0, LbPrevisao, "LbPrevisao", QStringLiteral("Previsão"), DbPrevisao, "DbPrevisao", false);
  par(3, 2, LbConclusao, "LbConclusao", QStringLiteral("Conclusão"), DbConclusao, "DbConclusao", false);
  par(3, 4, LbPercentual, "LbPercentual", QStringLiteral("% Comissão"), DbPercentual, "DbPercentual", false);
  par(3, 6, LbComissao, "LbComissao", QStringLiteral("Com R$"), DbComissao, "DbComissao", false);
  par(4, 0, LbOperador, "LbOperador", QStringLiteral("Operador"), DbOperador, "DbOperador", true);
  par(4, 2, JvLabel1, "JvLabel1", QStringLiteral("Máquina"), DBEdit1, "DBEdit1", true);
  par(4, 4, LbNumeroPaf, "LbNumeroPaf", QStringLiteral("Numero PAF"), DbNumeroPaf, "DbNumeroPaf", true);
  // The complaint takes the whole row: its label is in column 0 and the field covers the seven
  // columns 1 to 7.
  par(5, 0, LbDefeitoReclamado, "LbDefeitoReclamado", QStringLiteral("Defeito [Alt+D]"), DbDefeitoReclamado,
      "DbDefeitoReclamado", false, 7);
  // The plate group.
  LbPlaca = telaRotulo(PnBack, "LbPlaca", QStringLiteral("Placa"));
  DbPlaca = telaCampo(PnBack, "DbPlaca");
  ImAlterarPlaca = telaBotao(PnBack, "ImAlterarPlaca", QStringLiteral("Alterar"), QStringLiteral("Alterar Número"));
  SugestaoPlaca = telaBotao(PnBack, "SugestaoPlaca", QStringLiteral("Sugerir"),
                            QStringLiteral("Sugerir Número, a sugestão só funciona se o campo estiver branco !!!"));
  // The plate and its two buttons share one grid cell through this inner layout, so the row keeps
  // the same pairs of columns as the others.
  auto* placa = new QHBoxLayout;
  placa->setSpacing(2);
  // The two buttons want to expand as well; the minimum keeps them from squeezing the plate until
  // it cannot be read.
  DbPlaca->setMinimumWidth(110);
  placa->addWidget(DbPlaca, 1);
  placa->addWidget(ImAlterarPlaca);
  placa->addWidget(SugestaoPlaca);
  g->addWidget(LbPlaca, 6, 0);
  g->addLayout(placa, 6, 1);
  par(6, 2, LbMarca, "LbMarca", QStringLiteral("Marca"), DbMarca, "DbMarca", true);
  par(6, 4, LbModelo, "LbModelo", QStringLiteral("Modelo"), DbModelo, "DbModelo", true);
  par(6, 6, LbAno, "LbAno", QStringLiteral("Ano"), DbAno, "DbAno", true);
  par(7, 0, LbCor, "LbCor", QStringLiteral("Cor"), DbCor, "DbCor", true);
  par(7, 2, LbChassi, "LbChassi", QStringLiteral("Chassi"), DbChassi, "DbChassi", true);
  par(7, 4, LbKm, "LbKm", QStringLiteral("Km"), DbKm, "DbKm", false);
  LbDescricao = telaRotulo(PnBack, "LbDescricao", QStringLiteral("Descrição"));
  DbDescricao = new QPlainTextEdit(PnBack);
  DbDescricao->setObjectName(QStringLiteral("DbDescricao"));
  DbDescricao->setReadOnly(true);
  DbDescricao->setFocusPolicy(Qt::ClickFocus);
  // The description may have several lines, but the box is held to the height of a one-line field
  // so that the row does not grow. DbKm has to exist by now, as its height is the one copied.
  DbDescricao->setFixedHeight(DbKm->sizeHint().height());
  g->addWidget(LbDescricao, 7, 6);
  g->addWidget(DbDescricao, 7, 7);
  // Only the field columns take the spare width; the labels keep the width of their text.
  for (int c : {1, 3, 5, 7}) g->setColumnStretch(c, 1);

  // --- items ------------------------------------------------------------------------
  PnProdutosGeral = telaPainel(PnVenda, "PnProdutosGeral");
  venda->addWidget(PnProdutosGeral, 1);
  auto* itens = new QHBoxLayout(PnProdutosGeral);
  itens->setContentsMargins(2, 2, 2, 2);
  // The place in this list is the column number in the grid, and the first text is the field name
  // that the column stands for. The widths below use the numbers 0 and 1 directly, so moving
  // "codigo" or "descricao" means changing those lines too.
  Colunas = {{QStringLiteral("codigo"), QStringLiteral("Código")},
             {QStringLiteral("descricao"), QStringLiteral("Descrição Resumida do Produto / Serviço [ F3 ]")},
             {QStringLiteral("qtde"), QStringLiteral("Qtde")},
             {QStringLiteral("precovenda"), QStringLiteral("Preço")},
             {QStringLiteral("desconto"), QStringLiteral("% Desc")},
             {QStringLiteral("total"), QStringLiteral("Total")},
             {QStringLiteral("vendedor"), QStringLiteral("Comissionado [ F3 ]")},
             {QStringLiteral("comissao"), QStringLiteral("%")},
             {QStringLiteral("vlcomissao"), QStringLiteral("R$")},
             {QStringLiteral("precounitario"), QStringLiteral("R$ Custo")},
             {QStringLiteral("codigofornecedor"), QStringLiteral("Cód Forn")},
             {QStringLiteral("natureza"), QStringLiteral("CFOP")}};
  DbgVenda = new QTableWidget(0, int(Colunas.size()), PnProdutosGeral);
  DbgVenda->setObjectName(QStringLiteral("DbgVenda"));
  // The new header has to go in before the titles, widths, stretch and alignment are set: widths
  // and modes are kept by the header itself, and those given to the one it replaces would be lost
  // with it.
  DbgVenda->setHorizontalHeader(new CabecalhoItens(DbgVenda));
  // setItemDelegate does not take ownership, so the grid is also given as the parent. The delegate
  // must be in place before ligarCampos, which connects to closeEditor of whatever delegate the
  // grid has at that time.
  DbgVenda->setItemDelegate(new TelaDelegadoGrade(this, [this] { aplicarCelulaFechada(); }, DbgVenda));
  QStringList titulos;
  for (const ColunaGrade& c : Colunas) titulos << c.Titulo;
  DbgVenda->setHorizontalHeaderLabels(titulos);
  DbgVenda->verticalHeader()->setDefaultSectionSize(20);
  DbgVenda->verticalHeader()->hide();
  DbgVenda->setSelectionMode(QAbstractItemView::SingleSelection);
  // Typing on a cell opens its editor with that key, with no need for a double click or F2 first.
  DbgVenda->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                            QAbstractItemView::EditKeyPressed);
  // The description takes whatever width the other columns leave, so the grid fills its panel with
  // no gap at the right.
  DbgVenda->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  DbgVenda->setColumnWidth(0, 70);
  // Starts at 2 because column 0 has its own width and column 1 stretches. The width for
  // "vendedor" has to be set after this loop, or the 72 would overwrite its 130.
  for (int k = 2; k < Colunas.size(); ++k) DbgVenda->setColumnWidth(k, 72);
  DbgVenda->setColumnWidth(ColunaDoCampo(QStringLiteral("vendedor")), 130);
  // Long titles show their start.
  DbgVenda->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  itens->addWidget(DbgVenda, 1);
  auto* servico = new QGridLayout;
  DBDetalhada = new QPlainTextEdit(PnProdutosGeral);
  DBDetalhada->setObjectName(QStringLiteral("DBDetalhada"));
  DBDetalhada->setToolTip(QStringLiteral("Descrição Detalhada do Serviço"));
  DBDetalhada->setFixedWidth(200);
  LbInicio = telaRotulo(PnProdutosGeral, "LbInicio", QStringLiteral("Início Serviço"));
  LbFim = telaRotulo(PnProdutosGeral, "LbFim", QStringLiteral("Fim do Serviço"));
  DbInicio = telaCampo(PnProdutosGeral, "DbInicio");
  DbFim = telaCampo(PnProdutosGeral, "DbFim");
  servico->addWidget(DBDetalhada, 0, 0, 1, 2);
  servico->addWidget(LbInicio, 1, 0);
  servico->addWidget(DbInicio, 1, 1);
  servico->addWidget(LbFim, 2, 0);
  servico->addWidget(DbFim, 2, 1);
  itens->addLayout(servico);

  // --- footer -----------------------------------------------------------------------
  PnLivre = telaPainel(PnVenda, "PnLivre");
  venda->addWidget(PnLivre);
  auto* livre = new QGridLayout(PnLivre);
  livre->setContentsMargins(2, 2, 2, 2);
  DbLivre = new QPlainTextEdit(PnLivre);
  DbLivre->setObjectName(QStringLiteral("DbLivre"));
  DbLivre->setToolTip(QStringLiteral("Descrição Livre para Rodapé da Nota"));
  DbLivre->setFixedHeight(46);
  // The free text covers both footer rows, beside the discount row and the surcharge row, and its
  // column alone takes the spare width.
  livre->addWidget(DbLivre, 0, 0, 2, 1);
  livre->setColumnStretch(0, 1);
  LbDesconto = telaRotulo(PnLivre, "LbDesconto", QStringLiteral("+ Descontos R$"));
  DescPercentual = telaCampo(PnLivre, "DescPercentual");
  DescPercentual->setText(QStringLiteral("0,00"));
  DescPercentual->setFixedWidth(60);
  DbDescontoTotal = telaCampo(PnLivre, "DbDescontoTotal");
  RatiarDesconto = telaBotao(PnLivre, "RatiarDesconto", QStringLiteral("Ratiar"), QStringLiteral("Distribuir Desconto Total"));
  // telaBotao gives an expanding width, meant for the button bar; here the button keeps its own
  // size and does not widen the column.
  RatiarDesconto->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  LbAcrescimoTotal = telaRotulo(PnLivre, "LbAcrescimoTotal", QStringLiteral("Acréscimo"));
  DbAcrescimoTotal = telaCampo(PnLivre, "DbAcrescimoTotal");
  LbTotal = telaRotulo(PnLivre, "LbTotal", QStringLiteral("Total Geral R$"));
  DbTotal = telaCampo(PnLivre, "DbTotal", true);
  QFont grande = DbTotal->font();
  grande.setBold(true);
  DbTotal->setFont(grande);
  livre->addWidget(LbDesconto, 0, 1);
  livre->addWidget(DescPercentual, 0, 2);
  livre->addWidget(DbDescontoTotal, 0, 3);
  livre->addWidget(RatiarDesconto, 1, 2);
  livre->addWidget(LbAcrescimoTotal, 1, 1);
  livre->addWidget(DbAcrescimoTotal, 1, 3);
  livre->addWidget(LbTotal, 0, 4);
  livre->addWidget(DbTotal, 1, 4);

  // --- payments ---------------------------------------------------------------------
  PnPagamentos = telaPainel(PnVenda, "PnPagamentos");
  venda->addWidget(PnPagamentos);
  auto* pag = new QHBoxLayout(PnPagamentos);
  pag->setContentsMargins(2, 2, 2, 2);
  DbgRecPag = new QTableWidget(0, 5, PnPagamentos);
  DbgRecPag->setObjectName(QStringLiteral("DbgRecPag"));
  DbgRecPag->setHorizontalHeaderLabels({QStringLiteral("Documento"), QStringLiteral("Vencimento"),
                                        QStringLiteral("Valor"), QStringLiteral("Pagamento"), QStringLiteral("Forma")});
  // The payments are only shown here; no key or click opens an editor in this table. It takes the
  // focus only by a click, so Tab passes over it.
  DbgRecPag->setEditTriggers(QAbstractItemView::NoEditTriggers);
  DbgRecPag->verticalHeader()->hide();
  DbgRecPag->horizontalHeader()->setStretchLastSection(true);
  DbgRecPag->setFixedHeight(70);
  DbgRecPag->setFocusPolicy(Qt::ClickFocus);
  pag->addWidget(DbgRecPag);

  // The two memos are children of the screen but are put in no layout and stay hidden. Being
  // QPlainTextEdit children, they still get the screen's event filter in ligarCampos.
  MemoServico = new QPlainTextEdit(this);
  MemoServico->setObjectName(QStringLiteral("MemoServico"));
  MemoServico->hide();
  MemoOrcamento = new QPlainTextEdit(this);
  MemoOrcamento->setObjectName(QStringLiteral("MemoOrcamento"));
  MemoOrcamento->hide();

  criarPaineis();
  ligarCampos();
}

// Makes the bar from a table, so a new button needs one line here, its member pointer and its
// connection in ligarCampos.
void TOficinaServico::criarBarra() {
  PnBarra = telaPainel(PnVenda, "PnBarra");
  auto* b = new QGridLayout(PnBarra);
  b->setContentsMargins(1, 1, 1, 1);
  b->setSpacing(1);
  struct Def {
    // The address of the screen's member, not of a button: the loop below creates the button and
    // stores it through this pointer.
    QToolButton** Botao;
    const char* Nome;
    const char* Texto;
    const char* Dica;
    const char* Figura;
  };
  // The order of the lines is the order on the bar, filled from left to right and then downwards.
  // An empty tip leaves the button without a tooltip.
  const Def botoes[] = {
      {&ImOs, "ImOs", "Nova O.S.", "Criar nova Ordem de Serviço - Alt + N", "OsNova"},
      {&ImOr, "ImOr", "Novo Orçamento", "Criar novo Orçamento de Serviço - Alt + O", "OrNova"},
      {&ImBusca, "ImBusca", "Localizar", "Localizar, pendentes - F8", "ImBusca"},
      {&ImIncluir, "ImIncluir", "Incluir", "Incluir item - Insert", "Im32Incluir"},
      {&ImProduto, "ImProduto", "Produtos", "Pesquisar Produtos", "ImProduto"},
      {&ImKit, "ImKit", "Kit", "Kit de produtos", "MovKit"},
      {&ImGravar, "ImGravar", "Gravar", "Gravar - Alt + G, Alt +S", "Im32Gravar"},
      {&ImCancelar, "ImCancelar", "Cancelar", "Cancelar última alteração ainda não gravada - Alt + C, Alt + L",
       "Im32Cancelar"},
      {&ImExcluir, "ImExcluir", "Excluir", "Excluir", "ImExcluir"},
      {&ImCliente, "ImCliente", "Cliente", "Ver cliente", "ImCliente"},
      {&ImPagar, "ImPagar", "Pagamento", "Lancar pagamento", "ImPagar"},
      {&ImConverter, "ImConverter", "Converter", "", "ImConverter"},
      {&ImImprimir, "ImImprimir", "Impressão", "Impressão", "ImImprimir"},
      {&ImBoleto, "ImBoleto", "Boleto", "Emitir boleto bancário - Alt + B", "MovBoleto"},
      {&ImHistorico, "ImHistorico", "Histórico", "Histórico de Ordem de Serviço", "MovHistorico"},
      {&ImTipoOficina, "ImTipoOficina", "Veículos", "", "ImTipoOficina"},
      {&ImAgenda, "ImAgenda", "Agenda", "Telefones / Anotações", "ImAgenda"},
      {&ImUtilitario, "ImUtilitario", "Utilitários", "Utilitários", "ImUtilitario"},
      {&ImIntervencao, "ImIntervencao", "Intervenção", "Intervenção de Impressora Fiscal", "ImIntervencao"},
      {&ImTessara, "ImTessara", "Organizer", "Acesso a Ocorrências do Tessara", "ImTessara"},
      {&ImQuorel, "ImQuorel", "Mensagens", "Acesso ao quorel", "ImQuorel"},
      {&ImMenuFiscal, "ImMenuFiscal", "Menu Fiscal", "Menu Fiscal PAF", "ImMenuFiscal"},
      {&ImHelp, "ImHelp", "Ajuda", "Click botão direito do Mouse em cima da dúvida", "Im32Help"},
      {&ImSair, "ImSair", "Saída", "Saída", "Im32sair"},
  };
  int n = 0;
  for (const Def& d : botoes) {
    *d.Botao = telaBotao(PnBarra, d.Nome, QString::fromUtf8(d.Texto), QString::fromUtf8(d.Dica));
    // Twelve buttons to a row: n = 12 (ImImprimir) gives row 1, column 0, and the last, n = 23
    // (ImSair), gives row 1, column 11. A 25th line would open a third row and take height from
    // the item grid.
    b->addWidget(*d.Botao, n / 12, n % 12);
    // The pair is kept with the name of the button's figure. ligarCampos walks this list to put
    // the filter on the buttons, so one made outside this loop would not get it that way.
    Barra.append({*d.Botao, QString::fromLatin1(d.Figura)});
    ++n;
  }
}

// These panels are children of the screen itself and belong to none of its layouts. Being made
// after PnVenda they stack above it, and the hide() on each keeps them from appearing together
// with the screen.
void TOficinaServico::criarPaineis() {
  // Print panel.
  PnImpressao = telaPainel(this, "PnImpressao");
  auto* imp = new QVBoxLayout(PnImpressao);
  auto* topo = new QHBoxLayout;
  DefineImpressora = telaBotao(PnImpressao, "DefineImpressora", QStringLiteral("Impressora"), QString());
  Preview = telaBotao(PnImpressao, "Preview", QStringLiteral("&Preview"), QString());
  // The object name is "Imprimir", without the prefix the member has, so a search by object name
  // must use that one.
  BtImprimir = telaBotao(PnImpressao, "Imprimir", QStringLiteral("&Imprimir"), QString());
  SaidaImpressao = telaBotao(PnImpressao, "SaidaImpressao", QStringLiteral("Esc"), QString());
  for (QToolButton* t : {DefineImpressora, Preview, BtImprimir, SaidaImpressao}) topo->addWidget(t);
  imp->addLayout(topo);
  TipoImpressao = new QListWidget(PnImpressao);
  TipoImpressao->setObjectName(QStringLiteral("TipoImpressao"));
  imp->addWidget(TipoImpressao);
  LbTipoImpressaoBobina = telaRotulo(PnImpressao, "LbTipoImpressaoBobina", QStringLiteral("Bobina"));
  imp->addWidget(LbTipoImpressaoBobina);
  TipoImpressaoBobina = new QListWidget(PnImpressao);
  TipoImpressaoBobina->setObjectName(QStringLiteral("TipoImpressaoBobina"));
  imp->addWidget(TipoImpressaoBobina);
  PnImpressao->setFixedWidth(360);
  PnImpressao->hide();

  // Price choice.
  PnEscolherPreco = telaPainel(this, "PnEscolherPreco");
  // The panel lies over other controls and has to paint its own background, or they would show
  // through it.
  PnEscolherPreco->setAutoFillBackground(true);
  auto* preco = new QVBoxLayout(PnEscolherPreco);
  preco->addWidget(telaRotulo(PnEscolherPreco, "Panel26", QStringLiteral("Escolha o Preço de Venda")));
  PrecoVenda = telaRotulo(PnEscolherPreco, "PrecoVenda", QStringLiteral("R$ Venda"));
  PrecoRevenda = telaRotulo(PnEscolherPreco, "PrecoRevenda", QStringLiteral("R$ Revenda"));
  PrecoPromocaoVenda = telaRotulo(PnEscolherPreco, "PrecoPromocaoVenda", QStringLiteral("R$ Promoção Venda"));
  PrecoPromocaoRevenda = telaRotulo(PnEscolherPreco, "PrecoPromocaoRevenda", QStringLiteral("R$ Promoção Revenda"));
  for (QLabel* l : {PrecoVenda, PrecoRevenda, PrecoPromocaoVenda, PrecoPromocaoRevenda}) preco->addWidget(l);
  auto* escolha = new QHBoxLayout;
  escolha->addWidget(telaRotulo(PnEscolherPreco, "LbSuaEscolha", QStringLiteral("Sua Escollha ===>")));
  PrecoEscolhido = telaCampo(PnEscolherPreco, "PrecoEscolhido");
  PrecoEscolhido->setFixedWidth(40);
  escolha->addWidget(PrecoEscolhido);
  SaidaEscolherPreco = telaBotao(PnEscolherPreco, "SaidaEscolherPreco", QStringLiteral("Esc"), QString());
  escolha->addWidget(SaidaEscolherPreco);
  preco->addLayout(escolha);
  PnEscolherPreco->setMinimumWidth(300);
  PnEscolherPreco->hide();

  // E-mail panel.
  PnEmail = telaPainel(this, "PnEmail");
  auto* email = new QHBoxLayout(PnEmail);
  AtencaoDe = telaCampo(PnEmail, "AtencaoDe");
  SigaEmail = telaBotao(PnEmail, "SigaEmail", QStringLiteral("Siga"), QString());
  SaidaEmail = telaBotao(PnEmail, "SaidaEmail", QStringLiteral("Esc"), QString());
  email->addWidget(AtencaoDe);
  email->addWidget(SigaEmail);
  email->addWidget(SaidaEmail);
  PnEmail->hide();

  // Plate change.
  PnAlterarPlaca = telaPainel(this, "PnAlterarPlaca");
  PnAlterarPlaca->setAutoFillBackground(true);
  auto* alt = new QVBoxLayout(PnAlterarPlaca);
  PnLbPlaca = telaRotulo(PnAlterarPlaca, "PnLbPlaca", QStringLiteral("Alterar Placa"));
  alt->addWidget(PnLbPlaca);
  auto* linha = new QHBoxLayout;
  EdNovaPlaca = telaCampo(PnAlterarPlaca, "EdNovaPlaca");
  SigaAlterarPlaca = telaBotao(PnAlterarPlaca, "SigaAlterarPlaca", QStringLiteral("Siga"), QString());
  SaidaAlterarPlaca = telaBotao(PnAlterarPlaca, "SaidaAlterarPlaca", QStringLiteral("Esc"), QString());
  linha->addWidget(EdNovaPlaca);
  linha->addWidget(SigaAlterarPlaca);
  linha->addWidget(SaidaAlterarPlaca);
  alt->addLayout(linha);
  PnAlterarPlaca->setMinimumWidth(280);
  PnAlterarPlaca->hide();
}

// Wires the finished widgets: which field stands for which column, the Tab order, the event
// filter, the capitals, the buttons and the item grid. It belongs at the end of criarTela, since a
// null member or a field made later would break or miss these steps.
void TOficinaServico::ligarCampos() {
  // Column names and field names do not always match, so this table decides: "comissao" is the
  // percentage in DbPercentual while the amount in DbComissao is "vlcomissao", and "destinatario"
  // is shown in DbResponsavel. The order's number, the company and the plate are not in it.
  CamposOs = {{QStringLiteral("tiposervico"), DbSituacao},     {QStringLiteral("cliente"), DbNomeCliente},
              {QStringLiteral("defeitoreclamado"), DbDefeitoReclamado}, {QStringLiteral("data"), DbData},
              {QStringLiteral("nf"), DbNotaFiscal},            {QStringLiteral("destinatario"), DbResponsavel},
              {QStringLiteral("vendedor"), DbNomeVendedor},    {QStringLiteral("previsaoservico"), DbPrevisao},
              {QStringLiteral("km"), DbKm},                    {QStringLiteral("serie"), DbSerie},
              {QStringLiteral("operador"), DbOperador},        {QStringLiteral("natureza"), DbNatureza},
              {QStringLiteral("cupomfiscal"), DbCupom},        {QStringLiteral("comissao"), DbPercentual},
              {QStringLiteral("vlcomissao"), DbComissao},      {QStringLiteral("conclusaoservico"), DbConclusao},
              {QStringLiteral("maquina"), DBEdit1},            {QStringLiteral("numeropaf"), DbNumeroPaf},
              {QStringLiteral("total"), DbTotal},              {QStringLiteral("descontototal"), DbDescontoTotal},
              {QStringLiteral("acrescimototal"), DbAcrescimoTotal}};
  // This only sets a mark on the field and changes no text by itself. The conversion while typing
  // is connected further down, for a different set of fields.
  for (QLineEdit* e : {EdNumero, CbEmpresa, DbPlaca, DbNomeCliente, DbSituacao, DbNomeVendedor, DbNatureza})
    e->setProperty("Maiusculas", true);
  // Enter walks the header in this order; the forecast and the conclusion
  // lead to the lines.
  QWidget* ordem[] = {EdNumero,   CbEmpresa,    DbSituacao,      DbNomeCliente, DbPlaca,      DbData,
                      DbNotaFiscal, DbSerie,    DbResponsavel,   DbNomeVendedor, DbPercentual, DbComissao,
                      DbNatureza, DbKm,         DbDefeitoReclamado, DbPrevisao, DbConclusao, DbgVenda,
                      DBDetalhada, DbInicio,    DbFim,           DbLivre,       DescPercentual, DbDescontoTotal,
                      DbAcrescimoTotal};
  // Each call links one widget to the one before it, so the loop starts at 1, and the calls must
  // run in this order to form a single chain: number to company, company to situation, and so on
  // to the surcharge.
  for (size_t i = 1; i < std::size(ordem); ++i) setTabOrder(ordem[i - 1], ordem[i]);
  QList<QWidget*> filtrados;
  // The search goes down through all levels, so the fields of the hidden panels are included and
  // need no list of their own.
  for (QLineEdit* e : findChildren<QLineEdit*>()) filtrados << e;
  for (QPlainTextEdit* m : findChildren<QPlainTextEdit*>()) filtrados << m;
  filtrados << DbgVenda << DbgRecPag << TipoImpressao << TipoImpressaoBobina;
  // Labels have no keys to filter; these six are included so that the screen's eventFilter also
  // sees the mouse events on them.
  for (QLabel* l : {LbSituacao, LbFuncionario, LbNatureza, LbEmpresa, LbCliente, LbNumero}) filtrados << l;
  for (const auto& [b, nome] : Barra) filtrados << b;
  for (QWidget* w : filtrados) w->installEventFilter(this);
  // Capitals as typed.
  for (QLineEdit* e : {EdNumero, DbPlaca, EdNovaPlaca})
    connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
      // setText moves the cursor to the end and clears the modified mark, so both are put back.
      // Typing "b" after the A of "A12" gives "Ab12" with the cursor at 2; without this it would
      // jump to 4 and the next letter would land at the end. setText does not emit textEdited, so
      // the slot does not call itself.
      const int pos = e->cursorPosition();
      e->setText(t.toUpper());
      e->setCursorPosition(pos);
      e->setModified(true);
    });
  // A pick list writes its choice into its field: it goes to the column.
  for (QLineEdit* e : {DbSituacao, DbNomeVendedor, DbNatureza})
    connect(e, &QLineEdit::textChanged, this, [this, e] {
      // Three cases are left out: the screen filling its own fields, the user typing in the field,
      // and a change to a field that the open list does not belong to. The write cleared the
      // modified mark, so it is set before campoDigitado runs.
      if (!m_preenchendo && !e->hasFocus() && m_listaDe == e) {
        e->setModified(true);
        campoDigitado(e);
      }
    });
  // Buttons.
  const auto ligar = [this](QToolButton* b, auto f) { connect(b, &QToolButton::clicked, this, f); };
  ligar(ImOs, [this] { OSNovoClick(); });
  ligar(ImOr, [this] { ORNovoClick(); });
  ligar(ImBusca, [this] { BuscaClick(ImBusca); });
  ligar(ImIncluir, [this] { IncluirClick(); });
  ligar(ImProduto, [this] { EstokClick(); });
  ligar(ImKit, [this] { ImKitClick(); });
  ligar(ImGravar, [this] { GravarClick(); });
  ligar(ImCancelar, [this] { CancelarClick(true); });
  ligar(ImExcluir, [this] { BtExcluirClick(); });
  ligar(ImCliente, [this] { VerClienteClick(); });
  ligar(ImTipoOficina, [this] { ImTipoOficinaClick(); });
  ligar(ImAgenda, [this] { ImAgendaClick(); });
  ligar(ImUtilitario, [this] { ImUtilitarioClick(); });
  ligar(ImIntervencao, [this] { ImIntervencaoClick(); });
  ligar(ImTessara, [this] { ImTessaraClick(); });
  ligar(ImQuorel, [this] { ImQuorelClick(); });
  ligar(ImMenuFiscal, [this] { ImMenuFiscalClick(); });
  ligar(ImHistorico, [this] { ImHistoricoClick(); });
  ligar(ImHelp, [this] { MouseHelpClick(); });
  ligar(ImSair, [this] { close(); });
  ligar(ImAlterarPlaca, [this] { ImAlterarPlacaClick(); });
  ligar(SugestaoPlaca, [this] { SugestaoPlacaClick(); });
  ligar(SigaAlterarPlaca, [this] { SigaAlterarPlacaClick(); });
  ligar(SaidaAlterarPlaca, [this] { SaidaAlterarPlacaClick(); });
  ligar(SaidaEscolherPreco, [this] { SaidaEscolherPrecoClick(); });
  // The print and e-mail panels leave through the same handler.
  ligar(SaidaImpressao, [this] { SaidaCupomClick(); });
  ligar(SaidaEmail, [this] { SaidaCupomClick(); });
  ligar(SigaEmail, [this] { SigaEmailClick(); });
  ligar(ImPagar, [this] { ComoPagarClick(); });
  ligar(ImConverter, [this] { ConverterClick(); });
  ligar(ImBoleto, [this] { BtBoletoClick(); });
  ligar(ImImprimir, [this] { ImImprimirClick(); });
  ligar(RatiarDesconto, [this] { RatiarDescontoClick(); });
  ligar(DefineImpressora, [this] { DefineImpressoraClick(); });
  // Preview and print share one handler, and the button passed to it is what tells them apart.
  ligar(Preview, [this] { PreviewClick(Preview); });
  ligar(BtImprimir, [this] { PreviewClick(BtImprimir); });
  // The grid: a cell typed is applied once its editor closed.
  connect(DbgVenda, &QTableWidget::itemChanged, m_fim.Contexto(), [this](QTableWidgetItem* item) {
    // itemChanged also comes when code writes the cells, as when the rows are shown again; those
    // changes are not typing and must not be recorded.
    if (m_preenchendo) return;
    // The change is only noted here. It arrives while the cell's editor is still open, and
    // applying it now could rebuild the rows under that editor; the closeEditor slot below takes
    // it up.
    m_campoDigitado = CampoDaColuna(item->column());
    m_textoDigitado = item->text();
    m_digitou = true;
  });
  // closeEditor comes after the typed text has gone into the item, so the three members noted
  // above are already filled. The connection lives as long as the object from m_fim.Contexto(),
  // which is its context, and ends when that object is destroyed.
  connect(DbgVenda->itemDelegate(), &QAbstractItemDelegate::closeEditor, m_fim.Contexto(),
          [this](QWidget*, QAbstractItemDelegate::EndEditHint dica) {
            // Applied once the view let its editor go (the rows are shown
            // again): at once after an Enter, else from the event loop.
            aplicarCelulaFechada();
            // Reads the flag and clears it in one step, so the next editor closed without typing
            // is not taken for a change. Esc, or Enter on unchanged text, leaves it false:
            // celulaDigitada is then skipped, though an Enter still walks on.
            const bool digitou = std::exchange(m_digitou, false);
            // The field and the text are copied into the function, because the members are
            // overwritten by the next cell typed. Only one closed cell can wait here, which is why
            // aplicarCelulaFechada is called before this assignment.
            m_celulaFechada = [this, digitou, dica, campo = m_campoDigitado, texto = m_textoDigitado] {
              if (digitou) celulaDigitada(campo, texto);
              // With the price choice open, the grid must neither take the focus back nor move on.
              // The test comes after celulaDigitada so that it sees the panel as that call left
              // it.
              if (PnEscolherPreco->isVisible()) return;
              // The grid keeps the keys; Enter that ended the typing walks on.
              if (QApplication::focusWidget() == nullptr || DbgVenda->isAncestorOf(QApplication::focusWidget()))
                DbgVenda->setFocus();
              // SubmitModelCache is the hint Qt's delegate gives when Enter ends the editing; Tab
              // and Esc give others, and for them the grid does not take this step.
              if (dica == QAbstractItemDelegate::SubmitModelCache) enterNaGrade();
            };
            // Queued, so it runs after the view has finished closing the editor. This serves the
            // closings that are not an Enter, such as a click on another cell; after an Enter the
            // delegate's depoisDoEnter comes first.
            QMetaObject::invokeMethod(this, [this] { aplicarCelulaFechada(); }, Qt::QueuedConnection);
          });
  // Connected to the header now in the grid, so a header put in later would need this connection
  // again.
  connect(DbgVenda->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int coluna) { DbgVendaTitleClick(coluna); });
  connect(DbgVenda, &QTableWidget::cellDoubleClicked, this, [this] {
    // A double click on a cell takes the same path as the F3 key, through an event made here. It
    // lives on the stack and is valid only during the call, so the handler must not keep it.
    QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
    teclaCabecalho(DbgVenda, &f3);
  });
  LigarSocorro(this);
}
