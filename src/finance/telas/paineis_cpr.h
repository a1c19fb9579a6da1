// Small builders the ledger's panels and dialogs share.
#pragma once

#include <QString>

class QLabel;
class QToolButton;
class QVBoxLayout;
class QWidget;

// A button with the picture of the program's "bmp" folder beside its text
// (text alone when the picture is missing).
QToolButton* BotaoFiguraCpr(QWidget* pai, const char* nome, const QString& texto, const char* figura);
// The navy title bar of a panel, added to its layout.
QLabel* TituloPainelCpr(QWidget* painel, QVBoxLayout* v, const QString& texto);
