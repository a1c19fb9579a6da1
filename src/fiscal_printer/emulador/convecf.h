// The Sweda library (CONVECF) over the emulated printer: the calls the
// Sweda driver makes, answering as the library does. Return codes: 1 the
// command was carried out, 0 communication error (the printer does not
// answer), -1 the printer refused the command (the extended return of
// ECF_RetornoImpressoraMFD says why), -2 invalid parameter, -3 rate not
// programmed, -5 the port did not open, -24 a payment form the printer does
// not know. Output buffers are the caller's, of the sizes given, filled to
// their whole size. Amounts carry the decimal comma ("1.234,56").
#pragma once

#include <QString>
#include <QStringList>

// Stand-in settings: the folder the library writes its files to (the reply
// file "RETORNO.TXT", MFISCAL.BIN, the Ato Cotepe file, the CAT-52 folder
// "SWEDA/RFD"), the calls received with their arguments as sent
// ("<function>:<arg>|<arg>..."), and the vendor settings written.
void ConvecfDefinirPasta(const QString& pasta);
QString ConvecfPasta();
QStringList& ConvecfChamadas();
QString ConvecfRegistro(const QString& chave);
// The next ECF_Registry_AlteraRegistry fails with this code (0: none).
void ConvecfFalharRegistro(int codigo);

int ECF_AbrePortaSerial();
int ECF_FechaPortaSerial();

// --- the coupon --------------------------------------------------------------------
int ECF_AbreCupomMFD(const char* documento, const char* nome, const char* endereco);
int ECF_NumeroCupom(char* coo);  // 6
// Quantity type "F" with thousandths ("1500") or "I"; unit price with
// `decimais` decimals.
int ECF_VendeItem(const char* codigo, const char* descricao, const char* aliquota, const char* tipoQuantidade,
                  const char* quantidade, int decimais, const char* valorUnitario, const char* tipoDesconto,
                  const char* desconto);
int ECF_CancelaItemGenerico(const char* item);
int ECF_CancelaCupomMFD(const char* cpf, const char* nome, const char* endereco);
int ECF_IniciaFechamentoCupomMFD(const char* acrescimoDesconto, const char* tipo, const char* acrescimo,
                                 const char* desconto);
int ECF_EfetuaFormaPagamento(const char* forma, const char* valor);
int ECF_EfetuaFormaPagamentoMFD(const char* forma, const char* valor);
// The footer: lines after CR LF, each led by the two characters 0x10 "B".
int ECF_TerminaFechamentoCupom(const char* mensagem);

// --- status ---------------------------------------------------------------------------
int ECF_VerificaEstadoImpressora(int& ack, int& st1, int& st2);
int ECF_HabilitaDesabilitaRetornoEstendidoMFD(const char* flag);
int ECF_RetornoImpressora(int& ack, int& st1, int& st2);
// ACK, ST1, ST2 and the extended error code (0 command carried out).
int ECF_RetornoImpressoraMFD(int& ack, int& st1, int& st2, int& erro);
int ECF_VerificaImpressoraLigada();
int ECF_DataHoraImpressora(char* data, char* hora);  // ddmmyy, hhmmss

// --- non-fiscal documents, cash, drawer, authentication ------------------------------
int ECF_AbreComprovanteNaoFiscalVinculado(const char* forma, const char* valor, const char* coo);
int ECF_UsaComprovanteNaoFiscalVinculadoTEF(const char* texto);
int ECF_FechaComprovanteNaoFiscalVinculado();
int ECF_AbreRelatorioGerencial();
int ECF_RelatorioGerencial(const char* texto);
int ECF_EnviarTextoCNF(const char* texto);
int ECF_FechaRelatorioGerencial();
int ECF_AcionaGaveta();
int ECF_AutenticacaoMFD(const char* linhas, const char* texto);
int ECF_Suprimento(const char* valor, const char* forma);
int ECF_Sangria(const char* valor);

// --- identity and counters ------------------------------------------------------------
int ECF_NumeroSerieMFD(char* serie);  // 20
int ECF_DataHoraGravacaoUsuarioSWBasicoMFAdicional(char* usuario, char* swBasico, char* mfAdicional);  // 20, 20, 5
int ECF_VersaoFirmware(char* versao);                          // 4
int ECF_MarcaModeloTipoImpressoraMFD(char* marca, char* modelo, char* tipo);  // 15, 20, 7
int ECF_NumeroIntervencoes(char* cro);                         // 4
int ECF_NumeroReducoes(char* crz);                             // 4
int ECF_COO(char* inicial, char* final);                       // 6, 6
int ECF_GrandeTotal(char* gt);                                 // 18
int ECF_CNPJMFD(char* cnpj);                                   // 20
int ECF_InscricaoEstadualMFD(char* ie);                        // 20
int ECF_ContadorCupomFiscalMFD(char* ccf);                     // 6
int ECF_NumeroOperacoesNaoFiscais(char* gnf);                  // 6
int ECF_ContadorRelatoriosGerenciaisMFD(char* grg);            // 6
int ECF_ContadorComprovantesCreditoMFD(char* cdc);             // 4
// The date of the movement the printer holds open, ddmmyy; "000000" when
// none is open.
int ECF_DataMovimento(char* data);

// --- readings, reports and files ---------------------------------------------------------
int ECF_LeituraX();
int ECF_ReducaoZ(const char* data, const char* hora);
int ECF_AberturaDoDia(const char* valor, const char* forma);
// The type-60 reports of the last reduction and the summary map, written to
// "RETORNO.TXT" in the library folder.
int ECF_RelatorioTipo60Analitico();
int ECF_RelatorioTipo60Mestre();
int ECF_MapaResumoMFD();
int ECF_LeituraMemoriaFiscalDataMFD(const char* inicio, const char* fim, const char* tipo);
int ECF_LeituraMemoriaFiscalReducaoMFD(const char* inicio, const char* fim, const char* tipo);
int ECF_LeituraMemoriaFiscalSerialReducaoMFD(const char* inicio, const char* fim, const char* tipo);
int ECF_LeituraMemoriaFiscalSerialDataMFD(const char* inicio, const char* fim, const char* tipo);
int ECF_Registry_AlteraRegistry(const char* chave, const char* valor);
// The fiscal memory copied to a binary file.
int ECF_DownloadMF(const char* arquivo);
// The Ato Cotepe file of a period (dates or reductions) from the binary
// copy; -3 when the period has no movement.
int ECF_ReproduzirMemoriaFiscalMFD(const char* destino, const char* inicio, const char* fim, const char* tipo,
                                   const char* binario);
// The CAT-52 records of a day in "SWEDA/RFD" of the library folder.
int ECF_GeraRegistrosCAT52MFD(const char* arquivo, const char* data);
