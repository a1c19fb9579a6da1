// The fiscal printer layer's start-of-day work, on a private database server
// of its own: the stock snapshot `estimgpaf` of 30,000 products next to its
// necessary floor, in turns: the snapshot table made anew and the same rows
// copied into it bare by one "insert ... select" with their digests (3
// statements, and the terminal's fiscal identification read for the
// digests: 4; goals: within 1.5x and the floor's statements; the whole
// routine is reported too, with the hub's one-second "Criando" notice); and
// the signed list of executables ArqMD5.txt of a 50 MB program file next to
// its floor: the program file's MD5 taken in this process over the file read
// whole and the list's four lines written (goal within 1.5x; the list's
// signature and its own digest's record are the path's alone, so the floor
// is the lower).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <memory>

#include "bench_servidor.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/identidade_ecf.h"
#include "platform/banco.h"
#include "platform/servidor_privado.h"
#include "schema/generico_db.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"

namespace {

const int kProdutos = TamanhoBench(30000, 1000);
constexpr qint64 kTamanhoPrograma = 50LL * 1024 * 1024;

QString g_pasta;

double medir(const std::function<void()>& f) { return MedirSegundos(f); }

void prepararEstoque() {
  TFormProceda& p = *FormProceda;
  TGenericoDb modulo;
  modulo.CriaEstoque();
  p.VarnelRede.Executar(QStringLiteral("delete from estoque"));
  for (int bloco = 0; bloco < kProdutos; bloco += 1000) {
    QStringList linhas;
    for (int i = bloco; i < bloco + 1000; ++i)
      linhas << QStringLiteral("('LOJA','%1','PRODUTO %1',%2,'T',17,%3,'2026-01-02','UN','S','N','S','N','A')")
                    .arg(i)
                    .arg(i % 97)
                    .arg(1 + i % 50);
    p.VarnelRede.Executar(QStringLiteral("insert into estoque (empresa,codigo,descricao,saldo,tributaria,icms,"
                                         "precovenda,atualizado,unidade,CobrarIcms,CobrarIcmsSubstituicao,ativo,"
                                         "indic_producao,indic_arredondamento) values ") +
                          linhas.join(QLatin1Char(',')));
  }
}

void ImagemDoEstoque(benchmark::State& state) {
  prepararEstoque();
  TFormProceda& p = *FormProceda;
  TGrImpFiscal camada;
  ConfiguracaoEcf().Otm.clear();
  TParPiso par;
  double comandos = 0, comandosPiso = 0;
  for (auto _ : state) {
    // The routine with the hub's notice, whose "Criando ..." text holds the
    // screen for a second, and the rebuild alone next to its floor: the
    // same rows copied bare by one "insert ... select" with their digests.
    const double rotina = medir([&] { camada.CriarImagemEstoque(); });
    double imagem = 0;
    par.Medir([&] {
                const qint64 antes = ComandosRecebidos(p.VarnelRede);
                imagem = medir([&] { camada.ReconstruirImagemEstoque(); });
                comandos = double(ComandosRecebidos(p.VarnelRede) - antes - 1);
              },
              [&] {
                const qint64 antes = ComandosRecebidos(p.VarnelRede);
                // The terminal's fiscal identification, which ends each row's digest.
                TConsulta serie(&p.VarnelLocal);
                serie.SetSQL(QStringLiteral("select identificacaofiscal from configgrl limit 0,1"));
                serie.Open();
                p.VarnelRede.Executar(QStringLiteral("drop table if exists estimgpuro"));
                p.VarnelRede.Executar(QStringLiteral("create table estimgpuro like estimgpaf"));
                p.VarnelRede.Executar(QStringLiteral(
                    "insert into estimgpuro (empresa,codigo,descricao,saldo,tributaria,icms,precovenda,atualizado,md5,"
                    "unidade,CobrarIcms,CobrarIcmsSubstituicao,ativo,indic_producao,indic_arredondamento) select "
                    "empresa,codigo,descricao,saldo,tributaria,icms,precovenda,now(),md5(concat(coalesce(codigo,''),"
                    "coalesce(descricao,''),coalesce(saldo,''),now(),coalesce(tributaria,''),coalesce(icms,''),"
                    "coalesce(precovenda,''),") +
                    TextoSql(serie.Fields(0).AsString()) +
                    QStringLiteral(")),unidade,CobrarIcms,CobrarIcmsSubstituicao,ativo,indic_producao,"
                                   "indic_arredondamento from estoque"));
                comandosPiso = double(ComandosRecebidos(p.VarnelRede) - antes - 1);
              });
    state.SetIterationTime(imagem);
    state.counters["ms_rotina_com_aviso"] = rotina * 1000;
  }
  par.Relatar(state);
  RelatarMetas(state, 1.5, 4, comandos, comandosPiso);
  TConsulta q(&p.VarnelRede);
  q.SetSQL(QStringLiteral("select count(*) from estimgpaf where length(md5)=32"));
  q.Open();
  if (q.Fields(0).AsInteger() != kProdutos) state.SkipWithError("snapshot incomplete");
}

void ArquivoMd5(benchmark::State& state) {
  const QString programa = QDir(g_pasta).filePath(QStringLiteral("programa.exe"));
  {
    QFile f(programa);
    f.open(QIODevice::WriteOnly);
    QByteArray bloco(1 << 20, Qt::Uninitialized);
    for (qint64 i = 0; i < kTamanhoPrograma / bloco.size(); ++i) {
      for (int j = 0; j < bloco.size(); ++j) bloco[j] = char((i * 31 + j * 7) & 0xff);
      f.write(bloco);
    }
  }
  TGrImpFiscal camada;
  TParPiso par;
  for (auto _ : state) {
    const QString lista = QDir(g_pasta).filePath(QStringLiteral("piso_ArqMD5.txt"));
    for (int rodada = 0; rodada < VezesBench(3); ++rodada) {
      par.Medir([&] { camada.GravarArquivoMd5(programa); },
              [&] {
                QFile f(programa);
                f.open(QIODevice::ReadOnly);
                QCryptographicHash md5(QCryptographicHash::Md5);
                md5.addData(&f);
                QFile saida(lista);
                saida.open(QIODevice::WriteOnly | QIODevice::Truncate);
                saida.write("N1" + QByteArray(92, ' ') + "\r\nN2" + QByteArray(70, ' ') + "\r\nN3programa.exe" +
                            QByteArray(38, ' ') + md5.result().toHex().toUpper() + "\r\nN9" + QByteArray(34, ' ') +
                            "\r\n");
              });
    }
    const double md5sum = medir([&] {
      QProcess p;
      p.start(QStringLiteral("md5sum"), {programa});
      p.waitForFinished(-1);
    });
    state.SetIterationTime(par.Caminho());
    state.counters["ms_md5sum"] = md5sum * 1000;
  }
  par.Relatar(state);
  RelatarMetas(state, 1.5, 0, 0, 0);
}

BENCHMARK(ImagemDoEstoque)->Iterations(VezesBench(3))->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ArquivoMd5)->Iterations(VezesBench(1))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("benchfiscal"), g_pasta, [](TFormProceda& p) {
    // The terminal's fiscal identification, which ends each snapshot row's digest.
    p.VarnelLocal.Executar(QStringLiteral("create table if not exists configgrl (recno int auto_increment primary "
                                          "key, identificacaofiscal varchar(20), otm varchar(5))"));
    p.VarnelLocal.Executar(QStringLiteral("insert into configgrl (identificacaofiscal,otm) values ('BE0101','')"));
  });
}
