// The item grid of the sale screens: a line posted, changed or taken out
// repaints its line and those under it, never the lines above, and the
// screen then shows what a whole repaint shows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>

#include "pos/telas/grade_itens_venda.h"
#include "celulas_pintadas_teste.h"

namespace {

constexpr int kColunas = 6;

void PreencherLinha(QTableWidget& g, int linha, const QString& texto) {
  for (int c = 0; c < kColunas; ++c) {
    auto* item = new QTableWidgetItem(QStringLiteral("%1 %2").arg(texto).arg(c));
    item->setBackground(linha % 2 ? QColor(0, 0, 215) : QColor(0x57, 0x57, 0x57));
    item->setForeground(Qt::white);
    g.setItem(linha, c, item);
  }
}

// A line typed at the end, the grid following it down as the screens do.
void Acrescentar(QTableWidget& g, const QString& texto) {
  const int linha = g.rowCount();
  g.insertRow(linha);
  PreencherLinha(g, linha, texto);
  g.scrollToBottom();
}

TEST(GradeItensVenda, CadaLinhaPintaSoASuaELinhasAbaixo) {
  for (const QSize tamanho : {QSize(1024, 300), QSize(1366, 300)}) {
    SCOPED_TRACE(tamanho.width());
    TGradeItensVenda g(0, kColunas);
    g.verticalHeader()->hide();
    g.resize(tamanho);
    g.show();
    QApplication::processEvents();
    CelulasPintadas celulas(&g);
    // Past the grid's height: the first lines fill it, the later ones
    // scroll it. Each paints its own line; the scroll bar's coming narrows
    // the lines, the one time the grid is painted whole.
    int inteiras = 0;
    for (int i = 0; i < 40; ++i) {
      SCOPED_TRACE(i);
      Acrescentar(g, QStringLiteral("ITEM %1").arg(i));
      if (celulas.DoProximoDesenho() > kColunas) ++inteiras;
      ASSERT_TRUE(TelaIgualAoDesenhoInteiro(&g));
    }
    EXPECT_LE(inteiras, 1);
    const int visiveis = g.viewport()->height() / g.rowHeight(0) + 2;
    const struct {
      const char* caso;
      std::function<void()> mudar;
      int maximo;  // cells painted at most
    } casos[] = {
        {"a line changed in view", [&] { PreencherLinha(g, 35, "TROCADO"); }, kColunas},
        {"a line changed out of view", [&] { PreencherLinha(g, 2, "TROCADO"); }, 0},
        {"a line taken out in view, the lines under it moved", [&] { g.removeRow(36); }, 5 * kColunas},
        {"the last line taken out", [&] { g.removeRow(g.rowCount() - 1); }, visiveis * kColunas},
        {"scrolled to the top", [&] { g.scrollToTop(); }, visiveis * kColunas},
        {"a line put in at the top", [&] { g.insertRow(0); PreencherLinha(g, 0, "TOPO"); }, visiveis * kColunas},
        {"a column hidden: the whole grid", [&] { g.setColumnHidden(1, true); }, visiveis * kColunas},
        {"every line again", [&] { g.setRowCount(0); for (int i = 0; i < 20; ++i) Acrescentar(g, "DE NOVO"); },
         visiveis * kColunas},
    };
    for (const auto& c : casos) {
      SCOPED_TRACE(c.caso);
      c.mudar();
      EXPECT_LE(celulas.DoProximoDesenho(), c.maximo);
      EXPECT_TRUE(TelaIgualAoDesenhoInteiro(&g));
    }
  }
}

}  // namespace
