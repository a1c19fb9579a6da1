#include "comando_observado.h"

#include <dlfcn.h>

std::function<void(st_mysql*, const QByteArray&)>& ComandoObservado() {
  static std::function<void(st_mysql*, const QByteArray&)> observador;
  return observador;
}

// The program's own symbol is found first; the library's is reached through
// the dynamic linker.
extern "C" int mysql_real_query(st_mysql* mysql, const char* sql, unsigned long tamanho) {
  using Consulta = int (*)(st_mysql*, const char*, unsigned long);
  static const Consulta propria = reinterpret_cast<Consulta>(dlsym(RTLD_NEXT, "mysql_real_query"));
  static bool observando = false;
  if (!observando && ComandoObservado()) {
    observando = true;
    ComandoObservado()(mysql, QByteArray(sql, int(tamanho)));
    observando = false;
  }
  return propria(mysql, sql, tamanho);
}
