/*
 * Runs a drag-and-drop layout designer over one database row: a toolbar, a paper with four bands,
 * and labels that stand for the printed fields. Each field, band and paper has its true rectangle
 * at 100 % in m_real, and the widgets show that rectangle at the current zoom; loading and saving
 * use m_real, while dragging changes the widget and then converts back. The derived window calls
 * Montar first, then creates its fields, loads the row and ends with AplicarZoom. Field moves are
 * gathered in m_pendente and applied once per event loop pass, so code that reads or moves
 * geometry calls aplicarArrasto first. Postar puts the row back in edit mode after each save,
 * which later changes rely on.
 */
#include "printing/telas/desenho_layout.h"

#include "printing/dados/nota_fiscal_dados.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "printing/regras/desenho_layout_regras.h"
#include "printing/regras/layout_nota_fiscal.h"
#include "shared/janelas_comum.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/registro_editavel.h"

namespace {

// Height of every field at 100 %; CriarCampo puts it in place of whatever height it is given.
constexpr int kAlturaCampoDesenho = 13;

QFrame* bandaDesenho(QWidget* pai, const char* nome, const char* dica, const QColor& cor) {
  auto* b = new QFrame(pai);
  b->setObjectName(QLatin1String(nome));
  // The hint is a dynamic property that Definicao reads for the status line, so a widget without
  // it shows an empty name there.
  b->setProperty("dica", QString::fromUtf8(dica));
  b->setAutoFillBackground(true);
  QPalette p = b->palette();
  p.setColor(QPalette::Window, cor);
  b->setPalette(p);
  // Without tracking, moves arrive only while a button is held, and the cursor could not change at
  // the band's edge beforehand.
  b->setMouseTracking(true);
  return b;
}

// Scales the two edges and takes the size as their difference. A band ending at 101 and the next
// one starting at 101 scale the same number, so they meet at any zoom with no gap or overlap;
// scaling the heights on their own could leave one.
QRect escalaDesenho(const QRect& r, int zoom) {
  const int x = EscalaZoom(r.x(), zoom), y = EscalaZoom(r.y(), zoom);
  return {x, y, EscalaZoom(r.x() + r.width(), zoom) - x, EscalaZoom(r.y() + r.height(), zoom) - y};
}

QString iconeDesenho(const char* arquivo) {
  return FormProceda ? FormProceda->PastaPrograma() + QStringLiteral("/bmp/") + QLatin1String(arquivo) : QString();
}

}  // namespace

// A body field has no Top column: the empty name makes loading and saving skip that side, and the
// fixed Top of 2 is used when the label is created.
TCampoLayout CampoCorpoDesenho(const char* nome, const char* dica, const char* amostra, const char* prefixo) {
  const QString p = QLatin1String(prefixo);
  TCampoLayout campo{QLatin1String(nome), QString::fromUtf8(dica), QString::fromUtf8(amostra), BandaDesenho::Corpo,
                     p + QStringLiteral("Left"), QString(), p + QStringLiteral("Width")};
  campo.Top = 2;
  return campo;
}

std::vector<TCampoLayout> ColunasServicoDesenho(const char* amostraDescricao) {
  return {CampoCorpoDesenho("Codigo", "Código do Produto", "00000000", "Cod"),
          CampoCorpoDesenho("Unidade", "Unidade", "CX", "CUN"),
          CampoCorpoDesenho("Quantidade", "Quantidade", "10", "CQT"),
          CampoCorpoDesenho("Descricao", "Descrição do Produto", amostraDescricao, "CDE"),
          CampoCorpoDesenho("ValorUnitario", "Valor Unitário", "20,00", "CUT"),
          CampoCorpoDesenho("ValorTotal", "Valor Total", "200,00", "CVT")};
}

// The main window must already exist, since the row works on its local database. The row object is
// only created here; Montar opens it. Closing the window also deletes it, so callers should hold
// it through a guarded pointer.
TDesenhoLayout::TDesenhoLayout(const QString& nome, const QString& titulo, const QString& tabela, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), m_tabela(tabela) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(nome);
  setWindowTitle(titulo);
  m_registro = new TRegistroEditavel(&FormProceda->VarnelLocal, tabela);
}

TDesenhoLayout::~TDesenhoLayout() { delete m_registro; }

// Takes font name and size from the product invoice's layout. If that layout can't be read, Arial
// 8 stays in force and the designer opens anyway; a blank font name replaces only the name, not
// the size.
void TDesenhoLayout::FonteDaNotaFiscal() {
  QString fonte = QStringLiteral("Arial");
  int pontos = 8;
  try {
    const TLayoutNotaFiscal nf = LerLayoutNotaFiscal(FormProceda->VarnelLocal);
    if (!nf.Texto(QStringLiteral("FonteLetra")).trimmed().isEmpty()) fonte = nf.Texto(QStringLiteral("FonteLetra")).trimmed();
    pontos = nf.Inteiro(QStringLiteral("FonteSize"));
  } catch (const ErroBanco&) {
  }
  DefinirFonte(fonte, pontos);
}

// The rows are created in Montar, so this gives nothing usable before it.
QHBoxLayout* TDesenhoLayout::LinhaBarra(int linha) const { return m_linhas[linha]; }

