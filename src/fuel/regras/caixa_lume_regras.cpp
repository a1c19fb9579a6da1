/*
 * Computes the values of the fuel sale screen from its arguments alone, keeping no state between
 * calls. Prices, quantities and totals go through the RotinasNumero helpers, and the order of
 * cutting and multiplying decides the last cent. CalcularItemLume serves the launch of an item,
 * while the line totals on saving share brutoLinhaLume so that their cut and rounded forms start
 * from the same gross amount.
 */
#include "fuel/regras/caixa_lume_regras.h"

#include <algorithm>

#include <QRegularExpression>

#include "shared/rotinas_data.h"
#include "shared/rotinas_numero.h"

int PortaConcentrador(const QString& porta) {
  bool ok = false;
  // Two characters at most are read, so "COM123" gives 12.
  const int n = porta.mid(3, 2).trimmed().toInt(&ok);
  return ok ? n : 0;
}

int IntervaloCapturaMs(const QString& segundos) {
  bool ok = false;
  const int s = segundos.trimmed().toInt(&ok);
  return ok && s > 0 ? s * 1000 : 5000;
}

int FiguraDoBico(const QString& status) {
  if (status == QLatin1String("A")) return 2;
  if (status == QLatin1String("D")) return 1;
  return 0;
}

QString PlacaDoBico(const QString& bico) { return QStringLiteral("Bico ") + bico; }

QString BicoDaPlaca(const QString& placa) {
  QString digitos;
  for (QChar c : placa)
    if (c.isDigit() && digitos.size() < 25) digitos += c;
  return RotinasNumero::ZerosEsquerda(digitos.toLongLong(), 2);
}

QString BicoDaVenda(const QString& placa) {
  // The text after the prefix is kept as written: "Bico 1" gives "1" here, where BicoDaPlaca gives
  // "01".
  if (placa.startsWith(QLatin1String("Bico "))) return placa.mid(5).trimmed();
  return BicoDaPlaca(placa);
}

TipoItemLume TipoDoItemLume(const QString& tipo) {
  if (tipo == QLatin1String("bomba")) return TipoItemLume::Bomba;
  if (tipo == QLatin1String("produto")) return TipoItemLume::Produto;
  // Any text but the exact lower-case "bomba" and "produto" ends up here, the empty one included.
  return TipoItemLume::Manual;
}

bool ImpressoraPrecoTresDecimais(const QString& modelo) {
  return modelo == QLatin1String("Bematech - MP4000 TH FI") || modelo == QLatin1String("Daruma FS600") ||
         modelo == QLatin1String("Daruma FS700");
}

TItemLumeCalculado CalcularItemLume(TipoItemLume tipo, double qtde, double valor, double precoBico,
                                    const QString& modeloImpressora, const QString& metodoAproximacao) {
  TItemLumeCalculado r;
  r.Qtde = qtde;
  switch (tipo) {
    case TipoItemLume::Bomba:
      r.Preco = ImpressoraPrecoTresDecimais(modeloImpressora) ? RotinasNumero::TruncarDecimais(3, precoBico) : precoBico;
      break;
    case TipoItemLume::Manual:
      // Rounded before the total is taken, so that the total agrees with the quantity stored:
      // 3,3336 at 9,00 becomes 3,334 and 30,006, which is 30,01 with "A" and 30,00 otherwise.
      r.Qtde = RotinasNumero::Arredondar(3, qtde);
      r.Preco = valor;
      break;
    case TipoItemLume::Produto:
      r.Preco = valor;
      break;
  }
  const double bruto = r.Qtde * r.Preco;
  r.Total = metodoAproximacao == QLatin1String("A") ? RotinasNumero::Arredonda2(bruto)
                                                    : RotinasNumero::TruncarDecimais(2, bruto);
  return r;
}

double QuantidadeManualLume(double qtde, double valor, double precoBico) {
  // A nozzle without a price would divide by zero, so the typed quantity, here 0, goes back
  // unchanged.
  if (qtde != 0 || precoBico == 0) return qtde;
  // Not rounded here; CalcularItemLume does that for a typed fuelling.
  return valor / precoBico;
}

bool ExcedeItensImpressora(const QString& texto) { return RotinasNumero::TextoParaInteiro(texto) > 99999; }

double TotalDaLinha(double qtde, double preco, double vlDesconto, double vlAcrescimo, int decimais) {
  // Discount and surcharge are per unit: 2 at 5,00 less 0,50 plus 0,10 gives 9,20.
  return RotinasNumero::Arredondar(decimais, qtde * (preco - vlDesconto + vlAcrescimo));
}

