/*
 * Builds and runs the SQL for the item lines of movement documents and for the stock, lot, serial,
 * price and header rows connected to them. The line methods take a table name and share one column
 * list, which drives the select, the insert, the update and the binding of values. Reads open a
 * query on the connection; writes are prepared first and then handed to one private method, with a
 * stamp naming the fiscal rows touched where there are such rows. The insert that returns its
 * stored row is the exception: it goes to the writer passed in the call.
 */
#include "stock/dados/itens_dados.h"

#include "shared/carimbo_fiscal.h"
#include "stock/dados/consulta_dados.h"
#include "stock/dados/movimento_dados.h"

namespace {
// Each name doubles as a parameter name, so a column added here must also be bound in `Vincular`
// and read in `LinhaItem`. Keep the list free of blanks: it is split on commas to build the insert
// and the update.
const QString kCamposItens = QStringLiteral(
    "tipo,numero,empresa,empresabaixa,maquina,codigo,codigofornecedor,descricao,detalhada,lote,unidade,vendedor,qtde,"
    "precovenda,desconto,ipi,vlipi,total,comissao,lucropresumido,data,inicioservico,sittrib,ipicst,classificacaofiscal,"
    "vldesconto,acrescimo,iss,icms,icmssubstituicao,mva,reducaobase,natureza,terminoservico,vlcomissao,vlacrescimo");
// Kept only in the lines of `venda` documents (and their archive).
const QString kCamposItemVenda = QStringLiteral(",valorimportacao");
// A table whose name starts with `os` (lower case) gets the plain list; any other name gets
// `valorimportacao` too, joined by the comma that the second constant begins with.
QString camposItemDe(const QString& t) { return t.startsWith(QLatin1String("os")) ? kCamposItens : kCamposItens + kCamposItemVenda; }

// A table name cannot be bound as a parameter, so a name given by the caller goes through here
// before it is concatenated into SQL.
QString tabelaItens(const QString& t) { return TMovimentoDados::TabelaSegura(t); }

// Shared by the insert and the update. `Recno` is not bound here: the insert leaves it to the
// server, and the update binds it itself as the key.
void Vincular(TConsulta& q, const TItemMovimento& i) {
  q.ParamByName("tipo") = i.Tipo;
  q.ParamByName("numero") = i.Numero;
  q.ParamByName("empresa") = i.Empresa;
  q.ParamByName("empresabaixa") = i.EmpresaBaixa;
  q.ParamByName("maquina") = i.Maquina;
  q.ParamByName("codigo") = i.Codigo;
  q.ParamByName("codigofornecedor") = i.CodigoFornecedor;
  q.ParamByName("descricao") = i.Descricao;
  q.ParamByName("detalhada") = i.Detalhada;
  q.ParamByName("lote") = i.Lote;
  q.ParamByName("unidade") = i.Unidade;
  q.ParamByName("vendedor") = i.Vendedor;
  q.ParamByName("qtde") = i.Qtde;
  q.ParamByName("precovenda") = i.PrecoVenda;
  q.ParamByName("desconto") = i.Desconto;
  q.ParamByName("ipi") = i.Ipi;
  q.ParamByName("vlipi") = i.VlIpi;
  q.ParamByName("total") = i.Total;
  q.ParamByName("comissao") = i.Comissao;
  q.ParamByName("lucropresumido") = i.LucroPresumido;
  // An unset date is bound as an empty variant instead of an invalid date. `LinhaItem` does the
  // reverse and leaves the date invalid when the column is null, so an unset date survives a read
  // and a write back.
  q.ParamByName("data") = i.Data.isValid() ? QVariant(i.Data) : QVariant();
  q.ParamByName("inicioservico") = i.InicioServico.isValid() ? QVariant(i.InicioServico) : QVariant();
  q.ParamByName("sittrib") = i.SitTrib;
  q.ParamByName("ipicst") = i.IpiCst;
  q.ParamByName("classificacaofiscal") = i.ClassificacaoFiscal;
  q.ParamByName("vldesconto") = i.VlDesconto;
  q.ParamByName("acrescimo") = i.Acrescimo;
  q.ParamByName("iss") = i.Iss;
  q.ParamByName("icms") = i.Icms;
  q.ParamByName("icmssubstituicao") = i.IcmsSubstituicao;
  q.ParamByName("mva") = i.Mva;
  q.ParamByName("reducaobase") = i.ReducaoBase;
  q.ParamByName("natureza") = i.Natureza;
  q.ParamByName("terminoservico") = i.TerminoServico.isValid() ? QVariant(i.TerminoServico) : QVariant();
  q.ParamByName("valorimportacao") = i.ValorImportacao;
  q.ParamByName("vlcomissao") = i.VlComissao;
  q.ParamByName("vlacrescimo") = i.VlAcrescimo;
}

// Reads the current row without moving the query. Columns are fetched by name, so the select must
// bring `recno` and the whole list of `camposItemDe`.
TItemMovimento LinhaItem(const TConsulta& q) {
  const auto s = [&q](const char* c) { return q.FieldByName(QString::fromLatin1(c)).AsString(); };
  const auto f = [&q](const char* c) { return q.FieldByName(QString::fromLatin1(c)).AsFloat(); };
  TItemMovimento i;
  i.Recno = q.FieldByName("recno").AsInteger();
  i.Tipo = s("tipo");
  i.Numero = s("numero");
  i.Empresa = s("empresa");
  i.EmpresaBaixa = s("empresabaixa");
  i.Maquina = s("maquina");
  i.Codigo = s("codigo");
  i.CodigoFornecedor = s("codigofornecedor");
  i.Descricao = s("descricao");
  i.Detalhada = s("detalhada");
  i.Lote = s("lote");
  i.Unidade = s("unidade");
  i.Vendedor = s("vendedor");
  i.Qtde = f("qtde");
  i.PrecoVenda = f("precovenda");
  i.Desconto = f("desconto");
  i.Ipi = f("ipi");
  i.VlIpi = f("vlipi");
  i.Total = f("total");
  i.Comissao = f("comissao");
  i.LucroPresumido = f("lucropresumido");
  if (!q.FieldByName("data").IsNull()) i.Data = q.FieldByName("data").AsDate();
  if (!q.FieldByName("inicioservico").IsNull()) i.InicioServico = q.FieldByName("inicioservico").AsDateTime();
  i.SitTrib = s("sittrib");
  i.IpiCst = s("ipicst");
  i.ClassificacaoFiscal = s("classificacaofiscal");
  i.VlDesconto = f("vldesconto");
  i.Acrescimo = f("acrescimo");
  i.Iss = f("iss");
  i.Icms = f("icms");
  i.IcmsSubstituicao = f("icmssubstituicao");
  i.Mva = f("mva");
  i.ReducaoBase = f("reducaobase");
  i.Natureza = s("natureza");
  if (!q.FieldByName("terminoservico").IsNull()) i.TerminoServico = q.FieldByName("terminoservico").AsDateTime();
  // Looked up first because the select on an `os` table does not bring this column; the value then
  // stays 0.
  if (q.FindField(QStringLiteral("valorimportacao"))) i.ValorImportacao = f("valorimportacao");
  i.VlComissao = f("vlcomissao");
  i.VlAcrescimo = f("vlacrescimo");
  return i;
}
}  // namespace

