/*
 * Builds SQL that has the server copy product rows, and runs it in transactions together with the
 * copies' grid cells. One column list, fixed when the object is made, drives both the insert's
 * columns and the matching select, in which the replaced column and the balance take other values.
 * Single copies let the server insert straight from the select, while copies into a company read
 * the rows first and write them back in batches. Statements gather in a local list that joins
 * `Escritos` only after the transaction has returned, so a failed call adds nothing there.
 */
#include "stock/dados/clonagem_dados.h"

#include <QSet>

#include "platform/banco.h"
#include "shared/escrita_rede.h"
#include "shared/integridade_fiscal.h"
#include "shared/regras/lotes_sql.h"
#include "stock/regras/clonagem_estoque.h"

// The server keeps this value per connection, so inserts by other stations do not change it. Read
// it before the next insert on the same connection, which may replace it.
qint64 UltimoIdInserido(TConexao& rede) {
  TConsulta q(&rede);
  q.SetSQL(QStringLiteral("select last_insert_id()"));
  q.Open();
  return q.Fields(0).AsInteger();
}

// Without `recno` in the list the server numbers the copy itself, and the stamp columns are left
// out so that a copy does not carry its source's stamp. Both tests run once here, and every later
// statement relies on them.
TClonagemEstoque::TClonagemEstoque(TConexao& rede, QStringList colunas) : m_rede(rede) {
  for (const QString& c : colunas)
    if (c.compare(QLatin1String("recno"), Qt::CaseInsensitive) != 0 && !ColunaDoCarimbo(QStringLiteral("estoque"), c))
      m_colunas << c;
}

QString TClonagemEstoque::listaColunas() const { return m_colunas.join(QLatin1Char(',')); }

// Walks the columns in the order `listaColunas` joins them, because the insert pairs the two lists
// by position. With the columns Empresa,Codigo,Saldo and `coluna` "Empresa" it gives
// ":valor,Codigo,0". Names are compared without regard to case.
QString TClonagemEstoque::listaSelecao(const QString& coluna) const {
  QStringList r;
  for (const QString& c : m_colunas) {
    if (c.compare(coluna, Qt::CaseInsensitive) == 0) r << QStringLiteral(":valor");
    else if (c.compare(QLatin1String("saldo"), Qt::CaseInsensitive) == 0) r << QStringLiteral("0");
    else r << c;
  }
  return r.join(QLatin1Char(','));
}

bool TClonagemEstoque::Existe(const QString& codigo, const QString& empresa) {
  TConsulta q(&m_rede);
  q.SetSQL(QStringLiteral("select recno from estoque where codigo=:codigo and empresa=:empresa limit 1"));
  q.ParamByName(QStringLiteral("codigo")) = codigo;
  q.ParamByName(QStringLiteral("empresa")) = empresa;
  q.Open();
  return !q.IsEmpty();
}

qint64 TClonagemEstoque::Copiar(qint64 recno, const QString& coluna, const QString& valor) {
  QStringList escritos;
  const qint64 novo = RepetirTransacao(m_rede, [&](TTransacao&) {
    // Emptied at the start of the body, so a run of it that is repeated keeps only its own
    // statements.
    escritos.clear();
    TConsulta q(&m_rede);
    q.SetSQL(QStringLiteral("insert into estoque (") + listaColunas() + QStringLiteral(") select ") +
             listaSelecao(coluna) + QStringLiteral(" from estoque where recno=:recno"));
    q.ParamByName(QStringLiteral("valor")) = valor;
    q.ParamByName(QStringLiteral("recno")) = recno;
    // No row inserted means `recno` matched nothing. The exception leaves the body before any cell
    // is written and before `Escritos` is touched.
    if (ExecutarCarimbando(m_rede, q.TextoFinal(), TCarimboFiscal::Inseridos(QStringLiteral("estoque")), &escritos) == 0)
      throw ErroBanco(QStringLiteral("Produto de origem não encontrado"));
    // Taken before the cells are inserted, since that insert could replace the connection's last
    // id.
    const qint64 id = UltimoIdInserido(m_rede);
    TConsulta g(&m_rede);
    g.SetSQL(QStringLiteral("insert into grade (id_estoque,id_GradeDesc1,id_GradeDesc2) select :novo,id_GradeDesc1,"
                            "id_GradeDesc2 from grade where id_estoque=:recno order by recno"));
    g.ParamByName(QStringLiteral("novo")) = id;
    g.ParamByName(QStringLiteral("recno")) = recno;
    // A product without grid cells inserts nothing here, and the statement is then not queued.
    if (g.ExecSQL() > 0) escritos << g.TextoFinal();
    return id;
  });
  Escritos << escritos;
  return novo;
}

