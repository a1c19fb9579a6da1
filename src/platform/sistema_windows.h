// Steps of the Windows system that have no meaning on this platform. Each
// stand-in says what it does here.
#pragma once

#include <QString>

// The Windows folder. There is none here: always empty.
QString PastaWindows();

// Registering a COM library (regsvr32 /s). There is no COM registry here:
// nothing is run and the answer is false.
bool RegistrarBibliotecaCom(const QString& biblioteca);

// The "FileVersion" value of a file's version resource. Programs here carry
// no version resource: always empty.
QString VersaoRecursoArquivo(const QString& arquivo);

// Plays a sound file without waiting, through the desktop's sound player
// (paplay or aplay) when one is installed; otherwise nothing happens.
void TocarSomArquivo(const QString& arquivo);
