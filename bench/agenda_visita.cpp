// The visit agenda's week board and the potential-client list, each next to
// its floor measured in the same run.
// - "Montar Agenda": a week of 500 visits of 40 sellers built into the
//   board; the floor reads the same visits with one bare select and writes
//   the same board rows into a work table. Goal: within 3x, under 2 s.
// - The prospect list of 50,000 rows opened with its count; the floor is the
//   bare select of the first hundred and count(*). Goal: within 2x.
#include <memory>

#include "bench_servidor.h"
#include "crm/dados/agenda_visita_dados.h"
#include "crm/telas/cliente_potencial.h"
#include "schema/generico_db.h"

namespace {

const int kVisitas = TamanhoBench(500, 50);
const int kVendedores = TamanhoBench(40, 4);
const int kPotenciais = TamanhoBench(50000, 500);
const QDate kSegunda(2027, 1, 4);

void MontarAgenda(benchmark::State& state) {
  TFormProceda& p = *FormProceda;
  TAgendaVisitaDados dados(p.VarnelRede);
  const QString tabela = p.NomeTabelaTmp();
  TParPiso par;
  size_t quantas = 0;
  for (auto _ : state) {
    std::vector<TLinhaQuadro> linhas;
    const double montagem = MedirSegundos([&] { linhas = dados.MontarQuadro(tabela, {kSegunda, {}, {}, false}); });
    // The floor: the week's visits read bare, the same rows written bare.
    const double piso = MedirSegundos([&] {
      TConsulta q(&p.VarnelRede);
      q.SetSQL(QStringLiteral("select * from agenda where datainicio>='2027-01-04' and datainicio<'2027-01-11'"));
      q.Open();
      p.VarnelRede.Executar(QStringLiteral("drop temporary table if exists piso_agenda"));
      p.VarnelRede.Executar(QStringLiteral("create temporary table piso_agenda (linha int auto_increment primary key,"
                                           "vendedor varchar(40),hora varchar(20),cliseg varchar(60),cliter "
                                           "varchar(60),cliqua varchar(60),cliqui varchar(60),clisex varchar(60),"
                                           "clisab varchar(60),clidom varchar(60))"));
      QStringList valores;
      for (const TLinhaQuadro& l : linhas) {
        QStringList v{TextoSql(l.Vendedor), TextoSql(l.Hora)};
        for (const QString& c : l.Clientes) v << TextoSql(c);
        valores << QLatin1Char('(') + v.join(QLatin1Char(',')) + QLatin1Char(')');
      }
      p.VarnelRede.Executar(QStringLiteral("insert into piso_agenda (vendedor,hora,cliseg,cliter,cliqua,cliqui,clisex,"
                                           "clisab,clidom) values ") +
                            valores.join(QLatin1Char(',')));
      TConsulta l(&p.VarnelRede);
      l.SetSQL(QStringLiteral("select * from piso_agenda order by vendedor,hora"));
      l.Open();
    });
    par.Adicionar(montagem, piso);
    quantas = linhas.size();
    state.SetIterationTime(montagem);
  }
  par.Relatar(state);
  state.counters["linhas"] = double(quantas);
}

void AbrirPotenciais(benchmark::State& state) {
  TFormProceda& p = *FormProceda;
  auto janela = std::make_unique<TClientePotencial>();
  TParPiso par;
  for (auto _ : state) {
    par.Medir([&] { janela->MontaPrincipal(QLatin1Char('i')); }, [&] {
      TConsulta q(&p.VarnelRede);
      q.SetSQL(QStringLiteral("select * from clipot order by Inclusao limit 100"));
      q.Open();
      TConsulta c(&p.VarnelRede);
      c.SetSQL(QStringLiteral("select count(*) from clipot"));
      c.Open();
    });
    state.SetIterationTime(par.Caminho());
  }
  par.Relatar(state);
  state.counters["linhas"] = double(janela->Lista.size());
}

BENCHMARK(MontarAgenda)->Iterations(VezesBench(5))->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(AbrirPotenciais)->Iterations(VezesBench(5))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QString pasta;
  std::unique_ptr<TGenericoDb> modulo;
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("bench_agenda_visita"), pasta, [&](TFormProceda& p) {
    p.ApelidoUsuario.Text = QStringLiteral("ANA");
    modulo = std::make_unique<TGenericoDb>();
    modulo->CriaAgenda();
    modulo->CriaVendedor();
    modulo->CriaCliPot();
    TConexao& c = p.VarnelRede;
    c.Executar(QStringLiteral("delete from vendedor"));
    for (int v = 0; v < kVendedores; ++v)
      c.Executar(QStringLiteral("insert into vendedor (nome,apelido,setor) values ('VENDEDOR %1','V%1','VENDAS')").arg(v));
    // The visits spread over the week, Monday to Saturday, 08:00 to 17:00.
    QStringList visitas;
    for (int i = 0; i < kVisitas; ++i) {
      const QDateTime inicio(kSegunda.addDays(i % 6), QTime(8 + (i / 6) % 10, (i % 2) * 30));
      visitas << QStringLiteral("('VENDEDOR %1','CLIENTE %2','%3')")
                     .arg(i % kVendedores)
                     .arg(i)
                     .arg(inicio.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    }
    c.Executar(QStringLiteral("insert into agenda (vendedor,fantasia,datainicio) values ") + visitas.join(QLatin1Char(',')));
    for (int lote = 0; lote < kPotenciais; lote += 1000) {
      QStringList linhas;
      for (int i = lote; i < qMin(kPotenciais, lote + 1000); ++i)
        linhas << QStringLiteral("('POTENCIAL %1','RAZAO %1','2026-01-01' + interval %1 minute,'RUA %1','CIDADE')").arg(i);
      c.Executar(QStringLiteral("insert into clipot (fantasia,nome,inclusao,endereco,cidade) values ") +
                 linhas.join(QLatin1Char(',')));
    }
  });
}
