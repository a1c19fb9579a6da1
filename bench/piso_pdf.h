// The floor of a listing's PDF: the same rows' texts drawn as plain lines
// into a PDF, `porPagina` lines a page; the seconds it took.
#pragma once

#include <QPainter>
#include <QPdfWriter>
#include <functional>

#include "medida_bench.h"
#include "platform/banco.h"
#include "printing/regras/saida_relatorio.h"
#include "reports/generico01.h"

#include <benchmark/benchmark.h>

// Texts handed to `escrever`'s line routine drawn as plain lines into a
// PDF, `porPagina` lines a page.
inline void LinhasPlanas(const QString& pdf, int porPagina, bool paisagem,
                         const std::function<void(const std::function<void(const QString&)>&)>& escrever) {
  QPdfWriter w(pdf);
  w.setResolution(300);
  if (paisagem) w.setPageOrientation(QPageLayout::Landscape);
  QPainter pintor(&w);
  QFont f(QStringLiteral("Liberation Sans"));
  f.setPointSize(paisagem ? 8 : 9);
  pintor.setFont(f);
  const double linha = w.height() / double(porPagina + 5);
  int n = 0;
  escrever([&](const QString& texto) {
    if (n > 0 && n % porPagina == 0) w.newPage();
    pintor.drawText(QPointF(100, linha * (2 + n % porPagina)), texto);
    ++n;
  });
}

inline double PisoPdfEmLinhas(TConsulta& q, const std::vector<TGenerico01::Coluna>& colunas, const QString& pdf,
                              int porPagina, bool paisagem = false) {
  return MedirSegundos([&] {
    LinhasPlanas(pdf, porPagina, paisagem, [&](const std::function<void(const QString&)>& linha) {
      for (q.First(); !q.Eof(); q.Next()) {
        QString texto;
        for (const auto& c : colunas) texto += TextoCampoRelatorio(q, c.Campo) + QStringLiteral("   ");
        linha(texto);
      }
    });
  });
}

// One round of a list laid out and exported to PDF next to its floor (the
// rows as plain lines, `porPagina` a page): the list's time is the round's,
// the counters say both and their ratio. Returns the list's seconds.
inline double RodadaListaPdf(benchmark::State& state, TGenerico01& g, TConsulta& q, const QString& pdf,
                             const QString& piso, int porPagina, bool paisagem = false) {
  int paginas = 0;
  TParPiso par;
  for (int rodada = 0; rodada < VezesBench(3); ++rodada)
    par.Medir(
        [&] {
          g.PrGenerico01->Prepare();
          const TPaginasRelatorio& folhas = g.PrGenerico01->Paginas();
          paginas = folhas.Quantidade();
          ExportarPdf(folhas, 1, folhas.UltimaPagina(), pdf, nullptr);
        },
        [&] { PisoPdfEmLinhas(q, g.Colunas(), piso, porPagina, paisagem); });
  state.SetIterationTime(par.Caminho());
  par.Relatar(state);
  state.counters["paginas"] = paginas;
  return par.Caminho();
}