// Builds the toolbar, the paper with its bands, the scroll bars and the custom paper panel, then
// opens the row. It runs from the derived constructor, before any field is created. A database
// error while opening is shown here and not passed on.
void TDesenhoLayout::Montar() {
  // The whole screen, frame included: shown maximised, the window system
  // fits its title and borders inside the screen (a window of the screen's
  // own size has them outside it); the screen's size is what it comes back
  // to when it is made smaller.
  const QRect tela = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                       : QRect(0, 0, 1024, 768);
  move(tela.topLeft());
  resize(tela.size());
  setWindowState(windowState() | Qt::WindowMaximized);

  Barra = new QFrame(this);
  Barra->setObjectName(QStringLiteral("Barra"));
  Barra->setFrameShape(QFrame::StyledPanel);
  Barra->setAutoFillBackground(true);
  auto* colunas = new QVBoxLayout(Barra);
  colunas->setContentsMargins(4, 2, 4, 2);
  colunas->setSpacing(2);
  for (auto& l : m_linhas) {
    l = new QHBoxLayout;
    l->setSpacing(6);
    colunas->addLayout(l);
  }
  const auto botao = [this](const char* nome, const QString& texto, const QString& dica, const char* icone) {
    auto* b = new QPushButton(texto, Barra);
    b->setObjectName(QLatin1String(nome));
    b->setToolTip(dica);
    // A missing picture leaves the button with its caption only.
    b->setIcon(QIcon(iconeDesenho(icone)));
    b->setFocusPolicy(Qt::TabFocus);
    m_linhas[0]->addWidget(b);
    return b;
  };
  Imprimir = botao("Imprimir", QStringLiteral("&Print"), QStringLiteral("Manda para Impressora"), "print.bmp");
  Preview = botao("Preview", QStringLiteral("Preview"), QStringLiteral("Pré Impressão na Tela"), "preview.bmp");
  Gravar = botao("Gravar", QStringLiteral("&Salvar"), QStringLiteral("Gravar Lançamento"), "gravar.bmp");
  Calcular = botao("Calcular", QStringLiteral("&Total"), QStringLiteral("Calculadora"), "maquina.bmp");
  Sair = botao("Sair", QStringLiteral("Esc"), QStringLiteral("Saída "), "saida.bmp");
  Help = botao("Help", QStringLiteral("F1 Help"), QStringLiteral("Click Botão Direito do Mouse em Cima da Dúvida"),
               "help.bmp");
  // The filter is what lets a right click on this button reach Socorro.
  Help->installEventFilter(this);
  LbAtualizado = new QLabel(QStringLiteral("Atualizado em "), Barra);
  LbAtualizado->setObjectName(QStringLiteral("LbAtualizado"));
  m_linhas[0]->addWidget(LbAtualizado);
  m_linhas[0]->addStretch(1);
  const auto painel = [this](const QString& titulo, const char* nome) {
    m_linhas[0]->addWidget(new QLabel(titulo, Barra));
    auto* valor = new QLabel(Barra);
    valor->setObjectName(QLatin1String(nome));
    valor->setFrameShape(QFrame::Panel);
    valor->setFrameShadow(QFrame::Sunken);
    // A fixed size: a new value repaints the panel only, never the toolbar's layout.
    valor->setFixedSize(100, valor->sizeHint().height());
    valor->setTextFormat(Qt::PlainText);
    m_linhas[0]->addWidget(valor);
    return valor;
  };
  Coordenadas = painel(QStringLiteral("Coordenadas"), "Coordenadas");
  Tamanho = painel(QStringLiteral("Tamanho (pxs)"), "Tamanho");

  m_linhas[1]->addWidget(new QLabel(QStringLiteral("Papel (mm)"), Barra));
  CbPapel = new QComboBox(Barra);
  CbPapel->setObjectName(QStringLiteral("CbPapel"));
  CbPapel->addItems({QStringLiteral("Custom -  (X)  x  (Y)"), QStringLiteral("A4        - 297 x 210"),
                     QStringLiteral("Letter   - 279 x 215"), QStringLiteral("Legal   - 355 x 215")});
  CbPapel->setMinimumContentsLength(20);
  m_linhas[1]->addWidget(CbPapel);
  m_linhas[1]->addWidget(new QLabel(QStringLiteral("Zoom"), Barra));
  CbZoom = new QComboBox(Barra);
  CbZoom->setObjectName(QStringLiteral("CbZoom"));
  CbZoom->addItems({QStringLiteral("  40 %"), QStringLiteral("  60 %"), QStringLiteral("Real")});
  // Set before the signal is connected further down, so AplicarZoom doesn't run while the paper
  // and bands don't exist yet.
  CbZoom->setCurrentIndex(2);
  m_linhas[1]->addWidget(CbZoom);

  // Created but put in no row here; the derived window chooses the place through LinhaBarra.
  Status = new QLabel(Barra);
  Status->setObjectName(QStringLiteral("Status"));
  Status->setFrameShape(QFrame::Panel);
  Status->setFrameShadow(QFrame::Sunken);
  Status->setMinimumWidth(200);
  Status->setTextFormat(Qt::PlainText);

  // The paper.
  ModeloNotaFiscal = new QFrame(this);
  ModeloNotaFiscal->setObjectName(QStringLiteral("ModeloNotaFiscal"));
  ModeloNotaFiscal->setAutoFillBackground(true);
  QPalette branco = ModeloNotaFiscal->palette();
  branco.setColor(QPalette::Window, Qt::white);
  ModeloNotaFiscal->setPalette(branco);
  Cabecalho = bandaDesenho(ModeloNotaFiscal, "Cabecalho", "Cabeçalho", QColor(255, 255, 210));
  Corpo = bandaDesenho(ModeloNotaFiscal, "Corpo", "Corpo da Nota", QColor(166, 202, 240));
  Servico = bandaDesenho(ModeloNotaFiscal, "Servico", "Serviços da Nota", QColor(255, 200, 140));
  Rodape = bandaDesenho(ModeloNotaFiscal, "Rodape", "Rodapé", QColor(128, 200, 200));
  // Hidden unless a derived window shows it. Much of the band logic asks isHidden on this frame to
  // tell whether the layout has a service band.
  Servico->hide();
  for (QFrame* b : {Cabecalho, Corpo, Servico, Rodape}) b->installEventFilter(this);

  Vertical = new QScrollBar(Qt::Vertical, this);
  Vertical->setObjectName(QStringLiteral("Vertical"));
  Horizontal = new QScrollBar(Qt::Horizontal, this);
  Horizontal->setObjectName(QStringLiteral("Horizontal"));
  for (QScrollBar* s : {Vertical, Horizontal}) {
    s->setSingleStep(10);
    s->setPageStep(30);
  }
  connect(Vertical, &QScrollBar::valueChanged, this, &TDesenhoLayout::VerticalScroll);
  connect(Horizontal, &QScrollBar::valueChanged, this, &TDesenhoLayout::HorizontalScroll);

  // The custom paper panel.
  PnCustom = new QFrame(this);
  PnCustom->setObjectName(QStringLiteral("PnCustom"));
  PnCustom->setFrameShape(QFrame::Panel);
  PnCustom->setFrameShadow(QFrame::Raised);
  PnCustom->setAutoFillBackground(true);
  auto* custom = new QVBoxLayout(PnCustom);
  const auto medida = [&](const QString& titulo, const char* nome, const QString& formato) {
    auto* linha = new QHBoxLayout;
    linha->addWidget(new QLabel(titulo, PnCustom), 1);
    auto* edit = new QLineEdit(PnCustom);
    edit->setObjectName(QLatin1String(nome));
    // The height takes up to three digits with two decimals after a comma, such as "297,05"; the
    // width takes whole millimetres only. Neither accepts a point, so text written into them by
    // code must not contain one.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(formato), edit));
    edit->setMaximumWidth(80);
    edit->installEventFilter(this);
    linha->addWidget(edit);
    custom->addLayout(linha);
    return edit;
  };
  EdAltura = medida(QStringLiteral("Altura do Papel em (mm)"), "EdAltura", QStringLiteral("\\d{0,3}(,\\d{0,2})?"));
  EdLargura = medida(QStringLiteral("Largura do Papel em (mm)"), "EdLargura", QStringLiteral("\\d{0,3}"));
  auto* botoes = new QHBoxLayout;
  Siga = new QPushButton(QIcon(iconeDesenho("siga.bmp")), QStringLiteral("&Siga"), PnCustom);
  Siga->setObjectName(QStringLiteral("Siga"));
  SaidaCustom = new QPushButton(QIcon(iconeDesenho("saida.bmp")), QStringLiteral("Esc"), PnCustom);
  SaidaCustom->setObjectName(QStringLiteral("SaidaCustom"));
  botoes->addStretch(1);
  botoes->addWidget(Siga);
  botoes->addWidget(SaidaCustom);
  custom->addLayout(botoes);
  for (QPushButton* b : {Siga, SaidaCustom}) b->installEventFilter(this);
  PnCustom->adjustSize();
  PnCustom->hide();

  connect(Sair, &QPushButton::clicked, this, &QWidget::close);
  // The lambda calls the virtual GravaConfig at click time, so the derived window's version does
  // the saving.
  connect(Gravar, &QPushButton::clicked, this, [this] { GravaConfig(); });
  connect(Calcular, &QPushButton::clicked, this, [] {
    if (FormProceda) FormProceda->ChamaCalculadora(QStringLiteral("N"));
  });
  connect(Siga, &QPushButton::clicked, this, &TDesenhoLayout::SigaCustomClick);
  connect(SaidaCustom, &QPushButton::clicked, this, &TDesenhoLayout::SaidaCustomClick);
  // This signal also fires when code changes the index, which is why code that sets the zoom
  // blocks it first.
  connect(CbZoom, &QComboBox::currentIndexChanged, this, &TDesenhoLayout::CbZoomChange);
  // Unlike the zoom, this reacts to the user's choice only, and also when the same item is chosen
  // again, so picking the custom entry twice opens its panel twice.
  connect(CbPapel, &QComboBox::activated, this, &TDesenhoLayout::CbPapelChange);

  // The layout row, in edit mode (a table without a row gets a new one).
  m_registro->AntesGravar = [this] {
    const PapelRecusado recusa = ChecarPapelPersonalizado(EdAltura->text(), EdLargura->text());
    if (recusa == PapelRecusado::Nenhum) return true;
    const bool altura = recusa == PapelRecusado::Altura;
    MostrarMensagem(AtalhosHub::apelido() + (altura ? QStringLiteral(", O valor da Altura não pode ser menor que 150 mm !!!")
                                        : QStringLiteral(", O valor da Largura não pode ser menor que 150 mm !!!")),
                    QStringLiteral("Valor Fora da Faixa"), QStringLiteral("OK"));
    // Focus goes to the refused edit only when the panel is open; a save from the toolbar may be
    // refused while it is hidden.
    if (PnCustom->isVisible()) TFormProceda::FocaControle(altura ? EdAltura : EdLargura);
    return false;
  };
  try {
    // The record number is a hidden column: named, so the row is written back by it.
    m_registro->Abrir(QStringLiteral("select recno, ") + m_tabela + QStringLiteral(".* from ") + m_tabela);
    // Either way the row ends in edit mode, so the designer can set values in it at once.
    if (m_registro->Vazio())
      m_registro->Inserir();
    else
      m_registro->Editar();
  } catch (const ErroBanco& e) {
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", não foi possível ler o Lay-Out: ") + e.Mensagem, kAtencao,
                    QStringLiteral("ERRO"));
  }
  posicionarBarras();
}

