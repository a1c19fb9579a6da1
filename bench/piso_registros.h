// The floor of a fiscal file built from the database: its selects read row
// by row, each row written as a fixed-width record line (every column cut
// or padded to its width), the lines joined as the file's text.
#pragma once

#include <QByteArray>
#include <functional>
#include <vector>

#include "bench_servidor.h"
#include "platform/banco.h"

// One select's rows as record lines appended to `texto`, each column in
// `larguras` characters (10 for a column the list does not name); the rows.
inline int RegistrosBare(TConexao& conexao, const QString& sql, QByteArray& texto,
                         const std::vector<int>& larguras = {}) {
  TConsulta q(&conexao);
  q.SetSQL(sql);
  q.Open();
  const int colunas = q.FieldCount();
  int linhas = 0;
  for (q.First(); !q.Eof(); q.Next(), ++linhas) {
    for (int i = 0; i < colunas; ++i) {
      const int largura = size_t(i) < larguras.size() ? larguras[size_t(i)] : 10;
      const QByteArray campo = q.Fields(i).AsBytes();
      texto += campo.left(largura);
      if (campo.size() < largura) texto += QByteArray(largura - campo.size(), ' ');
    }
    texto += "\r\n";
  }
  return linhas;
}

// A file (its lines) and its floor in turns, `vezes` rounds, with the
// statements of each (the server's count around each) and the goals.
inline void MedirArquivoFiscal(benchmark::State& state, const std::function<int()>& arquivo,
                               const std::function<void()>& piso, double metaComandos, int vezes = VezesBench(5)) {
  TConexao& c = FormProceda->VarnelRede;
  for (auto _ : state) {
    TParPiso par;
    int linhas = 0;
    double comandos = 0, comandosPiso = 0;
    for (int i = 0; i < vezes; ++i) {
      qint64 antes = ComandosRecebidos(c);
      const double p = MedirSegundos(piso);
      comandosPiso = double(ComandosRecebidos(c) - antes - 1);
      antes = ComandosRecebidos(c);
      par.Adicionar(MedirSegundos([&] { linhas = arquivo(); }), p);
      comandos = double(ComandosRecebidos(c) - antes - 1);
    }
    state.SetIterationTime(par.Caminho());
    par.Relatar(state);
    RelatarMetas(state, 1.5, metaComandos, comandos, comandosPiso);
    state.counters["linhas"] = linhas;
  }
}

