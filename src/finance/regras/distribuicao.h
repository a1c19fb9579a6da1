// Rules of the runs that split or settle titles together: the kind a settled
// or reopened title takes, the documents of apportionment pieces, the custody
// of post-dated titles and the schedule of a title's clones. Values only.
#pragma once

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

#include "finance/regras/titulo.h"

namespace RegrasDistribuicao {

// The settled kind of an open or settled kind ("1"/"3" -> "3", "2"/"4" -> "4",
// "5"/"6" -> "6"); nothing for any other kind (lost funds, "8", among them).
std::optional<QString> TipoBaixado(const QString& tipo);
// The open kind ("1"/"3" -> "1", "2"/"4" -> "2", "5"/"6" -> "5"); nothing
// for any other kind.
std::optional<QString> TipoAberto(const QString& tipo);
// The kind of a payment row of a grouped settlement from the current title's
// kind: settled when it carries a paid amount, open otherwise; commissions
// are always paid.
std::optional<QString> TipoPagamento(const QString& tipoTitulo, double valorReal);
// The refusal of a run over a title whose kind has no mapping.
QString RecusaTipo(const QString& tipo);

// The delete of a title on the screen's kind: the kind's text for the
// release and its delete right; null for a kind without one.
struct TExclusaoTipo {
  const char* Texto;
  const char* Direito;
};
const TExclusaoTipo* ExclusaoDoTipo(const QString& tipo);

// The document of piece `sequencia` of `regras` rules of run `numero`:
// "RTA-00001/26-001/002".
QString DocumentoPeca(const QString& numero, int sequencia, int regras);
// The run number of a grouped settlement from one of its settled titles'
// auxiliary document (the text before the first "{").
QString NumeroDaBaixa(const QString& documentoAuxiliar);

// Custody: the value of a title on the custody date at a monthly rate of
// `taxaMes` percent over 30 days. A title due after the custody date loses
// the interest of the days between; one due on or before it keeps its face
// value (never more). Rounded to the centavo.
double ValorCustodiado(double previsto, const QDate& vencimento, const QDate& custodia, double taxaMes);

// Clones of a title.
struct TPedidoClone {
  int Quantidade = 0;
  std::optional<double> Juros;  // percent added at each clone
  bool PorDias = false;         // false: one month at a time
  int Dias = 0;
  bool IncrementarDocumento = false;
  bool IncrementarEmissao = false;
  bool Numerar = false;  // option "financeironumerarclone"
  int Decimais = 2;
};
struct TClone {
  QString Documento, Tipo, NumeroDocumento, Historico;
  QDate Emissao, Vencimento;
  double Valor = 0;
};
// The source's document is long enough that the clone number would not fit
// the 20 characters of the column: the base must be cut.
bool DocumentoCloneLongo(const QString& documento);
// The clone's document: the trimmed base cut so that "-C" and the number
// always fit 20 characters.
QString DocumentoClone(const QString& documento, int numero);
// The date `meses` months after day `dia` of `base`'s month: the day, or the
// first of day-1, day-2, day-3 that the month has.
QDate DiaDoMes(int dia, const QDate& base, int meses);
std::vector<TClone> Clones(const TTitulo& fonte, const TPedidoClone& pedido);

}  // namespace RegrasDistribuicao
