// What the receipt reads and writes: the titles marked in the scratch table
// `marca`, the party it is made out to, the customer's full data, and the
// settlement of the open titles with the receipt's amounts. Failures throw
// ErroBanco.
#pragma once

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

#include "printing/regras/recibo_regras.h"

class TConexao;

// The record numbers marked in `marca` (scratch database), in their order.
std::vector<qint64> LerMarcasRecibo(TConexao& tmp);
// Marks a title, or takes its mark away when it has one; true when it is
// marked afterwards.
bool AlternarMarcaRecibo(TConexao& tmp, qint64 recno);
// A ledger title (no row: nothing); `Bruto` is left at the value due.
std::optional<TTituloRecibo> LerTituloRecibo(TConexao& rede, qint64 recno);

// The party: found (customer by trade name; supplier by trade name, else an
// employee by name) and its identity line ("CPF:..." or "CNPJ:...").
struct TParteRecibo {
  bool Achada = false;
  QString Identidade;
};
TParteRecibo LerParteRecibo(TConexao& rede, const QString& parte, bool pagamento);

// The customer block of a receipt with the customer's full data.
struct TClienteRecibo {
  bool Achado = false;
  QString Nome, Endereco, Bairro, FoneResidencial, FoneComercial, EnderecoCob, BairroCob;
};
TClienteRecibo LerClienteRecibo(TConexao& rede, const QString& fantasia);

// A title of the receipt as it is written back: every title gets the cheque
// clause's number; an open one to settle also its new kind, the payment
// date, the value settled and the operator.
struct TQuitacaoRecibo {
  qint64 Recno = 0;
  QString TipoAntes, TipoDepois;  // TipoDepois empty: not settled
  double Valor = 0;
};
// One write: the titles, then the event rows (statements of the event
// log); a title no longer open (settled meanwhile elsewhere) fails the
// whole write.
void GravarRecibo(const std::vector<TQuitacaoRecibo>& titulos, const QString& numeroDocumento, const QDate& data,
                  const QString& operador, const QStringList& eventos);
