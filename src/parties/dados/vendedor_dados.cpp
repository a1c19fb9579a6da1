/*
 * Stores and finds the people of the table `vendedor`, with their rights, photos, activities and
 * visible companies. Reads run on the class's own connection, while writes go through
 * RepetirEscrita and its EscritaRede, except the rights, which are updated directly. Gravar is the
 * central path: it checks for another station's changes, writes the row, and then carries a
 * changed name or nickname into the tables that refer to the person by that text. RecusaExclusao
 * is a separate question that a caller asks before Excluir.
 */
#include "parties/dados/vendedor_dados.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include "parties/dados/linha_dados.h"
#include "parties/regras/vendedor_regras.h"
#include "platform/banco.h"
#include "shared/escrita_rede.h"

namespace RV = RegrasVendedor;

namespace {

// `recno` has to be in the list because LinhaDaConsulta fetches it by name.
QString ListaColunasVendedor() { return QStringLiteral("recno,") + RV::Colunas().join(QLatin1Char(',')); }

const TColunasTabela& ColunasVendedor() {
  // The four functions have the same type, so the compiler would not notice a swap: their order
  // must follow the fields of TColunasTabela, with DataHora before Horario. The date-time format
  // keeps its default.
  static const TColunasTabela c{RV::ColunaConhecida, RV::ColunaData, RV::ColunaDataHora, RV::ColunaHorario};
  return c;
}

TLinhaCadastro LinhaAtualVendedor(const TConsulta& q) { return LinhaDaConsulta(q, ColunasVendedor()); }

QVariant ValorColunaVendedor(const QString& coluna, const QString& valor) {
  return ValorColunaCadastro(ColunasVendedor(), RV::ColunaNumero, coluna, valor);
}

}  // namespace

// Looks only in the connection's current database. Callers ask this before touching tables of
// optional modules, because a statement on a missing table fails.
bool TabelaExistente(TConexao& conexao, const QString& tabela) {
  TConsulta q(&conexao);
  q.SetSQL(QStringLiteral("select 1 from information_schema.tables where table_schema=database() and table_name=:t"));
  q.ParamByName(QStringLiteral("t")) = tabela;
  q.Open();
  return !q.IsEmpty();
}

bool TabelaComLinhas(TConexao& conexao, const QString& tabela) {
  // The existence test comes first since the select below would throw on a missing table. The name
  // is joined into the SQL because a table name cannot be a bound parameter.
  if (!TabelaExistente(conexao, tabela)) return false;
  TConsulta q(&conexao);
  q.SetSQL("select 1 from " + tabela + " limit 1");
  q.Open();
  return !q.IsEmpty();
}

// `condicao` and `ordem` go into the statement as written, so they should be SQL fixed in the
// code, with the user's text passed in `valor`. A `limite` of zero or less reads all matching
// rows.
std::vector<TLinhaCadastro> TVendedoresDados::Listar(const QString& condicao, const QString& ordem, int limite,
                                                     const QString& valor) {
  TConsulta q(&m_conexao);
  QString sql = "select " + ListaColunasVendedor() + " from vendedor";
  if (!condicao.isEmpty()) sql += " where " + condicao;
  if (!ordem.isEmpty()) sql += " order by " + ordem;
  if (limite > 0) sql += " limit 0," + QString::number(limite);
  q.SetSQL(sql);
  // The parameter exists only when the condition mentions it, so it is bound only then.
  if (condicao.contains(QLatin1String(":valor"))) q.ParamByName(QStringLiteral("valor")) = valor;
  q.Open();
  std::vector<TLinhaCadastro> linhas;
  for (q.First(); !q.Eof(); q.Next()) linhas.push_back(LinhaAtualVendedor(q));
  return linhas;
}

void TVendedoresDados::AbrirLista(TConsulta& q, const QString& condicao, const QMap<QString, QVariant>& valores,
                                  const QString& ordem, int limite) {
  // The monthly total of the payroll items, for the expense listing.
  QStringList itens;
  // In SQL a sum with one null term is null. With coalesce, items of 1000, null and 50 total 1050
  // instead of nothing.
  for (const QString& c : RV::ColunasSalario()) itens << "coalesce(" + c + ",0)";
  QString sql = "select " + ListaColunasVendedor() + ",(" + itens.join(QLatin1Char('+')) + ") as total from vendedor";
  if (!condicao.isEmpty()) sql += " where " + condicao;
  if (!ordem.isEmpty()) sql += " order by " + ordem;
  if (limite > 0) sql += " limit 0," + QString::number(limite);
  // The query belongs to the caller and may still be open from an earlier listing, so it is closed
  // before it gets a new statement. It is left open on return for the caller to walk through.
  q.Close();
  q.SetSQL(sql);
  for (auto it = valores.cbegin(); it != valores.cend(); ++it) q.ParamByName(it.key()) = it.value();
  q.Open();
}

