// The workshop's service-order screen on a private database server of its
// own, 20,000 vehicles and 500 products.
// - An order growing to 50 lines, each line typed and posted through the
//   screen's routines (a new line, its code and quantity typed, saved with
//   its stock and the order's total as one write), next to its floor: the
//   necessary work of a line written bare (the product read by its code,
//   then in one transaction the line inserted, the product's stock moved by
//   its key and the order's total raised: 6 statements) and the line drawn
//   into a grid of the screen's columns; the line's own statements replayed
//   bare are the second figure ("reproducao_"). Goals: per line within 1.5x
//   of the floor and kOrcamentoLinha statements (the floor's and, line by
//   line: the product read again inside the write for its checks, its unit's
//   conversion, the order and the line read back for the screen); line 50
//   within 1.2x of line 1 (the last five lines of an order against the first
//   five of a fresh one, posted in turns). The statements a line sends and
//   the rows the server reads for it, and for its floor, are counted at both
//   ends of the order: the same at line 50 as at line 1. The server's
//   commits do not wait for the disk in this run.
// - The plate suggestion over the 20,000 vehicles: one statement.
#include <benchmark/benchmark.h>

#include <QTableWidget>

#include "bench_servidor.h"
#include "medida_bench.h"
#include "piso_itens.h"
#include "schema/generico_db.h"
#include "shared/dados/configuracao.h"
#include "shared/regras/sessao.h"
#include "verticals/dados/oficina_dados.h"
#include "verticals/telas/oficina_servico.h"

