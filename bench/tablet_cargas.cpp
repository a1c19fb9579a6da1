// The tablets' two big loads, 30k customers and 20k products read and
// written as their answer files, next to their necessary floor written bare
// in turns: the same one select, each row's line made straight from the
// server's bytes as the file's layout wants it (the text fields kept to the
// characters a tablet takes, accents taken off, cut and filled to their
// widths, the amounts in the tablet's form) and the lines written to a file;
// 1 statement. The two files are the same bytes (checked each round).
// Goals: within 1.5x, 1 statement a load, each under 5 s.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "bench_servidor.h"
#include "exchange/dados/tablet_dados.h"
#include "medida_bench.h"
#include "par_comandos.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "shared/regras/cp1252.h"

namespace {

const int kClientes = TamanhoBench(30000, 300);
const int kProdutos = TamanhoBench(20000, 200);
QString g_pastaTablet;

void tabletEmLotes(int n, const std::function<QString(int)>& linha, const QString& cabeca) {
  QStringList lote;
  for (int i = 0; i < n; ++i) {
    lote << linha(i);
    if (lote.size() == 1000 || i == n - 1) {
      FormProceda->VarnelRede.Executar(cabeca + lote.join(QLatin1Char(',')));
      lote.clear();
    }
  }
}

void tabletGravar(const QString& arquivo, const QStringList& linhas) {
  QFile f(arquivo);
  f.open(QIODevice::WriteOnly);
  f.write(ArquivoCp1252(linhas));
}

// What a Latin-1 byte of a text field becomes in a tablet's file: the
// apostrophe dropped (0), an accented letter without its accent, what a
// tablet does not take a blank.
const std::array<char, 256>& tabelaPisoTablet() {
  static const std::array<char, 256> t = [] {
    std::array<char, 256> r{};
    for (int b = 0; b < 256; ++b) {
      const bool valido = (b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || b == ' ' ||
                          b == '@' || b == '.' || b == '-' || b == '_';
      r[size_t(b)] = valido ? char(b) : ' ';
    }
    r['\''] = 0;
    const char* de = "\xe1\xe3\xe2\xe0\xc1\xc3\xc2\xc0\xe9\xea\xc9\xca\xed\xec\xcd\xce\xf3\xf5\xf4\xf2\xd3\xd5\xd4\xd2"
                     "\xfa\xf9\xfc\xda\xd9\xdc\xe7\xc7";
    const char* para = "aaaaAAAAeeEEiiIIooooOOOOuuuUUUcC";
    for (int i = 0; de[i]; ++i) r[static_cast<unsigned char>(de[i])] = para[i];
    return r;
  }();
  return t;
}

// A text field kept to what a tablet takes, blanks off both ends.
QByteArray filtroPiso(const QByteArray& b) {
  const auto& t = tabelaPisoTablet();
  QByteArray r;
  r.reserve(b.size());
  for (char c : b)
    if (const char m = t[static_cast<unsigned char>(c)]) r += m;
  qsizetype i = 0, f = r.size();
  while (i < f && r[i] == ' ') ++i;
  while (f > i && r[f - 1] == ' ') --f;
  return r.mid(i, f - i);
}
void encher(QByteArray& linha, const QByteArray& texto, qsizetype largura) {
  linha += texto;
  if (texto.size() < largura) linha.append(largura - texto.size(), ' ');
}
// Cut to `largura`, blanks off both ends, filled to `largura`.
void cortado(QByteArray& linha, const QByteArray& texto, qsizetype largura) {
  encher(linha, texto.left(largura).trimmed(), largura);
}
// 1.234,56 (whole centavos).
QByteArray valorPiso(double v) {
  const long long centavos = std::llround(v * 100);
  char digitos[32];
  const int n = std::snprintf(digitos, sizeof digitos, "%lld", std::llabs(centavos) / 100);
  QByteArray r = centavos < 0 ? QByteArray("-") : QByteArray();
  for (int i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) r += '.';
    r += digitos[i];
  }
  char resto[8];
  std::snprintf(resto, sizeof resto, ",%02lld", std::llabs(centavos) % 100);
  return r + resto;
}

void gravarPiso(const QString& arquivo, const QByteArray& bytes) {
  QFile f(arquivo);
  f.open(QIODevice::WriteOnly);
  f.write(bytes);
}

void pisoClientes(TConexao& c, const QString& arquivo) {
  TConsulta q(&c);
  q.SetSQL(QStringLiteral("select fantasia,foneresidencial,fonecomercial,email,limitecredito from cliente "
                          "order by fantasia"));
  q.Open();
  QByteArray b;
  b.reserve(qsizetype(q.RecordCount()) * 137);
  for (; !q.Eof(); q.Next()) {
    const QByteArray nome = filtroPiso(q.Fields(0).AsBytes());
    if (nome.size() < 3) continue;
    QByteArray fones = filtroPiso(q.Fields(1).AsBytes());
    const QByteArray comercial = q.Fields(2).AsBytes();
    if (!comercial.isEmpty()) {
      if (!fones.isEmpty()) fones += ',';
      fones += filtroPiso(comercial);
    }
    encher(b, nome, 60);
    cortado(b, fones, 25);
    cortado(b, filtroPiso(q.Fields(3).AsBytes()), 40);
    encher(b, valorPiso(std::strtod(q.Fields(4).AsBytes().constData(), nullptr)), 10);
    b += "\r\n";
  }
  gravarPiso(arquivo, b);
}

void pisoProdutos(TConexao& c, const QString& arquivo) {
  TConsulta q(&c);
  q.SetSQL(QStringLiteral("select codigo,codigofornecedor,descricao,unidade,saldo,precovenda from estoque "
                          "where empresa='LOJA01' and precovenda>0 and ativo='S' order by codigo"));
  q.Open();
  QByteArray b;
  b.reserve(qsizetype(q.RecordCount()) * 133);
  char numero[64];
  for (; !q.Eof(); q.Next()) {
    const QByteArray texto = filtroPiso(q.Fields(2).AsBytes().left(80));
    if (texto.isEmpty()) continue;
    const QByteArray codigo = filtroPiso(q.Fields(0).AsBytes());
    const QByteArray fornecedor = q.Fields(1).AsBytes();
    encher(b, fornecedor.trimmed().isEmpty() ? codigo : filtroPiso(fornecedor), 22);
    encher(b, codigo, 11);
    encher(b, texto, 80);
    encher(b, q.Fields(3).AsBytes().left(3), 3);
    // The balance with its four decimals, trailing zeros and point off.
    int n = std::snprintf(numero, sizeof numero, "%.4f", std::strtod(q.Fields(4).AsBytes().constData(), nullptr));
    while (n > 0 && (numero[n - 1] == '0' || numero[n - 1] == '.')) {
      const bool ponto = numero[--n] == '.';
      if (ponto) break;
    }
    for (int i = 0; i < n; ++i)
      if (numero[i] == '.') numero[i] = ',';
    encher(b, QByteArray(numero, n), 6);
    std::snprintf(numero, sizeof numero, "%9.2f", std::strtod(q.Fields(5).AsBytes().constData(), nullptr));
    b += numero;
    b += "\r\n";
  }
  gravarPiso(arquivo, b);
}

QByteArray lerArquivoTablet(const QString& arquivo) {
  QFile f(arquivo);
  f.open(QIODevice::ReadOnly);
  return f.readAll();
}

TTabletDados tabletDados() { return TTabletDados(FormProceda->VarnelRede, TContextoTablet{}); }

void MedirCarga(benchmark::State& state, const std::function<void(const QString&)>& caminho,
                const std::function<void(TConexao&, const QString&)>& piso) {
  TConexao bare;
  bare.CopiarDe(FormProceda->VarnelRede);
  bare.Connect();
  const QString doCaminho = g_pastaTablet + QStringLiteral("/caminho.txt"), doPiso = g_pastaTablet + QStringLiteral("/piso.txt");
  TParComandos par(FormProceda->VarnelRede);
  for (auto _ : state) {
    par.Medir([&] { caminho(doCaminho); }, [&] { piso(bare, doPiso); });
    if (lerArquivoTablet(doCaminho) != lerArquivoTablet(doPiso)) state.SkipWithError("the floor's file is not the load's");
  }
  par.Relatar(state, 1.5, 1);
  state.counters["bytes"] = double(lerArquivoTablet(doCaminho).size());
}

void CargaDeClientes(benchmark::State& state) {
  FormProceda->VarnelRede.Executar(QStringLiteral("delete from cliente"));
  tabletEmLotes(kClientes, [](int i) {
    return QStringLiteral("('CLIENTE %1 DA SILVA %4','3333-%2','9999-%2','cliente%1@x.com',%3)")
        .arg(i)
        .arg(i % 10000, 4, 10, QLatin1Char('0'))
        .arg(i % 5000)
        .arg(i % 3 ? QStringLiteral("JOÃO") : QStringLiteral("D''ÁVILA"));
  }, QStringLiteral("insert into cliente (fantasia,foneresidencial,fonecomercial,email,limitecredito) values "));
  MedirCarga(
      state, [](const QString& arquivo) { tabletGravar(arquivo, tabletDados().CargaClientes()); }, pisoClientes);
}

void CargaDeProdutos(benchmark::State& state) {
  FormProceda->VarnelRede.Executar(QStringLiteral("delete from estoque"));
  tabletEmLotes(kProdutos, [](int i) {
    return QStringLiteral("('P%1','LOJA01','%4','PRODUTO NUMERO %1 COM DESCRIÇÃO','UN',%2,%3.5,'S')")
        .arg(i)
        .arg(i % 90 + (i % 4) * 0.25)
        .arg(1 + i % 900)
        .arg(i % 2 ? QStringLiteral("R%1").arg(i) : QString());
  }, QStringLiteral("insert into estoque (codigo,empresa,codigofornecedor,descricao,unidade,saldo,precovenda,ativo) values "));
  MedirCarga(
      state,
      [](const QString& arquivo) { tabletGravar(arquivo, tabletDados().CargaProdutos(QStringLiteral("LOJA01"))); },
      pisoProdutos);
}

BENCHMARK(CargaDeClientes)->Iterations(VezesBench(5))->Unit(benchmark::kMillisecond);
BENCHMARK(CargaDeProdutos)->Iterations(VezesBench(5))->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return RodarBenchmarksComServidor(argc, argv, QStringLiteral("benchtablet"), g_pastaTablet, [](TFormProceda&) {
    TGenericoDb db;
    db.CriaCliente(nullptr);
    db.CriaEstoque(nullptr);
  });
}
