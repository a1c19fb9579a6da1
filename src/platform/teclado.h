// The keyboard's lock keys. Qt gives no portable reading of them; on Linux
// the keyboard LEDs exported by the kernel tell the state when present, and
// where they are not readable the locks are reported off.
#pragma once

struct EstadoTravas {
  bool Maiusculas = false;
  bool Numerico = false;
};

EstadoTravas LerTravasTeclado();
