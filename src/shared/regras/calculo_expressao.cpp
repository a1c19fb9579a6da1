/*
 * Evaluates the text in a single pass by recursive descent, reading one character ahead in m_c.
 * Control goes from expressao to termo, potencia, fatorComSinal and fator, one step per level of
 * precedence, and fator calls expressao again for a bracket. A syntax error is kept in m_erro and
 * stops the descent, while a failure of arithmetic only raises a flag and goes on with 0. Avaliar
 * turns the flags into a code at the end. The masks are separate and share nothing with the
 * evaluator.
 */
#include "shared/regras/calculo_expressao.h"

#include <array>
#include <cmath>

#include "shared/rotinas_numero.h"

namespace {

constexpr double kLimite = 1e37;
constexpr double kPi = 3.141592653589793;
const QChar kFim(QChar::Null);

bool abre(QChar c) { return c == u'(' || c == u'[' || c == u'{'; }
bool fecha(QChar c) { return c == u')' || c == u']' || c == u'}'; }
bool digito(QChar c) { return c >= u'0' && c <= u'9'; }
bool letra(QChar c) { return c >= u'A' && c <= u'Z'; }
bool operador(QChar c) { return c == u'+' || c == u'-' || c == u'*' || c == u'/' || c == u'^'; }
bool doVocabulario(QChar c) {
  return digito(c) || letra(c) || operador(c) || abre(c) || fecha(c) || c == u'.' || c == u'!' || c == u' ';
}

// Longer names come before their prefixes: the first that matches wins.
const std::array<const char*, 23> kNomes = {"PI",   "ABS",  "SQRT", "SQR",  "LNG", "LOG", "EXP", "FACT",
                                            "SINH", "COSH", "TANH", "SECH", "CSCH", "COTH", "SIN", "COS",
                                            "TAN",  "SEC",  "CSC",  "COT",  "ASIN", "ACOS", "ATAN"};

class Avaliador {
public:
  explicit Avaliador(const QString& texto) : m_t(texto.toUpper()) {}

  double Avaliar(int& erro) {
    proximo();
    double v = expressao();
    if (m_erro == 0 && m_c != kFim) falha(ErroExpressao::CaractereInesperado);
    // A flag outranks a syntax error and each later test outranks those before it: "1/0+SQRT(-1)"
    // sets m_divisao and m_dominio and reports DivisaoPorZero.
    if (m_fatorial) m_erro = ErroExpressao::Fatorial;
    if (m_estouro) m_erro = ErroExpressao::Estouro;
    if (m_dominio) m_erro = ErroExpressao::ForaDoDominio;
    if (m_divisao) m_erro = ErroExpressao::DivisaoPorZero;
    erro = m_erro;
    return m_erro == 0 ? v : 0;
  }

private:
  QString m_t;
  int m_pos = -1;
  QChar m_c;
  int m_erro = 0;
  bool m_fatorial = false, m_divisao = false, m_estouro = false, m_dominio = false;

  void falha(int codigo) {
    if (m_erro == 0) m_erro = codigo;
  }

  // Skips blanks, so they may stand even between the digits of a number; the position may run past
  // the end.
  void proximo() {
    do {
      ++m_pos;
      if (m_pos >= m_t.size()) {
        m_c = kFim;
        return;
      }
      m_c = m_t.at(m_pos);
      if (!doVocabulario(m_c)) falha(ErroExpressao::CaractereInvalido);
    } while (m_c == u' ');
  }

  double somar(double a, double b) {
    const double s = a + b;
    if (std::fabs(s) > kLimite) {
      m_estouro = true;
      return 0;
    }
    return s;
  }

  double multiplicar(double a, double b) {
    // Tested before multiplying: for 1e20 * 1e20 the second factor exceeds 1e37 / 1e20 = 1e17.
    // With |a| up to 1 the product can't outgrow b, and a zero a never divides.
    if (std::fabs(a) > 1 && std::fabs(b) > kLimite / std::fabs(a)) {
      m_estouro = true;
      return 0;
    }
    return a * b;
  }

  double dividir(double a, double b) {
    if (b == 0) {
      m_divisao = true;
      return 0;
    }
    if (std::fabs(a) > 1 && 1 / std::fabs(b) > kLimite / std::fabs(a)) {
      m_estouro = true;
      return 0;
    }
    return a / b;
  }

