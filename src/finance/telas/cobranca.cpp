// The collection screen: creation, opening, the filter and listing with its
// count, total and ageing, the title grid with its colours, order and marks,
// the customer block and the contact log, the keyboard and the organizer.
#include "finance/telas/cobranca.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSet>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "finance/cobranca_arquivos.h"
#include "finance/dados/contas_dados.h"
#include "platform/aplicacao.h"
#include "shared/janelas_ajudas.h"
#include "shared/janelas_comum.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_validacao.h"
#include "shared/vizinhos.h"

// Set by the constructor and null again once the screen is destroyed; EntradaEditarCobranca uses
// it to tell an open screen from none.
QPointer<TCobranca> Cobranca;

namespace {

struct TColunaCobranca {
  const char* Campo;
  const char* Titulo;
};
// The order here is the column order of the title grid, and mostrarLinhas must write its cells in
// the same order. EMPRESA has to stay first: without several companies it is dropped and every
// other column moves one to the left. Campo also becomes the sort field in DbgCobrancaTitleClick.
const TColunaCobranca kColunasCobranca[] = {
    {"EMPRESA", "Empresa"},           {"CLIENTE", "Cliente"},         {"DOCUMENTO", "Documento"},
    {"NUMERODOCUMENTO", "Che/Ban/Cartão"}, {"DATADOCUMENTO", "Emissão"}, {"DATAVENCIMENTO", "Vencimento"},
    {"VALORPREVISTO", "R$ Previsto"}, {"diasatraso", "Dias"},          {"corrigido", "Corrigido"}};
// Campo is the name under which an edited cell is handed to DefinirOcorrencia. Other methods count
// on the positions: columns 0 and 4 are read-only, and column 3 has the F3 lookup.
const TColunaCobranca kColunasOcorrencia[] = {{"DATAHORACONTATO", "Data Hora"},
                                              {"CONTATO", "Contato"},
                                              {"DATAHORARETORNAR", "Data Hora Retornar"},
                                              {"OCORRENCIA", "Ocorrência [ F3 ]"},
                                              {"operador", "Operador"},
                                              {"DOCUMENTO", "Documento"}};

QString dinheiroCobranca(double v) { return RotinasNumero::TextoAgrupado(v, 2, 14); }

QToolButton* botaoCobranca(QWidget* pai, const char* nome, const char* texto, const char* dica = nullptr) {
  auto* b = new QToolButton(pai);
  b->setObjectName(QString::fromLatin1(nome));
  b->setText(QString::fromUtf8(texto));
  if (dica) b->setToolTip(QString::fromUtf8(dica));
  b->setToolButtonStyle(Qt::ToolButtonTextOnly);
  b->setAutoRaise(false);
  return b;
}

// The object name is more than a label: FiltroSigaClick finds a rejected date's edit by it, and
// eventFilter passes it on as the help topic.
QLineEdit* editCobranca(QWidget* pai, const char* nome, const char* mascara = nullptr) {
  auto* e = new QLineEdit(pai);
  e->setObjectName(QString::fromLatin1(nome));
  if (mascara) e->setInputMask(QString::fromLatin1(mascara));
  return e;
}

}  // namespace

// The data module comes first because the contact archiving and the status line use it, and the
// widgets come before the default filter values written into them. A database error in the guarded
// steps is logged and the screen still opens. WA_DeleteOnClose makes closing the window run the
// destructor.
TCobranca::TCobranca(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Cobranca"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Recebimentos Vencidos (Cobrança)"));
  Cobranca = this;
  // 1. The data module.
  if (!CobrancaArquivos) CobrancaArquivos = new TCobrancaArquivos;
  criarTela();
  criarFiltro();
  criarPagamento();
  criarImpressao();
  // 2-4. Today's returns; the contacts of settled titles archived.
  DataRetorno->setText(TCobrancaArquivos::Hoje().toString(QStringLiteral("dd/MM/yyyy")));
  CobrancaArquivos->Translacao();
  DiasFilter->setText(QStringLiteral("5"));
  // 6. No marks yet.
  try {
    // Marks are kept in a table of the Tmp database, not in the screen, so they are wiped here to
    // stop earlier ones from colouring the new listing.
    TMarcasDados(FormProceda->Tmp).Limpar();
  } catch (const ErroBanco& e) {
    FormProceda->RegistraLog(QStringLiteral("Cobrança"), e.Mensagem);
  }
  mostrarStatus();
  // 7. The collection settings.
  try {
    Config = CobrancaArquivos->Dados().Configuracao();
  } catch (const ErroBanco& e) {
    FormProceda->RegistraLog(QStringLiteral("Cobrança"), e.Mensagem);
  }
  // 8. The first listing chosen; every company checked.
  CbTipoListagem->setCurrentRow(0);
  try {
    TConsulta c(&FormProceda->Tmp);
    c.SetSQL(QStringLiteral("select descricao from empresav order by recno"));
    c.Open();
    for (c.First(); !c.Eof(); c.Next()) {
      // The item text is what filtroDaTela later collects as the chosen company. If the read
      // fails, the list keeps just the companies added so far.
      auto* item = new QListWidgetItem(c.Fields(0).AsString(), CbEmpresa);
      item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
      item->setCheckState(Qt::Checked);
    }
  } catch (const ErroBanco& e) {
    FormProceda->RegistraLog(QStringLiteral("Cobrança"), e.Mensagem);
  }
}

TCobranca::~TCobranca() {
  // The data module lives as long as the screen. It is set to null because child widgets are
  // destroyed after this body, and several of their handlers test the pointer first.
  delete CobrancaArquivos;
  CobrancaArquivos = nullptr;
}

