// The fiscal coupon through the layer on the emulated printer, on a private
// database server of its own: a 30-item coupon (open, 30 items, close with
// two payments), the drivers' waits set to 0, next to its necessary floor
// in the same run, coupon by coupon: the same coupon written bare, the
// printer told only what it must be told (its clock and grand total checked
// once at the opening, the coupon opened, each item's unit and the item,
// the closing's discount, two payments and end, the grand total read for
// its record) and the statements a careful hand sends for it: the
// terminal's open-coupon mark cleared at the opening and the sale written
// as its last at the closing, one read of each tax code the items use (2),
// the company's state and the sale's customer, seller and discount, the
// coupon's payments, the log's event and the sale's coupon number: 9
// statements; the marker file of an open coupon written and removed, the
// grand total's record written. Goals: within 1.5x, at most 10 statements
// (the floor's and the month's log table looked for at most once a minute).
// The coupon's own statements replayed bare are the second figure
// ("reproducao_"), and the emulated printer's share is given apart
// ("ms_emulador"; "programa_" the coupon without it against the floor
// without it). With the server syncing the disk at every commit and
// without. Beside them 30 single-row selects of `tributo` ("razao": the
// summed times). And the same coupon on "Daruma FS600" in turns with
// "Bematech - MP4000 TH FI" (a comparison of two drivers, not a floor:
// goals at most 1.2x, and on Daruma no more statements a coupon than on
// Bematech: the brand changes what the printer is told, not the database).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <chrono>
#include <memory>

#include "bench_servidor.h"
#include "ecf_bench.h"
#include "par_comandos.h"
#include "fiscal_printer/cupom_fiscal.h"
#include "fiscal_printer/emulador/bemafi32.h"
#include "fiscal_printer/emulador/ecf_emulada.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/identidade_ecf.h"
#include "platform/banco.h"
#include "platform/servidor_privado.h"
#include "schema/generico_db.h"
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

// The necessary coupon written bare (see the opening comment), on
// connections of its own and straight to the emulated printer.
class TPisoCupom {
public:
  TPisoCupom(TEcfEmulada& e, const QString& pasta) : m_ecf(e), m_pasta(pasta) {
    TFormProceda& p = *FormProceda;
    m_local.CopiarDe(p.VarnelLocal);
    m_local.Connect();
    m_rede.CopiarDe(p.VarnelRede);
    m_rede.Connect();
  }
  // The items the layer sold in a coupon (the emulator's record of them).
  QList<TItemEcf> Itens;
  QStringList Codigos;  // each item's tax code, as the layer reads it

