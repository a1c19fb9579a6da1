// The main window. For now a plain window that says where the program
// stands: started, with its databases, and the login comes next. Its first
// show closes the splash window.
#pragma once

#include <QWidget>

class QLabel;

class TMenuPrincipal : public QWidget {
  Q_OBJECT
public:
  explicit TMenuPrincipal(QWidget* parent = nullptr);
  ~TMenuPrincipal() override;

  // The operating system's product name.
  QLabel* SistemaOperacional = nullptr;

  // Brings the window back when another copy of the program was started.
  void Restaurar();

protected:
  void showEvent(QShowEvent* evento) override;

private:
  QLabel* m_situacao = nullptr;
  bool m_mostrado = false;
};

extern TMenuPrincipal* MenuPrincipal;
