/*
 * Looks up rows, fills lists from a column and copies rows between tables, all by building SQL
 * text and running it on the connection given or on the hub's own. Table names, column names and
 * conditions go into the SQL as the caller wrote them, apart from changes of case, while values
 * pass through `TextoSql` or `LiteralSql`. The free lookup by columns leaves its answer in global
 * return fields. The hub's methods work on queries the hub shares, so a call replaces what an
 * earlier one left there, and a query passed in as a source must not be the one the method opens.
 */
#include "shared/localizar.h"

#include <QComboBox>
#include <QListWidget>

#include "shared/carimbo_fiscal.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"

// The answer of the last `LocalizarCampos`, one column in each. The next call clears them all, so
// take the values out before searching again.
QString CampoRetorno1, CampoRetorno2, CampoRetorno3, CampoRetorno4, CampoRetorno5, CampoRetorno6, CampoRetorno7,
    CampoRetorno8, CampoRetorno9, CampoRetorno10, CampoRetorno11, CampoRetorno12, CampoRetorno13, CampoRetorno14,
    CampoRetorno15;

// Counts from 1. A number out of range is brought to the nearest end: 0 gives the first field and
// 20 the fifteenth.
QString& CampoRetorno(int i) {
  static QString* const campos[] = {&CampoRetorno1,  &CampoRetorno2,  &CampoRetorno3,  &CampoRetorno4,
                                   &CampoRetorno5,  &CampoRetorno6,  &CampoRetorno7,  &CampoRetorno8,
                                   &CampoRetorno9,  &CampoRetorno10, &CampoRetorno11, &CampoRetorno12,
                                   &CampoRetorno13, &CampoRetorno14, &CampoRetorno15};
  return *campos[qBound(1, i, 15) - 1];
}

namespace {

// Opens a query on a connection with the hub's query routine (table repair,
// retries and, when `mostrar`, its failure message).
bool abrir(TConsulta& consulta, TConexao& conexao, const QString& sql, bool mostrar) {
  // The hub must exist by now; unlike the log helper below, this does not check for it.
  return FormProceda->AbreQuery(consulta, &conexao, sql, mostrar);
}

void registrar(const QString& operacao, const QString& detalhe) {
  if (FormProceda) FormProceda->RegistraLog(operacao, detalhe);
}

QString igual(const QString& coluna, const QString& valor) { return coluna + QLatin1Char('=') + TextoSql(valor); }

bool ehRecno(const QString& coluna) { return coluna.compare(QLatin1String("recno"), Qt::CaseInsensitive) == 0; }

// "insert into TABELA (A,B) VALUES (va,vb)" from the source row's values of the
// target's columns (those the source lacks are left out).
QString insercao(const QString& tabela, const QStringList& destino, const TConsulta& origem,
                 const std::function<std::optional<QString>(const QString&)>& sobrepor = {}) {
  // The two lists grow together, so a name and its value keep the same place. For target columns
  // A, B and recno and a source that has just A, the statement names A alone.
  QStringList nomes, valores;
  for (const QString& c : destino) {
    if (ehRecno(c)) continue;
    std::optional<QString> v = sobrepor ? sobrepor(c) : std::nullopt;
    // An override wins over the source and also fills a column the source lacks. One that holds an
    // empty text still counts and writes that empty text.
    if (v) {
      valores << TextoSql(*v);
    } else {
      const auto campo = origem.FindField(c);
      if (!campo) continue;
      valores << LiteralSql(campo->Value());
    }
    nomes << c;
  }
  // An empty answer means there is nothing to insert; callers test for it before running the
  // statement.
  if (nomes.isEmpty()) return {};
  // The three texts go in with one `arg` call, so a value that itself contains "%1" or "%2" is not
  // taken for a place to fill, as it could be with chained calls.
  return QStringLiteral("insert into %1 (%2) VALUES (%3)").arg(tabela, nomes.join(QLatin1Char(',')),
                                                                valores.join(QLatin1Char(',')));
}

}  // namespace

