// The Bematech library (BEMAFI32) over the emulated printer: the calls the
// Bematech driver makes, answering as the library does. Return codes: 1 the
// command was carried out, 0 communication error (the printer does not
// answer), -2 invalid parameter, -3 rate not programmed, -27 the printer
// refused the command (its status bytes, read by RetornoImpressora, say
// why). Output buffers are the caller's, of the sizes given, and are filled
// to their whole size (numbers zero-filled on the left, texts blank-filled
// on the right). Amounts are digits with the last two as the decimals.
#pragma once

#include <QString>
#include <QStringList>

// Stand-in settings: the port the library opens (from its ini file on the
// real machine) and the folder it writes its reply files to ("retorno.txt").
void Bemafi32DefinirPorta(const QString& porta);
void Bemafi32DefinirPasta(const QString& pasta);
QString Bemafi32Pasta();
// Every coupon call the library received, with its arguments as sent:
// "<function>:<arg>|<arg>..." (the stand-in's own record, for the tests and
// the support staff).
QStringList& Bemafi32Chamadas();

int Bematech_FI_AbrePortaSerial();
int Bematech_FI_FechaPortaSerial();

// --- identity and counters ---------------------------------------------------
int Bematech_FI_NumeroSerieMFD(char* numeroSerie);  // 20
int Bematech_FI_NumeroSerie(char* numeroSerie);     // 15
int Bematech_FI_MarcaModeloTipoImpressoraMFD(char* marca, char* modelo, char* tipo);  // 15, 20, 7
// User and software-basic recording date-times "dd/mm/yyyy hh:mm:ss" (20
// each) and the additional fiscal-memory letter (1).
int Bematech_FI_DataHoraGravacaoUsuarioSWBasicoMFAdicional(char* dataUsuario, char* dataSwBasico,
                                                           char* mfAdicional);
int Bematech_FI_NumeroCaixa(char* numeroCaixa);                  // 4
int Bematech_FI_CNPJMFD(char* cnpj);                             // 20
int Bematech_FI_InscricaoEstadualMFD(char* ie);                  // 20
int Bematech_FI_VersaoFirmware(char* versao);                    // 4
int Bematech_FI_GrandeTotal(char* grandeTotal);                  // 18
int Bematech_FI_NumeroCupom(char* coo);                          // 6
int Bematech_FI_ContadorCupomFiscalMFD(char* ccf);               // 6
int Bematech_FI_NumeroOperacoesNaoFiscais(char* gnf);            // 6
int Bematech_FI_ContadorComprovantesCreditoMFD(char* cdc);       // 4
int Bematech_FI_ContadorRelatoriosGerenciaisMFD(char* grg);      // 6
int Bematech_FI_NumeroReducoes(char* crz);                       // 4
int Bematech_FI_NumeroIntervencoes(char* cro);                   // 4
// "mm,cccc,zzzz,oooooo,..." : mode, CRO, CRZ, COO, GNF, CCF, gross sale,
// movement date ddmmyy (1278, blank-filled).
int Bematech_FI_DadosUltimaReducaoMFD(char* dados);
int Bematech_FI_VerificaRelatorioGerencialMFD(char* relatorios);  // 660: CER first, 4 digits
int Bematech_FI_RetornoAliquotas(char* aliquotas);                // 79: "1700,1200,..."
// The programmed payment forms, 58 characters each: the name (16), the
// amount of the day (not kept by this stand-in: zeros) and of the last
// coupon, or of the coupon being paid (20 digits each, centavos), the TEF
// mark and a comma; 3016 characters.
int Bematech_FI_VerificaFormasPagamento(char* formas);
int Bematech_FI_DataHoraImpressora(char* data, char* hora);       // ddmmyy, hhmmss
// The date of the movement the printer holds open, ddmmyy; "000000" when
// none is open (after the Z, before the day's first document).
int Bematech_FI_DataMovimento(char* data);

// --- status ----------------------------------------------------------------------
int Bematech_FI_HabilitaDesabilitaRetornoEstendidoMFD(const char* flag);
int Bematech_FI_RetornoImpressora(int& ack, int& st1, int& st2);
int Bematech_FI_RetornoImpressoraMFD(int& ack, int& st1, int& st2, int& st3);

// --- documents ---------------------------------------------------------------------
int Bematech_FI_AbreCupom(const char* cpfCnpj);
// Quantity "1" or "1,500" (type "I" or "F"); unit price digits with
// `casasDecimais` decimals; discount type "$" or "%".
int Bematech_FI_VendeItem(const char* codigo, const char* descricao, const char* aliquota,
                          const char* tipoQuantidade, const char* quantidade, int casasDecimais,
                          const char* valorUnitario, const char* tipoDesconto, const char* desconto);
