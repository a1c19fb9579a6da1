#include "shared/rotinas_validacao.h"

#include <QDate>
#include <QRegularExpression>

#include "shared/dados/notificador.h"
#include "shared/dados/nucleo.h"
#include "shared/rotinas_texto.h"

namespace {

QString apelido() { return NucleoDados ? NucleoDados->ApelidoUsuario.Text : QString(); }

void avisar(const QString& texto, int cor) { Notificar(texto, QStringLiteral("Atenção"), QStringLiteral("OK"), cor); }

bool separador(QChar c) { return c == QLatin1Char('/') || c == QLatin1Char('-') || c == QLatin1Char('.'); }

int digitoDe(int soma) {
  const int r = soma % 11;
  return r > 1 ? 11 - r : 0;
}

// The check digits over the counted characters with the two weight
// functions (a counts from 1).
template <typename P1, typename P2>
QString digitos(const QString& texto, P1 peso1, P2 peso2) {
  int s1 = 0, s2 = 0, a = 0;
  for (const QChar c : texto) {
    if (separador(c)) continue;
    ++a;
    const int v = c.isDigit() ? c.digitValue() : 0;
    s1 += v * peso1(a);
    s2 += v * peso2(a);
  }
  const int d1 = digitoDe(s1);
  const int d2 = digitoDe(s2 + 2 * d1);
  return QString::number(d1) + QString::number(d2);
}

}  // namespace

QString RotinasValidacao::DigitosCpf(const QString& semDigitos) {
  return digitos(semDigitos, [](int a) { return 11 - a; }, [](int a) { return 12 - a; });
}

QString RotinasValidacao::DigitosCnpj(const QString& semDigitos) {
  return digitos(
      semDigitos, [](int a) { return a <= 4 ? 6 - a : 14 - a; }, [](int a) { return a <= 5 ? 7 - a : 15 - a; });
}

bool RotinasValidacao::ValidaCpf(const QString& cpf) {
  // A text of fewer than three characters has the check digits "00".
  const QString corpo = cpf.length() >= 3 ? cpf.left(cpf.length() - 2) : QString();
  return DigitosCpf(corpo) == cpf.right(2);
}

bool RotinasValidacao::ValidaCnpj(const QString& cnpj) {
  const QString corpo = cnpj.length() >= 3 ? cnpj.left(cnpj.length() - 2) : QString();
  return DigitosCnpj(corpo) == cnpj.right(2);
}

bool RotinasValidacao::CaracterEspecial(const QString& texto) {
  static const QString especiais = QStringLiteral("'\"/\\`");
  for (const QChar c : texto) {
    if (!especiais.contains(c)) continue;
    avisar(apelido() + QStringLiteral(" não são permitidos Caracteres Especiais (\"\\/`) , Por Favor Verifique !!!"),
           CorNotificacao::Vermelho);
    return true;
  }
  return false;
}

bool RotinasValidacao::ValidarCaracteres(const QString& texto, const QString& proibidos) {
  QChar ultimo;
  bool achou = false;
  for (const QChar c : texto) {
    if (!proibidos.contains(c)) continue;
    ultimo = c;
    achou = true;
  }
  if (achou)
    avisar(apelido() + QStringLiteral(" não é permitido usar [ ") + ultimo + QStringLiteral(" ] por favor verifique !!!"),
           CorNotificacao::Amarelo);
  return achou;
}

bool RotinasValidacao::ValidarEmail(const QString& texto) {
  if (texto.isEmpty()) return true;
  if (texto.contains(QLatin1Char(';'))) {
    avisar(apelido() + QStringLiteral(" não é permitido usar [ ; ] por favor verifique !!!"), CorNotificacao::Amarelo);
    return false;
  }
  static const QString proibidos = QStringLiteral("ãá àâäõôóòöëéèêïíì;úùü/$#!$%^&*()+=|{}[]~?<>,'");
  if (ValidarCaracteres(RotinasTexto::TextoMinusculo(texto), proibidos)) return false;
  if (texto.contains(QLatin1Char('@'))) return true;
  avisar(apelido() + QStringLiteral(", o email está com o formato incorreto, Verifique."), CorNotificacao::Vermelho);
  return false;
}

bool RotinasValidacao::ValidaEmail(const QString&, const QString&, const QString&) { return true; }

bool RotinasValidacao::LeData(const QString& texto, QDate* data) {
  static const QRegularExpression forma(QStringLiteral("^\\s*(\\d{1,2})/(\\d{1,2})/(\\d{1,4})\\s*$"));
  const QRegularExpressionMatch m = forma.match(texto);
  if (!m.hasMatch()) return false;
  int ano = m.captured(3).toInt();
  if (m.captured(3).length() <= 2) ano += 2000;
  const QDate d(ano, m.captured(2).toInt(), m.captured(1).toInt());
  if (!d.isValid()) return false;
  if (data) *data = d;
  return true;
}

bool RotinasValidacao::LeValor(const QString& texto) {
  static const QRegularExpression forma(
      QStringLiteral("^\\s*[+-]?(\\d+(,\\d*)?|,\\d+)([eE][+-]?\\d+)?\\s*$"));
  return forma.match(texto).hasMatch();
}

bool RotinasValidacao::LeInteiro(const QString& texto) {
  static const QRegularExpression forma(QStringLiteral("^\\s*[+-]?\\d+\\s*$"));
  if (!forma.match(texto).hasMatch()) return false;
  bool ok = false;
  texto.trimmed().toLongLong(&ok);
  return ok;
}
