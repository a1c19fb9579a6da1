// The PAF files built from the database: the product table and the stock
// file over 20,000 products of the stock snapshot, and the pump meter file
// over 100,000 fuellings, each file's bytes as the program writes them,
// next to its necessary floor in the same run: the selects a careful hand
// sends for the records (the server comparing every row's digest, and the
// stock file's also the day's last coupon and service order, which date
// its position: 3 statements; the others 1), read by the bare client and
// each row formatted into its record as the layout asks (texts cut and
// filled, the "?" fill of an altered row, amounts as digits with implied
// decimals zero-filled and checked against their width, dates and times
// as digits, the tax situation from the ICMS flags), the issuer's header
// and trailer around them (bench/piso_paf.h). The floor's bytes must be the
// program's file (the row fails otherwise). Goals: within 1.5x, the floor's
// statements (no integrity lookup per row). VARNEL_BENCH_ARQUIVOS names a
// folder that keeps each file, to compare two builds' files byte for byte.
#include <algorithm>
#include <memory>

#include "bench_servidor.h"
#include "piso_paf.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/identidade_ecf.h"
#include "paf/dados/arquivos_paf_dados.h"
#include "paf/regras/formatos_paf.h"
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

// The issuer's header "<letter>1" (its name "?"-filled when the table
// failed its check) and trailer "<letter>9" with the detail count, bare.
void CabecalhoBare(QByteArray& s, char letra, char enche = ' ') {
  const char tipo[] = {letra, '1', 0};
  TRegistroBare(s).Literal(tipo).Texto("11222333000181", 14, 14).Texto("123456789", 9, 14).Texto("", 0, 14)
      .Texto("LOJA DO CENTRO", 14, 50, enche).Fim();
}
void RodapeBare(QByteArray& s, char letra, int registros) {
  const char tipo[] = {letra, '9', 0};
  TRegistroBare(s).Literal(tipo).Texto("11222333000181", 14, 14).Texto("123456789", 9, 14).Valor(registros, 6, 0).Fim();
}

// The snapshot's active products of the company by code, with their
// integrity mark and (`comAliquota`) their tax code's rate: the columns
// `colunas` names, the mark last.
QByteArray SelectProdutosBare(const TVerificacaoPaf& v, const char* colunas) {
  return (QStringLiteral("select ") + QLatin1String(colunas) + QLatin1Char(',') +
          AlteradoSqlPaf(QStringLiteral("estimgpaf"), QStringLiteral("estimgpaf"), v) +
          QStringLiteral(" as alterado from estimgpaf where coalesce(Ativo,'')<>'N' and codigo<>'TXSERVICO' and "
                         "codigo<>'COUVERT' and empresa='LOJA' order by codigo,recno"))
      .toLatin1();
}

// P2: code 14, description 50, unit 6 ("?"-filled when altered), the
// rounding and production indicators, the tax situation, the rate of a
// taxed product (4, two decimals) and the price (12, two decimals).
QByteArray PisoProdutosPaf(const TVerificacaoPaf& v) {
  const QByteArray sql = SelectProdutosBare(
      v, "codigo,descricao,unidade,indic_arredondamento,indic_producao,CobrarIcms,CobrarIcmsSubstituicao,"
         "(select tributo.icms from tributo where tributo.codigo=estimgpaf.tributaria limit 0,1),PrecoVenda");
  QByteArray s;
  CabecalhoBare(s, 'P');
  const int n = SelectBare(sql, [&](const TLinhaBare& l) {
    const char situacao = l.Igual(6, 'T') ? 'F' : l.Igual(5, 'T') ? 'T' : 'I';
    const char texto[] = {situacao, 0};
    TRegistroBare r(s);
    r.Literal("P2").Texto("11222333000181", 14, 14).Texto(l, 0, 14).Texto(l, 1, 50).Texto(l, 2, 6, l.Igual(9, '1') ? '?' : ' ')
        .Texto(l, 3, 1).Texto(l, 4, 1)
        .Literal(texto);
    if (situacao == 'T')
      r.Valor(l, 7, 4);
    else
      r.Literal("0000");
    r.Valor(l, 8, 12).Fim();
  });
  RodapeBare(s, 'P', n);
  return s;
}

