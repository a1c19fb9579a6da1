// The Elgin FIT and K library (Elgin.DLL) over the emulated printer: the
// calls the Elgin FIT/K driver makes, answering as the library does. Return
// codes: 1 the command was carried out; any other code names the failure
// from the library's table of codes (8000 a command out of sequence, 8001 a
// value the library refused, 8005 a rate not programmed, 8014 a payment form
// not defined, 7003 no paper, 15017 the printer is not on line); a failure
// forced on the printer answers its own code. `Elgin_RetornoImpressora`
// gives the number and the text of the last failure. Amounts carry the
// decimal comma and the thousands point ("1.234,56").
#pragma once

#include <QString>
#include <QStringList>

// The library's text of a code: the code's own, or its group's name for a
// code of the table without one; empty for 1 and 2 (done) and for a code the
// table does not list.
QString ElginTextoDoCodigo(int codigo);

// Stand-in settings: the folder the library writes its reply file to, and
// every call received with its arguments as sent.
void ElginDllDefinirPasta(const QString& pasta);
QString ElginDllPasta();
QStringList& ElginDllChamadas();
// The names given to the management reports ("01" -> "PRE-COMPRA").
QString ElginNomeRelatorio(const QString& indice);

int Elgin_AbrePortaSerial();
int Elgin_FechaPortaSerial();
int Elgin_VerificaImpressoraLigada();
int Elgin_RetornoImpressora(int& numero, char* texto);  // text of 100 or 200

// --- the coupon ------------------------------------------------------------------
int Elgin_AbreCupomMFD(const char* documento, const char* nome, const char* endereco);
int Elgin_NumeroCupom(char* coo);  // 6
// Quantity "1,5"; `casas` decimals of the unit price; discount type "$" or
// "%" and the discount.
int Elgin_VendeItem(const char* codigo, const char* descricao, const char* aliquota, const char* unidade,
                    const char* quantidade, int casas, const char* valorUnitario, const char* tipoDesconto,
                    const char* desconto);
int Elgin_CancelaItemGenerico(const char* item);
int Elgin_CancelaCupom();
int Elgin_AcrescimoDescontoSubtotalMFD(const char* acrescimoDesconto, const char* tipo, const char* valor);
int Elgin_EfetuaFormaPagamentoMFD(const char* forma, const char* valor, const char* parcelas, const char* descricao);
int Elgin_ProgramaOperador(const char* operador);
int Elgin_TerminaFechamentoCupom(const char* mensagem);

// --- the day, readings, cash, drawer ------------------------------------------------
int Elgin_AberturaDoDia(const char* valor, const char* forma);
int Elgin_LeituraX();
int Elgin_ReducaoZ(const char* data, const char* hora);
int Elgin_Sangria(const char* valor);
int Elgin_Suprimento(const char* valor, const char* forma);
int Elgin_AcionaGaveta();
int Elgin_Autenticacao();

// --- non-fiscal documents -------------------------------------------------------------
int Elgin_AbreComprovanteNaoFiscalVinculadoMFD(const char* forma, const char* valor, const char* coo, const char* cpf,
                                               const char* nome, const char* endereco);
// A text of the open linked receipt or management report.
int Elgin_UsaComprovanteNaoFiscalVinculado(const char* texto);
int Elgin_FechaComprovanteNaoFiscalVinculado();
int Elgin_AbreRelatorioGerencialMFD(const char* indice);
int Elgin_FechaRelatorioGerencial();
int Elgin_NomeiaRelatorioGerencialMFD(const char* indice, const char* nome);

// --- identity, clock, fiscal memory and type-60 reports -------------------------------
int Elgin_DataHoraImpressora(char* data, char* hora);  // ddmmyy, hhmmss
int Elgin_NumeroSerie(char* serie);                    // 20
// Dates dd/mm/yyyy or reductions; kind "c" complete, "s" simplified. With
// the kind in capitals ("C", "S") the reading goes to "retorno.txt" in the
// library folder instead of the paper.
int Elgin_LeituraMemoriaFiscalData(const char* inicio, const char* fim, const char* tipo);
int Elgin_LeituraMemoriaFiscalReducao(const char* inicio, const char* fim, const char* tipo);
// The last reduction's summary map, type-60 analytic and master reports,
// written to "retorno.txt" in the library folder.
int Elgin_MapaResumoMFD();
int Elgin_RelatorioTipo60AnaliticoMFD();
int Elgin_RelatorioTipo60Mestre();

// The printer's counters and identity by the layer's information keys
// ("coo", "ccf", "gnf", "grg", "cdc", "crz", "cro", "cer", "gt" in centavos,
// "numfab", "marcaecf", "modeloecf", "tipoecf", "numerousuario"), the open
// movement's date ("datamovimento", ddmmyyyy, zeros when none), the open
// coupon ("cupomaberto", "1") and the paper ("papel": "0" fine, "1" near its
// end, "2" out), in a buffer of 30; 8001 for a key it does not know.
int Elgin_LeInformacao(const char* chave, char* valor);
