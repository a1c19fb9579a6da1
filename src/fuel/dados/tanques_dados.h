// The storage tanks (`tanque`), their daily closings (`encerratanque`) and
// their movement history by day (the terminal's `movtanque`). A tank's save
// with its rename in the tables that name the tank (`moviment`, `bomba`,
// `encerratanque`, `movdet`), and a tank's removal with its closings, are
// each one business write. Failures throw ErroBanco; nothing of a failed
// write remains.
#pragma once

#include <QDate>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class TConexao;

struct TTanque {
  qint64 Recno = 0;
  QString Nome, Material, Empresa, Codigo;
  double Capacidade = 0, Ocupacao = 0, Minimo = 0;
  double IcmsVenda = 0, IcmsCompra = 0, IcmsSubstituicao = 0, MargemLucroPresumido = 0;
};

struct TFechamentoTanque {
  qint64 Recno = 0;
  QString Tanque;
  QDate Data;
  double TotalLitrosInformado = 0;
};

struct TMovimentoTanque {
  QDate Data;
  double Entrada = 0, Saida = 0, Saldo = 0, SaldoFisico = 0;
};

class TTanquesDados {
public:
  TTanquesDados(TConexao& rede, TConexao& local) : m_rede(rede), m_local(local) {}

  // Every tank, ordered by a column of the table (any other name: by record).
  std::vector<TTanque> Tanques(const QString& ordem = QStringLiteral("recno"));
  // Another tank (not `exceto`) has that name.
  bool NomeExiste(const QString& nome, qint64 exceto);
  // Why the tank may not be saved: the column to fix and the message; the
  // company is checked only in a multi-company installation.
  struct Recusa {
    QString Coluna, Texto;
  };
  std::optional<Recusa> Conferir(const TTanque& t, bool multiEmpresa);
  // Saves the tank (a new one when `Recno` is 0) and, when its name changed
  // from `nomeAntigo`, the name in the tables that hold it, each step told to
  // `aviso`. Returns the tank's record number.
  qint64 Gravar(const TTanque& t, const QString& nomeAntigo, const std::function<void(const QString&)>& aviso = {});
  // The tank and its closings.
  void Excluir(qint64 recno);

  std::vector<TFechamentoTanque> Fechamentos(const QString& tanque);
  qint64 GravarFechamento(const TFechamentoTanque& f);
  void ExcluirFechamento(qint64 recno);
  std::vector<TMovimentoTanque> Historico(const QString& tanque);

private:
  TConexao& m_rede;
  TConexao& m_local;
};