// Builds the toolbar, the title grid, the status line, the contact grid with the customer block,
// and the memos, from top to bottom. The signals are connected at the end, when every widget they
// touch exists.
void TCobranca::criarTela() {
  auto* raiz = new QVBoxLayout(this);
  raiz->setContentsMargins(3, 3, 3, 3);
  raiz->setSpacing(2);
  PnIconis = new QFrame(this);
  PnIconis->setObjectName(QStringLiteral("PnIconis"));
  auto* barra = new QHBoxLayout(PnIconis);
  barra->setContentsMargins(2, 2, 2, 2);
  Excluir = botaoCobranca(PnIconis, "Excluir", "&Excluir");
  Imprimir = botaoCobranca(PnIconis, "Imprimir", "&Preview");
  Sair = botaoCobranca(PnIconis, "Sair", "Esc");
  FiltroOn = botaoCobranca(PnIconis, "FiltroOn", "&Filtro", "Filtro Ativo");
  Refresh = botaoCobranca(PnIconis, "Refresh", "&Refresh");
  BtPagamento = botaoCobranca(PnIconis, "BtPagamento", "Pagamento", "Pagamento / Parcelamento da Dívida");
  Incluir = botaoCobranca(PnIconis, "Incluir", "Insert");
  Gravar = botaoCobranca(PnIconis, "Gravar", "&Salvar");
  Cancelar = botaoCobranca(PnIconis, "Cancelar", "Cance&Lar");
  for (QToolButton* b : {Excluir, Imprimir, Sair, FiltroOn, Refresh, BtPagamento, Incluir, Gravar, Cancelar})
    barra->addWidget(b);
  barra->addStretch();
  const auto faixa = [this](const char* nome, const char* texto) {
    auto* l = new QLabel(QString::fromUtf8(texto), PnIconis);
    l->setObjectName(QString::fromLatin1(nome));
    l->setMinimumWidth(120);
    return l;
  };
  Ate30 = faixa("Ate30", "  Até 30 =");
  Maior30 = faixa("Maior30", "  Maior 30 =");
  Maior60 = faixa("Maior60", "  Maior 60 =");
  Maior90 = faixa("Maior90", "  Maior 90 = ");
  auto* faixas = new QGridLayout;
  faixas->addWidget(Ate30, 0, 0);
  faixas->addWidget(Maior30, 0, 1);
  faixas->addWidget(Maior60, 1, 0);
  faixas->addWidget(Maior90, 1, 1);
  barra->addLayout(faixas);
  raiz->addWidget(PnIconis);

  PnDbgCobranca = new QFrame(this);
  PnDbgCobranca->setObjectName(QStringLiteral("PnDbgCobranca"));
  auto* corpo = new QVBoxLayout(PnDbgCobranca);
  corpo->setContentsMargins(0, 0, 0, 0);
  corpo->setSpacing(2);
  DbgCobranca = new QTableWidget(PnDbgCobranca);
  DbgCobranca->setObjectName(QStringLiteral("DbgCobranca"));
  DbgCobranca->setEditTriggers(QAbstractItemView::NoEditTriggers);
  DbgCobranca->setSelectionMode(QAbstractItemView::SingleSelection);
  DbgCobranca->verticalHeader()->hide();
  DbgCobranca->verticalHeader()->setDefaultSectionSize(20);
  DbgCobranca->setMinimumHeight(200);
  DbgCobranca->horizontalHeader()->setStretchLastSection(true);
  DbgCobranca->setStyleSheet(
      QStringLiteral("QTableWidget{background:white} QTableWidget::item:selected:focus{background:#ffff00;color:black}"));
  corpo->addWidget(DbgCobranca, 3);
  auto* status = new QHBoxLayout;
  for (int i = 0; i < 4; ++i) {
    Status[i] = new QLabel(PnDbgCobranca);
    Status[i]->setObjectName(QStringLiteral("Status%1").arg(i));
    Status[i]->setFrameShape(QFrame::StyledPanel);
    // The stretches are 1, 1, 1 and 4, so the last label gets about four sevenths of the line.
    status->addWidget(Status[i], i == 3 ? 4 : 1);
  }
  corpo->addLayout(status);
  auto* baixo = new QHBoxLayout;
  auto* vertical = new QLabel(QStringLiteral("O\nC\nO\nR\nR\nÊ\nN\nC\nI\nA"), PnDbgCobranca);
  vertical->setAlignment(Qt::AlignCenter);
  baixo->addWidget(vertical);
  DbgOcorrencia = new QTableWidget(PnDbgCobranca);
  DbgOcorrencia->setObjectName(QStringLiteral("DbgOcorrencia"));
  DbgOcorrencia->verticalHeader()->hide();
  DbgOcorrencia->verticalHeader()->setDefaultSectionSize(20);
  // Six is the number of entries in kColunasOcorrencia; the loops over contact columns repeat it,
  // so a new column has to be added to them too.
  DbgOcorrencia->setColumnCount(6);
  QStringList titulos;
  for (const auto& c : kColunasOcorrencia) titulos << QString::fromUtf8(c.Titulo);
  DbgOcorrencia->setHorizontalHeaderLabels(titulos);
  DbgOcorrencia->horizontalHeader()->setStretchLastSection(true);
  // Unlike the title grid, this one is edited in place. What is typed reaches the data module
  // through cellChanged and ocorrenciaEditada, while the read-only columns are blocked by their
  // item flags.
  DbgOcorrencia->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                                 QAbstractItemView::EditKeyPressed);
  baixo->addWidget(DbgOcorrencia, 3);
  auto* bloco = new QGridLayout;
  const auto campo = [this](const char* nome) {
    auto* e = new QLineEdit(PnDbgCobranca);
    e->setObjectName(QString::fromLatin1(nome));
    e->setReadOnly(true);
    return e;
  };
  Telefones = campo("Telefones");
  NomeVendedor = campo("NomeVendedor");
  TelefoneVendedor = campo("TelefoneVendedor");
  Tessara = botaoCobranca(PnDbgCobranca, "Tessara", "&Tessara", "Acesso a Ocorrências do Tessara");
  bloco->addWidget(new QLabel(QStringLiteral("Telefones"), PnDbgCobranca), 0, 0);
  bloco->addWidget(Telefones, 0, 1);
  bloco->addWidget(new QLabel(QStringLiteral(" Vendedor"), PnDbgCobranca), 1, 0);
  bloco->addWidget(NomeVendedor, 1, 1);
  bloco->addWidget(TelefoneVendedor, 2, 1);
  bloco->addWidget(Tessara, 3, 1, Qt::AlignLeft);
  baixo->addLayout(bloco, 1);
  corpo->addLayout(baixo, 2);
  auto* memos = new QGridLayout;
  const auto memo = [this, memos](const char* nome, const char* rotulo, int coluna, bool leitura) {
    auto* m = new QPlainTextEdit(PnDbgCobranca);
    m->setObjectName(QString::fromLatin1(nome));
    m->setReadOnly(leitura);
    m->setMaximumHeight(70);
    memos->addWidget(new QLabel(QString::fromUtf8(rotulo), PnDbgCobranca), 0, coluna);
    memos->addWidget(m, 1, coluna);
    return m;
  };
  DbHistorico = memo("DbHistorico", " Obs. Finan.", 0, false);
  ObsCliente = memo("ObsCliente", " Obs. Cliente", 1, true);
  DBMemo1 = memo("DBMemo1", " Obs. Cobra.", 2, false);
  corpo->addLayout(memos, 1);
  raiz->addWidget(PnDbgCobranca, 1);

  connect(Sair, &QToolButton::clicked, this, [this] { SairClick(); });
  connect(Refresh, &QToolButton::clicked, this, [this] { RefreshClick(); });
  connect(FiltroOn, &QToolButton::clicked, this, [this] { FiltroOffClick(); });
  connect(Incluir, &QToolButton::clicked, this, [this] { IncluirClick(); });
  connect(Gravar, &QToolButton::clicked, this, [this] { GravarClick(); });
  connect(Cancelar, &QToolButton::clicked, this, [this] { CancelarClick(); });
  connect(Excluir, &QToolButton::clicked, this, [this] { ExcluirClick(); });
  connect(Imprimir, &QToolButton::clicked, this, [this] { EscolheImpressao(); });
  connect(BtPagamento, &QToolButton::clicked, this, [this] { BtPagamentoClick(); });
  connect(Tessara, &QToolButton::clicked, this, [this] { TessaraClick(); });
  // Reacts to a change of row alone, so moving along the columns does not read the customer and
  // contacts again. The m_preenchendo test keeps the code's own filling of the grid from counting
  // as a move by the user.
  connect(DbgCobranca, &QTableWidget::currentCellChanged, this, [this](int linha, int, int anterior, int) {
    if (!m_preenchendo && linha != anterior) Posicionar(linha);
  });
  connect(DbgCobranca, &QTableWidget::cellDoubleClicked, this, [this] { DuploClick(); });
  connect(DbgOcorrencia, &QTableWidget::cellDoubleClicked, this, [this] { DuploClick(); });
  connect(DbgCobranca->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int c) { DbgCobrancaTitleClick(c); });
  connect(DbgOcorrencia, &QTableWidget::cellChanged, m_fim.Contexto(), [this](int l, int c) { ocorrenciaEditada(l, c); });
  // Moving to another contact changes just the index and the memo. The memo is filled under
  // m_preenchendo because its textChanged handler would otherwise pass the loaded text back as an
  // edit.
  connect(DbgOcorrencia, &QTableWidget::currentCellChanged, this, [this](int linha, int, int anterior, int) {
    if (m_preenchendo || linha == anterior || !CobrancaArquivos) return;
    if (linha >= 0 && linha < int(CobrancaArquivos->Ocorreu.size())) {
      CobrancaArquivos->OcorrenciaAtual = linha;
      m_preenchendo = true;
      DBMemo1->setPlainText(CobrancaArquivos->Ocorreu[size_t(linha)].Observacao);
      m_preenchendo = false;
    }
  });
  // Typing in the history only raises a flag; the text is stored later by GravarClick. The
  // contact's observation below works differently and goes to the data module at each change.
  connect(DbHistorico, &QPlainTextEdit::textChanged, this, [this] {
    if (!m_preenchendo && CobrancaArquivos && CobrancaArquivos->Titulo()) m_historicoPendente = true;
  });
  connect(DBMemo1, &QPlainTextEdit::textChanged, this, [this] {
    if (!m_preenchendo && CobrancaArquivos && CobrancaArquivos->Ocorrencia())
      CobrancaArquivos->DefinirOcorrencia(QStringLiteral("OBSERVACAO"), DBMemo1->toPlainText());
  });
  for (QWidget* w : {static_cast<QWidget*>(DbgCobranca), static_cast<QWidget*>(DbgOcorrencia)})
    w->installEventFilter(this);
  // Selecting a title ends the contact mode, just as focus on the title grid does in eventFilter,
  // so the add and save buttons go off with it.
  connect(DbgCobranca, &QTableWidget::itemSelectionChanged, this, [this] {
    ConsultaOcorreu = false;
    Incluir->setEnabled(false);
    Gravar->setEnabled(false);
  });
}

