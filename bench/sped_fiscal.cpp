// The SPED Fiscal file of a month on a shop's volume, on a private database
// server of its own: 5,000 products, two fiscal printers with a reduction Z
// a day, coupons of two lines each, and 2,000 invoices of five lines (sales
// and purchases). The file holds blocks 0, C, E, H, 1 and 9.
//
// - ArquivoDoMes: the whole generation at 15,000 and then 30,000 coupons,
//   then at 30,000 with four times the products and invoices (20,000 and
//   8,000; goal: under 5 s), next to its necessary floor (kPisoSped in
//   mes_fiscal_bench.h: the 7 selects a careful hand sends for the file,
//   by the bare client, each row streamed field by field to a file), in
//   turns with it over three rounds. Reports the medians, their ratio and
//   the range of the rounds' ratios, the statements sent beside the floor's,
//   the peak memory of the generation at each size (it must not grow with
//   the records: they are streamed, not held) and block H's own stage
//   apart. The generation runs as the window runs it: the inventory and the
//   coupon sums read ahead, each on a connection and a thread of its own,
//   while blocks 0 and C are worked out (the floor's selects go one after
//   the other on one connection). Goals: within 1.5x the floor (a run over 10 s fails) and 35
//   statements at every size, none of them growing with the month: the
//   floor's 7 (products, invoices, their lines, reductions, the two coupon
//   sums, the inventory), the invoices and their lines read per table
//   (`venda`, `os`, `moviment`: 4 more), and beside them, one each: the
//   company, its SPED settings, its city's code and its
//   accountant (4; block 0), the parties the invoices name in each of the
//   three tables and their registers as customers and suppliers (5; 0150),
//   the cities, countries, units, natures and tanks the records code (5),
//   the invoices' NF-e keys and answers, their titles (the payment
//   indicator), the company's tax options and its state's margin (4; C100),
//   the printers (C400), the tanks of block 1, the ICMS-ST by state the
//   block C wrote (E200) and the tables the recount reads (4), and the
//   benchmark's own making of that ICMS-ST work table (2).
//   VARNEL_ETAPAS=1 prints the time of each stage, VARNEL_COMANDOS=1 the
//   statements that took longest.
//
//   build/bin/bench_sped_fiscal
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>
#include <cstdio>

#include "bench_servidor.h"
#include "mes_fiscal_bench.h"
#include "fiscal_files/dados/preenchimento_sped_dados.h"
#include "fiscal_files/telas/tabelas_sped.h"
#include "fiscal_files/sped/vnl_sped_fiscal.h"
#include "platform/banco.h"
#include "schema/generico_db.h"

namespace {

// The month's file: blocks 0, C (invoices, printers, item summary), E, H
// (the inventory, timed into `inventario`), 1 and 9.
double gerarSped(double& inventario) {
  TFormProceda& p = *FormProceda;
  p.VarnelLocal.Executar(QStringLiteral("drop table if exists icmssttemp"));
  p.VarnelLocal.Executar(QStringLiteral("create table icmssttemp (recno int auto_increment primary key, uf varchar(2), "
                                        "vlentrada double(14,4), vlsaida double(14,4))"));
  return MedirSegundos([&] {
    TExecucaoSped execucao;
    execucao.Inicio = QDate(2013, 5, 1);
    execucao.Fim = QDate(2013, 5, 31);
    execucao.Tipos = QStringLiteral("12");
    execucao.EmpresaCaixa = execucao.EmpresaPadrao = QStringLiteral("LOJA");
    execucao.Bloco0 = true;
    execucao.PerfilA = false;
    TVnlSPEDFiscal sped;
    sped.SetPath(g_pastaSped + QStringLiteral("/"));
    sped.SetArquivo(QStringLiteral("SpedFiscal.txt"));
    sped.SetDT_INI(execucao.Inicio);
    sped.SetDT_FIN(execucao.Fim);
    TPreenchimentoSpedDados dados(p.VarnelRede, p.VarnelLocal, sped, execucao);
    QElapsedTimer relogio;
    relogio.start();
    const auto etapa = [&relogio](const char* nome) {
      if (qEnvironmentVariableIsSet("VARNEL_ETAPAS")) fprintf(stderr, "%s %lld ms\n", nome, relogio.restart());
    };
    const SaldosInventarioSped saldos = [](const QDate& data, const QString& filtro, TConexao& c) {
      return TGenericoDb().SaldosRecontados(data.toString(Qt::ISODate), filtro, QStringLiteral("FISCAL"), &c);
    };
    dados.PreencherBloco0();
    dados.AdiantarInventario(execucao.Fim, saldos);
    etapa("bloco 0");
    sped.IniciaGeracao();
    dados.AdiantarCuponsFiscais();
    dados.PreencherBlocoC();
    etapa("bloco C");
    dados.PreencherCuponsFiscais();
    etapa("cupons");
    dados.PreencherBloco1();
    dados.PreencherBlocoE(false, false, false);
    etapa("blocos 1 e E");
    inventario = MedirSegundos([&] { dados.PreencherBlocoH(execucao.Fim, saldos); });
    etapa("bloco H");
    sped.GerarArquivo();
    etapa("arquivo");
  });
}

void ArquivoDoMes(benchmark::State& state) {
  mesSped(int(state.range(1)), int(state.range(0)));
  for (auto _ : state) {
    const double arquivo = MedirArquivoDoMes(state, gerarSped, QStringLiteral("SpedFiscal.txt"), kPisoSped, 35);
    if (arquivo > 10) state.SkipWithError("the month's file took more than 10 s");
  }
}

BENCHMARK(ArquivoDoMes)->Apply(TamanhosDoMesSped);

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("benchsped"), g_pastaSped, [](TFormProceda&) {});
}
