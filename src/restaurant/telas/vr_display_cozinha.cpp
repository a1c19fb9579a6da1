#include "restaurant/telas/vr_display_cozinha.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/impressora_sistema.h"
#include "restaurant/regras/cozinha_regras.h"
#include "shared/escrita_rede.h"
#include "shared/janelas_comum.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"

QPointer<TVrDisplayCozinha> VrDisplayCozinha;

namespace {

const char* const kTitulosCozinha[] = {"Mesa",          "QT",           "Produto", "Observação", "Entrada",
                                       "Saída",         "Duração (min)", "Atraso (min)", "Garçom"};

QLabel* legendaCozinha(QWidget* pai, const char* nome, const QString& texto, const QColor& fundo, const QColor& letra,
                       bool riscado = false) {
  auto* l = new QLabel(texto, pai);
  l->setObjectName(QString::fromLatin1(nome));
  l->setAlignment(Qt::AlignCenter);
  l->setAutoFillBackground(true);
  l->setMinimumWidth(120);
  QPalette p = l->palette();
  p.setColor(QPalette::Window, fundo);
  p.setColor(QPalette::WindowText, letra);
  l->setPalette(p);
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(14);
  f.setBold(true);
  f.setStrikeOut(riscado);
  l->setFont(f);
  return l;
}

// The row's own colours stay under the cursor: the current row gets a frame
// instead of the selection colour.
class TDelegadoCozinha : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* pintor, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override {
    QStyleOptionViewItem o(opcao);
    const bool atual = o.state & QStyle::State_Selected;
    o.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    const QVariant fundo = indice.data(Qt::BackgroundRole);
    if (fundo.isValid()) pintor->fillRect(o.rect, fundo.value<QBrush>());
    QStyledItemDelegate::paint(pintor, o, indice);
    if (atual) {
      pintor->save();
      pintor->setPen(QPen(Qt::black, 2));
      pintor->drawLine(o.rect.topLeft(), o.rect.topRight());
      pintor->drawLine(o.rect.bottomLeft(), o.rect.bottomRight());
      pintor->restore();
    }
  }
};

QString horaCozinha(const QDateTime& d) {
  return d.isValid() ? d.toString(QStringLiteral("dd/MM - hh:mm")) : QString();
}

}  // namespace

