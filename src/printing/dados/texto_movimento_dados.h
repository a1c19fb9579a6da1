// Reads of the plain-text prints of a movement document: the party by its
// trade name, the products of the lines (one read for the whole note) and
// the ledger titles, all with bound values.
#pragma once

#include <QList>
#include <optional>
#include <vector>

#include "printing/regras/texto_movimento.h"

class TConexao;

namespace TextoMovimentoDados {

std::optional<TextoMovimento::Cliente> LerCliente(TConexao& rede, const QString& fantasia);
// Fills each line's product supplier and location from `estoque` (by the
// line's company and code); lines without a product row keep them empty.
void CompletarProdutos(TConexao& rede, std::vector<TextoMovimento::Item>& itens);
// The titles of these record numbers, in that order.
std::vector<TextoMovimento::Titulo> LerTitulos(TConexao& rede, const QList<qint64>& recnos);
// The titles whose document begins with the number: of the party when one
// is given, ordered by document when asked.
std::vector<TextoMovimento::Titulo> LerTitulosDoNumero(TConexao& rede, const QString& numero,
                                                       const std::optional<QString>& cliente, bool porDocumento);

// The party of a note by its trade name in a register ("cliente", "fornec"
// or "clipot"); columns a register lacks stay empty.
std::optional<TextoMovimento::Cliente> LerParte(TConexao& rede, const QString& tabela, const QString& fantasia);

// The company row of a document in a several-company installation.
struct EmpresaNota {
  QString Logomarca, RazaoSocial, Endereco, Bairro, Cep, Telefone;
};
std::optional<EmpresaNota> LerEmpresa(TConexao& rede, const QString& descricao);

}  // namespace TextoMovimentoDados
