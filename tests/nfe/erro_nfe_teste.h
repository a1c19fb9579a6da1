// The text of the EVnlNFeException a call raises (empty when it raises
// none).
#pragma once

#include <QString>
#include <functional>

#include "nfe/servicos/nfe_excecao.h"

inline QString ErroNFeDe(const std::function<void()>& f) {
  try {
    f();
  } catch (const EVnlNFeException& e) {
    return e.Mensagem();
  }
  return {};
}