QLabel* TDesenhoLayout::CriarCampo(BandaDesenho banda, const QString& nome, const QString& dica,
                                   const QString& amostra, const QRect& real) {
  auto* l = new QLabel(Banda(banda));
  l->setTextFormat(Qt::PlainText);
  l->setText(amostra);
  l->setObjectName(nome);
  l->setProperty("dica", dica);
  l->setAutoFillBackground(true);
  QPalette p = l->palette();
  p.setColor(QPalette::Window, QColor(192, 192, 192));
  l->setPalette(p);
  l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  l->setMouseTracking(true);
  l->installEventFilter(this);
  // Two indexes for one label: by name for loading and saving, by pointer for the event filter.
  // Both must be filled before DefinirReal, which gives screen geometry only to objects that campo
  // recognises.
  m_campos.insert(nome, l);
  m_rotulos.insert(l);
  DefinirReal(l, QRect(real.x(), real.y(), real.width(), kAlturaCampoDesenho));
  return l;
}

// Creates the field from the default row, whose keys are in lower case. A side with no column
// takes the descriptor's own value instead, as the Top of 2 does for the body fields.
QLabel* TDesenhoLayout::CriarCampo(const TCampoLayout& c, const QMap<QString, QString>& padrao) {
  const auto valor = [&padrao](const QString& coluna, int proprio) {
    return coluna.isEmpty() ? proprio : int(RotinasNumero::TextoParaInteiro(padrao.value(coluna.toLower())));
  };
  return CriarCampo(c.Banda, c.Nome, c.Dica, c.Amostra,
                    QRect(valor(c.ColunaLeft, 0), valor(c.ColunaTop, c.Top), valor(c.ColunaWidth, c.Width), 0));
}

// Reads a position whatever type the column has. Null gives 0, a number is rounded (12.6 becomes
// 13), and text that isn't a plain number, such as "12,5" with its comma, goes through the
// program's own conversion.
int TDesenhoLayout::ValorLinha(const QString& coluna) const {
  const QVariant v = m_registro->Campo(coluna);
  if (v.isNull()) return 0;
  bool ok = false;
  const double numero = v.toDouble(&ok);
  return ok ? int(std::lround(numero)) : int(RotinasNumero::TextoParaInteiro(v.toString()));
}

// Takes the sides that have a column from the row and leaves the others as they were. moveLeft and
// moveTop shift the rectangle without changing its size, so the order of the three doesn't matter.
// A name with no label is passed over.
void TDesenhoLayout::CarregarCampo(const TCampoLayout& c) {
  QLabel* l = Campo(c.Nome);
  if (!l) return;
  QRect r = Real(l);
  if (!c.ColunaLeft.isEmpty()) r.moveLeft(ValorLinha(c.ColunaLeft));
  if (!c.ColunaTop.isEmpty()) r.moveTop(ValorLinha(c.ColunaTop));
  if (!c.ColunaWidth.isEmpty()) r.setWidth(ValorLinha(c.ColunaWidth));
  DefinirReal(l, r);
}

