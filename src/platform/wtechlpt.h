// The Rodiri concentrator's library (`ConfigLpt`, `Dll_Clear` ...
// `Dll_Serial`): up to 32 micro-terminals (a keypad and a 41-position
// display, positions 0 to 40, with a serial output) hang on one
// concentrator, reached over TCP ("Rodiri TCP-IP") or a serial line
// ("Rodiri RS485").
//
// Where the concentrator is comes from "WTechLpt.ini" in the folder given to
// `DefinirPastaWTech`:
//
//     [Concentrador]
//     Endereco=192.168.0.20:9100   (TCP)
//     Porta=COM3                   (serial line; a Windows port name or a path)
//
// Keys arrive from the concentrator as they are pressed and wait per
// terminal; every call returns at once. The bytes are described in
// docs/microterminais.md.
#pragma once

#include <QString>
#include <cstdint>

enum class TLigacaoWTech { Tcp, Serial };
void DefinirPastaWTech(const QString& pasta, TLigacaoWTech ligacao);

// Opens the link (the first argument, the parallel port's address, is kept
// for the vendor's signature; `tempo` the connection wait in ms, 0 for 1000).
// 1 when the concentrator was reached, 0 otherwise.
int ConfigLpt(int porta, int tempo);
// Closes the link (the program's end or the driver's).
void FecharWTech();
void Dll_Clear(std::uint8_t terminal);
void Dll_Display(std::uint8_t terminal, const char* texto);
void Dll_Echo(std::uint8_t terminal, char c);
void Dll_PosCur(std::uint8_t terminal, int linha, int posicao);
// The next key of the terminal, 0 when none waits.
char Dll_Get(std::uint8_t terminal);
// Non-zero when the byte was taken by the link.
int Dll_Serial(std::uint8_t terminal, std::uint8_t byte);
