/*
 * Runs the stock movement window, where documents of every kind are listed, edited and deleted
 * together with their lines and instalments. The chosen kind drives it: `DefineNota` picks the
 * tables, captions and buttons and then has the list filled. Selecting a row hands its header to
 * the data module `Arq`, and the fields are painted from `Arq->Venda`. Edits go the other way,
 * from the fields into `Arq`, whose rules may refuse them; after a save or a deletion the list is
 * filtered again and the header repainted. Several members return early without `Arq`, which
 * `FormCreate` creates as the constructor's last step.
 */
#include "stock/telas/estoque_saida.h"

#include <QApplication>
#include <QCloseEvent>
#include <QShowEvent>
#include <QRadioButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>
#include <QTableWidget>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/aplicacao.h"
#include "schema/carga_configuracao.h"
#include "shared/janelas_botoes.h"
#include "shared/janelas_comum.h"
#include "shared/moldura_janela.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_data.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_validacao.h"
#include "shared/vizinhos.h"
#include "stock/regras/notas_movimento.h"
#include "stock/telas/grade_documentos.h"
#include "stock/telas/grade_lancamento.h"

// The one movement window in use. The constructor sets it and the destructor clears it, and the
// opening functions at the end rely on it to know whether a window exists.
TEstoqueSaida* EstoqueSaida = nullptr;

// The NF-e status pictures of the document grid (estoque_saida_lista.cpp).
void InstalarDelegadoNfe(TEstoqueSaida* form, QAbstractItemView* grade);

namespace {
using AtalhosHub::hub;
using AtalhosHub::apelido;
QString dinheiro(double v) { return RotinasNumero::TextoAgrupado(v, 2, 15).trimmed(); }
// An empty field and a text that `LeValor` rejects both count as 0, so typing "abc" as a quantity
// gives 0 and no error here. Refusing a zero is left to the rules behind `GravarItem`.
double valor(const QLineEdit* e) {
  const QString t = e->text().trimmed();
  if (t.isEmpty()) return 0;
  return RotinasValidacao::LeValor(t) ? RotinasNumero::TextoParaValor(t) : 0;
}
const QStringList kColunasRecPag = {"Documento", "Vencimento", "Valor R$"};

// A read-only grid whose column `larga` takes the room left.
QTableWidget* grade(const QStringList& titulos, int larga, QWidget* pai) {
  auto* g = new QTableWidget(0, int(titulos.size()), pai);
  g->setHorizontalHeaderLabels(titulos);
  g->setSelectionBehavior(QAbstractItemView::SelectRows);
  g->setSelectionMode(QAbstractItemView::SingleSelection);
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  g->verticalHeader()->setVisible(false);
  g->horizontalHeader()->setMinimumSectionSize(60);
  // The items grid is created without titles, and setting the resize mode of a column that does
  // not exist is an error in Qt. With 0 titles, 0 < 0 is false and the step is skipped.
  if (larga < titulos.size()) g->horizontalHeader()->setSectionResizeMode(larga, QHeaderView::Stretch);
  return g;
}

// The grid owns the new item and frees the one it replaces. The caller gives the horizontal
// alignment; the vertical centring is added here.
void celula(QTableWidget* g, int linha, int coluna, const QString& texto, Qt::Alignment a = Qt::AlignLeft) {
  auto* item = new QTableWidgetItem(texto);
  item->setTextAlignment(a | Qt::AlignVCenter);
  g->setItem(linha, coluna, item);
}
}  // namespace

