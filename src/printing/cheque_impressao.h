// The printed cheque: one band with the amount in figures, the two lines of
// the amount in words, the payee, the city and the date, each label placed
// at the position stored for the account's bank (table `banco`), in the
// band's pixels.
#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

#include "platform/impressora_relatorio.h"

class QFont;
class QLabel;

// Where each label of a bank's cheque is printed (top and left).
struct TPosicoesCheque {
  QPoint Valor, Extenso, Extenso2, Nominal, Cidade, Dia, Mes, Ano;
};

class TChequeImpressao : public TRelatorio {
  Q_OBJECT
public:
  explicit TChequeImpressao(QWidget* parent = nullptr);

  QLabel *Valor, *Nominal, *Cidade, *Dia, *Mes, *Ano, *ValorExtenso1, *ValorExtenso2;
  // The amount in words as wrapped on the cheque form: only the first two
  // lines reach the cheque.
  QStringList ValorExtenso;

  void Posicionar(const TPosicoesCheque& p);
  // Before the band is printed: the words go into their two labels.
  void PrepararBanda();
  int PrepararPaginas(QPainter& pintor) override;
};

// The lines a text is wrapped into in a box of the given width and font.
QStringList QuebrarLinhas(const QString& texto, const QFont& fonte, int largura);
