// Importing a products file of 20,000 fixed-width lines (codes,
// descriptions, prices, factory codes) through its stored layout, as one
// write, next to the floor measured in the same run: the necessary work
// written bare in one transaction: the table's columns read from the
// catalogue, the keys already there read once, the 20,000 rows inserted in
// statements as large as the server's packet allows (its setting read with
// the columns), the rows without a key removed. Goals: within 1.5x of the
// floor, and the floor's statements and one for each 200 lines (the path's
// statements stay within what the replication queue keeps whole); under 30 s.
#include <cmath>
#include <memory>

#include "bench_servidor.h"
#include "shared/regras/lotes_sql.h"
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
  double comandos = 0, comandosPiso = 0;
  for (auto _ : state) {
    TParPiso par;
    for (int rodada = 0; rodada < VezesBench(3); ++rodada) {
      p.VarnelRede.Executar(QStringLiteral("delete from estoque"));
      qint64 antes = ComandosRecebidos(p.VarnelRede);
      const double piso = MedirSegundos([&] {
        TConexao& c = p.VarnelRede;
        TTransacao t(c);
        qint64 pacote = 0;
        {
          TConsulta q(&c);
          q.SetSQL(QStringLiteral("select @@max_allowed_packet,lower(column_name),lower(data_type) from "
                                  "information_schema.columns where table_schema=database() and table_name='estoque'"));
          q.Open();
          pacote = q.Fields(0).AsString().toLongLong();
          for (; !q.Eof(); q.Next()) {
          }
        }
        {
          TConsulta q(&c);
          q.SetSQL(QStringLiteral("select codigo,recno from estoque order by recno"));
          q.Open();
          for (; !q.Eof(); q.Next()) {
          }
        }
        const qsizetype lote = TamanhoLoteSql(pacote);
        const QByteArray cabeca = "insert into estoque (tipoproduto,unidade,ativo,codigo,descricao,precovenda,"
                                  "codigofornecedor) values ";
        QByteArray sql;
        for (const QString& linha : linhas) {
          sql += sql.isEmpty() ? cabeca : QByteArray(",");
          sql += "('Produto','UND','S',";
          AnexarTextoSql(sql, linha.left(11).replace(QLatin1Char(' '), QLatin1Char('0')));
          sql += ',';
          AnexarTextoSql(sql, linha.mid(11, 40).trimmed());
          sql += ',';
          AnexarLiteralSql(sql, linha.mid(51, 12).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble());
          sql += ',';
          AnexarTextoSql(sql, linha.mid(63, 12).trimmed());
          sql += ')';
          if (sql.size() > lote) {
            c.ExecutarLatin1(sql);
            sql.clear();
          }
        }
        if (!sql.isEmpty()) c.ExecutarLatin1(sql);
        c.Executar(QStringLiteral("delete from estoque where codigo='' or codigo is null"));
        t.Confirmar();
      });
      comandosPiso = double(ComandosRecebidos(p.VarnelRede) - antes - 1);
      p.VarnelRede.Executar(QStringLiteral("delete from estoque"));
      int importados = 0;
      antes = ComandosRecebidos(p.VarnelRede);
      const double importacao =
          MedirSegundos([&] { importados = TImportacaoTxtDados(p.VarnelRede).Importar(produtos, layout, linhas); });
      comandos = double(ComandosRecebidos(p.VarnelRede) - antes - 1);
      if (importados != n || p.ValorSql(QStringLiteral("select count(*) from estoque")).toInt() != n)
        state.SkipWithError("not every line was imported");
      par.Adicionar(importacao, piso);
    }
    state.SetIterationTime(par.Caminho());
    par.Relatar(state);
  }
  RelatarMetas(state, 1.5, comandosPiso + std::ceil(n / 200.0), comandos, comandosPiso);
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
