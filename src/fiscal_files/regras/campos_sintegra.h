// The fields of the Sintegra file (Convênio ICMS 57/95): every line is 126
// characters of fixed-width fields, numbers zero-filled on the left, texts
// blank-filled on the right; and the company records 10, 11 and 90.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace CamposSintegra {

inline constexpr int kLarguraLinha = 126;

// A text field: capitals without accents ("São" → "SAO"), without ' % ; " \ and `,
// trimmed, cut or blank-filled to the width.
QString Texto(const QString& texto, int largura);
// A text as stored, cut or blank-filled to the width.
QString Livre(const QString& texto, int largura);
// The digits of the text read as a whole number, zero-filled to the width
// ("12-A" -> 00012). A number with more digits than the width does not fit
// (CampoFixo: refused with the line it lands in).
QString Zeros(const QString& texto, int largura);
QString Zeros(qint64 valor, int largura);
// An amount in hundredths (thousandths for `decimais` 3), without sign,
// zero-filled to the width: 1234.5 -> 0000000123450; one wider than the
// field does not fit.
QString Valor(double valor, int largura, int decimais = 2);
// "yyyymmdd"; eight zeros for an invalid date.
QString Data(const QDate& data);
// A document number in six digits: below 1,000,000 zero-filled, from there
// its last six digits.
QString NumeroDocumento(const QString& numero);
// The series blank-filled (or cut) to 3.
QString Serie(const QString& serie);
// A participant's CNPJ or CPF, digits zero-filled to 14.
QString CnpjParticipante(const QString& cnpjOuCpf);
// A participant's state registration: its digits (a registration reading
// "ISENTO" as it stands) cut and blank-filled to 14; without digits
// "Isento" and eight blanks.
QString IeParticipante(const QString& inscricao);
// A company's state registration: its digits ("ISENTO" as it stands),
// blank-filled to 14.
QString IeEmpresa(const QString& inscricao);
// An ICMS rate as hundredths in four digits: 17 -> "1700", 4.5 -> "0450";
// "0000" without a rate.
QString Aliquota(double aliquota);
// A percentage with two implied decimals in five digits: 10 -> "01000".
QString Percentual5(double percentual);
// A product code: with zeros on the left to 14 when the shop's option
// asks for it, else blank-filled to 14.
QString CodigoProduto(const QString& codigo, bool zerosEsquerda);
// A CFOP: its digits blank-filled to 4.
QString Cfop(const QString& natureza);

// The company as records 10 and 11 show it.
struct EmpresaSintegra {
  QString Cnpj, Inscricao, RazaoSocial, Cidade, Uf, Fax, Convenio, Natureza, Finalidade;
  QString Endereco, Numero, Complemento, Bairro, Cep, Contato, Telefone;
};
QString Registro10(const EmpresaSintegra& empresa, const QDate& inicio, const QDate& fim);
// The codes of record 10 the company lacks (or holds with a value the
// convention does not have), by the names of their settings: the
// agreement ("1", "2", "3"), the nature of the operations ("1", "2", "3")
// and the purpose of the file ("1", "2", "3", "5"). Empty when all three
// are right.
QStringList FaltasRegistro10(const EmpresaSintegra& empresa, bool multiEmpresa);
QString Registro11(const EmpresaSintegra& empresa);

// Record 90: the types with lines and their counts, in the order given,
// then "99" and the file's line count (these lines included). A line holds
// nine type totals; further type-90 lines follow, and each line ends with
// the number of type-90 lines.
QStringList Registro90(const QString& cnpj, const QString& inscricao,
                       const std::vector<std::pair<QString, int>>& contagens, int linhasAntes);

}  // namespace CamposSintegra
