#include "shared/dados/nucleo.h"
#include "shared/dados/criacao_adiada.h"
#include "shared/dados/relogio_data_hora.h"

#include <QElapsedTimer>
#include <algorithm>

#include "platform/nome_sql.h"

TNucleoDados* NucleoDados = nullptr;

TSessao& Sessao() {
  static TSessao sessao;
  return sessao;
}

bool TNucleoDados::ExecutarSemReplicar(const QString& sql) {
  try {
    VarnelRede.Executar(sql);
    return true;
  } catch (const ErroBanco&) {
    return false;
  }
}

QString TNucleoDados::ConsultaServidor(TConexao& conexao, const QString& tipo, const QString& condicao) {
  const QString k = tipo.toLower();
  QString sql;
  if (k == QLatin1String("datahora") || k == QLatin1String("hora") || k == QLatin1String("data"))
    sql = QStringLiteral("select localtimestamp");
  else if (k == QLatin1String("versao"))
    sql = QStringLiteral("select version()");
  else if (k == QLatin1String("contagem"))
    sql = QStringLiteral("select count(recno) ") + condicao;
  TConsulta q(&conexao);
  q.SetSQL(sql);
  QString resultado;
  auto fechar = [this] { FlushHosts(true); };
  try {
    q.Open();
    if (!q.Eof() && q.FieldCount() > 0) resultado = q.Fields(0).AsString();
  } catch (const ErroBanco&) {
    IniciarServidorLocal();
    try {
      q.Open();
    } catch (...) {
      fechar();
      throw;
    }
  }
  fechar();
  return resultado;
}

std::function<qint64()>& RelogioDataHoraMs() {
  static std::function<qint64()> relogio;
  return relogio;
}

std::function<QDateTime()>& RelogioServidor() {
  static std::function<QDateTime()> relogio;
  return relogio;
}

QString TNucleoDados::AcertarDataHora() {
  // The program's formats are fixed: "." thousands, "," decimals, "/" dates,
  // "dd/MM/yyyy" short dates (the routines rely on them, not on the locale).
  static const QElapsedTimer relogio = [] {
    QElapsedTimer t;
    t.start();
    return t;
  }();
  const qint64 agora = RelogioDataHoraMs() ? RelogioDataHoraMs()() : relogio.elapsed();
  QDateTime dh;
  if (RelogioServidor()) {
    const QDateTime marcado = RelogioServidor()();
    dh = QDateTime(marcado.date(), marcado.time(), Qt::UTC);
    m_dataHoraServidor = QDateTime();
  } else if (m_dataHoraServidor.isValid() && agora - m_dataHoraLidaEm < 1000) {
    dh = m_dataHoraServidor.addMSecs(agora - m_dataHoraLidaEm);
  } else {
    QString resposta;
    try {
      resposta = ConsultaServidor(VarnelRede, QStringLiteral("datahora"));
    } catch (const ErroBanco&) {
    }
    // The server's wall clock, kept as it reads (no time zone of this
    // machine applied), so that moving it on between readings is plain
    // arithmetic: this runs before every item a register sells.
    const QString t = resposta.trimmed();
    dh = QDateTime(QDate::fromString(t.left(10), QStringLiteral("dd/MM/yyyy")),
                   QTime::fromString(t.mid(11), QStringLiteral("hh:mm:ss")), Qt::UTC);
    m_dataHoraServidor = dh;
    m_dataHoraLidaEm = agora;
  }
  // Its text changes once a second, and a register asks for it at every
  // item: written again only for a second of its own.
  const QDateTime segundo = dh.isValid() ? dh.addMSecs(-dh.time().msec()) : QDateTime();
  if (segundo != m_segundoEscrito) {
    m_segundoEscrito = segundo;
    m_textoDataHora = segundo.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
  }
  const QString texto = segundo.isValid() ? m_textoDataHora : QString();
  const QString data = texto.section(QLatin1Char(' '), 0, 0).trimmed();
  if (!texto.isEmpty() && dh.date() > QDate(1900, 1, 1)) {
    DataDisplay.Text = data;
    DataHoraDisplay.Text = texto;
    HoraDisplay.Text = texto.mid(texto.indexOf(QLatin1Char(' ')) + 1, 5);
  }
  return data;
}

TNucleoDados::TNucleoDados() {
  NucleoDados = this;
  // Nobody is logged in yet.
  Sessao() = TSessao{};
  ArqImTablet.SetSQL(QStringLiteral("select * from kit"));
  VarnelCaptura.Database = QStringLiteral("captura");
  VarnelCaptura.ReadOnly = true;
  VarnelRede.AfterConnect = [this] { VarnelRedeAfterConnect(); };
  VarnelRede.AoPerderConexao = TmpRede.AoPerderConexao = [this](const ErroBanco& e) { AvisarServidorForaDoAr(e); };
  // What a transaction held for replication is queued with its commit.
  for (TConexao* c : {&VarnelRede, &VarnelLocal, &Tmp, &TmpRede, &VarnelCaptura, &zCriar, &ZComparador})
    c->FilaReplicacao = [this](const QStringList& escritos, const std::function<void()>& confirmar) {
      EnfileirarAoConfirmar(escritos, confirmar);
    };
}

TNucleoDados::~TNucleoDados() {
  // A table still waiting for its creation is made while the connections
  // are there.
  try {
    ConcluirCriacaoAdiada();
  } catch (const ErroBanco&) {
  }
  if (NucleoDados == this) NucleoDados = nullptr;
}

bool TNucleoDados::OpcaoAtiva(const QString& chave, const QString& empresa) {
  if (empresa.isEmpty()) return std::binary_search(ListaConfigRede.cbegin(), ListaConfigRede.cend(), chave.toLower());
  return OpcoesAtivas({chave}, empresa).front();
}

QList<bool> TNucleoDados::OpcoesAtivas(const QStringList& chaves, const QString& empresa) {
  QList<bool> ativas(chaves.size(), false);
  if (empresa.isEmpty()) {
    for (qsizetype i = 0; i < chaves.size(); ++i) ativas[i] = OpcaoAtiva(chaves[i]);
    return ativas;
  }
  QStringList colunas;
  QList<qsizetype> posicoes;
  for (qsizetype i = 0; i < chaves.size(); ++i)
    if (NomeSqlSimples(chaves[i])) {
      colunas << chaves[i];
      posicoes << i;
    }
  if (colunas.isEmpty()) return ativas;
  try {
    TConsulta c(&VarnelRede);
    c.SetSQL(QStringLiteral("select %1 from empresa where descricao=:empresa limit 0,1").arg(colunas.join(QLatin1Char(','))));
    c.ParamByName(QStringLiteral("empresa")) = empresa;
    c.Open();
    if (!c.Eof())
      for (qsizetype j = 0; j < posicoes.size(); ++j)
        ativas[posicoes[j]] = c.Fields(int(j)).AsString().trimmed() == QLatin1String("T");
  } catch (const ErroBanco&) {
    // A column this database lacks fails the read of them all: each option
    // is then asked alone, so the others still answer (one alone is off).
    if (colunas.size() > 1)
      for (const qsizetype i : posicoes) ativas[i] = OpcoesAtivas({chaves[i]}, empresa).front();
  }
  return ativas;
}

bool TNucleoDados::EhConfigLocal(const QString& chave) const {
  return std::binary_search(ListaConfigLocal.cbegin(), ListaConfigLocal.cend(), chave.toLower());
}
