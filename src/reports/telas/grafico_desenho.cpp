/*
 * Turns rows of a work table into a pie, line or bar chart, and prints such a chart with its rows
 * and totals. DesenharGrafico rebuilds a chart from a description of its series, while
 * AparenciaGrafico sets the look apart from the data, so a caller may change the look between the
 * two. TRelatorioGrafico calls both for its first page and then lists the rows. Its
 * PrepararPaginas must run before PintarFolha, which takes the rows per page and the page count
 * from it.
 */
#include "reports/telas/grafico_desenho.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QGraphicsScene>
#include <QLineSeries>
#include <QLinearGradient>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QValueAxis>

#include "shared/rotinas_numero.h"

using namespace RegrasGraficos;

namespace {

// The chart's colours: the pie's first slice red, the bars of "Receita
// Bruta"/"Saída" lime and of "Entrada" red, as the chart always had them.
QColor corSerieDesenho(const QString& nome) {
  if (nome == QLatin1String("Series9")) return Qt::red;
  if (nome == QLatin1String("Series10")) return Qt::blue;
  if (nome == QLatin1String("Series11")) return QColor(255, 128, 0);
  if (nome == QLatin1String("Series5")) return Qt::red;
  // The printed chart's series.
  if (nome == QLatin1String("Series13")) return Qt::red;
  if (nome == QLatin1String("Series14")) return QColor(255, 255, 128);
  if (nome == QLatin1String("Series15")) return Qt::cyan;
  if (nome == QLatin1String("Series3")) return Qt::blue;
  if (nome == QLatin1String("Series4")) return QColor(0, 0, 138);
  // Lime is also the answer for a name not listed above; the comparison is case-sensitive. Pie
  // slices do not take their colours from here.
  return QColor(0, 255, 0);
}

constexpr int kMargemTituloDesenho = 19;  // the band under the chart: rule and captions
constexpr int kAlturaLinhaDesenho = 21;
constexpr int kAlturaTotalDesenho = 25;

}  // namespace

// The `<br>` makes the title rich text, so the lines are escaped first: "A & B" goes in as "A
// &amp;amp; B". Empty lines are dropped and leave no gap, which lets callers keep a fixed number
// of title slots.
QString TituloDoGrafico(const QStringList& linhas) {
  QStringList l;
  for (const QString& t : linhas)
    if (!t.isEmpty()) l << t.toHtmlEscaped();
  return l.join(QStringLiteral("<br>"));
}

void AparenciaGrafico(QChart* grafico) {
  QLinearGradient fundo(0, 0, 0, 1);
  // In this mode the coordinates run from 0 to 1 over the painted box, so the gradient stretches
  // with the chart's size.
  fundo.setCoordinateMode(QGradient::ObjectBoundingMode);
  fundo.setColorAt(0, Qt::white);
  fundo.setColorAt(1, Qt::yellow);
  grafico->setBackgroundBrush(fundo);
  QFont f(QStringLiteral("Arial"), 9);
  f.setBold(true);
  grafico->setTitleFont(f);
  grafico->setTitleBrush(Qt::black);
  grafico->legend()->setAlignment(Qt::AlignBottom);
}

