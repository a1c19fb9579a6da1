// The TR100 terminals' driver ("TR100"): every 300 ms each terminal's order
// record is taken from the line, checked (table, product) and posted to the
// table's sale in the name of the user logged in at this workstation; the
// terminal gets one of four answers. The form stays minimised.
#pragma once

#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <array>

class TMicroterminalTr100 : public QWidget {
public:
  explicit TMicroterminalTr100(QWidget* pai = nullptr);
  ~TMicroterminalTr100() override;

  QTimer* Timer1;
  int UltimoTerminal = -1;
  int Retorno = 0;
  std::array<QString, 32> Recebido, Resposta;

  void FormShow();
  void Timer1Timer();
  // The answer to one order record (and the line posted when "OK").
  QString ProcessaPedido(const QString& registro);
  // Closes and opens the line again; false (the form closing) when it did
  // not open.
  bool ReabreComunicacao();

protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

private:
  bool m_mostrado = false;
  // The message of a port that did not open (2 and 5), in red when
  // reopening; false for any non-zero result.
  bool portaAberta(int resultado, bool vermelho);
};

extern QPointer<TMicroterminalTr100> MicroterminalTr100;
