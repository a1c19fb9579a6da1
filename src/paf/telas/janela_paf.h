// What the small forms of the fiscal menu share: a title, rows of periods
// whose "Início" and "Fim" labels open the calendar, the progress caption,
// Enter and Esc buttons with their glyphs, edits light yellow while they
// have the focus, Enter moving to the next control (or pressing the focused
// button) and Esc closing.
#pragma once

#include <QDialog>

class QGridLayout;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

class TJanelaPaf : public QDialog {
  Q_OBJECT
public:
  TJanelaPaf(const QString& nome, const QString& titulo, QWidget* parent);

  QLabel* lblAndamento = nullptr;

  // Every form of the fiscal menu is shown here, whoever opens it (the
  // menu's own buttons, a module entry with no parent, the register's
  // utilities): over the window that asked, modal to it, in the window
  // manager's upper layer with it when it stays on top (the register and
  // the menu do), with the keys, which go back to it afterwards.
  int exec() override;

protected:
  struct TPeriodoPaf {
    QLabel *LbInicio = nullptr, *LbFim = nullptr;
    QLineEdit *Inicio = nullptr, *Fim = nullptr;
  };
  // A row of the grid with the two dates (empty, mask "99/99/9999").
  TPeriodoPaf adicionarPeriodo(int linha, const QString& nomeInicio, const QString& nomeFim,
                               const QString& nomeLbInicio = QStringLiteral("LbInicioData"),
                               const QString& nomeLbFim = QStringLiteral("LbFimData"));
  // A period's dates with a two-digit year (mask "99/99/99"). A year typed
  // whole ("01012027") is taken as its last two digits, 27, not cut to
  // its century, 20, as the bare mask would.
  void anoDeDoisDigitos(QLineEdit* edit);
  // A button with the glyph "bmp/<glyph>.bmp" of the program folder.
  QPushButton* botao(const QString& nome, const QString& legenda, const QString& glyph);
  // The progress text, shown at once.
  void andamento(const QString& texto);

  void keyPressEvent(QKeyEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

  QGridLayout* Grade = nullptr;

private:
  QList<TPeriodoPaf> m_periodos;
  QList<QLineEdit*> m_anosCurtos;
};

// The keys of the fiscal menu's forms: Esc closes, Enter presses the focused
// button or moves to the next control; false for any other key.
bool TeclaFormularioPaf(QDialog& janela, QKeyEvent* evento);
