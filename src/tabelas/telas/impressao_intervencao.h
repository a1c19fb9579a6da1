// The fiscal-printer intervention certificate: the shop's heading, the
// intervention's number, the customer who owns the printer, the printer
// (serial, model, make, software version, colour, seal label) and the
// reason, on one sheet.
#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

class TRelatorio;

class TImpressaoIntervencao : public QWidget {
  Q_OBJECT
public:
  explicit TImpressaoIntervencao(QWidget* pai = nullptr);

  QPixmap Imagem;
  QString EmpresaVenda, QrMensagem, QrDados, QrNumero;
  QString QrRazaoSocial, QrCnpj, QrEndereco, QrMunicipio, QrInscricaoEstadual;
  QString QrPlaca, QrModelo, QrMarca, QrAno, QrCor, QrChassi;
  QString QrMotivo;
  TRelatorio* PrIntervencao;
};
