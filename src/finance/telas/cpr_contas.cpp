/*
 * Lists, filters and edits the financial titles of one account kind at a time, from the active
 * table or the history table. Choosing a kind runs EditarContasRecPag, which sets buttons,
 * colours, base condition and order; FiltroSigaClick then builds the extra conditions and
 * AbrirContas reads the rows into m_linhas, from which the grid is painted. Typing in a cell or
 * footer field passes through Digitar to the CprArquivos module, whose RecPag is the title being
 * worked on. The module reads the screen from its Tela, so sincronizarModulo goes before a module
 * rule and depoisDoModulo after it. The functions at the end open the screen by kind or by record
 * number.
 */
#include "finance/telas/cpr_contas.h"

#include <QApplication>
#include <tuple>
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
#include <QListWidget>
#include <QMouseEvent>
#include <QScreen>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "finance/cpr_arquivos.h"
#include "platform/aplicacao.h"
#include "schema/carga_configuracao.h"
#include "schema/generico_db.h"
#include "shared/janelas_ajudas.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"

// Points to the open screen, or is null. The constructor sets it and the destructor clears it, so
// code that keeps its own copy of the pointer must not use it after the window closes.
TCprContas* CprContas = nullptr;

namespace {

// Yellow marks the field that has the focus; silver marks fields that cannot be changed, in the
// history view and when a single title is open.
const QColor kAmarelo(0xFF, 0xFF, 0x80);
const QColor kPrata(0xC0, 0xC0, 0xC0);

// Takes a colour as red-green-blue from the high byte down: 0x112233 gives red 17, green 34, blue
// 51. MontaDbg needs the opposite byte order and swaps it there.
QColor rgb(unsigned v) { return QColor(int((v >> 16) & 0xFF), int((v >> 8) & 0xFF), int(v & 0xFF)); }

// An invalid date gives an empty text, so an unpaid title shows a blank payment cell.
QString textoDataContas(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }
QString textoValor(double v) { return RotinasNumero::TextoAgrupado(v, 2, 15); }

// Sets both Base and Window because line edits and the grid paint their background with Base,
// while labels and frames use Window. Labels also need autoFillBackground, or the colour would not
// be drawn. With the default, invalid `letra` the text colour stays as it was.
void colorir(QWidget* w, const QColor& fundo, const QColor& letra = QColor()) {
  QPalette p = w->palette();
  p.setColor(QPalette::Base, fundo);
  p.setColor(QPalette::Window, fundo);
  if (letra.isValid()) {
    p.setColor(QPalette::WindowText, letra);
    p.setColor(QPalette::Text, letra);
  }
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

// The caption of a grid column.
QString tituloColuna(const QString& campo, const QString& rotuloCliente) {
  // Built once, on the first call. CLIENTE is not in it because its caption changes with the
  // account kind, and a field without an entry shows its own name.
  static const QMap<QString, QString> titulos = {
      {QStringLiteral("EMPRESA"), QStringLiteral("Empresa")},
      {QStringLiteral("DOCUMENTO"), QStringLiteral("Documento")},
      {QStringLiteral("DATADOCUMENTO"), QStringLiteral("Emissão")},
      {QStringLiteral("DATAVENCIMENTO"), QStringLiteral("Vencimento")},
      {QStringLiteral("VALORPREVISTO"), QStringLiteral("Previsto")},
      {QStringLiteral("DATAPAGAMENTO"), QStringLiteral("Pagamento")},
      {QStringLiteral("VALORREAL"), QStringLiteral("Pago")},
      {QStringLiteral("CONCILIADO"), QStringLiteral("Conc")},
      {QStringLiteral("DiasAtraso"), QStringLiteral("Dias")},
      {QStringLiteral("Corrigido"), QStringLiteral("Corrigido")},
      {QStringLiteral("numeroprotocolo"), QStringLiteral("NFSe")},
      {QStringLiteral("nf"), QStringLiteral("NF")}};
  if (campo == QLatin1String("CLIENTE")) return rotuloCliente;
  return titulos.value(campo, campo);
}

// The comparison is case-sensitive, so names must be spelled as RegrasContas::ColunasGrade spells
// them ("nf" but "DOCUMENTO"). An unknown name gives an empty cell. Days late and the corrected
// value come from l.Atraso, as they are calculated and not part of the title.
QString valorDaColuna(const TLinhaConta& l, const QString& campo) {
  const TTitulo& t = l.Titulo;
  if (campo == QLatin1String("EMPRESA")) return t.Empresa;
  if (campo == QLatin1String("CLIENTE")) return t.Cliente;
  if (campo == QLatin1String("DOCUMENTO")) return t.Documento;
  if (campo == QLatin1String("DATADOCUMENTO")) return textoDataContas(t.DataDocumento);
  if (campo == QLatin1String("DATAVENCIMENTO")) return textoDataContas(t.DataVencimento);
  if (campo == QLatin1String("VALORPREVISTO")) return textoValor(t.ValorPrevisto);
  if (campo == QLatin1String("DATAPAGAMENTO")) return textoDataContas(t.DataPagamento);
  // Zero paid is shown as blank, to tell an unpaid title at a glance; a zero expected value is
  // still written out.
  if (campo == QLatin1String("VALORREAL")) return t.ValorReal != 0 ? textoValor(t.ValorReal) : QString();
  if (campo == QLatin1String("CONCILIADO")) return t.Conciliado;
  if (campo == QLatin1String("nf")) return t.Nf;
  if (campo == QLatin1String("numeroprotocolo")) return t.NumeroProtocolo;
  if (campo == QLatin1String("DiasAtraso")) return QString::number(l.Atraso.Dias);
  if (campo == QLatin1String("Corrigido"))
    return RotinasNumero::TextoAgrupado(l.Atraso.Corrigido, RotinasNumero::DecimaisConfigurados(), 15);
  return {};
}

double numeroDoHub(const QString& texto) { return RotinasNumero::TextoParaValor(texto); }

// The hourglass while a listing is read.
struct Ampulheta {
  // Qt keeps override cursors on a stack, so each set needs one restore. Tying the pair to an
  // object's life restores the cursor on early returns and exceptions too.
  Ampulheta() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~Ampulheta() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

// --- creation --------------------------------------------------------------------

TCprContas::TCprContas(QWidget* parent) : QWidget(parent, Qt::Window) {
  // Closing the window also destroys it, so the screen must be created with new, and nothing may
  // touch it once the close has been processed.
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("TCprContas"));
  CprContas = this;
  // GenericoDb is tested when the function runs, at closing, and not here, so it may be created or
  // destroyed in between.
  Translacao = [] { if (GenericoDb) GenericoDb->Translacao(); };
  // 1. The ledger data module lives as long as the screen.
  delete CprArquivos;
  // The previous module is deleted just above, so there is one at a time. It must exist before the
  // rest of the constructor, which writes Tela and Padroes into it.
  CprArquivos = new TCprArquivos;
  // The widgets have to exist first: the pictures, the kind list, the entry type checks and the
  // pick lists below all write into fields created here.
  montarTela();
  ligarPaineis();
  ligarCheques();
  ligarImpressao();
  // 6. The glyphs and the calendar pictures.
  carregarFiguras();
  // 2. The kind list, by the user's rights.
  CbTipoConta->clear();
  // The list holds just the kinds the user has the right to see. EntradaCbTipoContaChange relies
  // on this when it looks for an item by its text.
  CbTipoConta->addItems(RegrasContas::ItensTipoConta([](const QString& d) { return FormProceda->TemDireito(d); }));
  // Adding items to an empty combo selects the first one. Going back to -1 leaves no kind chosen
  // until the user or a caller picks one.
  CbTipoConta->setCurrentIndex(-1);
  // 3. Apportionment rules and the notice.
  FormProceda->Aviso(QStringLiteral("Fazendo Carga de Arquivos"));
  // A database error is written to the event log and the screen still opens, with the module
  // keeping the value it had. The two reads further down follow the same pattern.
  try {
    CprArquivos->Tela.RateioComLinhas = dados().RateioComLinhas();
  } catch (const ErroBanco& e) {
    FormProceda->RegistrarEvento(QStringLiteral("Financeiro"), e.Mensagem);
  }
  // 4. Default order, description and the entry types the filter starts with.
  SentidoOrdem = QStringLiteral("desc");
  DescricaoFiltro = QStringLiteral("Todo o Arquivo");
  // Items 0 to 2 are Normal, Distribuidor and Distribuído and start checked; the reconciliation
  // and cheque items, 3 to 6, start unchecked. This depends on the order in which montarFiltro
  // adds them.
  for (int i = 0; i < CbTipo->count(); ++i) CbTipo->item(i)->setCheckState(i < 3 ? Qt::Checked : Qt::Unchecked);
  // 5. The filter's pick lists.
  preencherCombos();
  // 7. This station's marks start empty; the entry defaults.
  try {
    TMarcasDados(FormProceda->Tmp).Limpar();
  } catch (const ErroBanco& e) {
    FormProceda->RegistrarEvento(QStringLiteral("Financeiro"), e.Mensagem);
  }
  FormProceda->Aviso(QStringLiteral("Assimilando Configuração"));
  try {
    // These defaults include the history templates that SecundarioEntrada uses to fill an empty
    // history.
    CprArquivos->Padroes = dados().Padroes();
  } catch (const ErroBanco& e) {
    FormProceda->RegistrarEvento(QStringLiteral("Financeiro"), e.Mensagem);
  }
  // An empty text takes the progress notice away.
  FormProceda->Aviso(QString());
}

TCprContas::~TCprContas() {
  // The test keeps a screen that is being destroyed from clearing the pointer to another one
  // created after it.
  if (CprContas == this) CprContas = nullptr;
  delete CprArquivos;
  // Set to null because other methods, such as sincronizarModulo and closeEvent, test the pointer
  // before they use the module.
  CprArquivos = nullptr;
}

TContasDados& TCprContas::dados() {
  // Created on first use, on the network database connection, and then kept; the returned
  // reference is valid as long as the screen.
  if (!m_dados) m_dados = std::make_unique<TContasDados>(FormProceda->VarnelRede);
  return *m_dados;
}

QString TCprContas::apelido() const { return FormProceda->ApelidoUsuario.Text; }

QDate TCprContas::hoje() const {
  // Takes the working date from the first ten characters of the program's date display:
  // "05/03/2024 Terça" gives 5 March 2024. If they are not a date, the computer's own date is
  // used.
  const QDate d = QDate::fromString(FormProceda->DataDisplay.Text.left(10), QStringLiteral("dd/MM/yyyy"));
  return d.isValid() ? d : QDate::currentDate();
}

// The view has no variable of its own: the history is active exactly when the `Ativo` button is
// not hidden. isHidden reads the button's own flag, so the answer is right even before the window
// is shown, when isVisible would be false. Showing or hiding that button therefore changes the
// table, the filter and what may be edited.
bool TCprContas::historicoAtivo() const { return !Ativo->isHidden(); }
// Any text other than "N", even an empty one, counts as several companies and shows the company
// column.
bool TCprContas::empresaVisivel() const { return FormProceda->MultiEmpresa.Text != QLatin1String("N"); }
bool TCprContas::protocoloVisivel() const {
  return FormProceda->OpcaoAtiva(QStringLiteral("contavisivelprotocolonfse"));
}
// The table name also prefixes the sort field in DbgRecPagTitleClick, so a sort field built for
// one view does not fit the other.
QString TCprContas::tabela() const { return historicoAtivo() ? QStringLiteral("hstconta") : QStringLiteral("recpag"); }

// Builds the toolbar, grid and footer inside the main layout. The filter and print panels are
// children without a place in that layout, so they float over the grid and mostrarPainel positions
// them.
void TCprContas::montarTela() {
  auto* raiz = new QVBoxLayout(this);
  raiz->setContentsMargins(2, 2, 2, 2);
  raiz->setSpacing(2);

  PnIconis = new QFrame(this);
  PnIconis->setObjectName(QStringLiteral("PnIconis"));
  // Two rows of buttons, so the window fits a 1024 px screen.
  auto* linhas = new QVBoxLayout(PnIconis);
  linhas->setContentsMargins(4, 2, 4, 2);
  linhas->setSpacing(2);
  auto* barra = new QHBoxLayout;
  auto* barra2 = new QHBoxLayout;
  linhas->addLayout(barra);
  linhas->addLayout(barra2);
  CbTipoConta = new QComboBox(PnIconis);
  CbTipoConta->setObjectName(QStringLiteral("CbTipoConta"));
  CbTipoConta->setMinimumWidth(120);
  barra->addWidget(CbTipoConta);
  CorCpr = new QLabel(PnIconis);
  CorCpr->setObjectName(QStringLiteral("CorCpr"));
  CorCpr->setMinimumWidth(110);
  CorCpr->setAlignment(Qt::AlignCenter);
  barra->addWidget(CorCpr);
  // Takes the member pointer by reference and fills it. The object name matters: aplicarBotoes
  // finds the buttons by it with findChild, so a renamed button would silently stop following the
  // kind's rules. An empty `clique` connects nothing.
  const auto botao = [&](QToolButton*& b, const char* nome, const char* texto, QWidget* pai, QLayout* layout,
                         std::function<void()> clique) {
    b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(QString::fromUtf8(texto));
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    if (layout) layout->addWidget(b);
    if (clique) connect(b, &QToolButton::clicked, this, clique);
  };
  // The name is looked up in Ganchos when the button is clicked, so the function behind it can be
  // registered after the button is built. Since only the pointer is captured, the argument must be
  // a string literal.
  const auto gancho = [this](const char* nome) { return [this, nome] { Gancho(QString::fromLatin1(nome)); }; };
  botao(Incluir, "Incluir", "Incluir", PnIconis, barra, [this] { IncluirClick(); });
  botao(Gravar, "Gravar", "Gravar", PnIconis, barra, [this] { GravarClick(); });
  botao(Cancelar, "Cancelar", "Cancelar", PnIconis, barra, [this] { CancelarClick(); });
  botao(Alterar, "Alterar", "Alterar", PnIconis, barra, [this] { CancelarClick(); });
  botao(Excluir, "Excluir", "Excluir", PnIconis, barra, [this] { ExcluirClick(); });
  botao(Refresh, "Refresh", "Atualizar", PnIconis, barra, [this] { RefreshClick(); });
  // `FiltroOff` and `FiltroOn` open the same panel. One of the two is shown at a time, and which
  // one tells the user whether a filter is in force.
  botao(FiltroOff, "FiltroOff", "Filtro", PnIconis, barra, [this] { FiltroOffClick(); });
  botao(FiltroOn, "FiltroOn", "Filtro Ativo", PnIconis, barra, [this] { FiltroOffClick(); });
  // Passing the button itself matters: EscolheImpressao prints directly for `Imprime` and chooses
  // viewing for other senders, this one included.
  botao(Imprimir, "Imprimir", "Imprimir", PnIconis, barra, [this] { EscolheImpressao(Imprimir); });
  botao(Rateio, "Rateio", "R&ateio", PnIconis, barra2, gancho("Rateio"));
  botao(Distribuir, "Distribuir", "Distrib&uir", PnIconis, barra2, gancho("Distribuir"));
  botao(Clonar, "Clonar", "Clonar", PnIconis, barra2, gancho("Clonar"));
  botao(Comissao, "Comissao", "Comissão", PnIconis, barra2, gancho("Comissao"));
  botao(BtBaixaMultipla, "BtBaixaMultipla", "Baixa &Múltipla", PnIconis, barra2, gancho("BtBaixaMultipla"));
  botao(Cheque, "Cheque", "Cheque", PnIconis, barra2, gancho("Cheque"));
  botao(BtRecibo, "BtRecibo", "Recibo", PnIconis, barra2, gancho("BtRecibo"));
  botao(BtBoleto, "BtBoleto", "&Boleto", PnIconis, barra2, gancho("BtBoleto"));
  botao(Custodia, "Custodia", "Custódia", PnIconis, barra2, gancho("Custodia"));
  botao(Perdido, "Perdido", "Perdido", PnIconis, barra2, gancho("Perdido"));
  botao(AtivarPerdido, "AtivarPerdido", "Reativar", PnIconis, barra2, gancho("AtivarPerdido"));
  botao(Historico, "Historico", "Histórico", PnIconis, barra2, [this] { HistoricoClick(); });
  botao(Ativo, "Ativo", "Ativo de Lançamentos", PnIconis, barra2, [this] { AtivoClick(); });
  botao(Agrupar, "Agrupar", "Agrupar", PnIconis, barra2, [this] { AgruparClick(); });
  botao(BtNfeServico, "BtNfeServico", "NFS-e", PnIconis, barra2, gancho("BtNfeServico"));
  barra2->addStretch(1);
  barra->addStretch(1);
  botao(Sair, "Sair", "Sair", PnIconis, barra, [this] { SairClick(); });
  raiz->addWidget(PnIconis);
  // The activated signal comes from a choice by the user and not from setCurrentIndex, so code
  // that selects a kind has to call CbTipoContaChange itself.
  connect(CbTipoConta, &QComboBox::activated, this, [this](int) { CbTipoContaChange(); });

  PnGrade = new QFrame(this);
  PnGrade->setObjectName(QStringLiteral("PnGrade"));
  auto* grade = new QVBoxLayout(PnGrade);
  grade->setContentsMargins(0, 0, 0, 0);
  DbgRecPag = new QTableWidget(PnGrade);
  DbgRecPag->setObjectName(QStringLiteral("DbgRecPag"));
  DbgRecPag->setSelectionBehavior(QAbstractItemView::SelectRows);
  DbgRecPag->setSelectionMode(QAbstractItemView::SingleSelection);
  DbgRecPag->verticalHeader()->setDefaultSectionSize(20);
  DbgRecPag->verticalHeader()->hide();
  DbgRecPag->setMinimumSize(900, 360);
  grade->addWidget(DbgRecPag);
  auto* status = new QHBoxLayout;
  // Four status boxes, of which the last takes the spare width. Box 0 shows the edit state and box
  // 3 the hints of the data module.
  for (int i = 0; i < 4; ++i) {
    Status[i] = new QLabel(PnGrade);
    Status[i]->setObjectName(QStringLiteral("Status%1").arg(i));
    Status[i]->setFrameShape(QFrame::Panel);
    Status[i]->setFrameShadow(QFrame::Sunken);
    status->addWidget(Status[i], i == 3 ? 1 : 0);
  }
  Status[0]->setMinimumWidth(90);
  grade->addLayout(status);
  raiz->addWidget(PnGrade, 1);
  // itemChanged is also emitted when the program fills a cell. m_preenchendo stops those, since
  // otherwise painting a row would count as typing and open an edit. The connection ends with the
  // object that m_fim.Contexto() returns, not with the screen.
  connect(DbgRecPag, &QTableWidget::itemChanged, m_fim.Contexto(), [this](QTableWidgetItem* item) {
    if (m_preenchendo || !item) return;
    Digitar(m_colunas.value(item->column()), item->text());
  });
  // Moving between columns of one row is ignored. A new row goes through Posicionar, which saves a
  // pending edit first. If that is refused, the cursor goes back to the former row, with
  // m_preenchendo set so that the way back is not handled as another move.
  connect(DbgRecPag, &QTableWidget::currentCellChanged, this, [this](int linha, int, int anterior, int) {
    if (m_preenchendo || linha == anterior || linha < 0) return;
    if (!Posicionar(linha)) {
      m_preenchendo = true;
      DbgRecPag->setCurrentCell(anterior, 1);
      m_preenchendo = false;
    }
  });
  // An index outside m_colunas gives an empty field name, which matches none of the column cases
  // in DuploClick.
  connect(DbgRecPag, &QTableWidget::cellDoubleClicked, this, [this](int, int coluna) {
    DuploClick(m_colunas.value(coluna));
  });
  connect(DbgRecPag->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int coluna) { DbgRecPagTitleClick(coluna); });

  PnRodape = new QFrame(this);
  PnRodape->setObjectName(QStringLiteral("PnRodape"));
  auto* rodape = new QGridLayout(PnRodape);
  rodape->setContentsMargins(4, 2, 4, 2);
  const auto rotulo = [&](QLabel*& l, const char* nome, const char* texto, int linha, int coluna) {
    l = new QLabel(QString::fromUtf8(texto), PnRodape);
    l->setObjectName(QString::fromLatin1(nome));
    rodape->addWidget(l, linha, coluna);
  };
  // Creates a footer field tied to a title field through its "Campo" property. textChanged is also
  // emitted by setText, so mostrarRodape must fill the fields with m_preenchendo set. An empty
  // `campo` makes a field that displays text and never writes to the title.
  const auto edit = [&](QLineEdit*& e, const char* nome, const char* campo, int linha, int coluna) {
    e = new QLineEdit(PnRodape);
    e->setObjectName(QString::fromLatin1(nome));
    e->setProperty("Campo", QString::fromLatin1(campo));
    e->installEventFilter(this);
    rodape->addWidget(e, linha, coluna);
    if (*campo)
      connect(e, &QLineEdit::textChanged, this, [this, e](const QString& texto) {
        if (!m_preenchendo) Digitar(e->property("Campo").toString(), texto);
      });
  };
  // The four register tables of the footer: caption and picture open the
  // table's editor.
  const auto tabela = [&](QLabel*& l, QToolButton*& figura, const char* nome, const char* imagem, const char* texto,
                          int coluna, std::function<void()> clique) {
    auto* linha = new QHBoxLayout;
    linha->setSpacing(2);
    figura = new QToolButton(PnRodape);
    figura->setObjectName(QString::fromLatin1(imagem));
    figura->setAutoRaise(true);
    figura->setFocusPolicy(Qt::NoFocus);
    connect(figura, &QToolButton::clicked, this, clique);
    l = new QLabel(QString::fromUtf8(texto), PnRodape);
    l->setObjectName(QString::fromLatin1(nome));

    // A QLabel has no click signal. The label is entered in m_cliquesRotulos with its action, and
    // eventFilter runs that action when the left button is released over it.
    l->setCursor(Qt::PointingHandCursor);
    l->installEventFilter(this);
    m_cliquesRotulos.insert(l, clique);
    linha->addWidget(figura);
    linha->addWidget(l, 1);
    rodape->addLayout(linha, 0, coluna);
  };
  tabela(LbCustoPrincipal, ImCustoPrincipal, "LbCustoPrincipal", "ImCustoPrincipal", "Centro de Resultado", 0,
         [this] { LbCustoPrincipalClick(); });
  edit(ECustoPrincipal, "ECustoPrincipal", "CUSTOPRINCIPAL", 1, 0);
  tabela(LbCustoSecundario, ImCustoSecundario, "LbCustoSecundario", "ImCustoSecundario", "Plano de Contas", 1,
         [this] { ImCustoSecundarioClick(); });
  edit(ECustoSecundario, "ECustoSecundario", "CUSTOSECUNDARIO", 1, 1);
  tabela(LbForma, ImForma, "LbForma", "ImForma", "Forma de Pagamento", 2, [this] { LbFormaClick(); });
  edit(EformaPagamento, "EformaPagamento", "FORMAPAGAMENTO", 1, 2);
  tabela(LbDeposito, ImDeposito, "LbDeposito", "ImDeposito", "Conta Depósito", 3, [this] { LbDepositoClick(); });
  edit(EContaCorrente, "EContaCorrente", "CLIENTECONTA", 1, 3);
  // Each table's caption and picture say what a click opens.
  for (const auto& [rotuloTabela, figura, tabelaEditada] :
       {std::tuple{LbCustoPrincipal, ImCustoPrincipal, "Centro de Resultado"},
        std::tuple{LbCustoSecundario, ImCustoSecundario, "Plano de Contas"},
        std::tuple{LbForma, ImForma, "Forma de Pagamento"}, std::tuple{LbDeposito, ImDeposito, "Conta Corrente"}}) {
    // This has to come after the calls to tabela() above, as the tuples copy the pointers those
    // calls fill in.
    const QString dica = QStringLiteral("Click aqui para Editar a Tabela de ") + QString::fromUtf8(tabelaEditada);
    rotuloTabela->setToolTip(dica);
    figura->setToolTip(dica);
  }
  CorCpr->installEventFilter(this);
  // The coloured kind label works like the cost centre caption and opens the same table.
  m_cliquesRotulos.insert(CorCpr, [this] { LbCustoPrincipalClick(); });
  rotulo(LbHistorico, "LbHistorico", "Histórico", 2, 0);
  edit(EHistorico, "EHistorico", "HISTORICO", 3, 0);
  // edit() has already put the field in a single cell; adding it again moves it to one that spans
  // two columns.
  rodape->addWidget(EHistorico, 3, 0, 1, 2);
  rotulo(LbDocumento, "LbDocumento", "Cheque / Cartão / Banco / Boleto", 2, 2);
  edit(ECheque, "ECheque", "NUMERODOCUMENTO", 3, 2);
  rotulo(LbTipoLancamento, "LbTipoLancamento", "Tipo de Lançamento", 2, 3);
  ELancamento = new QComboBox(PnRodape);
  ELancamento->setObjectName(QStringLiteral("ELancamento"));
  ELancamento->addItems({TipoLancamento::Normal, TipoLancamento::Distribuido, TipoLancamento::Distribuidor});
  rodape->addWidget(ELancamento, 3, 3);
  // textActivated comes from a choice by the user, so the setCurrentIndex in mostrarRodape does
  // not get here. A distributor title that already has an auxiliary document is handed to
  // ELancamentoChange; other titles just have the field written through Digitar.
  connect(ELancamento, &QComboBox::textActivated, this, [this](const QString& t) {
    const TTitulo* atual = tituloAtual();
    if (atual && atual->TipoLancamento == TipoLancamento::Distribuidor && !atual->DocumentoAuxiliar.isEmpty()) {
      ELancamentoChange();
      return;
    }
    Digitar(QStringLiteral("TIPOLANCAMENTO"), t);
  });
  rotulo(LbAtualizado, "LbAtualizado", "Atualizado", 0, 4);
  // The empty field name leaves this box without a link to the title: it shows the time and
  // operator of the last change.
  edit(DbAtualizado, "DbAtualizado", "", 1, 4);
  DbAtualizado->setReadOnly(true);
  auto* botoes = new QHBoxLayout;
  botao(BtRealizar, "BtRealizar", "Realizar", PnRodape, botoes, gancho("BtRealizar"));
  botao(Conciliar, "Conciliar", "Conciliar", PnRodape, botoes, gancho("Conciliar"));
  botao(BtElo, "BtElo", "Elo", PnRodape, botoes, [this] { BtEloClick(); });
  botao(Tessara, "Tessara", "Tessara", PnRodape, botoes, [this] { TessaraClick(); });
  rodape->addLayout(botoes, 3, 4);
  raiz->addWidget(PnRodape);

  PnFiltro = montarFiltro();
  PnImprimir = montarImpressao();
  PnFiltro->hide();
  PnImprimir->hide();
  // This is the starting state: no filter in force, and, as `Ativo` is hidden, the active table
  // and not the history.
  FiltroOn->hide();
  Ativo->hide();
  DbgRecPag->installEventFilter(this);
  // The filter panel is dragged by its title; a right click on any control
  // opens its help.
  new TArrastePainel(LbFiltro, PnFiltro);
  // LbFiltro is made inside montarFiltro, so the drag handles can only be attached after it. Both
  // the title and the free area of the panel move it.
  new TArrastePainel(PnFiltro, PnFiltro);
  LigarSocorro(this);
  ReiniciarTempoAoMover(this);
}

// Sets the pictures after the buttons exist, as the table below copies their pointers at this
// moment; a button created later would have to be added after its creation.
void TCprContas::carregarFiguras() {
  // The glyphs of the program's picture folder.
  const struct {
    QToolButton* botao;
    const char* arquivo;
  } figuras[] = {{Tessara, "tessara.bmp"},     {Agrupar, "modulo.bmp"},       {Preview, "preview.bmp"},
                 {Imprimir, "preview.bmp"},    {SigaImprimir, "siga.bmp"},    {Custodia, "custodia.bmp"},
                 {LimpaCampos, "del.bmp"},      {AnularFiltro, "cancelar.bmp"}, {Cancelar, "cancelar.bmp"},
                 {AtivarPerdido, "smile.bmp"},  {Perdido, "bomba.bmp"},       {Alterar, "alterar.bmp"},
                 {BtBaixaMultipla, "baixa.bmp"}, {Cheque, "recibo.bmp"},      {BtRecibo, "recibo.bmp"},
                 {Rateio, "rateio.bmp"},        {Distribuir, "distribuir.bmp"}, {BtBoleto, "boleto.bmp"},
                 {Ativo, "ativar.bmp"},         {Historico, "arquivar.bmp"},  {Excluir, "excluir.bmp"},
                 {Incluir, "incluir.bmp"},      {Clonar, "clone.bmp"},        {BtElo, "elo.bmp"},
                 {FiltroSiga, "filtrar.bmp"},   {FiltroOn, "filtroon.bmp"},   {FiltroOff, "filtroof.bmp"},
                 {Comissao, "aperto.bmp"},      {Imprime, "print.bmp"},       {Refresh, "refresh.bmp"},
                 {BtNfeServico, "nfese.bmp"},   {SaidaFiltro, "saida.bmp"},   {Sair, "saida.bmp"},
                 {SaidaImprimir, "saida.bmp"},  {Gravar, "gravar.bmp"},       {ImCustoPrincipal, "pasta.bmp"},
                 {ImCustoSecundario, "pasta.bmp"}, {ImForma, "pasta.bmp"},    {ImDeposito, "pasta.bmp"}};
  for (const auto& f : figuras) {
    const QPixmap figura = FiguraBmp(QString::fromLatin1(f.arquivo));
    f.botao->setIcon(QIcon(figura));
    // With no picture found, the button keeps an empty icon and its text-only style, so it stays
    // readable.
    if (figura.isNull()) continue;
    f.botao->setIconSize(figura.size());
    // The toolbar shows the caption under the picture, the panels beside it.
    if (f.botao->toolButtonStyle() == Qt::ToolButtonTextOnly)
      f.botao->setToolButtonStyle(f.botao->parentWidget() == PnIconis ? Qt::ToolButtonTextUnderIcon
                                                                       : Qt::ToolButtonTextBesideIcon);
  }
  // The calendar buttons share one picture, and montarFiltro collected them in m_calendarios for
  // this loop.
  for (QToolButton* b : m_calendarios) b->setIcon(QIcon(FiguraBmp(QStringLiteral("data.bmp"))));
}

// Builds the panel on a grid of six columns. The helpers share the counters `linha` and `coluna`,
// so the order of the calls below decides where each field appears, and also the order in which
// Enter moves through the date fields.
QFrame* TCprContas::montarFiltro() {
  auto* p = new QFrame(this);
  p->setObjectName(QStringLiteral("PnFiltro"));
  p->setFrameShape(QFrame::Box);
  p->setAutoFillBackground(true);
  auto* g = new QGridLayout(p);
  LbFiltro = new QLabel(QStringLiteral("Filtro"), p);
  LbFiltro->setObjectName(QStringLiteral("LbFiltro"));
  g->addWidget(LbFiltro, 0, 0, 1, 6);
  int linha = 1, coluna = 0;
  // A caption and its field, three pairs a row.
  const auto lugar = [&](QWidget* rotulo, QWidget* w) {
    g->addWidget(rotulo, linha, coluna);
    g->addWidget(w, linha, coluna + 1);
    coluna += 2;
    if (coluna >= 6) {
      coluna = 0;
      ++linha;
    }
  };
  // Returns the caption so a caller can keep it. The activity filter does, because its caption has
  // to be hidden together with its field.
  const auto pos = [&](QWidget* w, const QString& texto) {
    auto* l = new QLabel(texto, p);
    l->setBuddy(w);
    lugar(l, w);
    return l;
  };
  const auto edit = [&](QLineEdit*& e, const char* nome, const QString& texto) {
    e = new QLineEdit(p);
    e->setObjectName(QString::fromLatin1(nome));
    e->installEventFilter(this);
    pos(e, texto);
  };
  const auto combo = [&](QComboBox*& c, const char* nome, const QString& texto) {
    c = new QComboBox(p);
    c->setObjectName(QString::fromLatin1(nome));
    c->setEditable(true);
    c->setCurrentIndex(-1);
    return pos(c, texto);
  };
  // A check box carries its own text, so it spans the two columns of a pair and moves the counters
  // as a pair does.
  const auto marca = [&](QCheckBox*& c, const char* nome, const QString& texto) {
    c = new QCheckBox(texto, p);
    c->setObjectName(QString::fromLatin1(nome));
    g->addWidget(c, linha, coluna, 1, 2);
    coluna += 2;
    if (coluna >= 6) {
      coluna = 0;
      ++linha;
    }
  };
  edit(InicioAtualizado, "InicioAtualizado", QStringLiteral(" Atualizado  Início"));
  edit(FimAtualizado, "FimAtualizado", QStringLiteral("Fim"));
  edit(EdOperador, "EdOperador", QStringLiteral("Operador"));
  combo(EdPrincipal, "EdPrincipal", QStringLiteral("Centro de Resultado"));
  combo(EdSecundario, "EdSecundario", QStringLiteral("Plano de Contas"));
  edit(ClienteFilter, "ClienteFilter", QStringLiteral("Cliente / Fornecedor / Vendedor"));
  marca(CkRazao, "CkRazao", QStringLiteral("Cliente Razão Social"));
  combo(EdForma, "EdForma", QStringLiteral("Forma de Pagamento"));
  edit(ChequeFilter, "ChequeFilter", QStringLiteral("Cheque / Cartão / Banco / Boleto"));
  marca(CkChequeBranco, "CkChequeBranco", QStringLiteral("Cheque em Branco"));
  combo(EdConta, "EdConta", QStringLiteral("Conta Bancária"));
  // The captions of the due, payment and emission periods open the calendar
  // for their date beside its box.
  const auto periodo = [&](QLineEdit*& e, const char* nome, const char* imagem, const QString& texto) {
    e = new QLineEdit(p);
    e->setObjectName(QString::fromLatin1(nome));
    e->installEventFilter(this);
    auto* b = new QToolButton(p);
    b->setObjectName(QString::fromLatin1(imagem));
    b->setText(texto);
    b->setToolTip(QStringLiteral("Calendário"));
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QLineEdit* alvo = e;
    connect(b, &QToolButton::clicked, this, [this, alvo] { CalendarioPeriodo(alvo); });
    // Kept for carregarFiguras, which sets the pictures once the whole screen is built.
    m_calendarios << b;
    lugar(b, e);
  };
  periodo(InicioPrevisto, "InicioPrevisto", "Image10", QStringLiteral(" Vencimento  Início"));
  periodo(FimPrevisto, "FimPrevisto", "Image11", QStringLiteral("Fim"));
  periodo(InicioRealizado, "InicioRealizado", "Image12", QStringLiteral(" Pagamento  Início"));
  periodo(FimRealizado, "FimRealizado", "Image13", QStringLiteral("Fim"));
  periodo(InicioEmissao, "InicioEmissao", "Image14", QStringLiteral(" Emissão  Início"));
  periodo(FimEmissao, "FimEmissao", "Image15", QStringLiteral("Fim"));
  edit(HistoricoFilter, "HistoricoFilter", QStringLiteral("Histórico"));
  edit(DocumentoFilter, "DocumentoFilter", QStringLiteral("Documento"));
  edit(MenorValor, "MenorValor", QStringLiteral("Maior que"));
  edit(MaiorValor, "MaiorValor", QStringLiteral("Menor que"));
  LbAtividadeFiltro = combo(EdAtividadeFiltro, "EdAtividadeFiltro", QStringLiteral("Atividade"));
  LbAtividadeFiltro->setObjectName(QStringLiteral("LbAtividadeFiltro"));
  edit(RegistroFilter, "RegistroFilter", QStringLiteral("Registro"));
  edit(NotaFiscalFilter, "NotaFiscalFilter", QStringLiteral("NF"));
  edit(EdIndicacaoFiltro, "EdIndicacaoFiltro", QStringLiteral("Indicação"));
  combo(EdVendedorFiltro, "EdVendedorFiltro", QStringLiteral("Vendedor da Venda"));
  combo(EdVendedorCliente, "EdVendedorCliente", QStringLiteral("Vendedor Cadastro Cliente"));
  edit(DocAuxiliarFiltro, "DocAuxiliarFiltro", QStringLiteral("Doc Relacional"));
  marca(CkFirst50, "CkFirst50", QStringLiteral("Mostrar 50 Registro"));
  marca(CkSentido, "CkSentido", QStringLiteral("Ordem Decrescente"));
  // Starts a fresh row, so that the company and type lists do not share one with the check boxes
  // above.
  ++linha;
  LbFiltroEmpresa = new QLabel(QStringLiteral("Empresa"), p);
  LbFiltroEmpresa->setObjectName(QStringLiteral("LbFiltroEmpresa"));
  LbFiltroEmpresa->installEventFilter(this);
  g->addWidget(LbFiltroEmpresa, linha, 0);
  CbEmpresa = new QListWidget(p);
  CbEmpresa->setObjectName(QStringLiteral("CbEmpresa"));
  CbEmpresa->setMaximumHeight(90);
  g->addWidget(CbEmpresa, linha, 1, 1, 2);
  auto* lbTipo = new QLabel(QStringLiteral("Tipo Especial"), p);
  g->addWidget(lbTipo, linha, 3);
  CbTipo = new QListWidget(p);
  CbTipo->setObjectName(QStringLiteral("CbTipo"));
  CbTipo->setMaximumHeight(90);
  // The position of each item is a contract: filtroDaTela reads items 0 to 6 by index, and the
  // constructor checks the first three. Insert or reorder here only together with both.
  for (const char* item : {"Normal", "Distribuidor", "Distribuído", "Conciliado SIM", "Conciliado NÃO",
                           "Cheque em Branco", "Cheque Preenchido"}) {
    auto* i = new QListWidgetItem(QString::fromUtf8(item), CbTipo);
    i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
    i->setCheckState(Qt::Unchecked);
  }
  g->addWidget(CbTipo, linha, 4, 1, 2);
  ++linha;
  auto* botoes = new QHBoxLayout;
  const auto botao = [&](QToolButton*& b, const char* nome, const char* texto, std::function<void()> clique) {
    b = new QToolButton(p);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(QString::fromUtf8(texto));
    botoes->addWidget(b);
    connect(b, &QToolButton::clicked, this, std::move(clique));
  };
  // The button passes itself as the sender. FiltroSigaClick drops the default order for this
  // sender, while calls with a null sender keep it.
  botao(FiltroSiga, "FiltroSiga", "&Filtrar", [this] { FiltroSigaClick(FiltroSiga); });
  botao(AnularFiltro, "AnularFiltro", "Anular Filtro", [this] { CancelaFiltroEstoqueClick(); });
  botao(LimpaCampos, "LimpaCampos", "Limpar", [this] { LimpaCamposClick(); });
  botao(Imprime, "Imprime", "Imprimir", [this] { EscolheImpressao(Imprime); });
  botao(Preview, "Preview", "Visualizar", [this] { EscolheImpressao(Preview); });
  botoes->addStretch(1);
  botao(SaidaFiltro, "SaidaFiltro", "Esc", [this] { SaidaObjetos(SaidaFiltro); });
  g->addLayout(botoes, linha, 0, 1, 6);
  p->adjustSize();
  return p;
}

// Builds the print panel. The listings are filled in later, by EditarContasRecPag, because they
// depend on the account kind.
QFrame* TCprContas::montarImpressao() {
  auto* p = new QFrame(this);
  p->setObjectName(QStringLiteral("PnImprimir"));
  p->setFrameShape(QFrame::Box);
  p->setAutoFillBackground(true);
  auto* v = new QVBoxLayout(p);
  v->addWidget(new QLabel(QStringLiteral("Impressão"), p));
  CbTipoListagem = new QListWidget(p);
  CbTipoListagem->setObjectName(QStringLiteral("CbTipoListagem"));
  CbTipoListagem->installEventFilter(this);
  v->addWidget(CbTipoListagem);
  auto* apenas = new QHBoxLayout;
  CkApenasSelecionado = new QCheckBox(p);
  CkApenasSelecionado->setObjectName(QStringLiteral("CkApenasSelecionado"));
  LbApenasSelecionado = new QLabel(QStringLiteral("Apenas os selecionados"), p);
  LbApenasSelecionado->setObjectName(QStringLiteral("LbApenasSelecionado"));
  LbApenasSelecionado->setBuddy(CkApenasSelecionado);
  apenas->addWidget(CkApenasSelecionado);
  apenas->addWidget(LbApenasSelecionado, 1);
  v->addLayout(apenas);
  // The row signal covers the keyboard as well as the mouse. It is also emitted when the list is
  // cleared or a row is selected by code, so CbTipoListagemClick runs in those cases too.
  connect(CbTipoListagem, &QListWidget::currentRowChanged, this, [this] { CbTipoListagemClick(); });
  auto* h = new QHBoxLayout;
  SigaImprimir = new QToolButton(p);
  SigaImprimir->setObjectName(QStringLiteral("SigaImprimir"));
  SigaImprimir->setText(QStringLiteral("&Siga"));
  // Runs the same hook that Enter in the listing list runs from eventFilter; change both together.
  connect(SigaImprimir, &QToolButton::clicked, this, [this] { Gancho(QStringLiteral("imprimirClick")); });
  SaidaImprimir = new QToolButton(p);
  SaidaImprimir->setObjectName(QStringLiteral("SaidaImprimir"));
  SaidaImprimir->setText(QStringLiteral("Esc"));
  connect(SaidaImprimir, &QToolButton::clicked, this, [this] { SaidaImprimirClick(); });
  h->addWidget(SigaImprimir);
  h->addStretch(1);
  h->addWidget(SaidaImprimir);
  v->addLayout(h);
  p->resize(320, 300);
  return p;
}

void TCprContas::preencherCombos() {
  TFormProceda& f = *FormProceda;
  // Keeps sellers and resellers without a dismissal date, whether the field is empty or null.
  const QString ativos = QStringLiteral("Demissao='' or Demissao is null");
  // Each seller combo is filled by two calls, first from `vendedor` and then from `revenda`, with
  // the last flag true for the first call and false for the second. Keep that order.
  f.PreencheCombo(EdVendedorFiltro, f.VarnelRede, QStringLiteral("vendedor"), QStringLiteral("nome"), ativos, true);
  f.PreencheCombo(EdVendedorFiltro, f.VarnelRede, QStringLiteral("revenda"), QStringLiteral("fantasia"), ativos, false);
  f.PreencheCombo(EdVendedorCliente, f.VarnelRede, QStringLiteral("vendedor"), QStringLiteral("nome"), ativos, true);
  f.PreencheCombo(EdVendedorCliente, f.VarnelRede, QStringLiteral("revenda"), QStringLiteral("fantasia"), ativos, false);
  f.PreencheCombo(EdAtividadeFiltro, f.VarnelRede, QStringLiteral("atividad"), QStringLiteral("atividade"), QString(), true);
  f.PreencheCombo(EdPrincipal, f.VarnelRede, QStringLiteral("ccustop"), QStringLiteral("Descricao"), QString(), true);
  f.PreencheCombo(EdSecundario, f.VarnelRede, QStringLiteral("ccustos"), QStringLiteral("Descricao"), QString(), true);
  // The payment forms have a connection of their own, which need not be the network database;
  // CorEntrada likewise asks for their bank by name.
  f.PreencheCombo(EdForma, f.ConexaoFormas(), QStringLiteral("formapag"), QStringLiteral("Descricao"), QString(), true);
  f.PreencheCombo(EdConta, f.VarnelRede, QStringLiteral("conta"), QStringLiteral("ClienteConta"),
                  QStringLiteral("ativa<>'N'"), true);
  // No entry may stay selected after the fill, since filtroDaTela would take its text as a
  // condition and narrow the first listing.
  for (QComboBox* c : {EdVendedorFiltro, EdVendedorCliente, EdAtividadeFiltro, EdPrincipal, EdSecundario, EdForma, EdConta})
    c->setCurrentIndex(-1);
}

// --- opening by kind ---------------------------------------------------------------

void TCprContas::CbTipoContaChange() {
  // A choice of selected titles made for the former kind must not carry over to the listing of the
  // new one.
  CkApenasSelecionado->setChecked(false);
  const RegrasContas::TTipoConta* t = RegrasContas::TipoPorItem(CbTipoConta->currentText());
  // A text that is not a known kind changes nothing, so the current listing stays. The zero passed
  // below as `topo` means keep the window's present height on the screen.
  if (!t) return;
  EditarContasRecPag(QString::fromLatin1(t->Codigo), QString::fromLatin1(t->Ordem), 0);
}

// Opens the screen on a kind, or reopens it after a change of view, grouping or order. The steps
// depend on each other: the view has to be settled before the buttons, the base condition and the
// default order, and all of these before the listing is read. An unknown code or a refused save
// returns before anything is changed.
void TCprContas::EditarContasRecPag(const QString& tipo, const QString& ordem, int topo) {
  const RegrasContas::TTipoConta* t = RegrasContas::TipoPorCodigo(tipo);
  if (!t) return;
  // A pending edit of the kind left is saved first.
  if (CprArquivos && CprArquivos->Editando && !gravarPendente()) return;
  // 1-2. Buttons every kind starts from.
  BtElo->show();
  // Hidden and disabled as a starting point; aplicarBotoes shows it again when the kind and the
  // rights allow it and the history is not already on view.
  Historico->hide();
  Historico->setEnabled(false);
  NomeCampoOrdem = ordem;
  Cheque->hide();
  BtRecibo->hide();
  BtRealizar->show();
  Gravar->show();
  Cancelar->show();
  PnGrade->setEnabled(true);
  BtNfeServico->hide();
  // 3. The kind.
  const QString filtroAnterior = FiltroBase;
  // The former base condition is kept just above, as step 5 compares it with the new kind before
  // step 6 replaces it. From here on, aplicarBotoes and the other helpers work with the new kind.
  TipoConta = tipo;
  LbAtividadeFiltro->hide();
  EdAtividadeFiltro->hide();
  // Hidden first because aplicarBotoes changes just the buttons the kind lists; one left visible
  // by the former kind would otherwise remain.
  for (QToolButton* b : {Clonar, Agrupar, Comissao, Perdido, Custodia, BtBoleto, AtivarPerdido}) b->hide();
  Comissao->setEnabled(false);
  // 4. Colours, captions, listings and the history view.
  TipoCentro = QString::fromLatin1(t->Lado);
  TituloConta = QString::fromUtf8(t->Titulo);
  LbDeposito->setText(QString::fromUtf8(t->RotuloDeposito));
  CbTipoListagem->clear();
  CbTipoListagem->addItems(RegrasContas::Listagens(tipo));
  if (!RegrasContas::TemHistorico(tipo)) {
    // Hiding `Ativo` is what leaves the history view. It must happen before aplicarBotoes and
    // before the base condition, which both ask historicoAtivo().
    Ativo->hide();
    Ativo->setEnabled(false);
  }
  aplicarBotoes();
  colorir(PnIconis, rgb(t->CorBarra));
  colorir(PnRodape, rgb(t->CorBarra));
  colorir(CorCpr, rgb(t->CorTag), Qt::white);
  CorCpr->setText(QString::fromUtf8(t->Item));
  // 5. Another family of kinds starts with an empty filter.
  if (!RegrasContas::MesmaFamilia(filtroAnterior, tipo) &&
      !FormProceda->OpcaoAtiva(QStringLiteral("financeiromanterfiltro")))
    LimpaCamposClick();
  // 6. The kind condition, limited to the user's own titles when he may not
  // see everybody's.
  FiltroBase = RegrasContas::FiltroBase(tipo, historicoAtivo(),
                                        FormProceda->TemDireito(QStringLiteral("cprverusuariologado")), apelido());
  ColorirRecpag();
  // 7. First sizing.
  if (!PrimeiroTamanho) {
    // The window is sized once per opening, so later changes of kind or order keep the size the
    // user gave it; closeEvent resets the flag.
    PrimeiroTamanho = true;
    resize(PnGrade->sizeHint().width() + 6, PnGrade->sizeHint().height() + PnIconis->sizeHint().height() + 26 +
                                                PnRodape->sizeHint().height());
    if (const QScreen* tela = QGuiApplication::primaryScreen()) {
      const QRect r = tela->availableGeometry();
      // Never wider or taller than the screen.
      resize(qMin(width(), r.width()), qMin(height(), r.height()));
      // Centres the window across the screen: with 1366 pixels available and a window of 1000, it
      // starts 183 from the left edge. A `topo` of zero keeps the present vertical position.
      move(r.left() + (r.width() - width()) / 2, topo > 0 ? topo : y());
    }
  }
  // 8. The default order.
  if (!SentidoOrdem.isEmpty()) {
    // A non-empty SentidoOrdem asks for the kind's default order. DbgRecPagTitleClick empties it
    // before it calls here, so the column the user clicked is not replaced.
    CampoOrdem = RegrasContas::OrdemPadrao(tipo, historicoAtivo());
    NomeCampoOrdem = CampoOrdem;
  }
  sincronizarModulo();
  // 9. The listing.
  FiltroSigaClick(nullptr);
  PnGrade->setEnabled(true);
  PnIconis->show();
  // 10. One title asked for by the document opener.
  if (!FormProceda->RecnoFinanceiro.Text.isEmpty()) {
    // The first listing was needed to set the screen up; this puts the record number in the filter
    // and lists again. The kind list and the number are locked, so the user cannot leave the
    // title; closeEvent unlocks them.
    RegistroFilter->setText(FormProceda->RecnoFinanceiro.Text);
    CbTipoConta->setEnabled(false);
    RegistroFilter->setReadOnly(true);
    colorir(RegistroFilter, kPrata);
    FiltroSigaClick(nullptr);
  }
  // 11-12.
  HabilitaIcones();
  TituloFormulario();
  // Puts the cursor in the second column, or in the first if the grid has one column, on the
  // current row.
  if (!m_linhas.empty()) DbgRecPag->setCurrentCell(m_atual < 0 ? 0 : m_atual, qMin(1, DbgRecPag->columnCount() - 1));
  FormProceda->QueryRede.Close();
  // One title alone holds the program until it is closed. A screen already
  // open takes its new modality only when shown again.
  const bool primeira = !isVisible();
  if (!FormProceda->RecnoFinanceiro.Text.isEmpty() && windowModality() != Qt::ApplicationModal) {
    if (!primeira) hide();
    setWindowModality(Qt::ApplicationModal);
  }
  // Shown for the first time: maximised, the grid focused.
  if (primeira) setWindowState(windowState() | Qt::WindowMaximized);
  show();
  raise();
  DbgRecPag->setFocus();
}

// Applies the kind's button table, then the rights of the edit controls, then the restrictions of
// the history view. The history step comes after the loop because it hides buttons that the loop
// may just have shown.
void TCprContas::aplicarBotoes() {
  TFormProceda& f = *FormProceda;
  // An empty right means the action is open to everybody. pintarLinha has a similar test that
  // treats an empty right the other way round.
  const auto direito = [&f](const QString& d) { return d.isEmpty() || f.TemDireito(d); };
  for (const RegrasContas::TBotao& b : RegrasContas::BotoesDoTipo(TipoConta)) {
    auto* botao = findChild<QToolButton*>(b.Nome);
    // A name in the kind's table with no button on this screen is skipped.
    if (!botao) continue;
    // The history view hides the buttons of the active view and switches
    // itself; the kind decides only whether `Historico` may show.
    if (b.Nome == QLatin1String("Historico")) {
      const bool pode = b.Visivel && direito(b.DireitoVisivel) && !historicoAtivo();
      Historico->setVisible(pode);
      Historico->setEnabled(pode);
      continue;
    }
    botao->setVisible(b.Visivel && direito(b.DireitoVisivel));
    botao->setEnabled(direito(b.DireitoHabilitar));
  }
  const QString alterar = RegrasContas::DireitoAlterar(TipoConta);
  Alterar->setEnabled(direito(alterar));
  BtRealizar->setEnabled(direito(alterar));
  // The right is kept in the "Tag" property because DesabilitaIcones switches the button off, and
  // HabilitaIcones needs to know whether it may switch it on again.
  BtRealizar->setProperty("Tag", direito(alterar) ? 1 : 0);
  Conciliar->setEnabled(direito(RegrasContas::DireitoConciliar(TipoConta)));
  const QString lancamento = RegrasContas::DireitoTipoLancamento(TipoConta);
  // A kind without a right of its own for this field leaves it free, except kind "8", where it
  // stays locked.
  ELancamento->setEnabled(lancamento.isEmpty() ? TipoConta != QLatin1String("8") : direito(lancamento));
  if (historicoAtivo())
    for (QToolButton* b : {BtRealizar, Cancelar, Excluir, Incluir, Gravar, Distribuir}) b->hide();
  // The activity filter is offered for kinds "2" and "4". filtroDaTela passes on whether it is
  // shown, so a text left in a hidden field can be told apart.
  const bool atividade = TipoConta == QLatin1String("2") || TipoConta == QLatin1String("4");
  LbAtividadeFiltro->setVisible(atividade);
  EdAtividadeFiltro->setVisible(atividade);
}

// --- toolbar ---------------------------------------------------------------------------

void TCprContas::HabilitaIcones() {
  BtBoleto->setEnabled(true);
  Refresh->setEnabled(true);
  // isHidden reads the button's own flag, so the result is the same while the window or the
  // toolbar is not on screen yet. A hidden button is also disabled.
  for (QToolButton* b : {FiltroOn, FiltroOff, Excluir, Cancelar, Incluir, Gravar, Imprimir, Distribuir, Rateio, Clonar,
                         BtRecibo, BtBaixaMultipla, Cheque, Perdido})
    b->setEnabled(!b->isHidden());
  // Follows the right that aplicarBotoes stored, not the visibility.
  BtRealizar->setEnabled(BtRealizar->property("Tag").toInt() == 1);
  sincronizarModulo();
}

// Switches the toolbar off while the filter panel is open. SaidaObjetos switches it on again
// through HabilitaIcones, so a new way out of the panel has to go through there.
void TCprContas::DesabilitaIcones() {
  for (QToolButton* b : {BtBoleto, Refresh, FiltroOn, FiltroOff, Excluir, Cancelar, Incluir, Gravar, Imprimir,
                         Distribuir, Clonar, BtRecibo, BtBaixaMultipla, Cheque, Perdido, BtRealizar})
    b->setEnabled(false);
  sincronizarModulo();
}

// What the data module's rules read of this screen.
void TCprContas::sincronizarModulo() {
  // Copies the state of the screen into the module, which reads Tela and not the widgets. After a
  // button, the kind or the list changes, the module sees the old values until this runs again.
  if (!CprArquivos) return;
  TTelaCpr& t = CprArquivos->Tela;
  t.TipoConta = TipoConta;
  t.GradeHabilitada = PnGrade->isEnabled();
  t.ListagemVazia = m_linhas.empty();
  // A button counts as active when it is both shown and enabled, as a hidden one may still carry
  // its enabled flag.
  t.IncluirAtivo = !Incluir->isHidden() && Incluir->isEnabled();
  t.AlterarAtivo = Alterar->isEnabled();
  t.ConciliarAtivo = Conciliar->isEnabled();
  t.ExcluirAtivo = !Excluir->isHidden() && Excluir->isEnabled();
  t.ColunaEmpresaVisivel = empresaVisivel();
  if (const RegrasContas::TTipoConta* k = RegrasContas::TipoPorCodigo(TipoConta))
    t.RotuloCliente = QString::fromUtf8(k->RotuloCliente);
  t.RotuloDocumento = LbDocumento->text();
  t.RefreshAutomatico = FormProceda->OpcaoAtiva(QStringLiteral("financeirorefreshautomatico"));
  t.Legenda = windowTitle();
}

// Runs the function registered under the name. A name without an entry, or with an empty function,
// ends in the "not available" message, as calling an empty std::function would throw.
void TCprContas::Gancho(const QString& nome) {
  const auto g = Ganchos.constFind(nome);
  if (g != Ganchos.constEnd() && *g) {
    (*g)();
    return;
  }
  Indisponivel();
}

void TCprContas::Indisponivel() {
  MostrarMensagem(apelido() + QStringLiteral(", esta operação ainda não está disponível nesta versão do sistema !!!"),
                  QStringLiteral("Atenção"), QStringLiteral("OK"));
}

// Brings the current title into edit and answers whether changes may follow. It can be called
// again during an edit, when it just returns true; with no current row or in the history view it
// returns false.
bool TCprContas::iniciarEdicao() {
  if (CprArquivos->Editando) return true;
  if (m_atual < 0 || m_atual >= int(m_linhas.size())) return false;
  if (historicoAtivo()) return false;
  sincronizarModulo();
  // On refusal the row is painted again from m_linhas, so that text already typed into the cell
  // does not stay there as if it were accepted.
  if (!CprArquivos->Editar(m_linhas[size_t(m_atual)].Titulo.Recno)) {
    depoisDoModulo();
    pintarLinha(m_atual);
    return false;
  }
  Status[0]->setText(QStringLiteral("Edição"));
  // Written to Tela as well as to the label, because depoisDoModulo copies Tela.Status0 over the
  // label and would otherwise bring back the old text.
  CprArquivos->Tela.Status0 = QStringLiteral("Edição");
  return true;
}

// After a rule of the data module ran: its hints, its focus and the
// requeries it asked for.
void TCprContas::depoisDoModulo() {
  // Carries the results of a module rule to the screen. It may list everything again, which
  // replaces m_linhas and m_atual, so references into the list must not be used after it.
  const TTelaCpr& t = CprArquivos->Tela;
  Status[0]->setText(t.Status0);
  Status[3]->setText(t.Status3);
  if (!t.Foco.isEmpty()) focar(t.Foco);
  // Relistagens is a counter, not a flag: if it went from 2 to 4 the listing is read once. The new
  // value is stored before the refresh, so the same request is not served twice.
  if (t.Relistagens != m_relistagens) {
    m_relistagens = t.Relistagens;
    RefreshClick();
  }
}

void TCprContas::focar(const QString& nome) {
  // The name is remembered even when no control with it is found.
  UltimoFoco = nome;
  if (QWidget* w = findChild<QWidget*>(nome)) TFormProceda::FocaControle(w);
}

// Callers go on only when this returns true, which it does at once with nothing pending. A pending
// edit is saved, never dropped; a refused save keeps the user where he is.
bool TCprContas::gravarPendente() {
  if (!CprArquivos->Editando) return true;
  return GravarClick();
}

void TCprContas::IncluirClick() {
  // The Insert key reaches this method without the button, so the button's state is tested here
  // again.
  if (Incluir->isHidden() || !Incluir->isEnabled()) return;
  if (!gravarPendente()) return;
  sincronizarModulo();
  // The title is created in the module first. A refusal leaves the list untouched, so there is no
  // empty row to take away.
  if (!CprArquivos->Incluir(true)) {
    depoisDoModulo();
    return;
  }
  TLinhaConta nova;
  nova.Titulo = CprArquivos->RecPag;
  m_linhas.push_back(nova);
  // Covers the new row, its painting and the move of the cursor; otherwise these would run the
  // typing and row-change handlers on a title that is still being set up.
  m_preenchendo = true;
  DbgRecPag->setRowCount(int(m_linhas.size()));
  m_atual = int(m_linhas.size()) - 1;
  pintarLinha(m_atual);
  DbgRecPag->setCurrentCell(m_atual, 0);
  m_preenchendo = false;
  mostrarRodape();
  depoisDoModulo();
  DbgRecPag->setFocus();
}

// Posts the title in edit and returns whether it was saved. Posicionar and gravarPendente depend
// on the result to decide if the user may move on.
bool TCprContas::GravarClick() {
  if (m_linhas.empty() || m_atual < 0) return false;
  if (historicoAtivo()) return false;
  // Save on an unchanged title puts it into edit and posts it again.
  if (!CprArquivos->Editando && !iniciarEdicao()) return false;
  sincronizarModulo();
  // A focus asked for by an earlier rule must not be applied again by depoisDoModulo below.
  CprArquivos->Tela.Foco.clear();
  // Read before the save, which may end the insertion and change the flag; both outcomes below
  // need to know if the title was new.
  const bool novo = CprArquivos->Inclusao;
  const bool gravou = CprArquivos->Gravar();
  if (!gravou) {
    if (CprArquivos->Tela.DiferencaAberta) {
      // The difference panel's posting comes with reconciliation.
      CprArquivos->Tela.DiferencaAberta = false;
      Gancho(QStringLiteral("Diferenca"));
    }
    depoisDoModulo();
    if (!CprArquivos->Editando && novo) {
      // The module gave up the new title, so its row goes too. preencherGrade then moves m_atual
      // back inside the list.
      m_linhas.erase(m_linhas.begin() + m_atual);
      preencherGrade();
    } else if (m_atual < int(m_linhas.size())) {
      // The title stays in edit or was an existing one: the row takes what the module now holds,
      // so screen and module agree.
      m_linhas[size_t(m_atual)].Titulo = CprArquivos->RecPag;
      pintarLinha(m_atual);
    }
    return false;
  }
  TLinhaConta& l = m_linhas[size_t(m_atual)];
  l.Titulo = CprArquivos->RecPag;
  // The days late and the corrected value depend on fields that may just have changed, so they are
  // worked out again for this row, with the fine, the interest and the state of the filter.
  l.Atraso = CprArquivos->RecPagCalcFields(numeroDoHub(MultaAtraso), numeroDoHub(FormProceda->Juros.Text),
                                           !FiltroOn->isHidden());
  if (novo) {
    // The count is raised here because the listing is not read again after an insertion.
    ++QtdeEventos;
    TituloFormulario();
  }
  pintarLinha(m_atual);
  mostrarRodape();
  depoisDoModulo();
  return true;
}

void TCprContas::CancelarClick() {
  if (!CprArquivos->Editando) return;
  // Read before Cancelar, which may reset it: a new title loses its row, while an existing one
  // gets back what the module holds after the cancel.
  const bool novo = CprArquivos->Inclusao;
  CprArquivos->Cancelar();
  if (novo && m_atual >= 0 && m_atual < int(m_linhas.size())) {
    m_linhas.erase(m_linhas.begin() + m_atual);
    // Fills the whole grid again, as the rows below the removed one moved up and m_atual may now
    // lie past the end.
    preencherGrade();
  } else if (m_atual >= 0 && m_atual < int(m_linhas.size())) {
    m_linhas[size_t(m_atual)].Titulo = CprArquivos->RecPag;
    pintarLinha(m_atual);
    mostrarRodape();
  }
  depoisDoModulo();
}

// Leaving by this way discards a pending edit without asking. The close destroys the screen, so
// nothing may follow it here.
void TCprContas::SairClick() {
  if (CprArquivos && CprArquivos->Editando) CprArquivos->Cancelar();
  close();
}

void TCprContas::ExcluirClick() {
  if (m_linhas.empty() || m_atual < 0 || Excluir->isHidden()) return;
  // Cancelling can remove the current row when it was a new title. The index is therefore tested
  // again on the next line.
  if (CprArquivos->Editando) CancelarClick();
  if (m_atual < 0 || m_atual >= int(m_linhas.size())) return;
  // A copy and not a reference, since the module and the refresh below can replace the rows.
  const TTitulo t = m_linhas[size_t(m_atual)].Titulo;
  // A record number of zero means the title has no record to delete.
  if (t.Recno == 0) return;
  // Reconciled titles need a right of their own on top of the visible delete button.
  if (t.Conciliada() && !FormProceda->TemDireito(QStringLiteral("CprExcluirConciliado"))) {
    MostrarMensagem(QStringLiteral("Você não tem direito a excluir lançamentos conciliados !!!"),
                    QStringLiteral("Atenção"), QStringLiteral("OK"));
    focar(QStringLiteral("DbgRecPag"));
    return;
  }
  // A distributed title is one part of a split and is tied to its distributor by the auxiliary
  // document. While that distributor exists, deleting one part would leave the split incomplete,
  // so the user has to undo the apportionment first.
  if (t.TipoLancamento == TipoLancamento::Distribuido && !t.DocumentoAuxiliar.isEmpty()) {
    bool distribuidor = false;
    try {
      distribuidor = dados().ExisteDistribuidor(t.DocumentoAuxiliar);
    } catch (const ErroBanco& e) {
      FormProceda->RegistrarEvento(QStringLiteral("Financeiro"), e.Mensagem);
    }
    if (distribuidor) {
      MostrarMensagem(apelido() + QStringLiteral(" não é possível excluir um lançamento (Distribuído) pois existe um "
                                                 "(DISTRIBUIDOR) associado, será necessário desfazer o rateio !!!"),
                      QStringLiteral("Atenção"), QStringLiteral("OK"));
      focar(QStringLiteral("DbgRecPag"));
      return;
    }
  }
  // The question is asked when the option is on, and only the answer "SIM" goes on; any other
  // result leaves the title.
  if (FormProceda->OpcaoAtiva(QStringLiteral("confirmaexclusao")) &&
      MostrarMensagem(apelido() + QStringLiteral(", Deseja excluir este registro ?"), QStringLiteral("Responda-me"),
                      QStringLiteral("?"), 0, CorMensagem::Amarelo) != QLatin1String("SIM"))
    return;
  sincronizarModulo();
  // The module works on RecPag, so it gets the title checked above before it is asked to delete
  // it.
  CprArquivos->RecPag = t;
  if (!CprArquivos->Excluir(t.Recno)) {
    depoisDoModulo();
    return;
  }
  // Lists again rather than removing one row, so that the count and the total in the window title
  // are right.
  RefreshClick();
}

// The order matters: AbrirContas reads the rows and sets the columns, MontaDbg looks for the sort
// column among them, and the title shows the count and total just read.
void TCprContas::RefreshClick() {
  AbrirContas(CampoOrdem);
  MontaDbg();
  TituloFormulario();
}

void TCprContas::HistoricoClick() {
  // Any non-empty value makes EditarContasRecPag take the default order of the history. A sort
  // field of the active table would carry the wrong table prefix.
  SentidoOrdem = QStringLiteral("desc");
  PnFiltro->hide();
  Historico->hide();
  Historico->setEnabled(false);
  // Showing `Ativo` switches the view, so it must come before EditarContasRecPag, which reads that
  // state for the table, the base condition and the buttons.
  Ativo->show();
  Ativo->setEnabled(true);
  EditarContasRecPag(TipoConta, NomeCampoOrdem, y());
  // Silver tells the user that nothing here can be changed; iniciarEdicao and pintarLinha are what
  // refuse the edits.
  for (QWidget* w : std::initializer_list<QWidget*>{DbgRecPag, ECustoPrincipal, ECustoSecundario, EformaPagamento,
                                                    EContaCorrente, EHistorico, ECheque})
    colorir(w, kPrata);
  for (QToolButton* b : {BtRealizar, Cancelar, Excluir, Incluir, Gravar, Distribuir}) b->hide();
  sincronizarModulo();
}

void TCprContas::AtivoClick() {
  PnFiltro->hide();
  // Hiding `Ativo` returns to the active table and, as in HistoricoClick, has to come before the
  // reload.
  Ativo->hide();
  Ativo->setEnabled(false);
  Historico->show();
  Historico->setEnabled(true);
  for (QWidget* w : std::initializer_list<QWidget*>{DbgRecPag, ECustoPrincipal, ECustoSecundario, EformaPagamento,
                                                    EContaCorrente, EHistorico, ECheque})
    colorir(w, Qt::white);
  EditarContasRecPag(TipoConta, NomeCampoOrdem, y());
}

void TCprContas::AgruparClick() {
  // AbrirContas reads this flag once and clears it, so the grouping holds for one listing and the
  // next refresh shows the plain list. The history view is not grouped.
  PrimeiraAbertura = true;
  EditarContasRecPag(TipoConta, NomeCampoOrdem, y());
}

// Besides the caption this also puts the focus on the grid. A caller that wants the focus
// elsewhere has to set it afterwards.
void TCprContas::TituloFormulario() {
  setWindowTitle(RegrasContas::Legenda(TipoConta, historicoAtivo(), QtdeEventos, TotalEventos,
                                       FormProceda->Moeda.Text, CkFirst50->isChecked()));
  if (const RegrasContas::TTipoConta* t = RegrasContas::TipoPorCodigo(TipoConta))
    ArquivoTxt = QString::fromLatin1(t->ArquivoTxt);
  // The module keeps a copy of the caption, which sincronizarModulo would otherwise bring up to
  // date only later.
  if (CprArquivos) CprArquivos->Tela.Legenda = windowTitle();
  DbgRecPag->setFocus();
}

void TCprContas::mostrarPainel(QFrame* painel, QWidget* foco) {
  painel->adjustSize();
  // Centres the panel after its size is known, and keeps its top inside the window: in a window of
  // 900 by 600, a panel of 700 by 640 goes to x 100 and y 0, not to -20.
  painel->move((width() - painel->width()) / 2, qMax(0, (height() - painel->height()) / 2));
  painel->show();
  painel->raise();
  if (foco) foco->setFocus();
}

void TCprContas::SaidaObjetos(QObject* sender) {
  // The distribution panel may refuse to close. Then nothing else is closed and the screen stays
  // as it is, whatever the sender.
  if (PnDistribuir && !fecharDistribuir(sender)) return;
  // Commission may have changed titles, so the listing is read again, and the title held for it is
  // emptied.
  if (PnComissao && PnComissao->isVisible()) {
    PnComissao->hide();
    SigaComissao->setEnabled(false);
    RecPagComissao = TTitulo{};
    RefreshClick();
  }
  if (PnClonar) {
    PnClonar->hide();
    SigaClonar->setEnabled(false);
  }
  PnGrade->setEnabled(true);
  PnFiltro->hide();
  // These work while the filter panel is open; FiltroOffClick enables them when it opens the
  // panel.
  for (QToolButton* b : {Imprime, Preview, FiltroSiga}) b->setEnabled(false);
  if (!m_linhas.empty()) DbgRecPag->setCurrentCell(qMax(0, m_atual), qMin(1, DbgRecPag->columnCount() - 1));
  HabilitaIcones();
  DbgRecPag->setFocus();
}

void TCprContas::BtEloClick() {
  // No row, a row out of range and an empty document all end in the same message, as there is
  // nothing to search by.
  if (m_atual < 0 || m_atual >= int(m_linhas.size()) || m_linhas[size_t(m_atual)].Titulo.Documento.isEmpty()) {
    MostrarMensagem(apelido() + QStringLiteral(" o documento que você selecionou para procurar relacionamentos está "
                                               "em branco !!!"),
                    QStringLiteral("Atenção"), QStringLiteral("OK"));
    return;
  }
  // The modules the title's document code leads to, offered at the mouse.
  const TTitulo& t = m_linhas[size_t(m_atual)].Titulo;
  // The function may not be registered, and then the click does nothing.
  if (Vizinhos().ChamarModulo)
    Vizinhos().ChamarModulo(QStringLiteral("TVrAcessoModulo.VerificarModulos"), {t.Documento, t.Empresa});
}

void TCprContas::TessaraClick() {
  if (!FormProceda || m_atual < 0 || m_atual >= int(m_linhas.size())) return;
  const TTitulo& t = m_linhas[size_t(m_atual)].Titulo;
  // Joins the document and the record number: document "A12" of record 57 becomes "Fin=A12[57]".
  FormProceda->AbrirAtividadeTessara(QStringLiteral("Fin=") + t.Documento + QLatin1Char('[') +
                                         QString::number(t.Recno) + QLatin1Char(']'),
                                     t.Cliente);
}

// --- grid ----------------------------------------------------------------------------

void TCprContas::preencherGrade() {
  // Rebuilds columns, headers and cells from m_linhas. The flag is on through the whole fill and
  // is cleared before the module is told of the current title below.
  m_preenchendo = true;
  // The columns are worked out at each fill because they depend on the kind and on the company and
  // protocol options. m_colunas maps a column index to its field for typing, double clicks and
  // sorting.
  m_colunas = RegrasContas::ColunasGrade(TipoConta, empresaVisivel(), protocoloVisivel());
  const RegrasContas::TTipoConta* t = RegrasContas::TipoPorCodigo(TipoConta);
  const QString rotulo = t ? QString::fromUtf8(t->RotuloCliente) : QString();
  DbgRecPag->clear();
  DbgRecPag->setColumnCount(int(m_colunas.size()));
  QStringList titulos;
  for (const QString& c : m_colunas) titulos << tituloColuna(c, rotulo);
  DbgRecPag->setHorizontalHeaderLabels(titulos);
  DbgRecPag->setRowCount(int(m_linhas.size()));
  try {
    // The marks are read again at each fill. On a database error the set from the last fill stays
    // and the error is logged.
    const std::vector<qint64> marcas = TMarcasDados(FormProceda->Tmp).Lista();
    m_marcas = QSet<qint64>(marcas.begin(), marcas.end());
  } catch (const ErroBanco& e) {
    FormProceda->RegistrarEvento(QStringLiteral("Financeiro"), e.Mensagem);
  }
  for (int i = 0; i < int(m_linhas.size()); ++i) pintarLinha(i);
  // Keeps the current row inside the list: with five rows left and m_atual at 5 it becomes 4, and
  // with no rows it becomes -1. The next line moves from -1 to the first row when there are rows.
  if (m_atual >= int(m_linhas.size())) m_atual = int(m_linhas.size()) - 1;
  if (m_atual < 0 && !m_linhas.empty()) m_atual = 0;
  if (m_atual >= 0) DbgRecPag->setCurrentCell(m_atual, qMin(1, DbgRecPag->columnCount() - 1));
  m_preenchendo = false;
  if (m_atual >= 0) {
    // The module's current title has to follow the grid, or the next edit rule would work on the
    // title of an earlier listing.
    CprArquivos->RecPag = m_linhas[size_t(m_atual)].Titulo;
    CprArquivos->RecPagAfterScroll();
  }
  mostrarRodape();
  sincronizarModulo();
}

// Paints one row from m_linhas with new cells. The former value of m_preenchendo is restored at
// the end and not just cleared, because preencherGrade calls this in the middle of its own fill.
void TCprContas::pintarLinha(int linha) {
  if (linha < 0 || linha >= int(m_linhas.size())) return;
  const bool antes = m_preenchendo;
  m_preenchendo = true;
  const TLinhaConta& l = m_linhas[size_t(linha)];
  // In kind "2" the title fields follow the user's rights.
  const bool receber = TipoConta == QLatin1String("2");
  // Decides whether a cell may be edited. The history and the two calculated columns are locked
  // for everybody; then come the rights, which apply to the invoice and protocol columns in every
  // kind and to four more fields in kind "2".
  const auto travada = [&](const QString& campo) {
    if (historicoAtivo() || campo == QLatin1String("DiasAtraso") || campo == QLatin1String("Corrigido")) return true;
    // The invoice and the protocol numbers, each with the kind's right.
    const auto semDireito = [](const QString& direito) { return direito.isEmpty() || !FormProceda->TemDireito(direito); };
    if (campo == QLatin1String("nf")) return semDireito(RegrasContas::DireitoNotaFiscal(TipoConta));
    if (campo == QLatin1String("numeroprotocolo")) return semDireito(RegrasContas::DireitoProtocolo(TipoConta));
    if (!receber) return false;
    if (campo == QLatin1String("CLIENTE")) return !FormProceda->TemDireito(QStringLiteral("cpraltclireceber"));
    if (campo == QLatin1String("DATAVENCIMENTO")) return !FormProceda->TemDireito(QStringLiteral("cpraltdatavencimento"));
    if (campo == QLatin1String("DATADOCUMENTO")) return !FormProceda->TemDireito(QStringLiteral("cpraltemireceber"));
    if (campo == QLatin1String("DOCUMENTO")) return !FormProceda->TemDireito(QStringLiteral("cpraltdocreceber"));
    return false;
  };
  for (int c = 0; c < m_colunas.size(); ++c) {
    // The table owns its items: setItem deletes the one that was in the cell, so pointers to old
    // items are invalid after this.
    auto* item = new QTableWidgetItem(valorDaColuna(l, m_colunas.at(c)));
    if (travada(m_colunas.at(c))) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    // The prefix VALOR covers the expected and the paid value; together with the two calculated
    // columns these are the numbers, aligned to the right.
    if (m_colunas.at(c).startsWith(QLatin1String("VALOR")) || m_colunas.at(c) == QLatin1String("Corrigido") ||
        m_colunas.at(c) == QLatin1String("DiasAtraso"))
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    DbgRecPag->setItem(linha, c, item);
  }
  DbgRecPagDrawColumnCell(linha);
  m_preenchendo = antes;
}

void TCprContas::mostrarRodape() {
  const bool antes = m_preenchendo;
  m_preenchendo = true;
  // With no current row the default title stays, and the footer is emptied.
  TTitulo t;
  if (m_atual >= 0 && m_atual < int(m_linhas.size())) t = m_linhas[size_t(m_atual)].Titulo;
  ECustoPrincipal->setText(t.CustoPrincipal);
  ECustoSecundario->setText(t.CustoSecundario);
  EformaPagamento->setText(t.FormaPagamento);
  EContaCorrente->setText(t.ClienteConta);
  EHistorico->setText(t.Historico);
  ECheque->setText(t.NumeroDocumento);
  // A type that is not in the list gives -1 and leaves the box empty, instead of showing the type
  // of the former title.
  ELancamento->setCurrentIndex(ELancamento->findText(t.TipoLancamento));
  aplicarRotulosBotoes();
  DbAtualizado->setText(t.DataHoraAtualizado.isValid()
                            ? t.DataHoraAtualizado.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) + QStringLiteral("  ") +
                                  t.Operador
                            : QString());
  m_preenchendo = antes;
}

