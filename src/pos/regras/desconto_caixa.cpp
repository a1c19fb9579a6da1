/*
 * Computes the register's discounts, conversion totals and invoice tax sums, and assembles the SQL
 * text of the product search. For a search, MetodoDaBusca picks the operator and wildcards,
 * CondicoesDaBusca escapes the values through ValorSqlBusca, and SqlDaBusca joins the result to
 * the text from CondicaoBase. SqlPeloIndiceDaOrdem then works on that finished statement,
 * recognising it by its opening words. The functions keep no changing state, so the order matters
 * only where one takes another's result.
 */
#include "pos/regras/desconto_caixa.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

#include "shared/rotinas_numero.h"

namespace {

// Amounts that come out of double arithmetic may miss zero by a tiny fraction, so divisors and
// totals are tested with a tolerance.
bool zeroDesconto(double v) { return std::fabs(v) < 0.000001; }

// A measure in its shortest general form ("1,5", "2").
QString medidaCurta(double v) { return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'g', 15); }

}  // namespace

double PercentualDoDescontoItem(double vlDesconto, double precoVenda) {
  if (zeroDesconto(precoVenda)) return 0;
  return RotinasNumero::Arredonda2(vlDesconto / precoVenda * 100);
}

double ValorDoPercentualItem(double precoVenda, double percentual) {
  // Rounding to the centavo means the percentage may not survive the way back: 10 % of 0.99 is
  // stored as 0.10, which PercentualDoDescontoItem reads as 10.10.
  return RotinasNumero::Arredonda2(precoVenda * percentual / 100);
}

bool DescontoAlemDoMaximo(double percentual, double maximo) {
  // Compared in hundredths, as the percentages are typed.
  return maximo > 0 && std::llround(percentual * 100) > std::llround(maximo * 100);
}

bool DescontoVendaPedeLiberacao(double percentual, double concedido, double desconto, double totalMostrado,
                                double maximo, double totalTroca) {
  // The test on the shown total also protects the division below.
  if (maximo <= 0 || totalMostrado <= 0 || !zeroDesconto(totalTroca)) return false;
  // Either measure is enough. With a maximum of 10, a typed 7 % on top of 4 % already given makes
  // 11 and asks, even if the value alone would stay under the limit.
  return DescontoAlemDoMaximo(percentual + concedido, maximo) ||
         DescontoAlemDoMaximo(desconto * 100 / totalMostrado, maximo);
}

double PagamentoAposDesconto(double totalItens, double desconto, double totalTroca) {
  // The result is not held at zero: 50 less a discount of 10 and an exchange of 60 gives -20.
  return RotinasNumero::Arredonda2(totalItens - desconto - totalTroca);
}

double PercentualConcedido(double descontoItens, double totalItens) {
  // totalItens is taken as already net of the discounts, so adding them back restores the earlier
  // price: 10 discounted and 90 sold make 10 %.
  const double base = descontoItens + totalItens;
  return zeroDesconto(base) ? 0 : RotinasNumero::Arredonda2(100 * descontoItens / base);
}

QString DescricaoComMedidas(const QString& descricao, const Medidas& m) {
  QString t = descricao + QStringLiteral(" [L=") + medidaCurta(m.Largura) + QStringLiteral(" A=") +
              medidaCurta(m.Altura) + QStringLiteral(" E=") + medidaCurta(m.Espessura);
  if (m.Pecas != 1) t += QStringLiteral(" Q=") + medidaCurta(m.Pecas);
  return t + QLatin1Char(']');
}

double PrecoDaEmbalagem(double relacao, double precoUnitario) { return relacao * precoUnitario; }

double TotalDaConversao(double relacao, double quantidade, double precoUnitario, int decimais) {
  // Rounded once, at the end, so that a large relation does not multiply a rounding error.
  return RotinasNumero::Arredondar(decimais, relacao * (quantidade * precoUnitario));
}

