// A label held in a place of its own (`TSuporteRotulo`): the window lays
// itself out again only when the label's sizes changed, and the label always
// stands where it stands placed straight in the same layout.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <functional>

#include "pos/telas/suporte_rotulo.h"

namespace {

// A window of a fixed size: a label beside a stretching neighbour, the label
// held or placed straight; it counts the layouts it went through.
struct Janela : QWidget {
  explicit Janela(bool segura, QSizePolicy::Policy largura) {
    auto* l = new QHBoxLayout(this);
    Rotulo = new QLabel(QStringLiteral("0,00"));
    Rotulo->setSizePolicy(largura, QSizePolicy::Preferred);
    Rotulo->setMinimumHeight(30);
    l->addWidget(new QLabel(QStringLiteral("Total")), 0, Qt::AlignTop);
    if (segura)
      l->addWidget(new TSuporteRotulo(Rotulo, this), 1);
    else
      l->addWidget(Rotulo, 1);
    l->addStretch(3);
    setFixedSize(500, 120);
  }
  bool event(QEvent* e) override {
    if (e->type() == QEvent::LayoutRequest) ++Leiautes;
    return QWidget::event(e);
  }
  QRect Lugar() const { return QRect(Rotulo->mapTo(this, QPoint()), Rotulo->size()); }
  QLabel* Rotulo;
  int Leiautes = 0;
};

TEST(SuporteRotulo, OLugarDoRotuloEOQueDispensaDeLeiaute) {
  const struct {
    const char* caso;
    QSizePolicy::Policy largura;
    bool antesDeMostrar;  // the change made while the windows are hidden
    std::function<void(QLabel*)> mudar;
    bool semLeiaute;  // the held window is not laid out again
  } casos[] = {
      {"another text of the same sizes", QSizePolicy::Preferred, false,
       [](QLabel* l) { l->setText(QStringLiteral("5,00")); }, true},
      {"a longer text, its width ignored", QSizePolicy::Ignored, false,
       [](QLabel* l) { l->setText(QStringLiteral("PRODUTO DE NOME LONGO 1 x 12,50")); }, true},
      {"a longer text, its width wanted", QSizePolicy::Preferred, false,
       [](QLabel* l) { l->setText(QStringLiteral("1.234.567,89")); }, false},
      {"a second line", QSizePolicy::Ignored, false,
       [](QLabel* l) { l->setText(QStringLiteral("PRIMEIRA\nSEGUNDA\nTERCEIRA")); }, false},
      {"a larger font before the window shows", QSizePolicy::Preferred, true,
       [](QLabel* l) {
         QFont f = l->font();
         f.setPointSize(30);
         l->setFont(f);
       },
       false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    Janela segura(true, c.largura), solta(false, c.largura);
    if (c.antesDeMostrar) c.mudar(segura.Rotulo), c.mudar(solta.Rotulo);
    segura.show();
    solta.show();
    QApplication::processEvents();
    EXPECT_EQ(segura.Lugar(), solta.Lugar());
    segura.Leiautes = 0;
    if (!c.antesDeMostrar) c.mudar(segura.Rotulo), c.mudar(solta.Rotulo);
    QApplication::processEvents();
    EXPECT_EQ(segura.Lugar(), solta.Lugar());
    if (c.semLeiaute) {
      EXPECT_EQ(segura.Leiautes, 0);
    }
  }
}

}  // namespace
