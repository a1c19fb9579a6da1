/*
 * Computes the restaurant's table labels, item totals, pizza shares and fixed-width text from the
 * values passed in, with no state kept between calls. TotalItem takes the rounding mode that
 * ModoTotalItem chooses. For a pizza sold by slices, FatiasRecusadas limits what is typed,
 * ValorPizza carries the price from flavour to flavour, ValorSabor gives a row its value, and
 * PartesPizza turns slices into shares that QuantidadeFracionada can label.
 */
#include "restaurant/regras/melvora_regras.h"

#include <numeric>

#include "shared/rotinas_numero.h"

namespace RegrasMelvora {

QString StatusMesa(const QString& situacao) {
  if (situacao == QLatin1String("F")) return QStringLiteral("Ativa");
  if (situacao == QLatin1String("L")) return QStringLiteral("Livre");
  if (situacao == QLatin1String("C")) return QStringLiteral("Conta");
  if (situacao == QLatin1String("D")) return QStringLiteral("Inativo");
  return {};
}

QString MesaTresDigitos(const QString& mesa) {
  bool ok = false;
  const qint64 n = mesa.trimmed().toLongLong(&ok);
  return ok ? RotinasNumero::ZerosEsquerda(n, 3) : mesa;
}

QString PlacaMesa(const QString& mesa) { return QStringLiteral("Mesa ") + mesa; }

// Four characters are taken so that the blank after "Mesa" and three digits fit; trimming then
// leaves the digits.
QString MesaDaPlaca(const QString& placa) { return placa.mid(4, 4).trimmed(); }

QString CarimboEntrada(const QString& dataHora) {
  return QStringLiteral("Entrada:[") + dataHora + QLatin1Char(']');
}

bool ItemSemDevolucao(const QString& codigo, const QString& descricao) {
  return codigo.trimmed() == QLatin1String("REPIQUE") ||
         descricao.trimmed() == QStringLiteral("TAXA DE SERVIÇOS");
}

double QuantidadeGuardada(double qtde) { return RotinasNumero::Arredonda3(qtde); }

TotalItemEcf::TModo ModoTotalItem(const QString& metodoAproximacao, bool comImpressora) {
  return comImpressora ? TotalItemEcf::ModoDoTerminal(metodoAproximacao, true) : TotalItemEcf::TModo::Produto;
}

double TotalItem(double qtde, double preco, double vlDesconto, double vlAcrescimo, TotalItemEcf::TModo modo) {
  // Only quantity times price goes through modo. The discount counts per unit and the surcharge
  // once per item: 2 at 10,00 with 0,50 off and 3,00 on top give 20 - 1 + 3 = 22.
  return TotalItemEcf::Valor(qtde, preco, modo) - qtde * vlDesconto + vlAcrescimo;
}

double AliquotaIcms(double icms, double reducao) { return reducao > 0 ? icms - reducao * icms / 100 : icms; }

QString LinhaTorreItem(const QString& descricao, double preco, double qtde, double total) {
  return descricao.left(18).leftJustified(20, QLatin1Char(' ')) + QStringLiteral("R$ ") +
         RotinasNumero::TextoSimples(preco, 2) + QLatin1Char('x') + RotinasNumero::TextoGeral(qtde) +
         QLatin1Char('=') + RotinasNumero::TextoSimples(total, 2);
}

double ComissaoItem(double total, double percentual) { return total * percentual / 100; }

double TaxaServicoTerminal(double total) { return RotinasNumero::Arredonda2(total * 10 / 100); }

QString LinhaPreContaTerminal(const QString& mesa, const QString& garcom, const QString& pessoas,
                              const QString& impressora, const QString& papel) {
  return RotinasNumero::ZerosEsquerda(RotinasNumero::TextoParaInteiro(mesa), 3) +
         garcom.leftJustified(44, QLatin1Char(' ')) +
         RotinasNumero::ZerosEsquerda(RotinasNumero::TextoParaInteiro(pessoas), 3) +
         impressora.leftJustified(100, QLatin1Char(' ')) + papel.leftJustified(50, QLatin1Char(' '));
}

QString ArquivoPreContaTerminal(const QString& terminal) {
  QString digitos;
  for (const QChar c : terminal)
    if (c.isDigit()) digitos += c;
  return QStringLiteral("preconta") + digitos + QStringLiteral(".txt");
}

std::optional<int> FatiasRecusadas(int total, int usadas, int digitado, int atual) {
  // Both conditions must hold. With 8 slices and 6 used, typing 3 over 0 returns 2; typing 3 over
  // 3 passes because the row does not grow.
  if (total < digitado + usadas && digitado > atual) return total - usadas;
  return std::nullopt;
}

double ValorPizza(bool maiorValor, double valorAtual, double preco) {
  if (!maiorValor) return preco;
  return preco > valorAtual ? preco : valorAtual;
}

double ValorSabor(bool maiorValor, int totalFatias, double somaQtde, double somaValor, double valorPizza,
                  double preco) {
  // Once the slices are used up the row takes the remainder, which absorbs rounding left by the
  // earlier rows.
  if (double(totalFatias) == somaQtde) return valorPizza - somaValor;
  return maiorValor ? valorPizza : preco;
}

std::vector<double> PartesPizza(const std::vector<int>& fatias, int total) {
  std::vector<double> partes;
  if (total <= 0) return std::vector<double>(fatias.size(), 0.0);
  for (const int f : fatias) partes.push_back(RotinasNumero::Arredonda2(double(f) / total));
  // back() below needs at least one element.
  if (partes.empty()) return partes;
  const double soma = std::accumulate(partes.begin(), partes.end(), 0.0);
  // The last share takes whatever is missing, unfilled slices included: 2 and 2 of 8 give 0,25 and
  // 0,75. A sum above 1 is left alone.
  if (RotinasNumero::Arredonda2(soma) < 1) partes.back() = RotinasNumero::Arredonda2(partes.back() + 1 - soma);
  return partes;
}

QString QuantidadeFracionada(double x) {
  // The tests below are not exclusive and the last match wins, so their order matters: 0.09 first
  // gets "1/12" and then "1/11". The range for a third also covers the 0,34 that PartesPizza gives
  // a topped-up share.
  QString rotulo = RotinasNumero::TextoGeral(x);
  const auto entre = [x](double a, double b) { return a <= x && x <= b; };
  if (x == 0.5) rotulo = QStringLiteral("1/2");
  if (entre(0.33, 0.35)) rotulo = QStringLiteral("1/3");
  if (x == 0.25) rotulo = QStringLiteral("1/4");
  if (x == 0.2) rotulo = QStringLiteral("1/5");
  if (entre(0.16, 0.18)) rotulo = QStringLiteral("1/6");
  if (entre(0.14, 0.15)) rotulo = QStringLiteral("1/7");
  // An eighth is stored as 0,13 by the two-decimal shares of a pizza.
  if (x == 0.125 || x == 0.13) rotulo = QStringLiteral("1/8");
  if (entre(0.11, 0.12)) rotulo = QStringLiteral("1/9");
  if (x == 0.1) rotulo = QStringLiteral("1/10");
  if (entre(0.08, 0.09)) rotulo = QStringLiteral("1/12");
  if (x == 0.09) rotulo = QStringLiteral("1/11");
  return rotulo;
}

std::optional<double> PercentualDesconto(double desconto, double total) {
  if (total == 0) return std::nullopt;
  return RotinasNumero::Arredonda2(desconto * 100 / total);
}

}  // namespace RegrasMelvora
