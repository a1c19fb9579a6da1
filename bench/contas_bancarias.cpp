// The bank-account tools over a large ledger: the balance rebuild of 30
// accounts over 200,000 `recpag` and 100,000 archived `hstconta` rows, and a
// one-year statement of one account; each next to its floor, the same
// grouped sums and listing query sent bare in the same run, right before
// it (the medians, their ratio and the range of the runs' own ratios); the
// goal is within 1.5x of the floor. The statement also reports the road of
// a ledger on another server (lines read and sent back) and its query
// alone.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "bench_servidor.h"

#include "finance/dados/contas_bancarias_dados.h"
#include "schema/generico_db.h"

namespace {

const int kTitulosBench = TamanhoBench(200000, 2000), kArquivadosBench = TamanhoBench(100000, 1000), kContasBench = TamanhoBench(30, 6);

void PrepararContasBench(TConexao& c) {
  c.Executar(QStringLiteral("insert into conta (clienteconta,ativa,limite,lastro,tipo,empresa) select "
                            "concat('CONTA ',lpad(seq,2,'0')),'S',seq*100,0,'C','LOJA' from seq_1_to_%1")
                 .arg(kContasBench));
  const QString colunas = QStringLiteral(
      "(Empresa,Tipo,Cliente,Documento,DataDocumento,DaTaVencimento,ValorPrevisto,DataPagamento,ValorReal,"
      "TipoLancamento,Conciliado,ClienteConta,Historico,FormaPagamento) select 'LOJA', elt(1 + seq mod 6,'1','2','3',"
      "'4','5','6'), concat('CLIENTE ',seq mod 500), concat('DC-',seq), '2024-01-01' + interval seq mod 700 day, "
      "'2024-01-01' + interval seq mod 730 day, 10 + seq mod 900, if(seq mod 6 in (2,3,5), '2024-01-01' + "
      "interval seq mod 730 day, null), if(seq mod 6 in (2,3,5), 10 + seq mod 900, 0), if(seq mod 50=0,"
      "'DISTRIBUIDO','NORMAL'), if(seq mod 3=0,'SIM','NÃO'), concat('CONTA ',lpad(1 + (seq div 7) mod %2,2,'0')), "
      "'MENSALIDADE', 'DINHEIRO' from seq_1_to_%1");
  c.Executar(QStringLiteral("insert into recpag ") + colunas.arg(kTitulosBench).arg(kContasBench));
  c.Executar(QStringLiteral("insert into hstconta ") + colunas.arg(kArquivadosBench).arg(kContasBench));
}


void RecalculoSaldos(benchmark::State& state) {
  TFormProceda& p = *FormProceda;
  TContasBancariasDados dados(p.VarnelRede, p.Tmp);
  TContasBancariasDados::TPedidoSaldo pedido;
  pedido.Inicio = QDate(2025, 1, 1);
  pedido.Fim = QDate(2025, 12, 31);
  pedido.Hoje = QDate(2025, 6, 30);
  TParPiso par;
  for (auto _ : state) {
    size_t linhas = 0;
    const double recalculo = MedirSegundos([&] {
      GenericoDb->SaldoHistorico(QString(), QString(), QString());
      linhas = dados.RecalcularSaldos(pedido).size();
    });
    // The floor: the archived sums and the ten grouped sums, bare.
    const double piso = MedirSegundos([&] {
      TConsulta c(&p.VarnelRede);
      c.SetSQL(QStringLiteral("select clienteconta,sum(if(tipo='4',valorreal,0)),sum(if(tipo in ('3','6'),valorreal,"
                              "0)) from hstconta where tipo in ('3','4','6') and tipolancamento<>'DISTRIBUIDO' "
                              "group by clienteconta"));
      c.Open();
      const char* somas[] = {
          "sum(valorreal) from recpag where tipo in ('2','4') and datapagamento>='2025-01-01' and "
          "datapagamento<='2025-12-31'",
          "sum(valorreal) from recpag where tipo in ('1','3','5','6') and datapagamento>='2025-01-01' and "
          "datapagamento<='2025-12-31'",
          "sum(valorreal) from recpag where tipo in ('1','3','5','6') and datapagamento<='2025-12-31' and "
          "conciliado='SIM'",
          "sum(valorreal) from recpag where tipo in ('2','4') and datapagamento<='2025-12-31' and conciliado='SIM'",
          "sum(valorreal) from recpag where tipo in ('1','3','5','6') and datapagamento<='2025-12-31'",
          "sum(valorreal) from recpag where tipo in ('2','4') and datapagamento<='2025-12-31'",
          "sum(valorprevisto) from recpag where tipo='2' and datavencimento<='2025-12-31' and conciliado='NÃO'",
          "sum(valorprevisto) from recpag where tipo in ('1','5') and datavencimento<='2025-12-31' and "
          "conciliado='NÃO'",
          "sum(valorprevisto) from recpag where tipo='2' and datavencimento<='2025-06-29' and conciliado='NÃO'",
          "sum(valorprevisto) from recpag where tipo in ('1','5') and datavencimento<='2025-06-29' and "
          "conciliado='NÃO'"};
      for (const char* s : somas) {
        c.SetSQL(QStringLiteral("select clienteconta,") + QString::fromUtf8(s) +
                 QStringLiteral(" and tipolancamento<>'DISTRIBUIDO' group by clienteconta"));
        c.Open();
      }
    });
    state.SetIterationTime(recalculo);
    par.Adicionar(recalculo, piso);
    state.counters["linhas"] = double(linhas);
  }
  par.Relatar(state);
}

// Seconds a query takes, its rows read.
double SegundosDaConsulta(TConexao& conexao, const QString& sql) {
  return MedirSegundos([&] {
    TConsulta c(&conexao);
    c.SetSQL(sql);
    c.Open();
  });
}

// The statement, each time next to the floor measured right before it.
void ExtratoAnual(benchmark::State& state) {
  TFormProceda& p = *FormProceda;
  TContasBancariasDados dados(p.VarnelRede, p.Tmp);
  const QDate inicio(2025, 1, 1), fim(2025, 12, 31);
  const QString conta = QStringLiteral("CONTA 07");
  TParPiso par;
  for (auto _ : state) {
    TContasBancariasDados::TPedidoExtrato pedido;
    pedido.Conta = conta;
    pedido.Inicio = inicio;
    pedido.Fim = fim;
    const double piso = SegundosDaConsulta(
        p.VarnelRede, QStringLiteral("select * from recpag where TipoLancamento<>'DISTRIBUIDO' and Tipo<>'0' and "
                                     "ClienteConta='CONTA 07' and DataPagamento>='2025-01-01' and "
                                     "DataPagamento<='2025-12-31' and ValorReal>0"));
    int linhas = 0;
    const double extrato = MedirSegundos([&] { linhas = dados.MontarExtrato(pedido); });
    par.Adicionar(extrato, piso);
    // The road of a ledger on another server: the lines read, made here and
    // sent back.
    pedido.NoServidor = false;
    state.counters["extrato_duas_vias_ms"] = 1e3 * MedirSegundos([&] { dados.MontarExtrato(pedido); });
    // The statement's own query alone, next to the floor.
    state.counters["consulta_ms"] =
        1e3 * SegundosDaConsulta(
                  p.VarnelRede,
                  QStringLiteral("select Recno,Empresa,Tipo,CustoPrincipal,CustoSecundario,Historico,FormaPagamento,"
                                 "DataVencimento,ValorPrevisto,DataPagamento,ValorReal,NumeroDocumento,Conciliado "
                                 "from recpag where coalesce(TipoLancamento,'')<>'DISTRIBUIDO' and Tipo<>'0' and "
                                 "ClienteConta='CONTA 07' and (DataPagamento>='2025-01-01' and "
                                 "DataPagamento<='2025-12-31' and ValorReal>0) order by recno"));
    state.SetIterationTime(extrato);
    state.counters["linhas"] = double(linhas);
  }
  par.Relatar(state);
}

BENCHMARK(RecalculoSaldos)->Iterations(VezesBench(5))->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ExtratoAnual)->Iterations(VezesBench(31))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QString pasta;
  std::unique_ptr<TGenericoDb> modulo;
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("bench_contas_bancarias"), pasta,
                                    [&](TFormProceda& p) {
                                      modulo = std::make_unique<TGenericoDb>();
                                      modulo->CriaRecPag();
                                      modulo->CriaHstConta();
                                      modulo->CriaConta();
                                      modulo->CriaTmpSaldo();
                                      modulo->CriaTmpExtrat();
                                      PrepararContasBench(p.VarnelRede);
                                    });
}
