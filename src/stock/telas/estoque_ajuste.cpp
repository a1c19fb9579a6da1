/*
 * Keeps a worksheet of stock balances in the table `ajuste` and posts its differences as stock
 * adjustments. Rows come in by typing, F3 search, scan, capture from the product register or a
 * count file; typed text and F3 choices go through `Digitar` to the field rules set on `Ajuste`,
 * and `antesGravar` checks a row before it is stored. `mostrar` rebuilds the visible grid from the
 * query in `Ajuste`, with `m_preenchendo` raised so its own cell changes are not taken for typing.
 * A pending row is saved or dropped before a sort, search, import, listing or posting. Posting
 * writes the documents first and empties the worksheet only afterwards.
 */
#include "stock/telas/estoque_ajuste.h"

#include <QComboBox>
#include <QFile>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractButton>
#include <QToolButton>
#include <QStringDecoder>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

#include "platform/aplicacao.h"
#include "printing/pre_impressao_relatorio.h"
#include "reports/generico01.h"
#include "shared/janelas_botoes.h"
#include "shared/escrita_rede.h"
#include "shared/janelas_ajudas.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"
#include "shared/variaveis.h"
#include "shared/vizinhos.h"
#include "stock/dados/ajuste_dados.h"
#include "stock/rotinas_estoque.h"
#include "stock/telas/grade_lancamento.h"

// The window now alive, or null; the constructor sets it and the destructor clears it, so the
// pointer must not be kept past the window's end.
TEstoqueAjuste* EstoqueAjuste = nullptr;

namespace {

using AtalhosHub::apelido;
using AtalhosHub::hub;

// The worksheet grid's columns: field and title.
const char* const kColunasAjuste[][2] = {
    {"recno", "Ítem"},
    {"codigo", "Código"},
    {"descricao", "Descrição [ F3 ]"},
    {"codigofornecedor", "Código Fábrica"},
    {"saldodesejado", "Saldo Desejado"},
    {"saldoatual", "Saldo Atual"},
    {"saldodiferenca", "Diferença"},
};
// Positions in `kColunasAjuste`, to be changed together with it; columns 0 (item) and 3 (factory
// code) are used as plain numbers. `mostrar` and `TeclaEnter` compare with `>= kColunaDesejado`,
// so the three balances must stay the last columns.
constexpr int kColunaCodigo = 1, kColunaDescricao = 2, kColunaDesejado = 4, kColunaAtual = 5, kColunaDiferenca = 6;
constexpr int kNumeroColunasAjuste = int(std::size(kColunasAjuste));
// Brown titles with white text (0x00BBGGRR).
constexpr int kTituloAjuste = 0x004080, kFonteTituloAjuste = 0xFFFFFF;
const QString kLembreteAjuste = QStringLiteral("Lembrete !!!");

// Made anew at each use over the hub's two connections, so nothing is held in it between one
// action and the next.
TAjusteDados dadosAjuste() { return TAjusteDados(hub().VarnelLocal, hub().VarnelRede); }

// A picture button from the shared button pictures ("<figura>0" at rest,
// "<figura>1" under the mouse). Enter belongs to the grids and fields.
QAbstractButton* botaoAjuste(const QString& nome, const QString& texto, const QString& dica, const QString& figura,
                             QWidget* pai) {
  auto* b = new TBotaoImagem(figura, texto, dica, pai);
  b->setObjectName(nome);
  b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  b->setIconSize(QSize(20, 20));
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

QLineEdit* campoAjuste(const QString& nome, QWidget* pai) {
  auto* e = new QLineEdit(pai);
  e->setObjectName(nome);
  return e;
}

// A floating panel with its title and a form of fields.
QFrame* painelAjuste(const QString& nome, const QString& titulo, QWidget* pai, QFormLayout*& campos) {
  // The panel is a child of the window but in no layout, so it floats over the grid; `centralizar`
  // and `resizeEvent` give it its place. The form layout goes back through `campos` for the caller
  // to fill.
  auto* p = new QFrame(pai);
  p->setObjectName(nome);
  p->setFrameShape(QFrame::Box);
  // A child widget is transparent by default in Qt; without this the grid would show through the
  // panel.
  p->setAutoFillBackground(true);
  auto* l = new QVBoxLayout(p);
  auto* t = new QLabel(titulo, p);
  t->setStyleSheet(QStringLiteral("font-weight: bold;"));
  l->addWidget(t);
  campos = new QFormLayout;
  l->addLayout(campos);
  p->hide();
  return p;
}

// The cast relies on the panel having come from `painelAjuste`, which gives it a QVBoxLayout; a
// panel with another layout must not be passed here.
QHBoxLayout* botoesPainel(QFrame* painel, std::initializer_list<QAbstractButton*> botoes) {
  auto* l = new QHBoxLayout;
  l->addStretch();
  for (QAbstractButton* b : botoes) l->addWidget(b);
  static_cast<QVBoxLayout*>(painel->layout())->addLayout(l);
  return l;
}

QString numeroAjuste(double v) { return RotinasNumero::TextoGeral(v); }

// The count file's lines: UTF-8 when it reads as such, else Latin-1.
QStringList linhasContagem(const QByteArray& bruto) {
  // The whole file is decoded as one encoding: a single invalid byte sequence, such as a Latin-1
  // "é" followed by a plain letter, sends all of it to the Latin-1 reading, which accepts any
  // byte.
  QStringDecoder utf8(QStringDecoder::Utf8);
  QString texto = utf8.decode(bruto);
  if (utf8.hasError()) texto = QString::fromLatin1(bruto);
  texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QStringList linhas = texto.split(QLatin1Char('\n'));
  // A closing line break leaves one empty piece: "a\nb\n" splits into "a", "b" and "", and the
  // last is dropped. Blank lines elsewhere stay, and an empty file gives an empty list.
  if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
  return linhas;
}

}  // namespace

// Builds the widgets, then the connections, then the rules. No row is read here: `Preparar` opens
// the worksheet, so the window has to be shown through `MostraAjuste` or prepared first. Without
// `FormProceda` the table gets a null connection.
TEstoqueAjuste::TEstoqueAjuste(QWidget* parent)
    : QDialog(parent), Ajuste(FormProceda ? &FormProceda->VarnelLocal : nullptr, QStringLiteral("ajuste")) {
  EstoqueAjuste = this;
  setObjectName(QStringLiteral("EstoqueAjuste"));
  setWindowTitle(QStringLiteral(" Ajuste de Estoque"));
  if (Variaveis) Variaveis->SistemaAtivo = QStringLiteral("Estoque");
  auto* fora = new QVBoxLayout(this);
  fora->setContentsMargins(5, 5, 5, 5);
  PnAjuste = new QFrame(this);
  PnAjuste->setObjectName(QStringLiteral("PnAjuste"));
  fora->addWidget(PnAjuste);
  auto* l = new QVBoxLayout(PnAjuste);

  auto* topo = new QHBoxLayout;
  OrelhaEmpresa = new QLabel(QStringLiteral("Empresa"), PnAjuste);
  OrelhaEmpresa->setObjectName(QStringLiteral("OrelhaEmpresa"));
  const QColor solida = Vizinhos().CorSolida ? Vizinhos().CorSolida() : QColor(Qt::darkGray);
  OrelhaEmpresa->setStyleSheet(QStringLiteral("background: %1; color: white; padding: 2px 8px;").arg(solida.name()));
  CbEmpresa = new QComboBox(PnAjuste);
  CbEmpresa->setObjectName(QStringLiteral("CbEmpresa"));
  CbEmpresa->setMinimumWidth(220);
  topo->addWidget(OrelhaEmpresa);
  topo->addWidget(CbEmpresa);
  topo->addStretch();
  l->addLayout(topo);

  Pg = new QTabWidget(PnAjuste);
  Pg->setObjectName(QStringLiteral("Pg"));
  // Both pages use the same columns, since `mostrar` fills whichever grid is current from the same
  // query. The event filter brings the keys of the grid to `eventFilter`, and a click on a title
  // sorts by that column.
  const auto novaGrade = [this](const QString& nome) {
    auto* g = new QTableWidget(0, kNumeroColunasAjuste, this);
    g->setObjectName(nome);
    QStringList titulos;
    // Titles hold accented letters and are read as UTF-8; the field names beside them are plain
    // ASCII, which is why Latin-1 is enough for those elsewhere.
    for (const auto& c : kColunasAjuste) titulos << QString::fromUtf8(c[1]);
    g->setHorizontalHeaderLabels(titulos);
    g->verticalHeader()->hide();
    g->verticalHeader()->setDefaultSectionSize(20);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setItemDelegate(new TDelegadoCelulaFocada(g));
    g->horizontalHeader()->setSectionResizeMode(kColunaDescricao, QHeaderView::Stretch);
    for (int c : {0, kColunaCodigo, kColunaDesejado, kColunaAtual, kColunaDiferenca}) g->setColumnWidth(c, 95);
    g->setColumnWidth(0, 50);
    g->setColumnWidth(3, 120);
    g->installEventFilter(this);
    connect(g->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { TituloClick(c); });
    return g;
  };
  PgPadrao = new QWidget;
  PgPadrao->setObjectName(QStringLiteral("PgPadrao"));
  auto* lp = new QVBoxLayout(PgPadrao);
  DbgAjuste = novaGrade(QStringLiteral("DbgAjuste"));
  // Typing, a double click or the edit key opens the editor; merely walking over the cells does
  // not.
  DbgAjuste->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                             QAbstractItemView::EditKeyPressed);
  lp->addWidget(DbgAjuste);
  Pg->addTab(PgPadrao, QStringLiteral("Padrão"));
  PgEspecial = new QWidget;
  PgEspecial->setObjectName(QStringLiteral("PgEspecial"));
  auto* le = new QVBoxLayout(PgEspecial);
  auto* linhaCodigo = new QHBoxLayout;
  linhaCodigo->addWidget(new QLabel(QStringLiteral("Código do Produto"), PgEspecial));
  EdCodigo = campoAjuste(QStringLiteral("EdCodigo"), PgEspecial);
  EdCodigo->setMaximumWidth(240);
  EdCodigo->installEventFilter(this);
  linhaCodigo->addWidget(EdCodigo);
  linhaCodigo->addStretch();
  le->addLayout(linhaCodigo);
  DbgEspecial = novaGrade(QStringLiteral("DbgEspecial"));
  // This grid only shows what the scans counted; quantities change through `EdCodigo`, not in its
  // cells.
  DbgEspecial->setEditTriggers(QAbstractItemView::NoEditTriggers);
  le->addWidget(DbgEspecial);
  Pg->addTab(PgEspecial, QStringLiteral("Concumitante"));
  l->addWidget(Pg, 1);