// The MFD models' opening with the consumer's document, name and address.
int Bematech_FI_AbreCupomMFD(const char* cpfCnpj, const char* nome, const char* endereco);
// The unit of measure of the next item sold (1 or 2 characters).
int Bematech_FI_UsaUnidadeMedida(const char* unidade);
// Cancels the item at a position of the open coupon ("003").
int Bematech_FI_CancelaItemGenerico(const char* item);
// The MFD models' start of closing: increase or discount ("A", "D"), kind
// ("$", "%"), the increase and the discount.
int Bematech_FI_IniciaFechamentoCupomMFD(const char* acrescimoDesconto, const char* tipo, const char* acrescimo,
                                         const char* desconto);
int Bematech_FI_VerificaEstadoImpressora(int& ack, int& st1, int& st2);
int Bematech_FI_AcionaGaveta();
int Bematech_FI_ProgramaIdAplicativoMFD(const char* identificacao);
// How the printer takes item totals to the centavo: rounded or cut;
// refused while a document is open. The flag reads "1" when it cuts (1).
int Bematech_FI_ProgramaArredondamento();
int Bematech_FI_ProgramaTruncamento();
int Bematech_FI_VerificaTruncamento(char* flag);
int Bematech_FI_IniciaFechamentoCupom(const char* acrescimoDesconto, const char* tipo, const char* valor);
int Bematech_FI_EfetuaFormaPagamento(const char* forma, const char* valor);
int Bematech_FI_TerminaFechamentoCupom(const char* mensagem);
int Bematech_FI_CancelaCupom();
int Bematech_FI_LeituraX();
int Bematech_FI_ReducaoZ(const char* data, const char* hora);

// --- fiscal memory --------------------------------------------------------------------
// Dates "dd/mm/yyyy" (or "ddmmyy"), reductions as numbers; kind "c" or "s".
// The Serial forms write the reading to "retorno.txt" in the library folder.
int Bematech_FI_LeituraMemoriaFiscalDataMFD(const char* inicio, const char* fim, const char* tipo);
int Bematech_FI_LeituraMemoriaFiscalReducaoMFD(const char* inicio, const char* fim, const char* tipo);
int Bematech_FI_LeituraMemoriaFiscalSerialDataMFD(const char* inicio, const char* fim, const char* tipo);
int Bematech_FI_LeituraMemoriaFiscalSerialReducaoMFD(const char* inicio, const char* fim, const char* tipo);

// --- linked receipts and management reports -------------------------------------
// Opens the receipt linked to a payment form of the coupon just closed:
// form, amount, coupon number (empty: the last coupon) and the consumer's
// CPF, name and address.
int Bematech_FI_AbreComprovanteNaoFiscalVinculadoMFD(const char* forma, const char* valor, const char* coo,
                                                      const char* cpf, const char* nome, const char* endereco);
// Prints text (lines ended by CR LF) in the open linked receipt.
int Bematech_FI_UsaComprovanteNaoFiscalVinculado(const char* texto);
// Closes the non-fiscal document open: a linked receipt or a management
// report.
int Bematech_FI_FechaComprovanteNaoFiscalVinculado();
// Prints text in the management report that carries card receipts, opening
// it when none is open.
int Bematech_FI_RelatorioGerencialTEF(const char* texto);
int Bematech_FI_FechaRelatorioGerencial();
// Cuts the paper: 0 total cut, 1 partial.
int Bematech_FI_AcionaGuilhotinaMFD(int tipoCorte);

// --- printer state -----------------------------------------------------------------------
int Bematech_FI_VerificaImpressoraLigada();
// Extended state: bit 1 a non-fiscal document is open, bit 2 a linked
// receipt is open, bit 4 a management report is open, bit 8 a Z is pending,
// bit 16 the coupon is totalised and taking its payments, bit 32 the coupon
// is paid whole and waits for its closing.
int Bematech_FI_StatusEstendidoMFD(int& estado);

// --- MFD (memory of details) files --------------------------------------------------------------
// Downloads the printer's detail memory (journal and reductions) between two
// dates (type "1") or coupon numbers (type "2") into a file.
int Bematech_FI_DownloadMFD(const char* arquivo, const char* tipo, const char* inicio, const char* fim,
                            const char* usuario);
// Turns a downloaded file into its text form, the mirror of the MFD: the
// download's first line, then its coupons as the printer prints them
// (ato_cotepe_ecf.h, EspelhoMfdEcf).
int Bematech_FI_FormatoDadosMFD(const char* origem, const char* destino, const char* formato, const char* tipo,
                                const char* inicio, const char* fim, const char* usuario);
