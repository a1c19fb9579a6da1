// The splash window shown while the program creates its long-lived forms:
// a caption and the progress gauge `Andamento`. Creating it works out the
// program's version text `VersaoExecutavel`.
#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QProgressBar;

class TMarketing : public QWidget {
  Q_OBJECT
public:
  explicit TMarketing(QWidget* parent = nullptr);
  ~TMarketing() override;

  QProgressBar* Andamento = nullptr;

  // Steps aside for any window that asks something: when a dialog or a
  // modal window is shown, the splash hides itself, so it never covers a
  // question.
  bool eventFilter(QObject* objeto, QEvent* evento) override;

  // Advances the gauge and repaints at once (no event loop runs yet).
  void Avancar(int passos = 1);
  void Repintar();

  // The version text of a four-part file version: major and minor as they
  // stand, the third part with three digits, "-" and the fourth part
  // ("4.60.1.0" gives "4.60.001-0"; missing parts count as 0).
  static QString PegaVersao(const QString& versaoArquivo);

private:
  QLabel* m_logo = nullptr;
};

// The program's version text ("1.0.000-0"), set when the splash is created
// from the version the program was built with.
extern QString VersaoExecutavel;
// Its short form: the text before the first "-".
QString VersaoCurta();

extern TMarketing* Marketing;