  auto* botoes = new QHBoxLayout;
  Incluir = botaoAjuste(QStringLiteral("Incluir"), QStringLiteral("Incluir"), QStringLiteral("Incluir"),
                        QStringLiteral("Im32Incluir"), PnAjuste);
  Gravar = botaoAjuste(QStringLiteral("Gravar"), QStringLiteral("Gravar"), QStringLiteral("Gravar"),
                       QStringLiteral("Im32Gravar"), PnAjuste);
  Cancelar = botaoAjuste(QStringLiteral("Cancelar"), QStringLiteral("Cancelar"),
                         QStringLiteral("desfazer última alteração antes de gravar"), QStringLiteral("Im32Cancelar"),
                         PnAjuste);
  Excluir = botaoAjuste(QStringLiteral("Excluir"), QStringLiteral("Excluir"), QStringLiteral("Excluir"),
                        QStringLiteral("Im32Excluir"), PnAjuste);
  Limpar = botaoAjuste(QStringLiteral("Limpar"), QStringLiteral("Limpar"), QStringLiteral("Filtro Ativo"),
                       QStringLiteral("Im32Limpar"), PnAjuste);
  Importar = botaoAjuste(QStringLiteral("Importar"), QStringLiteral("Importar"), QStringLiteral("Importar Txt"),
                         QStringLiteral("Im32Importar"), PnAjuste);
  Captura = botaoAjuste(QStringLiteral("Captura"), QStringLiteral("Capturar"),
                        QStringLiteral("Capturar o arquivo de Estoque"), QStringLiteral("Im32Captura"), PnAjuste);
  BtConfig = botaoAjuste(QStringLiteral("BtConfig"), QStringLiteral("Config"),
                         QStringLiteral("Capturar o arquivo de Estoque"), QStringLiteral("Im32Config"), PnAjuste);
  Busca = botaoAjuste(QStringLiteral("Busca"), QStringLiteral("Localizar"), QStringLiteral("Localizar produto"),
                      QStringLiteral("Im32Busca"), PnAjuste);
  Preview = botaoAjuste(QStringLiteral("Preview"), QStringLiteral("Imprimir"), QStringLiteral("Imprimir"),
                        QStringLiteral("Im32Imprimir"), PnAjuste);
  AjusteSiga = botaoAjuste(QStringLiteral("AjusteSiga"), QStringLiteral("Siga"), QStringLiteral("Executar"),
                           QStringLiteral("Im32Siga"), PnAjuste);
  AjusteSaida = botaoAjuste(QStringLiteral("AjusteSaida"), QStringLiteral("Saída"), QStringLiteral("Saída "),
                            QStringLiteral("Im32sair"), PnAjuste);
  for (QAbstractButton* b : {Incluir, Gravar, Cancelar, Excluir, Limpar, Importar, Captura, BtConfig, Busca, Preview,
                         AjusteSiga, AjusteSaida})
    botoes->addWidget(b);
  l->addLayout(botoes);
  PnRodape = new QLabel(QStringLiteral("ao final dos lançamentos click em siga para executar o ajuste de estoque !!!"),
                        PnAjuste);
  PnRodape->setObjectName(QStringLiteral("PnRodape"));
  PnRodape->setAlignment(Qt::AlignCenter);
  l->addWidget(PnRodape);

  // Floating panels.
  QFormLayout* f = nullptr;
  // `f` is used again for every panel: each `painelAjuste` call points it at the new form, so a
  // panel's rows must be added before the next panel is made.
  PnCaptura = painelAjuste(QStringLiteral("PnCaptura"), QStringLiteral("Capturar produtos cadastro estoque"), this, f);
  CapturaGrupo = campoAjuste(QStringLiteral("CapturaGrupo"), PnCaptura);
  CapturaSubGrupo = campoAjuste(QStringLiteral("CapturaSubGrupo"), PnCaptura);
  CapturaDescricao = campoAjuste(QStringLiteral("CapturaDescricao"), PnCaptura);
  CapturaFornecedor = campoAjuste(QStringLiteral("CapturaFornecedor"), PnCaptura);
  f->addRow(QStringLiteral("Grupo"), CapturaGrupo);
  f->addRow(QStringLiteral("Sub Grupo"), CapturaSubGrupo);
  f->addRow(QStringLiteral("Descrição"), CapturaDescricao);
  f->addRow(QStringLiteral("Fornecedor"), CapturaFornecedor);
  CapturaSiga = botaoAjuste(QStringLiteral("CapturaSiga"), QStringLiteral("Siga"), QStringLiteral("Executar"),
                            QStringLiteral("Im32Siga"), PnCaptura);
  CapturaSaida = botaoAjuste(QStringLiteral("CapturaSaida"), QStringLiteral("Saída"), QStringLiteral("Saída "),
                             QStringLiteral("Im32sair"), PnCaptura);
  botoesPainel(PnCaptura, {CapturaSiga, CapturaSaida});

  PnBusca = painelAjuste(QStringLiteral("PnBusca"), QStringLiteral("Localizar produto"), this, f);
  BuscaCodigo = campoAjuste(QStringLiteral("BuscaCodigo"), PnBusca);
  BuscaNumero = campoAjuste(QStringLiteral("BuscaNumero"), PnBusca);
  BuscaItemInicial = campoAjuste(QStringLiteral("BuscaItemInicial"), PnBusca);
  BuscaItemFinal = campoAjuste(QStringLiteral("BuscaItemFinal"), PnBusca);
  BuscaDescricao = campoAjuste(QStringLiteral("BuscaDescricao"), PnBusca);
  f->addRow(QStringLiteral("Código"), BuscaCodigo);
  f->addRow(QStringLiteral("Ítem número"), BuscaNumero);
  f->addRow(QStringLiteral("Ítem inicial"), BuscaItemInicial);
  f->addRow(QStringLiteral("Ítem final"), BuscaItemFinal);
  f->addRow(QStringLiteral("Descrição"), BuscaDescricao);
  BuscaSiga = botaoAjuste(QStringLiteral("BuscaSiga"), QStringLiteral("Siga"), QStringLiteral("Executar"),
                          QStringLiteral("Im32Siga"), PnBusca);
  BuscaSaida = botaoAjuste(QStringLiteral("BuscaSaida"), QStringLiteral("Saída"), QStringLiteral("Saída "),
                           QStringLiteral("Im32sair"), PnBusca);
  botoesPainel(PnBusca, {BuscaSiga, BuscaSaida});

  PnImprimir = painelAjuste(QStringLiteral("PnImprimir"), QStringLiteral("Impressão"), this, f);
  CbTipoListagem = new QComboBox(PnImprimir);
  CbTipoListagem->setObjectName(QStringLiteral("CbTipoListagem"));
  // These captions are also keys: `ImpressaoSigaClick` hands the chosen text to
  // `ListagemAjustePorNome`, so a caption changed here must be changed there as well.
  CbTipoListagem->addItems({QStringLiteral("Listagem padrão"), QStringLiteral("Listagem de falta"),
                            QStringLiteral("Listagem de sobra")});
  CbTipoListagem->setCurrentIndex(0);
  f->addRow(QStringLiteral("Listagem"), CbTipoListagem);
  ImpressaoSiga = botaoAjuste(QStringLiteral("ImpressaoSiga"), QStringLiteral("Siga"), QStringLiteral("Executar"),
                              QStringLiteral("Im32Siga"), PnImprimir);
  ImpressaoSaida = botaoAjuste(QStringLiteral("ImpressaoSaida"), QStringLiteral("Saída"), QStringLiteral("Saída "),
                               QStringLiteral("Im32sair"), PnImprimir);
  botoesPainel(PnImprimir, {ImpressaoSiga, ImpressaoSaida});

  PnConfig = painelAjuste(QStringLiteral("PnConfig"), QStringLiteral("Configuração"), this, f);
  DbCodigoPosicao = campoAjuste(QStringLiteral("DbCodigoPosicao"), PnConfig);
  DbCodigoComprimento = campoAjuste(QStringLiteral("DbCodigoComprimento"), PnConfig);
  DbQtdePosicao = campoAjuste(QStringLiteral("DbQtdePosicao"), PnConfig);
  DbQtdeComprimento = campoAjuste(QStringLiteral("DbQtdeComprimento"), PnConfig);
  // Three characters allow positions and lengths up to 999.
  for (QLineEdit* e : {DbCodigoPosicao, DbCodigoComprimento, DbQtdePosicao, DbQtdeComprimento}) e->setMaxLength(3);
  f->addRow(QStringLiteral("Código posição"), DbCodigoPosicao);
  f->addRow(QStringLiteral("Código comprimento"), DbCodigoComprimento);
  f->addRow(QStringLiteral("Qtde posição"), DbQtdePosicao);
  f->addRow(QStringLiteral("Qtde comprimento"), DbQtdeComprimento);
  ImConfigSalvar = botaoAjuste(QStringLiteral("ImConfigSalvar"), QStringLiteral("Gravar"), QStringLiteral("Executar"),
                               QStringLiteral("Im32Gravar"), PnConfig);
  ImConfigSaida = botaoAjuste(QStringLiteral("ImConfigSaida"), QStringLiteral("Saída"), QStringLiteral("Saída "),
                              QStringLiteral("Im32sair"), PnConfig);
  botoesPainel(PnConfig, {ImConfigSalvar, ImConfigSaida});

