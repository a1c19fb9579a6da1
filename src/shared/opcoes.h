// Option strings: the stored form of on/off settings and user rights.
//
// A stored string is a list of lines, each a catalogue line whose default is
// replaced by its value: "...{key}...[T]" (on) or "[F]" (off). The key of a
// line is the text between its first "{" and its first "}", lower-cased; a
// line is on when it holds "[T]" anywhere; a line without "{" has no key.
#pragma once

#include <QString>
#include <QStringList>

// The lower-cased key of a line; empty when the line has none.
QString ChaveDaLinha(const QString& linha);
// True when the line holds "[T]".
bool LinhaLigada(const QString& linha);
// The lines of a stored string (any line break).
QStringList LinhasDoTexto(const QString& texto);
// The sorted lower-cased keys of the lines that are on.
QStringList ChavesLigadas(const QString& texto);
// Every key of a stored string, on or off, in order.
QStringList ChavesDoTexto(const QString& texto);

// The stored line of a new option: its "/T\" or "/F\" default becomes "[T]" or "[F]".
QString LinhaGuardadaDeOpcao(const QString& linhaCatalogo);
// The stored line of a new right: the "#T"/"#F" marker is dropped and the
// value appended ("[F]" without marker); a supervisor gets every right on.
QString LinhaGuardadaDeDireito(const QString& linhaCatalogo, bool supervisor);

struct MesclaOpcoes {
  QString Texto;
  bool Mudou = false;
};
// Brings a stored string in line with its catalogue: catalogue keys missing
// from it are appended with their default, lines whose key left the catalogue
// are removed (keys compared without regard to case). Values already stored
// are kept; `Mudou` tells whether anything was added or removed.
MesclaOpcoes MesclarOpcoes(const QString& guardado, const QStringList& catalogo);
// True when the key of the catalogue line stands on two or more lines of the
// stored string (a string that has grown duplicates).
bool ChaveRepetida(const QString& guardado, const QString& linhaCatalogo);
// Shows a step of the option upkeep: on the sorting panel's label while that
// panel is visible, otherwise as the hub's notice. True when the notice was
// used (the caller closes it with an empty notice).
bool MostrarEtapaOpcoes(const QString& textoPainel, const QString& textoAviso);
MesclaOpcoes MesclarDireitos(const QString& guardado, const QStringList& catalogo, bool supervisor);
