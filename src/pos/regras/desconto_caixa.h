// Rules of the register's discounts and surcharges, of the item panel's
// measures and unit conversion, of the invoice's tax totals and of the
// product search window, free of screens and data.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// --- discounts -----------------------------------------------------------------
// An item discount typed as a value, as a share of the unit price (both the
// limit check and the stored percentage measure it so; 0 without a price).
double PercentualDoDescontoItem(double vlDesconto, double precoVenda);
// The per-unit value of a percentage of the unit price, to the centavo.
double ValorDoPercentualItem(double precoVenda, double percentual);
// True when a discount percentage needs the supervisor's release: a
// maximum is configured (0: no limit) and the percentage goes beyond it.
bool DescontoAlemDoMaximo(double percentual, double maximo);
// The whole-sale discount: whether the typed percentage (with the item
// discounts already given) or the value typed (against the total to pay)
// goes beyond the maximum; a sale holding returned goods never asks.
bool DescontoVendaPedeLiberacao(double percentual, double concedido, double desconto, double totalMostrado,
                                double maximo, double totalTroca);
// The first payment line after a whole-sale discount, to the centavo.
double PagamentoAposDesconto(double totalItens, double desconto, double totalTroca);
// `DescontoConcedido`: the item discounts already given as a share of the
// sale before them (0 when nothing can be computed).
double PercentualConcedido(double descontoItens, double totalItens);

// --- the item panel --------------------------------------------------------------
// The quantity of a piece cut to measure: width x height x thickness x pieces.
struct Medidas {
  double Largura = 1, Altura = 1, Espessura = 1, Pecas = 1;
  bool Unitarias() const { return Largura == 1 && Altura == 1 && Espessura == 1 && Pecas == 1; }
  double Quantidade() const { return Largura * Altura * Espessura * Pecas; }
};
// The description with the measures: " [L=2 A=1,5 E=1 Q=3]", the pieces
// left out when there is one.
QString DescricaoComMedidas(const QString& descricao, const Medidas& m);
// The package sold by the unit conversion: its price and the shown total.
double PrecoDaEmbalagem(double relacao, double precoUnitario);
double TotalDaConversao(double relacao, double quantidade, double precoUnitario, int decimais);

// --- the invoice's tax totals ----------------------------------------------------
// One item of the recorded sale with what its product and tax code add.
struct LinhaIcmsCupom {
  double Aliquota = 0, Total = 0, VlIpi = 0;
  bool ProdutoAchado = false;
  double BaseFixa = 0, ReducaoProduto = 0, ReducaoTributo = 0;
};
struct TotaisIcmsCupom {
  double Base = 0, Icms = 0, Ipi = 0, BaseSubstituicao = 0, Substituicao = 0;
};
// The sums of the rows; the base lowered by the whole-sale discount, which
// lowers the tax too when every taxed row has one rate.
TotaisIcmsCupom CalcularIcmsCupom(const QList<LinhaIcmsCupom>& linhas, double descontoTotal);

// The price fields of a price tier (the index of the register's tier
// choice): every price "0" shows the sale and promotion prices, "1" to "4"
// the sale, promotion, resale and resale promotion price.
QStringList PrecosDoTipo(int tipo);

// --- the product search window ----------------------------------------------------
// How a search field is matched ("começando com", "em qualquer parte",
// "exatamente igual", "diferente").
struct MetodoBusca {
  QString Operador = QStringLiteral("like"), Prefixo, Sufixo = QStringLiteral("%");
};
MetodoBusca MetodoDaBusca(const QString& metodo, const MetodoBusca& anterior);
// Escapes a value for a single-quoted SQL literal; with `curinga` the LIKE
// wildcards "%" and "_" typed by the user are taken literally.
QString ValorSqlBusca(const QString& valor, bool curinga);
// One search field: column and its value (the one being typed with the
// key already added).
struct CampoBusca {
  QString Coluna, Valor;
};
// The conditions of the non-empty fields joined by " and ", each
// "<column> <operator> '<prefix><value><suffix>'".
QString CondicoesDaBusca(const QList<CampoBusca>& campos, const MetodoBusca& m);
// The statement of a search: the base condition and the conditions.
QString SqlDaBusca(const QString& base, const QString& condicoes, const QString& ordem);
// The base condition of the window for a company and an extra condition.
QString CondicaoBase(const QString& empresa, const QString& extra);
// How the server walks a search of the stock table ordered by the
// description: as it chooses (`Livre`: searches by other fields, which have
// indexes of their own); along the description index, so the first rows
// come without sorting the whole table (`Indice`: the first display); or
// along a range of that index, the description condition tested on the
// index before a row is read (`IndiceComFaixa`: a description searched).
enum class CaminhoBusca { Livre, Indice, IndiceComFaixa };
// The statement as the server is given it.
QString SqlPeloIndiceDaOrdem(const QString& sql, const QString& ordem, CaminhoBusca caminho);
// A click on a column title: the statement ordered by that field (lower
// case; "saldo desc," before it when the larger balances come first) and
// the new order.
struct BuscaReordenada {
  QString Sql, Ordem;
};
BuscaReordenada ReordenarBusca(const QString& sql, const QString& ordemAtual, const QString& campo,
                               bool saldoMaior);
// The widths of the grid's visible columns, in order, for a grid `largura`
// pixels wide: 11, 9, 5, 35, 5 and 8 percent for the first six, 8 for the
// seventh to the eleventh, 5 after them; narrowed together when they would
// not fit.
QList<int> LargurasDaListaProdutos(int largura, int visiveis);
// The product's tax code as the fiscal printer knows it (`Trib`);
// `consultaTributo` when the active module reads the tax table.
struct ProdutoTrib {
  QString TipoProduto, Tributaria, CobrarIcms, CobrarIcmsSubstituicao;
  bool TributoAchado = false;
  double IcmsTributo = 0;
  QString CodigoFiscal;
};
QString TribDoProduto(const ProdutoTrib& p, bool consultaTributo, bool consultaServico);
// The price of a payment method's line: the price raised by its percentage.
double PrecoDaForma(double preco, double percentual);
// Key "1", "2" or Enter on the price grid: the price taken (the second
// column only when above zero).
double PrecoEscolhidoNaGrade(double preco1, double preco2, bool segundo);
