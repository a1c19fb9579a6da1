// The hub's fast-food pictures ("<program folder>/bmp/alimentos", in the
// order of their file names), numbered from 0: the stock register and the
// register tables show them for groups, products and kits.
#pragma once

#include <QList>
#include <QPixmap>

QList<QPixmap> FigurasFastFood();
