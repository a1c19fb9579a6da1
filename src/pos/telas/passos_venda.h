// Steps the sale screens (the register and the counter station) share: the
// seller chosen in the search window of the employees who sell, and the keys
// of the factory-code panel.
#pragma once

#include <QChar>
#include <QDate>
#include <QString>
#include <functional>
#include <vector>

#include "payment/regras/planos_pagamento.h"

class QWidget;

// The search on `vendedor` (not dismissed, of kind seller or none, of the
// default company or of none); the name chosen is stored in the sale's
// header `cfbalcao` as chosen. Empty when none was chosen. The search stands
// over `dono`, the sale's window, which has the keys back after it.
QString EscolherVendedorDaVenda(QWidget* dono);
// Tells that `vendedor` is no seller of the table (of `empresa`, when one is
// set): the warning of the seller search and of an item's commission.
void AvisarVendedorNaoEncontrado(const QString& vendedor, const QString& empresa);

// A key of the factory-code edit: Enter runs `siga`, Esc `saida` (the key
// is consumed, null, for both).
void TeclaCodigoFabrica(QChar& tecla, const std::function<void()>& siga, const std::function<void()>& saida);

// Why a payment form is refused for the items of the sale (`PermiteForma`,
// on the terminal's `formapag` and the local `itbalcao`): the text after the user's
// nickname, empty when the form passes. `tiposDePreco`: the forms' price
// tier columns are read; `precoPercentual`: one payment form per sale.
QString RecusaDaFormaNaVenda(const QString& forma, bool tiposDePreco, bool precoPercentual);

// The customer chosen in the customer account window and what the sale
// takes from its register row.
struct TClienteEscolhido {
  QString Nome;            // empty when none was chosen
  QString Vendedor;        // the customer's seller
  bool Achado = false;     // the register row of the name shown was read
  qint64 Preco = 0;        // its price tier
  bool SemDocumento = false;  // the first three characters of CGC read 0
  double Icms = 0;         // ICMS rate of its state (0: not applicable)
};
// Opens the account window on `nomeAtual`; a chosen customer is stored in
// the header `cfbalcao` with its seller. The register row is read by the
// name the screen will show (`nomeAtual` when none was chosen).
TClienteEscolhido EscolherClienteDaVenda(const QString& nomeAtual, const QString& clientePadrao);

// The instalments of the sale's payment in the scratch table `pagartmp`
// (a failed read is logged and reads as none).
std::vector<TParcela> ParcelasDaVenda();

// The change receipt on the default raw printer (46 columns: the company,
// the date, the change).
void ImprimirReciboTroco(const QDate& data, double troco);

// A key typed in a field of a sale screen's panel: Esc and Enter are
// consumed (the key comes back null) and told apart; "." becomes ",".
enum class TeclaPainel { Esc, Enter, Outra };
TeclaPainel TeclaDoPainel(QChar& tecla);
