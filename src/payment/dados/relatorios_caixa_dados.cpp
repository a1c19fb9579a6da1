/*
 * Reads cash rows, sales, service orders and titles for the cash reports, and stores report lines
 * in scratch tables. The reads share a pattern: build a condition with its parameters, open
 * through `abrirRelCaixa`, and map the columns with `TLeitorRelCaixa`; items are fetched by one
 * further query and attached by company and number. `GravarFimDia` writes the day's lines to
 * `fimdia`, and `FimDiaGravada` then works out in memory how that table would give them back, so
 * it must run after the write with the same lines. `LerFimDia` reads such lines from a query, and
 * `GravarRecebimentos` fills two other tables in one transaction.
 */
#include "payment/dados/relatorios_caixa_dados.h"

#include <QHash>
#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>

#include "platform/banco.h"
#include "shared/dados/nucleo.h"
#include "shared/dados/tabela_trabalho.h"


namespace {

// The fields of a query by name, looked up once per query.
class TLeitorRelCaixa {
public:
  // Names are stored in lower case, so the literals passed to the readers must be lower case too:
  // "Data" would not be found, "data" is. The query is held by reference and must outlive the
  // reader.
  explicit TLeitorRelCaixa(const TConsulta& q) : m_q(q) {
    const QStringList nomes = q.FieldNames();
    for (int i = 0; i < nomes.size(); ++i) m_indices.insert(nomes[i].toLower(), i);
  }
  // A column the query did not select reads as empty text, and as 0 or an empty date in the two
  // methods below. This lets one mapping function serve queries with different column lists.
  QString s(const char* campo) const {
    const int i = indice(campo);
    return i < 0 ? QString() : m_q.Fields(i).AsString();
  }
  double d(const char* campo) const {
    const int i = indice(campo);
    return i < 0 || m_q.Fields(i).IsNull() ? 0.0 : m_q.Fields(i).AsFloat();
  }
  QDate data(const char* campo) const {
    const int i = indice(campo);
    return i < 0 || m_q.Fields(i).IsNull() ? QDate() : m_q.Fields(i).AsDate();
  }

private:
  // Field names come as literals: each literal is looked up by name once,
  // then found by its address.
  int indice(const char* campo) const {
    // The key is the pointer, not the text. The same name at another address costs one more
    // look-up, but a reused buffer with new text would return the earlier column, so pass literals
    // only. A missing column is remembered as -1 as well.
    auto i = m_porEndereco.constFind(campo);
    if (i == m_porEndereco.cend()) i = m_porEndereco.insert(campo, m_indices.value(QString::fromLatin1(campo), -1));
    return *i;
  }
  const TConsulta& m_q;
  QHash<QString, int> m_indices;
  mutable QHash<const char*, int> m_porEndereco;
};

// Opens a read; a table the installation never created (a module not in
// use) is created from its declaration and the read runs again.
void abrirRelCaixa(TConsulta& q, const QStringList& tabelas) {
  try {
    q.Open();
  } catch (const ErroBanco& e) {
    // Only a missing table is dealt with, and only once: other errors, and a failure of the second
    // open, reach the caller. `tabelas` must therefore name the tables of the statement that may
    // be absent.
    if (e.Codigo != CodigoErro::TabelaInexistente || !NucleoDados) throw;
    for (const QString& t : tabelas) NucleoDados->RecriarTabela(t, nullptr);
    q.Open();
  }
}

RelatorioCaixa::TItemLido itemRelCaixa(const TLeitorRelCaixa& l) {
  RelatorioCaixa::TItemLido i;
  i.Numero = l.s("numero");
  i.Maquina = l.s("maquina");
  i.Tipo = l.s("tipo");
  i.Empresa = l.s("empresa");
  i.Codigo = l.s("codigo");
  i.Descricao = l.s("descricao");
  i.CodigoFornecedor = l.s("codigofornecedor");
  i.Qtde = l.d("qtde");
  i.PrecoVenda = l.d("precovenda");
  i.VlDesconto = l.d("vldesconto");
  i.VlAcrescimo = l.d("vlacrescimo");
  i.Total = l.d("total");
  i.LucroPresumido = l.d("lucropresumido");
  i.TipoProduto = l.s("tipoproduto");
  i.Fornecedor = l.s("fornecedor");
  return i;
}

// Shared by sales and orders. What a query leaves out stays empty, such as placa for orders or
// cupomfiscal in `VendasPeriodo`; Itens is filled separately by `anexarItensRelCaixa`.
RelatorioCaixa::TDocumentoLido documentoRelCaixa(const TLeitorRelCaixa& l) {
  RelatorioCaixa::TDocumentoLido v;
  v.Numero = l.s("numero");
  v.Maquina = l.s("maquina");
  v.Tipo = l.s("tipo");
  v.Cliente = l.s("cliente");
  v.CupomFiscal = l.s("cupomfiscal");
  v.Vendedor = l.s("vendedor");
  v.Empresa = l.s("empresa");
  v.Placa = l.s("placa");
  v.Observacao = l.s("observacao");
  v.Data = l.data("data");
  v.DescontoTotal = l.d("descontototal");
  v.Total = l.d("total");
  return v;
}

// The line break keeps the two parts apart: company "1" with number "23" and company "12" with
// number "3" would otherwise both give "123". Upper case lets a header and its items meet even
// when their spelling differs in case.
QString chaveDocumentoRelCaixa(const QString& empresa, const QString& numero) {
  return empresa.toUpper() + QLatin1Char('\n') + numero.toUpper();
}

// The product's type and manufacturer beside each item (the first product
// row of the code and company, as a look-up by key would find).
const char* const kProdutoRelCaixa =
    ",(select e.tipoproduto from estoque e where e.codigo=d.codigo and e.empresa=d.empresa limit 1) as tipoproduto"
    ",(select e.fornecedor from estoque e where e.codigo=d.codigo and e.empresa=d.empresa limit 1) as fornecedor";

// The items of the documents a condition picks, attached to them by company
// and number (two headers of one number share the items, as each read its own).
void anexarItensRelCaixa(TConexao& rede, const QString& cabecalho, const QString& itens, const QString& condicao,
                         const QVariantMap& parametros, std::vector<RelatorioCaixa::TDocumentoLido>& documentos) {
  TConsulta q(&rede);
  // The condition runs again inside the subquery, so one query brings the items of all the
  // documents instead of one query per document. `distinct` matters: two headers with the same
  // number and company would otherwise return each item twice. Items of type X are left out.
  q.SetSQL(QStringLiteral("select d.numero,d.maquina,d.tipo,d.empresa,d.codigo,d.descricao,d.codigofornecedor,"
                          "d.qtde,d.precovenda,d.vldesconto,d.vlacrescimo,d.total,d.lucropresumido") +
           QString::fromLatin1(kProdutoRelCaixa) + QStringLiteral(" from ") + itens +
           QStringLiteral(" d join (select distinct numero,empresa from ") + cabecalho + QStringLiteral(" where ") +
           condicao + QStringLiteral(") h on d.numero=h.numero and d.empresa=h.empresa where d.tipo<>'X' "
                                     "order by d.recno"));
  // These must be the same parameters as in the header query, or the items would belong to another
  // set of documents.
  for (auto i = parametros.cbegin(); i != parametros.cend(); ++i) q.ParamByName(i.key()) = i.value();
  abrirRelCaixa(q, {itens, QStringLiteral("estoque")});
  QHash<QString, std::vector<RelatorioCaixa::TItemLido>> porDocumento;
  const TLeitorRelCaixa l(q);
  for (q.First(); !q.Eof(); q.Next()) {
    RelatorioCaixa::TItemLido item = itemRelCaixa(l);
    // Rows arrive by recno, so the items of each document keep that order.
    porDocumento[chaveDocumentoRelCaixa(item.Empresa, item.Numero)].push_back(std::move(item));
  }
  // `value` hands out a copy, which is what lets two headers of one number both receive the items;
  // a document without items gets an empty list.
  for (RelatorioCaixa::TDocumentoLido& d : documentos) d.Itens = porDocumento.value(chaveDocumentoRelCaixa(d.Empresa, d.Numero));
}

// The conditions of the closing's documents: company and user only when given.
QString condicaoDocumentosRelCaixa(const QString& empresa, const QString& usuario, QVariantMap& parametros,
                                   const QDate& inicio, const QDate& fim) {
  // Both ends are included. Text and parameters grow together: a placeholder is added only along
  // with its value, so the caller can bind the whole map without checking what was given.
  QString c = QStringLiteral("Data>=:inicio and Data<=:fim");
  parametros[QStringLiteral("inicio")] = inicio;
  parametros[QStringLiteral("fim")] = fim;
  if (!empresa.trimmed().isEmpty()) {
    c += QStringLiteral(" and empresa=:empresa");
    parametros[QStringLiteral("empresa")] = empresa.trimmed();
  }
  if (!usuario.trimmed().isEmpty()) {
    c += QStringLiteral(" and operador=:usuario");
    parametros[QStringLiteral("usuario")] = usuario.trimmed();
  }
  return c;
}

// Expects a query with its SQL and parameters set but not yet opened; the opening happens here so
// that a missing `caixa` is created for both callers.
std::vector<RelatorioCaixa::TCaixaLida> lerCaixaRelCaixa(TConsulta& q) {
  abrirRelCaixa(q, {QStringLiteral("caixa")});
  std::vector<RelatorioCaixa::TCaixaLida> linhas;
  linhas.reserve(size_t(q.RecordCount()));
  const TLeitorRelCaixa l(q);
  for (q.First(); !q.Eof(); q.Next()) {
    RelatorioCaixa::TCaixaLida c;
    c.Empresa = l.s("empresa");
    c.Documento = l.s("documento");
    c.NumeroDocumento = l.s("numerodocumento");
    c.Operador = l.s("operador");
    c.NumeroCaixa = l.s("numerocaixa");
    c.FormaPagamento = l.s("formapagamento");
    c.Vendedor = l.s("vendedor");
    c.Cliente = l.s("cliente");
    c.Valor = l.d("valor");
    c.Desconto = l.d("desconto");
    c.DataEmissao = l.data("dataemissao");
    linhas.push_back(std::move(c));
  }
  return linhas;
}

// Ends without a space, so whatever is appended must begin with one.
const char* const kColunasCaixaRelCaixa =
    "select empresa,documento,numerodocumento,operador,numerocaixa,formapagamento,vendedor,cliente,valor,desconto,"
    "dataemissao from caixa";

}  // namespace

