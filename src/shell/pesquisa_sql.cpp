/*
 * Composes the select texts for the lookup window, the drop-down list and the help topics in the
 * table dicas; nothing here runs them or keeps state between calls. Typed text enters through the
 * two pattern functions, which quote and escape it, and other values through TextoSql. Table
 * names, column names and conditions are joined in as SQL, so callers must pass them ready to use.
 * A narrowing command takes the caller's condition apart, joins the filter to its where part and
 * puts the clauses back in the order SQL demands: where, group by, order by, limit.
 */
#include "shell/pesquisa_sql.h"

#include "platform/banco.h"
#include "shared/texto_like.h"

namespace {

// The typed text as LIKE reads it literally.
QString textoLike(const QString& digitado) { return EscaparSql(EscaparLike(digitado)); }

// Where the condition's own "order by" or "group by" tail begins (-1: none).
int inicioCauda(const QString& condicao) {
  // The words are tried one after another, but the leftmost hit wins: in "where a=1 group by b
  // order by c" the group by at 10 beats the order by at 21, so the tail holds both.
  int menor = -1;
  for (const char* palavra : {"order by", "group by", "order"}) {
    const int i = int(condicao.indexOf(QLatin1String(palavra), 0, Qt::CaseInsensitive));
    if (i >= 0 && (menor < 0 || i < menor)) menor = i;
  }
  return menor;
}

// The leading space lets the result follow a table name directly, and an empty condition adds
// nothing.
QString comEspaco(const QString& condicao) {
  const QString c = condicao.trimmed();
  return c.isEmpty() ? QString() : QLatin1Char(' ') + c;
}

// A filter joined to the condition: after its where part, before its tail.
// `manterOrdem` keeps the condition's own order by.
QString condicaoComFiltro(const QString& condicao, const QString& filtro, bool manterOrdem, QString* cauda) {
  // Splits the condition in two: the where part is returned with a leading space, or empty, and
  // the tail goes out through `cauda` without one. For "where a=1 or b=2 order by c" and the
  // filter n like 'X%', it returns " where (a=1 or b=2) and n like 'X%'" and, without manterOrdem,
  // an empty tail.
  const QString c = condicao.trimmed();
  const int i = inicioCauda(c);
  QString filtros = i < 0 ? c : c.left(i).trimmed();
  QString resto = i < 0 ? QString() : c.mid(i).trimmed();
  // The caller then appends an order by of its own, and a select cannot have two.
  if (!manterOrdem && resto.startsWith(QLatin1String("order"), Qt::CaseInsensitive)) resto.clear();
  if (!manterOrdem) {
    // A group by followed by an order keeps only the group.
    const int ordem = int(resto.indexOf(QLatin1String("order by"), 0, Qt::CaseInsensitive));
    // "group by b order by c" becomes "group by b".
    if (ordem > 0) resto = resto.left(ordem).trimmed();
  }
  if (cauda) *cauda = resto;
  if (filtro.isEmpty()) return filtros.isEmpty() ? QString() : QLatin1Char(' ') + filtros;
  if (filtros.isEmpty()) return QStringLiteral(" where ") + filtro;
  // The condition's own terms are kept together, so that an "or" among them
  // cannot let rows past the filter.
  if (filtros.startsWith(QLatin1String("where"), Qt::CaseInsensitive))
    return QStringLiteral(" where (") + filtros.mid(5).trimmed() + QStringLiteral(") and ") + filtro;
  // A condition with no where, such as a join, must stand before the where that the filter brings.
  if (!filtros.contains(QLatin1String("where"), Qt::CaseInsensitive))
    return QLatin1Char(' ') + filtros + QStringLiteral(" where ") + filtro;
  return QLatin1Char(' ') + filtros + QStringLiteral(" and ") + filtro;
}

}  // namespace

// The quotes are part of the result, so callers add none: ANT gives 'ANT%'.
QString PadraoComecaCom(const QString& digitado) {
  return QLatin1Char('\'') + textoLike(digitado) + QStringLiteral("%'");
}

QString PadraoContem(const QString& digitado) {
  return QStringLiteral("'%") + textoLike(digitado) + QStringLiteral("%'");
}

bool CondicaoTem(const QString& condicao, const QString& palavra) {
  return condicao.contains(palavra, Qt::CaseInsensitive);
}

// True when the return column must be added to the select and kept out of sight. preencherGrade
// asks the same question with the same columns, so the column added here is the one it hides.
// Without a return column there is nothing to hide.
bool RetornoOcultoF3(const QString& retorno, const QStringList& colunas) {
  if (retorno.trimmed().isEmpty()) return false;
  for (const QString& c : colunas)
    if (c.trimmed().compare(retorno.trimmed(), Qt::CaseInsensitive) == 0) return false;
  return true;
}

