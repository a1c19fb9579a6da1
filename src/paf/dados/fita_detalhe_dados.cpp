/*
 * Rebuilds the missing items of a sale from a coupon read off the printer's tape. Capturar finds
 * the sale by coupon number and printer serial, then, in one transaction, checks that it has no
 * items, turns the tape's entries into rows and inserts them together. The products come from the
 * stock through produto, which remembers its answers in m_produtos across coupons.
 */
#include "paf/dados/fita_detalhe_dados.h"

#include <algorithm>
#include <vector>

#include "platform/banco.h"
#include "shared/escrita_rede.h"
#include "shared/integridade_fiscal.h"
#include "shared/texto_like.h"

// Misses are remembered too, with Achado false, so an unknown code repeated on the tape is queried
// once. Nothing here refreshes the memory after a stock change. Use the returned reference before
// calling again, since a later call may insert into the same container.
const TFitaDetalheDados::TProdutoFita& TFitaDetalheDados::produto(const QString& codigo) {
  const auto achado = m_produtos.constFind(codigo);
  if (achado != m_produtos.cend()) return *achado;
  TProdutoFita p;
  // By code, then by supplier code: a row found by the supplier code wins.
  for (const QString& coluna : {QStringLiteral("codigo"), QStringLiteral("codigofornecedor")}) {
    TConsulta q(&m_conexao);
    q.SetSQL(QStringLiteral("select codigo, codigofornecedor, descricao, detalhada, unidade, tributaria from estoque "
                            "where ") +
             coluna + QStringLiteral(" = :codigo limit 0,1"));
    q.ParamByName(QStringLiteral("codigo")) = codigo;
    q.Open();
    if (q.Eof()) continue;
    p.Achado = true;
    p.PeloFornecedor = coluna == QLatin1String("codigofornecedor");
    p.Codigo = q.FieldByName(QStringLiteral("codigo")).AsString();
    p.CodigoFornecedor = q.FieldByName(QStringLiteral("codigofornecedor")).AsString();
    p.Descricao = q.FieldByName(QStringLiteral("descricao")).AsString();
    p.Detalhada = q.FieldByName(QStringLiteral("detalhada")).AsString();
    p.Unidade = q.FieldByName(QStringLiteral("unidade")).AsString();
    p.Tributaria = q.FieldByName(QStringLiteral("tributaria")).AsString();
  }
  return *m_produtos.insert(codigo, p);
}

