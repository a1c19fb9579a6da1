/*
 * Turns a TRLBRemessa into the 400-column lines of an Itaú remittance, and the lines of a return
 * file back into titles. For writing, GerarRemessaCNAB400 hands Remessa400 two builders,
 * itauCabecalho for the header and itauDetalhe for a title; for reading, LerRetornoCNAB400 checks
 * the lines and hands LerRetorno400 the filler itauDetalheRetorno. Every field is placed by column
 * alone, so the builders depend on each piece having its exact width. Codes are translated by
 * small switch functions and by two text tables kept in static hashes. A title or file that cannot
 * be handled is refused by throwing ErroBoleto, while a layout other than CNAB 400 makes
 * GerarRemessa answer false.
 */
#include "finance/regras/boleto_cnab_341.h"

#include <QHash>

#include "finance/regras/boleto.h"
#include "finance/regras/boleto_cnab.h"

namespace Cnab341 {

namespace {

using namespace CnabCampos;  // NOLINT: inside this unit's own namespace only

// These two identify the bank to Remessa400 and LerRetorno400. The header line does not use them:
// it takes the code from the title's own account and the name that TRLBanco gives for that code.
const QString kCodigo341 = QStringLiteral("341");
const QString kNome341 = QStringLiteral("Banco Itaú S.A.");

// Translates the requested operation into the two characters of columns 109 and 110. An operation
// without a case throws from inside itauDetalhe, so no line is produced for that title. A new
// operation needs its case here before it can be sent.
QString itauOcorrencia(const TRLBTitulo& t) {
  switch (t.TipoOcorrencia) {
    case toRemessaRegistrar: return QStringLiteral("01");
    case toRemessaBaixar: return QStringLiteral("02");
    case toRemessaConcederAbatimento: return QStringLiteral("04");
    case toRemessaCancelarAbatimento: return QStringLiteral("05");
    case toRemessaAlterarVencimento: return QStringLiteral("06");
    case toRemessaProtestar: return QStringLiteral("09");
    case toRemessaCancelarInstrucaoProtesto: return QStringLiteral("18");
    case toRemessaDispensarJuros: return QStringLiteral("47");
    default: throw ErroBoleto(OcorrenciaInvalida(t));
  }
}

// Never refuses: a kind without a case goes out as "99". The translation loses detail, since both
// kinds of mercantile duplicate share "01", both kinds of service duplicate "08" and both
// promissory notes "02".
QString itauEspecie(TEspecieDocumento e) {
  switch (e) {
    case edContrato: return QStringLiteral("06");
    case edCosseguros: return QStringLiteral("07");
    case edDuplicataMercantil:
    case edDuplicataMercantialIndicacao: return QStringLiteral("01");
    case edDuplicataServico:
    case edDuplicataServicoIndicacao: return QStringLiteral("08");
    case edLetraCambio: return QStringLiteral("09");
    case edMensalidadeEscolar: return QStringLiteral("04");
    case edNotaDebito: return QStringLiteral("13");
    case edNotaPromissoria:
    case edNotaPromissoriaRural: return QStringLiteral("02");
    case edNotaSeguro: return QStringLiteral("03");
    case edRecibo: return QStringLiteral("05");
    default: return QStringLiteral("99");
  }
}

// The inverse of itauEspecie as far as the codes allow. Where two kinds share a code the plain one
// comes back: edDuplicataServicoIndicacao is sent as "08" and read as edDuplicataServico. Code 99
// and unknown codes give edOutros.
TEspecieDocumento itauEspecieRetorno(const QString& codigo) {
  // A blank kind is settled here, so LerCodigo only gets a field with some text in it.
  if (codigo.trimmed().isEmpty()) return edOutros;
  switch (LerCodigo(codigo)) {
    case 1: return edDuplicataMercantil;
    case 2: return edNotaPromissoria;
    case 3: return edNotaSeguro;
    case 4: return edMensalidadeEscolar;
    case 5: return edRecibo;
    case 6: return edContrato;
    case 7: return edCosseguros;
    case 8: return edDuplicataServico;
    case 9: return edLetraCambio;
    case 13: return edNotaDebito;
    default: return edOutros;
  }
}

// The account in the file's five places: an account of more significant
// digits is refused with its reason, never cut to its last five (another
// account).
QString contaItau(const TRLContaBancaria& c) {
  // Leading zeros are not significant and go before the length is measured: "0012345" becomes
  // "12345" and fits, while "123456" is refused. The loop stops at one character, so "000" ends as
  // "0" and not as an empty string. What is counted is characters, not digits: "1234-5" has six
  // and is refused, because the check digit belongs in DigitoConta.
  QString conta = c.NumeroConta.trimmed();
  while (conta.size() > 1 && conta.startsWith(QLatin1Char('0'))) conta.remove(0, 1);
  if (conta.size() > 5)
    throw ErroBoleto(QStringLiteral("A conta corrente [%1] tem %2 dígitos e o Banco Itaú só tem lugar para 5 (sem o "
                                    "dígito): confira a conta no cadastro da conta bancária")
                         .arg(c.NumeroConta.trimmed())
                         .arg(conta.size()));
  // At most five characters get here, so CampoN has nothing to cut.
  return CampoN(conta, 5);
}

// Builds the first line of the file from the first title's account and the file's date. The widths
// must add up to 400: 11 fixed characters, then 15, 4, 2, 5, 1, 8, 30, 3, 15, 6 and 294, and the
// sequence number in the last six. A field that changes width has to be offset in a neighbouring
// filler.
QString itauCabecalho(const TRLBRemessa& r, const TRLBTitulo& t) {
  const TRLContaBancaria& c = t.Cedente.ContaBancaria;
  TRLBanco banco;
  // The code has to be set before Nome() is asked below, because the name written in the header is
  // the one that belongs to this code.
  banco.SetCodigo(c.Banco.Codigo());
  return QStringLiteral("01REMESSA01") + CampoA(QStringLiteral("COBRANCA"), 15) + CampoN(c.CodigoAgencia, 4) +
         QStringLiteral("00") + contaItau(c) + CampoA(c.DigitoConta, 1) + Brancos(8) +
         CampoA(t.Cedente.Nome, 30) + CampoN(c.Banco.Codigo(), 3) + CampoA(banco.Nome(), 15) + Data6(r.DataArquivo) +
         Brancos(294) + QStringLiteral("000001");
}

// Builds one title's line by appending fields in column order. The statements end at columns 17,
// 29, 86, 120, 147, 150, 179, 218, 264, 314, 351 and 400, which helps to find the place of a field
// or the source of a shift. Moving or resizing one piece displaces all that follow it.
QString itauDetalhe(const TRLBTitulo& t, int sequencia) {
  const TRLContaBancaria& c = t.Cedente.ContaBancaria;
  const TrlEndereco& e = t.Sacado.Endereco;
  QString r = QStringLiteral("1") + CodigoInscricao(t.Cedente.TipoInscricao) + CampoN(t.Cedente.NumeroCPFCGC, 14);
  r += CampoN(c.CodigoAgencia, 4) + QStringLiteral("00") + contaItau(c) + CampoA(c.DigitoConta, 1);
  // After the eight blanks, SeuNumero takes columns 38 to 62 and NossoNumero columns 63 to 70, the
  // same places from which itauDetalheRetorno reads them back.
  r += Brancos(8) + CampoA(t.SeuNumero, 25) + CampoN(t.NossoNumero, 8) + Zeros(13) + CampoN(t.Carteira, 3);
  r += Brancos(21) + QStringLiteral("I") + itauOcorrencia(t) + CampoDocumento(t.NumeroDocumento, 10);
  r += Data6(t.DataVencimento) + Valor(t.ValorDocumento, 13) + CampoN(c.Banco.Codigo(), 3) + Zeros(5);
  // Acceptance is "A" for adSim alone; any other value of AceiteDocumento goes out as "N".
  r += itauEspecie(t.EspecieDocumento) + (t.AceiteDocumento == adSim ? QStringLiteral("A") : QStringLiteral("N"));
  r += Data6(t.DataDocumento) + QStringLiteral("0000") + Valor(t.ValorMoraJuros, 13) + Data6(t.DataDesconto);
  r += Valor(t.ValorDesconto, 13) + Valor(t.ValorIOF, 13) + Valor(t.ValorAbatimento, 13);
  r += CodigoInscricao(t.Sacado.TipoInscricao) + CampoN(t.Sacado.NumeroCPFCGC, 14) + CampoA(t.Sacado.Nome, 30);
  // The three address parts share 40 columns, with a blank between them even when one is empty:
  // without a number, "RUA A" and "SALA 2" are joined by two blanks.
  r += Brancos(10) + CampoA(e.Rua + QLatin1Char(' ') + e.Numero + QLatin1Char(' ') + e.Complemento, 40);
  r += CampoA(e.Bairro, 12) + CampoAZ(e.CEP, 8) + CampoA(e.Cidade, 15) + CampoNB(e.Estado, 2);
  // The line's sequence number must close the record in columns 395 to 400. The header already
  // holds 000001, and the caller supplies the number for each title.
  r += Brancos(34) + Zeros(6) + QStringLiteral("00") + Brancos(1) + Numero(sequencia, 6);
  return r;
}

// Reduces the bank's occurrence codes to the program's own types, several codes often sharing one:
// 6 and 8 are both toRetornoLiquidado. A code without a case is not an error but becomes
// toRetornoOutrasOcorrencias; 25, for example, still has its own text in
// VerificaOcorrenciaOriginal, so the description tells more than the type.
TTipoOcorrencia itauTipoRetorno(int codigo) {
  switch (codigo) {
    case 2: return toRetornoRegistroConfirmado;
    case 3: return toRetornoRegistroRecusado;
    case 6: case 8: return toRetornoLiquidado;
    case 9: return toRetornoBaixado;
    case 11: return toRetornoTituloEmSer;
    case 12: return toRetornoAbatimentoConcedido;
    case 13: return toRetornoAbatimentoCancelado;
    case 14: return toRetornoVencimentoAlterado;
    case 16: case 17: return toRetornoComandoRecusado;
    case 19: return toRetornoRecebimentoInstrucaoProtestar;
    case 20: return toRetornoRecebimentoInstrucaoSustarProtesto;
    case 23: return toRetornoEncaminhadoACartorio;
    case 26: case 27: case 28: case 29: case 30: case 33: case 36: case 37: case 38: case 39: case 40: case 41:
    case 42: case 43: case 44: case 48: case 51: case 52: case 53: case 54: case 55: case 56:
      return toRetornoDebitoTarifas;
    case 32: return toRetornoProtestado;
    case 34: case 45: return toRetornoDespesasProtesto;
    case 35: case 46: return toRetornoDespesasSustacaoProtesto;
    default: return toRetornoOutrasOcorrencias;
  }
}

// Fills one title from one detail line. Pos takes the first and the last column, both included and
// counted from 1, so 63 to 70 is eight characters. Fields of the title that are not assigned here
// keep the value they had on entry.
void itauDetalheRetorno(const QString& l, TRLBTitulo& t) {
  TRLContaBancaria& c = t.Cedente.ContaBancaria;
  t.Cedente.TipoInscricao = TipoInscricaoDoCodigo(Pos(l, 2, 3));
  t.Cedente.NumeroCPFCGC = Pos(l, 4, 17);
  c.CodigoAgencia = Pos(l, 18, 21);
  c.NumeroConta = Pos(l, 24, 28);
  // The return gives no separate assignor code to this reader, so the account number and its digit
  // serve for both. These copies must follow the reading of the account fields.
  t.Cedente.CodigoCedente = c.NumeroConta;
  c.DigitoConta = Pos(l, 29, 29);
  t.Cedente.DigitoCodigoCedente = c.DigitoConta;
  t.SeuNumero = Pos(l, 38, 62);
  t.NossoNumero = Pos(l, 63, 70);
  t.Carteira = Pos(l, 108, 108);
  // The raw code is stored first because the description and the type on the next lines are both
  // worked out from it.
  t.OcorrenciaOriginal = Pos(l, 109, 110);
  t.DescricaoOcorrenciaOriginal = VerificaOcorrenciaOriginal(t.OcorrenciaOriginal);
  t.TipoOcorrencia = itauTipoRetorno(LerCodigo(t.OcorrenciaOriginal));
  t.DataOcorrencia = LerData(Pos(l, 111, 116));
  t.DataVencimento = LerDataOpcional(Pos(l, 147, 152));
  t.ValorDocumento = LerValor(Pos(l, 153, 165));
  t.EspecieDocumento = itauEspecieRetorno(Pos(l, 174, 175));
  t.ValorDespesaCobranca = LerValor(Pos(l, 176, 188));
  t.ValorIOF = LerValor(Pos(l, 215, 227));
  t.ValorAbatimento = LerValor(Pos(l, 228, 240));
  t.ValorDesconto = LerValor(Pos(l, 241, 253));
  t.ValorMoraJuros = LerValor(Pos(l, 267, 279));
  t.ValorOutrosCreditos = LerValor(Pos(l, 280, 292));
  // A blank credit date is the occurrence's day and month, in the 2000s.
  const QString credito = Pos(l, 296, 301);
  if (credito.trimmed().isEmpty()) {
    const QDate d = LerData(Pos(l, 111, 116));
    // Only the last two digits of the year that LerData returns are used, so the century it chose
    // has no effect: 1924 and 2024 both give 2000 + 24 = 2024.
    t.DataCredito = QDate(2000 + d.year() % 100, d.month(), d.day());
  } else {
    t.DataCredito = LerData(credito);
  }
  t.Sacado.Nome = Pos(l, 325, 354);
  // No inscription type of the payer is read from the line, so it is set to tiOutro and does not
  // keep an earlier value.
  t.Sacado.TipoInscricao = tiOutro;
  // Eight characters holding up to four reason codes, which VerificaMotivoRejeicaoComando takes
  // apart; the raw field is kept beside its text.
  t.MotivoRejeicaoComando = Pos(l, 378, 385);
  t.DescricaoMotivoRejeicaoComando = VerificaMotivoRejeicaoComando(t.MotivoRejeicaoComando);
}

}  // namespace

// The layout is tested first, so with any other layout linhas is not touched.
bool GerarRemessa(TRLBRemessa& remessa, QStringList& linhas) {
  return remessa.LayoutArquivo == laCNAB400 && GerarRemessaCNAB400(remessa, linhas);
}

// The header builder is a lambda because itauCabecalho also needs the remittance, for DataArquivo,
// while Remessa400 passes it only the first title. itauDetalhe needs nothing more than the title
// and sequence number and is passed as it is.
bool GerarRemessaCNAB400(TRLBRemessa& remessa, QStringList& linhas) {
  return Remessa400(
      remessa, linhas, kCodigo341, kNome341,
      [&](const TRLBTitulo& primeiro) { return itauCabecalho(remessa, primeiro); }, itauDetalhe);
}

// LerRetornoPorLargura decides by line width whether the lambda runs. The lambda drops the result
// of LerRetornoCNAB400, which loses nothing: that function returns only true and reports failure
// by throwing.
bool LerRetorno(TRLBRemessa& remessa, const QStringList& linhas) {
  return LerRetornoPorLargura(remessa, linhas, QString(), [&] { LerRetornoCNAB400(remessa, linhas); });
}

// The old titles are cleared before any check, so a refused file does not leave the titles of an
// earlier reading behind. The check for an empty return must come before linhas.first(), which
// requires a list with at least one line.
bool LerRetornoCNAB400(TRLBRemessa& remessa, const QStringList& linhas) {
  remessa.Titulos.Clear();
  ConfereRetornoVazio(linhas);
  const QString& h = linhas.first();
  // The remittance header written above begins with "01REMESSA01COBRANCA", so a remittance opened
  // by mistake as a return is refused here. This test precedes the width check, so a file of
  // another kind gets this message first.
  if (!h.startsWith(QLatin1String("02RETORNO01COBRANCA")))
    throw ErroBoleto(remessa.NomeArquivo + QStringLiteral(" não é um arquivo de retorno de cobrança"));
  ConfereLargura400(remessa, linhas);
  LerRetorno400({kCodigo341, kNome341, QString(), 109, 113}, remessa, linhas, itauDetalheRetorno);
  return true;
}

// Each entry starts with its two-digit code, from which TabelaPorCodigo makes the key, so a new
// entry must keep that form. An entry here gives only the text; a type other than
// toRetornoOutrasOcorrencias also needs a case in itauTipoRetorno.
QString VerificaOcorrenciaOriginal(const QString& codigo) {
  static const char* const textos[] = {
      "02-ENTRADA CONFIRMADA",
      "03-ENTRADA REJEITADA (NOTA 20 - TABELA 1)",
      "04-ALTERAÇÃO DE DADOS - NOVA ENTRADA",
      "05-ALTERAÇÃO DE DADOS - BAIXA",
      "06-LIQUIDAÇÃO NORMAL",
      "08-LIQUIDAÇÃO EM CARTÓRIO",
      "09-BAIXA SIMPLES",
      "10-BAIXA POR TER SIDO LIQUIDADO",
      "11-EM SER (SÓ NO RETORNO MENSAL)",
      "12-ABATIMENTO CONCEDIDO",
      "13-ABATIMENTO CANCELADO",
      "14-VENCIMENTO ALTERADO",
      "15-BAIXAS REJEITADAS (NOTA 20 - TABELA 4)",
      "16-INSTRUÇÕES REJEITADAS (NOTA 20 - TABELA 3)",
      "17-ALTERAÇÃO DE DADOS REJEITADOS (NOTA 20 - TABELA 2)",
      "18-COBRANÇA CONTRATUAL - ABATIMENTO E BAIXA BLOQUEADOS(NOTA 20 - TABELA 5)",
      "19-CONFIRMA RECEBIMENTO DE INSTRUÇÃO DE PROTESTO",
      "20-CONFIRMA RECEBIMENTO DE INSTRUÇÃO DE SUSTAÇÃO DE PROTESTO /TARIFA",
      "21-CONFIRMA RECEBIMENTO DE INSTRUÇÃO DE NÃO PROTESTAR",
      "23-PROTESTO ENVIADO A CARTÓRIO/TARIFA",
      "24-INSTRUÇÃO DE PROTESTO REJEITADA / SUSTADA / PENDENTE (NOTA 20 - TABELA 7)",
      "25-ALEGAÇÕES DO SACADO (NOTA 20 - TABELA 6)",
      "26-TARIFA DE AVISO DE COBRANÇA",
      "27-TARIFA DE EXTRATO POSIÇÃO (B40X)",
      "28-TARIFA DE RELAÇÃO DAS LIQUIDAÇÕES",
      "29-TARIFA DE MANUTENÇÃO DE TÍTULOS VENCIDOS",
      "30-DÉBITO MENSAL DE TARIFAS (PARA ENTRADAS E BAIXAS)",
      "32-BAIXA POR TER SIDO PROTESTADO",
      "33-CUSTAS DE PROTESTO",
      "34-CUSTAS DE SUSTAÇÃO",
      "35-CUSTAS DE CARTÓRIO DISTRIBUIDOR",
      "36-CUSTAS DE EDITAL",
      "37-TARIFA DE EMISSÃO DE BLOQUETO/TARIFA DE ENVIO DE DUPLICATA",
      "38-TARIFA DE INSTRUÇÃO",
      "39-TARIFA DE OCORRÊNCIAS",
      "40-TARIFA MENSAL DE EMISSÃO DE BLOQUETO/TARIFA MENSAL DE ENVIO DE DUPLICATA",
      "41-DÉBITO MENSAL DE TARIFAS - EXTRATO DE POSIÇÃO (B4EP/B4OX)",
      "42-DÉBITO MENSAL DE TARIFAS - OUTRAS INSTRUÇÕES",
      "43-DÉBITO MENSAL DE TARIFAS - MANUTENÇÃO DE TÍTULOS VENCIDOS",
      "44-DÉBITO MENSAL DE TARIFAS - OUTRAS OCORRÊNCIAS",
      "45-DÉBITO MENSAL DE TARIFAS - PROTESTO",
      "46-DÉBITO MENSAL DE TARIFAS - SUSTAÇÃO DE PROTESTO",
      "47-BAIXA COM TRANSFERÊNCIA PARA DESCONTO",
      "48-CUSTAS DE SUSTAÇÃO JUDICIAL",
      "51-TARIFA MENSAL REF A ENTRADAS BANCOS CORRESPONDENTES NA CARTEIRA",
      "52-TARIFA MENSAL BAIXAS NA CARTEIRA",
      "53-TARIFA MENSAL BAIXAS EM BANCOS CORRESPONDENTES NA CARTEIRA",
      "54-TARIFA MENSAL  DE LIQUIDAÇÕES NA CARTEIRA",
      "55-TARIFA MENSAL DE LIQUIDAÇÕES EM BANCOS CORRESPONDENTES NA CARTEIRA",
      "56-CUSTAS DE IRREGULARIDADE",
      "57-INSTRUÇÃO CANCELADA(NOTA 20 - TABELA 8)",
  };
  // Being static, the hash is built on the first call and reused for each later title.
  static const QHash<int, QString> porCodigo = TabelaPorCodigo(textos);
  return TextoDoCodigo(codigo, porCodigo);
}

// Unlike the occurrence table, this one is keyed by hand and its texts do not carry the code. The
// numbers are these rejection reasons only; the same number means something else among the
// occurrences.
QString VerificaMotivoRejeicaoComando(const QString& motivos) {
  static const QHash<int, QString> textos{
      {3, QStringLiteral("AG. COBRADORA - NÃO FOI POSSÍVEL ATRIBUIR A AGÊNCIA  PELO CEP OU CEP INVÁLIDO")},
      {4, QStringLiteral("ESTADO - SIGLA DO ESTADO INVÁLIDA")},
      {5, QStringLiteral("DATA VENCIMENTO - PRAZO DA OPERAÇÃO MENOR QUE PRAZO MÍNIMO OU MAIOR QUE O MÁXIMO")},
      {7, QStringLiteral("VALOR DO TÍTULO - VALOR DO TÍTULO MAIOR QUE 10.000.000,00")},
      {8, QStringLiteral("NOME DO SACADO - NÃO INFORMADO OU DESLOCADO")},
      {9, QStringLiteral("AGÊNCIA/CONTA - AGÊNCIA ENCERRADA")},
      {10, QStringLiteral("LOGRADOURO - NÃO INFORMADO OU DESLOCADO")},
      {11, QStringLiteral("CEP\t- CEP NÃO NUMÉRICO")},
      {12, QStringLiteral("SACADOR / AVALISTA - NOME NÃO INFORMADO OU DESLOCADO (BANCOS CORRESPONDENTES)")},
      {13, QStringLiteral("ESTADO/CEP - CEP INCOMPATÍVEL COM A SIGLA DO ESTADO")},
      {14, QStringLiteral("NOSSO NÚMERO - NOSSO NÚMERO JÁ REGISTRADO NO CADASTRO DO BANCO OU FORA DA FAIXA")},
      {15, QStringLiteral("NOSSO NÚMERO - NOSSO NÚMERO EM DUPLICIDADE NO MESMO MOVIMENTO")},
      {18, QStringLiteral("DATA DE ENTRADA - DATA DE ENTRADA INVÁLIDA PARA OPERAR COM ESTA CARTEIRA")},
      {19, QStringLiteral("OCORRÊNCIA - OCORRÊNCIA INVÁLIDA")},
      {21, QStringLiteral("AG. COBRADORA - CARTEIRA NÃO ACEITA DEPOSITÁRIA CORRESPONDENTE/ESTADO DA AGÊNCIA DIFERENTE DO "
                          "ESTADO DO SACADO/AG. COBRADORA NÃO CONSTA NO CADASTRO OU  ENCERRANDO")},
      {22, QStringLiteral("CARTEIRA - CARTEIRA NÃO PERMITIDA (NECESSÁRIO CADASTRAR FAIXA LIVRE)")},
      {27, QStringLiteral("CGC INAPTO - CGC DO CEDENTE INAPTO")},
      {29, QStringLiteral("CÓDIGO EMPRESA - CATEGORIA DA CONTA INVÁLIDA")},
      {35, QStringLiteral("VALOR DO IOF - IOF MAIOR QUE 5%")},
      {36, QStringLiteral("QTDADE DE MOEDA - QUANTIDADE DE MOEDA INCOMPATÍVEL COM VALOR DO TÍTULO")},
      {37, QStringLiteral("CGC/CPF DO SACADO - NÃO NUMÉRICO OU IGUAL A ZEROS")},
      {42, QStringLiteral("NOSSO NÚMERO - NOSSO NÚMERO FORA DE FAIXA")},
      {52, QStringLiteral("AG. COBRADORA - EMPRESA NÃO ACEITA BANCO CORRESPONDENTE")},
      {53, QStringLiteral("AG. COBRADORA - EMPRESA NÃO ACEITA BANCO CORRESPONDENTE  - COBRANÇA MENSAGEM")},
      {54, QStringLiteral("DATA DE VENCTO - BANCO CORRESPONDENTE - TÍTULO COM VENCIMENTO INFERIOR A 15 DIAS")},
      {55, QStringLiteral("DEP/BCO CORRESP - CEP NÃO PERTENCE A DEPOSITÁRIA INFORMADA")},
      {56, QStringLiteral("DT VENCTO/BCO CORRESP - VENCTO SUPERIOR A 180 DIAS DA DATA DE ENTRADA")},
      {57, QStringLiteral("DATA DE VENCTO - CEP SÓ DEPOSITÁRIA BCO DO BRASIL COM VENCTO INFERIOR A 8 DIAS")},
      {60, QStringLiteral("ABATIMENTO - VALOR DO ABATIMENTO INVÁLIDO")},
      {61, QStringLiteral("JUROS DE MORA - JUROS DE MORA MAIOR QUE O PERMITIDO")},
      {62, QStringLiteral("DESCONTO - VALOR DO DESCONTO MAIOR QUE O VALOR DO TÍTULO")},
      {63, QStringLiteral("IMPORTÂNCIA POR DIA DE DESCONTO - NÃO PERMITIDO")},
      {64, QStringLiteral("EMISSÃO DO TÍTULO - DATA DE EMISSÃO DO TÍTULO INVÁLIDA (VENDOR)")},
      {65, QStringLiteral("TAXA FINANCTO - TAXA INVÁLIDA (VENDOR)")},
      {66, QStringLiteral("DATA DE VENCTO - INVALIDA/FORA DE PRAZO DE OPERAÇÃO (MÍNIMO OU MÁXIMO)")},
      {67, QStringLiteral("VALOR/QTIDADE - VALOR DO TÍTULO/QUANTIDADE DE MOEDA INVÁLIDO")},
      {68, QStringLiteral("CARTEIRA - CARTEIRA INVÁLIDA")},
      {98, QStringLiteral("FLASH INVÁLIDO - REGISTRO MENSAGEM SEM FLASH CADASTRADO OU FLASH INFORMADO DIFERENTE DO "
                          "CADASTRADO")},
      {99, QStringLiteral("FLASH INVÁLIDO - CONTA DE COBRANÇA COM FLASH CADASTRADO E SEM REGISTRO DE MENSAGEM "
                          "CORRESPONDENTE")},
  };
  // The last listed code of the four that the table holds gives the text.
  QString r;
  // Padding makes sure that each of the four two-character slices exists even if the field arrives
  // short. Characters after the eighth are not looked at.
  const QString campo = motivos.leftJustified(8, QLatin1Char(' '));
  for (int i = 0; i < 8; i += 2) {
    const QString texto = TextoDoCodigo(campo.mid(i, 2), textos);
    // A slice without text leaves the earlier result in place. With "03140000", code 14 replaces
    // the text of 03, and the two 00 slices keep it as long as they yield no text. If none of the
    // four has a text, the answer is an empty string.
    if (!texto.isEmpty()) r = texto;
  }
  return r;
}

}  // namespace Cnab341