// Builds the opening command and one for each further search box. For the columns nome and cidade,
// the return column codigo and the table Clientes without a condition, S1 is "select
// nome,cidade,codigo from clientes order by nome limit 0,50". S2 and S3 stay empty when their
// column is not given. Lista is kept for the narrowing commands.
ComandosPesquisaF3 MontarComandosF3(const QString& tabela, const QString& c1, const QString& c2, const QString& c3,
                                    const QString& extra, const QString& condicao, const QString& retorno) {
  ComandosPesquisaF3 r;
  r.Lista = c1;
  if (!c2.isEmpty()) r.Lista += QLatin1Char(',') + c2;
  // The extra column counts only along with a third one; the test for the hidden return column has
  // to follow the same rule.
  if (!c3.isEmpty()) {
    r.Lista += QLatin1Char(',') + c3;
    if (!extra.isEmpty()) r.Lista += QLatin1Char(',') + extra;
  }
  const bool oculto = RetornoOcultoF3(retorno, {c1, c2, c3, c3.isEmpty() ? QString() : extra});
  const QString comRetorno = oculto ? QLatin1Char(',') + retorno.trimmed() : QString();
  r.Lista += comRetorno;
  const QString t = tabela.toLower();
  const QString k = comEspaco(condicao);
  const bool temOrdem = CondicaoTem(condicao, QStringLiteral("order"));
  if (!c2.isEmpty()) {
    // This list leaves the extra column out, so the return column is tested against the three
    // alone: one that is also the extra column is already in Lista but has to be added here.
    QString lista2 = c1 + QLatin1Char(',') + c2;
    if (!c3.isEmpty()) lista2 += QLatin1Char(',') + c3;
    if (RetornoOcultoF3(retorno, {c1, c2, c3})) lista2 += QLatin1Char(',') + retorno.trimmed();
    r.S2 = QStringLiteral("select ") + lista2 + QStringLiteral(" from ") + t + k;
    if (!temOrdem) r.S2 += QStringLiteral(" order by ") + c2;
  }
  if (!c3.isEmpty()) {
    r.S3 = QStringLiteral("select ") + r.Lista + QStringLiteral(" from ") + t + k;
    if (!temOrdem && !CondicaoTem(condicao, QStringLiteral("group by"))) r.S3 += QStringLiteral(" order by ") + c3;
  }
  r.S1 = QStringLiteral("select ") + r.Lista + QStringLiteral(" from ") + t + k;
  // The condition's own order wins; a second order by would be an error. The limit has to come
  // last.
  if (!temOrdem) r.S1 += QStringLiteral(" order by ") + c1;
  r.S1 += QStringLiteral(" limit 0,50");
  return r;
}

// Narrows the list to the rows whose column starts with the typed text. For "where ativo=1 order
// by codigo", the column nome and AN, the text ends in "where (ativo=1) and nome like 'AN%' Order
// by nome limit 0,50". `vazio` drops the filter altogether, which also lists rows where the column
// is null; like '%' would leave those out.
QString ComandoDigitacaoF3(const QString& lista, const QString& tabela, const QString& condicao,
                           const QString& coluna, const QString& digitado, bool vazio) {
  const QString filtro = vazio ? QString() : coluna + QStringLiteral(" like ") + PadraoComecaCom(digitado);
  QString cauda;
  const QString k = condicaoComFiltro(condicao, filtro, false, &cauda);
  QString sql = QStringLiteral("select ") + lista + QStringLiteral(" from ") + tabela.toLower() + k;
  if (!cauda.isEmpty()) sql += QLatin1Char(' ') + cauda;
  return sql + QStringLiteral(" Order by ") + coluna + QStringLiteral(" limit 0,50");
}

QString ComandoAberturaCombo(const QString& tabela, const QString& coluna, const QString& condicao, bool distinto) {
  // A condition with a union is a whole select already, so table, column and `distinto` are not
  // used.
  if (CondicaoTem(condicao, QStringLiteral("union"))) return condicao.trimmed() + QStringLiteral(" limit 0,100");
  const QString d = distinto ? QStringLiteral(" distinct ") : QString();
  QString sql = QStringLiteral("select ") + d + coluna + QStringLiteral(" from ") + tabela.toLower() + comEspaco(condicao);
  if (!CondicaoTem(condicao, QStringLiteral("order"))) sql += QStringLiteral(" order by ") + coluna;
  return sql + QStringLiteral(" limit 0,100");
}

