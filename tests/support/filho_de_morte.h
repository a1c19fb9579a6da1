// The child program of a kill test (support/fabrica_de_filhos.h): the
// terminal started once over the parent's program folder and run's server,
// its connections opened again in each child, its fiscal printer the
// parent's emulated one, and what it tells the parent.
#pragma once

#include <QDir>
#include <QString>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>

#include "fiscal_printer/emulador_teste.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "schema/generico_db.h"
#include "shared/dados/configuracao.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"
#include "support/fabrica_de_filhos.h"
#include "support/teste.h"

// How many statements the whole recording of a child run with no kill had
// (what `TFilhoDeMorte::ContarPassos` printed); 0 when it printed nothing.
inline int PassosDoFilho(const QString& saida) {
  const qsizetype p = saida.indexOf(QLatin1String("PASSOS="));
  return p < 0 ? 0 : saida.mid(p + 7).section(QLatin1Char('\n'), 0, 0).toInt();
}

// The terminal of a kill test's child: the run's server, session variables
// of its own, the hub over the parent's program folder and the schema
// module. `MorrerNoPasso(n)` kills the process before the recording's
// statement n (0: never); `ContarPassos` tells the parent how many there
// were.
class TFilhoDeMorte {
public:
  explicit TFilhoDeMorte(const QString& pasta) {
    DefinirServidorLocal(ServidorDeTeste());
    Variaveis = &m_variaveis;
    Proceda = std::make_unique<TFormProceda>(pasta);
    Proceda->FormCreate();
    m_db = std::make_unique<TGenericoDb>();
  }
  ~TFilhoDeMorte() {
    if (m_gancho) *m_gancho = {};
    Variaveis = nullptr;
  }
  // `gancho` (a write's hook called before each of its steps) kills the
  // process before step n.
  void MorrerNoPasso(std::function<void()>& gancho, int n) {
    m_gancho = &gancho;
    gancho = [this, n] {
      if (++m_passos == n) std::raise(SIGKILL);
    };
  }
  void ContarPassos() const {
    std::printf("PASSOS=%d\n", m_passos);
    std::fflush(stdout);
  }
  // In a child forked from the process this program was started in (see
  // support/fabrica_de_filhos.h): the hub's connections opened again, its
  // own, and its running timers counting from now, as at a program's start.
  void Reabrir() {
    TFormProceda& p = *Proceda;
    for (TConexao* c : {&p.VarnelRede, &p.VarnelLocal, &p.Tmp, &p.TmpRede, &p.VarnelCaptura, &p.zCriar,
                        &p.ZComparador, &p.ConexaoRede, &p.ConexaoLocal, &p.ConexaoQuorel})
      if (c->Connected()) c->Connect();
    for (QTimer* t : {&p.TempoReplicacao, &p.Relogio, &p.BloqueioAtualizacao, &p.TempoAlerta, &p.TimerQuorel,
                      &p.TimerSaidaQuorellAlerta, &p.TempoFilme, &p.TempoInternet, &p.Ativador})
      if (t->isActive()) t->start();
  }

private:
  TVariaveis m_variaveis;  // outlives the hub

public:
  std::unique_ptr<TFormProceda> Proceda;

private:
  std::unique_ptr<TGenericoDb> m_db;
  std::function<void()>* m_gancho = nullptr;
  int m_passos = 0;
};

// A kill test child's fiscal printer: the model given, reached through the
// emulated printer's state file the parent keeps in the program folder.
// The pauses a real printer needs (after each item, after its clock is
// read) are not made: the child is forked from a process made before the
// parent's set-up took them away, and each cost every child 0.9 s.
inline void UsarEcfDoPai(TFormProceda& proceda, const QString& modelo) {
  EsperaItemCupomMs = EsperaDataHoraMs = EsperaUranoMs = 0;
  IdentidadeEcfDeTeste(modelo);
  Bemafi32DefinirPasta(proceda.PastaPrograma());
  Bemafi32DefinirPorta(QStringLiteral("Emul"));
  EcfEmulada().UsarArquivo(QDir(proceda.PastaPrograma()).filePath(QStringLiteral("ecfemulada.json")));
  ImpressoraFiscal = modelo;
  // The payment forms where the terminal's configuration puts them with a
  // fiscal printer: the terminal's own in the PAF edition.
  ConexaoFormaPagamento =
      proceda.VersaoEspecial.Text == QLatin1String("PAF") ? &proceda.VarnelLocal : &proceda.VarnelRede;
}

// The program a kill test's children are forked from, started once in the
// process that forks them (`TFabricaDeFilhos::Preparar(IniciarFilho)`) over
// the program folder in `kPastaDoFilho`; each child calls `Reabrir` first.
inline const char* const kPastaDoFilho = "VARNEL_MORTE_PASTA";
inline TFilhoDeMorte*& FilhoIniciado() {
  static TFilhoDeMorte* filho = nullptr;
  return filho;
}
inline void IniciarFilho() {
  delete FilhoIniciado();
  FilhoIniciado() = new TFilhoDeMorte(qEnvironmentVariable(kPastaDoFilho));
}
// The same on a terminal with the fiscal printer: the running program's
// digest, which every start of the printer lists, read once (the program
// keeps it while its file is unchanged) rather than in every child.
inline void IniciarFilhoComImpressora() {
  IniciarFilho();
  TGrImpFiscal::GravarArquivoMd5();
}
// The same, from the parent test: the program started on `pasta`.
inline bool IniciarFilhos(TFabricaDeFilhos& filhos, const QString& pasta, void (*iniciar)() = IniciarFilho) {
  qputenv(kPastaDoFilho, pasta.toLocal8Bit());
  return filhos.Preparar(iniciar);
}
