// The service-visit note (`TVrNotaServico`, report `PrNotaServico`): two
// identical copies of one note on a 210 x 297 mm sheet, each with the
// company heading, the visit's number, opener, solver and date, the
// customer, what was asked, what was done, the customer's questionnaire and
// the total. The caller (the activity organizer, the workshop) fills the
// values from the activity and hands the form to the shared print entry.
#pragma once

#include <QPixmap>
#include <QString>

#include "printing/relatorio_layout.h"

class TVrNotaServico : public TRelatorioLayout {
  Q_OBJECT
public:
  explicit TVrNotaServico(QWidget* parent = nullptr);

  QPixmap Imagem;
  QString EmpresaVenda, QrNumero, QrCriador, QrResponsavel, QrDataVisita, QrFantasia, QrContato, QrTelefone;
  // Multi-line texts.
  QString QrEndereco, QrProblema, QrSolucao;
  // The currency symbol and the activity's total.
  QString QrValor;
  // The date and time the form was made (`DataHoraDisplay`).
  QString Data;

  int PrepararPaginas(QPainter& pintor) override;
};
