// The register's session of the payment and cash tests: operator ANA on
// register 01 of company MATRIZ, working date 01/03/2024.
#pragma once

#include "support/texto_teste.h"

#include <ostream>

#include "shared/proceda.h"

inline void PrepararCaixa(TFormProceda& p, const QString& hora) {
  // Connecting sets the hub's clock from the server: connect first.
  p.VarnelRede.Garantir();
  p.ApelidoUsuario.Text = QStringLiteral("ANA");
  p.EmpresaPadrao.Text = QStringLiteral("MATRIZ");
  p.NumeroCaixa.Text = QStringLiteral("01");
  p.DataDisplay.Text = QStringLiteral("01/03/2024");
  p.DataHoraDisplay.Text = QStringLiteral("01/03/2024 ") + hora;
}
