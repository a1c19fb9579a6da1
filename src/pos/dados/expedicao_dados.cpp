/*
 * Carries a dispatch between the network's sale tables and the station's local item list. A
 * capture query finds the sale or document, NovaExpedicao or ReabrirCustodia fills the list,
 * GravarEntregue and GravarSeriais update delivered quantities there, and Concluir writes them
 * back to the network. The state lives in reused columns: `vendadet.lucropresumido` holds the
 * delivered quantity, `venda.serie` holds "OK" or "CT", and `venda.placa` links a sale to its
 * dispatch. Network writes run inside RepetirEscrita blocks through EscritaRede, while local
 * writes go straight to their own connection and are not undone with them.
 */
#include "pos/dados/expedicao_dados.h"

#include <QDate>
#include <QFile>
#include <QSet>
#include <initializer_list>
#include <utility>

#include "pos/regras/expedicao_regras.h"
#include "shared/dados/nucleo.h"
#include "shared/escrita_rede.h"
#include "shared/texto_like.h"

namespace {

using ParametrosExpedicao = std::initializer_list<std::pair<const char*, QVariant>>;

// A query with its values bound.
void prepararExpedicao(TConsulta& q, const QString& sql, ParametrosExpedicao p) {
  // The text goes in before the values because parameters are looked up by name. Some callers pass
  // a name their text leaves out, as Concluir does with `e` when the company is empty, so this
  // loop must go on tolerating that.
  q.SetSQL(sql);
  for (const auto& [nome, valor] : p) q.ParamByName(QString::fromLatin1(nome)) = valor;
}

// Callers reuse one TConsulta for several selects in a row. Opening the next one replaces the
// current row, so copy out any value still needed before calling this again.
void abrirExpedicao(TConsulta& q, const QString& sql, ParametrosExpedicao p) {
  prepararExpedicao(q, sql, p);
  q.Open();
}

// The query is built on the connection of `w`, which puts the statement inside the running network
// transaction. The result is the affected row count that Abandonar and Concluir compare with zero.
quint64 executarExpedicao(EscritaRede& w, const QString& sql, ParametrosExpedicao p,
                          const TCarimboFiscal& carimbo = {}) {
  TConsulta q(&w.Conexao());
  prepararExpedicao(q, sql, p);
  return w.Executar(q, carimbo);
}

// For the local and scratch databases. These statements take no part in a network transaction, so
// methods that write on both sides call this after their network block has ended.
void executarLocalExpedicao(TConexao& c, const QString& sql, ParametrosExpedicao p) {
  TConsulta q(&c);
  prepararExpedicao(q, sql, p);
  q.ExecSQL();
}

// A column absent from the result reads as empty text instead of failing. That lets
// itemDaLinhaExpedicao serve both `itbalcao` and `vendadet`, but a misspelled column name also
// goes unnoticed.
QString textoExpedicao(const TConsulta& q, const char* campo) {
  const auto c = q.FindField(QString::fromLatin1(campo));
  return c ? c->AsString() : QString();
}

// Same leniency as textoExpedicao: an absent column counts as 0.
double numeroExpedicao(const TConsulta& q, const char* campo) {
  const auto c = q.FindField(QString::fromLatin1(campo));
  return c ? c->AsFloat() : 0.0;
}

// An item from a movement line (`vendadet`).
TItemExpedicao itemDaLinhaExpedicao(const TConsulta& q) {
  // Fills the columns that both tables share. Recno, Numero, Empresa, Checado and Altura keep
  // their defaults and are left to the caller, since their source differs: Itens reads the
  // delivered quantity from `altura`, ReabrirCustodia from `lucropresumido`.
  TItemExpedicao i;
  i.Codigo = textoExpedicao(q, "codigo");
  i.CodigoFornecedor = textoExpedicao(q, "codigofornecedor");
  i.Descricao = textoExpedicao(q, "descricao");
  i.Detalhada = textoExpedicao(q, "detalhada");
  i.Unidade = textoExpedicao(q, "unidade");
  i.ClassificacaoFiscal = textoExpedicao(q, "classificacaofiscal");
  i.Qtde = numeroExpedicao(q, "qtde");
  i.PrecoVenda = numeroExpedicao(q, "precovenda");
  i.Total = numeroExpedicao(q, "total");
  return i;
}

// Must name every column that vendas() reads. One dropped from here would raise no error there,
// because the field would simply come back empty or zero.
const QString kColunasVendaExpedicao = QStringLiteral("numero,empresa,cliente,placa,tipo,total,vendedor");

}  // namespace

// --- item list --------------------------------------------------------------------------

