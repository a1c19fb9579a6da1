/*
 * Runs the customer window: it finds a customer, shows the open titles with fine, interest and
 * credit limit, settles, postpones or distributes payments, and starts the prints. Enter on a name
 * reaches SigaClienteClick, which opens the account first and on the next Enter hands the customer
 * back through the fields of FormProceda. AnalisaCredito rereads the titles into m_titulos and
 * recomputes m_analise, so whatever changes a title has to end there. Marks, distribution lines
 * and receipt lines pass through the work tables marca, pagartmp and recpagtp of the Tmp
 * connection. m_tituloBaixa holds the title being settled, and the confirming handlers return at
 * once when it is empty.
 */
#include "parties/telas/vida_cliente.h"

#include "finance/dados/baixas_dados.h"
#include "finance/dados/titulos_dados.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

#include "parties/telas/cadastro_cliente.h"
#include "parties/telas/impressos_cliente.h"
#include "platform/aplicacao.h"
#include "platform/impressora_desenho.h"
#include "schema/carga_configuracao.h"
#include "shared/dinheiro_venda.h"
#include "shared/entrada_recusada.h"
#include "shared/escrita_rede.h"
#include "shared/janelas_ajudas.h"
#include "shared/janelas_comum.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"

// Holds the window constructed last. It is null before the first one exists and again after that
// window is destroyed, so code that uses it has to test it.
TVidaCliente* VidaCliente = nullptr;

