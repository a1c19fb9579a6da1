/*
 * Completes, numbers and prints a sale invoice from a dialog. Abrir merges the stored header, the
 * document and the caller's tax amounts into one map and shows it; Campos ties column names to
 * edits, so showing and reading back use the same keys. PreviewFiscalClick first runs the checks
 * that can refuse or ask, then makes one write, and afterwards stores the header, fills the work
 * row and builds the print form. That order matters: a refusal leaves the invoice unwritten, and
 * the work row needs the number that the write gave to Documento.
 */
#include "printing/telas/nota_fiscal_venda.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTime>
#include <QVBoxLayout>
#include <functional>

#include "platform/aplicacao.h"
#include "platform/banco.h"
#include "printing/dados/nota_fiscal_dados.h"
#include "printing/pre_impressao_relatorio.h"
#include "printing/regras/layout_nota_fiscal.h"
#include "printing/regras/nota_fiscal_venda_regras.h"
#include "printing/telas/nota_fiscal.h"
#include "shared/dados/configuracao.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"

namespace {

const QString kCaixaNfv = QStringLiteral("Atenção !!!");
// Compared with the whole origin text. Abrir also tests for an origin with the last two words
// swapped, which is a different case.
const QString kOficinaProdutoServicoNfv = QStringLiteral("Oficina Produto Servico");
// Arrives in the CFOP argument. It switches off the CFOP lookup and the question about repeated
// numbers, and sets the exit mark and IcmsEmDinheiro for the print.
const QString kLumeNegroNfv = QStringLiteral("LumeNegro");

// The ten amounts of the tax group: column, caption, object name.
struct MontanteNfv {
  const char* coluna;
  const char* rotulo;
  const char* nome;
};
// The position in this table sets the place in the grid, five to a row. montar names indexes 4 and
// 9 for the edits that Tab skips, so a row inserted earlier would shift them.
const MontanteNfv kMontantesNfv[10] = {
    {"baseicms", "Base do Icms", "BIcms"},
    {"valoricms", "Valor do Icms", "DBEdit1"},
    {"baseicmssubs", "Base Cálculo Icms Subst.", "EdBaseIcmsSubs"},
    {"valoricmssubs", "Valor Icms Substituição", "EdValorIcmsSubs"},
    {"valorprodutos", "Valor Produtos", "EdValorProdutos"},
    {"valorfrete", "Valor do Frete", "EdValorFrete"},
    {"valorseguro", "Valor Seguro", "EdValorSeguro"},
    {"outrasdespesas", "Outras Despesas", "EdOutrasDespesas"},
    {"valoripi", "Valor IPI", "EdValorIPI"},
    {"valortotal", "Total da Nota", "EdValorTotal"},
};
// The carrier group's edits after the carrier's name.
struct TextoNfv {
  const char* coluna;
  const char* rotulo;
  int tamanho;
};
// A length of 2 marks a state field, which montar makes narrow and turns to capitals. The column
// names are repeated in preencherImpNota, so a new field has to be added there as well.
const TextoNfv kTransporteNfv[] = {
    {"placa", "Placa", 15},           {"uf1", "UF", 2},        {"transcgc", "CNPJ / CPF", 20},
    {"transend", "Endereço", 50},     {"transmun", "Município", 30}, {"uf2", "UF", 2},
    {"transinsc", "Insc. Estadual", 20}, {"transqtde", "Quantidade", 10}, {"transespecie", "Espécie", 20},
    {"transmarca", "Marca", 20},      {"transnumero", "Número", 20}, {"transpesobruto", "Peso Bruto", 20},
    {"transpesoliquido", "Peso Líquido", 20},
};
// Position n - 1 names the edit registered as obs1cab to obs6cab.
const char* const kObsCabNfv[6] = {"Obsx1", "DBEdit3", "DBEdit5", "DBEdit6", "DBEdit10", "DBEdit15"};

QString apelidoNfv() { return AtalhosHub::apelido(); }
int decimaisNfv() { return int(RotinasNumero::TextoParaInteiro(FormProceda->Decimais.Text)); }
// Follows the main form's Decimais setting and serves the ISS figures; the header amounts use
// dinheiroNfv, which asks for two decimals whatever the setting.
QString agrupadoNfv(double v) { return RotinasNumero::TextoAgrupado(v, decimaisNfv(), 10); }
QString dinheiroNfv(double v) { return RotinasNumero::TextoAgrupado(v, 2, 15); }
// Wrapped as a plain function so that it can also be handed to CamposFaltandoCliente.
bool opcaoNfv(const QString& chave) { return FormProceda->OpcaoAtiva(chave); }

// Accepts four-digit years first and two-digit years second; text that fits neither gives an
// invalid date, which callers test for.
QDate dataNfv(const QString& texto) {
  const QString t = texto.trimmed();
  QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
  if (!d.isValid()) {
    d = QDate::fromString(t, QStringLiteral("dd/MM/yy"));
    // Qt reads a two-digit year as 19xx. 24 becomes 1924 and is moved to 2024, 49 ends as 2049,
    // and 50 stays 1950.
    if (d.isValid() && d.year() < 1950) d = d.addYears(100);
  }
  return d;
}
// Two-digit years match the 99/99/99 mask of the date edits; an invalid date gives an empty text.
QString textoDataNfv(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yy")) : QString(); }
// A masked edit with nothing typed still returns its slashes, so these are removed before the
// test.
bool mascaraVaziaNfv(const QString& t) { return QString(t).remove(QLatin1Char('/')).trimmed().isEmpty(); }

QLineEdit* editNfv(QWidget* pai, const QString& nome, int tamanho = 0) {
  auto* e = new QLineEdit(pai);
  e->setObjectName(nome);
  if (tamanho > 0) e->setMaxLength(tamanho);
  return e;
}

}  // namespace

TNotaFiscalVenda::TNotaFiscalVenda(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("NotaFiscalVenda"));
  setWindowTitle(QStringLiteral("Dados Complementares da Nota Fiscal"));
  setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  // exec() deletes the dialog when it returns, so it must be created with new and not be used
  // after MostrarNotaFiscal.
  setAttribute(Qt::WA_DeleteOnClose);
  montar();
  // The money edits show the hub's money mask; the ISS rate the company's.
  if (FormProceda && !IssPadrao.trimmed().isEmpty()) EdIss->setText(IssPadrao);
}

TNotaFiscalVenda::~TNotaFiscalVenda() = default;

