/*
 * Takes a product invoice from the document it is printed for to the final write that numbers it.
 * The `TDocumentoNota` found by origin feeds the clash check, the instalment slots and, inside
 * `TGravacaoNota`, the final write, which goes by its table and record. The titles read beforehand
 * carry their old document names into that write, where the new names are made from them. The
 * header entry and the invoice row go to the local database and the line sums come from the
 * scratch one, so none of these is part of the network write.
 */
#include "printing/dados/nota_fiscal_venda_dados.h"

#include "platform/banco.h"
#include "printing/dados/nota_fiscal_dados.h"
#include "printing/regras/nota_fiscal_venda_regras.h"
#include "shared/escrita_rede.h"
#include "shared/texto_like.h"

namespace {

// A text bound as a value: an empty text is '' (never NULL), as the
// documents store their empty company.
QVariant textoNfv(const QString& t) { return t.isNull() ? QVariant(QStringLiteral("")) : QVariant(t); }

// A missing column and a NULL one both read as empty, so the same code can read rows of
// `producao`, `moviment`, `os` and `venda`.
QString campoNfv(const TConsulta& q, const QString& nome) {
  const auto f = q.FindField(nome);
  return f && !f->IsNull() ? f->AsString() : QString();
}
double valorNfv(const TConsulta& q, const QString& nome) {
  const auto f = q.FindField(nome);
  return f && !f->IsNull() ? f->AsFloat() : 0.0;
}

QStringList colunaNfv(TConexao& c, const QString& sql) {
  TConsulta q(&c);
  q.SetSQL(sql);
  q.Open();
  QStringList r;
  for (q.First(); !q.Eof(); q.Next()) r << q.Fields(0).AsString();
  return r;
}

// The SQL must name its one parameter `:v`. No row and a NULL column both give a null string,
// which `NotaJaImpressa` tests with `isNull`.
QString primeiroNfv(TConexao& c, const QString& sql, const QString& valor) {
  TConsulta q(&c);
  q.SetSQL(sql);
  q.ParamByName(QStringLiteral("v")) = valor;
  q.Open();
  return q.Eof() || q.Fields(0).IsNull() ? QString() : q.Fields(0).AsString();
}

}  // namespace

// `Tabela` is set before the query runs, so it is filled even when no row is found; callers must
// go by `Achado`. Outside the named origins the number's prefix decides: "OS15" is looked up in
// `os`, "15" in `venda`.
TDocumentoNota LerDocumentoNota(TConexao& rede, const QString& origem, const QString& numero, const QString& empresa) {
  TDocumentoNota d;
  QString sql;
  if (origem == QStringLiteral("Produção")) {
    d.Tabela = QStringLiteral("producao");
    sql = QStringLiteral("select * from producao where Numero=:n and Empresa=:e");
  } else if (origem == QLatin1String("LumeVenda") || origem == QLatin1String("LumeCompra")) {
    d.Tabela = QStringLiteral("moviment");
    sql = QStringLiteral("select * from moviment where Numero=:n");
    // Here an empty company means no company filter, while the other origins compare with the
    // empty text.
    if (!empresa.isEmpty()) sql += QStringLiteral(" and Empresa=:e");
  } else {
    d.Tabela = numero.startsWith(QLatin1String("OS")) ? QStringLiteral("os") : QStringLiteral("venda");
    sql = QStringLiteral("select * from ") + d.Tabela + QStringLiteral(" where Numero=:n and (Empresa=:e or Empresa is null)");
  }
  TConsulta q(&rede);
  q.SetSQL(sql + QStringLiteral(" limit 0,1"));
  q.ParamByName(QStringLiteral("n")) = textoNfv(numero);
  // Bound only when the text holds the marker, as a `moviment` read without company has none. The
  // test looks for ":e" anywhere, so another parameter starting with "e" would also satisfy it.
  if (sql.contains(QLatin1String(":e"))) q.ParamByName(QStringLiteral("e")) = textoNfv(empresa);
  q.Open();
  if (q.Eof()) return d;
  d.Recno = qint64(valorNfv(q, QStringLiteral("recno")));
  d.Numero = campoNfv(q, QStringLiteral("numero"));
  // A row with an empty number counts as not found, though its other fields are still filled.
  d.Achado = !d.Numero.isEmpty();
  d.Empresa = campoNfv(q, QStringLiteral("empresa"));
  d.Cliente = campoNfv(q, QStringLiteral("cliente"));
  d.Tipo = campoNfv(q, QStringLiteral("tipo"));
  d.NF = campoNfv(q, QStringLiteral("nf")).trimmed();
  d.Natureza = campoNfv(q, QStringLiteral("natureza")).trimmed();
  d.Observacao = campoNfv(q, QStringLiteral("observacao"));
  if (const auto e = q.FindField(QStringLiteral("emissao")); e && !e->IsNull()) d.Emissao = e->AsDateTime().date();
  d.Total = valorNfv(q, QStringLiteral("total"));
  d.DescontoTotal = valorNfv(q, QStringLiteral("descontototal"));
  d.Frete = valorNfv(q, QStringLiteral("frete"));
  return d;
}

