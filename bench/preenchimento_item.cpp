// A product put on a sale line by its code (ICMS by the party's state, no
// price choice, the last price charged to the party offered) over 50,000
// products and 1,000,000 item rows, next to the floor, the necessary work
// written bare in the same run: the product by its code with the price of
// the customer's price table, the customer with its state's rates, and the
// price of the party's last line of the product (3 bound selects). Per
// fill; goals: within 1.5x, and 3 statements. Past them on a round: the
// company's ICMS option, read at the document's first fill, and a fill
// whose product the party bought before, which asks whether to take the
// last price, a question the message log writes down (4 statements, the
// log's own, as for every question asked).
// Then 200 lines of a consigned sale shown: the consignment relation is
// rebuilt once for the document, not per line.
#include <memory>

#include "bench_servidor.h"
#include "piso_estoque.h"
#include "schema/carga_configuracao.h"
#include "schema/generico_db.h"
#include "stock/estoque_arq.h"

namespace {

const int kProdutos = TamanhoBench(50000, 500), kDocumentos = TamanhoBench(20000, 200), kLinhas = TamanhoBench(1000000, 10000), kPreenchimentos = TamanhoBench(200, 2);

class FormPreenchimento : public IFormMovimento {
 public:
  QString Legenda = QStringLiteral("Venda");
  int Relacoes = 0;
  QString LegendaTipo() const override { return Legenda; }
  QString TabelaMovimento() const override { return QStringLiteral("venda"); }
  QString TabelaItens() const override { return QStringLiteral("vendadet"); }
  void CriaRelacaoDevolucaoConsignacao(const QString&, const QString&, const QString&) override { ++Relacoes; }
};

void Carregar() {
  TConexao& c = FormProceda->VarnelRede;
  c.Executar(QStringLiteral(
                 "insert into estoque (codigo,empresa,descricao,unidade,saldo,precovenda,cobraricms,icms,tipoproduto) "
                 "select concat('P',seq),'LOJA',concat('PRODUTO ',seq),'UN',1000,10,'T',0,'Produto' from seq_1_to_%1")
                 .arg(kProdutos));
  c.Executar(QStringLiteral("insert into venda (empresa,numero,cliente,data,tipo) select 'LOJA',concat('VN-',seq),"
                            "concat('CLIENTE ',seq mod 500),date_sub(curdate(),interval seq mod 700 day),'1' "
                            "from seq_1_to_%1")
                 .arg(kDocumentos));
  c.Executar(QStringLiteral("insert into vendadet (empresa,numero,codigo,qtde,precovenda,total) select 'LOJA',"
                            "concat('VN-',1 + seq mod %2),concat('P',1 + seq mod %3),1,8 + seq mod 3,10 "
                            "from seq_1_to_%1")
                 .arg(kLinhas)
                 .arg(kDocumentos)
                 .arg(kProdutos));
  c.Executar(QStringLiteral("insert into cliente (fantasia,estado) values ('CLIENTE 7','PARANA')"));
  // The customer's state (the seeded "PARANÁ") with its rates, ST included,
  // as a shop keeps it: no warning on every fill.
  c.Executar(QStringLiteral("update estado set icmsvenda=17,icmscompra=12,icmssubstituicao=17 where descricao='PARANA'"));
}

QString Codigo(int i) { return QStringLiteral("P%1").arg(1 + (i * 7919) % kProdutos); }

double Preencher(TEstoqueArq& arq) {
  double total = 0;
  for (int i = 0; i < kPreenchimentos; ++i) {
    arq.Item = TItemMovimento{};
    arq.Item.Empresa = QStringLiteral("LOJA");
    arq.ItemInserindo = arq.ItemEditando = true;
    total += MedirSegundos([&] { arq.VendaDetCODIGOSetText(Codigo(i)); });
  }
  return total / kPreenchimentos;
}

double Piso(TConexao& c) {
  const auto abrir = [&c](const QString& sql, const QMap<QString, QVariant>& valores) {
    TConsulta q(&c);
    q.SetSQL(sql);
    for (auto it = valores.cbegin(); it != valores.cend(); ++it) q.ParamByName(it.key()) = it.value();
    q.Open();
    return q;
  };
  return MedirSegundos([&] {
           for (int i = 0; i < kPreenchimentos; ++i) {
             const QString codigo = Codigo(i);
             abrir(QStringLiteral("select e.*,(select ep.preco from cliente cl join estoquepreco ep on "
                                  "ep.TabelaCodigo=cl.tabelapreco and ep.codigo=e.codigo where cl.fantasia=:f and "
                                  "trim(cl.tabelapreco)<>'' limit 1) from estoque e where e.codigo=:c and "
                                  "e.empresa='LOJA'"),
                   {{"c", codigo}, {"f", QStringLiteral("CLIENTE 7")}});
             abrir(QStringLiteral("select c.*,e.icmsvenda,e.icmscompra,e.icmssubstituicao from cliente c left join "
                                  "estado e on e.descricao=c.estado where c.fantasia=:f limit 1"),
                   {{"f", QStringLiteral("CLIENTE 7")}});
             abrir(QStringLiteral("select d.precovenda from venda v join vendadet d on d.empresa=v.empresa and "
                                  "d.numero=v.numero where v.cliente=:f and d.codigo=:c order by v.data desc limit 1"),
                   {{"f", QStringLiteral("CLIENTE 7")}, {"c", codigo}});
           }
         }) /
         kPreenchimentos;
}

void PreencherPorCodigo(benchmark::State& state) {
  FormPreenchimento form;
  TEstoqueArq arq(form);
  arq.EstoqueArqCreate();
  ConverterDolar = true;
  EstoqueNegativo = true;
  UltimoPrecoVenda = true;
  Carregar();
  arq.Venda.Empresa = QStringLiteral("LOJA");
  arq.Venda.Cliente = QStringLiteral("CLIENTE 7");
  arq.Venda.Data = QDate::currentDate();
  arq.Venda.Tipo = QStringLiteral("1");
  TConexao bare;
  bare.CopiarDe(FormProceda->VarnelRede);
  bare.Connect();
  for (auto _ : state) {
    TParComandos par(FormProceda->VarnelRede, kPreenchimentos);
    for (int rodada = 0; rodada < VezesBench(3); ++rodada) {
      double piso = 0, caminho = 0;
      const double comandosPiso = ComandosDaEtapa(FormProceda->VarnelRede, [&] { piso = Piso(bare); });
      const double comandos = ComandosDaEtapa(FormProceda->VarnelRede, [&] { caminho = Preencher(arq); });
      par.Adicionar(caminho * kPreenchimentos, piso * kPreenchimentos, comandos, comandosPiso);
    }
    state.SetIterationTime(par.Par().Caminho() / kPreenchimentos);
    // The budget: 3 a fill, and once a round the company's ICMS option and
    // the last-price question's log (1 and 4 statements, above).
    par.Relatar(state, 1.5, 3 + 5.0 / kPreenchimentos);
  }
  // 200 lines of a consigned sale shown: the relation once for the document.
  form.Legenda = QStringLiteral("Venda Consignada");
  TItemMovimento linha;
  linha.Qtde = 3;
  linha.ReducaoBase = 1;
  linha.PrecoVenda = 10;
  arq.Venda.Numero = QStringLiteral("VC-1");
  arq.Posicionar(arq.Venda);
  const double pintura = MedirSegundos([&] {
    for (int i = 0; i < 200; ++i) arq.VendaDetCalcFields(linha);
  });
  state.counters["ms_200_linhas_consignadas"] = pintura * 1e3;
  state.counters["relacoes_por_documento"] = form.Relacoes;
}

BENCHMARK(PreencherPorCodigo)->Iterations(VezesBench(1))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QString pasta;
  std::unique_ptr<TGenericoDb> modulo;
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("bench_preenchimento_item"), pasta,
                                    [&](TFormProceda& p) {
                                      p.ApelidoUsuario.Text = QStringLiteral("ANA");
                                      p.NumeroCaixa.Text = QStringLiteral("01");
                                      modulo = std::make_unique<TGenericoDb>();
                                      modulo->CriaVenda();
                                      modulo->CriaVendaDet();
                                      modulo->CriaEstoque();
                                      modulo->CriaEstoquePreco();
                                      modulo->CriaCliente();
                                      modulo->CriaEstado();
                                      modulo->CriaTributo();
                                      modulo->CriaKit();
                                      modulo->CriaVendedor();
                                    });
}
