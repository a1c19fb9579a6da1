// The recovery of a supplier's NF-e XML from the national portal: the
// window drives the portal's full consultation (captcha shown to the user,
// key and captcha posted for them), reads the printable page and converts
// it into an NF-e XML file that the purchase import reads like the
// supplier's own.
#pragma once

#include <QDialog>
#include <memory>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTextBrowser;
class TSessaoWeb;

class TRecuperaXML : public QDialog {
  Q_OBJECT
public:
  explicit TRecuperaXML(QWidget* parent = nullptr);
  ~TRecuperaXML() override;

  // Shows the window modally; the file generated (empty when none).
  QString RecuperarXml();

  void IniciarConsulta();
  void SolicitarConsulta();
  void ConverterPagina();
  // The portal's addresses, as the dispatcher compares them.
  enum class TPaginaPortal { Consulta, Captcha, Resultado, Impressao, ImpressaoResultado, Inexistente };
  static QString EnderecoPortal(TPaginaPortal pagina);
  // The page just loaded, by its address.
  void WebBrowser1DocumentComplete(const QString& endereco, const QByteArray& corpo);

  QLabel* Image1 = nullptr;
  QLabel *Label3 = nullptr, *Label4 = nullptr, *lblStatus = nullptr;
  QLineEdit *edtCaptcha = nullptr, *edtChaveNFe = nullptr;
  QPushButton *SpeedButton1 = nullptr, *btnNovaConsulta = nullptr, *Saida = nullptr;
  QProgressBar* ProgressBar1 = nullptr;
  QTabWidget* PageControl1 = nullptr;
  QPlainTextEdit* Memo2 = nullptr;
  QTextBrowser* WBXML = nullptr;
  // The file written by the last conversion.
  QString ArquivoXml;

protected:
  void showEvent(QShowEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  std::unique_ptr<TSessaoWeb> m_sessao;
  // The consultation page's form address.
  QString m_formulario;
  void navegar(const QString& endereco);
};

// The entry of the purchase import: the window made, shown and freed; the
// XML file it generated (empty when none).
QString RecuperarXmlDoPortal();
