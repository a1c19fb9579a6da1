// The pharmacy programme's rules with no database and no window: the hook's
// action words, the request codes, the checks of a request row, the
// history texts of each phase and the linked receipt's lines.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// The states of a request, each applied to all its rows.
namespace EstadoFarmacia {
inline const QString Aberto = QStringLiteral("Aberto");
inline const QString PreAutorizado = QStringLiteral("Pré-Autorizado");
inline const QString AguardandoFechamento = QStringLiteral("Aguardando Fechamento");
inline const QString VendaFechada = QStringLiteral("Venda Fechada");
inline const QString Cancelado = QStringLiteral("Cancelado");
}  // namespace EstadoFarmacia

// The hook's words, compared without regard to case: "abrir" is Abrir,
// "XYZ" is Nenhuma.
enum class AcaoFarmacia { Nenhuma, Abrir, Confirmar, Vinculado, Cancelar };
AcaoFarmacia LerAcaoFarmacia(const QString& palavra);

// The code after the last one of the terminal: "" gives "00000001",
// "00000001" gives "00000002".
QString CodigoSolicitacaoSeguinte(const QString& ultimo);

// A row of `farmaciapopular` as the rules read it.
struct TLinhaFarmacia {
  qint64 Recno = 0;
  QString Empresa, Numero, CodigoSolicitacao, CodigoAutSus, CodigoCanSus, Maquina, CpfCli, Crm, CrmUf;
  QDateTime DataReceita;
  QDate DataSolicitacao, DataConfirmacao;
  QString Vendedor, CodigoFornecedor, Unidade, Descricao;
  double QtdePrescrita = 0, QtdeSolicitada = 0, QtdeAutorizada = 0, QtdeDevolvida = 0, PrecoVenda = 0,
         VLPaciente = 0, VLSus = 0;
  QString Status, CupomFiscal, Ambiente, Mensagem, VincCupom;
};

// The refusal of "Enviar solicitação ao SUS" for the row under the cursor,
// in the order the screen checks them (empty: it may be sent). `cnpj` is the
// company's.
QString RecusaSolicitacao(const TLinhaFarmacia& linha, const QString& cnpj);
// The refusal of a medicine row of the request (barcode, quantities, price).
QString RecusaMedicamento(const TLinhaFarmacia& linha);
// The refusal of a confirmation on the request's first row.
QString RecusaConfirmacao(const TLinhaFarmacia& linha);
// The request row an answer of the programme speaks of: the one with the
// answer's own barcode (blanks aside), whatever the order of the answers;
// -1 when none has it.
int LinhaDaRespostaFarmacia(const QList<TLinhaFarmacia>& linhas, const QString& barraDaResposta);

// Texts of the programme's answers as they are stored: without ' % ; " \ `.
QString TextoRespostaFarmacia(const QString& texto);
// The history entries.
QString HistoricoFase1(const QString& mensagem);
QString HistoricoFase2(const QString& mensagem, const QString& statusConfirmacao);
QString HistoricoFase3(const QString& mensagem, const QString& statusRecebimento);
QString HistoricoEstorno(const QDateTime& momento, const QString& situacao);

// The linked receipt's lines: each "@" ends a line and is dropped; what
// follows the last "@" is not kept ("A@B@C" gives A and B).
QStringList MontaCupomVinculado(const QString& cupom);

// The payment split of a confirmed sale: the programme's part S (the sum of
// `vlsus`) as the second payment and the rest of the total T as cash.
struct TDivisaoFarmacia {
  double Programa = 0;  // pagamento2
  double Dinheiro = 0;  // pagamento1
};
TDivisaoFarmacia DividirPagamentoFarmacia(double somaSus, double somaVenda);
