// Archiving a year of paid titles (1,000,000 `recpag` rows) to history and
// back, and a year of sales (50,000 `venda` with 300,000 `vendadet`), slice
// by slice, next to the floor measured in the same run: the same copy and
// removal under the same condition run bare, slice by slice, each slice
// committed, the tables' columns read once ("x_piso"); the same statements
// over the whole period in one transaction are reported beside it
// ("unico_x_piso"). Goals, each way ("ida_", "volta_"): within 1.5x of the
// floor, and the floor's statements and kOrcamentoPorFatia a slice (the
// day counts the slices are cut from, the tables' catalogue read of the
// archive's plan); the million titles each way under 5 minutes.
#include <functional>
#include <memory>

#include "bench_servidor.h"
#include "schema/generico_db.h"
#include "tabelas/dados/arquivamento.h"
#include "tabelas/regras/arquivamento.h"

namespace {

const int kTitulos = TamanhoBench(1000000, 3000);
constexpr double kOrcamentoPorFatia = 1;
const int kVendas = TamanhoBench(50000, 500);
const QDate kInicio(2024, 1, 1), kFim(2024, 12, 31);

QStringList colunas(TConexao& c, const QString& tabela) {
  TConsulta q(&c);
  q.SetSQL(QStringLiteral("select * from ") + tabela + QStringLiteral(" limit 0"));
  q.Open();
  QStringList l;
  for (const QString& n : q.FieldNames()) l << n.toLower();
  return l;
}

// The copy of each pair: its target's columns and what is selected for them.
using Copias = std::vector<std::pair<QString, QString>>;
Copias copias(TConexao& c, const std::vector<std::pair<QString, QString>>& pares) {
  Copias r;
  for (const auto& [origem, destino] : pares) {
    const QStringList alvo = colunas(c, destino);
    r.emplace_back(alvo.join(QLatin1Char(',')), ColunasDeCopia(alvo, colunas(c, origem), true));
  }
  return r;
}

// The copy and the removal of the rows under `condicao`, bare, in the order
// of the pairs.
void moverBare(TConexao& c, const std::vector<std::pair<QString, QString>>& pares, const Copias& copia,
               const QString& condicao) {
  for (size_t i = 0; i < pares.size(); ++i) {
    const auto& [origem, destino] = pares[i];
    c.Executar(QStringLiteral("insert into ") + destino + QStringLiteral(" (") + copia[i].first +
               QStringLiteral(") select ") + copia[i].second + QStringLiteral(" from ") + origem +
               QStringLiteral(" where ") + condicao);
    c.Executar(QStringLiteral("delete from ") + origem + QStringLiteral(" where ") + condicao);
  }
}

double comandosDesde(qint64 antes) { return double(ComandosRecebidos(FormProceda->VarnelRede) - antes - 1); }

using Plano = std::function<TPlanoArquivo(const QDate&, const QDate&)>;

// The floor: the program's own slices, each slice's copy and removal run
// bare in a transaction of its own and committed (the slicing is what keeps
// the locks short and each write within what a cluster takes at once).
// The slices are read before, outside the time.
double pisoPorFatia(TConexao& c, const std::vector<std::pair<QString, QString>>& pares, const Plano& plano,
                    double& comandos) {
  const std::vector<TFatiaArquivo> fatias =
      FatiasDoPeriodo(kInicio, kFim, LinhasPorDia(c, plano(kInicio, kFim)), kLinhasPorFatia);
  const qint64 antes = ComandosRecebidos(FormProceda->VarnelRede);
  const double s = MedirSegundos([&] {
    const Copias copia = copias(c, pares);
    for (const TFatiaArquivo& f : fatias) {
      c.Executar(QStringLiteral("start transaction"));
      moverBare(c, pares, copia, plano(f.Inicio, f.Fim).Condicao);
      c.Executar(QStringLiteral("commit"));
    }
  });
  comandos = comandosDesde(antes);
  return s;
}

// The whole period's copy and removal in one transaction, rolled back
// afterwards (not timed): the bare statements without slices.
double pisoUnico(TConexao& c, const std::vector<std::pair<QString, QString>>& pares, const QString& condicao) {
  const Copias copia = copias(c, pares);
  c.Executar(QStringLiteral("start transaction"));
  const double s = MedirSegundos([&] { moverBare(c, pares, copia, condicao); });
  c.Executar(QStringLiteral("rollback"));
  return s;
}

// One direction of the archive: the path and its floors.
struct SentidoArquivo {
  bool Trazer;
  std::vector<std::pair<QString, QString>> Pares;
  TParPiso Par, Unico;
  qint64 Linhas = 0;
  double Comandos = 0, ComandosPiso = 0, Fatias = 0;
};

// Rounds of the archive taken there and back. Each round, each way: the
// one-transaction floor (rolled back) and the sliced floor (committed), so
// that the rows end where they started; then the path there and back.
void medir(benchmark::State& state, PaginaArquivo pagina, const QStringList& marcados,
           const std::vector<std::pair<QString, QString>>& pares) {
  TConexao& c = FormProceda->VarnelRede;
  std::vector<std::pair<QString, QString>> volta;
  for (const auto& [origem, destino] : pares) volta.emplace_back(destino, origem);
  SentidoArquivo sentidos[2] = {{false, pares, {}, {}}, {true, volta, {}, {}}};
  const auto plano = [&](const SentidoArquivo& sentido) -> Plano {
    return [&pagina, &marcados, trazer = sentido.Trazer](const QDate& de, const QDate& ate) {
      return PlanoArquivamento(pagina, trazer, marcados, de, ate, QString());
    };
  };
  for (auto _ : state) {
    double unico[2], fatiado[2];
    for (int i = 0; i < 2; ++i) {
      unico[i] = pisoUnico(c, sentidos[i].Pares, plano(sentidos[i])(kInicio, kFim).Condicao);
      fatiado[i] = pisoPorFatia(c, sentidos[i].Pares, plano(sentidos[i]), sentidos[i].ComandosPiso);
    }
    for (int i = 0; i < 2; ++i) {
      SentidoArquivo& sentido = sentidos[i];
      TResultadoArquivo r;
      const qint64 antes = ComandosRecebidos(c);
      const double s = MedirSegundos([&] { r = ArquivarPorFatias(kInicio, kFim, plano(sentido), nullptr); });
      sentido.Comandos = comandosDesde(antes);
      sentido.Fatias = r.Fatias;
      sentido.Par.Adicionar(s, fatiado[i]);
      sentido.Unico.Adicionar(s, unico[i]);
      if (!r.Erro.isEmpty()) state.SkipWithError(r.Erro.toStdString().c_str());
      sentido.Linhas = r.Linhas;
      state.counters[sentido.Trazer ? "volta_fatias" : "ida_fatias"] = r.Fatias;
    }
    state.SetIterationTime(sentidos[0].Par.Caminho() + sentidos[1].Par.Caminho());
  }
  for (const SentidoArquivo& sentido : sentidos) {
    const std::string prefixo = sentido.Trazer ? "volta_" : "ida_";
    sentido.Par.Relatar(state, prefixo);
    sentido.Unico.Relatar(state, prefixo + "unico_");
    state.counters[prefixo + "linhas"] = double(sentido.Linhas);
    RelatarMetas(state, 1.5, sentido.ComandosPiso + kOrcamentoPorFatia * sentido.Fatias, sentido.Comandos,
                 sentido.ComandosPiso, prefixo);
  }
}

// To history ("ida_") and back ("volta_").
void TitulosIdaEVolta(benchmark::State& state) {
  medir(state, PaginaArquivo::Financeiro, {QStringLiteral("Contas Pagas")}, {{"recpag", "hstconta"}});
}
void VendasIdaEVolta(benchmark::State& state) {
  medir(state, PaginaArquivo::Estoque, {QStringLiteral("Venda")}, {{"venda", "movihst"}, {"vendadet", "dethst"}});
}

BENCHMARK(TitulosIdaEVolta)->Iterations(VezesBench(3))->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(VendasIdaEVolta)->Iterations(VezesBench(3))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QString pasta;
  std::unique_ptr<TGenericoDb> modulo;
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("bench_arquivamento"), pasta, [&](TFormProceda& p) {
    p.ApelidoUsuario.Text = QStringLiteral("ANA");
    modulo = std::make_unique<TGenericoDb>();
    for (auto cria : {&TGenericoDb::CriaRecPag, &TGenericoDb::CriaHstConta, &TGenericoDb::CriaVenda,
                      &TGenericoDb::CriaVendaDet, &TGenericoDb::CriaMoviHst, &TGenericoDb::CriaDetHst})
      ((*modulo).*cria)(nullptr);
    // Paid titles spread over the year; sales of six lines each.
    p.VarnelRede.Executar(QStringLiteral("insert into recpag (documento,tipo,datapagamento,valorreal,empresa) select "
                                         "concat('T',seq),3,date_add('2024-01-01',interval seq mod 366 day),seq/100,"
                                         "'LOJA' from seq_1_to_%1")
                              .arg(kTitulos));
    p.VarnelRede.Executar(QStringLiteral("insert into venda (numero,tipo,data,empresa) select concat('VN-',seq),1,"
                                         "date_add('2024-01-01',interval seq mod 366 day),'LOJA' from seq_1_to_%1")
                              .arg(kVendas));
    p.VarnelRede.Executar(QStringLiteral("insert into vendadet (numero,tipo,data,codigo,qtde,empresa) select "
                                         "concat('VN-',v.seq),1,date_add('2024-01-01',interval v.seq mod 366 day),"
                                         "concat('P',i.seq),1,'LOJA' from seq_1_to_%1 v,seq_1_to_6 i")
                              .arg(kVendas));
    p.RegistraLog(QStringLiteral("Bench"), QString());
  });
}
