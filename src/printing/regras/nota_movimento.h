// The rules of the movement form's invoice button: a document's lines made
// into the invoice work tables (goods into `detalhe`, services into
// `servico`, removed lines left out), the special discount line, the volume
// preset and the invoice number proposed. Plain values, no database.
#pragma once

#include <QMap>
#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

// A line of the document as the movement form holds it.
struct TLinhaNotaMovimento {
  QString Tipo, Codigo, Empresa, Numero, Detalhada, Descricao, Lote, SitTrib, Unidade, Classificacao;
  double Qtde = 0, PrecoVenda = 0, Total = 0, Acrescimo = 0, Desconto = 0, VlDesconto = 0, Icms = 0,
         IcmsSubstituicao = 0, Mva = 0, Ipi = 0, VlIpi = 0, ReducaoBase = 0;
};
// The product of a line (`Achado` false: not in the register).
struct TProdutoNotaMovimento {
  bool Achado = false;
  QString TipoProduto;
  double Peso = 0;
};

// The rows of `detalhe` and `servico` (by column), the goods' weight and
// quantity, and the special discount: the document's plus each goods line's
// discount value times its quantity.
struct TItensNotaMovimento {
  std::vector<QMap<QString, QVariant>> Detalhe, Servico;
  double Peso = 0, Qtde = 0, Desconto = 0;
};
// A line whose product is not "produto" (a service, or a product not found)
// is a service line, numbered from 1. With `resumida` the goods lines print
// the short description; a line with a lot adds " Lote " and the lot. A
// positive special discount adds a last description line
// "Desconto Especial...:  R$ 13,00".
TItensNotaMovimento MontarItensNotaMovimento(
    const std::vector<TLinhaNotaMovimento>& linhas,
    const std::function<TProdutoNotaMovimento(const QString& codigo, const QString& empresa)>& produto,
    double descontoTotal, bool resumida, const QString& moeda, int decimais);

// The two service invoice models of the print panel; any other invoice
// model prints the products invoice.
bool ModeloNotaServicoMovimento(const QString& modelo);
// The counter kind of the next invoice number: "NFS" for a service model
// unless the invoices share one numbering, else "NFP".
QString TipoContadorNotaMovimento(bool servico, bool unificada);
// The service order kinds compute their taxes over `osdet`.
QString TabelaIcmsNotaMovimento(const QString& tipoDocumento);
