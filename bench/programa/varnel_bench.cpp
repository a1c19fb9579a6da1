// The benchmarks' program: runs the benchmarks of one source of bench/,
// named by the name it was started under (bin/bench_<source>, a link to it)
// or by its first argument; the other arguments go to the benchmark
// library (--benchmark_filter and the like). Without a name it lists them.
//
//   build/bin/varnel-bench item_caixa
//   build/bin/bench_item_caixa --benchmark_filter=Pdv
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "medida_bench.h"
#include "lista_benchmarks.h"
#include "platform/fuso_horario.h"

namespace {

struct FonteBench {
  const char* nome;
  int (*principal)(int, char**);
};

const FonteBench kFontes[] = {VARNEL_BENCH_FONTES};

const FonteBench* acharFonte(const std::string& nome) {
  for (const FonteBench& f : kFontes)
    if (nome == f.nome) return &f;
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  PrepararFusoHorario();
  std::vector<char*> args(argv, argv + argc);
  std::string chamado = argc > 0 ? argv[0] : "";
  if (const auto barra = chamado.rfind('/'); barra != std::string::npos) chamado.erase(0, barra + 1);
  const FonteBench* fonte = nullptr;
  if (chamado.rfind("bench_", 0) == 0) {
    fonte = acharFonte(chamado.substr(6));
  } else if (argc > 1) {
    fonte = acharFonte(argv[1]);
    if (fonte) args.erase(args.begin() + 1);
  }
  if (!fonte) {
    if (argc > 1) std::fprintf(stderr, "no benchmark named %s\n", argv[1]);
    std::fprintf(stderr, "usage: %s <benchmark> [--benchmark_filter=...]\nbenchmarks:\n", argv[0]);
    for (const FonteBench& f : kFontes) std::fprintf(stderr, "  %s\n", f.nome);
    return 2;
  }
  FonteBenchEscolhida() = fonte->nome;
  args.push_back(nullptr);
  return fonte->principal(int(args.size()) - 1, args.data());
}