std::vector<TItemExpedicao> TExpedicaoDados::Itens() {
  // The type filter matters because `itbalcao` also holds rows of other types, such as the 'C'
  // rows that GravarEstornoLocal inserts. The `recno` order is the insertion order of the lines,
  // which Concluir relies on when it pairs items with network lines.
  TConsulta q(&m_n.VarnelLocal);
  q.SetSQL(QStringLiteral("select * from itbalcao where Tipo='E' order by recno"));
  q.Open();
  std::vector<TItemExpedicao> r;
  for (q.First(); !q.Eof(); q.Next()) {
    TItemExpedicao i = itemDaLinhaExpedicao(q);
    i.Recno = q.FieldByName(QStringLiteral("recno")).AsInteger();
    i.Numero = textoExpedicao(q, "numero");
    i.Empresa = textoExpedicao(q, "empresa");
    i.Checado = textoExpedicao(q, "checado");
    i.Altura = numeroExpedicao(q, "altura");
    r.push_back(i);
  }
  return r;
}

// `altura` is the new total delivered, not an increment: going from 2 to 5 means passing 5. The
// caller decides `completo`; nothing here compares it with the ordered quantity.
void TExpedicaoDados::GravarEntregue(qint64 recno, double altura, bool completo) {
  executarLocalExpedicao(m_n.VarnelLocal, QStringLiteral("update itbalcao set altura=:a,checado=:c where recno=:r"),
                         {{"a", altura}, {"c", completo ? QStringLiteral("OK") : QStringLiteral("N")}, {"r", recno}});
}

// `recno` is the key of the local row as returned by Itens, not that of the network line.
void TExpedicaoDados::GravarCodigoFornecedor(qint64 recno, const QString& codigo) {
  executarLocalExpedicao(m_n.VarnelLocal, QStringLiteral("update itbalcao set codigofornecedor=:c where recno=:r"),
                         {{"c", codigo}, {"r", recno}});
}

// The delete has no type filter, so it empties the whole table and not just the rows that Itens
// shows.
void TExpedicaoDados::LimparItens() { m_n.VarnelLocal.Executar(QStringLiteral("delete from itbalcao")); }

// Probes the three tables in turn and stops at the first hit. A probe that does not open is
// treated like an empty one, and the next table is tried.
bool TExpedicaoDados::HaFotos() {
  for (const char* sql :
       {"select 1 from grupo where jpeg<>'' and jpeg is not null limit 1",
        "select 1 from subgrupo where jpeg<>'' and jpeg is not null limit 1",
        "select 1 from estoque where LocalFotoProduto<>'' and LocalFotoProduto is not null limit 1"}) {
    TConsulta q(&m_n.VarnelRede);
    if (m_n.AbreQuery(q, &m_n.VarnelRede, QString::fromLatin1(sql), false) && !q.Eof()) return true;
  }
  return false;
}

QByteArray TExpedicaoDados::FotoProduto(const QString& empresa, const QString& codigo) {
  TConsulta q(&m_n.VarnelRede);
  abrirExpedicao(q,
                 QStringLiteral("select fotoproduto,localfotoproduto,subgrupo,grupo from estoque where empresa=:e and "
                                "codigo=:c limit 0,1"),
                 {{"e", empresa}, {"c", codigo}});
  if (q.Eof()) return {};
  // The picture stored in the product row wins; the file is looked at when this column is empty.
  QByteArray foto = q.FieldByName(QStringLiteral("fotoproduto")).AsBytes();
  if (!foto.isEmpty()) return foto;
  // The path is opened from the machine running this code. A blank path or a file that cannot be
  // opened falls through to the group pictures below.
  QFile arquivo(textoExpedicao(q, "localfotoproduto").trimmed());
  if (!arquivo.fileName().isEmpty() && arquivo.open(QIODevice::ReadOnly)) return arquivo.readAll();
  const QString subgrupo = textoExpedicao(q, "subgrupo").trimmed(), grupo = textoExpedicao(q, "grupo").trimmed();
  const struct {
    const char* tabela;
    QString descricao;
  } grupos[] = {{"subgrupo", subgrupo}, {"grupo", grupo}};
  // The array order is the precedence: subgroup first, then group. A blank description is skipped,
  // as it would otherwise search for a group without a name.
  for (const auto& g : grupos) {
    if (g.descricao.isEmpty()) continue;
    TConsulta f(&m_n.VarnelRede);
    abrirExpedicao(f,
                   QStringLiteral("select jpeg from ") + QString::fromLatin1(g.tabela) +
                       QStringLiteral(" where descricao=:d limit 0,1"),
                   {{"d", g.descricao}});
    // `foto` is empty on entry to each round, so a missing row and a row with an empty picture
    // both lead on to the next table.
    if (!f.Eof()) foto = f.FieldByName(QStringLiteral("jpeg")).AsBytes();
    if (!foto.isEmpty()) return foto;
  }
  return {};
}

