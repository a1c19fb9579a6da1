/*
 * Holds the table of movement kinds and computes header defaults, totals, prices and costs from
 * the values passed in. Captions and codes are resolved by searching that one static table, and
 * the pointers handed out lead into it, so callers neither own nor free them. The totals after a
 * typed increase or discount share Base and differ in the ST they add. Nothing is stored here, so
 * callers must pass current sums and keep the result themselves.
 */
#include "stock/regras/tipos_movimento.h"

#include "shared/rotinas_numero.h"

namespace {
using E = EfeitoEstoque;
using L = LadoFinanceiro;

TipoMovimento t(const char* codigo, QStringList legendas, const char* tabela, const char* prefixo, E efeito, L lado,
                const char* direito) {
  return {QString::fromUtf8(codigo), legendas, QString::fromUtf8(tabela), QString::fromUtf8(prefixo), efeito, lado,
          QString::fromUtf8(direito)};
}
}  // namespace

// Built on the first call and shared afterwards. Each code appears once, and a kind with two
// captions lists both, so "Adesão" and "Ordem de Serviço" lead to the same "0" entry.
const QList<TipoMovimento>& TiposMovimento() {
  static const QList<TipoMovimento> tipos = {
      t("1", {"Venda"}, "venda", "VN", E::Saida, L::Receber, "VendaExcluir"),
      t("A", {"Venda Consignada"}, "venda", "VC", E::Saida, L::Receber, "consignacaoexcluir"),
      t("L", {"Locação"}, "venda", "LO", E::Saida, L::Todos, "locacaoexcluir"),
      t("2", {"Compra"}, "venda", "CP", E::Entrada, L::Pagar, "CompraExcluir"),
      t("S", {"Frete / Remessa"}, "venda", "FR", E::Nenhum, L::Todos, "freteexcluir"),
      t("T", {"Transportes"}, "venda", "TR", E::Nenhum, L::Todos, "transportesexcluir"),
      t("F", {"Compra Consignada"}, "venda", "CC", E::Entrada, L::Pagar, "compraconsignadaexcluir"),
      t("0", {"Ordem de Serviço", "Adesão"}, "os", "OS", E::Saida, L::Receber, "OsExcluir"),
      t("9", {"Pedido para Fornecedor"}, "venda", "PF", E::Nenhum, L::Todos, "PedidoFornExcluir"),
      t("U", {"Consumo"}, "venda", "US", E::Saida, L::Receber, "consumoexcluir"),
      t("3", {"Orçamento"}, "os", "OR", E::Nenhum, L::Todos, "OrcamentoExcluir"),
      t("D", {"Pré-Pedido", "Nova Versão"}, "venda", "PP", E::Nenhum, L::Receber, "prepedidoexcluir"),
      t("6", {"Pedido Cliente", "Desenvolvimento"}, "venda", "PD", E::Saida, L::Receber, "PedidoExcluir"),
      t("4", {"Entrada Interna", "Transferência Entrada"}, "venda", "EI", E::Entrada, L::Pagar, "InternoEntExcluir"),
      t("5", {"Saída Interna", "Transferência Saída"}, "venda", "SI", E::Saida, L::Receber, "InternoSaiExcluir"),
      t("P", {"Perdas"}, "venda", "PE", E::Saida, L::Todos, "perdaexcluir"),
      t("7", {"Devolução do Cliente"}, "venda", "DV", E::Entrada, L::Todos, "DevClienteExcluir"),
      t("B", {"Devolução Venda Consignada"}, "venda", "CD", E::Entrada, L::Todos, "devconsignacaoexcluir"),
      t("8", {"Devolução para Fornecedor"}, "venda", "DF", E::Saida, L::Receber, "DevFornecedorExcluir"),
      t("M", {"Grade Saída"}, "venda", "GS", E::Grade, L::Todos, "gradesaidaexcluir"),
      t("I", {"Grade Entrada"}, "venda", "GE", E::Grade, L::Todos, "gradeentradaexcluir"),
      t("E", {"Expedição"}, "venda", "EX", E::Nenhum, L::Todos, "ExpedicaoExcluir"),
  };
  return tipos;
}

const TipoMovimento* TipoPorLegenda(const QString& legenda) {
  // The loop variable must stay a reference: the address of a copy would dangle after the return.
  for (const TipoMovimento& tipo : TiposMovimento())
    if (tipo.Legendas.contains(legenda)) return &tipo;
  return nullptr;
}

const TipoMovimento* TipoPorCodigo(const QString& codigo) {
  for (const TipoMovimento& tipo : TiposMovimento())
    if (tipo.Codigo == codigo) return &tipo;
  return nullptr;
}

bool NaFamilia(const QString& codigo, const QString& familia) {
  // Without the size test, contains() would accept an empty code, or "16" as a piece of
  // "16568ADU0".
  return codigo.size() == 1 && familia.contains(codigo);
}

