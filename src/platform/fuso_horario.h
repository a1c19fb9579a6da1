// The machine's time zone named to the C library once, before the program
// starts its threads.
//
// With no TZ in the environment the C library, at every conversion of a
// local date and time (each of the toolkit's dates in local time: a field
// read from the server, the clock), asks the file system whether the
// machine's zone file has changed since the last one: a look at
// /etc/localtime each time, ten times what the conversion costs. Named in TZ,
// the zone is read once and kept: a change of the machine's zone is seen at
// the program's next start, as the toolkit's own zone already is.
#pragma once

#include <QByteArray>

// The TZ to set, or empty to leave the environment as it is: (false, true)
// -> ":/etc/localtime"; a TZ given (even empty, which names UTC) is kept, and
// without the zone file (the C library's UTC) nothing is set.
QByteArray FusoParaBiblioteca(bool tzDefinido, bool arquivoDoFuso);

// Applies the rule above to this process's environment; a program's main
// calls it before anything reads the time.
void PrepararFusoHorario();
