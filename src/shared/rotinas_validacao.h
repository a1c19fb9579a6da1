// Input checks of the register forms: taxpayer numbers, dates, amounts,
// integers, e-mail addresses and texts with characters that would break SQL
// statements or files.
//
// The pure checks (ValidaCpf, ValidaCnpj) show nothing. The others show their
// own message in the system's message box, beginning with the logged user's
// nickname; the Verifica kind also puts the focus back on the control given
// and ends the calling operation silently (EAbort), so a saving handler needs
// no code after the call.
#pragma once

#include <QString>

class QWidget;

class RotinasValidacao {
public:
  // True when the last two characters are the check digits of the
  // characters before them ("." "-" "/" skipped; a non-digit counts 0).
  // Numbers whose digits are all equal pass; callers that need more test it.
  static bool ValidaCpf(const QString& cpf);
  static bool ValidaCnpj(const QString& cnpj);
  // The two check digits the routines above expect for the text's
  // characters, separators skipped (all of them, not the last two).
  static QString DigitosCpf(const QString& semDigitos);
  static QString DigitosCnpj(const QString& semDigitos);

  // True (and a red message) when the text holds ' " / \ or `.
  static bool CaracterEspecial(const QString& texto);
  // True (and a yellow message naming the last one) when a character of the
  // text is in `proibidos`.
  static bool ValidarCaracteres(const QString& texto, const QString& proibidos);
  // True when the e-mail field may be saved: empty, or free of ";", blanks,
  // accents and symbols and holding "@". A refusal shows why.
  static bool ValidarEmail(const QString& texto);
  // The record's kind and name joined by "=", the address and "S" to warn.
  // Accepts every address: the field's own check is ValidarEmail.
  static bool ValidaEmail(const QString& tipoNome, const QString& email, const QString& avisar);

  // Refuse with the message, the focus on `controle` (when given) and a
  // silent abort; return normally when the text is right.
  // A date in dd/mm/yyyy (a two-digit year is read as 20yy).
  static void VerificaData(const QString& data, const QString& campo, QWidget* controle);
  // A decimal number with a decimal comma and no thousands points.
  static void VerificaValor(const QString& valor, const QString& campo, QWidget* controle);
  // A 64-bit integer (zero and negative values included).
  static void VerificaInteiro(const QString& valor, const QString& campo, QWidget* controle);

  // The readings behind the Verifica routines (no message).
  static bool LeData(const QString& texto, QDate* data = nullptr);
  static bool LeValor(const QString& texto);
  static bool LeInteiro(const QString& texto);
};
