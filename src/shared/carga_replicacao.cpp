#include "shared/carga_replicacao.h"

#include <QDateTime>

#include "shared/mensagem.h"
#include "shared/proceda.h"

void CargaServidorReplicacao(const QString& replica, const std::function<bool(const QString& host)>& testar,
                             const std::function<bool()>& carga) {
  if (!FormProceda) return;
  TFormProceda& p = *FormProceda;
  const QString apelido = p.ApelidoUsuario.Text;
  if (replica == QLatin1String("0")) {
    MostrarMensagem(apelido + QStringLiteral(", esse micro não está configurado pra fazer carga de replicação !!!"),
                    kAtencao, QStringLiteral("ERRO"));
    return;
  }
  QString banco, servidor, login, senha;
  try {
    TConsulta q(&p.VarnelLocal);
    q.SetSQL(QStringLiteral("select recno, ipdatabase, ipservidor, login, senha from ipsincronia limit 0,1"));
    q.Open();
    if (!q.Eof()) {
      banco = q.Fields(1).AsString().trimmed();
      servidor = q.Fields(2).AsString().trimmed();
      login = q.Fields(3).AsString().trimmed();
      senha = q.Fields(4).AsString().trimmed();
    }
  } catch (const ErroBanco&) {
  }
  bool respondeu = false;
  for (int tentativa = 0; tentativa < 3 && !respondeu; ++tentativa) respondeu = testar(servidor);
  if (!respondeu) {
    MostrarMensagem(apelido + QStringLiteral(", não foi possível estabelecer conexão com o IP [") + servidor +
                        QStringLiteral("] verifique !!!"),
                    kAtencao, QStringLiteral("ERRO"));
    return;
  }
  bool acessou = false;
  {
    TConexao remota(QStringLiteral("CargaServidor"));
    remota.CopiarDe(p.VarnelRede);
    remota.HostName = servidor.section(QLatin1Char(':'), 0, 0);
    if (servidor.contains(QLatin1Char(':'))) remota.Port = servidor.section(QLatin1Char(':'), 1).toUInt();
    remota.Database = banco;
    remota.User = login.isEmpty() ? QStringLiteral("root") : login;
    remota.Password = senha;
    try {
      remota.Connect();
      TConsulta q(&remota);
      q.SetSQL(QStringLiteral("select recno from cliente limit 0,1"));
      q.Open();
      acessou = !q.Eof();
    } catch (const ErroBanco&) {
    }
  }
  if (!acessou) {
    MostrarMensagem(apelido + QStringLiteral(", não foi possível acessar a base de dados Varnel no o IP [") +
                        servidor.section(QLatin1Char(':'), 0, 0) + QStringLiteral("] verifique !!!"),
                    kAtencao, QStringLiteral("ERRO"));
    return;
  }
  if (MostrarMensagem(apelido + QStringLiteral(", deseja fazer carga de servidor de replicação !!!"),
                      QStringLiteral("Atenção  !!!"), QStringLiteral("?")) != QLatin1String("SIM"))
    return;
  p.RegistraLog(QStringLiteral("Carga servidor manual"), QString());
  if (!carga()) return;
  // The terminal configuration lives in this machine's own database.
  ExecutaSqlLocal(QStringLiteral("update configgrl set ultimacarga=") +
                  TFormProceda::DataHoraSql(QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"))));
}
