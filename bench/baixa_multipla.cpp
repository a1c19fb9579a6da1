// The ledger's batch runs among 200,000 `recpag` rows, each next to its
// necessary floor written bare, in turns, with the statements of both:
// - BaixaMultipla: a batch settlement of 2,000 open titles in one write.
//   Floor: the selection's record numbers read, and the titles settled by
//   one update naming them, each still open (only those rows locked, not
//   every title the selection scans): 2 statements. Goals: within 1.5x,
//   4 statements (the write's transaction opened and committed by the one
//   routine every write of the network goes through, which runs it again
//   after a conflict).
// - LinhasBoleto: the boleto rows of 2,000 listed titles of 200 customers.
//   Floor: the customers read by one select, the scratch table emptied and
//   the rows with their payer blocks written by one insert: 3 statements.
//   Goals: within 1.5x, 3 statements.
#include <benchmark/benchmark.h>

#include <QHash>
#include <QSet>

#include "bench_servidor.h"
#include "par_comandos.h"

#include "finance/dados/baixas_dados.h"
#include "finance/dados/titulos_dados.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"

namespace {

const int kLinhas = TamanhoBench(200000, 2000);
const int kBaixas = TamanhoBench(2000, 20);
const int kClientes = TamanhoBench(200, 2);
const int kVezes = VezesBench(5);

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

void BaixaMultipla(benchmark::State& state) {
  TFormProceda& p = *FormProceda;
  TConexao& c = p.VarnelRede;
  RegrasBaixa::TFiltroBaixa filtro;
  filtro.Tipo = QStringLiteral("2");
  filtro.VencimentoInicio = QDate(2030, 1, 1);
  filtro.VencimentoFim = QDate(2030, 12, 31);
  const RegrasBaixa::TCompletarBaixa completar;
  const QDateTime agora(QDate(2030, 12, 31), QTime(9, 0));
  TParComandos par(c);
  double comandos = 0, comandosPiso = 0;
  int baixados = 0, baixadosPiso = 0;
  for (auto _ : state) {
    for (int i = 0; i < kVezes; ++i) {
      Reabrir(c);
      const double nosso = par.contar(
          [&] { baixados = TBaixasDados(c, p.Tmp).BaixarPorFiltro(filtro, completar, "ANA", agora).Baixados; },
          comandos, 1);
      Reabrir(c);
      const double piso = par.contar(
          [&] {
            TConsulta q(&c);
            q.SetSQL(QStringLiteral("select recno from recpag where (valorreal<=0 or valorreal is null) and tipo='2' "
                                    "and datavencimento>='2030-01-01' and datavencimento<='2030-12-31'"));
            q.Open();
            QByteArray sql("update recpag set datapagamento=datavencimento,valorreal=valorprevisto,operador='ANA',"
                           "datahoraatualizado='2030-12-31 09:00:00',tipo='4' where (valorreal<=0 or valorreal is "
                           "null) and tipo='2' and recno in (");
            for (; !q.Eof(); q.Next()) sql += q.Fields(0).AsBytes() + ',';
            sql.back() = ')';
            baixadosPiso = int(c.ExecutarLatin1(sql));
          },
          comandosPiso, 1);
      par.Adicionar(nosso, piso, comandos, comandosPiso);
    }
    state.SetIterationTime(par.Caminho());
  }
  if (baixados != baixadosPiso) state.SkipWithError("the floor settled other titles");
  par.Relatar(state, 1.5, 4);
  state.counters["baixados"] = baixados;
}

// The boleto rows' necessary work, bare: the customers of the list read
// once, the scratch table emptied, the rows written by one insert.
void PisoBoletos(TConexao& rede, TConexao& tmp, const std::vector<TTitulo>& titulos) {
  QStringList nomes;
  QSet<QString> vistos;
  for (const TTitulo& t : titulos)
    if (!vistos.contains(t.Cliente)) {
      vistos.insert(t.Cliente);
      nomes << TextoSql(t.Cliente);
    }
  QHash<QString, RegrasBaixa::TSacado> sacados;
  TConsulta q(&rede);
  q.SetSQL(QStringLiteral("select fantasia,cgc,nome,cpf,enderecocob,bairrocob,cidadecob,ufcob,cepcob,endereco,numero,"
                          "bairro,cidade,uf,cep from cliente where fantasia in (") +
           nomes.join(QLatin1Char(',')) + QLatin1Char(')'));
  q.Open();
  for (; !q.Eof(); q.Next()) {
    const auto f = [&q](int i) { return q.Fields(i).AsString(); };
    sacados.insert(f(0).toUpper(), {f(0), f(1), f(2), f(3), f(4), f(5), f(6), f(7), f(8), f(9), f(10), f(11), f(12),
                                    f(13), f(14)});
  }
  tmp.Executar(QStringLiteral("delete from boleto"));
  QString sql = QStringLiteral("insert into boleto (DATADOCUMENTO,numerodocumento,DATAVENCIMENTO,nf,VALORPREVISTO,"
                               "DOCUMENTO,cliente,clienteconta,COMPLEMENTO) values ");
  for (const TTitulo& t : titulos) {
    if (&t != &titulos.front()) sql += QLatin1Char(',');
    sql += QStringLiteral("('%1',%2,'%3',%4,%5,%6,%7,%8,%9)")
               .arg(t.DataDocumento.toString(QStringLiteral("yyyy-MM-dd")), TextoSql(t.NumeroDocumento),
                    t.DataVencimento.toString(QStringLiteral("yyyy-MM-dd")), TextoSql(t.Nf),
                    QString::number(t.ValorPrevisto, 'f', 2), TextoSql(t.Documento), TextoSql(t.Cliente),
                    TextoSql(t.ClienteConta), TextoSql(RegrasBaixa::ComplementoBoleto(sacados.value(t.Cliente.toUpper()))));
  }
  tmp.Executar(sql);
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
  TParComandos par(c);
  for (auto _ : state) {
    for (int i = 0; i < kVezes; ++i)
      par.Medir([&] { TBaixasDados(c, p.Tmp).GravarBoletos(titulos); }, [&] { PisoBoletos(c, p.Tmp, titulos); });
    state.SetIterationTime(par.Caminho());
  }
  par.Relatar(state, 1.5, 3);
  state.counters["titulos"] = double(titulos.size());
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
