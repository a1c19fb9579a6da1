/*
 * Turns the stored rows of one printer and period into the ordered text records of the file, over
 * one connection. The Z rows are read first and give R02 and R03. The coupons and their items then
 * come from two result sets open together and walked in step, which works only while both keep the
 * same filter and the same order. R05, R06 and R07 are gathered in lists of their own and appended
 * afterwards, so each kind stays in one block. The coupon count is the one result kept between
 * calls.
 */
#include "paf/dados/movimento_ecf_dados.h"

#include <QMap>

#include "paf/dados/arquivos_paf_dados.h"
#include "platform/banco.h"
#include "shared/integridade_fiscal.h"
#include "shared/rotinas_texto.h"

namespace {

// The SQL condition "this row's digest does not match its columns".
QString digestoAlterado(const QString& tabela) {
  // A row with no digest counts as altered. The null test is needed because a comparison with null
  // gives null in SQL, not true, and such a row would otherwise pass as unaltered. Both texts go
  // into one arg call, so a place marker inside the digest expression would not be replaced in its
  // turn.
  return QStringLiteral("(%1.md5 is null or %1.md5<>%2)").arg(tabela, ExpressaoDigesto(tabela));
}

QString textoMov(const TConsulta& q, const char* campo) { return q.FieldByName(QLatin1String(campo)).AsString(); }
double valorMov(const TConsulta& q, const char* campo) { return q.FieldByName(QLatin1String(campo)).AsFloat(); }

// Reads the row the query stands on and does not move it; the caller steps the cursor. Columns are
// found by name, so their order in the table does not matter.
TReducaoMovimento reducaoDaLinha(const TConsulta& q) {
  TReducaoMovimento z;
  z.Serie = textoMov(q, "numerofabricacao");
  z.MfAdicional = textoMov(q, "mf_adicional");
  z.NumeroUsuario = textoMov(q, "numero_usuario");
  z.ContadorZ = textoMov(q, "contadorz");
  z.PrimeiroCupom = textoMov(q, "primeirocupom");
  z.UltimoCupom = textoMov(q, "ultimocupom");
  z.DataMovimento = q.FieldByName(QStringLiteral("datamovimento")).AsDate();
  z.Emissao = q.FieldByName(QStringLiteral("emissao")).AsDate();
  z.EmissaoHora = textoMov(q, "emissaohora");
  z.VendaBruta = valorMov(q, "vendabruta");
  z.TotalizadorGeral = valorMov(q, "totalizadorgeral");
  z.DescIssqn = textoMov(q, "desc_issqn");
  // Each pair is a column of sint60a and its four-digit rate code, the column's number times 100:
  // imp7 gives 0700 and imp12 gives 1200. A new rate needs its column in the table too, since it
  // is read by name.
  static const char* const aliquotas[][2] = {{"imp5", "0500"},   {"imp7", "0700"},   {"imp12", "1200"},
                                             {"imp13", "1300"},  {"imp17", "1700"},  {"imp18", "1800"},
                                             {"imp19", "1900"},  {"imp25", "2500"},  {"imp27", "2700"}};
  // A rate with a zero value is appended as well, so each Z carries the same nine entries in the
  // same order.
  for (const auto& a : aliquotas) z.Aliquotas.append({QLatin1String(a[1]), valorMov(q, a[0])});
  z.Substituicao = valorMov(q, "impsubs");
  z.Isento = valorMov(q, "impisento");
  z.NaoIncidente = valorMov(q, "impnaoincidente");
  z.Desconto = valorMov(q, "impdesconto");
  z.Cancelamento = valorMov(q, "impcancelamento");
  return z;
}

}  // namespace

