#include "restaurant/telas/dialogo_item_melvora.h"

#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/impressora_sistema.h"
#include "restaurant/telas/caixa_melvora.h"
#include "shared/janelas_comum.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"

TDialogoItemMelvora::TDialogoItemMelvora(const QString& nome, const QString& titulo, const QString& rotulo,
                                         const char* nomeSiga, const char* nomeSaida) {
  PrepararCaixaMelvora(*this, nome, titulo);
  setWindowFlag(Qt::WindowCloseButtonHint, true);
  PnDialogo = new QFrame(this);
  PnDialogo->setObjectName(QStringLiteral("PnDialogo"));
  auto* pagina = new QVBoxLayout(this);
  pagina->setContentsMargins(0, 0, 0, 0);
  pagina->addWidget(PnDialogo);
  auto* l = new QVBoxLayout(PnDialogo);
  l->setContentsMargins(0, 0, 0, 8);

  // The title over the session's gradient, in its letter colour.
  PnTitulo = new QFrame(PnDialogo);
  PnTitulo->setObjectName(QStringLiteral("PnTitulo"));
  PnTitulo->setFixedHeight(40);
  ImTitulo = new QLabel(PnTitulo);
  ImTitulo->setObjectName(QStringLiteral("ImTitulo"));
  ImTitulo->setScaledContents(true);
  const QPixmap degrade = Vizinhos().DegradeePadrao ? Vizinhos().DegradeePadrao() : QPixmap();
  if (degrade.isNull()) {
    ImTitulo->setAutoFillBackground(true);
    QPalette p = ImTitulo->palette();
    p.setColor(QPalette::Window, QColor(0, 0, 128));
    ImTitulo->setPalette(p);
  }
  ImTitulo->setPixmap(degrade);
  LbTitulo = new QLabel(rotulo, PnTitulo);
  LbTitulo->setObjectName(QStringLiteral("LbTitulo"));
  LbTitulo->setAlignment(Qt::AlignCenter);
  QFont fonteTitulo(QStringLiteral("Arial"));
  fonteTitulo.setPixelSize(18);
  fonteTitulo.setBold(true);
  LbTitulo->setFont(fonteTitulo);
  QPalette letra = LbTitulo->palette();
  letra.setColor(QPalette::WindowText, Vizinhos().CorLetraDegradee ? Vizinhos().CorLetraDegradee() : QColor(Qt::white));
  LbTitulo->setPalette(letra);
  // The picture under the title, both over the whole panel.
  auto* camadas = new QGridLayout(PnTitulo);
  camadas->setContentsMargins(0, 0, 0, 0);
  camadas->addWidget(ImTitulo, 0, 0);
  camadas->addWidget(LbTitulo, 0, 0);
  ImTitulo->setMinimumSize(1, 1);
  ImTitulo->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  l->addWidget(PnTitulo);

  m_campos = new QFormLayout;
  m_campos->setContentsMargins(16, 8, 16, 8);
  m_campos->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
  l->addLayout(m_campos);

  auto* botoes = new QHBoxLayout;
  botoes->setContentsMargins(16, 0, 16, 0);
  botoes->addStretch(1);
  BtSiga = new QPushButton(QStringLiteral("Enter"), PnDialogo);
  BtSiga->setObjectName(QString::fromLatin1(nomeSiga));
  BtSiga->setToolTip(QStringLiteral("Executar"));
  BtSaida = new QPushButton(QStringLiteral("Esc"), PnDialogo);
  BtSaida->setObjectName(QString::fromLatin1(nomeSaida));
  BtSaida->setToolTip(QStringLiteral("Saída "));
  for (QPushButton* b : {BtSiga, BtSaida}) {
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoDefault(false);
    b->setMinimumWidth(90);
    botoes->addWidget(b);
  }
  l->addLayout(botoes);
  connect(BtSiga, &QPushButton::clicked, this, [this] { Siga(); });
  connect(BtSaida, &QPushButton::clicked, this, [this] { close(); });
}

QLineEdit* TDialogoItemMelvora::Campo(const char* nome, const QString& rotulo, bool somenteLeitura, int largura) {
  auto* e = new QLineEdit(QStringLiteral("001"), PnDialogo);
  e->setObjectName(QString::fromLatin1(nome));
  e->setFixedWidth(largura);
  e->setReadOnly(somenteLeitura);
  if (somenteLeitura) e->setFocusPolicy(Qt::NoFocus);
  auto* r = new QLabel(rotulo, PnDialogo);
  r->setBuddy(e);
  m_campos->addRow(r, e);
  e->installEventFilter(this);
  return e;
}

void TDialogoItemMelvora::AoEnter(QLineEdit* campo, std::function<void()> passo) {
  m_enter.insert(campo, std::move(passo));
}

void TDialogoItemMelvora::MostrarCampo(QLineEdit* campo, bool visivel) { m_campos->setRowVisible(campo, visivel); }

void TDialogoItemMelvora::Mostrar(QWidget* foco) {
  TFormProceda::TipoVideo(this);
  adjustSize();
  setFixedSize(PnDialogo->sizeHint().width(), PnDialogo->sizeHint().height());
  if (const QScreen* tela = QGuiApplication::primaryScreen()) {
    const QRect r = tela->availableGeometry();
    move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
  }
  TFormProceda::FocaControle(foco);
  // Held while it is up (a box shown from it may run the deferred
  // deletions), freed once it closed.
  setAttribute(Qt::WA_DeleteOnClose, false);
  ExecutarModal(*this);
  deleteLater();
}

bool TDialogoItemMelvora::eventFilter(QObject* objeto, QEvent* evento) {
  auto* campo = qobject_cast<QLineEdit*>(objeto);
  if (campo && (evento->type() == QEvent::FocusIn || evento->type() == QEvent::FocusOut)) {
    // The field being entered in light yellow, the window colour again on exit.
    QPalette p = campo->palette();
    p.setColor(QPalette::Base, evento->type() == QEvent::FocusIn ? CorDoValor(kCorEntradaMelvora)
                                                                 : palette().color(QPalette::Base));
    campo->setPalette(p);
  } else if (campo && evento->type() == QEvent::KeyPress) {
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
      if (const auto passo = m_enter.value(objeto)) passo();
      return true;
    }
    if (tecla == Qt::Key_Escape) {
      close();
      return true;
    }
  }
  return QDialog::eventFilter(objeto, evento);
}

void TDialogoItemMelvora::keyPressEvent(QKeyEvent* evento) {
  if (evento->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QDialog::keyPressEvent(evento);
}
