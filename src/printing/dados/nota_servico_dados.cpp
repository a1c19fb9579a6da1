/*
 * Gathers what a service invoice needs from the network database and the workstation's layout row,
 * and writes its number back. The readers select whole rows where the tables may differ, and the
 * small field helpers turn a missing column or a null into an empty text or zero. Table names
 * given by callers pass through one fixed list before they enter SQL. The document found by
 * LerDocumentoServico carries its table and record number, which GravarNotaServico later uses to
 * update that same row.
 */
#include "printing/dados/nota_servico_dados.h"

#include "platform/banco.h"
#include "shared/escrita_rede.h"
#include "shared/texto_like.h"

namespace {

// Gives a null text as an empty one, so that a condition such as Numero=:n compares with a text
// and not with NULL, which would never match.
QVariant textoNsd(const QString& t) { return t.isNull() ? QVariant(QStringLiteral("")) : QVariant(t); }

// A column the table does not have and a column that is null give the same empty text, so one
// reader can serve tables with different columns.
QString campoNsd(const TConsulta& q, const QString& nome) {
  const auto f = q.FindField(nome);
  return f && !f->IsNull() ? f->AsString() : QString();
}
// Same rule as campoNsd for numbers: a missing or null column counts as 0.
double valorNsd(const TConsulta& q, const QString& nome) {
  const auto f = q.FindField(nome);
  return f && !f->IsNull() ? f->AsFloat() : 0.0;
}

// Table names come from the program's own constants; anything else is refused.
QString tabelaNsd(const QString& tabela) {
  static const QStringList validas = {QStringLiteral("venda"),   QStringLiteral("os"),       QStringLiteral("movihst"),
                                      QStringLiteral("oshst"),   QStringLiteral("vendadet"), QStringLiteral("osdet"),
                                      QStringLiteral("dethst"),  QStringLiteral("osdethst")};
  // The name is compared trimmed and in lower case, and that form is returned: " VENDA " gives
  // "venda". Since a table name cannot be bound as a parameter, this check is what keeps other
  // text out of the statements built from it.
  const QString t = tabela.trimmed().toLower();
  if (!validas.contains(t)) throw ErroBanco(QStringLiteral("Tabela de documento desconhecida: ") + tabela);
  return t;
}

}  // namespace

TDocumentoServico LerDocumentoServico(TConexao& rede, const QString& tabela, const QString& numero,
                                      const QString& empresa) {
  TDocumentoServico d;
  // An unknown table throws here, before any query runs. The normalised name is kept in the result
  // even when no document is found.
  d.Tabela = tabelaNsd(tabela);
  TConsulta q(&rede);
  // With a company the condition and the parameter :e are added together; without one the number
  // alone decides.
  q.SetSQL(QStringLiteral("select * from ") + d.Tabela + QStringLiteral(" where Numero=:n") +
           (empresa.isEmpty() ? QString() : QStringLiteral(" and Empresa=:e")) + QStringLiteral(" limit 0,1"));
  q.ParamByName(QStringLiteral("n")) = textoNsd(numero);
  if (!empresa.isEmpty()) q.ParamByName(QStringLiteral("e")) = empresa;
  q.Open();
  // Achado stays false and Recno 0, so callers must test Achado before using the rest.
  if (q.Eof()) return d;
  d.Achado = true;
  d.Recno = qint64(valorNsd(q, QStringLiteral("recno")));
  d.Numero = campoNsd(q, QStringLiteral("NUMERO"));
  d.Empresa = campoNsd(q, QStringLiteral("EMPRESA"));
  d.Cliente = campoNsd(q, QStringLiteral("CLIENTE"));
  d.Vendedor = campoNsd(q, QStringLiteral("VENDEDOR"));
  d.Natureza = campoNsd(q, QStringLiteral("NATUREZA"));
  // Trimmed, so that an NF made only of blanks reads as not numbered.
  d.NF = campoNsd(q, QStringLiteral("NF")).trimmed();
  d.Observacao = campoNsd(q, QStringLiteral("OBSERVACAO"));
  d.Total = valorNsd(q, QStringLiteral("TOTAL"));
  d.DescontoTotal = valorNsd(q, QStringLiteral("DESCONTOTOTAL"));
  d.IcmsFrete = valorNsd(q, QStringLiteral("ICMSFRETE"));
  return d;
}

