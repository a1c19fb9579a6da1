// "Complemento Nota Fiscal Serviços": the small window that completes and
// prints a pre-printed service invoice for a document (a sale or a service
// order) or for marked ledger titles. The clerk checks the number and date,
// the ISS rate and base and the federal retentions, may type the texts of
// the invoice-bill (kept in the workstation's layout row) and prints or
// previews. The typed number moves the invoice counter and numbers the
// document in one write; then the work tables `impnfs` and `detalhe` are
// filled and the service invoice or the invoice-bill printed.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QMap>
#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

#include "printing/dados/nota_servico_dados.h"

class QFrame;
class QLineEdit;
class QPushButton;
class TQrNotaServico;
class TQrServicoFatura;

class TNotaFiscalServico : public QDialog {
  Q_OBJECT
public:
  explicit TNotaFiscalServico(QWidget* parent = nullptr);
  ~TNotaFiscalServico() override;

  // What the callers load before showing the window: one document (header
  // and item tables of the program's own, its number and company, empty for
  // any) or the marked ledger titles. False, with the reason told, when it
  // could not be read.
  bool CarregarDocumento(const QString& tabela, const QString& tabelaItens, const QString& numero,
                         const QString& empresa);
  bool CarregarTitulos(const std::vector<qint64>& recnos, const QString& empresa);

  // Keeps the kind and origin, puts the number in and shows the window
  // modally; returns when it closes.
  void NotaServicoShow(const QString& tipo, const QString& origem, const QString& numero);
  // Fills the window as `NotaServicoShow` does, without showing it.
  void Abrir(const QString& tipo, const QString& origem, const QString& numero);

  // Print (false) or preview (true).
  void PreviewFiscalClick(bool preview);
  void SaidaFiscalClick();

  // The work tables of each kind; false when a write failed (the user was told).
  bool ColocaDadosNFS();
  bool ColocaDadosRecPag();
  bool ColocaDadosNFSF();

  // --- controls ---------------------------------------------------------
  QFrame* PnServico = nullptr;
  QLineEdit *EdNumero = nullptr, *EdEmissao = nullptr, *EdIss = nullptr, *BaseIss = nullptr;
  QLineEdit *AliquotaIrrf = nullptr, *ValorIrrf = nullptr, *AliquotaInss = nullptr, *ValorInss = nullptr,
            *AliquotaPis = nullptr, *ValorPis = nullptr, *AliquotaCofins = nullptr, *ValorCofins = nullptr,
            *AliquotaCsll = nullptr, *ValorCsll = nullptr;
  QLineEdit *OsInicio = nullptr, *OsFim = nullptr;
  // The invoice-bill texts of `confignsf`.
  QLineEdit *NomeServico = nullptr, *Juros = nullptr;
  QLineEdit* Obs[6] = {};
  QPushButton *ImprimirFiscal = nullptr, *PreviewFiscal = nullptr, *SaidaFiscal = nullptr;

  // The call's kind and origin, and what the caller loaded.
  QString Tipo, Origem;
  TDocumentoServico Documento;
  std::vector<TLinhaDocumentoServico> Linhas;
  std::vector<TTituloNotaServico> Titulos;

  // The print forms of the last run (owned by this window).
  QPointer<TQrNotaServico> FormNotaServico;
  QPointer<TQrServicoFatura> FormServicoFatura;

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void mouseMoveEvent(QMouseEvent* evento) override;

private:
  void montar();
  void FormShow();
  // The sum of the marked titles (the titles path) or the document total.
  double totalNota() const;
  bool gravarNumero();
  bool gravarLinhas(bool unidadeDaSituacao);
  // The invoice row built and written; false when the write failed (told).
  bool gravarNota(const std::function<void(QMap<QString, QVariant>&)>& montar);
  // The emission date and the customer's address columns; the customer row.
  QMap<QString, QString> cliente(const QString& fantasia, QMap<QString, QVariant>& l) const;
  void clienteNotaServico(const QString& fantasia, QMap<QString, QVariant>& l) const;
  QMap<QString, QVariant> retencoes() const;
  void imprimirNotaServico(bool titulos);
};

// The entry "TNotaFiscalServico.NotaServicoShow". Arguments: kind, origin,
// number, the marked titles' records joined by "," (the ledger), company
// (empty: any), emission date, ISS rate (empty: the company's), service
// name, header table, item table and document number (the document's
// callers).
bool MostrarNotaServico(const QStringList& argumentos);
