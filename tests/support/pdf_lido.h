// A PDF read back by tools that share nothing with the program: its text
// (pdftotext) and the barcodes of a page drawn at 300 dpi (pdftoppm, then
// zbarimg).
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

inline QString SaidaDoPrograma(const QString& programa, const QStringList& args) {
  QProcess p;
  p.start(programa, args);
  p.waitForFinished(60000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of every page, laid out as printed when `comLayout`.
inline QString TextoDoPdf(const QString& arquivo, bool comLayout = false) {
  QStringList args;
  if (comLayout) args << QStringLiteral("-layout");
  return SaidaDoPrograma(QStringLiteral("pdftotext"), args << arquivo << QStringLiteral("-"));
}

// The barcodes zbarimg reads on page `pagina` (from 1).
inline QStringList BarrasDoPdf(const QString& arquivo, int pagina = 1) {
  const QString imagem = arquivo + QStringLiteral("-pg") + QString::number(pagina);
  const QString p = QString::number(pagina);
  SaidaDoPrograma(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"),
                                               QStringLiteral("-f"), p, QStringLiteral("-l"), p,
                                               QStringLiteral("-singlefile"), arquivo, imagem});
  const QString lido = SaidaDoPrograma(QStringLiteral("zbarimg"), {QStringLiteral("-q"), QStringLiteral("--raw"),
                                                                   imagem + QStringLiteral(".png")});
  QStringList r;
  for (const QString& l : lido.split(QLatin1Char('\n')))
    if (!l.trimmed().isEmpty()) r << l.trimmed();
  return r;
}
