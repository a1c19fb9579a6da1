// Two stations on one row: the columns a save would write that another
// station changed since the window read the row, and how the user is told.
// Rows are given as their columns' texts, by column name in lower case.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// Of the columns a save writes (`mudadas`), those another station changed
// since the window read the row: the stored text (`gravado`) is neither
// the one read nor the one about to be written. Writing them would undo
// that change unseen.
QStringList ColunasEmChoque(const QStringList& mudadas, const QMap<QString, QString>& antes,
                            const QMap<QString, QString>& gravado, const QMap<QString, QString>& depois);

// The clash told to the user: "o registro foi alterado em outra estação
// enquanto você o editava: fax [3333-0000], fonecomercial []".
QString TextoChoque(const QStringList& choques, const QMap<QString, QString>& gravado);

// The save refused for a row another station removed meanwhile.
QString TextoExcluidoEmOutraEstacao();
