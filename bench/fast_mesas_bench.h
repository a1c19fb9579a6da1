// What the benchmarks of the fast-food panel's "Mesas" page share: the
// panel opened on that page, and the floor's plain list of captioned icons
// on the screen at the size of the panel's table list.
#pragma once

#include <benchmark/benchmark.h>

#include <QListWidget>
#include <QPixmap>
#include <QTabWidget>

#include "restaurant/telas/restaurante.h"
#include "salao_bench.h"

inline TRestaurante& FastNaPaginaMesas(benchmark::State& state) {
  TRestaurante& salao = *TRestaurante::AbrirFastFood();
  salao.PgFastGrid->setCurrentWidget(salao.PgMesas);
  if (!salao.ModoMesaFast()) state.SkipWithError("a página Mesas não abriu");
  return salao;
}

// `lista` shown beside `modelo` as it is; the icon its items take.
inline QIcon ListaDoPiso(QListWidget& lista, const QListWidget& modelo) {
  lista.setViewMode(QListView::IconMode);
  lista.setIconSize(modelo.iconSize());
  lista.resize(modelo.size());
  JanelaDoPisoBench(lista);
  lista.show();
  ExigirPisoNaTela(lista, "list");
  QPixmap figura(40, 40);
  figura.fill(Qt::green);
  return QIcon(figura);
}
