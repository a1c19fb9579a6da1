// The maker's contact list (`TFrmTelefonesVarnel`, "Telefones Varnel"): the
// picture "telefonevarnel.bmp" of the program folder shown in a small
// stay-on-top window sized to it, with its update picture button (the
// current picture downloaded from the maker's download server) and its exit
// picture button, both changing picture under the mouse.
#pragma once

#include <QDialog>
#include <QPixmap>
#include <QPointer>

class QLabel;

class TFrmTelefonesVarnel : public QDialog {
  Q_OBJECT
public:
  explicit TFrmTelefonesVarnel(QWidget* parent = nullptr);

  // Loads the picture and shows the window modally; the modal result.
  int AtivarTelefone(QWidget* menu);
  // Loads and lays out the picture; a missing file is told and the download offered.
  void ImMenuTelefoneClick();
  // Asks and downloads, again while the file is still missing and the answer is "SIM".
  void BtAtualizarTelefoneClick();
  void BtTelefoneVarnelSaidaClick();
  // Hover painting: the control under the mouse (or none).
  void BotaoMove(QWidget* controle);
  void ResetaBotao(QWidget* controle);

  QString ArquivoContatos() const;

  QWidget* PnTelefoneVarnel = nullptr;
  QLabel *ImTelefoneVarnel = nullptr, *ImContatoVarnel = nullptr, *BtAtualizarTelefone = nullptr,
         *BtTelefoneVarnelSaida = nullptr;
  QPixmap Atualiza0, Atualiza1, ImUtilSair0, ImUtilSair1;

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;

private:
  void baixar();
  QPointer<QWidget> m_menu;
};
