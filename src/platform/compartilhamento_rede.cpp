#include "platform/compartilhamento_rede.h"

bool ConectarCompartilhamentoRede(const QString&, const QString&, const QString&) { return false; }
