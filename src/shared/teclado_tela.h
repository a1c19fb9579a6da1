// The on-screen keypad of touch screens: a numeric pad that types into an
// edit, a data-aware edit or a panel, and a letter pad (which only shows
// what is typed; it writes nowhere).
//
// A data-aware edit is a QLineEdit with the dynamic property "DataField"
// (the name of its field); its text is the field's text.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class TGeralTeclado : public QWidget {
  Q_OBJECT
public:
  explicit TGeralTeclado(QWidget* parent = nullptr);

  QWidget* PnNumeros = nullptr;
  QPlainTextEdit* MemoNumero = nullptr;
  // Bt0 .. Bt9 at their digit, BtVirgula last.
  QPushButton* TeclasNumero[11] = {};
  QPushButton *ImagemLimparNumero = nullptr, *ImagemSaidaNumero = nullptr, *NumeroSiga = nullptr;
  QWidget* PnLetras = nullptr;
  QPlainTextEdit* MemoTexto = nullptr;
  QPushButton* ImagemSaidaTexto = nullptr;

  void FormCreate();
  // Target, top, left and mode ("A" the letter pad, else the numeric pad);
  // shows the pad modally.
  void Executar(QWidget* controle, int topo, int esquerda, const QString& modo);
  // Any key: types the character its hint holds.
  void Panel75Click(QPushButton* tecla);
  // Writes the numeric pad's text into the target and closes.
  void NumeroSigaClick();
  void ImagemLimparNumeroClick();
  void ImagemSaidaNumeroClick();
  // The key of a character on the pad shown (" " is the space bar).
  QPushButton* Tecla(const QString& caractere) const;

protected:
  void keyPressEvent(QKeyEvent* evento) override;
  void mouseMoveEvent(QMouseEvent* evento) override;

private:
  QPushButton* novaTecla(QWidget* painel, const QString& caractere, const QString& legenda, int x, int y, int largura);
  QWidget* m_controle = nullptr;
  int m_topo = 0, m_esquerda = 0;
  QString m_modo;
};

// The keypad on screen (none when closed).
extern QPointer<TGeralTeclado> GeralTeclado;

// The hub's opener (`TGeralTeclado.Executar` on a new keypad).
void AbrirGeralTeclado(QWidget* controle, int topo, int esquerda, const QString& modo);
