// The printed cheque: custom paper 101,73 mm long and 215,9 mm wide with a
// left margin of 8 mm, one band holding the amount in figures, the two lines
// of the amount in words, the payee, the city and the day, month and year of
// issue, each label placed at the top and left stored for the account's bank
// (table `banco`), in report pixels. The amount in words travels in a hidden
// memo (`ValorExtenso`): its first two lines print, a third never does.
#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

#include "platform/impressora_relatorio.h"
#include "printing/regras/cheque_regras.h"

class QFont;
class QLabel;

class TChequeImpressao : public TRelatorio {
  Q_OBJECT
public:
  explicit TChequeImpressao(QWidget* parent = nullptr);

  QLabel *Valor, *Nominal, *Cidade, *Dia, *Mes, *Ano, *ValorExtenso1, *ValorExtenso2;
  // The lines of the amount in words (the hidden memo).
  QStringList ValorExtenso;

  void Posicionar(const TPosicoesCheque& p);
  // Before the band is printed: both words lines emptied, then the memo's
  // first and second lines into them.
  void PrepararBanda();
  int PrepararPaginas(QPainter& pintor) override;
};

// The lines a text is wrapped into in a box of the given width and font.
QStringList QuebrarLinhasNaFonte(const QString& texto, const QFont& fonte, int largura);