TVrDisplayCozinha::TVrDisplayCozinha(QWidget* pai) : QWidget(pai, Qt::Window | Qt::WindowStaysOnTopHint) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("TVrDisplayCozinha"));
  setWindowTitle(QStringLiteral("Administração do Tempo de Cozimento"));
  if (!VrDisplayCozinha) VrDisplayCozinha = this;
  auto* corpo = new QVBoxLayout(this);
  corpo->setContentsMargins(0, 0, 0, 0);
  corpo->setSpacing(0);

  DbgCozinha = new QTableWidget(0, 9, this);
  DbgCozinha->setObjectName(QStringLiteral("DbgCozinha"));
  DbgCozinha->setEditTriggers(QAbstractItemView::NoEditTriggers);
  DbgCozinha->setSelectionBehavior(QAbstractItemView::SelectRows);
  DbgCozinha->setSelectionMode(QAbstractItemView::SingleSelection);
  DbgCozinha->verticalHeader()->hide();
  // Nothing is typed in the grid: Tab goes on to the button.
  DbgCozinha->setTabKeyNavigation(false);
  DbgCozinha->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  DbgCozinha->setItemDelegate(new TDelegadoCozinha(DbgCozinha));
  QFont grade(QStringLiteral("Arial Narrow"));
  grade.setPixelSize(16);
  grade.setBold(true);
  DbgCozinha->setFont(grade);
  QFont titulos(QStringLiteral("Arial"));
  titulos.setPixelSize(12);
  titulos.setBold(true);
  DbgCozinha->horizontalHeader()->setFont(titulos);
  for (int c = 0; c < 9; ++c)
    DbgCozinha->setHorizontalHeaderItem(c, new QTableWidgetItem(QString::fromUtf8(kTitulosCozinha[c])));
  DbgCozinha->verticalHeader()->setDefaultSectionSize(28);
  connect(DbgCozinha, &QTableWidget::cellDoubleClicked, this, [this] { BtConcluirClick(); });
  corpo->addWidget(DbgCozinha, 1);

  PnLegenda = new QWidget(this);
  PnLegenda->setObjectName(QStringLiteral("PnLegenda"));
  PnLegenda->setAutoFillBackground(true);
  QPalette vermelho = PnLegenda->palette();
  vermelho.setColor(QPalette::Window, QColor(160, 0, 0));
  PnLegenda->setPalette(vermelho);
  auto* linha = new QHBoxLayout(PnLegenda);
  linha->setContentsMargins(8, 6, 8, 6);
  LbNoPrazo = legendaCozinha(PnLegenda, "LbNoPrazo", QStringLiteral("No prazo"), QColor(0, 128, 0), Qt::white);
  LbQuasePrazo =
      legendaCozinha(PnLegenda, "LbQuasePrazo", QStringLiteral("10% pro Prazo"), QColor(Qt::yellow), Qt::black);
  LbAtrasado = legendaCozinha(PnLegenda, "LbAtrasado", QStringLiteral("Atrasado"), QColor(Qt::red), Qt::white);
  LbConcluido = legendaCozinha(PnLegenda, "LbConcluido", QStringLiteral("Concluído"), QColor(Qt::white), Qt::black);
  LbCancelado =
      legendaCozinha(PnLegenda, "LbCancelado", QStringLiteral("Cancelado"), QColor(255, 128, 0), Qt::white, true);
  ImLegenda = nullptr;
  for (QLabel* l : {LbNoPrazo, LbQuasePrazo, LbAtrasado, LbConcluido, LbCancelado}) linha->addWidget(l);
  linha->addStretch(1);
  BtConcluir = new QPushButton(QStringLiteral("Concluir Cozimento"), PnLegenda);
  BtConcluir->setObjectName(QStringLiteral("BtConcluir"));
  BtConcluir->setToolTip(QStringLiteral("Concluir cozimento do prato"));
  if (FormProceda) BtConcluir->setIcon(QPixmap(FormProceda->PastaPrograma() + QStringLiteral("/bmp/baixa.bmp")));
  BtConcluir->setMinimumHeight(36);
  BtConcluir->installEventFilter(this);
  connect(BtConcluir, &QPushButton::clicked, this, [this] { BtConcluirClick(); });
  linha->addWidget(BtConcluir);
  BtMenuPaf = new QPushButton(QStringLiteral("PAF"), PnLegenda);
  BtMenuPaf->setObjectName(QStringLiteral("BtMenuPaf"));
  BtMenuPaf->setToolTip(QStringLiteral("Menu fiscal PAF"));
  BtMenuPaf->setVisible(FormProceda && FormProceda->VersaoEspecial.Text == QLatin1String("PAF"));
  connect(BtMenuPaf, &QPushButton::clicked, this, [this] { BtMenuPafClick(); });
  linha->addWidget(BtMenuPaf);
  corpo->addWidget(PnLegenda);

  Ciclo.setInterval(10000);
  connect(&Ciclo, &QTimer::timeout, this, [this] { CicloTimer(); });
  Relogio = [] {
    if (!FormProceda) return QDateTime::currentDateTime();
    FormProceda->AcertarDataHora();
    const QDateTime d =
        QDateTime::fromString(FormProceda->DataHoraDisplay.Text, QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    return d.isValid() ? d : QDateTime::currentDateTime();
  };
  if (FormProceda) {
    TConsulta q(&FormProceda->VarnelLocal);
    if (FormProceda->AbreQueryAviso(q, &FormProceda->VarnelLocal,
                                    QStringLiteral("select MelvoraSubgrupoTela from configgrl limit 0,1"), false) &&
        !q.Eof())
      SubGrupo = q.Fields(0).AsString().trimmed();
  }
  TFormProceda::FocaControle(DbgCozinha);
}

