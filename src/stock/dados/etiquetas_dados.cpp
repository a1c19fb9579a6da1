/*
 * Keeps the label queue and the label rows laid out from it, and sets the label count stored in
 * each product. Three connections share the work: m_local holds the settings, m_tmp the queue
 * `detalhe` and the rows `codbarra`, and m_rede the products and serial numbers. Queue lines are
 * read with LerFila, may be replaced by one line per serial number in ExpandirSeries, and
 * GravarLinhas stores the finished rows that LerLinhas returns. Queue inserts and updates rely on
 * one column list and one value list kept in the same order. Updates of m_rede run in repeatable
 * transactions, and their SQL is added to Escritos once they succeed.
 */
#include "stock/dados/etiquetas_dados.h"

#include "platform/banco.h"
#include "shared/escrita_rede.h"

namespace {

using RegrasEtiquetas::TItemEtiqueta;

// The order is a contract with valoresFilaEtiqueta: the 19 names here pair by position with its 19
// values. `recno` is left out because the database numbers new lines. The names are lower case,
// which LerFila needs for its check of the order column.
const QStringList& colunasFilaEtiqueta() {
  static const QStringList c = {QStringLiteral("numero"),    QStringLiteral("empresa"),  QStringLiteral("lote"),
                                QStringLiteral("fantasia"),  QStringLiteral("codigo"),   QStringLiteral("codigofornecedor"),
                                QStringLiteral("descricao"), QStringLiteral("local"),    QStringLiteral("extra1"),
                                QStringLiteral("extra2"),    QStringLiteral("extra3"),   QStringLiteral("grupo"),
                                QStringLiteral("gradedesc1"), QStringLiteral("gradedesc2"), QStringLiteral("precovenda"),
                                QStringLiteral("precounitario"), QStringLiteral("desconto"), QStringLiteral("acrescimo"),
                                QStringLiteral("qtde")};
  return c;
}

// Precos holds precovenda, precounitario, desconto and acrescimo at indexes 0 to 3, the same order
// linhaFilaEtiqueta reads them back in. Changing one side alone would store prices under the wrong
// column.
QList<QVariant> valoresFilaEtiqueta(const TLinhaFilaEtiqueta& l) {
  const TItemEtiqueta& i = l.Item;
  return {l.Numero,  l.Empresa, l.Lote,   l.Fantasia, i.Codigo, i.CodigoFornecedor, i.Descricao, i.Local,
          i.Extra1,  i.Extra2,  i.Extra3, i.Grupo,    i.GradeDesc1, i.GradeDesc2, i.Precos[0], i.Precos[1],
          i.Precos[2], i.Precos[3], i.Qtde};
}

// Reads by column name, so the order of the select does not matter, but `recno` must be selected
// besides the queue's columns.
TLinhaFilaEtiqueta linhaFilaEtiqueta(const TConsulta& q) {
  const auto t = [&](const char* c) { return q.FieldByName(QString::fromLatin1(c)).AsString(); };
  const auto v = [&](const char* c) { return q.FieldByName(QString::fromLatin1(c)).AsFloat(); };
  TLinhaFilaEtiqueta l;
  l.Recno = q.FieldByName(QStringLiteral("recno")).AsInteger();
  l.Numero = t("numero");
  l.Empresa = t("empresa");
  l.Lote = t("lote");
  l.Fantasia = t("fantasia");
  TItemEtiqueta& i = l.Item;
  i.Codigo = t("codigo");
  i.CodigoFornecedor = t("codigofornecedor");
  i.Descricao = t("descricao");
  i.Local = t("local");
  i.Extra1 = t("extra1");
  i.Extra2 = t("extra2");
  i.Extra3 = t("extra3");
  i.Grupo = t("grupo");
  i.GradeDesc1 = t("gradedesc1");
  i.GradeDesc2 = t("gradedesc2");
  i.Precos = {v("precovenda"), v("precounitario"), v("desconto"), v("acrescimo")};
  i.Qtde = v("qtde");
  return l;
}

// "(v1,v2,...)" with every value a literal.
QString tuplaEtiqueta(const QList<QVariant>& valores) {
  // These values are joined into the statement instead of bound, so each has to pass through
  // LiteralSql.
  QStringList t;
  for (const QVariant& v : valores) t << LiteralSql(v);
  return QLatin1Char('(') + t.join(QLatin1Char(',')) + QLatin1Char(')');
}

// Rows per insert statement.
constexpr int kLinhasPorInsertEtiqueta = 500;

// Inserts rows in statements of many rows each.
void inserirEmLotesEtiqueta(TConexao& c, const QString& cabecalho, const std::vector<QList<QVariant>>& linhas) {
  // 1200 rows go out as three statements of 500, 500 and 200; an empty list runs none. `cabecalho`
  // must end with "values ". No transaction is opened here, so a caller that needs all batches or
  // none opens it first.
  for (size_t inicio = 0; inicio < linhas.size(); inicio += kLinhasPorInsertEtiqueta) {
    QStringList tuplas;
    for (size_t i = inicio; i < std::min(linhas.size(), inicio + kLinhasPorInsertEtiqueta); ++i)
      tuplas << tuplaEtiqueta(linhas[i]);
    c.Executar(cabecalho + tuplas.join(QLatin1Char(',')));
  }
}

}  // namespace

