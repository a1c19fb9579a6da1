// The bill print forms. `TQrNotaFatura` prints one bill ("fatura" with its
// "duplicata") per row of the workstation's work table `impdup` on
// pre-printed bill paper, each datum at the place the bill layout
// (`configdp`) stores; bills follow one another down the page, as many as
// whole bands fit in the layout's page length. `TFaturaCompleta` draws one
// complete "DUPLICATA DE VENDA MERCANTIL" on plain A4 paper with the
// company heading, the bill box, the payer, the amount in words, the
// acceptance statement and the signature lines. Measures are report pixels,
// 96 to the inch; the bill layout's paper is in millimetres.
#pragma once

#include <QMap>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/impressora_relatorio.h"
#include "printing/regras/layout_nota_fiscal.h"

class TConexao;

// The height of one bill band (84,4 mm), not taken from the layout.
constexpr int kAlturaBandaFatura = 319;
// Whole bill bands in a page length in millimetres (never fewer than one).
int FaturasPorPagina(double papelAltMm);
// Pages for a number of bills: an empty work table still gives one page.
int PaginasFaturas(int faturas, double papelAltMm);

class TQrNotaFatura : public TRelatorio {
  Q_OBJECT
public:
  explicit TQrNotaFatura(QWidget* parent = nullptr);

  // The layout and the bills; `ConfigNota` reads both again (the layout as
  // stored at that moment). Throws ErroBanco.
  void ConfigNota(TConexao& local);
  TLayoutNotaFiscal ConfigDP;
  std::vector<QMap<QString, QString>> ImpDup;

  int PrepararPaginas(QPainter& pintor) override;
  void PintarFolha(QPainter& pintor, int pagina) override;

private:
  // One bill's data at its places; the values that cannot print whole are
  // added to `naoCouberam`.
  void pintarFatura(QPainter& pintor, const QMap<QString, QString>& linha, int topo, QStringList& naoCouberam) const;
};

// The complete bill on plain paper: the caller sets every text, then hands
// it to the report output.
class TFaturaCompleta : public TRelatorio {
  Q_OBJECT
public:
  explicit TFaturaCompleta(QWidget* parent = nullptr);

  // Company heading.
  QPixmap Imagem;
  QString EmpresaVenda, QrDados, QrMensagem;
  // Bill box.
  QString QrDocumento, QrFiscal, QrValor, QrDuplicata, QrVencimento, QrDataEmissao;
  // Payer.
  QString QrNomeFantasia, QrEndereco1, QrCidade, QrUf, QrPracaPagamento, QrCpfCnpj, QrInscricaoEstadual;
  QStringList QrValorExtenso;
  // "acima que pagarei(emos) à " followed by the company name.
  QString QrPagarei;
  // The footer's name under the signature line (the customer's trade name).
  QString Fantasia;

  static QString LegendaPagarei() { return QStringLiteral("acima que pagarei(emos) à "); }
  // The payer's names: "legal / trade" when they differ, else the trade name.
  static QString NomeSacado(const QString& razao, const QString& fantasia);

  int PrepararPaginas(QPainter& pintor) override;
  void PintarFolha(QPainter& pintor, int pagina) override;
};

// The entry "TQrNotaFatura" (mode, "VNF" by default): the bills the caller
// wrote into `impdup`, at the stored layout.
bool ImprimirNotaFatura(const QStringList& argumentos);
// The entry "TFaturaCompleta.PrFaturaCompleta" (title record, mode): the
// complete bill of a ledger title.
bool ImprimirFaturaCompleta(const QStringList& argumentos);
// The texts of the complete bill of a title (the company heading from the
// hub, or from the title's company in a group).
bool PreencherFaturaCompleta(TFaturaCompleta& fatura, qint64 recno);