// Builds the whole window by hand, and the order counts. `criarBotoes` comes first because it
// supplies controls that the connections below use. `FormCreate` comes last because it creates the
// data module, which works on this form's widgets.
TEstoqueSaida::TEstoqueSaida(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TEstoqueSaida"));
  // Closing the window destroys it. A pointer to it must not be used after `close()`;
  // `EstoqueSaida` is reset by the destructor for that reason.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Compra e Venda de Produtos"));
  setMouseTracking(true);
  EstoqueSaida = this;

  auto* raiz = new QVBoxLayout(this);
  // Toolbar (two rows) and kind list.
  auto* barra = new QVBoxLayout;
  criarBotoes(barra);
  raiz->addLayout(barra);

  PnVenda = new QFrame(this);
  PnVenda->setObjectName(QStringLiteral("PnVenda"));
  auto* corpo = new QGridLayout(PnVenda);
  corpo->setContentsMargins(0, 0, 0, 0);
  const auto lateral = [this](const QString& nome, const QString& texto) {
    auto* l = new QLabel(texto, PnVenda);
    l->setObjectName(nome);
    l->setAlignment(Qt::AlignCenter);
    l->setMinimumWidth(28);
    l->setStyleSheet(QStringLiteral("QLabel { background: #1f3a5f; color: white; font-weight: bold; }"));
    return l;
  };
  LbVenda = lateral(QStringLiteral("LbVenda"), QString());
  LbProdutos = lateral(QStringLiteral("LbProdutos"), QStringLiteral("P\nR\nO\nD"));
  LbRecPag = lateral(QStringLiteral("LbRecPag"), QStringLiteral("F\nI\nN"));

  DbgVenda = new TGradeDocumentos(PnVenda);
  DbgVenda->setObjectName(QStringLiteral("DbgVenda"));
  InstalarDelegadoNfe(this, DbgVenda);
  corpo->addWidget(LbVenda, 0, 0);
  corpo->addWidget(DbgVenda, 0, 1);
  corpo->setRowStretch(0, 3);

  // Header of the current document.
  auto* cabecalho = new QGridLayout;
  // Each field takes two grid columns, one for the label and one for the editor. Field column 1
  // lands in grid columns 2 and 3, and field column 2 in 4 and 5. The observation spans grid
  // columns 1 to 3 of the third row, which leaves 4 and 5 free for the general total.
  const auto campo = [this, cabecalho](const QString& nome, const QString& rotulo, int linha, int coluna) {
    auto* l = new QLabel(rotulo, PnVenda);
    auto* e = new QLineEdit(PnVenda);
    e->setObjectName(nome);
    l->setBuddy(e);
    cabecalho->addWidget(l, linha, coluna * 2);
    cabecalho->addWidget(e, linha, coluna * 2 + 1);
    return std::pair{l, e};
  };
  std::tie(LbCliente, EdCliente) = campo(QStringLiteral("EdCliente"), QStringLiteral("Cliente [ F3 ]"), 0, 0);
  EdVendedor = campo(QStringLiteral("EdVendedor"), QStringLiteral("Func [F3] Rev [F4]"), 0, 1).second;
  EdData = campo(QStringLiteral("EdData"), QStringLiteral("Data"), 0, 2).second;
  EdNf = campo(QStringLiteral("EdNf"), QStringLiteral("N. Fiscal"), 1, 0).second;
  EdPlaca = campo(QStringLiteral("EdPlaca"), QStringLiteral("Objeto"), 1, 1).second;
  std::tie(LbDescontoTotal, DescontoTotal) = campo(QStringLiteral("DescontoTotal"), QString(), 1, 2);
  MemoVenda = new QPlainTextEdit(PnVenda);
  MemoVenda->setObjectName(QStringLiteral("MemoVenda"));
  MemoVenda->setMaximumHeight(48);
  // Tab leaves the observation for the next field (it types no tab into it).
  MemoVenda->setTabChangesFocus(true);
  cabecalho->addWidget(new QLabel(QStringLiteral("Observação"), PnVenda), 2, 0);
  cabecalho->addWidget(MemoVenda, 2, 1, 1, 3);
  // The observation's rule runs as the user types; a refusal cancels the edit.
  connect(MemoVenda, &QPlainTextEdit::textChanged, this, [this] {
    // `mostrarCabecalho` also changes this text by program. Outside an edit, or when the text
    // already equals the header's, there is nothing typed to check, and these tests keep such a
    // repaint from reaching the rule or cancelling the edit.
    if (!Arq || !(Arq->Editando || Arq->Inserindo) || MemoVenda->isReadOnly()) return;
    if (MemoVenda->toPlainText() == Arq->Venda.Observacao) return;
    if (!Arq->VendaOBSERVACAOChange(MemoVenda->toPlainText())) CancelarClick();
  });
  std::tie(LbTotalGeral, TotalGeral) = campo(QStringLiteral("TotalGeral"), QString(), 2, 2);
  TotalGeral->setReadOnly(true);
  TotalGeral->setAlignment(Qt::AlignRight);
  corpo->addLayout(cabecalho, 1, 1);

  // Items and their entry line.
  DbgVendaDetalhe = grade(QStringList(), 0, PnVenda);
  DbgVendaDetalhe->setObjectName(QStringLiteral("DbgVendaDetalhe"));
  DbgVendaDetalhe->setSelectionBehavior(QAbstractItemView::SelectItems);
  corpo->addWidget(LbProdutos, 2, 0, 2, 1);
  corpo->addWidget(DbgVendaDetalhe, 2, 1);
  corpo->setRowStretch(2, 2);
  auto* entrada = new QHBoxLayout;
  // A width of 0 means no upper limit, so the description takes the room the other fields leave.
  const auto item = [this, entrada](const QString& nome, const QString& dica, int largura) {
    auto* e = new QLineEdit(PnVenda);
    e->setObjectName(nome);
    e->setPlaceholderText(dica);
    if (largura > 0) e->setMaximumWidth(largura);
    entrada->addWidget(e);
    return e;
  };
  EdCodigo = item(QStringLiteral("EdCodigo"), QStringLiteral("Código"), 110);
  EdDescricao = item(QStringLiteral("EdDescricao"), QStringLiteral("Descrição"), 0);
  EdUnidade = item(QStringLiteral("EdUnidade"), QStringLiteral("Und"), 50);
  EdQtde = item(QStringLiteral("EdQtde"), QStringLiteral("Qtde"), 80);
  EdDesconto = item(QStringLiteral("EdDesconto"), QStringLiteral("Desc %"), 70);
  EdVlDesconto = item(QStringLiteral("EdVlDesconto"), QStringLiteral("Desc Valor"), 90);
  EdPreco = item(QStringLiteral("EdPreco"), QStringLiteral("Preço"), 100);
  EdLote = item(QStringLiteral("EdLote"), QStringLiteral("Lote"), 90);
  EdTotalItem = item(QStringLiteral("EdTotalItem"), QStringLiteral("Total"), 100);
  EdTotalItem->setReadOnly(true);
  // The total is calculated, so Tab passes over it on the way to the next field.
  EdTotalItem->setFocusPolicy(Qt::NoFocus);
  EdTotalItem->setAlignment(Qt::AlignRight);
  BtIncluirItem = new QPushButton(QStringLiteral("Novo Ítem [Alt+I]"), PnVenda);
  BtGravarItem = new QPushButton(QStringLiteral("Gravar Ítem"), PnVenda);
  BtIncluirItem->setObjectName(QStringLiteral("BtIncluirItem"));
  BtGravarItem->setObjectName(QStringLiteral("BtGravarItem"));
  entrada->addWidget(BtIncluirItem);
  entrada->addWidget(BtGravarItem);
  corpo->addLayout(entrada, 3, 1);

  auto* rodape = new QHBoxLayout;
  DbgRecPag = grade(kColunasRecPag, 0, PnVenda);
  DbgRecPag->setObjectName(QStringLiteral("DbgRecPag"));
  DbgRecPag->setMaximumHeight(110);
  corpo->addWidget(LbRecPag, 4, 0);
  rodape->addWidget(DbgRecPag, 1);
  montarRodape(rodape);
  corpo->addLayout(rodape, 4, 1);
  raiz->addWidget(PnVenda, 1);

  // Pop-up panels.
  PnFiltro = new QFrame(this);
  PnFiltro->setObjectName(QStringLiteral("PnFiltro"));
  montarFiltro();
  PnFiltro->hide();
  PnFrete = new QFrame(this);
  PnFrete->setObjectName(QStringLiteral("PnFrete"));
  PnFrete->hide();
  montarFaturamento();
  montarRecibo();
  montarImpressao();
  PnAviso = new QFrame(this);
  PnAviso->setObjectName(QStringLiteral("PnAviso"));
  PnAviso->setFrameShape(QFrame::Box);
  LbAviso = new QLabel(PnAviso);
  (new QVBoxLayout(PnAviso))->addWidget(LbAviso);
  PnAviso->hide();

  auto* baixo = new QHBoxLayout;
  LbTipoEvento = new QLabel(this);
  LbTipoEvento->setObjectName(QStringLiteral("LbTipoEvento"));
  Status = new QLabel(this);
  Status->setObjectName(QStringLiteral("Status"));
  Status->setFrameShape(QFrame::Panel);
  Status->setMinimumWidth(160);
  baixo->addWidget(Status);
  baixo->addStretch();
  baixo->addWidget(LbTipoEvento);
  raiz->addLayout(baixo);

  // Every change of the kind's text sets the window up again, including changes made by program.
  // Code that fills the list without wanting this has to block the combo's signals, as
  // `EscolherTipo` does.
  connect(CbTipo, &QComboBox::currentTextChanged, this, [this] { DefineNota(); });
  connect(BtIncluir, &QToolButton::clicked, this, [this] { IncluirClick(); });
  connect(BtEditar, &QToolButton::clicked, this, [this] { BtEditarClick(); });
  connect(BtExcluir, &QToolButton::clicked, this, [this] { BtExcluirClick(); });
  connect(BtGravar, &QToolButton::clicked, this, [this] { GravarClick(); });
  connect(Cancelar, &QToolButton::clicked, this, [this] { CancelarClick(); });
  connect(BtHistorico, &QToolButton::clicked, this, [this] { HistoricoClick(); });
  connect(BtAtivo, &QToolButton::clicked, this, [this] { AtivoClick(); });
  connect(SaidaGeral, &QToolButton::clicked, this, [this] { SaidaGeralClick(); });
  connect(Botao(QStringLiteral("FiltroOff")), &QToolButton::clicked, this, [this] { FiltroOffClick(); });
  connect(Botao(QStringLiteral("FiltroOn")), &QToolButton::clicked, this, [this] { FiltroOffClick(); });
  connect(BtIncluirItem, &QPushButton::clicked, this, [this] { IncluirItemClick(); });
  // "Novo Ítem" by its key from anywhere in the window, as its caption says.
  auto* novoItem = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_I), this);
  connect(novoItem, &QShortcut::activated, this, [this] {
    // The shortcut belongs to the window, not to the button, so it would also fire while the kind
    // hides the button. The test makes the key do exactly what a click could.
    if (BtIncluirItem->isVisible() && BtIncluirItem->isEnabled()) BtIncluirItem->click();
  });
  connect(BtGravarItem, &QPushButton::clicked, this, [this] { GravarItemClick(); });
  // Moving along the columns of the same row also emits this signal. Just a new row loads a
  // document; row -1, sent when the grid is emptied, is ignored.
  connect(DbgVenda, &TGradeDocumentos::currentCellChanged, this, [this](int linha, int, int anterior, int) {
    if (linha >= 0 && linha != anterior) SelecionarDocumento(linha);
  });
  connect(DbgVenda->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { DbgVendaTitleClick(c); });
  connect(DbgVendaDetalhe->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int c) { DbgVendaDetalheTitleClick(c); });
  connect(DbgVenda, &TGradeDocumentos::cellDoubleClicked, this, [this] { DuploClick(DbgVenda); });
  connect(DbgVendaDetalhe, &QTableWidget::cellDoubleClicked, this, [this] { DuploClick(DbgVendaDetalhe); });
  ligarRepasses();
  // Keys and mouse of the form and its controls.
  for (QWidget* w : findChildren<QWidget*>()) {
    w->installEventFilter(this);
    w->setMouseTracking(true);
  }
  DbgVenda->viewport()->installEventFilter(this);
  DbgVendaDetalhe->viewport()->installEventFilter(this);
  // The errata panel keeps its own keys (a memo takes Enter).
  montarConversao();
  FormCreate();
}

