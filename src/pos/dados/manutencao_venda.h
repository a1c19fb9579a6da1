// Reads and writes of the cashier's maintenance windows: a register sale
// reversed (its items back on the register's screen, the sale, its titles
// and cash rows gone and its stock returned, in one write), and the sales of
// a customer merged into one pre-order. Values are bound; failures throw
// ErroBanco and the write they belong to rolls back whole.
#pragma once

#include <QDate>
#include <QString>
#include <vector>

#include "platform/banco.h"
#include "stock/regras/saldo_estoque.h"

class EscritaRede;

// --- reversal -------------------------------------------------------------------
struct TVendaEstorno {
  bool Achada = false;
  QString Numero, Empresa, Cliente, Vendedor;
};
TVendaEstorno LerVendaEstorno(TConexao& rede, const QString& empresa, const QString& numero);

// An item of a reversed sale as it goes back to the register (kind "C").
struct TItemEstornado {
  QString Codigo, CodigoFornecedor, Descricao, Unidade, SitTrib, Vendedor, Numero, EmpresaBaixa, Detalhada,
      ClassificacaoFiscal, TipoProduto;
  double Total = 0, Icms = 0, ReducaoBase = 0, PrecoVenda = 0, VlDesconto = 0, VlAcrescimo = 0, Qtde = 0,
         Desconto = 0, Acrescimo = 0, Comissao = 0, VlComissao = 0;
};

// Inside the write: reads the sale's items, gives back their stock, serials
// and grid rows, deletes items, header, titles and cash rows whose document
// begins with the number. Returns the items as they were.
std::vector<TItemEstornado> EstornarVenda(EscritaRede& escrita, const QDate& hoje, const QString& maquina,
                                          const ListasTipoEstoque& listas, const QString& empresa,
                                          const QString& numero);
// On the terminal's local tables: customer and seller into the sale header
// (a row made when there is none) and the items as pending rows of kind "C".
void GravarEstornoLocal(TConexao& local, const QString& cliente, const QString& vendedor,
                        const std::vector<TItemEstornado>& itens);

// --- merging sales into a pre-order ------------------------------------------------
struct TVendaUnir {
  QString Numero, Empresa, Nf, Cupom;
  QDate Data;
  double Total = 0;
};
// The register sales (type "1") of a customer between two dates; with
// `soComCupom` only those with a fiscal coupon.
std::vector<TVendaUnir> VendasDoCliente(TConexao& rede, const QString& cliente, const QDate& inicio, const QDate& fim,
                                        bool soComCupom);
// Inside the write: the pre-order `numero` (type "D", seller "Varnel") with
// every item of the sales listed, in order; the items of a sale are taken
// by number, and by company too when `multiEmpresa`. Returns its total.
double GravarPrePedido(EscritaRede& escrita, const QString& numero, const QDate& data, const QString& cliente,
                       const QString& empresa, const QString& operador, const std::vector<TVendaUnir>& vendas,
                       bool multiEmpresa);