namespace {

TGenericoDb* g_db = nullptr;
QString g_pasta;

constexpr int kOrcamentoLinha = 10;
// The order the floor's lines go to.
const QString kOrdemPiso = QStringLiteral("OS-99999999/26");

void criarTabelasOficina() {
  TFormProceda& p = *FormProceda;
  g_db = new TGenericoDb;
  TGenericoDb& d = *g_db;
  for (auto cria : {&TGenericoDb::CriaOs, &TGenericoDb::CriaOsDet, &TGenericoDb::CriaRecPag, &TGenericoDb::CriaHstConta,
                    &TGenericoDb::CriaEstoque, &TGenericoDb::CriaVendedor, &TGenericoDb::CriaCliente,
                    &TGenericoDb::CriaUnidade, &TGenericoDb::CriaSerie, &TGenericoDb::CriaSerieCp,
                    &TGenericoDb::CriaDolar, &TGenericoDb::CriaVeiculos, &TGenericoDb::CriaKit,
                    &TGenericoDb::CriaEstado, &TGenericoDb::CriaTributo, &TGenericoDb::CriaTribpiscofins,
                    &TGenericoDb::CriaOcorreu, &TGenericoDb::CriaConfigOficina, &TGenericoDb::CriaImpressaoTipo,
                    &TGenericoDb::CriaContador, &TGenericoDb::CriaEmpresa})
    (d.*cria)(nullptr);
  TConexao& c = p.VarnelRede;
  c.Executar(QStringLiteral("insert into unidade (descricao,relacao,unidade) values ('UN',1,'UN')"));
  c.Executar(QStringLiteral("insert into cliente (nome,fantasia) values ('JOAO DA SILVA','JOAO')"));
  QStringList produtos;
  for (int i = 1; i <= 500; ++i)
    produtos << QStringLiteral("('P%1','LOJA','PRODUTO %1','UN',100000,'Produto',10)").arg(i);
  c.Executar(QStringLiteral("insert into estoque (codigo,empresa,descricao,unidade,saldo,tipoproduto,precovenda) values ") +
             produtos.join(QLatin1Char(',')));
  const int veiculos = TamanhoBench(20000, 200);
  for (int inicio = 0; inicio < veiculos; inicio += 5000) {
    QStringList linhas;
    for (int i = inicio; i < std::min(veiculos, inicio + 5000); ++i)
      linhas << (i % 3 == 0 ? QStringLiteral("('%1','JOAO')").arg(i + 1)
                            : QStringLiteral("('ABC%1','JOAO')").arg(i, 5, 10, QLatin1Char('0')));
    c.Executar(QStringLiteral("insert into veiculos (placa,cliente) values ") + linhas.join(QLatin1Char(',')));
  }
  c.Executar(QStringLiteral("insert into os (empresa,numero,tipo,data,cliente,total) values ('LOJA','") + kOrdemPiso +
             QStringLiteral("','0',curdate(),'JOAO',0)"));
  Sessao().ListaDireitos = {QStringLiteral("aeivercliente"), QStringLiteral("oficinaordemservicoalterar"),
                            QStringLiteral("oficinaordemservicoincluir"), QStringLiteral("servicoitensincluir")};
  ConverterDolar = true;
}

// A new order on a screen of its own, saved with its customer.
TOficinaServico* novaOrdem() {
  auto* t = new TOficinaServico;
  t->FormaAtende(QStringLiteral("N"));
  t->OSNovoClick();
  t->Db().Os.DefinirValor(QStringLiteral("cliente"), QStringLiteral("JOAO"));
  t->GravarClick();
  return t;
}

// A line's measures: its wall time, the program's processor time on it and
// its floor's wall time; the statements it sent and the rows the server read
// for it and for its floor.
struct MedidaLinha {
  double Caminho = 0, Cpu = 0, Piso = 0, Necessario = 0;
  double Comandos = 0, ComandosNecessario = 0, Lidas = 0, PisoLidas = 0;
};

// A line's necessary work bare on a connection of its own: the product read
// by its code, the line, the stock and the order's total written in one
// transaction, and the line drawn into `grade`.
void pisoDaLinha(TConexao& bare, QTableWidget& grade, int n) {
  TConsulta p(&bare);
  p.SetSQL(QStringLiteral("select recno,descricao,unidade,precovenda,piscst,cofcst from estoque where "
                          "codigo='P%1' and empresa='LOJA' limit 1")
               .arg(n));
  p.Open();
  const QString recno = p.Fields(0).AsString();
  bare.Executar(QStringLiteral("start transaction"));
  bare.Executar(QStringLiteral("insert into osdet (empresa,numero,maquina,codigo,descricao,precovenda,qtde,vldesconto,"
                               "total,unidade,tipo,converte,data,piscst,cofcst) values ('LOJA','") +
                kOrdemPiso + QStringLiteral("','01','P%1',").arg(n) + TextoSql(p.Fields(1).AsString()) +
                QStringLiteral(",10,1,0,10,'UN','0','P',curdate(),") + TextoSql(p.Fields(4).AsString()) +
                QLatin1Char(',') + TextoSql(p.Fields(5).AsString()) + QLatin1Char(')'));
  bare.Executar(QStringLiteral("update estoque set saldo=saldo-1,atualizado=curdate() where recno=") + recno);
  bare.Executar(QStringLiteral("update os set total=coalesce(total,0)+10 where empresa='LOJA' and numero='") +
                kOrdemPiso + QLatin1Char('\''));
  bare.Executar(QStringLiteral("commit"));
  DesenharLinhaPiso(grade, n);
}

// The rows two readings of the server's counters cost with nothing between.
qint64 leiturasDaContagem() {
  TConexao& c = FormProceda->VarnelRede;
  const qint64 antes = FilasLidas(c);
  return FilasLidas(c) - antes;
}

// Line `n` typed and posted on `t`, next to its floor (the statements it
// sent, replayed bare right after it on connections kept from line to line).
MedidaLinha postarLinha(benchmark::State& state, TOficinaServico* t, int n, TParPiso& linhas,
                        TComandosDoPasso& comandos, TParPiso& necessarios) {
  static const qint64 contagem = leiturasDaContagem();
  static TConexao* bare = [] {
    auto* c = new TConexao;
    c->CopiarDe(FormProceda->VarnelRede);
    c->Connect();
    return c;
  }();
  static QTableWidget* grade = [t] {
    auto* g = new QTableWidget;
    PrepararGradePiso(*g, *t->DbgVenda);
    return g;
  }();
  TConexao& servidor = FormProceda->VarnelRede;
  MedidaLinha m;
  qint64 antes = ComandosRecebidos(servidor);
  m.Necessario = MedirSegundos([&] { pisoDaLinha(*bare, *grade, n); });
  m.ComandosNecessario = double(ComandosRecebidos(servidor) - antes - 1);
  antes = ComandosRecebidos(servidor);
  qint64 lidas = FilasLidas(servidor);
  comandos.Gravar([&] {
    const double cpu = SegundosCpuDaThread();
    m.Caminho = MedirSegundos([&] {
      t->DbgVenda->setFocus();
      t->IncluirClick();
      t->Db().OsDetalhe.DefinirTexto(QStringLiteral("codigo"), QStringLiteral("P%1").arg(n));
      t->Db().OsDetalhe.DefinirTexto(QStringLiteral("qtde"), QStringLiteral("1"));
      if (!t->Db().GravarLinha()) state.SkipWithError("the line was refused");
      t->MostrarItens();
    });
    m.Cpu = SegundosCpuDaThread() - cpu;
  });
  m.Lidas = double(FilasLidas(servidor) - lidas - contagem);
  // Less the two readings of the rows and the count's own.
  m.Comandos = double(ComandosRecebidos(servidor) - antes - 3);
  comandos.Conectar();
  lidas = FilasLidas(servidor);
  m.Piso = comandos.Reproduzir();
  m.PisoLidas = double(FilasLidas(servidor) - lidas - contagem);
  linhas.Adicionar(m.Caminho, m.Piso);
  necessarios.Adicionar(m.Caminho, m.Necessario);
  return m;
}

// Each round grows one order to 45 lines, then posts its last five lines in
// turns with the first five of a fresh order on a second screen (which of
// the pair goes first alternates): the growth ("ultimas_primeiras_") is the
// last lines against the first ones met under the same load, pair by pair,
// and every line is also measured against its own floor.
void LinhasDaOrdem(benchmark::State& state) {
  DefinirRoteiroMensagens([](const MensagemMostrada&) { return QStringLiteral("SIM"); });
  const int linhas = TamanhoBench(50, 5);
  const int pares = linhas >= 10 ? 5 : 1;
  TParPiso porLinha, necessario, crescimento, crescimentoCpu, crescimentoPiso;
  TComandosDoPasso comandos;
  // What the first and the last lines of the last round sent and read.
  MedidaLinha contadaPrimeira, contadaUltima;
  for (auto _ : state) {
    TOficinaServico* longa = novaOrdem();
    for (int n = 1; n <= linhas - pares; ++n) postarLinha(state, longa, n, porLinha, comandos, necessario);
    TOficinaServico* curta = novaOrdem();
    for (int k = 1; k <= pares; ++k) {
      MedidaLinha primeira, ultima;
      if (k % 2) {
        primeira = postarLinha(state, curta, k, porLinha, comandos, necessario);
        ultima = postarLinha(state, longa, linhas - pares + k, porLinha, comandos, necessario);
      } else {
        ultima = postarLinha(state, longa, linhas - pares + k, porLinha, comandos, necessario);
        primeira = postarLinha(state, curta, k, porLinha, comandos, necessario);
      }
      crescimento.Adicionar(ultima.Caminho, primeira.Caminho);
      crescimentoCpu.Adicionar(ultima.Cpu, primeira.Cpu);
      crescimentoPiso.Adicionar(ultima.Piso, primeira.Piso);
      if (k == pares) {
        contadaPrimeira = primeira;
        contadaUltima = ultima;
      }
    }
    for (TOficinaServico* t : {curta, longa}) {
      t->close();
      delete t;
    }
    state.SetIterationTime(porLinha.Caminho());
  }
  // Per line: "ms", "piso_ms", "x_piso" and the lines' range; the last lines
  // against the first: "ultimas_primeiras_x_piso" (ratio of the medians)
  // and the pairs' range; the same in the program's processor time
  // ("cpu_ultimas_", what the program itself does more on a longer order,
  // hardly moved by the machine's load) and for the floors
  // ("piso_ultimas_", what the server takes more).
  necessario.Relatar(state);
  porLinha.Relatar(state, "reproducao_");
  RelatarMetas(state, 1.5, kOrcamentoLinha, contadaUltima.Comandos, contadaUltima.ComandosNecessario);
  crescimento.Relatar(state, "ultimas_primeiras_");
  crescimentoCpu.Relatar(state, "cpu_ultimas_primeiras_");
  crescimentoPiso.Relatar(state, "piso_ultimas_primeiras_");
  // Statements sent and rows read by the server for the first line of an
  // order and for its last one ("comandos_", "lidas_", "piso_lidas_").
  state.counters["comandos_primeira"] = contadaPrimeira.Comandos;
  state.counters["comandos_ultima"] = contadaUltima.Comandos;
  state.counters["lidas_primeira"] = contadaPrimeira.Lidas;
  state.counters["lidas_ultima"] = contadaUltima.Lidas;
  state.counters["piso_lidas_primeira"] = contadaPrimeira.PisoLidas;
  state.counters["piso_lidas_ultima"] = contadaUltima.PisoLidas;
}

void SugestaoDePlaca(benchmark::State& state) {
  TFormProceda& p = *FormProceda;
  qint64 comandos = 0, maior = 0;
  for (auto _ : state) {
    const qint64 antes = ConsultasEnviadas(p.VarnelRede);
    const double s = MedirSegundos([&] { maior = TOficinaDados(p.VarnelRede).MaiorPlacaNumerica(); });
    comandos = ConsultasEnviadas(p.VarnelRede) - antes - 1;
    state.SetIterationTime(s);
  }
  if (comandos != 1) state.SkipWithError("the suggestion took more than one statement");
  state.counters["comandos"] = double(comandos);
  state.counters["maior"] = double(maior);
}

BENCHMARK(LinhasDaOrdem)->Iterations(VezesBench(11))->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SugestaoDePlaca)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("benchoficina"), g_pasta, [](TFormProceda& p) {
    p.ApelidoUsuario.Text = QStringLiteral("BENCH");
    p.NumeroCaixa.Text = QStringLiteral("01");
    p.DataDisplay.Text = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    // Commits that do not wait for the disk, for ours and the floor alike:
    // the disk's sync latency on a shared machine would otherwise swamp what
    // a longer order costs the program.
    CommitsDoServidorBench(p.VarnelRede, 2);
    criarTabelasOficina();
  });
}