// Copies the 100 % rectangle into the row, not the screen geometry, so the zoom doesn't affect
// what is stored. The Grava flags let a side be loaded without being written back.
void TDesenhoLayout::GravarCampo(const TCampoLayout& c) {
  aplicarArrasto();
  const QLabel* l = Campo(c.Nome);
  if (!l) return;
  const QRect r = Real(l);
  if (c.GravaLeft && !c.ColunaLeft.isEmpty()) m_registro->DefinirValor(c.ColunaLeft, r.x());
  if (c.GravaTop && !c.ColunaTop.isEmpty()) m_registro->DefinirValor(c.ColunaTop, r.y());
  if (c.GravaWidth && !c.ColunaWidth.isEmpty()) m_registro->DefinirValor(c.ColunaWidth, r.width());
}

// Null for an unknown name; callers that take names from outside the field table should test it.
QLabel* TDesenhoLayout::Campo(const QString& nome) const { return m_campos.value(nome); }

// The footer is also the answer for a value outside the enumeration, so the result is null only
// before Montar.
QFrame* TDesenhoLayout::Banda(BandaDesenho banda) const {
  switch (banda) {
    case BandaDesenho::Cabecalho:
      return Cabecalho;
    case BandaDesenho::Corpo:
      return Corpo;
    case BandaDesenho::Servico:
      return Servico;
    case BandaDesenho::Rodape:
      break;
  }
  return Rodape;
}

// The parent widget decides, and any parent other than the first three counts as the footer; call
// it with fields only.
BandaDesenho TDesenhoLayout::BandaDoCampo(const QWidget* campo) const {
  const QWidget* b = campo->parentWidget();
  if (b == Cabecalho) return BandaDesenho::Cabecalho;
  if (b == Corpo) return BandaDesenho::Corpo;
  if (b == Servico) return BandaDesenho::Servico;
  return BandaDesenho::Rodape;
}

// Compares the pointer alone, so the event filter can ask about any object without casting it
// first.
bool TDesenhoLayout::campo(const QObject* o) const { return m_rotulos.contains(o); }

bool TDesenhoLayout::ehBanda(const QObject* o) const {
  return o && (o == Cabecalho || o == Corpo || o == Servico || o == Rodape);
}

// Records the rectangle at 100 %, with a negative width raised to 0. Only fields take their screen
// place here; bands and paper get theirs from ArranjarBandas, since the place of one band depends
// on the others.
void TDesenhoLayout::DefinirReal(QWidget* objeto, const QRect& real) {
  QRect r = real;
  r.setWidth(std::max(0, real.width()));
  m_real.insert(objeto, r);
  if (campo(objeto)) objeto->setGeometry(escalaDesenho(r, m_zoom));
}

int TDesenhoLayout::AlturaBanda(const QFrame* banda) const { return m_real.value(banda).height(); }

// Changes the recorded height only. The screen follows at the next ArranjarBandas, so several
// heights can be set before a single layout.
void TDesenhoLayout::DefinirAlturaBanda(QFrame* banda, int altura) {
  QRect r = m_real.value(banda);
  r.setHeight(std::max(0, altura));
  m_real.insert(banda, r);
}

// At least 1 by 1, so a paper once set is not empty; TipoPapel relies on that to see whether one
// was chosen.
void TDesenhoLayout::DefinirPapel(int largura, int altura) {
  m_real.insert(ModeloNotaFiscal, QRect(0, 0, std::max(1, largura), std::max(1, altura)));
}

// Stacks the bands and gives the spare height to one of them. On a paper of 1122 with a header of
// 300 and a footer of 200, the body gets 622, starts at 300 and ends at 922, where the footer
// begins. With a service band, m_servicoPreenche decides which of the two keeps its height and
// which takes the rest.
void TDesenhoLayout::ArranjarBandas() {
  aplicarArrasto();
  const QRect papel = m_real.value(ModeloNotaFiscal);
  const int largura = papel.width(), total = papel.height();
  const int hc = AlturaBanda(Cabecalho), hr = AlturaBanda(Rodape);
  // isHidden tells whether the band was hidden on purpose; isVisible would also be false while the
  // window itself is not yet on screen.
  const bool servico = !Servico->isHidden();
  int hs = servico ? AlturaBanda(Servico) : 0;
  int hb = 0;
  if (servico && m_servicoPreenche) {
    // The inner limit is held at 0 because std::clamp needs an upper bound no lower than its lower
    // one, and header and footer together may exceed the paper.
    hb = std::clamp(AlturaBanda(Corpo), 0, std::max(0, total - hc - hr));
    hs = std::max(0, total - hc - hr - hb);
  } else {
    hb = std::max(0, total - hc - hr - hs);
  }
  m_real.insert(Cabecalho, QRect(0, 0, largura, hc));
  m_real.insert(Corpo, QRect(0, hc, largura, hb));
  m_real.insert(Servico, QRect(0, hc + hb, largura, hs));
  // Placed from the paper's bottom edge, not after the band above, so the footer stays at the foot
  // of the page.
  m_real.insert(Rodape, QRect(0, total - hr, largura, hr));
  ModeloNotaFiscal->resize(escalaDesenho(papel, m_zoom).size());
  for (QFrame* b : {Cabecalho, Corpo, Servico, Rodape}) b->setGeometry(escalaDesenho(m_real.value(b), m_zoom));
}

// Keeps the size in points at 100 % and sets the zoomed font on the bands; the labels inherit it
// from their band, so none needs a font of its own.
void TDesenhoLayout::DefinirFonte(const QString& nome, int pontos) {
  m_fonte = nome;
  m_pontos = pontos;
  QFont f = FonteRelatorioDesenho();
  for (QFrame* b : {Cabecalho, Corpo, Servico, Rodape}) b->setFont(f);
}

QFont TDesenhoLayout::FonteRelatorioDesenho() const {
  QFont f(m_fonte);
  // A size of 8 points at 60 % becomes 4.8. The floor of 1 is there because Qt refuses point sizes
  // of zero or less.
  f.setPointSizeF(std::max(1.0, m_pontos * m_zoom / 100.0));
  return f;
}

