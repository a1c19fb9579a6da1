// A product put on a sale line by its code (ICMS by the party's state, no
// price choice, the last price charged to the party offered) over 50,000
// products and 1,000,000 item rows, next to the floor measured in the same
// run: the bare selects the fill needs (product, customer, state, the last
// document of the party with the product and its price) sent bound. Goal:
// the fill within 3x of its floor. Then 200 lines of a consigned sale shown:
// the consignment relation is rebuilt once for the document, not per line.
#include <memory>

#include "bench_servidor.h"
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

double Piso() {
  TConexao& c = FormProceda->VarnelRede;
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
             abrir(QStringLiteral("select * from estoque where codigo=:c and empresa='LOJA'"), {{"c", codigo}});
             abrir(QStringLiteral("select * from cliente where fantasia=:f"), {{"f", QStringLiteral("CLIENTE 7")}});
             abrir(QStringLiteral("select * from estado where descricao='PARANA'"), {});
             TConsulta d =
                 abrir(QStringLiteral("select venda.numero,venda.empresa from venda inner join vendadet on "
                                      "venda.empresa=vendadet.empresa and venda.numero=vendadet.numero where "
                                      "venda.cliente=:f and vendadet.codigo=:c order by venda.data desc limit 0,1"),
                       {{"f", QStringLiteral("CLIENTE 7")}, {"c", codigo}});
             if (!d.IsEmpty())
               abrir(QStringLiteral("select precovenda from vendadet where numero=:n and empresa='LOJA' and codigo=:c"),
                     {{"n", d.Fields(0).AsString()}, {"c", codigo}});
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
  for (auto _ : state) {
    TParPiso par;
    for (int rodada = 0; rodada < VezesBench(3); ++rodada) {
      const double piso = Piso();
      par.Adicionar(Preencher(arq), piso);
    }
    state.SetIterationTime(par.Caminho());
    par.Relatar(state);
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
