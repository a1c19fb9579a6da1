// A counter pre-sale never paid at the register, once printed as a coupon
// and cancelled on the fiscal printer: recorded as a cancelled movement
// document (`venda` of type "C", numbered by the counter kind "CV", its
// items in `vendadet` with their stock moved) and taken out of the pre-sales
// waiting for the register (`transito`), in one business write.
#pragma once

#include <QDate>
#include <QString>

// Returns the new document's number. Throws ErroBanco (the write rolled
// back whole); a pre-sale no longer waiting throws too.
QString GravarPreVendaCancelada(const QString& empresa, const QString& numero, const QString& maquina,
                                const QString& operador, const QDate& hoje);