// An empty map means there is no settings row. Keys are lower case, the form GravarConfig looks
// for.
QMap<QString, QString> TEtiquetasDados::LerConfig() {
  TConsulta q(&m_local);
  q.SetSQL(QStringLiteral("select ") + RegrasEtiquetas::ColunasConfig().join(QLatin1Char(',')) +
           QStringLiteral(" from configgrl limit 0,1"));
  q.Open();
  QMap<QString, QString> r;
  if (q.Eof()) return r;
  for (int i = 0; i < q.FieldCount(); ++i) r.insert(q.FieldInfo(i).Nome.toLower(), q.Fields(i).AsString());
  return r;
}

// Writes the known columns present in `valores`: a missing key keeps its stored value and an
// unknown key is ignored. Keys must be in lower case to be found.
void TEtiquetasDados::GravarConfig(const QMap<QString, QString>& valores) {
  QStringList atribuicoes;
  std::vector<std::pair<QString, QVariant>> parametros;
  for (const QString& coluna : RegrasEtiquetas::ColunasConfig()) {
    const QString chave = coluna.toLower();
    if (!valores.contains(chave)) continue;
    atribuicoes << coluna + QStringLiteral("=:") + chave;
    const QString texto = valores.value(chave).trimmed();
    // A value that is blank after trimming is stored as null, not as empty text.
    parametros.emplace_back(chave, texto.isEmpty() ? QVariant() : QVariant(texto));
  }
  // Without this, an update with nothing after "set" would be sent.
  if (atribuicoes.isEmpty()) return;
  TConsulta q(&m_local);
  // The order and limit confine the change to the row with the lowest recno. The row must already
  // exist, since nothing is inserted.
  q.SetSQL(QStringLiteral("update configgrl set ") + atribuicoes.join(QLatin1Char(',')) +
           QStringLiteral(" order by recno limit 1"));
  for (const auto& [nome, valor] : parametros) q.ParamByName(nome) = valor;
  q.ExecSQL();
}

void TEtiquetasDados::LimparFila() { m_tmp.Executar(QStringLiteral("delete from detalhe")); }

void TEtiquetasDados::DescartarSemDescricao() {
  m_tmp.Executar(QStringLiteral("delete from detalhe where descricao='' or descricao is null"));
}

// The name goes into the SQL as text, so one outside the list is replaced by `numero`. The added
// recno gives lines with equal values a fixed order.
std::vector<TLinhaFilaEtiqueta> TEtiquetasDados::LerFila(const QString& ordem) {
  // Only the queue's own columns order it.
  const QString o = colunasFilaEtiqueta().contains(ordem.toLower()) ? ordem.toLower() : QStringLiteral("numero");
  TConsulta q(&m_tmp);
  q.SetSQL(QStringLiteral("select recno,") + colunasFilaEtiqueta().join(QLatin1Char(',')) +
           QStringLiteral(" from detalhe order by ") + o + QStringLiteral(",recno"));
  q.Open();
  std::vector<TLinhaFilaEtiqueta> r;
  for (; !q.Eof(); q.Next()) r.push_back(linhaFilaEtiqueta(q));
  return r;
}

