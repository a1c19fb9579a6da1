// The laser boleto: one A4 page with the delivery receipt, the payer's
// receipt and the compensation slip (digitable line and barcode), drawn by
// the report engine. The pages of a batch are chained so they preview and
// print as one document.
#pragma once

#include <QImage>
#include <QLine>
#include <QMap>
#include <QRect>
#include <QWidget>
#include <vector>

#include "printing/relatorio_layout.h"

class TRLBTitulo;

// The page's report: the engine lays out the three bands' texts; the boxes'
// lines, the bank logos and the bars are drawn over them. `Proximo` continues
// the document with the next boleto's report.
class TRelatorioBoleto : public TRelatorioLayout {
public:
  explicit TRelatorioBoleto(QWidget* parent = nullptr) : TRelatorioLayout(parent) {}
  TRelatorioBoleto* Proximo = nullptr;
  // In page units (the bands' offsets included).
  std::vector<QLine> Linhas, Pontilhados;
  struct Figura {
    QRect Area;
    QImage Imagem;
    bool Escalar = true;
  };
  std::vector<Figura> Figuras;

  int PrepararPaginas(QPainter& pintor) override;
  void PintarFolha(QPainter& pintor, int pagina) override;

private:
  std::vector<int> m_paginasDaCadeia;
};

class TLayoutBoleto : public QWidget {
  Q_OBJECT
public:
  explicit TLayoutBoleto(QWidget* parent = nullptr);
  TRelatorioBoleto* LayoutBoleto;
  // The bank logos by their index (`GetImagem` of the bank classes).
  QMap<int, QImage> ImageList;

  // The text of a value field ("txtNossoNumero2"); setting it fills the field.
  QString Campo(const QString& controle) const { return LayoutBoleto->Valores.value(controle); }
  void DefinirCampo(const QString& controle, const QString& texto) { LayoutBoleto->Valores[controle] = texto; }
  // The fonts and widths some banks change on their fields.
  TCampoRelatorio* Controle(const QString& controle);
  // The bank logo of a section (1 to 3) and the bars.
  void DefinirLogoBanco(int secao, const QImage& logo);
  void DefinirCodigoBarras(const QImage& barras);
  // The report's caption.
  QString Titulo;

  // The shared preview is created by the print entry for every print.
  void FormCreate() {}
  // The company logo of the two receipts: "bmp/logoboleto.bmp" in the
  // program folder, read just before the page is laid out.
  void QrLogomarcaBeforePrint();

private:
  QRect m_logos[3];
  QRect m_barras;
};

// Fills one page from the title. Raises ErroBoleto when the title's bank
// has no class (or its barcode cannot be built).
void PreencherLayoutBoleto(TRLBTitulo& titulo, TLayoutBoleto& pagina);
