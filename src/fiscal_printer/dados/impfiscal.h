// The printer register `impfiscal` (network database): one row per fiscal
// printer ever used, inserted the first time the printer is seen and never
// updated.
#pragma once

#include <QString>

class TConexao;

struct TLinhaImpFiscal {
  QString Empresa, NumeroSerie, NumeroFabricacao, MfAdicional, ModeloEcf, NumeroUsuario, ContadorReinicio, GT;
};

class TImpFiscal {
public:
  explicit TImpFiscal(TConexao& conexao) : m_conexao(conexao) {}
  // Whether a row has this serial number / this fabrication number. Throws
  // ErroBanco.
  bool ExisteSerie(const QString& numeroSerie);
  bool ExisteFabricacao(const QString& numeroFabricacao);

private:
  TConexao& m_conexao;
  bool existe(const QString& coluna, const QString& valor);
};

// Inserts the row through the hub's replicating statement routine (so it is
// queued for the remote server and its digest stamped); false when it failed
// (logged).
bool InserirImpFiscal(const TLinhaImpFiscal& linha);