QString TExpedicaoDados::Localizacao(const QString& empresa, const QString& codigo) {
  TConsulta q(&m_n.VarnelRede);
  abrirExpedicao(q, QStringLiteral("select localizacao from estoque where empresa=:e and codigo=:c limit 0,1"),
                 {{"e", empresa}, {"c", codigo}});
  // Empty text stands both for an unknown product and for a product with no place recorded.
  return q.Eof() ? QString() : textoExpedicao(q, "localizacao").trimmed();
}

// Writes type 'E', which is what makes the row visible to Itens. `i.Recno` is ignored: the local
// row has its own key, and that is the one GravarEntregue needs later.
void TExpedicaoDados::inserirItemLocal(const TItemExpedicao& i) {
  executarLocalExpedicao(
      m_n.VarnelLocal,
      QStringLiteral("insert into itbalcao (imprimiu,qtde,codigofornecedor,precovenda,total,codigo,tipo,descricao,"
                     "detalhada,unidade,empresa,classificacaofiscal,numero,altura,checado) values ('N',:q,:cf,:p,:t,"
                     ":c,'E',:d,:dt,:u,:e,:cl,:n,:a,:ch)"),
      {{"q", i.Qtde},
       {"cf", i.CodigoFornecedor},
       {"p", i.PrecoVenda},
       {"t", i.Total},
       {"c", i.Codigo},
       {"d", i.Descricao},
       {"dt", i.Detalhada},
       {"u", i.Unidade},
       {"e", i.Empresa},
       {"cl", i.ClassificacaoFiscal},
       {"n", i.Numero},
       {"a", i.Altura},
       {"ch", i.Checado}});
}

// --- capture ---------------------------------------------------------------------------------

std::vector<TVendaExpedicao> TExpedicaoDados::vendas(TConsulta& q) {
  std::vector<TVendaExpedicao> r;
  // The braces fill TVendaExpedicao by position, so the order here must follow the struct's
  // members. Total sits between Tipo and Vendedor.
  for (q.First(); !q.Eof(); q.Next())
    r.push_back({textoExpedicao(q, "numero"), textoExpedicao(q, "empresa"), textoExpedicao(q, "cliente"),
                 textoExpedicao(q, "placa"), textoExpedicao(q, "tipo"), numeroExpedicao(q, "total"),
                 textoExpedicao(q, "vendedor")});
  return r;
}

std::optional<TVendaExpedicao> TExpedicaoDados::Pendente(const QString& empresa, const QString& inicio) {
  TConsulta q(&m_n.VarnelRede);
  // EscaparLike makes wildcards typed in `inicio` count as plain characters, and the final % turns
  // the text into a prefix: "EX1" finds "EX1" as well as "EX12". The `is null` test is needed
  // because `Serie<>'OK'` is not true for a null. Custody documents ("CT") count as pending too.
  abrirExpedicao(q,
                 QStringLiteral("select ") + kColunasVendaExpedicao +
                     QStringLiteral(" from venda where Empresa=:e and numero like :n and tipo='E' and "
                                    "(Serie<>'OK' or Serie is null) limit 0,1"),
                 {{"e", empresa}, {"n", EscaparLike(inicio) + QLatin1Char('%')}});
  auto r = vendas(q);
  if (r.empty()) return std::nullopt;
  return r.front();
}

std::optional<TVendaExpedicao> TExpedicaoDados::PorPlacaOuNumero(const QString& empresa, const QString& texto) {
  // `Placa` is tried first, so a text that is one row's `placa` and another row's `numero` returns
  // the former. The column name is joined into the SQL because a name cannot be bound, and it
  // comes from this fixed list. No type is asked for, so the caller has to look at Tipo.
  for (const char* coluna : {"Placa", "Numero"}) {
    TConsulta q(&m_n.VarnelRede);
    abrirExpedicao(q,
                   QStringLiteral("select ") + kColunasVendaExpedicao +
                       QStringLiteral(" from venda where Empresa=:e and ") + QString::fromLatin1(coluna) +
                       QStringLiteral("=:t and (Serie<>'OK' or Serie is null) order by recno limit 0,1"),
                   {{"e", empresa}, {"t", texto}});
    auto r = vendas(q);
    if (!r.empty()) return r.front();
  }
  return std::nullopt;
}

