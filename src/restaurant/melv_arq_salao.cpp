// The hall's table writes through the data module, each one business write.
#include "restaurant/melv_arq.h"
#include "shared/proceda.h"

TVendaAberta TMelvoraDb::AbrirVendaMesa(const TAberturaMesa& abertura) {
  TVendaAberta r;
  if (!escrever([&](TVendaMesaDados& d) { r = d.AbrirVendaMesa(abertura); })) return {};
  return r;
}

bool TMelvoraDb::ReativarMesa(const QString& mesa, const QString& numero) {
  bool reativou = false;
  return escrever([&](TVendaMesaDados& d) { reativou = d.ReativarMesa(mesa, numero); }) && reativou;
}

bool TMelvoraDb::LiberarMesa(const QString& mesa) {
  return escrever([&](TVendaMesaDados& d) { d.LiberarMesa(mesa); });
}

QString TMelvoraDb::ReservarMesa(const QString& mesa, const QString& cliente, const QString& garcomPadrao,
                                 const QString& numero) {
  QString garcom;
  escrever([&](TVendaMesaDados& d) { garcom = d.ReservarMesa(mesa, cliente, garcomPadrao, numero); });
  return garcom;
}

bool TMelvoraDb::MarcarOciosa(qint64 recnoMesa) {
  quint64 mudou = 0;
  return escrever([&](TVendaMesaDados& d) { mudou = d.MarcarOciosa(recnoMesa); }) && mudou == 1;
}

bool TMelvoraDb::GravarPessoas(const QString& numero, int pessoas) {
  return escrever([&](TVendaMesaDados& d) { d.GravarPessoas(numero, pessoas); });
}

bool TMelvoraDb::SemearSalao() {
  const bool multiEmpresa = m_p.MultiEmpresa.Text == QLatin1String("S");
  return escrever([&](TVendaMesaDados& d) { d.SemearSalao(multiEmpresa); });
}

bool TMelvoraDb::GarantirRepique() {
  return escrever([&](TVendaMesaDados& d) { d.GarantirRepique(); });
}
