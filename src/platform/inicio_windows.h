// Start-up steps of the Windows program that this platform does differently
// or not at all. Each stand-in says what it does here.
#pragma once

#include <QString>

// Windows replaced a local server older than 5.0 with the server files that
// the installation carried (stop, delete its settings and logs, copy the new
// files). Here the server comes from the system's MariaDB package, which the
// package manager keeps current: nothing is replaced and the answer is false.
bool SubstituirServidorAntigo(const QString& versao);

// Windows checked that the database client library file was in the program
// folder. Here the client library is linked into the program: always true.
bool BibliotecaClienteBancoPresente();

// The processor revision plus the processor type. Here: the "model" plus the
// "cpu family" numbers of the first processor (0 when unknown).
qint64 RevisaoMaisTipoProcessador();
