// The restaurant's cash movement report over values: the figures of a run
// (drawer totals, payment forms, tips, cancelled items, hours, discounts,
// products, groups, waiters and delivery orders) computed from the period's
// cash rows, sales and sale lines, and the 48-column text laid out from them.
// No database, no widgets: the data module reads the rows (the period's
// bounds inclusive, the filter texts bound) and writes the figures to the
// workstation's `fimdia`.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace RelatorioMelvora {

// Titles of the sections, as the dialog's check list shows them.
inline const QString kTotalizador = QStringLiteral("Totalizador Financeiro");
inline const QString kFinanceiroDetalhado = QStringLiteral("Financeiro Detalhado");
inline const QString kPorGarcom = QString::fromUtf8("Totalizar Produtos Vendidos por Garçom");
inline const QString kRepique = QString::fromUtf8("Repique por Garçom");
inline const QString kRetiradas = QStringLiteral("Retiradas Caixa Detalhado");
inline const QString kPorGrupo = QStringLiteral("Totalizar por Grupo");
inline const QString kProdutosGrupo = QStringLiteral("Totalizar Produtos e Grupo");
inline const QString kDescontoMesa = QStringLiteral("Desconto por mesa");
inline const QString kProdutosServicos = QString::fromUtf8("Mostre os Produtos e Serviços");
inline const QString kCancelados = QStringLiteral("Itens Cancelados");
inline const QString kSemPagamento = QStringLiteral("Contas sem Pagamento");
inline const QString kAssinada = QStringLiteral("Conta Assinada");
inline const QString kPorHora = QStringLiteral("Totais por Hora");
inline const QString kDeliveryAnalitico = QString::fromUtf8("Delivery Analítico");
inline const QString kDeliverySintetico = QString::fromUtf8("Delivery Sintético");
inline const QString kContraVale = QStringLiteral("Contra Vale");

// The 16 sections in the order of the dialog's check list.
QStringList Secoes();
// The saved profile: each section's network option key ("relatomelvora...").
struct TOpcaoPerfil {
  const char* Chave;
  QString Secao;
};
const std::vector<TOpcaoPerfil>& Perfil();

// Where "Imprimir" sends the report: the fiscal printer's management report
// (the terminal's `precontafiscal` on and a fiscal model configured), the
// "Procomp" drawing of the saved file, a listed thermal model drawn through
// the thermal routine, or raw text on the receipt printer.
enum class TRota { Gerencial, Procomp, Termica, Raw };
TRota RotaImpressao(bool precontaFiscal, const QString& modeloFiscal, const QString& papel);

// --- rows read ----------------------------------------------------------------
// A `caixa` row whose emission moment lies in the period (both ends included).
struct TCaixaRel {
  QString Empresa, Documento, NumeroDocumento, Operador, NumeroCaixa, FormaPagamento, Vendedor, Cliente;
  double Valor = 0;
};

// A `venda` header of the period. `FormaDelivery` is the payment text of the
// first cash row of the sale and `Fones` the customer's phones
// (residential, a blank, business); both are read for delivery orders only.
struct TVendaRel {
  QString Numero, Maquina, Empresa, Tipo, Placa, Operador, Vendedor, Cliente, FormaDelivery, Fones;
  QDateTime Emissao;
  double Frete = 0, DescontoTotal = 0, Total = 0;
};

// A sale line (`vendadet`, lines other than removed ones) of a sale of the
// period, with its product's group and type (empty when the product is
// gone).
struct TItemRel {
  QString Empresa, Numero, Codigo, Descricao, Vendedor, Grupo, TipoProduto;
  double Qtde = 0, Total = 0;
};

// --- the run ------------------------------------------------------------------
struct TFiltro {
  QDateTime Inicio, Fim;
  // Each empty for all; compared ignoring case, except the operator of the
  // table and delivery totals and of the cancelled items (as typed).
  QString Caixa, Operador, Empresa;
  QStringList Secoes;
  // The signed-bill payment form of the workstation (empty: none).
  QString FormaAssinada;
  bool Marcada(const QString& secao) const { return Secoes.contains(secao); }
};

// One work row (`fimdia`), the columns this report uses.
struct TLinhaFim {
  QString Tipo, Forma, Numero, Cliente, Vendedor, Codigo, Descricao, Operador, Mesa;
  QDate Data;
  double Valor = 0, DescontoTotal = 0, Total = 0, Qtde = 0, TotalProdutos = 0, TotalServicos = 0, Desconto = 0;
};

struct TTotais {
  double CaixaInicial = 0, Entradas = 0, ContraVale = 0, Retiradas = 0, Troco = 0, Recebido = 0, Repique = 0;
  double MesasAtendidas = 0, Pessoas = 0, TotalMesas = 0, TotalDelivery = 0;
  double Produtos = 0, PratosDrinks = 0, TaxaServico = 0;
};

struct TFiguras {
  TTotais Totais;
  // In the order they are first written.
  std::vector<TLinhaFim> Linhas;
  // The rows of one kind, in that order.
  std::vector<TLinhaFim> DoTipo(const QString& tipo) const;
};

// Row progress of a pass: (row reached, rows of the pass).
using TAvanco = std::function<void(int linha, int total)>;

// The figures of a run. Sales outside the period (both ends included), cash
// rows and sales of another company, operator or cash desk are left out
// (every pass compares the three ignoring case); the desk of a sale is its
// `Maquina`. A line counts only with its sale among the kept ones.
TFiguras CalcularFiguras(const TFiltro& f, const std::vector<TCaixaRel>& caixa, const std::vector<TVendaRel>& vendas,
                         const std::vector<TItemRel>& itens, const TAvanco& avanco = {});

// The hour of a sale ("20" for 20:15).
QString HoraVenda(const QDateTime& emissao);
}  // namespace RelatorioMelvora

namespace RelatorioMelvora {

// --- the 48-column text ---------------------------------------------------
// A table holding an open sale with no receivable yet.
struct TContaAberta {
  QString Mesa, Data, Numero;
  double Total = 0;
};

struct TCabecalho {
  QString Empresa, Emitido, Inicio, Fim, Operador;
};

// The report's lines: an empty line, the header, the ticked sections in
// their fixed order, the footer and a closing empty line. Amounts of the
// financial lines end in column 46 (longer payment texts are cut).
QStringList TextoRelatorio(const TCabecalho& cab, const TFiltro& f, const TFiguras& fig,
                           const std::vector<TContaAberta>& semPagamento);
}  // namespace RelatorioMelvora