TEstoqueSaida::~TEstoqueSaida() {
  m_fim.Encerrar();
  // Compared first, because another window may have taken the global pointer in the meantime. The
  // same care is taken with `EstoqueArq` below, which has to be cleared before the module it
  // points to is freed.
  if (EstoqueSaida == this) EstoqueSaida = nullptr;
  // A destructor must not let an exception out, as that would end the program.
  try {
    if (EstoqueArq == Arq.get()) EstoqueArq = nullptr;
    Arq.reset();
  } catch (...) {
    // Freeing the data module ignores errors.
  }
}

// --- creation ---------------------------------------------------------------

void TEstoqueSaida::FormCreate() {
  LbTipoEvento->setText(QStringLiteral("Movimento ") + QStringLiteral(VARNEL_VERSION));
  SentidoMovimento = QStringLiteral("desc");
  // The local table `marca` holds the record numbers of marked instalments, which
  // `mostrarParcelas` reads. It is emptied here and again in `closeEvent`, so marks do not pass
  // from one window to the next.
  if (FormProceda) hub().LimparTabela(QStringLiteral("marca"), QStringLiteral("tmp"));
  CondicaoFiltro.clear();
  ConsultaFiltro.clear();
  ColunaItens = 0;
  ColunaOrdemFinanceiro = 0;
  OrdemItens = QStringLiteral("Codigo");
  // The module keeps to this form through the reference given here, so the form has to outlive it;
  // the destructor frees the module while the form's widgets still exist.
  Arq = std::make_unique<TEstoqueArq>(*this);
  EstoqueArq = Arq.get();
  if (FormProceda) {
    Arq->EstoqueArqCreate();
    CompraCalculaVenda = hub().OpcaoAtiva(QStringLiteral("compracalculavenda"));
    IncluirFornecedorVenda = hub().OpcaoAtiva(QStringLiteral("incluirfornecedorvenda"));
    // Default list order: "[Data] (Crescente)".
    const QString ordem = TipoOrdenacao;
    // Splits the setting into label and direction. In "[Data] (Crescente)" the brackets stand at 0
    // and 5, so `mid(1, 4)` gives "Data"; the parenthesis stands at 7, and the text from 8 on
    // without its closing mark gives "Crescente". Without a pair of brackets both members stay as
    // they were.
    const int a = ordem.indexOf(QLatin1Char('[')), f = ordem.indexOf(QLatin1Char(']'));
    if (a >= 0 && f > a) {
      OrdemPadraoRotulo = ordem.mid(a + 1, f - a - 1);
      const int p = ordem.indexOf(QLatin1Char('('));
      OrdemPadraoSentido = p >= 0 ? ordem.mid(p + 1).remove(QLatin1Char(')')).trimmed() : QString();
    }
    const QString moeda = hub().Moeda.Text;
    LbDescontoTotal->setText(QStringLiteral("+ Descontos em ") + moeda);
    LbTotalGeral->setText(QStringLiteral(" Total Geral em ") + moeda);
  }
  // This button's visibility is also the window's state: `HistoricoVisivel` is true while it is
  // not hidden. Hiding it makes the window start on the active documents.
  BtAtivo->hide();
  // The kind list is filled with the kinds the user may see when the form is shown.
  habilitarEdicao(false);
}

void TEstoqueSaida::EscolherTipo(const QString& legenda) {
  // A kind asked for by the caller is offered even before the form is shown.
  if (CbTipo->findText(legenda) < 0) {
    // The first entry added to an empty combo becomes the current one and would emit the change
    // signal. Blocked, the kind is set up once, by the code below, and not twice.
    const QSignalBlocker bloqueio(CbTipo);
    CbTipo->addItem(legenda);
  }
  // Setting the text that is already current emits no signal, so in this case the setup has to be
  // called directly. In the other case the signal from `setCurrentText` does it.
  if (CbTipo->currentText() == legenda) {
    DefineNota();
    return;
  }
  CbTipo->setCurrentText(legenda);
}

// --- kind setup -------------------------------------------------------------

namespace {
// The whole toolbar of the creation widened the window before the kind hid
// the buttons it does not use, and a kind's own buttons widen it again:
// once shown, and at each kind, the window is fitted to its screen, frame
// included.
void caberNaTelaEstoqueSaida(QWidget* janela) {
  // Only shrinks, never enlarges. With 1024 by 600 available and a frame of 2 by 30, the limit is
  // 1022 by 570, and a window of 1000 by 680 becomes 1000 by 570.
  const QScreen* tela = janela->screen();
  if (!tela) return;
  const QSize cabe = tela->availableGeometry().size() - MolduraDaJanela(janela);
  if (janela->width() <= cabe.width() && janela->height() <= cabe.height()) return;
  // The layout is brought up to date first; otherwise the minimum size would still count buttons
  // that have just been hidden and the window could not shrink enough.
  janela->layout()->activate();
  janela->resize(std::min(janela->width(), cabe.width()), std::min(janela->height(), cabe.height()));
}
}  // namespace

