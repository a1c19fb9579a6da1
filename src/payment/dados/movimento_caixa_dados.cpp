/*
 * Pages through a cash table for display and writes the changes a user makes to single rows.
 * `TPaginasCaixa` builds its select and count once, then `Linha` serves rows from a short list of
 * cached pages and reads a page only when it is not held. The three free functions work on the
 * network database through `NucleoDados` or `RepetirEscrita` and do not touch that cache, so a
 * browser must call `Esquecer` after them to see the change.
 */
#include "payment/dados/movimento_caixa_dados.h"

#include "shared/dados/nucleo.h"
#include "shared/escrita_rede.h"
#include "shared/rotinas_numero.h"

TPaginasCaixa::TPaginasCaixa(TConexao& conexao, const QString& tabela, const QString& condicao, const QString& ordem,
                             int limite)
    : m_conexao(conexao), m_limite(limite) {
  // Select and count share this clause, so the positions `Linha` accepts and the rows it reads
  // come from the same condition.
  const QString onde = condicao.isEmpty() ? QString() : QStringLiteral(" where ") + condicao;
  m_sql = QStringLiteral("select * from ") + tabela + onde + QStringLiteral(" order by ") + ordem;
  m_contagem = QStringLiteral("select count(*) from ") + tabela + onde;
}

// The count is read once and kept; -1 marks it as not read yet.
int TPaginasCaixa::Quantidade() {
  if (m_quantidade < 0 && m_limite > 0 && m_limite <= kTamanhoPagina) {
    // A list of at most one page: the page read tells how many it holds.
    m_paginas.clear();
    // Stored as page 0, so the following `Linha` calls need no second query.
    m_paginas.emplace_front(0, LerRegistros(m_conexao, m_sql + QStringLiteral(" limit 0,%1").arg(m_limite)));
    m_quantidade = int(m_paginas.front().second.size());
  }
  if (m_quantidade < 0) {
    TConsulta c(&m_conexao);
    c.SetSQL(m_contagem);
    c.Open();
    m_quantidade = c.Eof() ? 0 : int(c.Fields(0).AsInteger());
    // The count ignores the limit, so it is cut here: 900 matching rows with a limit of 250 give
    // 250.
    if (m_limite > 0 && m_quantidade > m_limite) m_quantidade = m_limite;
  }
  return m_quantidade;
}

// Returns a reference into the cache or to a shared empty row for a position out of range. It is
// valid only while its page is held: reading other pages or calling `Esquecer` can drop it, so
// copy a row that must last.
const TRegistro& TPaginasCaixa::Linha(int indice) {
  static const TRegistro kVazioCaixa;
  if (indice < 0 || indice >= Quantidade()) return kVazioCaixa;
  const int pagina = indice / kTamanhoPagina;
  for (auto i = m_paginas.begin(); i != m_paginas.end(); ++i)
    if (i->first == pagina) {
      // Moving the used page to the front makes the back the least recently used one; splice moves
      // the node without copying its rows.
      if (i != m_paginas.begin()) m_paginas.splice(m_paginas.begin(), m_paginas, i);
      const auto& linhas = m_paginas.front().second;
      const size_t n = size_t(indice % kTamanhoPagina);
      return n < linhas.size() ? linhas[n] : kVazioCaixa;
    }
  const int inicio = pagina * kTamanhoPagina;
  // The last page stops at the limit: with 250 rows, position 230 lies on page 2, which starts at
  // 200 and asks for 50 rows.
  const int quantos = std::min(kTamanhoPagina, Quantidade() - inicio);
  m_paginas.emplace_front(pagina, LerRegistros(m_conexao, m_sql + QStringLiteral(" limit %1,%2").arg(inicio).arg(quantos)));
  if (int(m_paginas.size()) > kPaginasGuardadas) m_paginas.pop_back();
  const auto& linhas = m_paginas.front().second;
  const size_t n = size_t(indice % kTamanhoPagina);
  return n < linhas.size() ? linhas[n] : kVazioCaixa;
}

// The whole row is loaded first and the new values are set over it, so `RegistrarAlteracao`
// receives a query holding both the stored row and the edits.
void AlterarLinhaCaixa(const QString& tabela, qint64 recno, const QVariantMap& valores) {
  TNucleoDados& p = *NucleoDados;
  // The change log reads the stored row by the query's name: the table's.
  TConsulta linha(&p.VarnelRede, tabela);
  linha.SetSQL(QStringLiteral("select * from ") + tabela + QStringLiteral(" where recno=:r"));
  linha.ParamByName(QStringLiteral("r")) = recno;
  linha.Open();
  if (linha.Eof()) throw ErroBanco(QStringLiteral("registro %1 não encontrado").arg(recno));
  for (auto i = valores.cbegin(); i != valores.cend(); ++i) linha.SetValor(i.key(), i.value());
  p.RegistrarAlteracao(linha, tabela, QString::number(recno), &p.VarnelRede,
                       QStringLiteral("empresa,documento,numerodocumento,numerocaixa"));
}

qint64 IncluirLinhaCaixa(const QString& tabela, const QVariantMap& valores) {
  const qint64 recno = RepetirEscrita([&](EscritaRede& escrita) {
    TConsulta c(&escrita.Conexao());
    // Each key serves as column name and as parameter name, so the keys must be plain column names
    // from the code, not typed text.
    QStringList colunas, marcas;
    for (auto i = valores.cbegin(); i != valores.cend(); ++i) {
      colunas << i.key();
      marcas << QLatin1Char(':') + i.key();
    }
    c.SetSQL(QStringLiteral("insert into ") + tabela + QStringLiteral(" (") + colunas.join(QLatin1Char(',')) +
             QStringLiteral(") values (") + marcas.join(QLatin1Char(',')) + QLatin1Char(')'));
    for (auto i = valores.cbegin(); i != valores.cend(); ++i) c.ParamByName(i.key()) = i.value();
    escrita.Executar(c);
    return qint64(escrita.UltimoId());
  });
  // Logged after the write has returned, since the entry needs the new record number.
  NucleoDados->RegistraLog(QStringLiteral("Inclusão de Caixa"),
                           QStringLiteral("Incluído caixa ") + QString::number(recno) + QStringLiteral(" Vencimento=") +
                               valores.value(QStringLiteral("documento")).toString());
  return recno;
}

void ExcluirLinhaCaixa(const QString& tabela, const TRegistro& linha) {
  // The entry is made up from the caller's copy of the row, so `linha` needs documento,
  // formapagamento and valor as well as the recno that the delete uses.
  NucleoDados->RegistraLog(
      QStringLiteral("Arquivo Caixa"),
      QStringLiteral("excluído Doc:") + linha.value(QStringLiteral("documento")).toString() + QStringLiteral("\r\n") +
          QStringLiteral("Forma:") + linha.value(QStringLiteral("formapagamento")).toString() + QStringLiteral("\r\n") +
          QStringLiteral("Valor:") + RotinasNumero::TextoAgrupado(linha.value(QStringLiteral("valor")).toDouble(), 2, 15));
  RepetirEscrita([&](EscritaRede& escrita) {
    TConsulta c(&escrita.Conexao());
    c.SetSQL(QStringLiteral("delete from ") + tabela + QStringLiteral(" where recno=:r"));
    c.ParamByName(QStringLiteral("r")) = linha.value(QStringLiteral("recno"));
    escrita.Executar(c);
  });
}
