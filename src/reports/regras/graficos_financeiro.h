// The rules of the ledger charts of the "Financeiro" page: the kinds, the
// ledger condition every chart reads (types, periods, centre or plan,
// companies) with its title, the amount a group of titles counts by, the
// pies cut to their slice count with "Aglutinados", the month-by-month
// lines with their average, the balance columns, and the variation of the
// average of the cost-centre line charts.
//
// Nothing here touches a database. Names and dates never enter the
// condition's text: they are its parameters (":p0", ":p1" ...), bound by
// the reads. A share over a zero sum and a variation over a zero average
// are 0.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#include "reports/regras/graficos_estoque.h"

namespace RegrasGraficos {

enum class TipoFinanceiro {
  Nenhum,
  ComparativoAnual,
  ComparativoEmpresas,
  Entradas,
  Saidas,
  Multiplos,
  PrevisaoLucro,
  SaldoLiquido,
  Diario
};
// The list's items in the order it shows them.
QStringList ItensFinanceiro();
TipoFinanceiro TipoFinanceiroDoItem(const QString& item);
QString ItemFinanceiro(TipoFinanceiro tipo);
inline bool Distribuicao(TipoFinanceiro t) { return t == TipoFinanceiro::Entradas || t == TipoFinanceiro::Saidas; }

// " Alvo da Análise ".
enum class AlvoFinanceiro { TodosCentros, TodosPlanos, UmCentro, UmPlano };

// A period as typed in its two edits ("dd/mm/yyyy"); given when the start
// edit holds a digit.
struct PeriodoCpr {
  QString Inicio, Fim;
  bool Dado() const;
};

struct EntradaCpr {
  TipoFinanceiro Tipo = TipoFinanceiro::Nenhum;
  bool AlvoVisivel = true;
  AlvoFinanceiro Alvo = AlvoFinanceiro::TodosCentros;
  PeriodoCpr Emissao, Vencimento, Pagamento;
  QString Centro, Plano;  // the two edits
  bool EmpresasVisiveis = false;
  std::vector<EmpresaMarcada> Empresas;
};

// The ledger condition and what it names.
struct FiltroCpr {
  QString Condicao;  // " where ..." with :p0, :p1 ... for the values
  std::vector<std::pair<QString, QString>> Parametros;
  QString TituloGrafico;
  QString CampoDataGrafico;  // "datavencimento", "datadocumento" or "datapagamento"
  QString EmpresasGrafico;   // "Todas" or "Varias"; empty with the company list hidden
  bool PeriodoPagamento = false;
};
// `empresasGrafico` is the value before (kept when the list is hidden).
FiltroCpr MontarFiltroCpr(const EntradaCpr& entrada, const QString& empresasGrafico = QString());

// The condition narrowed to one value of a column (bound, like the others).
FiltroCpr ComColuna(FiltroCpr f, const QString& coluna, const QString& valor);
// The ledger rows of a drill-down on the Estoque page: the periods and the
// companies of the finance page, the kinds of the distribution `tipo` and
// the main centre `centro`.
FiltroCpr FiltroEmpresaCpr(const EntradaCpr& entrada, const QString& centro);

// A group of titles counts by its settled amount when that is above 0,
// else by its forecast.
inline double ValorTitulos(double real, double previsto) { return real > 0 ? real : previsto; }

// The balance columns: which one a title kind adds to, and by which amount
// (open kinds by the forecast, settled ones by the settled amount);
// `soLiquidados` ("Comparativo Anual") leaves open kinds out.
void SomarSaldo(LinhaGrafico& l, const QString& tipo, double previsto, double real, bool soLiquidados = false);

// The pies of the ledger: Percentual1 is each slice's share of the total of
// `saidas` (Saida, else Entrada), Percentual 100 − it; the largest `pedacos`
// stay (equal shares in the order read), the rest become one "Aglutinados"
// slice labelled in CustoSecundario with `porPlano`, else CustoPrincipal,
// added only when its amount is above 0.
std::vector<LinhaGrafico> CortarPizzaCpr(std::vector<LinhaGrafico> linhas, bool saidas, bool porPlano, int pedacos);
double TotalCpr(const std::vector<LinhaGrafico>& linhas, bool saidas);

// One centre or plan month by month: rows keyed "MM/YYYY" in MesAno, put in
// calendar order (11/2011, 12/2011, 01/2012), numbered in Month and given
// the average of the months in MediaEntrada and MediaSaida.
void OrdenarMeses(std::vector<LinhaGrafico>& linhas);
// "3/2011" → "03/2011"; the year and month of "MM/YYYY" as one number.
QString MesAnoDoisDigitos(const QString& mesAno);
int ChaveMesAno(const QString& mesAno);

// What the chart of a finance kind shows, and the order its rows are read in.
DesenhoEstoque DesenhoFinanceiro(TipoFinanceiro tipo, AlvoFinanceiro alvo);

// "(Total R$ 1.234,56)" and the averages of the balance kinds.
QString ValorTitulo(double v, const QString& moeda, int decimais);

// --- the cost-centre line charts ------------------------------------------------
enum class ModoVariacao { Um, TodosPrincipais, TodosSecundarios };
// Whole months: a pair's settled total divided by its months, the whole part
// only (250 over 3 months is 83); 0 without a month.
double MediaInteira(double total, int meses);
// The best month over the average; 0 over a zero average.
double Variacao(const std::vector<double>& meses, double media);
// "Variação Grafico : [1,5]" and the average beside it, as the charts title them.
QString TituloVariacao(const QString& rotulo, double media, double variacao);
// The month's name and year under a point ("Janeiro 2011").
QString RotuloMesAno(int mes, int ano);

}  // namespace RegrasGraficos
