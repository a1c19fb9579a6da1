/*
 * Builds a cheque as a band of text labels and prints it through the base report. The caller fills
 * the labels and the lines of the amount in words and places the labels with the bank's positions.
 * When pages are prepared, the words are copied into their labels and the sizes are fitted to the
 * texts, which needs the final positions. A separate helper splits a text into the lines it takes
 * at a given font and width.
 */
#include "printing/cheque_impressao.h"

#include <QFont>
#include <QLabel>
#include <QTextLayout>
#include <algorithm>

#include "printing/regras/layout_nota_fiscal.h"
#include "printing/regras/layout_relatorio.h"

TChequeImpressao::TChequeImpressao(QWidget* parent) : TRelatorio(parent) {
  setObjectName(QStringLiteral("ChequeImpressao"));
  TamanhoPapel = QPageSize(QSizeF(215.9, 101.73), QPageSize::Millimeter, QStringLiteral("Cheque"));
  MargemEsquerda = qRound(UnidadesDeMm(8));
  // The title band: the page's width less the margin, 383 pixels high.
  setFixedSize(qRound(UnidadesDeMm(215.9)) - MargemEsquerda, 383);
  setAutoFillBackground(false);
  const auto fonte = [](const char* nome, int pixels) {
    QFont f = FonteRelatorio(QLatin1String(nome), 10, true);
    // Replaces the size of 10 passed just above, so the labels measure in pixels like the band.
    f.setPixelSize(pixels);
    return f;
  };
  const QFont serif = fonte("MS Serif", 13), arial = fonte("Arial", 12);
  const auto rotulo = [&](const char* nome, const QFont& f) {
    // The form is the parent, so it frees the labels, and `PrepararBanda` finds them through
    // `findChildren`.
    auto* l = new QLabel(this);
    l->setObjectName(QString::fromLatin1(nome));
    l->setFont(f);
    return l;
  };
  Valor = rotulo("Valor", serif);
  Valor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Nominal = rotulo("Nominal", serif);
  Nominal->setWordWrap(true);
  Cidade = rotulo("Cidade", serif);
  Dia = rotulo("Dia", serif);
  Mes = rotulo("Mes", serif);
  Ano = rotulo("Ano", serif);
  ValorExtenso1 = rotulo("ValorExtenso1", arial);
  ValorExtenso2 = rotulo("ValorExtenso2", arial);
}

void TChequeImpressao::Posicionar(const TPosicoesCheque& p) {
  const std::pair<QLabel*, QPoint> lugares[] = {{Valor, p.Valor},     {ValorExtenso1, p.Extenso},
                                               {ValorExtenso2, p.Extenso2}, {Nominal, p.Nominal},
                                               {Cidade, p.Cidade},   {Dia, p.Dia},
                                               {Mes, p.Mes},         {Ano, p.Ano}};
  // Only moves the labels; their sizes are set later, in `PrepararBanda`.
  for (const auto& [rotulo, ponto] : lugares) rotulo->move(ponto.x(), ponto.y());
}

void TChequeImpressao::PrepararBanda() {
  // Emptied first so that a form used again with fewer lines does not print words from the cheque
  // before.
  ValorExtenso1->clear();
  ValorExtenso2->clear();
  if (!ValorExtenso.isEmpty()) ValorExtenso1->setText(ValorExtenso.at(0));
  if (ValorExtenso.size() > 1) ValorExtenso2->setText(ValorExtenso.at(1));
  // Must run before the two adjustments below, because `adjustSize` would undo the amount's width.
  for (QLabel* l : findChildren<QLabel*>()) l->adjustSize();
  // The amount keeps its fixed width, right-aligned.
  Valor->resize(131, Valor->height());
  // The payee wraps within the band.
  if (Nominal->x() + Nominal->width() > width()) {
    // In a band 700 wide, a payee at 500 that measures 260 is held to 200 and grows in height
    // instead. Near the edge the width never drops below 40.
    const int largura = std::max(40, width() - Nominal->x());
    Nominal->setFixedWidth(largura);
    Nominal->resize(largura, Nominal->heightForWidth(largura));
  }
}

int TChequeImpressao::PrepararPaginas(QPainter& pintor) {
  // The band has to be filled and measured before the base class prepares the pages.
  PrepararBanda();
  return TRelatorio::PrepararPaginas(pintor);
}

QStringList QuebrarLinhasNaFonte(const QString& texto, const QFont& fonte, int largura) {
  QStringList linhas;
  QTextLayout layout(texto, fonte);
  QTextOption opcao;
  opcao.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(opcao);
  layout.beginLayout();
  for (QTextLine linha = layout.createLine(); linha.isValid(); linha = layout.createLine()) {
    // The width must be set before the next `createLine`, since it decides where this line ends
    // and the next begins. A word wider than the box is broken inside.
    linha.setLineWidth(largura);
    linhas << texto.mid(linha.textStart(), linha.textLength()).trimmed();
  }
  layout.endLayout();
  return linhas;
}
