// What a printed chart holds: the chart on top of the list of its rows, six
// columns each with its caption and the work-table column it shows, the
// five sums of the summary line, the rules between the columns, and the
// series the printed chart draws, for each kind of the "Financeiro" and the
// "Estoque" pages; and the year-on-year percentage of the annual comparison.
//
// Positions are the report's pixels from the band's left edge.
#pragma once

#include <QString>
#include <array>
#include <vector>

#include "reports/regras/graficos_estoque.h"
#include "reports/regras/graficos_financeiro.h"

namespace RegrasGraficos {

struct ColunaImpressao {
  QString Titulo, Campo;  // Campo empty: the caption alone, no value
  int Esquerda = 0, Largura = 0;
  bool Ativa = true;
};

struct SomaImpressao {
  QString Campo;
  int Esquerda = 0, Largura = 0;
  bool Ativa = true;
};

struct ImpressaoGrafico {
  std::array<ColunaImpressao, 6> Colunas;  // Lb0/Qr0 .. Lb5/Qr5
  // Total1, Total2, soma1, soma2, QrPercentual.
  std::array<SomaImpressao, 5> Somas;
  bool Separadores = true;
  DesenhoEstoque Desenho;  // no series: the chart is left empty
  QString Ordem;           // the order the rows are read in for the print
};

// The form's own columns ("Mês / Ano", "Custo Principal", "Custo
// Secundário", "Entradas", "Saídas", "%") and sums.
ImpressaoGrafico ImpressaoPadrao();
// A ledger chart as printed; "Previsão de Lucro" and the daily totals print
// their screen chart with their own columns.
ImpressaoGrafico ImpressaoFinanceira(TipoFinanceiro tipo, AlvoFinanceiro alvo, const QString& moeda);
// An Estoque chart as printed: `valor` is "Valor" ticked, `porGrupos` "Por Grupos".
ImpressaoGrafico ImpressaoEstoque(TipoEstoque tipo, bool valor, bool porGrupos, const QString& moeda);

// Whether a work-table column holds an amount (printed "#,##0.00", right-aligned).
bool ColunaDeValor(const QString& campo);

// "Comparativo Anual": each row's net revenue against the year before it of
// the same company, in percent (Percentual1); a company's first year and a
// year after a base of 0 or less read 0.
void PercentualAnual(std::vector<LinhaGrafico>& linhas);

}  // namespace RegrasGraficos
