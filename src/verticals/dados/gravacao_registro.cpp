/*
 * Saves one record of a given table while guarding against changes made meanwhile by another
 * station. The values the caller read (`lidos`) serve twice: aEscrever uses them to keep only the
 * columns the user changed, and conferirRegistro compares them with the stored row, which it
 * locks. Only then does GravarRegistro run its update, so check and update must share the same
 * EscritaRede. A clash throws ErroBanco.
 */
#include "verticals/dados/gravacao_registro.h"

#include <QDate>
#include <QMap>
#include <QStringList>
#include <algorithm>

#include "platform/banco.h"
#include "shared/escrita_rede.h"
#include "shared/regras/choque_estacoes.h"
#include "stock/dados/rotinas_movimento.h"

namespace {

using Campos = std::vector<std::pair<QString, QVariant>>;

// Zero is a value here, since its text is "0"; only null, invalid and empty text count as empty.
bool vazio(const QVariant& v) { return !v.isValid() || v.isNull() || v.toString().isEmpty(); }

// The stored row checked against `lidos` for the columns of `escrever`,
// locked until the write ends; the server compares each value with its
// column (a date, a clock time, a number as the column holds it).
void conferirRegistro(EscritaRede& escrita, const QString& tabela, qint64 recno, const Campos& escrever,
                      Campos& lidos) {
  QStringList colunas;
  TConsulta q(&escrita.Conexao());
  std::vector<QVariant> antes;
  for (size_t i = 0; i < escrever.size(); ++i) {
    const QString& nome = escrever[i].first;
    const auto lido = std::find_if(lidos.begin(), lidos.end(), [&](const auto& c) { return c.first == nome; });
    // A column missing from `lidos` is expected to be empty in the stored row.
    antes.push_back(lido == lidos.end() ? QVariant() : lido->second);
    const QString n = QString::number(i);
    // Three result fields per column: equal to the value read, equal to the value to write, and
    // the stored value. `<=>` also compares nulls, giving 1 or 0 where `=` would give null.
    colunas << nome + QStringLiteral("<=>:a") + n << nome + QStringLiteral("<=>:n") + n << nome;
  }
  q.SetSQL(QStringLiteral("select ") + colunas.join(QLatin1Char(',')) + QStringLiteral(" from ") + tabela +
           QStringLiteral(" where recno=:r for update"));
  for (size_t i = 0; i < escrever.size(); ++i) {
    q.ParamByName(QStringLiteral("a") + QString::number(i)) = antes[i];
    q.ParamByName(QStringLiteral("n") + QString::number(i)) = escrever[i].second;
  }
  q.ParamByName(QStringLiteral("r")) = recno;
  q.Open();
  if (q.Eof()) throw ErroBanco(TextoExcluidoEmOutraEstacao());
  QStringList choques;
  QMap<QString, QString> gravado;
  std::vector<std::pair<QString, QVariant>> guardados;
  for (size_t i = 0; i < escrever.size(); ++i) {
    // The column at index 2 has its fields at 6, 7 and 8.
    const int c = int(i) * 3;
    const TCampo agora = q.Fields(c + 2);
    const QVariant valor = agora.Value();
    const bool semValor = vazio(valor);
    // An empty text and no value are one.
    const bool comoLido = q.Fields(c).AsInteger() == 1 || (semValor && vazio(antes[i]));
    const bool comoEscrito = q.Fields(c + 1).AsInteger() == 1 || (semValor && vazio(escrever[i].second));
    // A column that another station already set to the very value being written is no clash.
    if (comoLido || comoEscrito) continue;
    const QString coluna = escrever[i].first.toLower();
    choques << coluna;
    gravado[coluna] = valor.typeId() == QMetaType::QDate ? valor.toDate().toString(QStringLiteral("dd/MM/yyyy"))
                                                          : agora.AsString();
    guardados.emplace_back(escrever[i].first, valor);
  }
  if (choques.isEmpty()) return;
  // `lidos` takes the stored values before the throw, so a new attempt is compared with what the
  // message showed. Read A, stored B, typed C: the first save is refused, the second writes C
  // unless B has changed again.
  for (const auto& [nome, valor] : guardados) {
    const auto lido = std::find_if(lidos.begin(), lidos.end(), [&](const auto& c) { return c.first == nome; });
    if (lido == lidos.end())
      lidos.emplace_back(nome, valor);
    else
      lido->second = valor;
  }
  throw ErroBanco(TextoChoque(choques, gravado));
}

// The columns of `campos` an update writes: given `lidos`, those whose
// value differs from the one read.
Campos aEscrever(const Campos& campos, const Campos* lidos) {
  Campos escrever;
  for (const auto& campo : campos) {
    if (lidos) {
      const auto lido =
          std::find_if(lidos->begin(), lidos->end(), [&](const auto& c) { return c.first == campo.first; });
      // A column absent from `lidos` is always written, and without `lidos` all of them are.
      if (lido != lidos->end() && (lido->second == campo.second || (vazio(lido->second) && vazio(campo.second))))
        continue;
    }
    escrever.push_back(campo);
  }
  return escrever;
}

}  // namespace

// Only checks and locks, for a caller that does its own writing afterwards in the same `escrita`.
void ConferirRegistro(EscritaRede& escrita, const QString& tabela, const Campos& campos, qint64 recno, Campos& lidos) {
  const Campos escrever = aEscrever(campos, &lidos);
  if (!escrever.empty()) conferirRegistro(escrita, tabela, recno, escrever, lidos);
}

qint64 GravarRegistro(EscritaRede& escrita, const QString& tabela, const Campos& campos, qint64 recno,
                      Campos* lidos) {
  TRotinasMovimento m(escrita, QDate::currentDate(), QString());
  // A new row takes every column; `lidos` is not consulted.
  if (recno == 0) return m.Inserir(tabela, campos);
  const Campos escrever = aEscrever(campos, lidos);
  if (escrever.empty()) return recno;
  if (lidos) conferirRegistro(escrita, tabela, recno, escrever, *lidos);
  QStringList sets;
  for (const auto& [nome, valor] : escrever) sets << nome + QStringLiteral("=:") + nome;
  auto valores = escrever;
  // The key's parameter has its own name because each column's name is already used as a
  // parameter.
  valores.emplace_back(QStringLiteral("recno_registro"), recno);
  m.Executar(QStringLiteral("update ") + tabela + QStringLiteral(" set ") + sets.join(QLatin1Char(',')) +
                 QStringLiteral(" where recno=:recno_registro"),
             valores, TCarimboFiscal::Registros(tabela, {recno}));
  return recno;
}
