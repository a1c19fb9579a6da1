// The start-up support form: it creates the program's working folders and
// writes the picture library (logos, device pictures and button glyphs) into
// "bmp". It is never shown.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

class TApoioProceda : public QWidget {
  Q_OBJECT
public:
  explicit TApoioProceda(QWidget* parent = nullptr);
  ~TApoioProceda() override;

  // Creates the working folders and writes the pictures. A picture the
  // program wrote before is brought up to date; a picture the user put in
  // its place is kept. A file that cannot be written stops the writing with
  // the system's message. A start of the same program draws only the
  // pictures whose files changed or went since it last went over them.
  void CriaIcones();

  // The picture of a component (`LogomarcaVarnel`, `LogomarcaParceiro`, the
  // glyph `Carro` ...), compared without regard to case; null when the form
  // has no such component.
  QImage Figura(const QString& componente) const;

  // Draws every picture of the library once for this process, ahead of the
  // first start (a process that starts many program folders, one after the
  // other, draws them once).
  static void DesenharFiguras();
  // Drops the pictures drawn so far: the process then draws as a new one
  // would (the start-up's benchmark starts each time as a new process does).
  static void EsquecerFiguras();
  // How many pictures this process has drawn.
  static int FigurasDesenhadas();
  // How many picture files the starts of this process went over one by one
  // (none while the folders are as a start left them).
  static int FigurasConferidas();

  void FormCreate() {}
  // The form frees itself when closed.
  void FormClose();
};

extern TApoioProceda* ApoioProceda;

// The default symbol of the dental tables (the library's tooth glyph, 16
// pixels) as a bitmap file's bytes.
QByteArray SimboloDentalPadrao();