TVrDisplayCozinha::~TVrDisplayCozinha() = default;

TVrDisplayCozinha* TVrDisplayCozinha::Abrir() {
  if (VrDisplayCozinha) {
    VrDisplayCozinha->setWindowState(Qt::WindowMaximized);
    VrDisplayCozinha->raise();
    VrDisplayCozinha->activateWindow();
    return VrDisplayCozinha;
  }
  auto* display = new TVrDisplayCozinha;
  display->showMaximized();
  display->CicloTimer();
  return display;
}

void TVrDisplayCozinha::CicloTimer() {
  Ciclo.stop();
  const QDateTime agora = Relogio ? Relogio() : QDateTime::currentDateTime();
  try {
    RepetirEscrita([&](EscritaRede& e) {
      DadosCozinha::Alimentar(e, SubGrupo, agora);
      DadosCozinha::Purgar(e, agora.date());
    });
  } catch (const ErroBanco& e) {
    if (FormProceda) FormProceda->RegistraLog(QStringLiteral("Executa Sql Rede"), QStringLiteral("Cozinha: ") + e.Mensagem);
  }
  Ciclo.start();
  try {
    if (FormProceda) m_linhas = DadosCozinha::Linhas(FormProceda->VarnelRede);
  } catch (const ErroBanco& e) {
    if (FormProceda) FormProceda->RegistraLog(QStringLiteral("Executa Sql Rede"), QStringLiteral("Cozinha: ") + e.Mensagem);
  }
  mostrarLinhas();
}

void TVrDisplayCozinha::mostrarLinhas() {
  using namespace RegrasCozinhaDisplay;
  const int atual = DbgCozinha->currentRow();
  const int n = int(m_linhas.size());
  DbgCozinha->setRowCount(n);
  m_mostradas.resize(size_t(n));
  for (int r = 0; r < n; ++r) {
    const TLinhaCozinha& l = m_linhas[size_t(r)];
    std::array<QString, 9> textos = {l.Mesa,
                                     RotinasNumero::TextoGeral(l.Qtde),
                                     l.Descricao,
                                     l.Obs,
                                     horaCozinha(l.Entrada),
                                     horaCozinha(l.Saida),
                                     l.Duracao ? QString::number(*l.Duracao) : QString(),
                                     l.Atraso ? QString::number(*l.Atraso) : QString(),
                                     l.Garcom};
    const TCorCozinha cor = CorCozinha(l.Saida.isValid(), l.Obs, l.Atraso, l.Duracao, l.TempoPreparo);
    // The row as the last cycle left it: a cell takes a new text, and the
    // row its colours, only when they changed (a cycle every ten seconds
    // moves a dish's minutes once a minute).
    std::optional<TLinhaMostrada>& antes = m_mostradas[size_t(r)];
    const bool outraCor = !antes || antes->Cor != cor;
    QBrush fundo, letra;
    QFont fonte = DbgCozinha->font();
    switch (cor) {
      case TCorCozinha::Concluido:
        break;
      case TCorCozinha::Cancelado:
        fundo = QColor(255, 128, 0);
        letra = QColor(Qt::white);
        fonte.setItalic(true);
        fonte.setStrikeOut(true);
        break;
      case TCorCozinha::Atrasado:
        fundo = QColor(Qt::red);
        letra = QColor(Qt::white);
        break;
      case TCorCozinha::QuasePrazo:
        fundo = QColor(Qt::yellow);
        letra = QColor(Qt::black);
        break;
      case TCorCozinha::NoPrazo:
        fundo = QColor(0, 128, 0);
        letra = QColor(Qt::white);
        break;
    }
    for (int c = 0; c < 9; ++c) {
      QTableWidgetItem* item = DbgCozinha->item(r, c);
      const bool novo = !item;
      if (novo) {
        item = new QTableWidgetItem;
        if (c == 0 || c == 4 || c == 5) item->setTextAlignment(Qt::AlignCenter);
        DbgCozinha->setItem(r, c, item);
      }
      if (novo || !antes || antes->Textos[size_t(c)] != textos[size_t(c)]) item->setText(textos[size_t(c)]);
      if (novo || outraCor) {
        item->setBackground(fundo);
        item->setForeground(letra);
        item->setFont(fonte);
      }
    }
    antes = TLinhaMostrada{std::move(textos), cor};
  }
  if (!m_linhas.empty()) DbgCozinha->setCurrentCell(std::clamp(atual, 0, int(m_linhas.size()) - 1), 0);
  ajustarColunas();
  DestacarTituloGrade(DbgCozinha, 0x800000, 0xFFFFFF, 0);
}

