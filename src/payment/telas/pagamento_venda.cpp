/*
 * Runs the modal dialog that splits the total of a sale or purchase document into parcels and
 * posts them as accounts receivable or payable. PagamentoMostrar reads the document through the
 * query the caller left in Os, loads the customer's or supplier's defaults and shows the dialog.
 * F7 turns the current tab's fields into a plan and writes its rows to the temporary table
 * pagartmp, from which the grid and m_linhas are reloaded. Rows can then be added, edited, removed
 * or settled with a discount, and F8 checks them, builds the titles and records them. The document
 * total, its discount and the receive/pay mode are shared by these steps, so the document has to
 * be read before anything is distributed.
 */
#include "payment/telas/pagamento_venda.h"

#include "shared/escrita_rede.h"

#include <QCheckBox>
#include <algorithm>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "payment/dados/lancamento_dados.h"
#include "payment/dados/pagar_tmp_dados.h"
#include "payment/regras/lancamento_pagamento.h"
#include "platform/aplicacao.h"
#include "platform/impressora_sistema.h"
#include "schema/carga_configuracao.h"
#include "shared/janelas_ajudas.h"
#include "shared/janelas_botoes.h"
#include "shared/janelas_comum.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"
#include "shared/vizinhos.h"

// The dialog currently alive, or null. The constructor sets it and the destructor clears it; it
// does not own the object.
TPagamentoVenda* PagamentoVenda = nullptr;

