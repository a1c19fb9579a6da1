#include "morte_no_comando.h"

#include <dlfcn.h>
#include <poll.h>

#include <atomic>
#include <csignal>
#include <cstring>
#include <string>

// The client library's handle, as the library declares it.
struct st_mysql;

namespace {

std::atomic<bool> g_morteArmada{false};
std::atomic<int> g_morteContados{0};
int g_mortePonto = 0;
// Counting waits for a statement holding this text (empty: counts at once).
std::string g_morteInicio;
// Counting ends after a statement holding this text (empty: never).
std::string g_morteFim;

template <typename F>
F funcaoDaBiblioteca(const char* nome) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, nome));
}

}  // namespace

namespace MorteNoComando {

void Armar(int ponto) {
  g_mortePonto = ponto;
  g_morteContados = 0;
  g_morteInicio.clear();
  g_morteFim.clear();
  g_morteArmada = true;
}

void ArmarAPartirDe(int ponto, const char* trecho) {
  Armar(ponto);
  g_morteInicio = trecho;
}

void ArmarEntre(int ponto, const char* inicio, const char* fim) {
  ArmarAPartirDe(ponto, inicio);
  g_morteFim = fim;
}

void Desarmar() { g_morteArmada = false; }

int Contados() { return g_morteContados; }

}  // namespace MorteNoComando

// Replaces the library's call for this program (the program's own symbol is
// found first); the library's is reached through the dynamic linker.
extern "C" int mysql_real_query(st_mysql* mysql, const char* sql, unsigned long tamanho) {
  using Consulta = int (*)(st_mysql*, const char*, unsigned long);
  static const Consulta propria = funcaoDaBiblioteca<Consulta>("mysql_real_query");
  if (g_morteArmada && !g_morteInicio.empty() &&
      std::string(sql, tamanho).find(g_morteInicio) != std::string::npos)
    g_morteInicio.clear();
  if (g_morteArmada && g_morteInicio.empty()) {
    const int n = ++g_morteContados;
    // The last statement counted: the kill points of its own, then no more.
    if (!g_morteFim.empty() && std::string(sql, tamanho).find(g_morteFim) != std::string::npos)
      g_morteArmada = false;
    if (g_mortePonto == 2 * n - 1) std::raise(SIGKILL);
    if (g_mortePonto == 2 * n) {
      // Sent, and answered by the server, but never read.
      static const Consulta enviar = funcaoDaBiblioteca<Consulta>("mysql_send_query");
      using Soquete = int (*)(st_mysql*);
      static const Soquete soquete = funcaoDaBiblioteca<Soquete>("mysql_get_socket");
      if (enviar(mysql, sql, tamanho) == 0) {
        pollfd p{soquete(mysql), POLLIN, 0};
        poll(&p, 1, 30000);
      }
      std::raise(SIGKILL);
    }
  }
  return propria(mysql, sql, tamanho);
}