// Writes of this class end here, except `InserirDevolvendo`. The connection and the writer are
// both passed on, and the writer is empty unless the constructor received one.
void TItensDados::escrever(TConsulta& q, const TCarimboFiscal& carimbo) {
  EscreverConsulta(m_conexao, m_escrever, q, carimbo);
}

TConsulta TItensDados::abrir(const QString& sql, const QMap<QString, QVariant>& valores) {
  return AbrirConsulta(m_conexao, sql, valores);
}

// Only prepares the statement and binds its values; nothing is written until the caller hands the
// query to `escrever`.
TConsulta TItensDados::comando(const QString& sql, const QMap<QString, QVariant>& valores) {
  TConsulta q(&m_conexao);
  q.SetSQL(sql);
  for (auto it = valores.cbegin(); it != valores.cend(); ++it) q.ParamByName(it.key()) = it.value();
  return q;
}

// --- lines -----------------------------------------------------------------

std::optional<TItemMovimento> TItensDados::Ler(const QString& t, qint64 recno) {
  TConsulta q = abrir(QStringLiteral("select recno,") + camposItemDe(t) + QStringLiteral(" from ") + tabelaItens(t) +
                          QStringLiteral(" where recno=:r"),
                      {{"r", recno}});
  if (q.IsEmpty()) return std::nullopt;
  return LinhaItem(q);
}

