/*
 * Turns what is keyed or read at the register into values: it filters keys, reads multipliers,
 * priced labels and serial ranges, and works out tax, commission, line totals and display texts.
 * The functions keep no state, so a result depends on the arguments alone. ModoTotalDoCaixa picks
 * the mode that TotalItemCaixa applies, while the totals of the item grid take a plain
 * cut-or-round flag. The display lines format their figures through TextoQuantidade and
 * TextoDinheiro.
 */
#include "pos/regras/itens_caixa.h"

#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"

using N = RotinasNumero;

// Changes the caller's character in place: a point comes back as a comma and a letter as its
// capital. Backspace and "*" return before the capitals step, so they pass untouched.
TeclaEntrada FiltrarTeclaEntrada(QChar& tecla, bool leitorSerial) {
  if (tecla == QLatin1Char('.')) tecla = QLatin1Char(',');
  if (tecla == QLatin1Char('\n') && !leitorSerial) return TeclaEntrada::Descartar;
  if (tecla == QLatin1Char(' ')) return TeclaEntrada::Descartar;
  if (tecla == QLatin1Char('\b') || tecla == QLatin1Char('*')) return TeclaEntrada::Manter;
  const QString maiusculo = RotinasTexto::TextoMaiusculo(QString(tecla));
  if (maiusculo.isEmpty()) return TeclaEntrada::Descartar;
  tecla = maiusculo.at(0);
  return TeclaEntrada::Manter;
}

// The first character is skipped unread. "*1.250,5" loses its thousands point, becomes 1250.5 and
// is Valido; "*-2" is Negativo and "*abc" is Zero.
Multiplicador LerMultiplicador(const QString& texto) {
  QString numero = texto.mid(1, 10);
  numero.remove(QLatin1Char('.'));
  bool ok = false;
  const double v = QString(numero).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
  Multiplicador m;
  // On overflow Qt returns infinity with `ok` false, so `ok` decides and not the value.
  m.Valor = ok ? v : 0;
  m.Estado = m.Valor > 0 ? Multiplicador::Valido : m.Valor < 0 ? Multiplicador::Negativo : Multiplicador::Zero;
  return m;
}

// The empty tests are needed because any text starts with an empty prefix; without them an unset
// brand would match every code.
bool ComecaComPrefixoBalanca(const QString& codigo, const QString& filizola, const QString& toledo) {
  return (!filizola.isEmpty() && codigo.startsWith(filizola)) || (!toledo.isEmpty() && codigo.startsWith(toledo));
}

bool EhEtiquetaBalanca(const QString& codigo, const QString& filizola, const QString& toledo,
                       const QString& pesagemAutomatica) {
  // An empty Filizola prefix switches that brand off through the empty test above; the Toledo
  // prefix still counts.
  return ComecaComPrefixoBalanca(codigo, pesagemAutomatica.trimmed().isEmpty() ? filizola : QString(), toledo);
}

std::optional<double> ValorEtiquetaBalanca(const QString& codigo) {
  const QString reais = codigo.mid(7, 3), centavos = codigo.mid(10, 2);
  // `mid` returns fewer characters on a short code, so the sizes are checked before the digits.
  // "2000015012345" gives "012" and "34", so 12.34; the thirteenth character is not read.
  if (reais.size() != 3 || centavos.size() != 2) return std::nullopt;
  for (QChar c : reais + centavos)
    if (!c.isDigit()) return std::nullopt;
  return reais.toInt() + centavos.toInt() / 100.0;
}

// The order is the order of the tries, least padding first: "12", "012", "0012", "00012",
// "000012".
QStringList CodigosComZeros(const QString& codigo) {
  QStringList r;
  for (int zeros = 0; zeros <= 4; ++zeros) r << QString(zeros, QLatin1Char('0')) + codigo;
  return r;
}

