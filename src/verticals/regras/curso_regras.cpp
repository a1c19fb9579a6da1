/*
 * Reads a lesson's title, file and start position out of one menu text, and settles which clips
 * and menu items are available.
 */
#include "verticals/regras/curso_regras.h"

#include <QTime>

#include "shared/rotinas_data.h"
#include "shared/rotinas_texto.h"

TLicaoCurso LerLicaoCurso(const QString& texto) {
  TLicaoCurso l;
  l.Titulo = QString(texto).remove(QLatin1Char('&'));
  const qsizetype abre = texto.indexOf(QLatin1Char('('));
  if (abre >= 0) {
    // Takes exactly eight characters after the first "(", so the time must follow it directly;
    // "(00:01:30)" is 90 seconds and gives 450. Anything that is not a time leaves the position at
    // 0.
    const QTime t = QTime::fromString(texto.mid(abre + 1, 8).trimmed(), QStringLiteral("HH:mm:ss"));
    if (t.isValid()) l.Posicao = qint64(t.hour() * 3600 + t.minute() * 60 + t.second()) * 5;
  }
  const qsizetype colchete = texto.indexOf(QLatin1Char('['));
  if (colchete >= 0) {
    const QString resto = texto.mid(colchete + 1, 20);
    const qsizetype fecha = resto.indexOf(QLatin1Char(']'));
    // Without a "]" within those 20 characters, the whole stretch is taken as the name.
    l.Arquivo = (fecha >= 0 ? resto.left(fecha) : resto).trimmed();
  }
  return l;
}

QString ArquivoCurso(const QString& pastaPrograma, const QString& nome) {
  return pastaPrograma + QStringLiteral("/curso/") + nome + QStringLiteral(".avi");
}

QList<int> ClipesMascote(const std::function<bool(const QString&)>& existe) {
  QList<int> r;
  // Gaps are kept: with only clips 2 and 5 present the list is 2, 5.
  for (int n = 1; n <= 18; ++n)
    if (existe(ArquivoClipeMascote(n))) r << n;
  return r;
}

bool ItemCursoHabilitado(int nivel, bool temSubItens, const QString& dica) {
  // An empty hint disables a second-level leaf but leaves a third-level item enabled.
  if (nivel == 2 && !temSubItens && !dica.contains(QLatin1Char('['))) return false;
  if (nivel == 3 && !dica.isEmpty() && !dica.contains(QLatin1Char('['))) return false;
  return true;
}

QString DetalheInatividade(const QDateTime& comeco, const QDateTime& fim) {
  const QString formato = QStringLiteral("dd/MM/yyyy HH:mm:ss");
  const qint64 duracao = RotinasData::SegundosData(fim) - RotinasData::SegundosData(comeco);
  return QStringLiteral("Começo=") + comeco.toString(formato) + kNl + QStringLiteral("Fim=") + fim.toString(formato) + kNl +
         QStringLiteral("Duração=") + QString::number(duracao);
}
