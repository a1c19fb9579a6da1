// The data module's writes of the delivery orders, each one business write.
#include "restaurant/melv_arq.h"

// Each method hands escrever a lambda that makes one TVendaMesaDados call, and results come back
// through captured variables. A false from escrever means the write failed, so opening an order
// then answers with an empty number.
QString TMelvoraDb::AbrirPedidoDelivery(const QString& cliente, const QString& entregador, bool* semEndereco) {
  QString numero;
  if (!escrever([&](TVendaMesaDados& d) { numero = d.AbrirPedidoDelivery(cliente, entregador, semEndereco); }))
    return {};
  return numero;
}

bool TMelvoraDb::EstadoDelivery(const QString& numero, const QString& empresa, const QString& estado) {
  return escrever([&](TVendaMesaDados& d) { d.EstadoDelivery(numero, empresa, estado); });
}

bool TMelvoraDb::ConcluirDelivery(const QString& numero, const QString& empresa, bool porEmpresa, bool& concluido) {
  // Cleared first so the caller's old value cannot pass for an answer. Trust concluido only when
  // the method returns true: the return reports the write, concluido what d.ConcluirDelivery
  // answered.
  concluido = false;
  return escrever([&](TVendaMesaDados& d) { concluido = d.ConcluirDelivery(numero, empresa, porEmpresa); });
}

bool TMelvoraDb::ClienteDoPedido(qint64 recnoVenda, const QString& cliente) {
  return escrever([&](TVendaMesaDados& d) { d.ClienteDoPedido(recnoVenda, cliente); });
}

bool TMelvoraDb::PagoComDelivery(qint64 recnoVenda, double valor) {
  return escrever([&](TVendaMesaDados& d) { d.PagoComDelivery(recnoVenda, valor); });
}
