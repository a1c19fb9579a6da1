// The counter's pre-sale handed to the register: the header row of
// `transito` (origin "B") and one `ittrans` row per line of the local item
// table, written on the network database in one business write together
// with the envelope mark and the pharmacy-programme stamps. A failure of any
// statement writes nothing and reports by exception; the local sale stays.
#pragma once

#include <QDate>
#include <QString>
#include <functional>

#include "platform/banco.h"

// A column of a query's current row as text or as a number (empty or 0
// without a row or without the column).
QString TextoLinhaBalcao(const TConsulta& q, const char* coluna);
double NumeroLinhaBalcao(const TConsulta& q, const char* coluna);

struct TPreVendaBalcao {
  QString Numero, Maquina, Cliente, Vendedor, Empresa;
  QDate Data;
  double Total = 0, Desconto = 0;
  double Pagamento[4] = {};           // cash, forms 2 to 4
  QString Forma[3];                   // forms 2 to 4
  QDate Inicio[3];                    // start dates; invalid: NULL
  int Parcelas[3] = {1, 1, 1};        // Q2..Q4
  QString Banco, Agencia, NumeroCartao, Observacoes;
  qint64 NumeroCheque = 0;
  int Dias[10] = {};                  // P1..P10
  QString FormaPagamento;             // the preview memo
  // The envelope used by the sale (empty: none to mark).
  QString Envelope;
  // The pharmacy-programme rows authorised at this terminal take the number.
  bool CarimbarFarmacia = false;
};

class TTransitoBalcao {
public:
  explicit TTransitoBalcao(TConexao& local) : m_local(local) {}

  // Writes the pre-sale with the lines of the local `itbalcao`. Throws
  // ErroBanco (nothing written) when a statement fails.
  void Enviar(const TPreVendaBalcao& v);

  // The next pre-sale number of the company: "PV" numbers in the PAF
  // edition, "OR" numbers elsewhere, skipping numbers that a quote or DAV
  // in `os` already carries.
  static QString ProximoNumero(const QString& empresa, bool paf);

  // The "Aberto" pharmacy-programme rows of this terminal and company.
  static int FarmaciaPendente(const QString& maquina, const QString& empresa);
  static void ExcluirFarmaciaPendente(const QString& maquina, const QString& empresa);

  // Test seam: runs before each item is written (its position from 1).
  static inline std::function<void(int)> AntesDoItem;

private:
  TConexao& m_local;
};
