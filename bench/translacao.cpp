// The ledger's kind normalisation (nine steps, run at every close of the
// ledger window) over 200,000 `recpag` rows already normalised, next to its
// necessary floor written bare, in turns, with the statements of both. On
// a normalised ledger nothing is to change, and all there is to know is
// that no step has a title: the floor asks the nine steps in one select,
// each an existence test the index on kind and payment answers (a paid
// title of a kind read on that index alone): 1 statement. Goals: within
// 1.5x, 1 statement. Beside it the normalisation's own statements replayed
// bare ("reproducao_").
#include <benchmark/benchmark.h>

#include "bench_servidor.h"

#include "par_comandos.h"
#include "schema/generico_db.h"

namespace {

const int kTitulos = TamanhoBench(200000, 2000);

void PrepararTitulos(TFormProceda& p) {
  TGenericoDb* db = new TGenericoDb(&p);
  db->CriaRecPag();
  // Numeric kinds only, paid ones with their payment: nothing to change.
  p.VarnelRede.Executar(QStringLiteral(
                            "insert into recpag (Empresa,Tipo,Cliente,Documento,DataDocumento,DaTaVencimento,"
                            "ValorPrevisto,DataPagamento,ValorReal) select 'LOJA', elt(1 + seq mod 7,'1','2','3','4',"
                            "'5','6','8'), concat('CLIENTE ',seq mod 900), concat('DC-',seq), '2024-01-01', "
                            "'2024-02-01', 10, if(seq mod 7 in (2,3,5), '2024-02-01', null), "
                            "if(seq mod 7 in (2,3,5), 10, 0) from seq_1_to_%1")
                            .arg(kTitulos));
  p.VarnelRede.Executar(QStringLiteral("analyze table recpag"));
}

// The necessary read, bare: is any title in an older form?
void PisoTranslacao(TConexao& c) {
  const char* pago = "(DataPagamento is not null or (DataPagamento is null and valorreal>0))";
  const char* aberto = "(DataPagamento is null or valorreal=0 or valorreal is null)";
  const QString passos[] = {
      QString::fromLatin1(pago) + " and Tipo in ('1','A')",   QString::fromLatin1(aberto) + " and Tipo in ('3','C')",
      QStringLiteral("Tipo='K'"),                            QString::fromLatin1(pago) + " and Tipo in ('2','B')",
      QString::fromLatin1(aberto) + " and Tipo in ('4','D')", QStringLiteral("Tipo='Z'"),
      QString::fromLatin1(pago) + " and Tipo in ('5','X')",   QString::fromLatin1(aberto) + " and Tipo in ('6','Y')",
      QString::fromLatin1(pago) + " and Tipo='8'"};
  QStringList perguntas;
  for (const QString& passo : passos) perguntas << QStringLiteral("exists(select 1 from recpag where ") + passo + ')';
  TConsulta q(&c);
  q.SetSQL(QStringLiteral("select greatest(") + perguntas.join(QLatin1Char(',')) + QLatin1Char(')'));
  q.Open();
  if (q.Fields(0).AsInteger() != 0) throw ErroBanco(QStringLiteral("the ledger is not normalised"));
}

void Translacao(benchmark::State& state) {
  TFormProceda& p = *FormProceda;
  TParComandos par(p.VarnelRede);
  TParPiso reproducao;
  double comandos = 0, comandosPiso = 0;
  for (auto _ : state) {
    const double piso = par.contar([&] { PisoTranslacao(p.VarnelRede); }, comandosPiso, 1);
    TComandosDoPasso gravados;
    double migracao = 0;
    gravados.Gravar([&] { migracao = par.contar([] { GenericoDb->Translacao(); }, comandos, 1); });
    par.Adicionar(migracao, piso, comandos, comandosPiso);
    reproducao.Adicionar(migracao, gravados.Reproduzir());
    state.SetIterationTime(migracao);
  }
  par.Relatar(state, 1.5, 1);
  reproducao.Relatar(state, "reproducao_");
}

BENCHMARK(Translacao)->Iterations(VezesBench(9))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QString pasta;
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("benchtranslacao"), pasta, PrepararTitulos);
}