  // Entering a field of a panel turns it light yellow, leaving it white.
  for (QFrame* painel : {PnCaptura, PnBusca, PnConfig})
    for (QLineEdit* e : painel->findChildren<QLineEdit*>()) e->installEventFilter(this);

  // Pairs each button with its method. `GravarClick` returns a bool and does not fit this
  // signature, so Gravar is connected on its own below.
  const std::pair<QAbstractButton*, void (TEstoqueAjuste::*)()> acoes[] = {
      {Incluir, &TEstoqueAjuste::IncluirClick},
      {Cancelar, &TEstoqueAjuste::CancelarClick},
      {Excluir, &TEstoqueAjuste::ExcluirClick},
      {Limpar, &TEstoqueAjuste::LimparClick},
      {Importar, &TEstoqueAjuste::ImportarClick},
      {Captura, &TEstoqueAjuste::CapturaClick},
      {BtConfig, &TEstoqueAjuste::BtConfigClick},
      {Busca, &TEstoqueAjuste::BuscaClick},
      {Preview, &TEstoqueAjuste::PreviewClick},
      {AjusteSiga, &TEstoqueAjuste::AjusteSigaClick},
      {AjusteSaida, &TEstoqueAjuste::AjusteSaidaClick},
      {CapturaSiga, &TEstoqueAjuste::CapturaSigaClick},
      {CapturaSaida, &TEstoqueAjuste::CapturaSaidaClick},
      {BuscaSiga, &TEstoqueAjuste::BuscaSigaClick},
      {BuscaSaida, &TEstoqueAjuste::BuscaSaidaClick},
      {ImpressaoSiga, &TEstoqueAjuste::ImpressaoSigaClick},
      {ImpressaoSaida, &TEstoqueAjuste::ImpressaoSaidaClick},
      {ImConfigSalvar, &TEstoqueAjuste::ImConfigSalvarClick},
      {ImConfigSaida, &TEstoqueAjuste::ImConfigSaidaClick},
  };
  // The init capture copies the method pointer into the lambda, because the array itself ends with
  // the constructor.
  for (const auto& [b, acao] : acoes)
    connect(b, &QAbstractButton::clicked, this, [this, acao = acao] { (this->*acao)(); });
  connect(Gravar, &QAbstractButton::clicked, this, [this] { GravarClick(); });
  // The picture under the mouse shows its highlighted picture, the others
  // their normal one.
  for (QToolButton* b : findChildren<QToolButton*>())
    if (auto* f = dynamic_cast<TBotaoImagem*>(b)) {
      // The list serves `eventFilter`, which must know all the pictures to put the others back to
      // normal when one is highlighted.
      m_figuras << f;
      f->installEventFilter(this);
    }
  connect(CbEmpresa, &QComboBox::currentIndexChanged, this, [this] { CbEmpresaChange(); });
  // Connected after both pages were added, so building the tabs does not open the table. The
  // pending row is settled before the query is replaced. The second page starts with "limit 0,0",
  // an open query without rows, until `EdCodigoEnter` shows the code just read.
  connect(Pg, &QTabWidget::currentChanged, this, [this](int pagina) {
    gravarOuCancelarPendente();
    abrir(pagina == 0 ? QStringLiteral("select * from ajuste order by Codigo") : QStringLiteral("select * from ajuste limit 0,0"));
  });
  // What a cell's editor commits is applied once the editor closed; Enter
  // that ended the typing then walks on, as on the grid.
  connect(DbgAjuste, &QTableWidget::itemChanged, m_fim.Contexto(), [this](QTableWidgetItem* item) {
    // `mostrar` sets cell texts too; without this test each redraw would be noted as something
    // typed.
    if (m_preenchendo) return;
    // Only noted here. `Digitar` rebuilds the rows, which would delete this very item while its
    // signal is still running.
    m_digitado = {QString::fromLatin1(kColunasAjuste[item->column()][0]), item->text()};
  });
  connect(DbgAjuste->itemDelegate(), &QAbstractItemDelegate::closeEditor, m_fim.Contexto(),
          [this](QWidget*, QAbstractItemDelegate::EndEditHint dica) {
            // Escape, or a commit that left the text as it was, notes nothing, and the closing is
            // then ignored.
            if (!m_digitado) return;
            // The note is emptied before it is applied, so an editor closed while `Digitar` runs
            // cannot apply the same text twice. Enter closes with SubmitModelCache and walks on;
            // Tab or a loss of focus applies the text without that walk.
            const auto [campo, texto] = *std::exchange(m_digitado, std::nullopt);
            Digitar(campo, texto);
            // A value refused keeps the cursor where it was.
            if (dica == QAbstractItemDelegate::SubmitModelCache && !std::exchange(m_recusou, false)) TeclaEnter();
          });
  connect(DbgAjuste, &QTableWidget::currentCellChanged, this, [this](int linha, int, int anterior, int) {
    // Moves made by `mostrar`, moves inside the same row and moves with nothing pending are passed
    // over. The saving waits for the event loop because it rebuilds the rows, which must not
    // happen inside the grid's own change signal.
    if (m_preenchendo || linha == anterior || !Ajuste.Editando()) return;
    // Leaving the row being edited saves it.
    QTimer::singleShot(0, this, [this] { gravarOuCancelarPendente(); });
  });
  ReiniciarTempoAoMover(this);
  LigarSocorro(this);
  instalarRegras();
  resize(980, 600);
}

// Clears the global only when it still points here, so the end of an older window does not hide a
// newer one.
TEstoqueAjuste::~TEstoqueAjuste() {
  if (EstoqueAjuste == this) EstoqueAjuste = nullptr;
}

// ---------------------------------------------------------------------------
// Small helpers

bool TEstoqueAjuste::multiEmpresa() const { return hub().MultiEmpresa.Text == QLatin1String("S"); }

// Empty outside the multi-company mode; callers take the empty name to mean that no company
// applies.
QString TEstoqueAjuste::empresa() const { return multiEmpresa() ? CbEmpresa->currentText() : QString(); }

// The staged grid rows live in a table per terminal number. With no temporary database set, the
// network database's name plus "tmp" is used: database "dados" and terminal "3" give
// "dadostmp.grademovimento3".
QString TEstoqueAjuste::tabelaTerminal() const {
  TFormProceda& p = hub();
  const QString banco = p.TmpRede.Database.isEmpty() ? p.VarnelRede.Database + QStringLiteral("tmp") : p.TmpRede.Database;
  return banco + QStringLiteral(".grademovimento") + p.NumeroCaixa.Text;
}

QTableWidget* TEstoqueAjuste::gradeAtual() const { return Pg->currentIndex() == 0 ? DbgAjuste : DbgEspecial; }

// Called by the rules and by `antesGravar` when a value is refused. The flag stops the closing
// editor from walking to the next cell; `Digitar` lowers it before each new text.
void TEstoqueAjuste::recusar() {
  m_recusou = true;
  focarGrade();
}

// On the scan page the focus goes to the code field rather than the grid, so the next reading
// lands there.
void TEstoqueAjuste::focarGrade() {
  if (Pg->currentIndex() == 1) EdCodigo->setFocus();
  else DbgAjuste->setFocus();
}

// The size is settled before the position, which is computed from it; raising the panel puts it
// above the grid.
void TEstoqueAjuste::centralizar(QWidget* painel) {
  painel->adjustSize();
  painel->move((width() - painel->width()) / 2, (height() - painel->height()) / 2);
  painel->raise();
  painel->show();
}

// The panels are in no layout, so a visible one has to be centred again by hand; a hidden one gets
// its place when `centralizar` shows it.
void TEstoqueAjuste::resizeEvent(QResizeEvent* evento) {
  QDialog::resizeEvent(evento);
  for (QWidget* painel : {static_cast<QWidget*>(PnCaptura), static_cast<QWidget*>(PnBusca),
                          static_cast<QWidget*>(PnImprimir), static_cast<QWidget*>(PnConfig)})
    if (painel->isVisible()) painel->move((width() - painel->width()) / 2, (height() - painel->height()) / 2);
}

void TEstoqueAjuste::abrir(const QString& sql) {
  // Kept so that `ExcluirClick` can reopen the same selection, with its filter and order.
  m_sql = sql;
  try {
    Ajuste.Abrir(sql);
  } catch (const ErroBanco& e) {
    // Closed before `mostrar` runs, since that method takes stored rows only from an active query;
    // a failed read thus ends in an emptied grid rather than in old rows.
    Ajuste.Fechar();
    MostrarMensagem(apelido() + QStringLiteral(", a planilha de ajuste não pôde ser lida: ") + e.Mensagem, kAtencao,
                    QStringLiteral("ERRO"));
  }
  mostrar();
}