QMap<QString, QString> LerDadosNota(TConexao& local) {
  TConsulta q(&local);
  q.SetSQL(QStringLiteral("select * from dadosnf limit 0,1"));
  q.Open();
  return LinhaDaConsultaNota(q);
}

// The keys serve both as column and as parameter names: `natureza` gives "natureza=:natureza".
// There is no where clause, so the values go to whatever rows the table holds; columns not in the
// map keep theirs.
void GravarDadosNota(TConexao& local, const QMap<QString, QVariant>& valores) {
  if (valores.isEmpty()) return;
  QStringList atribuicoes;
  for (auto it = valores.cbegin(); it != valores.cend(); ++it) atribuicoes << it.key() + QStringLiteral("=:") + it.key();
  TConsulta q(&local);
  q.SetSQL(QStringLiteral("update dadosnf set ") + atribuicoes.join(QLatin1Char(',')));
  for (auto it = valores.cbegin(); it != valores.cend(); ++it) q.ParamByName(it.key()) = it.value();
  // The table keeps one row (the connection counts the rows an update
  // finds): a table left empty gets it back and the values written on it.
  if (q.ExecSQL() > 0) return;
  local.Executar(QStringLiteral("insert into dadosnf (natureza) values (null)"));
  // Runs the same update again, relying on the values bound above, now that there is a row to
  // find.
  q.ExecSQL();
}

QStringList DescricoesNatureza(TConexao& rede) {
  return colunaNfv(rede, QStringLiteral("select descricao from natureza order by descricao"));
}

// The code is trimmed and compared without regard to case; `CodigoDaNatureza` passes its
// description on as given.
QString DescricaoDaNatureza(TConexao& rede, const QString& codigo) {
  return primeiroNfv(rede, QStringLiteral("select descricao from natureza where upper(codigo)=upper(:v) limit 0,1"),
                     codigo.trimmed());
}

QString CodigoDaNatureza(TConexao& rede, const QString& descricao) {
  return primeiroNfv(rede, QStringLiteral("select codigo from natureza where descricao=:v limit 0,1"), descricao);
}

QStringList NomesTransportadoras(TConexao& rede) {
  return colunaNfv(rede, QStringLiteral("select nome from transpor order by nome"));
}

QMap<QString, QString> LerTransportadora(TConexao& rede, const QString& nome) {
  TConsulta q(&rede);
  q.SetSQL(QStringLiteral("select * from transpor where upper(nome)=upper(:n) limit 0,1"));
  q.ParamByName(QStringLiteral("n")) = nome;
  q.Open();
  return LinhaDaConsultaNota(q);
}

double SomaDetalheNota(TConexao& tmp) {
  TConsulta q(&tmp);
  // A sum without grouping returns one row even over an empty table, so no end-of-data check is
  // needed, and `ifnull` turns that row's NULL into 0.
  q.SetSQL(QStringLiteral("select ifnull(sum(total),0) from detalhe"));
  q.Open();
  return q.Fields(0).AsFloat();
}

