// Reading a bank return file for the settlement of receivables: which lines
// of each bank's file tell of a paid title, and what they say (the title's
// key, the amount paid, the payment date, tariff and interest). Pure: the
// settlement against the ledger is in finance/dados/baixa_retorno_dados.h.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

namespace RegrasRetorno {

enum class Banco { Brasil, Bradesco, Itau, Santander };

// The reader of a bank as the window names it ("Brasil", "Bradesco", "Itaú",
// "Santander"); false for any other name.
bool BancoPorNome(const QString& nome, Banco& banco);

// One event of the file.
struct TEvento {
  enum class Tipo {
    Pagamento,  // a paid title to settle
    Aviso,      // a line only reported (Itaú/Santander occurrences 02 and 03)
  };
  Tipo Natureza = Tipo::Pagamento;
  QString Chave;            // the nosso número without leading zeros; empty: not a number
  QString Documento;        // document number of the tariff and interest rows
  QString DataTexto;        // the payment date as the file gives it
  QDate Pagamento;          // invalid: the date is not a date
  // The amount the title is found by: CNAB 240, the amount paid; CNAB 400,
  // the title's value. Negative: not an amount.
  qint64 Centavos = -1;
  // The amount actually paid (CNAB 400: 254-266; a blank or zero field
  // reads as the title's value plus the interest).
  qint64 Pago = -1;
  qint64 Tarifa = 0, Juros = 0;
  QString Relato;           // the report line written before the lookup (CNAB 400), or the notice
};

// The key as the ledger compares it: digits without leading zeros; empty
// when the text is not a positive number.
QString ChaveNumerica(const QString& texto);

// The events of the file's lines, in file order.
std::vector<TEvento> LerRetorno(Banco banco, const QStringList& linhas);

// An amount of whole centavos as the report shows it ("1.234,50").
QString TextoCentavos(qint64 centavos);

}  // namespace RegrasRetorno