QString ComandoDigitacaoCombo(const QString& tabela, const QString& coluna, const QString& condicao, bool distinto,
                              const QString& digitado, bool vazio) {
  if (CondicaoTem(condicao, QStringLiteral("union"))) {
    QString sql = condicao.trimmed();
    // With nothing typed the condition's own '%' patterns stay as they are and match any text.
    if (vazio) return sql;
    // Both search spots of the condition, found before either is filled,
    // take the typed text (quoted and escaped): a pattern put in first is
    // never taken for the second spot.
    const QString padrao = PadraoComecaCom(digitado);
    const QLatin1String vaga("'%'");
    const qsizetype primeira = sql.indexOf(vaga);
    const qsizetype segunda = primeira < 0 ? -1 : sql.indexOf(vaga, primeira + vaga.size());
    // The second spot is filled first because the pattern may be longer than the three characters
    // it replaces: 'ANT%' has six and would shift a later spot by three. A condition with one spot
    // has just that one filled, and one with none comes back unchanged.
    if (segunda >= 0) sql.replace(segunda, vaga.size(), padrao);
    if (primeira >= 0) sql.replace(primeira, vaga.size(), padrao);
    return sql;
  }
  const QString d = distinto ? QStringLiteral(" distinct ") : QString();
  const QString filtro = vazio ? QString() : coluna + QStringLiteral(" like ") + PadraoComecaCom(digitado);
  QString cauda;
  const QString k = condicaoComFiltro(condicao, filtro, false, &cauda);
  QString sql = QStringLiteral("select ") + d + coluna + QStringLiteral(" from ") + tabela.toLower() + k;
  if (!cauda.isEmpty()) sql += QLatin1Char(' ') + cauda;
  return sql + QStringLiteral(" Order by ") + coluna + QStringLiteral(" limit 0,50");
}

namespace {
// For this module two of the commands below also bring the topics of a second one; the comparison
// is exact, letter case included.
const char* const kLumeNegro = "LUME NEGRO";
}

// The brackets hold the module alternatives together. As "and" binds tighter than "or", without
// them the topics of the module would come back for every context.
QString ComandoTopicoAjuda(const QString& contexto, const QString& modulo) {
  QString sql = QStringLiteral("select * from dicas where Contexto=") + TextoSql(contexto) +
                QStringLiteral(" and (Modulo='GERAL' or Modulo=") + TextoSql(modulo);
  if (modulo == QLatin1String(kLumeNegro)) sql += QStringLiteral(" or Modulo='FRENTE DE CAIXA'");
  return sql + QStringLiteral(") order by topico");
}

// The terms are joined by "or" alone, so no brackets are needed.
QString ComandoTopicosModulo(const QString& modulo) {
  QString sql = QStringLiteral("select * from dicas where Modulo=") + TextoSql(modulo);
  if (modulo == QLatin1String(kLumeNegro)) sql += QStringLiteral(" or Modulo='FRENTE DE CAIXA'");
  return sql + QStringLiteral(" or Modulo='GERAL' order by topico");
}

QString ComandoTopicoMestre(const QString& mestre) {
  return QStringLiteral("select * from dicas where Contexto=") + TextoSql(mestre) + QStringLiteral(" order by topico");
}

// Finds the text anywhere in the title or the description and leaves out topics with an empty
// title. The brackets keep that exclusion valid for both alternatives.
QString ComandoBuscaAjuda(const QString& digitado) {
  const QString p = PadraoContem(digitado);
  return QStringLiteral("select * from dicas where (Topico<>'') and (topico like ") + p + QStringLiteral(" or descricao like ") +
         p + QLatin1Char(')');
}

// `campo` goes in unquoted as the column to sort by. With `geral` the general topics are added and
// untitled ones left out; otherwise the module's own topics all come, untitled ones included.
QString ComandoMontagemOrdenada(const QString& modulo, const QString& campo, bool geral) {
  if (geral)
    return QStringLiteral("select * from dicas where (Modulo=") + TextoSql(modulo) +
           QStringLiteral(" or Modulo='Geral') and Topico<>'' order by ") + campo;
  return QStringLiteral("select * from dicas where Modulo=") + TextoSql(modulo) + QStringLiteral(" order by ") + campo;
}

// `campo` is a column name and goes in unquoted, while the typed text is matched anywhere in it.
QString ComandoMontagemColuna(const QString& campo, const QString& digitado) {
  return QStringLiteral("select * from dicas where ") + campo + QStringLiteral(" like ") + PadraoContem(digitado);
}

QString ComandoAssuntosVejaTambem(const QString& digitado) {
  return QStringLiteral("select * from dicas where contexto like ") + PadraoContem(digitado) +
         QStringLiteral(" order by contexto");
}
