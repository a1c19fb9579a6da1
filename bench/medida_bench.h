// What every benchmark shares: a path measured next to its floor (the same
// necessary work done bare, in turns with the path in the same run), and the
// test run's way of running a benchmark: once, on a tiny size, so that a
// broken benchmark fails the run; its times are never judged there.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <time.h>

// Every benchmark source is built into one program, varnel-bench
// (bench/programa), which runs one source's benchmarks, named on its command
// line or by the name it was started under (bin/bench_<source>). The sources
// compile in batches, each in a namespace of its own (varnel_bench_<source>,
// its main that namespace's) with VARNEL_BENCH_ID defined to its name; its
// BENCHMARK()s are kept aside under that name and registered only when that
// source's benchmarks run.
using BenchmarksDaFonte = std::map<std::string, std::vector<benchmark::internal::Benchmark*>>;
inline BenchmarksDaFonte& BenchmarksGuardados() {
  static BenchmarksDaFonte guardados;
  return guardados;
}
inline benchmark::internal::Benchmark* GuardarBenchmark(const char* fonte, benchmark::internal::Benchmark* b) {
  BenchmarksGuardados()[fonte].push_back(b);
  return b;
}
// The source whose benchmarks run (set by the program before its main).
inline std::string& FonteBenchEscolhida() {
  static std::string fonte;
  return fonte;
}
#define VARNEL_BENCH_TEXTO2(a) #a
#define VARNEL_BENCH_TEXTO(a) VARNEL_BENCH_TEXTO2(a)
#undef BENCHMARK
#define BENCHMARK(n)                                                                    \
  BENCHMARK_PRIVATE_DECLARE(n) = ::GuardarBenchmark(VARNEL_BENCH_TEXTO(VARNEL_BENCH_ID), \
                                                    new ::benchmark::internal::FunctionBenchmark(#n, n))

// The test run sets VARNEL_BENCH_MINI: each benchmark once, on its tiny size.
inline bool BenchMini() {
  static const bool mini = std::getenv("VARNEL_BENCH_MINI") != nullptr;
  return mini;
}
// `normal`, or `mini` in the test run ("TamanhoBench(30000, 300)" products).
inline int TamanhoBench(int normal, int mini) { return BenchMini() ? mini : normal; }
// The rounds of a benchmark: `n`, or one in the test run.
inline int VezesBench(int n) { return BenchMini() ? 1 : n; }

// Seconds a piece of work takes.
inline double MedirSegundos(const std::function<void()>& f) {
  const auto inicio = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
}

// The processor time this thread has used so far, in seconds: on a shared
// machine the wall time of a piece of work grows with every other process
// that takes the processor from it, its processor time hardly.
inline double SegundosCpuDaThread() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}
// The processor time this thread spends on a piece of work.
inline double MedirSegundosCpu(const std::function<void()>& f) {
  const double inicio = SegundosCpuDaThread();
  f();
  return SegundosCpuDaThread() - inicio;
}

// The middle of some measurements (the upper one of the two middles of an
// even count; 0 for none).
inline double Mediana(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// A path and its floor, one round of each after the other, so that both meet
// the same load of the machine. Reports the medians of both (in
// milliseconds), the ratio of the medians ("x_piso") and the range of the
// rounds' own ratios ("x_piso_min", "x_piso_max"); with a prefix, the
// counters of a second pair of the same benchmark ("paf_x_piso").
class TParPiso {
public:
  void Adicionar(double caminhoSegundos, double pisoSegundos) {
    m_caminho.push_back(caminhoSegundos);
    m_piso.push_back(pisoSegundos);
  }
  // One round: the floor, then the path.
  void Medir(const std::function<void()>& caminho, const std::function<void()>& piso) {
    const double p = MedirSegundos(piso);
    Adicionar(MedirSegundos(caminho), p);
  }
  // One round the other way round: the path, then the floor (a floor that
  // needs or undoes what the path did).
  void MedirCaminhoPrimeiro(const std::function<void()>& caminho, const std::function<void()>& piso) {
    const double c = MedirSegundos(caminho);
    Adicionar(c, MedirSegundos(piso));
  }
  double Caminho() const { return Mediana(m_caminho); }
  double Piso() const { return Mediana(m_piso); }
  double Razao() const { return Piso() > 0 ? Caminho() / Piso() : 0; }
  // `porUnidade` divides the times (per item, per call).
  void Relatar(benchmark::State& s, const std::string& prefixo = std::string(), double porUnidade = 1) const {
    double menor = 0, maior = 0;
    for (size_t i = 0; i < m_caminho.size(); ++i) {
      if (m_piso[i] <= 0) continue;
      const double r = m_caminho[i] / m_piso[i];
      menor = menor == 0 ? r : std::min(menor, r);
      maior = std::max(maior, r);
    }
    s.counters[prefixo + "ms"] = Caminho() * 1000 / porUnidade;
    s.counters[prefixo + "piso_ms"] = Piso() * 1000 / porUnidade;
    s.counters[prefixo + "x_piso"] = Razao();
    s.counters[prefixo + "x_piso_min"] = menor;
    s.counters[prefixo + "x_piso_max"] = maior;
  }

private:
  std::vector<double> m_caminho, m_piso;
};

// The goals a benchmark states, beside what it measured against them, as
// counters of its row (bench/todos.sh reads them): the statements one
// operation sent ("comandos") and its necessary floor's ("comandos_piso"),
// the ratio to that floor the path must stay within ("meta_x_piso", the row's
// "x_piso" measured by TParPiso) and the statements it may send
// ("meta_comandos"). With a prefix, those of a second pair of the same row.
inline void RelatarMetas(benchmark::State& s, double metaRazao, double metaComandos, double comandos,
                         double comandosPiso, const std::string& prefixo = std::string()) {
  s.counters[prefixo + "comandos"] = comandos;
  s.counters[prefixo + "comandos_piso"] = comandosPiso;
  s.counters[prefixo + "meta_x_piso"] = metaRazao;
  s.counters[prefixo + "meta_comandos"] = metaComandos;
}

// Work left for the end of the run (the test run's databases dropped).
inline std::vector<std::function<void()>>& AoTerminarBench() {
  static std::vector<std::function<void()>> tarefas;
  return tarefas;
}

// Runs the registered benchmarks; 1 when one of them stopped with an error
// (a broken benchmark fails the test run). In the test run no benchmark
// repeats itself to fill a minimum time.
inline int RodarBenchmarks(int argc, char** argv) {
  class Relator : public benchmark::ConsoleReporter {
  public:
    bool Falhou = false;
    void ReportRuns(const std::vector<Run>& runs) override {
      for (const Run& r : runs)
        if (r.error_occurred) Falhou = true;
      ConsoleReporter::ReportRuns(runs);
    }
  };
  // The chosen source's benchmarks go to the library, which owns them from
  // then on; the other sources' are not run and are freed here.
  for (const auto& [fonte, benchmarks] : BenchmarksGuardados())
    for (benchmark::internal::Benchmark* b : benchmarks) {
      if (fonte == FonteBenchEscolhida())
        benchmark::internal::RegisterBenchmarkInternal(b);
      else
        delete b;
    }
  BenchmarksGuardados().clear();
  std::vector<char*> args(argv, argv + argc);
  static char minimo[] = "--benchmark_min_time=0.000000001";
  if (BenchMini()) args.push_back(minimo);
  int n = int(args.size());
  benchmark::Initialize(&n, args.data());
  Relator relator;
  // A benchmark that cannot be measured as it stands (a floor's window not
  // on the screen) throws: the run fails, and still ends as a run ends (its
  // server stopped, its folder removed), leaving nothing behind.
  bool interrompido = false;
  try {
    benchmark::RunSpecifiedBenchmarks(&relator);
  } catch (const std::exception& e) {
    fprintf(stderr, "%s\n", e.what());
    interrompido = true;
  }
  benchmark::Shutdown();
  for (const auto& t : AoTerminarBench()) t();
  AoTerminarBench().clear();
  return relator.Falhou || interrompido ? 1 : 0;
}
