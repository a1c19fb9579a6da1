// The Sintegra file of a month on a shop's volume: the month of the SPED
// benchmark (5,000 products, two fiscal printers with a reduction Z a day,
// 2,000 invoices of five lines, coupons of two lines), with the inventory.
//
// - ArquivoDoMes: the whole generation at 15,000 and then 30,000 coupons,
//   then at 30,000 with four times the products and invoices, next to its
//   necessary floor (kPisoSintegra in mes_fiscal_bench.h: the 5 selects a
//   careful hand sends for the file, by the bare client, each row streamed
//   field by field to a file), in turns with it over three rounds. Reports
//   the medians, their ratio and the range of the rounds' ratios, the peak
//   memory of the generation at each size (the period's documents and their
//   lines are streamed and the invoices' copy kept in memory, about 200
//   bytes a line; the coupons' lines are kept as numbers, about 24 bytes a
//   line, for records 60D and 60I), the statements sent beside the floor's
//   and record 74's own stage apart (the inventory is read ahead, on a
//   connection and a thread of its own, while the documents are collected;
//   the floor's selects go one after the other on one connection). Goals: within 1.5x the floor and
//   17 statements at every size: the floor's 5 (products, documents, their
//   lines, reductions, the inventory), and beside them, one each: the
//   company (10, 11), the tax situations, whether there are NF-e rows and
//   their answers, the service orders and their lines (2), the fuel table's
//   check, the parties of the month (2, cached), the printers' register (2
//   printers, cached) and the tables the recount reads, 17 in all (the
//   streamed reads' two connections and the inventory's are kept open
//   between runs).
//   VARNEL_ETAPAS=1 prints the time of each stage, VARNEL_COMANDOS=1 the
//   statements that took longest.
//
//   build/bin/bench_sintegra
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <cstdio>

#include "fiscal_files/dados/gerador_sintegra.h"
#include "fiscal_files/telas/frm_rel_sintegra_atual.h"
#include "mes_fiscal_bench.h"
#include "schema/calculo_icms.h"
#include "schema/generico_db.h"

namespace {

double gerarSintegraBench(double& inventario) {
  TFormProceda& p = *FormProceda;
  return MedirSegundos([&] {
    OpcoesSintegra op;
    op.Inicio = QDate(2013, 5, 1);
    op.Fim = QDate(2013, 5, 31);
    op.Inventario = true;
    op.DataInventario = op.Fim;
    TGeradorSintegra g(p.VarnelRede, p.Tmp, op);
    g.PrepararLinhasDeTrabalho = [&p] { PrepararTabelasSintegra(p.Tmp); };
    g.CalcularIcms = [](const QString& tabela, const QString& parte, const QString& empresa, const QString& numero,
                        double acrescimo, double importacao, TConexao& conexao) {
      return TGenericoDb().CalcularIcms(tabela, parte, empresa, numero, QString::number(acrescimo),
                                        QString::number(importacao), QString(), &conexao);
    };
    g.Saldos = [](const QDate& data, const QString& filtro, TConexao& c) {
      return TGenericoDb().SaldosRecontados(data.toString(Qt::ISODate), filtro, QStringLiteral("FISCAL"), &c);
    };
    QElapsedTimer relogio;
    relogio.start();
    QString etapa = QStringLiteral("coleta");
    g.AoMudarEtapa = [&](const QString& proxima) {
      const qint64 ms = relogio.restart();
      if (qEnvironmentVariableIsSet("VARNEL_ETAPAS")) fprintf(stderr, "%s %lld ms\n", qPrintable(etapa), ms);
      // The inventory's record 74, timed apart.
      if (etapa == QLatin1String("Tipo 74")) inventario = double(ms) / 1000;
      etapa = proxima;
    };
    g.Gerar(g_pastaSped + QStringLiteral("/sintegra.txt"));
  });
}

void ArquivoDoMes(benchmark::State& state) {
  mesSped(int(state.range(1)), int(state.range(0)));
  for (auto _ : state) {
    MedirArquivoDoMes(state, gerarSintegraBench, QStringLiteral("sintegra.txt"), kPisoSintegra, 17);
  }
}

BENCHMARK(ArquivoDoMes)->Apply(TamanhosDoMesSped);

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("benchsintegra"), g_pastaSped, [](TFormProceda&) {});
}
