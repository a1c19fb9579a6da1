// The capture of a month's detail tape: 200,000 lines holding 15,000
// coupons of six items each, whose sales were recorded without items, next
// to the floor measured in the same run: the file read and split into
// lines, and the same item rows sent by a bare loop of inserts, one
// transaction per coupon. Goal: within 2x of the floor; the sale's items are
// looked for once per coupon, never per item line, and each product once.
#include <algorithm>
#include <memory>

#include <QFile>

#include "bench_servidor.h"
#include "paf/dados/fita_detalhe_dados.h"
#include "paf/regras/fita_detalhe.h"
#include "platform/banco.h"
#include "schema/generico_db.h"

namespace {

const int kCuponsFita = TamanhoBench(15000, 150);
constexpr int kItensCupom = 6;
const int kVezesFita = VezesBench(3);
const QString kSerieFita = QStringLiteral("BE091010100011223344");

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
  QStringList linhas;
  for (int inicio = 1; inicio <= kCuponsFita; inicio += 1000) {
    QStringList vendas;
    for (int i = inicio; i < inicio + 1000 && i <= kCuponsFita; ++i) {
      vendas << QStringLiteral("('VN-%1','1','LOJA','%2','2024-03-%3','ECF %4')")
                    .arg(i)
                    .arg(i, 6, 10, QLatin1Char('0'))
                    .arg(i % 28 + 1, 2, 10, QLatin1Char('0'))
                    .arg(kSerieFita);
      linhas << QStringLiteral("CCF:%1").arg(i, 6, 10, QLatin1Char('0')).leftJustified(36) +
                    QStringLiteral("COO:%1").arg(i, 6, 10, QLatin1Char('0'))
             << QStringLiteral("CUPOM FISCAL") << QStringLiteral("ITEM CODIGO DESCRICAO")
             << QStringLiteral("QTD.UN. VL.UNIT. ST VL.ITEM") << QString(48, QLatin1Char('-'));
      static const char* const totais[] = {"2,50", "5,00", "7,50"};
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
  QFile f(arquivo);
  f.open(QIODevice::ReadOnly);
  return QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
}

// The floor: the file read, and each coupon's rows inserted by a bare loop.
void PisoFita(const QString& arquivo) {
  const QStringList linhas = LerArquivoFita(arquivo);
  TConexao& c = FormProceda->VarnelRede;
  for (int i = 1; i <= kCuponsFita; ++i) {
    TTransacao t(c);
    for (int k = 1; k <= kItensCupom; ++k) {
      TConsulta q(&c);
      q.SetSQL(QStringLiteral("insert into vendadet (numero, codigo, codigofornecedor, tipo, descricao, detalhada, "
                              "sittrib, unidade, data, empresa, classificacaofiscal, qtde, precovenda, total) values "
                              "(:numero, :codigo, '', '1', :descricao, '', '00', 'UN', '2024-03-01', 'LOJA', :item, "
                              "1, 2.5, 2.5)"));
      q.ParamByName(QStringLiteral("numero")) = QStringLiteral("VN-%1").arg(i);
      q.ParamByName(QStringLiteral("codigo")) = QStringLiteral("P%1").arg(k);
      q.ParamByName(QStringLiteral("descricao")) = QStringLiteral("PRODUTO %1").arg(k);
      q.ParamByName(QStringLiteral("item")) = QStringLiteral("%1").arg(k, 3, 10, QLatin1Char('0'));
      q.ExecSQL();
    }
    t.Confirmar();
  }
  (void)linhas;
}

void CapturaDoMes(benchmark::State& state) {
  const QString arquivo = PovoarFita(FormProceda->PastaPrograma());
  TConexao& c = FormProceda->VarnelRede;
  for (auto _ : state) {
    TParPiso par;
    int itens = 0;
    for (int i = 0; i < kVezesFita; ++i) {
      c.Executar(QStringLiteral("delete from vendadet"));
      const double piso = MedirSegundos([&] { PisoFita(arquivo); });
      c.Executar(QStringLiteral("delete from vendadet"));
      par.Adicionar(MedirSegundos([&] {
                      TFitaDetalheDados dados(c);
                      itens = 0;
                      for (const TCupomFitaPaf& cupom : LerFitaDetalhePaf(LerArquivoFita(arquivo)))
                        itens += dados.Capturar(kSerieFita, cupom).Inseridos;
                    }),
                    piso);
    }
    state.SetIterationTime(par.Caminho());
    state.counters["itens"] = itens;
    par.Relatar(state);
  }
}

BENCHMARK(CapturaDoMes)->Iterations(VezesBench(1))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QString pasta;
  std::unique_ptr<TGenericoDb> modulo;
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("bench_fita_detalhe"), pasta, [&](TFormProceda&) {
    modulo = std::make_unique<TGenericoDb>();
    modulo->CriaEmpresa();
    modulo->CriaVenda();
    modulo->CriaVendaDet();
    modulo->CriaEstoque();
  });
}