// Makes a row the current one for the screen, the module and the footer. It returns false when the
// row does not exist or a pending edit could not be saved, and the caller then has to leave the
// cursor on the old row.
bool TCprContas::Posicionar(int linha) {
  if (linha < 0 || linha >= int(m_linhas.size())) return false;
  if (linha != m_atual && CprArquivos->Editando) {
    if (!GravarClick()) return false;
    // A refused new title is dropped: the row asked for may have moved.
    if (linha >= int(m_linhas.size())) return false;
  }
  m_atual = linha;
  // The title goes into the module before RecPagAfterScroll, which works on the one just entered.
  CprArquivos->RecPag = m_linhas[size_t(linha)].Titulo;
  CprArquivos->RecPagAfterScroll();
  Status[3]->setText(CprArquivos->Tela.Status3);
  // When called from code and not from the grid, the cursor still has to be moved. A grid without
  // a current column gives -1, which becomes 0.
  if (DbgRecPag->currentRow() != linha) {
    m_preenchendo = true;
    DbgRecPag->setCurrentCell(linha, qMax(0, DbgRecPag->currentColumn()));
    m_preenchendo = false;
  }
  mostrarRodape();
  return true;
}

// The common way in for typing in cells and footer fields. It opens the edit if needed, lets the
// module accept or refuse the value, and then shows what the module holds, so a refused value
// disappears from the screen.
bool TCprContas::Digitar(const QString& campo, const QString& texto) {
  if (campo.isEmpty() || m_atual < 0 || m_atual >= int(m_linhas.size())) return false;
  if (!iniciarEdicao()) return false;
  sincronizarModulo();
  CprArquivos->Tela.Foco.clear();
  const bool aceito = CprArquivos->Definir(campo, texto);
  // During the edit the row follows the module. If the rule ended the edit, the row is updated
  // only when RecPag is still the same record, so another title cannot be written into this row.
  if (CprArquivos->Editando) m_linhas[size_t(m_atual)].Titulo = CprArquivos->RecPag;
  else if (m_atual < int(m_linhas.size()) && m_linhas[size_t(m_atual)].Titulo.Recno == CprArquivos->RecPag.Recno)
    m_linhas[size_t(m_atual)].Titulo = CprArquivos->RecPag;
  pintarLinha(m_atual);
  mostrarRodape();
  depoisDoModulo();
  return aceito;
}

