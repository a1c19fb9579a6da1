#pragma once

#include <QWidget>

class QTextEdit;

// The ruler beside a formatted-text page: centimetre marks from the page's
// edge, the margins shaded, following the text as it scrolls.
class TReguaTexto : public QWidget {
 public:
  TReguaTexto(Qt::Orientation orientacao, QTextEdit* texto, QWidget* pai);

  // The page margin (720 twips, half an inch) in the editor's pixels.
  static int MargemPagina(const QWidget* w);

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  Qt::Orientation m_orientacao;
  QTextEdit* m_texto;
};
