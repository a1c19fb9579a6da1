/*
 * Answers Windows-only queries with fixed empty or false results, and does real work just for
 * sounds and the system's name.
 */
#include "platform/sistema_windows.h"

#include <QProcess>
#include <QStandardPaths>
#include <QSysInfo>

QString PastaWindows() { return QString(); }

bool RegistrarBibliotecaCom(const QString&) { return false; }

QString VersaoRecursoArquivo(const QString&) { return QString(); }

std::function<void(const QString&)>& OuvinteSom() {
  // Returned by reference, so callers install or clear the listener by assigning to the result.
  static std::function<void(const QString&)> ouvinte;
  return ouvinte;
}

void TocarSomArquivo(const QString& arquivo) {
  if (OuvinteSom()) {
    OuvinteSom()(arquivo);
    return;
  }
  // The first player found is started detached, and its result is not checked.
  for (const char* tocador : {"paplay", "aplay"}) {
    const QString programa = QStandardPaths::findExecutable(QString::fromLatin1(tocador));
    if (!programa.isEmpty()) {
      QProcess::startDetached(programa, {arquivo});
      return;
    }
  }
}

QString NomeProdutoSistema(const QString&) {
  QString nome = QSysInfo::prettyProductName();
  const QString nucleo = QSysInfo::kernelType();
  // Ignoring case lets "GNU/Linux" count as already naming the kernel "linux".
  if (!nome.contains(nucleo, Qt::CaseInsensitive)) nome += QStringLiteral(" (") + nucleo + QLatin1Char(')');
  return nome;
}

bool InspetorDePropriedadesAberto() { return false; }
