// The dispatch station (`TExpedicao`, global `Expedicao`, caption
// "Expedição"): the goods of a sale paid at the register are handed over.
// The operator captures the sale (`TExpedicaoCapturar`), checks each item
// off with the quantity delivered (serial-controlled products through the
// serial panel) and concludes: a complete dispatch marks the sale
// dispatched; with goods left the dispatch document stays in custody and
// can be captured again to deliver the rest.
//
// The items are the workstation's local `itbalcao` rows of type "E"; they
// outlive the window only after an abnormal end.
#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <vector>

#include "pos/dados/expedicao_dados.h"

class TCaixaDb;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QTableWidget;
class QToolButton;

// What the station remembers while the program runs: the number of the
// row last captured (the sale, or the dispatch document reopened from
// custody) and whether it was a custody document.
struct TEstadoExpedicao {
  QString NumeroCapturado;
  bool CapturouCustodia = false;
};
TEstadoExpedicao& EstadoExpedicao();

class TExpedicao : public QWidget {
  Q_OBJECT
 public:
  explicit TExpedicao(QWidget* parent = nullptr);
  ~TExpedicao() override;

  // Creates the window (when not open) and runs `FormaAtende`; null when
  // the opening was refused.
  static TExpedicao* Abrir();

  void FormCreate();
  void FormaAtende(const QString& nome = QStringLiteral("EXPEDICAO"));
  void AssimilaConfiguracao();
  void MontaTela();
  void CapturarCaixaClick();
  void CheckClick();
  void BtImprimeClick();
  // Records a conclusion ("Expedição" or "Custódia") and prints its note
  // ("Sim"/"Não"); false when the recording failed (the user was told).
  bool NotaExpedicao(const QString& modo, const QString& numero, const QString& imprimir);
  void LimparDados();
  // "?" asks before leaving and abandons an unfinished capture; false when
  // the user stays.
  bool FecharArquivos(const QString& modo);
  // A key typed in the entry field ("\r" Enter, "\x1b" Esc); the key comes
  // back changed, or null when dropped.
  void DEntradaKeyPress(QChar& tecla);
  void SigaCodigoFabricaClick();
  void SaidaClick();
  void RelogioTimer();
  void CbEmpresaExpedicaoChange();

  // --- serial panel -----------------------------------------------------------
  void BtSerieClick();
  void TotalSerial();
  // Enter adds the typed serial; Esc leaves.
  void CodigoSerialKeyPress(QChar tecla);
  void SigaSerialClick();
  void SerieExcluirClick();
  void SerieSairClick();

  // The item list as read at the last refresh, and the current row.
  const std::vector<TItemExpedicao>& Itens() const { return m_itens; }
  int LinhaAtual() const;
  void Recarregar(int linha = -1);
  double Multiplicador() const { return m_multiplicador; }
  bool Recusada() const { return m_recusada; }
  TExpedicaoDados& Dados() { return m_dados; }
  QString Papel() const { return m_papel; }
  bool ImprimeNota() const { return m_imprimeNota; }
  bool SerialEmUso() const { return m_serialEmUso; }

  QFrame *PnVenda = nullptr, *PnFigura = nullptr, *PnExibirSerie = nullptr, *PnEmpresaExpedicao = nullptr,
         *PnCodigoFabrica = nullptr, *PnSerie = nullptr, *PnBotoes = nullptr;
  QLineEdit *DEntrada = nullptr, *EdCodigoFabrica = nullptr, *CodigoSerial = nullptr, *SerialTotal = nullptr,
            *SerialLancar = nullptr;
  QLabel *QtdeDisplay = nullptr, *PnProduto = nullptr, *TotalItens = nullptr, *PnCod = nullptr, *NomeCliente = nullptr,
         *NomeVendedor = nullptr, *NomeUsuario = nullptr, *NumCaixa = nullptr, *DataNow = nullptr, *HoraNow = nullptr,
         *TipoAtendimento = nullptr, *LbCliente = nullptr, *LbVendedor = nullptr, *LbOperador = nullptr,
         *ExFigura = nullptr, *SerialProduto = nullptr;
  QComboBox* CbEmpresaExpedicao = nullptr;
  QTableWidget *DbgVenda = nullptr, *DbgSerie = nullptr;
  QToolButton *BtMouseHelp = nullptr, *BtImprime = nullptr, *CapturarCaixa = nullptr, *Calculadora = nullptr,
              *Check = nullptr, *SaidaGeral = nullptr, *BtMenuPaf = nullptr, *BtSerie = nullptr,
              *SigaCodigoFabrica = nullptr, *SaidaCodigoFabrica = nullptr, *SigaSerial = nullptr, *SerieSair = nullptr,
              *SerieExcluir = nullptr;
  QTimer Relogio;

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;
  void showEvent(QShowEvent* evento) override;

 private:
  TExpedicaoDados m_dados;
  std::vector<TItemExpedicao> m_itens;
  std::vector<TSerialExpedicao> m_seriais;
  double m_multiplicador = 1;
  bool m_recusada = false, m_fechandoErro = false;
  bool m_imprimeNota = false, m_pedeCodFab = false, m_verVendas = false, m_soRomaneio = false;
  bool m_serialEmUso = false, m_flagFoto = false;
  // The station's own sale data module (freed with the window).
  TCaixaDb* m_caixaDbPropria = nullptr;
  QString m_papel, m_empresaSalva;
  void montarTela();
  void montarBarra();
  void montarPaineis();
  void mostrarLinhaAtual();
  void entradaEnter();
  bool buscarProduto(QString texto);
  void fecharSerial();
  // A write that failed: the user is told.
  void avisarFalha(const QString& acao, const QString& erro);
};

extern TExpedicao* Expedicao;
