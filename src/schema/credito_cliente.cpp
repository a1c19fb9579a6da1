/*
 * Decides on values alone: nothing here reads a table or opens a window, so each result depends
 * only on the arguments. Money is compared as whole centavos, days of tolerance become a cut-off
 * date, and the lines of a sale become one average that the caller holds against its minimum.
 */
#include "schema/credito_cliente.h"

#include <algorithm>
#include <cmath>

#include "shared/rotinas_numero.h"

namespace {

qint64 centavos(double valor) { return std::llround(RotinasNumero::Arredonda2(valor) * 100); }

}  // namespace

SituacaoCredito AvaliarLimiteCredito(double limite, double dividaAberta, double valorVenda) {
  if (limite < 0) return SituacaoCredito::Negativo;
  // With a limit of 0.30, a debt of 0.10 and a sale of 0.20, 30 is not above 30; as doubles the
  // sum would exceed the limit.
  if (limite > 0 && centavos(dividaAberta) + centavos(valorVenda) > centavos(limite)) return SituacaoCredito::Estourado;
  return SituacaoCredito::Livre;
}

int ToleranciaAtraso(int diasInformados, int diasConfigurados) {
  if (diasInformados > 0) return diasInformados;
  return std::max(diasConfigurados, 0);
}

QDate LimiteVencimento(const QDate& hoje, int tolerancia) { return hoje.addDays(-tolerancia); }

double MargemMedia(const QList<LinhaMargem>& linhas) {
  double soma = 0;
  int contadas = 0;
  for (const LinhaMargem& l : linhas) {
    // A line without quantity has no unit price to compare.
    if (!l.Custo || !(*l.Custo > 0) || !(l.Quantidade > 0)) continue;
    // Every line weighs the same whatever its value: a total of 30 for 2 units costing 10 gives
    // 50.
    soma += (l.Total / l.Quantidade - *l.Custo) / *l.Custo * 100;
    ++contadas;
  }
  return soma / std::max(contadas, 1);
}

QString DetalheLucroBaixo(const QString& cliente, const QString& numero, double margemMedia) {
  return QStringLiteral("Liberada Venda com lucro abaixo da configuração.\r\nCliente:") + cliente +
         QStringLiteral("\r\nNúmero:") + numero + QStringLiteral(" Lucro de ") +
         RotinasNumero::TextoAgrupado(margemMedia, 2, 15) + QStringLiteral("%");
}

QString AvisoDeDebito(const QStringList& tiposDosTitulos) {
  return tiposDosTitulos.contains(QLatin1String(kTipoFundosPerdidos))
             ? QStringLiteral("Cliente encontra-se com Vencimentos em Fundos Perdidos !!!")
             : QString();
}
