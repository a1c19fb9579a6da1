// The counter station (`TCaixaBalcao`, global `CaixaBalcao`, caption
// "Balcão"): a seller keys a sale into the workstation's scratch tables
// (`cfbalcao` header, `itbalcao` items) and hands it to the register or
// keeps it as a quote. The main menu creates the window and calls
// `FormaAtende`; the sale data module `CaixaDb` lives as long as the
// window. The counter's state (`EstadoBalcao()`) outlives the window and is
// refreshed at each opening.
#pragma once

#include <QTimer>
#include <QWidget>

#include "pos/regras/caixa_balcao_regras.h"
#include "pos/regras/configuracao_caixa.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QTableWidget;
class QToolButton;

// The counter's settings row of the terminal (the columns the register's
// reader does not carry).
struct TAjustesBalcao {
  QString OrdemImpressao, OrdemProdutos, BalcaoCliente, BalcaoVendedor, CodigoFilizola, CodigoToledo,
      CodigoPesagemAutomatico, LeitorSerial, LeitorPorta, LeitorBaudrate, LeitorDataBits, LeitorStopBits,
      TipoPrecoAplicar, NumeroCaixa, BalcaoPapel, TituloBalcao, ObsOrcamento, PerLiberacaoLimiteCredito,
      FormaPagamentoDias, FormaPagamentoSenha, FormaPagamentoPessoaFisica;
};

// What the counter remembers between openings of the window.
TEstadoBalcao& EstadoBalcao();

class TCaixaBalcao : public QWidget {
  Q_OBJECT
public:
  explicit TCaixaBalcao(QWidget* parent = nullptr);
  ~TCaixaBalcao() override;

  // Creates the window (when not open) and runs `FormaAtende`; null when
  // the opening was refused (the window is gone).
  static TCaixaBalcao* Abrir();

  void FormCreate();
  void FormaAtende(const QString& nome = QStringLiteral("BALCAO"), const QString& titulo = QStringLiteral("Balcão"));
  void AssimilaConfiguracao();
  void LimparDados();
  void SomaTotal();
  void RelogioTimer();
  // Mode "?" asks about pending items; false when the user stays.
  bool FecharArquivos(const QString& modo);
  void CloseArquivos();
  void FormCloseErro();
  void FormDestroy();
  void SairClick();
  void MontaTela();

  bool Recusada() const { return m_recusada; }
  bool FlagFoto() const { return m_flagFoto; }
  const TAjustesBalcao& Ajustes() const { return m_ajustes; }
  const TOpcoesTerminalCaixa& Opcoes() const { return m_opcoes; }
  int VelocidadeLeitor() const { return m_velocidadeLeitor; }

  QFrame *PnVenda = nullptr, *PnPeso = nullptr, *PnCarga = nullptr, *PnFigura = nullptr;
  QLineEdit *DEntrada = nullptr, *DescontoBalcaoConcedido = nullptr;
  QLabel *QtdeDisplay = nullptr, *TotalDisplay = nullptr, *TotalItens = nullptr, *PnProduto = nullptr,
         *NomeCliente = nullptr, *NomeVendedor = nullptr, *NomeUsuario = nullptr, *DataNow = nullptr,
         *HoraNow = nullptr, *NumCaixa = nullptr, *PnSaldo = nullptr, *PnNumeroVenda = nullptr,
         *PesoLiquido = nullptr, *PreviaTotal = nullptr, *PreviaLiquido = nullptr, *TipoAtendimento = nullptr;
  QComboBox* CbTipoPreco = nullptr;
  QTableWidget* DbgVenda = nullptr;
  QToolButton *BtExcluir = nullptr, *BtTroca = nullptr, *BtSerie = nullptr, *BtMedicao = nullptr,
              *BtVidro = nullptr, *BtMovimento = nullptr, *BtCalcular = nullptr, *BtSaida = nullptr;
  QTimer Relogio, TempoBalanca;

protected:
  void closeEvent(QCloseEvent* e) override;

private:
  bool m_recusada = false;
  bool m_fechandoErro = false;
  bool m_flagFoto = false;
  int m_velocidadeLeitor = 9600;
  TAjustesBalcao m_ajustes;
  TOpcoesTerminalCaixa m_opcoes;
  void gravarNomes();
  void preencherGrade();
};

extern TCaixaBalcao* CaixaBalcao;
