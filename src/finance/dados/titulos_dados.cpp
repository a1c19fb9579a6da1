/*
 * Moves titles between memory and the `recpag` table. Reads run at once: Ler fetches one row by
 * record number and DaLinha turns it into a title, column by column. Writes are only prepared: the
 * Sql methods assemble a statement with `:name` places and comValores returns it as finished text,
 * which the caller has to execute. Inserts and updates share the column list of
 * RegrasTitulo::Colunas, and `nf` and `numeroprotocolo` are added to it separately.
 */
#include "finance/dados/titulos_dados.h"

namespace {

QVariantMap valores(const TTitulo& t) {
  QVariantMap v;
  for (const auto& [nome, valor] : RegrasTitulo::Colunas(t)) v.insert(nome, valor);
  return v;
}

}  // namespace

// The query object is used only to bind the values and is not opened, so no row changes here.
QString TTitulosDados::comValores(const QString& sql, const QVariantMap& parametros) const {
  TConsulta c(&m_conexao);
  c.SetSQL(sql);
  for (auto it = parametros.cbegin(); it != parametros.cend(); ++it) c.ParamByName(it.key()) = it.value();
  return c.TextoFinal();
}

std::optional<QString> TTitulosDados::Valor(const QString& sql, const QVariantMap& parametros) {
  TConsulta c(&m_conexao);
  c.SetSQL(sql);
  for (auto it = parametros.cbegin(); it != parametros.cend(); ++it) c.ParamByName(it.key()) = it.value();
  c.Open();
  // Only a missing row gives nothing. A row whose first column is empty still gives a value, so
  // Existe answers by the presence of a row, not by its content.
  if (c.Eof()) return std::nullopt;
  return c.Fields(0).AsString();
}

std::optional<TTitulo> TTitulosDados::Ler(qint64 recno) {
  TConsulta c(&m_conexao);
  c.SetSQL(QStringLiteral("select * from recpag where recno=:recno"));
  c.ParamByName(QStringLiteral("recno")) = recno;
  c.Open();
  if (c.Eof()) return std::nullopt;
  TTitulo t = DaLinha(c);
  // DaLinha fills Recno only when the row offers that column with a value, so the number asked for
  // is set here in either case.
  t.Recno = recno;
  return t;
}

// Columns are looked up by name and one that is absent raises no error here: text becomes empty, a
// date invalid and an amount 0. A null date or amount reads the same way, so the title can't tell
// null from 0.
TTitulo TTitulosDados::DaLinha(const TConsulta& c) {
  const auto s = [&c](const char* nome) {
    const auto f = c.FindField(QString::fromLatin1(nome));
    return f ? f->AsString() : QString();
  };
  const auto d = [&c](const char* nome) {
    const auto f = c.FindField(QString::fromLatin1(nome));
    return f && !f->IsNull() ? f->AsDate() : QDate();
  };
  const auto v = [&c](const char* nome) {
    const auto f = c.FindField(QString::fromLatin1(nome));
    return f && !f->IsNull() ? f->AsFloat() : 0.0;
  };
  TTitulo t;
  if (const auto f = c.FindField(QStringLiteral("Recno")); f && !f->IsNull()) t.Recno = f->AsInteger();
  t.Empresa = s("Empresa");
  t.Tipo = s("Tipo");
  t.CustoSecundario = s("CustoSecundario");
  t.CustoPrincipal = s("CustoPrincipal");
  t.Historico = s("Historico");
  t.FormaPagamento = s("FormaPagamento");
  t.Documento = s("Documento");
  t.DataDocumento = d("DataDocumento");
  t.Cliente = s("Cliente");
  t.DataVencimento = d("DaTaVencimento");
  t.ValorPrevisto = v("ValorPrevisto");
  t.DataPagamento = d("DataPagamento");
  t.ValorReal = v("ValorReal");
  t.ClienteConta = s("ClienteConta");
  t.NumeroDocumento = s("NumeroDocumento");
  t.TipoLancamento = s("TipoLancamento");
  t.Conciliado = s("Conciliado");
  t.Anexado = s("Anexado");
  if (const auto f = c.FindField(QStringLiteral("DataHoraAtualizado")); f && !f->IsNull())
    t.DataHoraAtualizado = f->AsDateTime();
  t.Operador = s("Operador");
  t.Nf = s("nf");
  t.ValorOriginal = v("ValorOriginal");
  t.DataCompetencia = d("DataCompetencia");
  t.DocumentoAuxiliar = s("DocumentoAuxiliar");
  t.NumeroProtocolo = s("numeroprotocolo");
  return t;
}

