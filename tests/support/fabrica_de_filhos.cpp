#include "support/fabrica_de_filhos.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QStyle>
#include <QThreadPool>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <exception>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

const qint64 kPreparar = 1, kFilho = 2;

bool escreverTudo(int fd, const void* dados, size_t tamanho) {
  const char* p = static_cast<const char*>(dados);
  while (tamanho > 0) {
    const ssize_t n = ::write(fd, p, tamanho);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    tamanho -= size_t(n);
  }
  return true;
}

bool lerTudo(int fd, void* dados, size_t tamanho) {
  char* p = static_cast<char*>(dados);
  while (tamanho > 0) {
    const ssize_t n = ::read(fd, p, tamanho);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    tamanho -= size_t(n);
  }
  return true;
}

bool escreverNumero(int fd, qint64 v) { return escreverTudo(fd, &v, sizeof v); }

bool lerNumero(int fd, qint64& v) { return lerTudo(fd, &v, sizeof v); }

bool escreverTexto(int fd, const QByteArray& t) {
  return escreverNumero(fd, t.size()) && escreverTudo(fd, t.constData(), size_t(t.size()));
}

bool lerTexto(int fd, QByteArray& t) {
  qint64 n = 0;
  if (!lerNumero(fd, n) || n < 0) return false;
  t.resize(qsizetype(n));
  return lerTudo(fd, t.data(), size_t(n));
}

// Reads what is there without waiting; false at the end of the pipe.
bool lerDisponivel(int fd, QByteArray& saida) {
  char bloco[4096];
  const ssize_t n = ::read(fd, bloco, sizeof bloco);
  if (n > 0) saida.append(bloco, n);
  return n > 0 || (n < 0 && errno == EINTR);
}

// The other threads of this process, by name ("" when there are none): no
// fork here while one lives (support/fabrica_de_filhos.h says why).
std::string outrasThreads() {
  std::string nomes;
  DIR* tarefas = ::opendir("/proc/self/task");
  if (!tarefas) return nomes;
  const long eu = ::syscall(SYS_gettid);
  while (const dirent* t = ::readdir(tarefas)) {
    if (t->d_name[0] == '.' || std::atol(t->d_name) == eu) continue;
    char nome[64] = "?";
    const std::string arquivo = std::string("/proc/self/task/") + t->d_name + "/comm";
    if (FILE* f = std::fopen(arquivo.c_str(), "r")) {
      if (std::fgets(nome, sizeof nome, f)) nome[std::strcspn(nome, "\n")] = '\0';
      std::fclose(f);
    }
    nomes += (nomes.empty() ? "" : ", ") + std::string(nome) + " (" + t->d_name + ')';
  }
  ::closedir(tarefas);
  return nomes;
}

// `outrasThreads` once Qt's pool of threads has let its threads go (they
// end when their work is done; an earlier test may have left them idle), a
// thread that has just been joined given a moment to leave the process's list.
std::string threadsAntesDoFork() {
  QThreadPool::globalInstance()->waitForDone();
  std::string threads = outrasThreads();
  for (int vez = 0; vez < 50 && !threads.empty(); ++vez) {
    ::usleep(2000);
    threads = outrasThreads();
  }
  return threads;
}

void usarAmbiente(const std::vector<QByteArray>& ambiente) {
  ::clearenv();
  for (const QByteArray& v : ambiente) ::putenv(::strdup(v.constData()));
}

// Every socket inherited (the waiting process's database connections) made
// one whose peer has gone: it reads as closed by the server, so the
// connection is opened again before its next statement, and nothing the
// child sends reaches a session of the waiting process.
void soltarSoquetes() {
  const std::vector<int> soquetes = [] {
    std::vector<int> r;
    for (int fd = 3; fd < 1024; ++fd) {
      struct stat st;
      if (::fstat(fd, &st) == 0 && S_ISSOCK(st.st_mode)) r.push_back(fd);
    }
    return r;
  }();
  for (int fd : soquetes) {
    int par[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, par) != 0) continue;
    ::close(par[1]);
    ::dup3(par[0], fd, O_CLOEXEC);
    ::close(par[0]);
  }
}