void TEstoqueAjuste::mostrar() {
  // Rebuilds all rows of the current grid. Stored rows follow the query's order, so grid row n
  // stands for record n + 1; other methods rely on this when they move the query to the selected
  // row.
  QTableWidget* g = gradeAtual();
  m_preenchendo = true;
  // Read before the rows go, because removing them loses the current cell. With no current column
  // the minus one becomes 0.
  const int linhaAtual = g->currentRow(), colunaAtual = std::max(0, g->currentColumn());
  // Both grids show the same query, so the one not in view is emptied rather than left with stale
  // rows.
  for (QTableWidget* outra : {DbgAjuste, DbgEspecial})
    if (outra != g) outra->setRowCount(0);
  g->setRowCount(0);
  TConsulta& c = Ajuste.Consulta;
  // Appends one row and asks `valor` for each field's text, so stored rows and the unsaved new row
  // are drawn by the same code.
  const auto linha = [&](const std::function<QString(const QString&)>& valor) {
    const int n = g->rowCount();
    g->insertRow(n);
    for (int k = 0; k < kNumeroColunasAjuste; ++k) {
      const QString campo = QString::fromLatin1(kColunasAjuste[k][0]);
      auto* item = new QTableWidgetItem(valor(campo));
      // The item number is given by `depoisInserir` and cannot be typed.
      if (k == 0) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
      if (k >= kColunaDesejado) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // The grey is only a mark: the editor still opens in these two cells, and the rules in
      // `instalarRegras` refuse what is typed.
      if (k == kColunaAtual || k == kColunaDiferenca) item->setBackground(QColor(192, 192, 192));
      g->setItem(n, k, item);
    }
  };
  const auto texto = [](const QVariant& v, const QString& campo) {
    // Fields whose name begins with "saldo" are formatted as numbers; a null one is shown blank,
    // not as 0.
    if (campo.startsWith(QLatin1String("saldo"))) return v.isNull() ? QString() : numeroAjuste(v.toDouble());
    return v.toString();
  };
  int atual = -1;
  if (c.Active()) {
    // The walk below moves the query that editing also uses, so its record is remembered here and
    // put back afterwards.
    const int recno = c.RecNo();
    for (c.First(); !c.Eof(); c.Next()) {
      linha([&](const QString& campo) {
        const std::optional<TCampo> f = c.FindField(campo);
        return f ? texto(f->IsNull() ? QVariant() : f->Value(), campo) : QString();
      });
    }
    c.SetRecNo(recno);
    // Records count from 1 and grid rows from 0: record 3 is grid row 2. An empty query leaves
    // `atual` at -1, and no cell is selected.
    if (!c.IsEmpty()) atual = recno - 1;
  }
  // A new row is not in the query yet, so it is drawn after the stored ones. A stored row being
  // edited has its unsaved values written over the cells just filled.
  if (Ajuste.Novo()) {
    linha([&](const QString& campo) { return texto(Ajuste.Campo(campo), campo); });
    atual = g->rowCount() - 1;
  } else if (Ajuste.Editando() && atual >= 0) {
    for (int k = 0; k < kNumeroColunasAjuste; ++k) {
      const QString campo = QString::fromLatin1(kColunasAjuste[k][0]);
      g->item(atual, k)->setText(texto(Ajuste.Campo(campo), campo));
    }
  }
  // With nothing pending, the user's row is kept if it still exists; otherwise the query's record
  // decides. During an edit the cursor stays on the edited row, so the screen and the pending data
  // agree.
  if (linhaAtual >= 0 && linhaAtual < g->rowCount() && !Ajuste.Novo() && !Ajuste.Editando()) atual = linhaAtual;
  if (atual >= 0) g->setCurrentCell(atual, colunaAtual);
  DestacarTituloGrade(g, kTituloAjuste, kFonteTituloAjuste, m_colunaOrdem);
  // Lowered last, because `setCurrentCell` above also raises signals that must be ignored.
  m_preenchendo = false;
}

// ---------------------------------------------------------------------------
// Opening

void TEstoqueAjuste::MostraAjuste() {
  // The worksheet starts on the typing page. The count is offered before `Preparar`, so the rows
  // are read only after that call has returned.
  Pg->setCurrentIndex(0);
  setWindowTitle(QStringLiteral(" Ajuste de Estoque"));
  if (MostrarMensagem(apelido() + QStringLiteral(", se você vai ajustar o Estoque lembre antes de fazer a contagem "
                                                 "para ter certeza do saldo do produto a ser ajustado. Deseja Fazer a "
                                                 "Contagem Agora ?"),
                      kLembreteAjuste, QStringLiteral("?"), 0, CorMensagem::Amarelo) == QLatin1String("SIM"))
    hub().AbreContagemEstoque(QStringLiteral("NORMAL"), 0, 0);
  Preparar();
  exec();
}

void TEstoqueAjuste::Preparar() {
  TFormProceda& p = hub();
  m_colunaOrdem = 0;
  abrir(QStringLiteral("select * from ajuste order by Codigo"));
  const bool multi = multiEmpresa();
  OrelhaEmpresa->setVisible(multi);
  CbEmpresa->setVisible(multi);
  if (multi) {
    // Filling the box would otherwise call `CbEmpresaChange`, with its read and its message, for a
    // change the user did not make.
    const QSignalBlocker bloqueio(CbEmpresa);
    CbEmpresa->clear();
    try {
      TConsulta q(&p.VarnelRede);
      q.SetSQL(QStringLiteral("select descricao from empresa order by descricao"));
      q.Open();
      for (q.First(); !q.Eof(); q.Next()) CbEmpresa->addItem(q.Fields(0).AsString());
    } catch (const ErroBanco& e) {
      // A company list that cannot be read is only logged: the company chosen below is added by
      // itself, and the window still opens.
      p.RegistraLog(QStringLiteral("Ajuste de Estoque"), e.Mensagem);
    }
    // Rows already on the sheet fix the company; only an empty sheet starts with the default one.
    const QString escolhida = Ajuste.Vazio() ? p.EmpresaPadrao.Text : Ajuste.Texto(QStringLiteral("empresa"));
    // A name missing from the list is added so that it can be selected. An empty name is not
    // added, and with no selection `antesInserir` asks for a company before the first row.
    if (CbEmpresa->findText(escolhida) < 0 && !escolhida.isEmpty()) CbEmpresa->addItem(escolhida);
    CbEmpresa->setCurrentIndex(CbEmpresa->findText(escolhida));
  }
  DbgAjuste->setFocus();
}

// ---------------------------------------------------------------------------
// The rules of a row

void TEstoqueAjuste::instalarRegras() {
  // The two hooks that return a bool can stop the step they precede. The field rules store their
  // results with `DefinirValor`, while typed text enters through `DefinirTexto` in `Digitar`.
  Ajuste.AntesInserir = [this] { return antesInserir(); };
  Ajuste.DepoisInserir = [this] { depoisInserir(); };
  Ajuste.AntesGravar = [this] { return antesGravar(); };
  Ajuste.RegraTexto[QStringLiteral("codigo")] = [this](const QString& t) { regraCodigo(t); };
  Ajuste.RegraTexto[QStringLiteral("codigofornecedor")] = [this](const QString& t) { regraCodigoFornecedor(t); };
  Ajuste.RegraTexto[QStringLiteral("saldodesejado")] = [this](const QString& t) {
    QString texto = t.trimmed();
    // A dot typed as the decimal mark becomes a comma, so "12.5" is converted from "12,5".
    texto.replace(QLatin1Char('.'), QLatin1Char(','));
    const double desejado = RotinasNumero::TextoParaValor(texto);
    Ajuste.DefinirValor(QStringLiteral("saldodesejado"), desejado);
    // Wanted minus current: 10 wanted against 12 in stock gives -2, and 10 against 4 gives 6. The
    // sign later chooses the kind of movement through `TipoAjuste`.
    Ajuste.DefinirValor(QStringLiteral("saldodiferenca"), desejado - Ajuste.Numero(QStringLiteral("saldoatual")));
  };
  // Both values come from the product or from the calculation; the rule ignores the typed text,
  // tells the user and keeps the cursor where it was.
  for (const char* cinza : {"saldoatual", "saldodiferenca"})
    Ajuste.RegraTexto[QLatin1String(cinza)] = [this](const QString&) {
      MostrarMensagem(apelido() + QStringLiteral(" os Campos em Cinza não podem ser Alterados !!!"), kAtencao,
                      QStringLiteral("OK"));
      recusar();
    };
  // The company comes from the box, through `depoisInserir`, so that the rows of one sheet do not
  // mix companies.
  Ajuste.RegraTexto[QStringLiteral("empresa")] = [this](const QString&) {
    MostrarMensagem(apelido() + QStringLiteral(" este campo não pode ser alterado dessa Forma, é necessário definir a "
                                               "empresa acima !!!"),
                    kAtencao, QStringLiteral("OK"));
    recusar();
  };
}

// In the multi-company mode a row needs its company before anything else, because the product is
// looked up by it. A false result ends `IncluirClick` with no row made.
bool TEstoqueAjuste::antesInserir() {
  if (!multiEmpresa() || !CbEmpresa->currentText().isEmpty()) return true;
  MostrarMensagem(apelido() + QStringLiteral(", Você está usando o Sistema no Modo Multi-empresa portanto deve "
                                             "definir qual a Empresa que quer fazer Ajuste !!!"),
                  kAtencao, QStringLiteral("OK"));
  CbEmpresa->setFocus();
  return false;
}

void TEstoqueAjuste::depoisInserir() {
  // Set before any code can be typed: `regraCodigo` looks the product up in the row's company, not
  // in the box's.
  Ajuste.DefinirValor(QStringLiteral("empresa"), empresa());
  qint64 ultimo = 0;
  try {
    ultimo = dadosAjuste().UltimoItem();
  } catch (const ErroBanco& e) {
    hub().RegistraLog(QStringLiteral("Ajuste de Estoque"), e.Mensagem);
  }
  // One more than the last item stored: after item 7 comes 8. `GravarClick` finds the row again by
  // this number, and the search and the item range use it as well.
  Ajuste.DefinirValor(QStringLiteral("recno"), ultimo + 1);
  // Until a balance is typed the row asks for zero, so a product with 5 in stock first shows a
  // difference of -5.
  Ajuste.DefinirValor(QStringLiteral("saldodesejado"), 0.0);
}

