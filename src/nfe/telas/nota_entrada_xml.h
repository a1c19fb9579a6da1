// "Entrada de nota pelo Xml": a supplier's NF-e file (chosen, or retrieved
// from the national portal) becomes a purchase of the company: supplier
// registered when new, purchase header and lines, stock raised and, on
// request, the payables of its duplicates.
#pragma once

#include <QWidget>
#include <memory>

class QButtonGroup;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TVnlNFe;

class TNotaEntradaXml : public QWidget {
  Q_OBJECT
public:
  explicit TNotaEntradaXml(QWidget* parent = nullptr);
  ~TNotaEntradaXml() override;

  // Shows the capture panel as the whole window, centred, not modal.
  void NotaEletronicaCompra();
  void CapturarXMLClick();
  void CapturarXmlOnLineClick();
  // The import; true when the purchase was written.
  bool SigaCapturaXmlClick();
  void SaidaCapturaXmlClick();
  // The window's other pages (certificate and logo) in place of the capture
  // panel, and back.
  void ConfiguracoesClick();
  void VoltarCapturaClick();
  // The file dialogs of the logo (`ImLogoMarca`) and of the certificate
  // (`ImCertificado`).
  void ImCertificadoClick(QWidget* imagem);
  // The certificate chosen for the NF-e component; its serial number shown.
  void btnCertificadoClick();
  // The notice of what the NF-e component is doing.
  void VnlNFe1StatusChange();

  QFrame* PnCapturaXml = nullptr;
  QLineEdit* EdNomeXml = nullptr;
  QLabel* LbEmpresa = nullptr;
  QComboBox* CbEmpresa = nullptr;
  QButtonGroup* RGBuscaProduto = nullptr;
  QPushButton *CapturarXML = nullptr, *CapturarXmlOnLine = nullptr, *SigaCapturaXml = nullptr,
              *SaidaCapturaXml = nullptr;
  QPushButton* BtConfiguracoes = nullptr;
  // The general panel: the certificate and logo page.
  QFrame* PnGeral = nullptr;
  QTabWidget* PgConfiguracao = nullptr;
  QLineEdit *edtCaminho = nullptr, *edtNumSerie = nullptr, *edtLogoMarca = nullptr;
  QPushButton *ImCertificado = nullptr, *btnCertificado = nullptr, *ImLogoMarca = nullptr, *BtVoltarCaptura = nullptr;
  // The notice panel.
  QLabel* StatusTexto = nullptr;
  std::unique_ptr<TVnlNFe> VnlNFe1;
  // The number of the last purchase written.
  QString UltimaCompra;

protected:
  void showEvent(QShowEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
  // The movement form shows the purchase just made.
  void closeEvent(QCloseEvent* evento) override;

private:
  // The file the portal retrieval left, offered by the next file choice.
  QString m_arquivoPortal;
  bool importar();
  // The window sized to the panel shown and centred.
  void ajustarAoPainel(QWidget* painel);
};

// The entry "TNotaEntradaXml.NotaEletronicaCompra": one window, made on the
// first call and shown again after.
bool NotaEletronicaCompra(const QStringList& argumentos);
