// Kills this test program (SIGKILL) at one statement the database client
// library sends, counted at the library itself: every statement of every
// connection goes through the library's query call, which this program
// replaces with one that counts and then calls the library's own.
#pragma once

namespace MorteNoComando {

// Counting starts at zero. Kill point 2k-1 kills before statement k is
// sent; 2k once statement k was sent and the server answered it, its reply
// unread. 0: counts only.
void Armar(int ponto);
// The same, counting from the first statement whose text holds `trecho`
// (that statement is statement 1).
void ArmarAPartirDe(int ponto, const char* trecho);
// The same, and the counting ends with the first later statement holding
// `fim` (it is counted; no kill after it).
void ArmarEntre(int ponto, const char* inicio, const char* fim);
void Desarmar();
// The statements counted since `Armar`.
int Contados();

}  // namespace MorteNoComando
