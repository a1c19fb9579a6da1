// The "Backup / Restaura" window: the tables offered for a backup (or the
// archives found in a folder for a restore) ticked in a list, the folder's
// archives in a grid, the folder and the drive chosen beside them. "&Siga"
// archives the ticked tables into the chosen folder, or, after the danger
// questions, loads them back into the running server and ends the program.
#pragma once

#include <QDate>
#include <QDialog>
#include <vector>

#include "tabelas/dados/backup_tabelas.h"
#include "tabelas/regras/backup_catalogo.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QToolButton;

class TBackupArq : public QDialog {
  Q_OBJECT
public:
  explicit TBackupArq(QWidget* pai = nullptr);

  // Sets the window up for the kind (1 backup, 2 restore, 3 and 6 the
  // automatic backup run at once, 4 the capture of a remote company's
  // archives) over the program folder and shows it modally.
  void BackupGenerico(int tipo, const QString& pastaPrograma);

  QLabel* LbSelecione = nullptr;
  QListWidget* Box = nullptr;
  QPushButton* Marcar = nullptr;
  QLabel* LbDrive = nullptr;
  QComboBox* Drive = nullptr;
  QLabel* LbDiretorio = nullptr;  // the chosen folder
  QListWidget* Diretorio = nullptr;
  QTableWidget* ListaArquivo = nullptr;
  QCheckBox* Reparar = nullptr;
  QToolButton *Siga = nullptr, *Esc = nullptr;
  QFrame* PnStatus = nullptr;
  QLabel *LbStatusPasta = nullptr, *LbCopiando = nullptr, *LbPara = nullptr, *LbReparando = nullptr;
  QProgressBar* Gauge = nullptr;

  void SigaClick();
  void MarcarClick();
  // Points the folder list at a folder (the folder-change step).
  void MudarPasta(const QString& pasta);
  // The drive box changed to its entry `indice`.
  void DriveChange(int indice);
  // The folder chosen, ending with "/".
  QString PastaEscolhida() const { return m_escolhida; }

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;
  void reject() override;

private:
  bool modoRestauro() const { return m_tipo == 2; }
  bool sairPermitido() const;
  void montarBackup();
  void montarRestauro();
  void preencherBox();
  void preencherArquivos();
  void abrirItemDiretorio(QListWidgetItem* item);
  void ocupado(bool sim);
  void executarBackup();
  void executarCaptura();
  void executarRestauro();
  // Loads the ticked archives back, the status panel showing each.
  TResultadoBackup carregarMarcadas();
  std::vector<TLinhaBackup> marcadas() const;
  void mostrarErros(const QStringList& erros, const QString& inicio);
  QString pastaTrabalho() const;

  int m_tipo = 1;
  QString m_pasta;      // the program folder
  QString m_escolhida;  // destination of a backup, source of a restore
  QString m_lista;      // the folder the folder list shows
  QString m_driveLembrado;
  QDate m_dia;
  std::vector<TLinhaBackup> m_oferta;  // beside the check list, row by row
};
