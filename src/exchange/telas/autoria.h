// The exchange window: the branch and head-office exchange of packages. Opened
// in the mode "FILIAL" (branch: send the movement, receive from the head
// office), "MATRIZ" (head office) or "LOCAL" (capture of a company's data
// from local packages). A button takes the operation, the period panel its
// period, the branch list the branches a head-office reception loads.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>

#include "shared/fim_da_janela.h"

class QCheckBox;
class QComboBox;
class QListWidgetItem;
class TPacoteFilial;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QWidget;

class TAutoria : public QDialog {
  Q_OBJECT
public:
  explicit TAutoria(QWidget* pai = nullptr);
  ~TAutoria() override;

  // Opens the window modally in a mode and returns the result flag.
  bool MostraOndara(const QString& modo);
  // Everything MostraOndara does but the modal wait (the window shown).
  void Abrir(const QString& modo);

  void BtOndara(QPushButton* botao);
  void MostraPeriodo();
  void SigaPeriodoClick();
  void SaidaPeriodoClick();
  void EscolheFilial();
  void EscolheArquivo();
  void FilialEnviarMatriz();
  void MatrizEnviarFilial();
  void FilialReceberMatriz();
  void MatrizReceberFilial();
  void LimparDiretorio();
  // The capture page: the check of a tick and the run.
  void CbCapturaClickCheck(QListWidgetItem* item);
  void CapturarWinchester();
  QString Modo() const { return m_modo; }

  // How the exchange program is started (a test runs it and waits);
  // by default a process of its own, not waited for.
  static std::function<bool(const QString& programa, const QStringList& argumentos)>& IniciarOndara();
  // The longest wait for the exchange program to remove its marker.
  static int& TempoLimiteMarcadorSegundos();

  QWidget* PnOndara;
  QTabWidget* PgOndara;
  QWidget *PaginaMatriz, *PaginaFilial, *PaginaCaptura;
  QPushButton *BtMatrizEnviarFilial, *BtMatrizReceberFilial, *BtFilialEnviarMatriz1, *BtFilialReceberMatriz1;
  QPushButton *BtFilialEnviarMatriz, *BtFilialReceberMatriz, *OndaraSaida;
  QCheckBox* Velox;
  QWidget* PnPeriodo;
  QLineEdit *Inicio, *Fim;
  QPushButton *SigaPeriodo, *SaidaPeriodo;
  QWidget* PnFilial;
  QListWidget* BoxFilial;
  QPushButton *EscolhaSiga, *SaidaFilial;
  QComboBox* CbEmpresaWinchester;
  QLineEdit *InicioWinchester, *FimWinchester;
  QListWidget* CbCaptura;
  QPushButton* SigaCapturar;

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;

private:
  QString m_modo;             // operation mode
  QString m_conexao = "NAO";  // "SIM" when Velox is ticked
  bool m_resultado = false;
  bool m_cancelarEspera = false;
  bool m_esperando = false;
  bool m_checando = false;  // the check of a tick is unticking items
  std::function<void()> m_confirmaLista;
  void mostrarPainel(QWidget* painel);
  QString pastaTroca(const char* qual) const;
  // Reads a package through `montar`, asks about an empty sales table when
  // `perguntarVendas`, and writes it with its manifest; false (the user
  // told) when nothing is to go.
  bool montarEGravar(const std::function<void(TPacoteFilial&)>& montar, bool perguntarVendas, const QString& aviso,
                     const QString& destino, const QString& arquivo);
  bool iniciarOndara(const QString& modo, const QString& pasta, const QString& arquivo);
  // Waits until the marker is gone; false (the user told) at the time limit
  // or when Esc gave the wait up.
  bool esperarMarcador(const QString& marcador);
  // The window's end: the connections to its grids' cells and models end
  // with it, before its base's end closes an open cell's editor.
  TFimDaJanela m_fim;
};

inline TAutoria* Autoria = nullptr;
