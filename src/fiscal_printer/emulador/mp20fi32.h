// The first-generation MP-20 FI library (Mp20fi32) over the emulated
// printer. Every command is one text framed by ESC: ESC "|nn|" + the
// parameters, each followed by "|", + ESC. `FormataTX` answers 0 when the
// printer carried the command out, 1 when it did not answer (or the port is
// not open) and 2 when it refused it. The coupon number (command 30), the
// serial number (35 with "00") and the clock (35 with "23", ddmmyyhhmm) are
// answered in the first line of "mp20fi.ret", written in the library's
// folder.
//
// The commands: 00 open the coupon; 09 an item (code, description, rate,
// quantity "0003" or "0001500", price 6+2 digits, discount); 31 cancel an
// item ("0" + its number); 14 cancel the coupon; 32 discount on the
// subtotal ("d", amount); 33 a payment (form, amount); 34 the footer, which
// closes the coupon; 06 X; 05 Z; 08 the fiscal memory (two reductions "00"
// + 4 digits or two dates ddmmyy, and "R" or "I"); 25 withdrawal "SA" or
// supply "SU" (amount, form); 22 the drawer; 16 authentication; 66 a
// linked receipt for a form (no "|" before the closing ESC); 67 a text of
// it; 20 a management report's text; 21 closes the linked receipt or the
// report; 30 and 35 as above. Amounts are digits whose last two are the
// centavos.
#pragma once

#include <QString>
#include <QStringList>

int IniPortaStr(const char* porta);
int FormataTX(const char* comando);
int FechaPorta();
int Status_Mp20FI(int& ack, int& st1, int& st2, int& st3);
int Le_Variaveis(char* buffer);

// Where the library writes "mp20fi.ret" (the program folder; a test's own).
void Mp20fi32DefinirPasta(const QString& pasta);
QString Mp20fi32Pasta();
// Every command sent, without its ESC frame (for tests).
QStringList& Mp20fi32Chamadas();