// The panel is a child of the screen but belongs to no layout, so it floats over the grids. It is
// created hidden, and FiltroOffClick centres and shows it.
void TCobranca::criarFiltro() {
  PnFiltro = new QFrame(this);
  PnFiltro->setObjectName(QStringLiteral("PnFiltro"));
  PnFiltro->setFrameShape(QFrame::Box);
  PnFiltro->setAutoFillBackground(true);
  auto* g = new QGridLayout(PnFiltro);
  auto* titulo = new QLabel(QStringLiteral("Filtrar Eventos"), PnFiltro);
  titulo->setAlignment(Qt::AlignCenter);
  titulo->setStyleSheet(QStringLiteral("background:#008080;color:white;font-weight:bold"));
  g->addWidget(titulo, 0, 0, 1, 6);
  int linha = 1, coluna = 0;
  // Places a label and its control side by side, three pairs to a row: coluna runs 0, 2, 4, and at
  // 6 it returns to 0 on the next row.
  const auto por = [&](const char* rotulo, QWidget* w) {
    g->addWidget(new QLabel(QString::fromUtf8(rotulo), PnFiltro), linha, coluna);
    g->addWidget(w, linha, coluna + 1);
    w->installEventFilter(this);
    coluna += 2;
    if (coluna >= 6) {
      coluna = 0;
      ++linha;
    }
  };
  // A date left blank under this mask reads as "//", which filtroDaTela turns into an empty text.
  const char* data = "99/99/9999;_";
  ClienteFilter = editCobranca(PnFiltro, "ClienteFilter");
  RegistroFilter = editCobranca(PnFiltro, "RegistroFilter");
  ChequeFilter = editCobranca(PnFiltro, "ChequeFilter");
  CustoPrincipalFilter = editCobranca(PnFiltro, "CustoPrincipalFilter");
  CustoSecundarioFilter = editCobranca(PnFiltro, "CustoSecundarioFilter");
  HistoricoFilter = editCobranca(PnFiltro, "HistoricoFilter");
  InicioPrevisto = editCobranca(PnFiltro, "InicioPrevisto", data);
  FimPrevisto = editCobranca(PnFiltro, "FimPrevisto", data);
  InicioRealizado = editCobranca(PnFiltro, "InicioRealizado", data);
  FimRealizado = editCobranca(PnFiltro, "FimRealizado", data);
  InicioEmissao = editCobranca(PnFiltro, "InicioEmissao", data);
  FimEmissao = editCobranca(PnFiltro, "FimEmissao", data);
  FormaPagFilter = editCobranca(PnFiltro, "FormaPagFilter");
  DocumentoFilter = editCobranca(PnFiltro, "DocumentoFilter");
  VendedorFilter = editCobranca(PnFiltro, "VendedorFilter");
  DiasFilter = editCobranca(PnFiltro, "DiasFilter");
  DataRetorno = editCobranca(PnFiltro, "DataRetorno");
  DataContato = editCobranca(PnFiltro, "DataContato");
  MenorValor = editCobranca(PnFiltro, "MenorValor");
  MaiorValor = editCobranca(PnFiltro, "MaiorValor");
  por("Cliente", ClienteFilter);
  por("Registro", RegistroFilter);
  por("Cheque / Cartão / Banco", ChequeFilter);
  por("Centro de Resultado", CustoPrincipalFilter);
  por("Plano de Contas", CustoSecundarioFilter);
  por("Histórico", HistoricoFilter);
  por("Vencimento Início", comCalendario(InicioPrevisto, "Image10"));
  por("Fim", comCalendario(FimPrevisto, "Image11"));
  por("Forma Pagamento", FormaPagFilter);
  por("Pagamento Início", comCalendario(InicioRealizado, "Image12"));
  por("Fim", comCalendario(FimRealizado, "Image13"));
  por("Documento", DocumentoFilter);
  por("Emissão Início", comCalendario(InicioEmissao, "Image14"));
  por("Fim", comCalendario(FimEmissao, "Image15"));
  por("Vendedor", VendedorFilter);
  por("Data do Retorno", comCalendario(DataRetorno, "Image1"));
  por("Data Contato", comCalendario(DataContato, "Image2"));
  por("Atraso maior", DiasFilter);
  por("Valores Maior que", MenorValor);
  por("Menor que", MaiorValor);
  CkPerdido = new QCheckBox(QStringLiteral("Fundos Perdidos"), PnFiltro);
  CkPerdido->setObjectName(QStringLiteral("CkPerdido"));
  CkVencido = new QCheckBox(QStringLiteral("Lançamentos Vencidos"), PnFiltro);
  CkVencido->setObjectName(QStringLiteral("CkVencido"));
  CkVencido->setChecked(true);
  CkNaoCobrado = new QCheckBox(QStringLiteral("Não Cobrado"), PnFiltro);
  CkNaoCobrado->setObjectName(QStringLiteral("CkNaoCobrado"));
  // Twenty pairs fill six rows and two thirds of a seventh, so linha still points at a row in use
  // and has to advance before the check boxes.
  ++linha;
  g->addWidget(CkVencido, linha, 0, 1, 2);
  g->addWidget(CkPerdido, linha, 2, 1, 2);
  g->addWidget(CkNaoCobrado, linha, 4, 1, 2);
  LbEmpresa = new QLabel(QStringLiteral("Empresa"), PnFiltro);
  LbEmpresa->setObjectName(QStringLiteral("LbEmpresa"));
  CbEmpresa = new QListWidget(PnFiltro);
  CbEmpresa->setObjectName(QStringLiteral("CbEmpresa"));
  CbEmpresa->setMaximumHeight(60);
  ++linha;
  g->addWidget(LbEmpresa, linha, 0);
  g->addWidget(CbEmpresa, linha, 1, 1, 5);
  auto* botoes = new QHBoxLayout;
  FiltroSiga = botaoCobranca(PnFiltro, "FiltroSiga", "&Filtrar");
  Preview = botaoCobranca(PnFiltro, "Preview", "Previe&w");
  Imprime = botaoCobranca(PnFiltro, "Imprime", "&Print", "Enviar para Impressora");
  LimpaCampos = botaoCobranca(PnFiltro, "LimpaCampos", "Limpar Campos");
  SaidaFiltro = botaoCobranca(PnFiltro, "SaidaFiltro", "Esc");
  for (QToolButton* b : {FiltroSiga, Preview, Imprime, LimpaCampos, SaidaFiltro}) botoes->addWidget(b);
  ++linha;
  g->addLayout(botoes, linha, 0, 1, 6);
  PnFiltro->adjustSize();
  PnFiltro->hide();
  // The button is passed along as the sender because FiltroSigaClick closes the panel unless the
  // request came from Preview or Imprime.
  connect(FiltroSiga, &QToolButton::clicked, this, [this] { FiltroSigaClick(FiltroSiga); });
  connect(Preview, &QToolButton::clicked, this, [this] { imprimirClick(Preview); });
  connect(Imprime, &QToolButton::clicked, this, [this] { imprimirClick(Imprime); });
  connect(LimpaCampos, &QToolButton::clicked, this, [this] { LimpaCamposClick(); });
  connect(SaidaFiltro, &QToolButton::clicked, this, [this] { SaidaObjetos(SaidaFiltro); });
}

