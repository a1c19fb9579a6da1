/*
 * Paints small line charts, five to a page, under a title band. GeraRelatorio stores the rows, the
 * mode and the titles, PrepararPaginas turns the row count into a page count, and PintarFolha
 * paints one page from that stored state, so the three run in this order. A chart is built afresh
 * on a scene of its own with the drawing routines the chart windows use, and no chart outlives the
 * painting of its page.
 */
#include "reports/telas/grafico04.h"

#include <QChart>
#include <QGraphicsScene>
#include <QPainter>

#include "reports/telas/grafico_desenho.h"

using namespace RegrasGraficos;

namespace {

// Heights in page units: the charts start at 83 + 4 = 87, and five of them take the page down to
// 87 + 5 × 180 = 987.
constexpr int kAlturaTitulo04 = 83;
constexpr int kAlturaGrafico04 = 180;
constexpr int kLargura04 = 782;

}  // namespace

TGrafico04::TGrafico04(QWidget* parent) : TRelatorio(parent) { setObjectName(QStringLiteral("Grafico04")); }

void TGrafico04::GeraRelatorio(const std::vector<LinhaVariacao>& linhas, ModoVariacao modo, const QString& centro,
                               const QString& inicio, const QString& fim) {
  TituloPrincipal = QStringLiteral("Graficos por Centro de Custos");
  TituloSecundario = QStringLiteral("Por variação da Media");
  Modo = modo;
  Linhas = linhas;
  const QString periodo = QLatin1Char(' ') + inicio + QStringLiteral(" à ") + fim;
  // `centro` is printed in mode Um alone; the other two modes put a fixed text before the period.
  switch (modo) {
    case ModoVariacao::Um: TituloTerciario = centro + periodo; break;
    case ModoVariacao::TodosSecundarios: TituloTerciario = QStringLiteral("Todos os Planos de Contas") + periodo; break;
    case ModoVariacao::TodosPrincipais: TituloTerciario = QStringLiteral("Todos os Centro de Resultados") + periodo; break;
  }
}

QString TGrafico04::TituloDoGrafico(const LinhaVariacao& l) const {
  return TituloVariacao(Modo == ModoVariacao::TodosPrincipais ? l.Principal : l.Secundario, l.TotalMedia, l.Variacao);
}

int TGrafico04::PrepararPaginas(QPainter&) {
  // Rounds up: 11 rows give (11 + 4) / 5 = 3 pages. No rows still give one page, with the title
  // band and no chart.
  m_folhas = std::max(1, int((Linhas.size() + kGraficosPorFolha - 1) / kGraficosPorFolha));
  return m_folhas;
}

void TGrafico04::PintarFolha(QPainter& pintor, int pagina) {
  // The title band: the titles centred, the page, date, operator and version
  // on the right, the third title between two rules.
  QFont principal(QStringLiteral("Arial"), 14);
  principal.setBold(true);
  QFont secundario(QStringLiteral("Arial"), 10);
  secundario.setBold(true);
  const QFont pequeno(QStringLiteral("Arial"), 7);
  pintor.setPen(Qt::black);
  pintor.setFont(principal);
  pintor.drawText(QRect(130, 3, 500, 26), Qt::AlignCenter, TituloPrincipal);
  pintor.setFont(secundario);
  pintor.drawText(QRect(130, 30, 500, 20), Qt::AlignCenter, TituloSecundario);
  pintor.setFont(pequeno);
  const QStringList direita{QStringLiteral("Página: %1/%2").arg(pagina + 1).arg(m_folhas), QStringLiteral("Data: ") + QrDataHora,
                            QStringLiteral("Oper: ") + QrOperador, QStringLiteral("Versão: ") + QrVersao};
  for (int i = 0; i < direita.size(); ++i) pintor.drawText(QRect(632, 3 + i * 13, 150, 13), Qt::AlignLeft | Qt::AlignVCenter, direita[i]);
  pintor.drawLine(0, kAlturaTitulo04 - 20, kLargura04, kAlturaTitulo04 - 20);
  pintor.setFont(QFont(QStringLiteral("Times"), 9));
  pintor.drawText(QRect(0, kAlturaTitulo04 - 19, kLargura04, 18), Qt::AlignCenter, TituloTerciario);
  pintor.drawLine(0, kAlturaTitulo04, kLargura04, kAlturaTitulo04);
  // The charts of the page.
  int y = kAlturaTitulo04 + 4;
  const size_t primeiro = size_t(pagina) * kGraficosPorFolha;
  for (size_t i = primeiro; i < std::min(Linhas.size(), primeiro + kGraficosPorFolha); ++i) {
    const LinhaVariacao& l = Linhas[i];
    std::vector<LinhaGrafico> pontos;
    for (const auto& m : l.Meses) {
      LinhaGrafico p;
      p.MesAno = m.Rotulo;
      p.Entrada = m.Valor;
      pontos.push_back(p);
    }
    DesenhoEstoque desenho;
    // This name matches none of those corSerieDesenho lists, so the line takes its default green;
    // the last `true` selects the line kind.
    desenho.Series = {{QStringLiteral("serie1") + QString::number(i), false, QString(), QStringLiteral("MesAno"),
                       QStringLiteral("Entrada"), true}};
    QGraphicsScene cena;
    auto* grafico = new QChart;
    AparenciaGrafico(grafico);
    // Replaces the background AparenciaGrafico has just set, so it has to follow that call.
    QLinearGradient fundo(0, 0, 0, 1);
    fundo.setCoordinateMode(QGradient::ObjectBoundingMode);
    fundo.setColorAt(0, QColor(240, 240, 240));
    fundo.setColorAt(1, QColor(255, 255, 189));
    grafico->setBackgroundBrush(fundo);
    DesenharGrafico(grafico, desenho, pontos, {TituloDoGrafico(l)}, true);
    // DesenharGrafico turns the legend on, so hiding it must come after.
    grafico->legend()->setVisible(false);
    // The scene takes ownership of the chart and frees it at the end of this pass.
    cena.addItem(grafico);
    grafico->setGeometry(0, 0, kLargura04, kAlturaGrafico04 - 4);
    cena.render(&pintor, QRectF(0, y, kLargura04, kAlturaGrafico04 - 4), QRectF(0, 0, kLargura04, kAlturaGrafico04 - 4));
    y += kAlturaGrafico04;
  }
}
