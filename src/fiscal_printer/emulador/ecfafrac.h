// The Elgin IF 500 library (ECFAFRAC) over the emulated printer: the AFRAC_
// calls the Elgin IF 500 driver makes, answering as the library does. Every
// call answers 0 when done; any other code names the failure (1 the printer
// is not on line, 2 a value the library refused, 3 a command out of
// sequence, 4 no paper, 5 a rate not programmed, 6 a payment form not
// defined, 7 a file that could not be written); a failure forced on the
// printer answers its own code. `AFRAC_PegarCodigoErro` gives the code and
// the text of the last failure. Amounts carry a decimal point ("12.50").
#pragma once

#include <QString>
#include <QStringList>

// The information indexes the library answers (`AFRAC_LerInformacaoImpressora`).
namespace IndiceAfrac {
inline constexpr const char* Serie = "02";
inline constexpr const char* DataHora = "17";
inline constexpr const char* Coo = "023";
inline constexpr const char* Ccf = "024";
inline constexpr const char* Gnf = "025";
inline constexpr const char* Cdc = "026";
inline constexpr const char* Crz = "027";
inline constexpr const char* Cro = "028";
inline constexpr const char* Cer = "029";
inline constexpr const char* GrandeTotal = "030";
inline constexpr const char* NumeroFabricacao = "031";
inline constexpr const char* Marca = "032";
inline constexpr const char* Modelo = "033";
inline constexpr const char* Tipo = "034";
inline constexpr const char* NumeroUsuario = "035";
inline constexpr const char* DataMovimento = "036";
inline constexpr const char* CupomAberto = "037";
inline constexpr const char* Papel = "038";
}

// Stand-in settings: the folder the library works in, and every call
// received with its arguments as sent.
void EcfafracDefinirPasta(const QString& pasta);
QString EcfafracPasta();
QStringList& EcfafracChamadas();

int AFRAC_AbrirPorta(const char* porta);
int AFRAC_FecharPorta();
// The last failure: code (6), message (81) and a third field (7).
int AFRAC_PegarCodigoErro(char* codigo, char* mensagem, char* extra);
// One information by its index, in an answer of 301: the serial number, the
// clock "dd/mm/yyyy hh:mm:ss", the counters, the grand total in centavos, the
// open movement's date ddmmyyyy (zeros when none), the open coupon ("1") and
// the paper ("0" fine, "1" near its end, "2" out).
int AFRAC_LerInformacaoImpressora(const char* indice, char* resposta);

// --- the coupon ------------------------------------------------------------------
int AFRAC_AbrirCupom();
// Rate "MI00", "MF00", "MN00" or "M" and its percentage ("MT18", "MT1750", "M1700").
int AFRAC_VenderItem(const char* codigo, const char* descricao, const char* quantidade, const char* unitario,
                     const char* a5, const char* a6, const char* desconto, const char* a8, const char* aliquota,
                     const char* unidade, const char* a11, int a12);
// Flag "1" discount, "0" increase, on the subtotal.
int AFRAC_AcrescimoDescontoCupom(const char* flag, const char* tipo, const char* valor, const char* descricao);
int AFRAC_FecharAcrescimoDesconto(const char* desconto, const char* acrescimo, const char* ambos);
// The payment form by its two-digit index among the printer's forms.
int AFRAC_FormaPagamento(const char* descricao, const char* indice, const char* valor, const char* texto);
// Ends the coupon, or the open non-fiscal document.
int AFRAC_FecharCupom(const char* a1, const char* a2);
int AFRAC_CancelarCupom();
int AFRAC_AbrirGaveta();

// --- readings and the supply -----------------------------------------------------------
int AFRAC_LeituraX();
// The date ddmmyyyy.
int AFRAC_ReducaoZ(const char* data);
int AFRAC_AbrirNaoFiscalNaoVinculado();
// Kind "16", the supply.
int AFRAC_RegistrarNaoFiscal(const char* tipo, const char* valor, const char* texto);
// Kind "1" by dates ddmmyyyy, "2" by reductions; printed or written to a file.
int AFRAC_EmitirLeituraMemoriaFiscal(const char* tipo, const char* inicio, const char* fim);
int AFRAC_GravarLeituraMemoriaFiscal(const char* tipo, const char* inicio, const char* fim, const char* caminho);