  // A leading sign covers the whole first term, so "-2^2" is -(2^2) = -4; a minus further on
  // belongs to its factor, so "3*-2^2" is 3 * (-2)^2 = 12.
  double expressao() {
    if (m_erro) return 0;
    bool negativo = false;
    if (m_c == u'+') {
      proximo();
    } else if (m_c == u'-') {
      negativo = true;
      proximo();
    }
    double v = termo();
    if (negativo) v = -v;
    while (m_erro == 0 && (m_c == u'+' || m_c == u'-')) {
      const bool soma = m_c == u'+';
      proximo();
      const double r = termo();
      v = somar(v, soma ? r : -r);
    }
    return m_erro ? 0 : v;
  }

  double termo() {
    if (m_erro) return 0;
    double v = potencia();
    while (m_erro == 0) {
      // An omitted sign has the rank of a written one, from left to right: "6/2(3)" is (6/2)*3 =
      // 9.
      if (m_c == u'*' || m_c == u'/') {
        const bool vezes = m_c == u'*';
        proximo();
        const double r = potencia();
        v = vezes ? multiplicar(v, r) : dividir(v, r);
      } else if (digito(m_c) || m_c == u'.' || letra(m_c) || abre(m_c)) {
        v = multiplicar(v, potencia());  // a "*" stands there
      } else {
        break;
      }
    }
    return m_erro ? 0 : v;
  }

  double elevar(double b, double s) {
    // The power is computed through the logarithm of |b|, which zero does not have; a negative
    // base takes whole exponents only.
    if (b == 0 || (b < 0 && s != std::trunc(s))) {
      m_dominio = true;
      return 0;
    }
    const double ln = std::log(std::fabs(b));
    if (std::fabs(s) > 1 && std::fabs(ln) > kLimite / std::fabs(s)) {
      m_estouro = true;
      return 0;
    }
    // e^85 is about 8.2e36, just under kLimite.
    if (s * ln > 85) {
      m_estouro = true;
      return 0;
    }
    const double r = std::exp(s * ln);
    if (b > 0) return r;
    // The logarithm lost the sign of the base: an odd exponent gives it back, as in (-2)^3 = -8.
    return std::fmod(std::trunc(std::fabs(s)), 2) == 1 ? -r : r;
  }

  double potencia() {
    if (m_erro) return 0;
    double v = fatorComSinal();
    // Powers group from the left: "2^3^2" is (2^3)^2 = 64.
    while (m_erro == 0 && m_c == u'^') {
      proximo();
      v = elevar(v, fatorComSinal());
    }
    return m_erro ? 0 : v;
  }

  double fatorComSinal() {
    // Takes one minus only, applied after any "!": "2*-3!" is 2 * -(3!) = -12.
    if (m_c == u'-') {
      proximo();
      return -fator(false);
    }
    return fator(false);
  }

  double fatorial(double x) {
    if (x < 0 || x != std::trunc(x)) {
      m_fatorial = true;
      return 0;
    }
    if (x >= 33) {
      m_estouro = true;
      return 0;
    }
    double r = 1;
    for (int i = 2; i <= static_cast<int>(x); ++i) r *= i;
    return r;
  }

  double numero() {
    const int inicio = m_pos;
    while (digito(m_c)) proximo();
    if (m_c == u'.') {
      proximo();
      while (digito(m_c)) proximo();
    }
    if (m_c == u'E') {
      const int posE = m_pos;
      proximo();
      if (m_c == u'X') {
        // Steps back so that termo() multiplies by the function: "2EXP(1)" is 2 * e.
        m_pos = posE;  // the E begins the name EXP
        m_c = u'E';
      } else if (m_c == u'+' || m_c == u'-' || digito(m_c)) {
        proximo();
        while (digito(m_c)) proximo();
      } else {
        falha(ErroExpressao::NumeroMalFormado);
        return 0;
      }
    }
    const int fim = m_c == kFim ? m_t.size() : m_pos;
    const QString texto = m_t.mid(inicio, fim - inicio).remove(QLatin1Char(' '));
    bool ok = false;
    const double v = texto.toDouble(&ok);
    if (!ok) {
      falha(ErroExpressao::NumeroMalFormado);
      return 0;
    }
    return v;
  }

