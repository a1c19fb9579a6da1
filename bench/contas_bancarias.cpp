// The bank-account tools over a large ledger, each next to its necessary
// floor written bare, in turns, with the statements of both:
// - RecalculoSaldos: the balance rebuild of 30 accounts over 200,000
//   `recpag` and 100,000 archived `hstconta` rows (the window's two steps:
//   the archived balances, then the period's). Floor: the archive's money
//   in and out per account in one grouped select, the account register,
//   the ledger's ten sums per account in one grouped select, and the work
//   table rewritten with the rows in one transaction (delete, one insert):
//   7 statements. Goals: within 1.5x, 12 statements: the archived balances
//   are kept in the work table at its cents by the hub's own step (the
//   table's presence checked, emptied, written, their total read back for
//   that step's callers: 4) and read back by the period's rebuild (1).
// - ExtratoAnual: a one-year statement of one account written into its
//   work table. Floor: the account's lines of the year made and numbered
//   with their running balance by the server into the work table, in one
//   statement, after the table emptied and the session read committed: 3
//   statements. Goals: within 1.5x, 5 statements (the work table emptied
//   and written in one transaction, so that a failed write leaves it
//   empty). Beside it the road of a ledger on
//   another server (lines read and sent back) and the query alone.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "bench_servidor.h"
#include "par_comandos.h"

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


// The rebuild's necessary work, bare: three grouped reads and the rows
// written in one transaction (`linhas`: the rows the rebuild wrote).
void PisoSaldos(TConexao& rede, TConexao& tmp, const QStringList& linhas) {
  for (const char* sql :
       {"select clienteconta,sum(if(tipo='4',valorreal,0)),sum(if(tipo in ('3','6'),valorreal,0)) from hstconta where "
        "tipo in ('3','4','6') and coalesce(TipoLancamento,'')<>'DISTRIBUIDO' group by clienteconta",
        "select clienteconta,empresa,limite,lastro,tipo,ativa from conta order by recno",
        "select clienteconta,sum(case when tipo in ('2','4') and datapagamento>='2025-01-01' and "
        "datapagamento<='2025-12-31' then valorreal end),sum(case when tipo in ('1','3','5','6') and "
        "datapagamento>='2025-01-01' and datapagamento<='2025-12-31' then valorreal end),sum(case when tipo in "
        "('1','3','5','6') and datapagamento<='2025-12-31' and conciliado='SIM' then valorreal end),sum(case when "
        "tipo in ('2','4') and datapagamento<='2025-12-31' and conciliado='SIM' then valorreal end),sum(case when "
        "tipo in ('1','3','5','6') and datapagamento<='2025-12-31' then valorreal end),sum(case when tipo in "
        "('2','4') and datapagamento<='2025-12-31' then valorreal end),sum(case when tipo='2' and "
        "datavencimento<='2025-12-31' and conciliado='NÃO' then valorprevisto end),sum(case when tipo in ('1','5') "
        "and datavencimento<='2025-12-31' and conciliado='NÃO' then valorprevisto end),sum(case when tipo='2' and "
        "datavencimento<='2025-12-31' and conciliado='NÃO' and datavencimento<'2025-06-30' then valorprevisto end),"
        "sum(case when tipo in ('1','5') and datavencimento<='2025-12-31' and conciliado='NÃO' and "
        "datavencimento<'2025-06-30' then valorprevisto end) from recpag where "
        "coalesce(TipoLancamento,'')<>'DISTRIBUIDO' group by clienteconta"}) {
    TConsulta c(&rede);
    c.SetSQL(QString::fromUtf8(sql));
    c.Open();
    double soma = 0;
    for (; !c.Eof(); c.Next()) soma += c.Fields(1).AsFloat();
    benchmark::DoNotOptimize(soma);
  }
  TTransacao t(tmp);
  tmp.Executar(QStringLiteral("delete from saldo"));
  tmp.Executar(QStringLiteral("insert into saldo (ClienteConta,Empresa,limite,lastro,Entrada,Saida,EntradaConciliada,"
                              "SaidaConciliada,EntradaNaoConciliada,SaidaNaoConciliada,Saldo,SaldoRealizado,"
                              "SaldoNaoConciliado,SaldoRealComLimite,SaldoFuturoComLimite,SaldoRealComLastro,"
                              "SaldoFuturoComLastro,Recebervencido,Pagarvencido) values ") +
               linhas.join(QLatin1Char(',')));
  t.Confirmar();
}