double QuantidadePeloTotal(double total, double preco) {
  return RotinasNumero::TextoParaValor(RotinasNumero::TextoAgrupado(total / preco, 3, 8));
}

namespace {
// Only the price loses its further decimals; the discount and surcharge per unit keep theirs. So 3
// x 1,333 is 3,99 here, while TotalDaLinha gives 4,00 with two decimals.
double brutoLinhaLume(double qtde, double preco, double vlDesconto, double vlAcrescimo) {
  const double p = RotinasNumero::TruncarValor(2, preco);
  return qtde * p - qtde * vlDesconto + qtde * vlAcrescimo;
}
}  // namespace

double TotalAoGravarLinha(double qtde, double preco, double vlDesconto, double vlAcrescimo, bool impressoraFiscal,
                          const QString& metodoAproximacao, int decimais) {
  const double bruto = brutoLinhaLume(qtde, preco, vlDesconto, vlAcrescimo);
  if (impressoraFiscal && metodoAproximacao == QLatin1String("T")) return RotinasNumero::TruncarDecimais(2, bruto);
  return RotinasNumero::Arredondar(decimais, bruto);
}

double TotalCortadoLinha(double qtde, double preco, double vlDesconto, double vlAcrescimo) {
  return RotinasNumero::TruncarDecimais(2, brutoLinhaLume(qtde, preco, vlDesconto, vlAcrescimo));
}

bool DescontoAcimaDoMaximo(double precoLista, double precoDigitado, double descontoMaximo) {
  if (descontoMaximo <= 0 || precoLista <= 0) return false;
  // A discount equal to the limit passes. With a list price of 10,00 and a limit of 10, 9,00 is
  // accepted and 8,90 (11 per cent) is not; a price above the list gives a negative discount and
  // passes.
  return (precoLista - precoDigitado) * 100 / precoLista > descontoMaximo;
}

std::optional<NumeracaoVenda> NumeracaoDoTipoVenda(const QString& tipo) {
  if (tipo == QLatin1String("7")) return NumeracaoVenda{QStringLiteral("DV"), QStringLiteral("Venda"), false};
  if (tipo == QLatin1String("E")) return NumeracaoVenda{QStringLiteral("EX"), QStringLiteral("Venda"), false};
  if (tipo == QLatin1String("1")) return NumeracaoVenda{QStringLiteral("VN"), QStringLiteral("Venda"), true};
  if (tipo == QLatin1String("0")) return NumeracaoVenda{QStringLiteral("OS"), QStringLiteral("Os"), true};
  if (tipo == QLatin1String("3")) return NumeracaoVenda{QStringLiteral("DAV"), QStringLiteral("Os"), true};
  return std::nullopt;
}

QString PlacaDoCabecalho(const QString& placa, const QString& numero, const QString& tipo,
                         const QString& estadoEmpresa) {
  if (!placa.trimmed().isEmpty() || tipo == QLatin1String("3")) return placa;
  // "OR-0123" becomes "OR-123". The state's name has to match exactly, in capitals.
  if (estadoEmpresa == QLatin1String("MINAS GERAIS") && numero.contains(QLatin1String("OR")))
    return QStringLiteral("OR-") + QString(numero).remove(QStringLiteral("OR-0"));
  return numero;
}

QString TextoDataLume(const QDate& data) {
  return QLatin1Char(' ') + RotinasData::DiaSemana(data).left(3) + QStringLiteral(", ") +
         data.toString(QStringLiteral("dd/MM/yyyy"));
}

double ProximoPagamentoLume(double total, double desconto, double descontoExtra, double pagamentosAnteriores) {
  const double r = RotinasNumero::Arredondar(2, total) - desconto - descontoExtra - pagamentosAnteriores;
  // The threshold also absorbs the tiny remainders of floating-point subtraction, which would
  // otherwise show as an amount still due.
  return r < 0.001 ? 0 : r;
}

double DinheiroAoEntrarLume(double dinheiro, double total, double desconto, double devolucao, double outrasFormas) {
  const double resto = RotinasNumero::Arredonda2(total - desconto - devolucao - outrasFormas);
  // Nothing is left for cash to cover, so what was typed stays as change, with a negative amount
  // raised to 0.
  if (resto < 0.001) return std::max(0.0, RotinasNumero::Arredonda2(dinheiro));
  // Cash short of the rest is raised to it: 20 typed with 30 left gives 30.
  return dinheiro >= resto ? RotinasNumero::Arredonda2(dinheiro) : resto;
}

// Any other type, an empty one included, lets the discount rewrite the cash.
bool PagamentoSegueDescontoLume(const QString& tipoVenda) { return tipoVenda.trimmed() != QStringLiteral("Balcão"); }
