// The movement form driven as a person drives it: keys sent to the focused
// control of the window, over the movement database of typed lines.
#pragma once

#include <QApplication>
#include <QKeyEvent>

#include "stock/linha_digitada_teste.h"
#include "stock/telas/estoque_saida.h"

class MovimentoPeloTeclado : public LinhaDigitadaTeste {
protected:
  void TearDown() override {
    delete janela;
    LinhaDigitadaTeste::TearDown();
  }
  void Tecla(int tecla, Qt::KeyboardModifiers mods = {}, const QString& texto = {}) {
    QWidget* alvo = janela->focusWidget();
    ASSERT_NE(alvo, nullptr);
    QKeyEvent press(QEvent::KeyPress, tecla, mods, texto);
    QApplication::sendEvent(alvo, &press);
    QKeyEvent release(QEvent::KeyRelease, tecla, mods, texto);
    QApplication::sendEvent(alvo, &release);
  }
  void Digitar(const QString& texto) {
    for (const QChar c : texto) Tecla(0, {}, QString(c));
  }
  void Enter() { Tecla(Qt::Key_Return, {}, QStringLiteral("\r")); }
  QString Focado() const { return janela->focusWidget() ? janela->focusWidget()->objectName() : QString(); }
  // The window as shown, saved into the folder VARNEL_CAPTURA names.
  void Fotografar(const QString& arquivo) {
    const QImage imagem = janela->grab().toImage();
    ASSERT_FALSE(imagem.isNull());
    const QString pasta = QString::fromLocal8Bit(qgetenv("VARNEL_CAPTURA"));
    if (!pasta.isEmpty()) {
      EXPECT_TRUE(imagem.save(pasta + QLatin1Char('/') + arquivo));
    }
  }
  TEstoqueSaida* janela = nullptr;
};
