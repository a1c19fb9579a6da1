// The fiscal coupon through the layer on the emulated printer, on a private
// database server of its own: a 30-item coupon (open, 30 items, close with
// two payments), the drivers' waits set to 0, next to its floor: the
// statements it sent, replayed bare right after it (goal: within 2x); the
// emulated printer's share apart ("ms_emulador", and "programa_" the
// coupon without it against the floor). Beside them 30 single-row selects
// of `tributo` ("razao": the summed times), the coupon's parts, with the
// server syncing the disk at every commit and without. And the same coupon
// on "Daruma FS600" in turns with "Bematech - MP4000 TH FI" (goal: at most
// 1.2x).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <chrono>
#include <memory>

#include "bench_servidor.h"
#include "ecf_bench.h"
#include "fiscal_printer/cupom_fiscal.h"
#include "fiscal_printer/emulador/bemafi32.h"
#include "fiscal_printer/emulador/ecf_emulada.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/identidade_ecf.h"
#include "platform/banco.h"
#include "platform/servidor_privado.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"

namespace {

constexpr int kItens = 30;
QString g_pasta;

double medir(const std::function<void()>& f) { return MedirSegundos(f); }

void preparar() {
  TFormProceda& p = *FormProceda;
  for (TConexao* c : {&p.VarnelRede, &p.VarnelLocal}) {
    c->Executar(QStringLiteral("create table if not exists tributo (codigo varchar(3) primary key, codigofiscal varchar(5))"));
    c->Executar(QStringLiteral("replace into tributo values ('01','1700'),('00','')"));
    // The terminal's row and the company's state, as the opening and the
    // closing write and read them.
    c->Executar(QStringLiteral("create table if not exists configgrl (recno int auto_increment primary key, "
                               "ultimavenda varchar(20), otm varchar(5))"));
    c->Executar(QStringLiteral("delete from configgrl"));
    c->Executar(QStringLiteral("insert into configgrl (ultimavenda,otm) values ('','')"));
    c->Executar(QStringLiteral("create table if not exists configgeral (siglaestado varchar(2), cnpjempresa varchar(20))"));
    c->Executar(QStringLiteral("delete from configgeral"));
    c->Executar(QStringLiteral("insert into configgeral values ('SP','11.222.333/0001-81')"));
    c->Executar(QStringLiteral("create table if not exists cfbalcao (recno int auto_increment primary key, "
                               "cliente varchar(40), cpf varchar(14), Pagamento1 double, Pagamento2 double, "
                               "Pagamento3 double, Pagamento4 double, Pagamento5 double, Pagamento6 double, "
                               "Pagamento7 double, Pagamento8 double, Pagamento9 double, Pagamento10 double, "
                               "Pagamento11 double, Pagamento12 double, forma2 varchar(30), forma3 varchar(30), "
                               "forma4 varchar(30), forma5 varchar(30), forma6 varchar(30), forma7 varchar(30), "
                               "forma8 varchar(30), forma9 varchar(30), forma10 varchar(30), forma11 varchar(30), "
                               "forma12 varchar(30))"));
    c->Executar(QStringLiteral("delete from cfbalcao"));
    c->Executar(QStringLiteral("insert into cfbalcao (Pagamento1,Pagamento2,forma2) values (20,10,'Cartao')"));
    c->Executar(QStringLiteral("create table if not exists venda (empresa varchar(20), numero varchar(10), "
                               "cliente varchar(40), vendedor varchar(30), descontototal double, "
                               "cupomfiscal varchar(10), maquina varchar(5), key (numero))"));
  }
}

// Argument 1: the server syncs its log to the disk at every commit, as a
// shop's server does; 0: it does not (as the test server), so that the
// ratio shows the layer's own work apart from the disk's sync latency, which
// differs a hundredfold between machines and which the three committed
// writes of a coupon pay (the terminal's last sale at the opening and at the
// closing, the sale's coupon number; "ms_1_update_confirmado" is one of
// them in the same run).
void CupomDeTrintaItens(benchmark::State& state) {
  preparar();
  TFormProceda& p = *FormProceda;
  CommitsDoServidorBench(p.VarnelLocal, state.range(0) ? 1 : 0);
  TEcfEmulada& e = EcfDoBenchmark(QStringLiteral("Bematech - MP4000 TH FI"), g_pasta);
  TGrImpFiscal camada;
  GrImpFiscal = &camada;
  camada.InicializaImpressora();
  static int numero = 0;
  struct {
    double cupom = 0, selects = 0, abrir = 0, itens = 0, fechar = 0, escrita = 0, emulador = 0;
  } total;
  // The coupon against its floor: the statements it sent, replayed bare
  // right after it; and the same without the printer's share ("programa_").
  TParPiso par, programa;
  // One printer through the run, as a register's: its journal and grand
  // total grow from coupon to coupon.
  for (auto _ : state) {
    const QString venda = QStringLiteral("%1").arg(++numero, 6, 10, QLatin1Char('0'));
    p.VarnelRede.Executar(QStringLiteral("insert into venda values ('LOJA','") + venda + QStringLiteral("','','',0,'','')"));
    TotalVenda = kItens * 1.0;
    bool ok = true;
    double abrir = 0, itens = 0, fechar = 0, cupom = 0;
    const double emuladorAntes = e.SegundosEmComandos;
    TComandosDoPasso comandos;
    comandos.Gravar([&] {
    cupom = medir([&] {
      abrir = medir([&] { ok = camada.AbrirCupom(QString(), QString()); });
      itens = medir([&] {
        for (int i = 0; i < kItens && ok; ++i)
          ok = camada.ImprimaItem(QString(), QString::number(i + 1), QString(),
                                  QStringLiteral("789100010%1").arg(i, 4, 10, QLatin1Char('0')), QString(),
                                  QStringLiteral("PRODUTO %1").arg(i), i % 2 ? QStringLiteral("01") : QStringLiteral("00"),
                                  QStringLiteral("UN"), 1, 1.0, 0, 0, 0, 0, QString());
      });
      fechar = medir([&] {
        ok = ok && camada.FecharCupom(venda, QString(), QString(), {QStringLiteral("Dinheiro"), QStringLiteral("Cartao")},
                                      QStringLiteral("venda"), nullptr, QString(), QString(), QStringLiteral("0"));
      });
    });
    });
    const double emulador = e.SegundosEmComandos - emuladorAntes;
    const double piso = comandos.Reproduzir();
    par.Adicionar(cupom, piso);
    programa.Adicionar(cupom - emulador, piso);
    const double selects = medir([&] {
      for (int i = 0; i < kItens; ++i) {
        TConsulta q(&p.VarnelLocal);
        q.SetSQL(QStringLiteral("select codigofiscal from tributo where codigo=:codigo"));
        q.ParamByName(QStringLiteral("codigo")) = i % 2 ? QStringLiteral("01") : QStringLiteral("00");
        q.Open();
      }
    });
    // One committed write of the kind the coupon makes three of (the
    // terminal's last sale at the opening and closing, the sale's coupon
    // number): what the database's durable commit costs in this run.
    const double escrita = medir([&] {
      p.VarnelLocal.Executar(QStringLiteral("update configgrl set ultimavenda='X") + venda + QLatin1Char('\''));
    });
    if (!ok) {
      state.SkipWithError("coupon refused");
      break;
    }
    state.SetIterationTime(cupom);
    total.cupom += cupom;
    total.selects += selects;
    total.abrir += abrir;
    total.itens += itens;
    total.fechar += fechar;
    total.escrita += escrita;
    total.emulador += emulador;
  }
  par.Relatar(state);
  programa.Relatar(state, "programa_");
  // Means over the iterations; the ratio is that of the summed times.
  const auto media = [&](double segundos) { return benchmark::Counter(segundos * 1000, benchmark::Counter::kAvgIterations); };
  state.counters["ms_cupom_30_itens"] = media(total.cupom);
  state.counters["ms_30_selects_tributo"] = media(total.selects);
  // Where the coupon's time goes: opening, the 30 items, closing.
  state.counters["ms_abrir"] = media(total.abrir);
  state.counters["ms_itens"] = media(total.itens);
  state.counters["ms_fechar"] = media(total.fechar);
  state.counters["ms_1_update_confirmado"] = media(total.escrita);
  state.counters["ms_emulador"] = media(total.emulador);
  if (total.selects > 0) state.counters["razao"] = total.cupom / total.selects;
  GrImpFiscal = nullptr;
  e.UsarArquivo(QString());
  CommitsDoServidorBench(p.VarnelLocal, 1);
}

// The summed time of `vezes` 30-item coupons on a model's printer, through
// the layer; negative when the printer refused one.
double cuponsNoModelo(const QString& modelo, int vezes) {
  TFormProceda& p = *FormProceda;
  // The rate by its position, as both brands take it.
  for (TConexao* c : {&p.VarnelRede, &p.VarnelLocal}) c->Executar(QStringLiteral("replace into tributo values ('01','01')"));
  TEcfEmulada& e = EcfDoBenchmark(modelo, g_pasta);
  TGrImpFiscal camada;
  GrImpFiscal = &camada;
  camada.InicializaImpressora();
  static int numero = 500000;
  double total = 0;
  bool ok = true;
  for (int n = 0; n < vezes && ok; ++n) {
    const QString venda = QStringLiteral("%1").arg(++numero, 6, 10, QLatin1Char('0'));
    p.VarnelRede.Executar(QStringLiteral("insert into venda values ('LOJA','") + venda + QStringLiteral("','','',0,'','')"));
    TotalVenda = kItens * 1.0;
    total += medir([&] {
      ok = camada.AbrirCupom(QString(), QString());
      for (int i = 0; i < kItens && ok; ++i)
        ok = camada.ImprimaItem(QString(), QString::number(i + 1), QString(), QStringLiteral("7891%1").arg(i, 2, 10, QLatin1Char('0')),
                                QString(), QStringLiteral("PRODUTO %1").arg(i), i % 2 ? QStringLiteral("01") : QStringLiteral("00"),
                                QStringLiteral("UN"), 1, 1.0, 0, 0, 0, 0, QString());
      ok = ok && camada.FecharCupom(venda, QString(), QString(), {QStringLiteral("Dinheiro"), QStringLiteral("Cartao")},
                                    QStringLiteral("venda"), nullptr, QString(), QString(), QStringLiteral("0"));
    });
  }
  GrImpFiscal = nullptr;
  e.UsarArquivo(QString());
  for (TConexao* c : {&p.VarnelRede, &p.VarnelLocal}) c->Executar(QStringLiteral("replace into tributo values ('01','1700')"));
  return ok ? total : -1;
}

// Rounds of one coupon on each brand's printer, in turns: Daruma against
// Bematech ("x_piso" is Daruma over Bematech).
void CupomPorMarca(benchmark::State& state) {
  preparar();
  TParPiso par;
  for (auto _ : state) {
    const double bematech = cuponsNoModelo(QStringLiteral("Bematech - MP4000 TH FI"), 1);
    const double daruma = cuponsNoModelo(QStringLiteral("Daruma FS600"), 1);
    if (bematech < 0 || daruma < 0) {
      state.SkipWithError("coupon refused");
      break;
    }
    par.Adicionar(daruma, bematech);
    state.SetIterationTime(daruma);
  }
  par.Relatar(state);
}

BENCHMARK(CupomPorMarca)->Iterations(VezesBench(10))->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK(CupomDeTrintaItens)
    ->ArgName("commit_sincronizado")
    ->Arg(1)
    ->Arg(0)
    ->Iterations(VezesBench(20))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("benchcupom"), g_pasta,
                                    [](TFormProceda& p) {
                                      p.ApelidoUsuario.Text = QStringLiteral("BENCH");
                                      // A refused coupon says why.
                                      DefinirRoteiroMensagens([](const MensagemMostrada& m) {
                                        fprintf(stderr, "%s\n", qPrintable(m.Texto));
                                        return QStringLiteral("NAO");
                                      });
                                    });
}
