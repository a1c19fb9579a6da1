/*
 * Builds its statements at run time from the table and column names the caller gives; just the
 * friends' insert and delete fix their table, `amigos`. A read turns each row into a map keyed by
 * lower-case column name, with the record number kept apart as well. The writes take their values
 * back out of such a map through `ValorAgenda`. They run inside `RepetirEscrita`, on the
 * connection it hands over, while the read uses `m_conexao` directly.
 */
#include "crm/dados/agenda_telefones_dados.h"

#include <QDate>

#include "parties/dados/linha_dados.h"
#include "platform/banco.h"
#include "shared/escrita_rede.h"

namespace {
// A date column of the book ("nascimento" of the friends) goes as a date or null.
QVariant ValorAgenda(const QString& coluna, const QString& texto) {
  // Other columns go as the text they hold. A birth date must be a real day in this format:
  // "31/02/1990" or an empty text gives an invalid QDate and is stored as null.
  if (coluna.compare(QLatin1String("nascimento"), Qt::CaseInsensitive) != 0) return texto;
  const QDate d = QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
  return d.isValid() ? QVariant(d) : QVariant();
}
}  // namespace

std::vector<TLinhaCadastro> TAgendaTelefonesDados::Listar(const QString& tabela, const QString& condicao,
                                                          const QVariantList& valores, const QString& ordem,
                                                          int limite) {
  TConsulta q(&m_conexao);
  QString sql = QStringLiteral("select * from ") + tabela;
  if (!condicao.isEmpty()) sql += QStringLiteral(" where ") + condicao;
  if (!ordem.isEmpty()) sql += QStringLiteral(" order by ") + ordem;
  // A limit of zero or less reads all the rows.
  if (limite > 0) sql += QStringLiteral(" limit 0,") + QString::number(limite);
  // The `?` marks become named parameters.
  int n = 0;
  QString comNomes;
  // The marks are numbered from left to right, so "a=? and b like ?" becomes "a=:p0 and b like
  // :p1" and `valores[0]` goes to the first. Each `?` in the text counts, so the condition must
  // carry as many as there are values, and none inside a quoted literal.
  for (QChar c : sql) comNomes += c == QLatin1Char('?') ? QStringLiteral(":p%1").arg(n++) : QString(c);
  q.SetSQL(comNomes);
  for (int i = 0; i < valores.size(); ++i) q.ParamByName(QStringLiteral("p%1").arg(i)) = valores[i];
  q.Open();
  // The columns by position, their lower-case names and the record
  // number's place found once; a date comes as "dd/mm/yyyy" (its text).
  QStringList nomes = q.FieldNames();
  int recno = -1;
  for (int i = 0; i < nomes.size(); ++i) {
    nomes[i] = nomes[i].toLower();
    if (recno < 0 && nomes[i] == QLatin1String("recno")) recno = i;
  }
  std::vector<TLinhaCadastro> linhas;
  linhas.reserve(size_t(q.RecordCount()));
  for (q.First(); !q.Eof(); q.Next()) {
    TLinhaCadastro& l = linhas.emplace_back();
    for (int i = 0; i < nomes.size(); ++i) {
      const TCampo c = q.Fields(i);
      if (i == recno) l.Recno = c.AsInteger();
      l.Campos.insert(nomes[i], c.AsString());
    }
  }
  return linhas;
}

int TAgendaTelefonesDados::Gravar(const QString& tabela, qint64 recno, const QStringList& colunas,
                                  const TLinhaCadastro& linha, const QString& colunaNome, const QString& nomeAntigo) {
  return RepetirEscrita([&](EscritaRede& escrita) {
    QStringList sets;
    // Parameters are named by position, and the loop that binds them below must walk `colunas` in
    // the same order. The list needs at least one column for the "set" to be valid.
    for (int i = 0; i < colunas.size(); ++i) sets << colunas[i] + QStringLiteral("=:c%1").arg(i);
    QString sql = QStringLiteral("update ") + tabela + QStringLiteral(" set ") + sets.join(QLatin1Char(',')) +
                  QStringLiteral(" where recno=:r");
    // The old name guards against a correction made meanwhile: if the row no longer holds it,
    // nothing matches and the result is 0.
    if (!colunaNome.isEmpty()) sql += QStringLiteral(" and ") + colunaNome + QStringLiteral("=:antigo");
    TConsulta q(&escrita.Conexao());
    q.SetSQL(sql);
    for (int i = 0; i < colunas.size(); ++i)
      q.ParamByName(QStringLiteral("c%1").arg(i)) = ValorAgenda(colunas[i], linha.Valor(colunas[i]));
    q.ParamByName(QStringLiteral("r")) = recno;
    if (!colunaNome.isEmpty()) q.ParamByName(QStringLiteral("antigo")) = nomeAntigo;
    return int(escrita.Executar(q));
  });
}

qint64 TAgendaTelefonesDados::IncluirAmigo(const TLinhaCadastro& amigo, const QStringList& colunas) {
  return RepetirEscrita([&](EscritaRede& escrita) {
    QStringList marcas;
    for (int i = 0; i < colunas.size(); ++i) marcas << QStringLiteral(":c%1").arg(i);
    TConsulta q(&escrita.Conexao());
    q.SetSQL(QStringLiteral("insert into amigos (") + colunas.join(QLatin1Char(',')) + QStringLiteral(") values (") +
             marcas.join(QLatin1Char(',')) + QLatin1Char(')'));
    for (int i = 0; i < colunas.size(); ++i)
      q.ParamByName(QStringLiteral("c%1").arg(i)) = ValorAgenda(colunas[i], amigo.Valor(colunas[i]));
    escrita.Executar(q);
    return qint64(escrita.UltimoId());
  });
}

void TAgendaTelefonesDados::ExcluirAmigo(qint64 recno) {
  RepetirEscrita([&](EscritaRede& escrita) {
    TConsulta q(&escrita.Conexao());
    q.SetSQL(QStringLiteral("delete from amigos where recno=:r"));
    q.ParamByName(QStringLiteral("r")) = recno;
    escrita.Executar(q);
  });
}