// Sets the whole window up for the current kind. It runs on each change of the combo and again on
// the return from the history, so every step must bear repeating. An empty kind, as when the combo
// is being cleared, changes nothing.
void TEstoqueSaida::DefineNota() {
  const QString legenda = LegendaTipo();
  if (legenda.isEmpty()) return;
  // 1. Tables.
  const TabelasNota tabelas = TabelasDaNota(legenda, HistoricoVisivel());
  Tabela = tabelas.Movimento;
  TabelaDet = tabelas.Itens;
  // 2. Common reset (the rest of it is the reset row of the kind tables).
  LimiteMovimento = 10;
  if (Arq) Arq->RecnosIncluidos.clear();
  if (BtAtivo->isHidden() && BtHistorico->isHidden() && legenda != QStringLiteral("Orçamento")) BtHistorico->show();
  ConsultaFiltro.clear();
  ChaveImpressao = ChaveImpressaoDe(legenda);
  // The print models are listed again for the new kind.
  if (CbTipoListagem) CbTipoListagem->clear();
  PodeAlterarValorTipo = false;
  // 3. The kind itself.
  if (const NotaDoTipo* nota = NotaPorLegenda(legenda)) {
    TipoMovimento = nota->Codigo;
    const TituloNota titulo =
        TituloDaNota(legenda, {TituloVenda, TituloCompra, TituloOrcamento, TituloOrdemServico, TituloEntInterna,
                               TituloSaiInterna, TituloPedido, TituloDevCliente, TituloDevFornecedor});
    if (titulo.Definido) hub().TituloNotaA4.Text = titulo.Texto;
    // Turns the caption into vertical text, one letter to a line. A `Lateral` of "AB" followed by
    // a line "CD" becomes four lines, A, B, C and D.
    QStringList letras;
    for (const QString& linha : nota->Lateral.split(QLatin1Char('\n'))) {
      QStringList cada;
      for (const QChar c : linha) cada << QString(c);
      letras << cada.join(QLatin1Char('\n'));
    }
    LbVenda->setText(letras.join(QLatin1Char('\n')));
    setWindowTitle(InicioCaptionDe(legenda));
    // A kind without a customer label has no customer field: an empty label hides both controls.
    LbCliente->setVisible(!nota->RotuloCliente.isEmpty());
    EdCliente->setVisible(!nota->RotuloCliente.isEmpty());
    LbCliente->setText(nota->RotuloCliente);
    CondicaoFiltro.clear();
  }
  AplicarDireitosTipo();
  ColunaMovimento = std::max(0, ColunaDoCampo(QStringLiteral("data")));
  // 4. Closing steps.
  if (!OrdemPadraoRotulo.isEmpty() &&
      !ColunaCabecalhoVisivel(RegrasListaMovimento::CampoDaOrdem(OrdemPadraoRotulo)))
    CbOrdem->setCurrentIndex(-1);
  TBotaoImagem* pagar = Botao(QStringLiteral("ComoPagar"));
  // Here the enabled state follows the visibility, while for the conversion button below the
  // visibility follows the enabled state. Both read what the kind's setup has left, so they must
  // come after `AplicarDireitosTipo`.
  pagar->setEnabled(!pagar->isHidden());
  Botao(QStringLiteral("BtBoleto"))->setEnabled(FormProceda && hub().TemDireito(QStringLiteral("movimentogerarboleto")));
  TBotaoImagem* converter = Botao(QStringLiteral("BtConverter"));
  converter->setVisible(converter->isEnabled());
  // The history is for reading: new, delete, cancel, save and payment are switched off. This comes
  // after the lines above, which might have enabled the payment button again.
  if (HistoricoVisivel()) {
    for (QWidget* w : {static_cast<QWidget*>(BtExcluir), static_cast<QWidget*>(BtIncluir),
                       static_cast<QWidget*>(Cancelar), static_cast<QWidget*>(BtGravar), static_cast<QWidget*>(pagar)})
      w->setEnabled(false);
    Botao(QStringLiteral("BtValidade"))->hide();
  }
  FiltroSigaClick(CbTipo);
  // Without a default order that names a known field, the list is ordered by date.
  const QString ordem = RegrasListaMovimento::CampoDaOrdem(OrdemPadraoRotulo);
  MontaMovimento(ordem.isEmpty() ? QStringLiteral("data") : ordem);
  LimiteBanco();
  if (Arq) Arq->ScrollVenda();
  // The kind's buttons and fields shown may widen the window: it is fitted
  // to its screen again.
  if (isVisible()) caberNaTelaEstoqueSaida(this);
}

void TEstoqueSaida::HistoricoClick() {
  const QString legenda = LegendaTipo();
  // These four kinds have no history, and the refusal comes before any button or table name is
  // changed, so the window stays as it was.
  if (legenda == QStringLiteral("Orçamento") || legenda == QStringLiteral("Pré-Pedido") ||
      legenda == QStringLiteral("Nova Versão") || legenda == QStringLiteral("Dav convertido")) {
    MostrarMensagem(apelido() + QStringLiteral(" não é possível existir Histórico de Orçamento ou Pré-Pedido !!!"),
                    QStringLiteral("Atenção"), QStringLiteral("OK"));
    return;
  }
  // Showing this button is what makes `HistoricoVisivel` true. The table names are changed next
  // and the filter is run last, so that the list is read from the history tables.
  BtAtivo->show();
  BtHistorico->hide();
  const TabelasNota tabelas = TabelasDaNota(legenda, true);
  Tabela = tabelas.Movimento;
  TabelaDet = tabelas.Itens;
  FiltroSigaClick();
}

void TEstoqueSaida::AtivoClick() {
  // Has to be hidden before `DefineNota` runs, because `DefineNota` looks at this button to choose
  // between the active and the history tables.
  BtAtivo->hide();
  BtHistorico->show();
  DefineNota();
}

void TEstoqueSaida::DbgVendaEnter() {
  // From here on the delete button acts on the document and not on one of its lines.
  // `IncluirItemClick` and `EditarItem` turn the flag the other way.
  m_excluirNosItens = false;
  ApagaPanel();
  PnFiltro->hide();
  if (Arq && Arq->ItemEditando) Arq->CancelarItem();
}

void TEstoqueSaida::ApagaPanel() {
  PnFiltro->hide();
  PnFrete->hide();
  PnFaturamento->hide();
  PnCancelarNota->hide();
}

// --- list -------------------------------------------------------------------

