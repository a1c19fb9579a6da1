// The backup of 1,000,000 `recpag` rows into its zip archive and its
// restore, next to the floor measured in the same run: the dump a careful
// hand would take of the table with the same durability and bytes (a bare
// `mariadb-dump --single-transaction` with the options the data needs:
// blobs in hexadecimal, the full character set, no locks, no triggers)
// zipped at the same level, and a bare `mariadb` load of that dump. Goals:
// within 1.2x each way, and the floor's statements (the same client's).
#include <QFile>
#include <QProcess>
#include <functional>
#include <memory>

#include "bench_servidor.h"
#include "platform/zip.h"
#include "schema/generico_db.h"
#include "tabelas/dados/backup_tabelas.h"

namespace {

const int kTitulos = TamanhoBench(1000000, 3000);

QString g_pasta;

// The floor's own option file (the root user of the private server, no password).
QString opcoes(const TAcessoFerramentas& a) {
  const QString arquivo = g_pasta + QStringLiteral("/piso.cnf");
  QFile f(arquivo);
  f.open(QIODevice::WriteOnly | QIODevice::Truncate);
  f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  QByteArray t = "[client]\nuser=" + a.Usuario.toUtf8() + "\n";
  if (!a.Socket.isEmpty())
    t += "socket=" + a.Socket.toUtf8() + "\n";
  else
    t += "host=" + a.Host.toUtf8() + "\nport=" + QByteArray::number(a.Porta) + "\n";
  f.write(t);
  return QStringLiteral("--defaults-extra-file=") + arquivo;
}

bool rodar(const QString& programa, const QStringList& args, const QString& entrada, const QString& saida) {
  QProcess p;
  if (!entrada.isEmpty()) p.setStandardInputFile(entrada);
  if (!saida.isEmpty()) p.setStandardOutputFile(saida);
  p.start(programa, args);
  p.waitForFinished(-1);
  return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// The statements the server received during `passo`.
double comandosDe(const std::function<void()>& passo) {
  TConexao& c = FormProceda->VarnelRede;
  const qint64 antes = ComandosRecebidos(c);
  passo();
  return double(ComandosRecebidos(c) - antes - 1);
}

void Backup(benchmark::State& state) {
  const TAcessoFerramentas a = TAcessoFerramentas::DaConexao(FormProceda->VarnelRede);
  TParPiso par;
  double comandos = 0, comandosPiso = 0;
  for (auto _ : state) {
    const QString sql = g_pasta + QStringLiteral("/piso/recpag.sql"), zip = g_pasta + QStringLiteral("/piso/recpag.zip");
    QDir().mkpath(g_pasta + QStringLiteral("/piso"));
    QFile::remove(zip);
    QString erro;
    bool ok = false;
    par.Medir([&] {
      comandos = comandosDe([&] {
        ok = CopiarTabela(a, QStringLiteral("recpag"), g_pasta + QStringLiteral("/backup"), g_pasta + QStringLiteral("/tmp"),
                          &erro);
      });
    }, [&] {
      comandosPiso = comandosDe([&] {
        rodar(QStringLiteral("mariadb-dump"),
              {opcoes(a), QStringLiteral("--single-transaction"), QStringLiteral("--hex-blob"),
               QStringLiteral("--default-character-set=utf8mb4"), QStringLiteral("--skip-lock-tables"),
               QStringLiteral("--skip-triggers"), a.Banco, QStringLiteral("recpag")},
              QString(), sql);
      });
      ZipAdicionar(zip, sql);
    });
    if (!ok) state.SkipWithError(erro.toStdString().c_str());
    state.SetIterationTime(par.Caminho());
  }
  par.Relatar(state);
  RelatarMetas(state, 1.2, comandosPiso, comandos, comandosPiso);
}

void Restaura(benchmark::State& state) {
  const TAcessoFerramentas a = TAcessoFerramentas::DaConexao(FormProceda->VarnelRede);
  TParPiso par;
  double comandos = 0, comandosPiso = 0;
  for (auto _ : state) {
    QString erro;
    bool ok = false;
    par.Medir(
        [&] {
          comandos = comandosDe([&] {
            ok = RestaurarTabela(a, g_pasta + QStringLiteral("/backup/recpag.zip"), g_pasta + QStringLiteral("/tmp"), &erro);
          });
        },
        [&] {
          comandosPiso = comandosDe([&] {
            rodar(QStringLiteral("mariadb"), {opcoes(a), QStringLiteral("--batch"), a.Banco},
                  g_pasta + QStringLiteral("/piso/recpag.sql"), QString());
          });
        });
    if (!ok) state.SkipWithError(erro.toStdString().c_str());
    state.SetIterationTime(par.Caminho());
  }
  par.Relatar(state);
  RelatarMetas(state, 1.2, comandosPiso, comandos, comandosPiso);
}

BENCHMARK(Backup)->Iterations(VezesBench(3))->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Restaura)->Iterations(VezesBench(3))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  std::unique_ptr<TGenericoDb> modulo;
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("bench_backup_tabelas"), g_pasta, [&](TFormProceda& p) {
    modulo = std::make_unique<TGenericoDb>();
    modulo->CriaRecPag(nullptr);
    p.VarnelRede.Executar(QStringLiteral("insert into recpag (documento,tipo,datapagamento,valorreal,empresa) select "
                                         "concat('T',seq),3,date_add('2024-01-01',interval seq mod 366 day),seq/100,"
                                         "'LOJA' from seq_1_to_%1")
                              .arg(kTitulos));
  });
}
