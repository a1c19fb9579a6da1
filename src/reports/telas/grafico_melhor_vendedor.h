// The best-seller pie (`TGraficoMelhorVendedor`, " Melhor Vendedor", on top,
// centred, freed when closed): the restaurant reports ask it for a period and
// a mode ("total" the document totals, "produto" the item totals, "ambos"
// both) and it ranks the sellers in a private work table of the scratch
// database, dropped when the window closes. "&Preview" prints the pie with
// its rows and totals (`TGraficoMelhorVendedorImpressao`), "&Total" opens
// the calculator, Esc closes.
#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <vector>

#include "reports/regras/graficos_estoque.h"

QT_BEGIN_NAMESPACE
class QChart;
class QChartView;
QT_END_NAMESPACE
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class TRelatorioGrafico;

class TGraficoMelhorVendedor : public QWidget {
  Q_OBJECT
public:
  explicit TGraficoMelhorVendedor(QWidget* parent = nullptr);
  ~TGraficoMelhorVendedor() override;

  QChartView* Grafico1View;
  QChart* Grafico1;
  QPushButton *Imprimir, *Calcular, *SaidaGrafico1;
  QLineEdit* TeclaSaida;
  // The three title lines (mode, companies, period).
  QStringList Titulo;
  // The private work table of this window.
  QString NomeTabela;
  std::vector<RegrasGraficos::LinhaGrafico> Linhas;

  // Start and end as dd/mm/yyyy, the mode; the bars and the company list may
  // be absent. Fills the work table, draws the pie and shows the window.
  void Gerar(const QString& inicio, const QString& fim, const QString& modo, QProgressBar* progresso = nullptr,
             QProgressBar* etapa = nullptr, QListWidget* empresas = nullptr);
  void ImprimirClick();
  void CalcularClick();
  void SaidaGrafico1Click();

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void showEvent(QShowEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;
  // Esc leaves the chart from wherever the focus is.
  void keyPressEvent(QKeyEvent* evento) override;
};

// The print of the pie: the chart, a line per seller ("Vendedor", "Total",
// "Percentual") and the totals, through the report engine.
class TGraficoMelhorVendedorImpressao : public QWidget {
  Q_OBJECT
public:
  explicit TGraficoMelhorVendedorImpressao(const TGraficoMelhorVendedor& origem, QWidget* parent = nullptr);
  ~TGraficoMelhorVendedorImpressao() override;
  std::unique_ptr<TRelatorioGrafico> RLReport1;
};

// The open window of the last request, if any.
extern QPointer<TGraficoMelhorVendedor> GraficoMelhorVendedor;