// Draws everything again for the chosen zoom, starting from the 100 % rectangles, so changing back
// and forth adds no rounding errors.
void TDesenhoLayout::AplicarZoom() {
  // Must come before m_zoom changes: a pending drag holds screen pixels of the old zoom and would
  // be converted with the wrong percentage.
  aplicarArrasto();
  m_zoom = PercentualZoom(CbZoom->currentIndex());
  for (auto it = m_campos.cbegin(); it != m_campos.cend(); ++it)
    (*it)->setGeometry(escalaDesenho(m_real.value(*it), m_zoom));
  ArranjarBandas();
  DefinirFonte(m_fonte, m_pontos);
  posicionarImagem();
}

void TDesenhoLayout::CbZoomChange() { AplicarZoom(); }

// Returns to 100 % and does nothing if already there. The signal is blocked so that AplicarZoom
// runs once, from the call below.
void TDesenhoLayout::ZoomReal() {
  aplicarArrasto();
  if (CbZoom->currentIndex() == 2 && m_zoom == 100) return;
  {
    const QSignalBlocker bloqueio(CbZoom);
    CbZoom->setCurrentIndex(2);
  }
  AplicarZoom();
}

// Centres the paper where it is smaller than the free area, otherwise starts it at the left edge
// and 15 below the toolbar. In a window 1024 wide, a paper of 793 starts at 115. The result
// becomes m_origem, from which scrolling is measured.
void TDesenhoLayout::posicionarImagem() {
  aplicarArrasto();
  const int barra = Barra ? Barra->height() : 0;
  const QSize imagem = ModeloNotaFiscal->size();
  int left = 0, top = barra + 15;
  if (imagem.width() < width()) left = (width() - imagem.width()) / 2;
  if (imagem.height() < height() - barra - 20) top = (height() - imagem.height() - barra - 20) / 2 + barra;
  m_origem = QPoint(left, top);
  ModeloNotaFiscal->move(m_origem);
  {
    // Both bars return to 0 in silence, as the paper has just been put at its unscrolled place.
    const QSignalBlocker v(Vertical), h(Horizontal);
    Vertical->setValue(0);
    Horizontal->setValue(0);
  }
  // Puts the paper under the toolbar and scroll bars, so a scrolled page slides behind them.
  ModeloNotaFiscal->lower();
}

// Places bars by hand, since the window itself has no layout. A resize may arrive before Montar
// has made them, hence the test.
void TDesenhoLayout::posicionarBarras() {
  if (!Barra) return;
  Barra->setGeometry(0, 0, width(), Barra->sizeHint().height());
  const int vw = Vertical->sizeHint().width(), hh = Horizontal->sizeHint().height();
  const int barra = Barra->height();
  Vertical->setGeometry(width() - vw, barra, vw, std::max(0, height() - barra - hh));
  Horizontal->setGeometry(0, height() - hh, std::max(0, width() - vw), hh);
  Vertical->setRange(0, std::max(0, height() - barra - 27));
  Horizontal->setRange(0, std::max(0, width() - vw - 5));
  Barra->raise();
  Vertical->raise();
  Horizontal->raise();
  if (PnCustom->isVisible()) PnCustom->raise();
}

void TDesenhoLayout::resizeEvent(QResizeEvent* evento) {
  QWidget::resizeEvent(evento);
  posicionarBarras();
  // Centring again also takes the scroll position back to the start.
  if (ModeloNotaFiscal) posicionarImagem();
}

// The place is worked out from m_origem each time rather than added to the last one: with an
// origin of 75 and a bar at 200 the paper stands at -125. The pending drag goes first, because its
// coordinates were taken with the paper where it was.
void TDesenhoLayout::VerticalScroll() {
  aplicarArrasto();
  ModeloNotaFiscal->move(ModeloNotaFiscal->x(), m_origem.y() - Vertical->value());
}

void TDesenhoLayout::HorizontalScroll() {
  aplicarArrasto();
  ModeloNotaFiscal->move(m_origem.x() - Horizontal->value(), ModeloNotaFiscal->y());
}

// Sets paper, band heights and the list entry from the row, and remembers the stored size so that
// a refused or abandoned custom size can be undone. A row with width 0 has no paper yet: it shows
// A4, keeps a paper already on screen and leaves the band heights alone.
void TDesenhoLayout::TipoPapel() {
  TRegistroEditavel& r = *m_registro;
  const int largura = int(std::lround(r.Numero(QStringLiteral("PapelLargura"))));
  const double altura = r.Numero(QStringLiteral("PapelAlt"));
  m_papelAlt = altura;
  m_papelLargura = largura;
  const QSignalBlocker bloqueio(CbPapel);
  if (largura == 0) {
    if (Real(ModeloNotaFiscal).isEmpty()) DefinirPapel(793, 1122);
    CbPapel->setCurrentIndex(kPapelA4);
    return;
  }
  DefinirPapel(largura, int(std::lround(altura)));
  DefinirAlturaBanda(Cabecalho, int(std::lround(r.Numero(QStringLiteral("CabecalhoTam")))));
  DefinirAlturaBanda(Rodape, int(std::lround(r.Numero(QStringLiteral("RodapeTam")))));
  const int item = ItemPapelDaAltura(altura);
  if (item == kPapelPersonalizado) CbPapel->setItemText(0, TextoPapelPersonalizado(altura, largura));
  CbPapel->setCurrentIndex(item);
}

void TDesenhoLayout::MostrarAtualizado() {
  const QDateTime quando = m_registro->Campo(QStringLiteral("Atualizado")).toDateTime();
  LbAtualizado->setText(QStringLiteral("Atualizado em ") +
                        (quando.isValid() ? quando.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) : QString()));
}

void TDesenhoLayout::GravarPapel(bool servico) {
  TRegistroEditavel& r = *m_registro;
  const QRect papel = Real(ModeloNotaFiscal);
  r.DefinirValor(QStringLiteral("PapelLargura"), papel.width());
  // A custom height keeps its millimetres while the image shows it.
  const double altura = r.Numero(QStringLiteral("PapelAlt"));
  // A stored height of 1122.52 is drawn as 1123; while the paper is still 1123 high the row keeps
  // its decimals, and only another height replaces it.
  if (std::lround(altura) != papel.height()) r.DefinirValor(QStringLiteral("PapelAlt"), papel.height());
  r.DefinirValor(QStringLiteral("CabecalhoTam"), AlturaBanda(Cabecalho));
  r.DefinirValor(QStringLiteral("RodapeTam"), AlturaBanda(Rodape));
  if (servico) r.DefinirValor(QStringLiteral("ServicoTam"), AlturaBanda(Servico));
}

