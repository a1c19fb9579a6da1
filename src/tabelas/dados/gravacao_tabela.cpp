/*
 * Builds the insert, update and delete statements of a table and runs them as one unit. The
 * writing methods turn their arguments into a list of commands, with values bound by position as
 * :v0, :v1 and so on, and hand it to executar, which picks the replicated write or a local
 * transaction. Table names, columns and extra conditions are joined into the text as they come.
 * The lookups read on the same connection, and some writes use them first to leave out tables the
 * database does not have.
 */
#include "tabelas/dados/gravacao_tabela.h"

#include <QSet>
#include <QStringList>

#include "platform/banco.h"
#include "shared/escrita_rede.h"

// Conferir runs inside the write and before the first statement in both branches, so a throw from
// it stops the write with no statement run. The order of the commands matters, as the result comes
// from the first one alone.
quint64 TGravacaoTabela::executar(const std::vector<Comando>& comandos, qint64* novo) {
  // The first statement's rows and new record number are the answer.
  quint64 afetadas = 0;
  // The notices of the statements, hidden once they ran (or failed).
  bool avisou = false;
  const auto avisar = [this, &avisou](const Comando& c) {
    if (c.Aviso.isEmpty() || !Aviso) return;
    Aviso(c.Aviso);
    avisou = true;
  };
  // Runs on a throw as well as on a normal return. It holds a reference to avisou and so must be
  // declared after it.
  struct Esconder {
    std::function<void()> f;
    ~Esconder() { f(); }
  } esconder{[this, &avisou] {
    if (avisou && Aviso) Aviso(QString());
  }};
  // The position in Valores gives the parameter its number; the column name beside the value is
  // not used here. A record number of 0 means the statement has no :recno, so a command that names
  // :recno needs a nonzero one.
  const auto preparar = [](TConsulta& consulta, const Comando& c) {
    consulta.SetSQL(c.Sql);
    for (size_t i = 0; i < c.Valores.size(); ++i)
      consulta.ParamByName(QStringLiteral("v") + QString::number(i)) = c.Valores[i].second;
    if (c.Recno) consulta.ParamByName(QStringLiteral("recno")) = c.Recno;
  };
  if (m_rede) {
    // The results are assigned, not added up, so a body run again leaves the answer of its last
    // run.
    RepetirEscrita([&](EscritaRede& escrita) {
      if (Conferir) Conferir();
      for (size_t i = 0; i < comandos.size(); ++i) {
        TConsulta comando(&m_conexao);
        preparar(comando, comandos[i]);
        avisar(comandos[i]);
        const quint64 n = escrita.Executar(comando, comandos[i].Carimbo);
        if (i == 0) {
          afetadas = n;
          // Read right after the first statement, before a later one can replace the connection's
          // last id.
          if (novo) *novo = qint64(escrita.UltimoId());
        }
      }
    });
  } else {
    TTransacao transacao(m_conexao);
    if (Conferir) Conferir();
    for (size_t i = 0; i < comandos.size(); ++i) {
      TConsulta comando(&m_conexao);
      preparar(comando, comandos[i]);
      avisar(comandos[i]);
      // The local branch sends the finished text straight to the connection; the command's Carimbo
      // is used only by the network branch.
      const quint64 n = m_conexao.Executar(comando.TextoFinal());
      if (i == 0) {
        afetadas = n;
        if (novo) *novo = qint64(m_conexao.LastInsertId());
      }
    }
    // Reached only when every statement ran; a throw above leaves the block unconfirmed.
    transacao.Confirmar();
  }
  return afetadas;
}

// Values for nome and preco give "(nome,preco) values (:v0,:v1)". The number returned is the id
// the connection reports for this insert.
qint64 TGravacaoTabela::Inserir(const QString& tabela, const ValoresLinha& valores) {
  QStringList colunas, parametros;
  for (size_t i = 0; i < valores.size(); ++i) {
    colunas << valores[i].first;
    parametros << QStringLiteral(":v") + QString::number(i);
  }
  qint64 novo = 0;
  executar({{QStringLiteral("insert into ") + tabela + QStringLiteral(" (") + colunas.join(QLatin1Char(',')) +
                 QStringLiteral(") values (") + parametros.join(QLatin1Char(',')) + QLatin1Char(')'),
             valores, 0, QString(), TCarimboFiscal::Inseridos(tabela)}},
           &novo);
  return novo;
}

