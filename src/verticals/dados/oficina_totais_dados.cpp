/*
 * Takes a filled order through discount sharing, payment, conclusion and invoice printing. The
 * rules themselves (how a discount splits, which work table a line goes to) sit in
 * `RegrasTotaisOs`; the code here fetches their input and stores their result. `RatearDesconto`
 * and `RecusarSegundoPagamento` lock the `os` header row before they decide, so their answer holds
 * only inside the write that called them. The payment test is one text, `kTotaisParcelas`, shared
 * by the read, the refusal and the conclusion stamp, so the three agree. `PrepararTabelasNota`
 * stands apart: it reads one connection and fills tables on another.
 */
#include "verticals/dados/oficina_totais_dados.h"

#include <QDateTime>
#include <QSet>

#include "shared/carimbo_fiscal.h"
#include "shared/texto_like.h"
#include "stock/dados/consulta_dados.h"
#include "stock/dados/rotinas_movimento.h"
#include "verticals/dados/oficina_dados.h"

namespace {

namespace RT = RegrasTotaisOs;

// The instalments that make an order paid: receivable or received titles
// of its company whose document begins with its number.
const char* const kTotaisParcelas =
    "select 1 from recpag r where r.empresa=:e and r.documento like :d and (r.tipo=2 or r.tipo=4)";

// Wildcards inside the number are escaped first and the open end added last: "15" gives "15%",
// which matches any document that begins with 15. An empty number would leave a bare "%" and match
// every document of the company, so callers need a filled one.
QString totaisPrefixo(const QString& numero) { return EscaparLike(numero) + QLatin1Char('%'); }

}  // namespace

// The null test on `tipo` is needed because in SQL null<>'R' is not true: without it, lines with
// no kind would vanish from the totals. The reduction is a subselect, not a join, so a tax
// description registered twice cannot double a line.
std::vector<RT::LinhaIcms> TOficinaTotaisDados::LinhasIcms(const QString& empresa, const QString& numero) {
  TConsulta q = AbrirConsulta(
      m_conexao,
      QStringLiteral("select d.total,d.icms,d.icmssubstituicao,d.lucropresumido,d.vlipi,(select t.reducao from tributo t "
                     "where t.descricao=d.sittrib limit 1) as reducao from osdet d where d.empresa=:e and d.numero=:n "
                     "and (d.tipo<>'R' or d.tipo is null) order by d.recno"),
      {{"e", empresa}, {"n", numero}});
  std::vector<RT::LinhaIcms> linhas;
  for (q.First(); !q.Eof(); q.Next()) {
    RT::LinhaIcms l;
    l.Total = LerNumero(q, QStringLiteral("total"));
    l.Icms = LerNumero(q, QStringLiteral("icms"));
    l.Reducao = LerNumero(q, QStringLiteral("reducao"));
    l.IcmsSubstituicao = LerNumero(q, QStringLiteral("icmssubstituicao"));
    l.LucroPresumido = LerNumero(q, QStringLiteral("lucropresumido"));
    l.VlIpi = LerNumero(q, QStringLiteral("vlipi"));
    linhas.push_back(l);
  }
  return linhas;
}

// One `not exists` covers both cases: a code without a product row and a code registered with
// another type. A code registered twice in the company counts as a service as soon as one of its
// rows is.
bool TOficinaTotaisDados::TemLinhaNaoServico(const QString& empresa, const QString& numero) {
  return !AbrirConsulta(m_conexao,
                        QStringLiteral("select d.recno from osdet d where d.empresa=:e and d.numero=:n and (d.tipo<>'R' "
                                       "or d.tipo is null) and not exists (select 1 from estoque p where p.empresa=d.empresa "
                                       "and p.codigo=d.codigo and p.tipoproduto=:s) limit 1"),
                        {{"e", empresa}, {"n", numero}, {"s", QStringLiteral("Serviço")}})
              .IsEmpty();
}

