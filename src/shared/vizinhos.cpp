#include "shared/vizinhos.h"

#include <QFile>
#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkInterface>

#include "shared/proceda.h"
#include "shared/variaveis.h"

TVariaveis* Variaveis = nullptr;

QString NomeDestaMaquina() { return QHostInfo::localHostName(); }

QString EnderecoDestaMaquina() {
  for (const QHostAddress& a : QNetworkInterface::allAddresses()) {
    if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback()) return a.toString();
  }
  return QStringLiteral("127.0.0.1");
}

namespace {

// Stand-in of the data-location window until the shell's own is built: it
// finds this machine, reads the data-location file and, with the file present
// outside the edit mode, tests the server. A missing file means a single
// machine.
void configMySqlPadrao(int, const QString& modo) {
  if (!FormProceda) return;
  FormProceda->NomeMicro.Text = NomeDestaMaquina();
  FormProceda->IpLocal.Text = EnderecoDestaMaquina();
  QFile f(FormProceda->PastaPrograma() + QStringLiteral("/varnel.ini"));
  if (!f.open(QIODevice::ReadOnly)) return;
  const QString linha = QString::fromLatin1(f.readLine()).trimmed();
  if (linha.contains(QLatin1String("LOCAL IP")) || linha.contains(FormProceda->IpLocal.Text))
    FormProceda->TipoMicro.Text = QStringLiteral("SERVIDOR");
  if (modo != QLatin1String("EDICAO")) FormProceda->ConectarServidor();
}

}  // namespace

ServicosVizinhos& Vizinhos() {
  static ServicosVizinhos s = [] {
    ServicosVizinhos v;
    v.ConfigMySql = configMySqlPadrao;
    PadroesJanelas(v);
    return v;
  }();
  return s;
}
