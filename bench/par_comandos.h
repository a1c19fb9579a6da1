// A path next to its necessary floor, in turns, each with the statements it
// sent: the server's global count read around each (bench_servidor.h,
// ComandosRecebidos, the count's own statement taken off), so the hub's
// network, scratch and private connections all count. The row reports the
// pair's ratio and range (TParPiso) and its goals beside the statements of
// one operation of both (RelatarMetas).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bench_servidor.h"

// The statements a piece of work sends (the server's count around it, less
// the count's own read), its seconds into `segundos`.
inline double ComandosDaEtapa(TConexao& contagem, const std::function<void()>& etapa, double* segundos = nullptr) {
  const qint64 antes = ComandosRecebidos(contagem);
  const double s = MedirSegundos(etapa);
  if (segundos) *segundos = s;
  return double(ComandosRecebidos(contagem) - antes - 1);
}

class TParComandos {
public:
  // `contagem`: any connection to the benchmark's server; `porUnidade`:
  // the operations of a round (items, searches, calls), by which the
  // statements and the times reported are divided unless a call names its
  // own.
  explicit TParComandos(TConexao& contagem, double porUnidade = 1) : m_contagem(&contagem), m_unidades(porUnidade) {}

  // One round: the floor, then the path; `operacoes` in each call (0: the
  // pair's own).
  void Medir(const std::function<void()>& caminho, const std::function<void()>& piso, double operacoes = 0) {
    const double p = contar(piso, m_comandosPiso, operacoes);
    m_par.Adicionar(contar(caminho, m_comandos, operacoes), p);
  }
  // One round the other way round (a floor that needs what the path did).
  void MedirCaminhoPrimeiro(const std::function<void()>& caminho, const std::function<void()>& piso,
                            double operacoes = 0) {
    const double c = contar(caminho, m_comandos, operacoes);
    m_par.Adicionar(c, contar(piso, m_comandosPiso, operacoes));
  }
  // A round timed by the caller (the path's and the floor's seconds), with
  // the statements each sent in the round.
  void Adicionar(double caminho, double piso, double comandos, double comandosPiso) {
    m_par.Adicionar(caminho, piso);
    m_comandos.push_back(comandos / m_unidades);
    m_comandosPiso.push_back(comandosPiso / m_unidades);
  }

  const TParPiso& Par() const { return m_par; }
  double Caminho() const { return m_par.Caminho(); }
  double Piso() const { return m_par.Piso(); }
  // The statements of an operation: the median of the rounds (a read the
  // program makes once a second falls in some rounds and not others).
  double Comandos() const { return Mediana(m_comandos); }
  double ComandosPiso() const { return Mediana(m_comandosPiso); }

  // The ratio, its range, the statements of both and the goals: within
  // `metaRazao` of the floor and `metaComandos` statements an operation.
  // `porUnidade` divides the times reported (0: the pair's own).
  void Relatar(benchmark::State& s, double metaRazao, double metaComandos, const std::string& prefixo = std::string(),
               double porUnidade = 0) const {
    m_par.Relatar(s, prefixo, porUnidade > 0 ? porUnidade : m_unidades);
    RelatarMetas(s, metaRazao, metaComandos, Comandos(), ComandosPiso(), prefixo);
  }

  // The seconds `f` took; `comandos` gets the statements it sent per
  // operation (`operacoes`, 0: the pair's own).
  double contar(const std::function<void()>& f, double& comandos, double operacoes = 0) {
    double s = 0;
    comandos = ComandosDaEtapa(*m_contagem, f, &s) / (operacoes > 0 ? operacoes : m_unidades);
    return s;
  }

private:
  double contar(const std::function<void()>& f, std::vector<double>& comandos, double operacoes) {
    double n = 0;
    const double s = contar(f, n, operacoes);
    comandos.push_back(n);
    return s;
  }
  TConexao* m_contagem;
  double m_unidades;
  TParPiso m_par;
  std::vector<double> m_comandos, m_comandosPiso;
};
