/*
 * Writes the 400-column remittance of bank 237 and reads its 400-column return; requests for the
 * 240-column layout are refused with a message. The shared CNAB 400 routines walk the titles or
 * the lines and call back into this unit for the header, each detail and each returned title. For
 * a returned title the occurrence code gives both a description and a type, and the type decides
 * whether a rejection reason is looked up. The record builders and the return reader agree on
 * fixed columns, so a change of width in one has to be checked against the other.
 */
#include "finance/regras/boleto_cnab_237.h"

#include <QHash>

#include "finance/regras/boleto.h"
#include "finance/regras/boleto_cnab.h"
#include "shared/rotinas_texto.h"

namespace Cnab237 {

namespace {

using namespace CnabCampos;  // NOLINT: inside this unit's own namespace only

// Both constants go to the shared routines and the name also into the messages here. The header
// record does not use them: it takes the code from the assignor's account.
const QString kCodigo237 = QStringLiteral("237");
const QString kNome237 = QStringLiteral("BRADESCO");

QString bradescoCabecalho(const TRLBRemessa& r, const TRLBTitulo& t) {
  const TRLContaBancaria& c = t.Cedente.ContaBancaria;
  // The name written in columns 80 to 94 is looked up from the account's bank code through this
  // local object, so the code and the name in the header cannot disagree.
  TRLBanco banco;
  banco.SetCodigo(c.Banco.Codigo());
  // The assignor is identified by the 20 columns of Convenio, not by agency and account, which
  // appear only in the details. "MX" falls in columns 109 and 110 and the file number in 111 to
  // 117.
  return QStringLiteral("01REMESSA01") + CampoA(QStringLiteral("COBRANCA"), 15) + CampoN(c.Convenio, 20) +
         CampoA(t.Cedente.Nome, 30) + CampoN(c.Banco.Codigo(), 3) + CampoA(banco.Nome(), 15) + Data6(r.DataArquivo) +
         Brancos(8) + QStringLiteral("MX") + Numero(r.NumeroArquivo, 7) + Brancos(277) + QStringLiteral("000001");
}

QString bradescoDetalhe(const TRLBTitulo& t, int sequencia) {
  const TRLContaBancaria& c = t.Cedente.ContaBancaria;
  const TrlEndereco& e = t.Sacado.Endereco;
  // A fine of zero or less counts as no fine and sends five zeros in place of the "2" and the
  // four-digit value.
  const bool multa = t.ValorMulta.Valor() > 0;
  // The whole address shares 40 columns, so with a long street the end of the list, city and state
  // first, is what gets cut. An empty part still leaves its separator, giving two blanks in a row.
  // The CEP has columns of its own and is not affected.
  const QString endereco = QStringList{e.Rua, e.Numero, e.Complemento, e.Bairro, e.Cidade, e.Estado}
                               .join(QLatin1Char(' '))
                               .left(40);
  const QString instrucoes = t.Instrucoes.join(kNl).left(60);
  QString r = QStringLiteral("1") + Zeros(19) + QStringLiteral("0") + CampoN(t.Carteira, 3);
  r += CampoN(c.CodigoAgencia, 5) + CampoN(c.NumeroConta, 7) + CampoA(c.DigitoConta, 1) + Brancos(25);
  // Both branches are five columns wide, 66 to 70. That keeps NossoNumero at 71 to 81, where
  // bradescoDetalheRetorno reads it.
  r += QStringLiteral("000") + (multa ? QStringLiteral("2") + Valor(t.ValorMulta, 4) : QStringLiteral("00000"));
  r += CampoN(t.NossoNumero, 11) + CampoN(t.CalcularDigitoNossoNumero(), 1) + Zeros(10) + QStringLiteral("2N");
  r += Brancos(11) + QStringLiteral("2") + Brancos(2) + QStringLiteral("01") + CampoA(t.SeuNumero, 10);
  r += Data6(t.DataVencimento) + Valor(t.ValorDocumento, 13) + QStringLiteral("000") + Zeros(5);
  r += QStringLiteral("01N") + Data6(t.DataDocumento) + QStringLiteral("0000") + Valor(t.ValorMoraJuros, 13);
  // The 45 zeros fill columns 174 to 218, so that the payer's block starts at 219.
  r += Zeros(6) + Zeros(39) + CodigoInscricao(t.Sacado.TipoInscricao) + CampoN(t.Sacado.NumeroCPFCGC, 14);
  r += CampoA(t.Sacado.Nome, 40) + CampoA(endereco, 40) + Brancos(12) + CampoAZ(e.CEP, 8);
  r += CampoA(instrucoes, 60) + Numero(sequencia, 6);
  return r;
}

TTipoOcorrencia bradescoTipoRetorno(int codigo) {
  // Two groups lead to a rejection reason in bradescoDetalheRetorno: 3, 24 and 99 refuse the
  // entry, 27, 30 and 32 refuse a command. Codes such as 35, 68 and 69 have a text in
  // VerificaOcorrenciaOriginal but no type of their own, so they end up in the default.
  switch (codigo) {
    case 2: return toRetornoRegistroConfirmado;
    case 3: case 24: case 99: return toRetornoRegistroRecusado;
    case 6: return toRetornoLiquidado;
    case 9: case 10: return toRetornoBaixado;
    case 11: return toRetornoTituloEmSer;
    case 12: return toRetornoAbatimentoConcedido;
    case 13: return toRetornoAbatimentoCancelado;
    case 14: return toRetornoVencimentoAlterado;
    case 15: return toRetornoLiquidadoEmCartorio;
    case 17: return toRetornoLiquidadoSemRegistro;
    case 18: return toRetornoAcertoDepositaria;
    case 19: return toRetornoRecebimentoInstrucaoProtestar;
    case 20: return toRetornoRecebimentoInstrucaoSustarProtesto;
    case 21: return toRetornoDadosAlterados;
    case 23: return toRetornoEncaminhadoACartorio;
    case 27: case 30: case 32: return toRetornoComandoRecusado;
    case 28: return toRetornoDebitoTarifas;
    case 33: return toRetornoRecebimentoInstrucaoAlterarDados;
    case 34: return toRetornoRetiradoDeCartorio;
    default: return toRetornoOutrasOcorrencias;
  }
}

// The text of a refusal's code, or the code and " - Outros motivos".
QString bradescoRejeicao(const QString& codigo) {
  // These are reasons, not occurrences, and the numbers overlap: reason 24 is an invalid issue
  // date, while occurrence 24 is an entry refused for its CEP. The table must therefore be given
  // the code from columns 319 and 320, never the one from 109 and 110.
  static const QHash<int, QString> textos{
      {0, QStringLiteral("00 - Ocorrencia aceita")},
      {17, QStringLiteral("17 - Data de vencimento anterior a data de emissão")},
      {21, QStringLiteral("21 - Espécie do Título inválido")},
      {24, QStringLiteral("24 - Data da emissão inválida")},
      {38, QStringLiteral("38 - Prazo para protesto inválido")},
      {39, QStringLiteral("39 - Pedido para protesto não permitido para título")},
      {43, QStringLiteral("43 - Prazo para baixa e devolução inválido")},
      {45, QStringLiteral("45 - Nome do Sacado inválido")},
      {46, QStringLiteral("46 - Tipo/num. de inscrição do Sacado inválidos")},
      {47, QStringLiteral("47 - Endereço do Sacado não informado")},
      {48, QStringLiteral("48 - CEP irregular")},
      {50, QStringLiteral("50 - CEP referente a Banco correspondente")},
      {53, QStringLiteral("53 - Nº de inscrição do Sacador/avalista inválidos  (CPF/CGC)")},
      {54, QStringLiteral("54 - Sacador/avalista não informado")},
      {67, QStringLiteral("67 - Débito automático agendado")},
      {68, QStringLiteral("68 - Débito não agendado - erro nos dados de remessa")},
      {69, QStringLiteral("69 - Débito não agendado - Sacado não consta no cadastro de autorizante")},
      {70, QStringLiteral("70 - Débito não agendado - Cedente não autorizado pelo Sacado")},
      {71, QStringLiteral("71 - Débito não agendado - Cedente não participa da modalidade de débito automático")},
      {72, QStringLiteral("72 - Débito não agendado - Código de moeda diferente de R$")},
      {73, QStringLiteral("73 - Débito não agendado -  Data de vencimento inválida")},
      {75, QStringLiteral("75 - Débito não agendado - Tipo do número de inscrição do sacado debitado inválido")},
      {86, QStringLiteral("86 - Seu número do documento inválido")},
  };
  const QString texto = TextoDoCodigo(codigo, textos);
  // An unlisted reason keeps its code visible to the user: "99" reads "99 - Outros motivos".
  return texto.isEmpty() ? codigo + QStringLiteral(" - Outros motivos") : texto;
}

void bradescoDetalheRetorno(const QString& l, TRLBTitulo& t) {
  TRLContaBancaria& c = t.Cedente.ContaBancaria;
  t.Cedente.TipoInscricao = TipoInscricaoDoCodigo(Pos(l, 2, 3));
  t.Cedente.NumeroCPFCGC = Pos(l, 4, 17);
  // Wallet, agency, account and digit sit in columns 22 to 37, exactly where bradescoDetalhe
  // writes them.
  t.Carteira = Pos(l, 22, 24);
  c.CodigoAgencia = Pos(l, 25, 29);
  c.NumeroConta = Pos(l, 30, 36);
  c.DigitoConta = Pos(l, 37, 37);
  t.NumeroDocumento = Pos(l, 38, 62);
  t.NossoNumero = Pos(l, 71, 81);
  t.OcorrenciaOriginal = Pos(l, 109, 110);
  // Description and type come from two separate tables fed with the same code, so a new occurrence
  // needs an entry in both.
  t.DescricaoOcorrenciaOriginal = VerificaOcorrenciaOriginal(t.OcorrenciaOriginal);
  t.TipoOcorrencia = bradescoTipoRetorno(LerCodigo(t.OcorrenciaOriginal));
  // For any other occurrence the field is left as it was, not cleared, so the title passed in
  // should be a fresh one.
  if (t.TipoOcorrencia == toRetornoRegistroRecusado || t.TipoOcorrencia == toRetornoComandoRecusado)
    t.MotivoRejeicaoComando = bradescoRejeicao(Pos(l, 319, 320));
  // The occurrence date goes through LerData, while the credit date below goes through the
  // optional reader, as an occurrence without payment has no credit to date.
  t.DataOcorrencia = LerData(Pos(l, 111, 116));
  t.ValorDocumento = LerValor(Pos(l, 153, 165));
  t.ValorDespesaCobranca = LerValor(Pos(l, 176, 188));
  t.ValorOutrasDespesas = LerValor(Pos(l, 189, 201));
  t.ValorIOF = LerValor(Pos(l, 215, 227));
  t.ValorAbatimento = LerValor(Pos(l, 228, 240));
  t.ValorDesconto = LerValor(Pos(l, 241, 253));
  t.ValorMoraJuros = LerValor(Pos(l, 267, 279));
  t.ValorOutrosCreditos = LerValor(Pos(l, 280, 292));
  t.DataCredito = LerDataOpcional(Pos(l, 296, 301));
}

}  // namespace

bool GerarRemessa(TRLBRemessa& remessa, QStringList& linhas) {
  // CNAB 400 is the only layout that returns. The others throw instead of answering false as
  // Cnab104 does, so a caller has to be ready for ErroBoleto; CNAB 240 gets its own message
  // because it is a known layout that is not offered here.
  if (remessa.LayoutArquivo == laCNAB400) return GerarRemessaCNAB400(remessa, linhas);
  if (remessa.LayoutArquivo == laCNAB240)
    throw ErroBoleto(QStringLiteral("A geração de arquivo de remessa para o %1 não está está disponível para o layout "
                                    "laCNAB240")
                         .arg(kNome237));
  throw ErroBoleto(QStringLiteral("Layout de arquivo inválido. Diferente de laCNAB400"));
}

bool GerarRemessaCNAB400(TRLBRemessa& remessa, QStringList& linhas) {
  // The lambda brings in the remittance, whose date and file number the header needs; the details
  // depend only on the title and its sequence.
  return Remessa400(
      remessa, linhas, kCodigo237, kNome237,
      [&](const TRLBTitulo& primeiro) { return bradescoCabecalho(remessa, primeiro); }, bradescoDetalhe);
}

bool LerRetorno(TRLBRemessa& remessa, const QStringList& linhas) {
  // Only a 400-column reader is given; the text is the refusal for a 240-column return.
  return LerRetornoPorLargura(remessa, linhas,
                              QStringLiteral("A leitura de arquivo de retorno para o %1 não está está disponível para "
                                             "o layout laCNAB240")
                                  .arg(kNome237),
                              [&] { LerRetornoCNAB400(remessa, linhas); });
}

bool LerRetornoCNAB400(TRLBRemessa& remessa, const QStringList& linhas) {
  // The list is emptied before any check, so titles of an earlier return do not survive a refused
  // one.
  remessa.Titulos.Clear();
  ConfereRetornoVazio(linhas);
  // The column pair 109 and 113 belongs to this bank's return header; bank 104 passes 390 and 394.
  // The detail function is called back with one line and the title to fill.
  LerRetorno400({kCodigo237, kNome237, QString(), 109, 113}, remessa, linhas, bradescoDetalheRetorno);
  return true;
}

QString VerificaOcorrenciaOriginal(const QString& codigo) {
  // The lookup is by number, and the two-digit code shown to the user is part of each text, so key
  // and text have to be changed together.
  static const QHash<int, QString> textos{
      {2, QStringLiteral("02-Entrada Confirmada")},
      {3, QStringLiteral("03-Entrada Rejeitada")},
      {6, QStringLiteral("06-Liquidação  normal")},
      {9, QStringLiteral("09-Baixado Automaticamente via Arquivo")},
      {10, QStringLiteral("10-Baixado conforme instruções da Agência")},
      {11, QStringLiteral("11-Em Ser - Arquivo de Títulos pendentes")},
      {12, QStringLiteral("12-Abatimento Concedido")},
      {13, QStringLiteral("13-Abatimento Cancelado")},
      {14, QStringLiteral("14-Vencimento Alterado")},
      {15, QStringLiteral("15-Liquidação em Cartório")},
      {17, QStringLiteral("17-Liquidação após baixa ou Título não registrado")},
      {18, QStringLiteral("18-Acerto de Depositária")},
      {19, QStringLiteral("19-Confirmação Recebimento Instrução de Protesto")},
      {20, QStringLiteral("20-Confirmação Recebimento Instrução Sustação de Protesto")},
      {21, QStringLiteral("21-Acerto do Controle do Participante")},
      // Each text carries its own code.
      {23, QStringLiteral("23-Entrada do Título em Cartório")},
      {24, QStringLiteral("24-Entrada rejeitada por CEP Irregular")},
      {27, QStringLiteral("27-Baixa Rejeitada")},
      {28, QStringLiteral("28-Débito de tarifas/custas")},
      {30, QStringLiteral("30-Alteração de Outros Dados Rejeitados")},
      {32, QStringLiteral("32-Instrução Rejeitada")},
      {33, QStringLiteral("33-Confirmação Pedido Alteração Outros Dados")},
      {34, QStringLiteral("34-Retirado de Cartório e Manutenção Carteira")},
      {35, QStringLiteral("35-Desagendamento do débito automático")},
      {68, QStringLiteral("68-Acerto dos dados do rateio de Crédito")},
      {69, QStringLiteral("69-Cancelamento dos dados do rateio")},
  };
  return TextoDoCodigo(codigo, textos);
}

}  // namespace Cnab237