// The first series decides the kind for the whole chart and supplies the row labels. Series and
// axes are removed first, so the same chart can be drawn again with other data.
void DesenharGrafico(QChart* grafico, const DesenhoEstoque& desenho, const std::vector<LinhaGrafico>& linhas,
                     const QStringList& titulo, bool marcas) {
  grafico->removeAllSeries();
  for (QAbstractAxis* eixo : grafico->axes()) {
    grafico->removeAxis(eixo);
    // removeAxis hands the axis back to the caller, who must delete it.
    delete eixo;
  }
  grafico->setTitle(TituloDoGrafico(titulo));
  if (desenho.Series.empty()) return;
  if (desenho.Series.front().Pizza) {
    const SerieEstoque& s = desenho.Series.front();
    auto* pizza = new QPieSeries;
    pizza->setObjectName(s.Nome);
    pizza->setName(s.Titulo);
    for (const LinhaGrafico& l : linhas) {
      QPieSlice* fatia = pizza->append(TextoDaColuna(l, s.Rotulo), ValorDaColuna(l, s.Valor));
      // The plain label is kept because the loop below overwrites it. That loop waits until all
      // slices are in, since a slice's percentage depends on the sum: 30 beside 90 is 25%, but
      // would be 100% while alone.
      fatia->setProperty("Rotulo", fatia->label());
      fatia->setLabelVisible(marcas);
    }
    // The marks show each slice's share in percent beside its label.
    for (QPieSlice* fatia : pizza->slices())
      fatia->setLabel(fatia->property("Rotulo").toString() + QLatin1Char(' ') +
                      RotinasNumero::TextoAgrupado(fatia->percentage() * 100, 2, 10) + QLatin1Char('%'));
    grafico->addSeries(pizza);
    grafico->legend()->setVisible(true);
    return;
  }
  if (desenho.Series.front().Linha) {
    // Lines over the rows' labels, one point per row.
    QStringList categorias;
    for (const LinhaGrafico& l : linhas) categorias << TextoDaColuna(l, desenho.Series.front().Rotulo);
    auto* eixoX = new QBarCategoryAxis;
    eixoX->append(categorias);
    grafico->addAxis(eixoX, Qt::AlignBottom);
    auto* eixoY = new QValueAxis;
    eixoY->setLabelFormat(QStringLiteral("%.2f"));
    grafico->addAxis(eixoY, Qt::AlignLeft);
    // Starting both at 0 keeps the zero line inside the axis range, whatever the values.
    double maior = 0, menor = 0;
    for (const SerieEstoque& s : desenho.Series) {
      auto* linha = new QLineSeries;
      linha->setObjectName(s.Nome);
      linha->setName(s.Titulo);
      linha->setColor(corSerieDesenho(s.Nome));
      linha->setPointsVisible(true);
      linha->setPointLabelsVisible(marcas);
      linha->setPointLabelsFormat(QStringLiteral("@yPoint"));
      for (size_t i = 0; i < linhas.size(); ++i) {
        const double v = ValorDaColuna(linhas[i], s.Valor);
        // The row index is the x value because category i of the axis is centred on i.
        linha->append(double(i), v);
        maior = std::max(maior, v);
        menor = std::min(menor, v);
      }
      grafico->addSeries(linha);
      // A series can be attached to an axis only once both belong to the chart.
      linha->attachAxis(eixoX);
      linha->attachAxis(eixoY);
    }
    // Leaves 10% above the highest point: values up to 200 give 0 to 220. When all values are
    // zero, or there are no rows, the range is 0 to 1, so it never collapses to nothing.
    eixoY->setRange(menor, maior > menor ? maior * 1.1 : menor + 1);
    grafico->legend()->setVisible(true);
    return;
  }
  auto* barras = new QBarSeries;
  barras->setObjectName(desenho.Series.front().Nome);
  QStringList categorias;
  for (const LinhaGrafico& l : linhas) categorias << TextoDaColuna(l, desenho.Series.front().Rotulo);
  double maior = 0, menor = 0;
  for (const SerieEstoque& s : desenho.Series) {
    // One set per series, filled in row order so that its values line up with the categories.
    auto* conjunto = new QBarSet(s.Titulo);
    conjunto->setObjectName(s.Nome);
    conjunto->setColor(corSerieDesenho(s.Nome));
    for (const LinhaGrafico& l : linhas) {
      const double v = ValorDaColuna(l, s.Valor);
      conjunto->append(v);
      maior = std::max(maior, v);
      menor = std::min(menor, v);
    }
    barras->append(conjunto);
  }
  barras->setLabelsVisible(marcas);
  barras->setLabelsFormat(QStringLiteral("@value"));
  grafico->addSeries(barras);
  auto* eixoX = new QBarCategoryAxis;
  eixoX->append(categorias);
  grafico->addAxis(eixoX, Qt::AlignBottom);
  barras->attachAxis(eixoX);
  auto* eixoY = new QValueAxis;
  eixoY->setRange(menor, maior > menor ? maior * 1.1 : menor + 1);
  eixoY->setLabelFormat(QStringLiteral("%.2f"));
  grafico->addAxis(eixoY, Qt::AlignLeft);
  barras->attachAxis(eixoY);
  grafico->legend()->setVisible(true);
}

TRelatorioGrafico::TRelatorioGrafico(QWidget* parent) : TRelatorio(parent) {}

QStringList TRelatorioGrafico::TextosDaLinha(const LinhaGrafico& l) const {
  QStringList t;
  // A column without a field still adds an empty text, because PintarFolha matches texts to
  // columns by position.
  for (const auto& c : Colunas)
    t << (c.Campo.isEmpty() ? QString()
          : c.Valor         ? RotinasNumero::TextoAgrupado(ValorDaColuna(l, c.Campo), 2, 15)
                            : TextoDaColuna(l, c.Campo));
  return t;
}

QStringList TRelatorioGrafico::TextosDoTotal() const {
  QStringList t;
  // With `Somas` filled, the list follows its entries; otherwise it follows the columns, where the
  // word "Total" appears if the first one is not an amount. Either way the sums cover all rows,
  // not those of one page.
  if (!Somas.empty()) {
    for (const auto& s : Somas) {
      double soma = 0;
      for (const auto& l : Linhas) soma += ValorDaColuna(l, s.Campo);
      t << RotinasNumero::TextoAgrupado(soma, 2, 15);
    }
    return t;
  }
  for (size_t i = 0; i < Colunas.size(); ++i) {
    const auto& c = Colunas[i];
    if (!c.Valor) {
      t << (i == 0 ? QStringLiteral("Total") : QString());
      continue;
    }
    double soma = 0;
    for (const auto& l : Linhas) soma += ValorDaColuna(l, c.Campo);
    t << RotinasNumero::TextoAgrupado(soma, 2, 15);
  }
  return t;
}

