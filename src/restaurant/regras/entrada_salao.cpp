/*
 * Turns what is typed at the hall entry into product lookups, prices and texts, each result
 * depending on the arguments alone. Lookups are returned as a list in the order they are to be
 * tried, so reordering one changes which product answers first. The pizza functions belong
 * together: the slice count read from text is the divisor of the flavours' shares.
 */
#include "restaurant/regras/entrada_salao.h"

#include <algorithm>

#include "pos/regras/itens_caixa.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"

namespace RegrasSalao {

// `texto` is the entry as it stands before this key. Control keys must return before the
// upper-casing, whose empty result means the key is dropped.
std::optional<QChar> TeclaEntrada(QChar tecla, const QString& texto) {
  if (tecla == QLatin1Char('.') && texto.startsWith(QLatin1Char('*'))) return QLatin1Char(',');
  if (tecla == QLatin1Char(' ')) return std::nullopt;
  if (tecla.unicode() < 32) return tecla;
  const QString maiusculo = RotinasTexto::TextoMaiusculo(QString(tecla));
  if (maiusculo.isEmpty()) return std::nullopt;
  return maiusculo.at(0);
}

std::vector<TBuscaProduto> BuscasEtiqueta(const QString& etiqueta) {
  return {{"codigo", etiqueta.left(5)},
          {"codigo", etiqueta.left(7)},
          {"codigofornecedor", etiqueta.left(5)},
          {"codigofornecedor", etiqueta.left(7)}};
}

std::vector<TBuscaProduto> BuscasCodigo(const QString& codigo) {
  std::vector<TBuscaProduto> r;
  for (const QString& c : CodigosComZeros(codigo)) r.push_back({"codigo", c});
  r.push_back({"codigofornecedor", codigo});
  return r;
}

QString EtiquetaSemProduto(const QString& etiqueta) {
  return QStringLiteral(", Código de balança do produto [") + etiqueta.left(7) + QStringLiteral("] e [") +
         etiqueta.left(5) + QStringLiteral("] não Existe.");
}

double PrecoMesa(bool promocaoMesa, double precoVenda, double precoPromocao) {
  return RotinasNumero::Arredonda3(promocaoMesa && precoPromocao > 0 ? precoPromocao : precoVenda);
}

QString DetalhadaComNota(const QString& detalhada, const QString& nota) {
  const QString n = nota.trimmed();
  return n.isEmpty() ? detalhada : detalhada + QStringLiteral(" { ") + n + QStringLiteral(" }");
}

// A balance equal to the minimum gives no warning, and the product type must match to the letter,
// accent included.
bool AvisaEstoqueMinimo(double minimo, double saldo, const QString& tipoProduto, bool alertaDesligado) {
  return minimo > 0 && !alertaDesligado &&
         (tipoProduto == QLatin1String("Produto") || tipoProduto == QStringLiteral("Matéria Prima")) &&
         minimo > saldo;
}

int FatiasDaPizza(const QString& texto) {
  return int(std::max<qint64>(RotinasNumero::TextoParaInteiro(texto), 1));
}

std::vector<double> FracoesPizza(const std::vector<int>& fatias, int total) {
  // A total of zero or less counts as 1, so the division below is always defined.
  const int inteiro = std::max(total, 1);
  std::vector<double> r;
  double soma = 0;
  for (const int f : fatias) {
    r.push_back(RotinasNumero::Arredonda2(double(f) / inteiro));
    soma += r.back();
  }
  // The sum is rounded before the comparison because adding doubles can land just under 1. Three
  // shares of 0.33 make 0.99, so the last becomes 0.33 + 1 - 0.99 = 0.34.
  if (!r.empty() && RotinasNumero::Arredonda2(soma) < 1)
    r.back() = RotinasNumero::Arredonda2(r.back() + 1 - RotinasNumero::Arredonda2(soma));
  return r;
}

double PrecoDoKit(const QString& tipoPreco, double valor, double venda, double promocao, double revenda,
                  double promocaoRevenda) {
  // An empty kind becomes the null character and reaches the default case, since at(0) needs a
  // non-empty string.
  switch ((tipoPreco.isEmpty() ? QChar() : tipoPreco.at(0)).unicode()) {
    case '1':
      return venda;
    case '2':
      return promocao;
    case '3':
      return revenda;
    case '4':
      return promocaoRevenda;
    default:
      return valor > 0 ? valor : venda;
  }
}

QString ProdutosSemImagem(const QStringList& descricoes) {
  QString r;
  for (const QString& d : descricoes) {
    // The limit is tested before adding, so the last description stays whole and the text may end
    // above 200 characters.
    if (r.size() >= 200) break;
    r += QLatin1Char('(') + d + QLatin1Char(')');
  }
  return r;
}

}  // namespace RegrasSalao