void LocalizarCampos(const QString& tabela, TConexao& conexao, const QString& chave, const QString& valor,
                     const QString& colunas, const QString& extraDado, QString& resultado) {
  QString extra = extraDado.trimmed();
  if (!extra.isEmpty()) extra = (valor.isEmpty() ? QStringLiteral(" where ") : QStringLiteral(" and ")) + extra;
  // Cleared before the search, so a failed or empty one cannot leave an earlier row's values
  // behind. The other arguments must not be these fields themselves: they are references and would
  // be emptied before they are read.
  for (int i = 1; i <= 15; ++i) CampoRetorno(i).clear();
  resultado.clear();
  const QString tab = tabela.toLower();
  // Columns past the fifteenth are selected but not returned. The split is at every comma, so a
  // function call with commas inside would break into pieces that name no column.
  const QStringList nomes = colunas.split(QLatin1Char(',')).mid(0, 15);

  QString onde;
  bool avisar = false;
  // With no key the search takes the first row the extra condition allows.
  if (chave.isEmpty()) {
  } else if (valor.contains(QLatin1Char('%'))) {
    // A percent sign anywhere in the value turns the equality into a pattern match.
    onde = QStringLiteral(" where %1 like %2").arg(chave, TextoSql(valor));
  } else if (!chave.contains(QLatin1Char(';'))) {
    onde = QStringLiteral(" where ") + igual(chave, valor);
    avisar = true;
  } else {
    // Two keys: "codigo;loja" with "12;3" looks for codigo 12 and loja 3. A value without ";"
    // belongs to the second key, so "3" alone looks for loja 3.
    const QString k1 = chave.section(QLatin1Char(';'), 0, 0);
    const QString k2 = chave.section(QLatin1Char(';'), 1).left(40);
    const int p = valor.indexOf(QLatin1Char(';'));
    const QString v1 = p < 0 ? QString() : valor.left(p);
    const QString v2 = (p < 0 ? valor : valor.mid(p + 1)).left(100);
    // The key whose half is missing must be empty or null in the row. `LocalizarUnico` differs: it
    // leaves such a key out of the condition.
    const auto vazio = [](const QString& k) { return QStringLiteral("(%1='' or %1 is null)").arg(k); };
    if (!v1.isEmpty() && !v2.isEmpty())
      onde = QStringLiteral(" where %1 and %2").arg(igual(k1, v1), igual(k2, v2));
    else if (!v1.isEmpty())
      onde = QStringLiteral(" where %1 and %2").arg(igual(k1, v1), vazio(k2));
    else if (!v2.isEmpty())
      onde = QStringLiteral(" where %1 and %2").arg(igual(k2, v2), vazio(k1));
    else
      return;  // nothing to look for
  }
  const QString sql = QStringLiteral("select %1 from %2%3%4 limit 0,1").arg(colunas, tab, onde, extra);
  TConsulta c;
  if (!FormProceda->AbreQueryAviso(c, &conexao, sql, avisar) || c.Eof()) return;
  // Names and values are trimmed, so "a, b" works as a column list.
  for (int i = 0; i < nomes.size(); ++i) CampoRetorno(i + 1) = c.FieldByName(nomes[i].trimmed()).AsString().trimmed();
  resultado = CampoRetorno1;
}

bool LocalizarFree(TConsulta& consulta, TConexao& conexao, const QString& tabela, const QString& chaves,
                   const QString& valores, const QString& colunas, const QString& condicao, const QString& cauda,
                   bool mostrarErro) {
  // Cuts a text into at most three parts, at the first ";" and then at the first "|" after it:
  // "a;b|c" gives a, b and c. The first part is not trimmed, the others are.
  const auto partes = [](const QString& t) {
    QStringList r;
    const int pv = t.indexOf(QLatin1Char(';'));
    if (pv < 0) return QStringList{t};
    r << t.left(pv);
    const QString resto = t.mid(pv + 1);
    const int pb = resto.indexOf(QLatin1Char('|'));
    if (pb < 0) {
      r << resto.trimmed();
    } else {
      r << resto.left(pb).trimmed() << resto.mid(pb + 1).trimmed();
    }
    return r;
  };
  const QStringList ks = partes(chaves), vs = partes(valores);
  QStringList pares;
  // A pair with an empty side is dropped, and so are parts without a partner. Keys "a;b|c" with
  // values "1;|3" search by a and c alone.
  for (int i = 0; i < ks.size() && i < vs.size(); ++i)
    if (!vs[i].isEmpty() && !ks[i].isEmpty()) pares << igual(ks[i], vs[i]);
  const QString chave = pares.join(QStringLiteral(" and "));
  QString cond = condicao;
  // The condition may come with or without its own "where"; the word found anywhere in it, in any
  // case, counts as present.
  if (!cond.isEmpty() && !cond.toLower().contains(QLatin1String("where"))) cond = QStringLiteral(" where ") + cond;
  const QString tab = tabela.toLower();
  QString sql;
  if (!chave.isEmpty() && !cond.isEmpty())
    sql = QStringLiteral("select %1 from %2 %3 and %4 %5").arg(colunas, tab, cond, chave, cauda);
  else if (!chave.isEmpty())
    sql = QStringLiteral("select %1 from %2 where %3 %4").arg(colunas, tab, chave, cauda);
  else
    sql = QStringLiteral("select %1 from %2 %3 %4").arg(colunas, tab, cond, cauda);
  consulta.Close();
  consulta.SetSQL(QString());
  // The query is closed before it is moved to another connection.
  consulta.Connection = &conexao;
  try {
    consulta.SetSQL(sql);
    consulta.Open();
  } catch (const ErroBanco& e) {
    consulta.Close();
    // A missing table is not logged. On the local and temporary connections it is created again,
    // but this search still answers false: the caller must search once more to use the new table.
    if (e.Codigo != CodigoErro::TabelaInexistente) {
      registrar(QStringLiteral("localizar free"), sql + QLatin1Char('\n') + e.Mensagem);
    } else if (&conexao == &FormProceda->VarnelLocal) {
      FormProceda->RecriarTabela(QStringLiteral("loc\\") + tab, nullptr);
    } else if (&conexao == &FormProceda->Tmp) {
      FormProceda->RecriarTabela(QStringLiteral("tmp\\") + tab, FormProceda);
    }
    if (mostrarErro) MostrarMensagem(e.Mensagem, QStringLiteral("Atenção"), QStringLiteral("OK"));
    return false;
  }
  // On success the query stays open for the caller to read, even when it found no row and the
  // answer is false.
  return !consulta.IsEmpty();
}

