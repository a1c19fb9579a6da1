// Rules of the card payment through the TEF clients: the network groups, the
// request files the program writes and the reading of the clients' response
// files, the Banese question and answer, and the texts shown to the operator.
// Plain functions over values: no files, no windows, no database.
#pragma once

#include <QString>
#include <QStringList>

// The group of TEF client a network name is served by.
enum class TGrupoTef { Nenhum, Discado, HiperTef, TecBan, Banese };

// "VISANET", "REDECARD", "AMEX": dial; "HIPERCARD" (and, where the steps
// accept it, "HCARD"): HiperTEF; "TECBAN"; "BANESE". Compared as given.
TGrupoTef GrupoDaRede(const QString& rede, bool aceitaHcard = false);

// An amount in cents as field 003 writes it: 12,34 -> "1234", 0,05 -> "5".
QString ValorCentavosTef(double valor);
// The document number: the coupon number left-padded with "0" to 6 digits.
QString DocumentoTef(int numero);
// The amount text of the value field: "%8.2f" with a decimal comma.
QString ValorTextoTef(double valor);
// A payment description that asks for a cheque query ("cheque", "chq" ...):
// its lower-case, accent-free text occurs in the list of cheque words. An
// empty description is no cheque.
bool DescricaoCheque(const QString& descricao);

// --- requests (lines of the file, header first, "999-999 = 0" last) ---------
struct TDadosRequisicaoTef {
  QString Identificacao, Documento, Valor;  // 001, 002, 003 (cents)
  QString Rede, Nsu, Data, Hora, Finalizacao;  // 010, 012, 022, 023, 027
};
QStringList RequisicaoAtv(int aleatorio);
QStringList RequisicaoCrt(TGrupoTef grupo, const TDadosRequisicaoTef& d);
QStringList RequisicaoChequeDiscado(const TDadosRequisicaoTef& d);
QStringList RequisicaoChequeTecBan(const TDadosRequisicaoTef& d);
QStringList RequisicaoAdm(const QString& identificacao, bool cancelamento);
// The confirmation after printing (001, 010, 012, 027).
QStringList RequisicaoCnf(const TDadosRequisicaoTef& d);
// The confirmation on receipt: the response's own 001, 010, 012 and 027
// lines in their order, each with sub-index 000.
QStringList RequisicaoCnfDaResposta(const QStringList& resposta);
// Non-confirmation: dial 001, 010, 012, 027; HiperTEF and TecBan also 003.
QStringList RequisicaoNcn(TGrupoTef grupo, const TDadosRequisicaoTef& d);
QStringList RequisicaoCnc(const TDadosRequisicaoTef& d);

// --- responses ------------------------------------------------------------------
// How the receipt lines (029) of a response are unquoted and whether its 028
// count is honoured with any sub-index.
enum class TLeituraTef { DiscadoDireto, DiscadoCopia, HiperTef, TecBan };

struct TRespostaTef {
  QString Tipo, Identificacao, Documento, Valor, Status, Rede, Nsu, Data, Hora, Nsu025, Finalizacao;
  QString MensagemOperador, MensagemCliente;
  int QtdeLinhas = 0;
  bool ComContagem = false;  // the response has its 028 line
  QStringList Comprovante;
  // The whole answer arrived: its last line is the end record "999-999" and
  // its receipt line count is a number whose lines all stand before that
  // end. An answer cut short, or with a count that is no such number, is
  // treated as no answer at all.
  bool Completa = false;
  bool Aprovada() const { return Completa && Status.trimmed() == QLatin1String("0"); }
  // Status 25 or 55: the HiperTEF or TecBan transaction was not completed.
  bool NaoConcluida() const {
    return Status.trimmed() == QLatin1String("25") || Status.trimmed() == QLatin1String("55");
  }
};
// An incomplete answer leaves no receipt and no line count.
TRespostaTef LerRespostaTef(const QStringList& linhas, TLeituraTef leitura);

// --- Banese --------------------------------------------------------------------------
QString PerguntaBanese(double valor);  // "SPOOOOTTTTC" + 12 digits of cents
inline QString ConfirmacaoBanese() { return QStringLiteral("CFOOOOTTTT00"); }
inline QString NaoConfirmacaoBanese() { return QStringLiteral("ER"); }
bool RespostaBaneseAprovada(const QString& primeiraLinha);
// The receipt text from character 25, in lines of 40 characters.
QStringList ComprovanteBanese(const QString& primeiraLinha);

// --- texts for the operator ------------------------------------------------------------
// "Cancelada a transação:" with the network, the NSU when known and the
// amount (two decimals, thousands points) when known.
QString MensagemCancelamentoTef(const QString& rede, const QString& nsu, const QString& valorTexto);
