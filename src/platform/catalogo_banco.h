// What the database's catalogue says of its tables, read when asked.
#pragma once

#include <QStringList>

class TConexao;

// Which of the tables `nomes` the connection's database holds, their names
// in lower case, in one read of the catalogue (nothing kept for later: a
// table made or dropped meanwhile is seen); none asked, none read. Throws
// ErroBanco.
QStringList TabelasNoBanco(TConexao& conexao, const QStringList& nomes);