void TCprContas::DuploClick(const QString& coluna) {
  if (m_atual < 0 || m_atual >= int(m_linhas.size()) || historicoAtivo()) return;
  // The double click works on a saved title. Saving can refill or shorten the list, so the title
  // is read after this line.
  if (!gravarPendente()) return;
  TTitulo t = m_linhas[size_t(m_atual)].Titulo;
  const auto editar = [this] {
    if (!iniciarEdicao()) return false;
    return true;
  };
  if (coluna == QLatin1String("CONCILIADO")) {
    if (!editar()) return;
    TTitulo& r = CprArquivos->RecPag;
    // Switches the reconciled mark. Reconciling an unpaid title also pays it: with 150.00 expected
    // and no payment date, the paid value becomes 150.00 and the date the working date. Taking the
    // mark off leaves the payment as it is. The change stays pending in the edit until it is
    // saved.
    if (r.Conciliado == kConciliadoSim) {
      r.Conciliado = kConciliadoNao;
    } else {
      r.Conciliado = kConciliadoSim;
      if (!r.DataPagamento.isValid()) {
        r.ValorReal = r.ValorPrevisto;
        r.DataPagamento = hoje();
      }
    }
    m_linhas[size_t(m_atual)].Titulo = r;
    pintarLinha(m_atual);
    return;
  }
  // Pays an open title in full on the working date. One that already has a payment date goes on to
  // the marking below, like the other columns.
  if (coluna == QLatin1String("DATAPAGAMENTO") && !t.DataPagamento.isValid()) {
    if (!editar()) return;
    TTitulo& r = CprArquivos->RecPag;
    r.ValorReal = r.ValorPrevisto;
    r.DataPagamento = hoje();
    m_linhas[size_t(m_atual)].Titulo = r;
    pintarLinha(m_atual);
    return;
  }
  // Kind "8" has no marks, so the double click ends here.
  if (TipoConta == QLatin1String("8")) return;
  TMarcasDados marcas(FormProceda->Tmp);
  try {
    const bool marcado = marcas.Marcado(t.Recno);
    // For kind "1", marking a distributed title asks first; removing the mark does not.
    if (TipoConta == QLatin1String("1") && t.TipoLancamento == TipoLancamento::Distribuido && !marcado &&
        MostrarMensagem(apelido() + QStringLiteral(", Este Evento é do Tipo (DISTRIBUIDO) tem certeza de que quer "
                                                   "gerar Cheque / Baixa ?"),
                        QStringLiteral("Responda-me"), QStringLiteral("?"), 0, CorMensagem::Amarelo) !=
            QLatin1String("SIM"))
      return;
    // The title in the ledger is changed before the station's own mark. If the first write fails,
    // the exception skips the second, and the mark and m_marcas stay as they were.
    dados().Anexar(t.Recno, !marcado);
    if (marcado) {
      marcas.Desmarcar(t.Recno);
      m_marcas.remove(t.Recno);
    } else {
      marcas.Marcar(t.Recno);
      m_marcas.insert(t.Recno);
    }
    // The row in memory gets the new state too, so it can be painted without another listing.
    m_linhas[size_t(m_atual)].Titulo.Anexado = marcado ? QString() : QStringLiteral("Z");
  } catch (const ErroBanco& e) {
    MostrarMensagem(apelido() + QStringLiteral(", a marca não foi gravada: ") + e.Mensagem, QStringLiteral("Atenção"),
                    QStringLiteral("OK"));
  }
  pintarLinha(m_atual);
}

