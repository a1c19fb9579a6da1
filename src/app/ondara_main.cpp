// ondara: the exchange program of the branches and the head office. It moves
// the exchange packages between the program's exchange folders and the FTP
// server (or a folder, for a host written "file:///path"), then removes the
// marker file the waiting window watches.
//
//   ondara MODE HOST USER PASSWORD FOLDER FILE FLAG
//
// Sending modes put FOLDER/FILE on the server. "MATRIZ-RECEBER-FILIAL" fetches
// the package of every branch named in the marker "pravelo.db" (one per line)
// and removes each from the server once it is here; "FILIAL-RECEBER-MATRIZ" fetches FILE and leaves it
// on the server for the other branches. Names on the server are matched
// without regard to case. The marker is FILE's name with ".db" (any case).
// What went wrong goes to the standard error and the exit code (0: all done).
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <memory>

#include "platform/arquivos.h"
#include "platform/fuso_horario.h"
#include "platform/transferencia.h"

namespace {

QTextStream& erroOndara() {
  static QTextStream s(stderr);
  return s;
}

QString nomeNoServidor(const QStringList& lista, const QString& nome) {
  for (const QString& n : lista)
    if (n.compare(nome, Qt::CaseInsensitive) == 0) return n;
  return {};
}

int executarOndara(const QStringList& a) {
  const QString modo = a[0], host = a[1], usuario = a[2], senha = a[3], arquivo = a[5];
  QString pasta = a[4];
  pasta.replace(QLatin1Char('\\'), QLatin1Char('/'));
  const QString base = QFileInfo(arquivo).completeBaseName();
  const QString marcador = ArquivoSemCaixa(pasta, base + QStringLiteral(".db"));
  std::unique_ptr<TTransferencia> t;
  if (host.startsWith(QLatin1String("file://"))) t = std::make_unique<TTransferenciaPasta>(host.mid(7));
  else t = std::make_unique<TTransferenciaFtp>();
  if (!t->Conectar(host, usuario, senha)) {
    erroOndara() << "ondara: nao foi possivel conectar a " << host << "\n";
    if (!marcador.isEmpty()) QFile::remove(marcador);  // the window waits no longer
    return 2;
  }
  if (modo.endsWith(QLatin1String("ENVIAR-MATRIZ")) || modo.endsWith(QLatin1String("ENVIAR-FILIAL"))) {
    if (!t->Enviar(QDir(pasta).filePath(arquivo), QStringLiteral("/") + arquivo)) {
      erroOndara() << "ondara: falha ao enviar " << arquivo << "\n";
      return 3;
    }
    return 0;
  }
  int falhas = 0;
  try {
    const QStringList noServidor = t->Listar(QStringLiteral("/"));
    QStringList buscar;
    bool apagarDepois = false;
    if (modo == QLatin1String("MATRIZ-RECEBER-FILIAL")) {
      apagarDepois = true;
      QFile m(marcador);
      if (m.open(QIODevice::ReadOnly))
        for (const QByteArray& linha : m.readAll().split('\n'))
          if (!linha.trimmed().isEmpty()) buscar << QString::fromUtf8(linha.trimmed()) + QStringLiteral(".zip");
    } else {
      buscar << arquivo;
    }
    for (const QString& nome : std::as_const(buscar)) {
      const QString remoto = nomeNoServidor(noServidor, nome);
      if (remoto.isEmpty()) continue;  // nothing sent: the window tells
      if (!t->Receber(QStringLiteral("/") + remoto, QDir(pasta).filePath(nome))) {
        erroOndara() << "ondara: falha ao receber " << remoto << "\n";
        ++falhas;
        continue;
      }
      if (apagarDepois && !t->Apagar(QStringLiteral("/") + remoto))
        erroOndara() << "ondara: nao apaguei " << remoto << " do servidor\n";
    }
  } catch (const ErroTransferencia& e) {
    erroOndara() << "ondara: " << e.Mensagem << "\n";
    ++falhas;
  }
  if (!marcador.isEmpty()) QFile::remove(marcador);
  return falhas ? 4 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  PrepararFusoHorario();
  QCoreApplication app(argc, argv);
  const QStringList a = app.arguments().mid(1);
  if (a.size() < 7) {
    erroOndara() << "uso: ondara MODO HOST USUARIO SENHA PASTA ARQUIVO SIM|NAO\n";
    return 1;
  }
  return executarOndara(a);
}
