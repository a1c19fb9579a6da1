// The PAF files built from the database: the product table and the stock
// file over 20,000 products of the stock snapshot, and the pump meter file
// over 100,000 fuellings, each next to its floor measured in the same run:
// the same select, with the server comparing every row's digest, read by a
// bare loop. Goal: within 2x of the floor; no integrity lookup per row.
#include <algorithm>
#include <memory>

#include "bench_servidor.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/identidade_ecf.h"
#include "paf/dados/arquivos_paf_dados.h"
#include "schema/generico_db.h"
#include "shared/integridade_fiscal.h"

namespace {

const int kProdutosPaf = TamanhoBench(20000, 1000);
const int kAbastecimentosPaf = TamanhoBench(100000, 1000);
const int kVezesPaf = VezesBench(5);
const TEmitentePaf kEmitenteBench{"11222333000181", "123456789", "", "LOJA DO CENTRO"};

// A select read row by row, every column touched, nothing built.
void LerTudoPaf(const QString& sql) {
  TConsulta q(&FormProceda->VarnelRede);
  q.SetSQL(sql);
  q.Open();
  const int colunas = q.FieldCount();
  for (q.First(); !q.Eof(); q.Next())
    for (int i = 0; i < colunas; ++i) (void)q.Fields(i).AsString();
}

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

// One run of a file and its floor, the better of a few of each.
void MedirPaf(benchmark::State& state, const std::function<int()>& arquivo, const QString& piso) {
  for (auto _ : state) {
    TParPiso par;
    int linhas = 0;
    for (int i = 0; i < kVezesPaf; ++i) par.Medir([&] { linhas = arquivo(); }, [&] { LerTudoPaf(piso); });
    const qint64 antes = ConsultasEnviadas(FormProceda->VarnelRede);
    arquivo();
    state.SetIterationTime(par.Caminho());
    par.Relatar(state);
    state.counters["linhas"] = linhas;
    state.counters["consultas"] = double(ConsultasEnviadas(FormProceda->VarnelRede) - antes - 1);
  }
}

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
  MedirPaf(
      state,
      [&] {
        const QList<TProdutoPaf> produtos = ProdutosPaf(FormProceda->VarnelRede, QStringLiteral("LOJA"), v);
        QStringList linhas{CabecalhoPaf(QLatin1Char('P'), kEmitenteBench, false)};
        for (const TProdutoPaf& p : produtos) linhas << RegistroP2(kEmitenteBench, p);
        linhas << RodapePaf(QLatin1Char('P'), kEmitenteBench, int(produtos.size()));
        return int(linhas.size());
      },
      PisoProdutosPaf(v));
}

void ArquivoDeEstoque(benchmark::State& state) {
  const TVerificacaoPaf v = VerificacaoBenchPaf();
  const TEcfArquivoPaf ecf{QStringLiteral("BE0101"), QString(), QStringLiteral("ECF-IF"), QStringLiteral("BEMATECH"),
                           QStringLiteral("MP-4000 TH FI")};
  MedirPaf(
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
      PisoProdutosPaf(v));
}

void ArquivoDeEncerrantes(benchmark::State& state) {
  PovoarAbastecimentosPaf();
  const TVerificacaoPaf v = VerificacaoBenchPaf();
  MedirPaf(
      state,
      [&] {
        const QList<TAbastecimentoPaf> lista = AbastecimentosPaf(FormProceda->VarnelRede, QStringLiteral("LOJA"), v);
        QStringList linhas{CabecalhoPaf(QLatin1Char('C'), kEmitenteBench, false)};
        for (const TAbastecimentoPaf& a : lista) linhas << RegistroC2(kEmitenteBench, a);
        linhas << RodapePaf(QLatin1Char('C'), kEmitenteBench, int(lista.size()));
        return int(linhas.size());
      },
      QStringLiteral("select moviment.tanque,moviment.bomba,moviment.data,moviment.emissao,moviment.iniciolitros,"
                     "moviment.fimlitros,moviment.totallitros,moviment.statusabastecimento,moviment.numerofabricacao,"
                     "moviment.cupom,moviment.nf,(select bomba.serie from bomba where bomba.nome=moviment.bomba limit "
                     "0,1) as serie,(select bomba.bombamecanica from bomba where bomba.nome=moviment.bomba limit 0,1) "
                     "as mecanica,(select tanque.Material from tanque where tanque.nome=moviment.tanque limit 0,1) as "
                     "combustivel,") +
          AlteradoSqlPaf(QStringLiteral("moviment"), QStringLiteral("moviment"), v) +
          QStringLiteral(" as alterado from moviment where tipo='1' and empresa='LOJA' order by data,recno"));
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
