// The scale steps the sale screens share (the register and the counter):
// one reading of the Filizola library with its messages, the text of a
// "Filizola BPS15" reading, and the "C&F P15" serial port opened with the
// bytes it receives handed to the screen.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

class QObject;
class TComm;

// `ReadScale` of the "Filizola BP15" / "MF-C 30": a read error, an overload
// or an unstable weight told after the user's name; the weight digits (the
// first nine characters of the buffer).
QString LeituraFilizolaBalanca(std::uint32_t handle, const QString& apelido);

// What a "Filizola BPS15" reading shows: its status text, or for an
// unstable or stable weight the weight in kilograms with the scale's
// decimals (the format built once into `mascara`).
QString LeituraBps15Balanca(QString& mascara);

// The "C&F P15" port component with its line settings (events unset).
TComm* CriarPortaCeF(QObject* dono);
// The port `Com<porta>` opened with RTS and DTR up; the failure's text
// (the port left closed), empty when open.
QString AbrirPortaCeF(TComm& comm, int porta);
// The bytes waiting on the port; false after telling a read failure.
bool LerPortaCeF(TComm& comm, const QString& apelido, QByteArray& lidos);
