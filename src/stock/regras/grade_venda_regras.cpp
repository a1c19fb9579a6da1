/*
 * Answers the grid and sale questions and computes the service charge, PIS/COFINS and landed cost
 * from the arguments alone; the exit letters and the caption table are constant. The balance test
 * builds on the exit test, and the whole-unit check reads its text through QuantidadeDoTexto.
 * CalculaPisCofins runs one helper twice, for the own and the substitution values.
 */
#include "stock/regras/grade_venda_regras.h"

#include <QStringList>
#include <cmath>
#include <stdexcept>

#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"

namespace {
const QString kSaidas = QStringLiteral("0158AP6MU");
}  // namespace

// The size test is needed because contains() alone would accept an empty text and runs such as
// "58".
bool SaidaDeGrade(const QString& tipo) { return tipo.size() == 1 && kSaidas.contains(tipo); }

bool SaidaTestaSaldoGrade(const QString& tipo) { return SaidaDeGrade(tipo) && tipo != QLatin1String("M"); }

QString LegendaTipoGrade(const QString& tipo) {
  static const struct {
    const char* tipo;
    const char* legenda;
  } tabela[] = {{"0", "Serviço"},        {"M", "Grade saída"},          {"1", "Venda"},
                {"5", "Saída Interna"},   {"8", "Devolução Fornecedor"}, {"U", "Consumo"},
                {"6", "Venda Consignada"}, {"A", "Venda Consignada"},    {"P", "Perda"},
                {"2", "Compra"},          {"F", "Compra Consignada"},    {"4", "Entrada Interna"},
                {"7", "Devolução Cliente"}};
  for (const auto& t : tabela)
    if (tipo == QLatin1String(t.tipo)) return QString::fromUtf8(t.legenda);
  return {};
}

QString TabelaTrabalhoGrade(const QString& ipLocal) {
  const QString ip = ipLocal.trimmed();
  const QStringList partes = ip.split(QLatin1Char('.'));
  QString nome = QStringLiteral("gradetmp");
  bool ok = partes.size() == 4;
  for (const QString& parte : partes) {
    bool numero = false;
    const int n = parte.toInt(&numero);
    ok = ok && numero && n >= 0 && n <= 255;
    nome += QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
  }
  return ok ? nome : QStringLiteral("gradetmp") + RotinasTexto::SoNumeros(ip);
}

int ModoGrade(const QString& origem, const QString& chave, const QString& terminal) {
  if (origem == QLatin1String("ajuste")) return chave.isEmpty() ? 0 : 1;
  return chave.isEmpty() || chave == terminal ? 0 : 1;
}

bool OrigemDoTerminal(const QString& origem) {
  return origem == QLatin1String("caixa") || origem == QLatin1String("ajuste");
}

bool PromocaoVigente(const QDateTime& inicio, const QDateTime& fim, double precoPromocao, const QDateTime& agora) {
  return inicio.isValid() && fim.isValid() && precoPromocao > 0 && agora >= inicio && agora < fim;
}

double QuantidadeDoTexto(const QString& quantidade) {
  QString q = quantidade.trimmed();
  // With a comma present each point is grouping, so "1.234,5" reads as 1234.5; without one the
  // point is decimal and "1.234" reads as 1.234.
  if (q.contains(QLatin1Char(','))) q = q.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
  bool ok = false;
  const double valor = q.toDouble(&ok);
  return ok ? valor : 0.0;
}

bool QuantidadeInteiraPermitida(const QString& unidade, const QString& unidadesInteiras, const QString& quantidade) {
  if (unidadesInteiras.trimmed().isEmpty()) return true;
  const QString u = unidade.trimmed();
  // An empty unit is let through first, since contains() finds an empty text in anything and would
  // demand a whole quantity.
  if (u.isEmpty() || !unidadesInteiras.contains(u, Qt::CaseInsensitive)) return true;
  const double valor = QuantidadeDoTexto(quantidade);
  return std::floor(valor) == valor;
}

