// The task alert window (`TQuorelAgendamentoTarefas`, "Alerta de Tarefas",
// one instance `QuorelAgendamentoTarefas`): the workstation's reminders of
// organizer work, counted per situation on its buttons and filtered by
// them; a reminder is pushed back by a chosen time ("Siga") or to its
// task's deadline ("Descartar"), or opened in the organizer by a
// double-click. Closing drops the remaining reminders and gives the hub its
// alert timers back.
#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <vector>

#include "crm/dados/alertas_dados.h"

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QTableWidget;

// Fills the workstation's reminders for the logged user from the organizer
// (failures logged).
void GerarAlertasTarefas();

class TQuorelAgendamentoTarefas : public QWidget {
  Q_OBJECT
public:
  explicit TQuorelAgendamentoTarefas(QWidget* parent = nullptr);
  ~TQuorelAgendamentoTarefas() override;

  QLabel* LbTitulo = nullptr;
  QPushButton *BtFechar = nullptr, *BtNaoVisto = nullptr, *BtNaoCiente = nullptr, *BtAtrasado = nullptr,
              *BtPendenteConclusao = nullptr, *BtAlerta = nullptr;
  QTableWidget* DbgAlerta = nullptr;
  QFrame* PnRemarcar = nullptr;
  QComboBox* CbRemarcar = nullptr;
  QPushButton *BtAlertaSiga = nullptr, *BtDescartar = nullptr;
  QTimer TimerEntrada;
  std::vector<TAlertaTarefa> Linhas;  // the grid's rows

  void FormShow();
  void TimerEntradaX();
  void Scroll();
  // The rows of one situation (button index 0..4).
  void BtNaoVistoClick(int botao);
  void BtAlertaSigaClick();
  void BtDescartarClick();
  void DbgAlertaDblClick();
  double DefineSegundos() const;  // in days
  QPushButton* Botao(int i) const;

protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

private:
  void abrir(const QString& situacao);
  void contar(int botao);
  const TAlertaTarefa* atual() const;
  void removerAtual();
  bool m_mostrado = false;
  // It put the messenger's panel away, which comes back when it closes.
  bool m_painelRecolhido = false;
  QPoint m_arraste;
  bool m_movendo = false;
};

extern QPointer<TQuorelAgendamentoTarefas> QuorelAgendamentoTarefas;
