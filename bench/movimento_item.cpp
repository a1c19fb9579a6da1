// Posting one line into a movement document of 10 and of 200 lines (the
// line's checks against the registers and the document, then the line, its
// stock and the header's totals, as one write), with the program's own tax
// and credit hooks, next to the floor, the necessary work written bare in the
// same run: the product read by its code with its unit, the customer's
// credit limit (the document is sold on credit; the customer has none, so
// the other lines are not summed), then the same line row (the
// posts' own insert), one relative stock update and one header update sent
// bare in one transaction (7 statements). Goals: within 1.5x of the floor at
// 200 lines and 6 statements a line: the company's tax options (the
// document's taxes are computed only where they count) and the customer's
// credit row come with the checks' read of the product, in the place of the
// floor's customer read, and the new line's share of the document's sums
// comes back with its insert (the header's total is written from the sums
// the last post kept and that share, while the header still holds the
// total they were kept with; the customer's price kind is read once for the
// customer), and one read more for the document's first post, which finds
// no sums kept;
// and the 200-line post within 1.2x of the 10-line post and its statements
// (a line costs the same whatever the document's length).
#include <memory>

#include "bench_servidor.h"
#include "piso_estoque.h"
#include "schema/generico_db.h"
#include "stock/estoque_arq.h"

