/*
 * Decides from plain values how a service order or quote is captioned, logged and dated, and what
 * its lines do to the stock. No state is kept between calls. The kind code picks the caption and
 * the log wording, while the stock test goes by the prefix of the document number instead.
 */
#include "verticals/regras/cabecalho_os.h"

#include "shared/rotinas_numero.h"
#include "stock/regras/tipos_movimento.h"

namespace RegrasOs {

QString LegendaDoTipo(const QString& tipo) {
  // Filters before the lookup, so other codes get no caption even if the movement table knows
  // them.
  if (tipo != kTipoOrdemServico && tipo != kTipoOrcamento) return {};
  const TipoMovimento* t = TipoPorCodigo(tipo);
  return t && !t->Legendas.isEmpty() ? t->Legendas.first() : QString();
}

// The match is case-sensitive: "OS1" moves stock, "os1" does not.
bool NumeroMoveEstoque(const QString& numero) { return numero.startsWith(QLatin1String("OS")); }

bool TipoMoveEstoque(const QString& tipoProduto) {
  return tipoProduto == QStringLiteral("Produto") || tipoProduto == QStringLiteral("Matéria Prima");
}

double SaldoAposLinha(double saldo, double relacao, double qtde, double qtdeAntes) {
  // Only the change in quantity counts: with balance 10 and factor 1, raising a line from 2 to 5
  // leaves 7, and lowering it from 5 to 2 leaves 13. A line not posted before needs `qtdeAntes` 0.
  return RotinasNumero::TruncaDecimais(saldo - relacao * (qtde - qtdeAntes));
}

LogOs LogDaGravacao(const QString& tipo, bool novo, const QString& numero, const QString& cliente) {
  const bool ordem = tipo == kTipoOrdemServico;
  // A new document of any other kind is logged as a quote; a change only
  // names an order as such.
  const QString doc = ordem ? QStringLiteral("O.S.") : QStringLiteral("Orçamento");
  const QString acao = novo ? QStringLiteral("Inclusão") : QStringLiteral("Alteração");
  return {acao + QLatin1Char(' ') + doc,
          acao + QStringLiteral(" de ") + doc + QStringLiteral(" Número=") + numero + QStringLiteral(" Cliente=") + cliente};
}

LogOs LogDaExclusao(const QString& numero, const QString& cliente) {
  return {QStringLiteral("Exclusão"), QStringLiteral("Exclusão Número=") + numero + QStringLiteral(" Cliente=") + cliente};
}

QString ListaRecebimentos(const QList<QPair<QString, double>>& recebimentos) {
  QString lista;
  // Each entry brings its own outer blanks, so no separator is added; an empty list gives an empty
  // string.
  for (const auto& [documento, valor] : recebimentos)
    lista += QStringLiteral(" ( Documento:") + documento + QStringLiteral(" Valor: ") +
             RotinasNumero::TextoAgrupado(valor, 2, 15) + QStringLiteral(" ) ");
  return lista;
}

AvisoContrato AvisoDoContrato(const QDate& vencimento, const QDate& hoje) {
  const QString data = vencimento.toString(QStringLiteral("dd/MM/yyyy"));
  if (vencimento >= hoje)
    return {QStringLiteral("Equipamento com contrato. Data do vencimento [ ") + data + QStringLiteral(" ] !!!"),
            QStringLiteral("Contrato Ativo !!!"), false};
  return {QStringLiteral("Equipamento com data de contrato vencida [ ") + data + QStringLiteral(" ] !!!"),
          QStringLiteral("Contrato Vencido !!!"), true};
}

QDateTime PrevisaoPadrao(const QDateTime& agora, double horas) {
  // The cast drops the fraction, so half a second is added away from zero first to round to the
  // nearest second: 0.0005 hours is 1.8 s, becomes 2.3 and ends as 2.
  return agora.addSecs(qint64(horas * 3600.0 + (horas < 0 ? -0.5 : 0.5)));
}

QString MensagemPagamentos(const QString& usuario, const QString& numero) {
  return usuario +
         QStringLiteral(" não é possível alterar uma Ordem de Serviço / Orçamento que já tenha pagamentos associados a "
                        "ela, para tal é necessário excluir todos os pagamentos referentes a [") +
         numero + QStringLiteral("] no Módulo Financeiro.");
}

}  // namespace RegrasOs