  bool Cupom(const QString& venda) {
    const QString marca = QDir(m_pasta).filePath(QStringLiteral("piso_cupom.txt"));
    const QString gt = QDir(m_pasta).filePath(QStringLiteral("piso_gt.ini"));
    {
      QFile f(marca);
      if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write("abriu\r\n");
    }
    // The printer's port, left closed by the layer's last coupon.
    if (!m_ecf.Conectada()) m_ecf.Conectar(QStringLiteral("Emul"));
    bool ok = m_ecf.Perguntar(QStringLiteral("GrandeTotal"));
    {
      QFile f(gt);
      if (f.open(QIODevice::ReadOnly)) f.readAll();
    }
    m_local.ExecutarLatin1("update configgrl set ultimavenda=''");
    ok = ok && m_ecf.Perguntar(QStringLiteral("DataHoraImpressora")) && m_ecf.AbrirCupom();
    QSet<QString> lidos;
    for (qsizetype i = 0; i < Itens.size() && ok; ++i) {
      if (!lidos.contains(Codigos.value(i))) {
        lidos.insert(Codigos.value(i));
        TConsulta q(&m_local);
        q.SetSQL(QStringLiteral("select codigofiscal from tributo where codigo=") + TextoSql(Codigos.value(i)) +
                 QStringLiteral(" limit 1"));
        q.Open();
      }
      ok = m_ecf.Perguntar(QStringLiteral("UsaUnidadeMedida")) && m_ecf.VenderItem(Itens[i]);
    }
    for (const char* sql : {"select siglaestado,cnpjempresa from configgeral limit 1",
                            "select cliente,vendedor,descontototal from venda where empresa='LOJA' and numero="}) {
      TConsulta q(&m_rede);
      q.SetSQL(QLatin1String(sql) + (QByteArray(sql).endsWith('=') ? TextoSql(venda) + QStringLiteral(" limit 1") : QString()));
      q.Open();
    }
    {
      TConsulta q(&m_local);
      q.SetSQL(QStringLiteral("select Pagamento1,Pagamento2,Pagamento3,Pagamento4,Pagamento5,Pagamento6,Pagamento7,"
                              "Pagamento8,Pagamento9,Pagamento10,Pagamento11,Pagamento12,forma2,forma3,forma4,forma5,"
                              "forma6,forma7,forma8,forma9,forma10,forma11,forma12 from cfbalcao limit 1"));
      q.Open();
    }
    ok = ok && m_ecf.IniciarFechamento(0) && m_ecf.Pagar(QStringLiteral("Dinheiro"), 2000) &&
         m_ecf.Pagar(QStringLiteral("Cartao"), 1000) && m_ecf.TerminarFechamento() &&
         m_ecf.Perguntar(QStringLiteral("GrandeTotal"));
    {
      // Written over in place, as a record of one size is.
      QFile f(gt);
      if (f.open(QIODevice::ReadWrite))
        f.write("[PAF]\r\nNUMEROFABRICACAO=" + m_ecf.NumeroSerie.toLatin1() + "\r\nGRANDETOTAL=" +
                QByteArray::number(m_ecf.GrandeTotal()).rightJustified(18, '0') + "\r\n");
    }
    m_rede.ExecutarLatin1("insert into " + TNucleoDados::TabelaLogDoMes(QDate::currentDate()).toLatin1() +
                          " (Sistema,Data,Usuario,Operacao,Detalhe,Empresa) values ('Estoque',now(),'Bench','Venda'," +
                          TextoSql(QStringLiteral("Gerou Venda [") + venda + QLatin1Char(']')).toLatin1() + ",'LOJA')");
    m_local.ExecutarLatin1("update configgrl set ultimavenda=" + TextoSql(venda).toLatin1());
    m_rede.ExecutarLatin1("update venda set cupomfiscal=" + TextoSql(venda).toLatin1() + " where numero=" +
                          TextoSql(venda).toLatin1() + " and maquina=''");
    QFile::remove(marca);
    return ok;
  }

private:
  TEcfEmulada& m_ecf;
  QString m_pasta;
  TConexao m_local, m_rede;
};

// One 30-item coupon through the layer, its parts' times in `abrir`,
// `itens` and `fechar` (`antesDeFechar` runs between the last two, untimed);
// false when the printer refused it.
bool CupomDaCamada(TGrImpFiscal& camada, const QString& venda, double& abrir, double& itens, double& fechar,
                   const std::function<void()>& antesDeFechar = {}) {
  bool ok = true;
  abrir = medir([&] { ok = camada.AbrirCupom(QString(), QString()); });
  itens = medir([&] {
    for (int i = 0; i < kItens && ok; ++i)
      ok = camada.ImprimaItem(QString(), QString::number(i + 1), QString(),
                              QStringLiteral("789100010%1").arg(i, 4, 10, QLatin1Char('0')), QString(),
                              QStringLiteral("PRODUTO %1").arg(i), i % 2 ? QStringLiteral("01") : QStringLiteral("00"),
                              QStringLiteral("UN"), 1, 1.0, 0, 0, 0, 0, QString());
  });
  if (antesDeFechar) antesDeFechar();
  fechar = medir([&] {
    ok = ok && camada.FecharCupom(venda, QString(), QString(), {QStringLiteral("Dinheiro"), QStringLiteral("Cartao")},
                                  QStringLiteral("venda"), nullptr, QString(), QString(), QStringLiteral("0"));
  });
  return ok;
}

