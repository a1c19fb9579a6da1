// The inactivity-film window (`TMktFilme`, "Filme Exibido na Inatividade"):
// borderless and on top, its video panel hidden until a clip plays; any key
// or mouse movement closes it. It doubles as a picture viewer
// (`DisplayFoto`) for the product register's photo. What plays and what is
// logged on closing belong to the film's owner (`AoFechar`).
#pragma once

#include <QDateTime>
#include <QDialog>
#include <QPixmap>
#include <functional>
#include <memory>

class QLabel;
class TReprodutorVideo;

class TMktFilme : public QDialog {
  Q_OBJECT
public:
  explicit TMktFilme(QWidget* parent = nullptr);
  ~TMktFilme() override;
  // The picture the viewer shows.
  void DefinirImagem(const QPixmap& imagem);
  // Turns the window into a picture viewer: the caption given, a single
  // border, centred, sized to the picture but at most the screen less 80
  // pixels; mouse movement no longer closes it and closing logs nothing.
  // The caller shows it modally afterwards.
  void DisplayFoto(const QString& legenda);

  QLabel* Imagem = nullptr;
  QWidget* PnVideo = nullptr;
  // The player, made at its first use.
  TReprodutorVideo& Media();
  // The length of the clip playing (units of a fifth of a second).
  qint64 Comprimento = 0;
  // The start of the idle period.
  QDateTime Comeco;
  // Run once when the film window closes (not for a picture).
  std::function<void()> AoFechar;

  void done(int resultado) override;

protected:
  void keyPressEvent(QKeyEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  QPixmap m_imagem;
  bool m_foto = false;
  std::unique_ptr<TReprodutorVideo> m_media;
};

// The window while the film plays (the inactivity timer's).
extern TMktFilme* MktFilme;