// Picks the closing's rows either by moment or by whole days. From the 10th at 08:00 to the 11th
// at 02:00, `porHora` takes only the rows between those times; without it the times are dropped
// and both days count in full. Both limits are included, and the same column also orders the rows.
std::vector<RelatorioCaixa::TCaixaLida> TRelatoriosCaixaDados::CaixaFechamento(const QString& empresa, const QDateTime& inicio,
                                                               const QDateTime& fim, bool porHora) {
  TConsulta q(&m_rede);
  const QString coluna = porHora ? QStringLiteral("DataHoraEmissao") : QStringLiteral("DataEmissao");
  QString sql = QString::fromLatin1(kColunasCaixaRelCaixa) + QStringLiteral(" where ") + coluna +
                QStringLiteral(">=:inicio");
  if (!empresa.trimmed().isEmpty()) sql += QStringLiteral(" and empresa=:empresa");
  sql += QStringLiteral(" and ") + coluna + QStringLiteral("<=:fim order by ") + coluna + QStringLiteral(",Documento");
  q.SetSQL(sql);
  if (porHora) {
    q.ParamByName(QStringLiteral("inicio")) = inicio;
    q.ParamByName(QStringLiteral("fim")) = fim;
  } else {
    // The day column is compared with plain dates, so the hour in `inicio` cannot exclude rows of
    // the first day.
    q.ParamByName(QStringLiteral("inicio")) = inicio.date();
    q.ParamByName(QStringLiteral("fim")) = fim.date();
  }
  // Repeats the test that added ":empresa" to the text; the two must stay alike so that the
  // parameter is bound exactly when it exists.
  if (!empresa.trimmed().isEmpty()) q.ParamByName(QStringLiteral("empresa")) = empresa.trimmed();
  return lerCaixaRelCaixa(q);
}