// Takes several named values, where the other overload takes a single `:valor`. The rows come from
// the same statement as AbrirLista, so both listings filter and sort alike.
std::vector<TLinhaCadastro> TVendedoresDados::Listar(const QString& condicao, const QMap<QString, QVariant>& valores,
                                                     const QString& ordem, int limite) {
  TConsulta q(&m_conexao);
  AbrirLista(q, condicao, valores, ordem, limite);
  std::vector<TLinhaCadastro> linhas;
  for (q.First(); !q.Eof(); q.Next()) linhas.push_back(LinhaAtualVendedor(q));
  return linhas;
}

std::optional<TLinhaCadastro> TVendedoresDados::Ler(qint64 recno) {
  TConsulta q(&m_conexao);
  q.SetSQL("select " + ListaColunasVendedor() + " from vendedor where recno=:r");
  q.ParamByName(QStringLiteral("r")) = recno;
  q.Open();
  if (q.IsEmpty()) return std::nullopt;
  return LinhaAtualVendedor(q);
}

// Names may repeat, so this returns every match without a limit, lowest `recno` first.
std::vector<TLinhaCadastro> TVendedoresDados::LerPorNome(const QString& nome) {
  return Listar(QStringLiteral("nome=:valor"), QStringLiteral("recno"), 0, nome);
}

// Finds whether another person already uses a value. `exceto` leaves out the row being edited; for
// a new person, 0 leaves out nobody.
std::optional<QString> TVendedoresDados::NomeDeOutro(const QString& coluna, const QString& valor, qint64 exceto) {
  // The column name is joined into the SQL, so only a known column gets that far. An unknown one
  // gives the same answer as no match.
  if (!RV::ColunaConhecida(coluna)) return std::nullopt;
  TConsulta q(&m_conexao);
  q.SetSQL("select nome from vendedor where " + coluna + "=:v and recno<>:r limit 1");
  q.ParamByName(QStringLiteral("v")) = valor;
  q.ParamByName(QStringLiteral("r")) = exceto;
  q.Open();
  if (q.IsEmpty()) return std::nullopt;
  return q.Fields(0).AsString();
}

// If two people share the nickname, the lowest `recno` wins, which keeps the answer the same from
// call to call.
std::optional<qint64> TVendedoresDados::RecnoDoApelido(const QString& apelido) {
  TConsulta q(&m_conexao);
  q.SetSQL(QStringLiteral("select recno from vendedor where apelido=:a order by recno limit 1"));
  q.ParamByName(QStringLiteral("a")) = apelido.trimmed();
  q.Open();
  if (q.IsEmpty()) return std::nullopt;
  return q.Fields(0).AsInteger();
}

// A missing row and null rights both come back as an empty text, so the caller cannot tell them
// apart.
QString TVendedoresDados::LerDireitos(qint64 recno) {
  TConsulta q(&m_conexao);
  q.SetSQL(QStringLiteral("select direitos from vendedor where recno=:r"));
  q.ParamByName(QStringLiteral("r")) = recno;
  q.Open();
  return q.IsEmpty() || q.Fields(0).IsNull() ? QString() : q.Fields(0).AsString();
}

void TVendedoresDados::GravarDireitos(qint64 recno, const QString& direitos) {
  // Runs in a plain transaction on this connection rather than through EscritaRede, in line with
  // the way Gravar treats the rights.
  RepetirTransacao(m_conexao, [&](TTransacao&) {
    TConsulta q(&m_conexao);
    q.SetSQL(QStringLiteral("update vendedor set direitos=:d where recno=:r"));
    q.ParamByName(QStringLiteral("d")) = direitos;
    q.ParamByName(QStringLiteral("r")) = recno;
    q.ExecSQL();
  });
}