void TNotaFiscalVenda::montar() {
  auto* raiz = new QVBoxLayout(this);
  raiz->setContentsMargins(4, 4, 4, 4);
  PnFiscal = new QFrame(this);
  PnFiscal->setObjectName(QStringLiteral("PnFiscal"));
  raiz->addWidget(PnFiscal);
  auto* corpo = new QVBoxLayout(PnFiscal);
  corpo->setContentsMargins(2, 2, 2, 2);
  // Registers an edit under its column name. valor and definirValor use the stored pointer without
  // a test, so a column passed to them must be registered here.
  const auto ligar = [this](QLineEdit* e, const char* coluna) {
    Campos.insert(QLatin1String(coluna), e);
    return e;
  };

  // Number, dates, CFOP and nature, entry or exit.
  auto* topo = new QGridLayout;
  corpo->addLayout(topo);
  // Kept out of Campos: the number is not part of the stored header, and Abrir sets it separately.
  EdNumero = editNfv(PnFiscal, QStringLiteral("EdNumero"), 10);
  DBEdit38 = ligar(editNfv(PnFiscal, QStringLiteral("DBEdit38")), "emissao");
  DataES = ligar(editNfv(PnFiscal, QStringLiteral("DataES")), "dataes");
  DBEdit2 = ligar(editNfv(PnFiscal, QStringLiteral("DBEdit2"), 5), "horaes");
  // dataNfv and textoDataNfv have to agree with this two-digit year format.
  for (QLineEdit* d : {DBEdit38, DataES}) d->setInputMask(QStringLiteral("99/99/99"));
  EdCFOP = ligar(editNfv(PnFiscal, QStringLiteral("EdCFOP"), 5), "cfop");
  EdNatureza = new QComboBox(PnFiscal);
  EdNatureza->setObjectName(QStringLiteral("EdNatureza"));
  EdNatureza->setEditable(true);
  EdNatureza->setMinimumWidth(260);
  LbCfop = new QPushButton(QStringLiteral("Natureza da Operação"), PnFiscal);
  LbCfop->setObjectName(QStringLiteral("LbCfop"));
  LbCfop->setToolTip(QStringLiteral("Click aqui para Editar a Tabela de Indicação"));
  LbCfop->setFlat(true);
  const QString rotulos[] = {QStringLiteral("Número "), QStringLiteral("Emissão"), QStringLiteral("Data Ent / Saída"),
                             QStringLiteral("Hora Ent / Saída"), QStringLiteral("CFOP")};
  // Same order as rotulos: one index places a label in row 0 and its edit in row 1.
  QWidget* edits[] = {EdNumero, DBEdit38, DataES, DBEdit2, EdCFOP};
  for (int i = 0; i < 5; ++i) {
    topo->addWidget(new QLabel(rotulos[i], PnFiscal), 0, i);
    topo->addWidget(edits[i], 1, i);
  }
  topo->addWidget(LbCfop, 0, 5);
  topo->addWidget(EdNatureza, 1, 5);
  auto* marcas = new QHBoxLayout;
  corpo->addLayout(marcas);
  CkEntrada = new QRadioButton(QStringLiteral("Nota de Entrada"), PnFiscal);
  CkEntrada->setObjectName(QStringLiteral("CkEntrada"));
  CkSaida = new QRadioButton(QStringLiteral("Nota de Saída"), PnFiscal);
  CkSaida->setObjectName(QStringLiteral("CkSaida"));
  CkImprimeLivre = new QCheckBox(QStringLiteral("Imprima na Nota o Campo Livre da Movimentação"), PnFiscal);
  CkImprimeLivre->setObjectName(QStringLiteral("CkImprimeLivre"));
  CkInverta = new QCheckBox(QStringLiteral("Inverta Icms com Icms Substituição"), PnFiscal);
  CkInverta->setObjectName(QStringLiteral("CkInverta"));
  EdIss = editNfv(PnFiscal, QStringLiteral("EdIss"), 8);
  // A starting value that the constructor replaces with the company's rate, and Abrir with the
  // caller's when that is not 0.
  EdIss->setText(QStringLiteral("5"));
  EdIss->setMaximumWidth(60);
  for (QWidget* w : std::initializer_list<QWidget*>{CkEntrada, CkSaida, CkImprimeLivre}) marcas->addWidget(w);
  marcas->addStretch();
  marcas->addWidget(new QLabel(QStringLiteral("% ISS"), PnFiscal));
  marcas->addWidget(EdIss);
  marcas->addWidget(CkInverta);

  // " Cálculo do Imposto ": five amounts a row.
  auto* imposto = new QGroupBox(QStringLiteral(" Cálculo do Imposto "), PnFiscal);
  imposto->setObjectName(QStringLiteral("GrImposto"));
  auto* gi = new QGridLayout(imposto);
  // Each amount takes a label row and an edit row. Index 7 goes to column 2, with its label in row
  // 2 and its edit in row 3.
  for (int i = 0; i < 10; ++i) {
    const MontanteNfv& m = kMontantesNfv[i];
    QLineEdit* e = ligar(editNfv(imposto, QLatin1String(m.nome)), m.coluna);
    e->setAlignment(Qt::AlignRight);
    // The products value and the total are skipped by Tab.
    if (i == 4 || i == 9) e->setFocusPolicy(Qt::ClickFocus);
    gi->addWidget(new QLabel(QString::fromUtf8(m.rotulo), imposto), (i / 5) * 2, i % 5);
    gi->addWidget(e, (i / 5) * 2 + 1, i % 5);
  }
  corpo->addWidget(imposto);

  // " Transportador ".
  auto* transporte = new QGroupBox(QStringLiteral(" Transportador "), PnFiscal);
  transporte->setObjectName(QStringLiteral("GrTransportador"));
  auto* gt = new QGridLayout(transporte);
  DbgTransportadora = new QComboBox(transporte);
  DbgTransportadora->setObjectName(QStringLiteral("DbgTransportadora"));
  DbgTransportadora->setEditable(true);
  DbgTransportadora->setMinimumWidth(240);
  Caminhao = new QPushButton(QStringLiteral("Transportadora"), transporte);
  Caminhao->setObjectName(QStringLiteral("Caminhao"));
  Caminhao->setToolTip(QStringLiteral("Tabela de Transportadora"));
  gt->addWidget(new QLabel(QStringLiteral("Nome / Razão Social"), transporte), 0, 0, 1, 2);
  gt->addWidget(DbgTransportadora, 1, 0, 1, 2);
  // The carrier's name fills columns 0 and 1 of the first row pair, so the edits start at column
  // 2. The 13 fields fall as five, seven and one, ending in grid row 5, which is why the freight
  // line sits in row 6.
  int coluna = 2, linha = 0;
  for (const TextoNfv& t : kTransporteNfv) {
    QLineEdit* e = ligar(editNfv(transporte, QStringLiteral("Ed") + QLatin1String(t.coluna), t.tamanho), t.coluna);
    if (QLatin1String(t.coluna) == QLatin1String("transcgc")) e->setMinimumWidth(150);
    if (t.tamanho == 2) {
      e->setMaximumWidth(40);
      // textEdited comes from typing and not from setText, so the handler does not call itself and
      // loaded values are left as they are.
      connect(e, &QLineEdit::textEdited, e, [e](const QString& s) { e->setText(s.toUpper()); });
    }
    gt->addWidget(new QLabel(QString::fromUtf8(t.rotulo), transporte), linha * 2, coluna);
    gt->addWidget(e, linha * 2 + 1, coluna);
    if (++coluna == 7) {
      coluna = 0;
      ++linha;
    }
  }
  auto* frete = new QHBoxLayout;
  frete->addWidget(new QLabel(QStringLiteral("  Frete por Conta"), transporte));
  RdEmitente = new QRadioButton(QStringLiteral("1) Emitente"), transporte);
  RdEmitente->setObjectName(QStringLiteral("RdEmitente"));
  // Checked before the toggled handlers are connected, so this does not write m_frete;
  // mostrarCabecalho sets it.
  RdEmitente->setChecked(true);
  RdDestinatario = new QRadioButton(QStringLiteral("2) Destinatário"), transporte);
  RdDestinatario->setObjectName(QStringLiteral("RdDestinatario"));
  frete->addWidget(RdEmitente);
  frete->addWidget(RdDestinatario);
  frete->addStretch();
  frete->addWidget(Caminhao);
  gt->addLayout(frete, 6, 0, 1, 7);
  corpo->addWidget(transporte);

  // " Insformações Complementares ".
  auto* complemento = new QGroupBox(QStringLiteral(" Insformações Complementares "), PnFiscal);
  auto* gc = new QGridLayout(complemento);
  // Two observations share a row: number 4 gets row 1, with its label in column 2 and its edit in
  // column 3.
  for (int n = 1; n <= 6; ++n) {
    QLineEdit* e = editNfv(complemento, QStringLiteral("EdObs%1").arg(n), 50);
    Campos.insert(QStringLiteral("obs%1").arg(n), e);
    gc->addWidget(new QLabel(QStringLiteral("Obs %1").arg(n), complemento), (n - 1) / 2, ((n - 1) % 2) * 2);
    gc->addWidget(e, (n - 1) / 2, ((n - 1) % 2) * 2 + 1);
  }
  corpo->addWidget(complemento);

  auto* botoes = new QHBoxLayout;
  corpo->addLayout(botoes);
  // Takes the member pointer by reference and fills it. With auto-default off, Enter stays with
  // keyPressEvent and does not press a button of the dialog's choosing.
  const auto botao = [this, botoes](QPushButton*& b, const char* nome, const char* texto) {
    b = new QPushButton(QString::fromUtf8(texto), PnFiscal);
    b->setObjectName(QLatin1String(nome));
    b->setAutoDefault(false);
    botoes->addWidget(b);
  };
  botao(Obs, "Obs", "Observação");
  botao(Calcular, "Calcular", "&Total");
  botoes->addStretch();
  botao(PreviewFiscal, "PreviewFiscal", "Previe&w");
  botao(ImprimirFiscal, "ImprimirFiscal", "&Print");
  botao(SaidaFiscal, "SaidaFiscal", "Esc");

  // "Observações do Topo da Nota": over the window, hidden until asked for.
  PnObservacao = new QFrame(this);
  PnObservacao->setObjectName(QStringLiteral("PnObservacao"));
  PnObservacao->setFrameShape(QFrame::Box);
  // The panel lies over the other widgets outside any layout, so without a filled background they
  // would show through.
  PnObservacao->setAutoFillBackground(true);
  auto* go = new QVBoxLayout(PnObservacao);
  go->addWidget(new QLabel(QStringLiteral("Observações do Topo da Nota"), PnObservacao));
  for (int n = 1; n <= 6; ++n) {
    QLineEdit* e = editNfv(PnObservacao, QLatin1String(kObsCabNfv[n - 1]), 150);
    e->setMinimumWidth(520);
    Campos.insert(QStringLiteral("obs%1cab").arg(n), e);
    go->addWidget(e);
  }
  SaidaObservacao = new QPushButton(QStringLiteral("Esc"), PnObservacao);
  SaidaObservacao->setObjectName(QStringLiteral("SaidaObservacao"));
  SaidaObservacao->setAutoDefault(false);
  go->addWidget(SaidaObservacao, 0, Qt::AlignRight);
  PnObservacao->adjustSize();
  PnObservacao->hide();

  // Handlers.
  connect(EdCFOP, &QLineEdit::editingFinished, m_fim.Contexto(), [this] { EdCFOPExit(); });
  connect(EdNatureza->lineEdit(), &QLineEdit::editingFinished, m_fim.Contexto(), [this] { EdNaturezaExit(); });
  // Picking from the list and leaving the edit lead to the same handler. If both happen, the
  // lookup is just repeated with the same text.
  connect(EdNatureza, &QComboBox::activated, this, [this] { EdNaturezaExit(); });
  connect(DbgTransportadora, &QComboBox::activated, this, [this] { DbgTransportadoraExit(); });
  connect(DbgTransportadora->lineEdit(), &QLineEdit::editingFinished, m_fim.Contexto(),
          [this] { DbgTransportadoraExit(); });
  connect(LbCfop, &QPushButton::clicked, this, &TNotaFiscalVenda::LbCfopClick);
  connect(Caminhao, &QPushButton::clicked, this, &TNotaFiscalVenda::CaminhaoClick);
  // toggled also comes when code changes the button. Just the button that becomes checked writes
  // m_frete, so the one being released cannot overwrite it.
  connect(RdEmitente, &QRadioButton::toggled, this, [this](bool v) {
    if (v) m_frete = QStringLiteral("1");
  });
  connect(RdDestinatario, &QRadioButton::toggled, this, [this](bool v) {
    if (v) m_frete = QStringLiteral("2");
  });
  for (QLineEdit* d : {DBEdit38, DataES})
    connect(d, &QLineEdit::editingFinished, m_fim.Contexto(), [this, d] { DataValida(d); });
  connect(Obs, &QPushButton::clicked, this, &TNotaFiscalVenda::ObsClick);
  connect(SaidaObservacao, &QPushButton::clicked, this, &TNotaFiscalVenda::SaidaObservacaoClick);
  connect(Calcular, &QPushButton::clicked, this, [] {
    if (FormProceda) FormProceda->ChamaCalculadora(QStringLiteral("N"));
  });
  // Both buttons run the same checks and the same write; the letter decides whether the window is
  // hidden and is passed on to the print routine.
  connect(PreviewFiscal, &QPushButton::clicked, this, [this] { PreviewFiscalClick(QStringLiteral("V")); });
  connect(ImprimirFiscal, &QPushButton::clicked, this, [this] { PreviewFiscalClick(QStringLiteral("P")); });
  connect(SaidaFiscal, &QPushButton::clicked, this, &QWidget::close);
  // Entering an edit colours it light yellow; leaving gives it back.
  for (QLineEdit* e : findChildren<QLineEdit*>()) e->installEventFilter(this);
}

