/*
 * Links a transfer client to the widgets that show its progress. TrocarCliente hooks the client's
 * two callbacks: trace lines go to the status list, and byte counts go to IdFTP1Work, whose false
 * return tells the client to stop. IdFTP1WorkBegin starts the clock behind the speed and the
 * times, and IdFTP1WorkEnd clears it for the next transfer. IdFTP1Work only reads TamanhoEsperado
 * and PedidoParada, so the code that uses the panel has to set them.
 */
#include "exchange/telas/painel_transferencia.h"

#include <QApplication>
#include <QTime>
#include <algorithm>
#include <climits>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>

#include "platform/transferencia.h"
#include "shared/rotinas_data.h"

TPainelTransferencia::TPainelTransferencia(QWidget* pai) : QWidget(pai) {
  setObjectName(QStringLiteral("PnTransferencia"));
  auto* g = new QGridLayout(this);
  const auto painel = [&](const char* nome, const QString& legenda, int coluna) {
    auto* titulo = new QLabel(legenda, this);
    auto* valor = new QLabel(QStringLiteral("00:00:00"), this);
    valor->setObjectName(QLatin1String(nome));
    valor->setFrameShape(QFrame::Panel);
    valor->setFrameShadow(QFrame::Sunken);
    valor->setMinimumWidth(110);
    g->addWidget(titulo, 0, coluna);
    g->addWidget(valor, 1, coluna);
    return valor;
  };
  TempoConclusao = painel("TempoConclusao", QStringLiteral("Conclusão"), 0);
  TempoDecorrido = painel("TempoDecorrido", QStringLiteral("Decorrido"), 1);
  VelocidadeMedia = painel("VelocidadeMedia", QStringLiteral("Velocidade"), 2);
  VelocidadeMedia->setText(QStringLiteral("0.00 kb/s"));
  CancelBtn = new QPushButton(QStringLiteral("Parar"), this);
  CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
  CancelBtn->setToolTip(QStringLiteral("Cancel"));
  g->addWidget(CancelBtn, 1, 3);
  Progresso = new QProgressBar(this);
  Progresso->setObjectName(QStringLiteral("Progresso"));
  Progresso->setRange(0, 0);
  Progresso->setValue(0);
  Progresso->setTextVisible(false);
  g->addWidget(Progresso, 2, 0, 1, 4);
  DebugListBox = new QListWidget(this);
  DebugListBox->setObjectName(QStringLiteral("DebugListBox"));
  DebugListBox->setMinimumHeight(90);
  g->addWidget(DebugListBox, 3, 0, 1, 4);

  TrocarCliente(std::make_unique<TTransferenciaFtp>());
}

TPainelTransferencia::~TPainelTransferencia() = default;

// The client must not be null, nor be replaced from inside its own transfer: the assignment
// destroys the old one.
void TPainelTransferencia::TrocarCliente(std::unique_ptr<TTransferencia> cliente) {
  m_cliente = std::move(cliente);
  m_cliente->Rastro = [this](const QString& linha) { IdFTP1Status(linha); };
  m_cliente->Andamento = [this](qint64 feitos, qint64) { return IdFTP1Work(feitos); };
}

void TPainelTransferencia::adicionar(const QString& linha) {
  DebugListBox->addItem(linha);
  while (DebugListBox->count() > kLinhasDepuracao) delete DebugListBox->takeItem(0);
  DebugListBox->setCurrentRow(DebugListBox->count() - 1);
}

void TPainelTransferencia::IdFTP1WorkBegin() {
  m_inicio = Agora();
  MediaVelocidade = 0;
}

// Works out the figures from the bytes done. For 512000 of 1024000 bytes after 4 s, the speed is
// 512000 / 1024 / 4 = 125 kb/s and the rest needs 500 / 125 = 4 s.
bool TPainelTransferencia::IdFTP1Work(qint64 feitos) {
  if (!m_inicio.isValid()) IdFTP1WorkBegin();
  const qint64 ms = m_inicio.msecsTo(Agora());
  const double segundos = ms / 1000.0;
  if (segundos > 0) MediaVelocidade = feitos / 1024.0 / segundos;
  VelocidadeMedia->setText(QString::number(MediaVelocidade, 'f', 2) + QStringLiteral(" kb/s"));
  // The window stays alive while the transfer blocks (the button, timers).
  QApplication::processEvents();
  // Read after processEvents, because a click that asks for the stop is handled there.
  if (PedidoParada) {
    if (AoParar) AoParar();
    return false;
  }
  if (TamanhoEsperado > 0) {
    // The bar counts in int, so a size beyond INT_MAX is capped, and the value with it.
    Progresso->setMaximum(int(std::min<qint64>(TamanhoEsperado, INT_MAX)));
    Progresso->setValue(int(std::min<qint64>(feitos, Progresso->maximum())));
  }
  if (MediaVelocidade > 0)
    TempoConclusao->setText(RotinasData::SegundosParaHora(
        qRound64(std::max<qint64>(0, TamanhoEsperado - feitos) / 1024.0 / MediaVelocidade)));
  // Whole days are dropped: 25 hours show as 01:00:00.
  TempoDecorrido->setText(QTime(0, 0).addMSecs(int(ms % 86400000)).toString(QStringLiteral("hh:mm:ss")));
  return true;
}

void TPainelTransferencia::IdFTP1WorkEnd() {
  adicionar(QStringLiteral(" Transferência completa."));
  TamanhoEsperado = 0;
  Progresso->setValue(0);
  MediaVelocidade = 0;
  // An invalid start makes the next IdFTP1Work start the clock itself.
  m_inicio = QDateTime();
}

void TPainelTransferencia::IdFTP1Status(const QString& texto) { adicionar(texto); }
