// Default pictures of the image buttons, taken from the freedesktop icon
// theme installed on the machine (Breeze, Adwaita, Oxygen...) and chosen by
// what the button means: users, customers, suppliers, money, reports,
// tools... A picture the user put in the program's picture folder under the
// button's name wins over them.
#pragma once

#include <QPixmap>
#include <QString>
#include <QStringList>

// The theme's icon names for a button or picture-slot name ("BtMenuCliente0",
// "Bt32AzSaida1", "Im32Gravar0"), best first; empty when its meaning is not
// known.
QStringList IconesPorSentido(const QString& nome);

// The installed theme the pictures come from (empty when none is installed).
QString TemaIcones();

// The picture of a button name from the theme, `lado` pixels square; the
// picture under the mouse (`realce`) sits on a light tile. Null when the
// theme has none for its meaning.
QPixmap FiguraTema(const QString& nome, int lado, bool realce);

// The user's own picture of that name in the picture folder ("<folder>/bmp/"
// + name + ".png", ".bmp" or ".jpg"); null when there is none.
QPixmap FiguraDoUsuario(const QString& pastaPrograma, const QString& nome);

// The picture of a module of the catalogue by its position (23 for a module
// outside it), `lado` pixels square: the user's "bmp/modulo<position>"
// picture, or the theme's picture of what the module does.
QPixmap FiguraModulo(const QString& pastaPrograma, int indice, int lado);