// The row's own update goes first and the renames follow in the same write, so the key and the
// columns that refer to it change together.
void TGravacaoTabela::Alterar(const QString& tabela, qint64 recno, const ValoresLinha& valores,
                              const std::vector<TColunaReferencia>& renomear, const QString& antigo,
                              const QString& novo, bool sempre) {
  // An empty old key never renames, even with sempre, since it would match every row left blank.
  // From "A" to "A" renames only with sempre.
  const bool renomeia = !antigo.isEmpty() && (antigo != novo || sempre);
  // Returns before any write begins, so Conferir does not run either.
  if (valores.empty() && !renomeia) return;
  std::vector<Comando> comandos;
  QStringList partes;
  for (size_t i = 0; i < valores.size(); ++i) partes << valores[i].first + QStringLiteral("=:v") + QString::number(i);
  if (!valores.empty())
    comandos.push_back({QStringLiteral("update ") + tabela + QStringLiteral(" set ") + partes.join(QLatin1Char(',')) +
                            QStringLiteral(" where recno=:recno"),
                        valores, recno, QString(), TCarimboFiscal::Registros(tabela, {recno})});
  // A table this installation does not have keeps nothing to rename (the
  // tables asked for in one read).
  QStringList referidas;
  // Without a rename the list stays empty and the lookup below returns without a query.
  if (renomeia)
    for (const TColunaReferencia& r : renomear) referidas << r.Tabela;
  const QSet<QString> existentes = TabelasExistentes(referidas);
  if (renomeia)
    for (const TColunaReferencia& r : renomear)
      if (existentes.contains(r.Tabela.toLower())) {
        // The old value is :v1 because :v0 is the new one in the set part. Renaming grupo from "A"
        // to "B" gives "set grupo=:v0 where grupo=:v1" with v0 "B" and v1 "A". The stamp reuses
        // this condition, so it must name the same v1.
        const QString condicao = r.Coluna + QStringLiteral("=:v1") +
                                 (r.Condicao.isEmpty() ? QString() : QStringLiteral(" and ") + r.Condicao);
        comandos.push_back({QStringLiteral("update ") + r.Tabela + QStringLiteral(" set ") + r.Coluna +
                                QStringLiteral("=:v0 where ") + condicao,
                            {{r.Coluna, novo}, {r.Coluna, antigo}},
                            0,
                            r.Aviso,
                            // The rows renamed, named before the new value replaced the old.
                            TCarimboFiscal::Antes(r.Tabela, condicao, {{QStringLiteral("v1"), antigo}})});
      }
  if (!comandos.empty()) executar(comandos, nullptr);
}

// The set values come first in the numbering and the conditions continue it: two values and one
// condition use :v0 and :v1 to set and :v2 to match. Both lists need at least one entry for the
// statement to be complete, and a null in onde matches no row.
void TGravacaoTabela::AtualizarOnde(const QString& tabela, const ValoresLinha& valores, const ValoresLinha& onde) {
  ValoresLinha todos = valores;
  todos.insert(todos.end(), onde.begin(), onde.end());
  QStringList partes, condicoes;
  for (size_t i = 0; i < todos.size(); ++i)
    (i < valores.size() ? partes : condicoes) << todos[i].first + QStringLiteral("=:v") + QString::number(i);
  // The stamp gets only the condition's parameters, under the numbers they have in the full
  // statement, because it shares the condition text.
  TCarimboFiscal::Colunas nomeadas;
  for (size_t i = valores.size(); i < todos.size(); ++i)
    nomeadas.emplace_back(QStringLiteral("v") + QString::number(i), todos[i].second);
  executar({{QStringLiteral("update ") + tabela + QStringLiteral(" set ") + partes.join(QLatin1Char(',')) +
                 QStringLiteral(" where ") + condicoes.join(QStringLiteral(" and ")),
             todos, 0, QString(),
             TCarimboFiscal::Antes(tabela, condicoes.join(QStringLiteral(" and ")), nomeadas)}},
           nullptr);
}

// The checks are part of the delete itself, so testing the references and removing the row are one
// statement. False covers both a row already gone and a key still held. An empty chave skips the
// checks.
bool TGravacaoTabela::Excluir(const QString& tabela, qint64 recno, const std::vector<TColunaReferencia>& impede,
                              const QString& chave) {
  QString sql = QStringLiteral("delete from ") + tabela + QStringLiteral(" where recno=:recno");
  ValoresLinha valores;
  QStringList referidas;
  if (!chave.isEmpty())
    for (const TColunaReferencia& r : impede) referidas << r.Tabela;
  const QSet<QString> existentes = TabelasExistentes(referidas);
  if (!chave.isEmpty())
    for (const TColunaReferencia& r : impede)
      // The table's own rows are looked at before (a removal cannot read
      // the table it removes from).
      if (r.Tabela.compare(tabela, Qt::CaseInsensitive) != 0 && existentes.contains(r.Tabela.toLower())) {
        sql += QStringLiteral(" and not exists (select 1 from ") + r.Tabela + QStringLiteral(" where ") + r.Coluna +
               QStringLiteral("=:v0") + (r.Condicao.isEmpty() ? QString() : QStringLiteral(" and ") + r.Condicao) +
               QLatin1Char(')');
        // Every subquery compares with the same :v0, so the key is bound once, and not at all when
        // no subquery was added.
        if (valores.empty()) valores.emplace_back(r.Coluna, chave);
      }
  return executar({{sql, valores, recno}}, nullptr) > 0;
}

