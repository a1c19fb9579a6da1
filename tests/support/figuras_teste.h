// The mouse over a window's picture buttons: the one under the mouse shows
// its highlighted picture (Tag 1), every other its normal one.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <utility>

#include "shared/janelas_botoes.h"

// Moves the mouse onto `a`, then onto `b`, then off `b`.
inline void ConfereFigurasSobOMouse(TBotaoImagem* a, TBotaoImagem* b) {
  ASSERT_TRUE(a && b);
  const auto mouse = [](QWidget* w, QEvent::Type tipo) {
    QEvent e(tipo);
    QCoreApplication::sendEvent(w, &e);
  };
  mouse(a, QEvent::Enter);
  EXPECT_EQ(a->Tag, 1);
  mouse(b, QEvent::Enter);
  EXPECT_EQ(std::pair(a->Tag, b->Tag), std::pair(0, 1));
  mouse(b, QEvent::Leave);
  EXPECT_EQ(b->Tag, 0);
}
