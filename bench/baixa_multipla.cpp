// The ledger's batch runs among 200,000 `recpag` rows: a batch settlement of
// 2,000 open titles in one write, and the boleto rows of 2,000 listed titles
// of 200 customers; each next to its floor measured in the same run (the
// selection plus the same update per title sent bare, in one transaction; one joined
// customer query). Reports both times, their ratio, and the statements the
// boleto run sent. The goal is within 2x of the floor, customers read once.
#include <benchmark/benchmark.h>

#include "bench_servidor.h"

#include "finance/dados/baixas_dados.h"
#include "finance/dados/titulos_dados.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"

namespace {

const int kLinhas = TamanhoBench(200000, 2000);
const int kBaixas = TamanhoBench(2000, 20);
const int kClientes = TamanhoBench(200, 2);
const int kVezes = VezesBench(3);

void PrepararBaixas(TConexao& c) {
  // Open and settled titles over two years; the 2,000 of the run fall due in 2030.
  c.Executar(QStringLiteral(
                 "insert into recpag (Empresa,Tipo,Cliente,Documento,DataDocumento,DataVencimento,ValorPrevisto,"
                 "ValorReal,TipoLancamento,Conciliado,ClienteConta,Historico,Operador) select 'LOJA', "
                 "elt(1 + seq mod 4,'1','2','3','4'), concat('CLIENTE ',1 + seq mod %2), concat('DC-',seq), "
                 "'2024-01-01' + interval seq mod 700 day, '2024-01-01' + interval seq mod 730 day, 10 + seq mod 900, "
                 "0, 'NORMAL', 'NÃO', 'CAIXA', 'MENSALIDADE', 'ANA' from seq_1_to_%1")
                 .arg(kLinhas - kBaixas)
                 .arg(kClientes));
  c.Executar(QStringLiteral(
                 "insert into recpag (Empresa,Tipo,Cliente,Documento,DataDocumento,DataVencimento,ValorPrevisto,"
                 "ValorReal,TipoLancamento,Conciliado,ClienteConta,Historico,Operador) select 'LOJA','2', "
                 "concat('CLIENTE ',1 + seq mod %2), concat('BX-',seq), '2029-12-01', '2030-01-01' + interval seq mod "
                 "300 day, 10 + seq mod 90, 0, 'NORMAL', 'NÃO', 'CAIXA', 'MENSALIDADE', 'ANA' from seq_1_to_%1")
                 .arg(kBaixas)
                 .arg(kClientes));
  c.Executar(QStringLiteral("insert into cliente (fantasia,nome,cgc,endereco,numero,bairro,cidade,uf,cep) select "
                            "concat('CLIENTE ',seq), concat('CLIENTE ',seq,' LTDA'), '12345678/0001-90', 'RUA A', seq, "
                            "'CENTRO', 'CAMPINAS', 'SP', '13000-000' from seq_1_to_%1")
                 .arg(kClientes));
}

void Reabrir(TConexao& c) {
  c.Executar(QStringLiteral("update recpag set tipo='2',valorreal=0,datapagamento=null where documento like 'BX-%'"));
}

qint64 Enviadas(TConexao& c) {
  TConsulta q(&c);
  q.SetSQL(QStringLiteral("show session status like 'Questions'"));
  q.Open();
  return q.Fields(1).AsInteger();
}

void BaixaMultipla(benchmark::State& state) {
  TFormProceda& p = *FormProceda;
  TConexao& c = p.VarnelRede;
  RegrasBaixa::TFiltroBaixa filtro;
  filtro.Tipo = QStringLiteral("2");
  filtro.VencimentoInicio = QDate(2030, 1, 1);
  filtro.VencimentoFim = QDate(2030, 12, 31);
  const RegrasBaixa::TCompletarBaixa completar;
  const QDateTime agora(QDate(2030, 12, 31), QTime(9, 0));
  TParPiso par;
  int baixados = 0;
  for (auto _ : state) {
    for (int i = 0; i < kVezes; ++i) {
      Reabrir(c);
      const double nosso = MedirSegundos([&] {
                         baixados = TBaixasDados(c, p.Tmp).BaixarPorFiltro(filtro, completar, "ANA", agora).Baixados;
                       });
      Reabrir(c);
      // The floor sends the same selection and the same settlement per title
      // straight to the server, in one transaction.
      par.Adicionar(nosso, MedirSegundos([&] {
                        c.Executar(QStringLiteral("start transaction"));
                        TConsulta q(&c);
                        q.SetSQL(QStringLiteral("select recno from recpag where tipo='2' and (valorreal<=0 or valorreal "
                                                "is null) and datavencimento>='2030-01-01' and "
                                                "datavencimento<='2030-12-31'"));
                        q.Open();
                        for (; !q.Eof(); q.Next())
                          c.Executar(QStringLiteral("update recpag set datapagamento=datavencimento,"
                                                    "valorreal=valorprevisto,operador='ANA',datahoraatualizado="
                                                    "'2030-12-31 09:00:00',tipo='4' where recno=") +
                                     q.Fields(0).AsString());
                        c.Executar(QStringLiteral("commit"));
                      }));
    }
    state.SetIterationTime(par.Caminho());
  }
  par.Relatar(state);
  state.counters["baixados"] = baixados;
}

void LinhasBoleto(benchmark::State& state) {
  TFormProceda& p = *FormProceda;
  TConexao& c = p.VarnelRede;
  std::vector<TTitulo> titulos;
  {
    TConsulta q(&c);
    q.SetSQL(QStringLiteral("select * from recpag where documento like 'BX-%'"));
    q.Open();
    for (; !q.Eof(); q.Next()) titulos.push_back(TTitulosDados::DaLinha(q));
  }
  TParPiso par;
  qint64 enviadas = 0;
  for (auto _ : state) {
    for (int i = 0; i < kVezes; ++i) {
      const qint64 antes = Enviadas(c);
      const double nosso = MedirSegundos([&] { TBaixasDados(c, p.Tmp).GravarBoletos(titulos); });
      enviadas = Enviadas(c) - antes - 1;
      par.Adicionar(nosso, MedirSegundos([&] {
                        TConsulta q(&c);
                        q.SetSQL(QStringLiteral("select r.*,c.* from recpag r left join cliente c on "
                                                "c.fantasia=r.cliente where r.documento like 'BX-%'"));
                        q.Open();
                      }));
    }
    state.SetIterationTime(par.Caminho());
  }
  par.Relatar(state);
  state.counters["titulos"] = double(titulos.size());
  state.counters["consultas_rede"] = double(enviadas);
}

BENCHMARK(BaixaMultipla)->Iterations(VezesBench(1))->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(LinhasBoleto)->Iterations(VezesBench(1))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QString pasta;
  std::unique_ptr<TGenericoDb> modulo;
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("bench_baixa_multipla"), pasta, [&](TFormProceda& p) {
    p.ApelidoUsuario.Text = QStringLiteral("ANA");
    modulo = std::make_unique<TGenericoDb>();
    modulo->CriaRecPag();
    modulo->CriaCliente();
    modulo->CriaTmpBoleto();
    PrepararBaixas(p.VarnelRede);
  });
}
