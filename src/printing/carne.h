// The payment booklet (carnê) print forms: the pre-printed booklet sheets
// placed by the workstation's booklet layout (`TEstoqueMovimentoCarne`, four
// coupons to a sheet from the work table `impcarne`), the standard
// pre-printed continuous booklet (`TCarneConfigurado`, one coupon per form
// length) and the plain-paper booklet drawn in full (`TCarneImpressao`, four
// coupons to a Letter page). Measures are report pixels, 96 to the inch.
#pragma once

#include <QDate>
#include <QPointer>
#include <QRect>
#include <QString>
#include <array>
#include <memory>
#include <vector>

#include "platform/impressora_relatorio.h"

class TConexao;
class TConsulta;

// Left, top and width of one printed field.
struct PosicaoCampoCarne {
  int Left = 0, Top = 0, Width = 0;
};

// The booklet layout of the workstation (`configcarne`): the sheet and the
// seven fields of each of the four coupons, in the order customer, address,
// emission, due date, document, sale total, value.
struct LayoutCarne {
  int PapelAlt = 450;
  int PapelLargura = 213;
  std::array<std::array<PosicaoCampoCarne, 7>, 4> Campos{};
  // The sheet's width as printed: never narrower than its rightmost field
  // (the stored width is kept as the designer wrote it).
  int LarguraFolha() const;
  // The box a field's value prints in (17 pixels high): its place, ending
  // before any other field that begins inside it on the same lines, so no
  // value prints over another (the stored layout is kept as it was drawn).
  QRect Caixa(int cupom, int campo) const;
};

// Reads the layout row; an empty column counts as 0 (the schema writes the
// default row into an empty table).
LayoutCarne LerLayoutCarne(TConexao& local);

// The sheets of `impcarne`: one page per row, each coupon's fields at the
// layout's positions. An empty table prints one empty sheet.
class TEstoqueMovimentoCarne : public TRelatorio {
  Q_OBJECT
public:
  explicit TEstoqueMovimentoCarne(QWidget* parent = nullptr);
  ~TEstoqueMovimentoCarne() override;

  // "select * from impcarne" on the workstation's database.
  std::unique_ptr<TConsulta> ImpCarne;
  // Opens `ImpCarne` on the local connection.
  void AbrirImpCarne(TConexao& local);
  // Applies the layout (page, band and the 28 fields); the print and the
  // preview apply it before the first sheet.
  void ConfigNota();
  LayoutCarne Layout;

  int PrepararPaginas(QPainter& pintor) override;
  void PintarFolha(QPainter& pintor, int pagina) override;

private:
  TConexao* m_local = nullptr;
};

// One instalment of the fixed booklets.
struct ParcelaCarne {
  QString Cliente, Documento;
  QDate Vencimento;
  double ValorPrevisto = 0;
};

// The customer's address as the fixed booklets print it.
struct EnderecoCarne {
  QString Endereco, Bairro, Cidade, Cep;
};

// The daily interest printed on the standard booklet: the value times the
// monthly rate (percent) spread over the days of the due date's month.
double JurosDiarioCarne(double valor, double taxaMensal, const QDate& vencimento);

// What the two fixed booklets share: the instalments, the customer, the two
// company labels and the pages.
class TCarneFixo : public TRelatorio {
  Q_OBJECT
public:
  std::vector<ParcelaCarne> Parcelas;
  EnderecoCarne Endereco;
  QString QrEmpresa1, QrEmpresa2;  // the company name on the stub and on the coupon
  int PorPagina() const { return m_porPagina; }
  int PrepararPaginas(QPainter& pintor) override;
  void PintarFolha(QPainter& pintor, int pagina) override;

protected:
  TCarneFixo(int altura, int porPagina, int margemTopo, QWidget* parent);
  virtual void PintarParcela(QPainter& pintor, const ParcelaCarne& p) = 0;

private:
  int m_altura, m_porPagina, m_margemTopo;
};

// The standard pre-printed continuous booklet: stub and coupon side by side,
// one instalment per form, with the daily interest of the company's rate.
class TCarneConfigurado : public TCarneFixo {
  Q_OBJECT
public:
  explicit TCarneConfigurado(QWidget* parent = nullptr);
  double Juros = 0;  // the company's late-payment interest, percent a month
  // The text of `QrJuros`/`QrJuros1` for an instalment.
  QString QrJuros(const ParcelaCarne& p) const;

protected:
  void PintarParcela(QPainter& pintor, const ParcelaCarne& p) override;
};

// The plain-paper booklet: each coupon drawn with its frame, rules and
// captions, four to a page.
class TCarneImpressao : public TCarneFixo {
  Q_OBJECT
public:
  explicit TCarneImpressao(QWidget* parent = nullptr);

protected:
  void PintarParcela(QPainter& pintor, const ParcelaCarne& p) override;
};
