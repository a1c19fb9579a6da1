// TImageZiz: a picture that behaves as a button with three looks: the normal
// picture, another while the mouse is over it (enabled only), and, while
// disabled, the normal picture with a small overlay (a lock) in one corner.
// Clicks reach the owner as a picture's would (`OnClick`).
#pragma once

#include <QLabel>
#include <QPixmap>
#include <functional>

enum class TPicture3Pos { TopLeft, TopRight, BottomLeft, BottomRight };

class TImageZiz : public QLabel {
  Q_OBJECT
public:
  explicit TImageZiz(QWidget* owner = nullptr);

  const QPixmap& Picture1() const { return m_picture1; }
  const QPixmap& Picture2() const { return m_picture2; }
  const QPixmap& Picture3() const { return m_picture3; }
  // A new Picture1 shows at once, whatever the look.
  void SetPicture1(const QPixmap& figura);
  void SetPicture2(const QPixmap& figura) { m_picture2 = figura; }
  void SetPicture3(const QPixmap& figura) { m_picture3 = figura; }
  TPicture3Pos Picture3Pos = TPicture3Pos::BottomRight;

  // The picture shown now.
  QPixmap Mostrada() const { return pixmap(); }
  // Where an overlay of size `sobreposicao` goes on a picture of size `figura`.
  static QPoint PosicaoSobreposicao(TPicture3Pos posicao, QSize figura, QSize sobreposicao);

  std::function<void()> OnClick;

protected:
  void enterEvent(QEnterEvent* evento) override;
  void leaveEvent(QEvent* evento) override;
  void changeEvent(QEvent* evento) override;
  void mouseReleaseEvent(QMouseEvent* evento) override;

private:
  void mostrarDesabilitado();
  QPixmap m_picture1, m_picture2, m_picture3;
};
