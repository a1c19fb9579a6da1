// The plain-text prints of a movement document for dot-matrix and roll
// printers: the 12 cm roll (79 columns), the 10 cm roll (65), the quick
// letter (80) and the condensed quick letter of a customer return (135).
// Each is a list of lines; the raw printer ends every line with the bytes
// 10 and 13. Texts fit by the raw printers' column rules
// (shared/regras/colunas_texto.h): a long name or description wraps in its
// column or under its caption, codes and amounts print whole, and a line
// wider than the paper breaks under its margin. The character 15 (SI) turns condensed print on where a layout
// puts it; nothing turns it off.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace TextoMovimento {

// The document's party as its register holds it.
struct Cliente {
  QString Nome, Fantasia, Apelido, Cpf, Cgc, InscricaoEstadual, FoneResidencial, FoneComercial, Logradouro, Endereco,
      Numero, Referencia, Bairro, Cep, Cidade, Estado, Fax;
};

struct Item {
  QString Tipo, Empresa, Codigo, Descricao, CodigoFornecedor, Unidade;
  // The product's supplier, place in the stock and picture file (empty
  // without a product row, which `Produto` tells).
  QString Fornecedor, Localizacao, Foto, Grupo, Extra1, Extra2, Extra3;
  bool Produto = false;
  // The product's weight and its prices (sale, cost and the previous ones).
  double Peso = 0, PrecoVendaProduto = 0, PrecoCusto = 0, PrecoCustoAntigo = 0, PrecoVendaAntigo = 0;
  double Qtde = 0, PrecoVenda = 0, VlDesconto = 0, Ipi = 0, Total = 0;
};

struct Titulo {
  qint64 Recno = 0;
  QString Documento, Vencimento, Pagamento, FormaPagamento;  // dates "dd/mm/yyyy", empty when none
  QString Empresa, Tipo, NumeroDocumento, Nf;
  double ValorPrevisto = 0, ValorReal = 0;
  // The amount the rolls show: the expected value grossed up by the card fee.
  double ValorBruto = 0;
};

struct Documento {
  // The company lines, the print title and the money settings of the hub.
  QString NomeEmpresa, Endereco1, Endereco2, Titulo, Moeda = QStringLiteral("R$"), DataDisplay, Hora;
  int Decimais = 2;
  QString Numero, Data, Cliente, Vendedor, Observacao;
  double Total = 0, DescontoTotal = 0;
  std::optional<TextoMovimento::Cliente> Parte;  // unset: not registered
  std::vector<Item> Itens;                        // removed lines ("R") included
  std::vector<TextoMovimento::Titulo> Titulos;
};

QStringList Bobina12(const Documento& d);
QStringList Bobina10(const Documento& d);
QStringList CartaRapido(const Documento& d);
QStringList CartaRapidaComprimida(const Documento& d);

// The quick letter's title by the kind's caption: the configured service
// order, budget or order title, empty for the other kinds.
QString TituloCartaRapido(const QString& tipo, const QString& ordemServico, const QString& orcamento,
                          const QString& pedido);

// An amount in its column, filled on the left, never cut.
QString ColunaNumero(const QString& numero, int largura);

}  // namespace TextoMovimento
