// The customer's purchase history ("Histórico de Compras do Cliente"): one
// section per document of the work table `sangria` with its items
// (`moviment`) and its payments (`recetmp`), then the sums per payment form
// (`fpagar`) and the totals per document kind. Letter portrait, report
// pixels (96 to the inch).
#pragma once

#include <QColor>
#include <QLabel>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "platform/banco.h"
#include "platform/impressora_relatorio.h"

class TRelVidaCliente : public TRelatorio {
  Q_OBJECT
public:
  explicit TRelVidaCliente(TConexao& tmp, QWidget* parent = nullptr);
  ~TRelVidaCliente() override;

  // The master (`Sangria`, one row per document), the rows that follow it
  // (`Moviment`, `ReceTmp`) and the payment forms (`FPagar`).
  TConsulta Sangria, Moviment, ReceTmp, FPagar;
  // Opens the documents and the payment forms on the first document.
  void AbrirDados();
  // Reopens the items and payments of the document at the master's cursor.
  void SangriaScroll();

  // Page header and summary labels, and the logo.
  QLabel *Titulo, *Empresa, *SubTitulo, *Imagem;
  QLabel *QrVendas, *QrOs, *QrPedidos, *QrTratamento, *QrOrcamento, *QrDevolucao;
  // Colour of the payment title band and payment rows (pale yellow).
  QColor CorPagamentos{255, 255, 242};

  // Before printing: the logo fixed at 110 x 48.
  void BeforePrint();
  // On preview: the payment bands turn white unless the workstation prints
  // in yellow; then the shared preview shows the report.
  void QrPreview(bool imprimeAmarelo);

  int PrepararPaginas(QPainter& pintor) override;
  void PintarFolha(QPainter& pintor, int pagina) override;
  int Paginas() const { return int(m_paginas.size()); }
  // The texts of the last layout, page by page and in print order (for checks).
  QStringList TextosImpressos() const;

private:
  struct Banda {
    int altura = 16;
    // Paints the band at `topo`; values that must print whole and did not
    // fit are added to the list.
    std::function<void(QPainter&, int topo, QStringList&)> pintar;
    QStringList textos;
  };
  void montarBandas();
  std::vector<Banda> m_bandas;
  std::vector<std::vector<int>> m_paginas;
  double m_escala = 1;
};
