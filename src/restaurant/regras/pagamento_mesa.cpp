/*
 * Works out the payment panel's amounts, texts and decisions from plain values, with no state kept
 * between calls. ItensDaConta and Percentual return unrounded results, so DescontoDaConta, which
 * builds on the former, rounds only once, at its end.
 */
#include "restaurant/regras/pagamento_mesa.h"

#include <QDate>
#include <algorithm>

#include "shared/rotinas_numero.h"

namespace RegrasPagamentoMesa {

using N = RotinasNumero;

QString MesaDoPagamento(const QString& texto) {
  const QString t = texto.trimmed();
  if (t.compare(QLatin1String("BLC"), Qt::CaseInsensitive) == 0) return QStringLiteral("BLC");
  bool ok = false;
  const qint64 n = t.toLongLong(&ok);
  // A negative number falls to 0 too: "-3" gives "000".
  return N::ZerosEsquerda(ok && n > 0 ? n : 0, 3);
}

bool FormaListavel(const QString& descricao) {
  return descricao != QLatin1String("TROCA") && descricao != QLatin1String("REPIQUE") &&
         !descricao.startsWith(QLatin1String("SANGRIA"));
}

QStringList FormasDaLista(const QStringList& descricoes, bool primeira) {
  QStringList r;
  for (const QString& d : descricoes)
    if (FormaListavel(d) && (primeira || d != QLatin1String("DINHEIRO"))) r << d;
  return r;
}

double PrimeiroPagamento(bool delivery, double total, double frete, double repique) {
  if (delivery && frete > 0) return N::Arredonda2(std::max(frete, total) - repique);
  return N::Arredonda2(N::Arredonda2(total) - N::Arredonda2(repique));
}

QString LinhaTorreTotal(double total) { return QStringLiteral("Total = ") + N::TextoAgrupado(total, 2, 18); }

bool DocumentoDoPagamento(const QString& numero, const QString& documento) {
  // The size test has to come before the digits are read: it guarantees that `resto` holds four
  // characters, so indexes 2 and 3 exist.
  if (numero.isEmpty() || documento.size() != numero.size() + 4 || !documento.startsWith(numero)) return false;
  const QStringView resto = QStringView(documento).mid(numero.size());
  return resto.startsWith(QLatin1String("-F")) && resto[2].isDigit() && resto[3].isDigit();
}

bool TituloQuitadoDepois(const QString& tipo, const QString& conciliado, const QString& tipoLancamento,
                         const QString& dataDocumento, const QString& dataPagamento) {
  if (conciliado.trimmed().compare(QLatin1String("SIM"), Qt::CaseInsensitive) == 0) return true;
  // An empty entry type counts as "NORMAL" and does not mark the title as moved.
  if (!tipoLancamento.trimmed().isEmpty() &&
      tipoLancamento.trimmed().compare(QLatin1String("NORMAL"), Qt::CaseInsensitive) != 0)
    return true;
  const QString t = tipo.trimmed();
  // The dates are compared as text, so both must come in the same format; the same day written in
  // two ways would count as different.
  return (t == QLatin1String("3") || t == QLatin1String("4")) && dataPagamento != dataDocumento;
}

TRepique Repique(double pagamentos, double total, double repique) {
  TRepique r;
  const double r2 = N::Arredonda2(repique);
  // The change is computed even when the tip is refused: payments of 120,00, a bill of 110,00 and
  // a tip of 15,00 give Recusado and a Troco of -5,00.
  r.Recusado = r2 > 0 && r2 > N::Arredonda2(pagamentos - total);
  r.Troco = N::Arredonda2(pagamentos - total - repique);
  return r;
}

QString TextoTroco(double troco) { return QStringLiteral("Troco R$ ") + N::TextoAgrupado(troco, 2, 18); }

bool DescontoPrecisaLiberacao(double maximo, bool temDireito, double percentual) {
  return maximo > 0 && !temDireito && percentual > maximo;
}

double Percentual(double valor, double base) { return base > 0 ? valor * 100 / base : 0; }

double DescontoDaConta(double total, double descontoAtual, double servico, double percentual) {
  return N::Arredonda2(ItensDaConta(total, descontoAtual, servico) * percentual / 100);
}

double ItensDaConta(double total, double descontoTotal, double servico) { return total + descontoTotal - servico; }

bool DescontoItemAceito(double totalLinha, double percentual) {
  // The discount is rounded before the comparison, so 99,9 % of 1,00 is refused as well: 0,999
  // becomes 1,00. A line of 0 is refused at 0 %.
  return totalLinha > N::Arredonda2(totalLinha * percentual / 100);
}

double DescontoUnitario(double preco, double percentual) { return N::Arredonda2(preco * percentual / 100); }

double AcrescimoDaLinha(double totalLinha, double percentual) {
  return N::Arredonda2(totalLinha * percentual / 100);
}

QString LinhaTransferencia(const QString& origem, const QString& venda, double total) {
  return QStringLiteral("\r\nTransferência Mesa ") + origem + QStringLiteral(" Venda:") + venda +
         QStringLiteral(" Total de R$:") + N::TextoAgrupado(total, 2, 18);
}

}  // namespace RegrasPagamentoMesa
