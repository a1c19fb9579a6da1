// Steps the sale screens (the register and the counter station) share: the
// seller chosen in the search window of the employees who sell, and the keys
// of the factory-code panel.
#pragma once

#include <QChar>
#include <QString>
#include <functional>

// The search on `vendedor` (not dismissed, of kind seller or none, of the
// default company or of none); the name chosen is stored in the sale's
// header `cfbalcao` as chosen. Empty when none was chosen.
QString EscolherVendedorDaVenda();

// A key of the factory-code edit: Enter runs `siga`, Esc `saida` (the key
// is consumed, null, for both).
void TeclaCodigoFabrica(QChar& tecla, const std::function<void()>& siga, const std::function<void()>& saida);