QList<TItemMovimento> TItensDados::Listar(const QString& t, const QString& empresa, const QString& numero) {
  // Rows with a null company are included whichever company is asked for. Ordering by record
  // number gives the first-to-last order that callers expect.
  TConsulta q = abrir(QStringLiteral("select recno,") + camposItemDe(t) + QStringLiteral(" from ") + tabelaItens(t) +
                          QStringLiteral(" where numero=:n and (empresa=:e or empresa is null) order by recno"),
                      {{"n", numero}, {"e", empresa}});
  QList<TItemMovimento> linhas;
  for (q.First(); !q.Eof(); q.Next()) linhas << LinhaItem(q);
  return linhas;
}

TConsulta TItensDados::insercao(const QString& t, const TItemMovimento& item) {
  QStringList marcas;
  const QString campos = camposItemDe(t);
  // Turns `tipo,numero` into `:tipo,:numero`, so the values follow the columns position by
  // position.
  for (const QString& c : campos.split(QLatin1Char(','))) marcas << QLatin1Char(':') + c;
  TConsulta q(&m_conexao);
  q.SetSQL(QStringLiteral("insert into ") + tabelaItens(t) + QStringLiteral(" (") + campos + QStringLiteral(") values (") +
           marcas.join(QLatin1Char(',')) + QLatin1Char(')'));
  Vincular(q, item);
  return q;
}

qint64 TItensDados::Inserir(const QString& t, const TItemMovimento& item) {
  TConsulta q = insercao(t, item);
  escrever(q, TCarimboFiscal::Inseridos(tabelaItens(t)));
  // Must directly follow the write: a later insert on the same connection would change the number
  // reported.
  return qint64(m_conexao.LastInsertId());
}

qint64 TItensDados::InserirDevolvendo(const QString& t, const TItemMovimento& item, EscritaRede& escrita,
                                      const QString& colunas, std::optional<TConsulta>& linha) {
  // The insert is built as usual, but its finished text runs in `escrita`, so the new record
  // number is asked of `escrita` and not of `m_conexao`. `m_escrever` plays no part here.
  escrita.ExecutarDevolvendo(insercao(t, item).TextoFinal(), TCarimboFiscal::Inseridos(tabelaItens(t)), linha, colunas);
  return qint64(escrita.UltimoId());
}

void TItensDados::Atualizar(const QString& t, const TItemMovimento& item) {
  QStringList pares;
  // Each column becomes a pair such as `qtde=:qtde`, and all of them are written. The item must
  // therefore be complete: a field left at its default overwrites the stored value, so start from
  // a line read with `Ler` or `Listar` when only a few fields change.
  for (const QString& c : camposItemDe(t).split(QLatin1Char(','))) pares << c + QStringLiteral("=:") + c;
  TConsulta q(&m_conexao);
  q.SetSQL(QStringLiteral("update ") + tabelaItens(t) + QStringLiteral(" set ") + pares.join(QLatin1Char(',')) +
           QStringLiteral(" where recno=:recno"));
  Vincular(q, item);
  q.ParamByName("recno") = item.Recno;
  escrever(q, TCarimboFiscal::Registros(tabelaItens(t), {item.Recno}));
}

void TItensDados::Excluir(const QString& t, qint64 recno) {
  TConsulta q = comando(QStringLiteral("delete from ") + tabelaItens(t) + QStringLiteral(" where recno=:r"), {{"r", recno}});
  escrever(q);
}

double TItensDados::SomaIpi(const QString& t, const QString& numero, const QString& empresa) {
  // In SQL a null `tipo` compared with 'R' yields null, which would drop the row, hence the second
  // test. Lines with 10 and 5 and a third of type R with 3 give 15; a document without lines gives
  // 0 through the coalesce.
  TConsulta q = abrir(QStringLiteral("select coalesce(sum(vlipi),0) as v from ") + tabelaItens(t) +
                          QStringLiteral(" where (tipo<>'R' or tipo is null) and numero=:n and (empresa=:e or empresa is null)"),
                      {{"n", numero}, {"e", empresa}});
  return q.FieldByName("v").AsFloat();
}

