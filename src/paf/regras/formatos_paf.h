// What every PAF-ECF text file shares: the field formatters, the "?" mark
// of a record whose row failed its integrity check, the issuer's header and
// trailer records, and the bytes of a finished file (Windows-1252, each
// line ended by CR LF).
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include "shared/regras/campo_fixo.h"

// The first `largura` characters in capitals (accented letters too; the
// characters ' % ; " \ ` removed; trimmed), blank-filled on the right.
QString FormatarTextoPaf(const QString& texto, int largura);
// The first `largura` characters, zero-filled on the left (the texts of the
// printed reports; the files' number fields are CampoDigitosPaf's).
QString FormatarNumeroPaf(const QString& texto, int largura);
// "YYYYMMDD" and "HHmmSS".
QString FormatarDataPaf(const QDateTime& dataHora);
QString FormatarHoraPaf(const QDateTime& dataHora);
QString FormatarDataPaf(const QDate& data);
QString FormatarHoraPaf(const QTime& hora);  // "" for an invalid time
// The text without its "," and "." characters.
QString RetiraPontuacao(const QString& texto);

// The fill of a record's text fields: a blank, or "?" when the row (or the
// table) it comes from failed its integrity check.
inline QChar PreenchimentoPaf(bool alterado) { return alterado ? QLatin1Char('?') : QLatin1Char(' '); }
// A text field left-aligned in `largura`, filled with `preenchimento`; a
// longer text is cut (its first characters kept).
QString CampoTextoPaf(const QString& texto, int largura, QChar preenchimento = QLatin1Char(' '));
// An amount with `casas` implied decimals as digits only, zero-filled to
// `largura` (a negative amount is written as zero); one wider than its
// field raises ErroCampoFixo naming the field `onde`.
QString CampoValorPaf(const TCampoFixo& onde, double valor, int largura, int casas = 2);
// The digits of a text (a CNPJ, a counter, a number) zero-filled to
// `largura`; more digits than that raise ErroCampoFixo.
QString CampoDigitosPaf(const TCampoFixo& onde, const QString& texto, int largura);

// The establishment that uses the program, as the header and trailer
// records identify it.
struct TEmitentePaf {
  QString Cnpj, InscricaoEstadual, InscricaoMunicipal, RazaoSocial;
};
// Header record "<letter>1": CNPJ, IE and IM (digits, or "ISENTO" whole),
// blank-filled to 14, and the legal name in 50 ("?"-filled when the table
// the file comes from failed its check).
QString CabecalhoPaf(QChar letra, const TEmitentePaf& emitente, bool tabelaAlterada);
// Trailer record "<letter>9": CNPJ, IE and the detail count in 6 digits.
QString RodapePaf(QChar letra, const TEmitentePaf& emitente, int registros);

// The bytes of a file of `linhas`: Windows-1252, every line ended by CR LF.
QByteArray ConteudoArquivoPaf(const QStringList& linhas);
