// Rules of the cash closings (`apurado`/`apuradodet` of each operator's
// drawer, `apuradomae`/`apuradomaedet` of the day's consolidation): the
// differences between what the system expected and what was counted, when a
// difference is shown in red, the filter of the closing list and the
// 46-column closing printout.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace RegrasFechamento {

// A line's amount difference: expected − counted; a withdrawal group
// ("( - )" in its form) compares absolute values, so the count is typed
// positive.
double DiferencaLinha(const QString& formaPagamento, double valorSistema, double valorOperadora);
// The balance difference: expected − counted for a balance of zero or
// more, expected + counted for a negative one.
double DiferencaSaldo(double saldoSistema, double saldoOperadora);
// More than 3,00 either way (to the centavo) paints the lines red.
bool DiferencaEmVermelho(double diferenca);

// The filter of the closing list from the typed fields, texts escaped:
// company, register and operator by their beginning, the date ("dd/mm/yyyy")
// only when its day is a number other than 0. Empty when nothing was typed.
QString CondicaoFiltro(const QString& empresa, const QString& data, const QString& operador,
                       const QString& numeroCaixa);

// One line of the printout.
struct TLinhaImpressa {
  QString FormaPagamento;
  int Qtde = 0;
  double Valor = 0;
};
struct TImpressaoFechamento {
  QString NomeEmpresa, Caixa, Operador, Emissao, Hora, Abertura, Fechamento, DataHora;
  std::vector<TLinhaImpressa> Linhas;
  double SaldoOperadora = 0;
  int Decimais = 2;
};
QStringList LinhasImpressao(const TImpressaoFechamento& f);

// The line of the operator's blind closing a drawer row counts under: the
// opening (" CAIXA INICIAL") as "CAIXA INICIAL", cash in ("( +") as
// "( + ) ENTRADAS", cash out ("( -") as "( - ) RETIRADAS", and any row whose
// seller names a withdrawal ("SANGRIA") as "( - ) SANGRIA"; any other row
// under its own payment form.
QString GrupoFechamentoOperador(const QString& formaPagamento, const QString& vendedor);
// The opening row of the drawer.
bool AberturaFechamentoOperador(const QString& formaPagamento);

}  // namespace RegrasFechamento

namespace RegrasMovimentoCaixa {

// The filter of the cash movement browser from its typed fields, texts
// escaped, joined by " and ": each text by its beginning, the date
// ("dd/mm/yyyy") only when its day is a number other than 0. Empty when
// nothing was typed.
struct TFiltroCaixa {
  QString Empresa, Documento, DataEmissao, Forma, Operador, NumeroCaixa;
};
QString CondicaoFiltro(const TFiltroCaixa& f);
// The payment-form panel of a row: " Forma Retirada:" for a withdrawal,
// " Forma Entrada:" for a cash in, empty (hidden) for any other row.
QString RotuloForma(const QString& formaPagamento);

}  // namespace RegrasMovimentoCaixa