// Takes no lock, so the answer can be out of date by the time a payment is written;
// `RecusarSegundoPagamento` repeats the same test under the header's lock.
bool TOficinaTotaisDados::TemParcelas(const QString& empresa, const QString& numero) {
  return !AbrirConsulta(m_conexao, QString::fromLatin1(kTotaisParcelas) + QStringLiteral(" limit 1"),
                        {{"e", empresa}, {"d", totaisPrefixo(numero)}})
              .IsEmpty();
}

// A column name cannot be bound as a value, so it is joined into the statement only after matching
// one of two fixed names; the comparison is case-sensitive.
qint64 TOficinaTotaisDados::Contador(const QString& coluna) {
  if (coluna != QLatin1String("NumNotaFiscal") && coluna != QLatin1String("NumNotaFiscalServico"))
    throw ErroBanco(QStringLiteral("coluna inválida: ") + coluna);
  TConsulta q = AbrirConsulta(m_conexao, QStringLiteral("select ") + coluna + QStringLiteral(" from contador limit 1"), {});
  return q.IsEmpty() ? 0 : q.Fields(0).AsInteger();
}

// Returns the names as the caller spelled them, in the order they were first found, each once.
QStringList TOficinaTotaisDados::ClientesCadastrados(const QStringList& clientes) {
  QStringList achados;
  for (const QString& c : clientes) {
    // Skips only names already found; an unregistered name that repeats is looked up again.
    if (achados.contains(c)) continue;
    if (!AbrirConsulta(m_conexao, QStringLiteral("select recno from cliente where fantasia=:f limit 1"), {{"f", c}})
             .IsEmpty())
      achados << c;
  }
  return achados;
}

// --- writes ------------------------------------------------------------------------

TEscritaTotaisOs::Rateio TEscritaTotaisOs::RatearDesconto(const QString& empresa, const QString& numero,
                                                          bool soDaEmpresa) {
  TConexao& c = m_rotinas.Conexao();
  // The lock lasts until the caller's write ends. A second run for the same order waits here, then
  // reads the discount the first one left at 0 and returns `SemDesconto`, so the same discount is
  // not shared twice.
  TConsulta cab = AbrirConsulta(c,
                                QStringLiteral("select descontototal,acrescimototal from os where empresa=:e and "
                                               "numero=:n for update"),
                                {{"e", empresa}, {"n", numero}});
  // A missing header reads as discount 0 and so ends as `SemDesconto`, just like an order without
  // one.
  const double desconto = cab.IsEmpty() ? 0 : LerNumero(cab, QStringLiteral("descontototal"));
  if (desconto <= 0) return Rateio::SemDesconto;
  // Lines with no company are read too, but `p.empresa=d.empresa` is never true for a null, so
  // their `produto` comes out 0.
  TConsulta q = AbrirConsulta(
      c,
      QStringLiteral("select d.recno,d.qtde,d.precovenda,d.acrescimo,d.vldesconto,exists(select 1 from estoque p where "
                     "p.empresa=d.empresa and p.codigo=d.codigo and p.tipoproduto='Produto') as produto from osdet d "
                     "where d.numero=:n and (d.empresa=:e or d.empresa is null) and (d.tipo<>'R' or d.tipo is null) "
                     "order by d.recno"),
      {{"e", empresa}, {"n", numero}});
  // `linhas` and `recnos` grow together: position i in both is the same line, and the shares are
  // matched back to their rows by that position. A line skipped in one must be skipped in the
  // other.
  std::vector<RT::LinhaRateio> linhas;
  std::vector<qint64> recnos;
  for (q.First(); !q.Eof(); q.Next()) {
    // Filled by position: price, quantity, surcharge, whether it is a product, and the discount it
    // holds now. Reordering the fields of `LinhaRateio` would swap values here without a compile
    // error.
    linhas.push_back({LerNumero(q, QStringLiteral("precovenda")), LerNumero(q, QStringLiteral("qtde")),
                      LerNumero(q, QStringLiteral("acrescimo")), LerNumero(q, QStringLiteral("produto")) != 0,
                      LerNumero(q, QStringLiteral("vldesconto"))});
    recnos.push_back(q.FieldByName(QStringLiteral("recno")).AsInteger());
  }
  // No share list means no line can take the discount. Nothing has been written yet, so the header
  // keeps its discount.
  const std::optional<std::vector<RT::ParteRateio>> partes = RT::RatearDesconto(linhas, desconto);
  if (!partes) return Rateio::SemBase;
  // All shares are stored before `Totalizar` runs, because it works from the lines as they stand
  // in the table. With a header discount of 30 and a surcharge of 10, it is then given 0 and 10.
  for (size_t i = 0; i < partes->size(); ++i) {
    const RT::ParteRateio& p = (*partes)[i];
    // A line that receives no share keeps its stored discount and total, and its fiscal stamp is
    // not renewed.
    if (!p.Recebe) continue;
    m_rotinas.Executar(QStringLiteral("update osdet set vldesconto=:v,desconto=:d,total=:t where recno=:r"),
                       {{QStringLiteral("v"), p.VlDesconto},
                        {QStringLiteral("d"), p.Desconto},
                        {QStringLiteral("t"), p.Total},
                        {QStringLiteral("r"), recnos[i]}},
                       TCarimboFiscal::Registros(QStringLiteral("osdet"), {recnos[i]}));
  }
  // The discount now lives in the lines: the header keeps none of it.
  TEscritaOficina(m_rotinas).Totalizar(empresa, numero, 0, LerNumero(cab, QStringLiteral("acrescimototal")), soDaEmpresa);
  return Rateio::Feito;
}

