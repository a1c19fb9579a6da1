// Rules of the cashier's small windows: the value of an exchanged item and
// the ceiling on exchanges, the areas and prices of measured glass pieces and
// their cut list, and the number presets of the reversal and reprint
// dialogs. Plain values, no database, no widgets.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// --- merchandise exchange ---------------------------------------------------
// (unit price x quantity, cut to cents) - quantity x per-unit discount, cut
// again to cents (cut, not rounded).
double TotalItemTroca(double preco, double qtde, double descontoUnitario);
// The exchanges may reach the value sold, never pass it (to the cent).
bool TrocaDentroDoVendido(double totalTroca, double totalVendido);

// --- glass cutting ------------------------------------------------------------
// The product's rounding rule (`EstoqueExtra3`): "10" tenths of a metre,
// "5"/"05" twentieths, anything else none.
enum class ArredondamentoVidro { Nenhum, Decimo, MeioDecimo };
ArredondamentoVidro RegraVidro(const QString& extra3);
double ArredondaMedidaVidro(ArredondamentoVidro regra, double medida);

struct AreaVidro {
  double Cortar = 0;  // width x height x quantity, as measured
  double Cobrar = 0;  // charged area of all pieces
  double Base = 0;    // price of one piece
};
// The areas of `qtde` pieces of `altura` x `largura` at `unitario` per square
// metre. With a rounding rule, heights strictly between 1,91 and 2,20 are
// charged as 2,20.
AreaVidro CalcularVidro(ArredondamentoVidro regra, double altura, double largura, double qtde, double unitario);
// The measure the "Centro" display shows after a height or width changed.
double MedidaCentroVidro(ArredondamentoVidro regra, double medida);

struct PecaVidro {
  QString Codigo, Descricao;
  double Qtde = 0, Altura = 0, Largura = 0, Cobrar = 0, Unitario = 0, Total = 0;
};
// The item text of a piece: description + " [Q=2 A=1,830 L=0,720]".
QString TextoPecaVidro(const PecaVidro& p);
// The 79-column cut list for the workshop, line by line (the company name
// preceded by the condensed-print character 0x0F).
QStringList ListaCorteVidro(const QString& empresa, const QString& entrega, const std::vector<PecaVidro>& pecas,
                            int decimais);

// --- reversal and reprint -----------------------------------------------------
// The number a reversal's field opens with: "VN-00000000/" + the station
// number, or the working year's two last digits when there is none.
QString NumeroInicialEstorno(const QString& numeroCaixa, int ano);
// The reprint field holds "00000000/CC" (its mask leaves no room for the
// prefix): the station number, or the two digits of the working year.
QString NumeroInicialReimpressao(const QString& numeroCaixa, int ano);
// The sale a reprint field names: "VN-" + the text typed.
QString VendaReimpressao(const QString& digitado);

// --- merging sales ------------------------------------------------------------
// An item's detailed text in the pre-order: with the sale's coupon number
// (other than empty or 0) " Cupom Fiscal = " and that number appended.
QString DetalhadaUniao(const QString& detalhada, const QString& cupom);
