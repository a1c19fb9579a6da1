/*
 * Plays video lessons chosen from a menu. The course window builds the menu from a constant table,
 * joins the title and status text of the chosen item, has that text parsed into title, file and
 * start position, and plays the result in a modal player window. There a one-second timer moves
 * the slider, and the slider's change signal updates the clock, seeks when the user drags, and
 * closes the window at the end. The global pointer follows the course window that is alive.
 */
#include "verticals/telas/professor.h"

#include <QAction>
#include <QCloseEvent>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/impressora_sistema.h"
#include "platform/reprodutor_video.h"
#include "shared/janelas_comum.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "verticals/regras/curso_regras.h"

using AtalhosHub::apelido;
using AtalhosHub::hub;

TProfessor* Professor = nullptr;

namespace {

// The course menu: headings by module, lessons with their file and offset.
struct ItemCurso {
  // The menu text, where & marks the shortcut letter.
  const char* titulo;
  // Not just a hint: it becomes the status tip and is parsed when the item is chosen. In "[ EST01
  // ] (00:02:10)" the lesson lies in EST01 and starts 130 seconds in, so a changed format changes
  // what plays.
  const char* dica;
};
struct GrupoCurso {
  const char* titulo;
  std::initializer_list<ItemCurso> itens;
};
const GrupoCurso kCursos[] = {
    {"&Apresentação", {{"Apresentação do sistema", "[ EST01 ] (00:00:00)"}}},
    {"&Estoque",
     {{"Cadastro de &Produtos", "[ EST01 ] (00:02:10)"},
      {"Entrada de Notas", "[ EST03 ] (00:04:00)"},
      {"Inventário", "[ EST02 ] (00:11:30)"}}},
    {"&Tabelas Gerais", {{"Tabela de Clientes", "[ TAB01 ] (00:06:20)"}, {"Tabela de Vendedores", "[ TAB01 ] (00:12:45)"}}},
    {"&Caixa", {{"Retirada de Caixa", "[ BtCaixaRetirada ] (00:00:00)"}, {"Menu do Caixa", "[ btmenucaixa ] (00:00:00)"}}},
    {"&Financeiro", {{"Contas a Receber", "Em breve"}}},
};

// Turns player units into a clock text. Elapsed time and total length both pass through here,
// which lets ProgressoChange compare the two as text.
QString professorDuracao(qint64 unidades) { return RotinasData::SegundosParaHora(unidades / kUnidadesPorSegundo); }

}  // namespace

// --- the player window ---------------------------------------------------------

