// Recording a finished register sale of 50 items, and one of 500, paid with
// cash and 3 instalments (header, items, stock, grid links, the cash row and
// the instalments, as one unit), next to the floor measured in the same run:
// the sale's own statements replayed bare (its number changed), sale by
// sale. Reported for the ordinary edition and, beside it, the PAF edition
// (row digests stamped), with the statements the server received per sale
// (every connection: the reads and the scratch tables too). The PAF sale's
// necessary floor is its own statements replayed bare once they are the
// ordinary sale's with each row's digest computed by the statement that
// writes it (as many statements as the ordinary sale: nothing re-read,
// nothing written twice). Goals: the ordinary edition under 30 ms at 50
// items and within 2x of its floor; the PAF sale within 1.5x of its floor
// with the ordinary sale's statement count.
#include <algorithm>
#include <functional>
#include <memory>

#include "bench_servidor.h"
#include "pos/gravacao_venda.h"
#include "schema/generico_db.h"
#include "shared/escrita_rede.h"

namespace {

int g_itens = 0;
const int kVendas = TamanhoBench(20, 4);
int g_numero = 0;

void PrepararItens() {
  TConexao& l = FormProceda->VarnelLocal;
  l.Executar(QStringLiteral("delete from itbalcao"));
  QStringList valores;
  for (int i = 0; i < g_itens; ++i)
    valores << QStringLiteral("('P%1','PRODUTO %1','Produto %1','UN',2.5,2,5,'C','*','LOJA','PEDRO')").arg(i);
  l.Executar(QStringLiteral("insert into itbalcao (codigo,descricao,detalhada,unidade,precovenda,qtde,total,tipo,"
                            "imprimiu,empresa,vendedor) values ") +
             valores.join(QLatin1Char(',')));
}

void Pagamentos(TGravacaoVenda& u) {
  const TVendaGravar& v = u.Venda();
  u.Rotinas().Inserir(QStringLiteral("caixa"), {{QStringLiteral("documento"), v.Numero + QStringLiteral("-F01")},
                                                {QStringLiteral("empresa"), v.Empresa},
                                                {QStringLiteral("valor"), 100.0}});
  for (int i = 2; i <= 4; ++i)
    u.Rotinas().Inserir(QStringLiteral("recpag"), {{QStringLiteral("documento"), v.Numero + QStringLiteral("-F0%1").arg(i)},
                                                   {QStringLiteral("cliente"), v.Cliente},
                                                   {QStringLiteral("empresa"), v.Empresa},
                                                   {QStringLiteral("valororiginal"), 50.0}});
}

struct Medida {
  double Segundos = 0;
  qint64 Comandos = 0;
  void Somar(const Medida& m) {
    Segundos += m.Segundos;
    Comandos += m.Comandos;
  }
};

// Every statement the server receives for `trabalho` (on every connection
// of the program), and its time.
Medida Medir(const std::function<void()>& trabalho) {
  TConexao& c = FormProceda->VarnelRede;
  const qint64 antes = ComandosRecebidos(c);
  Medida m;
  m.Segundos = MedirSegundos(trabalho);
  m.Comandos = ComandosRecebidos(c) - antes - 1;
  return m;
}

Medida Gravar(bool paf) {
  TFormProceda& p = *FormProceda;
  p.VersaoEspecial.Text = paf ? QStringLiteral("PAF") : QString();
  p.LastBuy.Text = QStringLiteral("VN-%1/26").arg(++g_numero, 8, 10, QLatin1Char('0'));
  TVendaGravar v = VendaDaSessao();
  v.Cliente = QStringLiteral("JOAO");
  v.Vendedor = QStringLiteral("PEDRO");
  bool gravada = false;
  const Medida m = Medir([&] { gravada = GravarVenda(v, Pagamentos); });
  if (!gravada) fprintf(stderr, "sale %s not recorded\n", qPrintable(v.Numero));
  return m;
}

void GravarVenda(benchmark::State& state) {
  TConexao& c = FormProceda->VarnelRede;
  // The products of the largest sale, once.
  static int produtosCriados = 0;
  g_itens = int(state.range(0));
  QStringList produtos;
  for (int i = produtosCriados; i < g_itens; ++i) produtos << QStringLiteral("('P%1','LOJA','PRODUTO %1','UN',1000000)").arg(i);
  if (!produtos.isEmpty())
    c.Executar(QStringLiteral("insert into estoque (codigo,empresa,descricao,unidade,saldo) values ") +
               produtos.join(QLatin1Char(',')));
  produtosCriados = std::max(produtosCriados, g_itens);
  PrepararItens();
  TParPiso comum, paf, pafProprio;
  double comandosComum = 0, comandosPiso = 0, comandosPaf = 0, comandosPisoPaf = 0;
  TComandosDoPasso passoPaf;
  int vendas = 0;
  // The floor's connections, opened by a first sale replayed before the
  // rounds measured.
  TComandosDoPasso comandos;
  comandos.Gravar([] { Gravar(false); });
  comandos.Reproduzir([&](const QByteArray& sql) {
    return QByteArray(sql).replace(FormProceda->LastBuy.Text.toLatin1(), "PS-00000000/26");
  });
  for (auto _ : state) {
    // Sale, floor and PAF sale by turns, so that the three meet the same
    // load on the machine. The floor: the sale's own statements replayed
    // bare, its number changed for a new one.
    // A sale recorded, then its own statements replayed bare with its
    // number changed for a new one.
    auto gravarEReproduzir = [&](auto& registro, bool paf, Medida& caminho) {
      registro.Gravar([&] { caminho = Gravar(paf); });
      const QByteArray numero = FormProceda->LastBuy.Text.toLatin1();
      const QByteArray outro = QStringLiteral("PS-%1/26").arg(++g_numero, 8, 10, QLatin1Char('0')).toLatin1();
      return Medir([&] {
        registro.Reproduzir([&](const QByteArray& sql) { return QByteArray(sql).replace(numero, outro); });
      });
    };
    for (int n = 0; n < kVendas; ++n, ++vendas) {
      Medida venda, vendaPaf;
      const Medida piso = gravarEReproduzir(comandos, false, venda);
      const Medida pisoPaf = gravarEReproduzir(passoPaf, true, vendaPaf);
      comum.Adicionar(venda.Segundos, piso.Segundos);
      paf.Adicionar(vendaPaf.Segundos, piso.Segundos);
      pafProprio.Adicionar(vendaPaf.Segundos, pisoPaf.Segundos);
      comandosComum += double(venda.Comandos);
      comandosPiso += double(piso.Comandos);
      comandosPaf += double(vendaPaf.Comandos);
      comandosPisoPaf += double(pisoPaf.Comandos);
    }
    state.SetIterationTime(comum.Caminho());
  }
  comum.Relatar(state);
  paf.Relatar(state, "paf_");
  pafProprio.Relatar(state, "paf_necessario_");
  state.counters["comandos_venda"] = comandosComum / vendas;
  state.counters["comandos_piso"] = comandosPiso / vendas;
  state.counters["comandos_venda_paf"] = comandosPaf / vendas;
  state.counters["comandos_piso_paf"] = comandosPisoPaf / vendas;
}

BENCHMARK(GravarVenda)->Arg(TamanhoBench(50, 10))->Arg(TamanhoBench(500, 20))->Iterations(VezesBench(1))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QString pasta;
  std::unique_ptr<TGenericoDb> modulo;
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("bench_gravacao_venda"), pasta, [&](TFormProceda& p) {
    p.ApelidoUsuario.Text = QStringLiteral("ANA");
    p.NumeroCaixa.Text = QStringLiteral("01");
    modulo = std::make_unique<TGenericoDb>();
    for (auto cria : {&TGenericoDb::CriaContador, &TGenericoDb::CriaVenda, &TGenericoDb::CriaVendaDet,
                      &TGenericoDb::CriaEstoque, &TGenericoDb::CriaSerie, &TGenericoDb::CriaGradeMovimento,
                      &TGenericoDb::CriaRecPag, &TGenericoDb::CriaCaixa, &TGenericoDb::CriaVendedor,
                      &TGenericoDb::CriaLocItBalcao, &TGenericoDb::CriaLocConfigGrL, &TGenericoDb::CriaTmpSerialTmp})
      (modulo.get()->*cria)(nullptr);
  });
}
