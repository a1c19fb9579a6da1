// Reads and writes of the withdrawal: the operator's drawer rows of the
// working date, and the withdrawal's cash row with, for a bleed, its two
// ledger titles numbered "DC", written as one transaction.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

#include "payment/regras/linha_caixa.h"
#include "payment/regras/saida_dinheiro.h"
#include "platform/banco.h"

// The drawer of an operator on a register and working date: the rows of
// that register and those without a register number; with `empresa` empty
// (a single-company installation) the rows of every company. Throws ErroBanco.
std::vector<RegrasSaidaDinheiro::TLinhaGaveta> LerGavetaOperador(TConexao& conexao, const QString& empresa,
                                                                 const QDate& data, const QString& operador,
                                                                 const QString& numeroCaixa);

// The ledger side of a bleed: a paid title on the sales account and a
// received title on the bleed account, both of the amount.
struct TTitulosSangria {
  QString Empresa, Forma, Historico, ContaVendas, ContaSangria, Operador;
  QDate Data;
  QDateTime DataHora;
  double Valor = 0;
};

// The documents of the two titles (empty without a bleed).
struct TDocumentosSangria {
  QString Saida, Entrada;
};

// Writes the cash row and, with `sangria`, the two titles, in one
// transaction. Throws ErroBanco (or EAbort when no document number could be
// drawn); nothing is written then.
TDocumentosSangria GravarRetirada(const TLinhaCaixa& linha, const std::optional<TTitulosSangria>& sangria);
