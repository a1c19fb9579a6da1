/*
 * Reads, writes, copies and deletes rows of the customer table `cliente`, and serves the contacts,
 * staff, pictures and lookups around them. A row travels as a TCliente, a map from lower-case
 * column name to text: LinhaAtualCliente fills it from a query and ValorColunaCliente turns the
 * text back into typed values for a write. An edit passes through atualizarMudadas, which locks
 * the stored row, compares it with the row the caller read and writes the changed columns. A new
 * name is then carried by cascata into other tables, because they refer to the customer by name
 * and not by recno. Both helpers rely on the transaction that their public callers open.
 */
#include "parties/dados/cliente_dados.h"

#include <QSet>

#include <QDate>
#include <QDateTime>

#include "parties/dados/linha_dados.h"
#include "platform/banco.h"
#include "platform/catalogo_banco.h"

using RegrasCliente::TCliente;

namespace {

// Table missing: a module not in use.
constexpr unsigned kTabelaInexistente = 1146;

// Copies the row under the cursor and does not move it, so the query must be open and on a row.
// The statement has to select `recno`, which is kept apart from the column map.
TCliente LinhaAtualCliente(const TConsulta& q) {
  TCliente c;
  c.Recno = q.FieldByName(QStringLiteral("recno")).AsInteger();
  for (int i = 0; i < q.FieldCount(); ++i) {
    const QString nome = q.FieldInfo(i).Nome.toLower();
    // Keys are lower case because the later lookups use lower-case names. A null becomes an empty
    // text here, and ValorColunaCliente turns an empty date or number back into null on the way
    // out.
    if (RegrasCliente::ColunaConhecida(nome)) c.Campos[nome] = q.Fields(i).IsNull() ? QString() : q.Fields(i).AsString();
  }
  return c;
}

// One list feeds both the select of ListarContatos and the column test of TabelaContato, so a
// contact column is added in this one place.
const QStringList& ColunasContato() {
  static const QStringList c = ListaDeColunas("fantasia,setor,msg,contato,cargo,aniversario,telefone,email,endereco,"
                                              "bairro,cep");
  return c;
}
const TColunasTabela& TabelaContato() {
  static const TColunasTabela t{[](const QString& c) { return ColunasContato().contains(c); }};
  return t;
}
// The second predicate marks the date columns, which also have to appear in the first list. The
// lists are static, so the lambdas can use them without a capture and they outlive every call.
const TColunasTabela& TabelaFuncionario() {
  static const QStringList colunas = ListaDeColunas(
      "nome,identidade,cpf,foneresidencial,fonecomercial,aniversario,tipo,admissao,demissao,dataperiodico,"
      "situacaosaude");
  static const QStringList datas = ListaDeColunas("aniversario,admissao,demissao,dataperiodico");
  static const TColunasTabela t{[](const QString& c) { return colunas.contains(c); },
                                [](const QString& c) { return datas.contains(c); }};
  return t;
}

// `recno` is put in front because LinhaAtualCliente reads it by name. Every select that feeds that
// function builds its column list here.
QString ListaColunasCliente() { return QStringLiteral("recno,") + RegrasCliente::Colunas().join(QLatin1Char(',')); }

// An empty text goes as null into dates and numbers.
QVariant ValorColunaCliente(const QString& coluna, const QString& valor) {
  // Columns outside this list are treated as text. A new numeric or date column has to be added
  // here, and a date column to `datas` as well, or its text goes to the database unconverted.
  static const QStringList naoTexto = QStringLiteral(
      "id_cliente,nascimento,vencimento,clientedesde,juros,multa,diaspagar1,diaspagar2,diaspagar3,diaspagar4,"
      "diaspagar5,diaspagar6,carteiravalidade,limitecredito,salariobruto,salarioliquido,dataadmissao,tabelapreco,"
      "diasbloqueio,diasjuros,atualizado,emailconfirmadoquando,email1confirmadoquando")
                                          .split(QLatin1Char(','));
  static const QStringList datas = QStringLiteral(
      "nascimento,clientedesde,carteiravalidade,dataadmissao,atualizado,emailconfirmadoquando,"
      "email1confirmadoquando")
                                        .split(QLatin1Char(','));
  const QString t = valor.trimmed();
  // Text columns leave with their spaces as typed; the trimmed copy serves only dates and numbers.
  if (!naoTexto.contains(coluna)) return valor;
  if (t.isEmpty()) return QVariant();
  if (datas.contains(coluna)) {
    // As read ("dd/mm/yyyy", with the time for the date-time columns) or as stored.
    for (const char* formato : {"dd/MM/yyyy hh:mm:ss", "yyyy-MM-dd hh:mm:ss", "dd/MM/yyyy hh:mm"}) {
      // A format has to match the whole text, so a bare "05/03/2024" fails all three of these for
      // want of a time and is picked up as a plain date by the next loop.
      const QDateTime dh = QDateTime::fromString(t, QLatin1String(formato));
      if (dh.isValid()) return dh;
    }
    for (const char* formato : {"dd/MM/yyyy", "yyyy-MM-dd", "dd/MM/yy"}) {
      const QDate d = QDate::fromString(t, QLatin1String(formato));
      if (d.isValid()) return d;
    }
    return QVariant();  // not a date: stored empty
  }
  // Numbers as the program shows them ("1.500,50") or plain.
  QString n = t;
  // Dots are dropped only when a comma is present: "1.500,50" becomes "1500,50" and then
  // "1500.50". A plain "1500.50" has no comma, so its dot stays as the decimal point.
  if (n.contains(QLatin1Char(','))) n.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
  bool ok = false;
  n.toDouble(&ok);
  // Text that does not parse as a number is written as null, in the same way as a text that is not
  // a date.
  return ok ? QVariant(n.toDouble()) : QVariant();
}

}  // namespace

