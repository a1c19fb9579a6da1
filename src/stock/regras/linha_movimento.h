// Rules of an item line while it is typed: which kinds test the stock, which
// price a product takes, the line total, the quantity and discount checks,
// the ICMS rate found in the state, tax code and product, the IPI pair, and
// the header's invoice number and customer blocks. Plain functions over
// values; the movement data module reads the rows and shows the answers.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace RegrasLinha {

// --- kinds -----------------------------------------------------------------
// Kinds whose product entry by code does not test the balance.
bool EntradaSemSaldo(const QString& legenda);
// Kinds that accept a product without balance at entry by code.
bool AceitaSemSaldo(const QString& legenda);
// Exit kinds of the product fill (the price comes from the sale price).
bool SaidaNoPreenchimento(const QString& legenda);
// Exit kinds of the quantity check.
bool SaidaNaQuantidade(const QString& legenda);
// Quotes and pre-orders: a zero balance never refuses them.
bool SemTesteDeSaldo(const QString& legenda);
// Internal exits, priced at cost.
bool SaidaInterna(const QString& legenda);
// Kinds whose discount percent, or discount value, is held to the maximum.
bool LimitaDescontoPercentual(const QString& legenda);
bool LimitaDescontoValor(const QString& legenda);
// Kinds whose party is a customer for the ICMS state (else a supplier).
bool ParteClienteNoIcms(const QString& legenda);
// Kinds of the ICMS exit path.
bool IcmsDeSaida(const QString& legenda);
// Kinds that open the price choice for a product with other prices.
bool EscolhePreco(const QString& legenda);
// Kinds that offer the last price charged to the same party.
bool OfereceUltimoPreco(const QString& legenda);
// Kinds whose fiscal nature is the product's entry nature.
bool NaturezaDeEntrada(const QString& legenda);
// Kinds whose party is checked as a customer past the potential-client step.
bool ParteSemCadastroDeCliente(const QString& legenda);
// Sale kinds that show the customer's note and offer his company.
bool VendaComHistorico(const QString& legenda);

// --- line total --------------------------------------------------------------
// (P + P × A / 100 − V) × N × Q rounded to cents, plus the import value; N is
// the days text as a whole number (blank: 1). Nullopt when the discount value
// is empty: the total then keeps its value.
std::optional<double> TotalDaLinha(double preco, double acrescimo, std::optional<double> vlDesconto,
                                   const QString& dias, double qtde, double importacao);
// Whole days from the start to the end of a period; empty when either is unset.
QString DiasDoPeriodo(const QDateTime& inicio, const QDateTime& termino);

// --- prices --------------------------------------------------------------------
struct PrecosProduto {
  double Custo = 0, Venda = 0, CustoMedio = 0, Compra = 0;
};
// Internal exits: cost, sale price, average cost, purchase price, sale price,
// the first four cut to `decimais`.
double PrecoSaidaInterna(const PrecosProduto& p, bool porCusto, bool porVenda, int decimais);

// --- quantity ------------------------------------------------------------------
struct EntradaQtde {
  QString Legenda;
  double Digitada = 0, Atual = 0;  // typed and the line's current quantity
  bool LinhaNova = true, Servico = false;
  double Saldo = 0, Minimo = 0, PrecoVenda = 0, PrecoPromocao = 0;
  bool EstoqueNegativo = false, AvisoAbaixoMinimo = false, AvisoSaldo = false;
  int Decimais = 2;
};
struct DecisaoQtde {
  bool Grava = false;
  QStringList Avisos;  // shown in order ("Atenção", "OK")
};
DecisaoQtde DecidirQtde(const EntradaQtde& e);
// A typed quantity: "," first gets a "0" ("," alone reads 0).
double LerQuantidade(const QString& texto);

// --- discount ------------------------------------------------------------------
enum class ErroDesconto { Nenhum, MaiorQueTotal, Negativo, SemPreco };
// The discount value typed: the value kept (0 after an error), the error,
// and the percent it stands for.
struct DescontoValor {
  double Valor = 0, Percentual = 0;
  ErroDesconto Erro = ErroDesconto::Nenhum;
};
DescontoValor AvaliarDescontoValor(double valor, double qtde, double preco);
// The maximum asks a release: a limit above 0 and a discount above it.
bool PedeLiberacaoDesconto(double descontoMaximo, double percentual);

// --- IPI -------------------------------------------------------------------------
struct ParIpi {
  std::optional<double> Ipi, VlIpi;  // nullopt: emptied
};
ParIpi IpiDoPercentual(double percentual, double total);
// The value typed: the percent only when the total is above 0 (else kept).
std::optional<double> PercentualDoValorIpi(double valor, double total);

// --- ICMS --------------------------------------------------------------------------
struct EstadoIcms {
  double IcmsCompra = 0, IcmsVenda = 0, IcmsSubstituicao = 0, MargemLucroPresumida = 0;
};
struct EntradaIcms {
  QString Legenda, Usuario, Estado, EstadoEmpresa;
  std::optional<EstadoIcms> DoEstado;
  bool TemTributo = false;                            // the product has a tax situation
  std::optional<double> IcmsTributo, ReducaoTributo;  // its row, when found
  bool CobraIcms = false;                             // product's COBRARICMS "T"
  double IcmsProduto = 0, MvaProduto = 0, ReducaoProduto = 0;
  bool SubstituicaoVisivel = false, EstadoPrimeiro = false;
  double IcmsLinha = 0;  // the line's rate before
};
struct ResultadoIcms {
  std::optional<double> Icms, IcmsSubstituicao, LucroPresumido, Mva;
  std::optional<QString> ReducaoBase;  // "" empties the field
  QStringList Avisos;
};
ResultadoIcms CalcularIcmsLinha(const EntradaIcms& e);

// --- header ----------------------------------------------------------------------------
// The typed invoice number: its digits (at most 10) padded to six; empty when none.
QString NumeroNotaDigitado(const QString& texto);
// Kind codes whose invoice numbers the company does not issue.
bool NotaDeTerceiros(const QString& tipo);
// A credit limit text read as a whole number below zero.
bool ClienteBloqueado(const QString& limiteCredito);
// Due dates at least `dias` days before today (each asks a release).
int TitulosEmAtraso(const QList<QDate>& vencimentos, const QDate& hoje, int dias);

}  // namespace RegrasLinha