void PreencherCombo(QComboBox* combo, TConexao& conexao, const QString& tabela, const QString& coluna,
                    const QString& condicao, const QString& direcao, bool brancoPrimeiro, bool limpar) {
  QString sql = QStringLiteral("select %1 from %2").arg(coluna, tabela.toLower());
  if (!condicao.isEmpty())
    sql += condicao.toLower().contains(QLatin1String("where")) ? QLatin1Char(' ') + condicao
                                                                : QStringLiteral(" where ") + condicao;
  // Lowers the whole statement, so quoted text inside the condition reaches the server in lower
  // case too.
  sql = (sql + QStringLiteral(" order by %1 %2").arg(coluna, direcao)).toLower();
  TConsulta c;
  if (!abrir(c, conexao, sql, true)) return;
  // Cleared after the query has opened, so a failure keeps the old items. The hub's
  // `PreencheCombo` clears first and is left empty by a failure.
  if (limpar) combo->clear();
  if (brancoPrimeiro) combo->addItem(QStringLiteral(" "));
  QString anterior;
  bool primeira = true;
  for (c.First(); !c.Eof(); c.Next()) {
    const QString v = c.Fields(0).AsString();
    // The order puts equal values side by side, so comparing with the previous one skips most
    // searches of the list. That search ignores case: after "Ana", "ANA" is not added. The
    // first-row flag lets an empty first value in, which would otherwise equal the empty starting
    // text.
    if ((primeira || v != anterior) && combo->findText(v, Qt::MatchFixedString) < 0) combo->addItem(v);
    anterior = v;
    primeira = false;
  }
}

bool CopiarRegistro(TConsulta& dados) {
  if (FormProceda) FormProceda->MemoApoio.clear();
  if (!dados.Connection || dados.Eof()) return false;
  // The query's Name must be the name of the table, since the copy is inserted there.
  const QString tabela = dados.Name.toLower();
  QStringList nomes, valores;
  for (int i = 0; i < dados.FieldCount(); ++i) {
    // The server's own column names, as they are: some hold the table's
    // name ("nomeempresa" of `empresa`).
    const QString nome = dados.FieldInfo(i).Nome.toLower();
    // The record number is left out, so the copy does not carry the number of the row it came
    // from.
    if (nome.isEmpty() || ehRecno(nome)) continue;
    nomes << nome;
    valores << LiteralSql(dados.Fields(i).Value());
  }
  if (nomes.isEmpty()) return false;
  const QString sql = QStringLiteral("insert into %1 (%2) VALUES (%3)")
                          .arg(tabela, nomes.join(QLatin1Char(',')), valores.join(QLatin1Char(',')));
  if (!ExecutaSql(sql, TCarimboFiscal::Inseridos(tabela), dados.Connection, true, true)) return false;
  dados.Open();
  // Leaves the query on its last row, which is the copy only if the query's order puts new rows at
  // the end.
  dados.Last();
  return true;
}

