// Items of a restaurant table on a private database server of its own:
// 30,000 products, 200,000 sale headers (40 of them emptied restaurant
// headers waiting to be reused), 60 open tables of 5 items and 40 free ones.
// Three series of 40 lines each: terminal orders to a free table (line 1
// opens its sale on an emptied header), terminal orders to an occupied
// table, and items posted in the hall. Per line: our time, and the floor:
// the same statements, recorded as they were sent, replayed by a bare
// connection in the same run, its commit included: the floor writes what
// ours wrote (the server's commits do not wait for the disk in this run, for
// ours and for the floor alike), and the item rows it added are deleted after
// it, untimed, so that each line finds the sale as ours left it. Per line also our own time and the floor's, outside the
// server's answers, and the statements sent. Each line is a round of
// the pair, judged on the medians of the lines (a line the machine's load
// stalls moves neither median). Goals: within 1.3x the floor, line 40
// within 1.2x line 1, under 30 ms an item.
// A fourth series types the items at the hall screen itself (the code in
// the entry and Enter), against the necessary work written bare: the
// product read by its code, the line written, the sale's total raised, the
// product's stock moved and the table's last order stamped in one
// transaction (7 statements), and the line drawn into a grid of the
// screen's columns. Goals: within 1.5x, 10 statements an item, under 40
// ms an item, line 40 within 1.2x line 1. The replay of its own
// statements plus the map's select and a plain list of 100 captioned icons
// is the second figure (`x_replay`).
// A fifth series launches the lines on the fast-food panel's "Mesas" page
// (a product chosen, "Lançar") on a free table, against the same necessary
// floor and the same second figure over the panel's table list. Same goals
// as the fourth. For these two also the processor time of a line, ours and
// the floor's: the program's own work, which the machine's other load
// hardly moves.
#include <benchmark/benchmark.h>

#include <QDate>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTableWidget>

#include "bench_servidor.h"
#include "fast_mesas_bench.h"
#include "piso_itens.h"
#include "platform/sonda_banco.h"
#include "restaurant/melv_arq.h"
#include "restaurant/dados/salao_dados.h"
#include "restaurant/regras/salao_regras.h"
#include "restaurant/telas/form_restaurante.h"
#include "restaurant/telas/restaurante.h"
#include "schema/generico_db.h"
#include "tabelas_venda_bench.h"

