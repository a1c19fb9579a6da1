#include "pos/telas/balcao_capturar.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

#include "pos/regras/orcamento_balcao.h"
#include "pos/telas/caixa_balcao.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"

namespace {

constexpr int kLarguraCaptura = 620, kAlturaCaptura = 380, kAlturaCapturaSemLista = 155;


QPushButton* botaoCapturaBalcao(QWidget* pai, const char* nome, const QString& texto, const QString& dica,
                          const QString& figura) {
  auto* b = new QPushButton(texto, pai);
  b->setObjectName(QString::fromLatin1(nome));
  b->setToolTip(dica);
  b->setFocusPolicy(Qt::NoFocus);
  if (FormProceda) {
    const QIcon icone(FormProceda->PastaPrograma() + QStringLiteral("/bmp/") + figura);
    if (!icone.isNull()) b->setIcon(icone);
  }
  return b;
}

}  // namespace

TBalcaoCapturar::TBalcaoCapturar(TCaixaBalcao* balcao, std::vector<TDocumentoCaptura> lista)
    : QDialog(balcao), m_balcao(balcao), m_lista(std::move(lista)) {
  setObjectName(QStringLiteral("BalcaoCapturar"));
  setWindowFlag(Qt::WindowStaysOnTopHint);
  auto* raiz = new QVBoxLayout(this);
  raiz->setContentsMargins(0, 0, 0, 0);
  PnCapturarOrcamento = montarPagina("PnCapturarOrcamento", QString(), &LbOrcamento, &DbgCapturarOrcamento,
                                     &OrcamentoNumero, &CapturarOrcamentoSiga, &CapturarOrcamentoSaida);
  PnCapturarBalcao = montarPagina("PnCapturarBalcao", QStringLiteral("Escolha a Venda de Balcão a Capturar e Tecle ( Enter )"),
                                  nullptr, &DbgCapturarBalcao, &BalcaoNumero, &CapturarBalcaoSiga, &CapturarBalcaoSaida);
  DbgCapturarOrcamento->setHorizontalHeaderLabels({QStringLiteral("Número"), QStringLiteral("Data"),
                                                   QStringLiteral("Nome do Cliente"), QStringLiteral("Vendedor"),
                                                   QStringLiteral("Total")});
  DbgCapturarBalcao->setHorizontalHeaderLabels({QStringLiteral("Número"), QStringLiteral("Data"),
                                                QStringLiteral("Cliente"), QStringLiteral("Vendedor"),
                                                QStringLiteral("Total")});
  raiz->addWidget(PnCapturarOrcamento);
  raiz->addWidget(PnCapturarBalcao);
  connect(CapturarOrcamentoSiga, &QPushButton::clicked, this, [this] { CapturarOrcamentoSigaClick(); });
  connect(CapturarBalcaoSiga, &QPushButton::clicked, this, [this] { CapturarBalcaoSigaClick(); });
  connect(CapturarOrcamentoSaida, &QPushButton::clicked, this, [this] { CapturarSaidaClick(); });
  connect(CapturarBalcaoSaida, &QPushButton::clicked, this, [this] { CapturarSaidaClick(); });
}