// Ignores the Recno of `linha` and returns the number the database gave the new row.
qint64 TEtiquetasDados::Inserir(const TLinhaFilaEtiqueta& linha) {
  m_tmp.Executar(QStringLiteral("insert into detalhe (") + colunasFilaEtiqueta().join(QLatin1Char(',')) +
                 QStringLiteral(") values ") + tuplaEtiqueta(valoresFilaEtiqueta(linha)));
  return qint64(m_tmp.LastInsertId());
}

// Rewrites all the queue's columns, so pass a complete line, such as one from LerFila: a field
// left blank overwrites what was stored. Recno chooses the row.
void TEtiquetasDados::Atualizar(const TLinhaFilaEtiqueta& linha) {
  TConsulta q(&m_tmp);
  QStringList atribuicoes;
  for (const QString& coluna : colunasFilaEtiqueta()) atribuicoes << coluna + QStringLiteral("=:") + coluna;
  q.SetSQL(QStringLiteral("update detalhe set ") + atribuicoes.join(QLatin1Char(',')) + QStringLiteral(" where recno=:recno"));
  const QList<QVariant> valores = valoresFilaEtiqueta(linha);
  for (int i = 0; i < colunasFilaEtiqueta().size(); ++i) q.ParamByName(colunasFilaEtiqueta().at(i)) = valores.at(i);
  q.ParamByName(QStringLiteral("recno")) = linha.Recno;
  q.ExecSQL();
}

void TEtiquetasDados::Excluir(qint64 recno) {
  TConsulta q(&m_tmp);
  q.SetSQL(QStringLiteral("delete from detalhe where recno=:recno"));
  q.ParamByName(QStringLiteral("recno")) = recno;
  q.ExecSQL();
}

// The values are prepared before the transaction opens, and it is confirmed after the last batch,
// so a long list is not left half inserted.
void TEtiquetasDados::InserirVarias(const std::vector<TLinhaFilaEtiqueta>& linhas) {
  std::vector<QList<QVariant>> valores;
  valores.reserve(linhas.size());
  for (const TLinhaFilaEtiqueta& l : linhas) valores.push_back(valoresFilaEtiqueta(l));
  TTransacao transacao(m_tmp);
  inserirEmLotesEtiqueta(m_tmp, QStringLiteral("insert into detalhe (") + colunasFilaEtiqueta().join(QLatin1Char(',')) +
                                    QStringLiteral(") values "),
                         valores);
  transacao.Confirmar();
}

// Overwrites the code on all lines, and the queue keeps no copy of the old one. ExpandirSeries
// finds serials by that code, so it has to come before this call when both are wanted.
void TEtiquetasDados::CodigosDeFabrica() { m_tmp.Executar(QStringLiteral("update detalhe set codigo=codigofornecedor")); }

