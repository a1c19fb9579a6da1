// The NF-e reader: one note, as an NFe element or an authorised nfeProc
// document, read from its text into a freshly created model. It reads the
// tags the writer produces; it does not validate.
#pragma once

#include <QString>

#include "nfe/regras/leitor.h"

class TNFe;

class TNFeR {
public:
  // The model is referenced and must be fresh: collections are appended to.
  explicit TNFeR(TNFe& nfe);

  TLeitor Leitor;
  TNFe& NFe;

  // Reads Leitor's text into the model; true. A text without the note's Id
  // raises std::runtime_error ("Não encontrei inicio do URI: ..."); a value
  // that does not convert raises ErroConversao, the model then holding what
  // was read before.
  bool LerXml();

private:
  void LerIdentificacao();
  void LerPartes();
  void LerItens();
  void LerItem(int ordem);
  void LerImpostos();
  void LerTotais();
  void LerTransporte();
  void LerCobrancaEInformacoes();
  void LerAssinaturaEProtocolo();
};
