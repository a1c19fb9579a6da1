// A reseller's rename over 300,000 movement rows (a fifth of them naming the
// reseller) through the register's save, next to its necessary floor
// written bare, in turns, with the statements of both. Floor, in one
// transaction: the register's row written and one update of each table
// naming the reseller: 17 statements. Goals: within 1.5x, 18 statements
// (which of those tables there are, one read of the catalogue: the program
// does not know the database's modules).
#include <benchmark/benchmark.h>

#include <QDate>

#include "bench_servidor.h"
#include "crm/dados/revenda_dados.h"
#include "crm/regras/revenda_regras.h"
#include "medida_bench.h"
#include "par_comandos.h"
#include "platform/banco.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"

namespace {

const int kLinhas = TamanhoBench(60000, 600);  // per movement table, five of them
const char* const kMovimento[] = {"venda", "vendadet", "movihst", "dethst", "os"};

void Preparar(TConexao& c) {
  c.Executar(QStringLiteral("delete from revenda"));
  c.Executar(QStringLiteral("insert into revenda (fantasia) values ('A')"));
  for (const char* t : kMovimento)
    c.Executar(QStringLiteral("insert into %1 (numero,vendedor) select concat('N',seq),if(seq mod 5=0,'A','OUTRO') "
                              "from seq_1_to_%2")
                   .arg(QLatin1String(t))
                   .arg(kLinhas));
  for (const char* t : {"recpag", "hstconta"})
    c.Executar(QStringLiteral("insert into %1 (cliente,tipo) select if(seq mod 5=0,'A','OUTRO'),char(48 + seq mod 10) "
                              "from seq_1_to_%2")
                   .arg(QLatin1String(t))
                   .arg(kLinhas / 4));
}

void RenomeiaRevenda(benchmark::State& state) {
  TConexao& c = FormProceda->VarnelRede;
  Preparar(c);
  TRevendasDados dados(c);
  TLinhaCadastro r = dados.Listar(QStringLiteral("fantasia='A'"), {}, QString(), 0).front();
  TParComandos par(c);
  for (auto _ : state) {
    par.Medir(
        [&] {
          r.Definir("fantasia", "A");
          dados.Gravar(r, QStringLiteral("B"));
        },
        [&] {
          // The floor: the same statements, bare, A to B in one transaction.
          TTransacao t(c);
          c.Executar(QStringLiteral("update revenda set fantasia='B' where recno=") + QString::number(r.Recno));
          for (const auto& p : RegrasRevenda::Renomeacoes()) {
            QString sql = "update " + p.Tabela + " set " + p.Coluna + "='B' where " + p.Coluna + "='A'";
            if (!p.SoTipos.isEmpty()) sql += " and Tipo in ('" + p.SoTipos.join("','") + "')";
            c.Executar(sql);
          }
          t.Confirmar();
        });
    state.SetIterationTime(par.Caminho());
  }
  par.Relatar(state, 1.5, 18);
}

BENCHMARK(RenomeiaRevenda)->Iterations(VezesBench(3))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QString pasta;
  std::unique_ptr<TGenericoDb> modulo;
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("bench_revenda"), pasta, [&](TFormProceda& p) {
    p.ApelidoUsuario.Text = QStringLiteral("ANA");
    modulo = std::make_unique<TGenericoDb>();
    for (auto cria : {&TGenericoDb::CriaRevenda, &TGenericoDb::CriaVenda, &TGenericoDb::CriaVendaDet,
                      &TGenericoDb::CriaOs, &TGenericoDb::CriaOsDet, &TGenericoDb::CriaVendedorCom,
                      &TGenericoDb::CriaMoviHst, &TGenericoDb::CriaDetHst, &TGenericoDb::CriaOsHst,
                      &TGenericoDb::CriaOsDetHst, &TGenericoDb::CriaRecPag, &TGenericoDb::CriaHstConta,
                      &TGenericoDb::CriaCliente, &TGenericoDb::CriaAgenda, &TGenericoDb::CriaCliPot})
      ((*modulo).*cria)(nullptr);
  });
}
