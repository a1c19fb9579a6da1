// The NF-e issuing screen: one movement (a sale or a service order) loaded
// for its electronic invoice, the list of the notes already issued for it,
// the issuer, recipient, import and carrier data of the note.
#pragma once

#include <QDateTime>
#include <QDialog>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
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
class TNFe;
namespace vnlEnvEventoNFe {
class TInfEvento;
}
class TVnlNFeDANFeRL;
class TVnlNFeDANFERave;

#include "nfe/dados/nfe_emissao_dados.h"
#include "nfe/dados/nfe_referencias_dados.h"
#include "shared/fim_da_janela.h"

// A row of the note list: the `danfe` row and what its movement tells.
struct TLinhaListaNfe {
  TLinhaDanfe Linha;
  QString DataVenda, DataHoraEmissao, Natureza;
};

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

  // The create-and-send operation, by the button that ran it: `btnCriarEnviar`
  // (none given) creates, numbers, sends and stores the note;
  // `btnVisualizarNfe` previews it without a number; `DanfEnviarComplementar`
  // sends a complementary note even for an issued document.
  void btnCriarEnviarClick(QObject* remetente = nullptr);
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
  // Lists the notes of the loaded movement.
  void AbrirListaDanfe();
  // Reads the list again (the movement's notes or the filter's) and applies
  // the record filter.
  void AtualizarListaDanfe();
  // The selected row of the list; none when it is empty.
  const TLinhaListaNfe* LinhaSelecionada() const;
  void SelecionarLinhaDanfe(qint64 recno);
  const QList<TLinhaListaNfe>& LinhasDanfe() const { return m_linhas; }

  // --- service status and query ---------------------------------------------------
  void VnlNFe1StatusChange();
  void VnlNFe1GerarLog(const QString& texto);
  void btnStatusServClick();
  void btnConsultarClick();

  // --- list, filter, printing, export and removal -------------------------------
  void DanfFiltroOffClick();
  void FiltroSigaClick();
  void FiltroSaidaClick();
  void btnImprimirClick();
  void DanfExportarClick();
  void ImEmailClick();
  void ImExcluirClick();
  void PgDados1Change(int pagina);
  // The export folder for the accountant.
  QString PastaExportacao() const;

  // Settings: read from the ini file onto the screen, the component and the
  // DANFE printers; written from the screen; the save of the five "Salvar"
  // buttons (the carrier data, then the settings).
  void LerConfiguracao();
  // False when the writing stopped (no certificate chosen, a contingency
  // start that is no date and time, the file not written).
  bool GravarConfiguracao();
  void btnSalvarConfigClick();
  void btnCertificadoClick();
  // The A1 file of "Caminho do certificado" put in the store with the
  // password typed, and chosen; a file the password does not open is told.
  void btnImportarCertificadoClick();
  // The file choice of the logo (`ImLogoMarca`) or of the certificate
  // (`ImCertificado`).
  void ImCertificadoClick(QWidget* imagem);
  // The settings file (beside the program).
  QString ArquivoIni;
  // The file dialog (title, initial folder, filter; empty when cancelled),
  // replaced by tests.
  static std::function<QString(QWidget*, const QString&, const QString&, const QString&)> EscolherArquivo;

  // --- checks and recording of results ---------------------------------------
  // Asks the item's tax-code questions; false when the user chose to stop.
  bool ValidarCodigoTributario(const QString& aliquotaIcms, const QString& aliquotaIcmsSt, const QString& mva,
                               const QString& situacao, const QString& produto, const QString& cfop,
                               const QString& tipoOperacao);
  void VerificaNfePisCofins() {}
  // The status of an answer (a file's first line when a name is given):
  // "Autorizado", "Cancelada" or "0"; `parar` is set when an answer with
  // another reason was shown (the caller ends).
  QString TestaXmL(const QString& arquivo, const QString& resposta, bool* parar = nullptr);
  // Clears the XML work folder of `pasta` under the installation folder.
  void ApagaTodosXml(const QString& pasta);
  // The work folder of `pasta`: the stored XMLs go there to be loaded.
  QString PastaTrabalhoXml(const QString& pasta) const;
  // The movement number of a note's XML file; empty when none.
  QString NumeroVN(const QString& arquivo);
  void RecarregarMovimentoDanfe();
  void RegistrarPendente();
  void RegistrarResultadoEnvio();
  void RegistrarDanfeBackup(const QString& arquivo, const QString& empresa, const QString& cliente,
                            const QString& notaFiscal, const QString& numero, const QString& maquina);
  void MostrarErroNfe();
  void MostrarRespostaXml(QPlainTextEdit* memo, QTextBrowser* view);
  void CarregarXmlTexto(const QString& texto);

  // --- cancellation and voiding -----------------------------------------------------
  void btnCancNFClick();
  // Cancellation mode: the screen opened by the movement screen to cancel.
  void CancelarNotaMovimento();
  void CancelamentoSaidaClick();
  void CancelamentoSigaClick();
  void CancelarNotaFiscalNFE(const QString& numero, const QString& empresa);
  void btnInutilizarClick();
  void BtSigaInutilizaClick();
  QFrame* PnCancelamento = nullptr;
  QLabel* LbCancelamento = nullptr;
  QPlainTextEdit* EdMotivoCancelamento = nullptr;
  QRadioButton *CkManterNota = nullptr, *CkApagarNota = nullptr;
  TBotaoImagem *CancelamentoSiga = nullptr, *CancelamentoSaida = nullptr;
  QFrame* PnInutiliza = nullptr;
  QLineEdit *EdInutilizaAno, *EdInutilizaModelo, *EdInutilizaSerie, *EdInutilizaInicio, *EdInutilizaFim;
  QPlainTextEdit* MeInutilizaMotivo = nullptr;
  QPushButton *BtSigaInutiliza = nullptr, *SpeedButton1 = nullptr;
  // The task the note list's action serves ("Cancelar", "Ajuste/Complementar",
  // "Referênciadas"); hidden.
  QLabel* PnTipo = nullptr;
  // The workstation's clock, as events are dated and issued movements
  // stamped by it.
  std::function<QDateTime()> Relogio;

  // --- referenced documents ------------------------------------------------------------
  void CarregarReferencias();
  void SpeedButton2Click();
  void SpeedButton7Click();
  void CbRefTipoConhecimentoChange();
  void ImgPesqChaveClick();
  void SpeedButton3Click();
  void SpeedButton9Click();
  void CbTipoIncCupomChange();
  void CbModeloCupomChange();
  void CheckRefNFPIsentoClick();
  void SpeedReferenciasProdutorOKClick();
  void SpeedReferenciasProdutorEscClick();
  // Checks and formats the series (3 digits) or number (9 digits) of a
  // referenced note when its box is left; false (told) when not a number.
  bool Edtref01serieExit(QLineEdit* edit);
  QWidget* NotaReferenciadas = nullptr;
  QComboBox *CbTipoReferencia = nullptr, *CbRefTipoConhecimento = nullptr, *ComboRefNFPUF = nullptr,
            *ComboRefNFPModelo = nullptr, *CbModeloCupom = nullptr, *CbTipoIncCupom = nullptr;
  QPushButton *SpeedButton2, *SpeedButton7, *ImgPesqChave, *SpeedButton3, *SpeedButton4, *SpeedReferenciasProdutorOK,
      *SpeedReferenciasProdutorEsc, *SpeedButton9, *SpeedButton5;
  QTableWidget* DBGrid1 = nullptr;
  QFrame *PnReferencias = nullptr, *PnReferenciasProdutor = nullptr, *PnReferenciasCupom = nullptr;
  QGroupBox *GroupBox3, *GroupBox4, *Gbcupom01, *Gbcupom02;
  QLineEdit *EdtRefChaveAcesso, *Edtref01serie, *Edtref01Numero, *Edtref01Modelo, *Edtref01UF, *Edtref01CNPJ,
      *Edtref01MesRefEmis, *EdtRefNFPSerie, *EdtRefNFPnNF, *EdtRefNFPCNPJ, *EdtRefNFPAAMM, *EdtRefNFPIE,
      *DocumentoInicio, *DocumentoFim, *EdtNumEcf, *EdtNumCOO;
  QCheckBox* CheckRefNFPIsento = nullptr;

  // --- emission modes, correction letters, complementary notes, contingency -----
  void RdgTpEmissaoClick();
  void ImCartaDeCorrecaoClick();
  void MemoCartaDeCorrecaoChange();
  void ImNotaComplementarClick();
  void ImComplementarClick();
  // The note list's action on the chosen note (complementary note, chosen
  // reference key, or the note's query shown).
  void DanfEnviarComplementarClick();
  void DanfEnviaContingenciaClick();
  // The correction letter of the send operation in correction-letter mode.
  void EnviarCartaCorrecao();
  TBotaoImagem *ImCartaDeCorrecao = nullptr, *ImNotaComplementar = nullptr, *DanfEnviarComplementar = nullptr,
               *DanfEnviaContingencia = nullptr;
  QPlainTextEdit* MemoCartaDeCorrecao = nullptr;
  QLabel* LabelCartaDeCorrecao = nullptr;
  QLineEdit *edtBaseCalcIcms, *edtValoricms, *EdtBaseCalcIcmsSt, *edtValoricmsSt, *EdtValorIPI, *EdtTotalNota,
      *EdtFreteValorComplementar;
  QPushButton* ImComplementar = nullptr;
  // The access key (digits) of the note being complemented.
  QString ChaveReferenciada;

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
  TBotaoImagem *DanfFiltroOff = nullptr, *DanfFiltroOn = nullptr;
  QProgressBar* XmlProgresso = nullptr;
  // The status bar: its title and the progress text.
  QLabel *Status = nullptr, *StatusTexto = nullptr;
  // The status pictures (legend and list).
  QLabel *BtImagemNfe, *NfeContingencia, *NfePendente, *NfeCancelada, *NfeDenegada;
  // The filter panel.
  QFrame* PnFiltro = nullptr;
  QLineEdit *NotaFiscalNumero, *NotaFiscalStatus, *NotaFiscalCliente, *EmissaoInicio, *EmissaoFim,
      *NotaFiscalEmpresa;
  QLabel* LbNotaFiscalEmpresa = nullptr;
  QPushButton *LbEmissaoInicio, *LbEmissaoFim;
  TBotaoImagem *FiltroSiga = nullptr, *FiltroSaida = nullptr;
  // The correction letters of the selected note.
  QWidget* TabCartaCorrecao = nullptr;
  QTableWidget* DbgDanfeCC = nullptr;

  // Movement.
  QLineEdit *EdtArquivo, *EdtNumeroDocumento, *EdtEmpresa, *EdtRecno, *EdtMaquina, *EdtNumeroNF, *EdtCfop,
      *EdtDataEmissao, *EdtDataSaida, *EdtHoraSaida, *EdtAcrescimoTotal, *EdtImportacao, *EdtValorImportacao,
      *EdtOrdem, *EdtFreteValor;
  QPlainTextEdit* MemoObservacao = nullptr;
  QLabel *LbExportarUF = nullptr, *LbExportarLocal = nullptr;
  QLineEdit *ExportarEdtUF = nullptr, *ExportarEdtLocalEmbarq = nullptr;
  QTableWidget* DbGridImport = nullptr;
  // The import declaration.
  QLineEdit *EdtDeclaNumerodi, *EdtDeclaDatadi, *EdtDeclaLocal, *EdtDeclaUF, *EdtDeclaDataDesem,
      *EdtDeclaCodExportador, *EdtCodigoFabricante;
  // Issuer.
  QLineEdit *edtEmitCNPJ, *edtEmitIE, *edtEmitIESubstituicao, *edtEmitRazao, *edtEmitFantasia, *edtEmitCidade, *edtEmitUF,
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
  // The settings page.
  QTabWidget* PgConfiguracao = nullptr;
  QLineEdit *edtCaminho, *edtSenha, *edtNumSerie, *EdtValidadeCertificado, *edtPathLogs, *edtArquivoCA, *edtProxyHost,
      *edtProxyPorta, *edtProxyUser, *edtProxySenha, *edtLogoMarca, *EdtCasasDecimaisQTDE, *EdtCasasDecimaisVLVenda,
      *EdtCRTCodigo, *EdtMotivoContingencia, *EdtDataHoraContingencia;
  QComboBox* cbUF = nullptr;
  QButtonGroup *rgTipoAmb = nullptr, *rgTipoDanfe = nullptr, *rgFormaEmissao = nullptr;
  QCheckBox *ckVisualizar, *CkDescResumida, *CkVendaVeiculos, *CkGerarPrevia, *CkInforDuplicata, *CknumPedido;
  QRadioButton *RdNotaNormal, *RdNotaComplementar, *RdNotaCartaDeCorrecao;
  QPushButton *btnSalvarConfig, *btnSalvarConfig1, *btnSalvarConfig2, *btnSalvarConfig3, *BtnSalvarConfig4,
      *btnCertificado, *btnImportarCertificado, *ImCertificado, *ImLogoMarca;
  TBotaoImagem* btnVisualizarNfe = nullptr;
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
  // The create-and-send operation's steps: the whole run by sender; the note
  // filled from the movement (false when a check stopped it, after its
  // message); what happens to the filled note; the reprint of an issued one;
  // a message that stops the run (false).
  bool m_criandoNfe = false;
  void criarEnviarNfe(QObject* remetente);
  bool montarNfe(TNFe& nfe, const QString& objeto, int forma);
  void enviarNfeCriada(bool previa, int forma);
  void reimprimirNfe(const TLinhaDanfe& linha);
  bool pararCriacaoNfe(const QString& texto, const QString& titulo = QStringLiteral("Atenção"));
  void montarTela();
  void montarCancelamento();
  // The stored XML of a list row loaded as the component's one note (its
  // text into `xml` when given); false (told) when it could not be.
  bool carregarNotaDaLinha(const TLinhaDanfe& linha, QString* xml = nullptr);
  // Sends one event of a note (its key the first 44 characters of `danfe`)
  // as batch `lote`, dated by the workstation's clock less 3 seconds;
  // `preencher` gives its kind and texts. False (told) when the status
  // service is not in operation or the sending failed; else the first
  // result's status and reason.
  bool enviarEventoNota(qint64 lote, const QString& danfe,
                        const std::function<void(vnlEnvEventoNFe::TInfEvento&)>& preencher, int& cStat,
                        QString& xMotivo);
  void montarReferencias(QWidget* aba);
  void montarModos();
  void abrirCartasCorrecao();
  bool filtrarReferencia(QObject* objeto, QEvent* evento);
  QList<QLineEdit*> m_editsReferencia;
  QList<TReferenciaNfe> m_referencias;
  bool m_referenciasAbertas = false;
  bool m_formatandoReferencia = false;
  void limparCancelamento();
  // Shows a panel centred over the screen, in front.
  void centralizarPainel(QFrame* painel);
  // The note being cancelled: its row, number, key and stored XML.
  qint64 m_recnoCancelamento = 0;
  QString m_notaCancelamento, m_danfeCancelamento, m_xmlCancelamento;
  void lerDadosNF();
  void gravarDadosNF(const QString& coluna, const QString& valor);
  void lerTransportadoras();
  void montarConfiguracao();
  void montarFiltro();
  // A stored XML written to the work folder, loaded into the component and
  // removed; false (told) when it could not be written.
  bool carregarXmlArmazenado(const TLinhaDanfe& linha);
  // The stored note of the loaded movement; without one (no row, no XML or
  // no key) the send operation runs instead and there is none.
  std::optional<TLinhaDanfe> notaArmazenada();
  QList<TLinhaListaNfe> m_linhas;
  std::function<QList<TLinhaDanfe>()> m_lerLista;
  bool m_mostrando = false;
  // The opening's reads and questions, from the window's own loop.
  void abrir();
  // Asks the certificate store for a certificate (the screen minimised
  // meanwhile) and shows its serial.
  void selecionarCertificado();
  // The fields' connections, ended before its base's end moves the focus
  // (a field left then would reach the half-ended window).
  TFimDaJanela m_fim;
};

// The entry "TNotaFiscalEletronica.MostrarNotaFiscal": the thirteen arguments
// as texts; the screen is shown modally.
bool MostrarNotaFiscalEletronica(const QStringList& argumentos);