TotaisIcmsCupom CalcularIcmsCupom(const QList<LinhaIcmsCupom>& linhas, double descontoTotal) {
  TotaisIcmsCupom t;
  double primeira = 0, somaAliquotas = 0;
  int tributadas = 0;
  for (const LinhaIcmsCupom& l : linhas) {
    t.Ipi += l.VlIpi;
    // Rates are gathered before the product check, so a row whose product was not found still
    // takes part in the comparison of rates below, and its IPI is already summed.
    if (l.Aliquota > 0) {
      if (tributadas == 0) primeira = l.Aliquota;
      somaAliquotas += l.Aliquota;
      ++tributadas;
    }
    if (!l.ProdutoAchado) continue;
    if (l.BaseFixa > 0) {
      // A fixed base counts once for the row, whatever the quantity.
      t.Base += l.BaseFixa;
      t.Icms += l.Aliquota * l.BaseFixa / 100;
      continue;
    }
    // The product's own reduction replaces the tax code's; the two are never added. A reduction of
    // 40 on a total of 100 leaves a base of 60.
    const double reducao = l.ReducaoProduto > 0 ? l.ReducaoProduto : l.ReducaoTributo;
    const double base = reducao > 0 ? l.Total - reducao / 100 * l.Total : l.Total;
    t.Base += base;
    t.Icms += base * l.Aliquota / 100;
  }
  // A discount larger than the base stops at 0 instead of producing a negative base.
  t.Base = std::max(0.0, t.Base - descontoTotal);
  // When the first rate equals the mean of the rates, the tax is recomputed on the lowered base:
  // two rows of 100 at 18 with a discount of 20 give 32.40, not 36. With rates 18 and 12 the mean
  // is 15, so the tax summed by row stays.
  if (tributadas > 0 && std::fabs(primeira - somaAliquotas / tributadas) < 0.000001)
    t.Icms = primeira * t.Base / 100;
  // Needed for mixed rates, where the summed tax would otherwise outlive a base brought down to
  // zero.
  if (zeroDesconto(t.Base)) t.Icms = 0;
  return t;
}

MetodoBusca MetodoDaBusca(const QString& metodo, const MetodoBusca& anterior) {
  MetodoBusca m;
  if (metodo == QStringLiteral("começando com")) {
    m.Prefixo.clear();
  } else if (metodo == QStringLiteral("em qualquer parte")) {
    m.Prefixo = QStringLiteral("%");
  } else if (metodo == QStringLiteral("exatamente igual")) {
    // Both wildcards are cleared because "=" and "<>" would compare a "%" as an ordinary
    // character.
    m = {QStringLiteral("="), QString(), QString()};
  } else if (metodo == QStringLiteral("diferente")) {
    m = {QStringLiteral("<>"), QString(), QString()};
  } else {
    // An unknown text changes nothing, so the search goes on with the method last in use.
    m = anterior;
  }
  return m;
}

QString ValorSqlBusca(const QString& valor, bool curinga) {
  QString v;
  v.reserve(valor.size() + 4);
  for (QChar c : valor) {
    // In a LIKE value a backslash is read twice, by the string literal and then by the pattern, so
    // one typed backslash becomes four; elsewhere two are enough. Going character by character
    // keeps the added ones from being escaped again.
    if (c == QLatin1Char('\\')) {
      v += QStringLiteral("\\\\");
      if (curinga) v += QStringLiteral("\\\\");
    } else if (c == QLatin1Char('\'')) {
      v += QStringLiteral("''");
    } else if (curinga && (c == QLatin1Char('%') || c == QLatin1Char('_'))) {
      v += QLatin1Char('\\');
      v += c;
    } else {
      v += c;
    }
  }
  return v;
}

QString CondicoesDaBusca(const QList<CampoBusca>& campos, const MetodoBusca& m) {
  QStringList partes;
  // Escaping has to follow the operator: under "=" an escaped "%" would no longer match the stored
  // text.
  const bool curinga = m.Operador == QLatin1String("like");
  for (const CampoBusca& c : campos) {
    if (c.Valor.isEmpty()) continue;
    // Only Valor is escaped. Coluna, Operador and the wildcards enter the statement as they are,
    // so they must be fixed names and never typed text. "abc" under "em qualquer parte" gives like
    // '%abc%'.
    partes << c.Coluna + QLatin1Char(' ') + m.Operador + QStringLiteral(" '") + m.Prefixo +
                  ValorSqlBusca(c.Valor, curinga) + m.Sufixo + QLatin1Char('\'');
  }
  return partes.join(QStringLiteral(" and "));
}

QString SqlDaBusca(const QString& base, const QString& condicoes, const QString& ordem) {
  // base must already hold a "where" with a condition, as CondicaoBase returns it, because the
  // conditions are attached with "and". ordem must not be empty.
  QString sql = QStringLiteral("select * from estoque ") + base;
  if (!condicoes.isEmpty()) sql += QStringLiteral(" and ") + condicoes;
  return sql + QStringLiteral(" order by ") + ordem;
}

QString CondicaoBase(const QString& empresa, const QString& extra) {
  QString base = empresa.isEmpty() ? QStringLiteral("where Ativo<>'N'")
                                   : QStringLiteral("where Empresa='") + ValorSqlBusca(empresa, false) +
                                         QStringLiteral("' and Ativo<>'N'");
  // The extra text is attached without parentheses, so one containing "or" must bring its own.
  if (!extra.isEmpty()) base += QStringLiteral(" and ") + extra;
  return base;
}

