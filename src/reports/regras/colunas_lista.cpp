/*
 * Chooses how a list column prints its field, and works out formulas over one row. RegraDaColuna
 * walks the chain that cadeia gives for the column and returns the first rule called for by the
 * keyword or by the field's format; AplicarRegra then turns the field's text and date into the
 * printed text for such a rule. Formulas take a separate path: AvaliarFormula builds a Leitor for
 * one text, reads it once and drops it, so nothing is carried from one formula to the next.
 */
#include "reports/regras/colunas_lista.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "shared/rotinas_numero.h"

namespace RegrasColunasLista {

namespace {

// The column's keyword and the field's format are compared with these texts exactly, capitals
// included: "dd/mm/yy" does not call for the date rule.
const QString kDinheiro = QStringLiteral("#,##0.00");
const QString kQuantidade = QStringLiteral("#,##0.000");
const QString kData = QStringLiteral("DD/MM/AA");
const QString kDataHora = QStringLiteral("dd/mm/yy hh:mm");
const QString kHora = QStringLiteral("hh:mm");

// One link of a column's chain: the rule, where its keyword may come from,
// and whether it centres the column.
struct Elo {
  Regra Qual;
  bool DaChave, DaOrigem, Centraliza;
};

constexpr Elo dinheiro{Regra::Dinheiro, true, true, false};
constexpr Elo quantidade{Regra::Quantidade, true, true, false};
constexpr Elo hora{Regra::Hora, false, true, true};

// The order decides when keyword and format call for different rules: in portrait column 8 the
// keyword "DD/MM/AA" wins over a money format, while in column 1 money comes first. An empty chain
// leads to the text rule. The columns that have a chain are the ones ColunaDeTexto lists, so a
// column added here must be added there too.
std::vector<Elo> cadeia(Modelo modelo, int coluna) {
  if (modelo == Modelo::Retrato) switch (coluna) {
      case 1:
        return {dinheiro, quantidade, hora, {Regra::DataHora, true, false, true}, {Regra::Data, true, true, true}};
      case 2:
        return {dinheiro, quantidade, hora, {Regra::Data, true, true, true}};
      case 3:
      case 5:
        return {dinheiro, quantidade, hora};
      case 4:
        return {dinheiro, quantidade, {Regra::Data, true, false, false}, hora};
      case 8:
      case 10:
        return {{Regra::Data, true, true, true}, dinheiro, quantidade, hora};
      case 12:
        return {dinheiro, quantidade, {Regra::DataAno4, true, false, false}, hora};
      default:
        return {};
    }
  switch (coluna) {
    case 2:
      return {dinheiro, hora, {Regra::Data, true, true, false}};
    case 3:
    case 5:
    case 8:
      return {dinheiro, hora};
    case 4:
      return {dinheiro, {Regra::Data, true, false, false}, hora};
    case 12:
      return {dinheiro, {Regra::DataAno4, true, false, false}, hora};
    default:
      return {};
  }
}

const QString& palavra(Regra r) {
  switch (r) {
    case Regra::Dinheiro: return kDinheiro;
    case Regra::Quantidade: return kQuantidade;
    case Regra::Hora: return kHora;
    case Regra::DataHora: return kDataHora;
    // Data and DataAno4 share one keyword; which of them applies depends on the column's chain.
    default: return kData;
  }
}

QString doisDigitos(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// The formula reader: one pass, recursive, over the lower-cased text.
class Leitor {
public:
  Leitor(const QString& texto, const std::function<std::optional<double>(const QString&)>& campo)
      : m_t(texto.toLower()), m_campo(campo) {}
  double Ler(bool& ok) {
    const double v = comparacao();
    espacos();
    // Text left over after a complete expression counts as a failure: "1<2<3" stops at the second
    // "<" and gives 0.
    ok = !m_falha && m_p >= m_t.size();
    return ok && std::isfinite(v) ? v : 0;
  }

private:
  QString m_t;
  // Held by reference, so the function must outlive the reader; AvaliarFormula uses the reader
  // within one expression.
  const std::function<std::optional<double>(const QString&)>& m_campo;
  qsizetype m_p = 0;
  bool m_falha = false;

  void espacos() {
    while (m_p < m_t.size() && m_t[m_p].isSpace()) ++m_p;
  }
  bool aceita(const QString& s) {
    espacos();
    if (m_t.mid(m_p, s.size()) != s) return false;
    m_p += s.size();
    return true;
  }
  double comparacao() {
    const double a = soma();
    // The two-character operators are tried first: with "<" ahead of "<>", the ">" would be left
    // for soma, which cannot read it.
    for (const char* op : {"<>", "<=", ">=", "=", "<", ">"}) {
      if (!aceita(QString::fromLatin1(op))) continue;
      const double b = soma();
      const QLatin1StringView o(op);
      if (o == QLatin1String("<>")) return a != b;
      if (o == QLatin1String("<=")) return a <= b;
      if (o == QLatin1String(">=")) return a >= b;
      if (o == QLatin1String("=")) return a == b;
      if (o == QLatin1String("<")) return a < b;
      return a > b;
    }
    return a;
  }
  double soma() {
    double v = termo();
    for (;;) {
      if (aceita(QStringLiteral("+")))
        v += termo();
      else if (aceita(QStringLiteral("-")))
        v -= termo();
      else
        return v;
    }
  }
  double termo() {
    double v = fator();
    for (;;) {
      if (aceita(QStringLiteral("*"))) {
        v *= fator();
      } else if (aceita(QStringLiteral("/"))) {
        const double d = fator();
        // A zero divisor zeroes the product read so far, not the whole formula: "5/0+2" gives 2.
        v = d == 0 ? 0 : v / d;
      } else {
        return v;
      }
    }
  }
  double fator() {
    espacos();
    if (aceita(QStringLiteral("-"))) return -fator();
    if (aceita(QStringLiteral("+"))) return fator();
    if (aceita(QStringLiteral("("))) {
      const double v = comparacao();
      if (!aceita(QStringLiteral(")"))) m_falha = true;
      return v;
    }
    if (m_p >= m_t.size()) {
      m_falha = true;
      return 0;
    }
    const qsizetype inicio = m_p;
    if (m_t[m_p].isDigit() || m_t[m_p] == u'.') {
      while (m_p < m_t.size() && (m_t[m_p].isDigit() || m_t[m_p] == u'.')) ++m_p;
      bool ok = false;
      const double v = m_t.mid(inicio, m_p - inicio).toDouble(&ok);
      if (!ok) m_falha = true;
      return v;
    }
    if (m_t[m_p].isLetter() || m_t[m_p] == u'_') {
      while (m_p < m_t.size() && (m_t[m_p].isLetterOrNumber() || m_t[m_p] == u'_' || m_t[m_p] == u'.')) ++m_p;
      const QString nome = m_t.mid(inicio, m_p - inicio);
      // Both branches are read whatever the condition, since the position has to move past them.
      // For "if(precovenda=0,0,(precovenda-precocusto)/precovenda*100)" with 50 and 30 the
      // condition is 0 and the result 20/50*100 = 40. Without a bracket, "if" is read as a field
      // name.
      if (nome == QLatin1String("if") && aceita(QStringLiteral("("))) {
        const double c = comparacao();
        if (!aceita(QStringLiteral(","))) m_falha = true;
        const double a = comparacao();
        if (!aceita(QStringLiteral(","))) m_falha = true;
        const double b = comparacao();
        if (!aceita(QStringLiteral(")"))) m_falha = true;
        return c != 0 ? a : b;
      }
      // "Tabela.Campo" reads the field of the row.
      const QString campo = nome.contains(u'.') ? nome.section(u'.', -1) : nome;
      // The name arrives here in lower case because the constructor lowers the whole text, so the
      // lookup has to find fields by lower-case names.
      return m_campo ? m_campo(campo).value_or(0) : 0;
    }
    m_falha = true;
    return 0;
  }
};

}  // namespace

bool ColunaDeTexto(Modelo modelo, int coluna) {
  static const std::vector<int> retrato{1, 2, 3, 4, 5, 8, 10, 12}, paisagem{2, 3, 4, 5, 8, 12};
  const auto& c = modelo == Modelo::Retrato ? retrato : paisagem;
  return std::find(c.begin(), c.end(), coluna) != c.end();
}

RegraColuna RegraDaColuna(Modelo modelo, int coluna, const QString& chave, const QString& origem) {
  for (const Elo& e : cadeia(modelo, coluna)) {
    const QString& p = palavra(e.Qual);
    if ((e.DaChave && chave == p) || (e.DaOrigem && origem == p)) return {e.Qual, e.Centraliza};
  }
  return {};
}

QString AplicarRegra(Regra regra, const QString& texto, const QDate& data, int decimais) {
  switch (regra) {
    case Regra::Dinheiro:
    case Regra::Quantidade:
      return RotinasNumero::TextoAgrupado(RotinasNumero::TextoParaValor(texto),
                                          regra == Regra::Quantidade ? 3 : decimais, 10);
    case Regra::Hora:
      return texto.left(5);
    case Regra::Data:
    case Regra::DataHora: {
      if (!data.isValid()) return texto;
      // Relies on the text starting as dd/mm/yyyy: "31/03/2026 14:35:20" keeps "31/03/", takes
      // "26" from the date and, for DataHora, adds the six characters from position 10, " 14:35",
      // whose blank separates the two parts.
      QString r = texto.left(6) + doisDigitos(data.year() % 100);
      if (regra == Regra::DataHora) r += texto.mid(10, 6);
      return r;
    }
    case Regra::DataAno4:
      if (!data.isValid()) return texto;
      return doisDigitos(data.day()) + u'/' + doisDigitos(data.month()) + u'/' +
             QStringLiteral("%1").arg(data.year(), 4, 10, QLatin1Char('0'));
    case Regra::Texto:
      break;
  }
  return texto;
}

double AvaliarFormula(const QString& formula, const std::function<std::optional<double>(const QString&)>& campo) {
  if (formula.trimmed().isEmpty()) return 0;
  bool ok = false;
  return Leitor(formula, campo).Ler(ok);
}

}  // namespace RegrasColunasLista
