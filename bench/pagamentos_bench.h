// What the payment benchmarks share: round by round, `n` sales opened
// (untimed) for the floor and `n` for the path, the floor's paid bare on a
// connection of its own, then the path's; the ratio per payment and the
// statements per payment of both (the server's count around each), with
// the goals: within 1.5x, and `metaComandos` statements a payment.
#pragma once

#include <QStringList>
#include <functional>

#include "bench_servidor.h"

struct TPagamentosBench {
  std::function<QString(int i)> AbrirPiso, AbrirCaminho;  // the sale's number
  std::function<void(TConexao& bare, const QString& numero, int i)> PagarBare;
  std::function<bool(const QString& numero, int i)> Pagar;  // false: not recorded
};

inline void MedirPagamentos(benchmark::State& state, int n, const TPagamentosBench& b, double metaComandos) {
  TConexao& rede = FormProceda->VarnelRede;
  TConexao bare;
  bare.CopiarDe(rede);
  bare.Connect();
  TParPiso par;
  double comandos = 0, comandosPiso = 0;
  for (auto _ : state) {
    QStringList doCaminho, doPiso;
    for (int i = 0; i < n; ++i) {
      doPiso << b.AbrirPiso(i);
      doCaminho << b.AbrirCaminho(i);
    }
    qint64 antes = ComandosRecebidos(rede);
    const double piso = MedirSegundos([&] {
      for (int i = 0; i < n; ++i) b.PagarBare(bare, doPiso[i], i);
    });
    comandosPiso = double(ComandosRecebidos(rede) - antes - 1) / n;
    antes = ComandosRecebidos(rede);
    bool todos = true;
    const double caminho = MedirSegundos([&] {
      for (int i = 0; i < n; ++i) todos = b.Pagar(doCaminho[i], i) && todos;
    });
    comandos = double(ComandosRecebidos(rede) - antes - 1) / n;
    if (!todos) state.SkipWithError("a payment was not recorded");
    state.SetIterationTime(caminho / n);
    par.Adicionar(caminho, piso);
  }
  par.Relatar(state, std::string(), n);
  RelatarMetas(state, 1.5, metaComandos, comandos, comandosPiso);
}