void RecalculoSaldos(benchmark::State& state) {
  TFormProceda& p = *FormProceda;
  TContasBancariasDados dados(p.VarnelRede, p.Tmp);
  TContasBancariasDados::TPedidoSaldo pedido;
  pedido.Inicio = QDate(2025, 1, 1);
  pedido.Fim = QDate(2025, 12, 31);
  pedido.Hoje = QDate(2025, 6, 30);
  const auto recalcular = [&] {
    GenericoDb->SaldoHistorico(QString(), QString(), QString());
    return dados.RecalcularSaldos(pedido).size();
  };
  // The rows the rebuild writes, for the floor's insert.
  recalcular();
  QStringList linhas;
  {
    TConsulta q(&p.Tmp);
    q.SetSQL(QStringLiteral("select ClienteConta,Empresa,limite,lastro,Entrada,Saida,EntradaConciliada,SaidaConciliada,"
                            "EntradaNaoConciliada,SaidaNaoConciliada,Saldo,SaldoRealizado,SaldoNaoConciliado,"
                            "SaldoRealComLimite,SaldoFuturoComLimite,SaldoRealComLastro,SaldoFuturoComLastro,"
                            "Recebervencido,Pagarvencido from saldo"));
    q.Open();
    for (; !q.Eof(); q.Next()) {
      QStringList v{TextoSql(q.Fields(0).AsString()), TextoSql(q.Fields(1).AsString())};
      for (int i = 2; i < q.FieldCount(); ++i) v << QString::fromLatin1(q.Fields(i).AsBytes().isEmpty() ? "0" : q.Fields(i).AsBytes());
      linhas << QLatin1Char('(') + v.join(QLatin1Char(',')) + QLatin1Char(')');
    }
  }
  TParComandos par(p.VarnelRede);
  size_t quantas = 0;
  for (auto _ : state) {
    par.Medir([&] { quantas = recalcular(); }, [&] { PisoSaldos(p.VarnelRede, p.Tmp, linhas); });
    state.SetIterationTime(par.Caminho());
  }
  par.Relatar(state, 1.5, 12);
  state.counters["linhas"] = double(quantas);
}

// Seconds a query takes, its rows read.
double SegundosDaConsulta(TConexao& conexao, const QString& sql) {
  return MedirSegundos([&] {
    TConsulta c(&conexao);
    c.SetSQL(sql);
    c.Open();
  });
}

// The statement's necessary work, bare: the work table emptied, the
// session read committed, and the year's lines of the account made,
// numbered and summed by the server into the work table in one statement
// (the statement's own insert, as the statement sent it: its lines' text is
// the work the server does).
void PisoExtrato(TConexao& tmp, const QByteArray& insercao) {
  tmp.Executar(QStringLiteral("delete from extrat"));
  tmp.Executar(QStringLiteral("set transaction isolation level read committed"));
  tmp.ExecutarLatin1(insercao);
}

// The statement, each time next to its floor measured right before it.
void ExtratoAnual(benchmark::State& state) {
  TFormProceda& p = *FormProceda;
  TContasBancariasDados dados(p.VarnelRede, p.Tmp);
  const QDate inicio(2025, 1, 1), fim(2025, 12, 31);
  const QString conta = QStringLiteral("CONTA 07");
  TContasBancariasDados::TPedidoExtrato pedido;
  pedido.Conta = conta;
  pedido.Inicio = inicio;
  pedido.Fim = fim;
  QByteArray insercao;
  {
    TComandosDoPasso gravados;
    SondaDoBanco().AoEnviar = [&](const TConexao&, const QByteArray& sql) {
      if (sql.startsWith("insert into extrat")) insercao = sql;
    };
    dados.MontarExtrato(pedido);
    SondaDoBanco().AoEnviar = nullptr;
  }
  TParComandos par(p.VarnelRede);
  for (auto _ : state) {
    pedido.NoServidor = true;
    int linhas = 0;
    par.Medir([&] { linhas = dados.MontarExtrato(pedido); }, [&] { PisoExtrato(p.Tmp, insercao); });
    // The road of a ledger on another server: the lines read, made here and
    // sent back.
    pedido.NoServidor = false;
    state.counters["extrato_duas_vias_ms"] = 1e3 * MedirSegundos([&] { dados.MontarExtrato(pedido); });
    // The statement's own query alone.
    state.counters["consulta_ms"] =
        1e3 * SegundosDaConsulta(
                  p.VarnelRede,
                  QStringLiteral("select Recno,Empresa,Tipo,CustoPrincipal,CustoSecundario,Historico,FormaPagamento,"
                                 "DataVencimento,ValorPrevisto,DataPagamento,ValorReal,NumeroDocumento,Conciliado "
                                 "from recpag where coalesce(TipoLancamento,'')<>'DISTRIBUIDO' and Tipo<>'0' and "
                                 "ClienteConta='CONTA 07' and (DataPagamento>='2025-01-01' and "
                                 "DataPagamento<='2025-12-31' and ValorReal>0) order by recno"));
    state.SetIterationTime(par.Caminho());
    state.counters["linhas"] = double(linhas);
  }
  par.Relatar(state, 1.5, 5);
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
