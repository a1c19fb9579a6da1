// What turning one movement document into another, copying it under a new
// number, or moving its goods to another company of the group decides
// before a row is read: the catalogue of conversion paths with their target
// kind and counter, the paths offered to a kind, the number a service order
// takes from its budget, how a converted title is renamed and re-dated, the
// average cost a converted purchase leaves, what a new service order must
// order from the supplier, the counter and texts of a copy, and the lines of
// the errata letter. Plain values, no database, no widgets.
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "stock/regras/tipos_movimento.h"

namespace RegrasConversao {

// One path of the catalogue.
struct CaminhoConversao {
  QString Legenda;  // the source kind's caption
  QString Caminho;  // what the dialog shows ("Orçamento -> Venda")
  QString Tipo;     // target `tipo`; empty for the paths with no target
  QString Prefixo;  // counter kind of the new number
  QString Tabela;   // header table of the new document ("venda" or "os")
  bool Consignacao = false;  // a consigned sale converted (own rule)
  QString TabelaItens() const { return Tabela == QStringLiteral("os") ? QStringLiteral("osdet") : QStringLiteral("vendadet"); }
};

// The 20 paths, in the order they are offered.
const QList<CaminhoConversao>& Catalogo();
// The catalogue as the configuration stores it: "[caption] path".
QStringList TotalConversao();
// Null for a text that is no path of the catalogue.
const CaminhoConversao* CaminhoPorNome(const QString& caminho);

// The paths offered to a source kind: the fixed path alone when given; else
// the lines of `gravaConversao` (the company's restriction) or, when it is
// empty, the whole catalogue, that carry the caption in brackets.
QStringList CaminhosOferecidos(const QString& legenda, const QStringList& gravaConversao, const QString& fixo);

// A service order numbered like its budget: "OS-" and the budget's digits
// and year (OR-00000123/24 → OS-00000123/24).
QString NumeroOsSimilar(const QString& numeroOrcamento);

// A ledger title of the source as a conversion leaves it.
struct TituloConversao {
  QString Tipo, Documento;
  std::optional<QDate> Vencimento, Pagamento, DataDocumento;
};
// `pedidoFornecedor`: a supplier order's payable (kinds 1 and 3). A settled
// title keeps its dates and becomes settled of its side; an open one takes
// the new document date (today) with its term kept. The document code is the
// new number followed by the title's instalment suffix.
TituloConversao TituloConvertido(const TituloConversao& antes, const QString& novoNumero, const QDate& hoje,
                                 bool pedidoFornecedor);
// The instalment suffix of a title's document code: the four characters at
// its first "-F" (those after the 14 of the number for supplier orders and
// codes without "-F").
QString SufixoParcela(const QString& documento, bool pedidoFornecedor);

// The average cost a purchase line leaves on its product; `p.Saldo` already
// holds the purchase. Weighted: (cost × (balance − quantity) + landed ×
// quantity) / balance when the balance is above 0. Otherwise the landed cost
// when there was no average, the cost did not exist or the line is of today,
// the mean of the old average and the landed cost when the cost changed, and
// nullopt (unchanged) when it did not.
std::optional<double> CustoMedioConvertido(const CustoProduto& p, double custo, double quantidade, bool ponderado,
                                           bool linhaDeHoje);

// What a service order line must order from the supplier: the quantity the
// balance before the line does not cover (all of it when the balance is
// negative); 0 for nothing.
double FaltaParaPedido(double saldoAntes, double quantidade);

// The copy of a document of a caption: its counter, the counter's table,
// the question and the success text ("%1" source, "%2" new number).
struct ClonagemTipo {
  QString Contador, TabelaContador, Pergunta, Sucesso;
};
// Nullopt for the captions that are not copied.
std::optional<ClonagemTipo> ClonagemDoTipo(const QString& legenda, bool edicaoPaf);

// The addressee block of the errata letter.
struct DestinatarioErrata {
  bool Fornecedor = false;  // looked up as a supplier
  QString ClienteDocumento;  // the document's `cliente`
  QString Nome, Fantasia, Logradouro, Endereco, Numero, Bairro, Cep, Cidade, Estado, Cgc, Inscricao;
};
// Whether the letter of a caption goes to a supplier.
bool ErrataParaFornecedor(const QString& legenda);
// The letter's lines, in order, as printed.
QStringList LinhasErrata(const QString& cidade, const QDate& hoje, const QString& nomeMes,
                         const DestinatarioErrata& d, const QString& nf, const QString& dataDocumento,
                         const QString& correcoes);

}  // namespace RegrasConversao