QStringList TMovimentoEcfDados::Linhas(const TPedidoMovimentoEcf& p) {
  const TR01Movimento& id = p.Identificacao;
  const QString serie = id.Serie.trimmed();
  const QString modelo = id.ModeloEcf;
  // Reset before any query can throw, so a failed run does not show the count of an earlier one.
  // If a later read fails, the count stays at the coupons reached by then.
  m_cupons = 0;

  // R01: the user's CNPJ and the mark of any altered Z row anywhere; R02
  // and R03: the mark when any of this printer's Z rows was altered. In one
  // read.
  TR01Movimento r01 = id;
  bool alterado = false;
  {
    TConsulta q(&m_conexao);
    // The outer arg puts the same digest condition into both exists tests. Neither is limited to
    // the period, so an altered row from long before the start still sets the flags.
    q.SetSQL(QStringLiteral("select (select cnpj from empresa where descricao=:empresa limit 0,1),exists(select 1 "
                            "from sint60a where %1),exists(select 1 from sint60a where numerofabricacao=:serie and %1)")
                 .arg(digestoAlterado(QStringLiteral("sint60a"))));
    q.ParamByName(QStringLiteral("empresa")) = p.Empresa;
    q.ParamByName(QStringLiteral("serie")) = serie;
    q.Open();
    r01.CnpjUsuario = RotinasTexto::SoNumeros(q.Fields(0).AsString());
    // An altered row of another printer sets this flag but leaves `alterado` false: R01 is then
    // told of it, R02 and R03 are not.
    r01.TabelaZAlterada = q.Fields(1).AsInteger() > 0;
    alterado = q.Fields(2).AsInteger() > 0;
  }
  QStringList linhas{RegistroR01(r01)};

  // R02 and R03: the first row of each day from the start to the day after
  // the end, of this printer.
  {
    TConsulta q(&m_conexao);
    q.SetSQL(QStringLiteral(
        "select * from sint60a where emissao>=:inicio and emissao<=:fim and numerofabricacao=:serie "
        "order by emissao,recno"));
    q.ParamByName(QStringLiteral("inicio")) = id.Inicio;
    // The filter is on `emissao`, not on `datamovimento`: with an end of 31 January, a Z emitted
    // on 1 February is read too. The coupons further down stop at the end date itself.
    q.ParamByName(QStringLiteral("fim")) = id.Fim.addDays(1);
    q.ParamByName(QStringLiteral("serie")) = serie;
    q.Open();
    QList<TReducaoMovimento> dias;
    for (; !q.Eof(); q.Next()) {
      const TReducaoMovimento z = reducaoDaLinha(q);
      // Comparing with the last kept row is enough only because the query orders by `emissao`.
      // Rows of days 1, 1 and 2 leave the first and the third; within a day the lowest `recno`
      // wins.
      if (dias.isEmpty() || dias.last().Emissao != z.Emissao) dias << z;
    }
    for (const TReducaoMovimento& z : dias) {
      TReducaoMovimento r02 = z;
      // R02 takes the serial and MfAdicional of the request, while the R03 pass below hands over
      // the row's own values. The copy keeps `dias` unchanged for that pass.
      r02.Serie = serie;
      r02.MfAdicional = id.MfAdicional;
      linhas << RegistroR02(r02, modelo, alterado);
    }
    for (const TReducaoMovimento& z : dias) linhas << RegistrosR03(z, modelo, alterado, p.Aliquotas);
  }

  // R04 and R05: the coupons of the period and printer (a customer not in
  // the register keeps its coupon, with zeros for the document), and all
  // their items in one query, numbered from 1 in each coupon.
  const QString marcaVenda = p.VerificarRegistros
                                 ? QStringLiteral("if(%1,'?','')").arg(digestoAlterado(QStringLiteral("venda")))
                                 : QStringLiteral("''");
  // Shared by the coupon and item queries so that both choose the same sales. A condition added to
  // only one of them would break the walk in step below. Sales with a null or empty `cupomfiscal`
  // are left out.
  const QString doPeriodo = QStringLiteral(
      " from venda where (venda.tipo='1' or venda.tipo='C') and venda.data>=:inicio and venda.data<=:fim and "
      "venda.numerofabricacao=:serie and coalesce(venda.cupomfiscal,'')<>''");
  // Serves the coupon, item and `caixapaf` queries, so each of them must name all three
  // parameters.
  const auto parametros = [&](TConsulta& q) {
    q.ParamByName(QStringLiteral("inicio")) = id.Inicio;
    q.ParamByName(QStringLiteral("fim")) = id.Fim;
    q.ParamByName(QStringLiteral("serie")) = serie;
  };
  TConsulta cupons(&m_conexao);
  // With the row checks off, `marca` is the constant empty text. The column therefore exists in
  // both cases and the reading loop needs no second path.
  cupons.SetSQL(QStringLiteral(
                    "select venda.recno,venda.numerofabricacao,venda.mf_adicional,venda.ccf_cvc_cbp,venda.coo,"
                    "venda.data,venda.total,venda.descontototal,venda.acrescimototal,venda.tipo,venda.cliente,") +
                DocumentoClienteSqlPaf(QStringLiteral("venda.cliente")) + QStringLiteral(" as documento,") +
                marcaVenda + QStringLiteral(" as marca") + doPeriodo + QStringLiteral(" order by venda.recno"));
  parametros(cupons);
  cupons.Open();
  TConsulta itens(&m_conexao);
  // The order by coupon `recno` first is what lets one forward pass hand each coupon its items;
  // the items' own `recno` then settles their numbering.
  itens.SetSQL(QStringLiteral(
                   "select venda.recno as cupom,vendadet.codigo,vendadet.descricao,vendadet.qtde,vendadet.unidade,"
                   "vendadet.precovenda,vendadet.vldesconto,vendadet.vlacrescimo,vendadet.total,"
                   "vendadet.totalizador,vendadet.tipo,vendadet.qtd_cancelado,vendadet.valor_cancelado,"
                   "vendadet.canc_acres_item,vendadet.indic_arrend_truc,vendadet.indic_producao,if(") +
               digestoAlterado(QStringLiteral("vendadet")) +
               QStringLiteral(",'?','') as marca from vendadet inner join venda on venda.numero=vendadet.numero and "
                              "venda.empresa=vendadet.empresa where venda.recno in (select venda.recno") +
               doPeriodo + QStringLiteral(") order by venda.recno,vendadet.recno"));
  parametros(itens);
  itens.Open();
  QStringList r05;
  for (; !cupons.Eof(); cupons.Next()) {
    TCupomMovimento c;
    c.Serie = textoMov(cupons, "numerofabricacao");
    c.MfAdicional = textoMov(cupons, "mf_adicional");
    c.NumeroUsuario = p.NumeroUsuario;
    c.Ccf = textoMov(cupons, "ccf_cvc_cbp");
    c.Coo = textoMov(cupons, "coo");
    c.Data = cupons.FieldByName(QStringLiteral("data")).AsDate();
    c.Total = valorMov(cupons, "total");
    c.Desconto = valorMov(cupons, "descontototal");
    c.Acrescimo = valorMov(cupons, "acrescimototal");
    // Cancelled sales stay in the file, flagged here; a lower-case c counts as well.
    c.Cancelado = textoMov(cupons, "tipo").toUpper() == QLatin1String("C");
    c.Cliente = textoMov(cupons, "cliente");
    c.DocumentoCliente = textoMov(cupons, "documento");
    linhas << RegistroR04(c, modelo, !textoMov(cupons, "marca").isEmpty());
    ++m_cupons;
    const qint64 recno = cupons.FieldByName(QStringLiteral("recno")).AsInteger();
    int numero = 0;
    // The item cursor is never rewound. With coupons 10, 11 and 12 and items of 10, 10 and 12,
    // coupon 10 takes two items numbered 1 and 2, coupon 11 takes none and leaves the cursor where
    // it is, and coupon 12 takes the last, numbered 1 again. An item whose coupon was not in the
    // first result would hold the cursor there and leave the later coupons without items.
    for (; !itens.Eof() && itens.FieldByName(QStringLiteral("cupom")).AsInteger() == recno; itens.Next()) {
      TItemMovimentoEcf i;
      i.Numero = ++numero;
      i.Codigo = textoMov(itens, "codigo");
      i.Descricao = textoMov(itens, "descricao");
      i.Quantidade = valorMov(itens, "qtde");
      i.Unidade = textoMov(itens, "unidade");
      i.Unitario = valorMov(itens, "precovenda");
      i.Desconto = valorMov(itens, "vldesconto");
      i.Acrescimo = valorMov(itens, "vlacrescimo");
      i.Total = valorMov(itens, "total");
      i.Totalizador = textoMov(itens, "totalizador");
      // Depends on the item's own `tipo` alone, not on whether the whole coupon was cancelled.
      i.Cancelado = textoMov(itens, "tipo") == QLatin1String("R");
      i.QuantidadeCancelada = valorMov(itens, "qtd_cancelado");
      i.ValorCancelado = valorMov(itens, "valor_cancelado");
      i.AcrescimoCancelado = valorMov(itens, "canc_acres_item");
      i.IndicadorArredondamento = textoMov(itens, "indic_arrend_truc");
      i.IndicadorProducao = textoMov(itens, "indic_producao");
      r05 << RegistroR05(c, i, modelo, !textoMov(itens, "marca").isEmpty(), p.Decimais);
    }
  }
  linhas << r05;

  // R06 and R07: the other documents and the means of payment.
  const QString marcaCaixa = p.VerificarRegistros
                                 ? QStringLiteral("if(%1,'?','')").arg(digestoAlterado(QStringLiteral("caixapaf")))
                                 : QStringLiteral("''");
  TConsulta caixa(&m_conexao);
  caixa.SetSQL(QStringLiteral("select caixapaf.*,") + marcaCaixa +
               QStringLiteral(" as marca from caixapaf where dataemissao>=:inicio and dataemissao<=:fim and "
                              "numerofabricacao=:serie order by recno"));
  parametros(caixa);
  caixa.Open();
  QStringList r06, r07;
  for (; !caixa.Eof(); caixa.Next()) {
    TDocumentoMovimento d;
    d.Serie = textoMov(caixa, "numerofabricacao");
    // Taken from the request here, whereas a coupon takes it from its own row.
    d.MfAdicional = id.MfAdicional;
    d.NumeroUsuario = p.NumeroUsuario;
    d.Coo = textoMov(caixa, "coo");
    d.Gnf = textoMov(caixa, "gnf");
    d.Grg = textoMov(caixa, "grg");
    d.Cdc = textoMov(caixa, "cdc");
    d.Ccf = textoMov(caixa, "ccf");
    d.Denominacao = textoMov(caixa, "denominacao");
    d.FormaPagamento = textoMov(caixa, "formapagamento");
    d.DataEmissao = caixa.FieldByName(QStringLiteral("dataemissao")).AsDate();
    d.DataHoraEmissao = caixa.FieldByName(QStringLiteral("datahoraemissao")).AsDateTime();
    d.Valor = valorMov(caixa, "valor");
    // Hides the outer `alterado` on purpose of scope: this one is the mark of a single `caixapaf`
    // row, not of the printer's Z rows.
    const bool alterado = !textoMov(caixa, "marca").isEmpty();
    // The same row feeds both kinds of record; two lists keep every R06 ahead of the first R07.
    r06 << RegistroR06(d, modelo, alterado);
    r07 << RegistroR07(d, modelo, alterado);
  }
  linhas << r06 << r07;
  return linhas;
}
