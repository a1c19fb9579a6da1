/*
 * Stores one cash row by binding the fields of a TLinhaCaixaPaf to a parameterised insert and
 * running it through ExecutaSqlValores with the caixapaf stamp.
 */
#include "fiscal_printer/caixa_paf.h"

#include "shared/carimbo_fiscal.h"
#include "shared/sql_valores.h"

bool InserirCaixaPaf(const TLinhaCaixaPaf& l) {
  // Values are matched to placeholders by name, so their order is free, but a new column has to be
  // added in three places: column list, placeholder and value.
  return ExecutaSqlValores(
      QStringLiteral("insert into caixapaf (Empresa,DataEmissao,Valor,Operador,DataHoraEmissao,numerofabricacao,"
                     "FormaPagamento,coo,ccf,gnf,grg,denominacao,cdc) values (:empresa,:data,:valor,:operador,"
                     ":datahora,:fabricacao,:forma,:coo,:ccf,:gnf,:grg,:denominacao,:cdc)"),
      {{QStringLiteral("empresa"), l.Empresa},
       {QStringLiteral("data"), l.DataEmissao},
       {QStringLiteral("valor"), l.Valor},
       {QStringLiteral("operador"), l.Operador},
       {QStringLiteral("datahora"), l.DataHoraEmissao},
       {QStringLiteral("fabricacao"), l.NumeroFabricacao},
       {QStringLiteral("forma"), l.FormaPagamento},
       {QStringLiteral("coo"), l.Coo},
       {QStringLiteral("ccf"), l.Ccf},
       {QStringLiteral("gnf"), l.Gnf},
       {QStringLiteral("grg"), l.Grg},
       {QStringLiteral("denominacao"), l.Denominacao},
       {QStringLiteral("cdc"), l.Cdc}},
      TCarimboFiscal::Inseridos(QStringLiteral("caixapaf")));
}
