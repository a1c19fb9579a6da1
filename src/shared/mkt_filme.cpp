#include "shared/mkt_filme.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

TMktFilme::TMktFilme(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TMktFilme"));
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  Imagem = new QLabel(this);
  Imagem->setObjectName(QStringLiteral("Imagem"));
  Imagem->setAlignment(Qt::AlignCenter);
  l->addWidget(Imagem);
}

void TMktFilme::DefinirImagem(const QPixmap& imagem) { m_imagem = imagem; }

void TMktFilme::DisplayFoto(const QString& legenda) {
  setWindowTitle(legenda);
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
  const QScreen* tela = QGuiApplication::primaryScreen();
  const QSize limite = tela ? tela->availableGeometry().size() - QSize(80, 80) : QSize(944, 688);
  QSize tamanho = m_imagem.isNull() ? QSize(320, 240) : m_imagem.size();
  if (tamanho.width() > limite.width() || tamanho.height() > limite.height())
    tamanho.scale(limite, Qt::KeepAspectRatio);
  Imagem->setPixmap(m_imagem.isNull() ? QPixmap() : m_imagem.scaled(tamanho, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  setFixedSize(tamanho);
  if (tela) move(tela->availableGeometry().center() - QPoint(tamanho.width() / 2, tamanho.height() / 2));
}