TServicosNota SomaServicosNota(TConexao& tmp) {
  TConsulta q(&tmp);
  q.SetSQL(QStringLiteral("select ifnull(sum(case when iss>0 then total end),0),"
                          "ifnull(sum(case when iss=0 then total end),0),ifnull(sum(total),0) from servico"));
  q.Open();
  return {q.Fields(0).AsFloat(), q.Fields(1).AsFloat(), q.Fields(2).AsFloat()};
}

QString ContadorNotaFiscal(TConexao& rede) {
  TConsulta q(&rede);
  q.SetSQL(QStringLiteral("select NumNotaFiscal from contador limit 0,1"));
  q.Open();
  return q.Eof() || q.Fields(0).IsNull() ? QString() : q.Fields(0).AsString();
}

QString DocumentoComMesmaNota(TConexao& rede, const QString& nf, const QString& empresa, const TDocumentoNota& doc) {
  // The sales first, then the work orders, each by record: one statement.
  static const char* const kTabelas[] = {"venda", "os"};
  // `ordem` is the index into `kTabelas`: it puts the sales first and tells below which table a
  // row came from.
  QStringList selects;
  for (int t = 0; t < 2; ++t)
    selects << QStringLiteral("(select %1 as ordem,recno,numero from %2 where NF=:nf and (Empresa=:e or Empresa is null))")
                   .arg(t)
                   .arg(QLatin1String(kTabelas[t]));
  TConsulta q(&rede);
  q.SetSQL(selects.join(QStringLiteral(" union all ")) + QStringLiteral(" order by ordem,recno"));
  q.ParamByName(QStringLiteral("nf")) = nf;
  q.ParamByName(QStringLiteral("e")) = textoNfv(empresa);
  q.Open();
  for (q.First(); !q.Eof(); q.Next()) {
    const QString tabela = QLatin1String(kTabelas[q.Fields(0).AsInteger() == 0 ? 0 : 1]);
    // Record numbers are compared only within the document's own table. For a document at record
    // 10 of `venda`, row 10 of `venda` is skipped but row 10 of `os` is a clash. With no document
    // found, -1 stands for no record to skip.
    const qint64 proprio = doc.Achado && doc.Tabela == tabela ? doc.Recno : -1;
    if (q.Fields(1).AsInteger() != proprio) return q.Fields(2).AsString();
  }
  return {};
}

// The key is the one `GravarNotaFiscal` stores from `ChaveReimpressao`.
bool NotaJaImpressa(TConexao& rede, const QString& chave) {
  return !primeiroNfv(rede, QStringLiteral("select numero from nfimp where numero=:v limit 0,1"), chave).isNull();
}

QMap<QString, QString> LerParteNota(TConexao& rede, const QString& tabela, const QString& fantasia) {
  TConsulta q(&rede);
  q.SetSQL(QStringLiteral("select * from ") + tabela + QStringLiteral(" where Fantasia=:f limit 0,1"));
  q.ParamByName(QStringLiteral("f")) = textoNfv(fantasia);
  q.Open();
  return LinhaDaConsultaNota(q);
}

std::vector<TTituloNota> TitulosDaNota(TConexao& rede, const QString& numero, const QString& empresa,
                                       bool porEmpresa) {
  TConsulta q(&rede);
  q.SetSQL(QStringLiteral("select recno,documento from recpag where ") +
           (porEmpresa ? QStringLiteral("empresa=:e and ") : QString()) +
           QStringLiteral("Documento like :d order by recno"));
  if (porEmpresa) q.ParamByName(QStringLiteral("e")) = textoNfv(empresa);
  // The wildcard is added after the escaping, so it stays a wildcard: number 500 finds "500-F1"
  // and anything else starting with 500.
  q.ParamByName(QStringLiteral("d")) = EscaparLike(numero) + QLatin1Char('%');
  q.Open();
  std::vector<TTituloNota> r;
  for (q.First(); !q.Eof(); q.Next()) r.push_back({q.Fields(0).AsInteger(), q.Fields(1).AsString()});
  return r;
}

