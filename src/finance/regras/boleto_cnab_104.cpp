/*
 * Builds the lines of a remittance from the titles of a TRLBRemessa and turns the lines of a
 * return back into titles, for two record layouts. On the way out the first title supplies the
 * assignor for the headers, and each title then yields its own detail records, numbered in order.
 * On the way back the header is checked before any title is added, occurrence codes become
 * TTipoOcorrencia values, and a rejection text is looked up only for refusals. Both readers empty
 * the title list first, so a refused return leaves no titles from an earlier one. Records are
 * plain concatenations of fixed-width fields, so changing one width shifts every column after it.
 */
#include "finance/regras/boleto_cnab_104.h"

#include <QHash>

#include "finance/regras/boleto.h"
#include "finance/regras/boleto_cnab.h"
#include "finance/regras/boleto_codigo.h"

namespace Cnab104 {

namespace {

using namespace CnabCampos;  // NOLINT: inside this unit's own namespace only

// The code opens each CNAB 240 line written here and is what the CNAB 240 reader compares with
// columns 1 to 3. The name goes to the shared checks and into messages; the records spell the
// bank's name with literals of their own, so rewording this one does not change the headers built
// here.
const QString kCodigo104 = QStringLiteral("104");
const QString kNome104 = QStringLiteral("Caixa Econ. Federal");

// The kind codes of the CNAB 240 file: FEBRABAN's, with the insurance
// policy as "20".
QString cefEspecie240(TEspecieDocumento e) {
  // Only the insurance policy is handled here; every other kind takes the shared table's code. The
  // result has to stay two characters wide, since segment P places it in columns 107 and 108.
  return e == edApoliceSeguro ? QStringLiteral("20") : Especie240(e);
}

// The digit is computed from agency and account each time, not taken from a field of the account.
QString cefDigitoConta(const TRLContaBancaria& c) { return DigitoAgenciaConta(c.CodigoAgencia, c.NumeroConta); }

// Agency, its digit, account, its digit and the agency-and-account digit.
QString cefConta240(const TRLContaBancaria& c) {
  // The block is 20 columns wide (5 + 1 + 12 + 1 + 1) and is shared by both headers and segment P.
  // In the file header it fills columns 53 to 72, and cefCedente240 reads the first four parts
  // back from 53 to 71, so a new width here has to be matched there.
  return CampoN(c.CodigoAgencia, 5) + CampoN(c.DigitoAgencia, 1) + CampoN(c.NumeroConta, 12) +
         CampoN(c.DigitoConta, 1) + cefDigitoConta(c);
}

QString cefCabecalhoArquivo240(const TRLBRemessa& r, const TRLBTitulo& t) {
  // The assignor comes from the title passed in, which is the first of the remittance. The "1"
  // written after the bank's name lands in column 143; a return carries "2" there, and that is how
  // LerRetornoCNAB240 tells the two apart.
  const TRLContaBancaria& c = t.Cedente.ContaBancaria;
  // The model's file date carries no time of day.
  return kCodigo104 + QStringLiteral("00000") + Brancos(9) + DigitoInscricao240(t.Cedente.TipoInscricao, false) +
         CampoN(t.Cedente.NumeroCPFCGC, 14) + CampoN(t.Cedente.CodigoCedente, 16) + Brancos(4) + cefConta240(c) +
         CampoA(t.Cedente.Nome, 30) + CampoA(QStringLiteral("CAIXA ECONOMICA FEDERAL"), 30) + Brancos(10) +
         QStringLiteral("1") + Data8(r.DataArquivo) + Zeros(6) + Numero(r.NumeroArquivo, 6) +
         QStringLiteral("03000000") + Brancos(20) +
         (r.TipoMovimento == tmRemessaTeste ? CampoA(QStringLiteral("REMESSA-TESTE"), 20) : Brancos(20)) +
         Brancos(29);
}

QString cefCabecalhoLote240(const TRLBRemessa& r, const TRLBTitulo& t) {
  const TRLContaBancaria& c = t.Cedente.ContaBancaria;
  // The document number takes 15 columns here against 14 in the file header, so everything after
  // it sits one column further right. The file number falls in columns 184 to 191 and the date in
  // 192 to 199, the same places LerRetornoCNAB240 reads in a return's batch header.
  return kCodigo104 + QStringLiteral("00011R0100020 ") + DigitoInscricao240(t.Cedente.TipoInscricao, false) +
         CampoN(t.Cedente.NumeroCPFCGC, 15) + CampoN(t.Cedente.CodigoCedente, 16) + Brancos(4) + cefConta240(c) +
         CampoA(t.Cedente.Nome, 30) + Brancos(80) + Numero(r.NumeroArquivo, 8) + Data8(r.DataArquivo) + Brancos(41);
}

QString cefSegmentoP(const TRLBTitulo& t, int registro) {
  const TRLContaBancaria& c = t.Cedente.ContaBancaria;
  // Both results may be empty, which line building below treats as "no protest" and "no
  // write-off". The limits 99 and 999 match the two and three digits the day counts have in the
  // record.
  const auto protesto = DiasAposVencimento(kCodigo104, kNome104, t, t.DataProtesto, 99, QStringLiteral("protesto"));
  const auto baixa = DiasAposVencimento(kCodigo104, kNome104, t, t.DataBaixa, 999, QStringLiteral("baixa"));
  QString r = kCodigo104 + QStringLiteral("00013") + Numero(registro, 5) + QStringLiteral("P ") + Movimento240(t);
  // The account block is that of this title, not of the first one as in the headers. With two
  // columns from Emissao240, the fields on this line end at column 62.
  r += cefConta240(c) + Brancos(9) + CampoN(t.NossoNumero, 11) + QStringLiteral("111") + Emissao240(t.EmissaoBoleto);
  r += CampoN(t.SeuNumero, 11) + Brancos(4) + Data8(t.DataVencimento) + Valor(t.ValorDocumento, 15);
  r += Zeros(5) + Brancos(1) + cefEspecie240(t.EspecieDocumento) + Aceite(t.AceiteDocumento) + Data8(t.DataDocumento);
  // Interest and discount have the same shape, a code, a date and an amount, 24 columns each. The
  // last argument differs between them, so the two calls are not interchangeable.
  r += GrupoValor240(t.ValorMoraJuros, t.DataMoraJuros, QStringLiteral("4"));
  r += GrupoValor240(t.ValorDesconto, t.DataDesconto, QStringLiteral("0"));
  r += Valor(t.ValorIOF, 15) + Valor(t.ValorAbatimento, 15) + CampoA(t.SeuNumero, 25);
  // Each branch yields the same width, three columns for protest and four for write-off, so the
  // record stays at 240. Protest after 5 days gives "105" and none gives "300"; write-off after 30
  // days gives "1030" and none gives "2000".
  r += protesto ? QStringLiteral("1") + Numero(*protesto, 2) : QStringLiteral("300");
  r += baixa ? QStringLiteral("1") + Numero(*baixa, 3) : QStringLiteral("2000");
  r += QStringLiteral("09") + Brancos(11);
  return r;
}

QString cefSegmentoQ(const TRLBTitulo& t, int registro) {
  const TrlEndereco& e = t.Sacado.Endereco;
  // The record number is the one after the title's segment P, and the movement code is the same as
  // in P, so the two lines read as one group.
  QString r = kCodigo104 + QStringLiteral("00013") + Numero(registro, 5) + QStringLiteral("Q ") + Movimento240(t);
  r += DigitoInscricao240(t.Sacado.TipoInscricao, true) + CampoN(t.Sacado.NumeroCPFCGC, 15);
  r += CampoA(t.Sacado.Nome, 40) + Endereco(e, 40) + CampoA(e.Bairro, 15) + CampoAZ(e.CEP, 8);
  r += CampoA(e.Cidade, 15) + CampoNB(e.Estado, 2) + QStringLiteral("0") + Zeros(15) + Brancos(71);
  return r;
}

QString cefCabecalho400(const TRLBRemessa& r, const TRLBTitulo& t) {
  const TRLContaBancaria& c = t.Cedente.ContaBancaria;
  // The file number is written in columns 390 to 394, just before the record number "000001" that
  // ends the line. LerRetornoCNAB400 passes those same two columns to the shared reader.
  return QStringLiteral("01REMESSA01") + CampoA(QStringLiteral("COBRANCA"), 15) + CampoN(c.CodigoAgencia, 4) +
         CampoN(c.NumeroConta, 11) + CampoA(c.DigitoConta, 1) + Brancos(4) + CampoA(t.Cedente.Nome, 30) +
         CampoN(c.Banco.Codigo(), 3) + CampoA(QStringLiteral("C ECON FEDERAL"), 15) + Data6(r.DataArquivo) +
         Brancos(289) + Numero(r.NumeroArquivo, 5) + QStringLiteral("000001");
}

QString cefDetalhe400(const TRLBTitulo& t, int sequencia) {
  const TRLContaBancaria& c = t.Cedente.ContaBancaria;
  const TrlEndereco& e = t.Sacado.Endereco;
  QStringList instrucoes;
  // Trimming first keeps blanks at the ends of a line from using up the 30 columns the
  // instructions share. With two blanks between lines, a first instruction of 20 characters leaves
  // 8 columns for the second, and whatever goes beyond does not fit the field.
  for (const QString& linha : t.Instrucoes) instrucoes << linha.trimmed();
  QString r = QStringLiteral("1") + CodigoInscricao(t.Cedente.TipoInscricao) + CampoN(t.Cedente.NumeroCPFCGC, 14);
  r += CampoN(c.CodigoAgencia, 4) + CampoN(c.NumeroConta, 11) + CampoA(c.DigitoConta, 1) + Brancos(2);
  // SeuNumero goes out twice: 25 columns wide at 38 to 62, and 10 wide at 111 to 120. The wide one
  // is what cefDetalheRetorno400 reads back.
  r += QStringLiteral("00") + CampoA(t.SeuNumero, 25) + CampoN(t.NossoNumero, 10);
  r += CampoN(t.CalcularDigitoNossoNumero(), 1) + Brancos(3) + CampoA(instrucoes.join(QStringLiteral("  ")), 30);
  r += CampoN(t.Carteira, 2) + QStringLiteral("01") + CampoA(t.SeuNumero, 10) + Data6(t.DataVencimento);
  r += Valor(t.ValorDocumento, 13) + CampoN(c.Banco.Codigo(), 3) + QStringLiteral("0000009N");
  // The 58 zeros cover columns 161 to 218 and keep the payer's block starting at 219.
  r += Data6(t.DataDocumento) + Brancos(4) + Zeros(58);
  r += CodigoInscricao(t.Sacado.TipoInscricao) + CampoN(t.Sacado.NumeroCPFCGC, 14) + CampoA(t.Sacado.Nome, 40);
  r += Endereco(e, 40) + CampoA(e.Bairro, 12) + CampoAZ(e.CEP, 8) + CampoA(e.Cidade, 15) + CampoNB(e.Estado, 2);
  // The record number is the only part that depends on the position in the file; it fills the last
  // six columns, 395 to 400.
  r += Zeros(16) + Brancos(22) + QStringLiteral("00001") + Numero(sequencia, 6);
  return r;
}

// ---------------------------------------------------------------------------
// Returns

TTipoOcorrencia cefTipoRetorno240(int codigo) {
  // These numbers hold for the 240-column layout only. Code 2 is a confirmed entry here but a
  // write-off in cefTipoRetorno400, so the two tables cannot be merged. Codes 3 and 30 refuse an
  // entry and 26 refuses a command, and those are the ones that lead cefSegmentoT to a rejection
  // text. Codes not listed still produce a title, under toRetornoOutrasOcorrencias.
  switch (codigo) {
    case 2: return toRetornoRegistroConfirmado;
    case 3: case 30: return toRetornoRegistroRecusado;
    case 6: case 17: return toRetornoLiquidado;
    case 9: return toRetornoBaixado;
    case 12: return toRetornoRecebimentoInstrucaoConcederAbatimento;
    case 13: return toRetornoRecebimentoInstrucaoCancelarAbatimento;
    case 14: return toRetornoRecebimentoInstrucaoAlterarVencimento;
    case 19: return toRetornoRecebimentoInstrucaoProtestar;
    case 20: return toRetornoRecebimentoInstrucaoSustarProtesto;
    case 23: return toRetornoEncaminhadoACartorio;
    case 24: return toRetornoRetiradoDeCartorio;
    case 25: return toRetornoProtestado;
    case 26: return toRetornoComandoRecusado;
    case 27: return toRetornoRecebimentoInstrucaoAlterarDados;
    case 28: return toRetornoDebitoTarifas;
    case 36: return toRetornoRecebimentoInstrucaoConcederDesconto;
    case 37: return toRetornoRecebimentoInstrucaoCancelarDesconto;
    case 43: return toRetornoProtestoOuSustacaoEstornado;
    case 44: return toRetornoBaixaOuLiquidacaoEstornada;
    case 45: return toRetornoDadosAlterados;
    default: return toRetornoOutrasOcorrencias;
  }
}

TTipoOcorrencia cefTipoRetorno400(int codigo) {
  // The range is tested before the switch, so a case for 6 to 12 added below would never be
  // reached. Of the codes in this table only 99 counts as a refusal for cefRecusado.
  if (codigo >= 6 && codigo <= 12) return toRetornoDadosAlterados;
  switch (codigo) {
    case 1: return toRetornoRegistroConfirmado;
    case 2: return toRetornoBaixado;
    case 3: return toRetornoAbatimentoConcedido;
    case 4: return toRetornoAbatimentoCancelado;
    case 5: return toRetornoVencimentoAlterado;
    case 20: return toRetornoTituloEmSer;
    case 21: return toRetornoLiquidado;
    case 22: return toRetornoLiquidadoEmCartorio;
    case 23: return toRetornoBaixadoPorDevolucao;
    case 24: return toRetornoBaixadoFrancoPagamento;
    case 25: return toRetornoBaixaPorProtesto;
    case 26: return toRetornoEncaminhadoACartorio;
    case 27: return toRetornoProtestoSustado;
    case 28: case 29: return toRetornoProtestoOuSustacaoEstornado;
    case 30: return toRetornoDadosAlterados;
    case 31: return toRetornoManutencaoTituloVencido;
    case 32: return toRetornoDebitoTarifas;
    case 33: return toRetornoBaixaOuLiquidacaoEstornada;
    case 99: return toRetornoRegistroRecusado;
    default: return toRetornoOutrasOcorrencias;
  }
}

bool cefRecusado(TTipoOcorrencia tipo) {
  // Both refusals count, that of the entry and that of a later command. A new refusal type has to
  // be added here, or its titles will come back without a rejection text.
  return tipo == toRetornoRegistroRecusado || tipo == toRetornoComandoRecusado;
}

TTipoInscricao cefInscricao240(const QString& digito) {
  if (digito == QLatin1String("1")) return tiPessoaFisica;
  if (digito == QLatin1String("2")) return tiPessoaJuridica;
  // A blank or any other character ends up here instead of stopping the read.
  return tiOutro;
}

QString cefMotivo(const QString& codigo, const QHash<int, QString>& textos) {
  // The lookup is by number, so leading zeros do not matter: "008" finds the text of code 8.
  // QHash::value gives an empty string for a missing key, which selects the general text with the
  // code as it was read; in the CNAB 240 table "04" has no entry and reads "04 - Outros motivos".
  const QString texto = textos.value(LerCodigo(codigo));
  return texto.isEmpty() ? codigo + QStringLiteral(" - Outros motivos") : texto;
}

// The assignor of a CNAB 240 return, from its file header.
void cefCedente240(const QString& h, TRLBTitulo& t) {
  // The segments are read without the assignor, so the header's data is copied into every title.
  // Column 72, the combined digit that cefConta240 writes, is not read.
  TRLContaBancaria& c = t.Cedente.ContaBancaria;
  t.Cedente.TipoInscricao = cefInscricao240(Pos(h, 18, 18));
  t.Cedente.NumeroCPFCGC = Pos(h, 19, 32);
  t.Cedente.CodigoCedente = Pos(h, 33, 47);
  t.Cedente.DigitoCodigoCedente = Pos(h, 48, 48);
  c.Banco.SetCodigo(Pos(h, 1, 3));
  c.CodigoAgencia = Pos(h, 53, 57);
  c.DigitoAgencia = Pos(h, 58, 58);
  c.NumeroConta = Pos(h, 59, 70);
  c.DigitoConta = Pos(h, 71, 71);
  t.Cedente.Nome = Pos(h, 73, 102).trimmed();
}

void cefSegmentoT(const QString& l, TRLBTitulo& t) {
  t.OcorrenciaOriginal = Pos(l, 16, 17);
  t.TipoOcorrencia = cefTipoRetorno240(LerCodigo(t.OcorrenciaOriginal));
  // Only the first code, in columns 214 and 215, is looked up. For other occurrences the text is
  // set to empty, so whatever those columns hold is not shown as a rejection.
  t.MotivoRejeicaoComando = cefRecusado(t.TipoOcorrencia) ? MotivoRejeicao240(Pos(l, 214, 215)) : QString();
  t.NossoNumero = Pos(l, 47, 56);
  t.SeuNumero = Pos(l, 59, 69);
  // The due date may be missing, hence the optional reader. The face value comes from this
  // segment, while the discount, interest and other amounts come from segment U.
  t.DataVencimento = LerData8Opcional(Pos(l, 74, 81));
  t.ValorDocumento = LerValor(Pos(l, 82, 96));
  t.Sacado.TipoInscricao = cefInscricao240(Pos(l, 133, 133));
  t.Sacado.NumeroCPFCGC = Pos(l, 135, 148);
  t.Sacado.Nome = Pos(l, 149, 188).trimmed();
  t.ValorDespesaCobranca = LerValor(Pos(l, 199, 213));
}

void cefSegmentoU(const QString& l, TRLBTitulo& t) {
  // Every field here replaces a value of the title that cefSegmentoT has just filled, and none of
  // them overlaps with what that segment sets. Occurrence and credit dates exist only in this
  // segment.
  t.ValorMoraJuros = LerValor(Pos(l, 18, 32));
  t.ValorDesconto = LerValor(Pos(l, 33, 47));
  t.ValorAbatimento = LerValor(Pos(l, 48, 62));
  t.ValorIOF = LerValor(Pos(l, 63, 77));
  t.ValorOutrasDespesas = LerValor(Pos(l, 108, 122));
  t.ValorOutrosCreditos = LerValor(Pos(l, 123, 137));
  t.DataOcorrencia = LerData8Opcional(Pos(l, 138, 145));
  t.DataCredito = LerData8Opcional(Pos(l, 146, 153));
}

void cefDetalheRetorno400(const QString& l, TRLBTitulo& t) {
  TRLContaBancaria& c = t.Cedente.ContaBancaria;
  t.Cedente.TipoInscricao = TipoInscricaoDoCodigo(Pos(l, 2, 3));
  t.Cedente.NumeroCPFCGC = Pos(l, 4, 17);
  c.CodigoAgencia = Pos(l, 18, 21);
  c.NumeroConta = Pos(l, 22, 32);
  c.DigitoConta = Pos(l, 33, 33);
  // These are the columns where cefDetalhe400 writes SeuNumero, so the number sent with the title
  // comes back in NumeroDocumento. In a CNAB 240 return it is SeuNumero that gets filled.
  t.NumeroDocumento = Pos(l, 38, 62);
  t.NossoNumero = Pos(l, 63, 72);
  t.Carteira = Pos(l, 107, 108);
  t.OcorrenciaOriginal = Pos(l, 109, 110);
  t.TipoOcorrencia = cefTipoRetorno400(LerCodigo(t.OcorrenciaOriginal));
  // The rejection code has three columns here against two in the CNAB 240 file; the numeric lookup
  // in cefMotivo makes the extra leading zero harmless.
  t.MotivoRejeicaoComando = cefRecusado(t.TipoOcorrencia) ? MotivoRejeicao400(Pos(l, 80, 82)) : QString();
  t.DataOcorrencia = LerDataOpcional(Pos(l, 111, 116));
  t.ValorDocumento = LerValor(Pos(l, 153, 165));
  t.ValorDespesaCobranca = LerValor(Pos(l, 176, 188));
  t.ValorIOF = LerValor(Pos(l, 215, 227));
  t.ValorAbatimento = LerValor(Pos(l, 228, 240));
  t.ValorDesconto = LerValor(Pos(l, 241, 253));
  t.ValorMoraJuros = LerValor(Pos(l, 267, 279));
  t.ValorOutrosCreditos = LerValor(Pos(l, 280, 292));
  t.DataCredito = LerDataOpcional(Pos(l, 294, 299));
}

void cefConfereRetornoVazio(const QStringList& linhas, qsizetype minimo) {
  // The caller gives the smallest line count it accepts. For CNAB 240 it is 4, the two headers and
  // two trailers, so a return without titles passes and gives an empty list. For CNAB 400 it is 3,
  // which takes one line between header and trailer.
  if (linhas.size() < minimo) throw ErroBoleto(QStringLiteral("O retorno está vazio. Não há dados para processar"));
}

}  // namespace

QString DigitoAgenciaConta(const QString& agencia, const QString& conta) {
  // Both parts are padded before they are joined, because the weights of modulo 11 depend on each
  // digit's position. Agency 123 and account 4567 are computed over "00123000000004567", always 17
  // digits.
  return Modulo11(CampoN(agencia, 5) + CampoN(conta, 12));
}

bool GerarRemessa(TRLBRemessa& remessa, QStringList& linhas) {
  switch (remessa.LayoutArquivo) {
    case laCNAB240: return GerarRemessaCNAB240(remessa, linhas);
    case laCNAB400: return GerarRemessaCNAB400(remessa, linhas);
    // Nothing is cleared on this path, so linhas keeps what the caller had in it; the answer has
    // to be checked before the lines are used.
    default: return false;
  }
}

bool GerarRemessaCNAB240(TRLBRemessa& remessa, QStringList& linhas) {
  // Lines are appended as the titles are processed. If a check throws part way through, linhas
  // holds an incomplete file, so it is only usable after a true answer.
  linhas.clear();
  ConfereTitulos(remessa);
  // The reference needs at least one title, so ConfereTitulos has to run before it.
  const TRLBTitulo& primeiro = *remessa.Titulos.Items(0);
  ConfereBanco240(kCodigo104, kNome104, primeiro);
  linhas << cefCabecalhoArquivo240(remessa, primeiro) << cefCabecalhoLote240(remessa, primeiro);
  for (int i = 0; i < remessa.Titulos.Count(); ++i) {
    const TRLBTitulo& t = *remessa.Titulos.Items(i);
    ConfereBanco240(kCodigo104, kNome104, t);
    // Records are numbered through the batch, two per title: the first title gets 1 and 2, the
    // second 3 and 4.
    linhas << cefSegmentoP(t, 2 * i + 1) << cefSegmentoQ(t, 2 * i + 2);
  }
  // The batch trailer counts the lines written so far (2N + 2); the file
  // trailer the whole file (2N + 4).
  linhas << kCodigo104 + QStringLiteral("00015") + Brancos(9) + Numero(linhas.size(), 6) + Zeros(23) + Brancos(23) +
                Zeros(23) + Brancos(148);
  // The batch trailer is already in the list and the + 1 is this line itself: 7 + 1 = 8 for two
  // titles. The "000001" is the number of batches, one per file.
  linhas << kCodigo104 + QStringLiteral("99999") + Brancos(9) + QStringLiteral("000001") +
                Numero(linhas.size() + 1, 6) + Brancos(211);
  return true;
}

bool GerarRemessaCNAB400(TRLBRemessa& remessa, QStringList& linhas) {
  // The header callback captures the remittance for its date and file number; the detail function
  // needs only the title and its sequence number, so it is passed as it is.
  return Remessa400(
      remessa, linhas, kCodigo104, kNome104,
      [&](const TRLBTitulo& primeiro) { return cefCabecalho400(remessa, primeiro); }, cefDetalhe400);
}

bool LerRetorno(TRLBRemessa& remessa, const QStringList& linhas) {
  // The order of the callbacks matters: the 400-column reader comes first, the 240-column one
  // second.
  return LerRetornoPorLargura(
      remessa, linhas, QString(), [&] { LerRetornoCNAB400(remessa, linhas); },
      [&] { LerRetornoCNAB240(remessa, linhas); });
}

bool LerRetornoCNAB240(TRLBRemessa& remessa, const QStringList& linhas) {
  remessa.Titulos.Clear();
  cefConfereRetornoVazio(linhas, 4);
  const QString& h = linhas.first();
  // The header must be exactly 240 wide and is not padded, unlike the lines after it. The layout
  // is set to laOutro before the throw, so the remittance does not keep claiming a layout that was
  // not read.
  if (h.size() != 240) {
    remessa.LayoutArquivo = laOutro;
    throw ErroBoleto(QStringLiteral("Tamanho de registro diferente de 240 bytes. Tamanho = %1 bytes").arg(h.size()));
  }
  remessa.LayoutArquivo = laCNAB240;
  if (Pos(h, 143, 143) != QLatin1String("2"))
    throw ErroBoleto(remessa.NomeArquivo +
                     QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB240"));
  if (Pos(h, 1, 3) != kCodigo104)
    throw ErroBoleto(
        QStringLiteral("Este não é um retorno de cobrança do banco %1 - %2").arg(kCodigo104, kNome104));
  if (Pos(h, 8, 8) != QLatin1String("0"))
    throw ErroBoleto(QStringLiteral(
        "Este não é um registro HEADER válido para arquivo de retorno de cobrança com layout CNAB240"));
  // Padding restores trailing blanks that may have been cut from the line, so the fixed columns
  // below can be taken from it.
  const QString lote = linhas.at(1).leftJustified(240, QLatin1Char(' '));
  if (Pos(lote, 9, 11) != QLatin1String("T01"))
    throw ErroBoleto(QStringLiteral("Este não é um lote de retorno de cobrança"));
  remessa.DataArquivo = LerData8Opcional(Pos(lote, 192, 199));
  const QString numero = Pos(lote, 184, 191).trimmed();
  // A blank file number becomes 0 without going through LerCodigo.
  remessa.NumeroArquivo = numero.isEmpty() ? 0 : LerCodigo(numero);
  // A group is a segment T and, when it follows, its segment U; any other
  // line is passed over. Each group fills a fresh title, so a T without its
  // U carries no amounts of the group before.
  const qsizetype fim = linhas.size() - 2;
  for (qsizetype i = 2; i < fim; ++i) {
    const QString l = linhas.at(i).leftJustified(240, QLatin1Char(' '));
    if (Pos(l, 14, 14) != QLatin1String("T")) continue;
    TRLBTitulo t;
    cefCedente240(h, t);
    cefSegmentoT(l, t);
    // The bound keeps the look-ahead off the trailers. The ++i below consumes the U line; only a U
    // directly after its T is used, so for T, U, T, T, U three titles result and the second has no
    // amounts.
    if (i + 1 < fim && Pos(linhas.at(i + 1), 14, 14) == QLatin1String("U"))
      cefSegmentoU(linhas.at(++i).leftJustified(240, QLatin1Char(' ')), t);
    remessa.Titulos.AdicionarCopia(t);
  }
  return true;
}

bool LerRetornoCNAB400(TRLBRemessa& remessa, const QStringList& linhas) {
  remessa.Titulos.Clear();
  cefConfereRetornoVazio(linhas, 3);
  // The widths are checked before the shared reader starts cutting fields by column.
  ConfereLargura400(remessa, linhas);
  Retorno400 banco{kCodigo104, kNome104, QStringLiteral(" com layout CNAB400"), 390, 394};
  // The flag goes with cefDetalheRetorno400, which reads both of its dates with the optional
  // reader.
  banco.DataOpcional = true;
  LerRetorno400(banco, remessa, linhas, cefDetalheRetorno400);
  return true;
}

QString MotivoRejeicao240(const QString& codigo) {
  static const char* const textos[] = {
      "01 - Codigo do banco invalido",
      "02 - Código do registro invalido",
      "03 - Código do segmento invalido",
      "05 - Código de movimento invalido",
      "06 - Tipo/numero de inscricao do cedente invalidos",
      "07 - Agência/Conta/DV invalido",
      "08 - Nosso numero invalido",
      "09 - Nosso numero duplicado",
      "10 - Carteira invalida",
      "11 - Forma de cadastramento do titulo invalido",
      "12 - Tipo de documento invalido",
      "13 - Identificacao da emissao do bloqueto invalida",
      "14 - Identificacao da distribuicao do bloqueto invalida",
      "15 - Caracteristicas da cobrança incompativeis",
      "16 - Data de vencimento invalida",
      "20 - Valor do titulo invalido",
      "21 - Especie do titulo invalida",
      "23 - Aceite invalido",
      "24 - Data da emissao invalida",
      "26 - Codigo de juros de mora invalido",
      "27 - Valor/Taxa de juros de mora invalido",
      "28 - Codigo do desconto invalido",
      "29 - Valor do desconto maior ou igual ao valor do titulo",
      "30 - Desconto a conceder nao confere",
      "32 - Valor do IOF invalido",
      "33 - Valor do abatimento invalido",
      "37 - Codigo para protesto invalido",
      "38 - Prazo para protesto invalido",
      "40 - Titulo com ordem de protesto emitida",
      "42 - Codigo para baixa/devolucao invalido",
      "43 - Prazo para baixa/devolucao invalido",
      "44 - Codigo da moeda invalido",
      "45 - Nome do sacado nao informado",
      "46 - Tipo/numero de inscricao do sacado invalidos",
      "47 - Endereco do sacado não informado",
      "48 - CEP invalido",
      "49 - CEP sem praca de cobranca (nao localizado)",
      "52 - Unidade da federacao invalida",
      "53 - Tipo/numero de inscricao do sacador/avalista invalidos",
      "57 - Codigo da multa invalido",
      "58 - Data da multa invalida",
      "59 - Valor/Percentual da multa invalido",
      "60 - Movimento para titulo nao cadastrado",
      "61 - Agencia cobradora invalida",
      "62 - Tipo de impressao invalido",
      "63 - Entrada para titulo ja cadastrado",
      "68 - Movimentacao invalida para o titulo",
      "69 - Alteracao de dados invalida",
      "70 - Apelido do cliente nao cadastrado",
      "71 - Erro na composição do arquivo",
      "72 - Lote de servico invalido",
      "73 - Codigo do cedente invalido",
      "74 - Cedente nao pertence a cobranca eletronica/apelido nao confere com cedente",
      "75 - Nome da empresa invalido",
      "76 - Nome do banco invalido",
      "77 - Codigo da remessa invalido",
      "78 - Data/Hora de geracao do arquivo invalida",
      "79 - Numero sequencial do arquivo invalido",
      "80 - Numero da versao do Layout do arquivo/lote invalido",
      "81 - Literal 'REMESSA-TESTE' valida somente para fase de testes",
      "82 - Literal 'REMESSA-TESTE' obrigatorio para fase de testes",
      "83 - Tipo/numero de inscricao da empresa invalidos",
      "84 - Tipo de operacao invalido",
      "85 - Tipo de servico invalido",
      "86 - Forma de lancamento invalido",
      "87 - Numero da remessa invalido",
      "88 - Numero da remessa menor/igual que da remessa anterior",
      "89 - Lote de servico divergente",
      "90 - Numero sequencial do registro invalido",
      "91 - Erro na sequência de segmento do registro detalhe",
      "92 - Código de movimento divergente entre grupo de segmentos",
      "93 - Quantidade de registros no lote invalido",
      "94 - Quantidade de registros no lote divergente",
      "95 - Quantidade de lotes do arquivo invalido",
      "96 - Quantidade de lotes no arquivo divergente",
      "97 - Quantidade de registros no arquivo invalido",
      "98 - Quantidade de registros no arquivo divergente",
  };
  // Built once, on the first call, and keyed by the number that starts each text. A new reason
  // needs only its line in the list, with its code in front.
  static const QHash<int, QString> porCodigo = TabelaPorCodigo(textos);
  return cefMotivo(codigo, porCodigo);
}

QString MotivoRejeicao400(const QString& codigo) {
  static const char* const textos[] = {
      "01 - Movimento sem Cedente Correspondente",
      "02 - Movimento sem Titulo Correspondente",
      "08 - Movimento para Titulo já com Movimentacao no dia",
      "09 - Nosso Numero nao Pertence ao Cedente",
      "10 - Inclusao de Titulo ja Existente",
      "12 - Movimento  Duplicado",
      "13 - Entrada Invalida para Cobranca Caucionada (Cedente nao possui conta Caucao)",
      "20 - CEP do Sacado nao Encontrado (Nao foi possivel a Determinacao da Agencia Cobradora para o Titulo)",
      "21 - Agencia Cobradora nao Encontrada (Agencia Designada para Cobradora nao Cadastrada no Sistema)",
      "45 - Data de Vencimento com prazo mais de 1 ano",
      "49 - Movimento Invalido para Titulo Baixado/Liquidado",
      "50 - Movimento Invalido para Titulo Protestado",
      "54 - Faixa de CEP da Agencia Cobradora nao Abrange CEP do Sacado",
      "55 - Titulo ja com Opcao de Devolucao",
      "56 - Processo de Protesto em Andamento",
      "57 - Titulo ja com Opcao de Protesto",
      "58 - Processo de Devolucao em Andamento",
      "59 - Novo Prazo p/ Protesto/ Devolucao Invalido",
      "76 - Alteracao de Prazo de Protesto Invalida",
      "77 - Alteracao de  Prazo  de  Devolução  Inválida",
      "81 - CEP  do  Sacado  Inválido",
      "82 - CGC/CPF  do  Sacado  Inválido  (Dígito  não  Confere)",
  };
  // Kept apart from the CNAB 240 list because the same number means something else: 20 is an
  // invalid title value there and a payer's CEP not found here.
  static const QHash<int, QString> porCodigo = TabelaPorCodigo(textos);
  return cefMotivo(codigo, porCodigo);
}

}  // namespace Cnab104
