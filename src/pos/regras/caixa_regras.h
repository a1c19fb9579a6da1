// Rules of the register screen and of the sale working tables, as plain
// functions over values: which sale screen a module text belongs to, the
// order of the item list, the price tier the register allows, and the field
// rules of the items, the sale header and the instalments. No database, no
// widgets: the sale data module and the register read the values and call
// these.
#pragma once

#include <QDate>
#include <QString>

// The sale screens the shared data module serves.
enum class GrupoTela { Caixa, Balcao, Expedicao, Nenhum };
// "Frente de Caixa", "Ótica", "Mirel" -> Caixa; "Balcão", "Mirel Balcão",
// "Ótica Balcão" -> Balcao; "Expedição" -> Expedicao; anything else Nenhum.
GrupoTela GrupoDaTela(const QString& sistemaAtivo);

// The column the item list is ordered by for the terminal setting
// `OrdemProdutos`: "recno" (entry order) for "CRONOLÓGICA", empty and any
// text it does not know, "codigo", "descricao", "codigofornecedor".
QString ClausulaOrdemItens(const QString& ordemProdutos);

// The price-tier combo of the register for the terminal setting
// `TipoPrecoAplicar`: the item shown (-1 none, 0 "Todos", 1..4 a tier) and
// whether the cashier may change it.
struct EscolhaTipoPreco {
  int Indice = -1;
  bool Habilitado = true;
};
EscolhaTipoPreco TipoPrecoDoCaixa(const QString& tipoPrecoAplicar);

// Where the register's right-hand blocks end for the width of the screen,
// in pixels from its right edge: the item panel `PnProdutos`, the total's
// background `ImTotal`, the item grid `DbgVenda` and the total `PnTotal`.
// Wider than 1024: 60, 60, 75, 75; exactly 1024: the item panel at 93 % of
// its width and the grid 25 pixels narrower than it in a 9-point font, 20,
// 20, 27, 24; exactly 800: 20 each; any other width keeps the design
// positions (`Ajustar` false).
struct LayoutTelaCaixa {
  bool Ajustar = false;
  int Produtos = 0, ImTotal = 0, Grade = 0, Total = 0;
  int PercentualProdutos = 100;  // width of the item panel, per cent of its design width
  int ReducaoGrade = 0;          // the grid this much narrower than its panel (0: as designed)
  int FonteGrade = 0;            // point size of the grid (0: as designed)
};
LayoutTelaCaixa LayoutPelaLargura(int larguraTela);

// --- field rules of the working tables -----------------------------------
// A typed amount below zero (text as the screens show numbers) is refused.
bool ValorNegativo(const QString& texto);
// With the promotional-price discount restriction on, a line of price tier
// "R" (resale) or "P" (promotion) takes no discount.
bool DescontoRecusadoPeloPreco(bool restricaoPromocao, const QString& tipoPreco);
// The surcharge percentage of a unit surcharge; nullopt-like: `ok` false
// when the price is zero (the percentage then stays as it was).
struct Percentual {
  double Valor = 0;
  bool Ok = false;
};
Percentual PercentualAcrescimo(double vlAcrescimo, double precoVenda);
// The unit price of a line after a unit change: always from the catalogue
// price, times the relation of the unit chosen (never from the line's
// current price, so changing the unit again never compounds it).
double PrecoPelaUnidade(double precoCatalogo, double relacao);
// The unit change is refused when the typed unit is not the product's and
// its base unit is not the product's either.
bool UnidadeEmConflito(const QString& unidadeDigitada, const QString& unidadeBase, const QString& unidadeProduto);
// The empty mask text of a date ("  /  /  ", blanks and slashes only).
bool DataVaziaMascara(const QString& texto);
// The due date lies beyond the payment form's limit of days. Never for
// "DINHEIRO" nor for a form without a limit (0 or less).
bool VencimentoAlemDoLimite(const QString& forma, int maxDias, const QDate& vencimento, const QDate& hoje);

// The line total of a movement item: q quantity, p price, d unit discount,
// a unit surcharge; "T" truncation terminals cut every step, the PAF
// edition cuts the gross and rounds the rest, otherwise it is rounded.
double TotalLinhaMovimento(double q, double p, double d, double a, bool truncar, bool paf);
