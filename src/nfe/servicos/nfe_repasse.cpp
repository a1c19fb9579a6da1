/*
 * Each change stores its value before telling the handler, so a handler that reads the getters
 * sees the new state; RepasseNFe gives one shared object.
 */
#include "nfe/servicos/nfe_repasse.h"

void TRepasseNFe::LimparErros() {
  m_erros.clear();
  Mudou(TValor::Erros);
}

void TRepasseNFe::AdicionarErro(const QString& entrada) {
  m_erros << entrada;
  Mudou(TValor::Erros);
}

void TRepasseNFe::DefinirDuplicidade(const QString& valor) {
  m_duplicidade = valor;
  Mudou(TValor::Duplicidade);
}

void TRepasseNFe::DefinirNumeroDanfe(const QString& valor) {
  m_numeroDanfe = valor;
  Mudou(TValor::NumeroDanfe);
}

TRepasseNFe& RepasseNFe() {
  static TRepasseNFe repasse;
  return repasse;
}