double TaxaServico(double totalLinhas, double desconto) {
  // A row of the sale in whole centavos, as the coupon prints it.
  const qint64 base = std::llround(RotinasNumero::Arredonda2(totalLinhas - desconto) * 100);
  // A discount above the lines leaves nothing to charge the service on.
  if (base <= 0) return 0;
  // Integer arithmetic rounds half a centavo up: a base of 1234 centavos gives 12390 / 100 = 123
  // (1.23), and 1235 gives 124 (1.24). Doubles could land on either side of the half.
  return double((base * 10 + 50) / 100) / 100;
}

bool CobraTaxaServico(const QString& cobrarServicos, const QString& semComissao, bool servicoDesativado) {
  return cobrarServicos != QLatin1String("N") && semComissao != QLatin1String("S") && !servicoDesativado;
}

namespace {
// A value per unit wins over a rate; neither: nothing.
TParteCalculo parte(double valor, double aliquota, double qtde, double precoVenda, double total) {
  using N = RotinasNumero;
  TParteCalculo p;
  if (valor > 0) {
    p.Tipo = QStringLiteral("Em Valor");
    p.ValorAliquota = valor;
    p.Valor = N::Arredonda2(valor * qtde);
  } else if (aliquota > 0) {
    p.Tipo = QStringLiteral("Percentual");
    p.Percentual = aliquota;
    p.Base = total;
    // The amount comes from the unit price: 20.00 at 1.65 % for 3 units is 0.99. `total` is only
    // reported as the base and does not enter this product.
    p.Valor = N::Arredonda2(precoVenda * aliquota / 100 * qtde);
  }
  return p;
}
}  // namespace

TCalculoPisCofins CalculaPisCofins(const TRegraPisCofins& r, double qtde, double precoVenda, double total) {
  TCalculoPisCofins c;
  if (r.Isento) {
    c.Proprio.Tipo = QStringLiteral("Isento");
    c.Limpar = true;
  } else {
    c.Proprio = parte(r.Valor, r.Aliquota, qtde, precoVenda, total);
  }
  // The substitution part is computed for an exempt rule too; the exemption replaces only the own
  // calculation.
  c.St = parte(r.ValorSt, r.AliquotaSt, qtde, precoVenda, total);
  return c;
}

double CustoDoItem(const TCustoCabecalho& h, const TCustoLinha& i, const TCustoProduto& p, double base, double mva,
                   std::optional<double> relacao) {
  double custo = 0;
  if (mva > 0) {
    const double q = i.Qtde;
    const double u = i.Total / q;
    const double ipi = i.PrecoVenda * i.Ipi / 100;
    double s = (u + ipi) * i.Mva + (u + ipi);
    if (i.Icms > 0) s = i.IcmsSubstituicao * s / 100 - i.Icms * u / 100;
    custo = s + h.Frete / q / s + h.Importacao / q / s - h.AcrescimoTotal / q / s - h.DescontoTotal / q / s -
            i.VlDesconto + u + ipi + i.VlAcrescimo + i.PrecoVenda * p.Pis / 100 + i.PrecoVenda * p.Cofins / 100;
  } else {
    const double v = i.PrecoVenda;
    // Each header charge is spread in proportion to the unit price: freight of 50 over a base of
    // 1000 adds 1.00 to a price of 20.00. The line's own discount and surcharge enter undivided,
    // as amounts per unit.
    custo = h.Frete / base * v + h.Importacao / base * v + h.AcrescimoTotal / base * v -
            h.DescontoTotal / base * v - i.VlDesconto + v + i.VlAcrescimo + v * p.Pis / 100 + v * p.Cofins / 100 +
            v * i.IcmsSubstituicao / 100 + v * i.Ipi / 100;
  }
  if (relacao) {
    if (!std::isfinite(custo) || *relacao == 0) return 0;
    // A cost of 24 with a relation of 12 gives 2.
    const double r = custo / *relacao;
    return std::isfinite(r) ? r : 0;
  }
  // Floating-point division by zero yields infinity or NaN instead of stopping, so testing the
  // result once covers the divisors above.
  if (!std::isfinite(custo)) throw std::domain_error("custo do item: divisão por zero");
  return custo;
}
