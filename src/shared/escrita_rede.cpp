#include "shared/escrita_rede.h"

#include <QRandomGenerator>
#include <QThread>
#include <algorithm>
#include <optional>

#include "platform/nome_sql.h"
#include "shared/integridade_fiscal.h"
#include "shared/dados/nucleo.h"

namespace {
EscritaRede* g_atual = nullptr;
// The write whose commit this thread has sent and not yet seen answered: a
// connection lost then may have kept it.
thread_local const EscritaRede* t_confirmando = nullptr;
// Attempts of a write that lost its connection before its commit.
constexpr int kQuedasEscrita = 3;
}

EscritaRede::EscritaRede() : m_p(NucleoDados), m_conexao(NucleoDados->VarnelRede) {
  if (EscritaRede* aberta = Atual()) {
    m_externa = aberta;
    return;
  }
  m_transacao.emplace(m_conexao);
  g_atual = this;
}

EscritaRede::EscritaRede(TConexao& conexao, bool paf) : m_p(nullptr), m_conexao(conexao), m_paf(paf) {
  m_transacao.emplace(m_conexao);
}

EscritaRede::~EscritaRede() {
  if (g_atual == this) g_atual = nullptr;
}

EscritaRede* EscritaRede::Atual() {
  // A write given up stays the open one: what would join it fails with it.
  return g_atual && (g_atual->m_transacao || g_atual->m_desistiu) ? g_atual : nullptr;
}

TConexao& EscritaRede::Conexao() { return m_conexao; }

void EscritaRede::falhou(const QString& comando, const ErroBanco& erro) {
  m_transacao.reset();
  if (m_p) m_p->RegistrarEvento(QStringLiteral("Executa Sql Rede"), comando + QStringLiteral("\r\n") + erro.Mensagem);
  throw;
}

quint64 EscritaRede::Executar(const QString& sql) { return Executar(sql, TCarimboFiscal()); }

quint64 EscritaRede::Executar(const QString& sql, const TCarimboFiscal& carimbo) {
  if (m_externa) return m_externa->Executar(sql, carimbo);
  return executar(sql, carimbo, true);
}

quint64 EscritaRede::ExecutarSeMudou(const QString& sql) {
  if (m_externa) return m_externa->ExecutarSeMudou(sql);
  return executar(sql, TCarimboFiscal(), false);
}

quint64 EscritaRede::executar(const QString& sql, const TCarimboFiscal& carimbo, bool semLinhasNaFila) {
  if (!m_transacao) throw ErroBanco(QStringLiteral("Escrita desfeita por uma falha anterior"));
  QString antes, depois;
  quint64 afetadas = 0;
  try {
    // A write on a connection of its own stamps only when told it is the
    // PAF edition's; the hub's writes follow the hub's edition.
    TLinhasFiscais fiscais(m_p || m_paf ? carimbo : TCarimboFiscal(), m_conexao);
    antes = fiscais.ComandoRemotoAntes();
    afetadas = m_conexao.Executar(sql);
    m_ultimoId = m_conexao.LastInsertId();
    fiscais.Executou(afetadas);
    // The remote server names an update's rows before running it, and
    // stamps the rows right after it, as here.
    depois = fiscais.Carimbar();
  } catch (const ErroBanco& e) {
    falhou(sql, e);
  }
  if (afetadas == 0 && !semLinhasNaFila) return 0;
  if (!antes.isEmpty()) m_transacao->Reter(antes);
  m_transacao->Reter(sql);
  if (!depois.isEmpty()) m_transacao->Reter(depois);
  return afetadas;
}