namespace {

using RegrasVida::TLinhaDistribuicao;

const QColor kAmareloFoco(255, 255, 128);
// The three captions of tab 0: no account open, titles open, nothing open. They are UTF-8 bytes
// and have to pass through QString::fromUtf8, or the accents come out wrong.
const char* const kCaptionSemConta = "&1 - ( Enter sobre no Nome do Cliente para Ver Débitos )";
const char* const kCaptionComTitulos = "&1 - Pagamentos em Aberto ( Barra de Espaço Seleciona )";
const char* const kCaptionSemTitulos = "&1 - Nenhuma Pendência ( Barra de Espaço Seleciona )";

// The paid-history columns: title and the ledger column a title click sorts by.
const char* const kColunasPago[][2] = {{"Documento", "documento"},     {"Emissão", "datadocumento"},
                                       {"Forma Pagamento", "formapagamento"}, {"Vencimento", "datavencimento"},
                                       {"R$ Valor", "valorprevisto"}, {"Pagamento", "datapagamento"},
                                       {"R$ Valor", "valorreal"},     {"Status", ""}};

// Packs a colour with red in the lowest byte, the order the release dialogs are given here: red
// 0x11, green 0x22, blue 0x33 becomes 0x332211. A grey stands in while Variaveis does not exist
// yet.
int corSolida() {
  const QColor c = Variaveis ? Variaveis->CorSolida.Color : QColor(0x57, 0x57, 0x57);
  return (c.blue() << 16) | (c.green() << 8) | c.red();
}

// Creates an empty grid that shows data and takes no typing, with whole rows selected one at a
// time. The caller sets the row count and the items; the parent widget owns the grid and deletes
// it.
QTableWidget* grade(QWidget* pai, const QStringList& titulos) {
  auto* g = new QTableWidget(0, int(titulos.size()), pai);
  g->setHorizontalHeaderLabels(titulos);
  g->setSelectionBehavior(QAbstractItemView::SelectRows);
  g->setSelectionMode(QAbstractItemView::SingleSelection);
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  g->verticalHeader()->hide();
  g->horizontalHeader()->setStretchLastSection(true);
  return g;
}

// Sets both colours together, because a new background with the old letter colour could leave the
// cell unreadable.
void pintar(QTableWidgetItem* item, const QColor& fundo, const QColor& letra) {
  item->setBackground(fundo);
  item->setForeground(letra);
}

// An invalid date becomes empty text in both forms, so a title without a payment date gets a blank
// cell.
QString dataCurta(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yy")) : QString(); }
QString dataLonga(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

// Reads a typed date, first with a four-digit year and then with a two-digit one. Blank or
// unreadable text gives an invalid QDate and no error, so callers test isValid() and decide
// whether a blank is acceptable.
QDate lerData(const QString& texto) {
  const QString t = texto.trimmed();
  if (t.isEmpty() || t.startsWith(QLatin1Char(' '))) return {};
  QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
  // Qt places a two-digit year in the 1900s: a year typed as 24 is read as 1924, and the added
  // hundred years make it 2024. Adding years to an invalid date leaves it invalid, so unreadable
  // text still fails here.
  if (!d.isValid()) d = QDate::fromString(t, QStringLiteral("dd/MM/yy")).addYears(100);
  return d;
}

// Tells a field left blank, which GravarClick accepts as "not paid yet", from one that holds text
// which is no date. lerData alone gives the same invalid date for both.
bool dataValidaOuVazia(const QString& texto) { return texto.trimmed().isEmpty() || lerData(texto).isValid(); }

// A panel fitted again to what it shows (the settlement's difference group
// comes and goes) and centred on the window; a hidden panel stays hidden.
void ajustarPainelVida(QFrame* painel, const QWidget* tela) {
  // isHidden() asks about the panel's own flag and not whether it is on the screen at this moment,
  // so the test also holds while the window itself is not shown.
  if (painel->isHidden()) return;
  // The size comes first, since the position below is worked out from the new width and height.
  painel->adjustSize();
  // A panel larger than the window starts at the top left corner: with a window 500 wide and a
  // panel 640 wide, the computed -70 becomes 0.
  painel->move(std::max(0, (tela->width() - painel->width()) / 2), std::max(0, (tela->height() - painel->height()) / 2));
}

}  // namespace

// Registers the window, sets the two registration callbacks, builds the widgets and then
// configures them. FormCreate writes into labels, grids and buttons, so it cannot run before
// montarTela has created them.
TVidaCliente::TVidaCliente(QWidget* parent) : QWidget(parent) {
  VidaCliente = this;
  // close() must leave the object alive: EntradaVidaMostrar keeps the window on the stack, where
  // Qt deleting it would be a second destruction. Callers can also still read the window after it
  // closed.
  setAttribute(Qt::WA_DeleteOnClose, false);
  // The way to open the registration is kept as a callable member, so it can be replaced;
  // abrirCadastro and AcessoCompletoClick test that it is set before they call it.
  CadastrarCliente = [](const QString& nome, const QString& empresa, const QString& cpf) {
    auto* janela = new TCadastroCliente;
    // The registration window deletes itself when it closes, so janela must not be used after the
    // modal run has returned.
    janela->setAttribute(Qt::WA_DeleteOnClose);
    janela->EditarCliente(nome, empresa, QStringLiteral("M"), cpf);
    // The modal run starts only if EditarCliente left the window on the screen; running it for a
    // window that is already closed would wait for something the user cannot see.
    if (janela->isVisible()) ExecutarJanelaModal(janela);
  };
  // Potential customers are registered by another module, reached by name through the neighbours'
  // hook.
  CadastrarPotencial = [](const QString& nome) {
    // Without a registered hook nothing opens, and the caller goes on as if the user had left the
    // registration without saving.
    if (Vizinhos().ChamarModulo)
      Vizinhos().ChamarModulo(QStringLiteral("TClientePotencial.EditarCliente"), {QStringLiteral("Modal"), nome});
  };
  montarTela();
  FormCreate();
}

TVidaCliente::~TVidaCliente() {
  // A window constructed later has already put itself in VidaCliente. The older one must not clear
  // the pointer of its successor, hence the comparison.
  if (VidaCliente == this) VidaCliente = nullptr;
}

// --- helpers --------------------------------------------------------------------

TVidaClienteDados TVidaCliente::dados() { return TVidaClienteDados(FormProceda->VarnelRede); }
// Payment forms are read over the connection that ConexaoFormas() names, while customers, titles
// and accounts go over VarnelRede through dados(). Reading a form through dados() would look in
// the wrong place whenever the two differ.
TVidaClienteDados TVidaCliente::formas() { return TVidaClienteDados(FormProceda->ConexaoFormas()); }

// The working day is the date the hub shows and not the computer's calendar; due dates, overdue
// checks and payment dates here use it. An unreadable date, or one from 1900 or before, falls back
// to the system date.
QDate TVidaCliente::hoje() const {
  const QDate d = FormProceda->TextoParaData(FormProceda->DataDisplay.Text);
  return d.isValid() && d.year() > 1900 ? d : QDate::currentDate();
}

// The ok flag tells a configured zero from text that is no number: "0" gives 0 decimals, while an
// empty text gives 2.
int TVidaCliente::decimais() const {
  bool ok = false;
  const int d = FormProceda->Decimais.Text.toInt(&ok);
  return ok ? d : 2;
}

// Amounts shown by this function are read back from labels and fields with TextoParaValor, for
// example in IncluirClick and atualizarLinhas. A change of format here has to stay readable there.
QString TVidaCliente::valor(double v) const { return RotinasNumero::TextoAgrupado(v, decimais(), 15); }

QString TVidaCliente::usuario() const { return FormProceda->ApelidoUsuario.Text; }

// Takes the name of the search field out of the brackets in the caption, for use in messages:
// "Digite [Nome Paciente] + Enter" gives "Nome Paciente". Whoever changes the caption has to keep
// the brackets, or the messages fall back to "Nome Fantasia".
QString TVidaCliente::rotulo() const {
  const QString t = LbNome->text();
  const qsizetype a = t.indexOf(QLatin1Char('[')), b = t.indexOf(QLatin1Char(']'));
  return a >= 0 && b > a ? t.mid(a + 1, b - a - 1) : QStringLiteral("Nome Fantasia");
}

// The type also picks the colour: "OK" is yellow and the other types are red. The focus moves
// after the box has been answered, so the box does not take it away again.
void TVidaCliente::mensagem(const QString& texto, const QString& tipo, QWidget* foco, const QString& titulo) {
  MostrarMensagem(texto, titulo, tipo, 0, tipo == QLatin1String("OK") ? CorMensagem::Amarelo : CorMensagem::Vermelho);
  if (foco) foco->setFocus();
}

// Just the answer "SIM" counts as yes. Whatever else the box returns, however it was closed, is a
// no, so a question left unanswered starts nothing.
bool TVidaCliente::perguntar(const QString& texto) {
  return MostrarMensagem(texto, QStringLiteral("Responda-me"), QStringLiteral("?"), 0, CorMensagem::Amarelo) ==
         QLatin1String("SIM");
}

// Gathers operator, register, account, date and options into one value for TBaixasCliente. It is
// built anew for every settlement call in this window, so the time and the options are those of
// the moment of writing.
TSessaoBaixa TVidaCliente::sessao() const {
  TFormProceda& p = *FormProceda;
  TSessaoBaixa s;
  s.Operador = m_operador;
  s.Apelido = p.ApelidoUsuario.Text;
  s.NumeroCaixa = p.NumeroCaixa.Text;
  s.Empresa = p.EmpresaPadrao.Text;
  s.Fantasia = m_fantasiaConta;
  s.ContaTela = m_conta;
  s.Hoje = hoje();
  // Joins the hub's working day with the computer's clock time, so an entry made at 14:30 on an
  // earlier working day carries that day and 14:30.
  s.Agora = QDateTime(s.Hoje, QTime::currentTime());
  s.Decimais = decimais();
  // A main card set in either of the two places turns the card fee on; blanks alone count as not
  // set.
  s.TaxaCartao = !ConfigDinheiro().CartaoPrincipal.trimmed().isEmpty() || !CartaoPrincipal.trimmed().isEmpty();
  s.CartaoValorCheio = p.OpcaoAtiva(QStringLiteral("vidaclientebaixacartaovalorcheio"));
  s.ManterDataDocumento = m_manterData;
  return s;
}

// Runs after a settlement has succeeded and was not refused, so the log tells what was really
// written.
void TVidaCliente::registrar(const TResultadoBaixa& r) {
  for (const auto& [operacao, texto] : r.Log) FormProceda->RegistraLog(operacao, texto);
}

// Puts the lines into the work table that lerRecibo reads, and so has to run before a receipt is
// printed. The settlement itself is already written at this point: a failure here is shown but
// undoes nothing.
void TVidaCliente::gravarRecibo(const std::vector<RegrasVida::TLinhaRecibo>& linhas) {
  try {
    TBaixasCliente::GravarRecibo(FormProceda->Tmp, linhas);
  } catch (const ErroBanco& e) {
    mensagem(e.Mensagem, QStringLiteral("ERRO"));
  }
}

// Shows a floating panel in the middle of the window. The panels belong to no layout, so nothing
// else sizes or places them.
void TVidaCliente::centralizar(QFrame* painel) {
  painel->adjustSize();
  painel->move(std::max(0, (width() - painel->width()) / 2), std::max(0, (height() - painel->height()) / 2));
  // Without raising it, the panel could appear beneath widgets of the window that were stacked
  // above it.
  painel->raise();
  painel->show();
}

// --- building the window ---------------------------------------------------------

void TVidaCliente::montarTela() {
  auto* raiz = new QVBoxLayout(this);
  PnTopo = new QFrame(this);
  auto* topo = new QGridLayout(PnTopo);
  // Puts the label on the given row and the field on the row below, so a call with row 2 occupies
  // rows 2 and 3. The PnTopo parent and the event filter are both needed: eventFilter sends keys
  // to the search by looking at the parent, and a field without either would be a plain text box.
  const auto campo = [&](QLabel*& rotulo, QLineEdit*& edit, const QString& texto, int linha, int coluna) {
    rotulo = new QLabel(texto, PnTopo);
    edit = new QLineEdit(PnTopo);
    edit->installEventFilter(this);
    topo->addWidget(rotulo, linha, coluna);
    topo->addWidget(edit, linha + 1, coluna);
  };
  // Receives the labels that no later code changes. The pointer is overwritten by the next call,
  // yet the labels stay alive because PnTopo owns them.
  QLabel* lixo = nullptr;
  campo(LbNome, NomePesquisaCliente, QStringLiteral("Digite [Nome Fantasia] + Enter"), 0, 0);
  campo(lixo, RazaoSocialCliente, QStringLiteral("Razão Social"), 0, 1);
  campo(LbCPF, CpfCliente, QStringLiteral("CPF"), 0, 2);
  campo(LbCnpj, CnpjCliente, QStringLiteral("CNPJ"), 0, 3);
  campo(LbIdentidade, IdentidadeCliente, QStringLiteral("Identidade"), 2, 0);
  campo(lixo, CodigoCliente, QStringLiteral("Código"), 2, 1);
  campo(lixo, DocumentoFinanceiro, QStringLiteral("Documento Financeiro"), 2, 2);
  LbAtividade = new QLabel(QStringLiteral(" Atividade:"), PnTopo);
  Atividade = new QLabel(PnTopo);
  auto* atividade = new QHBoxLayout;
  atividade->addWidget(LbAtividade);
  atividade->addWidget(Atividade, 1);
  topo->addLayout(atividade, 2, 3);
  // The two extra customer fields under their configured names.
  auto* extras = new QHBoxLayout;
  // The pairs hold the addresses of the members and not their values, because the labels are
  // created inside the loop and have to land in the members.
  for (auto [rotulo, valor] : {std::pair{&LbExtra1, &Extra1}, std::pair{&LbExtra2, &Extra2}}) {
    *rotulo = new QLabel(PnTopo);
    *valor = new QLabel(PnTopo);
    extras->addWidget(*rotulo);
    extras->addWidget(*valor, 1);
  }
  topo->addLayout(extras, 3, 3);
  DbgCliente = grade(PnTopo, {QStringLiteral("Nome Fantasia"), QStringLiteral("Razao Social"),
                              QStringLiteral("Identidade"), QStringLiteral("CPF"), QStringLiteral("CNPJ"),
                              QStringLiteral("Código")});
  DbgCliente->installEventFilter(this);
  DbgCliente->setMinimumHeight(150);
  // A double click just copies the name into the search field; opening the account still takes an
  // Enter. The row is checked against m_clientes, which the grid mirrors row by row.
  connect(DbgCliente, &QTableWidget::cellDoubleClicked, this, [this](int linha, int) {
    if (linha >= 0 && linha < int(m_clientes.size()))
      NomePesquisaCliente->setText(m_clientes[size_t(linha)].Valor(QStringLiteral("fantasia")));
  });
  // The search field follows the cursor while the grid has the focus. When code moves the row
  // while the user is typing in a search field, the typed text stays as it is.
  connect(DbgCliente, &QTableWidget::currentCellChanged, this, [this](int linha, int, int, int) {
    if (DbgCliente->hasFocus() && linha >= 0 && linha < int(m_clientes.size()))
      NomePesquisaCliente->setText(m_clientes[size_t(linha)].Valor(QStringLiteral("fantasia")));
  });
  topo->addWidget(DbgCliente, 4, 0, 1, 4);
  ImFoto = new QLabel(PnTopo);
  ImFoto->setFixedSize(110, 130);
  ImFoto->setFrameShape(QFrame::Box);
  // The photo spans rows 0 to 4 in a fifth column, beside the search fields and the customer grid,
  // which fill the first four columns.
  topo->addWidget(ImFoto, 0, 4, 5, 1);
  raiz->addWidget(PnTopo);

  auto* botoes = new QHBoxLayout;
  const auto botao = [&](QPushButton*& b, const QString& texto, auto slot) {
    b = new QPushButton(texto, this);
    connect(b, &QPushButton::clicked, this, slot);
    botoes->addWidget(b);
  };
  botao(AcessoCompleto, QStringLiteral("&Acesso Completo"), [this] { AcessoCompletoClick(); });
  botao(Baixa, QStringLiteral("Bai&xa"), [this] { BaixaClick(); });
  botao(Selecionar, QStringLiteral("&Selecionar"), [this] { SelecionarClick(); });
  botao(BtBoleto, QStringLiteral("&Boleto"), [this] { BtBoletoClick(); });
  botao(BtCarne, QStringLiteral("&Emissão de Carnê"), [this] { BtCarneClick(); });
  botao(BtExtrato, QStringLiteral("Ex&trato"), [this] { BtExtratoClick(); });
  botao(Relato, QStringLiteral("&Relatório"), [this] { RelatoClick(); });
  botao(Rejeitado, QStringLiteral("Recusado"), [this] { RejeitadoClick(); });
  botao(SaidaCliente, QStringLiteral("Esc"), [this] { SaidaClienteClick(); });
  // Starts disabled and is switched by AnalisaCredito: it can be pressed while the analysis shows
  // red.
  Rejeitado->setEnabled(false);
  Selecionar->setToolTip(QStringLiteral("Marcar ou desmarcar todos os títulos em aberto"));
  SaidaCliente->setToolTip(QStringLiteral("Sair sem escolher cliente"));
  raiz->addLayout(botoes);
  // The first Enter on a name shows the account and the second chooses the
  // customer; "Selecionar" marks titles and Esc chooses none: said on the
  // window, where a new user looks for it.
  LbComoEscolher = new QLabel(QStringLiteral("Escolher o cliente: o nome + [Enter] lista, [Enter] mostra a conta, "
                                             "[Enter] outra vez escolhe. [Esc] sai sem cliente."),
                              this);
  raiz->addWidget(LbComoEscolher);

  PnSaldo = new QFrame(this);
  PnSaldo->setFrameShape(QFrame::StyledPanel);
  auto* saldo = new QHBoxLayout(PnSaldo);
  const auto numero = [&](const QString& titulo, QLabel*& l) {
    saldo->addWidget(new QLabel(titulo, PnSaldo));
    l = new QLabel(QStringLiteral("0,00 "), PnSaldo);
    // AnalisaCredito colours these labels through the palette's window colour, and a QLabel paints
    // that colour only when it fills its own background.
    l->setAutoFillBackground(true);
    l->setMinimumWidth(90);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    saldo->addWidget(l);
  };
  numero(QStringLiteral("Débito:"), Saldo);
  numero(QStringLiteral("Corrigido:"), SaldoCorrigidoLb);
  numero(QStringLiteral("Disponível:"), SaldoDisponivel);
  auto* lbMulta = new QLabel(QStringLiteral("% &Multa:"), PnSaldo);
  saldo->addWidget(lbMulta);
  EdMulta = new QLineEdit(QStringLiteral("0,00"), PnSaldo);
  // The buddy makes the underlined letter in the label's text lead to the edit, since a label
  // cannot take the typing itself.
  lbMulta->setBuddy(EdMulta);
  EdMulta->setMaximumWidth(60);
  // The filter reports entering and leaving the field; that pair is how a changed rate is noticed
  // and a release asked for.
  EdMulta->installEventFilter(this);
  saldo->addWidget(EdMulta);
  auto* lbJuros = new QLabel(QStringLiteral("% &Juros:"), PnSaldo);
  saldo->addWidget(lbJuros);
  EdJuros = new QLineEdit(QStringLiteral("0,00"), PnSaldo);
  lbJuros->setBuddy(EdJuros);
  EdJuros->setMaximumWidth(60);
  EdJuros->installEventFilter(this);
  saldo->addWidget(EdJuros);
  CkProjetar = new QCheckBox(QStringLiteral("Projetar"), PnSaldo);
  // Connected to clicked and not to toggled: CkProjetarClick unticks the box itself when it
  // refuses, and setChecked does not emit clicked, so the handler is not entered a second time.
  connect(CkProjetar, &QCheckBox::clicked, this, [this] { CkProjetarClick(); });
  saldo->addWidget(CkProjetar);
  raiz->addWidget(PnSaldo);

  // Creates Page, so it has to come before the layout takes that pointer on the next line.
  montarPaginas();
  raiz->addWidget(Page, 1);
  // This panel and those of the next two calls are children of the window but not of the layout.
  // They float over the pages and stay hidden until centralizar shows them.
  montarBaixa();
  montarDistribuir();
  montarImpressos();
  resize(980, 700);
  // Every mouse move over the screen restarts the inactivity timer.
  ReiniciarTempoAoMover(this);
}

// Builds the carnet panel and the report panel. Both are closed by SaidaImprimeCarneClick, and
// eventFilter recognises their fields by the parent panel, so a new field needs that parent and
// the filter.
void TVidaCliente::montarImpressos() {
  PnTipoCarne = new QFrame(this);
  PnTipoCarne->setObjectName(QStringLiteral("PnTipoCarne"));
  PnTipoCarne->setFrameShape(QFrame::Box);
  PnTipoCarne->setAutoFillBackground(true);
  auto* c = new QFormLayout(PnTipoCarne);
  c->addRow(new QLabel(QStringLiteral("<b>Emissão de Carnê</b>"), PnTipoCarne));
  CkCarneVarnel = new QRadioButton(QStringLiteral("Carnê Formulário Pré-Impresso Padrão Varnel"), PnTipoCarne);
  CkCarneCompleto = new QRadioButton(QStringLiteral("Carnê Impressão Completa"), PnTipoCarne);
  CkCarneConfigurado = new QRadioButton(QStringLiteral("Carnê Formulário Pré-Impresso Configuravel"), PnTipoCarne);
  CkCarneVarnel->setChecked(true);
  // The radio buttons get the filter too, so that Enter goes on to the printer and Esc closes the
  // panel instead of being ignored.
  for (QRadioButton* r : {CkCarneVarnel, CkCarneCompleto, CkCarneConfigurado}) {
    r->installEventFilter(this);
    c->addRow(r);
  }
  NomeImpressora = new QComboBox(PnTipoCarne);
  NomeImpressora->installEventFilter(this);
  c->addRow(QStringLiteral("Escolha a Impressora"), NomeImpressora);
  CarneEmissao = new QLineEdit(PnTipoCarne);
  // The mask fixes the slashes and the four-digit year, which is the first form lerData tries.
  CarneEmissao->setInputMask(QStringLiteral("99/99/9999"));
  CarneEmissao->installEventFilter(this);
  c->addRow(QStringLiteral(" Emissão :"), CarneEmissao);
  CarneVenda = new QLineEdit(PnTipoCarne);
  CarneVenda->installEventFilter(this);
  c->addRow(QStringLiteral(" Venda :"), CarneVenda);
  auto* bc = new QHBoxLayout;
  SigaImprimeCarne = new QPushButton(QStringLiteral("Enter"), PnTipoCarne);
  SaidaImprimeCarne = new QPushButton(QStringLiteral("Esc"), PnTipoCarne);
  connect(SigaImprimeCarne, &QPushButton::clicked, this, [this] { SigaImprimeCarneClick(); });
  connect(SaidaImprimeCarne, &QPushButton::clicked, this, [this] { SaidaImprimeCarneClick(); });
  bc->addWidget(SigaImprimeCarne);
  bc->addWidget(SaidaImprimeCarne);
  c->addRow(bc);
  PnTipoCarne->hide();

  PnRelatorio = new QFrame(this);
  PnRelatorio->setObjectName(QStringLiteral("PnRelatorio"));
  PnRelatorio->setFrameShape(QFrame::Box);
  PnRelatorio->setAutoFillBackground(true);
  auto* r = new QFormLayout(PnRelatorio);
  r->addRow(new QLabel(QStringLiteral("<b>Histórico de Compras do Cliente</b>"), PnRelatorio));
  InicioRelato = new QLineEdit(PnRelatorio);
  FimRelato = new QLineEdit(PnRelatorio);
  for (QLineEdit* e : {InicioRelato, FimRelato}) {
    e->setInputMask(QStringLiteral("99/99/9999"));
    e->installEventFilter(this);
  }
  r->addRow(QStringLiteral(" Início :"), InicioRelato);
  r->addRow(QStringLiteral(" Fim :"), FimRelato);
  Etapa = new QProgressBar(PnRelatorio);
  Progresso = new QProgressBar(PnRelatorio);
  // The progress callback in RelatoSigaClick puts the stage number straight into this bar.
  // QProgressBar ignores a value above its maximum, so a seventh stage would need a larger number
  // here.
  Etapa->setMaximum(6);
  for (QProgressBar* b : {Etapa, Progresso}) {
    b->setValue(0);
    r->addRow(b);
  }
  auto* br = new QHBoxLayout;
  RelatoSiga = new QPushButton(QStringLiteral("Enter"), PnRelatorio);
  RelatoSaida = new QPushButton(QStringLiteral("Esc"), PnRelatorio);
  connect(RelatoSiga, &QPushButton::clicked, this, [this] { RelatoSigaClick(); });
  // The report has no closing handler of its own; the one of the carnet panel hides both panels.
  connect(RelatoSaida, &QPushButton::clicked, this, [this] { SaidaImprimeCarneClick(); });
  br->addWidget(RelatoSiga);
  br->addWidget(RelatoSaida);
  r->addRow(br);
  PnRelatorio->hide();
}

// The order of the tabs is relied on elsewhere: PageChange loads by index, Abrir hides index 4,
// eventFilter takes index 3 for the address page, and Alt+1 to Alt+5 pick indexes 0 to 4.
// Inserting a tab in the middle means changing those places too.
void TVidaCliente::montarPaginas() {
  Page = new QTabWidget(this);
  DbgDebitos = grade(Page, {QStringLiteral("Documento"), QStringLiteral("Emissão"), QStringLiteral("Forma Pagamento"),
                            QStringLiteral("Vencimento"), QStringLiteral("R$ Débito"), QStringLiteral("Situação")});
  DbgDebitos->installEventFilter(this);
  // A double click only switches the mark of the title. The space bar goes through MarcarTitulo,
  // which also changes the title's carnet sign in the database.
  connect(DbgDebitos, &QTableWidget::cellDoubleClicked, this, [this] { DbgDebitosDblClick(); });
  Page->addTab(DbgDebitos, QString::fromUtf8(kCaptionSemConta));
  QStringList pago;
  // Headings and sort columns come from the same array, so the index of a clicked heading can be
  // used directly on kColunasPago in DbgPagoTitleClick.
  for (const auto& c : kColunasPago) pago << QString::fromUtf8(c[0]);
  DbgPago = grade(Page, pago);
  connect(DbgPago->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { DbgPagoTitleClick(c); });
  Page->addTab(DbgPago, QStringLiteral("&2 - 50 últimos Pagamentos"));
  DbgContato = grade(Page, {QStringLiteral("Nome"), QStringLiteral("Cargo"), QStringLiteral("Aniversário"),
                            QStringLiteral("Telefone"), QStringLiteral("Bairro")});
  Page->addTab(DbgContato, QStringLiteral("&3 - Contatos"));
  auto* assinatura = new QWidget(Page);
  auto* fa = new QFormLayout(assinatura);
  // The fields are children of the page widget itself; eventFilter compares that parent with
  // Page->widget(3) to let Enter walk from one to the next.
  const auto edit = [&](QLineEdit*& e, const QString& rotulo) {
    e = new QLineEdit(assinatura);
    e->installEventFilter(this);
    fa->addRow(rotulo, e);
  };
  edit(EnderecoComercial, QStringLiteral("Endereço Comercial"));
  edit(ComplementoComercial, QStringLiteral("Complemento"));
  edit(BairroComercial, QStringLiteral("Bairro"));
  edit(CidadeComercial, QStringLiteral("Cidade"));
  edit(CepComercial, QStringLiteral("CEP"));
  Page->addTab(assinatura, QStringLiteral("&4 Assinatura"));
  DbgCreditos = grade(Page, {QStringLiteral("Data / Hora"), QStringLiteral("Descrição"), QStringLiteral("R$ Valor")});
  Page->addTab(DbgCreditos, QStringLiteral("&5 Créditos"));
  // A tab widget inside a tab: the outer change loads whichever inner page is current, and the
  // inner change loads the page just chosen.
  PgFidelidadeTotal = new QTabWidget(Page);
  const QStringList fid{QStringLiteral("Empresa"),       QStringLiteral("Documento"),  QStringLiteral("Processado"),
                        QStringLiteral("Bônus"),         QStringLiteral("Utilizado em"), QStringLiteral("Valor Utilizado"),
                        QStringLiteral("Doc. Utilizado")};
  DbgFidelidadeDisponivel = grade(PgFidelidadeTotal, fid);
  DbgFidelidadeUsado = grade(PgFidelidadeTotal, fid);
  PgFidelidadeTotal->addTab(DbgFidelidadeDisponivel, QStringLiteral("Bônus disponível"));
  PgFidelidadeTotal->addTab(DbgFidelidadeUsado, QStringLiteral("Bônus utilizado"));
  connect(PgFidelidadeTotal, &QTabWidget::currentChanged, this, [this](int p) { PgFidelidadeTotalChange(p); });
  Page->addTab(PgFidelidadeTotal, QStringLiteral("&6 - Fidelidade"));
  // Connected after the tabs are in place, because adding the first tab already emits
  // currentChanged.
  connect(Page, &QTabWidget::currentChanged, this, [this](int p) { PageChange(p); });
}

// Builds the panel for settling one title. Its values are filled by baixaUnica when it opens, and
// nothing is written to the database before SigaBaixaClick.
void TVidaCliente::montarBaixa() {
  PnBaixa = new QFrame(this);
  PnBaixa->setFrameShape(QFrame::Box);
  PnBaixa->setAutoFillBackground(true);
  auto* f = new QFormLayout(PnBaixa);
  f->addRow(new QLabel(QStringLiteral("<b>Baixa de Pagamento</b>"), PnBaixa));
  ValorPrevistoBaixa = new QLabel(PnBaixa);
  f->addRow(QStringLiteral("Valor Previsto"), ValorPrevistoBaixa);
  // The label is handed out only where the caller asks for it: the payment date needs it, because
  // a postponement hides field and label together.
  const auto edit = [&](QLineEdit*& e, const QString& rotulo, QLabel** lb = nullptr) {
    e = new QLineEdit(PnBaixa);
    e->installEventFilter(this);
    auto* l = new QLabel(rotulo, PnBaixa);
    if (lb) *lb = l;
    f->addRow(l, e);
  };
  edit(DbDataVencimento, QStringLiteral("Vencimento"));
  edit(DbDataPagamento, QStringLiteral("Pagamento"), &LbDataPagamento);
  edit(DbDocumento, QStringLiteral("Documento"));
  edit(EdForma, QStringLiteral("Forma de Pagamento"));
  edit(EdQtde, QStringLiteral("Qtde"));
  edit(DbValorReal, QStringLiteral("Valor Atual"));
  // The context of these three connections is the object from m_fim and not the window, so Qt
  // drops them when that object is destroyed. editingFinished comes on Enter and on loss of focus,
  // so the handlers have to stand being called more than once for the same text.
  connect(DbDataVencimento, &QLineEdit::editingFinished, m_fim.Contexto(), [this] { DbDataVencimentoChange(); });
  connect(DbValorReal, &QLineEdit::editingFinished, m_fim.Contexto(), [this] { DbValorRealExit(); });
  connect(EdForma, &QLineEdit::editingFinished, m_fim.Contexto(), [this] {
    try {
      const auto forma = formas().FormaPagamento(EdForma->text().trimmed());
      // The number of instalments is proposed from the payment form: a form with QtdeDiv 3 puts 3
      // in the field, while an unknown form or one with 0 gives 1, the least that SigaBaixaClick
      // accepts.
      EdQtde->setText(forma && forma->QtdeDiv > 0 ? QString::number(forma->QtdeDiv) : QStringLiteral("1"));
    } catch (const ErroBanco&) {
      EdQtde->setText(QStringLiteral("1"));
    }
  });
  // Stays hidden until the paid value falls short of the value owed; it then asks how and when the
  // rest is to be paid.
  GrDiferenca = new QGroupBox(QStringLiteral(" Pagamento da Diferença "), PnBaixa);
  auto* fd = new QFormLayout(GrDiferenca);
  DbFormaPagamentoDiferenca = new QComboBox(GrDiferenca);
  DbDataPagamentoDiferenca = new QLineEdit(GrDiferenca);
  DbFormaPagamentoDiferenca->installEventFilter(this);
  DbDataPagamentoDiferenca->installEventFilter(this);
  fd->addRow(QStringLiteral("Forma de Pagamento"), DbFormaPagamentoDiferenca);
  fd->addRow(QStringLiteral("Data  Prevista para Pagamento"), DbDataPagamentoDiferenca);
  f->addRow(GrDiferenca);
  auto* b = new QHBoxLayout;
  SigaBaixa = new QPushButton(QStringLiteral("Enter"), PnBaixa);
  SaidaBaixa = new QPushButton(QStringLiteral("Esc"), PnBaixa);
  Distribuir = new QPushButton(QStringLiteral("&Distribuir"), PnBaixa);
  connect(SigaBaixa, &QPushButton::clicked, this, [this] { SigaBaixaClick(); });
  connect(SaidaBaixa, &QPushButton::clicked, this, [this] { SaidaBaixaClick(); });
  connect(Distribuir, &QPushButton::clicked, this, [this] { DistribuirClick(); });
  b->addWidget(SigaBaixa);
  b->addWidget(Distribuir);
  b->addWidget(SaidaBaixa);
  f->addRow(b);
  PnBaixa->hide();
}

// Builds the panel that spreads an amount over several lines. The grid shows the lines already
// accepted from m_linhas, and the row of fields beneath it is where one line is composed until
// GravarClick checks it.
void TVidaCliente::montarDistribuir() {
  PnDistribuir = new QFrame(this);
  PnDistribuir->setFrameShape(QFrame::Box);
  PnDistribuir->setAutoFillBackground(true);
  auto* v = new QVBoxLayout(PnDistribuir);
  v->addWidget(new QLabel(QStringLiteral("<b>Distribuir Recebimento</b>"), PnDistribuir));
  auto* unico = new QHBoxLayout;
  // These fields only show the title being distributed, hence read-only; they are hidden when
  // several titles are settled together.
  const auto so = [&](QLineEdit*& e, const QString& rotulo) {
    unico->addWidget(new QLabel(rotulo, PnDistribuir));
    e = new QLineEdit(PnDistribuir);
    e->setReadOnly(true);
    unico->addWidget(e);
  };
  so(EdValorPrevisto, QStringLiteral("Valor Previsto"));
  so(EdVencimento, QStringLiteral("Vencimento"));
  so(EdDocumento, QStringLiteral("Documento"));
  so(EdFormaPagamento, QStringLiteral("Forma"));
  v->addLayout(unico);
  auto* valores = new QHBoxLayout;
  valores->addWidget(new QLabel(QStringLiteral("Valor Atual"), PnDistribuir));
  DtValorAtual = new QLabel(PnDistribuir);
  valores->addWidget(DtValorAtual);
  valores->addWidget(new QLabel(QStringLiteral("Distribuir Valor"), PnDistribuir));
  DtValorDistribuir = new QLabel(PnDistribuir);
  valores->addWidget(DtValorDistribuir);
  v->addLayout(valores);
  DbgPagarTmp = grade(PnDistribuir, {QStringLiteral("Vencimento"), QStringLiteral("Valor Previsto"),
                                     QStringLiteral("Pagamento"), QStringLiteral("Valor Pago"),
                                     QStringLiteral("Forma Pagamento [ F3 ]"), QStringLiteral("Che, Car, Ban, Agê"),
                                     QStringLiteral("Conta [ F3 ]")});
  DbgPagarTmp->setMinimumSize(640, 140);
  v->addWidget(DbgPagarTmp);
  auto* linha = new QHBoxLayout;
  LnVencimento = new QLineEdit(PnDistribuir);
  LnValor = new QLineEdit(PnDistribuir);
  LnPagamento = new QLineEdit(PnDistribuir);
  LnRecebido = new QLineEdit(PnDistribuir);
  LnForma = new QLineEdit(PnDistribuir);
  LnReferencia = new QLineEdit(PnDistribuir);
  LnConta = new QLineEdit(PnDistribuir);
  // Both fields are filled from a list with F3. The filter turns away typed characters, which
  // keeps the text to names picked from the tables.
  for (QLineEdit* e : {LnForma, LnConta}) {
    e->setPlaceholderText(QStringLiteral("[ F3 ]"));
    e->installEventFilter(this);
  }
  for (QWidget* w : {static_cast<QWidget*>(LnVencimento), static_cast<QWidget*>(LnValor),
                     static_cast<QWidget*>(LnPagamento), static_cast<QWidget*>(LnRecebido),
                     static_cast<QWidget*>(LnForma), static_cast<QWidget*>(LnReferencia),
                     static_cast<QWidget*>(LnConta)})
    linha->addWidget(w);
  // A payment form brings its own account.
  connect(LnForma, &QLineEdit::textChanged, this, [this](const QString& f) {
    // textChanged also comes from setText, so the account is filled in both when F3 picks a form
    // and when IncluirClick copies the form of the title.
    try {
      const auto forma = formas().FormaPagamento(f);
      // A form that is not found, or that has no account, leaves the account field as it was, so
      // one chosen before is kept.
      if (forma && !forma->Conta.isEmpty()) LnConta->setText(forma->Conta);
    } catch (const ErroBanco&) {
    }
  });
  v->addLayout(linha);
  auto* b = new QHBoxLayout;
  const auto botao = [&](QPushButton*& p, const QString& texto, auto slot) {
    p = new QPushButton(texto, PnDistribuir);
    connect(p, &QPushButton::clicked, this, slot);
    b->addWidget(p);
  };
  botao(Incluir, QStringLiteral("Ins"), [this] { IncluirClick(); });
  botao(Gravar, QStringLiteral("&Gravar"), [this] { GravarClick(); });
  botao(Excluir, QStringLiteral("&Excluir"), [this] { ExcluirClick(); });
  botao(Cancelar, QStringLiteral("Cance&Lar"), [this] { CancelarClick(); });
  botao(SigaDistribuir, QStringLiteral("&Siga"), [this] { SigaDistribuirClick(); });
  botao(SaidaDistribuir, QStringLiteral("Esc"), [this] { SaidaDistribuirClick(); });
  v->addLayout(b);
  PnDistribuir->hide();
}

// Applies rights, options and local settings to the widgets already built. Reading them here once
// means that a right changed while the window is open does not show in these buttons.
void TVidaCliente::FormCreate() {
  TFormProceda& p = *FormProceda;
  const QString tipo = p.ExibirTipoCliente.Text.trimmed();
  setWindowTitle(tipo.isEmpty() ? QStringLiteral(" Vida do Cliente com a Empresa")
                                : QStringLiteral(" Vida do Cliente com a Empresa Tipo Cliente = ") + tipo);
  Relato->setEnabled(p.TemDireito(QStringLiteral("vidagerarrelatorio")));
  BtBoleto->setEnabled(p.TemDireito(QStringLiteral("vidagerarboleto")));
  BtExtrato->setEnabled(p.TemDireito(QStringLiteral("vidagerarextrato")));
  BtCarne->setEnabled(p.TemDireito(QStringLiteral("vidagerarcarne")));
  // The two rights to register are kept as flags because they are not tied to a button:
  // SigaClienteClick and AcessoCompletoClick ask m_podeIncluir when a name is not found.
  m_podeIncluir = p.TemDireito(QStringLiteral("AeiIncluirCliente"));
  m_podeIncluirPotencial = p.TemDireito(QStringLiteral("clientepotencialincluir"));
  m_manterData = p.OpcaoAtiva(QStringLiteral("vidaclientebaixamanterdatadocumento"));
  m_focoCpf = p.EhConfigLocal(QStringLiteral("vidaclientefocarcpf"));
  p.VidaCliente.Text.clear();
  // The operator as settlements record it: the user's nickname, followed by the register number in
  // brackets when there is one, so register 3 adds (3).
  m_operador = p.NumeroCaixa.Text.trimmed().isEmpty()
                   ? p.ApelidoUsuario.Text
                   : p.ApelidoUsuario.Text + QLatin1Char('(') + p.NumeroCaixa.Text + QLatin1Char(')');
  // The values on entry start at zero and are set again each time the cursor enters one of the
  // rate fields.
  m_multaEntrada = m_jurosEntrada = 0;
  const QDate hojeHub = hoje();
  // The report period starts as the first of the current month up to today: opened on the 17th, it
  // proposes the 1st to the 17th.
  InicioRelato->setText(QDate(hojeHub.year(), hojeHub.month(), 1).toString(QStringLiteral("dd/MM/yyyy")));
  FimRelato->setText(hojeHub.toString(QStringLiteral("dd/MM/yyyy")));
  // An extra field the company did not name is not shown.
  for (auto [rotulo, valor, nome] : {std::tuple{LbExtra1, Extra1, ClienteExtra1}, std::tuple{LbExtra2, Extra2, ClienteExtra2}}) {
    rotulo->setText(QLatin1Char(' ') + nome + QLatin1Char(':'));
    rotulo->setVisible(!nome.trimmed().isEmpty());
    valor->setVisible(!nome.trimmed().isEmpty());
  }
  // The grid was built with a fixed currency sign; here the heading takes the one configured in
  // the hub.
  DbgDebitos->horizontalHeaderItem(4)->setText(p.Moeda.Text + QStringLiteral(" Débito"));
  // With this country the identity field carries the tax number, while CPF and CNPJ disappear both
  // as fields and as columns 3 and 4 of the list. The columns are hidden and not removed, so the
  // column numbers used in preencherClientes stay the same.
  if (p.GlobalPais.Text.trimmed().toUpper() == QLatin1String("ANGOLA")) {
    const QString nif = NomeNif.trimmed().isEmpty() ? QStringLiteral("NIF") : NomeNif;
    LbIdentidade->setText(nif);
    for (QWidget* w : {static_cast<QWidget*>(CpfCliente), static_cast<QWidget*>(CnpjCliente),
                       static_cast<QWidget*>(LbCPF), static_cast<QWidget*>(LbCnpj)})
      w->hide();
    DbgCliente->setColumnHidden(3, true);
    DbgCliente->setColumnHidden(4, true);
    DbgCliente->horizontalHeaderItem(0)->setText(QStringLiteral("Nome Paciente"));
    DbgCliente->horizontalHeaderItem(2)->setText(nif);
  }
  if (p.EhConfigLocal(QStringLiteral("paisvidatitular"))) {
    setWindowTitle(QStringLiteral(" Situação dos Pacientes"));
    // The text in brackets is also what rotulo() returns, so from here on the messages speak of
    // "Nome Paciente".
    LbNome->setText(QStringLiteral("Digite [Nome Paciente] + Enter"));
    DbgCliente->horizontalHeaderItem(0)->setText(QStringLiteral("Nome Paciente"));
    DbgCliente->horizontalHeaderItem(1)->setText(QStringLiteral("Nome Titular"));
  }
  esconderConta();
}

// --- opening ----------------------------------------------------------------------

void TVidaCliente::VidaMostrar(const QString& fantasia, const QString& empresa, const QString& conta,
                               const QString& clientePadrao, const QString& modulo, const QString& potencial,
                               const QString& origem) {
  // Abrir fills and shows the window, then the modal run keeps the caller waiting until it closes.
  // The answer is not a return value: it is left in the fields of FormProceda.
  Abrir(fantasia, empresa, conta, clientePadrao, modulo, potencial, origem);
  ExecutarJanelaModal(this);
}

// Prepares the window for one request: it keeps the arguments, loads a first list and sets
// captions and focus. It returns with the window open, so it can also be used without the modal
// run of VidaMostrar.
void TVidaCliente::Abrir(const QString& fantasia, const QString& empresa, const QString& conta,
                         const QString& clientePadrao, const QString& modulo, const QString& potencial,
                         const QString& origem) {
  TFormProceda& p = *FormProceda;
  m_pedido = fantasia;
  m_empresa = empresa;
  // Without an account from the caller the configured sales account is used. If that is blank as
  // well, baixaUnica refuses to settle, since the money would have no destination.
  m_conta = conta.isEmpty() ? VendaContaCliente : conta;
  m_clientePadrao = clientePadrao;
  m_modulo = modulo;
  m_origem = origem;
  // The table name decides more than where customers are searched: with clipot, AnalisaCredito
  // reads no titles in its title modes, and abrirCadastro opens the other registration.
  if (potencial == QLatin1String("SIM")) {
    setWindowTitle(QStringLiteral("Cliente Potencial"));
    m_tabela = QStringLiteral("clipot");
  }
  Baixa->setEnabled(p.TemDireito(QStringLiteral("geralestbaixarecebimento")));
  // Centres on the area of the main screen that is free of task bars. A window larger than that
  // area starts at its corner, so the title bar stays reachable.
  if (const QScreen* tela = QGuiApplication::primaryScreen()) {
    const QRect r = tela->availableGeometry();
    move(r.x() + std::max(0, (r.width() - width()) / 2), r.y() + std::max(0, (r.height() - height()) / 2));
  }
  NomePesquisaCliente->setText(fantasia);
  try {
    // A name from the caller is looked up exactly, while an empty one brings the first five rows,
    // so the list is not blank at the start.
    carregarClientes(fantasia.isEmpty() ? dados().Primeiros(m_tabela, 5)
                                        : dados().Igual(m_tabela, QStringLiteral("Fantasia"), fantasia));
  } catch (const ErroBanco& e) {
    // After a failed read the list is emptied before the message, so rows of an earlier request
    // are not taken for the answer to this one.
    carregarClientes(TListaClientes());
    mensagem(e.Mensagem, QStringLiteral("ERRO"));
  }
  if (fantasia.isEmpty() && !m_clientes.empty()) m_pedido = m_clientes.front().Valor(QStringLiteral("fantasia"));
  esconderConta();
  // With the telephone option, or when called from delivery, the CPF and CNPJ fields become
  // telephone searches. m_colunaDocumento and m_colunaEmpresa carry that change into both the
  // queries and the grid.
  if (p.OpcaoAtiva(QStringLiteral("vidaclientebuscatelefone")) || origem == QLatin1String("Delivery")) {
    LbCPF->setText(QStringLiteral("Fone Residen"));
    LbCnpj->setText(QStringLiteral("Fone Comercial"));
    DbgCliente->horizontalHeaderItem(3)->setText(QStringLiteral("Fone Residencial"));
    DbgCliente->horizontalHeaderItem(4)->setText(QStringLiteral("Fone Comercial"));
    m_colunaDocumento = QStringLiteral("FoneResidencial");
    m_colunaEmpresa = QStringLiteral("FoneComercial");
    m_focoCpf = true;
    // The rows were already filled with the document columns, so they are written again from the
    // same list under the new column names.
    preencherClientes();
  }
  // FormShow: the credits page only in the cinema module; the dental clinic
  // shows the health plan in place of the activity.
  const QString ativo = Variaveis ? static_cast<const QString&>(Variaveis->SistemaAtivo) : QString();
  Page->setTabVisible(4, ativo == QLatin1String("Cinelor"));
  // mostrarConta looks for "Plano" in this label to choose between the health plan and the
  // activity. Changing the wording here changes which field is shown there.
  if (ativo == QLatin1String("Dental Varnel")) LbAtividade->setText(QStringLiteral(" Plano Saúde:"));
  Page->setCurrentIndex(0);
  show();
  (m_focoCpf ? CpfCliente : NomePesquisaCliente)->setFocus();
}

// --- customer list -------------------------------------------------------------------

void TVidaCliente::carregarClientes(TListaClientes linhas) {
  // The rows are taken over and shown at once, which keeps the grid and m_clientes in the same
  // order. Other methods use a grid row directly as an index into m_clientes.
  m_clientes = std::move(linhas);
  preencherClientes();
}

// Writes m_clientes into the grid, puts the cursor on the first row and shows that customer's
// photo. It reads no database, so it can be repeated when only the columns changed.
void TVidaCliente::preencherClientes() {
  const QStringList colunas{QStringLiteral("fantasia"), QStringLiteral("nome"), QStringLiteral("identidade"),
                            m_colunaDocumento.toLower(), m_colunaEmpresa.toLower(), QStringLiteral("codigo")};
  // Filling the grid and setting the current cell would emit currentCellChanged, whose handler may
  // copy the first row's name over the text in the search field.
  const QSignalBlocker bloqueio(DbgCliente);
  DbgCliente->setRowCount(int(m_clientes.size()));
  for (int i = 0; i < int(m_clientes.size()); ++i)
    for (int c = 0; c < int(colunas.size()); ++c)
      DbgCliente->setItem(i, c, new QTableWidgetItem(m_clientes[size_t(i)].Valor(colunas[c])));
  DbgCliente->resizeColumnsToContents();
  if (!m_clientes.empty()) DbgCliente->setCurrentCell(0, 0);
  const auto c = clienteAtual();
  QPixmap foto;
  // The photo travels as text with one byte per character, and toLatin1 gives the bytes back.
  // Empty or unreadable data makes loadFromData fail, and the previous customer's photo is then
  // cleared.
  if (c && foto.loadFromData(c->Valor(QStringLiteral("foto")).toLatin1()))
    ImFoto->setPixmap(foto.scaled(ImFoto->size(), Qt::KeepAspectRatio));
  else
    ImFoto->clear();
}

int TVidaCliente::LinhaCliente() const { return DbgCliente->currentRow(); }

void TVidaCliente::IrParaCliente(int linha) { DbgCliente->setCurrentCell(linha, 0); }

// Gives a copy of the row at the cursor, or the first row when the cursor is outside the list. It
// is empty only for an empty list, so a caller that has checked m_clientes may use the result
// directly.
std::optional<TListaClientes::Linha> TVidaCliente::clienteAtual() const {
  if (m_clientes.empty()) return std::nullopt;
  const int l = DbgCliente->currentRow();
  return m_clientes[l < 0 || l >= int(m_clientes.size()) ? 0 : size_t(l)];
}

// Stands for "the account is open". SigaClienteClick accepts a customer only while this holds, and
// the settlement, boleto and carnet buttons refuse without it.
bool TVidaCliente::ContaVisivel() const { return !DbgDebitos->isHidden() && !PnSaldo->isHidden(); }

// Takes the account off the screen but keeps m_titulos, m_analise and m_fantasiaConta in memory.
// The next Enter on the name therefore shows the account again instead of accepting the customer.
void TVidaCliente::esconderConta() {
  DbgDebitos->hide();
  PnSaldo->hide();
  Page->setTabText(0, QString::fromUtf8(kCaptionSemConta));
}

// Entering the list starts a new choice: marks are deleted and the account closes, so titles
// marked for one customer are not carried into the settlement of another.
void TVidaCliente::DbgClienteEnter() {
  try {
    FormProceda->Tmp.Executar(QStringLiteral("delete from marca"));
  } catch (const ErroBanco&) {
  }
  m_clientePadrao = QStringLiteral(" ");
  esconderConta();
}

// Needs m_cliente and m_fantasiaConta to be set already, because the titles, the rates and the
// address fields are all taken from them.
void TVidaCliente::mostrarConta() {
  DbgDebitos->show();
  PnSaldo->show();
  AnalisaCredito(ModoAnalise::Titulos);
  // Contacts of a person are dependants.
  const bool pessoa = m_cliente.Valor(QStringLiteral("fantasia")) == m_cliente.Valor(QStringLiteral("nome"));
  // A customer whose trade name equals the full name is treated as a person, and the same rows are
  // then shown as dependants with their kinship in place of the position.
  Page->setTabText(2, pessoa ? QStringLiteral("&3 - Dependentes") : QStringLiteral("&3 - Contatos"));
  DbgContato->horizontalHeaderItem(1)->setText(pessoa ? QStringLiteral("Parentesco") : QStringLiteral("Cargo"));
  // Replaces what was typed by the stored spelling, so the next Enter looks up the same row and
  // finds the account already open.
  NomePesquisaCliente->setText(m_fantasiaConta);
  Atividade->setText(m_cliente.Valor(LbAtividade->text().contains(QLatin1String("Plano")) ? QStringLiteral("planosaude")
                                                                                           : QStringLiteral("atividade")));
  Extra1->setText(m_cliente.Valor(QStringLiteral("extra1")));
  Extra2->setText(m_cliente.Valor(QStringLiteral("extra2")));
  EnderecoComercial->setText(m_cliente.Valor(QStringLiteral("enderecocomercial")));
  ComplementoComercial->setText(m_cliente.Valor(QStringLiteral("complementocomercial")));
  BairroComercial->setText(m_cliente.Valor(QStringLiteral("bairrocomercial")));
  CidadeComercial->setText(m_cliente.Valor(QStringLiteral("cidadecomercial")));
  CepComercial->setText(m_cliente.Valor(QStringLiteral("cepcomercial")));
}

// --- search keys ---------------------------------------------------------------------

bool TVidaCliente::NomePesquisaClienteKeyPress(QWidget* campo, int tecla, const QString& texto, bool alt) {
  // The result goes back through eventFilter: true means the key is used up, false lets the field
  // process it itself. Returning false after having changed the text would enter the character
  // twice.
  ReiniciarTempoFilme();
  // Null when the key comes from the customer grid, which is why edit is tested before its text is
  // read.
  auto* edit = qobject_cast<QLineEdit*>(campo);
  const bool enter = tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
  if (alt) {
    if (tecla == Qt::Key_J) EdJuros->setFocus();
    else if (tecla == Qt::Key_M) EdMulta->setFocus();
    else if (campo == DbgCliente && tecla >= Qt::Key_1 && tecla <= Qt::Key_5) {
      // Alt+1 to Alt+5 in the list choose tabs 0 to 4. Changing the index also loads the page
      // through PageChange before the focus goes there.
      Page->setCurrentIndex(tecla - Qt::Key_1);
      if (tecla == Qt::Key_4) EnderecoComercial->setFocus();
      else if (QWidget* w = Page->currentWidget()) w->setFocus();
    }
    // An Alt combination without an action ends here as well, so its letter does not enter the
    // search.
    return true;
  }
  if (tecla == Qt::Key_Escape) {
    SaidaClienteClick();
    return true;
  }
  if (campo == DbgCliente) {
    // Going up from the first row, or from a list without a current row (-1), returns to the
    // search field the window prefers.
    if (tecla == Qt::Key_Up && DbgCliente->currentRow() <= 0) {
      (m_focoCpf ? CpfCliente : NomePesquisaCliente)->setFocus();
      return true;
    }
    if (tecla == Qt::Key_Tab) {
      DbgDebitos->setFocus();
      return true;
    }
    if (enter) {
      // SigaClienteClick takes the name from the search field and not from the grid, so the row at
      // the cursor has to be copied there first.
      if (const auto c = clienteAtual()) NomePesquisaCliente->setText(c->Valor(QStringLiteral("fantasia")));
      SigaClienteClick();
      return true;
    }
    return false;
  }
  if (tecla == Qt::Key_Down) {
    DbgCliente->setFocus();
    // The focus event reaches eventFilter only while the window is active, so the entry is also
    // run directly. When both happen the second finds the marks gone and the account hidden, and
    // changes nothing.
    DbgClienteEnter();
    return true;
  }
  if (!enter) {
    // A CPF left over from an earlier search would otherwise be passed to the registration of the
    // customer now being typed. In windows that search by CPF or telephone first, it is kept.
    if (!m_focoCpf && campo != CpfCliente && !texto.isEmpty()) CpfCliente->clear();
    // Backspace and keys without text are left to the field. Deleting a character therefore does
    // not search again; the list waits for the next typed character or for Enter.
    if (texto.isEmpty() || tecla == Qt::Key_Backspace || !edit) return false;
    if (edit == RazaoSocialCliente || edit == IdentidadeCliente || edit == CpfCliente || edit == CnpjCliente) {
      // The character is added here because the search needs the new text before the field has
      // processed the key. The true returned below keeps the field from adding it again.
      QString t = edit->text() + texto;
      if (edit == CpfCliente || edit == CnpjCliente) t = t.toUpper();
      edit->setText(t);
      pesquisarIncremental(edit, t.trimmed());
      if (const auto c = clienteAtual()) m_clientePadrao = c->Valor(QStringLiteral("fantasia"));
      return true;
    }
    return false;
  }

  const QString t = edit ? edit->text().trimmed() : QString();
  const QString u = usuario();
  try {
    auto d = dados();
    if (edit == CpfCliente && !t.isEmpty() && t.left(1).toInt() != 0) {
      carregarClientes(d.Pesquisar(m_tabela, m_colunaDocumento, t, QString(), 10));
      if (m_clientes.empty()) mensagem(u + QStringLiteral(", ") + m_colunaDocumento + QStringLiteral(" não encontrado."), QStringLiteral("OK"), CpfCliente);
      else DbgCliente->setFocus();
    } else if (edit == CnpjCliente && !t.isEmpty() && t.left(4).toInt() != 0) {
      FormProceda->Aviso(QStringLiteral("Localizando ") + m_colunaEmpresa + QStringLiteral(", Aguarde..."));
      auto c = d.Igual(m_tabela, m_colunaEmpresa, edit->text());
      FormProceda->Aviso(QString());
      if (!c.empty()) {
        // The name has to be read before c is moved into the list, since the moved-from list can
        // no longer be relied on to hold the row.
        NomePesquisaCliente->setText(c.Valor(0, QStringLiteral("fantasia")));
        carregarClientes(std::move(c));
        // An exact hit goes straight on to open the account, without a stop in the list.
        SigaClienteClick();
      } else {
        mensagem(u + QStringLiteral(", ") + m_colunaEmpresa + QStringLiteral(" não encontrado."), QStringLiteral("OK"), CnpjCliente);
      }
    } else if (edit == NomePesquisaCliente && !t.isEmpty()) {
      carregarClientes(d.Pesquisar(m_tabela, QStringLiteral("Fantasia"), t, QString(), 0));
      if (m_clientes.empty()) {
        // With no similar name, SigaClienteClick takes over and offers to register the typed one.
        SigaClienteClick();
      } else {
        const QString tipo = FormProceda->ExibirTipoCliente.Text.trimmed();
        // When the configuration limits the customer type, a first row of another type gives a
        // message and the focus does not go on to the list. The list is known to hold a row here,
        // so the optional may be used directly.
        if (!tipo.isEmpty() && clienteAtual()->Valor(QStringLiteral("tipocli")) != tipo)
          mensagem(u + QStringLiteral(", ") + rotulo() + QStringLiteral(" fora do perfil da configuração !!!"));
        else
          DbgCliente->setFocus();
      }
    } else if (edit == RazaoSocialCliente && !t.isEmpty()) {
      carregarClientes(d.Pesquisar(m_tabela, QStringLiteral("nome"), t, QString(), 10));
      if (m_clientes.empty()) mensagem(u + QStringLiteral(", ") + t + QStringLiteral(" não encontrado."), QStringLiteral("OK"), RazaoSocialCliente);
      else DbgCliente->setFocus();
    } else if (edit == IdentidadeCliente && !t.isEmpty()) {
      FormProceda->Aviso(QStringLiteral("Localizando ") + LbIdentidade->text() + QStringLiteral(", Aguarde..."));
      auto c = d.Igual(m_tabela, QStringLiteral("identidade"), t);
      FormProceda->Aviso(QString());
      if (!c.empty()) {
        NomePesquisaCliente->setText(c.Valor(0, QStringLiteral("fantasia")));
        carregarClientes(std::move(c));
        SigaClienteClick();
      } else {
        mensagem(u + QStringLiteral(", ") + LbIdentidade->text() + QStringLiteral(" não encontrada."), QStringLiteral("OK"), IdentidadeCliente);
      }
    } else if (edit == CodigoCliente && !t.isEmpty()) {
      FormProceda->Aviso(QStringLiteral("Localizando Código, Aguarde..."));
      // The code is brought into its stored form before the exact search, and the message shows
      // that form, so the user sees what was really looked for.
      const QString codigo = RegrasCliente::NormalizarCodigo(t);
      auto c = d.Igual(m_tabela, QStringLiteral("codigo"), codigo);
      FormProceda->Aviso(QString());
      if (!c.empty()) {
        carregarClientes(std::move(c));
        DbgCliente->setFocus();
      } else {
        mensagem(u + QStringLiteral(", Código [") + codigo + QStringLiteral("] não encontrado."), QStringLiteral("OK"), CodigoCliente);
      }
    } else if (edit == DocumentoFinanceiro && !t.isEmpty()) {
      // The document number stays in its field, where AnalisaCredito later uses it to limit the
      // titles to that document.
      carregarClientes(d.PorDocumentoFinanceiro(t));
      DbgCliente->setFocus();
    } else {
      // Enter in an empty field: the typed start of the current name completes it.
      if (const auto c = clienteAtual()) {
        const QString nome = c->Valor(QStringLiteral("fantasia"));
        // Accents and capitals are ignored on both sides, so typing "pao" is completed to "Pão
        // Doce" when that is the row at the cursor.
        const QString digitado = RotinasTexto::TirarAcento(NomePesquisaCliente->text().trimmed()).toUpper();
        if (!digitado.isEmpty() && RotinasTexto::TirarAcento(nome).toUpper().startsWith(digitado))
          NomePesquisaCliente->setText(nome);
      }
      SigaClienteClick();
    }
  } catch (const ErroBanco& e) {
    // The failed query may have left its waiting notice on the hub; it is taken down before the
    // error is shown.
    FormProceda->Aviso(QString());
    mensagem(e.Mensagem, QStringLiteral("ERRO"));
  }
  if (const auto c = clienteAtual()) m_clientePadrao = c->Valor(QStringLiteral("fantasia"));
  return true;
}

// Refills the list for a character typed in one of four fields. Unlike Enter it moves no focus and
// opens no account, so the user can go on typing.
void TVidaCliente::pesquisarIncremental(QWidget* campo, const QString& texto) {
  try {
    auto d = dados();
    if (campo == RazaoSocialCliente)
      carregarClientes(d.Pesquisar(m_tabela, QStringLiteral("Nome"), texto, QStringLiteral("Nome"), 20));
    else if (campo == IdentidadeCliente)
      carregarClientes(d.Pesquisar(m_tabela, QStringLiteral("identidade"), texto, QStringLiteral("identidade"), 10));
    else if (campo == CpfCliente)
      carregarClientes(d.Pesquisar(m_tabela, m_colunaDocumento, texto, m_colunaDocumento, 10));
    else if (campo == CnpjCliente)
      carregarClientes(d.Pesquisar(m_tabela, m_colunaEmpresa, texto, m_colunaEmpresa, 10));
  } catch (const ErroBanco& e) {
    mensagem(e.Mensagem, QStringLiteral("ERRO"));
  }
}

// --- selection and hand-back ----------------------------------------------------------

void TVidaCliente::limparDevolucao() {
  // Empties the fields through which a customer is handed back, so that after a refusal the caller
  // does not find the data of an earlier choice.
  TFormProceda& p = *FormProceda;
  for (TEditTexto* e : {&p.ClienteCodigo, &p.VidaCliente, &p.LimiteRestante, &p.ClienteFormaPagamento,
                        &p.ClienteVendedor, &p.AtividadeCliente, &p.PrecoCliente, &p.VencimentoFidelidade})
    e->Text.clear();
}

// Copies the chosen customer into the hub's fields, which the caller reads once the window is
// closed. It has to run before close() and after the checks that may still refuse the customer.
void TVidaCliente::devolver(const RegrasCliente::TCliente& c) {
  TFormProceda& p = *FormProceda;
  p.VidaCliente.Text = c.Valor(QStringLiteral("fantasia"));
  p.ClienteCodigo.Text = c.Valor(QStringLiteral("codigo"));
  p.Contato.Text = c.Valor(QStringLiteral("apelido"));
  p.Telefone.Text = c.Valor(QStringLiteral("fonecomercial"));
  p.ClienteFormaPagamento.Text = c.Valor(QStringLiteral("formapagamento"));
  p.ClienteVendedor.Text = c.Valor(QStringLiteral("vendedor"));
  p.PrecoCliente.Text = c.Valor(QStringLiteral("preco"));
  p.AtividadeCliente.Text = c.Valor(QStringLiteral("atividade"));
  p.LimiteCredito.Text = c.Valor(QStringLiteral("limitecredito"));
  // Taken from the label as text, so the limit handed back is the one of the last AnalisaCredito
  // for this account, in the format the user saw.
  p.LimiteRestante.Text = SaldoDisponivel->text();
  // A blank or unreadable due day becomes 0.
  const int dia = c.Valor(QStringLiteral("vencimento")).toInt();
  p.VencimentoFidelidade.Text = RotinasNumero::ZerosEsquerda(dia, 2);
  p.ImagemCliente = c.Valor(QStringLiteral("foto")).toLatin1();
}

// A blank setting switches the check off; otherwise the activity has to match it exactly, capitals
// included. On a match the customer is marked as not released, and the caller only has to stop.
bool TVidaCliente::atividadeBloqueada(const RegrasCliente::TCliente& c) {
  if (AtividadeBloqueio.trimmed().isEmpty() || AtividadeBloqueio != c.Valor(QStringLiteral("atividade"))) return false;
  mensagem(usuario() + QStringLiteral(", este cliente está com Atividade Bloqueada na Configuração, não será possível "
                                      "efetivar Transação !!!"),
           QStringLiteral("ERRO"), DbgCliente, QStringLiteral("Atenção..."));
  FormProceda->ClienteLiberado.Text = QStringLiteral("F");
  return true;
}

bool TVidaCliente::liberar(const QString& direito, const QString& motivo) {
  // The position is kept before the window is moved above the screen for the time of the release
  // dialog. Without moving it back it would remain out of sight.
  const QPoint antes = pos();
  move(x(), -10000);
  const bool ok = PedirLiberacao(QStringLiteral("Liberação de Cliente"), direito, motivo, true, corSolida(), 0, QString());
  move(antes);
  return ok;
}

// Acts on the name in the search field: it opens the account, accepts the customer whose account
// is open, or offers to register an unknown name. The name is looked up exactly each time, so what
// is handed back comes from the database and not from the row in the grid.
void TVidaCliente::SigaClienteClick() {
  TFormProceda& p = *FormProceda;
  const QString u = usuario();
  const QString tipo = p.ExibirTipoCliente.Text.trimmed();
  if (!m_clientes.empty() && !tipo.isEmpty() && clienteAtual()->Valor(QStringLiteral("tipocli")) != tipo) {
    mensagem(u + QStringLiteral(", ") + rotulo() + QStringLiteral(" fora do perfil da configuração !!!"));
    return;
  }
  // Starts as released. The refusals further down for a negative limit, overdue titles, a failed
  // check or a blocked activity turn it to F.
  p.ClienteLiberado.Text = QStringLiteral("T");
  const QString nome = NomePesquisaCliente->text().trimmed();
  if (nome.isEmpty()) {
    mensagem(u + QStringLiteral(", o ") + rotulo() + QStringLiteral(" não pode ficar em Branco."));
    return;
  }
  TListaClientes achado;
  try {
    achado = dados().Igual(m_tabela, QStringLiteral("Fantasia"), nome);
  } catch (const ErroBanco& e) {
    mensagem(e.Mensagem, QStringLiteral("ERRO"));
    return;
  }
  if (!achado.empty()) {
    const RegrasCliente::TCliente c = achado.Cliente(0);
    // Opening the account of one customer and then typing another name shows the other account
    // first; an Enter accepts only the name whose account is on the screen.
    if (!ContaVisivel() || m_fantasiaConta != c.Valor(QStringLiteral("fantasia"))) {
      // First Enter: the account is shown; the second one accepts.
      m_cliente = c;
      m_fantasiaConta = c.Valor(QStringLiteral("fantasia"));
      carregarClientes(std::move(achado));
      mostrarConta();
      // The tab that happens to be open still shows the previous customer, so it is loaded again
      // for the new one.
      PageChange(Page->currentIndex());
      return;
    }
    const QString fantasia = m_fantasiaConta;
    // The column comes with a decimal point while TextoParaValor is given a comma: 1500.50 is
    // turned into 1500,50 before it is read.
    const double limite = RotinasNumero::TextoParaValor(c.Valor(QStringLiteral("limitecredito")).replace(QLatin1Char('.'), QLatin1Char(',')));
    // The limit has three meanings: below zero sales are refused, at zero there is no comparison
    // with the debt, and above zero the debt is compared with it further down.
    if (limite < 0) {
      mensagem(u + QStringLiteral(", não é possível fazer Vendas para este ") + rotulo() +
               QStringLiteral(" pois ele está com limite de Crédito Negativo !!!"));
      limparDevolucao();
      p.ClienteLiberado.Text = QStringLiteral("F");
      return;
    }
    try {
      // Combines the customer's own number of tolerated days with the general one and returns the
      // tolerance and the date before which an open title blocks the sale.
      const auto checagem = RegrasVida::ChecagemAtraso(c.Valor(QStringLiteral("diasbloqueio")).toInt(),
                                                       DiasAtrasoBloqueio, hoje());
      std::optional<std::pair<QString, QString>> liberacao;
      // Without a cut-off date the overdue titles are not examined; only debts already given up as
      // lost then ask for the supervisor.
      if (!checagem.VencidosAntesDe.isValid()) {
        if (dados().TemFundosPerdidos(fantasia)) {
          mensagem(u + QStringLiteral(" ") + rotulo() +
                       QStringLiteral(" com pendência Financeira em Fundos Perdidos . Será necessário entrar com a Senha "
                                      "do Supervisor ou desistir da Operação. Tecle (Enter) !!!"),
                   QStringLiteral("OK"), nullptr, QStringLiteral("Cliente em Débito !!!"));
          liberacao = std::make_pair(QStringLiteral("Supervisor"),
                                     QStringLiteral("Liberada Venda / Pedido para o Cliente(a) ") + fantasia +
                                         QStringLiteral(" Fundos Perdidos !!!"));
        }
      } else if (dados().TemVencidosAntes(fantasia, checagem.VencidosAntesDe)) {
        // Only the wording depends on this; the right that is asked for below is the configured
        // one in both cases.
        const bool supervisor = p.CampoSenhaLiberacao.Text.toUpper() == QLatin1String("SUPERVISOR");
        mensagem(u + QStringLiteral(" ") + rotulo() +
                     QStringLiteral(" com pendência Financeira em aberto maior que a qtde de dias Suportavel que é = ") +
                     QString::number(checagem.Tolerancia) +
                     (supervisor ? QStringLiteral(". Será necessário entrar com a Senha do Supervisor ou desistir da "
                                                  "Operação. Tecle (Enter) !!!")
                                 : QStringLiteral(". Será necessário entrar com a Senha de liberação ou desistir da "
                                                  "Operação. Tecle (Enter) !!!")),
                 QStringLiteral("OK"), nullptr, QStringLiteral("Cliente em Débito !!!"));
        liberacao = std::make_pair(p.CampoSenhaLiberacao.Text,
                                   QStringLiteral("Liberada Venda / Pedido para o Cliente(a) ") + fantasia);
      }
      // Both kinds of pending debt meet here with one request for a release. A refusal leaves the
      // window open and the customer not released.
      if (liberacao && !liberar(liberacao->first, liberacao->second)) {
        p.ClienteLiberado.Text = QStringLiteral("F");
        return;
      }
    } catch (const ErroBanco& e) {
      mensagem(e.Mensagem, QStringLiteral("ERRO"));
      // If the checks cannot be read, the customer counts as not released, since nothing is known
      // about the debts.
      p.ClienteLiberado.Text = QStringLiteral("F");
      return;
    }
    // Going over the limit warns and does not stop: the customer is still handed back afterwards.
    // A debt of 1200 against a limit of 1000 brings the message, and against a limit of 0 it does
    // not.
    if (limite > 0 && m_analise.Divida > limite) {
      const QString texto =
          m_modulo != QLatin1String("Caixa")
              ? u + QStringLiteral(" ") + rotulo() +
                    QStringLiteral(" com Limite de Crédito Estourado !!! Para Resolver aumente o Limite de Crédito ou "
                                   "efetive algum pagamento Pendente !!! Fale com o Supervisor. Tecle (Enter) !!!")
              : u + QStringLiteral(" ") + rotulo() +
                    QStringLiteral(" com Limite de Crédito Estourado !!! Para Resolver proceda de uma das formas "
                                   "abaixo:\r\n\r\n 1 - Aumente o Limite de Crédito do cliente.\r\n 2 - Efetive algum "
                                   "pagamento Pendente.\r\n 3 - Entre com senha de Supervisor no Pagamento para "
                                   "Liberar.\r\n 4 - Se a Venda for feita com forma de Pagamento Dinheiro ou uma Forma "
                                   "vista ou com dias para receber = zero, conforme consta na tabela de Forma de "
                                   "Pagamento !!! Tecle (Enter) !!!");
      mensagem(texto, QStringLiteral("OK"), nullptr, QStringLiteral("Limite Excedido !!!"));
    }
    p.ClienteLiberado.Text = QStringLiteral("T");
    if (limite != 0) p.LimiteDisponivel.Text = SaldoDisponivel->text();
    // Has to come after the line that sets the release to T, because a blocked activity changes it
    // to F and that has to remain the last word.
    if (atividadeBloqueada(c)) return;
    devolver(c);
    close();
    return;
  }

  // Not found: register it when the user may.
  if (!m_podeIncluir) {
    // A user without the right to register gets the message alone, and the fields for the caller
    // are emptied.
    mensagem(u + QStringLiteral(", ") + rotulo() + QStringLiteral(" [") + nome + QStringLiteral("] não Encontrado !!!"),
             QStringLiteral("ERRO"));
    limparDevolucao();
    NomePesquisaCliente->setFocus();
    return;
  }
  if (!perguntar(u + QStringLiteral(", ") + rotulo() + QStringLiteral(" [") + nome +
                 QStringLiteral("] não Encontrado. Deseja Cadastra-lo ?"))) {
    limparDevolucao();
    return;
  }
  abrirCadastro(nome);
  try {
    // The new row is read again, so what is handed back is what was saved.
    const auto lido = dados().Igual(m_tabela, QStringLiteral("Fantasia"), nome);
    // Nothing under this name means that the registration was left without saving or saved under
    // another name. The window then stays open for a new search.
    if (lido.empty()) {
      NomePesquisaCliente->setFocus();
      return;
    }
    const RegrasCliente::TCliente novo = lido.Cliente(0);
    // The new customer may have been given the blocked activity during registration, so the check
    // is made here too, before anything is handed back.
    if (atividadeBloqueada(novo)) return;
    devolver(novo);
    p.ClienteLiberado.Text = QStringLiteral("T");
    close();
  } catch (const ErroBanco& e) {
    mensagem(e.Mensagem, QStringLiteral("ERRO"));
  }
}

// Chooses the registration that belongs to the table in use. The return says nothing about the
// outcome, so callers read the table again to learn whether something was saved.
void TVidaCliente::abrirCadastro(const QString& nome) {
  if (m_tabela == QLatin1String("clipot")) {
    if (CadastrarPotencial) CadastrarPotencial(nome);
  } else if (CadastrarCliente) {
    CadastrarCliente(nome, m_empresa, CpfCliente->text());
  }
}

// Opens the full registration from whatever is in the search field and afterwards reads the list
// again, since the name or other data may have changed. Unlike SigaClienteClick it chooses no
// customer and leaves the window open.
void TVidaCliente::AcessoCompletoClick() {
  const QString nome = NomePesquisaCliente->text().trimmed();
  if (m_tabela == QLatin1String("clipot")) {
    abrirCadastro(nome);
  } else if (nome.isEmpty()) {
    if (CadastrarCliente) CadastrarCliente(QString(), m_empresa, CpfCliente->text());
    return;
  } else {
    // A failed lookup leaves this false, so the name is treated as unknown and the user is asked.
    bool existe = false;
    try {
      existe = !dados().Igual(m_tabela, QStringLiteral("Fantasia"), nome).empty();
    } catch (const ErroBanco&) {
    }
    // The question appears only for an unknown name and a user who may register; for an existing
    // name the expression is settled before it gets there.
    const bool comNome = existe || (m_podeIncluir && perguntar(usuario() + QStringLiteral(", ") + rotulo() +
                                                               QStringLiteral(" [") + nome +
                                                               QStringLiteral("] não Encontrado. Deseja Cadastra-lo ?")));
    // Answering no still opens the registration, but without a name.
    if (CadastrarCliente) CadastrarCliente(comNome ? nome : QString(), m_empresa, CpfCliente->text());
    // Without a name there is nothing to search the list for, so it stays as it was.
    if (!comNome) return;
  }
  try {
    carregarClientes(dados().Pesquisar(m_tabela, QStringLiteral("fantasia"), nome, QStringLiteral("Fantasia"), 30));
  } catch (const ErroBanco&) {
  }
  (m_focoCpf ? CpfCliente : NomePesquisaCliente)->setFocus();
}

void TVidaCliente::SaidaClienteClick() {
  TFormProceda& p = *FormProceda;
  // Emptying these fields keeps a customer chosen on an earlier visit from being read as the
  // answer of this one.
  for (TEditTexto* e : {&p.VidaCliente, &p.Contato, &p.Telefone, &p.ClienteCodigo, &p.LimiteRestante}) e->Text.clear();
  close();
}

void TVidaCliente::RejeitadoClick() { SaidaClienteClick(); }

// --- credit analysis -------------------------------------------------------------------

double TVidaCliente::taxa(QLineEdit* e) const { return RotinasNumero::TextoParaValor(e->text()); }

// The mode decides how much is renewed. Titulos proposes the rates again and rereads the titles;
// TaxasDigitadas rereads the titles but keeps the rates as typed; Saldo reads just the balances
// and leaves m_titulos and the grid alone.
void TVidaCliente::AnalisaCredito(ModoAnalise modo) {
  const QString fantasia = m_fantasiaConta;
  const QString filtro = DocumentoFinanceiro->text().trimmed();
  // The figures go to zero before the reading, so a failed query does not leave the previous
  // customer's balance on the screen.
  Saldo->setText(QStringLiteral("0,00 "));
  SaldoCorrigidoLb->setText(QStringLiteral("0,00 "));
  SaldoDisponivel->setText(QStringLiteral("0,00 "));
  const auto numeroCliente = [this](const char* coluna) {
    return RotinasNumero::TextoParaValor(m_cliente.Valor(QLatin1String(coluna)).replace(QLatin1Char('.'), QLatin1Char(',')));
  };
  if (modo != ModoAnalise::TaxasDigitadas) {
    // Has to come before the analysis, which reads both rates back from these fields. In the
    // TaxasDigitadas mode it is skipped, or a rate just released would be overwritten by the
    // proposed one.
    EdMulta->setText(valor(RegrasVida::TaxaMostrada(numeroCliente("multa"), taxa(EdMulta),
                                                    RotinasNumero::TextoParaValor(MultaAtraso))));
    EdJuros->setText(valor(RegrasVida::TaxaMostrada(numeroCliente("juros"), taxa(EdJuros),
                                                    RotinasNumero::TextoParaValor(FormProceda->Juros.Text))));
  }
  QList<RegrasVida::TTituloAberto> abertos;
  // The titles are read under the hub's notice, which pumps events: keys
  // typed meanwhile (Tab to the titles, Alt+X on the first) wait for them,
  // and the notice leaves this window the keys.
  const TOcupadaSobAviso ocupada(this, FormProceda);
  FormProceda->Aviso(modo == ModoAnalise::Saldo ? QStringLiteral("Verificando Saldo...")
                                                : QStringLiteral("Verificando Pagamentos em Aberto..."));
  try {
    if (modo == ModoAnalise::Saldo) {
      // The Saldo mode fills a list of its own, so the rows in the grid and their indexes stay
      // valid.
      abertos = dados().Saldo(fantasia, filtro);
    } else {
      // Replaces the whole list: a pointer from tituloAtual() must not be kept across a call that
      // gets here.
      m_titulos = m_tabela == QLatin1String("clipot") ? std::vector<TTituloVida>{}
                                                     : dados().TitulosAbertos(fantasia, filtro);
      for (const TTituloVida& t : m_titulos) abertos.push_back({t.Valor, t.Vencimento});
    }
  } catch (const ErroBanco& e) {
    FormProceda->Aviso(QString());
    mensagem(e.Mensagem, QStringLiteral("ERRO"));
    return;
  }
  FormProceda->Aviso(QString());
  const double limite = numeroCliente("limitecredito");
  // The result stays in m_analise, where SigaClienteClick compares the debt with the limit and
  // lerRecibo takes the balance for the receipt.
  m_analise = RegrasVida::AnalisarCredito(abertos, hoje(), taxa(EdMulta), taxa(EdJuros),
                                          int(numeroCliente("diasjuros")), limite);
  Page->setTabText(0, QString::fromUtf8(m_analise.Titulos == 0 ? kCaptionSemTitulos : kCaptionComTitulos));
  PnSaldo->show();
  SaldoCorrigidoLb->setText(valor(m_analise.DividaCorrigida) + QLatin1Char(' '));
  SaldoDisponivel->setText(valor(m_analise.Disponivel) + QLatin1Char(' '));
  // Debt and available amount share one colour pair: white on red or black on green, according to
  // the analysis.
  const QColor fundo = m_analise.Vermelho ? QColor(255, 0, 0) : QColor(0, 255, 0);
  const QColor letra = m_analise.Vermelho ? Qt::white : Qt::black;
  for (QLabel* l : {Saldo, SaldoDisponivel}) {
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, fundo);
    pal.setColor(QPalette::WindowText, letra);
    l->setPalette(pal);
  }
  Rejeitado->setEnabled(m_analise.Vermelho);
  // A debt of zero or below is shown as 0,00, so no negative debt appears.
  Saldo->setText(m_analise.Divida > 0 ? valor(m_analise.Divida) + QLatin1Char(' ') : QStringLiteral("0,00 "));
  if (modo != ModoAnalise::Saldo) preencherTitulos();
}

// Writes m_titulos into the grid, with the colours by situation and by mark. The marks are read
// from the work table each time, so the grid shows what is stored there.
void TVidaCliente::preencherTitulos() {
  const QStringList marcas = lerMarcas();
  // The cursor row is kept before the row count changes, because shrinking the grid can move the
  // cursor.
  const int atual = DbgDebitos->currentRow();
  DbgDebitos->setRowCount(int(m_titulos.size()));
  for (int i = 0; i < int(m_titulos.size()); ++i) {
    const TTituloVida& t = m_titulos[size_t(i)];
    const QString situacao = RegrasVida::SituacaoTitulo(t.Tipo, t.Vencimento, hoje());
    const QStringList v{t.Documento, dataCurta(t.Emissao), t.Forma, dataLonga(t.Vencimento), valor(t.Valor), situacao};
    QColor fundo = Qt::white, letra = Qt::black;
    if (situacao == QLatin1String("Vencido")) letra = Qt::red;
    else if (situacao == QLatin1String("A Vencer")) letra = QColor(0, 128, 0);
    else if (situacao == QLatin1String("Lista Negra")) fundo = Qt::red, letra = Qt::yellow;
    // Tested after the situation, so the colours of a mark win over those of an overdue or
    // blacklisted title. The mark is the title's Recno as text.
    if (marcas.contains(QString::number(t.Recno))) fundo = QColor(255, 177, 100), letra = Qt::black;
    for (int c = 0; c < int(v.size()); ++c) {
      auto* item = new QTableWidgetItem(v[c]);
      pintar(item, fundo, letra);
      DbgDebitos->setItem(i, c, item);
    }
  }
  DbgDebitos->resizeColumnsToContents();
  // The cursor returns to its old row if that still exists: on row 4 of five titles, a settlement
  // that leaves four (rows 0 to 3) sends it to row 0.
  if (!m_titulos.empty()) DbgDebitos->setCurrentCell(atual >= 0 && atual < int(m_titulos.size()) ? atual : 0, 0);
}

void TVidaCliente::IrParaTitulo(int linha) { DbgDebitos->setCurrentCell(linha, 0); }

// Points into m_titulos and is valid only until the list is read again. baixaUnica therefore
// copies the title into m_tituloBaixa; null means that the cursor is on no title.
const TTituloVida* TVidaCliente::tituloAtual() const {
  const int l = DbgDebitos->currentRow();
  if (l < 0 || l >= int(m_titulos.size())) return nullptr;
  return &m_titulos[size_t(l)];
}

// --- fine and interest -------------------------------------------------------------------

void TVidaCliente::EdMultaEnter() { m_multaEntrada = taxa(EdMulta); }
// Remembers the rate at the moment the cursor enters, so that leaving the field can tell a change
// from a mere visit.
void TVidaCliente::EdJurosEnter() { m_jurosEntrada = taxa(EdJuros); }
void TVidaCliente::EdMultaExit() { mudarTaxa(true); }
void TVidaCliente::EdJurosExit() { mudarTaxa(false); }

// Runs when a rate field is left. A changed rate needs a release; when it is refused the old value
// returns, and nothing is recalculated.
void TVidaCliente::mudarTaxa(bool multa) {
  QLineEdit* edit = multa ? EdMulta : EdJuros;
  const double entrada = multa ? m_multaEntrada : m_jurosEntrada;
  const double nova = taxa(edit);
  // Both numbers come from the text, so writing 2 over 2,00 is no change and asks for no release.
  if (nova == entrada) return;
  const QString motivo =
      multa ? QStringLiteral("Alteração do % da Multa de [") + valor(entrada) + QStringLiteral("] para [") + valor(nova) +
                  QStringLiteral("] para Cliente ") + m_fantasiaConta
            : QStringLiteral("Alteração do % de Juros de [") + valor(entrada) + QStringLiteral("] para [") + valor(nova) +
                  QStringLiteral("] Cliente ") + m_fantasiaConta;
  if (PedirLiberacao(multa ? QStringLiteral("Liberação de Multa") : QStringLiteral("Liberação de Juros"),
                     QStringLiteral("LiberaJuros"), motivo, true, corSolida(), 0, QString())) {
    (multa ? m_multaEntrada : m_jurosEntrada) = nova;
    // This mode keeps the typed rate; Titulos would propose the customer's or the configured rate
    // over the one just released.
    AnalisaCredito(ModoAnalise::TaxasDigitadas);
    edit->setFocus();
    return;
  }
  if (!multa)
    mensagem(usuario() + QStringLiteral(", Juros não foi alterado !!!"), QStringLiteral("ERRO"), nullptr,
             QStringLiteral("Atenção..."));
  // Refused, say from 2,00 to 1,00: the field shows 2,00 again, matching the figures that are
  // still on the screen.
  edit->setText(valor(entrada));
  DbgDebitos->setFocus();
}

void TVidaCliente::CkProjetarClick() {
  // Unticking the box takes nothing back, so there is nothing to ask or to write.
  if (!CkProjetar->isChecked()) return;
  // One of the two rates is enough; with both at zero the projection would have nothing to add.
  if (taxa(EdMulta) == 0 && taxa(EdJuros) == 0) {
    mensagem(usuario() + QStringLiteral(", Para projetar multa é necessário colocar o Juros !!! Operação Abortada !!! "),
             QStringLiteral("ERRO"));
    CkProjetar->setChecked(false);
    EdMulta->setFocus();
    return;
  }
  // Answering no leaves the box ticked. Nothing is written to the titles, but BtExtratoClick still
  // passes the tick on to the statement.
  if (!perguntar(usuario() + QStringLiteral(", deseja que projete a multa direto no Financeiro ?"))) {
    FormProceda->RegistraLog(QStringLiteral("Projeção de Multa"),
                             QStringLiteral("Não projetou Multa no Financeiro para o Cliente = ") + m_fantasiaConta);
    return;
  }
  FormProceda->RegistraLog(QStringLiteral("Projeção de Multa"),
                           QStringLiteral("Projetado Multa no Financeiro para o Cliente = ") + m_fantasiaConta);
  try {
    // Works on the titles as they were last read, with the rates now in the fields, and writes the
    // result into the financial records.
    TBaixasCliente(sessao()).Projetar(m_titulos, taxa(EdMulta), taxa(EdJuros));
  } catch (const ErroBanco& e) {
    mensagem(QStringLiteral("Não foi possível projetar a multa, nada foi gravado: ") + e.Mensagem,
             QStringLiteral("ERRO"));
  }
  // The stored titles may have changed, so they are read again while the typed rates are kept.
  AnalisaCredito(ModoAnalise::TaxasDigitadas);
  if (!m_titulos.empty()) IrParaTitulo(0);
}

// --- pages and marks ----------------------------------------------------------------------

QStringList TVidaCliente::lerMarcas() const {
  // Returns the stored marks as text. A table that cannot be read gives what was collected so far,
  // normally nothing, which callers treat as no marks.
  QStringList r;
  try {
    TConsulta q(&FormProceda->Tmp);
    q.SetSQL(QStringLiteral("select marca from marca"));
    q.Open();
    // Trimmed because the values are compared with QString::number of the title's Recno, and
    // padding from the column would make the comparison fail.
    for (q.First(); !q.Eof(); q.Next()) r << q.Fields(0).AsString().trimmed();
  } catch (const ErroBanco&) {
  }
  return r;
}

QStringList TVidaCliente::Marcados() const { return lerMarcas(); }

// Replaces the whole set of marks: the table is emptied and then filled from the list. Errors go
// up to the callers here, which show them.
void TVidaCliente::gravarMarcas(const QStringList& marcas) {
  TConexao& tmp = FormProceda->Tmp;
  tmp.Executar(QStringLiteral("delete from marca"));
  for (const QString& m : marcas) {
    TConsulta c(&tmp);
    c.SetSQL(QStringLiteral("insert into marca (marca) values (:m)"));
    c.ParamByName(QStringLiteral("m")) = m;
    c.ExecSQL();
  }
}

void TVidaCliente::DbgDebitosDblClick() {
  const TTituloVida* t = tituloAtual();
  if (!t) return;
  QStringList marcas = lerMarcas();
  const QString r = QString::number(t->Recno);
  // Removes the mark if it is there and adds it if not; removeAll also takes out repeated entries.
  if (marcas.contains(r)) marcas.removeAll(r);
  else marcas << r;
  try {
    gravarMarcas(marcas);
  } catch (const ErroBanco& e) {
    mensagem(e.Mensagem, QStringLiteral("ERRO"));
  }
  // Reads the marks from the table again and does not use the local list, so after a failed write
  // the grid still shows what is stored.
  preencherTitulos();
}

// Switches the grid mark and also the carnet sign in the title's Anexado field, which is written
// to the database. The double click does just the first part.
void TVidaCliente::MarcarTitulo() {
  const TTituloVida* t = tituloAtual();
  if (!t) return;
  const int linha = DbgDebitos->currentRow();
  DbgDebitosDblClick();
  // The row number taken before is still right, because switching the mark repaints the grid but
  // does not read m_titulos again.
  TTituloVida& titulo = m_titulos[size_t(linha)];
  const bool eraCarne = titulo.Anexado.trimmed() == QLatin1String("C");
  QString anexado = eraCarne ? QStringLiteral(" ") : QStringLiteral("C");
  // Counts carnet signs up and down for the carnet print, which receives the number through
  // contaImpressao and hands back a new one.
  m_marcadosCarne += eraCarne ? -1 : 1;
  // A title whose paid value differs from its expected value keeps the difference mark.
  if (titulo.ValorReal > 0 && std::llround(titulo.ValorReal * 100) != std::llround(titulo.Valor * 100))
    anexado = QStringLiteral("D");
  try {
    TBaixasCliente(sessao()).Anexar(titulo.Recno, anexado);
    // Changed in memory only after the write went through, so the next key press starts from the
    // value that is stored.
    titulo.Anexado = anexado;
  } catch (const ErroBanco& e) {
    mensagem(e.Mensagem, QStringLiteral("ERRO"));
  }
}

void TVidaCliente::SelecionarClick() {
  // The caption of the button is the state: "&Selecionar" means the next click marks,
  // "De&Selecionar" means it clears. Changing the text in montarTela or below without changing
  // this comparison would break the alternation.
  const bool marcar = Selecionar->text() == QLatin1String("&Selecionar");
  QStringList marcas;
  if (marcar)
    for (const TTituloVida& t : m_titulos) marcas << QString::number(t.Recno);
  try {
    // An empty list clears the marks, so marking and clearing take the same path.
    gravarMarcas(marcas);
  } catch (const ErroBanco& e) {
    mensagem(e.Mensagem, QStringLiteral("ERRO"));
  }
  preencherTitulos();
  if (!m_titulos.empty()) IrParaTitulo(0);
  Selecionar->setText(marcar ? QStringLiteral("De&Selecionar") : QStringLiteral("&Selecionar"));
  DbgDebitos->setFocus();
}

// Loads a tab when it is opened, so a tab nobody looks at costs no query. The address page, index
// 3, has no branch because mostrarConta has already filled its fields.
void TVidaCliente::PageChange(int pagina) {
  // Without an account there is no customer to query. This also covers tab changes made before the
  // first Enter.
  if (m_fantasiaConta.isEmpty()) return;
  try {
    auto d = dados();
    if (pagina == 1) {
      // A column of -1 asks for the default order, since no heading was clicked.
      DbgPagoTitleClick(-1);
    } else if (pagina == 2) {
      const auto linhas = d.Contatos(m_fantasiaConta);
      DbgContato->setRowCount(int(linhas.size()));
      for (int i = 0; i < int(linhas.size()); ++i)
        for (int c = 0; c < int(linhas[size_t(i)].size()); ++c)
          DbgContato->setItem(i, c, new QTableWidgetItem(linhas[size_t(i)][c]));
    } else if (pagina == 4) {
      const auto linhas = d.Creditos(m_fantasiaConta);
      DbgCreditos->setRowCount(int(linhas.size()));
      for (int i = 0; i < int(linhas.size()); ++i) {
        const TLinhaPagina& l = linhas[size_t(i)];
        const double v = l.value(2).toDouble();
        DbgCreditos->setItem(i, 0, new QTableWidgetItem(l.value(0)));
        DbgCreditos->setItem(i, 1, new QTableWidgetItem(l.value(1)));
        auto* item = new QTableWidgetItem(valor(v));
        // Credits of zero or more are blue and debits are red.
        pintar(item, Qt::white, v >= 0 ? Qt::blue : Qt::red);
        DbgCreditos->setItem(i, 2, item);
      }
    } else if (pagina == 5) {
      PgFidelidadeTotalChange(PgFidelidadeTotal->currentIndex());
    }
  } catch (const ErroBanco&) {
    // A page whose table this installation does not have stays empty.
  }
  // Coming back to the titles renews the balances, while the grid with its cursor and marks stays
  // as it was.
  if (pagina == 0 && ContaVisivel()) AnalisaCredito(ModoAnalise::Saldo);
}

// Loads the paid titles, sorted by the clicked heading. The order comes from the fixed list in
// kColunasPago and not from the heading's text.
void TVidaCliente::DbgPagoTitleClick(int coluna) {
  QString ordem;
  if (coluna >= 0) {
    // An empty column name marks a heading that cannot be sorted: column 4 sorts by valorprevisto,
    // while column 7, the status, is worked out on the screen and is refused.
    if (coluna >= int(std::size(kColunasPago)) || !*kColunasPago[coluna][1]) {
      mensagem(usuario() + QStringLiteral(", essa coluna não pode ser Ordenada !!!"), QStringLiteral("ERRO"), nullptr,
               QStringLiteral("Atenção..."));
      return;
    }
    ordem = QLatin1String(kColunasPago[coluna][1]);
  }
  std::vector<TTituloVida> pagos;
  try {
    pagos = dados().Pagos(m_fantasiaConta, ordem);
  } catch (const ErroBanco& e) {
    mensagem(e.Mensagem, QStringLiteral("ERRO"));
    return;
  }
  DbgPago->setRowCount(int(pagos.size()));
  for (int i = 0; i < int(pagos.size()); ++i) {
    const TTituloVida& t = pagos[size_t(i)];
    const QString status = RegrasVida::StatusPagamento(t.Pagamento, t.Vencimento);
    const QStringList v{t.Documento,           dataCurta(t.Emissao), t.Forma,      dataLonga(t.Vencimento),
                        valor(t.Valor),        dataLonga(t.Pagamento), valor(t.ValorReal), status};
    // The status text decides the colour of the row: cyan for "Ótimo", green for "Pontual", and
    // red for whatever is left.
    const QColor fundo = status.contains(QStringLiteral("Ótimo"))     ? QColor(0, 255, 255)
                         : status.contains(QStringLiteral("Pontual")) ? QColor(0, 255, 0)
                                                                      : QColor(255, 0, 0);
    for (int c = 0; c < int(v.size()); ++c) {
      auto* item = new QTableWidgetItem(v[c]);
      pintar(item, fundo, Qt::black);
      DbgPago->setItem(i, c, item);
    }
  }
}

// Fills one of the two loyalty grids and puts its total into the tab's caption. Page 0 is the
// bonus still available, the other one the bonus already used.
void TVidaCliente::PgFidelidadeTotalChange(int pagina) {
  if (m_fantasiaConta.isEmpty()) return;
  const bool disponivel = pagina == 0;
  QTableWidget* g = disponivel ? DbgFidelidadeDisponivel : DbgFidelidadeUsado;
  try {
    const auto linhas = dados().Fidelidade(m_fantasiaConta, disponivel);
    g->setRowCount(int(linhas.size()));
    for (int i = 0; i < int(linhas.size()); ++i)
      for (int c = 0; c < int(linhas[size_t(i)].size()); ++c) {
        auto* item = new QTableWidgetItem(linhas[size_t(i)][c]);
        // Even rows light blue.
        pintar(item, (i + 1) % 2 == 0 ? QColor(223, 239, 255) : QColor(Qt::white), Qt::black);
        g->setItem(i, c, item);
      }
    // The total is asked for separately and not summed from the rows shown: the balance function
    // answers for the available page and a query for the used one.
    const double total = disponivel ? SaldoFidelidade(m_fantasiaConta) : dados().BonusUtilizado(m_fantasiaConta);
    PgFidelidadeTotal->setTabText(pagina, (disponivel ? QStringLiteral("Bônus disponível = ")
                                                      : QStringLiteral("Bônus utilizado = ")) +
                                              RotinasNumero::TextoAgrupado(total, 2, 15));
  } catch (const ErroBanco&) {
    // After a failure the grid is emptied, so rows of another customer do not stay under this one.
    g->setRowCount(0);
  }
}

void TVidaCliente::SalvarEnderecoComercial() {
  try {
    // The statement sets plain values and adds nothing up, so carrying it out a second time leaves
    // the same row.
    RepetirEscrita([&](EscritaRede& e) {
      TConsulta c(&e.Conexao());
      // A table name cannot be bound as a parameter, so m_tabela goes into the text; the values
      // from the fields are bound.
      c.SetSQL(QStringLiteral("update ") + m_tabela +
               QStringLiteral(" set enderecocomercial=:e,complementocomercial=:c,cepcomercial=:cep,cidadecomercial=:ci,"
                              "bairrocomercial=:b where fantasia=:f"));
      c.ParamByName(QStringLiteral("e")) = EnderecoComercial->text();
      c.ParamByName(QStringLiteral("c")) = ComplementoComercial->text();
      c.ParamByName(QStringLiteral("cep")) = CepComercial->text();
      c.ParamByName(QStringLiteral("ci")) = CidadeComercial->text();
      c.ParamByName(QStringLiteral("b")) = BairroComercial->text();
      c.ParamByName(QStringLiteral("f")) = m_fantasiaConta;
      e.Executar(c);
    });
  } catch (const ErroBanco& e) {
    mensagem(e.Mensagem, QStringLiteral("ERRO"));
    // The page stays open after a failure, with the typed address still in the fields for another
    // attempt.
    return;
  }
  mensagem(usuario() + QStringLiteral(", Gravado informação em Cliente !!!"), QStringLiteral("ERRO"), nullptr,
           QStringLiteral("Atenção..."));
  Page->setCurrentIndex(0);
  // Entering the list closes the account through eventFilter, so the next Enter reads the customer
  // again, including the new address.
  DbgCliente->setFocus();
}

// --- single settlement ---------------------------------------------------------------------

void TVidaCliente::BaixaClick() {
  // Without an open account m_titulos may belong to nobody on the screen, so the user is sent to
  // choose a customer first.
  if (!ContaVisivel()) {
    mensagem(usuario() + QStringLiteral(", defina Primeiro o ") + rotulo() +
                 QStringLiteral(" pressionando (Enter) sobre o nome !!!"),
             QStringLiteral("OK"), DbgCliente);
    return;
  }
  if (m_titulos.empty()) return;
  // Two or more marks lead to a joint distribution. With none or one, the title at the cursor is
  // settled alone.
  if (lerMarcas().size() > 1) {
    abrirDistribuicao(true);
    return;
  }
  baixaUnica();
}

// Opens the settlement panel for the title at the cursor, with today's date and the corrected
// value already filled in. It also undoes what an earlier postponement left in the panel.
void TVidaCliente::baixaUnica() {
  const TTituloVida* t = tituloAtual();
  if (!t) return;
  EdQtde->setText(QStringLiteral("1"));
  // The due date is watched until the user confirms a postponement; after that
  // DbDataVencimentoChange asks no more.
  m_vigiarVencimento = true;
  m_prorrogacao = false;
  // A postponement hides the payment date and its label, so both have to be shown again for the
  // next title.
  DbDataPagamento->show();
  LbDataPagamento->show();
  DbDataVencimento->setText(dataLonga(t->Vencimento));
  if (m_conta.trimmed().isEmpty()) {
    mensagem(usuario() + QStringLiteral(", não existe Conta Corrente definida para onde vai o Recebimento, Verifique na "
                                        "Configuração deste Módulo: página \"Pagamento\", campo \"Conta de Depósito\"."),
             QStringLiteral("ERRO"), nullptr, QStringLiteral("Operação Abortada..."));
    return;
  }
  GrDiferenca->hide();
  // A copy, because the list that t points into is replaced whenever the titles are read again,
  // and the panel stays open longer than that.
  m_tituloBaixa = *t;
  // What is owed today with fine and interest. It is kept as the measure for the paid value, and
  // the rate fields are not read again on confirming.
  m_corrigido = RegrasVida::ValorCorrigido(t->Valor, t->Vencimento, hoje(), taxa(EdMulta), taxa(EdJuros),
                                           m_cliente.Valor(QStringLiteral("diasjuros")).toInt());
  ValorPrevistoBaixa->setText(valor(t->Valor));
  DbValorReal->setText(valor(m_corrigido));
  EdForma->setText(t->Forma);
  try {
    const auto forma = formas().FormaPagamento(t->Forma);
    // The number of instalments can be changed only for a form with an administration fee; for
    // other forms, and for one that is not found, the field stays at its proposed number.
    EdQtde->setReadOnly(!(forma && forma->Administracao > 0));
    DbFormaPagamentoDiferenca->clear();
    DbFormaPagamentoDiferenca->addItems(formas().DescricoesFormas());
  } catch (const ErroBanco&) {
  }
  // The rest of a partial payment is proposed in the same form as the title itself.
  DbFormaPagamentoDiferenca->setCurrentText(t->Forma);
  DbDocumento->clear();
  DbDataPagamento->setText(dataLonga(hoje()));
  centralizar(PnBaixa);
  DbDataPagamento->setFocus();
}

// Asks for the group's own flag, which stays right even while the panel around it is hidden.
bool TVidaCliente::diferencaVisivel() const { return !GrDiferenca->isHidden(); }

void TVidaCliente::atualizarDiferenca() {
  if (!m_tituloBaixa) return;
  // Take a title of 100,00 corrected to 102,00. Paying 102,00 hides the group and paying 60,00
  // shows it with 42,00. Paying 101,00 fits neither case, so the group stays as it was and
  // SigaBaixaClick decides.
  const double pago = RotinasNumero::TextoParaValor(DbValorReal->text());
  // Compared in whole cents, since two sums that look equal can differ in the last binary digits
  // of a double.
  if (m_prorrogacao || std::llround(pago * 100) == std::llround(m_corrigido * 100)) {
    GrDiferenca->hide();
  } else if (pago > 0 && pago < m_tituloBaixa->Valor && RegrasVida::FaltaMaisQueUmCentavo(m_corrigido, pago)) {
    GrDiferenca->setTitle(QStringLiteral(" Pagamento da Diferença = ") + valor(m_corrigido - pago) + QLatin1Char(' '));
    GrDiferenca->show();
  }
  // The group changes the height the panel needs, so the panel is fitted and centred again.
  ajustarPainelVida(PnBaixa, this);
}

void TVidaCliente::DbValorRealExit() {
  // A point typed as the decimal mark becomes a comma before the value is read: 80.50 turns into
  // 80,50.
  DbValorReal->setText(DbValorReal->text().replace(QLatin1Char('.'), QLatin1Char(',')));
  atualizarDiferenca();
}

void TVidaCliente::DbDataVencimentoChange() {
  // editingFinished also comes when the panel is closed, and again after the postponement was
  // confirmed. These tests keep the question from appearing then.
  if (!m_vigiarVencimento || PnBaixa->isHidden() || !m_tituloBaixa) return;
  const QDate nova = lerData(DbDataVencimento->text());
  // An unchanged date needs no question. An unreadable one gives an invalid date, which differs
  // from the title's and so is asked about too.
  if (nova == m_tituloBaixa->Vencimento) return;
  if (!perguntar(usuario() + QStringLiteral(", você está alterando a data de vencimento isso caracteriza Prorrogação de "
                                            "Pagamento, dessa Forma a Data de Pagamento nao Pode ser Preenchida e o "
                                            "valor Pago tambem. Confirma ?"))) {
    // After a no the old due date returns, so the settlement goes on as a normal payment.
    DbDataVencimento->setText(dataLonga(m_tituloBaixa->Vencimento));
    DbDataVencimento->setFocus();
    return;
  }
  m_prorrogacao = true;
  m_vigiarVencimento = false;
  // The postponed title carries the larger of its own value and the corrected one: 100,00
  // corrected to 102,00 is carried forward as 102,00.
  DbValorReal->setText(valor(std::max(m_tituloBaixa->Valor, m_corrigido)));
  // A postponement is no payment. The empty date is what SigaBaixaClick then reads, and with
  // m_prorrogacao set it accepts it.
  DbDataPagamento->clear();
  DbDataPagamento->hide();
  LbDataPagamento->hide();
  GrDiferenca->hide();
  ajustarPainelVida(PnBaixa, this);
}

// Checks the panel field by field and stops at the first problem with the cursor in that field. It
// then settles or postpones, reads the titles again and offers the receipt. Nothing is written
// before the last check has passed.
void TVidaCliente::SigaBaixaClick() {
  if (!m_tituloBaixa) return;
  const QString u = usuario();
  const auto erro = [&](const QString& texto, QWidget* foco) {
    mensagem(u + texto, QStringLiteral("ERRO"), foco, QStringLiteral("Atenção !!!"));
  };
  const QString forma = EdForma->text().trimmed();
  if (forma.isEmpty()) return erro(QStringLiteral(", a forma de pagamento não pode ficar em branco !!!"), EdForma);
  const int parcelas = EdQtde->text().trimmed().toInt();
  if (parcelas < 1) return erro(QStringLiteral(", a quantidade de parcelas tem que ser maior ou igual a 1 !!!"), EdQtde);
  double pago = RotinasNumero::TextoParaValor(DbValorReal->text());
  // The comparison is with the title's own value and not with the corrected one, so a payment with
  // interest also asks: 102,00 for a title of 100,00.
  if (!m_prorrogacao && std::llround(pago * 100) > std::llround(m_tituloBaixa->Valor * 100) &&
      !perguntar(u + QStringLiteral(", o valor que esta sendo pago é maior que o valor previsto. Confirma ?"))) {
    DbValorReal->setFocus();
    return;
  }
  // The button can be pressed by its shortcut without the value field having been left, so the
  // difference is worked out once more here.
  atualizarDiferenca();
  const QDate vencimento = lerData(DbDataVencimento->text());
  if (!vencimento.isValid()) return erro(QStringLiteral(", a data do Vencimento está inválida !!!"), DbDataVencimento);
  const QDate pagamento = lerData(DbDataPagamento->text());
  // A payment date and a paid value go together; a date with a value of zero is refused.
  if (pago == 0 && pagamento.isValid())
    return erro(QStringLiteral(", a data do pagamento está preenchida então o valor pago não pode ficar zerado !!!"),
                DbValorReal);
  // A payment cannot lie after the hub's working day, which is the day the settlement is entered
  // under.
  if (pagamento.isValid() && pagamento > hoje())
    return erro(QStringLiteral(", a data do pagamento não pode ser maior que a data de hoje [") + dataLonga(hoje()) +
                    QStringLiteral("] verifique !!!"),
                DbDataPagamento);
  if (!m_prorrogacao && !pagamento.isValid())
    return erro(QStringLiteral(", a data do Pagamento está inválida !!!"), DbDataPagamento);
  QDate dataDiferenca;
  if (diferencaVisivel() && !m_prorrogacao) {
    dataDiferenca = lerData(DbDataPagamentoDiferenca->text());
    if (!dataDiferenca.isValid())
      return erro(QStringLiteral(", a data do pagamento da diferença está inválida !!!"), DbDataPagamentoDiferenca);
    // A date in the past for the rest is possible, but only after a yes; a no leads to the error
    // and back to the field.
    if (dataDiferenca < hoje() &&
        !perguntar(u + QStringLiteral(", a data de pagamento da diferença está menor que a data de hoje isto está "
                                      "correto ? ")))
      return erro(QStringLiteral(", a data do pagamento não pode ser menor que a data de hoje !!!"),
                  DbDataPagamentoDiferenca);
  }
  // Something is missing and the user has not yet said how the rest is paid: the group is shown
  // and the settlement stops. The next Enter finds it visible and checks its date. This also
  // catches 101,00 paid against 102,00, which atualizarDiferenca leaves open.
  if (!m_prorrogacao && RegrasVida::FaltaMaisQueUmCentavo(m_corrigido, pago) && !diferencaVisivel()) {
    GrDiferenca->setTitle(QStringLiteral(" Pagamento da Diferença = ") + valor(m_corrigido - pago) + QLatin1Char(' '));
    GrDiferenca->show();
    ajustarPainelVida(PnBaixa, this);
    DbFormaPagamentoDiferenca->setFocus();
    return;
  }
  if (!m_prorrogacao) {
    // Writing the value as text and reading it back brings it to the configured decimals, so the
    // amount stored is the amount shown: with two decimals 33,333 becomes 33,33.
    pago = RotinasNumero::TextoParaValor(valor(pago));
    DbValorReal->setText(valor(pago));
  }

  TPagamentoTitulo p;
  p.Titulo = *m_tituloBaixa;
  p.Corrigido = m_corrigido;
  p.Valor = pago;
  p.Forma = forma;
  p.Parcelas = parcelas;
  p.Referencia = DbDocumento->text();
  p.Pagamento = pagamento;
  // Filled in without a difference as well; the date is then invalid, since it is read only while
  // the group is visible.
  p.FormaDiferenca = DbFormaPagamentoDiferenca->currentText();
  p.DataDiferenca = dataDiferenca;
  TResultadoBaixa r;
  try {
    p.DadosForma = formas().FormaPagamento(forma);
    if (!p.DadosForma && !m_prorrogacao) {
      // Without the form there is no account, days or fee to settle with.
      return erro(QStringLiteral(", Forma de Pagamento [") + forma + QStringLiteral("] não encontrada !!!"), EdForma);
    }
    r = m_prorrogacao ? TBaixasCliente(sessao()).Prorrogar(p, vencimento) : TBaixasCliente(sessao()).Quitar(p);
  } catch (const ErroBanco& e) {
    mensagem(u + QStringLiteral(", não foi possível gravar a baixa, nada foi gravado: ") + e.Mensagem,
             QStringLiteral("ERRO"), nullptr, QStringLiteral("Atenção !!!"));
    return;
  }
  // The title was settled elsewhere after this window had read it. No log entry or receipt
  // follows; the titles are read again.
  if (r.Recusada) return tituloJaBaixado(p.Titulo.Documento, r.BaixadoPor, PnBaixa);
  // Logged only now, after the write has succeeded and was not refused.
  registrar(r);
  FormProceda->Documento.Text = p.Titulo.Documento;
  const bool prorrogou = m_prorrogacao;
  PnBaixa->hide();
  m_tituloBaixa.reset();
  // Brings the list and balances to the state after the settlement, before the receipt questions
  // appear.
  AnalisaCredito(ModoAnalise::Titulos);
  if (prorrogou) {
    if (perguntar(u + QStringLiteral(", Deseja Imprimir Recibo de Prorrogação de Pagamento ? "))) {
      // The print reads its lines from the work table, so they have to be stored there first.
      gravarRecibo(r.Prorrogadas);
      ImprimirReciboProrrogacaoUnico();
    } else {
      FormProceda->RegistraLog(QStringLiteral("Prorrogação Impressão"),
                               QStringLiteral("Não imprimiu Recibo de Prorrogação do Cliente = ") + m_fantasiaConta +
                                   QStringLiteral(" por desistência do operador."));
    }
  } else {
    // For a payment the lines are stored before the question, so they are in the table whatever
    // the answer.
    gravarRecibo(r.Recibo);
    const bool parcial = RegrasVida::ClassificarBaixa(p.Corrigido, p.Valor) == RegrasVida::TipoBaixa::Parcial;
    if (perguntar(u + (parcial ? QStringLiteral(", Deseja Imprimir Recibo de Pagamento ?  ")
                               : QStringLiteral(", Deseja Imprimir Recibo de Pagamento ? "))))
      ImprimirReciboTotal(p.Valor);
    else
      FormProceda->RegistraLog(QStringLiteral("Prorrogação Impressão"),
                               QStringLiteral("Não imprimiu Recibo de Pagamento do Cliente = ") + m_fantasiaConta +
                                   QStringLiteral(" por desistência do operador"));
  }
  DbgDebitos->setFocus();
}

// Ends a settlement or distribution that found its title already paid. If it is not known who did
// it, the message names another terminal.
void TVidaCliente::tituloJaBaixado(const QString& documento, const QString& quem, QWidget* painel) {
  mensagem(usuario() + QStringLiteral(", o título ") + documento + QStringLiteral(" já foi baixado por ") +
               (quem.isEmpty() ? QStringLiteral("outro terminal") : quem) +
               QStringLiteral(", nada foi gravado !!!"),
           QStringLiteral("ERRO"), nullptr, QStringLiteral("Atenção !!!"));
  // The screen reads the titles as they are now.
  painel->hide();
  // The copied title no longer matches the database; dropping it makes the confirming handlers
  // return at once.
  m_tituloBaixa.reset();
  AnalisaCredito(ModoAnalise::Titulos);
  DbgDebitos->setFocus();
}

void TVidaCliente::SaidaBaixaClick() {
  PnBaixa->hide();
  // Leaving drops the copied title, so a late call of a panel handler finds nothing to settle.
  m_tituloBaixa.reset();
  DbgDebitos->setFocus();
}

// --- distribution ---------------------------------------------------------------------------

void TVidaCliente::DistribuirClick() {
  // The distribution continues from the settlement panel and uses its title, so without that title
  // there is nothing to spread.
  if (!m_tituloBaixa) return;
  m_multipla = m_totalMultiplo != 0;
  for (QLineEdit* e : {EdValorPrevisto, EdVencimento, EdDocumento, EdFormaPagamento}) e->show();
  EdValorPrevisto->setText(valor(m_tituloBaixa->Valor));
  EdVencimento->setText(dataLonga(m_tituloBaixa->Vencimento));
  EdDocumento->setText(m_tituloBaixa->Documento);
  EdFormaPagamento->setText(m_tituloBaixa->Forma);
  // The carnet button is off while the distribution is open; finishing or leaving it gives the
  // button back according to the user's right.
  BtCarne->setEnabled(false);
  PnBaixa->hide();
  // The amount to spread is the one in the settlement field, which starts with fine and interest
  // and may have been changed by the user.
  const double atual = RotinasNumero::TextoParaValor(DbValorReal->text());
  m_linhas.clear();
  // -1 means that no line is being composed, and GravarClick does nothing in that state.
  m_linhaEditada = -1;
  DtValorAtual->setText(valor(atual));
  DtValorDistribuir->setText(valor(atual));
  abrirDistribuicao(false);
}

// With multipla the marked titles are collected here and their corrected values added up. Without
// it, DistribuirClick has already prepared the amount and the title, and only the common part
// runs.
void TVidaCliente::abrirDistribuicao(bool multipla) {
  if (multipla) {
    m_multipla = true;
    m_marcadosMultipla.clear();
    m_totalMultiplo = 0;
    const int carencia = m_cliente.Valor(QStringLiteral("diasjuros")).toInt();
    // Matches each mark with the listed titles by their Recno, in the order of the marks; a mark
    // whose title is not listed adds nothing.
    for (const QString& r : lerMarcas())
      for (const TTituloVida& t : m_titulos)
        if (QString::number(t.Recno) == r) {
          m_marcadosMultipla.push_back(t);
          m_totalMultiplo +=
              RegrasVida::ValorCorrigido(t.Valor, t.Vencimento, hoje(), taxa(EdMulta), taxa(EdJuros), carencia);
        }
    // Several titles still need one that stands for them: SigaDistribuirClick returns without
    // m_tituloBaixa, and the mirrored lines take their document number from it. The last marked
    // title serves.
    if (!m_marcadosMultipla.empty()) m_tituloBaixa = m_marcadosMultipla.back();
    DtValorAtual->setText(valor(m_totalMultiplo));
    DtValorDistribuir->setText(valor(m_totalMultiplo));
    for (QLineEdit* e : {EdValorPrevisto, EdVencimento, EdDocumento, EdFormaPagamento}) e->hide();
    m_linhas.clear();
    m_linhaEditada = -1;
  }
  LnForma->clear();
  LnConta->clear();
  // Has to follow the setting of DtValorAtual, because the remaining amount is worked out from
  // that label's text.
  atualizarLinhas();
  SigaDistribuir->setEnabled(false);
  centralizar(PnDistribuir);
  DbgPagarTmp->setFocus();
}

// Copies m_linhas into the work table pagartmp, emptied first. The list in memory is what counts;
// the table is rewritten on every change and is not read back here.
void TVidaCliente::espelharPagarTmp() {
  TConexao& tmp = FormProceda->Tmp;
  tmp.Executar(QStringLiteral("delete from pagartmp"));
  for (const TLinhaDistribuicao& l : m_linhas) {
    TConsulta c(&tmp);
    c.SetSQL(QStringLiteral("insert into pagartmp (datavencimento,valorprevisto,datapagamento,valorreal,"
                            "formapagamento,numerodocumento,clienteconta,documento,tipolancamento,taxacartao) values "
                            "(:v,:vp,:p,:vr,:f,:n,:c,:d,:t,:tx)"));
    // An invalid date is stored as null, since an invalid QDate is no value for a date column.
    c.ParamByName(QStringLiteral("v")) = l.Vencimento.isValid() ? QVariant(l.Vencimento) : QVariant();
    c.ParamByName(QStringLiteral("vp")) = l.Valor;
    c.ParamByName(QStringLiteral("p")) = l.Pagamento.isValid() ? QVariant(l.Pagamento) : QVariant();
    c.ParamByName(QStringLiteral("vr")) = l.Recebido;
    c.ParamByName(QStringLiteral("f")) = l.Forma;
    c.ParamByName(QStringLiteral("n")) = l.Referencia;
    c.ParamByName(QStringLiteral("c")) = l.Conta;
    c.ParamByName(QStringLiteral("d")) = m_tituloBaixa ? m_tituloBaixa->Documento : QString();
    c.ParamByName(QStringLiteral("t")) = l.TipoLancamento;
    c.ParamByName(QStringLiteral("tx")) = l.TaxaCartao;
    c.ExecSQL();
  }
}

// Has to run after every change to m_linhas: it renews the work table, the grid, the amount still
// to spread and the Siga button together. An error in the table is shown, and the screen is
// renewed all the same.
void TVidaCliente::atualizarLinhas() {
  try {
    espelharPagarTmp();
  } catch (const ErroBanco& e) {
    mensagem(e.Mensagem, QStringLiteral("ERRO"));
  }
  DbgPagarTmp->setRowCount(int(m_linhas.size()));
  for (int i = 0; i < int(m_linhas.size()); ++i) {
    const TLinhaDistribuicao& l = m_linhas[size_t(i)];
    const QStringList v{dataLonga(l.Vencimento), valor(l.Valor), dataLonga(l.Pagamento),
                        l.Recebido > 0 ? valor(l.Recebido) : QString(), l.Forma, l.Referencia, l.Conta};
    for (int c = 0; c < int(v.size()); ++c) DbgPagarTmp->setItem(i, c, new QTableWidgetItem(v[c]));
  }
  // The full amount is read from the label and the lines are taken off it afresh, so removing a
  // line gives its value back without separate bookkeeping.
  const double atual = RotinasNumero::TextoParaValor(DtValorAtual->text());
  const double resta = RegrasVida::RestaDistribuir(atual, m_linhas, decimais());
  DtValorDistribuir->setText(valor(resta));
  // Confirming becomes possible when nothing is left over: of 100,00, a line of 60,00 leaves 40,00
  // and keeps the button off, and a second one of 40,00 turns it on.
  SigaDistribuir->setEnabled(resta <= 0 && !m_linhas.empty());
}

void TVidaCliente::IncluirClick() {
  const double resta = RotinasNumero::TextoParaValor(DtValorDistribuir->text());
  // An index equal to the number of lines means a new line: with two lines it is 2, and
  // GravarClick then adds at the end instead of replacing.
  m_linhaEditada = int(m_linhas.size());
  LnVencimento->setText(dataLonga(hoje()));
  LnValor->setText(valor(resta));
  LnReferencia->clear();
  // For several titles the line is proposed as received today in full. For a single title the
  // payment stays blank, so the line counts as still to be paid unless the user fills it in.
  if (m_multipla) {
    LnPagamento->setText(dataLonga(hoje()));
    LnRecebido->setText(valor(resta));
  } else {
    LnPagamento->clear();
    LnRecebido->clear();
    // Setting the form also brings its account, through the textChanged connection in
    // montarDistribuir.
    if (m_tituloBaixa) LnForma->setText(m_tituloBaixa->Forma);
  }
  LnRecebido->setFocus();
}

// Turns the fields into a line, fills what one field implies for another, checks it and puts it
// into m_linhas, possibly split into several. It returns false, with the fields kept, when
// something is wrong.
bool TVidaCliente::GravarClick() {
  if (m_linhaEditada < 0) return false;
  const QString u = usuario();
  const auto erro = [&](const QString& texto, QWidget* foco) {
    mensagem(u + texto, QStringLiteral("ERRO"), foco, QStringLiteral("Atenção..."));
    return false;
  };
  TLinhaDistribuicao l;
  l.Vencimento = lerData(LnVencimento->text());
  l.Valor = RotinasNumero::TextoParaValor(LnValor->text().replace(QLatin1Char('.'), QLatin1Char(',')));
  // A blank payment date is fine, as the line may be paid later; text that is no date is not.
  if (!dataValidaOuVazia(LnPagamento->text())) {
    mensagem(QStringLiteral("Data Invalida !!!"), QStringLiteral("OK"), LnPagamento);
    return false;
  }
  l.Pagamento = lerData(LnPagamento->text());
  if (l.Pagamento.isValid() && l.Pagamento > hoje()) {
    LnPagamento->clear();
    mensagem(u + QStringLiteral(", a Data do Pagamento não pode ser maior que a data de hoje !!!"));
    return false;
  }
  l.Recebido = RotinasNumero::TextoParaValor(LnRecebido->text().replace(QLatin1Char('.'), QLatin1Char(',')));
  // The next three lines make value and date agree. A date without a received value means the
  // whole line was received, a received value without a date means today, and with nothing
  // received the date is dropped. For a line of 50,00 with just a date, 50,00 is recorded.
  if (l.Pagamento.isValid() && l.Recebido <= 0) l.Recebido = l.Valor;
  if (l.Recebido > 0 && !l.Pagamento.isValid()) l.Pagamento = hoje();
  if (l.Recebido <= 0) l.Pagamento = QDate();
  // More money than the line needs is change: 60,00 received on a line of 50,00 shows a change of
  // 10,00, and 50,00 is recorded. Recording the 60,00 would settle more than is owed.
  if (std::llround(l.Recebido * 100) > std::llround(l.Valor * 100)) {
    mensagem(QStringLiteral(" Troco = ") + valor(l.Recebido - l.Valor), QStringLiteral("ERRO"), nullptr,
             QStringLiteral("Troco..."));
    l.Recebido = l.Valor;
  }
  l.Forma = LnForma->text().trimmed();
  l.Referencia = LnReferencia->text();
  l.Conta = LnConta->text().trimmed();
  if (l.Valor <= 0) return erro(QStringLiteral(", Valor Previsto não pode ser <= Zero !!!"), LnValor);
  if (!l.Vencimento.isValid()) return erro(QStringLiteral(", Data de Vencimento não pode ficar em Branco !!!"), LnVencimento);
  if (l.Vencimento < hoje())
    return erro(QStringLiteral(", Data de Vencimento não pode ser menor que a data de hoje !!!"), LnVencimento);
  // Money received has to go into an account; a line still to be paid can do without one.
  if (l.Paga() && l.Conta.isEmpty())
    return erro(QStringLiteral(", é necessário definir a conta Corrente para Registros com Valor Pago !!!"), LnConta);
  if (l.Paga() && l.Pagamento < hoje())
    return erro(QStringLiteral(", a data de Pagamento não pode ser menor que a data de hoje  !!!"), LnPagamento);
  std::optional<TFormaPagVida> forma;
  try {
    // Both lookups share one try block, so a database error leaves the fields as they are and adds
    // no line.
    if (!l.Conta.isEmpty() && !dados().ContaExiste(l.Conta))
      return erro(QStringLiteral(", Conta de Depósito não encontrada !!!"), LnConta);
    if (l.Forma.isEmpty()) return erro(QStringLiteral(", Forma de Pagamento não pode ficar em Branco !!!"), LnForma);
    forma = formas().FormaPagamento(l.Forma);
  } catch (const ErroBanco& e) {
    mensagem(e.Mensagem, QStringLiteral("ERRO"));
    return false;
  }
  if (!forma)
    return erro(QStringLiteral(", Forma de Pagamento [") + l.Forma + QStringLiteral("] não encontrada !!!"), LnForma);
  // Administracao is a percentage: 200,00 received with a fee of 3 gives 6,00.
  l.TaxaCartao = l.Recebido * forma->Administracao / 100.0;
  // A payment form that divides into instalments can make several lines from this one, so the
  // result is inserted as a range.
  const auto partes = RegrasVida::DividirLinha(l, forma->QtdeDiv, forma->Parcelas, forma->Administracao, forma->Conta,
                                               decimais());
  // An index inside the list replaces that line, so the old one goes first and the new parts take
  // its place.
  if (m_linhaEditada < int(m_linhas.size())) m_linhas.erase(m_linhas.begin() + m_linhaEditada);
  // The position is limited to the end of the list, because lines can be deleted while one is
  // being composed: begun at index 3 with three lines, after one deletion it goes in at 2.
  m_linhas.insert(m_linhas.begin() + std::min<size_t>(size_t(m_linhaEditada), m_linhas.size()), partes.begin(),
                  partes.end());
  m_linhaEditada = -1;
  atualizarLinhas();
  // The line that uses up the amount leads straight to the question whether to distribute.
  if (SigaDistribuir->isEnabled()) SigaDistribuirClick();
  return true;
}

void TVidaCliente::ExcluirClick() {
  const int l = DbgPagarTmp->currentRow();
  if (l < 0 || l >= int(m_linhas.size())) return;
  m_linhas.erase(m_linhas.begin() + l);
  // Gives the value of the deleted line back to the amount still to spread, which turns the Siga
  // button off if something is left again.
  atualizarLinhas();
}

// Drops the line being composed; those already accepted stay. The texts remain in the fields, but
// GravarClick ignores them until Ins begins a new line.
void TVidaCliente::CancelarClick() { m_linhaEditada = -1; }

// Writes the distribution and then offers the receipts. A no to the question returns with the
// panel and its lines untouched, so the user can still correct them.
void TVidaCliente::SigaDistribuirClick() {
  if (!m_tituloBaixa || m_linhas.empty()) return;
  try {
    // Removes receipt lines of an earlier settlement, which would otherwise be printed with this
    // one.
    FormProceda->Tmp.Executar(QStringLiteral("delete from recpagtp"));
  } catch (const ErroBanco&) {
  }
  const QString u = usuario();
  if (!perguntar(u + QStringLiteral(", Deseja distribuir os valores agora ? "))) return;
  TResultadoBaixa r;
  try {
    // The marked titles are passed only for a joint settlement; an empty list says that the single
    // title is meant.
    r = TBaixasCliente(sessao()).Distribuir(*m_tituloBaixa, m_linhas,
                                             m_multipla ? m_marcadosMultipla : std::vector<TTituloVida>{},
                                             taxa(EdMulta), taxa(EdJuros),
                                             m_cliente.Valor(QStringLiteral("diasjuros")).toInt());
  } catch (const ErroBanco& e) {
    mensagem(u + QStringLiteral(", não foi possível distribuir o pagamento, nada foi gravado: ") + e.Mensagem,
             QStringLiteral("ERRO"), nullptr, QStringLiteral("Atenção..."));
    return;
  }
  if (r.Recusada) return tituloJaBaixado(m_tituloBaixa->Documento, r.BaixadoPor, PnDistribuir);
  registrar(r);
  // Stored before the panel closes and the print is offered, because the receipt is built from the
  // work table.
  gravarRecibo(r.Recibo);
  PnDistribuir->hide();
  BtCarne->setEnabled(FormProceda->TemDireito(QStringLiteral("vidagerarcarne")));
  m_tituloBaixa.reset();
  AnalisaCredito(ModoAnalise::Titulos);
  // A receipt of payment makes sense only if some line was received; a distribution made up of
  // later instalments skips this.
  if (r.TotalRecebido > 0) {
    if (perguntar(u + QStringLiteral(", Deseja Imprimir Recibo de Pagamento ? ")))
      ImprimirReciboTotal(r.TotalRecebido);
    else
      FormProceda->RegistraLog(QStringLiteral("Prorrogação Impressão"),
                               QStringLiteral("Não imprimiu Recibo de Pagamento do Cliente = ") + m_fantasiaConta +
                                   QStringLiteral(" por desistência do operador"));
  }
  // One distribution can both receive money and postpone the rest, so the second receipt is
  // offered separately and gets its own lines.
  if (r.Prorrogou) {
    if (perguntar(u + QStringLiteral(", Deseja Imprimir Recibo de Prorrogação de Pagamento ? "))) {
      gravarRecibo(r.Prorrogadas);
      ImprimirReciboProrrogacaoDistribuido();
    } else {
      FormProceda->RegistraLog(QStringLiteral("Prorrogação Impressão"),
                               QStringLiteral("Não imprimiu Recibo de Prorrogação do Cliente = ") + m_fantasiaConta +
                                   QStringLiteral(" por desistência do operador"));
    }
  }
  // Reset only after the printing, because ImprimirReciboTotal passes m_totalMultiplo on to the
  // receipt.
  m_totalMultiplo = 0;
  m_multipla = false;
  m_linhas.clear();
  DbgCliente->setFocus();
}

void TVidaCliente::SaidaDistribuirClick() {
  PnDistribuir->hide();
  BtCarne->setEnabled(FormProceda->TemDireito(QStringLiteral("vidagerarcarne")));
  // Leaving clears the multiple-settlement total, so a later single
  // distribution is never taken for a multiple one.
  m_totalMultiplo = 0;
  m_multipla = false;
  m_linhas.clear();
  m_tituloBaixa.reset();
  DbgCliente->setFocus();
}

// Opens whenever the cursor enters the payment form. Focus that returns with a window or a popup
// is filtered out in eventFilter, so closing the list does not open it again.
void TVidaCliente::pesquisarForma() {
  // The payment forms drop down under the field.
  ArgumentosPesquisaCombo a;
  a.Tabela = QStringLiteral("formapag");
  a.Banco = FormProceda->BancoFormas();
  a.Coluna = QStringLiteral("descricao");
  // The list is a window of its own: it is placed in screen coordinates.
  ListaSobCampo(a, EdForma, 8);
  a.ControleRetorno = EdForma;
  // After a choice the cursor goes on to the paid value, the same step that Enter makes.
  a.ProximoControle = DbValorReal;
  FormProceda->PesquisaCombo(a);
}

void TVidaCliente::pesquisarLinha(QLineEdit* campo) {
  ArgumentosPesquisaF3 a;
  QString escolha;
  // The search writes its answer through this pointer into the local variable, which is read right
  // after the call returns.
  a.Resultado = &escolha;
  a.Banco = campo == LnForma ? FormProceda->BancoFormas() : QStringLiteral("VarnelRede");
  if (campo == LnForma) {
    a.Tabela = QStringLiteral("FormaPag");
    a.Coluna1 = QStringLiteral("Descricao");
    a.Titulo = QStringLiteral("Formas de Pagamento");
  } else {
    a.Tabela = QStringLiteral("Conta");
    a.Coluna1 = QStringLiteral("ClienteConta");
    a.Titulo = QStringLiteral("Conta Depósito");
  }
  FormProceda->PesquisaF3(a);
  // Leaving the list without a choice keeps the old text. A new form also fills in its account
  // through textChanged.
  if (!escolha.isEmpty()) campo->setText(escolha);
  // Then the next column.
  (campo == LnForma ? static_cast<QWidget*>(LnReferencia) : static_cast<QWidget*>(LnVencimento))->setFocus();
}

// --- prints -----------------------------------------------------------------------------------

ContaClienteImpressao TVidaCliente::contaImpressao() const {
  // Gives the print routines a copy of the account, so they depend neither on the window's widgets
  // nor on m_titulos staying unchanged while they work.
  ContaClienteImpressao c;
  c.Fantasia = m_fantasiaConta;
  c.Codigo = m_cliente.Valor(QStringLiteral("codigo"));
  c.Endereco = m_cliente.Valor(QStringLiteral("endereco"));
  c.Bairro = m_cliente.Valor(QStringLiteral("bairro"));
  c.Cidade = m_cliente.Valor(QStringLiteral("cidade"));
  c.Cep = m_cliente.Valor(QStringLiteral("cep"));
  c.LimiteCredito = RotinasNumero::TextoParaValor(
      m_cliente.Valor(QStringLiteral("limitecredito")).replace(QLatin1Char('.'), QLatin1Char(',')));
  c.SaldoDisponivel = SaldoDisponivel->text();
  c.DebitosVisiveis = ContaVisivel();
  c.RotuloBusca = rotulo();
  // The number of carnet signs goes out with this copy; SigaImprimeCarneClick takes the possibly
  // changed number back.
  c.Marcados = m_marcadosCarne;
  for (const TTituloVida& t : m_titulos)
    c.Titulos.push_back({t.Cliente, t.Documento, t.Empresa, t.Emissao, t.Vencimento, t.Valor});
  return c;
}

void TVidaCliente::BtBoletoClick() {
  if (!ContaVisivel()) {
    mensagem(usuario() + QStringLiteral(", defina Primeiro o ") + rotulo() +
                 QStringLiteral(" pressionando (Enter) sobre o nome !!!"),
             QStringLiteral("OK"), DbgCliente);
    return;
  }
  if (m_titulos.empty()) {
    mensagem(usuario() + QStringLiteral(", Não existe Pagamentos Associados Impossível emitir Boleto."),
             QStringLiteral("ERRO"));
    return;
  }
  // The marked titles, or every listed one when none is marked.
  const QStringList marcas = lerMarcas();
  TFormProceda& p = *FormProceda;
  try {
    // Each title is read again by its Recno and not taken from the grid, so the boleto uses the
    // stored data; one that no longer exists is left out.
    TTitulosDados leitura(p.VarnelRede);
    std::vector<TTitulo> titulos;
    for (const TTituloVida& t : m_titulos)
      if (marcas.isEmpty() || marcas.contains(QString::number(t.Recno)))
        if (const auto titulo = leitura.Ler(t.Recno)) titulos.push_back(*titulo);
    TBaixasDados(p.VarnelRede, p.Tmp).GravarBoletos(titulos);
  } catch (const ErroBanco& e) {
    mensagem(usuario() + QStringLiteral(", os boletos não foram preparados: ") + e.Mensagem, QStringLiteral("ERRO"));
    return;
  }
  // The boleto screen prints from the prepared rows and returns when closed.
  if (Vizinhos().ChamarModulo) Vizinhos().ChamarModulo(QStringLiteral("TBoletoBancario"), {});
  // The titles may have changed while the boleto screen was open, so they are read again.
  AnalisaCredito(ModoAnalise::Titulos);
  DbgDebitos->setFocus();
}

void TVidaCliente::BtCarneClick() {
  if (!ContaVisivel()) {
    mensagem(usuario() + QStringLiteral(", defina Primeiro o ") + rotulo() +
                 QStringLiteral(" pressionando (Enter) sobre o nome !!!"),
             QStringLiteral("OK"), DbgCliente);
    return;
  }
  TImpressoraDesenho& impressora = ImpressoraDesenho();
  NomeImpressora->clear();
  NomeImpressora->addItems(impressora.Printers());
  int atual = 0;
  // If no current printer can be read, the list keeps its own default and the hub's field is not
  // touched.
  if (impressora.LerIndice(atual)) {
    NomeImpressora->setCurrentIndex(atual);
    FormProceda->ImpressoraAtual.Text = QString::number(atual);
  }
  CarneEmissao->setText(dataLonga(hoje()));
  const TTituloVida* t = tituloAtual();
  // The sale number is proposed only for a title whose document contains "-F"; for others the
  // field stays empty for typing.
  CarneVenda->setText(t && t->Documento.contains(QLatin1String("-F")) ? RegrasVida::NumeroVenda(t->Documento)
                                                                         : QString());
  centralizar(PnTipoCarne);
  CkCarneVarnel->setFocus();
}

void TVidaCliente::SigaImprimeCarneClick() {
  // Not const, because the print takes this copy and the number of carnet signs is read from it
  // again afterwards.
  ContaClienteImpressao conta = contaImpressao();
  const EstiloCarne estilo = CkCarneConfigurado->isChecked() ? EstiloCarne::Configuravel
                             : CkCarneCompleto->isChecked()  ? EstiloCarne::Completo
                                                             : EstiloCarne::PadraoVarnel;
  const QString impressora = NomeImpressora->currentText();
  // The chosen printer is remembered by its index.
  FormProceda->ImpressoraNova.Text = QString::number(NomeImpressora->currentIndex());
  // The leading :: names the free function; without it the name would mean the button of the same
  // name in this class. A false keeps the panel open with the cursor in the date.
  if (!::SigaImprimeCarne(conta, lerData(CarneEmissao->text()), CarneVenda->text().trimmed(), estilo, impressora,
                          CarneEmissao)) {
    CarneEmissao->setFocus();
    return;
  }
  SaidaImprimeCarneClick();
  // Taken over only after the print has reported success, so a refused print does not change the
  // count.
  m_marcadosCarne = conta.Marcados;
  AnalisaCredito(ModoAnalise::Titulos);
}

// Closes whichever of the carnet and report panels is open. eventFilter also calls it for Esc in
// the rate fields, where its effect is to go back to the customer list.
void TVidaCliente::SaidaImprimeCarneClick() {
  PnTipoCarne->hide();
  PnRelatorio->hide();
  DbgCliente->setFocus();
}

void TVidaCliente::RelatoClick() {
  centralizar(PnRelatorio);
  InicioRelato->setFocus();
}

void TVidaCliente::RelatoSigaClick() {
  try {
    // VerificaData reports a wrong date by throwing, and the catch only has to stop; the panel
    // stays open.
    TFormProceda::VerificaData(InicioRelato->text(), QStringLiteral("Início do Relatório"), InicioRelato);
    TFormProceda::VerificaData(FimRelato->text(), QStringLiteral("Fim do Relatório"), FimRelato);
  } catch (const EAbort&) {
    return;
  }
  const auto progresso = [this](int etapa, int documentos, int atual) {
    Etapa->setValue(etapa);
    // The bar's range grows with the position when more documents come than were counted: with 10
    // expected and 12 done, the maximum becomes 12 and the bar can still show it.
    Progresso->setMaximum(std::max(documentos, atual));
    Progresso->setValue(atual);
  };
  const ContaClienteImpressao conta = contaImpressao();
  // The account is copied beforehand, so the progress callback only has to touch the two bars.
  RelMovimentoGeralAnalitico(conta, lerData(InicioRelato->text()), lerData(FimRelato->text()), InicioRelato,
                             progresso);
  PnRelatorio->hide();
}

// The statement uses the rates now in the fields and the state of the projection box, so it agrees
// with the corrected balance on the screen.
void TVidaCliente::BtExtratoClick() {
  TaxasExtrato taxas;
  taxas.Multa = taxa(EdMulta);
  taxas.Juros = taxa(EdJuros);
  taxas.Projetar = CkProjetar->isChecked();
  ImprimirExtratoCliente(contaImpressao(), taxas, DbgCliente);
}

// --- receipts ---------------------------------------------------------------------------------

void TVidaCliente::ImprimirReciboTotal(double valorPago) {
  esconderConta();
  RegrasVida::TCabecalhoRecibo c;
  std::vector<RegrasVida::TLinhaRecibo> linhas;
  // lerRecibo has already shown the error, so the print is simply dropped.
  if (!lerRecibo(c, linhas)) return;
  // Two copies, each a print job of its own.
  const QStringList copia = RegrasVida::ReciboPagamento(c, linhas, valorPago, m_totalMultiplo);
  imprimirRecibo({copia, copia});
}

void TVidaCliente::ImprimirReciboProrrogacaoDistribuido() {
  RegrasVida::TCabecalhoRecibo c;
  std::vector<RegrasVida::TLinhaRecibo> linhas;
  if (lerRecibo(c, linhas))
    imprimirRecibo({RegrasVida::ReciboProrrogacao(c, linhas, RegrasVida::ModoProrrogacao::Distribuido)});
}

void TVidaCliente::ImprimirReciboProrrogacaoUnico() {
  RegrasVida::TCabecalhoRecibo c;
  std::vector<RegrasVida::TLinhaRecibo> linhas;
  if (lerRecibo(c, linhas))
    imprimirRecibo({RegrasVida::ReciboProrrogacao(c, linhas, RegrasVida::ModoProrrogacao::Unico)});
}

// Collects what a receipt needs: the lines from the work table, in order of due date, and the
// header from the hub and the account. gravarRecibo has to have run before, or the receipt comes
// out without lines.
bool TVidaCliente::lerRecibo(RegrasVida::TCabecalhoRecibo& c, std::vector<RegrasVida::TLinhaRecibo>& linhas) {
  TFormProceda& p = *FormProceda;
  try {
    TConsulta q(&p.Tmp);
    q.SetSQL(QStringLiteral("select documento,datadocumento,datavencimento,valorprevisto,TipoLancamento from recpagtp "
                            "order by datavencimento"));
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
      linhas.push_back({q.Fields(0).AsString(), q.Fields(1).AsDate(), q.Fields(2).AsDate(), q.Fields(3).AsFloat(),
                        q.Fields(4).AsString()});
  } catch (const ErroBanco& e) {
    mensagem(e.Mensagem, QStringLiteral("ERRO"));
    return false;
  }
  // The balances as they are after the settlement.
  AnalisaCredito(ModoAnalise::Saldo);
  c.Empresa = p.NomeEmpresa.Text;
  c.Endereco = p.EnderecoEmpresa1.Text;
  c.Usuario = p.ApelidoUsuario.Text;
  c.Caixa = p.NumeroCaixa.Text;
  c.Cliente = m_fantasiaConta;
  c.Cidade = p.CidadePadrao.Text;
  c.Moeda = p.Moeda.Text;
  c.Data = hoje();
  c.Hora = QTime::currentTime().toString(QStringLiteral("hh:mm:ss"));
  c.Limite = RotinasNumero::TextoParaValor(m_cliente.Valor(QStringLiteral("limitecredito")).replace(QLatin1Char('.'), QLatin1Char(',')));
  // Comes from the analysis made a few lines above; without that call the receipt would show the
  // debt from before the settlement.
  c.Saldo = m_analise.Divida;
  c.Decimais = decimais();
  return true;
}

// Sends each list of lines as a job of its own and stops at the first failure. The work tables are
// emptied afterwards in either case.
void TVidaCliente::imprimirRecibo(const std::vector<QStringList>& trabalhos) {
  TFormProceda& p = *FormProceda;
  TRAWPrinter& impressora = p.PrintDos;
  for (const QStringList& linhas : trabalhos) {
    // No printer, or one that refuses the job: the user is told, not left
    // waiting for a receipt that never comes.
    bool ok = impressora.SetDefaultPrinter() && impressora.BeginDoc();
    // Once a step has failed, ok stays false and the remaining lines are skipped, so nothing more
    // goes to a job that is already broken.
    for (const QString& l : linhas) ok = ok && impressora.WriteLn(l);
    ok = ok && impressora.EndDoc();
    if (!ok) {
      // A printer that was never found leaves no error text, so the message then says that none is
      // defined.
      const QString motivo = impressora.UltimoErro().isEmpty() ? QStringLiteral("nenhuma impressora definida")
                                                               : impressora.UltimoErro();
      // A job that was begun but not finished is given up, so it does not stay open in the printer
      // object for the next receipt.
      if (impressora.Estado() != 0) impressora.Abort();
      mensagem(usuario() + QStringLiteral(", não foi possível imprimir o recibo: ") + motivo + QStringLiteral(" !!!"),
               QStringLiteral("ERRO"), nullptr, QStringLiteral("Atenção !!!"));
      p.RegistraLog(QStringLiteral("Impressão"), QStringLiteral("Recibo do Cliente = ") + m_fantasiaConta +
                                                     QStringLiteral(" não impresso: ") + motivo);
      // The second copy would most likely meet the same problem, so the user gets one message and
      // not two.
      break;
    }
  }
  try {
    // The receipt lines and the marks belong to the settlement just finished; left in place, they
    // would join the next one.
    p.Tmp.Executar(QStringLiteral("delete from recpagtp"));
    p.Tmp.Executar(QStringLiteral("delete from marca"));
  } catch (const ErroBanco&) {
  }
}

// --- keys and closing ---------------------------------------------------------------------------

bool TVidaCliente::eventFilter(QObject* objeto, QEvent* evento) {
  // The single entry for focus and keys of the fields that carry the filter. The owner of a field
  // is recognised by its parent widget, so moving a field to another panel changes what its keys
  // do.
  auto* w = qobject_cast<QWidget*>(objeto);
  if (evento->type() == QEvent::FocusIn && w) {
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
      // The colour is set before the reason is examined, so a field that gets the focus back with
      // the window is yellow again although it does not count as entered.
      QPalette pal = e->palette();
      pal.setColor(QPalette::Base, kAmareloFoco);
      e->setPalette(pal);
    }
    // The window coming back (after a notice, a release or another window)
    // is no entering of the control.
    const Qt::FocusReason razao = static_cast<QFocusEvent*>(evento)->reason();
    if (razao == Qt::ActiveWindowFocusReason || razao == Qt::PopupFocusReason) return false;
    if (w == EdMulta) EdMultaEnter();
    else if (w == EdJuros) EdJurosEnter();
    else if (w == EdForma) pesquisarForma();
    else if (w == DbgCliente) DbgClienteEnter();
    else if (w->parentWidget() == PnTopo) esconderConta();
  } else if (evento->type() == QEvent::FocusOut && w) {
    // An empty palette returns the field to the colours it inherits.
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->setPalette(QPalette());
    // Another window taking over (a release, a notice) is no leaving of the control.
    const Qt::FocusReason razao = static_cast<QFocusEvent*>(evento)->reason();
    // The release dialog opened by mudarTaxa takes the focus itself. Without this test that loss
    // could count as leaving the field again, and the release would be asked for a second time.
    if (razao == Qt::ActiveWindowFocusReason || razao == Qt::PopupFocusReason) return false;
    if (w == EdMulta) EdMultaExit();
    else if (w == EdJuros) EdJurosExit();
  } else if (evento->type() == QEvent::KeyPress && w) {
    auto* k = static_cast<QKeyEvent*>(evento);
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    // With Alt the text is withheld from the search below, so a shortcut's letter is not taken for
    // typing.
    const bool alt = k->modifiers() & Qt::AltModifier;
    if (w->parentWidget() == PnTopo || w == DbgCliente)
      return NomePesquisaClienteKeyPress(w, k->key(), alt ? QString() : k->text(), alt);
    if (w == DbgDebitos) {
      if (k->key() == Qt::Key_Space) MarcarTitulo();
      else if (k->key() == Qt::Key_Tab) DbgCliente->setFocus();
      else if (k->key() == Qt::Key_Escape) SaidaClienteClick();
      else if (k->key() == Qt::Key_Up && DbgDebitos->currentRow() <= 0) DbgCliente->setFocus();
      else return false;
      return true;
    }
    // Enter moves on, and the loss of focus it causes is what checks the changed rate; no separate
    // call is needed.
    if (w == EdMulta && enter) return EdJuros->setFocus(), true;
    if (w == EdJuros && enter) return DbgDebitos->setFocus(), true;
    // Goes back to the customer list by way of the handler that also hides the print panels.
    if ((w == EdMulta || w == EdJuros) && k->key() == Qt::Key_Escape) return SaidaImprimeCarneClick(), true;
    // The distribution line: the payment form and the account come from F3.
    if (w == LnForma || w == LnConta) {
      if (k->key() == Qt::Key_F3) return pesquisarLinha(static_cast<QLineEdit*>(w)), true;
      if (enter) return w->nextInFocusChain()->setFocus(), true;
      // Typed characters are refused with a hint to F3, while keys without printable text, such as
      // the arrows, go through to the field.
      if (!k->text().isEmpty() && k->text().at(0).isPrint()) {
        mensagem(usuario() + QStringLiteral(", para alterar este campo use [ F3 ] !!!"));
        return true;
      }
      return false;
    }
    // The carnet panel.
    if (w->parentWidget() == PnTipoCarne) {
      if (k->key() == Qt::Key_Escape) return SaidaImprimeCarneClick(), true;
      if (qobject_cast<QRadioButton*>(w)) {
        if (enter) return NomeImpressora->setFocus(), true;
        // Printable keys are swallowed, so a letter or the space bar does nothing here; the arrows
        // still change the choice.
        return !k->text().isEmpty() && k->text().at(0).isPrint();
      }
      if (w == NomeImpressora) {
        if (enter) return SigaImprimeCarneClick(), true;
        // Stops the combo box from jumping to a printer by its first letter, while the arrows
        // still work.
        return !k->text().isEmpty() && k->text().at(0).isPrint();
      }
      if (enter) return SigaImprimeCarneClick(), true;
      return false;
    }
    // The report panel.
    if (w->parentWidget() == PnRelatorio) {
      if (k->key() == Qt::Key_Escape) return SaidaImprimeCarneClick(), true;
      if (w == InicioRelato && enter) return FimRelato->setFocus(), true;
      if (w == FimRelato && enter) return RelatoSigaClick(), true;
      return false;
    }
    // Has to stand before the next test: the postal code is on the same page, and there Enter
    // would only move on instead of saving the address.
    if (w == CepComercial && enter) return SalvarEnderecoComercial(), true;
    if (w->parentWidget() == Page->widget(3) && enter) return w->nextInFocusChain()->setFocus(), true;
    if (w->parentWidget() == PnBaixa || w->parentWidget() == GrDiferenca) {
      if (k->key() == Qt::Key_Escape) return SaidaBaixaClick(), true;
      // Keys other than Enter belong to the field; from here on only the next stop is chosen.
      if (!enter) return false;
      if (w == DbDataPagamento) DbDocumento->setFocus();
      else if (w == DbDocumento) EdForma->setFocus();
      else if (w == EdForma) DbValorReal->setFocus();
      else if (w == DbDataVencimento) (DbDataPagamento->isHidden() ? DbDocumento : DbDataPagamento)->setFocus();
      else if (w == EdQtde) DbValorReal->setFocus();
      else if (w == DbFormaPagamentoDiferenca) DbDataPagamentoDiferenca->setFocus();
      else if (w == DbValorReal) {
        // The paid value is evaluated first, because the result decides where Enter goes: to the
        // difference group if something is missing, otherwise straight to the settlement.
        DbValorRealExit();
        if (diferencaVisivel()) DbFormaPagamentoDiferenca->setFocus();
        else SigaBaixaClick();
      } else if (w == DbDataPagamentoDiferenca) SigaBaixaClick();
      return true;
    }
  }
  return QWidget::eventFilter(objeto, evento);
}

