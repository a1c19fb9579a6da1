// Rules of the kits: the product price column a component's price kind
// names.
#pragma once

#include <QString>

// The `estoque` price column of a price kind (only its first character
// counts): "1" precovenda, "2" precopromocao, "3" precorevenda, "4"
// precopromocaorevenda. Any other kind: precovenda in the kit window
// (`janela`), none at the register (the price the item got stays).
QString ColunaPrecoKit(const QString& tipoPreco, bool janela);

// One component row of a kit (table `kit`).
struct ComponenteKit {
  QString Codigo, TipoPreco;
  double Valor = 0, Qtde = 0;
};

// What a component's item line becomes once keyed, for `kits` kits: its
// value as the price and kits x its quantity; a value of 0 prices it from
// the product's column of its price kind (`Coluna`; none at all: the item
// keeps its price, `Corrigir` false); a negative value is a free component,
// counted once whatever the kits, unless a fiscal printer sells it at the
// product's sale price.
struct LinhaComponenteKit {
  bool Corrigir = true;
  QString Coluna;  // the product's price column to read (empty: `Preco` holds)
  double Preco = 0, Qtde = 0;
};
LinhaComponenteKit LinhaDoComponente(const ComponenteKit& c, double kits, bool fiscal);