QString TabelaDoCabecalho(const QString& legenda) {
  const TipoMovimento* tipo = TipoPorLegenda(legenda);
  return tipo ? tipo->Tabela : QStringLiteral("venda");
}

QString PrefixoDoNumero(const QString& legenda, bool edicaoPaf) {
  const TipoMovimento* tipo = TipoPorLegenda(legenda);
  if (!tipo) return {};
  if (tipo->Codigo == QStringLiteral("3") && edicaoPaf) return QStringLiteral("DAV");
  return tipo->Prefixo;
}

QString CondicaoTipoDebitos(const QString& codigo) {
  // A code in neither family, such as "7", yields an empty text and so no filter on the ledger
  // type.
  if (NaFamilia(codigo, FamiliaTipo::DebitosReceber)) return QStringLiteral("(tipo=2 or tipo=4 or tipo=8) and ");
  if (NaFamilia(codigo, FamiliaTipo::DebitosPagar)) return QStringLiteral("(tipo=1 or tipo=3) and ");
  return {};
}

bool ExigeFornecedor(const QString& legenda) {
  static const QStringList legendas = {"Compra", "Frete / Remessa", "Compra Consignada", "Entrada Interna",
                                       "Transferência Entrada", "Pedido para Fornecedor"};
  return legendas.contains(legenda);
}

bool ExigeCliente(const QString& legenda) {
  static const QStringList legendas = {"Venda", "Locação", "Venda Consignada", "Saída Interna",
                                       "Transferência Saída", "Perdas", "Orçamento", "Pré-Pedido", "Nova Versão",
                                       "Ordem de Serviço", "Adesão", "Desenvolvimento", "Pedido Cliente"};
  return legendas.contains(legenda);
}

qint64 DigitosComoInteiro(const QString& texto) {
  QString digitos;
  for (const QChar c : texto)
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) digitos += c;
  // Longer texts than a 64-bit integer holds keep their last 18 digits.
  if (digitos.size() > 18) digitos = digitos.right(18);
  // Eighteen digits always fit a qint64, while nineteen can overflow, for which toLongLong gives
  // 0. An empty text gives 0 as well.
  return digitos.toLongLong();
}

QString NotaParaDanfe(const QString& notaFiscal) {
  // Checked separately because the integer cannot tell "no digits" from zero: "000" becomes
  // "00000000", but "AB" becomes empty.
  bool temDigito = false;
  for (const QChar c : notaFiscal) temDigito = temDigito || c.isDigit();
  if (!temDigito) return {};
  // Eight is a minimum width, so a nine-digit number keeps all its digits.
  return QStringLiteral("%1").arg(DigitosComoInteiro(notaFiscal), 8, 10, QLatin1Char('0'));
}

PadraoCabecalho PadraoDoCabecalho(const QString& legenda, const ConfigNovoCabecalho& c) {
  PadraoCabecalho p;
  const TipoMovimento* tipo = TipoPorLegenda(legenda);
  // An unknown caption leaves all fields empty; a known kind without a branch below gets only its
  // code.
  if (!tipo) return p;
  p.Codigo = tipo->Codigo;
  if (p.Codigo == QStringLiteral("1") || p.Codigo == QStringLiteral("A") || p.Codigo == QStringLiteral("L")) {
    if (!c.VendaClientePadrao.isEmpty()) p.Cliente = c.VendaClientePadrao;
    p.Observacao = c.VendaMemo;
  } else if (p.Codigo == QStringLiteral("0")) {
    p.Observacao = c.ServicoMemo;
  } else if (p.Codigo == QStringLiteral("3")) {
    p.Observacao = c.OrcamentoMemo;
  } else if (p.Codigo == QStringLiteral("D")) {
    p.Observacao = c.PrePedidoMemo;
  } else if (p.Codigo == QStringLiteral("6")) {
    p.Observacao = c.PedidoMemo;
  }
  return p;
}

namespace {
bool DevolucaoFornecedor(const QString& legenda) { return legenda == QStringLiteral("Devolução para Fornecedor"); }
// Items with their freight and IPI, the header's import value and increase,
// less its discount: the common part of every typed rule.
double Base(const SomasItens& s, const ValoresCabecalho& v) {
  // Freight here is the sum over the lines; the header's v.Frete is not part of it.
  return s.I + s.Frete + s.P + v.Importacao + v.Acrescimo - v.Desconto;
}
}  // namespace

double TotalMovimento(const QString& legenda, double somaItens, const ValoresCabecalho& v) {
  // With items 100, increase 10, discount 5 and freight 20, a "Venda" totals 105 and a "Venda
  // Consignada" 125.
  if (DevolucaoFornecedor(legenda) || legenda == QStringLiteral("Venda Consignada"))
    return somaItens + v.Importacao + v.Acrescimo + v.Frete - v.Desconto;
  return somaItens + v.Importacao - v.Desconto + v.Acrescimo;
}