// A date edit with its calendar button beside it.
QWidget* TCobranca::comCalendario(QLineEdit* data, const char* imagem) {
  auto* caixa = new QWidget(data->parentWidget());
  auto* h = new QHBoxLayout(caixa);
  h->setContentsMargins(0, 0, 0, 0);
  h->setSpacing(1);
  // Moves the edit into the box so both sit in one grid cell. It can still be found by name from
  // the screen, since findChild searches all levels.
  data->setParent(caixa);
  h->addWidget(data);
  auto* b = new QToolButton(caixa);
  b->setObjectName(QString::fromLatin1(imagem));
  b->setText(QStringLiteral("..."));
  b->setToolTip(QStringLiteral("Calendário"));
  // Without focus the button is skipped when Enter walks through the fields, and clicking it
  // leaves the cursor in the date.
  b->setFocusPolicy(Qt::NoFocus);
  h->addWidget(b);
  connect(b, &QToolButton::clicked, this, [data] { CalendarioEm(data, data->mapToGlobal(QPoint(data->width(), 0))); });
  // The caller installs the filter on the box it receives; the edit inside needs its own for
  // highlighting and for Enter.
  data->installEventFilter(this);
  return caixa;
}

// --- opening ---------------------------------------------------------------------------

void TCobranca::EditarCobranca(const QString& registro) {
  // Opens or reopens the screen on a fresh listing: the fields are cleared, the order goes back to
  // the customer, the window is sized and shown, and the filter is run. It also serves a screen
  // that is already open, so it sets these itself instead of leaving them to the constructor.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  LimpaCamposClick();
  ConsultaOcorreu = false;
  CampoOrdem = QStringLiteral("recpag.Cliente");
  const bool multi = FormProceda->MultiEmpresa.Text == QLatin1String("S");
  // The customer is column 1 when the company column is shown and column 0 when it is not;
  // ColunaOrdem holds a grid position, not an index into kColunasCobranca.
  ColunaOrdem = multi ? 1 : 0;
  LbEmpresa->setVisible(multi);
  CbEmpresa->setVisible(multi);
  Excluir->show();
  Imprimir->show();
  TituloRelatorio = QStringLiteral("Relação de Cobrança");
  const QRect tela = screen() ? screen()->availableGeometry() : QRect(0, 0, 1024, 768);
  resize(qMin(1000, tela.width()), qMin(700, tela.height() - 30));
  // Centres the window with 30 pixels of height held back. On an available area of 1920 by 1080 it
  // measures 1000 by 700 and goes to 460 across and 175 down.
  move(tela.x() + (tela.width() - width()) / 2, tela.y() + qMax(0, (tela.height() - height() - 30) / 2));
  show();
  HabilitaIcones();
  // Contacts are added and saved while the contact grid has the focus.
  Incluir->setEnabled(false);
  Gravar->setEnabled(false);
  // Has to come after LimpaCamposClick, which empties this same field. An empty registro leaves
  // the listing without this restriction.
  RegistroFilter->setText(registro);
  QApplication::restoreOverrideCursor();
  FiltroSigaClick();
  DbgCobranca->setFocus();
  if (DbgCobranca->rowCount() > 0) DbgCobranca->setCurrentCell(0, 0);
}

void TCobranca::HabilitaIcones() {
  FiltroOn->setEnabled(true);
  Refresh->setEnabled(true);
  // Asks isHidden and not isVisible, so the answer depends on the button's own state and not on
  // whether the window is already on screen.
  Excluir->setEnabled(!Excluir->isHidden());
  Imprimir->setEnabled(!Imprimir->isHidden());
  BtPagamento->setEnabled(true);
}

void TCobranca::DesabilitaIcones() {
  for (QToolButton* b : {FiltroOn, Refresh, Excluir, Imprimir, BtPagamento}) b->setEnabled(false);
}

void TCobranca::SairClick() {
  // Leaving this way drops what was being typed: the pending history flag is lowered and the
  // contact in editing is cancelled before the window closes.
  m_historicoPendente = false;
  if (CobrancaArquivos) CobrancaArquivos->CancelarOcorrencia();
  close();
}

void TCobranca::closeEvent(QCloseEvent* evento) {
  SaidaObjetos();
  QWidget::closeEvent(evento);
}

void TCobranca::RefreshClick() {
  // With the contact grid in use just the contacts are refreshed; otherwise the whole listing is
  // read again with the stored Selecao, not with what the filter fields hold now.
  if (ConsultaOcorreu) {
    CobrancaArquivos->Scroll();
    mostrarOcorrencias();
    return;
  }
  const int atual = LinhaAtual();
  // A history or contact being typed is saved on its own title first.
  GravarClick();
  CobrancaArquivos->AbrirRecPag(Selecao, CampoOrdem, TCobrancaArquivos::Hoje());
  mostrarLinhas();
  // The position is kept by row number, not by title: if a title above has left the list, the next
  // one takes its place. When the list has become shorter than that row, the position set by the
  // reload stays.
  if (atual >= 0 && atual < DbgCobranca->rowCount()) Posicionar(atual);
}

void TCobranca::FiltroOffClick() {
  // Anything typed is saved before the panel covers the screen. The toolbar then goes off while
  // the panel's own buttons come on; SaidaObjetos undoes both.
  GravarClick();
  DesabilitaIcones();
  for (QToolButton* b : {Imprime, Preview, FiltroSiga}) b->setEnabled(true);
  PnFiltro->adjustSize();
  PnFiltro->move(qMax(0, (width() - PnFiltro->width()) / 2), qMax(0, (height() - PnFiltro->height()) / 2));
  PnFiltro->show();
  PnFiltro->raise();
  DataRetorno->setFocus();
}