// ---------------------------------------------------------------------------
// Hub routines

bool TFormProceda::LocalizarUnico(TConsulta& consulta, const QString& tabela, const QString& chave,
                                  const QString& valor) {
  const QString tab = tabela.toLower();
  consulta.Close();
  consulta.SetSQL(QString());
  QString onde;
  if (!chave.contains(QLatin1Char(';'))) {
    onde = igual(chave, valor);
  } else {
    // A value without ";" goes to the first key here, the reverse of `LocalizarCampos`:
    // "codigo;loja" with "3" searches by codigo. With both halves empty the answer is false and
    // the query stays closed.
    const QString k1 = chave.section(QLatin1Char(';'), 0, 0), k2 = chave.section(QLatin1Char(';'), 1).trimmed();
    const QString v1 = valor.section(QLatin1Char(';'), 0, 0), v2 = valor.section(QLatin1Char(';'), 1).trimmed();
    if (!v1.isEmpty() && !v2.isEmpty())
      onde = igual(k1, v1) + QStringLiteral(" and ") + igual(k2, v2);
    else if (!v1.isEmpty())
      onde = igual(k1, v1);
    else if (!v2.isEmpty())
      onde = igual(k2, v2);
    else
      return false;
  }
  const QString sql = QStringLiteral("select * from %1 where %2").arg(tab, onde);
  try {
    consulta.SetSQL(sql);
    consulta.Open();
  } catch (const ErroBanco& e) {
    // A failure is logged without a message and answered like a search that found nothing. The
    // query's own connection is used, so it must be set before the call.
    RegistraLog(QStringLiteral("localizar unico"), sql + QLatin1Char('\n') + e.Mensagem);
    return false;
  }
  return !consulta.IsEmpty();
}

void TFormProceda::PreencheCombo(QComboBox* combo, TConexao& conexao, const QString& tabela, const QString& coluna,
                                 const QString& condicao, bool limpar) {
  // This one text is a switch, not a condition: it changes how the items are written and adds no
  // "where".
  const bool maiuscula = condicao == QLatin1String("Primeira Maiuscula");
  QString sql = QStringLiteral("select distinct %1 from %2").arg(coluna, tabela.toLower());
  if (!condicao.isEmpty() && !maiuscula) sql += QStringLiteral(" where ") + condicao;
  sql = (sql + QStringLiteral(" order by ") + coluna).toLower();
  if (limpar) combo->clear();
  if (!abrir(QueryRede, conexao, sql, true)) return;
  for (QueryRede.First(); !QueryRede.Eof(); QueryRede.Next()) {
    QString v = QueryRede.Fields(0).AsString();
    if (maiuscula) v = PrimeiraMaiuscula(v);
    // Items already in the list are not checked, so filling without `limpar` can repeat them.
    combo->addItem(v);
  }
  QueryRede.Close();
}

void TFormProceda::PreencheCheckList(QListWidget* lista, TConexao& conexao, const QString& tabela,
                                     const QString& coluna, const QString& condicao, bool marcado) {
  QString sql = QStringLiteral("select distinct %1 from %2").arg(coluna, tabela.toLower());
  if (!condicao.isEmpty()) sql += QStringLiteral("  where ") + condicao;
  if (!abrir(QueryAs, conexao, sql, true)) return;
  int n = 0;
  for (QueryAs.First(); !QueryAs.Eof(); QueryAs.Next(), ++n) {
    const QString v = QueryAs.Fields(0).AsString();
    // A value already in the list, compared exactly, gets no second item. A new item is appended
    // and owned by the list it is built with.
    if (lista->findItems(v, Qt::MatchExactly).isEmpty()) {
      auto* item = new QListWidgetItem(v, lista);
      item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    }
    if (QListWidgetItem* item = lista->item(n)) item->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
  }
  QueryAs.Close();
}

bool TFormProceda::ExisteNaLista(const QListWidget* lista, const QString& texto) {
  // Both sides go through the same two functions, so differences of case or spacing that these
  // remove do not count.
  const auto normal = [](const QString& t) { return TiraEspacos(TextoMaiusculo(t)); };
  const QString alvo = normal(texto);
  for (int i = 0; i < lista->count(); ++i)
    if (normal(lista->item(i)->text()) == alvo) return true;
  return false;
}

