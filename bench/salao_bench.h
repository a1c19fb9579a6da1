// What the restaurant's and the fuel station's benchmarks share: a step
// timed with the statements it sent counted, and what the item benchmarks
// draw on their floors: a line added to a grid of the screen's columns, at
// the screen's grid size and shown, laid out for its new count and
// following the new line down as the screens' item grids do (the scroll
// bars and the line painted, not the lines already drawn), and the sale's
// total shown in a label.
// Each side pays for its own drawing only: the events left pending before a
// timed step are handled first, untimed (`EsvaziarEventosBench`).
#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QHeaderView>
#include <QTableWidget>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <thread>

#include "bench_servidor.h"

// A step's seconds and the statements the server received meanwhile (its
// count read around the step, outside the time).
struct TPassoContado {
  double Segundos = 0, Comandos = 0;
};
inline TPassoContado MedirContando(TConexao& conexao, const std::function<void()>& passo) {
  const qint64 antes = ComandosRecebidos(conexao);
  const double s = MedirSegundos(passo);
  return {s, double(ComandosRecebidos(conexao) - antes - 1)};
}

// The event loop's turn that paints what a step changed (the screen's
// steps and the floors' alike take one; what a view's delayed layout
// paints after it is left to the untimed turns before the next step).
inline void PintarPendentesBench() { QCoreApplication::processEvents(); }

// Handles the events pending now and those of the views' timers due in a
// few milliseconds (the paints and layouts another step scheduled), so that
// the next timed step pays only for its own.
inline void EsvaziarEventosBench() {
  for (int i = 0; i < 4; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    QCoreApplication::processEvents();
  }
}

// A floor's window shown beside the screen without taking the activation
// from it, and painted alike active or not: a step of the screen's that
// activates its own window makes no floor window paint again.
inline void JanelaDoPisoBench(QWidget& janela) {
  janela.setAttribute(Qt::WA_ShowWithoutActivating);
  QPalette paleta = janela.palette();
  for (int papel = 0; papel < QPalette::NColorRoles; ++papel) {
    const auto r = QPalette::ColorRole(papel);
    paleta.setBrush(QPalette::Inactive, r, paleta.brush(QPalette::Active, r));
  }
  janela.setPalette(paleta);
}

// A floor's grid: laid out for a new count of lines without repainting the
// lines already drawn, as the screens' item grids are, each cell drawn bare
// (its background and its text, the current line's in the selection's
// colours; Qt's own delegate lays out every cell's text for elision and
// decorations the screens' grids do not draw), its titles not repainted for
// the current line.
class TGradeTelaPiso : public QTableWidget {
public:
  TGradeTelaPiso() {
    setItemDelegate(new TCelulaPiso(this));
    horizontalHeader()->setHighlightSections(false);
  }
  void doItemsLayout() override { updateGeometries(); }

private:
  class TCelulaPiso : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* pintor, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override {
      const bool selecionada = opcao.state & QStyle::State_Selected;
      pintor->fillRect(opcao.rect, opcao.palette.brush(selecionada ? QPalette::Highlight : QPalette::Base));
      pintor->setPen(opcao.palette.color(selecionada ? QPalette::HighlightedText : QPalette::Text));
      pintor->drawText(opcao.rect.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, indice.data().toString());
    }
  };
};

// `grade` with the columns and the size of the screen's grid, and `total`
// beside it, shown and exposed (a window never exposed paints nothing).
inline void PrepararGradeTela(TGradeTelaPiso& grade, const QTableWidget& daTela, QLabel* total = nullptr) {
  grade.setColumnCount(daTela.columnCount());
  grade.resize(daTela.size());
  grade.setVerticalScrollMode(daTela.verticalScrollMode());
  grade.setVerticalScrollBarPolicy(daTela.verticalScrollBarPolicy());
  grade.setHorizontalScrollBarPolicy(daTela.horizontalScrollBarPolicy());
  grade.setSelectionBehavior(daTela.selectionBehavior());
  grade.setSelectionMode(daTela.selectionMode());
  // Its titles, row heights, column widths and font as the screen's grid has
  // them (a header the screen hides is hidden here too).
  grade.setFont(daTela.font());
  grade.verticalHeader()->setVisible(daTela.verticalHeader()->isVisible());
  grade.horizontalHeader()->setVisible(daTela.horizontalHeader()->isVisible());
  grade.verticalHeader()->setDefaultSectionSize(daTela.verticalHeader()->defaultSectionSize());
  for (int c = 0; c < daTela.columnCount(); ++c) grade.setColumnWidth(c, daTela.columnWidth(c));
  grade.horizontalHeader()->setStretchLastSection(daTela.horizontalHeader()->stretchLastSection());
  JanelaDoPisoBench(grade);
  grade.show();
  if (total) {
    JanelaDoPisoBench(*total);
    total->show();
  }
  EsvaziarEventosBench();
  ExigirPisoNaTela(grade, "grid");
  if (total) ExigirPisoNaTela(*total, "total");
}

// One line more in `grade` (its cells' texts), the sale's total in `total`,
// both painted. `seguir`: the line shown as a screen whose grid follows the
// line it posted shows it, made the current line, which lays the grid out
// for it and scrolls down to it (before, the line was left below the
// grid's bottom once the grid was full, and its layout to a later turn,
// outside the floor's time); otherwise the grid stays on its first lines,
// as the fuel screen's does.
inline void DesenharLinhaTela(TGradeTelaPiso& grade, int i, QLabel* total, double valorTotal, bool seguir) {
  const int linha = grade.rowCount();
  grade.insertRow(linha);
  for (int c = 0; c < grade.columnCount(); ++c)
    grade.setItem(linha, c, new QTableWidgetItem(QStringLiteral("PRODUTO %1").arg(i)));
  if (seguir) grade.setCurrentCell(linha, 0);
  if (total) total->setText(QString::number(valorTotal, 'f', 2));
  PintarPendentesBench();
}

// With VARNEL_BENCH_PINTURAS set, what a step painted, printed at its end
// (each widget by class, name, parent and window, its paints and their
// area), to see what a step draws beyond its own lines.
class TPinturasDoPasso : public QObject {
public:
  explicit TPinturasDoPasso(bool imprimir) : m_ligado(imprimir && qEnvironmentVariableIsSet("VARNEL_BENCH_PINTURAS")) {
    if (m_ligado) qApp->installEventFilter(this);
  }
  ~TPinturasDoPasso() override {
    if (!m_ligado) return;
    qApp->removeEventFilter(this);
    for (const auto& [nome, p] : m_pinturas) fprintf(stderr, "PINTURA %s %d %lld\n", qPrintable(nome), p.first, p.second);
  }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::Paint) return false;
    const QRect r = static_cast<QPaintEvent*>(e)->rect();
    QString nome = QString::fromLatin1(o->metaObject()->className()) + QLatin1Char(':') + o->objectName();
    if (const auto* w = qobject_cast<QWidget*>(o); w && w->parentWidget())
      nome += QStringLiteral(" em ") + QString::fromLatin1(w->parentWidget()->metaObject()->className()) +
              QLatin1Char(':') + w->parentWidget()->objectName() + QStringLiteral(" na janela ") +
              QString::fromLatin1(w->window()->metaObject()->className());
    auto& p = m_pinturas[nome];
    ++p.first;
    p.second += qint64(r.width()) * r.height();
    return false;
  }

private:
  bool m_ligado;
  std::map<QString, std::pair<int, qint64>> m_pinturas;
};
