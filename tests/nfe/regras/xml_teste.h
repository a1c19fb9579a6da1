// The tests' independent reader of written XML.
#pragma once

#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// True when xmllint reads the text as a well-formed document.
inline bool xmllintAceita(const QString& xml) {
  QTemporaryDir pasta;
  const QString arquivo = pasta.filePath(QStringLiteral("doc.xml"));
  QFile f(arquivo);
  if (!f.open(QIODevice::WriteOnly)) return false;
  f.write(xml.toUtf8());
  f.close();
  QProcess p;
  p.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), arquivo});
  return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}
