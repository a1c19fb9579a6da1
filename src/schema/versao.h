// Version texts and numbers of the program and of the databases it upgrades.
//
// A version text is "<main part>-<build>", e.g. "4.60.000-7". Its normalised
// form writes the build with three digits ("4.60.000-007"); from it come the
// version number (every digit), the main number (the digits before "-") and
// the series (the first four characters without the dots).
#pragma once

#include <QString>

// The normalised text is TGenericoDb::VersaoNumerica.
// Every digit of the text, as one number (0 when there is none).
qint64 NumeroDaVersao(const QString& versao);
// The digits of the part before "-" (at most its first 10 characters).
qint64 NumeroPrincipalDaVersao(const QString& versao);
// The first four characters without ".", as a number ("4.60" gives 460).
qint64 SerieDaVersao(const QString& versao);

// True when the file-and-report modules run: the lower-case module name is
// found in "sped,sintegra,spedpiscofins,relato,grafico,kelvar".
bool EhModuloRelatorios(const QString& nomeModulo);

// The forced upgrade: the marker file "restaura.txt" in the program folder
// (deleted when seen) or a first command-line parameter that, trimmed, is
// neither empty nor "N".
bool AtualizacaoForcada(const QString& pastaPrograma, const QString& primeiroParametro);

// The running program's version number and the highest module version number
// recorded (0 until the upgrade runs), and the report-module flag.
extern qint64 NumeroVersaoPrograma;
extern qint64 NumeroVersaoMaior;
extern bool ModuloRelatorios;
