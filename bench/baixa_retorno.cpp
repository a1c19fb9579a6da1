// The settlement from a Bradesco return of 10,000 paid titles among 200,000
// `recpag` rows, next to its floor measured in the same run: the same
// settling updates and interest inserts sent by a bare loop in one
// transaction, after the same one read of the account's numbered titles.
// Reports both times and their ratio; the goal is within 2x of the floor.
#include <benchmark/benchmark.h>

#include <QHash>

#include "bench_servidor.h"

#include "finance/dados/baixa_retorno_dados.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"

namespace {

const int kTitulosRecpag = TamanhoBench(200000, 2000);
const int kPagos = TamanhoBench(10000, 100);
const int kVezesRetorno = VezesBench(3);

void PrepararRetorno(TConexao& c) {
  c.Executar(QStringLiteral(
                 "insert into recpag (Empresa,Tipo,Cliente,Documento,DataDocumento,DataVencimento,ValorPrevisto,"
                 "ValorReal,TipoLancamento,Conciliado,ClienteConta,NumeroDocumento,Historico,Operador) select 'LOJA', "
                 "elt(1 + seq mod 4,'1','2','3','4'), concat('CLIENTE ',1 + seq mod 200), concat('DC-',seq), "
                 "'2024-01-01' + interval seq mod 700 day, '2024-01-01' + interval seq mod 730 day, 10 + seq mod 900, "
                 "0, 'NORMAL', 'NÃO', elt(1 + seq mod 3,'CAIXA','ITAU','BB'), if(seq mod 2, lpad(seq,11,'0'), ''), "
                 "'MENSALIDADE', 'ANA' from seq_1_to_%1")
                 .arg(kTitulosRecpag - kPagos));
  // The account's open titles: nosso número 1 to 10,000, values 10.01 to 99.00.
  c.Executar(QStringLiteral(
                 "insert into recpag (Empresa,Tipo,Cliente,Documento,DataDocumento,DataVencimento,ValorPrevisto,"
                 "ValorReal,TipoLancamento,Conciliado,ClienteConta,NumeroDocumento,Historico,Operador) select 'LOJA','2', "
                 "concat('CLIENTE ',1 + seq mod 200), concat('RT-',seq), '2026-12-01', '2027-01-05', "
                 "10 + (seq mod 8900) / 100, 0, 'NORMAL', 'NÃO', 'BRADESCO', lpad(seq,11,'0'), 'MENSALIDADE', 'ANA' "
                 "from seq_1_to_%1")
                 .arg(kPagos));
}

void ReabrirRetorno(TConexao& c) {
  c.Executar(QStringLiteral("update recpag set tipo='2',valorreal=0,datapagamento=null,conciliado='NÃO' where "
                            "clienteconta='BRADESCO' and documento like 'RT-%'"));
  c.Executar(QStringLiteral("delete from recpag where clienteconta='BRADESCO' and documento not like 'RT-%'"));
}

QString Centavos13(qint64 v) { return QString::number(v).rightJustified(13, QLatin1Char('0')); }

// Bradesco's return: every title paid with its value, one in five with
// interest.
QStringList RetornoBradesco() {
  QStringList r;
  QString h(400, QLatin1Char(' '));
  h.replace(0, 19, QStringLiteral("02RETORNO01COBRANCA"));
  h.replace(76, 3, QStringLiteral("237"));
  r << h;
  for (int seq = 1; seq <= kPagos; ++seq) {
    QString l(400, QLatin1Char(' '));
    l.replace(0, 1, QStringLiteral("1"));
    l.replace(37, 25, QStringLiteral("RT-%1").arg(seq).leftJustified(25));
    l.replace(70, 11, QString::number(seq).rightJustified(11, QLatin1Char('0')));
    l.replace(107, 3, QStringLiteral("906"));
    l.replace(110, 6, QStringLiteral("050127"));
    l.replace(152, 13, Centavos13(1000 + seq % 8900));
    l.replace(175, 13, Centavos13(0));
    l.replace(266, 13, Centavos13(seq % 5 ? 0 : 123));
    l.replace(295, 6, QStringLiteral("060127"));
    r << l;
  }
  r << QStringLiteral("9").leftJustified(400);
  return r;
}

void BaixaRetornoBradesco(benchmark::State& state) {
  TFormProceda& p = *FormProceda;
  TConexao& c = p.VarnelRede;
  TBaixaRetornoDados::TPedido pedido;
  pedido.Banco = RegrasRetorno::Banco::Bradesco;
  pedido.Linhas = RetornoBradesco();
  pedido.NomeArquivo = QStringLiteral("retorno.ret");
  pedido.Conta = QStringLiteral("BRADESCO");
  pedido.TarifaCentro = pedido.JurosCentro = QStringLiteral("BANCO");
  pedido.TarifaPlano = pedido.JurosPlano = QStringLiteral("JUROS");
  pedido.Usuario = QStringLiteral("ANA");
  pedido.Hoje = QDate(2027, 1, 6);
  pedido.Agora = QDateTime(pedido.Hoje, QTime(9, 0));
  for (auto _ : state) {
    TParPiso par;
    int baixados = 0;
    for (int i = 0; i < kVezesRetorno; ++i) {
      ReabrirRetorno(c);
      const double nosso = MedirSegundos([&] { baixados = TBaixaRetornoDados(c).Baixar(pedido).Baixados; });
      ReabrirRetorno(c);
      const double piso = MedirSegundos([&] {
        c.Executar(QStringLiteral("start transaction"));
        QHash<qint64, qint64> recnos;
        {
          TConsulta q(&c);
          q.SetSQL(
              QStringLiteral("select recno,numerodocumento from recpag where "
                             "clienteconta='BRADESCO' and (tipo='2' or tipo='4') and "
                             "numerodocumento<>''"));
          q.Open();
          for (; !q.Eof(); q.Next()) recnos.insert(q.Fields(1).AsString().toLongLong(), q.Fields(0).AsInteger());
        }
        TConsulta baixa(&c);
        baixa.SetSQL(
            QStringLiteral("update recpag set tipo='4',datapagamento='2027-01-06',"
                           "conciliado='SIM',valorreal=valorprevisto where recno=:r and "
                           "tipo='2'"));
        TConsulta juros(&c);
        juros.SetSQL(
            QStringLiteral("insert into recpag (Empresa,Tipo,ValorPrevisto,ValorReal,"
                           "ClienteConta,Documento) values ('LOJA','4',1.23,1.23,"
                           "'BRADESCO',:d)"));
        for (int seq = 1; seq <= kPagos; ++seq) {
          baixa.ParamByName(QStringLiteral("r")) = recnos.value(seq);
          baixa.ExecSQL();
          if (seq % 5 == 0) {
            juros.ParamByName(QStringLiteral("d")) = QStringLiteral("JR-%1").arg(seq);
            juros.ExecSQL();
          }
        }
        c.Executar(QStringLiteral("commit"));
      });
      par.Adicionar(nosso, piso);
    }
    state.SetIterationTime(par.Caminho());
    state.counters["baixados"] = baixados;
    par.Relatar(state);
  }
}

BENCHMARK(BaixaRetornoBradesco)->Iterations(VezesBench(1))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QString pasta;
  std::unique_ptr<TGenericoDb> modulo;
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("bench_baixa_retorno"), pasta, [&](TFormProceda& p) {
    p.ApelidoUsuario.Text = QStringLiteral("ANA");
    modulo = std::make_unique<TGenericoDb>();
    modulo->CriaRecPag();
    modulo->CriaContador();
    PrepararRetorno(p.VarnelRede);
  });
}
