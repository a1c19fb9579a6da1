// The fiscal-printer intervention certificate ("Atestado de Intervenção
// Técnica"): the shop's heading and the certificate's number, the user of
// the printer, the printer, its counters and totals before and after the
// intervention, the seals taken off and put on, place and dates, the reason,
// the technician (with the identity kept on his employee record) and the
// shop's responsible, on one sheet.
#pragma once

#include <QHash>
#include <QPixmap>
#include <QString>
#include <QWidget>

class TConexao;
class TRelatorio;

class TImpressaoIntervencao : public QWidget {
  Q_OBJECT
public:
  explicit TImpressaoIntervencao(QWidget* pai = nullptr);

  QPixmap Imagem;
  QString EmpresaVenda, QrMensagem, QrDados, QrNumero;
  QString QrRazaoSocial, QrCnpj, QrEndereco, QrMunicipio, QrInscricaoEstadual;
  QString QrPlaca, QrModelo, QrMarca, QrAno, QrCor, QrChassi;
  QString QrMotivo, QrIdentidade;
  // The intervention's row as printed, by column name in lower case (numbers
  // as "#,##0.00", dates as dd/mm/yyyy).
  QHash<QString, QString> Intervencao;
  TRelatorio* PrIntervencao;

  // Reads the row of intervencao to print and the technician's identity
  // (the first employee of that name; empty when there is none). False when
  // the row is not there.
  bool LerIntervencao(TConexao& rede, const QString& recno);
};
