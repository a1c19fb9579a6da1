// The customer contract (`TContratoGeral`, report `PrContrato01`, A4): the
// contract's heading picture, one customer heading (`Cab1` the full record,
// `Cab2` the patient heading, `Cab3` the company heading with the contract
// number), the contract's text and, at the foot of every page, the place and
// date with the customer's signature line. The three contracts' pictures and
// texts are the edition's settings (`configintegrax`).
#pragma once

#include <QMap>
#include <QPixmap>
#include <QString>
#include <memory>

#include "printing/regras/contrato_regras.h"
#include "printing/relatorio_layout.h"

class TContratoGeral : public TRelatorioLayout {
  Q_OBJECT
public:
  explicit TContratoGeral(QWidget* parent = nullptr);

  // The contract's heading picture and text (rich text or plain).
  QPixmap Imagem;
  QString Corpo1;
  // The customer's columns by lower-case name (`Cliente`).
  QMap<QString, QString> Cliente;
  // The heading band shown: 1, 2, 3 or 0 (none).
  int Cabecalho = 1;
  // Filled by the caller in the company heading.
  QString QrNumeroContrato;
  // The footer's place and date (the default city and the working date in
  // words, set when the form is made).
  QString QrData;

  int PrepararPaginas(QPainter& pintor) override;

private:
  void PrContrato01BeforePrint();
  std::unique_ptr<TDadosTabelaRelatorio> m_dados;
};

// Prints contract 1, 2 or 3 for the customer of that trade name (an empty
// name: the first customer, as the configuration's previews do) with the
// heading the caller's place gives (`cabecalho` -1) or the one it names; the
// contract number goes into the company heading. Preview (`modo` "V") or
// print ("P"). False, after telling the user, when the settings cannot be
// read.
bool MostrarContratoGeral(QWidget* chamador, int contrato, TOrigemContrato origem, const QString& fantasia,
                          const QString& numeroContrato = QString(), int cabecalho = -1,
                          const QString& modo = QStringLiteral("V"));

// The entry "TContratoGeral.Preview" (contract, heading band, mode): the
// configuration window's previews.
bool PreviewContratoGeral(const QStringList& argumentos);
