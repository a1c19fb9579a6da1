/*
 * Builds remittance lines and reads return lines for the banks described by a Banco. The
 * remittance's layout selects the writer, and in the 240 entry point the bank itself selects
 * between two record formats. The writers take the file-wide data from the first title, then turn
 * each title into one detail record or, for bank 001's 240 layout, two segments. Fields are
 * appended in position order, either fitted to their width by helpers or checked beforehand and
 * copied as stored. On the way back, a detail line fills a title, and its codes are translated
 * into kinds and texts by the tables below.
 */
#include "finance/regras/boleto_cnab_001.h"

#include <QHash>
#include <optional>

#include "finance/regras/boleto.h"
#include "finance/regras/boleto_cnab.h"
#include "shared/rotinas_numero.h"

namespace Cnab001 {

// The code is copied unpadded to the front of every CNAB 240 record, so it must stay three
// characters long. The name goes into a 15-character field in the 400 header, which this one fills
// exactly, and a 30-character field in the 240 header.
Banco BancoDoBrasil() { return {QStringLiteral("001"), QStringLiteral("BANCO DO BRASIL")}; }
Banco BancoRural() { return {QStringLiteral("453"), QStringLiteral("BANCO RURAL")}; }

namespace {

using namespace CnabCampos;  // NOLINT: inside this unit's own namespace only

// The movement code of a CNAB 400 file; a kind without a code is refused.
QString bbMovimento400(const TRLBTitulo& t) {
  switch (t.TipoOcorrencia) {
    case toRemessaRegistrar: return QStringLiteral("01");
    case toRemessaBaixar: return QStringLiteral("02");
    case toRemessaDebitarEmConta: return QStringLiteral("03");
    case toRemessaConcederAbatimento: return QStringLiteral("04");
    case toRemessaCancelarAbatimento: return QStringLiteral("05");
    case toRemessaAlterarVencimento: return QStringLiteral("06");
    case toRemessaAlterarNumeroControle: return QStringLiteral("07");
    case toRemessaProtestar: return QStringLiteral("09");
    case toRemessaCancelarInstrucaoProtesto: return QStringLiteral("10");
    case toRemessaDispensarJuros: return QStringLiteral("11");
    case toRemessaAlterarNomeEnderecoSacado: return QStringLiteral("12");
    // The exception leaves bbDetalhe400 before it returns, so a refused title never yields a
    // half-built line.
    default: throw ErroBoleto(OcorrenciaInvalida(t));
  }
}

// The kind code of a CNAB 400 file; a kind without a code is "99" (others).
QString bbEspecie400(TEspecieDocumento e) {
  // The variants by indication and the rural ones are not grouped with their base kind:
  // edDuplicataServico gives "12", while edDuplicataServicoIndicacao falls through to "99".
  switch (e) {
    case edApoliceSeguro: return QStringLiteral("15");
    case edCheque: return QStringLiteral("10");
    case edDividaAtivaEstado: return QStringLiteral("26");
    case edDividaAtivaMunicipio: return QStringLiteral("27");
    case edDividaAtivaUniao: return QStringLiteral("25");
    case edDuplicataMercantil: return QStringLiteral("01");
    case edDuplicataServico: return QStringLiteral("12");
    case edLetraCambio: return QStringLiteral("08");
    case edNotaDebito: return QStringLiteral("13");
    case edNotaPromissoria: return QStringLiteral("02");
    case edNotaSeguro: return QStringLiteral("03");
    case edRecibo: return QStringLiteral("05");
    case edWarrant: return QStringLiteral("09");
    default: return QStringLiteral("99");
  }
}

// ---------------------------------------------------------------------------
// CNAB 400

QString bbCabecalho400(const Banco& b, const TRLBRemessa& r, const TRLBTitulo& t) {
  const TRLContaBancaria& c = t.Cedente.ContaBancaria;
  // A first title without a processing date takes the file's date.
  const QDate data = t.DataProcessamento.isValid() ? t.DataProcessamento : r.DataArquivo;
  // The first title stands for the whole file. The pieces end at position 26 (text and blanks), 46
  // (agency, digit, assignor code), 76 (name), 94 (bank code and name), 100 (date), 107 (file
  // number), 394 (blanks) and 400 (record number).
  return QStringLiteral("01REMESSA01") + CampoA(QStringLiteral("COBRANCA"), 8) + Brancos(7) +
         CampoNB(c.CodigoAgencia, 4) + CampoNB(c.DigitoAgencia, 1) + CampoA(t.Cedente.CodigoCedente, 15) +
         CampoA(t.Cedente.Nome, 30) + CampoN(c.Banco.Codigo(), 3) + CampoA(b.Nome, 15) + Data6(data) +
         Numero(r.NumeroArquivo, 7) + Brancos(287) + QStringLiteral("000001");
}

// One title as a single 400-character record, closed by its number in the file. Since positions
// follow only from the widths before them, a piece that grows has to be offset by the blanks or
// zeros next to it.
QString bbDetalhe400(const TRLBTitulo& t, int sequencia) {
  const TRLContaBancaria& c = t.Cedente.ContaBancaria;
  const TrlEndereco& e = t.Sacado.Endereco;
  QString r = QStringLiteral("1") + CodigoInscricao(t.Cedente.TipoInscricao) + CampoN(t.Cedente.NumeroCPFCGC, 14);
  r += CampoN(c.CodigoAgencia, 4) + CampoN(c.DigitoAgencia, 1) + CampoA(t.Cedente.CodigoCedente, 15);
  r += CampoA(t.Cedente.DigitoCodigoCedente, 25) + CampoAZ(t.NossoNumero, 16) + Brancos(4);
  // These fixed pieces fill positions 83 to 106 (6 + 1 + 5 + 1 + 6 + 5 = 24). That puts the
  // portfolio at 107 and the movement code at 109, the same places bbDetalheRetorno reads them
  // from.
  r += QStringLiteral("AI 019") + QStringLiteral("0") + Zeros(5) + QStringLiteral("0") + Zeros(6) + Brancos(5);
  r += CampoA(t.Carteira, 2) + bbMovimento400(t) + CampoDocumento(t.NumeroDocumento, 10) + Data6(t.DataVencimento);
  r += Valor(t.ValorDocumento, 13) + CampoN(c.Banco.Codigo(), 3) + QStringLiteral("0000") + QStringLiteral("0");
  r += bbEspecie400(t.EspecieDocumento) + Aceite(t.AceiteDocumento) + Data6(t.DataDocumento);
  r += QStringLiteral("0000") + Valor(t.ValorMoraJuros, 13) + Data6(t.DataDesconto) + Valor(t.ValorDesconto, 13);
  r += Valor(t.ValorIOF, 13) + Valor(t.ValorAbatimento, 13);
  r += CodigoInscricao(t.Sacado.TipoInscricao) + CampoN(t.Sacado.NumeroCPFCGC, 14) + CampoA(t.Sacado.Nome, 37);
  // The three blanks after the 37-character name start the address at 275, and the fifteen after
  // the address start the CEP at 327.
  r += Brancos(3) + Endereco(e, 37) + Brancos(15) + CampoAZ(e.CEP, 8) + CampoA(e.Cidade, 15);
  r += CampoNB(e.Estado, 2) + Brancos(43) + Numero(sequencia, 6);
  return r;
}

// ---------------------------------------------------------------------------
// CNAB 240 of bank 001

// The account's stored codes are copied as they are, so their widths are
// part of the layout: an assignor code of 18 and an agreement of 7 digits.
void bbConfereContaCnab240(const Banco& b, const TRLBTitulo& t) {
  const QString& codigo = t.Cedente.CodigoCedente;
  const QString& convenio = t.Cedente.ContaBancaria.Convenio;
  // Compared exactly, because both 240 headers append the code without a helper that fits it: with
  // 17 characters those records would be 239 long and the agency and account would shift.
  if (codigo.size() != 18)
    throw ErroBoleto(QStringLiteral("Código do cedente \"%1\" com %2 caracteres: o layout CNAB240 do banco %3 pede 18 "
                                    "(Nosso Número: %4)")
                         .arg(codigo)
                         .arg(codigo.size())
                         .arg(BancoTexto(b.Codigo, b.Nome), t.NossoNumero));
  // Starts false for any length but 7, so an empty agreement is refused without entering the loop.
  // The range test admits only ASCII 0 to 9, whereas QChar::isDigit would also accept the digits
  // of other scripts.
  bool digitos = convenio.size() == 7;
  for (QChar ch : convenio) digitos = digitos && ch.unicode() >= '0' && ch.unicode() <= '9';
  if (!digitos)
    throw ErroBoleto(QStringLiteral("Convênio \"%1\" inválido: o layout CNAB240 do banco %2 pede 7 dígitos (Nosso "
                                    "Número: %3)")
                         .arg(convenio, BancoTexto(b.Codigo, b.Nome), t.NossoNumero));
}

// Six characters either way, so the account after it keeps its place: agency 1234 with digit 5
// gives "012345", and without a digit "001234".
QString bbAgencia240(const TRLContaBancaria& c) {
  return c.DigitoAgencia.isEmpty() ? CampoN(c.CodigoAgencia, 6) : CampoN(c.CodigoAgencia, 5) + CampoN(c.DigitoAgencia, 1);
}

// Thirteen characters by the same rule: account 98765 with digit 4 gives "000000098765" followed
// by "4", and without a digit the number alone is filled to 13.
QString bbConta240(const TRLContaBancaria& c) {
  return c.DigitoConta.isEmpty() ? CampoN(c.NumeroConta, 13) : CampoN(c.NumeroConta, 12) + CampoN(c.DigitoConta, 1);
}

// The assignor's code goes in as stored, so bbConfereContaCnab240 has to pass on this title first;
// the two blanks after it complete 20 positions. The file number gets six digits here and eight in
// the lot header.
QString bbCabecalhoArquivo240(const Banco& b, const TRLBRemessa& r, const TRLBTitulo& t) {
  const TRLContaBancaria& c = t.Cedente.ContaBancaria;
  return b.Codigo + QStringLiteral("00000") + Brancos(9) + DigitoInscricao240(t.Cedente.TipoInscricao, false) +
         CampoN(t.Cedente.NumeroCPFCGC, 14) + t.Cedente.CodigoCedente + Brancos(2) + bbAgencia240(c) + bbConta240(c) +
         Brancos(1) + CampoA(t.Cedente.Nome, 30) + CampoA(b.Nome, 30) + Brancos(10) + QStringLiteral("1") +
         Data8(r.DataArquivo) + Zeros(6) + Numero(r.NumeroArquivo, 6) + QStringLiteral("030") + Zeros(5) + Brancos(69);
}

QString bbCabecalhoLote240(const Banco& b, const TRLBRemessa& r, const TRLBTitulo& t) {
  const TRLContaBancaria& c = t.Cedente.ContaBancaria;
  // The lot header has one such text, taken from the first title's interest. Without interest the
  // empty string leaves its 40 positions blank.
  const QString mensagem1 = t.ValorMoraJuros.Valor() > 0
                                ? QStringLiteral("Mora diária ") +
                                      RotinasNumero::TextoAgrupado(t.ValorMoraJuros.Valor(), 2, 18)
                                : QString();
  // The assignor's number takes 15 positions here against 14 in the file header, so the fields
  // after it sit one position further on. A change to one header cannot simply be copied to the
  // other.
  return b.Codigo + QStringLiteral("00011R0100020 ") + DigitoInscricao240(t.Cedente.TipoInscricao, false) +
         CampoN(t.Cedente.NumeroCPFCGC, 15) + t.Cedente.CodigoCedente + Brancos(2) + bbAgencia240(c) + bbConta240(c) +
         Brancos(1) + CampoA(t.Cedente.Nome, 30) + CampoA(mensagem1, 40) + Brancos(40) +
         Numero(r.NumeroArquivo, 8) + Data8(r.DataArquivo) + Zeros(8) + Brancos(33);
}

// The title's own half of the pair: account, amounts, dates and deadlines. `registro` is the
// number within the lot, not the line number in the file.
QString bbSegmentoP(const Banco& b, const TRLBTitulo& t, int registro) {
  const TRLContaBancaria& c = t.Cedente.ContaBancaria;
  // The limits 99 and 999 match the two and three digits that the results get at the end of the
  // record.
  const auto protesto = DiasAposVencimento(b.Codigo, b.Nome, t, t.DataProtesto, 99, QStringLiteral("protesto"));
  const auto baixa = DiasAposVencimento(b.Codigo, b.Nome, t, t.DataBaixa, 999, QStringLiteral("baixa"));
  QString r = b.Codigo + QStringLiteral("00013") + Numero(registro, 5) + QStringLiteral("P ") + Movimento240(t);
  r += bbAgencia240(c) + bbConta240(c) + CampoNB(c.DigitoAgencia, 1);
  // The agreement is copied as stored into positions 38 to 44 and the bank's number for the title
  // follows up to 54. Only the seven-digit rule of bbConfereContaCnab240 keeps the rest of the
  // segment in place.
  r += c.Convenio + CampoN(t.NossoNumero, 10) + Brancos(3) + QStringLiteral("412") + Emissao240(t.EmissaoBoleto);
  r += CampoA(t.SeuNumero, 15) + Data8(t.DataVencimento) + Valor(t.ValorDocumento, 15) + Zeros(5) + Brancos(1);
  r += Especie240(t.EspecieDocumento) + Aceite(t.AceiteDocumento) + Data8(t.DataDocumento);
  r += GrupoValor240(t.ValorMoraJuros, t.DataMoraJuros, QStringLiteral("3"));
  r += GrupoValor240(t.ValorDesconto, t.DataDesconto, QStringLiteral("0"));
  r += Valor(t.ValorIOF, 15) + Valor(t.ValorAbatimento, 15) + CampoA(t.SeuNumero, 25);
  // Both branches are equally long, so the record keeps its width: 5 days to protest give "105"
  // and no deadline gives "300". The next line does the same in four characters: 30 days give
  // "1030", none gives "2000".
  r += protesto ? QStringLiteral("1") + Numero(*protesto, 2) : QStringLiteral("300");
  r += baixa ? QStringLiteral("1") + Numero(*baixa, 3) : QStringLiteral("2000");
  r += QStringLiteral("09") + Zeros(10) + Brancos(1);
  return r;
}

// The payer's half of the pair. It repeats the opening and the movement code of segment P under
// the next record number, so the two have to be written together, P first.
QString bbSegmentoQ(const Banco& b, const TRLBTitulo& t, int registro) {
  const TrlEndereco& e = t.Sacado.Endereco;
  QString r = b.Codigo + QStringLiteral("00013") + Numero(registro, 5) + QStringLiteral("Q ") + Movimento240(t);
  r += DigitoInscricao240(t.Sacado.TipoInscricao, true) + CampoN(t.Sacado.NumeroCPFCGC, 15);
  r += CampoA(t.Sacado.Nome, 40) + Endereco(e, 40) + CampoA(e.Bairro, 15) + CampoAZ(e.CEP, 8);
  r += CampoA(e.Cidade, 15) + CampoNB(e.Estado, 2) + QStringLiteral("0") + Zeros(15) + Brancos(40);
  r += QStringLiteral("000") + Brancos(28);
  return r;
}

// Needs `linhas` empty on entry, because both trailers take their counts from its size;
// GerarRemessaCNAB240 clears it.
bool bbRemessa240(const Banco& b, TRLBRemessa& remessa, QStringList& linhas) {
  const int n = remessa.Titulos.Count();
  const TRLBTitulo& primeiro = *remessa.Titulos.Items(0);
  // The first title is checked ahead of the loop because both headers are built from it. The loop
  // then checks it again along with the others.
  ConfereBanco240(b.Codigo, b.Nome, primeiro);
  bbConfereContaCnab240(b, primeiro);
  linhas << bbCabecalhoArquivo240(b, remessa, primeiro) << bbCabecalhoLote240(b, remessa, primeiro);
  for (int i = 0; i < n; ++i) {
    const TRLBTitulo& t = *remessa.Titulos.Items(i);
    ConfereBanco240(b.Codigo, b.Nome, t);
    bbConfereContaCnab240(b, t);
    // Each title uses two numbers, counted from 1 within the lot: title 0 takes 1 and 2, title 1
    // takes 3 and 4.
    linhas << bbSegmentoP(b, t, 2 * i + 1) << bbSegmentoQ(b, t, 2 * i + 2);
  }
  // The size at this point includes the file header, which is outside the lot, but not yet this
  // trailer, which is inside it; the two cancel out. With 3 titles the list holds 2 headers and 6
  // segments, 8 lines, and the lot is its header, 6 segments and this trailer, also 8.
  linhas << b.Codigo + QStringLiteral("00015") + Brancos(9) + Numero(linhas.size(), 6) +
                QString(4 * 23, QLatin1Char('0')) + Brancos(125);
  // The lot trailer is now in the list and this line is not, hence the + 1: with 3 titles, 9 + 1 =
  // 10 records in the file.
  linhas << b.Codigo + QStringLiteral("99999") + Brancos(9) + QStringLiteral("000001") + Numero(linhas.size() + 1, 6) +
                Brancos(211);
  return true;
}

// ---------------------------------------------------------------------------
// Banco Rural's own layout

QString ruralCabecalho(const TRLBTitulo& t) {
  // A 400-character record: 19 + 7 + 14 + 6 + 30 + 8 + 25 + 6 + 279 + 6. The bank's code and name
  // are part of a literal here, so they do not follow the Banco that the writer was given.
  return QStringLiteral("09REMESSA01COBRANCA") + Brancos(7) + CampoN(t.VarnelSacador, 14) + Brancos(6) +
         CampoA(t.Cedente.Nome, 30) + QStringLiteral("453RURAL") + Brancos(25) + QStringLiteral("CD0V01") +
         Brancos(279) + QStringLiteral("000001");
}

QString ruralDetalhe(const Banco& b, const TRLBTitulo& t, int sequencia) {
  // The portfolio's characters 3 to 7 are copied as stored.
  if (t.Carteira.size() < 7)
    throw ErroBoleto(QStringLiteral("Carteira \"%1\" com %2 caracteres: o arquivo do banco %3 pede ao menos 7 (Nosso "
                                    "Número: %4)")
                         .arg(t.Carteira)
                         .arg(t.Carteira.size())
                         .arg(BancoTexto(b.Codigo, b.Nome), t.NossoNumero));
  const QString dias = CampoN(t.VarnelDiasProtesto, 2);
  bool ok = false;
  // The limit is tested on the parsed number, since `dias` has already been fitted to two
  // characters: "120" is refused. Text that does not parse, an empty one included, leaves `ok`
  // false and is not refused here.
  const qint64 diasProtesto = t.VarnelDiasProtesto.trimmed().toLongLong(&ok);
  if (ok && diasProtesto > 99)
    throw ErroBoleto(PrazoRecusado(b.Codigo, b.Nome, t, QStringLiteral("protesto"), QString::number(diasProtesto), 99));
  const TrlEndereco& e = t.Sacado.Endereco;
  QString r = QStringLiteral("1") + Brancos(16) + CampoN(t.VarnelSacador, 14) + dias + QStringLiteral("002");
  r += Brancos(26) + QStringLiteral("00") + t.Carteira.mid(2, 5) + CampoN(t.NossoNumero, 5);
  r += CampoN(t.Cedente.DigitoCodigoCedente, 1) + Zeros(10) + Brancos(2) + QStringLiteral("00") + Zeros(14);
  r += Brancos(9) + QStringLiteral("101") + CampoA(t.SeuNumero, 10) + Data6(t.DataVencimento);
  // The amount comes from the text field ValorDocumentoVarnel, trimmed, and not from
  // ValorDocumento as in the other writers of this unit.
  r += CampoFixoDigitos(t.ValorDocumentoVarnel.trimmed(), 13) + Zeros(7) + Brancos(1) + QStringLiteral("01A") + Data6(t.DataDocumento);
  r += QStringLiteral("0000") + Valor(t.ValorMoraJuros, 13) + Zeros(6) + Zeros(39);
  r += CodigoInscricao(t.Sacado.TipoInscricao) + CampoN(t.Sacado.NumeroCPFCGC, 14) + CampoA(t.Sacado.Nome, 40);
  r += CampoA(e.Rua, 40) + CampoA(e.Bairro, 12) + CampoAZ(e.CEP, 8) + CampoA(e.Cidade, 15) + CampoA(e.Estado, 2);
  r += QStringLiteral("1") + Brancos(37) + Numero(sequencia, 6);
  return r;
}

// Reached through the CNAB 240 layout, yet its lines are 400 characters wide.
// bbConfereContaCnab240 is not called, because neither the assignor's code nor the agreement is
// written to these records.
bool ruralRemessa(const Banco& b, TRLBRemessa& remessa, QStringList& linhas) {
  const TRLBTitulo& primeiro = *remessa.Titulos.Items(0);
  ConfereBanco240(b.Codigo, b.Nome, primeiro);
  linhas << ruralCabecalho(primeiro);
  const int n = remessa.Titulos.Count();
  for (int i = 0; i < n; ++i) {
    // Every title is the bank's, as in the bank's other files.
    const TRLBTitulo& t = *remessa.Titulos.Items(i);
    ConfereBanco240(b.Codigo, b.Nome, t);
    // The header is record 1, so two titles are numbered 2 and 3 and the trailer n + 2 = 4.
    linhas << ruralDetalhe(b, t, i + 2);
  }
  linhas << Trailer400(n + 2);
  return true;
}

// ---------------------------------------------------------------------------
// Return

// The kind of a return's occurrence: a code the bank describes (the texts
// of VerificaOcorrenciaOriginal) takes the kind its text names, so that a
// liquidation reads as one; the other codes keep their kinds.
TTipoOcorrencia bbTipoRetorno(int codigo) {
  // Every code with a text in VerificaOcorrenciaOriginal has a case here, so a text added there
  // needs one too. The reverse does not hold: 1, 4, 26, 27, 29 to 33 and 99 have a kind but no
  // text.
  switch (codigo) {
    case 1: case 2: return toRetornoRegistroConfirmado;
    case 3: return toRetornoComandoRecusado;
    case 4: case 13: return toRetornoAbatimentoCancelado;
    case 5: return toRetornoLiquidadoSemRegistro;
    case 6: return toRetornoLiquidado;
    case 7: return toRetornoLiquidadoPorConta;
    case 8: return toRetornoLiquidadoSaldoRestante;
    case 9: return toRetornoBaixado;
    case 10: return toRetornoBaixaSolicitada;
    case 11: return toRetornoTituloEmSer;
    case 12: return toRetornoAbatimentoConcedido;
    case 14: return toRetornoVencimentoAlterado;
    case 15: return toRetornoLiquidadoEmCartorio;
    case 19: return toRetornoRecebimentoInstrucaoProtestar;
    case 20: return toRetornoDebitoEmConta;
    case 21: return toRetornoNomeSacadoAlterado;
    case 22: return toRetornoEnderecoSacadoAlterado;
    case 23: case 26: return toRetornoEncaminhadoACartorio;
    case 24: case 27: return toRetornoProtestoSustado;
    case 25: return toRetornoJurosDispensados;
    case 28: return toRetornoManutencaoTituloVencido;
    case 29: return toRetornoProtestoOuSustacaoEstornado;
    case 30: return toRetornoDadosAlterados;
    case 31: case 32: return toRetornoDebitoTarifas;
    case 33: return toRetornoBaixaOuLiquidacaoEstornada;
    case 72: return toRetornoTipoCobrancaAlterado;
    case 96: return toRetornoDespesasProtesto;
    case 97: return toRetornoDespesasSustacaoProtesto;
    case 98: return toRetornoDebitoCustasAntecipadas;
    case 99: return toRetornoRegistroRecusado;
    // An unlisted code becomes a general kind instead of an error, so it does not stop the reading
    // of the file.
    default: return toRetornoOutrasOcorrencias;
  }
}

// Handed to LerRetorno400 as the function that fills a title from a detail line. Pos takes the
// first and last position, counted from 1 and both included: Pos(l, 63, 73) is 11 characters.
void bbDetalheRetorno(const QString& l, TRLBTitulo& t) {
  t.Cedente.TipoInscricao = TipoInscricaoDoCodigo(Pos(l, 2, 3));
  t.Cedente.NumeroCPFCGC = Pos(l, 4, 17);
  t.Cedente.ContaBancaria.CodigoAgencia = Pos(l, 18, 21);
  t.Cedente.ContaBancaria.DigitoConta = Pos(l, 22, 22);
  t.SeuNumero = Pos(l, 38, 62);
  t.NossoNumero = Pos(l, 63, 73);
  // Must be set before the next line, which looks up the text for it.
  t.MotivoRejeicaoComando = Pos(l, 81, 82);
  t.DescricaoMotivoRejeicaoComando = VerificaMotivoRejeicaoComando(t.MotivoRejeicaoComando);
  t.Carteira = Pos(l, 107, 108);
  t.OcorrenciaOriginal = Pos(l, 109, 110);
  t.DescricaoOcorrenciaOriginal = VerificaOcorrenciaOriginal(t.OcorrenciaOriginal);
  // The two characters stay in OcorrenciaOriginal as read, and the kind is derived from their
  // number: "06" gives 6 and so toRetornoLiquidado.
  t.TipoOcorrencia = bbTipoRetorno(LerCodigo(t.OcorrenciaOriginal));
  t.DataOcorrencia = LerData(Pos(l, 111, 116));
  // No credit date is read from the record; the occurrence's date stands in for it, so this has to
  // follow the line above.
  t.DataCredito = t.DataOcorrencia;
  t.NumeroDocumento = Pos(l, 117, 126);
  t.ValorDocumento = LerValor(Pos(l, 153, 165));
  t.ValorDespesaCobranca = LerValor(Pos(l, 189, 201));
  t.ValorIOF = LerValor(Pos(l, 215, 227));
  t.ValorAbatimento = LerValor(Pos(l, 228, 240));
  t.ValorDesconto = LerValor(Pos(l, 241, 253));
  t.ValorMoraJuros = LerValor(Pos(l, 267, 279));
  t.ValorOutrosCreditos = LerValor(Pos(l, 280, 292));
  t.Sacado.Nome = Pos(l, 347, 376);
}

}  // namespace

// Picks the writer by the remittance's layout. Any other layout gives false with `linhas`
// untouched, while the writers report refusals by exception, so a caller has to watch for both.
bool GerarRemessa(const Banco& banco, TRLBRemessa& remessa, QStringList& linhas) {
  switch (remessa.LayoutArquivo) {
    case laCNAB240: return GerarRemessaCNAB240(banco, remessa, linhas);
    case laCNAB400: return GerarRemessaCNAB400(banco, remessa, linhas);
    default: return false;
  }
}

bool GerarRemessaCNAB400(const Banco& b, TRLBRemessa& remessa, QStringList& linhas) {
  // Remessa400 drives the work: the lambda supplies the header from the first title and
  // bbDetalhe400 the details. Nothing here depends on b.Rural(), so Rural gets these same records
  // in this layout, with its own name in the header.
  return Remessa400(
      remessa, linhas, b.Codigo, b.Nome,
      [&](const TRLBTitulo& primeiro) { return bbCabecalho400(b, remessa, primeiro); }, bbDetalhe400);
}

bool GerarRemessaCNAB240(const Banco& b, TRLBRemessa& remessa, QStringList& linhas) {
  // Emptied before the checks, so a refusal leaves no lines of an earlier run, and the trailer
  // counts of bbRemessa240 start from zero.
  linhas.clear();
  // Both writers below read Items(0) without looking at the count themselves, so this check has to
  // stay ahead of them.
  ConfereTitulos(remessa);
  if (remessa.LayoutArquivo != laCNAB240)
    throw ErroBoleto(QStringLiteral("CNAB240 é o único layout disponível para o banco %1 - %2").arg(b.Codigo, b.Nome));
  // The same layout value leads to two formats: Rural gets its own 400-character records, any
  // other bank the 240-character ones.
  return b.Rural() ? ruralRemessa(b, remessa, linhas) : bbRemessa240(b, remessa, linhas);
}

bool LerRetorno(const Banco& banco, TRLBRemessa& remessa, const QStringList& linhas) {
  // The CNAB 400 reader is the only one handed over. The lambda can drop its result, since that
  // reader either returns true or throws.
  return LerRetornoPorLargura(remessa, linhas, QString(), [&] { LerRetornoCNAB400(banco, remessa, linhas); });
}

bool LerRetornoCNAB400(const Banco& banco, TRLBRemessa& remessa, const QStringList& linhas) {
  // Cleared before the checks, so a refused file does not leave the titles of an earlier reading
  // in place.
  remessa.Titulos.Clear();
  ConfereRetornoVazio(linhas);
  ConfereLargura400(remessa, linhas);
  // 101 and 107 are the first and last positions at which bbCabecalho400 writes the file number.
  LerRetorno400({banco.Codigo, banco.Nome, QStringLiteral(" com layout CNAB400"), 101, 107}, remessa, linhas,
                bbDetalheRetorno);
  return true;
}

// Gives the text for an occurrence code. The lookup is by number, while each text repeats its code
// in two digits. The table is static: it is built on the first call and reused afterwards.
QString VerificaOcorrenciaOriginal(const QString& codigo) {
  static const QHash<int, QString> textos{
      {2, QStringLiteral("02-Confirmação de Entrada de Título")},
      {3, QStringLiteral("03-Comando recusado")},
      {5, QStringLiteral("05-Liquidado sem registro")},
      {6, QStringLiteral("06-Liquidação Normal")},
      {7, QStringLiteral("07-Liquidação por Conta")},
      {8, QStringLiteral("08-Liquidação por Saldo")},
      {9, QStringLiteral("09-Baixa de Título")},
      {10, QStringLiteral("10-Baixa Solicitada")},
      {11, QStringLiteral("11-Titulos em Ser")},
      {12, QStringLiteral("12-Abatimento Concedido")},
      {13, QStringLiteral("13-Abatimento Cancelado")},
      {14, QStringLiteral("14-Alteração de Vencimento do Titulo")},
      {15, QStringLiteral("15-Liquidação em Cartório")},
      {19, QStringLiteral("19-Confirmação de recebimento de instruções para protesto")},
      {20, QStringLiteral("20-Débito em Conta")},
      {21, QStringLiteral("21-Alteração do Nome do Sacado")},
      {22, QStringLiteral("22-Alteração do Endereço do Sacado")},
      {23, QStringLiteral("23-Indicação de encaminhamento a cartório")},
      {24, QStringLiteral("24-Sustar Protesto")},
      {25, QStringLiteral("25-Dispensar Juros")},
      {28, QStringLiteral("28-Manutenção de titulo vencido")},
      {72, QStringLiteral("72-Alteração de tipo de cobrança")},
      {96, QStringLiteral("96-Despesas de Protesto")},
      {97, QStringLiteral("97-Despesas de Sustação de Protesto")},
      {98, QStringLiteral("98-Débito de Custas Antecipadas")},
  };
  return TextoDoCodigo(codigo, textos);
}

QString VerificaMotivoRejeicaoComando(const QString& codigo) {
  // Codes 01 to 66, then 80 to 84 and 99.
  static const char* const textos[] = {
      "01-Identificação inválida",
      "02-Variação da carteira inválida",
      "03-Valor dos juros por um dia inválido",
      "04-Valor do desconto inválido",
      "05-Espécie de título inválida para carteira",
      "06-Espécie de valor variável inválido",
      "07-Prefixo da agência usuária inválido",
      "08-Valor do título/apólice inválido",
      "09-Data de vencimento inválida",
      "10-Fora do prazo",
      "11-Inexistência de margem para desconto",
      "12-O Banco não tem agência na praça do sacado",
      "13-Razões cadastrais",
      "14-Sacado interligado com o sacador",
      "15-Título sacado contra orgão do Poder Público",
      "16-Título preenchido de forma irregular",
      "17-Título rasurado",
      "18-Endereço do sacado não localizado ou incompleto",
      "19-Código do cedente inválido",
      "20-Nome/endereco do cliente não informado /ECT/",
      "21-Carteira inválida",
      "22Quantidade de valor variável inválida",
      "23-Faixa nosso número excedida",
      "24-Valor do abatimento inválido",
      "25-Novo número do título dado pelo cedente inválido",
      "26-Valor do IOF de seguro inválido",
      "27-Nome do sacado/cedente inválido ou não informado",
      "28-Data do novo vencimento inválida",
      "29-Endereco não informado",
      "30-Registro de título já liquidado",
      "31-Numero do bordero inválido",
      "32-Nome da pessoa autorizada inválido",
      "33-Nosso número já existente",
      "34-Numero da prestação do contrato inválido",
      "35-Percentual de desconto inválido",
      "36-Dias para fichamento de protesto inválido",
      "37-Data de emissão do título inválida",
      "38-Data do vencimento anterior a data da emissão do título",
      "39-Comando de alteração indevido para a carteira",
      "40-Tipo de moeda inválido",
      "41-Abatimento não permitido",
      "42-CEP do sacado inválido /ECT/",
      "43-Codigo de unidade variavel incompativel com a data emissão do título",
      "44-Dados para debito ao sacado inválidos",
      "45-Carteira",
      "46-Convenio encerrado",
      "47-Título tem valor diverso do informado",
      "48-Motivo de baixa inválido para a carteira",
      "49-Abatimento a cancelar não consta do título",
      "50-Comando incompativel com a carteira",
      "51-Codigo do convenente inválido",
      "52-Abatimento igual ou maior que o valor do título",
      "53-Título já se encontra situação pretendida",
      "54-Título fora do prazo admitido para a conta 1",
      "55-Novo vencimento fora dos limites da carteira",
      "56-Título não pertence ao convenente",
      "57-Variação incompativel com a carteira",
      "58-Impossivel a transferencia para a carteira indicada",
      "59-Título vencido em transferencia para a carteira 51",
      "60-Título com prazo superior a 179 dias em transferencia para carteira 51",
      "61-Título já foi fichado para protesto",
      "62-Alteração da situação de debito inválida para o codigo de responsabilidade",
      "63-DV do nosso número inválido",
      "64-Título não passivel de debito/baixa - situação anormal",
      "65-Título com ordem de não protestar-não pode ser encaminhado a cartorio",
      "66-Título/carne rejeitado",
      "80-Nosso número inválido",
      "81-Data para concessão do desconto inválida",
      "82-CEP do sacado inválido",
      "83-Carteira/variação não localizada no cedente",
      "84-Título não localizado na existencia",
      "99-Outros motivos",
  };
  // TabelaPorCodigo receives nothing but the texts, so the code that opens each one is its only
  // source for the key; a new entry needs its two digits in front. The array index would not do:
  // after 66 the codes jump, and "80" sits at index 66.
  static const QHash<int, QString> porCodigo = TabelaPorCodigo(textos);
  return TextoDoCodigo(codigo, porCodigo);
}

}  // namespace Cnab001
