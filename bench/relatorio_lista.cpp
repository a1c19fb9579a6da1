// The report engine over a 15,000-row column list (about 300 pages, with
// formats, a formula column and shaded rows): laying it out and exporting it
// to PDF, next to the same rows drawn as plain text lines into a PDF in the
// same run, in turns over three rounds (the floor; goal within 2x of the
// medians). The grouped list the same way: 5,000
// masters with 20,000 detail rows in their boxes, against the same lines
// drawn plain (goal within 2x). Then a page turn in the preview's page
// viewer next to painting one stored page (goal within 1.5x: pages are
// stored, never laid out again).
#include <QImage>
#include <functional>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>

#include "bench_servidor.h"
#include "piso_pdf.h"
#include "printing/regras/saida_relatorio.h"
#include "printing/telas/visor_paginas.h"
#include "reports/generico01.h"
#include "reports/generico02.h"
#include "shared/dados/configuracao.h"

namespace {

const int kLinhasLista = TamanhoBench(15000, 150);
const int kMestres = TamanhoBench(5000, 50);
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
  // Formats by keyword and by the field, a formula column, shaded rows.
  q.SetOrigin(QStringLiteral("valor"), QStringLiteral("#,##0.00"));
  g.Db(4)->HelpKeyword = QStringLiteral("DD/MM/AA");
  g.Lb(6)->setText(QStringLiteral("Dobro"));
  g.Lb(6)->setFixedWidth(100);
  g.Db(6)->setFixedWidth(100);
  g.Db(6)->DataFormula = QStringLiteral("if(valor>10,valor*2,0)");
  g.Db(6)->DisplayMask = QStringLiteral("#,##0.00");
  ImprimeAmarelo = true;
  return g;
}

void ListaParaPdf(benchmark::State& state) {
  TConsulta q(&FormProceda->VarnelRede);
  TGenerico01& g = montarLista(q);
  const TDadosDaLista dados(*g.PrGenerico01, q);
  const QString pdf = g_pastaLista + QStringLiteral("/lista.pdf");
  const QString piso = g_pastaLista + QStringLiteral("/piso.pdf");
  // The floor: the rows' texts as plain lines, 55 a page.
  for (auto _ : state) RodadaListaPdf(state, g, q, pdf, piso, 55);
}

// 5,000 masters of four detail rows each, every master in its box.
void ListaSecoesParaPdf(benchmark::State& state) {
  TFormProceda& p = *FormProceda;
  p.VarnelRede.Executar(QStringLiteral("drop table if exists grupos_bench"));
  p.VarnelRede.Executar(QStringLiteral("create table grupos_bench (descricao varchar(20) primary key)"));
  p.VarnelRede.Executar(QStringLiteral("insert into grupos_bench select concat('GRUPO ',lpad(seq,5,'0')) "
                                       "from seq_1_to_%1").arg(kMestres));
  p.VarnelRede.Executar(QStringLiteral("drop table if exists itens_bench"));
  p.VarnelRede.Executar(QStringLiteral("create table itens_bench (codigo int primary key, grupo varchar(20), "
                                       "nome varchar(60), valor double)"));
  p.VarnelRede.Executar(QStringLiteral("insert into itens_bench select seq, concat('GRUPO ',lpad((seq-1) div 4 + 1,5,'0')), "
                                       "concat('PRODUTO NUMERO ',seq), seq * 1.25 from seq_1_to_%1").arg(kMestres * 4));
  TConsulta mestre(&p.VarnelRede), detalhe(&p.VarnelRede);
  mestre.SetSQL(QStringLiteral("select * from grupos_bench order by descricao"));
  mestre.Open();
  detalhe.SetSQL(QStringLiteral("select * from itens_bench order by grupo, codigo"));
  detalhe.Open();
  TGenerico02& g = CriarGenerico02();
  TRelatorioSecoes& r = *g.PrGenerico02;
  r.Limpar();
  g.TituloPrincipal->setText(QStringLiteral("Itens por Grupo"));
  g.MasterLabel->setText(QStringLiteral("Grupo:"));
  g.MasterDb->setToolTip(QStringLiteral("descricao"));
  r.DefinirColuna(1, QStringLiteral("Código"), 80, QStringLiteral("codigo"), Qt::AlignRight);
  r.DefinirColuna(2, QStringLiteral("Nome"), 300, QStringLiteral("nome"));
  r.DefinirColuna(3, QStringLiteral("Valor"), 100, QStringLiteral("valor"), Qt::AlignRight);
  g.SomaParcial1->DataField = QStringLiteral("valor");
  g.SomaParcialLabel1->setText(QStringLiteral("Total do Grupo:"));
  r.Mestre = &mestre;
  r.Detalhe = &detalhe;
  r.DetalheSecao = QStringLiteral("grupo");
  r.MestreSecao = QStringLiteral("descricao");
  const QString pdf = g_pastaLista + QStringLiteral("/secoes.pdf");
  const QString piso = g_pastaLista + QStringLiteral("/secoes_piso.pdf");
  for (auto _ : state) {
    int paginas = 0;
    double layout = 0;
    TParPiso par;
    for (int rodada = 0; rodada < VezesBench(3); ++rodada)
      par.Medir(
          [&] {
            layout += MedirSegundos([&] { r.Prepare(); });
            const TPaginasRelatorio& folhas = r.Paginas();
            paginas = folhas.Quantidade();
            ExportarPdf(folhas, 1, folhas.UltimaPagina(), pdf, nullptr);
          },
          // The floor: each master and its rows as plain lines.
          [&] {
            LinhasPlanas(piso, 55, false, [&](const std::function<void(const QString&)>& linha) {
              detalhe.First();
              for (mestre.First(); !mestre.Eof(); mestre.Next()) {
                const QString grupo = TextoCampoRelatorio(mestre, QStringLiteral("descricao"));
                linha(QStringLiteral("Grupo: ") + grupo);
                for (; !detalhe.Eof() && TextoCampoRelatorio(detalhe, QStringLiteral("grupo")) == grupo; detalhe.Next())
                  linha(TextoCampoRelatorio(detalhe, QStringLiteral("codigo")) + QStringLiteral("   ") +
                        TextoCampoRelatorio(detalhe, QStringLiteral("nome")) + QStringLiteral("   ") +
                        TextoCampoRelatorio(detalhe, QStringLiteral("valor")));
              }
            });
          });
    state.SetIterationTime(par.Caminho());
    par.Relatar(state);
    state.counters["paginas"] = paginas;
    // The share of the layout (pages of lines) in the list's time.
    state.counters["ms_layout"] = layout * 1e3 / VezesBench(3);
  }
  r.Mestre = r.Detalhe = nullptr;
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
    TParPiso par;
    for (int rodada = 0; rodada < VezesBench(3); ++rodada)
      par.Medir(
          [&] {
            for (int i = 0; i < 50; ++i) {
              pagina = pagina % folhas.Quantidade() + 1;
              visor.IrPara(pagina);
              visor.viewport()->render(&imagem);
            }
          },
          // The floor: a stored page painted.
          [&] {
            for (int i = 0; i < 50; ++i) {
              imagem.fill(Qt::white);
              QPainter pintor(&imagem);
              folhas.Pagina(1 + i % folhas.Quantidade())->Pintar(&pintor);
            }
          });
    state.SetIterationTime(par.Caminho());
    par.Relatar(state, std::string(), 50);
  }
}

BENCHMARK(ListaParaPdf)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ListaSecoesParaPdf)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(VirarPagina)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("bench_relatorio_lista"), g_pastaLista,
                                    [](TFormProceda&) {});
}
