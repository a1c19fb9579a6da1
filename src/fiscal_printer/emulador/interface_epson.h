// The Epson library (InterfaceEpson) over the emulated printer: the calls the
// Epson TM-T81FII driver makes, answering as the library does. Return codes:
// 0 the command was carried out; `EpsonSemResposta` the printer does not
// answer (port, cable, power); `EpsonParametroInvalido` an argument the
// library refused before the printer; `EpsonRecusado` the printer refused
// the command in its state; `EpsonAliquota` a rate the printer does not
// have; a failure forced on the printer answers its own code. Amounts are
// digits whose last `casas` digits are the decimals ("123450" with 2 is
// 1.234,50). Output buffers are the caller's, of the sizes given, and are
// filled to their whole size.
#pragma once

#include <QString>
#include <QStringList>

constexpr int EpsonSemResposta = 0x0001, EpsonParametroInvalido = 0x0002, EpsonRecusado = 0x0003,
              EpsonAliquota = 0x0004;

// Every call received with its arguments as sent ("<function>:<arg>|<arg>...").
QStringList& InterfaceEpsonChamadas();

// --- port and state ------------------------------------------------------------
// Port n is "COMn"; 0 is the emulator's own port.
int EPSON_Serial_Abrir_Porta(int velocidade, int porta);
int EPSON_Serial_Fechar_Porta();
// 20 characters: field error (2), field (2), port state (4, hexadecimal),
// printer status (4: 0001 paper near its end, 0002 out of paper, 0004
// drawer), fiscal status (4: 0001 coupon open, 0002 journey open, 0004 a
// reduction pending), the code of the last command (4, hexadecimal).
int EPSON_Obter_Estado_Impressora(char* estado);
// 70 characters: the printer's date ddmmyyyy (1-8), its time hhmmss
// (9-14), the date of the open journey ddmmyyyy (15-22; the printer's date
// when none is open), the counters COO, CRZ, CRO (6 each, 23-40), blanks
// and the journey state at 65-66: "10" open, "11" not open.
int EPSON_Obter_Dados_Jornada(char* jornada);
// COO, CCF, GNF, GRG, CDC, CRZ, CRO, CER (6 digits each) in 100 characters.
int EPSON_Obter_Contadores(char* contadores);
// ddmmyyyy and hhmmss in 15 characters.
int EPSON_Obter_Hora_Relogio(char* relogio);
// 110 characters: the serial number of the fiscal memory (1), of the MFD
// (21), the maker (41), the model (61), the type (81), 20 each; the version
// of the basic software (101-108); the user number (109-110).
int EPSON_Obter_Dados_Impressora(char* dados);
// The grand total in centavos, 20 digits, in 50 characters.
int EPSON_Obter_Total_Bruto(char* total);
// The day's gross sale and the gross sale of the last reduction, centavos
// in 15 digits each.
int EPSON_Obter_Venda_Bruta(char* atual, char* anterior);
// The rate table with the day's totals, in 553 characters: records of 23,
// "T" ("S" for ISS) and the rate's position (one character), the rate (4),
// the total in centavos (17); then "F ", "I ", "N ", "IS", 3 blanks and
// their totals (18).
int EPSON_Obter_Tabela_Aliquotas(char* tabela);
// The last reduction, 1167 characters: emission date ddmmyyyy and time
// hhmmss, COO first and last, CRZ, CRO, GNF, CDC, NFC, GRG, CCF, CFC, CFD,
// NCN (6 each, from 15), the grand total (18, from 87), cancellations,
// discounts and increases of ICMS, ISSQN and non-fiscal (17 each, from
// 105), the number of rates at 1159 and the movement date ddmmyyyy at 1160.
int EPSON_Obter_Dados_Ultima_RZ(char* dados);

// --- the coupon ----------------------------------------------------------------
int EPSON_Fiscal_Abrir_Cupom(const char* documento, const char* nome, const char* endereco1, const char* endereco2,
                             int posicao);
// Quantity digits with `casasQuantidade` decimals; price digits with
// `casasPreco`; the rate "1700", "Ta" the first programmed one, "F", "I", "N".
int EPSON_Fiscal_Vender_Item(const char* codigo, const char* descricao, const char* quantidade, int casasQuantidade,
                             const char* unidade, const char* preco, int casasPreco, const char* aliquota, int linhas);
int EPSON_Fiscal_Desconto_Acrescimo_Item(const char* valor, int casas, int desconto, int percentual);
int EPSON_Fiscal_Cancelar_Item(const char* item);
int EPSON_Fiscal_Desconto_Acrescimo_Subtotal(const char* valor, int casas, int desconto, int percentual);
int EPSON_Fiscal_Pagamento(const char* forma, const char* valor, int casas, const char* texto1, const char* texto2);
int EPSON_Fiscal_Imprimir_Mensagem(const char* l1, const char* l2, const char* l3, const char* l4, const char* l5,
                                   const char* l6, const char* l7, const char* l8);
int EPSON_Fiscal_Fechar_Cupom(int cortar, int adicional);
int EPSON_Fiscal_Cancelar_Cupom();

// --- readings, the day, cash and non-fiscal documents ----------------------------
int EPSON_RelatorioFiscal_LeituraX();
int EPSON_RelatorioFiscal_RZ(const char* data, const char* hora, int horarioVerao, char* resposta);  // 20
int EPSON_RelatorioFiscal_Abrir_Dia();
// Between two reductions (modo 4) or two dates ddmmyyyy (modo 5), written to
// the file named (the library folder's "retorno.txt" whatever its drive);
// `resposta` (1024) gets the number of lines.
int EPSON_RelatorioFiscal_Leitura_MF(const char* inicio, const char* fim, int modo, char* resposta, int tamanho,
                                     const char* arquivo);
int EPSON_NaoFiscal_Sangria(const char* valor, int casas);
int EPSON_NaoFiscal_Fundo_Troco(const char* valor, int casas);
int EPSON_NaoFiscal_Abrir_CCD(const char* forma, const char* valor, int casas, const char* parcelas);
int EPSON_NaoFiscal_Fechar_CCD(int cortar);
int EPSON_NaoFiscal_Abrir_Relatorio_Gerencial(const char* indice);
int EPSON_NaoFiscal_Imprimir_Linha(const char* texto);
int EPSON_NaoFiscal_Fechar_Relatorio_Gerencial(int cortar);
int EPSON_Impressora_Abrir_Gaveta();
int EPSON_Autenticar_Imprimir(const char* texto);

// Stand-in setting: the folder the library writes its files to.
void InterfaceEpsonDefinirPasta(const QString& pasta);
QString InterfaceEpsonPasta();
