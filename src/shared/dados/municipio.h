// The IBGE code of a city, read from the `cidade` table of the network
// database.
#pragma once

#include <QString>

class TConexao;

// The municipality code of the city within the state (names compared in
// capitals without accents), or empty when the table has none. False (and `codigo` untouched) when the letters name no
// state. Throws ErroBanco when the statement cannot run.
bool LerCodigoMunicipio(TConexao& rede, const QString& uf, const QString& cidade, QString& codigo);
