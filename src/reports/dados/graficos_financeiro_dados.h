// The reads of the ledger charts: each chart reads the current titles
// (`recpag`) and then the archived ones (`hstconta`) with one grouped
// statement per table under the chart's condition, and gives the rows of the
// work table `grafico`; the drill-down gives the rows of `extrate`; the
// cost-centre line charts fill `variacaomedia` in the scratch database.
//
// Every name and date reaches the SQL bound (the condition's parameters);
// table and column names come from this code. A ledger table that does not
// exist holds no titles. Throws ErroBanco.
#pragma once

#include <QDate>
#include <QString>
#include <functional>
#include <vector>

#include "reports/regras/graficos_financeiro.h"

class TConexao;

// A slice of a drilled pie: an account plan, or a title with its record.
struct LinhaExtrato {
  QString Rotulo;
  double Saldo = 0;
  QString Registro;
};

// A row of the cost-centre line charts with its months in order.
struct LinhaVariacao {
  QString Principal, Secundario;
  int TotaldeMes = 0;
  double ValorReal = 0, TotalMedia = 0, Variacao = 0;
  struct Mes {
    QString Rotulo;  // "Janeiro 2011"
    double Valor = 0;
  };
  std::vector<Mes> Meses;
};

class TGraficosFinanceiroDados {
public:
  TGraficosFinanceiroDados(TConexao& rede, TConexao& tmp) : m_rede(rede), m_tmp(tmp) {}

  // Told the number of each pass as it starts (the window's gauge).
  std::function<void(int passo)> AoPassar;

  // --- the distributions -------------------------------------------------------
  // One row per main centre: per centre and kind the settled sum when the
  // payment period is given and it is above 0, else the forecast sum.
  std::vector<RegrasGraficos::LinhaGrafico> PorCentro(const RegrasGraficos::FiltroCpr& f, bool saidas);
  // One row per account plan: the settled sum when above 0, else the forecast.
  std::vector<RegrasGraficos::LinhaGrafico> PorPlano(const RegrasGraficos::FiltroCpr& f, bool saidas);
  // One centre or plan month by month on the period's column, in calendar
  // order with the average of the months.
  std::vector<RegrasGraficos::LinhaGrafico> MesAMes(const RegrasGraficos::FiltroCpr& f, bool saidas);

  // --- the balances --------------------------------------------------------------
  std::vector<RegrasGraficos::LinhaGrafico> SaldoLiquido(const RegrasGraficos::FiltroCpr& f);
  std::vector<RegrasGraficos::LinhaGrafico> SaldoEmpresas(const RegrasGraficos::FiltroCpr& f);
  // Settled titles per company (or "Todas") and year.
  std::vector<RegrasGraficos::LinhaGrafico> Anual(const RegrasGraficos::FiltroCpr& f);
  // Per month of the due date, the months in the order their first title falls due.
  std::vector<RegrasGraficos::LinhaGrafico> Previsao(const RegrasGraficos::FiltroCpr& f);
  // Paid payables and commissions of the current ledger per day of their
  // payment; `Despesas` the day's sum, `MesAno` the day ("01".."31").
  std::vector<RegrasGraficos::LinhaGrafico> Diario(const QDate& inicio, const QDate& fim);

  // --- the drill-down ----------------------------------------------------------------
  // The account plans of the titles the condition admits, each plan's
  // groups counted by their settled or forecast sums (`porTitulo`: each title
  // by its own).
  std::vector<LinhaExtrato> Extratificar(const RegrasGraficos::FiltroCpr& f, bool porTitulo = false);
  // The titles, one row each, smallest first.
  std::vector<LinhaExtrato> Historico(const RegrasGraficos::FiltroCpr& f);
  // Empties `extrate` and writes the rows, in one transaction.
  void GravarExtrato(const std::vector<LinhaExtrato>& linhas);
  std::vector<LinhaExtrato> LerExtrato(const QString& ordem);

  // --- the cost-centre line charts -------------------------------------------------
  // Fills `variacaomedia` (created when missing) with the pairs of `prisec`
  // of the mode and their paid payables of the period: with `Um` the chosen
  // centre's pairs, with `TodosPrincipais` one row per centre over all its
  // plans, with `TodosSecundarios` one per plan over all its centres. Pairs
  // without a month are left out. The rows come back by variation, largest
  // first, with their months (equal months of different years as one).
  std::vector<LinhaVariacao> CalculaVariacaoMedia(RegrasGraficos::ModoVariacao modo, const QString& centro,
                                                   const QDate& inicio, const QDate& fim);

private:
  TConexao& m_rede;
  TConexao& m_tmp;
  void passar(int passo) {
    if (AoPassar) AoPassar(passo);
  }
  // `recpag` then `hstconta`, each that exists, the gauge told.
  void cadaTabela(const std::function<void(const QString& tabela)>& ler);
};
