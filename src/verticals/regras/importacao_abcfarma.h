// The ABCFarma medicines price list: one medicine a line at fixed positions
// (1-based): the list's code 1-9, the description's first part 47-90, its
// third part 92-136, its second part 270-398, the barcode 253-265, and four
// price groups (ICMS 18% at 137, 17% at 170, 12% at 203, 19% at 400), each
// three prices of 11 digits (9 whole and 2 cents, no separator): price A at
// P, the cost at P + 11, price B at P + 22. The sale price is B when above
// 0, else A. Nothing here raises; a price that is not a number reads 0.
#pragma once

#include <QString>
#include <QList>
#include <QStringList>
#include <functional>

// The ICMS rates of the list and where their group starts (19 gives 400,
// 12 gives 203; another rate 0).
int PosicaoAliquotaAbcFarma(int aliquota);

// "00000001234" gives 12.34; "ABC" gives 0.
double PrecoAbcFarma(const QString& onzeDigitos);

// The length a line must have for the fields read with the price group at
// `posicaoGrupo`: up to the description's second part (398), or to the
// group's price B when it lies further (432 for the group at 400).
int TamanhoLinhaAbcFarma(int posicaoGrupo);

struct TMedicamentoAbcFarma {
  QString Codigo;     // positions 1-9, trimmed
  QString Barra;      // positions 253-265, trimmed
  QString Descricao;  // first, second and third parts, each trimmed, joined by blanks
  double Custo = 0, Venda = 0;
  // The line holds every field read (a line cut short is refused: a cut
  // barcode or price would be read as another product or price).
  bool Completa = false;
};
TMedicamentoAbcFarma LerLinhaAbcFarma(const QString& linha, int posicaoGrupo);

// What an import says of the lines it refused: their count, the first ten
// line numbers and the length the layout asks for; empty when none.
QString TextoLinhasRecusadasAbcFarma(const QList<int>& linhas, int tamanho);

// The code of a new product from the codes above 0 in text order: the last
// numeric code among the last 100, plus 1, in the last code's width (unless
// `existe` says it is taken), else the last code plus 1; always at least 5
// digits. No codes: "00001".
QString ProximoCodigoProduto(const QStringList& codigosOrdenados, const std::function<bool(const QString&)>& existe);