bool TNotaFiscalVenda::eventFilter(QObject* objeto, QEvent* evento) {
  if (auto* e = qobject_cast<QLineEdit*>(objeto)) {
    // Read-only edits are left out so that the number keeps the silver that showEvent gives it
    // when the user may not change it.
    if (evento->type() == QEvent::FocusIn && !e->isReadOnly())
      e->setStyleSheet(QStringLiteral("background-color:#FFFF80"));
    else if (evento->type() == QEvent::FocusOut && !e->isReadOnly())
      e->setStyleSheet(QString());
  }
  // Delete in the carrier list clears the carrier.
  if (objeto == DbgTransportadora->lineEdit() && evento->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Delete) {
    // Returning true keeps the edit from also deleting one character. The carrier's other fields
    // stay as they are.
    DbgTransportadora->setEditText(QString());
    return true;
  }
  if ((evento->type() == QEvent::KeyPress || evento->type() == QEvent::MouseMove) && FormProceda)
    ReiniciarTimer(FormProceda->TempoFilme);
  return QDialog::eventFilter(objeto, evento);
}

// A key gets here only when the focused widget has not consumed it.
void TNotaFiscalVenda::keyPressEvent(QKeyEvent* evento) {
  if (FormProceda) ReiniciarTimer(FormProceda->TempoFilme);
  switch (evento->key()) {
    case Qt::Key_Escape:
      // Escape closes the innermost thing first: the observation panel if it is open, otherwise
      // the window.
      if (PnObservacao->isVisible())
        SaidaObservacaoClick();
      else
        close();
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
      QWidget* foco = QApplication::focusWidget();
      // QAbstractButton also covers the radio buttons and check boxes, so Enter works on them as a
      // click.
      if (auto* b = qobject_cast<QAbstractButton*>(foco)) {
        b->click();
        return;
      }
      // The last top observation closes its panel; the last observation
      // goes back to the number.
      if (foco == Campos.value(QStringLiteral("obs6cab"))) {
        SaidaObservacaoClick();
        return;
      }
      if (foco == Campos.value(QStringLiteral("obs6"))) {
        TFormProceda::FocaControle(EdNumero);
        return;
      }
      focusNextChild();
      return;
    }
    default:
      QDialog::keyPressEvent(evento);
  }
}

