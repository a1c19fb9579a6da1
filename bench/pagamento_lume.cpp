// The fuel register's payment of a fuelling on a private database server of
// its own: 20,000 paid sales before it, each fuelling launched (untimed) on
// nozzle 02 and paid in cash with its coupon, as one business write
// (`GravarPagamentoLume`), next to its floor: the necessary work written
// bare in one transaction (the header's discount, net total and coupon
// written only while it holds no other coupon and no cash rows, the PAF
// copy of the cash row, the cash row, the fuelling's printer, vehicle and
// coupon, the nozzle free again: 7 statements with the transaction's
// begin and commit). Each prints the statements per payment of both; goals:
// within 1.5x, 8 statements a payment (the floor's and the header read
// that tells a payment already made from a sale gone).
#include <benchmark/benchmark.h>

#include "bench_servidor.h"
#include "fuel/gravacao_pagamento_lume.h"
#include "lume_bench.h"
#include "pagamentos_bench.h"

namespace {

const int kVendasPagas = TamanhoBench(20000, 20);
const int kPagamentos = TamanhoBench(50, 2);
QString g_pastaPagamento;

void criarTabelasPagamento() {
  TFormProceda& p = *FormProceda;
  CriarTabelasLumeBench();
  TConexao& c = p.VarnelRede;
  c.Executar(QStringLiteral("insert into bomba (nome,tanque,preco,encerranteinicial,encerrantefinal,marcalitros,status,"
                            "bombamecanica) values ('02','T1',5.5,0,1000,0,'L','12')"));
  // The paid sales before: each with its cash row and its fuelling.
  for (int inicio = 0; inicio < kVendasPagas; inicio += 5000) {
    QStringList vendas, caixa, movimento;
    for (int i = inicio; i < std::min(kVendasPagas, inicio + 5000); ++i) {
      const QString numero = QStringLiteral("PG-%1/25").arg(i, 8, 10, QLatin1Char('0'));
      vendas << QStringLiteral("('LOJA','%1',curdate(),'1','Bico 02',55,'%2')").arg(numero).arg(i % 900000 + 1);
      caixa << QStringLiteral("('%1-F01','LOJA',55,'DINHEIRO',curdate())").arg(numero);
      movimento << QStringLiteral("('%1','LOJA','EMITIDO CF',curdate(),'1','02','T1',5.5,55,10)").arg(numero);
    }
    c.Executar(QStringLiteral("insert into venda (empresa,numero,data,tipo,placa,total,cupomfiscal) values ") +
               vendas.join(QLatin1Char(',')));
    c.Executar(QStringLiteral("insert into caixa (documento,empresa,valor,formapagamento,dataemissao) values ") +
               caixa.join(QLatin1Char(',')));
    c.Executar(QStringLiteral("insert into moviment (numero,empresa,statusabastecimento,data,tipo,bomba,tanque,"
                              "precolitro,total,totallitros) values ") +
               movimento.join(QLatin1Char(',')));
  }
  c.Executar(QStringLiteral("analyze table venda,caixa,moviment"));
}

TPagamentoLume pagamento(const QString& numero, int cupom) {
  TFormProceda& p = *FormProceda;
  TPagamentoLume pg;
  pg.Numero = numero;
  pg.Empresa = p.EmpresaPadrao.Text;
  pg.NumeroCaixa = QStringLiteral("01");
  pg.Operador = QStringLiteral("BENCH");
  pg.Maquina = QStringLiteral("01");
  pg.Data = QDate::currentDate();
  pg.Emissao = QDateTime::currentDateTime();
  pg.Cliente = QStringLiteral("CONSUMIDOR");
  pg.Vendedor = QStringLiteral("JOAO");
  pg.Caixa.Valor = 57.75;
  pg.Caixa.Pagamento[0] = 57.75;
  pg.Placa = QStringLiteral("ABC1D23");
  pg.Hodometro = QStringLiteral("45000");
  pg.NumeroFabricacao = QStringLiteral("BE0123456789");
  pg.Bico = QStringLiteral("02");
  pg.Cupom = QStringLiteral("%1").arg(cupom, 6, 10, QLatin1Char('0'));
  return pg;
}

// The necessary work of one payment written bare, in one transaction.
void pagarBare(TConexao& c, const QString& numero, int cupom) {
  const QString n = TextoSql(numero), coo = TextoSql(QStringLiteral("%1").arg(cupom, 6, 10, QLatin1Char('0')));
  c.Executar(QStringLiteral("start transaction"));
  if (c.Executar(QStringLiteral("update venda set descontototal=0,total=total-0,cupomfiscal=%1,modelo='2D' where "
                                "empresa='LOJA' and numero=%2 and coalesce(cupomfiscal,'') in ('',%1) and not exists "
                                "(select 1 from caixa where documento like concat(%2,'-%') and empresa='LOJA')")
                     .arg(coo, n)) != 1)
    throw ErroBanco(QStringLiteral("the floor's sale was not pending"));
  c.Executar(QStringLiteral("insert into caixapaf (Empresa,DataEmissao,Valor,Operador,DataHoraEmissao,FormaPagamento,"
                            "denominacao) values ('LOJA',curdate(),57.75,'BENCH',now(),'DINHEIRO','CC')"));
  c.Executar(QStringLiteral("insert into caixa (Documento,Empresa,Cliente,NumeroCaixa,NumeroDocumento,DataEmissao,"
                            "DataHoraEmissao,Valor,Desconto,FormaPagamento,Vendedor,Operador) values (concat(%1,'-F01'),"
                            "'LOJA','CONSUMIDOR','01','Produto',curdate(),now(),57.75,0,'DINHEIRO','JOAO','BENCH')")
                 .arg(n));
  c.Executar(QStringLiteral("update moviment set NumeroFabricacao='BE0123456789',placa='ABC1D23',km=45000,cupom=%1,"
                            "statusabastecimento='EMITIDO CF' where numero=%2")
                 .arg(coo, n));
  c.Executar(QStringLiteral("update bomba set status='L' where nome='02'"));
  c.Executar(QStringLiteral("commit"));
}

void PagamentoDoAbastecimento(benchmark::State& state) {
  int cupom = 0;
  const auto abastecer = [](int) { return TLancamentoLume::Lancar(PedidoLumeBench()).Numero; };
  MedirPagamentos(state, kPagamentos,
                  {abastecer, abastecer, [&](TConexao& bare, const QString& n, int) { pagarBare(bare, n, ++cupom); },
                   [&](const QString& n, int) {
                     return GravarPagamentoLume(pagamento(n, ++cupom)) == TEstadoPagamentoLume::Gravado;
                   }},
                  8);
}

BENCHMARK(PagamentoDoAbastecimento)->Iterations(VezesBench(7))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("benchpaglume"), g_pastaPagamento, [](TFormProceda& p) {
    p.ApelidoUsuario.Text = QStringLiteral("BENCH");
    p.NumeroCaixa.Text = QStringLiteral("01");
    p.DataDisplay.Text = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    criarTabelasPagamento();
  });
}
