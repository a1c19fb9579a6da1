// The report engine over a 15,000-row column list (about 300 pages): laying
// it out and exporting it to PDF, next to the same rows drawn as plain text
// lines into a PDF in the same run (the floor; goal within 2x). Then a page
// turn in the preview's page viewer next to painting one stored page (goal
// within 1.5x: pages are stored, never laid out again).
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>

#include "bench_servidor.h"
#include "piso_pdf.h"
#include "printing/regras/saida_relatorio.h"
#include "printing/telas/visor_paginas.h"
#include "reports/generico01.h"

namespace {

const int kLinhasLista = TamanhoBench(15000, 150);
QString g_pastaLista;

void criarLista(TConexao& c) {
  c.Executar(QStringLiteral("drop table if exists itens"));
  c.Executar(QStringLiteral("create table itens (codigo int primary key, nome varchar(60), valor double, data date)"));
  c.Executar(QStringLiteral("insert into itens select seq, concat('PRODUTO NUMERO ',seq), seq * 1.25, "
                            "'2026-01-01' + interval seq mod 300 day from seq_1_to_%1")
                 .arg(kLinhasLista));
}

// The list's rows (opened into `q`) and its four columns.
TGenerico01& montarLista(TConsulta& q) {
  TFormProceda& p = *FormProceda;
  criarLista(p.VarnelRede);
  q.SetSQL(QStringLiteral("select * from itens order by codigo"));
  q.Open();
  TGenerico01& g = CriarGenerico01();
  g.Limpar();
  g.TituloPrincipal->setText(QStringLiteral("Itens"));
  g.DefinirColuna(1, QStringLiteral("Código"), 80, QStringLiteral("codigo"), Qt::AlignRight);
  g.DefinirColuna(2, QStringLiteral("Nome"), 300, QStringLiteral("nome"));
  g.DefinirColuna(3, QStringLiteral("Valor"), 100, QStringLiteral("valor"), Qt::AlignRight);
  g.DefinirColuna(4, QStringLiteral("Data"), 100, QStringLiteral("data"));
  return g;
}

void ListaParaPdf(benchmark::State& state) {
  TConsulta q(&FormProceda->VarnelRede);
  TGenerico01& g = montarLista(q);
  const TDadosDaLista dados(*g.PrGenerico01, q);
  const QString pdf = g_pastaLista + QStringLiteral("/lista.pdf");
  const QString piso = g_pastaLista + QStringLiteral("/piso.pdf");
  for (auto _ : state) {
    int paginas = 0;
    const double motor = MedirSegundos([&] {
      g.PrGenerico01->Prepare();
      const TPaginasRelatorio& folhas = g.PrGenerico01->Paginas();
      paginas = folhas.Quantidade();
      ExportarPdf(folhas, 1, folhas.UltimaPagina(), pdf, nullptr);
    });
    // The floor: the rows' texts as plain lines, 55 a page.
    const double chao = PisoPdfEmLinhas(q, g.Colunas(), piso, 55);
    state.SetIterationTime(motor);
    state.counters["motor_ms"] = motor * 1e3;
    state.counters["piso_ms"] = chao * 1e3;
    state.counters["razao"] = chao > 0 ? motor / chao : 0;
    state.counters["paginas"] = paginas;
  }
}

void VirarPagina(benchmark::State& state) {
  TConsulta q(&FormProceda->VarnelRede);
  TGenerico01& g = montarLista(q);
  const TDadosDaLista dados(*g.PrGenerico01, q);
  g.PrGenerico01->Prepare();
  const TPaginasRelatorio folhas = g.PrGenerico01->Paginas();
  TVisorPaginas visor;
  visor.resize(1366, 700);
  visor.DefinirPaginas(&folhas);
  visor.DefinirZoom(100);
  visor.show();
  QImage imagem(visor.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
  int pagina = 1;
  for (auto _ : state) {
    const double virar = MedirSegundos([&] {
      for (int i = 0; i < 50; ++i) {
        pagina = pagina % folhas.Quantidade() + 1;
        visor.IrPara(pagina);
        visor.viewport()->render(&imagem);
      }
    });
    const double pintar = MedirSegundos([&] {
      for (int i = 0; i < 50; ++i) {
        imagem.fill(Qt::white);
        QPainter pintor(&imagem);
        folhas.Pagina(1 + i % folhas.Quantidade())->Pintar(&pintor);
      }
    });
    state.SetIterationTime(virar);
    state.counters["virar_ms"] = virar * 1e3 / 50;
    state.counters["pintar_ms"] = pintar * 1e3 / 50;
    state.counters["razao"] = pintar > 0 ? virar / pintar : 0;
  }
}

BENCHMARK(ListaParaPdf)->Iterations(VezesBench(2))->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(VirarPagina)->Iterations(VezesBench(3))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("bench_relatorio_lista"), g_pastaLista,
                                    [](TFormProceda&) {});
}
