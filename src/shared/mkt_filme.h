// The inactivity-film window of the trade verticals. Until its film plays
// here it serves one purpose: showing a picture full size (`DisplayFoto`).
#pragma once

#include <QDialog>
#include <QPixmap>

class QLabel;

class TMktFilme : public QDialog {
  Q_OBJECT
public:
  explicit TMktFilme(QWidget* parent = nullptr);
  // The picture the viewer shows.
  void DefinirImagem(const QPixmap& imagem);
  // Turns the window into a picture viewer: the caption given, a single
  // border, centred, sized to the picture but at most the screen less 80
  // pixels. The caller shows it modally afterwards.
  void DisplayFoto(const QString& legenda);

  QLabel* Imagem = nullptr;

private:
  QPixmap m_imagem;
};