void TNotaFiscalVenda::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  // Ends a wait cursor the caller may have set while the window was loading; with none set it does
  // nothing.
  QApplication::restoreOverrideCursor();
  // Read-only stops typing, not setText, so Abrir and checarNumero can still set the number for a
  // user without this right.
  if (FormProceda && !FormProceda->TemDireito(QStringLiteral("alterarsequencianotafiscal"))) {
    EdNumero->setReadOnly(true);
    EdNumero->setStyleSheet(QStringLiteral("background-color:silver"));
  }
  TFormProceda::FocaControle(EdCFOP);
  TFormProceda::FocaControle(EdNumero);
}

// ---------------------------------------------------------------------------
// Header values

double TNotaFiscalVenda::valor(const char* coluna) const {
  // Reads the text on the screen, so an amount typed by the user is the one that is saved and
  // printed.
  return RotinasNumero::TextoParaValor(Campos.value(QLatin1String(coluna))->text());
}

void TNotaFiscalVenda::definirValor(const char* coluna, double v) {
  // The text shown is what cabecalho() reads back later, so decimals beyond the second are not
  // carried on.
  Campos.value(QLatin1String(coluna))->setText(dinheiroNfv(v));
}

// Sets every edit in Campos, and a column absent from the map comes out blank. Abrir therefore has
// to finish the map before this call.
void TNotaFiscalVenda::mostrarCabecalho(const QMap<QString, QString>& dados) {
  for (auto it = Campos.cbegin(); it != Campos.cend(); ++it) {
    const QString v = dados.value(it.key());
    if (it.value() == DBEdit38 || it.value() == DataES)
      it.value()->setText(textoDataNfv(dataNfv(v)));
    else
      it.value()->setText(v);
  }
  for (const MontanteNfv& m : kMontantesNfv) definirValor(m.coluna, dados.value(QLatin1String(m.coluna)).toDouble());
  EdNatureza->setEditText(dados.value(QStringLiteral("natureza")));
  DbgTransportadora->setEditText(dados.value(QStringLiteral("transnome")));
  m_frete = dados.value(QStringLiteral("frete")).trimmed();
  // Without a stored choice the freight falls to the sender. m_frete is set before the button,
  // because checking a button that is already checked sends no toggled.
  if (m_frete.isEmpty()) m_frete = QStringLiteral("1");
  (m_frete == QLatin1String("2") ? RdDestinatario : RdEmitente)->setChecked(true);
  (dados.value(QStringLiteral("saida")) == QLatin1String("T") ? CkSaida : CkEntrada)->setChecked(true);
}

// The reverse of mostrarCabecalho: dates go out as real dates, or null when they cannot be read,
// and amounts as numbers.
QMap<QString, QVariant> TNotaFiscalVenda::cabecalho() const {
  QMap<QString, QVariant> r;
  for (auto it = Campos.cbegin(); it != Campos.cend(); ++it) {
    if (it.value() == DBEdit38 || it.value() == DataES) {
      const QDate d = dataNfv(it.value()->text());
      r.insert(it.key(), d.isValid() ? QVariant(d) : QVariant());
    } else {
      r.insert(it.key(), it.value()->text());
    }
  }
  // Overwrites the text versions that the loop has just put under the same keys.
  for (const MontanteNfv& m : kMontantesNfv) r.insert(QLatin1String(m.coluna), valor(m.coluna));
  r.insert(QStringLiteral("natureza"), EdNatureza->currentText());
  r.insert(QStringLiteral("transnome"), DbgTransportadora->currentText());
  r.insert(QStringLiteral("frete"), m_frete);
  // The two flags are opposites and both come from CkSaida, so exactly one of them is T.
  r.insert(QStringLiteral("saida"), CkSaida->isChecked() ? QStringLiteral("T") : QStringLiteral("F"));
  r.insert(QStringLiteral("entrada"), CkSaida->isChecked() ? QStringLiteral("F") : QStringLiteral("T"));
  return r;
}

// ---------------------------------------------------------------------------
// Opening

