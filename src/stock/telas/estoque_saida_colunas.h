// The columns the movement form's two grids can show, with their default
// title and visibility; each kind then shows, hides and captions them
// (stock/regras/direitos_movimento.h).
#pragma once

#include <QList>

// Holds two constant tables, one for the document grid and one for the item grid, whose rows pair
// a field key with a title, a starting visibility and a display format. Each table is built on the
// first call to its function and then handed out by const reference, so callers share one copy and
// cannot alter it. Rows are filled by position: key and title are both plain strings, so swapping
// them would still compile.
struct ColunaGrade {
  enum Tipo { Texto, Data, Dinheiro, Quantidade, Numero };
  // Unique within one list but not across both: "vendedor" is titled "Funcionário" among the
  // documents and "Vendedor" among the items.
  const char* Campo;   // lower case
  const char* Titulo;
  bool Visivel;
  // Follows the value, not the topic: "comissao" is a percentage and uses Numero, while
  // "vlcomissao" is an amount and uses Dinheiro.
  Tipo Formato;
};

// Seven of the 19 columns start visible: number, date, customer, employee, "natureza", invoice
// number and total. A column left out here has no default title, format or visibility to start
// from.
inline const QList<ColunaGrade>& ColunasDocumento() {
  static const QList<ColunaGrade> c = {
      {"numero", "Documento", true, ColunaGrade::Texto},
      {"data", "Data", true, ColunaGrade::Data},
      {"cliente", "Nome do Cliente", true, ColunaGrade::Texto},
      {"vendedor", "Funcionário", true, ColunaGrade::Texto},
      {"natureza", "Natureza", true, ColunaGrade::Texto},
      {"nf", "N. Fiscal", true, ColunaGrade::Texto},
      {"serie", "Ser NF", false, ColunaGrade::Texto},
      {"modelo", "Modelo", false, ColunaGrade::Texto},
      {"cupomfiscal", "Cupom", false, ColunaGrade::Texto},
      {"placa", "Objeto", false, ColunaGrade::Texto},
      {"destinatario", "Destinatário", false, ColunaGrade::Texto},
      {"tiposervico", "Tipo Serviço", false, ColunaGrade::Texto},
      {"km", "Km", false, ColunaGrade::Texto},
      {"comissao", "% Comissão", false, ColunaGrade::Numero},
      {"vlcomissao", "Vl Comissão", false, ColunaGrade::Dinheiro},
      {"frete", "Frete", false, ColunaGrade::Dinheiro},
      {"icmsfrete", "Icms Frete", false, ColunaGrade::Dinheiro},
      {"total", "Total", true, ColunaGrade::Dinheiro},
      {"empresa", "Empresa", false, ColunaGrade::Texto},
  };
  return c;
}

// Works like ColunasDocumento, with 9 of 33 columns visible at first. Keys may differ for similar
// data: freight is "valorfrete" here but "frete" among the documents.
inline const QList<ColunaGrade>& ColunasItens() {
  static const QList<ColunaGrade> c = {
      {"codigo", "Código", true, ColunaGrade::Texto},
      {"descricao", "Descrição Resumida do Produto [ F3 ]", true, ColunaGrade::Texto},
      {"unidade", "Und", true, ColunaGrade::Texto},
      {"qtde", "Qtde", true, ColunaGrade::Quantidade},
      {"precovenda", "Preço", true, ColunaGrade::Dinheiro},
      {"desconto", "Desc %", true, ColunaGrade::Numero},
      {"acrescimo", "Acrésc %", true, ColunaGrade::Numero},
      {"total", "Total", true, ColunaGrade::Dinheiro},
      {"lucropresumido", "Lc Presum", false, ColunaGrade::Numero},
      {"vendedor", "Vendedor", false, ColunaGrade::Texto},
      {"natureza", "Natureza", false, ColunaGrade::Texto},
      {"sittrib", "Sit Trib", false, ColunaGrade::Texto},
      {"icms", "Icms", false, ColunaGrade::Numero},
      {"reducaobase", "Red Base", false, ColunaGrade::Numero},
      {"icmssubstituicao", "Icms ST", false, ColunaGrade::Numero},
      {"mva", "Mva", false, ColunaGrade::Numero},
      {"ipi", "Ipi", false, ColunaGrade::Numero},
      {"vlipi", "Vl Ipi", false, ColunaGrade::Dinheiro},
      {"ipicst", "Cst Ipi", false, ColunaGrade::Texto},
      {"classificacaofiscal", "Class Fisc", false, ColunaGrade::Texto},
      {"lote", "Lote [F3]", false, ColunaGrade::Texto},
      {"comissao", "Comissão", false, ColunaGrade::Numero},
      {"vlcomissao", "Vl Comissão", false, ColunaGrade::Dinheiro},
      {"valorfrete", "Vl Frete", false, ColunaGrade::Dinheiro},
      {"altura", "Altura", false, ColunaGrade::Numero},
      {"inicioservico", "Início", false, ColunaGrade::Texto},
      {"terminoservico", "Término", false, ColunaGrade::Texto},
      // Calculated for consigned sales and rentals (not stored).
      {"dias", "Dias", false, ColunaGrade::Texto},
      {"qtdedev", "Qtde Dev", false, ColunaGrade::Quantidade},
      {"qtdeatual", "Qtde Atual", false, ColunaGrade::Quantidade},
      {"totalatual", "Total Atual", false, ColunaGrade::Dinheiro},
      {"empresabaixa", "Empresa Baixa", false, ColunaGrade::Texto},
      {"converte", "Conv", true, ColunaGrade::Texto},
  };
  return c;
}
