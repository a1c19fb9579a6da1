// The service-desk statistics of a period, read from the organizer's tables
// by grouped selects (nothing in the organizer's tables is written): per
// person the entries not acknowledged and not seen, the pending, created
// and concluded activities (with their score), activities per name, the
// mean time from opening to the client's answer per company and per
// responsible, and the ranking by score per day, which is written afresh
// into the workstation's `velocidade` (tmp database). Throws ErroBanco.
#pragma once

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

class TConexao;

// One bar or slice: a person (or activity name), its position by count
// (1 = most) and its figures.
struct TContagemVelocidade {
  QString Chave;
  int Numero = 0, Qtde = 0, Pontuacao = 0;
};

// One measured activity of the mean time.
struct TAtendimentoMedido {
  QString Numero, Cliente, Empresa, Responsavel;
  int Aberto = 0;
  QDateTime Inicio, Retorno;  // as the wall clock says them (shown only)
  qint64 Duracao = 0;
};

// The mean time of a company or a responsible.
struct TTempoMedio {
  QString Chave;
  int Aberto = 0, Qtde = 0;
  qint64 Duracao = 0;  // mean, whole seconds
};

struct TRankingVelocidade {
  int Posicao = 0;
  QString Apelido;
  int Criacao = 0, NaoCiente = 0, Pendente = 0, Concluido = 0, Pontuacao = 0;
  double MediaGeral = 0;
};

struct TEstatisticasVelocidade {
  std::vector<TContagemVelocidade> NaoCiente, NaoVisto, Pendente, Conclusao, Criacao, Atividades, AtividadesKelvar;
  std::vector<TTempoMedio> PorEmpresa, PorResponsavel;  // longest mean first
  std::vector<TAtendimentoMedido> Atendimentos;         // longest first
  std::optional<qint64> Media;  // none when nothing was measured
  int Dias = 0;                 // whole days of the period
  std::vector<TRankingVelocidade> Ranking;
  std::optional<double> MediaRanking;
};

namespace VelocidadeDados {

// Answers within this many seconds are not counted in the mean time.
constexpr int kRespostaImediata = 120;

// `agora` measures the open activities without a client answer.
TEstatisticasVelocidade Calcular(TConexao& rede, TConexao& tmp, const QDateTime& inicio, const QDateTime& fim,
                                 const QDateTime& agora);

}  // namespace VelocidadeDados
