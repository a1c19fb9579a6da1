// CNAB 400 remittance and return files of Banco Real (275), Real ABN AMRO
// (356) and Santander (033): one writer and one reader for the three banks,
// which differ only in their code, their name and two detail fields.
#pragma once

#include <QString>
#include <QStringList>

class TRLBRemessa;

struct BancoCnab400Real {
  QString Codigo;  // "275", "356", "033"
  QString Nome;    // the name in messages and in the header
  // 275 leaves positions 105-107 blank and writes `SeuNumero` as text at
  // 111-120; the others write " 20" and a zero-filled number.
  bool Real275 = false;
};

// Header, one detail per title and the trailer, each line 400 characters.
// Refuses (ErroBoleto) another layout, a title of another bank, an
// occurrence the bank does not take and a protest term above 99 days.
bool GerarRemessaCnab400Real(const BancoCnab400Real& banco, TRLBRemessa& remessa, QStringList& linhas);
// Fills the remittance's titles from a return file's lines.
bool LerRetornoCnab400Real(const BancoCnab400Real& banco, TRLBRemessa& remessa, const QStringList& linhas);
