// The service-desk statistics (`TVrVelocidade`, " Statistica de Atividades
// da Varnel", one instance `VrVelocidade`, maximised): for the period typed,
// "&Siga" counts per person and per activity name, measures the mean time
// to the client's answer per company and responsible, and ranks the staff by
// score per day; charts and grids on four pages. Opening changes nothing.
#pragma once

#include <QPointer>
#include <QWidget>

#include "crm/dados/velocidade_dados.h"

class QChart;
class QChartView;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

class TVrVelocidade : public QWidget {
  Q_OBJECT
public:
  explicit TVrVelocidade(QWidget* parent = nullptr);

  QLineEdit *GraficoInicio = nullptr, *GraficoFim = nullptr;
  QPushButton *SigaGrafico = nullptr, *Saida = nullptr;
  QTabWidget* Pagina = nullptr;
  QLabel* PnMedia = nullptr;
  QChartView *GraficoTempoMedio = nullptr, *ChResponsavel = nullptr, *GraficoKelvar = nullptr,
             *GraficoAtividade = nullptr, *GraficoPendente = nullptr, *GraficoNaoCiente = nullptr,
             *GraficoNaoVisto = nullptr, *GraficoConclusao = nullptr, *GraficoCriacao = nullptr,
             *GraficoMedia = nullptr;
  QTableWidget *DbgMedia = nullptr, *DbgFuncionario = nullptr, *DbgAtendimento = nullptr, *DbgVelocidade = nullptr;
  TEstatisticasVelocidade Resultado;

  void FormShow();
  void SigaGraficoClick();
  // The activities of the responsible chosen in the per-responsible grid.
  void MediaAtendimentoAfterScroll();
  void DbgAtendimentoDblClick();

protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

private:
  bool m_mostrado = false;
};

extern QPointer<TVrVelocidade> VrVelocidade;
