/*
 * Moves rows between tables by running an insert-select and then a delete with the same condition,
 * one period slice per write. `ArquivarPorFatias` first counts rows per day to cut the period,
 * then asks the caller for a plan for each slice and hands it to `ExecutarArquivamento`.
 * `RepetirEscrita` may run its function more than once, so whatever that function sets outside
 * itself has to be reset or be harmless to repeat.
 */
#include "tabelas/dados/arquivamento.h"

#include "platform/banco.h"
#include "shared/escrita_rede.h"
#include "tabelas/regras/arquivamento.h"

namespace {

// `limit 0` returns the column names without reading rows. With a cache, a table is asked about
// once; a column added during the move would not be noticed.
QStringList colunasArquivo(TConexao& c, const QString& tabela, TColunasArquivo* lidas) {
  if (lidas)
    if (const auto l = lidas->find(tabela); l != lidas->end()) return l->second;
  TConsulta q(&c);
  q.SetSQL(QStringLiteral("select * from ") + tabela + QStringLiteral(" limit 0"));
  q.Open();
  const QStringList nomes = q.FieldNames();
  if (lidas) (*lidas)[tabela] = nomes;
  return nomes;
}

}  // namespace

// For a target of recno, Empresa, obs and a source of recno, empresa, the list is
// "null,empresa,''" when tolerant and "null,empresa,obs" when not. There is one entry per target
// column, in the target's order, as the insert pairs them by position.
QString ColunasDeCopia(const QStringList& destino, const QStringList& origem, bool tolerante) {
  QStringList lista;
  for (const QString& coluna : destino) {
    if (coluna.compare(QLatin1String("recno"), Qt::CaseInsensitive) == 0)
      lista << QStringLiteral("null");
    else if (origem.contains(coluna, Qt::CaseInsensitive) || !tolerante)
      lista << coluna.toLower();
    else
      lista << QStringLiteral("''");
  }
  return lista.join(QLatin1Char(','));
}

std::vector<std::pair<QDate, qint64>> LinhasPorDia(TConexao& c, const TPlanoArquivo& plano) {
  std::vector<std::pair<QDate, qint64>> dias;
  if (plano.ColunaData.isEmpty()) return dias;
  for (const TPassoArquivo& passo : plano.Passos) {
    // Steps marked this way have no date of their own, so their rows are left out of the counts
    // and a slice can move more rows than its days suggest.
    if (passo.PeloCabecalho) continue;
    // A step's own condition takes precedence over the plan's; `ExecutarArquivamento` chooses the
    // same way, so the counts match what is moved.
    const QString& condicao = passo.Condicao.isEmpty() ? plano.Condicao : passo.Condicao;
    TConsulta q(&c);
    q.SetSQL(QStringLiteral("select date(") + plano.ColunaData + QStringLiteral("),count(*) from ") + passo.Origem +
             QStringLiteral(" where ") + condicao + QStringLiteral(" group by 1"));
    q.Open();
    // Rows whose date is null or invalid are not counted. The same day appears once for each step
    // that has rows on it, so the list may repeat days and is not in date order across steps.
    for (q.First(); !q.Eof(); q.Next())
      if (q.Fields(0).AsDate().isValid()) dias.emplace_back(q.Fields(0).AsDate(), q.Fields(1).AsInteger());
  }
  return dias;
}

