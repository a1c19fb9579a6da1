// A label held in a place of its own (`TSuporteRotulo`): the window lays
// itself out again only when the label's sizes changed, and the label always
// stands where it stands placed straight in the same layout.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <functional>

#include "pos/telas/suporte_rotulo.h"

namespace {

// A window of a fixed size laid out by a grid, as the register's panel is: a
// label beside a stretching neighbour, over a stretching row (its height is
// the one it asks for), the label held or placed straight; it counts the
// layouts it went through.
struct Janela : QWidget {
  explicit Janela(bool segura, QSizePolicy::Policy largura) {
    auto* l = new QGridLayout(this);
    Rotulo = new QLabel(QStringLiteral("0,00"));
    Rotulo->setSizePolicy(largura, QSizePolicy::Preferred);
    Rotulo->setMinimumHeight(30);
    l->addWidget(new QLabel(QStringLiteral("Total")), 0, 0, Qt::AlignTop);
    if (segura)
      l->addWidget(new TSuporteRotulo(Rotulo, this), 0, 1);
    else
      l->addWidget(Rotulo, 0, 1);
    l->setColumnStretch(1, 1);
    l->setColumnStretch(2, 3);
    l->setRowStretch(1, 1);
    setFixedSize(500, 160);
  }
  bool event(QEvent* e) override {
    if (e->type() == QEvent::LayoutRequest) ++Leiautes;
    return QWidget::event(e);
  }
  QRect Lugar() const { return QRect(Rotulo->mapTo(this, QPoint()), Rotulo->size()); }
  QLabel* Rotulo;
  int Leiautes = 0;
};

// The screen's turns until its layouts settle: a held label's window hears of
// its new sizes in the turn after the label's own request.
void assentar() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

TEST(SuporteRotulo, OLugarDoRotuloEOQueDispensaDeLeiaute) {
  const struct {
    const char* caso;
    QSizePolicy::Policy largura;
    bool antesDeMostrar;  // the change made while the windows are hidden
    std::function<void(QLabel*)> mudar;
    bool semLeiaute;  // the held window is not laid out again
    const char* antes = nullptr;  // the label's text before the windows show
  } casos[] = {
      {"another text of the same sizes", QSizePolicy::Preferred, false,
       [](QLabel* l) { l->setText(QStringLiteral("5,00")); }, true},
      {"a longer text, its width ignored", QSizePolicy::Ignored, false,
       [](QLabel* l) { l->setText(QStringLiteral("PRODUTO DE NOME LONGO 1 x 12,50")); }, true},
      {"a longer text, its width wanted", QSizePolicy::Preferred, false,
       [](QLabel* l) { l->setText(QStringLiteral("1.234.567,89")); }, false},
      // Measured again when its line's width changed, not at every text.
      // (wider than its column's share of the window: its width decides).
      {"a narrower text, its width wanted", QSizePolicy::Preferred, false,
       [](QLabel* l) { l->setText(QStringLiteral("1,00")); }, false, "1.234.567.890.123.456.789.012,34"},
      {"a text ending in a blank, its width wanted", QSizePolicy::Preferred, false,
       [](QLabel* l) { l->setText(QStringLiteral("1.234.567.890 ")); }, false, "1.234.567.890.123.456.789.012,34"},
      {"a second line, its width wanted", QSizePolicy::Preferred, false,
       [](QLabel* l) { l->setText(QStringLiteral("0,00\n0,00")); }, false},
      {"a second line", QSizePolicy::Ignored, false,
       [](QLabel* l) { l->setText(QStringLiteral("PRIMEIRA\nSEGUNDA\nTERCEIRA")); }, false},
      // A label whose width is ignored is measured again when its lines, its
      // margins, its frame or its text's kind change, not at every text.
      {"a wider margin, its width ignored", QSizePolicy::Ignored, false, [](QLabel* l) { l->setMargin(24); }, false},
      {"a thicker frame, its width ignored", QSizePolicy::Ignored, false,
       [](QLabel* l) {
         l->setFrameShape(QFrame::Box);
         l->setLineWidth(9);
       },
       false},
      {"an indent, its width ignored", QSizePolicy::Ignored, false,
       [](QLabel* l) {
         l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
         l->setIndent(40);
       },
       false},
      {"rich text of two lines, its width ignored", QSizePolicy::Ignored, false,
       [](QLabel* l) { l->setText(QStringLiteral("<b>PRIMEIRA</b><br>SEGUNDA")); }, false},
      {"a text of another script, its width ignored", QSizePolicy::Ignored, false,
       [](QLabel* l) { l->setText(QStringLiteral("PRODUTO \u4e2d\u6587 \u0e44\u0e17\u0e22 1 x 12,50")); }, false},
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
    if (c.antes)
      for (Janela* j : {&segura, &solta}) j->Rotulo->setText(QString::fromLatin1(c.antes));
    if (c.antesDeMostrar) c.mudar(segura.Rotulo), c.mudar(solta.Rotulo);
    segura.show();
    solta.show();
    assentar();
    EXPECT_EQ(segura.Lugar(), solta.Lugar());
    segura.Leiautes = 0;
    if (!c.antesDeMostrar) c.mudar(segura.Rotulo), c.mudar(solta.Rotulo);
    assentar();
    EXPECT_EQ(segura.Lugar(), solta.Lugar());
    if (c.semLeiaute) {
      EXPECT_EQ(segura.Leiautes, 0);
    }
  }
}

}  // namespace