void TFormProceda::CopiaRegistro(TConsulta& origem, TConexao& conexao, const QString& tabela,
                                 const QString& condicao) {
  const QString tab = tabela.toLower();
  // The condition is required, as it always follows "where". It decides between the two outcomes:
  // no row found inserts the source's current row, otherwise one found row is updated.
  if (!abrir(Query1, conexao, QStringLiteral("select * from %1 where %2").arg(tab, condicao), false)) return;
  if (Query1.IsEmpty()) {
    const QString sql = insercao(tab, Query1.FieldNames(), origem);
    if (!sql.isEmpty()) conexao.Executar(sql);
    return;
  }
  QStringList atribuicoes;
  for (const QString& c : Query1.FieldNames()) {
    if (ehRecno(c)) continue;
    // Columns the source lacks are not named, so they keep their present values.
    if (const auto campo = origem.FindField(c)) atribuicoes << c + QLatin1Char('=') + LiteralSql(campo->Value());
  }
  if (atribuicoes.isEmpty()) return;
  // The first row the condition selects: by its record number when it has one.
  const auto recno = Query1.FindField(QStringLiteral("recno"));
  // The condition may match several rows. The record number pins the update to the first one read;
  // without that column "limit 1" holds it to a single row.
  const QString onde = recno ? igual(QStringLiteral("recno"), recno->AsString()) : condicao + QStringLiteral(" limit 1");
  conexao.Executar(QStringLiteral("update %1 set %2 where %3").arg(tab, atribuicoes.join(QLatin1Char(',')), onde));
}

bool TFormProceda::CopiarRegistros(TConsulta& origem, TConexao& conexao, const QString& tabela,
                                   const QString& colunaA, const QString& valorA, const QString& colunaB,
                                   const QString& valorB, const QString& modo) {
  const QString tab = tabela.toLower();
  // Opened just for the target's column names, which decide what is copied; the row itself is not
  // used.
  if (!abrir(Query1, conexao, QStringLiteral("select * from %1 limit 0,1").arg(tab), true)) return true;
  const QStringList destino = Query1.FieldNames();
  Query1.Close();
  // An empty column name turns its override off. With colunaA "loja" and valorA "2", each copied
  // row gets 2 in loja whatever the source holds. If both name the same column, the first wins.
  const auto sobrepor = [&](const QString& c) -> std::optional<QString> {
    if (!colunaA.isEmpty() && c.compare(colunaA, Qt::CaseInsensitive) == 0) return valorA;
    if (!colunaB.isEmpty() && c.compare(colunaB, Qt::CaseInsensitive) == 0) return valorB;
    return std::nullopt;
  };
  const auto copiarAtual = [&] {
    const QString sql = insercao(tab, destino, origem, sobrepor);
    if (!sql.isEmpty()) conexao.Executar(sql);
  };
  // Mode "1" copies the row the source stands on and does not move it. Any other mode starts again
  // from the first row and leaves the source at its end.
  if (modo == QLatin1String("1")) {
    if (!origem.Eof()) copiarAtual();
    return true;
  }
  for (origem.First(); !origem.Eof(); origem.Next()) copiarAtual();
  return true;
}

void TFormProceda::CopiaTabelaTmpRede(const QString& origem, const QString& destino, const QString& condicao) {
  QString sql = QStringLiteral("select * from ") + origem.toLower();
  if (!condicao.isEmpty()) sql += QStringLiteral(" where ") + condicao;
  // The source is opened first, and if that fails the target is not tried. The second query serves
  // to read the target's column names.
  if (!abrir(Query1, Tmp, sql.toLower(), false) ||
      !abrir(Query2, VarnelRede, QStringLiteral("select * from %1 limit 0,1").arg(destino.toLower()), false)) {
    Query1.Close();
    return;
  }
  const QStringList colunas = Query2.FieldNames();
  Query2.Close();
  // Rows are added to what the target already holds; nothing is cleared first, so a second run
  // inserts them again.
  for (Query1.First(); !Query1.Eof(); Query1.Next()) {
    const QString ins = insercao(destino.toLower(), colunas, Query1);
    if (!ins.isEmpty()) VarnelRede.Executar(ins);
  }
  Query1.Close();
}

// Passes the search on to the service set in `Vizinhos()`; with none set the call does nothing.
void TFormProceda::PesquisaF3(const ArgumentosPesquisaF3& argumentos) {
  if (Vizinhos().PesquisaF3) Vizinhos().PesquisaF3(argumentos);
}

void TFormProceda::PesquisaCombo(const ArgumentosPesquisaCombo& argumentos) {
  if (Vizinhos().PesquisaCombo) Vizinhos().PesquisaCombo(argumentos);
}
