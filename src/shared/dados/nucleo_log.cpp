// The event log: one table per month in the network database.
#include <mysql.h>

#include <QElapsedTimer>
#include <QHash>

#include "shared/dados/criacao_adiada.h"
#include "shared/dados/nucleo.h"
#include "shared/rotinas_data.h"

namespace {

// Each blank-separated word with a capital first letter and the rest small.
QString palavrasCapitalizadas(const QString& texto) {
  QString r = texto.toLower();
  bool inicio = true;
  for (QChar& c : r) {
    if (c == QLatin1Char(' ')) {
      inicio = true;
    } else if (inicio) {
      c = c.toUpper();
      inicio = false;
    }
  }
  return r;
}

// The detail is kept free of the characters that once broke the statement.
QString detalheLimpo(const QString& texto) {
  QString r = texto.trimmed();
  for (QChar c : {QLatin1Char('\''), QLatin1Char('%'), QLatin1Char(';'), QLatin1Char('"'), QLatin1Char('\\'),
                  QLatin1Char('`')})
    r.remove(c);
  return r;
}

bool colunaData(int tipo) { return tipo == MYSQL_TYPE_DATE || tipo == MYSQL_TYPE_NEWDATE; }
bool colunaDataHora(int tipo) { return tipo == MYSQL_TYPE_DATETIME || tipo == MYSQL_TYPE_TIMESTAMP; }

// A field's value as the update statement writes it, by the column's type.
QString valorSql(const TCampo& campo) {
  const TCampoInfo* info = campo.Info();
  const int tipo = info ? info->Tipo : 0;
  if (colunaData(tipo)) {
    const QDate d = campo.AsDate();
    return d.isValid() ? QLatin1Char('\'') + d.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('\'')
                       : QStringLiteral("null");
  }
  if (colunaDataHora(tipo)) {
    const QDateTime d = campo.AsDateTime();
    return d.isValid() ? QLatin1Char('\'') + d.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) + QLatin1Char('\'')
                       : QStringLiteral("null");
  }
  if (info && info->Numerico) {
    QString n = campo.AsString();
    n.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    return TextoSql(n);
  }
  return TextoSql(campo.AsString());
}

// How long a month's table found stays known without being looked for.
constexpr qint64 kValidadeTabelaLogMs = 60000;

// The month's event tables found on a database ("host:port/base/table"),
// with when (monotonic ms): each write makes sure of its month's table, and
// one found a moment ago is not looked for again.
QHash<QString, qint64>& tabelasLogVistas() {
  static QHash<QString, qint64> vistas;
  return vistas;
}

QString chaveTabelaLog(const TConexao& c, const QString& tabela) {
  return c.HostName + QLatin1Char(':') + QString::number(c.Port) + QLatin1Char('/') + c.Database + QLatin1Char('/') +
         tabela.toLower();
}

qint64 MsMonotonicoLog() {
  static const QElapsedTimer relogio = [] {
    QElapsedTimer t;
    t.start();
    return t;
  }();
  return relogio.elapsed();
}

// What parts an event's insert from its row's values: many events' rows are
// joined after it into one statement.
constexpr QLatin1StringView kValoresDoLog("  VALUES ");

}  // namespace

QString TNucleoDados::TabelaLogDoMes(const QDate& data) {
  return QStringLiteral("lg%1%2").arg(data.month(), 2, 10, QLatin1Char('0')).arg(data.year(), 4, 10, QLatin1Char('0'));
}

bool TNucleoDados::CriaTabelaLog(const QString& tabela) {
  // A declaration under way (an event logged while a table is brought to
  // it) is set aside whole meanwhile.
  const TDeclaracaoAParte aParte(Definicoes);
  DefineCampo(QStringLiteral("Sistema"), QStringLiteral("varchar"), QStringLiteral("20"));
  DefineCampo(QStringLiteral("Data"), QStringLiteral("DateTime"));
  DefineCampo(QStringLiteral("Usuario"), QStringLiteral("varchar"), QStringLiteral("40"));
  DefineCampo(QStringLiteral("Operacao"), QStringLiteral("varchar"), QStringLiteral("30"));
  DefineCampo(QStringLiteral("Detalhe"), QStringLiteral("blob"));
  DefineCampo(QStringLiteral("empresa"), QStringLiteral("varchar"), QStringLiteral("15"));
  const bool feita = AtualizaEstrutura(QStringLiteral("Rede"), tabela);
  // Made before the statement that needs it, whatever connection runs that.
  ConcluirCriacaoAdiada();
  return feita;
}

