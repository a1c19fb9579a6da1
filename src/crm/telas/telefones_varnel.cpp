/*
 * Shows one bitmap from the program folder in a modal window sized around it and lets the user
 * download it again. AtivarTelefone remembers the widget that gets the focus back, lays out the
 * picture and enters the modal loop. When the file is missing, the layout step hands over to
 * baixar, which repeats question and download and calls the layout step again once the file
 * exists. The two buttons are plain labels: their mouse events arrive through the dialog's event
 * filter, and a dynamic property "Tag" records which of them is painted as hovered.
 */
#include "crm/telas/telefones_varnel.h"

#include <QCloseEvent>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>

#include "platform/impressora_sistema.h"
#include "shared/janelas_ajudas.h"
#include "shared/janelas_comum.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"
#include "shared/vizinhos.h"

namespace {
// A picture button's glyph: its own file in "bmp", or a drawn one.
QPixmap FiguraBotao(const char* arquivo, const QColor& fundo, const QString& texto) {
  // When FiguraBmp gives a null pixmap, an 80 by 28 replacement is drawn, so the fixed size that
  // the constructor takes from the picture is not empty.
  const QPixmap f = FiguraBmp(QLatin1String(arquivo));
  if (!f.isNull()) return f;
  QPixmap p(80, 28);
  p.fill(fundo);
  QPainter pintor(&p);
  pintor.setPen(Qt::white);
  pintor.drawText(p.rect(), Qt::AlignCenter, texto);
  return p;
}
}  // namespace

TFrmTelefonesVarnel::TFrmTelefonesVarnel(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TFrmTelefonesVarnel"));
  setWindowTitle(QStringLiteral("Telefones Varnel"));
  setWindowFlag(Qt::WindowStaysOnTopHint);
  setAttribute(Qt::WA_DeleteOnClose);
  Atualiza0 = FiguraBotao("atualiza0.bmp", QColor(0, 84, 168), QStringLiteral("Atualizar"));
  Atualiza1 = FiguraBotao("atualiza1.bmp", QColor(30, 140, 230), QStringLiteral("Atualizar"));
  ImUtilSair0 = FiguraBotao("imutilsair0.bmp", QColor(120, 0, 0), QStringLiteral("Saída"));
  ImUtilSair1 = FiguraBotao("imutilsair1.bmp", QColor(200, 30, 30), QStringLiteral("Saída"));
  PnTelefoneVarnel = new QWidget(this);
  PnTelefoneVarnel->setObjectName(QStringLiteral("PnTelefoneVarnel"));
  PnTelefoneVarnel->setGeometry(0, 0, 300, 120);
  ImTelefoneVarnel = new QLabel(PnTelefoneVarnel);
  ImTelefoneVarnel->setObjectName(QStringLiteral("ImTelefoneVarnel"));
  // The background is stretched to whatever size the label gets, so a new geometry needs no new
  // pixmap.
  ImTelefoneVarnel->setScaledContents(true);
  ImTelefoneVarnel->setGeometry(PnTelefoneVarnel->rect());
  if (Variaveis) ImTelefoneVarnel->setPixmap(Variaveis->DegradeeAzul);
  ImContatoVarnel = new QLabel(PnTelefoneVarnel);
  ImContatoVarnel->setObjectName(QStringLiteral("ImContatoVarnel"));
  ImContatoVarnel->setGeometry(10, 10, 0, 0);
  // The label is fixed to the size of its resting picture; the hover picture is swapped in later
  // without resizing.
  const auto botao = [this](QLabel*& b, const char* nome, const QPixmap& figura, const char* dica, QPoint lugar) {
    b = new QLabel(PnTelefoneVarnel);
    b->setObjectName(QLatin1String(nome));
    b->setPixmap(figura);
    b->setFixedSize(figura.size());
    b->move(lugar);
    b->setToolTip(QString::fromUtf8(dica));
    b->setCursor(Qt::PointingHandCursor);
    b->setProperty("Tag", 0);
  };
  botao(BtAtualizarTelefone, "BtAtualizarTelefone", Atualiza0, "Atualiza telefone via internet", QPoint(10, 80));
  botao(BtTelefoneVarnelSaida, "BtTelefoneVarnelSaida", ImUtilSair0, "Saída", QPoint(200, 80));
  // Without tracking, a label gets move events only while a mouse button is held, and hovering
  // would go unnoticed. The background and the contact picture are included so that moving onto
  // them puts the buttons back to their resting picture.
  for (QWidget* w : {static_cast<QWidget*>(ImTelefoneVarnel), static_cast<QWidget*>(ImContatoVarnel),
                     static_cast<QWidget*>(BtAtualizarTelefone), static_cast<QWidget*>(BtTelefoneVarnelSaida)}) {
    w->setMouseTracking(true);
    w->installEventFilter(this);
  }
  resize(320, 150);
}

