// The register tables' rules over a shop's volume, each next to its floor
// in the same run:
// - a unit renamed in the register (its notices shown) while 1,000,000
//   `vendadet` and 20,000 `estoque` rows name it, against the same bare
//   updates from a bare client in one transaction; goal within 1.2x;
// - the removal check of an unused group over those products, against one
//   bare "select 1 ... limit 1"; goal within 1.5x;
// - the raw-material kits with 2,000 lines opened and every row's
//   calculated columns shown: the statements they take (bounded, not three
//   a row) and the time against one bare join of the same rows; goal 2x.
#include <memory>

#include "bench_servidor.h"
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
  TParPiso par;
  int vez = 0;
  for (auto _ : state) {
    // The program renames UN to one name, the bare client back to UN.
    const QString novo = QStringLiteral("U%1").arg(++vez);
    const double caminho = MedirSegundos([&] {
      TConsultaTabela& q = abertaBench("Unidade");
      q.Localizar(QStringLiteral("descricao"), QStringLiteral("UN"));
      q.DefinirTexto(QStringLiteral("descricao"), novo);
      q.Gravar();
    });
    const double piso = MedirSegundos([&] {
      TTransacao t(bare);
      for (const char* tabela : {"unidade", "estoque", "vendadet"})
        bare.Executar(QStringLiteral("update %1 set Unidade='UN' where Unidade=%2").arg(QLatin1String(tabela), TextoSql(novo)));
      t.Confirmar();
    });
    par.Adicionar(caminho, piso);
    state.SetIterationTime(caminho);
  }
  par.Relatar(state);
  state.counters["vendas"] = kVendas;
}

void ExclusaoDeGrupoLivre(benchmark::State& state) {
  TFormProceda& p = *FormProceda;
  TConexao bare;
  bare.CopiarDe(p.VarnelRede);
  TConsultaTabela& grupo = abertaBench("Grupo");
  grupo.Localizar(QStringLiteral("descricao"), QStringLiteral("VAZIO"));
  TParPiso par;
  for (auto _ : state) {
    for (int i = 0; i < VezesBench(5); ++i)
      par.Medir([&] { TabelaGarantida().ExclusaoImpedida(grupo); },
                [&] {
                  TConsulta c(&bare);
                  c.SetSQL(QStringLiteral("select 1 from estoque where grupo='VAZIO' limit 1"));
                  c.Open();
                });
    state.SetIterationTime(par.Caminho());
    par.Relatar(state);
  }
}

void KitComColunasCalculadas(benchmark::State& state) {
  TFormProceda& p = *FormProceda;
  TConexao bare;
  bare.CopiarDe(p.VarnelRede);
  TParPiso par;
  qint64 comandos = 0;
  for (auto _ : state) {
    par.Medir(
        [&] {
          const qint64 antes = ComandosRecebidos(bare);
          TConsultaTabela& q = abertaBench("KitPrima");
          const int campo = q.IndiceCampo(QStringLiteral("DescricaoVirtual"));
          for (int l = 0; l < q.Quantidade(); ++l) q.TextoNaLinha(l, campo);
          comandos = ComandosRecebidos(bare) - antes - 1;
        },
        [&] {
          TConsulta c(&bare);
          c.SetSQL(QStringLiteral("select k.*,e.descricao,e.precovenda,e.precopromocao,e.precorevenda from kitprima k "
                                  "left join estoque e on e.empresa=k.empresa and e.codigo=k.codigoproduto"));
          c.Open();
          for (; !c.Eof(); c.Next()) c.Fields(0).AsString();
        });
    state.SetIterationTime(par.Caminho());
    par.Relatar(state);
    state.counters["comandos"] = double(comandos);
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
