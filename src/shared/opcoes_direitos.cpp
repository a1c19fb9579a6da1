// Rights on the screen: image buttons and menu images marked for a missing
// right, the option tree of the configuration and rights editors, and the
// password transform.
#include <QAbstractButton>
#include <QApplication>
#include <QBitmap>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QTreeWidget>

#include "shared/proceda.h"

namespace {

const QString kSufixo = QString::fromUtf8(kSemDireito);
// How often a tree being built draws its progress, in milliseconds.
constexpr qint64 kIntervaloProgressoArvore = 100;

int tagDe(const QWidget* w) { return w ? w->property("Tag").toInt() : 0; }

// The two lock pictures drawn onto buttons without the right.
QPixmap cadeado(int lado) {
  // Everything is placed on a grid of 16 units: at 32 pixels a unit is 2, so the body starts at
  // (4, 14) and measures 24 by 16. The body is drawn last and covers the lower ends of the
  // shackle.
  QPixmap p(lado, lado);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  const qreal u = lado / 16.0;
  g.setPen(QPen(QColor(90, 90, 90), 2 * u));
  g.setBrush(Qt::NoBrush);
  g.drawArc(QRectF(4 * u, 1 * u, 8 * u, 9 * u), 0, 180 * 16);
  g.drawLine(QPointF(4 * u, 5.5 * u), QPointF(4 * u, 8 * u));
  g.drawLine(QPointF(12 * u, 5.5 * u), QPointF(12 * u, 8 * u));
  g.setPen(QPen(QColor(120, 0, 0), u));
  g.setBrush(QColor(200, 30, 30));
  g.drawRoundedRect(QRectF(2 * u, 7 * u, 12 * u, 8 * u), 1.5 * u, 1.5 * u);
  return p;
}

QPixmap figuraDoBotao(const QAbstractButton* b) {
  const QSize tamanho = b->iconSize().isValid() ? b->iconSize() : b->size();
  QPixmap p = b->icon().pixmap(tamanho);
  // A button without a picture gets a transparent one, so the lock still has something to be drawn
  // on.
  if (p.isNull()) {
    p = QPixmap(b->size());
    p.fill(Qt::transparent);
  }
  return p;
}

}  // namespace

QString TFormProceda::CodificaSenha(const QString& texto, int tamanho) {
  const QByteArray h = QCryptographicHash::hash(texto.toLatin1(), QCryptographicHash::Sha256).toHex().toUpper();
  // The digest has 64 digits, so a larger `tamanho` still gives 64, and zero or less gives an
  // empty text.
  return QString::fromLatin1(h.left(std::max(0, tamanho)));
}

void AtivarBotaoDireito(QAbstractButton* botao, const QPixmap& figura, QWidget* referencia, int modo,
                        const QString& chave) {
  if (!botao) return;
  if (botao->isEnabled()) {
    // Mode 0 without a reference sets Tag 1 on this button; mode 1 sets it back to 0, but only
    // when the reference is another button that holds Tag 1. A disabled button skips both and
    // keeps its picture.
    if (modo == 0 && !referencia) {
      botao->setIcon(QIcon(figura));
      botao->setProperty("Tag", 1);
    } else if (referencia && modo == 1 && tagDe(referencia) == 1 && referencia != botao) {
      botao->setProperty("Tag", 0);
      botao->setIcon(QIcon(figura));
    }
  }
  // An empty key leaves the enabled state as the caller set it, and the steps below follow that
  // state.
  if (!chave.isEmpty() && FormProceda) botao->setEnabled(FormProceda->TemDireito(chave, false));
  QString dica = botao->toolTip();
  if (botao->isEnabled()) {
    botao->setToolTip(dica.remove(kSufixo));
    return;
  }
  // A second pass would draw another lock over the first and repeat the suffix.
  if (dica.contains(QStringLiteral("[você não tem direito]"))) return;  // marked already
  const int largura = botao->width();
  // Up to 60 pixels wide, only the tooltip tells; from 61 to 80 a small lock goes near the top
  // right, and above that a large one in the bottom right corner, at (68, 18) on a picture of 100
  // by 50.
  if (largura > 60) {
    QPixmap p = figuraDoBotao(botao);
    QPainter g(&p);
    if (largura > 80) {
      const QPixmap c = cadeado(32);
      g.drawPixmap(p.width() - c.width(), p.height() - c.height(), c);
    } else {
      const QPixmap c = cadeado(24);
      g.drawPixmap(p.width() - 32, 5, c);
    }
    // Painting must end before the pixmap is copied into the icon.
    g.end();
    botao->setIcon(QIcon(p));
  }
  botao->setToolTip(dica + kSufixo);
}

void MarcarSemDireito(QWidget* imagem, QLabel* sobreposicao, const QString& chave) {
  if (!imagem || chave.isEmpty()) return;
  const QString dica = imagem->toolTip();
  const bool marcada = dica.contains(QStringLiteral("[você não tem direito]"));
  const QString k = chave.toLower();
  // The words "true" and "false", in upper or lower case, settle the answer without a lookup.
  // Other keys are asked of the hub, and without a hub the right counts as missing.
  const bool semDireito =
      k == QLatin1String("false") || (k != QLatin1String("true") && !(FormProceda && FormProceda->TemDireito(chave)));
  if (semDireito) {
    if (!marcada) {
      if (sobreposicao && FormProceda) {
        // The picture's white ground is cut out: the sign lies over the
        // button's own picture.
        QPixmap marca(FormProceda->PastaPrograma() + QStringLiteral("/bmp/semdireito80.bmp"));
        if (!marca.isNull()) marca.setMask(marca.createMaskFromColor(Qt::white));
        sobreposicao->setPixmap(marca);
      }
      imagem->setEnabled(false);
      imagem->setToolTip(dica + kSufixo);
    }
  } else if (k == QLatin1String("true")) {
    imagem->setToolTip(QString(dica).remove(kSufixo));
    if (sobreposicao) sobreposicao->clear();
  } else if (marcada) {
    // Only an image carrying the mark is enabled again here, so one disabled for another reason
    // stays disabled.
    imagem->setToolTip(QString(dica).remove(kSufixo));
    imagem->setEnabled(true);
    if (sobreposicao) sobreposicao->clear();
  }
  imagem->setProperty("ShowHint", true);
}

