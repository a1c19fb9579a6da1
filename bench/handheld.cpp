// The waiters' handheld exchange on a private database server of its own:
// ten registered tablets, no request in the folder. One idle round of the
// tablet exchange (its options, the register, a look for every code of every
// device) against the floor: the same file tests and one bare select of the
// register. Goals: within 1.5x the floor, 1 statement, under 5 ms.
// A tablet's product load of 3,000 products, each with its picture, against
// the floor: the load's event row written (every load logs one), one bare
// select of those rows with their pictures, the same pictures decoded and
// written as PNG under the same names, and the answer's lines written.
// Goals: within 1.5x the floor, 2 statements.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>

#include "platform/arquivos.h"
#include "shared/regras/cp1252.h"

#include "bench_servidor.h"
#include "salao_bench.h"
#include "restaurant/handheld/troca_handheld.h"
#include "schema/generico_db.h"
#include "shared/dados/nucleo.h"

namespace {

QString g_pastaHandheld;

void RodadaOciosa(benchmark::State& state) {
  TFormProceda& p = *FormProceda;
  TTrocaHandheld troca(TTrocaHandheld::TVariante::Tablet);
  QDir().mkpath(troca.Pasta());
  const QStringList codigos = TTrocaHandheld::Codigos(TTrocaHandheld::TVariante::Tablet);
  TConexao bare;
  p.CopiarConexaoRede(bare);
  TParPiso par;
  int achados = 0;
  std::vector<double> comandos, comandosPiso;
  for (auto _ : state) {
    const TPassoContado passo = MedirContando(p.VarnelRede, [&] { troca.Rodada(); });
    const double nosso = passo.Segundos;
    comandos.push_back(passo.Comandos);
    double piso = 0;
    comandosPiso.push_back(MedirContando(p.VarnelRede, [&] { piso = MedirSegundos([&] {
      TConsulta q(&bare);
      q.SetSQL(QStringLiteral("select pocket from pocketof where modulo='Melvora' order by recno"));
      q.Open();
      for (; !q.Eof(); q.Next())
        for (const QString& c : codigos)
          achados += QFile::exists(troca.Pasta() + QStringLiteral("/p") + c + q.Fields(0).AsString().trimmed() +
                                   QStringLiteral(".txt"));
    }); }).Comandos);
    par.Adicionar(nosso, piso);
    state.SetIterationTime(nosso);
  }
  par.Relatar(state);
  RelatarMetas(state, 1.5, 1, Mediana(comandos), Mediana(comandosPiso));
  state.SetLabel(QStringLiteral("10 aparelhos, %1 pedidos").arg(achados).toStdString());
}
BENCHMARK(RodadaOciosa)->Iterations(VezesBench(200))->UseManualTime()->Unit(benchmark::kMillisecond);

void CargaProdutosComFiguras(benchmark::State& state) {
  TFormProceda& p = *FormProceda;
  TTrocaHandheld troca(TTrocaHandheld::TVariante::Tablet);
  QDir().mkpath(troca.Pasta());
  const QString figuras = p.PastaPrograma() + QStringLiteral("/png/estoque");
  const QString pedido = troca.Pasta() + QStringLiteral("/pcpTAB1.txt");
  TConexao bare;
  p.CopiarConexaoRede(bare);
  TParPiso par;
  int linhas = 0;
  std::vector<double> comandos, comandosPiso;
  for (auto _ : state) {
    QFile f(pedido);
    f.open(QIODevice::WriteOnly);
    f.write("\r\n");
    f.close();
    const TPassoContado passo = MedirContando(p.VarnelRede, [&] { troca.CargaProdutoPocket(QStringLiteral("TAB1")); });
    const double nosso = passo.Segundos;
    comandos.push_back(passo.Comandos);
    double piso = 0;
    comandosPiso.push_back(MedirContando(p.VarnelRede, [&] { piso = MedirSegundos([&] {
      bare.Executar(QStringLiteral("insert into ") + TNucleoDados::TabelaLogDoMes(QDate::currentDate()) +
                    QStringLiteral(" (Sistema,Data,Usuario,Operacao,Detalhe,Empresa) values "
                                   "('Melvora',now(),'Bench','Melvora','Pocket Carga Produto','')"));
      TConsulta q(&bare);
      q.SetSQL(QStringLiteral("select codigo,descricao,precovenda,codimgtablet,imgtablet from estoque where "
                              "(tipoproduto='Produto' or tipoproduto='Serviço') and codigo<>'TXSERVICO' and "
                              "precovenda>0 and ativo<>'N' order by codigo"));
      q.Open();
      QStringList resposta;
      for (; !q.Eof(); q.Next()) {
        resposta << q.Fields(0).AsString() + q.Fields(1).AsString() + q.Fields(2).AsString();
        QImage figura;
        figura.loadFromData(q.Fields(4).AsBytes());
        GravarImagem(figuras + QStringLiteral("/prd") + q.Fields(3).AsString() + QStringLiteral(".png"), figura, "PNG");
      }
      GravarArquivoInteiro(troca.Pasta() + QStringLiteral("/rcpPISO.txt"), ArquivoCp1252(resposta));
      linhas = int(resposta.size());
    }); }).Comandos);
    par.Adicionar(nosso, piso);
    state.SetIterationTime(nosso);
  }
  par.Relatar(state);
  RelatarMetas(state, 1.5, 2, Mediana(comandos), Mediana(comandosPiso));
  state.SetLabel(QStringLiteral("%1 produtos na carga").arg(linhas).toStdString());
}
BENCHMARK(CargaProdutosComFiguras)->Iterations(VezesBench(7))->UseManualTime()->Unit(benchmark::kMillisecond);

// A product's picture as the register stores it: 64x64, a colour and a
// stripe of its own.
QByteArray FiguraDoProduto(int i) {
  QImage figura(64, 64, QImage::Format_RGB32);
  figura.fill(QColor::fromHsv(i * 37 % 360, 160, 220));
  QPainter pintor(&figura);
  pintor.fillRect(0, i % 48, 64, 16, Qt::white);
  pintor.end();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  figura.save(&buffer, "PNG");
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("benchhandheld"), g_pastaHandheld, [](TFormProceda& p) {
    p.ApelidoUsuario.Text = QStringLiteral("BENCH");
    p.NumeroCaixa.Text = QStringLiteral("01");
    TGenericoDb db;
    db.CriaPocketOf();
    db.CriaLog();  // the month's event table, as the program's start makes it
    QStringList linhas;
    for (int i = 1; i <= 10; ++i) linhas << QStringLiteral("('TAB%1','Melvora')").arg(i);
    linhas << QStringLiteral("('VENDAS1','Vendas')");
    p.VarnelRede.Executar(QStringLiteral("insert into pocketof (pocket,modulo) values ") + linhas.join(QLatin1Char(',')));
    db.CriaEstoque();
    const int produtos = TamanhoBench(3000, 30);
    for (int i = 1; i <= produtos; ++i) {
      TConsulta q(&p.VarnelRede);
      q.SetSQL(QStringLiteral("insert into estoque (empresa,codigo,descricao,unidade,precovenda,tipoproduto,ativo,"
                              "codimgtablet,imgtablet) values ('',:c,:d,'UN',:p,'Produto','S',:i,:f)"));
      q.ParamByName(QStringLiteral("c")) = QString::number(i);
      q.ParamByName(QStringLiteral("d")) = QStringLiteral("PRODUTO %1 DO CARDAPIO").arg(i);
      q.ParamByName(QStringLiteral("p")) = 5 + i % 100;
      // Three-character picture codes: base 36 of the product's number.
      q.ParamByName(QStringLiteral("i")) = QString::number(i, 36).toUpper().rightJustified(3, QLatin1Char('0'));
      q.ParamByName(QStringLiteral("f")) = FiguraDoProduto(i);
      q.ExecSQL();
    }
  });
}