// Looks the code up, trimmed and in capitals, and fills the row from the product found. A failed
// read, an unknown code or an inactive product returns before the product's fields are copied.
void TEstoqueAjuste::regraCodigo(const QString& texto) {
  const QString codigo = RotinasTexto::TextoMaiusculo(texto).trimmed();
  const QString daEmpresa = Ajuste.Texto(QStringLiteral("empresa"));
  std::optional<TProdutoAjuste> produto;
  try {
    produto = dadosAjuste().Produto(daEmpresa, QStringLiteral("codigo"), codigo);
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, kAtencao, QStringLiteral("ERRO"));
    return;
  }
  if (!produto) {
    MostrarMensagem(apelido() + (multiEmpresa() ? QStringLiteral(" código do produto não existe para Empresa [") +
                                                      daEmpresa + QStringLiteral("] !!!")
                                                : QStringLiteral(" código do produto não Existe !!!")),
                    kAtencao, QStringLiteral("OK"));
    recusar();
    return;
  }
  if (produto->Inativo()) {
    // The code is emptied, so a row refused for an inactive product does not keep it.
    Ajuste.DefinirValor(QStringLiteral("codigo"), QString());
    MostrarMensagem(apelido() + QStringLiteral(" código do produto está inativado, impossível fazer ajuste !!!"),
                    kAtencao, QStringLiteral("OK"));
    recusar();
    return;
  }
  Ajuste.DefinirValor(QStringLiteral("codigo"), produto->Codigo);
  Ajuste.DefinirValor(QStringLiteral("codigofornecedor"), produto->CodigoFornecedor);
  Ajuste.DefinirValor(QStringLiteral("descricao"), produto->Descricao);
  Ajuste.DefinirValor(QStringLiteral("saldoatual"), produto->Saldo);
  Ajuste.DefinirValor(QStringLiteral("unidade"), produto->Unidade);
  // Worked out again here because the wanted balance may have been typed before the code: 10
  // wanted and a product with 4 give 6.
  Ajuste.DefinirValor(QStringLiteral("saldodiferenca"), Ajuste.Numero(QStringLiteral("saldodesejado")) - produto->Saldo);
}

// The same filling as `regraCodigo`, but found by the factory code, and it also brings the
// internal code into the row. An inactive product is not stopped here but when the row is saved,
// in `antesGravar`.
void TEstoqueAjuste::regraCodigoFornecedor(const QString& texto) {
  const QString fabrica = texto.trimmed().toUpper();
  std::optional<TProdutoAjuste> produto;
  try {
    produto = dadosAjuste().Produto(Ajuste.Texto(QStringLiteral("empresa")), QStringLiteral("codigofornecedor"), fabrica);
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, kAtencao, QStringLiteral("ERRO"));
    return;
  }
  if (!produto) {
    MostrarMensagem(apelido() + QStringLiteral(" código de fábrica não existe !!!"), kAtencao, QStringLiteral("OK"));
    recusar();
    return;
  }
  Ajuste.DefinirValor(QStringLiteral("codigofornecedor"), fabrica);
  Ajuste.DefinirValor(QStringLiteral("codigo"), produto->Codigo);
  Ajuste.DefinirValor(QStringLiteral("descricao"), produto->Descricao);
  Ajuste.DefinirValor(QStringLiteral("saldoatual"), produto->Saldo);
  Ajuste.DefinirValor(QStringLiteral("unidade"), produto->Unidade);
  Ajuste.DefinirValor(QStringLiteral("saldodiferenca"), Ajuste.Numero(QStringLiteral("saldodesejado")) - produto->Saldo);
}

bool TEstoqueAjuste::antesGravar() {
  // An empty description marks a row that has no product yet. It is refused without a message;
  // `GravarClick` drops such a row before coming this far.
  if (Ajuste.Texto(QStringLiteral("descricao")).isEmpty()) return false;
  const QString codigo = Ajuste.Texto(QStringLiteral("codigo"));
  const QString daEmpresa = Ajuste.Texto(QStringLiteral("empresa"));
  TAjusteDados dados = dadosAjuste();
  std::optional<TProdutoAjuste> produto;
  try {
    // A code may stand on one row only. Zero means it is not on the sheet yet; the row's own
    // number is allowed. With the code on item 3, saving item 5 is refused, while saving item 3
    // again passes.
    const qint64 primeira = dados.PrimeiraLinha(empresa(), codigo);
    if (primeira != 0 && primeira != Ajuste.Recno()) {
      DbgAjuste->setCurrentCell(std::max(0, DbgAjuste->currentRow()), 0);
      MostrarMensagem(apelido() + QStringLiteral(", esse código já foi lançado verifique !!!"), kAtencao,
                      QStringLiteral("ERRO"));
      recusar();
      return false;
    }
    // Read again at the saving: the product may have changed since it was typed, and its price and
    // record number, needed below, are not taken from the row.
    produto = dados.Produto(daEmpresa, QStringLiteral("codigo"), codigo);
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, kAtencao, QStringLiteral("ERRO"));
    return false;
  }
  if (!produto || produto->Inativo()) {
    QString texto = !produto ? (multiEmpresa() ? QStringLiteral(" código do produto não encontrado pra empresa [") +
                                                     daEmpresa + QStringLiteral("] !!!")
                                               : QStringLiteral(" código do produto não encontrado !!!"))
                             : QStringLiteral(" código do produto está inativado, impossível fazer ajuste !!!");
    MostrarMensagem(apelido() + texto, kAtencao, QStringLiteral("OK"));
    recusar();
    return false;
  }
  // Difference and value are computed once more from the balances as they stand now, with the sale
  // price just read, whatever the field rules left there.
  const TDiferencaAjuste d = DiferencaAjuste(Ajuste.Numero(QStringLiteral("saldodesejado")),
                                             Ajuste.Numero(QStringLiteral("saldoatual")), produto->PrecoVenda);
  Ajuste.DefinirValor(QStringLiteral("saldodiferenca"), d.Diferenca);
  Ajuste.DefinirValor(QStringLiteral("valor"), d.Valor);
  bool grade = false;
  try {
    // If this cannot be read, the error is logged and the product is treated as having no grid;
    // the row is still saved.
    grade = dados.TemGrade(produto->Recno);
  } catch (const ErroBanco& e) {
    hub().RegistraLog(QStringLiteral("Ajuste de Estoque"), e.Mensagem);
  }
  if (grade) {
    // The difference is spread over the cells; the row is saved whatever
    // the user did there.
    TGradeLancamento janela(this);
    // The difference is handed over, not the wanted balance: 10 wanted with 4 in stock passes 6 to
    // be spread.
    janela.AbrirCamposGrade(codigo, codigo, daEmpresa, codigo, numeroAjuste(d.Diferenca), TipoAjuste(d.Diferenca),
                            QStringLiteral("ajuste"));
  }
  return true;
}

// ---------------------------------------------------------------------------
// Rows

void TEstoqueAjuste::IncluirClick() {
  // New rows are typed on the first page only. Changing the page runs the `currentChanged`
  // connection, which settles a pending row and opens the full worksheet.
  if (Pg->currentIndex() != 0) Pg->setCurrentIndex(0);
  // One row is pending at a time; when its saving is refused, no new one is begun.
  if (Ajuste.Editando() && !GravarClick()) return;
  if (!Ajuste.Ativo()) abrir(QStringLiteral("select * from ajuste order by Codigo"));
  if (!Ajuste.Inserir()) return;
  mostrar();
  // `mostrar` draws the new row last, so the cursor goes to the final row, ready for the code.
  DbgAjuste->setCurrentCell(DbgAjuste->rowCount() - 1, kColunaCodigo);
  DbgAjuste->setFocus();
}

// True means the way is free: nothing was pending, the row was saved, or a row without a product
// was dropped. False means the saving was refused or failed, and callers then stop.
bool TEstoqueAjuste::GravarClick() {
  if (!Ajuste.Editando()) return true;
  if (Ajuste.Texto(QStringLiteral("descricao")).isEmpty()) {
    CancelarClick();
    return true;
  }
  // Taken before the saving, because rereading the query can put the row in another place; the
  // item number finds it again.
  const qint64 recno = Ajuste.Recno();
  try {
    // A refusal by `antesGravar` was already told to the user, so only the grid is redrawn.
    if (!Ajuste.Gravar()) {
      mostrar();
      return false;
    }
    Ajuste.Atualizar();
    Ajuste.IrPara(recno);
  } catch (const ErroBanco& e) {
    MostrarMensagem(apelido() + QStringLiteral(", a linha não foi gravada: ") + e.Mensagem, kAtencao,
                    QStringLiteral("ERRO"));
    return false;
  }
  mostrar();
  return true;
}

// Gives no result back. A caller that must not go on with a refused row has to test
// `Ajuste.Editando()` afterwards, as `AjusteSigaClick` does.
void TEstoqueAjuste::gravarOuCancelarPendente() {
  if (!Ajuste.Editando()) return;
  if (Ajuste.Texto(QStringLiteral("descricao")).isEmpty()) CancelarClick();
  else GravarClick();
}

void TEstoqueAjuste::CancelarClick() {
  Ajuste.Cancelar();
  mostrar();
}

void TEstoqueAjuste::Digitar(const QString& campo, const QString& texto) {
  // Typing on an empty sheet first opens a row, and stops if that was refused. On a filled sheet
  // the query is moved to the grid's row, so the text reaches the record the user sees; grid row 0
  // is record 1.
  if (!Ajuste.Editando()) {
    if (Ajuste.Vazio()) {
      IncluirClick();
      if (!Ajuste.Editando()) return;
    } else {
      const int linha = DbgAjuste->currentRow();
      if (linha >= 0) Ajuste.Consulta.SetRecNo(linha + 1);
    }
  }
  // Lowered before the rule runs, so that afterwards the flag tells about this text alone.
  m_recusou = false;
  Ajuste.DefinirTexto(campo, texto);
  // A rule can fill several fields at once, so the whole grid is redrawn and not just the typed
  // cell.
  mostrar();
  // The cursor is put on column 3, so the Enter that closed the editor takes it one step on to
  // column 4, the wanted balance, past the description and the factory code.
  if (campo == QLatin1String("codigo") && !Ajuste.Texto(QStringLiteral("codigo")).isEmpty())
    DbgAjuste->setCurrentCell(DbgAjuste->currentRow(), 3);
}

