// The service invoice-bill print form ("Nota Fiscal Serviço Fatura") on
// pre-printed stationery: the `impnfs` row and the service lines of
// `detalhe` (or the designer's sample lines of `tstnf`) at the places of the
// workstation's invoice-bill layout (`confignsf`), in the font of the
// product invoice layout. The header shows the service name, the six
// observation lines and the customer's trade name; the footer, on every page
// with its totals, the interest text, the bill with its first instalment
// only and the billed party's legal name and billing address. Prices, line
// totals and the services value print in the company's decimals; the ISS,
// its rate, the total and the instalment in 2.
#pragma once

#include <QMap>
#include <QPageSize>
#include <QString>
#include <memory>

#include "platform/impressora_relatorio.h"
#include "printing/regras/layout_nota_fiscal.h"
#include "printing/regras/layout_relatorio.h"

class TQrServicoFatura : public TRelatorio {
  Q_OBJECT
public:
  explicit TQrServicoFatura(QWidget* parent = nullptr);
  ~TQrServicoFatura() override;

  // Set by the caller before `Monta`: the invoice number of the header and
  // of the foot of the form.
  QString QrNumeroNota, QrNotaRodape;
  // The body prints the sample lines of `tstnf`.
  bool TestePrint = false;

  // Reads the layouts, the invoice row and the lines and lays the report
  // out; false when they could not be read (the user was told).
  bool Monta();

  TLayoutNotaFiscal Layout;  // `confignsf`
  const TLayoutRelatorio& LayoutRelatorio() const { return m_relatorio; }

  int PrepararPaginas(QPainter& pintor) override;
  void PintarFolha(QPainter& pintor, int pagina) override;

private:
  void ConfigNota(const TLayoutNotaFiscal& fonte, const QMap<QString, QString>& impnfs);
  TLayoutRelatorio m_relatorio;
  QMap<QString, QString> m_valores;
  std::unique_ptr<TDadosTabelaRelatorio> m_dados;
  TMotorRelatorio m_motor;
  QPageSize m_papel;
};
