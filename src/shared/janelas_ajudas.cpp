/*
 * Attaches small behaviours to the widgets of a screen, mostly through event filters that belong
 * to the widget they serve and are freed with it. The help and drag filters return true for the
 * events they act on, which keeps those from the widget; the mouse watch and the background only
 * look on and return false. Beside them stand functions that load pictures or fill in the
 * arguments of a drop-down list.
 */
#include "shared/janelas_ajudas.h"

#include <QChildEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QRubberBand>
#include <QWidget>
#include <QLineEdit>
#include <algorithm>

#include "platform/aplicacao.h"
#include "shared/figuras_fast_food.h"
#include "shared/janelas_comum.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"

QPixmap FiguraBmp(const QString& arquivo) {
  if (!FormProceda || arquivo.isEmpty()) return QPixmap();
  const QString pasta = FormProceda->PastaPrograma() + QStringLiteral("/bmp/");
  if (QFileInfo::exists(pasta + arquivo)) return QPixmap(pasta + arquivo);
  for (const QString& nome : QDir(pasta).entryList(QDir::Files))
    if (nome.compare(arquivo, Qt::CaseInsensitive) == 0) return QPixmap(pasta + nome);
  return QPixmap();
}

QList<QPixmap> FigurasFastFood() {
  QList<QPixmap> r;
  if (!FormProceda) return r;
  const QDir pasta(FormProceda->PastaPrograma() + QStringLiteral("/bmp/alimentos"));
  for (const QString& nome : pasta.entryList(QDir::Files, QDir::Name)) r << QPixmap(pasta.filePath(nome));
  return r;
}

namespace {

// The right click of `LigarSocorro`: watches every widget of the window and
// the ones added to it later.
class Socorro : public QObject {
public:
  explicit Socorro(QWidget* janela) : QObject(janela) {
    setObjectName(QStringLiteral("SocorroVarnel"));
    vigiar(janela);
  }

  bool eventFilter(QObject* objeto, QEvent* evento) override {
    switch (evento->type()) {
      case QEvent::ChildAdded:
        // An added widget gets the filter itself, so children it receives later are reported here
        // too.
        if (auto* filho = qobject_cast<QWidget*>(static_cast<QChildEvent*>(evento)->child())) vigiar(filho);
        break;
      case QEvent::MouseButtonPress: {
        auto* m = static_cast<QMouseEvent*>(evento);
        if (m->button() != Qt::RightButton) break;
        // Inner parts of a control (a list's viewport) answer for it.
        auto* controle = static_cast<QWidget*>(objeto);
        // The climb stops at the first widget with a name of its own, or at the top one even when
        // that has none: a "qt_scrollarea_viewport" inside a named list gives the list.
        while (controle->parentWidget() &&
               (controle->objectName().isEmpty() || controle->objectName().startsWith(QLatin1String("qt_"))))
          controle = controle->parentWidget();
        if (FormProceda) FormProceda->Socorro(controle, m->button());
        return true;
      }
      // Qt sends this event apart from the press, and also for the keyboard's menu key; taken
      // here, it opens no menu.
      case QEvent::ContextMenu:
        return true;
      default:
        break;
    }
    return QObject::eventFilter(objeto, evento);
  }

private:
  void vigiar(QWidget* w) {
    w->removeEventFilter(this);
    w->installEventFilter(this);
    for (QWidget* filho : w->findChildren<QWidget*>()) {
      filho->removeEventFilter(this);
      filho->installEventFilter(this);
    }
  }
};

}  // namespace

// A second call on the same window finds the filter by its object name and adds nothing.
void LigarSocorro(QWidget* janela) {
  if (janela && !janela->findChild<QObject*>(QStringLiteral("SocorroVarnel"), Qt::FindDirectChildrenOnly))
    new Socorro(janela);
}

// ---------------------------------------------------------------------------

TArrastePainel::TArrastePainel(QWidget* titulo, QWidget* painel) : QObject(titulo), m_titulo(titulo), m_painel(painel) {
  titulo->installEventFilter(this);
}

TArrastePainel::~TArrastePainel() { delete m_contorno; }

void TArrastePainel::Pressionar(const QPoint& global) {
  m_inicio = global;
  m_arrastando = true;
}

void TArrastePainel::Mover(const QPoint& global) {
  if (!m_arrastando || !m_painel) return;
  // Made on the first move, so a plain click shows no outline. Its parent is the panel's parent
  // because the panel's geometry is in that widget's coordinates.
  if (!m_contorno) m_contorno = new QRubberBand(QRubberBand::Rectangle, m_painel->parentWidget());
  // Measured from the press, not from the last move: pressed at (100,100) and now at (130,90), the
  // outline stands 30 right of and 10 above the panel, which itself stays put until the release.
  m_contorno->setGeometry(m_painel->geometry().translated(global - m_inicio));
  m_contorno->show();
  m_contorno->raise();
}

void TArrastePainel::Soltar(const QPoint& global) {
  if (m_contorno) m_contorno->hide();
  if (!m_arrastando) return;
  m_arrastando = false;
  if (m_painel) m_painel->move(m_painel->pos() + (global - m_inicio));
}

