// The report of the cost-centre line charts (`TGrafico04`, "Graficos por
// Centro de Custos", "Por variação da Media"): one small line chart per row
// of `variacaomedia`, largest variation first, five to a page and the
// further ones on the pages after; each chart is titled with its centre or
// plan, its average month and the variation of the average, and shows the
// paid payables of each month of the year.
#pragma once

#include <QString>
#include <vector>

#include "platform/impressora_relatorio.h"
#include "reports/dados/graficos_financeiro_dados.h"

class TGrafico04 : public TRelatorio {
  Q_OBJECT
public:
  explicit TGrafico04(QWidget* parent = nullptr);

  static constexpr int kGraficosPorFolha = 5;

  QString TituloPrincipal, TituloSecundario, TituloTerciario;
  QString QrVersao, QrDataHora, QrOperador;
  std::vector<LinhaVariacao> Linhas;
  RegrasGraficos::ModoVariacao Modo = RegrasGraficos::ModoVariacao::Um;

  // Fills the report from the rows of the mode; `inicio` and `fim` are the
  // payment period as "yyyy-mm-dd" (or "null").
  void GeraRelatorio(const std::vector<LinhaVariacao>& linhas, RegrasGraficos::ModoVariacao modo, const QString& centro,
                     const QString& inicio, const QString& fim);
  // The chart's title of a row.
  QString TituloDoGrafico(const LinhaVariacao& l) const;

  int PrepararPaginas(QPainter& pintor) override;
  void PintarFolha(QPainter& pintor, int pagina) override;

private:
  int m_folhas = 1;
};
