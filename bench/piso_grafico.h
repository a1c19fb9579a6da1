// What the chart benchmarks share: a chart next to its floor, the necessary
// work written bare (one grouped select per source the chart reads, and the
// rows it draws written to the scratch table in one transaction), in turns,
// with the statements each sent (the server's count around each).
#pragma once

#include <QStringList>
#include <utility>
#include <vector>

#include "bench_servidor.h"
#include "shared/rotinas_numero.h"

// The rows of a chart (label and value) written bare to the scratch table
// `grafico`, in one transaction.
inline void GravarPisoGrafico(TConexao& tmp, const std::vector<std::pair<QString, double>>& linhas) {
  TTransacao t(tmp);
  tmp.Executar(QStringLiteral("delete from grafico"));
  QStringList valores;
  for (const auto& [rotulo, valor] : linhas)
    valores << QStringLiteral("(%1,%2)").arg(TextoSql(rotulo.left(30)), RotinasNumero::NumeroSql(valor));
  if (!valores.isEmpty())
    tmp.Executar(QStringLiteral("insert into grafico (CustoPrincipal,Entrada) values ") + valores.join(QLatin1Char(',')));
  t.Confirmar();
}

// Runs a grouped select and gives its rows as label (column 0) and value
// (column 1).
inline void LerPisoGrafico(TConexao& c, const QString& sql, std::vector<std::pair<QString, double>>& linhas) {
  TConsulta q(&c);
  q.SetSQL(sql);
  q.Open();
  for (; !q.Eof(); q.Next()) linhas.push_back({q.Fields(0).AsString(), q.Fields(1).AsFloat()});
}

// A chart and its floor, round by round, with the statements of each.
class TParGrafico {
public:
  void Medir(const std::function<void()>& caminho, const std::function<void()>& piso) {
    TConexao& rede = FormProceda->VarnelRede;
    qint64 antes = ComandosRecebidos(rede);
    const double p = MedirSegundos(piso);
    m_comandosPiso = double(ComandosRecebidos(rede) - antes - 1);
    antes = ComandosRecebidos(rede);
    const double c = MedirSegundos(caminho);
    m_comandos = double(ComandosRecebidos(rede) - antes - 1);
    m_par.Adicionar(c, p);
  }
  // The ratio, the statements of both, and the goals: within `metaRazao` and
  // `metaComandos` statements.
  void Relatar(benchmark::State& state, double metaRazao, double metaComandos) const {
    m_par.Relatar(state);
    state.counters["comandos"] = m_comandos;
    state.counters["comandos_piso"] = m_comandosPiso;
    state.counters["meta_x_piso"] = metaRazao;
    state.counters["meta_comandos"] = metaComandos;
  }

private:
  TParPiso m_par;
  double m_comandos = 0, m_comandosPiso = 0;
};
