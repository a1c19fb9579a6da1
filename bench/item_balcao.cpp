// Item entry at the counter station on a private database server of its
// own: 30,000 products, the counter offscreen, items typed into the entry
// field by product code, by a short code found padded with zeros, by
// barcode (factory code) and by priced scale label, each followed by the
// event loop's turn that shows it, on a sale growing to 400 lines.
//
// The floor, in the same round: the necessary work written bare
// (bench/piso_venda.h), item by item as a sale typed at the counter has it:
// the product read by its code and its item row written (2 statements an
// item), then its line drawn into a grid of the counter's columns, alone
// (the grid follows it down: the lines drawn move with the scroll, the new
// line and the scroll bar are painted, nothing else), with the labels beside
// it (the item's line, the sale's total, its count of items, the quantity
// for the next) each painted when its text changed and the entry field
// cleared and painted, before the next item's statements. Goals:
// within 1.5x of that floor; 3 statements an item at most: beside the
// floor's, the read of the terminal's own tables an item makes while the sale
// has not read its tax code (the product's quantity already in the sale for
// the stock check, the tax code's rate and base reduction, and the count and
// highest number of the item rows); the other items send the floor's two,
// their insert checking the rows held against the table (the register window
// beside the counter writes the same table); the sale's last ten lines within
// 1.2x of its first ten (a line's cost does not grow with the lines before
// it); under 1 ms an item of the program's own beside its statements' bare
// time.
//
// Second figure: the items' own statements replayed bare with the same
// drawing ("reproducao_"). Beside them, per item: the time waiting for the
// server and one bare primary-key select. These figures, the own time and
// the last lines against the first are the medians of the rounds.
#include <benchmark/benchmark.h>

#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <map>
#include <vector>

#include "bench_servidor.h"
#include "piso_venda.h"
#include "tabelas_venda_bench.h"
#include "platform/sonda_banco.h"
#include "pos/caixa_db.h"
#include "pos/telas/caixa_balcao.h"
#include "schema/carga_configuracao.h"
#include "schema/generico_db.h"

