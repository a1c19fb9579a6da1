// A path next to its necessary floor, in turns, each with the statements it
// sent: the server's global count read around each (bench_servidor.h,
// ComandosRecebidos, the count's own statement taken off), so the hub's
// network, scratch and private connections all count. The row reports the
// pair's ratio and range (TParPiso) and its goals beside the statements of
// one operation of both (RelatarMetas).
#pragma once

#include <functional>
#include <string>

#include "bench_servidor.h"

class TParComandos {
public:
  // `contagem`: any connection to the benchmark's server.
  explicit TParComandos(TConexao& contagem) : m_contagem(&contagem) {}

  // One round: the floor, then the path; `operacoes` in each call (the
  // statements reported are per operation).
  void Medir(const std::function<void()>& caminho, const std::function<void()>& piso, double operacoes = 1) {
    const double p = contar(piso, m_comandosPiso, operacoes);
    m_par.Adicionar(contar(caminho, m_comandos, operacoes), p);
  }
  // One round the other way round: the path, then the floor.
  void MedirCaminhoPrimeiro(const std::function<void()>& caminho, const std::function<void()>& piso,
                            double operacoes = 1) {
    const double c = contar(caminho, m_comandos, operacoes);
    m_par.Adicionar(c, contar(piso, m_comandosPiso, operacoes));
  }
  // A round timed by the caller (the path's and the floor's seconds), with
  // the statements each sent per operation.
  void Adicionar(double caminho, double piso, double comandos, double comandosPiso) {
    m_par.Adicionar(caminho, piso);
    m_comandos = comandos;
    m_comandosPiso = comandosPiso;
  }

  double Caminho() const { return m_par.Caminho(); }
  double Piso() const { return m_par.Piso(); }
  double Comandos() const { return m_comandos; }
  double ComandosPiso() const { return m_comandosPiso; }

  // The ratio, its range, the statements of both and the goals: within
  // `metaRazao` of the floor and `metaComandos` statements an operation.
  // `porUnidade` divides the times reported.
  void Relatar(benchmark::State& s, double metaRazao, double metaComandos, const std::string& prefixo = std::string(),
               double porUnidade = 1) const {
    m_par.Relatar(s, prefixo, porUnidade);
    RelatarMetas(s, metaRazao, metaComandos, m_comandos, m_comandosPiso, prefixo);
  }

  // The seconds `f` took; `comandos` gets the statements it sent per operation.
  double contar(const std::function<void()>& f, double& comandos, double operacoes) {
    const qint64 antes = ComandosRecebidos(*m_contagem);
    const double s = MedirSegundos(f);
    comandos = double(ComandosRecebidos(*m_contagem) - antes - 1) / operacoes;
    return s;
  }

private:
  TConexao* m_contagem;
  TParPiso m_par;
  double m_comandos = 0, m_comandosPiso = 0;
};
