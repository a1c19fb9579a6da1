/*
 * Turns the work rows into a previewed report for a pre-printed form, and edits with the mouse the
 * per-bank positions that report uses. Both halves meet in TPosicoesBoleto: the designer loads it
 * through TBoletoDados onto its labels and reads it back from where they stand, and MontaBoleto
 * copies it onto the report's fields. A preview needs the rows loaded and the positions set before
 * PreImpressaoRelatorio runs, and the designer saves the bank before starting one. LayoutAlterado
 * ties the mouse handling to the question asked on closing.
 */
#include "finance/telas/boleto_impressao.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "printing/pre_impressao_relatorio.h"
#include "shared/janelas_comum.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

namespace {

// Tahoma at a size in pixels, as report points.
double pontosImpressao(int pixels) { return pixels * 72.0 / 96.0; }

// These three tables are read with the same index as Campos, Top and Left of TPosicoesBoleto.
// Reordering one alone would give a field the sample, hint or position of another.
const char* const kAmostrasDefine[TPosicoesBoleto::kCampos] = {
    "PAGAVEL NA REDE INTEGRADA DE COMPENSACAO", "01/01/98", "01/01/98", "VN-24049/99-F1", "1.548,52",
    "INSTRUÇÕES PARA PAGAMENTO, JUROS ETC...", "NOME  DOCLIENTE / ENDEREÇO / CGC / CIDADE ETC..."};
// Besides being the tooltips, these texts are what Definicao shows in the status line.
const char* const kDicasDefine[TPosicoesBoleto::kCampos] = {"Local do Pagamento", "Vencimento",
                                                            "Data da Emissão do Documento", "Número do Documento",
                                                            "Valor Documento", "Instruções", "Complemento"};
const char* const kNomesDefine[TPosicoesBoleto::kCampos] = {"LocalPagamento", "Vencimento", "Emissao", "Documento",
                                                            "Valor", "Instrucao", "Complemento"};

}  // namespace

// ---------------------------------------------------------------------------
// The report

TBoletoImpressao::TBoletoImpressao(QWidget* parent) : QWidget(parent), PrBoletoImpressao(new TRelatorioLayout(this)) {
  setWindowState(Qt::WindowMinimized);
  TLayoutRelatorio& l = PrBoletoImpressao->Layout;
  l.Nome = QStringLiteral("Boleto Bancário");
  // At 96 pixels to the inch, 101.5 mm is about 383.6 pixels, so the band height of 383 below
  // takes up one form, with no top or bottom margin.
  l.Papel = QPageSize(QSizeF(250, 101.5), QPageSize::Millimeter);
  PrBoletoImpressao->TamanhoPapel = l.Papel;
  l.MargemEsquerda = 1;
  l.MargemTopo = l.MargemDireita = l.MargemInferior = 0;
  l.Fonte = QStringLiteral("Tahoma");
  TBandaRelatorio banda;
  banda.Nome = QStringLiteral("BandaDados");
  banda.Altura = 383;
  // Columns are field name, data column, width, height, font size in pixels and kind. Top and Left
  // are absent because they depend on the bank and come from MontaBoleto. Each name must match a
  // stem in TPosicoesBoleto::Campos, and each data column one of the names listed in Carregar.
  struct Definicao {
    const char *nome, *campo;
    int largura, altura, pixels;
    TipoCampoRelatorio tipo;
  } campos[] = {{"LocalPagamento", "", 411, 16, 13, TipoCampoRelatorio::Rotulo},
                {"Vencimento", "DataVencimento", 105, 17, 13, TipoCampoRelatorio::Texto},
                {"DataEmissao", "DataDocumento", 105, 16, 13, TipoCampoRelatorio::Texto},
                {"Documento", "Documento", 105, 16, 13, TipoCampoRelatorio::Texto},
                {"Valor", "ValorPrevisto", 105, 16, 13, TipoCampoRelatorio::Texto},
                {"Instrucao", "Instrucao", 521, 79, 11, TipoCampoRelatorio::Memo},
                {"Complemento", "Complemento", 521, 79, 11, TipoCampoRelatorio::Memo}};
  for (const auto& d : campos) {
    TCampoRelatorio c;
    c.Tipo = d.tipo;
    c.Nome = QString::fromLatin1(d.nome);
    c.Campo = QString::fromLatin1(d.campo);
    c.Width = d.largura;
    c.Height = d.altura;
    c.Fonte = QStringLiteral("Tahoma");
    // A 13 pixel font becomes 9.75 points and an 11 pixel one 8.25.
    c.Tamanho = pontosImpressao(d.pixels);
    banda.Campos.push_back(c);
  }
  // The place of payment has no data column, so its text is fixed here. This must come before the
  // push_back below, which copies the band: later changes to the local one would not reach the
  // layout.
  banda.Campo(QStringLiteral("LocalPagamento"))->Texto = QStringLiteral("Pagar em Qualquer Banco até o Vencimento");
  banda.Campo(QStringLiteral("Valor"))->Alinhamento = Qt::AlignRight;
  l.Bandas.push_back(banda);
}

