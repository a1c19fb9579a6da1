// Rules of the fast-food payment, without windows or data: the checks of
// the four forms and the discount, the order number ("Senha") of a sale,
// the instalments of the payment with its change, and the ticket printed
// without a fiscal printer (48 or 42 columns).
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "payment/regras/planos_pagamento.h"
#include "restaurant/regras/efetivar_pagamento.h"

namespace PagamentoFast {

// The panel as the payment reads it: index 1 to 4 (0 unused).
struct TPainelFast {
  double Total = 0, Desconto = 0;
  QString Forma[5];
  double Pagamento[5] = {};
  // Some line is priced as promotion or resale (`tipopreco` "P" or "R").
  bool PrecoEspecial = false;
  // A TEF type is configured: a form chosen needs an amount.
  bool Tef = false;
};

// The first check that fails: its message (after the user's nickname), its
// caption and kind, and the field it concerns ("FastForma1", "DbDesconto",
// "Valor1", "Valor2".."Valor4", "FastForma2".."FastForma4").
struct TRecusaFast {
  QString Texto, Titulo = QStringLiteral("Atenção"), Tipo = QStringLiteral("OK"), Campo;
};
std::optional<TRecusaFast> ConferirFast(const TPainelFast& p);

// The order number of a sale "VN-00001234/25" ("234": the counter's last three digits).
QString SenhaDoNumero(const QString& numeroVenda);

// The printer code a used form (1 to 4) of the payment closes the coupon
// with: its code in the form table, its name when it has none; form 1 on a
// Sweda printer always its name ("DINHEIRO" whatever code it was given).
QString CodigoFiscalFast(int forma, const QString& codigo, const QString& nome, bool sweda);

struct TPlanoFast {
  std::vector<TParcela> Linhas;
  double Troco = 0;
};
// The instalments: form 1 in cash with change gives one paid line of what
// stays; otherwise one line per form used, open at the form's days (less
// its fee) or paid today. Documents "<sale>-F01"...
TPlanoFast PlanoFast(const TPainelFast& p, const QString& numero, const QString& doc, const QString& contaVenda,
                     const QDate& hoje, const EfetivarPagamento::TBuscaFormaMesa& forma);

// The ticket of a sale without a fiscal printer.
struct TItemTicketFast {
  QString Qtde, Codigo, Detalhada;
  double PrecoVenda = 0, VlDesconto = 0, Total = 0;
};
struct TTicketFast {
  int Largura = 48;  // 48 ("BEMATECH - MP20MI") or 42 ("EPSON TM-T81")
  int Topo = 1, Rodape = 1;
  QString Empresa, Endereco1, Endereco2, Data, Hora, Moeda = QStringLiteral("R$");
  int Senha = 0;
  std::vector<TItemTicketFast> Itens;
  double Total = 0, Desconto = 0, Troco = 0;
  QString Forma[5];
  double Pagamento[5] = {};
};
// The line width of a ticket model (0: the model prints no ticket).
int LarguraTicketFast(const QString& modelo);
QStringList LinhasTicketFast(const TTicketFast& t);

}  // namespace PagamentoFast