bool TEstoqueSaida::SelecionarDocumento(int linha) {
  // Makes the document of a list row the current one and repaints the header out of editing. The
  // answer is false for a row outside the grid or a header that cannot be read.
  if (!Arq || linha < 0 || linha >= DbgVenda->rowCount()) return false;
  // Moving to another document gives up an unfinished edit or insertion, without asking.
  if (Arq->Editando || Arq->Inserindo) Arq->Cancelar();
  const qint64 recno = DbgVenda->recno(linha);
  {
    // `setCurrentCell` would emit the signal that calls this very method. With the grid's signals
    // blocked the document is loaded once.
    const QSignalBlocker bloqueio(DbgVenda);
    DbgVenda->setCurrentCell(linha, 0);
  }
  // The list holds the whole header of its rows: no reading again.
  std::optional<TCabecalhoMovimento> lido;
  if (const TConsulta* q = m_lista.Linha(linha)) {
    try {
      // The header kept in the list is trusted only when its record number equals the grid's;
      // otherwise `lido` stays empty and `Posicionar` reads the document by number.
      if (q->FieldByName(QStringLiteral("recno")).AsInteger() == recno) lido = TMovimentoDados::Cabecalho(*q);
    } catch (const ErroBanco&) {
      // A list without every header column: the header is read.
    }
  }
  if (lido) {
    // The page is read ahead just for active documents that have a number and whose instalments
    // are not held yet, so browsing through a page already read costs no further statement.
    if (!HistoricoVisivel() && !lido->Numero.isEmpty() && !Arq->DebitosGuardados(recno)) lerDebitosDaPagina(linha);
    Arq->PosicionarNaLista(*lido);
  } else if (!Arq->Posicionar(recno))
    return false;
  mostrarCabecalho();
  habilitarEdicao(false);
  return true;
}

// The instalments of the list's documents are read a page at a time: the
// page holding `linha`, in one statement. The reading needs only a few
// fields of each header.
void TEstoqueSaida::lerDebitosDaPagina(int linha) {
  constexpr int kPagina = 50;
  // The integer division rounds down to the start of the page: row 73 gives 73 / 50 * 50 = 50, so
  // rows 50 to 99 are read. In a list of 80 rows the loop below stops at 79.
  const int inicio = linha / kPagina * kPagina;
  const TConsulta* q = m_lista.Linha(inicio);
  if (!q) return;
  // The positions of the columns are looked up once for the page, and the rows are then read by
  // position. The order of the names here must match the indexes 0 to 7 used below.
  QVector<int> campo;
  for (const char* nome : {"recno", "cliente", "maquina", "empresa", "numero", "nf", "total", "tipo"}) {
    // The first of a repeated name, as the header's own reading takes it.
    int i = 0;
    while (i < q->FieldCount() && q->FieldInfo(i).Nome.compare(QLatin1String(nome), Qt::CaseInsensitive) != 0) ++i;
    if (i == q->FieldCount()) return;  // a list without every header column: each document reads its own
    campo << i;
  }
  QList<TCabecalhoMovimento> pagina;
  for (int l = inicio; l < std::min(inicio + kPagina, m_lista.Tamanho()); ++l) {
    q = m_lista.Linha(l);
    TCabecalhoMovimento c;
    c.Recno = q->Fields(campo[0]).AsInteger();
    c.Cliente = q->Fields(campo[1]).AsString();
    c.Maquina = q->Fields(campo[2]).AsString();
    c.Empresa = q->Fields(campo[3]).AsString();
    c.Numero = q->Fields(campo[4]).AsString();
    c.Nf = q->Fields(campo[5]).AsString();
    c.Total = q->Fields(campo[6]).AsFloat();
    c.Tipo = q->Fields(campo[7]).AsString();
    pagina << c;
  }
  Arq->LerDebitosDe(pagina);
}