std::vector<TLinhaDocumentoServico> LerLinhasServico(TConexao& rede, const QString& tabelaItens,
                                                     const QString& numero, const QString& empresa) {
  TConsulta q(&rede);
  // The null tests are needed because tipo<>'R' is not true for a null tipo in SQL, and such lines
  // would drop out. The same holds for converte, which is tested only for osdet. Ordering by recno
  // returns the lines in record order.
  q.SetSQL(QStringLiteral("select * from ") + tabelaNsd(tabelaItens) +
           QStringLiteral(" where Numero=:n and (tipo is null or tipo<>'R')") +
           // A service order's raw materials are no service of the note.
           (tabelaNsd(tabelaItens) == QLatin1String("osdet") ? QStringLiteral(" and (converte<>'M' or converte is null)")
                                                             : QString()) +
           (empresa.isEmpty() ? QString() : QStringLiteral(" and Empresa=:e")) + QStringLiteral(" order by recno"));
  q.ParamByName(QStringLiteral("n")) = textoNsd(numero);
  if (!empresa.isEmpty()) q.ParamByName(QStringLiteral("e")) = empresa;
  q.Open();
  // The values are pushed in the order TLinhaDocumentoServico declares its fields; reordering the
  // struct would mix them up without a compile error, as all are texts.
  std::vector<TLinhaDocumentoServico> r;
  for (; !q.Eof(); q.Next())
    r.push_back({campoNsd(q, QStringLiteral("CODIGO")), campoNsd(q, QStringLiteral("QTDE")),
                 campoNsd(q, QStringLiteral("TOTAL")), campoNsd(q, QStringLiteral("DETALHADA")),
                 campoNsd(q, QStringLiteral("UNIDADE")), campoNsd(q, QStringLiteral("PRECOVENDA")),
                 campoNsd(q, QStringLiteral("SITTRIB"))});
  return r;
}

std::vector<TTituloNotaServico> LerTitulosNotaServico(TConexao& rede, const std::vector<qint64>& recnos,
                                                      const QString& empresa) {
  std::vector<TTituloNotaServico> r;
  // An empty list would give "in ()", which is not valid SQL.
  if (recnos.empty()) return r;
  QStringList lista;
  // The records are integers turned into digits, so they can be joined into the statement without
  // parameters: 5 and 9 give "in (5,9)".
  for (qint64 n : recnos) lista << QString::number(n);
  TConsulta q(&rede);
  q.SetSQL(QStringLiteral("select * from recpag where recno in (") + lista.join(QLatin1Char(',')) + QLatin1Char(')') +
           (empresa.isEmpty() ? QString() : QStringLiteral(" and empresa=:e")) + QStringLiteral(" order by recno"));
  if (!empresa.isEmpty()) q.ParamByName(QStringLiteral("e")) = empresa;
  q.Open();
  for (; !q.Eof(); q.Next())
    r.push_back({qint64(valorNsd(q, QStringLiteral("recno"))), campoNsd(q, QStringLiteral("DOCUMENTO")),
                 campoNsd(q, QStringLiteral("CLIENTE")), campoNsd(q, QStringLiteral("historico")),
                 valorNsd(q, QStringLiteral("VALORPREVISTO"))});
  return r;
}

TRetencoesServico LerRetencoesServico(TConexao& rede) {
  TRetencoesServico r;
  TConsulta q(&rede);
  q.SetSQL(QStringLiteral("select perinss,perpis,percofins,percsll,perirrf from configgeral limit 0,1"));
  q.Open();
  // Without a configuration row all the rates stay 0.
  if (q.Eof()) return r;
  r.Inss = valorNsd(q, QStringLiteral("perinss"));
  r.Pis = valorNsd(q, QStringLiteral("perpis"));
  r.Cofins = valorNsd(q, QStringLiteral("percofins"));
  r.Csll = valorNsd(q, QStringLiteral("percsll"));
  r.Irrf = valorNsd(q, QStringLiteral("perirrf"));
  return r;
}

TTextosNotaFatura LerTextosNotaFatura(TConexao& local) {
  TTextosNotaFatura t;
  TConsulta q(&local);
  q.SetSQL(QStringLiteral("select Obs1,obs2,obs3,obs4,obs5,obs6,NomeServico,JurosAtraso from confignsf limit 0,1"));
  q.Open();
  if (q.Eof()) return t;
  // The numbering of the columns starts at 1 and that of the list at 0: obs1 goes to Obs[0], obs6
  // to Obs[5]. Obs is created with six entries, so the index is always within it.
  for (int k = 0; k < 6; ++k) t.Obs[k] = campoNsd(q, QStringLiteral("obs%1").arg(k + 1));
  t.NomeServico = campoNsd(q, QStringLiteral("NomeServico"));
  t.JurosAtraso = valorNsd(q, QStringLiteral("JurosAtraso"));
  return t;
}