void TEscritaTotaisOs::RecusarSegundoPagamento(const QString& empresa, const QString& numero) {
  TConexao& c = m_rotinas.Conexao();
  // The row read is thrown away; the statement is there for its lock. It must come before the
  // instalment test, or two terminals could both find none. The caller has to insert the
  // instalments in this same write, since the lock ends with it.
  AbrirConsulta(c, QStringLiteral("select recno from os where empresa=:e and numero=:n for update"),
                {{"e", empresa}, {"n", numero}});
  if (!AbrirConsulta(c, QString::fromLatin1(kTotaisParcelas) + QStringLiteral(" limit 1"),
                     {{"e", empresa}, {"d", totaisPrefixo(numero)}})
           .IsEmpty())
    throw ErroBanco(QStringLiteral(" já existem pagamentos associados."));
}

// Testing and stamping in one statement leaves no gap between them. An order already concluded,
// asked without `sempre`, matches no row: the old time stays and the result is false. The `:e` of
// the outer update also serves the inner select.
bool TEscritaTotaisOs::CarimbarConclusao(const QString& empresa, const QString& numero, const QDateTime& quando,
                                         bool sempre) {
  QString sql = QStringLiteral("update os set conclusaoservico=:q where empresa=:e and numero=:n");
  if (!sempre)
    sql += QStringLiteral(" and conclusaoservico is null and exists (") + QString::fromLatin1(kTotaisParcelas) +
           QLatin1Char(')');
  return m_rotinas.Executar(sql, {{QStringLiteral("q"), quando},
                                  {QStringLiteral("e"), empresa},
                                  {QStringLiteral("n"), numero},
                                  {QStringLiteral("d"), totaisPrefixo(numero)}}) > 0;
}

// Gives no sign when no header matches: the update then touches no row and the method returns
// normally.
void TEscritaTotaisOs::GravarCupom(const QString& empresa, const QString& numero, const QString& cupom) {
  m_rotinas.Executar(QStringLiteral("update os set cupomfiscal=:c where empresa=:e and numero=:n"),
                     {{QStringLiteral("e"), empresa}, {QStringLiteral("n"), numero}, {QStringLiteral("c"), cupom}},
                     CarimboDocumento(QStringLiteral("os"), numero, empresa));
}

// --- invoice work tables -------------------------------------------------------------

