// Drawing the management charts with Qt Charts: the series a chart kind
// shows built from the rows of its work table (pies with their slice labels,
// bars with their categories), the chart's look (yellow to white gradient,
// bold title of two or three lines), and the report page that prints a chart
// with its rows and totals through the report engine. The same chart draws
// in a window, offscreen and on a page.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "platform/impressora_relatorio.h"
#include "reports/regras/graficos_estoque.h"

QT_BEGIN_NAMESPACE
class QChart;
QT_END_NAMESPACE

// Replaces the chart's series by those of `desenho` over `linhas`; `titulo`
// lines become the chart's title; `marcas` shows the slice and bar labels.
// A slice reads "label 12,50%"; its label alone is its property "Rotulo".
void DesenharGrafico(QChart* grafico, const RegrasGraficos::DesenhoEstoque& desenho,
                     const std::vector<RegrasGraficos::LinhaGrafico>& linhas, const QStringList& titulo, bool marcas);
// The chart's own look: gradient background, bold title, legend.
void AparenciaGrafico(QChart* grafico);
// The title lines as the chart shows them.
QString TituloDoGrafico(const QStringList& linhas);

// One column of the rows printed under a chart.
struct ColunaImpressaGrafico {
  QString Titulo, Campo;  // Campo: a column of the work table
  int Esquerda = 0, Largura = 0;
  bool Valor = false;  // an amount: right-aligned, "#,##0.00", totalled
};

// A sum of the summary line, placed where the form has it.
struct SomaImpressaGrafico {
  QString Campo;
  int Esquerda = 0, Largura = 0;
};

// The report page of a chart: the chart on top (716 × 382 under its titles),
// the column captions between red rules, a line per row and a summary line:
// "Total" with the sums of the amount columns, or the sums the form places
// (`Somas`). More rows than a page holds go on to further pages; the last
// page may close with a footer line.
class TRelatorioGrafico : public TRelatorio {
  Q_OBJECT
public:
  explicit TRelatorioGrafico(QWidget* parent = nullptr);
  RegrasGraficos::DesenhoEstoque Desenho;
  std::vector<RegrasGraficos::LinhaGrafico> Linhas;
  QStringList Titulo;
  std::vector<ColunaImpressaGrafico> Colunas;
  std::vector<SomaImpressaGrafico> Somas;
  std::vector<int> Separadores;  // the thin rules between the columns
  int AlturaGrafico = 382;
  QString Rodape;
  bool Marcas = true;

  int PrepararPaginas(QPainter& pintor) override;
  void PintarFolha(QPainter& pintor, int pagina) override;
  // The texts of a row as printed (for the caller's checks).
  QStringList TextosDaLinha(const RegrasGraficos::LinhaGrafico& l) const;
  QStringList TextosDoTotal() const;

private:
  int m_linhasPrimeira = 0, m_linhasPorFolha = 0, m_folhas = 1;
};