void GravarTextosNotaFatura(TConexao& local, const TTextosNotaFatura& t) {
  // The count and the write that depends on it run within one transaction.
  TTransacao transacao(local);
  TConsulta q(&local);
  q.SetSQL(QStringLiteral("select count(*) from confignsf"));
  q.Open();
  const bool vazia = q.Fields(0).AsInteger() == 0;
  // The count is taken before closing, as the same query object is then given the insert or
  // update.
  q.Close();
  // Both statements use the same parameter names, so the binding below serves either. The update
  // has no condition and sets every row of the table, while LerTextosNotaFatura reads one.
  q.SetSQL(vazia ? QStringLiteral("insert into confignsf (NomeServico,Obs1,Obs2,Obs3,Obs4,Obs5,Obs6,JurosAtraso) "
                                  "values (:nome,:o1,:o2,:o3,:o4,:o5,:o6,:juros)")
                 : QStringLiteral("update confignsf set NomeServico=:nome,Obs1=:o1,Obs2=:o2,Obs3=:o3,Obs4=:o4,"
                                  "Obs5=:o5,Obs6=:o6,JurosAtraso=:juros"));
  q.ParamByName(QStringLiteral("nome")) = textoNsd(t.NomeServico);
  // value(k) returns a null text when the caller's list has fewer than six entries, and textoNsd
  // stores it as an empty one.
  for (int k = 0; k < 6; ++k) q.ParamByName(QStringLiteral("o%1").arg(k + 1)) = textoNsd(t.Obs.value(k));
  q.ParamByName(QStringLiteral("juros")) = t.JurosAtraso;
  q.ExecSQL();
  transacao.Confirmar();
}

std::vector<TParcelaServico> LerParcelasServico(TConexao& rede, const QString& cliente, const QString& empresa,
                                                const QString& numero, const QString& nf) {
  std::vector<TParcelaServico> r;
  // The archive is read only when recpag gave no title; titles of the two tables are never mixed
  // in one result.
  for (const char* tabela : {"recpag", "hstconta"}) {
    TConsulta q(&rede);
    // The brackets keep the customer and company conditions in force for both patterns. The nf
    // pattern is left out when nf is empty, since it would be a bare percent sign and match every
    // document of the customer.
    q.SetSQL(QStringLiteral("select DOCUMENTO,DATAVENCIMENTO,VALORPREVISTO from ") + QLatin1String(tabela) +
             QStringLiteral(" where Cliente=:c and Empresa=:e and (Documento like :d") +
             (nf.isEmpty() ? QString() : QStringLiteral(" or Documento like :nf")) +
             QStringLiteral(") order by datavencimento"));
    q.ParamByName(QStringLiteral("c")) = textoNsd(cliente);
    // Here the company is always part of the condition; an empty one matches only titles whose
    // Empresa is empty, not those of any company.
    q.ParamByName(QStringLiteral("e")) = textoNsd(empresa);
    q.ParamByName(QStringLiteral("d")) = EscaparLike(numero) + QLatin1Char('%');
    if (!nf.isEmpty()) q.ParamByName(QStringLiteral("nf")) = EscaparLike(nf) + QLatin1Char('%');
    q.Open();
    for (; !q.Eof(); q.Next()) {
      const auto venc = q.FindField(QStringLiteral("DATAVENCIMENTO"));
      // A title without a due date is kept, with an invalid QDate.
      r.push_back({campoNsd(q, QStringLiteral("DOCUMENTO")), venc && !venc->IsNull() ? venc->AsDate() : QDate(),
                   valorNsd(q, QStringLiteral("VALORPREVISTO"))});
    }
    if (!r.empty()) break;
  }
  return r;
}

void GravarNotaServico(const TGravacaoNotaServico& g) {
  // The lambda takes all its values from g and changes none of them, so running it again would
  // bind the same ones.
  RepetirEscrita([&](EscritaRede& escrita) {
    TConexao& c = escrita.Conexao();
    // The column name comes from two literals, never from the caller's text: any other non-empty
    // value selects NumNotaFiscalServico. The update then sets that column in every row of
    // contador.
    if (!g.ContadorColuna.isEmpty()) {
      // The column is one of the counter's own names.
      const QString coluna = g.ContadorColuna == QLatin1String("NumNotaFiscal") ? QStringLiteral("NumNotaFiscal")
                                                                                 : QStringLiteral("NumNotaFiscalServico");
      TConsulta q(&c);
      q.SetSQL(QStringLiteral("update contador set ") + coluna + QStringLiteral("=:n"));
      q.ParamByName(QStringLiteral("n")) = g.Contador;
      escrita.Executar(q);
    }
    const TDocumentoServico& d = g.Documento;
    // A note without a found document or without a number leaves the document tables alone; the
    // counter above is still moved when asked for.
    if (d.Achado && !g.NF.isEmpty()) {
      TConsulta q(&c);
      // The condition on NF is checked by the database at the moment of writing, not from the
      // earlier read. A document that has meanwhile received a number keeps both it and its
      // emissao, since the two are set by the same statement.
      q.SetSQL(QStringLiteral("update ") + tabelaNsd(d.Tabela) +
               QStringLiteral(" set NF=:nf,emissao=:em where recno=:r and (NF is null or NF='')"));
      q.ParamByName(QStringLiteral("nf")) = g.NF;
      q.ParamByName(QStringLiteral("em")) = g.Emissao;
      q.ParamByName(QStringLiteral("r")) = d.Recno;
      escrita.Executar(q);
    }
  });
}