// Returns the person's `recno`, new or existing. All steps use the connection of the same
// `escrita`, so the row, the rights and the renamed references belong together. The optional parts
// of `extra` decide which steps run.
qint64 TVendedoresDados::Gravar(const TLinhaCadastro& vendedor, const TGravacao& extra) {
  return RepetirEscrita([&](EscritaRede& escrita) {
    // Works on a copy because ConferirOutraEstacao may put another station's value into the row,
    // and the caller's row must stay as it was.
    TLinhaCadastro v = vendedor;
    // A new person has no stored row to clash with. Without `Lido` there is no comparison either,
    // and the update writes every known column the row carries.
    if (extra.Lido && v.Recno)
      ConferirOutraEstacao(escrita.Conexao(), QStringLiteral("vendedor"), *extra.Lido, v, ColunasVendedor());
    TConsulta q(&escrita.Conexao());
    qint64 recno = v.Recno;
    // False means no column changed, so there is no statement to run. The steps below still go on,
    // as the rights can change while the row does not.
    if (PrepararGravacao(q, QStringLiteral("vendedor"), v, ColunasVendedor(), ValorColunaVendedor, extra.Lido))
      escrita.Executar(q);
    // Taken right after the insert because the rights update below needs the number of the new
    // row.
    if (recno == 0) recno = qint64(escrita.Conexao().LastInsertId());
    if (extra.Direitos) {
      // The rights stay on this server: written in the same transaction, not queued.
      TConsulta d(&escrita.Conexao());
      d.SetSQL(QStringLiteral("update vendedor set direitos=:d where recno=:r"));
      d.ParamByName(QStringLiteral("d")) = *extra.Direitos;
      d.ParamByName(QStringLiteral("r")) = recno;
      d.ExecSQL();
    }
    const QString novo = v.Valor(QStringLiteral("nome"));
    // The comparison is case-sensitive, so going from "Ana" to "ANA" also renames. An empty old
    // name, as for a new person, skips the step.
    if (!extra.NomeAntigo.isEmpty() && extra.NomeAntigo != novo) renomear(escrita, extra.NomeAntigo, novo, extra.Aviso);
    // A user whose nickname changes keeps the companies he may see.
    const QString apelido = v.Valor(QStringLiteral("apelido"));
    // `visiemp` refers to the person by nickname, not by `recno`; left alone, its rows would no
    // longer be found under the new nickname.
    if (!extra.ApelidoAntigo.isEmpty() && extra.ApelidoAntigo != apelido &&
        TabelaExistente(escrita.Conexao(), QStringLiteral("visiemp"))) {
      TConsulta e(&escrita.Conexao());
      e.SetSQL(QStringLiteral("update visiemp set Apelido=:novo where Apelido=:antigo"));
      e.ParamByName(QStringLiteral("novo")) = apelido;
      e.ParamByName(QStringLiteral("antigo")) = extra.ApelidoAntigo;
      escrita.Executar(e);
    }
    return recno;
  });
}

// Other tables keep the person's name as text, so a rename must rewrite each one listed in
// Renomeacoes. It uses the caller's `escrita`, so these updates belong to the same save as the row
// itself.
void TVendedoresDados::renomear(EscritaRede& escrita, const QString& antigo, const QString& novo,
                                const std::function<void(const QString&)>& aviso) {
  for (const RV::TRenomeacao& r : RV::Renomeacoes()) {
    // An entry with a guard table is skipped when that table is missing or has no rows.
    if (!r.Guarda.isEmpty() && !TabelaComLinhas(escrita.Conexao(), r.Guarda)) continue;
    if (!TabelaExistente(escrita.Conexao(), r.Tabela)) continue;  // a module not in use
    if (aviso) aviso(r.Aviso);
    QString sql = "update " + r.Tabela + " set " + r.Coluna + "=:novo where " + r.Coluna + "=:antigo";
    // Limits the rename to some kinds of row where the column also holds other names. Types 5 and
    // 6, for example, add `and Tipo in ('5','6')`.
    if (!r.SoTipos.isEmpty()) sql += " and Tipo in ('" + r.SoTipos.join(QStringLiteral("','")) + "')";
    TConsulta q(&escrita.Conexao());
    q.SetSQL(sql);
    q.ParamByName(QStringLiteral("novo")) = novo;
    q.ParamByName(QStringLiteral("antigo")) = antigo;
    escrita.Executar(q);
  }
  // The final empty text tells the caller that the renaming is over, even when every entry was
  // skipped.
  if (aviso) aviso(QString());
}

