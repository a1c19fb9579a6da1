/*
 * Lets the user tick kitchen notes and stores them where the mode says. The constructor builds the
 * window and fills the list; Executar sets the mode in the hidden Tipo and blocks while the dialog
 * is open. BtSigaObsCozinhaClick collects the ticked texts through Marcadas and sends them either
 * to the hall's note field or to the current item of the counter or table sale. The dialog reaches
 * the hall and the datasets through MelvoraDb, which may be null.
 */
#include "restaurant/telas/melvora_obs_cozinha.h"

#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

#include "platform/impressora_sistema.h"
#include "restaurant/melv_arq.h"
#include "restaurant/regras/cozinha_regras.h"
#include "restaurant/telas/caixa_melvora.h"
#include "restaurant/telas/form_restaurante.h"
#include "shared/janelas_comum.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"

// A QPointer goes back to null when the dialog is destroyed, so a later instance can take its
// place.
QPointer<TMelvoraObsCozinha> MelvoraObsCozinha;

namespace {

// Without a session the picture is null and the button shows its caption alone.
QPixmap figuraObsCozinha(const QString& arquivo) {
  return FormProceda ? QPixmap(FormProceda->PastaPrograma() + QStringLiteral("/bmp/") + arquivo) : QPixmap();
}

// A panel painted with the shared gradient picture.
QLabel* fundoObsCozinha(QFrame* painel, const char* nome) {
  // The label copies the panel's size at this moment, so the panel needs its geometry before this
  // call.
  auto* fundo = new QLabel(painel);
  fundo->setObjectName(QString::fromLatin1(nome));
  fundo->setGeometry(painel->rect());
  fundo->setScaledContents(true);
  const QPixmap degrade = Vizinhos().DegradeePadrao ? Vizinhos().DegradeePadrao() : QPixmap();
  if (degrade.isNull()) {
    // No session picture: the panel's own dark colour, under the light title.
    fundo->setAutoFillBackground(true);
    QPalette p = fundo->palette();
    p.setColor(QPalette::Window, QColor(0, 0, 128));
    fundo->setPalette(p);
  }
  fundo->setPixmap(degrade);
  return fundo;
}

}  // namespace