int TClonagemEstoque::CopiarParaEmpresa(const std::vector<std::pair<qint64, QString>>& lista, const QString& empresa,
                                        const std::function<void(int)>& progresso) {
  // One transaction: the codes the destination holds, the rows it lacks read
  // in one select and written back in whole statements, their cells copied.
  QStringList escritos;
  const int copiados = RepetirTransacao(m_rede, [&](TTransacao&) {
    escritos.clear();
    QSet<QString> existentes;
    {
      TConsulta q(&m_rede);
      q.SetSQL(QStringLiteral("select codigo from estoque where empresa=:empresa"));
      q.ParamByName(QStringLiteral("empresa")) = empresa;
      q.Open();
      // Codes are held trimmed and in upper case, so "ab1 " and "AB1" are one entry.
      for (; !q.Eof(); q.Next()) existentes.insert(q.Fields(0).AsString().trimmed().toUpper());
    }
    const std::vector<qint64> copiar = RegrasClonagemEstoque::ProdutosParaCopiar(lista, existentes);
    // Leaving here also keeps the selects below from getting an empty "in ()" list, which is not
    // valid SQL.
    if (copiar.empty()) return 0;
    QStringList numeros;
    numeros.reserve(qsizetype(copiar.size()));
    // These texts go into the SQL unbound. They come from integers, so they hold nothing but a
    // number; the cell copy below uses the same list again.
    for (const qint64 n : copiar) numeros << QString::number(n);
    // The rows are read and written back as listed values: an "insert ...
    // select" of many rows has the server reserve record numbers in growing
    // blocks and leave the unused ones as a gap, which the fiscal check of
    // the product table takes for a deleted row.
    TConsulta q(&m_rede);
    // The select already returns the finished copies, with the destination as company and a
    // balance of 0, so the loop below only has to turn values into text.
    q.SetSQL(QStringLiteral("select ") + listaSelecao(QStringLiteral("Empresa")) +
             QStringLiteral(" from estoque where recno in (") + numeros.join(QLatin1Char(',')) +
             QStringLiteral(") order by recno"));
    q.ParamByName(QStringLiteral("valor")) = empresa;
    q.Open();
    QStringList linhas;
    linhas.reserve(qsizetype(copiar.size()));
    for (; !q.Eof(); q.Next()) {
      QStringList valores;
      for (int i = 0; i < q.FieldCount(); ++i) {
        const TCampo c = q.Fields(i);
        // A null must stay the bare word NULL, as quoting it would store a text. Reading the bytes
        // as Latin-1 maps each one to one character.
        valores << (c.IsNull() ? QStringLiteral("NULL") : TextoSql(QString::fromLatin1(c.AsBytes())));
      }
      linhas << QLatin1Char('(') + valores.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    // The length of this head comes off the limit of each batch, and each row counts one character
    // more for its comma.
    const QString cabeca = QStringLiteral("insert into estoque (") + listaColunas() + QStringLiteral(") values ");
    // Each statement within what the replication queue keeps whole.
    for (const auto& [de, ate] : LotesSql(size_t(linhas.size()), kTamanhoLoteReplicado - cabeca.size(),
                                          [&](size_t i) { return linhas[qsizetype(i)].size() + 1; })) {
      // `de` is the first row of the batch and `ate` the one after its last: a batch from 3 to 5
      // takes rows 3 and 4.
      ExecutarCarimbando(m_rede, cabeca + linhas.mid(qsizetype(de), qsizetype(ate - de)).join(QLatin1Char(',')),
                         TCarimboFiscal::Inseridos(QStringLiteral("estoque")), &escritos);
      // The count is cumulative: batches ending at 3 and 5 report 3, then 5. It is called inside
      // the transaction, before the cells are copied.
      if (progresso) progresso(int(ate));
    }
    // The copies are the destination's rows of the copied codes: it had none
    // of them before. The sources' numbers go in as few statements as the
    // replication queue keeps whole.
    const QString inicio = QStringLiteral(
        "insert into grade (id_estoque,id_GradeDesc1,id_GradeDesc2) select n.recno,g.id_GradeDesc1,g.id_GradeDesc2 "
        "from grade g join estoque s on s.recno=g.id_estoque join estoque n on n.empresa=") +
                           TextoSql(empresa) + QStringLiteral(" and n.codigo=s.codigo where g.id_estoque in (");
    const QString fim = QStringLiteral(") order by g.recno");
    for (const auto& [de, ate] : LotesSql(copiar.size(), kTamanhoLoteReplicado - inicio.size() - fim.size(),
                                          [&](size_t i) { return numeros[qsizetype(i)].size() + 1; })) {
      const QString sql = inicio + numeros.mid(qsizetype(de), qsizetype(ate - de)).join(QLatin1Char(',')) + fim;
      if (m_rede.Executar(sql) > 0) escritos << sql;
    }
    return int(copiar.size());
  });
  Escritos << escritos;
  return copiados;
}

// Joins the product table to itself by code, `o` being the source's row and `d` the row changed.
// The stamp's condition picks the same rows as the update: other companies' products whose code
// `origem` has. If `origem` holds A and B, another company's A is aligned and its C is left alone.
quint64 TClonagemEstoque::Igualar(const QString& origem, const QDate& data) {
  QStringList escritos;
  const quint64 n = RepetirTransacao(m_rede, [&](TTransacao&) {
    escritos.clear();
    TConsulta q(&m_rede);
    q.SetSQL(QStringLiteral(
        "update estoque d join estoque o on o.codigo=d.codigo and o.empresa=:origem set d.SubGrupo=o.SubGrupo,"
        "d.Grupo=o.Grupo,d.Unidade=o.Unidade,d.Peso=o.Peso,d.Fornecedor=o.Fornecedor,d.PrecoCompra=o.PrecoCompra,"
        "d.PrecoVenda=o.PrecoVenda,d.PrecoPromocao=o.PrecoPromocao,d.PrecoRevenda=o.PrecoRevenda,"
        "d.PrecoPromocaoRevenda=o.PrecoPromocaoRevenda,d.Atualizado=:data where d.empresa<>:origem"));
    q.ParamByName(QStringLiteral("origem")) = origem;
    q.ParamByName(QStringLiteral("data")) = data;
    // The sale price and the date are in the products' digests.
    return ExecutarCarimbando(
        m_rede, q.TextoFinal(),
        TCarimboFiscal::Antes(QStringLiteral("estoque"),
                              QStringLiteral("empresa<>:origem and codigo in (select o.codigo from estoque o where "
                                             "o.empresa=:origem)"),
                              {{QStringLiteral("origem"), origem}}),
        &escritos);
  });
  Escritos << escritos;
  return n;
}
