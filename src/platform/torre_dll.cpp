#include "platform/torre_dll.h"

#include <QMutex>

namespace {

constexpr int kColunasTorreDll = 40, kLinhasTorreDll = 2;

struct DisplayTorre {
  QMutex Mutex;
  QStringList Linhas = QStringList(kLinhasTorreDll, QString(kColunasTorreDll, QLatin1Char(' ')));
  QStringList Chamadas;
  int Coluna = 1, Linha = 1;
};

DisplayTorre& displayTorre() {
  static DisplayTorre d;
  return d;
}

}  // namespace

void Open_Torre(int a, int b, unsigned char* retorno) {
  DisplayTorre& d = displayTorre();
  QMutexLocker l(&d.Mutex);
  d.Chamadas << QStringLiteral("Open_Torre(%1,%2)").arg(a).arg(b);
  if (retorno) *retorno = 0;
}

void Limpa_Torre() {
  DisplayTorre& d = displayTorre();
  QMutexLocker l(&d.Mutex);
  d.Chamadas << QStringLiteral("Limpa_Torre");
  d.Linhas = QStringList(kLinhasTorreDll, QString(kColunasTorreDll, QLatin1Char(' ')));
  d.Coluna = d.Linha = 1;
}

void GotoXY_Torre(int coluna, int linha) {
  DisplayTorre& d = displayTorre();
  QMutexLocker l(&d.Mutex);
  d.Chamadas << QStringLiteral("GotoXY_Torre(%1,%2)").arg(coluna).arg(linha);
  d.Coluna = coluna;
  d.Linha = linha;
}

void EnviaStr_Torre(const QString& texto) {
  DisplayTorre& d = displayTorre();
  QMutexLocker l(&d.Mutex);
  d.Chamadas << QStringLiteral("EnviaStr_Torre(%1)").arg(texto);
  if (d.Linha < 1 || d.Linha > kLinhasTorreDll || d.Coluna < 1 || d.Coluna > kColunasTorreDll) return;
  QString& linha = d.Linhas[d.Linha - 1];
  const QString parte = texto.left(kColunasTorreDll - (d.Coluna - 1));
  linha.replace(d.Coluna - 1, parte.size(), parte);
  d.Coluna += int(parte.size());
}

QStringList LinhasTorreEmulada() {
  DisplayTorre& d = displayTorre();
  QMutexLocker l(&d.Mutex);
  return d.Linhas;
}

QStringList ChamadasTorre() {
  DisplayTorre& d = displayTorre();
  QMutexLocker l(&d.Mutex);
  return std::exchange(d.Chamadas, {});
}

void ReiniciarTorre() {
  DisplayTorre& d = displayTorre();
  QMutexLocker l(&d.Mutex);
  d.Linhas = QStringList(kLinhasTorreDll, QString(kColunasTorreDll, QLatin1Char(' ')));
  d.Chamadas.clear();
  d.Coluna = d.Linha = 1;
}
