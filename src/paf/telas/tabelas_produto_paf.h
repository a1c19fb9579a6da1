// The two product files of the fiscal menu: the product table ("Tab.
// Prod.": P1, P2 per product of the stock snapshot, P9) and the technical
// index table of the restaurant edition (each manufactured product with its
// raw materials). Each asks, writes in the txt folder, signs and tells.
#pragma once

void GerarTabelaProdutosPaf();
void GerarIndiceTecnicoPaf();