std::array<TParcelaNota, 6> LerParcelasNota(TConexao& rede, TConexao& bancoFormas, const TDocumentoNota& doc) {
  // The six slots in one statement: each slot's own select, its first title
  // by record, joined by "union all"; then the fees of the forms they name in
  // one more, only when one names a form.
  std::array<TParcelaNota, 6> r;
  TConsulta q(&rede);
  QStringList selects;
  QList<std::pair<QString, QString>> documentos;
  for (int n = 1; n <= 6; ++n) {
    // For slot 2 of document 500 with invoice 001234 the names tried are "500-F2", "500-F02",
    // "001234-F02" and "001234-F2". Without an invoice number only the first two are used, since
    // an empty one would leave a bare "-F2".
    QStringList nomes{doc.Numero + QStringLiteral("-F") + QString::number(n),
                      doc.Numero + QStringLiteral("-F0") + QString::number(n)};
    if (!doc.NF.isEmpty())
      nomes << doc.NF + QStringLiteral("-F0") + QString::number(n) << doc.NF + QStringLiteral("-F") + QString::number(n);
    QStringList condicoes;
    for (int i = 0; i < nomes.size(); ++i) {
      // The slot and the position make each parameter name unique in the joined statement, such as
      // `d2x0` for the first name of slot 2.
      const QString nome = QStringLiteral("d%1x%2").arg(n).arg(i);
      condicoes << QStringLiteral("Documento=:") + nome;
      documentos.append({nome, nomes[i]});
    }
    // The parentheses keep the order and limit inside each select; without them they would apply
    // to the whole union and only one slot would come back. `parcela` tells which slot a row
    // belongs to, as an empty slot returns no row.
    selects << QStringLiteral("(select %1 as parcela,documento,nf,datavencimento,valorprevisto,formapagamento from "
                              "recpag where Cliente=:c and (")
                       .arg(n) +
                   condicoes.join(QStringLiteral(" or ")) +
                   QStringLiteral(") and Empresa like :e order by recno limit 0,1)");
  }
  q.SetSQL(selects.join(QStringLiteral(" union all ")));
  for (const auto& [nome, valor] : documentos) q.ParamByName(nome) = valor;
  q.ParamByName(QStringLiteral("c")) = textoNfv(doc.Cliente);
  // The company is matched by its beginning, so an empty one accepts any company that is not NULL.
  q.ParamByName(QStringLiteral("e")) = EscaparLike(doc.Empresa) + QLatin1Char('%');
  q.Open();
  // Forms and expected values are kept aside because the fees come from another connection and the
  // value can only be worked out after them.
  std::array<QString, 6> formas;
  std::array<double, 6> previstos{};
  for (q.First(); !q.Eof(); q.Next()) {
    const int n = q.Fields(0).AsInteger();
    if (n < 1 || n > 6) continue;
    TParcelaNota& p = r[size_t(n - 1)];
    p.Preenchida = true;
    p.Fatura = FaturaParcelaNota(campoNfv(q, QStringLiteral("nf")).trimmed(), campoNfv(q, QStringLiteral("documento")), n);
    if (const auto v = q.FindField(QStringLiteral("datavencimento")); v && !v->IsNull()) p.Vencimento = v->AsDate();
    previstos[size_t(n - 1)] = valorNfv(q, QStringLiteral("valorprevisto"));
    formas[size_t(n - 1)] = campoNfv(q, QStringLiteral("formapagamento"));
  }
  // Each form's fee as its own "limit 0,1" finds it; a slot without a form has none.
  std::array<double, 6> taxas{};
  QStringList selectsTaxa;
  QList<std::pair<QString, QString>> formasLidas;
  for (int n = 1; n <= 6; ++n) {
    // Skipped slots, and forms not found in `formapag`, keep a fee of 0.
    if (!r[size_t(n - 1)].Preenchida || formas[size_t(n - 1)].trimmed().isEmpty()) continue;
    const QString nome = QStringLiteral("f%1").arg(n);
    selectsTaxa << QStringLiteral("(select %1 as parcela,Administracao from formapag where Descricao=:%2 limit 0,1)")
                       .arg(n)
                       .arg(nome);
    formasLidas.append({nome, formas[size_t(n - 1)]});
  }
  // With no form named there would be no SQL to run.
  if (!selectsTaxa.isEmpty()) {
    TConsulta taxa(&bancoFormas);
    taxa.SetSQL(selectsTaxa.join(QStringLiteral(" union all ")));
    for (const auto& [nome, valor] : formasLidas) taxa.ParamByName(nome) = valor;
    taxa.Open();
    for (taxa.First(); !taxa.Eof(); taxa.Next()) {
      const int n = taxa.Fields(0).AsInteger();
      if (n >= 1 && n <= 6) taxas[size_t(n - 1)] = valorNfv(taxa, QStringLiteral("administracao"));
    }
  }
  // A slot without a title is left alone and keeps its value of 0.
  for (int n = 1; n <= 6; ++n)
    if (r[size_t(n - 1)].Preenchida) r[size_t(n - 1)].Valor = ValorParcelaNota(previstos[size_t(n - 1)], taxas[size_t(n - 1)]);
  return r;
}