void TEstoqueAjuste::TeclaEnter() {
  QTableWidget* g = gradeAtual();
  const int coluna = g->currentColumn();
  // From the wanted balance onwards Enter ends the row: it is saved and a new one opened, or the
  // cursor stays when the saving is refused. Before that it goes one cell to the right, and in the
  // other grid it stops at the last column.
  if (g == DbgAjuste && coluna >= kColunaDesejado) {
    if (!GravarClick()) return;
    IncluirClick();
    return;
  }
  if (g->currentRow() >= 0) g->setCurrentCell(g->currentRow(), std::min(coluna + 1, kNumeroColunasAjuste - 1));
}

void TEstoqueAjuste::ExcluirClick() {
  // A new row exists only in memory, so it is dropped without a question and without touching the
  // tables.
  if (Ajuste.Novo()) {
    CancelarClick();
    return;
  }
  if (Ajuste.Vazio()) return;
  const int linha = gradeAtual()->currentRow();
  // The query may stand on another record than the one selected in the grid, so it is moved before
  // anything is deleted.
  if (linha >= 0) Ajuste.Consulta.SetRecNo(linha + 1);
  if (MostrarMensagem(apelido() + QStringLiteral(", deseja Excluir este Registro ?"), kResponda, QStringLiteral("?"), 0,
                      CorMensagem::Amarelo) != QLatin1String("SIM")) {
    focarGrade();
    return;
  }
  // Read while the row still exists; the staged rows are found by this code after the row is gone.
  const QString codigo = Ajuste.Texto(QStringLiteral("codigo"));
  try {
    // The row and its own product's staged grid rows.
    Ajuste.Excluir();
    TConsulta staged(&hub().VarnelRede);
    staged.SetSQL(QStringLiteral("delete from ") + tabelaTerminal() + QStringLiteral(" where id_vendadet=:c"));
    staged.ParamByName(QStringLiteral("c")) = codigo;
    staged.ExecSQL();
  } catch (const ErroBanco& e) {
    MostrarMensagem(apelido() + QStringLiteral(", o registro não foi excluído: ") + e.Mensagem, kAtencao,
                    QStringLiteral("ERRO"));
  }
  // Reopened after a failure too, so the grid shows what the table really holds.
  abrir(m_sql);
  focarGrade();
}

void TEstoqueAjuste::LimparClick() {
  if (MostrarMensagem(apelido() + QStringLiteral(", deseja excluir todos os registros desse ajuste ?"), kResponda,
                      QStringLiteral("?"), 0, CorMensagem::Amarelo) != QLatin1String("SIM"))
    return;
  // A row still being typed is given up, as it would otherwise outlive the sheet it belongs to.
  Ajuste.Cancelar();
  try {
    // The staged rows go first: if this fails, the worksheet is left whole and the clearing can be
    // tried again.
    hub().VarnelRede.Executar(QStringLiteral("delete from ") + tabelaTerminal());
    dadosAjuste().Limpar();
  } catch (const ErroBanco& e) {
    MostrarMensagem(apelido() + QStringLiteral(", o ajuste não foi limpo: ") + e.Mensagem, kAtencao,
                    QStringLiteral("ERRO"));
  }
  abrir(QStringLiteral("select * from ajuste order by Codigo"));
}

void TEstoqueAjuste::CbEmpresaChange() {
  try {
    // The sheet belongs to one company, that of its first row. With rows present the box is put
    // back to it and the user is told; an empty sheet leaves the choice free.
    const std::vector<TLinhaAjuste> linhas = dadosAjuste().Linhas();
    if (linhas.empty()) return;
    const QString daPlanilha = linhas.front().Empresa;
    if (CbEmpresa->currentText() == daPlanilha) return;
    {
      // Putting the old company back is itself a change, which would call this method again.
      const QSignalBlocker bloqueio(CbEmpresa);
      CbEmpresa->setCurrentIndex(CbEmpresa->findText(daPlanilha));
    }
  } catch (const ErroBanco& e) {
    hub().RegistraLog(QStringLiteral("Ajuste de Estoque"), e.Mensagem);
    return;
  }
  MostrarMensagem(QStringLiteral("Não é Permitido alterar a empresa enquanto não for feita a conclusão do Ajuste para "
                                 "a empresa definida. !!!"),
                  kAtencao, QStringLiteral("OK"));
  focarGrade();
}

void TEstoqueAjuste::TituloClick(int coluna) {
  if (coluna < 0 || coluna >= kNumeroColunasAjuste) return;
  gravarOuCancelarPendente();
  // Set before the opening, because `mostrar` uses it to highlight the title. The field in the
  // "order by" comes from the fixed column table, within the range tested above.
  m_colunaOrdem = coluna;
  abrir(QStringLiteral("select * from ajuste order by ") + QString::fromLatin1(kColunasAjuste[coluna][0]));
}

void TEstoqueAjuste::DescricaoF3() {
  if (Pg->currentIndex() != 0) return;
  // The chosen product needs a row to go into, so an empty sheet gets one first.
  if (!Ajuste.Editando() && Ajuste.Vazio()) IncluirClick();
  QString escolhido;
  ArgumentosPesquisaF3 a;
  a.Tabela = QStringLiteral("Estoque");
  a.Banco = QStringLiteral("Rede");
  a.Coluna1 = QStringLiteral("Descricao");
  a.Coluna2 = QStringLiteral("Saldo");
  a.Coluna3 = QStringLiteral("Codigo");
  a.ColunaRetorno = QStringLiteral("Codigo");
  a.Titulo = QStringLiteral("Descrição dos Produtos");
  // With a company set, the list shows its products that are not marked inactive, a null mark
  // counting as active. Without one no condition is set, and `regraCodigo` refuses an inactive
  // choice.
  if (!empresa().isEmpty())
    a.Condicao = QStringLiteral(" where Empresa=") + TextoSql(empresa()) + QStringLiteral(" and (Ativo<>'N' or Ativo is null)");
  // The search writes its answer into this local variable, which stays empty when nothing was
  // chosen.
  a.Resultado = &escolhido;
  hub().PesquisaF3(a);
  if (escolhido.isEmpty()) return;
  // The choice takes the same way as a typed code, so the same checks and fillings apply to it.
  Digitar(QStringLiteral("codigo"), escolhido);
  DbgAjuste->setCurrentCell(std::max(0, DbgAjuste->currentRow()), kColunaDesejado);
  DbgAjuste->setFocus();
}

// ---------------------------------------------------------------------------
// Scans

void TEstoqueAjuste::EdCodigoEnter() {
  const QString lido = EdCodigo->text().trimmed();
  if (lido.isEmpty()) return;
  bool contou = false;
  try {
    // A false result means that no product has this code. There and after a failed write the text
    // stays in the field, so it can be corrected or read again.
    contou = dadosAjuste().Escanear(empresa(), lido);
  } catch (const ErroBanco& e) {
    MostrarMensagem(apelido() + QStringLiteral(", a leitura não foi gravada: ") + e.Mensagem, kAtencao,
                    QStringLiteral("ERRO"));
    EdCodigo->setFocus();
    return;
  }
  if (!contou) {
    MostrarMensagem(QStringLiteral("Código não encontrado !!!"), kAtencao, QStringLiteral("OK"));
    EdCodigo->setFocus();
    return;
  }
  // Shows the rows of the code just read, by internal or factory code, instead of the whole sheet,
  // so the new count is in view.
  abrir(QStringLiteral("select * from ajuste where codigo=") + TextoSql(lido) + QStringLiteral(" or codigofornecedor=") +
        TextoSql(lido));
  // Cleared only after a counted reading, so the next one does not run on from it.
  EdCodigo->clear();
  EdCodigo->setFocus();
}

// ---------------------------------------------------------------------------
// Capture from the product register

void TEstoqueAjuste::CapturaClick() {
  centralizar(PnCaptura);
  // Group, subgroup and supplier open a search list as soon as they get the focus; the description
  // does not, so the panel opens without one.
  CapturaDescricao->setFocus();
}

void TEstoqueAjuste::CapturaSaidaClick() {
  PnCaptura->hide();
  focarGrade();
}

void TEstoqueAjuste::CapturaSigaClick() {
  const bool multi = multiEmpresa();
  if (multi && CbEmpresa->currentText().isEmpty()) {
    MostrarMensagem(apelido() + QStringLiteral(", você está usando o ") + (Variaveis ? Variaveis->NomeModulo : QString()) +
                        QStringLiteral(" no modo multi-empresa portanto deve definir qual a empresa que quer fazer "
                                       "ajuste !!!"),
                    kAtencao, QStringLiteral("OK"));
    CbEmpresa->setFocus();
    return;
  }
  TFiltroCapturaAjuste filtro;
  filtro.Grupo = CapturaGrupo->text().trimmed();
  filtro.SubGrupo = CapturaSubGrupo->text().trimmed();
  filtro.Descricao = CapturaDescricao->text().trimmed();
  filtro.Fornecedor = CapturaFornecedor->text().trimmed();
  QString pergunta;
  // The question names what will be captured: the filter when one was typed, otherwise all
  // products, and with many companies all those of the chosen one.
  if (!filtro.Vazio())
    pergunta = apelido() + QStringLiteral(", deseja importar todos os produtos do arquivo de estoque = ") +
               filtro.Texto() + QStringLiteral(" ?");
  else if (!multi)
    pergunta = apelido() + QStringLiteral(", deseja importar todos os produtos do arquivo de estoque ?");
  else
    pergunta = apelido() + QStringLiteral(", deseja importar todos os Produtos da Empresa [") + empresa() +
               QStringLiteral("] ?");
  if (MostrarMensagem(pergunta, kResponda, QStringLiteral("?"), 0, CorMensagem::Amarelo) != QLatin1String("SIM"))
    return;
  // The capture writes to the table itself, so a row half typed is dropped before it.
  Ajuste.Cancelar();
  try {
    dadosAjuste().Capturar(filtro, empresa(), multi);
  } catch (const ErroBanco& e) {
    MostrarMensagem(apelido() + QStringLiteral(", a captura não foi concluída: ") + e.Mensagem, kAtencao,
                    QStringLiteral("ERRO"));
  }
  PnCaptura->hide();
  abrir(QStringLiteral("select * from ajuste"));
  focarGrade();
}