// The signed mirror of the MFD (as FormatoDadosMFD writes it), kind "D"
// (dates) or "C" (coupons).
int Bematech_FI_EspelhoMFD(const char* arquivo, const char* inicio, const char* fim, const char* tipo,
                           const char* usuario, const char* chavePublica, const char* chavePrivada);
// The PAF-ECF file of the MFD in the Ato Cotepe 17/04 layout
// (ato_cotepe_ecf.h) for dates (type "D") or COO numbers ("C"); without a
// file name it is "<serial>_<start>_<end>.TXT" in the library folder, the
// range as its digits. Signed when `assinar` is 1.
int Bematech_FI_ArquivoMFD(const char* origem, const char* inicio, const char* fim, const char* tipo,
                           const char* formato, int usuario, const char* chavePublica, const char* chavePrivada,
                           int assinar);
// The CAT-52 records of one day from a downloaded file ("CAT52.txt" in the
// library folder).
int Bematech_FI_GeraRegistrosCAT52MFD(const char* arquivo, const char* data);
// The model's short name, without hyphens and blanks ("MP20FI").
int Bematech_FI_ModeloImpressora(char* modelo);  // 10

// --- Sintegra ----------------------------------------------------------------------------------
// The Sintegra file of one month from the fiscal memory, in the public
// layout of 126-character records: 10 and 11 (the establishment: the
// printer's CNPJ and IE, the texts given), 60M (each reduction of the month)
// and 60A (its totals per rate, cancellations and discounts) as `registros`
// asks (1 the 60M, 2 the 60A, 3 both), and 90 (the totals). `cidade` may
// end in "/UF" for the state. An empty file name writes "Sintegra.txt" in
// the library folder; a relative one is taken in that folder.
int Bematech_FI_RelatorioSintegraMFD(int registros, const char* arquivo, const char* mes, const char* ano,
                                     const char* razaoSocial, const char* endereco, const char* numero,
                                     const char* complemento, const char* bairro, const char* cidade,
                                     const char* cep, const char* telefone, const char* fax, const char* contato);

// --- the fiscal day, cash, drawer and authentication (bemafi32_dia.cpp) ----------
// Opens the day with its reading; a supply amount and form may follow
// (empty: none).
int Bematech_FI_AberturaDoDia(const char* valor, const char* forma);
// Cash withdrawal and supply, amounts "12,34" or digits with two decimals.
int Bematech_FI_Sangria(const char* valor);
int Bematech_FI_Suprimento(const char* valor, const char* forma);
// Authenticates the document inserted in the printer.
int Bematech_FI_Autenticacao();
// Reverses the linked receipt just printed (consumer's CPF, name, address);
// the reversal is closed as a linked receipt.
int Bematech_FI_EstornoNaoFiscalVinculadoMFD(const char* cpf, const char* nome, const char* endereco);

// --- management reports and the DAV --------------------------------------------------
// Opens management report number `indice` ("1" the general one).
int Bematech_FI_AbreRelatorioGerencialMFD(const char* indice);
// Prints text in the management report, opening one when none is open.
int Bematech_FI_RelatorioGerencial(const char* texto);
// Programs the management report the sales-support documents (DAV) are
// printed in; returns its number.
int Bematech_FI_NomeiaRelatorioDocumentoAuxiliarDeVenda();
// The DAV: report number, document number, DAV number, issuer's name (up to
// 30) and CNPJ, customer (up to 30) and document; one item at a time
// (description up to 20, unit price and total "#,##0.00"); the total closes.
int Bematech_FI_AbreDocumentoAuxiliarVenda(const char* indice, const char* numero, const char* dav,
                                          const char* empresa, const char* cnpj, const char* cliente,
                                          const char* documento);
int Bematech_FI_UsaDocumentoAuxiliarVenda(const char* descricao, const char* unitario, const char* total);
int Bematech_FI_FechaDocumentoAuxiliarVenda(const char* total);

// --- the Sintegra reports of the last reduction -------------------------------------
// Each writes "retorno.txt" in the library folder, one label and value per
// line, the value from column 28 (the master's equipment number from column
// 50): the analytic report (issue date, serial number and the totals per
// rate, "I", "F", "N", "ISS", cancellations and discounts), the master report
// (grand total, gross sale, reduction and restart counters, first and last
// COO, equipment number) and the summary map of the day.
int Bematech_FI_RelatorioTipo60Analitico();
int Bematech_FI_RelatorioTipo60Mestre();
int Bematech_FI_MapaResumoMFD();
