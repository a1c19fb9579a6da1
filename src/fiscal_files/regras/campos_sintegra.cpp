/*
 * Turns stored texts, numbers and dates into fixed-width fields and joins them into the lines of
 * records 10, 11 and 90. Free texts end in Livre, which cuts or fills; amounts and most numbers
 * end in the CampoFixo helpers, while document and fax numbers keep their last digits. The
 * functions hold no state. Registro90 comes last, since it needs the counts of the other lines.
 */
#include "fiscal_files/regras/campos_sintegra.h"

#include <cmath>

#include "shared/regras/campo_fixo.h"
#include "shared/rotinas_texto.h"

namespace CamposSintegra {

namespace {

QString digitosSintegra(const QString& texto) {
  QString r;
  for (const QChar c : texto)
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) r += c;
  return r;
}

// Keeps the low digits of a number too wide for the field: "1234567" in six gives "234567", where
// Zeros would pass all seven on to CampoFixoDigitos.
QString zerosEmTexto(QString digitos, int largura) {
  while (digitos.size() > 1 && digitos.startsWith(QLatin1Char('0'))) digitos.remove(0, 1);
  if (digitos.isEmpty()) digitos = QStringLiteral("0");
  if (digitos.size() > largura) return digitos.right(largura);
  return QString(largura - digitos.size(), QLatin1Char('0')) + digitos;
}

}  // namespace

QString Livre(const QString& texto, int largura) { return texto.left(largura).leftJustified(largura, QLatin1Char(' ')); }

QString Texto(const QString& texto, int largura) {
  // Trimming comes before the cut, so blanks at the start take no room in the field.
  return Livre(
      RotinasTexto::TirarAcento(RotinasTexto::TextoMaiusculo(RotinasTexto::RetirarCaracteresSql(texto))).trimmed(),
      largura);
}

// Zeros at the left go first, so "000000123" counts as three digits and fits a field of five as
// "00123".
QString Zeros(const QString& texto, int largura) {
  QString digitos = digitosSintegra(texto);
  while (digitos.size() > 1 && digitos.startsWith(QLatin1Char('0'))) digitos.remove(0, 1);
  return CampoFixoDigitos(digitos.isEmpty() ? QStringLiteral("0") : digitos, largura);
}

QString Zeros(qint64 valor, int largura) { return CampoFixoInteiro(valor, largura); }

QString Valor(double valor, int largura, int decimais) {
  // Whole hundredths (thousandths), so no amount loses its cents.
  return CampoFixoValor(valor, largura, decimais == 3 ? 3 : decimais == 0 ? 0 : 2);
}

QString Data(const QDate& data) {
  return data.isValid() ? data.toString(QStringLiteral("yyyyMMdd")) : QStringLiteral("00000000");
}

QString NumeroDocumento(const QString& numero) { return zerosEmTexto(digitosSintegra(numero), 6); }

QString Serie(const QString& serie) { return Livre(serie.trimmed(), 3); }

QString CnpjParticipante(const QString& cnpjOuCpf) { return Zeros(cnpjOuCpf, 14); }

QString IeParticipante(const QString& inscricao) {
  if (inscricao.toUpper().contains(QLatin1String("ISENTO"))) return Livre(inscricao.trimmed().toUpper(), 14);
  const QString d = digitosSintegra(inscricao);
  return d.isEmpty() ? QStringLiteral("Isento        ") : Livre(d, 14);
}

QString IeEmpresa(const QString& inscricao) {
  if (inscricao.toUpper().contains(QLatin1String("ISENTO"))) return Livre(inscricao.trimmed().toUpper(), 14);
  return Livre(digitosSintegra(inscricao), 14);
}

// Rounding matters here: 4.35 * 100 is slightly below 435 in binary, and a plain cast would give
// 434.
QString Aliquota(double aliquota) { return aliquota > 0 ? Zeros(std::llround(aliquota * 100), 4) : QStringLiteral("0000"); }

