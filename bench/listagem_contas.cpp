// The ledger listing over 200,000 `recpag` rows filtered by a due-date range
// and one company: the count, the total and the first 50 rows with their
// late charges (the customers' rates read once per customer), next to the
// same three statements sent bare, in turns over three rounds (the floor).
// Reports the medians, their ratio and the rounds' range; the goal is
// within 1.5x of the floor.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <chrono>

#include "bench_servidor.h"

#include "finance/dados/contas_dados.h"
#include "finance/regras/contas_tela.h"
#include "platform/banco.h"
#include "platform/servidor_privado.h"

namespace {

const int kLinhas = TamanhoBench(200000, 2000);
const int kClientes = TamanhoBench(2000, 20);

void Preparar(TConexao& c) {
  c.Executar(QStringLiteral(
      "create table recpag (Recno int auto_increment primary key, Empresa varchar(15), Maquina varchar(2), "
      "Tipo varchar(1), CustoSecundario varchar(40), CustoPrincipal varchar(40), Historico blob, "
      "FormaPagamento varchar(30), Documento varchar(20), DataDocumento date, id_Cliente int, Cliente varchar(60), "
      "DaTaVencimento date, ValorPrevisto double(14,4), DataPagamento date, ValorReal double(14,4), "
      "ClienteConta varchar(20), NumeroDocumento varchar(30), TipoLancamento varchar(15), Conciliado varchar(3), "
      "Anexado varchar(5), DataHoraAtualizado datetime, Operador varchar(40), nf varchar(10), "
      "ValorOriginal double(14,4), DataCompetencia date, DocumentoAuxiliar varchar(20), numeroprotocolo varchar(90), "
      "key Documento (Documento), key ClienteTipo (Cliente,Tipo)) engine=MyISAM"));
  c.Executar(QStringLiteral("create table cliente (recno int auto_increment primary key, fantasia varchar(60), "
                            "nome varchar(60), multa double, juros double, diasjuros int, key (fantasia)) "
                            "engine=MyISAM"));
  c.Executar(QStringLiteral("insert into cliente (fantasia,nome,multa,juros,diasjuros) select concat('CLIENTE ',seq), "
                            "concat('CLIENTE ',seq,' LTDA'),seq mod 3,(seq mod 5)/10,seq mod 7 from seq_1_to_%1")
                 .arg(kClientes));
  // Titles over four kinds, three companies and two years of due dates.
  c.Executar(QStringLiteral(
                 "insert into recpag (Empresa,Tipo,Cliente,Documento,DataDocumento,DaTaVencimento,ValorPrevisto,"
                 "ValorReal,TipoLancamento,Conciliado,ClienteConta,Historico,Operador) select "
                 "elt(1 + seq mod 3,'LOJA','MATRIZ','FILIAL'), elt(1 + seq mod 4,'1','2','3','4'), "
                 "concat('CLIENTE ',1 + seq mod %2), concat('DC-',seq), '2023-01-01' + interval seq mod 700 day, "
                 "'2023-01-01' + interval seq mod 730 day, 10 + seq mod 900, 0, 'NORMAL', 'NÃO', 'CAIXA', "
                 "'MENSALIDADE', 'ANA' from seq_1_to_%1")
                 .arg(kLinhas)
                 .arg(kClientes));
}

void ListagemFiltrada(benchmark::State& state) {
  QTemporaryDir pasta;
  ServidorPrivado servidor(PastaServidorBench(pasta.path()));
  TConexao conexao;
  if (!ServidorComBanco(state, servidor, conexao, QStringLiteral("bench_listagem"))) return;
  Preparar(conexao);

  RegrasContas::TFiltroTela filtro;
  filtro.Empresas = QStringList{QStringLiteral("LOJA")};
  filtro.InicioPrevisto = QStringLiteral("01/03/2024");
  filtro.FimPrevisto = QStringLiteral("30/06/2024");
  const RegrasContas::TFiltroMontado m = RegrasContas::MontarFiltro(filtro, QStringLiteral("2"), false, QStringLiteral("R$"));
  const QString cauda = m.Juncao + QStringLiteral(" where ") +
                        RegrasContas::FiltroBase(QStringLiteral("2"), false, true, QStringLiteral("ANA")) +
                        QLatin1Char(' ') + m.Condicao;
  const TSqlListagem sql = TContasDados::MontarSql(QStringLiteral("recpag"), QStringLiteral("2"), cauda,
                                                   QStringLiteral("recpag.datavencimento"), false, true, false);
  const QDate hoje(2024, 7, 15);
  for (auto _ : state) {
    int linhas = 0, leituras = 0;
    TParPiso par;
    for (int rodada = 0; rodada < VezesBench(3); ++rodada)
      par.Medir(
          [&] {
            TContasDados dados(conexao);
            dados.Contar(sql.Contagem);
            dados.Somar(sql.Total);
            linhas = int(dados.Linhas(sql.Linhas, hoje, 2, 0.33, true).size());
            leituras = dados.LeiturasDeTaxas();
          },
          // The floor: the same three statements, bare.
          [&] {
            for (const QString& s : {sql.Contagem, sql.Total, sql.Linhas}) {
              TConsulta c(&conexao);
              c.SetSQL(s);
              c.Open();
            }
          });
    state.SetIterationTime(par.Caminho());
    par.Relatar(state);
    state.counters["linhas"] = linhas;
    state.counters["leituras_taxas"] = leituras;
  }
  PararServidorBench(servidor);
}

BENCHMARK(ListagemFiltrada)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  return RodarBenchmarks(argc, argv);
}
