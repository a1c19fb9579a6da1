/*
 * Reads a product's serial numbers, and lists, checks, writes and deletes its alternate codes. The
 * check and the write are separate calls: `Gravar` tests nothing itself, so `Verificar` has to
 * come first and return `Nenhuma`. Each write adds its final text to `Escritos` once it has run,
 * so a statement that throws is not listed.
 */
#include "stock/dados/codigos_produto_dados.h"

#include <QStringList>

#include "platform/banco.h"
#include "stock/dados/clonagem_dados.h"

std::vector<TSerieProduto> SeriesDoProduto(TConexao& rede, const QString& empresa, const QString& codigo) {
  TConsulta q(&rede);
  q.SetSQL(QStringLiteral("select codigobarra,numero from serie where empresa=:empresa and codigo=:codigo "
                          "order by empresa,codigo,codigobarra"));
  q.ParamByName(QStringLiteral("empresa")) = empresa;
  q.ParamByName(QStringLiteral("codigo")) = codigo;
  q.Open();
  std::vector<TSerieProduto> r;
  for (; !q.Eof(); q.Next()) r.push_back({q.Fields(0).AsString(), q.Fields(1).AsString()});
  return r;
}

std::vector<TReferenciaProduto> TReferenciasProduto::Listar() {
  TConsulta q(&m_rede);
  q.SetSQL(QStringLiteral("select recno,codigobarra from estoquereferencia where id_estoque=:id order by codigobarra"));
  q.ParamByName(QStringLiteral("id")) = m_idEstoque;
  q.Open();
  std::vector<TReferenciaProduto> r;
  for (; !q.Eof(); q.Next()) r.push_back({q.Fields(0).AsInteger(), q.Fields(1).AsString()});
  return r;
}

// True when the query finds a row. `recno` is bound only if the text has that parameter, as two of
// the three queries in `Verificar` do not.
bool TReferenciasProduto::existe(const QString& sql, const QString& codigo, qint64 recno) {
  TConsulta q(&m_rede);
  q.SetSQL(sql);
  q.ParamByName(QStringLiteral("codigo")) = codigo;
  if (sql.contains(QLatin1String(":recno"))) q.ParamByName(QStringLiteral("recno")) = recno;
  q.Open();
  return !q.IsEmpty();
}

// The first match decides: a code that is both a product code and a supplier code gives
// `CodigoProduto`. Blanks alone count as empty, but the searches use the code as typed, untrimmed.
TRecusaReferencia TReferenciasProduto::Verificar(const QString& codigo, qint64 recno) {
  if (codigo.trimmed().isEmpty()) return TRecusaReferencia::Vazio;
  if (existe(QStringLiteral("select recno from estoque where codigo=:codigo limit 1"), codigo))
    return TRecusaReferencia::CodigoProduto;
  if (existe(QStringLiteral("select recno from estoque where codigofornecedor=:codigo limit 1"), codigo))
    return TRecusaReferencia::CodigoFornecedor;
  // Leaving out the row being edited lets it be saved again with its code unchanged. For a new row
  // `recno` is 0, which leaves out no stored row.
  if (existe(QStringLiteral("select recno from estoquereferencia where codigobarra=:codigo and recno<>:recno limit 1"),
             codigo, recno))
    return TRecusaReferencia::Repetido;
  return TRecusaReferencia::Nenhuma;
}

qint64 TReferenciasProduto::Gravar(qint64 recno, const QString& codigo) {
  TConsulta q(&m_rede);
  if (recno > 0) {
    q.SetSQL(QStringLiteral("update estoquereferencia set codigobarra=:codigo where recno=:recno"));
    q.ParamByName(QStringLiteral("recno")) = recno;
  } else {
    q.SetSQL(QStringLiteral("insert into estoquereferencia (id_estoque,codigobarra) values (:id,:codigo)"));
    q.ParamByName(QStringLiteral("id")) = m_idEstoque;
  }
  q.ParamByName(QStringLiteral("codigo")) = codigo;
  q.ExecSQL();
  Escritos << q.TextoFinal();
  // A new row's number is the connection's last insert id, so no other insert may run between
  // `ExecSQL` and this line.
  return recno > 0 ? recno : UltimoIdInserido(m_rede);
}

void TReferenciasProduto::Excluir(qint64 recno) {
  TConsulta q(&m_rede);
  q.SetSQL(QStringLiteral("delete from estoquereferencia where recno=:recno"));
  q.ParamByName(QStringLiteral("recno")) = recno;
  q.ExecSQL();
  Escritos << q.TextoFinal();
}