std::optional<TVendaExpedicao> TExpedicaoDados::Documento(const QString& empresa, const QString& numero) {
  TConsulta q(&m_n.VarnelRede);
  // Unlike the two look-ups above, this one does not filter on Serie, so finished documents are
  // found as well. With several rows under one number, the lowest `recno` wins.
  abrirExpedicao(q,
                 QStringLiteral("select ") + kColunasVendaExpedicao +
                     QStringLiteral(" from venda where Empresa=:e and Numero=:n order by recno limit 0,1"),
                 {{"e", empresa}, {"n", numero}});
  auto r = vendas(q);
  if (r.empty()) return std::nullopt;
  return r.front();
}

std::vector<TVendaExpedicao> TExpedicaoDados::Candidatas(const QString& empresa, bool soRomaneio) {
  TConsulta q(&m_n.VarnelRede);
  const QString pendentes = QStringLiteral("select ") + kColunasVendaExpedicao +
                            QStringLiteral(
                                " from venda where Empresa=:e and Tipo='E' and Placa like 'EX%' "
                                "and (Serie<>'OK' or Serie is null) order by recno");
  // Sales are tried first, and the pending dispatches also serve as a fallback when no sale
  // qualifies. A caller passing false may therefore receive type 'E' rows. A sale already under
  // dispatch drops out because NovaExpedicao replaced its `placa` with the dispatch number.
  if (!soRomaneio) {
    abrirExpedicao(q,
                   QStringLiteral("select ") + kColunasVendaExpedicao +
                       QStringLiteral(" from venda where Empresa=:e and Tipo='1' and (Placa like 'VN-%' or Placa like "
                                      "'OR-%' or Placa like 'DV-%' or Placa='' or Placa is null) and "
                                      "(Serie<>'OK' or Serie is null) order by data desc, recno desc limit 0,50"),
                   {{"e", empresa}});
    auto r = vendas(q);
    if (!r.empty()) return r;
  }
  // Concluir writes a custody document's own number into its `placa`, which is how such a document
  // can meet the 'EX%' condition.
  abrirExpedicao(q, pendentes, {{"e", empresa}});
  return vendas(q);
}

std::vector<TVendaExpedicao> TExpedicaoDados::ListaCaptura(const QString& empresa, bool custodia) {
  TConsulta q(&m_n.VarnelRede);
  // The custody query has no company condition, so it lists the documents of all companies and
  // ignores `empresa`. The sales query is narrower than the one in Candidatas: a blank `placa` or
  // one beginning 'DV-' is left out.
  if (custodia)
    abrirExpedicao(q,
                   QStringLiteral("select ") + kColunasVendaExpedicao +
                       QStringLiteral(" from venda where Tipo='E' and Serie='CT' order by recno"),
                   {});
  else
    abrirExpedicao(q,
                   QStringLiteral("select ") + kColunasVendaExpedicao +
                       QStringLiteral(" from venda where Empresa=:e and Tipo='1' and (Placa like 'VN-%' or Placa like "
                                      "'OR-%') and (Serie<>'OK' or Serie is null) order by recno"),
                   {{"e", empresa}});
  return vendas(q);
}

// Appends to the local list as it stands. Unlike NovaExpedicao it does not clear the list, so a
// caller wanting just this document must run LimparItens first.
void TExpedicaoDados::ReabrirCustodia(const QString& empresa, const QString& numero) {
  TConsulta q(&m_n.VarnelRede);
  abrirExpedicao(q, QStringLiteral("select * from vendadet where Empresa=:e and Numero=:n order by recno"),
                 {{"e", empresa}, {"n", numero}});
  for (q.First(); !q.Eof(); q.Next()) {
    TItemExpedicao i = itemDaLinhaExpedicao(q);
    i.Numero = numero;
    i.Empresa = textoExpedicao(q, "empresa");
    i.Altura = numeroExpedicao(q, "lucropresumido");
    // The mark is worked out again from the quantities: 5 ordered with 3 delivered gives "N", 5
    // with 5 gives "OK".
    i.Checado = i.Qtde == i.Altura ? QStringLiteral("OK") : QStringLiteral("N");
    inserirItemLocal(i);
  }
}