void TCprContas::DbgRecPagTitleClick(int coluna) {
  if (coluna < 0 || coluna >= m_colunas.size()) return;
  const QString campo = m_colunas.at(coluna);
  if (CprArquivos->Editando) {
    // Sorting reads the list again and would lose the edit, so the user has to agree; only "SIM"
    // cancels the edit and goes on.
    if (MostrarMensagem(apelido() + QStringLiteral(", Atenção. você click no barra de títulos [") + campo +
                            QStringLiteral("] para ordenar por este campo porém ") +
                            QStringLiteral(" você está no modo de [") + Status[0]->text() +
                            QStringLiteral("] de itens, se o sistema ordenar pelo título que clickou os dados alterados "
                                           "serão perdidos,  ") +
                            QStringLiteral(" confirma operação ?"),
                        QStringLiteral("Responda-me"), QStringLiteral("?"), 0, CorMensagem::Amarelo) !=
        QLatin1String("SIM")) {
      DbgRecPag->setFocus();
      return;
    }
    CancelarClick();
  }
  // Without this, EditarContasRecPag would put the kind's default order in place of the one chosen
  // here.
  SentidoOrdem.clear();
  // The record number is kept because the row will have another position after sorting.
  const qint64 recno = m_atual >= 0 && m_atual < int(m_linhas.size()) ? m_linhas[size_t(m_atual)].Titulo.Recno : 0;
  const QString prefixo = tabela() + QLatin1Char('.');
  // Days late and the corrected value are calculated after the read and have no field to sort by,
  // so the due date is used instead.
  if (campo == QLatin1String("DiasAtraso") || campo == QLatin1String("Corrigido")) {
    ColunaOrdem = 4;
    CampoOrdem = prefixo + QStringLiteral("datavencimento");
    EditarContasRecPag(TipoConta, QStringLiteral("DataVencimento"), y());
  } else {
    ColunaOrdem = coluna;
    // The field gets the table prefix: DOCUMENTO in the active view becomes "recpag.documento".
    // The prefix keeps it unambiguous when the filter joins other tables.
    CampoOrdem = prefixo + campo.toLower();
    EditarContasRecPag(TipoConta, campo, y());
  }
  // Returns to the title that was current before the sort. If the new listing no longer has it,
  // the cursor stays where the listing left it.
  for (int i = 0; i < int(m_linhas.size()); ++i)
    if (m_linhas[size_t(i)].Titulo.Recno == recno) {
      Posicionar(i);
      break;
    }
}

