// Document numbers: every numbered document takes the next number of its
// kind's counter, in the kind's number form, skipping numbers that a stored
// document of its table already carries.
#pragma once

#include <QString>
#include <functional>

#include "platform/banco.h"

// The four number forms.
enum class FormaNumero {
  A,  // kind, "-", 8 digits, "/", yy
  B,  // kind, "-", 5 digits, "/", yy
  C,  // kind and 10 digits, no year
  D,  // 6 digits alone; never wraps
};

struct TipoDocumento {
  const char* Tipo;
  const char* Coluna;         // shared counter column of `contador`
  const char* ColunaEmpresa;  // per-company counter column of `empresa`
  FormaNumero Forma;
};

// The kind's entry; null for an unknown kind code.
const TipoDocumento* TipoDeDocumento(const QString& tipo);
// The counter columns of a kind for a document table (some kinds draw on
// another counter for the tables "Producao" and "concluid").
QString ColunaDoContador(const TipoDocumento& tipo, const QString& tabela);
QString ColunaDaEmpresa(const TipoDocumento& tipo, const QString& tabela);
// The largest value of a form before it starts again at 1; 0 for none.
qint64 MaiorValorDaForma(FormaNumero forma);
// The value after `atual` (an empty counter is 0).
qint64 ValorSeguinte(qint64 atual, qint64 maior);
// The number text of a value.
QString TextoDoNumero(const TipoDocumento& tipo, qint64 valor, const QString& ano);

// Takes numbers on one connection. The read-and-advance of a counter is one
// statement on the server, so terminals never receive the same value.
class TNumerador {
public:
  explicit TNumerador(TConexao& conexao) : m_conexao(conexao) {}

  bool PorEmpresa = false;  // counters per company (`empresa` row)
  QString Ano;              // two-digit year of the numbers
  // Queues a per-company counter store for replication (not run here).
  std::function<void(const QString& sql)> Replicar;
  // Writes an event-log row.
  std::function<void(const QString& operacao, const QString& detalhe)> Registrar;

  // The next free number; empty for an unknown kind. Throws ErroBanco when
  // the counter cannot be read or advanced.
  QString Proximo(const QString& empresa, const QString& tipo, const QString& tabela);

private:
  TConexao& m_conexao;
  void acertarAno();
  // The counter `coluna` of the rows of `tabela` under `onde` advanced by
  // one (from 1 again past `maior`), with the assignments `tambem`
  // (",col=value") in the same statement; its new value.
  qint64 avancar(const QString& tabela, const QString& coluna, qint64 maior, const QString& onde,
                 const QString& tambem = QString());
  bool existe(const QString& sql);
  bool jaUsado(const TipoDocumento& tipo, const QString& numero, const QString& empresa, const QString& tabela);
};
