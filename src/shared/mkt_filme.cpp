/*
 * Runs one dialog in two roles: a frameless film window that a key or mouse movement closes, and,
 * once DisplayFoto is called, a fixed-size picture viewer that mouse movement leaves open. Closing
 * ends in done, which stops the player if one was made and runs AoFechar when it is set.
 */
#include "shared/mkt_filme.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/reprodutor_video.h"

TMktFilme* MktFilme = nullptr;

TMktFilme::TMktFilme(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TMktFilme"));
  setWindowTitle(QStringLiteral("Filme Exibido na Inatividade"));
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  installEventFilter(this);
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  Imagem = new QLabel(this);
  Imagem->setObjectName(QStringLiteral("Imagem"));
  Imagem->setAlignment(Qt::AlignCenter);
  l->addWidget(Imagem);
  PnVideo = new QWidget(this);
  PnVideo->setObjectName(QStringLiteral("PnVideo"));
  PnVideo->setMouseTracking(true);
  PnVideo->installEventFilter(this);
  PnVideo->hide();
  l->addWidget(PnVideo);
}

TMktFilme::~TMktFilme() {
  // Another instance, such as a picture viewer, can be destroyed without clearing the pointer to
  // the film window.
  if (MktFilme == this) MktFilme = nullptr;
}

TReprodutorVideo& TMktFilme::Media() {
  if (!m_media) {
    m_media = CriarReprodutorVideo();
    m_media->DefinirPainel(PnVideo);
  }
  return *m_media;
}

void TMktFilme::DefinirImagem(const QPixmap& imagem) { m_imagem = imagem; }

void TMktFilme::DisplayFoto(const QString& legenda) {
  m_foto = true;
  // With the callback dropped, done closes a picture without running what the film's owner set.
  AoFechar = nullptr;
  setWindowTitle(legenda);
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
  const QScreen* tela = QGuiApplication::primaryScreen();
  const QSize limite = tela ? tela->availableGeometry().size() - QSize(80, 80) : QSize(944, 688);
  QSize tamanho = m_imagem.isNull() ? QSize(320, 240) : m_imagem.size();
  // A picture is only ever shrunk: with a limit of 1840 by 960, one of 4000 by 3000 becomes 1280
  // by 960.
  if (tamanho.width() > limite.width() || tamanho.height() > limite.height())
    tamanho.scale(limite, Qt::KeepAspectRatio);
  Imagem->setPixmap(m_imagem.isNull() ? QPixmap() : m_imagem.scaled(tamanho, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  setFixedSize(tamanho);
  if (tela) move(tela->availableGeometry().center() - QPoint(tamanho.width() / 2, tamanho.height() / 2));
}

void TMktFilme::keyPressEvent(QKeyEvent*) { close(); }

bool TMktFilme::eventFilter(QObject* objeto, QEvent* evento) {
  if (!m_foto && evento->type() == QEvent::MouseMove && (objeto == this || objeto == PnVideo)) {
    close();
    return true;
  }
  return QDialog::eventFilter(objeto, evento);
}

void TMktFilme::done(int resultado) {
  if (m_media) m_media->Parar();
  // The callback is emptied before it runs, so closing again from inside it cannot run it twice.
  if (auto fechar = std::exchange(AoFechar, nullptr)) fechar();
  QDialog::done(resultado);
}
