// "Emitir Recibo": the receipt for the ledger titles marked in the scratch
// table `marca`, made out from a customer or to a supplier or employee. The
// window works out the principal and, for overdue open titles, the fine and
// the daily interest at the company's rates up to the working date, lets
// the user adjust the amounts, writes the receipt text with the amount in
// words and prints the receipt (`TQrRecibo`); when asked it settles the open
// titles with the receipt's amounts ("Dar Baixa Automaticamente"), the
// settlement and its events in one write.
#pragma once

#include <QPixmap>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <vector>

#include "platform/impressora_relatorio.h"
#include "printing/regras/recibo_regras.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

// The printed receipt: 210 x 150 mm, one band.
class TQrRecibo : public TRelatorio {
  Q_OBJECT
public:
  explicit TQrRecibo(QWidget* parent = nullptr);
  QPixmap RcImagem;
  QString RcValor, RcNumero, RcNotaFiscal, QrDataPagamento, RcCheque, RcCorpo, QrVisto, RcData, RcRodape;
  QString Moeda;
  // Principal, interest, fine, fees, others, protest, total.
  QString RcPrincipal, RcJuros, RcMulta, RcTaxas, RcOutros, RcProtesto, RcTotal;
  int PrepararPaginas(QPainter& pintor) override;
  void PintarFolha(QPainter& pintor, int pagina) override;
};

class TReciboNovo : public QWidget {
  Q_OBJECT
public:
  explicit TReciboNovo(QWidget* parent = nullptr);
  ~TReciboNovo() override;

  QFrame* PnRecibo = nullptr;
  QPushButton *Calculadora = nullptr, *Recalcular = nullptr, *BtReciboPrint = nullptr, *BtReciboPreview = nullptr,
              *SaidaRecibo = nullptr;
  QLabel *RcImagem = nullptr, *RcValor = nullptr, *RcNumero = nullptr, *RcNotaFiscal = nullptr;
  QLineEdit *RcPrincipal = nullptr, *EdMulta = nullptr, *RcMulta = nullptr, *EdJuros = nullptr, *RcJuros = nullptr,
            *RcTaxas = nullptr, *RcOutros = nullptr, *RcProtesto = nullptr, *RcTotal = nullptr;
  QCheckBox *CkBaixaAutomatica = nullptr, *CkDadosCliente = nullptr;
  QTextEdit* RcCorpo = nullptr;
  QLabel *Rc1 = nullptr, *Rc2 = nullptr, *RcData = nullptr, *RcRodape = nullptr;
  QLineEdit* RcCheque = nullptr;

  // Fills the window for the marked titles; false (the window closed, the
  // user told) when the party is not registered or nothing could be read.
  bool Monta(const QString& parte, const QString& tipo);
  // Monta, then the window modally.
  void MontaRecibo(const QString& parte, const QString& tipo);

  void RecalcularClick();
  void EdMultaExit();
  void EdJurosExit();
  void DesabilitaJuros();
  // Prints ("P") or previews ("V"); false when the settlement was refused
  // (the user was told and nothing printed).
  bool BtReciboPreviewClick(bool imprimir);

  bool Pagamento() const { return m_pagamento; }
  const std::vector<TTituloRecibo>& Titulos() const { return m_titulos; }
  // The last receipt printed (for whoever wants to look at it).
  const TQrRecibo* Impresso() const { return m_impresso.get(); }

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void showEvent(QShowEvent* evento) override;

private:
  double valor(const QLineEdit* e) const;
  void mostrar(QLineEdit* e, double v) const;
  QStringList blocoCliente(bool comNomeTelefone) const;
  QDate dataTrabalho() const;
  QString m_parte, m_tipo, m_identidade;
  bool m_pagamento = false, m_varios = false;
  std::vector<TTituloRecibo> m_titulos;
  std::unique_ptr<TQrRecibo> m_impresso;
};

// The entry "TReciboNovo.MontaRecibo" (party name, title kind).
bool AbrirReciboNovo(const QStringList& argumentos);