namespace {

const int kPostagens = TamanhoBench(40, 8);

class FormBench : public IFormMovimento {
public:
  QString LegendaTipo() const override { return QStringLiteral("Venda"); }
  QString TabelaMovimento() const override { return QStringLiteral("venda"); }
  QString TabelaItens() const override { return QStringLiteral("vendadet"); }
};

// A saved sale with `linhas` lines of product "A" (written bare: only the
// posts measured go through the rules).
void Documento(TEstoqueArq& arq, int linhas) {
  arq.VendaAfterInsert();
  arq.Venda.Cliente = QStringLiteral("JOAO");
  arq.Gravar();
  TConexao& c = FormProceda->VarnelRede;
  for (int i = 0; i < linhas; ++i)
    c.Executar(QStringLiteral("insert into vendadet (empresa,numero,codigo,unidade,qtde,precovenda,total) values "
                              "('LOJA','%1','A','UN',1,10,10)")
                   .arg(arq.Venda.Numero));
}

// The line row as the posts wrote it (their insert's text), which the floor
// writes bare: the same row.
QByteArray g_linhaGravada;

double PostarLinhas(TEstoqueArq& arq) {
  SondaDoBanco().AoEnviar = [](const TConexao&, const QByteArray& sql) {
    // Without the answer the post asks of its insert (the line's share).
    if (sql.startsWith("insert into vendadet")) g_linhaGravada = sql.left(sql.indexOf(" returning "));
  };
  struct Fim {
    ~Fim() { SondaDoBanco().AoEnviar = nullptr; }
  } fim;
  return MedirSegundos([&] {
    for (int i = 0; i < kPostagens; ++i) {
      arq.VendaDetAfterInsert();
      arq.Item.Codigo = QStringLiteral("A");
      arq.Item.Descricao = QStringLiteral("PRODUTO A");
      arq.Item.Unidade = QStringLiteral("UN");
      arq.Item.Qtde = 1;
      arq.Item.PrecoVenda = 10;
      arq.Item.Total = 10;
      arq.GravarItem();
    }
  }) / kPostagens;
}

double Piso(qint64 recnoVenda, qint64 recnoProduto) {
  TConexao& c = FormProceda->VarnelRede;
  const QString linha = QString::fromLatin1(g_linhaGravada);
  return MedirSegundos([&] {
    for (int i = 0; i < kPostagens; ++i) {
      TConsulta produto(&c);
      produto.SetSQL(QStringLiteral("select e.recno,e.descricao,e.unidade,e.tipoproduto,e.precominimo,e.saldo,u.relacao "
                                    "from estoque e left join unidade u on u.descricao='UN' "
                                    "where e.codigo='A' and e.empresa='LOJA' limit 1"));
      produto.Open();
      TConsulta credito(&c);
      credito.SetSQL(QStringLiteral("select limitecredito from cliente where fantasia='JOAO' limit 1"));
      credito.Open();
      TTransacao t(c);
      c.Executar(linha);
      c.Executar(QStringLiteral("update estoque set saldo=saldo-1 where recno=%1").arg(recnoProduto));
      c.Executar(QStringLiteral("update venda set total=total+10 where recno=%1").arg(recnoVenda));
      t.Confirmar();
    }
  }) / kPostagens;
}

void PostarUmaLinha(benchmark::State& state) {
  FormBench form;
  TEstoqueArq arq(form);
  arq.EstoqueArqCreate();
  // The tax and credit hooks are the program's own (the company's options
  // off, the customer with no credit limit), as a shop's post runs them.
  TConexao& c = FormProceda->VarnelRede;
  c.Executar(QStringLiteral("insert into empresa (descricao) values ('LOJA')"));
  c.Executar(QStringLiteral("insert into estado (codigo,mva) values ('SP',0)"));
  c.Executar(QStringLiteral("insert into cliente (fantasia,nome,uf,limitecredito) values ('JOAO','JOAO DA SILVA','SP',0)"));
  c.Executar(QStringLiteral("insert into unidade (descricao,relacao,unidade) values ('UN',1,'UN')"));
  c.Executar(QStringLiteral("insert into estoque (codigo,empresa,descricao,unidade,saldo) values "
                            "('A','LOJA','PRODUTO A','UN',100000)"));
  TConsulta q(&c);
  q.SetSQL(QStringLiteral("select recno from estoque where codigo='A'"));
  q.Open();
  const qint64 produto = q.Fields(0).AsInteger();
  const auto linhasGravadas = [&c] {
    TConsulta n(&c);
    n.SetSQL(QStringLiteral("select count(*) from vendadet"));
    n.Open();
    return n.Fields(0).AsInteger();
  };
  // The 200-line post against its floor, and against the 10-line post of
  // the same round ("200_por_10_"); the statements a line sends.
  TParComandos piso200(c, kPostagens);
  TParPiso crescimento;
  double comandosDez = 0;
  qint64 esperadas = 0;
  for (auto _ : state) {
    Documento(arq, 10);
    double dez = 0;
    comandosDez = ComandosDaEtapa(c, [&] { dez = PostarLinhas(arq); }) / kPostagens;
    Documento(arq, 200);
    double duzentos = 0, piso = 0;
    const double comandos = ComandosDaEtapa(c, [&] { duzentos = PostarLinhas(arq); });
    esperadas += 210 + 2 * kPostagens;
    const qint64 antesPiso = linhasGravadas();
    const double comandosPiso = ComandosDaEtapa(c, [&] { piso = Piso(arq.Venda.Recno, produto); });
    esperadas += kPostagens;
    // Every post passed its checks and wrote its line.
    if (antesPiso != esperadas - kPostagens) state.SkipWithError("linhas recusadas pelas checagens");
    piso200.Adicionar(duzentos * kPostagens, piso * kPostagens, comandos, comandosPiso);
    crescimento.Adicionar(duzentos, dez);
    state.SetIterationTime(duzentos);
  }
  // The first post of the round's document reads the sums the later ones keep.
  piso200.Relatar(state, 1.5, 6 + 1.0 / kPostagens);
  crescimento.Relatar(state, "200_por_10_");
  RelatarMetas(state, 1.2, comandosDez, piso200.Comandos(), comandosDez, "200_por_10_");
}

BENCHMARK(PostarUmaLinha)->Iterations(VezesBench(5))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QString pasta;
  std::unique_ptr<TGenericoDb> modulo;
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("bench_movimento_item"), pasta, [&](TFormProceda& p) {
    p.ApelidoUsuario.Text = QStringLiteral("ANA");
    p.NumeroCaixa.Text = QStringLiteral("01");
    modulo = std::make_unique<TGenericoDb>();
    modulo->CriaContador();
    modulo->CriaVenda();
    modulo->CriaVendaDet();
    modulo->CriaEstoque();
    modulo->CriaUnidade();
    modulo->CriaValidade();
    modulo->CriaSerie();
    modulo->CriaRecPag();
    modulo->CriaCaixa();
    modulo->CriaVendedor();
    modulo->CriaCliente();
    modulo->CriaEmpresa();
    modulo->CriaEstado();
    modulo->CriaGrade();
  });
}
