// The session variables: the logged user, the active company and the active
// module, for every module of the program (global instance `Variaveis`).
#pragma once

#include <QString>

struct TEditTexto;

class TVariaveis {
public:
  QString NomeModulo = QStringLiteral("ESTOQUE");
  // The remote replication server.
  QString ReplicacaoHostName;
  QString ReplicacaoDataBaseRemota;
  QString ReplicacaoUser;
  QString ReplicacaPassword;
};

extern TVariaveis* Variaveis;