QString TExpedicaoDados::NovaExpedicao(const QString& empresa, const QString& numeroVenda, const QString& referencia,
                                       const QString& usuario, const QString& operador, const QDate& data) {
  m_n.RegistraLog(QStringLiteral("Envio Expedição"), QStringLiteral("NÚMERO = ") + referencia);
  TConsulta q(&m_n.VarnelRede);
  abrirExpedicao(q, QStringLiteral("select tipo from venda where Empresa=:e and Placa=:p order by recno limit 0,1"),
                 {{"e", empresa}, {"p", referencia}});
  // The row with the lowest `recno` under this `placa` decides. If it is a dispatch document, no
  // number is drawn, no header or lines are inserted, and `numeroVenda` is kept as the number.
  const bool jaExiste = !q.Eof() && textoExpedicao(q, "tipo") == QLatin1String("E");
  abrirExpedicao(q, QStringLiteral("select cliente,total from venda where Empresa=:e and Numero=:n limit 0,1"),
                 {{"e", empresa}, {"n", numeroVenda}});
  // Both values are copied now because the next open reuses `q`.
  const QString cliente = textoExpedicao(q, "cliente");
  const double total = numeroExpedicao(q, "total");
  abrirExpedicao(q,
                 QStringLiteral("select * from vendadet where Empresa=:e and Numero=:n and tipo<>'R' order by recno"),
                 {{"e", empresa}, {"n", numeroVenda}});
  std::vector<TItemExpedicao> itens;
  for (q.First(); !q.Eof(); q.Next()) {
    TItemExpedicao i = itemDaLinhaExpedicao(q);
    i.Empresa = empresa;
    // A new item starts unchecked, and its Altura stays at the default 0, meaning nothing
    // delivered yet.
    i.Checado = QStringLiteral("N");
    itens.push_back(i);
  }
  // The header's number is drawn before the write: a failed write leaves a
  // gap in the numbering, never two documents under one number.
  QString numero = numeroVenda;
  if (!jaExiste) numero = m_n.ProximoNumero(empresa, QStringLiteral("EX"), QStringLiteral("Venda"));
  {
    // The block may run again after a failed attempt, so it reads `numero` and `itens` but does
    // not change them.
    RepetirEscrita([&](EscritaRede& w) {
      if (!jaExiste) {
        executarExpedicao(w,
                          QStringLiteral("insert into venda (numero,tipo,data,empresa,cliente,vendedor,placa,operador,"
                                         "total) values (:n,'E',:d,:e,:c,:v,:p,:o,:t)"),
                          {{"n", numero},
                           {"d", data},
                           {"e", empresa},
                           {"c", cliente},
                           {"v", usuario.trimmed()},
                           {"p", numeroVenda},
                           {"o", operador},
                           {"t", total}},
                          TCarimboFiscal::Inseridos(QStringLiteral("venda")));
        // The insert leaves `lucropresumido` out. That column receives a delivered quantity later,
        // in Concluir, and Abandonar tests it to learn whether anything has left.
        for (const TItemExpedicao& i : itens)
          executarExpedicao(w,
                            QStringLiteral("insert into vendadet (numero,qtde,codigofornecedor,precovenda,total,codigo,"
                                           "descricao,classificacaofiscal,detalhada,unidade,empresa,tipo) values (:n,:q,"
                                           ":cf,:p,:t,:c,:d,:cl,:dt,:u,:e,'E')"),
                            {{"n", numero},
                             {"q", i.Qtde},
                             {"cf", i.CodigoFornecedor},
                             {"p", i.PrecoVenda},
                             {"t", i.Total},
                             {"c", i.Codigo},
                             {"d", i.Descricao},
                             {"cl", i.ClassificacaoFiscal},
                             {"dt", i.Detalhada},
                             {"u", i.Unidade},
                             {"e", empresa}},
                            TCarimboFiscal::Inseridos(QStringLiteral("vendadet")));
      }
      // Closes the link in both directions. For sale VN-10 and dispatch EX7, the header above got
      // `placa` VN-10 and the sale now gets `placa` EX7. The condition `tipo<>'E'` keeps a
      // dispatch document from having its own `placa` overwritten when `numeroVenda` is itself a
      // dispatch.
      executarExpedicao(w, QStringLiteral("update venda set placa=:p where Empresa=:e and Numero=:n and tipo<>'E'"),
                        {{"p", numero}, {"e", empresa}, {"n", numeroVenda}});
    });
  }
  // The local list is replaced after the network write has gone through. If that write throws, the
  // station keeps the list it had.
  LimparItens();
  for (TItemExpedicao& i : itens) {
    i.Numero = numero;
    inserirItemLocal(i);
  }
  return numero;
}