TBoletoImpressao::~TBoletoImpressao() = default;

// MontaBoleto uses the result without checking it, so the name must be one of those in the
// constructor's table.
TCampoRelatorio* TBoletoImpressao::Campo(const QString& nome) {
  return PrBoletoImpressao->Layout.Banda(QStringLiteral("BandaDados"))->Campo(nome);
}

// Each row must hold its values in the order of the column names below. The report gets a plain
// pointer to the table while this object keeps ownership, so the report can read its rows only as
// long as this widget lives.
void TBoletoImpressao::Carregar(std::vector<QStringList> linhas) {
  m_dados = std::make_unique<TDadosTabelaRelatorio>(
      QStringList{QStringLiteral("DataVencimento"), QStringLiteral("DataDocumento"), QStringLiteral("Documento"),
                  QStringLiteral("ValorPrevisto"), QStringLiteral("Instrucao"), QStringLiteral("Complemento")},
      std::move(linhas));
  PrBoletoImpressao->Dados = m_dados.get();
}

void MontaBoleto(TBoletoImpressao& relatorio, const TPosicoesBoleto& p) {
  for (int i = 0; i < TPosicoesBoleto::kCampos; ++i) {
    TCampoRelatorio* c = relatorio.Campo(QString::fromLatin1(TPosicoesBoleto::Campos[i]));
    c->Top = p.Top[i];
    c->Left = p.Left[i];
  }
  // Any value other than "T", an empty one included, hides the field.
  relatorio.Campo(QStringLiteral("LocalPagamento"))->Visivel = p.EmitirLocal == QLatin1String("T");
}

void PreverBoletoPreImpresso(TBoletoDados& dados, const TPosicoesBoleto& posicoes) {
  // Lives with the preview, which takes the report.
  auto* relatorio = new TBoletoImpressao;
  // The report is on the heap with no parent because the preview ends by throwing EAbort: a local
  // object would be destroyed as the exception leaves this function. Closing the widget is what
  // frees it.
  relatorio->setAttribute(Qt::WA_DeleteOnClose);
  relatorio->Carregar(dados.LinhasPreImpressas());
  MontaBoleto(*relatorio, posicoes);
  PreImpressaoRelatorio(relatorio, relatorio->PrBoletoImpressao, QStringLiteral("S"), true, QStringLiteral("V"),
                        QString());
}

// ---------------------------------------------------------------------------
// The designer