quint64 EscritaRede::ExecutarDevolvendo(const QString& sql, const TCarimboFiscal& carimbo,
                                        std::optional<TConsulta>& linhas, const QString& colunas) {
  linhas.reset();
  if (m_externa) return m_externa->ExecutarDevolvendo(sql, carimbo, linhas, colunas);
  if (!m_transacao) throw ErroBanco(QStringLiteral("Escrita desfeita por uma falha anterior"));
  // A digest stamped after the insert (as `TLinhasFiscais` would stamp it)
  // would leave the answer without it.
  if ((m_p || m_paf) && !carimbo.Vazio() && CarimbaTabela(carimbo.Tabela())) return Executar(sql, carimbo);
  TConsulta devolvidas(&m_conexao);
  try {
    devolvidas.SetSQL(sql + QStringLiteral(" returning ") + colunas);
    devolvidas.Open();
  } catch (const ErroBanco& e) {
    falhou(sql, e);
  }
  // A query's own run leaves the connection's generated number as it was:
  // the number is the row's own.
  m_ultimoId = devolvidas.IsEmpty() ? 0 : quint64(devolvidas.FieldByName(QStringLiteral("recno")).AsInteger());
  m_transacao->Reter(sql);
  const quint64 escritas = quint64(devolvidas.RecordCount());
  linhas = std::move(devolvidas);
  return escritas;
}

quint64 EscritaRede::Executar(TConsulta& comando) { return Executar(comando.TextoFinal()); }

quint64 EscritaRede::Executar(TConsulta& comando, const TCarimboFiscal& carimbo) {
  return Executar(comando.TextoFinal(), carimbo);
}

void EscritaRede::Carimbar(const TCarimboFiscal& carimbo) {
  if (m_externa) return m_externa->Carimbar(carimbo);
  if (!m_transacao) throw ErroBanco(QStringLiteral("Escrita desfeita por uma falha anterior"));
  QString remota;
  try {
    TLinhasFiscais fiscais(m_p || m_paf ? carimbo : TCarimboFiscal(), m_conexao);
    remota = fiscais.Carimbar();
  } catch (const ErroBanco& e) {
    falhou(carimbo.Tabela() + QLatin1Char(' ') + carimbo.Condicao(), e);
  }
  if (!remota.isEmpty()) m_transacao->Reter(remota);
}

quint64 EscritaRede::UltimoId() const { return m_externa ? m_externa->UltimoId() : m_ultimoId; }

const QStringList& EscritaRede::Escritos() const {
  static const QStringList nenhum;
  if (m_externa) return m_externa->Escritos();
  return m_transacao ? m_transacao->Retidos() : nenhum;
}

void EscritaRede::Reter(const QString& sql) {
  if (m_externa)
    m_externa->Reter(sql);
  else if (m_transacao)
    m_transacao->Reter(sql);
}

void EscritaRede::ConfirmarSemFila() {
  if (m_externa) return;  // the outer write commits
  if (!m_transacao) throw ErroBanco(QStringLiteral("Escrita desfeita por uma falha anterior"));
  t_confirmando = this;
  m_transacao->ConfirmarSemFila();
  t_confirmando = nullptr;
  m_confirmada = true;
  if (g_atual == this) g_atual = nullptr;
}

void EscritaRede::Confirmar() {
  if (m_externa) return;
  if (!m_transacao) throw ErroBanco(QStringLiteral("Escrita desfeita por uma falha anterior"));
  // The transaction hands what it held to the replication queue.
  t_confirmando = this;
  m_transacao->Confirmar();
  t_confirmando = nullptr;
  m_confirmada = true;
  if (g_atual == this) g_atual = nullptr;
}

EscritorRede EscritorDe(EscritaRede& escrita) {
  return [&escrita](const QString& sql, const TCarimboFiscal& carimbo) { return escrita.Executar(sql, carimbo); };
}

quint64 ExecutarCarimbando(TConexao& conexao, const QString& sql, const TCarimboFiscal& carimbo,
                           QStringList* escritos) {
  if (carimbo.Vazio() || !CarimbaTabela(carimbo.Tabela())) {
    const quint64 afetadas = conexao.Executar(sql);
    if (escritos) *escritos << sql;
    return afetadas;
  }
  TTransacao transacao(conexao);
  TLinhasFiscais fiscais(carimbo, conexao);
  const quint64 afetadas = conexao.Executar(sql);
  fiscais.Executou(afetadas);
  const QString remota = fiscais.Carimbar();
  transacao.Confirmar();
  if (escritos) {
    if (!fiscais.ComandoRemotoAntes().isEmpty()) *escritos << fiscais.ComandoRemotoAntes();
    *escritos << sql;
    if (!remota.isEmpty()) *escritos << remota;
  }
  return afetadas;
}

