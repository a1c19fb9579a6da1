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

// xmllint's verdict on the text against a schema file: empty when it passes.
inline QString xmllintEsquema(const QString& xml, const QString& esquema) {
  QTemporaryDir pasta;
  QFile f(pasta.filePath(QStringLiteral("doc.xml")));
  if (!f.open(QIODevice::WriteOnly)) return QStringLiteral("sem arquivo");
  f.write(xml.toUtf8());
  f.close();
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--schema"), esquema, f.fileName()});
  if (!p.waitForFinished(60000)) return QStringLiteral("xmllint sem resposta");
  return p.exitCode() == 0 ? QString() : QString::fromUtf8(p.readAll());
}
