// The e-mail composer `TFormInternet`: recipients, subject, attachments and
// the HTML body of one message, sent over SMTP with the company's account
// (or the user's own); the settings tab for supervisors; the address book
// panel and the dial-up chooser. Created by a caller for one message
// (`CriarEmail` or `CriarEmailUnico` show it modally) and freed when it
// closes.
#pragma once

#include <QDialog>
#include <memory>

#include "exchange/dados/email_dados.h"
#include "platform/discagem.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QTextBrowser;
class TClienteSmtp;

class TFormInternet : public QDialog {
  Q_OBJECT
public:
  // `discagem`: the dial-up service (the system's stand-in when null).
  explicit TFormInternet(QWidget* parent = nullptr, std::unique_ptr<TDiscagem> discagem = nullptr);
  ~TFormInternet() override;

  // --- entry methods -------------------------------------------------------
  // The note of a stored document, or with `Tipo` "Direto" the message of
  // the hub's note memo; writes "email.htm", previews it and shows the form
  // modally.
  void CriarEmail(const QString& tabela, const QString& empresa, const QString& numero, const QString& ordemCampo,
                  const QString& titulo, const QString& atencao, const QString& cliente, const QString& tipo,
                  const QString& vendedor, const QString& condicao, const QString& placa);
  // A ready HTML file as the body; "email.htm" is not written.
  void CriarEmailUnico(const QString& arquivo);
  // Without showing (the entry methods end with `exec`): the body prepared.
  void PrepararEmail(const TPedidoNotaEmail& pedido);
  void PrepararEmailUnico(const QString& arquivo);

  // --- handlers ------------------------------------------------------------
  void FormCreate();
  void FormShow();
  void GravarClick();
  void btnIncluirAnexoClick();
  // The files chosen in the dialog (a test passes them instead).
  void IncluirAnexos(const QStringList& arquivos);
  void btnExcluirAnexoClick();
  void BtEnviarClick();
  void EnviarEmailNovo();
  // The configured mail server answers on its port (tested only while the
  // shop's option "testeinternetligada" is on): a shop network with its own
  // mail server and no internet sends all the same.
  bool servidorEmailAlcancado();
  void ListaDestinoChange(int indice);
  void ListaCopiaChange(int indice);
  // Address book.
  void BtListaClick();
  void BtTipoClick(const QString& tipo);
  void Pesquisar();
  void Scroll();
  void TransfereClick(bool copia);
  void TransfereContatoClick(bool copia);
  void SaidaClick();
  // Dial-up.
  void SpeedButton1Click();
  void Conecte(const QString& entrada);
  void SaidaConexaoClick();
  void DesligarConexao();

  // --- widgets -------------------------------------------------------------
  QWidget* PnEmail = nullptr;
  QTabWidget* Setup = nullptr;
  QWidget *Dados = nullptr, *Config = nullptr;
  QPlainTextEdit *Destino = nullptr, *Copia = nullptr, *Memo1 = nullptr;
  QComboBox *ListaDestino = nullptr, *ListaCopia = nullptr, *SmtpSslModeCombobox = nullptr;
  QLineEdit *Assunto = nullptr, *EmailAssinatura = nullptr, *EdFoco = nullptr, *ConexaoAtiva = nullptr;
  QPushButton *BtEnviar = nullptr, *BtLista = nullptr, *btnIncluirAnexo = nullptr, *btnExcluirAnexo = nullptr,
              *SpeedButton1 = nullptr, *Gravar = nullptr;
  QListWidget* lstAnexos = nullptr;
  QLineEdit *DbServidor = nullptr, *DBEdit2 = nullptr, *DBEdit3 = nullptr, *DbPorta = nullptr;
  QTextBrowser* WebBrowser1 = nullptr;
  QLabel* Status = nullptr;
  // Address book.
  QFrame* PnLista = nullptr;
  QLabel *ImTitulo = nullptr, *LbPesquisa = nullptr, *ImTipo = nullptr;
  QPushButton *BtCliente = nullptr, *BtFornecedor = nullptr, *BtVendedor = nullptr, *BtClientePotencial = nullptr,
              *BtIndicador = nullptr, *BtAmigo = nullptr, *Transfere = nullptr, *TransfereCopia = nullptr,
              *TransfereContato = nullptr, *TransfereContatoCopia = nullptr, *Saida = nullptr;
  QLineEdit *NomePesquisa = nullptr, *DbEmail = nullptr;
  QTableWidget *DbgLista = nullptr, *DbgContato = nullptr;
  QWidget* PnContato = nullptr;
  // Dial-up chooser.
  QFrame* PnConexao = nullptr;
  QListWidget* ConexaoEncontrada = nullptr;
  QPushButton* SaidaConexao = nullptr;
  QLabel* SemConexao = nullptr;

  // The attachment the report previews leave ("pdfrel.pdf" in the program folder).
  QString ArquivoPdf;
  // The list kind of the address book (kept for the program's life).
  static QString TipoLista;
  // The authorities the SMTP client trusts besides the system's (a file of
  // PEM certificates; empty: the system's alone).
  static QString AutoridadesSmtp;
  // The SMTP client (exposed for the tests' waits).
  TClienteSmtp* Cliente() const { return m_cliente; }

protected:
  void closeEvent(QCloseEvent* evento) override;
  void showEvent(QShowEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  void montar();
  void montarLista();
  void montarConexao();
  void lerConfig();
  TConfigEmail configDaTela() const;
  TEmailUsuario usuario() const;
  void mostrarComposicao(bool maximizar);
  void aviso(const QString& texto, QWidget* foco);
  // A transfer of the address book into To or Cc (a message when empty).
  void transferir(const QString& endereco, bool copia);

  TClienteSmtp* m_cliente = nullptr;
  std::unique_ptr<TDiscagem> m_discagem;
  TConfigEmail m_config;
  ModoTlsSmtp m_tls = ModoTlsSmtp::Nenhum;
  QList<TLinhaListaEmail> m_lista;
  QList<TContatoEmail> m_contatos;
  qint64 m_bytes = 0;
  bool m_discouAqui = false, m_falhaDiscagem = false;
  QPoint m_arrasto;
};
