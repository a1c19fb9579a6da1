// The catalogues of every network option, terminal option and user right,
// kept as text files compiled into the program (one catalogue line a line,
// blank lines between groups).
#pragma once

#include <QStringList>

// Network options (`ConfigBase`): "[module]<group>(description){key}/T\".
const QStringList& CatalogoConfigRede();
// Terminal options (`ConfigBaseLocal`), same form.
const QStringList& CatalogoConfigLocal();
// User rights (`SenhaBase`): "[module]<group>(function)|action!{key}#T".
const QStringList& CatalogoDireitos();
