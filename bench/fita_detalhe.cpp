// The capture of a month's detail tape: 200,000 lines holding 15,000
// coupons of six items each, whose sales were recorded without items, next
// to its necessary floor in the same run: the file read, split into lines
// and read as coupons (the tape's rules), the products of every code on the
// tape read in one statement, then for each coupon its sale found by its
// coupon number and the printer's serial, and in one transaction of its own
// the check that the sale has no items yet (locking its rows) and its items
// in one insert: 5 statements a coupon. Goals: within 1.5x, 5 statements a
// coupon and the products' reads (two reads a product, once a month: by
// code and by supplier code).
#include <algorithm>
#include <memory>

#include <QFile>
#include <QHash>
#include <QSet>

#include "bench_servidor.h"
#include "paf/dados/fita_detalhe_dados.h"
#include "paf/regras/fita_detalhe.h"
#include "platform/banco.h"
#include "schema/generico_db.h"

namespace {

const int kCuponsFita = TamanhoBench(15000, 150);
constexpr int kItensCupom = 6;
// Pairs of floor and capture run inside one benchmark iteration, apart from the iteration count
// given at registration.
const int kVezesFita = VezesBench(3);
// Ties the tape to its sales: PovoarFita writes it into each sale's observacao, the floor searches
// for it there, and Capturar receives it.
const QString kSerieFita = QStringLiteral("BE091010100011223344");

// Builds a fixed-width item line: text cut to 30 characters and padded to 31, quantity in 2, an x,
// unit price in 9, total in 13, then G. Item 1 of product 8 starts "001 P8 PRODUTO 8", since the
// one argument fills both %2 marks. Changing a width shifts every field after it.
QString linhaItemFita(int numero, int produto, int quantidade, const QString& unitario, const QString& total) {
  const QString cabeca = QStringLiteral("%1 P%2 PRODUTO %2").arg(numero, 3, 10, QLatin1Char('0')).arg(produto);
  return cabeca.left(30).leftJustified(31, QLatin1Char(' ')) + QString::number(quantidade).rightJustified(2) +
         QLatin1Char('x') + unitario.rightJustified(9) + total.rightJustified(13) + QLatin1Char('G');
}

// The tape file and the month's sales.
QString PovoarFita(const QString& pasta) {
  TConexao& c = FormProceda->VarnelRede;
  QStringList produtos;
  for (int p = 0; p < 500; ++p)
    produtos << QStringLiteral("('LOJA','P%1','','PRODUTO %1','','UN','00')").arg(p);
  c.Executar(QStringLiteral("insert into estoque (empresa,codigo,codigofornecedor,descricao,detalhada,unidade,"
                            "tributaria) values ") +
             produtos.join(QLatin1Char(',')));
  // Collects the lines of every batch, unlike vendas, which starts anew with each insert. A coupon
  // takes 13 lines (5 of heading, 6 items, 2 of closing), so 15,000 coupons make 195,000 and blank
  // lines fill the remaining 5,000.
  QStringList linhas;
  for (int inicio = 1; inicio <= kCuponsFita; inicio += 1000) {
    QStringList vendas;
    for (int i = inicio; i < inicio + 1000 && i <= kCuponsFita; ++i) {
      // The sale number is unpadded but the coupon number has six digits, exactly as COO prints it
      // on the tape, because the floor compares them as text. The day is i % 28 + 1, so it stays
      // within 1 to 28: coupon 27 falls on the 28th, coupon 28 on the 1st.
      vendas << QStringLiteral("('VN-%1','1','LOJA','%2','2024-03-%3','ECF %4')")
                    .arg(i)
                    .arg(i, 6, 10, QLatin1Char('0'))
                    .arg(i % 28 + 1, 2, 10, QLatin1Char('0'))
                    .arg(kSerieFita);
      linhas << QStringLiteral("CCF:%1").arg(i, 6, 10, QLatin1Char('0')).leftJustified(36) +
                    QStringLiteral("COO:%1").arg(i, 6, 10, QLatin1Char('0'))
             << QStringLiteral("CUPOM FISCAL") << QStringLiteral("ITEM CODIGO DESCRICAO")
             << QStringLiteral("QTD.UN. VL.UNIT. ST VL.ITEM") << QString(48, QLatin1Char('-'));
      // Indexed by k % 3, like the quantity k % 3 + 1, so each total is quantity times 2,50: k = 1
      // gives 2 and 5,00, k = 2 gives 3 and 7,50, k = 3 gives 1 and 2,50. Six items add up to the
      // 30,00 printed below; another kItensCupom would need another total.
      static const char* const totais[] = {"2,50", "5,00", "7,50"};
      // Coupon 1 sells P8 to P13. The remainder keeps codes within the 500 products inserted
      // above, and even 150 coupons reach all of them.
      for (int k = 1; k <= kItensCupom; ++k)
        linhas << linhaItemFita(k, (i * 7 + k) % 500, k % 3 + 1, QStringLiteral("2,50"), QLatin1String(totais[k % 3]));
      linhas << QString(18, QLatin1Char('-')) << QStringLiteral("TOTAL R$ 30,00");
    }
    c.Executar(QStringLiteral("insert into venda (numero,tipo,empresa,cupomfiscal,data,observacao) values ") +
               vendas.join(QLatin1Char(',')));
  }
  while (linhas.size() < 200000) linhas << QString();
  for (const char* indice :
       {"create index cupomfiscal on venda (cupomfiscal)", "create index numero on vendadet (numero)",
        "create index codigo on estoque (codigo)", "create index codigofornecedor on estoque (codigofornecedor)"})
    c.Executar(QLatin1String(indice));
  const QString arquivo = pasta + QStringLiteral("/fita.txt");
  QFile f(arquivo);
  f.open(QIODevice::WriteOnly);
  f.write(linhas.join(QStringLiteral("\r\n")).toLatin1());
  return arquivo;
}

QStringList LerArquivoFita(const QString& arquivo) {
  // Opened without text mode, so the CR LF pairs PovoarFita wrote reach the split unchanged.
  QFile f(arquivo);
  f.open(QIODevice::ReadOnly);
  return QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
}

// The floor (see the opening comment), on a connection of its own.
void PisoFita(TConexao& c, const QString& arquivo) {
  const QList<TCupomFitaPaf> cupons = LerFitaDetalhePaf(LerArquivoFita(arquivo));
  // A set, so a code sold on many coupons appears once in the product query.
  QSet<QString> codigos;
  for (const TCupomFitaPaf& cupom : cupons)
    for (const TLancamentoFitaPaf& l : cupom.Lancamentos) codigos.insert(l.Codigo);
  QStringList lista;
  for (const QString& k : codigos) lista << TextoSql(k);
  QHash<QString, QStringList> produtos;
  {
    TConsulta q(&c);
    // The single argument fills both lists. Rows are then kept by codigo alone, which is the code
    // the tape's item lines carry.
    q.SetSQL(QStringLiteral("select codigo,codigofornecedor,descricao,detalhada,unidade,tributaria from estoque "
                            "where codigo in (%1) or codigofornecedor in (%1)")
                 .arg(lista.join(QLatin1Char(','))));
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
      produtos[q.Fields(0).AsString()] = {q.Fields(0).AsString(), q.Fields(1).AsString(), q.Fields(2).AsString(),
                                          q.Fields(3).AsString(), q.Fields(4).AsString(), q.Fields(5).AsString()};
  }
  const QString serie = TextoSql(QLatin1Char('%') + kSerieFita + QLatin1Char('%'));
  for (const TCupomFitaPaf& cupom : cupons) {
    TConsulta venda(&c);
    venda.SetSQL(QStringLiteral("select numero,tipo,empresa,cupomfiscal,data from venda where cupomfiscal=%1 and "
                                "observacao like %2 limit 0,1")
                     .arg(TextoSql(cupom.Coo), serie));
    venda.Open();
    // A coupon without a sale is passed over before a transaction opens, so it costs one statement
    // instead of five.
    if (venda.Eof()) continue;
    const QString numero = TextoSql(venda.Fields(0).AsString());
    TTransacao t(c);
    TConsulta itens(&c);
    itens.SetSQL(QStringLiteral("select recno from vendadet where numero=%1 limit 0,1 for update").arg(numero));
    itens.Open();
    // Leaves before Confirmar, so a sale that already has items gains none.
    if (!itens.Eof()) continue;
    QStringList tuplas;
    for (const TLancamentoFitaPaf& l : cupom.Lancamentos) {
      const QStringList p = produtos.value(l.Codigo);
      if (p.isEmpty()) continue;
      // The values follow the insert's column list, where sittrib comes before unidade, hence p[5]
      // before p[4]; the item's tape number goes into classificacaofiscal. Arguments passed
      // together are replaced in one pass, so a percent sign inside a description is not taken for
      // a mark.
      tuplas << QStringLiteral("(%1,%2,%3,%4,%5,%6,%7,%8,%9").arg(numero, TextoSql(p[0]), TextoSql(p[1]),
                                                                TextoSql(venda.Fields(1).AsString()), TextoSql(p[2]),
                                                                TextoSql(p[3]), TextoSql(p[5]), TextoSql(p[4]),
                                                                LiteralSql(venda.Fields(4).AsDate())) +
                    QStringLiteral(",%1,%2,%3,%4,%5)").arg(TextoSql(venda.Fields(2).AsString()), TextoSql(l.Numero),
                                                          LiteralSql(l.Quantidade), LiteralSql(l.Unitario),
                                                          LiteralSql(l.Total));
    }
    // With no known product there would be no tuple, and an insert without values is a syntax
    // error.
    if (!tuplas.isEmpty())
      c.Executar(QStringLiteral("insert into vendadet (numero,codigo,codigofornecedor,tipo,descricao,detalhada,"
                                "sittrib,unidade,data,empresa,classificacaofiscal,qtde,precovenda,total) values ") +
                 tuplas.join(QLatin1Char(',')));
    t.Confirmar();
  }
}

void CapturaDoMes(benchmark::State& state) {
  // Runs once, before the timed loop: a second call on the same tables would try to create the
  // same indexes again.
  const QString arquivo = PovoarFita(FormProceda->PastaPrograma());
  TConexao& c = FormProceda->VarnelRede;
  TConexao bare;
  bare.CopiarDe(c);
  bare.Connect();
  for (auto _ : state) {
    TParPiso par;
    int itens = 0;
    double comandos = 0, comandosPiso = 0;
    for (int i = 0; i < kVezesFita; ++i) {
      // Floor and capture must each start with no items, or the check for existing items would
      // skip every coupon. The counter is read after the delete, which leaves the delete out of
      // the count.
      c.Executar(QStringLiteral("delete from vendadet"));
      qint64 antes = ComandosRecebidos(c);
      const double piso = MedirSegundos([&] { PisoFita(bare, arquivo); });
      // The floor runs on bare but is counted through c, so the counter has to cover the whole
      // server, not one session.
      comandosPiso = double(ComandosRecebidos(c) - antes - 1) / kCuponsFita;
      c.Executar(QStringLiteral("delete from vendadet"));
      antes = ComandosRecebidos(c);
      par.Adicionar(MedirSegundos([&] {
                      // Made inside the timed part and used for all coupons of one run, so
                      // whatever it keeps between coupons is built anew, and paid for, in each
                      // run.
                      TFitaDetalheDados dados(c);
                      // Reset per run, so the reported counter is the last run's alone: 90,000
                      // when 15,000 coupons get all six items.
                      itens = 0;
                      for (const TCupomFitaPaf& cupom : LerFitaDetalhePaf(LerArquivoFita(arquivo)))
                        itens += dados.Capturar(kSerieFita, cupom).Inseridos;
                    }),
                    piso);
      // Per coupon, so the product reads weigh by size: 1,000 of them add about 0.07 to the 5 over
      // 15,000 coupons, but about 6.67 over 150.
      comandos = double(ComandosRecebidos(c) - antes - 1) / kCuponsFita;
    }
    state.SetIterationTime(par.Caminho());
    state.counters["itens"] = itens;
    par.Relatar(state, std::string(), kCuponsFita);
    // A coupon's 5, and the products' two reads each once a month.
    RelatarMetas(state, 1.5, 5 + 2.0 * 500 / kCuponsFita, comandos, comandosPiso);
  }
}

// The fixed iteration count keeps the library from calling the function repeatedly to find one,
// which would fill the tables again.
BENCHMARK(CapturaDoMes)->Iterations(VezesBench(1))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QString pasta;
  // Declared outside the callback that creates it, so the module lives until the benchmarks have
  // finished.
  std::unique_ptr<TGenericoDb> modulo;
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("bench_fita_detalhe"), pasta, [&](TFormProceda&) {
    modulo = std::make_unique<TGenericoDb>();
    modulo->CriaEmpresa();
    modulo->CriaVenda();
    modulo->CriaVendaDet();
    modulo->CriaEstoque();
  });
}