double TItensDados::MaiorItem(const QString& t, const QString& numero, const QString& empresa) {
  // The item number is held in `lucropresumido`. Unlike `Listar`, rows with a null company do not
  // count here; lines of type R do, as `tipo` is not tested. A document without lines gives 0.
  TConsulta q = abrir(QStringLiteral("select lucropresumido from ") + tabelaItens(t) +
                          QStringLiteral(" where numero=:n and empresa=:e order by lucropresumido desc limit 0,1"),
                      {{"n", numero}, {"e", empresa}});
  return q.IsEmpty() ? 0 : q.FieldByName("lucropresumido").AsFloat();
}

double TItensDados::PrimeiroItem(const QString& t, const QString& numero, const QString& empresa) {
  // First means the lowest record number, not the lowest item number: if the oldest line holds 3
  // and a later one holds 1, the result is 3.
  TConsulta q = abrir(QStringLiteral("select lucropresumido from ") + tabelaItens(t) +
                          QStringLiteral(" where numero=:n and empresa=:e order by recno limit 0,1"),
                      {{"n", numero}, {"e", empresa}});
  return q.IsEmpty() ? 0 : q.FieldByName("lucropresumido").AsFloat();
}

// --- product, unit, lot, serial ---------------------------------------------

std::optional<TProdutoLinha> TItensDados::Produto(const QString& codigo, const QString& empresa) {
  // The balance returned is the one stored at the time of this read. Use it for display or checks,
  // and change it through `MoverSaldo`, which does not depend on it.
  TConsulta q = abrir(QStringLiteral("select recno,unidade,tipoproduto,descricao,saldo,comissaoproduto,iss,"
                                     "precovenda,margemlucro,precocusto,precocustoantigo,atualizado from estoque "
                                     "where codigo=:c and empresa=:e limit 1"),
                      {{"c", codigo}, {"e", empresa}});
  if (q.IsEmpty()) return std::nullopt;
  TProdutoLinha p;
  p.Recno = q.FieldByName("recno").AsInteger();
  p.Unidade = q.FieldByName("unidade").AsString();
  p.TipoProduto = q.FieldByName("tipoproduto").AsString();
  p.Saldo = q.FieldByName("saldo").AsFloat();
  p.ComissaoProduto = q.FieldByName("comissaoproduto").AsFloat();
  p.Descricao = q.FieldByName("descricao").AsString();
  p.Iss = q.FieldByName("iss").AsFloat();
  p.PrecoVenda = q.FieldByName("precovenda").AsFloat();
  p.MargemLucro = q.FieldByName("margemlucro").AsFloat();
  p.PrecoCusto = q.FieldByName("precocusto").AsFloat();
  p.PrecoCustoAntigo = q.FieldByName("precocustoantigo").AsFloat();
  if (!q.FieldByName("atualizado").IsNull()) p.Atualizado = q.FieldByName("atualizado").AsDate();
  return p;
}

std::optional<double> TItensDados::Relacao(const QString& unidade) {
  return TMovimentoDados(m_conexao).RelacaoUnidade(unidade);
}

void TItensDados::MoverSaldo(qint64 recnoProduto, double delta) {
  // The server adds to the balance it holds at that moment, so two terminals moving the same
  // product do not overwrite each other. `delta` is signed: with 10 stored, -3 leaves 7, and a
  // null balance counts as 0 and becomes -3.
  TConsulta q = comando(QStringLiteral("update estoque set saldo=coalesce(saldo,0)+:d where recno=:r"),
                        {{"d", delta}, {"r", recnoProduto}});
  escrever(q, TCarimboFiscal::Registros(QStringLiteral("estoque"), {recnoProduto}));
}

bool TItensDados::ValidadeVazia() {
  TConsulta q = abrir(QStringLiteral("select recno from validade limit 1"), {});
  return q.IsEmpty();
}

bool TItensDados::LoteExiste(const QString& empresa, const QString& codigo, const QString& lote) {
  TConsulta q = abrir(QStringLiteral("select recno from validade where empresa=:e and codigo=:c and lote=:l limit 1"),
                      {{"e", empresa}, {"c", codigo}, {"l", lote}});
  return !q.IsEmpty();
}

// Inserts without looking for an existing row, so ask `LoteExiste` first. No balance is given; if
// the column is left null, `MoverLote` counts it as 0.
void TItensDados::CriarLote(const QString& empresa, const QString& codigo, const QString& lote) {
  TConsulta q = comando(QStringLiteral("insert into validade (empresa,codigo,lote) values (:e,:c,:l)"),
                        {{"e", empresa}, {"c", codigo}, {"l", lote}});
  escrever(q);
}