void TGravacaoTabela::ExcluirVazias(const QString& tabela, const QString& coluna) {
  executar({{QStringLiteral("delete from ") + tabela + QStringLiteral(" where ") + coluna + QStringLiteral("='' or ") +
                 coluna + QStringLiteral(" is null"),
             {}}},
           nullptr);
}

// The sum goes through Primeiro as the returned expression; with no matching row coalesce makes it
// 0. At least one column is needed to form the where.
double TGravacaoTabela::Somar(const QString& tabela, const QString& coluna, const QStringList& colunas,
                              const QStringList& valores) {
  return Primeiro(tabela, QStringLiteral("coalesce(sum(") + coluna + QStringLiteral("),0)"), colunas, valores).toDouble();
}

void TGravacaoTabela::ExcluirGrupo(const QString& tabela, const QString& coluna, const QString& valor) {
  executar({{QStringLiteral("delete from ") + tabela + QStringLiteral(" where ") + coluna + QStringLiteral("=:v0"),
             {{coluna, valor}}}},
           nullptr);
}

// Names are compared and returned in lower case, so callers must look them up that way. "Itens"
// and "itens" take one marker, and an empty list returns without a query.
QSet<QString> TGravacaoTabela::TabelasExistentes(const QStringList& tabelas) {
  QSet<QString> existentes;
  QStringList nomes;
  for (const QString& t : tabelas)
    if (!nomes.contains(t.toLower())) nomes << t.toLower();
  if (nomes.isEmpty()) return existentes;
  QStringList marcas;
  for (int i = 0; i < nomes.size(); ++i) marcas << QStringLiteral(":v") + QString::number(i);
  TConsulta consulta(&m_conexao);
  consulta.SetSQL(QStringLiteral("select lower(table_name) from information_schema.tables where "
                                 "table_schema=database() and table_name in (") +
                  marcas.join(QLatin1Char(',')) + QLatin1Char(')'));
  for (int i = 0; i < nomes.size(); ++i) consulta.ParamByName(QStringLiteral("v") + QString::number(i)) = nomes[i];
  consulta.Open();
  for (; !consulta.Eof(); consulta.Next()) existentes.insert(consulta.Fields(0).AsString());
  return existentes;
}

bool TGravacaoTabela::ExisteTabela(const QString& tabela) {
  TConsulta consulta(&m_conexao);
  consulta.SetSQL(QStringLiteral(
      "select count(*) from information_schema.tables where table_schema=database() and table_name=:v0"));
  consulta.ParamByName(QStringLiteral("v0")) = tabela.toLower();
  consulta.Open();
  return !consulta.Eof() && consulta.Fields(0).AsInteger() > 0;
}

// Reads no rows: limit 0 still brings the column list. The table itself must exist for the read to
// open.
bool TGravacaoTabela::ExisteColuna(const QString& tabela, const QString& coluna) {
  TConsulta consulta(&m_conexao);
  consulta.SetSQL(QStringLiteral("select * from ") + tabela + QStringLiteral(" limit 0"));
  consulta.Open();
  for (int c = 0; c < consulta.FieldCount(); ++c)
    if (consulta.FieldInfo(c).Nome.compare(coluna, Qt::CaseInsensitive) == 0) return true;
  return false;
}

// With columns a and b and values "x" and "", the where reads "a=:v0 and coalesce(b,'')=:v1"; a
// value missing from the list counts as empty. No order is given, so when several rows match, the
// server decides which one answers.
QString TGravacaoTabela::Primeiro(const QString& tabela, const QString& retorno, const QStringList& colunas,
                                  const QStringList& valores, const QString& condicao, qint64 recno) {
  // An empty text is also a column never filled.
  QStringList condicoes;
  for (int i = 0; i < colunas.size(); ++i)
    condicoes << (valores.value(i).isEmpty() ? QStringLiteral("coalesce(") + colunas[i] + QStringLiteral(",'')=:v")
                                             : colunas[i] + QStringLiteral("=:v")) +
                     QString::number(i);
  if (!condicao.isEmpty()) condicoes << condicao;
  TConsulta consulta(&m_conexao);
  consulta.SetSQL(QStringLiteral("select ") + retorno + QStringLiteral(" from ") + tabela + QStringLiteral(" where ") +
                  condicoes.join(QStringLiteral(" and ")) + QStringLiteral(" limit 1"));
  for (int i = 0; i < colunas.size(); ++i) consulta.ParamByName(QStringLiteral("v") + QString::number(i)) = valores.value(i);
  // recno is bound only when the condition names it and is otherwise ignored.
  if (condicao.contains(QLatin1String(":recno"))) consulta.ParamByName(QStringLiteral("recno")) = recno;
  consulta.Open();
  // A null string means no row matched; a row whose value is null or empty gives an empty string
  // that is not null. Callers tell the two apart with isNull, not isEmpty.
  if (consulta.Eof()) return QString();
  const QString v = consulta.Fields(0).AsString();
  return v.isNull() ? QStringLiteral("") : v;
}
