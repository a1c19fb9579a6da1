// Item entry at the register on a private database server of its own:
// 30,000 products, the register offscreen, items typed into the entry field
// by product code, by barcode (factory code) and by priced scale label, each
// followed by the event loop's turn that shows it; once in the PAF edition
// on the emulated printer (each item sold on the coupon) and once without a
// fiscal printer.
//
// The floor, in the same round: the necessary work written bare
// (bench/piso_venda.h), item by item as a sale typed at the register has it:
// the code looked up as the register must look it up, in one read (a
// size/colour cell of a product of the shop's company or a reference barcode
// with that code, and the products it can name: a scale label's keys, else
// the factory code and the product code with up to four zeros in front, each
// with whether it has a grid), and its item row written, 2 statements an
// item, 3 on the printer, which marks the row sold once it took the item (the
// row is written before the printer sells it); then its line drawn into a grid
// of the register's columns, alone (the grid follows it down: the lines drawn
// move with the scroll, the new line is painted, nothing else), with the labels
// beside it (the item's line, the sale's total, the quantity for the next) each
// painted when its text changed and the entry field cleared and painted, before
// the next item's statements. The path's figure leaves out what the emulated
// printer spent on its commands (the device's time, not the program's). Goals:
// within 1.5x of that floor; 3 statements an item at most without a printer, 4
// on it: beside the floor's, the read of the terminal's own tables an item
// makes while the sale has not read its tax code (the product's quantity
// already on the coupon for the stock check, the tax code's rate and base
// reduction, and the count and highest number of the item rows); the other
// items send the floor's, their insert checking the rows held against the table
// (the counter window beside the register writes the same table); under 3 ms an
// item all in without a printer and under 8 ms on it; under 1 ms an item of the
// program's own beside its statements' bare time and the printer's.
//
// Second figure: the items' own statements replayed bare with the same
// drawing ("reproducao_"). Beside them, per item: the time waiting for the
// server, the writes, the printer's share, what one bare durable write of
// the item table costs on this disk and one bare primary-key select.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include "bench_servidor.h"
#include "piso_venda.h"
#include "tabelas_venda_bench.h"
#include "ecf_bench.h"
#include "fiscal_printer/cupom_fiscal.h"
#include "fiscal_printer/emulador/bemafi32.h"
#include "fiscal_printer/emulador/ecf_emulada.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/identidade_ecf.h"
#include "platform/sonda_banco.h"
#include "pos/caixa_db.h"
#include "pos/regras/itens_caixa.h"
#include "pos/telas/balcao.h"
#include "schema/carga_configuracao.h"
#include "schema/generico_db.h"

