// Aids the program's screens share: the glyphs of the program's "bmp"
// folder, the help opened by a right click on any control of a window,
// dragging a floating panel by its title, the drop-down list placed under a
// field, the grid cell that is selected and focused painted yellow, the
// inactivity timer restarted by the mouse and a panel's background picture.
#pragma once

#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QStyledItemDelegate>

class QLabel;
class QLineEdit;
class QRubberBand;
class QWidget;
struct ArgumentosPesquisaCombo;

// What is typed into the edit shows in capitals (names and passwords are
// typed so); the cursor stays where it was.
void DigitacaoEmMaiusculas(QLineEdit* campo);

// The picture "<program folder>/bmp/<arquivo>"; the name is matched without
// regard to case, as the glyphs are named either way. Null when there is no
// such file (or no hub yet).
QPixmap FiguraBmp(const QString& arquivo);

// A right click on the window or on any control in it (also on controls
// added later) opens the help window on the topic named after that control
// (`TFormProceda.Socorro`); the control's own context menu is not shown.
void LigarSocorro(QWidget* janela);

// Drags a floating panel by its title: pressing the left button on the title
// and moving shows an outline of the panel's size following the mouse;
// releasing moves the panel by the distance dragged. Several titles (the
// title label and the panel's own background) may drag one panel.
class TArrastePainel : public QObject {
  Q_OBJECT
public:
  TArrastePainel(QWidget* titulo, QWidget* painel);
  ~TArrastePainel() override;

  // The three steps of a drag, by the mouse's position on the screen.
  void Pressionar(const QPoint& global);
  void Mover(const QPoint& global);
  void Soltar(const QPoint& global);
  // The outline shown while dragging (none before the first move).
  QRubberBand* Contorno() const { return m_contorno; }

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  QPointer<QWidget> m_titulo, m_painel;
  QRubberBand* m_contorno = nullptr;
  QPoint m_inicio;
  bool m_arrastando = false;
};

// The calendar for a date control with its panel at a point of the screen;
// a read-only control only gets the calendar's refusal.
void CalendarioEm(QWidget* controle, const QPoint& tela);

// Places the drop-down list of `TFormProceda.PesquisaCombo` under a field:
// as wide as the field (200 pixels at least) and `linhas` field heights
// tall; the chosen value goes into the field.
void ListaSobCampo(ArgumentosPesquisaCombo& argumentos, QWidget* campo, int linhas);

// The chart accounts a drop-down list offers after a result centre: the
// accounts paired with the centre in `prisec` when it has pairs, every
// chart account (`ccustos`) under `condicao` otherwise.
void ListaPlanoDeContas(ArgumentosPesquisaCombo& argumentos, const QString& principal, const QString& condicao);

// Item views: the cell that is both selected and focused is painted yellow
// (red 255, green 255, blue 0) with black text; every other cell keeps its
// own colours.
class TDelegadoCelulaFocada : public QStyledItemDelegate {
  Q_OBJECT
public:
  using QStyledItemDelegate::QStyledItemDelegate;

protected:
  void initStyleOption(QStyleOptionViewItem* opcao, const QModelIndex& indice) const override;
};

// Every mouse move over the screen (over any of its controls) restarts the
// hub's inactivity timer.
void ReiniciarTempoAoMover(QWidget* tela);

// A picture stretched behind everything a panel holds (the label `nome`),
// following the panel's size; the mouse passes through it to the panel.
QLabel* FundoDoPainel(QWidget* painel, const QString& nome);
