// The restaurant's table payment on a private database server of its own:
// 100,000 closed sales with their cash rows before it; each table's bill
// (three commissioned dishes and the service charge) paid in cash with its
// fiscal payment record, the sale recorded as one business write
// (`GravarPagamentoMesa`), next to its floor: the necessary work written
// bare in one transaction (the sale's items and total read for the
// waiters' commission, the sale's closing stamps written only while its
// table holds it and it has no cash rows, the fiscal payment record, the
// cash row, the commission, the table freed: 8 statements with the
// transaction's begin and commit). Each prints the statements per payment
// of both; goals: within 1.5x, 11 statements a payment (the floor's, the
// pending row read beside the header, and the cash rows and the table read
// apart, which tell a payment made elsewhere from a table given to
// another sale).
#include <benchmark/benchmark.h>

#include "bench_servidor.h"
#include "pagamentos_bench.h"
#include "restaurant/dados/gravacao_pagamento_mesa.h"
#include "restaurant/regras/efetivar_pagamento.h"
#include "schema/generico_db.h"
#include "shared/rotinas_numero.h"

namespace {

const int kVendasFechadas = TamanhoBench(100000, 20);
const int kMesasPorRodada = TamanhoBench(40, 2);
QString g_pastaMesa;
int g_venda = 0;

void criarTabelasMesa() {
  TFormProceda& p = *FormProceda;
  static TGenericoDb* db = new TGenericoDb;  // kept to the end of the process
  for (auto cria : {&TGenericoDb::CriaVenda, &TGenericoDb::CriaVendaDet, &TGenericoDb::CriaMesas,
                    &TGenericoDb::CriaCaixa, &TGenericoDb::CriaCaixaPaf, &TGenericoDb::CriaRecPag,
                    &TGenericoDb::CriaPagamentoMesa})
    (db->*cria)(nullptr);
  TConexao& c = p.VarnelRede;
  c.Executar(QStringLiteral("update mesas set empresa='LOJA'"));
  for (int inicio = 0; inicio < kVendasFechadas; inicio += 5000) {
    QStringList vendas, caixa;
    for (int i = inicio; i < std::min(kVendasFechadas, inicio + 5000); ++i) {
      const QString numero = QStringLiteral("VF-%1/25").arg(i, 8, 10, QLatin1Char('0'));
      vendas << QStringLiteral("('LOJA','%1',curdate(),'1','Mesa %2',110)").arg(numero).arg(i % 100 + 1);
      caixa << QStringLiteral("('%1-F01','LOJA',110,'DINHEIRO',curdate())").arg(numero);
    }
    c.Executar(QStringLiteral("insert into venda (empresa,numero,data,tipo,placa,total) values ") +
               vendas.join(QLatin1Char(',')));
    c.Executar(QStringLiteral("insert into caixa (documento,empresa,valor,formapagamento,dataemissao) values ") +
               caixa.join(QLatin1Char(',')));
  }
  c.Executar(QStringLiteral("analyze table venda,caixa,mesas"));
}

QString nomeMesa(int m) { return QStringLiteral("%1").arg(m, 3, 10, QLatin1Char('0')); }

// Table `m` open on a new sale of three dishes of 30,00 (10% to the waiter)
// and the service charge of 20,00 (untimed): the sale's number.
QString abrirMesa(int m) {
  TConexao& c = FormProceda->VarnelRede;
  const QString n = QStringLiteral("MS-%1/25").arg(++g_venda, 8, 10, QLatin1Char('0'));
  c.Executar(QStringLiteral("insert into venda (empresa,numero,data,tipo,placa,total) values ('LOJA','%1',curdate(),"
                            "'1','Mesa %2',110)")
                 .arg(n, nomeMesa(m)));
  c.Executar(QStringLiteral("insert into vendadet (empresa,numero,codigo,tipo,qtde,precovenda,total,comissao,vlcomissao,"
                            "data) values ('LOJA','%1','10','1',1,30,30,10,3,curdate()),('LOJA','%1','11','1',1,30,30,10,"
                            "3,curdate()),('LOJA','%1','12','1',1,30,30,10,3,curdate()),('LOJA','%1','TXSERVICO','1',1,"
                            "20,20,0,0,curdate())")
                 .arg(n));
  c.Executar(QStringLiteral("update mesas set situacao='F',numerovenda='%1',garcom='JOAO',abertura=now() where mesa='%2'")
                 .arg(n, nomeMesa(m)));
  return n;
}

TPagamentoMesa pagamento(const QString& numero, int m) {
  TPagamentoMesa pg;
  pg.Numero = numero;
  pg.Empresa = QStringLiteral("LOJA");
  pg.Mesa = nomeMesa(m);
  pg.Placa = QStringLiteral("Mesa ") + pg.Mesa;
  pg.Maquina = QStringLiteral("01");
  pg.NumeroCaixa = QStringLiteral("01");
  pg.Operador = QStringLiteral("BENCH");
  pg.Cliente = QStringLiteral("CONSUMIDOR");
  pg.Vendedor = QStringLiteral("JOAO");
  pg.Data = QDate::currentDate();
  pg.Emissao = QDateTime::currentDateTime();
  pg.Observacao = QStringLiteral("Saída 13:00 (45 min)");
  pg.Caixa = {{QStringLiteral("-F01"), QStringLiteral("DINHEIRO"), 110, 110}};
  return pg;
}

// The necessary work of one payment written bare, in one transaction.
void pagarBare(TConexao& c, const QString& numero, int m) {
  const QString n = TextoSql(numero), mesa = TextoSql(nomeMesa(m));
  c.Executar(QStringLiteral("start transaction"));
  TConsulta q(&c);
  q.SetSQL(QStringLiteral("select v.total,sum(if(d.codigo<>'TXSERVICO' and coalesce(d.tipo,'')<>'R',d.total,0)),"
                          "max(d.vlcomissao>0),max(d.codigo='TXSERVICO') from venda v join vendadet d on "
                          "d.numero=v.numero and d.empresa=v.empresa where v.numero=%1 and v.empresa='LOJA'")
               .arg(n));
  q.Open();
  const std::optional<double> comissao =
      q.Fields(2).AsInteger() && q.Fields(3).AsInteger()
          ? EfetivarPagamento::ComissaoDoServico(q.Fields(0).AsFloat(), q.Fields(1).AsFloat())
          : std::nullopt;
  if (c.Executar(QStringLiteral("update venda v join mesas m on m.mesa=%2 and m.numerovenda=v.numero set "
                                "v.emissao=now(),v.operador='BENCH',v.observacao='Saída 13:00 (45 min)' where "
                                "v.numero=%1 and v.empresa='LOJA' and not exists (select 1 from caixa c where "
                                "c.empresa='LOJA' and c.documento like concat(%1,'-F__')) and not exists (select 1 "
                                "from pagamentomesa p where p.empresa='LOJA' and p.numero=%1)")
                     .arg(n, mesa)) != 1)
    throw ErroBanco(QStringLiteral("the floor's table was not open"));
  c.Executar(QStringLiteral("insert into caixapaf (Empresa,DataEmissao,Valor,Operador,DataHoraEmissao,FormaPagamento,"
                            "denominacao) values ('LOJA',curdate(),110,'BENCH',now(),'DINHEIRO','CC')"));
  c.Executar(QStringLiteral("insert into caixa (Documento,Empresa,Cliente,NumeroCaixa,NumeroDocumento,DataEmissao,"
                            "DataHoraEmissao,Valor,Desconto,FormaPagamento,Vendedor,Operador) values (concat(%1,'-F01'),"
                            "'LOJA','CONSUMIDOR','01',concat('Mesa ',%2),curdate(),now(),110,110,'DINHEIRO','JOAO',"
                            "'BENCH')")
                 .arg(n, mesa));
  if (comissao)
    c.Executar(QStringLiteral("update vendadet set comissao=%1,vlcomissao=%1*total/100 where numero=%2 and "
                              "empresa='LOJA' and comissao>0")
                   .arg(RotinasNumero::NumeroSql(*comissao), n));
  c.Executar(QStringLiteral("update mesas set situacao='L',cliente='',garcom='',semcomissaotmp='N',abertura=null,"
                            "numerovenda='',comissaoper=0,comissaors=0,total=0,ultimopedido=null where mesa=%1")
                 .arg(mesa));
  c.Executar(QStringLiteral("commit"));
}

void PagamentoDaMesa(benchmark::State& state) {
  // The path's tables are 001.., the floor's 051..
  MedirPagamentos(state, kMesasPorRodada,
                  {[](int i) { return abrirMesa(51 + i); }, [](int i) { return abrirMesa(1 + i); },
                   [](TConexao& bare, const QString& n, int i) { pagarBare(bare, n, 51 + i); },
                   [](const QString& n, int i) {
                     return GravarPagamentoMesa(pagamento(n, 1 + i)) == TEstadoPagamentoMesa::Gravado;
                   }},
                  11);
}

BENCHMARK(PagamentoDaMesa)->Iterations(VezesBench(7))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("benchpagmesa"), g_pastaMesa, [](TFormProceda& p) {
    p.ApelidoUsuario.Text = QStringLiteral("BENCH");
    p.NumeroCaixa.Text = QStringLiteral("01");
    p.DataDisplay.Text = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    criarTabelasMesa();
  });
}