// ---------------------------------------------------------------------------
// The count file

void TEstoqueAjuste::BtConfigClick() {
  QString textos[4];
  try {
    TConsulta q(&hub().VarnelRede);
    q.SetSQL(QStringLiteral("select ajustecodigoposicao,ajustecodigocomprimento,ajusteqtdeposicao,"
                            "ajusteqtdecomprimento from configgeral limit 0,1"));
    q.Open();
    // With no settings row the loop does not run and the four fields open blank.
    for (int i = 0; i < 4 && !q.Eof(); ++i) textos[i] = q.Fields(i).AsString();
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, kAtencao, QStringLiteral("ERRO"));
    return;
  }
  QLineEdit* campos[] = {DbCodigoPosicao, DbCodigoComprimento, DbQtdePosicao, DbQtdeComprimento};
  for (int i = 0; i < 4; ++i) campos[i]->setText(textos[i]);
  centralizar(PnConfig);
  DbCodigoPosicao->setFocus();
}

void TEstoqueAjuste::ImConfigSalvarClick() {
  try {
    // The statement is built inside the function from the fields on screen, so running it a second
    // time writes the same values. The panel stays open until it is closed by its own button.
    RepetirEscrita([&](EscritaRede& escrita) {
      TConsulta q(&escrita.Conexao());
      q.SetSQL(QStringLiteral("update configgeral set ajustecodigoposicao=:cp,ajustecodigocomprimento=:cc,"
                              "ajusteqtdeposicao=:qp,ajusteqtdecomprimento=:qc"));
      q.ParamByName(QStringLiteral("cp")) = DbCodigoPosicao->text().trimmed();
      q.ParamByName(QStringLiteral("cc")) = DbCodigoComprimento->text().trimmed();
      q.ParamByName(QStringLiteral("qp")) = DbQtdePosicao->text().trimmed();
      q.ParamByName(QStringLiteral("qc")) = DbQtdeComprimento->text().trimmed();
      escrita.Executar(q);
    });
  } catch (const ErroBanco& e) {
    MostrarMensagem(apelido() + QStringLiteral(", a configuração não foi gravada: ") + e.Mensagem, kAtencao,
                    QStringLiteral("ERRO"));
  }
}

void TEstoqueAjuste::ImConfigSaidaClick() {
  PnConfig->hide();
  PnImprimir->hide();
  focarGrade();
}

void TEstoqueAjuste::ImportarClick() {
  TFormProceda& p = hub();
  const QString arquivo = p.PastaPrograma() + QStringLiteral("/txt/contagem.txt");
  QFile f(arquivo);
  if (!f.exists() || !f.open(QIODevice::ReadOnly)) {
    MostrarMensagem(apelido() + QStringLiteral(" arquivo contagem.txt não foi encontrado na pasta ") + arquivo +
                        QStringLiteral(" não será possível fazer importação !!!"),
                    kAtencao, QStringLiteral("OK"));
    focarGrade();
    return;
  }
  const QStringList linhas = linhasContagem(f.readAll());
  f.close();
  // Settled before the import, so the count meets the sheet with no row half edited.
  gravarOuCancelarPendente();
  try {
    TAjusteDados dados = dadosAjuste();
    // Each code handed to the callback is told in a message of its own, which the user closes
    // before the import goes on.
    dados.Importar(linhas, empresa(), dados.Posicoes(), [](const QString& codigo) {
      MostrarMensagem(apelido() + QStringLiteral(" código [") + codigo + QStringLiteral("] não encontrado, Verifique !!!"),
                      kAtencao, QStringLiteral("OK"));
    });
  } catch (const ErroBanco& e) {
    MostrarMensagem(apelido() + QStringLiteral(", a importação não foi concluída: ") + e.Mensagem, kAtencao,
                    QStringLiteral("ERRO"));
  }
  abrir(QStringLiteral("select * from ajuste order by Codigo"));
}

// ---------------------------------------------------------------------------
// Search

void TEstoqueAjuste::BuscaClick() {
  centralizar(PnBusca);
  BuscaCodigo->setFocus();
}

void TEstoqueAjuste::BuscaSaidaClick() {
  PnBusca->hide();
  focarGrade();
}

// One search at a time: a key typed in one field empties the others. The two ends of the item
// range belong together, so typing the final item keeps the initial one, while typing a code
// clears both.
void TEstoqueAjuste::limparBusca(QLineEdit* origem) {
  const bool item = origem == BuscaItemInicial || origem == BuscaItemFinal;
  for (QLineEdit* e : {BuscaCodigo, BuscaNumero, BuscaDescricao, BuscaItemInicial, BuscaItemFinal}) {
    if (e == origem) continue;
    const bool outroItem = e == BuscaItemInicial || e == BuscaItemFinal;
    if (item && outroItem) continue;
    if (!e->text().isEmpty()) e->clear();
  }
}

void TEstoqueAjuste::BuscaSigaClick() {
  gravarOuCancelarPendente();
  const auto naoAchou = [&](QLineEdit* campo, const QString& nome) {
    MostrarMensagem(apelido() + QStringLiteral(", ") + nome + QStringLiteral(" [") + campo->text() +
                        QStringLiteral("] não encontrado verifique !!!"),
                    kAtencao, QStringLiteral("OK"));
    campo->setFocus();
  };
  // Walks the rows now open, so a row outside the current filter is not found. The whole value
  // must match, not a part of it; code and description ignore case, the item number is compared
  // exactly.
  const auto irPara = [&](const QString& campo, const QString& valor, bool semCaixa) {
    TConsulta& c = Ajuste.Consulta;
    if (!c.Active()) return false;
    for (c.First(); !c.Eof(); c.Next()) {
      const QString v = c.FieldByName(campo).AsString();
      if (semCaixa ? v.compare(valor, Qt::CaseInsensitive) == 0 : v == valor) {
        mostrar();
        // `mostrar` puts the query back on its record, so the number still points at the row
        // found: record 4 is grid row 3.
        gradeAtual()->setCurrentCell(c.RecNo() - 1, std::max(0, gradeAtual()->currentColumn()));
        return true;
      }
    }
    c.First();
    return false;
  };
  // The range also limits the printed listing, so a new search of another kind, or one with all
  // fields blank, lifts it.
  m_itemInicial.clear();
  m_itemFinal.clear();
  // The first filled field in this order decides: item number, code, description, range. When
  // nothing is found, the panel stays open with the focus on that field.
  if (!BuscaNumero->text().trimmed().isEmpty()) {
    if (!irPara(QStringLiteral("recno"), BuscaNumero->text().trimmed(), false))
      return naoAchou(BuscaNumero, QStringLiteral("número do ítem"));
  } else if (!BuscaCodigo->text().trimmed().isEmpty()) {
    if (!irPara(QStringLiteral("codigo"), BuscaCodigo->text().trimmed(), true))
      return naoAchou(BuscaCodigo, QStringLiteral("código"));
  } else if (!BuscaDescricao->text().trimmed().isEmpty()) {
    if (!irPara(QStringLiteral("descricao"), BuscaDescricao->text().trimmed(), true))
      return naoAchou(BuscaDescricao, QStringLiteral("descrição"));
  } else if (!BuscaItemInicial->text().trimmed().isEmpty() || !BuscaItemFinal->text().trimmed().isEmpty()) {
    // Read as numbers, so "007" becomes "7" and text that is no number becomes "0". A blank end
    // would become "0" as well and is therefore emptied just below, which leaves that side open.
    m_itemInicial = QString::number(BuscaItemInicial->text().trimmed().toLongLong());
    m_itemFinal = QString::number(BuscaItemFinal->text().trimmed().toLongLong());
    if (BuscaItemInicial->text().trimmed().isEmpty()) m_itemInicial.clear();
    if (BuscaItemFinal->text().trimmed().isEmpty()) m_itemFinal.clear();
    // At least one end is filled in this branch, so the "where" always gets a condition: a start
    // of 5 and a blank end give only the lower limit.
    QStringList condicoes;
    if (!m_itemInicial.isEmpty()) condicoes << QStringLiteral("recno>=") + TextoSql(m_itemInicial);
    if (!m_itemFinal.isEmpty()) condicoes << QStringLiteral("recno<=") + TextoSql(m_itemFinal);
    abrir(QStringLiteral("select * from ajuste where ") + condicoes.join(QStringLiteral(" and ")) +
          QStringLiteral(" order by Codigo"));
  }
  PnBusca->hide();
  focarGrade();
}

// ---------------------------------------------------------------------------
// Listings

void TEstoqueAjuste::PreviewClick() {
  centralizar(PnImprimir);
  CbTipoListagem->setFocus();
}

void TEstoqueAjuste::ImpressaoSaidaClick() {
  PnImprimir->hide();
  PnConfig->hide();
  focarGrade();
}

