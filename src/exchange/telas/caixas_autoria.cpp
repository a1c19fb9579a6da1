/*
 * Builds one dialog class that serves as two different boxes: a random message on a drawn
 * parchment, and a credits page. The constructor creates both panels hidden, and each static entry
 * point allocates a box, has one Montar method fill, size and show its panel, then runs it
 * modally. The message box opens only if a text could be read through FormProceda's connection, so
 * FormProceda must exist by then.
 */
#include "exchange/telas/caixas_autoria.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QVBoxLayout>

#include "exchange/dados/autoria_dados.h"
#include "platform/banco.h"
#include "platform/impressora_sistema.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

namespace {

// The parchment: a warm page with darker edges, drawn at the box's size.
QPixmap pergaminho(const QSize& tamanho) {
  QPixmap p(tamanho);
  p.fill(QColor(238, 222, 180));
  QPainter pintor(&p);
  pintor.setPen(QPen(QColor(160, 120, 70), 6));
  // The 6-pixel pen is centred on the outline, so an inset of 3 keeps the whole stroke inside the
  // pixmap.
  pintor.drawRoundedRect(QRectF(3, 3, tamanho.width() - 6, tamanho.height() - 6), 18, 18);
  return p;
}

}  // namespace

TCaixaAutoria::TCaixaAutoria(QWidget* pai) : QDialog(pai) {
  setObjectName(QStringLiteral("Autoria"));
  setAttribute(Qt::WA_DeleteOnClose);
  PnPapiro = new QWidget(this);
  PnPapiro->setObjectName(QStringLiteral("PnPapiro"));
  Papiro = new QLabel(PnPapiro);
  Papiro->setObjectName(QStringLiteral("Papiro"));
  Papiro->setScaledContents(true);
  L01 = new QLabel(PnPapiro);
  L01->setObjectName(QStringLiteral("L01"));
  L01->setWordWrap(true);
  L01->setAlignment(Qt::AlignCenter);
  L01->setAttribute(Qt::WA_TranslucentBackground);
  SigaProverbios = new QPushButton(QStringLiteral("Enter"), PnPapiro);
  SigaProverbios->setObjectName(QStringLiteral("SigaProverbios"));
  connect(SigaProverbios, &QPushButton::clicked, this, &QDialog::accept);
  PnPapiro->hide();

  PnAutor = new QWidget(this);
  PnAutor->setObjectName(QStringLiteral("PnAutor"));
  auto* la = new QVBoxLayout(PnAutor);
  Figura = new QLabel(PnAutor);
  Figura->setObjectName(QStringLiteral("Figura"));
  la->addWidget(Figura, 0, Qt::AlignTop | Qt::AlignHCenter);
  Memo1 = new QPlainTextEdit(PnAutor);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setReadOnly(true);
  Memo1->setStyleSheet(QStringLiteral("background:silver;font-weight:bold;font-style:italic"));
  la->addWidget(Memo1);
  PnAutor->hide();
}

void TCaixaAutoria::DefineProverbios(int topo) {
  // The box deletes itself on close, so a QPointer is held: it turns null if the box is already
  // gone when the modal wait returns.
  QPointer<TCaixaAutoria> caixa = new TCaixaAutoria(FormProceda);
  // Without a text the box was never shown, so it is deleted directly and the caller sees nothing.
  if (!caixa->MontarProverbio(topo)) {
    delete caixa;
    return;
  }
  ExecutarModal(*caixa);
  if (caixa) caixa->close();
}

bool TCaixaAutoria::MontarProverbio(int topo) {
  setWindowTitle(QStringLiteral(" Mensagens Bíblicas"));
  QString texto;
  // A database error counts as having no message, so this optional box never stops the caller.
  try {
    texto = MensagemAoAcaso(FormProceda->VarnelRede);
  } catch (const ErroBanco&) {
    return false;
  }
  if (texto.isEmpty()) return false;
  L01->setText(texto);
  // The width limit must come before adjustSize, which wraps the text within it; the page is then
  // measured from the label.
  L01->setMaximumWidth(600);
  L01->adjustSize();
  // A label of 400 by 60 gives a page of 600 by 175, with the text at x 100 and y 45.
  const int altura = std::max(2 * L01->height(), 175), largura = L01->width() * 3 / 2;
  PnPapiro->setGeometry(0, 0, std::max(largura, 240), altura);
  Papiro->setGeometry(PnPapiro->rect());
  Papiro->setPixmap(pergaminho(PnPapiro->size()));
  L01->move((PnPapiro->width() - L01->width()) / 2, altura / 4 + 2);
  SigaProverbios->adjustSize();
  SigaProverbios->move(PnPapiro->width() - 70, altura - 13 - SigaProverbios->height());
  PnPapiro->show();
  setFixedSize(PnPapiro->size());
  const QRect tela = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                      : QRect(0, 0, 1024, 768);
  // Centres the box in the height left below topo: with 768 of height, topo 100 and a box of 175,
  // y is 346.
  move(tela.x() + (tela.width() - width()) / 2, topo + (tela.height() - topo - height()) / 2);
  SigaProverbios->setDefault(true);
  SigaProverbios->setFocus();
  return true;
}

int TCaixaAutoria::Lob() {
  QPointer<TCaixaAutoria> caixa = new TCaixaAutoria(FormProceda);
  caixa->MontarCreditos();
  // The result is kept before close, which may delete the box.
  const int resultado = ExecutarModal(*caixa);
  if (caixa) caixa->close();
  return resultado;
}

void TCaixaAutoria::MontarCreditos() {
  setWindowTitle(QStringLiteral("Autoria (Copywrite)"));
  // One of the program's pictures, drawn at random.
  const QPixmap figura = QApplication::windowIcon().pixmap(96, 96);
  // The picture is the application's window icon; with none set, the label stays empty.
  if (!figura.isNull()) Figura->setPixmap(figura);
  Memo1->clear();
  for (const char* linha : {"Varnel - Sistema de Gestão Comercial", "",
                            "Feito para as pequenas empresas brasileiras:", "lojas, restaurantes, postos, oficinas.",
                            "", "Aos clientes que nos ensinaram o seu trabalho,", "e às famílias da equipe.", "",
                            "Contato: www.varnel.com.br"})
    Memo1->appendPlainText(QString::fromUtf8(linha));
  PnAutor->setGeometry(0, 0, 420, 360);
  PnAutor->show();
  setFixedSize(PnAutor->width(), PnAutor->height() + 30);
  const QRect tela = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                      : QRect(0, 0, 1024, 768);
  // Needs the final size set above, since rect() supplies the offset from the box's centre to its
  // corner.
  move(tela.center() - rect().center());
}