void TNotaFiscalVenda::Abrir(const QString& numeroNota, const QString& empresa, const QString& numeroDocumento,
                             const QString& cfop, double baseIcms, double valorIcms, double valorIpi,
                             double baseIcmsSubs, double valorIcmsSubs, double aliquotaIss, const QString& origem) {
  // The map is built in layers: the stored header first, then the document, the company's texts
  // and the caller's amounts. A later insert wins, so moving a step changes which source prevails.
  TFormProceda& p = *FormProceda;
  // Kept as the caller gave it, even when it is not a code of the nature table; later steps
  // compare it with kLumeNegroNfv.
  NaturezaNota = cfop;
  NumeroDocumentoNota = numeroDocumento;
  EmpresaNota = empresa;
  OrigemNota = origem;
  // A rate of 0 means not given and keeps the one from the constructor.
  if (aliquotaIss != 0) EdIss->setText(agrupadoNfv(aliquotaIss));
  QMap<QString, QString> dados;
  // Each read on its own: one that fails (a table missing on this
  // installation) leaves the others' values.
  const auto ler = [&p](const std::function<void()>& leitura) {
    try {
      leitura();
    } catch (const ErroBanco& e) {
      p.RegistraLog(QStringLiteral("Nota Fiscal"), e.Mensagem);
    }
  };
  ler([&] {
    // Filling an empty combo box selects its first entry. mostrarCabecalho puts the right text in
    // afterwards.
    EdNatureza->clear();
    EdNatureza->addItems(DescricoesNatureza(p.VarnelRede));
  });
  ler([&] {
    DbgTransportadora->clear();
    DbgTransportadora->addItems(NomesTransportadoras(p.VarnelRede));
  });
  // Reset first, so that a failed read leaves an empty document and not the one from an earlier
  // opening.
  Documento = TDocumentoNota{};
  ler([&] { Documento = LerDocumentoNota(p.VarnelRede, origem, numeroDocumento, empresa); });
  // This assignment replaces the whole map, so it has to come before the first insert.
  ler([&] { dados = LerDadosNota(p.VarnelLocal); });
  TServicosNota servicos;
  ler([&] { servicos = SomaServicosNota(p.Tmp); });
  TotalServicosIss = servicos.ComIss;
  TotalServicosSemIss = servicos.SemIss;
  // For this special kind the products value, the total, the CFOP and the nature stay as the
  // stored header has them.
  if (cfop != kLumeNegroNfv) {
    // The services sum is the starting value. Other origins replace it with the sum of the detail
    // lines, and if that read fails the services sum remains.
    double produtos = servicos.Todos;
    if (origem != QLatin1String("Oficina Servico Produto")) ler([&] { produtos = SomaDetalheNota(p.Tmp); });
    dados.insert(QStringLiteral("valorprodutos"), QString::number(produtos, 'f', 4));
    dados.insert(QStringLiteral("valortotal"), QString::number(Documento.Total, 'f', 4));
    ler([&] {
      const QString descricao = DescricaoDaNatureza(p.VarnelRede, cfop);
      // Code and description change together or not at all: an unknown CFOP keeps the stored pair.
      if (descricao.isEmpty()) return;
      dados.insert(QStringLiteral("cfop"), cfop);
      dados.insert(QStringLiteral("natureza"), descricao);
    });
  }
  // The company's observation lines; an empty one keeps the last invoice's.
  const QString* obs[6] = {&Obs1, &Obs2, &Obs3, &Obs4, &Obs5, &Obs6};
  for (int n = 0; n < 6; ++n)
    if (!obs[n]->isEmpty()) dados.insert(QStringLiteral("obs%1").arg(n + 1), *obs[n]);
  // The date shown on the main form counts as today; the system date is used when that text cannot
  // be read.
  const QDate hoje = dataNfv(p.DataDisplay.Text).isValid() ? dataNfv(p.DataDisplay.Text) : QDate::currentDate();
  dados.insert(QStringLiteral("emissao"), (Documento.Emissao.isValid() ? Documento.Emissao : hoje).toString(QStringLiteral("dd/MM/yyyy")));
  // Unlike the issue date, this one has no fallback: a document without a date leaves the field
  // blank.
  dados.insert(QStringLiteral("dataes"), Documento.Emissao.toString(QStringLiteral("dd/MM/yyyy")));
  // Cut to the five characters the edit allows: 14:05:33 becomes 14:05.
  dados.insert(QStringLiteral("horaes"), QTime::currentTime().toString(QStringLiteral("hh:mm:ss")).left(5));
  dados.insert(QStringLiteral("valoripi"), QString::number(valorIpi, 'f', 4));
  if (dados.value(QStringLiteral("frete")).trimmed().isEmpty()) dados.insert(QStringLiteral("frete"), QStringLiteral("1"));
  dados.insert(QStringLiteral("baseicms"), QString::number(baseIcms, 'f', 4));
  dados.insert(QStringLiteral("valoricms"), QString::number(valorIcms, 'f', 4));
  dados.insert(QStringLiteral("baseicmssubs"), QString::number(baseIcmsSubs, 'f', 4));
  dados.insert(QStringLiteral("valoricmssubs"), QString::number(valorIcmsSubs, 'f', 4));
  const bool saida = NotaDeSaida(Documento.Tipo, origem);
  dados.insert(QStringLiteral("saida"), saida ? QStringLiteral("T") : QStringLiteral("F"));
  // Just a document with freight replaces the stored amount.
  if (Documento.Frete > 0) dados.insert(QStringLiteral("valorfrete"), QString::number(Documento.Frete, 'f', 4));
  mostrarCabecalho(dados);
  EdNumero->setText(numeroNota);

  // Sized to its panel, centred on the screen.
  adjustSize();
  if (const QScreen* tela = QGuiApplication::primaryScreen())
    move(tela->availableGeometry().center() - rect().center());
}

void TNotaFiscalVenda::MostrarNotaFiscal(const QString& numeroNota, const QString& empresa,
                                         const QString& numeroDocumento, const QString& cfop, double baseIcms,
                                         double valorIcms, double valorIpi, double baseIcmsSubs,
                                         double valorIcmsSubs, double aliquotaIss, const QString& origem) {
  // All values are in place before exec() starts, so the user does not see the window half filled.
  Abrir(numeroNota, empresa, numeroDocumento, cfop, baseIcms, valorIcms, valorIpi, baseIcmsSubs, valorIcmsSubs,
        aliquotaIss, origem);
  exec();
}

// ---------------------------------------------------------------------------
// Header handlers

void TNotaFiscalVenda::EdCFOPExit() {
  // An unknown code changes nothing, so a nature typed by hand survives. The lookup is just a
  // help, so a database error is dropped and the fields keep their text.
  try {
    const QString descricao = DescricaoDaNatureza(FormProceda->VarnelRede, EdCFOP->text());
    if (descricao.isEmpty()) return;
    EdNatureza->setEditText(descricao);
    EdCFOP->setText(EdCFOP->text().trimmed());
  } catch (const ErroBanco&) {
  }
}

// The opposite lookup, from description to code. Text set by code does not raise editingFinished,
// so the two handlers do not set each other off.
void TNotaFiscalVenda::EdNaturezaExit() {
  try {
    const QString codigo = CodigoDaNatureza(FormProceda->VarnelRede, EdNatureza->currentText());
    if (!codigo.isEmpty()) EdCFOP->setText(codigo);
  } catch (const ErroBanco&) {
  }
}

void TNotaFiscalVenda::DbgTransportadoraExit() {
  QMap<QString, QString> t;
  try {
    t = LerTransportadora(FormProceda->VarnelRede, DbgTransportadora->currentText());
  } catch (const ErroBanco&) {
  }
  // Reached with an empty map when the carrier is unknown or the read failed; the fields typed by
  // hand then stay.
  if (t.isEmpty()) return;
  static const char* const pares[][2] = {{"transend", "endereco"}, {"transmun", "municipio"}, {"placa", "placa"},
                                         {"uf2", "uf"},            {"transcgc", "cnpj"},      {"transinsc", "inscricaoestadual"}};
  // Left is the key in Campos, right the column of the carrier table. A column that is empty there
  // blanks the field, while fields outside the list, such as uf1, are untouched.
  for (const auto& par : pares) Campos.value(QLatin1String(par[0]))->setText(t.value(QLatin1String(par[1])));
}

void TNotaFiscalVenda::LbCfopClick() {
  // The right is tested before the table opens, and the user is told when it is missing.
  if (!FormProceda->TemDireito(QStringLiteral("vernatureza"))) {
    MostrarMensagem(apelidoNfv() + QStringLiteral(", você não tem Direito a ver a Tabela de Natureza de Operação !!!"),
                    QStringLiteral("Atenção  !!!"), QStringLiteral("OK"));
    return;
  }
  Vizinhos().TabelasAdmin(QStringLiteral("EditarNatureza"), QString(), QString(), QString());
}

void TNotaFiscalVenda::CaminhaoClick() {
  Vizinhos().TabelasAdmin(QStringLiteral("EditarTransportadora"), QStringLiteral("M"), QString(), QString());
  try {
    // The editor may have added or renamed carriers, so the list is read again. clear() also
    // empties the edit part, so the typed name is kept here and put back.
    const QString atual = DbgTransportadora->currentText();
    DbgTransportadora->clear();
    DbgTransportadora->addItems(NomesTransportadoras(FormProceda->VarnelRede));
    DbgTransportadora->setEditText(atual);
  } catch (const ErroBanco&) {
  }
}

// The panel belongs to no layout, so it is centred by hand at each opening and raised above its
// siblings. It gets the focus on its first line.
void TNotaFiscalVenda::ObsClick() {
  PnObservacao->adjustSize();
  PnObservacao->move((width() - PnObservacao->width()) / 2, (height() - PnObservacao->height()) / 2);
  PnObservacao->show();
  PnObservacao->raise();
  TFormProceda::FocaControle(Campos.value(QStringLiteral("obs1cab")));
}

void TNotaFiscalVenda::SaidaObservacaoClick() {
  PnObservacao->hide();
  TFormProceda::FocaControle(Campos.value(QStringLiteral("baseicms")));
}

