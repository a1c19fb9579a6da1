// The data module's writes of the payment panel: the bill's service off and
// on, the tip item, the bill discount and a table's transfer, each one
// business write.
#include "restaurant/melv_arq.h"

TTransferenciaMesa TMelvoraDb::TransferirMesa(const QString& origem, const QString& destino, const QString& empresa,
                                              bool preContaDaOrigem) {
  TTransferenciaMesa t;
  m_empresaDaEscrita = empresa;
  struct Volta {
    std::optional<QString>& e;
    ~Volta() { e.reset(); }
  } volta{m_empresaDaEscrita};
  // A refusal found in the rows returns before anything is written.
  if (!escrever([&](TVendaMesaDados& d) { t = d.TransferirMesa(origem, destino, preContaDaOrigem); })) t = {};
  return t;
}

bool TMelvoraDb::ServicoDaMesa(const QString& mesa, const QString& numero, const QString& empresaVenda, bool tirar,
                               bool apagarLinha) {
  bool achou = false;
  if (!escrever([&](TVendaMesaDados& d) { achou = d.ServicoDaMesa(mesa, numero, empresaVenda, tirar, apagarLinha); }))
    return false;
  return achou;
}

bool TMelvoraDb::TirarLinhaServico(const QString& numero, const QString& empresa) {
  return escrever([&](TVendaMesaDados& d) { d.TirarLinhaServico(numero, empresa); });
}

bool TMelvoraDb::GravarRepique(const TItemRepique& item) {
  return escrever([&](TVendaMesaDados& d) { d.GravarRepique(item); });
}

bool TMelvoraDb::GravarDescontoTotal(const QString& numero, const QString& empresa, double desconto,
                                     const QString& percentual) {
  return escrever([&](TVendaMesaDados& d) { d.GravarDescontoTotal(numero, empresa, desconto, percentual); });
}