// Left presses are taken, and moves and releases only during a drag; the rest reaches the title as
// usual.
bool TArrastePainel::eventFilter(QObject* objeto, QEvent* evento) {
  switch (evento->type()) {
    case QEvent::MouseButtonPress: {
      auto* m = static_cast<QMouseEvent*>(evento);
      if (m->button() != Qt::LeftButton) break;
      Pressionar(m->globalPosition().toPoint());
      return true;
    }
    case QEvent::MouseMove:
      if (!m_arrastando) break;
      Mover(static_cast<QMouseEvent*>(evento)->globalPosition().toPoint());
      return true;
    case QEvent::MouseButtonRelease:
      if (!m_arrastando) break;
      Soltar(static_cast<QMouseEvent*>(evento)->globalPosition().toPoint());
      return true;
    default:
      break;
  }
  return QObject::eventFilter(objeto, evento);
}

// ---------------------------------------------------------------------------

void CalendarioEm(QWidget* controle, const QPoint& tela) {
  try {
    AbrirCalendario(controle, nullptr, tela.y(), tela.x());
  } catch (const EAbort&) {
  }
}

void ListaSobCampo(ArgumentosPesquisaCombo& a, QWidget* campo, int linhas) {
  const QPoint canto = campo->mapToGlobal(QPoint(0, campo->height()));
  a.Esquerda = canto.x();
  a.Topo = canto.y();
  // A field 150 wide and 24 high with 8 lines gives a list 200 wide and 192 high.
  a.Largura = std::max(campo->width(), 200);
  a.Altura = linhas * campo->height();
  a.ControleDestino = campo;
}

void ListaPlanoDeContas(ArgumentosPesquisaCombo& a, const QString& principal, const QString& condicao) {
  bool pares = false;
  if (FormProceda && !principal.isEmpty()) {
    try {
      TConsulta q(&FormProceda->VarnelRede);
      // Only asks whether a pair exists. A failed query is logged and leaves `pares` false, so the
      // list falls back to `ccustos`.
      q.SetSQL(QStringLiteral("select principal from prisec where principal=:p limit 1"));
      q.ParamByName(QStringLiteral("p")) = principal;
      q.Open();
      pares = !q.Eof();
    } catch (const ErroBanco& e) {
      FormProceda->RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
    }
  }
  if (pares) {
    a.Tabela = QStringLiteral("prisec");
    a.Coluna = QStringLiteral("secundario");
    a.Condicao = QStringLiteral(" where principal=") + TextoSql(principal);
  } else {
    a.Tabela = QStringLiteral("ccustos");
    a.Coluna = QStringLiteral("descricao");
    a.Condicao = condicao;
  }
}

void TDelegadoCelulaFocada::initStyleOption(QStyleOptionViewItem* opcao, const QModelIndex& indice) const {
  // The base fills the option from the model, so it runs first; called later, it could overwrite
  // the colours set below.
  QStyledItemDelegate::initStyleOption(opcao, indice);
  if (!(opcao->state & QStyle::State_Selected) || !(opcao->state & QStyle::State_HasFocus)) return;
  const QColor amarelo(255, 255, 0);
  opcao->backgroundBrush = amarelo;
  // A selected cell is drawn with the highlight colours, so the background brush alone would not
  // show. The inactive group keeps the cell yellow while another window is active.
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
    opcao->palette.setColor(g, QPalette::Highlight, amarelo);
    opcao->palette.setColor(g, QPalette::HighlightedText, Qt::black);
    opcao->palette.setColor(g, QPalette::Text, Qt::black);
  }
}

namespace {

// Watches the application's mouse moves: one over the screen restarts the
// inactivity timer. Freed with the screen.
class VigiaMouse : public QObject {
public:
  explicit VigiaMouse(QWidget* tela) : QObject(tela), m_tela(tela) {}
  // Installed on the application, it sees the events of all widgets. The test against the widget's
  // top-level window leaves out moves over other windows, and requires `tela` to be a window
  // itself.
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() == QEvent::MouseMove)
      if (auto* w = qobject_cast<QWidget*>(objeto); w && w->window() == m_tela) ReiniciarTempoFilme();
    return false;
  }

private:
  QWidget* m_tela;
};

// The background of `FundoDoPainel`: the panel's whole area, under its
// other controls.
class Fundo : public QLabel {
public:
  explicit Fundo(QWidget* painel) : QLabel(painel) {
    setScaledContents(true);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(painel->rect());
    lower();
    painel->installEventFilter(this);
  }
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    // No layout sizes the label, so it follows the panel's resizes here, and goes back under the
    // controls each time.
    if (objeto == parent() && evento->type() == QEvent::Resize) {
      setGeometry(parentWidget()->rect());
      lower();
    }
    return false;
  }
};

}  // namespace

void ReiniciarTempoAoMover(QWidget* tela) {
  // Without tracking a control reports moves only while a button is down.
  tela->setMouseTracking(true);
  for (QWidget* w : tela->findChildren<QWidget*>()) w->setMouseTracking(true);
  // The filter is a child of `tela`, not of the application; Qt drops it from the application when
  // it is destroyed.
  qApp->installEventFilter(new VigiaMouse(tela));
}

QLabel* FundoDoPainel(QWidget* painel, const QString& nome) {
  auto* fundo = new Fundo(painel);
  fundo->setObjectName(nome);
  return fundo;
}

void DigitacaoEmMaiusculas(QLineEdit* campo) {
  // textEdited is emitted for the user's edits and not for setText, so the change made here does
  // not call this again.
  QObject::connect(campo, &QLineEdit::textEdited, campo, [campo](const QString& texto) {
    const QString maiusculo = texto.toUpper();
    if (maiusculo == texto) return;
    // setText moves the cursor to the end; without this a letter typed in the middle of the text
    // would send it there.
    const int cursor = campo->cursorPosition();
    campo->setText(maiusculo);
    campo->setCursorPosition(cursor);
  });
}