TProfessorDisplay::TProfessorDisplay(QWidget* parent) : QDialog(parent), m_player(CriarReprodutorVideo()) {
  setObjectName(QStringLiteral("TProfessorDisplay"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  Panel1 = new QWidget(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setStyleSheet(QStringLiteral("background:black"));
  layout->addWidget(Panel1, 1);
  PnRodape = new QWidget(this);
  PnRodape->setObjectName(QStringLiteral("PnRodape"));
  auto* rodape = new QHBoxLayout(PnRodape);
  TempoDisplay = new QLabel(QStringLiteral("00:00"), PnRodape);
  TempoDisplay->setObjectName(QStringLiteral("TempoDisplay"));
  Progresso = new QSlider(Qt::Horizontal, PnRodape);
  Progresso->setObjectName(QStringLiteral("Progresso"));
  TempoFim = new QLabel(PnRodape);
  TempoFim->setObjectName(QStringLiteral("TempoFim"));
  BitBtn6 = new QPushButton(QStringLiteral("&Parar"), PnRodape);
  BitBtn6->setObjectName(QStringLiteral("BitBtn6"));
  rodape->addWidget(TempoDisplay);
  rodape->addWidget(Progresso, 1);
  rodape->addWidget(TempoFim);
  rodape->addWidget(BitBtn6);
  layout->addWidget(PnRodape);
  TempoX = new QTimer(this);
  TempoX->setInterval(1000);
  connect(TempoX, &QTimer::timeout, this, &TProfessorDisplay::TempoXTimer);
  connect(Progresso, &QSlider::valueChanged, this, &TProfessorDisplay::ProgressoChange);
  connect(BitBtn6, &QPushButton::clicked, this, [this] {
    TempoX->stop();
    m_player->Parar();
  });
  m_player->DefinirPainel(Panel1);
  // The player's notices share the timer's handler, so the slider also moves between ticks.
  m_player->AoNotificar = [this] { TempoXTimer(); };
}

// The callback holds this window's address, so it is detached before the members are destroyed.
TProfessorDisplay::~TProfessorDisplay() { m_player->AoNotificar = nullptr; }

bool TProfessorDisplay::TocarClick(QString& erro) {
  if (!m_player->Abrir(FileName, erro)) return false;
  const qint64 comprimento = m_player->Comprimento();
  {
    // Setting the range can change the slider's value; without the blocker that would run
    // ProgressoChange and seek before the lesson starts.
    const QSignalBlocker bloqueio(Progresso);
    Progresso->setRange(0, int(comprimento));
    Progresso->setTickInterval(int(comprimento / 10));
    Progresso->setTickPosition(QSlider::TicksBelow);
  }
  // The seek comes before playback, so a lesson in the middle of a file does not first show the
  // file's beginning.
  m_player->Buscar(Inicio);
  TempoFim->setText(professorDuracao(comprimento));
  if (!m_player->Tocar(erro)) return false;
  TempoX->start();
  const QSize video = m_player->TamanhoVideo();
  // The window follows the video: one of 640 by 480 gives a width of 650 and a height of 516 plus
  // the footer.
  resize(video.width() + 10, video.height() + PnRodape->sizeHint().height() + 36);
  if (const QScreen* tela = QGuiApplication::primaryScreen())
    move(tela->availableGeometry().center() - QPoint(width() / 2, height() / 2));
  // Blocks until the player window closes, so TocarClick returns true only after the lesson is
  // over.
  ExecutarModal(*this);
  TempoX->stop();
  return true;
}

void TProfessorDisplay::TempoXTimer() {
  // The slider signals only a real change of value; that signal is what refreshes the clock and
  // checks for the end.
  Progresso->setValue(int(m_player->Posicao()));
  PnRodape->update();
}

void TProfessorDisplay::ProgressoChange(int posicao) {
  // The bar dragged by the user: the lesson goes on from there.
  if (m_player->Posicao() != posicao) {
    TempoX->stop();
    m_player->Parar();
    m_player->Buscar(posicao);
    TempoX->start();
    QString erro;
    m_player->Tocar(erro);
  }
  TempoDisplay->setText(professorDuracao(posicao));
  // The comparison is on displayed time, so the window closes once the clock shows the full
  // length, without needing the exact last position.
  if (TempoDisplay->text() == TempoFim->text()) close();
}

void TProfessorDisplay::closeEvent(QCloseEvent* evento) {
  // Closing the window any way stops both timer and playback, so no sound goes on behind it.
  TempoX->stop();
  m_player->Parar();
  QDialog::closeEvent(evento);
}

// --- the course window ---------------------------------------------------------

TProfessor::TProfessor(QWidget* parent) : QWidget(parent, Qt::Window) {
  Professor = this;
  setObjectName(QStringLiteral("TProfessor"));
  setWindowTitle(QStringLiteral("Curso Audio Visual Varnel ®"));
  // The window deletes itself when closed, so it must be created with new and not used after
  // close().
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(this);
  MeuMenu = new QMenuBar(this);
  MeuMenu->setObjectName(QStringLiteral("MeuMenu"));
  MeuMenu->setNativeMenuBar(false);
  layout->setMenuBar(MeuMenu);
  for (const GrupoCurso& g : kCursos) {
    QMenu* menu = MeuMenu->addMenu(QString::fromUtf8(g.titulo));
    for (const ItemCurso& i : g.itens) {
      QAction* item = menu->addAction(QString::fromUtf8(i.titulo));
      item->setStatusTip(QString::fromUtf8(i.dica));
      item->setToolTip(QString::fromUtf8(i.dica));
      connect(item, &QAction::triggered, this, [this, item] { TocarGenericoClick(item); });
    }
  }
  MemoX = new QPlainTextEdit(this);
  MemoX->setObjectName(QStringLiteral("MemoX"));
  MemoX->setReadOnly(true);
  MemoX->setPlainText(QStringLiteral("Bem-vindo ao curso audiovisual do Varnel: escolha no menu acima o assunto e a "
                                     "lição que deseja assistir."));
  layout->addWidget(MemoX);
  resize(640, 400);
  // The hub's film timer rests while the course is open; closeEvent restarts it.
  if (FormProceda) hub().TempoFilme.stop();
}

TProfessor::~TProfessor() {
  // Cleared only if it still points here, since a newer window may have taken the pointer.
  if (Professor == this) Professor = nullptr;
}

void TProfessor::closeEvent(QCloseEvent* evento) {
  ReiniciarTempoFilme();
  QWidget::closeEvent(evento);
}

void TProfessor::FormShow() {
  if (const QScreen* tela = QGuiApplication::primaryScreen())
    move(tela->availableGeometry().center() - QPoint(width() / 2, height() / 2));
  for (QAction* grupo : MeuMenu->actions()) {
    if (!grupo->menu()) continue;
    for (QAction* item : grupo->menu()->actions())
      item->setEnabled(ItemCursoHabilitado(2, item->menu() != nullptr, item->statusTip()));
  }
}

void TProfessor::Mostrar(const QString&, const QString&, const QString& titulo, const QString& curso) {
  m_titulo = titulo;
  m_curso = curso;
  FormShow();
  show();
  if (curso.isEmpty()) return;
  // The course given: played at once from its start, then the window closes.
  const QString arquivo = ArquivoCurso(hub().PastaPrograma(), curso);
  // The course window is moved off the screen while the lesson plays. With the file missing it
  // stays in place, and tocar shows the message.
  if (QFile::exists(arquivo)) move(x(), -50000);
  tocar(m_titulo, arquivo, 0);
  close();
}

void TProfessor::TocarGenericoClick(QAction* item) { TocaCurso(item->text() + QLatin1Char(' ') + item->statusTip()); }

void TProfessor::TocaCurso(const QString& texto) {
  const TLicaoCurso licao = LerLicaoCurso(texto);
  // Checked before minimising, so a missing file leaves the window as it was. tocar checks again
  // because Mostrar calls it directly.
  if (!arquivoPresente(ArquivoCurso(hub().PastaPrograma(), licao.Arquivo))) return;
  showMinimized();
  tocar(licao.Titulo, ArquivoCurso(hub().PastaPrograma(), licao.Arquivo), licao.Posicao);
  showNormal();
  activateWindow();
}

bool TProfessor::arquivoPresente(const QString& arquivo) {
  if (QFile::exists(arquivo)) return true;
  MostrarMensagem(apelido() + QStringLiteral(" Arquivo de Som ") + arquivo + QStringLiteral(" não encontrado !!! Tecle (Enter)."),
                  kAtencao, QStringLiteral("ERRO"), 0, CorMensagem::Amarelo);
  return false;
}

void TProfessor::tocar(const QString& titulo, const QString& arquivo, qint64 posicao) {
  if (!arquivoPresente(arquivo)) return;
  // A local is enough, because TocarClick returns only after the modal window has closed.
  TProfessorDisplay display;
  display.setWindowTitle(titulo);
  display.FileName = arquivo;
  display.Inicio = posicao;
  QString erro;
  if (!display.TocarClick(erro))
    MostrarMensagem(apelido() + QStringLiteral(" não foi possível tocar o curso [") + erro + QStringLiteral("] !!!"), kAtencao,
                    QStringLiteral("OK"));
}