void TVrDisplayCozinha::ajustarColunas() {
  const int largura = DbgCozinha->viewport()->width();
  for (int c = 0; c < 9; ++c)
    DbgCozinha->setColumnWidth(
        c, RegrasCozinhaDisplay::LarguraColunaCozinha(largura, RegrasCozinhaDisplay::kLargurasCozinha[size_t(c)]));
}

void TVrDisplayCozinha::BtConcluirClick() {
  // The question stands on "Sim": the cook confirms with Enter.
  const int r = DbgCozinha->currentRow();
  if (r >= 0 && r < int(m_linhas.size())) {
    const TLinhaCozinha l = m_linhas[size_t(r)];
    if (MostrarMensagem(QStringLiteral("Confirma conclusão de [ ") + l.Descricao + QStringLiteral(" ] Mesa [ ") + l.Mesa +
                            QStringLiteral(" ] ?"),
                        QStringLiteral("Responda-me"), QStringLiteral("?"), -1) == QLatin1String("SIM")) {
      const QDateTime agora = Relogio ? Relogio() : QDateTime::currentDateTime();
      try {
        RepetirEscrita([&](EscritaRede& e) { DadosCozinha::Concluir(e, l.Recno, l.RecnoVendaDet, agora); });
      } catch (const ErroBanco& e) {
        MostrarMensagem((FormProceda ? FormProceda->ApelidoUsuario.Text : QString()) +
                            QStringLiteral(", não foi possível concluir o prato, nada foi alterado !!!\n") + e.Mensagem,
                        kAtencao, QStringLiteral("ERRO"));
      }
    }
  }
  CicloTimer();
  RetomarTeclas(this);
  TFormProceda::FocaControle(DbgCozinha);
}

void TVrDisplayCozinha::BtMenuPafClick() {
  if (Vizinhos().ChamarModulo) Vizinhos().ChamarModulo(QStringLiteral("TMenuFiscalPAF.Executar"), {QStringLiteral("x")});
}

void TVrDisplayCozinha::showEvent(QShowEvent* evento) {
  QWidget::showEvent(evento);
  // The messenger's user panel goes out of the way (hidden: minimised, the
  // window manager would take the main window it belongs to down with it),
  // and comes back when the display closes, the keys going back to the
  // window it was opened from.
  if (QWidget* ativa = QApplication::activeWindow(); ativa && ativa != this && !m_quemAbriu) m_quemAbriu = ativa;
  RecolherPainelMensageiro();
}

void TVrDisplayCozinha::closeEvent(QCloseEvent* evento) {
  Ciclo.stop();
  m_linhas.clear();
  QWidget::closeEvent(evento);
  if (evento->isAccepted()) DevolverPainelMensageiro(m_quemAbriu);
}

void TVrDisplayCozinha::resizeEvent(QResizeEvent* evento) {
  QWidget::resizeEvent(evento);
  ajustarColunas();
}

bool TVrDisplayCozinha::eventFilter(QObject* objeto, QEvent* evento) {
  // A focused button takes Enter as a click, as the platform's buttons do.
  if (objeto == BtConcluir && evento->type() == QEvent::KeyPress) {
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
      BtConcluirClick();
      return true;
    }
  }
  return QWidget::eventFilter(objeto, evento);
}
