/*
 * Builds a fixed-size modal box that shows one amount in large letters over a background picture.
 * The constructor lays out the controls by hand and starts the closing timer; Executar then writes
 * the amount, shrinks its font to fit, copies it to the pole display when that is configured,
 * centres the box and runs it. The OK button, the timer and a printable key all end in close(),
 * and closeEvent stops the timer.
 */
#include "restaurant/telas/melvora_troco.h"

#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include "fiscal_printer/torre.h"
#include "platform/impressora_sistema.h"
#include "restaurant/telas/caixa_melvora.h"
#include "shared/janelas_comum.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"

QPointer<TMelvoraTroco> MelvoraTroco;

TMelvoraTroco::TMelvoraTroco(QWidget* pai) : QDialog(pai) {
  PrepararCaixaMelvora(*this, QStringLiteral("MelvoraTroco"), QStringLiteral("Troco"));
  setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
  // The first box takes the global pointer and later ones leave it alone. QPointer turns null when
  // that box is destroyed, so the next one can take its place.
  if (!MelvoraTroco) MelvoraTroco = this;

  PnTroco = new QFrame(this);
  PnTroco->setObjectName(QStringLiteral("PnTroco"));
  PnTroco->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  PnTroco->setLineWidth(2);
  PnTroco->setGeometry(0, 0, 365, 147);
  ImTroco = new QLabel(PnTroco);
  ImTroco->setObjectName(QStringLiteral("ImTroco"));
  ImTroco->setGeometry(PnTroco->rect());
  ImTroco->setScaledContents(true);
  PnLbTroco = new QLabel(QStringLiteral("0,00"), PnTroco);
  PnLbTroco->setObjectName(QStringLiteral("PnLbTroco"));
  // Beside the side label, so that the amount is never under it.
  PnLbTroco->setGeometry(43, 0, 365 - 43, 147);
  PnLbTroco->setAlignment(Qt::AlignCenter);
  // Lets the picture in ImTroco, drawn underneath, show around the digits.
  PnLbTroco->setAttribute(Qt::WA_TranslucentBackground);
  QFont grande(QStringLiteral("Comic Sans MS"));
  grande.setPixelSize(48);
  grande.setBold(true);
  PnLbTroco->setFont(grande);
  Label62 = new QLabel(QStringLiteral("T\nr\no\nc\no"), PnTroco);
  Label62->setObjectName(QStringLiteral("Label62"));
  Label62->setGeometry(0, 0, 43, 147);
  Label62->setAlignment(Qt::AlignCenter);
  // Without this the label would not paint its Window colour and the red strip would be missing.
  Label62->setAutoFillBackground(true);
  QFont lateral(QStringLiteral("Arial"));
  lateral.setPixelSize(19);
  lateral.setBold(true);
  Label62->setFont(lateral);
  QPalette cores = Label62->palette();
  cores.setColor(QPalette::Window, QColor(179, 0, 0));
  cores.setColor(QPalette::WindowText, Qt::yellow);
  Label62->setPalette(cores);
  TrocoOk = new QPushButton(QStringLiteral("OK"), PnTroco);
  TrocoOk->setObjectName(QStringLiteral("TrocoOk"));
  TrocoOk->setGeometry(276, 109, 75, 25);
  TrocoOk->setDefault(true);
  TrocoOk->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
  QFont botao(QStringLiteral("Arial"));
  botao.setPixelSize(13);
  botao.setBold(true);
  TrocoOk->setFont(botao);
  connect(TrocoOk, &QPushButton::clicked, this, [this] { TrocoOkClick(); });

  TimerSaida = new QTimer(this);
  TimerSaida->setInterval(10000);
  connect(TimerSaida, &QTimer::timeout, this, [this] { TimerSaidaTimer(); });

  // Creation: the screen, the background and its letter colour, the timer.
  TFormProceda::TipoVideo(this);
  // Both hooks are optional: with none set the box has an empty picture and white letters.
  ImTroco->setPixmap(Vizinhos().DegradeePadrao ? Vizinhos().DegradeePadrao() : QPixmap());
  QPalette letra = PnLbTroco->palette();
  letra.setColor(QPalette::WindowText, Vizinhos().CorLetraDegradee ? Vizinhos().CorLetraDegradee() : QColor(Qt::white));
  PnLbTroco->setPalette(letra);
  // The ten seconds count from here, so time spent between construction and Executar is part of
  // them.
  TimerSaida->start();
}

TMelvoraTroco::~TMelvoraTroco() = default;

void TMelvoraTroco::Executar(const QString& troco) {
  PnLbTroco->setText(QStringLiteral("R$ ") + troco);
  // The window system names the box by the change it shows (a task bar, a
  // screen reader), its caption staying "Troco".
  setWindowIconText(PnLbTroco->text());
  // A long amount is drawn smaller, never cut.
  QFont fonte = PnLbTroco->font();
  // The size goes 48, 46, 44 and so on, with 16 as the floor. The room is the label's 322 pixels
  // less 8, that is 314.
  while (fonte.pixelSize() > 16 && QFontMetrics(fonte).horizontalAdvance(PnLbTroco->text()) > PnLbTroco->width() - 8)
    fonte.setPixelSize(fonte.pixelSize() - 2);
  PnLbTroco->setFont(fonte);
  if (FormProceda && FormProceda->EhConfigLocal(QStringLiteral("displaytorregertec")))
    EscreveTorre(1, 1, PnLbTroco->text());
  // The size must be fixed before the centring below, which uses width() and height().
  setFixedSize(PnTroco->size());
  if (const QScreen* tela = QGuiApplication::primaryScreen()) {
    const QRect r = tela->geometry();
    // The screen's own x and y are added because its origin need not be 0,0. On a screen 1920 wide
    // the left edge is (1920 - 365) / 2 = 777 pixels from that origin.
    move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
  }
  TFormProceda::FocaControle(TrocoOk);
  ExecutarModal(*this);
}

void TMelvoraTroco::TrocoOkClick() { close(); }

void TMelvoraTroco::TimerSaidaTimer() { close(); }

void TMelvoraTroco::keyPressEvent(QKeyEvent* evento) {
  // A character key closes the box (and counts as activity).
  if (!evento->text().isEmpty() && evento->text().at(0).isPrint()) {
    ReiniciarTempoFilme();
    close();
    return;
  }
  // Enter and Esc carry control characters, which are not printable, so they reach QDialog: Enter
  // presses the default button and Esc rejects the box.
  QDialog::keyPressEvent(evento);
}

void TMelvoraTroco::closeEvent(QCloseEvent* evento) {
  TimerSaida->stop();
  QDialog::closeEvent(evento);
}