QString TFrmTelefonesVarnel::ArquivoContatos() const {
  return (FormProceda ? FormProceda->PastaPrograma() : QString()) + QStringLiteral("/telefonevarnel.bmp");
}

// The layout runs before the modal loop, so with a missing file the messages and the download
// question come before the window. If the user declines, the window still opens, at the
// constructor's 320 by 150 and without a picture.
int TFrmTelefonesVarnel::AtivarTelefone(QWidget* menu) {
  m_menu = menu;
  ImMenuTelefoneClick();
  return ExecutarModal(*this);
}

// This method and baixar call each other. The recursion ends because baixar comes back here only
// after it has seen the file exist.
void TFrmTelefonesVarnel::ImMenuTelefoneClick() {
  if (!QFile::exists(ArquivoContatos())) {
    MostrarMensagem((FormProceda ? FormProceda->ApelidoUsuario.Text : QString()) +
                        QStringLiteral(", não encontrei o arquivo de contatos da Varnel !!!"),
                    QStringLiteral("Falta de arquivo"), QStringLiteral("ERRO"), 0, CorMensagem::Amarelo);
    baixar();
    return;
  }
  if (Variaveis) ImTelefoneVarnel->setPixmap(Variaveis->DegradeePadrao);
  const QPixmap figura(ArquivoContatos());
  ImContatoVarnel->setPixmap(figura);
  // A picture of 400 by 300 with buttons of 80 by 28 gives a panel of 430 by 348, both buttons at
  // y 310, the exit button at x 340 and a window of 450 by 378.
  const int w = figura.width(), h = figura.height(), alturaBotao = BtAtualizarTelefone->height();
  ImContatoVarnel->setGeometry(10, 10, w, h);
  const int larguraPainel = w + 30, alturaPainel = h + alturaBotao + 20;
  BtAtualizarTelefone->move(10, h + 10);
  BtTelefoneVarnelSaida->move(larguraPainel - BtTelefoneVarnelSaida->width() - 10, h + 10);
  // The window must have its new size before the next geometries are set, since they are read from
  // rect().
  setFixedSize(larguraPainel + 20, alturaPainel + 30);
  // The panel then fills the window.
  PnTelefoneVarnel->setGeometry(rect());
  ImTelefoneVarnel->setGeometry(PnTelefoneVarnel->rect());
  // The labels are siblings, so the background has to stay at the bottom or it would cover the
  // picture and the buttons.
  ImTelefoneVarnel->lower();
  // Subtracting half the window from the screen centre gives the top left corner: on a 1920 by
  // 1080 screen at the origin, a 450 by 378 window goes to 959 - 224 = 735 and 539 - 188 = 351.
  if (const QScreen* tela = screen()) move(tela->geometry().center() - rect().center());
  ImTelefoneVarnel->setFocus();
}

void TFrmTelefonesVarnel::BtAtualizarTelefoneClick() { baixar(); }

