// The rules of the rental note of a movement document: the totals block,
// the whole days of each rented line, the instalment lines of the memo and
// the columns, which fit the band's width.
#pragma once

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace NotaLocacao {

struct Totais {
  double Soma = 0, Liquido = 0, Desconto = 0, Frete = 0;
  bool MostraDesconto = false;
};
// "Total Locação": the header total with the discount back and the freight
// and increase taken out; "Total a Pagar": the document's total.
Totais TotaisLocacao(double total, double desconto, double frete, double acrescimo);

// Whole calendar days from the start to the end of the rental; none when
// either is missing.
std::optional<int> Dias(const QDateTime& inicio, const QDateTime& termino);

struct Parcela {
  QString Documento, Vencimento, Pagamento, FormaPagamento, NumeroDocumento;
  double Previsto = 0, Real = 0;  // the card fee already added
};
QString LinhaParcela(const Parcela& p, const QString& moeda, int decimais);

// The columns' widths side by side (separated by rules of 3) in the 756 of
// the band: code, supplier code, description, unit, quantity, price, return
// date, days and amount.
std::vector<int> LargurasColunas();
inline constexpr int kRegraColunas = 3;
inline constexpr int kLarguraBanda = 756;

}  // namespace NotaLocacao