namespace {

constexpr int kProdutosMesa = 30000;
constexpr int kVendasMesa = 200000;
constexpr int kLinhasMesa = 40;
QString g_pastaMesa;
TGenericoDb* g_dbMesa = nullptr;

// The hall as the benchmark drives it: the focused table only.
class TSalaoBench : public IFormRestaurante {
public:
  QString Mesa, Numero;
  QString MesaFocada() const override { return Mesa; }
  void DefinirMesaFocada(const QString& m) override { Mesa = m; }
  QString NumeroVendaAtual() const override { return Numero; }
  void DefinirNumeroVenda(const QString& n) override { Numero = n; }
};

void criarTabelasMesa() {
  TFormProceda& p = *FormProceda;
  g_dbMesa = new TGenericoDb;
  CriarTabelasVendaBench(*g_dbMesa, QStringLiteral("(caixacliente) values ('CONSUMIDOR')"));
  g_dbMesa->CriaVenda();
  g_dbMesa->CriaVendaDet();
  g_dbMesa->CriaMesas();
  g_dbMesa->CriaCaixa();
  g_dbMesa->CriaContador();
  g_dbMesa->CriaKitPrima();
  g_dbMesa->CriaTributo();
  g_dbMesa->CriaTribpiscofins();
  g_dbMesa->CriaConfigMelvora();
  g_dbMesa->CriaLocFormaPag(nullptr);
  p.VarnelLocal.Executar(QStringLiteral("update configgrl set refreshmesa=0,motoboypadrao='JOAO'"));
  for (const auto& c : RegrasSalao::DireitosSalao()) p.ListaDireitos << QString::fromLatin1(c.Chave);
  p.ListaDireitos.sort();
  p.ListaConfigRede = QStringList{QStringLiteral("qtdepessoasobrigatorio")};
  InserirProdutosBench(kProdutosMesa);
  // Closed sales of earlier days, the emptied headers and the open tables'.
  for (int inicio = 1; inicio <= kVendasMesa; inicio += 5000) {
    QStringList linhas;
    for (int i = inicio; i < inicio + 5000 && i <= kVendasMesa; ++i) {
      const bool vazia = i > kVendasMesa - 100 && i <= kVendasMesa - 60;
      const bool aberta = i > kVendasMesa - 60;
      linhas << QStringLiteral("('VN-%1/25','1','LOJA','%2','2025-01-%3',%4)")
                    .arg(i, 8, 10, QLatin1Char('0'))
                    .arg(vazia ? QString() : QStringLiteral("Mesa %1").arg(aberta ? i - (kVendasMesa - 60) : i % 100 + 1, 3, 10, QLatin1Char('0')))
                    .arg(i % 28 + 1, 2, 10, QLatin1Char('0'))
                    .arg(vazia ? 0 : 50);
    }
    p.VarnelRede.Executar(QStringLiteral("insert into venda (numero,tipo,empresa,placa,data,total) values ") +
                          linhas.join(QLatin1Char(',')));
  }
  QStringList itens;
  for (int m = 1; m <= 60; ++m) {
    const QString numero = QStringLiteral("VN-%1/25").arg(kVendasMesa - 60 + m, 8, 10, QLatin1Char('0'));
    p.VarnelRede.Executar(QStringLiteral("update mesas set situacao='F',numerovenda='%1',garcom='JOAO' where mesa='%2'")
                              .arg(numero)
                              .arg(m, 3, 10, QLatin1Char('0')));
    for (int k = 1; k <= 5; ++k)
      itens << QStringLiteral("('LOJA','%1','%2','PRODUTO %2',1,10,10,'1','2025-01-01')")
                   .arg(numero)
                   .arg(k * 100 + m, 6, 10, QLatin1Char('0'));
  }
  p.VarnelRede.Executar(QStringLiteral("insert into vendadet (empresa,numero,codigo,descricao,qtde,precovenda,total,"
                                       "tipo,data) values ") +
                        itens.join(QLatin1Char(',')));
  // The counter's numbers go on after the headers.
  p.VarnelRede.Executar(QStringLiteral("update contador set venda=%1").arg(kVendasMesa + 1000));
}

// One line: ours, then the same statements replayed bare.
struct MedidaLinha {
  double Nosso = 0, Piso = 0;
  // The necessary work bare (the screens' series), and its part spent
  // waiting for the server.
  double Necessario = 0, NecessarioNoServidor = 0;
  // The part of each spent waiting for the server's answers.
  double NossoNoServidor = 0, PisoNoServidor = 0;
  // The processor time of each (this thread's).
  double NossoCpu = 0, PisoCpu = 0;
  int Comandos = 0;
};

// The statements a line sent, replayed as they were sent by a bare
// connection (a statement the server refuses is passed over, as ours was).
void repetirComandos(TConexao& bare, const QList<QByteArray>& gravados) {
  for (const QByteArray& sql : gravados) {
    try {
      bare.ExecutarLatin1(sql);
    } catch (const ErroBanco&) {
    }
  }
}

// The floor `piso` timed (`noServidor`: the part spent waiting for the
// server); then, untimed, the item rows it added deleted.
double medirPiso(TConexao& bare, const std::function<void()>& piso, double* noServidor = nullptr,
                 double* cpu = nullptr) {
  TConsulta q(&bare);
  q.SetSQL(QStringLiteral("select coalesce(max(recno),0) from vendadet"));
  q.Open();
  const qint64 ultimo = q.Fields(0).AsInteger();
  const double servidor = SondaDoBanco().Segundos;
  const double cpuAntes = SegundosCpuDaThread();
  const double segundos = MedirSegundos(piso);
  if (cpu) *cpu = SegundosCpuDaThread() - cpuAntes;
  if (noServidor) *noServidor = SondaDoBanco().Segundos - servidor;
  bare.Executar(QStringLiteral("delete from vendadet where recno>%1").arg(ultimo));
  return segundos;
}

MedidaLinha medirLinha(TConexao& bare, const std::function<void()>& linha) {
  QList<QByteArray> gravados;
  SondaDoBanco().AoEnviar = [&gravados](const TConexao&, const QByteArray& sql) { gravados.append(sql); };
  MedidaLinha m;
  const double servidor = SondaDoBanco().Segundos;
  m.Nosso = MedirSegundos(linha);
  m.NossoNoServidor = SondaDoBanco().Segundos - servidor;
  m.Comandos = int(gravados.size());
  SondaDoBanco().AoEnviar = nullptr;
  m.Piso = medirPiso(bare, [&] { repetirComandos(bare, gravados); }, &m.PisoNoServidor);
  return m;
}

// The series `serie` (0 free table, 1 occupied table, 2 hall) of an
// iteration on table `mesa`.
std::vector<MedidaLinha> rodarSerie(TMelvoraDb& db, TSalaoBench& salao, TConexao& bare, int serie, const QString& mesa) {
  std::vector<MedidaLinha> linhas;
  if (serie == 2) {
    salao.Mesa = mesa;
    db.Scroll();
  }
  for (int i = 0; i < kLinhasMesa; ++i) {
    const QString codigo = QStringLiteral("%1").arg(1000 + i * 613 % 28000, 6, 10, QLatin1Char('0'));
    linhas.push_back(medirLinha(bare, [&] {
      if (serie < 2) {
        db.LancarVendaTerminal(QStringLiteral("JOAO"), mesa, codigo, QStringLiteral("1"), QString(), QString(),
                               QStringLiteral("01"), 0);
        return;
      }
      TRegistroEditavel& d = db.VendaDet;
      d.Inserir();
      d.DefinirValor(QStringLiteral("empresa"), QStringLiteral("LOJA"));
      d.DefinirValor(QStringLiteral("numero"), salao.Numero);
      d.DefinirValor(QStringLiteral("codigo"), codigo);
      d.DefinirValor(QStringLiteral("descricao"), QStringLiteral("PRODUTO"));
      d.DefinirValor(QStringLiteral("qtde"), 1);
      d.DefinirValor(QStringLiteral("precovenda"), 5);
      d.DefinirValor(QStringLiteral("tipo"), QStringLiteral("1"));
      db.GravarItem();
    }));
  }
  return linhas;
}

void ItensDaMesa(benchmark::State& state) {
  TFormProceda& p = *FormProceda;
  const int serie = int(state.range(0));
  TSalaoBench salao;
  TMelvoraDb db(p);
  db.DefinirForm(&salao);
  TConexao bare;
  p.CopiarConexaoRede(bare);
  int iteracao = 0;
  std::vector<double> primeiras, ultimas, pisoPrimeiras, pisoUltimas, proprio, pisoProprio, comandos;
  double nosso = 0, piso = 0;
  TParPiso par;
  for (auto _ : state) {
    // A free table (61..), an open one (1..) or an open one in the hall (21..).
    const int numeroMesa = serie == 0 ? 61 + iteracao : serie == 1 ? 1 + iteracao : 21 + iteracao;
    const QString mesa = QStringLiteral("%1").arg(numeroMesa, 3, 10, QLatin1Char('0'));
    ++iteracao;
    const std::vector<MedidaLinha> linhas = rodarSerie(db, salao, bare, serie, mesa);
    double n = 0, f = 0;
    for (const MedidaLinha& m : linhas) {
      n += m.Nosso;
      f += m.Piso;
      par.Adicionar(m.Nosso, m.Piso);
      proprio.push_back(m.Nosso - m.NossoNoServidor);
      pisoProprio.push_back(m.Piso - m.PisoNoServidor);
      comandos.push_back(m.Comandos);
    }
    nosso += n;
    piso += f;
    for (int i = 0; i < 3; ++i) {
      primeiras.push_back(linhas[size_t(i)].Nosso);
      ultimas.push_back(linhas[linhas.size() - 1 - size_t(i)].Nosso);
      pisoPrimeiras.push_back(linhas[size_t(i)].Piso);
      pisoUltimas.push_back(linhas[linhas.size() - 1 - size_t(i)].Piso);
    }
    state.SetIterationTime(n);
  }
  const double itens = double(iteracao) * kLinhasMesa;
  state.counters["ms_por_item"] = nosso * 1000 / itens;
  state.counters["ms_piso_por_item"] = piso * 1000 / itens;
  state.counters["soma_sobre_piso"] = piso > 0 ? nosso / piso : 0;
  par.Relatar(state);
  // Time of a line outside the server's answers: the program's own, and
  // the bare replay's.
  state.counters["ms_proprio"] = Mediana(proprio) * 1000;
  state.counters["piso_ms_proprio"] = Mediana(pisoProprio) * 1000;
  state.counters["comandos_por_item"] = Mediana(comandos);
  state.counters["linha40_sobre_linha1"] = Mediana(primeiras) > 0 ? Mediana(ultimas) / Mediana(primeiras) : 0;
  // The same for the floor: what the server itself takes more at line 40.
  state.counters["piso_linha40_sobre_linha1"] =
      Mediana(pisoPrimeiras) > 0 ? Mediana(pisoUltimas) / Mediana(pisoPrimeiras) : 0;
  const QString linhasVenda = p.ValorSql(QStringLiteral("select count(*) from vendadet"));
  state.SetLabel(QStringLiteral("%1 itens na base").arg(linhasVenda).toStdString());
}

// The statements a line sent replayed by a bare connection, then the table
// list's select and a plain list of its captioned icons.
void pisoComLista(TConexao& bare, const QList<QByteArray>& gravados, QListWidget& lista, const QIcon& icone,
                  MedidaLinha& m) {
  const RegrasSalao::TFiltroMesas filtro{QStringLiteral("LOJA"), QString(), QString()};
  m.Piso = medirPiso(
      bare,
      [&] {
        repetirComandos(bare, gravados);
        TConsulta q(&bare);
        q.SetSQL(DadosSalao::SqlMapa(filtro, false));
        q.Open();
        lista.clear();
        for (; !q.Eof(); q.Next()) lista.addItem(new QListWidgetItem(icone, q.Fields(2).AsString()));
      },
      &m.PisoNoServidor, &m.PisoCpu);
}

// A line on a table's sale as it must be, bare: the product `codigo` read,
// then in one transaction the line written on sale `numero`, its total
// raised, the product's stock moved and table `recnoMesa` stamped with its
// last order; the line drawn into `grade`. Then, untimed, all of it undone.
constexpr int kComandosNecessariosMesa = 7;
void pisoNecessarioMesa(TConexao& bare, const QString& numero, const QString& codigo, qint64 recnoMesa,
                        QTableWidget& grade, MedidaLinha& m) {
  const QString e = QStringLiteral("'LOJA'"), num = TextoSql(numero), cod = TextoSql(codigo);
  const QString ultimo = FormProceda->ValorSql(QStringLiteral("select coalesce(max(recno),0) from vendadet"));
  const double servidor = SondaDoBanco().Segundos;
  m.Necessario = MedirSegundos([&] {
    TConsulta q(&bare);
    q.SetSQL(QStringLiteral("select * from estoque where codigo=") + cod + QStringLiteral(" and empresa=") + e +
             QStringLiteral(" limit 0,1"));
    q.Open();
    bare.Executar(QStringLiteral("start transaction"));
    bare.Executar(QStringLiteral("insert into vendadet (empresa,numero,codigo,descricao,unidade,qtde,precovenda,total,"
                                 "tipo,data,inicioservico) values (") +
                  e + QLatin1Char(',') + num + QLatin1Char(',') + cod +
                  QStringLiteral(",'PRODUTO','UN',1,5,5,'1',curdate(),now())"));
    bare.Executar(QStringLiteral("update venda set total=total+5 where numero=") + num + QStringLiteral(" and empresa=") + e);
    bare.Executar(QStringLiteral("update estoque set saldo=saldo-1 where codigo=") + cod + QStringLiteral(" and empresa=") + e);
    bare.Executar(QStringLiteral("update mesas set ultimopedido=now(),situacao='F' where recno=") +
                  QString::number(recnoMesa));
    bare.Executar(QStringLiteral("commit"));
    DesenharLinhaPiso(grade, grade.rowCount());
  });
  m.NecessarioNoServidor = SondaDoBanco().Segundos - servidor;
  bare.Executar(QStringLiteral("delete from vendadet where recno>") + ultimo);
  bare.Executar(QStringLiteral("update venda set total=total-5 where numero=") + num + QStringLiteral(" and empresa=") + e);
  bare.Executar(QStringLiteral("update estoque set saldo=saldo+1 where codigo=") + cod + QStringLiteral(" and empresa=") + e);
}

// A line typed or launched at a screen (`passo`), then its floors: the same
// statements replayed, the table list's select and a plain list; and the
// necessary work (`necessario`).
MedidaLinha medirLinhaNaTela(TConexao& bare, QListWidget& lista, const QIcon& icone,
                             const std::function<void()>& passo,
                             const std::function<void(MedidaLinha&)>& necessario) {
  QList<QByteArray> gravados;
  SondaDoBanco().AoEnviar = [&gravados](const TConexao&, const QByteArray& sql) { gravados.append(sql); };
  MedidaLinha m;
  const double servidor = SondaDoBanco().Segundos;
  const double cpu = SegundosCpuDaThread();
  m.Nosso = MedirSegundos(passo);
  m.NossoCpu = SegundosCpuDaThread() - cpu;
  m.NossoNoServidor = SondaDoBanco().Segundos - servidor;
  SondaDoBanco().AoEnviar = nullptr;
  m.Comandos = int(gravados.size());
  if (qEnvironmentVariableIsSet("VARNEL_BENCH_COMANDOS"))
    for (const QByteArray& sql : gravados) fprintf(stderr, "SQL %s\n", sql.left(200).constData());
  pisoComLista(bare, gravados, lista, icone, m);
  necessario(m);
  return m;
}

// The lines of a screen's series: the pair, the statements, line 40 over
// line 1, and the program's own share of a line (outside the server's
// answers) by wall and by processor time, against the floor's.
class TLinhasNaTela {
public:
  void Adicionar(const MedidaLinha& m, bool primeira, bool ultima) {
    m_par.Adicionar(m.Nosso, m.Necessario);
    m_replay.Adicionar(m.Nosso, m.Piso);
    m_comandos.push_back(m.Comandos);
    m_proprio.push_back(m.Nosso - m.NossoNoServidor);
    m_pisoProprio.push_back(m.Necessario - m.NecessarioNoServidor);
    m_cpu.push_back(m.NossoCpu);
    m_pisoCpu.push_back(m.PisoCpu);
    if (primeira) m_primeiras.push_back(m.Nosso);
    if (ultima) m_ultimas.push_back(m.Nosso);
  }
  void Relatar(benchmark::State& state) const {
    m_par.Relatar(state);
    state.counters["replay_ms"] = m_replay.Piso() * 1000;
    state.counters["x_replay"] = m_replay.Razao();
    state.counters["linha40_sobre_linha1"] =
        Mediana(m_primeiras) > 0 ? Mediana(m_ultimas) / Mediana(m_primeiras) : 0;
    state.counters["comandos_por_item"] = Mediana(m_comandos);
    state.counters["comandos_piso_por_item"] = kComandosNecessariosMesa;
    state.counters["meta_comandos_por_item"] = 10;
    state.counters["ms_proprio"] = Mediana(m_proprio) * 1000;
    state.counters["piso_ms_proprio"] = Mediana(m_pisoProprio) * 1000;
    state.counters["cpu_ms"] = Mediana(m_cpu) * 1000;
    state.counters["piso_cpu_ms"] = Mediana(m_pisoCpu) * 1000;
  }

private:
  TParPiso m_par, m_replay;
  std::vector<double> m_comandos, m_proprio, m_pisoProprio, m_cpu, m_pisoCpu, m_primeiras, m_ultimas;
};

// The hall screen: 40 items typed on a free table (81..), each the code and
// Enter; the floor replays the statements, then reads the map's rows and
// lists 100 captioned icons.
void ItensDigitadosNoSalao(benchmark::State& state) {
  TFormProceda& p = *FormProceda;
  if (!Restaurante) TRestaurante::AbrirMesas();
  TRestaurante& salao = *Restaurante;
  TConexao bare;
  p.CopiarConexaoRede(bare);
  QListWidget lista;
  lista.setViewMode(QListView::IconMode);
  lista.resize(salao.Arvore->size());
  lista.show();
  QPixmap figura(40, 40);
  figura.fill(Qt::green);
  const QIcon icone(figura);
  QTableWidget grade;
  PrepararGradePiso(grade, *salao.DbgVenda);
  int iteracao = 0;
  TLinhasNaTela linhas;
  for (auto _ : state) {
    const QString mesa = QStringLiteral("%1").arg(81 + iteracao++, 3, 10, QLatin1Char('0'));
    salao.SetaMesaPerifericaNovo(mesa);
    const qint64 recnoMesa = p.ValorSql(QStringLiteral("select recno from mesas where mesa=") + TextoSql(mesa)).toLongLong();
    grade.setRowCount(0);
    double n = 0;
    for (int i = 0; i < kLinhasMesa; ++i) {
      const QString codigo = QStringLiteral("%1").arg(2000 + i * 409 % 26000, 6, 10, QLatin1Char('0'));
      salao.DEntrada->setText(codigo);
      const MedidaLinha m = medirLinhaNaTela(bare, lista, icone, [&] { salao.LancarProduto(); }, [&](MedidaLinha& l) {
        pisoNecessarioMesa(bare, salao.NumeroVendaAtual(), codigo, recnoMesa, grade, l);
      });
      linhas.Adicionar(m, i == 0, i == kLinhasMesa - 1);
      n += m.Nosso;
    }
    state.SetIterationTime(n);
  }
  linhas.Relatar(state);
  state.SetLabel(QStringLiteral("%1 mesas no mapa").arg(salao.Arvore->count()).toStdString());
}

// The fast-food panel's "Mesas" page: 40 lines launched on a free table
// (91..), each a product chosen and "Lançar".
void LinhasNoFastMesas(benchmark::State& state) {
  TFormProceda& p = *FormProceda;
  TRestaurante& salao = FastNaPaginaMesas(state);
  TConexao bare;
  p.CopiarConexaoRede(bare);
  // The floor's list is on the screen as the panel's is, at its size.
  QListWidget lista;
  const QIcon icone = ListaDoPiso(lista, *salao.MesasFast);
  QTableWidget grade;
  PrepararGradePiso(grade, *salao.DbgProdutos);
  int iteracao = 0;
  TLinhasNaTela linhas;
  for (auto _ : state) {
    const QString mesa = QStringLiteral("%1").arg(91 + iteracao++, 3, 10, QLatin1Char('0'));
    salao.FastMesa->setText(mesa);
    const qint64 recnoMesa = p.ValorSql(QStringLiteral("select recno from mesas where mesa=") + TextoSql(mesa)).toLongLong();
    grade.setRowCount(0);
    double n = 0;
    for (int i = 0; i < kLinhasMesa; ++i) {
      salao.CodigoFast = QStringLiteral("%1").arg(3000 + i * 211 % 25000, 6, 10, QLatin1Char('0'));
      salao.PrecoFast = 7.5;
      salao.QtdeFast->setText(QStringLiteral("1"));
      const QString codigo = salao.CodigoFast;
      const MedidaLinha m = medirLinhaNaTela(bare, lista, icone, [&] { salao.BtFastLancarClick(); }, [&](MedidaLinha& l) {
        pisoNecessarioMesa(bare, salao.NumeroVendaAtual(), codigo, recnoMesa, grade, l);
      });
      linhas.Adicionar(m, i == 0, i == kLinhasMesa - 1);
      n += m.Nosso;
    }
    state.SetIterationTime(n);
  }
  linhas.Relatar(state);
  const QString total = p.ValorSql(QStringLiteral("select count(*) from vendadet where numero=") +
                                   TextoSql(salao.NumeroVendaAtual()));
  if (total != QString::number(kLinhasMesa)) state.SkipWithError("as linhas não foram todas lançadas");
  state.SetLabel(QStringLiteral("%1 linhas na última mesa").arg(total).toStdString());
}

BENCHMARK(ItensDaMesa)->Arg(0)->Arg(1)->Arg(2)->Iterations(VezesBench(3))->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ItensDigitadosNoSalao)->Iterations(VezesBench(3))->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(LinhasNoFastMesas)->Iterations(VezesBench(3))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("benchmesa"), g_pastaMesa, [](TFormProceda& p) {
    p.ApelidoUsuario.Text = QStringLiteral("BENCH");
    p.NumeroCaixa.Text = QStringLiteral("01");
    p.MultiEmpresa.Text = QStringLiteral("S");
    p.EmpresaPadrao.Text = QStringLiteral("LOJA");
    p.DataDisplay.Text = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    // Commits that do not wait for the disk, for ours and the floor alike.
    CommitsDoServidorBench(p.VarnelRede, 2);
    criarTabelasMesa();
    DefinirRoteiroMensagens([](const MensagemMostrada& m) {
      fprintf(stderr, "%s\n", qPrintable(m.Texto));
      return QStringLiteral("NAO");
    });
  });
}