bool EscritaRede::Confirmada() const { return m_externa ? m_externa->Confirmada() : m_confirmada; }

void EscritaRede::Desistir() {
  if (m_externa) return m_externa->Desistir();
  if (m_confirmada) return;
  m_transacao.reset();  // rolled back, its statements dropped
  m_desistiu = true;
}

bool EscritaRede::Desistiu() const { return m_externa ? m_externa->Desistiu() : m_desistiu; }

namespace {
std::function<void(int, int)> g_pausaEscrita;

// Every workstation that met the same conflict waits a different time, so
// that they do not meet again at once; the wait doubles with each attempt
// (20, 40, 80 ms ... up to 1.28 s, plus a random part up to four times it),
// so that a write that keeps losing to a burst of others' writes waits the
// burst out instead of meeting it again.
int PausaDaTentativa(int tentativa) {
  const int base = 20 << std::clamp(tentativa - 1, 0, 6);
  return base + int(QRandomGenerator::global()->bounded(base * 4));
}
}  // namespace

void DefinirPausaEscrita(std::function<void(int, int)> pausa) { g_pausaEscrita = std::move(pausa); }

bool RepetirAposConflito(ErroBanco& erro, int tentativa) {
  if (!ConflitoDeEscrita(erro.Codigo)) return false;
  if (NucleoDados)
    NucleoDados->RegistrarEvento(QStringLiteral("Escrita Repetida"),
                                 QStringLiteral("tentativa %1 de %2: ").arg(tentativa).arg(kTentativasEscrita) +
                                     erro.Mensagem);
  if (tentativa >= kTentativasEscrita) {
    QString texto = QStringLiteral("Outras estações gravavam os mesmos dados ao mesmo tempo e o servidor recusou esta "
                                   "gravação %1 vezes; nada dela ficou gravado, tente de novo em instantes")
                        .arg(kTentativasEscrita);
    // A conflict the write itself found (a table another device took) keeps
    // its reason; the server's own says nothing more than the text above.
    if (!erro.Mensagem.contains(MensagemErroBanco(erro.Codigo, {}, false)))
      texto += QStringLiteral(" (") + erro.Mensagem + QLatin1Char(')');
    erro = ErroBanco(texto, erro.Codigo);
    return false;
  }
  PausarAposConflito(tentativa);
  return true;
}

void RepassarFalhaDaEscrita(const TConexao& conexao, const ErroBanco& erro) {
  if (conexao.EmTransacao() && (ConflitoDeEscrita(erro.Codigo) || ErroDeConexao(erro.Codigo))) throw erro;
}

void PausarAposConflito(int tentativa) {
  const int ms = PausaDaTentativa(tentativa);
  if (g_pausaEscrita)
    g_pausaEscrita(tentativa, ms);
  else
    QThread::msleep(ulong(ms));
}

void RepetirEscritaPropria(const std::function<void()>& escrita) {
  if (EscritaRede::Atual()) {
    escrita();
    return;
  }
  for (int tentativa = 1;; ++tentativa) {
    try {
      escrita();
      return;
    } catch (ErroBanco& e) {
      // Its own write rolled back when it left with the error.
      if (!RepetirAposConflito(e, tentativa)) throw;
    }
  }
}

