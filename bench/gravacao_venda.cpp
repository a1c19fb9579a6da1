// Recording a finished register sale of 50 items paid with cash and 3
// instalments (header, items, stock, grid links, the cash row and the
// instalments, as one unit), next to the floor measured in the same run: the
// same rows inserted and the same balances moved by a bare loop in one
// transaction, interleaved with the sales. Reported for the ordinary edition
// and, beside it, the PAF edition (row digests stamped), with the statements
// the server received per sale (every connection: the reads and the scratch
// tables too). Goal: the ordinary edition under 30 ms and within 2x of the
// floor.
#include <functional>
#include <memory>

#include "bench_servidor.h"
#include "pos/gravacao_venda.h"
#include "schema/generico_db.h"
#include "shared/escrita_rede.h"

namespace {

constexpr int kItens = 50;
constexpr int kVendas = 20;
int g_numero = 0;

void PrepararItens() {
  TConexao& l = FormProceda->VarnelLocal;
  l.Executar(QStringLiteral("delete from itbalcao"));
  QStringList valores;
  for (int i = 0; i < kItens; ++i)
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

// The same rows written and the same balances moved by a bare loop in one
// transaction, one statement each.
Medida Piso() {
  TConexao& c = FormProceda->VarnelRede;
  const QString numero = QStringLiteral("PS-%1/26").arg(++g_numero, 8, 10, QLatin1Char('0'));
  return Medir([&] {
    TTransacao t(c);
    c.Executar(QStringLiteral("insert into venda (numero,empresa,maquina,cliente,tipo,total) values "
                              "('%1','LOJA','01','JOAO','1',250)")
                   .arg(numero));
    for (int i = 0; i < kItens; ++i) {
      c.Executar(QStringLiteral("insert into vendadet (numero,empresa,maquina,codigo,descricao,detalhada,"
                                "unidade,precovenda,qtde,total,tipo,vendedor) values ('%1','LOJA','01','P%2',"
                                "'PRODUTO %2','Produto %2','UN',2.5,2,5,'1','PEDRO')")
                     .arg(numero)
                     .arg(i));
      c.Executar(QStringLiteral("update estoque set saldo=saldo-2 where codigo='P%1' and empresa='LOJA'").arg(i));
    }
    c.Executar(QStringLiteral("insert into caixa (documento,empresa,valor) values ('%1-F01','LOJA',100)").arg(numero));
    for (int i = 2; i <= 4; ++i)
      c.Executar(QStringLiteral("insert into recpag (documento,cliente,empresa,valororiginal) values "
                                "('%1-F0%2','JOAO','LOJA',50)")
                     .arg(numero)
                     .arg(i));
    t.Confirmar();
  });
}

void GravarVendaDe50Itens(benchmark::State& state) {
  TConexao& c = FormProceda->VarnelRede;
  QStringList produtos;
  for (int i = 0; i < kItens; ++i) produtos << QStringLiteral("('P%1','LOJA','PRODUTO %1','UN',1000000)").arg(i);
  c.Executar(QStringLiteral("insert into estoque (codigo,empresa,descricao,unidade,saldo) values ") +
             produtos.join(QLatin1Char(',')));
  PrepararItens();
  for (auto _ : state) {
    // Sale, floor and PAF sale by turns, so that the three meet the same
    // load on the machine.
    Medida comum, piso, paf;
    for (int n = 0; n < kVendas; ++n) {
      comum.Somar(Gravar(false));
      piso.Somar(Piso());
      paf.Somar(Gravar(true));
    }
    state.SetIterationTime(comum.Segundos / kVendas);
    state.counters["ms_venda"] = comum.Segundos * 1e3 / kVendas;
    state.counters["comandos_venda"] = double(comum.Comandos) / kVendas;
    state.counters["ms_piso"] = piso.Segundos * 1e3 / kVendas;
    state.counters["comandos_piso"] = double(piso.Comandos) / kVendas;
    state.counters["x_piso"] = comum.Segundos / piso.Segundos;
    state.counters["ms_venda_paf"] = paf.Segundos * 1e3 / kVendas;
    state.counters["comandos_venda_paf"] = double(paf.Comandos) / kVendas;
    state.counters["x_piso_paf"] = paf.Segundos / piso.Segundos;
  }
}

BENCHMARK(GravarVendaDe50Itens)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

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
