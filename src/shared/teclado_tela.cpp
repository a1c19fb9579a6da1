/*
 * Builds two key pads on top of each other in one window and shows the one a mode asks for. Each
 * character key carries its character in its tooltip, and a click appends that to the read-only
 * memo of the pad the key sits on. The target control is read when the numeric pad opens and
 * written only when the Siga key is clicked; the other ways of closing leave it as it was. The
 * window frees itself on closing, which also empties the global pointer.
 */
#include "shared/teclado_tela.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "shared/janelas_comum.h"
#include "shared/proceda.h"

QPointer<TGeralTeclado> GeralTeclado;

namespace {

// Side of a key in pixels; with the gap of 4, columns and rows repeat every 52.
constexpr int kTecla = 48;

// True only for a line edit whose "DataField" property is not empty; a null control gives false.
bool dadosLigados(QWidget* controle) {
  return qobject_cast<QLineEdit*>(controle) && !controle->property("DataField").toString().isEmpty();
}

}  // namespace

TGeralTeclado::TGeralTeclado(QWidget* parent) : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("GeralTeclado"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Teclado"));
  setMouseTracking(true);

  // The numeric pad: 7 8 9 / 4 5 6 / 1 2 3 / 0 , and the three pictures.
  PnNumeros = new QWidget(this);
  PnNumeros->setObjectName(QStringLiteral("PnNumeros"));
  PnNumeros->setGeometry(0, 0, 4 * (kTecla + 4) + 8, 60 + 4 * (kTecla + 4) + 8);
  MemoNumero = new QPlainTextEdit(PnNumeros);
  MemoNumero->setObjectName(QStringLiteral("MemoNumero"));
  MemoNumero->setReadOnly(true);
  MemoNumero->setGeometry(4, 4, PnNumeros->width() - 8, 50);
  const char* const ordem = "789456123";
  for (int i = 0; i < 9; ++i) {
    // The position in the string gives the place and the digit gives the array index: i = 4 is
    // '5', stored in TeclasNumero[5] at column 1, row 1, so x = 56 and y = 112.
    const int d = ordem[i] - '0';
    TeclasNumero[d] = novaTecla(PnNumeros, QString::number(d), QString::number(d), 4 + (i % 3) * (kTecla + 4),
                                60 + (i / 3) * (kTecla + 4), kTecla);
  }
  const int base = 60 + 3 * (kTecla + 4);
  TeclasNumero[0] = novaTecla(PnNumeros, QStringLiteral("0"), QStringLiteral("0"), 4, base, kTecla);
  TeclasNumero[10] = novaTecla(PnNumeros, QStringLiteral(","), QStringLiteral(","), 4 + kTecla + 4, base, kTecla);
  for (int d = 0; d <= 9; ++d) TeclasNumero[d]->setObjectName(QStringLiteral("Bt%1").arg(d));
  TeclasNumero[10]->setObjectName(QStringLiteral("BtVirgula"));
  // These buttons get no tooltip and no link to Panel75Click, so they type nothing and each needs
  // its own connection.
  auto figura = [](QWidget* painel, const char* nome, const QString& texto, int x, int y) {
    auto* b = new QPushButton(texto, painel);
    b->setObjectName(QString::fromLatin1(nome));
    b->setFocusPolicy(Qt::NoFocus);
    b->setGeometry(x, y, kTecla, kTecla);
    return b;
  };
  const int col4 = 4 + 3 * (kTecla + 4);
  ImagemLimparNumero = figura(PnNumeros, "ImagemLimparNumero", QStringLiteral("Limpar"), col4, 60);
  ImagemSaidaNumero = figura(PnNumeros, "ImagemSaidaNumero", QStringLiteral("Sair"), col4, 60 + kTecla + 4);
  NumeroSiga = figura(PnNumeros, "NumeroSiga", QStringLiteral("Siga"), 4 + 2 * (kTecla + 4), base);
  connect(ImagemLimparNumero, &QPushButton::clicked, this, [this] { ImagemLimparNumeroClick(); });
  connect(ImagemSaidaNumero, &QPushButton::clicked, this, [this] { ImagemSaidaNumeroClick(); });
  connect(NumeroSiga, &QPushButton::clicked, this, [this] { NumeroSigaClick(); });

  // The letter pad.
  const char* const linhas[] = {"1234567890", "QWERTYUIOP", "ASDFGHJKL/", "ZXCVBNM,."};
  PnLetras = new QWidget(this);
  PnLetras->setObjectName(QStringLiteral("PnLetras"));
  PnLetras->setGeometry(0, 0, 10 * (kTecla + 4) + 8, 60 + 5 * (kTecla + 4) + 8);
  MemoTexto = new QPlainTextEdit(PnLetras);
  MemoTexto->setObjectName(QStringLiteral("MemoTexto"));
  MemoTexto->setReadOnly(true);
  MemoTexto->setGeometry(4, 4, PnLetras->width() - 8, 50);
  for (int l = 0; l < 4; ++l) {
    const QString linha = QString::fromLatin1(linhas[l]);
    for (int c = 0; c < linha.size(); ++c)
      novaTecla(PnLetras, linha.mid(c, 1), linha.mid(c, 1), 4 + c * (kTecla + 4), 60 + l * (kTecla + 4), kTecla);
  }
  // Caption and character differ here, which is why typing reads the tooltip and not the button
  // text. The bar covers six columns less the last gap: 6 * 52 - 4 = 308 pixels.
  novaTecla(PnLetras, QStringLiteral(" "), QStringLiteral("Espaço"), 4 + 2 * (kTecla + 4), 60 + 4 * (kTecla + 4),
            6 * (kTecla + 4) - 4);
  ImagemSaidaTexto = figura(PnLetras, "ImagemSaidaTexto", QStringLiteral("Sair"), 4 + 9 * (kTecla + 4),
                            60 + 4 * (kTecla + 4));
  connect(ImagemSaidaTexto, &QPushButton::clicked, this, [this] { close(); });
  // Both start hidden, as a child left visible would appear together with the window; Executar
  // shows one of them.
  PnNumeros->hide();
  PnLetras->hide();
  FormCreate();
}