void TCobranca::LimpaCamposClick() {
  // Not every filter is emptied: the days late, the return and contact dates, the issue dates, the
  // document, both cost fields and the check boxes keep their values. That is how the 5 days and
  // today's date set by the constructor survive the first opening.
  for (QLineEdit* e : {ClienteFilter, ChequeFilter, VendedorFilter, InicioPrevisto, FormaPagFilter, RegistroFilter,
                       FimPrevisto, InicioRealizado, FimRealizado, HistoricoFilter, MenorValor, MaiorValor})
    e->clear();
  ClienteFilter->setFocus();
}

void TCobranca::SaidaObjetos(QObject* sender) {
  // The common way back to the grids: it discards the payment plan, hides the three panels and
  // enables the toolbar again. The sender matters just for the focus, which goes to the contact
  // grid if that is what was passed and to the title grid otherwise.
  Plano.clear();
  PnPagamento->hide();
  PnFiltro->hide();
  PnImprimir->hide();
  for (QToolButton* b : {Imprime, Preview, FiltroSiga}) b->setEnabled(false);
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  PnDbgCobranca->setEnabled(true);
  HabilitaIcones();
  if (sender == DbgOcorrencia)
    DbgOcorrencia->setFocus();
  else
    DbgCobranca->setFocus();
}

void TCobranca::TessaraClick() {
  const TTitulo* t = CobrancaArquivos->Titulo();
  if (!t) return;
  // A customer with a service record has it opened through the neighbour module; one without gets
  // a new activity that refers to the title. Document 123/1 with Recno 45 gives "Cob=123/1[45]". A
  // failed read is logged and counts as no record.
  bool existe = false;
  try {
    existe = CobrancaArquivos->Dados().TemAtendimento(t->Cliente);
  } catch (const ErroBanco& e) {
    FormProceda->RegistraLog(QStringLiteral("Cobrança"), e.Mensagem);
  }
  if (existe) {
    if (!Vizinhos().ChamarModulo ||
        !Vizinhos().ChamarModulo(QStringLiteral("TTessaraOrganizerGestaoAtividade.MostraTela"), {t->Cliente}))
      return;
  } else {
    FormProceda->AbrirAtividadeTessara(QStringLiteral("Cob=") + t->Documento + QLatin1Char('[') +
                                           QString::number(t->Recno) + QLatin1Char(']'),
                                       t->Cliente);
  }
}

// --- listing -------------------------------------------------------------------------

RegrasCobranca::TFiltroCobranca TCobranca::filtroDaTela() const {
  RegrasCobranca::TFiltroCobranca f;
  // An empty mask still holds its slashes, so both blank forms become an empty string; otherwise
  // they would reach the date check as text.
  const auto data = [](const QLineEdit* e) {
    const QString t = e->text();
    return t == QLatin1String("//") || t == QLatin1String("  /  /    ") ? QString() : t;
  };
  f.Cliente = ClienteFilter->text();
  f.Registro = RegistroFilter->text();
  f.Cheque = ChequeFilter->text();
  f.Principal = CustoPrincipalFilter->text();
  f.Secundario = CustoSecundarioFilter->text();
  f.InicioPrevisto = data(InicioPrevisto);
  f.FimPrevisto = data(FimPrevisto);
  f.InicioRealizado = data(InicioRealizado);
  f.FimRealizado = data(FimRealizado);
  f.Historico = HistoricoFilter->text();
  f.FormaPag = FormaPagFilter->text();
  f.Documento = DocumentoFilter->text();
  f.MenorValor = MenorValor->text();
  f.MaiorValor = MaiorValor->text();
  f.InicioEmissao = data(InicioEmissao);
  f.FimEmissao = data(FimEmissao);
  f.Vendedor = VendedorFilter->text();
  f.DataRetorno = data(DataRetorno);
  f.DataContato = data(DataContato);
  f.Dias = int(RotinasNumero::TextoParaInteiro(DiasFilter->text()));
  f.Perdido = CkPerdido->isChecked();
  f.Vencido = CkVencido->isChecked();
  f.NaoCobrado = CkNaoCobrado->isChecked();
  // isVisible would be wrong here: the list is inside the filter panel, which is closed when
  // EditarCobranca runs the filter. isHidden tells whether the list itself was hidden for a single
  // company.
  f.EmpresaVisivel = !CbEmpresa->isHidden();
  f.TotalEmpresas = CbEmpresa->count();
  // The checked companies go by name, with the size of the whole list beside them in
  // TotalEmpresas.
  for (int i = 0; i < CbEmpresa->count(); ++i)
    if (CbEmpresa->item(i)->checkState() == Qt::Checked) f.Empresas << CbEmpresa->item(i)->text();
  return f;
}

bool TCobranca::FiltroSigaClick(QObject* sender) {
  // At least one of the two kinds has to be chosen, so with both boxes clear the overdue one is
  // checked. Likewise a number of days of 0 or below is raised to 1, and both corrections are
  // visible in the panel.
  if (!CkPerdido->isChecked() && !CkVencido->isChecked()) CkVencido->setChecked(true);
  if (RotinasNumero::TextoParaInteiro(DiasFilter->text()) <= 0) DiasFilter->setText(QStringLiteral("1"));
  const RegrasCobranca::TFiltroCobranca f = filtroDaTela();
  try {
    // A check that fails leaves through EAbort, before Selecao or the grid has been touched, so
    // the former listing stays and the panel remains open. The control is passed along so the
    // check knows which field is at fault.
    for (const RegrasContas::TDataFiltro& d : RegrasCobranca::DatasDoFiltro(f))
      RotinasValidacao::VerificaData(d.Texto.trimmed(), d.Campo, findChild<QWidget*>(d.Controle));
    // A limit that reads as zero or less is not checked.
    if (RotinasNumero::TextoParaValor(f.MenorValor) > 0)
      RotinasValidacao::VerificaValor(f.MenorValor, QStringLiteral(", o menor Valor"), MenorValor);
    if (RotinasNumero::TextoParaValor(f.MaiorValor) > 0)
      RotinasValidacao::VerificaValor(f.MaiorValor, QStringLiteral(", o maior Valor"), MaiorValor);
  } catch (const EAbort&) {
    return false;
  }
  // One date serves the selection, the summary and the list, so the totals and the rows agree even
  // when the run crosses midnight.
  const QDate hoje = TCobrancaArquivos::Hoje();
  // Selecao is kept as a member: RefreshClick and a click on a column title read the list again
  // with it, so later typing in the panel has no effect until the filter is run again.
  Selecao = RegrasCobranca::MontarSelecao(f, hoje);
  DescricaoFiltro = Selecao.Descricao;
  DescricaoEmpresas = Selecao.DescricaoEmpresas;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    const TResumoCobranca r = CobrancaArquivos->Dados().Resumo(Selecao, hoje);
    Quantidade = r.Quantidade;
    TotalDebitos = r.Total;
    Faixas = r.Faixas;
    CobrancaArquivos->AbrirRecPag(Selecao, CampoOrdem, hoje);
  } catch (const ErroBanco& e) {
    // The wait cursor is taken off before the message, which waits for the user; the success path
    // has its own restore.
    QApplication::restoreOverrideCursor();
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", a listagem não foi lida: ") + e.Mensagem, kAtencao,
                    QStringLiteral("ERRO"));
    return false;
  }
  QApplication::restoreOverrideCursor();
  QLabel* const rotulos[] = {Ate30, Maior30, Maior60, Maior90};
  for (int i = 0; i < 4; ++i) rotulos[i]->setText(RegrasCobranca::RotuloFaixa(i, Faixas[size_t(i)]));
  setWindowTitle(RegrasCobranca::Legenda(Quantidade, TotalDebitos));
  mostrarLinhas();
  // For Preview and Imprime the panel stays as it is, since the print that asked for the listing
  // is still under way.
  if (sender != Imprime && sender != Preview) SaidaObjetos();
  return true;
}

