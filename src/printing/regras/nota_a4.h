// The rules of the A4 simple note of a movement document: which models copy
// the lines into the work table and which print the item grid as it is,
// the rows each model copies (selection, description, quantity and money
// columns), the note's totals, the memo lines of the titles and the memo of
// the receipt. Plain values, no database.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace NotaA4Regras {

// "Trabalho": the lines go through the work table (ordered by lot, then
// record); "Direto": the item grid's rows as they are; "Nenhum": not a
// model of this note.
enum class Grupo { Nenhum, Trabalho, Direto };
Grupo GrupoDoModelo(const QString& modelo);

// The models whose lines are the dispatch's delivered or still-to-deliver
// quantities.
bool ModeloExpedicao(const QString& modelo);
// The kinds whose party is a supplier (every kind but the customer-side
// ones, dispatch included).
bool TipoFornecedor(const QString& tipo);
// The kinds whose item-number column shows and whose "%acré" column is the
// term ("Prazo").
bool TipoComItem(const QString& tipo);

// A line of the document with its product row.
struct Item {
  qint64 Recno = 0;
  QString Tipo, Empresa, Numero, Codigo, Descricao, Detalhada, CodigoFornecedor, Unidade, Lote;
  double Qtde = 0, PrecoVenda = 0, Total = 0, VlIpi = 0, Ipi = 0, Desconto = 0, VlDesconto = 0, Acrescimo = 0;
  // `LucroPresumido`: the delivered quantity of a dispatch, the item number
  // of a budget.
  double Entregue = 0;
  // What was returned of the line (consignment returns naming its record).
  double Devolvido = 0;
  bool Produto = false;  // found in `estoque`
  double Peso = 0, PrecoVendaProduto = 0, PrecoCusto = 0, PrecoCustoAntigo = 0, PrecoVendaAntigo = 0;
  QString Localizacao, GrupoProduto;
};

// A row of the work table `vendadet`.
struct Linha {
  QString Numero, Codigo, Descricao, CodigoFornecedor, Detalhada, Unidade, Lote;
  double Qtde = 0, PrecoVenda = 0, Ipi = 0, Desconto = 0, Acrescimo = 0, Total = 0;
};

struct Entrada {
  QString Modelo, TipoNome;
  bool ImprimeLote = false;  // `movimentoimprimaloteproduto`
  double Cambio = 1;         // the dollar of the document's date ("Carta / A4 com Dolar")
};

struct Resultado {
  std::vector<Linha> Linhas;  // work-table models only
  double QtdeItens = 0, Soma = 0, Ipi = 0, Peso = 0;
};

// The rows and totals of a note: lines removed ("R") and lines whose
// product is not registered count in no total and are not copied; the
// dispatch notes keep the delivered (or still to deliver) lines with that
// quantity; the rest of a consigned sale keeps what was not returned and
// drops the lines left with nothing.
Resultado MontarLinhas(const std::vector<Item>& itens, const Entrada& e);

// A title of the document, its amounts already grossed up by the card fee.
struct Titulo {
  QString Documento, Nf, Tipo, Vencimento, Pagamento, FormaPagamento, NumeroDocumento;
  double ValorPrevisto = 0, ValorReal = 0;
};
// The memo lines of the titles listed for the document's kind (`venda`.`tipo`).
QStringList LinhasPagamento(const std::vector<Titulo>& titulos, const QString& tipoDocumento, const QString& moeda,
                            int decimais);

// The receipt's memo: the value, the financial document of the last title
// (none: empty), the total and its amount in words between two rules of 92
// dashes, and the closing lines.
QStringList MemoRecibo(double total, const QString& extenso, int decimais, const QString& documentoFinanceiro);

}  // namespace NotaA4Regras
