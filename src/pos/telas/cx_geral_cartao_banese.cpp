#include "pos/telas/cx_geral_cartao_banese.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TCxGeralCartaoBaneseFrm::TCxGeralCartaoBaneseFrm(QWidget* parent)
    : TJanelaManutencao(QStringLiteral("CxGeralCartaoBaneseFrm"), QStringLiteral(" Transações Cartão Banese"),
                        QStringLiteral(" Transações Cartão Banese"), parent) {
  auto* botoes = new QHBoxLayout;
  BtCancelaBanese = Botao(QStringLiteral("BtCancelaBanese"), QStringLiteral("&Cancelar"),
                          QStringLiteral("Cancelar Transação do Banese"), QStringLiteral("cancela.bmp"));
  BtReimprimeBanese = Botao(QStringLiteral("BtReimprimeBanese"), QStringLiteral("&Reimpressão"),
                            QStringLiteral("Reimprime Transação do Banese"), QStringLiteral("print.bmp"));
  BtFechamentoBanese = Botao(QStringLiteral("BtFechamentoBanese"), QStringLiteral("&Fechamento do dia"),
                             QStringLiteral("Fechamento de Caixa Banese"), QStringLiteral("baixa.bmp"));
  BtSair = Botao(QStringLiteral("BtSair"), QStringLiteral("Sair"), QString(), QStringLiteral("saida.bmp"));
  for (QPushButton* b : {BtCancelaBanese, BtReimprimeBanese, BtFechamentoBanese, BtSair}) botoes->addWidget(b);
  Corpo->addLayout(botoes);

  PnCancelaBanese = new QFrame(this);
  PnCancelaBanese->setObjectName(QStringLiteral("PnCancelaBanese"));
  PnCancelaBanese->setFrameShape(QFrame::Box);
  auto* cancela = new QVBoxLayout(PnCancelaBanese);
  auto* titulo = new QLabel(QStringLiteral(" Cancelar Cartão Banese"), PnCancelaBanese);
  cancela->addWidget(titulo);
  auto* linha = new QHBoxLayout;
  linha->addWidget(new QLabel(QStringLiteral("Número do NSU"), PnCancelaBanese));
  NumeroNsu = new QLineEdit(PnCancelaBanese);
  NumeroNsu->setObjectName(QStringLiteral("NumeroNsu"));
  AoEnter(NumeroNsu, [this] { BtSigaCancelaBanese->click(); });
  linha->addWidget(NumeroNsu);
  cancela->addLayout(linha);
  auto* botoesCancela = new QHBoxLayout;
  BtSigaCancelaBanese =
      Botao(QStringLiteral("BtSigaCancelaBanese"), QStringLiteral("Siga"), QString(), QStringLiteral("siga.bmp"));
  BtSaidaCancelaBanese =
      Botao(QStringLiteral("BtSaidaCancelaBanese"), QStringLiteral("Sair"), QString(), QStringLiteral("saida.bmp"));
  botoesCancela->addStretch();
  botoesCancela->addWidget(BtSigaCancelaBanese);
  botoesCancela->addWidget(BtSaidaCancelaBanese);
  cancela->addLayout(botoesCancela);
  Corpo->addWidget(PnCancelaBanese);
  PnCancelaBanese->hide();

  connect(BtCancelaBanese, &QPushButton::clicked, this, [this] {
    NumeroNsu->setText(QStringLiteral("00000"));
    PnCancelaBanese->show();
    NumeroNsu->setFocus();
    NumeroNsu->selectAll();
  });
  connect(BtSaidaCancelaBanese, &QPushButton::clicked, PnCancelaBanese, &QWidget::hide);
  connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);
  // The network operations are not reached from this window.
  connect(BtSigaCancelaBanese, &QPushButton::clicked, this, [] {});
  connect(BtReimprimeBanese, &QPushButton::clicked, this, [] {});
  connect(BtFechamentoBanese, &QPushButton::clicked, this, [] {});
}

int TCxGeralCartaoBaneseFrm::executar() { return MostrarModal(); }

bool TCxGeralCartaoBaneseFrm::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == NumeroNsu && evento->type() == QEvent::KeyPress) {
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    if (tecla == Qt::Key_Escape) {
      TJanelaManutencao::eventFilter(objeto, evento);
      PnCancelaBanese->hide();
      return true;
    }
  }
  return TJanelaManutencao::eventFilter(objeto, evento);
}

void TCxGeralCartaoBaneseFrm::keyPressEvent(QKeyEvent* evento) {
  if (evento->key() == Qt::Key_Escape && PnCancelaBanese->isVisible()) {
    PnCancelaBanese->hide();
    return;
  }
  TJanelaManutencao::keyPressEvent(evento);
}