// Passes a single row to `GravarLinhasNota`, so the emptying and the insert share its transaction.
void GravarImpNota(TConexao& local, const QMap<QString, QVariant>& linha) {
  GravarLinhasNota(local, QStringLiteral("impnf"), {linha});
}

// The lambda only reads `g` and builds its statements afresh, so running it again would send the
// same ones. The old title names come from `g` and not from the database, which is what lets the
// occurrence rows be found after the titles themselves have been renamed.
void GravarNotaFiscal(const TGravacaoNota& g) {
  RepetirEscrita([&](EscritaRede& escrita) {
    TConexao& c = escrita.Conexao();
    // Statements go through `escrita` and not through the query's own `ExecSQL`, which keeps them
    // in the one network write. New statements here should do the same.
    const auto executar = [&](const QString& sql, const std::initializer_list<std::pair<const char*, QVariant>>& params) {
      TConsulta q(&c);
      q.SetSQL(sql);
      for (const auto& [nome, valor] : params) q.ParamByName(QLatin1String(nome)) = valor;
      escrita.Executar(q);
    };
    const TDocumentoNota& doc = g.Documento;
    // The counter is set to the digits of the number printed, not raised by one.
    if (g.AtualizarContador)
      executar(QStringLiteral("update contador set NumNotaFiscal=:n"), {{"n", DigitosDaNota(g.NumeroNota)}});
    // Both document writes go by record number, so they need a document that was found.
    const bool natureza = g.GravarNatureza && doc.Achado;
    // Emptiness is tested on the stored row, not on `doc.NF`, so a number written since the
    // document was read is kept. With both to write, the tests sit in each column, because a row
    // may lack only one: a row with a nature but no number takes the number and date and keeps its
    // nature. The single-purpose updates can test in their where clause instead.
    if (g.GravarNumeroDocumento && doc.Achado && natureza)
      // Number and nature in one statement, each only where the row has none
      // (the issue date first: it asks the number as it was).
      executar(QStringLiteral("update ") + doc.Tabela +
                   QStringLiteral(" set emissao=if(NF is null or NF='',:em,emissao),NF=if(NF is null or NF='',:nf,NF),"
                                  "natureza=if(natureza is null or natureza='',:c,natureza) where recno=:r"),
               {{"nf", g.NumeroNota}, {"em", g.Emissao}, {"c", g.Cfop}, {"r", doc.Recno}});
    else if (g.GravarNumeroDocumento && doc.Achado)
      executar(QStringLiteral("update ") + doc.Tabela +
                   QStringLiteral(" set NF=:nf,emissao=:em where recno=:r and (NF is null or NF='')"),
               {{"nf", g.NumeroNota}, {"em", g.Emissao}, {"r", doc.Recno}});
    else if (natureza)
      executar(QStringLiteral("update ") + doc.Tabela +
                   QStringLiteral(" set natureza=:c where recno=:r and (natureza is null or natureza='')"),
               {{"c", g.Cfop}, {"r", doc.Recno}});
    // The document's titles of its company take the number; with the titles
    // read for it, in the same statement.
    const bool titulosDoDocumento = g.NumeroNosTitulos && !doc.Numero.isEmpty();
    // When there are titles, this same condition is joined into their update further down, so
    // `recpag` is not updated twice for it.
    if (titulosDoDocumento && g.Titulos.empty())
      executar(QStringLiteral("update recpag set nf=:nf where documento like :d and empresa=:e"),
               {{"nf", g.NumeroNota}, {"d", EscaparLike(doc.Numero) + QLatin1Char('%')}, {"e", textoNfv(doc.Empresa)}});
    if (g.TituloDoLivro)
      executar(QStringLiteral("update recpag set nf=:nf where recno=:r"), {{"nf", g.NumeroNota}, {"r", doc.Numero}});
    if (!g.Titulos.empty()) {
      // The titles by their records in one statement, each renamed to the
      // number with its own instalment suffix; each title's own occurrence
      // rows in one more.
      QStringList recnos, renomes, antigos, ocorrencias;
      // Titles at records 41 and 42 give " when 41 then :novo0 when 42 then :novo1". The index
      // ties each record to its old and new names, which are bound later.
      for (size_t i = 0; i < g.Titulos.size(); ++i) {
        const QString n = QString::number(i), recno = QString::number(g.Titulos[i].Recno);
        recnos << recno;
        renomes << QStringLiteral(" when ") + recno + QStringLiteral(" then :novo") + n;
        antigos << QStringLiteral(":antigo") + n;
        ocorrencias << QStringLiteral(" when :antigo") + n + QStringLiteral(" then :novo") + n;
      }
      // Each title's old document and the number with its instalment suffix.
      const auto nomes = [&g](TConsulta& q) {
        for (size_t i = 0; i < g.Titulos.size(); ++i) {
          const QString& antigo = g.Titulos[i].Documento;
          q.ParamByName(QStringLiteral("antigo") + QString::number(i)) = antigo;
          // The suffix is taken from the title's old document, so two titles with the same old
          // name also get the same new one.
          q.ParamByName(QStringLiteral("novo") + QString::number(i)) = g.NumeroNota + SufixoParcelaNota(antigo);
        }
      };
      const QString lidos = QStringLiteral("recno in (") + recnos.join(QLatin1Char(',')) + QLatin1Char(')');
      TConsulta titulos(&c);
      // The where clause may also take rows that match only by document and company. The outer
      // case leaves their `documento` as it is; without it the inner case would find no match and
      // set it to NULL. Those rows take just the invoice number.
      titulos.SetSQL(QStringLiteral("update recpag set nf=:nf") +
                     (g.RenomearTitulos ? QStringLiteral(",documento=case when ") + lidos + QStringLiteral(" then case recno") +
                                              renomes.join(QString()) + QStringLiteral(" end else documento end")
                                        : QString()) +
                     QStringLiteral(" where ") +
                     (titulosDoDocumento ? QStringLiteral("(documento like :d and empresa=:e) or ") : QString()) + lidos);
      nomes(titulos);
      titulos.ParamByName(QStringLiteral("nf")) = g.NumeroNota;
      if (titulosDoDocumento) {
        titulos.ParamByName(QStringLiteral("d")) = EscaparLike(doc.Numero) + QLatin1Char('%');
        titulos.ParamByName(QStringLiteral("e")) = textoNfv(doc.Empresa);
      }
      escrita.Executar(titulos);
      if (g.Ocorrencias) {
        TConsulta renomeadas(&c);
        // This case needs no else, as the where clause admits only the old names it lists.
        renomeadas.SetSQL(QStringLiteral("update ocorreu set documento=case documento") + ocorrencias.join(QString()) +
                          QStringLiteral(" end where documento in (") + antigos.join(QLatin1Char(',')) +
                          QLatin1Char(')'));
        nomes(renomeadas);
        escrita.Executar(renomeadas);
      }
    }
    // Stored with the rest of the write, so a print that fails to save does not count as already
    // printed. An empty key means the row is there already, and nothing is added.
    if (!g.ChaveReimpressao.isEmpty())
      executar(QStringLiteral("insert into nfimp (numero) values (:k)"), {{"k", g.ChaveReimpressao}});
  });
}
