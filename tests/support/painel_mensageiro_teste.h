// A stand-in of the messenger's side panel: its size and place at the
// screen's right edge, on top, shown without taking the keys, as the main
// menu leaves it. A register or the hall opened beside it puts it away.
#pragma once

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

class TPainelMensageiroTeste : public QWidget {
public:
  TPainelMensageiroTeste() : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("TQuorellUsuario"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
    setGeometry(tela.right() - 123, 180, 123, tela.height() - 240);
    show();
  }
};
