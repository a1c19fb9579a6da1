/*
 * Writes the 400-column remittance lines of bank 409 and reads its return lines into the titles of
 * a TRLBRemessa. The shared routines Remessa400 and LerRetorno400 drive the work and call back the
 * functions here that build the header, detail and trailer or fill a title. Fields are known by
 * their columns only, so a builder's widths must always total 400. Translation goes through switch
 * functions and static text tables, and an operation the bank does not take is refused with
 * ErroBoleto.
 */
#include "finance/regras/boleto_cnab_409.h"

#include <QHash>

#include "finance/regras/boleto.h"
#include "finance/regras/boleto_cnab.h"

namespace Cnab409 {

namespace {

using namespace CnabCampos;  // NOLINT: inside this unit's own namespace only

const QString kCodigo409 = QStringLiteral("409");
// Also written in the header, where the bank's name has eight columns; this text fills them
// exactly.
const QString kNome409 = QStringLiteral("UNIBANCO");

// The bank takes these occurrences only; any other is refused rather than
// sent under a code the bank would read as something else.
QString unibancoOcorrencia(const TRLBTitulo& t) {
  switch (t.TipoOcorrencia) {
    case toRemessaRegistrar: return QStringLiteral("01");
    case toRemessaBaixar: return QStringLiteral("02");
    case toRemessaConcederAbatimento: return QStringLiteral("04");
    case toRemessaAlterarVencimento: return QStringLiteral("06");
    case toRemessaProtestar: return QStringLiteral("09");
    // Thrown while unibancoDetalhe is building its line, so no line results for the title.
    // toRemessaCancelarAbatimento, for example, ends here.
    default: throw ErroBoleto(OcorrenciaInvalida(t));
  }
}

// A kind without a code of its own is "99" (others).
QString unibancoEspecie(TEspecieDocumento e) {
  // The "Indicacao" kinds have no case, so edDuplicataMercantialIndicacao goes out as "99"
  // although edDuplicataMercantil is "01".
  switch (e) {
    case edDuplicataMercantil: return QStringLiteral("01");
    case edNotaPromissoria: return QStringLiteral("02");
    case edRecibo: return QStringLiteral("05");
    case edLetraCambio: return QStringLiteral("10");
    case edDuplicataServico: return QStringLiteral("11");
    default: return QStringLiteral("99");
  }
}

QString unibancoCabecalho(const TRLBRemessa& r, const TRLBTitulo& t) {
  const TRLContaBancaria& c = t.Cedente.ContaBancaria;
  // The first title's processing date; a title without one takes the
  // file's date, so the header never carries six zeros.
  const QDate data = t.DataProcessamento.isValid() ? t.DataProcessamento : r.DataArquivo;
  // The pieces must total 400: the fixed text and the word COBRANCA with its blanks reach column
  // 26, the account fields and zeros column 46, the names and bank code column 94, the date column
  // 100, and the last six hold the sequence number.
  return QStringLiteral("01REMESSA01") + CampoA(QStringLiteral("COBRANCA"), 8) + Brancos(7) +
         CampoN(c.CodigoAgencia, 3) + CampoN(c.DigitoAgencia, 1) + CampoN(c.NumeroConta, 6) +
         CampoA(c.DigitoConta, 1) + Zeros(9) + CampoA(t.Cedente.Nome, 30) + CampoN(c.Banco.Codigo(), 3) +
         CampoA(kNome409, 8) + Brancos(7) + Data6(data) + QStringLiteral("01600BPI") + Zeros(286) +
         QStringLiteral("000001");
}

// Appends one title's fields in column order. The statements end at columns 17, 28, 73, 108, 126,
// 147, 156, 192, 218, 264, 349 and 400, so a change in one width shifts every later field unless a
// filler makes up for it.
QString unibancoDetalhe(const TRLBTitulo& t, int sequencia) {
  const TRLContaBancaria& c = t.Cedente.ContaBancaria;
  const TrlEndereco& e = t.Sacado.Endereco;
  QString r = QStringLiteral("1") + CodigoInscricao(t.Cedente.TipoInscricao) + CampoN(t.Cedente.NumeroCPFCGC, 14);
  r += CampoN(c.CodigoAgencia, 3) + CampoN(c.DigitoAgencia, 1) + CampoAZ(c.NumeroConta, 6) + CampoA(c.DigitoConta, 1);
  r += Zeros(9) + CampoA(t.SeuNumero, 25) + CampoAZ(t.NossoNumero, 11);
  // All the instructions share 30 columns, joined by two blanks: two of 14 characters each fill
  // the field exactly, 14 + 2 + 14.
  r += CampoNB(t.Instrucoes.join(QStringLiteral("  ")), 30) + QStringLiteral("R$14") + CampoA(t.Carteira, 1);
  r += unibancoOcorrencia(t) + CampoDocumento(t.NumeroDocumento, 10) + Data6(t.DataVencimento);
  r += Valor(t.ValorDocumento, 13) + CampoN(c.Banco.Codigo(), 3) + QStringLiteral("00000");
  r += unibancoEspecie(t.EspecieDocumento) + Aceite(t.AceiteDocumento) + Data6(t.DataDocumento);
  r += QStringLiteral("0100") + Valor(t.ValorMoraJuros, 13) + Data6(t.DataDesconto) + Valor(t.ValorDesconto, 13);
  r += Valor(t.ValorIOF, 13) + Valor(t.ValorAbatimento, 13);
  r += CodigoInscricao(t.Sacado.TipoInscricao) + CampoN(t.Sacado.NumeroCPFCGC, 14) + CampoA(t.Sacado.Nome, 30);
  r += Zeros(10) + Endereco(e, 40) + CampoA(e.Bairro, 12) + CampoAZ(e.CEP, 8) + CampoA(e.Cidade, 15);
  r += CampoNB(e.Estado, 2) + Brancos(30) + Zeros(10) + QStringLiteral("000") + Numero(sequencia, 6);
  return r;
}

// Codes 6 to 12 are answered by the range test before the switch, so a case added for one of them
// below would never be reached. Codes that neither lists become toRetornoOutrasOcorrencias.
TTipoOcorrencia unibancoTipoRetorno(int codigo) {
  if (codigo >= 6 && codigo <= 12) return toRetornoDadosAlterados;
  switch (codigo) {
    case 1: return toRetornoRegistroConfirmado;
    case 2: case 23: case 24: return toRetornoBaixado;
    case 3: return toRetornoAbatimentoConcedido;
    case 4: return toRetornoAbatimentoCancelado;
    case 5: return toRetornoVencimentoAlterado;
    case 20: return toRetornoTituloEmSer;
    case 21: case 22: return toRetornoLiquidado;
    case 25: return toRetornoProtestado;
    case 26: return toRetornoEncaminhadoACartorio;
    case 27: return toRetornoProtestoSustado;
    case 28: case 29: return toRetornoProtestoOuSustacaoEstornado;
    case 30: return toRetornoDadosAlterados;
    case 31: case 32: return toRetornoDebitoTarifas;
    case 33: return toRetornoBaixaOuLiquidacaoEstornada;
    case 99: return toRetornoRegistroRecusado;
    default: return toRetornoOutrasOcorrencias;
  }
}

// Fills one title from a detail line, with columns counted from 1 and both ends included. What is
// not assigned, such as DataVencimento and EspecieDocumento, stays as it was in the title
// received.
void unibancoDetalheRetorno(const QString& l, TRLBTitulo& t) {
  TRLContaBancaria& c = t.Cedente.ContaBancaria;
  t.Cedente.TipoInscricao = TipoInscricaoDoCodigo(Pos(l, 2, 3));
  t.Cedente.NumeroCPFCGC = Pos(l, 4, 17);
  c.CodigoAgencia = Pos(l, 18, 21);
  c.NumeroConta = Pos(l, 22, 27);
  c.DigitoConta = Pos(l, 28, 28);
  t.SeuNumero = Pos(l, 38, 62);
  t.NossoNumero = Pos(l, 63, 72);
  t.Carteira = Pos(l, 108, 108);
  // Stored before the next two lines, which derive the description and the type from it.
  t.OcorrenciaOriginal = Pos(l, 109, 110);
  t.DescricaoOcorrenciaOriginal = VerificaOcorrenciaOriginal(t.OcorrenciaOriginal);
  t.TipoOcorrencia = unibancoTipoRetorno(LerCodigo(t.OcorrenciaOriginal));
  t.DataOcorrencia = LerData(Pos(l, 111, 116));
  // No credit date is read from the line; the occurrence date stands for it, so it must already be
  // set.
  t.DataCredito = t.DataOcorrencia;
  t.NumeroDocumento = Pos(l, 117, 126);
  t.ValorDocumento = LerValor(Pos(l, 153, 165));
  t.ValorDespesaCobranca = LerValor(Pos(l, 176, 188));
  t.ValorAbatimento = LerValor(Pos(l, 228, 240));
  t.ValorDesconto = LerValor(Pos(l, 241, 253));
  t.ValorMoraJuros = LerValor(Pos(l, 267, 279));
  t.Sacado.Nome = Pos(l, 347, 376);
  // A single two-character reason, so its text is found with one lookup.
  t.MotivoRejeicaoComando = Pos(l, 380, 381);
  t.DescricaoMotivoRejeicaoComando = VerificaMotivoRejeicaoComando(t.MotivoRejeicaoComando);
}

}  // namespace

// Any other layout answers false before linhas is touched.
bool GerarRemessa(TRLBRemessa& remessa, QStringList& linhas) {
  return remessa.LayoutArquivo == laCNAB400 && GerarRemessaCNAB400(remessa, linhas);
}

// Besides the header and detail builders, this bank passes a third one for the closing line,
// because that line carries the file number. The lambdas hold remessa by reference, so they are
// valid only while it exists.
bool GerarRemessaCNAB400(TRLBRemessa& remessa, QStringList& linhas) {
  return Remessa400(
      remessa, linhas, kCodigo409, kNome409,
      [&](const TRLBTitulo& primeiro) { return unibancoCabecalho(remessa, primeiro); }, unibancoDetalhe,
      [&](int sequencia) {
        // 1 + 390 + 3 + 6 columns make the 400, which puts the file number in columns 392 to 394.
        return QStringLiteral("9") + Zeros(390) + Numero(remessa.NumeroArquivo, 3) + Numero(sequencia, 6);
      });
}

// The lambda runs only if LerRetornoPorLargura accepts the width. The true it discards carries no
// information, since failures leave LerRetornoCNAB400 as exceptions.
bool LerRetorno(TRLBRemessa& remessa, const QStringList& linhas) {
  return LerRetornoPorLargura(remessa, linhas, QString(), [&] { LerRetornoCNAB400(remessa, linhas); });
}

// Clears the titles first, so that a file refused by one of the checks leaves none from an earlier
// reading. The lines go to LerRetorno400 only after the checks for an empty return and for the
// width.
bool LerRetornoCNAB400(TRLBRemessa& remessa, const QStringList& linhas) {
  remessa.Titulos.Clear();
  ConfereRetornoVazio(linhas);
  ConfereLargura400(remessa, linhas);
  LerRetorno400({kCodigo409, kNome409, QStringLiteral(" com layout CNAB400"), 392, 394}, remessa, linhas,
                unibancoDetalheRetorno);
  return true;
}

// Gives only the text; the type comes separately from unibancoTipoRetorno, so a new occurrence may
// need a change in both. Each entry must begin with its two-digit code, since the key is taken
// from it.
QString VerificaOcorrenciaOriginal(const QString& codigo) {
  static const char* const textos[] = {
      "02-ENTRADA CONFIRMADA",
      "03-ENTRADA REJEITADA",
      "06-LIQUIDAÇÃO NORMAL",
      "07-LIQUIDAÇÃO POR CONTA",
      "08-LIQUIDAÇÃO POR SALDO",
      "09-BAIXADO AUTOMATICAMENTE",
      "10-BAIXADO CONFORME INSTRUÇÃO",
      "12-ABATIMENTO CONCEDIDO",
      "14-VENCIMENTO ALTERADO",
      "16-SEU NUMERO ALTERADO",
      "18-DESPESA DE PROTESTO EFETIVADO",
      "19-DESPESA DE SUSTAÇÃO DE TÍTULO",
      "20-DESPESA COM ENTRADA EM CARTÓRIO",
      "21-SOLICITAÇÃO DE SUSTAÇÃO CONFIRMADA",
      "22-ENTRADA POR TRANSFERÊNCIA",
      "23-EMISSÇO DE CARTA DE PROTESTO",
      "30-BAIXA POR TRANSFERÉNCIA",
      "31-SUSTAÇÃO EFETIVADA",
      "33-PEDIDO DE PROTESTO CONFIRMADO",
      "34-INÍCIO DO PROCESSO DE PROTESTO",
      "35-TARIFA DE SUSTAÇÃO DE PROTESTO",
      "36-TARIFA DE PROTESTO",
      "37-TARIFA DE PERMANÊNCIA EM CARTEIRA",
      "38-TARIFA DE REAPRESENTAÇÃO",
      "39-TARIFA DE GARANTIA DE CRÉDITO",
      "41-ENTRADA EM CARTÓRIO CONFIRMADA",
      "45-DÉBITO DE TARIFA ACUMULADA",
      "77-INSTRUÇÃO REJEITADA",
      "86-PAGAMENTO INFORMATIVO",
      "87-PAGAMENTO PARCIAL INFORMATIVO",
      "88-PAGAMENTO APÓS BAIXA INFORMATIVO",
      "89-TÍTULO PAGO EM CARTÓRIO INFORMATIVO",
      "98-PAGAMENTO APÓS BAIXA",
      "99-PAGAMENTO EM CARTÓRIO",
  };
  // Built once, on the first call, and shared by all later ones.
  static const QHash<int, QString> porCodigo = TabelaPorCodigo(textos);
  return TextoDoCodigo(codigo, porCodigo);
}

// Works like the occurrence lookup but with a table of its own, because the same number has
// another meaning here: 08 is an invalid NossoNumero as a reason and a settlement as an
// occurrence.
QString VerificaMotivoRejeicaoComando(const QString& codigo) {
  static const char* const textos[] = {
      "05-Tipo de transação / código do movimento inválido",
      "07-Agência / conta e dígito inválido",
      "08-Nosso número inválido",
      "09-Nosso número duplicado",
      "10-Carteira inválida",
      "11-Forma de cadastramento do título inválida (Cliente não é troca de fitas)",
      "12-Tipo de documento inválido",
      "13-Identificação de emissão de bloqueto inválido",
      "15-Características cobrança incompatível",
      "16-Data de vencimento inválida",
      "18-Vencimento fora do prazo de operação",
  };
  static const QHash<int, QString> porCodigo = TabelaPorCodigo(textos);
  return TextoDoCodigo(codigo, porCodigo);
}

}  // namespace Cnab409
