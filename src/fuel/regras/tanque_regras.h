// Rules of the tank register: its caption, the level gauge and when a saved
// tank's name change must reach the tables that name the tank. No database,
// no widgets.
#pragma once

#include <QString>
#include <QStringList>

// "Tanque de Armazenamento - 3 Itens".
QString LegendaTanques(const QString& titulo, int quantidade);

// The gauge: its maximum is the capacity and its position the level, both
// as whole litres; a level above the capacity shows a full bar, one below
// zero an empty bar.
struct MedidorTanque {
  int Maximo = 0, Posicao = 0;
};
MedidorTanque MedidorDoTanque(double capacidade, double ocupacao);

// A name changed on save: both names filled and different.
bool TanqueRenomeado(const QString& antigo, const QString& novo);
// The tables that name a tank, with the notice of each step, in order.
struct PassoRenomeTanque {
  QString Tabela, Aviso;
};
QList<PassoRenomeTanque> PassosRenomeTanque();