void TGeralTeclado::FormCreate() { TFormProceda::TipoVideo(this); }

QPushButton* TGeralTeclado::novaTecla(QWidget* painel, const QString& caractere, const QString& legenda, int x, int y,
                                      int largura) {
  auto* b = new QPushButton(legenda, painel);
  b->setToolTip(caractere);
  // Keys never take the focus, so it stays in the memo while they are clicked.
  b->setFocusPolicy(Qt::NoFocus);
  b->setGeometry(x, y, largura, kTecla);
  b->setFont(QFont(QStringLiteral("Arial"), 14, QFont::Bold));
  b->setStyleSheet(QStringLiteral("background-color: maroon; color: white;"));
  connect(b, &QPushButton::clicked, this, [this, b] { Panel75Click(b); });
  return b;
}

// Digits and the comma exist on both pads, so the search is limited to one. The letter pad counts
// as visible only while the window itself is shown; before that the numeric pad is searched. The
// match is case-sensitive: "Q" finds a key, "q" gives nullptr.
QPushButton* TGeralTeclado::Tecla(const QString& caractere) const {
  QWidget* painel = PnLetras->isVisible() ? PnLetras : PnNumeros;
  for (QPushButton* b : painel->findChildren<QPushButton*>())
    if (b->toolTip() == caractere) return b;
  return nullptr;
}

void TGeralTeclado::Executar(QWidget* controle, int topo, int esquerda, const QString& modo) {
  // Held as a plain pointer and used again by NumeroSigaClick, so the control must outlive the
  // pad.
  m_controle = controle;
  m_topo = topo;
  m_esquerda = esquerda;
  m_modo = modo;
  QWidget* painel = modo == QLatin1String("A") ? PnLetras : PnNumeros;
  (painel == PnLetras ? PnNumeros : PnLetras)->hide();
  painel->show();
  // The window takes the size of the chosen panel plus 25 pixels, and the panel is then stretched
  // to fill it: the numeric pad, 216 by 276, ends up 216 by 301.
  setFixedSize(painel->width(), painel->height() + 25);
  painel->setGeometry(0, 0, width(), height());
  if (painel == PnNumeros) {
    // Typing 5 after a data-aware "0" gives "5", while a plain edit holding "0" gives "05". A
    // target that is not a line edit leaves the memo empty.
    if (auto* e = qobject_cast<QLineEdit*>(controle)) {
      // A data-aware edit whose field holds 0 starts empty.
      if (!(dadosLigados(controle) && e->text() == QLatin1String("0"))) MemoNumero->setPlainText(e->text());
    }
    MemoNumero->setFocus();
  } else {
    MemoTexto->setFocus();
  }
  move(esquerda + 100, topo);
  ExecutarJanelaModal(this);
}

void TGeralTeclado::Panel75Click(QPushButton* tecla) {
  ReiniciarTempoFilme();
  if (!tecla) return;
  // The parent widget tells the pads apart, so keys must stay direct children of their panel.
  QPlainTextEdit* memo = tecla->parentWidget() == PnNumeros ? MemoNumero : MemoTexto;
  // Characters go at the end even if a click in the memo moved its cursor.
  memo->moveCursor(QTextCursor::End);
  memo->insertPlainText(tecla->toolTip());
  // The press shows on the key for a moment.
  tecla->setStyleSheet(QStringLiteral("background-color: yellow; color: black; border-style: inset;"));
  // Painted at once, so that the colour is on screen before the wait begins.
  tecla->repaint();
  Esperar(100);
  tecla->setStyleSheet(QStringLiteral("background-color: maroon; color: white;"));
  tecla->repaint();
}

// The text is copied as typed, with no check that it is a number. On a line edit, setText emits
// textChanged but not textEdited. A target that is null or of another type receives nothing, and
// the pad still closes.
void TGeralTeclado::NumeroSigaClick() {
  const QString texto = MemoNumero->toPlainText();
  if (auto* e = qobject_cast<QLineEdit*>(m_controle))
    e->setText(texto);
  else if (auto* painel = qobject_cast<QLabel*>(m_controle))
    painel->setText(texto);
  close();
}

// Empties the memo only; the target keeps its text until Siga is clicked.
void TGeralTeclado::ImagemLimparNumeroClick() { MemoNumero->clear(); }

void TGeralTeclado::ImagemSaidaNumeroClick() { close(); }

// A physical key that reaches the window dismisses the pad without writing to the target; its
// character is not typed.
void TGeralTeclado::keyPressEvent(QKeyEvent* evento) {
  ReiniciarTempoFilme();
  evento->accept();
  close();
}

void TGeralTeclado::mouseMoveEvent(QMouseEvent* evento) {
  ReiniciarTempoFilme();
  QWidget::mouseMoveEvent(evento);
}

void AbrirGeralTeclado(QWidget* controle, int topo, int esquerda, const QString& modo) {
  auto* t = new TGeralTeclado;
  // Set before the modal call so that code running while the pad is open can reach it.
  GeralTeclado = t;
  t->Executar(controle, topo, esquerda, modo);
}
