// The fiscal coupon through the layer on the emulated printer, on a private
// database server of its own: a 30-item coupon (open, 30 items, close with
// two payments), the drivers' waits set to 0, next to 30 single-row selects
// of `tributo` in the same run (goal: at most 4x). Reports both times and
// their ratio ("razao").
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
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
    c->Executar(QStringLiteral("create table if not exists configgrl (recno int auto_increment primary key, "
                               "ultimavenda varchar(20), otm varchar(5))"));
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
                               "cupomfiscal varchar(10), maquina varchar(5))"));
  }
}

void CupomDeTrintaItens(benchmark::State& state) {
  preparar();
  TFormProceda& p = *FormProceda;
  TEcfEmulada& e = EcfDoBenchmark(QStringLiteral("Bematech - MP4000 TH FI"), g_pasta);
  TGrImpFiscal camada;
  GrImpFiscal = &camada;
  camada.InicializaImpressora();
  int numero = 0;
  for (auto _ : state) {
    e.Zerar();
    e.DefinirModelo(IdentidadeEcf().ImpressoraFiscal);
    QFile::remove(QDir(p.PastaPrograma()).filePath(QStringLiteral("IdentificaGT.ini")));
    const QString venda = QStringLiteral("%1").arg(++numero, 6, 10, QLatin1Char('0'));
    p.VarnelRede.Executar(QStringLiteral("insert into venda values ('LOJA','") + venda + QStringLiteral("','','',0,'','')"));
    TotalVenda = kItens * 1.0;
    bool ok = true;
    const double cupom = medir([&] {
      ok = camada.AbrirCupom(QString(), QString());
      for (int i = 0; i < kItens && ok; ++i)
        ok = camada.ImprimaItem(QString(), QString::number(i + 1), QString(), QStringLiteral("789100010%1").arg(i, 4, 10, QLatin1Char('0')),
                                QString(), QStringLiteral("PRODUTO %1").arg(i), i % 2 ? QStringLiteral("01") : QStringLiteral("00"),
                                QStringLiteral("UN"), 1, 1.0, 0, 0, 0, 0, QString());
      ok = ok && camada.FecharCupom(venda, QString(), QString(), {QStringLiteral("Dinheiro"), QStringLiteral("Cartao")},
                                    QStringLiteral("venda"), nullptr, QString(), QString(), QStringLiteral("0"));
    });
    const double selects = medir([&] {
      for (int i = 0; i < kItens; ++i) {
        TConsulta q(&p.VarnelLocal);
        q.SetSQL(QStringLiteral("select codigofiscal from tributo where codigo=:codigo"));
        q.ParamByName(QStringLiteral("codigo")) = i % 2 ? QStringLiteral("01") : QStringLiteral("00");
        q.Open();
      }
    });
    if (!ok) {
      state.SkipWithError("coupon refused");
      break;
    }
    state.SetIterationTime(cupom);
    state.counters["ms_cupom_30_itens"] = cupom * 1000;
    state.counters["ms_30_selects_tributo"] = selects * 1000;
    state.counters["razao"] = cupom / selects;
  }
  GrImpFiscal = nullptr;
  e.UsarArquivo(QString());
}

BENCHMARK(CupomDeTrintaItens)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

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
