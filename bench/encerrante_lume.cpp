// The nozzle closings and the forecourt screen on a private database server
// of its own: a year of fuellings (100,000 `moviment` rows on 16 nozzles,
// four attendants) and the calibrations of nozzle 01.
// - A closing saved (its figures worked out from the nozzle, day and
//   attendant's fuellings and the day's calibrations, the closing kept and
//   the nozzle's reading moved, one business write) next to its floor: one
//   bare select of the same fuellings, of the nozzle's last real reading
//   before the day and of the day's calibrations, and the closing's insert
//   and the nozzle's update in one transaction: 7 statements (goals: within
//   1.5x, 8 statements, under 300 ms; the index on `moviment`
//   (`Bomba`, `Data`) makes it so).
// - The forecourt screen's 50 newest headers next to the bare select of the
//   same rows (goals: within 1.5x, 1 statement).
// Each prints the statements its step sent (the server's count around it)
// beside its floor's.
#include <benchmark/benchmark.h>

#include "bench_servidor.h"
#include "salao_bench.h"
#include "fuel/dados/encerrante_dados.h"
#include "fuel/dados/movimento_lume_dados.h"
#include "schema/generico_db.h"

namespace {

constexpr int kBicosEnc = 16;
const char* const kAtendentesEnc[] = {"JOAO", "MARIA", "PEDRO", "ANA"};
QString g_pastaEnc;
TGenericoDb* g_dbEnc = nullptr;
int g_linhasEnc = 0;

void criarTabelasEnc() {
  TFormProceda& p = *FormProceda;
  g_dbEnc = new TGenericoDb;
  for (auto cria : {&TGenericoDb::CriaContador, &TGenericoDb::CriaMoviment, &TGenericoDb::CriaMovDet,
                    &TGenericoDb::CriaBomba, &TGenericoDb::CriaTanque, &TGenericoDb::CriaAfere,
                    &TGenericoDb::CriaEncerra, &TGenericoDb::CriaRecPag})
    (g_dbEnc->*cria)(nullptr);
  TConexao& c = p.VarnelRede;
  c.Executar(QStringLiteral("insert into tanque (nome,material,capacidade,ocupacao,empresa,codigo) values "
                            "('T1','GASOLINA',1000000,900000,'','100')"));
  QStringList bicos;
  for (int i = 1; i <= kBicosEnc; ++i)
    bicos << QStringLiteral("('%1','T1',5.5,0,0,0,'L')").arg(i, 2, 10, QLatin1Char('0'));
  c.Executar(QStringLiteral("insert into bomba (nome,tanque,preco,encerranteinicial,encerrantefinal,marcalitros,status) "
                            "values ") +
             bicos.join(QLatin1Char(',')));
  // A year of fuellings, spread over the nozzles, days and attendants.
  g_linhasEnc = TamanhoBench(100000, 2000);
  std::vector<double> marca(kBicosEnc + 1, 0);
  const QDate inicio(2025, 1, 1);
  for (int lote = 0; lote < g_linhasEnc; lote += 5000) {
    QStringList linhas;
    for (int i = lote; i < std::min(g_linhasEnc, lote + 5000); ++i) {
      const int bico = i % kBicosEnc + 1;
      const QDate dia = inicio.addDays((i / kBicosEnc) * 365 / (g_linhasEnc / kBicosEnc + 1));
      const double litros = 10 + i % 40;
      linhas << QStringLiteral("('VN-%1/25','','1','%2','%3','%4','T1',%5,%6,%7,5.5,%8)")
                    .arg(i, 8, 10, QLatin1Char('0'))
                    .arg(bico, 2, 10, QLatin1Char('0'))
                    .arg(dia.toString(Qt::ISODate), QString::fromLatin1(kAtendentesEnc[i / kBicosEnc % 4]))
                    .arg(marca[bico])
                    .arg(marca[bico] + litros)
                    .arg(litros)
                    .arg(litros * 5.5);
      marca[bico] += litros;
    }
    c.Executar(QStringLiteral("insert into moviment (numero,empresa,tipo,bomba,data,funcionario,tanque,iniciolitros,"
                              "fimlitros,totallitros,precolitro,total) values ") +
               linhas.join(QLatin1Char(',')));
  }
  // VARNEL_BENCH_SEM_INDICE: the figures without the nozzle-and-day index.
  if (qEnvironmentVariableIsSet("VARNEL_BENCH_SEM_INDICE")) c.Executar(QStringLiteral("drop index LmBomData on moviment"));
  QStringList afere;
  for (int d = 0; d < 365; d += 3)
    afere << QStringLiteral("('','01','%1 09:00:00',20)").arg(inicio.addDays(d).toString(Qt::ISODate));
  c.Executar(QStringLiteral("insert into afere (empresa,bomba,data,litros) values ") + afere.join(QLatin1Char(',')));
}

// A day of nozzle 01 with fuellings of JOAO (the first of each four days).
QDate diaEnc(int n) {
  TConsulta q(&FormProceda->VarnelRede);
  q.SetSQL(QStringLiteral("select distinct data from moviment where bomba='01' and funcionario='JOAO' order by data "
                          "limit ") +
           QString::number(n % 50) + QStringLiteral(",1"));
  q.Open();
  return q.Eof() ? QDate(2025, 1, 1) : q.Fields(0).AsDate();
}

void Fechamento(benchmark::State& state) {
  TFormProceda& p = *FormProceda;
  TConexao& c = p.VarnelRede;
  TEncerranteDados dados(c);
  TParPiso par;
  int n = 0;
  std::vector<double> comandos, comandosPiso;
  for (auto _ : state) {
    state.PauseTiming();
    const QDate dia = diaEnc(n++);
    c.Executar(QStringLiteral("delete from encerra"));
    TEncerra e;
    e.Bomba = QStringLiteral("01");
    e.Funcionario = QStringLiteral("JOAO");
    e.Data = dia;
    e.FimLitrosReal = 1000;
    const QString d = TextoSql(dia.toString(Qt::ISODate)), amanha = TextoSql(dia.addDays(1).toString(Qt::ISODate));
    state.ResumeTiming();
    const TPassoContado passo = MedirContando(c, [&] {
      if (dados.Gravar(e, QStringLiteral("BENCH"), QDateTime::currentDateTime()) != TEncerranteDados::Resultado::Gravado)
        state.SkipWithError("the closing was not saved");
    });
    const double caminho = passo.Segundos;
    comandos.push_back(passo.Comandos);
    state.PauseTiming();
    c.Executar(QStringLiteral("delete from encerra"));
    double piso = 0;
    comandosPiso.push_back(MedirContando(c, [&] { piso = MedirSegundos([&] {
      c.Executar(QStringLiteral("start transaction"));
      TConsulta q(&c);
      q.SetSQL(QStringLiteral("select iniciolitros,fimlitros,totallitros,total,precolitro from moviment where tipo='1' "
                              "and bomba='01' and data=") +
               d + QStringLiteral(" and funcionario='JOAO' order by iniciolitros,recno"));
      q.Open();
      q.SetSQL(QStringLiteral("select fimlitrosreal from encerra where bomba='01' and data<") + d +
               QStringLiteral(" and fimlitrosreal>0 order by data desc,recno desc limit 1"));
      q.Open();
      q.SetSQL(QStringLiteral("select coalesce(sum(litros),0) from afere where bomba='01' and data>=") + d +
               QStringLiteral(" and data<") + amanha);
      q.Open();
      c.Executar(QStringLiteral("insert into encerra (bomba,data,funcionario,iniciolitros,fimlitros,totallitros,"
                                "totalvalor,fimlitrosreal,atualizadoquem) values ('01',") +
                 d + QStringLiteral(",'JOAO',1,2,3,4,1000,'BENCH')"));
      c.Executar(QStringLiteral("update bomba set marcalitros=1000 where nome='01'"));
      c.Executar(QStringLiteral("commit"));
    }); }).Comandos);
    c.Executar(QStringLiteral("delete from encerra"));
    state.ResumeTiming();
    state.SetIterationTime(caminho);
    par.Adicionar(caminho, piso);
  }
  par.Relatar(state);
  // Beyond the floor: the closing of the same nozzle, attendant and day
  // looked for (a second one is refused).
  RelatarMetas(state, 1.5, 8, Mediana(comandos), Mediana(comandosPiso));
}

void Cinquenta(benchmark::State& state) {
  TFormProceda& p = *FormProceda;
  TMovimentoLumeDados dados(p.VarnelRede, QStringLiteral("1"));
  TParPiso par;
  std::vector<double> comandos, comandosPiso;
  for (auto _ : state) {
    std::size_t linhas = 0;
    const TPassoContado passo =
        MedirContando(p.VarnelRede, [&] { linhas = dados.Cabecalhos(QStringLiteral("Numero")).size(); });
    const double caminho = passo.Segundos;
    comandos.push_back(passo.Comandos);
    if (linhas != 50) state.SkipWithError("not the 50 newest");
    state.PauseTiming();
    double piso = 0;
    comandosPiso.push_back(MedirContando(p.VarnelRede, [&] { piso = MedirSegundos([&] {
      TConsulta q(&p.VarnelRede);
      q.SetSQL(QStringLiteral("select * from moviment where tipo='1' order by numero desc, recno desc limit 0,50"));
      q.Open();
    }); }).Comandos);
    state.ResumeTiming();
    state.SetIterationTime(caminho);
    par.Adicionar(caminho, piso);
  }
  par.Relatar(state);
  RelatarMetas(state, 1.5, 1, Mediana(comandos), Mediana(comandosPiso));
}

BENCHMARK(Fechamento)->Iterations(VezesBench(30))->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Cinquenta)->Iterations(VezesBench(30))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("benchencerrante"), g_pastaEnc, [](TFormProceda& p) {
    p.ApelidoUsuario.Text = QStringLiteral("BENCH");
    p.NumeroCaixa.Text = QStringLiteral("01");
    p.DataDisplay.Text = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    criarTabelasEnc();
  });
}
