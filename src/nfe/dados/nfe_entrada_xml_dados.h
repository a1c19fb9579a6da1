// Reads and the one write of importing a supplier's NF-e as a purchase:
// the supplier by its CPF or CNPJ, the products by the chosen column, an
// earlier import of the same note, and the purchase itself (supplier when
// new, header, lines, stock and payables) in one transaction. Every value
// is bound.
#pragma once

#include <QString>
#include <optional>

#include "nfe/regras/nfe_entrada_xml_regras.h"

class TConexao;

namespace NfeEntradaXmlDados {

// The supplier's short name (`fantasia`) found by the note's number (kept
// with or without the CNPJ's points); none when not registered.
std::optional<QString> BuscarFornecedor(TConexao& rede, const NfeEntradaXml::TFornecedorXml& f);
// A product (not a service register of another kind) of the company whose
// `coluna` holds the value.
std::optional<NfeEntradaXml::TProdutoEntrada> BuscarProduto(TConexao& rede, const QString& empresa,
                                                             const QString& coluna, const QString& valor);
// A purchase of that supplier with that invoice number was already imported.
bool CompraJaImportada(TConexao& rede, const QString& empresa, const QString& fornecedor, const QString& nf);
// Writes the purchase: the supplier first when `novo` is given, then the
// header, each line with its product's balance raised by its quantity
// (services stay), and the payables; all or nothing. Throws ErroBanco.
void GravarCompra(TConexao& rede, const NfeEntradaXml::TCompraXml& compra,
                  const NfeEntradaXml::TFornecedorXml* novo);

}  // namespace NfeEntradaXmlDados