std::optional<TCliente> TClientesDados::Ler(qint64 recno) {
  TConsulta q(&m_conexao);
  q.SetSQL("select " + ListaColunasCliente() + " from cliente where recno=:recno");
  q.ParamByName(QStringLiteral("recno")) = recno;
  q.Open();
  if (q.IsEmpty()) return std::nullopt;
  return LinhaAtualCliente(q);
}

// The name is not taken to be unique: among several rows with the same one, the lowest recno is
// returned, so repeated calls agree.
std::optional<TCliente> TClientesDados::LerPorFantasia(const QString& fantasia) {
  TConsulta q(&m_conexao);
  q.SetSQL("select " + ListaColunasCliente() + " from cliente where fantasia=:f order by recno limit 1");
  q.ParamByName(QStringLiteral("f")) = fantasia.trimmed();
  q.Open();
  if (q.IsEmpty()) return std::nullopt;
  return LinhaAtualCliente(q);
}

// Only the known columns present in the map are named, so a column left out gets the table's
// default. The same test must guard the name list and the binding loop, or a parameter would be
// left without its placeholder. `c.Recno` is ignored and the new key is returned.
qint64 TClientesDados::Inserir(const TCliente& c, QString* escrito) {
  QStringList colunas, valores;
  TConsulta q(&m_conexao);
  for (auto it = c.Campos.cbegin(); it != c.Campos.cend(); ++it) {
    if (!RegrasCliente::ColunaConhecida(it.key())) continue;
    colunas << it.key();
    valores << QLatin1Char(':') + it.key();
  }
  q.SetSQL("insert into cliente (" + colunas.join(QLatin1Char(',')) + ") values (" + valores.join(QLatin1Char(',')) +
           ")");
  for (auto it = c.Campos.cbegin(); it != c.Campos.cend(); ++it)
    if (RegrasCliente::ColunaConhecida(it.key())) q.ParamByName(it.key()) = ValorColunaCliente(it.key(), it.value());
  // Through the connection, which keeps the insert id.
  const QString sql = q.TextoFinal();
  m_conexao.Executar(sql);
  if (escrito) *escrito = sql;
  return qint64(m_conexao.LastInsertId());
}

