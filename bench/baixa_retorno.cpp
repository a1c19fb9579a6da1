// The settlement from a Bradesco return of 10,000 paid titles (one in five
// with interest) among 200,000 `recpag` rows, next to its necessary floor
// written bare, in turns, with the statements of both. Floor, in one
// transaction: the account's numbered titles read once and held, every
// settlement (its date and amount) in one update joined to the file's
// values, the counter's year read and the interest rows' numbers drawn at
// once (the advance's answer carries the last), the interest rows in one
// insert, and the log's entry with the report: 8 statements whatever the
// file's length; the file's lines read for each paid line's number, amount,
// interest and date. Goals: within 1.5x, 10 statements: the log's entry
// takes the server's clock as the hub keeps it, read again (with the hub's
// "flush hosts" after it) when its reading is older than a second.
#include <benchmark/benchmark.h>

#include <QHash>

#include "bench_servidor.h"
#include "par_comandos.h"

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

// The settlement's necessary work, bare: the file's lines read (each paid
// line's number, amount, interest and date), the same rows written, the
// same log entry (`relatorio`: the report the settlement logs).
void PisoRetorno(TConexao& c, const QStringList& arquivo, const QString& tabelaLog, const QString& relatorio) {
  struct Pago {
    qint64 Numero, Centavos, Juros;
    QString Data;
  };
  std::vector<Pago> pagos;
  pagos.reserve(size_t(arquivo.size()));
  for (const QString& l : arquivo)
    if (l.startsWith(QLatin1Char('1')) && l.mid(107, 3) == QLatin1String("906"))
      pagos.push_back({l.mid(70, 11).toLongLong(), l.mid(152, 13).toLongLong(), l.mid(266, 13).toLongLong(),
                       QStringLiteral("20") + l.mid(299, 2) + QLatin1Char('-') + l.mid(297, 2) + QLatin1Char('-') +
                           l.mid(295, 2)});
  c.Executar(QStringLiteral("start transaction"));
  QHash<qint64, qint64> recnos;
  {
    TConsulta q(&c);
    q.SetSQL(QStringLiteral("select recno,empresa,cliente,clienteconta,tipo,valorprevisto,numerodocumento from recpag "
                            "where clienteconta='BRADESCO' and (tipo='2' or tipo='4') and numerodocumento<>'' order by "
                            "recno for update"));
    q.Open();
    for (; !q.Eof(); q.Next()) recnos.insert(q.Fields(6).AsString().toLongLong(), q.Fields(0).AsInteger());
  }
  QByteArray baixa("update recpag r join (select 0 as recno,null as pagamento,0 as valor union all values ");
  int comJuros = 0;
  for (const Pago& pago : pagos) {
    if (&pago != &pagos.front()) baixa += ',';
    baixa += '(' + QByteArray::number(recnos.value(pago.Numero)) + ",'" + pago.Data.toLatin1() + "'," +
             QByteArray::number(pago.Centavos / 100.0, 'g', 15) + ')';
    comJuros += pago.Juros > 0;
  }
  baixa += ") v on r.recno=v.recno set r.tipo='4',r.datapagamento=v.pagamento,r.conciliado='SIM',"
           "r.valorreal=v.valor where r.tipo='2'";
  c.ExecutarLatin1(baixa);
  TConsulta q(&c);
  q.SetSQL(QStringLiteral("select anoatual from contador limit 0,1"));
  q.Open();
  c.Executar(QStringLiteral("update contador set NumDocumento=last_insert_id(coalesce(NumDocumento,0)+%1)").arg(comJuros));
  qint64 numero = qint64(c.LastInsertId()) - comJuros;
  QByteArray juros("insert into recpag (Empresa,cliente,Documento,DataDocumento,DataVencimento,DataPagamento,"
                   "ValorPrevisto,ValorReal,Conciliado,Tipo,CustoSecundario,CustoPrincipal,FormaPagamento,operador,"
                   "datahoraatualizado,ClienteConta,TipoLancamento,NumeroDocumento,Historico) values ");
  bool primeiro = true;
  for (const Pago& pago : pagos) {
    if (pago.Juros <= 0) continue;
    if (!primeiro) juros += ',';
    primeiro = false;
    juros += "('LOJA','CLIENTE " + QByteArray::number(1 + pago.Numero % 200) + "','DC-" +
             QByteArray::number(++numero).rightJustified(8, '0') + "/27','2027-01-06','2027-01-06','2027-01-06'," +
             QByteArray::number(pago.Juros / 100.0, 'g', 15) + ',' + QByteArray::number(pago.Juros / 100.0, 'g', 15) +
             ",'SIM','4','JUROS','BANCO','DINHEIRO','ANA','2027-01-06 09:00:00','BRADESCO','NORMAL','" +
             QByteArray::number(pago.Numero) + "','Juros pago por cliente lançada por Baixa Automática')";
  }
  c.ExecutarLatin1(juros);
  c.Executar(QStringLiteral("commit"));
  c.Executar(QStringLiteral("insert into ") + tabelaLog +
             QStringLiteral(" (Sistema,Data,Usuario,Operacao,Detalhe,Empresa) values ('Estoque',now(),'ANA',"
                            "'Baixa Banco Automática',") +
             TextoSql(relatorio) + QStringLiteral(",'LOJA')"));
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
  // Once untimed: the month's log table made, the report the floor logs.
  ReabrirRetorno(c);
  const QString relatorio = QStringLiteral("[Versão:] [Micro:]\r\nArquivo:retorno.ret\r\n") +
                            TBaixaRetornoDados(c).Baixar(pedido).Relatorio.join(QStringLiteral("\n"));
  const QString tabelaLog = p.ValorSql(QStringLiteral("select max(table_name) from information_schema.tables where "
                                                      "table_schema=database() and table_name regexp '^lg[0-9]{6}$'"),
                                       &c);
  TParComandos par(c);
  double comandos = 0, comandosPiso = 0;
  int baixados = 0;
  for (auto _ : state) {
    for (int i = 0; i < kVezesRetorno; ++i) {
      ReabrirRetorno(c);
      const double nosso = par.contar([&] { baixados = TBaixaRetornoDados(c).Baixar(pedido).Baixados; }, comandos, 1);
      ReabrirRetorno(c);
      const double piso = par.contar([&] { PisoRetorno(c, pedido.Linhas, tabelaLog, relatorio); }, comandosPiso, 1);
      par.Adicionar(nosso, piso, comandos, comandosPiso);
    }
    state.SetIterationTime(par.Caminho());
  }
  par.Relatar(state, 1.5, 10);
  state.counters["baixados"] = baixados;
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
