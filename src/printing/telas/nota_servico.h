// The service invoice print form ("Nota Fiscal de Serviços") on pre-printed
// stationery: every datum of `impnfs` and every service line of `detalhe`
// (or the designer's sample lines of `tstnf`) at the place the
// workstation's service layout (`configns`) gives it, in the font of the
// product invoice layout. The header and footer repeat on every page; on
// every page but the last the ISS, IRRF, services value and total read
// "XXXXXXX". The instalment slots of the header and of the footer follow the
// layout's `QtdeFaturas`.
#pragma once

#include <QMap>
#include <QString>
#include <memory>

#include "platform/impressora_relatorio.h"
#include "printing/regras/layout_nota_fiscal.h"
#include "printing/regras/layout_relatorio.h"

class TQrNotaServico : public TRelatorio {
  Q_OBJECT
public:
  explicit TQrNotaServico(QWidget* parent = nullptr);
  ~TQrNotaServico() override;

  // Set by the caller before `Monta`: the captions the work table does not hold.
  QString QrNumeroNota, QrNumeroNota2, QrVendedor;
  // The body prints the sample lines of `tstnf`.
  bool TestePrint = false;

  // Reads the layouts, the invoice row and the lines and lays the report
  // out; false when they could not be read or the layout's instalment count
  // is no whole number (the user was told).
  bool Monta();

  TLayoutNotaFiscal Layout;  // `configns`
  const TLayoutRelatorio& LayoutRelatorio() const { return m_relatorio; }

  int PrepararPaginas(QPainter& pintor) override;
  void PintarFolha(QPainter& pintor, int pagina) override;

private:
  bool ConfigNota(const TLayoutNotaFiscal& fonte, const QMap<QString, QString>& impnfs);
  TLayoutRelatorio m_relatorio;
  QMap<QString, QString> m_valores;
  std::unique_ptr<TDadosTabelaRelatorio> m_dados;
  TMotorRelatorio m_motor;
  int m_pagina = 0, m_total = 0;
};