std::optional<FaixaSerial> LerFaixaSerial(const QString& codigo) {
  const int p = codigo.indexOf(QLatin1Char('-'));
  if (p < 0) return std::nullopt;
  // Splits at the first dash only, so "A-1-5" gives "A" and "1-5". Either end may be empty, and
  // neither is checked to be a number or in order.
  return FaixaSerial{codigo.left(p), codigo.mid(p + 1, 20)};
}

IcmsItem IcmsDoItem(const QString& cobrarIcms, double icmsProduto, double reducaoProduto, bool temTributo,
                    double icmsTributo, double reducaoTributo, double icmsCliente) {
  IcmsItem r;
  r.ReducaoBase = reducaoProduto;
  // Without "T" the rate stays 0, but the product's base reduction is still returned.
  if (cobrarIcms != QLatin1String("T")) return r;
  if (icmsProduto > 0) {
    r.Icms = icmsProduto;
    return r;
  }
  if (!temTributo) return r;
  // The product's own reduction wins when it is not 0. With product rate and reduction 0, a tax
  // row of 18 and 33.33 and a customer rate of 12, the item gets 12 and 33.33.
  if (r.ReducaoBase == 0) r.ReducaoBase = reducaoTributo;
  r.Icms = icmsCliente != 0 ? icmsCliente : icmsTributo;
  return r;
}

Comissao ComissaoDoItem(double percentualVendedor, double comissaoProduto, double comissaoValorProduto) {
  Comissao c;
  // A percentage needs a seller percentage above 0, even when the product has its own. Seller 5
  // with product 3 gives 3, seller 5 with product 0 gives 5.
  if (!((percentualVendedor > 0 && comissaoProduto >= 0) || comissaoValorProduto != 0)) return c;
  c.Percentual = comissaoProduto > 0 ? comissaoProduto : percentualVendedor;
  if (comissaoValorProduto > 0) {
    c.ValorUnitario = comissaoValorProduto;
    c.Percentual = 0;
  }
  return c;
}

ModoTotal ModoTotalDoCaixa(const QString& metodoAproximacao, bool paf) {
  // The terminal's own method is tested before the edition, so a PAF terminal set to "T" gets
  // Truncar.
  if (metodoAproximacao == QLatin1String("T")) return ModoTotal::Truncar;
  // "A" is the fiscal printer's rounding mode too: the item is stored as
  // the printer rounds it.
  if (metodoAproximacao == QLatin1String("A")) return ModoTotal::Arredondar;
  return paf ? ModoTotal::Paf : ModoTotal::Arredondar;
}

namespace {
double T(double x) { return N::TruncarDecimais(2, x); }
double R(double x) { return N::Arredonda2(x); }
double M(int decimais, double x) { return N::Arredondar(decimais, x); }
}  // namespace

// Discount and surcharge are rounded to cents on their own before they join the gross. For 3 x
// 1.999 with 0.10 off per unit, Truncar gives 5.99 - 0.30 = 5.69 and Arredondar with two decimals
// rounds 5.697 to 5.70.
double TotalItemCaixa(double q, double p, double d, double a, ModoTotal modo, int decimais) {
  switch (modo) {
    case ModoTotal::Truncar: return T(q * p) - R(q * d) + R(q * a);
    case ModoTotal::Paf: return T(T(q * p) - R(q * d) + R(q * a));
    case ModoTotal::Arredondar: break;
  }
  return M(decimais, q * p - R(q * d) + R(q * a));
}

double TotalAposQuantidade(double q, double p, double d, double a, bool truncar, int decimais) {
  if (truncar) return T(q * p) - R(q * d) + R(q * a);
  // Only the gross uses the shortened quantity; discount and surcharge use the typed one. 1.234 x
  // 10 gives 12.30 here and 12.34 in the cutting form.
  return M(decimais, N::TruncarValor(2, q) * p - R(q * d) + R(q * a));
}

double TotalAposPreco(double q, double v, double d, double a, bool truncar, int decimais) {
  if (truncar) return T(q * v) - R(q * d) + R(q * a);
  return M(decimais, v * q - R(q * d) + R(q * a));
}

