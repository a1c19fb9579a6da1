// The children of a kill test, forked from a process started once.
//
// A kill test runs the same write in a new process for every point it
// kills it at, then checks what the next opening finds. Starting the
// program (loading its libraries, making the Qt application, its fonts and
// style, its hub over the test's folder) cost more than the writes these
// tests kill, so it is done once per test: the fixture makes a factory
// before it connects to anything, and the factory forks a process that only
// waits. That process may start the program once (`Preparar`: its hub, its
// settings read); each child is forked from it and so begins as that program, with
// the parent's environment of the moment, and none of the parent's
// connections, windows or settings. A child takes none of the waiting
// process's connections either: every socket it inherits reads as closed by
// the server, so the program opens its connections again (`TFilhoDeMorte`
// does so at once), and a kill closes them as it closes a program's. The
// child runs the function it is given and is killed, or ends, on its own.
//
// Neither the test nor the waiting process forks while a second thread of
// its own runs (an emulated device's, a pool's): the copy would hold only
// the forking thread, and a lock another held at that moment (the
// allocator's, a library's) would stay held in it for good. The factory
// fails the test instead. A fixture whose base starts a thread when it is
// made takes the factory as a base listed before that one
// (`TComFabricaDeFilhos`), so that the waiting process is forked first.
#pragma once

#include <QString>
#include <QtGlobal>
#include <sys/types.h>

class TFabricaDeFilhos {
public:
  // Forks the waiting process: make it before the test connects to anything
  // (as a member of the fixture, made before its SetUp).
  TFabricaDeFilhos();
  ~TFabricaDeFilhos();
  TFabricaDeFilhos(const TFabricaDeFilhos&) = delete;
  TFabricaDeFilhos& operator=(const TFabricaDeFilhos&) = delete;

  // Runs `preparar` in the waiting process, with this process's environment
  // as it stands now; what it makes is there for every later child. False
  // when it failed a check.
  bool Preparar(void (*preparar)());
  // One child running `corpo` (a function of this program: the child is a
  // copy of it), with this process's environment as it stands now; its
  // standard output and error in `saida`. True when it was killed (SIGKILL).
  // A child still running after `segundos` is killed, and the test fails;
  // so does a child that ends with a failed check of its own.
  bool Filho(void (*corpo)(), QString* saida = nullptr, int segundos = 60);

private:
  // Sends one request with this process's environment; its first answer in `resposta`.
  bool pedir(qint64 tipo, void (*funcao)(), qint64& resposta);
  pid_t m_espera = -1;  // the waiting process
  int m_pedidos = -1;   // to it: one environment per child
  int m_respostas = -1; // from it: the child's id, then its end and output
};

// The factory as a fixture's first base: made before the bases after it.
struct TComFabricaDeFilhos {
  TFabricaDeFilhos Filhos;
};