TDefineBoleto::TDefineBoleto(QWidget* parent) : QWidget(parent), m_dados(*FormProceda) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Definição do Formato de Boleto Bancário"));
  auto* raiz = new QVBoxLayout(this);
  auto* barra = new QHBoxLayout;
  Gravar = new QPushButton(QStringLiteral("&Salvar"));
  Gravar->setToolTip(QStringLiteral("Gravar Lançamento"));
  Imprimir = new QPushButton(QStringLiteral("&Preview"));
  Imprimir->setToolTip(QStringLiteral("Manda para Impressora"));
  Sair = new QPushButton(QStringLiteral("Esc"));
  auto* help = new QPushButton(QStringLiteral("F1 Help"));
  help->setToolTip(QStringLiteral("Click Botão Direito do Mouse em Cima da Dúvida"));
  connect(help, &QPushButton::clicked, this, [] { FormProceda->ChamaAjuda(QStringLiteral("216")); });
  NomeBanco = new QComboBox;
  NomeBanco->setToolTip(QStringLiteral("Nome do Banco"));
  NomeBanco->setMinimumWidth(180);
  LbAtualizado = new QLabel(QStringLiteral("Atualizado em "));
  PosicaoObjeto = new QLabel;
  Tamanho = new QLabel;
  PosicaoObjeto->setToolTip(QStringLiteral("Coordenadas"));
  Tamanho->setToolTip(QStringLiteral("Tamanho (pxs)"));
  for (QWidget* w : std::initializer_list<QWidget*>{Gravar, Imprimir, Sair, help, NomeBanco, LbAtualizado,
                                                    new QLabel(QStringLiteral("Coordenadas")), PosicaoObjeto,
                                                    new QLabel(QStringLiteral("Tamanho (pxs)")), Tamanho})
    barra->addWidget(w);
  barra->addStretch();
  raiz->addLayout(barra);
  Status = new QLabel;
  raiz->addWidget(Status);
  EmitirLocal = new QCheckBox(QStringLiteral("Imprima no Campo Local do Pagamento"));
  raiz->addWidget(EmitirLocal);
  raiz->addWidget(new QLabel(QStringLiteral("Descrição Livre no Boleto Bancário")));
  Instrucao = new QPlainTextEdit;
  Instrucao->setFixedHeight(60);
  raiz->addWidget(Instrucao);
  ModeloNotaFiscal = new QWidget;
  ModeloNotaFiscal->setFixedSize(779, 332);
  ModeloNotaFiscal->setAutoFillBackground(true);
  ModeloNotaFiscal->setStyleSheet(QStringLiteral("background:#FFFFC0;"));
  // Without mouse tracking Qt sends move events only while a button is held, and neither the
  // cursor nor the coordinates would follow a plain hover.
  ModeloNotaFiscal->setMouseTracking(true);
  ModeloNotaFiscal->installEventFilter(this);
  for (int i = 0; i < TPosicoesBoleto::kCampos; ++i) {
    // The labels are children of the form but in no layout, so nothing rearranges them after
    // move(), and x() and y() are directly the coordinates that get saved.
    auto* c = new QLabel(QString::fromUtf8(kAmostrasDefine[i]), ModeloNotaFiscal);
    c->setObjectName(QString::fromLatin1(kNomesDefine[i]));
    c->setToolTip(QString::fromUtf8(kDicasDefine[i]));
    c->setStyleSheet(QStringLiteral("background:silver;"));
    c->adjustSize();
    c->setMouseTracking(true);
    c->installEventFilter(this);
    Campos[i] = c;
  }
  auto* centro = new QHBoxLayout;
  centro->addStretch();
  centro->addWidget(ModeloNotaFiscal);
  centro->addStretch();
  raiz->addLayout(centro);
  raiz->addStretch();

  // Text that is not a real date in this format, such as 31/02/2024, gives an invalid QDate, and
  // today's date is used instead.
  m_dados.PrepararExemplo(QDate::fromString(FormProceda->DataDisplay.Text, QStringLiteral("dd/MM/yyyy")).isValid()
                              ? QDate::fromString(FormProceda->DataDisplay.Text, QStringLiteral("dd/MM/yyyy"))
                              : QDate::currentDate());
  m_bancos = m_dados.Bancos();
  // The position in the list is also the index into m_bancos, so the items must stay unsorted and
  // unfiltered.
  for (const auto& b : m_bancos) NomeBanco->addItem(b.Descricao);
  // The activated signal comes only from a choice by the user, so the setCurrentIndex in
  // escolherBanco does not call back here.
  connect(NomeBanco, &QComboBox::activated, this, [this](int i) { escolherBanco(i); });
  connect(Gravar, &QPushButton::clicked, this, [this] { GravaBanco(); });
  // ImprimirClick ends in EAbort after a preview. It is caught here because Qt does not support
  // exceptions leaving a slot.
  connect(Imprimir, &QPushButton::clicked, this, [this] {
    try {
      ImprimirClick();
    } catch (const EAbort&) {
    }
  });
  connect(Sair, &QPushButton::clicked, this, &QWidget::close);
  resize(900, 620);
}

