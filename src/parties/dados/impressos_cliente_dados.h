// Reads and writes of the customer account prints: the open titles of a
// customer, the booklet work table `impcarne` of the workstation and the
// marks the user put on titles.
#pragma once

#include <QDate>
#include <QString>
#include <functional>
#include <vector>

#include "parties/regras/impressos_cliente_regras.h"
#include "platform/banco.h"

class TImpressosClienteDados {
public:
  TImpressosClienteDados(TConexao& rede, TConexao& local) : m_rede(rede), m_local(local) {}

  // The open titles of the customer issued on `emissao` whose document
  // begins with `prefixo`, by due date.
  std::vector<TituloConta> TitulosCarne(const QString& cliente, const QDate& emissao, const QString& prefixo);
  // The customer's open or written-off titles the user marked.
  std::vector<TituloConta> TitulosMarcados(const QString& cliente);
  // The customer's open and written-off titles, by issue date.
  std::vector<TituloConta> TitulosEmAberto(const QString& cliente);
  // Clears the marks of the customer's titles.
  void DesmarcarTitulos(const QString& cliente);
  // The total of the sale a title comes from ("VN" and "OS" documents, both
  // kept in `venda`); empty when there is none.
  QString TotalVendaDoTitulo(const TituloConta& titulo);
  // Empties `impcarne` (declared by the schema) and writes one row per leaf
  // pair; the rows written.
  int PreencherImpCarne(const std::vector<TituloConta>& titulos, const QString& endereco);

private:
  std::vector<TituloConta> ler(TConsulta& q);
  TConexao& m_rede;
  TConexao& m_local;
};

// The sums of the customer's general movement report, by kind.
struct TotaisMovimentoCliente {
  double OrdensServico = 0, Vendas = 0, Pedidos = 0, Devolucoes = 0;
  double OrcamentosDentais = 0, TratamentosDentais = 0;
  int Documentos = 0;
};

// The gross value of a title paid with a card form: the form, the title's
// record number and table ("recpag" or "hstconta"), and the net value.
using ValorBrutoTitulo = std::function<double(const QString& forma, qint64 recno, const QString& tabela, double liquido)>;

// Adds a document's payments to the report's work tables: every title of the
// customer and company whose document begins with `documento` (or with
// `notaFiscal`, when given) becomes a `recetmp` row of that document, the
// sums of its payment form grow in `fpagar` (a row appended for a new form),
// and the document's `sangria` row (`recnoSangria`) takes the expected and
// received totals. The ledger's archive `hstconta` is read when the ledger
// has no title of the document. Values are grossed up for the card fee.
void AdicionaPagamento(TConexao& rede, TConexao& tmp, const QString& cliente, const QString& documento,
                       const QString& empresa, const QString& notaFiscal, qint64 recnoSangria,
                       const ValorBrutoTitulo& bruto);

// Fills the scratch tables `sangria` (one row per document), `moviment`
// (one row per item), `recetmp` (one row per payment title) and `fpagar`
// (one row per payment form) with the customer's sales, service orders,
// customer orders, returns and dental treatments of the period, archived
// ones included, and appends the "Total Geral" row of the payment forms;
// the sums by kind.
// `progresso` follows the run: the stage (1 to 6), the documents of the
// stage and the record number reached.
using ProgressoMovimento = std::function<void(int etapa, int documentos, int atual)>;
TotaisMovimentoCliente PreencherMovimentoCliente(TConexao& rede, TConexao& tmp, const QString& cliente,
                                                 const QDate& inicio, const QDate& fim, const ValorBrutoTitulo& bruto,
                                                 const ProgressoMovimento& progresso = {});
// The number of tooth fields (`Dente0`..`Dente15`) a treatment line fills.
int DentesTratados(const TConsulta& linha);
