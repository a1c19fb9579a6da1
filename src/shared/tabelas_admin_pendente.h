// The stand-in of the register-table editor until it is built: every call is
// recorded, and the rows of the statement are listed read-only in a plain
// window (modal for mode "M").
#pragma once

#include <QString>
#include <vector>

struct ChamadaTabelasAdmin {
  QString Entrada, Modo, Sql, Legenda;
};
// The calls the stand-in received, oldest first.
std::vector<ChamadaTabelasAdmin>& ChamadasTabelasAdmin();
