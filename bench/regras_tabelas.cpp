// The register tables' rules over a shop's volume, each next to its floor,
// the necessary work written bare in the same run, in turns with it:
// - a unit renamed in the register (its notices shown) while 1,000,000
//   `vendadet` and 20,000 `estoque` rows name it, against the same four
//   updates (the row, and the units that name it, the products' and the
//   lines') from a bare client in one transaction (6 statements); goals
//   within 1.2x, and 8 statements (the tables that keep a unit's name asked
//   for in one catalogue read, as an installation may lack some; the row
//   read back as stored, with its server-made columns, for the grid);
// - the removal check of an unused group over those products, against one
//   bare "select 1 ... limit 1"; goals within 1.5x, and 1 statement;
// - the raw-material kits with 2,000 lines opened and every row's
//   calculated columns shown, against one bare join of the same rows with
//   their products and the sums of their lines' costs, and the first row's
//   lines (2 statements); goals within 1.5x, and 3 statements (the editor
//   reads its rows as the table it writes back, and their products once for
//   the calculated columns).
#include <memory>

#include "bench_servidor.h"
#include "piso_estoque.h"
#include "schema/generico_db.h"
#include "tabelas/telas/tabela.h"

namespace {

const int kVendas = TamanhoBench(1000000, 2000);
const int kProdutos = TamanhoBench(20000, 200);
const int kLinhasKit = TamanhoBench(2000, 40);

// The editor window the queries are shown in: every button offered, the
// refusals told.
class JanelaBench : public TJanelaConsulta {
public:
  bool Oferecido(Botao) const override { return true; }
  void MostrarStatus(int, const QString&) override {}
  void CancelarClick() override {}
  void Recusar(TConsultaTabela&, const QString&, const QString& mensagem, const QString&) override {
    fprintf(stderr, "%s\n", qPrintable(mensagem));
  }
  TConsultaTabela* ConsultaDaGrade() const override { return nullptr; }
  TConsultaTabela* ConsultaAuxiliar() const override { return nullptr; }
  bool AuxiliarVisivel() const override { return false; }
  void FocarTextoPrincipal() override {}
  void ColorirAuxiliar(int, int) override {}
};
JanelaBench janelaBench;

TConsultaTabela& abertaBench(const char* nome) {
  TConsultaTabela& q = TabelaGarantida().Consulta(QLatin1String(nome));
  q.Janela = &janelaBench;
  q.Abrir();
  return q;
}

void RenomearUnidade(benchmark::State& state) {
  TFormProceda& p = *FormProceda;
  TConexao bare;
  bare.CopiarDe(p.VarnelRede);
  bare.Connect();
  TParComandos par(p.VarnelRede);
  int vez = 0;
  for (auto _ : state) {
    // The program renames UN to one name, the bare client back to UN.
    const QString novo = QStringLiteral("U%1").arg(++vez);
    double caminho = 0, piso = 0;
    TConsultaTabela& q = abertaBench("Unidade");
    q.Localizar(QStringLiteral("descricao"), QStringLiteral("UN"));
    const QString recno = q.Texto(QStringLiteral("recno"));
    const double comandos = ComandosDaEtapa(p.VarnelRede, [&] {
      q.DefinirTexto(QStringLiteral("descricao"), novo);
      q.Gravar();
    }, &caminho);
    const double comandosPiso = ComandosDaEtapa(p.VarnelRede, [&] {
      TTransacao t(bare);
      bare.Executar(QStringLiteral("update unidade set descricao='UN' where recno=%1").arg(recno));
      for (const char* tabela : {"unidade", "estoque", "vendadet"})
        bare.Executar(QStringLiteral("update %1 set Unidade='UN' where Unidade=%2").arg(QLatin1String(tabela), TextoSql(novo)));
      t.Confirmar();
    }, &piso);
    par.Adicionar(caminho, piso, comandos, comandosPiso);
    state.SetIterationTime(caminho);
  }
  par.Relatar(state, 1.2, 8);
  state.counters["vendas"] = kVendas;
}

void ExclusaoDeGrupoLivre(benchmark::State& state) {
  TFormProceda& p = *FormProceda;
  TConexao bare;
  bare.CopiarDe(p.VarnelRede);
  bare.Connect();
  TConsultaTabela& grupo = abertaBench("Grupo");
  grupo.Localizar(QStringLiteral("descricao"), QStringLiteral("VAZIO"));
  TParComandos par(p.VarnelRede);
  for (auto _ : state) {
    for (int i = 0; i < VezesBench(5); ++i)
      par.Medir([&] { TabelaGarantida().ExclusaoImpedida(grupo); },
                [&] {
                  TConsulta c(&bare);
                  c.SetSQL(QStringLiteral("select 1 from estoque where grupo='VAZIO' limit 1"));
                  c.Open();
                });
    state.SetIterationTime(par.Par().Caminho());
    par.Relatar(state, 1.5, 1);
  }
}

void KitComColunasCalculadas(benchmark::State& state) {
  TFormProceda& p = *FormProceda;
  TConexao bare;
  bare.CopiarDe(p.VarnelRede);
  bare.Connect();
  TParComandos par(p.VarnelRede);
  for (auto _ : state) {
    par.Medir(
        [&] {
          TConsultaTabela& q = abertaBench("KitPrima");
          const int campo = q.IndiceCampo(QStringLiteral("DescricaoVirtual"));
          for (int l = 0; l < q.Quantidade(); ++l) q.TextoNaLinha(l, campo);
        },
        [&] {
          TConsulta c(&bare);
          c.SetSQL(QStringLiteral("select k.*,e.descricao,e.precovenda,e.precopromocao,e.precorevenda,s.custo from "
                                  "kitprima k "
                                  "left join estoque e on e.empresa=k.empresa and e.codigo=k.codigoproduto left join "
                                  "(select empresa,codigoproduto,sum(precocusto) custo from kitprima group by "
                                  "empresa,codigoproduto) s on s.empresa=k.empresa and s.codigoproduto=k.codigoproduto "
                                  "order by k.codigoproduto"));
          c.Open();
          for (; !c.Eof(); c.Next()) c.Fields(0).AsString();
          c.First();
          TConsulta linhas(&bare);
          linhas.SetSQL(QStringLiteral("select * from kitprima where codigoproduto=") +
                        TextoSql(c.FieldByName(QStringLiteral("codigoproduto")).AsString()));
          linhas.Open();
        });
    state.SetIterationTime(par.Par().Caminho());
    par.Relatar(state, 1.5, 3);
    state.counters["linhas"] = kLinhasKit;
  }
}

BENCHMARK(RenomearUnidade)->Iterations(VezesBench(3))->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ExclusaoDeGrupoLivre)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(KitComColunasCalculadas)->Iterations(VezesBench(3))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QString pasta;
  std::unique_ptr<TGenericoDb> modulo;
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("bench_regras_tabelas"), pasta, [&](TFormProceda& p) {
    p.ApelidoUsuario.Text = QStringLiteral("ANA");
    modulo = std::make_unique<TGenericoDb>();
    for (auto cria : {&TGenericoDb::CriaUnidade, &TGenericoDb::CriaEstoque, &TGenericoDb::CriaVendaDet,
                      &TGenericoDb::CriaGrupo, &TGenericoDb::CriaKitPrima})
      ((*modulo).*cria)(nullptr);
    TConexao& c = p.VarnelRede;
    c.Executar(QStringLiteral("delete from unidade"));
    c.Executar(QStringLiteral("insert into unidade (descricao,relacao) values ('UN',1),('CX',1)"));
    c.Executar(QStringLiteral("insert into grupo (descricao) values ('VAZIO'),('BEBIDAS')"));
    c.Executar(QStringLiteral("insert into estoque (empresa,codigo,descricao,unidade,grupo,precovenda,tipoproduto) "
                              "select 'LOJA',seq,concat('PRODUTO ',seq),if(seq mod 2=0,'UN','CX'),'BEBIDAS',seq mod 50,"
                              "'Produto' from seq_1_to_%1")
                   .arg(kProdutos));
    c.Executar(QStringLiteral("insert into vendadet (unidade) select if(seq mod 2=0,'UN','CX') from seq_1_to_%1")
                   .arg(kVendas));
    // The kits of 100 products, their lines made of the other products.
    c.Executar(QStringLiteral("insert into kitprima (empresa,codigoproduto,codigo,qtde,empresabaixa,precocusto) "
                              "select 'LOJA',1 + seq mod 100,100 + seq,1,'LOJA',seq mod 7 from seq_1_to_%1")
                   .arg(kLinhasKit));
  });
}
