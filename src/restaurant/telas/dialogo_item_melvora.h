// The frame of the hall's small item dialogs (item transfer, item
// cancellation): a title over the session's gradient, labelled fields one
// under the other, the "Executar" and "Saída" buttons; Enter in a field runs
// the step bound to it, Esc closes, the field being entered turns light
// yellow. One use each, above the other windows, freed when closed.
#pragma once

#include <QDialog>
#include <QHash>
#include <QString>
#include <functional>

class QFormLayout;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class TDialogoItemMelvora : public QDialog {
public:
  QFrame *PnDialogo, *PnTitulo;
  QLabel *ImTitulo, *LbTitulo;
  QPushButton *BtSiga, *BtSaida;

protected:
  // `nome` the window's name, `titulo` its caption, `rotulo` the title line;
  // the two buttons get the names given.
  TDialogoItemMelvora(const QString& nome, const QString& titulo, const QString& rotulo, const char* nomeSiga,
                      const char* nomeSaida);
  // A field under the ones before it; read-only fields take no focus.
  QLineEdit* Campo(const char* nome, const QString& rotulo, bool somenteLeitura, int largura);
  // The label and the field shown or hidden together.
  void MostrarCampo(QLineEdit* campo, bool visivel);
  // What Enter in the field does.
  void AoEnter(QLineEdit* campo, std::function<void()> passo);
  // The window adapted to the screen, sized to its panel, centred and shown
  // modally; returns when it closed.
  void Mostrar(QWidget* foco);
  virtual void Siga() = 0;

  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;

private:
  QFormLayout* m_campos;
  QHash<QObject*, std::function<void()>> m_enter;
};

// The caption of their refusals and the purple of their release panels.
inline const QString kOperacaoIncorreta = QStringLiteral("Operação Incorreta");
inline constexpr int kRoxoLiberacao = 0x800080;
// The light yellow of the field being entered.
inline constexpr int kCorEntradaMelvora = 0x80FFFF;