// A connection lost before the write's commit was sent (a cluster's node
// gone: the server undid the whole write, and the next connection reaches
// another node) runs it again the same way as a conflict does, its reads
// and any document number it draws included, at most `kQuedasEscrita`
// times; one lost at the commit is reported as ErroConfirmacaoIncerta,
// since it may have been kept.
void RepetirEscritaRede(const std::function<void(EscritaRede&)>& escrita) {
  if (EscritaRede::Atual()) {
    EscritaRede juntada;
    escrita(juntada);
    return;
  }
  int quedas = 0;
  for (int tentativa = 1;; ++tentativa) {
    bool enviada = false;
    try {
      EscritaRede e;
      try {
        escrita(e);
        if (!e.Confirmada() && !e.Desistiu()) e.Confirmar();
      } catch (const ErroBanco&) {
        enviada = t_confirmando == &e;
        t_confirmando = nullptr;
        throw;
      }
      return;
    } catch (ErroBanco& erro) {
      // Lost at the commit: the server may have kept the write.
      if (ErroDeConexao(erro.Codigo) && enviada) throw ErroConfirmacaoIncerta(erro.Mensagem, erro.Codigo);
      // The connection lost before the commit: nothing of the write stayed.
      if (ErroDeConexao(erro.Codigo) && ++quedas <= kQuedasEscrita) {
        if (NucleoDados)
          NucleoDados->RegistrarEvento(QStringLiteral("Escrita Repetida"),
                                       QStringLiteral("conexão perdida %1 de %2: ").arg(quedas).arg(kQuedasEscrita) +
                                           erro.Mensagem);
        PausarAposConflito(quedas);
        continue;
      }
      if (!RepetirAposConflito(erro, tentativa)) throw;
    }
  }
}

void RepetirTransacaoRede(TConexao& conexao, const std::function<void(TTransacao&)>& escrita) {
  // Joined, the outer write is the one to run again.
  const bool juntada = conexao.EmTransacao();
  for (int tentativa = 1;; ++tentativa) {
    try {
      TTransacao transacao(conexao);
      escrita(transacao);
      if (!transacao.Confirmada()) transacao.Confirmar();
      return;
    } catch (ErroBanco& erro) {
      if (juntada || !RepetirAposConflito(erro, tentativa)) throw;
    }
  }
}

void EscritaRede::EnfileirarConfirmados(const QStringList& escritos) {
  if (NucleoDados) NucleoDados->EnfileirarConfirmados(escritos);
}

namespace {
QString tabelaDaCopia(const QString& tabela) {
  if (!NomeSqlSimples(tabela)) throw ErroBanco(QStringLiteral("tabela inválida: ") + tabela);
  return tabela;
}

QStringList colunasDaCopia(TConexao& c, const QString& tabela) {
  TConsulta q(&c);
  q.SetSQL(QStringLiteral("show columns from ") + tabelaDaCopia(tabela));
  q.Open();
  QStringList nomes;
  for (q.First(); !q.Eof(); q.Next()) nomes << q.Fields(0).AsString().toLower();
  return nomes;
}
}  // namespace

quint64 CopiarRegistros(EscritaRede& escrita, const QString& origem, const QString& destino, const QString& condicao,
                        const QMap<QString, QVariant>& valoresCondicao, const QMap<QString, QVariant>& trocas) {
  const QStringList de = colunasDaCopia(escrita.Conexao(), origem);
  const QStringList para = colunasDaCopia(escrita.Conexao(), destino);
  QStringList colunas, valores;
  for (const QString& c : para) {
    if (c == QLatin1String("recno") || !(de.contains(c) || trocas.contains(c)) || ColunaDoCarimbo(destino, c)) continue;
    colunas << c;
    valores << (trocas.contains(c) ? QStringLiteral(":novo_") + c : c);
  }
  TConsulta q(&escrita.Conexao());
  q.SetSQL(QStringLiteral("insert into ") + tabelaDaCopia(destino) + QStringLiteral(" (") + colunas.join(QLatin1Char(',')) +
           QStringLiteral(") select ") + valores.join(QLatin1Char(',')) + QStringLiteral(" from ") +
           tabelaDaCopia(origem) + QStringLiteral(" where ") + condicao);
  for (auto it = trocas.cbegin(); it != trocas.cend(); ++it) q.ParamByName(QStringLiteral("novo_") + it.key()) = it.value();
  for (auto it = valoresCondicao.cbegin(); it != valoresCondicao.cend(); ++it) q.ParamByName(it.key()) = it.value();
  return escrita.Executar(q, TCarimboFiscal::Inseridos(tabelaDaCopia(destino)));
}
