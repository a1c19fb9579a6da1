/*
 * Fills the invoice print forms from the database and rewrites the work tables they use. A single
 * row becomes a map keyed by lower-case column name, while item and service rows become typed
 * lines that keep their `recno`, so that the lines already placed can later be deleted by it.
 * Table and column names are joined into the SQL text, so they must be names the program itself
 * chose; row values are bound, apart from the integer record numbers of a delete. Nothing is
 * cached: each call runs its queries again on the connection it is given.
 */
#include "printing/dados/nota_fiscal_dados.h"

#include <QDate>

#include "platform/banco.h"

namespace {

// A NULL column gets no entry, so in `Valores` it looks the same as a column the table does not
// have. Dates keep the text `AsString` gives, unlike in `LinhaDaConsultaNota`.
TLayoutNotaFiscal lerLayoutTabelaNf(TConexao& local, const QString& tabela) {
  TLayoutNotaFiscal l;
  TConsulta q(&local);
  q.SetSQL(QStringLiteral("select * from ") + tabela + QStringLiteral(" limit 0,1"));
  q.Open();
  if (q.Eof()) return l;
  l.Vazio = false;
  for (int i = 0; i < q.FieldCount(); ++i) {
    const TCampo f = q.Fields(i);
    if (!f.IsNull()) l.Valores.insert(f.FieldName().toLower(), f.AsString());
  }
  return l;
}

QMap<QString, QString> lerLinhaTabelaNf(TConexao& local, const QString& tabela) {
  TConsulta q(&local);
  q.SetSQL(QStringLiteral("select * from ") + tabela + QStringLiteral(" limit 0,1"));
  q.Open();
  return LinhaDaConsultaNota(q);
}

}  // namespace

TLayoutNotaFiscal LerLayoutNotaFiscal(TConexao& local) { return lerLayoutTabelaNf(local, QStringLiteral("confignf")); }
TLayoutNotaFiscal LerLayoutNotaServico(TConexao& local) { return lerLayoutTabelaNf(local, QStringLiteral("configns")); }

TLayoutNotaFiscal LerLayoutFatura(TConexao& local) { return lerLayoutTabelaNf(local, QStringLiteral("configdp")); }

std::vector<QMap<QString, QString>> LerLinhasImpDup(TConexao& local) {
  std::vector<QMap<QString, QString>> linhas;
  TConsulta q(&local);
  q.SetSQL(QStringLiteral("select * from impdup order by recno"));
  q.Open();
  for (; !q.Eof(); q.Next()) linhas.push_back(LinhaDaConsultaNota(q));
  return linhas;
}

QMap<QString, QString> LerLinhaImpNF(TConexao& local) { return lerLinhaTabelaNf(local, QStringLiteral("impnf")); }
QMap<QString, QString> LerLinhaImpNFS(TConexao& local) { return lerLinhaTabelaNf(local, QStringLiteral("impnfs")); }

// `Confirmar` is reached only after the last insert, so an insert that throws leaves the emptying
// unconfirmed too. An empty `linhas` just empties the table.
void GravarLinhasNota(TConexao& conexao, const QString& tabela, const std::vector<QMap<QString, QVariant>>& linhas) {
  TTransacao transacao(conexao);
  conexao.Executar(QStringLiteral("delete from ") + tabela);
  for (const auto& linha : linhas) {
    // Columns and markers come from the same map in the same key order, so they pair up: keys `nf`
    // and `total` give "(nf,total) values (:nf,:total)". The SQL is built per row, so rows may
    // carry different columns.
    QStringList colunas, marcas;
    for (auto it = linha.cbegin(); it != linha.cend(); ++it) {
      colunas << it.key();
      marcas << QLatin1Char(':') + it.key();
    }
    TConsulta q(&conexao);
    q.SetSQL(QStringLiteral("insert into ") + tabela + QStringLiteral(" (") + colunas.join(QLatin1Char(',')) +
             QStringLiteral(") values (") + marcas.join(QLatin1Char(',')) + QLatin1Char(')'));
    for (auto it = linha.cbegin(); it != linha.cend(); ++it) q.ParamByName(it.key()) = it.value();
    q.ExecSQL();
  }
  transacao.Confirmar();
}

// Reads the row the query stands on and does not move it, so the caller opens the query and steps
// through it.
QMap<QString, QString> LinhaDaConsultaNota(const TConsulta& q) {
  QMap<QString, QString> r;
  if (q.Eof()) return r;
  for (int i = 0; i < q.FieldCount(); ++i) {
    const TCampo f = q.Fields(i);
    if (f.IsNull()) continue;
    // Only a value typed as a plain date is reformatted; a date with time, or an invalid date,
    // falls back to `AsString`.
    const QDate d = f.Value().typeId() == QMetaType::QDate ? f.AsDate() : QDate();
    r.insert(f.FieldName().toLower(), d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : f.AsString());
  }
  return r;
}