// Saves the row and leaves it in edit mode whatever happened. Success updates the remembered paper
// size, shows the new time and emits Gravado; a refusal or a database error puts the remembered
// paper size back and returns false, with the other changes still in the row.
bool TDesenhoLayout::Postar() {
  TRegistroEditavel& r = *m_registro;
  bool gravado = false;
  try {
    gravado = r.Gravar();
  } catch (const ErroBanco& e) {
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", não foi possível gravar o Lay-Out: ") + e.Mensagem, kAtencao,
                    QStringLiteral("ERRO"));
  }
  if (gravado) {
    m_papelAlt = r.Numero(QStringLiteral("PapelAlt"));
    m_papelLargura = int(std::lround(r.Numero(QStringLiteral("PapelLargura"))));
  }
  // Comes before the paper is put back, because values are set on a row being edited. If the row
  // can't be edited, a new one is started.
  if (!r.Editando() && !r.Editar()) r.Inserir();
  if (!gravado) {
    // A refused paper size never stays in the row: the stored paper holds.
    r.DefinirValor(QStringLiteral("PapelAlt"), m_papelAlt);
    r.DefinirValor(QStringLiteral("PapelLargura"), m_papelLargura);
    return false;
  }
  MostrarAtualizado();
  emit Gravado();
  return true;
}

// A standard size takes effect at once on screen and in the row, and reaches the database at the
// next save. The custom entry only opens its panel, filled from the row; nothing changes until
// that is confirmed.
void TDesenhoLayout::CbPapelChange() {
  const int item = CbPapel->currentIndex();
  ZoomReal();
  if (item == kPapelPersonalizado) {
    // The grouping points are removed because the edit accepts digits and a comma only.
    EdAltura->setText(RotinasNumero::TextoAgrupado(MmDeUnidades(m_registro->Numero(QStringLiteral("PapelAlt"))),
                                                   std::clamp(DecimaisPapel(), 0, 2), 10)
                          .remove(QLatin1Char('.')));
    EdLargura->setText(QString::number(std::lround(MmDeUnidades(m_registro->Numero(QStringLiteral("PapelLargura"))))));
    PnCustom->adjustSize();
    PnCustom->move((width() - PnCustom->width()) / 2, (height() - PnCustom->height()) / 2);
    PnCustom->show();
    PnCustom->raise();
    EdAltura->setFocus();
    return;
  }
  const QSize novo = TamanhoPapelDesenho(item);
  // Read before DefinirPapel replaces it: both bands are adjusted from the old height to the new
  // one.
  const int antes = Real(ModeloNotaFiscal).height();
  DefinirAlturaBanda(Cabecalho, AlturaProporcional(AlturaBanda(Cabecalho), antes, novo.height()));
  DefinirAlturaBanda(Rodape, AlturaProporcional(AlturaBanda(Rodape), antes, novo.height()));
  DefinirPapel(novo.width(), novo.height());
  m_registro->DefinirValor(QStringLiteral("PapelAlt"), novo.height());
  m_registro->DefinirValor(QStringLiteral("PapelLargura"), novo.width());
  AplicarZoom();
}

// Confirms the custom size. Unlike a standard size it is saved immediately, and the screen changes
// only after the save succeeds; if refused, the panel stays open and Postar has already put the
// old size back in the row.
void TDesenhoLayout::SigaCustomClick() {
  const double altura = AlturaPapelDeMm(RotinasNumero::TextoParaValor(EdAltura->text()));
  const int largura = LarguraPapelDeMm(EdLargura->text().trimmed().toInt());
  m_registro->DefinirValor(QStringLiteral("PapelAlt"), altura);
  m_registro->DefinirValor(QStringLiteral("PapelLargura"), largura);
  if (!Postar()) return;
  {
    const QSignalBlocker bloqueio(CbPapel);
    CbPapel->setItemText(0, QStringLiteral("Custom - ") + EdAltura->text().trimmed() + QStringLiteral(" x ") +
                                EdLargura->text().trimmed());
    CbPapel->setCurrentIndex(kPapelPersonalizado);
  }
  const int antes = Real(ModeloNotaFiscal).height(), depois = int(std::lround(altura));
  DefinirAlturaBanda(Cabecalho, AlturaProporcional(AlturaBanda(Cabecalho), antes, depois));
  DefinirAlturaBanda(Rodape, AlturaProporcional(AlturaBanda(Rodape), antes, depois));
  DefinirPapel(largura, depois);
  AplicarZoom();
  PnCustom->hide();
}

void TDesenhoLayout::SaidaCustomClick() {
  // Nothing of the custom size stays: neither in the row nor in the edits
  // (which would hold back every later save).
  PnCustom->hide();
  EdAltura->clear();
  EdLargura->clear();
  m_registro->DefinirValor(QStringLiteral("PapelAlt"), m_papelAlt);
  m_registro->DefinirValor(QStringLiteral("PapelLargura"), m_papelLargura);
  // The entry follows the paper still drawn on screen, undoing the choice that opened the panel.
  const int item = ItemPapelDaAltura(Real(ModeloNotaFiscal).height());
  const QSignalBlocker bloqueio(CbPapel);
  CbPapel->setCurrentIndex(item);
}

void TDesenhoLayout::reiniciarInatividade() {
  // A drag sends hundreds of moves a second: the hub's inactivity timer is
  // restarted at most every quarter second, which no one can tell apart.
  if (m_inatividade.isValid() && m_inatividade.elapsed() < 250) return;
  m_inatividade.start();
  ReiniciarTempoFilme();
}

void TDesenhoLayout::Definicao(QWidget* objeto) {
  if (!objeto) return;
  // Only what changed is set again: a drag repaints no more than it must.
  const auto definir = [](QLabel* rotulo, const QString& texto) {
    if (rotulo->text() != texto) rotulo->setText(texto);
  };
  // The status line changes only when another object comes under the pointer; place and width are
  // refreshed on each call.
  if (objeto != m_foco) {
    m_foco = objeto;
    definir(Status, QStringLiteral("Em Foco -> ") + objeto->property("dica").toString());
  }
  // Screen values at the current zoom, relative to the parent, so at 60 % they differ from the
  // positions stored in the row.
  definir(Coordenadas, QStringLiteral("( %1 , %2 )").arg(objeto->x()).arg(objeto->y()));
  definir(Tamanho, QStringLiteral("( %1 )").arg(objeto->width()));
}

// Saves only on "SIM". Every path returns true, so the answer, or a save that fails, doesn't hold
// the window open.
bool TDesenhoLayout::PerguntarGravacao() {
  if (!m_alterado) return true;
  if (MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", O Lay-Out foi Alterado deseja grava-lo ?"), kResponda,
                      QStringLiteral("?")) == QLatin1String("SIM"))
    GravaConfig();
  return true;
}

