// The product invoice print forms on pre-printed stationery: every datum of
// the invoice at the place the workstation's layout (`confignf`) gives it.
//
// `TQrNotaFiscal` prints the item lines one under the other (a wrapped
// description makes its line taller), the header and footer on every page and
// the service band after the last item at the bottom of the page.
// `TQrNotaFiscalServico` prints products and services on the same form in
// fixed slots: up to 20 product lines and 4 service lines a page.
//
// Both only lay out what the caller filled: `impnf` (the invoice row),
// `detalhe` or `tstnf` (items) and `servico` (services). On every page but
// the last the totals read "XXXXXXXXXXXX"; under `empresasimplesnacional`
// the tax totals do on every page.
#pragma once

#include <QMap>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "platform/impressora_relatorio.h"
#include "printing/regras/layout_nota_fiscal.h"
#include "printing/regras/layout_relatorio.h"

class TQrNotaFiscal : public TRelatorio {
  Q_OBJECT
public:
  explicit TQrNotaFiscal(QWidget* parent = nullptr);
  ~TQrNotaFiscal() override;

  // Set by the caller before `Monta`.
  bool TestePrint = false;  // items from `tstnf` (the designer's sample lines)
  QString QrDtSE, QrHrSE;   // exit date and time
  // The ISS box (printed only with the layout's service band).
  QString QrAliqIss, QrBaseIss, QrIss, QrTotalServico;
  // The item's ICMS column shows its substitution rate (`PrecoUnitario`).
  bool InverterIcms = false;
  // The item's ICMS column in the money mask (fuel invoices).
  bool IcmsEmDinheiro = false;

  // Reads the layout, the invoice row and the lines and lays the report out;
  // nullptr when they could not be read (the user was told).
  TQrNotaFiscal* Monta();
  // Applies the layout read by `Monta`.
  void ConfigNota();

  TLayoutNotaFiscal Layout;
  // The work table's lines when the caller read them already for this print
  // (`Monta` reads them otherwise).
  std::optional<std::vector<TItemNota>> Itens;
  const TLayoutRelatorio& LayoutRelatorio() const { return m_relatorio; }

  int PrepararPaginas(QPainter& pintor) override;
  void PintarFolha(QPainter& pintor, int pagina) override;

private:
  TLayoutRelatorio m_relatorio;
  QMap<QString, QString> m_impnf, m_valores;
  std::vector<TItemNota> m_itens, m_servicos;
  std::unique_ptr<TDadosTabelaRelatorio> m_dados;
  TMotorRelatorio m_motor;
  int m_pagina = 0, m_total = 0;
  bool m_simples = false;
};

class TQrNotaFiscalServico : public TRelatorio {
  Q_OBJECT
public:
  explicit TQrNotaFiscalServico(QWidget* parent = nullptr);
  ~TQrNotaFiscalServico() override;

  // Set by the caller before `Monta`.
  QString QrAliqIss;  // the ISS rate, such as "5,00"
  QString Numero;     // the invoice number printed (empty: the hub's `NumeroNota`)
  QString QrDtSE, QrHrSE;

  // Reads the layout (before anything is written), builds the page list,
  // takes the lines of `detalhe` and `servico` off their tables and lays the
  // pages out; false when it failed (the user was told).
  bool Monta();

  TLayoutNotaFiscal Layout;
  // The page labels ("1234(1/3)") and the ISS box as computed.
  QStringList Paginas;
  QString QrBaseIss, QrIss, QrTotalServico;
  const TLayoutRelatorio& LayoutRelatorio() const { return m_relatorio; }

  int PrepararPaginas(QPainter& pintor) override;
  void PintarFolha(QPainter& pintor, int pagina) override;

private:
  void ConfigNota(const std::vector<TItemNota>& produtos, const std::vector<TItemNota>& servicos, int linhas);
  TLayoutRelatorio m_relatorio;
  QMap<QString, QString> m_impnf, m_valores;
  std::unique_ptr<TDadosTabelaRelatorio> m_dados;
  TMotorRelatorio m_motor;
  QString m_aliquota;  // the rate as printed (empty without services)
  int m_pagina = 0, m_paginasServico = 0;
  bool m_simples = false;
};