void TNotaFiscalVenda::DataValida(QLineEdit* edit) {
  const QString t = edit->text();
  // A date left blank is allowed. 31/02/24 fits the mask but is no date, so it goes on to the
  // refusal.
  if (mascaraVaziaNfv(t) || dataNfv(t).isValid()) return;
  // Cleared before the message: if showing it makes the edit report again, the blank date passes
  // without a second message.
  edit->setText(QString());
  MostrarMensagem(apelidoNfv() + QStringLiteral(", Data Invalida !!!"), kAtencao, QStringLiteral("ERRO"));
}

// ---------------------------------------------------------------------------
// Print and preview: the checks, then the one write, then the print

bool TNotaFiscalVenda::checarCliente() {
  TFormProceda& p = *FormProceda;
  // Same condition that lerParte uses to print the supplier in place of the customer, so the
  // customer's record is not checked here.
  if (TipoComFornecedor(Documento.Tipo) && p.NomeCliente.Text.isEmpty()) return true;
  if (!opcaoNfv(QStringLiteral("movnotafiscalclienteobrigatorio"))) return true;
  // A name set on the main form takes precedence over the document's customer, and lerParte
  // follows the same order.
  const QString fantasia = p.NomeCliente.Text.isEmpty() ? Documento.Cliente : p.NomeCliente.Text;
  const QMap<QString, QString> cliente = LerParteNota(p.VarnelRede, QStringLiteral("cliente"), fantasia);
  // Returns the names of the missing fields as one text; an empty text means the record is
  // complete enough.
  const QString faltando =
      CamposFaltandoCliente(opcaoNfv, [&cliente](const QString& coluna) { return cliente.value(coluna); });
  if (faltando.isEmpty()) return true;
  MostrarMensagem(apelidoNfv() + QStringLiteral(". Falta preencher os seguintes campos no cadastro do cliente ") +
                      faltando + QStringLiteral(" !!!"),
                  kAtencao, QStringLiteral("ERRO"));
  return false;
}

bool TNotaFiscalVenda::checarNumero() {
  const QString digitado = EdNumero->text().trimmed();
  // A blank number is accepted. PreviewFiscalClick then leaves the counter and the document's
  // number alone.
  if (digitado.isEmpty()) return true;
  // The normalised number goes back into the edit because the later steps read it from there.
  EdNumero->setText(NumeroNotaDigitado(digitado));
  if (NaturezaNota == kLumeNegroNfv || EdNumero->text().isEmpty()) return true;
  const QString empresa = Documento.Achado ? Documento.Empresa : EmpresaNota;
  const QString outro = DocumentoComMesmaNota(FormProceda->VarnelRede, EdNumero->text(), empresa, Documento);
  // The question is skipped when no other document has the number, or when the document's type is
  // one that may repeat it.
  if (outro.isEmpty() || TipoSemPerguntaDeRepeticao(Documento.Tipo)) return true;
  // A repeated number is not forbidden, just confirmed. Any answer but SIM sends the user back to
  // the number with nothing written.
  if (MostrarMensagem(QStringLiteral("Número da Nota Fiscal já Existe no Documento [") + outro +
                          QStringLiteral("], tem certeza que quer repetir ?"),
                      kCaixaNfv, QStringLiteral("?")) == QLatin1String("SIM"))
    return true;
  TFormProceda::FocaControle(EdNumero);
  return false;
}

// The key has two outcomes for the caller: filled, it is handed to the write; empty, there is
// nothing to mark.
bool TNotaFiscalVenda::checarReimpressao(QString& chave) {
  const bool livro = OrigemNota == QLatin1String("Control");
  chave = ChaveReimpressaoNota(OrigemNota, EdNumero->text(), Documento.Empresa, Documento.Numero);
  // Without a document (or, for the ledger, a number) there is nothing to mark.
  if (livro ? EdNumero->text().isEmpty() : Documento.Numero.isEmpty()) {
    chave.clear();
    return true;
  }
  // First print: the key stays filled and goes along with the write.
  if (!NotaJaImpressa(FormProceda->VarnelRede, chave)) return true;
  // The mark already exists, so it must not be written again. What remains is the release by
  // password, whose answer decides whether the print goes on.
  chave.clear();
  MostrarMensagem(apelidoNfv() + QStringLiteral(", Nota Fiscal ") +
                      (livro ? EdNumero->text() : Documento.Empresa + QLatin1Char(' ') + Documento.Numero) +
                      QStringLiteral(" já foi impressa será necessário entrar com a Senha de Liberação !!!"),
                  kAtencao, QStringLiteral("ERRO"));
  return PedirLiberacao(QStringLiteral("Reimpressão de Nota Fiscal"), QStringLiteral("movimentoreimprimirnota"),
                        QStringLiteral("Reimpressão de Nota Fiscal !!!"), false, 0, 0, QString());
}

// Reports back through its arguments: registrar asks for a log entry once the write is done, and
// contador is the old counter that this entry quotes.
bool TNotaFiscalVenda::checarSequencia(bool& registrar, QString& contador) {
  registrar = false;
  if (EdNumero->text().isEmpty()) return true;
  contador = ContadorNotaFiscal(FormProceda->VarnelRede);
  const qint64 numero = DigitosDaNota(EdNumero->text());
  // The document's present number is passed along with the counter and the typed number, all as
  // integers. A counter with no readable number counts as 0.
  if (!ForaDaSequenciaNota(contador.toLongLong(), DigitosDaNota(Documento.NF), numero)) return true;
  if (MostrarMensagem(PerguntaSequenciaNota(apelidoNfv(), contador, numero), kCaixaNfv, QStringLiteral("?")) ==
      QLatin1String("SIM")) {
    // Just remembered here, because the invoice may still be refused by lerParte or fail in the
    // write; the log entry is made after both.
    registrar = true;
    return true;
  }
  TFormProceda::FocaControle(EdNumero);
  return false;
}

// Fills the customer columns of the work row, and for service invoices also works as the last
// check, so it runs before anything is written.
bool TNotaFiscalVenda::lerParte(bool servico, QMap<QString, QVariant>& linha) {
  TFormProceda& p = *FormProceda;
  const QString nomeCliente = p.NomeCliente.Text;
  // The supplier is printed just when the type allows it and no customer name is set on the main
  // form.
  const bool fornecedor = TipoComFornecedor(Documento.Tipo) && nomeCliente.isEmpty();
  const QMap<QString, QString> parte =
      LerParteNota(p.VarnelRede, fornecedor ? QStringLiteral("fornec") : QStringLiteral("cliente"),
                   nomeCliente.isEmpty() ? Documento.Cliente : nomeCliente);
  const auto v = [&parte](const char* coluna) { return parte.value(QLatin1String(coluna)); };
  if (fornecedor) {
    linha.insert(QStringLiteral("cliente"), v("nome"));
    linha.insert(QStringLiteral("cpfcgc"), DocumentoFornecedorNota(v("cgc"), v("cpf")));
    linha.insert(QStringLiteral("endereco"), v("endereco"));
  } else {
    linha.insert(QStringLiteral("cliente"),
                 NomeClienteNota(v("nome"), v("fantasia"), opcaoNfv(QStringLiteral("notafiscalcomfantasia"))));
    if (servico) {
      const TDocumentoServicoNota d = DocumentoClienteServicoNota(v("cgc"), v("cpf"), v("identidade"));
      // A wrong tax number stops a service invoice here, with the focus on the CFOP. Invoices of
      // goods take the text from DocumentoClienteNota without this refusal.
      if (d.Resultado != ChecagemDocumentoNota::Valido) {
        MostrarMensagem(apelidoNfv() + (d.Resultado == ChecagemDocumentoNota::CnpjIncorreto
                                            ? QStringLiteral(", CNPJ incorreto. Verifique !!!")
                                            : QStringLiteral(", CPF incorreto. Verifique !!!")),
                        kAtencao, QStringLiteral("OK"));
        TFormProceda::FocaControle(EdCFOP);
        return false;
      }
      linha.insert(QStringLiteral("cpfcgc"), d.Texto);
    } else {
      linha.insert(QStringLiteral("cpfcgc"), DocumentoClienteNota(v("cgc"), v("cpf"), v("identidade")));
    }
    // The number is joined with a space here; the supplier's address above goes without one.
    linha.insert(QStringLiteral("endereco"), v("endereco") + QLatin1Char(' ') + v("numero"));
  }
  linha.insert(QStringLiteral("bairro"), v("bairro"));
  linha.insert(QStringLiteral("cep"), v("cep"));
  linha.insert(QStringLiteral("municipio"), v("cidade"));
  linha.insert(QStringLiteral("fonefax"), v("fonecomercial") + QLatin1Char(' ') + v("fax"));
  linha.insert(QStringLiteral("uf"), v("uf"));
  linha.insert(QStringLiteral("inscricaoestadual"), v("inscricaoestadual"));
  return true;
}