std::vector<RelatorioCaixa::TCaixaLida> TRelatoriosCaixaDados::CaixaPeriodo(const TFiltroCaixa& f) {
  QStringList condicoes;
  QVariantMap parametros;
  // Adds the text and its value in one step, or neither. The value argument is evaluated even when
  // the filter is off, which is why the calls below use `value_or` and not `value`, which would
  // throw on an empty optional.
  const auto condicao = [&](bool dado, const char* texto, const char* nome, const QVariant& valor) {
    if (!dado) return;
    condicoes << QString::fromLatin1(texto);
    parametros[QString::fromLatin1(nome)] = valor;
  };
  condicao(f.Inicio.has_value(), "dataemissao>=:inicio", "inicio", f.Inicio.value_or(QDate()));
  condicao(f.Fim.has_value(), "dataemissao<=:fim", "fim", f.Fim.value_or(QDate()));
  condicao(!f.Empresa.isEmpty(), "empresa=:empresa", "empresa", f.Empresa);
  condicao(!f.Caixa.isEmpty(), "NumeroCaixa=:caixa", "caixa", f.Caixa);
  condicao(!f.Usuario.isEmpty(), "Operador=:usuario", "usuario", f.Usuario);
  TConsulta q(&m_rede);
  // With no filter given, the where clause is dropped and the whole table is read in recno order.
  q.SetSQL(QString::fromLatin1(kColunasCaixaRelCaixa) +
           (condicoes.isEmpty() ? QString() : QStringLiteral(" where ") + condicoes.join(QStringLiteral(" and "))) +
           QStringLiteral(" order by recno"));
  for (auto i = parametros.cbegin(); i != parametros.cend(); ++i) q.ParamByName(i.key()) = i.value();
  return lerCaixaRelCaixa(q);
}