double TotalDeEntrada(double q, double p, bool truncar) { return truncar ? T(q * p) : R(q * p); }

QString TextoQuantidade(double valor) { return N::TextoGeral(valor); }

QString TextoDinheiro(double valor, int decimais) { return N::TextoAgrupado(valor, decimais, 15); }

QString LinhaDoItem(const QString& detalhada, const QString& descricao, double qtde, double total, bool vendaVazia,
                    const QString& descricaoProduto, int decimais) {
  const QString prefixo =
      detalhada.contains(QLatin1String("[Troca]")) ? QStringLiteral(" [Troca] ") : QStringLiteral("  ");
  // A total above 0 is shown even when `vendaVazia` is set; that flag counts only for a total of 0
  // or less.
  if (total > 0)
    return prefixo + descricao + QStringLiteral(" x ") + TextoQuantidade(qtde) + QStringLiteral(" = ") +
           TextoDinheiro(total, decimais);
  if (vendaVazia) return QString();
  return prefixo + descricaoProduto + QStringLiteral(" x ") + TextoQuantidade(qtde) + QStringLiteral(" = 0,00");
}

QString LinhaDoProduto(const QString& descricao, double qtde, double precoCatalogo, int decimais) {
  return QStringLiteral("  ") + descricao + QStringLiteral(" x ") + TextoQuantidade(qtde) + QStringLiteral(" = ") +
         TextoDinheiro(precoCatalogo * qtde, decimais);
}

QString LinhaTorre(const QString& descricao, double preco, double qtde, double total) {
  // Cutting to 18 before filling to 20 keeps at least two blanks before the price. The figures
  // after it have no width limit.
  return descricao.left(18).leftJustified(20, QLatin1Char(' ')) + QStringLiteral("R$ ") + TextoDinheiro(preco, 2) +
         QLatin1Char('x') + TextoQuantidade(qtde) + QLatin1Char('=') + TextoDinheiro(total, 2);
}

QString MensagemSaldoInsuficiente(double solicitado, double disponivel) {
  return QStringLiteral(", Solicitado [ ") + TextoQuantidade(solicitado) + QStringLiteral(" ] Disponível [ ") +
         TextoQuantidade(disponivel) + QStringLiteral(" ] !!!");
}

// `variacao` carries its sign: 100 with -30 leaves 70, and 20 with -30 goes down to -10.
double LimiteAposItem(double limite, double variacao) { return limite == 0 ? 0 : limite + variacao; }

TSomasCaixa ParteDaLinhaCaixa(const std::optional<QString>& imprimiu, const std::optional<QString>& tipo,
                              std::optional<double> total, std::optional<double> desconto,
                              std::optional<double> qtde) {
  // Equal as the database compares a text column; a null is neither.
  const auto igual = [](const std::optional<QString>& v, QLatin1Char c) -> std::optional<bool> {
    if (!v) return std::nullopt;
    QString t = *v;
    while (t.endsWith(QLatin1Char(' '))) t.chop(1);
    return t.compare(QString(c), Qt::CaseInsensitive) == 0;
  };
  const std::optional<bool> cancelado = igual(imprimiu, QLatin1Char('E')), devolvido = igual(tipo, QLatin1Char('D'));
  TSomasCaixa s;
  // An absent optional is equal to neither true nor false, so a line with a null mark or kind is
  // not counted as sold.
  const bool vendido = cancelado == false && devolvido == false;
  if (vendido && total) s.Vendido = *total;
  if (vendido && desconto && qtde && *desconto > 0) s.Desconto = *desconto * *qtde;
  // Testing for "not true" lets a returned line with an absent print mark through, unlike the sold
  // test.
  if (devolvido == true && cancelado != true && total) s.Devolvido = *total;
  return s;
}

// 0 is itself a multiple of 11 and needs its own test. 11 and 22 keep the logo, 12 shows a group.
bool SorteioMostraGrupo(int sorteio) { return sorteio % 11 != 0 || sorteio == 0 || sorteio == 1; }