QFrame* TBalcaoCapturar::montarPagina(const char* nome, const QString& rotulo, QLabel** lbRotulo,
                                      QTableWidget** grade, QLineEdit** numero, QPushButton** siga,
                                      QPushButton** saida) {
  auto* pagina = new QFrame(this);
  pagina->setObjectName(QString::fromLatin1(nome));
  pagina->setFrameShape(QFrame::Panel);
  pagina->setFrameShadow(QFrame::Raised);
  pagina->hide();
  auto* v = new QVBoxLayout(pagina);
  auto* titulo = new QLabel(rotulo, pagina);
  QFont negrito = titulo->font();
  negrito.setBold(true);
  negrito.setPointSize(negrito.pointSize() + 2);
  titulo->setFont(negrito);
  if (lbRotulo) {
    titulo->setObjectName(QStringLiteral("LbOrcamento"));
    *lbRotulo = titulo;
  }
  v->addWidget(titulo);
  auto* g = new QTableWidget(0, 5, pagina);
  g->setObjectName(QString::fromLatin1(nome).replace(QStringLiteral("Pn"), QStringLiteral("Dbg")));
  g->setSelectionBehavior(QAbstractItemView::SelectRows);
  g->setSelectionMode(QAbstractItemView::SingleSelection);
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  g->verticalHeader()->hide();
  g->setStyleSheet(QStringLiteral("QTableWidget{selection-background-color:#FFFF00;selection-color:black}"));
  g->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  g->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
  g->installEventFilter(this);
  v->addWidget(g, 1);
  auto* linha = new QHBoxLayout;
  linha->addWidget(new QLabel(QStringLiteral("Escolha o Número"), pagina));
  auto* campo = new QLineEdit(pagina);
  campo->setObjectName(QString::fromLatin1(nome[10] == 'O' ? "OrcamentoNumero" : "BalcaoNumero"));
  campo->setFont(negrito);
  campo->setStyleSheet(QStringLiteral("QLineEdit:focus{background-color:#FFFF80}"));
  campo->installEventFilter(this);
  linha->addWidget(campo, 1);
  const bool orcamento = nome[10] == 'O';
  auto* bSiga = botaoCapturaBalcao(pagina, orcamento ? "CapturarOrcamentoSiga" : "CapturarBalcaoSiga",
                             QStringLiteral("Enter"), QStringLiteral("Capturar Agora"), QStringLiteral("siga.bmp"));
  auto* bSaida = botaoCapturaBalcao(pagina, orcamento ? "CapturarOrcamentoSaida" : "CapturarBalcaoSaida",
                              QStringLiteral("Esc"), QStringLiteral("Saída "), QStringLiteral("saida.bmp"));
  linha->addWidget(bSiga);
  linha->addWidget(bSaida);
  v->addLayout(linha);
  *grade = g;
  *numero = campo;
  *siga = bSiga;
  *saida = bSaida;
  return pagina;
}

void TBalcaoCapturar::preencher(QTableWidget* grade) {
  const int decimais = RotinasNumero::DecimaisConfigurados();
  grade->setRowCount(int(m_lista.size()));
  for (int i = 0; i < int(m_lista.size()); ++i) {
    const TDocumentoCaptura& d = m_lista[size_t(i)];
    const QStringList t = {d.Numero, d.Data.toString(QStringLiteral("dd/MM/yyyy")), d.Cliente, d.Vendedor,
                           RotinasNumero::TextoAgrupado(d.Total, decimais, 15)};
    for (int c = 0; c < 5; ++c) {
      auto* item = new QTableWidgetItem(t[c]);
      if (c == 4) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      grade->setItem(i, c, item);
    }
  }
}

int TBalcaoCapturar::mostrar(QFrame* pagina, QTableWidget* grade, bool verLista, bool ultimaLinha) {
  preencher(grade);
  // 1, 2. The first column, on the last row (quotes) or the first.
  if (!m_lista.empty()) grade->setCurrentCell(ultimaLinha ? int(m_lista.size()) - 1 : 0, 0);
  // 3, 4, 5. Without the list only the number field: 155 high.
  grade->setVisible(verLista);
  pagina->setFixedSize(kLarguraCaptura, verLista ? kAlturaCaptura : kAlturaCapturaSemLista);
  pagina->show();
  setFixedSize(pagina->width(), pagina->height() + 20);
  if (const QScreen* tela = QApplication::primaryScreen())
    move(tela->geometry().center() - QPoint(width() / 2, height() / 2));
  return exec();
}

int TBalcaoCapturar::CapturarOrcamento(const QString& tipo, bool verLista) {
  m_tipo = tipo;
  m_orcamento = true;
  setWindowTitle(QStringLiteral("Capturar ") + tipo);
  return mostrar(PnCapturarOrcamento, DbgCapturarOrcamento, verLista, true);
}

int TBalcaoCapturar::CapturarBalcao(bool verLista) {
  m_tipo.clear();
  m_orcamento = false;
  setWindowTitle(QStringLiteral("Capturar Balcão"));
  return mostrar(PnCapturarBalcao, DbgCapturarBalcao, verLista, false);
}

void TBalcaoCapturar::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  // `FormShow`: the visible page's number field.
  (m_orcamento ? OrcamentoNumero : BalcaoNumero)->setFocus();
}

