// Item entry at the counter station on a private database server of its
// own: 30,000 products, the counter offscreen, items typed into the entry
// field by product code, by a short code found padded with zeros, by
// barcode (factory code) and by priced scale label, each followed by the
// event loop's turn that shows it, on a sale growing to 400 lines. Per item:
// the total time and the statements sent, next to one bare primary-key
// select measured in the same run; two floors of the items, in the same
// round: the statements they sent replayed bare, and the necessary work
// written bare (the product read by its code and the item row written: two
// statements), each with their lines drawn into a grid of the counter's
// columns (goal: within 2x, 3 statements an item); and the first ten lines
// against the last ten (goal: the sale's last lines within 1.2x of its
// first: a line's cost does not grow with the lines before it).
#include <benchmark/benchmark.h>

#include <QDate>

#include "bench_servidor.h"
#include "piso_itens.h"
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
  // The floor of the items: the statements they sent, replayed bare in the
  // same round, and their lines drawn into a grid of the counter's columns.
  TComandosDoPasso comandos;
  TParPiso itens, necessario;
  // The products the entries find, by their own codes.
  QStringList codigos;
  for (int i = 0; i < kLinhasBalcao; ++i)
    codigos << (BenchMini() ? QStringLiteral("%1").arg(100 + i * 97 % 100, 6, 10, QLatin1Char('0'))
                            : QStringLiteral("%1").arg(10000 + i * 997 % 9000, 6, 10, QLatin1Char('0')));
  QTableWidget grade;
  PrepararGradePiso(grade, *balcao->DbgVenda);
  for (auto _ : state) {
    state.PauseTiming();
    balcao->LimparDados();
    SondaDoBanco() = SondaBanco{};
    state.ResumeTiming();
    double primeiras = 0, ultimas = 0, total = 0;
    comandos.Gravar([&] {
      total = MedirSegundos([&] {
        for (int i = 0; i < entradas.size(); ++i) {
          // The entry, then the event loop's turn that shows it.
          const double s = MedirSegundos([&] {
            balcao->LancarTexto(entradas[i]);
            QCoreApplication::processEvents();
          });
          if (i < 10) primeiras += s;
          if (i >= entradas.size() - 10) ultimas += s;
        }
      });
    });
    const SondaBanco banco = SondaDoBanco();
    state.PauseTiming();
    // The floor: one bare primary-key select, the mean of fifty.
    const double select = MedirSegundos([&] {
                            for (int i = 0; i < 50; ++i) {
                              TConsulta q(&p.VarnelRede);
                              q.SetSQL(QStringLiteral("select descricao from estoque where recno=:r"));
                              q.ParamByName(QStringLiteral("r")) = 12345 + i;
                              q.Open();
                            }
                          }) /
                          50;
    const int lancados = int(p.ValorSql(QStringLiteral("select count(*) from itbalcao"), &p.VarnelLocal).toInt());
    if (lancados != kLinhasBalcao) {
      state.SkipWithError("not every item was posted");
      break;
    }
    const TPisoItens piso = PisoDosItens(comandos, grade, kLinhasBalcao);
    const double bare = PisoNecessarioDosItens(codigos);
    itens.Adicionar(total, piso.Total());
    necessario.Adicionar(total, bare + piso.Desenho);
    state.ResumeTiming();
    state.SetIterationTime(total);
    state.counters["ms_piso_banco_por_item"] = piso.Banco * 1000 / kLinhasBalcao;
    state.counters["ms_piso_desenho_por_item"] = piso.Desenho * 1000 / kLinhasBalcao;
    const double comandosItem = double(banco.Comandos) / kLinhasBalcao;
    state.counters["ms_por_item"] = total * 1000 / kLinhasBalcao;
    state.counters["comandos_por_item"] = comandosItem;
    state.counters["ms_banco_por_item"] = banco.Segundos * 1000 / kLinhasBalcao;
    state.counters["ms_select_chave"] = select * 1000;
    // The goal: at most (statements + 2) bare selects per item.
    state.counters["meta_ms_por_item"] = (comandosItem + 2) * select * 1000;
    state.counters["comandos_piso_replay_por_item"] = double(comandos.Quantos()) / kLinhasBalcao;
    state.counters["comandos_piso_necessario_por_item"] = kComandosNecessariosPorItem;
    state.counters["meta_comandos_por_item"] = 3;
    // What an item spends beside its statements' bare time: goal under 1 ms.
    state.counters["ms_alem_dos_comandos_por_item"] = (total - piso.Banco) * 1000 / kLinhasBalcao;
    state.counters["meta_ms_alem_dos_comandos"] = 1;
    state.counters["ultimas10_sobre_primeiras10"] = primeiras > 0 ? ultimas / primeiras : 0;
    state.counters["meta_ultimas_sobre_primeiras"] = 1.2;
  }
  // Per item: "ms" and "piso_ms" (the replay), "necessario_ms" (the bare
  // necessary work), their ratios and the rounds' range.
  itens.Relatar(state, std::string(), kLinhasBalcao);
  necessario.Relatar(state, "necessario_", kLinhasBalcao);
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