// Gets the keys that neither the filter nor the focused widget used up, for example with the focus
// on a button.
void TVidaCliente::keyPressEvent(QKeyEvent* evento) {
  ReiniciarTempoFilme();
  if (evento->key() == Qt::Key_Escape) {
    // Esc closes the open panel first and leaves the window only when none is open, so one key
    // press does not throw away a settlement together with the window.
    if (!PnTipoCarne->isHidden() || !PnRelatorio->isHidden()) SaidaImprimeCarneClick();
    else if (!PnDistribuir->isHidden()) SaidaDistribuirClick();
    else if (!PnBaixa->isHidden()) SaidaBaixaClick();
    else SaidaClienteClick();
    return;
  }
  // Insert begins a new line only while the distribution panel is open; otherwise the key has its
  // normal effect.
  if (evento->key() == Qt::Key_Insert && !PnDistribuir->isHidden()) {
    IncluirClick();
    return;
  }
  QWidget::keyPressEvent(evento);
}

void TVidaCliente::closeEvent(QCloseEvent* evento) {
  try {
    // Marks do not outlive the window, so the next customer starts without any. A failure here
    // does not keep the window from closing.
    FormProceda->Tmp.Executar(QStringLiteral("delete from marca"));
  } catch (const ErroBanco&) {
  }
  QWidget::closeEvent(evento);
}

bool EntradaVidaMostrar(const QStringList& a) {
  // Without the hub there are no connections, rights or fields to hand a customer back, so the
  // call fails before a window is built.
  if (!FormProceda) return false;
  TVidaCliente tela;
  // value(i) gives an empty text for an argument that was not passed, so a shorter list is
  // accepted. The window lives on the stack and ends with this function, after the modal run.
  tela.VidaMostrar(a.value(0), a.value(1), a.value(2), a.value(3), a.value(4), a.value(5), a.value(6));
  return true;
}