double TotalAcrescimo(const QString& legenda, const SomasItens& s, const ValoresCabecalho& v, double stCalculado,
                      bool usarStCalculado) {
  if (DevolucaoFornecedor(legenda)) return Base(s, v);
  // The computed ST replaces the lines' own only when asked for and above zero; otherwise the
  // lines' sum stands.
  const double st = usarStCalculado && stCalculado > 0 ? stCalculado : s.StItens;
  return Base(s, v) + st;
}

bool DescontoMaximoSeAplica(const QString& codigo, double digitado, double maximo) {
  // A maximum of zero means no limit is configured, so nothing is applied.
  return digitado > 0 && NaFamilia(codigo, FamiliaTipo::DescontoMaximo) && maximo > 0;
}

bool ImpostosContamNaLinha(const QString& legenda, bool formulaPersonalizada, bool icmsRetido) {
  return formulaPersonalizada || icmsRetido || DevolucaoFornecedor(legenda);
}

double PercentualDesconto(double digitado, const SomasItens& s) {
  const double base = s.DI + s.I + s.Frete;
  // The lines' discounts are added back to form the base: with DI 10, I 90, no freight and 5
  // typed, the result is 15 percent. An empty document gives 0 instead of dividing by zero.
  return base == 0 ? 0 : (digitado + s.DI) * 100 / base;
}

double TotalDesconto(const QString& legenda, const SomasItens& s, const ValoresCabecalho& v, double stCalculado,
                     double stLinhas, bool usarStCalculado) {
  // Unlike TotalAcrescimo, a computed ST of zero is used as it is, and a return to the supplier
  // includes it.
  if (usarStCalculado || DevolucaoFornecedor(legenda)) return Base(s, v) + stCalculado;
  return Base(s, v) + stLinhas;
}

double TotalFrete(const SomasItens& s, const ValoresCabecalho& v, double stCalculado, double icmsCalculado) {
  // The header's freight takes the place of the line freight, so s.Frete must not be added again.
  return v.Frete + s.I + s.P + v.Importacao + v.Acrescimo - stCalculado - v.Desconto - icmsCalculado;
}

double ComissaoValor(double total, double ipi, double percentual) { return (total - ipi) * percentual / 100; }

double PrecoDoTotal(double total, double quantidade, double descontoPercentual, bool comMargem) {
  double preco = total / quantidade;
  // A discount of 100 would divide by zero and is left to the plain price. Total 90 for quantity 2
  // at 10 percent gives 50, against 45 without the margin column.
  if (comMargem && descontoPercentual > 0 && descontoPercentual < 100)
    preco = total * 100 / quantidade / (100 - descontoPercentual);
  return RotinasNumero::ArredondaDecimais(4, preco);
}

double CustoMedioPonderado(const CustoProduto& p, double novoCusto, double quantidade) {
  // Takes the purchase back out of the balance: Saldo 15 with quantity 5 leaves 10 before, so cost
  // 10 and new cost 13 average to (100 + 65) / 15 = 11. The balance after must not be zero.
  const double antes = p.Saldo - quantidade;
  return (p.PrecoCusto * antes + novoCusto * quantidade) / (antes + quantidade);
}

std::optional<double> CustoMedioDaLinha(const CustoProduto& p, double novoCusto, double quantidade, bool ponderado,
                                        const ContextoCustoSimples& c) {
  // Saldo is the balance before the line here, unlike in CustoMedioPonderado: 10 with quantity 5
  // gives the same 11. Passing the balance after would count the quantity twice.
  if (ponderado && p.Saldo > 0) {
    if (!(quantidade > 0)) return std::nullopt;
    return (p.PrecoCusto * p.Saldo + novoCusto * quantidade) / (p.Saldo + quantidade);
  }
  // Comes before the equal-cost test, so a product without an average receives one even when its
  // cost did not change.
  if (p.CustoMedio == 0) return novoCusto;
  if (p.PrecoCusto == novoCusto) return std::nullopt;
  if (p.PrecoCusto <= 0 || c.LinhaDeHojeRateando) return novoCusto;
  // A plain mean that ignores quantities: average 10 and new cost 14 give 12.
  return (p.CustoMedio + novoCusto) / 2;
}

double CustoMedioSimples(const CustoProduto& p, double novoCusto, const ContextoCustoSimples& c) {
  // Where CustoMedioDaLinha reports no change with nullopt, this one returns the current average,
  // so its result can always be stored.
  if (p.PrecoCusto == novoCusto) return p.CustoMedio == 0 ? novoCusto : p.CustoMedio;
  if (p.CustoMedio == 0 || p.PrecoCusto <= 0) return novoCusto;
  // A line repeating the last purchase takes the new cost directly and is not averaged again.
  if (c.LinhaDeHojeRateando || c.LinhaIgualUltimaCompra) return novoCusto;
  return (p.CustoMedio + novoCusto) / 2;
}