QString NovaVenda() {
  static int numero = 0;
  const QString venda = QStringLiteral("%1").arg(++numero, 6, 10, QLatin1Char('0'));
  FormProceda->VarnelRede.Executar(QStringLiteral("insert into venda values ('LOJA','") + venda +
                                   QStringLiteral("','','',0,'','')"));
  TotalVenda = kItens * 1.0;
  return venda;
}

// Argument 1: the server syncs its log to the disk at every commit, as a
// shop's server does; 0: it does not (as the test server), so that the
// ratio shows the layer's own work apart from the disk's sync latency, which
// differs a hundredfold between machines and which the coupon's committed
// writes pay alike in the path and its floor ("ms_1_update_confirmado" is
// one of them in the same run).
void CupomDeTrintaItens(benchmark::State& state) {
  preparar();
  TFormProceda& p = *FormProceda;
  CommitsDoServidorBench(p.VarnelLocal, state.range(0) ? 1 : 0);
  TEcfEmulada& e = EcfDoBenchmark(QStringLiteral("Bematech - MP4000 TH FI"), g_pasta);
  TGrImpFiscal camada;
  GrImpFiscal = &camada;
  camada.InicializaImpressora();
  TPisoCupom piso(e, g_pasta);
  // A first coupon, untimed: the items the layer sends the printer, which
  // the floor sends it too, and what a process does once.
  {
    double a = 0, i = 0, f = 0;
    const QString venda = NovaVenda();
    if (!CupomDaCamada(camada, venda, a, i, f, [&] { piso.Itens = e.Itens(); }) || piso.Itens.size() != kItens) {
      state.SkipWithError("coupon refused");
      return;
    }
    for (int k = 0; k < kItens; ++k) piso.Codigos << (k % 2 ? QStringLiteral("01") : QStringLiteral("00"));
  }
  // The floor sells on a printer of its own (a copy of this one, as
  // another register's), so that each printer's grand total stays the one
  // its record holds; the switch between them is not timed.
  const QString impressora = e.Arquivo(),
                impressoraPiso = QDir(g_pasta).filePath(QStringLiteral("ecfpiso%1.json").arg(state.range(0)));
  e.UsarArquivo(impressoraPiso);
  e.UsarArquivo(impressora);
  struct {
    double cupom = 0, selects = 0, abrir = 0, itens = 0, fechar = 0, escrita = 0, emulador = 0;
  } total;
  // Against the necessary floor, against the coupon's own statements
  // replayed bare right after it ("reproducao_"), and both without the
  // printer's share ("programa_": the coupon's and the floor's own time).
  TParPiso par, reproducao, programa;
  double comandos = 0, comandosPiso = 0;
  int cupons = 0;
  // One printer through the run, as a register's: its journal and grand
  // total grow from coupon to coupon.
  for (auto _ : state) {
    // The floor's coupon: the items as the layer sold them last.
    const QString vendaPiso = NovaVenda();
    e.UsarArquivo(impressoraPiso);
    double emuladorAntes = e.SegundosEmComandos;
    qint64 antes = ComandosRecebidos(p.VarnelRede);
    bool pisoOk = true;
    const double pisoSegundos = medir([&] { pisoOk = piso.Cupom(vendaPiso); });
    comandosPiso += double(ComandosRecebidos(p.VarnelRede) - antes - 1);
    const double pisoEmulador = e.SegundosEmComandos - emuladorAntes;

    const QString venda = NovaVenda();
    e.UsarArquivo(impressora);
    bool ok = true;
    double abrir = 0, itens = 0, fechar = 0, cupom = 0;
    emuladorAntes = e.SegundosEmComandos;
    TComandosDoPasso registro;
    antes = ComandosRecebidos(p.VarnelRede);
    registro.Gravar([&] { cupom = medir([&] { ok = CupomDaCamada(camada, venda, abrir, itens, fechar); }); });
    comandos += double(ComandosRecebidos(p.VarnelRede) - antes - 1);
    ++cupons;
    const double emulador = e.SegundosEmComandos - emuladorAntes;
    par.Adicionar(cupom, pisoSegundos);
    reproducao.Adicionar(cupom, registro.Reproduzir());
    programa.Adicionar(cupom - emulador, pisoSegundos - pisoEmulador);
    const double selects = medir([&] {
      for (int i = 0; i < kItens; ++i) {
        TConsulta q(&p.VarnelLocal);
        q.SetSQL(QStringLiteral("select codigofiscal from tributo where codigo=:codigo"));
        q.ParamByName(QStringLiteral("codigo")) = i % 2 ? QStringLiteral("01") : QStringLiteral("00");
        q.Open();
      }
    });
    // One committed write of the kind the coupon makes (the terminal's
    // last sale at the opening and closing, the sale's coupon number): what
    // the database's durable commit costs in this run.
    const double escrita = medir([&] {
      p.VarnelLocal.Executar(QStringLiteral("update configgrl set ultimavenda='X") + venda + QLatin1Char('\''));
    });
    if (!ok || !pisoOk) {
      state.SkipWithError(ok ? "the floor's coupon refused" : "coupon refused");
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
  reproducao.Relatar(state, "reproducao_");
  programa.Relatar(state, "programa_");
  if (cupons > 0) RelatarMetas(state, 1.5, 10, comandos / cupons, comandosPiso / cupons);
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
// the layer; negative when the printer refused one. `comandos`, when given,
// receives the statements the coupons sent.
double cuponsNoModelo(const QString& modelo, int vezes, double* comandos = nullptr) {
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
    double segundos = 0;
    const double enviados = ComandosDaEtapa(
        p.VarnelRede,
        [&] {
          ok = camada.AbrirCupom(QString(), QString());
          for (int i = 0; i < kItens && ok; ++i)
            ok = camada.ImprimaItem(
                QString(), QString::number(i + 1), QString(), QStringLiteral("7891%1").arg(i, 2, 10, QLatin1Char('0')),
                QString(), QStringLiteral("PRODUTO %1").arg(i), i % 2 ? QStringLiteral("01") : QStringLiteral("00"),
                QStringLiteral("UN"), 1, 1.0, 0, 0, 0, 0, QString());
          ok = ok &&
               camada.FecharCupom(venda, QString(), QString(), {QStringLiteral("Dinheiro"), QStringLiteral("Cartao")},
                                  QStringLiteral("venda"), nullptr, QString(), QString(), QStringLiteral("0"));
        },
        &segundos);
    total += segundos;
    if (comandos) *comandos += enviados;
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
  std::vector<double> comandosBematech, comandosDaruma;
  for (auto _ : state) {
    double cb = 0, cd = 0;
    const double bematech = cuponsNoModelo(QStringLiteral("Bematech - MP4000 TH FI"), 1, &cb);
    const double daruma = cuponsNoModelo(QStringLiteral("Daruma FS600"), 1, &cd);
    if (bematech < 0 || daruma < 0) {
      state.SkipWithError("coupon refused");
      break;
    }
    comandosBematech.push_back(cb);
    comandosDaruma.push_back(cd);
    par.Adicionar(daruma, bematech);
    state.SetIterationTime(daruma);
  }
  par.Relatar(state);
  if (!comandosBematech.empty())
    RelatarMetas(state, 1.2, Mediana(comandosBematech), Mediana(comandosDaruma), Mediana(comandosBematech));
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
                                      // The month's log, which the closing writes its event to.
                                      TGenericoDb().CriaLog();
                                      // A refused coupon says why.
                                      DefinirRoteiroMensagens([](const MensagemMostrada& m) {
                                        fprintf(stderr, "%s\n", qPrintable(m.Texto));
                                        return QStringLiteral("NAO");
                                      });
                                    });
}
