// The restaurant hall's table map and a table's sale opened, on a private
// database server of its own: 100 tables (30 open, 10 in pre-bill, 60 free)
// and 300,000 sale headers (10 of them emptied restaurant headers waiting to
// be reused).
// - The map's quiet rebuild (the refresh timer's) against its floor in the
//   same run: the same select by a bare connection plus a plain list of 100
//   captioned icons. Goals: within 1.5x, under 30 ms.
// - A free table's sale opened (`CriaVenda`, the first 10 on an emptied
//   header, the others on a new number) against the same statements,
//   recorded as they were sent, replayed by a bare connection (the commit
//   replayed as a rollback). Goals: within 2x, under 20 ms; the emptied
//   header found by the index on kind and plate (`TipoPlaca`).
// - The fast-food panel's table list on its "Mesas" page (`MontaMesaFast`,
//   the refresh timer's quiet rebuild) in turns with its floor through the
//   shared helper: the same select by a bare connection plus a plain list of
//   as many captioned icons. Goals: within 1.5x, under 30 ms.
#include <benchmark/benchmark.h>

#include <QDate>
#include <QListWidget>
#include <QPainter>
#include <QTabWidget>

#include "bench_servidor.h"
#include "fast_mesas_bench.h"
#include "medida_bench.h"
#include "platform/sonda_banco.h"
#include "restaurant/dados/salao_dados.h"
#include "restaurant/melv_arq.h"
#include "restaurant/regras/salao_regras.h"
#include "restaurant/telas/restaurante.h"
#include "schema/generico_db.h"
#include "tabelas_venda_bench.h"

