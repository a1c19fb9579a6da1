// Reads the register's settings (pos/regras/configuracao_caixa.h) once per
// opening: the terminal options and rights from the lists the login and the
// configuration load keep on the hub, the network options likewise, and the
// terminal's settings row of the local `configgrl` through one query.
#pragma once

#include "pos/regras/configuracao_caixa.h"

class TFormProceda;

// Terminal options (by key, case-insensitive). `PerguntaImprimeSimples` and
// `CaixaAlternaPreco` are read only for the register group of modules.
TOpcoesTerminalCaixa LerOpcoesTerminalCaixa(const TFormProceda& proceda, bool grupoCaixa);
TOpcoesRedeCaixa LerOpcoesRedeCaixa(TFormProceda& proceda);
TDireitosCaixa LerDireitosCaixa(TFormProceda& proceda);
// The first `configgrl` row of the local database; a missing row or a failed
// query (logged by the hub) reads as empty settings.
TAjustesTerminalCaixa LerAjustesTerminalCaixa(TFormProceda& proceda);