// Returns true when the changes were written or there was nothing to write, and false when another
// station's change clashes. Call it inside a transaction: the row lock taken below has to last
// until the update. `gravacao` is reset first, so a repeated attempt carries nothing over from the
// one before.
bool TClientesDados::atualizarMudadas(const TCliente& lido, const TCliente& c, TGravacaoCliente& gravacao) {
  gravacao = TGravacaoCliente{};
  // A row read is compared only with itself; without it the whole row goes.
  const bool comparavel = lido.Recno == c.Recno;
  QStringList mudadas;
  if (comparavel) {
    mudadas = ColunasMudadas(RegrasCliente::Colunas(), lido.Campos, c.Campos);
  } else {
    for (auto it = c.Campos.cbegin(); it != c.Campos.cend(); ++it)
      if (RegrasCliente::ColunaConhecida(it.key())) mudadas << it.key();
  }
  // Leaves before any query, so with nothing changed `Gravado` stays empty and a customer deleted
  // meanwhile is not noticed.
  if (mudadas.isEmpty()) return true;
  TConsulta atual(&m_conexao);
  // `for update` holds the row until the transaction ends, so no other station can change it
  // between the comparison and the update.
  atual.SetSQL("select " + ListaColunasCliente() + " from cliente where recno=:recno for update");
  atual.ParamByName(QStringLiteral("recno")) = c.Recno;
  atual.Open();
  if (atual.IsEmpty()) throw ErroBanco(QStringLiteral("o cliente foi excluído em outra estação"));
  gravacao.Gravado = LinhaAtualCliente(atual);
  atual.Close();
  // The participant's code drawn for a row that had none: another
  // station's, drawn meanwhile, stays.
  const QString codigo = QStringLiteral("codigoparticipante");
  if (comparavel && lido.Valor(codigo).trimmed().isEmpty() && !gravacao.Gravado.Valor(codigo).trimmed().isEmpty())
    mudadas.removeAll(codigo);
  if (mudadas.isEmpty()) return true;
  // The moment of the save is this save's own.
  QStringList conferidas = comparavel ? mudadas : QStringList();
  conferidas.removeAll(QStringLiteral("atualizado"));
  gravacao.Choques = ColunasEmChoque(conferidas, lido.Campos, gravacao.Gravado.Campos, c.Campos);
  // One clash stops the whole save: the columns that did not clash are not written either, and the
  // caller finds the clashing ones in `Choques`.
  if (!gravacao.Choques.isEmpty()) return false;
  QStringList pares;
  for (const QString& coluna : mudadas) pares << coluna + "=:" + coluna;
  TConsulta q(&m_conexao);
  // The key's parameter is `recno_` to keep it apart from the others, which are named after their
  // columns.
  q.SetSQL("update cliente set " + pares.join(QLatin1Char(',')) + " where recno=:recno_");
  for (const QString& coluna : mudadas) q.ParamByName(coluna) = ValorColunaCliente(coluna, c.Valor(coluna));
  q.ParamByName(QStringLiteral("recno_")) = c.Recno;
  q.ExecSQL();
  gravacao.Escritos << q.TextoFinal();
  return true;
}

// The result of atualizarMudadas is not returned separately: a refused save comes back normally
// with `Choques` filled, so the caller has to look there before taking the save as done.
TGravacaoCliente TClientesDados::Atualizar(const TCliente& lido, const TCliente& c) {
  return RepetirTransacao(m_conexao, [&](TTransacao&) {
    TGravacaoCliente gravacao;
    atualizarMudadas(lido, c, gravacao);
    return gravacao;
  });
}

// Deletes by key alone and does not consult RecusaExclusao. A recno that no longer exists deletes
// nothing and raises no error here, and `escrito` still receives the statement.
void TClientesDados::Excluir(qint64 recno, QString* escrito) {
  TConsulta q(&m_conexao);
  q.SetSQL(QStringLiteral("delete from cliente where recno=:recno"));
  q.ParamByName(QStringLiteral("recno")) = recno;
  q.ExecSQL();
  if (escrito) *escrito = q.TextoFinal();
}

