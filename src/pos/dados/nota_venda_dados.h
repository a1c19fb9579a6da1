// Reads of the non-fiscal sale notes: the stored sale with its items,
// customer and instalments (the register's note), the counter's document
// from the transit tables by number, the scratch rows of the workstation,
// and the lookups of the drawn notes (payment form rate, product weight).
// Every value reaches SQL bound; failures are thrown as ErroBanco.
#pragma once

#include <QString>
#include <optional>

#include "platform/banco.h"
#include "pos/regras/nota_venda.h"

class TNotaVendaDados {
public:
  TNotaVendaDados(TConexao& rede, TConexao& local) : m_rede(rede), m_local(local) {}

  // The stored document of that number and company: the header of table
  // `cabecalho` and the items of `itens` (code constants such as "venda" and
  // "vendadet"), its customer, its own instalments (documents beginning
  // with its number, of its company), the payment amounts of the local
  // scratch header and the register's title of the network settings.
  NotasVenda::TNotaCaixa LerCaixa(const QString& cabecalho, const QString& itens, const QString& numero,
                                  const QString& empresa);
  // The customer by its display name (empty values when not found).
  NotasVenda::TClienteNota LerCliente(const QString& fantasia);
  // The instalments of a document of a company (none for an empty number).
  std::vector<NotasVenda::TParcelaNota> LerParcelas(const QString& numero, const QString& empresa);
  // Sets the customer of the register's scratch header.
  void GravarClienteCfBalcao(const QString& cliente);

  // The counter's document: transit header and items of that number (items
  // in the order the item-order setting `ordem` gives), the customer of the header, the
  // location of each item's product, and the scratch items (`Tipo` 'B', in
  // the order of `ordemProdutos`) and header of the local tables.
  void LerBalcao(const QString& numero, const QString& ordem, const QString& ordemProdutos,
                 NotasVenda::TNotaBalcao& n);

  // The administration rate of a payment form (0 when not registered).
  static double TaxaAdministracao(TConexao& conexao, const QString& forma);
  // The unit weight of a product; none when the product is not registered.
  std::optional<double> PesoProduto(const QString& empresa, const QString& codigo);


private:
  TConexao& m_rede;
  TConexao& m_local;
};
