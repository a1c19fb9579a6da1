// Importing a products file of 20,000 fixed-width lines (codes, descriptions,
// prices, factory codes) through its stored layout, as one write, next to
// the floor measured in the same run: the same 20,000 rows inserted by one
// statement with bound values in one transaction. Goal: within 2x of the
// floor, under 30 s.
#include <memory>

#include "bench_servidor.h"
#include "exchange/dados/importacao_txt_dados.h"
#include "schema/generico_db.h"

namespace {

QString definicao(const QString& coluna, int inicio, int tamanho) {
  return ("(" + coluna + ")").leftJustified(24, ' ') +
         QStringLiteral("[Ini=%1 Fim=%2]").arg(inicio, 3, 10, QLatin1Char('0')).arg(tamanho, 3, 10, QLatin1Char('0'));
}

QStringList Linhas(int n) {
  QStringList l;
  for (int i = 0; i < n; ++i)
    l << QString::number(i).rightJustified(10) + QLatin1Char(' ') +
             QStringLiteral("PRODUTO %1").arg(i).leftJustified(40) + QStringLiteral("%1,%2").arg(i % 500).arg(i % 100, 2, 10, QLatin1Char('0')).rightJustified(12) +
             QStringLiteral("F%1").arg(i).leftJustified(12);
  return l;
}

void ImportarProdutos(benchmark::State& state) {
  TFormProceda& p = *FormProceda;
  const int n = TamanhoBench(20000, 200);
  const QStringList linhas = Linhas(n);
  const TLayoutTxt layout = LerLayoutTxt(definicao("codigo", 1, 11) + "\n" + definicao("descricao", 12, 40) + "\n" +
                                         definicao("precovenda", 52, 12) + "\n" + definicao("codigofornecedor", 64, 12));
  const TTipoImportacao& produtos = TiposImportacao().front();
  for (auto _ : state) {
    TParPiso par;
    for (int rodada = 0; rodada < VezesBench(3); ++rodada) {
      p.VarnelRede.Executar(QStringLiteral("delete from estoque"));
      const double piso = MedirSegundos([&] {
        TTransacao t(p.VarnelRede);
        for (const QString& linha : linhas) {
          TConsulta c(&p.VarnelRede);
          c.SetSQL(QStringLiteral("insert into estoque (tipoproduto,unidade,ativo,codigo,descricao,precovenda,"
                                  "codigofornecedor) values ('Produto','UND','S',:c,:d,:p,:f)"));
          c.ParamByName(QStringLiteral("c")) = linha.left(11).replace(QLatin1Char(' '), QLatin1Char('0'));
          c.ParamByName(QStringLiteral("d")) = linha.mid(11, 40).trimmed();
          c.ParamByName(QStringLiteral("p")) = linha.mid(51, 12).trimmed();
          c.ParamByName(QStringLiteral("f")) = linha.mid(63, 12).trimmed();
          c.ExecSQL();
        }
        t.Confirmar();
      });
      p.VarnelRede.Executar(QStringLiteral("delete from estoque"));
      int importados = 0;
      const double importacao =
          MedirSegundos([&] { importados = TImportacaoTxtDados(p.VarnelRede).Importar(produtos, layout, linhas); });
      if (importados != n || p.ValorSql(QStringLiteral("select count(*) from estoque")).toInt() != n)
        state.SkipWithError("not every line was imported");
      par.Adicionar(importacao, piso);
    }
    state.SetIterationTime(par.Caminho());
    par.Relatar(state);
  }
}

BENCHMARK(ImportarProdutos)->Iterations(VezesBench(1))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QString pasta;
  std::unique_ptr<TGenericoDb> modulo;
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("bench_importacao_txt"), pasta, [&](TFormProceda& p) {
    p.ApelidoUsuario.Text = QStringLiteral("ANA");
    modulo = std::make_unique<TGenericoDb>();
    modulo->CriaEstoque();
    p.RegistraLog(QStringLiteral("Bench"), QString());
  });
}