void TDesenhoLayout::keyPressEvent(QKeyEvent* evento) {
  if (evento->key() == Qt::Key_Escape) {
    // Goes through closeEvent, so Escape asks about unsaved changes just as the button does.
    close();
    return;
  }
  QWidget::keyPressEvent(evento);
}

void TDesenhoLayout::closeEvent(QCloseEvent* evento) {
  // The flag is set before asking, so a second close event arriving while the question is open
  // doesn't ask again.
  if (!m_fechando) {
    m_fechando = true;
    PerguntarGravacao();
  }
  QApplication::restoreOverrideCursor();
  evento->accept();
}

// ---------------------------------------------------------------------------
// Dragging

TDesenhoLayout::Modo TDesenhoLayout::modoDe(const QWidget* w) const {
  // The cursor's shape is the only record of what a drag will do: passarMouse sets it on hovering
  // and the drag reads it here. Giving a field or band another cursor elsewhere would change its
  // drag mode.
  switch (w->cursor().shape()) {
    case Qt::SplitHCursor:
      return Modo::Largura;
    case Qt::SplitVCursor:
      return Modo::Altura;
    default:
      return Modo::Mover;
  }
}

void TDesenhoLayout::definirModo(QWidget* w, Modo modo) {
  w->setCursor(modo == Modo::Largura ? Qt::SplitHCursor : modo == Modo::Altura ? Qt::SplitVCursor : Qt::ArrowCursor);
}

// Chooses the drag mode from the pointer's place: a field resizes at its right edge, the header at
// its lower edge and the footer at its upper one. The body does so only when a service band is
// shown and the window allows it; the service band only while it stands in for the footer.
void TDesenhoLayout::passarMouse(QWidget* w, const QPoint& pos) {
  if (campo(w)) {
    definirModo(w, NaBordaDireita(pos.x(), w->width()) ? Modo::Largura : Modo::Mover);
  } else if (w == Cabecalho || (w == Corpo && CorpoRedimensiona() && !Servico->isHidden())) {
    definirModo(w, NaBordaInferior(pos.y(), w->height()) ? Modo::Altura : Modo::Mover);
  } else if (w == Rodape || (w == Servico && m_servicoComoRodape)) {
    definirModo(w, NaBordaSuperior(pos.y(), BordaRodape()) ? Modo::Altura : Modo::Mover);
  }
  Definicao(w);
}

// Notes what is being dragged and, where there is a service band, which band will absorb the
// change. passarMouse must have run just before, since the mode is read from the cursor.
void TDesenhoLayout::iniciarArrasto(QWidget* w, const QPoint&) {
  aplicarArrasto();
  m_arrastado = w;
  MarcarAlterado();
  const bool servico = !Servico->isHidden();
  if (campo(w)) {
    // Zero marks the grip point as not yet taken; the first move fills it in.
    if (modoDe(w) == Modo::Mover) m_pega = QPoint();
  } else if (w == Cabecalho) {
    // A new header height is made up by the body, and the service band keeps its own.
    if (servico) m_servicoPreenche = false;
  } else if (w == Corpo || w == Servico) {
    if (servico) {
      // Pulling the body's lower edge fixes the body's height and lets the service band take the
      // rest; a press on the service band does the opposite.
      m_servicoPreenche = w == Corpo && modoDe(w) == Modo::Altura;
      m_servicoComoRodape = true;
    }
  } else if (w == Rodape) {
    if (servico) {
      // A new footer height is taken from the service band, and the body stays as it is.
      m_servicoPreenche = true;
      m_servicoComoRodape = false;
    }
  }
}

void TDesenhoLayout::arrastarSobre(const QPoint& global) {
  if (!m_arrastado) return;
  if (auto* c = qobject_cast<QLabel*>(m_arrastado.data()); c && campo(c)) {
    arrastarCampo(c, global);
    return;
  }
  // Qt keeps sending the moves to the widget that was pressed, so the band now under the pointer
  // has to be looked up. A field found there counts as its band.
  QWidget* sob = ModeloNotaFiscal->childAt(ModeloNotaFiscal->mapFromGlobal(global));
  if (!sob) return;
  auto* banda = qobject_cast<QFrame*>(campo(sob) ? sob->parentWidget() : sob);
  if (ehBanda(banda)) arrastarBanda(banda, global);
  Definicao(m_arrastado);
}

// Relies on the image origin kept in m_pendente, so it holds only after arrastarCampo has started
// a pass; keeping it there spares a coordinate conversion on every move.
bool TDesenhoLayout::sobrePapel(const QPoint& global) const {
  // What the paper's own hit test finds: a band shown under the pointer.
  const QPoint p = global - m_pendente.OrigemImagem;
  if (!ModeloNotaFiscal->rect().contains(p)) return false;
  for (const QFrame* b : {Cabecalho, Corpo, Servico, Rodape})
    if (!b->isHidden() && b->geometry().contains(p)) return true;
  return false;
}

// Works out the field's new place without touching the widget. The first move of a pass copies the
// current geometry and queues one aplicarArrasto; the moves that follow build on the copy, so many
// moves cost one repaint.
void TDesenhoLayout::arrastarCampo(QLabel* c, const QPoint& global) {
  ArrastoPendente& a = m_pendente;
  if (!m_temPendente) {
    // The first move of this pass: the field's place as it stands.
    a.Campo = c;
    a.Geometria = c->geometry();
    a.OrigemBanda = c->parentWidget()->mapToGlobal(QPoint());
    a.OrigemImagem = ModeloNotaFiscal->mapToGlobal(QPoint());
    a.Minimo = c->minimumSize();
    a.Maximo = c->maximumSize();
    a.Largura = modoDe(c) == Modo::Largura;
    // Body fields slide sideways only, because their vertical place isn't stored.
    a.SoLados = BandaDoCampo(c) == BandaDesenho::Corpo;
    a.ComPonteiro = false;
    m_temPendente = true;
    QMetaObject::invokeMethod(this, [this] { aplicarArrasto(); }, Qt::QueuedConnection);
  }
  // A pointer off the paper moves nothing.
  if (!sobrePapel(global)) return;
  QRect& g = a.Geometria;
  const QPoint p = global - a.OrigemBanda - g.topLeft();
  if (a.Largura) {
    // The width changes by one pixel per move. For a width of 100, a pointer at 99 or beyond gives
    // 101, one further in than the border zone gives 99, and one inside the zone changes nothing.
    int largura = g.width();
    if (p.x() < largura - kBordaDesenho)
      largura = std::max(1, largura - 1);
    else if (p.x() >= largura - 1)
      ++largura;
    g.setWidth(std::clamp(largura, a.Minimo.width(), a.Maximo.width()));
  } else {
    // The grip keeps the same spot of the field under the pointer: taken at (5, 4), a pointer now
    // at (12, 4) moves the field 7 to the right, after which it is at (5, 4) again.
    if (m_pega.x() == 0) m_pega.setX(p.x());
    if (m_pega.y() == 0) m_pega.setY(p.y());
    g.moveTo(g.x() + p.x() - m_pega.x(), g.y() + (a.SoLados ? 0 : p.y() - m_pega.y()));
  }
  a.Ponteiro = global;
  a.ComPonteiro = true;
}

