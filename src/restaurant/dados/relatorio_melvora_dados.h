// The reads and the work-table write of the restaurant's cash movement
// report: the period's cash rows, sales (with a delivery order's payment form
// and its customer's phones) and sale lines (with their product's group and
// type), the tables holding an open sale without a receivable, the operator
// and company lists of the dialog, and the run's rows written into the
// workstation's `fimdia` as one write. The period's bounds are inclusive;
// the desk, operator and company texts are bound values, never pasted into
// a statement. Failures throw ErroBanco; nothing here shows a window.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "restaurant/regras/relatorio_melvora.h"

class TConexao;

namespace DadosRelatorioMelvora {

using namespace RelatorioMelvora;

// The cash rows of the period (and of the chosen company, operator and desk).
std::vector<TCaixaRel> LerCaixa(TConexao& rede, const TFiltro& f);
// The sales emitted in the period (of the chosen company and desk), every
// type; a delivery order ("6") comes with its customer's phones.
std::vector<TVendaRel> LerVendas(TConexao& rede, const TFiltro& f);
// Gives each delivery order of `vendas` the payment text of its first cash
// row (a row whose document begins with the order's number): looked for
// among the period's rows `caixa` read by LerCaixa, and the orders not paid
// there asked of the server, one read for every few hundred of them.
void LerFormasDelivery(TConexao& rede, const TFiltro& f, const std::vector<TCaixaRel>& caixa,
                       std::vector<TVendaRel>& vendas);
// The lines (not removed; items, delivery items and service rows) of the
// sales emitted in the period, each with its sale's company and its product's
// group and type; `multiEmpresa` joins sales and products by company too.
std::vector<TItemRel> LerItens(TConexao& rede, const TFiltro& f, bool multiEmpresa);
// The tables holding an open sale that no receivable's document names (the
// document begins with the sale number), by table.
std::vector<TContaAberta> ContasSemPagamento(TConexao& rede);
// The operators of the dialog: the short name of every user with a password
// who is not dismissed, by name, each once.
QStringList Operadores(TConexao& rede);
// The companies' descriptions.
QStringList Empresas(TConexao& rede);
// The workstation's signed-bill payment form (empty: none).
QString FormaAssinada(TConexao& local);

// Empties `fimdia` and writes the run's rows in their order, in one
// transaction on the scratch database; a failed write leaves it empty.
void GravarFimDia(TConexao& tmp, const std::vector<TLinhaFim>& linhas);

// A whole run: the reads, the figures and the `fimdia` write. `multiEmpresa`
// as for LerItens.
struct TExecucao {
  TFiguras Figuras;
  std::vector<TContaAberta> SemPagamento;
};
TExecucao Executar(TConexao& rede, TConexao& tmp, const TFiltro& f, bool multiEmpresa, const TAvanco& avanco = {});

}  // namespace DadosRelatorioMelvora
