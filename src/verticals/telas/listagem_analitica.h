// The pending orders' analytic listing (`TListagemAnalitica`): on A4, under
// the logo, the title and the company name, each order of the list with its
// customer, number, vehicle, defect, remarks and dates, its lines with their
// totals and the order's total, and the grand total of the orders.
#pragma once

#include <QPixmap>
#include <memory>
#include <vector>

#include "printing/relatorio_layout.h"
#include "verticals/regras/impressao_os.h"

class TListagemAnalitica : public TRelatorioLayout {
  Q_OBJECT
public:
  explicit TListagemAnalitica(QWidget* parent = nullptr);
  ~TListagemAnalitica() override;

  struct Ordem {
    RegrasImpressaoOs::Campos Os, Veiculo;
    std::vector<RegrasImpressaoOs::Campos> Itens;
  };
  std::vector<Ordem> Ordens;
  QPixmap Logo;
  QString NomeEmpresa;
  // The vehicle captions of the service-order screen.
  QString LbPlaca = QStringLiteral("Placa"), LbModelo = QStringLiteral("Modelo"), LbChassi = QStringLiteral("Chassi"),
          LbMarca = QStringLiteral("Marca"), LbAno = QStringLiteral("Ano"), LbCor = QStringLiteral("Cor");

  int PrepararPaginas(QPainter& pintor) override;

private:
  std::unique_ptr<TDadosTabelaRelatorio> m_linhas;
};