void TabelaDeProdutos(benchmark::State& state) {
  PovoarProdutosPaf();
  const TVerificacaoPaf v = VerificacaoBenchPaf();
  MedirArquivoBare(
      state, QStringLiteral("produtos-paf.txt"),
      [&] {
        QStringList linhas{CabecalhoPaf(QLatin1Char('P'), kEmitenteBench, false)};
        const int produtos = ProdutosPaf(FormProceda->VarnelRede, QStringLiteral("LOJA"), v,
                                         [&](const TProdutoPaf& p) { linhas << RegistroP2(kEmitenteBench, p); });
        linhas << RodapePaf(QLatin1Char('P'), kEmitenteBench, produtos);
        return ConteudoArquivoPaf(linhas);
      },
      [&] { return PisoProdutosPaf(v); }, 1);
}

// The stock file: E1 with the printer and the position (the later of the
// day's last coupon and last service order, else the day's 18:00), its
// model "?"-filled when a product failed its check; E2: code, description,
// unit ("?"-filled), the sign and the balance (9, two decimals).
QByteArray PisoEstoquePaf(const TVerificacaoPaf& v) {
  QByteArray posicao;
  for (const char* t : {"venda", "os"})
    SelectBare(QByteArray("select emissao from ") + t +
                   " where data='2024-03-15' and coalesce(cupomfiscal,'')<>'' and emissao is not null order by "
                   "emissao desc limit 0,1",
               [&](const TLinhaBare& l) {
                 const QByteArray e(l.Texto(0), qsizetype(l.Tamanho(0)));
                 if (e > posicao) posicao = e;
               });
  if (posicao.isEmpty()) posicao = "2024-03-15 18:00:00";
  QByteArray itens;
  bool alterado = false;
  const int n = SelectBare(SelectProdutosBare(v, "codigo,descricao,unidade,saldo"), [&](const TLinhaBare& l) {
    const bool marcado = l.Igual(4, '1');
    alterado = alterado || marcado;
    const double saldo = strtod(l.Texto(3), nullptr);
    TRegistroBare(itens).Literal("E2").Texto("11222333000181", 14, 14).Texto(l, 0, 14).Texto(l, 1, 50)
        .Texto(l, 2, 6, marcado ? '?' : ' ').Literal(saldo < 0 ? "-" : "+").Valor(std::fabs(saldo), 9).Fim();
  });
  QByteArray s;
  CabecalhoBare(s, 'E');
  s.chop(2);
  const char* p = posicao.constData();
  TRegistroBare(s).Texto("BE0101", 6, 20).Texto("", 0, 1).Texto("ECF-IF", 6, 7).Texto("BEMATECH", 8, 20)
      .Texto("MP-4000 TH FI", 13, 20, alterado ? '?' : ' ').Texto(p, 4, 4).Texto(p + 5, 2, 2).Texto(p + 8, 2, 2)
      .Texto(p + 11, 2, 2).Texto(p + 14, 2, 2).Texto(p + 17, 2, 2).Fim();
  s += itens;
  RodapeBare(s, 'E', n);
  return s;
}