std::vector<RelatorioCaixa::TDocumentoLido> TRelatoriosCaixaDados::VendasFechamento(const QString& empresa, const QString& usuario,
                                                                    const QDate& inicio, const QDate& fim) {
  QVariantMap parametros;
  // Kept in a variable because the item query must repeat it exactly. The types go first as fixed
  // text, and the helper supplies the dates, company and user.
  const QString condicao = QStringLiteral("Tipo in ('1','7','E') and ") +
                           condicaoDocumentosRelCaixa(empresa, usuario, parametros, inicio, fim);
  TConsulta q(&m_rede);
  q.SetSQL(QStringLiteral("select numero,maquina,tipo,cliente,data,descontototal,total,cupomfiscal,vendedor,empresa,"
                          "placa from venda where ") +
           condicao + QStringLiteral(" order by Data,Numero"));
  for (auto i = parametros.cbegin(); i != parametros.cend(); ++i) q.ParamByName(i.key()) = i.value();
  abrirRelCaixa(q, {QStringLiteral("venda")});
  std::vector<RelatorioCaixa::TDocumentoLido> vendas;
  vendas.reserve(size_t(q.RecordCount()));
  const TLeitorRelCaixa l(q);
  for (q.First(); !q.Eof(); q.Next()) vendas.push_back(documentoRelCaixa(l));
  // Without sales there is nothing to attach, so the second query is spared.
  if (!vendas.empty())
    anexarItensRelCaixa(m_rede, QStringLiteral("venda"), QStringLiteral("vendadet"), condicao, parametros, vendas);
  return vendas;
}

// Returns orders of type 0 that have at least one matching title in `recpag`. The test is an
// exists, so an order with several titles still appears once. The invoice is compared only when it
// is not empty, since an empty one would give the pattern "%" and match every title of the company
// with a document.
std::vector<RelatorioCaixa::TDocumentoLido> TRelatoriosCaixaDados::OrdensPagas(const QString& empresa, const QString& usuario,
                                                               const QDate& inicio, const QDate& fim, bool itens) {
  QVariantMap parametros;
  // Paid: a ledger title of the company whose document begins with the
  // order's number, or with its invoice when it has one.
  const QString condicao =
      QStringLiteral("Tipo='0' and ") + condicaoDocumentosRelCaixa(empresa, usuario, parametros, inicio, fim) +
      QStringLiteral(" and exists (select 1 from recpag r where r.empresa=os.empresa and (r.documento like "
                     "concat(os.numero,'%') or (coalesce(os.nf,'')<>'' and r.documento like concat(os.nf,'%'))))");
  TConsulta q(&m_rede);
  q.SetSQL(QStringLiteral("select numero,maquina,tipo,cliente,data,descontototal,total,cupomfiscal,vendedor,empresa "
                          "from os where ") +
           condicao + QStringLiteral(" order by Data,Numero"));
  for (auto i = parametros.cbegin(); i != parametros.cend(); ++i) q.ParamByName(i.key()) = i.value();
  abrirRelCaixa(q, {QStringLiteral("os"), QStringLiteral("recpag")});
  std::vector<RelatorioCaixa::TDocumentoLido> ordens;
  const TLeitorRelCaixa l(q);
  for (q.First(); !q.Eof(); q.Next()) ordens.push_back(documentoRelCaixa(l));
  // The caller decides whether items are read; with `itens` false each order comes back with an
  // empty item list.
  if (itens && !ordens.empty())
    anexarItensRelCaixa(m_rede, QStringLiteral("os"), QStringLiteral("osdet"), condicao, parametros, ordens);
  return ordens;
}

// Takes the sales of every type, unlike `VendasFechamento`, and reads no items, so Itens is empty
// in the result.
std::vector<RelatorioCaixa::TDocumentoLido> TRelatoriosCaixaDados::VendasPeriodo(const QDate& inicio, const QDate& fim) {
  TConsulta q(&m_rede);
  q.SetSQL(QStringLiteral("select numero,maquina,empresa,tipo,descontototal,total,cliente,vendedor,data,observacao "
                          "from venda where data>=:inicio and data<=:fim order by data,recno"));
  q.ParamByName(QStringLiteral("inicio")) = inicio;
  q.ParamByName(QStringLiteral("fim")) = fim;
  abrirRelCaixa(q, {QStringLiteral("venda")});
  std::vector<RelatorioCaixa::TDocumentoLido> vendas;
  vendas.reserve(size_t(q.RecordCount()));
  const TLeitorRelCaixa l(q);
  for (q.First(); !q.Eof(); q.Next()) vendas.push_back(documentoRelCaixa(l));
  return vendas;
}

// The period applies to the document date, not to the due date: a title issued on the 30th and due
// next month belongs to the month of issue. Titles of all types are returned.
std::vector<RelatorioCaixa::TTituloLido> TRelatoriosCaixaDados::TitulosPeriodo(const QDate& inicio, const QDate& fim) {
  TConsulta q(&m_rede);
  q.SetSQL(QStringLiteral("select empresa,documento,anexado,maquina,tipo,formapagamento,valorprevisto,cliente,"
                          "datadocumento,datavencimento from recpag where DataDocumento>=:inicio and "
                          "DataDocumento<=:fim order by DataDocumento,recno"));
  q.ParamByName(QStringLiteral("inicio")) = inicio;
  q.ParamByName(QStringLiteral("fim")) = fim;
  abrirRelCaixa(q, {QStringLiteral("recpag")});
  std::vector<RelatorioCaixa::TTituloLido> titulos;
  const TLeitorRelCaixa l(q);
  for (q.First(); !q.Eof(); q.Next()) {
    RelatorioCaixa::TTituloLido t;
    t.Empresa = l.s("empresa");
    t.Documento = l.s("documento");
    t.Anexado = l.s("anexado");
    t.Maquina = l.s("maquina");
    t.Tipo = l.s("tipo");
    t.FormaPagamento = l.s("formapagamento");
    t.Cliente = l.s("cliente");
    t.ValorPrevisto = l.d("valorprevisto");
    t.DataDocumento = l.data("datadocumento");
    t.DataVencimento = l.data("datavencimento");
    titulos.push_back(std::move(t));
  }
  return titulos;
}

