// The raw-material cost of the kit sheets: when a raw material's cost
// changes, every sheet line that uses it (`kitprima`) is brought up to date.
#pragma once

#include <QString>

// With the company option `producaoalteracustoestoque` or
// `melvoracustoautomatico` on and a cost above 0, sets `precocusto` = `qtde`
// x cost on the sheet lines of the raw material `codigo`; with a company only
// on the lines written off from that company (errors shown), without one on
// every line (errors only logged). The cost is a number, written with a
// decimal comma or point; a text that is no number writes nothing. Codes and
// companies go into the statement escaped.
void AtualizaCustoKitPrima(const QString& empresa, const QString& codigo, const QString& custo);
