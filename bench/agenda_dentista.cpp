// The generation of a dentist's free slots over a quarter (two shifts a day,
// 08:00-12:00 and 13:00-17:00 every 15 minutes, 3 chairs, Monday to
// Saturday: about 8,000 rows) as one write, next to its necessary floor
// written bare, in turns from the same empty agenda, with the statements of
// both. Floor, in one transaction: the dentist's row held, each weekday
// table's free rows of the period deleted, the rows each start already has
// counted by one read of the tables with turns, each such table's new rows
// in one insert: 17 statements whatever the period. Goals: within 1.5x, 17
// statements, under 30 s. Beside it the generation's own statements
// replayed bare ("reproducao_").
#include <memory>

#include "bench_servidor.h"
#include "par_comandos.h"
#include "schema/generico_db.h"
#include "verticals/dados/dentista_dados.h"

namespace {

const int kDias = TamanhoBench(91, 7);
const QDate kInicio(2027, 1, 4);  // a Monday

void limparAgenda(TConexao& c) {
  for (const QString& t : AgendaDentista::TabelasAgenda()) c.Executar(QStringLiteral("delete from ") + t);
}

// The generation's necessary work, bare.
void PisoGeracao(TConexao& c) {
  const QStringList tabelas = AgendaDentista::TabelasAgenda();  // Monday ... Sunday
  const QString periodo = QStringLiteral("Data>='2027-01-04 00:00:01' and Data<='%1 23:59:59'")
                              .arg(kInicio.addDays(kDias - 1).toString(QStringLiteral("yyyy-MM-dd")));
  c.Executar(QStringLiteral("start transaction"));
  c.Executar(QStringLiteral("select recno from dentista where nome='DR BENCH' for update"));
  for (const QString& t : tabelas)
    c.Executar(QStringLiteral("delete from ") + t +
               QStringLiteral(" where Dentista='DR BENCH' and (Paciente='' or Paciente is null) and ") + periodo);
  QStringList contagens;
  for (int d = 0; d < 6; ++d)
    contagens << QStringLiteral("select %1,Data,count(recno) from %2 where Dentista='DR BENCH' and %3 group by Data")
                     .arg(d)
                     .arg(tabelas[d], periodo);
  c.Executar(contagens.join(QStringLiteral(" union all ")));
  for (int d = 0; d < 6; ++d) {
    QByteArray sql = "insert into " + tabelas[d].toLatin1() +
                     " (dentista,data,datahoraconfirmado,quemgerou,datahoragerou) values ";
    for (QDate data = kInicio.addDays(d); data < kInicio.addDays(kDias); data = data.addDays(7))
      for (int turno = 0; turno < 2; ++turno)
        for (int minutos = turno ? 780 : 480; minutos <= (turno ? 1020 : 720); minutos += 15)
          for (int cadeira = 0; cadeira < 3; ++cadeira) {
            if (!sql.endsWith("values ")) sql += ',';
            sql += "('DR BENCH','" + data.toString(QStringLiteral("yyyy-MM-dd")).toLatin1() + ' ' +
                   QTime(minutos / 60, minutos % 60).toString(QStringLiteral("hh:mm:ss")).toLatin1() +
                   "',null,'ANA','2027-01-01 09:00:00')";
          }
    c.ExecutarLatin1(sql);
  }
  c.Executar(QStringLiteral("commit"));
}

void GerarTrimestre(benchmark::State& state) {
  TFormProceda& p = *FormProceda;
  AgendaDentista::TSemana semana{};
  for (int d = 0; d < 6; ++d) {
    semana[size_t(d)][0] = {480, 720, 15, 3};
    semana[size_t(d)][1] = {780, 1020, 15, 3};
  }
  TParComandos par(p.VarnelRede);
  TParPiso reproducao;
  double comandos = 0, comandosPiso = 0;
  for (auto _ : state) {
    TResultadoGeracao r;
    int linhasPiso = 0;
    for (int rodada = 0; rodada < VezesBench(3); ++rodada) {
      limparAgenda(p.VarnelRede);
      const double piso = par.contar([&] { PisoGeracao(p.VarnelRede); }, comandosPiso, 1);
      linhasPiso = p.ValorSql(QStringLiteral("select count(*) from segunda"), &p.VarnelRede).toInt();
      limparAgenda(p.VarnelRede);
      TDentistasDados dados(p.VarnelRede);
      TComandosDoPasso gravados;
      double geracao = 0;
      gravados.Gravar([&] {
        geracao = par.contar(
            [&] {
              r = dados.Gerar(QStringLiteral("DR BENCH"), semana, kInicio, kInicio.addDays(kDias - 1),
                              QStringLiteral("ANA"), QDateTime::currentDateTime());
            },
            comandos, 1);
      });
      limparAgenda(p.VarnelRede);
      par.Adicionar(geracao, piso, comandos, comandosPiso);
      reproducao.Adicionar(geracao, gravados.Reproduzir());
    }
    if (linhasPiso * 6 != r.Criadas) state.SkipWithError("the floor wrote other rows");
    state.SetIterationTime(par.Caminho());
    state.counters["linhas"] = r.Criadas;
  }
  par.Relatar(state, 1.5, 17);
  reproducao.Relatar(state, "reproducao_");
}

BENCHMARK(GerarTrimestre)->Iterations(VezesBench(1))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QString pasta;
  std::unique_ptr<TGenericoDb> modulo;
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("bench_agenda_dentista"), pasta, [&](TFormProceda& p) {
    p.ApelidoUsuario.Text = QStringLiteral("ANA");
    modulo = std::make_unique<TGenericoDb>();
    modulo->CriaDentista();
    for (auto cria : {&TGenericoDb::CriaSegunda, &TGenericoDb::CriaTerca, &TGenericoDb::CriaQuarta,
                      &TGenericoDb::CriaQuinta, &TGenericoDb::CriaSexta, &TGenericoDb::CriaSabado,
                      &TGenericoDb::CriaDomingo})
      ((*modulo).*cria)(nullptr);
    p.VarnelRede.Executar(QStringLiteral("insert into dentista (nome) values ('DR BENCH')"));
    p.RegistraLog(QStringLiteral("Bench"), QString());
  });
}
