// What typing into the date fields of a movement document and of its
// instalments stores: a date, nothing, or a refusal of a text that is not one.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

enum class LeituraData { Vazia, Valida, Invalida };

struct DataLida {
  LeituraData Estado = LeituraData::Vazia;
  QDate Data;
};
struct DataHoraLida {
  LeituraData Estado = LeituraData::Vazia;
  QDateTime DataHora;
};

// A date ("dd/mm/yy" or "dd/mm/yyyy"); a text whose first two characters are
// blank is no date at all.
DataLida LerDataNula(const QString& texto);
// A date that must be typed: blank is as wrong as a bad date.
DataLida LerDataValida(const QString& texto);
// A date and time ("dd/mm/yy hh:mm", seconds allowed); blank start: none.
DataHoraLida LerDataHoraNula(const QString& texto);

// The payment date typed on an instalment: "  /  /  " clears the date and the
// paid amount; a date is taken and an instalment not yet paid is paid in full.
struct PagamentoParcela {
  QDate Pagamento;
  double Previsto = 0, Real = 0;
};
void DataPagamentoDigitada(const QString& texto, PagamentoParcela& p);