void TBalcaoCapturar::capturar(const TDocumentoCaptura& d) {
  // Off the screen while the lines are copied.
  const QPoint onde = pos();
  move(onde.x(), 30000);
  const bool feito = m_orcamento ? m_balcao->capturarOrcamento(d, m_tipo) : m_balcao->capturarPreVenda(d);
  if (feito) {
    accept();
    return;
  }
  move(onde);
}

void TBalcaoCapturar::CapturarOrcamentoSigaClick() {
  const int linha = DbgCapturarOrcamento->currentRow();
  if (linha >= 0 && linha < int(m_lista.size())) capturar(m_lista[size_t(linha)]);
}

void TBalcaoCapturar::CapturarBalcaoSigaClick() {
  const int linha = DbgCapturarBalcao->currentRow();
  if (linha >= 0 && linha < int(m_lista.size())) capturar(m_lista[size_t(linha)]);
}

void TBalcaoCapturar::numeroEnter(QLineEdit* campo) {
  TFormProceda& p = *FormProceda;
  const QDate hoje = QDate::fromString(p.DataDisplay.Text, QStringLiteral("dd/MM/yyyy"));
  const QString numero = NumeroCapturaBalcao(campo->text().trimmed(), m_balcao->NumCaixa->text().trimmed(),
                                             (hoje.isValid() ? hoje : QDate::currentDate()).year());
  campo->setText(numero);
  const QString empresa = p.EmpresaPadrao.Text;
  std::optional<TDocumentoCaptura> d;
  try {
    TOrcamentoBalcaoDados dados(p.VarnelLocal, p.VarnelRede);
    d = m_orcamento ? dados.Orcamento(empresa, numero) : dados.PreVenda(empresa, numero);
  } catch (const ErroBanco& erro) {
    p.RegistraLog(QStringLiteral("localizar unico"), erro.Mensagem);
  }
  if (!d) {
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", Número: ") + (m_orcamento ? empresa + QLatin1Char(' ') : QString()) +
                        numero + QStringLiteral(" não foi Encontrado !!!"),
                    kAtencao, QStringLiteral("OK"));
    if (m_orcamento) campo->clear();
    campo->setFocus();
    return;
  }
  const QString resposta = MostrarMensagem(
      AtalhosHub::apelido() + QStringLiteral(", a Nota de Balcão a ser capturada Pertence a [") + d->Cliente +
          QStringLiteral("] no valor de [") +
          RotinasNumero::TextoAgrupado(d->Total, RotinasNumero::DecimaisConfigurados(), 15) + QStringLiteral("] ?"),
      kResponda, QStringLiteral("?"));
  if (resposta != QLatin1String("SIM")) {
    campo->setFocus();
    reject();
    return;
  }
  capturar(*d);
}

bool TBalcaoCapturar::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::MouseMove && FormProceda) ReiniciarTimer(FormProceda->TempoFilme);
  if (evento->type() != QEvent::KeyPress) return QDialog::eventFilter(objeto, evento);
  if (FormProceda) ReiniciarTimer(FormProceda->TempoFilme);
  const auto* k = static_cast<QKeyEvent*>(evento);
  const int tecla = k->key();
  if (tecla == Qt::Key_Escape) {
    CapturarSaidaClick();
    return true;
  }
  // No row is deleted here.
  if (tecla == Qt::Key_Delete || tecla == Qt::Key_Control) return true;
  auto* grade = qobject_cast<QTableWidget*>(objeto);
  auto* campo = qobject_cast<QLineEdit*>(objeto);
  const bool enter = tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
  if (grade) {
    QLineEdit* numero = grade == DbgCapturarOrcamento ? OrcamentoNumero : BalcaoNumero;
    if (enter) {
      grade == DbgCapturarOrcamento ? CapturarOrcamentoSigaClick() : CapturarBalcaoSigaClick();
      return true;
    }
    if (tecla == Qt::Key_Up && grade->currentRow() <= 0) {
      numero->setFocus();
      return true;
    }
    return false;
  }
  if (campo) {
    QTableWidget* g = campo == OrcamentoNumero ? DbgCapturarOrcamento : DbgCapturarBalcao;
    if (enter) {
      numeroEnter(campo);
      return true;
    }
    if (tecla == Qt::Key_Down && g->isVisible()) {
      if (g->rowCount() > 0) g->setCurrentCell(std::max(0, g->currentRow()), 0);
      g->setFocus();
      return true;
    }
  }
  return QDialog::eventFilter(objeto, evento);
}
