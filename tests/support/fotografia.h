// A window's picture for the documentation: the window as it is on the
// screen, kept as a picture of the road when VARNEL_CAPTURA names a folder.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QString>
#include <QWidget>

inline void FotografarJanela(QWidget* janela, const QString& arquivo) {
  const QImage imagem = janela->grab().toImage();
  ASSERT_FALSE(imagem.isNull()) << arquivo.toStdString();
  const QString pasta = QString::fromLocal8Bit(qgetenv("VARNEL_CAPTURA"));
  if (!pasta.isEmpty()) {
    EXPECT_TRUE(imagem.save(QDir(pasta).filePath(arquivo)));
  }
}
