// The life of a sale screen's fiscal coupon as plain rules, the same for
// every screen that prints one (the register, the restaurant's hall,
// counter, delivery and fast food, the fuel register): what is done with a
// coupon the printer holds open when a screen opens or before a new coupon,
// from the printer's own state and the terminal's pending mark. No
// database, no printer: the caller reads both and carries the answer out
// (fiscal_printer/cupom_venda.h).
#pragma once

#include <QString>

namespace VidaCupom {

// What the printer and the terminal's pending mark say.
struct TSituacao {
  bool Responde = false;     // the printer answered
  bool CupomAberto = false;  // a coupon is open on it
  bool Pago = false;         // the open coupon's closing holds every payment: only its end is missing
  int CooAtual = 0;          // the printer's last COO (the open coupon's while one is open)
  // The pending mark: "" none, "P" pending (the printer was about to close
  // the coupon), "S" closed (the recording was running), "C" the coupon
  // being cancelled (its sale being put back), with its coupon.
  QString Marca;
  int CooMarcado = 0;
  // The mark was left by another screen of this terminal: not this one's to settle.
  bool MarcaDeOutraTela = false;
  // The open coupon is the sale the screen has in hand (the register paying
  // the coupon its items went on): left to it unless paid whole.
  bool CupomDaTela = false;
};

enum class TAcao {
  Nada,      // nothing open, nothing pending: a new coupon may open
  Esperar,   // the printer does not answer, or another screen's payment waits: nothing is decided
  Gravar,    // the marked coupon closed: its sale is recorded, once
  Terminar,  // the marked coupon is paid whole: its closing is ended, then its sale recorded
  Cancelar,  // a coupon open and not paid: cancelled, and its sale put back as it was
  Desfazer,  // the marked coupon never closed and none is open: its sale put back as it was
};

// {Responde, aberto, pago, COO 10, "P" 10} -> Terminar; {.., aberto, not
// paid, "P"} -> Cancelar; {closed, COO 10, "P" 10} -> Gravar; {closed, COO
// 9, "P" 10} -> Desfazer; "S" -> Gravar (then Cancelar for a coupon still
// open); "C" -> Cancelar while a coupon is open (even the screen's own),
// else Desfazer, never Gravar: the counter of a cancelled coupon stands at
// its number as a closed one's does; no mark and a coupon open -> Cancelar
// (Nada when it is the screen's own sale in hand); no answer -> Esperar
// with a mark, Nada without one.
TAcao AcaoSobreCupom(const TSituacao& s);

}  // namespace VidaCupom
