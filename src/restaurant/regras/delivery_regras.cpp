/*
 * Works out the payment amounts of a delivery order, checks them, and lays out its printed slip as
 * a list of text lines. LinhasSlipDelivery drives the layout: it adds margins, shop, customer,
 * items, total, payments and footer in printing order, with the helpers appending to the same
 * list. `Lx300` selects between plain text and text carrying printer control codes. The functions
 * keep no state between calls, so the caller supplies in TSlipDelivery everything that is to be
 * printed.
 */
#include "restaurant/regras/delivery_regras.h"

#include <QRegularExpression>

#include "restaurant/regras/melvora_regras.h"
#include "shared/regras/colunas_texto.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"

namespace RegrasDelivery {

namespace {

using N = RotinasNumero;

constexpr int kLargura = 48;
const QString kTracos = QString(kLargura, QLatin1Char('-'));
// ESC/P control codes: SI turns condensed print on and SO double width; DC2 and DC4 turn them off
// again.
const QChar kSi(15), kSo(14), kDc2(18), kDc4(20), kEsc(27);

QString semAcento(const QString& t) { return RotinasTexto::TirarAcento(t); }

// A name within `n` columns, cut visibly (the raw printers' column rules).
QString cortado(const QString& texto, int n) { return ColunasTexto::Cortar(texto, n, ColunasTexto::Conteudo::Texto); }

// The text is cut before the margin is worked out, which keeps the margin from going negative. Ten
// letters get (48 - 10) / 2 = 19 blanks in front.
QString centrado(const QString& texto) {
  const QString t = cortado(texto, kLargura);
  return QString((kLargura - t.size()) / 2, QLatin1Char(' ')) + t;
}

// `rightJustified` pads but does not cut: an amount wider than `largura` prints whole and pushes
// the rest of the row to the right.
QString valorDireita(double valor, int decimais, int largura) {
  return N::TextoAgrupado(valor, decimais, 18).rightJustified(largura, QLatin1Char(' '));
}

// ESC SI ESC SO: condensed and double width with the escape prefix.
QString largo() { return QString(kEsc) + kSi + kEsc + kSo; }
// DC2 also ends the condensed print, which is why lines following a wide one begin with SI again.
QString fimLargo() { return QString(kDc2) + kDc4; }

// A text of 39 columns after its caption, the rest on lines of 60 of their
// own until all of it is printed.
void emDuasLinhas(QStringList& l, const QString& rotulo, const QString& texto) {
  // `first()` needs at least one piece, so this relies on Fatiar returning one even for an empty
  // text.
  const QStringList partes = ColunasTexto::Fatiar(texto, 39, 60);
  l << rotulo + partes.first() << partes.mid(1);
}

void blocoCliente(QStringList& l, const TSlipDelivery& s) {
  l << QStringLiteral("Cliente:") + cortado(semAcento(s.Cliente), s.Lx300 ? 28 : kLargura);
  const QString fones = cortado(semAcento(s.FoneResidencial) + QStringLiteral(" Com:") + semAcento(s.FoneComercial), 39);
  l << (s.Lx300 ? QString(kSi) : QString()) + QStringLiteral("Telefone: Res:") + fones;
  emDuasLinhas(l, QStringLiteral("Endereco:"), semAcento(s.Endereco));
  if (!s.EnderecoCob.trimmed().isEmpty()) emDuasLinhas(l, QString(), semAcento(s.EnderecoCob));
  l << QStringLiteral("Bairro  :") + cortado(semAcento(s.Bairro), 39);
  emDuasLinhas(l, QStringLiteral("Complem.:"), semAcento(s.Referencia));
  if (!s.Historico.trimmed().isEmpty()) {
    l << QStringLiteral(" Observacao do Cliente -------------------------");
    // The CR LF pair is tried first, so it counts as one break and leaves no empty line between
    // its two characters.
    l << semAcento(s.Historico).split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    l << kTracos;
  }
}

void linhasItens(QStringList& l, const TSlipDelivery& s) {
  for (const TItemSlip& i : s.Itens) {
    // A "Master" row prints its subgroup in place of the description, and falls back to the
    // description when the subgroup is blank.
    QString descricao = i.Lote == QLatin1String("Master") ? i.SubGrupo.trimmed() : QString();
    if (descricao.isEmpty()) descricao = i.Descricao;
    descricao = ColunasTexto::Esquerda(semAcento(descricao).trimmed(), 17, ColunasTexto::Conteudo::Texto);
    // The columns fill the 48 of the slip: 17 + 1 + 4 + 1 + 12 + 1 + 12. Changing one width means
    // changing another, and the heading `kCabecalhoItens` with them.
    l << descricao + QLatin1Char(' ') + QuantidadeSlip(i.Qtde, s.FracaoPizza) + QLatin1Char(' ') +
             valorDireita(i.Preco, 2, 12) + QLatin1Char(' ') + valorDireita(i.Total, 2, 12);
    // The kitchen note is what follows the first brace: "desc { A\r\nB }" prints A and B. Both go
    // in as one entry of the list, with the line break inside it.
    const qsizetype chave = i.Detalhada.indexOf(QLatin1Char('{'));
    if (chave >= 0) l << semAcento(i.Detalhada.mid(chave + 1, 500).remove(QLatin1Char('}'))).trimmed();
  }
}

QString linhaPagamento(double valor, const QString& forma) {
  return valorDireita(valor, 2, 9) + QStringLiteral("  == > ") + forma;
}

void pagamentosDoPainel(QStringList& l, const TSlipDelivery& s) {
  // Tested after rounding, so an amount below half a centavo prints no line.
  if (N::Arredonda2(s.Valor1) > 0) l << linhaPagamento(s.Valor1, s.Forma1);
  if (N::Arredonda2(s.Valor2) > 0) l << linhaPagamento(s.Valor2, s.Forma2);
}

const QString kCabecalhoPagamento = QStringLiteral("------------- Forma de Pagamento ---------------");
const QString kCabecalhoItens = QStringLiteral("DESCRICAO         QTDE     P.UNIT       R$ TOTAL");
const QString kPizza = QStringLiteral(" Pizza varios sabores Prevalece o Valor da Maior");

}  // namespace

// With both phones blank the work phone is returned as it came. Blanks are ignored in the tests
// but kept in the result.
QString PlacaDelivery(const QString& res, const QString& com) {
  if (!res.trimmed().isEmpty() && !com.trimmed().isEmpty()) return res + QLatin1Char('/') + com;
  return res.trimmed().isEmpty() ? com : res;
}

QString HistoricoDelivery(const QString& historico, const std::vector<TItemHistorico>& itens) {
  QString texto = historico;
  for (const TItemHistorico& i : itens) {
    // The separator goes in only after existing text, so an empty history does not begin with a
    // blank line.
    if (!texto.isEmpty()) texto += QStringLiteral("\r\n");
    texto += i.Data + QStringLiteral(" - ") + i.Descricao;
  }
  return texto;
}

// At most one of the two results is set. An order of 50 with 30 and 0 gives a second amount of 20;
// with 60 and 0 it gives a change of 10. An exact payment sets neither.
TValoresDelivery ValoresDelivery(double total, double valor1, double valor2) {
  TValoresDelivery r;
  if (total < valor1 + valor2) r.Troco = N::Arredonda2(valor1 + valor2 - total);
  if (total > valor1 && valor2 == 0) r.Valor2 = N::Arredonda2(total - valor1);
  return r;
}

std::optional<TRecusaDelivery> ConferirDelivery(double total, const QString& forma1, double valor1,
                                                const QString& forma2, double valor2) {
  if (valor1 > 0 && forma1.trimmed().isEmpty())
    return TRecusaDelivery{QStringLiteral(", Forma de Pagamento 1 não pode ficar em branco pois existe valor na forma "
                                          "de Pagamento 1 !!!"),
                           1};
  if (valor2 > 0 && forma2.trimmed().isEmpty())
    return TRecusaDelivery{QStringLiteral(", Forma de Pagamento 2 não pode ficar em branco pois existe valor na forma "
                                          "de Pagamento 1 !!!"),
                           2};
  // Both sides are rounded to the centavo, so that a floating-point remainder cannot refuse an
  // exact payment. Paying more than the total is accepted.
  if (N::Arredonda2(total) > N::Arredonda2(valor1 + valor2))
    return TRecusaDelivery{
        QStringLiteral(", o somatório da Forma de Pagamento 1 e 2 não pode ser menor que o total !!!"), 3};
  return std::nullopt;
}

QString ChegadaPrevista(int hora, int minuto, int tempoEntrega) {
  // At 23:50 with 20 minutes to deliver this is 1450, and 1450 / 60 gives 24 with 10 left over.
  const int minutos = hora * 60 + minuto + tempoEntrega;
  return QStringLiteral("%1:%2").arg(minutos / 60, 2, 10, QLatin1Char('0')).arg(minutos % 60, 2, 10, QLatin1Char('0'));
}

QString QuantidadeSlip(double qtde, bool fracaoPizza) {
  // The option affects only quantities below 1; 1.5 still prints as an ordinary number.
  const QString texto = fracaoPizza && qtde < 1 ? RegrasMelvora::QuantidadeFracionada(qtde) : N::TextoGeral(qtde);
  return ColunasTexto::Esquerda(texto, 4, ColunasTexto::Conteudo::Inteiro);
}

QStringList LinhasSlipDelivery(const TSlipDelivery& s) {
  QStringList l;
  // Empty in the plain layout, so the lines shared by both layouts can add it without a test.
  const QString si = s.Lx300 ? QString(kSi) : QString();
  if (s.Lx300) {
    for (int i = 0; i <= s.Topo; ++i) l << QStringLiteral(" ");
    l << QString(kSi);
    // Double width takes two columns for each letter, hence the cut at 25 instead of 48.
    l << QString(kSi) + kSo + cortado(semAcento(s.Empresa), 25);
  } else {
    for (int i = 0; i < s.Topo + 1 + 2; ++i) l << QString();
    l << centrado(semAcento(s.Empresa));
  }
  l << centrado(semAcento(s.Endereco1)) << centrado(semAcento(s.Endereco2)) << kTracos;
  blocoCliente(l, s);
  l << kTracos;

  const QString largoAqui = s.Lx300 ? largo() : QString(), fimAqui = s.Lx300 ? fimLargo() : QString();
  // In plain letters, as every text of the raw slip ("Garçom" prints "Garcom").
  l << largoAqui + QStringLiteral("MOTOBOY :") + semAcento(s.MotoBoy) + fimAqui;
  l << si + QStringLiteral("Data    :") + s.Data + QStringLiteral("  Hora : ") + s.Hora;
  l << QStringLiteral("Operador:") + cortado(semAcento(s.Operador.trimmed()), 39);
  if (!s.Chegada.isEmpty()) l << QStringLiteral("Chegada Prevista:") + s.Chegada;
  l << largoAqui + QStringLiteral("NUMERO :") + s.Numero + fimAqui;

  l << si + kTracos << kCabecalhoItens << kTracos;
  linhasItens(l, s);
  l << kTracos;
  l << largoAqui + QStringLiteral(" Total a Pagar: ") + valorDireita(s.Total, s.Decimais, 9) + fimLargo();
  l << si + kTracos;

  // How the customer pays.
  if (s.ComPedido) {
    // The cash rows and the panel amounts are alternatives: the panel is printed only when `Caixa`
    // is empty, and the loop at the end then adds nothing. The plain layout prints the heading in
    // both cases, the Lx 300 only above cash rows.
    if (!s.Lx300) {
      l << kCabecalhoPagamento;
      if (s.Caixa.empty()) pagamentosDoPainel(l, s);
    } else if (s.Caixa.empty()) {
      pagamentosDoPainel(l, s);
    } else {
      l << kCabecalhoPagamento;
    }
    for (const TPagamentoSlip& c : s.Caixa) l << linhaPagamento(c.Valor, c.Forma);
  } else {
    pagamentosDoPainel(l, s);
  }

  if (s.Lx300) {
    if (s.Troco > 0) {
      l << kTracos;
      l << largo() + QStringLiteral("  Troco Para = ") + valorDireita(s.Valor1, 2, 10) + fimLargo();
      l << largo() + QStringLiteral("  Troco = ") + valorDireita(s.Troco, 2, 10) + fimLargo();
      l << si + kTracos;
    }
    if (s.IcmsFrete > 0)
      l << kTracos << largo() + QStringLiteral(" Troco...:") + valorDireita(s.IcmsFrete, 2, 9) + fimLargo();
  } else {
    // The case of the letters does not matter, so "Dinheiro" passes as well.
    if (s.Troco > 0 && s.Forma1.toUpper() == QLatin1String("DINHEIRO")) {
      l << kTracos;
      l << QStringLiteral("  Troco Para = ") + valorDireita(s.Valor1 + s.Valor2, 2, 10);
      l << QStringLiteral("  Troco = ") + valorDireita(s.Troco, 2, 10) + fimLargo();
      l << kTracos;
    }
    if (s.IcmsFrete > 0) l << kTracos << QStringLiteral(" Troco...:") + valorDireita(s.Troco, 2, 9);
  }
  l << si + kTracos;
  if (s.MaiorValorPizza) l << kPizza << kTracos;

  for (const QString& f : s.Rodape3)
    if (!f.isEmpty()) l << f;
  if (s.Vias > 1) l << QStringLiteral("   Via ") + QString::number(s.Via);
  l << si + kTracos;
  for (int i = 0; i <= s.Rodape; ++i) l << QStringLiteral(" ");
  return l;
}

}  // namespace RegrasDelivery
