/*
 * Assembles a package in memory and then writes it out as a zip. Montar and MontarMatriz each
 * clear the members, open one snapshot, ask the catalogue which tables exist and build a select
 * per table; lerMembro runs that select and appends the encoded rows to m_membros. Both also take
 * the document count from the member of `venda`. Gravar reads only what they left in m_membros, so
 * one of them has to run first.
 */
#include "exchange/dados/pacote_filial.h"

#include <algorithm>

#include <QFile>

#include "platform/banco.h"
#include "platform/zip.h"

std::map<QString, QStringList> ColunasDasTabelasTroca(TConexao& conexao, const QStringList& tabelas, qint64* pacote) {
  std::map<QString, QStringList> colunas;
  // With no tables `pacote` is left as the caller set it.
  if (tabelas.isEmpty()) return colunas;
  // Each select carries its table's position in `tabelas`, so the rows map back to the name as the
  // caller spelled it. Two tables give the numbers -1, 0 and 1: the server's packet size sorts
  // first, then each table's columns by ordinal position.
  QStringList partes{QStringLiteral("select -1,@@max_allowed_packet,0")};
  for (qsizetype i = 0; i < tabelas.size(); ++i)
    partes << QStringLiteral("select %1,column_name,ordinal_position from information_schema.columns where "
                             "table_schema=database() and table_name=%2")
                  .arg(i)
                  .arg(TextoSql(tabelas[i]));
  TConsulta q(&conexao);
  q.SetSQL(partes.join(QStringLiteral(" union all ")) + QStringLiteral(" order by 1,3"));
  q.Open();
  for (; !q.Eof(); q.Next()) {
    const qint64 n = q.Fields(0).AsInteger();
    if (n >= 0) colunas[tabelas[qsizetype(n)]] << q.Fields(1).AsString();
    else if (pacote) *pacote = q.Fields(1).AsString().toLongLong();
  }
  return colunas;
}

namespace {

// A text that yields no date is bound as NULL.
QVariant pacoteDataParametro(const QString& texto) {
  const auto d = DataDoPeriodo(texto);
  return d ? QVariant(*d) : QVariant();
}

// One snapshot for every member of a package: the lines match their
// documents even while the registers keep selling.
struct PacoteLeituraConsistente {
  // The snapshot lasts as long as this object, so it has to be declared before the first read and
  // outlive the last one.
  explicit PacoteLeituraConsistente(TConexao& c) : conexao(c) {
    conexao.Executar(QStringLiteral("start transaction with consistent snapshot"));
  }
  // Runs when a read throws too. An exception leaving a destructor would end the program, so a
  // failed commit is swallowed; the transaction has only read.
  ~PacoteLeituraConsistente() {
    try {
      conexao.Executar(QStringLiteral("commit"));
    } catch (...) {
    }
  }
  TConexao& conexao;
};

}  // namespace

void TPacoteFilial::lerMembro(const QString& nome, const QString& sql, const QString& empresa, const QString& inicio,
                              const QString& fim) {
  TConsulta q(&m_rede);
  q.SetSQL(sql);
  // The conditions differ by table, so a parameter is bound only where the select names it.
  if (sql.contains(QLatin1String(":empresa"))) q.ParamByName(QStringLiteral("empresa")) = empresa;
  if (sql.contains(QLatin1String(":inicio"))) q.ParamByName(QStringLiteral("inicio")) = pacoteDataParametro(inicio);
  if (sql.contains(QLatin1String(":fim"))) q.ParamByName(QStringLiteral("fim")) = pacoteDataParametro(fim);
  q.Open();
  TMembroMontado membro{nome, CabecalhoTabelaPacote(q.FieldNames()), q.RecordCount()};
  // One buffer serves every row, so a NULL cell must be reset or it would keep the value of the
  // row before. The empty optional also keeps NULL apart from an empty text.
  std::vector<std::optional<QByteArray>> linha(size_t(q.FieldCount()));
  for (q.First(); !q.Eof(); q.Next()) {
    for (int i = 0; i < q.FieldCount(); ++i) {
      const TCampo c = q.Fields(i);
      if (c.IsNull()) linha[size_t(i)].reset();
      else linha[size_t(i)] = c.AsBytes();
    }
    AnexarLinhaPacote(membro.Bytes, linha);
  }
  // Added only once all rows are read, so a failing read leaves no partial member. The callers
  // rely on the new member being the last one when they take its line count.
  m_membros.push_back(std::move(membro));
}

void TPacoteFilial::MontarMatriz(const QStringList& tabelas, const QString& inicio, const QString& fim) {
  m_membros.clear();
  m_documentos = 0;
  const PacoteLeituraConsistente leitura(m_rede);
  // Walking the fixed order rather than `tabelas` gives the archive's order; a name that order
  // lacks is dropped.
  QStringList escolhidas;
  for (const QString& t : OrdemPacoteMatriz())
    if (tabelas.contains(t)) escolhidas << t;
  const auto existentes = ColunasDasTabelasTroca(m_rede, escolhidas);
  for (const QString& t : std::as_const(escolhidas)) {
    if (!existentes.count(t)) continue;
    QString sql = QStringLiteral("select * from ") + t;
    // Sale lines are chosen through their sale, by company and number, under the condition used
    // for `venda` itself. With exists, a line matched by two sales still comes once.
    if (t == QLatin1String("vendadet"))
      sql += QStringLiteral(" d where exists (select 1 from venda v where v.Empresa=d.Empresa and v.Numero=d.Numero "
                            "and (") + CondicaoPacoteMatriz(QStringLiteral("venda")) + QStringLiteral("))");
    else if (const QString c = CondicaoPacoteMatriz(t); !c.isEmpty())
      sql += QStringLiteral(" where ") + c;
    lerMembro(NomeMembroPacote(t), sql, QString(), inicio, fim);
    if (t == QLatin1String("venda")) m_documentos = m_membros.back().Linhas;
  }
}

