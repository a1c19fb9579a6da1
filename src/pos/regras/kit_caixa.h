// Rules of the kits: the product price column a component's price kind
// names.
#pragma once

#include <QString>

// The `estoque` price column of a price kind (only its first character
// counts): "1" precovenda, "2" precopromocao, "3" precorevenda, "4"
// precopromocaorevenda. Any other kind: precovenda in the kit window
// (`janela`), none at the register (the price the item got stays).
QString ColunaPrecoKit(const QString& tipoPreco, bool janela);