void TEstoqueAjuste::ImpressaoSigaClick() {
  PnImprimir->hide();
  // The listing is read through the data object and not from the grid, so a row still being typed
  // is saved first to appear in it.
  gravarOuCancelarPendente();
  TFormProceda& p = hub();
  const TListagemAjuste listagem = ListagemAjustePorNome(CbTipoListagem->currentText());
  TConsulta AjusteImp;
  try {
    AjusteImp = dadosAjuste().Listagem(listagem, m_itemInicial, m_itemFinal);
  } catch (const ErroBanco& e) {
    MostrarMensagem(apelido() + QStringLiteral(", a listagem não pôde ser montada: ") + e.Mensagem, kAtencao,
                    QStringLiteral("ERRO"));
    return;
  }
  TGenerico01& g = CriarGenerico01();
  g.Limpar();
  g.Imagem->setPixmap(p.LogoEmpresa);
  g.TituloPrincipal->setText(TituloListagemAjuste(listagem));
  g.TituloSecundario->setText(p.NomeEmpresa.Text);
  g.DefinirColuna(1, QStringLiteral("Descrição do Produto"), 270, QStringLiteral("Descricao"));
  g.DefinirColuna(2, QStringLiteral("Código"), 60, QStringLiteral("Codigo"));
  g.DefinirColuna(3, QStringLiteral("Código Fab"), 90, QStringLiteral("CodigoFornecedor"));
  g.DefinirColuna(4, QStringLiteral("Saldo Atual"), 70, QStringLiteral("SaldoAtual"), Qt::AlignRight);
  // After scans the same field holds what was found on the shelves, so the title follows the page
  // in view.
  g.DefinirColuna(5, Pg->currentIndex() == 1 ? QStringLiteral("Saldo Encontrado") : QStringLiteral("Saldo Desejado"), 80,
                  QStringLiteral("SaldoDesejado"), Qt::AlignRight);
  g.DefinirColuna(6, QStringLiteral("Diferença"), 70, QStringLiteral("SaldoDiferenca"), Qt::AlignRight);
  g.DefinirColuna(7, QStringLiteral("Valor ") + p.Moeda.Text, 80, QStringLiteral("Valor"), Qt::AlignRight);
  // The value's total under its column, its label under the difference.
  g.Somas.push_back({QStringLiteral("Total...:"), 0, QStringLiteral("Valor"), 0, 80, 7, 6});
  AjusteImp.First();
  FocoAposImpressao = DbgAjuste;
  // Declared before the preview, like the query it reads, so both last until the preview has
  // returned.
  const TDadosDaLista dados(*g.PrGenerico01, AjusteImp);
  try {
    PreImpressaoRelatorio(&g, g.PrGenerico01, QString(), true, QStringLiteral("V"), QString());
  } catch (const EAbort&) {
  }
}

// ---------------------------------------------------------------------------
// Posting

void TEstoqueAjuste::AjusteSigaClick() {
  gravarOuCancelarPendente();
  // The row is still pending when its saving was refused; posting then stops instead of leaving
  // that row out unnoticed.
  if (Ajuste.Editando()) return;
  TFormProceda& p = hub();
  TParametrosAjuste parametros;
  parametros.Operador = p.ApelidoUsuario.Text;
  parametros.Terminal = p.NumeroCaixa.Text;
  parametros.TabelaTerminal = tabelaTerminal();
  parametros.Data = QDate::fromString(p.DataDisplay.Text, QStringLiteral("dd/MM/yyyy"));
  parametros.Listas = ListasTipoAtuais();
  try {
    // All rows of the sheet are posted, including those a search or a scan has left out of the
    // grid.
    const std::vector<TLinhaAjuste> linhas = dadosAjuste().Linhas();
    // The month's log table exists before the transaction opens: creating it
    // inside would commit the write half-way.
    p.VarnelRede.Garantir();
    p.RegistraLog(QStringLiteral("Ajuste de Estoque"), QString());
    {
      // Rows and parameters were read outside, so the function posts the same data if it is run
      // again.
      RepetirEscrita([&](EscritaRede& escrita) {
        PostarAjuste(escrita, linhas, parametros);
      });
    }
  } catch (const ErroBanco& e) {
    MostrarMensagem(apelido() + QStringLiteral(", o ajuste de estoque não foi realizado, nada foi alterado: ") +
                        e.Mensagem,
                    kAtencao, QStringLiteral("ERRO"));
    focarGrade();
    // The worksheet is untouched after a failure, so the posting can be started again once the
    // cause is gone.
    return;
  } catch (const EAbort&) {
    // The document counter told its own failure; nothing was written.
    focarGrade();
    return;
  }
  // The documents are recorded: only now is the local worksheet emptied.
  try {
    // If this fails, the posted rows are still on the sheet and would be posted a second time,
    // hence the message asking the user to clear it first.
    dadosAjuste().Limpar();
  } catch (const ErroBanco& e) {
    p.RegistraLog(QStringLiteral("Ajuste de Estoque"), e.Mensagem);
    MostrarMensagem(apelido() + QStringLiteral(", o ajuste foi realizado mas a planilha não pôde ser limpa, "
                                               "limpe-a antes de um novo ajuste: ") +
                        e.Mensagem,
                    kAtencao, QStringLiteral("ERRO"));
  }
  Ajuste.Fechar();
  MostrarMensagem(apelido() + QStringLiteral(", Ajuste de Estoque Realizado com Sucesso, o saldo dos produtos foram "
                                             "ajustados !!!"),
                  kLembreteAjuste, QStringLiteral("ERRO"), 0, CorMensagem::Verde);
  AjusteSaidaClick();
}

// Leaves without saving the row being typed. Rows already stored stay in `ajuste` and are there
// again at the next opening.
void TEstoqueAjuste::AjusteSaidaClick() {
  Ajuste.Cancelar();
  Ajuste.Fechar();
  reject();
}

// ---------------------------------------------------------------------------
// Keys

bool TEstoqueAjuste::eventFilter(QObject* objeto, QEvent* evento) {
  // Entering a picture button highlights it and leaving passes null, which highlights none. The
  // event is not consumed, so the button still gets it.
  if (evento->type() == QEvent::Enter || evento->type() == QEvent::Leave)
    if (auto* f = dynamic_cast<TBotaoImagem*>(objeto); f && m_figuras.contains(f))
      MoverSobreBotoes(m_figuras, evento->type() == QEvent::Enter ? f : nullptr);
  if (evento->type() == QEvent::FocusIn || evento->type() == QEvent::FocusOut) {
    // The scan field also has this filter but keeps its own look.
    if (auto* campo = qobject_cast<QLineEdit*>(objeto); campo && campo != EdCodigo) {
      campo->setStyleSheet(evento->type() == QEvent::FocusIn ? QStringLiteral("background: rgb(255,255,128);")
                                                             : QStringLiteral("background: white;"));
      // These three fields are filled from other tables, so getting the focus opens a search list
      // under them.
      if (evento->type() == QEvent::FocusIn && (campo == CapturaGrupo || campo == CapturaSubGrupo ||
                                                campo == CapturaFornecedor)) {
        ArgumentosPesquisaCombo a;
        a.Tabela = campo == CapturaFornecedor ? QStringLiteral("fornec")
                   : campo == CapturaGrupo    ? QStringLiteral("grupo")
                                              : QStringLiteral("subgrupo");
        a.Banco = QStringLiteral("Rede");
        a.Coluna = campo == CapturaFornecedor ? QStringLiteral("fantasia") : QStringLiteral("descricao");
        a.ControleDestino = campo;
        // After the choice the focus goes from the subgroup to the supplier, and from the group or
        // the supplier to the description.
        a.ProximoControle = campo == CapturaSubGrupo ? static_cast<QWidget*>(CapturaFornecedor) : CapturaDescricao;
        ListaSobCampo(a, campo, 8);
        // Opened from the event loop, once the focus change is over; the arguments are copied,
        // since the local ones are gone by then.
        QTimer::singleShot(0, this, [a] { hub().PesquisaCombo(a); });
      }
    }
    return QDialog::eventFilter(objeto, evento);
  }
  if (evento->type() == QEvent::KeyPress) {
    auto* tecla = static_cast<QKeyEvent*>(evento);
    const int k = tecla->key();
    // Keys in the search and capture panels and in the scan field are dealt with here and do not
    // reach the grid's rules below.
    if (objeto == EdCodigo || PnBusca->isAncestorOf(qobject_cast<QWidget*>(objeto)) ||
        PnCaptura->isAncestorOf(qobject_cast<QWidget*>(objeto))) {
      if (objeto == EdCodigo && (k == Qt::Key_Return || k == Qt::Key_Enter)) {
        EdCodigoEnter();
        return true;
      }
      if (objeto == CapturaDescricao && (k == Qt::Key_Return || k == Qt::Key_Enter)) {
        CapturaSubGrupo->setFocus();
        return true;
      }
      if ((objeto == EdCodigo || objeto == CapturaDescricao) && k == Qt::Key_Escape) {
        AjusteSaidaClick();
        return true;
      }
      // Only a printable character clears the other criteria; arrows, Tab and deleting do not. The
      // cast holds because the buttons of the panel take no focus, so the keys come from its line
      // edits.
      if (PnBusca->isAncestorOf(qobject_cast<QWidget*>(objeto)) && !tecla->text().isEmpty() &&
          tecla->text().at(0).isPrint())
        limparBusca(static_cast<QLineEdit*>(objeto));
      return QDialog::eventFilter(objeto, evento);
    }
    if (objeto == DbgAjuste || objeto == DbgEspecial) {
      auto* g = static_cast<QTableWidget*>(objeto);
      // Escape on a grid closes the whole window, and a row still being typed is lost. While a
      // cell is open the editor has the focus and takes the key first.
      if (k == Qt::Key_Escape) {
        AjusteSaidaClick();
        return true;
      }
      if (k == Qt::Key_F3 && g->currentColumn() == kColunaDescricao) {
        DescricaoF3();
        return true;
      }
      if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        // Enter that ends the typing of a cell comes here too after the
        // editor saw it; the cell's commit walks on (closeEditor).
        if (g->hasFocus()) TeclaEnter();
        // Consumed in both cases, so Enter goes no further than the grid.
        return true;
      }
      // Going up from a row just inserted gives it up instead of saving it.
      if (k == Qt::Key_Up && Ajuste.Novo() && g == DbgAjuste) {
        CancelarClick();
        return true;
      }
    }
  }
  return QDialog::eventFilter(objeto, evento);
}

// ---------------------------------------------------------------------------

bool EntradaEstoqueAjuste(const QStringList&) {
  // The window lives on the stack: `MostraAjuste` returns only when the dialog is closed, and the
  // end of this function destroys it and clears the global pointer.
  TEstoqueAjuste janela;
  janela.MostraAjuste();
  return true;
}
