// varnel-nomes LISTS SOURCE_ROOT BUILD_FOLDER: reads the lists the build
// writes of every library and program (their sources and the libraries they
// link) and names each type, function or variable defined in two files
// where it must be defined once. Exits 1 when it finds one.
#include <cstdio>

#include "varredura_nomes.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: varnel-nomes LISTS SOURCE_ROOT BUILD_FOLDER\n");
    return 2;
  }
  const std::string raiz = argv[2];
  const std::vector<nomes::Alvo> alvos = nomes::LerListas(argv[1], raiz, argv[3]);
  if (alvos.empty()) {
    std::fprintf(stderr, "no target lists in %s\n", argv[1]);
    return 2;
  }
  nomes::Verificador verificador({raiz + "/src", raiz + "/tests"});
  const std::vector<nomes::Conflito> conflitos = verificador.Verificar(alvos);
  for (const nomes::Conflito& c : conflitos) {
    std::printf("%s %s defined in %zu files (%s):\n", c.interna ? "file-local name" : "external name", c.nome.c_str(),
                c.lugares.size(), c.onde.c_str());
    for (const std::string& l : c.lugares) std::printf("  %s\n", l.c_str());
  }
  std::printf("%zu targets read, %zu names defined more than once\n", alvos.size(), conflitos.size());
  return conflitos.empty() ? 0 : 1;
}