TMelvoraObsCozinha::TMelvoraObsCozinha(QWidget* pai) : QDialog(pai) {
  PrepararCaixaMelvora(*this, QStringLiteral("TMelvoraObsCozinha"), QStringLiteral("Observação para cozinha"));
  // The first living instance takes the global pointer; a second one leaves it alone.
  if (!MelvoraObsCozinha) MelvoraObsCozinha = this;
  PnObsCozinha = new QFrame(this);
  PnObsCozinha->setObjectName(QStringLiteral("PnObsCozinha"));
  PnObsCozinha->setGeometry(0, 0, 420, 560);

  PnTitulo = new QFrame(PnObsCozinha);
  PnTitulo->setObjectName(QStringLiteral("PnTitulo"));
  PnTitulo->setGeometry(0, 0, 420, 44);
  ImTitulo = fundoObsCozinha(PnTitulo, "ImTitulo");
  LbTitulo = new QLabel(QStringLiteral("Observação para Cozinha"), PnTitulo);
  LbTitulo->setObjectName(QStringLiteral("LbTitulo"));
  LbTitulo->setGeometry(PnTitulo->rect());
  LbTitulo->setAlignment(Qt::AlignCenter);
  QFont titulo(QStringLiteral("Arial"));
  titulo.setPixelSize(20);
  titulo.setBold(true);
  LbTitulo->setFont(titulo);
  QPalette letra = LbTitulo->palette();
  letra.setColor(QPalette::WindowText,
                 Vizinhos().CorLetraDegradee ? Vizinhos().CorLetraDegradee() : QColor(Qt::white));
  LbTitulo->setPalette(letra);

  CkObsCozinha = new QListWidget(PnObsCozinha);
  CkObsCozinha->setObjectName(QStringLiteral("CkObsCozinha"));
  CkObsCozinha->setGeometry(8, 52, 404, 436);
  QFont lista(QStringLiteral("Comic Sans MS"));
  lista.setPixelSize(18);
  CkObsCozinha->setFont(lista);
  CkObsCozinha->setSortingEnabled(true);
  CkObsCozinha->setUniformItemSizes(true);
  // The list has the focus and would handle Space itself, so the key is caught in eventFilter
  // before it arrives there.
  CkObsCozinha->installEventFilter(this);

  PnBotoes = new QFrame(PnObsCozinha);
  PnBotoes->setObjectName(QStringLiteral("PnBotoes"));
  PnBotoes->setGeometry(0, 496, 420, 64);
  ImBotoes = fundoObsCozinha(PnBotoes, "ImBotoes");
  BtSigaObsCozinha = new QPushButton(QStringLiteral("Siga"), PnBotoes);
  BtSigaObsCozinha->setObjectName(QStringLiteral("BtSigaObsCozinha"));
  BtSigaObsCozinha->setGeometry(100, 12, 100, 40);
  BtSigaObsCozinha->setIcon(figuraObsCozinha(QStringLiteral("siga.bmp")));
  BtSigaObsCozinha->setDefault(true);
  BtSairObsCozinha = new QPushButton(QStringLiteral("(Esc) Sair"), PnBotoes);
  BtSairObsCozinha->setObjectName(QStringLiteral("BtSairObsCozinha"));
  BtSairObsCozinha->setGeometry(220, 12, 100, 40);
  BtSairObsCozinha->setIcon(figuraObsCozinha(QStringLiteral("saida.bmp")));
  connect(BtSigaObsCozinha, &QPushButton::clicked, this, [this] { BtSigaObsCozinhaClick(); });
  connect(BtSairObsCozinha, &QPushButton::clicked, this, [this] { BtSairObsCozinhaClick(); });

  Tipo = new QLineEdit(this);
  Tipo->setObjectName(QStringLiteral("Tipo"));
  Tipo->hide();

  // Creation: the screen, the notes none ticked, the window to its panel.
  TFormProceda::TipoVideo(this);
  // Without a session the list stays empty and the dialog still opens.
  if (FormProceda)
    FormProceda->PreencheCheckList(CkObsCozinha, FormProceda->VarnelRede, QStringLiteral("obscoz"),
                                   QStringLiteral("descricao"), QString(), false);
  // Done after the filling, since the items exist only then. They all get the same height, which
  // setUniformItemSizes relies on when it measures one item for the whole list.
  for (int i = 0; i < CkObsCozinha->count(); ++i) {
    QListWidgetItem* item = CkObsCozinha->item(i);
    item->setSizeHint(QSize(0, 50));
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
  // The window is its panel (the title bar lies outside it here).
  setFixedSize(PnObsCozinha->size());
  PnObsCozinha->move(0, 0);
  if (const QScreen* tela = QGuiApplication::primaryScreen()) {
    const QRect r = tela->availableGeometry();
    // Centred with the final size, so this comes after setFixedSize: on an available area 1366
    // wide starting at 0, x is (1366 - 420) / 2 = 473.
    move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
  }
  // Space acts on the current item, so a row is made current before the first key.
  if (CkObsCozinha->count() > 0) CkObsCozinha->setCurrentRow(0);
  TFormProceda::FocaControle(CkObsCozinha);
}

TMelvoraObsCozinha::~TMelvoraObsCozinha() = default;

// The mode is stored before the modal call, because BtSigaObsCozinhaClick reads it from Tipo while
// this method is still waiting.
void TMelvoraObsCozinha::Executar(const QString& tipo) {
  Tipo->setText(tipo);
  TFormProceda::FocaControle(CkObsCozinha);
  ExecutarModal(*this);
}

// The list is sorted, so the texts come in its sorted order and not in the order they were ticked.
QStringList TMelvoraObsCozinha::Marcadas() const {
  QStringList l;
  for (int i = 0; i < CkObsCozinha->count(); ++i)
    if (CkObsCozinha->item(i)->checkState() == Qt::Checked) l << CkObsCozinha->item(i)->text();
  return l;
}

void TMelvoraObsCozinha::BtSigaObsCozinhaClick() {
  using namespace RegrasCozinhaDisplay;
  const QStringList marcadas = Marcadas();
  TMelvoraDb* db = MelvoraDb;
  // The pre-defined mode needs no sale item, so it is settled before the item checks. Without a
  // data module the dialog closes with nothing added.
  if (Tipo->text() == QLatin1String("1")) {
    if (db) db->Form().AcrescentarEdObsCozinha(LinhaNotasPreDefinidas(marcadas));
    close();
    return;
  }
  // The fast-food panel decides the dataset: the counter's items while it is visible, the table
  // sale's otherwise. The same flag picks the way of saving below.
  const bool balcao = db && db->Form().PnFastFoodVisivel();
  TRegistroEditavel* itens = db ? (balcao ? &db->ItBalcao : &db->VendaDet) : nullptr;
  if (!itens || itens->Vazio()) {
    MostrarMensagem(FormProceda->ApelidoUsuario.Text +
                        QStringLiteral(", Não existem itens lançados para colocar observação !!!"),
                    QStringLiteral("Operação Incorreta"), QStringLiteral("OK"));
    close();
    return;
  }
  // The record is noted before the write so the cursor can be put back on the same item before the
  // hall's grid is rebuilt.
  const qint64 recno = itens->Recno();
  if (itens->Editar()) {
    // The text is built again from `descricao`, not from the present `detalhada`, so notes from an
    // earlier run are replaced instead of piling up.
    itens->DefinirValor(QStringLiteral("detalhada"),
                        DetalhadaComNotas(itens->Texto(QStringLiteral("descricao")), marcadas));
    // The counter's dataset saves itself, while a table's item goes through the data module's
    // GravarItem. If saving fails the grid is not rebuilt, and the dialog closes all the same.
    const bool gravado = balcao ? itens->Gravar() : db->GravarItem();
    if (gravado) {
      itens->IrPara(recno);
      db->Form().MontaVenda();
    }
  }
  close();
}

void TMelvoraObsCozinha::BtSairObsCozinhaClick() { close(); }

bool TMelvoraObsCozinha::eventFilter(QObject* objeto, QEvent* evento) {
  // Space ticks or unticks the text under the cursor, as a check list does.
  if (objeto == CkObsCozinha && evento->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Space) {
    if (QListWidgetItem* item = CkObsCozinha->currentItem())
      item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    // Consumed even with no current item; passing it on would let the list act on the same key a
    // second time.
    return true;
  }
  return QDialog::eventFilter(objeto, evento);
}

void TMelvoraObsCozinha::keyPressEvent(QKeyEvent* evento) {
  if (evento->key() == Qt::Key_Escape) {
    close();
    return;
  }
  // A character typed to the window itself counts as activity and closes it.
  if (!evento->text().isEmpty() && evento->text().at(0).isPrint()) {
    ReiniciarTempoFilme();
    close();
    return;
  }
  // Enter is left to QDialog, which presses the default button, "Siga".
  QDialog::keyPressEvent(evento);
}