// Finds which other customer already holds a value. `exceto` is the recno to leave out, so that a
// customer being edited does not match itself. An unknown column gives the same empty answer as a
// value nobody holds.
std::optional<QString> TClientesDados::FantasiaDeOutro(const QString& coluna, const QString& valor, qint64 exceto) {
  if (!RegrasCliente::ColunaConhecida(coluna)) return std::nullopt;
  TConsulta q(&m_conexao);
  q.SetSQL("select fantasia from cliente where " + coluna + "=:v and recno<>:r limit 1");
  q.ParamByName(QStringLiteral("v")) = valor;
  q.ParamByName(QStringLiteral("r")) = exceto;
  q.Open();
  if (q.IsEmpty()) return std::nullopt;
  return q.Fields(0).AsString();
}

// `tabela` and `coluna` become part of the statement text, since SQL cannot bind identifiers; only
// `valor` is a parameter. A missing table counts as not holding the value, while other database
// errors go on to the caller.
bool TClientesDados::Existe(const QString& tabela, const QString& coluna, const QString& valor) {
  TConsulta q(&m_conexao);
  q.SetSQL("select 1 from " + tabela + " where " + coluna + "=:v limit 1");
  q.ParamByName(QStringLiteral("v")) = valor;
  try {
    q.Open();
  } catch (const ErroBanco& e) {
    if (e.Codigo == kTabelaInexistente) return false;
    throw;
  }
  return !q.IsEmpty();
}

// A missing table counts as empty, which lets cascata treat the guard of an unused module like one
// without rows.
bool TClientesDados::TabelaVazia(const QString& tabela) {
  TConsulta q(&m_conexao);
  q.SetSQL("select 1 from " + tabela + " limit 1");
  try {
    q.Open();
  } catch (const ErroBanco& e) {
    if (e.Codigo == kTabelaInexistente) return true;
    throw;
  }
  return q.IsEmpty();
}

// Customers and suppliers share one numbering, so the next code follows the greater of both
// maxima: 41 in `cliente` and 57 in `fornec` give 58. The column is cast because as text "9" would
// sort above "10".
QString TClientesDados::ProximoCodigoParticipante() {
  const auto maior = [this](const char* tabela) -> qint64 {
    TConsulta q(&m_conexao);
    q.SetSQL("select max(cast(codigoparticipante as unsigned)) from " + QLatin1String(tabela));
    try {
      q.Open();
    } catch (const ErroBanco& e) {
      if (e.Codigo == kTabelaInexistente) return 0;
      throw;
    }
    return q.IsEmpty() ? 0 : q.Fields(0).AsInteger();
  };
  qint64 n = std::max(maior("cliente"), maior("fornec")) + 1;
  while (Existe(QStringLiteral("cliente"), QStringLiteral("codigoparticipante"), QString::number(n))) ++n;
  while (Existe(QStringLiteral("fornec"), QStringLiteral("codigoparticipante"), QString::number(n))) ++n;
  // The code is only proposed, not reserved. If another station stores one in the same row first,
  // atualizarMudadas keeps the stored one.
  return QString::number(n);
}

qint64 TClientesDados::ProximoIdCliente() {
  TConsulta q(&m_conexao);
  q.SetSQL(QStringLiteral("select max(id_cliente) from cliente"));
  q.Open();
  return (q.IsEmpty() ? 0 : q.Fields(0).AsInteger()) + 1;
}

int TClientesDados::Contar() {
  TConsulta q(&m_conexao);
  q.SetSQL(QStringLiteral("select count(recno) from cliente"));
  q.Open();
  // A count without grouping returns exactly one row, even for an empty table, so the first field
  // can be read without testing IsEmpty.
  return int(q.Fields(0).AsInteger());
}

// The filter's text and its named values travel together, and each name in `Valores` needs its
// placeholder in `Sql`. `ordem` is put into the statement as it stands. A `limite` of zero or less
// reads all matching rows.
std::vector<TCliente> TClientesDados::Listar(const RegrasCliente::TClausula& filtro, const QString& ordem,
                                             int limite) {
  TConsulta q(&m_conexao);
  QString sql = "select " + ListaColunasCliente() + " from cliente";
  if (!filtro.Vazia()) sql += " where " + filtro.Sql;
  if (!ordem.isEmpty()) sql += " order by " + ordem;
  if (limite > 0) sql += " limit 0," + QString::number(limite);
  q.SetSQL(sql);
  for (auto it = filtro.Valores.cbegin(); it != filtro.Valores.cend(); ++it) q.ParamByName(it.key()) = it.value();
  q.Open();
  std::vector<TCliente> linhas;
  linhas.reserve(size_t(q.RecordCount()));
  for (q.First(); !q.Eof(); q.Next()) linhas.push_back(LinhaAtualCliente(q));
  return linhas;
}

