#include "printing/cheque_impressao.h"

#include <QFont>
#include <QLabel>
#include <QTextLayout>

TChequeImpressao::TChequeImpressao(QWidget* parent) : TRelatorio(parent) {
  setObjectName(QStringLiteral("ChequeImpressao"));
  // A band as wide as an A4 page at 96 dpi; the cheque sits at its top.
  setFixedSize(794, 360);
  setAutoFillBackground(false);
  QFont fonte(QStringLiteral("Arial"));
  fonte.setPointSize(10);
  const auto rotulo = [&](const char* nome) {
    auto* l = new QLabel(this);
    l->setObjectName(QString::fromLatin1(nome));
    l->setFont(fonte);
    return l;
  };
  Valor = rotulo("Valor");
  Nominal = rotulo("Nominal");
  Cidade = rotulo("Cidade");
  Dia = rotulo("Dia");
  Mes = rotulo("Mes");
  Ano = rotulo("Ano");
  ValorExtenso1 = rotulo("ValorExtenso1");
  ValorExtenso2 = rotulo("ValorExtenso2");
}

void TChequeImpressao::Posicionar(const TPosicoesCheque& p) {
  const std::pair<QLabel*, QPoint> lugares[] = {{Valor, p.Valor},     {ValorExtenso1, p.Extenso},
                                               {ValorExtenso2, p.Extenso2}, {Nominal, p.Nominal},
                                               {Cidade, p.Cidade},   {Dia, p.Dia},
                                               {Mes, p.Mes},         {Ano, p.Ano}};
  for (const auto& [rotulo, ponto] : lugares) rotulo->move(ponto.x(), ponto.y());
}

void TChequeImpressao::PrepararBanda() {
  ValorExtenso1->clear();
  ValorExtenso2->clear();
  if (!ValorExtenso.isEmpty()) ValorExtenso1->setText(ValorExtenso.at(0));
  if (ValorExtenso.size() > 1) ValorExtenso2->setText(ValorExtenso.at(1));
  for (QLabel* l : findChildren<QLabel*>()) l->adjustSize();
}

int TChequeImpressao::PrepararPaginas(QPainter& pintor) {
  PrepararBanda();
  return TRelatorio::PrepararPaginas(pintor);
}

QStringList QuebrarLinhas(const QString& texto, const QFont& fonte, int largura) {
  QStringList linhas;
  QTextLayout layout(texto, fonte);
  QTextOption opcao;
  opcao.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(opcao);
  layout.beginLayout();
  for (QTextLine linha = layout.createLine(); linha.isValid(); linha = layout.createLine()) {
    linha.setLineWidth(largura);
    linhas << texto.mid(linha.textStart(), linha.textLength()).trimmed();
  }
  layout.endLayout();
  return linhas;
}
