// The PAF files built from the database: the product table and the stock
// file over 20,000 products of the stock snapshot, and the pump meter file
// over 100,000 fuellings, each next to its necessary floor in the same run:
// the same selects, with the server comparing every row's digest (the
// stock file's also the day's last coupon and service order, which date
// its position: 3 statements; the others 1), read row by row by a bare loop
// and each row written as a record line of fixed-width fields
// (bench/piso_registros.h). Goals: within 1.5x, the floor's statements (no
// integrity lookup per row).
#include <algorithm>
#include <memory>

#include "bench_servidor.h"
#include "piso_registros.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/identidade_ecf.h"
#include "paf/dados/arquivos_paf_dados.h"
#include "schema/generico_db.h"
#include "shared/integridade_fiscal.h"

namespace {

const int kProdutosPaf = TamanhoBench(20000, 1000);
const int kAbastecimentosPaf = TamanhoBench(100000, 1000);
const TEmitentePaf kEmitenteBench{"11222333000181", "123456789", "", "LOJA DO CENTRO"};

void PovoarProdutosPaf() {
  TConexao& c = FormProceda->VarnelRede;
  for (int bloco = 0; bloco < kProdutosPaf; bloco += 1000) {
    QStringList linhas;
    for (int i = bloco; i < bloco + 1000; ++i)
      linhas << QStringLiteral("('LOJA','P%1','PRODUTO %1',%2,'17',17,%3,'2026-01-02','UN','%4','F','S','N','A')")
                    .arg(i)
                    .arg(i % 97 - 20)
                    .arg(1 + i % 50)
                    .arg(i % 3 ? QStringLiteral("T") : QStringLiteral("F"));
    c.Executar(QStringLiteral("insert into estoque (empresa,codigo,descricao,saldo,tributaria,icms,precovenda,"
                              "atualizado,unidade,CobrarIcms,CobrarIcmsSubstituicao,ativo,indic_producao,"
                              "indic_arredondamento) values ") +
               linhas.join(QLatin1Char(',')));
  }
  c.Executar(QStringLiteral("insert into tributo (codigo,icms) values ('17',17)"));
  TGrImpFiscal camada;
  ConfiguracaoEcf().Otm.clear();
  camada.ReconstruirImagemEstoque();
}

void PovoarAbastecimentosPaf() {
  TConexao& c = FormProceda->VarnelRede;
  c.Executar(QStringLiteral("insert into tanque (nome,material) values ('T1','GASOLINA'),('T2','DIESEL')"));
  QStringList bicos;
  for (int b = 1; b <= 8; ++b)
    bicos << QStringLiteral("('%1','T%2','%3','SERIE%1')").arg(b, 2, 10, QLatin1Char('0')).arg(b % 2 + 1).arg((b + 1) / 2);
  c.Executar(QStringLiteral("insert into bomba (nome,tanque,bombamecanica,serie) values ") + bicos.join(QLatin1Char(',')));
  for (int bloco = 0; bloco < kAbastecimentosPaf; bloco += 2000) {
    QStringList linhas;
    for (int i = bloco; i < bloco + 2000; ++i)
      linhas << QStringLiteral("('%1','%2','T%3','2024-03-%4','2024-03-%4 10:00:00',%5,%6,30.5,'1','LOJA','%7','',"
                               "'EMITIDO CF','BE0101')")
                    .arg(i)
                    .arg(i % 8 + 1, 2, 10, QLatin1Char('0'))
                    .arg((i % 8 + 1) % 2 + 1)
                    .arg(i % 28 + 1, 2, 10, QLatin1Char('0'))
                    .arg(1000.0 + i * 30.5, 0, 'f', 3)
                    .arg(1030.5 + i * 30.5, 0, 'f', 3)
                    .arg(i % 999999);
    c.Executar(QStringLiteral("insert into moviment (numero,bomba,tanque,data,emissao,iniciolitros,fimlitros,"
                              "totallitros,tipo,empresa,cupom,nf,statusabastecimento,numerofabricacao) values ") +
               linhas.join(QLatin1Char(',')));
  }
  c.Executar(QStringLiteral("update moviment set moviment.md5=") + ExpressaoDigesto(QStringLiteral("moviment")));
}

TVerificacaoPaf VerificacaoBenchPaf() {
  TVerificacaoPaf v;
  v.IdentificacaoFiscal = FormProceda->ValorSqlSeguro(QStringLiteral("select identificacaofiscal from configgrl limit 0,1"),
                                                      &FormProceda->VarnelLocal);
  return v;
}

// The products' records bare: code 14, description 50, unit 6, the two
// indicators, price 12, the ICMS flags, rate 4 and the altered mark.
const std::vector<int> kLargurasProdutoPaf{14, 50, 6, 1, 1, 12, 9, 1, 1, 4, 1};

QString PisoProdutosPaf(const TVerificacaoPaf& v) {
  return QStringLiteral("select estimgpaf.codigo,estimgpaf.descricao,estimgpaf.unidade,estimgpaf.indic_producao,"
                        "estimgpaf.indic_arredondamento,estimgpaf.PrecoVenda,estimgpaf.saldo,estimgpaf.CobrarIcms,"
                        "estimgpaf.CobrarIcmsSubstituicao,(select tributo.icms from tributo where "
                        "tributo.codigo=estimgpaf.tributaria limit 0,1) as aliquota,") +
         AlteradoSqlPaf(QStringLiteral("estimgpaf"), QStringLiteral("estimgpaf"), v) +
         QStringLiteral(" as alterado from estimgpaf where coalesce(Ativo,'')<>'N' and codigo<>'TXSERVICO' and "
                        "codigo<>'COUVERT' and empresa='LOJA' order by codigo");
}

void TabelaDeProdutos(benchmark::State& state) {
  PovoarProdutosPaf();
  const TVerificacaoPaf v = VerificacaoBenchPaf();
  MedirArquivoFiscal(
      state,
      [&] {
        const QList<TProdutoPaf> produtos = ProdutosPaf(FormProceda->VarnelRede, QStringLiteral("LOJA"), v);
        QStringList linhas{CabecalhoPaf(QLatin1Char('P'), kEmitenteBench, false)};
        for (const TProdutoPaf& p : produtos) linhas << RegistroP2(kEmitenteBench, p);
        linhas << RodapePaf(QLatin1Char('P'), kEmitenteBench, int(produtos.size()));
        return int(linhas.size());
      },
      [&] {
        QByteArray texto;
        RegistrosBare(FormProceda->VarnelRede, PisoProdutosPaf(v), texto, kLargurasProdutoPaf);
      },
      1);
}

void ArquivoDeEstoque(benchmark::State& state) {
  const TVerificacaoPaf v = VerificacaoBenchPaf();
  const TEcfArquivoPaf ecf{QStringLiteral("BE0101"), QString(), QStringLiteral("ECF-IF"), QStringLiteral("BEMATECH"),
                           QStringLiteral("MP-4000 TH FI")};
  MedirArquivoFiscal(
      state,
      [&] {
        TConexao& c = FormProceda->VarnelRede;
        const QDate hoje(2024, 3, 15);
        const QDateTime posicao = PosicaoEstoquePaf(UltimaEmissaoPaf(c, QStringLiteral("venda"), hoje),
                                                    UltimaEmissaoPaf(c, QStringLiteral("os"), hoje),
                                                    QDateTime(hoje, QTime(18, 0)));
        const QList<TProdutoPaf> produtos = ProdutosPaf(c, QStringLiteral("LOJA"), v);
        bool alterado = false;
        for (const TProdutoPaf& p : produtos) alterado = alterado || p.Alterado;
        QStringList linhas{RegistroE1(kEmitenteBench, false, ecf, alterado, posicao)};
        for (const TProdutoPaf& p : produtos) linhas << RegistroE2(kEmitenteBench, p);
        linhas << RodapePaf(QLatin1Char('E'), kEmitenteBench, int(produtos.size()));
        return int(linhas.size());
      },
      [&] {
        QByteArray texto;
        for (const char* t : {"venda", "os"})
          RegistrosBare(FormProceda->VarnelRede,
                        QStringLiteral("select emissao from %1 where data='2024-03-15' and coalesce(cupomfiscal,'')<>'' "
                                       "and emissao is not null order by emissao desc limit 0,1")
                            .arg(QLatin1String(t)),
                        texto);
        RegistrosBare(FormProceda->VarnelRede, PisoProdutosPaf(v), texto, kLargurasProdutoPaf);
      },
      3);
}

// The fuellings with their pumps' serials, tanks' fuels and digest check.
QString PisoEncerrantesPaf(const TVerificacaoPaf& v) {
  return QStringLiteral("select moviment.tanque,moviment.bomba,moviment.data,moviment.emissao,moviment.iniciolitros,"
                        "moviment.fimlitros,moviment.totallitros,moviment.statusabastecimento,moviment.numerofabricacao,"
                        "moviment.cupom,moviment.nf,(select bomba.serie from bomba where bomba.nome=moviment.bomba limit "
                        "0,1) as serie,(select bomba.bombamecanica from bomba where bomba.nome=moviment.bomba limit 0,1) "
                        "as mecanica,(select tanque.Material from tanque where tanque.nome=moviment.tanque limit 0,1) as "
                        "combustivel,") +
         AlteradoSqlPaf(QStringLiteral("moviment"), QStringLiteral("moviment"), v) +
         QStringLiteral(" as alterado from moviment where tipo='1' and empresa='LOJA' order by data,recno");
}

void ArquivoDeEncerrantes(benchmark::State& state) {
  PovoarAbastecimentosPaf();
  const TVerificacaoPaf v = VerificacaoBenchPaf();
  const QString piso = PisoEncerrantesPaf(v);
  MedirArquivoFiscal(
      state,
      [&] {
        const QList<TAbastecimentoPaf> lista = AbastecimentosPaf(FormProceda->VarnelRede, QStringLiteral("LOJA"), v);
        QStringList linhas{CabecalhoPaf(QLatin1Char('C'), kEmitenteBench, false)};
        for (const TAbastecimentoPaf& a : lista) linhas << RegistroC2(kEmitenteBench, a);
        linhas << RodapePaf(QLatin1Char('C'), kEmitenteBench, int(lista.size()));
        return int(linhas.size());
      },
      [&] {
        // Tank, pump, dates, meters 15, volume 10, status, printer serial 20,
        // coupon and invoice 6, pump serial 15, mechanical pump, fuel 20.
        QByteArray texto;
        RegistrosBare(FormProceda->VarnelRede, piso, texto, {3, 3, 8, 14, 15, 15, 10, 10, 20, 6, 6, 15, 3, 20, 1});
      },
      1);
}

BENCHMARK(TabelaDeProdutos)->Iterations(VezesBench(1))->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ArquivoDeEstoque)->Iterations(VezesBench(1))->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ArquivoDeEncerrantes)->Iterations(VezesBench(1))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QString pasta;
  std::unique_ptr<TGenericoDb> modulo;
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("bench_arquivos_paf"), pasta, [&](TFormProceda& p) {
    modulo = std::make_unique<TGenericoDb>();
    modulo->CriaEstoque();
    modulo->CriaTributo();
    modulo->CriaVenda();
    modulo->CriaOs();
    modulo->CriaBomba();
    modulo->CriaTanque();
    modulo->CriaMoviment();
    p.VarnelLocal.Executar(QStringLiteral("create table if not exists configgrl (recno int auto_increment primary "
                                          "key, identificacaofiscal varchar(20), otm varchar(5))"));
    p.VarnelLocal.Executar(QStringLiteral("insert into configgrl (identificacaofiscal,otm) values ('BE0101','')"));
  });
}
