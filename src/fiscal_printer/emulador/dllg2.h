// The Urano FIT library (dllg2) over the emulated printer: a command
// interpreter. The program starts a driver on a port and gets a handle,
// fills a list of named parameters (name, value, type code: 0 flag, 3 date,
// 4 integer or code, 6 money or quantity with the decimal comma, 7 text, 10
// non-fiscal code), executes a command by name and reads the error and the
// named returns. `DLLG2_ExecutaComando` answers 0 when the command was
// carried out and 1 when it was not; `DLLG2_ObtemCodErro` then gives the
// error: `UranoSemResposta` (circumstance "Sem sinal de CTS"),
// `UranoParametro`, `UranoEstado`, `UranoAliquota`, `UranoMeioPagamento`, or
// the code of a failure forced on the printer.
//
// Payment forms go by their number among the printer's forms (1 the first;
// 0 and below, the first) or by their name. A management report ends when
// the next document begins. The answers of `DLLG2_ObtemRetornos` are
// "ValorMoeda=" and the amount (8 characters, 20 for "GT"),
// "ValorInteiro=" and the number right-aligned in 8, "ValorData=#dd/mm/yyyy#",
// "ValorHora=#hh:mm:ss#", "ValorTexto=" and the text.
//
// The commands: AbreCupomFiscal, VendeItem, AcresceItemFiscal,
// CancelaItemFiscal, AcresceSubtotal, PagaCupom, EncerraDocumento,
// CancelaCupom, EmiteLeituraX, EmiteReducaoZ, EmiteLeituraMF (Destino "I"
// prints, "A" writes "retorno.txt" in the library folder),
// EmiteItemNaoFiscal, AbreCreditoDebito, ImprimeTexto, AbreGerencial,
// LeData, LeHora, LeTexto, LeInteiro, LeMoeda. The registers: dates "Data",
// "DataMovimento", "DataReducao[n]"; time "Hora"; integers "COO", "CCF",
// "GNF", "GRG", "CDC", "CRZ", "CRO", "CER", "COOInicioDia", "ECF",
// "CupomAberto", "Papel"; texts "NumeroSerieECF", "NumeroFabricacao",
// "Marca", "Modelo", "Tipo", "NumeroUsuario", "DadosUltimaReducaoZ"; money
// "GT", "TotalDiaVendaBruta", "TotalDiaDescontos",
// "TotalDiaSubstituicaoTributariaICMS", "TotalDiaIsencaoICMS",
// "TotalDiaNaoTributadoICMS", "AliquotaISReducao[n]", "AliquotaNNReducao[n]"
// and "TotalAliquotaNNReducao[n]" (slots 00 to 14). Register names are
// read in any case; the day's totals are those of the last reduction once
// its Z closed the day.
#pragma once

#include <QString>
#include <QStringList>

constexpr int UranoSemResposta = 1, UranoParametro = 2, UranoEstado = 3, UranoAliquota = 4, UranoMeioPagamento = 5;

// Stand-in settings: the folder the library writes its files to, and every
// command executed with its parameters ("<command>:<name>=<value>|...").
void Dllg2DefinirPasta(const QString& pasta);
QString Dllg2Pasta();
QStringList& Dllg2Chamadas();

// A handle of 0 or more; -1 when the port cannot be opened.
int DLLG2_IniciaDriver(const char* porta);
int DLLG2_EncerraDriver(int handle);
int DLLG2_LimpaParams(int handle);
int DLLG2_AdicionaParam(int handle, const char* nome, const char* valor, int tipo);
int DLLG2_ExecutaComando(int handle, const char* comando);
int DLLG2_ObtemCodErro(int handle);
int DLLG2_ObtemNomeErro(int handle, char* nome, int tamanho);
int DLLG2_ObtemCircunstancia(int handle, char* texto, int tamanho);
// The returns of the last command, in a buffer of `tamanho`.
int DLLG2_ObtemRetornos(int handle, char* retornos, int tamanho);
// One named return of the last command ("ValorTexto", "ValorInteiro" ...);
// 0 read, `UranoParametro` when the command gave no such return.
int DLLG2_Retorno(int handle, const char* nome, char* valor, int tamanho);
