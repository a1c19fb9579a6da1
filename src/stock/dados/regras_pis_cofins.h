// The PIS and COFINS rules of a product's two sale situations (table
// `tribpiscofins`) read in the statement that reads the product, so that the
// columns of its line are computed without a read of their own
// (ColunasPisCofins in stock/produto_venda.h). Nothing here reads or throws.
#pragma once

#include <QMap>
#include <QPair>
#include <QString>
#include <map>
#include <optional>

class TConsulta;

// The rules of table `tribpiscofins` by situation code, read once each (none:
// the situation has no rule).
using TRegrasPisCofinsLidas = std::map<QString, std::optional<QMap<QString, QPair<QString, double>>>>;

// The rules of a product's two sale situations read with the product, in
// the same statement: the columns to add to its select list and the joins
// to add after its table (named `produto` in that statement, e.g. "e").
QString ColunasRegrasPisCofins();
QString JuncaoRegrasPisCofins(const QString& produto);
// The rules those columns read on the current row for the product's two
// situations, for ColunasPisCofins to read none (a situation without a row
// of `tribpiscofins` has no rule).
TRegrasPisCofinsLidas RegrasPisCofinsDaConsulta(const TConsulta& q, const QString& situacaoPis,
                                                const QString& situacaoCofins);
