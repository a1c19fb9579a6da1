// The movement-by-ECF file of a month: 15,000 coupons and 50,000 items of
// one printer, with their Z rows and cash rows, every row's digest checked
// by the server, next to its necessary floor in the same run: the same
// joined selects with the digest comparison (the coupons, their items in one
// query for the whole file, the cash rows), read row by row
// by a bare loop and each row written as a record line of fixed-width fields
// (bench/piso_registros.h), with the user's CNPJ and the marks of altered Z
// rows (any, and this printer's) in one read and this printer's Z rows with
// their digests: 5 statements. Goals: within 1.5x, the floor's statements.
#include <algorithm>
#include <memory>

#include "bench_servidor.h"
#include "piso_registros.h"
#include "paf/dados/movimento_ecf_dados.h"
#include "schema/generico_db.h"
#include "shared/integridade_fiscal.h"

namespace {

const int kCupons = TamanhoBench(15000, 150);
constexpr int kItens = 50000;
const int kVezes = VezesBench(3);
const QString kSerieBench = QStringLiteral("BE091010100011223344");

void PovoarMes() {
  TConexao& c = FormProceda->VarnelRede;
  QStringList zs;
  for (int d = 1; d <= 31; ++d)
    zs << QStringLiteral("('LOJA','%1',%2,'2024-03-%3','2024-03-%3','18:00',1000,50000,600,300,10)")
              .arg(kSerieBench)
              .arg(d)
              .arg(d, 2, 10, QLatin1Char('0'));
  c.Executar(QStringLiteral("insert into sint60a (empresa,numerofabricacao,contadorz,datamovimento,emissao,"
                            "emissaohora,vendabruta,totalizadorgeral,imp17,impsubs,impcancelamento) values ") +
             zs.join(QLatin1Char(',')));
  int item = 0;
  for (int inicio = 1; inicio <= kCupons; inicio += 1000) {
    QStringList cupons, itens, caixa;
    for (int i = inicio; i < inicio + 1000 && i <= kCupons; ++i) {
      const QString dia = QStringLiteral("2024-03-%1").arg(i % 31 + 1, 2, 10, QLatin1Char('0'));
      cupons << QStringLiteral("('VN-%1','LOJA','%2','%3','%4',%1,%1,30,1,0,'CLIENTE %5','%1')")
                    .arg(i)
                    .arg(i % 50 ? QStringLiteral("1") : QStringLiteral("C"))
                    .arg(dia, kSerieBench)
                    .arg(i % 200);
      const int n = (kItens - item) / (kCupons - i + 1);
      for (int k = 0; k < n; ++k, ++item)
        itens << QStringLiteral("('VN-%1','LOJA','P%2','PRODUTO %2',1,'UN',10,10,'','T1700')").arg(i).arg(k);
      caixa << QStringLiteral("('LOJA','%1','%1 18:00:00','%2',%3,0,0,0,'CC','DINHEIRO',30,%3)").arg(dia, kSerieBench).arg(i);
    }
    c.Executar(QStringLiteral("insert into venda (numero,empresa,tipo,data,numerofabricacao,coo,ccf_cvc_cbp,total,"
                              "descontototal,acrescimototal,cliente,cupomfiscal) values ") +
               cupons.join(QLatin1Char(',')));
    c.Executar(QStringLiteral("insert into vendadet (numero,empresa,codigo,descricao,qtde,unidade,precovenda,"
                              "total,tipo,totalizador) values ") +
               itens.join(QLatin1Char(',')));
    c.Executar(QStringLiteral("insert into caixapaf (empresa,dataemissao,datahoraemissao,numerofabricacao,coo,gnf,"
                              "grg,cdc,denominacao,formapagamento,valor,ccf) values ") +
               caixa.join(QLatin1Char(',')));
  }
  for (const char* t : {"sint60a", "venda", "vendadet", "caixapaf"}) {
    const QString tabela = QLatin1String(t);
    c.Executar(QStringLiteral("update ") + tabela + JuncaoDigesto(tabela) + QStringLiteral(" set ") + tabela +
               QStringLiteral(".md5=") + ExpressaoDigesto(tabela));
  }
  for (const char* indice : {"create index ecfdata on venda (numerofabricacao,data)",
                             "create index numeroempresa on vendadet (numero,empresa)"})
    c.Executar(QLatin1String(indice));
}

// The floor: the coupons, items and cash rows with their digest
// comparisons, each row read and nothing built.
void PisoEcf() {
  const QString periodo = QStringLiteral(" from venda where (tipo='1' or tipo='C') and data>='2024-03-01' and "
                                         "data<='2024-03-31' and numerofabricacao='") +
                          kSerieBench + QStringLiteral("' and cupomfiscal<>''");
  const QString alterada = QStringLiteral("(sint60a.md5 is null or sint60a.md5<>%1)").arg(ExpressaoDigesto(QStringLiteral("sint60a")));
  const QString sqls[] = {
      QStringLiteral("select (select cnpj from empresa where descricao='LOJA' limit 0,1),exists(select 1 from "
                     "sint60a where %1),exists(select 1 from sint60a where numerofabricacao='%2' and %1)")
          .arg(alterada, kSerieBench),
      QStringLiteral("select sint60a.*,if(%1,'?','') as m from sint60a where emissao>='2024-03-01' and "
                     "emissao<='2024-04-01' and numerofabricacao='%2' order by emissao,recno")
          .arg(alterada, kSerieBench),
      QStringLiteral("select venda.*,if(venda.md5<>") + ExpressaoDigesto(QStringLiteral("venda")) +
          QStringLiteral(",'?','') as m") + periodo,
      QStringLiteral("select vendadet.*,if(vendadet.md5<>") + ExpressaoDigesto(QStringLiteral("vendadet")) +
          QStringLiteral(",'?','') as m from vendadet inner join venda on venda.numero=vendadet.numero and "
                         "venda.empresa=vendadet.empresa where venda.recno in (select venda.recno") +
          periodo + QStringLiteral(") order by venda.recno,vendadet.recno"),
      QStringLiteral("select caixapaf.*,if(caixapaf.md5<>") + ExpressaoDigesto(QStringLiteral("caixapaf")) +
          QStringLiteral(",'?','') as m from caixapaf where dataemissao>='2024-03-01' and dataemissao<='2024-03-31'"),
  };
  QByteArray texto;
  for (const QString& sql : sqls) RegistrosBare(FormProceda->VarnelRede, sql, texto);
}

void MovimentoDoMes(benchmark::State& state) {
  PovoarMes();
  TPedidoMovimentoEcf pedido;
  pedido.Identificacao.Serie = kSerieBench;
  pedido.Identificacao.ModeloEcf = QStringLiteral("MP-4000 TH FI");
  pedido.Identificacao.Inicio = QDate(2024, 3, 1);
  pedido.Identificacao.Fim = QDate(2024, 3, 31);
  pedido.Empresa = QStringLiteral("LOJA");
  pedido.Aliquotas = {QStringLiteral("1700")};
  MedirArquivoFiscal(
      state, [&] { return int(TMovimentoEcfDados(FormProceda->VarnelRede).Linhas(pedido).size()); }, PisoEcf, 5,
      kVezes);
}

BENCHMARK(MovimentoDoMes)->Iterations(VezesBench(1))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QString pasta;
  std::unique_ptr<TGenericoDb> modulo;
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("bench_movimento_ecf"), pasta, [&](TFormProceda&) {
    modulo = std::make_unique<TGenericoDb>();
    modulo->CriaEmpresa();
    modulo->CriaConfigGeral();
    modulo->CriaSint60A();
    modulo->CriaVenda();
    modulo->CriaVendaDet();
    modulo->CriaCaixaPaf();
    modulo->CriaCliente();
  });
}
