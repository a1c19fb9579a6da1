// What the small bank-account windows (transfer, statement, balance) share:
// a panel with its navy title, dated fields with their calendar, the run
// button "&Siga" that entering any field enables, Enter to the next field,
// Esc to close, F1 for help, coloured fields, the inactivity timer restarted
// by keys and mouse, and the placement under the hub's `Altura`.
#pragma once

#include <QString>
#include <QWidget>

class QDate;
class QFrame;
class QHBoxLayout;
class QLineEdit;
class QProgressBar;
class QToolButton;
class QVBoxLayout;

class TJanelaContaBancaria : public QWidget {
  Q_OBJECT
public:
  explicit TJanelaContaBancaria(const QString& nome, const QString& titulo, const QString& tituloPainel,
                                QWidget* parent = nullptr);

  QFrame* Painel = nullptr;
  // The run button, set by the window.
  QToolButton* Siga = nullptr;

protected:
  QVBoxLayout* Corpo = nullptr;
  // A date field "99/99/9999" and its calendar button.
  QLineEdit* CampoData(const char* nome, QToolButton** calendario, const char* nomeCalendario);
  QLineEdit* Campo(const char* nome);
  QToolButton* Botao(const char* nome, const QString& texto, const char* figura);
  // The progress gauge under the fields, and the row of buttons under it.
  QProgressBar* Progresso(const char* nome);
  QHBoxLayout* LinhaBotoes();
  // The hub's working date (today when it has none).
  static QDate Hoje();
  // The first of the working month to the working date.
  static void PeriodoDoMes(QLineEdit* inicio, QLineEdit* fim);
  // Takes the panel's size (plus `extraAltura`), centred horizontally,
  // vertically under the hub's offset (`menos` pixels higher).
  void Posicionar(int extraAltura, int menos);
  // The user's name and the message, "Atenção"; the focus goes to `foco`.
  void Recusar(const QString& texto, QWidget* foco, const QString& tipo = QStringLiteral("OK"));
  // Watches a control: colours, keys, the enabling of the run button.
  void Vigiar(QWidget* controle);
  // Enter on a control: the next one (by default the next in tab order).
  virtual void Proximo(QWidget* atual);

  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;
};
