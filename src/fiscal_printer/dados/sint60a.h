// The printer's days in `sint60a` (network database): one row per serial
// number and movement date, holding the day's totals a Z reduction closed;
// the source of the Sintegra type-60 records, of the SPED registers of the
// printer's days and of several PAF-ECF files.
#pragma once

#include <QDate>
#include <QString>

#include "fiscal_printer/regras/captura_reducao.h"

class EscritaRede;

class TSint60a {
public:
  explicit TSint60a(EscritaRede& escrita) : m_escrita(escrita) {}
  // Writes the day of the printer `numeroSerie`: the row of that serial
  // number and movement date is edited, or a new one is appended; `colunas`
  // are set (names of the table's columns only; others are refused with
  // ErroBanco), `Empresa` and the key included. Rows without a serial
  // number go. Returns the record number of the row written. Throws
  // ErroBanco.
  qint64 GravarDia(const QString& numeroSerie, const QDate& dataMovimento, const TColunasSint60& colunas);

private:
  EscritaRede& m_escrita;
};