// --- filter and listing -------------------------------------------------------------------

void TCprContas::FiltroOffClick() {
  if (!gravarPendente()) return;
  DesabilitaIcones();
  for (QToolButton* b : {Imprime, Preview, FiltroSiga}) b->setEnabled(true);
  // The companies are loaded the first time the panel opens and then kept, so the user's checks
  // survive closing and reopening it.
  if (CbEmpresa->count() == 0) {
    FormProceda->PreencheCheckList(CbEmpresa, FormProceda->Tmp, QStringLiteral("empresav"), QStringLiteral("descricao"),
                                   QString(), false);
    for (int i = 0; i < CbEmpresa->count(); ++i)
      CbEmpresa->item(i)->setFlags(CbEmpresa->item(i)->flags() | Qt::ItemIsUserCheckable);
  }
  mostrarPainel(PnFiltro, EdPrincipal);
}

void TCprContas::LimpaCamposClick() {
  // These combos accept free text, so clearing the index is not enough: filtroDaTela reads the
  // text, which has to be emptied as well.
  for (QComboBox* c : {EdPrincipal, EdSecundario, EdAtividadeFiltro, EdConta, EdVendedorFiltro, EdVendedorCliente}) {
    c->setCurrentIndex(-1);
    c->setEditText(QString());
  }
  EdForma->setCurrentIndex(-1);
  EdForma->setEditText(QString());
  for (QLineEdit* e : {ClienteFilter, ChequeFilter, DocAuxiliarFiltro, HistoricoFilter, MenorValor, MaiorValor,
                       NotaFiscalFilter, EdOperador, EdIndicacaoFiltro, InicioPrevisto, FimPrevisto, InicioRealizado,
                       FimRealizado, InicioAtualizado, FimAtualizado})
    e->clear();
  // A read-only number means the screen was opened for one title; clearing it would let the
  // listing show all the others.
  if (!RegistroFilter->isReadOnly()) RegistroFilter->clear();
}

