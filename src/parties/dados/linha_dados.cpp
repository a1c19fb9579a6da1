/*
 * Turns database rows into the text rows the register screens hold, and builds the statements that
 * write them back. LinhaDaConsulta gives the known columns their screen text, and
 * ValorColunaCadastro goes the other way, from text to a typed value or null. For an existing row,
 * ConferirOutraEstacao belongs before PrepararGravacao and in the same transaction, since both
 * compare the row with the one first read and the lock taken by the first must still hold when the
 * update runs.
 */
#include "parties/dados/linha_dados.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <QTime>

#include "parties/regras/vendedor_regras.h"
#include "platform/banco.h"

// The query must select `recno`, which is fetched by name. Keys are stored in lower case whatever
// case the server returns, so lookups in `Campos` need lower-case names.
TLinhaCadastro LinhaDaConsulta(const TConsulta& q, const TColunasTabela& c) {
  TLinhaCadastro linha;
  linha.Recno = q.FieldByName(QStringLiteral("recno")).AsInteger();
  for (int i = 0; i < q.FieldCount(); ++i) {
    const QString nome = q.FieldInfo(i).Nome.toLower();
    if (!c.Conhecida(nome)) continue;
    const TCampo campo = q.Fields(i);
    QString texto;
    // Null and empty text both end as an empty string, so later comparisons cannot tell them
    // apart. The kinds are tried in order, date first; a time read as 08:30:00 is cut to 08:30.
    if (campo.IsNull())
      texto.clear();
    else if (c.Data(nome))
      texto = campo.AsDate().toString(QStringLiteral("dd/MM/yyyy"));
    else if (c.Horario(nome))
      texto = campo.AsString().left(5);
    else if (c.DataHora(nome))
      texto = campo.AsDateTime().toString(c.FormatoDataHora);
    else
      texto = campo.AsString();
    linha.Campos[nome] = texto;
  }
  return linha;
}

bool PrepararGravacao(TConsulta& q, const QString& tabela, const TLinhaCadastro& linha, const TColunasTabela& c,
                      const std::function<QVariant(const QString&, const QString&)>& valor,
                      const TLinhaCadastro* lida) {
  QStringList colunas, valores, pares;
  // A row read is compared only with itself.
  const bool soMudadas = lida && linha.Recno != 0 && lida->Recno == linha.Recno;
  for (auto it = linha.Campos.cbegin(); it != linha.Campos.cend(); ++it) {
    if (!c.Conhecida(it.key())) continue;
    // If only `nome` differs from the row read, the statement becomes `update vendedor set
    // nome=:nome where recno=:recno_`.
    if (soMudadas && lida->Campos.value(it.key()) == it.value()) continue;
    colunas << it.key();
    valores << QLatin1Char(':') + it.key();
    pares << it.key() + QStringLiteral("=:") + it.key();
  }
  if (soMudadas && pares.isEmpty()) return false;
  if (linha.Recno == 0) {
    q.SetSQL(QStringLiteral("insert into ") + tabela + QStringLiteral(" (") + colunas.join(QLatin1Char(',')) +
             QStringLiteral(") values (") + valores.join(QLatin1Char(',')) + QLatin1Char(')'));
  } else {
    q.SetSQL(QStringLiteral("update ") + tabela + QStringLiteral(" set ") + pares.join(QLatin1Char(',')) +
             QStringLiteral(" where recno=:recno_"));
    // The trailing underscore keeps the key's parameter apart from the one a column called `recno`
    // would get.
    q.ParamByName(QStringLiteral("recno_")) = linha.Recno;
  }
  for (const QString& coluna : colunas) q.ParamByName(coluna) = valor(coluna, linha.Campos.value(coluna));
  return true;
}