QString TTitulosDados::SqlInserir(const TTitulo& t) const { return inserir(t, false); }
QString TTitulosDados::SqlInserirComNf(const TTitulo& t) const { return inserir(t, true); }

QString TTitulosDados::inserir(const TTitulo& t, bool comNf) const {
  auto lista = RegrasTitulo::Colunas(t);
  if (comNf) {
    lista.emplace_back(QStringLiteral("nf"), t.Nf);
    // Without a protocol number the column is not named at all, so the new row takes the table's
    // default for it.
    if (!t.NumeroProtocolo.isEmpty()) lista.emplace_back(QStringLiteral("numeroprotocolo"), t.NumeroProtocolo);
  }
  QStringList colunas, nomes;
  QVariantMap v;
  // One loop builds both lists, so each column keeps the same position as its placeholder: `nf` in
  // the first list meets `:nf` in the second.
  for (const auto& c : lista) {
    colunas << c.first;
    nomes << QLatin1Char(':') + c.first;
    v.insert(c.first, c.second);
  }
  return comValores(QStringLiteral("insert into recpag (") + colunas.join(QLatin1Char(',')) +
                        QStringLiteral(") values (") + nomes.join(QLatin1Char(',')) + QLatin1Char(')'),
                    v);
}

QString TTitulosDados::SqlAtualizar(const TTitulo& t) const {
  QStringList pares;
  for (const auto& c : RegrasTitulo::Colunas(t)) pares << c.first + QStringLiteral("=:") + c.first;
  // The title as read whole: its invoice and protocol numbers go back as
  // they stand (typed in the ledger's grid, or as they were).
  pares << QStringLiteral("nf=:nf") << QStringLiteral("numeroprotocolo=:numeroprotocolo");
  QVariantMap v = valores(t);
  v.insert(QStringLiteral("nf"), t.Nf);
  v.insert(QStringLiteral("numeroprotocolo"), t.NumeroProtocolo);
  // The row is found by t.Recno alone, so the title must carry the number of its stored row.
  v.insert(QStringLiteral("recno"), t.Recno);
  return comValores(QStringLiteral("update recpag set ") + pares.join(QLatin1Char(',')) +
                        QStringLiteral(" where recno=:recno"),
                    v);
}

// The one `:valor` serves both columns, so expected and paid amounts end up equal in every row
// that carries this auxiliary document.
QString TTitulosDados::SqlTransferencia(const QString& documentoAuxiliar, double valor) const {
  return comValores(QStringLiteral("update recpag set valorprevisto=:valor,valorreal=:valor "
                                   "where documentoauxiliar=:aux"),
                    {{QStringLiteral("valor"), valor}, {QStringLiteral("aux"), documentoAuxiliar}});
}

// The kind of posting is part of the condition because other rows may share the auxiliary
// document, and those must stay.
QString TTitulosDados::SqlApagarPecas(const QString& documentoAuxiliar) const {
  return comValores(QStringLiteral("delete from recpag where documentoauxiliar=:aux and tipolancamento=:distribuido"),
                    {{QStringLiteral("aux"), documentoAuxiliar}, {QStringLiteral("distribuido"), TipoLancamento::Distribuido}});
}