// Hands out the data module's own list, so the module must exist. LinhaAtual can be called without
// it and then gives -1.
const std::vector<TLinhaCobranca>& TCobranca::Linhas() const { return CobrancaArquivos->RecPag; }
int TCobranca::LinhaAtual() const { return CobrancaArquivos ? CobrancaArquivos->Atual : -1; }

void TCobranca::mostrarLinhas() {
  // Clearing the grid and setting its cursor fire currentCellChanged; without this flag each
  // redraw would run Posicionar and read the title's data again.
  m_preenchendo = true;
  const bool multi = FormProceda->MultiEmpresa.Text == QLatin1String("S");
  // The marks are read once into a set, so the loop below looks them up in memory instead of
  // asking the database for each row. If the read fails the titles are shown without marks.
  QSet<qint64> marcas;
  try {
    for (qint64 m : TMarcasDados(FormProceda->Tmp).Lista()) marcas.insert(m);
  } catch (const ErroBanco&) {
  }
  DbgCobranca->clear();
  QStringList titulos;
  for (const auto& c : kColunasCobranca)
    if (multi || qstrcmp(c.Campo, "EMPRESA") != 0) titulos << QString::fromUtf8(c.Titulo);
  DbgCobranca->setColumnCount(int(titulos.size()));
  DbgCobranca->setHorizontalHeaderLabels(titulos);
  const auto& linhas = Linhas();
  DbgCobranca->setRowCount(int(linhas.size()));
  for (int i = 0; i < int(linhas.size()); ++i) {
    const TTitulo& t = linhas[size_t(i)].Titulo;
    const RegrasTitulo::TAtraso& a = linhas[size_t(i)].Atraso;
    // Must follow the order of kColunasCobranca, with the company first and only when its column
    // exists. A value out of step would appear under the wrong heading.
    QStringList v;
    if (multi) v << t.Empresa;
    v << t.Cliente << t.Documento << t.NumeroDocumento << t.DataDocumento.toString(QStringLiteral("dd/MM/yy"))
      << t.DataVencimento.toString(QStringLiteral("dd/MM/yy")) << dinheiroCobranca(t.ValorPrevisto)
      << QString::number(a.Dias) << dinheiroCobranca(a.Corrigido);
    const RegrasCobranca::TCores cor = RegrasCobranca::CorLinha(a.Dias, marcas.contains(t.Recno), false);
    for (int c = 0; c < int(v.size()); ++c) {
      auto* item = new QTableWidgetItem(v[c]);
      // Counted from the end, so the amount, the days and the corrected value are right-aligned in
      // both layouts: columns 6 to 8 of nine, or 5 to 7 of eight.
      if (c >= int(v.size()) - 3) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      item->setBackground(QColor(QRgb(cor.Fundo)));
      item->setForeground(QColor(QRgb(cor.Texto)));
      DbgCobranca->setItem(i, c, item);
    }
  }
  MontaDbg();
  // The cursor on the current title, whose customer and contacts were read
  // with the list (or are those shown): not read again.
  if (!linhas.empty()) DbgCobranca->setCurrentCell(qMax(0, CobrancaArquivos->Atual), 0);
  m_preenchendo = false;
  // The customer block and the contacts are redrawn even for an empty list, which clears what the
  // previous title had left there.
  mostrarBloco();
  mostrarOcorrencias();
}

QString TCobranca::CorDaLinha(int linha) const {
  // All cells of a row get the same background, so the first one answers for the row. A row that
  // does not exist gives an empty string.
  const QTableWidgetItem* item = DbgCobranca->item(linha, 0);
  return item ? item->background().color().name() : QString();
}

void TCobranca::MontaDbg() {
  const int largura = qMax(200, DbgCobranca->viewport()->width());
  const bool multi = FormProceda->MultiEmpresa.Text == QLatin1String("S");
  const std::vector<int> l = RegrasCobranca::LargurasTitulos(multi);
  for (int i = 0; i < int(l.size()) && i < DbgCobranca->columnCount(); ++i)
    DbgCobranca->setColumnWidth(i, largura * l[size_t(i)] / 100);
  const std::vector<int> o = RegrasCobranca::LargurasContatos();
  const int lo = qMax(200, DbgOcorrencia->viewport()->width());
  for (int i = 0; i < int(o.size()); ++i) DbgOcorrencia->setColumnWidth(i, lo * o[size_t(i)] / 100);
  DbgCobranca->horizontalHeader()->setStyleSheet(
      QStringLiteral("QHeaderView::section{background:#008080;color:white}"));
  DbgOcorrencia->horizontalHeader()->setStyleSheet(
      QStringLiteral("QHeaderView::section{background:#008080;color:white}"));
  for (int i = 0; i < DbgCobranca->columnCount(); ++i)
    if (QTableWidgetItem* h = DbgCobranca->horizontalHeaderItem(i))
      h->setForeground(i == ColunaOrdem ? QColor(0, 128, 0) : QColor(Qt::white));
}

void TCobranca::DbgCobrancaTitleClick(int coluna) {
  const bool multi = FormProceda->MultiEmpresa.Text == QLatin1String("S");
  // Turns a grid position into an index of kColunasCobranca. Without the company column, a click
  // on column 6 means entry 7, the days late, and the list is then ordered by
  // recpag.DATAVENCIMENTO.
  const int indice = multi ? coluna : coluna + 1;
  if (indice < 0 || indice >= int(std::size(kColunasCobranca))) return;
  const QString campo = QString::fromLatin1(kColunasCobranca[indice].Campo);
  // The calculated columns are ordered by what they are made of.
  ColunaOrdem = coluna;
  CampoOrdem = campo == QLatin1String("diasatraso") || campo == QLatin1String("corrigido")
                   ? QStringLiteral("recpag.DATAVENCIMENTO")
                   : QStringLiteral("recpag.") + campo;
  // A history or contact being typed is saved on its own title first.
  GravarClick();
  try {
    CobrancaArquivos->AbrirRecPag(Selecao, CampoOrdem, TCobrancaArquivos::Hoje());
  } catch (const ErroBanco& e) {
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", a listagem não foi lida: ") + e.Mensagem, kAtencao,
                    QStringLiteral("ERRO"));
    return;
  }
  mostrarLinhas();
}

void TCobranca::Posicionar(int linha) {
  if (!CobrancaArquivos || linha < 0 || linha >= int(Linhas().size())) return;
  // Typed text is saved before the data module moves, while the title it belongs to is still the
  // current one.
  if (m_historicoPendente) GravarClick();
  // A contact that cannot be saved is dropped, so it does not stay in editing under the next
  // title.
  if (CobrancaArquivos->OcorrenciaEditando && !CobrancaArquivos->GravarOcorrencia()) CobrancaArquivos->CancelarOcorrencia();
  CobrancaArquivos->Posicionar(linha);
  // The grid follows when the call did not come from the grid itself. The flag stops
  // setCurrentCell from calling this method again through currentCellChanged.
  if (DbgCobranca->currentRow() != linha) {
    m_preenchendo = true;
    DbgCobranca->setCurrentCell(linha, qMax(0, DbgCobranca->currentColumn()));
    m_preenchendo = false;
  }
  mostrarBloco();
  mostrarOcorrencias();
}

