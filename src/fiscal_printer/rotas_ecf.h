// The layer's route table: each operation lists, per model or model group,
// what the brand driver does for it. The rows are tried in order and the
// first whose list holds the configured model is taken (membership as the
// lists have it: the model's text within the comma-joined list); a model
// that no row lists gets the operation's answer for any other model. A new
// brand adds its rows; the operations stay as they are.
#pragma once

#include <QString>
#include <cstddef>

#include "fiscal_printer/catalogo_ecf.h"

template <class Acao>
struct TRotaEcf {
  const char* Modelos;
  Acao Faz;
};

// The action of the model's row; null when no row lists the model.
template <class Acao, std::size_t N>
const Acao* RotaEcf(const QString& modelo, const TRotaEcf<Acao> (&rotas)[N]) {
  for (const TRotaEcf<Acao>& r : rotas)
    if (MembroDaLista(modelo, r.Modelos)) return &r.Faz;
  return nullptr;
}
