// The frame the cashier's small windows share: a stay-on-top dialog whose
// panel carries the gradient background and a title, entry fields that turn
// light yellow with their text selected while focused, every key and mouse
// move restarting the hub's inactivity timer, and a modal show that tests
// can script (platform `ExecutarModal`).
#pragma once

#include <QDialog>
#include <QMap>
#include <QString>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

class TJanelaManutencao : public QDialog {
  Q_OBJECT
public:
  TJanelaManutencao(const QString& nome, const QString& legenda, const QString& titulo, QWidget* parent = nullptr);

  // Shows the window modally, centred on the screen.
  int MostrarModal();
  // An entry field that takes the focus colours.
  void Vigiar(QWidget* campo);
  // What Enter does in a field (its key is consumed).
  void AoEnter(QWidget* campo, std::function<void()> acao);
  // A button with a glyph of the program folder's "bmp" folder.
  QPushButton* Botao(const QString& nome, const QString& texto, const QString& dica, const QString& glifo);

  QLabel* LbTitulo = nullptr;

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
  // The panel's layout, under the title.
  QVBoxLayout* Corpo = nullptr;

private:
  QMap<QObject*, std::function<void()>> m_enter;
};

// The module's solid colour as a colour value (0x00BBGGRR), for the
// supervisor release window.
int CorSolidaManutencao();
