// The floor of a PAF file built from the database: its selects sent by the
// bare client (`mysql_real_query`, `mysql_use_result`) and each row written
// straight into its record line as the layout asks: a text cut to its width
// and filled (with "?" when the row failed its check), the digits of a
// number zero-filled, an amount as digits with its implied decimals
// (rounded, zero-filled, refused when wider than its field), a date as
// "YYYYMMDD" and a time as "HHMMSS"; every line ended by CR LF. And the
// measure of a file against it: both give the file's bytes, which must be
// the same.
#pragma once

#include <mysql.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <stdexcept>

#include "bench_servidor.h"

// A row of the bare client, its fields by position (a null field reads as
// an empty text).
struct TLinhaBare {
  MYSQL_ROW Valores = nullptr;
  const unsigned long* Tamanhos = nullptr;
  bool Nulo(int i) const { return !Valores[i]; }
  const char* Texto(int i) const { return Valores[i] ? Valores[i] : ""; }
  unsigned long Tamanho(int i) const { return Valores[i] ? Tamanhos[i] : 0; }
  bool Igual(int i, char c) const { return Tamanho(i) == 1 && Valores[i][0] == c; }
};

// One select's rows streamed to `linha`; the rows. Throws on a failure.
inline int SelectBare(const QByteArray& sql, const std::function<void(const TLinhaBare&)>& linha) {
  MYSQL* m = FormProceda->VarnelRede.Handle();
  if (mysql_real_query(m, sql.constData(), sql.size()) != 0) throw std::runtime_error(mysql_error(m));
  MYSQL_RES* r = mysql_use_result(m);
  if (!r) throw std::runtime_error(mysql_error(m));
  int linhas = 0;
  TLinhaBare l;
  while ((l.Valores = mysql_fetch_row(r))) {
    l.Tamanhos = mysql_fetch_lengths(r);
    linha(l);
    ++linhas;
  }
  mysql_free_result(r);
  return linhas;
}

// A record line in the making, its fields appended in the layout's order.
class TRegistroBare {
public:
  explicit TRegistroBare(QByteArray& saida) : m_s(saida) {}
  TRegistroBare& Literal(const char* t) {
    m_s.append(t, qsizetype(strlen(t)));
    return *this;
  }
  // The first `largura` bytes, filled on the right with `enche`.
  TRegistroBare& Texto(const char* v, unsigned long n, int largura, char enche = ' ') {
    const qsizetype k = std::min<qsizetype>(qsizetype(n), largura);
    m_s.append(v, k);
    if (k < largura) m_s.append(largura - k, enche);
    return *this;
  }
  TRegistroBare& Texto(const TLinhaBare& l, int i, int largura, char enche = ' ') {
    return Texto(l.Texto(i), l.Tamanho(i), largura, enche);
  }
  // The same without its leading and trailing blanks.
  TRegistroBare& Aparado(const TLinhaBare& l, int i, int largura, char enche = ' ') {
    const char* v = l.Texto(i);
    unsigned long n = l.Tamanho(i);
    while (n > 0 && *v == ' ') ++v, --n;
    while (n > 0 && v[n - 1] == ' ') --n;
    return Texto(v, n, largura, enche);
  }
  // The digits of a text, zero-filled on the left.
  TRegistroBare& Digitos(const char* v, unsigned long n, int largura) {
    char d[64];
    int k = 0;
    for (unsigned long i = 0; i < n && k < int(sizeof d); ++i)
      if (v[i] >= '0' && v[i] <= '9') d[k++] = v[i];
    if (k > largura) throw std::runtime_error("number wider than its field");
    m_s.append(largura - k, '0');
    m_s.append(d, k);
    return *this;
  }
  TRegistroBare& Digitos(const TLinhaBare& l, int i, int largura) { return Digitos(l.Texto(i), l.Tamanho(i), largura); }
  // An amount (a negative one as zero) as digits with `casas` implied
  // decimals, rounded half away from zero, zero-filled.
  TRegistroBare& Valor(double valor, int largura, int casas = 2) {
    static const double potencias[] = {1, 10, 100, 1000, 10000};
    unsigned long long u = (unsigned long long)std::llround(std::max(0.0, valor) * potencias[casas]);
    char d[24];
    int k = int(sizeof d);
    do {
      d[--k] = char('0' + u % 10);
      u /= 10;
    } while (u);
    const int n = int(sizeof d) - k;
    if (n > largura) throw std::runtime_error("amount wider than its field");
    m_s.append(largura - n, '0');
    m_s.append(d + k, n);
    return *this;
  }
  TRegistroBare& Valor(const TLinhaBare& l, int i, int largura, int casas = 2) {
    return Valor(l.Nulo(i) ? 0.0 : strtod(l.Texto(i), nullptr), largura, casas);
  }
  // "YYYY-MM-DD..." as "YYYYMMDD" and "YYYY-MM-DD HH:MM:SS" as "HHMMSS"
  // (nothing for a null).
  TRegistroBare& Data(const TLinhaBare& l, int i) {
    if (l.Tamanho(i) < 10) return *this;
    const char* v = l.Texto(i);
    m_s.append(v, 4).append(v + 5, 2).append(v + 8, 2);
    return *this;
  }
  TRegistroBare& Hora(const TLinhaBare& l, int i) {
    if (l.Tamanho(i) < 19) return *this;
    const char* v = l.Texto(i) + 11;
    m_s.append(v, 2).append(v + 3, 2).append(v + 6, 2);
    return *this;
  }
  void Fim() { m_s.append("\r\n", 2); }

private:
  QByteArray& m_s;
};

// A file's bytes from the program (`arquivo`) and from its floor, in turns,
// `vezes` rounds, with the statements of each and the goals; the row fails
// when the two files differ. VARNEL_BENCH_ARQUIVOS names a folder that keeps
// the program's file as `nome`.
inline void MedirArquivoBare(benchmark::State& state, const QString& nome, const std::function<QByteArray()>& arquivo,
                             const std::function<QByteArray()>& piso, double metaComandos, int vezes = VezesBench(5)) {
  TConexao& c = FormProceda->VarnelRede;
  for (auto _ : state) {
    TParPiso par;
    QByteArray doCaminho, doPiso;
    double comandos = 0, comandosPiso = 0;
    for (int i = 0; i < vezes; ++i) {
      qint64 antes = ComandosRecebidos(c);
      const double p = MedirSegundos([&] { doPiso = piso(); });
      comandosPiso = double(ComandosRecebidos(c) - antes - 1);
      antes = ComandosRecebidos(c);
      par.Adicionar(MedirSegundos([&] { doCaminho = arquivo(); }), p);
      comandos = double(ComandosRecebidos(c) - antes - 1);
    }
    state.SetIterationTime(par.Caminho());
    par.Relatar(state);
    RelatarMetas(state, 1.5, metaComandos, comandos, comandosPiso);
    state.counters["linhas"] = double(doCaminho.count('\n'));
    if (const QString pasta = qEnvironmentVariable("VARNEL_BENCH_ARQUIVOS"); !pasta.isEmpty()) {
      QDir().mkpath(pasta);
      QFile f(QDir(pasta).filePath(nome));
      if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(doCaminho);
    }
    if (doCaminho != doPiso) state.SkipWithError("the floor's file differs from the program's");
  }
}