namespace {

// Rows written per statement: a few statements for a month of rows.
constexpr int kLoteRelCaixa = 1000;

// Writes `n` rows in statements of `kLoteRelCaixa` rows, each row's values
// appended by `linha` straight to the statement's bytes.
void gravarEmLotesRelCaixa(TConexao& tmp, const char* cabecalho, size_t n,
                           const std::function<void(QByteArray&, size_t)>& linha) {
  // Declared outside the loop so the buffer can be reused; the assignment of `cabecalho` starts
  // each statement afresh.
  QByteArray sql;
  // 2500 rows make three statements of 1000, 1000 and 500 rows; no rows make none, which avoids an
  // insert without values. `linha` receives the index in the full list, not in the batch.
  for (size_t inicio = 0; inicio < n; inicio += kLoteRelCaixa) {
    sql = cabecalho;
    const size_t fim = std::min(n, inicio + kLoteRelCaixa);
    for (size_t i = inicio; i < fim; ++i) {
      // The comma goes before each row but the first of its batch, so a statement cannot end in
      // one.
      sql += i > inicio ? ",(" : "(";
      linha(sql, i);
      sql += ')';
    }
    tmp.ExecutarLatin1(sql);
  }
}

}  // namespace

namespace {
// Declared ahead because `GravarFimDia` calls it before its body appears; both unnamed namespaces
// are the same one within a source file.
void gravarFimDiaRelCaixa(TConexao& tmp, const std::vector<RelatorioCaixa::TLinhaFimDia>& linhas);
}  // namespace

void GravarFimDia(TConexao& tmp, const std::vector<RelatorioCaixa::TLinhaFimDia>& linhas) {
  // The table is not looked for first: a scratch database that lacks it
  // (a new terminal) gets it from its declaration, and the rows are written
  // again.
  try {
    gravarFimDiaRelCaixa(tmp, linhas);
  } catch (const ErroBanco& e) {
    // Only the missing table leads to a second attempt, and a failure there goes to the caller.
    if (e.Codigo != CodigoErro::TabelaInexistente || !NucleoDados) throw;
    NucleoDados->RecriarTabela(QStringLiteral("tmp\\fimdia"), nullptr);
    gravarFimDiaRelCaixa(tmp, linhas);
  }
}

namespace {

void gravarFimDiaRelCaixa(TConexao& tmp, const std::vector<RelatorioCaixa::TLinhaFimDia>& linhas) {
  // The rows are gathered as text and sent in one load, without an insert per line. Recno is not
  // among the columns, so the table numbers the rows itself, in the order of `linhas`;
  // `FimDiaGravada` depends on that order.
  ReescreverTrabalho(tmp, QStringLiteral("fimdia"), [&] {
    // The loops below must append their values in exactly this order: eleven texts, eight numbers
    // and the date. Fields are recognised by position alone, so swapping two of them here or there
    // puts values into the wrong columns.
    TCargaTrabalho carga(QStringLiteral("fimdia"),
                         QStringLiteral("Tipo,Forma,Numero,Cliente,Vendedor,CupomFiscal,Codigo,Descricao,"
                                        "CodigoFornecedor,Fornecedor,Totalizador,Valor,DescontoTotal,Total,"
                                        "PrecoVenda,Qtde,VlDesconto,VlAcrescimo,TotalProdutos,Data"));
    QByteArray& b = carga.Linhas;
    // An estimate of 160 bytes a row, which only spares reallocations; longer rows still fit.
    b.reserve(qsizetype(linhas.size()) * 160);
    for (const RelatorioCaixa::TLinhaFimDia& l : linhas) {
      for (const QString* t : {&l.Tipo, &l.Forma, &l.Numero, &l.Cliente, &l.Vendedor, &l.CupomFiscal, &l.Codigo,
                               &l.Descricao, &l.CodigoFornecedor, &l.Fornecedor, &l.Totalizador}) {
        AnexarCampoCarga(b, *t);
        b += '\t';
      }
      for (double n : {l.Valor, l.DescontoTotal, l.Total, l.PrecoVenda, l.Qtde, l.VlDesconto, l.VlAcrescimo,
                       l.TotalProdutos}) {
        AnexarCampoCarga(b, n);
        b += '\t';
      }
      // The date is the last field, so a line break follows it instead of a tab.
      AnexarCampoCarga(b, l.Data);
      b += '\n';
    }
    carga.Enviar(tmp);
  });
}

}  // namespace