namespace {

const int kProdutosBalcao = TamanhoBench(30000, 300);
const int kLinhasBalcao = TamanhoBench(400, 2);
QString g_pastaBalcao;
// Kept to the end of the process (the hub it works on goes first).
TGenericoDb* g_dbBalcao = nullptr;

void criarTabelasBalcao() {
  g_dbBalcao = new TGenericoDb;
  CriarTabelasVendaBench(*g_dbBalcao, QStringLiteral("(balcaocliente,balcaovendedor,codigofilizola) values "
                                                     "('CONSUMIDOR','JOAO','2')"));
  InserirProdutosBench(kProdutosBalcao);
}

void ItensNoBalcao(benchmark::State& state) {
  TFormProceda& p = *FormProceda;
  TCaixaBalcao* balcao = TCaixaBalcao::Abrir();
  if (!balcao) {
    state.SkipWithError("the counter did not open");
    return;
  }
  // Shown and drawn once before the items.
  QCoreApplication::processEvents();
  // The entries, by turns: a full code, a short code (padded), a barcode,
  // a priced label of product 20012.
  QStringList entradas;
  for (int i = 0; i < kLinhasBalcao; ++i) {
    // Codes from 10000 on: none begins with the scale label prefix.
    const int n = BenchMini() ? 100 + i * 97 % 100 : 10000 + i * 997 % 9000;
    switch (i % 4) {
      case 0: entradas << QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0')); break;
      case 1: entradas << QString::number(n); break;
      case 2: entradas << QStringLiteral("789%1").arg(n, 9, 10, QLatin1Char('0')); break;
      default: entradas << QStringLiteral("2001200012509"); break;
    }
  }
  // The products the entries find, by their own codes (the labels' 20012).
  QStringList codigos;
  for (int i = 0; i < kLinhasBalcao; ++i)
    codigos << (i % 4 == 3    ? QStringLiteral("20012")
                : BenchMini() ? QStringLiteral("%1").arg(100 + i * 97 % 100, 6, 10, QLatin1Char('0'))
                              : QStringLiteral("%1").arg(10000 + i * 997 % 9000, 6, 10, QLatin1Char('0')));
  TComandosDoPasso comandos;
  TParPiso necessario, reproducao;
  TGradePiso grade(*balcao->DbgVenda);
  // The labels the counter shows after an item (the item's line, the
  // sale's total, its count of items, the quantity for the next) and its
  // entry field.
  const QList<const QLabel*> daTela{balcao->PnProduto, balcao->TotalDisplay, balcao->TotalItens, balcao->QtdeDisplay};
  TRotulosPiso rotulos(daTela, *balcao->DEntrada);
  const auto textosDaTela = [&daTela] { return TRotulosPiso::Textos(daTela); };
  std::vector<QStringList> mostrados(kLinhasBalcao);
  const TLinhasDoPiso como{QStringLiteral("B"), false, entradas};
  double comandosCaminho = 0, comandosPiso = 0;
  // The per-item figures of each round, reported as their medians.
  std::map<std::string, std::vector<double>> porRodada;
  for (auto _ : state) {
    state.PauseTiming();
    balcao->LimparDados();
    QCoreApplication::processEvents();
    const QStringList iniciais = textosDaTela();
    SondaDoBanco() = SondaBanco{};
    const qint64 recebidosAntes = ComandosRecebidos(p.VarnelRede);
    state.ResumeTiming();
    double primeiras = 0, ultimas = 0, total = 0;
    comandos.Gravar([&] {
      total = MedirSegundos([&] {
        for (int i = 0; i < entradas.size(); ++i) {
          // The entry, then the event loop's turn that shows it.
          const double s = MedirSegundos([&] {
            balcao->LancarTexto(entradas[i]);
            QCoreApplication::processEvents();
            mostrados[i] = textosDaTela();
          });
          if (i < 10) primeiras += s;
          if (i >= entradas.size() - 10) ultimas += s;
        }
      });
    });
    const SondaBanco banco = SondaDoBanco();
    state.PauseTiming();
    comandosCaminho = double(ComandosRecebidos(p.VarnelRede) - recebidosAntes - 1) / kLinhasBalcao;
    const int lancados = int(p.ValorSql(QStringLiteral("select count(*) from itbalcao"), &p.VarnelLocal).toInt());
    if (lancados != kLinhasBalcao) {
      state.SkipWithError("not every item was posted");
      break;
    }
    // The floors, after the path in the same round.
    // The lines the counter wrote, for the necessary floor's to be checked
    // against (the replay empties the table first).
    const QStringList linhas = LinhasDosItens(p.VarnelLocal);
    const double replay = ReproducaoDaVenda(comandos);
    const TPisoNecessario bare = PisoDaVendaDigitada(codigos, false, como, grade, rotulos, iniciais, mostrados, linhas);
    if (!bare.MesmasLinhas) {
      state.SkipWithError("the necessary floor wrote other lines than the counter's");
      break;
    }
    comandosPiso = bare.ComandosPorItem;
    const double desenho = bare.SegundosDesenho;
    // One bare primary-key select, the mean of fifty.
    const double select = MedirSegundos([&] {
                            for (int i = 0; i < 50; ++i) {
                              TConsulta q(&p.VarnelRede);
                              q.SetSQL(QStringLiteral("select descricao from estoque where recno=:r"));
                              q.ParamByName(QStringLiteral("r")) = 12345 + i;
                              q.Open();
                            }
                          }) /
                          50;
    state.ResumeTiming();
    state.SetIterationTime(total);
    necessario.Adicionar(total, bare.Segundos + desenho);
    reproducao.Adicionar(total, replay + desenho);
    porRodada["ms_por_item"].push_back(total * 1000 / kLinhasBalcao);
    porRodada["ms_banco_por_item"].push_back(banco.Segundos * 1000 / kLinhasBalcao);
    // The program's own, outside the server's answers.
    porRodada["ms_proprio_por_item"].push_back((total - banco.Segundos) * 1000 / kLinhasBalcao);
    porRodada["ms_select_chave"].push_back(select * 1000);
    porRodada["ms_piso_banco_por_item"].push_back(bare.Segundos * 1000 / kLinhasBalcao);
    porRodada["ms_reproducao_banco_por_item"].push_back(replay * 1000 / kLinhasBalcao);
    porRodada["ms_piso_desenho_por_item"].push_back(desenho * 1000 / kLinhasBalcao);
    // What an item spends beside its statements' bare time: goal under 1 ms.
    porRodada["ms_alem_dos_comandos_por_item"].push_back((total - replay) * 1000 / kLinhasBalcao);
    porRodada["ultimas10_sobre_primeiras10"].push_back(primeiras > 0 ? ultimas / primeiras : 0);
  }
  for (const auto& [nome, valores] : porRodada) state.counters[nome] = Mediana(valores);
  state.counters["meta_ms_alem_dos_comandos"] = 1;
  state.counters["meta_ultimas_sobre_primeiras"] = 1.2;
  // Per item: against the necessary floor ("x_piso"), and against the
  // items' statements replayed ("reproducao_x_piso").
  necessario.Relatar(state, std::string(), kLinhasBalcao);
  reproducao.Relatar(state, "reproducao_", kLinhasBalcao);
  RelatarMetas(state, 1.5, 3, comandosCaminho, comandosPiso);
  delete balcao;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

BENCHMARK(ItensNoBalcao)->Iterations(VezesBench(5))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("benchbalcao"), g_pastaBalcao, [](TFormProceda& p) {
    p.ApelidoUsuario.Text = QStringLiteral("BENCH");
    p.NumeroCaixa.Text = QStringLiteral("01");
    p.MultiEmpresa.Text = QStringLiteral("S");
    p.EmpresaPadrao.Text = QStringLiteral("LOJA");
    p.DesligadoAnormal.Text = QStringLiteral("N");
    p.DataDisplay.Text = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    Variaveis->SistemaAtivo = QStringLiteral("Balcão");
    ConverterDolar = true;
    criarTabelasBalcao();
    DefinirRoteiroMensagens([](const MensagemMostrada& m) {
      fprintf(stderr, "%s\n", qPrintable(m.Texto));
      return QStringLiteral("NAO");
    });
  });
}