TResultadoFitaPaf TFitaDetalheDados::Capturar(const QString& serie, const TCupomFitaPaf& cupom) {
  TResultadoFitaPaf r;
  TConsulta venda(&m_conexao);
  // The serial is searched anywhere in the sale's remarks, and escaped so that a "%" or "_" in it
  // matches only itself.
  venda.SetSQL(QStringLiteral("select numero, tipo, empresa, cupomfiscal, data, coo, numerofabricacao from venda where "
                              "cupomfiscal = :coo and observacao like :serie limit 0,1"));
  venda.ParamByName(QStringLiteral("coo")) = cupom.Coo;
  venda.ParamByName(QStringLiteral("serie")) = QLatin1Char('%') + EscaparLike(serie) + QLatin1Char('%');
  venda.Open();
  // No such sale: the result goes back as built, with nothing written.
  if (venda.Eof()) return r;
  const QString numero = venda.FieldByName(QStringLiteral("numero")).AsString();

  return RepetirTransacao(m_conexao, [&](TTransacao&) {
    // The block may run again after a failed attempt, so the counts start afresh instead of adding
    // to those of the attempt undone.
    r = TResultadoFitaPaf{};
    // The sale's items are looked for inside the write: another terminal may
    // have rebuilt them meanwhile.
    TConsulta itens(&m_conexao);
    // The "for update" locks what it reads until the transaction ends, so two terminals do not
    // both find the sale empty and insert its items twice.
    itens.SetSQL(QStringLiteral("select recno from vendadet where numero = :numero limit 0,1 for update"));
    itens.ParamByName(QStringLiteral("numero")) = numero;
    itens.Open();
    if (!itens.Eof()) return r;
    // The coupon's rows in one insert, in the tape's order; an item the tape
    // shows cancelled leaves the rows written for it before (its number).
    struct TLinhaFita {
      // Item is kept beside the finished tuple just so that a later cancellation can find the row.
      QString Item, Valores;
    };
    std::vector<TLinhaFita> linhas;
    const QString tipo = TextoSql(venda.FieldByName(QStringLiteral("tipo")).AsString());
    const QString data = LiteralSql(venda.FieldByName(QStringLiteral("data")).AsDate());
    const QString empresa = TextoSql(venda.FieldByName(QStringLiteral("empresa")).AsString());
    for (const TLancamentoFitaPaf& l : cupom.Lancamentos) {
      if (l.Cancelamento) {
        // Removes the rows gathered so far under that number; one added after the cancellation
        // stays. Cancelling a number with no row counts zero.
        const auto fim = std::remove_if(linhas.begin(), linhas.end(), [&](const TLinhaFita& f) { return f.Item == l.Numero; });
        r.Cancelados += int(linhas.end() - fim);
        linhas.erase(fim, linhas.end());
        continue;
      }
      const TProdutoFita& p = produto(l.Codigo);
      // An item with no product in the stock is skipped and not counted; the rest of the coupon
      // goes on.
      if (!p.Achado) continue;
      // The order must match the column list of the insert below; the tape's item number lands in
      // classificacaofiscal. When the tape's code was a supplier code, the stock's own code goes
      // to codigo and the tape's to codigofornecedor.
      const QStringList valores{TextoSql(numero),
                                TextoSql(p.PeloFornecedor ? p.Codigo : l.Codigo),
                                TextoSql(p.PeloFornecedor ? l.Codigo : p.CodigoFornecedor),
                                tipo,
                                TextoSql(p.Descricao),
                                TextoSql(p.Detalhada),
                                TextoSql(p.Tributaria),
                                TextoSql(p.Unidade),
                                data,
                                empresa,
                                TextoSql(l.Numero),
                                LiteralSql(l.Quantidade),
                                LiteralSql(l.Unitario),
                                LiteralSql(l.Total)};
      linhas.push_back({l.Numero, QLatin1Char('(') + valores.join(QLatin1Char(',')) + QLatin1Char(')')});
      // Counts rows as they are gathered, and a cancellation does not lower it: two items with one
      // cancelled give 2 here and 1 in Cancelados.
      ++r.Inseridos;
    }
    if (!linhas.empty()) {
      // In the PAF edition each row carries its digest from the insert, the
      // sale's header values as just read: nothing is stamped after it.
      const QString digesto =
          CarimbaTabela(QStringLiteral("vendadet"))
              ? QLatin1Char(',') + ExpressaoDigestoDaLinha(QStringLiteral("vendadet"),
                                                           {{QStringLiteral("venda.coo"), venda.FieldByName(QStringLiteral("coo")).AsString()},
                                                            {QStringLiteral("venda.numerofabricacao"),
                                                             venda.FieldByName(QStringLiteral("numerofabricacao")).AsString()}})
              : QString();
      QStringList tuplas;
      // The closing parenthesis is cut to make room for the digest: "(a,b)" becomes
      // "(a,b,digest)", or "(a,b)" again when there is none.
      for (const TLinhaFita& f : linhas) tuplas << f.Valores.chopped(1) + digesto + QLatin1Char(')');
      ExecutarCarimbando(m_conexao,
                         QStringLiteral("insert into vendadet (numero, codigo, codigofornecedor, tipo, descricao, "
                                        "detalhada, sittrib, unidade, data, empresa, classificacaofiscal, qtde, "
                                        "precovenda, total") +
                             (digesto.isEmpty() ? QString() : QStringLiteral(", md5")) + QStringLiteral(") values ") +
                             tuplas.join(QLatin1Char(',')),
                         digesto.isEmpty() ? TCarimboFiscal::Inseridos(QStringLiteral("vendadet")) : TCarimboFiscal());
    }
    // Set even when no row was left to insert, so it means the coupon was processed.
    r.Capturado = true;
    return r;
  });
}