namespace {

// The position of a column among the query's fields (case aside); -1 when absent.
int colunaFimDiaRelCaixa(const QStringList& nomes, QLatin1String nome) {
  for (int i = 0; i < nomes.size(); ++i)
    if (nomes[i].compare(nome, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

}  // namespace

std::vector<RelatorioCaixa::TLinhaFimDia> LerFimDia(TConsulta& q) {
  // Accepts a query that is already open as well as one only prepared; either way the reading
  // restarts at the first row.
  if (!q.Active()) q.Open();
  const QStringList nomes = q.FieldNames();
  // An absent name is passed on to `FieldByName`, so a missing column meets that call's own
  // handling before the rows are read.
  const auto coluna = [&](const char* c) {
    const int n = colunaFimDiaRelCaixa(nomes, QLatin1String(c));
    if (n < 0) q.FieldByName(QLatin1String(c));
    return n;
  };
  // Positions are resolved once, ahead of the loop, so no row pays for a search by name. The query
  // may have its columns in another order or case, but it needs all of these.
  const int tipo = coluna("tipo"), forma = coluna("forma"), valor = coluna("valor"), numero = coluna("numero"),
            cliente = coluna("cliente"), vendedor = coluna("vendedor"), cupom = coluna("cupomfiscal"),
            data = coluna("data"), desconto = coluna("descontototal"), total = coluna("total"),
            codigo = coluna("codigo"), fabrica = coluna("codigofornecedor"), descricao = coluna("descricao"),
            fornecedor = coluna("fornecedor"), qtde = coluna("qtde"), vlDesconto = coluna("vldesconto"),
            vlAcrescimo = coluna("vlacrescimo"), totalProdutos = coluna("totalprodutos"),
            precoVenda = coluna("precovenda"), totalizador = coluna("totalizador");
  std::vector<RelatorioCaixa::TLinhaFimDia> linhas;
  linhas.reserve(size_t(q.RecordCount()));
  for (q.First(); !q.Eof(); q.Next()) {
    const auto s = [&](int c) { return q.Fields(c).AsString(); };
    // A null amount counts as 0, so totals can be summed without a further test.
    const auto v = [&](int c) {
      const TCampo f = q.Fields(c);
      return f.IsNull() ? 0.0 : f.AsFloat();
    };
    RelatorioCaixa::TLinhaFimDia l;
    l.Tipo = s(tipo);
    l.Forma = s(forma);
    l.Valor = v(valor);
    l.Numero = s(numero);
    l.Cliente = s(cliente);
    l.Vendedor = s(vendedor);
    l.CupomFiscal = s(cupom);
    if (!q.Fields(data).IsNull()) l.Data = q.Fields(data).AsDate();
    l.DescontoTotal = v(desconto);
    l.Total = v(total);
    l.Codigo = s(codigo);
    l.CodigoFornecedor = s(fabrica);
    l.Descricao = s(descricao);
    l.Fornecedor = s(fornecedor);
    l.Qtde = v(qtde);
    l.VlDesconto = v(vlDesconto);
    l.VlAcrescimo = v(vlAcrescimo);
    l.TotalProdutos = v(totalProdutos);
    l.PrecoVenda = v(precoVenda);
    l.Totalizador = s(totalizador);
    linhas.push_back(std::move(l));
  }
  return linhas;
}

double ValorGravadoRelCaixa(double valor) {
  // The literal the statement carries, parsed by the server; its fraction
  // rounded to four places (to even at the half) and clamped to the
  // column's range; then the text the server sends back for it.
  double v = QByteArray::number(valor, 'g', 15).toDouble();
  if (!std::isfinite(v)) return v;
  // Only the fraction is scaled: a whole amount near the column's limit times 10000 would pass
  // 2^53 and lose digits. Floor also works for negatives: -1.23456 splits into -2 and 0.76544,
  // which rounds to 0.7654 and gives -1.2346.
  const double inteiro = std::floor(v);
  v = inteiro + std::rint((v - inteiro) * 10000.0) / 10000.0;
  constexpr double kMaximoRelCaixa = 999999999999.9999;
  // Comes after the rounding, which may itself step over the limit: 1000000000000 is brought back
  // to 999999999999.9999.
  v = std::clamp(v, -kMaximoRelCaixa, kMaximoRelCaixa);
  return QByteArray::number(v, 'f', 4).toDouble();
}

namespace {

// A text as a Latin-1 column of `largura` characters keeps it (0: no limit).
QString textoGravadoRelCaixa(const QString& texto, int largura) {
  QString t = texto;
  // Goes by UTF-16 unit, so a character stored as a surrogate pair turns into two question marks,
  // and both count towards the width.
  for (QChar& c : t)
    if (c.unicode() > 0xff) c = QLatin1Char('?');
  if (largura > 0 && t.size() > largura) t.truncate(largura);
  return t;
}

// A code the server orders as its bytes: one digit or capital letter.
bool codigoSimplesRelCaixa(const QString& tipo) {
  // Small letters, accented letters, longer codes and the empty code all answer false, because
  // their place depends on the server's collation; one such code sends the whole ordering to the
  // server.
  if (tipo.size() != 1) return false;
  const char16_t c = tipo[0].unicode();
  return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z');
}

}  // namespace

// Gives the lines as the scratch table would return them, ordered by Tipo, Forma and Recno,
// without reading their contents back. `fimdia` must hold exactly these lines, written in this
// order. Texts are cut and amounts rounded in memory, and the server is asked only for record
// numbers, and only where its text ordering matters.
std::vector<RelatorioCaixa::TLinhaFimDia> FimDiaGravada(TConexao& tmp,
                                                       const std::vector<RelatorioCaixa::TLinhaFimDia>& linhas) {
  // The columns' widths, as the table declares them.
  QHash<QString, int> larguras;
  {
    TConsulta q(&tmp);
    // `limit 0` brings the column descriptions without any row.
    q.SetSQL(QStringLiteral("select * from fimdia limit 0"));
    q.Open();
    for (int i = 0; i < q.FieldCount(); ++i)
      if (!q.FieldInfo(i).Numerico) larguras.insert(q.FieldInfo(i).Nome.toLower(), int(q.FieldInfo(i).Tamanho));
  }
  // A column not in the list gives 0, which the text functions take as no limit.
  const auto largura = [&larguras](const char* c) { return larguras.value(QString::fromLatin1(c), 0); };
  const int wTipo = largura("tipo"), wForma = largura("forma"), wNumero = largura("numero"),
            wCliente = largura("cliente"), wVendedor = largura("vendedor"), wCupom = largura("cupomfiscal"),
            wCodigo = largura("codigo"), wDescricao = largura("descricao"), wFabrica = largura("codigofornecedor"),
            wFornecedor = largura("fornecedor"), wTotalizador = largura("totalizador");
  std::vector<RelatorioCaixa::TLinhaFimDia> gravadas;
  gravadas.reserve(linhas.size());
  // Texts and amounts repeat: each is made once.
  QHash<quint64, double> valores;
  const auto valor = [&valores](double v) {
    // Keyed by the bits of the number, so equality of doubles plays no part: 0.0 and -0.0 have
    // separate entries, and a NaN finds its own again.
    const quint64 chave = std::bit_cast<quint64>(v);
    auto i = valores.constFind(chave);
    if (i == valores.cend()) i = valores.insert(chave, ValorGravadoRelCaixa(v));
    return *i;
  };
  const auto texto = [](const QString& t, int w) {
    // Most texts are short Latin-1 already: kept as they are (shared).
    bool igual = w <= 0 || t.size() <= w;
    for (QChar c : t)
      if (c.unicode() > 0xff) igual = false;
    // Returning `t` itself shares the string's data; a new text is built only when a character or
    // the width demands it.
    return igual ? t : textoGravadoRelCaixa(t, w);
  };
  for (const RelatorioCaixa::TLinhaFimDia& l : linhas) {
    RelatorioCaixa::TLinhaFimDia g;
    g.Tipo = texto(l.Tipo, wTipo);
    g.Forma = texto(l.Forma, wForma);
    g.Valor = valor(l.Valor);
    g.Numero = texto(l.Numero, wNumero);
    g.Cliente = texto(l.Cliente, wCliente);
    g.Vendedor = texto(l.Vendedor, wVendedor);
    g.CupomFiscal = texto(l.CupomFiscal, wCupom);
    g.Codigo = texto(l.Codigo, wCodigo);
    g.Descricao = texto(l.Descricao, wDescricao);
    g.CodigoFornecedor = texto(l.CodigoFornecedor, wFabrica);
    g.Fornecedor = texto(l.Fornecedor, wFornecedor);
    g.Totalizador = texto(l.Totalizador, wTotalizador);
    g.Data = l.Data.isValid() ? l.Data : QDate();
    g.DescontoTotal = valor(l.DescontoTotal);
    g.Total = valor(l.Total);
    g.PrecoVenda = valor(l.PrecoVenda);
    g.Qtde = valor(l.Qtde);
    g.VlDesconto = valor(l.VlDesconto);
    g.VlAcrescimo = valor(l.VlAcrescimo);
    g.TotalProdutos = valor(l.TotalProdutos);
    gravadas.push_back(std::move(g));
  }

  // The order: by code, then, for the codes with a payment text, as the
  // server orders their rows; otherwise as written.
  const size_t n = gravadas.size();
  bool simples = true;
  QStringList tiposComForma;
  for (const RelatorioCaixa::TLinhaFimDia& g : gravadas) {
    // One code that is not simple turns this off for good. With no lines at all it stays true, no
    // query runs and the result is empty.
    simples = simples && codigoSimplesRelCaixa(g.Tipo);
    // A code whose lines have no payment text needs no query: with equal texts the record number
    // decides, and that is the order written.
    if (!g.Forma.isEmpty() && !tiposComForma.contains(g.Tipo)) tiposComForma << g.Tipo;
  }
  std::vector<size_t> posicao(n);  // the place of each row within its code
  for (size_t i = 0; i < n; ++i) posicao[i] = i;
  std::vector<size_t> ordem(n);
  for (size_t i = 0; i < n; ++i) ordem[i] = i;
  if (!simples || !tiposComForma.isEmpty()) {
    // The rows' numbers as the server ordered them (only the codes it must
    // order, or all of them when some code is not a plain letter or digit).
    TConsulta q(&tmp);
    QString sql = QStringLiteral("select Recno from fimdia");
    // Lines of the other codes keep their written place, so the server orders only the codes that
    // need it.
    if (simples) {
      QStringList tipos;
      for (const QString& t : tiposComForma) tipos << TextoSql(t);
      sql += QStringLiteral(" where Tipo in (") + tipos.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    q.SetSQL(sql + QStringLiteral(" order by Tipo,Forma,Recno"));
    q.Open();
    std::vector<size_t> escolhidas;  // the rows the answer covers, as written
    for (size_t i = 0; i < n; ++i)
      if (!simples || tiposComForma.contains(gravadas[i].Tipo)) escolhidas.push_back(i);
    std::vector<qint64> numeros;
    for (q.First(); !q.Eof(); q.Next()) numeros.push_back(q.Fields(0).AsInteger());
    // Guards the indexing below: each number must stand for one chosen line, and a table holding
    // other rows would assign places to the wrong ones.
    if (numeros.size() != escolhidas.size())
      throw ErroBanco(QStringLiteral("As linhas gravadas em fimdia não conferem com as do relatório"));
    // The rows were numbered in the order written: the smallest number is
    // the first of them, and so on.
    std::vector<qint64> crescentes = numeros;
    std::sort(crescentes.begin(), crescentes.end());
    for (size_t k = 0; k < numeros.size(); ++k) {
      const size_t escrita = size_t(std::lower_bound(crescentes.begin(), crescentes.end(), numeros[k]) - crescentes.begin());
      posicao[escolhidas[escrita]] = k;
    }
    // Here the answer covers all lines, so `posicao` holds a complete order by code too. It is
    // inverted, from line to place into place to line, and no further sort is needed.
    if (!simples) {
      std::vector<size_t> r(n);
      for (size_t i = 0; i < n; ++i) r[posicao[i]] = i;
      ordem = std::move(r);
    }
  }
  // `posicao` mixes written indexes with places given by the server, but it is compared only
  // between lines of one code, where both values are of the same kind. Taking the first character
  // is valid because `simples` guarantees a code of one character.
  if (simples)
    std::stable_sort(ordem.begin(), ordem.end(), [&gravadas, &posicao](size_t a, size_t b) {
      const char16_t ta = gravadas[a].Tipo[0].unicode(), tb = gravadas[b].Tipo[0].unicode();
      return ta != tb ? ta < tb : posicao[a] < posicao[b];
    });
  std::vector<RelatorioCaixa::TLinhaFimDia> ordenadas;
  ordenadas.reserve(n);
  // `ordem` names each line once, so moving is correct; `gravadas` must not be read after this.
  for (size_t i : ordem) ordenadas.push_back(std::move(gravadas[i]));
  return ordenadas;
}

// Replaces the contents of both receipt tables inside one transaction, so that the groups and
// their lines change together. Empty lists leave the tables empty, as the deletes run regardless.
// A missing table is not created here; its error goes to the caller.
void GravarRecebimentos(TConexao& tmp, const RelatorioCaixa::TRecebimentos& r) {
  TTransacao t(tmp);
  tmp.Executar(QStringLiteral("delete from movitot"));
  tmp.Executar(QStringLiteral("delete from moviment"));
  gravarEmLotesRelCaixa(tmp, "insert into movitot (Descricao,ValorEntrada) values ", r.Grupos.size(),
                        [&r](QByteArray& sql, size_t i) {
                          AnexarTextoSql(sql, r.Grupos[i].Descricao);
                          sql += ',';
                          AnexarLiteralSql(sql, r.Grupos[i].ValorEntrada);
                        });
  // The appends in the lambda must follow the column list of this header one for one, with a comma
  // between values and none at either end, since `gravarEmLotesRelCaixa` adds the parentheses.
  gravarEmLotesRelCaixa(tmp, "insert into moviment (Descricao,Data,Nome,Grupo,ValorSaida,Desconto) values ",
                        r.Linhas.size(), [&r](QByteArray& sql, size_t i) {
                          const RelatorioCaixa::TLinhaRecebimento& l = r.Linhas[i];
                          AnexarTextoSql(sql, l.Descricao);
                          sql += ',';
                          AnexarLiteralSql(sql, l.Data);
                          sql += ',';
                          AnexarTextoSql(sql, l.Nome);
                          sql += ',';
                          AnexarTextoSql(sql, l.Grupo);
                          sql += ',';
                          AnexarLiteralSql(sql, l.ValorSaida);
                          sql += ',';
                          AnexarLiteralSql(sql, l.Desconto);
                        });
  // Reached only when both deletes and all the inserts went through; an exception earlier leaves
  // the function without confirming.
  t.Confirmar();
}