void ConferirOutraEstacao(TConexao& conexao, const QString& tabela, const TLinhaCadastro& lida,
                          TLinhaCadastro& linha, const TColunasTabela& colunas, const QStringList& seVazias) {
  if (linha.Recno == 0 || lida.Recno != linha.Recno) return;
  QStringList conhecidas;
  for (auto it = linha.Campos.cbegin(); it != linha.Campos.cend(); ++it)
    if (colunas.Conhecida(it.key())) conhecidas << it.key();
  const QStringList mudadas = ColunasMudadas(conhecidas, lida.Campos, linha.Campos);
  // With nothing changed there is nothing to overwrite, so the row is neither read nor locked.
  if (mudadas.isEmpty()) return;
  TConsulta q(&conexao);
  // Without the lock, another station could write the row between this comparison and the caller's
  // update.
  q.SetSQL(QStringLiteral("select * from ") + tabela + QStringLiteral(" where recno=:recno for update"));
  q.ParamByName(QStringLiteral("recno")) = linha.Recno;
  q.Open();
  if (q.IsEmpty()) throw ErroBanco(QStringLiteral("o registro foi excluído em outra estação"));
  const TLinhaCadastro gravada = LinhaDaConsulta(q, colunas);
  // This must run before the clash test, which looks at `linha`. If the code was empty when read,
  // this save drew 15 and another station has stored 12, `linha` takes 12.
  for (const QString& coluna : seVazias)
    if (lida.Vazio(coluna) && !gravada.Vazio(coluna)) linha.Definir(coluna, gravada.Valor(coluna));
  const QStringList choques = ColunasEmChoque(mudadas, lida.Campos, gravada.Campos, linha.Campos);
  if (!choques.isEmpty()) throw ErroBanco(TextoChoque(choques, gravada.Campos));
}

bool AbrirSeExiste(TConsulta& q) {
  // Table missing: nothing registered yet.
  constexpr unsigned kTabelaInexistente = 1146;
  try {
    q.Open();
  } catch (const ErroBanco& e) {
    if (e.Codigo == kTabelaInexistente) return false;
    throw;
  }
  return true;
}

namespace {
// `busca` and `chave` are joined into the SQL as column names, so they must be constants; only
// `valor` is bound. Blank text, a missing table and no match all give none, while a row found with
// an empty column gives an empty text.
std::optional<QString> ValorDoEstado(TConexao& conexao, const char* busca, const char* chave, const QString& valor) {
  if (valor.trimmed().isEmpty()) return std::nullopt;
  TConsulta q(&conexao);
  q.SetSQL(QStringLiteral("select %1 from estado where %2=:v limit 1").arg(QLatin1String(busca), QLatin1String(chave)));
  q.ParamByName(QStringLiteral("v")) = valor.trimmed();
  if (!AbrirSeExiste(q) || q.IsEmpty()) return std::nullopt;
  return q.Fields(0).AsString().trimmed();
}
}  // namespace

std::optional<QString> NomeDoEstado(TConexao& conexao, const QString& codigo) {
  return ValorDoEstado(conexao, "descricao", "codigo", codigo);
}

std::optional<QString> CodigoDoEstado(TConexao& conexao, const QString& nome) {
  return ValorDoEstado(conexao, "codigo", "descricao", nome);
}

void AbrirListadosTabela(TConsulta& q, const QString& tabela, const std::vector<qint64>& recnos) {
  // Record numbers are numbers read from the table: written as numbers.
  QStringList lista;
  for (qint64 r : recnos) lista << QString::number(r);
  // MySQL rejects `in ()`, so an empty list becomes 0, the number PrepararGravacao takes for a row
  // not yet stored.
  if (lista.isEmpty()) lista << QStringLiteral("0");
  const QString em = lista.join(QLatin1Char(','));
  q.Close();
  // field() gives the position in the list: for 7,3 the row 7 sorts as 1 and the row 3 as 2. A
  // number listed twice still brings its row once.
  q.SetSQL("select * from " + tabela + " where recno in (" + em + ") order by field(recno," + em + ")");
  q.Open();
}

QVariant ValorColunaCadastro(const TColunasTabela& c, const std::function<bool(const QString&)>& numero,
                             const QString& coluna, const QString& valor) {
  const QString t = valor.trimmed();
  if (c.Data(coluna)) {
    const auto d = RegrasVendedor::DataDigitada(t);
    if (!d || d->isEmpty()) return QVariant();
    return QDate::fromString(*d, QStringLiteral("dd/MM/yyyy"));
  }
  if (c.Horario(coluna)) {
    const auto h = RegrasVendedor::HorarioDigitado(t);
    if (!h || h->isEmpty()) return QVariant();
    return QTime::fromString(*h, QStringLiteral("hh:mm"));
  }
  if (c.DataHora(coluna)) {
    // The first format that parses wins; text that fits none is bound as null.
    for (const char* formato : {"dd/MM/yyyy hh:mm:ss", "yyyy-MM-dd hh:mm:ss", "yyyy-MM-ddThh:mm:ss"}) {
      const QDateTime dh = QDateTime::fromString(t, QLatin1String(formato));
      if (dh.isValid()) return dh;
    }
    return QVariant();
  }
  // An empty number is null, not zero. Without a `numero` function no column counts as numeric,
  // and the text falls through untrimmed.
  if (numero && numero(coluna)) return t.isEmpty() ? QVariant() : QVariant(RegrasVendedor::Numero(t));
  return valor;
}
