// Rules of the counter station's scale: the weights of a "C&F P15" frame as
// the counter shows them, and the "Toledo" reading that takes the automatic
// weighing product once per weight.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The weight ending at the letter of a frame ("L" net, "T" tare, "B"
// gross), scanned from the marker before it ("T" for "L", "B" for "T", the
// frame's start for "B"): its digits and commas, a "." read as ","; "0"
// when empty or when the letter is missing. The gross weight comes with
// three decimals and thousands separators ("1,500"), the others as found
// ("001,500").
QString PesoQuadroBalcao(const QString& quadro, QChar letra);

// One "Toledo" reading: what the weight field shows and whether the
// automatic weighing product is taken. A weight is taken when the field
// shown before the reading differs from the last weight taken (kept in
// `ultimo`), so a steady weight is taken once.
struct TLeituraToledoBalcao {
  QString Mostrar;
  bool Lancar = false;
};
TLeituraToledoBalcao LeituraToledoBalcao(const QString& mostrado, QString& ultimo, const QString& buffer);

// The "C&F P15" frames the bytes received complete: #0 and LF skipped, CR
// ends a frame; what is left waits in `pendente` for the next bytes.
QStringList QuadrosBalanca(QString& pendente, const QByteArray& recebido);
// The weight a frame shows: only a frame with "N0", its net weight or the
// gross one when the net is 0, each read by `campo`; empty otherwise.
QString PesoQuadroN0(const QString& quadro, QString (*campo)(const QString&, QChar));
