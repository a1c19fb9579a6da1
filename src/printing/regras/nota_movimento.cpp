/*
 * Splits a document's lines into goods and service rows for an invoice, and picks the counter and
 * tax table that go with it. MontarItensNotaMovimento makes one pass, asking the produto callback
 * about each line it keeps and adding up weight, quantity and discount from goods only. The
 * discount row comes after the pass because it needs the finished sum. The remaining functions are
 * independent lookups on the model and the document type.
 */
#include "printing/regras/nota_movimento.h"

#include "printing/regras/nota_servico_regras.h"
#include "shared/rotinas_numero.h"

TItensNotaMovimento MontarItensNotaMovimento(
    const std::vector<TLinhaNotaMovimento>& linhas,
    const std::function<TProdutoNotaMovimento(const QString& codigo, const QString& empresa)>& produto,
    double descontoTotal, bool resumida, const QString& moeda, int decimais) {
  TItensNotaMovimento r;
  // The document's own discount is the starting value, and the goods lines add theirs to it.
  r.Desconto = descontoTotal;
  for (const TLinhaNotaMovimento& l : linhas) {
    // Skipped before the product lookup, so a removed line affects neither the sums nor the
    // service numbering.
    if (l.Tipo == QLatin1String("R")) continue;
    const TProdutoNotaMovimento p = produto(l.Codigo, l.Empresa);
    // The product type is compared without regard to case or outer blanks. A product missing from
    // the register also lands among the services and so adds no weight, quantity or line discount.
    if (!p.Achado || p.TipoProduto.trimmed().toLower() != QLatin1String("produto")) {
      // The number is the row count before insertion plus one, so it stays consecutive even when
      // goods lines come between services. The "iss" column is filled from ReducaoBase.
      r.Servico.push_back({{QStringLiteral("recno"), int(r.Servico.size()) + 1},
                           {QStringLiteral("codigo"), l.Codigo},
                           {QStringLiteral("descricao"), l.Detalhada},
                           {QStringLiteral("precovenda"), l.PrecoVenda},
                           {QStringLiteral("total"), l.Total},
                           {QStringLiteral("iss"), l.ReducaoBase},
                           {QStringLiteral("qtde"), l.Qtde},
                           {QStringLiteral("unidade"), l.Unidade}});
      continue;
    }
    QString descricao = resumida ? l.Descricao : l.Detalhada;
    if (!l.Lote.trimmed().isEmpty()) descricao += QStringLiteral(" Lote ") + l.Lote;
    r.Detalhe.push_back({{QStringLiteral("codigo"), l.Codigo},
                         {QStringLiteral("detalhada"), descricao},
                         {QStringLiteral("sittrib"), l.SitTrib},
                         {QStringLiteral("unidade"), l.Unidade},
                         {QStringLiteral("qtde"), l.Qtde},
                         {QStringLiteral("precovenda"), l.PrecoVenda},
                         {QStringLiteral("total"), l.Total},
                         {QStringLiteral("classificacaofiscal"), l.Classificacao},
                         {QStringLiteral("acrescimo"), l.Acrescimo},
                         {QStringLiteral("desconto"), l.Desconto},
                         {QStringLiteral("icms"), l.Icms},
                         {QStringLiteral("ipi"), l.Ipi},
                         {QStringLiteral("vlipi"), l.VlIpi},
                         {QStringLiteral("empresa"), l.Empresa},
                         {QStringLiteral("numero"), l.Numero},
                         // The substitution rate, printed in the ICMS column on request.
                         {QStringLiteral("precounitario"), l.IcmsSubstituicao},
                         {QStringLiteral("mva"), l.Mva}});
    // The line's discount value is per unit: 1.50 on a quantity of 2 adds 3.00, which makes 13.00
    // with a document discount of 10.00.
    r.Desconto += l.VlDesconto * l.Qtde;
    r.Peso += l.Qtde * p.Peso;
    r.Qtde += l.Qtde;
  }
  // This row has only the "detalhada" column, so readers of the rows must cope with the others
  // being absent. It is added even when all lines are services, if the document's discount is
  // positive.
  if (r.Desconto > 0)
    r.Detalhe.push_back({{QStringLiteral("detalhada"), QStringLiteral("Desconto Especial...:  ") + moeda +
                                                          QLatin1Char(' ') +
                                                          RotinasNumero::TextoAgrupado(r.Desconto, decimais, 10)}});
  return r;
}

bool ModeloNotaServicoMovimento(const QString& modelo) {
  const TipoNotaServico t = TipoDaNotaServico(modelo);
  // Titulos is a known kind but does not count here, just like an unknown text.
  return t == TipoNotaServico::Documento || t == TipoNotaServico::Fatura;
}

QString TipoContadorNotaMovimento(bool servico, bool unificada) {
  // Shared numbering wins over the service model, so both kinds then draw from "NFP".
  return servico && !unificada ? QStringLiteral("NFS") : QStringLiteral("NFP");
}

QString TabelaIcmsNotaMovimento(const QString& tipoDocumento) {
  // The type must match exactly, accents included; any other text selects `vendadet`.
  return tipoDocumento == QStringLiteral("Ordem de Serviço") || tipoDocumento == QStringLiteral("Adesão")
             ? QStringLiteral("osdet")
             : QStringLiteral("vendadet");
}