void TCobranca::mostrarBloco() {
  const TBlocoCliente& b = CobrancaArquivos->Bloco;
  Telefones->setText(b.Telefones);
  NomeVendedor->setText(b.NomeVendedor);
  TelefoneVendedor->setText(b.TelefoneVendedor);
  // Filling the history memo fires textChanged; without the flag every title merely looked at
  // would count as edited and be saved on the next move. With no current title the memo is
  // emptied.
  m_preenchendo = true;
  ObsCliente->setPlainText(b.ObsCliente);
  const TTitulo* t = CobrancaArquivos->Titulo();
  DbHistorico->setPlainText(t ? t->Historico : QString());
  m_preenchendo = false;
  mostrarStatus();
}

void TCobranca::mostrarStatus() {
  Status[0]->setText(CobrancaArquivos ? CobrancaArquivos->Status0 : QString());
  // Asks for the state of the keys at this moment, so MAI follows the Shift key held down and not
  // Caps Lock. It is refreshed on each key press that reaches eventFilter.
  const Qt::KeyboardModifiers m = QApplication::queryKeyboardModifiers();
  Status[1]->setText(m & Qt::ShiftModifier ? QStringLiteral("MAI") : QString());
  Status[2]->setText(QStringLiteral("NUM"));
  Status[3]->setText(CobrancaArquivos ? CobrancaArquivos->Status3 : QString());
}

void TCobranca::mostrarOcorrencias() {
  // Each setItem below fires cellChanged; the flag makes ocorrenciaEditada ignore them, so loaded
  // values are not sent back as edits.
  m_preenchendo = true;
  const auto& lista = CobrancaArquivos->Ocorreu;
  DbgOcorrencia->setRowCount(int(lista.size()));
  for (int i = 0; i < int(lista.size()); ++i) {
    const TOcorrencia& o = lista[size_t(i)];
    const QString v[] = {o.Contatado.toString(QStringLiteral("dd/MM/yyyy hh:mm")), o.Contato,
                         o.Retornar.isValid() ? o.Retornar.toString(QStringLiteral("dd/MM/yy hh:mm")) : QString(),
                         o.Ocorrencia, o.Operador, o.Documento};
    for (int c = 0; c < 6; ++c) {
      auto* item = new QTableWidgetItem(v[c]);
      // The contact time and the operator cannot be typed over and are shown in grey.
      const bool leitura = c == 0 || c == 4;
      if (leitura) {
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        item->setBackground(QColor(0xC0, 0xC0, 0xC0));
      } else if (o.Recno % 2 == 1) {
        item->setBackground(QColor(0xDF, 0xEF, 0xFF));
      }
      DbgOcorrencia->setItem(i, c, item);
    }
  }
  const int atual = CobrancaArquivos->OcorrenciaAtual;
  // Column 0 is read-only, so the cursor is put on column 1 or further right. An index of -1 means
  // no contact, and then the memo is emptied.
  if (atual >= 0) DbgOcorrencia->setCurrentCell(atual, qMax(1, DbgOcorrencia->currentColumn()));
  DBMemo1->setPlainText(atual >= 0 ? lista[size_t(atual)].Observacao : QString());
  m_preenchendo = false;
}

void TCobranca::ocorrenciaEditada(int linha, int coluna) {
  // Cells filled by the code arrive here too and are turned away by the flag. For a real edit the
  // row becomes the current contact first, because DefinirOcorrencia is given just a field and a
  // value.
  if (m_preenchendo || !CobrancaArquivos || coluna < 0 || coluna >= 6) return;
  CobrancaArquivos->OcorrenciaAtual = linha;
  const QTableWidgetItem* item = DbgOcorrencia->item(linha, coluna);
  if (!CobrancaArquivos->DefinirOcorrencia(QString::fromLatin1(kColunasOcorrencia[coluna].Campo),
                                           item ? item->text() : QString()))
    focar(DbgOcorrencia);
}

bool TCobranca::selecionado(qint64 recno) const {
  try {
    return TMarcasDados(FormProceda->Tmp).Marcado(recno);
  } catch (const ErroBanco&) {
    // A mark that cannot be read counts as not set.
    return false;
  }
}

void TCobranca::DuploClick() {
  // Switches the mark of the current title, from either grid. A contact in editing is saved first,
  // and if that is refused the mark stays as it was.
  if (CobrancaArquivos->OcorrenciaEditando && !CobrancaArquivos->GravarOcorrencia()) return;
  const TTitulo* t = CobrancaArquivos->Titulo();
  if (!t) return;
  try {
    TMarcasDados marcas(FormProceda->Tmp);
    if (marcas.Marcado(t->Recno))
      marcas.Desmarcar(t->Recno);
    else
      marcas.Marcar(t->Recno);
  } catch (const ErroBanco& e) {
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", a marca não foi gravada: ") + e.Mensagem, kAtencao,
                    QStringLiteral("ERRO"));
    return;
  }
  // The marks are read again with the redraw, which gives the row its new colour.
  mostrarLinhas();
}

// --- contacts ----------------------------------------------------------------------

void TCobranca::focar(QWidget* w) {
  if (w == DbgOcorrencia && CobrancaArquivos && !CobrancaArquivos->CampoSelecionado.isEmpty()) {
    // CampoSelecionado names the column to go to. Letter case is ignored because the table mixes
    // both, as in "operador" and "CONTATO". An unknown name leaves the cursor where it is.
    for (int c = 0; c < 6; ++c)
      if (CobrancaArquivos->CampoSelecionado.compare(QLatin1String(kColunasOcorrencia[c].Campo),
                                                     Qt::CaseInsensitive) == 0)
        DbgOcorrencia->setCurrentCell(qMax(0, CobrancaArquivos->OcorrenciaAtual), c);
  }
  if (w) w->setFocus();
}

void TCobranca::IncluirClick() {
  if (!CobrancaArquivos->IncluirOcorrencia()) {
    focar(DbgOcorrencia);
    return;
  }
  mostrarOcorrencias();
  DbgOcorrencia->setFocus();
  // Column 1, the contact's name, is the first one that can be typed in; the time in column 0
  // cannot.
  DbgOcorrencia->setCurrentCell(CobrancaArquivos->OcorrenciaAtual, 1);
}

void TCobranca::GravarClick() {
  // The common saving step, also run before the list is read again, sorted or covered by the
  // filter panel. The history goes first and, if refused, gets the focus and ends the step before
  // the contact is tried. With nothing pending it changes nothing.
  if (!CobrancaArquivos) return;
  if (m_historicoPendente) {
    m_historicoPendente = false;
    if (!CobrancaArquivos->GravarHistorico(DbHistorico->toPlainText())) {
      DbHistorico->setFocus();
      return;
    }
    mostrarStatus();
  }
  if (!CobrancaArquivos->OcorrenciaEditando) return;
  if (!CobrancaArquivos->GravarOcorrencia()) {
    focar(DbgOcorrencia);
    return;
  }
  const int atual = CobrancaArquivos->OcorrenciaAtual;
  mostrarOcorrencias();
  if (atual >= 0) DbgOcorrencia->setCurrentCell(atual, 1);
}

void TCobranca::CancelarClick() {
  if (m_historicoPendente) {
    m_historicoPendente = false;
    // Fills the memo again from the title, which undoes what was typed and not yet saved.
    mostrarBloco();
  }
  CobrancaArquivos->CancelarOcorrencia();
  mostrarOcorrencias();
}

