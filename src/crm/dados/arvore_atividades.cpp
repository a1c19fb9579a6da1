#include "crm/dados/arvore_atividades.h"

#include <QHash>

#include "platform/banco.h"

namespace {

// Names compare as the server groups them: without case, trailing blanks aside.
QString chaveArvore(const QString& texto) {
  QString t = texto.toUpper();
  while (t.endsWith(QLatin1Char(' '))) t.chop(1);
  return t;
}

// The server's 'yyyy-mm-dd hh:mm:ss' read as the wall clock says it, with
// no time zone worked out: thousands of rows are read at each build, and the
// tree only compares and subtracts moments of that one clock. None for null
// and zero dates.
QDateTime momentoArvore(const TCampo& c) {
  if (c.IsNull()) return {};
  const QByteArray b = c.AsBytes();
  const auto n = [&b](int de, int tamanho) {
    int v = 0;
    for (int i = de; i < de + tamanho && i < b.size(); ++i) v = v * 10 + (b[i] - '0');
    return v;
  };
  const QDate d(n(0, 4), n(5, 2), n(8, 2));
  if (b.size() < 10 || !d.isValid() || d.year() <= 1) return {};
  const QTime t = b.size() >= 19 ? QTime(n(11, 2), n(14, 2), n(17, 2)) : QTime(0, 0);
  return QDateTime(d, t.isValid() ? t : QTime(0, 0), Qt::UTC);
}

// numero, inicio, cliente, prazo, privado, fim from column `primeira` on;
// late when the deadline is before `limite` (a moment of the same clock).
TAtividadeArvore atividadeArvore(const TConsulta& q, int primeira, const QDateTime& limite) {
  TAtividadeArvore a;
  a.Numero = q.Fields(primeira).AsString();
  a.Inicio = momentoArvore(q.Fields(primeira + 1));
  a.Cliente = q.Fields(primeira + 2).AsString();
  const QDateTime prazo = momentoArvore(q.Fields(primeira + 3));
  a.Vencida = prazo.isValid() && prazo < limite;
  a.Privada = q.Fields(primeira + 4).AsString().trimmed() == QLatin1String("T");
  a.Concluida = momentoArvore(q.Fields(primeira + 5)).isValid();
  return a;
}

}  // namespace

void TMontagemArvore::Descartar() {
  if (m_tabelas.isEmpty()) return;
  try {
    m_conexao.Executar(QStringLiteral("drop temporary table if exists ") + m_tabelas.join(QLatin1Char(',')));
  } catch (const ErroBanco&) {
  }
  m_tabelas.clear();
}

TArvoreAtividades TMontagemArvore::Montar(const QString& tabela, const QString& condicao, const QDateTime& agora) {
  Descartar();
  const QString w = m_nomeTabela();
  const QString s = m_nomeTabela() + QLatin1Char('s');
  const QString r = m_nomeTabela() + QLatin1Char('r');
  const auto criar = [this](const QString& tabelaCriada, const QString& sql) {
    m_conexao.Executar(QStringLiteral("create temporary table ") + tabelaCriada + QLatin1Char(' ') + sql);
    m_tabelas << tabelaCriada;
  };
  // The distinct select collapses the rows a follow-up join repeats.
  criar(w, QStringLiteral("select distinct %1.setor,%1.recno,%1.fim,responsavel,%1.numero,%1.inicio,privado,"
                          "prazoconclusao,resumoproblema,cliente,1 as qtde from %1 ")
                   .arg(tabela) +
               condicao);
  criar(s, QStringLiteral("select setor,sum(qtde) as qtde from %1 group by setor").arg(w));
  // One row per responsible, with one of their sectors.
  criar(r, QStringLiteral("select responsavel,setor,sum(qtde) as qtde from %1 group by responsavel").arg(w));

  TArvoreAtividades arvore;
  QHash<QString, size_t> setores;
  TConsulta q(&m_conexao);
  q.SetSQL(QStringLiteral("select setor,qtde from %1 order by setor").arg(s));
  q.Open();
  for (q.First(); !q.Eof(); q.Next()) {
    setores.insert(chaveArvore(q.Fields(0).AsString()), arvore.Setores.size());
    arvore.Setores.push_back({q.Fields(0).AsString(), int(q.Fields(1).AsInteger()), {}, {}});
    arvore.Total += int(q.Fields(1).AsInteger());
  }

  // Every activity once, by opening: under its responsible, and under its
  // sector's late node when its deadline passed.
  const QDateTime limite(agora.date(), agora.time(), Qt::UTC);
  QHash<QString, std::vector<TAtividadeArvore>> porResponsavel;
  q.SetSQL(QStringLiteral("select distinct responsavel,numero,inicio,cliente,prazoconclusao,privado,fim,setor from "
                          "%1 order by inicio")
               .arg(w));
  q.Open();
  for (q.First(); !q.Eof(); q.Next()) {
    const TAtividadeArvore a = atividadeArvore(q, 1, limite);
    if (a.Vencida) {
      const auto setor = setores.constFind(chaveArvore(q.Fields(7).AsString()));
      if (setor != setores.cend()) arvore.Setores[*setor].Atrasadas.push_back(a);
    }
    porResponsavel[chaveArvore(q.Fields(0).AsString())].push_back(a);
  }

  q.SetSQL(QStringLiteral("select responsavel,setor,qtde from %1 order by responsavel").arg(r));
  q.Open();
  for (q.First(); !q.Eof(); q.Next()) {
    const auto setor = setores.constFind(chaveArvore(q.Fields(1).AsString()));
    if (setor == setores.cend()) continue;
    arvore.Setores[*setor].Responsaveis.push_back(
        {q.Fields(0).AsString(), int(q.Fields(2).AsInteger()),
         porResponsavel.take(chaveArvore(q.Fields(0).AsString()))});
  }
  return arvore;
}