// Replaces each line that has serial numbers with one line per serial and returns how many lines
// were added. A line of quantity 5 with three serials stored becomes three lines of quantity 1:
// the serial rows decide, not the quantity.
int TEtiquetasDados::ExpandirSeries() {
  const std::vector<TLinhaFilaEtiqueta> fila = LerFila();
  std::vector<TLinhaFilaEtiqueta> novas;
  QList<qint64> substituidas;
  for (const TLinhaFilaEtiqueta& l : fila) {
    // Lines made by an earlier run carry the lot "Serie" and are passed over, so a second call
    // does not expand them again. A line without a number has no document to look up.
    if (l.Lote == QLatin1String("Serie") || l.Numero.trimmed().isEmpty()) continue;
    // The serial numbers of this document's product, labelled with it.
    TConsulta q(&m_rede);
    q.SetSQL(QStringLiteral("select s.Numero,s.codigobarra,e.descricao,e.precovenda from seriecp s join estoque e on "
                            "e.codigo=s.codigo and e.empresa=s.empresa where s.empresa=:empresa and s.numero=:numero "
                            "and s.codigo=:codigo order by s.recno"));
    q.ParamByName(QStringLiteral("empresa")) = l.Empresa;
    q.ParamByName(QStringLiteral("numero")) = l.Numero;
    q.ParamByName(QStringLiteral("codigo")) = l.Item.Codigo;
    q.Open();
    // A product without serials keeps its original line, because its recno never enters
    // `substituidas`.
    if (q.Eof()) continue;
    for (; !q.Eof(); q.Next()) {
      TLinhaFilaEtiqueta s;
      s.Numero = q.Fields(0).AsString();
      s.Empresa = l.Empresa;
      s.Lote = QStringLiteral("Serie");
      // The serial's bar code fills both codes, so CodigosDeFabrica leaves these lines unchanged.
      s.Item.Codigo = s.Item.CodigoFornecedor = q.Fields(1).AsString();
      s.Item.Descricao = q.Fields(2).AsString();
      s.Item.Precos[0] = q.Fields(3).AsFloat();
      s.Item.Qtde = 1;
      novas.push_back(s);
    }
    substituidas << l.Recno;
  }
  // No new lines means nothing to remove either, and the delete below would have an empty list.
  if (novas.empty()) return 0;
  std::vector<QList<QVariant>> valores;
  for (const TLinhaFilaEtiqueta& l : novas) valores.push_back(valoresFilaEtiqueta(l));
  QStringList recnos;
  for (qint64 r : substituidas) recnos << QString::number(r);
  // Inserting the serial lines and deleting the replaced ones are confirmed together, so no
  // product ends up queued twice or lost. The reads from m_rede are finished by then.
  TTransacao transacao(m_tmp);
  inserirEmLotesEtiqueta(m_tmp, QStringLiteral("insert into detalhe (") + colunasFilaEtiqueta().join(QLatin1Char(',')) +
                                    QStringLiteral(") values "),
                         valores);
  m_tmp.Executar(QStringLiteral("delete from detalhe where recno in (") + recnos.join(QLatin1Char(',')) + QLatin1Char(')'));
  transacao.Confirmar();
  return int(novas.size());
}

// `porFabrica` chooses between two literal column names, and the code itself is bound. The company
// is not part of the search.
std::optional<TProdutoEtiqueta> TEtiquetasDados::Produto(const QString& codigo, bool porFabrica) {
  TConsulta q(&m_rede);
  q.SetSQL(QStringLiteral("select codigo,codigofornecedor,descricao,precovenda from estoque where ") +
           (porFabrica ? QStringLiteral("codigofornecedor") : QStringLiteral("codigo")) + QStringLiteral("=:c limit 1"));
  q.ParamByName(QStringLiteral("c")) = codigo;
  q.Open();
  if (q.Eof()) return std::nullopt;
  return TProdutoEtiqueta{q.Fields(0).AsString(), q.Fields(1).AsString(), q.Fields(2).AsString(), q.Fields(3).AsFloat()};
}

// Replaces the whole content of `codbarra`; an empty list just clears it. The delete shares the
// transaction with the inserts, so a failed insert is not confirmed as an empty table.
void TEtiquetasDados::GravarLinhas(const std::vector<RegrasEtiquetas::TLinhaEtiquetas>& linhas) {
  TTransacao transacao(m_tmp);
  m_tmp.Executar(QStringLiteral("delete from codbarra"));
  if (!linhas.empty()) {
    QStringList colunas;
    // The first line names the columns for all, while values go in by position. ColunasLinha
    // therefore has to give the same names in the same order for each line.
    for (const auto& [nome, valor] : RegrasEtiquetas::ColunasLinha(linhas.front())) colunas << nome;
    std::vector<QList<QVariant>> valores;
    for (const auto& l : linhas) {
      QList<QVariant> v;
      for (const auto& [nome, valor] : RegrasEtiquetas::ColunasLinha(l)) v << valor;
      valores.push_back(v);
    }
    inserirEmLotesEtiqueta(m_tmp, QStringLiteral("insert into codbarra (") + colunas.join(QLatin1Char(',')) +
                                      QStringLiteral(") values "),
                           valores);
  }
  transacao.Confirmar();
}

// No order is asked for, so callers should not count on the order of insertion. Column names
// become lower-case keys.
std::vector<QMap<QString, QString>> TEtiquetasDados::LerLinhas() {
  TConsulta q(&m_tmp);
  q.SetSQL(QStringLiteral("select * from codbarra"));
  q.Open();
  std::vector<QMap<QString, QString>> r;
  for (; !q.Eof(); q.Next()) {
    QMap<QString, QString> linha;
    for (int i = 0; i < q.FieldCount(); ++i) linha.insert(q.FieldInfo(i).Nome.toLower(), q.Fields(i).AsString());
    r.push_back(linha);
  }
  return r;
}

