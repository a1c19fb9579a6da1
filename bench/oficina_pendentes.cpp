// The workshop's pending orders' list on a private database server of its
// own: 50,000 orders and quotes, 300,000 ledger rows and their vehicles.
// The list opened with its default filter and walked through its first 100
// rows (each row's vehicle and instalments read and shown), next to its
// floor in the same run: the necessary work written bare: the window's two
// choice lists read, one select of the filtered rows read whole, and for
// each row walked its instalments (an indexed prefix select of the ledger)
// and its vehicle read, the instalments drawn into a grid of the window's
// columns and the vehicle's fields into their boxes. Goals: within 1.5x of
// the floor, and its statements (3 and 2 a row); the list shown under 1 s.
#include <benchmark/benchmark.h>

#include <QLineEdit>
#include <QTableView>
#include <QTableWidget>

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

double comandosDesde(qint64 antes) { return double(ComandosRecebidos(FormProceda->VarnelRede) - antes - 1); }

void ListaPendentes(benchmark::State& state) {
  TFormProceda& p = *FormProceda;
  const int andar = TamanhoBench(100, 10);
  TParPiso par;
  double mostrada = 0, andando = 0, mostrando = 0, comandos = 0, comandosPiso = 0;
  int linhas = 0;
  QTableWidget parcelas(0, 5);
  parcelas.show();
  std::vector<std::unique_ptr<QLineEdit>> campos;
  for (int i = 0; i < 6; ++i) {
    campos.push_back(std::make_unique<QLineEdit>());
    campos.back()->show();
  }
  ExigirPisoNaTela(parcelas, "grid");
  for (const auto& c : campos) ExigirPisoNaTela(*c, "fields");
  for (auto _ : state) {
    TOficinaPendente* janela = nullptr;
    qint64 antes = 0;
    par.Medir(
        [&] {
          antes = ComandosRecebidos(p.VarnelRede);
          janela = new TOficinaPendente(nullptr);
          mostrada = MedirSegundos([&] { janela->Filtrar(); });
          linhas = janela->Modelo.rowCount();
          // Each row made current shows its vehicle and instalments.
          andando = MedirSegundos([&] {
            for (int i = 0; i < std::min(andar, linhas); ++i) janela->DbgBusca->setCurrentIndex(janela->Modelo.index(i, 0));
          });
          comandos = comandosDesde(antes);
        },
        [&] {
          antes = ComandosRecebidos(p.VarnelRede);
          for (const char* sql : {"select distinct descricao from tiposer order by descricao",
                                  "select distinct descricao from empresa order by descricao"}) {
            TConsulta q = AbrirConsulta(p.VarnelRede, QString::fromLatin1(sql), {});
            for (q.First(); !q.Eof(); q.Next()) (void)q.Fields(0).AsString();
          }
          TConsulta lista = AbrirConsulta(p.VarnelRede,
                                          QStringLiteral("Select * from os  where Data<=:d and (Tipo='3' or Tipo='0') "
                                                         "order by Numero desc "),
                                          {{QStringLiteral("d"), QDate::currentDate()}});
          int n = 0;
          for (lista.First(); !lista.Eof() && n < andar; lista.Next(), ++n) {
            TConsulta t = AbrirConsulta(p.VarnelRede,
                                        QStringLiteral("select * from recpag where empresa='LOJA' and documento like :d "
                                                       "and (tipo=2 or tipo=4) order by documento"),
                                        {{QStringLiteral("d"), LerTexto(lista, QStringLiteral("numero")) + QLatin1Char('%')}});
            TConsulta v = AbrirConsulta(p.VarnelRede, QStringLiteral("select * from veiculos where placa=:p limit 1"),
                                        {{QStringLiteral("p"), LerTexto(lista, QStringLiteral("placa"))}});
            parcelas.setRowCount(0);
            for (t.First(); !t.Eof(); t.Next()) {
              const int r = parcelas.rowCount();
              parcelas.insertRow(r);
              for (int k = 0; k < 5; ++k) parcelas.setItem(r, k, new QTableWidgetItem(t.Fields(k).AsString()));
            }
            for (int k = 0; k < 6; ++k) campos[size_t(k)]->setText(v.Eof() ? QString() : v.Fields(k).AsString());
            parcelas.viewport()->repaint();
          }
          comandosPiso = comandosDesde(antes);
        });
    // The current row shown again (outside the pair: what one more showing costs).
    mostrando = MedirSegundos([&] {
      for (int i = 0; i < std::min(andar, linhas); ++i) janela->MostrarAtual();
    });
    delete janela;
    state.SetIterationTime(par.Caminho());
  }
  par.Relatar(state);
  state.counters["ms_lista_mostrada"] = mostrada * 1000;
  state.counters["linhas"] = linhas;
  state.counters["ms_andar"] = andando * 1000;
  state.counters["ms_mostrar_atual"] = mostrando * 1000;
  RelatarMetas(state, 1.5, comandosPiso, comandos, comandosPiso);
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