// Runs after the write because it prints Documento.NF, which may just have been filled. It adds to
// the row that lerParte started.
void TNotaFiscalVenda::preencherImpNota(bool servico, QMap<QString, QVariant>& linha) {
  const QMap<QString, QVariant> c = cabecalho();
  static const char* const doCabecalho[] = {
      "cfop",         "natureza",    "baseicms",      "valoricms",  "baseicmssubs", "valoricmssubs", "valorprodutos",
      "valorfrete",   "valorseguro", "outrasdespesas", "valoripi",  "valortotal",   "transnome",     "frete",
      "placa",        "uf1",         "uf2",           "transcgc",   "transend",     "transmun",      "transinsc",
      "transqtde",    "transespecie", "transmarca",   "transnumero", "transpesobruto", "transpesoliquido"};
  // The entry or exit date and time are not in this list; PreviewFiscalClick hands them directly
  // to the print form.
  for (const char* coluna : doCabecalho) linha.insert(QLatin1String(coluna), c.value(QLatin1String(coluna)));
  for (int n = 1; n <= 6; ++n)
    for (const QString& k : {QStringLiteral("obs%1").arg(n), QStringLiteral("obs%1cab").arg(n)})
      linha.insert(k, c.value(k));
  linha.insert(QStringLiteral("empresa"), Documento.Achado ? Documento.Empresa : EmpresaNota);
  linha.insert(QStringLiteral("numeronota"), NumeroNotaImpresso(Documento.NF));
  linha.insert(QStringLiteral("numero"), Documento.Numero);
  // The invoice has a box for each direction, and the XX goes to just one of the two columns.
  linha.insert(CkSaida->isChecked() ? QStringLiteral("saida") : QStringLiteral("entrada"), QStringLiteral("XX"));
  if (c.value(QStringLiteral("emissao")).isValid()) linha.insert(QStringLiteral("emissao"), c.value(QStringLiteral("emissao")));
  // The ledger's print has no document and so no instalments.
  if (!Documento.Achado) return;
  const auto parcelas = LerParcelasNota(FormProceda->VarnelRede, FormProceda->ConexaoFormas(), Documento);
  for (int n = 1; n <= 6; ++n) {
    // The array counts from 0 and the columns from 1, so instalment 2 sits at index 1 and fills
    // fatura2, vencimentofatura2 and valorfatura2. Empty places add nothing.
    const TParcelaNota& p = parcelas[size_t(n - 1)];
    if (!p.Preenchida) continue;
    linha.insert(QStringLiteral("fatura%1").arg(n), p.Fatura);
    if (p.Vencimento.isValid()) linha.insert(QStringLiteral("vencimentofatura%1").arg(n), p.Vencimento);
    linha.insert(QStringLiteral("valorfatura%1").arg(n), p.Valor);
  }
  (void)servico;
}

// Lays out the descriptions in memory and counts the lines they take, since one long description
// can fill several lines of the form.
int TNotaFiscalVenda::estimarPaginas(const TLayoutNotaFiscal& layout, const QStringList& descricoes) const {
  // The descriptions wrapped as the invoice prints them: the layout's font,
  // the description column's width.
  QTextDocument memo;
  // The default margin would narrow the text and wrap it earlier than the column does.
  memo.setDocumentMargin(0);
  QFont fonte = memo.defaultFont();
  const QString letra = layout.Texto(QStringLiteral("FonteLetra")).trimmed();
  // A layout without a font name or size keeps the document's default for that part.
  if (!letra.isEmpty()) fonte.setFamily(letra);
  if (layout.Inteiro(QStringLiteral("FonteSize")) > 0) fonte.setPointSize(layout.Inteiro(QStringLiteral("FonteSize")));
  memo.setDefaultFont(fonte);
  // A width below 1 is raised to 1, so the text always has a positive width to wrap in.
  memo.setTextWidth(std::max(1, layout.Inteiro(QStringLiteral("CDEWidth"))));
  int linhas = 0;
  for (const QString& d : descricoes) {
    if (d.isEmpty()) continue;
    memo.setPlainText(d);
    (void)memo.size();
    // The size() call above makes the document lay itself out; line counts would not be ready
    // without it. A description with a paragraph wrapped to three lines and a blank one adds 3 + 1
    // = 4.
    for (QTextBlock b = memo.begin(); b.isValid(); b = b.next()) linhas += std::max(1, b.layout()->lineCount());
  }
  return PaginasEstimadasNota(linhas, NotaFiscalQtdeItens);
}