void TEtiquetasDados::LimparLinhas() { m_tmp.Executar(QStringLiteral("delete from codbarra")); }

// The statement is noted after the transaction returns, so one that throws is not recorded and one
// that had to be repeated is recorded once.
void TEtiquetasDados::executarRede(const QString& sql) {
  RepetirTransacao(m_rede, [&](TTransacao&) { m_rede.Executar(sql); });
  Escritos << sql;
}

// Both conditions are joined in as SQL text. `condicaoDocumentos` filters the sales under the
// alias v and must not be empty, as it follows a bare "where"; `condicaoLista` filters `estoque`
// and may be empty.
void TEtiquetasDados::ContarDocumentos(const QString& condicaoLista, const QString& condicaoDocumentos) {
  // One statement on the server, never one per line: the lines of the chosen
  // documents (each document once, its lines read from the index of
  // document, product and quantity alone) are taken apart, sorted and summed
  // per product and company (cheaper than summing them into a keyed
  // temporary table), and only the counts that change are written.
  const QString contagem = QStringLiteral("if(etq.etq_qtde is null,0,greatest(1,floor(least(etq.etq_qtde,1000000000))))");
  // The left join keeps products absent from the documents, whose count becomes 0. Otherwise the
  // sum is capped at 1000000000, rounded down and raised to at least 1: 2.7 gives 2 and 0.4 gives
  // 1. The comparison with <=> also works when codbarra is null. The parentheses around
  // `condicaoLista` stop an "or" inside it from widening the update.
  executarRede(QStringLiteral("set statement optimizer_switch='derived_merge=off' for update estoque left join (select "
                              "sql_big_result l.codigo etq_codigo,l.empresa etq_empresa,sum(l.qtde) etq_qtde from "
                              "(select d.codigo,d.empresa,d.qtde from vendadet d where (d.numero,d.empresa) in (select "
                              "v.numero,v.empresa from venda v where ") +
               condicaoDocumentos +
               QStringLiteral(")) l group by l.codigo,l.empresa) etq on etq.etq_codigo=estoque.codigo and "
                              "etq.etq_empresa=estoque.empresa set estoque.codbarra=") +
               contagem + QStringLiteral(" where not (estoque.codbarra<=>") + contagem + QLatin1Char(')') +
               (condicaoLista.isEmpty() ? QString() : QStringLiteral(" and (") + condicaoLista + QLatin1Char(')')));
}

// With an empty condition the statement has no "where" and sets all products of all companies to
// 1.
void TEtiquetasDados::UmaEtiquetaCada(const QString& condicaoLista) {
  executarRede(QStringLiteral("update estoque set codbarra=1") +
               (condicaoLista.isEmpty() ? QString() : QStringLiteral(" where (") + condicaoLista + QLatin1Char(')')));
}

// 2500 record numbers run as updates of 1000, 1000 and 500 inside one transaction, so the counts
// are cleared together.
void TEtiquetasDados::Zerar(const QList<qint64>& recnos) {
  if (recnos.isEmpty()) return;
  QStringList escritos;
  constexpr int kPorComando = 1000;
  RepetirTransacao(m_rede, [&](TTransacao&) {
    // The block may run again after a failed attempt; without this, the statements of that attempt
    // would be listed twice.
    escritos.clear();
    for (int inicio = 0; inicio < recnos.size(); inicio += kPorComando) {
      QStringList numeros;
      for (int i = inicio; i < std::min(int(recnos.size()), inicio + kPorComando); ++i)
        numeros << QString::number(recnos.at(i));
      const QString sql = QStringLiteral("update estoque set codbarra=0 where recno in (") +
                          numeros.join(QLatin1Char(',')) + QLatin1Char(')');
      m_rede.Executar(sql);
      escritos << sql;
    }
  });
  // Reached once the transaction has succeeded, so Escritos receives no statement of a failed one.
  Escritos << escritos;
}
