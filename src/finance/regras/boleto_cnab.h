// The pieces every CNAB writer and reader of the bank classes shares: the
// fitted fields of the record layouts, amounts in centavos, dates, and the
// reading of a CNAB 400 return file (its header and the detail lines
// between the header and the trailer).
#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "finance/regras/boleto.h"
#include "shared/regras/campo_fixo.h"
#include "shared/rotinas_numero.h"

namespace CnabCampos {

// AZ(n): left-aligned, zero-filled on the right.
inline QString CampoAZ(const QString& texto, int largura) {
  return FormatarCampo(texto, largura, true, QLatin1Char('0'));
}
// NB(n): right-aligned, blank-filled on the left.
inline QString CampoNB(const QString& texto, int largura) {
  return FormatarCampo(texto, largura, false, QLatin1Char(' '));
}
inline QString Brancos(int n) { return QString(n, QLatin1Char(' ')); }
inline QString Zeros(int n) { return QString(n, QLatin1Char('0')); }
// A whole number with `largura` digits (a sequence, a count; N(n), its
// last digits kept: a file number goes round).
inline QString Numero(qint64 n, int largura) { return CampoN(QString::number(n), largura); }
// An amount in centavos: more digits than the field has are refused with
// the line they land in (CampoFixo), never cut.
inline QString Valor(const TMoedaBoleto& valor, int largura) {
  const qint64 c = valor.Centavos();
  return CampoFixoDigitos(QString::number(c < 0 ? -c : c), largura, {}, RotinasNumero::TextoAgrupado(valor.Valor(), 2, 18));
}
// ddmmyy and ddmmyyyy; a date that is not set is written as zeros.
QString Data6(const QDate& data);
QString Data8(const QDate& data);
// "01" a person, "02" a company, "03" anything else.
QString CodigoInscricao(TTipoInscricao tipo);
// The kind read back from that code.
TTipoInscricao TipoInscricaoDoCodigo(const QString& codigo);
// The title's document in the A(largura) field that the bank echoes back as
// the shop's own number: whole when it fits; else its numbers without the
// zeros that only pad them ("VN-00000002/27-F01" is "VN-2/27-F1"), then
// without its dashes, and at last its end, which tells apart the sale and
// the instalment (cut at the start, "VN-0000000", every title of the shop
// would read the same).
QString CampoDocumento(const QString& documento, int largura);
// "bank - name" of the messages.
inline QString BancoTexto(const QString& codigo, const QString& nome) { return codigo + QStringLiteral(" - ") + nome; }

// A ddmmyy date of a return file (a year above 69 is 19yy, else 20yy); what
// is not a date raises ErroConversaoBoleto.
QDate LerData(const QString& texto);
// The same, with six zeros or six blanks read as no date.
QDate LerDataOpcional(const QString& texto);
// A ddmmyyyy date; eight zeros (or blanks) are no date, and what is not a
// date raises ErroBoleto.
QDate LerData8Opcional(const QString& texto);
// An amount in centavos (blanks around it are dropped).
TMoedaBoleto LerValor(const QString& texto);
// A two-digit code read as a number.
int LerCodigo(const QString& texto);
// The text of a code in a table of texts by number; two blanks, and a code
// the table does not hold, give an empty text.
QString TextoDoCodigo(const QString& codigo, const QHash<int, QString>& textos);
// A table of texts that each begin with their two-digit code.
template <size_t N>
QHash<int, QString> TabelaPorCodigo(const char* const (&textos)[N]) {
  QHash<int, QString> r;
  for (const char* texto : textos) r.insert(QString::fromUtf8(texto, 2).toInt(), QString::fromUtf8(texto));
  return r;
}

// "Ocorrência inválida em remessa - Nosso número: .. / Seu número: .." of a
// remittance occurrence a bank has no code for.
QString OcorrenciaInvalida(const TRLBTitulo& titulo);
// "A" accepted, "N" not.
QString Aceite(TAceiteDocumento aceite);
// The payer's street, number and complement joined, A(largura).
QString Endereco(const TrlEndereco& endereco, int largura);

// FEBRABAN's CNAB 240 codes, shared by the banks that write that layout:
// the movement (an occurrence without one is refused), the document kind
// ("99" for any other), the inscription digit ("1", "2", and "3" for
// another assignor or "9" for another payer) and the issue and
// distribution codes.
QString Movimento240(const TRLBTitulo& titulo);
QString Especie240(TEspecieDocumento especie);
QString DigitoInscricao240(TTipoInscricao tipo, bool sacado);
QString Emissao240(TEmissaoBoleto emissao);
// The interest or discount group: "1", the date and the amount V15 when the
// amount is above zero; else `codigoSem` and 23 zeros.
QString GrupoValor240(const TMoedaBoleto& valor, const QDate& data, const QString& codigoSem);
// "O título (Nosso Número: ..) não pertence ao banco <code> (<name>)".
void ConfereBanco240(const QString& codigo, const QString& nome, const TRLBTitulo& titulo);
// The refusal of a term in days (`prazo`: "protesto", "baixa") longer than
// the bank's field holds.
QString PrazoRecusado(const QString& codigo, const QString& nome, const TRLBTitulo& titulo, const QString& prazo,
                      const QString& dias, qint64 maximo);
// Whole days from the due date to `data`; none when `data` is not later.
// More days than `maximo` cannot be written (the field would keep only its
// last digits) and are refused.
std::optional<qint64> DiasAposVencimento(const QString& codigo, const QString& nome, const TRLBTitulo& titulo,
                                         const QDate& data, qint64 maximo, const QString& prazo);

// Refusals shared by the writers and readers: a remittance without titles,
// a return without lines.
void ConfereTitulos(const TRLBRemessa& remessa);
void ConfereRetornoVazio(const QStringList& linhas);
// "Titulo não pertence ao banco <code> - <name>" for a title of another bank.
void ConfereBancoDoTitulo(const TRLBTitulo& titulo, const QString& codigo, const QString& nome);

// A CNAB 400 remittance: the header of the first title, one detail per
// title of bank `codigo` (sequence 2, 3, ...; a title of another bank is
// refused) and the trailer with the last sequence: `trailer`'s, or "9",
// blanks and the sequence.
bool Remessa400(TRLBRemessa& remessa, QStringList& linhas, const QString& codigo, const QString& nome,
                const std::function<QString(const TRLBTitulo& primeiro)>& cabecalho,
                const std::function<QString(const TRLBTitulo& titulo, int sequencia)>& detalhe,
                const std::function<QString(int sequencia)>& trailer = {});
// The trailer of a CNAB 400 file: "9", blanks and the sequence.
QString Trailer400(int sequencia);

// The return reading of a bank by the width of its first line: 400 is read
// by `ler400`; 240 is refused with `recusa240`, or, without that message,
// taken as a CNAB 240 file the bank does not read (no titles); any other
// width is refused.
// A bank that reads its CNAB 240 returns gives `ler240`, which then reads
// a 240-column file.
bool LerRetornoPorLargura(TRLBRemessa& remessa, const QStringList& linhas, const QString& recusa240,
                          const std::function<void()>& ler400, const std::function<void()>& ler240 = {});
// A CNAB 400 reading whose first line is not 400 long is refused.
void ConfereLargura400(TRLBRemessa& remessa, const QStringList& linhas);

// Positions counted from 1, both ends included, of a return line.
inline QString Pos(const QString& linha, int de, int ate) { return linha.mid(de - 1, ate - de + 1); }

// What a bank's CNAB 400 return reader needs to know of its header.
struct Retorno400 {
  QString Codigo, Nome;    // the bank of the file
  QString SufixoIdentidade;  // after "<file> não é um arquivo de retorno de cobrança"
  int NumeroDe = 109, NumeroAte = 113;  // the file number in the header
  bool DataOpcional = false;  // a header date of six zeros is no date
};
// Reads a CNAB 400 return whose first line is 400 long: the header checks,
// the file's date and number, then every detail (a line beginning with "1"
// between the header and the trailer) into a fresh title that `detalhe`
// fills and that is appended to `Titulos`. The header's bank and assignor
// name are set on every title before `detalhe` runs.
void LerRetorno400(const Retorno400& banco, TRLBRemessa& remessa, const QStringList& linhas,
                   const std::function<void(const QString& linha, TRLBTitulo& titulo)>& detalhe);

}  // namespace CnabCampos
