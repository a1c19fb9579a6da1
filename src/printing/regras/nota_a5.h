// The rules of the half-sheet notes of a movement document (A5 on an A4
// sheet and A5 on a Letter sheet): the title of each kind, which party
// register a kind reads, the payment lines of the document's titles, the
// totals block and the height of the footer memo.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace NotaA5 {

// The configured titles of the company.
struct Titulos {
  QString Venda, Compra, Orcamento, EntInterna, Pedido, SaiInterna, DevCliente, DevFornecedor, OrdemServico;
};
// The title of a kind's caption; none for the kinds the table does not name.
std::optional<QString> TituloDoTipo(const QString& tipo, const Titulos& t);

// The kinds whose party is read from the supplier register.
bool TipoFornecedor(const QString& tipo);

// A ledger title of the document.
struct Titulo {
  QString Empresa, Documento, Tipo, Vencimento, Pagamento, FormaPagamento, NumeroDocumento;
  double ValorPrevisto = 0, ValorReal = 0;
};

struct Documento {
  QString Empresa, Numero, Nf, TipoCodigo;  // `venda`.`tipo`
};

// Whether a title of this kind (`recpag`.`tipo`) is listed on a document
// of this kind (`venda`.`tipo`): receivables of a sale, payables of a
// purchase, any title of a budget, order or service order.
bool TituloListado(const QString& tipoDocumento, const QString& tipoTitulo);

// The memo lines of the titles, walked in order until the first title of
// another company or of another document; a title is listed by the kinds
// of document and title (receivables of a sale, payables of a purchase,
// any title of a budget, order or service order).
QStringList LinhasPagamento(const std::vector<Titulo>& titulos, const Documento& d, const QString& moeda,
                            int decimais);

// The totals block: the gross, the net and the discount (or increase) line.
struct Totais {
  double Soma = 0, Liquido = 0, Desconto = 0;
  bool MostraDesconto = false;
  bool Acrescimo = false;  // the line is captioned "Acréscimo:"
};
Totais TotaisNota(double total, double descontoTotal, double acrescimoTotal);

// The footer's height by the observation's lines and the listed titles
// (counted, then raised by one); unset when the memo stays as designed
// (no observation and no payment line).
struct Alturas {
  int Memo = 0, Rodape = 0;
};
std::optional<Alturas> AlturasRodape(int linhasObservacao, int titulosListados, bool observacaoVazia,
                                     int alturaMoldura);

}  // namespace NotaA5
