// The NFS-e form: one service document of the movement module becomes the
// service invoice of the issuer's municipality: the signed ABRASF batch of
// Salvador's web service, or the import text file of Manaus or Simões Filho.
// The form's fields carry the document, the issuer and the recipient; the
// settings of each company live in the program folder's "ConfNFSe.ini".
#pragma once

#include <QDialog>
#include <QStringList>

#include "nfe/regras/nfse_regras.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimer;

class TNFServicoEletronica : public QDialog {
  Q_OBJECT
public:
  explicit TNFServicoEletronica(QWidget* parent = nullptr);
  ~TNFServicoEletronica() override;

  // Loads one document (the arguments the movement form passes; the unused
  // ones are accepted and ignored). False when its header could not be read:
  // the form is then closed.
  bool MostrarNotaFiscal(const QString& notaFiscal, const QString& empresa, const QString& numeroDocumento,
                         const QString& natureza, const QString& cliente, double valor1, double valor2, double valor3,
                         double valor4, double valor5, double valor6, const QString& origem,
                         const QString& ordemItens);
  // The mode by the issuer's city code, the settings and the checks.
  void FormShow();
  void CarregarConfigNFSE();
  void GerarGenericoClick();
  // False when the city is none of those served.
  bool GerarPorRegiao(const QString& cidade, bool mostrarMensagens, const QString& contador);
  void btnConsultarClick();
  void SpeedButton1Click();
  void CheckPeriodoClick();

  TModoNfse Modo() const { return m_modo; }
  QString ArquivoConf() const;
  // True while the batch waits for its query.
  bool AguardandoConsulta() const;

  // Document.
  QLineEdit *EdtArquivo = nullptr, *EdtArquivoDet = nullptr, *EdtNumeroDocumento = nullptr, *EdtEmpresa = nullptr,
            *EdtRecno = nullptr, *EdtOrdem = nullptr, *EdtSerie = nullptr, *EdtNumeroRPS = nullptr,
            *EdtClienteLoteRps = nullptr, *EdtNumeroNF = nullptr, *EdtCfop = nullptr, *EdtNumeroCupom = nullptr,
            *EdtDataEmissao = nullptr, *EdtDataSaida = nullptr, *EdtAcrescimoTotal = nullptr;
  QPlainTextEdit* MemoObservacao = nullptr;
  QLabel *LbNumeroRps = nullptr, *LbLote = nullptr;
  // Issuer.
  QLineEdit *edtEmitCNPJ = nullptr, *edtEmitIE = nullptr, *edtEmitIM = nullptr, *edtEmitRazao = nullptr,
            *edtEmitFantasia = nullptr, *edtEmitLogradouro = nullptr, *edtEmitNumero = nullptr,
            *edtEmitComp = nullptr, *edtEmitBairro = nullptr, *edtEmitCidade = nullptr, *edtEmitCodCidade = nullptr,
            *edtEmitUF = nullptr, *edtEmitCEP = nullptr, *edtEmitFone = nullptr, *EdtEmitCodCNAE = nullptr;
  // Recipient.
  QLineEdit *EdtClienteCnpj = nullptr, *EdtClienteCpf = nullptr, *EdtClienteInscricao = nullptr,
            *EdtClienteInscricaoMunicipal = nullptr, *EdtClienteRazaoSocial = nullptr, *EdtClienteFantasia = nullptr,
            *EdtClienteTipoEndereco = nullptr, *EdtClienteEndereco = nullptr, *EdtClienteNumero = nullptr,
            *EdtClienteComplemento = nullptr, *EdtClienteBairro = nullptr, *EdtClienteCidade = nullptr,
            *EdtClienteCodigoCidade = nullptr, *EdtClienteUf = nullptr, *EdtClienteCep = nullptr,
            *EdtClienteTelefone = nullptr, *EdtClienteEmail = nullptr;
  // Settings.
  QLineEdit *EdtNomeCertificado = nullptr, *EdtTempResp = nullptr, *EdtFrameWorkCaminho = nullptr;
  QGroupBox *RadioGroup1 = nullptr, *TipoRPS = nullptr;
  QRadioButton *RbHomologacao = nullptr, *RbProducao = nullptr, *RbRps = nullptr, *RbRpsM = nullptr;
  QCheckBox* CkManausIssRetido = nullptr;
  QRadioButton *CkManausT = nullptr, *CkManausI = nullptr, *CkManausF = nullptr, *CkManausC = nullptr,
               *CkManausE = nullptr, *CkManausS = nullptr;
  QPushButton* SpeedButton1 = nullptr;
  QList<QWidget*> CamposConfiguracao;  // certificate, wait, environment, framework and their labels
  // Answer.
  QPlainTextEdit *MemoRetorno = nullptr, *ArqMemoAssinado = nullptr;
  // Period.
  QComboBox* CbEmpresaTxt = nullptr;
  QLabel *LbEmpresaTxt = nullptr, *LbInicio = nullptr, *LbFim = nullptr;
  QLineEdit *DataInicio = nullptr, *DataFim = nullptr;
  QCheckBox* CheckPeriodo = nullptr;
  QProgressBar* Gauge1 = nullptr;
  QLabel *Status0 = nullptr, *Status1 = nullptr;
  QPushButton *GerarGenerico = nullptr, *btnConsultar = nullptr;
  QTabWidget* Page = nullptr;
  QWidget *TabDestinatario = nullptr, *TabEmitente = nullptr, *TabConfiguracao = nullptr, *TabObservacao = nullptr,
          *TabRetorno = nullptr, *TabXml = nullptr;
  // The lines of the text file being built.
  QStringList ArqMemo;
  QString EdtInicio, EdtFim;

protected:
  void showEvent(QShowEvent* evento) override;

private:
  TEmitenteNfse emitente() const;
  TDestinatarioNfse destinatario() const;
  TConfNfse configuracao() const;
  void mensagem(const QString& texto, const QString& titulo, int cor, const QString& tipo = QStringLiteral("ERRO"));
  void log(const QString& detalhe);
  // Salvador: the batch, its post and its query.
  void gerarSalvador();
  void consultarLote(const QString& fechamento);
  void tratarConsulta(const QString& resposta, const QString& fechamento);
  void falhaPostagem(const QString& erro);
  void salvarXmlRecusado();
  QString endereco(const QString& caminho) const;
  QString paginaValidacao() const;
  // Manaus and Simões Filho (their own files).
  void gerarManaus();
  void gerarSimoesFilho();
  // The company of a period: the box's with several companies, else the
  // default company the documents carry.
  QString empresaPeriodo() const;
  // The lines of ArqMemo as the file (Latin-1, CR LF); false when not written.
  bool gravarArqMemo(const QString& arquivo) const;
  // The RPS number of the loaded document, given when it has none.
  bool garantirRps(bool comoLote);

  TModoNfse m_modo = TModoNfse::WebService;
  bool m_mostrado = false;
  QTimer* m_espera = nullptr;
};

// The entry "TNFServicoEletronica.MostrarNotaFiscal": the thirteen arguments
// as texts; creates the form, loads the document and shows it modally.
bool MostrarNotaFiscalServico(const QStringList& argumentos);
