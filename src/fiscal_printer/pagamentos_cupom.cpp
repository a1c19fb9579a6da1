/*
 * Clears the twelve payment slots, then refills them from the single row of the local sale header,
 * so that every failing path leaves zeros behind.
 */
#include "fiscal_printer/pagamentos_cupom.h"

#include "shared/proceda.h"

std::array<double, 12> PagamentosCupom{};

bool CarregarPagamentosCupom() {
  PagamentosCupom.fill(0);
  if (!FormProceda) return false;
  TFormProceda& p = *FormProceda;
  TConsulta q(&p.VarnelLocal);
  if (!p.AbreQuery(q, &p.VarnelLocal,
                   QStringLiteral("select Pagamento1,Pagamento2,Pagamento3,Pagamento4,pagamento5,pagamento6,Pagamento7,"
                                  "Pagamento8,Pagamento9,Pagamento10,Pagamento11,Pagamento12,forma2,forma3,forma4,"
                                  "forma5,forma6,forma7,forma8,forma9,forma10,forma11,forma12 from cfbalcao limit 0,1"),
                   true) ||
      q.Eof())
    return false;
  PagamentosCupom[0] = q.Fields(0).AsFloat();
  // The select puts the amounts in fields 0 to 11 and forma2 to forma12 in fields 12 to 22: n = 2
  // tests field 12 and reads field 1.
  for (int n = 2; n <= 12; ++n)
    PagamentosCupom[size_t(n - 1)] = q.Fields(12 + n - 2).AsString().trimmed().isEmpty() ? 0.0 : q.Fields(n - 1).AsFloat();
  return true;
}
