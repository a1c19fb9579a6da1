// Steps of the Windows system that have no meaning on this platform. Each
// stand-in says what it does here.
#pragma once

#include <functional>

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
// Where the sounds go instead of the player when set (the tests hear them).
std::function<void(const QString& arquivo)>& OuvinteSom();

// The "ProductName" value under a key of the machine's registry
// ("SOFTWARE\MICROSOFT\WINDOWS\CURRENTVERSION\" and the "WINDOWS NT" one).
// There is no registry here: every key answers with this system's product
// name as Qt reports it, always naming the kernel ("Debian GNU/Linux 13
// (trixie)", "Ubuntu 24.04 LTS (linux)").
QString NomeProdutoSistema(const QString& chave);

// Whether the design environment's property inspector window is open (a
// running copy then does not stop a second one). No such window exists here:
// always false.
bool InspetorDePropriedadesAberto();