// An empty result means nothing stands in the way of the deletion; otherwise it is the text to
// show. Commission titles are looked at before sales, so a person with both gets the message about
// the title.
QString TVendedoresDados::RecusaExclusao(const QString& nome) {
  // Gives the first document found, or none when the table is missing. The callers test whether
  // there is a value, not its text, so a row with a blank document number still refuses.
  const auto primeiro = [this, &nome](const QString& tabela, const QString& sql) -> std::optional<QString> {
    if (!TabelaExistente(m_conexao, tabela)) return std::nullopt;
    TConsulta q(&m_conexao);
    q.SetSQL(sql);
    q.ParamByName(QStringLiteral("n")) = nome;
    q.Open();
    if (q.IsEmpty()) return std::nullopt;
    return q.Fields(0).AsString().trimmed();
  };
  // Commission titles (to pay, paid) name the seller in `Cliente`.
  if (const auto doc = primeiro(QStringLiteral("recpag"),
                                QStringLiteral("select documento from recpag where Cliente=:n and Tipo in ('5','6') "
                                               "limit 1")))
    return RV::TextoExclusaoRecusada(*doc);
  if (const auto doc =
          primeiro(QStringLiteral("venda"), QStringLiteral("select numero from venda where Vendedor=:n limit 1")))
    return RV::TextoExclusaoMovimento(*doc);
  return QString();
}

// Does not consult RecusaExclusao itself, so the caller must ask first. The nickname is passed in
// because `visiemp` has no other link to the person.
void TVendedoresDados::Excluir(qint64 recno, const QString& apelido) {
  RepetirEscrita([&](EscritaRede& escrita) {
    TConsulta q(&escrita.Conexao());
    q.SetSQL(QStringLiteral("delete from vendedor where recno=:r"));
    q.ParamByName(QStringLiteral("r")) = recno;
    escrita.Executar(q);
    if (TabelaExistente(escrita.Conexao(), QStringLiteral("visiemp"))) {
      TConsulta v(&escrita.Conexao());
      v.SetSQL(QStringLiteral("delete from visiemp where Apelido=:a"));
      v.ParamByName(QStringLiteral("a")) = apelido;
      escrita.Executar(v);
    }
  });
}

QByteArray TVendedoresDados::LerFoto(qint64 recno, const QString& coluna) {
  static const QStringList fotos{"foto", "foto48x48", "foto32x32", "foto22x22"};
  // The column name is joined into the SQL, so only these four pass, in any letter case. An
  // unknown column, a missing row and a null photo all return empty bytes.
  if (!fotos.contains(coluna.toLower())) return {};
  TConsulta q(&m_conexao);
  q.SetSQL("select " + coluna + " from vendedor where recno=:r");
  q.ParamByName(QStringLiteral("r")) = recno;
  q.Open();
  return q.IsEmpty() || q.Fields(0).IsNull() ? QByteArray() : q.Fields(0).AsBytes();
}

void TVendedoresDados::GravarFoto(qint64 recno, const QString& coluna, const QByteArray& bytes) {
  static const QStringList fotos{"foto", "foto48x48", "foto32x32", "foto22x22"};
  // An unknown column is ignored without an error, so the caller gets no sign that nothing was
  // stored.
  if (!fotos.contains(coluna.toLower())) return;
  RepetirEscrita([&](EscritaRede& escrita) {
    TConsulta q(&escrita.Conexao());
    q.SetSQL("update vendedor set " + coluna.toLower() + "=:f where recno=:r");
    // Empty bytes are stored as null, which clears the photo; LerFoto then gives empty bytes back.
    q.ParamByName(QStringLiteral("f")) = bytes.isEmpty() ? QVariant() : QVariant(bytes);
    q.ParamByName(QStringLiteral("r")) = recno;
    escrita.Executar(q);
  });
}

std::vector<TVendedoresDados::TAtividade> TVendedoresDados::Atividades(qint64 idVendedor) {
  TConsulta q(&m_conexao);
  // The left join keeps an activity whose type is no longer in `icatividade`, so it can still be
  // listed and removed. The selected columns follow the field order of TAtividade, which is filled
  // by position.
  q.SetSQL(QStringLiteral("select v.recno,v.id_atividade,a.NomeAtividade,a.DescricaoAtividade from vendedoratividade v "
                          "left join icatividade a on a.recno=v.id_atividade where v.id_vendedor=:v order by v.recno"));
  q.ParamByName(QStringLiteral("v")) = idVendedor;
  q.Open();
  std::vector<TAtividade> r;
  for (q.First(); !q.Eof(); q.Next())
    r.push_back({q.Fields(0).AsInteger(), q.Fields(1).AsInteger(), q.Fields(2).AsString(), q.Fields(3).AsString()});
  return r;
}