// The child: the environment it was given, `corpo`, and the end (never a
// return into the test framework, which would run the parent's tests).
[[noreturn]] void serFilho(void (*corpo)(), const std::vector<QByteArray>& ambiente, int saida) {
  ::dup2(saida, STDOUT_FILENO);
  ::dup2(saida, STDERR_FILENO);
  ::close(saida);
  usarAmbiente(ambiente);
  soltarSoquetes();
  int codigo = 0;
  try {
    corpo();
  } catch (const std::exception& e) {
    std::printf("the child stopped on an exception: %s\n", e.what());
    codigo = 2;
  } catch (...) {
    std::printf("the child stopped on an exception\n");
    codigo = 2;
  }
  if (codigo == 0 && ::testing::Test::HasFailure()) codigo = 1;
  std::fflush(stdout);
  std::fflush(stderr);
  ::_exit(codigo);
}

// The waiting process: the program's start when asked for (its end sent),
// and one child per request (its id sent at once, its end and output when
// it is over).
[[noreturn]] void esperarPedidos(int pedidos, int respostas) {
  bool carregado = false;
  for (;;) {
    qint64 tipo = 0, corpo = 0, n = 0;
    if (!lerNumero(pedidos, tipo) || !lerNumero(pedidos, corpo) || !lerNumero(pedidos, n)) ::_exit(0);
    std::vector<QByteArray> ambiente(size_t(qMax<qint64>(n, 0)));
    for (QByteArray& v : ambiente)
      if (!lerTexto(pedidos, v)) ::_exit(0);
    if (!carregado) {
      // What every child would otherwise load again: the font database and
      // the style of the widgets.
      QFontDatabase::families();
      QFontMetrics(QApplication::font()).horizontalAdvance(QStringLiteral("Varnel"));
      QApplication::style();
      carregado = true;
    }
    if (tipo == kPreparar) {
      usarAmbiente(ambiente);
      try {
        reinterpret_cast<void (*)()>(quintptr(corpo))();
      } catch (const std::exception& e) {
        ADD_FAILURE() << "the program's start stopped on an exception: " << e.what();
      } catch (...) {
        ADD_FAILURE() << "the program's start stopped on an exception";
      }
      const std::string threads = threadsAntesDoFork();
      if (!threads.empty())
        ADD_FAILURE() << "the program's start left threads running, from which no child can be forked: " << threads;
      std::fflush(nullptr);
      if (!escreverNumero(respostas, ::testing::Test::HasFailure() ? 1 : 0)) ::_exit(1);
      continue;
    }
    if (const std::string threads = threadsAntesDoFork(); !threads.empty()) {
      // No child: it ends at once with a failed check that says why.
      const QByteArray porque = "the process the children are forked from runs other threads: " + QByteArray(threads.c_str());
      if (!escreverNumero(respostas, 0) || !escreverNumero(respostas, 3 << 8) || !escreverTexto(respostas, porque))
        ::_exit(1);
      continue;
    }
    int tubo[2];
    if (::pipe(tubo) != 0) ::_exit(1);
    std::fflush(nullptr);
    const pid_t filho = ::fork();
    if (filho == 0) {
      ::close(pedidos);
      ::close(respostas);
      ::close(tubo[0]);
      serFilho(reinterpret_cast<void (*)()>(quintptr(corpo)), ambiente, tubo[1]);
    }
    ::close(tubo[1]);
    if (filho < 0 || !escreverNumero(respostas, filho)) ::_exit(1);
    // The output until the child is over (a process it left behind may
    // keep the pipe open: what it wrote by then is taken).
    QByteArray saida;
    int estado = 0;
    for (;;) {
      pollfd p{tubo[0], POLLIN, 0};
      if (::poll(&p, 1, 100) > 0 && lerDisponivel(tubo[0], saida)) continue;
      const pid_t fim = ::waitpid(filho, &estado, WNOHANG);
      if (fim == filho) {
        while (::poll(&p, 1, 0) > 0 && lerDisponivel(tubo[0], saida)) {
        }
        break;
      }
      if (fim < 0 && errno != EINTR) break;
    }
    ::close(tubo[0]);
    if (!escreverNumero(respostas, estado) || !escreverTexto(respostas, saida)) ::_exit(1);
  }
}

}  // namespace