void TPacoteFilial::Montar(const QString& empresa, const QString& inicio, const QString& fim,
                           const QString& tabelaLog) {
  m_membros.clear();
  m_documentos = 0;
  const PacoteLeituraConsistente leitura(m_rede);
  const std::vector<TTabelaFilial>& tabelas = TabelasPacoteFilial();
  // The tables that may be missing, those whose columns the lines' select
  // names and the event log, in one catalogue read.
  QStringList consultadas;
  for (const TTabelaFilial& t : tabelas)
    if (t.SoSeExistir || !t.LinhasDe.isEmpty()) consultadas << t.Origem;
  if (!tabelaLog.isEmpty()) consultadas << tabelaLog;
  const auto catalogo = ColunasDasTabelasTroca(m_rede, consultadas);
  for (const TTabelaFilial& t : tabelas) {
    // Only an entry marked SoSeExistir may be absent; for the others a missing table ends the
    // assembly with an error.
    if (t.SoSeExistir && !catalogo.count(t.Origem)) continue;
    QString sql;
    if (!t.LinhasDe.isEmpty()) {
      // The lines of the documents kept, each line once (a number standing
      // twice carries its lines once); only the line columns of the
      // exchange travel, the others with their defaults.
      const auto documento = std::find_if(tabelas.begin(), tabelas.end(),
                                          [&](const TTabelaFilial& o) { return o.Origem == t.LinhasDe; });
      QStringList lista;
      const auto colunas = catalogo.find(t.Origem);
      if (colunas == catalogo.end()) throw ErroBanco(QStringLiteral("A tabela ") + t.Origem + QStringLiteral(" não existe"));
      // The catalogue's column order is kept, so the member has the table's full set of columns.
      // For recno, A and B with only A in ColunasLinhaPacote the list is "null as
      // recno,d.A,default(d.B) as B".
      for (const QString& coluna : colunas->second) {
        if (coluna.compare(QLatin1String("recno"), Qt::CaseInsensitive) == 0)
          lista << QStringLiteral("null as recno");
        else if (ColunasLinhaPacote().contains(coluna, Qt::CaseInsensitive))
          lista << QStringLiteral("d.") + coluna;
        else
          lista << QStringLiteral("default(d.%1) as %1").arg(coluna);
      }
      // The lines are filtered by the Faixa and Remover of their document's entry, so they follow
      // the documents that travel. A Remover that evaluates to NULL becomes 0 through coalesce,
      // and the row is kept.
      sql = QStringLiteral("select ") + lista.join(QLatin1Char(',')) + QStringLiteral(" from ") + t.Origem +
            QStringLiteral(" d where exists (select 1 from ") + t.LinhasDe +
            QStringLiteral(" v where v.Empresa=d.Empresa and v.Numero=d.Numero and ") +
            (documento->Faixa.isEmpty() ? QString() : documento->Faixa + QStringLiteral(" and ")) +
            QStringLiteral("not coalesce((") + documento->Remover + QStringLiteral("),0))");
    } else {
      sql = QStringLiteral("select * from ") + t.Origem;
      // Faixa counts only together with Remover: an entry with an empty Remover is read whole.
      if (!t.Remover.isEmpty())
        sql += QStringLiteral(" where ") + (t.Faixa.isEmpty() ? QString() : t.Faixa + QStringLiteral(" and ")) +
               QStringLiteral("not coalesce((") + t.Remover + QStringLiteral("),0)");
    }
    lerMembro(NomeMembroPacote(t.Origem), sql, empresa, inicio, fim);
    if (t.Origem == QLatin1String("venda")) m_documentos = m_membros.back().Linhas;
  }
  // The log is read whole, with no condition on company or period.
  if (!tabelaLog.isEmpty() && catalogo.count(tabelaLog))
    lerMembro(NomeMembroPacote(tabelaLog), QStringLiteral("select * from ") + tabelaLog, empresa, inicio, fim);
}

bool TPacoteFilial::Gravar(const QString& arquivo, const TManifestoPacote& cabecalho, QString* erro) const {
  TManifestoPacote manifesto = cabecalho;
  // Members given in `cabecalho` are dropped and listed anew from m_membros, so names, counts and
  // digests match the bytes written.
  manifesto.Membros.clear();
  std::vector<std::pair<QString, QByteArray>> entradas;
  entradas.reserve(m_membros.size() + 1);
  for (const TMembroMontado& m : m_membros) {
    entradas.emplace_back(m.Nome, m.Bytes);
    manifesto.Membros << TMembroManifesto{m.Nome, m.Linhas, DigestoMembro(m.Bytes)};
  }
  entradas.emplace_back(QString::fromLatin1(kManifestoPacote), CodificarManifesto(manifesto));
  // The package is written whole under a passing name, then takes its own.
  const QString temporario = arquivo + QStringLiteral(".parcial");
  QString motivo;
  if (!ZipGravar(temporario, entradas, &motivo)) {
    if (erro) *erro = QStringLiteral("Não foi possível gravar ") + arquivo + QStringLiteral(": ") + motivo;
    QFile::remove(temporario);
    return false;
  }
  // QFile::rename does not replace an existing file, so the old package has to go first. It is
  // removed only after the new one is completely written; a failed ZipGravar leaves it untouched.
  QFile::remove(arquivo);
  if (!QFile::rename(temporario, arquivo)) {
    if (erro) *erro = QStringLiteral("Não foi possível gravar ") + arquivo;
    QFile::remove(temporario);
    return false;
  }
  return true;
}