namespace {

// A missing column reads as empty, just like a NULL one, so one reader can serve work tables whose
// columns differ.
QString textoCampoNf(const TConsulta& q, const QString& campo) {
  const auto f = q.FindField(campo);
  return f && !f->IsNull() ? f->AsString() : QString();
}
double valorCampoNf(const TConsulta& q, const QString& campo) {
  const auto f = q.FindField(campo);
  return f && !f->IsNull() ? f->AsFloat() : 0;
}

}  // namespace

std::vector<TLinhaTrabalhoNota> LerItensTrabalhoNota(TConexao& conexao, const QString& tabela,
                                                     const QString& descricaoDe) {
  std::vector<TLinhaTrabalhoNota> r;
  TConsulta q(&conexao);
  q.SetSQL(QStringLiteral("select * from ") + tabela);
  q.Open();
  for (; !q.Eof(); q.Next()) {
    TLinhaTrabalhoNota l;
    l.Recno = int(valorCampoNf(q, QStringLiteral("recno")));
    TItemNota& i = l.Item;
    i.Codigo = textoCampoNf(q, QStringLiteral("CODIGO"));
    i.Descricao = textoCampoNf(q, descricaoDe);
    i.SitTrib = textoCampoNf(q, QStringLiteral("SITTRIB"));
    i.Unidade = textoCampoNf(q, QStringLiteral("UNIDADE"));
    i.Classificacao = textoCampoNf(q, QStringLiteral("CLASSIFICACAOFISCAL"));
    i.Qtde = valorCampoNf(q, QStringLiteral("QTDE"));
    i.PrecoVenda = valorCampoNf(q, QStringLiteral("PRECOVENDA"));
    i.Acrescimo = valorCampoNf(q, QStringLiteral("ACRESCIMO"));
    i.Desconto = valorCampoNf(q, QStringLiteral("DESCONTO"));
    i.Total = valorCampoNf(q, QStringLiteral("TOTAL"));
    i.Icms = valorCampoNf(q, QStringLiteral("ICMS"));
    i.Ipi = valorCampoNf(q, QStringLiteral("IPI"));
    i.VlIpi = valorCampoNf(q, QStringLiteral("VLIPI"));
    i.PrecoUnitario = valorCampoNf(q, QStringLiteral("PRECOUNITARIO"));
    r.push_back(std::move(l));
  }
  return r;
}

std::vector<TLinhaTrabalhoNota> LerServicosNota(TConexao& tmp) {
  return LerItensTrabalhoNota(tmp, QStringLiteral("servico"), QStringLiteral("DESCRICAO"));
}

// Any layout name other than `confignsf` reads `configns`, so the caller's text never reaches the
// SQL.
TLeituraNotaServico LerNotaServico(TConexao& local, TConexao& tmp, const QString& tabelaLayout, bool teste) {
  TLeituraNotaServico r;
  r.Fonte = LerLayoutNotaFiscal(local);
  r.Layout = lerLayoutTabelaNf(local, tabelaLayout == QLatin1String("confignsf") ? QStringLiteral("confignsf")
                                                                                 : QStringLiteral("configns"));
  r.ImpNFS = LerLinhaImpNFS(local);
  // The test lines are on the local connection and the real ones on the scratch one, each with its
  // own description column.
  r.Linhas = teste ? LerItensTrabalhoNota(local, QStringLiteral("tstnf"), QStringLiteral("Descricao"))
                   : LerItensTrabalhoNota(tmp, QStringLiteral("detalhe"), QStringLiteral("DETALHADA"));
  return r;
}

void ConsumirLinhasNota(TConexao& tmp, const QString& tabela, const std::vector<int>& recnos) {
  // Without this, an empty list would give "in ()", which is not valid SQL. Records 3 and 7 give
  // "in (3,7)".
  if (recnos.empty()) return;
  QStringList lista;
  for (int r : recnos) lista << QString::number(r);
  TConsulta q(&tmp);
  q.SetSQL(QStringLiteral("delete from ") + tabela + QStringLiteral(" where recno in (") + lista.join(QLatin1Char(',')) +
           QLatin1Char(')'));
  q.ExecSQL();
}

// The table is created on first use. `recno` keeps the order of the labels; it should not be read
// as the page number, as the delete does not ask for the count to restart.
void GravarPaginasNota(TConexao& tmp, const QStringList& rotulos) {
  TConsulta q(&tmp);
  q.SetSQL(QStringLiteral("create table if not exists paginanf (recno int auto_increment primary key, "
                          "marca varchar(40))"));
  q.ExecSQL();
  q.SetSQL(QStringLiteral("delete from paginanf"));
  q.ExecSQL();
  for (const QString& r : rotulos) {
    q.SetSQL(QStringLiteral("insert into paginanf (marca) values (:marca)"));
    q.ParamByName(QStringLiteral("marca")) = r;
    q.ExecSQL();
  }
}
