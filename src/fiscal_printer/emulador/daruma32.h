// The Daruma library (Daruma32) over the emulated printer: the calls the
// Daruma driver makes, answering as the library does. Return codes: 1 the
// command was carried out, 0 communication error (the printer does not
// answer), -1 the printer refused the command (its status bytes, read by
// Daruma_FI_RetornoImpressora, say why), -2 invalid parameter, -24 a
// payment form the printer does not know, -28 nothing to print. Output
// buffers are the caller's, of the sizes given, and are filled to their
// whole size. Amounts and quantities carry the decimal comma and the
// thousands point ("1.234,56").
#pragma once

#include <QString>
#include <QStringList>

// Stand-in settings: the folder the library writes its files to (the reply
// file "retorno.txt", the Ato Cotepe, MFD and CAT-52 files), and every call
// received with its arguments as sent ("<function>:<arg>|<arg>...").
void Daruma32DefinirPasta(const QString& pasta);
QString Daruma32Pasta();
QStringList& Daruma32Chamadas();
// The vendor settings the registry calls write ("ZAutomatica",
// "AplMensagem2", "LeituraMFCompleta").
QString Daruma32Registro(const QString& chave);

int Daruma_FI_AbrePortaSerial();
int Daruma_FI_FechaPortaSerial();

// --- the coupon ----------------------------------------------------------------
// The consumer printed on the next coupon (name, address, CPF or CNPJ).
int Daruma_FI_IdentificaConsumidor(const char* nome, const char* endereco, const char* documento);
int Daruma_FI_NumeroCupom(char* coo);  // 6
int Daruma_FI_AbreCupom(const char* porta);
// Quantity type "I" or "F"; quantity "1,000"; unit price with `decimais`
// decimals; discount type "$" or "%" and the discount.
int Daruma_FI_VendeItem(const char* codigo, const char* descricao, const char* aliquota, const char* tipoQuantidade,
                        const char* quantidade, int decimais, const char* valorUnitario, const char* tipoDesconto,
                        const char* desconto);
int Daruma_FI_CancelaItemGenerico(const char* item);
int Daruma_FI_CancelaCupom();
int Daruma_FI_IniciaFechamentoCupom(const char* acrescimoDesconto, const char* tipo, const char* valor);
int Daruma_FI_EfetuaFormaPagamento(const char* forma, const char* valor);
int Daruma_FI_TerminaFechamentoCupom(const char* mensagem);
// The programmed payment forms, each 16 characters, in a buffer of 275.
int Daruma_FI_VerificaDescricaoFormasPagamento(char* formas);

// --- status --------------------------------------------------------------------
int Daruma_FI_VerificaImpressoraLigada();
int Daruma_FI_RetornoImpressora(int& ack, int& st1, int& st2);
int Daruma_FI_VerificaEstadoImpressora(int& ack, int& st1, int& st2);
int Daruma_FI_RetornaErroExtendido(char* erro);  // 4
int Daruma_FI_StatusComprovanteNaoFiscalVinculado(char* status);  // 2: "1" open
int Daruma_FI_StatusRelatorioGerencial(char* status);             // 2: "1" open
int Daruma_FI_DataHoraImpressora(char* data, char* hora);         // ddmmyy, hhmmss

// --- non-fiscal documents, cash, drawer, cutter -----------------------------------
int Daruma_FI_AbreComprovanteNaoFiscalVinculado(const char* forma, const char* valor, const char* coo);
int Daruma_FI_UsaComprovanteNaoFiscalVinculado(const char* texto);
int Daruma_FI_FechaComprovanteNaoFiscalVinculado();
int Daruma_FI_AbreRelatorioGerencial();
int Daruma_FI_RelatorioGerencial(const char* texto);
int Daruma_FI_FechaRelatorioGerencial();
int Daruma_FI_EnviarTextoCNF(const char* texto);
int Daruma_FI_AcionaGaveta();
int Daruma_FIMFD_AcionarGuilhotina();
int Daruma_FI_Suprimento(const char* valor, const char* forma);
int Daruma_FI_Sangria(const char* valor);

// --- identity, counters and settings ----------------------------------------------
int Daruma_FI_NumeroSerie(char* serie);  // 15
// One information of the printer by its index ("1" grand total, "26" COO,
// "70" date of the open movement ddmmyyyy, "78" fabrication number and
// additional letter, "140" data of the last reduction ...), in a buffer of
// the index's size.
int Daruma_FIMFD_RetornaInformacao(const char* indice, char* valor);
int Daruma_FI_COO(char* inicial, char* final);                // 6, 6
int Daruma_FI_DataHoraReducao(char* data, char* hora);        // 6, 6
int Daruma_FI_VerificaZPendente(char* pendente);              // 2: "1" pending
int Daruma_FI_RetornoAliquotas(char* aliquotas);              // 79
int Daruma_FI_UltimoItemVendido(char* item);                  // 4
int Daruma_FI_TipoUltimoDocumento(char* tipo);                // 4
int Daruma_Registry_ZAutomatica(const char* flag);
int Daruma_Registry_AplMensagem2(const char* texto);
int Daruma_Registry_MFD_LeituraMFCompleta(const char* flag);

// --- readings and files -------------------------------------------------------------
int Daruma_FI_LeituraX();
int Daruma_FI_ReducaoZ(const char* data, const char* hora);
int Daruma_FI_LeituraMemoriaFiscalData(const char* inicio, const char* fim);
int Daruma_FI_LeituraMemoriaFiscalReducao(const char* inicio, const char* fim);
// The Serial forms write the reading to "retorno.txt" in the library folder.
int Daruma_FI_LeituraMemoriaFiscalSerialData(const char* inicio, const char* fim);
int Daruma_FI_LeituraMemoriaFiscalSerialReducao(const char* inicio, const char* fim);
// The PAF-ECF file (Ato Cotepe 17/04, ato_cotepe_ecf.h) by dates ddmmyyyy
// or by COO, "ATOCOTEPE_DARUMA.TXT" in the library folder; -110 when the
// range holds no movement.
int Daruma_FIMFD_GerarAtoCotepePafData(const char* inicio, const char* fim);
int Daruma_FIMFD_GerarAtoCotepePafCOO(const char* inicio, const char* fim);
// The MFD mirror "retorno.txt"; the fiscal-memory files by dates or
// reductions "MF_PAF.TXT".
int Daruma_FIMFD_DownloadDaMFD(const char* inicio, const char* fim);
int Daruma_FIMFD_GerarMFPAF_Data(const char* inicio, const char* fim);
int Daruma_FIMFD_GerarMFPAF_CRZ(const char* inicio, const char* fim);
// The type-60 reports of the last reduction and the summary map, written to
// "retorno.txt" in the library folder.
int Daruma_FI_MapaResumo();
int Daruma_FI_RelatorioTipo60Analitico();
int Daruma_FI_RelatorioTipo60Mestre();
// The CAT-52 file of a period, in the folder "CAT52" of the library folder.
int Daruma_RFD_GerarArquivo(const char* inicio, const char* fim);
// Signs a file with the installation's key pair: the signature (256
// hexadecimal digits) in the second buffer (260), the public key's first
// digits in the first.
int Daruma_RSA_CriarAssinatura(const char* arquivo, char* chave, char* assinatura);