void TCprContas::CancelaFiltroEstoqueClick() {
  // Removes the conditions in force but not the text in the panel's fields, so the user can open
  // it and apply them again. The base condition of the kind stays.
  JuncaoFiltro.clear();
  FiltroEventos.clear();
  SentidoOrdem.clear();
  CkFirst50->setChecked(false);
  FiltroOn->hide();
  FiltroOff->show();
  AbrirContas(CampoOrdem);
  MontaDbg();
  HabilitaIcones();
  TituloFormulario();
  // Closes the panel after the listing is read, and gives the toolbar back to the user.
  SaidaObjetos(AnularFiltro);
}

RegrasContas::TFiltroTela TCprContas::filtroDaTela() const {
  RegrasContas::TFiltroTela f;
  // Gathers the panel's values as typed, without checking them; FiltroSigaClick does that. No
  // company checked gives an empty list.
  for (int i = 0; i < CbEmpresa->count(); ++i)
    if (CbEmpresa->item(i)->checkState() == Qt::Checked) f.Empresas << CbEmpresa->item(i)->text();
  f.InicioAtualizado = InicioAtualizado->text();
  f.FimAtualizado = FimAtualizado->text();
  f.Operador = EdOperador->text();
  f.Principal = EdPrincipal->currentText();
  f.Secundario = EdSecundario->currentText();
  f.Cliente = ClienteFilter->text();
  f.Forma = EdForma->currentText();
  f.Cheque = ChequeFilter->text();
  f.Conta = EdConta->currentText();
  f.InicioPrevisto = InicioPrevisto->text();
  f.FimPrevisto = FimPrevisto->text();
  f.InicioRealizado = InicioRealizado->text();
  f.FimRealizado = FimRealizado->text();
  f.Historico = HistoricoFilter->text();
  f.Documento = DocumentoFilter->text();
  f.MenorValor = MenorValor->text();
  f.MaiorValor = MaiorValor->text();
  f.InicioEmissao = InicioEmissao->text();
  f.FimEmissao = FimEmissao->text();
  f.Atividade = EdAtividadeFiltro->currentText();
  f.Registro = RegistroFilter->text();
  f.NotaFiscal = NotaFiscalFilter->text();
  f.Indicacao = EdIndicacaoFiltro->text();
  f.VendedorVenda = EdVendedorFiltro->currentText();
  f.VendedorCliente = EdVendedorCliente->currentText();
  f.DocAuxiliar = DocAuxiliarFiltro->text();
  const auto marcado = [this](int i) { return CbTipo->item(i)->checkState() == Qt::Checked; };
  f.Normal = marcado(0);
  f.Distribuidor = marcado(1);
  f.Distribuido = marcado(2);
  f.ConciliadoSim = marcado(3);
  f.ConciliadoNao = marcado(4);
  f.ChequeBranco = marcado(5);
  f.ChequePreenchido = marcado(6);
  f.CkChequeBranco = CkChequeBranco->isChecked();
  f.CkRazao = CkRazao->isChecked();
  // Asks for the field's own flag, because this also runs while the whole panel is closed and
  // isVisible would then be false.
  f.AtividadeVisivel = !EdAtividadeFiltro->isHidden();
  return f;
}

