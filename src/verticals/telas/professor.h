// The course window (`TProfessor`, "Curso Audio Visual Varnel ®"): a menu of
// video lessons about the system, each played in the player window
// (`TProfessorDisplay`) from its offset inside a course file of the program
// folder's "curso" folder. While it is open the inactivity film is off.
#pragma once

#include <QDialog>
#include <QWidget>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QTimer;
class TReprodutorVideo;

class TProfessorDisplay : public QDialog {
  Q_OBJECT
public:
  explicit TProfessorDisplay(QWidget* parent = nullptr);
  ~TProfessorDisplay() override;

  QWidget* Panel1 = nullptr;
  QWidget* PnRodape = nullptr;
  QLabel *TempoDisplay = nullptr, *TempoFim = nullptr;
  QSlider* Progresso = nullptr;
  QPushButton* BitBtn6 = nullptr;
  QTimer* TempoX = nullptr;
  // The file to play and where to start (units of a fifth of a second).
  QString FileName;
  qint64 Inicio = 0;
  TReprodutorVideo& Player() { return *m_player; }

  // Opens the file, plays it from the start position and shows the window
  // modally; false (nothing shown) when the file cannot be opened.
  bool TocarClick(QString& erro);
  void ProgressoChange(int posicao);
  void TempoXTimer();

protected:
  void closeEvent(QCloseEvent* evento) override;

private:
  std::unique_ptr<TReprodutorVideo> m_player;
};

class TProfessor : public QWidget {
  Q_OBJECT
public:
  // `FormCreate`: the inactivity film off while the window exists.
  explicit TProfessor(QWidget* parent = nullptr);
  ~TProfessor() override;

  QMenuBar* MeuMenu = nullptr;
  QPlainTextEdit* MemoX = nullptr;

  // Stores the title and the course; with a course plays it from its start
  // and closes the window, else the window stays as a menu.
  void Mostrar(const QString& modulo, const QString& numero, const QString& titulo, const QString& curso);
  // Plays one lesson: the item's caption and hint ("[ TAB01 ] (00:06:20)").
  void TocaCurso(const QString& texto);
  void TocarGenericoClick(QAction* item);
  // The course menu's items that name no lesson are disabled.
  void FormShow();

protected:
  void closeEvent(QCloseEvent* evento) override;

private:
  void tocar(const QString& titulo, const QString& arquivo, qint64 posicao);
  // False, and the user told, when the course file is not there.
  bool arquivoPresente(const QString& arquivo);
  QString m_titulo, m_curso;
};

extern TProfessor* Professor;