// Builds the tree in one pass by comparing each line with the one before, so lines of the same
// branch must stand together and each must start with "[". "[A]<B>(C)|D!&E^" gives the path A, B,
// C, D, E; without "|" the line ends at C.
void TFormProceda::MontaArvoreOpcoes(QTreeWidget* arvore, QProgressBar* progresso, QWidget* painel,
                                     QStringList& linhas, bool expandir) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  if (painel) painel->show();
  arvore->clear();
  if (progresso) {
    progresso->setMaximum(int(linhas.size()));
    progresso->setValue(0);
  }
  auto entre = [](const QString& l, QChar a, QChar b) {
    const int i = int(l.indexOf(a));
    if (i < 0) return QString();
    const int j = int(l.indexOf(b, i + 1));
    return j < 0 ? QString() : l.mid(i + 1, j - i - 1);
  };
  int numero = 0, feitas = 0;
  QElapsedTimer desenho;
  desenho.start();
  auto novo = [&](QTreeWidgetItem* pai, const QString& texto) {
    auto* n = pai ? new QTreeWidgetItem(pai) : new QTreeWidgetItem(arvore);
    n->setText(0, texto);
    n->setData(0, Qt::UserRole, numero++);
    return n;
  };
  QString ultModulo, ultGrupo, ultFuncao, ultAcao;
  QTreeWidgetItem *noModulo = nullptr, *noGrupo = nullptr, *noFuncao = nullptr, *noAcao = nullptr;
  bool primeiro = true;
  for (QString& linha : linhas) {
    const QString modulo = linha.mid(1, linha.indexOf(QLatin1Char(']')) - 1);
    if (primeiro || modulo != ultModulo) {
      noModulo = novo(nullptr, modulo);
      ultModulo = modulo;
      ultGrupo.clear();
      // Clearing the node forces a new group even when the next module's first group has the same
      // name.
      noGrupo = nullptr;
    }
    const QString grupo = entre(linha, QLatin1Char('<'), QLatin1Char('>'));
    if (!noGrupo || grupo != ultGrupo) {
      noGrupo = novo(noModulo, grupo);
      ultGrupo = grupo;
      ultFuncao.clear();
      ultAcao.clear();
      noFuncao = noAcao = nullptr;
    }
    const QString funcao = entre(linha, QLatin1Char('('), QLatin1Char(')'));
    if (!noFuncao || funcao != ultFuncao) {
      noFuncao = novo(noGrupo, funcao);
      ultFuncao = funcao;
      ultAcao.clear();
      noAcao = nullptr;
    }
    QTreeWidgetItem* noLinha = noFuncao;
    if (linha.contains(QLatin1Char('|'))) {
      const QString acao = entre(linha, QLatin1Char('|'), QLatin1Char('!'));
      if (!noAcao || acao != ultAcao) {
        noAcao = novo(noFuncao, acao);
        ultAcao = acao;
      }
      noLinha = noAcao;
      if (linha.contains(QLatin1Char('&'))) noLinha = novo(noAcao, entre(linha, QLatin1Char('&'), QLatin1Char('^')));
    }
    const int imagem = linha.contains(QLatin1String("[T]")) ? 2 : 1;
    noLinha->setData(0, Qt::UserRole + 1, imagem);  // image index: 1 off, 2 on
    const int chave = int(linha.indexOf(QLatin1Char('{')));
    const QChar depois = chave >= 0 && chave + 1 < linha.size() ? linha[chave + 1] : QChar();
    // The caller's lines are changed here: as the first line, "[A]<B>(C)[T]" creates nodes 0 to 2
    // and becomes "[A]<B>(C)[T]{2}". A line whose first "{" is followed by a digit from 1 to 9 is
    // left alone.
    if (!(depois.isDigit() && depois != QLatin1Char('0')))
      linha += QLatin1Char('{') + QString::number(noLinha->data(0, Qt::UserRole).toInt()) + QLatin1Char('}');
    primeiro = false;
    ++feitas;
    // The progress is drawn a few times a second, not at each line nor every
    // few lines (a tree of tens of thousands of lines spent most of its time
    // painting the window it grows in). Keys typed meanwhile wait for the
    // whole tree: handled now they searched a tree half built, or built it
    // again under this loop.
    if (desenho.hasExpired(kIntervaloProgressoArvore)) {
      if (progresso) progresso->setValue(feitas);
      // Timers and repaints still run here, so nothing they trigger may change `linhas`, which the
      // loop is walking.
      QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
      desenho.restart();
    }
  }
  // The last timed drawing may lie some lines back, so the bar is brought to its end here.
  if (progresso) progresso->setValue(feitas);
  if (painel) painel->hide();
  if (expandir) arvore->expandAll();
  QApplication::restoreOverrideCursor();
}