void TEstoqueSaida::mostrarParcelas() {
  DbgRecPag->setRowCount(0);
  ParcelasMarcadas.clear();
  if (!Arq) return;
  // The marks are read only when there are instalments to mark. An error in reading them leaves
  // the list of marks short or empty but does not keep the instalments from being shown.
  if (!Arq->RecPag.isEmpty() && FormProceda) {
    try {
      TConsulta q(&hub().Tmp);
      q.SetSQL(QStringLiteral("select recno from marca"));
      q.Open();
      for (q.First(); !q.Eof(); q.Next()) ParcelasMarcadas << q.Fields(0).AsInteger();
    } catch (const ErroBanco&) {
      // No scratch table of marks: nothing is marked.
    }
  }
  for (const TParcelaMovimento& p : Arq->RecPag) {
    const int l = DbgRecPag->rowCount();
    DbgRecPag->insertRow(l);
    celula(DbgRecPag, l, 0, p.Documento);
    celula(DbgRecPag, l, 1, p.Vencimento.isValid() ? p.Vencimento.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    celula(DbgRecPag, l, 2, dinheiro(p.ValorPrevisto), Qt::AlignRight);
  }
}

// --- header -----------------------------------------------------------------

void TEstoqueSaida::mostrarCabecalho() {
  // Paints the fields from `Arq->Venda` and writes nothing back. `Arq` is used unchecked, so
  // callers must have made sure that it exists.
  const TCabecalhoMovimento& v = Arq->Venda;
  // Browsing, most fields hold what the document before showed: those stay.
  const auto mostrar = [](QLineEdit* campo, const QString& texto) {
    if (campo->text() != texto) campo->setText(texto);
  };
  mostrar(EdCliente, v.Cliente);
  mostrar(EdVendedor, v.Vendedor);
  mostrar(EdData, v.Data.isValid() ? v.Data.toString(QStringLiteral("dd/MM/yyyy")) : QString());
  mostrar(EdNf, v.Nf);
  mostrar(EdPlaca, v.Placa);
  // A discount of zero is shown as an empty field, whereas the total is shown even when it is
  // zero.
  mostrar(DescontoTotal, v.DescontoTotal != 0 ? dinheiro(v.DescontoTotal) : QString());
  mostrar(TotalGeral, dinheiro(v.Total));
  if (MemoVenda->toPlainText() != v.Observacao) MemoVenda->setPlainText(v.Observacao);
}

// The counterpart of `mostrarCabecalho`: copies what was typed into `Arq->Venda`. It has to run
// before a rule or a save that looks at the header, since the fields are not bound to it.
void TEstoqueSaida::lerCabecalho() {
  TCabecalhoMovimento& v = Arq->Venda;
  QString texto;
  // A changed customer goes through `Maiusculas`, which puts the accepted text in `texto`. If it
  // answers false, the header keeps its former customer.
  if (EdCliente->text() != v.Cliente && Arq->Maiusculas(QStringLiteral("CLIENTE"), EdCliente->text(), texto))
    v.Cliente = texto;
  v.Vendedor = EdVendedor->text().trimmed();
  // Compared in the very format `mostrarCabecalho` uses, so a date the user did not touch is not
  // sent through the date rule again.
  if (EdData->text() != (v.Data.isValid() ? v.Data.toString(QStringLiteral("dd/MM/yyyy")) : QString()))
    Arq->DataValida(EdData->text());
  v.Nf = EdNf->text().trimmed();
  v.Placa = EdPlaca->text().trimmed().toUpper();
  if (MemoVenda->toPlainText() != v.Observacao) Arq->AlteraLivre(MemoVenda->toPlainText());
}

void TEstoqueSaida::habilitarEdicao(bool editando) {
  // Everything is opened or closed together first, and the tests below can only close again. Date
  // and plate may thus stay locked during an edit; a column with no setting of its own counts as
  // free.
  for (QLineEdit* e : {EdCliente, EdVendedor, EdData, EdNf, EdPlaca, DescontoTotal}) e->setReadOnly(!editando);
  MemoVenda->setReadOnly(!editando);
  // The kind's date right and the columns it locks.
  if (!PodeAlterarData || EstadoCabecalho.value(QStringLiteral("data")).SomenteLeitura.value_or(false))
    EdData->setReadOnly(true);
  if (EstadoCabecalho.value(QStringLiteral("placa")).SomenteLeitura.value_or(false)) EdPlaca->setReadOnly(true);
}

bool TEstoqueSaida::BtIncluirClick() {
  if (!Arq || !Arq->AntesIncluir()) return false;
  if (!BtIncluir->isEnabled()) return false;
  // The grids are emptied only after this accepts the insertion, so a refusal leaves the lines of
  // the former document on the screen.
  if (!Arq->VendaAfterInsert()) return false;
  m_excluirNosItens = false;
  DbgVendaDetalhe->setRowCount(0);
  DbgRecPag->setRowCount(0);
  mostrarCabecalho();
  habilitarEdicao(true);
  EdCliente->setFocus();
  return true;
}

bool TEstoqueSaida::BtEditarClick() {
  if (!Arq || Arq->Venda.Recno <= 0) return false;
  // Read again before the rule decides, so that it judges the document as it stands in the
  // database and not as the list showed it.
  Arq->RelerCabecalho();
  if (!Arq->VendaBeforeEdit()) return false;
  Arq->Editar();
  MostrarStatus(QStringLiteral("Alteração"));
  habilitarEdicao(true);
  return true;
}

bool TEstoqueSaida::BtExcluirClick() {
  if (!Arq) return false;
  // Always answers false, so that a check can show its message, set the focus and leave the method
  // in one `return`.
  const auto recusa = [](const QString& texto, QWidget* foco, const QString& tipo = QStringLiteral("ERRO")) {
    MostrarMensagem(apelido() + texto, kAtencao, tipo, 0, CorMensagem::Vermelho);
    foco->setFocus();
    return false;
  };
  // A paid document's lines stay unless the user may change paid sales.
  if (m_excluirNosItens && !Arq->RecPag.isEmpty() && FormProceda && !hub().TemDireito(QStringLiteral("VendaMudaVendaPaga")))
    return recusa(QStringLiteral(" não é possível excluir itens pois já existem pagamentos associados a esta Nota, para "
                                 "tal é necessário excluir todos os pagamentos referentes a [") +
                      Arq->Venda.Numero + QStringLiteral("] no Módulo Financeiro."),
                  DbgVendaDetalhe);
  if (!BtExcluir->isEnabled()) return false;
  // A document with an electronic invoice is cancelled, not deleted.
  const QString nf = Arq->Venda.Nf.trimmed();
  if (!nf.isEmpty() && FormProceda) {
    try {
      TConsulta q(&hub().VarnelRede);
      q.SetSQL(QStringLiteral("select recno from danfe where notafiscal=:n limit 0,1"));
      // The invoice table keeps the number with three leading zeros, so "123456" is looked up as
      // "000123456". Without the prefix the search would find nothing and the deletion would go
      // on.
      q.ParamByName(QStringLiteral("n")) = QStringLiteral("000") + nf;
      q.Open();
      if (!q.IsEmpty())
        return recusa(QStringLiteral(" não é possível excluir este movimento pois existe Nota Fiscal Eletrônica "
                                     "associada, será necessário fazer o cancelamento da nota !!!"),
                      DbgVenda);
    } catch (const ErroBanco&) {
      // Without the NF-e table there is no NF-e to keep.
    }
  }
  // With `ConfirmaExclusao` off, both the test for an empty grid and the question are skipped.
  if (ConfirmaExclusao) {
    const bool vazia = m_excluirNosItens ? DbgVendaDetalhe->rowCount() == 0 : DbgVenda->rowCount() == 0;
    QWidget* grade = m_excluirNosItens ? static_cast<QWidget*>(DbgVendaDetalhe) : static_cast<QWidget*>(DbgVenda);
    if (vazia) return recusa(QStringLiteral(" não existem dados para excluir !!!"), grade, QStringLiteral("OK"));
    QString nome = Arq->Venda.Numero;
    if (m_excluirNosItens) {
      const int linha = std::max(0, DbgVendaDetalhe->currentRow());
      const int coluna = ColunaDoItem(QStringLiteral("descricao"));
      const QTableWidgetItem* item = coluna >= 0 ? DbgVendaDetalhe->item(linha, coluna) : nullptr;
      nome = item ? item->text() : QString();
    }
    if (MostrarMensagem(apelido() + QStringLiteral(", deseja excluir ") + nome + QStringLiteral(" ?"),
                        QStringLiteral("Responda-me"), QStringLiteral("?"), 0, CorMensagem::Amarelo) !=
        QStringLiteral("SIM"))
      return false;
  }
  if (m_excluirNosItens) return ExcluirItemClick();
  // The deletion rule works on the header as it is now in the database. After it accepts, the list
  // is filtered again and its first document becomes the current one; with an empty list the data
  // module is left to settle on no document.
  Arq->RelerCabecalho();
  if (!Arq->VendaBeforeDelete()) return false;
  FiltroSigaClick();
  if (DbgVenda->rowCount() > 0)
    SelecionarDocumento(0);
  else
    Arq->ScrollVenda();
  mostrarCabecalho();
  return true;
}

bool TEstoqueSaida::ExcluirItemClick() {
  const int linha = DbgVendaDetalhe->currentRow();
  if (!Arq || linha < 0 || linha >= DbgVendaDetalhe->rowCount() || !DbgVendaDetalhe->item(linha, 0)) return false;
  // The first cell of each line carries the line's record number as user data. The line is looked
  // for by that number in the module's own items, not by its place in the grid.
  const qint64 recno = DbgVendaDetalhe->item(linha, 0)->data(Qt::UserRole).toLongLong();
  Arq->RelerCabecalho();
  for (const TItemMovimento& i : Arq->Itens()) {
    if (i.Recno != recno) continue;
    // After an accepted deletion the items are loaded again, so the method returns from inside the
    // loop and does not go on walking a list that has changed.
    if (!Arq->VendaDetBeforeDelete(i)) return false;
    // The list shows the document's new total; the grid its lines left.
    FiltroSigaClick();
    Arq->ScrollVenda();
    mostrarCabecalho();
    // The line that moved up takes the current place. Deleting index 4 of five lines leaves four,
    // and min(4, 3) puts the cursor on 3; deleting index 1 keeps it on 1.
    if (DbgVendaDetalhe->rowCount() > 0)
      DbgVendaDetalhe->setCurrentCell(std::min(linha, DbgVendaDetalhe->rowCount() - 1),
                                      std::max(0, DbgVendaDetalhe->currentColumn()));
    DbgVendaDetalhe->setFocus();
    return true;
  }
  return false;
}

bool TEstoqueSaida::GravarClick() {
  if (!Arq) return false;
  // A line still open in the entry fields is saved first, since it changes the document's total.
  // If it is refused, the document is not saved either.
  if (Arq->ItemEditando && !GravarItemClick()) return false;
  if (Arq->Editando || Arq->Inserindo) {
    lerCabecalho();
    if (!Arq->Gravar()) {
      // A refusal that read the document again (changed by another station)
      // shows it as it stands, out of editing.
      if (!Arq->Editando && !Arq->Inserindo) {
        habilitarEdicao(false);
        mostrarCabecalho();
      }
      return false;
    }
  }
  // Reached without an edit as well: saving then just refreshes the list, the lines and the
  // header.
  habilitarEdicao(false);
  FiltroSigaClick();
  Arq->ScrollVenda();
  mostrarCabecalho();
  return true;
}

void TEstoqueSaida::CancelarClick() {
  if (!Arq) return;
  // The open line is dropped before its document, and the fields are locked before everything is
  // painted again from what the module holds.
  if (Arq->ItemEditando) Arq->CancelarItem();
  if (Arq->Editando || Arq->Inserindo) Arq->Cancelar();
  habilitarEdicao(false);
  MostrarStatus(QString());
  preencherLista();
  mostrarCabecalho();
  MontaDetalhe();
}

void TEstoqueSaida::SairClick() {
  // The answer "NAO" keeps the window open. `m_fechando` is set before `close()`, so it is already
  // true while the closing events run.
  if (MostrarMensagem(apelido() + QStringLiteral(", deseja sair do módulo de movimentação de estoque ?"),
                      QStringLiteral("Responda-me"), QStringLiteral("?"), 0, CorMensagem::Amarelo) ==
      QStringLiteral("NAO"))
    return;
  m_fechando = true;
  close();
}

void TEstoqueSaida::SaidaGeralClick() {
  if (MostrarMensagem(QStringLiteral("Deseja Sair do Movimento de Estoque ") + apelido() + QStringLiteral("?"),
                      QStringLiteral("Responda-me"), QStringLiteral("?"), 0, CorMensagem::Amarelo) !=
      QStringLiteral("SIM"))
    return;
  m_fechando = true;
  close();
}

void TEstoqueSaida::showEvent(QShowEvent* evento) {
  QWidget::showEvent(evento);
  // Events from the window system, such as coming back from minimised, are spontaneous and must
  // not run the setup again. Only a `show()` made by the program does.
  if (!evento->spontaneous()) FormShow();
}

void TEstoqueSaida::closeEvent(QCloseEvent* evento) {
  if (FormProceda) hub().LimparTabela(QStringLiteral("marca"), QStringLiteral("tmp"));
  QWidget::closeEvent(evento);
}

// --- items --------------------------------------------------------------------

bool TEstoqueSaida::IncluirItemClick() {
  if (!Arq) return false;
  // A line needs a document to belong to, either a saved one with a record number or one now being
  // inserted.
  if (Arq->Venda.Recno <= 0 && !Arq->Inserindo) return false;
  m_excluirNosItens = true;
  // In a new document the typed header exists only in the fields, so it is handed to the module
  // before the rules for a new line look at it.
  if (Arq->Inserindo) lerCabecalho();
  Arq->RelerCabecalho();
  if (!Arq->VendaDetAfterInsert()) return false;
  limparLinhaDeEntrada();
  EdCodigo->setFocus();
  return true;
}

bool TEstoqueSaida::EditarItem(int linha) {
  if (!Arq || linha < 0 || linha >= DbgVendaDetalhe->rowCount()) return false;
  m_excluirNosItens = true;
  const qint64 recno = DbgVendaDetalhe->item(linha, 0)->data(Qt::UserRole).toLongLong();
  Arq->RelerCabecalho();
  TItemMovimento lido;
  bool achou = false;
  for (const TItemMovimento& i : Arq->Itens())
    if (i.Recno == recno) {
      lido = i;
      achou = true;
    }
  // The line may have gone between the painting of the grid and this reading; nothing is opened
  // then.
  if (!achou) return false;
  // The rule may refuse in two ways, by answering false or by raising `EAbort`. Both leave the
  // entry fields as they were.
  try {
    if (!Arq->VendaDetBeforeEdit(lido)) return false;
  } catch (const EAbort&) {
    return false;
  }
  mostrarLinha();
  return true;
}

void TEstoqueSaida::mostrarLinha() {
  if (!Arq) return;
  const TItemMovimento& i = Arq->Item;
  const auto numero = [](double v) { return RotinasNumero::TextoGeral(v); };
  EdCodigo->setText(i.Codigo);
  EdDescricao->setText(i.Descricao);
  EdUnidade->setText(i.Unidade);
  EdQtde->setText(numero(i.Qtde));
  EdPreco->setText(numero(i.PrecoVenda));
  EdLote->setText(i.Lote);
  // Discounts of zero are left blank, while quantity and price show their 0.
  EdDesconto->setText(i.Desconto != 0 ? numero(i.Desconto) : QString());
  EdVlDesconto->setText(i.VlDesconto != 0 ? numero(i.VlDesconto) : QString());
  EdTotalItem->setText(dinheiro(i.Total));
}

// Takes the entry fields into `Arq->Item`, applies the discounts, totals the line and saves it. It
// needs a line opened by `IncluirItemClick` or `EditarItem`; without one it answers false.
bool TEstoqueSaida::GravarItemClick() {
  if (!Arq || !Arq->ItemEditando) return false;
  if (Arq->Inserindo) lerCabecalho();
  TItemMovimento& i = Arq->Item;
  i.Codigo = EdCodigo->text().trimmed();
  i.Descricao = EdDescricao->text().trimmed();
  i.Unidade = EdUnidade->text().trimmed().toUpper();
  i.Qtde = valor(EdQtde);
  i.PrecoVenda = valor(EdPreco);
  i.Lote = EdLote->text().trimmed();
  // A discount typed without Enter still goes through its rule.
  for (QLineEdit* e : {EdDesconto, EdVlDesconto})
    if (aplicarCampoDigitado(e)) return false;
  // Comes after the discounts, so that the total saved already includes them.
  Arq->TotalizarLinha();
  if (!Arq->GravarItem()) {
    // A line its rules let go (over the customer's credit limit) leaves the
    // entry line empty: what is shown is what the document holds, and the
    // next line starts afresh.
    if (!Arq->ItemEditando) limparLinhaDeEntrada();
    return false;
  }
  // Kept before the list and the document are loaded again, since the current item may be another
  // one afterwards and the loop below needs this number.
  const qint64 gravada = Arq->Item.Recno;
  FiltroSigaClick();
  Arq->ScrollVenda();
  mostrarCabecalho();
  limparLinhaDeEntrada();
  // The lines shown again keep the one just saved as the current one: Up
  // and Down walk on from it, F2 opens it again.
  for (int l = 0; l < DbgVendaDetalhe->rowCount(); ++l)
    if (DbgVendaDetalhe->item(l, 0) && DbgVendaDetalhe->item(l, 0)->data(Qt::UserRole).toLongLong() == gravada) {
      DbgVendaDetalhe->setCurrentCell(l, std::max(0, DbgVendaDetalhe->currentColumn()));
      break;
    }
  return true;
}

void TEstoqueSaida::limparLinhaDeEntrada() {
  for (QLineEdit* e : {EdCodigo, EdDescricao, EdUnidade, EdQtde, EdPreco, EdLote, EdDesconto, EdVlDesconto, EdTotalItem})
    e->clear();
}

// --- IFormMovimento -------------------------------------------------------------

QString TEstoqueSaida::LegendaTipo() const { return CbTipo ? CbTipo->currentText() : QString(); }
int TEstoqueSaida::QtdeItensDetalhe() const { return DbgVendaDetalhe->rowCount(); }
// `isHidden` tells whether the button itself was hidden. `isVisible` would also be false while the
// whole window is not shown yet, and the wrong tables would be chosen.
bool TEstoqueSaida::HistoricoVisivel() const { return BtAtivo && !BtAtivo->isHidden(); }
bool TEstoqueSaida::ColunaVisivel(const QString& coluna) const {
  return ColunaCabecalhoVisivel(coluna);
}
int TEstoqueSaida::TotalRegistros() const { return int(TotalMovimento); }
QString TEstoqueSaida::Caption() const { return windowTitle(); }
void TEstoqueSaida::DefinirCaption(const QString& c) { setWindowTitle(c); }
void TEstoqueSaida::MostrarStatus(const QString& s) { Status->setText(s); }
bool TEstoqueSaida::IncluirVisivel() const { return !BtIncluir->isHidden(); }
bool TEstoqueSaida::IncluirHabilitado() const { return BtIncluir->isEnabled(); }
bool TEstoqueSaida::ExcluirUsavel() const { return BtExcluir->isEnabled() && !BtExcluir->isHidden(); }
bool TEstoqueSaida::PainelVendaVisivel() const { return !PnVenda->isHidden(); }
void TEstoqueSaida::FocarDocumentos() { DbgVenda->setFocus(); }
void TEstoqueSaida::FocarItens() { DbgVendaDetalhe->setFocus(); }
void TEstoqueSaida::CadastrarCliente(const QString& nome, const QString& empresa) {
  // The customer module is reached through a hook that may not be set; the call is then left out
  // without a message.
  if (Vizinhos().ChamarModulo) Vizinhos().ChamarModulo(QStringLiteral("TCadastroCliente.EditarCliente"), {nome, empresa});
}
// Goes through the same path as pressing F3 on the items grid, so both ways of fetching the items
// behave alike.
void TEstoqueSaida::BuscarItensConsignados() { AtalhoDawn(DbgVendaDetalhe, Qt::Key_F3, {}); }
void TEstoqueSaida::SelecionarColunaItem(const QString& coluna) {
  const int c = ColunaDoItem(coluna);
  // An unknown column changes nothing. With no current row, -1 becomes 0 and the first line is
  // taken.
  if (c >= 0) DbgVendaDetalhe->setCurrentCell(std::max(0, DbgVendaDetalhe->currentRow()), c);
}
QString TEstoqueSaida::AbrirCamposGrade(qint64 recno, const QString& codigo, const QString& tipo, double qtde,
                                        const QString& numero, const QString& empresa) {
  TGradeLancamento grade(this);
  // A line not written yet has no record number: the window numbers it.
  return grade.AbrirCamposGrade(recno > 0 ? QString::number(recno) : QString(), codigo, empresa, numero,
                                RotinasNumero::TextoGeral(qtde), tipo, QStringLiteral("estoquecompra"));
}
void TEstoqueSaida::Aviso(const QString& texto) {
  LbAviso->setText(texto);
  PnAviso->setVisible(!texto.isEmpty());
}


TEstoqueSaida* AbrirDocumentoMovimento(const QString& numero, const QString& recno) {
  // A form already open is closed first: it shows one document alone.
  if (EstoqueSaida) delete EstoqueSaida;
  auto* janela = new TEstoqueSaida;
  janela->resize(1000, 680);
  // The document's number travels in this box's tooltip and its record number in `RecnoFiltro`.
  // Both are set before `show()`, because showing the window runs `FormShow`.
  janela->CkDecrescente->setToolTip(numero);
  janela->RecnoFiltro->setText(recno);
  janela->show();
  // The fitting follows `show()`, since the size of the frame is known only once the window is on
  // the screen.
  caberNaTelaEstoqueSaida(janela);
  return janela;
}

void ExecutarEstoqueSaida(const QStringList& ocultos) {
  // Noted before a window may be created below, so it tells whether the user already had one open.
  const bool aberta = EstoqueSaida && EstoqueSaida->isVisible();
  if (!EstoqueSaida) {
    // The pointer need not be kept: the constructor stores the window in `EstoqueSaida`, which the
    // rest of the function uses.
    auto* janela = new TEstoqueSaida;
    janela->resize(1000, 680);
  }
  // Controls are found by object name, and a name that matches none is skipped. Hiding them before
  // the window is shown keeps them from appearing for a moment.
  for (const QString& nome : ocultos)
    if (QWidget* controle = EstoqueSaida->findChild<QWidget*>(nome)) controle->hide();
  // A window already on the screen is only brought to the front; it is not started a second time
  // as a modal one.
  if (aberta) {
    AbrirEstoqueSaida();
    return;
  }
  // Shown without waiting, it went under the asker that stays on top, which
  // kept the keys.
  ExecutarJanelaModal(EstoqueSaida);
}

TEstoqueSaida* AbrirEstoqueSaida(const QString& legenda) {
  if (!EstoqueSaida) {
    auto* janela = new TEstoqueSaida;
    janela->resize(1000, 680);
  }
  // A hidden window is shown and fitted first, and the kind is chosen afterwards, so that
  // `DefineNota` finds it visible and fits it again to that kind's buttons.
  if (EstoqueSaida->isHidden()) {
    EstoqueSaida->show();
    caberNaTelaEstoqueSaida(EstoqueSaida);
  }
  if (!legenda.isEmpty()) EstoqueSaida->EscolherTipo(legenda);
  EstoqueSaida->raise();
  return EstoqueSaida;
}
