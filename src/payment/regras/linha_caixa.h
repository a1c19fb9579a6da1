// A cash row (`caixa`): one money event of a register. The first character of
// `FormaPagamento` tells a drawer movement from a sale row: "(" or a blank
// marks a movement whose payment form is kept in `Vendedor`; any other text
// is the payment form of money received for a sale. The kinds every module
// writes are named here, so the closings and reports read one vocabulary.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

namespace CodigoCaixa {
// Opening balance of a drawer (one leading blank); counted as "DINHEIRO".
inline const QString CaixaInicial = QStringLiteral(" CAIXA INICIAL");
// Cash in and withdrawal: the prefix followed by the first 34 characters of
// the purpose.
inline const QString PrefixoEntrada = QStringLiteral("( + ) ");
inline const QString PrefixoRetirada = QStringLiteral("( - ) ");
// Change paid out in cash (negative, `Vendedor` "DINHEIRO", document + "-T0").
inline const QString Troco = QStringLiteral("( - ) Troco");
// Exchange credit: never money of a payment form.
inline const QString TrocaMercadoria = QStringLiteral("( # ) Troca de Mercadoria");
// The restaurant's voucher and tip rows.
inline const QString ContraVale = QStringLiteral("CONTRA VALE");
inline const QString Repique = QStringLiteral("REPIQUE");
// `Cliente` of every drawer movement (rows that are not sales).
inline const QString ClienteMovimento = QStringLiteral("Integrax");
// `NumeroDocumento` of the sale rows the payment split writes.
inline const QString NumeroProduto = QStringLiteral("PRODUTO");
}  // namespace CodigoCaixa

struct TLinhaCaixa {
  QString Empresa;
  QDate DataEmissao;
  QDateTime DataHoraEmissao;
  QString Cliente, FormaPagamento, Documento, NumeroDocumento;
  double Valor = 0;
  QString Vendedor;
  std::optional<double> Desconto;  // written only by sale rows
  QString Operador, NumeroCaixa;
};

namespace RegrasCaixa {

// A drawer movement ("(" or blank first) rather than money of a sale.
bool Movimento(const QString& formaPagamento);
// The payment form a row's money belongs to: the form of a sale row, the
// `Vendedor` of a movement, "DINHEIRO" for the opening balance, none for an
// exchange credit ("( #").
QString FormaDoDinheiro(const QString& formaPagamento, const QString& vendedor);
// The code of a cash in: "( + ) " and the first 34 characters of the purpose.
QString CodigoEntrada(const QString& finalidade);
// The unique tag of a drawer movement's `Documento`: the time (hh:mm:ss)
// followed at once by a number from 0 to 99998.
QString EtiquetaMovimento(const QTime& hora, int aleatorio);

}  // namespace RegrasCaixa