bool TExpedicaoDados::Abandonar(const QString& empresa, const QString& numeroVenda) {
  TConsulta q(&m_n.VarnelRede);
  // Finds the document through the `placa` that NovaExpedicao gave it. One left in custody has its
  // own number there instead, so asking by the sale's number does not reach it and the method
  // returns false.
  abrirExpedicao(q,
                 QStringLiteral("select numero from venda where Empresa=:e and placa=:p and tipo='E' order by recno "
                                "limit 0,1"),
                 {{"e", empresa}, {"p", numeroVenda}});
  if (q.Eof()) return false;
  const QString numero = textoExpedicao(q, "numero");
  bool apagou = false;
  {
    RepetirEscrita([&](EscritaRede& w) {
      // Nothing delivered, checked in the statements themselves: a document
      // another station delivered from in the meantime stays.
      const QString nadaEntregue = QStringLiteral(
          " and not exists (select 1 from (select recno from vendadet where Numero=:n and Empresa=:e and "
          "tipo='E' and lucropresumido>0) entregues)");
      // The condition wraps its select in a derived table because some servers, MySQL among them,
      // refuse a delete whose subquery reads the target table directly. Either all dispatch lines
      // go or, if a single one has a delivered quantity, none do.
      executarExpedicao(w,
                        QStringLiteral("delete from vendadet where tipo='E' and Numero=:n and Empresa=:e") + nadaEntregue,
                        {{"n", numero}, {"e", empresa}});
      // The header goes when no dispatch line is left under it. If the delete above kept the
      // lines, this one affects 0 rows and `apagou` becomes false. It is assigned anew on each
      // run, so an earlier attempt leaves no trace in it.
      apagou = executarExpedicao(w,
                                 QStringLiteral("delete from venda where tipo='E' and Numero=:n and Empresa=:e and not "
                                                "exists (select 1 from vendadet where Numero=:n and Empresa=:e and "
                                                "tipo='E')"),
                                 {{"n", numero}, {"e", empresa}}) > 0;
      // With its own number back in `placa`, a sale numbered VN-10 matches the 'VN-%' pattern
      // again and can return to the capture lists.
      if (apagou)
        executarExpedicao(w, QStringLiteral("update venda set placa=numero where Numero=:v and Empresa=:e and tipo<>'E'"),
                          {{"v", numeroVenda}, {"e", empresa}});
    });
  }
  // Logged after the block has finished, so an attempt that failed is not recorded as an
  // abandonment.
  if (apagou)
    m_n.RegistraLog(QStringLiteral("Expedição"),
                    QStringLiteral("Desistência de Expedição da Nota de Venda ") + numeroVenda);
  return apagou;
}

// --- conclusion -------------------------------------------------------------------------

TConclusaoExpedicao TExpedicaoDados::Concluir(const QString& modo, const QString& numero, const QString& empresa,
                                              const QString& vendedor, const QDate& data,
                                              const std::vector<TItemExpedicao>& itens) {
  TConclusaoExpedicao r;
  // Every mode text other than this one is treated as custody.
  const bool completa = modo == QStringLiteral("Expedição");
  // An empty company removes the condition from all the statements below, which then match on the
  // number alone.
  const QString condEmpresa = empresa.isEmpty() ? QString() : QStringLiteral(" and empresa=:e");
  TConsulta q(&m_n.VarnelRede);
  abrirExpedicao(q,
                 QStringLiteral("select numero,placa from venda where Numero=:n") + condEmpresa +
                     QStringLiteral(" order by recno limit 0,1"),
                 {{"n", numero}, {"e", empresa}});
  const bool achou = !q.Eof();
  QString referencia;
  if (achou) {
    referencia = ReferenciaCapturaExpedicao(textoExpedicao(q, "placa"), textoExpedicao(q, "numero"));
    // Drawn outside the repeated block, so another attempt does not use up another number.
    if (referencia.isEmpty()) referencia = m_n.ProximoNumero(empresa, QStringLiteral("EX"), QStringLiteral("Venda"));
  }
  // The block may replace `referencia` with the sale's number, so each attempt has to start again
  // from this value.
  const QString referenciaLida = referencia;
  return RepetirEscrita([&](EscritaRede& w) {
    // Without this reset, a second attempt would add to the first one's total: 3 units delivered
    // would be reported as 6.
    r = TConclusaoExpedicao{};
    referencia = referenciaLida;
    if (achou) {
      // Each item takes the first line of its product not yet taken by an
      // item before it, in the order both were written: two lines of one
      // product never record into the same line.
      abrirExpedicao(q,
                     QStringLiteral("select recno,codigo,qtde,lucropresumido from vendadet where Numero=:n") +
                         condEmpresa + QStringLiteral(" order by recno"),
                     {{"n", numero}, {"e", empresa}});
      QSet<qint64> tomadas;
      for (const TItemExpedicao& i : itens) {
        for (q.First(); !q.Eof(); q.Next()) {
          const qint64 recno = q.FieldByName(QStringLiteral("recno")).AsInteger();
          if (tomadas.contains(recno) || textoExpedicao(q, "codigo") != i.Codigo) continue;
          // The line is reserved even when nothing was delivered for the item, so that a later
          // item of the same product does not record into it.
          tomadas.insert(recno);
          // A zero quantity writes nothing and leaves the value already on the line. An exchange
          // item is recorded on its line but stays out of the total.
          if (i.Altura > 0) {
            executarExpedicao(w, QStringLiteral("update vendadet set lucropresumido=:a where recno=:r"),
                              {{"a", i.Altura}, {"r", recno}});
            if (!ItemDeTroca(i.Detalhada)) r.TotalEntregue += i.Altura;
          }
          break;
        }
      }
    }
    // A reference with "EX" is a dispatch number, so the sale is looked up by the `placa` pointing
    // to it. If none is found the reference stays as it is, and the next query decides whether it
    // names a sale.
    if (referencia.contains(QLatin1String("EX"))) {
      abrirExpedicao(q,
                     QStringLiteral("select numero from venda where tipo='1' and placa=:p") + condEmpresa +
                         QStringLiteral(" order by recno limit 0,1"),
                     {{"p", referencia}, {"e", empresa}});
      if (!q.Eof()) referencia = textoExpedicao(q, "numero");
    }
    abrirExpedicao(q,
                   QStringLiteral("select numero from venda where tipo='1' and numero=:n") + condEmpresa +
                       QStringLiteral(" limit 0,1"),
                   {{"n", referencia}, {"e", empresa}});
    // Only a type '1' row counts as the sale; otherwise NumeroVenda stays empty. The sale is
    // closed in the complete mode, while custody leaves its row untouched.
    if (!q.Eof()) {
      r.NumeroVenda = textoExpedicao(q, "numero");
      if (completa)
        executarExpedicao(
            w, QStringLiteral("update venda set serie='OK',vendedor=:v where numero=:n and tipo='1'") + condEmpresa,
            {{"v", vendedor.trimmed()}, {"n", referencia}, {"e", empresa}});
    }
    // A complete dispatch gets "OK" and the sale's number in `placa`. Custody gets "CT" and its
    // own number, which is what ListaCaptura and Candidatas look for afterwards.
    r.CabecalhoAchado =
        executarExpedicao(
            w,
            QStringLiteral("update venda set data=:d,serie=:s,vendedor=:v,placa=:p where tipo='E' and numero=:n") +
                condEmpresa,
            {{"d", data},
             {"s", completa ? QStringLiteral("OK") : QStringLiteral("CT")},
             {"v", vendedor.trimmed()},
             {"p", completa ? r.NumeroVenda : numero},
             {"n", numero},
             {"e", empresa}}) > 0;
    // Zero affected rows does not prove that the header is missing: a server may count just the
    // rows whose values changed, as MySQL does by default. The select settles it.
    if (!r.CabecalhoAchado) {
      // The header may stand with these very values already.
      abrirExpedicao(q, QStringLiteral("select numero from venda where tipo='E' and numero=:n") + condEmpresa,
                     {{"n", numero}, {"e", empresa}});
      r.CabecalhoAchado = !q.Eof();
    }
    return r;
  });
}

