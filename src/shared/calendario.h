// The date picker: a month calendar, twelve month buttons and a year box.
// It writes the chosen date into the control or the date the hub's opener
// (`AbrirCalendario`) left in `ControleData` / `CampoData`; a control whose
// text holds a time gets the date and the hub's current time.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

class QCalendarWidget;
class QLabel;
class QSpinBox;
class QToolButton;

class TCalendario : public QWidget {
  Q_OBJECT
public:
  explicit TCalendario(QWidget* parent = nullptr);

  QWidget* PnCalendario = nullptr;
  QCalendarWidget* CalendarioData = nullptr;
  // JAN .. DEZ, with the month number as their "Tag" property.
  QLabel* Meses[12] = {};
  QSpinBox* AnoCalendario = nullptr;
  QToolButton* BtOk = nullptr;
  QToolButton* BtEsc = nullptr;

  void FormCreate();
  // Selects the month of the panel (its "Tag"; 0 is today's month) in the
  // year of the box, keeping the day when the month has it, else the 1st.
  void MudaMes(QLabel* mes);
  // A new year: today's month of that year, the day kept as above.
  void AnoCalendarioChange();
  // Writes the date into the target and closes.
  void BtOkClick();
  void BtEscClick();
  void KeyPress(int tecla);

protected:
  void closeEvent(QCloseEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  void irPara(const QString& mes);
  QWidget* m_controle = nullptr;
  QDate* m_campo = nullptr;
};

// The calendar on screen (none when closed).
extern QPointer<TCalendario> Calendario;

// The hub's opener: creates the calendar for the hub's target, places it
// where `posicao` says for its size and shows it modally.
void AbrirJanelaCalendario(const std::function<QPoint(const QSize&)>& posicao);
