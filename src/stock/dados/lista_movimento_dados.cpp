/*
 * Runs the SQL behind the movement lists and turns the results into cells, counts, marks and
 * margins. `Ler` opens a query and hands it to a `TListaLida`, whose cell getters move that
 * query's cursor to the requested row through `Linha`. Writes are built here but leave through
 * `executar`, and table names given by the caller pass through `TabelaSegura` before joining a
 * statement, while values are bound as parameters.
 */
#include "stock/dados/lista_movimento_dados.h"

#include "stock/dados/movimento_dados.h"
#include "stock/regras/teclas_movimento.h"

TListaLida TListaMovimentoDados::Ler(const QString& sql, const QStringList& campos) {
  auto q = std::make_shared<TConsulta>(&m_conexao);
  q->SetSQL(sql);
  q->Open();
  TListaLida r;
  r.Campos = campos;
  // Field positions once, not per row (the last of a repeated name wins).
  bool mesmos = campos == m_camposLidos && q->FieldCount() == m_nomesLidos.size();
  // The kept positions hold only if the column names match in the same order; a mere difference in
  // case just has them worked out again.
  for (int i = 0; mesmos && i < q->FieldCount(); ++i) mesmos = q->FieldInfo(i).Nome == m_nomesLidos.at(i);
  if (!mesmos) {
    m_camposLidos = campos;
    m_nomesLidos.clear();
    for (int i = 0; i < q->FieldCount(); ++i) m_nomesLidos << q->FieldInfo(i).Nome;
    m_posicoesLidas.clear();
    for (const QString& c : campos) {
      // Searches from the last column back: with columns codigo, nome, CODIGO, the field "Codigo"
      // gets position 2. Without a match `p` ends at -1, which the cell getters read as no value.
      int p = q->FieldCount() - 1;
      for (; p >= 0; --p) {
        const QString& nome = q->FieldInfo(p).Nome;
        if (nome.size() == c.size() && nome.compare(c, Qt::CaseInsensitive) == 0) break;
      }
      m_posicoesLidas << p;
    }
  }
  r.m_posicoes = m_posicoesLidas;
  // Copies of the result share this one query, and so one cursor.
  r.m_consulta = std::move(q);
  return r;
}

const TConsulta* TListaLida::Linha(int linha) const {
  // Rows count from 0 here but from 1 in the query: of 5 rows, row 4 becomes record 5 and row 5
  // gives null. The pointer is the same for every row, so a later call moves what an earlier
  // caller is reading.
  if (!m_consulta || linha < 0 || linha >= m_consulta->RecordCount()) return nullptr;
  m_consulta->SetRecNo(linha + 1);
  return m_consulta.get();
}

QVariant TListaLida::Valor(int linha, int coluna) const {
  const TConsulta* q = Linha(linha);
  // An unknown name gives -1 from `Coluna`, and it ends as an empty value here too.
  const int p = coluna >= 0 && coluna < m_posicoes.size() ? m_posicoes.at(coluna) : -1;
  return q && p >= 0 ? q->Fields(p).Value() : QVariant();
}

QString TListaLida::Texto(int linha, int coluna) const {
  const TConsulta* q = Linha(linha);
  const int p = coluna >= 0 && coluna < m_posicoes.size() ? m_posicoes.at(coluna) : -1;
  return q && p >= 0 ? q->Fields(p).AsString() : QString();
}

qint64 TListaMovimentoDados::Contar(const QString& sqlContagem) {
  if (sqlContagem.isEmpty()) return 0;
  TConsulta q(&m_conexao);
  q.SetSQL(sqlContagem);
  q.Open();
  return q.IsEmpty() ? 0 : q.Fields(0).AsInteger();
}

QString TListaMovimentoDados::StatusNfe(const QString& empresa, const QString& numero) {
  // The separator keeps pairs apart: "1" with "23" gives "1|23", "12" with "3" gives "12|3".
  const QString chave = empresa + QLatin1Char('|') + numero;
  if (const auto achado = m_status.constFind(chave); achado != m_status.constEnd()) return *achado;
  TConsulta q(&m_conexao);
  q.SetSQL(QStringLiteral("select autorizacao from danfe where empresa=:e and numero=:n order by recno desc limit 0,1"));
  q.ParamByName(QStringLiteral("e")) = empresa;
  q.ParamByName(QStringLiteral("n")) = numero;
  q.Open();
  const QString status = q.IsEmpty() ? QString() : q.Fields(0).AsString().toUpper();
  // An empty status is kept as well, so a document without a row is not queried again until
  // `EsquecerStatus`.
  m_status.insert(chave, status);
  return status;
}

QString TListaMovimentoDados::Conversao(const QString& tabelaItens, qint64 recno) {
  TConsulta q(&m_conexao);
  q.SetSQL(QStringLiteral("select converte from ") + TMovimentoDados::TabelaSegura(tabelaItens) +
           QStringLiteral(" where recno=:r"));
  q.ParamByName(QStringLiteral("r")) = recno;
  q.Open();
  return q.IsEmpty() ? QString() : q.Fields(0).AsString();
}

void TListaMovimentoDados::MarcarConversao(const QString& tabelaItens, qint64 recno, const QString& marca) {
  TConsulta q(&m_conexao);
  q.SetSQL(QStringLiteral("update ") + TMovimentoDados::TabelaSegura(tabelaItens) +
           QStringLiteral(" set converte=:m where recno=:r"));
  q.ParamByName(QStringLiteral("m")) = marca;
  q.ParamByName(QStringLiteral("r")) = recno;
  executar(q);
}

int TListaMovimentoDados::RecalcularMargens(const QString& tabelaItens, const QString& empresa, const QString& numero,
                                            int decimais) {
  const QString itens = TMovimentoDados::TabelaSegura(tabelaItens);
  TConsulta q(&m_conexao);
  // `distinct` yields a product once even when several lines carry it. Products with a zero or
  // null cost keep the margins they have. The fields are read by position below, so the column
  // order matters.
  q.SetSQL(QStringLiteral("select distinct e.recno, e.precovenda, e.precorevenda, e.precocusto from ") + itens +
           QStringLiteral(" i inner join estoque e on e.codigo=i.codigo and e.empresa=i.empresa where i.empresa=:e and "
                          "i.numero=:n and e.precocusto>0"));
  q.ParamByName(QStringLiteral("e")) = empresa;
  q.ParamByName(QStringLiteral("n")) = numero;
  q.Open();
  int alterados = 0;
  for (q.First(); !q.Eof(); q.Next()) {
    const double custo = q.Fields(3).AsFloat();
    TConsulta u(&m_conexao);
    u.SetSQL(QStringLiteral("update estoque set margemlucro=:m, margemlucrorevenda=:r where recno=:k"));
    u.ParamByName(QStringLiteral("m")) = RegrasTeclasMovimento::MargemTruncada(q.Fields(1).AsFloat(), custo, decimais);
    u.ParamByName(QStringLiteral("r")) = RegrasTeclasMovimento::MargemTruncada(q.Fields(2).AsFloat(), custo, decimais);
    u.ParamByName(QStringLiteral("k")) = q.Fields(0).AsInteger();
    executar(u);
    // Counts products written, even when the new margins equal the stored ones.
    ++alterados;
  }
  return alterados;
}