// The loop has two ways out: an answer other than "SIM", or the file being there after an attempt.
void TFrmTelefonesVarnel::baixar() {
  const QString apelido = FormProceda ? FormProceda->ApelidoUsuario.Text : QString();
  // Asked again after every attempt that left the file missing.
  for (;;) {
    if (MostrarMensagem(apelido + QStringLiteral(", deseja atualizar o telefones da Varnel via internet ?"),
                        QStringLiteral("Atualização de Contatos"), QStringLiteral("?"), 0,
                        CorMensagem::Amarelo) != QLatin1String("SIM"))
      return;
    if (FormProceda && Vizinhos().ChamarModulo)
      Vizinhos().ChamarModulo(QStringLiteral("TTransferir.InternetReceber"),
                              {FormProceda->PastaPrograma() + QLatin1Char('/'),
                               QStringLiteral("/public/util/telefonevarnel.bmp"), QStringLiteral("telefonevarnel.bmp"),
                               QStringLiteral("utilitario"), FormProceda->ServidorArquivos,
                               FormProceda->UsuarioServidorArquivos, FormProceda->SenhaServidorArquivos, QString()});
    // Success is judged by the file's presence and not by a result of the call, so with a picture
    // already in place one pass is enough.
    if (QFile::exists(ArquivoContatos())) {
      ImMenuTelefoneClick();
      return;
    }
    MostrarMensagem(apelido + QStringLiteral(", não encontrei o arquivo de contatos da Varnel !!!"),
                    QStringLiteral("Falta de arquivo"), QStringLiteral("ERRO"), 0, CorMensagem::Amarelo);
  }
}

void TFrmTelefonesVarnel::BtTelefoneVarnelSaidaClick() { close(); }

// Restores each button that is not the given control; null restores both. The "Tag" test keeps the
// pixmap from being set again at every mouse move.
void TFrmTelefonesVarnel::ResetaBotao(QWidget* controle) {
  if (controle != BtAtualizarTelefone && BtAtualizarTelefone->property("Tag").toInt() == 1) {
    BtAtualizarTelefone->setPixmap(Atualiza0);
    BtAtualizarTelefone->setProperty("Tag", 0);
  }
  if (controle != BtTelefoneVarnelSaida && BtTelefoneVarnelSaida->property("Tag").toInt() == 1) {
    BtTelefoneVarnelSaida->setPixmap(ImUtilSair0);
    BtTelefoneVarnelSaida->setProperty("Tag", 0);
  }
}

// The other button is reset first, so at most one is highlighted. "Tag" is set on the background
// labels too, but it is read back only for the two buttons.
void TFrmTelefonesVarnel::BotaoMove(QWidget* controle) {
  ResetaBotao(controle);
  if (!controle) return;
  if (controle == BtAtualizarTelefone && controle->property("Tag").toInt() == 0) BtAtualizarTelefone->setPixmap(Atualiza1);
  if (controle == BtTelefoneVarnelSaida && controle->property("Tag").toInt() == 0)
    BtTelefoneVarnelSaida->setPixmap(ImUtilSair1);
  controle->setProperty("Tag", 1);
}

bool TFrmTelefonesVarnel::eventFilter(QObject* objeto, QEvent* evento) {
  auto* w = qobject_cast<QWidget*>(objeto);
  if (evento->type() == QEvent::MouseMove && w) BotaoMove(w);
  if (evento->type() == QEvent::MouseButtonRelease) {
    if (objeto == BtAtualizarTelefone) {
      BtAtualizarTelefoneClick();
      return true;
    }
    // Closing is the last thing done with the label: the event is consumed at once and does not go
    // on to QDialog.
    if (objeto == BtTelefoneVarnelSaida) {
      BtTelefoneVarnelSaidaClick();
      return true;
    }
  }
  return QDialog::eventFilter(objeto, evento);
}

void TFrmTelefonesVarnel::keyPressEvent(QKeyEvent* evento) {
  ReiniciarTempoFilme();
  // Escape takes the same close() path as the exit button, so closeEvent returns the focus in both
  // cases.
  if (evento->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QDialog::keyPressEvent(evento);
}

void TFrmTelefonesVarnel::closeEvent(QCloseEvent* evento) {
  // The QPointer turns null when the widget is destroyed, so this one test covers both no widget
  // given and a widget already gone.
  if (m_menu) m_menu->setFocus();
  QDialog::closeEvent(evento);
}
