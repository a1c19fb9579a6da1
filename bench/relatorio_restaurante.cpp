// The restaurant's cash report over a month of a busy restaurant (9,000
// sales, 90,000 lines, 20,000 cash rows), every section ticked: the reads,
// the figures, the `fimdia` write and the 48-column text, next to the floor
// measured in the same run (the same period's cash rows, sales and lines
// read by three bare selects, plus the same `fimdia` rows written by one
// bulk load: 5 statements). Goals: within 1.5x of the floor, 6 statements
// (`kComandosRelatorio`), under 3 s; a day's run under 300 ms. The run
// prints its statements beside the floor's.
#include <algorithm>
#include <functional>

#include "bench_servidor.h"
#include "salao_bench.h"
#include "restaurant/dados/relatorio_melvora_dados.h"
#include "restaurant/regras/relatorio_melvora.h"
#include "schema/generico_db.h"

namespace {

// Fills the tables with one synthetic month, then times the report and its floor in pairs over the
// same connection and filter. Each table's rows are computed from a running index, so every run
// reads the same data and sales, lines, products and cash rows meet through matching keys. The
// floor needs the report's own computed lines to write them back, so each round gets them from an
// extra run outside both timings. The pairs and statement counts gather across rounds and are
// reported once after the loop.
const int kVendas = TamanhoBench(9000, 90), kLinhasPorVenda = 10, kCaixa = TamanhoBench(20000, 200);
const int kVezes = VezesBench(5);

// Spreads `total` rows over 30 days from 1 March 2025, between 11:00 and 22:59. The integer
// division keeps the day within 0 to 29 for i below total: row 4500 of 9000 gives 15, so
// 2025-03-16 11:00:00.
QString momentoRelRestBench(int i, int total) {
  const QDateTime t(QDate(2025, 3, 1).addDays(i * 30 / total), QTime(11 + i % 12, i % 60, i % 60));
  return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

void Povoar() {
  TConexao& c = FormProceda->VarnelRede;
  const char* formas[] = {"DINHEIRO", "CARTAO", "CHEQUE", "REPIQUE", "( - ) Sangria", "( + ) Reforco",
                          "( - ) Troco", "VALE REFEICAO", "CONTRA VALE", "CV(000001)"};
  for (int inicio = 0; inicio < kCaixa; inicio += 2000) {
    QStringList v;
    for (int i = inicio; i < std::min(kCaixa, inicio + 2000); ++i) {
      const QString forma = QLatin1String(formas[i % 10]);
      // Every tenth row carries the CV text as its document and a dish as its payment form; the
      // others point at a sale. As 9,000 is a multiple of ten, a sale gets the same form on each
      // lap, and sales whose number ends in 9 get no cash row.
      const bool cancelado = forma.startsWith(QLatin1String("CV"));
      // Both "( -" forms are stored negative, from -1 to -40; the rest run from 1 to 200.
      const double valor = forma.startsWith(QLatin1String("( -")) ? -(i % 40 + 1) : i % 200 + 1;
      v << QStringLiteral("('','%1','Mesa %2','ANA','A1','%3','GARCOM%4',%5,'%6')")
               .arg(cancelado ? forma : QStringLiteral("VN-%1/25").arg(i % kVendas, 8, 10, QLatin1Char('0')))
               .arg(i % 100 + 1)
               .arg(cancelado ? QStringLiteral("PRATO %1").arg(i % 50) : forma)
               .arg(i % 12)
               .arg(valor)
               .arg(momentoRelRestBench(i, kCaixa));
    }
    c.Executar(QStringLiteral("insert into caixa (Empresa,Documento,NumeroDocumento,Operador,NumeroCaixa,"
                              "FormaPagamento,Vendedor,Valor,DataHoraEmissao) values ") +
               v.join(QLatin1Char(',')));
  }
  for (int inicio = 0; inicio < kVendas; inicio += 500) {
    QStringList v, itens;
    for (int i = inicio; i < std::min(kVendas, inicio + 500); ++i) {
      // Must be built exactly as the cash rows' document is, or the two no longer match: sale 42
      // is VN-00000042/25 in both.
      const QString numero = QStringLiteral("VN-%1/25").arg(i, 8, 10, QLatin1Char('0'));
      const QString momento = momentoRelRestBench(i, kVendas);
      // The two-string arg calls fill two places at once, here %1 and %2, later %6 and %7, so the
      // order of the chain matters. The total, 10 x 12.5 = 125, equals the sum of the sale's
      // lines.
      v << QStringLiteral("('','%1','A1','%2','Mesa %3','ANA','GARCOM%4','CLIENTE %5','%6','%7',%8,%9,%10)")
               .arg(numero, i % 15 == 0 ? QStringLiteral("6") : QStringLiteral("1"))
               .arg(i % 100 + 1)
               .arg(i % 12)
               .arg(i % 300)
               .arg(momento, momento.left(10))
               .arg(i % 6 + 1)
               .arg(kLinhasPorVenda * 12.5)
               .arg(i % 9 == 0 ? 5 : 0);
      // Ten consecutive product codes, wrapping at 400, the number of products inserted below, so
      // every line finds its product.
      for (int k = 0; k < kLinhasPorVenda; ++k)
        itens << QStringLiteral("('','%1','1','P%2','PRODUTO %2',1,12.5,'GARCOM%3','%4')")
                     .arg(numero)
                     .arg((i + k) % 400)
                     .arg((i + k) % 12)
                     .arg(momento.left(10));
    }
    c.Executar(QStringLiteral("insert into venda (empresa,numero,maquina,tipo,placa,operador,vendedor,cliente,emissao,"
                              "data,frete,total,descontototal) values ") +
               v.join(QLatin1Char(',')));
    c.Executar(QStringLiteral("insert into vendadet (empresa,numero,tipo,codigo,descricao,qtde,total,vendedor,data) "
                              "values ") +
               itens.join(QLatin1Char(',')));
  }
  QStringList produtos;
  for (int p = 0; p < 400; ++p)
    produtos << QStringLiteral("('','P%1','PRODUTO %1','GRUPO %2','%3')")
                    .arg(p)
                    .arg(p % 15)
                    .arg(p % 4 == 0 ? QStringLiteral("Serviço") : QStringLiteral("Produto"));
  c.Executar(QStringLiteral("insert into estoque (empresa,codigo,descricao,grupo,tipoproduto) values ") +
             produtos.join(QLatin1Char(',')));
}

// Both ends are inclusive: the last second of the closing day still counts, and the rows hold
// whole seconds.
RelatorioMelvora::TFiltro Filtro(const QDate& inicio, const QDate& fim) {
  RelatorioMelvora::TFiltro f;
  f.Inicio = QDateTime(inicio, QTime(0, 0));
  f.Fim = QDateTime(fim, QTime(23, 59, 59));
  f.Secoes = RelatorioMelvora::Secoes();
  return f;
}

// The statements a month's run may send: the floor's 5 (its three selects,
// the `fimdia` rows emptied and loaded in bulk) and the tables still open
// read with their sales' date and total.
constexpr int kComandosRelatorio = 6;

void Rodar(const RelatorioMelvora::TFiltro& f) {
  const auto e = DadosRelatorioMelvora::Executar(FormProceda->VarnelRede, FormProceda->Tmp, f, false);
  const QStringList texto = RelatorioMelvora::TextoRelatorio({}, f, e.Figuras, e.SemPagamento);
  // Uses the text's size so that the optimizer cannot treat the result as unused.
  benchmark::DoNotOptimize(texto.size());
}

// `linhas` are the figures already worked out by the report, so the floor pays for writing them
// but not for computing them. Sale lines are chosen through their sale's `emissao`, as the
// generated lines carry only a date.
void Piso(const RelatorioMelvora::TFiltro& f, const std::vector<RelatorioMelvora::TLinhaFim>& linhas) {
  for (const char* sql :
       {"select * from caixa where DataHoraEmissao>=:i and DataHoraEmissao<=:f",
        "select * from venda where emissao>=:i and emissao<=:f",
        "select d.* from vendadet d join venda v on v.numero=d.numero where v.emissao>=:i and v.emissao<=:f"}) {
    TConsulta q(&FormProceda->VarnelRede);
    q.SetSQL(QString::fromLatin1(sql));
    q.ParamByName(QStringLiteral("i")) = f.Inicio;
    q.ParamByName(QStringLiteral("f")) = f.Fim;
    q.Open();
    // Walks every row and converts one field, so fetching is part of the floor's time too.
    for (; !q.Eof(); q.Next()) (void)q.Fields(0).AsString();
  }
  DadosRelatorioMelvora::GravarFimDia(FormProceda->Tmp, linhas);
}

void RelatorioRestaurante(benchmark::State& state) {
  TGenericoDb db;
  for (auto cria : {&TGenericoDb::CriaCaixa, &TGenericoDb::CriaVenda, &TGenericoDb::CriaVendaDet,
                    &TGenericoDb::CriaEstoque, &TGenericoDb::CriaMesas, &TGenericoDb::CriaRecPag,
                    &TGenericoDb::CriaCliente, &TGenericoDb::CriaTmpFimDia})
    (db.*cria)(nullptr);
  // Needs the tables created just above, and stays ahead of the loop so that the loading is not
  // timed.
  Povoar();
  const RelatorioMelvora::TFiltro mes = Filtro(QDate(2025, 3, 1), QDate(2025, 3, 31));
  // With full sizes this day holds sales 2700 to 2999 and cash rows 6000 to 6666.
  const RelatorioMelvora::TFiltro dia = Filtro(QDate(2025, 3, 10), QDate(2025, 3, 10));
  TParPiso par;
  std::vector<double> dias, comandos, comandosPiso;
  TConexao& rede = FormProceda->VarnelRede;
  for (auto _ : state) {
    for (int i = 0; i < kVezes; ++i) {
      const TPassoContado nosso = MedirContando(rede, [&] { Rodar(mes); });
      // `Rodar` keeps nothing, so the report runs again here, untimed, to hand the floor its
      // lines.
      const auto linhas = DadosRelatorioMelvora::Executar(FormProceda->VarnelRede, FormProceda->Tmp, mes, false)
                              .Figuras.Linhas;
      const TPassoContado piso = MedirContando(rede, [&] { Piso(mes, linhas); });
      par.Adicionar(nosso.Segundos, piso.Segundos);
      comandos.push_back(nosso.Comandos);
      comandosPiso.push_back(piso.Comandos);
      // Timed without a floor of its own; only its median is reported.
      dias.push_back(MedirSegundos([&] { Rodar(dia); }));
    }
    state.SetIterationTime(par.Caminho());
  }
  par.Relatar(state);
  RelatarMetas(state, 1.5, kComandosRelatorio, Mediana(comandos), Mediana(comandosPiso));
  state.counters["ms_dia"] = Mediana(dias) * 1e3;
}

// A fixed iteration count keeps the library from calling the function again to calibrate, which
// would repeat the loading; the repetitions come from `kVezes`.
BENCHMARK(RelatorioRestaurante)->Iterations(VezesBench(1))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QString pasta;
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("bench_relatorio_restaurante"), pasta,
                                    [](TFormProceda& p) {
                                      // The same operator and cash register that the generated
                                      // rows carry.
                                      p.ApelidoUsuario.Text = QStringLiteral("ANA");
                                      p.NumeroCaixa.Text = QStringLiteral("A1");
                                      p.DataDisplay.Text = QStringLiteral("01/03/2025");
                                    });
}
