/*
 * Keeps the table declarations in registration order, without checking for repeated keys, inside
 * one shared registry that is built on first use.
 */
#include "shared/registro_tabelas.h"

bool TRegistroTabelas::Registrar(const QString& chave, DeclaracaoTabela declaracao) {
  if (chave.isEmpty() || !declaracao || Quantidade() >= Maximo) return false;
  m_entradas.push_back({chave, std::move(declaracao)});
  return true;
}

void TRegistroTabelas::Limpar() {
  m_entradas.clear();
  Posicao = 0;
}

TRegistroTabelas& RegistroTabelas() {
  static TRegistroTabelas registro;
  return registro;
}
