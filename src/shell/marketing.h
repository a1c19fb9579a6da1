// The splash window shown while the program creates its long-lived forms
// (" Varnel Versão Windows"): a caption, the progress gauge `Andamento` on
// the right and the mascot on the left, replaced by a mascot clip of the
// working folder when there is one. Creating it works out the program's
// version text `VersaoExecutavel` and lends the hub its gauge and caption
// (`Vizinhos().PassoSplash`, `LegendaSplash`, `MudarLegendaSplash`,
// `MaximoSplash`).
#pragma once

#include <QString>
#include <QWidget>

#include <memory>

class QLabel;
class QProgressBar;
class QShowEvent;
class TReprodutorVideo;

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

  // Advances the gauge; `Repintar` then shows at once what changed on the
  // splash since it was last shown (no event loop runs yet): the gauge's
  // new place, a new text, or the whole window when it was just shown.
  void Avancar(int passos = 1);
  void Repintar();

  // The version text of a four-part file version: major and minor as they
  // stand, the third part with three digits, "-" and the fourth part
  // ("1.23.4.5" gives "1.23.004-5"; missing parts count as 0).
  static QString PegaVersao(const QString& versaoArquivo);

  QWidget* PnAndamento = nullptr;
  QWidget* PnQuorell = nullptr;
  // The mascot clip playing, when the working folder has one ("quorellN.avi").
  QString ClipeMascote() const { return m_clipe; }

protected:
  // Starts a mascot clip of the working folder, when there is one.
  void showEvent(QShowEvent* evento) override;

private:
  QLabel* m_logo = nullptr;
  QString m_clipe;
  std::unique_ptr<TReprodutorVideo> m_media;
};

// "7" with 3 gives "007"; "-7" with 4 gives "-007".
QString StrZero(qint64 numero, int largura);
// The text repeated (empty for 0 or less).
QString Replicate(const QString& texto, int vezes);
// Trimmed, the first "." removed (else the first "/", else the first "*"),
// as a whole number; 0 when it is not one ("1.234" gives 1234).
int StringParaInteiro(const QString& texto);

// The program's version text ("1.0.000-0"), set when the splash is created
// from the version the program was built with.
extern QString VersaoExecutavel;
// Its short form: the text before the first "-".
QString VersaoCurta();

extern TMarketing* Marketing;