TDefineBoleto::~TDefineBoleto() = default;

// An empty or unknown description keeps index 0, and with equal descriptions the last one wins.
// When there are no banks, escolherBanco rejects the 0 and m_banco stays empty, which makes saving
// and previewing do nothing.
void TDefineBoleto::Abrir(const QString& descricao) {
  int indice = 0;
  for (int i = 0; i < int(m_bancos.size()); ++i)
    if (!descricao.isEmpty() && m_bancos[size_t(i)].Descricao.compare(descricao, Qt::CaseInsensitive) == 0) indice = i;
  escolherBanco(indice);
}

void TDefineBoleto::escolherBanco(int indice) {
  if (indice < 0 || indice >= int(m_bancos.size())) return;
  // m_banco is a copy and must be set before AssimilaBanco, which looks up the positions by its
  // code.
  m_banco = m_bancos[size_t(indice)];
  NomeBanco->setCurrentIndex(indice);
  Instrucao->setPlainText(m_banco->Instrucao);
  AssimilaBanco();
}

void TDefineBoleto::AssimilaBanco() {
  if (!m_banco) return;
  TPosicoesBoleto p = m_dados.Posicoes(m_banco->Codigo);
  // A zero Top in the first field is the mark of a bank without a layout. The default is stored at
  // once, without waiting for the user to save.
  if (p.Top[0] == 0) {
    p = TPosicoesBoleto::Padrao();
    m_dados.GravarPosicoes(m_banco->Codigo, p);
  }
  for (int i = 0; i < TPosicoesBoleto::kCampos; ++i) Campos[i]->move(p.Left[i], p.Top[i]);
  EmitirLocal->setChecked(p.EmitirLocal == QLatin1String("T"));
}

// Only the corner of each label is read, so narrowing a label changes the sample on the screen and
// not the layout.
TPosicoesBoleto TDefineBoleto::posicoesDaTela() const {
  TPosicoesBoleto p;
  for (int i = 0; i < TPosicoesBoleto::kCampos; ++i) {
    p.Top[i] = Campos[i]->y();
    p.Left[i] = Campos[i]->x();
  }
  p.EmitirLocal = EmitirLocal->isChecked() ? QStringLiteral("T") : QStringLiteral("F");
  return p;
}

