// The movement document's bills and mailing labels: the bill number of an
// instalment, the complete bill's retained taxes and net amount, and the
// label rows of the listed documents' customers.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace RegrasFaturaMovimento {

// The bill number: the document up to (not including) "-F", or the whole
// document.
QString NumeroFatura(const QString& documento);

// The complete bill's numbers of a title: service orders and memberships
// ("Ordem de Serviço", "Adesão") drop the three-letter prefix.
struct TNumerosFatura {
  QString NumeroFatura, Fatura;
};
TNumerosFatura NumerosFaturaCompleta(const QString& documento, const QString& tipoNome);

// CSLL, PIS and COFINS on the document total at the panel's percentages,
// each rounded to the configured decimals as it prints, and the net amount:
// total - income tax retained (rounded) - CSLL - PIS - COFINS.
struct TImpostosFatura {
  double Imposto = 0, Csll = 0, Pis = 0, Cofins = 0, Liquido = 0;
};
TImpostosFatura ImpostosFatura(double total, double impostoRetido, double csll, double pis, double cofins,
                               int decimais);

// The customer's address on a label or a duplicate: the billing address
// when the customer has one, else its own.
struct TEnderecoCliente {
  QString Endereco, Bairro, Cidade, Uf, Cep;
};
struct TClienteEtiqueta {
  QString Nome, Apelido, EnderecoCob, BairroCob, CidadeCob, UfCob, CepCob, Logradouro, Endereco, Numero, Bairro,
      Cidade, Uf, Cep;
};
TEnderecoCliente EnderecoCobranca(const TClienteEtiqueta& c);
// A label: name, "Atenção de:" + nickname, street, district and
// "city - UF - Cep:cep", one line each (carriage returns).
QString TextoEtiquetaCliente(const TClienteEtiqueta& c);

// The label rows of the listed documents, `colunas` labels across (0 or
// less counts as 1): a row starts at the next document whose customer is
// found; inside a row a document without customer gives an empty label;
// a list that ends inside a row leaves the rest of it empty.
std::vector<std::array<QString, 6>> LinhasEtiquetasMovimento(const std::vector<std::optional<QString>>& etiquetas,
                                                             int colunas);

}  // namespace RegrasFaturaMovimento