TFabricaDeFilhos::TFabricaDeFilhos() {
  if (const std::string threads = threadsAntesDoFork(); !threads.empty()) {
    ADD_FAILURE() << "the test forks the process its children come from while other threads run: " << threads;
    return;
  }
  int pedidos[2], respostas[2];
  if (::pipe2(pedidos, O_CLOEXEC) != 0) return;
  if (::pipe2(respostas, O_CLOEXEC) != 0) {
    ::close(pedidos[0]);
    ::close(pedidos[1]);
    return;
  }
  std::fflush(nullptr);
  m_espera = ::fork();
  if (m_espera == 0) {
    ::close(pedidos[1]);
    ::close(respostas[0]);
    esperarPedidos(pedidos[0], respostas[1]);
  }
  ::close(pedidos[0]);
  ::close(respostas[1]);
  m_pedidos = pedidos[1];
  m_respostas = respostas[0];
}

TFabricaDeFilhos::~TFabricaDeFilhos() {
  if (m_pedidos >= 0) ::close(m_pedidos);
  if (m_respostas >= 0) ::close(m_respostas);
  if (m_espera > 0) {
    int estado = 0;
    while (::waitpid(m_espera, &estado, 0) < 0 && errno == EINTR) {
    }
  }
}

bool TFabricaDeFilhos::pedir(qint64 tipo, void (*funcao)(), qint64& resposta) {
  if (m_espera <= 0) {
    ADD_FAILURE() << "the process that forks the children did not start";
    return false;
  }
  std::vector<QByteArray> ambiente;
  for (char** v = environ; *v; ++v) ambiente.emplace_back(*v);
  std::fflush(nullptr);
  bool pediu = escreverNumero(m_pedidos, tipo) &&
               escreverNumero(m_pedidos, qint64(reinterpret_cast<quintptr>(funcao))) &&
               escreverNumero(m_pedidos, qint64(ambiente.size()));
  for (const QByteArray& v : ambiente) pediu = pediu && escreverTexto(m_pedidos, v);
  if (!pediu || !lerNumero(m_respostas, resposta)) {
    ADD_FAILURE() << "the process that forks the children stopped";
    return false;
  }
  return true;
}

bool TFabricaDeFilhos::Preparar(void (*preparar)()) {
  qint64 falhou = 1;
  return pedir(kPreparar, preparar, falhou) && falhou == 0;
}

bool TFabricaDeFilhos::Filho(void (*corpo)(), QString* saida, int segundos) {
  if (saida) saida->clear();
  qint64 filho = 0;
  if (!pedir(kFilho, corpo, filho)) {
    ADD_FAILURE() << "the process that forks the children stopped";
    return false;
  }
  pollfd p{m_respostas, POLLIN, 0};
  int r = 0;
  do {
    r = ::poll(&p, 1, segundos * 1000);
  } while (r < 0 && errno == EINTR);
  const bool terminou = r > 0;
  if (!terminou && filho > 0) ::kill(pid_t(filho), SIGKILL);
  qint64 estado = 0;
  QByteArray texto;
  if (!lerNumero(m_respostas, estado) || !lerTexto(m_respostas, texto)) {
    ADD_FAILURE() << "the process that forks the children stopped";
    return false;
  }
  if (saida) *saida = QString::fromLocal8Bit(texto);
  EXPECT_TRUE(terminou) << "the child was still running after " << segundos << " s:\n" << texto.constData();
  const int e = int(estado);
  if (WIFEXITED(e) && WEXITSTATUS(e) != 0)
    ADD_FAILURE() << "the child ended with a failed check:\n" << texto.constData();
  return terminou && WIFSIGNALED(e) && WTERMSIG(e) == SIGKILL;
}