TNotaPreparada PrepararTabelasNota(TConexao& rede, TConexao& tmp, RT::TipoNotaOs tipo, const QString& empresa,
                                   const QString& numero, const QString& moeda, int decimais) {
  TNotaPreparada r;
  TConsulta os = AbrirConsulta(rede, QStringLiteral("select descontototal from os where empresa=:e and numero=:n"),
                               {{"e", empresa}, {"n", numero}});
  // Starts from the header's discount and grows line by line below. After `RatearDesconto` the
  // header holds 0, so only the lines' part remains.
  r.DescontoEspecial = os.IsEmpty() ? 0 : LerNumero(os, QStringLiteral("descontototal"));
  // `cadastrado` is fetched apart from the product type because a null type alone would not tell
  // an unregistered product from one registered without a type.
  TConsulta l = AbrirConsulta(
      rede,
      QStringLiteral("select d.*,(select p.tipoproduto from estoque p where p.empresa=d.empresa and p.codigo=d.codigo "
                     "limit 1) as tipoprodutonota,exists(select 1 from estoque p where p.empresa=d.empresa and "
                     "p.codigo=d.codigo) as cadastrado from osdet d where d.empresa=:e and d.numero=:n and (d.tipo<>'R' "
                     "or d.tipo is null) order by d.recno"),
      {{"e", empresa}, {"n", numero}});
  // One query object on the scratch connection serves every statement; `l` stays open on the other
  // connection while the rows are copied.
  TConsulta w(&tmp);
  const auto executar = [&w](const QString& sql, const std::vector<std::pair<QString, QVariant>>& valores) {
    w.SetSQL(sql);
    for (const auto& [nome, valor] : valores) w.ParamByName(nome) = valor;
    w.ExecSQL();
  };
  executar(QStringLiteral("delete from detalhe"), {});
  // An invoice of kind `Servicos` leaves the `servico` table with whatever it held.
  if (tipo != RT::TipoNotaOs::Servicos) executar(QStringLiteral("delete from servico"), {});
  const QString insereDetalhe = QStringLiteral(
      "insert into detalhe (recno,codigo,detalhada,sittrib,unidade,qtde,precovenda,total,acrescimo,desconto,icms,ipi,"
      "vlipi,empresa,numero) values (:recno,:codigo,:detalhada,:sittrib,:unidade,:qtde,:precovenda,:total,:acrescimo,"
      ":desconto,:icms,:ipi,:vlipi,:empresa,:numero)");
  const QString insereServico = QStringLiteral(
      "insert into servico (recno,codigo,descricao,precovenda,total,iss,qtde,unidade) values (:recno,:codigo,:descricao,"
      ":precovenda,:total,:iss,:qtde,:unidade)");
  for (l.First(); !l.Eof(); l.Next()) {
    // No value means the product is not registered; a registered one passes its type even when
    // that is empty. `DestinoDaLinha` receives the two as different cases.
    const std::optional<QString> tipoProduto =
        LerNumero(l, QStringLiteral("cadastrado")) != 0 ? std::optional<QString>(LerTexto(l, QStringLiteral("tipoprodutonota")))
                                                        : std::nullopt;
    const RT::DestinoLinhaNota destino = RT::DestinoDaLinha(tipo, tipoProduto, LerTexto(l, QStringLiteral("converte")));
    const auto v = [&l](const char* c) { return LerValor(l, QString::fromLatin1(c)); };
    if (destino == RT::DestinoLinhaNota::Detalhe) {
      // Counted before the insert, so the counter doubles as the record number and the first row
      // gets 1.
      ++r.LinhasDetalhe;
      // The products' table takes the discount value, the others the percentage.
      const bool valor = tipo == RT::TipoNotaOs::ProdutosEServicos;
      // Rows are numbered 1, 2, 3 only for `ProdutosEServicos`; the other kinds insert a null
      // `recno`.
      executar(insereDetalhe, {{QStringLiteral("recno"), valor ? QVariant(r.LinhasDetalhe) : QVariant()},
                               {QStringLiteral("codigo"), v("codigo")},
                               {QStringLiteral("detalhada"), v("detalhada")},
                               {QStringLiteral("sittrib"), v("sittrib")},
                               {QStringLiteral("unidade"), v("unidade")},
                               {QStringLiteral("qtde"), v("qtde")},
                               {QStringLiteral("precovenda"), v("precovenda")},
                               {QStringLiteral("total"), v("total")},
                               {QStringLiteral("acrescimo"), v("acrescimo")},
                               {QStringLiteral("desconto"), valor ? v("vldesconto") : v("desconto")},
                               {QStringLiteral("icms"), v("icms")},
                               {QStringLiteral("ipi"), v("ipi")},
                               {QStringLiteral("vlipi"), v("vlipi")},
                               {QStringLiteral("empresa"), v("empresa")},
                               {QStringLiteral("numero"), v("numero")}});
    } else if (destino == RT::DestinoLinhaNota::Servico) {
      ++r.LinhasServico;
      // The description is cut to 100 characters, and the `iss` rate is filled only for
      // `ServicosEProdutos`.
      executar(insereServico,
               {{QStringLiteral("recno"), r.LinhasServico},
                {QStringLiteral("codigo"), v("codigo")},
                {QStringLiteral("descricao"), LerTexto(l, QStringLiteral("detalhada")).left(100)},
                {QStringLiteral("precovenda"), v("precovenda")},
                {QStringLiteral("total"), v("total")},
                {QStringLiteral("iss"), tipo == RT::TipoNotaOs::ServicosEProdutos ? v("iss") : QVariant()},
                {QStringLiteral("qtde"), v("qtde")},
                {QStringLiteral("unidade"), v("unidade")}});
    }
    // Asked for every line, even one that went to neither table. The line discount is per unit:
    // header 10 plus a line with 2.50 on 4 units gives 20.
    if (RT::DescontoEspecialDaLinha(tipo, destino))
      r.DescontoEspecial += LerNumero(l, QStringLiteral("vldesconto")) * LerNumero(l, QStringLiteral("qtde"));
  }
  // Runs after the loop because it needs the full sum and the last number: with 3 services the
  // text goes in as record 4, while `LinhasServico` stays 3. Kind `Servicos` gets no text line,
  // yet the sum is still returned.
  if (tipo != RT::TipoNotaOs::Servicos && r.DescontoEspecial > 0) {
    const QString linha = RT::LinhaDescontoEspecial(moeda, r.DescontoEspecial, decimais);
    if (tipo == RT::TipoNotaOs::ServicosEProdutos)
      executar(QStringLiteral("insert into servico (recno,detalhada) values (:recno,:d)"),
               {{QStringLiteral("recno"), r.LinhasServico + 1}, {QStringLiteral("d"), linha}});
    else
      executar(QStringLiteral("insert into detalhe (detalhada) values (:d)"), {{QStringLiteral("d"), linha}});
  }
  return r;
}

// --- retained prescriptions ----------------------------------------------------------

std::optional<TReceitaRetidaDados::Venda> TReceitaRetidaDados::VendaDoNumero(const QString& numero,
                                                                           const QString& empresa) {
  // An empty company drops the condition from both halves, and `:e` is then left unbound too, so
  // text and values stay in step.
  const QString daEmpresa = empresa.isEmpty() ? QString() : QStringLiteral(" and empresa=:e");
  // The closing limit applies to the whole union, so at most one row comes back even when a sale
  // and an order share the number.
  TConsulta q = AbrirConsulta(m_conexao,
                              QStringLiteral("(select nf,cupomfiscal from venda where numero=:n") + daEmpresa +
                                  QStringLiteral(") union all (select nf,cupomfiscal from os where numero=:n") +
                                  daEmpresa + QStringLiteral(") limit 1"),
                              empresa.isEmpty() ? QMap<QString, QVariant>{{"n", numero}}
                                                : QMap<QString, QVariant>{{"n", numero}, {"e", empresa}});
  if (q.IsEmpty()) return std::nullopt;
  return Venda{LerTexto(q, QStringLiteral("nf")), LerTexto(q, QStringLiteral("cupomfiscal"))};
}
