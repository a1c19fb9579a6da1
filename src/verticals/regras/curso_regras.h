// The rules of the course lessons and the inactivity film, with no window
// and no player: a lesson item's title, course file and start position,
// the mascot clips present, which course menu items can be chosen, and the
// inactivity record's text. Positions count five units per second.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>

struct TLicaoCurso {
  QString Titulo;   // the item's text without "&"
  QString Arquivo;  // the course file's name ("EST03")
  qint64 Posicao = 0;
};
// "Entrada de &Notas [ EST03 ] (00:04:00)" gives the title without "&",
// the file "EST03" and the position 1200 (240 seconds).
TLicaoCurso LerLicaoCurso(const QString& texto);
// The course file under the program folder: "<pasta>/curso/<nome>.avi".
QString ArquivoCurso(const QString& pastaPrograma, const QString& nome);
// The mascot clips present ("quorell1.avi" to "quorell18.avi"), in order.
QList<int> ClipesMascote(const std::function<bool(const QString& arquivo)>& existe);
inline QString ArquivoClipeMascote(int numero) { return QStringLiteral("quorell%1.avi").arg(numero); }
// A course menu item can be chosen unless it is a leaf of the second level,
// or a third-level item with a hint, whose hint names no file ("[").
bool ItemCursoHabilitado(int nivel, bool temSubItens, const QString& dica);
// The event log's detail of an idle period: "Começo=", "Fim=" and
// "Duração=" in seconds, lines ended by CR LF but the last.
QString DetalheInatividade(const QDateTime& comeco, const QDateTime& fim);
