/*
 * Turns pharmacy request rows and the programme's answers into decisions and texts. The refusal
 * checks return the message of the first rule a row breaks, or an empty string when it passes, so
 * a caller tests the result for emptiness. The history builders pass answer texts through one
 * character filter before joining them to fixed labels. The other functions number requests, match
 * an answer to its row, cut a receipt into lines and split a payment; no state is kept between
 * calls.
 */
#include "verticals/regras/farmacia_regras.h"

#include <cmath>

#include "shared/rotinas_texto.h"

namespace {

double farmaciaCentavos(double v) { return std::round(v * 100) / 100; }

}  // namespace

// Blanks at the ends are dropped too, so " abrir " is read as Abrir, and an empty word falls
// through to Nenhuma.
AcaoFarmacia LerAcaoFarmacia(const QString& palavra) {
  const QString p = palavra.trimmed().toUpper();
  if (p == QLatin1String("ABRIR")) return AcaoFarmacia::Abrir;
  if (p == QLatin1String("CONFIRMAR")) return AcaoFarmacia::Confirmar;
  if (p == QLatin1String("VINCULADO")) return AcaoFarmacia::Vinculado;
  if (p == QLatin1String("CANCELAR")) return AcaoFarmacia::Cancelar;
  return AcaoFarmacia::Nenhuma;
}

QString CodigoSolicitacaoSeguinte(const QString& ultimo) {
  // toLongLong gives 0 for an empty or non-numeric text, so the count starts at 1. The width of 8
  // is a minimum: "99999999" gives "100000000", nine digits.
  return QStringLiteral("%1").arg(ultimo.trimmed().toLongLong() + 1, 8, 10, QLatin1Char('0'));
}

QString RecusaSolicitacao(const TLinhaFarmacia& l, const QString& cnpj) {
  // Cancellation is tested before authorisation, so a row that holds both codes gets the
  // cancellation message.
  if (!l.CodigoCanSus.trimmed().isEmpty())
    return QStringLiteral("Este movimento foi cancelado, operação de solicitação abortada!");
  if (!l.CodigoAutSus.trimmed().isEmpty() && l.CupomFiscal.trimmed().isEmpty())
    return QStringLiteral("Já foi enviado a solicitação, este(s) registro(s) já está pré autorizado[") + l.CodigoAutSus +
           QStringLiteral("], operação abortada!");
  // Reached with an authorisation code only when the fiscal coupon is filled in, as the test above
  // has already taken the rows without one.
  if (!l.CodigoAutSus.trimmed().isEmpty())
    return QStringLiteral("já foi iniciado a operação com cupom fiscal agora aguarda a concretização da venda pelo "
                          "caixa, operação de solicitação abortada!");
  if (!l.DataSolicitacao.isValid()) return QStringLiteral("Preencha a data da solicitação !");
  if (!l.DataReceita.isValid()) return QStringLiteral("Preencha a data da receita !");
  if (cnpj.trimmed().isEmpty()) return QStringLiteral("No cadastro da empresa está faltando o CNPJ!");
  if (l.CpfCli.trimmed().isEmpty()) return QStringLiteral("O CPF do cliente está em branco!");
  if (l.Crm.trimmed().isEmpty() || l.CrmUf.trimmed().isEmpty())
    return QStringLiteral("Os dados CRM ou UF do médico estão faltando!");
  return {};
}

QString RecusaMedicamento(const TLinhaFarmacia& l) {
  if (l.CodigoFornecedor.trimmed().isEmpty())
    return QStringLiteral("No cadastro do medicamento[") + l.Descricao +
           QStringLiteral("] está faltando o Código de Barras (Código Fornecedor)!");
  // Zero, which is also the struct's default, counts as not filled in, for these quantities and
  // for the price below.
  if (l.QtdeSolicitada <= 0 || l.QtdePrescrita <= 0)
    return QStringLiteral("No medicamento[") + l.Descricao + QStringLiteral("] a quantidade solicitada ou prescrita!");
  if (l.PrecoVenda <= 0) return QStringLiteral("No medicamento[") + l.Descricao + QStringLiteral("] faltando o preço de venda!");
  return {};
}

QString RecusaConfirmacao(const TLinhaFarmacia& l) {
  if (!l.CodigoCanSus.trimmed().isEmpty())
    return QStringLiteral("Este movimento foi cancelado, operação de solicitação abortada!");
  if (!l.CodigoAutSus.trimmed().isEmpty() && l.CupomFiscal.trimmed().isEmpty() && l.DataConfirmacao.isValid())
    return QStringLiteral("já foi iniciado a operação com cupom fiscal agora aguarda a concretização da venda pelo "
                          "caixa, operação de solicitação abortada!");
  return {};
}

QString TextoRespostaFarmacia(const QString& texto) { return RotinasTexto::RetirarCaracteresSql(texto); }

// The trailing carriage return closes the entry. Phases 1 and 2 carry it, phase 3 and the reversal
// do not, so code that joins entries cannot count on it.
QString HistoricoFase1(const QString& mensagem) {
  return QStringLiteral("Fase 1 - ") + TextoRespostaFarmacia(mensagem) + QLatin1Char('\r');
}

QString HistoricoFase2(const QString& mensagem, const QString& statusConfirmacao) {
  return QStringLiteral("Fase 2 -") + TextoRespostaFarmacia(mensagem) + QStringLiteral(" - Status Confirmação: ") +
         TextoRespostaFarmacia(statusConfirmacao) + QLatin1Char('\r');
}

QString HistoricoFase3(const QString& mensagem, const QString& statusRecebimento) {
  return QStringLiteral("Fase 3 - Confirmado Venda: ") + TextoRespostaFarmacia(mensagem) + QStringLiteral(" - ") +
         TextoRespostaFarmacia(statusRecebimento);
}

QString HistoricoEstorno(const QDateTime& momento, const QString& situacao) {
  return QStringLiteral(" - Estorno(Cancelamento) : ") + momento.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) +
         QStringLiteral(" : ") + TextoRespostaFarmacia(situacao);
}

// split yields at least one piece even for an empty text, so there is a last one to remove.
// "A@@B@" gives A, an empty line and B.
QStringList MontaCupomVinculado(const QString& cupom) {
  QStringList linhas = cupom.split(QLatin1Char('@'));
  linhas.removeLast();  // after the last "@" (all of it when there is none)
  return linhas;
}

// The total is rounded before the subtraction and the difference once more after it, since
// subtracting doubles can leave a binary residue. With 7.333 and 20 the parts are 7.33 and 12.67,
// which add up to the rounded total.
TDivisaoFarmacia DividirPagamentoFarmacia(double somaSus, double somaVenda) {
  TDivisaoFarmacia d;
  d.Programa = farmaciaCentavos(somaSus);
  d.Dinheiro = farmaciaCentavos(farmaciaCentavos(somaVenda) - d.Programa);
  return d;
}

int LinhaDaRespostaFarmacia(const QList<TLinhaFarmacia>& linhas, const QString& barraDaResposta) {
  const QString barra = barraDaResposta.trimmed();
  // A blank barcode must stop here, or it would match the first row whose own barcode is blank.
  // When several rows share a barcode, the first one is returned.
  if (barra.isEmpty()) return -1;
  for (qsizetype i = 0; i < linhas.size(); ++i)
    if (linhas[i].CodigoFornecedor.trimmed() == barra) return int(i);
  return -1;
}