bool TItensDados::MoverLote(const QString& operacao, const QString& empresa, const QString& codigo,
                            const QString& lote, double valor) {
  // An update that matches no row raises no error, so the lot is looked up first and the caller
  // learns from false that nothing was moved.
  if (!LoteExiste(empresa, codigo, lote)) return false;
  QString conta;
  // With 10 stored and a `valor` of 4, `/` leaves 4, `-` leaves 6 and any other operation leaves
  // 14. A null balance counts as 0 when adding or subtracting.
  if (operacao == QStringLiteral("/"))
    conta = QStringLiteral(":v");
  else if (operacao == QStringLiteral("-"))
    conta = QStringLiteral("coalesce(saldo,0)-:v");
  else
    conta = QStringLiteral("coalesce(saldo,0)+:v");
  TConsulta q = comando(QStringLiteral("update validade set saldo=") + conta +
                            QStringLiteral(" where empresa=:e and codigo=:c and lote=:l"),
                        {{"v", valor}, {"e", empresa}, {"c", codigo}, {"l", lote}});
  escrever(q);
  return true;
}

QDate TItensDados::ValidadeDoLote(const QString& empresa, const QString& codigo, const QString& lote) {
  TConsulta q = abrir(QStringLiteral("select validade from validade where empresa=:e and codigo=:c and lote=:l limit 1"),
                      {{"e", empresa}, {"c", codigo}, {"l", lote}});
  // A lot without a row and a lot without an expiry date give the same null date; `LoteExiste`
  // tells them apart.
  if (q.IsEmpty() || q.FieldByName("validade").IsNull()) return {};
  return q.FieldByName("validade").AsDate();
}

void TItensDados::ExcluirSerie(const QString& empresa, const QString& codigoBarra) {
  TConsulta q = comando(QStringLiteral("delete from serie where empresa=:e and codigobarra=:b"),
                        {{"e", empresa}, {"b", codigoBarra}});
  escrever(q);
}

void TItensDados::DevolverSerie(const QString& empresa, const QString& codigo, const QString& serial,
                                const QString& numero) {
  TConsulta emEstoque =
      abrir(QStringLiteral("select recno from serie where empresa=:e and codigo=:c and codigobarra=:b limit 1"),
            {{"e", empresa}, {"c", codigo}, {"b", serial}});
  // Already in stock, so a repeated call for the same serial adds no second row.
  if (!emEstoque.IsEmpty()) return;
  // Read for two purposes: its presence proves the purchase, and its number is the fallback for
  // the row inserted below.
  TConsulta comprada = abrir(QStringLiteral("select numero from seriecp where codigobarra=:b and empresa=:e limit 1"),
                             {{"b", serial}, {"e", empresa}});
  if (comprada.IsEmpty()) return;
  // With an empty `numero` and a purchase numbered 501, the new row gets 501; a number given by
  // the caller wins.
  TConsulta q = comando(QStringLiteral("insert into serie (empresa,codigobarra,codigo,numero) values (:e,:b,:c,:n)"),
                        {{"e", empresa},
                         {"b", serial},
                         {"c", codigo},
                         {"n", numero.isEmpty() ? comprada.FieldByName("numero").AsString() : numero}});
  escrever(q);
}

void TItensDados::RetirarSerieComprada(const QString& empresa, const QString& numero, const QString& codigo,
                                       const QString& serial) {
  // Appended to both deletes. An empty company leaves the condition out, and the deletes then
  // reach rows of every company.
  const QString daEmpresa = empresa.isEmpty() ? QString() : QStringLiteral(" and empresa=:e");
  TConsulta estoque = comando(QStringLiteral("delete from serie where codigo=:c and codigobarra=:b") + daEmpresa,
                              {{"c", codigo}, {"b", serial}, {"e", empresa}});
  escrever(estoque);
  // Matched by document number as well, so the same serial entered under another number keeps its
  // purchase row.
  TConsulta compra =
      comando(QStringLiteral("delete from seriecp where numero=:n and codigo=:c and codigobarra=:b") + daEmpresa,
              {{"n", numero}, {"c", codigo}, {"b", serial}, {"e", empresa}});
  escrever(compra);
}

