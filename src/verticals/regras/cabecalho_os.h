// Rules of the header of a service order or quote: the two kinds of
// document, the event-log texts of a save, the receivables listed before a
// deletion, the vehicle's contract notice and the expected completion of a
// new order, and the message a change of a paid document gets. Plain
// functions over values; nothing here raises.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <optional>

namespace RegrasOs {

// `os.tipo` of the two documents sharing the tables.
inline const QString kTipoOrdemServico = QStringLiteral("0");
inline const QString kTipoOrcamento = QStringLiteral("3");
// An item kept in the fiscal edition after it was removed.
inline const QString kTipoRemovido = QStringLiteral("R");

// The kind caption of the movement tables for an `os.tipo` ("Ordem de
// Serviço" for "0", "Orçamento" for "3"); empty for any other.
QString LegendaDoTipo(const QString& tipo);
// Whether a line of the document moves the stock: an order's number begins "OS".
bool NumeroMoveEstoque(const QString& numero);
// Kinds of product whose balance a line moves.
bool TipoMoveEstoque(const QString& tipoProduto);
// The balance a posted line leaves: the product's balance less what the line
// takes out since it was last posted (`relacao` × (quantity − quantity
// before the edit), the factor 1 when the line is in the product's unit),
// the result truncated to the configured decimals. With 2 decimals, 10 less
// 0,005 is 9,99; 7,777 less 1,5 is 6,27.
double SaldoAposLinha(double saldo, double relacao, double qtde, double qtdeAntes);

// The operation and the text the event log gets when a header is saved: a
// new order "Inclusão O.S." / "Inclusão de O.S. Número=OS1 Cliente=ANA".
struct LogOs {
  QString Operacao, Detalhe;
};
LogOs LogDaGravacao(const QString& tipo, bool novo, const QString& numero, const QString& cliente);
LogOs LogDaExclusao(const QString& numero, const QString& cliente);

// " ( Documento:OS1-1 Valor: 1.234,50 ) " for each receivable, joined.
QString ListaRecebimentos(const QList<QPair<QString, double>>& recebimentos);

// The vehicle's contract: due on or after today is active (green), before
// it expired (red).
struct AvisoContrato {
  QString Texto, Titulo;
  bool Vencido = false;
};
AvisoContrato AvisoDoContrato(const QDate& vencimento, const QDate& hoje);

// The expected completion of a header saved without one: now plus the hours.
QDateTime PrevisaoPadrao(const QDateTime& agora, double horas);

// The refusal of a change to a document that has payments.
QString MensagemPagamentos(const QString& usuario, const QString& numero);

}  // namespace RegrasOs
