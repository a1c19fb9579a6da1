// The TR100 terminals' line library (`StartCom` ... `SendToTerm`): the
// terminals compose an order line themselves and send it whole as a
// 250-character record; the workstation answers each one with a short text.
//
// The port and the number of terminals are those the configuration file
// "Cf100.ini" of the program folder names (written by the terminals' set-up
// program Cf100):
//
//     [Cf100]
//     Porta=COM2        (a Windows port name or a device path)
//     Terminais=4
//
// The bytes on the line are described in docs/microterminais.md. One line
// for the whole program, as the vendor's library has; every call runs on the
// caller's thread and returns at once.
#pragma once

#include <QString>

inline constexpr int kTamanhoRegistroTr100 = 250;

// The folder whose "Cf100.ini" the next `StartCom` reads.
void DefinirPastaCa100(const QString& pasta);

// 0 open, 2 port not found, 5 port in use, 1 any other failure (no
// configuration, a device that is no serial line).
int StartCom();
int EndCom();
// Non-zero when the line has failed (a read or write refused by the device,
// the other end gone). Each call takes in what the line holds.
int CommError();
// Terminals on the line, numbered from 0 (0 while closed).
int NTerm();
// 250 when a record of the terminal was placed in `registro` (250
// characters, not terminated), 0 when it has none waiting.
int ReadFromTerm(int terminal, char* registro);
// 1 when the answer went on the line, 0 when the line refused it.
int SendToTerm(int terminal, const char* resposta);