void TCobranca::ExcluirClick() {
  if (Excluir->isHidden()) return;
  // ConsultaOcorreu decides what the button acts on: the current title, handed to
  // RecPagBeforeDelete, or the current contact, excluded below.
  if (!ConsultaOcorreu) {
    if (CobrancaArquivos->Titulo()) CobrancaArquivos->RecPagBeforeDelete();
    return;
  }
  if (!CobrancaArquivos->Ocorrencia()) return;
  // The question is asked just when the option is on, and then any answer other than SIM keeps the
  // contact.
  if (FormProceda->OpcaoAtiva(QStringLiteral("confirmaexclusao")) &&
      MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", Deseja Excluir este Registro ?"), kResponda,
                      QStringLiteral("?")) != QLatin1String("SIM"))
    return;
  CobrancaArquivos->ExcluirOcorrencia();
  mostrarOcorrencias();
}

// --- keyboard -------------------------------------------------------------------------

void TCobranca::keyPressEvent(QKeyEvent* evento) {
  if (evento->key() == Qt::Key_Escape) {
    // With a panel open, Esc closes it and the screen stays. With no panel and no contact in
    // editing, it leaves through SairClick.
    if (PnFiltro->isVisible() || PnPagamento->isVisible() || PnImprimir->isVisible() ||
        (CobrancaArquivos && CobrancaArquivos->OcorrenciaEditando))
      SaidaObjetos();
    else
      SairClick();
    return;
  }
  if (evento->key() == Qt::Key_Insert && Incluir->isEnabled()) {
    IncluirClick();
    return;
  }
  QWidget::keyPressEvent(evento);
}

bool TCobranca::eventFilter(QObject* objeto, QEvent* evento) {
  // Sees the events of the grids and edits before they do: returning true consumes the event,
  // returning false lets the control handle it as usual.
  if (evento->type() == QEvent::FocusIn) {
    if (objeto == DbgOcorrencia) {
      // The mode follows the focus of the two grids and is what RefreshClick and ExcluirClick
      // consult. Focus on any other control leaves it unchanged, so it still holds while a button
      // is being used.
      ConsultaOcorreu = true;
      Incluir->setEnabled(true);
      Gravar->setEnabled(true);
    } else if (objeto == DbgCobranca) {
      ConsultaOcorreu = false;
      Incluir->setEnabled(false);
      Gravar->setEnabled(false);
    } else if (auto* e = qobject_cast<QLineEdit*>(objeto)) {
      e->setStyleSheet(QStringLiteral("background:#ffff80"));
    }
    return false;
  }
  if (evento->type() == QEvent::FocusOut) {
    if (auto* e = qobject_cast<QLineEdit*>(objeto)) {
      e->setStyleSheet(QString());
      // The corrected value is worked out when the field is left, not at each key. The argument is
      // true for the discount and false for the charges.
      if (e == PgEncargos) RecalcularCorrigido(false);
      if (e == PgDesconto) RecalcularCorrigido(true);
    }
    return false;
  }
  if (evento->type() == QEvent::ContextMenu) {
    // A right click opens the help topic named after the control.
    FormProceda->ChamaAjuda(objeto->objectName());
    return true;
  }
  if (evento->type() == QEvent::MouseMove) {
    ReiniciarTempoFilme();
    return false;
  }
  if (evento->type() != QEvent::KeyPress) return false;
  auto* k = static_cast<QKeyEvent*>(evento);
  ReiniciarTempoFilme();
  mostrarStatus();
  const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
  if (k->key() == Qt::Key_Escape) {
    // Handled here and consumed, because a key the control does not use goes on to its parent and
    // the same step would run twice.
    keyPressEvent(k);
    return true;
  }
  if (k->key() == Qt::Key_Insert && Incluir->isEnabled()) {
    IncluirClick();
    return true;
  }
  if (k->text() == QLatin1String(".") && (objeto == PagamentoJuros || objeto == PgEncargos || objeto == PgDesconto)) {
    // Lets the point of the numeric keypad serve as the decimal comma in the three payment fields:
    // typing 2.5 enters 2,5.
    static_cast<QLineEdit*>(objeto)->insert(QStringLiteral(","));
    return true;
  }
  if (objeto == DbgCobranca && enter) {
    const int c = DbgCobranca->currentColumn();
    // Enter moves one column to the right and stops at the last one, without changing the title.
    if (c + 1 < DbgCobranca->columnCount()) DbgCobranca->setCurrentCell(DbgCobranca->currentRow(), c + 1);
    return true;
  }
  if (objeto == DbgOcorrencia) {
    const int c = DbgOcorrencia->currentColumn();
    // The lookup applies to column 3 and needs a current contact. The chosen text is stored and
    // saved at once; closing the lookup without a choice leaves the contact as it was. The result
    // is read straight after PesquisaF3 returns.
    if (k->key() == Qt::Key_F3 && c == 3 && CobrancaArquivos->Ocorrencia()) {
      QString escolha;
      ArgumentosPesquisaF3 a;
      a.Tabela = QStringLiteral("TabOco");
      a.Banco = QStringLiteral("VarnelRede");
      a.Coluna1 = QStringLiteral("Ocorrencia");
      a.Titulo = QStringLiteral("Tipos de Ocorrências");
      a.Resultado = &escolha;
      FormProceda->PesquisaF3(a);
      if (!escolha.isEmpty()) {
        CobrancaArquivos->DefinirOcorrencia(QStringLiteral("OCORRENCIA"), escolha);
        GravarClick();
      }
      return true;
    }
    if (enter) {
      if (c + 1 < DbgOcorrencia->columnCount()) {
        DbgOcorrencia->setCurrentCell(DbgOcorrencia->currentRow(), c + 1);
      } else {
        // Enter on the last column completes the contact: it is saved and the cursor returns to
        // the start of the row.
        GravarClick();
        DbgOcorrencia->setCurrentCell(DbgOcorrencia->currentRow(), 0);
      }
      return true;
    }
    return false;
  }
  if (objeto == DbgParcelamento && k->key() == Qt::Key_F3 && DbgParcelamento->currentColumn() == 5) {
    lerPlano();
    return true;
  }
  auto* controle = qobject_cast<QWidget*>(objeto);
  // Enter works like Tab inside the filter panel. MaiorValor is the last field, so from there it
  // goes round to the customer instead of on to the check boxes.
  if (enter && PnFiltro->isVisible() && controle && PnFiltro->isAncestorOf(controle)) {
    if (objeto == MaiorValor)
      ClienteFilter->setFocus();
    else
      focusNextChild();
    return true;
  }
  if (enter && PnPagamento->isVisible() && qobject_cast<QLineEdit*>(objeto)) {
    focusNextChild();
    return true;
  }
  return false;
}

// --- the module entry ----------------------------------------------------------------

bool EntradaEditarCobranca(const QStringList& argumentos) {
  if (!FormProceda) return false;
  // An open screen is used again instead of creating a second one. A new one has no parent and is
  // freed when it closes.
  TCobranca* tela = Cobranca ? Cobranca.data() : new TCobranca;
  tela->EditarCobranca(argumentos.value(0));
  // With a record number the screen is opened for that title and maximised; value(0) gives an
  // empty string when there are no arguments, and the general listing is shown at normal size.
  if (!argumentos.value(0).trimmed().isEmpty()) tela->showMaximized();
  tela->raise();
  tela->activateWindow();
  return true;
}