QString TNucleoDados::ComandoLog(const QString& operacao, const QString& detalhe, const QString& usuario) {
  return comandoLog(operacao, detalhe, usuario, false);
}

QString TNucleoDados::comandoLog(const QString& operacao, const QString& detalhe, const QString& usuario,
                                 bool agoraNoServidor) {
  // The log lives on the network database; a hub that never connected has
  // none. While the server is out of reach the row waits in the local database.
  const bool foraDoAr = ServidorForaDoAr();
  if (!VarnelRede.Connected() && !foraDoAr) return {};
  // The row goes into the table of the working date's month (the server's
  // date's when there is none), and that is the table made sure of: looked
  // for once a minute, and made when it does not answer. The server's clock
  // is read only when the row carries the time as this program read it, or
  // to know the month; a row written at once on the network connection
  // takes the server's own time in its statement instead.
  QDate dataTrabalho = RotinasData::LerDdMmAaaa(DataBase.Text);
  if (!foraDoAr && (!agoraNoServidor || !dataTrabalho.isValid())) AcertarDataHora();
  const QDate dataServidor = foraDoAr ? QDate() : RotinasData::LerDdMmAaaa(DataDisplay.Text);
  if (!dataTrabalho.isValid()) dataTrabalho = dataServidor.isValid() ? dataServidor : QDate::currentDate();
  const QString tabela = TabelaLogDoMes(dataTrabalho);
  const QString chave = chaveTabelaLog(VarnelRede, tabela);
  const qint64 agora = MsMonotonicoLog();
  const auto vista = tabelasLogVistas().constFind(chave);
  if (!foraDoAr && (vista == tabelasLogVistas().cend() || agora - *vista > kValidadeTabelaLogMs)) {
    // Known first, so that an event logged while it is made does not make
    // it again; a write that still fails finds it gone and looks again.
    tabelasLogVistas().insert(chave, agora);
    TConsulta sonda(&VarnelRede);
    if (!AbreQueryAviso(sonda, &VarnelRede,
                        QStringLiteral("select sistema,empresa from ") + tabela + QStringLiteral(" limit 0,1"), false))
      CriaTabelaLog(tabela);
  }
  const QString texto = detalheLimpo(SemSenhas(detalhe));
  if (texto.isEmpty()) return {};

  const bool erro = operacao == QLatin1String("ERRO");
  const QString sistema = palavrasCapitalizadas(NomeModuloAtivo());
  const QString quem = erro ? QStringLiteral("ERRO")
                            : (usuario.isEmpty() ? palavrasCapitalizadas(ApelidoUsuario.Text) : usuario);
  const QString oque = erro ? QStringLiteral("ERRO") : palavrasCapitalizadas(operacao).left(30);
  QString data;
  if (agoraNoServidor && !foraDoAr) {
    data = QStringLiteral("now()");
  } else {
    const QDateTime quando = foraDoAr
                                 ? QDateTime::currentDateTime()
                                 : QDateTime::fromString(DataHoraDisplay.Text, QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    data = LiteralSql(quando.isValid() ? QVariant(quando) : QVariant());
  }
  const QString corpo = QStringLiteral("[Versão:") + VersaoModulo.Text + QStringLiteral("] [Micro:") +
                        InfoMaquina.Text + QStringLiteral("]\r\n") + texto;
  const QString sql = QStringLiteral("insert into ") + tabela +
                      QStringLiteral(" (Sistema,Data,Usuario,Operacao,Detalhe,Empresa)") + kValoresDoLog +
                      QLatin1Char('(') + TextoSql(sistema) + QLatin1Char(',') + data + QLatin1Char(',') +
                      TextoSql(quem) + QLatin1Char(',') + TextoSql(oque) + QLatin1Char(',') + TextoSql(corpo) +
                      QLatin1Char(',') + TextoSql(EmpresaPadrao.Text) + QLatin1Char(')');
  return sql;
}

void TNucleoDados::RegistraLog(const QString& operacao, const QString& detalhe, const QString& usuario) {
  const bool foraDoAr = ServidorForaDoAr();
  // Inside a write on the network database the event goes on a connection of
  // its own: it stays when the write is undone, and a write that failed
  // (refusing every statement until it ends) does not swallow it. Outside
  // one it is written at once with the server's time.
  const bool direto = !VarnelRede.EmTransacao();
  QString sql = comandoLog(operacao, detalhe, usuario, direto);
  if (sql.isEmpty()) return;
  const bool erro = operacao == QLatin1String("ERRO");
  const QString tabela = sql.section(QLatin1Char(' '), 2, 2);
  TConexao* conexao = &VarnelRede;
  if (!direto) {
    // (Kept for the life of the program, as the hub's connections are.)
    static TConexao* const eventos = new TConexao(QStringLiteral("ConexaoEventos"));
    if (eventos->HostName != VarnelRede.HostName || eventos->Database != VarnelRede.Database ||
        eventos->Port != VarnelRede.Port || eventos->User != VarnelRede.User ||
        eventos->Password != VarnelRede.Password) {
      eventos->Disconnect();
      eventos->CopiarDe(VarnelRede);
    }
    conexao = eventos;
  }
  bool gravou = !foraDoAr && ExecutaSqlSemReplicacao(sql, conexao, false, false);
  if (!gravou && !ServidorForaDoAr() && tabelasLogVistas().remove(chaveTabelaLog(VarnelRede, tabela)) > 0) {
    // The table seen a moment ago is gone (dropped meanwhile): looked for,
    // made again, and the event written once more.
    sql = comandoLog(operacao, detalhe, usuario, direto);
    gravou = !sql.isEmpty() && ExecutaSqlSemReplicacao(sql, conexao, false, false);
  }
  // A row kept for later, or sent to the other servers, carries its time
  // written out: replayed there, the server's own time would be another.
  if (!gravou && ServidorForaDoAr()) guardarEventoLocal(direto ? comandoLog(operacao, detalhe, usuario, false) : sql);
  if (erro && ReplicacaoLigada) EnfileirarReplicacao(direto ? comandoLog(operacao, detalhe, usuario, false) : sql, tabela);
}

void TNucleoDados::RegistraLogs(const QString& operacao, const QStringList& detalhes) {
  if (detalhes.size() < 2 || VarnelRede.EmTransacao() || ServidorForaDoAr() || operacao == QLatin1String("ERRO")) {
    for (const QString& d : detalhes) RegistraLog(operacao, d);
    return;
  }
  // The rows of one month's table go together, up to a size the server
  // takes in one packet; a statement that fails has its events written one
  // by one (the first of them makes the month's table again when it is gone).
  constexpr int kLinhas = 500, kBytes = 1 << 20;
  QString cabeca;
  QStringList linhas, pendentes;
  int tamanho = 0;
  const auto enviar = [&] {
    if (linhas.isEmpty()) return;
    if (!ExecutaSqlSemReplicacao(cabeca + linhas.join(QLatin1Char(',')), &VarnelRede, false, false))
      for (const QString& d : std::as_const(pendentes)) RegistraLog(operacao, d);
    linhas.clear();
    pendentes.clear();
    tamanho = 0;
  };
  for (const QString& d : detalhes) {
    const QString sql = comandoLog(operacao, d, QString(), true);
    if (sql.isEmpty()) continue;  // nothing to log
    const qsizetype i = sql.indexOf(kValoresDoLog);
    if (i < 0) {
      RegistraLog(operacao, d);
      continue;
    }
    const QStringView inicio = QStringView(sql).left(i + kValoresDoLog.size());
    if (inicio != cabeca) {
      enviar();
      cabeca = inicio.toString();
    }
    linhas << sql.mid(i + kValoresDoLog.size());
    pendentes << d;
    tamanho += int(linhas.last().size());
    if (linhas.size() >= kLinhas || tamanho >= kBytes) enviar();
  }
  enviar();
}

void TNucleoDados::RegistrarAlteracao(TConsulta& dataset, const QString& tabela, const QString& recno, TConexao*,
                                      const QString& chaves, const QStringList& mudadas) {
  const QString nomeTabela = tabela.toLower();
  TConexao* conexao = dataset.Connection ? dataset.Connection : &VarnelRede;
  if (ReplicacaoLigada && conexao != &VarnelRede) return;
  TConsulta gravado(conexao);
  if (!AbreQuery(gravado, conexao,
                 QStringLiteral("select * from ") + dataset.Name.trimmed().toLower() + QStringLiteral(" where recno=") +
                     TextoSql(recno),
                 false) ||
      gravado.Eof())
    return;

  MemoApoio.clear();
  QStringList mudancas;
  QStringList condicoes;
  // Key names as written by the screens ("empresa, codigo"): trimmed, so
  // that each one finds its column.
  QStringList listaChaves;
  for (const QString& chave : chaves.toLower().split(QLatin1Char(','), Qt::SkipEmptyParts))
    if (!chave.trimmed().isEmpty() && !listaChaves.contains(chave.trimmed())) listaChaves << chave.trimmed();
  QStringList chavesUsadas;
  const int colunas = std::min(dataset.FieldCount(), gravado.FieldCount());
  for (int i = 0; i < colunas; ++i) {
    try {
      const TCampo novo = dataset.Fields(i);
      const auto antigo = gravado.FindField(novo.FieldName());
      if (!antigo) continue;
      const QString nome = novo.FieldName();
      if (ReplicacaoLigada && nome.compare(QLatin1String("recno"), Qt::CaseInsensitive) == 0) continue;
      const QString de = antigo->AsString();
      // A column the edit did not change keeps what is stored.
      const QString para = mudadas.isEmpty() || mudadas.contains(nome.toLower()) ? novo.AsString() : de;
      const bool mudou = de != para;
      if (mudou || !ReplicacaoLigada)
        MemoApoio << QStringLiteral("Campo [") + nome + QStringLiteral("] (") + de + QStringLiteral(") ==>  (") +
                         para + QLatin1Char(')');
      if (mudou) {
        const bool texto = !(novo.Info() && (novo.Info()->Numerico || colunaData(novo.Info()->Tipo) ||
                                             colunaDataHora(novo.Info()->Tipo)));
        if (ReplicacaoLigada || !(texto && para.contains(QLatin1Char('\\'))))
          mudancas << nome + QLatin1Char('=') + valorSql(novo);
      }
      // The row is found by its keys as they were stored, also when the
      // new value of a key is empty.
      if (ReplicacaoLigada && listaChaves.contains(nome.toLower()) && !chavesUsadas.contains(nome.toLower())) {
        condicoes << nome + QLatin1Char('=') + valorSql(*antigo);
        chavesUsadas << nome.toLower();
      }
    } catch (const ErroBanco&) {
      // A column whose values cannot be read is left out.
    }
  }
  if (MemoApoio.isEmpty()) return;
  MemoApoio << QStringLiteral("Alteração ") + palavrasCapitalizadas(nomeTabela) + QStringLiteral(" (Registro=") + recno +
                   QLatin1Char(')');
  RegistraLog(QStringLiteral("Alteração Arquivo"), MemoApoio.join(QStringLiteral("\r\n")));
  if (mudancas.isEmpty()) return;
  if (!ReplicacaoLigada && !mudadas.isEmpty()) return;  // the caller's save writes them
  if (!ReplicacaoLigada) {
    ExecutaSql(QStringLiteral("update ") + nomeTabela + QStringLiteral(" set ") + mudancas.join(QLatin1Char(',')) +
                   QStringLiteral(" where recno=") + TextoSql(recno),
               conexao, false, false);
  } else {
    QString sql = QStringLiteral("update ") + nomeTabela + QStringLiteral(" set ") + mudancas.join(QLatin1Char(','));
    // Keys were given but not all of them name a column: the statement would
    // change other rows than this one, here and on the remote server, so it
    // is refused.
    if (chavesUsadas.size() < listaChaves.size()) {
      RegistraLog(QStringLiteral("Alteração Recusada"),
                  QStringLiteral("Chaves [") + chaves + QStringLiteral("] sem coluna em ") + nomeTabela +
                      QStringLiteral(" (Registro=") + recno + QStringLiteral(") ") + sql);
      return;
    }
    if (!condicoes.isEmpty()) sql += QStringLiteral(" where ") + condicoes.join(QStringLiteral(" and "));
    ExecutaSql(sql, &VarnelRede, false, true);
  }
}
