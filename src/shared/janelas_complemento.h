// Appending a dated, signed complement to a free-text column of one record,
// without touching what is already stored ("Complementar observação livre").
#pragma once

#include <QDialog>

#include "shared/janelas_botoes.h"

class QFrame;
class QLabel;
class QPlainTextEdit;

// The stored text of a column of one record (by recno) of the network
// database; empty when the row or the value is missing.
QString LerTextoRegistro(const QString& tabela, const QString& coluna, const QString& registro);
// Appends CR LF + "[ <date-time> - <user> ] " + the complement to the column.
// An empty complement stores nothing. True when the record got the complement.
bool ComplementarRegistro(const QString& tabela, const QString& coluna, const QString& registro,
                          const QString& textoAtual, const QString& complemento);

class TFrmComplementarMemo : public QDialog {
public:
  explicit TFrmComplementarMemo(QWidget* pai = nullptr);
  ~TFrmComplementarMemo() override;

  QFrame* PnGeral;
  QLabel* ImFundo;
  QPlainTextEdit* MemoDestino;
  TBotaoImagem* BtSiga;
  TBotaoImagem* BtSaida;
  QPlainTextEdit* MemoOrigem;

  // Shows the window for one record; true when a complement was stored.
  bool Ativar(const QString& tabela, const QString& coluna, const QString& registro);
  // Remembers the record and reads its stored text (Ativar without showing).
  void Carregar(const QString& tabela, const QString& coluna, const QString& registro);
  bool Confirmado() const { return m_confirmado; }

  void FormCreate();
  void BtSigaClick();
  void BtSaidaClick();
  // Esc closes; true when the key was taken.
  bool KeyPress(int tecla);
  // Alt+S stores as "Siga" does; true when the key was taken.
  bool keydown(int tecla, Qt::KeyboardModifiers modificadores);
  void BotaoMove(QWidget* sobMouse);
  void ResetaBotao();

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;

private:
  QString m_tabela, m_coluna, m_registro;
  bool m_confirmado = false;
};

extern TFrmComplementarMemo* FrmComplementarMemo;