std::optional<TVendedoresDados::TAtividade> TVendedoresDados::TipoAtividade(qint64 idAtividade) {
  TConsulta q(&m_conexao);
  q.SetSQL(QStringLiteral("select NomeAtividade,DescricaoAtividade from icatividade where recno=:a"));
  q.ParamByName(QStringLiteral("a")) = idAtividade;
  q.Open();
  if (q.IsEmpty()) return std::nullopt;
  // The leading 0 says that this is a type only, not yet linked to a person.
  return TAtividade{0, idAtividade, q.Fields(0).AsString(), q.Fields(1).AsString()};
}

// GravarAtividade does not make this check, so it is asked before saving. `exceto` is the row
// being edited, so that it does not count as its own duplicate; 0 suits a new one.
bool TVendedoresDados::AtividadeRepetida(qint64 idVendedor, qint64 idAtividade, qint64 exceto) {
  TConsulta q(&m_conexao);
  q.SetSQL(QStringLiteral("select 1 from vendedoratividade where id_vendedor=:v and id_atividade=:a and recno<>:r "
                          "limit 1"));
  q.ParamByName(QStringLiteral("v")) = idVendedor;
  q.ParamByName(QStringLiteral("a")) = idAtividade;
  q.ParamByName(QStringLiteral("r")) = exceto;
  q.Open();
  return !q.IsEmpty();
}

qint64 TVendedoresDados::GravarAtividade(qint64 recno, qint64 idVendedor, qint64 idAtividade) {
  return RepetirEscrita([&](EscritaRede& escrita) {
    TConsulta q(&escrita.Conexao());
    // A `recno` of 0 inserts and any other updates that row. Only the update has `:r`, which is
    // why it is bound under the same condition.
    q.SetSQL(recno ? QStringLiteral("update vendedoratividade set id_vendedor=:v,id_atividade=:a where recno=:r")
                   : QStringLiteral("insert into vendedoratividade (id_vendedor,id_atividade) values (:v,:a)"));
    q.ParamByName(QStringLiteral("v")) = idVendedor;
    q.ParamByName(QStringLiteral("a")) = idAtividade;
    if (recno) q.ParamByName(QStringLiteral("r")) = recno;
    escrita.Executar(q);
    if (!recno) recno = qint64(escrita.UltimoId());
    return recno;
  });
}

namespace {
// Deletes one row of a side table of the person (the table a code constant).
void ExcluirLinhaVendedor(const char* tabela, qint64 recno) {
  RepetirEscrita([&](EscritaRede& escrita) {
    TConsulta q(&escrita.Conexao());
    q.SetSQL(QStringLiteral("delete from ") + QLatin1String(tabela) + QStringLiteral(" where recno=:r"));
    q.ParamByName(QStringLiteral("r")) = recno;
    escrita.Executar(q);
  });
}
}  // namespace

void TVendedoresDados::ExcluirAtividade(qint64 recno) { ExcluirLinhaVendedor("vendedoratividade", recno); }

// Rows are found by nickname alone. Unlike Gravar and Excluir, this does not test for `visiemp`
// first, so the table must exist or Open throws.
std::vector<TVendedoresDados::TEmpresaVisivel> TVendedoresDados::EmpresasVisiveis(const QString& apelido) {
  TConsulta q(&m_conexao);
  q.SetSQL(QStringLiteral("select recno,Descricao from visiemp where Apelido=:a order by Descricao"));
  q.ParamByName(QStringLiteral("a")) = apelido;
  q.Open();
  std::vector<TEmpresaVisivel> r;
  for (q.First(); !q.Eof(); q.Next()) r.push_back({q.Fields(0).AsInteger(), q.Fields(1).AsString()});
  return r;
}

// Follows the same rule as GravarAtividade: 0 adds a company and another number changes that row.
// `apelido` must be the nickname as stored, or EmpresasVisiveis will not find the row.
qint64 TVendedoresDados::GravarEmpresaVisivel(qint64 recno, const QString& apelido, const QString& descricao) {
  return RepetirEscrita([&](EscritaRede& escrita) {
    TConsulta q(&escrita.Conexao());
    q.SetSQL(recno ? QStringLiteral("update visiemp set Apelido=:a,Descricao=:d where recno=:r")
                   : QStringLiteral("insert into visiemp (Apelido,Descricao) values (:a,:d)"));
    q.ParamByName(QStringLiteral("a")) = apelido;
    q.ParamByName(QStringLiteral("d")) = descricao;
    if (recno) q.ParamByName(QStringLiteral("r")) = recno;
    escrita.Executar(q);
    if (!recno) recno = qint64(escrita.UltimoId());
    return recno;
  });
}

void TVendedoresDados::ExcluirEmpresaVisivel(qint64 recno) { ExcluirLinhaVendedor("visiemp", recno); }
