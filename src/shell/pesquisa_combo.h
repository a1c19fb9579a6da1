// The drop-down lookup list: a borderless list that drops under an edit box
// or a grid cell, narrows as the user types and writes the chosen value into
// the field or edit box underneath. It is modeless: the caller's handler goes
// on at once, and the list closes itself on a choice, on Esc or when it loses
// the focus. Closed, it deletes itself once the last of its own routines
// running is over: a value it writes may make the field's window ask a
// question, whose event loop closes the list while the list's key handler is
// still below it on the stack.
#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>

#include "platform/banco.h"
#include "shared/vizinhos.h"

class QLineEdit;
class QPushButton;
class QTableWidget;
class QLabel;

class TF3ComboSql : public QWidget {
  Q_OBJECT
public:
  TF3ComboSql();
  ~TF3ComboSql() override;

  // Prepares and shows the list under the caller's control.
  void VerTabelaCombo(const ArgumentosPesquisaCombo& argumentos);

  // The list shown at the moment, if any (only one exists at a time).
  static TF3ComboSql* Aberta();

  QLabel* Barra;
  QLineEdit* Busca;
  QPushButton* Fechar;
  QTableWidget* Lista;

  // A key typed into the search field (`texto` the typed character).
  void TeclaBusca(int tecla, const QString& texto = QString());
  // Enter or a double click in the list: the current row is chosen.
  void EscolherLinha();
  // Esc, the close button or a click elsewhere: nothing is written.
  void Fecha();

  QString ComandoAtual() const { return m_consulta.SQL(); }
  int Linhas() const { return m_consulta.RecordCount(); }
  int LinhaAtual() const;
  bool TinhaValor() const { return m_tinhaValor; }

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void changeEvent(QEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;
  void showEvent(QShowEvent* evento) override;

private:
  ArgumentosPesquisaCombo m_args;
  TConsulta m_consulta;
  TConexao* m_conexao = nullptr;
  QPointer<QWidget> m_retorno, m_proximo, m_destino, m_dona;
  bool m_tinhaValor = false;
  bool m_ativada = false;
  bool m_fechando = false;
  // A message of the list is up: losing the focus to it closes nothing.
  bool m_avisando = false;

  // The list's own routines running (nested when one runs an event loop):
  // a list closed meanwhile is deleted when the outermost one ends.
  int m_emUso = 0;
  bool m_apagar = false;
  class TEmUso;

  void prenderNaDona();
  void abrir(const QString& sql);
  void escolherValor(const QString& valor);
  void recusarDigitado();
  void pesquisarF3();
  void limparDestino();
  void fecharLista();
};

// Where the list goes: as asked (under its field) when that lies on the
// screen's free area; with no room below, above the field, whose top is
// `topoDoCampo` (screen coordinates, or the area's bottom when unknown), as
// a drop-down opens; moved left into the area when it runs off its right.
QRect LugarDaLista(const QRect& pedido, const QRect& area, int topoDoCampo);

// Installs the list behind the hub's drop-down routine.
void RegistrarPesquisaCombo();
