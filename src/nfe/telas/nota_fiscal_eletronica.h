// The NF-e issuing screen: one movement (a sale or a service order) loaded
// for its electronic invoice, the list of the notes already issued for it,
// the issuer, recipient, import and carrier data of the note.
#pragma once

#include <QDialog>
#include <QStringList>
#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QTextBrowser;
class QWidget;
class TBotaoImagem;
class TConsulta;
class TVnlNFe;
class TVnlNFeDANFeRL;
class TVnlNFeDANFERave;

class TNotaFiscalEletronica : public QDialog {
  Q_OBJECT
public:
  explicit TNotaFiscalEletronica(QWidget* parent = nullptr);
  ~TNotaFiscalEletronica() override;

  // Loads one movement into the screen (see the arguments' use in the .cpp).
  // False when its header could not be read: the screen is then closed.
  bool MostrarNotaFiscal(const QString& notaFiscal, const QString& empresa, const QString& numeroDocumento,
                         const QString& natureza, const QString& cliente, double valor1, double valor2, double valor3,
                         double valor4, double valor5, double valor6, const QString& origem,
                         const QString& ordemItens);

  // The send operation; building the note from the movement comes with NF-e
  // generation.
  void btnCriarEnviarClick();
  void SelecionarSaidaClick();
  void BtnConfigurarClick();
  void BtnSaidaClick();
  void CaminhaoClick();
  void DbgTransportadoraCloseUp();
  void RdEmitenteClick();
  void RdDestinatarioClick();
  void BtLimparDadosClick();
  // Rewrites the freight edit as its value "#,##0.00".
  void EdtFreteValorExit(QLineEdit* edit);
  // Reloads the list of the notes of the loaded movement.
  void AbrirListaDanfe();

  // Panels.
  QFrame* PnEscolherNota = nullptr;
  QLabel* ImEscolherNota = nullptr;
  QFrame* PnGeral = nullptr;
  QTabWidget* Page = nullptr;
  QTabWidget* PgDados1 = nullptr;
  QWidget* TabImportacao = nullptr;
  QWidget* TabCalculoImposto = nullptr;

  // The list and the main panel's buttons.
  QTableWidget* DbgNFE = nullptr;
  TBotaoImagem *btnCriarEnviar = nullptr, *btnImprimir = nullptr, *btnConsultar = nullptr,
               *btnStatusServ = nullptr, *BtnConfigurar = nullptr, *DanfExportar = nullptr, *ImExcluir = nullptr,
               *ImEmail = nullptr, *btnCancNF = nullptr, *btnInutilizar = nullptr, *SelecionarSaida = nullptr,
               *BtnSaida = nullptr;
  QPushButton *Caminhao = nullptr, *BtLimparDados = nullptr;
  // Button highlighting: the button under the mouse shows its highlighted
  // picture, every other its normal one.
  void BotaoMove(QWidget* sobMouse);
  QProgressBar* XmlProgresso = nullptr;
  QLabel* Status = nullptr;
  QLineEdit* NotaFiscalStatus = nullptr;

  // Movement.
  QLineEdit *EdtArquivo, *EdtNumeroDocumento, *EdtEmpresa, *EdtRecno, *EdtMaquina, *EdtNumeroNF, *EdtCfop,
      *EdtDataEmissao, *EdtDataSaida, *EdtHoraSaida, *EdtAcrescimoTotal, *EdtImportacao, *EdtValorImportacao,
      *EdtOrdem, *EdtFreteValor;
  QPlainTextEdit* MemoObservacao = nullptr;
  QLabel *LbExportarUF = nullptr, *LbExportarLocal = nullptr;
  QLineEdit *ExportarEdtUF = nullptr, *ExportarEdtLocalEmbarq = nullptr;
  QTableWidget* DbGridImport = nullptr;
  // Issuer.
  QLineEdit *edtEmitCNPJ, *edtEmitIE, *edtEmitRazao, *edtEmitFantasia, *edtEmitCidade, *edtEmitUF,
      *edtEmitLogradouro, *edtEmitNumero, *edtEmitComp, *edtEmitBairro, *edtEmitCEP, *edtEmitFone,
      *edtEmitCodCidade;
  // Recipient.
  QLineEdit *EdtClienteBase, *EdtClienteFantasia, *EdtClienteEndereco, *EdtClienteNumero, *EdtClienteBairro,
      *EdtClienteCidade, *EdtClienteTelefone, *EdtClienteInscricao, *EdtClienteRazaoSocial, *EdtClienteCnpj,
      *EdtClienteCpf, *EdtClienteCep, *EdtClienteUf, *EdtClienteEmail, *EdtClienteCodigoCidade, *EdtClientePais;
  // Carrier (columns of `dadosnf`).
  QComboBox* DbgTransportadora = nullptr;
  QRadioButton *RdEmitente = nullptr, *RdDestinatario = nullptr;
  QLineEdit *EdtPlaca, *EdtUF1, *EdtTransCGC, *EdtTransEnd, *EdtTransMun, *EdtTransInsc, *EdtUF2, *DbQuantidade,
      *EdtTransEspecie, *EdtTransMarca, *EdtTransNumero, *EdtTransPesoBruto, *EdtTransPesoLiquido;
  QPlainTextEdit *MemoResp = nullptr, *MemoNfe = nullptr;
  QTextBrowser* WBResposta = nullptr;

  // The NF-e component and its DANFE printers: the drawn one is linked to the
  // component; the report-project one only keeps its settings.
  std::unique_ptr<TVnlNFeDANFeRL> VnlNFeDANFeRL1;
  std::unique_ptr<TVnlNFeDANFERave> VnlNFeDANFERave1;
  std::unique_ptr<TVnlNFe> VnlNFe1;

  // The recipient's `atividade`, for the send operation.
  QString AtividadeDestinatario;
  // Company and document of the last load.
  QString EmpresaCarregada, DocumentoCarregado;
  // The program's command-line arguments 1 to 15.
  QStringList Argumentos;

protected:
  void showEvent(QShowEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  QList<TBotaoImagem*> m_botoes;
  void montarTela();
  void lerDadosNF();
  void gravarDadosNF(const QString& coluna, const QString& valor);
  void lerTransportadoras();
};

// The entry "TNotaFiscalEletronica.MostrarNotaFiscal": the thirteen arguments
// as texts; the screen is shown modally.
bool MostrarNotaFiscalEletronica(const QStringList& argumentos);