void TDefineBoleto::GravaBanco() {
  if (!m_banco) return;
  // One reading of the screen feeds both writes, so EmitirLocal is the same in the bank's record
  // and in its positions.
  const TPosicoesBoleto p = posicoesDaTela();
  m_banco->Instrucao = Instrucao->toPlainText();
  m_banco->EmitirLocal = p.EmitirLocal;
  m_dados.GravarBanco(*m_banco);
  m_dados.GravarPosicoes(m_banco->Codigo, p);
  LayoutAlterado = false;
  LbAtualizado->setText(QStringLiteral("Atualizado em ") +
                        QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm")));
}

void TDefineBoleto::ImprimirClick() {
  GravaBanco();
  if (!m_banco) return;
  // The instructions are written before the preview, which then loads the rows with their
  // Instrucao column.
  m_dados.GravarInstrucoes(m_banco->Instrucao);
  PreverBoletoPreImpresso(m_dados, posicoesDaTela());
}

void TDefineBoleto::Definicao(QLabel* campo) {
  Status->setText(QStringLiteral("Em Foco -> ") + campo->toolTip());
  PosicaoObjeto->setText(QStringLiteral("( %1 , %2 )").arg(campo->x()).arg(campo->y()));
  Tamanho->setText(QStringLiteral("( %1 )").arg(campo->width()));
}

bool TDefineBoleto::eventFilter(QObject* alvo, QEvent* evento) {
  if (alvo == ModeloNotaFiscal) {
    if (evento->type() == QEvent::MouseMove) {
      const auto* m = static_cast<QMouseEvent*>(evento);
      ModeloNotaFiscal->setCursor(m->position().y() >= ModeloNotaFiscal->height() - 3 ? Qt::SizeVerCursor
                                                                                     : Qt::ArrowCursor);
    } else if (evento->type() == QEvent::MouseButtonPress) {
      LayoutAlterado = true;
    }
    return QWidget::eventFilter(alvo, evento);
  }
  auto* campo = qobject_cast<QLabel*>(alvo);
  // Only labels lying directly on the form can be dragged.
  if (!campo || campo->parent() != ModeloNotaFiscal) return QWidget::eventFilter(alvo, evento);
  switch (evento->type()) {
    case QEvent::MouseButtonPress: {
      const auto* m = static_cast<QMouseEvent*>(evento);
      if (m->button() != Qt::LeftButton) return false;
      LayoutAlterado = true;
      m_arrastado = campo;
      // The last three pixels on the right are the sizing edge: on a label 100 wide, a press at x
      // 97 or beyond resizes and any other moves.
      m_dimensionando = m->position().x() >= campo->width() - 3;
      DeslocamentoX = DeslocamentoY = 0;
      m_primeiroMovimento = true;
      return true;
    }
    case QEvent::MouseMove: {
      const auto* m = static_cast<QMouseEvent*>(evento);
      const QPoint p = m->position().toPoint();
      // With no drag of this label under way, a movement only updates the cursor and the
      // coordinates shown.
      if (m_arrastado != campo || !(m->buttons() & Qt::LeftButton)) {
        campo->setCursor(p.x() >= campo->width() - 3 ? Qt::SizeHorCursor : Qt::ArrowCursor);
        Definicao(campo);
        return false;
      }
      // With the pointer resting near x 90, a label 100 wide shrinks movement by movement and
      // stops at 93, when the pointer is inside the sizing edge again.
      if (m_dimensionando) {
        // A field is only ever narrowed, one pixel per movement.
        if (p.x() < campo->width() - 3) campo->setFixedWidth(campo->width() - 1);
      } else {
        campo->setCursor(Qt::ClosedHandCursor);
        // The first movement only records where the label is held, so it does not jump.
        if (m_primeiroMovimento) {
          DeslocamentoX = p.x();
          DeslocamentoY = p.y();
          m_primeiroMovimento = false;
        }
        // The pointer position is relative to the label, which moves along with it. Held at 20
        // with the label at 100, a pointer now at 27 moves the label to 107, which brings the
        // pointer back to 20.
        campo->move(campo->x() + p.x() - DeslocamentoX, campo->y() + p.y() - DeslocamentoY);
      }
      Definicao(campo);
      return true;
    }
    case QEvent::MouseButtonRelease:
      m_arrastado = nullptr;
      return true;
    default:
      return QWidget::eventFilter(alvo, evento);
  }
}

void TDefineBoleto::closeEvent(QCloseEvent* evento) {
  // Only the answer "SIM" saves. Any other discards the changes, and the window closes in either
  // case.
  if (LayoutAlterado &&
      MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", O Lay-Out foi Alterado deseja grava-lo ?"), kResponda,
                      QStringLiteral("?")) == QLatin1String("SIM"))
    GravaBanco();
  LayoutAlterado = false;
  unsetCursor();
  evento->accept();
}

void TDefineBoleto::keyPressEvent(QKeyEvent* evento) {
  if (evento->key() == Qt::Key_Escape) {
    // Going through close() keeps the question in closeEvent on the Escape path too.
    close();
    return;
  }
  QWidget::keyPressEvent(evento);
}

bool TestaBoleto(const QStringList& argumentos) {
  // The designer's constructor dereferences FormProceda, so this check must come first.
  if (!FormProceda) return false;
  auto* designer = new TDefineBoleto;
  // value(0) gives an empty string for an empty list, which opens the first bank.
  designer->Abrir(argumentos.value(0));
  // The designer deletes itself on closing, so the pointer must not be used after this call.
  ExecutarJanelaModal(designer);
  return true;
}