// Puts the gathered move on the widget and in m_real. It may be called at any time: with nothing
// pending it returns, so the queued call does no harm when another method got there first.
void TDesenhoLayout::aplicarArrasto() {
  if (!m_temPendente) return;
  m_temPendente = false;
  QLabel* c = m_pendente.Campo;
  if (!c) return;
  // Only what moved takes its new place at 100 %.
  if (c->geometry() != m_pendente.Geometria) {
    c->setGeometry(m_pendente.Geometria);
    sincronizar(c);
  }
  if (m_pendente.ComPonteiro) {
    // The readout shows the field under the pointer, which may be another one lying over the
    // dragged field, and falls back to the dragged field itself.
    QWidget* sob = ModeloNotaFiscal->childAt(ModeloNotaFiscal->mapFromGlobal(m_pendente.Ponteiro));
    Definicao(sob && campo(sob) ? sob : c);
  }
}

// Changes the dragged band's height by one pixel per move, with the direction taken from the band
// under the pointer. A header pulled over the body grows, and one pulled back inside itself
// shrinks; a footer likewise grows over the body and shrinks when the pointer is inside it.
void TDesenhoLayout::arrastarBanda(QFrame* sob, const QPoint& global) {
  auto* arrastada = qobject_cast<QFrame*>(m_arrastado.data());
  if (!arrastada || modoDe(arrastada) != Modo::Altura) return;
  const QPoint p = sob->mapFromGlobal(global);
  int mudanca = 0;
  QFrame* muda = arrastada;
  if (sob == Cabecalho || (sob == Corpo && arrastada == Corpo)) {
    if (sob == arrastada && p.y() < sob->height() - 2) mudanca = -1;
  } else if (sob == Corpo || (sob == Servico && !m_servicoComoRodape)) {
    mudanca = 1;
  } else if (sob == arrastada) {
    // The footer, or the service band acting as it.
    if (p.y() < sob->height() - 4) mudanca = -1;
  } else if (arrastada == Corpo) {
    // The body's lower edge was pulled into a band below it, so the body grows.
    mudanca = 1;
  }
  if (!mudanca) return;
  // The body never goes below nothing.
  if (mudanca > 0 && Corpo->height() <= 0 && muda != Corpo) return;
  muda->resize(muda->width(), std::max(0, muda->height() + mudanca));
  sincronizar(muda);
}

// The way back from screen to 100 %. A field keeps its recorded height, which dragging doesn't
// change; a band hands over its height only, and ArranjarBandas then puts all bands in place
// again.
void TDesenhoLayout::sincronizar(QWidget* w) {
  if (campo(w)) {
    const QRect real = m_real.value(w);
    m_real.insert(w, QRect(EscalaReal(w->x(), m_zoom), EscalaReal(w->y(), m_zoom), EscalaReal(w->width(), m_zoom),
                           real.height()));
    return;
  }
  auto* banda = static_cast<QFrame*>(w);
  DefinirAlturaBanda(banda, EscalaReal(w->height(), m_zoom));
  ArranjarBandas();
}

// Sees events of fields, bands, help buttons and the custom paper's edits before they do.
// Returning true ends the event there; the order of the tests matters, since the last part handles
// only objects that can be dragged.
bool TDesenhoLayout::eventFilter(QObject* objeto, QEvent* evento) {
  auto* w = qobject_cast<QWidget*>(objeto);
  const QEvent::Type tipo = evento->type();
  if (w && (objeto == EdAltura || objeto == EdLargura) && tipo == QEvent::KeyPress) {
    reiniciarInatividade();
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    if (tecla == Qt::Key_Escape) {
      SaidaCustomClick();
      // Taking the key here makes Escape leave the custom panel only; passed on, it would reach
      // keyPressEvent and close the designer.
      return true;
    }
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
      focusNextChild();
      return true;
    }
    return false;
  }
  const bool arrastavel = campo(objeto) || ehBanda(objeto);
  if (tipo == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(evento)->button() == Qt::RightButton &&
      (ehBanda(objeto) || objeto == Help || objeto == Siga || objeto == SaidaCustom)) {
    Socorro(w);
    return true;
  }
  if (!w || !arrastavel) return QWidget::eventFilter(objeto, evento);
  switch (tipo) {
    case QEvent::MouseButtonPress: {
      auto* me = static_cast<QMouseEvent*>(evento);
      if (me->button() != Qt::LeftButton) return false;
      reiniciarInatividade();
      // Refreshes the cursor at the exact point of the press, as iniciarArrasto reads the drag
      // mode from it.
      passarMouse(w, me->position().toPoint());
      iniciarArrasto(w, me->position().toPoint());
      return true;
    }
    case QEvent::MouseMove: {
      auto* me = static_cast<QMouseEvent*>(evento);
      reiniciarInatividade();
      // Needs both a noted object and the held button; otherwise the move counts as hovering and
      // only updates cursor and readout.
      if (m_arrastado && (me->buttons() & Qt::LeftButton))
        arrastarSobre(me->globalPosition().toPoint());
      else
        passarMouse(w, me->position().toPoint());
      return true;
    }
    case QEvent::MouseButtonRelease:
      if (static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
        // The last move may still be waiting in the queue, so it is applied before the drag ends.
        aplicarArrasto();
        m_arrastado = nullptr;
      }
      return true;
    default:
      return QWidget::eventFilter(objeto, evento);
  }
}

void TrazerDesenho(QWidget* janela) {
  // Clears the minimised state alone, so a maximised window comes back maximised.
  janela->setWindowState(janela->windowState() & ~Qt::WindowMinimized);
  janela->show();
  janela->raise();
  janela->activateWindow();
  QApplication::restoreOverrideCursor();
}
