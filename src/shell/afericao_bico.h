// The nozzle calibration booked as a sale: the fuel a technician drew from a
// nozzle becomes a one-line cash sale in his name, printed as a fiscal
// coupon whose message names the pump, the nozzle and the readings; once
// the coupon is printed, the fuelling is recorded, the nozzle's totaliser
// reading moves on and the litres leave the product's stock.
#pragma once

#include <QString>
#include <functional>

// What the coupon of a calibration needs.
struct CupomAfericao {
  QString Numero;      // the sale, stored in `venda`/`vendadet`
  QString Empresa;     // the terminal's company
  QString Cliente;     // the technician
  QString FormaPagamento = QStringLiteral("Dinheiro");
  QString Mensagem;    // "Bomba:.. Bico:.. EI:.. EF:.."
  // The product line, for a printer layer that sells item by item.
  QString Codigo, CodigoFornecedor, Descricao, SitTrib, Unidade;
  double Litros = 0, Preco = 0, Total = 0;
};

// The figures of one calibration, worked out before anything is written.
struct ContaAfericao {
  double Litros = 0, Preco = 0, Total = 0;
  double EncerranteFinal = 0, EncerranteInicial = 0;
  double NovoEncerrante() const { return EncerranteFinal + Litros; }
  double MarcaLitros() const { return EncerranteFinal + Litros - EncerranteInicial; }
};
// "Bomba:<pump> Bico:<nozzle> EI:<last reading> EF:<last reading + litres>".
QString MensagemCupomAfericao(const QString& bombaMecanica, const QString& bico, const ContaAfericao& conta);

// Prints the whole coupon of a stored sale; the coupon number, empty when
// the printer did not print it. The default prints it whole on the
// configured fiscal printer (the layer's EmitirCupomCompleto); tests set
// their own.
extern std::function<QString(const CupomAfericao&)> EmitirCupomAfericao;

// The calibration dialog: shows it modally and gives the `afere` row it
// saved, or "-1" when nothing was saved.
extern std::function<QString()> LancarAfere;

enum class ResultadoAfericao { SemAfericao, Gravada, CupomRecusado, Falhou };

// Books the calibration of `afere` row `recno` (the main window's routine).
ResultadoAfericao LancaAfericaoMovimento(const QString& recno);
// The click of the main window's calibration button.
bool ImAfericaoClick(const QStringList& argumentos = {});
