// The Urano 1EFC library (Dll1efc3) over the emulated printer. Every command
// answers 33 when the printer carried it out; otherwise the printer's code:
// 8 not on line, 35 a parameter the library refused, 36 a rate not
// programmed, 52 a command out of sequence, 87 no paper, 94 a payment form
// not defined; a failure forced on the printer answers its own code.
// Amounts are digits whose last two are the centavos ("1250"), quantities
// with a decimal comma ("00001,5").
#pragma once

#include <QStringList>

constexpr int Urano1EfcSucesso = 33;

// The registers `LeRegistrador` answers, in a buffer of 25 blank-filled:
// the serial number (25), the date "dd/mm/yyyy" (27) and the time
// "hh:mm:ss" (28) of the printer's clock, the counters, the grand total in
// centavos, the identity, the open movement's date ddmmyyyy (zeros when
// none), the open coupon ("1") and the paper ("0" fine, "1" near its end,
// "2" out).
namespace RegistradorUrano {
inline constexpr const char* Coo = "01";
inline constexpr const char* Ccf = "02";
inline constexpr const char* Gnf = "03";
inline constexpr const char* Cdc = "04";
inline constexpr const char* Crz = "05";
inline constexpr const char* Cro = "06";
inline constexpr const char* Cer = "07";
inline constexpr const char* GrandeTotal = "08";
inline constexpr const char* NumeroFabricacao = "20";
inline constexpr const char* Marca = "21";
inline constexpr const char* Modelo = "22";
inline constexpr const char* Tipo = "23";
inline constexpr const char* NumeroUsuario = "24";
inline constexpr const char* Serie = "25";
inline constexpr const char* DataMovimento = "26";
inline constexpr const char* Data = "27";
inline constexpr const char* Hora = "28";
inline constexpr const char* CupomAberto = "29";
inline constexpr const char* Papel = "30";
}  // namespace RegistradorUrano

// Starts the library on its port ("COM1", "Emul").
int InicializaDLL(const char* porta);
int LeRegistrador(const char* registrador, char* resposta);

// --- the coupon ------------------------------------------------------------------
int ImprimeCabecalho();
// Code (13), description (62), quantity, unit price in digits, rate (its
// value "1700", its two-digit position, "FF", "II" or "NN"), unit, type.
int VendaItem(const char* codigo, const char* descricao, const char* quantidade, const char* unitario,
              const char* aliquota, const char* unidade, const char* tipo);
// A discount on the last item sold ("0": an amount in digits).
int DescontoItem(const char* tipo, const char* descricao, const char* valor);
int CancelaItem(const char* operador, const char* item);
// A discount ("0") on the subtotal, which starts the payments.
int DescontoSubtotal(const char* tipo, const char* descricao, const char* valor);
// A payment by the form's two-digit index among the printer's forms ("00"
// the first, cash); in a non-fiscal document, the form of its amount.
int Pagamento(const char* indice, const char* descricao, const char* valor, const char* tipo);
// The footer text of the coupon being closed.
int Propaganda(const char* tipo, const char* texto);
// Ends the coupon, or the open non-fiscal document.
int FechaCupom(const char* operador);
// The open coupon ("4").
int CancelaVenda(const char* tipo);
// The last coupon, or the open one.
int CancelaCupom(const char* tipo, const char* operador);
int AbreGaveta();
int AvancaLinhas(const char* linhas);
// A non-fiscal document: "01" a withdrawal, "02" a supply, of an amount
// in digits; printed when it is closed.
int EmiteNaoVinculado(const char* tipo, const char* descricao, const char* valor);

// --- readings ----------------------------------------------------------------------
// "0" prints the X reading, "1" the Z reduction.
int Relatorio_XZ(const char* tipo);
// The fiscal memory between two dates ("ddmmyy" or "dd/mm/yyyy"), printed.
int LeituraMF(const char* inicio, const char* fim);
// By dates ("1", ddmmyyyy or dd/mm/yyyy) or reductions ("2", "0001"),
// written to the file when a path is given, printed otherwise.
int LeituraMemoriaFiscal(const char* tipo, const char* inicio, const char* fim, const char* caminho);

// The folder the library works in (its reading files).
void Dll1efc3DefinirPasta(const QString& pasta);
QString Dll1efc3Pasta();
// Every call, "<function>:<arg>|..." (for tests).
QStringList& Dll1efc3Chamadas();
// A fault code every call answers instead (0: none; for tests).
int& Dll1efc3Falha();
