// The Schalter 5SFI 1E library (dll32phi) over the emulated printer. Every
// command answers 0 when the printer carried it out and another number when
// it did not; the status functions answer texts of fixed columns:
//
//   ecfStatusCupom  "CUP: " + COO (6) + hhmmss + "dd/mm/yy"; after a failure
//                   "Erro #" + the failure's number (3).
//   ecfStatusImp    "ST" + the printer's state (3: 000 free, 100 free with
//                   little paper, 200 coupon open, 300 out of paper, 999 no
//                   answer) + COO (6), CCF (6), GNF (6), CDC (4), CRZ (4),
//                   CRO (4), CER (4), grand total in centavos (18) and the
//                   movement date ddmmyyyy (zeros: none open).
//   ecfStatusEquipo brand (10), model (19), serial number (9, column 30),
//                   fabrication number (20), type (7), user number (2).
#pragma once

#include <QString>
#include <QStringList>

// The printer's states in ecfStatusImp.
namespace EstadoSchalter {
constexpr int Livre = 0, PoucoPapel = 100, CupomAberto = 200, SemPapel = 300, SemResposta = 999;
}

// The X reading (the argument is not used).
int ecfLeituraX(const char* texto);
// The Z reduction (the argument is not used).
int ecfReducaoZ(const char* texto);
// The fiscal memory between two dates ("ddmmyy" or "dd/mm/yyyy") or, given
// numbers that are no dates, two reductions; printed.
int ecfLeitMemFisc(const char* inicio, const char* fim);

// The three status texts (valid until the next call of the same function).
// The coupon status takes the kind of answer by reference (1).
const char* ecfStatusCupom(int& tipo);
const char* ecfStatusImp();
const char* ecfStatusEquipo();

// The header of a document: opens the fiscal coupon (0), or starts the
// non-fiscal document that ecfVendaItem78 prints.
int ecfImpCab(int tipo);
// An item: quantity as four integer and three decimal digits, the price in
// centavos as digits, the tax register (its position among the programmed
// rates, 1 the first).
int ecfVenda_Item(const char* codigo, const char* descricao, const char* inteiros, const char* decimais,
                  const char* preco, int registrador);
// An item of 1000 or more: quantity "1234,50", the unit's two letters and the
// decimals of the quantity ("2").
int ecfVendaItem3d(const char* codigo, const char* descricao, const char* quantidade, const char* preco,
                   int registrador, const char* unidade, const char* casas);
// A discount on the item just sold, in centavos as digits.
int ecfDescItem(int tipo, const char* texto, const char* valor);
// Cancels an item by its four-digit number.
int ecfCancItemDef(const char* item, const char* texto);
// Discount (0) on the subtotal, in centavos as digits; starts the closing.
int ecfCancAcresDescSubTotal(int acrescimo, int tipo, const char* texto, const char* valor);
// A payment in the register of two digits ("01" the first form).
int ecfPagamento(int tipo, const char* registrador, const char* valor, int modo);
// One line of the footer.
int ecfImpLinha(const char* texto);
int ecfAbreGaveta();
// Ends the document open (the coupon, or the supply or withdrawal).
int ecfFimTrans(const char* operador);
int ecfLineFeed(int estacao, int linhas);
// A supply (0) or withdrawal (1) of the non-fiscal document opened by
// ecfImpCab: its description and the amount as digits.
int ecfVendaItem78(const char* descricao, const char* valor, int tipo);

// Cancels the last coupon closed (ecfCancDoc) or the sale open (ecfCancVenda).
int ecfCancDoc(const char* operador);
int ecfCancVenda(const char* operador);

// The library loaded anew: no header or footer pending from an earlier use.
void Dll32phiCarregar();

// Every call, "<function>:<arg>|..." (for tests).
QStringList& Dll32phiChamadas();
// A fault code every call answers instead (0: none; for tests).
int& Dll32phiFalha();