void TNotaFiscalVenda::PreviewFiscalClick(const QString& modo) {
  TFormProceda& p = *FormProceda;
  // Decides between the two print forms and which of the financial updates applies.
  const bool servico = OrigemNota == kOficinaProdutoServicoNfv;
  QMap<QString, QVariant> linha;
  bool registrar = false;
  QString contador, chave;
  TLayoutNotaFiscal layout;
  std::vector<TItemNota> itens;
  try {
    // These two come before the wait cursor because they may open a message or a question.
    if (!checarCliente() || !checarNumero()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The && stops at the first refusal, so the user is not asked further questions about an
    // invoice that will not be printed.
    const bool seguir = checarReimpressao(chave) && checarSequencia(registrar, contador) && lerParte(servico, linha);
    // Read ahead of the write, so a layout that cannot be read stops the run while nothing has
    // been saved.
    if (seguir && !servico) layout = LerLayoutNotaFiscal(p.VarnelLocal);
    if (!seguir) {
      QApplication::restoreOverrideCursor();
      return;
    }
    // Everything asked: the one write.
    const QString numero = EdNumero->text();
    TGravacaoNota g;
    g.NumeroNota = numero;
    g.Documento = Documento;
    // Without a number, the counter, the document's number and the titles are left alone. The
    // nature and the reprint key below do not depend on it.
    if (!numero.isEmpty()) {
      // With no number stored and 5120 typed, the counter and the document are both updated. With
      // 5120 already stored and typed again, neither is.
      g.AtualizarContador = DigitosDaNota(Documento.NF) != DigitosDaNota(numero);
      g.GravarNumeroDocumento = Documento.Achado && Documento.NF.isEmpty();
      g.Emissao = QDateTime::fromString(p.DataHoraDisplay.Text, QStringLiteral("dd/MM/yyyy hh:mm:ss"));
      if (!g.Emissao.isValid()) g.Emissao = QDateTime::currentDateTime();
      if (g.GravarNumeroDocumento) {
        // The titles are collected just when the document is about to get its number; a later
        // reprint skips this read.
        g.Titulos = TitulosDaNota(p.VarnelRede, Documento.Numero, Documento.Empresa,
                                  p.MultiEmpresa.Text == QLatin1String("S"));
        const bool financeiro = opcaoNfv(QStringLiteral("movnotafiscalalterafinanceiro"));
        // One option drives both flags, and servico splits them, so at most one is set.
        g.Ocorrencias = financeiro && !servico;
        g.RenomearTitulos = financeiro && servico;
      }
      g.NumeroNosTitulos = Documento.Achado;
      g.TituloDoLivro = OrigemNota == QLatin1String("Control") && !NumeroDocumentoNota.trimmed().isEmpty();
    }
    // A document without a nature receives the CFOP from the edit; one already stored is kept.
    g.GravarNatureza = Documento.Achado && Documento.Natureza.isEmpty();
    g.Cfop = EdCFOP->text().trimmed();
    g.ChaveReimpressao = chave;
    // The record holds its own copy of the document, so the ledger's number goes into the write
    // without changing Documento.
    if (g.TituloDoLivro) g.Documento.Numero = NumeroDocumentoNota.trimmed();
    GravarNotaFiscal(g);
    // The copies in memory follow only after the write succeeded. Pressing the button again then
    // finds the document numbered and does not number it twice.
    if (g.GravarNumeroDocumento) Documento.NF = numero;
    if (g.GravarNatureza) Documento.Natureza = g.Cfop;
    // Logged after the write, so the entry describes a change that has really been made.
    if (registrar) p.RegistraLog(QStringLiteral("Númeração de Nota Fiscal"), DetalheSequenciaNota(contador, numero));
    // Abrir starts from this stored header, so carrier and observation texts come back as the
    // starting values of the next invoice.
    GravarDadosNota(p.VarnelLocal, cabecalho());
    p.NumeroNota.Text = numero;
    if (!servico) {
      // The lines read once: for the page estimate and for the print.
      QStringList descricoes;
      // Read within the try, before the form is made, so a failure ends in the same message as the
      // write.
      for (const TLinhaTrabalhoNota& l :
           LerItensTrabalhoNota(p.Tmp, QStringLiteral("detalhe"), QStringLiteral("DETALHADA"))) {
        descricoes << l.Item.Descricao;
        itens.push_back(l.Item);
      }
      // Starts from 0 so that an earlier invoice's range does not remain when the estimate gives
      // no pages.
      p.NotaInicio.Text = p.NotaFim.Text = QStringLiteral("0");
      if (const int paginas = estimarPaginas(layout, descricoes); paginas > 0) p.NotaFim.Text = QString::number(paginas);
    }
    // Must follow the update of Documento.NF above, otherwise a first print would carry an empty
    // number.
    preencherImpNota(servico, linha);
    GravarImpNota(p.VarnelLocal, linha);
  } catch (const ErroBanco& e) {
    QApplication::restoreOverrideCursor();
    MostrarMensagem(apelidoNfv() + QStringLiteral(", não foi possível gravar a Nota Fiscal: ") + e.Mensagem, kAtencao,
                    QStringLiteral("ERRO"));
    return;
  }
  if (NaturezaNota == kLumeNegroNfv) CkSaida->setChecked(true);

  // The print form.
  const QString aliquota = agrupadoNfv(RotinasNumero::TextoParaValor(EdIss->text()));
  // Passed through the form's own fields because the work row has no columns for them.
  const QString dtse = textoDataNfv(dataNfv(DataES->text())), hrse = DBEdit2->text().trimmed();
  TRelatorio* relatorio = nullptr;
  if (servico) {
    // The window owns the form, so a return after a failed Monta leaks nothing.
    FormServicos = new TQrNotaFiscalServico(this);
    FormServicos->QrAliqIss = aliquota;
    FormServicos->QrDtSE = dtse;
    FormServicos->QrHrSE = hrse;
    if (!FormServicos->Monta()) {
      QApplication::restoreOverrideCursor();
      return;
    }
    relatorio = FormServicos;
  } else {
    FormProdutos = new TQrNotaFiscal(this);
    FormProdutos->Layout = layout;
    // The lines are moved, not copied, so itens must not be used after this.
    FormProdutos->Itens = std::move(itens);
    FormProdutos->QrDtSE = dtse;
    FormProdutos->QrHrSE = hrse;
    FormProdutos->InverterIcms = CkInverta->isChecked();
    FormProdutos->IcmsEmDinheiro = NaturezaNota == kLumeNegroNfv;
    // An invoice of goods gets its service block just when the document has services, with or
    // without ISS.
    if (TotalServicosIss + TotalServicosSemIss > 0) {
      FormProdutos->QrAliqIss = aliquota;
      FormProdutos->QrBaseIss = agrupadoNfv(TotalServicosIss);
      // The rate is parsed back from its formatted text, so the tax agrees with the rate printed
      // beside it: 5 on a base of 1.200,00 gives 60,00.
      FormProdutos->QrIss = agrupadoNfv(RotinasNumero::TextoParaValor(aliquota) * TotalServicosIss / 100);
      // Services without ISS count here but not in the base: 1.200,00 with ISS and 300,00 without
      // give 1.500,00.
      FormProdutos->QrTotalServico = agrupadoNfv(TotalServicosIss + TotalServicosSemIss);
    }
    if (!FormProdutos->Monta()) {
      QApplication::restoreOverrideCursor();
      return;
    }
    relatorio = FormProdutos;
  }
  // Chosen before the preview or print starts; with no invoice printer configured, the current one
  // stays.
  if (!p.ImpressoraNotaFiscal.Text.isEmpty()) p.SelecionarImpressora(p.ImpressoraNotaFiscal.Text);
  // In preview the window gives way to the preview, which closes it.
  if (modo == QLatin1String("V")) hide();
  try {
    // EAbort means a cancelled print and needs no message. The invoice has been recorded by then,
    // and cancelling does not undo that.
    PreImpressaoRelatorio(this, relatorio, QStringLiteral("S"), servico, modo, QString());
  } catch (const EAbort&) {
  }
}

// ---------------------------------------------------------------------------

bool MostrarNotaFiscalVenda(const QStringList& a) {
  if (!FormProceda) return false;
  // Takes a decimal comma or point: 1234,56 gives 1234.56. The amounts must come without thousands
  // separators, and a missing argument gives 0.
  const auto numero = [&a](int i) { return QString(a.value(i)).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(); };
  // The register's call carries one argument more, with its origin last.
  const QString origem = a.size() > 11 ? a.last() : a.value(10);
  // Not deleted here, because the window frees itself when its modal run ends.
  auto* janela = new TNotaFiscalVenda;
  janela->MostrarNotaFiscal(a.value(0), a.value(1), a.value(2), a.value(3), numero(4), numero(5), numero(6), numero(7),
                            numero(8), numero(9), origem);
  return true;
}
