// Reads of the cash reports (network database) and writes of their work
// tables (scratch database). Each read is one statement for the whole
// period, whatever its number of rows: the items of the listed sales come in
// one query with their product's type and manufacturer, and the service
// orders with their paid test. Filters are bound values. Throws ErroBanco.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

#include "payment/regras/relatorios_caixa.h"

class TConexao;
class TConsulta;

class TRelatoriosCaixaDados {
public:
  explicit TRelatoriosCaixaDados(TConexao& rede) : m_rede(rede) {}

  // The closing's cash rows: by emission date, or by date and time, of one
  // company (empty: all), ordered by that moment and document.
  std::vector<RelatorioCaixa::TCaixaLida> CaixaFechamento(const QString& empresa, const QDateTime& inicio,
                                                          const QDateTime& fim, bool porHora);
  // The cash rows of the statement and the receipts detail: each filter only
  // when given, in the order the database keeps them.
  struct TFiltroCaixa {
    std::optional<QDate> Inicio, Fim;
    QString Empresa, Caixa, Usuario;
  };
  std::vector<RelatorioCaixa::TCaixaLida> CaixaPeriodo(const TFiltroCaixa& f);
  // Sales of types "1", "7" and "E" of the period (by date and number) with
  // their items other than "X"; the user narrows them to his own.
  std::vector<RelatorioCaixa::TDocumentoLido> VendasFechamento(const QString& empresa, const QString& usuario,
                                                               const QDate& inicio, const QDate& fim);
  // Service orders (type "0") of the period that have a ledger title (by
  // their number or invoice), with their items when asked.
  std::vector<RelatorioCaixa::TDocumentoLido> OrdensPagas(const QString& empresa, const QString& usuario,
                                                          const QDate& inicio, const QDate& fim, bool itens);
  // Every sale header of the period, by date.
  std::vector<RelatorioCaixa::TDocumentoLido> VendasPeriodo(const QDate& inicio, const QDate& fim);
  // The ledger titles issued in the period, by issue date.
  std::vector<RelatorioCaixa::TTituloLido> TitulosPeriodo(const QDate& inicio, const QDate& fim);

private:
  TConexao& m_rede;
};

// Empties `fimdia` and writes the rows in that order (recno ascending), in
// one transaction on the scratch database; a failed write leaves the table
// empty (`ReescreverTrabalho`). A scratch database without the table gets it
// from its declaration first.
void GravarFimDia(TConexao& tmp, const std::vector<RelatorioCaixa::TLinhaFimDia>& linhas);
// The rows just written by `GravarFimDia`, as the table holds them and in
// the order "order by Tipo,Forma,Recno" reads them: each text in Latin-1
// cut to its column's width, each amount rounded to its column's four
// decimals (as the server stores a number it is given), invalid dates null.
// The server orders only the rows of the codes that have a payment text
// (its comparison of texts is the collation's); the others keep the order
// they were written in. A report is laid out from these without reading the
// table back.
std::vector<RelatorioCaixa::TLinhaFimDia> FimDiaGravada(TConexao& tmp,
                                                       const std::vector<RelatorioCaixa::TLinhaFimDia>& linhas);
// The rows a `fimdia` query reads (opened when it is not); a column the
// query lacks throws, as reading it by name does.
std::vector<RelatorioCaixa::TLinhaFimDia> LerFimDia(TConsulta& q);
// An amount as a DOUBLE(16,4) column keeps the literal written for it.
double ValorGravadoRelCaixa(double valor);
// Empties `movitot` and `moviment` and writes the groups and their rows.
void GravarRecebimentos(TConexao& tmp, const RelatorioCaixa::TRecebimentos& r);
