/*
 * Works out what a document line does to the stock and the values stored with it: item number,
 * commission, costs, ISS, serials and instalments. New, changed and removed lines share one
 * helper, which takes its sign from DirecaoEstoque and hands back a result for the caller to
 * apply. Nothing is kept between calls.
 */
#include "stock/regras/itens_movimento.h"

#include <cmath>

#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"
#include "stock/regras/tipos_movimento.h"

int DirecaoEstoque(const QString& legenda) {
  const TipoMovimento* tipo = TipoPorLegenda(legenda);
  if (!tipo) return 0;
  switch (tipo->Efeito) {
    case EfeitoEstoque::Entrada:
      return 1;
    case EfeitoEstoque::Saida:
      return -1;
    default:
      return 0;
  }
}

// A quote counts as an exit here whatever its stock effect is.
bool TratadoComoSaida(const QString& legenda) {
  return DirecaoEstoque(legenda) < 0 || legenda == QStringLiteral("Orçamento");
}

namespace {
MovimentoEstoque movimento(const LinhaEstoque& l, double quantidade) {
  const int direcao = DirecaoEstoque(l.Legenda);
  // Tested before the relation, so services and types without stock effect never report a missing
  // unit.
  if (direcao == 0 || l.Servico) return {};
  if (!l.Relacao) return {ResultadoEstoque::UnidadeNaoCadastrada, 0};
  // The relation counts only when the units differ, yet a missing one has already been refused
  // above, even for equal units.
  const double r = l.UnidadeLinha != l.UnidadeProduto ? *l.Relacao : 1.0;
  // Truncated before the sign is applied: 2 units at a relation of 12 give 24, and an exit moves
  // -24. A difference truncated to zero moves nothing.
  const double delta = RotinasNumero::TruncaDecimais(r * quantidade);
  if (delta == 0) return {};
  return {ResultadoEstoque::Move, direcao * delta};
}
}  // namespace

// Only the change moves: an exit edited from 3 to 5 gives -2.
MovimentoEstoque MovimentoDaLinha(const LinhaEstoque& l) { return movimento(l, l.Qtde - l.QtdeAnterior); }

// Takes back the whole current quantity: an exit of 5 gives +5.
MovimentoEstoque EstornoDaLinha(const LinhaEstoque& l) { return movimento(l, -l.Qtde); }

QString SerialDaLinha(const QString& codigoFornecedor, int descartar) {
  if (codigoFornecedor.trimmed().isEmpty()) return {};
  if (descartar < 1) return codigoFornecedor;
  // Skips the first `descartar` characters and keeps at most 30: "ABC12345" with 3 gives "12345".
  return codigoFornecedor.mid(descartar, 30).trimmed().isEmpty() ? QString() : codigoFornecedor.mid(descartar, 30);
}

double ProximoNumeroItem(double maior, double primeiro) {
  if (!(maior > 0)) return primeiro + 1;
  // Numbers are stored with four decimals: a fraction below that is noise.
  const double inteiro = std::round(maior);
  if (std::fabs(maior - inteiro) < 0.00005) return inteiro + 1;
  // A fractional number advances by a tenth, 3.2 to 3.3, while a whole 3 goes to 4.
  return std::round((maior + 0.1) * 10000) / 10000;
}

double ComissaoNovaLinha(double comissaoProduto, const QString& vendedor, double ultimaComissao,
                         double percentualVendedor) {
  if (comissaoProduto < 0) return 0;
  double comissao = 0;
  if (vendedor.trimmed().isEmpty()) return comissao;
  // Later lines win: last commission 2, seller 3 and product 5 give 5. A negative product
  // commission has already forced 0.
  if (ultimaComissao > 0) comissao = ultimaComissao;
  if (percentualVendedor > 0) comissao = percentualVendedor;
  if (comissaoProduto > 0) comissao = comissaoProduto;
  return comissao;
}

ComissaoCabecalho ComissaoComDesconto(double comissao, double vlComissao, double descontoTotal, double total,
                                      double ipi, bool abateDesconto) {
  ComissaoCabecalho c{comissao, vlComissao};
  if (!(descontoTotal > 0 && abateDesconto && comissao > 0)) return c;
  const double base = total - ipi;
  // A document without a base has no percent to take off: both stay.
  if (base == 0) return c;
  // Total 220 with IPI 20 leaves a base of 200; a discount of 20 is 10 %, so a commission of 5 %
  // becomes 4.5 % and its value 9.00.
  const double p = descontoTotal * 100 / base;
  c.Comissao = comissao - comissao * p / 100;
  c.VlComissao = base * c.Comissao / 100;
  return c;
}

CustoLocadora CustoCompraConsignadaLocadora(double precoVenda, double margemLucro, double precoCusto,
                                            double precoCustoAntigo, const QDate& atualizado, const QDate& hoje,
                                            bool custoMudaValor, bool compraMudaValor) {
  CustoLocadora r;
  const double custo = RotinasNumero::TruncaDecimais(precoVenda - precoVenda * margemLucro / 100);
  // The date test keeps a second change on the same day from replacing the old cost already saved.
  if ((precoCustoAntigo == 0 || precoCusto != custo) && hoje != atualizado) {
    r.PrecoCustoAntigo = precoCusto;
    r.Atualizado = hoje;
  }
  double novo = precoCusto;
  if (custoMudaValor) {
    novo = custo;
    r.PrecoCusto = custo;
  }
  // Follows the new cost only if that was accepted above, otherwise the current one.
  if (compraMudaValor) r.PrecoCompra = novo;
  return r;
}

double IssDoServico(double issProduto, double issPadrao) {
  if (issProduto > 0) return issProduto;
  // A negative rate means no ISS; zero falls back to the default.
  if (issProduto < 0) return 0;
  return issPadrao;
}

QStringList NumerosEntreColchetes(const QString& texto) {
  QStringList numeros;
  if (!texto.contains(QLatin1Char('['))) {
    if (!texto.trimmed().isEmpty()) numeros << texto.trimmed();
    return numeros;
  }
  // "[12][34]" gives 12 and 34; text after a closing bracket is dropped.
  for (const QString& parte : texto.split(QLatin1Char('['), Qt::SkipEmptyParts)) {
    const QString numero = parte.section(QLatin1Char(']'), 0, 0).trimmed();
    if (!numero.isEmpty()) numeros << numero;
  }
  return numeros;
}

// Trimmed again because removing characters can expose blanks at the ends.
QString TextoLimpo(const QString& texto) { return RotinasTexto::RetirarCaracteresSql(texto.trimmed()).trimmed(); }

std::optional<QList<double>> ParcelasNoNovoTotal(const QList<double>& abertas, double pagas, double total) {
  const auto centavos = [](double v) { return qint64(std::llround(v * 100)); };
  qint64 antes = 0;
  for (const double v : abertas) antes += centavos(v);
  const qint64 novo = centavos(total) - centavos(pagas);
  if (abertas.isEmpty() || antes <= 0 || novo <= 0) return std::nullopt;
  QList<double> r;
  qint64 repartido = 0;
  for (int i = 0; i < abertas.size(); ++i) {
    // Shares are cut to whole centavos and the last takes the rest, so the sum is exact: three of
    // 10.00 brought to 100.00 give 33.33, 33.33 and 33.34.
    const qint64 parte = i + 1 == abertas.size() ? novo - repartido : novo * centavos(abertas[i]) / antes;
    // A share without a centavo rejects the whole split.
    if (parte <= 0) return std::nullopt;
    repartido += parte;
    r << double(parte) / 100;
  }
  return r;
}
