// Steps of the register that belong to modules built elsewhere: the cash
// opening of the payment module, the serial barcode reader, the scale and
// the main menu's register picture. Each slot has a stand-in that behaves as
// "not configured"; the module that owns the step sets its slot at start-up.
// (The pending card-transaction check is the fiscal layer's own slot
// `VerificarCancelamentoTef`, fiscal_printer/cupom_fiscal.h.)
#pragma once

#include <QString>
#include <functional>

class QWidget;
struct TAjustesTerminalCaixa;

struct GanchosCaixa {
  // `TCaixaGeralEntradaDinheiro.SaldoInicial`: on the register's first
  // opening of the day for this register and operator, asks the opening cash
  // amount. Stand-in: nothing is asked.
  std::function<void(QWidget* caixa)> SaldoInicial = [](QWidget*) {};
  // Opens the serial barcode reader's port and starts its reading thread
  // for a reader model; false when the port cannot be opened or set up.
  // Stand-in: no serial reader (true, nothing opened).
  std::function<bool(const QString& modelo, const TAjustesTerminalCaixa& ajustes)> AbrirPortaLeitorSerial =
      [](const QString&, const TAjustesTerminalCaixa&) { return true; };
  std::function<void()> FecharPortaLeitorSerial = [] {};
  // Initialises the configured scale (model in `Balanca`). Stand-in: no scale.
  std::function<void()> InicializaBalanca = [] {};
  // The main menu's register picture `ImMenuCaixa` enabled or disabled.
  // Stand-in: the window control of that name, when one exists.
  std::function<void(bool habilitado)> HabilitarMenuCaixa;
};

GanchosCaixa& GanchosDoCaixa();