namespace {

const int kProdutos = TamanhoBench(30000, 300);
constexpr int kItens = 30;
QString g_pasta;
// Kept to the end of the process (the hub it works on goes first).
TGenericoDb* g_db = nullptr;

void criarTabelas() {
  g_db = new TGenericoDb;
  TGenericoDb& d = *g_db;
  CriarTabelasVendaBench(d, QStringLiteral("(caixacliente,caixavendedor) values ('CONSUMIDOR','JOAO')"));
  d.CriaGradeMovimento();
  d.CriaGrade();
  d.CriaEstoqueReferencia();
  d.CriaImpFiscal();
  d.CriaCaixa();
  d.CriaSint60A();
  InserirProdutosBench(kProdutos);
}

// The fiscal printer of the PAF edition, or none.
std::unique_ptr<TGrImpFiscal> g_camada;
void impressora(bool paf) {
  TFormProceda& p = *FormProceda;
  if (!paf) {
    GrImpFiscal = nullptr;
    g_camada.reset();
    ImpressoraFiscal.clear();
    p.VersaoEspecial.Text.clear();
    return;
  }
  const QString modelo = QStringLiteral("Bematech - MP4000 TH FI");
  VerificarSerieEcf = false;
  TEcfEmulada& e = EcfDoBenchmark(modelo, g_pasta);
  if (!e.Conectada()) e.Conectar(QStringLiteral("Emul"));
  ImpressoraFiscal = modelo;
  p.VersaoEspecial.Text = QStringLiteral("PAF");
  g_camada = std::make_unique<TGrImpFiscal>();
  GrImpFiscal = g_camada.get();
  g_camada->InicializaImpressora();
}

// The look-up the register must make of a code typed, bare, in one read:
// a size/colour cell with that barcode of a product of the shop's company
// (the register runs with several companies allowed, and a database may hold
// them), a reference barcode, and the products the
// code can name (a scale label's keys, else the factory code and the product
// code with up to four zeros in front), each with whether it has a grid (one
// that has is sold by its cell, never as the bare product). The screen then
// takes the first of them that the order of its steps accepts.
QByteArray leituraDoCaixa(const QString& entrada) {
  const QString c = TextoSql(entrada);
  QString onde;
  if (EhEtiquetaBalanca(entrada, CodigoFilizola, CodigoToledo, CodigoPesagemAutomatico)) {
    const QString chaves = TextoSql(entrada.left(5)) + QLatin1Char(',') + TextoSql(entrada.left(7));
    onde = QStringLiteral("(e.codigo in (") + chaves + QStringLiteral(") or e.codigofornecedor in (") + chaves +
           QStringLiteral("))");
  } else {
    QStringList codigos;
    for (const QString& codigo : CodigosComZeros(entrada)) codigos << TextoSql(codigo);
    onde = QStringLiteral("(e.codigofornecedor=") + c + QStringLiteral(" or e.codigo in (") +
           codigos.join(QLatin1Char(',')) + QStringLiteral("))");
  }
  return (QStringLiteral("select (select g.recno from grade g inner join estoque ge on ge.recno=g.id_estoque where "
                         "g.codigofornecedor=") +
          c +
          QStringLiteral(" and ge.empresa='LOJA' limit 0,1) as celula,(select r.id_estoque from estoquereferencia r "
                         "where r.codigobarra=") +
          c +
          QStringLiteral(" limit 0,1) as referencia,e.*,(select g.recno from grade g where g.id_estoque=e.recno limit "
                         "0,1) as grade_produto from estoque e where e.empresa='LOJA' and ") +
          onde)
      .toLatin1();
}

void ItensNoCaixa(benchmark::State& state) {
  TFormProceda& p = *FormProceda;
  const bool paf = state.range(0) == 1;
  impressora(paf);
  CodigoFilizola = QStringLiteral("2");
  TBalcao* caixa = TBalcao::Abrir();
  if (!caixa) {
    state.SkipWithError("the register did not open");
    return;
  }
  // Shown and drawn once before the items.
  QCoreApplication::processEvents();
  // The entries: a product code, a barcode, a priced label of product 20012.
  QStringList entradas;
  for (int i = 0; i < kItens; ++i) {
    // Codes from 10000 on: none begins with the scale label prefix.
    const int n = BenchMini() ? 100 + i * 97 % 100 : 10000 + i * 997 % 9000;
    switch (i % 3) {
      case 0: entradas << QString::number(n); break;  // padded to 00nnnn
      case 1: entradas << QStringLiteral("789%1").arg(n, 9, 10, QLatin1Char('0')); break;
      default: entradas << QStringLiteral("2001230001231"); break;
    }
  }
  // The products the entries find, by their own codes (the labels' 20012).
  QStringList codigos;
  for (int i = 0; i < kItens; ++i) {
    const int n = BenchMini() ? 100 + i * 97 % 100 : 10000 + i * 997 % 9000;
    codigos << (i % 3 == 2 ? QStringLiteral("20012") : QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0')));
  }
  TComandosDoPasso comandos;
  TParPiso necessario, reproducao;
  TGradePiso grade(*caixa->DbgVenda);
  // The labels the register shows after an item (the item's line, the
  // sale's total, the quantity for the next) and its entry field.
  const QList<const QLabel*> daTela{caixa->PnProduto, caixa->TotalDisplay, caixa->QtdeDisplay};
  TRotulosPiso rotulos(daTela, *caixa->DEntrada);
  const auto textosDaTela = [&daTela] { return TRotulosPiso::Textos(daTela); };
  std::vector<QStringList> mostrados(kItens);
  const TLinhasDoPiso como{QStringLiteral("C"), MetodoAproximacao == QLatin1String("T"), entradas};
  double comandosCaminho = 0, comandosPiso = 0;
  for (auto _ : state) {
    state.PauseTiming();
    caixa->LimparDados();
    if (paf) EcfEmulada().Zerar(), EcfEmulada().DefinirModelo(ImpressoraFiscal);
    QCoreApplication::processEvents();
    const QStringList iniciais = textosDaTela();
    SondaDoBanco() = SondaBanco{};
    const qint64 recebidosAntes = ComandosRecebidos(p.VarnelRede);
    const double emuladorAntes = EcfEmulada().SegundosEmComandos;
    state.ResumeTiming();
    double total = 0;
    comandos.Gravar([&] {
      total = MedirSegundos([&] {
        // Each item as typed: the entry, then the event loop's turn that
        // shows it on the screen.
        for (int i = 0; i < kItens; ++i) {
          caixa->LancarTexto(entradas[i]);
          QCoreApplication::processEvents();
          mostrados[i] = textosDaTela();
        }
      });
    });
    const SondaBanco banco = SondaDoBanco();
    // The emulated printer's share: what the device spent on the items'
    // commands (none without a printer).
    const double emulador = EcfEmulada().SegundosEmComandos - emuladorAntes;
    state.PauseTiming();
    comandosCaminho = double(ComandosRecebidos(p.VarnelRede) - recebidosAntes - 1) / kItens;
    const int lancados = int(p.ValorSql(QStringLiteral("select count(*) from itbalcao"), &p.VarnelLocal).toInt());
    if (lancados != kItens) {
      state.SkipWithError("not every item was posted");
      break;
    }
    // The floors, after the path in the same round.
    // The lines the register wrote, for the necessary floor's to be checked
    // against (the replay empties the table first).
    const QStringList linhas = LinhasDosItens(p.VarnelLocal);
    const double replay = ReproducaoDaVenda(comandos);
    const TPisoNecessario bare = PisoDaVendaDigitada(codigos, paf, como, grade, rotulos, iniciais, mostrados, linhas,
                                                     [&entradas](int i) { return leituraDoCaixa(entradas[i]); });
    if (!bare.MesmasLinhas) {
      state.SkipWithError("the necessary floor wrote other lines than the register's");
      break;
    }
    comandosPiso = bare.ComandosPorItem;
    const double desenho = bare.SegundosDesenho;
    // One durable write of the item table bare, what each of the item's
    // writes waits for the disk at least: a row written and taken out, ten
    // times, per statement.
    const double escritas = MedirSegundos([&] {
      for (int i = 0; i < 10; ++i) {
        p.VarnelLocal.Executar(
            QStringLiteral("insert into itbalcao (recno,codigo,imprimiu) values (999999,'ESCRITA','N')"));
        p.VarnelLocal.Executar(QStringLiteral("delete from itbalcao where recno=999999"));
      }
    });
    const double select = MedirSegundos([&] {
      TConsulta q(&p.VarnelRede);
      q.SetSQL(QStringLiteral("select descricao from estoque where recno=:r"));
      q.ParamByName(QStringLiteral("r")) = 12345;
      q.Open();
    });
    state.ResumeTiming();
    state.SetIterationTime(total);
    necessario.Adicionar(total - emulador, bare.Segundos + desenho);
    reproducao.Adicionar(total - emulador, replay + desenho);
    state.counters["ms_por_item"] = total * 1000 / kItens;
    state.counters["meta_ms_por_item"] = paf ? 8 : 3;
    state.counters["ms_emulador_por_item"] = emulador * 1000 / kItens;
    state.counters["ms_banco_por_item"] = banco.Segundos * 1000 / kItens;
    state.counters["escritas_por_item"] = double(comandos.Escritas()) / kItens;
    state.counters["ms_escrita_duravel"] = escritas / 20 * 1000;
    state.counters["ms_proprio_por_item"] = (total - banco.Segundos - emulador) * 1000 / kItens;
    state.counters["ms_select_chave"] = select * 1000;
    state.counters["ms_piso_banco_por_item"] = bare.Segundos * 1000 / kItens;
    state.counters["ms_reproducao_banco_por_item"] = replay * 1000 / kItens;
    state.counters["ms_piso_desenho_por_item"] = desenho * 1000 / kItens;
    // What an item spends beside its statements' bare time (and the
    // printer's): goal under 1 ms.
    state.counters["ms_alem_dos_comandos_por_item"] = (total - emulador - replay) * 1000 / kItens;
    state.counters["meta_ms_alem_dos_comandos"] = 1;
  }
  // Per item: against the necessary floor ("x_piso"), and against the
  // items' statements replayed ("reproducao_x_piso").
  necessario.Relatar(state, std::string(), kItens);
  reproducao.Relatar(state, "reproducao_", kItens);
  RelatarMetas(state, 1.5, paf ? 4 : 3, comandosCaminho, comandosPiso);
  delete caixa;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  impressora(false);
}

BENCHMARK(ItensNoCaixa)->Arg(1)->Arg(0)->Iterations(VezesBench(3))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("benchcaixa"), g_pasta, [](TFormProceda& p) {
    p.ApelidoUsuario.Text = QStringLiteral("BENCH");
    p.NumeroCaixa.Text = QStringLiteral("01");
    p.MultiEmpresa.Text = QStringLiteral("S");
    p.DesligadoAnormal.Text = QStringLiteral("N");
    p.DataDisplay.Text = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    Variaveis->SistemaAtivo = QStringLiteral("Frente de Caixa");
    ConverterDolar = true;
    criarTabelas();
    DefinirRoteiroMensagens([](const MensagemMostrada& m) {
      fprintf(stderr, "%s\n", qPrintable(m.Texto));
      return QStringLiteral("NAO");
    });
  });
}