int TRelatorioGrafico::PrepararPaginas(QPainter& pintor) {
  const int altura = pintor.device() ? pintor.device()->height() : 1123;
  // For a height of 1123 the body is 1083, so with a chart of 382 the first page takes (1083 - 382
  // - 19 - 25) / 21 = 31 rows and a later one (1083 - 25) / 21 = 50. The summary line's height is
  // set aside on all pages, as any of them may be the last.
  const int corpo = std::max(kAlturaLinhaDesenho, altura - 40);
  m_linhasPrimeira =
      std::max(1, (corpo - AlturaGrafico - kMargemTituloDesenho - kAlturaTotalDesenho) / kAlturaLinhaDesenho);
  m_linhasPorFolha = std::max(1, (corpo - kAlturaTotalDesenho) / kAlturaLinhaDesenho);
  const int resto = int(Linhas.size()) - m_linhasPrimeira;
  // Rounds the remainder up: 100 rows leave 69 after the first 31, which take two more pages,
  // three in all.
  m_folhas = 1 + (resto > 0 ? (resto + m_linhasPorFolha - 1) / m_linhasPorFolha : 0);
  return m_folhas;
}

void TRelatorioGrafico::PintarFolha(QPainter& pintor, int pagina) {
  int y = 20;
  int primeira = 0, quantas = m_linhasPrimeira;
  if (pagina == 0) {
    // The chart as the window shows it, on a scene of its own.
    QGraphicsScene cena;
    auto* grafico = new QChart;
    AparenciaGrafico(grafico);
    DesenharGrafico(grafico, Desenho, Linhas, Titulo, Marcas);
    cena.addItem(grafico);
    grafico->setGeometry(0, 0, 716, AlturaGrafico);
    cena.render(&pintor, QRectF(10, y, 716, AlturaGrafico), QRectF(0, 0, 716, AlturaGrafico));
    y += AlturaGrafico;
  } else {
    // With 31 rows on the first page and 50 on the others, page index 2 starts at row 31 + 50 =
    // 81.
    primeira = m_linhasPrimeira + (pagina - 1) * m_linhasPorFolha;
    quantas = m_linhasPorFolha;
  }
  QFont titulo(QStringLiteral("Arial"), 8);
  titulo.setBold(true);
  // Leaves the pen red, so text drawn after it has to set black again.
  const auto regua = [&pintor](int em) {
    pintor.setPen(QPen(Qt::red, 1));
    pintor.drawLine(10, em, 726, em);
  };
  const auto separadores = [&](int de, int ate) {
    pintor.setPen(QPen(Qt::black, 0.5));
    for (int x : Separadores) pintor.drawLine(x, de, x, ate);
  };
  // Kept for the vertical rules, whose length is known only after the rows are painted.
  const int inicioColunas = y;
  regua(y);
  pintor.setFont(titulo);
  pintor.setPen(Qt::black);
  for (const auto& c : Colunas)
    pintor.drawText(QRect(c.Esquerda, y + 2, c.Largura, 15), (c.Valor ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter,
                    c.Titulo);
  y += 19;
  pintor.setFont(QFont(QStringLiteral("Arial"), 9));
  const int fim = std::min(int(Linhas.size()), primeira + quantas);
  for (int i = primeira; i < fim; ++i) {
    const QStringList t = TextosDaLinha(Linhas[size_t(i)]);
    pintor.setPen(Qt::black);
    for (size_t c = 0; c < Colunas.size(); ++c)
      pintor.drawText(QRect(Colunas[c].Esquerda, y + 3, Colunas[c].Largura, 15),
                      (Colunas[c].Valor ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, t.value(int(c)));
    y += kAlturaLinhaDesenho;
    regua(y);
  }
  if (pagina == m_folhas - 1) {
    // Starts one unit lower so that the red rule above stays visible.
    pintor.fillRect(QRect(10, y + 1, 716, kAlturaTotalDesenho - 2), QColor(224, 255, 255));
    pintor.setFont(titulo);
    pintor.setPen(Qt::black);
    const QStringList t = TextosDoTotal();
    if (!Somas.empty()) {
      for (size_t s = 0; s < Somas.size(); ++s)
        pintor.drawText(QRect(Somas[s].Esquerda, y + 5, Somas[s].Largura, 15), Qt::AlignRight | Qt::AlignVCenter,
                        t.value(int(s)));
    } else {
      for (size_t c = 0; c < Colunas.size(); ++c)
        pintor.drawText(QRect(Colunas[c].Esquerda, y + 5, Colunas[c].Largura, 15),
                        (Colunas[c].Valor ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, t.value(int(c)));
    }
    // Drawn after the fill, which would otherwise cover them.
    separadores(inicioColunas, y + kAlturaTotalDesenho);
    if (!Rodape.isEmpty()) {
      pintor.setFont(QFont(QStringLiteral("Times"), 8));
      pintor.drawText(QRect(10, y + kAlturaTotalDesenho + 4, 716, 16), Qt::AlignCenter, Rodape);
    }
  } else {
    separadores(inicioColunas, y);
  }
}