QString Percentual5(double percentual) { return percentual > 0 ? Zeros(std::llround(percentual * 100), 5) : QStringLiteral("00000"); }

QString CodigoProduto(const QString& codigo, bool zerosEsquerda) {
  const QString c = codigo.trimmed().left(14);
  return zerosEsquerda ? c.rightJustified(14, QLatin1Char('0')) : Livre(c, 14);
}

QString Cfop(const QString& natureza) { return Livre(digitosSintegra(natureza), 4); }

QString Registro10(const EmpresaSintegra& e, const QDate& inicio, const QDate& fim) {
  // The widths must add up to 126: 2 + 14 + 14 + 35 + 30 + 2 + 10 + 8 + 8 + 1 + 1 + 1.
  return QStringLiteral("10") + CnpjParticipante(e.Cnpj) + IeEmpresa(e.Inscricao) + Texto(e.RazaoSocial, 35) +
         Texto(e.Cidade, 30) + Texto(e.Uf, 2) + zerosEmTexto(digitosSintegra(e.Fax), 10) + Data(inicio) + Data(fim) + Livre(e.Convenio.trimmed(), 1) +
         Livre(e.Natureza.trimmed(), 1) + Livre(e.Finalidade.trimmed(), 1);
}

QStringList FaltasRegistro10(const EmpresaSintegra& e, bool multiEmpresa) {
  const struct {
    const QString& valor;
    const char* configuracao;
    const char* tabelaEmpresas;
    const char* codigos;
  } codigos[] = {{e.Convenio, "Código Convênio", "Convênio", "123"},
                 {e.Natureza, "Natureza Operação", "Nat Operação", "123"},
                 {e.Finalidade, "Código Arquivo", "Código Arquivo", "1235"}};
  QStringList r;
  for (const auto& c : codigos) {
    const QString v = c.valor.trimmed();
    // The length test is needed because contains() also accepts an empty text and a run such as
    // "12".
    if (v.size() != 1 || !QLatin1String(c.codigos).contains(v))
      r << QString::fromUtf8(multiEmpresa ? c.tabelaEmpresas : c.configuracao);
  }
  return r;
}

QString Registro11(const EmpresaSintegra& e) {
  return QStringLiteral("11") + Texto(e.Endereco.left(34), 34) + Zeros(e.Numero, 5) + Texto(e.Complemento, 22) +
         Texto(e.Bairro, 15) + Zeros(e.Cep, 8) + Texto(e.Contato, 28) + Zeros(e.Telefone, 12);
}

QStringList Registro90(const QString& cnpj, const QString& inscricao,
                       const std::vector<std::pair<QString, int>>& contagens, int linhasAntes) {
  QStringList pares;
  for (const auto& [tipo, quantidade] : contagens)
    if (quantidade > 0) pares << Livre(tipo, 2) + Zeros(quantidade, 8);
  constexpr int kParesPorLinha = 9;
  // Counted before "99" is added: eight types give 8 / 9 + 1 = 1 line, nine give 2. With nine
  // types and 100 lines before, "99" carries 102.
  const int linhas90 = int(pares.size()) / kParesPorLinha + 1;  // "99" takes one slot of the last line
  pares << QStringLiteral("99") + Zeros(linhasAntes + linhas90, 8);
  const QString cabeca = QStringLiteral("90") + CnpjParticipante(cnpj) + IeEmpresa(inscricao);
  QStringList r;
  // The head takes 30 characters, the totals 95 and the line count one digit, which makes 126; the
  // blank fill keeps that digit in the last column when a line has fewer than nine totals.
  for (int i = 0; i < pares.size(); i += kParesPorLinha)
    r << cabeca + Livre(pares.mid(i, kParesPorLinha).join(QString()), 10 * kParesPorLinha + 5) +
             QString::number(linhas90);
  return r;
}

}  // namespace CamposSintegra
