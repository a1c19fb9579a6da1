// Which codes a product is cloned to and which products of a list are copied
// into a company: plain functions over what the register shows.
#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace RegrasClonagemEstoque {

// The destination codes of "Informe Qtde de Clones": the typed code read as
// a whole number (0 when it is not one) plus 0, 1, ... , left-padded with
// zeros to the typed code's length; one clone of a non-numeric code keeps
// the code as typed. Empty when the quantity is not above 0.
QStringList CodigosClone(const QString& digitado, qint64 quantidade);

// The products of the list, in list order, whose code the destination
// company does not have (`existentes`, upper case); a code listed twice is
// copied once, from its first row. Pairs of record number and code.
std::vector<qint64> ProdutosParaCopiar(const std::vector<std::pair<qint64, QString>>& lista,
                                       const QSet<QString>& existentes);

}  // namespace RegrasClonagemEstoque
