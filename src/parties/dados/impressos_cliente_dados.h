// Reads and writes of the customer account prints: the open titles of a
// customer, the booklet work table `impcarne` of the workstation and the
// marks the user put on titles.
#pragma once

#include <QDate>
#include <QString>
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
  // Empties `impcarne` and writes one row per leaf pair; the rows written.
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

// Fills the scratch tables `sangria` (one row per document) and `moviment`
// (one row per item) with the customer's sales, service orders, customer
// orders, returns and dental treatments of the period, archived ones
// included; the sums by kind.
TotaisMovimentoCliente PreencherMovimentoCliente(TConexao& rede, TConexao& tmp, const QString& cliente,
                                                 const QDate& inicio, const QDate& fim);
// The number of tooth fields (`Dente0`..`Dente15`) a treatment line fills.
int DentesTratados(const TConsulta& linha);