void TCprContas::FiltroSigaClick(QObject* sender) {
  // A filter applied by the user keeps the current order. Calls from EditarContasRecPag pass null,
  // so the default order is still asked for at the next reopening.
  if (sender == FiltroSiga) SentidoOrdem.clear();
  FiltroEventos.clear();
  JuncaoFiltro.clear();
  EdForma->setEditText(RotinasTexto::TextoMaiusculo(EdForma->currentText()));
  DescricaoFiltro = QStringLiteral("Todo o Arquivo");
  const RegrasContas::TFiltroTela f = filtroDaTela();
  // Dates and values are checked first; a wrong one leaves the panel open
  // with the focus on it.
  try {
    // Only the part before the first space is checked, so "05/03/2024 10:00" is tested as
    // "05/03/2024". The control's name in the rule must match an object name of the panel, as the
    // focus is sent there.
    for (const RegrasContas::TDataFiltro& d : RegrasContas::DatasDoFiltro(f))
      RotinasValidacao::VerificaData(d.Texto.trimmed().section(QLatin1Char(' '), 0, 0), d.Campo,
                                     findChild<QWidget*>(d.Controle));
    // An empty or zero amount means no limit and is not checked; the same holds for the upper
    // value.
    if (RotinasNumero::TextoParaValor(f.MenorValor) > 0)
      RotinasValidacao::VerificaValor(f.MenorValor, QStringLiteral(", o menor Valor"), MenorValor);
    if (RotinasNumero::TextoParaValor(f.MaiorValor) > 0)
      RotinasValidacao::VerificaValor(f.MaiorValor, QStringLiteral(", o maior Valor"), MaiorValor);
  } catch (const EAbort&) {
    return;
  }
  QStringList razao;
  if (f.CkRazao) {
    try {
      // Finds the trade names behind a legal name. If the query fails, the error is logged and the
      // filter is built with an empty list.
      razao = dados().FantasiasPorRazao(f.Cliente);
    } catch (const ErroBanco& e) {
      FormProceda->RegistrarEvento(QStringLiteral("Financeiro"), e.Mensagem);
    }
  }
  const RegrasContas::TFiltroMontado m =
      RegrasContas::MontarFiltro(f, TipoConta, historicoAtivo(), FormProceda->Moeda.Text, razao);
  FiltroEventos = m.Condicao;
  JuncaoFiltro = m.Juncao;
  DescricaoFiltro = m.Descricao;
  // The two buttons must change together. The listing also reads `FiltroOn` to tell whether a
  // filter is in force, so this has to come before AbrirContas.
  FiltroOn->setVisible(!FiltroEventos.isEmpty());
  FiltroOff->setVisible(FiltroEventos.isEmpty());
  TituloFormulario();
  // The print and preview buttons leave the panel open; other senders close it.
  if (sender != Imprime && sender != Preview) SaidaObjetos(sender);
  AbrirContas(CampoOrdem);
  MontaDbg();
  HabilitaIcones();
  TituloFormulario();
}

// Reads count, total and rows with the conditions in force and fills the grid. The three queries
// share the same tail, so the figures in the window title belong to the listed titles.
void TCprContas::AbrirContas(const QString& ordem) {
  Ampulheta ampulheta;
  FormProceda->Aviso(QStringLiteral("Capturando Dados..."));
  // The pieces are joined as text: joins, then the kind's base condition, then the filter.
  // FiltroBase therefore must not be empty, and FiltroEventos has to begin with its own
  // connective, such as "and".
  const QString cauda = JuncaoFiltro + QStringLiteral(" where ") + FiltroBase + QLatin1Char(' ') + FiltroEventos;
  const bool agrupar = PrimeiraAbertura && !historicoAtivo();
  if (agrupar) {
    // The callers pass CampoOrdem itself by reference, so this also changes `ordem`, which goes
    // into the query below. Passing a copy would leave the grouped listing in the old order.
    CampoOrdem = QStringLiteral("datavencimento");
    // The due date is one column further to the right when the company column is there.
    ColunaOrdem = FormProceda->MultiEmpresa.Text == QLatin1String("S") ? 4 : 3;
  }
  const TSqlListagem sql = TContasDados::MontarSql(tabela(), TipoConta, cauda, ordem, CkSentido->isChecked(),
                                                   CkFirst50->isChecked(), agrupar);
  PrimeiraAbertura = false;
  double total = 0;
  // Emptied before the queries, so that an error leaves an empty grid and not the rows of the
  // former listing under a new filter.
  m_linhas.clear();
  m_atual = -1;
  try {
    dados().EsquecerTaxas();
    QtdeEventos = dados().Contar(sql.Contagem);
    total = dados().Somar(sql.Total);
    m_linhas = dados().Linhas(sql.Linhas, hoje(), numeroDoHub(MultaAtraso), numeroDoHub(FormProceda->Juros.Text),
                              !FiltroOn->isHidden());
  } catch (const ErroBanco& e) {
    // The log gets the whole query with the error, while the user sees just the error text.
    FormProceda->RegistrarEvento(QStringLiteral("Financeiro"), sql.Linhas + QStringLiteral("\r\n") + e.Mensagem);
    MostrarMensagem(apelido() + QStringLiteral(", a listagem não pôde ser lida: ") + e.Mensagem,
                    QStringLiteral("Atenção"), QStringLiteral("OK"));
  }
  TotalEventos = RotinasNumero::TextoAgrupado(total, 2, 10);
  if (!m_linhas.empty()) m_atual = 0;
  preencherGrade();
  FormProceda->Aviso(QString());
}

void TCprContas::MontaDbg() {
  // Looks for the sort field among the present columns, with the former column as the fallback. It
  // needs m_colunas, so it runs after AbrirContas.
  ColunaOrdem = RegrasContas::ColunaDaOrdem(m_colunas, NomeCampoOrdem, ColunaOrdem);
  const RegrasContas::TTipoConta* t = RegrasContas::TipoPorCodigo(TipoConta);
  // The hub's title colours are written blue-green-red.
  const unsigned v = t ? t->CorTag : 0;
  // Swaps the first and last bytes: 0x112233 becomes 0x332211. The middle byte, green, stays in
  // place.
  const int corTag = int(((v & 0xFF) << 16) | (v & 0xFF00) | ((v >> 16) & 0xFF));
  DestacarTituloGrade(DbgRecPag, corTag, 0xFFFFFF, ColunaOrdem);
  ajustarLarguras();
}

// Column widths in percent of the grid's width, kept as the window is sized.
void TCprContas::ajustarLarguras() {
  if (!DbgRecPag) return;
  const std::vector<int> larguras = RegrasContas::LargurasGrade(TipoConta, empresaVisivel(), protocoloVisivel());
  // Counts with at least 600 pixels so that columns stay readable in a narrow window. With a width
  // of 900, a column of 12 percent gets 108 pixels; fractions are cut off.
  const int total = qMax(DbgRecPag->viewport()->width(), 600);
  for (int i = 0; i < m_colunas.size() && i < int(larguras.size()); ++i)
    DbgRecPag->setColumnWidth(i, total * larguras[size_t(i)] / 100);
}

void TCprContas::resizeEvent(QResizeEvent* evento) {
  QWidget::resizeEvent(evento);
  ajustarLarguras();
}

void TCprContas::ColorirRecpag() {
  const RegrasContas::TTipoConta* t = RegrasContas::TipoPorCodigo(TipoConta);
  if (!t) return;
  for (QLabel* l : {LbFiltroEmpresa, LbCustoPrincipal, LbCustoSecundario, LbForma, LbHistorico, LbDocumento,
                    LbTipoLancamento, LbAtualizado, LbDeposito})
    colorir(l, rgb(t->CorTag), Qt::white);
  // Reaches the captions through the panel, so one added to the filter later is coloured without
  // being listed here.
  for (QLabel* l : PnFiltro->findChildren<QLabel*>()) colorir(l, rgb(t->CorTag), Qt::white);
}

void TCprContas::CorEntrada(QWidget* controle) {
  if (!controle) return;
  // eventFilter takes the yellow away again when the field loses the focus.
  colorir(controle, kAmarelo);
  const TTitulo t = m_atual >= 0 && m_atual < int(m_linhas.size()) ? m_linhas[size_t(m_atual)].Titulo : TTitulo{};
  ArgumentosPesquisaCombo a;
  a.Banco = QStringLiteral("varnelrede");
  // The lower left corner of the field in screen coordinates, so the search list opens right under
  // it.
  const QPoint canto = controle->mapToGlobal(QPoint(0, controle->height()));
  a.Topo = canto.y();
  a.Esquerda = canto.x();
  a.Largura = qMax(controle->width(), 200);
  a.Altura = 200;
  a.ControleDestino = controle;
  a.ControleRetorno = controle;
  // Offers entries that are active, belong to the kind's side or to both ("A"), and belong to the
  // title's company or to none. The values go through TextoSql because they become part of the SQL
  // text.
  const QString centroAtivo = QStringLiteral(" where (ativo<>'N' or ativo is null) and (tipox=") + TextoSql(TipoCentro) +
                              QStringLiteral(" or tipox='A') and (ativo<>'N' or ativo is null) and (empresa=") +
                              TextoSql(t.Empresa) + QStringLiteral(" or empresa='')");
  if (controle == ECustoPrincipal) {
    a.Tabela = QStringLiteral("ccustop");
    a.Coluna = QStringLiteral("descricao");
    a.Condicao = centroAtivo;
    a.ProximoControle = ECustoSecundario;
  } else if (controle == ECustoSecundario) {
    // The chart of accounts depends on the cost centre already in the title, which is why
    // SecundarioEntrada warns when that is empty. The next-field settings here lead from centre to
    // account, form, bank account and history.
    ListaPlanoDeContas(a, t.CustoPrincipal, centroAtivo);
    a.ProximoControle = EformaPagamento;
  } else if (controle == EformaPagamento) {
    a.Tabela = QStringLiteral("formapag");
    a.Banco = FormProceda->BancoFormas();
    a.Coluna = QStringLiteral("descricao");
    a.ProximoControle = EContaCorrente;
  } else if (controle == EContaCorrente) {
    a.Tabela = QStringLiteral("conta");
    a.Coluna = QStringLiteral("clienteconta");
    a.Condicao = QStringLiteral(" where ativa<>'N'");
    a.ProximoControle = EHistorico;
  } else {
    // The other footer fields are coloured but have no table to search.
    return;
  }
  FormProceda->PesquisaCombo(a);
}

