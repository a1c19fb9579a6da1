// The workshop's service-order screen on a private database server of its
// own, 20,000 vehicles and 500 products.
// - An order growing to 50 lines, each line typed and posted through the
//   screen's routines (a new line, its code and quantity typed, saved with
//   its stock and the order's total as one write), next to its floor: the
//   same statements replayed by a bare client. Goal: per line within 1.5x
//   of the floor; line 50 within 1.2x of line 1 (the last five lines
//   against the first five).
// - The plate suggestion over the 20,000 vehicles: one statement.
#include <benchmark/benchmark.h>

#include <QTableWidget>

#include "bench_servidor.h"
#include "medida_bench.h"
#include "schema/generico_db.h"
#include "shared/dados/configuracao.h"
#include "shared/regras/sessao.h"
#include "verticals/dados/oficina_dados.h"
#include "verticals/telas/oficina_servico.h"

namespace {

TGenericoDb* g_db = nullptr;
QString g_pasta;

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
  Sessao().ListaDireitos = {QStringLiteral("aeivercliente"), QStringLiteral("oficinaordemservicoalterar"),
                            QStringLiteral("oficinaordemservicoincluir"), QStringLiteral("servicoitensincluir")};
  ConverterDolar = true;
}

void LinhasDaOrdem(benchmark::State& state) {
  DefinirRoteiroMensagens([](const MensagemMostrada&) { return QStringLiteral("SIM"); });
  const int linhas = TamanhoBench(50, 5);
  TParPiso geral;
  std::vector<double> primeiras, ultimas;
  for (auto _ : state) {
    std::vector<double> porLinha;
    auto* t = new TOficinaServico;
    t->FormaAtende(QStringLiteral("N"));
    t->OSNovoClick();
    t->Db().Os.DefinirValor(QStringLiteral("cliente"), QStringLiteral("JOAO"));
    t->GravarClick();
    for (int n = 1; n <= linhas; ++n) {
      TComandosDoPasso comandos;
      double caminho = 0;
      comandos.Gravar([&] {
        caminho = MedirSegundos([&] {
          t->DbgVenda->setFocus();
          t->IncluirClick();
          t->Db().OsDetalhe.DefinirTexto(QStringLiteral("codigo"), QStringLiteral("P%1").arg(n));
          t->Db().OsDetalhe.DefinirTexto(QStringLiteral("qtde"), QStringLiteral("1"));
          if (!t->Db().GravarLinha()) state.SkipWithError("the line was refused");
          t->MostrarItens();
        });
      });
      const double piso = comandos.Reproduzir();
      geral.Adicionar(caminho, piso);
      porLinha.push_back(caminho);
    }
    t->close();
    delete t;
    const size_t cinco = std::min<size_t>(5, porLinha.size());
    primeiras.insert(primeiras.end(), porLinha.begin(), porLinha.begin() + cinco);
    ultimas.insert(ultimas.end(), porLinha.end() - cinco, porLinha.end());
    state.SetIterationTime(geral.Caminho());
  }
  state.counters["ms_linha"] = geral.Caminho() * 1000;
  state.counters["ms_piso"] = geral.Piso() * 1000;
  state.counters["x_piso"] = geral.Razao();
  state.counters["x_ultimas_primeiras"] = Mediana(ultimas) / Mediana(primeiras);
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

BENCHMARK(LinhasDaOrdem)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SugestaoDePlaca)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("benchoficina"), g_pasta, [](TFormProceda& p) {
    p.ApelidoUsuario.Text = QStringLiteral("BENCH");
    p.NumeroCaixa.Text = QStringLiteral("01");
    p.DataDisplay.Text = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    criarTabelasOficina();
  });
}