// An empty answer means that nothing found here stands against the deletion; otherwise it is the
// message to show. Sales and service orders are asked first and the first hit ends the search, so
// titles are looked at only when neither has a row.
QString TClientesDados::RecusaExclusao(const QString& fantasia) {
  for (const char* tabela : {"venda", "os"}) {
    TConsulta q(&m_conexao);
    q.SetSQL("select numero from " + QLatin1String(tabela) + " where cliente=:c limit 1");
    q.ParamByName(QStringLiteral("c")) = fantasia;
    try {
      q.Open();
    } catch (const ErroBanco& e) {
      if (e.Codigo == kTabelaInexistente) continue;
      throw;
    }
    if (!q.IsEmpty())
      return "Impossível excluir. Registro usado em movimentação de estoque [" + q.Fields(0).AsString() + " !!!";
  }
  TConsulta t(&m_conexao);
  t.SetSQL(QStringLiteral("select distinct Tipo from recpag where cliente=:c"));
  t.ParamByName(QStringLiteral("c")) = fantasia;
  QStringList tipos;
  try {
    t.Open();
    for (t.First(); !t.Eof(); t.Next()) tipos << t.Fields(0).AsString();
  } catch (const ErroBanco& e) {
    if (e.Codigo != kTabelaInexistente) throw;
  }
  // `distinct` promises no order, so the types are sorted to hand RotulosTitulos the same sequence
  // each time.
  tipos.sort();
  const QString rotulos = RegrasCliente::RotulosTitulos(tipos);
  if (!rotulos.isEmpty()) return "Impossível Excluir. Registro Usado em " + rotulos + " !!!";
  return QString();
}

// `escritos` is created inside the lambda, so an attempt that is repeated does not return the
// statements of the one before. `aviso` has no such reset and can be called again for the same
// step.
QStringList TClientesDados::RenomearEmCascata(const QString& antigo, const QString& novo, bool contrato,
                                              const std::function<void(const QString&)>& aviso) {
  return RepetirTransacao(m_conexao, [&](TTransacao&) {
    QStringList escritos;
    cascata(antigo, novo, contrato, aviso, escritos);
    return escritos;
  });
}

// The customer's row and the references to its name change in one transaction, so neither is
// stored without the other. After a clash the cascade is skipped, because the new name was not
// written. `antigo` must be the name the other tables still hold.
TGravacaoCliente TClientesDados::AtualizarERenomear(const TCliente& lido, const TCliente& cliente,
                                                    const QString& antigo, bool contrato,
                                                    const std::function<void(const QString&)>& aviso) {
  return RepetirTransacao(m_conexao, [&](TTransacao&) {
    TGravacaoCliente gravacao;
    if (atualizarMudadas(lido, cliente, gravacao))
      cascata(antigo, cliente.Valor(QStringLiteral("fantasia")), contrato, aviso, gravacao.Escritos);
    return gravacao;
  });
}