QStringList PrecosDoTipo(int tipo) {
  static const char* const kPrecosDoTipo[] = {"precovenda", "precopromocao", "precorevenda", "precopromocaorevenda"};
  if (tipo == 0) return {QStringLiteral("precovenda"), QStringLiteral("precopromocao")};
  if (tipo >= 1 && tipo <= 4) return {QString::fromLatin1(kPrecosDoTipo[tipo - 1])};
  // A tier outside 0 to 4, such as -1 for no choice, gives an empty list.
  return {};
}

QString SqlPeloIndiceDaOrdem(const QString& sql, const QString& ordem, CaminhoBusca caminho) {
  // Must match, letter for letter, the opening that SqlDaBusca and CondicaoBase produce. If their
  // wording changes, the statement is returned as it came and the index hint is lost without an
  // error.
  static const QString kDeEstoqueBusca = QStringLiteral("select * from estoque where ");
  if (caminho == CaminhoBusca::Livre || !sql.startsWith(kDeEstoqueBusca) ||
      !ordem.startsWith(QLatin1String("descricao"), Qt::CaseInsensitive))
    return sql;
  // DescricaoEmp is the declared index on (Descricao,Empresa). Every
  // description that a search can match is >= '': the range only lets the
  // server test the description's condition on the index entries.
  return QStringLiteral("select * from estoque force index (DescricaoEmp) where ") +
         (caminho == CaminhoBusca::IndiceComFaixa ? QStringLiteral("descricao>='' and ") : QString()) +
         sql.mid(kDeEstoqueBusca.size());
}

BuscaReordenada ReordenarBusca(const QString& sql, const QString& ordemAtual, const QString& campo,
                               bool saldoMaior) {
  const QString c = campo.toLower();
  BuscaReordenada r;
  r.Ordem = saldoMaior ? QStringLiteral("saldo desc,") + c : c;
  r.Sql = sql;
  // ordemAtual must be the exact text now standing after "order by "; when it is not found, the
  // statement keeps its old order.
  r.Sql.replace(QStringLiteral("order by ") + ordemAtual, QStringLiteral("order by ") + c);
  return r;
}

QList<int> LargurasDaListaProdutos(int largura, int visiveis) {
  static constexpr int kPercentuais[] = {11, 9, 5, 35, 5, 8, 8, 8, 8, 8, 8};
  QList<int> percentuais;
  int soma = 0;
  for (int i = 0; i < visiveis; ++i) {
    percentuais << (i < int(std::size(kPercentuais)) ? kPercentuais[i] : 5);
    soma += percentuais.back();
  }
  // Eleven columns add up to 113, so they are scaled by 113 and a grid of 1130 pixels gives the
  // first one 110. Six add up to 73 and are measured against 100, which leaves the rest of the
  // width free.
  const int total = std::max(soma, 100);
  QList<int> larguras;
  for (int pc : percentuais) larguras << largura * pc / total;
  return larguras;
}

QString TribDoProduto(const ProdutoTrib& p, bool consultaTributo, bool consultaServico) {
  const auto duasCasas = [](double aliquota) {
    // The fraction of the rate is dropped, not rounded: 17.5 gives "17" and 7 gives "07".
    return RotinasNumero::ZerosEsquerda(qint64(aliquota), 2);
  };
  const auto pelaFiscal = [&p] {
    return p.CodigoFiscal == QLatin1String("N") || p.CodigoFiscal == QLatin1String("NN") ? QStringLiteral("N 00")
                                                                                           : QStringLiteral("I 00");
  };
  // The order of these tests decides the code: a missing tax code comes first, then services, then
  // substitution, then ICMS. A service therefore never reaches the two ICMS flags.
  if (p.Tributaria.isEmpty()) return QStringLiteral("I 00");
  if (p.TipoProduto == QStringLiteral("Serviço"))
    return consultaServico && p.TributoAchado && p.IcmsTributo > 0 ? QStringLiteral("S ") + duasCasas(p.IcmsTributo)
                                                                   : QStringLiteral("I 00");
  if (p.CobrarIcmsSubstituicao == QLatin1String("T")) return QStringLiteral("F 00");
  if (p.CobrarIcms == QLatin1String("T")) {
    // Taxed, but with no rate available to print. A rate that was found and is zero goes on to the
    // fiscal code instead.
    if (!consultaTributo || !p.TributoAchado) return QStringLiteral("T 00");
    return p.IcmsTributo > 0 ? QStringLiteral("T ") + duasCasas(p.IcmsTributo) : pelaFiscal();
  }
  return consultaTributo && p.TributoAchado ? pelaFiscal() : QStringLiteral("I 00");
}

// A negative percentage lowers the price: 100 at -5 gives 95.
double PrecoDaForma(double preco, double percentual) { return preco * (1 + percentual / 100); }

double PrecoEscolhidoNaGrade(double preco1, double preco2, bool segundo) {
  return segundo && preco2 > 0 ? preco2 : preco1;
}
