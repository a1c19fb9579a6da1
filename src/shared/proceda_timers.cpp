// The hub's timers while a user works: the one-minute clock (activity stamp,
// supervisor lock, programmed backup), the forced logoff, the messenger's
// alerts, the inactivity film, leaving, and the random numbers unique over a
// time window.
#include <QDateTime>
#include <QFile>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QThread>

#include "platform/aplicacao.h"
#include "shared/janelas_comum.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"
#include "shared/vizinhos.h"

namespace {

// Empty while the settings object does not exist, so callers can use it at any moment.
QString nomeModulo() { return Variaveis ? Variaveis->NomeModulo : QString(); }

}  // namespace

// Ignores both arguments: no backup is made, the user is only told that it is unavailable.
void BackupIndisponivel(int, const QString&) { AvisarIndisponivel(QStringLiteral("O backup")); }

// Only the entry's name is used: "Abc" is reported as "TTabelasAdmin.Abc". The other three
// arguments are dropped.
void TabelasAdminIndisponivel(const QString& entrada, const QString&, const QString&, const QString&) {
  AvisarIndisponivel(QStringLiteral("TTabelasAdmin.") + entrada);
}

// Joins each timer to its handler through one table. Call it once: a second call would connect
// everything again and each timeout would run its handler twice.
void TFormProceda::ligarTimers() {
  const struct {
    QTimer* timer;
    void (TFormProceda::*handler)();
  } ligacoes[] = {{&Relogio, &TFormProceda::RelogioTimer},
                  {&BloqueioAtualizacao, &TFormProceda::BloqueioAtualizacaoTimer},
                  {&TempoAlerta, &TFormProceda::TempoAlertaTimer},
                  {&TimerQuorel, &TFormProceda::TimerQuorelTimer},
                  {&TimerSaidaQuorellAlerta, &TFormProceda::TimerSaidaQuorellAlertaTimer},
                  {&TempoFilme, &TFormProceda::TempoFilmeTimer},
                  {&TempoReplicacao, &TFormProceda::TempoReplicacaoTimer},
                  {&Ativador, &TFormProceda::AtivadorTimer}};
  for (const auto& l : ligacoes) {
    // The handler is captured by value because the table is gone when this method returns.
    // Exceptions are caught here since they must not leave a Qt slot: an abort ends the tick
    // silently, a database error goes to the event log.
    connect(l.timer, &QTimer::timeout, this, [this, h = l.handler] {
      try {
        (this->*h)();
      } catch (const EAbort&) {
      } catch (const ErroBanco& e) {
        RegistrarEvento(QStringLiteral("Timer"), e.Mensagem);
      }
    });
  }
  // Setting this property does not change the timer's interval; it is only a value kept with the
  // timer.
  TempoAlerta.setProperty("Tag", 300000);
  Ativador.setProperty("Tag", 1000000);
}

// The list is kept by hand, apart from the one in ligarTimers, so a new timer has to be added to
// both. TempoInternet is stopped here though it is not connected there.
void TFormProceda::DesligaTimers() {
  for (QTimer* t : {&TempoAlerta, &Ativador, &TempoInternet, &TempoReplicacao, &Relogio, &TempoFilme,
                    &BloqueioAtualizacao, &TimerQuorel, &TimerSaidaQuorellAlerta})
    t->stop();
}

// A module named "Abc Def" gives "abcdef.txt" in the program folder. BloqueioAtualizacaoTimer and
// EncerrarSessao both remove the file by this path.
QString TFormProceda::ArquivoMarcador() const {
  return PastaPrograma() + QLatin1Char('/') + nomeModulo().remove(QLatin1Char(' ')).toLower() +
         QStringLiteral(".txt");
}

// ---------------------------------------------------------------------------
// Clock

bool TFormProceda::BackupProgramadoDevido(const QDateTime& agora, const QString& horaBackup,
                                          const QString& ultimoBackup) {
  // The hour is accepted with or without seconds. When it is blank or unreadable, the backup is
  // due at any time of the day. With "18:00", 17:59 is too early and 18:00 is due.
  QTime hora = QTime::fromString(horaBackup.trimmed(), QStringLiteral("hh:mm"));
  if (!hora.isValid()) hora = QTime::fromString(horaBackup.trimmed(), QStringLiteral("hh:mm:ss"));
  if (hora.isValid() && agora.time() < hora) return false;
  // The date part: the text before the first ":" less the three characters
  // of the hour.
  const int p = int(ultimoBackup.indexOf(QLatin1Char(':')));
  // In "dd/MM/yyyy hh:mm:ss" the first colon is at position 13, so the 10 characters of the date
  // remain. A text without a colon is taken whole as a date.
  const QString data = p < 0 ? ultimoBackup.trimmed() : ultimoBackup.left(std::max(0, p - 3)).trimmed();
  // Compared as text, so the stamp must keep the dd/MM/yyyy form. A date other than today's, even
  // a later one, makes the backup due.
  return data != agora.date().toString(QStringLiteral("dd/MM/yyyy"));
}