  double aplicar(int funcao, double x) {
    auto sinh = [this](double a) {
      if (std::fabs(a) > 85) {
        m_estouro = true;
        return 0.0;
      }
      return (std::exp(a) - std::exp(-a)) / 2;
    };
    auto cosh = [this](double a) {
      if (std::fabs(a) > 85) {
        m_estouro = true;
        return 0.0;
      }
      return (std::exp(a) + std::exp(-a)) / 2;
    };
    auto ln = [this](double a) {
      if (a < 0) {
        m_dominio = true;
        return 0.0;
      }
      if (a == 0) {
        m_estouro = true;
        return 0.0;
      }
      return std::log(a);
    };
    // The case numbers are the positions in kNomes, so a name moved there must move its case too.
    switch (funcao) {
      case 1: return std::fabs(x);
      case 2:
        if (x < 0) {
          m_dominio = true;
          return 0;
        }
        return std::sqrt(x);
      case 3:
        if (x >= 1e19) {
          m_estouro = true;
          return 0;
        }
        return x * x;
      case 4: return ln(x);
      case 5: return ln(x) / std::log(10.0);
      case 6:
        if (x >= 85) {
          m_estouro = true;
          return 0;
        }
        return x <= -85 ? 0 : std::exp(x);
      case 7: return fatorial(x);
      case 8: return sinh(x);
      case 9: return cosh(x);
      case 10: return dividir(sinh(x), cosh(x));
      case 11: return dividir(1, cosh(x));
      case 12: return dividir(1, sinh(x));
      case 13: return dividir(cosh(x), sinh(x));
      case 14: return std::sin(x);
      case 15: return std::cos(x);
      case 16: return dividir(std::sin(x), std::cos(x));
      case 17: return dividir(1, std::cos(x));
      case 18: return dividir(1, std::sin(x));
      case 19: return dividir(std::cos(x), std::sin(x));
      case 20:
        if (std::fabs(x) > 1) {
          m_dominio = true;
          return 0;
        }
        return std::fabs(x) == 1 ? x * kPi / 2 : std::atan(x / std::sqrt(1 - x * x));
      case 21:
        if (std::fabs(x) > 1) {
          m_dominio = true;
          return 0;
        }
        if (x == 0) return kPi / 2;
        if (x == 1) return 0;
        if (x == -1) return kPi;
        // atan gives a negative angle for a negative x; adding pi brings it into the range of the
        // arc cosine: for -0.5, -1.047 + 3.142 = 2.094.
        return std::atan(std::sqrt(1 - x * x) / x) + (x < 0 ? kPi : 0);
      case 22: return std::atan(x);
    }
    return 0;
  }

  // `argumento` marks the operand of a function: it leaves a following "!" unread, so that the
  // factorial applies to the function's result. "SQR 3!" is (3*3)! = 362880.
  double fator(bool argumento) {
    if (m_erro) return 0;
    double v = 0;
    if (digito(m_c) || m_c == u'.') {
      v = numero();
    } else if (abre(m_c)) {
      proximo();
      v = expressao();
      // Any syntax error inside a bracket is reported as Parenteses, and the closing sign need not
      // be of the opening kind: "(2]" is 2.
      if ((m_erro >= 1 && m_erro <= 5) || !fecha(m_c)) {
        m_erro = ErroExpressao::Parenteses;
        return 0;
      }
      proximo();
    } else {
      int funcao = -1;
      for (int i = 0; i < static_cast<int>(kNomes.size()); ++i) {
        const QLatin1String nome(kNomes[i]);
        if (m_t.mid(m_pos, nome.size()) == nome) {
          funcao = i;
          m_pos += nome.size() - 1;
          proximo();
          break;
        }
      }
      if (funcao < 0) {
        falha(letra(m_c) ? ErroExpressao::NomeDesconhecido : ErroExpressao::CaractereInesperado);
        return 0;
      }
      if (funcao == 0) {
        v = kPi;
      } else {
        // Only the next factor is the argument: "LOG 10^2" is (LOG 10)^2 = 1, and a negative
        // argument needs brackets.
        const double x = fator(true);
        if (m_erro) return 0;
        v = aplicar(funcao, x);
        if (m_c == u'!') {
          v = fatorial(v);
          proximo();
        }
        return m_erro ? 0 : v;
      }
    }
    if (m_erro) return 0;
    if (!argumento && m_c == u'!') {
      v = fatorial(v);
      proximo();
    }
    return v;
  }
};

}  // namespace

double AvaliarExpressao(const QString& texto, int& erro) { return Avaliador(texto).Avaliar(erro); }

QString FormatarComMascara(double valor, const QString& mascara) {
  if (mascara.isEmpty()) return RotinasNumero::TextoGeral(valor);
  const int ponto = mascara.indexOf(QLatin1Char('.'));
  int decimais = 0;
  // Counts the places right after the point: "#,##0.00" has two, and a mask without a point has
  // none.
  if (ponto >= 0)
    for (int i = ponto + 1; i < mascara.size() && (mascara[i] == u'0' || mascara[i] == u'#'); ++i) ++decimais;
  return mascara.contains(QLatin1Char(',')) ? RotinasNumero::TextoAgrupado(valor, decimais, 15)
                                            : RotinasNumero::TextoSimples(valor, decimais);
}
