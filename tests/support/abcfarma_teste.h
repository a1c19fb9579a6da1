// A line of the ABCFarma price list for the tests, written from the
// published layout: the list's code at 1, the name at 47, the third part of
// the description at 92, the barcode at 253, the second part at 270, and
// the prices given as (position, 11 digits).
#pragma once

#include <QString>
#include <initializer_list>
#include <utility>

inline QString LinhaAbcFarmaTeste(const QString& codigo, const QString& nome, const QString& barra,
                                  std::initializer_list<std::pair<int, const char*>> precos) {
  QString l(440, QLatin1Char(' '));
  auto por = [&](int posicao, const QString& texto) { l.replace(posicao - 1, texto.size(), texto); };
  por(1, codigo);
  por(47, nome);
  por(92, QStringLiteral("CX 20 COMP"));
  por(253, barra);
  por(270, QStringLiteral("500MG"));
  for (const auto& [posicao, preco] : precos) por(posicao, QString::fromLatin1(preco));
  return l;
}
