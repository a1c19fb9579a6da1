// "Dados Complementares da Nota Fiscal": the header of a document's product
// invoice completed by the clerk (number, CFOP and nature, dates, taxes,
// carrier and volumes, observations), then checked, numbered, written back
// to the document, its titles and the counter, and printed on the
// pre-printed product invoice or, for the workshop, on the products-and-
// services invoice.
//
// Every question and check runs before anything is written; then one
// transaction writes the counter, the document, its titles and the reprint
// mark, and only then are the header entry and the invoice row filled and
// the invoice printed.
#pragma once

#include <QDialog>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "printing/dados/nota_fiscal_venda_dados.h"
#include "printing/regras/layout_nota_fiscal.h"
#include "shared/fim_da_janela.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TQrNotaFiscal;
class TQrNotaFiscalServico;

class TNotaFiscalVenda : public QDialog {
  Q_OBJECT
public:
  explicit TNotaFiscalVenda(QWidget* parent = nullptr);
  ~TNotaFiscalVenda() override;

  // The eleven arguments: proposed number, company, document number, CFOP
  // (or "LumeNegro"), ICMS base, ICMS, IPI, substitution base, substitution
  // ICMS, ISS rate (0 keeps the one shown) and origin. Shows the window
  // modally; returns when it closes.
  void MostrarNotaFiscal(const QString& numeroNota, const QString& empresa, const QString& numeroDocumento,
                         const QString& cfop, double baseIcms, double valorIcms, double valorIpi,
                         double baseIcmsSubs, double valorIcmsSubs, double aliquotaIss, const QString& origem);
  // Fills the window as `MostrarNotaFiscal` does, without showing it.
  void Abrir(const QString& numeroNota, const QString& empresa, const QString& numeroDocumento, const QString& cfop,
             double baseIcms, double valorIcms, double valorIpi, double baseIcmsSubs, double valorIcmsSubs,
             double aliquotaIss, const QString& origem);

  // Print ("P") or preview ("V").
  void PreviewFiscalClick(const QString& modo);

  // --- controls ---------------------------------------------------------
  QFrame *PnFiscal = nullptr, *PnObservacao = nullptr;
  QLineEdit *EdNumero = nullptr, *DBEdit38 = nullptr, *DataES = nullptr, *DBEdit2 = nullptr, *EdCFOP = nullptr,
            *EdIss = nullptr;
  QComboBox *EdNatureza = nullptr, *DbgTransportadora = nullptr;
  QPushButton* LbCfop = nullptr;
  QRadioButton *CkEntrada = nullptr, *CkSaida = nullptr, *RdEmitente = nullptr, *RdDestinatario = nullptr;
  QCheckBox *CkImprimeLivre = nullptr, *CkInverta = nullptr;
  QPushButton *PreviewFiscal = nullptr, *ImprimirFiscal = nullptr, *Calcular = nullptr, *Obs = nullptr,
              *SaidaFiscal = nullptr, *SaidaObservacao = nullptr, *Caminhao = nullptr;
  // The edits bound to a header column, by lower-case column name.
  QMap<QString, QLineEdit*> Campos;

  // The call's values, kept until the next call.
  QString NaturezaNota, NumeroDocumentoNota, EmpresaNota, OrigemNota;
  double TotalServicosIss = 0, TotalServicosSemIss = 0;
  TDocumentoNota Documento;

  // The print form of the last run (owned by this window).
  QPointer<TQrNotaFiscal> FormProdutos;
  QPointer<TQrNotaFiscalServico> FormServicos;

protected:
  void keyPressEvent(QKeyEvent* evento) override;
  void showEvent(QShowEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  void montar();
  void EdCFOPExit();
  void EdNaturezaExit();
  void DbgTransportadoraExit();
  void LbCfopClick();
  void CaminhaoClick();
  void ObsClick();
  void SaidaObservacaoClick();
  void DataValida(QLineEdit* edit);
  void mostrarCabecalho(const QMap<QString, QString>& dados);
  QMap<QString, QVariant> cabecalho() const;
  double valor(const char* coluna) const;
  void definirValor(const char* coluna, double v);
  bool checarCliente();
  bool checarNumero();
  bool checarReimpressao(QString& chave);
  bool checarSequencia(bool& registrar, QString& contador);
  bool lerParte(bool servico, QMap<QString, QVariant>& linha);
  void preencherImpNota(bool servico, QMap<QString, QVariant>& linha);
  int estimarPaginas(const TLayoutNotaFiscal& layout, const QStringList& descricoes) const;
  QString m_frete = QStringLiteral("1");
  // The fields' connections, ended before its base's end moves the focus
  // (a field left then would reach the half-ended window).
  TFimDaJanela m_fim;
};

// The entry "TNotaFiscalVenda.MostrarNotaFiscal": the eleven arguments as
// texts; a twelfth (the register's call) has its origin last.
bool MostrarNotaFiscalVenda(const QStringList& argumentos);