void TFormProceda::RelogioTimer() {
  AcertarDataHora();
  const QString apelido = ApelidoUsuario.Text;
  // With no user or no displayed time, the stamp and the lock check are skipped, but the scheduled
  // backup below is still considered.
  if (!DataHoraDisplay.Text.isEmpty() && !apelido.isEmpty()) {
    ExecutaSqlSemReplicar(QStringLiteral("update usuario set dataatividade=") + DataHoraSql(DataHoraDisplay.Text) +
                              QStringLiteral(" where usuario=") + TextoSql(apelido),
                          &VarnelRede, false, true);
    const QString bloqueado = ValorSqlSeguro(QStringLiteral("select recno from usuario where usuario=") +
                                             TextoSql(apelido) + QStringLiteral(" and bloqueio='S'"));
    // The countdown starts once; later ticks do not push it back.
    if (!bloqueado.isEmpty() && !BloqueioAtualizacao.isActive()) {
      // Started before the message, which waits for the user's answer, so the countdown runs while
      // it is open. The 50 seconds are only text: the real wait is this timer's interval, and the
      // two have to agree.
      BloqueioAtualizacao.start();
      MostrarMensagem(apelido +
                          QStringLiteral(", O Supervisor iniciou processo de atualização de Versão do Sistema, você "
                                         "tem 50 segundos pra salvar seu trabalho. ") +
                          QStringLiteral("O sistema será Desligado automaticamente !!!"),
                      QStringLiteral("Urgente !!!"), QStringLiteral("ERRO"));
    }
  }

  // A backup window already open, found by its title, keeps a tick from starting another backup.
  if (HoraHint.Text.isEmpty() || FormComTitulo(QStringLiteral("Backup Automático de Arquivos"))) return;
  if (DataHoraUltimoBackup.Text.isEmpty()) {
    QDateTime base = QDateTime::fromString(DataHoraDisplay.Text, QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    if (!base.isValid()) base = QDateTime::currentDateTime();
    // With no backup on record, a date 300 days back is assumed. It cannot equal today's, so the
    // first backup is due as soon as the hour comes.
    DataHoraUltimoBackup.Text = base.addDays(-300).toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
  }
  const QDateTime agora = QDateTime::currentDateTime();
  if (!BackupProgramadoDevido(agora, HoraBackup.Text, DataHoraUltimoBackup.Text)) return;
  // Stamped at once, so that the next ticks of the day do not back up again.
  DataHoraUltimoBackup.Text = agora.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
  Vizinhos().BackupGenerico(6, PastaPrograma());
  RegistraLog(QStringLiteral("BACKUP PROGRAMADO"), QStringLiteral("Backup Programado Micro:") + NomeMicro.Text +
                                                       QStringLiteral("  IP=") + IpLocal.Text);
}

// The end of the countdown begun in RelogioTimer. The marker file and the user's row are cleared
// before the program is closed, and here both data and dataatividade go, while EncerrarSessao
// clears only the latter.
void TFormProceda::BloqueioAtualizacaoTimer() {
  BloqueioAtualizacao.stop();
  QFile::remove(ArquivoMarcador());
  ExecutaSql(QStringLiteral("update usuario set data=null,dataatividade=null where usuario=") +
                 TextoSql(ApelidoUsuario.Text),
             &VarnelRede, false, false);
  EncerrarPrograma(0);
}

// ---------------------------------------------------------------------------
// Messenger

void TFormProceda::TempoAlertaTimer() {
  TempoAlerta.stop();
  // The reminders made afresh first: one timed since the last poll is due
  // now, not once the slow activation timer comes round.
  Vizinhos().GerarAlertasTarefas();
  TConsulta alertas(&VarnelLocal);
  // When the query cannot be opened, the timer is started again below and the poll is repeated at
  // the next interval.
  if (AbreQuery(alertas, &VarnelLocal, QStringLiteral("select recno from quorelalerta"), false) && !alertas.Eof()) {
    // The alert window takes over; it enables this timer again when it closes.
    if (!FormComTitulo(QStringLiteral("Alerta de Tarefas"))) Vizinhos().AlertaTarefas();
    return;
  }
  TempoAlerta.start();
}

// The logged user's task alerts made afresh from the organizer.
void TFormProceda::AtivadorTimer() { Vizinhos().GerarAlertasTarefas(); }

void TFormProceda::MostrarAlertaQuorel(const QString& titulo, const QString& ligacao, const QString& remetente,
                                       int tag) {
  if (!QuorelAtivo) return;
  Vizinhos().QuorelDisplay({QString(), titulo, ligacao, remetente}, tag);
}

void TFormProceda::TimerQuorelTimer() {
  // Leaves without stopping the timer, so the message waits: each timeout tries again until
  // QuorelAtivo is on, and then it is shown once.
  if (!QuorelAtivo) return;
  TimerQuorel.stop();
  MostrarAlertaQuorel(QStringLiteral("Mensagem"), QStringLiteral("de"), UsuarioMensagemQuorel.Text,
                      TimerQuorel.property("Tag").toInt());
}

void TFormProceda::TimerSaidaQuorellAlertaTimer() {
  if (!QuorelAtivo) return;
  TimerSaidaQuorellAlerta.stop();
  // Closing the alert window is only an attempt; a failure in it is dropped here and does not
  // reach the event log.
  try {
    Vizinhos().FecharAlertaTarefas();
  } catch (...) {
  }
}

// ---------------------------------------------------------------------------
// Inactivity, leaving

void TFormProceda::TempoFilmeTimer() {
  // Stopped before the test because a Qt timer with interval 0 fires on each pass of the event
  // loop.
  TempoFilme.stop();
  // A duration of 0 means no inactivity film.
  if (TempoFilme.interval() <= 0) return;
  const QString modulo = nomeModulo().toUpper();
  if (modulo == QLatin1String("QUORELL") || modulo == QLatin1String("KELVAR")) return;
  Vizinhos().FilmeInatividade();
}

// The leaving steps run in order: marker file, backups, clock, activity stamp. The auxiliary
// modules listed below skip the backups but do the rest.
void TFormProceda::EncerrarSessao() {
  QFile::remove(ArquivoMarcador());
  const QString modulo = nomeModulo().toLower();
  const QStringList auxiliares = QStringLiteral("sped,sintegra,spedpiscofins,relato,grafico,kelvar").split(QLatin1Char(','));
  if (QGuiApplication::applicationDisplayName() != QLatin1String("Talcor Corvanta") && !auxiliares.contains(modulo)) {
    // The automatic backup depends on the local setting. The offer that follows is made whether or
    // not it ran.
    if (EhConfigLocal(QStringLiteral("backupautomatico"))) Vizinhos().BackupGenerico(3, PastaPrograma());
    OferecerBackup();
  }
  // Stopped before the stamp is cleared, or a later tick of RelogioTimer would write it again and
  // the user would still look active.
  Relogio.stop();
  ExecutaSqlSemReplicar(QStringLiteral("update usuario set dataatividade=null where usuario=") +
                            TextoSql(ApelidoUsuario.Text),
                        &VarnelRede, false, true);
}

void TFormProceda::OferecerBackup() {
  const QString resposta = MostrarMensagem(
      QStringLiteral("A Varnel Recomenda que seja feito Backup também fora do micro em Disquete ou CD, "
                     "preferencialmente em CD por ser uma midia mas segura, porém se sua base de dados ainda pode ser "
                     "comportada em um unico disquete, crie um disquete para cada dia da semana, se você usa o "
                     "Sistema em rede o Backup tem que ser feito pelo Servidor de Dados !!!, Gostaria de fazer backup "
                     "para fora do computador Agora ?"),
      QStringLiteral("Responda-me"), QStringLiteral("?"));
  // An answer other than "SIM" means no backup.
  if (resposta == QLatin1String("SIM")) Vizinhos().BackupGenerico(1, PastaPrograma());
}

// ---------------------------------------------------------------------------
// Random numbers unique over a window

int TFormProceda::NumeroAleatorio(int faixa, int janelaMinutos) {
  // An empty range gives 0 with nothing recorded. Since 0 is also a valid draw, callers cannot
  // tell the two apart.
  if (faixa <= 0) return 0;
  for (;;) {
    // The draw goes from 0 to faixa-1: a range of 10 gives 0 to 9.
    const int numero = int(QRandomGenerator::global()->bounded(faixa));
    AcertarDataHora();
    QDateTime agora = QDateTime::fromString(DataHoraDisplay.Text, QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    if (!agora.isValid()) agora = QDateTime::currentDateTime();
    const qint64 segundos = SegundosData(agora);
    // Numbers older than the window are deleted before the lookup, so a row found is still within
    // it. With 5 minutes and the clock at second 10000, rows up to 9700 go.
    ExecutaSql(QStringLiteral("delete from randomico where segundos<='%1'").arg(segundos - qint64(janelaMinutos) * 60));
    TConsulta achado(&VarnelRede);
    if (AbreQuery(achado, &VarnelRede,
                  QStringLiteral("select recno,segundos from randomico where numero='%1'").arg(numero), false) &&
        !achado.Eof()) {
      // Taken within the window: wait a little before the next draw, so a
      // full range waits for old numbers to fall out.
      QThread::msleep(20);
      continue;
    }
    // The number is recorded before it is returned, so later draws within the window find it
    // taken.
    ExecutaSql(QStringLiteral("insert into randomico (numero,segundos) VALUES ('%1','%2')").arg(numero).arg(segundos));
    return numero;
  }
}

// ---------------------------------------------------------------------------
// Timer helpers of the sale screens

void ReiniciarTimer(QTimer& timer) {
  timer.stop();
  timer.start();
}

void PararTimer(QTimer& timer) { timer.stop(); }

// Only a Tag of exactly 1 starts the timer; 0, a missing Tag or another number stops it. Starting
// one already running begins its interval again.
void AtivarTimerPorTag(QTimer& timer) {
  if (timer.property("Tag").toInt() == 1)
    timer.start();
  else
    timer.stop();
}
