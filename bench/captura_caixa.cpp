// A counter pre-sale of 50 lines captured at the register in the PAF
// edition on the emulated printer (no waits), every line posted and sold on
// the coupon, next to the same 50 codes keyed into the entry field in the
// same run. Per run: the capture's time, the keying's time and their ratio
// (the goal is a capture no slower than 1.2 times the keying).
#include <benchmark/benchmark.h>

#include <QDir>
#include <QLineEdit>

#include "bench_servidor.h"
#include "ecf_bench.h"
#include "fiscal_printer/cupom_fiscal.h"
#include "fiscal_printer/emulador/ecf_emulada.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/identidade_ecf.h"
#include "pos/caixa_db.h"
#include "pos/telas/balcao.h"
#include "pos/telas/caixa_capturar.h"
#include "schema/carga_configuracao.h"
#include "schema/generico_db.h"
#include "shared/dados/configuracao.h"
#include "tabelas_venda_bench.h"

namespace {

const int kProdutosCaptura = TamanhoBench(5000, 50);
constexpr int kLinhasCaptura = 50;
QString g_pastaCaptura;
TGenericoDb* g_dbCaptura = nullptr;
std::unique_ptr<TGrImpFiscal> g_camadaCaptura;

void criarTabelasCaptura() {
  g_dbCaptura = new TGenericoDb;
  TGenericoDb& d = *g_dbCaptura;
  CriarTabelasVendaBench(d, QStringLiteral("(caixacliente,caixavendedor) values ('CONSUMIDOR','JOAO')"));
  d.CriaGradeMovimento();
  d.CriaGrade();
  d.CriaEstoqueReferencia();
  d.CriaImpFiscal();
  d.CriaCaixa();
  d.CriaSint60A();
  d.CriaTransito();
  d.CriaItTrans();
  d.CriaCapturaCaixa();
  InserirProdutosBench(kProdutosCaptura);
}

// The codes of the sale: spread over the catalogue.
QStringList codigosCaptura() {
  QStringList c;
  for (int i = 0; i < kLinhasCaptura; ++i) c << QStringLiteral("%1").arg(1 + i * 97 % kProdutosCaptura, 6, 10, QLatin1Char('0'));
  return c;
}

void preVendaCaptura(const QStringList& codigos) {
  TFormProceda& p = *FormProceda;
  p.VarnelRede.Executar(QStringLiteral("delete from transito"));
  p.VarnelRede.Executar(QStringLiteral("delete from ittrans"));
  p.VarnelRede.Executar(QStringLiteral("delete from capturacaixa"));
  QStringList linhas;
  for (const QString& c : codigos)
    linhas << QStringLiteral("('LOJA','PV0000000001','%1','PRODUTO %1',2,1,2,'C','01','UN','P')").arg(c);
  p.VarnelRede.Executar(QStringLiteral("insert into ittrans (empresa,numero,codigo,descricao,precovenda,qtde,total,"
                                       "tipo,sittrib,unidade,tipoproduto) values ") +
                        linhas.join(QLatin1Char(',')));
  p.VarnelRede.Executar(QStringLiteral("insert into transito (empresa,numero,maquina,cliente,vendedor,total,data) "
                                       "values ('LOJA','PV0000000001','03','CONSUMIDOR','JOAO',100,curdate())"));
}

void CapturaDePreVenda(benchmark::State& state) {
  TFormProceda& p = *FormProceda;
  const QString modelo = QStringLiteral("Bematech - MP4000 TH FI");
  VerificarSerieEcf = false;
  TEcfEmulada& e = EcfDoBenchmark(modelo, g_pastaCaptura);
  if (!e.Conectada()) e.Conectar(QStringLiteral("Emul"));
  ImpressoraFiscal = modelo;
  p.VersaoEspecial.Text = QStringLiteral("PAF");
  g_camadaCaptura = std::make_unique<TGrImpFiscal>();
  GrImpFiscal = g_camadaCaptura.get();
  g_camadaCaptura->InicializaImpressora();
  EsperaItemCupomMs = EsperaDataHoraMs = 0;
  TBalcao* caixa = TBalcao::Abrir();
  if (!caixa) {
    state.SkipWithError("the register did not open");
    return;
  }
  const QStringList codigos = codigosCaptura();
  const auto limpar = [&] {
    caixa->LimparDados();
    EcfEmulada().Zerar();
    EcfEmulada().DefinirModelo(ImpressoraFiscal);
  };
  const auto lancados = [&] {
    return p.ValorSql(QStringLiteral("select count(*) from itbalcao"), &p.VarnelLocal).toInt();
  };
  // The floor: the same codes typed at the register one by one.
  TParPiso par;
  double comandosCaptura = 0, comandosDigitacao = 0;
  for (auto _ : state) {
    state.PauseTiming();
    limpar();
    preVendaCaptura(codigos);
    // Unattended: the capture window captures the pre-sale as it opens.
    caixa->CapIntegraCupom->setText(QStringLiteral("1"));
    state.ResumeTiming();
    qint64 antes = ComandosRecebidos(p.VarnelRede);
    const double captura = MedirSegundos([&] { caixa->CapturarBalcaoClick(); });
    comandosCaptura = double(ComandosRecebidos(p.VarnelRede) - antes - 1) / kLinhasCaptura;
    state.PauseTiming();
    caixa->CapIntegraCupom->setText(QStringLiteral("0"));
    if (lancados() != kLinhasCaptura) {
      state.SkipWithError("not every line was captured");
      break;
    }
    limpar();
    antes = ComandosRecebidos(p.VarnelRede);
    const double digitacao = MedirSegundos([&] {
      for (const QString& c : codigos) caixa->LancarTexto(c);
    });
    comandosDigitacao = double(ComandosRecebidos(p.VarnelRede) - antes - 1) / kLinhasCaptura;
    if (lancados() != kLinhasCaptura) {
      state.SkipWithError("not every code was keyed");
      break;
    }
    state.ResumeTiming();
    par.Adicionar(captura, digitacao);
    state.SetIterationTime(captura);
  }
  par.Relatar(state);
  // The statements a line sent, captured and keyed.
  state.counters["comandos_por_linha"] = comandosCaptura;
  state.counters["comandos_digitacao_por_linha"] = comandosDigitacao;
  delete caixa;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  GrImpFiscal = nullptr;
  g_camadaCaptura.reset();
  ImpressoraFiscal.clear();
}

BENCHMARK(CapturaDePreVenda)->Iterations(VezesBench(5))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("benchcaptura"), g_pastaCaptura, [](TFormProceda& p) {
    p.ApelidoUsuario.Text = QStringLiteral("BENCH");
    p.NumeroCaixa.Text = QStringLiteral("01");
    p.MultiEmpresa.Text = QStringLiteral("S");
    p.DesligadoAnormal.Text = QStringLiteral("N");
    p.EmpresaPadrao.Text = QStringLiteral("LOJA");
    p.DataDisplay.Text = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    Variaveis->SistemaAtivo = QStringLiteral("Frente de Caixa");
    ConverterDolar = true;
    criarTabelasCaptura();
    DefinirRoteiroMensagens([](const MensagemMostrada& m) {
      fprintf(stderr, "%s\n", qPrintable(m.Texto));
      return QStringLiteral("NAO");
    });
  });
}