void ArquivoDeEstoque(benchmark::State& state) {
  const TVerificacaoPaf v = VerificacaoBenchPaf();
  const TEcfArquivoPaf ecf{QStringLiteral("BE0101"), QString(), QStringLiteral("ECF-IF"), QStringLiteral("BEMATECH"),
                           QStringLiteral("MP-4000 TH FI")};
  MedirArquivoBare(
      state, QStringLiteral("estoque-paf.txt"),
      [&] {
        TConexao& c = FormProceda->VarnelRede;
        const QDate hoje(2024, 3, 15);
        const QDateTime posicao = PosicaoEstoquePaf(UltimaEmissaoPaf(c, QStringLiteral("venda"), hoje),
                                                    UltimaEmissaoPaf(c, QStringLiteral("os"), hoje),
                                                    QDateTime(hoje, QTime(18, 0)));
        QStringList linhas{QString()};
        bool alterado = false;
        const int produtos = ProdutosPaf(
            c, QStringLiteral("LOJA"), v,
            [&](const TProdutoPaf& p) {
              alterado = alterado || p.Alterado;
              linhas << RegistroE2(kEmitenteBench, p);
            },
            {}, {}, false);
        linhas[0] = RegistroE1(kEmitenteBench, false, ecf, alterado, posicao);
        linhas << RodapePaf(QLatin1Char('E'), kEmitenteBench, produtos);
        return ConteudoArquivoPaf(linhas);
      },
      [&] { return PisoEstoquePaf(v); }, 3);
}

// C2: the issuer's CNPJ, the pump's serial 15, tank, mechanical pump and
// nozzle 3 each, the fuel 20 ("?"-filled when altered), the date and time,
// the meters 15 (two decimals), the status 10, the printer's serial 20, the
// date and time again, the coupon and invoice 6 (digits) and the volume 10
// (three decimals).
QByteArray PisoEncerrantesPaf(const TVerificacaoPaf& v) {
  const QByteArray sql =
      (QStringLiteral("select (select bomba.serie from bomba where bomba.nome=moviment.bomba limit 0,1),"
                      "moviment.tanque,(select bomba.bombamecanica from bomba where bomba.nome=moviment.bomba limit "
                      "0,1),moviment.bomba,(select tanque.Material from tanque where tanque.nome=moviment.tanque limit "
                      "0,1),moviment.data,moviment.emissao,moviment.iniciolitros,moviment.fimlitros,"
                      "moviment.statusabastecimento,moviment.numerofabricacao,moviment.cupom,moviment.nf,"
                      "moviment.totallitros,") +
       AlteradoSqlPaf(QStringLiteral("moviment"), QStringLiteral("moviment"), v) +
       QStringLiteral(" from moviment where tipo='1' and empresa='LOJA' order by data,recno"))
          .toLatin1();
  QByteArray s;
  CabecalhoBare(s, 'C');
  const int n = SelectBare(sql, [&](const TLinhaBare& l) {
    TRegistroBare r(s);
    r.Literal("C2").Literal("11222333000181").Texto(l, 0, 15).Texto(l, 1, 3).Texto(l, 2, 3).Texto(l, 3, 3)
        .Aparado(l, 4, 20, l.Igual(14, '1') ? '?' : ' ').Data(l, 5).Hora(l, 6).Valor(l, 7, 15).Valor(l, 8, 15)
        .Texto(l, 9, 10).Texto(l, 10, 20).Data(l, 5).Hora(l, 6).Digitos(l, 11, 6).Digitos(l, 12, 6)
        .Valor(l, 13, 10, 3).Fim();
  });
  RodapeBare(s, 'C', n);
  return s;
}

void ArquivoDeEncerrantes(benchmark::State& state) {
  PovoarAbastecimentosPaf();
  const TVerificacaoPaf v = VerificacaoBenchPaf();
  MedirArquivoBare(
      state, QStringLiteral("encerrantes-paf.txt"),
      [&] {
        QStringList linhas{CabecalhoPaf(QLatin1Char('C'), kEmitenteBench, false)};
        const int n = AbastecimentosPaf(FormProceda->VarnelRede, QStringLiteral("LOJA"), v,
                                        [&](const TAbastecimentoPaf& a) { linhas << RegistroC2(kEmitenteBench, a); });
        linhas << RodapePaf(QLatin1Char('C'), kEmitenteBench, n);
        return ConteudoArquivoPaf(linhas);
      },
      [&] { return PisoEncerrantesPaf(v); }, 1);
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
