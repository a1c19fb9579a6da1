// The workshop's pending orders' list on a private database server of its
// own: 50,000 orders and quotes, 300,000 ledger rows and their vehicles.
// The list opened with its default filter and walked through its first 100
// rows (each row's vehicle and instalments read and shown), next to its
// floor in the same run: one bare select of the filtered rows plus one bare
// indexed prefix select of the ledger per row. Goal: within 1.5x of the
// floor; the list shown under 1 s.
#include <benchmark/benchmark.h>

#include <QTableView>

#include "bench_servidor.h"
#include "medida_bench.h"
#include "schema/generico_db.h"
#include "stock/dados/consulta_dados.h"
#include "verticals/telas/oficina_pendente.h"

namespace {

QString g_pasta;

void criarPendentes() {
  TFormProceda& p = *FormProceda;
  TGenericoDb d;
  for (auto cria : {&TGenericoDb::CriaOs, &TGenericoDb::CriaRecPag, &TGenericoDb::CriaVeiculos, &TGenericoDb::CriaEmpresa,
                    &TGenericoDb::CriaTipoSer})
    (d.*cria)(nullptr);
  TConexao& c = p.VarnelRede;
  const int ordens = TamanhoBench(50000, 500);
  for (int inicio = 0; inicio < ordens; inicio += 2500) {
    QStringList os, titulos, veiculos;
    for (int i = inicio; i < std::min(ordens, inicio + 2500); ++i) {
      const QString numero = QStringLiteral("%1-%2/26").arg(i % 4 ? QStringLiteral("OS") : QStringLiteral("OR")).arg(i, 8, 10, QLatin1Char('0'));
      const QString placa = QStringLiteral("PLC%1").arg(i, 5, 10, QLatin1Char('0'));
      os << QStringLiteral("('LOJA','%1','%2','2026-01-%3','CLIENTE %4','%5','ANA',100)")
                .arg(numero, i % 4 ? QStringLiteral("0") : QStringLiteral("3"))
                .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                .arg(i % 900)
                .arg(placa);
      veiculos << QStringLiteral("('%1','CLIENTE %2','FIAT','UNO')").arg(placa).arg(i % 900);
      for (int t = 1; t <= 6; ++t)
        titulos << QStringLiteral("('LOJA','%1-F%2','%3',20,'CLIENTE %4','2026-02-01')")
                       .arg(numero)
                       .arg(t, 2, 10, QLatin1Char('0'))
                       .arg(t % 2 ? 2 : 4)
                       .arg(i % 900);
    }
    c.Executar(QStringLiteral("insert into os (empresa,numero,tipo,data,cliente,placa,operador,total) values ") +
               os.join(QLatin1Char(',')));
    c.Executar(QStringLiteral("insert into veiculos (placa,cliente,marca,modelo) values ") + veiculos.join(QLatin1Char(',')));
    c.Executar(QStringLiteral("insert into recpag (empresa,documento,tipo,valorprevisto,cliente,datavencimento) values ") +
               titulos.join(QLatin1Char(',')));
  }
}

void ListaPendentes(benchmark::State& state) {
  TFormProceda& p = *FormProceda;
  const int andar = TamanhoBench(100, 10);
  TParPiso par;
  double mostrada = 0, andando = 0, mostrando = 0;
  int linhas = 0;
  for (auto _ : state) {
    par.Medir(
        [&] {
          auto* janela = new TOficinaPendente(nullptr);
          mostrada = MedirSegundos([&] { janela->Filtrar(); });
          linhas = janela->Modelo.rowCount();
          // Each row made current shows its vehicle and instalments.
          andando = MedirSegundos([&] {
            for (int i = 0; i < std::min(andar, linhas); ++i) janela->DbgBusca->setCurrentIndex(janela->Modelo.index(i, 0));
          });
          mostrando = MedirSegundos([&] {
            for (int i = 0; i < std::min(andar, linhas); ++i) janela->MostrarAtual();
          });
          delete janela;
        },
        [&] {
          TConsulta lista = AbrirConsulta(p.VarnelRede,
                                          QStringLiteral("Select * from os  where Data<=:d and (Tipo='3' or Tipo='0') "
                                                         "order by Numero desc "),
                                          {{QStringLiteral("d"), QDate::currentDate()}});
          int n = 0;
          for (lista.First(); !lista.Eof() && n < andar; lista.Next(), ++n)
            AbrirConsulta(p.VarnelRede,
                          QStringLiteral("select * from recpag where empresa='LOJA' and documento like :d and "
                                         "(tipo=2 or tipo=4)"),
                          {{QStringLiteral("d"), LerTexto(lista, QStringLiteral("numero")) + QLatin1Char('%')}});
        });
    state.SetIterationTime(par.Caminho());
  }
  par.Relatar(state);
  state.counters["ms_lista_mostrada"] = mostrada * 1000;
  state.counters["linhas"] = linhas;
  state.counters["ms_andar"] = andando * 1000;
  state.counters["ms_mostrar_atual"] = mostrando * 1000;
}

BENCHMARK(ListaPendentes)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("benchpendentes"), g_pasta, [](TFormProceda& p) {
    p.ApelidoUsuario.Text = QStringLiteral("BENCH");
    p.NumeroCaixa.Text = QStringLiteral("01");
    p.DataDisplay.Text = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    criarPendentes();
  });
}