namespace {

using N = RotinasNumero;

using AtalhosHub::hub;
using AtalhosHub::apelido;

// Grid columns, left to right.
enum Coluna {
  // The order here is also the order of kCampoColuna, of the header labels in montarTela and of
  // the texts in escreverLinha. A column inserted or moved in one place has to be changed in all
  // four.
  cCliente,
  cVencimento,
  cPrevisto,
  cPagamento,
  cReal,
  cForma,
  cConciliado,
  cConta,
  cNumero,
  cPrincipal,
  cSecundario,
  cTaxa,
  // The number of columns, not a column itself. It sizes the arrays and the grid and bounds the
  // loops over them, so it must stay last.
  cColunas
};
// The field name a refusal carries for each column. GravarPagarClick compares it exactly, case
// included, to find the cell to put the cursor on; a name that matches nothing falls back to
// column 0.
const char* const kCampoColuna[cColunas] = {"Cliente",       "DaTaVencimento", "ValorPrevisto",   "DataPagamento",
                                            "ValorReal",     "FormaPagamento", "Conciliado",      "ClienteConta",
                                            "NumeroDocumento", "CustoPrincipal", "CustoSecundario", "taxacartao"};

// The reads of a document's total that still found 0,00 before F7 gives up
// (200 ms apart).
constexpr int kLeiturasDoTotal = 5;

QString dinheiro(double v) { return N::TextoAgrupado(v, 2, 15); }
// An invalid date becomes an empty cell, which linhaDaGrade later reads back as no date.
QString dataTexto(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

}  // namespace

TPagamentoVenda::TPagamentoVenda(QWidget* parent)
    : QDialog(parent), Os(nullptr, QStringLiteral("Os")), OsApoio(nullptr, QStringLiteral("OsApoio")) {
  // Published before the screen is built, so code reached from montarTela already finds the dialog
  // through the global pointer.
  PagamentoVenda = this;
  setObjectName(QStringLiteral("PagamentoVenda"));
  setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  montarTela();
  // The dialog belongs to its caller, who keeps it on its stack and reads it
  // after the show: it is not deleted when it closes.
  MostrarModal = [this] { ExecutarModal(*this); };
}

TPagamentoVenda::~TPagamentoVenda() {
  // A second dialog may have taken the pointer since this one was built; it is cleared when it
  // still points here, so the newer dialog's pointer survives.
  if (PagamentoVenda == this) PagamentoVenda = nullptr;
}

void TPagamentoVenda::montarTela() {
  // The currency sign comes from the hub when it exists; without the main form the labels fall
  // back to R$.
  const QString moeda = FormProceda ? hub().Moeda.Text : QStringLiteral("R$");
  auto* fora = new QVBoxLayout(this);
  // Builds one input field. The object name matters beyond styling: campo() finds the field a
  // refusal points to by that name. The event filter gives the field its comma, Enter, drop-down
  // and highlight behaviour, so a field created without this helper has none of them.
  const auto edit = [this](const char* nome, QWidget* dono) {
    auto* e = new QLineEdit(dono);
    e->setObjectName(QString::fromLatin1(nome));
    e->installEventFilter(this);
    return e;
  };
  const auto data = [&](const char* nome, QWidget* dono) {
    QLineEdit* e = edit(nome, dono);
    // With this mask an untouched field does not read as an empty string: the blanks are dropped
    // but the slashes stay, so text() gives "//". Code that asks whether a date was typed has to
    // allow for that.
    e->setInputMask(QStringLiteral("99/99/9999;_"));
    e->setMaximumWidth(100);
    return e;
  };

  TSForma = new QTabWidget(this);
  TSForma->setObjectName(QStringLiteral("TSForma"));
  fora->addWidget(TSForma);

  PgaVista = new QWidget;
  {
    auto* f = new QFormLayout(PgaVista);
    CbForma = edit("CbForma", PgaVista);
    ChequeBanco = edit("ChequeBanco", PgaVista);
    f->addRow(QStringLiteral("Forma de Pagamento"), CbForma);
    f->addRow(QStringLiteral("No. Cheque / Nome Banco "), ChequeBanco);
  }
  TSForma->addTab(PgaVista, QStringLiteral("F2 - A Vista"));

  PgPreDatado = new QWidget;
  {
    auto* g = new QHBoxLayout(PgPreDatado);
    auto* entrada = new QGroupBox(QStringLiteral("Entrada"), PgPreDatado);
    auto* fe = new QFormLayout(entrada);
    DataEntrada = data("DataEntrada", entrada);
    Entrada = edit("Entrada", entrada);
    CbFormaEntrada = edit("CbFormaEntrada", entrada);
    fe->addRow(QStringLiteral("Data"), DataEntrada);
    fe->addRow(QStringLiteral("Valor ") + moeda, Entrada);
    fe->addRow(QStringLiteral("Forma"), CbFormaEntrada);
    auto* parcelas = new QGroupBox(QStringLiteral("Parcelas"), PgPreDatado);
    auto* fp = new QGridLayout(parcelas);
    // Six day counts for parcels at irregular intervals, named P1 to P6. PagamentoMostrar and
    // carregarParte fill them with the configured terms, and F7 copies their texts into the plan's
    // fields.
    for (int i = 0; i < 6; ++i) {
      P[i] = edit(QStringLiteral("P%1").arg(i + 1).toLatin1().constData(), parcelas);
      P[i]->setMaximumWidth(50);
      fp->addWidget(new QLabel(QStringLiteral("P%1").arg(i + 1), parcelas), 0, i);
      fp->addWidget(P[i], 1, i);
    }
    DataContagem = data("DataContagem", parcelas);
    Frequencia = edit("Frequencia", parcelas);
    QtdeParcelas = edit("QtdeParcelas", parcelas);
    IncrementarMes = new QCheckBox(QStringLiteral("Incrementar Mês"), parcelas);
    IncrementarMes->setObjectName(QStringLiteral("IncrementarMes"));
    juros = edit("juros", parcelas);
    CbFormaParcela = edit("CbFormaParcela", parcelas);
    auto* frequenciaRotulo = new QLabel(QStringLiteral("Frequência (dias)"), parcelas);
    fp->addWidget(new QLabel(QStringLiteral("Data inicial contagem"), parcelas), 2, 0, 1, 2);
    auto* contagem = new QHBoxLayout;
    contagem->setSpacing(2);
    contagem->addWidget(DataContagem);
    Image8 = new QToolButton(parcelas);
    Image8->setObjectName(QStringLiteral("Image8"));
    Image8->setToolTip(QStringLiteral("Calendário"));
    Image8->setIcon(QIcon(FiguraBmp(QStringLiteral("data22.bmp"))));
    Image8->setAutoRaise(true);
    Image8->setFocusPolicy(Qt::NoFocus);
    connect(Image8, &QToolButton::clicked, this, [this] { Image8Click(); });
    contagem->addWidget(Image8);
    contagem->addStretch(1);
    fp->addLayout(contagem, 2, 2, 1, 2);
    fp->addWidget(new QLabel(QStringLiteral("Qtde Parcelas"), parcelas), 3, 0, 1, 2);
    fp->addWidget(QtdeParcelas, 3, 2);
    fp->addWidget(frequenciaRotulo, 3, 3, 1, 2);
    fp->addWidget(Frequencia, 3, 5);
    fp->addWidget(IncrementarMes, 4, 0, 1, 3);
    fp->addWidget(new QLabel(QStringLiteral("% Juros nas Parcelas"), parcelas), 4, 3, 1, 2);
    fp->addWidget(juros, 4, 5);
    fp->addWidget(new QLabel(QStringLiteral("Forma"), parcelas), 5, 0, 1, 2);
    fp->addWidget(CbFormaParcela, 5, 2, 1, 4);
    // A monthly step replaces the interval in days, so the interval and its label are hidden while
    // the box is ticked. Being hidden also takes the field out of primeiroDaPagina's search.
    connect(IncrementarMes, &QCheckBox::toggled, this, [this, frequenciaRotulo](bool mensal) {
      Frequencia->setVisible(!mensal);
      frequenciaRotulo->setVisible(!mensal);
    });
    g->addWidget(entrada);
    g->addWidget(parcelas, 1);
  }
  TSForma->addTab(PgPreDatado, QStringLiteral("F3 - A Prazo"));

  PgCartaoPre = new QWidget;
  {
    auto* g = new QHBoxLayout(PgCartaoPre);
    auto* entrada = new QGroupBox(QStringLiteral("Entrada"), PgCartaoPre);
    auto* fe = new QFormLayout(entrada);
    DataEntradaCartao = data("DataEntradaCartao", entrada);
    ValorEntradaCartao = edit("ValorEntradaCartao", entrada);
    CartaoPreEntrada = edit("CartaoPreEntrada", entrada);
    fe->addRow(QStringLiteral("Data"), DataEntradaCartao);
    fe->addRow(QStringLiteral("Valor ") + moeda, ValorEntradaCartao);
    fe->addRow(QStringLiteral("Cartão"), CartaoPreEntrada);
    auto* parcelas = new QGroupBox(QStringLiteral("Parcelas"), PgCartaoPre);
    auto* fp = new QGridLayout(parcelas);
    NomeCartaoPre = edit("NomeCartaoPre", parcelas);
    NumeroCartaoPre = edit("NumeroCartaoPre", parcelas);
    DataContagemCartao = data("DataContagemCartao", parcelas);
    fp->addWidget(new QLabel(QStringLiteral("Cartão"), parcelas), 0, 0, 1, 2);
    fp->addWidget(NomeCartaoPre, 0, 2, 1, 4);
    fp->addWidget(new QLabel(QStringLiteral("No. Cartão / Validade"), parcelas), 1, 0, 1, 2);
    fp->addWidget(NumeroCartaoPre, 1, 2, 1, 4);
    fp->addWidget(new QLabel(QStringLiteral("Data inicial contagem"), parcelas), 2, 0, 1, 2);
    fp->addWidget(DataContagemCartao, 2, 2, 1, 2);
    for (int i = 0; i < 6; ++i) {
      CartaoP[i] = edit(QStringLiteral("CartaoP%1").arg(i + 1).toLatin1().constData(), parcelas);
      CartaoP[i]->setMaximumWidth(50);
      fp->addWidget(new QLabel(QStringLiteral("P%1").arg(i + 1), parcelas), 3, i);
      fp->addWidget(CartaoP[i], 4, i);
    }
    g->addWidget(entrada);
    g->addWidget(parcelas, 1);
  }
  TSForma->addTab(PgCartaoPre, QStringLiteral("F4 - Cartão a Vista / Pré-Datado"));

  PgContaCliente = new QWidget;
  {
    auto* f = new QFormLayout(PgContaCliente);
    CCFantasia = edit("CCFantasia", PgContaCliente);
    CCSaldo = edit("CCSaldo", PgContaCliente);
    CCCredito = edit("CCCredito", PgContaCliente);
    CCDia = edit("CCDia", PgContaCliente);
    // The account figures are information read from the database. Read-only fields are also passed
    // over by the highlight, by the list on Down and by primeiroDaPagina.
    for (QLineEdit* e : {CCFantasia, CCSaldo, CCCredito, CCDia}) e->setReadOnly(true);
    CbFormaCc = edit("CbFormaCc", PgContaCliente);
    f->addRow(QStringLiteral("Cliente"), CCFantasia);
    f->addRow(QStringLiteral("Saldo"), CCSaldo);
    f->addRow(QStringLiteral("Limite de Crédito"), CCCredito);
    f->addRow(QStringLiteral("Dia do mês para Pagamento"), CCDia);
    f->addRow(QStringLiteral("Forma de Pagamento"), CbFormaCc);
  }
  TSForma->addTab(PgContaCliente, QStringLiteral("F5 - Conta Cliente"));

  PgMultiplo = new QWidget;
  {
    auto* f = new QFormLayout(PgMultiplo);
    for (int i = 0; i < 4; ++i) {
      Pagamento[i] = edit(QStringLiteral("Pagamento%1").arg(i + 1).toLatin1().constData(), PgMultiplo);
      Pagamento[i]->setReadOnly(true);
      f->addRow(i == 0 ? QStringLiteral("Dinheiro") : QStringLiteral("Forma %1").arg(i + 1), Pagamento[i]);
    }
  }
  TSForma->addTab(PgMultiplo, QStringLiteral("F6 - Múltipla Forma"));
  // On a 1024 screen the pages' tabs scroll: Tab along a page's fields
  // passes their arrows by, as on a wide screen.
  SetasDasAbasSemFoco(TSForma);
  // The click is used rather than the change of page, because abaMudou empties the distribution
  // and must not run when the code itself selects a page, as PagamentoMostrar does while opening.
  // A click on the bar outside the tabs arrives with index -1 and is ignored.
  connect(TSForma, &QTabWidget::tabBarClicked, this, [this](int indice) {
    if (indice >= 0) {
      TSForma->setCurrentIndex(indice);
      abaMudou();
    }
  });

  auto* baixo = new QGridLayout;
  CbPrincipal = edit("CbPrincipal", this);
  CbSecundario = edit("CbSecundario", this);
  CbConta = edit("CbConta", this);
  DbDesconto = edit("DbDesconto", this);
  DescontoPercentual = edit("DescontoPercentual", this);
  ValorTotal = edit("ValorTotal", this);
  // The net total is not typed here: it changes through the two discount fields, which write it to
  // the document as well.
  ValorTotal->setReadOnly(true);
  DataEmissao = data("DataEmissao", this);
  EdMelhorDia = edit("EdMelhorDia", this);
  Total = edit("Total", this);
  Total->setReadOnly(true);
  // Puts a caption in one grid row and its field in the row below, so each call takes up two rows:
  // the fields of row 0 sit in row 1, and the next band starts at row 2.
  const auto rotulo = [&](const QString& texto, QWidget* w, int linha, int coluna) {
    baixo->addWidget(new QLabel(texto, this), linha, coluna);
    baixo->addWidget(w, linha + 1, coluna);
  };
  rotulo(QStringLiteral("Centro de Resultado"), CbPrincipal, 0, 0);
  rotulo(QStringLiteral("Plano de Contas"), CbSecundario, 0, 1);
  rotulo(QStringLiteral("Conta Corrente"), CbConta, 0, 2);
  rotulo(QStringLiteral("Data Emissão"), DataEmissao, 0, 3);
  rotulo(QStringLiteral("Melhor Dia"), EdMelhorDia, 0, 4);
  rotulo(QStringLiteral("Desconto em ") + moeda, DbDesconto, 2, 0);
  rotulo(QStringLiteral("Desconto em %"), DescontoPercentual, 2, 1);
  rotulo(QStringLiteral("Valor Total ") + moeda, ValorTotal, 2, 2);
  rotulo(QStringLiteral("Soma das Parcelas"), Total, 2, 3);
  fora->addLayout(baixo);
  // Both discount fields act when editing ends, not at each keystroke, since each one may ask for
  // a supervisor and write the document row.
  connect(DbDesconto, &QLineEdit::editingFinished, m_fim.Contexto(), [this] { DbDescontoExit(); });
  connect(DescontoPercentual, &QLineEdit::editingFinished, m_fim.Contexto(), [this] { DescontoPercentualExit(); });

  auto* comandos = new QHBoxLayout;
  const auto botao = [&](const char* nome, const QString& texto, const QString& dica) {
    auto* b = new QPushButton(texto, this);
    b->setObjectName(QString::fromLatin1(nome));
    b->setToolTip(dica);
    // A click must not pull the keyboard focus out of the field or grid cell in use: several
    // handlers depend on the grid's current row, and F3 and F5 behave differently while the grid
    // has the focus.
    b->setFocusPolicy(Qt::NoFocus);
    comandos->addWidget(b);
    return b;
  };
  SigaPagamento = botao("SigaPagamento", QStringLiteral("F7 Distribuir"), QStringLiteral("Distribuir"));
  Incluir = botao("Incluir", QStringLiteral("Ins"), QStringLiteral("Incluir"));
  GravarPagar = botao("GravarPagar", QStringLiteral("&Salvar"), QStringLiteral("Salvar"));
  ExcluirPagar = botao("ExcluirPagar", QStringLiteral("&Excluir"), QStringLiteral("Excluir"));
  RealizarPagar = botao("RealizarPagar", QStringLiteral("&Realizar"), QStringLiteral("Realizar Pagamento Com desconto"));
  connect(RealizarPagar, &QPushButton::clicked, this, [this] { RealizarPagarClick(); });
  // The calculator, help and exit pictures: normal and highlighted pictures
  // of the shared button form, the calculator and the exit sized to them.
  comandos->addStretch();
  const auto figura = [&](const char* nome, const char* imagem, const QString& texto, const QString& dica) {
    auto* b = new TBotaoImagem(QString::fromLatin1(imagem), texto, dica, this);
    b->setObjectName(QString::fromLatin1(nome));
    b->setFocusPolicy(Qt::NoFocus);
    b->installEventFilter(this);
    comandos->addWidget(b);
    m_figuras << b;
    return b;
  };
  Calculadora = figura("Calculadora", "Im32Calculadora", QStringLiteral("Calculadora"), QStringLiteral("Calculadora"));
  BtHelp = figura("BtHelp", "Im32Help", QStringLiteral("Ajuda"),
                  QStringLiteral("Click botão direito do mouse em cima da dúvida"));
  SaidaPagamento = figura("SaidaPagamento", "Im32sair", QStringLiteral("Saída "), QStringLiteral("Saída "));
  // availableSizes() may come back empty for a picture that lists none; value(0, ...) then keeps
  // the button's present size instead of reading past the list.
  for (QToolButton* b : {Calculadora, SaidaPagamento})
    if (!b->icon().isNull()) b->setIconSize(b->icon().availableSizes().value(0, b->iconSize()));
  fora->addLayout(comandos);
  EnviarParaContas = new QPushButton(QStringLiteral("F8 - Distribua os Valores acima para Contas a Receber / Recebidas"), this);
  EnviarParaContas->setObjectName(QStringLiteral("EnviarParaContas"));
  EnviarParaContas->setFocusPolicy(Qt::NoFocus);
  fora->addWidget(EnviarParaContas);
  for (QPushButton* b : {SigaPagamento, EnviarParaContas}) b->setIcon(QIcon(FiguraBmp(QStringLiteral("siga.bmp"))));
  ExcluirPagar->setIcon(QIcon(FiguraBmp(QStringLiteral("excluir.bmp"))));
  Incluir->setIcon(QIcon(FiguraBmp(QStringLiteral("incluir.bmp"))));
  GravarPagar->setIcon(QIcon(FiguraBmp(QStringLiteral("gravar.bmp"))));
  connect(Calculadora, &QToolButton::clicked, this, [this] { CalculadoraClick(); });
  connect(BtHelp, &QToolButton::clicked, this, [this] { BtHelpClick(); });
  connect(SigaPagamento, &QPushButton::clicked, this, [this] { SigaPagamentoClick(); });
  connect(EnviarParaContas, &QPushButton::clicked, this, [this] { EnviarParaContasClick(); });
  connect(Incluir, &QPushButton::clicked, this, [this] { IncluirClick(); });
  connect(GravarPagar, &QPushButton::clicked, this, [this] { GravarPagarClick(); });
  connect(ExcluirPagar, &QPushButton::clicked, this, [this] { ExcluirPagarClick(); });
  connect(SaidaPagamento, &QToolButton::clicked, this, [this] { SaidaPagamentoClick(); });

  DbgPagar = new QTableWidget(0, cColunas, this);
  DbgPagar->setObjectName(QStringLiteral("DbgPagar"));
  DbgPagar->setToolTip(QStringLiteral("Pré-Distribuição"));
  DbgPagar->setHorizontalHeaderLabels(
      {QStringLiteral("Cliente / Fornecedor [ F3 ]"), QStringLiteral("Vencimento"), QStringLiteral("Valor ") + moeda,
       QStringLiteral("Pagamento"), QStringLiteral("Valor ") + moeda, QStringLiteral("Forma Pagamento [ F3 ]"),
       QStringLiteral("Conc"), QStringLiteral("Conta Corrente [ F3 ]"), QStringLiteral("Chq / Banco / Agência / Cartão"),
       QStringLiteral("Centro Resultado [F3]"), QStringLiteral("Plano de Contas [F3]"), QStringLiteral("taxacartao")});
  DbgPagar->setSelectionBehavior(QAbstractItemView::SelectItems);
  DbgPagar->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  DbgPagar->installEventFilter(this);
  fora->addWidget(DbgPagar, 1);
  // A cell changed by the user marks the row as altered, and EnviarParaContasClick reads that very
  // text to know a save is pending. A row being included keeps its own status. Status[0] is tested
  // because the status labels are created further down in this method.
  connect(DbgPagar, &QTableWidget::itemChanged, m_fim.Contexto(), [this] {
    if (!m_inclusao && Status[0]) Status[0]->setText(QStringLiteral("Alteração"));
  });
  // The note field shows the note of the current row, and linhaDaGrade reads it back from there,
  // so it has to follow the cursor. Moving between columns of one row leaves the text alone, so a
  // note being typed is not overwritten.
  connect(DbgPagar, &QTableWidget::currentCellChanged, this, [this](int linha, int, int anterior, int) {
    if (linha != anterior && linha >= 0 && linha < int(m_linhas.size()))
      Historico->setPlainText(m_linhas[size_t(linha)].Historico);
  });
  Historico = new QPlainTextEdit(this);
  Historico->setObjectName(QStringLiteral("Historico"));
  Historico->setMaximumHeight(50);
  // A note of a line or two: Tab moves on to the next field, as in every
  // field of the dialog, instead of typing a tab into the note.
  Historico->setTabChangesFocus(true);
  fora->addWidget(Historico);

  // "Pagamento com Desconto": settles the current row at once with a
  // percentage discount; floats over the dialog until called.
  PnPagamentoDesconto = new QFrame(this);
  PnPagamentoDesconto->setObjectName(QStringLiteral("PnPagamentoDesconto"));
  PnPagamentoDesconto->setFrameShape(QFrame::Box);
  PnPagamentoDesconto->setAutoFillBackground(true);
  {
    auto* g = new QGridLayout(PnPagamentoDesconto);
    g->addWidget(new QLabel(QStringLiteral("Pagamento com Desconto"), PnPagamentoDesconto), 0, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Informe o % de Desconto"), PnPagamentoDesconto), 1, 0);
    // Created with the shared helper, so a typed dot becomes a comma in the percentage too.
    EdPagamentoDesconto = edit("EdPagamentoDesconto", PnPagamentoDesconto);
    g->addWidget(EdPagamentoDesconto, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Histórico do Cliente"), PnPagamentoDesconto), 2, 0, 1, 2);
    PagamentoDescontoHistorico = new QPlainTextEdit(PnPagamentoDesconto);
    PagamentoDescontoHistorico->setObjectName(QStringLiteral("PagamentoDescontoHistorico"));
    PagamentoDescontoHistorico->setReadOnly(true);
    PagamentoDescontoHistorico->setMaximumHeight(80);
    g->addWidget(PagamentoDescontoHistorico, 3, 0, 1, 2);
    PagamentoDescontoSiga = new QPushButton(QStringLiteral("Siga"), PnPagamentoDesconto);
    PagamentoDescontoSiga->setObjectName(QStringLiteral("PagamentoDescontoSiga"));
    PagamentoDescontoSaida = new QPushButton(QStringLiteral("Esc"), PnPagamentoDesconto);
    PagamentoDescontoSaida->setObjectName(QStringLiteral("PagamentoDescontoSaida"));
    g->addWidget(PagamentoDescontoSiga, 4, 0);
    g->addWidget(PagamentoDescontoSaida, 4, 1);
    connect(PagamentoDescontoSiga, &QPushButton::clicked, this, [this] { PagamentoDescontoSigaClick(); });
    connect(PagamentoDescontoSaida, &QPushButton::clicked, this, [this] { PagamentoDescontoSaidaClick(); });
    connect(EdPagamentoDesconto, &QLineEdit::returnPressed, this, [this] { PagamentoDescontoSigaClick(); });
    // The panel is a child of the dialog but in no layout, hence it starts hidden and is placed by
    // RealizarPagarClick.
    PnPagamentoDesconto->hide();
  }
  auto* barra = new QHBoxLayout;
  // The reference to the array element is what stores the new label in Status; a plain copy would
  // leave the member pointers null.
  for (auto*& s : Status) {
    s = new QLabel(this);
    s->setFrameShape(QFrame::StyledPanel);
    barra->addWidget(s, 1);
  }
  fora->addLayout(barra);

  // The session's gradient behind the dialog; the captions in its solid
  // colour; a right click on any control opens the help on it.
  ImFundo = FundoDoPainel(this, QStringLiteral("ImFundo"));
  if (Variaveis) ImFundo->setPixmap(Variaveis->DegradeePadrao);
  // Over it the pictures' captions take the gradient's font colour and the
  // status bar keeps its own background.
  for (QToolButton* b : m_figuras) {
    QPalette paleta = b->palette();
    paleta.setColor(QPalette::ButtonText, Vizinhos().CorLetraDegradee());
    b->setPalette(paleta);
  }
  for (QLabel* s : Status) s->setAutoFillBackground(true);
  const QColor cor = Variaveis ? Variaveis->CorSolida.Color : QColor(0x57, 0x57, 0x57);
  const QColor letra = Variaveis ? Variaveis->CorSolida.FontColor : QColor(Qt::white);
  // Runs after every label of the screen exists, since findChildren sees what has been created so
  // far. The background picture is itself skipped, or its solid fill would replace the gradient,
  // and the status labels keep the look given just above.
  for (QLabel* l : findChildren<QLabel*>()) {
    if (l == ImFundo || std::find(std::begin(Status), std::end(Status), l) != std::end(Status)) continue;
    QPalette paleta = l->palette();
    paleta.setColor(QPalette::Window, cor);
    paleta.setColor(QPalette::WindowText, letra);
    l->setPalette(paleta);
    l->setAutoFillBackground(true);
  }
  LigarSocorro(this);
}

void TPagamentoVenda::CalculadoraClick() {
  if (FormProceda) hub().ChamaCalculadora(QStringLiteral("M"));
}

void TPagamentoVenda::BtHelpClick() {
  if (FormProceda) hub().ChamaAjuda(QStringLiteral("COMOUSAR"));
}

void TPagamentoVenda::Image8Click() {
  // The calendar opens at the button's top right corner, in screen coordinates, and works on the
  // date field it is given.
  CalendarioEm(DataContagem, Image8->mapToGlobal(QPoint(Image8->width(), 0)));
}

// Opens the drop-down list of a field and tells whether the field has one. The payment-form list
// is the default; the branches override what differs for a field and say where the focus goes
// after a choice. False lets eventFilter go on treating the key normally, for example Down in a
// field without a list.
bool TPagamentoVenda::CampoEntrada(QLineEdit* e) {
  if (!FormProceda) return false;
  // The drop-down list under the field; the chosen value fills it and the
  // focus moves on.
  ArgumentosPesquisaCombo a;
  a.Tabela = QStringLiteral("formapag");
  a.Coluna = QStringLiteral("descricao");
  a.Banco = FormProceda->BancoFormas();
  int linhas = 12;
  // Receiving leaves out the rows typed 'D' and paying the rows typed 'R', so rows of any other
  // type appear in both modes. The result centres and the chart of accounts use it; the payment
  // forms are listed without it.
  const QString filtroModo = m_receber ? QStringLiteral(" where Tipox<>'D'") : QStringLiteral(" where Tipox<>'R'");
  if (e == CbForma) {
    a.ProximoControle = ChequeBanco;
  } else if (e == CbFormaEntrada) {
    a.ProximoControle = DataContagem;
    linhas = 8;
  } else if (e == CbFormaParcela) {
    a.ProximoControle = CbPrincipal;
    linhas = 8;
  } else if (e == CartaoPreEntrada) {
    a.ProximoControle = NomeCartaoPre;
  } else if (e == NomeCartaoPre) {
    a.ProximoControle = NumeroCartaoPre;
  } else if (e == CbFormaCc) {
    a.ProximoControle = CbPrincipal;
  } else if (e == CbPrincipal) {
    a.Tabela = QStringLiteral("ccustop");
    a.Banco = QStringLiteral("VarnelRede");
    a.Condicao = filtroModo;
    a.ProximoControle = CbSecundario;
  } else if (e == CbSecundario) {
    a.Banco = QStringLiteral("VarnelRede");
    // The chart accounts paired with the chosen result centre, when it has
    // pairs; every chart account of the side otherwise.
    ListaPlanoDeContas(a, CbPrincipal->text().trimmed(), filtroModo);
    a.ProximoControle = CbConta;
  } else if (e == CbConta) {
    a.Tabela = QStringLiteral("conta");
    a.Coluna = QStringLiteral("clienteconta");
    a.Banco = QStringLiteral("VarnelRede");
    a.Condicao = QStringLiteral(" where tipo<>'I'");
    // The last list of the chain leads to the F7 button, as the fields a distribution needs have
    // been passed by then.
    a.ProximoControle = SigaPagamento;
  } else {
    return false;
  }
  ListaSobCampo(a, e, linhas);
  hub().PesquisaCombo(a);
  return true;
}

// Today is the date shown by the hub, not the clock of this computer. The parcel checks and the
// interest count from it, so they agree with the date the user sees.
QDate TPagamentoVenda::hoje() const { return RotinasData::TextoParaData(hub().DataDisplay.Text); }

// Opens the dialog for one document. The caller must have put the document's SELECT into Os
// beforehand, because that SQL says what to read, which table takes the discount and whether the
// document comes from the organizer. The order inside is needed: OsApoio is opened before
// lerDocumento, which takes the document type from it, and that type then decides the mode in
// carregarParte.
void TPagamentoVenda::PagamentoMostrar(const QString& empresa, const QString& documento, const QString& custoPrincipal,
                                       const QString& custoSecundario, const QString& conta, const QString& forma,
                                       const QString&, const QString&, const QString& modos, const QString& parte,
                                       const QString& vendedor, const QDate& emissao, double, double descontoItens,
                                       const QString& empresaTitulos, const QString& terminal) {
  TFormProceda& p = hub();
  m_terminal = terminal;
  m_empresaTitulos = empresaTitulos;
  m_descontoItens = descontoItens;
  const QString sql = Os.SQL();
  // The table named in the SQL marks an organizer document. ModoRecebimento receives this flag,
  // and below it picks which clock text supplies the starting dates.
  m_organizador = sql.contains(QLatin1String("atendcli")) || sql.contains(QLatin1String("concluid"));
  p.AbreQuery(OsApoio, &p.VarnelRede, sql, false);
  m_empresa = empresa;
  m_vendedor = vendedor;
  m_parte = parte;
  m_documentoArgumento = documento;
  DataEmissao->setText(RotinasData::DataDdMmAaaa(emissao));
  // Shows the pages whose word occurs in modos and hides the other three or fewer; "VistaCartao",
  // for instance, leaves F2 and F4 and hides F3 and F5. An empty text leaves the pages as they
  // are. The F6 page is not in the table, so modos does not affect it.
  if (!modos.isEmpty()) {
    const std::pair<QWidget*, const char*> abas[] = {
        {PgaVista, "Vista"}, {PgPreDatado, "Pre"}, {PgCartaoPre, "Cartao"}, {PgContaCliente, "Conta"}};
    for (const auto& [pagina, palavra] : abas)
      TSForma->setTabVisible(TSForma->indexOf(pagina), modos.contains(QLatin1String(palavra)));
  }
  const QString parcelas[6] = {Parcela1, Parcela2, Parcela3, Parcela4, Parcela5, Parcela6};
  // The configured terms go in first, and an empty one leaves its field untouched. carregarParte
  // runs later and overwrites them with the terms registered for the customer or supplier, when
  // there are some.
  for (int i = 0; i < 6; ++i)
    if (!parcelas[i].isEmpty()) P[i]->setText(parcelas[i]);
  CbPrincipal->setText(custoPrincipal);
  CbSecundario->setText(custoSecundario);
  CbConta->setText(conta);
  // The form passed in is a starting value as well: a customer with a payment form on record
  // replaces it in carregarParte.
  CbForma->setText(forma);
  CbFormaParcela->setText(forma);
  lerDocumento();
  carregarParte();
  // The dates start at the document's date (or today), the organizer's at now.
  QString data = p.DataDisplay.Text;
  if (m_organizador) {
    data = p.DataHoraDisplay.Text.left(10);
  } else if (OsApoio.Active() && !OsApoio.Eof()) {
    // A null date, or one from 1999 or earlier, is not taken for a real document date; the hub's
    // date set above then stays.
    if (const auto f = OsApoio.FindField(QStringLiteral("Data")); f && !f->IsNull() && f->AsDate().year() > 1999)
      data = RotinasData::DataDdMmAaaa(f->AsDate());
  }
  DataEntrada->setText(data);
  DataContagem->setText(data);
  DataEntradaCartao->setText(data);
  DataContagemCartao->setText(data);
  Entrada->setText(QStringLiteral("0,00"));
  // Rows left from an earlier distribution would otherwise show up as parcels of this document and
  // be counted by F8.
  p.LimparTabela(QStringLiteral("pagartmp"), QStringLiteral("tmp"));
  TSForma->setCurrentWidget(TSForma->isTabVisible(TSForma->indexOf(PgaVista)) ? PgaVista : PgPreDatado);
  recarregarGrade();
  adjustSize();
  // The screen is complete at this point. With an empty MostrarModal it is filled but not shown.
  if (MostrarModal) MostrarModal();
}

// Reads the document again and refreshes the figures kept from it. It is called at opening, by F7
// while the total is still zero, and after a discount that another station's change prevented.
// When there is no row or no such column the texts become empty and the amounts 0.
void TPagamentoVenda::lerDocumento() {
  TFormProceda& p = hub();
  p.AbreQuery(Os, &p.VarnelRede, Os.SQL(), true);
  const auto texto = [this](const char* nome) {
    const auto f = Os.Active() && !Os.Eof() ? Os.FindField(QString::fromLatin1(nome)) : std::nullopt;
    return f ? f->AsString() : QString();
  };
  const auto valor = [this](const char* nome) {
    const auto f = Os.Active() && !Os.Eof() ? Os.FindField(QString::fromLatin1(nome)) : std::nullopt;
    return f && !f->IsNull() ? f->AsFloat() : 0.0;
  };
  m_numero = texto("NUMERO");
  m_empresaDocumento = texto("EMPRESA");
  m_nf = texto("nf");
  m_total = valor("TOTAL");
  m_descontoTotal = valor("DESCONTOTOTAL");
  // TOTAL is stored net of the discount, so the gross value is rebuilt here: a total of 180,00
  // with a discount of 20,00 gives 200,00. The discount limits and percentages are worked out on
  // this gross value.
  m_totalBruto = m_total + m_descontoTotal;
  m_tipoDocumento.clear();
  if (OsApoio.Active() && !OsApoio.Eof())
    if (const auto f = OsApoio.FindField(QStringLiteral("Tipo"))) m_tipoDocumento = f->AsString();
  ValorTotal->setText(dinheiro(m_total));
  DbDesconto->setText(dinheiro(m_descontoTotal));
}

// Decides between receiving and paying, then fills the fields with what is on record for the
// party. Needs m_parte and m_tipoDocumento already set. Values missing from the record leave the
// earlier defaults in place.
void TPagamentoVenda::carregarParte() {
  TFormProceda& p = hub();
  m_receber = ModoRecebimento(m_organizador, m_parte, m_tipoDocumento, EnviarParaContas->text());
  const QString empresa = p.MultiEmpresa.Text == QLatin1String("S") ? QStringLiteral(" [") + m_empresa + QLatin1Char(']')
                                                                     : QString();
  CCFantasia->setText(m_parte);
  TConsulta q(&p.VarnelRede);
  // The table name is one of the two literals passed below and goes into the text, while the
  // party's name is bound as a parameter. A database error counts as a party not found, so the
  // dialog still opens, without the defaults.
  const auto lerParte = [&](const char* tabela) {
    q.SetSQL(QStringLiteral("select * from %1 where fantasia=:f limit 0,1").arg(QLatin1String(tabela)));
    q.ParamByName(QStringLiteral("f")) = m_parte;
    try {
      q.Open();
      return !q.Eof();
    } catch (const ErroBanco&) {
      return false;
    }
  };
  // Reads from the row q stands on, so it is meant to be used after lerParte has returned true. A
  // column that does not exist gives an empty text.
  const auto s = [&q](const QString& nome) {
    const auto f = q.FindField(nome);
    return f ? f->AsString().trimmed() : QString();
  };
  const auto dias = [&] {
    for (int i = 0; i < 6; ++i)
      if (const QString d = s(QStringLiteral("DiasPagar%1").arg(i + 1)); !d.isEmpty()) P[i]->setText(d);
  };
  if (m_receber) {
    setWindowTitle(QStringLiteral("Lançar Recebimentos [") + m_documentoArgumento + QLatin1Char(']') + empresa);
    if (lerParte("cliente")) {
      m_historicoCliente = s(QStringLiteral("Historico"));
      EdMelhorDia->setText(s(QStringLiteral("Vencimento")));
      CCDia->setText(s(QStringLiteral("Vencimento")));
      dias();
      if (const QString forma = s(QStringLiteral("FormaPagamento")); !forma.isEmpty()) {
        CbForma->setText(forma);
        CbFormaParcela->setText(forma);
      }
      // The database text has a dot as the decimal mark and the number reader works with a comma:
      // "1500.50" becomes "1500,50" before it is converted. Without the exchange the dot could be
      // taken for a thousands mark.
      CCCredito->setText(N::TextoAgrupado(N::TextoParaValor(s(QStringLiteral("LimiteCredito")).replace('.', ',')),
                                          N::DecimaisConfigurados(), 15));
    }
  } else {
    EdMelhorDia->hide();
    setWindowTitle(QStringLiteral("Lançar Pagamento [") + m_documentoArgumento + QLatin1Char(']') + empresa);
    // A supplier brings the payment terms alone. The customer history stays empty in this mode, so
    // the discount panel shows none.
    if (lerParte("fornec")) dias();
  }
}

// Drops the whole distribution. A row being included exists in m_linhas and the grid but not yet
// in the table, so the inclusion flag has to fall with it; otherwise the next save would insert
// instead of update.
void TPagamentoVenda::esvaziar() {
  TFormProceda& p = hub();
  p.LimparTabela(QStringLiteral("pagartmp"), QStringLiteral("tmp"));
  m_inclusao = false;
  recarregarGrade();
}

// Makes m_linhas and the grid equal to the temporary table again. Row i of the grid is m_linhas[i]
// after this call, and the methods that edit, delete or search rely on that match. A failed read
// leaves both empty and is logged.
void TPagamentoVenda::recarregarGrade() {
  try {
    m_linhas = TPagarTmpDados(hub().Tmp).Ler();
  } catch (const ErroBanco& e) {
    hub().RegistrarEvento(QStringLiteral("Pagamento"), e.Mensagem);
    m_linhas.clear();
  }
  // Filling the cells must not count as an edit: unblocked, itemChanged would set the status to
  // "Alteração". The blocker also silences the change of current cell, which is why the note of
  // the first row is written by hand below.
  const QSignalBlocker bloqueio(DbgPagar);
  DbgPagar->setRowCount(int(m_linhas.size()));
  double soma = 0;
  for (size_t i = 0; i < m_linhas.size(); ++i) {
    escreverLinha(int(i), m_linhas[i]);
    soma += m_linhas[i].ValorPrevisto;
  }
  // The sum adds the planned values, paid rows included, so it can be compared with the document's
  // total beside it.
  Total->setText(dinheiro(soma));
  if (!m_linhas.empty()) {
    DbgPagar->setCurrentCell(0, 0);
    Historico->setPlainText(m_linhas.front().Historico);
  } else {
    Historico->clear();
  }
  QPalette titulo = DbgPagar->horizontalHeader()->palette();
  titulo.setColor(QPalette::Button, QColor(0x00, 0x80, 0x80));
  titulo.setColor(QPalette::ButtonText, Qt::white);
  DbgPagar->horizontalHeader()->setPalette(titulo);
}

void TPagamentoVenda::escreverLinha(int linha, const TParcela& p) {
  // The texts stand in the order of the Coluna enum. The real value stays blank while the parcel
  // is unpaid, so 0,00 is not mistaken for a payment.
  const QString textos[cColunas] = {p.Cliente,
                                    dataTexto(p.Vencimento),
                                    dinheiro(p.ValorPrevisto),
                                    dataTexto(p.Pagamento),
                                    p.Paga() ? dinheiro(p.ValorReal) : QString(),
                                    p.Forma,
                                    p.Conciliado,
                                    p.ClienteConta,
                                    p.NumeroDocumento,
                                    p.CustoPrincipal,
                                    p.CustoSecundario,
                                    dinheiro(p.TaxaCartao)};
  for (int c = 0; c < cColunas; ++c) {
    auto* item = new QTableWidgetItem(textos[c]);
    // The result centre and the chart account come from the F3 search, so their cells do not
    // accept typing.
    if (c == cPrincipal || c == cSecundario) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    DbgPagar->setItem(linha, c, item);
  }
}

// Rebuilds a parcel from what the grid shows. It starts from the stored row, because the record
// number, the document number, the cost accounts and the card fee are not read back from the
// cells. The note comes from the field below the grid, so the result is right for the current row;
// callers move the cursor there first. The row number must not be negative.
TParcela TPagamentoVenda::linhaDaGrade(int linha) const {
  TParcela p = linha < int(m_linhas.size()) ? m_linhas[size_t(linha)] : TParcela{};
  const auto t = [&](int c) {
    const QTableWidgetItem* i = DbgPagar->item(linha, c);
    return i ? i->text().trimmed() : QString();
  };
  // Typed text in the party column is ignored: F3 fills it.
  p.Vencimento = LerDataCampo(t(cVencimento));
  p.ValorPrevisto = N::TextoParaValor(t(cPrevisto));
  const QString pagamento = t(cPagamento);
  // Clearing the payment date undoes the payment, so the paid value goes back to zero whatever its
  // cell still shows.
  if (CampoEmBranco(pagamento)) {
    p.Pagamento = QDate();
    p.ValorReal = 0;
  } else {
    const QDate novo = LerDataCampo(pagamento);
    // A payment date typed now takes the planned amount as paid.
    if (!p.Paga() && novo.isValid()) p.ValorReal = p.ValorPrevisto;
    else p.ValorReal = N::TextoParaValor(t(cReal));
    p.Pagamento = novo;
  }
  p.Forma = RotinasTexto::TextoMaiusculo(t(cForma));
  p.Conciliado = RotinasTexto::TextoMaiusculo(t(cConciliado));
  // A bank account is chosen with F3; typed text is dropped.
  if (t(cConta) != p.ClienteConta) {
    if (!t(cConta).isEmpty())
      MostrarMensagem(apelido() + QStringLiteral(", use a tecla F3 para escolher !!!."), kAtencao, QStringLiteral("OK"));
    else
      p.ClienteConta.clear();
  }
  p.NumeroDocumento = t(cNumero);
  p.Historico = Historico->toPlainText();
  return p;
}

QWidget* TPagamentoVenda::campo(const QString& nome) {
  if (nome == QLatin1String("DbgPagar")) return DbgPagar;
  return findChild<QWidget*>(nome);
}

// Shows a refusal and moves the focus to the field at fault. It returns false in all cases, so a
// caller can pass its result straight on as its own failure. A field name that finds no widget
// leaves the focus where it is.
bool TPagamentoVenda::recusar(const TRecusaPlano& r) {
  QWidget* alvo = campo(r.Campo);
  // Refusals about a date or a number use the shared validators' own messages. They are called
  // with "-", which is neither, and the abort they raise is swallowed because the refusal is
  // already being handled here.
  if (!r.CampoData.isEmpty() || !r.CampoNumero.isEmpty()) {
    try {
      if (!r.CampoData.isEmpty())
        RotinasValidacao::VerificaData(QStringLiteral("-"), r.CampoData, nullptr);
      else
        RotinasValidacao::VerificaValor(QStringLiteral("-"), r.CampoNumero, nullptr);
    } catch (const EAbort&) {
    }
  } else {
    MostrarMensagem(apelido() + r.Texto, kAtencao, QStringLiteral("OK"));
  }
  if (alvo) TFormProceda::FocaControle(alvo);
  return false;
}

// Gathers the values all the kinds of plan have in common. The total is the net one, after the
// discount, so that is what gets divided.
TBasePlano TPagamentoVenda::base() const {
  TBasePlano b;
  b.Numero = m_numero;
  b.Total = m_total;
  b.Hoje = hoje();
  b.Cliente = CCFantasia->text();
  b.Conta = CbConta->text();
  b.Principal = CbPrincipal->text();
  b.Secundario = CbSecundario->text();
  b.Nf = m_nf;
  return b;
}

// Writes a plan to the temporary table and reloads the grid from it. Warnings are shown first and
// do not stop the work. False means the distribution was refused or failed, and the message has
// already been given.
bool TPagamentoVenda::gravarLinhas(const TResultadoPlano& plano) {
  TFormProceda& p = hub();
  TLancamentoDados dados(p.VarnelRede, p.ConexaoFormas());
  TPagarTmpDados tmp(p.Tmp);
  for (const TRecusaPlano& aviso : plano.Avisos) MostrarMensagem(apelido() + aviso.Texto, kAtencao, QStringLiteral("OK"));
  bool ok = true;
  try {
    // Works on a copy of each row, so the plan keeps its rows as they were built whatever the
    // check does to the one it receives.
    for (TParcela linha : plano.Linhas) {
      const auto recusa =
          ConferirParcela(linha, hoje(), [&](const QString& c) { return dados.ContaExiste(c); },
                          !CartaoPrincipal.trimmed().isEmpty(), [&](const QString& f) { return dados.Rede(f); });
      // Rows inserted before the refused one remain in the table. The grid is reloaded before the
      // message so that it shows exactly those.
      if (recusa) {
        recarregarGrade();
        return recusar(*recusa);
      }
      tmp.Inserir(linha);
    }
    if (plano.Recusa) {
      ok = false;
      // Some refusals discard the rows just written and others leave them for the user to correct;
      // the plan says which.
      if (plano.Recusa->Esvaziar) tmp.Esvaziar();
    } else if (plano.Juros > 0) {
      // Interest is applied after the insertion because the update needs each row's record number,
      // which the table supplies. It depends on the due date and today, and rows already paid keep
      // their value.
      for (const TParcela& linha : tmp.Ler())
        if (!linha.Paga())
          tmp.AtualizarPrevisto(linha.Recno, ValorComJuros(linha.ValorPrevisto, linha.Vencimento, hoje(), plano.Juros));
    }
  } catch (const ErroBanco& e) {
    p.RegistrarEvento(QStringLiteral("Executa Sql Tmp"), e.Mensagem);
    MostrarMensagem(apelido() + QStringLiteral(", não foi possível montar as parcelas: ") + e.Mensagem, kAtencao,
                    QStringLiteral("ERRO"));
    ok = false;
  }
  recarregarGrade();
  // The plan's refusal is reported after the reload, so the focus it sets on the field is not
  // disturbed by the grid being refilled.
  if (plano.Recusa) return recusar(*plano.Recusa);
  return ok;
}

// F7: clears the previous distribution, checks the total and the accounts, then builds the plan of
// the page shown. False leaves the focus on the field to be corrected, where there is one.
bool TPagamentoVenda::SigaPagamentoClick() {
  m_documentoLembrado.clear();
  esvaziar();
  // The amount to distribute is the document's total as the window read it.
  // A document whose total had not yet reached the server that answered
  // (a cluster node behind the one that saved it) reads 0,00: it is read
  // again for a moment, and nothing is distributed while it reads nothing.
  for (int vez = 0; m_total <= 0 && vez < kLeiturasDoTotal; ++vez) {
    if (vez > 0) Esperar(200);
    lerDocumento();
  }
  if (m_total <= 0) {
    MostrarMensagem(apelido() + QStringLiteral(", o valor a distribuir do documento [") + m_documentoArgumento +
                        QStringLiteral("] está zerado, nada foi distribuído. Verifique o total do documento !!!"),
                    kAtencao, QStringLiteral("OK"));
    return false;
  }
  if (CbPrincipal->text().trimmed().isEmpty()) {
    MostrarMensagem(apelido() + QStringLiteral(", centro de resultado não pode ficar em branco."), kAtencao,
                    QStringLiteral("OK"));
    TFormProceda::FocaControle(CbPrincipal);
    return false;
  }
  // The result centre is compulsory, but the chart account and the bank account may stay blank if
  // the user confirms. The answer "NAO" is what stops the distribution; any other lets it
  // continue.
  if (CbSecundario->text().trimmed().isEmpty() &&
      MostrarMensagem(apelido() + QStringLiteral(", plano de contas está em branco isto está correto ?"),
                      QStringLiteral("Responda-me"), QStringLiteral("?")) == QLatin1String("NAO")) {
    TFormProceda::FocaControle(CbSecundario);
    return false;
  }
  if (CbConta->text().trimmed().isEmpty() &&
      MostrarMensagem(apelido() + QStringLiteral(", conta corrente está em Branco isto está correto ?"),
                      QStringLiteral("Responda-me"), QStringLiteral("?")) == QLatin1String("NAO")) {
    TFormProceda::FocaControle(CbConta);
    return false;
  }
  const TBasePlano b = base();
  TResultadoPlano plano;
  QWidget* aba = TSForma->currentWidget();
  if (aba == PgaVista) {
    plano = PlanoAVista(b, CbForma->text(), ChequeBanco->text());
  } else if (aba == PgPreDatado) {
    TCamposPreDatado c;
    c.DataEntrada = DataEntrada->text();
    c.Entrada = Entrada->text();
    c.FormaEntrada = CbFormaEntrada->text();
    c.DataContagem = DataContagem->text();
    c.QtdeParcelas = QtdeParcelas->text();
    c.Frequencia = Frequencia->text();
    c.Juros = juros->text();
    c.FormaParcela = CbFormaParcela->text();
    c.IncrementarMes = IncrementarMes->isChecked();
    for (int i = 0; i < 6; ++i) c.P[i] = P[i]->text();
    plano = PlanoPreDatado(b, c);
    // The down payment is rewritten in the plain number format, except when it is the very field
    // refused: the user then sees what was typed and can correct it.
    if (!plano.Recusa || plano.Recusa->Campo != QLatin1String("Entrada"))
      Entrada->setText(N::TextoSimples(N::TextoParaValor(Entrada->text()), N::DecimaisConfigurados()));
  } else if (aba == PgCartaoPre) {
    TCamposCartao c;
    c.DataEntrada = DataEntradaCartao->text();
    c.ValorEntrada = ValorEntradaCartao->text();
    c.FormaEntrada = CartaoPreEntrada->text();
    c.NomeCartao = NomeCartaoPre->text();
    c.NumeroCartao = NumeroCartaoPre->text();
    c.DataContagem = DataContagemCartao->text();
    c.DataContagemPre = DataContagem->text();
    for (int i = 0; i < 6; ++i) c.P[i] = CartaoP[i]->text();
    TLancamentoDados dados(hub().VarnelRede, hub().ConexaoFormas());
    // The plan asks for the card network by name. A database error is answered like a network that
    // is not registered, which leaves the decision to the plan instead of breaking off here.
    plano = PlanoCartao(b, c, [&](const QString& f) -> std::optional<TRedeCartao> {
      try {
        return dados.Rede(f);
      } catch (const ErroBanco&) {
        return std::nullopt;
      }
    });
  } else if (aba == PgContaCliente) {
    plano = PlanoContaCliente(b, CbFormaCc->text(), ChequeBanco->text());
  } else {
    return true;
  }
  // The grid takes the focus after a success. On a refusal the focus was already placed on the
  // faulty field and must stay there.
  if (!gravarLinhas(plano)) return false;
  DbgPagar->setFocus();
  return true;
}

// Keyboard counterpart of the click on a tab. A page hidden by modos cannot be reached with its
// function key either.
void TPagamentoVenda::MudarAba(int indice) {
  if (!TSForma->isTabVisible(indice)) return;
  TSForma->setCurrentIndex(indice);
  abaMudou();
}

// Starts a page afresh. The rows in the grid were planned from another page's fields, so they are
// dropped. For the customer account it also reads the balance and colours it, and at the end it
// places the focus.
void TPagamentoVenda::abaMudou() {
  esvaziar();
  CCSaldo->setText(QStringLiteral("0"));
  m_recnoContaAberta = 0;
  if (TSForma->currentWidget() == PgContaCliente) {
    TFormProceda& p = hub();
    QPalette cor = CCSaldo->palette();
    try {
      TLancamentoDados dados(p.VarnelRede, p.ConexaoFormas());
      const TContaCliente conta = dados.ContaDoCliente(m_parte);
      m_recnoContaAberta = conta.RecnoAberto;
      CCSaldo->setText(N::TextoAgrupado(conta.Saldo, N::DecimaisConfigurados(), 15));
      bool acima = false;
      if (conta.TemTitulos) {
        TConsulta q(&p.VarnelRede);
        q.SetSQL(QStringLiteral("select limitecredito from cliente where fantasia=:f limit 0,1"));
        q.ParamByName(QStringLiteral("f")) = conta.UltimoCliente;
        q.Open();
        const double limite = q.Eof() ? 0 : q.Fields(0).AsFloat();
        // A limit of zero, or a customer without a record, means no limit to exceed. A balance of
        // 500,00 is red against a limit of 300,00 and green against 0,00 or 800,00.
        acima = conta.Saldo > limite && limite > 0;
      }
      cor.setColor(QPalette::Text, acima ? Qt::red : QColor(0x00, 0x80, 0x00));
    } catch (const ErroBanco& e) {
      p.RegistrarEvento(QStringLiteral("Conta Cliente"), e.Mensagem);
    }
    CCSaldo->setPalette(cor);
  }
  // Where the issue date is greyed and skipped (the workshop's orders) the
  // keys go to the page's first field instead.
  if (DataEmissao->isEnabled() && DataEmissao->focusPolicy() != Qt::NoFocus)
    TFormProceda::FocaControle(DataEmissao);
  else
    TFormProceda::FocaControle(primeiroDaPagina());
}

// Finds where Tab enters the current page. Disabled and hidden controls are passed over, as are
// read-only line fields, so the F6 page, whose fields are all read-only, gives null.
QWidget* TPagamentoVenda::primeiroDaPagina() const {
  QWidget* pagina = TSForma->currentWidget();
  if (!pagina) return nullptr;
  // The window's Tab order, walked once round from the issue date.
  for (QWidget* w = DataEmissao->nextInFocusChain(); w && w != DataEmissao; w = w->nextInFocusChain())
    if (pagina->isAncestorOf(w) && w->isEnabled() && w->isVisibleTo(pagina) && (w->focusPolicy() & Qt::TabFocus))
      if (auto* e = qobject_cast<QLineEdit*>(w); !e || !e->isReadOnly()) return w;
  return nullptr;
}

// The issue date lies below the pages, so the plain Tab order would not lead from it into the
// page. Two steps are replaced: forward from the date to the page's first field, and back from
// that field to the date when the date accepts the focus. Everything else follows Qt's own order.
bool TPagamentoVenda::focusNextPrevChild(bool proximo) {
  QWidget* atual = focusWidget();
  if (QWidget* primeiro = primeiroDaPagina()) {
    if (proximo && atual == DataEmissao) {
      primeiro->setFocus(Qt::TabFocusReason);
      return true;
    }
    if (!proximo && atual == primeiro && DataEmissao->isEnabled() && DataEmissao->focusPolicy() != Qt::NoFocus) {
      DataEmissao->setFocus(Qt::BacktabFocusReason);
      return true;
    }
  }
  return QDialog::focusNextPrevChild(proximo);
}

// Adds an empty parcel at the end of the grid and of m_linhas. It is not in the temporary table
// until GravarPagarClick inserts it, and a second request while one is pending adds nothing.
void TPagamentoVenda::IncluirClick() {
  const int atual = DbgPagar->currentRow();
  m_documentoLembrado = atual >= 0 && atual < int(m_linhas.size()) ? m_linhas[size_t(atual)].Documento : QString();
  if (m_inclusao) return;
  TParcela nova;
  nova.Cliente = m_parte;
  // The new document number follows from the row the cursor was on, or from an empty text when the
  // grid had no row.
  nova.Documento = ProximoDocumentoParcela(m_documentoLembrado);
  nova.CustoPrincipal = CbPrincipal->text();
  nova.CustoSecundario = CbSecundario->text();
  nova.Nf = m_nf;
  m_linhas.push_back(nova);
  m_inclusao = true;
  // Writing the new row must not pass for an edit. The blocker also stops the change of row from
  // loading a note, so the note field is cleared by hand.
  const QSignalBlocker bloqueio(DbgPagar);
  const int linha = DbgPagar->rowCount();
  DbgPagar->setRowCount(linha + 1);
  escreverLinha(linha, nova);
  // A fresh parcel would print 0,00 in these two cells; blank cells are easier to type into and
  // read back as zero.
  DbgPagar->item(linha, cPrevisto)->setText(QString());
  DbgPagar->item(linha, cTaxa)->setText(QString());
  DbgPagar->setCurrentCell(linha, cVencimento);
  Historico->clear();
  Status[0]->setText(QStringLiteral("Inclusão"));
}

// Checks the current row and saves it, inserting a pending inclusion and updating otherwise. The
// result matters to callers: F8 and the discount panel go by it. After a refusal the row stays in
// the grid as typed and an inclusion stays pending.
bool TPagamentoVenda::GravarPagarClick() {
  const int linha = DbgPagar->currentRow();
  if (linha < 0 || linha >= int(m_linhas.size())) return false;
  TFormProceda& p = hub();
  TParcela parcela = linhaDaGrade(linha);
  try {
    TLancamentoDados dados(p.VarnelRede, p.ConexaoFormas());
    if (const auto recusa = ConferirParcela(
            parcela, hoje(), [&](const QString& c) { return dados.ContaExiste(c); },
            !CartaoPrincipal.trimmed().isEmpty(), [&](const QString& f) { return dados.Rede(f); })) {
      // Translates the field named in the refusal into its column; a field that is not in the grid
      // points to the first one.
      const int coluna = [&] {
        for (int c = 0; c < cColunas; ++c)
          if (QLatin1String(kCampoColuna[c]) == recusa->Campo) return c;
        return 0;
      }();
      MostrarMensagem(apelido() + recusa->Texto, kAtencao, QStringLiteral("OK"));
      DbgPagar->setCurrentCell(linha, coluna);
      return false;
    }
    TPagarTmpDados tmp(p.Tmp);
    if (m_inclusao)
      tmp.Inserir(parcela);
    else
      tmp.Atualizar(parcela);
  } catch (const ErroBanco& e) {
    MostrarMensagem(apelido() + QStringLiteral(", não foi possível gravar a parcela: ") + e.Mensagem, kAtencao,
                    QStringLiteral("ERRO"));
    return false;
  }
  // The flag falls before the reload and after the write succeeded, so a failed insert can be
  // tried again as an insert.
  m_inclusao = false;
  recarregarGrade();
  // The reloaded grid may hold fewer rows than before, so the old position is limited to the last
  // one. If the reload failed the grid is empty and the position becomes -1, meaning no current
  // cell.
  DbgPagar->setCurrentCell(std::min(linha, DbgPagar->rowCount() - 1), 0);
  Status[0]->setText(QStringLiteral("Gravado"));
  return true;
}

void TPagamentoVenda::ExcluirPagarClick() {
  // A row still being included has nothing to delete in the table: reloading the grid makes it
  // disappear.
  if (m_inclusao) {
    m_inclusao = false;
    recarregarGrade();
    Status[0]->clear();
    return;
  }
  const int linha = DbgPagar->currentRow();
  if (linha < 0 || linha >= int(m_linhas.size())) return;
  try {
    TPagarTmpDados(hub().Tmp).Apagar(m_linhas[size_t(linha)].Recno);
  } catch (const ErroBanco& e) {
    hub().RegistrarEvento(QStringLiteral("Executa Sql Tmp"), e.Mensagem);
  }
  recarregarGrade();
  Status[0]->setText(QStringLiteral("Gravado"));
}

void TPagamentoVenda::SaidaPagamentoClick() { reject(); }

// Writes a discount and the resulting total to the document, then updates the figures on the
// screen. False means nothing was accepted and the field shows the discount in force again. With a
// gross value of 200,00 and a discount of 20,00 the total becomes 180,00 and the percentage 10.
bool TPagamentoVenda::gravarDesconto(double desconto) {
  // The total splits after the discount and goes back to the document row
  // at once.
  const double total = m_totalBruto - desconto;
  const auto voltar = [&] {
    DbDesconto->setText(dinheiro(m_descontoTotal));
    return false;
  };
  // An unchanged discount causes no write, yet the code below still runs. Callers use that to put
  // the formatted values back after rejecting what was typed.
  if (desconto != m_descontoTotal || total != m_total) {
    // The table to update is taken from the document's own SELECT, so the same dialog works for
    // each kind of document. Without a table name or a record number the discount is not accepted.
    const QString tabela = TFormProceda::NomeTabelaSql(Os.SQL()).trimmed();
    const auto recno = Os.Active() && !Os.Eof() ? Os.FindField(QStringLiteral("RECNO")) : std::nullopt;
    if (!recno || tabela.isEmpty()) return voltar();
    // Written while the document holds the total and discount this screen
    // read: a line another station posted meanwhile raised its total, and
    // is not written out of it.
    TConsulta c(&hub().VarnelRede);
    c.SetSQL(QStringLiteral("update %1 set total=:total,descontototal=:desconto where recno=:recno and "
                            "round(coalesce(total,0),2)=round(:total_lido,2) and "
                            "round(coalesce(descontototal,0),2)=round(:desconto_lido,2)")
                 .arg(tabela));
    c.ParamByName(QStringLiteral("total")) = total;
    c.ParamByName(QStringLiteral("desconto")) = desconto;
    c.ParamByName(QStringLiteral("recno")) = recno->AsInteger();
    c.ParamByName(QStringLiteral("total_lido")) = m_total;
    c.ParamByName(QStringLiteral("desconto_lido")) = m_descontoTotal;
    quint64 gravadas = 0;
    try {
      gravadas = RepetirEscrita([&](EscritaRede& e) {
        return e.Executar(c.TextoFinal(), TCarimboFiscal::Registros(tabela, {recno->AsInteger()}));
      });
    } catch (const ErroBanco& e) {
      MostrarMensagem(apelido() + QStringLiteral(", não foi possível gravar o desconto, nada foi alterado: ") +
                          e.Mensagem,
                      kAtencao, QStringLiteral("ERRO"));
      return voltar();
    }
    // No row updated means the stored total or discount is no longer the one read here. Rereading
    // before voltar makes the field show the other station's discount, and the next attempt
    // compares with the new figures.
    if (gravadas == 0) {
      MostrarMensagem(apelido() + QStringLiteral(", o documento foi alterado por outro terminal, verifique !!!"),
                      kAtencao, QStringLiteral("ERRO"));
      // The document as it stands now.
      lerDocumento();
      return voltar();
    }
  }
  // The members change after the write has succeeded, so they keep matching the stored document
  // when it fails.
  m_descontoTotal = desconto;
  m_total = total;
  ValorTotal->setText(dinheiro(m_total));
  DbDesconto->setText(dinheiro(m_descontoTotal));
  // A gross value of zero would divide by zero, so the percentage is then shown as 0.
  DescontoPercentual->setText(N::TextoAgrupado(m_totalBruto > 0 ? desconto * 100 / m_totalBruto : 0,
                                               N::DecimaisConfigurados(), 15));
  return true;
}

// Answers whether a discount may be granted. Within the configured maximum it agrees at once;
// above it the user is warned and a supervisor has to release it. The discount already given on
// the items enters the calculation, so the two cannot be added up past the limit unnoticed.
bool TPagamentoVenda::liberarDesconto(double desconto) {
  if (!RegrasDescontoDocumento::ExigeLiberacao(m_numero, desconto, m_descontoItens, m_totalBruto, DescontoMaximo))
    return true;
  MostrarMensagem(apelido() + QStringLiteral(" Desconto superior ao máximo permitido na configuração que é de (") +
                      N::TextoAgrupado(DescontoMaximo, 2, 15) +
                      QStringLiteral(" %). Será necessário entrar com a Senha do Supervisor ou desistir da Operação. "
                                     "Tecle (Enter) !!!"),
                  QStringLiteral("Liberação de Desconto !!!"), QStringLiteral("OK"));
  const double percentual = RegrasDescontoDocumento::Percentual(desconto, m_descontoItens, m_totalBruto);
  QString cliente;
  if (Os.Active() && !Os.Eof())
    if (const auto f = Os.FindField(QStringLiteral("CLIENTE"))) cliente = f->AsString();
  return PedirLiberacao(QStringLiteral("Liberação de Desconto"), QStringLiteral("Supervisor"),
                        QStringLiteral("Liberada desconto superior ao configurado o Cliente(a) ") + cliente +
                            QStringLiteral(" Número:") + m_numero + QStringLiteral(" Desconto de ") +
                            N::TextoAgrupado(percentual, N::DecimaisConfigurados(), 15),
                        false, Variaveis ? int(Variaveis->CorSolida.Color.rgb() & 0xFFFFFF) : 0, percentual, QString());
}

// Moves on to the first useful field of the current page once a discount is accepted. When the
// percentage was typed and the down payment date is disabled, the down payment form is used
// instead. The F6 page has no such field and the focus stays.
void TPagamentoVenda::focarAba(bool percentual) {
  QWidget* aba = TSForma->currentWidget();
  QWidget* foco = aba == PgaVista        ? static_cast<QWidget*>(CbForma)
                  : aba == PgPreDatado   ? static_cast<QWidget*>(percentual && !DataEntrada->isEnabled()
                                                                     ? CbFormaEntrada
                                                                     : DataEntrada)
                  : aba == PgCartaoPre   ? static_cast<QWidget*>(DataEntradaCartao)
                  : aba == PgContaCliente ? static_cast<QWidget*>(CbFormaCc)
                                          : nullptr;
  if (foco) TFormProceda::FocaControle(foco);
}

void TPagamentoVenda::DbDescontoExit() {
  const QString texto = DbDesconto->text().trimmed();
  // The field holds formatted values, so "1.234,50" is checked as "1234,50"; the thousands dots
  // would otherwise make it look invalid.
  const QString semPontos = QString(texto).remove(QLatin1Char('.'));
  if (!texto.isEmpty() && !RotinasValidacao::LeValor(semPontos)) {
    try {
      RotinasValidacao::VerificaValor(semPontos, QStringLiteral("Valor Desconto"), DbDesconto);
    } catch (const EAbort&) {
    }
    return;
  }
  double v = N::TextoParaValor(texto);
  // A negative value, more than the document, or a release refused: the
  // typed value is dropped.
  // The discount already granted is not asked again.
  if (v < 0 || v > m_totalBruto || (v != m_descontoTotal && !liberarDesconto(v))) v = m_descontoTotal;
  if (!gravarDesconto(v)) return;
  if (v > 0) focarAba(false);
}

void TPagamentoVenda::DescontoPercentualExit() {
  const double q = N::TextoParaValor(DescontoPercentual->text());
  // Nothing typed leaves the discount as it is (none: the gross total again).
  if (q <= 0 || q > 100) {
    gravarDesconto(m_descontoTotal);
    return;
  }
  // Rounded to cents before it is compared and stored: 3,33 % of 99,90 is 3,32667 and becomes
  // 3,33.
  const double desconto = N::Arredonda2(q * m_totalBruto / 100);
  // A percentage passes the same limit as a typed value.
  if (desconto != m_descontoTotal && !liberarDesconto(desconto)) {
    gravarDesconto(m_descontoTotal);
    return;
  }
  if (gravarDesconto(desconto)) focarAba(true);
}

// Opens the panel that settles one parcel at a discount. The history was read by carregarParte
// when the dialog opened, so no query is made here.
void TPagamentoVenda::RealizarPagarClick() {
  PagamentoDescontoHistorico->setPlainText(m_historicoCliente);
  TFormProceda::CentralizaPainel(PnPagamentoDesconto, EdPagamentoDesconto, width(), height(), true);
  PnPagamentoDesconto->adjustSize();
  PnPagamentoDesconto->raise();
}

bool TPagamentoVenda::PagamentoDescontoSigaClick() {
  if (m_linhas.empty()) {
    MostrarMensagem(apelido() + QStringLiteral(", Você precisa Distribuir os Pagamento com [ F7 ] antes de Realizar a "
                                               "Baixa com Desconto !!!"),
                    kAtencao, QStringLiteral("OK"));
    PnPagamentoDesconto->hide();
    TFormProceda::FocaControle(SigaPagamento);
    return false;
  }
  int linha = DbgPagar->currentRow();
  // Without a current row the first one is settled. The cursor is moved there before the row is
  // read, because linhaDaGrade takes the note from the field that follows the cursor.
  if (linha < 0 || linha >= int(m_linhas.size())) linha = 0;
  DbgPagar->setCurrentCell(linha, cVencimento);
  const double q = N::TextoParaValor(EdPagamentoDesconto->text());
  TParcela p = linhaDaGrade(linha);
  p.Pagamento = p.Vencimento;
  // The planned value stays and the discount shows as the difference to the paid one: 150,00 with
  // 10 % gives 135,00 paid. The payment date equals the due date.
  p.ValorReal = N::TruncaDecimais(p.ValorPrevisto - p.ValorPrevisto * q / 100);
  // Both the stored row and the cells are changed before saving, because GravarPagarClick builds
  // the parcel again from them. If the stored row still counted as unpaid, linhaDaGrade would take
  // the planned value as paid and the discount would be lost.
  m_linhas[size_t(linha)] = p;
  escreverLinha(linha, p);
  const bool gravou = GravarPagarClick();
  PagamentoDescontoSaidaClick();
  return gravou;
}

void TPagamentoVenda::PagamentoDescontoSaidaClick() {
  PnPagamentoDesconto->hide();
  TFormProceda::FocaControle(DbgPagar);
}

// F8: turns the distribution into titles and records them. Checks, questions and title building
// come first and the writing last, so each return before it leaves the accounts untouched. Success
// closes the dialog with accept(); a failure keeps it open with its rows.
bool TPagamentoVenda::EnviarParaContasClick() {
  TFormProceda& p = hub();
  const bool abaCartao = TSForma->currentWidget() == PgCartaoPre;
  const bool abaConta = TSForma->currentWidget() == PgContaCliente;
  double soma = 0;
  try {
    // If the table cannot be read the sum stays 0 and the next test stops the posting.
    soma = TPagarTmpDados(p.Tmp).Soma();
  } catch (const ErroBanco&) {
  }
  // No payment of nothing is recorded.
  if (soma <= 0) {
    MostrarMensagem(apelido() + QStringLiteral(", Você precisa Distribuir os Pagamento com [ F7 ] antes de enviá-los "
                                               "para as contas, nada foi gravado !!!"),
                    kAtencao, QStringLiteral("OK"));
    return false;
  }
  // The card page is exempt from the comparison with the document's total; on the other pages a
  // sum below it is refused.
  if (!abaCartao && SomaAbaixoDoTotal(soma, m_total)) {
    MostrarMensagem(apelido() + QStringLiteral(" O valor a ser distribuído para contas a pagar/receber é =") +
                        N::TextoAgrupado(soma, N::DecimaisConfigurados(), 15) + QStringLiteral(" e está menor ") +
                        QStringLiteral("do que o valor total da nota que é = ") + ValorTotal->text() +
                        QStringLiteral(". Verifique !!!"),
                    kAtencao, QStringLiteral("OK"));
    return false;
  }
  // An edit or inclusion still open in the grid is saved first, since the titles are built from
  // m_linhas. If that row is refused nothing is posted.
  if ((m_inclusao || Status[0]->text() == QStringLiteral("Alteração")) && !GravarPagarClick()) return false;
  if (m_linhas.empty()) return false;

  TContextoLancamento c;
  c.Receber = m_receber;
  c.AbaCartao = abaCartao;
  c.NumeroDocumento = m_numero;
  // The company of the titles is the one the caller asked for; failing that the document's own,
  // and when no document row is open the one passed to PagamentoMostrar.
  c.Empresa = !m_empresaTitulos.trimmed().isEmpty() ? m_empresaTitulos
              : (Os.Active() && !Os.Eof())         ? m_empresaDocumento
                                                   : m_empresa;
  c.DataEmissao = LerDataCampo(DataEmissao->text());
  c.Operador = p.ApelidoUsuario.Text;
  c.Maquina = m_terminal;
  c.Agora = RotinasData::TextoParaDataHora(p.DataHoraDisplay.Text);
  c.DescontoDocumento = m_descontoTotal;
  c.Vendedor = m_vendedor;
  c.NumeroCaixa = p.NumeroCaixa.Text;
  c.EmpresaCaixa = p.EmpresaPadrao.Text;

  std::vector<TLancamentoTitulo> titulos;
  try {
    TLancamentoDados dados(p.VarnelRede, p.ConexaoFormas());
    const auto irPara = [&](int linha, int coluna, const QString& texto, const QString& tipo) {
      MostrarMensagem(apelido() + texto, kAtencao, tipo);
      DbgPagar->setCurrentCell(linha, coluna);
      return false;
    };
    if (abaConta) {
      // The open account title is read again: its balance may have moved
      // since the tab was shown.
      const TContaCliente conta = dados.ContaDoCliente(m_parte);
      // One title stands for the whole sale on account, built from the first row. A record number
      // of 0 means the customer has no open title, and the balance handed over is then 0.
      const qint64 recno = conta.RecnoAberto;
      const double saldo = recno > 0 ? dados.ValorPrevisto(recno) : 0;
      titulos.push_back(TituloContaCliente(m_linhas.front(), c, recno, saldo));
    } else {
      // All the rows are checked before the first title is built. A refusal puts the cursor on the
      // cell that caused it and leaves the distribution as it is.
      for (size_t i = 0; i < m_linhas.size(); ++i) {
        const TParcela& l = m_linhas[i];
        if (l.Paga() && l.ClienteConta.trimmed().isEmpty())
          return irPara(int(i), cConta, QStringLiteral(", conta corrente deve ser preenchida para pagamentos a vista."),
                        QStringLiteral("OK"));
        if (m_receber && !dados.ClienteCadastrado(l.Cliente))
          return irPara(int(i), cCliente,
                        QStringLiteral(", O Cliente [") + l.Cliente +
                            QStringLiteral("] não foi encontrado no cadastro de Clientes nem Cliente Potencial, "
                                           "operação abortada."),
                        kAtencao);
        const QString sql = Os.SQL();
        const bool soAtendimento = sql.contains(QLatin1String("atendcli")) && !sql.contains(QLatin1String("concluid"));
        if (!m_receber && m_tipoDocumento == QLatin1String("2") && !soAtendimento &&
            !dados.FornecedorCadastrado(l.Cliente))
          return irPara(int(i), cCliente,
                        QStringLiteral(", O Fornecedor [") + l.Cliente + QStringLiteral("] não foi encontrado, operação abortada."),
                        QStringLiteral("ERRO"));
      }
      for (const TParcela& l : m_linhas) {
        const auto rede = dados.Rede(l.Forma);
        // The administration fee comes from the card network of the payment form; a form that
        // belongs to no network is posted with a fee of 0.
        titulos.push_back(TituloDaParcela(l, c, rede ? rede->Administracao : 0));
      }
    }
  } catch (const ErroBanco& e) {
    MostrarMensagem(apelido() + QStringLiteral(", não foi possível conferir os pagamentos: ") + e.Mensagem, kAtencao,
                    QStringLiteral("ERRO"));
    return false;
  }
  // The weekend rule asks before anything is written.
  if (p.OpcaoAtiva(QStringLiteral("mudadiautil")))
    for (TLancamentoTitulo& t : titulos)
      if (const auto pergunta = PerguntaFimDeSemana(t.Titulo.DataVencimento))
        if (MostrarMensagem(apelido() + pergunta->Texto, QStringLiteral("Responda-me"), QStringLiteral("?")) ==
            QLatin1String("SIM"))
          t.Titulo.DataVencimento = t.Titulo.DataVencimento.addDays(pergunta->Dias);
  // The caller's last chance to stop: it receives the final rows, and false ends the posting
  // before anything is written.
  if (AntesDaGravacao && !AntesDaGravacao(m_linhas)) return false;
  const TParcela& ultima = m_linhas.back();
  try {
    // The caller's check runs inside a write that is confirmed after the posting has gone through.
    // A database error from either one skips Confirmar and leads to the message below.
    if (ConferirNaGravacao) {
      EscritaRede escrita;
      ConferirNaGravacao(escrita);
      GravarLancamento(titulos, m_receber ? titulos.back().Titulo.Cliente : QString(), ultima.Forma);
      escrita.Confirmar();
    } else {
      GravarLancamento(titulos, m_receber ? titulos.back().Titulo.Cliente : QString(), ultima.Forma);
    }
  } catch (const ErroBanco& e) {
    MostrarMensagem(apelido() + QStringLiteral(", não foi possível lançar os pagamentos, nada foi gravado; corrija e "
                                               "tecle F8 novamente !!! ") +
                        e.Mensagem,
                    kAtencao, QStringLiteral("ERRO"));
    return false;
  }
  // Tells the rest of the program that payments were recorded, set after the write and before the
  // dialog closes.
  p.PagamentoLancado.Text = QStringLiteral("S");
  accept();
  return true;
}

// F3 in the grid: opens the search that belongs to the current column and puts the choice in the
// row. The other columns are typed by hand and have no search.
void TPagamentoVenda::pesquisarColuna() {
  const int linha = DbgPagar->currentRow(), coluna = DbgPagar->currentColumn();
  if (linha < 0 || linha >= int(m_linhas.size())) return;
  ArgumentosPesquisaF3 a;
  QString escolha;
  a.Resultado = &escolha;
  a.Banco = QStringLiteral("VarnelRede");
  const QString filtro = m_receber ? QStringLiteral(" where Tipox<>'D'") : QStringLiteral(" where Tipox<>'R'");
  // destino points into m_linhas, so the rows must not be reloaded while the search is open.
  TParcela& p = m_linhas[size_t(linha)];
  QString* destino = nullptr;
  switch (coluna) {
    case cCliente:
      a.Tabela = m_receber ? QStringLiteral("Cliente") : QStringLiteral("Fornec");
      a.Coluna1 = QStringLiteral("Fantasia");
      a.Titulo = m_receber ? QStringLiteral("Relação de Clientes") : QStringLiteral("Relação de Fornecedores");
      destino = &p.Cliente;
      break;
    case cForma:
      a.Tabela = QStringLiteral("FormaPag");
      a.Coluna1 = QStringLiteral("Descricao");
      a.Titulo = QStringLiteral("Formas de Pagamento");
      a.Banco = FormProceda->BancoFormas();
      destino = &p.Forma;
      break;
    case cPrincipal:
      a.Tabela = QStringLiteral("ccustop");
      a.Coluna1 = QStringLiteral("Descricao");
      a.Titulo = QStringLiteral("Centro de Resultados");
      a.Condicao = filtro;
      destino = &p.CustoPrincipal;
      break;
    case cSecundario:
      a.Tabela = QStringLiteral("ccustos");
      a.Coluna1 = QStringLiteral("Descricao");
      a.Titulo = QStringLiteral("Plano de Contas");
      a.Condicao = filtro;
      destino = &p.CustoSecundario;
      break;
    case cConta:
      a.Tabela = QStringLiteral("Conta");
      a.Coluna1 = QStringLiteral("ClienteConta");
      a.Titulo = QStringLiteral("Conta Corrente");
      destino = &p.ClienteConta;
      break;
    default: return;
  }
  hub().PesquisaF3(a);
  if (escolha.isEmpty()) return;
  *destino = escolha;
  // The choice goes to the cell as well as to the stored row, which linhaDaGrade compares for the
  // bank account. Changing the text also sets the status to "Alteração", so F8 saves the row
  // before posting.
  DbgPagar->item(linha, coluna)->setText(escolha);
  // The cursor goes on to the next column and stops at the last one.
  DbgPagar->setCurrentCell(linha, std::min(coluna + 1, int(cColunas) - 1));
}

// The dialog's shortcuts. eventFilter forwards these keys from the fields and the grid, which
// could otherwise use them up, so a new shortcut outside F1 to F8, Ins and Esc has to be added
// there too. F3 searches while the grid has the focus and changes the page elsewhere.
void TPagamentoVenda::keyPressEvent(QKeyEvent* evento) {
  if (FormProceda) ReiniciarTimer(hub().TempoFilme);
  const bool naGrade = DbgPagar->hasFocus();
  switch (evento->key()) {
    case Qt::Key_Insert: IncluirClick(); return;
    case Qt::Key_F1: hub().ChamaAjuda(QStringLiteral("COMOUSAR")); return;
    case Qt::Key_F2: MudarAba(TSForma->indexOf(PgaVista)); return;
    case Qt::Key_F3:
      if (naGrade)
        pesquisarColuna();
      else
        MudarAba(TSForma->indexOf(PgPreDatado));
      return;
    case Qt::Key_F4: MudarAba(TSForma->indexOf(PgCartaoPre)); return;
    case Qt::Key_F5:
      if (!naGrade) MudarAba(TSForma->indexOf(PgContaCliente));
      return;
    case Qt::Key_F6:
      if (!naGrade) TSForma->setCurrentWidget(PgMultiplo);
      return;
    case Qt::Key_F7: SigaPagamentoClick(); return;
    case Qt::Key_F8: EnviarParaContasClick(); return;
    case Qt::Key_Escape: reject(); return;
    default: break;
  }
  QDialog::keyPressEvent(evento);
}

// Common behaviour of the fields, the grid and the picture buttons that have this filter
// installed. Returning true ends the event here; what is not consumed goes on to the widget.
bool TPagamentoVenda::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::KeyPress) {
    auto* tecla = static_cast<QKeyEvent*>(evento);
    // A dot, as the numeric keypad may send, is entered as the decimal comma. Editors opened
    // inside grid cells are not fields with this filter, so they keep the dot.
    if (tecla->text() == QLatin1String(".")) {
      if (auto* e = qobject_cast<QLineEdit*>(objeto)) {
        e->insert(QStringLiteral(","));
        return true;
      }
    }
    // Down (or Alt+Down) drops a list field's list again, wherever the focus
    // came from: after a refusal, or when the dialog opened on the field.
    const Qt::KeyboardModifiers mods = tecla->modifiers() & ~Qt::KeypadModifier;
    if (tecla->key() == Qt::Key_Down && (mods == Qt::NoModifier || mods == Qt::AltModifier))
      if (auto* e = qobject_cast<QLineEdit*>(objeto); e && !e->isReadOnly() && CampoEntrada(e)) return true;
    // Enter moves on, also from a field whose list was passed or left (an
    // open list takes its own Enter).
    if (objeto != DbgPagar && (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter)) {
      // The focus events are delivered during focusNextChild(), so the flag is up exactly while
      // the next field receives its FocusIn and can tell that Enter brought the user there.
      m_seguindoComEnter = true;
      focusNextChild();
      m_seguindoComEnter = false;
      return true;
    }
    if ((tecla->key() >= Qt::Key_F1 && tecla->key() <= Qt::Key_F8) || tecla->key() == Qt::Key_Insert ||
        tecla->key() == Qt::Key_Escape) {
      keyPressEvent(tecla);
      return true;
    }
  } else if (evento->type() == QEvent::FocusIn) {
    if (auto* e = qobject_cast<QLineEdit*>(objeto); e && !e->isReadOnly()) {
      e->setStyleSheet(QStringLiteral("background-color: #FFFF80;"));
      e->selectAll();
      // The field's list drops when the user comes to the field, not when
      // the dialog only comes back as the list closes. Reached by Enter or
      // by a choice in the list before, a field that holds its value
      // already drops none: Enter passes it, so the fields filled by the
      // configuration are walked without a list at each.
      const bool seguindo = m_seguindoComEnter || e->property(kListaAoChegar).toBool();
      if (ListaAoChegar(e, static_cast<QFocusEvent*>(evento)) && !(seguindo && !e->text().trimmed().isEmpty()))
        CampoEntrada(e);
    }
  } else if (evento->type() == QEvent::Enter || evento->type() == QEvent::Leave) {
    if (auto* b = dynamic_cast<TBotaoImagem*>(objeto))
      MoverSobreBotoes(m_figuras, evento->type() == QEvent::Enter ? b : nullptr);
  } else if (evento->type() == QEvent::FocusOut) {
    if (auto* e = qobject_cast<QLineEdit*>(objeto)) {
      // Takes the highlight off again. Read-only fields never received it, so their style is left
      // alone.
      if (!e->isReadOnly()) e->setStyleSheet(QString());
      if (e == DataEmissao) {
        try {
          RotinasValidacao::VerificaData(DataEntrada->text(), QStringLiteral("a data do Primeiro Pagamento"),
                                         DataEntrada);
        } catch (const EAbort&) {
        }
      }
      // The down payment is shown with thousands marks and the configured decimals as soon as the
      // field is left, whatever form it was typed in.
      if (e == Entrada)
        Entrada->setText(N::TextoAgrupado(N::TextoParaValor(Entrada->text()), N::DecimaisConfigurados(), 15));
      if (e == ValorEntradaCartao)
        Entrada->setText(N::TextoAgrupado(N::TextoParaValor(ValorEntradaCartao->text()), N::DecimaisConfigurados(), 15));
    }
  }
  return QDialog::eventFilter(objeto, evento);
}
