// The reads and writes of the pre-bill: the table and its sale as the
// dialog loads them, the bill the discount is taken on, the items a
// pre-bill prints, and the writes of a pre-bill (discount, persons, table
// state, exit stamp, the fiscal report's counters), each inside the business
// write it is given. A state a write depends on (a table still open, a table
// still in pre-bill) is checked in the statement that changes it. Values
// are bound; failures throw ErroBanco; nothing here shows a window.
#pragma once

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

#include "restaurant/regras/preconta_regras.h"

class EscritaRede;
class TConexao;

namespace DadosPreConta {

// The `mesas` row of a table (exactly as given) of a company or of none.
struct TMesa {
  bool Achada = false;
  QString NumeroVenda, Situacao;
};
TMesa LerMesa(TConexao& rede, const QString& empresa, const QString& mesa);

// The header of a sale.
struct TVenda {
  bool Achada = false;
  qint64 Recno = 0;
  QDate Data;
  QString Vendedor, Maquina, Serie, Cliente, Observacao;
  double DescontoTotal = 0, Frete = 0, Total = 0, IcmsFrete = 0;
};
TVenda LerVenda(TConexao& rede, const QString& empresa, const QString& numero);

// Whether the sale of the company has any item row.
bool TemItens(TConexao& rede, const QString& empresa, const QString& numero);
// The total of the sale's service-charge rows ("TXSERVICO"); 0 without.
double TotalServico(TConexao& rede, const QString& empresa, const QString& numero);
// The bill a discount is taken on: the items not removed, without the
// service rows, before any discount (rows of the company or of none).
double BaseDesconto(TConexao& rede, const QString& empresa, const QString& numero);
// The items of the sale in their order, each with its product's subgroup.
std::vector<RegrasPreConta::TItemConta> Itens(TConexao& rede, const QString& empresa, const QString& numero);
// The code of the client whose trade name is `fantasia`; empty when none
// (or when the register cannot be read).
QString CodigoCliente(TConexao& rede, const QString& fantasia);

// --- writes --------------------------------------------------------------------
// The table put in pre-bill state; with `soAberta` only when it is not in
// that state already. False when no row changed (another station got there
// first, or the table is gone).
bool MarcarPreConta(EscritaRede& w, const QString& empresa, const QString& mesa, bool soAberta);
// A table in pre-bill state made open again, its service rows removed and
// the total recomputed. False (nothing written) when it was no longer in
// pre-bill state.
bool ReverterPreConta(EscritaRede& w, const QString& empresa, const QString& mesa, const QString& numero);
// The discount of the sale: the percentage text and the amount.
void GravarDesconto(EscritaRede& w, qint64 recnoVenda, const QString& serie, double desconto);
void GravarPessoas(EscritaRede& w, qint64 recnoVenda, qint64 pessoas);
// The total of the items not removed less the discount.
void SomaTotal(EscritaRede& w, const QString& empresa, const QString& numero);
// The exit stamp in the notes and, when known, the minutes at the table.
void CarimbarSaida(EscritaRede& w, qint64 recnoVenda, const QString& observacao, const std::optional<qint64>& minutos);
// The counters of the management report the pre-bill was printed as.
void GravarContadoresFiscais(EscritaRede& w, const QString& numero, const QString& coo, const QString& cer);

}  // namespace DadosPreConta