bool TItensDados::TemSeriais(const QString& t, const QString& empresa, const QString& numero, const QString& codigo) {
  // Any table other than `seriecp` means `serievn`. The argument only chooses between two fixed
  // names and never enters the SQL itself.
  const QString serie = t == QStringLiteral("seriecp") ? QStringLiteral("seriecp") : QStringLiteral("serievn");
  TConsulta q = abrir(QStringLiteral("select recno from ") + serie +
                          QStringLiteral(" where empresa=:e and numero=:n and codigo=:c limit 1"),
                      {{"e", empresa}, {"n", numero}, {"c", codigo}});
  return !q.IsEmpty();
}

void TItensDados::FornecedorDoProduto(const QString& codigo, const QString& fornecedor, const QDate& hoje,
                                      const QStringList& empresasAcesso) {
  QMap<QString, QVariant> valores = {{"f", fornecedor}, {"h", hoje}, {"c", codigo}};
  // The stamp receives the same condition as the update and needs its values too, so each name
  // used in the condition goes into both `valores` and `chave`. The supplier and the date stay out
  // of `chave` because the condition does not use them.
  TCarimboFiscal::Colunas chave = {{QStringLiteral("c"), codigo}};
  QString condicao = QStringLiteral("codigo=:c");
  // Two companies give `codigo=:c and (empresa=:e0 or empresa=:e1)`; without the parentheses the
  // second company would match whatever the code. An empty list means no restriction, and the
  // product changes in every company that has the code.
  if (!empresasAcesso.isEmpty()) {
    QStringList termos;
    for (int i = 0; i < empresasAcesso.size(); ++i) {
      const QString nome = QStringLiteral("e%1").arg(i);
      termos << QStringLiteral("empresa=:") + nome;
      valores.insert(nome, empresasAcesso.at(i));
      chave.emplace_back(nome, empresasAcesso.at(i));
    }
    condicao += QStringLiteral(" and (") + termos.join(QStringLiteral(" or ")) + QLatin1Char(')');
  }
  TConsulta q = comando(QStringLiteral("update estoque set fornecedor=:f,atualizado=:h where ") + condicao, valores);
  // The record numbers are not known here, so the stamp gets the table, the condition and its
  // values instead of a list of them.
  escrever(q, TCarimboFiscal::Antes(QStringLiteral("estoque"), condicao, chave));
}

void TItensDados::AtualizarProdutoEntrada(qint64 recno, const ProdutoEntrada& campos) {
  QStringList pares;
  QMap<QString, QVariant> valores = {{"r", recno}};
  // Adds the `column=:column` pair and its value in one step, so the SQL and the bound values
  // cannot drift apart.
  const auto campo = [&](const char* coluna, const QVariant& v) {
    pares << QString::fromLatin1(coluna) + QStringLiteral("=:") + QString::fromLatin1(coluna);
    valores.insert(QString::fromLatin1(coluna), v);
  };
  // A field that is set is written even when it holds 0; only an unset one leaves its column as
  // stored.
  if (campos.Validade) campo("validade", *campos.Validade);
  if (campos.Ipi) campo("ipi", *campos.Ipi);
  if (campos.PrecoCompra) campo("precocompra", *campos.PrecoCompra);
  if (campos.PrecoCustoAntigo) campo("precocustoantigo", *campos.PrecoCustoAntigo);
  if (campos.Atualizado) campo("atualizado", *campos.Atualizado);
  if (campos.PrecoCusto) campo("precocusto", *campos.PrecoCusto);
  // With no field given, the statement would have an empty `set` list, which is not valid SQL.
  if (pares.isEmpty()) return;
  TConsulta q = comando(QStringLiteral("update estoque set ") + pares.join(QLatin1Char(',')) +
                            QStringLiteral(" where recno=:r"),
                        valores);
  // Of these only the date of change is in the product's digest.
  escrever(q, campos.Atualizado ? TCarimboFiscal::Registros(QStringLiteral("estoque"), {recno}) : TCarimboFiscal());
}

// --- people and prices --------------------------------------------------------

QString TItensDados::PrecoDoCliente(const QString& fantasia) {
  TConsulta q = abrir(QStringLiteral("select preco from cliente where fantasia=:f limit 1"), {{"f", fantasia}});
  return q.IsEmpty() ? QString() : q.FieldByName("preco").AsString();
}