std::vector<quint64> ExecutarArquivamento(EscritaRede& escrita, const TPlanoArquivo& plano,
                                          const std::function<void(const TPassoArquivo&)>& aoPasso,
                                          TColunasArquivo* colunasLidas) {
  TConexao& c = escrita.Conexao();
  // One entry is added per step, zero included, so positions match `plano.Passos`.
  std::vector<quint64> movidas;
  for (const TPassoArquivo& passo : plano.Passos) {
    const QString& condicao = passo.Condicao.isEmpty() ? plano.Condicao : passo.Condicao;
    // Checked before the notice, so that a step of this kind without rows is neither announced nor
    // has its columns read.
    if (passo.SoComLinhas) {
      TConsulta existe(&c);
      existe.SetSQL(QStringLiteral("select 1 from ") + passo.Origem + QStringLiteral(" where ") + condicao +
                    QStringLiteral(" limit 1"));
      existe.Open();
      if (existe.IsEmpty()) {
        movidas.push_back(0);
        continue;
      }
    }
    if (aoPasso) aoPasso(passo);
    const QStringList destino = colunasArquivo(c, passo.Destino, colunasLidas);
    const QString colunas = ColunasDeCopia(destino, colunasArquivo(c, passo.Origem, colunasLidas), passo.Tolerante);
    QStringList alvo;
    for (const QString& d : destino) alvo << d.toLower();
    // The copy reads the rows chosen under shared locks (repeatable read),
    // so none of them changes or leaves, and none joins them, before the
    // removal; the two counts are compared all the same, and a difference
    // undoes the whole slice. A step that finds no rows is done: it sends
    // no removal, and the other servers are given neither statement.
    const quint64 copiadas =
        escrita.ExecutarSeMudou(QStringLiteral("insert into ") + passo.Destino + QStringLiteral(" (") +
                                alvo.join(QLatin1Char(',')) + QStringLiteral(") select ") + colunas +
                                QStringLiteral(" from ") + passo.Origem + QStringLiteral(" where ") + condicao);
    if (copiadas == 0) {
      movidas.push_back(0);
      continue;
    }
    const quint64 removidas =
        escrita.Executar(QStringLiteral("delete from ") + passo.Origem + QStringLiteral(" where ") + condicao);
    // Throwing leaves the write unfinished, which also undoes the earlier steps of this slice.
    // With 120 copied and 119 removed, the message reads "tabela: 120 copiadas, 119 removidas",
    // with the source table's name in front.
    if (copiadas != removidas)
      throw ErroBanco(passo.Origem + QStringLiteral(": ") + QString::number(copiadas) + QStringLiteral(" copiadas, ") +
                      QString::number(removidas) + QStringLiteral(" removidas"));
    movidas.push_back(copiadas);
  }
  return movidas;
}

// Returned by reference so that a caller can assign the function; it starts empty and is tested
// before use.
std::function<void(int)>& AposFatiaArquivada() {
  static std::function<void(int)> f;
  return f;
}

TResultadoArquivo ArquivarPorFatias(const QDate& inicio, const QDate& fim,
                                    const std::function<TPlanoArquivo(const QDate&, const QDate&)>& plano,
                                    const std::function<void(const QString&)>& aviso, qint64 limite) {
  TResultadoArquivo r;
  try {
    // The days and their rows, read once before the first slice.
    std::vector<TFatiaArquivo> fatias;
    // The plan for the whole period serves only for counting here; nothing is moved.
    RepetirEscrita([&](EscritaRede& escrita) {
      fatias = FatiasDoPeriodo(inicio, fim, LinhasPorDia(escrita.Conexao(), plano(inicio, fim)), limite);
    });
    r.Fatias = int(fatias.size());
    // The tables' columns, read at the first slice that moves rows of them.
    TColunasArquivo colunas;
    // A failure jumps to the catch below and ends the loop, while `r` keeps the counts of the
    // slices already moved.
    for (const TFatiaArquivo& fatia : fatias) {
      const TPlanoArquivo p = plano(fatia.Inicio, fatia.Fim);
      // `Movidas` counts finished slices, so the current one is that plus one: with one of five
      // done, the notices start with "Lote 2/5 - ".
      const QString lote = QStringLiteral("Lote %1/%2 - ").arg(r.Movidas + 1).arg(r.Fatias);
      quint64 linhas = 0;
      RepetirEscrita([&](EscritaRede& escrita) {
        // Starts from zero on each attempt; otherwise a repeated write would count its rows twice.
        // The notices of a repeated slice are sent again.
        linhas = 0;
        const auto avisar = [&](const TPassoArquivo& passo) {
          if (aviso) aviso(lote + passo.Aviso);
        };
        for (quint64 n : ExecutarArquivamento(escrita, p, avisar, &colunas)) linhas += n;
      });
      // Added only once the write has returned, so a failed slice contributes neither rows nor a
      // count.
      r.Linhas += linhas;
      ++r.Movidas;
      if (AposFatiaArquivada()) AposFatiaArquivada()(r.Movidas);
    }
  } catch (const ErroBanco& e) {
    // Database errors end up in the result instead of being thrown, so the caller must look at
    // `Erro`; other exceptions pass through.
    r.Erro = e.Mensagem;
  }
  return r;
}
