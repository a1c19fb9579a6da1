// The letterhead page: the organisation's top and bottom pictures (kept in
// the edition's settings, `configkelvar`) around a record's text, on one
// sheet; a text longer than the sheet is cut visibly and the user told.
#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

class TConexao;
class TRelatorio;

class TPapelTimbrado : public QWidget {
  Q_OBJECT
public:
  explicit TPapelTimbrado(QWidget* pai = nullptr);

  QString RlTexto;  // the record's text, plain
  QPixmap Topo, Rodape;
  TRelatorio* PrPapelTimbrado;

  // The pictures read from the settings (none when the row or the picture
  // is missing).
  void CarregarFiguras(TConexao& rede);
};
