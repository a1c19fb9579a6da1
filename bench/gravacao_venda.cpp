// Recording a finished register sale of 50 items paid with cash and 3
// instalments (header, items, stock, grid links, the cash row and the
// instalments, as one unit), next to the floor measured in the same run: the
// same rows inserted and the same balances moved by a bare loop in one
// transaction. Reported for the ordinary edition and, beside it, the PAF
// edition (row digests stamped). Goal: the ordinary edition within 2x of the
// floor.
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
  int Comandos = 0;
};

Medida Gravar(bool paf) {
  TFormProceda& p = *FormProceda;
  p.VersaoEspecial.Text = paf ? QStringLiteral("PAF") : QString();
  Medida m;
  for (int n = 0; n < kVendas; ++n) {
    p.LastBuy.Text = QStringLiteral("VN-%1/26").arg(++g_numero, 8, 10, QLatin1Char('0'));
    TVendaGravar v = VendaDaSessao();
    v.Cliente = QStringLiteral("JOAO");
    v.Vendedor = QStringLiteral("PEDRO");
    m.Segundos += MedirSegundos([&] {
      GravarVenda(v, [&](TGravacaoVenda& u) {
        Pagamentos(u);
        m.Comandos += int(u.Escrita().Escritos().size());
      });
    });
  }
  m.Segundos /= kVendas;
  m.Comandos /= kVendas;
  return m;
}

double Piso() {
  TConexao& c = FormProceda->VarnelRede;
  return MedirSegundos([&] {
           for (int n = 0; n < kVendas; ++n) {
             const QString numero = QStringLiteral("PS-%1/26").arg(++g_numero, 8, 10, QLatin1Char('0'));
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
           }
         }) /
         kVendas;
}

void GravarVendaDe50Itens(benchmark::State& state) {
  TConexao& c = FormProceda->VarnelRede;
  QStringList produtos;
  for (int i = 0; i < kItens; ++i) produtos << QStringLiteral("('P%1','LOJA','PRODUTO %1','UN',1000000)").arg(i);
  c.Executar(QStringLiteral("insert into estoque (codigo,empresa,descricao,unidade,saldo) values ") +
             produtos.join(QLatin1Char(',')));
  PrepararItens();
  for (auto _ : state) {
    const Medida comum = Gravar(false);
    const double piso = Piso();
    const Medida paf = Gravar(true);
    state.SetIterationTime(comum.Segundos);
    state.counters["ms_venda"] = comum.Segundos * 1e3;
    state.counters["comandos_venda"] = comum.Comandos;
    state.counters["ms_piso"] = piso * 1e3;
    state.counters["x_piso"] = comum.Segundos / piso;
    state.counters["ms_venda_paf"] = paf.Segundos * 1e3;
    state.counters["comandos_venda_paf"] = paf.Comandos;
    state.counters["x_piso_paf"] = paf.Segundos / piso;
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