void TClientesDados::cascata(const QString& antigo, const QString& novo, bool contrato,
                             const std::function<void(const QString&)>& aviso, QStringList& escritos) {
  // The work goes in three passes: find the tables that exist, find the guards that hold rows,
  // then run the updates. Names are compared in lower case throughout, so the step list may spell
  // them in another case.
  const std::vector<RegrasCliente::TPassoCascata>& passos = RegrasCliente::PassosCascata(contrato);
  // Which of the cascade's tables there are, in one read of the catalogue,
  // and which of its guards hold rows, in one read of them: a step runs
  // behind a guard that holds rows and writes only the tables there are.
  QStringList nomes;
  for (const RegrasCliente::TPassoCascata& passo : passos) {
    if (!passo.Guarda.isEmpty()) nomes << passo.Guarda.toLower();
    for (const RegrasCliente::TAtualizacaoNome& a : passo.Atualizacoes) nomes << a.Tabela.toLower();
  }
  nomes.removeDuplicates();
  const QStringList presentes = TabelasNoBanco(m_conexao, nomes);
  const QSet<QString> existentes(presentes.begin(), presentes.end());
  QStringList guardas;
  for (const RegrasCliente::TPassoCascata& passo : passos)
    if (!passo.Guarda.isEmpty() && existentes.contains(passo.Guarda.toLower())) guardas << passo.Guarda.toLower();
  guardas.removeDuplicates();
  QSet<QString> comLinhas;
  if (!guardas.isEmpty()) {
    QStringList perguntas;
    for (const QString& g : guardas) perguntas << QStringLiteral("exists(select 1 from ") + g + QLatin1Char(')');
    try {
      TConsulta q(&m_conexao);
      q.SetSQL(QStringLiteral("select ") + perguntas.join(QLatin1Char(',')));
      q.Open();
      // The answers come back by position, so field i belongs to `guardas[i]`; the list must not
      // change between building the question and reading it.
      for (int i = 0; i < guardas.size(); ++i)
        if (q.Fields(i).AsInteger() != 0) comLinhas.insert(guardas[i]);
    } catch (const ErroBanco& e) {
      // A table the catalogue names and the server does not open (another
      // letter case on a case-sensitive server): each guard asked alone.
      if (e.Codigo != kTabelaInexistente) throw;
      for (const QString& g : guardas)
        if (!TabelaVazia(g)) comLinhas.insert(g);
    }
  }
  for (const RegrasCliente::TPassoCascata& passo : passos) {
    // A guard whose table does not exist never entered `comLinhas`, so its step is skipped just
    // like one with an empty guard. A step without a guard always goes on.
    if (!passo.Guarda.isEmpty() && !comLinhas.contains(passo.Guarda.toLower())) continue;
    if (aviso && !passo.Aviso.isEmpty()) aviso(passo.Aviso);
    for (const RegrasCliente::TAtualizacaoNome& a : passo.Atualizacoes) {
      if (!existentes.contains(a.Tabela.toLower())) continue;  // a module not in use
      QString sql = "update " + a.Tabela + " set " + a.Coluna + "=:novo where " + a.Coluna + "=:antigo";
      // Both limits can apply together. With types A and B allowed the statement gains "and Tipo
      // in ('A','B')", and each excluded type adds its own "and Tipo<>" condition.
      if (!a.SoTipos.isEmpty()) sql += " and Tipo in ('" + a.SoTipos.join(QStringLiteral("','")) + "')";
      for (const QString& t : a.ExcetoTipos) sql += " and Tipo<>'" + t + "'";
      TConsulta q(&m_conexao);
      q.SetSQL(sql);
      q.ParamByName(QStringLiteral("novo")) = novo;
      q.ParamByName(QStringLiteral("antigo")) = antigo;
      try {
        q.ExecSQL();
      } catch (const ErroBanco& e) {
        // A table the catalogue names that the server does not open.
        if (e.Codigo == kTabelaInexistente) continue;
        throw;
      }
      // Statements that touched no row are left out of the list, so it holds only those that
      // changed something.
      if (q.RowsAffected() > 0) escritos << q.TextoFinal();
    }
  }
}

