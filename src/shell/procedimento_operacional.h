// The operating-procedure window: a plain window of the hub without
// controls of its own, opened by the document opener on one record; it
// holds the record filter it was opened with (" where recno='7'").
#pragma once

#include <QString>
#include <QWidget>

class TProcedimentoOperacional : public QWidget {
public:
  explicit TProcedimentoOperacional(QWidget* pai = nullptr);
  // The record filter of the window's unit, emptied when the program ends.
  static QString FiltroRegistro;
};

// Opens the window (created on first use) with a record filter.
bool AbrirProcedimentoOperacional(const QString& filtro);
