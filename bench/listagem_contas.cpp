// The ledger listing over 200,000 `recpag` rows filtered by a due-date range
// and one company: the count, the total and the first 50 rows with their
// late charges, next to its necessary floor written bare, in turns over
// three rounds, with the statements of both. Floor: the count, the total,
// the first 50 rows read whole, and the rates of their customers read by
// one select, each row's late charge worked out: 4 statements. Goals:
// within 1.5x, 4 statements.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QHash>
#include <array>
#include <QTemporaryDir>
#include <chrono>

#include "bench_servidor.h"
#include "par_comandos.h"

#include "finance/dados/contas_dados.h"
#include "finance/regras/contas_tela.h"
#include "platform/banco.h"
#include "platform/servidor_privado.h"

namespace {

// Both size pairs keep the same ratio, 100 titles to a customer (200000/2000 and 2000/20), so
// change the two constants together.
const int kLinhas = TamanhoBench(200000, 2000);
const int kClientes = TamanhoBench(2000, 20);

// Fills an empty database: the customers first, then the titles that name them. Every value is
// computed from the sequence number, so each run gets the same rows.
void Preparar(TConexao& c) {
  // The keys cover Recno, Documento and Cliente with Tipo. None covers the due date or the
  // company, so the filter measured here has no index of its own to lean on.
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
  // The remainders spread the rates: multa 0 to 2, juros 0 to 0.4, diasjuros 0 to 6. CLIENTE 8,
  // for one, gets 2, 0.3 and 1.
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

// The listing's necessary work, bare: the count, the total, the rows read
// whole, their customers' rates in one select, each row's late charge.
void PisoListagem(TConexao& c, const TSqlListagem& sql, const QDate& hoje) {
  // These two statements, the rows' select and the rates' select make up the floor's four.
  for (const QString& s : {sql.Contagem, sql.Total}) {
    TConsulta q(&c);
    q.SetSQL(s);
    q.Open();
  }
  TConsulta q(&c);
  q.SetSQL(sql.Linhas);
  q.Open();
  std::vector<QStringList> linhas;
  QStringList clientes;
  // Columns are found by name because the select list is built elsewhere and its order may change.
  const int cliente = q.FieldNames().indexOf(QStringLiteral("Cliente"));
  for (; !q.Eof(); q.Next()) {
    QStringList l;
    for (int i = 0; i < q.FieldCount(); ++i) l << q.Fields(i).AsString();
    // Each customer is kept once, in order of first appearance, so the rates need a single select
    // however many rows repeat a name.
    if (!clientes.contains(l[cliente])) clientes << l[cliente];
    linhas.push_back(l);
  }
  QStringList nomes;
  for (const QString& n : clientes) nomes << TextoSql(n);
  // Holds juros, multa and diasjuros, in the order of the select below; the charge formula reads
  // them by position. Keys are upper-cased here and at the lookup, so a difference in case between
  // the two tables still matches.
  QHash<QString, std::array<double, 3>> taxas;
  TConsulta t(&c);
  t.SetSQL(QStringLiteral("select fantasia,juros,multa,diasjuros from cliente where fantasia in (") +
           nomes.join(QLatin1Char(',')) + QLatin1Char(')'));
  t.Open();
  for (; !t.Eof(); t.Next())
    taxas.insert(t.Fields(0).AsString().toUpper(), {t.Fields(1).AsFloat(), t.Fields(2).AsFloat(), t.Fields(3).AsFloat()});
  const int vencimento = q.FieldNames().indexOf(QStringLiteral("DaTaVencimento"));
  const int previsto = q.FieldNames().indexOf(QStringLiteral("ValorPrevisto"));
  double encargos = 0;
  for (const QStringList& l : linhas) {
    // A customer without a row yields three zeros, which add nothing to the sum.
    const auto x = taxas.value(l[cliente].toUpper());
    // Negative for a title not yet due, and 0 when the text is no valid date; neither earns a
    // charge.
    const qint64 dias = QDate::fromString(l[vencimento], QStringLiteral("dd/MM/yyyy")).daysTo(hoje);
    const double valor = l[previsto].toDouble();
    // The charge starts once the days late exceed diasjuros: the whole multa, plus juros in
    // proportion to a 30-day month. For 300.00 at 30 days late with multa 2, juros 0.3 and
    // diasjuros 1: 6.00 + 0.90 = 6.90.
    if (dias > x[2]) encargos += valor * x[1] / 100 + valor * x[0] / 100 * double(dias) / 30;
  }
  // Keeps the compiler from dropping the sum, and the work behind it, as unused.
  benchmark::DoNotOptimize(encargos);
}

// The folder is declared before the server and the server before the connection, so they are
// destroyed in the reverse order and the folder outlives what uses it.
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
  // Both sides run the statements built here, so the comparison rests on the same SQL text.
  const TSqlListagem sql = TContasDados::MontarSql(QStringLiteral("recpag"), QStringLiteral("2"), cauda,
                                                   QStringLiteral("recpag.datavencimento"), false, true, false);
  // A fixed day keeps the charges equal from run to run. Due dates from 01/03 to 30/06/2024 are
  // then 136 to 15 days late, beyond the longest diasjuros of 6.
  const QDate hoje(2024, 7, 15);
  for (auto _ : state) {
    int linhas = 0, leituras = 0;
    TParComandos par(conexao);
    for (int rodada = 0; rodada < VezesBench(3); ++rodada)
      par.Medir(
          [&] {
            // Built anew each round, so nothing the object holds carries over to the next one.
            TContasDados dados(conexao);
            dados.Contar(sql.Contagem);
            dados.Somar(sql.Total);
            linhas = int(dados.Linhas(sql.Linhas, hoje, 2, 0.33, true).size());
            leituras = dados.LeiturasDeTaxas();
          },
          [&] { PisoListagem(conexao, sql, hoje); });
    // The benchmark takes its time from this value, so creating the server and filling the tables
    // stay out of it.
    state.SetIterationTime(par.Caminho());
    par.Relatar(state, 1.5, 4);
    state.counters["linhas"] = linhas;
    state.counters["leituras_taxas"] = leituras;
  }
  PararServidorBench(servidor);
}

// One iteration is enough, since the rounds are repeated inside it.
BENCHMARK(ListagemFiltrada)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  return RodarBenchmarks(argc, argv);
}