// --- serials ------------------------------------------------------------------------------

void TExpedicaoDados::PreCarregarSeriais(const QString& empresa, const QString& numero, const QString& codigo) {
  TConsulta q(&m_n.VarnelRede);
  abrirExpedicao(q,
                 QStringLiteral("select codigo,codigobarra,numero from serievn where empresa=:e and numero=:n and "
                                "codigo=:c order by recno"),
                 {{"e", empresa}, {"n", numero}, {"c", codigo}});
  // The '*' in `lancado` marks a serial as already recorded, and GravarSeriais skips every marked
  // row. Without it these serials would be sold and counted a second time.
  for (q.First(); !q.Eof(); q.Next())
    executarLocalExpedicao(m_n.Tmp,
                           QStringLiteral("insert into serialtmp (Numero,Empresa,codigo,lancado,codigofornecedor) "
                                          "values (:n,:e,:c,'*',:s)"),
                           {{"n", textoExpedicao(q, "numero")},
                            {"e", empresa},
                            {"c", textoExpedicao(q, "codigo")},
                            {"s", textoExpedicao(q, "codigobarra")}});
}

// In `serialtmp` the serial itself is kept in `codigofornecedor`, so the list comes out sorted by
// serial. The braces fill TSerialExpedicao by position.
std::vector<TSerialExpedicao> TExpedicaoDados::Seriais() {
  TConsulta q(&m_n.Tmp);
  q.SetSQL(QStringLiteral("select * from serialtmp order by codigofornecedor"));
  q.Open();
  std::vector<TSerialExpedicao> r;
  for (q.First(); !q.Eof(); q.Next())
    r.push_back({q.FieldByName(QStringLiteral("recno")).AsInteger(), textoExpedicao(q, "codigofornecedor"),
                 textoExpedicao(q, "codigo"), textoExpedicao(q, "empresa"), textoExpedicao(q, "numero"),
                 textoExpedicao(q, "lancado")});
  return r;
}