// The copy takes every known column of the original except three: a placeholder name, today as the
// customer's start date and a new `id_cliente`. The placeholder is expected to be replaced by a
// real name afterwards.
qint64 TClientesDados::Clonar(qint64 recno, QStringList* escritos) {
  auto origem = Ler(recno);
  if (!origem) throw ErroBanco(QStringLiteral("Cliente não encontrado"));
  TCliente copia = *origem;
  copia.Recno = 0;
  copia.Definir(QStringLiteral("fantasia"), RegrasCliente::kClonePendente);
  copia.Definir(QStringLiteral("clientedesde"), QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
  copia.Definir(QStringLiteral("id_cliente"), QString::number(ProximoIdCliente()));
  QString sql;
  const qint64 novo = RepetirTransacao(m_conexao, [&](TTransacao&) {
    const qint64 novo = Inserir(copia, &sql);
    // The pictures go with the copy.
    TConsulta q(&m_conexao);
    // The pictures are copied inside the server by joining the table to itself, original as `o`
    // and copy as `c`, so their bytes never pass through the program. It runs in the same
    // transaction as the insert because it needs the new row.
    q.SetSQL(QStringLiteral("update cliente c join cliente o on o.recno=:o set c.foto=o.foto, "
                            "c.assinatura=o.assinatura where c.recno=:n"));
    q.ParamByName(QStringLiteral("o")) = recno;
    q.ParamByName(QStringLiteral("n")) = novo;
    q.ExecSQL();
    return novo;
  });
  // Added only after the transaction has ended well, so a failed clone leaves the caller's list
  // untouched and a repeated one adds a single statement.
  if (escritos) *escritos << sql;
  return novo;
}

std::optional<TCep> TClientesDados::BuscarCep(const QString& cep) {
  TConsulta q(&m_conexao);
  q.SetSQL(QStringLiteral("select cep,bairro,tipologradouro,logradouro,uf,cidade from cep where cep=:c limit 1"));
  q.ParamByName(QStringLiteral("c")) = cep.trimmed();
  try {
    q.Open();
  } catch (const ErroBanco& e) {
    if (e.Codigo == kTabelaInexistente) return std::nullopt;
    throw;
  }
  if (q.IsEmpty()) return std::nullopt;
  // The fields are passed by position, so the order of the select has to follow that of TCep. A
  // missing postcode table and an unknown postcode give the same empty answer.
  return TCep{q.Fields(0).AsString(), q.Fields(1).AsString().trimmed(), q.Fields(2).AsString().trimmed(),
              q.Fields(3).AsString().trimmed(), q.Fields(4).AsString().trimmed(), q.Fields(5).AsString().trimmed()};
}

// Adds a value to a lookup table when it is not there yet. The trimmed text is both searched and
// stored, so " Centro " and "Centro" make one row. True means a row was inserted; false covers
// both an empty value and one already present.
bool TClientesDados::GarantirValor(const QString& tabela, const QString& coluna, const QString& valor) {
  if (valor.trimmed().isEmpty() || Existe(tabela, coluna, valor.trimmed())) return false;
  TConsulta q(&m_conexao);
  q.SetSQL("insert into " + tabela + " (" + coluna + ") values (:v)");
  q.ParamByName(QStringLiteral("v")) = valor.trimmed();
  q.ExecSQL();
  return true;
}

QByteArray TClientesDados::LerImagem(qint64 recno, const QString& coluna) {
  // `compare` returns zero on a match, so the condition holds only when the name is neither of the
  // two picture columns. The name becomes part of the statement, which is why others are turned
  // away first.
  if (coluna.compare(QLatin1String("foto"), Qt::CaseInsensitive) &&
      coluna.compare(QLatin1String("assinatura"), Qt::CaseInsensitive))
    return {};
  TConsulta q(&m_conexao);
  q.SetSQL("select " + coluna + " from cliente where recno=:r");
  q.ParamByName(QStringLiteral("r")) = recno;
  q.Open();
  // A missing customer, a null picture and a refused column all give an empty array, so the caller
  // cannot tell them apart.
  return q.IsEmpty() || q.Fields(0).IsNull() ? QByteArray() : q.Fields(0).AsBytes();
}

void TClientesDados::GravarImagem(qint64 recno, const QString& coluna, const QByteArray& jpeg) {
  if (coluna.compare(QLatin1String("foto"), Qt::CaseInsensitive) &&
      coluna.compare(QLatin1String("assinatura"), Qt::CaseInsensitive))
    return;
  TConsulta q(&m_conexao);
  q.SetSQL("update cliente set " + coluna + "=:img where recno=:r");
  // An empty image clears the column to null, which LerImagem reads back as an empty array.
  q.ParamByName(QStringLiteral("img")) = jpeg.isEmpty() ? QVariant() : QVariant(jpeg);
  q.ParamByName(QStringLiteral("r")) = recno;
  q.ExecSQL();
}

namespace {
// The rows of a statement whose one parameter is the customer's name.
std::vector<TLinhaCadastro> LinhasDoCliente(TConexao& conexao, const QString& sql, const QString& fantasia,
                                            const TColunasTabela& colunas) {
  TConsulta q(&conexao);
  q.SetSQL(sql);
  q.ParamByName(QStringLiteral("f")) = fantasia;
  std::vector<TLinhaCadastro> linhas;
  // When the query cannot be opened because AbrirSeExiste says no, the caller gets an empty list,
  // the same as for a customer without rows.
  if (!AbrirSeExiste(q)) return linhas;
  for (q.First(); !q.Eof(); q.Next()) linhas.push_back(LinhaDaConsulta(q, colunas));
  return linhas;
}
}  // namespace

std::vector<TLinhaCadastro> TClientesDados::ListarContatos(const QString& fantasia) {
  return LinhasDoCliente(m_conexao,
                         "select recno," + ColunasContato().join(QLatin1Char(',')) +
                             " from contat where fantasia=:f order by contato",
                         fantasia, TabelaContato());
}

qint64 TClientesDados::GravarContato(const TLinhaCadastro& contato, QString* escrito, const TLinhaCadastro* lido) {
  // Cleared at the start and filled only after the commit, so an empty `escrito` tells the caller
  // that nothing was written.
  if (escrito) escrito->clear();
  TLinhaCadastro c = contato;
  // The stored contact locked while it is checked and written.
  TTransacao transacao(m_conexao);
  // Only a contact that already has a recno can have been changed elsewhere. Without `lido` there
  // is nothing to compare with and the check is left out.
  if (lido && c.Recno) ConferirOutraEstacao(m_conexao, QStringLiteral("contat"), *lido, c, TabelaContato(), {});
  TConsulta q(&m_conexao);
  if (!PrepararGravacao(q, QStringLiteral("contat"), c, TabelaContato(),
                        [](const QString&, const QString& texto) { return QVariant(texto); }, lido)) {
    transacao.Confirmar();
    return c.Recno;
  }
  const QString sql = q.TextoFinal();
  // Run through the connection for the same reason as in Inserir: a new contact's key is read from
  // LastInsertId. An update creates no key, so the next line keeps the recno it came with.
  m_conexao.Executar(sql);
  const qint64 recno = c.Recno ? c.Recno : qint64(m_conexao.LastInsertId());
  transacao.Confirmar();
  if (escrito) *escrito = sql;
  return recno;
}

void TClientesDados::ExcluirContato(qint64 recno, QString* escrito) {
  TConsulta q(&m_conexao);
  q.SetSQL(QStringLiteral("delete from contat where recno=:r"));
  q.ParamByName(QStringLiteral("r")) = recno;
  q.ExecSQL();
  if (escrito) *escrito = q.TextoFinal();
}

// The eleven columns after `recno` are the ones TabelaFuncionario accepts. They are written out in
// both places, so a change to one list has to be made in the other.
std::vector<TLinhaCadastro> TClientesDados::ListarFuncionarios(const QString& fantasia) {
  return LinhasDoCliente(m_conexao,
                         QStringLiteral("select recno,nome,identidade,cpf,foneresidencial,fonecomercial,aniversario,tipo,"
                                        "admissao,demissao,dataperiodico,situacaosaude from vendedor where cliente=:f "
                                        "order by nome"),
                         fantasia, TabelaFuncionario());
}

QString TClientesDados::DescricaoTabelaPreco(const QString& codigo) {
  bool ok = false;
  // The code is compared as a number, so " 007 " looks for 7. An empty or non-numeric code gives
  // an empty description without asking the database.
  const qint64 n = codigo.trimmed().toLongLong(&ok);
  if (!ok) return QString();
  TConsulta q(&m_conexao);
  // A price table spans many rows and some may lack the description, so the first filled one is
  // taken.
  q.SetSQL(QStringLiteral("select descricao from estoquepreco where tabelacodigo=:t and descricao<>'' and descricao "
                          "is not null limit 1"));
  q.ParamByName(QStringLiteral("t")) = n;
  if (!AbrirSeExiste(q) || q.IsEmpty()) return QString();
  return q.Fields(0).AsString().trimmed();
}