namespace {

constexpr int kVendasSalao = 300000;
constexpr int kAbertasSalao = 30;
constexpr int kContaSalao = 10;
constexpr int kVaziasSalao = 10;
QString g_pastaSalao;

void criarTabelasSalao() {
  TFormProceda& p = *FormProceda;
  auto* db = new TGenericoDb;
  CriarTabelasVendaBench(*db, QStringLiteral("(caixacliente,motoboypadrao) values ('CONSUMIDOR','JOAO')"));
  db->CriaVenda();
  db->CriaVendaDet();
  db->CriaMesas();
  db->CriaCaixa();
  db->CriaContador();
  db->CriaKitPrima();
  db->CriaTributo();
  db->CriaConfigMelvora();
  db->CriaLocFormaPag(nullptr);
  // Closed sales of earlier days, the emptied headers, the open tables'.
  for (int inicio = 1; inicio <= kVendasSalao; inicio += 5000) {
    QStringList linhas;
    for (int i = inicio; i < inicio + 5000 && i <= kVendasSalao; ++i) {
      const int ultimas = kVendasSalao - i;  // 0 for the last header
      const bool vazia = ultimas >= kAbertasSalao + kContaSalao && ultimas < kAbertasSalao + kContaSalao + kVaziasSalao;
      linhas << QStringLiteral("('VN-%1/25','1','LOJA','%2','2025-01-%3',%4)")
                    .arg(i, 8, 10, QLatin1Char('0'))
                    .arg(vazia ? QString() : QStringLiteral("Mesa %1").arg(i % 100 + 1, 3, 10, QLatin1Char('0')))
                    .arg(i % 28 + 1, 2, 10, QLatin1Char('0'))
                    .arg(vazia ? 0 : 50);
    }
    p.VarnelRede.Executar(QStringLiteral("insert into venda (numero,tipo,empresa,placa,data,total) values ") +
                          linhas.join(QLatin1Char(',')));
  }
  // Tables 001..030 open, 031..040 in pre-bill, on the last headers.
  for (int m = 1; m <= kAbertasSalao + kContaSalao; ++m)
    p.VarnelRede.Executar(QStringLiteral("update mesas set situacao='%1',numerovenda='VN-%2/25',garcom='JOAO',"
                                         "ultimopedido=now() where mesa='%3'")
                              .arg(m <= kAbertasSalao ? QStringLiteral("F") : QStringLiteral("C"))
                              .arg(kVendasSalao - (kAbertasSalao + kContaSalao) + m, 8, 10, QLatin1Char('0'))
                              .arg(m, 3, 10, QLatin1Char('0')));
  p.VarnelRede.Executar(QStringLiteral("update contador set venda=%1").arg(kVendasSalao + 1000));
  p.VarnelRede.Executar(QStringLiteral("update configmelvora set melvoratemposempedido=60"));
  p.VarnelLocal.Executar(QStringLiteral("update configgrl set refreshmesa=0"));
  for (const auto& c : RegrasSalao::DireitosSalao()) p.ListaDireitos << QString::fromLatin1(c.Chave);
  p.ListaDireitos.sort();
  p.ListaConfigRede = QStringList{QStringLiteral("qtdepessoasobrigatorio")};
}

TRestaurante& salaoBench() {
  if (!Restaurante) TRestaurante::AbrirMesas();
  return *Restaurante;
}

// The floor of the quiet rebuild: the map's select by a bare connection and
// a plain list of captioned icons.
double pisoDoMapa(TConexao& bare, QListWidget& lista, const QIcon& icone) {
  const RegrasSalao::TFiltroMesas filtro{QStringLiteral("LOJA"), QString(), QString()};
  return MedirSegundos([&] {
    TConsulta q(&bare);
    q.SetSQL(DadosSalao::SqlMapa(filtro, false));
    q.Open();
    lista.clear();
    for (; !q.Eof(); q.Next()) lista.addItem(new QListWidgetItem(icone, q.Fields(2).AsString()));
  });
}

void MapaQuieto(benchmark::State& state) {
  TRestaurante& salao = salaoBench();
  TConexao bare;
  FormProceda->CopiarConexaoRede(bare);
  // The floor's list is on the screen as the hall's map is.
  QListWidget lista;
  lista.setViewMode(QListView::IconMode);
  lista.setIconSize(QSize(40, 40));
  lista.resize(salao.Arvore->size());
  lista.show();
  QPixmap figura(40, 40);
  figura.fill(Qt::green);
  const QIcon icone(figura);
  TParPiso par;
  for (auto _ : state) {
    const double nosso = MedirSegundos([&] { salao.MontaMesa(&salao.TempoRefresh); });
    par.Adicionar(nosso, pisoDoMapa(bare, lista, icone));
    state.SetIterationTime(nosso);
  }
  par.Relatar(state);
  state.SetLabel(QStringLiteral("%1 mesas no mapa").arg(salao.Arvore->count()).toStdString());
}

void AbrirVendaDaMesa(benchmark::State& state) {
  TRestaurante& salao = salaoBench();
  TConexao bare;
  FormProceda->CopiarConexaoRede(bare);
  int mesa = kAbertasSalao + kContaSalao;
  TParPiso par;
  std::vector<double> comandos;
  for (auto _ : state) {
    salao.SetaMesaPerifericaNovo(QStringLiteral("%1").arg(++mesa, 3, 10, QLatin1Char('0')));
    salao.DefinirDbPessoas(QStringLiteral("2"));
    QList<QByteArray> gravados;
    SondaDoBanco().AoEnviar = [&gravados](const TConexao&, const QByteArray& sql) { gravados.append(sql); };
    QString numero;
    const double nosso = MedirSegundos([&] { numero = salao.CriaVenda(); });
    SondaDoBanco().AoEnviar = nullptr;
    if (numero.isEmpty()) state.SkipWithError("a mesa não abriu");
    const double piso = MedirSegundos([&] {
      for (const QByteArray& sql : gravados) {
        try {
          bare.ExecutarLatin1(sql.trimmed().toLower() == "commit" ? QByteArray("rollback") : sql);
        } catch (const ErroBanco&) {
        }
      }
    });
    par.Adicionar(nosso, piso);
    comandos.push_back(gravados.size());
    state.SetIterationTime(nosso);
  }
  par.Relatar(state);
  state.counters["comandos"] = Mediana(comandos);
  // The emptied header's search goes by the index on kind and plate.
  TConsulta plano(&bare);
  plano.SetSQL(
      QStringLiteral("explain select recno,numero,empresa,data from venda where tipo='1' and (placa='' or "
                     "placa is null) and coalesce(empresa,'')='LOJA' order by recno"));
  plano.Open();
  const QString indice = plano.FieldByName(QStringLiteral("key")).AsString();
  state.SetLabel(QStringLiteral("cabeçalho vazio pelo índice %1").arg(indice).toStdString());
}

void MesasDoFastFood(benchmark::State& state) {
  TRestaurante& salao = FastNaPaginaMesas(state);
  TConexao bare;
  FormProceda->CopiarConexaoRede(bare);
  // The floor's list is on the screen as the panel's is, at its size.
  QListWidget lista;
  const QIcon icone = ListaDoPiso(lista, *salao.MesasFast);
  TParPiso par;
  for (auto _ : state) {
    // One turn: the floor, then the path.
    const double piso = pisoDoMapa(bare, lista, icone);
    const double nosso = MedirSegundos([&] { salao.MontaMesaFast(&salao.TempoRefresh); });
    par.Adicionar(nosso, piso);
    state.SetIterationTime(nosso);
  }
  par.Relatar(state);
  if (lista.count() != salao.MesasFast->count()) state.SkipWithError("listas de tamanhos diferentes");
  state.SetLabel(QStringLiteral("%1 mesas na lista").arg(salao.MesasFast->count()).toStdString());
}

BENCHMARK(MapaQuieto)->Iterations(VezesBench(30))->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(AbrirVendaDaMesa)->Iterations(VezesBench(40))->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(MesasDoFastFood)->Iterations(VezesBench(30))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("benchsalao"), g_pastaSalao, [](TFormProceda& p) {
    p.ApelidoUsuario.Text = QStringLiteral("BENCH");
    p.NumeroCaixa.Text = QStringLiteral("01");
    p.MultiEmpresa.Text = QStringLiteral("S");
    p.EmpresaPadrao.Text = QStringLiteral("LOJA");
    p.DataDisplay.Text = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    // Commits that do not wait for the disk, for ours and the floor alike.
    CommitsDoServidorBench(p.VarnelRede, 2);
    criarTabelasSalao();
  });
}