bool TExpedicaoDados::SerialDeCompra(const QString& codigo, const QString& serial) {
  TConsulta q(&m_n.VarnelRede);
  // With an empty serial the condition is dropped, and the question becomes whether the product
  // has any purchased serial at all.
  abrirExpedicao(q,
                 QStringLiteral("select recno from seriecp where codigo=:c") +
                     (serial.isEmpty() ? QString() : QStringLiteral(" and codigobarra=:s")) +
                     QStringLiteral(" limit 0,1"),
                 {{"c", codigo}, {"s", serial}});
  return !q.Eof();
}

// `serie` holds the units in stock: GravarSeriais deletes from it on a sale and inserts into it on
// a return.
bool TExpedicaoDados::SerialEmEstoque(const QString& codigo, const QString& serial) {
  TConsulta q(&m_n.VarnelRede);
  abrirExpedicao(q, QStringLiteral("select recno from serie where codigo=:c and codigobarra=:s limit 0,1"),
                 {{"c", codigo}, {"s", serial}});
  return !q.Eof();
}

// The empty `lancado` marks the serial as typed and still to be recorded. `s.Recno` and
// `s.Lancado` are not used.
void TExpedicaoDados::AdicionarSerial(const TSerialExpedicao& s) {
  executarLocalExpedicao(m_n.Tmp,
                         QStringLiteral("insert into serialtmp (codigofornecedor,codigo,empresa,lancado,numero) values "
                                        "(:s,:c,:e,'',:n)"),
                         {{"s", s.Serial}, {"c", s.Codigo}, {"e", s.Empresa}, {"n", s.Numero}});
}

void TExpedicaoDados::ExcluirSerial(qint64 recno) {
  executarLocalExpedicao(m_n.Tmp, QStringLiteral("delete from serialtmp where recno=:r"), {{"r", recno}});
}

// Removes typed and preloaded serials alike.
void TExpedicaoDados::LimparSeriais() { m_n.Tmp.Executar(QStringLiteral("delete from serialtmp")); }

double TExpedicaoDados::GravarSeriais(const TItemExpedicao& item) {
  std::vector<TSerialExpedicao> digitados;
  // Collected before the transaction starts, so each attempt works through the same list.
  for (const TSerialExpedicao& s : Seriais())
    if (s.Lancado.trimmed().isEmpty()) digitados.push_back(s);
  double altura = item.Altura;
  {
    RepetirEscrita([&](EscritaRede& w) {
      // Starts again from the stored quantity on each attempt, so serials of a failed one are not
      // counted.
      altura = item.Altura;
      for (const TSerialExpedicao& s : digitados) {
        // An initializer_list does not own its elements. Naming it here keeps them alive for both
        // statements of the branch.
        const ParametrosExpedicao p = {{"n", s.Numero}, {"e", s.Empresa}, {"c", s.Codigo}, {"s", s.Serial}};
        // The prefix of the serial's own number picks the direction. A sale adds the unit to
        // `serievn` and takes it out of stock; a "DV" return puts it back in stock and enters it
        // in `seriecp`, where SerialDeCompra looks.
        if (!s.Numero.startsWith(QLatin1String("DV"))) {
          executarExpedicao(
              w, QStringLiteral("insert into serievn (Numero,Empresa,codigo,codigobarra) values (:n,:e,:c,:s)"), p);
          executarExpedicao(w, QStringLiteral("delete from serie where codigo=:c and codigobarra=:s"), p);
        } else {
          executarExpedicao(
              w, QStringLiteral("insert into serie (empresa,codigobarra,codigo,numero) values (:e,:s,:c,:n)"), p);
          executarExpedicao(
              w, QStringLiteral("insert into seriecp (Numero,Empresa,codigo,codigobarra) values (:n,:e,:c,:s)"), p);
        }
        altura += 1;
      }
    });
  }
  // With 2 units delivered before and 3 serials typed, `altura` is 5, and the item is complete if
  // 5 were ordered. The local update and the clearing wait for the network write, so a failure
  // there leaves the typed serials in place for another try.
  GravarEntregue(item.Recno, altura, altura == item.Qtde);
  LimparSeriais();
  return altura;
}

QString TExpedicaoDados::NumeroPorPlaca(const QString& placa, const QString& empresa) {
  TConsulta q(&m_n.VarnelRede);
  // Either a sale or a dispatch document may answer, since no type is asked for; the lowest
  // `recno` wins.
  abrirExpedicao(q, QStringLiteral("select numero from venda where placa=:p and empresa=:e order by recno limit 0,1"),
                 {{"p", placa}, {"e", empresa}});
  return q.Eof() ? QString() : textoExpedicao(q, "numero").trimmed();
}