double TItensDados::PercentualVendedor(const QString& nome) {
  TConsulta q = abrir(QStringLiteral("select percentual from vendedor where nome=:n limit 1"), {{"n", nome}});
  // An unknown seller gives 0, the same as a seller whose percentage is 0.
  return q.IsEmpty() ? 0 : q.FieldByName("percentual").AsFloat();
}

// --- what a document deletion removes ------------------------------------------

bool TItensDados::VendaExiste(const QString& empresa, const QString& numero) {
  TConsulta q = abrir(QStringLiteral("select recno from venda where empresa=:e and numero=:n limit 1"),
                      {{"e", empresa}, {"n", numero}});
  return !q.IsEmpty();
}

QString TItensDados::VendaComPlaca(const QString& numero) {
  TConsulta q = abrir(QStringLiteral("select numero from venda where placa=:n limit 1"), {{"n", numero}});
  return q.IsEmpty() ? QString() : q.FieldByName("numero").AsString();
}

bool TItensDados::LinhaDevolvida(const QString& empresa, const QString& numero, qint64 recno) {
  // The return line keeps the record number of the line it returns as text in
  // `classificacaofiscal`, so 123 is converted and searched for as `123`.
  TConsulta q = abrir(QStringLiteral("select recno from vendadet where empresa=:e and numero=:n and "
                                     "classificacaofiscal=:r limit 1"),
                      {{"e", empresa}, {"n", numero}, {"r", QString::number(recno)}});
  return !q.IsEmpty();
}

bool TItensDados::TemFichaTecnica() {
  try {
    return !abrir(QStringLiteral("select recno from kitprima limit 1"), {}).IsEmpty();
  } catch (const ErroBanco&) {
    // A missing `kitprima` raises `ErroBanco` and is answered as if the table were empty;
    // exceptions of other types still reach the caller.
    return false;
  }
}

bool TItensDados::OutraVendaComPlaca(const QString& empresa, const QString& placa, qint64 recno) {
  // Leaving `recno` out of the search keeps a header from being reported as a duplicate of itself.
  TConsulta q = abrir(QStringLiteral("select recno from venda where empresa=:e and placa=:p and recno<>:r limit 1"),
                      {{"e", empresa}, {"p", placa}, {"r", recno}});
  return !q.IsEmpty();
}

void TItensDados::ExcluirParcela(qint64 recno) {
  TConsulta q = comando(QStringLiteral("delete from recpag where recno=:r"), {{"r", recno}});
  escrever(q);
}

void TItensDados::ExcluirParcelasDoDocumento(const QString& cliente, const QString& numero) {
  TConsulta q = comando(QStringLiteral("delete from recpag where cliente=:c and documento like :n"),
                        {{"c", cliente}, {"n", numero + QLatin1Char('%')}});
  escrever(q);
}

void TItensDados::ExcluirGrade(const QString& numero, const QString& codigo, const QString& empresa) {
  // Takes out the movements of every cell of the product in this document. A cell's balance is the
  // sum of its movements, so it changes with this delete and needs no separate update.
  TConsulta q = comando(QStringLiteral("delete from grademovimento where numero=:n and codigo=:c and empresa=:e"),
                        {{"n", numero}, {"c", codigo}, {"e", empresa}});
  escrever(q);
}

void TItensDados::ExcluirCaixa(const QString& empresa, const QString& numero) {
  TConsulta q = comando(QStringLiteral("delete from caixa where empresa=:e and documento like :n"),
                        {{"e", empresa}, {"n", numero + QLatin1Char('%')}});
  escrever(q);
}

void TItensDados::ExcluirCabecalho(const QString& t, qint64 recno) {
  // Removes the header row alone; the lines, instalments, grid movements and cash rows have their
  // own methods, which the caller must run as well.
  TConsulta q = comando(QStringLiteral("delete from ") + tabelaItens(t) + QStringLiteral(" where recno=:r"), {{"r", recno}});
  escrever(q);
}

std::pair<QString, QString> TItensDados::ServicoDaOs(qint64 recno) {
  TConsulta q = abrir(QStringLiteral("select tiposervico,km from os where recno=:r"), {{"r", recno}});
  // An unknown order gives two empty strings, the same as an order with both columns empty.
  if (q.IsEmpty()) return {};
  return {q.FieldByName("tiposervico").AsString(), q.FieldByName("km").AsString()};
}