void TCprContas::SecundarioEntrada() {
  if (m_atual < 0 || m_atual >= int(m_linhas.size())) return;
  const TTitulo& t = m_linhas[size_t(m_atual)].Titulo;
  // A hint only: the user may still go on and fill in the account.
  if (t.CustoPrincipal.isEmpty())
    Status[3]->setText(QStringLiteral("Preencha o Centro de Resultado antes do Plano de Contas !!!"));
  if (t.Historico.isEmpty() && !historicoAtivo()) {
    QString padrao;
    if (RegrasTitulo::TipoReceber(TipoConta)) padrao = CprArquivos->Padroes.Receber.Historico;
    else if (RegrasTitulo::TipoPagar(TipoConta)) padrao = CprArquivos->Padroes.Pagar.Historico;
    else if (RegrasTitulo::TipoComissao(TipoConta)) padrao = CprArquivos->Padroes.Comissao.Historico;
    if (!padrao.isEmpty()) {
      // The template's words are replaced by the title's own values: "PRINCIPAL - SECUNDARIO" with
      // centre Vendas and account Frete gives "Vendas - Frete".
      padrao.replace(QStringLiteral("PRINCIPAL"), t.CustoPrincipal);
      padrao.replace(QStringLiteral("SECUNDARIO"), t.CustoSecundario);
      // Goes through Digitar, so merely entering the field can put the title into edit. A history
      // that already has text is left alone.
      Digitar(QStringLiteral("HISTORICO"), padrao);
    }
  }
  CorEntrada(ECustoSecundario);
}

void TCprContas::LbFiltroEmpresaClick() {
  // Switches between two states, 6 for none checked and 5 for all checked: a click at 5 gives 6
  // and unchecks every company, and the next click checks them again.
  ImagemEmpresa = ImagemEmpresa == 5 ? 6 : 5;
  for (int i = 0; i < CbEmpresa->count(); ++i)
    CbEmpresa->item(i)->setCheckState(ImagemEmpresa == 6 ? Qt::Unchecked : Qt::Checked);
}

void TCprContas::EscolheImpressao(QObject* sender) {
  ModoImpressao = sender == Imprime ? QStringLiteral("P") : QStringLiteral("V");
  if (!gravarPendente()) return;
  // Selects the first listing if none is chosen, so that Enter or the button has something to
  // print.
  if (!CbTipoListagem->currentItem() && CbTipoListagem->count() > 0) CbTipoListagem->setCurrentRow(0);
  mostrarPainel(PnImprimir, CbTipoListagem);
}

void TCprContas::SaidaImprimirClick() {
  PnImprimir->hide();
  DbgRecPag->setFocus();
}

// --- closing ------------------------------------------------------------------------

void TCprContas::closeEvent(QCloseEvent* evento) {
  // The panels are closed first, since that may list again and enable controls which the lines
  // below switch off.
  SaidaObjetos();
  PnImprimir->hide();
  if (CprArquivos && CprArquivos->Editando) CprArquivos->Cancelar();
  // Only this station's marks are taken off the titles: another station may
  // be working on its own.
  if (TipoConta == QLatin1String("1")) {
    // Marks on titles are undone for kind "1". The list comes from the station's own table, and an
    // error is logged without stopping the close.
    try {
      dados().DesanexarTitulos(TMarcasDados(FormProceda->Tmp).Lista());
    } catch (const ErroBanco& e) {
      FormProceda->RegistrarEvento(QStringLiteral("Financeiro"), e.Mensagem);
    }
  }
  PnGrade->setEnabled(false);
  FormProceda->QueryRede.Close();
  FormProceda->QueryTmp.Close();
  PnFiltro->hide();
  Ativo->hide();
  FormProceda->Aviso(QString());
  if (Translacao) Translacao();
  PrimeiroTamanho = false;
  FiltroEventos.clear();
  JuncaoFiltro.clear();
  // This text belongs to the program's main form and outlives the screen. Left filled, it would
  // lock the next opening to the same title.
  FormProceda->RecnoFinanceiro.Text.clear();
  RegistroFilter->clear();
  CbTipoConta->setEnabled(true);
  RegistroFilter->setReadOnly(false);
  colorir(RegistroFilter, Qt::white);
  evento->accept();
}

void TCprContas::keyPressEvent(QKeyEvent* evento) {
  // A key press counts as activity and starts the idle time again.
  ReiniciarTimer(FormProceda->TempoFilme);
  // Insert adds a line to the distribution while its panel is open, does nothing in the filter
  // panel, and otherwise adds a title.
  if (evento->key() == Qt::Key_Insert) {
    if (PnDistribuir->isVisible()) {
      IncluirDistribuirClick();
      return;
    }
    if (PnFiltro->isVisible()) return;
    IncluirClick();
    return;
  }
  // Esc is answered by the first open panel in this order: filter, difference, then distribution,
  // clone and commission. The closing of the screen is reached when none of them is open.
  if (evento->key() == Qt::Key_Escape && PnFiltro->isVisible()) {
    SaidaObjetos(SaidaFiltro);
    return;
  }
  if (evento->key() == Qt::Key_Escape && Pndiferenca->isVisible()) {
    SaidaDiferenca();
    return;
  }
  // Esc while a title is merely browsed closes the screen; an edit stays pending.
  if (evento->key() == Qt::Key_Escape && !PnDistribuir->isVisible() && !PnClonar->isVisible() &&
      !PnComissao->isVisible()) {
    if (!CprArquivos || !CprArquivos->Editando) SairClick();
    return;
  }
  if (evento->key() == Qt::Key_Escape) {
    // Each panel is paired with its exit button, which SaidaObjetos gets as the sender, just as if
    // the user had clicked it.
    for (const auto& [painel, saida] : {std::pair{PnDistribuir, SairDistribuir}, std::pair{PnClonar, SaidaClonar},
                                        std::pair{PnComissao, SaidaComissao}})
      if (painel->isVisible()) {
        SaidaObjetos(saida);
        return;
      }
  }
  QWidget::keyPressEvent(evento);
}

void TCprContas::CalendarioPeriodo(QLineEdit* data) {
  // Opens the calendar at the upper right corner of the field, so the date stays readable beside
  // it.
  CalendarioEm(data, data->mapToGlobal(QPoint(data->width(), 0)));
}

void TCprContas::editarTabela(const QString& tabela, const QString& direito) {
  if (Vizinhos().ChamarModulo)
    Vizinhos().ChamarModulo(QStringLiteral("TTabelasAdmin.EditarTabelaPorNome"), {tabela, QString(), direito});
  // Descriptions may have been changed in the editor, so the titles are read again even when no
  // editor was called.
  RefreshClick();
}

void TCprContas::LbCustoPrincipalClick() {
  // This is the name the table editor knows; the database table behind the centre, used in
  // CorEntrada, is "ccustop".
  editarTabela(QStringLiteral("CentroResultados"), QStringLiteral("cprvercprincipal"));
}
void TCprContas::ImCustoSecundarioClick() {
  editarTabela(QStringLiteral("PlanoContas"), QStringLiteral("cprvercsecundario"));
}
void TCprContas::LbFormaClick() { editarTabela(QStringLiteral("FormaPagamento"), QStringLiteral("formapagamentover")); }
void TCprContas::LbDepositoClick() { editarTabela(QStringLiteral("Conta"), QStringLiteral("cprverconta")); }

bool TCprContas::dataDoFiltro(QObject* objeto) const {
  // The fields that get the date handling of eventFilter. It casts them to QLineEdit without a
  // test, so only line edits may be listed here.
  for (QLineEdit* e : {InicioAtualizado, FimAtualizado, InicioPrevisto, FimPrevisto, InicioRealizado, FimRealizado,
                       InicioEmissao, FimEmissao})
    if (objeto == e) return true;
  return false;
}

bool TCprContas::eventFilter(QObject* objeto, QEvent* evento) {
  // A cell's editor appears as a child of the grid's viewport when editing starts. Filtering it
  // here lets the shortcuts see keys typed inside a cell. It is cast no further than QWidget, as
  // it may still be under construction when this event comes.
  if (evento->type() == QEvent::ChildAdded && (objeto == DbgRecPag->viewport() || objeto == DbgDistribuir->viewport()))
    if (auto* editor = qobject_cast<QWidget*>(static_cast<QChildEvent*>(evento)->child()))
      editor->installEventFilter(this);
  // The shortcuts go first. A key they handle returns true and reaches neither the field nor
  // keyPressEvent.
  if (evento->type() == QEvent::KeyPress && AtalhoDown(objeto, static_cast<QKeyEvent*>(evento))) return true;
  if (evento->type() == QEvent::KeyPress && AtalhoPress(objeto, static_cast<QKeyEvent*>(evento))) return true;
  // Enter in the difference panel's due date runs the posting.
  if (evento->type() == QEvent::KeyPress && objeto == DfDataVencimento &&
      (static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Return ||
       static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Enter)) {
    SigaDiferencaClick();
    return true;
  }
  // The dates of the filter: checked when left, Esc leaves the panel, Enter
  // goes to the next field.
  if (dataDoFiltro(objeto)) {
    auto* e = static_cast<QLineEdit*>(objeto);
    // Checks the date on leaving only if its first two characters give a number: "05/03/2024"
    // gives 5 and is checked, while an empty field gives 0 and may be left.
    if (evento->type() == QEvent::FocusOut && RotinasNumero::TextoParaInteiro(e->text().left(2)) != 0) {
      // VerificaData ends with EAbort on a wrong date. It has to be caught here, because an
      // exception must not travel through Qt's event handling.
      try {
        RotinasValidacao::VerificaData(e->text(), QStringLiteral("a Data"), e);
      } catch (const EAbort&) {
      }
    } else if (evento->type() == QEvent::KeyPress) {
      const int tecla = static_cast<QKeyEvent*>(evento)->key();
      if (tecla == Qt::Key_Escape) {
        SaidaObjetos(SaidaFiltro);
        // Consumed, or the key would go on to keyPressEvent, find the panel closed and close the
        // whole screen.
        return true;
      }
      if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
        focusNextChild();
        return true;
      }
    }
  }
  if (evento->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton)
    if (const auto clique = m_cliquesRotulos.find(objeto); clique != m_cliquesRotulos.end()) {
      (*clique)();
      return true;
    }
  if (evento->type() == QEvent::FocusIn) {
    // The account field has its own entry, which gives the hint and the default history before the
    // search opens. The read-only update box is left out.
    if (objeto == ECustoSecundario)
      SecundarioEntrada();
    else if (auto* w = qobject_cast<QLineEdit*>(objeto); w && w != DbAtualizado && w->parent() == PnRodape)
      CorEntrada(w);
  } else if (evento->type() == QEvent::FocusOut) {
    // Applies to each line edit under this filter, the ones in the panels included: silver if
    // read-only, white if not.
    if (auto* w = qobject_cast<QLineEdit*>(objeto)) colorir(w, w->isReadOnly() ? kPrata : QColor(Qt::white));
  } else if (evento->type() == QEvent::MouseButtonPress && objeto == LbFiltroEmpresa) {
    LbFiltroEmpresaClick();
  } else if (evento->type() == QEvent::KeyPress && objeto == CbTipoListagem) {
    ReiniciarTimer(FormProceda->TempoFilme);
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
      Gancho(QStringLiteral("imprimirClick"));
      return true;
    }
  }
  return QWidget::eventFilter(objeto, evento);
}

// --- module entry ------------------------------------------------------------------

bool EntradaCbTipoContaChange(const QStringList& argumentos) {
  // A missing argument gives an empty text, which is not a kind and so returns false below.
  const QString item = argumentos.value(0);
  // A kind the user may not see opens nothing (and creates nothing).
  if (!FormProceda ||
      !RegrasContas::ItensTipoConta([](const QString& d) { return FormProceda->TemDireito(d); }).contains(item))
    return false;
  // Remembered so that a failure further down deletes a screen created here but never one the user
  // already had open.
  const bool nova = !CprContas;
  TCprContas* tela = CprContas ? CprContas : new TCprContas;
  const int indice = tela->CbTipoConta->findText(item);
  if (indice < 0) {
    if (nova) delete tela;
    return false;
  }
  // Selecting by code does not emit the signal the screen listens to, so the next line opens the
  // kind itself.
  tela->CbTipoConta->setCurrentIndex(indice);
  tela->CbTipoContaChange();
  return true;
}

bool EntradaEditarDocumentoContas(const QStringList& argumentos) {
  if (!FormProceda) return false;
  TFormProceda& p = *FormProceda;
  // Text that is not a number gives 0 and ends in the "not found" message, unless a record has
  // that number.
  const qint64 recno = argumentos.value(0).trimmed().toLongLong();
  // Reads the kind of a record. No value means either no such record or a failed query; the table
  // name must be a fixed one, since it is joined into the SQL, while the number goes in as a
  // parameter.
  const auto valor = [&p, recno](const char* tabela) -> std::optional<QString> {
    TConsulta q(&p.VarnelRede);
    q.SetSQL(QStringLiteral("select tipo from ") + QLatin1String(tabela) + QStringLiteral(" where recno=:r"));
    q.ParamByName(QStringLiteral("r")) = recno;
    try {
      q.Open();
    } catch (const ErroBanco&) {
      return std::nullopt;
    }
    if (q.Eof()) return std::nullopt;
    return q.Fields(0).AsString().trimmed();
  };
  const std::optional<QString> tipo = valor("recpag");
  // A record whose kind is unknown is treated like one that was not found.
  const RegrasContas::TTipoConta* t = tipo ? RegrasContas::TipoPorCodigo(*tipo) : nullptr;
  if (!t) {
    // The history table is searched only now, to choose between the two messages: archived titles
    // are not opened from here.
    MostrarMensagem(p.ApelidoUsuario.Text + (valor("hstconta") ? QStringLiteral(", este registro está no Arquivo de "
                                                                                 "Histórico e não pode ser Alterado !!!")
                                                               : QStringLiteral(", Registro não encontrado !!!")),
                    QStringLiteral("Atenção  !!!"), QStringLiteral("OK"));
    return false;
  }
  // Set before the opening, because EditarContasRecPag reads it to filter on the title, lock the
  // kind list and make the window modal.
  p.RecnoFinanceiro.Text = QString::number(recno);
  // Goes through the entry by kind, so the user's right to see that kind is checked here as well.
  return EntradaCbTipoContaChange({QString::fromUtf8(t->Item)});
}
